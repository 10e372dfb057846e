// Design capacities of a 45 x 240 F17 seasoned hardwood member (AS 1720.1
// limit state) worked by hand: Z = bd^2/6 = 432,000 mm3, A = 10,800 mm2,
// from the library's F17 row f'b 42, f't 25, f's 3.6, f'c 34, f'p 19,
// E 14000, G 930 MPa; category 2: phi 0.85 (0.8 in bearing); k1 0.8.
#include "BeamColumnTestSupport.h"
#include "TimberTestSupport.h"

#include "TimberTypes.h"
#include "VeskInputCheck.h"
#include "VeskTimberMemberCapacity.h"

namespace timber_member_capacity_test {

class TimberMemberCapacityTest : public ::testing::Test {
 protected:
  void SetUp() override {
    timber_test::FillF17Section(span);
    const FGradeRecord& grade = LimitStateHardwoodDefaults(fgt_F17);
    const FGradeRecord& phi = CapacityFactorDefaults(2, fgt_F17);
    f = {grade.Fb, grade.Ft, grade.Fs, grade.Fc, grade.Fp, phi.Fb, phi.Ft, phi.Fs, phi.Fc, phi.Fp, grade.E};
    k.k1 = 0.8;
  }
  // A simple span of 3600 under 6 kN/m: M(x) = 3 x (3.6 - x) kNm.
  static double Moment(double x) { return 3 * x / 1000 * (3.6 - x / 1000); }

