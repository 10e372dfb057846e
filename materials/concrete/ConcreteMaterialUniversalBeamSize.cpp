#include "ConcreteMaterialUniversalBeamSize.h"

#include <algorithm>
#include <memory>

#include "ConcreteShapeOutline.h"
#include "VeskMaths.h"

VESK_CLASS_IMPL(ConcreteMaterialUniversalBeamSizeClass, ConcreteMaterialSizeClass)

double ConcreteMaterialUniversalBeamSizeClass::GetrootRadius() const {
  // The stored radius is capped so that the two fillets on one side of the web at most meet at
  // mid-depth, and a fillet's centre stays within the flange width.
  return std::min({double(sizeData.RootRadius), depth() / 2 - flange_thk(), (Getwidth() - web_thk()) / 2});
}

TColor ConcreteMaterialUniversalBeamSizeClass::Get3DColor(const TVeskDrawSettings& settings) const {
  return settings.Materials.UBConcreteColor;
}

bool ConcreteMaterialUniversalBeamSizeClass::UpdateDrawingPoints() {
  const bool result = ConcreteMaterialSizeClass::UpdateDrawingPoints();
  const double d = depth(), w = Getwidth(), tf = flange_thk(), tw = web_thk(), r = rootRadius();
  ConcreteOutline o(*NewSteelFace(*this, fct_For23D, fmt_CUB));
  o.P(0, 0);
  o.P(tf, 0);
  o.Arc(tf + r, (w - tw) / 2 - r, r, 270, 360);
  o.Arc(d - tf - r, (w - tw) / 2 - r, r, 0, 90);
  o.P(d - tf, 0);
  o.P(d, 0);
  o.P(d, w);
  o.P(d - tf, w);
  o.Arc(d - tf - r, (w + tw) / 2 + r, r, 90, 180);
  o.Arc(tf + r, (w + tw) / 2 + r, r, 180, 270);
  o.P(tf, w);
  o.P(0, w);
  o.P(0, 0);
  return result;
}

void ConcreteMaterialUniversalBeamSizeClass::UpdateWebStiffnerFacePoints(double width, VeskFaceListClass& faceList) {
  AddConcreteStiffeners(faceList, depth(), flange_thk(), web_thk(), rootRadius(), width, false, fmt_CUB);
}

// Adds one flange with its two fillets to what the base class lists. The web is cut straight
// across where the fillets end, at y = tf + r: with tf 15 and r 12 the piece is 27 deep.
void ConcreteMaterialUniversalBeamSizeClass::UpdateFaceListForHaunch(VeskFaceListClass& fl) {
  ConcreteMaterialSizeClass::UpdateFaceListForHaunch(fl);
  const double w = Getwidth(), tf = flange_thk(), tw = web_thk(), r = rootRadius();
  auto* face = fl.Add(std::make_unique<VeskFaceClass>(this));
  face->setFaceMaterialType(fmt_CUB);
  ConcreteOutline o(*face);
  o.P(0, 0);
  o.P(tf, 0);
  o.Arc(tf + r, (w - tw) / 2 - r, r, 270, 360);
  o.Arc(tf + r, (w + tw) / 2 + r, r, 180, 270);
  o.P(tf, w);
  o.P(0, w);
  o.P(0, 0);
}

// Adds the section without its far flange. The web runs on to d - tf, where its end is widened by
// the second pair of fillets to tw + 2r, and the closing edge lies along the omitted flange's
// inner face.
void ConcreteMaterialUniversalBeamSizeClass::UpdateFaceListForJoint(VeskFaceListClass& fl) {
  ConcreteMaterialSizeClass::UpdateFaceListForJoint(fl);
  const double d = depth(), w = Getwidth(), tf = flange_thk(), tw = web_thk(), r = rootRadius();
  auto* face = fl.Add(std::make_unique<VeskFaceClass>(this));
  face->setFaceMaterialType(fmt_CUB);
  ConcreteOutline o(*face);
  o.P(0, 0);
  o.P(tf, 0);
  o.Arc(tf + r, (w - tw) / 2 - r, r, 270, 360);
  o.Arc(d - tf - r, (w - tw) / 2 - r, r, 0, 90);
  o.Arc(d - tf - r, (w + tw) / 2 + r, r, 90, 180);
  o.Arc(tf + r, (w + tw) / 2 + r, r, 180, 270);
  o.P(tf, w);
  o.P(0, w);
  o.P(0, 0);
}
