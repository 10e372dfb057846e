/*
 * Finds the stretch of member between restraints around a point, once for each edge, and reads the
 * moments along it. NearestRestraints gives the raw segments, contraflexure crossings may narrow
 * them, and only then does GetSegmentMoments sample the result through InterpolateSegmentMoment.
 * Both edges read the same moment line, which nothing here alters. A crossing search that
 * overflowed registers a halt and returns before any moment is read, so callers must look at the
 * halted flag first.
 */
#include "RestraintSegments.h"

#include <algorithm>
#include <cmath>

#include "VeskInputCheck.h"

QString TooManyContraflexurePointsMessage() {
  return QStringLiteral(
      "Loading Pattern has created more than 30 points\r\nof contraflexure along the beam.\r\nRevise loading pattern "
      "to reduce number of point loads");
}

// The list needs no order and may hold duplicates; an empty one gives the whole member. With
// restraints at 1000, 3000 and 6000 and the point at 3000, the neighbours are 1000 and 6000; the
// left side is shorter, so the segment becomes 3000 to 6000.
RestraintSegment NearestRestraints(const std::vector<double>& restraints, double distance, double memberLength) {
  RestraintSegment s{0, memberLength};
  bool atPoint = false;
  for (double r : restraints) {
    if (std::abs(r - distance) <= 1e-6)
      atPoint = true;
    else if (r < distance)
      s.left = std::max(s.left, r);
    else
      s.right = std::min(s.right, r);
  }
  // The conditional picks which end to overwrite, so the longer side survives; on a tie the right
  // side is kept.
  if (atPoint) (distance - s.left <= s.right - distance ? s.left : s.right) = distance;
  return s;
}

// For a segment 0 to 6000 with reactions at 2000 and 5000, x = 2500 gives 3000. At x = 2000 the
// sides are 2000 and 3000, and the longer, 3000, is returned.
double ReactionHeldLength(const RestraintSegment& s, double x, const std::vector<double>& reactions) {
  double left = s.left, right = s.right;
  bool atPoint = false;
  for (double r : reactions) {
    if (std::abs(r - x) <= 1e-6)
      atPoint = true;
    else if (r > left && r < x)
      left = r;
    else if (r < right && r > x)
      right = r;
  }
  const double length = atPoint ? std::max(x - left, right - x) : right - left;
  return std::max(length, 0.0);
}

namespace restraint_segments {

// Cubic Hermite between (x0, m0) and (x1, m1) with slopes v0/1000 and
// v1/1000 kNm per mm: exact for a moment line of at most third degree.
double HermiteMoment(double x0, double m0, double v0, double x1, double m1, double v1, double x) {
  // Divides by h, so both callers first rule out spans of 1e-12 or less. Zero end moments with
  // shears 10 and -10 kN over 4000 mm give 5 + 5 = 10 kNm at the middle.
  const double h = x1 - x0, t = (x - x0) / h, t2 = t * t, t3 = t2 * t;
  return (2 * t3 - 3 * t2 + 1) * m0 + (t3 - 2 * t2 + t) * h * v0 / 1000 + (3 * t2 - 2 * t3) * m1 +
         (t3 - t2) * h * v1 / 1000;
}

// Where that cubic over a length h turns (its slope zero), as fractions of
// h strictly between 0 and 1: none, one or two.
std::vector<double> HermiteTurns(double m0, double v0, double m1, double v1, double h) {
  const double s0 = h * v0 / 1000, s1 = h * v1 / 1000;
  // dM/dt = A t^2 + B t + C
  const double A = 6 * m0 + 3 * s0 - 6 * m1 + 3 * s1, B = -6 * m0 - 4 * s0 + 6 * m1 - 2 * s1, C = s0;
  std::vector<double> roots;
  // Tolerances are relative to the largest coefficient, so small and large moments are treated
  // alike. A constant moment has all three near zero and returns no turn.
  const double scale = std::max({std::abs(A), std::abs(B), std::abs(C)});
  if (scale <= 1e-15) return roots;
  // With A near zero the quadratic formula would divide by almost nothing, so the slope is solved
  // as a straight line. Zero end moments with shears 10 and -10 kN over 4000 mm give A = 0, B =
  // -80, C = 40 and a turn at 0.5.
  if (std::abs(A) <= 1e-12 * scale) {
    if (std::abs(B) > 1e-12 * scale) roots.push_back(-C / B);
  } else {
    const double d = B * B - 4 * A * C;
    if (d >= 0) {
      const double r = std::sqrt(d);
      roots.push_back((-B - r) / (2 * A));
      roots.push_back((-B + r) / (2 * A));
    }
  }
  std::vector<double> inside;
  for (double t : roots)
    if (std::isfinite(t) && t > 0 && t < 1) inside.push_back(t);
  return inside;
}

}  // namespace restraint_segments

