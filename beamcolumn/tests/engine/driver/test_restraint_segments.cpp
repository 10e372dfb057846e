// The restraint segments around a check point and the moments along them.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "../../BeamColumnTestSupport.h"
#include "RestraintSegments.h"
#include "VeskInputCheck.h"

namespace {

// Span 4000, 10 kN/m: M(x) = w x (L - x) / 2 = 5 x (4000 - x) N·mm, in kNm
// at check points every 250 mm.
SegmentMomentLine SimpleSpan() {
  SegmentMomentLine line;
  for (double x = 0; x <= 4000; x += 250) {
    line.positions.push_back(x);
    line.moments.push_back(5 * x * (4000 - x) / 1e6);
  }
  return line;
}

RestraintSegmentInputs AtMiddle() {
  RestraintSegmentInputs in;
  in.memberLength = 4000;
  in.topRestraints = {1000, 3000};
  in.line = SimpleSpan();
  in.distance = in.distanceOrg = 2000;
  return in;
}

}  // namespace

TEST(RestraintSegmentsTest, SegmentBetweenTopRestraintsWithItsMoments) {
  const RestraintSegmentResult r = GetRestraintSegmentMoments(AtMiddle());
  EXPECT_FALSE(r.halted);
  EXPECT_DOUBLE_EQ(r.first.left, 1000);
  EXPECT_DOUBLE_EQ(r.first.right, 3000);
  // 5 x 1000 x 3000 = 15.0, 5 x 1500 x 2500 = 18.75, 5 x 2000 x 2000 = 20.0
  // kNm; the ends are read 0.001 mm inside the segment.
  const double expected[] = {15.0, 18.75, 20.0, 18.75, 15.0, 20.0};
  for (int i = 0; i < 6; ++i) EXPECT_NEAR(r.firstMoments[size_t(i)], expected[i], 1e-4) << i;
  // No bottom restraints: the member ends bound the bottom edge.
  EXPECT_DOUBLE_EQ(r.second.left, 0);
  EXPECT_DOUBLE_EQ(r.second.right, 4000);
  EXPECT_NEAR(r.secondMoments[2], 20.0, 1e-9);
  EXPECT_NEAR(r.secondMoments[0], 0, 1e-4);
}

TEST(RestraintSegmentsTest, CompressionBelowSwapsTheEdges) {
  RestraintSegmentInputs in = AtMiddle();
  in.compressionOnTop = false;
  const RestraintSegmentResult r = GetRestraintSegmentMoments(in);
  EXPECT_DOUBLE_EQ(r.first.left, 0);
  EXPECT_DOUBLE_EQ(r.second.left, 1000);
}

TEST(RestraintSegmentsTest, ContraflexurePointsActAsRestraints) {
  RestraintSegmentInputs in = AtMiddle();
  // A moment line crossing zero at 2200: 2000 + 2 x 400 / (2 + 2).
  in.line = {{0, 1000, 2000, 2400, 3000, 4000}, {0, 12, 2, -2, -8, 0}};
  in.restraintsAtPointsOfCF = true;
  RestraintSegmentResult r = GetRestraintSegmentMoments(in);
  EXPECT_DOUBLE_EQ(r.first.left, 1000);
  EXPECT_DOUBLE_EQ(r.first.right, 2200);
  EXPECT_DOUBLE_EQ(r.second.right, 2200);
  // A point on the crossing keeps it as its right end.
  in.distance = 2200;
  r = GetRestraintSegmentMoments(in);
  EXPECT_DOUBLE_EQ(r.first.left, 1000);
  EXPECT_DOUBLE_EQ(r.first.right, 2200);
  // Without the member's choice the crossing is no restraint.
  in.distance = 2000;
  in.restraintsAtPointsOfCF = false;
  EXPECT_DOUBLE_EQ(GetRestraintSegmentMoments(in).first.right, 3000);
}

TEST(RestraintSegmentsTest, OptimalTimberDesignCentresTheSegmentOnThePoint) {
  RestraintSegmentInputs in = AtMiddle();
  in.isTimber = in.optimalDesign = true;
  in.distance = in.distanceOrg = 1200;
  // Segment (1000, 3000) of 2000 re-centred: (1200 - 1000, 1200 + 1000) = (200, 2200).
  const RestraintSegmentResult r = GetRestraintSegmentMoments(in);
  EXPECT_DOUBLE_EQ(r.first.left, 200);
  EXPECT_DOUBLE_EQ(r.first.right, 2200);
  // At the left end, between the points at 0 (0) and 250 (5 x 250 x 3750
  // / 1e6 = 4.6875 kNm): 4.6875 x 200 / 250 = 3.75 kNm.
  EXPECT_NEAR(r.firstMoments[0], 3.75, 1e-4);
}

