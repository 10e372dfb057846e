#include "ConcreteMaterialTaperedFlangeBeamSize.h"

#include <algorithm>
#include <memory>

#include "ConcreteShapeOutline.h"
#include "VeskMaths.h"

VESK_CLASS_IMPL(ConcreteMaterialTaperedFlangeBeamSizeClass, ConcreteMaterialSizeClass)

double ConcreteMaterialTaperedFlangeBeamSizeClass::GetrootRadius() const {
  const double tf = flange_thk(), tw = web_thk();
  // The last two limits stop the fillets crossing at mid-depth or passing the flange edge. With tf
  // 10, tw 6, depth 300 and width 150 the terms are 9, 15, 140 and 72, giving 9.
  return std::min({1.5 * tw, 1.5 * tf, depth() / 2 - tf, (Getwidth() - tw) / 2});
}

// Being under the full thickness, this leaves a straight flange edge of 0.2 tf before the toe arc
// begins.
double ConcreteMaterialTaperedFlangeBeamSizeClass::GettoeRadius() const { return 0.8 * flange_thk(); }

TColor ConcreteMaterialTaperedFlangeBeamSizeClass::Get3DColor(const TVeskDrawSettings& settings) const {
  return settings.Materials.TFBConcreteColor;
}

bool ConcreteMaterialTaperedFlangeBeamSizeClass::UpdateDrawingPoints() {
  const bool result = ConcreteMaterialSizeClass::UpdateDrawingPoints();
  const double d = depth(), w = Getwidth(), tf = flange_thk(), tw = web_thk(), r = rootRadius(), rt = toeRadius();
  ConcreteOutline o(*NewSteelFace(*this, fct_For23D, fmt_CTFB));
  o.P(0, 0);
  o.Arc(tf - rt, rt, rt, 180, 90);
  o.Arc(tf + r, (w - tw) / 2 - r, r, 270, 360);
  o.Arc(d - tf - r, (w - tw) / 2 - r, r, 0, 90);
  o.Arc(d - tf + rt, rt, rt, 270, 180);
  o.P(d, 0);
  o.P(d, w);
  o.Arc(d - tf + rt, w - rt, rt, 360, 270);
  o.Arc(d - tf - r, (w + tw) / 2 + r, r, 90, 180);
  o.Arc(tf + r, (w + tw) / 2 + r, r, 180, 270);
  o.Arc(tf - rt, w - rt, rt, 90, 0);
  o.P(0, w);
  o.P(0, 0);
  return result;
}

void ConcreteMaterialTaperedFlangeBeamSizeClass::UpdateWebStiffnerFacePoints(double width, VeskFaceListClass& faceList) {
  AddConcreteStiffeners(faceList, depth(), flange_thk(), web_thk(), rootRadius(), width, false, fmt_CTFB);
}
