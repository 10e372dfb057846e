/*
 * Does trigonometry in degrees, finds directions, rotations and distances of 2D and 3D points, and
 * offers rounding and comparison helpers. Much of the point arithmetic runs in long double and is
 * narrowed only for the result, which keeps intermediate rounding small. The rotations turn an
 * offset into an angle with AngleOfVector, add the turn, and go back through CosDeg and SinDeg.
 * Those two answer exactly 0, 1 or -1 near multiples of 90 degrees, so quarter turns pick up no
 * stray residue. No function keeps state between calls.
 */
#include "VeskMaths.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

using Ext = long double;

constexpr Ext kDegToRad = VeskPi / 180.0L;
constexpr Ext kRadToDeg = 180.0L / VeskPi;
constexpr double kTrigTol = 1e-6;

// Angle reduction of CosDeg and SinDeg: while the angle is greater than 360
// or within 1e-6 of 360, subtract 360; while it is below -360 or within 1e-6
// of -360, add 360. Testing the entry condition after every step keeps an
// angle that lands in the 1e-6 band below 360 (719.9999995) as exact as one
// that starts there (359.9999995). Large angles are first brought into range
// by the exact fmod, so that no loop runs for long.
double ReduceAngle(double a) {
  // fmod keeps the sign: 750 becomes 30 and -750 becomes -30. A remainder within 1e-6 of 360 still
  // passes through the loops below.
  if (std::fabs(a) >= 720.0) a = std::fmod(a, 360.0);
  if (a > 360.0 || std::fabs(a - 360.0) < kTrigTol) {
    while (a > 360.0 || std::fabs(a - 360.0) < kTrigTol) a -= 360.0;
  } else if (a < -360.0 || std::fabs(a + 360.0) < kTrigTol) {
    while (a < -360.0 || std::fabs(a + 360.0) < kTrigTol) a += 360.0;
  }
  return a;
}

float ToSingle(Ext v) { return static_cast<float>(v); }

double ClampToMaxDouble(Ext v) {
  // Only the upper end is tested, as the callers pass lengths. NaN fails the comparison and is
  // returned as NaN.
  if (v > static_cast<Ext>(VeskMaxDouble)) return VeskMaxDouble;
  return static_cast<double>(v);
}

Ext Length3(Ext x, Ext y, Ext z) { return std::sqrt(x * x + y * y + z * z); }

// Rounds to the nearest integer with halves to the even neighbour (the
// default rounding mode), saturating at the 32-bit range.
std::int32_t RoundHalfEven32(Ext v) {
  // 2.5 gives 2 and 3.5 gives 4. NaN and the range are handled before the cast, because casting a
  // value that does not fit the integer is undefined.
  const Ext r = std::nearbyint(v);
  if (!(r == r)) return 0;
  if (r >= 2147483647.0L) return std::numeric_limits<std::int32_t>::max();
  if (r <= -2147483648.0L) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(r);
}

}  // namespace

// ---------------------------------------------------------------------------
// Degree trigonometry

double CosDeg(double Angle) {
  // The reduced angle can still be negative, hence the inner fabs: -90 and 270 both give 0. The
  // exact 0 matters to TanDeg, which compares the cosine with 0 before dividing.
  const double a = ReduceAngle(Angle);
  if (std::fabs(a) < kTrigTol) return 1.0;
  if (std::fabs(std::fabs(a) - 180.0) < kTrigTol) return -1.0;
  if (std::fabs(std::fabs(a) - 90.0) < kTrigTol || std::fabs(std::fabs(a) - 270.0) < kTrigTol) return 0.0;
  return static_cast<double>(std::cos(static_cast<Ext>(a) * kDegToRad));
}