  SpanMaterialDataClass span{nullptr};
  TimberStrengthValues f;
  TimberCheckFactors k;
};

TEST_F(TimberMemberCapacityTest, BendingByTheRestraintOfTheCompressionEdge) {
  struct Case {
    const char* name;
    double moment, top, bottom;
    bool critical;
    double s1, k12, fbx;
  } const cases[] = {
      // Cl 3.2.3.2: compression edge continuously restrained, S1 = 0, k12 1:
      // phi k1 f'b Z = 0.85 x 0.8 x 42 x 432000 = 12.34 kNm.
      {"top continuous", Moment(1800), 0, 3600, false, 0, 1, 12.338},
      // Top at 1200: S1 = 1.25 (240/45) (1200/240)^0.5 = 14.907; rho_b 0.98
      // (F17 seasoned): k12 = 1.5 - 0.05 x 14.609 = 0.7696 (Cl 3.2.4).
      {"top at 1200", Moment(1800), 1200, 0, false, 14.907, 0.76956, 9.4949},
      // Critical moment of the segment 1200 .. 2400: beta = 8.64/9.72
      // inverted 0.889, g = 3.1 + 2 x 0.111 = 3.322, Mcr = g sqrt(EIyy GJ) /
      // 1200 = 34.19 kNm, S1 = sqrt(1.1 EIxx / (120 Mcr)) = 13.95 < 14.91;
      // k12 = 1.5 - 0.05 x 13.67 = 0.8165, phi Md = 10.07 kNm.
      {"top at 1200, critical moment", Moment(1800), 1200, 1200, true, 13.948, 0.8165, 10.074},
      // Restrained along the bottom edge only, positive moment: the top is
      // in compression with restraints 3600 apart: S1 = 1.25 x 5.333 x
      // 15^0.5 = 25.82, k12 = 200 / 25.30^2 = 0.3124, not 1.
      {"bottom continuous, sagging", Moment(1800), 3600, 0, false, 25.820, 0.31238, 3.8542},
      // The same beam hogging: the bottom is in compression and held.
      {"bottom continuous, hogging", -Moment(1800), 3600, 0, false, 0, 1, 12.338},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TimberBendingInput in;
    in.moment = c.moment;
    in.topSpacing = c.top;
    in.bottomSpacing = c.bottom;
    in.span = 3600;
    in.useCriticalMoment = c.critical;
    in.segmentLeft = in.segmentRight = 600;
    in.momentLeft = Moment(1200);
    in.momentRight = Moment(2400);
    const auto r = TimberBendingCapacity(span, f, k, in);
    EXPECT_NEAR(r.s1, c.s1, 0.01);
    EXPECT_NEAR(r.K12Bend, c.k12, 5e-4);
    EXPECT_NEAR(r.Fbx, c.fbx, 0.005);
    EXPECT_NEAR(r.Kprod, 0.8 * c.k12, 5e-4);
    EXPECT_EQ(r.Rho, 0.98);
  }
}

TEST_F(TimberMemberCapacityTest, CriticalMomentValuesAreKeptForTheReport) {
  TimberBendingInput in;
  in.moment = Moment(1800);  // 4 kN/m live x 1.5: 9.72 kNm
  in.topSpacing = in.bottomSpacing = 1200;
  in.span = 3600;
  in.useCriticalMoment = true;
  in.segmentLeft = in.segmentRight = 600;
  in.momentLeft = Moment(1200);
  in.momentRight = Moment(2400);
  const auto r = TimberBendingCapacity(span, f, k, in);
  EXPECT_NEAR(r.g, 3.3222, 1e-4);
  EXPECT_NEAR(r.S1E61, 13.95, 0.01);
  EXPECT_EQ(r.S1E63, 0.0);  // sawn timber
  EXPECT_NEAR(r.Mcr, 34.19, 0.01);
  EXPECT_NEAR(r.s1_simple, 14.907, 0.001);
  EXPECT_NEAR(r.s1_complex, 13.95, 0.01);
  EXPECT_EQ(r.Lcomp, 1200);
  EXPECT_EQ(r.LTens, 1200);
  EXPECT_FALSE(r.continuousRest);
  // 9.72 / 10.07 = 0.965.
  EXPECT_NEAR(r.ratio, 0.965, 0.001);
}

TEST_F(TimberMemberCapacityTest, HalfRestraintLengthMovesTheSegmentEndsHalfWay) {
  // Each end moves by the whole half of the rounded distance to the point
  // (a half rounds to the even number).
  struct Case {
    double x, left, right, movedLeft, movedRight;
  } const cases[] = {
      {3000, 0, 6000, 1500, 4500},
      {3000, 1001, 5999, 2000, 4500},  // 1999 / 2 -> 999, 2999 / 2 -> 1499
      {2.5, 0, 10, 1, 6},              // round(2.5) = 2 -> 1, round(7.5) = 8 -> 4
      {3000, 3000, 6000, 3000, 4500},  // a restraint at the point stays
  };
  for (const Case& c : cases) {
    const TimberRestraintPair p = TimberHalfRestraintPair(c.x, c.left, c.right);
    EXPECT_DOUBLE_EQ(p.left, c.movedLeft) << c.x << " " << c.left;
    EXPECT_DOUBLE_EQ(p.right, c.movedRight) << c.x << " " << c.right;
  }
}

TEST_F(TimberMemberCapacityTest, HalfRestraintLengthAtTheInnerSupportOfTwoSpans) {
  // Two spans of 3000 under 6 kN/m, at the inner support: M = -wL^2/8 =
  // -6.75 kNm, the top (tension) edge held along its length, the bottom
  // unrestrained from 0 to 6000. Moved half way: 1500 .. 4500, where M =
  // 3wL/8 x 1.5 - w 1.5^2 / 2 = 3.375 kNm. Each side: beta = -6.75 / 3.375
  // = -2, inverted -0.5: g = 7.3 (AS 1720.1 Appendix E, no support
  // torsion); Mcr = 7.3 sqrt(EIyy GJ) / 3000 = 7.3 x 1.23511e10 / 3000 =
  // 30.054 kNm; S1 = sqrt(1.1 x 7.2576e11 / (120 x 3.0054e7)) = 14.878.
  TimberBendingInput in;
  in.moment = -6.75;
  in.topSpacing = 0;
  in.bottomSpacing = 6000;
  in.span = 3000;
  in.spans = 2;
  in.useCriticalMoment = true;
  in.segmentLeft = in.segmentRight = 3000;
  in.momentLeft = in.momentRight = 0;
  const TimberBendingResult held = TimberBendingCapacity(span, f, k, in);
  in.halfRestraint.applies = true;
  in.halfRestraint.segmentLeft = in.halfRestraint.segmentRight = 1500;
  in.halfRestraint.momentLeft = in.halfRestraint.momentRight = 3.375;
  const TimberBendingResult half = TimberBendingCapacity(span, f, k, in);
  EXPECT_NEAR(half.g, 7.3, 1e-12);
  EXPECT_NEAR(half.Mcr, 30.0544, 1e-4);
  EXPECT_NEAR(half.S1E61, 14.8781, 1e-4);
  // By restraint case 1.25 (240/45) (6000/240)^0.5 = 33.33: the smaller.
  EXPECT_NEAR(half.s1, 14.8781, 1e-4);
  // Without it the beam turns about its held top edge over the span.
  EXPECT_GT(std::fabs(held.s1 - half.s1), 0.1);
  EXPECT_EQ(held.S1E61, 0);
}

TEST_F(TimberMemberCapacityTest, CriticalMomentWithoutStiffnessHalts) {
  span.spanData.GJxx = 0;
  TimberBendingInput in;
  in.moment = Moment(1800);
  in.topSpacing = 1200;
  in.span = 3600;
  in.useCriticalMoment = true;
  in.segmentLeft = in.segmentRight = 600;
  in.momentLeft = Moment(1200);
  in.momentRight = Moment(2400);
  ClearInputErrors();
  const auto r = TimberBendingCapacity(span, f, k, in);
  // Never S1 = 0 (k12 = 1) from a missing stiffness: S1 by restraint case
  // stays, and the member's calculation is halted.
  EXPECT_TRUE(InputErrorCodes.Contains(icc_CalculationHalted));
  EXPECT_NEAR(r.s1, 14.907, 0.001);
  EXPECT_LT(r.K12Bend, 1);
  ClearInputErrors();
}

TEST_F(TimberMemberCapacityTest, HeldTensionEdgeTurnsAboutThatEdge) {
  // Bottom edge held along its length, top held at 1200, sagging: the beam
  // turns about the bottom edge (Yo = 120) between the top restraints:
  // MLocCrit = ((pi/1200)^2 EIyy (120^2 + 240^2/4) + GJ) / (2 x 120 + Yh)
  // = (6.854e-6 x 2.5515e10 x 28800 + 5.979e9) / (240 + Yh) = 1.1015e10 / (240 + Yh).
  struct Case {
    const char* name;
    LoadHeightTypeSet height;
    double mcr, s1, k12;
  } const cases[] = {
      // Top load, on the compression face: Yh 120: 30.60 kNm, S1 =
      // sqrt(1.1 x 7.2576e11 / (120 x 3.0598e7)) = 14.745 (< 14.907 by
      // restraint case); k12 = 1.5 - 0.05 x 0.98 x 14.745 = 0.7775.
      {"top load", lht_Top, 30.598, 14.745, 0.77748},
      // Load on the held bottom edge turns with it: no credit, Yh 0:
      // 45.90 kNm, S1 12.040, k12 = 1.5 - 0.05 x 11.799 = 0.9101.
      {"bottom load", lht_Bottom, 45.897, 12.040, 0.91006},
      {"centre load", lht_Center, 45.897, 12.040, 0.91006},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TimberBendingInput in;
    in.moment = Moment(1800);
    in.topSpacing = 1200;
    in.bottomSpacing = 0;
    in.span = 3600;
    in.useCriticalMoment = true;
    in.loadHeight = c.height;
    in.segmentLeft = in.segmentRight = 600;
    in.momentLeft = Moment(1200);
    in.momentRight = Moment(2400);
    const auto r = TimberBendingCapacity(span, f, k, in);
    EXPECT_NEAR(r.MLocCrit, c.mcr, 0.005);
    EXPECT_NEAR(r.S1E66, c.s1, 0.001);
    EXPECT_NEAR(r.s1, c.s1, 0.001);
    EXPECT_NEAR(r.s1_simple, 14.907, 0.001);
    EXPECT_NEAR(r.K12Bend, c.k12, 1e-4);
    EXPECT_EQ(r.Lay, 1200);
  }
}

TEST_F(TimberMemberCapacityTest, SegmentPastTheSpanBucklesWithTheLoadHeight) {
  // Two spans of 3600, top free over both (7200), point at 4000 sagging
  // with a top load: 4000 >= 3600, so the span buckles as a whole: Lay
  // 3600, (H2, H3) = (4.2, 1.7) for more spans without support torsion;
  // sqrt(EIyy/GJ) = sqrt(2.5515e10/5.979e9) = 2.0658, bracket 1 - 1.7 x
  // 120/3600 x 2.0658 = 0.88294; MLoc = 4.2 x sqrt(2.5515e10 x 5.979e9)
  // / 3600 x 0.88294 = 12.723 kNm; S1 = sqrt(1.1 x 7.2576e11 / (120 x
  // 1.2723e7)) = 22.867 (by restraint case 1.25 x 5.333 x 30^0.5 = 36.51);
  // k12 = 200 / (0.98 x 22.867)^2 = 0.39825.
  // S1C9: c = 2.4 x 1.7 x 120/3600 = 0.136, sqrt(4.8 x 240 x 3600 /
  // (45^2 x 0.864 x 4.2)) = 23.757; S1E63 the same for glued-laminated.
  span.spanData.TypeOfTimber = GLB;
  TimberBendingInput in;
  in.moment = 5;
  in.topSpacing = 7200;
  in.bottomSpacing = 7200;
  in.span = 3600;
  in.spans = 2;
  in.useCriticalMoment = true;
  in.loadHeight = lht_Top;
  in.segmentLeft = 4000;
  in.segmentRight = 3200;
  const auto r = TimberBendingCapacity(span, f, k, in);
  EXPECT_NEAR(r.coefficients.H2, 4.2, 1e-12);
  EXPECT_NEAR(r.Lay, 3600, 1e-9);
  EXPECT_NEAR(r.MLocCrit, 12.723, 0.001);
  EXPECT_NEAR(r.s1, 22.867, 0.001);
  EXPECT_NEAR(r.K12Bend, 0.39825, 1e-5);
  EXPECT_NEAR(r.S1C9, 23.757, 0.001);
  EXPECT_FALSE(r.S1C9Fail);
  EXPECT_NEAR(r.S1E63, 23.757, 0.001);
  // A load on the bottom (tension) face steadies the beam: bracket 1.117,
  // S1 = 22.867 x sqrt(0.88294 / 1.11706) = 20.330.
  in.loadHeight = lht_Bottom;
  EXPECT_NEAR(TimberBendingCapacity(span, f, k, in).s1, 20.330, 0.001);
}

TEST_F(TimberMemberCapacityTest, ContinuousRestraintLimit) {
  // Cl 3.2.3.2: L/d <= 64 (b / (rho_b d))^2 = 64 x (45 / 235.2)^2 = 2.343:
  // 560 mm (2.33 d) counts as continuous, 565 mm (2.35 d) does not.
  EXPECT_TRUE(TimberCompressionEdgeContinuous(560, 240, 45, 0.98));
  EXPECT_FALSE(TimberCompressionEdgeContinuous(565, 240, 45, 0.98));
  EXPECT_TRUE(TimberCompressionEdgeContinuous(0, 240, 45, 0.98));
  EXPECT_FALSE(TimberCompressionEdgeContinuous(565, 0, 45, 0.98));
}

TEST_F(TimberMemberCapacityTest, ShearAndTension) {
  // Cl 3.2.5: phi k1 f's (2/3) b d = 0.85 x 0.8 x 3.6 x 7200 = 17.63 kN.
  const auto v = TimberShearCapacity(span, f, k, 10.8);
  EXPECT_NEAR(v.Fbs, 17.626, 0.001);
  EXPECT_NEAR(v.Kprod, 0.8, 1e-12);
  EXPECT_NEAR(v.ratio, 10.8 / 17.626, 1e-4);
  // Cl 3.4: phi k1 f't A = 0.68 x 25 x 10800 = 183.6 kN.
  const auto t = TimberTensionCapacity(span, f, k, 50);
  EXPECT_NEAR(t.Ft, 183.6, 1e-9);
  EXPECT_NEAR(t.ratio, 50 / 183.6, 1e-9);
  EXPECT_EQ(TimberTensionCapacity(span, f, k, -50).ratio, 0.0);
  // Glued-laminated above EMC 15 takes K4_Tens_Shear 0.9: 165.24 kN, 15.86 kN.
  TimberCheckFactors glulam = k;
  glulam.k4 = 0.85;
  glulam.k4TensShear = 0.9;
  glulam.tensShearK4 = true;
  EXPECT_NEAR(TimberTensionCapacity(span, f, glulam, 50).Ft, 165.24, 1e-9);
  EXPECT_NEAR(TimberShearCapacity(span, f, glulam, 1).Fbs, 15.863, 0.001);
  // No capacity: the ratio is a plain large number, never infinite.
  TimberStrengthValues none = f;
  none.fs = 0;
  EXPECT_EQ(TimberShearCapacity(span, none, k, 5).ratio, 999.0);
  EXPECT_EQ(TimberShearCapacity(span, none, k, 0).ratio, 0.0);
}

TEST_F(TimberMemberCapacityTest, CompressionAboutBothAxes) {
  TimberCompressionInput in;
  in.axial = -50;
  in.lengthX = 2400;
  in.lengthY = 1200;
  const auto c = TimberCompressionCapacity(span, f, k, in);
  // Cl 3.3.2.2: S3 = 2400/240 = 10, S4 = 1200/45 = 26.67; rho_c 1.08 (F17):
  // k12 = 1.5 - 0.05 x 10.8 = 0.96 and 200 / 28.8^2 = 0.24113 (Cl 3.3.3).
  EXPECT_NEAR(c.s2, 10, 1e-12);
  EXPECT_NEAR(c.s3, 26.667, 0.001);
  EXPECT_EQ(c.RhoC, 1.08);
  EXPECT_NEAR(c.K12X, 0.96, 1e-9);
  EXPECT_NEAR(c.K12Y, 0.24113, 1e-5);
  // phi k1 f'c A = 0.68 x 34 x 10800 = 249.70 kN; x k12: 239.71 and 60.21.
  EXPECT_NEAR(c.Kprod, 0.8, 1e-12);
  EXPECT_NEAR(c.Fco, 249.696, 0.001);
  EXPECT_NEAR(c.Fcx, 239.71, 0.01);
  EXPECT_NEAR(c.Fcy, 60.21, 0.01);
  EXPECT_EQ(c.Fc, c.Fcy);
  EXPECT_NEAR(c.ratio, 50 / 60.21, 1e-3);
  // A zero design length reads S = 1, not 0.
  in.lengthX = in.lengthY = 0;
  const auto stub = TimberCompressionCapacity(span, f, k, in);
  EXPECT_EQ(stub.s2, 1.0);
  EXPECT_EQ(stub.K12Y, 1.0);
}

TEST_F(TimberMemberCapacityTest, BearingWithLengthFactorK7) {
  // Cl 3.2.6: 100 x 45 bearing, k7 = 1.1; 0.8 x 0.8 x 1.1 x 19 = 13.376 MPa
  // against 20000 / 4500 = 4.444 MPa.
  const auto b = TimberBearingCapacity(f, k, 20, 100, 100, 45);
  EXPECT_NEAR(b.K7, 1.1, 1e-12);
  EXPECT_NEAR(b.Kprod, 0.88, 1e-12);
  EXPECT_NEAR(b.allowableBearingStress, 13.376, 1e-9);
  EXPECT_NEAR(b.bearingStress, 4.4444, 1e-4);
  EXPECT_NEAR(b.ratio, 0.33227, 1e-5);
  // At an end support k7 is read at 150 mm: 1.
  EXPECT_NEAR(TimberBearingCapacity(f, k, 20, 150, 100, 45).allowableBearingStress, 12.16, 1e-9);
  // No area: nothing is formed.
  const auto none = TimberBearingCapacity(f, k, 20, 100, 0, 45);
  EXPECT_EQ(none.ratio, 0.0);
  EXPECT_EQ(none.bearingStress, 0.0);
}

TEST_F(TimberMemberCapacityTest, CombinedBendingAndAxialAction) {
  TimberBendingInput in;
  in.moment = 5;
  in.span = 3600;
  const auto m = TimberBendingCapacity(span, f, k, in);  // top continuous: 12.338 kNm
  TimberCompressionInput ci;
  ci.axial = -50;
  ci.lengthX = 2400;
  ci.lengthY = 1200;
  const auto c = TimberCompressionCapacity(span, f, k, ci);
  const auto t = TimberTensionCapacity(span, f, k, 50);
  // AS 1720.1 Eq 3.5(2): 5/12.338 + 50/60.21 = 0.4053 + 0.8304 = 1.2357 (fails);
  // Eq 3.5(1): (5/12.338)^2 + 50/239.71 = 0.1642 + 0.2086 = 0.3728. Pairing
  // the linear term with the major-axis capacity gave 0.9947, a pass.
  const auto comp = TimberCombinedRatio(span, m, c, t, 5, -50);
  EXPECT_NEAR(comp.SF1, 1.2357, 1e-4);
  EXPECT_NEAR(comp.SF2, 0.3728, 1e-4);
  EXPECT_EQ(comp.ratio, comp.SF1);
  // Cl 3.5.1: 5/12.338 + 50/183.6 = 0.6776; 0.4052 - (40 x 50 / 12338) = 0.2431.
  const auto tens = TimberCombinedRatio(span, m, c, t, 5, 50);
  EXPECT_NEAR(tens.SF1, 0.6776, 1e-4);
  EXPECT_NEAR(tens.SF2, 0.2431, 1e-4);
  EXPECT_EQ(tens.ratio, tens.SF1);
  // N exactly 0: the bending ratio.
  EXPECT_NEAR(TimberCombinedRatio(span, m, c, t, 5, 0).ratio, 5 / 12.338, 1e-4);
}

TEST(TimberCurvedMomentCapacity, LikeUnitsInBothDesignMethods) {
  // The shape's capacity of a 135 x 600 glulam curve: 22.928 kNm (Z =
  // 8.1e6 mm3); C = 0.8, phi 0.85 (Table 2.1).
  struct Case {
    const char* name;
    bool limitState;
    double shape;
    int pieces;
    double zxx, expected;
  } const cases[] = {
      // Limit state: phi C Mc = 0.85 x 0.8 x 22.928 = 15.591 kNm a piece.
      {"limit state", true, 22.928, 1, 8.1e6, 15.59104},
      {"limit state, two pieces", true, 22.928, 2, 8.1e6, 31.18208},
      // Working stress, against an allowable stress: C Mc / Z = 0.8 x
      // 22.928e6 / 8.1e6 = 2.2645 MPa.
      {"working stress", false, 22.928, 1, 8.1e6, 2.264494},
      {"no limit from the shape", true, 0, 1, 8.1e6, 0},
      {"working stress without a modulus", false, 22.928, 1, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(TimberCurvedMomentCapacity(c.limitState, c.shape, 0.8, 0.85, c.pieces, c.zxx), c.expected, 1e-5);
  }
}

TEST(TimberCopeCheck, TensionFaceAsANotchElseShearOnTheDepthLeft) {
  // 45 x 240, one piece, cut to 150 deep: A_c = 150 x 45 = 6750 mm2, Z_c
  // = 45 x 150^2/6 = 168,750 mm3, gross 10,800 mm2; phi Vd = 17.626 kN.
  struct Case {
    const char* name;
    double depthLeft, area;
    bool onTop;
    double V, M, vStar;
    bool asNotch;
    double fbsCope, ratio;
  } const cases[] = {
      // Bottom cope under sagging: the cut face is in tension. (1e6/168,750
      // + 5 x 6000/6750)/(Fjs 3 x g40 0.6) = (5.926 + 4.444)/1.8 = 5.7613.
      {"bottom cope, sagging", 150, 6750, false, 5, 1, 5, true, 0, 5.761317},
      // Top cope under sagging, on the compression face: phi Vd on the
      // depth left, 17.626 x 6750/10,800 = 11.016 kN; 10.8/11.016 = 0.9804.
      {"top cope, sagging", 150, 6750, true, 10.8, 9.72, 10.8, false, 11.01625, 0.980370},
      // No moment: no tension face.
      {"no moment", 150, 6750, false, 10.8, 0, 10.8, false, 11.01625, 0.980370},
      // Nothing cut: the whole section, 10.8/17.626 = 0.6127.
      {"nothing cut", 240, 10800, false, 10.8, 1, 10.8, false, 17.626, 0.612731},
      // A cope that leaves no section fails without a division.
      {"nothing left", 0, 0, false, 5, 1, 5, true, 0, 999},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TimberCopeInput in;
    in.depthLeft = c.depthLeft;
    in.sectionDepth = 240;
    in.onTop = c.onTop;
    in.area = c.area;
    in.modulus = 45 * c.depthLeft * c.depthLeft / 6;
    in.grossArea = 10800;
    in.g40 = 0.6;
    in.shear = c.V;
    in.moment = c.M;
    in.shearDesign = c.vStar;
    in.Fbs = 17.626;
    in.Fjs = 3;
    const TimberCopeResult r = TimberCopeCheck(in);
    EXPECT_EQ(r.checkedAsNotch, c.asNotch);
    EXPECT_NEAR(r.FbsCope, c.fbsCope, 1e-5);
    EXPECT_NEAR(r.ratio, c.ratio, 1e-5);
    EXPECT_EQ(r.MV_check, c.asNotch ? r.ratio : 0.0);
  }
}

TEST_F(TimberMemberCapacityTest, ASegmentPastTheSpanIsCutAtTheReactions) {
  // Spans 0-3000-6000, top held at 4500 only, the point at 3900 sagging:
  // its compression-edge segment (0, 4500) reaches past the span, which
  // buckles as a whole with H2 4.2, H3 1.7 (more spans, no support
  // torsion), load at the centroid. The support at 3000 and the restraint
  // at 4500 hold it 1500 apart: MLoc = 4.2 sqrt(EIyy GJ) / 1500 = 4.2 x
  // sqrt(2.5515e10 x 5.979e9) / 1500 = 34.58 kNm, S1 = sqrt(1.1 EIxx /
  // (120 MLoc)) = sqrt(7.983e11 / 4.150e9) = 13.87, k12 = 1.5 - 0.05 x
  // 0.98 x 13.87 = 0.8204. Without the cut the span caps it at 3000:
  // 17.29 kNm, S1 19.62, k12 0.5389.
  struct Case {
    double held, lay, s1, k12;
  } const cases[] = {{1500, 1500, 13.870, 0.8204}, {-1, 3000, 19.615, 0.5389}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.held);
    TimberBendingInput in;
    in.moment = 5;
    in.topSpacing = 4500;
    in.bottomSpacing = 6000;
    in.span = 3000;
    in.spans = 2;
    in.useCriticalMoment = true;
    in.segmentLeft = 3900;
    in.segmentRight = 600;
    in.momentLeft = 0;
    in.momentRight = 4;
    in.heldLength = c.held;
    const auto r = TimberBendingCapacity(span, f, k, in);
    EXPECT_NEAR(r.Lay, c.lay, 1e-9);
    EXPECT_NEAR(r.coefficients.H2, 4.2, 1e-12);
    EXPECT_NEAR(r.s1_simple, 28.868, 0.001);  // 1.25 x 5.333 x (4500/240)^0.5
    EXPECT_NEAR(r.s1, c.s1, 0.005);
    EXPECT_NEAR(r.K12Bend, c.k12, 5e-4);
  }
}

}  // namespace timber_member_capacity_test

