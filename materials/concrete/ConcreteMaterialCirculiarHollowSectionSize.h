#pragma once
// A circular tube of diameter d and wall tw; a wall of half the diameter makes it solid.
#include "ConcreteMaterialSize.h"
#include "VeskMaths.h"

class ConcreteMaterialCirculiarHollowSectionSizeClass : public ConcreteMaterialSizeClass {
  VESK_CLASS(ConcreteMaterialCirculiarHollowSectionSizeClass)
 public:
  using ConcreteMaterialSizeClass::ConcreteMaterialSizeClass;
  bool UpdateDrawingPoints() override;
  TColor Get3DColor(const TVeskDrawSettings& settings) const override;
  TPoint3D GetoffsetPoint() const override { return MakePoint3D(depth(), depth(), 0); }
};
