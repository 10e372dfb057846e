#pragma once
// An invert T: a flange B x tf along the bottom and a stem tw centred at B/2
// up to the overall depth D, root fillets at both stem-flange corners.
#include "SteelMaterialSize.h"

class SteelMaterialInvertTSizeClass : public SteelMaterialSizeClass {
  VESK_CLASS(SteelMaterialInvertTSizeClass)
 public:
  using SteelMaterialSizeClass::SteelMaterialSizeClass;
  bool UpdateDrawingPoints() override;
  TColor Get3DColor(const TVeskDrawSettings& settings) const override;
  double GetrootRadius() const override;

 protected:
  QList<QRectF> BuiltUpRectangles() const override;
};
