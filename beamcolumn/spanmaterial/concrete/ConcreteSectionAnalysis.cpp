/*
 * Finds the neutral axis of a reinforced section by clipping its contours with a line, summing
 * concrete and bar forces on either side and shifting the line until they balance.
 * RecalculateProperties1 drives this: it calls RecalculateNeutralAxis for each trial origin and
 * reads the forces back from results. That evaluation in turn runs RecalculateAxialCapacityLine
 * for both sides. The split faces are shared state that each new split overwrites, so area and
 * centroid queries answer for the latest line only.
 */
#include "ConcreteSectionAnalysis.h"

#include <algorithm>
#include <cmath>

#include "VeskMaths.h"

namespace concrete_section_analysis {

// The direction vector has length 100, so the result is 100 times the signed distance and Distance
// divides it out. At angle 0 a point 30 above the line gives 3000, which makes "left" the upper
// side.
double Cross(const ConcreteAxisLine& line, const ConcreteSectionPoint& q) {
  const double dx = 100 * CosDeg(line.angle), dy = 100 * SinDeg(line.angle);
  return dx * (q.y - line.p.y) - dy * (q.x - line.p.x);
}

// Shoelace area, always positive, and its centroid.
double PolygonArea(const ConcreteSectionPolygon& poly, ConcreteSectionPoint* centroid) {
  double a = 0, cx = 0, cy = 0;
  const auto& pts = poly.points;
  for (size_t i = 0; i < pts.size(); ++i) {
    const auto& p = pts[i];
    const auto& q = pts[(i + 1) % pts.size()];
    const double c = p.x * q.y - q.x * p.y;
    a += c;
    cx += (p.x + q.x) * c;
    cy += (p.y + q.y) * c;
  }
  // Here a is twice the signed area, so the usual divisor of six areas becomes 3 * a. Its sign
  // cancels, giving the same centroid for clockwise and anticlockwise contours. A degenerate
  // contour leaves the caller's value unchanged.
  if (centroid && std::abs(a) > 1e-12) *centroid = {cx / (3 * a), cy / (3 * a)};
  return std::abs(a) / 2;
}

// The part of a contour on one side of the line (Sutherland-Hodgman against
// a half plane); the area stays right for concave contours too.
ConcreteSectionPolygon Clip(const ConcreteSectionPolygon& poly, const ConcreteAxisLine& line, bool left) {
  ConcreteSectionPolygon out;
  out.hole = poly.hole;
  const auto& pts = poly.points;
  // A point on the line belongs to the right part, as in OnLeft, so it is never kept on both
  // sides.
  const auto inside = [&](double s) { return left ? s > 0 : s <= 0; };
  for (size_t i = 0; i < pts.size(); ++i) {
    const auto& a = pts[i];
    const auto& b = pts[(i + 1) % pts.size()];
    const double sa = Cross(line, a), sb = Cross(line, b);
    if (inside(sa)) out.points.push_back(a);
    if (inside(sa) != inside(sb) && sa != sb) {
      // The crossing divides the edge in the ratio of the distances: sa = 3000 and sb = -1000 give
      // t = 0.75 from a towards b.
      const double t = sa / (sa - sb);
      out.points.push_back({a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)});
    }
  }
  if (out.points.size() < 3) out.points.clear();
  return out;
}

// Holes enter with negative area and negative moment, so the contours may come in any order. A net
// area near zero returns the centroid (0, 0) instead of dividing by it.
double NetArea(const std::vector<ConcreteSectionPolygon>& faces, ConcreteSectionPoint* centroid) {
  double area = 0, mx = 0, my = 0;
  for (const auto& f : faces) {
    ConcreteSectionPoint c;
    const double a = PolygonArea(f, &c) * (f.hole ? -1 : 1);
    area += a;
    mx += a * c.x;
    my += a * c.y;
  }
  if (centroid) *centroid = std::abs(area) > 1e-6 ? ConcreteSectionPoint{mx / area, my / area} : ConcreteSectionPoint{};
  return area;
}

}  // namespace concrete_section_analysis

using namespace concrete_section_analysis;

bool ConcreteAxisLine::OnLeft(const ConcreteSectionPoint& q) const { return Cross(*this, q) > 0; }

