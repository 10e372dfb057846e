#pragma once
// A cold-formed C of thickness tf: the web along x = 0 to tf, both flanges
// toward x = B, lips of depth d at the flange ends when d exceeds tf; bends
// of inner radius Rw.
#include "SteelMaterialSize.h"

class SteelMaterialColdFormedCSectionSizeClass : public SteelMaterialSizeClass {
  VESK_CLASS(SteelMaterialColdFormedCSectionSizeClass)
 public:
  using SteelMaterialSizeClass::SteelMaterialSizeClass;
  bool UpdateDrawingPoints() override;
  TColor Get3DColor(const TVeskDrawSettings& settings) const override;
  double GetrootRadius() const override;
  double GettoeRadius() const override;
  // The centre line of the plate from the bottom lip (or flange end) on.
  QList<QPointF> CentreLine() const;

 protected:
  QList<QRectF> BuiltUpRectangles() const override;
};