double SinDeg(double Angle) {
  // Sine changes sign with the angle, so the negative angles pair up differently than in CosDeg:
  // 90 and -270 give 1, -90 and 270 give -1.
  const double a = ReduceAngle(Angle);
  if (std::fabs(a - 90.0) < kTrigTol || std::fabs(a + 270.0) < kTrigTol) return 1.0;
  if (std::fabs(a + 90.0) < kTrigTol || std::fabs(a - 270.0) < kTrigTol) return -1.0;
  if (std::fabs(a) < kTrigTol || std::fabs(std::fabs(a) - 180.0) < kTrigTol) return 0.0;
  return static_cast<double>(std::sin(static_cast<Ext>(a) * kDegToRad));
}

double TanDeg(double Angle) {
  const double absAngle = std::fabs(Angle);
  if (absAngle == 90.0 || absAngle == 270.0) return 0.0;
  const double c = CosDeg(Angle);
  // CosDeg is exactly 0 at other angles too (450,
  // 90.0000001, ...). Answer 0 there as at the guarded angles.
  if (c == 0.0) return 0.0;
  // Outside the 1e-6 band the cosine is at least about 1.7e-8 in size, so the quotient stays below
  // about 6e7.
  return SinDeg(Angle) / c;
}

double CotDeg(double Angle) {
  const double absAngle = std::fabs(Angle);
  if (absAngle == 0.0 || absAngle == 180.0) return 0.0;
  const double s = SinDeg(Angle);
  // SinDeg is exactly 0 at other angles too (360,
  // 0.0000001, ...). Answer 0 there as at the guarded angles.
  if (s == 0.0) return 0.0;
  return CosDeg(Angle) / s;
}

double ArcCosDeg(double X) {
  // A cosine computed elsewhere can land just past 1 through rounding, and acos would answer NaN;
  // clamped, it gives 0 degrees. A NaN input passes both tests and stays NaN.
  if (X > 1.0) X = 1.0;
  if (X < -1.0) X = -1.0;
  return static_cast<double>(std::acos(static_cast<Ext>(X)) * kRadToDeg);
}

double ArcSinDeg(double X) {
  if (X > 1.0) X = 1.0;
  if (X < -1.0) X = -1.0;
  return static_cast<double>(std::asin(static_cast<Ext>(X)) * kRadToDeg);
}

// ---------------------------------------------------------------------------
// Direction of a 2D vector

namespace {
// arctan(|dy/dx|) in degrees; dx is not 0.
Ext QuadrantAngle(double dy, double dx) {
  // Dropping the sign leaves an angle between 0 and 90; the callers place it in its quadrant from
  // the signs of dx and dy.
  return std::atan(std::fabs(static_cast<Ext>(dy) / static_cast<Ext>(dx))) * kRadToDeg;
}
}  // namespace

// Takes dy before dx, as atan2 does. The axis cases come first so that QuadrantAngle never divides
// by 0. With dy = 1 and dx = -1, e is 45 and the result 135; with both -1 it is 225. The zero
// vector answers 0.
double AngleOfVector(double dy, double dx) {
  if (dx == 0.0 && dy == 0.0) return 0.0;
  if (dx == 0.0) return dy > 0.0 ? 90.0 : 270.0;
  if (dy == 0.0) return dx > 0.0 ? 0.0 : 180.0;
  const Ext e = QuadrantAngle(dy, dx);
  Ext r;
  if (dx > 0.0 && dy > 0.0)
    r = e;
  else if (dx < 0.0 && dy > 0.0)
    r = 180.0L - e;
  else if (dx < 0.0 && dy < 0.0)
    r = 180.0L + e;
  else
    r = 360.0L - e;
  double result = static_cast<double>(r);
  // 360 - e can round up to 360 itself for a tiny e; keep the range [0, 360).
  if (result >= 360.0) result = 0.0;
  return result;
}

