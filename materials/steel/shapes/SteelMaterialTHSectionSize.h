#pragma once
// A top hat of plate tw: bottom flanges sp1 wide with up-turned lips,
// sloping webs and a top d wide centred at B/2.
#include "SteelMaterialSize.h"

class SteelMaterialTHSectionSizeClass : public SteelMaterialSizeClass {
  VESK_CLASS(SteelMaterialTHSectionSizeClass)
 public:
  using SteelMaterialSizeClass::SteelMaterialSizeClass;
  bool UpdateDrawingPoints() override;
  TColor Get3DColor(const TVeskDrawSettings& settings) const override;
};
