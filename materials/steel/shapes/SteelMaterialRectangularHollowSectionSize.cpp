/*
 * Draws a walled rectangle from depth, width and a single thickness. UpdateDrawingPoints makes an
 * outer and an inner rounded rectangle and uses them twice: as one 3D face with a hole, and as
 * separate 2D faces. BuiltUpRectangles leaves out the rounding and gives the walls as plain
 * strips.
 */
#include "SteelMaterialRectangularHollowSectionSize.h"

#include <algorithm>
#include <cmath>

#include "HollowSectionCorners.h"
#include "SteelMaterialEqualAnglesSize.h"
#include "SteelSectionGeometry.h"
#include "SteelShapeOutline.h"
#include "SteelWebStiffeners.h"
#include "VeskCADData.h"
#include "VeskMaths.h"

VESK_CLASS_IMPL(SteelMaterialRectangularHollowSectionSizeClass, SteelMaterialSizeClass)

double SteelMaterialRectangularHollowSectionSizeClass::GetrootRadius() const {
  return HollowOuterCornerRadius(depth(), Getwidth(), flange_thk());
}

double SteelMaterialRectangularHollowSectionSizeClass::GettoeRadius() const {
  return HollowInnerCornerRadius(depth(), Getwidth(), flange_thk());
}

TColor SteelMaterialRectangularHollowSectionSizeClass::Get3DColor(const TVeskDrawSettings& settings) const { return settings.Materials.RHSSteelColor; }

bool SteelMaterialRectangularHollowSectionSizeClass::UpdateDrawingPoints() {
  SteelMaterialSizeClass::UpdateDrawingPoints();
  const double D = depth(), B = Getwidth(), tf = flange_thk();
  const QList<QPointF> outer = RoundedRectangle(0, 0, B, D, rootRadius());
  // Both clear openings must exceed the tolerance. With B = 100 and tf = 50 nothing is left
  // inside, so the section is drawn solid and inner stays empty.
  const bool hollow = B - 2 * tf > 1e-6 && D - 2 * tf > 1e-6;
  const QList<QPointF> inner = hollow ? RoundedRectangle(tf, tf, B - tf, D - tf, toeRadius()) : QList<QPointF>();
  VeskFaceClass* solid = NewSteelFace(*this, fct_For3D, outlineKind());
  AddPoints(*solid, outer, true);
  if (hollow) {
    QList<QPointF> hole = inner;
    // The hole ring is closed by repeating its first point; first() needs a non-empty list, hence
    // the hollow test.
    hole << inner.first();
    SteelOutline(*solid).AddHole(hole);
  }
  AddPoints(*NewSteelFace(*this, fct_For2D, outlineKind()), outer, true);
  if (hollow) AddPoints(*NewSteelFace(*this, fct_For2D, outlineKind()), inner, true);
  ClearNodeList();
  if (drawNodes())
    for (const TPoint3D& p : {MakePoint3D(B / 2, 0, 0), MakePoint3D(B, D / 2, 0), MakePoint3D(B / 2, D, 0), MakePoint3D(0, D / 2, 0)})
      CreateAndAddNode(p);
  return true;
}

// Bottom wall, left wall, top wall, right wall.
QList<QRectF> SteelMaterialRectangularHollowSectionSizeClass::BuiltUpRectangles() const {
  const double D = depth(), B = Getwidth(), tf = flange_thk();
  // The side walls stop short of the top and bottom walls so that no corner counts twice. B = 50,
  // D = 100, tf = 5 gives 250 + 450 + 250 + 450 = 1400, which equals 50 x 100 less 40 x 90.
  return {QRectF(0, 0, B, tf), QRectF(0, tf, tf, D - 2 * tf), QRectF(0, D - tf, B, tf),
          QRectF(B - tf, tf, tf, D - 2 * tf)};
}
