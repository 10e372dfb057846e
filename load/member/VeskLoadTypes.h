#pragma once
// Where a load mark stands: the sums and the loading summary read it, and
// the dead-load library offers its materials under it. Written to files by
// enumerator name.
#include <cstdint>
#include <span>

enum LocationTypeSet : std::uint8_t { lt_Roof = 0, lt_Wall = 1, lt_Lintel = 2, lt_Floor = 3, lt_Special = 4 };
constexpr int LocationTypeCount = 5;
std::span<const char* const> VeskEnumNames(LocationTypeSet);
