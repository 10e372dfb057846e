#pragma once
// A tapered flange beam: the I outline with root fillets and rounded flange toes.
#include "SteelMaterialCommonBeamSize.h"

class SteelMaterialTaperedFlangeBeamSizeClass : public SteelMaterialCommonBeamSizeClass {
  VESK_CLASS(SteelMaterialTaperedFlangeBeamSizeClass)
 public:
  using SteelMaterialCommonBeamSizeClass::SteelMaterialCommonBeamSizeClass;
  bool UpdateDrawingPoints() override;
  TColor Get3DColor(const TVeskDrawSettings& settings) const override;
  double GetrootRadius() const override;
  double GettoeRadius() const override;
  void UpdateWebStiffnerFacePoints(double width, VeskFaceListClass& faceList) override;
};
