// Factor products of one combination's K table and the working-stress
// allowables of the F17 rows (working stress: F_b 17, F_t 10.2, F_s 1.45,
// F_c 13, F_sj 2.95, F_tp 0.5 MPa), each with its hand product.
#include "BeamColumnTestSupport.h"

#include "VeskInputCheck.h"
#include "VeskTimberFactorProduct.h"

namespace timber_factor_product_test {

class TimberFactorProductTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ClearInputErrors();
    VeskHeadlessMessages().clear();
    for (int f = 1; f <= 33; ++f) span.SetK(1, f, 1.0);
    span.SetK(1, 1, 0.8);        // k1
    span.SetK(1, 4, 0.91);       // k4
    span.SetK(1, 5, 0.820513);   // k5, working stress at EMC 20
    span.SetK(1, 6, 0.9);        // k6
    span.SetK(1, 9, 1.16);       // k9
    span.SetK(1, 16, 1.2);       // k16
    span.spanData.K4_Tens_Shear = 0.94;
    span.spanData.K11_Tens = 1;
    context.K12Bend = 0.8165;
    context.K12X = 0.96;
    context.K12Y = 0.5;
    context.k1Joint = 0.6;
  }
  void TearDown() override { ClearInputErrors(); }
  SpanMaterialDataClass span{nullptr};
  TimberProductContext context;
};