// The same quadrants as AngleOfVector, but measured to either side of the X axis: dy = -1, dx = -1
// gives 45 - 180 = -135. Pointing straight along negative X gives 180, not -180.
double SignedAngleOfVector(double dy, double dx) {
  if (dx == 0.0 && dy == 0.0) return 0.0;
  if (dx == 0.0) return dy > 0.0 ? 90.0 : -90.0;
  if (dy == 0.0) return dx > 0.0 ? 0.0 : 180.0;
  const Ext e = QuadrantAngle(dy, dx);
  Ext r;
  if (dx > 0.0 && dy > 0.0)
    r = e;
  else if (dx < 0.0 && dy > 0.0)
    r = 180.0L - e;
  else if (dx < 0.0 && dy < 0.0)
    r = e - 180.0L;
  else
    r = -e;
  return static_cast<double>(r);
}

// ---------------------------------------------------------------------------
// 3D vectors

TPoint3D MakePoint3D(double X, double Y, double Z) {
  return TPoint3D{static_cast<float>(X), static_cast<float>(Y), static_cast<float>(Z)};
}

SphericalType MakeSpherical(double A, double B, double R) { return SphericalType{A, B, R}; }

TIntTriple MakeIntTriple(std::int32_t a, std::int32_t b, std::int32_t c) { return TIntTriple{a, b, c}; }

TPoint3D AddPoint3D(const TPoint3D& P, const TPoint3D& Q) {
  // Each sum is formed in the wider type and rounded to float at the end.
  return TPoint3D{ToSingle(Ext(P.X) + Q.X), ToSingle(Ext(P.Y) + Q.Y), ToSingle(Ext(P.Z) + Q.Z)};
}

TPoint3D AddPoints3D(const TPoint3D& P, const TPoint3D& Q) { return AddPoint3D(P, Q); }

TPoint3D SubtractPoint3D(const TPoint3D& P, const TPoint3D& Q) {
  return TPoint3D{ToSingle(Ext(P.X) - Q.X), ToSingle(Ext(P.Y) - Q.Y), ToSingle(Ext(P.Z) - Q.Z)};
}

TPoint3D ScalePoint3D(const TPoint3D& P, double f) {
  const Ext e = f;
  return TPoint3D{ToSingle(e * P.X), ToSingle(e * P.Y), ToSingle(e * P.Z)};
}

double DotProduct3D(const TPoint3D& P, const TPoint3D& Q) {
  return static_cast<double>(Ext(P.X) * Q.X + Ext(P.Y) * Q.Y + Ext(P.Z) * Q.Z);
}

// The order of the arguments sets the sign: (1, 0, 0) with (0, 1, 0) gives (0, 0, 1), swapped it
// gives (0, 0, -1). Both products are subtracted before narrowing, since for nearly parallel
// vectors they almost cancel.
TPoint3D CrossProduct3D(const TPoint3D& P, const TPoint3D& Q) {
  return TPoint3D{ToSingle(Ext(P.Y) * Q.Z - Ext(P.Z) * Q.Y), ToSingle(Ext(P.Z) * Q.X - Ext(P.X) * Q.Z),
                  ToSingle(Ext(P.X) * Q.Y - Ext(P.Y) * Q.X)};
}

double Point3DLength(const TPoint3D& P) { return ClampToMaxDouble(Length3(P.X, P.Y, P.Z)); }

TPoint3D NormalizePoint3D(const TPoint3D& P) {
  const Ext len = Length3(P.X, P.Y, P.Z);
  // Written as a negation so that a NaN length is caught too. Such a vector, like the zero vector,
  // comes back unchanged, so callers cannot count on length 1.
  if (!(len > 1e-50L)) return P;
  return TPoint3D{ToSingle(P.X / len), ToSingle(P.Y / len), ToSingle(P.Z / len)};
}

double Distance3D(const TPoint3D& P, const TPoint3D& Q) {
  const Ext d = Length3(Ext(P.X) - Q.X, Ext(P.Y) - Q.Y, Ext(P.Z) - Q.Z);
  // Two equal infinite coordinates subtract to NaN; the distance then reads 0.
  if (std::isnan(d)) return 0.0;
  return ClampToMaxDouble(d);
}

