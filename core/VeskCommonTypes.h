#pragma once
// Enumerations shared by every module. Each is stored as one byte; those
// written to files by name give their names through VeskEnumNames, in value
// order.
#include <cstdint>
#include <initializer_list>
#include <span>

// Kinds of member ("mark"). Alternatives point to the primary they were made
// from: 1, 2, 4, 6, 7, 10 and 12.
enum MemberTypeSet : std::uint8_t {
  mt_Comp = 0,              // beam/column member
  mt_CompAltSize = 1,       // its alternative size
  mt_CompAltGeo = 2,        // its alternative geometry
  mt_CompFrame = 3,         // member of an imported frame model
  mt_CompFrameAltGeo = 4,   // alternative geometry of a frame member
  mt_CompDraft = 5,         // framing-plan member
  mt_CompDraftAltSize = 6,
  mt_CompDraftAltGeo = 7,
  mt_CompAnc = 8,           // ancillary: listed and printed, never analysed
  mt_Foot = 9,
  mt_FootAltSize = 10,
  mt_Wind = 11,
  mt_WindAltSize = 12,
  mt_Load = 13,
  mt_Didudi = 14,           // composite slab
  mt_Connect = 15,          // steel connection
  mt_None = 16,             // not a member
  smt_Wind = 17,
  smt_Design = 18,
  smt_TieDown = 19,
};
std::span<const char* const> VeskEnumNames(MemberTypeSet);

// Which standards' libraries a job uses: the Australian or the New Zealand.
enum MaterialCodeTypeSet : std::uint8_t { mct_Australia = 0, mct_NewZealand = 1 };
std::span<const char* const> VeskEnumNames(MaterialCodeTypeSet);

// Material family of a material choice.
enum SpanMaterialTypeSet : std::uint8_t { smt_Timber = 0, smt_Steel = 1, smt_Concrete = 2 };
std::span<const char* const> VeskEnumNames(SpanMaterialTypeSet);

// Kinds of steel section of a steel material; it selects the shape class of
// its sizes. SP and NotDef sizes have no shape of their own.
enum SteelType : std::uint8_t {
  EA = 0,   // equal angle
  UB,       // universal beam
  UC,       // universal column
  CH,       // parallel flange channel
  CHS,      // circular hollow section
  RB,       // round bar
  ZPR = 6,  // cold-formed Z purlin
  CPR = 7,  // cold-formed C purlin
  RHS,      // rectangular hollow section
  SHS,      // square hollow section
  IT = 10,  // invert T
  UA = 11,  // unequal angle
  SP,       // special section
  MSF = 13, // flat bar
  TFB,      // tapered flange beam
  LSB = 15, // hollow flange beam
  TH = 16,  // top hat
  NotDef = 17,
};
std::span<const char* const> VeskEnumNames(SteelType);

// Stiffness and capacity methods of cross-laminated timber panels.
enum CrossLamPNMethodTypeSet : std::uint8_t { clpnmt_Gamma, clpnmt_K, clpnmt_SAM, clpnmt_Timoshenko };
std::span<const char* const> VeskEnumNames(CrossLamPNMethodTypeSet);
enum CrossLamPAMethodTypeSet : std::uint8_t { clpamt_Simple, clpamt_K };
std::span<const char* const> VeskEnumNames(CrossLamPAMethodTypeSet);

// Sides of a wall that are plastered.
enum PlasterTypeSet : std::uint8_t { pt_None, pt_Inside, pt_Outside, pt_BothSides };
std::span<const char* const> VeskEnumNames(PlasterTypeSet);

// Timber joint group; picks which capacity of a fastener applies.
enum FastenerTypeSet : std::uint8_t { ft_J2, ft_J3, ft_J4, ft_JD4, ft_JD5, ft_JD6 };
std::span<const char* const> VeskEnumNames(FastenerTypeSet);

// Drawing scales the user can grow or shrink; the order is the bit order of
// a set of scales.
enum ScaleType : std::uint8_t {
  sct_SpanDepth,
  sct_LoadDepth,
  sct_ArrowDepth,
  sct_ArrowWidth,
  sct_NodeSize,
  sct_PictureSizeScr,
  sct_PictureSizeRep,
  sct_LabelSize,
  sct_FastenerLogoSize,
  sct_LineDiameter,
  sct_DeflectionRatio,
};

// True when the value is one of the kinds listed.
template <class E>
bool OneOf(E value, std::initializer_list<E> kinds) {
  for (E k : kinds)
    if (k == value) return true;
  return false;
}

// The kind of a member result: it indexes a check point's internal actions,
// the per-action arrays of its combination results and the design summary.
enum ActionTypeSet : std::uint8_t {
  at_Axial,
  at_Shear,
  at_Moment,
  at_Deflect,
  at_Combined,
  at_ShearAndBending,
  at_PointLoadBearing,
  at_BiAxial,
  at_SupportBearing,
  at_WebBuckle,
  at_SupportCrushing,
  at_FastenerBearing,
  at_StaticDeflection,
  at_Dynamic,
  at_Notch,
  at_AxialT,
  at_JntShear,
  at_Section,
  at_Hole,
  at_AxialSupportCrushing,
};
inline constexpr int kActionTypeCount = 20;
