#pragma once
// An equal angle: both legs D long.
#include "SteelMaterialUnEqualAnglesSize.h"

class SteelMaterialEqualAnglesSizeClass : public SteelMaterialUnEqualAnglesSizeClass {
  VESK_CLASS(SteelMaterialEqualAnglesSizeClass)
 public:
  using SteelMaterialUnEqualAnglesSizeClass::SteelMaterialUnEqualAnglesSizeClass;
  double Getwidth() const override { return depth(); }
  TColor Get3DColor(const TVeskDrawSettings& settings) const override;
};
