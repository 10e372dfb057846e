/*
 * Measures a straight line between two global points and draws it on a plan plane. Length,
 * midpoint and points at a ratio are worked out in space, while the bounding and drawing methods
 * first take pc1 and pc2 through GlobalToLocal. Both drawing methods put back the canvas state
 * they change, so neither affects what is drawn after it.
 */
#include "VeskDraftLine.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "VeskCoordinateSystem.h"
#include "VeskDrawRoutines.h"
#include "VeskFace.h"
#include "VeskPaintBox.h"
#include "VeskPlane.h"
#include "VeskSelectableObject.h"

VESK_CLASS_IMPL(VeskDraftLineClass, VeskLineClass)

std::int32_t VeskDraftLineClass::lineLength() const {
  // Widened to double before subtracting, so the differences are not rounded to float. Offsets of
  // 3, 4 and 0 give 5.
  const double dx = double(pc2.X) - pc1.X, dy = double(pc2.Y) - pc1.Y, dz = double(pc2.Z) - pc1.Z;
  const double length = std::nearbyint(std::sqrt(dx * dx + dy * dy + dz * dz));
  // Clamped first, because casting a double beyond the 32-bit range is undefined.
  return std::int32_t(std::min(length, double(std::numeric_limits<std::int32_t>::max())));
}

TPoint3D VeskDraftLineClass::CalcMidCoordinate() const { return GetPoint3DOnLine(true, 0.5); }

TPoint3D VeskDraftLineClass::GetPoint3DOnLine(bool fromStart, double ratio) const {
  // Measuring from the end mirrors the ratio: X from 0 to 1000 with 0.25 from the end gives r =
  // 0.75 and X = 750. The ratio is not clamped, so values outside 0 to 1 land on the line's
  // extension.
  const double r = fromStart ? ratio : 1.0 - ratio;
  return TPoint3D{float(pc1.X + (double(pc2.X) - pc1.X) * r), float(pc1.Y + (double(pc2.Y) - pc1.Y) * r),
                  float(pc1.Z + (double(pc2.Z) - pc1.Z) * r)};
}

bool VeskDraftLineClass::IsLineOnPlane(const VeskPlaneClass* plane, double tolerance) const {
  return plane && plane->OnPlane(pc1, tolerance) && plane->OnPlane(pc2, tolerance);
}

TVeskRectF VeskDraftLineClass::GetBoundingRectOnPlane(VeskObjectClass* plane) const {
  TVeskRectF r = InitBoundingRect();
  auto* cs = dynamic_cast<VeskCoordinateSystemClass*>(plane);
  // A null plane or one without coordinates leaves the inherited rectangle as it is.
  if (!cs) return r;
  for (const TPoint3D& point : {pc1, pc2}) {
    const TPointF p = cs->GlobalToLocal(point);
    r.Left = std::min(r.Left, p.X);
    r.Right = std::max(r.Right, p.X);
    // Plane Y grows upwards, so Top takes the maximum and Bottom the minimum.
    r.Top = std::max(r.Top, p.Y);
    r.Bottom = std::min(r.Bottom, p.Y);
  }
  return r;
}

void VeskDraftLineClass::DrawOnPlane(TVeskPaintBox& pb, const TVeskDrawSettings& settings, VeskCADDataClass* cadData,
                                     VeskCoordinateSystemClass& plane) {
  TVeskCanvas& canvas = pb.canvas();
  const TVeskPen oldPen = canvas.pen();
  canvas.setPen(DrawnSelected(settings, selected()) ? TVeskPen{settings.SelectedColor, 3, psDash, pmCopy} : TVeskPen{color(), 2, psDash, pmCopy});
  DrawClickableLine(pb, plane.GlobalToLocal(pc1), plane.GlobalToLocal(pc2), number(), kClickList, cadData);
  canvas.setPen(oldPen);
}

void VeskDraftLineClass::DrawOnPlanePT(TVeskPaintBox& pb, const TVeskDrawSettings&, VeskCoordinateSystemClass& plane) {
  constexpr TColor red = 0x0000FF, blue = 0xFF0000;  // stored blue-green-red
  TVeskCanvas& canvas = pb.canvas();
  const TVeskPen oldPen = canvas.pen();
  const TVeskBrush oldBrush = canvas.brush();
  const TPointF p1 = plane.GlobalToLocal(pc1), p2 = plane.GlobalToLocal(pc2);
  canvas.setPen(TVeskPen{red, 2, psDash, pmCopy});
  DrawClickableLine(pb, p1, p2, number(), kClickList, nullptr);
  // Five canvas units turned into world units, so the discs keep their size on screen at any zoom.
  const double r5 = pb.CanvasToWorldDistanceX(5);
  const struct {
    TPointF at;
    TColor colour;
  } discs[] = {{p1, red}, {p2, blue}};
  for (const auto& disc : discs) {
    VeskFaceClass circle(nullptr);
    AddArcPointsToFace(circle, false, false, disc.at.X, disc.at.Y, 0, 360, r5, false, 10);
    canvas.setPen(TVeskPen{disc.colour, 1, psSolid, pmCopy});
    canvas.setBrush(TVeskBrush{disc.colour, bsSolid});
    // Drawn with number 0 and list -1, so the discs take no clicks and the line stays the pick
    // target.
    DrawFaceOutlineOnPlane(pb, false, circle, 0, -1, nullptr);
  }
  canvas.setPen(oldPen);
  canvas.setBrush(oldBrush);
}

void VeskDraftLineClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskLineClass::PastePropertiesTo(target, copyName);
  auto* to = dynamic_cast<VeskDraftLineClass*>(target);
  if (!to || to == this) return;
  to->pc1 = pc1;
  to->pc2 = pc2;
}
