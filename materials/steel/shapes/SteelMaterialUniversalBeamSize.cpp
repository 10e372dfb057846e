#include "SteelMaterialUniversalBeamSize.h"

#include <algorithm>
#include <cmath>

#include "SteelMaterialEqualAnglesSize.h"
#include "SteelShapeOutline.h"
#include "SteelWebStiffeners.h"
#include "VeskCADData.h"
#include "VeskMaths.h"

VESK_CLASS_IMPL(SteelMaterialUniversalBeamSizeClass, SteelMaterialCommonBeamSizeClass)

double SteelMaterialUniversalBeamSizeClass::GetrootRadius() const {
  // A size storing no r1: 8 mm within what the section holds.
  return std::min({depth() / 2 - flange_thk(), (Getwidth() - web_thk()) / 2, 8.0});
}

TColor SteelMaterialUniversalBeamSizeClass::Get3DColor(const TVeskDrawSettings& settings) const { return settings.Materials.UBSteelColor; }

FaceMaterialTypeSet SteelMaterialUniversalBeamSizeClass::outlineKind() const { return fmt_UB; }
FaceMaterialTypeSet SteelMaterialUniversalBeamSizeClass::webKind() const { return fmt_UBWeb; }

namespace {

// The I outline with its four root fillets, counter-clockwise from the
// bottom-left corner; topFlange false stops under the top flange.
void IOutline(SteelOutline& o, double D, double B, double tf, double tw, double r, bool bottomFlange, bool topFlange) {
  // The left and right faces of the web: B = 150 and tw = 8 give 71 and 79.
  const double wl = (B - tw) / 2, wr = (B + tw) / 2;
  if (bottomFlange) {
    o.P(0, 0);
    o.P(B, 0);
    o.P(B, tf);
    o.Arc(wr + r, tf + r, r, 270, 180);
  } else {
    // With no bottom flange the outline starts on the web's right face, above where the fillet
    // would end.
    o.P(wr, tf + r);
  }
  if (topFlange) {
    o.Arc(wr + r, D - tf - r, r, 180, 90);
    o.P(B, D - tf);
    o.P(B, D);
    o.P(0, D);
    o.P(0, D - tf);
    o.Arc(wl - r, D - tf - r, r, 90, 0);
  } else {
    // The top fillets stay even without the flange, so the outline ends in a flat edge at D - tf
    // that is tw + 2r wide.
    o.Arc(wr + r, D - tf - r, r, 180, 90);
    // This is the start of the next arc, reached straight across from the end of the previous one.
    o.P(wl - r, D - tf);
    o.Arc(wl - r, D - tf - r, r, 90, 0);
  }
  if (bottomFlange) {
    o.Arc(wl - r, tf + r, r, 0, -90);
    o.P(0, tf);
  } else {
    o.P(wl, tf + r);
  }
  o.Close();
}

}  // namespace

bool SteelMaterialUniversalBeamSizeClass::UpdateDrawingPoints() {
  SteelMaterialSizeClass::UpdateDrawingPoints();
  const double D = depth(), B = Getwidth(), tf = flange_thk(), tw = web_thk(), r = std::max(0.0, rootRadius());
  const double wl = (B - tw) / 2, wr = (B + tw) / 2;
  SteelOutline whole(*NewSteelFace(*this, fct_For2D, outlineKind()));
  IOutline(whole, D, B, tf, tw, r, true, true);
  // The flange piece includes its fillets and ends in a flat edge at tf + r, from wr to wl, where
  // the web piece begins.
  SteelOutline bottom(*NewSteelFace(*this, fct_For3D, outlineKind()));
  bottom.P(0, 0);
  bottom.P(B, 0);
  bottom.P(B, tf);
  bottom.Arc(wr + r, tf + r, r, 270, 180);
  bottom.Arc(wl - r, tf + r, r, 0, -90);
  bottom.P(0, tf);
  bottom.Close();
  SteelOutline top(*NewSteelFace(*this, fct_For3D, outlineKind()));
  top.P(0, D - tf);
  // The left fillet is traced downwards and the right one upwards, so the edge between them lies
  // at D - tf - r.
  top.Arc(wl - r, D - tf - r, r, 90, 0);
  top.Arc(wr + r, D - tf - r, r, 180, 90);
  top.P(B, D - tf);
  top.P(B, D);
  top.P(0, D);
  top.Close();
  SteelOutline web(*NewSteelFace(*this, fct_For3D, webKind()));
  // The web fills exactly the gap between the flange pieces: D = 300, tf = 10 and r = 8 leave it
  // from 18 to 282.
  AddPoints(web.face(), {QPointF(wl, tf + r), QPointF(wr, tf + r), QPointF(wr, D - tf - r), QPointF(wl, D - tf - r)}, true);
  ClearNodeList();
  // The pairs are written height first and swapped when the point is made. They go up the left
  // side, over the top, down the right side and back to the middle of the bottom.
  if (drawNodes())
    for (const auto& [y, z] : {std::pair{0.0, 0.0}, {tf / 2, 0.0}, {tf, 0.0}, {D / 2, wl}, {D - tf, 0.0}, {D - tf / 2, 0.0},
                               {D, 0.0}, {D, B / 2}, {D, B}, {D - tf / 2, B}, {D - tf, B}, {D / 2, wr}, {tf, B},
                               {tf / 2, B}, {0.0, B}, {0.0, B / 2}})
      CreateAndAddNode(MakePoint3D(z, y, 0));
  return true;
}

