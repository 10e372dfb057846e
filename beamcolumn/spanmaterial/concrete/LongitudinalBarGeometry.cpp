/*
 * Turns the settings of one bar face into bar centres for rows, columns and rings. The three
 * layouts share one path: place the group's box or circle in the section, let BarFitCount find how
 * many slots fit, recompute the spacing when the face fills the full width, then step from bar to
 * bar. No state is kept between calls, but faces depend on each other through the bars passed in.
 * The top row of a rectangle placed by reference point reads the columns and the bottom row, and
 * the right column reads both rows, so the caller must pass faces whose barPoints are up to date.
 */
#include "LongitudinalBarGeometry.h"

#include "VeskMaths.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

double BarLayoutFace::SlotDiameter(int k) const {
  // With present bars of 16 and 12 and an own size of 20, slots 1 and 2 give 16 and 12, while slot
  // 3 and also slot 0 give 20.
  if (k >= 1 && k <= barDiameters.size()) return barDiameters[k - 1];
  return ownDiameter;
}

double BarLayoutFace::HalfSpacing(int k) const {
  // Returning 0 for equal centres lets one stepping formula, S plus both half spacings, serve both
  // position types.
  return positionType == bpt_EqualDistance ? SlotDiameter(k) / 2 : 0.0;
}

double BarLayoutFace::LargestSlotDiameter() const {
  double largest = 0;
  // Slots past the present bars all take the face's own size.
  const int slotCount = std::min<std::int64_t>(barCount, barDiameters.size() + 1);
  // With 10 bars asked for and 2 present, slots 1 to 3 are enough, as slot 3 already stands for
  // the remaining ones.
  for (int k = 1; k <= slotCount; ++k) largest = std::max(largest, SlotDiameter(k));
  return largest;
}

std::int32_t BarLayoutRound(double value) {
  // NaN has to be caught first: it fails both comparisons below, and converting it to an integer
  // is undefined.
  if (std::isnan(value)) return 0;
  const double r = std::nearbyint(value);  // the default mode rounds halves to even
  // The limits are tested on the double because casting a value outside the 32-bit range is
  // undefined; 3e9 ends as 2147483647.
  if (r >= static_cast<double>(std::numeric_limits<std::int32_t>::max()))
    return std::numeric_limits<std::int32_t>::max();
  if (r <= static_cast<double>(std::numeric_limits<std::int32_t>::min()))
    return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(r);
}

