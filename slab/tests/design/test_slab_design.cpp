// The slab design against hand calculations, on the decking tables the
// program carries (the maker's rows 90, 200 and 540, the rows between
// computed; their hand working is in the decking tables' tests); the hand
// values beside each case.
#include <gtest/gtest.h>

#include <cmath>

#include "DidudiMeshTables.h"
#include "DidudiSlabDesign.h"
#include "SlabTestSupport.h"
#include "VeskInputCheck.h"
#include "ZudoVevezoMember.h"

namespace {

class SlabDesign : public ::testing::Test {
 protected:
  void SetUp() override { RegisterSlabTestClasses(); }
  const ZudoVevezoCalculationDataSaveDataType& Data(const ZudoVevezoMemberClass& m) {
    return m.calculationData()->calculationData;
  }
  const ZudoVevezoCalculationRecordSaveDataType& Case(const ZudoVevezoMemberClass& m, int spanCase) {
    return m.calculationData()->GetData(spanCase)->recordData;
  }
  // Every check the design makes passes; the vertical shear at the end
  // supports is not made, so the slab is not fully checked, never a pass.
  static void ExpectEveryCheckMadePasses(const ZudoVevezoMemberClass& m) {
    EXPECT_EQ(m.calculationStatus(), cst_CalculationNotFullyChecked);
    EXPECT_EQ(m.checksNotMade(), QStringList{QString::fromLatin1(kDidudiEndShearNotChecked)});
    EXPECT_TRUE(DidudiSlabFailsNothing(m));
  }
};

TEST_F(SlabDesign, TheDefaultMarkMatchesTheHandCalculation) {
  ZudoVevezoMemberClass m(nullptr);
  DesignSlab(m);
  const auto& d = Data(m);
  const auto& r = Case(m, 1);
  EXPECT_DOUBLE_EQ(d.Dcs, 100.75);
  // 2400 x 0.0098 x 0.1 + 1 = 3.352; 1.25 x 3.352 + 1.5 x 5 = 11.69.
  EXPECT_NEAR(d.TotalDL, 3.352, 1e-9);
  EXPECT_NEAR(d.Df, 11.69, 1e-9);
  EXPECT_NEAR(d.Dvs, 11.69, 1e-9);
  EXPECT_NEAR(d.Dls, 8.352, 1e-9);
  // 3.352 + 0.7 x 5; 3 x 3.352 + (0.7 + 2 x 0.4) x 5; 2 x 3.352 + 7.5.
  EXPECT_NEAR(d.DefImm, 6.852, 1e-9);
  EXPECT_NEAR(d.DefTotF, 17.556, 1e-9);
  EXPECT_NEAR(d.DefIncF, 14.204, 1e-9);
  EXPECT_DOUBLE_EQ(d.Gamma, 0.85);
  // 2400^1.5 x 0.043 x sqrt(25) = 117575.5 x 0.215 = 25278.7 MPa.
  EXPECT_NEAR(d.Ec, 25278.73, 0.01);
  // L = 3000 - 2 x 50 = 2900, Leff = min(3000, 2900 + 100.75) = 3000.
  // M*+ = 11.69 x 2.9^2 / 8 = 12.289; V*ls = 8.352 x 2.9 / 2 = 12.110.
  EXPECT_NEAR(r.MomDesPos, 12.289, 5e-4);
  EXPECT_NEAR(r.VlsDes, 12.110, 5e-4);
  // Ms+ = 125 x 6.852 x 3^2 / 1000 = 7.7085.
  EXPECT_NEAR(d.MsPos, 7.7085, 1e-9);
  // (Ast.BII)ef = 1258.5 x (3000 x 0.7 / 4500 + 0.3) = 964.85 <= 1258.5, so
  // d = 100 - 15 = 85 and ku = 964.85 / 85000 x 550 / 25 / (0.85 x 0.85) = 0.346.
  EXPECT_NEAR(r.AstBIIeff, 964.85, 5e-3);
  EXPECT_DOUBLE_EQ(r.DPos, 85);
  EXPECT_NEAR(r.KuPos, 0.3457, 5e-4);
  // Mup = 964.85 x 550 x 85 x (1 - 0.6 x 964.85 / 85000 x 22) / 10^6 = 38.35.
  EXPECT_NEAR(r.Mup, 38.35, 5e-3);
  // AstCrack = (100.75 - 54) x 700 / 450 = 72.72; row 110 minor: F62.
  EXPECT_NEAR(d.AstCrack, 72.72, 5e-3);
  EXPECT_EQ(d.MeshTop, 0);
  EXPECT_EQ(d.MeshBottom, 62);
  // The computed row 100: the mechanics' Mcr 5.9163, Icr 42.743 and Ig
  // 94.840 corrected by 1.00015, 0.99361 and 0.99184 to Mcr 5.917, Icr
  // 42.47, Ig 94.07 (each below the straight line of the rows: 6.427, 50.36,
  // 127.83); Ief = 42.47 + 51.60 (5.917 / 7.7085)^3 = 65.81.
  // Dtot = 13 x 17.556 x 3000^4 / (1000 x 25278.7 x 65.81e6) = 11.11 <= 12;
  // Dinc = 11.11 x 14.204 / 17.556 = 8.99 > 3000 / 500 = 6: fails.
  EXPECT_NEAR(d.McrPos, 5.917, 5e-4);
  EXPECT_NEAR(d.IcrPos, 42.47, 0.005);
  EXPECT_NEAR(d.IgPos, 94.07, 0.005);
  EXPECT_NEAR(d.IefPos, 65.81, 0.005);
  EXPECT_NEAR(d.DefTot, 11.113, 0.005);
  EXPECT_NEAR(d.DefInc, 8.991, 0.005);
  EXPECT_EQ(m.calculationStatus(), cst_CalculationFailed);
  EXPECT_FALSE(DidudiSlabFailsNothing(m));
  m.setDLIncremental(300);  // limit 10 mm: every check passes
  DesignSlab(m);
  ExpectEveryCheckMadePasses(m);
}

TEST_F(SlabDesign, A200MmSingleSpanOnTheGivenRows) {
  ZudoVevezoMemberClass m(nullptr);
  m.setThickness(200);
  DesignSlab(m);
  const auto& d = Data(m);
  const auto& r = Case(m, 1);
  // TotalDL = 4.704 + 1 = 5.704; Ms = 125 x 9.204 x 9 / 1000 = 10.35 below
  // Mcr = 21.7 (row 200, f'c 25): Ief = Ig = 708.1.
  EXPECT_DOUBLE_EQ(d.McrPos, 21.7);
  EXPECT_DOUBLE_EQ(d.IgPos, 708.1);
  EXPECT_DOUBLE_EQ(d.IefPos, 708.1);
  // Dtot = 13 x 24.612 x 3000^4 / (1000 x 25278.7 x 708.1e6) = 1.448;
  // Dinc = 13 x 18.908 x ... = 1.112.
  EXPECT_NEAR(d.DefTot, 1.448, 5e-4);
  EXPECT_NEAR(d.DefInc, 1.112, 5e-4);
  // Mup = 964.85 x 550 x 185 x (1 - 0.6 x 964.85 / 185000 x 22) / 10^6 = 91.41
  // >= 1.2 x 21.7 = 26.04.
  EXPECT_NEAR(r.Mup, 91.41, 5e-3);
  EXPECT_NEAR(1.2 * d.McrPos, 26.04, 1e-9);
  // (200.75 - 54) x 700 / 450 = 228.3; row 210 minor: F82.
  EXPECT_NEAR(d.AstCrack, 228.28, 5e-3);
  EXPECT_EQ(d.MeshBottom, 82);
  ExpectEveryCheckMadePasses(m);
}

// The strength load is the larger of 1.25G + 1.5Q and 1.35G (AS/NZS 1170.0
// Cl 4.2.2 (a)): a 200 mm slab has G = 2400 x 0.0098 x 0.2 + 1 = 5.704 kPa.
TEST_F(SlabDesign, TheStrengthLoadIsNeverBelow135G) {
  const struct {
    double live, load;
    bool deadOnly;
  } cases[] = {
      {0, 1.35 * 5.704, true},              // 7.700 against 1.25 x 5.704 = 7.130
      {0.1, 1.35 * 5.704, true},            // 7.130 + 0.15 = 7.280 still below
      {5, 1.25 * 5.704 + 1.5 * 5, false},   // 14.630 against 7.700
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.live);
    ZudoVevezoMemberClass m(nullptr);
    m.setThickness(200);
    m.setLiveLoad(c.live);
    DesignSlab(m);
    EXPECT_NEAR(Data(m).TotalDL, 5.704, 1e-9);
    EXPECT_NEAR(Data(m).Df, c.load, 1e-9);
    EXPECT_NEAR(Data(m).Dvs, c.load, 1e-9);
    EXPECT_EQ(StrengthLoad(Data(m).TotalDL, c.live).DeadOnlyGoverns(), c.deadOnly);
  }
  // 90 mm without live load over 7400 (L = 7300): G = 2.1168 + 1 = 3.1168;
  // M* = 1.35 x 3.1168 x 7.3^2 / 8 = 28.03 > phi Muo 26.9 fails, where
  // 1.25G would give 25.95 and pass.
  ZudoVevezoMemberClass m(nullptr);
  m.setThickness(90);
  m.setLiveLoad(0);
  m.setSpanLength(7400);
  DesignSlab(m);
  EXPECT_NEAR(Case(m, 1).MomDesPos, 1.35 * 3.1168 * 7.3 * 7.3 / 8, 1e-9);
  EXPECT_NEAR(Case(m, 1).MomDesPos, 28.03, 0.005);
  EXPECT_DOUBLE_EQ(Case(m, 1).MomPos, 26.9);
  EXPECT_GT(Case(m, 1).MomDesPos, Case(m, 1).MomPos);
  EXPECT_LT(1.25 * 3.1168 * 7.3 * 7.3 / 8, Case(m, 1).MomPos);
  EXPECT_EQ(m.calculationStatus(), cst_CalculationFailed);
}

