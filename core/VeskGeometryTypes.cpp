/*
 * Builds, orders, tests and merges the axis-aligned rectangles and boxes, with y growing upward.
 * The Create operations fill the record they are called on and return it, ordering the edges only
 * on request. The emptiness tests, and the low edges of the point test, go through one relative
 * tolerance, while ordering and merging compare exactly. Merging trusts its inputs to be ordered
 * already, and the emptiness test decides whether the second operand counts and whether the result
 * collapses to zeros.
 */
#include "VeskGeometryTypes.h"

#include <algorithm>
#include <cmath>
#include <utility>

bool VeskSameSingle(float A, float B) {
  // Computed in double: every single and every product here is exact enough
  // that the comparison matches the rule to the last bit that matters.
  const double a = A;
  const double b = B;
  // The tolerance grows with the larger magnitude: at 1000 it is 0.00125, so 1000 and 1000.001 are
  // the same but 1000 and 1000.002 are not. Near zero it shrinks too, so 0 matches no other value,
  // however small. A NaN matches nothing, itself included.
  double e = std::max(std::fabs(a), std::fabs(b)) * 1.25e-6;
  if (e == 0.0) e = 6.25e-37;
  return std::fabs(a - b) <= e;
}

// ---------------------------------------------------------------------------
// TVeskRect

TVeskRect& TVeskRect::Create(std::int32_t ALeft, std::int32_t ATop, std::int32_t ARight, std::int32_t ABottom) {
  Left = ALeft;
  Top = ATop;
  Right = ARight;
  Bottom = ABottom;
  return *this;
}

TVeskRect& TVeskRect::Create(const TRect& R, bool Normalize) {
  Left = R.Left;
  Top = R.Top;
  Right = R.Right;
  Bottom = R.Bottom;
  if (Normalize) NormalizeRect();
  return *this;
}

TVeskRect& TVeskRect::Create(const TVeskRect& R, bool Normalize) {
  *this = R;
  if (Normalize) NormalizeRect();
  return *this;
}

void TVeskRect::NormalizeRect() {
  // With y upward the larger value belongs in Top: edges given as Top 0, Bottom 20 become Top 20,
  // Bottom 0, and Height() turns from -20 to 20.
  if (Top < Bottom) std::swap(Top, Bottom);
  if (Right < Left) std::swap(Left, Right);
}

// ---------------------------------------------------------------------------
// TVeskRectF

TVeskRectF& TVeskRectF::Create(float ALeft, float ATop, float ARight, float ABottom) {
  Left = ALeft;
  Top = ATop;
  Right = ARight;
  Bottom = ABottom;
  return *this;
}

TVeskRectF& TVeskRectF::Create(const TPointF& P1, const TPointF& P2, bool Normalize) {
  Left = P1.X;
  Top = P1.Y;
  Right = P2.X;
  Bottom = P2.Y;
  if (Normalize) NormalizeRect();
  return *this;
}

void TVeskRectF::NormalizeRect() {
  if (Top < Bottom) std::swap(Top, Bottom);
  if (Left > Right) std::swap(Left, Right);
}

bool TVeskRectF::IsEmpty() const {
  return Right < Left || VeskSameSingle(Left, Right) || Bottom > Top || VeskSameSingle(Top, Bottom);
}

bool TVeskRectF::Contains(const TPointF& Pt) const {
  // Only the low edge has slack; the high edge is strict. Of two rectangles meeting at X = 1000,
  // both contain X = 999.9995, but only the right one contains 1000.
  const bool inX = (Left <= Pt.X || VeskSameSingle(Left, Pt.X)) && Pt.X < Right;
  const bool inY = (Bottom <= Pt.Y || VeskSameSingle(Bottom, Pt.Y)) && Pt.Y < Top;
  return inX && inY;
}

bool TVeskRectF::Union(const TVeskRectF& R1, const TVeskRectF& R2, TVeskRectF& Result) {
  // Worked on in a copy, because the in-place overload passes the same object as R1 and Result.
  TVeskRectF r = R1;
  if (!R2.IsEmpty()) {
    if (R2.Left < r.Left) r.Left = R2.Left;
    if (R2.Top > r.Top) r.Top = R2.Top;
    if (R2.Right > r.Right) r.Right = R2.Right;
    if (R2.Bottom < r.Bottom) r.Bottom = R2.Bottom;
  }
  // An all-zero R1 still pulls in the origin: merged with Left 5, Top 10, Right 8, Bottom 6 it
  // gives 0, 10, 8, 0. To accumulate, start from the first real rectangle.
  if (r.IsEmpty()) r = TVeskRectF{};
  Result = r;
  return !Result.IsEmpty();
}

