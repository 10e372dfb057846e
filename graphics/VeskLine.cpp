/*
 * Does the line geometry for plan and space, tests polygons for overlap with it, and finds the
 * extremes and in-between values of result diagrams. Points are stored in single precision, so the
 * line methods widen them to doubles, calculate, and round once when a point is returned. Most
 * distance and mirror methods build on the foot of the perpendicular, and the segment
 * intersections build on the one for endless lines. A result line is filled with initial points
 * first; Recalculate then appends a result point for each of them and marks the extremes, so
 * ClearPoints comes before a new filling.
 */
#include "VeskLine.h"

#include <algorithm>
#include <cmath>

#include "VeskMaths.h"
#include "VeskXMLWriter.h"

VESK_CLASS_IMPL(VeskLineClass, VeskObjectClass)
VESK_CLASS_IMPL(PlanePointClass, VeskObjectClass)
VESK_CLASS_IMPL(ResultPlanePointClass, PlanePointClass)
VESK_CLASS_IMPL(VeskResultLineClass, VeskObjectClass)

namespace {

// Vector arithmetic in doubles on single-precision points.
struct Vec {
  double x = 0, y = 0, z = 0;
};
Vec V(const TPoint3D& p) { return {p.X, p.Y, p.Z}; }
Vec Sub(const Vec& a, const Vec& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Vec Add(const Vec& a, const Vec& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
Vec Scale(const Vec& a, double f) { return {a.x * f, a.y * f, a.z * f}; }
double Dot(const Vec& a, const Vec& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Vec Cross(const Vec& a, const Vec& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
double Length(const Vec& a) { return std::sqrt(Dot(a, a)); }
TPoint3D P(const Vec& v) { return MakePoint3D(v.x, v.y, v.z); }
// Lifts an integer plan point to z = 0 so that the polygon tests can use the line methods.
TPoint3D P(const TPoint& p) { return MakePoint3D(p.X, p.Y, 0); }

}  // namespace

// ---------------------------------------------------------------------------
// VeskLineClass

VeskLineClass::VeskLineClass(VeskObjectClass* parent) : VeskObjectClass(parent) {}

VeskLineClass::VeskLineClass(VeskObjectClass* parent, const TPoint3D& a, const TPoint3D& b)
    : VeskObjectClass(parent), p_P1(a), p_P2(b) {}

// The smallest step between two floats, about 1.4e-45, is above this limit, so ends that differ at
// all make a valid line. Methods that divide by the length use their own, coarser limits.
bool VeskLineClass::valid() const { return Length(Sub(V(p_P2), V(p_P1))) > 1e-50; }

double VeskLineClass::segmentLength() const { return Distance3D(p_P1, p_P2); }

TPoint3D VeskLineClass::GetDirection() const { return SubtractPoint3D(p_P2, p_P1); }

// t is a fraction of the length and not limited to the segment: 0 gives p1, 1 gives p2, and -0.3 a
// point before p1.
TPoint3D VeskLineClass::PointOnLine(double t) const {
  return P(Add(V(p_P1), Scale(Sub(V(p_P2), V(p_P1)), t)));
}

// Takes t from the first axis along which the line extends by more than the tolerance, then
// compares the whole point at that t with pt. A line no longer than the tolerance on each axis has
// no usable direction, and no point counts as on it.
bool VeskLineClass::OnLine(const TPoint3D& pt, double tolerance) const {
  const Vec d = Sub(V(p_P2), V(p_P1));
  double t;
  if (std::fabs(d.x) > tolerance)
    t = (double(pt.X) - p_P1.X) / d.x;
  else if (std::fabs(d.y) > tolerance)
    t = (double(pt.Y) - p_P1.Y) / d.y;
  else if (std::fabs(d.z) > tolerance)
    t = (double(pt.Z) - p_P1.Z) / d.z;
  else
    return false;
  return SamePoint3D(PointOnLine(t), pt, tolerance);
}

bool VeskLineClass::OnLineSegment(const TPoint3D& pt, double tolerance) const {
  if (!OnLine(pt, tolerance)) return false;
  const double length = segmentLength();
  // For a point already on the line, being too far from one end means lying beyond the other. With
  // length 10 and tolerance 1, x = 10.8 passes, while x = 11.5 is more than 11 from p1 and fails.
  return Distance3D(pt, p_P1) <= length + tolerance && Distance3D(pt, p_P2) <= length + tolerance;
}

// Looks at X and Y only. The terms reduce to the cross product of p1-p2 and p1-pt being positive,
// so a point on the line is not left of it. For (0,0)-(10,0) and (5,1): 0 < 5 - 5 + 10 is true.
bool VeskLineClass::OnLineLeft(const TPoint3D& pt) const {
  const double ax = p_P1.X, ay = p_P1.Y, bx = p_P2.X, by = p_P2.Y, px = pt.X, py = pt.Y;
  return (bx - ax) * (by - ay) < (px - ax) * (py - ay) + (bx - px) * (by - py) + 2 * (py - ay) * (bx - px);
}

// The cross product is the area of the parallelogram on the line and the vector to pt; divided by
// the base it gives the height. A line without length is treated as the point p1.
double VeskLineClass::PointDistanceFromLine(const TPoint3D& pt) const {
  const Vec d = Sub(V(p_P2), V(p_P1));
  const double length = Length(d);
  if (length == 0) return Distance3D(pt, p_P1);
  return Length(Cross(d, Sub(V(p_P1), V(pt)))) / length;
}

// Signed, measured from p1: for (0,0)-(10,0) the point (-3,4) gives -3. A line without length
// gives 0.
double VeskLineClass::PointDistanceAlongLine(const TPoint3D& pt) const {
  const Vec d = Sub(V(p_P2), V(p_P1));
  const double length = Length(d);
  if (length == 0) return 0;
  return Dot(d, Sub(V(pt), V(p_P1))) / length;
}

// Finds the foot by Pythagoras from the distances to the line and to both ends. For (0,0)-(10,0)
// and (-3,4): d = 4, b = 5, so h = 3; g = 13 exceeds the length 10 and p1 is the nearer end, so h
// becomes -3 and the foot is (-3,0).
TPoint3D VeskLineClass::PointProjectionOnLine(const TPoint3D& pt) const {
  const double length = segmentLength();
  if (length <= 1e-6) return p_P1;
  const double d = PointDistanceFromLine(pt);
  const double b = Distance3D(pt, p_P1);
  const double c = Distance3D(pt, p_P2);
  // Rounding can leave b slightly below d when the foot is at p1; without the clamp the square
  // root would give NaN.
  double h = b * b - d * d <= 0 ? 0 : std::sqrt(b * b - d * d);
  const double g = d >= c ? 0 : std::sqrt(c * c - d * d);
  if (c > b && g > length) h = -h;  // the foot lies before p1
  return PointOnLine(h / length);
}

// The perpendicular distance counts when the foot lies on the segment, or up to 1 unit past an
// end; otherwise the nearer end decides.
double VeskLineClass::PointDistanceFromLineSegment(const TPoint3D& pt) const {
  if (OnLineSegment(PointProjectionOnLine(pt), 1)) return PointDistanceFromLine(pt);
  return std::min(Distance3D(pt, p_P1), Distance3D(pt, p_P2));
}

// Moves pt at right angles to the line in plan and returns it with z = 0. A positive d goes to the
// left of p1-p2: for (0,0)-(10,0), pt (5,0) and d = 2 give (5,2). A line with no length in plan
// gives a default point.
TPoint3D VeskLineClass::PointOnDistanceFromLine(const TPoint3D& pt, double d) const {
  const double dx = double(p_P2.X) - p_P1.X;
  const double dy = double(p_P2.Y) - p_P1.Y;
  const double length = std::sqrt(dx * dx + dy * dy);
  if (length <= 1e-6) return TPoint3D{};
  return MakePoint3D(pt.X - d * dy / length, pt.Y + d * dx / length, 0);
}

TPoint3D VeskLineClass::MirrorPoint(const TPoint3D& pt, double tolerance) const {
  if (OnLine(pt, tolerance)) return pt;
  const Vec foot = V(PointProjectionOnLine(pt));
  // Goes from pt to the foot and as far again: (3,4) mirrored in the X axis has its foot at (3,0)
  // and lands on (3,-4).
  return P(Add(V(pt), Scale(Sub(foot, V(pt)), 2)));
}

double VeskLineClass::AngleWithXAxis(const TPoint3D& a, const TPoint3D& b) {
  return AngleOfVector(double(b.Y) - a.Y, double(b.X) - a.X);
}

// Measures the angle at the shared end, with both vectors pointing away from it, so the result
// runs up to 180: (0,0)-(10,0) followed by (10,0)-(20,0) gives 180, not 0. Z counts too. The last
// branch is also taken when no ends meet; both vectors are then reversed, which leaves the angle
// between the directions unchanged.
double VeskLineClass::AngleXY(const VeskLineClass& line) const {
  if (segmentLength() <= 1e-6 || line.segmentLength() <= 1e-6) return 0;
  Vec a, b;
  if (SamePoint3D(p_P1, line.p_P1, 1e-6)) {
    a = Sub(V(p_P2), V(p_P1));
    b = Sub(V(line.p_P2), V(line.p_P1));
  } else if (SamePoint3D(p_P2, line.p_P1, 1e-6)) {
    a = Sub(V(p_P1), V(p_P2));
    b = Sub(V(line.p_P2), V(line.p_P1));
  } else if (SamePoint3D(p_P1, line.p_P2, 1e-6)) {
    a = Sub(V(p_P2), V(p_P1));
    b = Sub(V(line.p_P1), V(line.p_P2));
  } else {
    a = Sub(V(p_P1), V(p_P2));
    b = Sub(V(line.p_P1), V(line.p_P2));
  }
  return ArcCosDeg(Dot(a, b) / (Length(a) * Length(b)));
}

// The angle tolerance is in degrees. A line without length has a zero normal and counts as
// parallel, which also keeps the division below from a zero length.
bool VeskLineClass::IsLineParallelWith(const VeskLineClass& line, double angleTolerance) const {
  if (OnLine(line.p_P1, 1e-6) && OnLine(line.p_P2, 1e-6)) return true;
  const Vec d1 = Sub(V(p_P2), V(p_P1));
  const Vec d2 = Sub(V(line.p_P2), V(line.p_P1));
  const Vec n = Cross(d1, d2);
  // A normal too short to normalise: the directions are parallel.
  if (!(Length(n) > 1e-50)) return true;
  // Both directions lie in the plane of the normal; the angle between them
  // there is their angle in space.
  double angle = ArcCosDeg(Dot(d1, d2) / (Length(d1) * Length(d2)));
  // Opposite directions are parallel as well: 179.5 degrees becomes 0.5.
  if (angle > 90) angle = 180 - angle;
  return angle < angleTolerance;
}

// Treats both lines as endless. Lines within 1 degree of parallel are refused first, so the normal
// can be scaled to unit length. On failure point keeps its old value.
bool VeskLineClass::IntersectionWithLine(const VeskLineClass& line, TPoint3D& point) const {
  if (IsLineParallelWith(line, 1)) return false;
  const Vec o = V(p_P1);
  const Vec d1 = Sub(V(p_P2), o);
  const Vec d2 = Sub(V(line.p_P2), V(line.p_P1));
  Vec n = Cross(d1, d2);
  n = Scale(n, 1 / Length(n));
  // A plane frame at p1: z the common normal, y across this line.
  Vec uy = Cross(n, Scale(d1, -1));
  uy = Scale(uy, 1 / Length(uy));
  const Vec ux = Cross(uy, n);
  // Drops the offset along the normal. For lines that pass each other in space, the result is
  // therefore the point on this line where they cross when seen along the normal.
  auto local = [&](const TPoint3D& q) {
    const Vec r = Sub(V(q), o);
    return std::pair<double, double>(Dot(ux, r), Dot(uy, r));
  };
  const auto [cx, cy] = local(p_P1);
  const auto [dx, dy] = local(p_P2);
  const auto [ex, ey] = local(line.p_P1);
  const auto [fx, fy] = local(line.p_P2);
  const double den = (fy - ey) * (dx - cx) - (dy - cy) * (fx - ex);
  if (std::fabs(den) < 1e-8) return false;
  // t is the fraction along this line. For (0,0)-(10,0) and (3,-5)-(3,5), den is 100 and t is 30 /
  // 100 = 0.3, giving (3,0).
  const double t = ((fy - ey) * (ex - cx) + (fx - ex) * (cy - ey)) / den;
  const double x = cx + t * (dx - cx);
  const double y = cy + t * (dy - cy);
  point = P(Add(o, Add(Scale(ux, x), Scale(uy, y))));
  return true;
}

bool VeskLineClass::IntersectionWithLineSegment(const VeskLineClass& line, TPoint3D& point,
                                                double tolerance) const {
  TPoint3D q;
  // The check in space also rejects lines that pass each other by more than the tolerance, since q
  // lies on this line and not on the other.
  if (!IntersectionWithLine(line, q) || !line.OnLineSegment(q, tolerance)) return false;
  point = q;
  return true;
}

bool VeskLineClass::LineSegmentIntersectionWithLineSegment(const VeskLineClass& line, TPoint3D& point,
                                                           double tolerance) const {
  TPoint3D q;
  if (!IntersectionWithLine(line, q) || !line.OnLineSegment(q, tolerance) || !OnLineSegment(q, tolerance))
    return false;
  point = q;
  return true;
}

void VeskLineClass::Translate(const TPoint3D& vector) {
  p_P1 = AddPoint3D(p_P1, vector);
  p_P2 = AddPoint3D(p_P2, vector);
}

void VeskLineClass::RotateY(const TPoint3D& origin, double angle) {
  p_P1 = RotatePointAboutY(origin, p_P1, angle);
  p_P2 = RotatePointAboutY(origin, p_P2, angle);
}

void VeskLineClass::RotateZ(const TPoint3D& origin, double angle) {
  p_P1 = RotatePointInPlan(origin, p_P1, angle);
  p_P2 = RotatePointInPlan(origin, p_P2, angle);
}

void VeskLineClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  // A target of another class receives only what the base class copies.
  if (auto* line = dynamic_cast<VeskLineClass*>(target)) {
    line->p_P1 = p_P1;
    line->p_P2 = p_P2;
  }
}

// ---------------------------------------------------------------------------
// Polygon tests

bool PointStrictlyInPolygon(const TPoint& point, const TPointArray& polygon) {
  const TPointF pf{float(point.X), float(point.Y)};
  // Corners are tested separately because OnLineSegment finds nothing on an edge that is no longer
  // than its tolerance on each axis.
  for (const TPoint& v : polygon)
    if (SamePointF(pf, TPointF{float(v.X), float(v.Y)}, 1)) return false;
  const qsizetype n = polygon.size();
  for (qsizetype i = 0; i < n; ++i) {
    const VeskLineClass edge(nullptr, P(polygon[i]), P(polygon[(i + 1) % n]));
    if (edge.OnLineSegment(P(point), 1)) return false;
  }
  return PointInPolygon(point, polygon);
}

// True for a real crossing of edges and also when a corner of one polygon lies strictly inside the
// other. Contact at corners or along a shared edge is not an intersection by itself.
bool PolygonEdgesIntersect(const TPointArray& a, const TPointArray& b) {
  auto near = [](const TPoint& p, const TPoint& q) {
    return SamePointF(TPointF{float(p.X), float(p.Y)}, TPointF{float(q.X), float(q.Y)}, 1);
  };
  auto nearPoint3D = [](const TPoint3D& p, const TPoint& q) {
    return SamePointF(TPointF{p.X, p.Y}, TPointF{float(q.X), float(q.Y)}, 1);
  };
  const qsizetype na = a.size(), nb = b.size();
  for (qsizetype i = 0; i < na; ++i) {
    const TPoint& a1 = a[i];
    const TPoint& a2 = a[(i + 1) % na];
    const VeskLineClass edgeA(nullptr, P(a1), P(a2));
    for (qsizetype j = 0; j < nb; ++j) {
      const TPoint& b1 = b[j];
      const TPoint& b2 = b[(j + 1) % nb];
      // Edges with a common corner meet there anyway, which says nothing about overlap.
      if (near(a1, b1) || near(a1, b2) || near(a2, b1) || near(a2, b2)) continue;
      const VeskLineClass edgeB(nullptr, P(b1), P(b2));
      TPoint3D q;
      if (!edgeA.LineSegmentIntersectionWithLineSegment(edgeB, q, 1e-6)) continue;
      // A corner resting on the other polygon's edge is contact, not a crossing.
      if (nearPoint3D(q, a1) || nearPoint3D(q, a2) || nearPoint3D(q, b1) || nearPoint3D(q, b2)) continue;
      return true;
    }
  }
  // Needed when one polygon lies wholly within the other: a 10 by 10 square in the middle of a 100
  // by 100 one crosses no edge. Both directions are tested, as either may be the inner one.
  for (const TPoint& p : a)
    if (PointStrictlyInPolygon(p, b)) return true;
  for (const TPoint& p : b)
    if (PointStrictlyInPolygon(p, a)) return true;
  return false;
}

// ---------------------------------------------------------------------------
// PlanePointClass

PlanePointClass::PlanePointClass(VeskObjectClass* parent) : VeskObjectClass(parent) {}

void PlanePointClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  if (auto* point = dynamic_cast<PlanePointClass*>(target)) point->p_Point = p_Point;
}

// Writes the raw bytes of the point after the base data; RestoreIt must read in the same order and
// size.
void PlanePointClass::SaveIt(VeskMemoryStream& stream) {
  VeskObjectClass::SaveIt(stream);
  stream.Write(&p_Point, sizeof p_Point);
}

void PlanePointClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskObjectClass::RestoreIt(parent, stream);
  stream.Read(&p_Point, sizeof p_Point);
}

void PlanePointClass::SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) {
  VeskObjectClass::SaveXMLObjects(writer, progress);
  VeskXMLAttributes attributes;
  attributes.AddReal(QStringLiteral("X"), p_Point.X);
  attributes.AddReal(QStringLiteral("Y"), p_Point.Y);
  writer.StartElement(QStringLiteral("PointData"), attributes);
  writer.EndElement(QStringLiteral("PointData"));
}

