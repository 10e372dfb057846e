#pragma once
// A channel with its web at x 0 to tw and root fillets from the thicknesses.
#include "ConcreteMaterialSize.h"

class ConcreteMaterialChannelsSizeClass : public ConcreteMaterialSizeClass {
  VESK_CLASS(ConcreteMaterialChannelsSizeClass)
 public:
  using ConcreteMaterialSizeClass::ConcreteMaterialSizeClass;
  bool UpdateDrawingPoints() override;
  TColor Get3DColor(const TVeskDrawSettings& settings) const override;
  double GetrootRadius() const override;
  void UpdateWebStiffnerFacePoints(double width, VeskFaceListClass& faceList) override;
};
