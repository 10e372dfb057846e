/*
 * Supplies the name table of each bar group enumeration, picked by overload on the type of the
 * argument, whose value is not read. Each table follows the order of its enumerators in the
 * header, so entry 2 of the shapes is bgt_Circle, and a new enumerator needs its name at the same
 * place. The arrays are static, so the returned span stays valid after the call.
 */
#include "LongitudinalBarGroupTypes.h"

std::span<const char* const> VeskEnumNames(BarGroupShapeTypeSet) {
  static const char* const names[] = {"bgt_Line", "bgt_Rectangle", "bgt_Circle"};
  return names;
}

std::span<const char* const> VeskEnumNames(BarGroupPositionTypeSet) {
  static const char* const names[] = {"gpt_ReferencePoint", "gpt_CoverPoints", "gpt_CenterPoint"};
  return names;
}

std::span<const char* const> VeskEnumNames(BarGroupLocationTypeSet) {
  static const char* const names[] = {"glt_FitFull", "glt_StartLength", "glt_Offset"};
  return names;
}

std::span<const char* const> VeskEnumNames(BarStartPositionTypeSet) {
  static const char* const names[] = {"bspt_TopLeft", "bspt_TopRight", "bspt_BottomLeft", "bspt_BottomRight"};
  return names;
}

std::span<const char* const> VeskEnumNames(BarSubgroupTypeSet) {
  static const char* const names[] = {"bsgt_Bottom", "bsgt_Left", "bsgt_Top", "bsgt_Right", "bsgt_User"};
  return names;
}

std::span<const char* const> VeskEnumNames(BarGroupEndConditionTypeSet) {
  static const char* const names[] = {"bgect_Straight", "bgect_Cog", "bgect_Hook"};
  return names;
}
