#pragma once
// A rectangular tube of wall tf; the outer corner radius is rootRadius, the inner toeRadius.
#include "ConcreteMaterialSize.h"

class ConcreteMaterialRectangularHollowSectionSizeClass : public ConcreteMaterialSizeClass {
  VESK_CLASS(ConcreteMaterialRectangularHollowSectionSizeClass)
 public:
  using ConcreteMaterialSizeClass::ConcreteMaterialSizeClass;
  bool UpdateDrawingPoints() override;
  TColor Get3DColor(const TVeskDrawSettings& settings) const override;
  double GetrootRadius() const override;
  double GettoeRadius() const override;

 protected:
  virtual FaceMaterialTypeSet outlineKind() const { return fmt_CRHS; }
};
