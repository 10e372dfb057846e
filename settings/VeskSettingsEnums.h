#pragma once
#include "VeskCommonTypes.h"  // SpanMaterialTypeSet and the cross-laminated methods
// Enumerations the settings share with the modules that read them. Each is
// one byte and is written to files by enumerator name; VeskEnumNames gives
// the names in value order.
#include <cstdint>
#include <iterator>
#include <span>

// Shape of hint windows.
enum THintStyle : std::uint8_t { hsRectangle = 0, hsRounded = 1 };
inline std::span<const char* const> VeskEnumNames(THintStyle) {
  static const char* const names[] = {"hsRectangle", "hsRounded"};
  return names;
}

// Wind regions.
enum RegionTypeSet : std::uint8_t {
  rgt_A1 = 0,
  rgt_A2 = 1,
  rgt_A3 = 2,
  rgt_A4 = 3,
  rgt_A5 = 4,
  rgt_A6 = 5,
  rgt_A7 = 6,
  rgt_B = 7,
  rgt_C = 8,
  rgt_D = 9,
  rgt_WW = 10
};

inline std::span<const char* const> VeskEnumNames(RegionTypeSet) {
  static const char* const names[] = {"rgt_A1", "rgt_A2", "rgt_A3", "rgt_A4", "rgt_A5", "rgt_A6",
                                      "rgt_A7", "rgt_B",  "rgt_C",  "rgt_D",  "rgt_WW"};
  static_assert(std::size(names) == rgt_WW + 1);
  return names;
}




// What a drawn face is made of; it picks the face's colour from the default
// material settings. Steel shapes (with their web faces) run from fmt_EA to
// fmt_NotDefSteel, timber products (with their flange faces) from fmt_CST to
// fmt_NotDefTim, concrete members from fmt_CEA to fmt_NotDefConcrete.
enum FaceMaterialTypeSet : std::uint8_t {
  fmt_EA = 0,
  fmt_UB = 1,
  fmt_UBWeb = 2,
  fmt_UC = 3,
  fmt_UCWeb = 4,
  fmt_CH = 5,
  fmt_CHWeb = 6,
  fmt_CHS = 7,
  fmt_RB = 8,
  fmt_CFZS = 9,
  fmt_CFCS = 10,
  fmt_RHS = 11,
  fmt_SHS = 12,
  fmt_IT = 13,
  fmt_UA = 14,
  fmt_SP = 15,
  fmt_MSF = 16,
  fmt_MSFWeb = 17,
  fmt_TFB = 18,
  fmt_LSB = 19,
  fmt_TH = 20,
  fmt_NotDefSteel = 21,
  fmt_CST = 22,
  fmt_CSTF1 = 23,
  fmt_GLB = 24,
  fmt_GLBF1 = 25,
  fmt_LVL = 26,
  fmt_LVLF1 = 27,
  fmt_MIB = 28,
  fmt_MIBFl = 29,
  fmt_MTB = 30,
  fmt_MTBFl = 31,
  fmt_MIBCST = 32,
  fmt_MCL = 33,
  fmt_RT = 34,
  fmt_SST = 35,
  fmt_SSTF1 = 36,
  fmt_NotDefTim = 37,
  fmt_CEA = 38,
  fmt_CUB = 39,
  fmt_CCH = 40,
  fmt_CCHS = 41,
  fmt_CRHS = 42,
  fmt_CSHS = 43,
  fmt_CIT = 44,
  fmt_CUA = 45,
  fmt_CSP = 46,
  fmt_CMSF = 47,
  fmt_CTFB = 48,
  fmt_CUDO = 49,
  fmt_NotDefConcrete = 50,
  fmt_RFS = 51,
  fmt_NotDef = 52,
  fmt_GlueGap = 53,
  fmt_UseFaceColor = 54,
  fmt_RestraintSupport = 55
};

inline std::span<const char* const> VeskEnumNames(FaceMaterialTypeSet) {
  static const char* const names[] = {
      "fmt_EA",      "fmt_UB",        "fmt_UBWeb",          "fmt_UC",         "fmt_UCWeb",
      "fmt_CH",      "fmt_CHWeb",     "fmt_CHS",            "fmt_RB",         "fmt_CFZS",
      "fmt_CFCS",    "fmt_RHS",       "fmt_SHS",            "fmt_IT",         "fmt_UA",
      "fmt_SP",      "fmt_MSF",       "fmt_MSFWeb",         "fmt_TFB",        "fmt_LSB",
      "fmt_TH",      "fmt_NotDefSteel", "fmt_CST",          "fmt_CSTF1",      "fmt_GLB",
      "fmt_GLBF1",   "fmt_LVL",       "fmt_LVLF1",          "fmt_MIB",        "fmt_MIBFl",
      "fmt_MTB",     "fmt_MTBFl",     "fmt_MIBCST",         "fmt_MCL",        "fmt_RT",
      "fmt_SST",     "fmt_SSTF1",     "fmt_NotDefTim",      "fmt_CEA",        "fmt_CUB",
      "fmt_CCH",     "fmt_CCHS",      "fmt_CRHS",           "fmt_CSHS",       "fmt_CIT",
      "fmt_CUA",     "fmt_CSP",       "fmt_CMSF",           "fmt_CTFB",       "fmt_CUDO",
      "fmt_NotDefConcrete", "fmt_RFS", "fmt_NotDef",        "fmt_GlueGap",    "fmt_UseFaceColor",
      "fmt_RestraintSupport"};
  static_assert(std::size(names) == fmt_RestraintSupport + 1);
  return names;
}

// The platform's line styles, shared by the saved pens and the drawing
// surfaces.
enum TPenStyle : std::uint8_t {
  psSolid = 0,
  psDash = 1,
  psDot = 2,
  psDashDot = 3,
  psDashDotDot = 4,
  psClear = 5,
  psInsideFrame = 6,
  psUserStyle = 7,
  psAlternate = 8
};

// The platform's fill patterns.
enum TBrushStyle : std::uint8_t {
  bsSolid = 0,
  bsClear = 1,
  bsHorizontal = 2,
  bsVertical = 3,
  bsFDiagonal = 4,
  bsBDiagonal = 5,
  bsCross = 6,
  bsDiagCross = 7
};

inline std::span<const char* const> VeskEnumNames(TBrushStyle) {
  static const char* const names[] = {"bsSolid",    "bsClear", "bsHorizontal", "bsVertical",
                                      "bsFDiagonal", "bsBDiagonal", "bsCross", "bsDiagCross"};
  static_assert(std::size(names) == bsDiagCross + 1);
  return names;
}
