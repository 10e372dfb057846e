#pragma once
// An inverted T: a flange w x tf at the bottom and a stem tw up to the overall depth d.
#include "ConcreteMaterialSize.h"

class ConcreteMaterialInvertTSizeClass : public ConcreteMaterialSizeClass {
  VESK_CLASS(ConcreteMaterialInvertTSizeClass)
 public:
  using ConcreteMaterialSizeClass::ConcreteMaterialSizeClass;
  bool UpdateDrawingPoints() override;
  TColor Get3DColor(const TVeskDrawSettings& settings) const override;
  double GetrootRadius() const override;
};