TEST(RestraintSegmentsTest, NearestRestraintsAroundAPoint) {
  EXPECT_DOUBLE_EQ(NearestRestraints({}, 1500, 4000).right, 4000);
  const RestraintSegment s = NearestRestraints({500, 1000, 3000, 3500}, 1500, 4000);
  EXPECT_DOUBLE_EQ(s.left, 1000);
  EXPECT_DOUBLE_EQ(s.right, 3000);
  // A restraint at the point ends the segment on its nearer side.
  const RestraintSegment at = NearestRestraints({1000, 1200, 3000}, 1200, 4000);
  EXPECT_DOUBLE_EQ(at.left, 1200);
  EXPECT_DOUBLE_EQ(at.right, 3000);
}

TEST(RestraintSegmentsTest, MoreThanThirtyCrossingsHaltTheCalculation) {
  beamcolumn_test::RegisterAll();
  ClearInputErrors();
  RestraintSegmentInputs in = AtMiddle();
  in.memberLength = 10000;
  in.line = {};
  for (int i = 1; i <= 40; ++i) {
    in.line.positions.push_back(100.0 * i);
    in.line.moments.push_back(i % 2 ? 1.0 : -1.0);
  }
  in.restraintsAtPointsOfCF = true;
  EXPECT_TRUE(GetRestraintSegmentMoments(in).halted);
  EXPECT_TRUE(InputErrorCodes.Contains(icc_CalculationHalted));
  ClearInputErrors();
}

TEST(RestraintSegmentsTest, InterpolationBeyondTheLastPointKeepsTheValue) {
  const SegmentMomentLine line{{1000, 2000}, {10, 20}};
  EXPECT_DOUBLE_EQ(InterpolateSegmentMoment(line, 2, 500), 5);  // from (0, 0)
  EXPECT_DOUBLE_EQ(InterpolateSegmentMoment(line, 2, 1500), 15);
  EXPECT_DOUBLE_EQ(InterpolateSegmentMoment(line, 2, 2500, 7), 7);
  // A moment of 0.01 or less at a point reads 0.
  EXPECT_DOUBLE_EQ(InterpolateSegmentMoment({{1000}, {0.005}}, 2, 1000), 0);
}

