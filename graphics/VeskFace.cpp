#include "VeskFace.h"

#include <algorithm>
#include <cmath>

#include "VeskLine.h"
#include "VeskMaths.h"
#include "VeskXMLWriter.h"

VESK_CLASS_IMPL(VeskFacePointClass, VeskObjectClass)
VESK_CLASS_IMPL(VeskFacePointFClass, VeskObjectClass)
VESK_CLASS_IMPL(VeskFaceClass, VeskObjectClass)

namespace {

constexpr double kTwoTo63 = 9.223372036854775808e18;

// Turns (a, b) about (oa, ob); with mirrorB the second coordinate is taken
// with a minus sign.
void Turn(float& a, float& b, double oa, double ob, double angle, bool mirrorB = false) {
  const double da = double(a) - oa;
  const double db = double(b) - ob;
  const double r = std::sqrt(da * da + db * db);
  const double phi = AngleOfVector(db, da);
  a = float(oa + r * CosDeg(phi + angle));
  b = float(mirrorB ? ob - r * SinDeg(phi + angle) : ob + r * SinDeg(phi + angle));
}

std::int32_t RoundToInt32(double v) {
  if (!(v == v)) return 0;
  const double r = std::nearbyint(v);
  if (r >= 2147483647.0) return 2147483647;
  if (r <= -2147483648.0) return -2147483647 - 1;
  return std::int32_t(r);
}

TPoint3D Flat(const TPoint3D& p) { return TPoint3D{p.X, p.Y, 0}; }

bool Counts(const VeskFacePointClass* p) { return !p->locked() && !p->dummy() && !p->isHole(); }

}  // namespace

// ---------------------------------------------------------------------------
// VeskFacePointClass

VeskFacePointClass::VeskFacePointClass(VeskObjectClass* parent) : VeskObjectClass(parent) {}

void VeskFacePointClass::Translate(const TPoint3D& offset) {
  facePointData.Point = AddPoint3D(facePointData.Point, offset);
}

void VeskFacePointClass::ScalePoint(double factor) {
  facePointData.Point = ScalePoint3D(facePointData.Point, factor);
}

void VeskFacePointClass::ScalePointY(double factor) {
  facePointData.Point.Y = float(facePointData.Point.Y * factor);
}

void VeskFacePointClass::RotateX(double angle) { RotateXOrigin(TPoint3D{}, angle); }

void VeskFacePointClass::RotateY(double angle) {
  TPoint3D& p = facePointData.Point;
  Turn(p.X, p.Z, 0, 0, angle);
}

void VeskFacePointClass::RotateZ(double angle) { RotateZOrigin(TPoint3D{}, angle); }

void VeskFacePointClass::RotateXOrigin(const TPoint3D& origin, double angle) {
  TPoint3D& p = facePointData.Point;
  Turn(p.Z, p.Y, origin.Z, origin.Y, angle);
}

void VeskFacePointClass::RotateYOrigin(const TPoint3D& origin, double angle) {
  TPoint3D& p = facePointData.Point;
  Turn(p.X, p.Z, origin.X, origin.Z, angle, true);
}

void VeskFacePointClass::RotateZOrigin(const TPoint3D& origin, double angle) {
  TPoint3D& p = facePointData.Point;
  Turn(p.X, p.Y, origin.X, origin.Y, angle);
}

void VeskFacePointClass::Rotate3D(const TPoint3D& origin, const TPoint3D& angles) {
  if (std::fabs(angles.X) > 1e-6) RotateXOrigin(origin, angles.X);
  if (std::fabs(angles.Y) > 1e-6) RotateYOrigin(origin, angles.Y);
  if (std::fabs(angles.Z) > 1e-6) RotateZOrigin(origin, angles.Z);
}

void VeskFacePointClass::Rotate2D(const TPointF& origin, double angle) {
  TPoint3D& p = facePointData.Point;
  Turn(p.X, p.Y, origin.X, origin.Y, angle);
}

void VeskFacePointClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  if (auto* p = dynamic_cast<VeskFacePointClass*>(target)) {
    p->facePointData.Point = facePointData.Point;
    p->facePointData.Dummy = facePointData.Dummy;
  }
}

void VeskFacePointClass::PasteDrawPropertiesTo(VeskObjectClass* target) {
  VeskObjectClass::PasteDrawPropertiesTo(target);
  if (auto* p = dynamic_cast<VeskFacePointClass*>(target)) {
    p->facePointData.Locked = facePointData.Locked;
    p->facePointData.IsHole = facePointData.IsHole;
  }
}

