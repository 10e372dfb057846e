#pragma once
// A marked point of a section shape that an editor can pick: corners and
// edge mid-points of steel outlines, drawn as a small filled circle.
#include <cstdint>

#include "VeskNode.h"  // NodeStateTypeSet
#include "VeskSelectableObject.h"

#pragma pack(push, 4)
struct VeskMaterialNodeSaveDataType {
  std::int32_t recordSize = 0;
  TPoint3D Point;  // millimetres in the section plane
  NodeStateTypeSet NodeState = nst_None;
};
#pragma pack(pop)

class VeskMaterialNodeClass : public VeskSelectableObjectClass {
  VESK_CLASS(VeskMaterialNodeClass)
 public:
  explicit VeskMaterialNodeClass(VeskObjectClass* parent);

  float X() const { return nodeData.Point.X; }
  float Y() const { return nodeData.Point.Y; }
  float Z() const { return nodeData.Point.Z; }
  // Store only a value that differs.
  void setX(double value);
  void setY(double value);
  void setZ(double value);
  TPoint3D point() const { return nodeData.Point; }
  void setPoint(const TPoint3D& value) { nodeData.Point = value; }
  NodeStateTypeSet nodeState() const { return nodeData.NodeState; }
  void setNodeState(NodeStateTypeSet value) { nodeData.NodeState = value; }

  void Translate(const TPoint3D& p);
  // About the section origin, degrees counter-clockwise; z unchanged.
  void RotateZ(double angle);

  int GetClickListIndex() const override { return 40; }
  // A circle of 6 pixels about the point, filled by state: red for the
  // first node, blue for the last, otherwise the selected colour or black.
  void DrawTo(TVeskPaintBox& pb, const TVeskDrawSettings& settings, VeskObjectClass* selectedObject,
              VeskCADDataClass* cadData) override;

  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;

  VeskMaterialNodeSaveDataType nodeData;
};

using VeskMaterialNodeListClass = VeskOwningList<VeskMaterialNodeClass>;
