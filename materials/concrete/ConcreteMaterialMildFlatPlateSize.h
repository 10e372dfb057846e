/*
 * Overrides only the outline and the 3D colour, so width and radii keep the rules of the base
 * class.
 */
#pragma once
// A solid rectangle d x w.
#include "ConcreteMaterialSize.h"

class ConcreteMaterialMildFlatPlateSizeClass : public ConcreteMaterialSizeClass {
  VESK_CLASS(ConcreteMaterialMildFlatPlateSizeClass)
 public:
  using ConcreteMaterialSizeClass::ConcreteMaterialSizeClass;
  bool UpdateDrawingPoints() override;
  TColor Get3DColor(const TVeskDrawSettings& settings) const override;
};
