#pragma once
// The CAD import buffer of the plan: line segments read from a CAD
// drawing's text, in the coordinates of the drawing plane the items will
// be made on (x, y; z 0), shared nodes where ends meet, and the kind of
// item the import makes. Kept in the model's snapshots, never in its file.
// Its span and node classes are its own, apart from the general CAD
// import's.
#include <QStringList>
#include <memory>

#include "VeskBracingConstants.h"
#include "VeskNode.h"
#include "VeskObjectList.h"
#include "VeskSpan.h"

class VeskBracingWallDefinitionClass;
class VeskSystemDataClass;

class VeskBracingImportSpanClass : public VeskSpanClass {
  VESK_CLASS(VeskBracingImportSpanClass)
 public:
  using VeskSpanClass::VeskSpanClass;
  // Not kept: chosen in the import dialog.
  VeskBracingWallDefinitionClass* wallDefinition() const { return p_WallDefinition; }
  void setWallDefinition(VeskBracingWallDefinitionClass* value) { p_WallDefinition = value; }
  int GetClickListIndex() const override { return 2; }
  // 2 wide with a wall definition, else 1; selected, the definition's
  // outer colour, else black; clickable in list 2 (bracing/drawing/).
  void DrawTo(TVeskPaintBox& pb, const TVeskDrawSettings& settings, VeskObjectClass* selectedObject,
              VeskCADDataClass* cadData) override;

 private:
  VeskBracingWallDefinitionClass* p_WallDefinition = nullptr;
};

#pragma pack(push, 4)
struct VeskBracingImportNodeSaveDataType {
  std::int32_t recordSize = 0;
  // The point in millimetres, as read (doubles of their own: a packed
  // record keeps no 8-byte point aligned).
  double X = 0, Y = 0, Z = 0;
};
#pragma pack(pop)

class VeskBracingImportNodeClass : public VeskNodeClass {
  VESK_CLASS(VeskBracingImportNodeClass)
 public:
  using VeskNodeClass::VeskNodeClass;
  // The point in double precision: a drawing may lie kilometres from its
  // origin, where singles land on tens of millimetres, until it is moved.
  // The node's own point is its single; one set apart from this gives it.
  TPoint3Dd exact() const;
  void setExact(const TPoint3Dd& value);
  int GetClickListIndex() const override { return 29; }
  // A disc of 5 pixels' radius, black or selected, clickable in list 29.
  void DrawTo(TVeskPaintBox& pb, const TVeskDrawSettings& settings, VeskObjectClass* selectedObject,
              VeskCADDataClass* cadData) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;

  VeskBracingImportNodeSaveDataType exactData;
};

// What the buffer holds: whole millimetres a double keeps exactly, and spans
// no longer than a plan's lengths hold (whole millimetres in 32 bits).
inline constexpr double kMaxImportCoordinate = 9007199254740992.0;  // 2^53
inline constexpr double kMaxImportSpanLength = 2147483647.0;

// A plan holds its points in single precision: whole millimetres up to
// 2^24 mm from its origin.
inline constexpr double kMaxPlanExactCoordinate = 16777216.0;

// Where the buffer's items go in a plan: moved by `offset` (whole
// millimetres, nothing when the buffer lies within the plan's range), with
// `note` saying so; or refused, `refusal` naming the line.
struct VeskImportPlacement {
  TPoint3Dd offset;
  QString note;
  QString refusal;
};

#pragma pack(push, 4)
struct VeskBracingImportDataSaveDataType {
  std::int32_t recordSize = 0;
  DraftElementTypeSet ElementType = det_Wall;
};
#pragma pack(pop)

class VeskBracingImportDataClass : public VeskObjectClass {
  VESK_CLASS(VeskBracingImportDataClass)
 public:
  explicit VeskBracingImportDataClass(VeskObjectClass* parent);
  ~VeskBracingImportDataClass() override;

  DraftElementTypeSet elementType() const { return importData.ElementType; }
  void setElementType(DraftElementTypeSet value) { importData.ElementType = value; }

