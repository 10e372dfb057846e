#include "SteelMaterialCommonAnglesSize.h"

#include <algorithm>
#include <cmath>

#include "SteelMaterialEqualAnglesSize.h"
#include "SteelShapeOutline.h"
#include "SteelWebStiffeners.h"
#include "VeskCADData.h"
#include "VeskMaths.h"

VESK_ABSTRACT_CLASS_IMPL(SteelMaterialCommonAnglesSizeClass, SteelMaterialSizeClass)

// The horizontal leg, then the vertical leg above it.
QList<QRectF> SteelMaterialCommonAnglesSizeClass::BuiltUpRectangles() const {
  const double D = depth(), B = Getwidth(), tf = flange_thk();
  return {QRectF(0, 0, B, tf), QRectF(0, tf, tf, D - tf)};
}
