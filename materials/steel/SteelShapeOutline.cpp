/*
 * Builds steel outlines as points in the z = 0 plane, either straight into a face through
 * SteelOutline or first as a QList that AddPoints copies into one. Points follow one another in
 * the order they are added, so calls must go round the outline in sequence, and a hole is accepted
 * only once the face has a point to start from.
 */
#include "SteelShapeOutline.h"

#include <cmath>

#include "VeskMaths.h"
#include "VeskSelectableObject.h"

void SteelOutline::P(double x, double y) { p_Face.CreateAndAddFacePoint(MakePoint3D(x, y, 0)); }

void SteelOutline::Arc(double cx, double cy, double r, double a0, double a1) {
  if (r <= 1e-6) {
    P(cx, cy);
    return;
  }
  // The loop stops just short of a1 and the end point is added by itself, so the arc ends exactly
  // there without doubling a point: 0 to 45 gives 0, 10, 20, 30, 40 and 45.
  const double step = a1 >= a0 ? 10 : -10;
  for (double a = a0; step > 0 ? a < a1 - 1e-9 : a > a1 + 1e-9; a += step) P(cx + r * CosDeg(a), cy + r * SinDeg(a));
  P(cx + r * CosDeg(a1), cy + r * SinDeg(a1));
}

void SteelOutline::Close() {
  if (p_Face.numberOfFacePoints() > 0) {
    const TPoint3D first = p_Face.GetFacePoint(1)->point();
    p_Face.CreateAndAddFacePoint(first);
  }
}

void SteelOutline::AddHole(const QList<QPointF>& hole) {
  if (hole.isEmpty() || p_Face.numberOfFacePoints() == 0) return;
  // Taken before anything is added, because the last point changes with each addition. The slit
  // ends here again, so the outline or a further hole goes on from the same place.
  const TPoint3D back = p_Face.GetFacePoint(p_Face.numberOfFacePoints())->point();
  auto hidden = [&](const TPoint3D& p) {
    VeskFacePointClass* q = p_Face.CreateAndAddFacePoint(p);
    q->setDummy(true);
    q->setVisible(false);
  };
  hidden(back);
  for (const QPointF& h : hole) {
    VeskFacePointClass* q = p_Face.CreateAndAddFacePoint(MakePoint3D(h.x(), h.y(), 0));
    q->setIsHole(true);
  }
  hidden(MakePoint3D(hole.first().x(), hole.first().y(), 0));
  VeskFacePointClass* q = p_Face.CreateAndAddFacePoint(back);
  q->setVisible(false);
}

VeskFaceClass* NewSteelFace(VeskSelectableObjectClass& owner, FaceTypeSet type, FaceMaterialTypeSet kind) {
  VeskFaceClass* face = owner.CreateAndAddFace();
  face->setFaceType(type);
  face->setFaceMaterialType(kind);
  return face;
}

void AddPoints(VeskFaceClass& face, const QList<QPointF>& points, bool close) {
  for (const QPointF& p : points) face.CreateAndAddFacePoint(MakePoint3D(p.x(), p.y(), 0));
  if (close && !points.isEmpty()) face.CreateAndAddFacePoint(MakePoint3D(points.first().x(), points.first().y(), 0));
}

namespace {

void ArcPoints(QList<QPointF>& out, double cx, double cy, double r, double a0, double a1) {
  if (r <= 1e-6) {
    out << QPointF(cx, cy);
    return;
  }
  const double step = a1 >= a0 ? 10 : -10;
  for (double a = a0; step > 0 ? a < a1 - 1e-9 : a > a1 + 1e-9; a += step)
    out << QPointF(cx + r * CosDeg(a), cy + r * SinDeg(a));
  out << QPointF(cx + r * CosDeg(a1), cy + r * SinDeg(a1));
}

double Dot(const QPointF& a, const QPointF& b) { return a.x() * b.x() + a.y() * b.y(); }

}  // namespace

QList<QPointF> RoundedRectangle(double left, double bottom, double right, double top, double r) {
  QList<QPointF> out;
  // Holding the radius to half the shorter side keeps neighbouring arcs from overlapping: 40 on a
  // 100 x 50 rectangle becomes 25. A negative radius becomes 0, which leaves four sharp corners.
  r = std::max(0.0, std::min({r, (right - left) / 2, (top - bottom) / 2}));
  ArcPoints(out, right - r, bottom + r, r, -90, 0);
  ArcPoints(out, right - r, top - r, r, 0, 90);
  ArcPoints(out, left + r, top - r, r, 90, 180);
  ArcPoints(out, left + r, bottom + r, r, 180, 270);
  return out;
}

QList<QPointF> ColdFormedOutline(const QList<QPointF>& centre, double t, double ri) {
  const int n = int(centre.size());
  QList<QPointF> left, right;
  if (n < 2 || t <= 0) return left;
  ri = std::max(0.0, ri);
  QList<QPointF> u, normal;
  QList<double> length;
  for (int i = 0; i + 1 < n; ++i) {
    const QPointF d = centre[i + 1] - centre[i];
    const double l = std::hypot(d.x(), d.y());
    length << l;
    u << (l > 0 ? d / l : QPointF(1, 0));
    normal << QPointF(-u.last().y(), u.last().x());
  }
  const double h = t / 2;
  left << centre[0] + h * normal[0];
  right << centre[0] - h * normal[0];
  // Each bend is a quarter circle about C, taken once for each face of the plate. For (0,0),
  // (100,0), (100,50) with t = 2 and ri = 3 the turn is to the left, rc is 4 and C is (96,4). The
  // left path runs at radius 3 from (96,1) to (99,4), the right path at radius 5 from (96,-1) to
  // (101,4).
  for (int k = 1; k + 1 < n; ++k) {
    const QPointF uin = u[k - 1], uout = u[k], nin = normal[k - 1];
    const double s = (uin.x() * uout.y() - uin.y() * uout.x()) >= 0 ? 1 : -1;  // left turn +1
    const double rc = ri + h;
    const QPointF V = centre[k];
    const QPointF C = V - rc * uin + s * rc * nin;
    const QPointF startDir = -s * nin;
    const double a0 = AngleOfVector(startDir.y(), startDir.x());
    const double a1 = a0 + s * 90;
    // Room along the end segments: the first and the last may be lips
    // shorter than the bend.
    const double roomIn = k == 1 ? length[0] : 1e300;
    const double roomOut = k + 2 == n ? length[k] : 1e300;
    for (int side = 0; side < 2; ++side) {
      const double r = side == 0 ? (s > 0 ? ri : rc + h) : (s > 0 ? rc + h : ri);
      QList<QPointF>& path = side == 0 ? left : right;
      QList<QPointF> arc;
      ArcPoints(arc, C.x(), C.y(), r, a0, a1);
      for (const QPointF& p : arc) {
        // Distance before V along the incoming segment and past V along
        // the outgoing one.
        const double before = -Dot(p - V, uin), after = Dot(p - V, uout);
        // A bend of rc = 4 starts 4 before V. If the first segment is only 3 long, points more
        // than 3 before V are dropped, or the outline would run back past the plate's end.
        if (before > roomIn + 1e-9 || after > roomOut + 1e-9) continue;
        path << p;
      }
    }
  }
  left << centre[n - 1] + h * normal[n - 2];
  right << centre[n - 1] - h * normal[n - 2];
  QList<QPointF> outline = left;
  for (int i = int(right.size()) - 1; i >= 0; --i) outline << right[i];
  outline << outline.first();
  return outline;
}
