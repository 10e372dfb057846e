// Shear, compression, tension, combined and biaxial capacities of steel
// spans (AS 4100:1998 Cl 5.11, 6.3.3, 8.3, 8.4; AS/NZS 4600 Cl 3.4), with
// the hand arithmetic beside each value.
#include <cmath>
#include <limits>

#include "SteelActionCapacity.h"
#include "SteelBearingCapacity.h"
#include "SteelBiaxialDesign.h"
#include "SteelBiaxialPairing.h"
#include "SteelEngineTestSupport.h"
#include "SteelMemberCapacity.h"
#include "SteelSectionCapacity.h"
#include "SteelWorkingStress.h"

using namespace steel_engine_test;

TEST(SteelShearCapacity, WebsAndTubesTakeTheirShearAreas) {
  const struct {
    const char *material, *size, *grade;
    double phiVv;  // kN
  } cases[] = {
      // Aw = 2 (200 - 12) 6 = 2256: 0.9 x 0.6 x 350 x 2256 = 426.4 (2Dt would be 453.6).
      {"Rectangular Hollow Sections", "200x100x6RHS", "C350", 426.4},
      // Aw = 2 (150 - 18) 9 = 2376: 0.9 x 0.6 x 350 x 2376 = 449.1.
      {"Square Hollow Sections", "150x9SHS", "C350", 449.1},
      // 0.9 x 0.36 x 350 x Ae 3595.6 = 407.7.
      {"Circular Hollow Sections", "168.3x7.1CHS", "C350", 407.7},
      // The web's own 300 MPa: 0.9 x 0.6 x 300 x 611.6 x 11.9 (7278) = 1179.0
      // (the flanges' 280 would give 1100.4).
      {"Universal Beams", "610UB125", "300", 1179.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.size);
    const auto r = DefaultSteelRecord(c.material, c.size, c.grade);
    ASSERT_TRUE(r);
    EXPECT_NEAR(0.9 * CalculateSteelShearCapacity(*r, lat_XAxis, r->basicData.Depth).Vv, c.phiVv, 0.05);
  }
  // 310UB40.4: 0.9 x 0.6 x 320 x 304 x 6.1 = 320.4 kN; web 46.5 sqrt(1.28) = 52.6 <= 82.
  const auto ub = Ub310Record();
  const SteelShearCapacity s = CalculateSteelShearCapacity(*ub, lat_XAxis, 304);
  EXPECT_NEAR(0.9 * s.Vv, 320.4, 0.05);
  EXPECT_EQ(s.Ov, 1);  // Cl 5.11.5.1: alpha_v at most 1, a stocky web's is 1
  // Two pieces side by side carry twice.
  ub->basicData.NumberOf = 2;
  EXPECT_NEAR(0.9 * CalculateSteelShearCapacity(*ub, lat_XAxis, 304).Vv, 640.8, 0.1);
}

TEST(SteelShearCapacity, SlenderWebBucklesAndExactly82DoesNot) {
  const auto r = Ub310Record();
  r->spanData.fyld = r->spanData.fyldweb = 250;
  // d_t_t = dw/tw = 82 exactly: alpha_v (82/82)^2 = 1, Vb = Vw.
  r->setWeb_thk((304 - 20.4) / 82);
  SteelShearCapacity s = CalculateSteelShearCapacity(*r, lat_XAxis, 304);
  EXPECT_NEAR(s.d_t_t_ratio, 82, 1e-9);
  EXPECT_EQ(s.Ov, 1);
  EXPECT_EQ(s.Vb, s.Vw);
  // 100: alpha_v = (82/100)^2 = 0.6724.
  r->setWeb_thk((304 - 20.4) / 100);
  s = CalculateSteelShearCapacity(*r, lat_XAxis, 304);
  EXPECT_NEAR(s.Ov, 0.6724, 1e-9);
  EXPECT_NEAR(s.Vv, 0.6724 * s.Vw, 1e-9);
}

