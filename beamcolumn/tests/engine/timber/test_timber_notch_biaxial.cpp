// The notch check of a notched point, and bending about both axes paired
// by distance along the span.
#include <gtest/gtest.h>

#include "../driver/DriverTestSupport.h"
#include "CalcNotchData.h"
#include "VeskTimberCheckPoint.h"

namespace timber_notch_biaxial_test {

// A 45 wide member notched to 200 deep: A_n = 9000 mm2, Z_n = 45 x 200^2/6
// = 300,000 mm3; g40 0.5 read from the record; F_sj 5 MPa.
TEST(TimberNotchCheck, StressesAtTheNetSectionAgainstTheJointShear) {
  struct Case {
    const char* name;
    bool limitState;
    double shear, moment, axial, k12x, presetFsn, fjs, g40;
    double fsn, fbn, ratio;
  } const cases[] = {
      // Limit state: Fs_n = 10 x 6000/9000 = 6.667, Fb_n = 3e6/3e5 = 10 MPa;
      // (6.667 + 10)/(Fjs 10 x g40 0.5) = 3.333.
      {"limit state", true, 10, 3, 0, 1, 0, 10, 0.5, 6.6667, 10, 3.3333},
      // Working stress: Fs_n stays the shear stress of the shear step
      // (1.667); the bending stress is M/Z_n = 10 MPa as under limit state,
      // not the moment 3 itself: (1.667 + 10)/(2 x 0.5) = 11.667.
      {"working stress", false, 10, 3, 0, 1, 1.6667, 2, 0.5, 1.6667, 10, 11.6667},
      // Compression with k12 0.3 and no moment: Fbf = |20 x 1000/9000 x
      // (1 - 2 x 0.3)| = 0.8889 replaces Fb_n 0: (6.667 + 0.889)/5 = 1.5111.
      {"compression, slender", true, 10, 0, -20, 0.3, 0, 10, 0.5, 6.6667, 0.8889, 1.5111},
      // No notch factor: the ratio is the marker 1e-5, no division.
      {"no g40", true, 10, 3, 0, 1, 0, 10, 0, 6.6667, 10, 1e-5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CalcNotchDataClass notch(nullptr);
    auto& n = notch.notchData;
    n.NotchType = nt_Rectangle;
    n.Area = 9000;
    n.Zxx = 300000;
    n.g40 = c.g40;
    n.Fs_n = c.presetFsn;
    TimberNotchActions in;
    in.limitState = c.limitState;
    in.shear = c.shear;
    in.moment = c.moment;
    in.axial = c.axial;
    in.axialStress = std::fabs(c.axial);
    in.K12X = c.k12x;
    in.Fjs = c.fjs;
    in.F_sj = 5;
    CheckTimberNotch(notch, in);
    EXPECT_NEAR(n.Fs_n, c.fsn, 1e-4);
    EXPECT_NEAR(n.Fb_n, c.fbn, 1e-4);
    EXPECT_NEAR(n.f_F, c.ratio, 1e-4);
    EXPECT_EQ(n.Closing, c.moment > 0 && n.ApplyOnTop);
  }
}

class TimberBiaxialTest : public driver_test::DriverTest {
 protected:
  VeskCompCalculationDataClass& Y() const { return *member->calculationDataY(); }
  VeskCompCheckPointClass* YPoint(double distance) {
    auto* p = static_cast<VeskCompCheckPointClass*>(Y().CreateAndAddCheckPoint(false));
    p->pointData.Distance = p->pointData.DistanceOrg = distance;
    p->pointData.SpanIndex = 1;
    p->UpdateCombinationDataList(Y().LCCollection()->numberOfLoadCombinations(), nullptr);
    p->UpdateLoadCaseDataList(1);
    return p;
  }
  static double Biaxial(const VeskCompCheckPointClass* p) {
    const InternalActionsClass* a = p->GetIntAct(at_BiAxial);
    return a ? a->GetCombinationData(1)->checkRatio() : 0;
  }
  SpanMaterialDataClass record{nullptr};
};

TEST_F(TimberBiaxialTest, AnXPointWithoutAYPointTakesTheYRatioAtItsDistance) {
  Build({0, 3000});
  member->compData.MarkDesignMethod = dmt_LimitState;
  Apply(X(), 1);
  Apply(Y(), 1);
  // X moment ratios 0.3 at 1000 and 0.5 at 2000; Y 0.2 at 0 and 0.6 at
  // 2000, none at 1000.
  VeskCompCheckPointClass* x1000 = Point(1000);
  VeskCompCheckPointClass* x2000 = Point(2000);
  for (VeskCompCheckPointClass* p : {x1000, x2000}) p->spanMaterialData = &record;
  SetRatio(x1000, at_Moment, 1, 0.3);
  SetRatio(x2000, at_Moment, 1, 0.5);
  SetRatio(YPoint(0), at_Moment, 1, 0.2);
  VeskCompCheckPointClass* y2000 = YPoint(2000);
  SetRatio(y2000, at_Moment, 1, 0.6);

  DesignTimberBiaxialBending(*member, 1);
  // At 1000 the Y ratio between 0 and 2000 is 0.2 + 0.4 x 1000/2000 = 0.4:
  // 0.3 + 0.4 = 0.7 (not 0.3 + 0.6 from the last Y point looked at).
  EXPECT_NEAR(Biaxial(x1000), 0.7, 1e-12);
  // At 2000 both points: 0.5 + 0.6 = 1.1.
  EXPECT_NEAR(Biaxial(x2000), 1.1, 1e-12);
  EXPECT_NEAR(Biaxial(y2000), 1.1, 1e-12);
  EXPECT_NEAR(X().GetCombinationData(1)->GetCriticalValues(at_BiAxial)->criticalData.CheckRatio, 1.1, 1e-12);

  // In compression, N* = 10 kN with phi Ncx 100 and phi Ncy 50 kN at 2000:
  // max(0.5^2 + 0.6 + 10/50, 0.6^2 + 0.5 + 10/100) = max(1.05, 0.96) = 1.05.
  x2000->SetInternalAction(at_Axial)->GetLoadCaseData(1)->setApplied(-10);
  x2000->GetCombinationData(1)->combData.Fcx = 100;
  x2000->GetCombinationData(1)->combData.Fcy = 50;
  DesignTimberBiaxialBending(*member, 1);
  EXPECT_NEAR(Biaxial(x2000), 1.05, 1e-12);
}

TEST_F(TimberBiaxialTest, NothingWithoutYPointsOrWithoutABendingRatio) {
  Build({0, 3000});
  Apply(X(), 1);
  Apply(Y(), 1);
  VeskCompCheckPointClass* x = Point(1000);
  x->spanMaterialData = &record;
  SetRatio(x, at_Moment, 1, 0.3);
  DesignTimberBiaxialBending(*member, 1);  // no Y points
  EXPECT_EQ(x->GetIntAct(at_BiAxial), nullptr);
  SetRatio(YPoint(1000), at_Moment, 1, 0.0);  // no bending about Y
  DesignTimberBiaxialBending(*member, 1);
  EXPECT_EQ(x->GetIntAct(at_BiAxial), nullptr);
}

}  // namespace timber_notch_biaxial_test