void SteelMaterialUniversalBeamSizeClass::UpdateFaceListForRoots(VeskFaceListClass& fl) {
  const double D = depth(), B = Getwidth(), tf = flange_thk(), tw = web_thk(), r = rootRadius();
  // A radius of zero or less would give empty or inverted fillets, so nothing is added.
  if (r <= 1e-6) return;
  const double wl = (B - tw) / 2, wr = (B + tw) / 2;
  // x and y are the sharp corner where web and flange meet, cx and cy the arc centre, a0 and a1
  // its angles. Corner plus arc encloses just the fillet metal.
  struct Root {
    double x, y, cx, cy, a0, a1;
  } roots[] = {{wr, tf, wr + r, tf + r, 270, 180},
               {wr, D - tf, wr + r, D - tf - r, 180, 90},
               {wl, D - tf, wl - r, D - tf - r, 90, 0},
               {wl, tf, wl - r, tf + r, 0, -90}};
  for (const Root& root : roots) {
    auto* face = fl.Add(std::make_unique<VeskFaceClass>(nullptr));
    face->setFaceMaterialType(outlineKind());
    SteelOutline o(*face);
    o.P(root.x, root.y);
    o.Arc(root.cx, root.cy, r, root.a0, root.a1);
    o.Close();
    // The shift is along the third axis and equals -(wl - r): B = 150, tw = 8 and r = 8 give -63.
    face->Translate(MakePoint3D(0, 0, -B / 2 + tw / 2 + r));
  }
}

void SteelMaterialUniversalBeamSizeClass::UpdateFaceListForJoint(VeskFaceListClass& fl) {
  auto* face = fl.Add(std::make_unique<VeskFaceClass>(nullptr));
  face->setFaceMaterialType(outlineKind());
  SteelOutline o(*face);
  // Bottom flange, web and all four fillets, with the top flange left off.
  IOutline(o, depth(), Getwidth(), flange_thk(), web_thk(), std::max(0.0, rootRadius()), true, false);
}

void SteelMaterialUniversalBeamSizeClass::UpdateFaceListForHaunch(VeskFaceListClass& fl) {
  const double B = Getwidth(), tf = flange_thk(), tw = web_thk(), r = std::max(0.0, rootRadius());
  auto* face = fl.Add(std::make_unique<VeskFaceClass>(nullptr));
  face->setFaceMaterialType(outlineKind());
  SteelOutline o(*face);
  // These are the points of the bottom 3D flange piece, so a change to that shape belongs in both
  // places. Depth plays no part.
  o.P(0, 0);
  o.P(B, 0);
  o.P(B, tf);
  o.Arc((B + tw) / 2 + r, tf + r, r, 270, 180);
  o.Arc((B - tw) / 2 - r, tf + r, r, 0, -90);
  o.P(0, tf);
  o.Close();
}

void SteelMaterialUniversalBeamSizeClass::UpdateWebStiffnerFacePoints(double width, VeskFaceListClass& faceList) {
  // Passing outlineKind() rather than a fixed kind lets a derived section's stiffeners match its
  // outline.
  AddIStiffeners(faceList, depth(), Getwidth(), flange_thk(), web_thk(), std::max(0.0, rootRadius()), width, outlineKind());
}
