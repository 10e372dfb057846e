/*
 * Maps each enumeration of the wind module to the spellings of its enumerators. The argument's
 * type picks the overload and its value is ignored; the position in the returned span is the
 * enumerator's value. The tables are static, so a span stays valid after the call.
 */
#include "ViviDaviConstants.h"

#include <iterator>

// One table per enumeration, in value order; the static_asserts keep each
// table as long as its enumeration.
std::span<const char* const> VeskEnumNames(BuildingTypeSet) {
  static const char* const names[] = {"bt_Enclosed", "bt_Canopy", "bt_Free_Roof", "bt_Free_Wall", "bt_Pole"};
  // bt_Pole is 4, so five names are needed. This checks the length and not the order: two swapped
  // names would still compile. An enumerator appended after the last one must also replace it in
  // the assertion.
  static_assert(std::size(names) == bt_Pole + 1);
  return names;
}

std::span<const char* const> VeskEnumNames(RoofTypeSet) {
  static const char* const names[] = {"rt_Hip", "rt_Gable", "rt_Skillion", "rt_D_Gable"};
  static_assert(std::size(names) == rt_D_Gable + 1);
  return names;
}

std::span<const char* const> VeskEnumNames(FreeRoofTypeSet) {
  static const char* const names[] = {"frt_Pitched", "frt_Troughed", "frt_Monoslope"};
  static_assert(std::size(names) == frt_Monoslope + 1);
  return names;
}

std::span<const char* const> VeskEnumNames(WallTypeSet) {
  // These values also index the rows of the side wall coefficients, Cpe_sw[4][3].
  static const char* const names[] = {"wt_A", "wt_B", "wt_C", "wt_D"};
  static_assert(std::size(names) == wt_D + 1);
  return names;
}

std::span<const char* const> VeskEnumNames(WindForceTypeSet) {
  // These values index the pressure arrays of the calculation and result records, whose range
  // checks end at wft_LSServiceability; a further kind would need both changed.
  static const char* const names[] = {"wft_LSStrength", "wft_WorkingStress", "wft_LSServiceability"};
  static_assert(std::size(names) == wft_LSServiceability + 1);
  return names;
}

std::span<const char* const> VeskEnumNames(BuildingLocationTypeSet) {
  static const char* const names[] = {
      "blt_WindWall",  "blt_LeeWall",  "blt_SideWall",          "blt_UnderFloor", "blt_UpRoof",   "blt_DownRoof",
      "blt_CrossRoof", "blt_Internal", "blt_LocalWallPressure", "blt_Canopy",     "blt_FreeRoof", "blt_FreeWall",
      "blt_Friction",  "blt_alt"};
  static_assert(std::size(names) == blt_alt + 1);
  return names;
}

std::span<const char* const> VeskEnumNames(WallOrientationTypeSet) {
  // The value times 45 is the bearing in degrees, so wot_SW, at 5, is 225. wot_Any, at 8, is no
  // bearing and must stay out of such sums.
  static const char* const names[] = {"wot_N",  "wot_NE", "wot_E",  "wot_SE", "wot_S",
                                      "wot_SW", "wot_W",  "wot_NW", "wot_Any"};
  static_assert(std::size(names) == wot_Any + 1);
  return names;
}

std::span<const char* const> VeskEnumNames(CladdingTypeSet) {
  // Spelling and case must follow the enumerator, hence the small s in ct_smooth.
  static const char* const names[] = {"ct_Corrugations", "ct_Ribs", "ct_smooth"};
  static_assert(std::size(names) == ct_smooth + 1);
  return names;
}

std::span<const char* const> VeskEnumNames(DominantOpeningTypeSet) {
  static const char* const names[] = {"dot_FreeUnder", "dot_OneWall",  "dot_TwoWalls",
                                      "dot_AllWalls",  "dot_Dominant", "dot_Sealed"};
  static_assert(std::size(names) == dot_Sealed + 1);
  return names;
}

std::span<const char* const> VeskEnumNames(OpeningPositionTypeSet) {
  static const char* const names[] = {"opt_SideA", "opt_SideB", "opt_SideC", "opt_SideD", "opt_Roof"};
  static_assert(std::size(names) == opt_Roof + 1);
  return names;
}

std::span<const char* const> VeskEnumNames(AreaRatioTypeSet) {
  // The position is not the ratio: art_2 has the value 3 and stands for a ratio of 2.
  static const char* const names[] = {"art_0_5", "art_1", "art_1_5", "art_2", "art_3", "art_6"};
  static_assert(std::size(names) == art_6 + 1);
  return names;
}

std::span<const char* const> VeskEnumNames(SurfacePressuresTypeSet) {
  static const char* const names[] = {"spt_Distributed", "spt_Location", "spt_Uniform", "spt_Local"};
  static_assert(std::size(names) == spt_Local + 1);
  return names;
}

std::span<const char* const> VeskEnumNames(BuildingAreaType) {
  // Walls A to D hold 0 to 3, the same values as wt_A to wt_D, and the roof slopes follow in the
  // same order from 4, so bat_RoofC is 6.
  static const char* const names[] = {"bat_WallA", "bat_WallB", "bat_WallC", "bat_WallD", "bat_RoofA",
                                      "bat_RoofB", "bat_RoofC", "bat_RoofD", "bat_Floor"};
  static_assert(std::size(names) == bat_Floor + 1);
  return names;
}
