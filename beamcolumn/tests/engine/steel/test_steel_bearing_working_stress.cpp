// Web bearing and fastener groups of steel spans, and the permissible
// stresses of working-stress design to AS 1250, with the hand arithmetic
// beside each value.
#include <cmath>

#include "SteelBearingCapacity.h"
#include "SteelData.h"
#include "SteelEngineTestSupport.h"
#include "SteelWorkingStress.h"

using namespace steel_engine_test;

TEST(SteelFastenerBearing, MomentOnAGroupGoesToItsExtremeFastener) {
  const auto r = Ub310Record();
  SteelFastenerGroup g;
  g.kind = SteelFastenerKind::Bolt;
  g.shankDiameter = 16;
  g.numberOfRow = g.numberOfColumn = 2;
  g.rowSpacing = g.columnSpacing = 60;
  g.plateThickness = 10;
  g.plateGrade = 410;
  // 2 x 2 at 60: r = 42.43 each, sum r^2 = 7200; M r/sum r^2 = 3000 x 42.43/7200
  // = 17.68 kN at right angles, components 12.5 and 12.5; with F2/n = 2.5:
  // sqrt(12.5^2 + 15^2) = 19.53 kN on the worst bolt.
  EXPECT_NEAR(SteelFastenerGroupForce(g, 3, 10, 0), 19.526, 0.001);
  // One M16 bolt, threads in the shear plane: 0.62 x 400 x Ac 144 (AS 1275)
  // = 35.71 kN governs over the web 3.2 x 12.8 x 6.1 x 320 = 79.95 and the
  // plate 3.2 x 12.8 x 10 x 410 = 167.9; phi 0.8: 28.57 kN. The worst bolt is
  // measured against one bolt's capacity.
  const SteelFastenerCapacity c = CalculateSteelFastenerCapacity(*r, g);
  EXPECT_NEAR(c.connectCapacity, 28.5696, 1e-9);
  EXPECT_NEAR(SteelFastenerBearingRatio(*r, g, 3, 10, 0), 19.526 / c.connectCapacity, 0.0001);
  // A single fastener has no moment capacity.
  g.numberOfRow = g.numberOfColumn = 1;
  EXPECT_EQ(SteelFastenerBearingRatio(*r, g, 3, 10, 0), 999);
  EXPECT_NEAR(SteelFastenerBearingRatio(*r, g, 0, 10, 0), 10 / c.connectCapacity, 1e-9);
}

TEST(SteelFastenerBearing, ColdFormedWebsOutsideTheirRangeHaveNoBoltCapacity) {
  auto r = Ub310Record();
  r->spanData.TypeOfSteel = CPR;
  SteelFastenerGroup g;
  g.shankDiameter = 12;
  for (double tw : {0.41, 4.77}) {
    r->setWeb_thk(tw);
    EXPECT_EQ(SteelFastenerBearingRatio(*r, g, 0, 1, 0), 999) << tw;
  }
  // 2.0 mm at 450 MPa: 1 x 1 x 12 x 2 x 450 = 10.8 kN, phi 0.6: 6.48 kN.
  r->setWeb_thk(2);
  r->spanData.fyld = 450;
  EXPECT_NEAR(CalculateSteelFastenerCapacity(*r, g).connectCapacity, 6.48, 1e-9);
}