double InterpolateSegmentMoment(const SegmentMomentLine& line, int index, double x, double current) {
  // The shift matters where two points share a position with different moments: a left end there
  // reads from the second point on, a right end up to the first. Without it both would match the
  // first point.
  if (index == 0) x += 0.001;
  if (index == 4) x -= 0.001;
  // Before the first point the line is taken to rise straight from zero moment at position 0.
  double previousX = 0, previousM = 0;
  const size_t n = std::min(line.positions.size(), line.moments.size());
  const bool cubic = line.shears.size() == n;
  size_t first = 0;
  if (line.ascending) {
    // The points a millimetre and more before x are passed over by the walk
    // below without a match: start it at the last of them.
    const auto begin = line.positions.begin();
    // The 1 mm margin is far wider than the 1e-6 match below, so no matching point is skipped. The
    // halving relies on sorted positions; the ascending flag must not be set otherwise.
    first = size_t(std::lower_bound(begin, begin + std::ptrdiff_t(n), x - 1.0) - begin);
    if (first > 0) {
      previousX = line.positions[first - 1];
      previousM = line.moments[first - 1];
    }
  }
  for (size_t i = first; i < n; ++i) {
    const double px = line.positions[i], pm = line.moments[i];
    // A moment of 0.01 kNm or less read directly at a point counts as zero; interpolated values
    // are not rounded this way.
    if (std::abs(x - px) <= 1e-6) return std::abs(pm) > 0.01 ? pm : 0;
    if (x < px) {
      const double span = px - previousX;
      // Reached, for instance, when x is just below 0 and the first point is at 0; it avoids a
      // division by zero.
      if (span <= 1e-12) return pm;
      // The start of the member (before the first point) has no shear.
      if (cubic && i > 0)
        return restraint_segments::HermiteMoment(previousX, previousM, line.shears[i - 1], px, pm, line.shears[i], x);
      return previousM + (pm - previousM) * (x - previousX) / span;
    }
    previousX = px;
    previousM = pm;
  }
  return current;
}