TEST_F(TimberFactorProductTest, EachKindTakesItsOwnFactors) {
  struct Case {
    const char* name;
    StressTypeSet kind;
    bool limitState;
    double product;
  } const cases[] = {
      // k1 k4 k6 k9 k12 = 0.8 x 0.91 x 0.9 x 1.16 x 0.8165 = 0.620567.
      {"bending", st_Bend, true, 0.620567},
      // k1 k2 k4 k5 k6 k9 k11 k12: 0.620567 x 0.820513 = 0.509183.
      {"bending, working stress", st_Bend, false, 0.509183},
      // k1 k4 k5 k6 only: k12 about X and Y scale the capacities later.
      {"compression", st_Comp, true, 0.8 * 0.91 * 0.820513 * 0.9},
      // Joint shear away from a notch in the middle third: k12 reads 1.
      {"joint shear, working stress", st_JntShr, false, 0.8 * 0.91 * 0.820513 * 0.9},
      // k1 of joints x k16 x k17 = 0.6 x 1.2 x 1.
      {"bolts", st_BoltJnt, true, 0.72},
      {"bearing", st_CompPerp, true, 0.8 * 0.91 * 0.9},
      {"deflection", st_Deflect, true, 1.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(TimberKFactorProduct(span, c.kind, c.limitState, 1, context), c.product, 2e-6);
  }
  EXPECT_FALSE(InputErrorCodes.Contains(icc_CalculationHalted));
}

TEST_F(TimberFactorProductTest, GluedLaminatedRoundAndSystemFactors) {
  // Glued-laminated at 12 % with EMC 18: tension and shear take
  // K4_Tens_Shear 0.94, bending keeps k4 0.91.
  span.spanData.IsGLUELAM = true;
  span.spanData.Moisture = 12;
  span.spanData.EMC = 18;
  EXPECT_NEAR(TimberKFactorProduct(span, st_Tens, true, 1, context), 0.8 * 0.94 * 0.820513 * 0.9, 1e-9);
  EXPECT_NEAR(TimberKFactorProduct(span, st_Shear, true, 1, context), 0.8 * 0.94 * 0.9, 1e-9);
  EXPECT_NEAR(TimberKFactorProduct(span, st_Bend, true, 1, context), 0.620567, 2e-6);
  // The system factor 1.1 where it applies, never to compression.
  span.SetKsysS(1, 1.1);
  context.applySystemFactor = true;
  EXPECT_NEAR(TimberKFactorProduct(span, st_Bend, true, 1, context), 0.620567 * 1.1, 2e-6);
  EXPECT_NEAR(TimberKFactorProduct(span, st_Comp, true, 1, context), 0.8 * 0.91 * 0.820513 * 0.9, 1e-9);
  // Round timber: k20 0.9, bending also k21 0.85 and k22 0.95.
  context.applySystemFactor = false;
  span.basicData.RoundTimber = true;
  span.SetK(1, 20, 0.9);
  span.SetK(1, 22, 0.95);
  span.spanData.K21Moment = 0.85;
  EXPECT_NEAR(TimberKFactorProduct(span, st_Bend, true, 1, context), 0.620567 * 0.9 * 0.85 * 0.95, 2e-6);
}

TEST_F(TimberFactorProductTest, AZeroFactorHaltsWithItsName) {
  span.SetK(1, 9, 0);
  EXPECT_EQ(TimberKFactorProduct(span, st_Bend, true, 1, context), 0.0);
  EXPECT_TRUE(InputErrorCodes.Contains(icc_CalculationHalted));
  EXPECT_EQ(materials_test::LastMessage(),
            QStringLiteral("k9 was calculated or entered as 0 for LCC = 1\r\nThe checks that need it are not made: "
                           "check the member's factors."));
  ClearInputErrors();
  VeskHeadlessMessages().clear();
  span.SetK(1, 9, 1.16);
  context.K12X = 0;
  context.notchInMiddleThird = true;
  EXPECT_EQ(TimberKFactorProduct(span, st_Notch, true, 1, context), 0.0);
  EXPECT_TRUE(materials_test::LastMessage().startsWith(QStringLiteral("k12 about the X-Axis was calculated or entered as 0\r\n")));
}

TEST_F(TimberFactorProductTest, WorkingStressAllowablesAndStresses) {
  const WorkStressSaveDataType f17{.F_b = 17, .F_t = 10.2, .F_s = 1.45, .F_c = 13, .F_sj = 2.95, .F_tp = 0.5};
  const auto a = TimberWorkingStressCapacities(f17, {0.72, 0.8, 0.8, 0.8, 0.8}, 0.96, 0.24113);
  EXPECT_NEAR(a.Fbx, 12.24, 1e-9);   // 0.72 x 17
  EXPECT_NEAR(a.Fbs, 1.16, 1e-9);    // 0.8 x 1.45
  EXPECT_NEAR(a.Fco, 10.4, 1e-9);    // 0.8 x 13
  EXPECT_NEAR(a.Fcx, 9.984, 1e-9);   // 0.96 x 10.4
  EXPECT_NEAR(a.Fcy, 2.507752, 1e-6);
  EXPECT_EQ(a.Fc, a.Fcy);
  EXPECT_NEAR(a.Ft, 8.16, 1e-9);
  EXPECT_NEAR(a.Fjs, 2.36, 1e-9);
  EXPECT_NEAR(a.Ftp, 0.4, 1e-9);     // joint-shear product x F_tp
  // 45 x 240: 50 kN / 10800 = 4.6296 MPa; 10.8 kN x 1.5 / 10800 = 1.5 MPa;
  // 5 kNm / 432000 mm3 = 11.574 MPa; round 200 mm, 10 kN:
  // 16000 x 10 / (3 pi 200^2) = 0.42441 MPa.
  EXPECT_NEAR(TimberWorkingAxialStress(-50, 10800), 4.62963, 1e-5);
  EXPECT_NEAR(TimberWorkingShearStress(10.8, 10800, 0), 1.5, 1e-12);
  EXPECT_NEAR(TimberWorkingShearStress(10, 0, 200), 0.424413, 1e-6);
  EXPECT_NEAR(TimberWorkingBendingStress(-5, 432000), 11.5741, 1e-4);
  EXPECT_FALSE(InputErrorCodes.Contains(icc_CalculationHalted));
  // No section: no stress and the member halts, never infinite.
  EXPECT_EQ(TimberWorkingBendingStress(5, 0), 0.0);
  EXPECT_EQ(TimberWorkingAxialStress(5, 0), 0.0);
  EXPECT_TRUE(InputErrorCodes.Contains(icc_CalculationHalted));
}

TEST_F(TimberFactorProductTest, WorkingStressCombinedActions) {
  TimberWorkingStressAllowables a{.Ft = 8.16, .Fbx = 12.24, .Fcx = 9.984, .Fcy = 2.507752};
  // fb 5 MPa, fa 1 MPa in compression, the pairing of AS 1720.1 Eq 3.5(1)
  // and 3.5(2): 5/12.24 + 1/2.507752 = 0.40850 + 0.39876 = 0.80726;
  // (5/12.24)^2 + 1/9.984 = 0.16687 + 0.10016 = 0.26703.
  const auto comp = TimberWorkingStressCombinedRatio(a, 5, 1, -10, 0.6);
  EXPECT_NEAR(comp.SF1, 0.80726, 1e-5);
  EXPECT_NEAR(comp.SF2, 0.26703, 1e-5);
  EXPECT_EQ(comp.ratio, comp.SF1);
  // Tension, r = F_t/F_b = 10.2/17 = 0.6: (0.6 x 5 + 1)/8.16 = 0.49020;
  // (5 - 1)/12.24 = 0.32680.
  const auto tens = TimberWorkingStressCombinedRatio(a, 5, 1, 10, 0.6);
  EXPECT_NEAR(tens.SF1, 0.49020, 1e-5);
  EXPECT_NEAR(tens.SF2, 0.32680, 1e-5);
  EXPECT_EQ(tens.ratio, tens.SF1);
  EXPECT_NEAR(TimberWorkingStressCombinedRatio(a, 5, 0, 0, 0.6).ratio, 5 / 12.24, 1e-12);
  // No bending allowable: a plain large ratio, never infinite.
  a.Fbx = 0;
  EXPECT_EQ(TimberWorkingStressCombinedRatio(a, 5, 1, 10, 0.6).ratio, 999.0);
}

}  // namespace timber_factor_product_test
