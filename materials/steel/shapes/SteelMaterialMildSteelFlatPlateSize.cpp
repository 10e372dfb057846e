#include "SteelMaterialMildSteelFlatPlateSize.h"

#include <algorithm>
#include <cmath>

#include "SteelMaterialEqualAnglesSize.h"
#include "SteelShapeOutline.h"
#include "SteelWebStiffeners.h"
#include "VeskCADData.h"
#include "VeskMaths.h"

VESK_CLASS_IMPL(SteelMaterialMildSteelFlatPlateSizeClass, SteelMaterialSizeClass)

TColor SteelMaterialMildSteelFlatPlateSizeClass::Get3DColor(const TVeskDrawSettings& settings) const { return settings.Materials.MSFSteelColor; }

bool SteelMaterialMildSteelFlatPlateSizeClass::UpdateDrawingPoints() {
  SteelMaterialSizeClass::UpdateDrawingPoints();
  const double D = depth(), B = Getwidth();
  const QList<QPointF> r = {QPointF(0, 0), QPointF(B, 0), QPointF(B, D), QPointF(0, D)};
  AddPoints(*NewSteelFace(*this, fct_For2D, fmt_MSF), r, true);
  AddPoints(*NewSteelFace(*this, fct_For23D, fmt_MSFWeb), r, true);
  ClearNodeList();
  if (drawNodes())
    for (const TPoint3D& p : {MakePoint3D(0, 0, 0), MakePoint3D(B / 2, 0, 0), MakePoint3D(B, 0, 0), MakePoint3D(B, D / 2, 0),
                              MakePoint3D(B, D, 0), MakePoint3D(B / 2, D, 0), MakePoint3D(0, D, 0), MakePoint3D(0, D / 2, 0)})
      CreateAndAddNode(p);
  return true;
}

QList<QRectF> SteelMaterialMildSteelFlatPlateSizeClass::BuiltUpRectangles() const { return {QRectF(0, 0, Getwidth(), depth())}; }
