#include "SteelMaterialChannelsSize.h"

#include <algorithm>
#include <cmath>

#include "SteelMaterialEqualAnglesSize.h"
#include "SteelShapeOutline.h"
#include "SteelWebStiffeners.h"
#include "VeskCADData.h"
#include "VeskMaths.h"

VESK_CLASS_IMPL(SteelMaterialChannelsSizeClass, SteelMaterialSizeClass)

double SteelMaterialChannelsSizeClass::GetrootRadius() const { return std::min(1.5 * web_thk(), 1.5 * flange_thk()); }

TColor SteelMaterialChannelsSizeClass::Get3DColor(const TVeskDrawSettings& settings) const { return settings.Materials.CHSteelColor; }

bool SteelMaterialChannelsSizeClass::UpdateDrawingPoints() {
  SteelMaterialSizeClass::UpdateDrawingPoints();
  const double D = depth(), B = Getwidth(), tf = flange_thk(), tw = web_thk(), r = std::max(0.0, rootRadius());
  SteelOutline o(*NewSteelFace(*this, fct_For2D, fmt_CH));
  o.P(0, 0);
  o.P(B, 0);
  o.P(B, tf);
  o.Arc(tw + r, tf + r, r, 270, 180);
  o.Arc(tw + r, D - tf - r, r, 180, 90);
  o.P(B, D - tf);
  o.P(B, D);
  o.P(0, D);
  o.Close();
  SteelOutline bottom(*NewSteelFace(*this, fct_For3D, fmt_CH));
  bottom.P(0, 0);
  bottom.P(B, 0);
  bottom.P(B, tf);
  bottom.Arc(tw + r, tf + r, r, 270, 180);
  bottom.P(0, tf + r);
  bottom.Close();
  SteelOutline top(*NewSteelFace(*this, fct_For3D, fmt_CH));
  top.P(0, D - tf - r);
  top.Arc(tw + r, D - tf - r, r, 180, 90);
  top.P(B, D - tf);
  top.P(B, D);
  top.P(0, D);
  top.Close();
  SteelOutline web(*NewSteelFace(*this, fct_For3D, fmt_CHWeb));
  AddPoints(web.face(), {QPointF(0, tf + r), QPointF(tw, tf + r), QPointF(tw, D - tf - r), QPointF(0, D - tf - r)}, true);
  ClearNodeList();
  if (drawNodes())
    for (const TPoint3D& p : {MakePoint3D(0, 0, 0), MakePoint3D(B / 2, 0, 0), MakePoint3D(B, 0, 0), MakePoint3D(B, tf, 0),
                              MakePoint3D(tw, tf, 0), MakePoint3D(tw, D / 2, 0), MakePoint3D(tw, D - tf, 0),
                              MakePoint3D(B, D - tf, 0), MakePoint3D(B, D, 0), MakePoint3D(B / 2, D, 0), MakePoint3D(0, D, 0)})
      CreateAndAddNode(p);
  return true;
}

void SteelMaterialChannelsSizeClass::UpdateFaceListForRoots(VeskFaceListClass& fl) {
  const double D = depth(), B = Getwidth(), tf = flange_thk(), tw = web_thk(), r = rootRadius();
  if (r <= 1e-6) return;
  for (const bool bottom : {true, false}) {
    auto* face = fl.Add(std::make_unique<VeskFaceClass>(nullptr));
    face->setFaceMaterialType(fmt_CH);
    SteelOutline o(*face);
    o.P(tw, bottom ? tf : D - tf);
    if (bottom)
      o.Arc(tw + r, tf + r, r, 270, 180);
    else
      o.Arc(tw + r, D - tf - r, r, 180, 90);
    o.Close();
    face->Translate(MakePoint3D(0, 0, -B / 2 + r / 2));
  }
}

void SteelMaterialChannelsSizeClass::UpdateWebStiffnerFacePoints(double width, VeskFaceListClass& faceList) {
  const double D = depth(), tf = flange_thk(), tw = web_thk(), r = std::max(0.0, rootRadius());
  AddStiffenerPlate(faceList, tw, tf, D, r, width, fmt_CH, 1, -width / 2);
}

QList<QRectF> SteelMaterialChannelsSizeClass::BuiltUpRectangles() const {
  const double D = depth(), B = Getwidth(), tf = flange_thk(), tw = web_thk();
  return {QRectF(0, 0, B, tf), QRectF(0, tf, tw, D - 2 * tf), QRectF(0, D - tf, B, tf)};
}
