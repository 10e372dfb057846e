#pragma once
// A cold-formed Z of thickness tf: the top flange B toward x = 0, the web at
// x = B - tf to B, the bottom flange toward x = 2B + tf, lips of depth d at
// the flange ends when d exceeds tf; bends of inner radius Rw.
#include "SteelMaterialSize.h"

class SteelMaterialColdFormedZSectionSizeClass : public SteelMaterialSizeClass {
  VESK_CLASS(SteelMaterialColdFormedZSectionSizeClass)
 public:
  using SteelMaterialSizeClass::SteelMaterialSizeClass;
  bool UpdateDrawingPoints() override;
  TColor Get3DColor(const TVeskDrawSettings& settings) const override;
  double GetrootRadius() const override;
  double GettoeRadius() const override;
  double GetactualWidth() const override { return 2 * Getwidth() + flange_thk(); }
  // The centre line of the plate from the top lip (or flange end) on.
  QList<QPointF> CentreLine() const;

 protected:
  QList<QRectF> BuiltUpRectangles() const override;
};
