// The result summary of a design case from check points filled by hand.
#include <cmath>
#include <limits>

#include "CompResultSummary.h"
#include "ConcreteCheckPoint.h"
#include "ConcreteDesignValues.h"
#include "DesignCheckDispatch.h"
#include "DriverTestSupport.h"
#include "VeskCompCommonLCFactorsCollection.h"
#include "VeskCompLoadCombinationFactors.h"
#include "../concrete/ConcreteEngineTestSupport.h"

using namespace driver_test;

namespace {

// Gives the same limits whatever pair of integers it is passed, so the expected flags below depend
// on the deflections alone. By position: 10 mm for a cantilever, span / 250 and 20 mm for a span
// between supports.
SpanDeflectionLimits SummaryTestLimits(int, int) { return {10, 250, 20, true}; }

}  // namespace

// Shear and moment ratios sit at the same point of combination 3. The larger one, 0.92, goes to
// column 5 and names the governing action, while the smaller one must survive in the values kept
// per action.
TEST_F(DriverTest, TheLargestRatioOfAPointGovernsItsCombination) {
  Build({0, 6000});
  Apply(X(), 3);
  VeskCompCheckPointClass* p = Point(3000);
  SetRatio(p, at_Shear, 3, 0.85);
  SetRatio(p, at_Moment, 3, 0.92);
  UpdateCompResultSummary(*member, nullptr, SummaryTestLimits);
  EXPECT_DOUBLE_EQ(X().GetOutPutValues(3, 5), 0.92);
  EXPECT_EQ(X().GetFailStr(3), QLatin1Char('m'));
  EXPECT_EQ(X().GetOutPutStrings(3, 5), QStringLiteral(" [m]"));
  // The text is compared over its first 25 characters only, so a long combination heading is
  // expected to arrive cut.
  EXPECT_EQ(member->compData.Maxf_FFrom.ToString(),
            (QStringLiteral("Moment, ") + member->LCFactorsCollection()->GetCombinedHeading(3)).left(25));
  EXPECT_EQ(member->compData.Maxf_FAxis.ToString(), QStringLiteral("x axis"));
  EXPECT_DOUBLE_EQ(member->compData.Maxf_F, 0.92);
  EXPECT_DOUBLE_EQ(X().GetAllf_F(3, at_Shear), 0.85);
  // Chart series 2 carries the shear ratio and series 3 the moment ratio, so neither is
  // overwritten by the governing value.
  EXPECT_DOUBLE_EQ(X().GetChartMax(3, 2), 0.85);
  EXPECT_DOUBLE_EQ(X().GetChartMax(3, 3), 0.92);
  EXPECT_EQ(X().criticalComb(), 3);
  EXPECT_DOUBLE_EQ(X().summary().MaxRatio, 0.92);
  EXPECT_EQ(member->calculationStatus(), cst_CalculationPass);
}

// On a tie the later combination replaces the earlier one, so 0.5 in combinations 2 and 4 gives 4.
// Changing how equal ratios are compared would change the reported combination.
TEST_F(DriverTest, EqualRatiosGiveTheLaterCombinationAndARatioAboveOneFails) {
  Build({0, 6000});
  for (int c : {2, 4}) Apply(X(), c);
  VeskCompCheckPointClass* p = Point(3000);
  SetRatio(p, at_Moment, 2, 0.5);
  SetRatio(p, at_Moment, 4, 0.5);
  UpdateCompResultSummary(*member, nullptr, SummaryTestLimits);
  EXPECT_EQ(X().criticalComb(), 4);

  // The second run works on the same member without a new Build. The critical combination has to
  // move back from 4 to 2, so the summary may not hold on to its earlier answer. Moment stays at
  // 0.5, which is why only the shear flag is expected.
  SetRatio(p, at_Shear, 2, 1.2);
  UpdateCompResultSummary(*member, nullptr, SummaryTestLimits);
  EXPECT_EQ(X().criticalComb(), 2);
  EXPECT_TRUE(X().summary().ShearExceeded);
  EXPECT_TRUE(X().summary().BeamOverStressed);
  EXPECT_FALSE(X().summary().MomentExceeded);
  EXPECT_EQ(member->calculationStatus(), cst_CalculationFailed);
}

