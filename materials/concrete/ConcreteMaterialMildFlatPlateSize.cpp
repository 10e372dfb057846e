/*
 * Draws the plate as a sharp-cornered rectangle from depth and width alone, in one face of kind
 * fct_For23D; the first point is repeated at the end to close the path.
 */
#include "ConcreteMaterialMildFlatPlateSize.h"

#include <algorithm>
#include <memory>

#include "ConcreteShapeOutline.h"
#include "VeskMaths.h"

VESK_CLASS_IMPL(ConcreteMaterialMildFlatPlateSizeClass, ConcreteMaterialSizeClass)

TColor ConcreteMaterialMildFlatPlateSizeClass::Get3DColor(const TVeskDrawSettings& settings) const {
  return settings.Materials.MSFConcreteColor;
}

bool ConcreteMaterialMildFlatPlateSizeClass::UpdateDrawingPoints() {
  const bool result = ConcreteMaterialSizeClass::UpdateDrawingPoints();
  const double d = depth(), w = Getwidth();
  ConcreteOutline o(*NewSteelFace(*this, fct_For23D, fmt_CMSF));
  o.P(0, 0);
  o.P(d, 0);
  o.P(d, w);
  o.P(0, w);
  o.P(0, 0);
  return result;
}
