#pragma once
// The base of everything placed at one point of a beam/column member
// (holes, restraints, supports, bearings, web stiffeners, rigid data). An
// element keeps no distance of its own: the member attaches it to one of
// its nodes, and the element reads its place back from that node. The base
// draws the element's outline faces on the member drawing and extrudes
// them into 3D faces; subclasses build the outlines.
#include <cstdint>

#include "VeskSelectableObject.h"

class VeskNodeClass;
class IVeskCompMemberGeometry;
class VeskCompSystemDataClass;

#pragma pack(push, 4)
struct VeskCompMemberElementSaveDataType {
  std::int32_t recordSize = 0;
  std::int32_t NodeIndex = 0;  // 1-based node of the member; 0 none
  double Depth = -1.0;         // -1 not set
  double Width = -1.0;
  double Length = -1.0;
  std::int32_t Sign = 1;  // -1 for an element at a negative distance
  double RotationAngle = 0;  // degrees about the drawing's z axis
  bool DrawOnAxis = false;   // on the member's axis line, not on the drawn member
  double DefaultDepth = -1.0;
  double DefaultWidth = -1.0;
  double DefaultLength = 35.0;
};
#pragma pack(pop)

class VeskCompMemberElementClass : public VeskSelectableObjectClass {
  VESK_CLASS(VeskCompMemberElementClass)
 public:
  explicit VeskCompMemberElementClass(VeskObjectClass* parent);

  // ---- sizes and place ----
  // Writers store a value more than 1e-6 away and mark the element modified,
  // to be calculated and redrawn; a rotation only redraws.
  virtual double depth() const { return elementData.Depth; }
  virtual void setDepth(double value);
  virtual double width() const { return elementData.Width; }
  virtual void setWidth(double value);
  virtual double length() const { return elementData.Length; }
  void setLength(double value);
  // The extrusion length of the outline in 3D.
  virtual double actualLength() const { return elementData.Length; }
  std::int32_t sign() const { return elementData.Sign; }
  void setSign(std::int32_t value);
  double rotationAngle() const { return elementData.RotationAngle; }
  virtual void setRotationAngle(double value);
  bool drawOnAxis() const { return elementData.DrawOnAxis; }
  void setDrawOnAxis(bool value) { elementData.DrawOnAxis = value; }
  std::int32_t nodeIndex() const { return elementData.NodeIndex; }

  // The attached node; the member registers the element with it.
  VeskNodeClass* node() const { return p_Node; }
  // With none, NodeIndex becomes 0 and the link stays until the next FixUp.
  void setNode(VeskNodeClass* value);
  // Distance from the member's start node, whole mm (halves to even); -1000
  // without a node, 0 outside a member.
  virtual double distance() const;
  // The node's distance along the member; 0 without a node.
  double baseDistance() const;
  // The member the element sits on, none outside one.
  IVeskCompMemberGeometry* memberGeometry() const;
  // The module settings the member is drawn with, else the defaults.
  const VeskCompSystemDataClass& compSettings() const;

  // Makes target attach to this element's node at its next FixUp.
  void PasteElementDataFrom(VeskCompMemberElementClass* target) const;
  // Takes the element out of its node's references; the link stays.
  virtual void ClearNodeReferences();
  virtual void UpdateSaveData() { StoreSaveData(); }

  // ---- drawing ----
  virtual void DrawFaces(TVeskPaintBox& pb, const TVeskDrawSettings& settings);
  virtual void PlaceFaceOnPaintBox(TVeskPaintBox& /*pb*/, const TVeskDrawSettings& /*settings*/,
                                   VeskFaceClass& /*face*/) {}
  virtual void ScaleFaceOnPaintBox(TVeskPaintBox& /*pb*/, const TVeskDrawSettings& /*settings*/,
                                   VeskFaceClass& /*face*/) {}
  virtual void SetFaceBrush(TVeskPaintBox& pb, const TVeskDrawSettings& settings, const VeskFaceClass& face);
  void DrawTo(TVeskPaintBox& pb, const TVeskDrawSettings& settings, VeskObjectClass* selectedObject,
              VeskCADDataClass* cadData) override;
  // Blue for every face.
  TColor GetFaceColor(const TVeskDrawSettings& settings, const VeskFaceClass* face) const override;
  // Each outline face of the 3D kinds becomes two caps actualLength apart
  // (metres) and a side face per edge; a line strip becomes one copy.
  bool UpdateFacePoints() override;
  TVeskVolumeF boundingVolume() const override;
  // True only while DrawTo runs.
  bool drawingIn2D() const { return p_DrawingIn2D; }

  // ---- persistence ----
  void FixUp() override;
  void StoreSaveData() override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  // "RotationAngle", "NodeIndex" and "Sign" when not their defaults; the
  // subclasses write the sizes they need.
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void RestoreAttribute(const QString& name, const QString& value) override;

  VeskCompMemberElementSaveDataType elementData;

 protected:
  // Fills a face placed on the drawing with the canvas brush (when fill)
  // and draws its outline, clickable under the element's number.
  void DrawPlacedFace(TVeskPaintBox& pb, const VeskFaceClass& face, bool fill);
  // Stores a size and marks the element; false when it did not change.
  bool StoreSize(double& field, double value);

 private:
  VeskNodeClass* p_Node = nullptr;
  bool p_NodeCleared = false;
  bool p_DrawingIn2D = false;
};
