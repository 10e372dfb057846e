#pragma once
// The enumerations of the wind module. Each is one byte; the enumerator
// names of the first group are written into the model files, so they are
// part of the file format (VeskEnumNames gives them in value order). The
// wind region is the settings' RegionTypeSet. The second group types fields
// of the old binary record and is never written by name.
#include <cstdint>
#include <span>

#include "VeskSettingsEnums.h"  // RegionTypeSet

enum BuildingTypeSet : std::uint8_t { bt_Enclosed, bt_Canopy, bt_Free_Roof, bt_Free_Wall, bt_Pole };
// The shape of the roof end at wall B and at wall D.
enum RoofTypeSet : std::uint8_t { rt_Hip, rt_Gable, rt_Skillion, rt_D_Gable };
enum FreeRoofTypeSet : std::uint8_t { frt_Pitched, frt_Troughed, frt_Monoslope };
// A and C are the side walls (the width is measured between them), B and D
// the end walls (the length between them).
enum WallTypeSet : std::uint8_t { wt_A, wt_B, wt_C, wt_D };
// Ultimate limit state (Qu), permissible working stress (Qp), serviceability (Qs).
enum WindForceTypeSet : std::uint8_t { wft_LSStrength, wft_WorkingStress, wft_LSServiceability };
enum BuildingLocationTypeSet : std::uint8_t {
  blt_WindWall,
  blt_LeeWall,
  blt_SideWall,
  blt_UnderFloor,
  blt_UpRoof,
  blt_DownRoof,
  blt_CrossRoof,
  blt_Internal,
  blt_LocalWallPressure,
  blt_Canopy,
  blt_FreeRoof,
  blt_FreeWall,
  blt_Friction,
  blt_alt
};
// Compass directions in steps of 45 degrees clockwise from north, and any.
enum WallOrientationTypeSet : std::uint8_t { wot_N, wot_NE, wot_E, wot_SE, wot_S, wot_SW, wot_W, wot_NW, wot_Any };
enum CladdingTypeSet : std::uint8_t { ct_Corrugations, ct_Ribs, ct_smooth };
enum DominantOpeningTypeSet : std::uint8_t {
  dot_FreeUnder,
  dot_OneWall,
  dot_TwoWalls,
  dot_AllWalls,
  dot_Dominant,
  dot_Sealed
};
enum OpeningPositionTypeSet : std::uint8_t { opt_SideA, opt_SideB, opt_SideC, opt_SideD, opt_Roof };
// Dominant opening over the other openings: 0.5, 1, 1.5, 2, 3 and 6.
enum AreaRatioTypeSet : std::uint8_t { art_0_5, art_1, art_1_5, art_2, art_3, art_6 };
enum SurfacePressuresTypeSet : std::uint8_t { spt_Distributed, spt_Location, spt_Uniform, spt_Local };
enum BuildingAreaType : std::uint8_t {
  bat_WallA,
  bat_WallB,
  bat_WallC,
  bat_WallD,
  bat_RoofA,
  bat_RoofB,
  bat_RoofC,
  bat_RoofD,
  bat_Floor
};

std::span<const char* const> VeskEnumNames(BuildingTypeSet);
std::span<const char* const> VeskEnumNames(RoofTypeSet);
std::span<const char* const> VeskEnumNames(FreeRoofTypeSet);
std::span<const char* const> VeskEnumNames(WallTypeSet);
std::span<const char* const> VeskEnumNames(WindForceTypeSet);
std::span<const char* const> VeskEnumNames(BuildingLocationTypeSet);
std::span<const char* const> VeskEnumNames(WallOrientationTypeSet);
std::span<const char* const> VeskEnumNames(CladdingTypeSet);
std::span<const char* const> VeskEnumNames(DominantOpeningTypeSet);
std::span<const char* const> VeskEnumNames(OpeningPositionTypeSet);
std::span<const char* const> VeskEnumNames(AreaRatioTypeSet);
std::span<const char* const> VeskEnumNames(SurfacePressuresTypeSet);
std::span<const char* const> VeskEnumNames(BuildingAreaType);

// ---- fields of the old binary record ----
// The kind of structure of an old 1989 record.
enum class BuildingTypes : std::uint8_t { Enclosed, Canopy, Free_Roof, Free_Wall, Pole };
// The wind region of an old 2002 record.
enum class RegionType : std::uint8_t { A1, A2, A3, A4, A5, A6, A7, B, C, D, WW };
// The direction wall A faces in an old 2002 record.
enum class DirectionTypes : std::uint8_t { N, NE, E, SE, S, SW, W, NW, ANY };
// The roof ends of an old 2002 record.
enum class TBuildingType : std::uint8_t { Hip, Gable, Skillion, Canopy, Free_Roof, Free_Wall, D_Gable };