double ConcreteAxisLine::Distance(const ConcreteSectionPoint& q) const { return std::abs(Cross(*this, q)) / 100; }

ConcreteSectionPoint ConcreteAxisLine::Moved(const ConcreteSectionPoint& q, double d) const {
  return {q.x - d * SinDeg(angle), q.y + d * CosDeg(angle)};
}

ConcreteSectionAnalysis::ConcreteSectionAnalysis(std::vector<ConcreteSectionPolygon> section,
                                                 std::vector<ConcreteSectionBar> bars, double fc, double gamma)
    : p_section(std::move(section)), p_bars(std::move(bars)), p_fc(fc), p_gamma(gamma) {
  p_area = NetArea(p_section, &p_centroid);
  bool first = true;
  for (const auto& f : p_section)
    for (const auto& p : f.points) {
      // The first point sets all four bounds; starting from the zero defaults would stretch the
      // box to the coordinate origin.
      if (first || p.x < p_minX) p_minX = p.x;
      if (first || p.x > p_maxX) p_maxX = p.x;
      if (first || p.y < p_minY) p_minY = p.y;
      if (first || p.y > p_maxY) p_maxY = p.y;
      first = false;
    }
  origin = p_centroid;
}

// Contours with no part on a side are left out of that side's list, so either list may be empty.
void ConcreteSectionAnalysis::SplitFacesByLine(const ConcreteAxisLine& line) {
  p_left.clear();
  p_right.clear();
  for (const auto& f : p_section) {
    auto l = Clip(f, line, true);
    if (!l.points.empty()) p_left.push_back(std::move(l));
    auto r = Clip(f, line, false);
    if (!r.points.empty()) p_right.push_back(std::move(r));
  }
}

// Needs a preceding SplitFacesByLine. The distance and bar queries below take their own line and
// work on the whole section instead.
double ConcreteSectionAnalysis::GetAreaOnSide(bool left) const { return NetArea(left ? p_left : p_right, nullptr); }

ConcreteSectionPoint ConcreteSectionAnalysis::GetCentroidOnSide(bool left) const {
  ConcreteSectionPoint c;
  NetArea(left ? p_left : p_right, &c);
  return c;
}

double ConcreteSectionAnalysis::GetMaxDistanceOnSide(const ConcreteAxisLine& line, bool left) const {
  double best = 0;
  for (const auto& f : p_section)
    for (const auto& p : f.points)
      if (line.OnLeft(p) == left) best = std::max(best, line.Distance(p));
  return best;
}

ConcreteSectionPoint ConcreteSectionAnalysis::GetFarthestPointOnSide(const ConcreteAxisLine& line, bool left) const {
  ConcreteSectionPoint found = origin;
  // Starting below zero lets a point lying exactly on the line be found. With no point on the
  // side, origin is returned, so the distance to an axis through origin becomes 0.
  double best = -1;
  for (const auto& f : p_section)
    for (const auto& p : f.points)
      if (line.OnLeft(p) == left && line.Distance(p) > best) {
        best = line.Distance(p);
        found = p;
      }
  return found;
}

double ConcreteSectionAnalysis::GetBarYieldForceOnSide(const ConcreteAxisLine& line, bool left) const {
  double sum = 0;
  for (const auto& b : p_bars)
    if (line.OnLeft(b.at) == left) sum += b.fsy * b.area;
  return sum;
}

double ConcreteSectionAnalysis::GetBarMomentOnSide(const ConcreteAxisLine& line, bool left) const {
  double sum = 0;
  for (const auto& b : p_bars)
    if (line.OnLeft(b.at) == left) sum += b.fsy * b.area * line.Distance(b.at);
  return sum;
}