TEST(SteelFastenerBearing, ScrewsByDesignationUseTheirGaugeDiameter) {
  EXPECT_EQ(SteelScrewDiameter(10.16), 4.88);
  EXPECT_EQ(SteelScrewDiameter(12.14), 5.59);
  EXPECT_EQ(SteelScrewDiameter(14.10), 6.30);
  EXPECT_EQ(SteelScrewDiameter(6.0), 6.0);
  auto r = Ub310Record();
  r->spanData.TypeOfSteel = CPR;
  r->setWeb_thk(1.0);
  r->spanData.fyld = r->spanData.fyldweb = 450;
  SteelFastenerGroup g;
  g.kind = SteelFastenerKind::Screw;
  g.shankDiameter = 14.10;
  g.plateThickness = 1.0;
  g.plateGrade = 450;
  g.bearingFactor = 2.7;
  // Equal sheets (ratio 1) of 1.0 mm: min(4.2 sqrt(1^3 x 6.30) 450, 2.7 x 1 x 6.30 x 450)
  // = min(4744, 7655) = 4744 N, below half the table's 10 900.
  const SteelFastenerCapacity c = CalculateSteelFastenerCapacity(*r, g);
  EXPECT_NEAR(c.charCap, 4.2 * std::sqrt(6.30) * 450, 1e-6);
  EXPECT_NEAR(c.connectCapacity, 0.5 * c.charCap / 1000, 1e-12);
  // A plate 2.5 times as thick: 2.7 t1 d fu1 = 7655, held to 10 900 / 2 = 5450.
  g.plateThickness = 2.5;
  EXPECT_EQ(CalculateSteelFastenerCapacity(*r, g).charCap, 5450);
}

TEST(SteelWebBearing, YieldAndBucklingOfAnIWeb) {
  const auto r = Ub310Record();
  // AS 4100 Cl 5.13 on the 310UB40.4 (D 304, tf 10.2, tw 6.1, fy 320), d1 =
  // 304 - 2 x 10.2 = 283.6. Bearing buckling (Cl 5.13.4): le/r = 2.5 d1/tw =
  // 116.23, lambda_n = 116.23 sqrt(320/250) = 131.50; alpha_b 0.5, kf 1:
  // alpha_a = 2100 x 118.0/(131.5^2 - 15.3 x 131.5 + 2050) = 14.30, lambda =
  // 138.65, eta = 0.4080, xi = 0.7966, alpha_c = 0.3348 (Cl 6.3.3).
  const struct {
    double Rbl;
    bool atEnd;
    double Bbf, Bb, Rby, Ns, Rbb;
  } cases[] = {
      // Within the span, 100 mm stiff bearing: bbf = 100 + 5 x 10.2 = 151;
      // Rby = 1.25 x 151 x 6.1 x 320/1000 = 368.44 kN; bb = 151 + 283.6 =
      // 434.6; Ns = 434.6 x 6.1 x 320/1000 = 848.34; Rbb = 0.3348 x 848.34.
      {100, false, 151, 434.6, 368.44, 848.34, 284.05},
      // At an end: bbf = 100 + 2.5 x 10.2 = 125.5, Rby = 306.22; bb = 125.5
      // + 283.6/2 = 267.3, Ns = 521.77, Rbb = 174.70.
      {100, true, 125.5, 267.3, 306.22, 521.77, 174.70},
      // The 50 mm end bearing of the 6000 beam: bbf 75.5, Rby 184.22; bb =
      // 217.3, Ns = 424.17, Rbb = 142.02 governs.
      {50, true, 75.5, 217.3, 184.22, 424.17, 142.02},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Rbl << (c.atEnd ? " at an end" : " within"));
    const SteelWebBearing b = CalculateSteelWebBearing(*r, c.Rbl, c.atEnd);
    EXPECT_NEAR(b.Bbf, c.Bbf, 1e-9);
    EXPECT_NEAR(b.Bb, c.Bb, 1e-9);
    EXPECT_NEAR(b.Rby, c.Rby, 0.01);
    EXPECT_NEAR(b.d1, 283.6, 1e-9);
    EXPECT_NEAR(b.Le, 2.5 * 283.6, 1e-9);
    EXPECT_NEAR(b.Ns, c.Ns, 0.01);
    EXPECT_NEAR(b.lamn, 131.50, 0.01);
    EXPECT_NEAR(b.alphaC, 0.3348, 0.0001);
    EXPECT_NEAR(b.Rbb, c.Rbb, 0.01);
    EXPECT_EQ(b.Rb, std::min(b.Rby, b.Rbb));
  }
  // 63 kN over the 50 mm end bearing: 63/(0.9 x 142.02) = 0.49, and the
  // same end reaction of 130 kN fails: 130/127.82 = 1.02.
  const SteelWebBearing end = CalculateSteelWebBearing(*r, 50, true);
  EXPECT_NEAR(SteelWebBearingRatio(63, 1, 0.9, end.Rb), 0.4929, 0.0001);
  EXPECT_NEAR(SteelWebBearingRatio(130, 1, 0.9, end.Rb), 1.0171, 0.0001);
  EXPECT_EQ(SteelWebBearingRatio(50, 1, 0.9, 0), 999);
}

