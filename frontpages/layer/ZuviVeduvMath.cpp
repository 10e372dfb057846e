/*
 * Small geometry helpers for rectangles and single precision points. A rectangle with a negative
 * width or height is empty, while one of zero size still counts as a place. The two distance
 * functions return squares, which spares a root, so limits compared with them must be squared too.
 */
#include "ZuviVeduvMath.h"

#include <algorithm>
#include <cmath>

#include "VeskZEZStream.h"

ZEZRect MakeCCRect(double x, double y, double width, double height) { return ZEZRect{x, y, width, height}; }

bool IsValidCCRect(const ZEZRect& r) { return r.Width >= 0 && r.Height >= 0; }

// With both valid, (0, 0, 10, 10) and (5, 5, 10, 10) give (0, 0, 15, 15). result is written last,
// so it may be the same object as a or b.
bool UnionCCRect(ZEZRect& result, const ZEZRect& a, const ZEZRect& b) {
  ZEZRect r = b;
  if (IsValidCCRect(a)) {
    double left = a.X, top = a.Y, right = a.X + a.Width, bottom = a.Y + a.Height;
    if (IsValidCCRect(b)) {
      left = std::min(left, b.X);
      top = std::min(top, b.Y);
      right = std::max(right, b.X + b.Width);
      bottom = std::max(bottom, b.Y + b.Height);
    }
    r = ZEZRect{left, top, right - left, bottom - top};
  }
  if (IsValidCCRect(r)) {
    result = r;
    return true;
  }
  result = EmptyCCRect();
  return false;
}

void PointSub(TPointF& result, const TPointF& a, const TPointF& b) { result = TPointF{a.X - b.X, a.Y - b.Y}; }
void PointAdd(TPointF& result, const TPointF& a, const TPointF& b) { result = TPointF{a.X + b.X, a.Y + b.Y}; }
float PointDot(const TPointF& a, const TPointF& b) { return a.X * b.X + a.Y * b.Y; }
void PointScale(TPointF& result, const TPointF& p, float factor) { result = TPointF{p.X * factor, p.Y * factor}; }

float DistSqPointToSegment(const TPointF& p, const TPointF& a, const TPointF& b) {
  TPointF v, w;
  PointSub(v, b, a);
  PointSub(w, p, a);
  const float l = PointDot(v, v);
  // A segment this short is treated as the point a, which also avoids dividing by zero.
  if (l < 1e-6f) return PointDot(w, w);
  // For p (3, 4), a (0, 0) and b (10, 0), t is 30 / 100 = 0.3, the foot is (3, 0) and the result
  // 16. Below 0 or above 1 the nearer end counts.
  const float t = PointDot(v, w) / l;
  if (t < 0) return PointDot(w, w);
  if (t > 1) {
    TPointF pb;
    PointSub(pb, p, b);
    return PointDot(pb, pb);
  }
  TPointF vt, d;
  PointScale(vt, v, t);
  PointSub(d, vt, w);
  return PointDot(d, d);
}

float DistSqPointToRect(const TPointF& p, const ZEZRect& r) {
  // Callers must test for -1 before comparing with a limit, as it would pass as very near.
  if (!IsValidCCRect(r)) return -1;
  const float hx = float(r.Width / 2), hy = float(r.Height / 2);
  const TPointF c{float(r.X + hx), float(r.Y + hy)};
  TPointF d;
  PointSub(d, p, c);
  // Works from the centre: for (0, 0, 10, 10) and p (13, 9), d is (8, 4), clamped to (5, 4), which
  // gives 9.
  const TPointF clamped{std::clamp(d.X, -hx, hx), std::clamp(d.Y, -hy, hy)};
  if (clamped.X == d.X && clamped.Y == d.Y) return 0;
  TPointF e;
  PointSub(e, clamped, d);
  return PointDot(e, e);
}

float ManhattanDistance(const TPointF& a, const TPointF& b) { return std::abs(a.X - b.X) + std::abs(a.Y - b.Y); }

void ReadCCRect(ZEZReader& reader, ZEZRect& r) {
  r.X = reader.ReadFloat();
  r.Y = reader.ReadFloat();
  r.Width = reader.ReadFloat();
  r.Height = reader.ReadFloat();
}
