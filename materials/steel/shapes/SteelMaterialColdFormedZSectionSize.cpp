#include "SteelMaterialColdFormedZSectionSize.h"

#include <algorithm>
#include <cmath>

#include "SteelMaterialEqualAnglesSize.h"
#include "SteelShapeOutline.h"
#include "SteelWebStiffeners.h"
#include "VeskCADData.h"
#include "VeskMaths.h"

VESK_CLASS_IMPL(SteelMaterialColdFormedZSectionSizeClass, SteelMaterialSizeClass)

double SteelMaterialColdFormedZSectionSizeClass::GetrootRadius() const { return std::min(2.5 * flange_thk(), Getwidth() / 2); }

double SteelMaterialColdFormedZSectionSizeClass::GettoeRadius() const { return std::min(1.5 * flange_thk(), (Getwidth() - 2 * flange_thk()) / 2); }

TColor SteelMaterialColdFormedZSectionSizeClass::Get3DColor(const TVeskDrawSettings& settings) const { return settings.Materials.CFZSSteelColor; }

bool SteelMaterialColdFormedZSectionSizeClass::UpdateDrawingPoints() {
  SteelMaterialSizeClass::UpdateDrawingPoints();
  const double t = flange_thk();
  if (t <= 0 || depth() <= 2 * t) return true;
  VeskFaceClass* face = NewSteelFace(*this, fct_For23D, fmt_CFZS);
  AddPoints(*face, ColdFormedOutline(CentreLine(), t, std::max(0.0, Rw())), false);
  ClearNodeList();
  return true;
}

QList<QPointF> SteelMaterialColdFormedZSectionSizeClass::CentreLine() const {
  const double D = depth(), B = Getwidth(), t = flange_thk(), h = t / 2, lip = d();
  QList<QPointF> c;
  if (lip > t) c << QPointF(h, D - lip);
  c << QPointF(lip > t ? h : 0, D - h) << QPointF(B - h, D - h) << QPointF(B - h, h);
  c << QPointF(lip > t ? 2 * B + h : 2 * B + t, h);
  if (lip > t) c << QPointF(2 * B + h, lip);
  return c;
}

QList<QRectF> SteelMaterialColdFormedZSectionSizeClass::BuiltUpRectangles() const {
  const double D = depth(), B = Getwidth(), t = flange_thk(), lip = d();
  QList<QRectF> parts = {QRectF(B - t, 0, B + 2 * t, t), QRectF(B - t, t, t, D - 2 * t), QRectF(0, D - t, B, t)};
  if (lip > t) parts << QRectF(2 * B, t, t, lip - t) << QRectF(0, D - lip, t, lip - t);
  return parts;
}
