#pragma once
// A hollow flange beam: a web plate tw along x = 0 and two hollow flanges of
// depth tf reaching to x = B, made of plate tw, with outer corner radius Ro
// and web radius Rw.
#include "SteelMaterialSize.h"

class SteelMaterialLSBSectionSizeClass : public SteelMaterialSizeClass {
  VESK_CLASS(SteelMaterialLSBSectionSizeClass)
 public:
  using SteelMaterialSizeClass::SteelMaterialSizeClass;
  bool UpdateDrawingPoints() override;
  TColor Get3DColor(const TVeskDrawSettings& settings) const override;
  double GetrootRadius() const override;
  double GettoeRadius() const override;
  double GetmaxRo() const override;
  double GetmaxRw() const override;
  void UpdateWebStiffnerFacePoints(double width, VeskFaceListClass& faceList) override;

 protected:
  QList<QRectF> BuiltUpRectangles() const override;
};
