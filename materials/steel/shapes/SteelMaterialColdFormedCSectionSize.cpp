#include "SteelMaterialColdFormedCSectionSize.h"

#include <algorithm>
#include <cmath>

#include "SteelMaterialEqualAnglesSize.h"
#include "SteelShapeOutline.h"
#include "SteelWebStiffeners.h"
#include "VeskCADData.h"
#include "VeskMaths.h"

VESK_CLASS_IMPL(SteelMaterialColdFormedCSectionSizeClass, SteelMaterialSizeClass)

double SteelMaterialColdFormedCSectionSizeClass::GetrootRadius() const { return std::min(2.5 * flange_thk(), Getwidth() / 2); }

double SteelMaterialColdFormedCSectionSizeClass::GettoeRadius() const { return std::min(1.5 * flange_thk(), (Getwidth() - 2 * flange_thk()) / 2); }

TColor SteelMaterialColdFormedCSectionSizeClass::Get3DColor(const TVeskDrawSettings& settings) const { return settings.Materials.CFCSSteelColor; }

bool SteelMaterialColdFormedCSectionSizeClass::UpdateDrawingPoints() {
  SteelMaterialSizeClass::UpdateDrawingPoints();
  const double t = flange_thk();
  if (t <= 0 || depth() <= 2 * t) return true;
  VeskFaceClass* face = NewSteelFace(*this, fct_For23D, fmt_CFCS);
  AddPoints(*face, ColdFormedOutline(CentreLine(), t, std::max(0.0, Rw())), false);
  ClearNodeList();
  return true;
}

QList<QPointF> SteelMaterialColdFormedCSectionSizeClass::CentreLine() const {
  const double D = depth(), B = Getwidth(), t = flange_thk(), h = t / 2, lip = d();
  QList<QPointF> c;
  if (lip > t) c << QPointF(B - h, lip);
  c << QPointF(lip > t ? B - h : B, h) << QPointF(h, h) << QPointF(h, D - h) << QPointF(lip > t ? B - h : B, D - h);
  if (lip > t) c << QPointF(B - h, D - lip);
  return c;
}

QList<QRectF> SteelMaterialColdFormedCSectionSizeClass::BuiltUpRectangles() const {
  const double D = depth(), B = Getwidth(), t = flange_thk(), lip = d();
  QList<QRectF> parts = {QRectF(0, 0, B, t), QRectF(0, t, t, D - 2 * t), QRectF(0, D - t, B, t)};
  if (lip > t) parts << QRectF(B - t, t, t, lip - t) << QRectF(B - t, D - lip, t, lip - t);
  return parts;
}