// Strains vary linearly from the extreme fibre on the chosen side, with zero strain at origin.
// Bars on that side count as negative and the others as positive, so the result is a net force.
double ConcreteSectionAnalysis::GetBarStrainForceOnSide(const ConcreteAxisLine& line, bool left) const {
  const ConcreteAxisLine fibre{GetFarthestPointOnSide(line, left), angle};
  double dmax = 0;
  // Depth of the bar farthest from the fibre; that bar is taken at yield whatever its computed
  // strain.
  for (const auto& b : p_bars)
    if (fibre.OnLeft(b.at) != left) dmax = std::max(dmax, fibre.Distance(b.at));
  const double dn = fibre.Distance(origin);
  // With the axis at the fibre itself there is no strain gradient, and the division by dn below
  // would fail.
  if (!(dn > 0)) return 0;
  double sum = 0;
  for (const auto& b : p_bars) {
    // With dn = 100 and ymod = 200000, a bar at ds = 150 has strain 0.0015 and 300 MPa; at ds =
    // 200 it reaches 600 MPa and is held at fsy.
    const double ds = fibre.Distance(b.at);
    // A strain of 0.003 at the extreme fibre; steel carries no more than yield.
    const double stress =
        std::abs(ds - dmax) < 1e-6 ? b.fsy : std::min(std::abs((ds - dn) * 0.003 / dn) * b.ymod, b.fsy);
    sum += line.OnLeft(b.at) == left ? -stress * b.area : stress * b.area;
  }
  return sum;
}

void ConcreteSectionAnalysis::RecalculateStartingNeutralAxis(double momentX, double momentY) {
  // Drops the origin left by an earlier balance, so the search starts from the centroid again.
  origin = p_centroid;
  if (std::abs(momentX) < 1e-6 && std::abs(momentY) < 1e-6)
    angle = 0;
  else if (std::abs(momentX) < 1e-6)
    angle = 90;
  else
    // The axis runs along the moment vector, so a moment about x alone
    // gives a horizontal axis.
    angle = AngleOfVector(momentY, momentX);
}

// Shifts the dividing line from the axis towards the extreme compression fibre, left for a
// positive moment and right otherwise. With the fibre 200 away and gamma 0.85 it moves 30, leaving
// a block 170 deep. Without applyGamma the line stays on the axis.
ConcreteAxisLine ConcreteSectionAnalysis::StressBlockLine(const ConcreteSectionPoint& through, bool positiveMoment,
                                                          bool applyGamma) {
  const double g = applyGamma ? p_gamma : 1.0;
  const ConcreteAxisLine a{through, angle};
  const ConcreteSectionPoint e = GetFarthestPointOnSide(a, positiveMoment);
  double h = a.Distance(e) * (1 - g);
  if (!positiveMoment) h = -h;
  return ConcreteAxisLine{a.Moved(through, h), angle};
}

bool ConcreteSectionAnalysis::RecalculateNeutralAxis(bool positiveMoment, bool applyGamma) {
  ConcreteSectionResults& r = results;
  r.TotalArea = r.LeftArea = r.RightArea = r.CcLeft = r.CcRight = 0;
  r.MaxDistLeft = r.MaxDistRight = r.FbRatioLeft = r.FbRatioRight = 0;
  r.ConcCompArea = r.ConcAxialCap = 0;
  if (!valid) return true;

  const ConcreteAxisLine a{origin, angle};
  SplitFacesByLine(a);
  const ConcreteAxisLine b = StressBlockLine(origin, positiveMoment, applyGamma);
  SplitFacesByLine(b);

  r.TotalArea = p_area;
  // Only the left area is rounded; the right one is the remainder, so the two still add up to
  // TotalArea.
  r.LeftArea = std::nearbyint(GetAreaOnSide(true));
  r.RightArea = r.TotalArea - r.LeftArea;
  r.CentroidXY = p_centroid;
  r.LeftCentroidXY = GetCentroidOnSide(true);
  r.RightCentroidXY = GetCentroidOnSide(false);

  r.CcTotal = r.TotalArea * p_fc;
  // Gamma is applied once, either through the line or as a factor: a compressed rectangle 300 wide
  // and 200 deep gives 60000 * 0.85 = 51000, the same as 300 * 170.
  r.CcLeft = ForceGamma(applyGamma) * 0.85 * r.LeftArea * p_fc;
  r.CcRight = ForceGamma(applyGamma) * 0.85 * r.RightArea * p_fc;
  r.MaxDistLeft = GetMaxDistanceOnSide(a, true);
  r.MaxDistRight = GetMaxDistanceOnSide(a, false);
  r.FbRatioLeft = GetBarStrainForceOnSide(a, true);
  r.FbRatioRight = GetBarStrainForceOnSide(a, false);
  r.FbLeft = GetBarYieldForceOnSide(a, true);
  r.FbRight = GetBarYieldForceOnSide(a, false);
  r.No = r.CcTotal + r.FbLeft + r.FbRight;

  r.Dg = p_maxY - r.LeftCentroidXY.y;
  // This line is horizontal at the top of the section whatever the axis angle, so the bar lever
  // arms are depths below the top, like Dg.
  const ConcreteAxisLine top{{p_minX, p_maxY}, 0};
  r.MbLeft = GetBarMomentOnSide(top, true);
  r.MbRight = GetBarMomentOnSide(top, false);
  r.Dq = r.No != 0 ? (r.CcLeft * r.Dg + r.MbLeft + r.MbRight) / r.No : 0;

  RecalculateAxialCapacityLine(true, positiveMoment, applyGamma);
  RecalculateAxialCapacityLine(false, positiveMoment, applyGamma);
  // The capacity searches have overwritten the split, so it is restored for leftFaces and
  // rightFaces.
  SplitFacesByLine(b);
  return true;
}

