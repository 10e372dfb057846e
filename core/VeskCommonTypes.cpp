/*
 * Supplies the name tables for enumerations, with the overload picked by the type of an argument
 * whose value is ignored. An enumerator's value is the index of its name, so an entry must be
 * added at the same place in both lists. The arrays are static, so the returned spans stay valid
 * after the call.
 */
#include "VeskCommonTypes.h"

std::span<const char* const> VeskEnumNames(MemberTypeSet) {
  static const char* const names[] = {
      "mt_Comp",         "mt_CompAltSize",      "mt_CompAltGeo",      "mt_CompFrame", "mt_CompFrameAltGeo",
      "mt_CompDraft",    "mt_CompDraftAltSize", "mt_CompDraftAltGeo", "mt_CompAnc",   "mt_Foot",
      "mt_FootAltSize",  "mt_Wind",             "mt_WindAltSize",     "mt_Load",      "mt_Didudi",
      "mt_Connect",      "mt_None",             "smt_Wind",           "smt_Design",   "smt_TieDown"};
  return names;
}

std::span<const char* const> VeskEnumNames(MaterialCodeTypeSet) {
  static const char* const names[] = {"mct_Australia", "mct_NewZealand"};
  return names;
}

std::span<const char* const> VeskEnumNames(SpanMaterialTypeSet) {
  static const char* const names[] = {"smt_Timber", "smt_Steel", "smt_Concrete"};
  return names;
}

std::span<const char* const> VeskEnumNames(SteelType) {
  static const char* const names[] = {"EA",  "UB", "UC", "CH", "CHS", "RB",  "ZPR", "CPR", "RHS",
                                      "SHS", "IT", "UA", "SP", "MSF", "TFB", "LSB", "TH",  "NotDef"};
  // NotDef is the last value, 17, so 18 names are required. A forgotten name stops the build here
  // instead of shifting the names after it.
  static_assert(std::size(names) == NotDef + 1);
  return names;
}

std::span<const char* const> VeskEnumNames(CrossLamPNMethodTypeSet) {
  static const char* const names[] = {"clpnmt_Gamma", "clpnmt_K", "clpnmt_SAM", "clpnmt_Timoshenko"};
  return names;
}

std::span<const char* const> VeskEnumNames(CrossLamPAMethodTypeSet) {
  static const char* const names[] = {"clpamt_Simple", "clpamt_K"};
  return names;
}

std::span<const char* const> VeskEnumNames(PlasterTypeSet) {
  static const char* const names[] = {"pt_None", "pt_Inside", "pt_Outside", "pt_BothSides"};
  return names;
}

std::span<const char* const> VeskEnumNames(FastenerTypeSet) {
  static const char* const names[] = {"ft_J2", "ft_J3", "ft_J4", "ft_JD4", "ft_JD5", "ft_JD6"};
  return names;
}