double DistanceOfPoints(const TPoint& P, const TPoint& Q) {
  const std::int64_t dx = std::int64_t(P.X) - Q.X;
  const std::int64_t dy = std::int64_t(P.Y) - Q.Y;
  return std::sqrt(static_cast<double>(dx * dx + dy * dy));
}

namespace {
// Adds as unsigned, where overflow wraps, because signed overflow is undefined: 2147483647 + 1
// gives -2147483648.
std::int32_t WrapAdd(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}
std::int32_t WrapSub(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}
}  // namespace

TPoint OffsetPoint(const TPoint& P, const TPoint& D) { return TPoint{WrapAdd(P.X, D.X), WrapAdd(P.Y, D.Y)}; }

TPoint SubtractPoints(const TPoint& P, const TPoint& Q) { return TPoint{WrapSub(P.X, Q.X), WrapSub(P.Y, Q.Y)}; }

TPointF OffsetPointF(const TPointF& P, const TPointF& D) {
  return TPointF{ToSingle(Ext(P.X) + D.X), ToSingle(Ext(P.Y) + D.Y)};
}

// Theta is measured from the Z axis and Phi from X in the XY plane: Theta 0 moves P by R along Z,
// Theta 90 with Phi 0 moves it along X.
TPoint3D SphericalOffset3D(const TPoint3D& P, double Phi, double Theta, double R) {
  const Ext sinT = SinDeg(Theta);
  const Ext cosT = CosDeg(Theta);
  const Ext sinP = SinDeg(Phi);
  const Ext cosP = CosDeg(Phi);
  const Ext r = R;
  return TPoint3D{ToSingle(P.X + r * sinT * cosP), ToSingle(P.Y + r * sinT * sinP), ToSingle(P.Z + r * cosT)};
}

TPoint3D DirectionAngles3D(const TPoint3D& P1, const TPoint3D& P2) {
  const Ext dx = Ext(P2.X) - P1.X;
  const Ext dy = Ext(P2.Y) - P1.Y;
  const Ext dz = Ext(P2.Z) - P1.Z;
  Ext h = std::sqrt(dx * dx + dz * dz);
  // The horizontal length takes the sign of dx, so a3 passes 90 when the line runs towards
  // negative X. For dx = -1, dy = 1, dz = 0 this gives a2 = 180 and a3 = 135.
  if (dx < 0) h = -h;
  // Lies above 0 and up to 360: a line along positive X gives 360, not 0.
  const double a2 = 360.0 - AngleOfVector(static_cast<double>(dz), static_cast<double>(dx));
  const double a3 = AngleOfVector(static_cast<double>(dy), static_cast<double>(h));
  return TPoint3D{0.0f, static_cast<float>(a2), static_cast<float>(a3)};
}

TPoint3D RotationAngles3D(const TPoint3D& P1, const TPoint3D& P2) {
  const Ext dx = Ext(P2.X) - P1.X;
  const Ext dy = Ext(P2.Y) - P1.Y;
  const Ext dz = Ext(P2.Z) - P1.Z;
  // Stays positive here, unlike in DirectionAngles3D, so a3 is 0 to 90 for a rising line and from
  // 270 up for a falling one: dy = -1, h = 1 gives 315.
  const Ext h = std::sqrt(dx * dx + dz * dz);
  const double a2 = -AngleOfVector(static_cast<double>(dz), static_cast<double>(dx));
  const double a3 = AngleOfVector(static_cast<double>(dy), static_cast<double>(h));
  return TPoint3D{0.0f, static_cast<float>(a2), static_cast<float>(a3)};
}

double PlanAngle3D(const TPoint3D& P1, const TPoint3D& P2) {
  return AngleOfVector(static_cast<double>(Ext(P2.Y) - P1.Y), static_cast<double>(Ext(P2.X) - P1.X));
}

