// Form factor and effective section moduli of steel sections (AS 4100:1998
// Cl 5.2 and Cl 6.2) against hand calculations.
#include <gtest/gtest.h>

#include <cmath>

#include "MaterialsTestSupport.h"
#include "SteelDesignConstants.h"
#include "SteelSectionGeometry.h"

namespace {

using namespace materials_test;

// A section with the gross properties the default library gives it.
SteelDesignSection DesignSectionOf(SteelType kind, ResidualStressTypeSet residual, double D, double B, double tf,
                                   double tw, double r) {
  using namespace steel_geometry;
  if (kind == EA || kind == UA) {
    // Both axes carry the minor principal axis, as the size hands them.
    const AngleValues a = Angle(D, B, tf, r, 5);
    return {kind, residual, D, B, tf, tw, a.area, a.In, a.In, a.Zn, a.Zn, a.Sn, a.Sn};
  }
  const SectionValues v = kind == RHS || kind == SHS ? RectangularHollow(D, B, tf, r)
                          : kind == CH               ? Channel(D, B, tf, tw, r)
                          : kind == CHS              ? CircularHollow(D, tw)
                                                     : ISection(D, B, tf, tw, r);
  return {kind, residual, D, B, tf, tw, v.area, v.Ix, v.Iy, v.Zx, v.Zy, v.Sx, v.Sy};
}

TEST(SteelDesignConstants, HandValuesOfPublishedSections) {
  struct Case {
    const char* name;
    SteelType kind;
    ResidualStressTypeSet residual;
    double D, B, tf, tw, r, fy;
    double kf, Zex, Zey;  // kf, 10^3 mm^3
    char compactX, compactY;
  } cases[] = {
      // 310UB40.4, grade 300 (fy 320 for flange 10.2 and web 6.1), hot-rolled:
      //   flange (165 - 6.1)/2 / 10.2 * sqrt(320/250) = 8.81 <= 9: compact;
      //   web 283.6/6.1 * 1.1314 = 52.6 <= 82: compact, so Zex = S = 632.7;
      //   about y the flange tips (limits 9, 25) are compact: Zey = min(S 142.1, 1.5 Z 92.68) = 139.0;
      //   kf: the web's be = 283.6 * 45/52.6 = 242.6, Ae = 5207.5 - 41.0 * 6.1 = 4957.4, kf = 0.952.
      {"310UB40.4", UB, rst_HR, 304, 165, 10.2, 6.1, 11.4, 320, 0.952, 632.7, 139.0, 'C', 'C'},
      // 250UB31.4: flange (146 - 6.1)/2 / 8.6 * 1.1314 = 9.20 > 9: non-compact about y,
      //   Zey = Z + (25 - 9.20)/(25 - 9) (1.5 Z - Z) = 61.2 + 0.987 * 30.6 = 91.4.
      {"250UB31.4", UB, rst_HR, 251.6, 146, 8.6, 6.1, 8.9, 320, 1.0, 395.5, 91.4, 'N', 'N'},
      // 610UB125, flange 19.6 at 280 MPa, web 11.9 at 300: designed at 280.
      //   web 572.4/11.9 * sqrt(280/250) = 50.90 > 45: be = 572.4 * 45/50.90 = 506.0,
      //   Ae = 15956.6 - 66.4 * 11.9 = 15166, kf = 0.950.
      {"610UB125", UB, rst_HR, 611.6, 229, 19.6, 11.9, 14, 280, 0.950, 3679.5, 515.2, 'C', 'C'},
      // 200 x 100 x 6 RHS C450, cold-formed: about y the 200 side walls are
      //   compressed, lambda_e = (188/6) sqrt(450/250) = 42.0 > 40: slender.
      //   Effective width: be = 188 * 40/42.04 = 178.9; the strip 9.14 x 6 = 54.8 mm2
      //   at 47 from the axis goes, the axis moves 54.8 * 47 / 3277.6 = 0.786,
      //   Ie = 5.691e6 - 54.8 * 47^2 - 3277.6 * 0.786^2 = 5.568e6, Zey = Ie / 50.786 = 109.6
      //   (Z lambda_ey/lambda_e would give 113.8 * 40/42.04 = 108.3).
      //   kf = (3332.4 - 2 * 9.14 * 6) / 3332.4 = 0.967.
      //   About x the 88 walls (19.7 <= 30) and the webs (42.0 <= 82) are compact: Zex = S = 210.2.
      {"200x100x6RHS", RHS, rst_CF, 200, 100, 6, 6, 15, 450, 0.967, 210.2, 109.6, 'C', 'S'},
      // 150 x 9 SHS C350: (132/9) sqrt(350/250) = 17.4 <= 30: compact, Zex = Zey = S = 248.2, kf 1.
      {"150x9SHS", SHS, rst_CF, 150, 150, 9, 9, 22.5, 350, 1.0, 248.2, 248.2, 'C', 'C'},
      // 500 x 3 CHS C350: lambda_e = (500/3)(350/250) = 233.3 > 120: slender,
      //   Ze = Z min(sqrt(120/233.3), (240/233.3)^2) = 578.5 * 0.7171 = 414.9;
      //   kf = min(sqrt(82/233.3), (246/233.3)^2) = 0.593.
      {"500x3CHS", CHS, rst_CF, 500, 0, 3, 3, 0, 350, 0.593, 414.9, 414.9, 'S', 'S'},
      // Welded 400 x 400, plates 8, heavily welded, fy 300:
      //   flange 196/8 * sqrt(1.2) = 26.84 > 14: slender about x, Zex = Z 14/26.84 = 1418.2 * 0.5216 = 739.8;
      //   about y (limits 8, 22) slender too, compressed most at the tips: Zey = Z (22/26.84)^2 = 286.7;
      //   kf: flanges lose 4 (196 - 102.2) 8 = 3001, the web (384/8 * 1.0954 = 52.6 > 35)
      //   (384 - 255.6) 8 = 1027 of 9472 mm2: kf = 0.575.
      {"WB plates 8", UB, rst_HW, 400, 400, 8, 8, 0, 300, 0.575, 739.8, 286.7, 'S', 'S'},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const SteelDesignConstants v =
        CalculateSteelDesignConstants(DesignSectionOf(c.kind, c.residual, c.D, c.B, c.tf, c.tw, c.r), c.fy);
    ASSERT_TRUE(v.valid);
    EXPECT_NEAR(v.kf, c.kf, 0.0006);
    EXPECT_NEAR(v.Zex / 1000, c.Zex, 0.06);
    EXPECT_NEAR(v.Zey / 1000, c.Zey, 0.06);
    EXPECT_EQ(v.compactX, c.compactX);
    EXPECT_EQ(v.compactY, c.compactY);
  }
}

// A welded tube reaches its plasticity limit at 42, not the 50 of seamless
// and cold-formed ones: 450 x 10 CHS at fy 250, lambda_e = (450/10)(250/250) = 45.
//   Z = pi (450^4 - 430^4) / (32 * 450) = 1487.5, S = (450^3 - 430^3)/6 = 1936.3 (< 1.5 Z):
//   lightly welded, 42 < 45 <= 120: non-compact, Ze = 1487.5 + (120 - 45)/(120 - 42) (1936.3 - 1487.5) = 1919.1;
//   cold-formed, 45 <= 50: compact, Ze = S = 1936.3.
TEST(SteelDesignConstants, WeldedTubesHaveTheLowerPlasticityLimit) {
  for (ResidualStressTypeSet residual : {rst_LW, rst_HW}) {
    const SteelDesignConstants welded =
        CalculateSteelDesignConstants(DesignSectionOf(CHS, residual, 450, 0, 10, 10, 0), 250);
    ASSERT_TRUE(welded.valid);
    EXPECT_EQ(welded.compactX, 'N');
    EXPECT_NEAR(welded.Zex / 1000, 1919.1, 0.06);
    EXPECT_NEAR(welded.Zey / 1000, 1919.1, 0.06);
    EXPECT_DOUBLE_EQ(welded.kf, 1);
  }
  const SteelDesignConstants coldFormed =
      CalculateSteelDesignConstants(DesignSectionOf(CHS, rst_CF, 450, 0, 10, 10, 0), 250);
  EXPECT_EQ(coldFormed.compactX, 'C');
  EXPECT_NEAR(coldFormed.Zex / 1000, 1936.3, 0.06);
}

TEST(SteelDesignConstants, AngleLegsAreOutstandsInUniformCompression) {
  // Table 5.2, hot-rolled outstands: lambda_ep 9, lambda_ey 16; the leg's
  // clear width is b - t (Cl 5.2.2).
  // 90x90x8EA at 320 MPa: lambda = 82.2/7.8 sqrt(1.28) = 11.92: kf 1,
  // non-compact, Ze = Zn + (16 - 11.92)/7 (min(Sn, 1.5 Zn) - Zn).
  const SteelDesignSection cleat = DesignSectionOf(EA, rst_HR, 90, 90, 7.8, 7.8, 8);
  const SteelDesignConstants c = CalculateSteelDesignConstants(cleat, 320);
  ASSERT_TRUE(c.valid);
  const double lc = 82.2 / 7.8 * std::sqrt(320.0 / 250);
  EXPECT_DOUBLE_EQ(c.kf, 1);
  EXPECT_EQ(c.compactX, 'N');
  EXPECT_NEAR(c.Zex, cleat.Zx + (16 - lc) / 7 * (std::min(cleat.Sx, 1.5 * cleat.Zx) - cleat.Zx), 1e-6);
  EXPECT_DOUBLE_EQ(c.Zey, c.Zex);
  // 150x150x10EA at 320 MPa (9.5 < 11 mm): lambda = 140.5/9.5 sqrt(1.28) = 16.73 > 16,
  // slender: Ze = Zn 16/16.73 (Cl 5.2.5), and each leg keeps
  // be = 140.5 x 16/16.73 = 134.4 of its width: kf = (A - 2 (140.5 - 134.4) 9.5) / A.
  const SteelDesignSection thin = DesignSectionOf(EA, rst_HR, 150, 150, 9.5, 9.5, 13);
  const SteelDesignConstants t = CalculateSteelDesignConstants(thin, 320);
  ASSERT_TRUE(t.valid);
  const double lt = 140.5 / 9.5 * std::sqrt(320.0 / 250);
  EXPECT_NEAR(lt, 16.73, 0.005);
  EXPECT_EQ(t.compactX, 'S');
  EXPECT_NEAR(t.Zex, thin.Zx * 16 / lt, 1e-6);
  EXPECT_NEAR(t.kf, (thin.area - 2 * (140.5 - 140.5 * 16 / lt) * 9.5) / thin.area, 1e-9);
  EXPECT_LT(t.kf, 1);
}

TEST(SteelDesignConstants, DesignYieldAndWhatCannotBeCalculated) {
  // A grade of 280 MPa flanges and 300 MPa web is designed at 280; a grade
  // without a web value at its own.
  EXPECT_EQ(SteelDesignYield(280, 300), 280);
  EXPECT_EQ(SteelDesignYield(350, 0), 350);
  SteelDesignSection ub = DesignSectionOf(UB, rst_HR, 304, 165, 10.2, 6.1, 11.4);
  EXPECT_FALSE(CalculateSteelDesignConstants(ub, 0).valid);
  SteelDesignSection noArea = ub;
  noArea.area = 0;
  EXPECT_FALSE(CalculateSteelDesignConstants(noArea, 320).valid);
  SteelDesignSection tapered = ub;
  tapered.kind = TFB;
  EXPECT_FALSE(CalculateSteelDesignConstants(tapered, 320).valid);
  // An angle whose thickness fills its leg has no outstand.
  SteelDesignSection angle = DesignSectionOf(EA, rst_HR, 90, 90, 7.8, 7.8, 8);
  EXPECT_TRUE(CalculateSteelDesignConstants(angle, 320).valid);
  angle.tf = 90;
  EXPECT_FALSE(CalculateSteelDesignConstants(angle, 320).valid);
  // A tube whose wall is thicker than its radius is no section.
  SteelDesignSection tube = DesignSectionOf(CHS, rst_CF, 100, 0, 4, 4, 0);
  tube.tw = 60;
  EXPECT_FALSE(CalculateSteelDesignConstants(tube, 350).valid);
  // Without a plastic modulus a compact section keeps its elastic one.
  SteelDesignSection noS = DesignSectionOf(SHS, rst_CF, 150, 150, 9, 9, 22.5);
  noS.Sx = noS.Sy = 0;
  const SteelDesignConstants v = CalculateSteelDesignConstants(noS, 350);
  ASSERT_TRUE(v.valid);
  EXPECT_DOUBLE_EQ(v.Zex, noS.Zx);
}

// The size editor's recalculation fills the grades as the default library
// does: a user RHS 200 x 100 x 6 of grade C450 in a cold-formed material.
TEST(SteelDesignConstants, RecalculationFillsEveryGradeWithAYieldStress) {
  TestSteelMaterial material(RHS);
  material.residual = rst_CF;
  SteelMaterialSizeClass* size = material.AddSize(QStringLiteral("200x100x6RHS"));
  size->setDepth(200);
  size->setWidth(100);
  size->setFlange_thk(6);
  size->GetGrade(1)->setName(QStringLiteral("C450"));
  size->GetGrade(1)->setGradeValues(450);
  size->GetGrade(1)->setGradeValuesWeb(450);
  size->GetGrade(2)->setName(QStringLiteral("C350"));
  size->GetGrade(2)->setGradeValues(350);
  size->GetGrade(3)->setName(QStringLiteral("NoYield"));
  ASSERT_TRUE(size->RecalculateProperties());
  // Corners 2.5 t = 15 as drawn: the values of the hand calculation above.
  const SteelMaterialGradeClass* c450 = size->GetGrade(1);
  EXPECT_NEAR(c450->Kf(), 0.967, 0.0006);
  EXPECT_NEAR(c450->Zey(), 109.6, 0.06);
  EXPECT_NEAR(c450->Zex(), 210.2, 0.06);
  EXPECT_EQ(c450->compactX(), QStringLiteral("C"));
  EXPECT_EQ(c450->compactY(), QStringLiteral("S"));
  EXPECT_TRUE(const_cast<SteelMaterialGradeClass*>(c450)->Validate(false));
  // C350: (188/6) sqrt(1.4) = 37.1 <= 40: non-compact about y and no loss in kf:
  //   Zey = Z + (40 - 37.07)/(40 - 30) (min(S, 1.5 Z) - Z) = 113.8 + 0.293 * 16.1 = 118.5.
  const SteelMaterialGradeClass* c350 = size->GetGrade(2);
  EXPECT_DOUBLE_EQ(c350->Kf(), 1);
  EXPECT_NEAR(c350->Zey(), 118.5, 0.06);
  EXPECT_EQ(c350->compactY(), QStringLiteral("N"));
  // A grade without a yield stress is left as it was.
  EXPECT_EQ(size->GetGrade(3)->Kf(), 0);
}

}  // namespace
