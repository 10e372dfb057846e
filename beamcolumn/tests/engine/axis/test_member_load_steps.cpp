// From the loads a designer types on a member to its check point actions:
// member loads, load cases and combinations, the calculation input, the
// calculation load cases and the axis analysis.
#include <gtest/gtest.h>

#include "AxisTestSupport.h"
#include "MemberLoadSteps.h"
#include "VeskCompLoadCombinationFactors.h"
#include "VeskCompMemberLoad.h"
#include "VeskCompMemberLoadCollection.h"

namespace {

using namespace axis_test;

class MemberLoadStepsTest : public axis_test::AxisTest {};

TEST(MemberLoadAngleText, PitchAndLoadAngle) {
  EXPECT_EQ(LoadAngleFactorText(lat_XAxis, "P", 0, 0), QString());
  EXPECT_EQ(LoadAngleFactorText(lat_XAxis, "P", 15, 15), QString());
  EXPECT_EQ(LoadAngleFactorText(lat_XAxis, "a", 15, 0), QStringLiteral("/cos(15.00)"));
  EXPECT_EQ(LoadAngleFactorText(lat_XAxis, "U", 15, 5), QStringLiteral("*cos(10.00)"));
  EXPECT_EQ(LoadAngleFactorText(lat_YAxis, "U", 15, 0), QString());
  EXPECT_EQ(LoadAngleFactorText(lat_YAxis, "U", 15, 20), QStringLiteral("*cos(20.00)"));
}

TEST_F(MemberLoadStepsTest, MemberLoadsThroughToReactions) {
  AxisMemberFixture f(&job, {0, 4000, 8000}, {mst_Pin, mst_Pin, mst_Pin});
  VeskCompMemberClass& m = *f.member;
  // A dead 10 kN/m over both spans and a live 10 kN point load at 2000.
  VeskCompMemberLoadClass* dead = m.memberLoadsX()->CreateAndAddMemberLoad();
  dead->setLoadCase(QStringLiteral("A"));
  dead->setLoadType(QStringLiteral("U"));
  dead->setMagnitude(QStringLiteral("10"));
  VeskCompMemberLoadClass* live = m.memberLoadsX()->CreateAndAddMemberLoad();
  live->setLoadCase(QStringLiteral("2"));
  live->setLoadType(QStringLiteral("P"));
  live->setMagnitude(QStringLiteral("10"));
  live->setLocation(QStringLiteral("2000"));
  ClearInputErrors();
  ASSERT_TRUE(BuildMemberAxisLoadCases(m, lat_XAxis));
  ASSERT_TRUE(BuildMemberCalculationLoadCases(m, lat_XAxis));
  StoreCalculationLoadCases(m, lat_XAxis);
  ASSERT_EQ(f.data()->calcLCCollection()->numberOfLoadCases(), 2);
  f.Analyse();
  ASSERT_TRUE(InputErrorCodes.IsEmpty());
  // Dead: 3wL/8 = 15, 10wL/8 = 50, 15 kN.
  ExpectAllClose(f.Reactions(1), {15, 50, 15}, "dead reactions");
  // Live, P at the middle of span 1 of two: support moment 3PL/32 = 3.75
  // kNm; reactions P/2 - 3.75/4 = 4.0625, P/2 + 2 x 0.9375 = 6.875 and
  // -0.9375 kN.
  ExpectAllClose(f.Reactions(2), {4.0625, 6.875, -0.9375}, "live reactions");
  // The combination of the dead load alone (heading 1, factored).
  const double factor = m.LCFactorsCollection()->GetLoadCombinationFactors(1)->lSStrength()->deadLoad();
  EXPECT_NEAR(GetCombinationLateralReaction(m, lat_XAxis, 1, 2, true), 50 * factor, 1e-9);
}

}  // namespace