namespace timber_member_capacity_test {

// The 290 x 45 F27 seasoned softwood lintel of the README (B1): L 4000,
// compression edge restrained at the supports only, 1.2G + 1.5Q with G 2.0
// and Q 1.5 kN/m on its top edge: M* = 4.65 x 4^2/8 = 9.30 kNm at midspan.
// Z = 45 x 290^2/6 = 630,750 mm3; F27 f'b 67, E 18500, G 1230 MPa: EIxx =
// 18500 x 45 x 290^3/12 = 1.69199e12, EIyy = 18500 x 290 x 45^3/12 =
// 4.07405e10, J = 45^3 x 290/3 (1 - 0.63 x 45/290) = 7.94762e6 mm4, GJ =
// 9.77557e9 N mm2; phi 0.95, k1 0.8: phi k1 f'b Z = 32.117 kNm; rho_b 1.08
// (F27 seasoned, Appendix E).
class LoadedSegmentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& b = span.basicData;
    auto& s = span.spanData;
    b.Depth = 290;
    b.Width = 45;
    s.EffectiveWidth = 45;
    s.EffectiveDepth = 290;
    b.CSA = 45 * 290;
    b.Zxx = 630750;
    b.YMod = 18500;
    b.Ixx = 45.0 * 290 * 290 * 290 / 12;
    b.EIxx = 18500 * b.Ixx;
    s.EIyy = 18500 * (290.0 * 45 * 45 * 45 / 12);
    s.GJxx = 1230 * (45.0 * 45 * 45 * 290 / 3 * (1 - 0.63 * 45 / 290));
    s.Moisture = 12;
    span.setGrade(QStringLiteral("F27"));
    f.fb = 67;
    f.phiB = 0.95;
    f.e = 18500;
    k.k1 = 0.8;
    in.moment = 9.30;
    in.topSpacing = in.bottomSpacing = 4000;
    in.span = 4000;
    in.segmentLeft = in.segmentRight = 2000;
    in.momentLeft = in.momentRight = 0;  // the restraints are the supports
    in.heldLength = 4000;
    in.loadHeight = lht_Top;
  }
  SpanMaterialDataClass span{nullptr};
  TimberStrengthValues f;
  TimberCheckFactors k;
  TimberBendingInput in;
};