void VeskFacePointClass::SaveIt(VeskMemoryStream& stream) {
  VeskObjectClass::SaveIt(stream);
  WriteSaveRecord(stream, facePointData);
}

void VeskFacePointClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskObjectClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, facePointData, "VeskFacePointClass");
}

void VeskFacePointClass::SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) {
  VeskXMLAttributes attributes;
  attributes.AddReal(QStringLiteral("X"), facePointData.Point.X);
  attributes.AddReal(QStringLiteral("Y"), facePointData.Point.Y);
  attributes.AddReal(QStringLiteral("Z"), facePointData.Point.Z);
  writer.StartElement(QStringLiteral("PointData"), attributes);
  writer.EndElement(QStringLiteral("PointData"));
  VeskObjectClass::SaveXMLObjects(writer, progress);
}

void VeskFacePointClass::RestoreRecord(const QString& recordName, bool firstAttribute, const QString& value,
                                       const QString& attributeName) {
  if (!VeskSameText(recordName, u"PointData")) {
    VeskObjectClass::RestoreRecord(recordName, firstAttribute, value, attributeName);
    return;
  }
  TPoint3D& p = facePointData.Point;
  if (VeskSameText(attributeName, u"X"))
    p.X = float(XMLTextToReal(value));
  else if (VeskSameText(attributeName, u"Y"))
    p.Y = float(XMLTextToReal(value));
  else if (VeskSameText(attributeName, u"Z"))
    p.Z = float(XMLTextToReal(value));
}

// ---------------------------------------------------------------------------
// VeskFacePointFClass

VeskFacePointFClass::VeskFacePointFClass(VeskObjectClass* parent) : VeskObjectClass(parent) {}

void VeskFacePointFClass::Translate(const TPointF& offset) {
  facePointFData.Point = OffsetPointF(facePointFData.Point, offset);
}

void VeskFacePointFClass::Rotate(const TPointF& origin, double angle) {
  Turn(facePointFData.Point.X, facePointFData.Point.Y, origin.X, origin.Y, angle);
}

void VeskFacePointFClass::Rotate(const TPoint3D& origin, double angle) {
  Turn(facePointFData.Point.X, facePointFData.Point.Y, origin.X, origin.Y, angle);
}

// ---------------------------------------------------------------------------
// VeskFaceClass

VeskFaceClass::VeskFaceClass(VeskObjectClass* parent) : VeskObjectClass(parent) {}

void VeskFaceClass::CreateLists() {
  VeskObjectClass::CreateLists();
  p_Points.Clear();
}

VeskFacePointClass* VeskFaceClass::CreateAndAddFacePoint(const TPoint3D& point) {
  auto* p = p_Points.Add(std::make_unique<VeskFacePointClass>(this));
  p->setPoint(point);
  return p;
}

VeskFacePointClass* VeskFaceClass::CreateAndInsertFacePoint(int index, const TPoint3D& point) {
  auto* p = p_Points.Insert(index + 1, std::make_unique<VeskFacePointClass>(this));
  p->setPoint(point);
  return p;
}

void VeskFaceClass::Translate(const TPoint3D& offset) {
  for (const auto& p : p_Points) p->Translate(offset);
}

void VeskFaceClass::ScalePoints(double factor) {
  for (const auto& p : p_Points) p->ScalePoint(factor);
}

void VeskFaceClass::ScalePointsY(double factor) {
  for (const auto& p : p_Points) p->ScalePointY(factor);
}

void VeskFaceClass::RotateX(double angle) {
  for (const auto& p : p_Points) p->RotateX(angle);
}

void VeskFaceClass::RotateY(double angle) {
  for (const auto& p : p_Points) p->RotateY(angle);
}

void VeskFaceClass::RotateZ(double angle) {
  for (const auto& p : p_Points) p->RotateZ(angle);
}

void VeskFaceClass::RotateZOrigin(const TPoint3D& origin, double angle) {
  for (const auto& p : p_Points) p->RotateZOrigin(origin, angle);
}

void VeskFaceClass::Rotate2D(const TPointF& origin, double angle) {
  for (const auto& p : p_Points) p->Rotate2D(origin, angle);
}

void VeskFaceClass::Rotate(AxisTypeSet axis, double angle) {
  if (axis == axt_Y)
    RotateY(angle);
  else if (axis == axt_Z)
    RotateZ(angle);
}