TEST(SteelShearCapacity, TeeWebTakesItsElasticPeakOverAverageStress) {
  // A tee cut from 310UB40.4 (D 152, B 165, tf 10.2, tw 6.1) at fy 300, as
  // two plates: flange 1683 mm^2 at 5.1, stem 141.8 x 6.1 = 865 mm^2 at 81.1;
  // centroid 30.90 from the flange face, I = 4.764e6 mm^4. The peak shear
  // stress at the neutral axis: Q = 6.1 x 121.1^2/2 = 44 729 mm^3, so
  // fvm*/fva* = Q D/I = 44 729 x 152/4.764e6 = 1.427 (Cl 5.11.3).
  // Vw = 0.6 x 300 x 152 x 6.1 = 166.9 kN (web 141.8/6.1 x 1.095 = 25.5: alpha_v 1);
  // Vv = 2 x 166.9/(0.9 + 1.427) = 143.4 kN (the working-stress constants
  // 0.45 fy/0.37 fy = 1.216 gave 157.7, 10 % more).
  auto r = Ub310Record();
  r->spanData.TypeOfSteel = IT;
  r->basicData.Depth = 152;
  r->spanData.fyld = r->spanData.fyldweb = 300;
  const SteelShearCapacity s = CalculateSteelShearCapacity(*r, lat_XAxis, 152);
  EXPECT_NEAR(s.fvmOverFva, 1.4271, 0.0001);
  EXPECT_NEAR(s.Vw, 143.44, 0.01);
  EXPECT_EQ(s.Vv, s.Vw);
  // Across the flange, a rectangle: 1.5.
  EXPECT_EQ(CalculateSteelShearCapacity(*r, lat_YAxis, 152).fvmOverFva, 1.5);
}

TEST(SteelShearCapacity, ShearWithBending) {
  // Cl 5.12.3: up to 0.75 phi Ms the full Vv; at phi Ms 0.6 Vv; none beyond 1.375.
  EXPECT_EQ(SteelShearBendingCapacity(100, 75, 100), 100);
  EXPECT_NEAR(SteelShearBendingCapacity(100, 100, 100), 60, 1e-9);
  EXPECT_EQ(SteelShearBendingCapacity(100, 140, 100), 0);
}

// The check on the section capacity of the 310UB40.4 grade 300: Vv = 0.6 x
// 320 x 304 x 6.1/1000 = 356.04 kN, Ms = 633e3 x 320 = 202.56 kNm, phi 0.9
// (phi Ms = 182.30, phi Vv = 320.44); the member's Mb plays no part.
TEST(SteelShearCapacity, ShearWithBendingOnTheSectionCapacity) {
  const double Vv = 356.0448, Ms = 202.56;
  const struct {
    const char* name;
    bool coldFormed;
    double V, M;
    double momentRatio, Vvm, shearRatio, ratio;
  } cases[] = {
      // 6000 simply supported under 21 kN/m, at 2250: M* = 21 x 2.25 x 3.75/2
      // = 88.59 <= 0.75 phi Ms = 136.7: Vvm = Vv, 15.75/320.44 = 0.049.
      {"at 2250", false, 15.75, 88.59375, 0.48597, 356.0448, 0.049151, 0.049151},
      // At the face of a 50 mm bearing: V* = 21 x 2.95 = 61.95, 0.193.
      {"at the bearing", false, 61.95, 3.12375, 0.017135, 356.0448, 0.193328, 0.193328},
      // M* 160 > 136.7: Vvm = Vv (2.2 - 1.6 x 0.8777) = 283.32; 300/(0.9 x
      // 283.32) = 1.18 fails.
      {"reduced, failing", false, 300, 160, 0.877655, 283.3234, 1.176512, 1.176512},
      // Past phi Ms the clause no longer holds: the section has failed in
      // bending, 200/182.30 = 1.10, though V*/(phi Vvm) is only 0.14.
      {"past phi Ms", false, 20, 200, 1.097069, 158.3296, 0.140354, 1.097069},
      // AS/NZS 4600 Cl 3.3.5(a): 0.6^2 + 0.8333^2 = 1.054 fails (the
      // stiffened-web form (0.8333 + 0.6 x 0.6)/1.3 = 0.92 would pass it).
      {"cold-formed", true, 75, 54, 0.6, 100, 0.833333, 1.054444},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const double vv = c.coldFormed ? 100 : Vv, ms = c.coldFormed ? 100 : Ms;
    const SteelShearBendingCheck k = CheckSteelShearBending(c.coldFormed, c.V, c.M, 0.9, vv, 0.9, ms);
    EXPECT_NEAR(k.momentRatio, c.momentRatio, 1e-5);
    EXPECT_NEAR(k.Vvm, c.Vvm, 1e-3);
    EXPECT_NEAR(k.factor, c.Vvm / vv, 1e-6);
    EXPECT_NEAR(k.shearRatio, c.shearRatio, 1e-5);
    EXPECT_NEAR(k.ratio, c.ratio, 1e-5);
  }
  // Without a section capacity the check fails, never passes.
  EXPECT_EQ(CheckSteelShearBending(false, 10, 10, 0.9, Vv, 0.9, 0).ratio, kSteelNoCapacity);
  EXPECT_EQ(CheckSteelShearBending(true, 10, 10, 0.9, 0, 0.9, Ms).ratio, kSteelNoCapacity);
}

