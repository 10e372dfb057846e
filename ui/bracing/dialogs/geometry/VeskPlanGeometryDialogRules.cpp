#include "VeskPlanGeometryDialogRules.h"

#include <cmath>

#include "VeskMaths.h"

QPointF TranslateOffset(const VeskTranslateEntries& e) {
  if (!e.perpendicular) return {e.left ? -e.x : e.x, e.down ? -e.y : e.y};
  // The line runs from start to end with "Left", from end to start with
  // "Right"; the offset lies on its left.
  const QPointF from = e.left ? e.start : e.end, to = e.left ? e.end : e.start;
  const double dx = to.x() - from.x(), dy = to.y() - from.y();
  const double length = std::hypot(dx, dy);
  if (!(length > 1e-9) || !std::isfinite(e.distance)) return {0, 0};
  return {-dy / length * e.distance, dx / length * e.distance};
}

VeskExtendedEnds ExtendEnds(const TPoint3D& start, const TPoint3D& end, double shownLength, double dStart,
                            double dEnd) {
  VeskExtendedEnds r{start, end, Distance3D(start, end), {0, 0, 0}, {0, 0, 0}};
  if (!(shownLength > 0) || !std::isfinite(dStart) || !std::isfinite(dEnd)) return r;
  const TPoint3D along = SubtractPoint3D(end, start);
  auto at = [&](double t) {
    return TPoint3D{float(start.X + along.X * t), float(start.Y + along.Y * t), float(start.Z + along.Z * t)};
  };
  r.start = at(-dStart / shownLength);
  r.end = at(1.0 + dEnd / shownLength);
  r.length = Distance3D(r.start, r.end);
  r.offsetI = SubtractPoint3D(r.start, start);
  r.offsetJ = SubtractPoint3D(r.end, end);
  return r;
}
