#pragma once
// A parallel flange channel: the web along x = 0 to tw, both flanges reaching
// to x = B, root fillets inside the two web-flange corners.
#include "SteelMaterialSize.h"

class SteelMaterialChannelsSizeClass : public SteelMaterialSizeClass {
  VESK_CLASS(SteelMaterialChannelsSizeClass)
 public:
  using SteelMaterialSizeClass::SteelMaterialSizeClass;
  bool UpdateDrawingPoints() override;
  TColor Get3DColor(const TVeskDrawSettings& settings) const override;
  double GetrootRadius() const override;
  void UpdateFaceListForRoots(VeskFaceListClass& fl) override;
  void UpdateWebStiffnerFacePoints(double width, VeskFaceListClass& faceList) override;

 protected:
  QList<QRectF> BuiltUpRectangles() const override;
};