SegmentMoments GetSegmentMoments(const SegmentMomentLine& line, const RestraintSegment& s,
                                 const SegmentMoments& previous) {
  // The previous values serve as fallbacks for samples past the last point, and the previous
  // largest also stays in the running, so pass nonzero ones only when that carry-over is wanted.
  SegmentMoments m = previous;
  const double a = s.left, b = s.right;
  m[0] = InterpolateSegmentMoment(line, 0, a, m[0]);
  m[4] = InterpolateSegmentMoment(line, 4, b, m[4]);
  m[2] = InterpolateSegmentMoment(line, 2, a + (b - a) / 2, m[2]);
  m[1] = InterpolateSegmentMoment(line, 1, a + (b - a) / 4, m[1]);
  m[3] = InterpolateSegmentMoment(line, 3, a + 3 * (b - a) / 4, m[3]);
  for (int i = 0; i < 5; ++i)
    if (std::abs(m[size_t(i)]) > std::abs(m[5])) m[5] = m[size_t(i)];
  // AS 4100 Eq 5.6.1.1(2) takes the segment's largest moment, which a load
  // between the quarter points puts between the samples: the line's own
  // points inside the segment, and where its cubic turns between two of
  // them.
  const auto keep = [&](double v) {
    if (std::abs(v) > std::abs(m[5])) m[5] = v;
  };
  const size_t n = std::min(line.positions.size(), line.moments.size());
  const bool cubic = line.shears.size() == n;
  for (size_t i = 0; i < n; ++i) {
    const double x = line.positions[i];
    if (x > a && x < b) keep(std::abs(line.moments[i]) > 0.01 ? line.moments[i] : 0);
    if (!cubic || i == 0) continue;
    const double x0 = line.positions[i - 1], x1 = x, h = x1 - x0;
    // Skips intervals wholly outside the segment and pairs of points at one position, which have
    // no length to divide by.
    if (h <= 1e-12 || x1 <= a || x0 >= b) continue;
    for (double t : restraint_segments::HermiteTurns(line.moments[i - 1], line.shears[i - 1], line.moments[i],
                                                     line.shears[i], h)) {
      // An interval may only partly overlap the segment, so each turn's own position is tested as
      // well.
      const double xt = x0 + t * h;
      if (xt > a && xt < b)
        keep(restraint_segments::HermiteMoment(x0, line.moments[i - 1], line.shears[i - 1], x1, line.moments[i],
                                               line.shears[i], xt));
    }
  }
  return m;
}

RestraintSegmentResult GetRestraintSegmentMoments(const RestraintSegmentInputs& in) {
  ContraflexureSearch search;
  // Timber needs the search even without restraints at crossings, because an overflow halts it
  // too; otherwise the empty search is never read.
  if (in.restraintsAtPointsOfCF || in.isTimber)
    search = FindContraflexurePositions(in.line.positions, in.line.moments, in.memberLength, kMaxContraflexurePoints);
  return GetRestraintSegmentMoments(in, in.line, search);
}

RestraintSegmentResult GetRestraintSegmentMoments(const RestraintSegmentInputs& in, const SegmentMomentLine& line,
                                                  const ContraflexureSearch& search) {
  RestraintSegmentResult r;
  const RestraintSegment top = NearestRestraints(in.topRestraints, in.distance, in.memberLength);
  const RestraintSegment bottom = NearestRestraints(in.bottomRestraints, in.distance, in.memberLength);
  r.first = in.compressionOnTop ? top : bottom;
  r.second = in.compressionOnTop ? bottom : top;

  if ((in.restraintsAtPointsOfCF || in.isTimber) && search.overflow) {
    RegisterInputError(icc_CalculationHalted, TooManyContraflexurePointsMessage());
    r.halted = true;
    return r;
  }
  if (in.isTimber && in.optimalDesign) {
    // The compression segment keeps its length, cut to whole millimetres, but is centred on
    // distanceOrg. A segment 1000 to 4000.6 with distanceOrg 2000 becomes 500 to 3500; with
    // distanceOrg 1000 it is clipped to 0 to 2500, not shifted.
    const double length = std::trunc(r.first.right - r.first.left);
    r.first.left = std::max(0.0, in.distanceOrg - length / 2);
    r.first.right = std::min(in.memberLength, in.distanceOrg + length / 2);
  }
  if (in.restraintsAtPointsOfCF) {
    const double x = in.distance;
    for (RestraintSegment* s : {&r.first, &r.second})
      for (int c : search.positions) {
        // A crossing at the point itself ends the segment there, leaving the part before it,
        // whichever side is longer. A segment 0 to 6000 with x = 2000 and crossings 2000 and 4500
        // ends as 0 to 2000.
        if (std::abs(c - x) <= 1e-6 && c >= s->left && c <= s->right)
          s->right = c;
        else if (c > x && c < s->right)
          s->right = c;
        else if (c < x && c > s->left)
          s->left = c;
      }
  }
  r.firstMoments = GetSegmentMoments(line, r.first);
  r.secondMoments = GetSegmentMoments(line, r.second);
  return r;
}
