/*
 * Draws an L shape as one closed outline for both 2D and 3D, with a concave fillet at the root and
 * a rounded toe on the inner side of each leg end. UpdateFaceListForRoots adds the fillet metal
 * alone as a separate face. Both take their face kind from AngleKind.
 */
#include "SteelMaterialUnEqualAnglesSize.h"

#include <algorithm>
#include <cmath>

#include "SteelMaterialEqualAnglesSize.h"
#include "SteelShapeOutline.h"
#include "SteelWebStiffeners.h"
#include "VeskCADData.h"
#include "VeskMaths.h"

VESK_CLASS_IMPL(SteelMaterialUnEqualAnglesSizeClass, SteelMaterialCommonAnglesSizeClass)

double SteelMaterialUnEqualAnglesSizeClass::GetrootRadius() const {
  const double tf = flange_thk();
  // The clear height of the upright leg limits the radius. D = 100 with tf = 12 gives 8, but D =
  // 18 leaves only 6 clear and gives 4.
  return 2.0 / 3.0 * std::min(tf, depth() - tf);
}

double SteelMaterialUnEqualAnglesSizeClass::GettoeRadius() const { return 2.0 / 3.0 * flange_thk(); }

TColor SteelMaterialUnEqualAnglesSizeClass::Get3DColor(const TVeskDrawSettings& settings) const { return settings.Materials.UASteelColor; }

// Lets the drawing code here serve equal angles too, under their own kind.
static FaceMaterialTypeSet AngleKind(const SteelMaterialSizeClass& size) {
  return size.IsA(SteelMaterialEqualAnglesSizeClass::StaticClassInfo()) ? fmt_EA : fmt_UA;
}

bool SteelMaterialUnEqualAnglesSizeClass::UpdateDrawingPoints() {
  SteelMaterialSizeClass::UpdateDrawingPoints();
  const double D = depth(), B = Getwidth(), tf = flange_thk(), r = std::max(0.0, rootRadius()), rt = std::max(0.0, toeRadius());
  SteelOutline o(*NewSteelFace(*this, fct_For23D, AngleKind(*this)));
  o.P(0, 0);
  o.P(B, 0);
  o.Arc(B - rt, tf - rt, rt, 0, 90);
  // The fillet replaces the sharp corner (tf, tf): with tf = 12 and r = 8 it runs from (20, 12) to
  // (12, 20).
  o.Arc(tf + r, tf + r, r, 270, 180);
  o.Arc(tf - rt, D - rt, rt, 0, 90);
  o.P(0, D);
  o.Close();
  ClearNodeList();
  if (drawNodes())
    for (const TPoint3D& p : {MakePoint3D(0, 0, 0), MakePoint3D(B, 0, 0), MakePoint3D(tf, tf, 0), MakePoint3D(0, D, 0),
                              MakePoint3D(tf, D, 0)})
      CreateAndAddNode(p);
  return true;
}

void SteelMaterialUnEqualAnglesSizeClass::UpdateFaceListForRoots(VeskFaceListClass& fl) {
  const double tf = flange_thk(), r = rootRadius();
  // Without a radius there is no metal between corner and arc, so no face is added.
  if (r <= 1e-6) return;
  auto* face = fl.Add(std::make_unique<VeskFaceClass>(nullptr));
  face->setFaceMaterialType(AngleKind(*this));
  SteelOutline o(*face);
  o.P(tf, tf);
  o.Arc(tf + r, tf + r, r, 270, 180);
  o.Close();
}
