// A member calculated through its Calculate and the installed engine:
// design cases, the stud group's repeat of its critical case, loads-only
// analysis and the early returns, with the textbook values beside them.
#include <gtest/gtest.h>

#include <cmath>

#include "CompMemberCalculation.h"
#include "CompResultSummary.h"
#include "CriticalFactors.h"
#include "DesignCheckDispatch.h"
#include "MemberCalculationTestSupport.h"
#include "MemberSpanConcreteData.h"
#include "VeskCompMaterialData.h"
#include "VeskCompMemberSingleLoad.h"
#include "VeskCompMemberSingleLoadCollection.h"

namespace {

using namespace calculation_test;

// Two continuous spans 3000 and 4000 under w = 10 kN/m (three-moment
// equation, equal EI): M_B = w (L1^3 + L2^3) / (8 (L1 + L2))
// = 10 (27 + 64) / 56 = 16.25 kNm; R_A = wL1/2 - M_B/L1 = 15 - 5.41667
// = 9.58333, R_C = wL2/2 - M_B/L2 = 20 - 4.0625 = 15.9375, R_B = 70 - R_A
// - R_C = 44.47917 kN.
constexpr double kRA = 15 - 16.25 / 3, kRC = 20 - 16.25 / 4, kRB = 70 - kRA - kRC;

TEST_F(CalculationTest, TwoSpanConcreteBeamCalculatesToTheTextbookReactions) {
  Build();
  AddLoad("A", "U", "10");
  Calculate();
  ASSERT_TRUE(InputErrorCodes.IsEmpty()) << CodesAndMessages();
  EXPECT_TRUE(member->calculated());
  const std::vector<double> r = Reactions(1);
  ASSERT_EQ(r.size(), 3u);
  EXPECT_NEAR(r[0], kRA, 1e-6);
  EXPECT_NEAR(r[1], kRB, 1e-6);
  EXPECT_NEAR(r[2], kRC, 1e-6);
  // Combination 1 is heading 1, 1.35 G: 1.35 x 44.47917 = 60.04688 kN.
  const double dead = Heading(1)->lSStrength()->deadLoad();
  EXPECT_NEAR(CompMemberEngine()->GetCombinationReaction(*member, true, 1, 2), dead * kRB, 1e-6);
  // One design case, not repeated.
  EXPECT_EQ(member->compData.CurrentCriticalCase, 1);
  EXPECT_TRUE(member->compData.CalculateCriticalCase);
  EXPECT_FALSE(member->compData.UpdateResultEnvelope);
  EXPECT_EQ(member->numberOfCriticalStressFactors(), 1);
  // The section has no bars: every bending check has no capacity, 999,
  // so the member fails on moment in combination 1 and says what was left
  // unchecked.
  EXPECT_EQ(member->calculationStatus(), cst_CalculationFailed);
  EXPECT_DOUBLE_EQ(member->compData.Maxf_F, 999);
  EXPECT_EQ(member->compData.Maxf_FFrom.ToString(), QStringLiteral("Moment, DL"));
  EXPECT_EQ(X().criticalComb(), 1);
  EXPECT_FALSE(MemberFullyChecked(*member));
  const auto* factor = dynamic_cast<const CriticalFactorsClass*>(member->GetCriticalStressFactor(1));
  ASSERT_TRUE(factor);
  EXPECT_DOUBLE_EQ(factor->factorsData.CheckRatio, 999);
}

// A calculation keeps the member's geometry only while it runs: the second
// span lengthened to 5000 after a calculation, the member is 8000 long at
// once and the next calculation takes the new spans. M_B = 10 (27 + 125) /
// (8 x 8) = 23.75 kNm; R_A = 15 - 23.75 / 3 = 7.08333, R_C = 25 - 23.75 / 5
// = 20.25, R_B = 80 - R_A - R_C = 52.66667 kN.
TEST_F(CalculationTest, SpansEditedAfterACalculationAreTheOnesTheNextOneTakes) {
  Build();
  AddLoad("A", "U", "10");
  Calculate();
  ASSERT_TRUE(InputErrorCodes.IsEmpty()) << CodesAndMessages();
  ASSERT_DOUBLE_EQ(member->memberLength(), 7000);
  member->compData.BM_lengthXAxis = QStringLiteral("3000 5000");
  member->RecalculateSpans(lat_XAxis);
  EXPECT_DOUBLE_EQ(member->memberLength(), 8000);
  Calculate();
  ASSERT_TRUE(InputErrorCodes.IsEmpty()) << CodesAndMessages();
  const double mB = 10.0 * (27 + 125) / 64, rA = 15 - mB / 3, rC = 25 - mB / 5;
  const std::vector<double> r = Reactions(1);
  ASSERT_EQ(r.size(), 3u);
  EXPECT_NEAR(r[0], rA, 1e-6);
  EXPECT_NEAR(r[1], 80 - rA - rC, 1e-6);
  EXPECT_NEAR(r[2], rC, 1e-6);
  EXPECT_DOUBLE_EQ(X().GetReaction(3)->distance(), 8000);
}

// Reinforced top and bottom, 4N20 (1256.6 mm2) 60 from each face, N32,
// 300 wide: AS 3600-2001 8.1.2.2 with gamma 0.822 (the span data's) and
// strain compatibility, the bars on the compression side taking part:
// 0.85 x 32 x 300 x 0.822 dn + 1256.6 x 600 (dn - 60) / dn = 1256.6 x 500
// gives dn = 73.29 mm, sigma_sc = 108.8 MPa; Cc = 491.59 kN at gamma dn / 2
// = 30.12 mm, Cs = 136.72 kN at 60 mm; Mu = 491.59 x 0.5099 + 136.72 x
// 0.480 = 316.28 kNm, phi Mu = 0.8 Mu = 253.02 kNm, sagging and hogging
// alike. w = 10 kN/m at 1.35 G: M* over B = 1.35 x 16.25 = 21.94 kNm,
// ratio 21.94 / 253.03 = 0.0867: a pass, the checks the concrete route
// leaves out flagged: not fully checked, never a plain pass.
constexpr double kPhiMu = 253.02;

TEST_F(CalculationTest, AReinforcedBeamPassesItsHoggingMomentButIsNotFullyChecked) {
  Build();
  Reinforce();
  AddLoad("A", "U", "10");
  Calculate();
  ASSERT_TRUE(InputErrorCodes.IsEmpty()) << CodesAndMessages();
  EXPECT_EQ(member->calculationStatus(), cst_CalculationNotFullyChecked);
  EXPECT_EQ(member->checksNotMade(),
            QStringList{QString::fromLatin1(DesignCheckTable(DesignCheckRoute::Concrete).notChecked)});
  EXPECT_NEAR(member->compData.Maxf_F, 1.35 * 16.25 / kPhiMu, 2e-4);
  EXPECT_EQ(member->compData.Maxf_FFrom.ToString(), QStringLiteral("Moment, DL"));
  EXPECT_FALSE(MemberFullyChecked(*member));
  // The governing point is beside the inner support.
  double distance = 0;
  ASSERT_TRUE(CompMemberEngine()->FindCriticalCheckPoint(*member, at_Moment, 1, distance));
  EXPECT_NEAR(distance, 3000, 0.01);
  EXPECT_NEAR(Reactions(1)[1], kRB, 1e-6);
}

// The same beam with no load: no combination is set on either axis, so
// nothing was checked (its summary prints "No loads applied"); it reads
// not fully checked, never a pass, and no ratio of 0 stands as its verdict.
TEST_F(CalculationTest, ABeamWithNoLoadIsNotFullyCheckedNeverAPass) {
  Build();
  Reinforce();
  Calculate();
  ASSERT_TRUE(InputErrorCodes.IsEmpty()) << CodesAndMessages();
  ASSERT_TRUE(member->calculated());
  EXPECT_EQ(member->calculationDataX()->LCCollection()->numberOfSetLoadCombinations(), 0);
  EXPECT_EQ(member->calculationStatus(), cst_CalculationNotFullyChecked);
  EXPECT_TRUE(member->checksNotMade().contains(QString::fromLatin1(kNoLoadsNotChecked)));
  EXPECT_FALSE(MemberFullyChecked(*member));
  EXPECT_FALSE(member->calculatedOkAll());
}

// A member whose only load is its own weight is checked on that weight, but
// nothing of what it is to carry was applied: it reads not fully checked,
// "no load applied", never a pass. A load that stays once the self weight
// is taken away (SW + 1, a point load beside it) clears it; a zero load
// does not.
TEST_F(CalculationTest, AMemberUnderItsSelfWeightAloneIsNotFullyCheckedNeverAPass) {
  const QString selfWeightOnly = QString::fromLatin1(kSelfWeightOnlyNotChecked);
  const struct {
    std::vector<std::array<const char*, 4>> loads;
    bool onlySelfWeight;
  } cases[] = {
      {{{"A", "U", "SW 'self weight", ""}}, true},
      {{{"A", "U", "SW*1.2 'self weight", ""}, {"2", "U", "0", ""}}, true},
      {{{"A", "U", "SW+1", ""}}, false},
      {{{"A", "U", "SW 'self weight", ""}, {"2", "P", "5", "1500"}}, false},
      {{{"A", "U", "10", ""}}, false},
  };
  Build();
  Reinforce();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.loads.back()[2]);
    member->ClearLoads();
    for (const auto& l : c.loads) AddLoad(l[0], l[1], l[2], l[3]);
    Calculate();
    ASSERT_TRUE(InputErrorCodes.IsEmpty()) << CodesAndMessages();
    ASSERT_TRUE(member->calculated());
    EXPECT_GT(member->calculationDataX()->LCCollection()->numberOfSetLoadCombinations(), 0);
    EXPECT_EQ(member->checksNotMade().contains(selfWeightOnly), c.onlySelfWeight)
        << member->checksNotMade().join(u'|').toStdString();
    EXPECT_FALSE(member->checksNotMade().contains(QString::fromLatin1(kNoLoadsNotChecked)));
    if (c.onlySelfWeight) {
      EXPECT_EQ(member->calculationStatus(), cst_CalculationNotFullyChecked);
      EXPECT_FALSE(MemberFullyChecked(*member));
    }
  }
}

}  // namespace