namespace bar_layout_detail {

TPoint Offset(const TPoint& p, double dx, double dy) {
  // The shift is rounded, not the sum: 11 moved by 2.5 gives 13, because 2.5 rounds to the even 2.
  return TPoint{p.X + BarLayoutRound(dx), p.Y + BarLayoutRound(dy)};
}

TPoint SectionCentre(const BarLayoutGroup& group) {
  return TPoint{BarLayoutRound(group.sectionWidth / 2), BarLayoutRound(group.sectionHeight / 2)};
}

// The angle reduced below 360 in size, keeping its sign.
std::int32_t ReducedAngle(std::int32_t angle) { return angle % 360; }

// Turns p about pivot by angle degrees, counter-clockwise, in single precision.
TPoint TurnBarPoint(const TPoint& pivot, const TPoint& p, std::int32_t angle) {
  const float dx = static_cast<float>(p.X - pivot.X);
  const float dy = static_cast<float>(p.Y - pivot.Y);
  // The point is taken to polar form about the pivot, the angle is added to its direction, and the
  // result is rounded back to whole millimetres by Offset.
  const float r = static_cast<float>(DistanceOfPoints(pivot, p));
  const float phi = static_cast<float>(AngleOfVector(dy, dx));
  const float x = r * static_cast<float>(CosDeg(static_cast<double>(phi) + angle));
  const float y = r * static_cast<float>(SinDeg(static_cast<double>(phi) + angle));
  return Offset(pivot, x, y);
}

// Centres along a row or ring: c_1 = d_1 / 2, c_k = c_(k-1) + a_(k-1) + S + a_k.
QList<double> RowCentres(const BarLayoutFace& face, int n, double spacing, double first) {
  QList<double> centres;
  double c = first;
  for (int k = 1; k <= n; ++k) {
    // For a clear gap of 50 between bars of 20 and 16 with the first centre at 10, the second lies
    // at 10 + 10 + 50 + 8 = 78. For equal centres both halves are 0 and the step is the spacing
    // alone.
    if (k > 1) c += face.HalfSpacing(k - 1) + spacing + face.HalfSpacing(k);
    centres.append(c);
  }
  return centres;
}

double SumOfSlotDiameters(const BarLayoutFace& face, int n) {
  double sum = 0;
  for (int k = 1; k <= n; ++k) sum += face.SlotDiameter(k);
  return sum;
}

// Height of the top row of a rectangle from a side column's last bar.
double TopRowFromColumn(const BarLayoutFace& column, const BarLayoutGroup& group, double firstTopDiameter) {
  // The result is the upper edge of the top row, which hangs half a diameter below it. The column
  // must have at least one bar unless it fills the full width, since its last point is read.
  if (column.fitFullWidth) return BarLayoutRound(group.referencePoint.Y + group.depth);
  const double yLast = column.barPoints.last().Y;
  if (column.positionType == bpt_EqualCenters)
    return BarLayoutRound(yLast + column.barDistance + firstTopDiameter / 2);
  // The gap is clear here: a last bar of 20 at 400, a distance of 100 and a top bar of 20 give 400
  // + 10 + 100 + 20 = 530, so the top bar spans 510 to 530 and stays 100 above 410.
  return BarLayoutRound(yLast + column.SlotDiameter(column.numberOfBars()) / 2 + column.barDistance + firstTopDiameter);
}

}  // namespace bar_layout_detail

double BarRowLength(bool line, std::int32_t angle, double dx, double dy) {
  if (!line) return dx;
  const std::int32_t a = bar_layout_detail::ReducedAngle(angle);
  const std::int32_t size = std::abs(a);
  // The straight angles are settled before any tangent is taken, which keeps the division by
  // TanDeg(a) below away from zero and the 90 degree case away from an unbounded tangent.
  if (size == 0 || size == 180) return dx;
  if (size == 90 || size == 270) return dy;
  const double e = TanDeg(a) * dx;
  // The sloped line leaves the box through its side if its rise e fits in dy, otherwise through
  // the top or bottom. For a box of 400 by 300, 30 degrees rises 231 and gives a length of about
  // 462; 45 degrees would rise 400, so the run is cut to 300 and the length is about 424.
  if (dy >= std::abs(e)) return std::sqrt(dx * dx + e * e);
  const double m = dy / TanDeg(a);
  return std::sqrt(dy * dy + m * m);
}