TEST(SteelCompressionCapacity, MemberSlendernessReduction) {
  const struct {
    double alphaB, alphaC;
  } cases[] = {
      // lambda_n 100, alpha_a = 2100 x 86.5/(10 000 - 1530 + 2050) = 17.27;
      // alpha_b 0: lambda 100, eta 0.2820, xi 1.0192, alpha_c 0.5409 (Table 6.3.3(3): 0.541).
      {0, 0.5409},
      // alpha_b 0.5: lambda 108.63, eta 0.3101, xi 0.9496, alpha_c 0.4855.
      {0.5, 0.4855},
  };
  for (const auto& c : cases) {
    // Le/r 100 at fy 250 and kf 1 is lambda_n 100.
    const SteelCompressionCapacity n = CalculateCompressionCapacity4100(10000, 250, 100, c.alphaB, 1000, 1);
    EXPECT_NEAR(n.lamn, 100, 1e-9);
    EXPECT_NEAR(n.alphaC, c.alphaC, 0.00005);
    EXPECT_NEAR(n.Nc, 1000 * c.alphaC, 0.05);
  }
  // Le 0: the section capacity Ns.
  EXPECT_EQ(CalculateCompressionCapacity4100(0, 250, 100, 0, 1000, 1).Nc, 1000);
  // No radius of gyration: no capacity, never NaN.
  EXPECT_EQ(CalculateCompressionCapacity4100(1000, 250, 0, 0, 1000, 1).Nc, 0);
  // Ns = kf A fy: 1 x 5210 x 320 = 1667.2 kN; alpha_b of the kinds.
  const auto ub = Ub310Record();
  EXPECT_NEAR(SteelSquashLoad(*ub), 1667.2, 1e-6);
  EXPECT_EQ(SteelAlphaB(UB, 0.95), 0);
  EXPECT_EQ(SteelAlphaB(CH, 0.9), 1);
  EXPECT_EQ(SteelAlphaB(EA, 1), 0.5);
  // Tubes by Tables 6.3.3(1) and (2): how they were formed and kf.
  const struct {
    double kf;
    ResidualStressTypeSet residual;
    double alphaB;
  } tubes[] = {{1, rst_CF, -0.5}, {0.9, rst_CF, 0}, {1, rst_SR, -1.0}, {0.9, rst_SR, -0.5}};
  for (const auto& t : tubes) EXPECT_EQ(SteelAlphaB(RHS, t.kf, t.residual), t.alphaB) << t.kf << " " << int(t.residual);
}

