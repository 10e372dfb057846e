/*
 * Gives each enumeration of load input its table of names, which LoadEnumName in the header uses
 * to turn a value into text. Overload resolution picks the table from the argument's type; the
 * argument's value is not looked at. The caller indexes the returned span with the enumerator's
 * value, so each table must keep the order of its enumeration. The tables are static, so a span
 * stays valid after the call.
 */
#include "VeskCompLoadTypes.h"

#include <iterator>

std::span<const char* const> VeskEnumNames(LoadHeightTypeSet) {
  static const char* const names[] = {"lht_Top", "lht_Center", "lht_Bottom"};
  return names;
}

// flt_Action has the value 2, so its name must stay at index 2; an enumerator put in before it
// needs its name put in at the same place.
std::span<const char* const> VeskEnumNames(FrameLoadTypeSet) {
  static const char* const names[] = {"flt_Load", "flt_JointLoad", "flt_Action", "flt_Result", "flt_None"};
  return names;
}

std::span<const char* const> VeskEnumNames(FrameLoadLocationTypeSet) {
  static const char* const names[] = {"fllt_INode", "fllt_JNode", "fllt_Normal"};
  return names;
}

// Sixteen names for fifteen combinations: combination k is at index k - 1, so LC15 is at 14, and
// NONE follows at 15.
std::span<const char* const> VeskEnumNames(LoadLabels) {
  static const char* const names[] = {"DL",   "LC2",  "LC3",  "LC4",  "LC5",  "LC6",  "LC7", "LC8",
                                      "LC9",  "LC10", "LC11", "LC12", "LC13", "LC14", "LC15", "NONE"};
  return names;
}

std::span<const char* const> VeskEnumNames(TDimensionUnits) {
  static const char* const names[] = {"degrees", "mm_", "mm_2", "m", "m_2", "kPa_", "kNm3", "Factor"};
  return names;
}

std::span<const char* const> VeskEnumNames(TLoadUnits) {
  static const char* const names[] = {"kPa", "kN", "kg_per_m2"};
  return names;
}

std::span<const char* const> VeskEnumNames(Variables) {
  static const char* const names[] = {
      "spn",   "ohl",   "ohr",   "spc",   "lw0",   "lw1",   "lw2",   "lw3",   "lw4",      "lw5",  "lw6",  "lw7",
      "lw8",   "ls0",   "ls1",   "ls2",   "ls3",   "ls4",   "ls5",   "ls6",   "ls7",      "ls8",  "area", "larea",
      "WPS",   "WPU",   "sw",    "FPL",   "PL1",   "PL2",   "BPL",   "rll",   "rls",      "fll",  "fl2",  "bll",
      "rdl",   "r2dl",  "bdl",   "cdl",   "ufdl",  "lfdl",  "wdl",   "pch",   "dep",      "g42",  "wid",  "lams",
      "pll",   "g43",   "g45",   "PII",   "el",    "lrtop", "lrBot", "cpt1",  "cpt2",     "cpt3", "cpt4", "wind",
      "span1", "span2", "span3", "span4", "span5", "span6", "span7", "span8", "span9", "Zspare11", "sl1",  "sl2",
      "sl3"};
  // Stops the build when a variable is added without its name. It compares the counts only, so the
  // order still has to be kept by hand.
  static_assert(std::size(names) == VariableCount);
  return names;
}

std::span<const char* const> VeskEnumNames(HOffsetTypeSet) {
  static const char* const names[] = {"ho_Centroids", "ho_Front", "ho_Back"};
  return names;
}

std::span<const char* const> VeskEnumNames(VOffsetTypeSet) {
  static const char* const names[] = {"vo_Centroids", "vo_Flush", "vo_Bearing"};
  return names;
}
