/*
 * Draws an inverted T as one closed path, with x rising from the underside of the flange and the
 * stem centred on the width.
 */
#include "ConcreteMaterialInvertTSize.h"

#include <algorithm>
#include <memory>

#include "ConcreteShapeOutline.h"
#include "VeskMaths.h"

VESK_CLASS_IMPL(ConcreteMaterialInvertTSizeClass, ConcreteMaterialSizeClass)

double ConcreteMaterialInvertTSizeClass::GetrootRadius() const {
  const double tf = flange_thk(), tw = web_thk();
  // The last two limits keep the fillet within the stem height and the flange overhang: d 300, w
  // 100, tf 20 and tw 80 give min(120, 30, 280, 10) = 10.
  return std::min({1.5 * tw, 1.5 * tf, depth() - tf, (Getwidth() - tw) / 2});
}

TColor ConcreteMaterialInvertTSizeClass::Get3DColor(const TVeskDrawSettings& settings) const {
  return settings.Materials.ITConcreteColor;
}

bool ConcreteMaterialInvertTSizeClass::UpdateDrawingPoints() {
  const bool result = ConcreteMaterialSizeClass::UpdateDrawingPoints();
  const double d = depth(), w = Getwidth(), tf = flange_thk(), tw = web_thk(), r = rootRadius();
  ConcreteOutline o(*NewSteelFace(*this, fct_For23D, fmt_CTFB));
  o.P(0, 0);
  o.P(tf, 0);
  o.Arc(tf + r, (w - tw) / 2 - r, r, 270, 360);
  o.P(d, (w - tw) / 2);
  o.P(d, (w + tw) / 2);
  o.Arc(tf + r, (w + tw) / 2 + r, r, 180, 270);
  o.P(tf, w);
  o.P(0, w);
  o.P(0, 0);
  return result;
}
