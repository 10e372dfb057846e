// The engine behind the member's seam: installed by the module's
// registration, placing rigid points under point loads before validation,
// and answering the result views from a calculated member.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "MemberCalculationTestSupport.h"

namespace {

using namespace calculation_test;

TEST(CompMemberEngineInstall, TheModuleRegistrationInstallsTheEngine) {
  beamcolumn_test::RegisterAll();
  EXPECT_EQ(CompMemberEngine(), InstalledCompMemberEngine());
}

class EngineSeamTest : public CalculationTest {
 protected:
  int PointLoadRigidPoints(double at) const {
    int n = 0;
    for (int i = 1; i <= AxisRigidDataCount(*member, lat_XAxis); ++i) {
      const VeskCompMemberRigidDataClass* r = AxisRigidData(*member, lat_XAxis, i);
      if (r->rigidDataType() == mrd_PointLoad && std::fabs(r->distance() - at) < 1e-6) ++n;
    }
    return n;
  }
};

TEST_F(EngineSeamTest, APointLoadGetsItsRigidPointAndLosesItWithTheLoad) {
  Build();
  AddLoad("A", "U", "10");
  VeskCompMemberLoadClass* point = AddLoad("2", "P", "20", "1500");
  member->compData.UpdateRigid = true;
  engine.CalculatePointLoadRigidData(*member, true);
  ASSERT_TRUE(InputErrorCodes.IsEmpty()) << CodesAndMessages();
  EXPECT_EQ(PointLoadRigidPoints(1500), 1);
  // Once calculated nothing changes; before that, without the load, the
  // point goes.
  point->setToApply(false);
  member->setCalculated(true);
  engine.CalculatePointLoadRigidData(*member, true);
  EXPECT_EQ(PointLoadRigidPoints(1500), 1);
  member->setCalculated(false);
  member->compData.UpdateRigid = true;
  engine.CalculatePointLoadRigidData(*member, true);
  EXPECT_EQ(PointLoadRigidPoints(1500), 0);
}

TEST_F(EngineSeamTest, DrawingPointsGiveTheSameHoggingMomentAndLeaveTheReactions) {
  Build();
  Reinforce();
  AddLoad("A", "U", "10");
  Calculate();
  ASSERT_TRUE(InputErrorCodes.IsEmpty()) << CodesAndMessages();
  const std::vector<double> before = Reactions(1);
  engine.UpdateCompResultEnvelope(*member);
  ASSERT_GT(X().numberOfCheckPointsD(), 0);
  double largest = 0;
  for (int i = 1; i <= X().numberOfCheckPointsD(); ++i)
    if (const InternalActionsClass* m = X().GetCheckPointD(i)->GetIntAct(at_Moment))
      largest = std::max(largest, std::fabs(m->GetLoadCaseData(1)->applied()));
  // M_B = 16.25 kNm (the three-moment case above), 0.001 beside B.
  EXPECT_NEAR(largest, 16.25, 1e-3);
  EXPECT_EQ(Reactions(1), before);
}

TEST_F(EngineSeamTest, DeflectionsAreReadAtCheckPointsOnly) {
  Build();
  Reinforce();
  AddLoad("A", "U", "10");
  Calculate();
  ASSERT_TRUE(InputErrorCodes.IsEmpty()) << CodesAndMessages();
  // Span 2's largest sag is near 5000; 5001 is no check point.
  const double at = engine.GetCombinationDeflection(*member, true, 1, 5000);
  EXPECT_NE(at, 0);
  EXPECT_TRUE(std::isfinite(at));
  EXPECT_EQ(engine.GetCombinationDeflection(*member, true, 1, 5001), 0);
  EXPECT_EQ(engine.GetCombinationDeflection(*member, true, 99, 5000), 0);
  EXPECT_EQ(engine.GetCombinationReaction(*member, true, 99, 1), 0);
}

}  // namespace
