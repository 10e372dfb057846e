#include "SteelMaterialTaperedFlangeBeamSize.h"

#include <algorithm>
#include <cmath>

#include "SteelMaterialEqualAnglesSize.h"
#include "SteelShapeOutline.h"
#include "SteelWebStiffeners.h"
#include "VeskCADData.h"
#include "VeskMaths.h"

VESK_CLASS_IMPL(SteelMaterialTaperedFlangeBeamSizeClass, SteelMaterialCommonBeamSizeClass)

double SteelMaterialTaperedFlangeBeamSizeClass::GetrootRadius() const {
  const double tf = flange_thk(), tw = web_thk();
  // The last two limits keep a fillet within half the clear web height and within the flange
  // outstand. With tw = 10, tf = 15, D = 300 and B = 150 the candidates are 15, 22.5, 135 and 70,
  // so 15 is used.
  return std::min({1.5 * tw, 1.5 * tf, depth() / 2 - tf, (Getwidth() - tw) / 2});
}

double SteelMaterialTaperedFlangeBeamSizeClass::GettoeRadius() const { return 0.8 * flange_thk(); }

TColor SteelMaterialTaperedFlangeBeamSizeClass::Get3DColor(const TVeskDrawSettings& settings) const { return settings.Materials.TFBSteelColor; }

bool SteelMaterialTaperedFlangeBeamSizeClass::UpdateDrawingPoints() {
  SteelMaterialSizeClass::UpdateDrawingPoints();
  const double D = depth(), B = Getwidth(), tf = flange_thk(), tw = web_thk();
  // A toe radius above tf would put the arc's end beyond the flange's outer face.
  const double r = std::max(0.0, rootRadius()), rt = std::max(0.0, std::min(toeRadius(), tf));
  const double wl = (B - tw) / 2, wr = (B + tw) / 2;
  SteelOutline o(*NewSteelFace(*this, fct_For23D, fmt_TFB));
  o.P(0, 0);
  o.P(B, 0);
  o.Arc(B - rt, tf - rt, rt, 0, 90);
  // Falling angles make the corner concave; the toes use rising ones. This arc runs from (wr + r,
  // tf) to (wr, tf + r).
  o.Arc(wr + r, tf + r, r, 270, 180);
  o.Arc(wr + r, D - tf - r, r, 180, 90);
  o.Arc(B - rt, D - tf + rt, rt, 270, 360);
  o.P(B, D);
  o.P(0, D);
  o.Arc(rt, D - tf + rt, rt, 180, 270);
  o.Arc(wl - r, D - tf - r, r, 90, 0);
  // The end is -90 rather than 270 so that the sweep stays a falling quarter turn.
  o.Arc(wl - r, tf + r, r, 0, -90);
  o.Arc(rt, tf - rt, rt, 90, 180);
  o.Close();
  ClearNodeList();
  if (drawNodes())
    for (const TPoint3D& p : {MakePoint3D(0, 0, 0), MakePoint3D(B / 2, 0, 0), MakePoint3D(B, 0, 0), MakePoint3D(B, D / 2, 0),
                              MakePoint3D(B, D, 0), MakePoint3D(B / 2, D, 0), MakePoint3D(0, D, 0), MakePoint3D(0, D / 2, 0)})
      CreateAndAddNode(p);
  return true;
}

void SteelMaterialTaperedFlangeBeamSizeClass::UpdateWebStiffnerFacePoints(double width, VeskFaceListClass& faceList) {
  AddIStiffeners(faceList, depth(), Getwidth(), flange_thk(), web_thk(), std::max(0.0, rootRadius()), width, fmt_TFB);
}