TEST(SteelTensionCapacity, GrossYieldOrNetFractureAtTheGradesStrength) {
  const struct {
    const char *material, *size, *grade;
    double fu;  // AS/NZS 1163: C350 430, C450 500
    bool fracture;
  } cases[] = {
      // 0.85 x 430 = 365.5 > 350: gross yield.
      {"Rectangular Hollow Sections", "200x100x6RHS", "C350", 430, false},
      // 0.85 x 500 = 425 < 450: fracture governs, 5.6 % below Ag fy.
      {"Rectangular Hollow Sections", "200x100x6RHS", "C450", 500, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.grade);
    const auto r = DefaultSteelRecord(c.material, c.size, c.grade);
    ASSERT_TRUE(r);
    const double Ag = r->spanData.CSA;
    const double expected = c.fracture ? 0.85 * Ag * c.fu / 1000 : Ag * r->spanData.fyld / 1000;
    EXPECT_NEAR(SteelTensionCapacity(*r), expected, 1e-9);
  }
  // 310UB40.4, grade 300 (AS/NZS 3679.1 fu 440): 0.85 x 440 = 374 > 320, so
  // 5210 x 320 = 1667.2 kN.
  const auto ub = Ub310Record();
  EXPECT_NEAR(SteelTensionCapacity(*ub), 1667.2, 1e-9);
  // Grade 250 (fu 410): 0.85 x 410 = 348.5 > 250, so 5210 x 250 = 1302.5 kN.
  ub->spanData.fyld = ub->spanData.fyldweb = 250;
  EXPECT_NEAR(SteelTensionCapacity(*ub), 1302.5, 1e-9);
  ub->spanData.fyld = ub->spanData.fyldweb = 320;
  // A size's own fu holds: 360 gives 0.85 x 5210 x 360 = 1594.3 kN.
  ub->spanData.Fu = 360;
  EXPECT_NEAR(SteelTensionCapacity(*ub), 0.85 * 5210 * 360 / 1000, 1e-9);
  // A G450 purlin (fu 480, AS 1397) with one 32 mm hole in its 1.5 mm web:
  // An = 500 - 48 = 452; 0.85 x kt 0.85 x 452 x 480 = 156.75 kN below
  // 500 x 450 = 225 (the fixed 490 without kt gave 188.3).
  auto z = ColdFormedRecord(ZPR, 450);
  z->setWeb_thk(1.5);
  EXPECT_NEAR(SteelTensionCapacity(*z), 156.7536, 1e-6);
}

TEST(SteelCompressionCapacity, ColdFormedMembersBuckleOneByOne) {
  auto r = ColdFormedRecord(CPR, 450);
  // Le/r = 3000/30 = 100: foc = pi^2 200 000 / 100^2 = 197.4; lambda_c =
  // sqrt(450/197.4) = 1.510 > 1.5: fn = 0.877 x 197.4 = 173.1; Nc = 173.1 x 400 = 69.25 kN.
  const double one = CalculateCompressionCapacity4600(*r, 3000, 30);
  EXPECT_NEAR(one, 0.877 * M_PI * M_PI * 200000 / 1e4 * 400 / 1000, 1e-6);
  // Two members side by side: the same slenderness, twice the capacity.
  r->basicData.NumberOf = 2;
  EXPECT_NEAR(CalculateCompressionCapacity4600(*r, 3000, 30), 2 * one, 1e-9);
}

TEST(SteelCombinedActions, ReducedAndOutOfPlaneCapacities) {
  const auto r = Ub310Record();
  const double Ms = 202.56, phiNs = 0.9 * 1667.2;
  // Compact, kf 1: Mrx = 1.18 Ms (1 - N*/phiNs), never above Ms.
  // N* 300: 1.18 x 202.56 x (1 - 300/1500.48) = 191.24.
  EXPECT_NEAR(SteelReducedSectionCapacity(*r, lat_XAxis, Ms, 300, true, phiNs, true), 1.18 * Ms * (1 - 300 / phiNs),
              1e-9);
  // N* 100: 1.18 x 0.9334 = 1.101 Ms, held to Ms.
  EXPECT_EQ(SteelReducedSectionCapacity(*r, lat_XAxis, Ms, 100, true, phiNs, true), Ms);
  // kf below 1 or not compact: Ms (1 - N*/phiNs).
  r->spanData.kf = 0.95;
  EXPECT_NEAR(SteelReducedSectionCapacity(*r, lat_XAxis, Ms, 300, true, phiNs, true), Ms * (1 - 300 / phiNs), 1e-9);
  r->spanData.kf = 1;
  EXPECT_NEAR(SteelReducedSectionCapacity(*r, lat_XAxis, Ms, 300, true, phiNs, false), Ms * (1 - 300 / phiNs), 1e-9);
  // Minor axis of a compact I-section: 1.19 Msy (1 - (N*/phiNs)^2) <= Msy.
  EXPECT_NEAR(SteelReducedSectionCapacity(*r, lat_YAxis, 44.5, 600, true, phiNs, true),
              1.19 * 44.5 * (1 - std::pow(600 / phiNs, 2)), 1e-9);
  // Cl 8.4.4.1: Mox = Mbx (1 - N*/phi Ncy): 131.73 (1 - 300/600) = 65.865.
  EXPECT_NEAR(SteelOutOfPlaneCapacity(131.73, 190, 300, true, 600), 65.865, 1e-9);
  // Cl 8.4.4.2 in tension: min(Mrx, Mbx (1 + N*/phi Nt)).
  EXPECT_NEAR(SteelOutOfPlaneCapacity(131.73, 190, 300, false, 1500), 131.73 * 1.2, 1e-9);
  EXPECT_EQ(SteelOutOfPlaneCapacity(131.73, 150, 300, false, 1500), 150);
  // Combined ratio: the larger of section and member; 999 without capacity.
  EXPECT_NEAR(SteelCombinedRatio(50, 0.9, 190, 65.865), 50 / (0.9 * 65.865), 1e-9);
  EXPECT_EQ(SteelCombinedRatio(50, 0.9, 0, 65.865), 999);
}

