// Vector maths and degree trigonometry.
#include <gtest/gtest.h>

#include "VeskMaths.h"

#include <cmath>
#include <limits>
#include <string>

namespace {

// The length of a vector with two components of size 1, such as (1, 0, 1).
constexpr double kSqrt2 = 1.4142135623730951;

// Seventeen significant digits tell any two doubles apart, so a trace shows an angle next to 90 as
// itself and not rounded to 90. Such a text has about 24 characters at most, well within the
// buffer.
std::string Str(double v) {
  char buf[64];
  std::snprintf(buf, sizeof(buf), "%.17g", v);
  return buf;
}

// ---------------------------------------------------------------------------
// Degree trigonometry

struct ExactCase {
  // Expected values are compared with EXPECT_EQ and no tolerance. A cosine of 90 degrees must be 0
  // itself, not the tiny rest that a calculation in radians leaves, because other functions test
  // for that exact 0.
  double angle;
  double expected;
};

// Angles very close to a quarter turn take its exact value: 89.9999995 is 5e-7 away from 90 and
// gives 0. Whole turns are dropped first, so 3690 is ten turns and 90, and -3780 is ten turns back
// and -180.
TEST(Maths, CosDegExactValues) {
  const ExactCase cases[] = {
      {0, 1},           {90, 0},           {270, 0},         {-90, 0},      {-270, 0},
      {180, -1},        {-180, -1},        {360, 1},         {-360, 1},     {720, 1},
      {-720, 1},        {450, 0},          {540, -1},        {1e-7, 1},     {89.9999995, 0},
      {90.0000005, 0},  {179.9999995, -1}, {359.9999995, 1}, {360.0000005, 1},
      {719.9999995, 1},  // lands in the band below 360 after one turn
      {3600, 1},        {3690, 0},         {-3780, -1},
  };
  for (const ExactCase& c : cases) {
    SCOPED_TRACE("CosDeg(" + Str(c.angle) + ")");
    EXPECT_EQ(CosDeg(c.angle), c.expected);
  }
}

// The sign must survive the reduction: 630 is one turn and 270, giving -1, while -630 is one turn
// back and -270, giving 1. EXPECT_EQ treats 0 and -0 as equal, so the sign of a zero result is
// left open.
TEST(Maths, SinDegExactValues) {
  const ExactCase cases[] = {
      {0, 0},       {90, 1},          {-270, 1},          {-90, -1},        {270, -1},
      {180, 0},     {-180, 0},        {360, 0},           {-360, 0},        {450, 1},
      {-450, -1},   {540, 0},         {270.0000005, -1},  {89.9999995, 1},  {-359.9999995, 0},
      {720.0000005, 0}, {1e-7, 0},    {630, -1},          {-630, 1},
  };
  for (const ExactCase& c : cases) {
    SCOPED_TRACE("SinDeg(" + Str(c.angle) + ")");
    EXPECT_EQ(SinDeg(c.angle), c.expected);
  }
}

TEST(Maths, CosSinDegGeneralAngles) {
  // These angles lie outside the bands around the quarter turns. 0.001 is the closest to one: its
  // cosine is about 1.5e-10 below 1, so an answer of exactly 1 would miss the 1e-12 tolerance.
  const double angles[] = {30, 45, 60, 120, 135, 200, 315, -30, -135, 1000, -1000, 123.456, 0.001};
  for (double a : angles) {
    SCOPED_TRACE(Str(a));
    // The 180.0L makes this a long double calculation, so where that type is wider than double the
    // reference carries less rounding than the result under test.
    const long double rad = a * (VeskPi / 180.0L);
    EXPECT_NEAR(CosDeg(a), static_cast<double>(std::cos(rad)), 1e-12);
    EXPECT_NEAR(SinDeg(a), static_cast<double>(std::sin(rad)), 1e-12);
  }
  EXPECT_DOUBLE_EQ(CosDeg(60), 0.5);
  EXPECT_DOUBLE_EQ(SinDeg(30), 0.5);
  EXPECT_DOUBLE_EQ(CosDeg(45), std::sqrt(0.5));
}

// Taking off 360 in a loop would need 1e12 steps for the first angle. At 1e300 it would not end at
// all, since subtracting 360 from such a double leaves it unchanged.
TEST(Maths, CosSinDegHugeAnglesFinishQuickly) {
  // Whole turns far away still land on the exact values.
  EXPECT_EQ(CosDeg(360.0 * 1e12), 1.0);
  EXPECT_EQ(SinDeg(360.0 * 1e12 + 90.0), 1.0);
  EXPECT_EQ(CosDeg(-360.0 * 1e15), 1.0);
  // Neighbouring doubles are far more than a turn apart at this size, so no particular value can
  // be expected, only a finite one.
  EXPECT_TRUE(std::isfinite(CosDeg(1e300)));
  EXPECT_TRUE(std::isfinite(SinDeg(-1e300)));
}

// Where the quotient has no value the answer is 0, so later arithmetic stays finite. A caller
// cannot tell such a pole from a true zero by the result: TanDeg gives 0 at 90 just as it does at
// 0.
TEST(Maths, TanDegAndCotDeg) {
  struct Case {
    double angle, tan, cot;
  } cases[] = {
      {90, 0, 0},  // guarded: tan 0; cot = cos/sin = 0/1
      {-270, 0, 0},
      {270, 0, 0},
      {-90, 0, 0},
      {0, 0, 0},  // cot guarded
      {180, 0, 0},
      {-180, 0, 0},
      // CosDeg exactly 0 gives TanDeg 0,
      // SinDeg exactly 0 gives CotDeg 0.
      {450, 0, 0},
      {90.0000001, 0, 0},
      {-630, 0, 0},
      {360, 0, 0},
      {540, 0, 0},
      {0.0000001, 0, 0},
      {-359.9999999, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Str(c.angle));
    const double t = TanDeg(c.angle);
    const double k = CotDeg(c.angle);
    EXPECT_EQ(t, c.tan);
    EXPECT_EQ(k, c.cot);
    EXPECT_TRUE(std::isfinite(t));
    EXPECT_TRUE(std::isfinite(k));
  }
  EXPECT_NEAR(TanDeg(45), 1.0, 1e-15);
  EXPECT_NEAR(CotDeg(45), 1.0, 1e-15);
  EXPECT_NEAR(TanDeg(-45), -1.0, 1e-15);
  EXPECT_NEAR(TanDeg(60), std::sqrt(3.0), 1e-14);
  EXPECT_NEAR(CotDeg(30), std::sqrt(3.0), 1e-14);
  // Just outside the 1e-6 band the quotient is large but finite.
  EXPECT_GT(TanDeg(89.99999), 1e6);
  // 89.99999 is 1e-5 degrees short of 90, about 1.75e-7 radians, which makes the tangent about
  // 5.7e6.
  EXPECT_TRUE(std::isfinite(TanDeg(89.99999)));
}

TEST(Maths, ArcCosAndArcSinDeg) {
  struct Case {
    double x, acosDeg, asinDeg;
  } cases[] = {
      {1, 0, 90},
      {-1, 180, -90},
      {0, 90, 0},
      {0.5, 60, 30},
      {-0.5, 120, -30},
      // Clamped: rounding slightly outside [-1, 1] gives the end values, not NaN.
      {1.0000000000000002, 0, 90},
      {-1.0000000001, 180, -90},
      {2, 0, 90},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Str(c.x));
    EXPECT_NEAR(ArcCosDeg(c.x), c.acosDeg, 1e-12);
    EXPECT_NEAR(ArcSinDeg(c.x), c.asinDeg, 1e-12);
  }
  // Clamping must not turn NaN into an end value; it has to come out as NaN.
  EXPECT_TRUE(std::isnan(ArcCosDeg(std::numeric_limits<double>::quiet_NaN())));
}