namespace {

// P = 5 kN at 1500 on span 1 of the same beam: the three-moment load term
// P a (L1^2 - a^2) / L1 = 5 x 1.5 x (9 - 2.25) / 3 = 16.875 gives
// M_B = 16.875 / (2 x 7) = 1.205357 kNm; R_A = P/2 - M_B/L1 = 2.098214,
// R_C = -M_B/L2 = -0.301339, R_B = P - R_A - R_C = 3.203125 kN.
constexpr double kPointMB = 16.875 / 14;
const std::vector<double> kPointReactions{2.5 - kPointMB / 3, 5 - (2.5 - kPointMB / 3) + kPointMB / 4, -kPointMB / 4};

class StudGroupTest : public CalculationTest {
 protected:
  // Dead 10 kN/m and three single loads at 1500 (5, 10 and 15 kN unless
  // given).
  void BuildStuds(const char* magnitudes = "{5}{10}{15}", bool reinforced = false) {
    Build();
    if (reinforced) Reinforce();
    AddLoad("A", "U", "10");
    AddLoad("M", "P", magnitudes, "1500");
    member->UpdateMultipleLoadData();
    ASSERT_EQ(member->memberSingleLoadsX()->numberOfMemberLoads(), 3);
    ASSERT_TRUE(member->designGroupOfStuds());
  }
  // The last case's single-load reactions, scaled back to 5 kN.
  double SingleLoadMagnitude() {
    const std::vector<double> r = Reactions(2);
    return r.size() == 3 ? r[0] / kPointReactions[0] * 5 : 0;
  }
};

TEST_F(StudGroupTest, EveryCaseRunsThenTheCriticalOneIsCalculatedAgain) {
  BuildStuds();
  Calculate();
  ASSERT_TRUE(InputErrorCodes.IsEmpty()) << CodesAndMessages();
  // One factor per single load; no bars in the section, so every case
  // fails its bending at 999 and the tie keeps case 1.
  EXPECT_EQ(member->numberOfCriticalStressFactors(), 3);
  EXPECT_EQ(member->compData.CriticalCase, 1);
  EXPECT_EQ(member->compData.CurrentCriticalCase, 1);
  EXPECT_TRUE(member->compData.CalculateCriticalCase);
  // The repeat holds case 1: dead load and the 5 kN single load.
  ASSERT_EQ(X().calcLCCollection()->numberOfLoadCases(), 2);
  const std::vector<double> r = Reactions(2);
  ASSERT_EQ(r.size(), 3u);
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(r[i], kPointReactions[i], 1e-6) << i;
  // A stud group is never calculated about Y.
  EXPECT_EQ(member->calculationDataY()->numberOfCheckPoints(), 0);
}

// Each single load P at 1500 with the dead load, all at 1.35 G: under
// the load M = 1.35 (3.125 + 0.41964 x 1.5 P) (dead: R_A 1.5 - 10 x
// 1.5^2 / 2 = 3.125 kNm; R_A = 0.41964 P from the three-moment case
// above), over B 1.35 (16.25 + 0.24107 P). P = 50: 46.71 and 38.21 kNm,
// ratio 46.71 / 253.03 = 0.1846; P = 200: 174.17 kNm, 0.6884; P = 100:
// 89.20 kNm, 0.3525. Case 2 governs and is calculated again.
TEST_F(StudGroupTest, TheCaseWithTheLargestRatioIsCalculatedAgain) {
  BuildStuds("{50}{200}{100}", true);
  Calculate();
  ASSERT_TRUE(InputErrorCodes.IsEmpty()) << CodesAndMessages();
  ASSERT_EQ(member->numberOfCriticalStressFactors(), 3);
  const double expected[] = {0.1846, 0.6884, 0.3525};
  for (int k = 1; k <= 3; ++k)
    EXPECT_NEAR(CriticalStressFactor(*member, k)->factorsData.CheckRatio, expected[k - 1], 1e-3) << k;
  EXPECT_EQ(member->compData.CriticalCase, 2);
  EXPECT_EQ(member->compData.CurrentCriticalCase, 2);
  EXPECT_NEAR(SingleLoadMagnitude(), 200, 1e-6);
  EXPECT_NEAR(member->compData.Maxf_F, 0.6884, 1e-3);
  // Concrete shear is not checked: the stud group passes what it checked.
  EXPECT_EQ(member->calculationStatus(), cst_CalculationNotFullyChecked);
}

TEST_F(StudGroupTest, WithoutAFullCalculationTheLastCaseStands) {
  BuildStuds();
  Calculate(false);
  ASSERT_TRUE(InputErrorCodes.IsEmpty()) << CodesAndMessages();
  EXPECT_EQ(member->compData.CurrentCriticalCase, 3);
  EXPECT_NEAR(SingleLoadMagnitude(), 15, 1e-6);
}

TEST_F(StudGroupTest, ALoadNotToApplyStillCountsAsACase) {
  BuildStuds();
  member->memberSingleLoadsX()->GetMemberLoad(2)->setToApply(false);
  Calculate(false);
  ASSERT_TRUE(InputErrorCodes.IsEmpty()) << CodesAndMessages();
  EXPECT_EQ(member->numberOfCriticalStressFactors(), 3);
  // Case 3 has no third single load to apply: the dead load alone.
  EXPECT_EQ(member->compData.CurrentCriticalCase, 3);
  EXPECT_EQ(X().calcLCCollection()->numberOfLoadCases(), 1);
}

TEST_F(CalculationTest, AnalyseLoadsOnlySummarisesWithoutChecks) {
  Build();
  AddLoad("A", "U", "10");
  member->compData.AnalyseLoadsOnly = true;
  Calculate();
  ASSERT_TRUE(InputErrorCodes.IsEmpty()) << CodesAndMessages();
  EXPECT_EQ(member->numberOfCriticalStressFactors(), 0);
  EXPECT_DOUBLE_EQ(member->compData.Maxf_F, 0);
  // No design check ran: never a pass.
  EXPECT_EQ(member->calculationStatus(), cst_CalculationNotFullyChecked);
  EXPECT_EQ(member->checksNotMade(), QStringList{QString::fromLatin1(kLoadsOnlyNotChecked)});
  EXPECT_NEAR(Reactions(1)[1], kRB, 1e-6);
}

TEST_F(CalculationTest, EmptySpanListsRecordCodesZeroAndOneAndLeaveTheStatus) {
  member = VeskCompMemberClass::CreateMember(&job);
  member->compData.ApplySameSpan = false;
  member->setCalculationStatus(cst_CalculationPass);
  CalculateCompMember(true, *member, nullptr, nullptr);
  EXPECT_TRUE(InputErrorCodes.Contains(icc_NoSpansFirstAxis));
  EXPECT_TRUE(InputErrorCodes.Contains(icc_NoSpansSecondAxis));
  EXPECT_FALSE(InputErrorCodes.Contains(icc_CalculationHalted));
  EXPECT_EQ(member->calculationStatus(), cst_CalculationPass);
  EXPECT_EQ(member->compData.CurrentCriticalCase, 0);
}

TEST_F(CalculationTest, AnUndefinedVariableHoldsTheMemberAndMarksItToCalculate) {
  Build();
  AddLoad("A", "U", "10*LW3");
  Calculate();
  EXPECT_TRUE(InputErrorCodes.Contains(icc_CalculationHalted));
  EXPECT_TRUE(materials_test::RecordedMessages().join(' ').contains("The variable LW3 has not been defined"));
  EXPECT_EQ(member->calculationStatus(), cst_CalculationHeld);
  EXPECT_FALSE(member->calculated());
  EXPECT_FALSE(member->compData.CalculateCriticalCase);
  EXPECT_EQ(X().numberOfCheckPoints(), 0);
}

TEST_F(CalculationTest, AHaltInTheSpanSetUpStopsTheCaseBeforeItsPoints) {
  Build();
  AddLoad("A", "U", "10");
  // A section the library no longer has: the span records cannot be set up.
  member->materialData()->concreteData()->concreteData.ConcreteMaterialName.Assign(QStringLiteral("Gone"));
  member->materialData()->concreteData()->FixUp();
  Calculate();
  EXPECT_TRUE(materials_test::RecordedMessages().join(' ').contains("Failed to set member Cope/Taper data"));
  EXPECT_TRUE(InputErrorCodes.Contains(icc_CalculationHalted));
  EXPECT_EQ(member->calculationStatus(), cst_CalculationHeld);
  EXPECT_EQ(X().numberOfCheckPoints(), 0);
  EXPECT_EQ(X().numberOfReactions(), 0);
  EXPECT_EQ(member->numberOfCriticalStressFactors(), 0);
}

}  // namespace