void ConcreteSectionAnalysis::RecalculateAxialCapacityLine(bool left, bool positiveMoment, bool applyGamma) {
  ConcreteSectionResults& r = results;
  ConcreteSectionPoint p = p_centroid;
  // The concrete area that would match the yield force of the bars on the opposite side at a
  // stress of fc.
  const double q = p_fc != 0 ? (left ? r.FbRight : r.FbLeft) / p_fc : 0;
  (left ? r.ACOriginLeft : r.ACOriginRight) = p;
  ConcreteAxisLine line = StressBlockLine(p, positiveMoment, applyGamma);
  SplitFacesByLine(line);
  double c = ForceGamma(applyGamma) * GetAreaOnSide(left);
  double tolerance = 0.001 * std::max(c, q);
  double step = std::min(p_maxX - p_minX, p_maxY - p_minY) / 2;
  for (int moves = 0; moves < 20 && std::abs(c - q) > tolerance; ++moves) {
    const bool shrink = c > q;
    // The line moves into the measured side to shrink it and away from it to enlarge it. A 300 by
    // 600 section starts with step 150, so the moves are 75, 37.5 and so on, down to 0.5 mm.
    p = line.Moved(p, (left == shrink ? 1 : -1) * step / 2);
    (left ? r.ACOriginLeft : r.ACOriginRight) = p;
    line = StressBlockLine(p, positiveMoment, applyGamma);
    SplitFacesByLine(line);
    c = ForceGamma(applyGamma) * GetAreaOnSide(left);
    tolerance = 0.001 * std::max(c, q);
    step = std::max(step / 2, 1.0);
  }
  (left ? r.ACLeftCentroidXY : r.ACRightCentroidXY) = GetCentroidOnSide(left);
}

// Starts from the current origin and angle, so these must be set beforehand, and leaves the
// balanced position in origin.
void ConcreteSectionAnalysis::RecalculateProperties1(bool positiveMoment) {
  RecalculateNeutralAxis(positiveMoment, false);
  const auto forces = [&](double& p, double& r) {
    // p belongs to the left side and r to the right, with concrete on the compression side and bar
    // yield on the other.
    p = positiveMoment ? results.CcLeft : results.FbLeft;
    r = positiveMoment ? results.FbRight : results.CcRight;
  };
  double p = 0, r = 0;
  forces(p, r);
  double tolerance = 0.001 * std::max(p, r);
  // The halving moves reach as far as the first step: the larger side covers
  // every balance inside the section (half the smaller side left a deep beam's
  // axis short of its balance, with the forces still unequal).
  double step = std::max(p_maxX - p_minX, p_maxY - p_minY);
  const ConcreteAxisLine a0{origin, angle};
  for (int moves = 0; moves < 20 && std::abs(p - r) > tolerance; ++moves) {
    // Moving left reduces p and raises r for either moment sign. Bar forces jump as the axis
    // passes a bar, so exact balance may not exist and the move limit ends the search.
    origin = a0.Moved(origin, p > r ? step / 2 : -step / 2);
    RecalculateNeutralAxis(positiveMoment, false);
    forces(p, r);
    tolerance = 0.001 * std::max(p, r);
    step /= 2;
  }
  // The trials used gamma as a factor on the area; this last pass fills results from the actual
  // stress-block line.
  RecalculateNeutralAxis(positiveMoment, true);
}
