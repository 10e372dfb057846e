/*
 * Treats an equal angle as an unequal one whose width is read from the depth, so a separately
 * stored width never shows through Getwidth.
 */
#pragma once
// An angle of two equal legs d.
#include "ConcreteMaterialUnEqualAnglesSize.h"

class ConcreteMaterialEqualAnglesSizeClass : public ConcreteMaterialUnEqualAnglesSizeClass {
  VESK_CLASS(ConcreteMaterialEqualAnglesSizeClass)
 public:
  using ConcreteMaterialUnEqualAnglesSizeClass::ConcreteMaterialUnEqualAnglesSizeClass;
  double Getwidth() const override { return depth(); }
  TColor Get3DColor(const TVeskDrawSettings& settings) const override;

 protected:
  FaceMaterialTypeSet outlineKind() const override { return fmt_CEA; }
};