TVeskRectF TVeskRectF::Union(const TVeskRectF& R1, const TVeskRectF& R2) {
  TVeskRectF result;
  Union(R1, R2, result);
  return result;
}

bool TVeskRectF::Union(const TVeskRectF& R) {
  return Union(*this, R, *this);
}

TVeskRectF TVeskRectF::Union(const QList<TPointF>& Points) {
  if (Points.isEmpty()) return TVeskRectF{};
  // Seeded from the first point, so the origin does not enter the bounds. Points on one vertical
  // or horizontal line give a rectangle that IsEmpty() reports as empty, yet its edges are
  // returned as they are, not zeroed.
  TVeskRectF r{Points.front().X, Points.front().Y, Points.front().X, Points.front().Y};
  for (const TPointF& p : Points) {
    if (p.X < r.Left) r.Left = p.X;
    if (p.X > r.Right) r.Right = p.X;
    if (p.Y > r.Top) r.Top = p.Y;
    if (p.Y < r.Bottom) r.Bottom = p.Y;
  }
  return r;
}

// ---------------------------------------------------------------------------
// TVeskVolumeF

TVeskVolumeF& TVeskVolumeF::Create(float ALeft, float ATop, float AFront, float ARight, float ABottom, float ABack) {
  Left = ALeft;
  Top = ATop;
  Front = AFront;
  Right = ARight;
  Bottom = ABottom;
  Back = ABack;
  return *this;
}

TVeskVolumeF& TVeskVolumeF::Create(const TPoint3D& P1, const TPoint3D& P2, bool Normalize) {
  SetTopLeftFront(P1);
  SetBottomRightBack(P2);
  if (Normalize) NormalizeVolume();
  return *this;
}

void TVeskVolumeF::NormalizeVolume() {
  if (Top < Bottom) std::swap(Top, Bottom);
  if (Left > Right) std::swap(Left, Right);
  if (Back > Front) std::swap(Back, Front);
}

bool TVeskVolumeF::IsEmpty() const {
  if (Right < Left || Bottom > Top || Back > Front) return true;
  // Unlike the rectangle's test, all three extents must vanish, so a 10 by 5 face of no depth
  // still counts in a union.
  return VeskSameSingle(Left, Right) && VeskSameSingle(Top, Bottom) && VeskSameSingle(Front, Back);
}

TVeskVolumeF TVeskVolumeF::Union(const TVeskVolumeF& V1, const TVeskVolumeF& V2) {
  TVeskVolumeF r = V1;
  if (!V2.IsEmpty()) {
    if (V2.Left < r.Left) r.Left = V2.Left;
    if (V2.Bottom < r.Bottom) r.Bottom = V2.Bottom;
    if (V2.Back < r.Back) r.Back = V2.Back;
    if (V2.Top > r.Top) r.Top = V2.Top;
    if (V2.Right > r.Right) r.Right = V2.Right;
    if (V2.Front > r.Front) r.Front = V2.Front;
  }
  if (r.IsEmpty()) r = Empty();
  return r;
}

void TVeskVolumeF::Union(const TVeskVolumeF& V) {
  *this = Union(*this, V);
}

TVeskVolumeF TVeskVolumeF::Union(const QList<TPoint3D>& Points) {
  if (Points.isEmpty()) return Empty();
  const TPoint3D& f = Points.front();
  // The initialiser follows the field order Left, Top, Front, Right, Bottom, Back, so reordering
  // the fields would break it silently.
  TVeskVolumeF r{f.X, f.Y, f.Z, f.X, f.Y, f.Z};
  for (const TPoint3D& p : Points) {
    if (p.X < r.Left) r.Left = p.X;
    if (p.X > r.Right) r.Right = p.X;
    if (p.Y > r.Top) r.Top = p.Y;
    if (p.Y < r.Bottom) r.Bottom = p.Y;
    if (p.Z > r.Front) r.Front = p.Z;
    if (p.Z < r.Back) r.Back = p.Z;
  }
  return r;
}