TEST(SteelCombinedActions, BiaxialBendingOnMagnitudesWithTheMemberCheck) {
  // 310UB40.4, Mx* 90, My* 15 kNm, N* 0: phi Msx 182.30, phi Msy 40.05,
  // phi Mbx (alpha_m 1) 101.66, Miy = Msy.
  SteelBiaxialInput in;
  in.Mx = 90;
  in.My = 15;
  in.Msx = in.Mrx = 202.56;
  in.Msy = in.Mry = 44.5;
  in.Mcx = 112.96;
  in.Miy = 44.5;
  // Section: 90/182.30 + 15/40.05 = 0.4937 + 0.3745 = 0.868 (the 1.4-power
  // form 0.625 is lower and never governs below the linear sum).
  SteelBiaxialRatio r = SteelBiaxialBendingRatio(in);
  EXPECT_NEAR(r.section, 0.868, 0.0005);
  // Member: (90/101.66)^1.4 + (15/40.05)^1.4 = 0.885^1.4 + 0.375^1.4 = 1.096: fails.
  EXPECT_NEAR(r.member, 1.096, 0.0005);
  EXPECT_NEAR(r.ratio(), 1.096, 0.0005);
  // Hogging moments are checked on their magnitudes.
  in.Mx = -90;
  in.My = -15;
  r = SteelBiaxialBendingRatio(in);
  EXPECT_NEAR(r.ratio(), 1.096, 0.0005);
  // A moment without capacity fails plainly instead of being left out.
  in.Msy = in.Mry = in.Miy = 0;
  EXPECT_EQ(SteelBiaxialBendingRatio(in).ratio(), 999);
}

TEST(SteelCombinedActions, TheOtherAxisIsTakenAtTheCheckPointsOwnDistance) {
  // My* along the member at the y axis's own check points.
  const SteelAxisPointValue y[] = {{0, 0}, {1000, 12}, {2500, 15}, {4000, 0}};
  const struct {
    double distance, My;
  } cases[] = {
      {1000, 12},            // a point at the same distance
      {1750, 12 + 3 * 0.5},  // halfway between 1000 and 2500: 13.5
      {3000, 15 * 2 / 3.0},  // a third of the way from 2500 to 4000: 10
      {-5, 0},               // beyond the ends: the end values
      {4100, 0},
  };
  for (const auto& c : cases) EXPECT_NEAR(SteelValueAtDistance(y, c.distance), c.My, 1e-12) << c.distance;
  EXPECT_EQ(SteelValueAtDistance({}, 100), 0);
  // Two points at one distance (a support): the first.
  const SteelAxisPointValue step[] = {{0, 1}, {2000, 5}, {2000, 7}, {4000, 1}};
  EXPECT_EQ(SteelValueAtDistance(step, 2000), 5);
  // Combinations pair by label among the applied ones only.
  const SteelAxisCombination other[] = {
      {true, QStringLiteral("1.2G + 1.5Q")}, {false, QStringLiteral("1.35G")}, {true, QStringLiteral("1.35G")}};
  EXPECT_EQ(SteelPairedCombination(other, QStringLiteral("1.35G")), 2);
  EXPECT_EQ(SteelPairedCombination(other, QStringLiteral("0.9G + Wu")), -1);
}