TEST(SteelWebBearing, ColdFormedWebCripplingOverTheBearingsOwnLength) {
  auto r = Ub310Record();
  MakeChannel152(*r);
  // At an end over 50 mm: k = 450/228 = 1.9737, c3 = 1.33 - 0.33k = 0.6787,
  // c4 = min(1, 1.15 - 0.075 x 2/2.4) = 1, C_theta 1; Rbw = 10 x 2.4^2 x 450 x
  // 0.6787 x (1 - 0.00183 x 152/2.4)(1 + 0.01 x 50/2.4) = 18 792.8 N (the
  // spread length 56 gave 19 181.6).
  SteelColdFormedBearing b = CalculateWebBearingCapacity4600(*r, lat_XAxis, 50, true);
  EXPECT_NEAR(b.c3, 0.67868, 0.00001);
  EXPECT_EQ(b.c4, 1);
  EXPECT_NEAR(b.Rbw, 18792.77, 0.01);
  EXPECT_NEAR(b.Rb, 18.79277, 0.00001);
  // Within the span: c1 = 1.22 - 0.22k = 0.7858, c2 = 1; Rbw = 16.3 x 5.76 x 450
  // x 0.7858 (1 - 0.00138 x 63.33)(1 + 0.007 x 20.83) = 34 716.1 N.
  b = CalculateWebBearingCapacity4600(*r, lat_XAxis, 50, false);
  EXPECT_NEAR(b.Rbw, 34716.08, 0.01);
  // A top hat bears on its two webs at 80 degrees: C_theta = 0.7 + 0.3 (80/90)^2
  // = 0.9370; 2 x 34 716.1 x 0.9370 = 65.06 kN.
  r->spanData.TypeOfSteel = TH;
  EXPECT_NEAR(CalculateWebBearingCapacity4600(*r, lat_XAxis, 50, false).Rb, 65.0605, 0.0005);
  // Bearing with bending: (0.6 + 1.07 x 0.5)/1.42 = 0.7993.
  EXPECT_NEAR(SteelColdFormedBearingBendingRatio(0.6, 0.5), 0.79930, 0.00001);
}

TEST(SteelWebBearing, LoadBearingStiffenersCarryWithTheWeb) {
  const auto r = Ub310Record();
  // 310UB40.4 within the span, 100 mm bearing: Rby = 368.44 kN. Two 75 x 10
  // stiffeners: As = 1500; Rsy = 1500 x 320 + 368.44 = 848.44 kN (Cl 5.14.1).
  // Cl 5.14.2: Aef = 6.1 x 17.5 x 6.1/sqrt(1.28) + 1500 = 2075.6 mm^2, Ns =
  // 664.18 kN; I = 10 x (6.1 + 150)^3/12 = 3.170e6 mm^4, r = 39.08; over 283.6
  // mm lambda_n 8.2: alpha_c 1, Rsb = 664.18; Rs = 664.18 kN.
  // P 500: 500/(0.9 x 664.18) = 0.8365.
  const double Rby = CalculateSteelWebBearing(*r, 100, false).Rby;
  SteelBearingStiffener s = CheckLoadBearingStiffener(*r, 75, 10, Rby, 500, 1, 0.9);
  EXPECT_NEAR(s.Rsy, 848.44, 0.005);
  EXPECT_NEAR(s.Aef, 2075.56, 0.01);
  EXPECT_NEAR(s.Ie, 3169767.9, 0.1);
  EXPECT_NEAR(s.Rs, 664.180, 0.001);
  EXPECT_NEAR(s.ratio, 500 / (0.9 * 664.180), 0.0001);
  // Two pieces side by side share the load; each piece's stiffeners count once.
  s = CheckLoadBearingStiffener(*r, 75, 10, Rby, 1000, 2, 0.9);
  EXPECT_NEAR(s.Rs, 664.180, 0.001);
  EXPECT_NEAR(s.ratio, 500 / (0.9 * 664.180), 0.0001);
  // No stiffener and no web yield: no capacity.
  EXPECT_EQ(CheckLoadBearingStiffener(*r, 0, 0, 0, 100, 1, 0.9).ratio, 999);
}