// A ratio or deflection that is not a number was not worked out: it fails
// (999, as a check without capacity, and a deflection beyond its limit),
// never passes as NaN compared false would.
TEST_F(DriverTest, ANotANumberRatioOrDeflectionFailsTheMember) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  for (double bad : {nan, inf}) {
    Build({0, 6000});
    Apply(X(), 2);
    VeskCompCheckPointClass* p = Point(3000);
    SetRatio(p, at_Shear, 2, 0.4);
    SetRatio(p, at_Moment, 2, bad);
    // The bad ratio already reads back as the no-result value before the summary runs, so the
    // summary compares finite numbers here.
    EXPECT_DOUBLE_EQ(p->GetIntAct(at_Moment)->GetCombinationData(2)->checkRatio(), kNoResultCheckRatio);
    UpdateCompResultSummary(*member, nullptr, SummaryTestLimits);
    EXPECT_DOUBLE_EQ(X().GetOutPutValues(2, 5), 999) << bad;
    EXPECT_EQ(X().GetFailStr(2), QLatin1Char('m')) << bad;
    EXPECT_DOUBLE_EQ(member->compData.Maxf_F, 999) << bad;
    EXPECT_TRUE(std::isfinite(X().summary().MaxRatio)) << bad;
    EXPECT_EQ(member->calculationStatus(), cst_CalculationFailed) << bad;
  }
  Build({0, 6000});
  Apply(X(), 2);
  // Unlike the ratios above, the deflection is set directly as not a number, with no strength
  // ratio beside it. The failure can therefore come only from the summary's own handling of the
  // deflection.
  Point(3000)->SetInternalAction(at_Deflect)->GetCombinationData(2)->setResultValue(nan);
  UpdateCompResultSummary(*member, nullptr, SummaryTestLimits);
  EXPECT_EQ(X().GetDefLimitArray(2, 1), 1);
  EXPECT_TRUE(X().summary().DeflectionExceeded);
  EXPECT_EQ(member->calculationStatus(), cst_CalculationFailed);
  // Each of the 15 output columns must stay finite, so the bad deflection may raise a flag but may
  // not reach a reported figure.
  for (int column = 1; column <= 15; ++column) EXPECT_TRUE(std::isfinite(X().GetOutPutValues(2, column))) << column;
}

TEST_F(DriverTest, PointsAtSupportsGiveNoRatios) {
  Build({0, 6000});
  Apply(X(), 1);
  // Position 0 is a support. If this point counted, its ratio of 3.0 would fail the member;
  // instead column 5 stays 0 and the member passes.
  SetRatio(Point(0), at_Moment, 1, 3.0);
  UpdateCompResultSummary(*member, nullptr, SummaryTestLimits);
  EXPECT_DOUBLE_EQ(X().GetOutPutValues(1, 5), 0);
  EXPECT_EQ(member->calculationStatus(), cst_CalculationPass);
}

TEST_F(DriverTest, FactoredActionsFillTheFirstColumns) {
  Build({0, 6000});
  Apply(X(), 2, 1.5);
  struct Row {
    double x, axial, shear, moment;
  };
  // The signs are mixed on purpose: axial is judged by size, shear has two equal sizes of opposite
  // sign, and moment needs both its lowest and its highest value.
  for (const Row& r : {Row{1000, -4, 20, 50}, Row{3000, 6, -20, 90}, Row{5000, 2, -10, -30}}) {
    VeskCompCheckPointClass* p = Point(r.x);
    p->SetInternalAction(at_Axial)->GetLoadCaseData(1)->setApplied(r.axial);
    p->SetInternalAction(at_Shear)->GetLoadCaseData(1)->setApplied(r.shear);
    p->SetInternalAction(at_Moment)->GetLoadCaseData(1)->setApplied(r.moment);
  }
  UpdateCompResultSummary(*member, nullptr, SummaryTestLimits);
  // x 1.5: axial -6 and 9 -> 9 (the larger size); shear 30 and -30 -> 30
  // (the positive one on equal size); moments -45 to 135.
  EXPECT_DOUBLE_EQ(X().GetOutPutValues(2, 1), 9);
  EXPECT_DOUBLE_EQ(X().GetOutPutValues(2, 2), 30);
  // Columns 3 and 4 keep the sign of the applied moment: -30 x 1.5 = -45 is the lowest and 90 x
  // 1.5 = 135 the highest.
  EXPECT_DOUBLE_EQ(X().GetOutPutValues(2, 3), -45);
  EXPECT_DOUBLE_EQ(X().GetOutPutValues(2, 4), 135);
  EXPECT_TRUE(X().summary().AxialStrainFound);
  // The per-case texts of the breakdown.
  const auto* share = X().GetCheckPoint(2)->GetIntAct(at_Moment)->GetLoadCaseData(1)->GetCombinationData(2);
  EXPECT_DOUBLE_EQ(share->resultValue(), 135);
  EXPECT_TRUE(share->resultString().endsWith(QStringLiteral(" x 1.50")));
  // The combination's own moment has the opposite sign to the load case's share: 90 x 1.5 is 135
  // in the share and -135 here. Code that reads both must not mix the two conventions.
  EXPECT_DOUBLE_EQ(X().GetCheckPoint(2)->GetIntAct(at_Moment)->GetCombinationData(2)->resultValue(), -135);
}

