#include "SteelMaterialInvertTSize.h"

#include <algorithm>
#include <cmath>

#include "SteelMaterialEqualAnglesSize.h"
#include "SteelShapeOutline.h"
#include "SteelWebStiffeners.h"
#include "VeskCADData.h"
#include "VeskMaths.h"

VESK_CLASS_IMPL(SteelMaterialInvertTSizeClass, SteelMaterialSizeClass)

double SteelMaterialInvertTSizeClass::GetrootRadius() const {
  const double tf = flange_thk(), tw = web_thk();
  return std::min({1.5 * tw, 1.5 * tf, depth() - tf, (Getwidth() - tw) / 2});
}

TColor SteelMaterialInvertTSizeClass::Get3DColor(const TVeskDrawSettings& settings) const { return settings.Materials.ITSteelColor; }

bool SteelMaterialInvertTSizeClass::UpdateDrawingPoints() {
  SteelMaterialSizeClass::UpdateDrawingPoints();
  const double D = depth(), B = Getwidth(), tf = flange_thk(), tw = web_thk(), r = std::max(0.0, rootRadius());
  const double wl = (B - tw) / 2, wr = (B + tw) / 2;
  SteelOutline o(*NewSteelFace(*this, fct_For23D, fmt_IT));
  o.P(0, 0);
  o.P(B, 0);
  o.P(B, tf);
  o.Arc(wr + r, tf + r, r, 270, 180);
  o.P(wr, D);
  o.P(wl, D);
  o.Arc(wl - r, tf + r, r, 0, -90);
  o.P(0, tf);
  o.Close();
  ClearNodeList();
  if (drawNodes())
    for (const TPoint3D& p : {MakePoint3D(0, 0, 0), MakePoint3D(B / 2, 0, 0), MakePoint3D(B, 0, 0), MakePoint3D(B, tf / 2, 0),
                              MakePoint3D(B, tf, 0), MakePoint3D(wr, D / 2, 0), MakePoint3D(wr, D, 0), MakePoint3D(B / 2, D, 0),
                              MakePoint3D(wl, D, 0), MakePoint3D(0, tf, 0), MakePoint3D(0, tf / 2, 0)})
      CreateAndAddNode(p);
  return true;
}

QList<QRectF> SteelMaterialInvertTSizeClass::BuiltUpRectangles() const {
  const double D = depth(), B = Getwidth(), tf = flange_thk(), tw = web_thk();
  return {QRectF(0, 0, B, tf), QRectF((B - tw) / 2, tf, tw, D - tf)};
}
