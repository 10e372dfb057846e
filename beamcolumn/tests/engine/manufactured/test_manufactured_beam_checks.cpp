// Strength checks of I-joists, webbed beams and cross-laminated panels.
#include <cmath>

#include "ManufacturedBeamChecks.h"
#include "EngineHaltTestSupport.h"

namespace manufactured_beam_checks_test {

class ManufacturedBeamChecksTest : public engine_halt_test::EngineHaltTest {};

TEST_F(ManufacturedBeamChecksTest, K12CaseAndNegativeMomentFactor) {
  struct Case {
    int spans;
    bool leftCantilever;
    int k12Case;
  } cases[] = {{1, false, 1}, {2, false, 2}, {2, true, 1}, {3, false, 2}, {4, true, 2}};
  for (const Case& c : cases)
    EXPECT_EQ(ManufacturedStabilityCase(c.spans, c.leftCantilever), c.k12Case) << c.spans << c.leftCantilever;
  EXPECT_DOUBLE_EQ(ManufacturedK12Bend(0.8, 5), 0.8);
  // A hogging point never takes more than the product's factor (the
  // bottom flange's own factor may lower it: IJoistHoggingK12).
  EXPECT_DOUBLE_EQ(ManufacturedK12Bend(0.8, -5), 0.8);
  EXPECT_DOUBLE_EQ(ManufacturedK12Bend(0, 5), 1.0);
  // The walk follows |M| up to the first drop; without a drop the point.
  EXPECT_EQ(ManufacturedNegativeMomentPeak({-1, -3, -4, -2}), 2);
  EXPECT_EQ(ManufacturedNegativeMomentPeak({-1, -3, -4}), 0);
  EXPECT_EQ(ManufacturedNegativeMomentPeak({-5, -2}), 0);
  // The working factor reads 1 while unset and belongs to the run, not the code.
  ManufacturedK12Working working;
  EXPECT_DOUBLE_EQ(working.value(), 1.0);
  working.K12Neg = 0.72;
  EXPECT_DOUBLE_EQ(working.value(), 0.72);
}

// The bottom flange in compression under a negative moment, AS 1720.1:2010
// Cl 3.2.4 with Appendix E: Mcr = g sqrt(EIyy GJ) / Lay, S1 = sqrt(1.1 EIxx
// / ((d/2) Mcr)), k12 = 1.5 - 0.05 rho S1 for 10 < rho S1 <= 20, 200 /
// (rho S1)^2 above. EIxx 10^12, EIyy 2 x 10^10, GJ 5 x 10^9 N mm^2 (sqrt =
// 10^10), d 240, rho 0.8, the product's K12 0.9.
TEST_F(ManufacturedBeamChecksTest, HoggingK12FollowsTheBottomFlangeRestraint) {
  IJoistHoggingStabilityInput in;
  in.k = 0.9;
  in.eIxx = 1e12;
  in.eIyy = 2e10;
  in.gJ = 5e9;
  in.depth = 240;
  in.rho = 0.8;
  in.moment = -10;
  in.segmentLeft = 1000;
  in.segmentRight = 1000;
  struct Case {
    const char* what;
    double lay, momentLeft, momentRight;
    double g, mcr, s1, k12Bend;
  } cases[] = {
      // g: left end 0 (beta 0, 5.5), right end -10 (beta 1, 3.1): the smaller, 3.1.
      // Mcr = 3.1 x 10^10 / 2000 = 15.5 kNm; S1 = sqrt(1.1 x 10^12 / (120 x 1.55 x 10^7))
      // = 24.319; rho S1 = 19.455; k12 = 1.5 - 0.05 x 19.455 = 0.52725.
      {"uniform side", 2000, 0, -10, 3.1, 15.5, 24.318673, 0.527253},
      // Left -5 (beta 2, inverted 0.5: 4.1), right +5 (beta -2: -0.5, 7.3): g 4.1.
      // Mcr = 20.5 kNm; S1 = sqrt(1.1 x 10^12 / (120 x 2.05 x 10^7)) = 21.146;
      // k12 = 1.5 - 0.05 x 16.917 = 0.65416.
      {"reversing", 2000, -5, 5, 4.1, 20.5, 21.146027, 0.654159},
      // Lay 200: Mcr 155 kNm, S1 7.690, rho S1 6.15 <= 10: k12 1, the product's 0.9 holds.
      {"short segment", 200, 0, -10, 3.1, 155, 7.690240, 0.9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    in.lay = c.lay;
    in.momentLeft = c.momentLeft;
    in.momentRight = c.momentRight;
    const IJoistHoggingStabilityResult r = IJoistHoggingK12(in);
    EXPECT_TRUE(r.workedOut);
    EXPECT_NEAR(r.g, c.g, 1e-12);
    EXPECT_NEAR(r.Mcr, c.mcr, 1e-9);
    EXPECT_NEAR(r.S1, c.s1, 1e-6);
    EXPECT_NEAR(r.K12Bend, c.k12Bend, 1e-6);
  }
  // Held along its length: S1 0, k12 1, the product's factor.
  in.lay = 0;
  EXPECT_DOUBLE_EQ(IJoistHoggingK12(in).K12Bend, 0.9);
  // Without a torsional stiffness the flange's factor cannot be worked
  // out: the caller marks the point, never a plain 1.
  in.lay = 2000;
  in.gJ = 0;
  const IJoistHoggingStabilityResult open = IJoistHoggingK12(in);
  EXPECT_FALSE(open.workedOut);
  EXPECT_DOUBLE_EQ(open.K12Bend, 0.9);
}

TEST_F(ManufacturedBeamChecksTest, NoShearCheckAtAnInnerSupport) {
  ManufacturedShearRuleInput in;
  in.spanLengths = {3000, 3000, 3000};
  in.memberLength = 9000;
  in.h = 300;
  in.reactionAtDistance = true;
  struct Case {
    double distance;
    int span;
    bool checked;
  } cases[] = {{0, 1, true}, {3000, 1, false}, {6000, 2, false}, {9000, 3, true}};
  for (const Case& c : cases) {
    in.distance = c.distance;
    in.spanIndex = c.span;
    EXPECT_EQ(ManufacturedShearChecked(in), c.checked) << c.distance;
  }
  // A first span shorter than the depth keeps its support's shear check.
  in.spanLengths = {250, 3000, 3000};
  in.distance = 250;
  in.spanIndex = 1;
  EXPECT_TRUE(ManufacturedShearChecked(in));
}

TEST_F(ManufacturedBeamChecksTest, ReinforcedCantileverRegionOnBothSides) {
  ReinforcedCantileverInput in;
  in.reinforced = true;
  in.spanLengths = {900, 4000, 1200};
  in.leftCantilever = in.rightCantilever = true;
  struct Case {
    int span;
    double distance;
    bool inside;
  } cases[] = {{1, 450, true},  {2, 900, true},  {2, 2000, false},
               {2, 4900, true},  // the right cantilever's inner support
               {3, 5500, true}};
  for (const Case& c : cases) {
    in.spanIndex = c.span;
    in.distance = c.distance;
    EXPECT_EQ(InReinforcedCantileverRegion(in), c.inside) << c.span << " " << c.distance;
  }
  in.spanIndex = 3;
  EXPECT_DOUBLE_EQ(ReinforcedCantileverLength(in), 1200);
  in.spanIndex = 2;
  in.distance = 900;
  EXPECT_DOUBLE_EQ(ReinforcedCantileverLength(in), 900);
  in.reinforced = false;
  EXPECT_FALSE(InReinforcedCantileverRegion(in));
  // Nails over 900: trunc((1800 - 56) / 100) + 1 = 18.
  EXPECT_EQ(ReinforcementNailCount(900), 18);
}

TEST_F(ManufacturedBeamChecksTest, IBeamAxialShearAndMomentRatios) {
  IBeamPointInput in;
  in.Mcap = 10;
  in.depth = 300;
  in.K1 = 0.8;
  in.K = 0.8;
  in.shearMax = 20;
  in.chiShear = 0.9;
  in.chiBending = 0.9;
  in.N = 10;
  in.V = 9;
  in.M = 4;
  const auto r = CheckIBeamAtPoint(in);
  // Axial: 0.9 x 1 x (10 - 4) / 0.3 = 18 kN; 10 / (18 x 0.8) = 0.69444;
  // residual (1 - 0.69444) x 10 = 3.0556 kNm.
  EXPECT_NEAR(r.axialRatio, 0.69444, 1e-5);
  EXPECT_NEAR(r.maxResidualMoment, 3.0556, 1e-4);
  // Shear: 9 / (0.9 x 20 x 0.8) = 0.625. Moment: 4 / (0.9 x 3.0556 x 0.8) = 1.8182.
  EXPECT_NEAR(r.shearRatio, 0.625, 1e-12);
  EXPECT_NEAR(r.momentRatio, 1.8182, 1e-4);
  // |M| at the capacity leaves nothing for the axial force.
  in.M = 10;
  EXPECT_EQ(CheckIBeamAtPoint(in).axialRatio, kManufacturedRatioExceeded);
  // Without an axial force the moment has the whole capacity: 4 / (0.9 x 10 x 0.8).
  in.M = 4;
  in.N = 0.01;
  const auto bending = CheckIBeamAtPoint(in);
  EXPECT_FALSE(bending.checkAxial);
  EXPECT_DOUBLE_EQ(bending.maxResidualMoment, 10);
  EXPECT_NEAR(bending.momentRatio, 4 / 7.2, 1e-12);
  // No shear check where the support rule says so; no capacity is never a pass.
  in.shearRulePasses = false;
  EXPECT_EQ(CheckIBeamAtPoint(in).shearRatio, 0.0);
  in.K1 = 0;
  EXPECT_EQ(CheckIBeamAtPoint(in).momentRatio, kManufacturedRatioExceeded);
}

TEST_F(ManufacturedBeamChecksTest, WebHoleSectionRemovesTheWebAndFindsTheTeeCentroid) {
  IBeamHoleInput in;
  in.webThick = 10;
  in.d = 100;
  in.w = 150;
  in.webDepth = 300;
  in.flangeDepthMin = 45;
  in.flangeWidth = 90;
  in.manEI = 500;    // kNm2
  in.yMod = 13200;   // 500 / 13200 x 1000 = 37.8788 x 10^6 mm4
  const auto s = SetIBeamHoleSection(in);
  // Removed web: 10 x 100^3 / 12 = 833,333 mm4.
  EXPECT_NEAR(s.InertiaN, 500.0 / 13200 * 1000 - 0.833333, 1e-6);
  // g = 100: Yt = (1000 x 50 + 4050 x 122.5) / 5050 = 108.14 mm.
  EXPECT_NEAR(s.Yt, 108.1436, 1e-4);
  // It = 10 x 100^3/12 + 90 x 45^3/12 + 1000 x 58.14^2 + 4050 x 14.36^2
  //    = 833,333 + 683,438 + 3,380,674 + 834,734 = 5.73218 x 10^6 mm4.
  EXPECT_NEAR(s.InertiaT, 5.73218, 1e-4);
  EXPECT_NEAR(s.ReducedAreaRatio, 2.0 / 3, 1e-12);
  EXPECT_DOUBLE_EQ(s.Y, 50);
  in.round = true;
  in.w = 120;
  const auto round = SetIBeamHoleSection(in);
  EXPECT_DOUBLE_EQ(round.Depth, 120);
  EXPECT_NEAR(round.ReducedAreaRatio, 0.6, 1e-12);
}

TEST_F(ManufacturedBeamChecksTest, HoleStressesAndPointLoadHeadings) {
  IBeamHoleStressInput in;
  in.section.InertiaN = 37.045;
  in.section.InertiaT = 5.73218;
  in.section.Y = 50;
  in.section.Width = 150;
  in.section.Yt = 108.1436;
  in.combinedHeading = QStringLiteral("1.2G + 1.5Q");
  in.shearMax = 6;
  in.shearAtCenter = 5;
  in.momentAtCenter = 3;
  in.reducedAllowableShear = 12;
  in.allowableVierendeelStress = 20;
  // 3e6 x 50 / 37.045e6 + 5e3 x 75 x 108.14 / 5.73218e6 = 4.0491 + 7.0748 = 11.124 MPa.
  auto r = CheckIBeamHole(in);
  EXPECT_NEAR(r.vierendeelStress, 11.124, 1e-3);
  EXPECT_NEAR(r.holeShear, 0.5, 1e-12);
  EXPECT_NEAR(r.ratio, 11.124 / 20, 1e-4);
  for (const char* heading : {"1.2G + 1.5fpl", "G + Pll"}) {
    in.combinedHeading = QString::fromLatin1(heading);
    r = CheckIBeamHole(in);
    EXPECT_EQ(r.vierendeelStress, 0.0) << heading;
    EXPECT_DOUBLE_EQ(r.ratio, 0.5) << heading;
  }
  // A round hole under working stress has no Vierendeel allowable: not a halt.
  in.round = true;
  in.allowableVierendeelStress = 0;
  EXPECT_DOUBLE_EQ(CheckIBeamHole(in).ratio, 0.5);
  EXPECT_FALSE(Halted());
  in.reducedAllowableShear = 0;
  CheckIBeamHole(in);
  EXPECT_TRUE(Halted());
}

TEST_F(ManufacturedBeamChecksTest, CrossLamPunching) {
  CrossLamPunchingInput in;
  in.P = 10;
  in.numberOf = 1;
  in.width = 1200;
  in.maxAllowShearPerp = 1.5;
  in.bearingWidth = 1200;  // as wide as the panel
  auto r = CheckCrossLamPunching(in);
  EXPECT_FALSE(r.checkPunchingShear);
  EXPECT_EQ(r.ratio, 0.0);
  // 100 x 100 plate: perimeter 400 mm, 400 x 1.5 x 0.4 / 1000 = 0.24 kN;
  // 10 / 0.24 = 41.67.
  in.bearingWidth = 100;
  in.bearingLength = 100;
  r = CheckCrossLamPunching(in);
  EXPECT_TRUE(r.checkPunchingShear);
  EXPECT_DOUBLE_EQ(r.shearPerimLength, 400);
  EXPECT_NEAR(r.ratio, 10 / 0.24, 1e-9);
  // A round bearing: pi x 100 = 314.16 mm.
  in.rectangularBearing = false;
  EXPECT_NEAR(CheckCrossLamPunching(in).shearPerimLength, 314.159, 1e-3);
  // No published shear: the check fails rather than passes.
  in.maxAllowShearPerp = 0;
  EXPECT_EQ(CheckCrossLamPunching(in).ratio, kManufacturedRatioExceeded);
}

TEST_F(ManufacturedBeamChecksTest, ReinforcementCapacityAndWebStiffness) {
  IJoistReinforcement r;
  r.K1 = 0.8;
  r.codeDepth = 300;
  r.flangeDepthMin = 45;
  r.webDepth = 210;
  r.noofPly = 2;
  r.thickply = 12;
  r.phiNail = 0.65;
  r.phiPly = 0.8;
  r.qNail = 1000;
  r.fbPly = 30;
  r.zxPly = 126000;
  r.eply = 10500;
  r.basicFsply = 5;
  r.cantileverLength = 900;  // 18 nails
  // Nail 0.65 x 0.8 x 1000 = 520 N; MNail = 255 x 2 x 18 x 520 / 1e6 = 4.7736;
  // MPly = 0.8 x 2 x 0.8 x 30 x 126000 / 1e6 = 4.8384: 4.7736 kNm.
  EXPECT_NEAR(GetIJoistReinforcementCapacity(r), 4.7736, 1e-9);
  // S = 210 / 12 = 17.5; K12 = min(10500 / (306.25 x 0.8 x 15 x 5) + 0.5, 1) = 1;
  // Fs = 300 x 0.4 x 12 x 0.8 x 2 x 0.8 x 5 = 9216 N; nails 2 x 18 x 520 = 18720 N: 9.216 kN.
  EXPECT_NEAR(GetIJoistReinforcementWebStiffness(r), 9.216, 1e-9);
  // The values the report prints beside the added shear.
  const IJoistReinforcementShear v = CalculateIJoistReinforcementShear(r);
  EXPECT_TRUE(v.valid);
  EXPECT_NEAR(v.sPly, 17.5, 1e-12);
  EXPECT_NEAR(v.k12Ply, 1.0, 1e-12);
  EXPECT_NEAR(v.fsPly, 9216, 1e-9);
  EXPECT_NEAR(v.nails, 18720, 1e-9);
  r.thickply = 0;
  EXPECT_FALSE(CalculateIJoistReinforcementShear(r).valid);
  EXPECT_EQ(GetIJoistReinforcementWebStiffness(r), 0.0);
  EXPECT_TRUE(Halted());
}

TEST_F(ManufacturedBeamChecksTest, CrossLamRatiosByAxisAndMomentSign) {
  CrossLamPointInput in;
  in.designWidth = 1200;
  in.maxAllowShearPerp = 50;  // 1200 x 50 / 1000 = 60 kN
  in.maxAllowShearY = 40;     // 48 kN
  in.maxAxialX = 500;
  in.maxAllowMomNegX = 30;
  in.maxAllowMomPosX = 40;
  in.maxAllowMomentY = 20;
  in.chiShear = 0.8;
  in.chiBending = 0.8;
  in.K1 = 0.8;
  in.N = -64;
  in.V = 19.2;
  in.M = 16;
  auto r = CheckCrossLamAtPoint(in);
  // 64 / (0.8 x 500 x 0.8) = 0.2; 19.2 / (0.8 x 60 x 0.8) = 0.5; 16 / (0.8 x 40 x 0.8) = 0.625.
  EXPECT_NEAR(r.axialRatio, 0.2, 1e-12);
  EXPECT_NEAR(r.shearRatio, 0.5, 1e-12);
  EXPECT_NEAR(r.momentRatio, 0.625, 1e-12);
  in.M = -16;  // 16 / (0.8 x 30 x 0.8) = 0.8333
  EXPECT_NEAR(CheckCrossLamAtPoint(in).momentRatio, 0.83333, 1e-5);
  in.yAxis = true;  // 16 / (0.8 x 20 x 0.8) = 1.25; shear 19.2 / (0.8 x 48 x 0.8) = 0.625
  r = CheckCrossLamAtPoint(in);
  EXPECT_NEAR(r.momentRatio, 1.25, 1e-12);
  EXPECT_NEAR(r.shearRatio, 0.625, 1e-12);
  in.maxAllowMomentY = 0;
  EXPECT_EQ(CheckCrossLamAtPoint(in).momentRatio, kManufacturedRatioExceeded);
}

// Each published capacity R takes phi of its own action and one k1
// (AS 1720.1:2010 Cl 2.3, 2.4.1.1): phi_s k1 R for axial and shear,
// phi_b k1 R for bending. With the product's k1 table in use its k1
// replaces the combination's K1.
TEST_F(ManufacturedBeamChecksTest, CrossLamCapacityTakesEachFactorOnce) {
  CrossLamPointInput in;
  in.designWidth = 1000;
  in.maxAllowShearPerp = 60;  // 1000 x 60 / 1000 = 60 kN
  in.maxAxialX = 400;
  in.maxAllowMomPosX = 50;
  in.chiShear = 0.9;
  in.chiBending = 0.75;
  in.K1 = 0.8;
  in.manK1 = 0.94;
  in.N = -100;
  in.V = 30;
  in.M = 20;
  struct Case {
    bool useK1;
    double axial, shear, moment;
  } cases[] = {
      // K1:    100 / (0.9 x 0.8 x 400) = 0.34722; 30 / (0.9 x 0.8 x 60) = 0.69444;
      //        20 / (0.75 x 0.8 x 50) = 0.66667
      {false, 0.347222, 0.694444, 0.666667},
      // ManK1: 100 / (0.9 x 0.94 x 400) = 0.29551; 30 / (0.9 x 0.94 x 60) = 0.59102;
      //        20 / (0.75 x 0.94 x 50) = 0.56738 (not 0.94 x 0.8 with no phi: 0.3324, 0.6649, 0.5319)
      {true, 0.295508, 0.591017, 0.567376},
  };
  for (const Case& c : cases) {
    in.useK1 = c.useK1;
    const CrossLamPointResult r = CheckCrossLamAtPoint(in);
    EXPECT_NEAR(r.axialRatio, c.axial, 1e-6) << c.useK1;
    EXPECT_NEAR(r.shearRatio, c.shear, 1e-6) << c.useK1;
    EXPECT_NEAR(r.momentRatio, c.moment, 1e-6) << c.useK1;
  }
}

}  // namespace manufactured_beam_checks_test
