// The restraint search on a member's own restraint lists.
#include <random>

#include "../axis/AxisTestSupport.h"
#include "BeamAnalysisError.h"
#include "DriverTestSupport.h"
#include "MemberRestraintSegments.h"
#include "SpanRestraintData.h"
#include "VeskCompMemberRestraint.h"
#include "VeskCompMemberSpan.h"
#include "VeskCompSupport.h"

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

namespace member_segment_line_test {

using axis_test::AxisMemberFixture;

class CombinationMomentLineTest : public axis_test::AxisTest {};

// Random members with point loads, a moment and a partial trapezoid, the
// three cases in one combination: the line through the check points, read
// between them, is the beam analysis's own moment there; a straight line
// through the same points is not.
TEST_F(CombinationMomentLineTest, ReadsTheAnalysisBetweenCheckPoints) {
  std::mt19937 random(1720);
  const auto whole = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(random); };
  const auto uniform = [&](double a, double b) { return std::uniform_real_distribution<double>(a, b)(random); };
  int analysed = 0;
  double straightError = 0;
  for (int trial = 0; trial < 12; ++trial) {
    const int spans = whole(1, 3);
    std::vector<double> nodes{0};
    for (int s = 0; s < spans; ++s) nodes.push_back(nodes.back() + whole(2000, 6000));
    std::vector<MemberSupportTypeSet> supports(nodes.size(), mst_Pin);
    if (spans > 1 && whole(0, 1)) supports.back() = mst_Free;
    AxisMemberFixture f(&job, nodes, supports);
    const int L = int(nodes.back());
    const int p1 = whole(10, L - 10), pm = whole(10, L - 10), d1 = whole(10, L / 2), d2 = whole(L / 2 + 10, L - 10);
    const double f1 = whole(1, 20), m = whole(-15, 15), w1 = whole(0, 8), w2 = whole(-3, 8);
    const QByteArray pLoc = QByteArray::number(p1), pMag = QByteArray::number(f1);
    const QByteArray mLoc = QByteArray::number(pm), mMag = QByteArray::number(m);
    const QByteArray uLoc = QByteArray::number(d1) + ' ' + QByteArray::number(d2);
    const QByteArray uMag = QByteArray::number(w1) + ' ' + QByteArray::number(w2);
    f.AddCase({"P", pMag.constData(), pLoc.constData()});
    f.AddCase({"M", mMag.constData(), mLoc.constData()});
    f.AddCase({"U", uMag.constData(), uLoc.constData()});
    for (int c = 1; c <= 3; ++c) f.SetFactor(1, c, 1.0);
    f.Analyse();
    ASSERT_TRUE(InputErrorCodes.IsEmpty()) << "trial " << trial;
    const ContinuousBeamAnalysisClass beam(MemberBeamAxis(*f.member, lat_XAxis));
    const std::vector<BeamLoadUnit> units{BeamLoadUnit::PointLoad(p1, f1), BeamLoadUnit::ConcentratedMoment(pm, m),
                                          BeamLoadUnit::Segment(d1, d2, w1, w2)};
    SegmentMomentLine line = CombinationMomentLine(*f.member, lat_XAxis, 1);
    ASSERT_EQ(line.positions.size(), size_t(f.data()->numberOfCheckPoints()));
    for (int k = 0; k < 40; ++k) {
      const double x = uniform(1, L - 1);
      if (std::fabs(x - pm) < 0.01) continue;  // the moment's step
      const int span = beam.SpanAt(x);
      double exact = 0;
      for (const BeamLoadUnit& u : units) exact += beam.ActionsAt(beam.Solve(u), {span, x}).Moment;
      SCOPED_TRACE(testing::Message() << "trial " << trial << " at " << x);
      EXPECT_NEAR(InterpolateSegmentMoment(line, 2, x), exact, 1e-6);
      SegmentMomentLine straight = line;
      straight.shears.clear();
      straightError = std::max(straightError, std::fabs(InterpolateSegmentMoment(straight, 2, x) - exact));
    }
    ++analysed;
  }
  EXPECT_EQ(analysed, 12);
  EXPECT_GT(straightError, 0.01);
}

}  // namespace member_segment_line_test

// The length a section may twist over (AS/NZS 4600 lez): between the
// restraints full at either edge, in any list, else the member's ends;
// twice that up to an end without a support.
TEST_F(DriverTest, TwistRestraintLengthRunsBetweenFullRestraints) {
  Build({0, 4000});
  member->CreateAndAddRestraint(DriverAt(1000), 4)->setTopType(mrt_Lateral);
  EXPECT_DOUBLE_EQ(TwistRestraintLength(*member, 2000), 4000);
  member->CreateAndAddRestraint(DriverAt(1500), 3)->setBottomType(mrt_Full);
  EXPECT_DOUBLE_EQ(TwistRestraintLength(*member, 2000), 2500);
  EXPECT_DOUBLE_EQ(TwistRestraintLength(*member, 500), 1500);
  member->GetMemberXYSupport(true, 2)->setSupportType(mst_Free);
  EXPECT_DOUBLE_EQ(TwistRestraintLength(*member, 2000), 5000);
}