BarLayoutResult LayoutBarRow(const BarLayoutGroup& group, const BarLayoutFace& face, bool topRow,
                             const BarLayoutFace& left, const BarLayoutFace& right, const BarLayoutFace& bottom) {
  using namespace bar_layout_detail;
  const bool line = group.shape == BarLayoutShape::Line;
  const double W = group.sectionWidth;
  const double H = group.sectionHeight;

  // 1. Group box.
  TPoint A;
  TPoint B;
  switch (group.placement) {
    case BarLayoutPlacement::ReferencePoint:
      A = group.referencePoint;
      B = Offset(A, group.width, group.depth);
      break;
    case BarLayoutPlacement::CenterPoint: {
      const TPoint C = SectionCentre(group);
      A = Offset(C, -BarLayoutRound(group.width / 2), -BarLayoutRound(group.depth / 2));
      B = Offset(C, BarLayoutRound(group.width / 2), BarLayoutRound(group.depth / 2));
      break;
    }
    case BarLayoutPlacement::CoverPoints:
      A = group.coverPointBL;
      // The top-right cover point holds distances from the right and top edges, so it is
      // subtracted from the section size. In a 300 by 500 section with covers of 40, the box runs
      // from (40, 40) to (260, 460).
      B = TPoint{BarLayoutRound(W) - group.coverPointTR.X, BarLayoutRound(H) - group.coverPointTR.Y};
      break;
  }

  // 2.-3. Length and count.
  const double L = BarRowLength(line, face.angle, double(B.X) - A.X, double(B.Y) - A.Y);
  // The count uses the set distance even when the row fills the width. With a length of 250, a
  // centre distance of 100 and bars of 20, three bars fit, ending at 220; a fourth would end at
  // 320.
  const int n = BarFitCount(L, face.barDistance, face.positionType, face.barCount,
                            [&face](int k) { return face.SlotDiameter(k); });
  const double d1 = face.SlotDiameter(1);
  const double dn = face.SlotDiameter(n);

  // 4. Spacing.
  double S = face.barDistance;
  if (face.fitFullWidth) {
    // One bar has no gap, so the division by n - 1 is avoided. Three bars of 20 on a length of 250
    // get (250 - 10 - 10) / 2 = 115 between centres and then sit at 10, 125 and 240.
    if (n <= 1)
      S = BarLayoutRound(L);
    else if (face.positionType == bpt_EqualCenters)
      S = BarLayoutRound((L - d1 / 2 - dn / 2) / (n - 1));
    else
      S = BarLayoutRound((L - SumOfSlotDiameters(face, n)) / (n - 1));
  }
  const QList<double> centres = RowCentres(face, n, S, d1 / 2);
  // A row that does not fill the width is centred by its real extent: in a section 300 wide, bars
  // ending at 220 start at 40. The test on n protects last() from an empty list.
  if (!face.fitFullWidth && group.placement == BarLayoutPlacement::CenterPoint && n > 0)
    A.X = BarLayoutRound((W - (centres.last() + dn / 2)) / 2);

  // 5. First-bar adjustment.
  if (line && !topRow && group.placement == BarLayoutPlacement::CoverPoints) {
    switch (group.startCorner) {
      case BarLayoutCorner::TopLeft: A.Y = B.Y; break;
      case BarLayoutCorner::TopRight: A = B; break;
      case BarLayoutCorner::BottomRight: A.X = B.X; break;
      case BarLayoutCorner::BottomLeft: break;
    }
  } else if (line && !topRow && group.placement == BarLayoutPlacement::CenterPoint) {
    if (face.fitFullWidth) {
      const double P = n <= 1 ? L : L - d1 / 2 - dn / 2;
      A.X = BarLayoutRound((W - P) / 2 - d1 / 2);
    }
    // Each bar is raised by half its diameter in step 6, so this puts the first centre at half the
    // section height, level with the pivot used for the slope.
    A.Y = BarLayoutRound(H / 2 - d1 / 2);
  } else if (!line && topRow && group.placement != BarLayoutPlacement::ReferencePoint) {
    A.Y = B.Y;
  } else if (!line && topRow) {
    // The row is set above the higher of the two columns. With no column bars it is spaced from
    // the first bottom bar by the left face's settings, and with no bars there either it stays at
    // the reference point.
    if (left.numberOfBars() > 0 || right.numberOfBars() > 0) {
      double yL = 0;
      double yR = 0;
      if (left.numberOfBars() > 0) yL = TopRowFromColumn(left, group, d1);
      if (right.numberOfBars() > 0) yR = TopRowFromColumn(right, group, d1);
      A.Y = BarLayoutRound(std::max(yL, yR));
    } else if (bottom.numberOfBars() > 0) {
      const double y1 = bottom.barPoints.first().Y;
      const double e1 = bottom.SlotDiameter(1);
      if (left.positionType == bpt_EqualCenters)
        A.Y = BarLayoutRound(y1 + left.barDistance + d1 / 2);
      else
        A.Y = BarLayoutRound(y1 + e1 / 2 + left.barDistance + d1);
    }
  }

  // 6. Positions; the top row of a rectangle hangs below its line.
  BarLayoutResult result;
  const bool hanging = topRow && !line;
  for (int k = 1; k <= n; ++k) {
    const double dk = face.SlotDiameter(k);
    result.points.append(Offset(A, centres[k - 1], hanging ? -dk / 2 : dk / 2));
  }

  // 8. Slope of a line.
  if (line && n > 1) {
    const bool centred = group.placement == BarLayoutPlacement::CenterPoint;
    const TPoint pivot = centred ? SectionCentre(group) : result.points.first();
    // When the first bar is the pivot, turning starts at the second; about the section centre
    // every bar is turned.
    for (int k = centred ? 0 : 1; k < n; ++k) result.points[k] = TurnBarPoint(pivot, result.points[k], face.angle);
  }
  return result;
}

