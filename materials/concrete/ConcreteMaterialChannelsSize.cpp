/*
 * Builds a channel size's outline as one closed path, with x along the depth and y along the
 * width, and its web stiffener faces from the same dimensions.
 */
#include "ConcreteMaterialChannelsSize.h"

#include <algorithm>
#include <memory>

#include "ConcreteShapeOutline.h"
#include "VeskMaths.h"

VESK_CLASS_IMPL(ConcreteMaterialChannelsSizeClass, ConcreteMaterialSizeClass)

double ConcreteMaterialChannelsSizeClass::GetrootRadius() const { return std::min(1.5 * web_thk(), 1.5 * flange_thk()); }

TColor ConcreteMaterialChannelsSizeClass::Get3DColor(const TVeskDrawSettings& settings) const {
  return settings.Materials.CHConcreteColor;
}

bool ConcreteMaterialChannelsSizeClass::UpdateDrawingPoints() {
  const bool result = ConcreteMaterialSizeClass::UpdateDrawingPoints();
  const double d = depth(), w = Getwidth(), tf = flange_thk(), tw = web_thk(), r = rootRadius();
  ConcreteOutline o(*NewSteelFace(*this, fct_For23D, fmt_CCH));
  o.P(0, 0);
  o.P(d, 0);
  o.P(d, w);
  o.P(d - tf, w);
  // Angles turn from +y towards +x, so this arc leaves the flange face and ends on the web. With d
  // 200, tf 10, tw 8 and r 12 it runs from (190, 20) to (178, 8).
  o.Arc(d - tf - r, tw + r, r, 90, 180);
  o.Arc(tf + r, tw + r, r, 180, 270);
  o.P(tf, w);
  o.P(0, w);
  o.P(0, 0);
  return result;
}

void ConcreteMaterialChannelsSizeClass::UpdateWebStiffnerFacePoints(double width, VeskFaceListClass& faceList) {
  AddConcreteStiffeners(faceList, depth(), flange_thk(), web_thk(), rootRadius(), width, true, fmt_CCH);
}