// Takes one attribute per call, so X and Y may come in either order; records other than PointData
// go to the base class.
void PlanePointClass::RestoreRecord(const QString& recordName, bool firstAttribute, const QString& value,
                                    const QString& attributeName) {
  if (!VeskSameText(recordName, u"PointData")) {
    VeskObjectClass::RestoreRecord(recordName, firstAttribute, value, attributeName);
    return;
  }
  if (VeskSameText(attributeName, u"X"))
    p_Point.X = float(XMLTextToReal(value));
  else if (VeskSameText(attributeName, u"Y"))
    p_Point.Y = float(XMLTextToReal(value));
}

// ---------------------------------------------------------------------------
// ResultPlanePointClass

ResultPlanePointClass::ResultPlanePointClass(VeskObjectClass* parent) : PlanePointClass(parent) {
  resultData.isMaxMin = false;
}

// ---------------------------------------------------------------------------
// VeskResultLineClass

VeskResultLineClass::VeskResultLineClass(VeskObjectClass* parent) : VeskObjectClass(parent) {}

void VeskResultLineClass::CreateLists() {
  VeskObjectClass::CreateLists();
  p_InitialPoints.Clear();
  p_ResultPoints.Clear();
}

void VeskResultLineClass::ClearPoints() {
  p_InitialPoints.Clear();
  p_ResultPoints.Clear();
}

