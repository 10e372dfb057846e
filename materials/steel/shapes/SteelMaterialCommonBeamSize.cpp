#include "SteelMaterialCommonBeamSize.h"

#include <algorithm>
#include <cmath>

#include "SteelMaterialEqualAnglesSize.h"
#include "SteelShapeOutline.h"
#include "SteelWebStiffeners.h"
#include "VeskCADData.h"
#include "VeskMaths.h"

VESK_ABSTRACT_CLASS_IMPL(SteelMaterialCommonBeamSizeClass, SteelMaterialSizeClass)

// Bottom flange, web, top flange.
QList<QRectF> SteelMaterialCommonBeamSizeClass::BuiltUpRectangles() const {
  const double D = depth(), B = Getwidth(), tf = flange_thk(), tw = web_thk();
  return {QRectF(0, 0, B, tf), QRectF((B - tw) / 2, tf, tw, D - 2 * tf), QRectF(0, D - tf, B, tf)};
}