void VeskFaceClass::ReversePointsOrder() {
  std::vector<std::unique_ptr<VeskFacePointClass>> reversed;
  while (p_Points.count() > 0) reversed.push_back(p_Points.Extract(p_Points.count()));
  for (auto& p : reversed) p_Points.Add(std::move(p));
}

void VeskFaceClass::FlipHorizontally() {
  for (const auto& p : p_Points) p->setX(-p->X());
  ReversePointsOrder();
}

void VeskFaceClass::FlipVertically() {
  for (const auto& p : p_Points) p->setY(-p->Y());
  ReversePointsOrder();
}

void VeskFaceClass::MakeFirstPoint(VeskFacePointClass* point) {
  const int i = p_Points.IndexOf(point);
  for (int k = 1; k < i; ++k) p_Points.Move(1, p_Points.count());
}

void VeskFaceClass::SortPointsXY1() {
  const TPoint3D c = GetCentrePoint();
  for (const auto& p : p_Points) {
    p->setDistance(Distance3D(c, p->point()));
    // The vector's first component is the Y difference and its second the X
    // difference.
    p->setAngle(AngleOfVector(double(c.X) - p->X(), double(c.Y) - p->Y()));
  }
  p_Points.Sort([](const VeskFacePointClass* a, const VeskFacePointClass* b) {
    if (a->angle() != b->angle()) return a->angle() < b->angle();
    return a->distance() > b->distance();
  });
}

TPoint3D VeskFaceClass::GetNormal() const {
  const TPoint3D none{1, 1, 1};
  int i0 = 0;
  for (int i = 1; i <= p_Points.count() && i0 == 0; ++i)
    if (Counts(p_Points.GetItem(i))) i0 = i;
  if (i0 == 0) return none;
  const TPoint3D p0 = p_Points.GetItem(i0)->point();

  int i1 = 0;
  double farthest = 0;
  for (int i = i0 + 1; i <= p_Points.count(); ++i) {
    const VeskFacePointClass* p = p_Points.GetItem(i);
    if (!Counts(p)) continue;
    const double d = Distance3D(p0, p->point());
    if (d > farthest) {
      farthest = d;
      i1 = i;
    }
  }
  if (i1 == 0) return none;
  const TPoint3D v1 = SubtractPoint3D(p_Points.GetItem(i1)->point(), p0);

  int i2 = 0;
  double widest = 0;
  for (int i = i0 + 1; i <= p_Points.count(); ++i) {
    const VeskFacePointClass* p = p_Points.GetItem(i);
    if (!Counts(p) || Distance3D(p0, p->point()) <= 1e-6) continue;
    bool failed = false;
    const double a = AngleBetweenVectors(SubtractPoint3D(p->point(), p0), v1, failed, 1e-6);
    if (!failed && a > widest) {
      widest = a;
      i2 = i;
    }
  }
  if (i2 == 0) return none;

  const TPoint3D q1 = p_Points.GetItem(std::min(i1, i2))->point();
  const TPoint3D q2 = p_Points.GetItem(std::max(i1, i2))->point();
  const TPoint3D n = CrossProduct3D(SubtractPoint3D(q1, p0), SubtractPoint3D(q2, p0));
  const double length = Point3DLength(n);
  return length > 0 ? ScalePoint3D(n, 1 / length) : n;
}

bool VeskFaceClass::FaceIsClockwise() const {
  double sum = 0;
  for (int i = 1; i < p_Points.count(); ++i) {
    const TPoint3D a = p_Points.GetItem(i)->point();
    const TPoint3D b = p_Points.GetItem(i + 1)->point();
    sum += double(a.X) * b.Y - double(b.X) * a.Y;
  }
  return sum < 0;
}

namespace {
TPointArray RoundedPolygon(const VeskFacePointListClass& points) {
  TPointArray polygon;
  polygon.reserve(points.count());
  for (const auto& p : points) polygon.append(TPoint{RoundToInt32(p->X()), RoundToInt32(p->Y())});
  return polygon;
}
}  // namespace

bool VeskFaceClass::PointIsInside(const TPoint& point) const {
  return PointInPolygon(point, RoundedPolygon(p_Points));
}

bool VeskFaceClass::FaceIsInside(const VeskFaceClass& face) const {
  const TPointArray polygon = RoundedPolygon(p_Points);
  for (const TPoint& q : RoundedPolygon(face.p_Points))
    if (!PointInPolygon(q, polygon)) return false;
  return true;
}

bool VeskFaceClass::OverlappingFace(const VeskFaceClass& face) const {
  const TPointArray polygon = RoundedPolygon(p_Points);
  for (const TPoint& q : RoundedPolygon(face.p_Points))
    if (PointInPolygon(q, polygon)) return true;
  return false;
}