BarLayoutResult LayoutBarColumn(const BarLayoutGroup& group, const BarLayoutFace& face, bool rightColumn,
                                const BarLayoutFace& top, const BarLayoutFace& bottom) {
  using namespace bar_layout_detail;
  const double W = group.sectionWidth;
  const double H = group.sectionHeight;

  // 1. Start point, length and direction.
  TPoint P0;
  double L = group.depth;
  bool downwards = false;
  switch (group.placement) {
    case BarLayoutPlacement::ReferencePoint:
      if (!rightColumn) {
        P0 = group.referencePoint;
      } else {
        TPoint t;
        TPoint b;
        if (top.numberOfBars() > 0) {
          const double dt = top.SlotDiameter(top.numberOfBars());
          t = Offset(top.barPoints.last(), dt / 2, dt / 2);
        }
        if (bottom.numberOfBars() >= 2) {
          const double db = bottom.SlotDiameter(bottom.numberOfBars());
          b = Offset(bottom.barPoints.last(), db / 2, -db / 2);
        }
        // The row reaching further right sets the column's outer edge. The column runs down from
        // the top row if that one reaches further, otherwise up from the bottom row.
        downwards = t.X > b.X;
        P0 = downwards ? t : b;
      }
      break;
    case BarLayoutPlacement::CenterPoint: {
      const TPoint C = SectionCentre(group);
      const double halfWidth = BarLayoutRound(group.width / 2);
      P0 = Offset(C, rightColumn ? halfWidth : -halfWidth, BarLayoutRound(-group.depth / 2));
      break;
    }
    case BarLayoutPlacement::CoverPoints:
      P0 = rightColumn ? TPoint{BarLayoutRound(W) - group.coverPointTR.X, group.coverPointBL.Y} : group.coverPointBL;
      L = double(BarLayoutRound(H)) - group.coverPointTR.Y - P0.Y;
      break;
  }

  // 2. Corner bars of the rows.
  const bool hasTop = top.barCount > 0;
  const bool hasBottom = bottom.barCount > 0;
  const double DT = top.LargestSlotDiameter();
  const double DB = bottom.LargestSlotDiameter();

  // 3. Count over the corners and the column's own slots.
  const int corners = (hasTop ? 1 : 0) + (hasBottom ? 1 : 0);
  auto columnSlot = [&](int k) {
    // The corner bars take the first slots so that their room is used up before the column's own
    // bars are counted. With both rows, slot 3 is own slot 1; with a bottom row alone, slot 1 is
    // own slot 1 and slot 3 is own slot 2.
    if (k == 1 && hasTop) return DT;
    if (k == 2 && hasBottom) return DB;
    // Own slots are numbered from 1 past the corners met so far.
    int own = k;
    if (hasTop) --own;
    if (hasBottom && k >= 2) --own;
    return face.SlotDiameter(own);
  };
  // Corner slots are not the column's own bars, so they do not count against its BarCount.
  const int maxSlots = face.barCount <= 0 ? corners
                       : face.barCount > std::numeric_limits<int>::max() - corners
                           ? std::numeric_limits<int>::max()
                           : face.barCount + corners;
  const int slotCount = BarFitCount(L, face.barDistance, face.positionType, maxSlots, columnSlot);
  // A short column may not even hold its corners: one slot counted against two corners gives -1,
  // which becomes 0. The inner max keeps the upper bound from dropping below the lower one, as
  // std::clamp requires.
  const int n = std::clamp(slotCount - corners, 0, std::max(face.barCount, 0));
  const int N = n + corners;

  // 4. Spacing.
  double S = face.barDistance;
  if (face.fitFullWidth) {
    // N slots have N - 1 gaps, corners included. With a length of 460, corner bars of 20 and three
    // own bars, the centre spacing is (460 - 10 - 10) / 4 = 110.
    if (N <= 1) {
      S = BarLayoutRound(L);
    } else if (face.positionType == bpt_EqualCenters) {
      const double eT = hasTop ? DT / 2 : face.SlotDiameter(1) / 2;
      const double eB = hasBottom ? DB / 2 : face.SlotDiameter(n) / 2;
      S = BarLayoutRound((L - eT - eB) / (N - 1));
    } else {
      const double corner = (hasTop ? DT : 0) + (hasBottom ? DB : 0);
      S = BarLayoutRound((L - corner - SumOfSlotDiameters(face, n)) / (N - 1));
    }
  }

  // 5.-6. Positions.
  BarLayoutResult result;
  // q is the distance travelled from P0. It starts at the bottom corner bar's centre for equal
  // centres and at its far edge for a clear gap; if it is 0, the first bar is set against the
  // start itself.
  double q = face.positionType == bpt_EqualCenters ? DB / 2 : DB;
  for (int k = 1; k <= n; ++k) {
    const double dk = face.SlotDiameter(k);
    const double ak = face.HalfSpacing(k);
    if (q == 0)
      q = dk / 2;
    else
      q = q + S + ak;
    if (!rightColumn)
      result.points.append(Offset(P0, dk / 2, q));
    else
      result.points.append(Offset(P0, -dk / 2, downwards ? -q : q));
    // For a clear gap this moves q on to the bar's far edge, from where the next gap is measured;
    // for equal centres it adds 0.
    q += ak;
  }
  return result;
}

