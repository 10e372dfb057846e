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

// Top (cap) or bottom (base) end of the column for simple and apex joints;
// the side of the column the rafter meets for flange and web joints.
enum PositionTypeSet : std::uint8_t { pt_Top = 0, pt_Bottom = 1 };
std::span<const char* const> VeskEnumNames(PositionTypeSet);

enum PlateShapeTypeSet : std::uint8_t { pst_Rectangle = 0, pst_Circle = 1 };
std::span<const char* const> VeskEnumNames(PlateShapeTypeSet);

// The kinds of library-backed joint data by which missing library names are
// answered and repaired.
enum JointElementTypeSet : std::uint8_t {
  jet_ColumnWeld = 0,
  jet_ColumnHaunch,
  jet_ColumnHaunchWeld,
  jet_ColumnFlangeWeld,
  jet_ColumnWebWeld,
  jet_ColumnHaunchFlangeWeld,
  jet_ColumnHaunchWebWeld,
  jet_ColumnEndPlateWeld,
  jet_RafterEndPlateWeld,
  jet_Rafter,
  jet_RafterWeld,
  jet_RafterHaunch,
  jet_RafterHaunchWeld,
  jet_RafterFlangeWeld,
  jet_RafterWebWeld,
  jet_RafterHaunchFlangeWeld,
  jet_RafterHaunchWebWeld,
  jet_Cleat,
  jet_JointTopBolt,
  jet_JointBottomBolt,
  jet_ColumnCapPlateBolt,
  jet_RafterCapPlateBolt,
  jet_ColumnCapPlateWeld,
  jet_RafterCapPlateWeld,
  jet_CleatWeld,
  jet_CleatColumnWeld,
  jet_CleatRafterWeld,
  jet_StiffenerWeld
};