TEST_F(LoadedSegmentTest, TheLintelHeldOnlyAtItsSupportsFailsByBothRoutes) {
  struct Row {
    const char* route;
    bool critical;
    double s1, k12, fbx, ratio;
  } const rows[] = {
      // Cl 3.2.3.2 Eq 3.2(4), Lay the restraint spacing: S1 = 1.25 (290/45)
      // (4000/290)^0.5 = 29.918; rho S1 = 32.31, k12 = 200/32.31^2 =
      // 0.19157 (Cl 3.2.4); phi Md = 32.117 x 0.19157 = 6.153 kNm: 1.51.
      {"Eq 3.2(4)", false, 29.918, 0.19157, 6.1528, 1.5115},
      // Appendix E, the span loaded between its restraints with the load on
      // the compression edge (yh = 145): h2 3.6, h3 1.4 (one span, no
      // support torsion): 1 - 1.4 x 145/4000 x sqrt(EIyy/GJ 4.16763) =
      // 0.89640; Mcr = 3.6 x sqrt(EIyy GJ 3.98262e20)/4000 x 0.89640 =
      // 16.100 kNm; S1 = sqrt(1.1 EIxx/(145 Mcr)) = 28.236 < 29.918; rho S1
      // = 30.49, k12 = 0.21508, phi Md = 6.908 kNm: 1.35. The end-moment
      // factor 5.5 of a moment straight from zero would give S1 21.63, k12
      // 0.367 and 0.79.
      {"Appendix E", true, 28.236, 0.21508, 6.9076, 1.3463},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.route);
    in.useCriticalMoment = r.critical;
    const TimberBendingResult b = TimberBendingCapacity(span, f, k, in);
    EXPECT_DOUBLE_EQ(b.Rho, 1.08);
    EXPECT_NEAR(b.s1_simple, 29.918, 0.001);
    EXPECT_NEAR(b.s1, r.s1, 0.001);
    EXPECT_NEAR(b.K12Bend, r.k12, 1e-5);
    EXPECT_NEAR(b.Fbx, r.fbx, 0.001);
    EXPECT_NEAR(b.ratio, r.ratio, 0.001);
    EXPECT_GT(b.ratio, 1);
    if (!r.critical) continue;
    EXPECT_NEAR(b.Mcr, 16.100, 0.001);
    EXPECT_EQ(b.g, 0);  // no end-moment factor was used
    EXPECT_DOUBLE_EQ(b.coefficients.H2, 3.6);
    EXPECT_DOUBLE_EQ(b.coefficients.H3, 1.4);
    EXPECT_DOUBLE_EQ(b.Lay, 4000);
  }
}

