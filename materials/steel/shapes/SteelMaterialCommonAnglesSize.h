#pragma once
// The common base of equal and unequal angles.
#include "SteelMaterialSize.h"

class SteelMaterialCommonAnglesSizeClass : public SteelMaterialSizeClass {
  VESK_CLASS(SteelMaterialCommonAnglesSizeClass)
 public:
  using SteelMaterialSizeClass::SteelMaterialSizeClass;

 protected:
  QList<QRectF> BuiltUpRectangles() const override;
};