TEST_F(SlabDesign, TheEndSpanOfThreeSpansHasItsDeflectionChecked) {
  ZudoVevezoMemberClass m(nullptr);
  m.setThickness(200);
  m.setNumberOf(3);
  m.setDLIncremental(4000);  // 0.75 mm
  DesignSlab(m);
  // End span: K3 7.6, Ief = (708.1 + 674.2) / 2 = 691.2 (Ms-a = 90 x 9.204 x 9
  // / 1000 = 7.46 below Mcr- = 0.6 x 5 x 200.75^2 / 6 / 1000 = 20.15, so
  // Ief-a = Ig- = 200.75^3 / 12 / 1000 = 674.2);
  // Dtot = 7.6 x 24.612 x 3000^4 / (1000 x 25278.7 x 691.2e6) = 0.867,
  // Dinc = 0.867 x 18.908 / 24.612 = 0.666.
  // Interior: K3 2.5, Ief = 708.1 / 2 + (674.2 + 674.2) / 4 = 691.2:
  // Dtot = 0.285, Dinc = 0.219.
  EXPECT_NEAR(Case(m, 2).Ief, 691.15, 0.05);
  EXPECT_NEAR(Case(m, 2).DefTot, 0.867, 0.001);
  EXPECT_NEAR(Case(m, 2).DefInc, 0.666, 0.001);
  EXPECT_NEAR(Case(m, 3).Ief, 691.15, 0.05);
  EXPECT_NEAR(Case(m, 3).DefTot, 0.285, 0.001);
  EXPECT_NEAR(Data(m).DefTot, Case(m, 3).DefTot, 1e-12);  // the last case's
  EXPECT_EQ(Data(m).SpanTyp, 3);
  ExpectEveryCheckMadePasses(m);
  // A limit of 0.3 mm passes the interior span (0.219) but not the end span.
  m.setDLIncremental(10000);
  DesignSlab(m);
  EXPECT_LT(Case(m, 3).DefInc, 0.3);
  EXPECT_EQ(m.calculationStatus(), cst_CalculationFailed);
}

