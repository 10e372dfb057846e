/*
 * Builds the faces of a rectangular tube from two shared path helpers. The 3D face holds the outer
 * and inner paths together, while 2D gets an outline and a separate hole. Both corner radii are
 * worked out from depth, width and flange_thk; the web thickness plays no part.
 */
#include "ConcreteMaterialRectangularHollowSectionSize.h"

#include <algorithm>
#include <memory>

#include "ConcreteShapeOutline.h"
#include "HollowSectionCorners.h"
#include "VeskMaths.h"

VESK_CLASS_IMPL(ConcreteMaterialRectangularHollowSectionSizeClass, ConcreteMaterialSizeClass)

double ConcreteMaterialRectangularHollowSectionSizeClass::GetrootRadius() const {
  return HollowOuterCornerRadius(depth(), Getwidth(), flange_thk());
}

double ConcreteMaterialRectangularHollowSectionSizeClass::GettoeRadius() const {
  return HollowInnerCornerRadius(depth(), Getwidth(), flange_thk());
}

TColor ConcreteMaterialRectangularHollowSectionSizeClass::Get3DColor(const TVeskDrawSettings& settings) const {
  return settings.Materials.RHSConcreteColor;
}

namespace {

// Starts and ends at (R, 0) and goes round by way of x = d. InnerPath goes round the other way, so
// the two have opposite directions when they share a face.
void OuterPath(ConcreteOutline& o, double d, double w, double R) {
  o.P(R, 0);
  o.Arc(d - R, R, R, 180, 90);
  o.Arc(d - R, w - R, R, 90, 0);
  o.Arc(R, w - R, R, 360, 270);
  o.Arc(R, R, R, 270, 180);
  o.P(R, 0);
}

// The inner path; its first point is left out when withFirst is false.
void InnerPath(ConcreteOutline& o, double d, double w, double t, double rho, bool withFirst) {
  if (withFirst) o.P(rho + t, t);
  o.Arc(rho + t, rho + t, rho, 180, 270);
  o.Arc(rho + t, w - t - rho, rho, 270, 360);
  o.Arc(d - t - rho, w - t - rho, rho, 0, 90);
  o.Arc(d - t - rho, rho + t, rho, 90, 180);
  o.P(rho + t, t);
}

}  // namespace

bool ConcreteMaterialRectangularHollowSectionSizeClass::UpdateDrawingPoints() {
  const bool result = ConcreteMaterialSizeClass::UpdateDrawingPoints();
  const double d = depth(), w = Getwidth(), t = flange_thk(), R = rootRadius(), rho = toeRadius();
  {
    ConcreteOutline o(*NewSteelFace(*this, fct_For3D, outlineKind()));
    OuterPath(o, d, w, R);
    VeskFaceClass& face = o.face();
    // Taken before the inner path is added, so it is the index that path's first point will get.
    const int first = face.numberOfFacePoints() + 1;
    InnerPath(o, d, w, t, rho, true);
    // Hides the point where the path steps from the outer to the inner loop.
    face.GetFacePoint(first)->setVisible(false);
    // Locks the whole inner loop, its hidden first point included; the outer points are left as
    // they are.
    for (int i = first; i <= face.numberOfFacePoints(); ++i) face.GetFacePoint(i)->setLocked(true);
  }
  ConcreteOutline outer(*NewSteelFace(*this, fct_For2D, outlineKind()));
  OuterPath(outer, d, w, R);
  ConcreteOutline inner(*NewSteelFace(*this, fct_For2DHole, outlineKind()));
  // No step from an outer loop is needed here, and the first arc already begins at (rho + t, t).
  InnerPath(inner, d, w, t, rho, false);
  return result;
}
