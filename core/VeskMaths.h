#pragma once
// Vector maths and degree trigonometry: free functions on the geometry
// records: degree trigonometry
// exact at multiples of 90 degrees, directions of 2D vectors, 3D vector
// arithmetic, direction angles, rotations, distances, tolerant comparisons,
// the point-in-polygon test and a few scalar helpers.
//
// Angles are in degrees unless stated; degrees become radians with pi in
// extended precision. TPoint3D arithmetic is carried out in extended precision
// (long double, the x87 80-bit format on this platform) and stored back as
// single precision. Functions with an `out` result in the original interface
// return it instead; their other arguments keep their order.
#include "VeskGeometryTypes.h"

#include <QList>

#include <cstdint>

// pi in extended precision (3.1415926535897932385).
inline constexpr long double VeskPi = 3.14159265358979323846264338327950288L;
// The largest double; lengths that would exceed it are given as this value.
inline constexpr double VeskMaxDouble = 1.7976931348623157e308;

// ---------------------------------------------------------------------------
// Degree trigonometry.

// Cosine of an angle in degrees: exactly 1, -1 or 0 within 1e-6 of the
// multiples of 90 degrees (after reduction to (-360, 360)).
double CosDeg(double Angle);
// Sine of an angle in degrees, exact at the multiples of 90 degrees likewise.
double SinDeg(double Angle);
// SinDeg / CosDeg; 0 when |Angle| is exactly 90 or 270. Wherever CosDeg
// answers exactly 0 (450, 90.0000001, -630, ...) the answer is also 0, never a
// division by zero, NaN or infinity.
double TanDeg(double Angle);
// CosDeg / SinDeg; 0 when |Angle| is exactly 0 or 180, and likewise 0 wherever
// SinDeg answers exactly 0 (360, 540, 0.0000001, ...).
double CotDeg(double Angle);
// arccos(X) in degrees (0 to 180). X is clamped to [-1, 1] first, so that a
// cosine slightly outside the range through rounding gives 0 or 180 and not
// NaN. A NaN argument still gives NaN.
double ArcCosDeg(double X);
// arcsin(X) in degrees (-90 to 90); X clamped to [-1, 1] as for ArcCosDeg.
double ArcSinDeg(double X);

// ---------------------------------------------------------------------------
// Direction of a 2D vector.

// Degrees in [0, 360); 0 when both are 0. The zero tests are exact.
double AngleOfVector(double dy, double dx);
// The same in (-180, 180].
double SignedAngleOfVector(double dy, double dx);

// ---------------------------------------------------------------------------
// 3D vectors.

// The point, each coordinate rounded to single.
TPoint3D MakePoint3D(double X, double Y, double Z);
SphericalType MakeSpherical(double A, double B, double R);
TIntTriple MakeIntTriple(std::int32_t a, std::int32_t b, std::int32_t c);