TEST_F(SlabDesign, SpanCasesTakeTheirCoefficientsAndDivisors) {
  ZudoVevezoMemberClass m(nullptr);
  m.setThickness(200);
  m.setNumberOf(2);
  DesignSlab(m);
  const auto& e = Case(m, 2);
  // Df = 14.63, L = 3000 - 50 - 50 = 2900: M*+ = Df L^2 / 11, M*- = Df L^2 / 9,
  // V*vs = 1.15 Df L / 2, V*ls = sqrt(2/11) x 10.704 x 2.9.
  EXPECT_NEAR(e.MomDesPos, 14.63 * 8.41 / 11, 1e-9);
  EXPECT_NEAR(e.MomDesNeg, 14.63 * 8.41 / 9, 1e-9);
  EXPECT_NEAR(e.Vvs, 1.15 * 14.63 * 2.9 / 2, 1e-9);
  EXPECT_NEAR(e.VlsDes, std::sqrt(2.0 / 11.0) * 10.704 * 2.9, 1e-9);
  EXPECT_EQ(e.K2, 75);
  EXPECT_EQ(e.Kla, 110);
  EXPECT_DOUBLE_EQ(e.K3, 6.3);
  // Sheet factor 0.7 x 2 sqrt(2/11) = 0.59696: 1258.5 x (3000 x 0.59696 / 4500 + 0.3).
  EXPECT_NEAR(e.AstBIIeff, 1258.5 * (3000 * 0.59696 / 4500 + 0.3), 0.01);
  // Top bars Y16 @ 200: 5 x pi / 4 x 256 = 1005.3 mm2/m, d = 170.75.
  const auto& d = Data(m);
  EXPECT_NEAR(d.AstNeg, 1005.31, 0.01);
  // Beta = max(1.1, 1.4 - 170.75 / 2000) = 1.3146;
  // Vuc = 0.7 x 1.3146 x 170.75 x (25 x 1005.31 / 170750)^(1/3) = 157.13 x 0.5280 = 82.96.
  EXPECT_NEAR(e.Beta, 1.31463, 1e-5);
  EXPECT_NEAR(e.Vuc, 82.96, 0.01);
  // Ku- = 1005.31 / 170750 x 450 / 25 / 0.7225 = 0.1467;
  // phi Muo- = 0.8 x 450 x 1005.31 x 170.75 x (1 - 0.6 x 0.0058876 x 18) = 57.87.
  EXPECT_NEAR(e.KuNeg, 0.1467, 1e-4);
  EXPECT_NEAR(e.MomNeg, 57.87, 0.01);
  // Three spans: the end span's negative divisor is 10, the interior's
  // positive 16 and negative 11, with both supports.
  m.setNumberOf(3);
  DesignSlab(m);
  EXPECT_NEAR(Case(m, 2).MomDesNeg, 14.63 * 8.41 / 10, 1e-9);
  EXPECT_NEAR(Case(m, 3).MomDesPos, 14.63 * 8.41 / 16, 1e-9);
  EXPECT_NEAR(Case(m, 3).MomDesNeg, 14.63 * 8.41 / 11, 1e-9);
  EXPECT_NEAR(Case(m, 3).Vvs, 14.63 * 2.9 / 2, 1e-9);
  EXPECT_GT(Data(m).MsbNeg, 0);
  EXPECT_EQ(SpanCoefficients(5, 3).Klb, 65);
  EXPECT_EQ(SpanCoefficients(3, 1).K2, 0);
  EXPECT_EQ(SpanCoefficients(2, 3).K2, 0);
}

