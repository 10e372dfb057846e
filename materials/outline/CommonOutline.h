#pragma once
// A user-drawn section outline: a closed chain of straight edges between
// whole-millimetre points (X right, Y up). Standard shapes are rebuilt from
// their parameters; a user outline is drawn edge by edge, a line drawn
// across existing edges being cut at each crossing. The outline owns the
// container of a shape imported from a CAD drawing.
#include <cstdint>
#include <memory>
#include <span>

#include <QPoint>

#include "OutlineEdge.h"
#include "OutlineNode.h"
#include "VeskFieldTable.h"

class QObject;
class TVeskPaintBox;
class VeskFaceClass;
class VeskImportFromCADDataClass;
struct VeskDimmerSettings;

enum OutlineTypeSet : std::uint8_t { olt_Rectangle, olt_Circle, olt_Triangle, olt_Polygon, olt_User };
std::span<const char* const> VeskEnumNames(OutlineTypeSet);

#pragma pack(push, 4)
struct CommonOutlineSaveDataType {
  std::int32_t recordSize = 0;
  OutlineTypeSet OutlineType = olt_User;
  double Depth = 200;  // rectangle and triangle height, circle and polygon diameter
  double Width = 200;
  std::int32_t Segments = 4;
  bool ApplyOutside = true;  // polygon: Depth through the corners, else across the flats
  std::int32_t LinkPointX = 0;
  std::int32_t LinkPointY = 0;
};
#pragma pack(pop)

class CommonOutlineClass : public VeskSelectableObjectClass {
  VESK_CLASS(CommonOutlineClass)
 public:
  explicit CommonOutlineClass(VeskObjectClass* parent);
  ~CommonOutlineClass() override;

  OutlineTypeSet outlineType() const { return outlineData.OutlineType; }
  void setOutlineType(OutlineTypeSet value);
  double depth() const { return outlineData.Depth; }
  void setDepth(double value);
  double width() const { return outlineData.Width; }
  void setWidth(double value);
  std::int32_t segments() const { return outlineData.Segments; }
  void setSegments(std::int32_t value);
  bool applyOutside() const { return outlineData.ApplyOutside; }
  void setApplyOutside(bool value);
  std::int32_t linkPointX() const { return outlineData.LinkPointX; }
  void setLinkPointX(std::int32_t value);
  std::int32_t linkPointY() const { return outlineData.LinkPointY; }
  void setLinkPointY(std::int32_t value);
  QPoint linkPoint() const { return QPoint(linkPointX(), linkPointY()); }

  int numberOfNodes() const { return p_Nodes.count(); }
  int numberOfEdges() const { return p_Edges.count(); }
  int numberOfSelectedNodes() const;
  int numberOfSelectedEdges() const;
  OutlineNodeClass* GetNode(int i) const { return p_Nodes.GetItem(i); }
  OutlineEdgeClass* GetEdge(int i) const { return p_Edges.GetItem(i); }
  VeskImportFromCADDataClass* importData() const { return p_ImportData.get(); }
  bool isClockwise() const;

  // ---- editing ----
  OutlineEdgeClass* CreateAndAddEdge(const QPoint& start, const QPoint& end, bool continuous);
  OutlineNodeClass* CreateAndAddNode(const QPoint& point);
  // 1-based index of the first node within tolerance in X and Y; -1 when none.
  int FindPoint(const QPoint& point, int tolerance) const;
  bool SplitEdge(const TPoint3D& point, int index);
  void RemoveEdge(OutlineEdgeClass* edge);
  void DeleteEdge(int index);
  void RemoveNode(OutlineNodeClass* node);
  void ClearAllData();
  void ClearZeroLengthEdges(std::int32_t minimumEdgeLength);
  std::int32_t GetNextNodeSaveNumber() const;
  std::int32_t GetNextEdgeSaveNumber() const;
  void Translate(const QPoint& offset);
  void SetAsFirstNode();
  void SortNodesAndEdges();
  // Appends the sorted, closed chain of points to the caller's face.
  void UpdateFace(VeskFaceClass& face) const;
  // Moves the leftmost point to X = 0 and any point below Y = 0 up to it.
  void RecalculateProperties();
  // Every span of the import container becomes an edge, the import's link
  // point falling on the outline's. Raises ECADImportError, adding nothing,
  // when a point lands beyond the import's coordinate limit.
  void UpdateEdgesFromImportData();
  virtual bool Validate(QObject* owner, const VeskDimmerSettings* settings, const QString& prefix, bool showErrors);
  static bool LeftBottomINode(const VeskObjectClass* object);
  // Only at zoom scale 1: centred on the outline's extent.
  void SetPaintBox(TVeskPaintBox& pb) const;
  // The axes when the settings show them, every edge, every node and the
  // link point: a red upright cross, or a blue turned one for a hole.
  virtual void DrawOutlineToPaintBox(TVeskPaintBox& pb, VeskObjectClass* selectedObject,
                                     const TVeskDrawSettings& settings);

  TVeskRectF boundingRect() const override;
  void CreateLists() override;
  void SaveItObjects(VeskMemoryStream& stream) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) override;
  void RestoreAttribute(const QString& name, const QString& value) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;
  void RenumberComponents() override;
  void FixUp() override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void Renumber(std::int32_t renumberSaveNumbers) override;
  void SetSelectedState(bool state) override;

  CommonOutlineSaveDataType outlineData;

 protected:
  void BuildStandardOutline();
  void ShowValidationMessage(QObject* owner, const VeskDimmerSettings* settings, const QString& text,
                             bool showErrors) const;

 private:
  void Changed(bool rebuild);
  OutlineNodeClass* NodeAt(const QPoint& point);

  OutlineNodeListClass p_Nodes;
  OutlineEdgeListClass p_Edges;
  std::unique_ptr<VeskImportFromCADDataClass> p_ImportData;
};
