// From the loads a designer types on a member to its check point actions:
// member loads, load cases and combinations, the calculation input, the
// calculation load cases and the axis analysis.
#include <gtest/gtest.h>

#include "AxisTestSupport.h"
#include "MemberLoadSteps.h"
#include "VeskCompCommonLCFactorsCollection.h"
#include "VeskCompLoadCase.h"
#include "VeskCompLoadCombinationFactors.h"
#include "VeskCompMemberLoad.h"
#include "VeskCompMemberLoadCollection.h"
#include "VeskCompModel.h"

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

TEST_F(MemberLoadStepsTest, ALoadTakesTheReactionOfTheMemberItNames) {
  VeskCompModelClass model(&job);
  const auto add = [&model](const char* mark) {
    VeskCompMemberClass* m = model.CreateAndAddCompMember(false);
    m->setMarkName(QString::fromLatin1(mark));
    m->CreateAndAddMemberSpan(true, OnAxis(0), OnAxis(4000));
    for (double x : {0.0, 4000.0}) m->CreateAndAddMemberSupport(true, OnAxis(x))->setSupportType(mst_Pin);
    return m;
  };
  // B1, calculated: support 1 reacts 12.0 kN (elastic) in combination 1
  // and 18.4 kN in combination 2, both headings passed on to others.
  VeskCompMemberClass* b1 = add("B1");
  for (int j : {1, 2}) b1->appliedLCFactorsCollection()->UpdateLoadCombinationFactors(*b1->LCFactorsCollection(), j);
  for (int j : {1, 2}) b1->appliedLCFactorsCollection()->GetLoadCombinationFactors(j)->setApplyToOther(true);
  b1->calculationDataX()->UpdateCombinationDataList(2);
  for (int j : {1, 2})
    for (int s = 0; s < 2; ++s) b1->calculationDataX()->GetCombinationData(j)->CreateAndAddReactionData();
  b1->calculationDataX()->GetCombinationData(1)->GetReactionData(1)->globalData()->reactionData.ElasticReaction = 12.0;
  b1->calculationDataX()->GetCombinationData(2)->GetReactionData(1)->globalData()->reactionData.ElasticReaction = 18.4;
  b1->setCalculated(true);
  VeskCompMemberClass* b2 = add("B2");
  VeskCompMemberLoadClass* load = b2->memberLoadsX()->CreateAndAddMemberLoad();
  load->setLoadCase(QStringLiteral("A"));
  load->setLoadType(QStringLiteral("P"));
  load->setMagnitude(QStringLiteral("r>1b1"));
  load->setLocation(QStringLiteral("2000"));
  ClearInputErrors();
  ASSERT_TRUE(BuildMemberAxisLoadCases(*b2, lat_XAxis));
  const VeskCompLoadCaseCollectionClass& lcs = *b2->LCCollectionX();
  ASSERT_EQ(lcs.numberOfLoadCases(), 2);
  EXPECT_EQ(lcs.GetLoadCase(1)->magnitude(), QStringLiteral("12.0000*1.00"));
  EXPECT_EQ(lcs.GetLoadCase(2)->magnitude(), QStringLiteral("(18.4000-(12.0000))*1.00"));
  // Combination 2 with B2's own heading 2: G x 12.0 + Q x 6.4.
  const VeskCompLoadCombinationFactorsClass* h2 = b2->LCFactorsCollection()->GetLoadCombinationFactors(2);
  const McKCombinationCaseClass* strength = lcs.GetLoadCombination(2)->LSStrengthCombFactors();
  EXPECT_TRUE(lcs.GetLoadCombination(2)->appliedAxis());
  EXPECT_DOUBLE_EQ(strength->GetCombinationFact(1)->fact(), h2->lSStrength()->deadLoad());
  EXPECT_DOUBLE_EQ(strength->GetCombinationFact(2)->fact(), h2->lSStrength()->liveLoad());
  // Not yet calculated, B1 gives 0.00.
  b1->setCalculated(false);
  ASSERT_TRUE(BuildMemberAxisLoadCases(*b2, lat_XAxis));
  EXPECT_EQ(lcs.GetLoadCase(1)->magnitude(), QStringLiteral("0.0000*1.00"));
}

TEST_F(MemberLoadStepsTest, StoredLoadCasesFollowTheMember) {
  AxisMemberFixture f(&job, {0, 6000}, {mst_Pin, mst_Pin});
  VeskCompMemberClass& m = *f.member;
  VeskCompLoadCaseCollectionClass& lcs = *m.LCCollectionX();
  lcs.CreateAndAddLoadCase11()->setToApply(true);
  lcs.CreateAndAddLoadCase11()->setToApply(true);
  // Case 1 in combinations 1 and 2, case 2 (live) in combination 2 only.
  const double factors[2][2] = {{1.35, 0}, {1.2, 1.5}};
  for (int p = 1; p <= 2; ++p)
    for (int u = 1; u <= 2; ++u)
      for (McKCombinationCaseClass* set : lcs.GetLoadCombination(p)->combinationCases())
        set->GetCombinationFact(u)->setFact(factors[p - 1][u - 1]);
  m.compData.UseVeskDLDLoadStructure = true;
  ASSERT_TRUE(BuildMemberLoadCases(m));
  const VeskCompLoadCombinationFactorsClass* h1 = m.LCFactorsCollection()->GetLoadCombinationFactors(1);
  const VeskCompLoadCombinationFactorsClass* h2 = m.LCFactorsCollection()->GetLoadCombinationFactors(2);
  const VeskCompLoadCombinationDataClass* c2 = lcs.GetLoadCombination(2);
  EXPECT_TRUE(c2->appliedAxis());
  EXPECT_EQ(c2->name(), h2->name());
  // Its label is the number of the heading applied to the member under that
  // name.
  const VeskCompLoadCombinationFactorsClass* applied2 =
      m.appliedLCFactorsCollection()->GetLoadCombinationFactorsByName(h2->name());
  ASSERT_NE(applied2, nullptr);
  EXPECT_EQ(c2->labelNumber(), applied2->combinationNumber());
  EXPECT_FALSE(lcs.GetLoadCombination(3)->appliedAxis());
  // The dead case keeps heading 1's name in both; the live case takes
  // combination 2's.
  EXPECT_EQ(lcs.GetLoadCase(1)->GetHeadings(2), h1->name());
  EXPECT_EQ(lcs.GetLoadCase(2)->GetHeadings(2), h2->name());
  EXPECT_EQ(lcs.GetLoadCase(2)->baseCaseNumber(), 2);
  // On a steel span every case creeps as a dead load: j2 = 2.
  EXPECT_EQ(lcs.GetLoadCase(2)->GetSpanData(1)->J2S(), 2.0);
}

}  // namespace