double VeskFaceClass::MinimumPointDistance(const TPoint& point) const {
  double best = VeskMaxDouble;
  const TPoint3D pt = MakePoint3D(point.X, point.Y, 0);
  for (int i = 1; i < p_Points.count(); ++i) {
    const VeskLineClass edge(nullptr, Flat(p_Points.GetItem(i)->point()), Flat(p_Points.GetItem(i + 1)->point()));
    best = std::min(best, edge.PointDistanceFromLineSegment(pt));
  }
  return best;
}

double VeskFaceClass::FindClosestDistance(const VeskFaceClass& face) const {
  double best = kTwoTo63;
  for (const auto& p : p_Points)
    for (const auto& q : face.p_Points) best = std::min(best, Distance3D(p->point(), q->point()));
  return best;
}

VeskFacePointClass* VeskFaceClass::FindPointAtMaxY() const {
  VeskFacePointClass* best = nullptr;
  for (const auto& p : p_Points)
    if (!best || p->Y() > best->Y()) best = p.get();
  return best;
}

bool VeskFaceClass::IsCutByLineSegment(const VeskLineClass& line, double tolerance) const {
  TPoint3D q;
  return IntersectWithLineSegment(line, q, tolerance);
}

bool VeskFaceClass::IntersectWithLineSegment(const VeskLineClass& line, TPoint3D& point,
                                             double tolerance) const {
  for (int i = 1; i < p_Points.count(); ++i) {
    const VeskLineClass edge(nullptr, p_Points.GetItem(i)->point(), p_Points.GetItem(i + 1)->point());
    if (line.LineSegmentIntersectionWithLineSegment(edge, point, tolerance)) return true;
  }
  return false;
}

bool VeskFaceClass::IntersectWithLine(const VeskLineClass& line, int& edgeIndex, double tolerance,
                                      TPoint3D& point) const {
  for (int i = std::max(edgeIndex, 1); i < p_Points.count(); ++i) {
    const VeskLineClass edge(nullptr, p_Points.GetItem(i)->point(), p_Points.GetItem(i + 1)->point());
    if (line.IntersectionWithLineSegment(edge, point, tolerance)) {
      edgeIndex = i;
      return true;
    }
  }
  return false;
}

TPoint3D VeskFaceClass::GetCentrePoint() const {
  const int n = p_Points.count();
  if (n == 0) return TPoint3D{};
  double x = 0, y = 0;
  for (const auto& p : p_Points) {
    x += p->X();
    y += p->Y();
  }
  return MakePoint3D(x / n, y / n, 0);
}

bool VeskFaceClass::CutByLine(const VeskLineClass& line, bool side, VeskFaceClass& result) const {
  auto append = [&](const VeskFacePointClass* p) {
    VeskFacePointClass* q = result.CreateAndAddFacePoint(p->point());
    q->setLocked(p->locked());
    q->setIsHole(p->isHole());
    q->setDummy(p->dummy());
  };
  // The crossing lies on the edge's own line.
  auto appendCrossing = [&](const VeskFacePointClass* a, const VeskFacePointClass* b) {
    const VeskLineClass edge(nullptr, a->point(), b->point());
    TPoint3D q;
    if (edge.IntersectionWithLine(line, q)) result.CreateAndAddFacePoint(q);
  };
  const int first = result.numberOfFacePoints() + 1;
  bool cut = false;
  for (int i = 1; i < p_Points.count(); ++i) {
    const VeskFacePointClass* a = p_Points.GetItem(i);
    const VeskFacePointClass* b = p_Points.GetItem(i + 1);
    const bool keepA = line.OnLineLeft(a->point()) == side;
    const bool keepB = line.OnLineLeft(b->point()) == side;
    if (keepA && keepB) {
      append(a);
    } else if (keepA) {
      append(a);
      appendCrossing(a, b);
      cut = true;
    } else if (keepB) {
      appendCrossing(a, b);
      cut = true;
    }
  }
  const int added = result.numberOfFacePoints() - first + 1;
  if (added > 2) {
    const TPoint3D start = result.GetFacePoint(first)->point();
    if (Distance3D(start, result.GetFacePoint(result.numberOfFacePoints())->point()) > 1e-6)
      result.CreateAndAddFacePoint(start);
  }
  return cut;
}

