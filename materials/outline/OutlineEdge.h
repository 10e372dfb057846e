#pragma once
// A straight edge of a section outline between two of its nodes. The nodes
// are stored by their position in the outline's node list.
#include <array>
#include <cstdint>

#include "OutlineNode.h"

#pragma pack(push, 4)
struct OutlineEdgeSaveDataType {
  std::int32_t recordSize = 0;
  std::int32_t IPointNumber = 0;  // 1-based node position; 0 = none
  std::int32_t JPointNumber = 0;
};
#pragma pack(pop)

class OutlineEdgeClass : public VeskSelectableObjectClass {
  VESK_CLASS(OutlineEdgeClass)
 public:
  explicit OutlineEdgeClass(VeskObjectClass* parent);

  OutlineNodeClass* INode() const { return p_Nodes[0]; }
  OutlineNodeClass* JNode() const { return p_Nodes[1]; }
  void setINode(OutlineNodeClass* node) { p_Nodes[0] = node; }
  void setJNode(OutlineNodeClass* node) { p_Nodes[1] = node; }

  // Rounded to whole millimetres; 0 without both nodes.
  std::int32_t edgeLength() const;
  // Degrees counter-clockwise from +X, above 0 up to 360.
  double edgeAngle() const;
  TPoint3D CalcMidCoordinate() const;
  // The line, blue in a hole and red otherwise, clickable along a band of
  // two pixels to each side.
  void DrawOutlineToPaintBox(TVeskPaintBox& pb, VeskObjectClass* selectedObject, const TVeskDrawSettings& settings);
  // ratio of the way from INode, or from JNode when fromIPoint is false.
  void GetPoint3DOnEdge(bool fromIPoint, TPoint3D& point, double ratio) const;

  int GetClickListIndex() const override { return 41; }
  void StoreSaveData() override;
  void FixUp() override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void RestoreAttribute(const QString& name, const QString& value) override;

  OutlineEdgeSaveDataType outlineEdgeData;

 private:
  std::array<OutlineNodeClass*, 2> p_Nodes{};
};

class OutlineEdgeListClass : public VeskOwningList<OutlineEdgeClass> {};
