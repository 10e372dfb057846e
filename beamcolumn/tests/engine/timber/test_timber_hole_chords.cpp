// The chords above and below a hole through a 45 x 240 F17 member, designed
// as a Vierendeel panel. Limit-state strengths phi k1 f' with phi 0.85 and
// k1 0.8 (0.68 f'): fb 0.68 x 42 = 28.56, ft 0.68 x 25 = 17.0, fc 0.68 x
// 34 = 23.12, fs 0.68 x 3.6 = 2.448 MPa.
#include <gtest/gtest.h>

#include "VeskTimberHoleChords.h"

namespace timber_hole_chords_test {

TimberHoleChordInput F17Chords(double holeDepth, double holeLength, double centre) {
  TimberHoleChordInput in;
  in.depth = 240;
  in.breadth = 45;
  in.holeDepth = holeDepth;
  in.holeLength = holeLength;
  in.holeCentre = centre;
  in.fb = 28.56;
  in.ft = 17.0;
  in.fc = 23.12;
  in.fs = 2.448;
  in.rhoC = 1;
  return in;
}

TEST(TimberHoleChords, ChordsCarryTheCoupleAndTheVierendeelMoment) {
  struct Case {
    const char* name;
    double h, a, centre, V, M, N;
    double lever, topRatio, bottomRatio, ratio;
  } const cases[] = {
      // 80 x 80 at mid-depth, V 5.4 kN, M 7.29 kNm (900 along the 3600 span
      // under 6 kN/m): chords 80 deep, z = 240 - 40 - 40 = 160, M/z =
      // 45.5625 kN on A_c = 3600: fa 12.656 MPa; V/2 = 2.7 kN, local moment
      // 2.7 x 80/2 = 0.108 kNm on Z_c = 45 x 80^2/6 = 48,000: fb 2.25 MPa.
      // Bottom (tension, Cl 3.5): 2.25/28.56 + 12.656/17.0 = 0.0788 +
      // 0.7445 = 0.8233. Top (compression, k12 1 as 0.7 x 80/80 is short):
      // SF1 = 0.0788 + 12.656/23.12 = 0.6262.
      {"centred, sagging", 80, 80, 120, 5.4, 7.29, 0, 160, 0.626198, 0.823267, 0.823267},
      // Centre 100 from the bottom: chords 60 below, 100 above, z = 240 -
      // 50 - 30 = 160. Shear by d^3: 5.4 x 216,000/1,216,000 = 0.9592 kN
      // below, 4.4408 above. Bottom: fa = 45.5625e3/2700 = 16.875, fb =
      // 0.9592 x 40/27,000 x 1e3 = 1.4211: 1.4211/28.56 + 16.875/17 =
      // 1.0424. Top: shear 1.5 x 4440.8/4500 = 1.4803 MPa, 1.4803/2.448 =
      // 0.6047 above SF1 = 2.3684/28.56 + 10.125/23.12 = 0.5209.
      {"low in the depth", 80, 80, 100, 5.4, 7.29, 0, 160, 0.604683, 1.042404, 1.042404},
      // Hogging with 20 kN compression shared by area (10 kN a chord):
      // bottom -10 - 45.5625 = -55.5625 kN, fa 15.434: 0.0788 + 15.434/23.12
      // = 0.7463; top -10 + 45.5625 = 35.5625 kN in tension, fa 9.8785:
      // 0.0788 + 9.8785/17 = 0.6599.
      {"hogging with compression", 80, 80, -1, 5.4, -7.29, -20, 160, 0.659869, 0.746344, 0.746344},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TimberHoleChordInput in = F17Chords(c.h, c.a, c.centre);
    in.shear = c.V;
    in.moment = c.M;
    in.axial = c.N;
    const TimberHoleChordResult r = TimberHoleChordCheck(in);
    ASSERT_TRUE(r.sound);
    EXPECT_NEAR(r.lever, c.lever, 1e-9);
    EXPECT_NEAR(r.top.ratio, c.topRatio, 1e-5);
    EXPECT_NEAR(r.bottom.ratio, c.bottomRatio, 1e-5);
    EXPECT_NEAR(r.ratio, c.ratio, 1e-5);
    EXPECT_NEAR(r.top.shear + r.bottom.shear, c.V, 1e-9);
  }
}

TEST(TimberHoleChords, ALongOpeningLetsTheCompressionChordBuckle) {
  // 160 deep, 800 long at mid-depth: chords 40 deep, z = 200, M 5 kNm gives
  // 25 kN on 1800 mm2, fa 13.889 MPa. Over the opening S3 = 0.7 x 800/40 =
  // 14, S4 = 0.7 x 800/45 = 12.44; rho_c 1: k12 = 1.5 - 0.05 x 14 = 0.8 and
  // 1.5 - 0.05 x 12.44 = 0.8778 (Cl 3.3.3). No shear, no local moment:
  // SF1 = 13.889/(23.12 x 0.8) = 13.889/18.496 = 0.75091.
  TimberHoleChordInput in = F17Chords(160, 800, -1);
  in.moment = 5;
  const TimberHoleChordResult r = TimberHoleChordCheck(in);
  EXPECT_NEAR(r.top.fa, -13.888889, 1e-5);
  EXPECT_NEAR(r.top.k12X, 0.8, 1e-9);
  EXPECT_NEAR(r.top.k12Y, 0.877778, 1e-6);
  EXPECT_NEAR(r.top.combined, 0.750913, 1e-5);
  EXPECT_NEAR(r.bottom.combined, 13.888889 / 17.0, 1e-6);
}

TEST(TimberHoleChords, AHoleAtAnEdgeLeavesNoChordAndFails) {
  struct Case {
    const char* name;
    double h, centre, breadth;
  } const cases[] = {
      {"reaches the top edge", 80, 200, 45},
      {"reaches the bottom edge", 80, 40, 45},
      {"deeper than the member", 260, -1, 45},
      {"no breadth", 80, -1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TimberHoleChordInput in = F17Chords(c.h, 80, c.centre);
    in.breadth = c.breadth;
    in.shear = 5;
    in.moment = 5;
    const TimberHoleChordResult r = TimberHoleChordCheck(in);
    EXPECT_FALSE(r.sound);
    EXPECT_EQ(r.ratio, 999);
  }
}

TEST(TimberHoleChords, NoStrengthGivesTheFailingMarkNotADivision) {
  TimberHoleChordInput in = F17Chords(80, 80, -1);
  in.fb = in.ft = in.fc = in.fs = 0;
  in.shear = 5.4;
  in.moment = 7.29;
  const TimberHoleChordResult r = TimberHoleChordCheck(in);
  EXPECT_TRUE(std::isfinite(r.ratio));
  EXPECT_GE(r.ratio, 999);
}

}  // namespace timber_hole_chords_test