TEST_F(DriverTest, CantileverDeflectionFillsColumnEight) {
  Build({0, 4000, 6000});
  // Freeing the last support turns the part from 4000 to 6000 into a cantilever. Its tip lies at a
  // support position, yet the deflection there still counts.
  member->GetMemberSupport(3)->setSupportType(mst_Free);
  Apply(X(), 2);
  VeskCompCheckPointClass* tip = Point(6000, 2);
  tip->SetInternalAction(at_Deflect)->GetCombinationData(2)->setResultValue(-12);
  UpdateCompResultSummary(*member, nullptr, SummaryTestLimits);
  // The deflection is reported by size, so -12 becomes 12, and the text beside it names span 2.
  EXPECT_DOUBLE_EQ(X().GetOutPutValues(2, 8), 12);
  EXPECT_EQ(X().GetOutPutStrings(2, 8), QStringLiteral(" [2]"));
  EXPECT_TRUE(X().summary().CantDeflectionFound);
  // 12 mm is above the cantilever maximum of 10 mm.
  EXPECT_EQ(X().GetDefLimitArray(2, 3), 1);
  EXPECT_TRUE(X().summary().DeflectionExceeded);
  EXPECT_EQ(member->calculationStatus(), cst_CalculationFailed);
}

TEST_F(DriverTest, SpanDeflectionFillsColumnsSixAndSeven) {
  Build({0, 6000});
  Apply(X(), 2);
  Point(3000)->SetInternalAction(at_Deflect)->GetCombinationData(2)->setResultValue(-15);
  UpdateCompResultSummary(*member, nullptr, SummaryTestLimits);
  // 6000 / 15 = 400 against span / 250, 15 mm against 20 mm: within both.
  EXPECT_DOUBLE_EQ(X().GetOutPutValues(2, 6), 15);
  // Column 7 holds span over deflection, where a larger figure means a stiffer span; 400 is within
  // the limit because it is above 250.
  EXPECT_DOUBLE_EQ(X().GetOutPutValues(2, 7), 400);
  EXPECT_EQ(X().GetOutPutStrings(2, 6), QString());  // one span: no span number
  EXPECT_DOUBLE_EQ(member->compData.MaxDeflection, 15);
  EXPECT_FALSE(X().summary().DeflectionExceeded);
  EXPECT_EQ(member->calculationStatus(), cst_CalculationPass);
}

TEST_F(DriverTest, ReactionsTurnIntoGlobalDirections) {
  Build({0, 6000});
  member->compData.MemberRotation = 30;
  VeskCompCalculationDataClass& y = *member->calculationDataY();
  Apply(X(), 1);
  Apply(y, 1);
  // Both axes need a reaction at the same position, even though y carries none, because each
  // global value combines the two local ones.
  for (VeskCompCalculationDataClass* g : {&X(), &y}) {
    CalcReactionClass* r = g->CreateAndAddReaction();
    r->setIsApplied(true);
    r->setDistance(0);
    while (r->numberOfLCData() < 1) r->CreateAndAddLCData();
    // A record is added only when there is none, so that index 1, read below, exists.
    if (g->GetCombinationData(1)->numberOfReactionData() == 0) g->GetCombinationData(1)->CreateAndAddReactionData();
    r->GetLCData(1)->setLateralReaction(g == &y ? 0 : 10);
  }
  UpdateGlobalReactions(*member);
  // cos 30 x 10 - sin 30 x 0 = 8.660; cos 30 x 0 + sin 30 x 10 = 5.000 kN
  const auto& gx = X().GetCombinationData(1)->GetReactionData(1)->globalData()->reactionData;
  const auto& gy = y.GetCombinationData(1)->GetReactionData(1)->globalData()->reactionData;
  // 8.660 is itself rounded from 8.66025, hence the wider tolerance than for the 5.000 below.
  EXPECT_NEAR(gx.ActualReaction, 8.660, 0.0005);
  EXPECT_NEAR(gy.ActualReaction, 5.000, 1e-9);
  // The local reaction keeps its unturned 10 kN; only the global record holds the rotated value.
  EXPECT_DOUBLE_EQ(X().GetCombinationData(1)->GetReactionData(1)->localData()->reactionData.ActualReaction, 10);
}