TEST(SteelWebBearing, HollowSectionTakesItsOwnCornerRadius) {
  // 200x100x6 RHS C350 at an end, 100 mm stiff bearing; the library's outside
  // corner radius 2.5t = 15: ks = 2 x 15/6 - 1 = 4, d5 = 200 - 30 = 170,
  // alpha_p = sqrt(2 + 16) - 4 = 0.2426; bbf = 100 + 2.5 x 6 = 115 through
  // the flange, bb = 115 + 170/2 = 200 at the webs' mid-depth,
  // Ns = 2 x 200 x 6 x 350 = 840 kN, Rby = 203.8 kN (2t = 12 gave 270.0).
  const auto r = DefaultSteelRecord("Rectangular Hollow Sections", "200x100x6RHS", "C350");
  ASSERT_TRUE(r);
  const SteelWebBearing b = CalculateSteelWebBearing(*r, 100, true);
  EXPECT_NEAR(b.Bbf, 115, 1e-9);
  EXPECT_NEAR(b.Bb, 200, 1e-9);
  EXPECT_NEAR(b.Ns, 840, 1e-9);
  EXPECT_NEAR(b.Rby, 203.818, 0.001);
}

// AS 4100 Cl 5.13.4 by hand, the same RHS within the span on 100 mm: both
// webs buckle as a column of area An = 2 bb t, bb spread 1:2.5 through the
// flange and 1:1 down the flat of the web to its mid-depth (Fig 5.13.1.1):
// bbf = 100 + 5 x 6 = 130, bb = 130 + 170 = 300, An = 2 x 300 x 6 = 3600
// mm^2, Ns = 3600 x 350/1000 = 1260 kN; le/r = 3.5 d5/t = 3.5 x 170/6 =
// 99.17, kf 1, alpha_b 0.5: lambda_n = 99.17 sqrt(350/250) = 117.34,
// alpha_a = 2100 (117.34 - 13.5)/(117.34^2 - 15.3 x 117.34 + 2050) = 15.550,
// lambda = 125.11, eta = 0.3638, xi = 0.8529, alpha_c = 0.3947 (Cl 6.3.3):
// Rbb = 0.3947 x 1260 = 497.4 kN. One web's area (bb t) would give half;
// bbf alone in place of bb, 43 %.
TEST(SteelWebBearing, HollowSectionWebsBuckleAsAColumnOfBothWebs) {
  const auto r = DefaultSteelRecord("Rectangular Hollow Sections", "200x100x6RHS", "C350");
  ASSERT_TRUE(r);
  const SteelWebBearing b = CalculateSteelWebBearing(*r, 100, false);
  EXPECT_NEAR(b.Bbf, 130, 1e-9);
  EXPECT_NEAR(b.Bb, 300, 1e-9);
  EXPECT_NEAR(b.Ns, 1260, 1e-9);
  EXPECT_NEAR(b.Le / 6, 99.167, 0.001);
  EXPECT_NEAR(b.lamn, 117.34, 0.01);
  EXPECT_NEAR(b.alphaC, 0.3947, 0.0001);
  EXPECT_NEAR(b.Rbb, 497.4, 0.1);
  EXPECT_EQ(b.Rb, std::min(b.Rby, b.Rbb));
  // A reaction over 0.9 Rb fails the web: 1.05 x 0.9 Rb.
  EXPECT_NEAR(SteelWebBearingRatio(1.05 * 0.9 * b.Rb, 1, 0.9, b.Rb), 1.05, 1e-9);
}

