#pragma once
// An unequal angle: the horizontal leg B along the bottom, the vertical leg D
// up the left side, both of thickness tf.
#include "SteelMaterialCommonAnglesSize.h"

class SteelMaterialUnEqualAnglesSizeClass : public SteelMaterialCommonAnglesSizeClass {
  VESK_CLASS(SteelMaterialUnEqualAnglesSizeClass)
 public:
  using SteelMaterialCommonAnglesSizeClass::SteelMaterialCommonAnglesSizeClass;
  bool UpdateDrawingPoints() override;
  TColor Get3DColor(const TVeskDrawSettings& settings) const override;
  double GetrootRadius() const override;
  double GettoeRadius() const override;
  void UpdateFaceListForRoots(VeskFaceListClass& fl) override;
};
