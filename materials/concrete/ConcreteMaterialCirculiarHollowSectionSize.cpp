/*
 * Builds separate faces for a round tube: one for 3D holding both circles, one for the 2D outline
 * and one for the 2D hole.
 */
#include "ConcreteMaterialCirculiarHollowSectionSize.h"

#include <algorithm>
#include <memory>

#include "ConcreteShapeOutline.h"
#include "VeskMaths.h"

VESK_CLASS_IMPL(ConcreteMaterialCirculiarHollowSectionSizeClass, ConcreteMaterialSizeClass)

TColor ConcreteMaterialCirculiarHollowSectionSizeClass::Get3DColor(const TVeskDrawSettings& settings) const {
  return settings.Materials.CHSConcreteColor;
}

bool ConcreteMaterialCirculiarHollowSectionSizeClass::UpdateDrawingPoints() {
  const bool result = ConcreteMaterialSizeClass::UpdateDrawingPoints();
  const double d = depth(), R = d / 2, ri = R - web_thk();
  const bool hollow = ri > 1e-6;
  {
    ConcreteOutline o(*NewSteelFace(*this, fct_For3D, fmt_CCHS));
    o.Arc(R, R, R, 360, 0);
    // Steps inwards from the end of the outer circle: with d 100 and wall 10, from (50, 100) to
    // (50, 90). The point count is also the 1-based index of this newest point, which is hidden.
    o.P(R, d - web_thk());
    o.face().GetFacePoint(o.face().numberOfFacePoints())->setVisible(false);
    if (hollow) {
      o.Arc(R, R, ri, 0, 360);
      o.P(R, d);
      o.face().GetFacePoint(o.face().numberOfFacePoints())->setVisible(false);
    }
  }
  ConcreteOutline(*NewSteelFace(*this, fct_For2D, fmt_CCHS)).Arc(R, R, R, 360, 0);
  if (hollow) ConcreteOutline(*NewSteelFace(*this, fct_For2DHole, fmt_CCHS)).Arc(R, R, ri, 0, 360);
  return result;
}
