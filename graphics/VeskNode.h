#pragma once
// Nodes: the points of frame, plan and outline models. Spans run between two
// nodes; supports and joints sit on them. A node draws itself in the 3D view
// as a small octahedron that keeps its size on screen, with its number beside
// it, and on a drawing plane as a circle with its number. Frame, plan and
// CAD-import nodes derive from it and override its colour and visibility
// hooks.
#include <cstdint>
#include <memory>
#include <vector>

#include "VeskSelectableObject.h"

class VeskCoordinateSystemClass;

// The run-time role of a node while the span, wall or chain it ends is edited.
enum NodeStateTypeSet : std::uint8_t {
  nst_INode,  // the first node, drawn red
  nst_JNode,  // the last node, drawn blue
  nst_None,
};

#pragma pack(push, 4)
struct VeskNodeSaveDataType {
  std::int32_t recordSize = 0;
  double Base = 0;        // position along X that spans measure their base length by
  double NodeSize = 6.0;  // circumradius of the 3D symbol, view units; follows the view
  TPoint3D Point;         // model millimetres
  NodeStateTypeSet NodeState = nst_None;
};
#pragma pack(pop)

class VeskNodeClass : public VeskSelectableObjectClass {
  VESK_CLASS(VeskNodeClass)
 public:
  explicit VeskNodeClass(VeskObjectClass* parent);

  // ---- position ----
  float X() const { return nodeData.Point.X; }
  float Y() const { return nodeData.Point.Y; }
  float Z() const { return nodeData.Point.Z; }
  // A value that changes the stored single marks the node modified and to be
  // calculated.
  void setX(double value);
  void setY(double value);
  void setZ(double value);
  TPoint3D point() const { return nodeData.Point; }
  void setPoint(const TPoint3D& value);
  void Translate(const TPoint3D& vector);
  double base() const { return nodeData.Base; }
  void setBase(double value);
  NodeStateTypeSet nodeState() const { return nodeData.NodeState; }
  void setNodeState(NodeStateTypeSet value);
  double nodeSize() const { return nodeData.NodeSize; }
  void SetNodeSize(double size);

  // These write the point directly, without marking the node.
  void ResetToBasePosition();
  // X and Y turned about the vertical axis through origin; Z becomes 0.
  void RotateZOrigin(const TPoint3D& origin, double angle);
  // Keeps X; Y on the line through origin at the angle.
  void RotateZOriginConstX(const TPoint3D& origin, double angle);

  // ---- hooks of the node kinds ----
  virtual TColor GetNodeColor(const TVeskDrawSettings& settings) const;
  virtual TColor GetLabelColor(const TVeskDrawSettings& settings) const;
  virtual int GetLabelFontSize(const TVeskDrawSettings& settings) const;
  virtual QFont GetLabelFont(const TVeskDrawSettings& settings) const;
  virtual bool GetShowNode(const TVeskDrawSettings& settings) const;
  virtual bool GetShowLabel(const TVeskDrawSettings& settings) const;
  // Whether something holds the node up (framing nodes answer by their
  // support type).
  virtual bool IsSupported() const { return true; }
  // 0 thick circle, 1 thin circle, 2 thin circle with a bar below.
  virtual int GetNodeDrawStyle() const;
  virtual void DrawOnPlane(TVeskPaintBox& pb, const TVeskDrawSettings& settings, VeskCADDataClass* cadData,
                           VeskCoordinateSystemClass& plane);

  // ---- drawing ----
  // The circle and number of the node on a drawing plane.
  void DrawOnPlanePT(TVeskPaintBox& pb, const TVeskDrawSettings& settings, VeskCoordinateSystemClass& plane);
  void BuildOpenGL(IVeskOpenGL& gl, const TVeskDrawSettings& settings) override;
  void BuildOpenGLLabel(IVeskOpenGL& gl, const TVeskDrawSettings& settings);
  bool UpdateDrawingPoints() override;
  bool UpdateFacePoints() override;
  TColor GetDrawColor(const TVeskDrawSettings& settings) const override;
  TColor GetFaceColor(const TVeskDrawSettings& settings, const VeskFaceClass* face) const override;
  int GetLabelType() const override { return 5; }
  void ApplyOpenGLTranslation(IVeskOpenGL& gl) override;
  // The point in the local coordinates of a drawing plane; empty for any
  // other plane.
  TVeskRectF GetBoundingRectOnPlane(VeskObjectClass* plane) const override;
  // In metres.
  TVeskVolumeF boundingVolume() const override;

  // ---- persistence ----
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  // "Base" when not 0; the point goes to the child element "PointData".
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void RestoreAttribute(const QString& name, const QString& value) override;
  void SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) override;
  void RestoreRecord(const QString& recordName, bool firstAttribute, const QString& value,
                     const QString& attributeName) override;

  VeskNodeSaveDataType nodeData;
};

// A model's owning list of nodes, 1-based.
class VeskNodeListClass : public VeskOwningList<VeskNodeClass> {
 public:
  // Replaces the node at a 0-based position, freeing the one there.
  void SetItem(int index, std::unique_ptr<VeskNodeClass> node);
};

// The nodes a span or wall refers to, 1-based; never owns them.
class VeskNodeReferenceListClass {
 public:
  int count() const { return int(p_Items.size()); }
  VeskNodeClass* GetItem(int i) const;
  void Add(VeskNodeClass* node) { p_Items.push_back(node); }
  // Replaces the entry at a 0-based position.
  void SetItem(int index, VeskNodeClass* node);
  void Exchange(int i, int j);  // 1-based
  void Clear() { p_Items.clear(); }

 private:
  std::vector<VeskNodeClass*> p_Items;
};
