#pragma once
// The weight calculator: the weight of repeated pieces (battens, joists,
// purlins, studs, sheets) as an area load, with the point load and moment
// it gives. The editors keep one while they live; it is never saved.
#include <cstdint>

#include "VeskObject.h"

struct UDLCalculationSaveDataType {
  std::int32_t ShapeType = 1;  // 0 circle, 1 rectangle, 2 other
  double Mass = 500;           // kg/m3
  double Depth = 120;          // mm; the diameter of a circle
  double Width = 45;           // mm
  double Area = 150;           // mm2, shape "other"
  double Spacing = 600;        // mm, centre to centre
  double AppliedArea = 1;      // m2 gathered into the point load
  double Offset = 1000;        // mm, lever arm of the point load
};

class UDLCalculationClass : public VeskObjectClass {
 public:
  explicit UDLCalculationClass(VeskObjectClass* parent = nullptr) : VeskObjectClass(parent) {}

  std::int32_t shapeType() const { return calcData.ShapeType; }
  void setShapeType(std::int32_t v) { calcData.ShapeType = v; }
  double mass() const { return calcData.Mass; }
  void setMass(double v) { calcData.Mass = v; }
  double depth() const { return calcData.Depth; }
  void setDepth(double v) { calcData.Depth = v; }
  double width() const { return calcData.Width; }
  void setWidth(double v) { calcData.Width = v; }
  double area() const { return calcData.Area; }
  void setArea(double v) { calcData.Area = v; }
  double spacing() const { return calcData.Spacing; }
  void setSpacing(double v) { calcData.Spacing = v; }
  double appliedArea() const { return calcData.AppliedArea; }
  void setAppliedArea(double v) { calcData.AppliedArea = v; }
  double offset() const { return calcData.Offset; }
  void setOffset(double v) { calcData.Offset = v; }

  // kPa: one batten's or joist's section times its unit weight over the spacing; 0 for
  // a spacing of 1e-6 mm or less and for an unknown shape. Never NaN or
  // infinite: a value that would be gives 0.
  double weight() const;
  // kN: the weight over the applied area.
  double pointLoad() const;
  // kNm: the point load at the offset.
  double moment() const;

  UDLCalculationSaveDataType calcData;
};