TEST(SteelWorkingStress, PermissibleCompressionAndBending) {
  auto r = Ub310Record();
  r->spanData.fyld = r->spanData.GradeValues = 250;
  // fo = pi^2 200 000/100^2 = 197.39; eta = 0.3; a = (250 + 1.3 x 197.39)/2 =
  // 253.30; 0.6 (a - sqrt(a^2 - 250 x 197.39)) = 78.95 MPa.
  double fo = 0;
  EXPECT_NEAR(CalcSteelFac(*r, 100, &fo).value, 78.95, 0.005);
  EXPECT_NEAR(fo, 197.39, 0.005);
  EXPECT_FALSE(CalcSteelFac(*r, 0).fault.isEmpty());
  // Slenderness 1 or less: 0.66 fy with Eq4.
  const SteelWorkingValue stocky = CalcSteelFbc(*r, 0, 1, 1);
  EXPECT_EQ(stocky.value, 165);
  EXPECT_EQ(stocky.equation, Eq4);
  const SteelWorkingValue slender = CalcSteelFbc(*r, 0, 1, 150);
  EXPECT_GT(slender.value, 0);
  EXPECT_LT(slender.value, 165);
}

TEST(SteelWorkingStress, AxialAndBendingInteraction) {
  // Axial ratio exactly 0.15: the plain sum (Eq14); above it amplified (Eq16).
  SteelWorkingInteraction at = SteelWorkingCombined(-10, 15, 50, 100, 150, 200, 150, 250, 1, false);
  EXPECT_EQ(at.equation, Eq14);
  EXPECT_NEAR(at.combined, 0.15 + 50.0 / 150, 1e-12);
  SteelWorkingInteraction above = SteelWorkingCombined(-10, 16, 50, 100, 150, 200, 150, 250, 1, false);
  EXPECT_EQ(above.equation, Eq16);
  // 50 / (1 - 16/120) / 150 = 0.3846.
  EXPECT_NEAR(above.moment, 50 / (1 - 16.0 / 120) / 150, 1e-12);
  // Tension takes 0.66 fy for bending whatever Fbx is.
  SteelWorkingInteraction tension = SteelWorkingCombined(10, 30, 50, 100, 10, 200, 150, 250, 1, false);
  EXPECT_EQ(tension.equation, Eq15);
  EXPECT_NEAR(tension.moment, 50 / 165.0, 1e-12);
  // No elastic critical stress: no capacity.
  EXPECT_EQ(SteelWorkingCombined(-10, 16, 50, 100, 150, 0, 150, 250, 1, false).moment, 9999);
}