// ---------------------------------------------------------------------------
// Direction of a 2D vector

TEST(Maths, AngleOfVector) {
  // dy comes before dx, as in atan2. The two results differ by a whole turn for directions below
  // the X axis: (-1, -1) gives 225 and -135. For dy = -0.0 and dx = -1 atan2 itself answers minus
  // half a turn, yet both functions must give 180. The null vector has no direction and gives 0.
  struct Case {
    double dy, dx, angle, signedAngle;
  } cases[] = {
      {0, 0, 0, 0},     {0, 1, 0, 0},        {1, 0, 90, 90},         {0, -1, 180, 180},
      {-1, 0, 270, -90}, {1, 1, 45, 45},     {1, -1, 135, 135},      {-1, -1, 225, -135},
      {-1, 1, 315, -45}, {-0.0, -1, 180, 180}, {1, std::sqrt(3.0), 30, 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("dy " + Str(c.dy) + ", dx " + Str(c.dx));
    EXPECT_NEAR(AngleOfVector(c.dy, c.dx), c.angle, 1e-12);
    EXPECT_NEAR(SignedAngleOfVector(c.dy, c.dx), c.signedAngle, 1e-12);
  }
  // The axis directions and the diagonal have to be exact, so these checks allow no tolerance.
  EXPECT_EQ(AngleOfVector(0, -1), 180.0);
  EXPECT_EQ(AngleOfVector(-1, 0), 270.0);
  EXPECT_EQ(AngleOfVector(0, 0), 0.0);
  EXPECT_EQ(SignedAngleOfVector(-1, -1), -135.0);
  // A tiny negative dy stays below 360.
  EXPECT_LT(AngleOfVector(-1e-300, 1), 360.0);
  // The true angle is a hair below 0. Adding 360 to it in double rounds to 360 itself, so a plain
  // wrap would leave the range from 0 to below 360.
  EXPECT_GE(AngleOfVector(-1e-300, 1), 0.0);
}

// ---------------------------------------------------------------------------
// 3D vectors

TEST(Maths, PointArithmetic) {
  const TPoint3D p{1, 2, 3};
  const TPoint3D q{4, -5, 6};
  // The coordinates are held in single precision, so the double 0.1 must come back as 0.1f.
  EXPECT_EQ(MakePoint3D(0.1, 2, -3), (TPoint3D{0.1f, 2, -3}));
  EXPECT_EQ(MakeSpherical(1, 2, 3), (SphericalType{1, 2, 3}));
  EXPECT_EQ(MakeIntTriple(1, -2, 3), (TIntTriple{1, -2, 3}));
  EXPECT_EQ(AddPoint3D(p, q), (TPoint3D{5, -3, 9}));
  EXPECT_EQ(AddPoints3D(p, q), (TPoint3D{5, -3, 9}));
  EXPECT_EQ(SubtractPoint3D(p, q), (TPoint3D{-3, 7, -3}));
  EXPECT_EQ(ScalePoint3D(p, -2), (TPoint3D{-2, -4, -6}));
  EXPECT_EQ(DotProduct3D(p, q), 4.0 - 10.0 + 18.0);
  // Written out by component to show the order of the factors; the result is (27, 6, -13).
  // Swapping p and q would turn every sign.
  EXPECT_EQ(CrossProduct3D(p, q), (TPoint3D{2 * 6 - 3 * -5, 3 * 4 - 1 * 6, 1 * -5 - 2 * 4}));
  EXPECT_EQ(CrossProduct3D(TPoint3D{1, 0, 0}, TPoint3D{0, 1, 0}), (TPoint3D{0, 0, 1}));
  EXPECT_DOUBLE_EQ(Point3DLength(TPoint3D{3, 4, 12}), 13.0);
  // The differences are 3, 4 and 12, and 9 + 16 + 144 = 169, the square of 13.
  EXPECT_DOUBLE_EQ(Distance3D(p, TPoint3D{4, 6, 15}), 13.0);
  // Extended-precision arithmetic, stored back as single.
  EXPECT_EQ(AddPoint3D(TPoint3D{1e8f, 0, 0}, TPoint3D{1, 0, 0}).X, 1e8f + 1.0f);
}

TEST(Maths, NormalizePoint3D) {
  // A vector without length has no direction and comes back as it is, with no division by zero.
  EXPECT_EQ(NormalizePoint3D(TPoint3D{0, 0, 0}), (TPoint3D{0, 0, 0}));
  const TPoint3D n = NormalizePoint3D(TPoint3D{3, 0, 4});
  EXPECT_FLOAT_EQ(n.X, 0.6f);
  EXPECT_FLOAT_EQ(n.Y, 0.0f);
  EXPECT_FLOAT_EQ(n.Z, 0.8f);
  // The square of 1e-40 is 1e-80, which is 0 in single precision. The length has to be worked out
  // in a wider type, or this vector would pass for the zero vector.
  const TPoint3D tiny = NormalizePoint3D(TPoint3D{1e-40f, 0, 0});  // denormal single, |P| > 1e-50
  EXPECT_FLOAT_EQ(tiny.X, 1.0f);
}

TEST(Maths, DistancesOfExtremePoints) {
  // Squares of the largest single, about 1e77, overflow in single precision but fit easily in a
  // double. The same goes for the difference of 2 * big in the first check.
  const float big = std::numeric_limits<float>::max();
  EXPECT_TRUE(std::isfinite(Distance3D(TPoint3D{-big, -big, -big}, TPoint3D{big, big, big})));
  EXPECT_TRUE(std::isfinite(Point3DLength(TPoint3D{big, big, big})));
  const float inf = std::numeric_limits<float>::infinity();
  EXPECT_EQ(Distance3D(TPoint3D{inf, 0, 0}, TPoint3D{0, 0, 0}), VeskMaxDouble);
  EXPECT_EQ(Distance3D(TPoint3D{inf, 0, 0}, TPoint3D{inf, 0, 0}), 0.0);  // inf - inf fails
  EXPECT_EQ(Distance3D(TPoint3D{std::numeric_limits<float>::quiet_NaN(), 0, 0}, TPoint3D{}), 0.0);
}

TEST(Maths, IntegerPoints) {
  EXPECT_DOUBLE_EQ(DistanceOfPoints(TPoint{0, 0}, TPoint{3, 4}), 5.0);
  EXPECT_DOUBLE_EQ(DistanceOfPoints(TPoint{-3, -4}, TPoint{0, 0}), 5.0);
  EXPECT_EQ(OffsetPoint(TPoint{1, 2}, TPoint{10, -20}), (TPoint{11, -18}));
  // The second point is taken from the first: 1 - 10 = -9 and 2 - -20 = 22.
  EXPECT_EQ(SubtractPoints(TPoint{1, 2}, TPoint{10, -20}), (TPoint{-9, 22}));
  EXPECT_EQ(OffsetPointF(TPointF{1.5f, 2}, TPointF{0.25f, -3}), (TPointF{1.75f, -1}));
}

TEST(Maths, SphericalOffset3D) {
  const TPoint3D p{1, 2, 3};
  // phi turns in the X-Y plane from +X towards +Y, and theta is measured from +Z, so 90 stays in
  // that plane. At theta 180 the offset points straight along -Z and phi no longer matters, which
  // is why the last row can use 123.
  struct Case {
    double phi, theta, r;
    TPoint3D expected;
  } cases[] = {
      {0, 90, 2, {3, 2, 3}},    // in the X-Y plane along +X
      {90, 90, 2, {1, 4, 3}},   // along +Y
      {180, 90, 2, {-1, 2, 3}}, // along -X
      {0, 0, 5, {1, 2, 8}},     // along +Z
      {123, 180, 5, {1, 2, -2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Str(c.phi) + ", " + Str(c.theta));
    EXPECT_EQ(SphericalOffset3D(p, c.phi, c.theta, c.r), c.expected);
  }
}

TEST(Maths, DirectionAndRotationAngles) {
  // The heading is in Y and the slope in Z, with +Y as up. In these rows the two functions give
  // headings a whole turn apart, such as 360 and 0 along +X or 270 and -90 along +Z, so their
  // results must not be mixed. Along -X they also differ in slope, 180 against 0.
  struct Case {
    TPoint3D p1, p2, direction, rotation;
  } cases[] = {
      // along +X: plan 0, no slope
      {{0, 0, 0}, {1, 0, 0}, {0, 360, 0}, {0, 0, 0}},
      // along +Z
      {{0, 0, 0}, {0, 0, 1}, {0, 270, 0}, {0, -90, 0}},
      // along -X: h takes the sign of dx for DirectionAngles3D
      {{0, 0, 0}, {-1, 0, 0}, {0, 180, 180}, {0, -180, 0}},
      // straight up
      {{0, 0, 0}, {0, 2, 0}, {0, 360, 90}, {0, 0, 90}},
      // 45 degrees up along +X
      {{1, 1, 1}, {2, 2, 1}, {0, 360, 45}, {0, 0, 45}},
  };
  for (const Case& c : cases) {
    const TPoint3D d = DirectionAngles3D(c.p1, c.p2);
    const TPoint3D r = RotationAngles3D(c.p1, c.p2);
    EXPECT_FLOAT_EQ(d.X, c.direction.X);
    EXPECT_FLOAT_EQ(d.Y, c.direction.Y);
    EXPECT_FLOAT_EQ(d.Z, c.direction.Z);
    EXPECT_FLOAT_EQ(r.X, c.rotation.X);
    EXPECT_FLOAT_EQ(r.Y, c.rotation.Y);
    EXPECT_FLOAT_EQ(r.Z, c.rotation.Z);
  }
  // Only X and Y count: dx = -1 and dy = 1 give 135, whatever the Z of 5.
  EXPECT_DOUBLE_EQ(PlanAngle3D(TPoint3D{1, 1, 0}, TPoint3D{0, 2, 5}), 135.0);
}

TEST(Maths, Rotations) {
  // About Y: (2, 7, 0) around (1, 0, 0) by 90 degrees goes to (1, 7, 1).
  EXPECT_EQ(RotatePointAboutY(TPoint3D{1, 0, 0}, TPoint3D{2, 7, 0}, 90), (TPoint3D{1, 7, 1}));
  EXPECT_EQ(RotatePointAboutY(TPoint3D{0, 0, 0}, TPoint3D{3, 1, 0}, 180), (TPoint3D{-3, 1, 0}));
  // In plan: (2, 0, 5) around (0, 0, 0) by 90 degrees goes to (0, 2, 5).
  EXPECT_EQ(RotatePointInPlan(TPoint3D{0, 0, 0}, TPoint3D{2, 0, 5}, 90), (TPoint3D{0, 2, 5}));
  // The offset from the centre is (1, 0); turned by -90 it becomes (0, -1), and adding the centre
  // gives (1, 0).
  EXPECT_EQ(RotatePointInPlan(TPoint3D{1, 1, 0}, TPoint3D{2, 1, 0}, -90), (TPoint3D{1, 0, 0}));
  // A point on the centre stays there.
  EXPECT_EQ(RotatePointInPlan(TPoint3D{1, 1, 9}, TPoint3D{1, 1, 4}, 33), (TPoint3D{1, 1, 4}));
  // Integer points: offsets rounded, halves to even. CosDeg(60) is exactly
  // 0.5, so the offsets below are exact halves.
  ASSERT_EQ(CosDeg(60), 0.5);
  EXPECT_EQ(RotatePointAbout(TPoint{10, 10}, TPoint{20, 10}, 90), (TPoint{10, 20}));
  // Both offsets are 7.07 and round to 7.
  EXPECT_EQ(RotatePointAbout(TPoint{0, 0}, TPoint{10, 0}, 45), (TPoint{7, 7}));
  // r = 5, t = 60: offsets 2.5 and 4.33 -> 2 (even) and 4.
  EXPECT_EQ(RotatePointAbout(TPoint{0, 0}, TPoint{5, 0}, 60), (TPoint{2, 4}));
  // r = 3, t = 60: offset 1.5 -> 2 (even).
  EXPECT_EQ(RotatePointAbout(TPoint{0, 0}, TPoint{3, 0}, 60), (TPoint{2, 3}));
}

TEST(Maths, AngleBetweenVectors) {
  // An angle of 0 is the answer both for parallel vectors and on failure, so callers have to look
  // at the flag. A vector shorter than the tolerance counts as having no direction: 1e-7 fails
  // against 1e-6.
  struct Case {
    TPoint3D p, q;
    double tolerance, angle;
    bool failed;
  } cases[] = {
      {{1, 0, 0}, {0, 1, 0}, 1e-6, 90, false},
      {{1, 0, 0}, {1, 0, 0}, 1e-6, 0, false},
      {{1, 0, 0}, {-2, 0, 0}, 1e-6, 180, false},
      {{1, 1, 0}, {1, 0, 0}, 1e-6, 45, false},
      {{0, 0, 0}, {1, 0, 0}, 1e-6, 0, true},
      {{1, 0, 0}, {1e-7f, 0, 0}, 1e-6, 0, true},
      {{0.3f, 0.3f, 0.3f}, {0.3f, 0.3f, 0.3f}, 1e-6, 0, false},  // cosine clamped, no NaN
  };
  for (const Case& c : cases) {
    // Starts as the opposite of what is expected, so a call that leaves the flag untouched fails
    // the test.
    bool failed = !c.failed;
    const double a = AngleBetweenVectors(c.p, c.q, failed, c.tolerance);
    EXPECT_EQ(failed, c.failed);
    EXPECT_NEAR(a, c.angle, 1e-9);
    EXPECT_FALSE(std::isnan(a));
  }
}

TEST(Maths, SphericalConversions) {
  // A is the slope above the X-Z plane, B the heading in that plane and R the full length. B falls
  // towards +Z: (1, 0, 1) gives -45 and (0, 0, 4) gives -90. Straight up or down there is no
  // heading, and B is 0.
  struct Case {
    TPoint3D p;
    SphericalType s;
  } cases[] = {
      {{0, 5, 0}, {90, 0, 5}},
      {{0, -5, 0}, {-90, 0, 5}},
      {{1, 0, 1}, {0, -45, kSqrt2}},
      {{1, 0, -1}, {0, 45, kSqrt2}},
      {{-2, 0, 0}, {0, 180, 2}},
      {{3, 0, 0}, {0, 0, 3}},
      {{0, 0, 4}, {0, -90, 4}},
      {{0, 0, -4}, {0, 90, 4}},
      {{1, 1, 0}, {45, 0, kSqrt2}},
      {{0, 0, 0}, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Str(c.p.X) + " " + Str(c.p.Y) + " " + Str(c.p.Z));
    const SphericalType s = Point3DToSpherical(c.p);
    EXPECT_NEAR(s.A, c.s.A, 1e-5);
    EXPECT_NEAR(s.B, c.s.B, 1e-5);
    EXPECT_NEAR(s.R, c.s.R, 1e-6);
  }
  const TPoint3D back = SphericalToPoint3D(SphericalType{0, -45, kSqrt2});
  EXPECT_FLOAT_EQ(back.X, 1.0f);
  EXPECT_FLOAT_EQ(back.Y, 0.0f);
  EXPECT_FLOAT_EQ(back.Z, 1.0f);
  // Straight up or down, R is the height and B has no effect, so 33 leaves no trace in X or Z.
  EXPECT_EQ(SphericalToPoint3D(SphericalType{90, 33, 5}), (TPoint3D{0, 5, 0}));
  EXPECT_EQ(SphericalToPoint3D(SphericalType{-90, 33, 5}), (TPoint3D{0, -5, 0}));
  // R is the horizontal length and A the slope.
  const TPoint3D slope = SphericalToPoint3D(SphericalType{45, 0, 2});
  // 2 along the ground and 2 * tan 45 = 2 upwards. In the other direction, Point3DToSpherical, R
  // is the full length: (1, 1, 0) gives the square root of 2.
  EXPECT_FLOAT_EQ(slope.X, 2.0f);
  EXPECT_FLOAT_EQ(slope.Y, 2.0f);
  EXPECT_FLOAT_EQ(slope.Z, 0.0f);
  // Near-vertical A goes through TanDeg, which answers 0 where CosDeg is 0.
  const TPoint3D nearVertical = SphericalToPoint3D(SphericalType{90.0000001, 0, 2});
  EXPECT_TRUE(std::isfinite(nearVertical.Y));
}

TEST(Maths, ToleranceComparisons) {
  EXPECT_TRUE(SamePoint3D(TPoint3D{1, 2, 3}, TPoint3D{1.05f, 2, 3}, 0.1));
  EXPECT_FALSE(SamePoint3D(TPoint3D{1, 2, 3}, TPoint3D{1, 2, 3.5f}, 0.5));  // strict
  // As the comparison is strict, a tolerance of 0 matches nothing, not even a point with itself.
  EXPECT_FALSE(SamePoint3D(TPoint3D{1, 2, 3}, TPoint3D{1, 2, 3}, 0));
  EXPECT_TRUE(SameSphericalDirection(SphericalType{1, 2, 3}, SphericalType{1.01, 2, 3}, 0.1));
  EXPECT_FALSE(SameSphericalDirection(SphericalType{1, 2, 3}, SphericalType{1, 2.5, 3}, 0.5));
  EXPECT_TRUE(SamePointF(TPointF{1, 2}, TPointF{1.05f, 2.05f}, 0.1));
  EXPECT_FALSE(SamePointF(TPointF{1, 2}, TPointF{1, 2.5f}, 0.5));
  // Each axis is compared by itself: (3, -3) is about 4.24 away and still counts as near for a
  // tolerance of 3.
  EXPECT_TRUE(PointNearPoint(TPoint{0, 0}, TPoint{3, -3}, 3));  // inclusive
  EXPECT_FALSE(PointNearPoint(TPoint{0, 0}, TPoint{4, 0}, 3));
}

TEST(Maths, PointInPolygon) {
  const QList<TPoint> square{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  // At height 8 the notch runs from x = 2 to x = 8. So (5, 8) is outside and (1, 8) inside, and
  // (8, 8) lies on the left edge of the right-hand part, which counts as inside.
  const QList<TPoint> concave{{0, 0}, {10, 0}, {10, 10}, {5, 5}, {0, 10}};  // notch from the top
  struct Case {
    const QList<TPoint>* polygon;
    TPoint p;
    bool inside;
  } cases[] = {
      {&square, {5, 5}, true},     {&square, {15, 5}, false},  {&square, {-1, 5}, false},
      {&square, {5, 11}, false},
      {&square, {0, 5}, true},     // the left and bottom edges are inside,
      {&square, {10, 5}, false},   // the right and top edges outside   {&square, {5, 0}, true},    {&square, {5, 10}, false},
      {&concave, {5, 8}, false},   {&concave, {1, 8}, true},   {&concave, {8, 8}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.p.X) + ", " + std::to_string(c.p.Y));
    EXPECT_EQ(PointInPolygon(c.p, *c.polygon), c.inside);
  }
  // Without vertices, or with a single one, nothing is inside, not even the vertex itself.
  EXPECT_FALSE(PointInPolygon(TPoint{0, 0}, QList<TPoint>{}));
  EXPECT_FALSE(PointInPolygon(TPoint{0, 0}, QList<TPoint>{{0, 0}}));
}

// ---------------------------------------------------------------------------
// Scalar helpers

TEST(Maths, MinMaxAndTolerance) {
  EXPECT_EQ(IntMax(3, -4), 3);
  EXPECT_EQ(IntMin(3, -4), -4);
  EXPECT_EQ(FloatMax(1.5, 2.5), 2.5);
  EXPECT_EQ(FloatMin(1.5, 2.5), 1.5);
  // On a tie the second argument: visible with signed zeros.
  EXPECT_TRUE(std::signbit(FloatMax(0.0, -0.0)));
  EXPECT_FALSE(std::signbit(FloatMax(-0.0, 0.0)));
  EXPECT_TRUE(std::signbit(FloatMin(0.0, -0.0)));
  EXPECT_FALSE(std::signbit(FloatMin(-0.0, 0.0)));
  EXPECT_TRUE(IsWithinTolerance(1.0, 1.5, 0.5));
  // The sign of the tolerance is ignored, and a difference equal to it still passes; 0.5 is exact
  // in binary, so that limit is tested without rounding.
  EXPECT_TRUE(IsWithinTolerance(1.0, 1.5, -0.5));
  EXPECT_FALSE(IsWithinTolerance(1.0, 1.5, 0.4));
}

TEST(Maths, LinearInterpolate) {
  // x1 may be larger than x2: in the last row 2.5 is three quarters of the way from 10 to 0, so y
  // goes from 1 down to 0.25.
  struct Case {
    double x1, x2, x, y1, y2, y;
  } cases[] = {
      {0, 10, 5, 0, 100, 50},
      {0, 10, 20, 0, 100, 200},  // extrapolates
      {2, 2, 7, 3, 9, 3},        // x1 = x2 answers y1
      {10, 0, 2.5, 1, 0, 0.25},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(LinearInterpolate(c.x1, c.x2, c.x, c.y1, c.y2), c.y);
}

TEST(Maths, PowerOf) {
  // For these bases only the whole part of the exponent counts, so 3.7 acts as 3 and -2 gives -8.
  // Below 2 the base itself is the answer, which is why -2 with exponent 0 stays -2. An odd count
  // keeps the minus sign and an even one drops it, as with 1001 and 2000.
  struct Case {
    double base, exponent, expected;
  } cases[] = {
      {-2, 3, -8},     {-2, 0, -2},    {0, 1, 0},      {-2, 2, 4},  {-2, 1.9, -2},  // n = 1 < 2
      {-2, 3.7, -8},   {0, 5, 0},      {-1, 1001, -1}, {-1, 2000, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Str(c.base) + " ^ " + Str(c.exponent));
    EXPECT_EQ(PowerOf(c.base, c.exponent), c.expected);
  }
  // A positive base goes through the logarithm, so the result may differ from 100 in its last
  // digits. The exact check repeats that calculation; the next one allows for the rounding.
  EXPECT_EQ(PowerOf(10, 2), static_cast<double>(std::exp(2 * std::log(10.0L))));
  EXPECT_NEAR(PowerOf(10, 2), 100.0, 1e-12);
  EXPECT_NEAR(PowerOf(2, 0.5), std::sqrt(2.0), 1e-15);
  EXPECT_NEAR(PowerOf(-1.0001, 5000), std::pow(1.0001, 5000), 1e-9);
}

TEST(Maths, RoundUpToMultiple) {
  // The fraction is cut off before rounding up: 4.5 becomes 4, already a multiple of 2, and stays
  // there, while 5.2 becomes 5 and goes up to 6.
  struct Case {
    double value;
    int step, expected;
  } cases[] = {
      {4.5, 2, 4}, {5.2, 2, 6}, {-5.5, 2, -2}, {6, 3, 6},  {7, 3, 9},
      {0.4, 5, 0}, {12.9, 5, 15}, {5.2, 0, 5},  // step 0: the truncated value
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Str(c.value) + " step " + std::to_string(c.step));
    EXPECT_EQ(RoundUpToMultiple(c.value, c.step), c.expected);
  }
}

TEST(Maths, RoundToInt32) {
  // Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. Finite values out of range
  // stop at the nearest limit, but infinity gives 0 like NaN.
  const struct {
    double value;
    std::int32_t expected;
  } cases[] = {
      {2.5, 2}, {3.5, 4}, {-2.5, -2}, {2.6, 3},
      {1e30, std::numeric_limits<std::int32_t>::max()}, {-1e30, std::numeric_limits<std::int32_t>::min()},
      {std::numeric_limits<double>::quiet_NaN(), 0}, {std::numeric_limits<double>::infinity(), 0},
  };
  for (const auto& c : cases) EXPECT_EQ(RoundToInt32(c.value), c.expected) << c.value;
}

}  // namespace
