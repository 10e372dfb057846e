/*
 * Supplies name tables for the member enumerations, read by value: entry 0 names the enumerator of
 * value 0. The VeskEnumNames overloads are chosen by the argument's type alone, and its value is
 * not read. The arrays are static, so the returned spans stay valid after the call. Nothing here
 * compares a table with its enumeration, so an enumerator added or moved must be added or moved
 * here as well.
 */
#include "VeskCompMemberTypes.h"

std::span<const char* const> VeskEnumNames(MemberSupportTypeSet) {
  static const char* const names[] = {"mst_Free", "mst_Pin", "mst_Fixed", "mst_Spring", "mst_Xroller"};
  return names;
}

std::span<const char* const> VeskEnumNames(MemberRigidDataTypeSet) {
  static const char* const names[] = {"mrd_Support", "mrd_PointLoad", "mrd_UserDefined",
                                      "mrd_None",    "mrd_Spring",    "mrd_Xroller"};
  return names;
}

// The enumeration comes from VeskCompResultTypes.h, so a change of order there has to be followed
// here.
std::span<const char* const> VeskEnumNames(BearingShapeTypeSet) {
  static const char* const names[] = {"bst_Circle", "bst_Square", "bst_Rectangle", "bst_Strip", "bst_Fastener"};
  return names;
}

std::span<const char* const> VeskEnumNames(CompFastenerTypeSet) {
  static const char* const names[] = {"cft_None",  "cft_Bolt",        "cft_Nail",     "cft_Screw",
                                      "cft_ScrewG", "cft_CoachScrew", "cft_NailPlate"};
  return names;
}

std::span<const char* const> VeskEnumNames(CompFastenerPlateTypeSet) {
  static const char* const names[] = {"cfpt_MetalSide", "cfpt_Plywood", "cfpt_Other", "cfpt_J1",  "cfpt_J2",
                                      "cfpt_J3",        "cfpt_J4",      "cfpt_J5",    "cfpt_J6",  "cfpt_JD1",
                                      "cfpt_JD2",       "cfpt_JD3",     "cfpt_JD4",   "cfpt_JD5", "cfpt_JD6"};
  return names;
}

// Runs parallel to the cft_ table above: value 4 is "cft_ScrewG" there and "Screw(g)" here.
std::span<const char* const> VeskCompFastenerTypeNames() {
  static const char* const names[] = {"None", "Bolt", "Nail", "Screw", "Screw(g)", "Coach Screw", "Pryda Claw Plate"};
  return names;
}

// Same order as the cfpt_ table, though the wording can differ: value 2, cfpt_Other, is shown as
// "Same".
std::span<const char* const> VeskCompFastenerPlateTypeNames() {
  static const char* const names[] = {"Metal side plate", "Plywood gusset", "Same", "J1",  "J2",
                                      "J3",               "J4",             "J5",   "J6",  "JD1",
                                      "JD2",              "JD3",            "JD4",  "JD5", "JD6"};
  return names;
}

std::span<const char* const> VeskEnumNames(LoadAxisTypeSet) {
  static const char* const names[] = {"lat_XAxis", "lat_YAxis", "lat_ZAxis"};
  return names;
}
