// The restraint search on a member's own restraint lists.
#include "DriverTestSupport.h"
#include "MemberRestraintSegments.h"
#include "SpanRestraintData.h"
#include "VeskCompMemberRestraint.h"
#include "VeskCompMemberSpan.h"

using namespace driver_test;

namespace {

// The unfactored moment of load case 1.
double CaseOneMoment(const VeskCompBasicCheckPointClass& p, int) {
  const InternalActionsClass* m = p.GetIntAct(at_Moment);
  return m ? m->GetLoadCaseData(1)->applied() : 0;
}

}  // namespace

TEST_F(DriverTest, SegmentsComeFromTheRestraintsThatHoldEachEdge) {
  Build({0, 4000});
  Apply(X(), 1);
  for (double x : {1000.0, 3000.0}) member->CreateAndAddRestraint(DriverAt(x), 1)->setTopType(mrt_Full);
  // Held at the bottom edge only: no top restraint.
  member->CreateAndAddRestraint(DriverAt(2500), 1)->setBottomType(mrt_Full);
  // Span 4000, 10 kN/m: 5 x (4000 - x) N·mm at points every 500 mm.
  for (double x = 0; x <= 4000; x += 500)
    Point(x)->SetInternalAction(at_Moment)->GetLoadCaseData(1)->setApplied(5 * x * (4000 - x) / 1e6);
  const VeskCompCheckPointClass* mid = X().GetCheckPoint(5);
  ASSERT_DOUBLE_EQ(mid->distance(), 2000);
  const RestraintSegmentResult r = GetRestraintSegmentMoments(*member, lat_XAxis, *mid, false, true, 1, CaseOneMoment);
  EXPECT_DOUBLE_EQ(r.first.left, 1000);
  EXPECT_DOUBLE_EQ(r.first.right, 3000);
  EXPECT_NEAR(r.firstMoments[1], 18.75, 1e-9);
  EXPECT_NEAR(r.firstMoments[5], 20.0, 1e-9);
  EXPECT_DOUBLE_EQ(r.second.left, 0);
  EXPECT_DOUBLE_EQ(r.second.right, 2500);
}

TEST_F(DriverTest, ColumnRestraintLengthsAndG13OfBothAxes) {
  Build({0, 4000});
  member->CreateAndAddRestraint(DriverAt(1500), 3);
  SpanColumnRestraintDataClass* column = member->GetMemberSpan(1)->columnRestraintData();
  ASSERT_TRUE(column);
  column->xAxisData()->setG13(0.85);
  column->yAxisData()->setUseG13Equations(true);
  column->yAxisData()->setG13Equations(QStringLiteral("1.5"));
  VeskCompCheckPointClass* p = Point(2000);
  member->setCurrentAxis(lat_YAxis);
  UpdateColumnRestraintLengths(*member, lat_YAxis, *p);
  EXPECT_DOUBLE_EQ(p->checkData.restraintDistanceColX, 2500);  // 1500 to the member end
  EXPECT_DOUBLE_EQ(p->checkData.restraintDistanceColY, 4000);
  EXPECT_DOUBLE_EQ(p->GetRestraintG13(lat_XAxis), 0.85);
  EXPECT_DOUBLE_EQ(p->GetRestraintG13(lat_YAxis), 1.5);
  EXPECT_EQ(member->currentAxis(), lat_YAxis);
}

TEST_F(DriverTest, ContraflexurePointsAndDesignLengthsOfEachCombination) {
  Build({0, 4000});
  Apply(X(), 1);
  // Moments +5, 0, -3 between the ends: one crossing, at 2000.
  const double moments[] = {0, 5, 0, -3, 0};
  for (int i = 0; i < 5; ++i)
    Point(1000.0 * i)->SetInternalAction(at_Moment)->GetLoadCaseData(1)->setApplied(moments[i]);
  FindCombinationContraflexurePoints(X(), 4000, 1, false, CaseOneMoment);
  const CalculationCombinationDataClass* first = X().GetCombinationData(1);
  ASSERT_EQ(first->numberOfContFlexPoints(), 1);
  EXPECT_DOUBLE_EQ(first->GetContraFlexurePoint(1)->distance(), 2000);
  const double lengths[] = {2000, 2000, 4000, 2000, 2000};
  for (int i = 0; i < 5; ++i) {
    EXPECT_DOUBLE_EQ(X().GetCheckPoint(i + 1)->GetCombinationData(1)->combData.DesignLength, lengths[i]) << i;
    // Combination 2 is past the last one searched and has no crossings.
    EXPECT_DOUBLE_EQ(X().GetCheckPoint(i + 1)->GetCombinationData(2)->combData.DesignLength, 4000) << i;
  }
}