TEST_F(SlabDesign, KuAbove04FailsAndIsKeptAsComputed) {
  // Positive: f'c 20 (gamma 0.85), 130 mm, span 4500: (Ast.BII)ef = 1258.5 x
  // (4500 x 0.7 / 4500 + 0.3) = 1258.5, not above As; d = 115;
  // ku = 1258.5 / 115000 x 550 / 20 / 0.7225 = 0.4165 > 0.4.
  ZudoVevezoMemberClass p(nullptr);
  p.setFc(20);
  p.setThickness(130);
  p.setSpanLength(4500);
  DesignSlab(p);
  EXPECT_NEAR(Case(p, 1).KuPos, 0.4165, 1e-4);
  EXPECT_EQ(p.calculationStatus(), cst_CalculationFailed);
  // Negative: Y40 @ 100 over the supports, Ast = 12566 mm2/m, d = 170.75;
  // ku = 12566 / 170750 x 18 / 0.7225 = 1.833, not capped at 0.4.
  ZudoVevezoMemberClass n(nullptr);
  n.setThickness(200);
  n.setNumberOf(2);
  n.setReoDiameter(40);
  n.setReoCenters(100);
  DesignSlab(n);
  EXPECT_NEAR(Case(n, 2).KuNeg, 1.8334, 1e-3);
  EXPECT_EQ(n.calculationStatus(), cst_CalculationFailed);
}

