#pragma once
// Enumerations shared by every module.
#include <cstdint>

// Kinds of member; stored as one byte.
enum MemberTypeSet : std::uint8_t {
  mt_None = 16,
};