void VeskFaceClass::MergeOnClosestPoints(VeskFaceClass& face) {
  if (face.numberOfFacePoints() == 0) return;
  if (numberOfFacePoints() == 0) {
    for (const auto& q : face.p_Points) {
      VeskFacePointClass* copy = CreateAndAddFacePoint(q->point());
      q->PasteDrawPropertiesTo(copy);
    }
    return;
  }
  VeskFacePointClass* p = nullptr;
  VeskFacePointClass* q = nullptr;
  double best = kTwoTo63;
  for (const auto& a : p_Points)
    for (const auto& b : face.p_Points) {
      const double d = Distance3D(a->point(), b->point());
      if (d < best) {
        best = d;
        p = a.get();
        q = b.get();
      }
    }
  if (!p) return;  // no pair at a finite distance
  MakeFirstPoint(p);
  face.MakeFirstPoint(q);
  const TPoint3D pp = p->point();
  const TPoint3D qq = q->point();
  auto add = [&](const TPoint3D& at, bool seam) {
    VeskFacePointClass* n = CreateAndAddFacePoint(at);
    n->setDummy(seam);
    if (seam) n->setVisible(false);
  };
  add(pp, false);
  add(pp, true);
  add(qq, true);
  for (const auto& b : face.p_Points) {
    VeskFacePointClass* n = CreateAndAddFacePoint(b->point());
    n->setLocked(b->locked());
    n->setIsHole(b->isHole());
  }
  add(qq, false);
  add(qq, true);
  add(pp, true);
  add(pp, false);
}

TVeskRectF VeskFaceClass::boundingRect() const {
  if (p_Points.isEmpty()) return InitBoundingRect();
  QList<TPointF> points;
  points.reserve(p_Points.count());
  for (const auto& p : p_Points) points.append(TPointF{p->X(), p->Y()});
  return TVeskRectF::Union(points);
}

TVeskVolumeF VeskFaceClass::boundingVolume() const {
  if (p_Points.isEmpty()) return InitBoundingVolume();
  QList<TPoint3D> points;
  points.reserve(p_Points.count());
  for (const auto& p : p_Points) points.append(p->point());
  return TVeskVolumeF::Union(points);
}

void VeskFaceClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  auto* face = dynamic_cast<VeskFaceClass*>(target);
  if (!face) return;
  face->faceData.Correction = faceData.Correction;
  face->faceData.MaterialType = faceData.MaterialType;
  face->faceData.FaceType = faceData.FaceType;
  face->setColor(color());
  for (const auto& p : p_Points) {
    VeskFacePointClass* n = face->CreateAndAddFacePoint(p->point());
    n->setVisible(p->visible());
    n->setDummy(p->dummy());
    n->setLocked(p->locked());
    n->setIsHole(p->isHole());
  }
}

// ---------------------------------------------------------------------------
// Face builders

namespace {
// Angles from start towards end in steps of step, then end itself.
template <class AddPoint>
void StepArc(double startAngle, double endAngle, int step, AddPoint add) {
  const double magnitude = std::abs(double(step));
  if (magnitude > 0) {
    const double direction = startAngle > endAngle ? -1 : 1;
    for (long long k = 0;; ++k) {
      const double t = startAngle + direction * magnitude * double(k);
      if (direction > 0 ? t > endAngle : t < endAngle) break;
      add(t);
    }
  } else {
    add(startAngle);
  }
  add(endAngle);
}
}  // namespace

void AddArcPointsToFace(VeskFaceClass& face, bool locked, bool dummy, double centreX, double centreY,
                        double startAngle, double endAngle, double radius, bool isHole, int step) {
  StepArc(startAngle, endAngle, step, [&](double t) {
    VeskFacePointClass* p =
        face.CreateAndAddFacePoint(MakePoint3D(centreX + radius * CosDeg(t), centreY + radius * SinDeg(t), 0));
    p->setLocked(locked);
    p->setDummy(dummy);
    p->setIsHole(isHole);
  });
}

void AddEllipticArcToFace(VeskFaceClass& face, bool locked, bool dummy, double centreX, double centreY,
                          double startAngle, double endAngle, double semiX, double semiY, bool isHole,
                          int step) {
  // Parametric, so any pair of semi-axes gives the ellipse.
  StepArc(startAngle, endAngle, step, [&](double t) {
    VeskFacePointClass* p =
        face.CreateAndAddFacePoint(MakePoint3D(centreX + semiX * CosDeg(t), centreY + semiY * SinDeg(t), 0));
    p->setLocked(locked);
    p->setDummy(dummy);
    p->setIsHole(isHole);
  });
}