BarLayoutResult LayoutBarRing(const BarLayoutGroup& group, const BarLayoutFace& face) {
  using namespace bar_layout_detail;
  // 1. Centre and radius.
  TPoint M;
  double R = group.depth / 2;
  switch (group.placement) {
    case BarLayoutPlacement::ReferencePoint:
      M = Offset(group.referencePoint, group.depth / 2, group.depth / 2);
      break;
    case BarLayoutPlacement::CoverPoints: {
      const double w = group.sectionWidth - group.coverPointBL.X - group.coverPointTR.X;
      const double h = group.sectionHeight - group.coverPointBL.Y - group.coverPointTR.Y;
      // The ring takes the largest circle that fits between the covers, centred in the space they
      // leave.
      R = std::min(w, h) / 2;
      M = Offset(group.coverPointBL, w / 2, h / 2);
      break;
    }
    case BarLayoutPlacement::CenterPoint:
      M = SectionCentre(group);
      break;
  }

  // 2.-3. Circle of the bar centres and count.
  const double radius = R - face.LargestSlotDiameter() / 2;
  const double C = 2 * std::numbers::pi * radius;
  const int n = BarFitCount(C, face.barDistance, face.positionType, face.barCount,
                            [&face](int k) { return face.SlotDiameter(k); });
  BarLayoutResult result;
  // Written as !(C > 0), the test also catches NaN, and it keeps the division by C below away from
  // zero.
  if (n <= 0 || !(C > 0)) return result;

  // 4. Spacing.
  double S = face.barDistance;
  if (face.fitFullWidth) {
    // A closed ring has as many gaps as bars, hence n and not n - 1. A centre circle of 1194 with
    // 12 bars gives 99.5, or 99 if just below the half.
    if (n <= 1)
      S = BarLayoutRound(C);
    else if (face.positionType == bpt_EqualCenters)
      S = BarLayoutRound(C / n);
    else
      S = BarLayoutRound((C - SumOfSlotDiameters(face, n)) / n);
  }

  // 5. Positions along the arc from the top, clockwise.
  const QList<double> arcs = RowCentres(face, n, S, 0);
  for (double s : arcs) {
    // Arc length becomes an angle from the top: a quarter of C gives 90 degrees, where sine 1 and
    // cosine 0 put the bar at the right.
    const double theta = s * 360 / C;
    result.points.append(Offset(M, SinDeg(theta) * radius, CosDeg(theta) * radius));
    result.bendAngles.append(theta);
  }
  return result;
}