TEST_F(LoadedSegmentTest, AShortRestraintSpacingLeavesTheFullCapacity) {
  // Restrained at 300 along the top: 300/290 = 1.03 <= 64 (45 / (1.08 x
  // 290))^2 = 1.32 (Cl 3.2.3.2): continuous, k12 = 1 by either route, with
  // S1 = 1.25 (290/45) (300/290)^0.5 = 8.193 worked (rho S1 8.85 <= 10):
  // phi Md = 32.117 kNm, 9.30 passes at 0.290.
  in.topSpacing = 300;
  in.segmentLeft = in.segmentRight = 150;
  in.momentLeft = in.momentRight = 9.30 - 4.65 * 0.15 * 0.15 / 2;
  in.heldLength = 300;
  for (bool critical : {false, true}) {
    in.useCriticalMoment = critical;
    const TimberBendingResult b = TimberBendingCapacity(span, f, k, in);
    EXPECT_TRUE(b.continuousRest);
    EXPECT_NEAR(b.s1, 8.193, 0.001);
    EXPECT_DOUBLE_EQ(b.K12Bend, 1);
    EXPECT_NEAR(b.Fbx, 32.117, 0.001);
    EXPECT_NEAR(b.ratio, 0.28956, 1e-5);
  }
}

}  // namespace timber_member_capacity_test

