#pragma once
// The enumerations of wall bracing and the framing plan, and the Boolean
// that the older files write as a word.
#include <QString>
#include <cstdint>
#include <span>

#include <initializer_list>

#include "VeskFieldTable.h"
#include "VeskGeometryTypes.h"

// The kind of a bracing panel or opening; below bvt_Door a bracing kind.
enum BracingVoidTypeSet : std::uint8_t {
  bvt_DiagonalLeft,
  bvt_DiagonalRight,
  bvt_DiagonalDouble,
  bvt_DiagonalTimberWallLining,
  bvt_Playwood,
  bvt_Door,
  bvt_Window,
  bvt_Opening
};
std::span<const char* const> VeskEnumNames(BracingVoidTypeSet);
inline bool IsBracingVoidType(BracingVoidTypeSet type) { return type < bvt_Door; }
// The text the editors show for a kind.
QString BracingVoidTypeText(BracingVoidTypeSet type);

// The four faces of a wall that carry framing; above wpt_FrontIn the inner leaf.
enum WallPlaneTypeSet : std::uint8_t { wpt_FrontOut, wpt_FrontIn, wpt_BackIn, wpt_BackOut };
std::span<const char* const> VeskEnumNames(WallPlaneTypeSet);
constexpr int WallPlaneTypeCount = 4;

// The kind of a framing member of a wall.
enum WallStudTypeSet : std::uint8_t {
  wst_User,
  wst_Common,
  wst_CommonStart,
  wst_CommonEnd,
  wst_TopPlate,
  wst_BottomPlate,
  wst_Junction,
  wst_WallNogging,
  wst_JambLeft,
  wst_JambRight,
  wst_TopJack,
  wst_BottomJack,
  wst_Head,
  wst_Sill,
  wst_Lintel,
  wst_OpeningNogging
};
std::span<const char* const> VeskEnumNames(WallStudTypeSet);
constexpr int WallStudTypeCount = 16;
// A set of stud kinds, one bit per kind.
using WallStudKinds = std::uint32_t;
constexpr WallStudKinds StudKinds(std::initializer_list<WallStudTypeSet> kinds) {
  WallStudKinds set = 0;
  for (WallStudTypeSet k : kinds) set |= WallStudKinds(1) << k;
  return set;
}
constexpr bool HasStudKind(WallStudKinds set, WallStudTypeSet kind) { return (set >> kind) & 1u; }
// The display text of a stud kind ("Jack" for both jacks).
QString WallStudTypeText(WallStudTypeSet type);

// The plan symbol of a tie-down fastener.
enum FastenerLogoTypeSet : std::uint8_t {
  flt_Circle,
  flt_CircleCross,
  flt_CircleFill,
  flt_CircleFillCross,
  flt_Square,
  flt_SquareCross,
  flt_SquareFill,
  flt_SquareFillCross
};
std::span<const char* const> VeskEnumNames(FastenerLogoTypeSet);

// Why a fastener was placed along a wall.
enum WallFastenerTypeSet : std::uint8_t { wft_Bracing, wft_Door, wft_Wall };
std::span<const char* const> VeskEnumNames(WallFastenerTypeSet);

// What a wall-to-wall paste copies; combined in a PasteWallDataSet.
enum PasteWallDataType : std::uint8_t {
  pwdt_Bracing,
  pwdt_Opening,
  pwdt_Stud,
  pwdt_Plate,
  pwdt_WallStudRules,
  pwdt_OpeningStudRules,
  pwdt_Geometry,
  pwdt_StudProperties
};
struct PasteWallDataSet {
  std::uint8_t bits = 0;
  PasteWallDataSet(std::initializer_list<PasteWallDataType> kinds) {
    for (PasteWallDataType k : kinds) bits |= std::uint8_t(1u << k);
  }
  bool has(PasteWallDataType k) const { return (bits >> k) & 1u; }
};

// The part of a void's data set an operation concerns.
enum VDSTypeSet : std::uint8_t { vds_CommonVoid, vds_Fastener, vds_VoidLabel };
std::span<const char* const> VeskEnumNames(VDSTypeSet);

// The part of a wall's data set an operation concerns.
enum WDSTypeSet : std::uint8_t { wds_Definition, wds_Fastener };

// What the import of another library copies.
enum BracingImportTypeSet : std::uint8_t {
  bits_WallBracing,
  bits_WallDefinition,
  bits_WallOpening,
  bits_SpanMaterialData
};

// A Boolean written "True" or "False"; read in either form like every other.
struct VeskWordBool {
  bool value = false;
  constexpr VeskWordBool() = default;
  constexpr VeskWordBool(bool v) : value(v) {}  // NOLINT: stands for a bool
  constexpr operator bool() const { return value; }
};

namespace VeskFieldDetail {
void WriteWordBool(const char*, const void*, const void*, VeskWriteRule, VeskXMLAttributes&);
void ReadWordBool(void*, const QString&);
template <>
struct Traits<VeskWordBool> {
  static constexpr auto write = &WriteWordBool;
  static constexpr auto read = &ReadWordBool;
};
}  // namespace VeskFieldDetail

// The kind of plan item an editing operation creates or acts on.
enum DraftElementTypeSet : std::uint8_t {
  det_Blocking,
  det_ConstructionSpan,
  det_DraftSpan,
  det_DraftNotes,
  det_Line,
  det_LeaderLine,
  det_Pipe,
  det_Point,
  det_Wall,
  det_WallLine,
  det_None,
};

// How an item's end is taken to another object.
enum ExtendObjectTypeSet : std::uint8_t {
  eot_ByLength,
  eot_Straight,
  eot_Perpendicular,
  eot_ToPoint,
  eot_Intersect,
  eot_None,
};
// How a node is taken to another; the model acts on tnt_ToPoint only.
enum TranslateNodeTypeSet : std::uint8_t { tnt_ByLength, tnt_Straight, tnt_Perpendicular, tnt_ToPoint, tnt_None };
// The plan editor's paste modes; each ends in the model's paste at offsets.
enum PasteObjectEditorTypeSet : std::uint8_t {
  poet_ToSelectedPoint,
  poet_ToUserPoint,
  poet_WithOffset,
  poet_ToCurrentFloor,
};

// Where an item is split: at StartPoint, or at the selected nodes; the
// split item keeps its I-end piece when FromINode is set, else its J-end one.
struct SelectPointDataType {
  TPoint3D StartPoint;
  bool SelectPoints = false;
  bool FromINode = false;
};

// A request for items drawn between two points (world millimetres).
struct CreateNewItemDataType {
  TPoint3D StartPoint;
  TPoint3D EndPoint;
  // One item end to end, not broken where the line crosses others.
  bool Continuous = false;
  // Items only between successive crossings with the items marked to process.
  bool IntersectOnly = false;
  WallStudTypeSet WallStudType = wst_User;
  bool UserDescription = false;
  QString Description;
};

// One item from a to b, not broken where it crosses others.
inline CreateNewItemDataType ContinuousItemRequest(const TPoint3D& a, const TPoint3D& b) {
  CreateNewItemDataType request;
  request.StartPoint = a;
  request.EndPoint = b;
  request.Continuous = true;
  return request;
}