// AS 1250-1981 Cl 8.1: fa/Fac + Cm fb / ((1 - fa/0.6 Fco) Fbx) <= 1, with Cm
// the moment coefficient of the span, never the effective length factor.
// fa/Fac 0.30, fb/Fbx 0.65, fa/0.6Fco 0.2: with Cm 1.0 (a load between the
// supports) 0.30 + 0.65/0.8 = 1.1125, which fails; the G13 of 0.7 once
// taken for Cm gave 0.30 + 0.7 x 0.8125 = 0.869. Equal end moments in
// reverse curvature and no load between: Cm = 0.6 - 0.4 x 1 = 0.2, held at
// 0.4: 0.30 + 0.4 x 0.8125 = 0.625.
TEST(SteelWorkingStress, TheAmplifiedMomentTakesTheMomentCoefficient) {
  // fa 30 on Fac 100; fb 65 on Fbx 100; fa/(0.6 Fco) = 30/150 with Fco 250.
  EXPECT_NEAR(SteelWorkingCombined(-10, 30, 65, 100, 100, 250, 150, 250, 1.0, false).combined, 1.1125, 1e-12);
  EXPECT_NEAR(SteelWorkingCombined(-10, 30, 65, 100, 100, 250, 150, 250, 0.4, false).combined, 0.625, 1e-12);
  struct Row {
    const char* what;
    double Ml, M2, M3, M4, Mr;
    bool cantilever;
    double Cm;
  } const rows[] = {
      {"uniform load between the supports", 0, 15, 20, 15, 0, false, 1.0},
      {"a point load at a third", 0, 10, 8, 4, 0, false, 1.0},
      {"equal end moments, single curvature (beta_m -1)", 20, 20, 20, 20, 20, false, 1.0},
      {"one end moment alone (beta_m 0)", 20, 15, 10, 5, 0, false, 0.6},
      {"half the moment at the far end, single curvature (beta_m -0.5)", 20, 17.5, 15, 12.5, 10, false, 0.8},
      {"equal end moments, reverse curvature (beta_m 1)", 20, 10, 0, -10, -20, false, 0.4},
      {"a cantilever", -20, -15, -10, -5, 0, true, 1.0},
  };
  for (const Row& r : rows)
    EXPECT_NEAR(SteelWorkingMomentCoefficient(r.Ml, r.M2, r.M3, r.M4, r.Mr, r.cantilever), r.Cm, 1e-12) << r.what;
}

TEST(SteelWorkingStress, ColdFormedShearAndBending) {
  auto r = Ub310Record();
  r->spanData.TypeOfSteel = ZPR;
  r->spanData.fyld = r->spanData.GradeValues = 450;
  // w = (D - 2tw)/tw = 100 with tw 1.5: D = 153. Beyond 621 sqrt(5.34/450) =
  // 67.6 the elastic form: 571380 / 100^2 = 57.1 MPa (the other form 84.8).
  r->setWeb_thk(1.5);
  r->basicData.Depth = 153;
  SteelWorkingValue fp = SteelColdFormedShearStress(*r);
  EXPECT_NEAR(fp.value, 57.138, 1e-9);
  EXPECT_EQ(fp.equation, Eq2);
  // w 50: min(173 sqrt(5.34 x 450)/50, 0.4 x 450) = 169.6 MPa.
  r->basicData.Depth = 78;
  fp = SteelColdFormedShearStress(*r);
  EXPECT_NEAR(fp.value, 173 * std::sqrt(5.34 * 450) / 50, 1e-9);
  EXPECT_EQ(fp.equation, Eq1);
  // Bending never above 0.6 fy: a stocky section (Fob 10 000) gets 270 MPa.
  EXPECT_EQ(SteelColdFormedBendingStress(450, 10000), 270);
  // Fob 300 < fy: 300 (0.55 - 0.1 x 300/450) = 145.
  EXPECT_NEAR(SteelColdFormedBendingStress(450, 300), 145, 1e-9);
  // Web crippling at a reaction over the bearing's own length, 50 mm (D 78):
  // C = 1.5^2 x 450/33 000 = 0.03068; 98 + 4.2 x 33.33 - 0.022 x 33.33 x 52
  // - 0.011 x 52 = 199.30; 1.33 - 0.33 x 450/228 = 0.6787: 4.150 kN (a fixed
  // 90 mm gave 5.847). No bearing length, no capacity.
  EXPECT_NEAR(SteelColdFormedWebCrippling(*r, true, 50), 4.14997, 0.00001);
  EXPECT_EQ(SteelColdFormedWebCrippling(*r, true, 0), 0);
}