namespace timber_member_capacity_test {

// Two pieces side by side, as a beam/column mark hands them over: not
// joined, each piece is its own section (NumberOf 2, NoLam, the record's
// effective breadth across both); joined, one section of both (NumberOf 1,
// the lamination type and factor of the library: nailed 1.8, glued 1.0).
enum class Pieces { One, Apart, Nailed, Glued };
void MakePieces(SpanMaterialDataClass& s, Pieces p) {
  const double b = s.basicData.Width, d = s.basicData.Depth;
  if (p == Pieces::One) return;
  s.spanData.EffectiveWidth = 2 * b;
  if (p == Pieces::Apart) {
    s.basicData.NumberOf = 2;
    s.spanData.NoLam = true;
    return;
  }
  s.basicData.CSA = 2 * b * d;
  s.basicData.Zxx = 2 * b * d * d / 6;
  s.spanData.LamType = p == Pieces::Nailed ? lt_Nailed : lt_Glued;
  s.spanData.LamFactor = p == Pieces::Nailed ? 1.8 : 1.0;
}

// The lintel L1 of the timber house: 2/190x45 MGP10 over 2400, held at its
// supports only, 1.35G of G 3.0 kN/m and its self weight: M* = 3.00 kNm.
// MGP10: f'b 17 MPa, rho_b 0.75 (Appendix E); phi 0.95, k1 0.57 (Table
// 2.3, permanent), k9 1.14 (Cl 2.4.5.3, two pieces, 1.475 - 0.475/sqrt 2).
TEST(TimberBuiltUpPieces, ALintelOfTwoPiecesBucklesAsItsPiecesDo) {
  struct Row {
    const char* name;
    Pieces pieces;
    double s1, k12, phiM;
  } const rows[] = {
      // Apart: one piece of b 45 (Cl 3.2.3.2 Eq 3.2(4)): S1 = 1.25 x
      // (190/45) x (2400/190)^0.5 = 18.757; L/d 12.6 > 64 (45/(0.75 x
      // 190))^2 = 6.38, not continuous; rho S1 = 14.068, k12 = 1.5 - 0.05 x
      // 14.068 = 0.7966; phi k1 k9 k12 f'b Z = 0.95 x 0.57 x 1.14 x 0.7966
      // x 17 x 541,500 = 4.527 kNm.
      {"apart", Pieces::Apart, 18.758, 0.79659, 4.5267},
      // Nailed: b 90, Lay 2400 x 1.8: S1 = 1.25 x (190/90) x (4320/190)^0.5
      // = 12.583, rho S1 = 9.44 <= 10: k12 1 (phi M 5.683 kNm).
      {"nailed", Pieces::Nailed, 12.583, 1.0, 5.6826},
      // Glued: b 90, Lay 2400: S1 = 1.25 x (190/90) x (2400/190)^0.5 = 9.379.
      {"glued", Pieces::Glued, 9.379, 1.0, 5.6826},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    SpanMaterialDataClass span{nullptr};
    timber_test::FillMGP10Section(span);
    MakePieces(span, r.pieces);
    TimberStrengthValues f;
    f.fb = 17;
    f.phiB = 0.95;
    f.e = 10000;
    TimberCheckFactors k;
    k.k1 = 0.57;
    k.k9 = 1.14;
    TimberBendingInput in;
    in.moment = 3.00;
    in.topSpacing = in.bottomSpacing = 2400;
    in.span = 2400;
    in.loadHeight = lht_Top;
    in.segmentLeft = in.segmentRight = 1200;
    // MGP is in-grade, which asks for the critical moment too: pieces apart
    // and restraints close enough to count as continuous leave S1 by
    // restraint case.
    for (const bool critical : {false, true}) {
      in.useCriticalMoment = critical;
      const TimberBendingResult b = TimberBendingCapacity(span, f, k, in);
      EXPECT_DOUBLE_EQ(b.Rho, 0.75);
      EXPECT_NEAR(b.s1, r.s1, 0.001) << critical;
      EXPECT_NEAR(b.K12Bend, r.k12, 1e-5) << critical;
      EXPECT_NEAR(b.Fbx, r.phiM, 0.001) << critical;
      EXPECT_EQ(b.continuousRest, r.k12 == 1.0);
    }
  }
}

// Posts of 90x45 F17 seasoned hardwood 2400 high, pinned: S3 about x over
// the depth, S4 about y over the breadth (Cl 3.3.2.2), rho_c 1.08 (Appendix
// E), k12 = 200/(rho S)^2 above 20 (Cl 3.3.3); phi 0.95, k1 0.57, f'c 34:
// phi Nc = 0.95 x 0.57 x 34 x A x k12.
// The post's compression capacity under N* 5.12 kN, pinned over 2400.
TimberCompressionResult PostCapacity(const SpanMaterialDataClass& span) {
  TimberStrengthValues f;
  f.fc = 34;
  f.phiC = 0.95;
  f.e = 14000;
  TimberCheckFactors k;
  k.k1 = 0.57;
  TimberCompressionInput in;
  in.axial = -5.12;
  in.lengthX = in.lengthY = 2400;
  return TimberCompressionCapacity(span, f, k, in);
}

TEST(TimberBuiltUpPieces, PostsOfOneAndTwoPiecesBuckleAboutBothAxes) {
  struct Row {
    const char* name;
    Pieces pieces;
    double s3, s4, k12x, k12y, area;
  } const rows[] = {
      // One piece: 2400/90 = 26.67, 2400/45 = 53.33; 200/28.8^2 = 0.24113,
      // 200/57.6^2 = 0.060282.
      {"one piece", Pieces::One, 26.667, 53.333, 0.241127, 0.060282, 4050},
      // Two pieces apart: each buckles about its own minor axis, 2400/45;
      // phi Nc y = 0.95 x 0.57 x 34 x 8100 x 0.060282 = 8.996 kN, the post
      // C1's N* 5.12 kN at 0.57.
      {"two apart", Pieces::Apart, 26.667, 53.333, 0.241127, 0.060282, 8100},
      // Nailed: 2400/90 x 1.8 = 48.0; 200/51.84^2 = 0.074421.
      {"two nailed", Pieces::Nailed, 26.667, 48.0, 0.241127, 0.074421, 8100},
      // Glued: 2400/90 = 26.67 about both axes.
      {"two glued", Pieces::Glued, 26.667, 26.667, 0.241127, 0.241127, 8100},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    SpanMaterialDataClass span{nullptr};
    timber_test::FillSawnSection(span, 90, 45, 14000, 930, "F17");
    MakePieces(span, r.pieces);
    const TimberCompressionResult c = PostCapacity(span);
    EXPECT_DOUBLE_EQ(c.RhoC, 1.08);
    EXPECT_NEAR(c.s2, r.s3, 0.001);
    EXPECT_NEAR(c.s3, r.s4, 0.001);
    EXPECT_NEAR(c.K12X, r.k12x, 1e-5);
    EXPECT_NEAR(c.K12Y, r.k12y, 1e-6);
    const double phiN = 0.95 * 0.57 * 34 * r.area / 1000;
    EXPECT_NEAR(c.Fcx, phiN * r.k12x, 0.001);
    EXPECT_NEAR(c.Fcy, phiN * r.k12y, 0.001);
    EXPECT_NEAR(c.ratio, 5.12 / (phiN * r.k12y), 0.001);
    if (r.pieces == Pieces::Apart) EXPECT_NEAR(c.ratio, 0.569, 0.001);
  }
  // The same two pieces apart as the analysis about the member's y axis
  // hands them over: the record's depth runs across the pieces (2 x 45 =
  // 90 effective), its breadth is a piece's 90. Each piece still buckles
  // over its own 45: about the record's x 2400/45 = 53.33, k12 0.060282;
  // about its y 2400/90 = 26.67, k12 0.241127.
  SpanMaterialDataClass y{nullptr};
  timber_test::FillSawnSection(y, 45, 90, 14000, 930, "F17");
  y.basicData.NumberOf = y.basicData.NumHoriLams = 2;
  y.spanData.EffectiveDepth = 90;
  y.spanData.EffectiveWidth = 90;
  const TimberCompressionResult c = PostCapacity(y);
  EXPECT_NEAR(c.s2, 53.333, 0.001);
  EXPECT_NEAR(c.s3, 26.667, 0.001);
  EXPECT_NEAR(c.K12X, 0.060282, 1e-6);
  EXPECT_NEAR(c.Fc, 0.95 * 0.57 * 34 * 8100 / 1000 * 0.060282, 0.001);
}

}  // namespace timber_member_capacity_test