  void ClearData();
  // Lines of exactly four whole numbers "x1 y1 x2 y2" (millimetres, read as
  // the reals they are) become spans; other lines are skipped. Every line
  // is read first: a line of four items that are not all whole numbers, or
  // whose numbers or span the buffer cannot hold, raises EConvertError
  // naming its line, and the buffer stays as it was. Ends are joined by a
  // hash of their whole millimetres, so large drawings join in linear time.
  void UpdateData(const QStringList& lines);
  // The buffer holds only the lines' spans (nothing changes on an error).
  void ReplaceData(const QStringList& lines);
  VeskBracingImportNodeClass* CreateAndAddNode(const TPoint3Dd& point);
  VeskBracingImportSpanClass* CreateAndAddSpan(const TPoint3Dd& start, const TPoint3Dd& end);
  void UpdateSpanNodes(VeskBracingImportSpanClass* span, const TPoint3Dd& start, const TPoint3Dd& end);
  // The first node whose distance, rounded to whole units, is below the
  // tolerance: with 1e-6, ends at most half a unit apart share a node.
  VeskBracingImportNodeClass* FindNode(const TPoint3Dd& point, double tolerance) const;

  int numberOfNodes() const { return p_Nodes.count(); }
  int numberOfSpans() const { return p_Spans.count(); }
  VeskBracingImportNodeClass* GetNode(int i) const { return i >= 1 && i <= p_Nodes.count() ? p_Nodes.GetItem(i) : nullptr; }
  VeskBracingImportSpanClass* GetSpan(int i) const { return i >= 1 && i <= p_Spans.count() ? p_Spans.GetItem(i) : nullptr; }
  int numberOfSelectedSpans() const;
  VeskBracingImportSpanClass* FindFirstSelectedSpan() const;
  void SelectAllNodes(bool state);
  void SelectAllSpans(bool state);
  void SetWallDefinitions(VeskBracingWallDefinitionClass* wallDefinition);
  // The node the buffer is moved and turned about (not owned).
  VeskBracingImportNodeClass* currentNode() const { return p_CurrentNode; }
  void setCurrentNode(VeskBracingImportNodeClass* node) { p_CurrentNode = node; }
  // Every node by the point less the current node's point.
  void TranslateToPoint(const TPoint3Dd& point);
  // Every node turned by whole degrees about the current node.
  void RotateAroundNode(int angle);
  // The buffer as it is when every node lies within the plan's range, else
  // moved by whole millimetres so that the lower left corner of its extent
  // lies on the plane's origin; refused, naming the first line with an end
  // still beyond the range, when its extent is larger than the range.
  VeskImportPlacement PlanPlacement() const;
  // The nodes' extent from the empty rectangle.
  TVeskRectF boundingRect() const override;
  // Unless zoomed, centred on the extent.
  void SetPaintBox(TVeskPaintBox& pb) const;
  // The spans, then the nodes; never into CAD data.
  void DrawTo(TVeskPaintBox& pb, const VeskSystemDataClass* systemData, VeskObjectClass* selectedObject);

  void FixUp() override;
  void RenumberComponents() override;
  void CreateLists() override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveItObjects(VeskMemoryStream& stream) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;

  VeskBracingImportDataSaveDataType importData;

 private:
  class NodeCells;
  VeskBracingImportSpanClass* AddSpan(const TPoint3Dd& start, const TPoint3Dd& end, NodeCells* cells);
  // Each end to the node it shares, found in cells when given, else a new node.
  void LinkEnds(VeskBracingImportSpanClass* span, const TPoint3Dd& start, const TPoint3Dd& end, NodeCells* cells);
  // Spans before the nodes they end on.
  VeskOwningList<VeskBracingImportNodeClass> p_Nodes;
  VeskOwningList<VeskBracingImportSpanClass> p_Spans;
  VeskBracingImportNodeClass* p_CurrentNode = nullptr;
};
