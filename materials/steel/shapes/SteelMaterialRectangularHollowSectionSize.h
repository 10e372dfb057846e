#pragma once
// A rectangular hollow section B x D of wall tf with rounded corners.
#include "SteelMaterialSize.h"

class SteelMaterialRectangularHollowSectionSizeClass : public SteelMaterialSizeClass {
  VESK_CLASS(SteelMaterialRectangularHollowSectionSizeClass)
 public:
  using SteelMaterialSizeClass::SteelMaterialSizeClass;
  bool UpdateDrawingPoints() override;
  TColor Get3DColor(const TVeskDrawSettings& settings) const override;
  double GetrootRadius() const override;
  double GettoeRadius() const override;

 protected:
  virtual FaceMaterialTypeSet outlineKind() const { return fmt_RHS; }

 protected:
  QList<QRectF> BuiltUpRectangles() const override;
};
