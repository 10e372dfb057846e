#pragma once
// A square tube: the width is the depth.
#include "ConcreteMaterialRectangularHollowSectionSize.h"

class ConcreteMaterialSquareHollowSectionSizeClass : public ConcreteMaterialRectangularHollowSectionSizeClass {
  VESK_CLASS(ConcreteMaterialSquareHollowSectionSizeClass)
 public:
  using ConcreteMaterialRectangularHollowSectionSizeClass::ConcreteMaterialRectangularHollowSectionSizeClass;
  double Getwidth() const override { return depth(); }
  TColor Get3DColor(const TVeskDrawSettings& settings) const override;

 protected:
  FaceMaterialTypeSet outlineKind() const override { return fmt_CSHS; }
};
