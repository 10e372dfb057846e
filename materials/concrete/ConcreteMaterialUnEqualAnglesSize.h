#pragma once
// An angle of legs d and w, thickness tf, with root and toe fillets.
#include "ConcreteMaterialSize.h"

class ConcreteMaterialUnEqualAnglesSizeClass : public ConcreteMaterialSizeClass {
  VESK_CLASS(ConcreteMaterialUnEqualAnglesSizeClass)
 public:
  using ConcreteMaterialSizeClass::ConcreteMaterialSizeClass;
  bool UpdateDrawingPoints() override;
  TColor Get3DColor(const TVeskDrawSettings& settings) const override;
  double GetrootRadius() const override;
  double GettoeRadius() const override;

 protected:
  virtual FaceMaterialTypeSet outlineKind() const { return fmt_CUA; }
};
