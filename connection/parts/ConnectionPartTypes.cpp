/*
 * Supplies the text names of the joint enumerations, each as a static array, so the returned span
 * stays valid after the call.
 */
#include "ConnectionPartTypes.h"

std::span<const char* const> VeskEnumNames(JointTypeSet) {
  static const char* const names[] = {"jt_Simple", "jt_ApexSquare", "jt_ApexEqual", "jt_Flange", "jt_Web"};
  return names;
}

std::span<const char* const> VeskEnumNames(ConnectionTypeSet) {
  static const char* const names[] = {"ct_EndPlate", "ct_Cleat", "ct_Welded"};
  return names;
}

std::span<const char* const> VeskEnumNames(BoltCountTypeSet) {
  // Names stand in order of enumerator value, so bct_TwoInside, value 3, finds names[3]; inserting
  // or reordering an enumerator needs the same change here.
  static const char* const names[] = {"bct_None", "bct_One",  "bct_TwoOutside", "bct_TwoInside",
                                      "bct_Three", "bct_Four", "bct_Five"};
  return names;
}

std::span<const char* const> VeskEnumNames(PlateShapeTypeSet) {
  static const char* const names[] = {"pst_Rectangle", "pst_Circle"};
  return names;
}

std::span<const char* const> VeskEnumNames(PositionTypeSet) {
  static const char* const names[] = {"pt_Top", "pt_Bottom"};
  return names;
}
