#include "RestraintSegments.h"

#include <algorithm>
#include <cmath>

#include "ContraflexurePoints.h"
#include "VeskInputCheck.h"

QString TooManyContraflexurePointsMessage() {
  return QStringLiteral(
      "Loading Pattern has created more than 30 points\r\nof contraflexure along the beam.\r\nRevise loading pattern "
      "to reduce number of point loads");
}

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
  if (atPoint) (distance - s.left <= s.right - distance ? s.left : s.right) = distance;
  return s;
}

double InterpolateSegmentMoment(const SegmentMomentLine& line, int index, double x, double current) {
  if (index == 0) x += 0.001;
  if (index == 4) x -= 0.001;
  double previousX = 0, previousM = 0;
  const size_t n = std::min(line.positions.size(), line.moments.size());
  for (size_t i = 0; i < n; ++i) {
    const double px = line.positions[i], pm = line.moments[i];
    if (std::abs(x - px) <= 1e-6) return std::abs(pm) > 0.01 ? pm : 0;
    if (x < px) {
      const double span = px - previousX;
      return span > 1e-12 ? previousM + (pm - previousM) * (x - previousX) / span : pm;
    }
    previousX = px;
    previousM = pm;
  }
  return current;
}

SegmentMoments GetSegmentMoments(const SegmentMomentLine& line, const RestraintSegment& s,
                                 const SegmentMoments& previous) {
  SegmentMoments m = previous;
  const double a = s.left, b = s.right;
  m[0] = InterpolateSegmentMoment(line, 0, a, m[0]);
  m[4] = InterpolateSegmentMoment(line, 4, b, m[4]);
  m[2] = InterpolateSegmentMoment(line, 2, a + (b - a) / 2, m[2]);
  m[1] = InterpolateSegmentMoment(line, 1, a + (b - a) / 4, m[1]);
  m[3] = InterpolateSegmentMoment(line, 3, a + 3 * (b - a) / 4, m[3]);
  for (int i = 0; i < 5; ++i)
    if (std::abs(m[size_t(i)]) > std::abs(m[5])) m[5] = m[size_t(i)];
  return m;
}

RestraintSegmentResult GetRestraintSegmentMoments(const RestraintSegmentInputs& in) {
  RestraintSegmentResult r;
  const RestraintSegment top = NearestRestraints(in.topRestraints, in.distance, in.memberLength);
  const RestraintSegment bottom = NearestRestraints(in.bottomRestraints, in.distance, in.memberLength);
  r.first = in.compressionOnTop ? top : bottom;
  r.second = in.compressionOnTop ? bottom : top;

  std::vector<int> crossings;
  if (in.restraintsAtPointsOfCF || in.isTimber) {
    const ContraflexureSearch search =
        FindContraflexurePositions(in.line.positions, in.line.moments, in.memberLength, kMaxContraflexurePoints);
    crossings = search.positions;
    if (search.overflow) {
      RegisterInputError(icc_CalculationHalted, TooManyContraflexurePointsMessage());
      r.halted = true;
      return r;
    }
  }
  if (in.isTimber && in.optimalDesign) {
    const double length = std::trunc(r.first.right - r.first.left);
    r.first.left = std::max(0.0, in.distanceOrg - length / 2);
    r.first.right = std::min(in.memberLength, in.distanceOrg + length / 2);
  }
  if (in.restraintsAtPointsOfCF) {
    const double x = in.distance;
    for (RestraintSegment* s : {&r.first, &r.second})
      for (int c : crossings) {
        if (std::abs(c - x) <= 1e-6 && c >= s->left && c <= s->right)
          s->right = c;
        else if (c > x && c < s->right)
          s->right = c;
        else if (c < x && c > s->left)
          s->left = c;
      }
  }
  r.firstMoments = GetSegmentMoments(in.line, r.first);
  r.secondMoments = GetSegmentMoments(in.line, r.second);
  return r;
}
