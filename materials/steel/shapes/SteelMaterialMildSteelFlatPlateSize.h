/*
 * Declares a plate shape with its own outline, 3D colour and built-up rectangles, taking the rest,
 * constructors included, from the common steel size.
 */
#pragma once
// A flat bar B wide and D deep.
#include "SteelMaterialSize.h"

class SteelMaterialMildSteelFlatPlateSizeClass : public SteelMaterialSizeClass {
  VESK_CLASS(SteelMaterialMildSteelFlatPlateSizeClass)
 public:
  using SteelMaterialSizeClass::SteelMaterialSizeClass;
  bool UpdateDrawingPoints() override;
  TColor Get3DColor(const TVeskDrawSettings& settings) const override;

 protected:
  QList<QRectF> BuiltUpRectangles() const override;
};