// A capacity or action that is not a number never passes a check:
// std::min(NaN, 999) would hand the NaN on, and NaN > 1 is false.
TEST(SteelCheckRatios, NotANumberFailsLikeNoCapacity) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  for (double bad : {nan, inf, -inf}) {
    EXPECT_DOUBLE_EQ(SteelActionRatio(10, bad), kSteelNoCapacity) << bad;
    EXPECT_DOUBLE_EQ(SteelActionRatio(bad, 100), kSteelNoCapacity) << bad;
    EXPECT_DOUBLE_EQ(SteelWorkingRatio(10, bad), kSteelWorkingNoCapacity) << bad;
    EXPECT_DOUBLE_EQ(SteelWorkingRatio(bad, 100), kSteelWorkingNoCapacity) << bad;
    EXPECT_DOUBLE_EQ(SteelWebBearingRatio(10, 1, 0.9, bad), 999.0) << bad;
    EXPECT_DOUBLE_EQ(SteelColdFormedBiaxialRatio(0.5, 0.4, bad, 0.1, 0.9, 0.9), kSteelNoCapacity) << bad;
    EXPECT_DOUBLE_EQ(SteelCombinedRatio(50, 0.9, bad, 100), kSteelNoCapacity) << bad;
  }
  // Finite values keep their ratios: 50 / (0.9 x 100) = 0.556.
  EXPECT_NEAR(SteelActionRatio(50, 90), 0.5556, 1e-4);
  EXPECT_NEAR(SteelWorkingRatio(60, 120), 0.5, 1e-12);
}

// A kf of 0 is a grade without one, never kf = 1. 610UB101 grade 300 (flange
// 300, web 320 MPa, designed at 300): the web in uniform compression,
// (602 - 2 x 14.8)/10.6 x sqrt(300/250) = 59.15 > 45 (Table 6.2.4, HR),
// keeps be = 572.4 x 45/59.15 of its depth: 572.4 x (1 - 0.7608) x 10.6 =
// 1451.6 mm2 lost, kf = (12 984.5 - 1451.6)/12 984.5 = 0.8882 (the flanges,
// 8.05 <= 16, keep theirs). Ns = 0.8882 x 12 984.5 x 300/1000 = 3459.8 kN.
// Cl 8.3.2 at N* 1500 kN: the compact section has kf < 1, so Mr = Ms (1 -
// N*/(phi Ns)) = 869.20 x (1 - 1500/3113.8) = 450.49 kNm; kf read as 1 gave
// 1.18 x 869.20 x (1 - 1500/3505.8) = 586.8 kNm, 30 % too much.
TEST(SteelFormFactor, AZeroKfIsWorkedOutFromTheSectionNeverReadAsOne) {
  auto r = DefaultSteelRecord("Universal Beams", "610UB101", "300");
  ASSERT_TRUE(r);
  r->spanData.kf = 0;
  EXPECT_NEAR(SteelFormFactor(*r), 0.88820, 1e-4);
  EXPECT_NEAR(SteelSquashLoad(*r), 3459.8, 0.1);
  const double Ms = SteelSectionMomentCapacity(*r, lat_XAxis);
  EXPECT_NEAR(Ms, 869.20, 0.01);
  EXPECT_NEAR(SteelReducedSectionCapacity(*r, lat_XAxis, Ms, 1500, true, 0.9 * SteelSquashLoad(*r), true), 450.49,
              0.05);
  // A grade's own kf holds as it is.
  r->spanData.kf = 0.75;
  EXPECT_DOUBLE_EQ(SteelFormFactor(*r), 0.75);
  // A kind without the calculation has none: 0, for the check to refuse.
  auto angle = Ub310Record();
  angle->spanData.TypeOfSteel = EA;
  angle->spanData.kf = 0;
  EXPECT_DOUBLE_EQ(SteelFormFactor(*angle), 0);
  EXPECT_DOUBLE_EQ(SteelSquashLoad(*angle), 0);
}
