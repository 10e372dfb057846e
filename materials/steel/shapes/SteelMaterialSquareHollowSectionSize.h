/*
 * Reduces the rectangular hollow section to one dimension: the inherited outline, radii and wall
 * strips ask Getwidth, get the depth and come out square, under their own face kind.
 */
#pragma once
// A square hollow section: its width is its depth.
#include "SteelMaterialRectangularHollowSectionSize.h"

class SteelMaterialSquareHollowSectionSizeClass : public SteelMaterialRectangularHollowSectionSizeClass {
  VESK_CLASS(SteelMaterialSquareHollowSectionSizeClass)
 public:
  using SteelMaterialRectangularHollowSectionSizeClass::SteelMaterialRectangularHollowSectionSizeClass;
  double Getwidth() const override { return depth(); }
  TColor Get3DColor(const TVeskDrawSettings& settings) const override;

 protected:
  FaceMaterialTypeSet outlineKind() const override { return fmt_SHS; }
};