// A positive angle turns from X towards Z, and Y is kept. The offset (2, 0) turned by 90 has a =
// 0, r = 2, t = 90 and becomes exactly (0, 2). A point on the centre has r = 0 and stays there.
TPoint3D RotatePointAboutY(const TPoint3D& C, const TPoint3D& P, double Angle) {
  const Ext dx = Ext(P.X) - C.X;
  const Ext dz = Ext(P.Z) - C.Z;
  const double a = AngleOfVector(static_cast<double>(dz), static_cast<double>(dx));
  const Ext r = std::sqrt(dx * dx + dz * dz);
  const double t = a + Angle;
  return TPoint3D{ToSingle(C.X + r * CosDeg(t)), P.Y, ToSingle(C.Z + r * SinDeg(t))};
}

// Works as RotatePointAboutY does, but in the XY plane, turning from X towards Y and keeping Z.
TPoint3D RotatePointInPlan(const TPoint3D& C, const TPoint3D& P, double Angle) {
  const Ext dx = Ext(P.X) - C.X;
  const Ext dy = Ext(P.Y) - C.Y;
  const double a = AngleOfVector(static_cast<double>(dy), static_cast<double>(dx));
  const Ext r = std::sqrt(dx * dx + dy * dy);
  const double t = a + Angle;
  return TPoint3D{ToSingle(C.X + r * CosDeg(t)), ToSingle(C.Y + r * SinDeg(t)), P.Z};
}

TPoint RotatePointAbout(const TPoint& C, const TPoint& P, double Angle) {
  const Ext dx = Ext(P.X) - C.X;
  const Ext dy = Ext(P.Y) - C.Y;
  const double a = AngleOfVector(static_cast<double>(dy), static_cast<double>(dx));
  const Ext r = std::sqrt(dx * dx + dy * dy);
  const double t = a + Angle;
  // The offset is rounded, not the final coordinate, so the result moves with the centre without
  // changing shape. The offset (3, 0) turned by 45 is 2.12 both ways and becomes (2, 2).
  return TPoint{WrapAdd(C.X, RoundHalfEven32(r * CosDeg(t))), WrapAdd(C.Y, RoundHalfEven32(r * SinDeg(t)))};
}

// The angle has no sign and runs from 0 to 180. Tolerance is the shortest length accepted for
// either vector, not a tolerance on the angle. When Failed is set, the returned 0 is no measured
// angle, so test Failed first.
double AngleBetweenVectors(const TPoint3D& P, const TPoint3D& Q, bool& Failed, double Tolerance) {
  const Ext lp = Length3(P.X, P.Y, P.Z);
  const Ext lq = Length3(Q.X, Q.Y, Q.Z);
  Failed = lp < Tolerance || lq < Tolerance;
  if (Failed) return 0.0;
  Ext c = (Ext(P.X) * Q.X + Ext(P.Y) * Q.Y + Ext(P.Z) * Q.Z) / (lp * lq);
  // Rounding can carry the quotient of parallel vectors just past 1, where acos gives NaN.
  if (c > 1.0L) c = 1.0L;
  if (c < -1.0L) c = -1.0L;
  return static_cast<double>(std::acos(c) * kRadToDeg);
}

namespace {
double Sign(double v) { return v > 0.0 ? 1.0 : (v < 0.0 ? -1.0 : 0.0); }
}  // namespace