namespace timber_member_capacity_test {

// Cl 3.2.3.2 on 240 x 45 F17 (rho_b 0.98): an edge held at no more than 64
// (45/(0.98 x 240))^2 d = 562 mm counts as held along its length.
TEST(TimberRestraintCases, TheCaseFollowsTheEdgesTheLoadFaceAndTheSpan) {
  SpanMaterialDataClass span{nullptr};
  timber_test::FillF17Section(span);
  struct Row {
    double lComp, lTens, spanLength;
    bool tensionFace;
    TimberRestraintCase expected;
  } const rows[] = {
      {0, 3600, 3600, false, TimberRestraintCase::HeldAlong},
      {560, 3600, 3600, false, TimberRestraintCase::HeldCloseEnough},
      {1200, 3600, 3600, false, TimberRestraintCase::CompressionEdge},
      {3000, 1000, 3600, true, TimberRestraintCase::LoadOnTensionEdge},  // 1000 not held
      {3000, 500, 3600, true, TimberRestraintCase::HeldTensionEdgeTwistRestrained},  // 3000 / 500 = 6
      {3000, 520, 3600, true, TimberRestraintCase::HeldTensionEdge},   // 3000 / 520 = 5.77
      {3000, 0, 3600, true, TimberRestraintCase::HeldTensionEdge},     // no spacing to divide by
      {3000, 500, 2900, true, TimberRestraintCase::HeldTensionEdge},   // span shorter than Lcomp
      {3000, 500, 3600, false, TimberRestraintCase::CompressionEdge},  // load on the compression face
  };
  for (const Row& r : rows)
    EXPECT_EQ(TimberRestraintCaseOf(span, 0.98, r.lComp, r.lTens, r.tensionFace, r.spanLength), r.expected)
        << r.lComp << " " << r.lTens << " " << r.spanLength << " " << r.tensionFace;
}

}  // namespace timber_member_capacity_test