// Simple span 6000, 300 x 600, 4N20 bottom, f'c 32: phi Mu = 252.08 kNm.
// Bending passes at 45 kN/m and fails at 60; the shear the concrete route
// does not check keeps the passing beam from a pass.
TEST_F(DriverTest, ConcreteBendingFailsOrTheUncheckedShearKeepsItFromAPass) {
  using namespace concrete_engine_test;
  // The capacity does not depend on the load, so one calculation serves both rows.
  const ConcreteBendingCapacity capacity =
      CalculateConcreteBendingCapacity(Rectangle(300, 600), BarRow(4, 20, 300, 60), 32, ConcreteGamma(32), true);
  struct Row {
    double wStar;  // kN/m
    double ratio;  // w* 6² / 8 / 252.08
    CalculationStatusTypeSet status;
  };
  for (const Row& r : {Row{45, 0.803, cst_CalculationNotFullyChecked}, Row{60, 1.071, cst_CalculationFailed}}) {
    Build({0, 6000});
    Apply(X(), 2);
    VeskCompCheckPointClass* mid = Point(3000);
    // w L² / 8 with L = 6 m: 45 x 36 / 8 = 202.5 kNm gives 202.5 / 252.08 = 0.803, and 60 gives
    // 270 kNm and 1.071.
    mid->SetInternalAction(at_Moment)->GetLoadCaseData(1)->setApplied(r.wStar * 36 / 8);
    // This check has to come before the summary, which reads the ratio it leaves at the point.
    CheckConcreteSection(*mid, 2, ConcreteCombinationAction(*mid, at_Moment, {1.0}), capacity);
    // The list of unmade checks is filled by hand here. It turns the 0.803 row from a pass into
    // not fully checked, whereas the failure at 1.071 outranks it.
    X().notFullyChecked << QString::fromLatin1(DesignCheckTable(DesignCheckRoute::Concrete).notChecked);
    UpdateCompResultSummary(*member, nullptr, SummaryTestLimits);
    EXPECT_NEAR(X().GetOutPutValues(2, 5), r.ratio, 0.0005) << r.wStar;
    EXPECT_EQ(X().GetFailStr(2), QLatin1Char('m')) << r.wStar;
    EXPECT_EQ(member->calculationStatus(), r.status) << r.wStar;
    EXPECT_FALSE(MemberFullyChecked(*member)) << r.wStar;
    // A failed member still says what it left out.
    EXPECT_EQ(member->checksNotMade(), X().notFullyChecked) << r.wStar;
    // Two conditions are compared: the text must be empty for the failed row and present for the
    // other.
    EXPECT_EQ(member->notFullyCheckedText().isEmpty(), r.status == cst_CalculationFailed) << r.wStar;
  }
}

TEST_F(DriverTest, HeadingsKeepTheLargestAxialLoadOfTheirCombination) {
  Build({0, 6000});
  Apply(X(), 2, 1.5);
  VeskCompLoadCombinationDataClass* comb = X().LCCollection()->GetLoadCombination(2);
  // Combination 2 now has two different factors, 1.5 for strength and 1.0 for working stress, so a
  // mix-up of the two would show in the results.
  comb->combFactors()->GetCombinationFact(1)->setFact(1.0);
  comb->setName(QStringLiteral("Axial test"));
  VeskCompLoadCombinationFactorsClass* heading =
      member->appliedLCFactorsCollection()->CreateAndAddLoadCombinationFactors();
  // The heading gets the same name as the combination, and nothing else in this test ties the two
  // together.
  heading->setName(QStringLiteral("Axial test"));
  // Unfactored -8 and +10 kN: strength x 1.5 gives -12 and 15 -> 15;
  // working stress x 1.0 gives -8 and 10 -> 10. The support point counts not.
  for (const auto& [x, n] : {std::pair{1000.0, -8.0}, std::pair{3000.0, 10.0}, std::pair{0.0, -100.0}})
    Point(x)->SetInternalAction(at_Axial)->GetLoadCaseData(1)->setApplied(n);
  UpdateHeadingAxialLoads(*member);
  // Had the support point counted, its -100 kN would have given 150 here and 100 for the working
  // stress value.
  EXPECT_DOUBLE_EQ(heading->actualAxialLoad(), 15);
  EXPECT_DOUBLE_EQ(heading->elasticAxialLoad(), 10);
  // A smaller load later leaves the stored one.
  X().GetCheckPoint(2)->GetIntAct(at_Axial)->GetLoadCaseData(1)->setApplied(2);
  UpdateHeadingAxialLoads(*member);
  EXPECT_DOUBLE_EQ(heading->actualAxialLoad(), 15);
}
