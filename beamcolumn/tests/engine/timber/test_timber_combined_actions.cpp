// Bending with axial force at one point of the F17 45 x 240 member
// (AS 1720.1 Cl 3.5), its actions typed into the point as the analysis
// leaves them: limit state, k1 0.8, phi 0.85, compression edge held
// throughout (k12 of bending 1): phi Md = 0.8 x 0.85 x 42 x 432000 =
// 12.338 kNm; phi Nc = 0.8 x 0.85 x 34 x 10800 = 249.70 kN; phi Nt = 0.8 x
// 0.85 x 25 x 10800 = 183.60 kN.
#include <gtest/gtest.h>

#include "../driver/DriverTestSupport.h"
#include "CommonSpanData.h"
#include "TimberTestSupport.h"
#include "VeskCompMemberRestraint.h"
#include "VeskTimberCheckPoint.h"
#include "WorkStress.h"

namespace timber_combined_actions_test {

class TimberCombinedActionsTest : public driver_test::DriverTest {
 protected:
  // A 3000 member, the point at 1500; top held every 100, the Y column
  // every 300 around the point (S3 = 300/45 = 6.7, k12 1), the X column
  // free over 3000 (S2 = 3000/240 = 12.5, rho_c 1.08 of F17: k12 = 1.5 -
  // 0.05 x 13.5 = 0.825).
  VeskCompCheckPointClass* Setup(double axial, double moment) {
    Build({0, 3000});
    member->compData.MarkDesignMethod = dmt_LimitState;
    Apply(X(), 1);
    X().LCCollection()->GetLoadCombination(1)->LSStrengthCombFactors()->setK1Beam(0.8);
    X().LCCollection()->GetLoadCombination(1)->LSStrengthCombFactors()->setK1Joint(0.8);
    for (double x = 100; x < 3000; x += 100) member->CreateAndAddRestraint(driver_test::DriverAt(x), 1)->setTopType(mrt_Full);
    for (double x = 150; x < 3000; x += 300) member->CreateAndAddRestraint(driver_test::DriverAt(x), 4);
    SpanMaterialDataClass* r = X().CreateAndAddCommonSpanData(smt_Timber)->spanMaterialData();
    timber_test::FillF17Section(*r);
    for (int c = 1; c <= SpanMaterialDataClass::KCombinations; ++c)
      for (int k = 1; k <= SpanMaterialDataClass::KFactors; ++k) r->SetK(c, k, 1.0);
    WorkStressSaveDataType& f = X().GetBasicWS(1)->workStressData;
    f.F_b = 42, f.F_t = 25, f.F_s = 3.6, f.F_c = 34, f.F_p = 19;
    WorkStressSaveDataType& phi = X().GetCapacityFactors(1)->workStressData;
    phi.F_b = phi.F_t = phi.F_s = phi.F_c = 0.85;
    VeskCompCheckPointClass* p = Point(1500);
    p->spanMaterialData = r;
    p->SetInternalAction(at_Axial)->GetLoadCaseData(1)->setApplied(axial);
    p->SetInternalAction(at_Moment)->GetLoadCaseData(1)->setApplied(moment);
    p->SetInternalAction(at_Shear)->GetLoadCaseData(1)->setApplied(0);
    return p;
  }
  static double RatioOf(const VeskCompCheckPointClass* p, ActionTypeSet t) {
    const InternalActionsClass* a = p->GetIntAct(t);
    return a ? a->GetCombinationData(1)->checkRatio() : 0;
  }
};

TEST_F(TimberCombinedActionsTest, TheSignOfTheAxialForceChoosesTheInteraction) {
  struct Case {
    const char* name;
    double axial, moment, combined, sf1, sf2;
  } const cases[] = {
      // Compression 20 kN with 5 kNm: rm = 5/12.338 = 0.40525; phi Ncx =
      // 206.00, phi Ncy = 249.70. AS 1720.1 Eq 3.5(2): SF1 = rm + 20/249.70
      // = 0.48535; Eq 3.5(1): SF2 = rm^2 + 20/206.00 = 0.16423 + 0.09709 =
      // 0.26132.
      {"compression", -20, 5, 0.48535, 0.48535, 0.26132},
      // Tension 20 kN: SF1 = rm (k12 1) + 20/183.6 = 0.51418; SF2 = rm -
      // (Z/A) N/phi Md = 0.40525 - 40 x 20/12338 = 0.34041 (Cl 3.5.1).
      {"tension", 20, 5, 0.51418, 0.51418, 0.34041},
      // 0.015 kN is below the 0.02 kN floor: bending alone (0.40525), no
      // interaction recorded.
      {"axial below the floor", -0.015, 5, 0, 0, 0},
      // Tension alone: N/phi Nt = 20/183.6 = 0.10893 is the axial check's.
      {"tension alone", 20, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClearInputErrors();
    VeskCompCheckPointClass* p = Setup(c.axial, c.moment);
    DesignTimberCheckPoint(*member, lat_XAxis, nullptr, 1, *p, false, 0, 0);
    ASSERT_FALSE(InputErrorCodes.Contains(icc_CalculationHalted));
    const CheckPointCombinationDataSaveDataType& d = p->GetCombinationData(1)->combData;
    EXPECT_NEAR(RatioOf(p, at_Combined), c.combined, 1e-4);
    const InternalActionsCombinationDataClass* a = p->GetIntAct(at_Combined)->GetCombinationData(1);
    EXPECT_NEAR(a->combData.SF1, c.sf1, 1e-4);
    EXPECT_NEAR(a->combData.SF2, c.sf2, 1e-4);
    EXPECT_NEAR(d.Fbx, 12.338, 1e-3);
    if (c.moment == 0) {
      // Pure tension: the compression capacities take phi Nt.
      EXPECT_NEAR(RatioOf(p, at_Axial), 0.10893, 1e-4);
      EXPECT_NEAR(d.Fcx, 183.6, 1e-3);
      EXPECT_NEAR(d.Fcy, 183.6, 1e-3);
    } else {
      EXPECT_NEAR(d.K12X, 0.825, 1e-4);
      EXPECT_NEAR(d.Fco, 249.696, 1e-3);
    }
    EXPECT_EQ(d.CheckAxial, std::fabs(c.axial) > 0.02);
  }
}

}  // namespace timber_combined_actions_test
