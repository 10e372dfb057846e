/*
 * Draws a concrete angle as one closed face, both legs taking the flange thickness. The stored
 * root and toe radii are capped against the section before the arcs are laid out, and
 * outlineKind() lets a subclass reuse the outline under another material kind.
 */
#include "ConcreteMaterialUnEqualAnglesSize.h"

#include <algorithm>
#include <memory>

#include "ConcreteShapeOutline.h"
#include "VeskMaths.h"

VESK_CLASS_IMPL(ConcreteMaterialUnEqualAnglesSizeClass, ConcreteMaterialSizeClass)

double ConcreteMaterialUnEqualAnglesSizeClass::GetrootRadius() const {
  return std::min(double(sizeData.RootRadius), depth() - flange_thk());
}

double ConcreteMaterialUnEqualAnglesSizeClass::GettoeRadius() const {
  return std::min(double(sizeData.ToeRadius), flange_thk());
}

TColor ConcreteMaterialUnEqualAnglesSizeClass::Get3DColor(const TVeskDrawSettings& settings) const {
  return settings.Materials.UAConcreteColor;
}

bool ConcreteMaterialUnEqualAnglesSizeClass::UpdateDrawingPoints() {
  const bool result = ConcreteMaterialSizeClass::UpdateDrawingPoints();
  const double d = depth(), w = Getwidth(), tf = flange_thk(), r = rootRadius(), rt = toeRadius();
  ConcreteOutline o(*NewSteelFace(*this, fct_For23D, outlineKind()));
  o.P(0, 0);
  // A toe radius equal to tf makes the arc itself start at (d, 0), so the corner point would be a
  // duplicate. A stored radius of 12 on an 8 mm leg is capped to 8 and takes this path; the same
  // test guards the other leg's corner.
  if (rt < tf) o.P(d, 0);
  o.Arc(d - rt, tf - rt, rt, 90, 0);
  o.Arc(tf + r, tf + r, r, 180, 270);
  o.Arc(tf - rt, w - rt, rt, 90, 0);
  if (rt < tf) o.P(0, w);
  o.P(0, 0);
  return result;
}