// A is the elevation above the XZ plane and B the direction within that plane, measured from X and
// positive towards negative Z. (1, 1, 0) gives A = 45, B = 0 and R = 1.414. Under a length of 1e-6
// both angles stay 0, but R keeps the length found.
SphericalType Point3DToSpherical(const TPoint3D& P) {
  constexpr double t = 1e-6;
  SphericalType S;
  S.A = 0.0;
  S.B = 0.0;
  S.R = Point3DLength(P);
  if (S.R < t) return S;

  bool failed = false;
  // A vertical vector has no usable projection onto the XZ plane to measure against, so its
  // elevation is set directly; the sign of Y is applied below.
  if (std::fabs(P.X) < t && std::fabs(P.Z) < t) {
    S.A = 90.0;
  } else {
    TPoint3D w = P;
    w.Y = 0.0f;
    S.A = AngleBetweenVectors(P, w, failed, 1e-6);
    if (failed) {
      S.A = 0.0;
      S.B = -90.0 * Sign(P.Z);
      return S;
    }
  }
  if (P.Y < 0.0f) S.A = -S.A;

  if (std::fabs(P.X) < t) {
    if (P.Z < 0.0f)
      S.B = 90.0;
    else if (P.Z > 0.0f)
      S.B = -90.0;
    else
      S.B = 0.0;
    return S;
  }
  S.B = AngleBetweenVectors(TPoint3D{P.X, 0.0f, P.Z}, TPoint3D{1.0f, 0.0f, 0.0f}, failed, 1e-6);
  if (std::fabs(P.Z) < t) {
    if (P.X < 0.0f) S.B = 180.0;
    return S;
  }
  // AngleBetweenVectors gives no sign, so Z decides the side: (1, 0, 1) measures 45 and becomes
  // -45.
  if (P.Z > 0.0f) S.B = -S.B;
  return S;
}

TPoint3D SphericalToPoint3D(const SphericalType& S) {
  // Must come before the general formula, because TanDeg answers 0 at 90 and the height would be
  // lost.
  if (std::fabs(S.A) == 90.0) return TPoint3D{0.0f, ToSingle(Sign(S.A) * Ext(S.R)), 0.0f};
  const Ext r = S.R;
  return TPoint3D{ToSingle(r * CosDeg(S.B)), ToSingle(r * TanDeg(S.A)), ToSingle(-r * SinDeg(S.B))};
}

// Compares axis by axis, and strictly: with a tolerance of 0 even equal points do not match.
bool SamePoint3D(const TPoint3D& P, const TPoint3D& Q, double Tolerance) {
  const Ext tol = Tolerance;
  return std::fabs(Ext(P.X) - Q.X) < tol && std::fabs(Ext(P.Y) - Q.Y) < tol && std::fabs(Ext(P.Z) - Q.Z) < tol;
}

// Angles are compared as plain numbers, so 180 and -180 differ, and R must agree too.
bool SameSphericalDirection(const SphericalType& S1, const SphericalType& S2, double Tolerance) {
  return std::fabs(S1.A - S2.A) < Tolerance && std::fabs(S1.B - S2.B) < Tolerance &&
         std::fabs(S1.R - S2.R) < Tolerance;
}

bool SamePointF(const TPointF& P, const TPointF& Q, double Tolerance) {
  const Ext tol = Tolerance;
  return std::fabs(Ext(P.X) - Q.X) < tol && std::fabs(Ext(P.Y) - Q.Y) < tol;
}

// The limit is included, so a tolerance of 0 accepts equal points. The differences are 64-bit,
// since two 32-bit coordinates can lie further apart than 32 bits hold.
bool PointNearPoint(const TPoint& P, const TPoint& Q, std::int32_t Tolerance) {
  const std::int64_t dx = std::int64_t(P.X) - Q.X;
  const std::int64_t dy = std::int64_t(P.Y) - Q.Y;
  return std::llabs(dx) <= Tolerance && std::llabs(dy) <= Tolerance;
}

