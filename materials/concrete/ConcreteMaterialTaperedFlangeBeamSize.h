#pragma once
// An I section with tapered flanges: root and toe radii follow from the thicknesses.
#include "ConcreteMaterialSize.h"

class ConcreteMaterialTaperedFlangeBeamSizeClass : public ConcreteMaterialSizeClass {
  VESK_CLASS(ConcreteMaterialTaperedFlangeBeamSizeClass)
 public:
  using ConcreteMaterialSizeClass::ConcreteMaterialSizeClass;
  bool UpdateDrawingPoints() override;
  TColor Get3DColor(const TVeskDrawSettings& settings) const override;
  double GetrootRadius() const override;
  double GettoeRadius() const override;
  void UpdateWebStiffnerFacePoints(double width, VeskFaceListClass& faceList) override;
};
