#pragma once
// The shape taken from a CAD drawing for a section outline: nodes and
// straight spans in millimetres, with the point that is placed on the
// outline's link point. The user picks a current node, moves the shape so
// that node lands on a point, and turns it about that node.
#include <cstdint>
#include <memory>

#include <QPoint>

#include "VeskImportNode.h"
#include "VeskImportSpan.h"

#pragma pack(push, 4)
struct VeskImportFromCADDataSaveDataType {
  std::int32_t recordSize = 0;
  std::int32_t LinkPointX = 0;
  std::int32_t LinkPointY = 0;
};
#pragma pack(pop)

class VeskImportFromCADDataClass : public VeskObjectClass {
  VESK_CLASS(VeskImportFromCADDataClass)
 public:
  explicit VeskImportFromCADDataClass(VeskObjectClass* parent);
  ~VeskImportFromCADDataClass() override;

  std::int32_t linkPointX() const { return importData.LinkPointX; }
  void setLinkPointX(std::int32_t value);
  std::int32_t linkPointY() const { return importData.LinkPointY; }
  void setLinkPointY(std::int32_t value);
  QPoint linkPoint() const { return QPoint(linkPointX(), linkPointY()); }

  int numberOfNodes() const { return p_Nodes.count(); }
  int numberOfSpans() const { return p_Spans.count(); }
  int numberOfSelectedSpans() const;
  VeskImportNodeClass* GetNode(int i) const { return static_cast<VeskImportNodeClass*>(p_Nodes.GetItem(i)); }
  VeskImportSpanClass* GetSpan(int i) const { return p_Spans.GetItem(i); }
  // Not saved: the node the user picked.
  VeskImportNodeClass* currentNode = nullptr;

  // The node at the point (exactly), or a new one there.
  VeskImportNodeClass* FindOrAddNode(const TPoint3D& point);
  VeskImportNodeClass* AddNode(const TPoint3D& point);
  VeskImportSpanClass* AddSpan(VeskImportNodeClass* iNode, VeskImportNodeClass* jNode);
  void Clear();

  void SelectAllNodes(bool state);
  void SelectAllSpans(bool state);
  // Both need a current node; without one they change nothing.
  void TranslateToPoint(const TPoint3D& point);
  void RotateAroundNode(std::int32_t angle);

  TVeskRectF boundingRect() const override;
  // Only at zoom scale 1: centred on the nodes' extent.
  void SetPaintBox(TVeskPaintBox& pb) const;
  // Every span, then every node.
  void DrawTo(TVeskPaintBox& pb, const TVeskDrawSettings& settings, VeskObjectClass* selectedObject);
  void CreateLists() override;
  void SaveItObjects(VeskMemoryStream& stream) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;
  void RenumberComponents() override;
  void FixUp() override;

  VeskImportFromCADDataSaveDataType importData;

 private:
  VeskOwningList<VeskImportSpanClass> p_Spans;
  VeskNodeListClass p_Nodes;
};
