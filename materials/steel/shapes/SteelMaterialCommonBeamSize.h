#pragma once
// The common base of universal beams and columns and tapered flange beams.
#include "SteelMaterialSize.h"

class SteelMaterialCommonBeamSizeClass : public SteelMaterialSizeClass {
  VESK_CLASS(SteelMaterialCommonBeamSizeClass)
 public:
  using SteelMaterialSizeClass::SteelMaterialSizeClass;

 protected:
  QList<QRectF> BuiltUpRectangles() const override;
};