// P + Q (AddPoints3D is the same operation).
TPoint3D AddPoint3D(const TPoint3D& P, const TPoint3D& Q);
TPoint3D AddPoints3D(const TPoint3D& P, const TPoint3D& Q);
// P - Q.
TPoint3D SubtractPoint3D(const TPoint3D& P, const TPoint3D& Q);
// f * P (ScalePoint3D(P, out Q, f) elsewhere).
TPoint3D ScalePoint3D(const TPoint3D& P, double f);
// P . Q
double DotProduct3D(const TPoint3D& P, const TPoint3D& Q);
// P x Q = (Py*Qz - Pz*Qy, Pz*Qx - Px*Qz, Px*Qy - Py*Qx)
TPoint3D CrossProduct3D(const TPoint3D& P, const TPoint3D& Q);
// sqrt(x^2 + y^2 + z^2), at most the largest double.
double Point3DLength(const TPoint3D& P);
// P / |P| when |P| > 1e-50; otherwise P unchanged.
TPoint3D NormalizePoint3D(const TPoint3D& P);
// Distance of P and Q, at most the largest double; 0 when the arithmetic fails
// (a NaN coordinate, or infinities that cancel).
double Distance3D(const TPoint3D& P, const TPoint3D& Q);
// sqrt(dx^2 + dy^2) of integer points. The squares are summed in
// 64 bits, so large offsets do not overflow.
double DistanceOfPoints(const TPoint& P, const TPoint& Q);
// Integer sum and difference (wrapping like 32-bit integers).
TPoint OffsetPoint(const TPoint& P, const TPoint& D);
TPoint SubtractPoints(const TPoint& P, const TPoint& Q);
// P + D.
TPointF OffsetPointF(const TPointF& P, const TPointF& D);
// P + R*(sin t*cos p, sin t*sin p, cos t) with SinDeg/CosDeg; Phi measured in
// the X-Y plane from X, Theta from the Z axis.
TPoint3D SphericalOffset3D(const TPoint3D& P, double Phi, double Theta, double R);
// d = P2 - P1; h = sqrt(dx^2 + dz^2); (0, 360 - AngleOfVector(dz, dx),
// AngleOfVector(dy, h with the sign of dx)).
TPoint3D DirectionAngles3D(const TPoint3D& P1, const TPoint3D& P2);
// (0, -AngleOfVector(dz, dx), AngleOfVector(dy, h)).
TPoint3D RotationAngles3D(const TPoint3D& P1, const TPoint3D& P2);
// AngleOfVector(P2.Y - P1.Y, P2.X - P1.X).
double PlanAngle3D(const TPoint3D& P1, const TPoint3D& P2);
// Turns P about the vertical line through C, in the X-Z plane; Q.Y = P.Y.
TPoint3D RotatePointAboutY(const TPoint3D& C, const TPoint3D& P, double Angle);
// Turns P about C in the X-Y plane; Q.Z = P.Z.
TPoint3D RotatePointInPlan(const TPoint3D& C, const TPoint3D& P, double Angle);
// The same for integer points; each offset is rounded to the nearest integer,
// halves to the even neighbour.
TPoint RotatePointAbout(const TPoint& C, const TPoint& P, double Angle);
// Angle between P and Q in degrees (0 to 180); Failed and 0 when |P| or |Q| is
// below Tolerance. The cosine is clamped to [-1, 1].
double AngleBetweenVectors(const TPoint3D& P, const TPoint3D& Q, bool& Failed, double Tolerance);
// Elevation A (-90 to 90, positive upward), plan angle B from +X, positive
// towards -Z, in (-180, 180], and length R.
SphericalType Point3DToSpherical(const TPoint3D& P);
// (R*CosDeg(B), R*TanDeg(A), -R*SinDeg(B)); (0, sign(A)*R, 0) when |A| is exactly 90.
TPoint3D SphericalToPoint3D(const SphericalType& S);
// Each of |dx|, |dy|, |dz| strictly below Tolerance.
bool SamePoint3D(const TPoint3D& P, const TPoint3D& Q, double Tolerance);
// Each of |dA|, |dB|, |dR| strictly below Tolerance.
bool SameSphericalDirection(const SphericalType& S1, const SphericalType& S2, double Tolerance);
// |dx| and |dy| strictly below Tolerance.
bool SamePointF(const TPointF& P, const TPointF& Q, double Tolerance);
// |dx| <= Tolerance and |dy| <= Tolerance (inclusive).
bool PointNearPoint(const TPoint& P, const TPoint& Q, std::int32_t Tolerance);
// Even-odd rule; an empty polygon contains nothing.
bool PointInPolygon(const TPoint& P, const QList<TPoint>& Polygon);

// ---------------------------------------------------------------------------
// Scalar helpers.

std::int32_t IntMax(std::int32_t a, std::int32_t b);
std::int32_t IntMin(std::int32_t a, std::int32_t b);
// Larger / smaller of two doubles; on a tie the second argument.
double FloatMax(double a, double b);
double FloatMin(double a, double b);
// |a - b| <= |Tolerance|.
bool IsWithinTolerance(double a, double b, double Tolerance);
// y1 + (y2 - y1)/(x2 - x1)*(x - x1); y1 when x1 = x2 exactly.
double LinearInterpolate(double x1, double x2, double x, double y1, double y2);
// Base > 0: exp(Exponent*ln Base). Base <= 0: n = Exponent truncated; n < 2
// gives Base itself; otherwise Base to the n-th power by repeated multiplication.
double PowerOf(double Base, double Exponent);
// t = Value truncated; t when t is a multiple of Step, otherwise
// Step*trunc(Value/Step + 1). A Step of 0 gives t. Results beyond the 32-bit
// range are clamped to it.
std::int32_t RoundUpToMultiple(double Value, std::int32_t Step);
// The nearest whole number, halves to even; clamped to the 32-bit range, and
// 0 for a value that is not finite (numbers read from files).
std::int32_t RoundToInt32(double Value);