// Counts the edges crossed by a ray from P towards larger X; an odd count means inside. An empty
// polygon skips the loop and is never inside.
bool PointInPolygon(const TPoint& P, const QList<TPoint>& Polygon) {
  const qsizetype n = Polygon.size();
  bool inside = false;
  for (qsizetype i = 0; i < n; ++i) {
    const TPoint& pi = Polygon[i];
    const TPoint& pj = Polygon[(i + 1) % n];
    // Each edge includes its lower end and excludes its upper one, so a ray through a vertex does
    // not count a passing boundary twice. Horizontal edges never span, which keeps the divisor
    // below from being 0.
    const bool spans = (P.Y >= pi.Y && P.Y < pj.Y) || (P.Y >= pj.Y && P.Y < pi.Y);
    if (!spans) continue;
    const double x = static_cast<double>(std::int64_t(pj.X) - pi.X) * static_cast<double>(std::int64_t(P.Y) - pi.Y) /
                         static_cast<double>(std::int64_t(pj.Y) - pi.Y) +
                     pi.X;
    // Strict, so in a square from 0 to 10 a point on the left side counts as inside and one on the
    // right side as outside.
    if (P.X < x) inside = !inside;
  }
  return inside;
}

// ---------------------------------------------------------------------------
// Scalar helpers

std::int32_t IntMax(std::int32_t a, std::int32_t b) { return a > b ? a : b; }
std::int32_t IntMin(std::int32_t a, std::int32_t b) { return a < b ? a : b; }
// With a NaN on either side the comparison is false and b is returned, here and in FloatMin.
double FloatMax(double a, double b) { return a > b ? a : b; }
double FloatMin(double a, double b) { return a < b ? a : b; }

// The limit is included and the sign of Tolerance is ignored.
bool IsWithinTolerance(double a, double b, double Tolerance) {
  return std::fabs(a - b) <= std::fabs(Tolerance);
}

// Does not clamp: with x 0 to 10 and y 100 to 200, x = 5 gives 150 and x = 12 gives 220. Equal x1
// and x2 would divide by 0, so y1 is returned.
double LinearInterpolate(double x1, double x2, double x, double y1, double y2) {
  if (x1 == x2) return y1;
  return static_cast<double>(Ext(y1) + (Ext(y2) - y1) / (Ext(x2) - x1) * (Ext(x) - x1));
}

double PowerOf(double Base, double Exponent) {
  if (Base > 0.0) return static_cast<double>(std::exp(Exponent * std::log(static_cast<Ext>(Base))));
  // Base <= 0 (or NaN, which falls through to the same rule and stays NaN).
  const Ext n = std::trunc(static_cast<Ext>(Exponent));
  // For such a base, a truncated exponent below 2, or NaN, returns Base itself.
  if (!(n >= 2.0L)) return Base;
  if (n > 1024.0L) {
    // Past 1024 factors the long loop is replaced by powl, which gives the
    // same product up to the rounding of the last bits.
    return static_cast<double>(std::pow(static_cast<Ext>(Base), n));
  }
  const int count = static_cast<int>(n);
  // Starts with one factor already in, so the loop begins at 1: Base -2 with exponent 3.7 has
  // count 3 and gives -8.
  Ext r = Base;
  for (int i = 1; i < count; ++i) r *= Base;
  return static_cast<double>(r);
}

std::int32_t RoundUpToMultiple(double Value, std::int32_t Step) {
  const Ext t = std::trunc(static_cast<Ext>(Value));
  Ext result;
  // The fraction is dropped before the test, so 10.4 with step 5 gives 10, while 7 gives trunc(1.4
  // + 1) = 2 steps, that is 10. Step 0 is tested first, as fmod and the division below need a
  // nonzero step.
  if (Step == 0 || std::fmod(t, static_cast<Ext>(Step)) == 0.0L)
    result = t;
  else
    result = static_cast<Ext>(Step) * std::trunc(static_cast<Ext>(Value) / Step + 1.0L);
  if (!(result == result)) return 0;
  if (result >= 2147483647.0L) return std::numeric_limits<std::int32_t>::max();
  if (result <= -2147483648.0L) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(result);
}

// Infinity gives 0 here, while a finite value beyond the range saturates: 1e12 gives 2147483647.
std::int32_t RoundToInt32(double Value) { return std::isfinite(Value) ? RoundHalfEven32(Value) : 0; }