TEST(SteelWorkingStress, ColdFormedPermissibleStresses) {
  auto r = ColdFormedRecord(ZPR, 450);
  r->spanData.Rxx = 60;
  r->spanData.ryy = 20;
  r->spanData.Iyy = 0.55e6;
  r->spanData.Iw = 2.7e9;
  r->setIxx(3.8e6);
  r->basicData.Zxx = 50e3;
  r->spanData.Zyy = 12e3;
  // e 2000 in a 6000 span: case 3, Cm 0.78 (sagging). Ae/A = 0.8:
  // Ft = 0.6 x 450 x 0.8 = 216 MPa (0.6 fy Ae, a force, never bound a stress).
  // Fcx = min(216, 722 000/(2000/60)^2 = 649.8) = 216; Fcy = 722 000/100^2 = 72.2.
  // Fobx = pi^2 E sqrt(0.55e6 x 2.7e9)/0.78/2000^2/50e3 = 487.6 > fy:
  // (0.95 - 0.5 sqrt(450/487.6)) 450 = 211.35; Foby 5340: 0.6 fy = 270.
  SteelColdFormedPermissible p = SteelColdFormedPermissibleStresses(*r, 2000, 6000, false);
  ASSERT_TRUE(p.fault.isEmpty());
  EXPECT_EQ(p.restraintCase, 3);
  EXPECT_EQ(p.Cm, 0.78);
  EXPECT_NEAR(p.Ft, 216, 1e-9);
  EXPECT_NEAR(p.Fcx, 216, 1e-9);
  EXPECT_NEAR(p.Fcy, 72.2, 1e-9);
  EXPECT_NEAR(p.Fobx, 487.605, 0.001);
  EXPECT_NEAR(p.Fbx, 211.350, 0.001);
  EXPECT_NEAR(p.Fby, 270, 1e-9);
  // The restraint cases and their Cm, sagging and hogging.
  const struct {
    double e;
    bool hogging;
    int restraintCase;
    double Cm;
  } cases[] = {{6000, false, 1, 1.3}, {3000, false, 2, 0.84}, {6000, true, 1, 0.52}, {3000, true, 2, 0.63},
               {1000, true, 3, 0.68}};
  for (const auto& c : cases) {
    p = SteelColdFormedPermissibleStresses(*r, c.e, 6000, c.hogging);
    EXPECT_EQ(p.restraintCase, c.restraintCase) << c.e;
    EXPECT_EQ(p.Cm, c.Cm) << c.e;
  }
  // No restraint segment: 0.6 fy = 270 throughout.
  p = SteelColdFormedPermissibleStresses(*r, 0, 6000, false);
  EXPECT_EQ(p.Fcx, 270);
  EXPECT_EQ(p.Ft, 270);
  EXPECT_EQ(p.Fbx, 270);
  // No radius of gyration: a halt message, never a division by zero.
  r->spanData.ryy = 0;
  EXPECT_FALSE(SteelColdFormedPermissibleStresses(*r, 2000, 6000, false).fault.isEmpty());
}

TEST(SteelWorkingStress, ShearAreaAndBearing) {
  const auto r = Ub310Record();
  // A 50 mm round hole takes 50 x 6.1 = 305 mm^2 off 304 x 6.1 = 1854.4.
  EXPECT_NEAR(SteelWorkingShearArea(*r, 1, 50), 1854.4 - 305, 1e-9);
  EXPECT_NEAR(SteelWorkingShearArea(*r, 2, 0), 2 * 1854.4, 1e-9);
  // Zero-length and uplift bearings record zeros.
  for (const auto& [R, length] : {std::pair{50.0, 0.0}, std::pair{-20.0, 100.0}}) {
    const SteelWorkingBearing b = CalculateSteelWorkingBearing(*r, R, length);
    EXPECT_EQ(b.fbear, 0);
    EXPECT_EQ(b.Fp, 0);
    EXPECT_EQ(b.f_F, 0);
  }
  const SteelWorkingBearing b = CalculateSteelWorkingBearing(*r, 50, 100);
  // Fp = 0.75 x 320 = 240; fbear = 50 000 / (100 x 165) / 240 = 0.01263.
  EXPECT_EQ(b.Fp, 240);
  EXPECT_NEAR(b.fbear, 50000.0 / (100 * 165) / 240, 1e-12);
  EXPECT_GE(b.f_F, b.fbear);
}
