// Web bearing and fastener groups of steel spans, and the permissible
// stresses of working-stress design to AS 1250, with the hand arithmetic
// beside each value.
#include <cmath>

#include "SteelBearingCapacity.h"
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
  // One bolt: 0.62 x 400 x pi (12.8)^2/4 = 31.91 kN shear governs over the web
  // 3.2 x 12.8 x 6.1 x 320 = 79.95 and the plate 3.2 x 12.8 x 10 x 410 = 167.9;
  // phi 0.8: 25.53 kN. The worst bolt is measured against one bolt's capacity.
  const SteelFastenerCapacity c = CalculateSteelFastenerCapacity(*r, g);
  EXPECT_NEAR(c.connectCapacity, 0.8 * 0.62 * 400 * M_PI * 12.8 * 12.8 / 4 / 1000, 1e-9);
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
  // Within the span, 100 mm stiff bearing: bbf = 100 + 5 x 10.2 = 151;
  // Rby = 1.25 x 151 x 6.1 x 320 / 1000 = 368.4 kN; bb = 151 + 304 = 455,
  // Ns = 6.1 x 455 x 320 = 888.2 kN, buckling over 2.5 x 304 with r = tw.
  const SteelWebBearing b = CalculateSteelWebBearing(*r, 100, false);
  EXPECT_NEAR(b.Rby, 368.44, 0.01);
  EXPECT_NEAR(b.Bb, 455, 1e-9);
  EXPECT_LE(b.Rb, b.Rby);
  EXPECT_GT(b.Rbb, 0);
  // At an end: bbf = 100 + 2.5 x 10.2 = 125.5; Rby = 306.2 kN.
  EXPECT_NEAR(CalculateSteelWebBearing(*r, 100, true).Rby, 306.22, 0.01);
  EXPECT_EQ(SteelWebBearingRatio(50, 1, 0.9, 0), 999);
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
  EXPECT_GT(SteelColdFormedWebCrippling(*r, true), 0);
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