// The list owns the new point. The returned pointer is for filling it in and ends with the list's
// entry, for instance at ClearPoints.
PlanePointClass* VeskResultLineClass::CreateAndAddInitialPlanePoint(const TPointF& point) {
  auto* p = p_InitialPoints.Add(std::make_unique<PlanePointClass>(this));
  p->setPoint(point);
  return p;
}

ResultPlanePointClass* VeskResultLineClass::CreateAndAddResultPoint(const TPointF& point) {
  auto* p = p_ResultPoints.Add(std::make_unique<ResultPlanePointClass>(this));
  p->setPoint(point);
  return p;
}

// Marks the points of the diagram worth labelling: both ends unless their value is practically
// zero, and inner points that are the highest or lowest of their window. List positions count from
// 1. Fewer than two initial points produce no result points.
void VeskResultLineClass::Recalculate() {
  if (p_InitialPoints.count() < 2) return;
  for (const auto& p : p_InitialPoints) CreateAndAddResultPoint(p->point());

  const int n = p_ResultPoints.count();
  std::vector<ResultPlanePointClass*> extremes;
  if (std::fabs(p_ResultPoints.GetItem(1)->Y()) > 1e-6) extremes.push_back(p_ResultPoints.GetItem(1));
  if (std::fabs(p_ResultPoints.GetItem(n)->Y()) > 1e-6) extremes.push_back(p_ResultPoints.GetItem(n));

  // Windows of nine points, each wholly inside the list.
  if (n >= 10) {
    // The window reaches four points to each side. With n = 12, j runs from 5 to 8, and the
    // windows from 1-9 to 4-12.
    for (int j = 5; j <= n - 4; ++j) {
      ResultPlanePointClass* p = p_ResultPoints.GetItem(j);
      bool peak = true, trough = true;
      for (int k = j - 4; k <= j + 4; ++k) {
        const float y = p_ResultPoints.GetItem(k)->Y();
        if (y > p->Y()) peak = false;
        if (y < p->Y()) trough = false;
      }
      if (!peak && !trough) continue;
      // A value is marked once only: if points 20 and 40 both peak at 5.0, point 20 is marked and
      // point 40 skipped. This also leaves one mark on a flat top.
      const bool known = std::any_of(extremes.begin(), extremes.end(), [&](const ResultPlanePointClass* e) {
        return std::fabs(double(e->Y()) - p->Y()) <= 1e-6;
      });
      if (known) continue;
      // isMax marks a trough and isMin a peak, as the diagrams read them.
      p->setIsMax(trough);
      p->setIsMin(peak);
      extremes.push_back(p);
    }
  }
  for (ResultPlanePointClass* p : extremes) p->setIsMaxMin(true);
}

