#pragma once
// A universal column: drawn as a universal beam in the column colours.
#include "SteelMaterialUniversalBeamSize.h"

class SteelMaterialUniversalColumnSizeClass : public SteelMaterialUniversalBeamSizeClass {
  VESK_CLASS(SteelMaterialUniversalColumnSizeClass)
 public:
  using SteelMaterialUniversalBeamSizeClass::SteelMaterialUniversalBeamSizeClass;
  TColor Get3DColor(const TVeskDrawSettings& settings) const override;

 protected:
  FaceMaterialTypeSet outlineKind() const override { return fmt_UC; }
  FaceMaterialTypeSet webKind() const override { return fmt_UCWeb; }
};