TEST_F(SlabDesign, CrackControlMeshByDepthAndByArea) {
  // Up to 250 mm the table: the first 10 mm step at or above Dcs.
  EXPECT_EQ(BottomMeshByDepth(100.75, ect_A1, dct_Minor), 62);
  EXPECT_EQ(BottomMeshByDepth(250.0, ect_A1, dct_Strong), 1218);
  EXPECT_EQ(BottomMeshByDepth(110.0, ect_A2, dct_Moderate), 72);
  EXPECT_EQ(BottomMeshByDepth(155.0, ect_B1, dct_Minor), 918);
  // 250.75 mm: AstCrack = 196.75 x 700 / 450 = 306.1; top >= 153.0: F62 (156);
  // bottom >= 306.1 - 156 - 6.1 = 143.9: F62.
  ZudoVevezoMemberClass m(nullptr);
  m.setThickness(250);
  DesignSlab(m);
  EXPECT_NEAR(Data(m).AstCrack, 306.06, 0.01);
  EXPECT_EQ(Data(m).MeshTop, 62);
  EXPECT_EQ(Data(m).MeshBottom, 62);
  // B2, fsy 200, 540 mm: AstCrack = 486.75 x 2500 / 200 = 6084, half of it
  // above the largest mesh (1227): no mesh, and the slab is not adopted.
  ZudoVevezoMemberClass big(nullptr);
  big.setThickness(539);
  big.setExposureType(ect_B2);
  big.setFc(40);
  big.setFsy(200);
  DesignSlab(big);
  EXPECT_EQ(Data(big).MeshTop, 0);
  EXPECT_EQ(Data(big).MeshBottom, 0);
  EXPECT_EQ(big.calculationStatus(), cst_CalculationFailed);
}

TEST(SlabDesignRules, GammaAndTheNeutralAxisSearch) {
  EXPECT_DOUBLE_EQ(GetGamma(25), 0.85);
  EXPECT_NEAR(GetGamma(40), 0.766, 1e-12);
  EXPECT_DOUBLE_EQ(GetGamma(60), 0.65);
  // 500 dn^2 = n Ast (d - dn), n = 7.9118, Ast = 1005.31, d = 170.75:
  // the search ends within 0.1 mm above the root 44.77.
  const double n = 7.9118, ast = 1005.31, d = 170.75;
  const double root = (-n * ast + std::sqrt(n * ast * n * ast + 4 * 500 * n * ast * d)) / 1000;
  const double dn = SearchNeutralAxisDepth(d, n, ast);
  EXPECT_GE(dn, root);
  EXPECT_LE(dn, root + 0.1 + 1e-9);
  EXPECT_NEAR(root, 44.77, 0.01);
}

// A new mark designs at its defaults; a tray the tables lack holds the mark
// with code 66, whether its entries are checked first or the design stops.
TEST(SlabCalculate, TheDefaultsDesignAndATrayTheTablesLackIsHeldWithCode66) {
  RegisterSlabTestClasses();
  for (bool validate : {true, false}) {
    ZudoVevezoMemberClass m(nullptr);
    m.Calculate(true, validate, false, nullptr, nullptr);
    EXPECT_TRUE(m.calculated()) << validate;
    EXPECT_EQ(m.calculationStatus(), cst_CalculationFailed) << validate;  // its incremental deflection, above
    EXPECT_TRUE(InputErrorCodes.IsEmpty()) << validate;
    ZudoVevezoMemberClass thin(nullptr);
    thin.setTbm(0.6);
    thin.Calculate(true, validate, false, nullptr, nullptr);
    EXPECT_FALSE(thin.calculated()) << validate;
    EXPECT_EQ(thin.calculationStatus(), cst_CalculationHeld) << validate;
    EXPECT_TRUE(InputErrorCodes.Contains(icc_CalculationHalted)) << validate;
  }
}

TEST_F(SlabDesign, CalculateGivesFiniteResultsAndPassOrFail) {
  ZudoVevezoMemberClass m(nullptr);
  m.setThickness(200);
  m.setNumberOf(4);
  m.Calculate(true, true, false, nullptr, nullptr);
  EXPECT_TRUE(m.calculated());
  EXPECT_TRUE(InputErrorCodes.IsEmpty());
  ExpectEveryCheckMadePasses(m);
  for (double v : {Data(m).Ief, Data(m).DefTot, Data(m).Dn, Data(m).IcrNeg, Case(m, 2).Vuc, Case(m, 3).MomNeg})
    EXPECT_TRUE(std::isfinite(v));
  // Invalid entries leave the status as it was and register code 66.
  m.setDensity(100);
  m.Calculate(true, true, false, nullptr, nullptr);
  EXPECT_FALSE(m.calculated());
  EXPECT_EQ(m.calculationStatus(), cst_CalculationHeld);
  EXPECT_TRUE(InputErrorCodes.Contains(icc_CalculationHalted));
}

}  // namespace
