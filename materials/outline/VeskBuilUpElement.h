#pragma once
// One element of a built-up section: a solid rectangle (plate, strip, grid
// cell) or a circular hollow element, with its own modulus of elasticity.
// Lengths in millimetres, y upwards.
#include <cstdint>

#include "VeskMaterialTypes.h"
#include "VeskSelectableObject.h"

#pragma pack(push, 4)
struct VeskBuilUpElementSaveDataType {
  std::int32_t recordSize = 0;
  double X = 0;      // left edge of the bounding rectangle
  double Y = 0;      // bottom edge
  double Depth = 0;  // circular element: the outside diameter
  double Width = 0;  // circular element: the outside diameter as well
  double ymod = 0;
  ElementShapeTypeSet ShapeType = est_Rectangle;
  double GradeValues = 0;  // yield stress (MPa) for the effective wall of a circular element
  double WebThick = 0;     // wall of a circular element
  double EffWebThick = 0;  // kept for snapshots; the calculation uses effWebThick()
};
#pragma pack(pop)

class VeskBuilUpElementClass : public VeskSelectableObjectClass {
  VESK_CLASS(VeskBuilUpElementClass)
 public:
  explicit VeskBuilUpElementClass(VeskObjectClass* parent);

  double x() const { return elementData.X; }
  void setX(double v) { elementData.X = v; }
  double y() const { return elementData.Y; }
  void setY(double v) { elementData.Y = v; }
  double depth() const { return elementData.Depth; }
  void setDepth(double v) { elementData.Depth = v; }
  double width() const { return elementData.Width; }
  void setWidth(double v) { elementData.Width = v; }
  double ymod() const { return elementData.ymod; }
  void setYmod(double v) { elementData.ymod = v; }
  ElementShapeTypeSet shapeType() const { return elementData.ShapeType; }
  void setShapeType(ElementShapeTypeSet v) { elementData.ShapeType = v; }
  double gradeValues() const { return elementData.GradeValues; }
  void setGradeValues(double v) { elementData.GradeValues = v; }
  double webThick() const { return elementData.WebThick; }
  void setWebThick(double v) { elementData.WebThick = v; }

  // Width x depth (the bounding rectangle, also for circular elements).
  double area() const { return elementData.Width * elementData.Depth; }
  double Cx() const { return elementData.X + elementData.Width / 2; }
  double cY() const { return elementData.Y + elementData.Depth / 2; }
  // The wall of a circular element reduced for local buckling:
  // min(t, 23000 t^2 / (fy D)); the stored wall when fy or D is not positive.
  double effWebThick() const;

  TVeskRectF boundingRect() const override;
  void DrawTo(TVeskPaintBox& pb, const TVeskDrawSettings& settings, VeskObjectClass* selectedObject,
              VeskCADDataClass* cadData) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;

  VeskBuilUpElementSaveDataType elementData;
};

using VeskBuilUpElementListClass = VeskOwningList<VeskBuilUpElementClass>;
