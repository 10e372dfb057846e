#pragma once
// The enumerations the joint parts share with the joint, stored by name.
#include <cstdint>
#include <span>

// End joint without rafter; rafter on the column end with the column end
// square; the same with both end plates at half the rafter angle; rafter to
// the column flange; rafter to the column web.
enum JointTypeSet : std::uint8_t { jt_Simple = 0, jt_ApexSquare = 1, jt_ApexEqual = 2, jt_Flange = 3, jt_Web = 4 };
std::span<const char* const> VeskEnumNames(JointTypeSet);

enum ConnectionTypeSet : std::uint8_t { ct_EndPlate = 0, ct_Cleat = 1, ct_Welded = 2 };
std::span<const char* const> VeskEnumNames(ConnectionTypeSet);

// Bolt patterns of an end plate.
enum BoltCountTypeSet : std::uint8_t {
  bct_None = 0,
  bct_One = 1,
  bct_TwoOutside = 2,
  bct_TwoInside = 3,
  bct_Three = 4,
  bct_Four = 5,
  bct_Five = 6
};
std::span<const char* const> VeskEnumNames(BoltCountTypeSet);

enum PlateShapeTypeSet : std::uint8_t { pst_Rectangle = 0, pst_Circle = 1 };
std::span<const char* const> VeskEnumNames(PlateShapeTypeSet);
