// Deflection, shear deflection and bearing of manufactured timber spans.
#include "ManufacturedBeamChecks.h"
#include "ManufacturedServiceability.h"
#include "EngineHaltTestSupport.h"

namespace manufactured_serviceability_test {

class ManufacturedServiceabilityTest : public engine_halt_test::EngineHaltTest {
 protected:
  void SetUp() override {
    ClearInputErrors();
    VeskHeadlessMessages().clear();
  }
  void TearDown() override { ClearInputErrors(); }
};

TEST_F(ManufacturedServiceabilityTest, CantileverFactorDividesEachCaseOnce) {
  // MNail 2.5 / (1 x 10) + 1 = 1.25.
  const double factor = GetIBeamCantileverDeflectionFactor(true, 2.5, 1, 10);
  EXPECT_DOUBLE_EQ(factor, 1.25);
  EXPECT_EQ(GetIBeamCantileverDeflectionFactor(false, 2.5, 1, 10), 0.0);
  ManufacturedDeflectionInput in;
  in.cases = {{10, 0, 1, 1, 0}};
  in.modifyDef = factor;
  in.P = 20;
  in.Q = 300;
  in.span = 4000;
  // 10 / 1.25 = 8 mm in every combination; the stored 10 mm stays.
  for (int combination = 1; combination <= 3; ++combination) {
    const auto r = DesignManufacturedDeflection(in);
    EXPECT_DOUBLE_EQ(r.deflection, 8) << combination;
  }
  EXPECT_DOUBLE_EQ(in.cases[0].applied, 10);
  // A moment capacity of 0 halts.
  EXPECT_EQ(GetIBeamCantileverDeflectionFactor(true, 2.5, 1, 0), 0.0);
  EXPECT_TRUE(InputErrorCodes.Contains(icc_CalculationHalted));
}

TEST_F(ManufacturedServiceabilityTest, CheckRatioIsTheSpanRatioValue) {
  ManufacturedDeflectionInput in;
  in.cases = {{6, 1, 1, 2, 0}, {4, 0, 1, 1, 0}};  // (6 + 1) x 2 + 4 = 18 mm
  in.ksysD = 1.2;                                  // 18 / 1.2 = 15 mm
  in.P = 20;
  in.Q = 300;
  in.span = 6000;
  auto r = DesignManufacturedDeflection(in);
  // 6000 / 15 = 400; 300 / 400 = 0.75 (not D = 15); 15 / 20 = 0.75 too.
  EXPECT_DOUBLE_EQ(r.deflection, 15);
  EXPECT_DOUBLE_EQ(r.spanRatio, 400);
  EXPECT_DOUBLE_EQ(r.checkRatio, 0.75);
  EXPECT_DOUBLE_EQ(r.deflectionRatio, 0.75);
  in.span = 3000;
  EXPECT_DOUBLE_EQ(DesignManufacturedDeflection(in).checkRatio, 1.5);  // 300 / 200
  // A 10 mm limit, less than 6000 / 300 = 20 mm, governs: 15 / 10 = 1.5 fails.
  in.span = 6000;
  in.P = 10;
  EXPECT_DOUBLE_EQ(DesignManufacturedDeflection(in).checkRatio, 1.5);
  in.span = 3000;
  in.P = 20;
  // Live load only: the difference from combination 1 (case 1's 14 mm).
  in.liveOnly = true;
  in.cases[0].combination1Value = 14;
  in.combination1Total = 14 / 1.2;
  r = DesignManufacturedDeflection(in);
  EXPECT_NEAR(r.deflection, 4 / 1.2, 1e-12);
  EXPECT_DOUBLE_EQ(r.caseValues[0], 0);
  // A tiny deflection and a zero limit give 0, never 0/0.
  in.liveOnly = false;
  in.cases = {{0.005, 0, 1, 1, 0}};
  r = DesignManufacturedDeflection(in);
  EXPECT_EQ(r.checkRatio, 0.0);
  in.P = 0;
  r = DesignManufacturedDeflection(in);
  EXPECT_EQ(r.deflectionRatio, 0.0);
  EXPECT_EQ(r.checkRatio, 0.0);
}

TEST_F(ManufacturedServiceabilityTest, ShearDeflectionFromTheChordAndOnCantilevers) {
  // 4000 span on fixed supports, 10 kN/m: V = 20 - 0.01 x; GA 2 x 10^7 N.
  std::vector<ShearDeflectionPoint> points;
  for (double x = 0; x <= 4000; x += 1000) points.push_back({x, 20 - 0.01 * x});
  const auto def = ManufacturedShearDeflections(points, 2e7, ShearDeflectionGroup::Spans);
  EXPECT_NEAR(def.front(), 0, 1e-12);
  EXPECT_NEAR(def.back(), 0, 1e-12);
  // Mid-span: the shear area to 2000 is (20 + 0) / 2 x 2000 = 20000 kN mm;
  // 20000 x 1000 / 2e7 = 1.0 mm (w L^2 / 8 GA).
  EXPECT_NEAR(def[2], 1.0, 1e-12);
  // A 1000 cantilever with 5 kN at the tip (left end): 5000 x 1000 / 2e7 = 0.25 mm.
  std::vector<ShearDeflectionPoint> cantilever = {{0, -5}, {500, -5}, {1000, -5}};
  const auto tip = ManufacturedShearDeflections(cantilever, 2e7, ShearDeflectionGroup::LeftCantilever);
  EXPECT_NEAR(tip[0], 0.25, 1e-12);
  EXPECT_NEAR(tip[2], 0, 1e-12);
  EXPECT_EQ(ManufacturedShearDeflections(points, 0, ShearDeflectionGroup::Spans)[2], 0.0);
}

TEST_F(ManufacturedServiceabilityTest, ShearDeflectionSkipsSupportsAndTakesEachPointsStiffness) {
  // The same span with its two support points unchecked, as at a reaction,
  // and points 1 mm inside them: the supports stay 0, the chord runs
  // through the inner points.
  std::vector<ShearDeflectionPoint> points;
  for (double x : {0.0, 1.0, 1000.0, 2000.0, 3000.0, 3999.0, 4000.0}) points.push_back({x, 20 - 0.01 * x});
  points.front().checked = points.back().checked = false;
  auto def = ManufacturedShearDeflections(points, 2e7, ShearDeflectionGroup::Spans);
  EXPECT_EQ(def.front(), 0.0);
  EXPECT_EQ(def.back(), 0.0);
  EXPECT_NEAR(def[1], 0, 1e-12);
  EXPECT_NEAR(def[5], 0, 1e-12);
  // From x = 1 to 2000 the area is (19.99 + 0) / 2 x 1999 = 19980.005 kN mm:
  // 0.99900025 mm, less the chord's 0 (the inner points are symmetric).
  EXPECT_NEAR(def[3], 19980.005 * 1000 / 2e7, 1e-9);
  // A point of half the stiffness doubles its own step: from 1 to 1000 the
  // area is (19.99 + 10) / 2 x 999 = 14980.005 kN mm over 10^7 N.
  points[2].GA = 1e7;
  def = ManufacturedShearDeflections(points, 2e7, ShearDeflectionGroup::Spans);
  const double step1 = 14980.005 * 1000 / 1e7;
  const double rest = (10.0 + 0) / 2 * 1000 * 1000 / 2e7 + (0 - 10.0) / 2 * 1000 * 1000 / 2e7 +
                      (-10.0 - 19.99) / 2 * 999 * 1000 / 2e7;
  // The chord through the two inner points takes out what the inner right
  // point gathered, spread linearly over the 4000 span.
  const double right = step1 + rest;
  EXPECT_NEAR(def[2], step1 - 1000 * right / 4000, 1e-9);
}

ManufacturedBearingInput IBeamSupport() {
  ManufacturedBearingInput in;
  in.K = 1;
  in.chiShear = 0.9;
  in.manShearMax = 20;
  in.manEndReactMax = 10;
  in.manInterReactMaxNoStiff = 15;
  in.manInterReactMaxStiff = 25;
  in.endBearLengthMin = 45;
  in.endBearLengthMax = 90;
  in.interBearLengthMin = 89;
  return in;
}

TEST_F(ManufacturedServiceabilityTest, EndBearingLengthBetweenTheLimits) {
  ManufacturedBearingInput in = IBeamSupport();
  in.endSupport = true;
  struct Case {
    double R, length;
    bool failed;
  } cases[] = {
      {8, 45, false},   // below ManEndReactMax
      {15, 68, false},  // (15 - 10) x 45 / (20 - 10) + 45 = 67.5, rounded to even 68
      {17.9, 81, false},  // 7.9 x 4.5 + 45 = 80.55 -> 81
      {19.5, 90, true}, // 0.9 x 20 = 18 < 19.5
  };
  for (const Case& c : cases) {
    in.R = c.R;
    for (bool webbed : {false, true}) {
      in.webbedBeam = webbed;
      const auto r = DesignManufacturedBearing(in);
      EXPECT_DOUBLE_EQ(r.bearingLength, c.length) << c.R << webbed;
      EXPECT_EQ(r.failed, c.failed) << c.R;
      EXPECT_FALSE(r.hasRatio);
    }
  }
  // A webbed beam without a shear range keeps its length.
  // s 2, shear 10 and end reaction 10: R = 20 is neither below 10 x 2 nor
  // above 1 x 10 x 2, and 10 - 10 leaves nothing to interpolate over.
  in.s = 2;
  in.chiShear = 1;
  in.manShearMax = 10;
  in.manEndReactMax = 10;
  in.R = 20;
  in.currentBearingLength = 70;
  EXPECT_DOUBLE_EQ(DesignManufacturedBearing(in).bearingLength, 70);
  EXPECT_FALSE(InputErrorCodes.Contains(icc_CalculationHalted));
}

TEST_F(ManufacturedServiceabilityTest, InternalBearingWithAndWithoutStiffeners) {
  ManufacturedBearingInput in = IBeamSupport();
  struct Case {
    double R, ratio;
    bool stiffener, failed;
  } cases[] = {
      {10, 10 / 13.5, false, false},  // 0.9 x 15 = 13.5 without stiffeners
      {18, 18 / 22.5, true, false},   // 0.9 x 25 = 22.5 with them
      {27, 27 / 13.5, false, true},   // fails even stiffened: the plain ratio
  };
  for (const Case& c : cases) {
    in.R = c.R;
    const auto r = DesignManufacturedBearing(in);
    EXPECT_NEAR(r.ratio, c.ratio, 1e-12) << c.R;
    EXPECT_EQ(r.webStiffener, c.stiffener) << c.R;
    EXPECT_EQ(r.failed, c.failed) << c.R;
    EXPECT_DOUBLE_EQ(r.bearingLength, 89);
  }
  // Plies over a reinforced cantilever's support widen the flange: (45 + 2 x 12) / 45.
  EXPECT_NEAR(StiffenedFlangeFactor(45, 2, 12), 69.0 / 45, 1e-12);
}

}  // namespace manufactured_serviceability_test