// Interpolates between the first two neighbouring points that enclose the distance, which relies
// on the points being in order of rising X. Outside their range the value is 0.
double VeskResultLineClass::GetValueAtDistance(double distance) const {
  for (int i = 1; i < p_InitialPoints.count(); ++i) {
    const TPointF a = p_InitialPoints.GetItem(i)->point();
    const TPointF b = p_InitialPoints.GetItem(i + 1)->point();
    if (!(a.X <= distance && distance <= b.X)) continue;
    // A vertical step has no single value, and its pair would be parallel to the vertical line
    // below; the first point's value is used.
    if (std::fabs(double(a.X) - b.X) < 1e-6) return a.Y;
    const double m = std::max(a.Y, b.Y);
    const VeskLineClass pair(nullptr, MakePoint3D(a.X, a.Y, 0), MakePoint3D(b.X, b.Y, 0));
    // Only the direction matters, as the intersection is with the endless line. For (0,0)-(10,20)
    // at distance 5 it runs from y = 30 to y = 10 and meets the pair at 10.
    const VeskLineClass vertical(nullptr, MakePoint3D(distance, m + 10, 0), MakePoint3D(distance, m - 10, 0));
    TPoint3D q;
    if (pair.IntersectionWithLine(vertical, q)) return q.Y;
  }
  return 0;
}
