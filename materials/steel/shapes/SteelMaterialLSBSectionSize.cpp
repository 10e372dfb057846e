#include "SteelMaterialLSBSectionSize.h"

#include <algorithm>
#include <cmath>

#include "SteelMaterialEqualAnglesSize.h"
#include "SteelShapeOutline.h"
#include "SteelWebStiffeners.h"
#include "VeskCADData.h"
#include "VeskMaths.h"

VESK_CLASS_IMPL(SteelMaterialLSBSectionSizeClass, SteelMaterialSizeClass)

double SteelMaterialLSBSectionSizeClass::GetrootRadius() const { return std::min(flange_thk() / 2, 2 * web_thk()); }

double SteelMaterialLSBSectionSizeClass::GettoeRadius() const { return std::min(web_thk(), GetrootRadius() - web_thk()); }

double SteelMaterialLSBSectionSizeClass::GetmaxRo() const { return std::min(Getwidth() / 2, flange_thk() / 2); }

double SteelMaterialLSBSectionSizeClass::GetmaxRw() const {
  return std::min((depth() - 2 * flange_thk()) / 2, (Getwidth() - 2 * web_thk()) / 2);
}

TColor SteelMaterialLSBSectionSizeClass::Get3DColor(const TVeskDrawSettings& settings) const { return settings.Materials.LSBSteelColor; }

bool SteelMaterialLSBSectionSizeClass::UpdateDrawingPoints() {
  SteelMaterialSizeClass::UpdateDrawingPoints();
  const double D = depth(), B = Getwidth(), tf = flange_thk(), tw = web_thk();
  const double ro = std::max(0.0, std::min(Ro(), maxRo())), rw = std::max(0.0, std::min(Rw(), maxRw()));
  QList<QPointF> outer;
  {
    VeskFaceClass scratch(nullptr);
    SteelOutline o(scratch);
    o.P(0, 0);
    o.Arc(B - ro, ro, ro, -90, 0);
    o.Arc(B - ro, tf - ro, ro, 0, 90);
    o.Arc(tw + rw, tf + rw, rw, 270, 180);
    o.Arc(tw + rw, D - tf - rw, rw, 180, 90);
    o.Arc(B - ro, D - tf + ro, ro, 270, 360);
    o.Arc(B - ro, D - ro, ro, 0, 90);
    o.P(0, D);
    for (const auto& p : scratch.points()) outer << QPointF(p->X(), p->Y());
  }
  const bool hollow = B - 2 * tw > 1e-6 && tf - 2 * tw > 1e-6;
  auto hole = [&](double y0) {
    return QList<QPointF>{QPointF(tw, y0), QPointF(B - tw, y0), QPointF(B - tw, y0 + tf - 2 * tw), QPointF(tw, y0 + tf - 2 * tw),
                          QPointF(tw, y0)};
  };
  VeskFaceClass* solid = NewSteelFace(*this, fct_For3D, fmt_LSB);
  AddPoints(*solid, outer, true);
  if (hollow) {
    SteelOutline(*solid).AddHole(hole(tw));
    SteelOutline(*solid).AddHole(hole(D - tf + tw));
  }
  AddPoints(*NewSteelFace(*this, fct_For2D, fmt_LSB), outer, true);
  if (hollow) {
    AddPoints(*NewSteelFace(*this, fct_For2D, fmt_LSB), hole(D - tf + tw), false);
    AddPoints(*NewSteelFace(*this, fct_For2D, fmt_LSB), hole(tw), false);
  }
  ClearNodeList();
  if (drawNodes())
    for (const auto& [y, z] : {std::pair{D / 2, 0.0}, {D, B / 2}, {D - tf / 2, B}, {D - tf, B / 2}, {D / 2, tw}, {tf, B / 2},
                               {tf / 2, B}, {0.0, B / 2}})
      CreateAndAddNode(MakePoint3D(z, y, 0));
  return true;
}

void SteelMaterialLSBSectionSizeClass::UpdateWebStiffnerFacePoints(double width, VeskFaceListClass& faceList) {
  const double D = depth(), tf = flange_thk(), tw = web_thk();
  AddStiffenerPlate(faceList, tw, tf, D, 13, width, fmt_LSB, 1, -width / 2);
}

// The plates of the two hollow flanges and the web, as the outline draws
// them; a cut keeps the parts of them inside the band.
QList<QRectF> SteelMaterialLSBSectionSizeClass::BuiltUpRectangles() const {
  const double D = depth(), B = Getwidth(), tf = flange_thk(), tw = web_thk();
  return {QRectF(0, 0, B, tw),           QRectF(tw, tf - tw, B - tw, tw), QRectF(B - tw, tw, tw, tf - 2 * tw),
          QRectF(0, tw, tw, D - 2 * tw), QRectF(0, D - tw, B, tw),        QRectF(tw, D - tf, B - tw, tw),
          QRectF(B - tw, D - tf + tw, tw, tf - 2 * tw)};
}
