/*
 * Checks reinforcing bars for position, cover and spacing, and bar groups for extent and size.
 * Each check returns the text of the first problem it meets, or an empty string when it finds
 * none, so the order of tests decides which message the user sees. The three bar checks share
 * BarPairClash for spacing and ClashTail for its wording, and nothing is stored between calls.
 */
#include "LongitudinalBarChecks.h"

#include "VeskFace.h"
#include "VeskMaths.h"
#include "VeskTimberText.h"

namespace bar_checks_detail {

QString Quoted(const QString& name) { return QStringLiteral("\"") + name + QStringLiteral("\""); }

QString ClashTail(BarClash clash) {
  return clash == BarClash::Overlapping ? QStringLiteral(" are overlapping each other.")
                                        : QStringLiteral(" are too close to each other.");
}

}  // namespace bar_checks_detail

// Works on clear distance between surfaces. For bars of 16 and 20 mm, r is 18: centres up to 18
// apart overlap, and with a minimum spacing of 40 they are too close below 58, while exactly 58
// passes. Touching bars count as overlapping.
BarClash BarPairClash(const BarCheckBar& a, const BarCheckBar& b, double minimumSpacing) {
  const double dist = DistanceOfPoints(a.point, b.point);
  const double r = a.diameter / 2 + b.diameter / 2;
  if (dist <= r) return BarClash::Overlapping;
  if (minimumSpacing > dist - r) return BarClash::TooClose;
  return BarClash::None;
}

QString BarPositionError(const QList<BarCheckBar>& bars, const QList<BarCheckOutline>& outlines,
                         double minimumCover, double minimumSpacing) {
  using bar_checks_detail::Quoted;
  // A bar centre must lie inside an outline and outside a hole, hence the comparison with the hole
  // flag. This pass covers all outlines before any cover is measured, so a misplaced bar is
  // reported as such and not as short of cover.
  for (const BarCheckOutline& outline : outlines) {
    if (!outline.face) continue;
    for (const BarCheckBar& bar : bars)
      if (outline.face->PointIsInside(bar.point) == outline.hole)
        return QStringLiteral("Bar ") + Quoted(bar.name) + QStringLiteral(" is placed outside concrete.");
  }
  // Holes keep the same cover as the outline.
  for (const BarCheckOutline& outline : outlines) {
    if (!outline.face) continue;
    // Cover is measured from the bar surface: a 16 mm bar with 40 mm cover needs its centre at
    // least 48 from the face.
    for (const BarCheckBar& bar : bars)
      if (bar.diameter / 2 + minimumCover > outline.face->MinimumPointDistance(bar.point))
        return QStringLiteral("Bar ") + Quoted(bar.name) + QStringLiteral(" is too close to the edge of concrete.");
  }
  for (int i = 0; i < bars.size(); ++i)
    for (int j = 0; j < bars.size(); ++j) {
      // Bars are told apart by index, so two entries with the same name or position are still
      // compared.
      if (i == j) continue;
      const BarClash clash = BarPairClash(bars[i], bars[j], minimumSpacing);
      if (clash != BarClash::None)
        return QStringLiteral("\" Bar ") + Quoted(bars[i].name) + QStringLiteral(" and Bar ") + Quoted(bars[j].name) +
               bar_checks_detail::ClashTail(clash);
    }
  return QString();
}

// Compares generated bars with user bars only; clashes within either list do not show up here.
QString UserBarClashError(const QString& groupName, const QList<BarCheckBar>& generated,
                          const QList<BarCheckBar>& user, double minimumSpacing) {
  using bar_checks_detail::Quoted;
  for (const BarCheckBar& bar : generated)
    for (const BarCheckBar& userBar : user) {
      const BarClash clash = BarPairClash(bar, userBar, minimumSpacing);
      if (clash != BarClash::None)
        return QStringLiteral("Bar group ") + Quoted(groupName) + QStringLiteral(" - Bar ") + Quoted(bar.name) +
               QStringLiteral(" and Bar ") + Quoted(userBar.name) + bar_checks_detail::ClashTail(clash);
    }
  return QString();
}

QString GroupBarClashError(const QString& nameA, const QList<BarCheckBar>& barsA, const QString& nameB,
                           const QList<BarCheckBar>& barsB, double minimumSpacing) {
  using bar_checks_detail::Quoted;
  // Both group names go into the message because bars of different groups may carry the same name.
  for (const BarCheckBar& a : barsA)
    for (const BarCheckBar& b : barsB) {
      const BarClash clash = BarPairClash(a, b, minimumSpacing);
      if (clash != BarClash::None)
        return QStringLiteral("Bar ") + Quoted(a.name) + QStringLiteral(" (") + nameA + QStringLiteral(") and Bar ") +
               Quoted(b.name) + QStringLiteral(" (") + nameB + QStringLiteral(")") +
               bar_checks_detail::ClashTail(clash);
    }
  return QString();
}

QString BarGroupExtentError(const QString& groupName, double start, double length, double startMin,
                            double startMax, double lengthMax) {
  // Both ends of the start range are allowed, and a length equal to lengthMax passes. Start is
  // tested first, so a wrong start hides a wrong length.
  if (start < startMin || start > startMax)
    return groupName + QStringLiteral(" - The value for Bar Group Start must be between ") +
           TimberRealToText(startMin) + QStringLiteral(" and ") + TimberRealToText(startMax) + QStringLiteral(".");
  if (length > lengthMax)
    return groupName + QStringLiteral(" - The value for Bar Group Length must be less than ") +
           TimberRealToText(lengthMax) + QStringLiteral(".");
  return QString();
}

QString BarGroupSizeError(bool circle, bool byCoverPoints, double depth, double width) {
  // A group laid out by cover points needs no depth or width, so neither is tested.
  if (byCoverPoints) return QString();
  // For a circle, depth holds the diameter and width is ignored.
  if (circle) return depth <= 0 ? QStringLiteral("The value for Diameter must be greater than 0.") : QString();
  if (depth <= 0) return QStringLiteral("The value for Depth must be greater than 0.");
  if (width <= 0) return QStringLiteral("The value for Width must be greater than 0.");
  return QString();
}