TEST(RestraintSegmentsTest, ShearsMakeTheLineExactBetweenPoints) {
  struct Case {
    const char* name;
    double length;
    double (*moment)(double x, double L);  // kNm
    double (*shear)(double x, double L);   // kN
  };
  const Case cases[] = {
      // 10 kN/m (10 N/mm): M = 5 x (L - x) N·mm, V = 10 (L/2 - x) N.
      {"uniform", 4000, [](double x, double L) { return 5 * x * (L - x) / 1e6; },
       [](double x, double L) { return 10 * (L / 2 - x) / 1e3; }},
      // Rising from 0 to 6 kN/m at the far end: M = 6 x (L² - x²)/(6L)
      // N·mm, V = 6 (L² - 3x²)/(6L) N; at 1500 of 3000: 6 x 1500 x
      // 6.75e6 / 18000 = 3.375 kNm, where a straight line between 1000
      // (2.667) and 2000 (3.333) reads 3.0.
      {"triangular", 3000, [](double x, double L) { return x * (L * L - x * x) / L / 1e6; },
       [](double x, double L) { return (L * L - 3 * x * x) / L / 1e3; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SegmentMomentLine line;
    for (double x = 0; x <= c.length; x += 1000) {
      line.positions.push_back(x);
      line.moments.push_back(c.moment(x, c.length));
      line.shears.push_back(c.shear(x, c.length));
    }
    for (double x : {1.0, 250.0, 1200.0, 1500.0, 1777.7, 2400.0, c.length - 1})
      EXPECT_NEAR(InterpolateSegmentMoment(line, 2, x), c.moment(x, c.length), 1e-9) << x;
    // The segment's ends are read 0.001 mm inside it.
    const SegmentMoments m = GetSegmentMoments(line, {1200, 2400});
    EXPECT_NEAR(m[0], c.moment(1200.001, c.length), 1e-9);
    EXPECT_NEAR(m[4], c.moment(2399.999, c.length), 1e-9);
    EXPECT_NEAR(m[1], c.moment(1500, c.length), 1e-9);
  }
  // The triangular load's straight reading, for comparison: 3.0 at 1500.
  const SegmentMomentLine straight{{1000, 2000}, {8.0 / 3, 10.0 / 3}, {}};
  EXPECT_NEAR(InterpolateSegmentMoment(straight, 2, 1500), 3.0, 1e-12);
}

// A segment's largest moment is the largest along it, not of its five
// samples (AS 4100 Eq 5.6.1.1(2)): 18.6 kN at 2400 of a 6000 mm span, the
// segment between restraints at 1500 and 3000. M = 0.6 x 18.6 x = 11.16 x
// kNm/m left of the load, 0.4 x 18.6 (6000 - x) right of it: 26.784 under
// the load, where the samples at 1500, 1875, 2250, 2625 and 3000 reach
// 25.11 at most. 10 kN/m over 4000 with points at 0, 1500, 3000 and 4000
// only: M = 5 x (4000 - x) N mm, 20 kNm at 2000, which the cubic between
// 1500 and 3000 holds and the samples of 1600..2900 miss (19.97 at 1925).
// A segment wholly on one straight piece keeps its end's moment.
TEST(RestraintSegmentsTest, TheLargestMomentIsTheSegmentsNotTheSamples) {
  struct Case {
    const char* name;
    SegmentMomentLine line;
    RestraintSegment segment;
    double samplesLargest, largest;
  };
  const auto point = [](double x) { return x <= 2400 ? 11.16 * x / 1000 : 7.44 * (6000 - x) / 1000; };
  const auto uniform = [](double x) { return 5 * x * (4000 - x) / 1e6; };
  SegmentMomentLine kinked, cubic;
  for (double x : {0.0, 1500.0, 2400.0, 3000.0, 4500.0, 6000.0}) {
    kinked.positions.push_back(x);
    kinked.moments.push_back(point(x));
  }
  for (double x : {0.0, 1500.0, 3000.0, 4000.0}) {
    cubic.positions.push_back(x);
    cubic.moments.push_back(uniform(x));
    cubic.shears.push_back(10 * (2000 - x) / 1e3);
  }
  const Case cases[] = {
      {"point load between the quarter points", kinked, {1500, 3000}, 25.11, 26.784},
      {"uniform load turning between two points", cubic, {1600, 2900}, uniform(1925), 20.0},
      {"straight between its ends", kinked, {3000, 4500}, point(3000.001), point(3000.001)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const SegmentMoments m = GetSegmentMoments(c.line, c.segment);
    double samples = 0;
    for (int i = 0; i < 5; ++i) samples = std::max(samples, std::abs(m[size_t(i)]));
    EXPECT_NEAR(samples, c.samplesLargest, 1e-6);
    EXPECT_NEAR(m[5], c.largest, 1e-6);
  }
}

// A line known to run in order is looked up by halving; every reading must
// be the one the walk from the start gives, at the points, a thousandth of a
// millimetre either side of them and between them, straight and cubic.
TEST(RestraintSegmentsTest, OrderedLineReadsAsTheWalk) {
  SegmentMomentLine walked;
  // Two spans of 4000 with points beside a load at 1500 and the support.
  for (double x : {0.0, 18.0, 500.0, 1000.0, 1410.0, 1499.999, 1500.001, 2000.0, 3982.0, 3999.999, 4000.001,
                   4018.0, 6000.0, 7982.0, 8000.0}) {
    walked.positions.push_back(x);
    walked.moments.push_back(std::sin(x / 1300) * 40);
    walked.shears.push_back(std::cos(x / 1300) * 30);
  }
  SegmentMomentLine halved = walked;
  halved.ascending = true;
  SegmentMomentLine straight = walked, straightHalved = halved;
  straight.shears.clear();
  straightHalved.shears.clear();
  std::vector<double> xs = {-5, 0.0005, 8000.5, 9000};
  for (double p : walked.positions)
    for (double d : {-1.0, -0.5, -0.001, -1e-7, 0.0, 1e-7, 0.001, 0.5, 1.0, 300.0}) xs.push_back(p + d);
  for (double x : xs)
    for (int index : {0, 2, 4}) {
      EXPECT_EQ(InterpolateSegmentMoment(halved, index, x, -7), InterpolateSegmentMoment(walked, index, x, -7))
          << x << " " << index;
      EXPECT_EQ(InterpolateSegmentMoment(straightHalved, index, x, -7),
                InterpolateSegmentMoment(straight, index, x, -7))
          << x << " " << index;
    }
}

TEST(RestraintSegmentsTest, ReactionsInsideASegmentCutItsLength) {
  struct Case {
    const char* name;
    RestraintSegment segment;
    double x;
    std::vector<double> reactions;
    double length;
  };
  const Case cases[] = {
      // Spans 0-3000-6000, top held at 4500 only: the point at 3900 is held
      // at the support at 3000 and at 4500, 1500 apart.
      {"one side", {0, 4500}, 3900, {3000, 6000}, 1500},
      // Both ends of its span inside the segment: the span, 3000.
      {"both sides", {0, 9000}, 4000, {3000, 6000}, 3000},
      // Several reactions on one side: the nearest, 6000 - 5000 = 1000.
      {"nearest", {0, 9000}, 5500, {2000, 5000, 6000, 8000}, 1000},
      // Over a reaction at 3000: the longer side, 4500 - 3000 = 1500
      // against 3000 - 2000 = 1000.
      {"over a reaction", {0, 4500}, 3000, {2000, 3000, 6000}, 1500},
      // A cantilever root at 1000 holds a tip segment from 0: 1000 either
      // way round.
      {"left cantilever", {0, 2500}, 400, {1000, 5000}, 1000},
      {"right cantilever", {3500, 6000}, 5600, {1000, 5000}, 1000},
      // Reactions at the segment's ends or outside it change nothing.
      {"none inside", {1000, 2500}, 1800, {1000, 3000}, 1500},
  };
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(ReactionHeldLength(c.segment, c.x, c.reactions), c.length) << c.name;
}
