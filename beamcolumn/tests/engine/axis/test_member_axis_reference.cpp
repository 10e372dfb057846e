// Random members analysed through the axis steps agree with the beam
// analysis fed the same loads directly (that analysis is itself checked
// against a stiffness model); loads over supports and drawing points.
#include <gtest/gtest.h>

#include <random>

#include "AxisTestSupport.h"
#include "BeamAnalysisError.h"

namespace {

using namespace axis_test;

class MemberAxisReferenceTest : public axis_test::AxisTest {};

// Each trial builds a random member, types three load cases on it as text and runs the axis steps.
// It then gives the beam analysis the same loads as units, at the very same check points, and
// compares shear, moment, deflection and reactions case by case.
TEST_F(MemberAxisReferenceTest, RandomMembersAgreeWithTheBeamAnalysis) {
  // The fixed seed repeats the same sequence of trials on every run, so a trial number in a
  // failure message leads back to the same member.
  std::mt19937 random(4711);
  const auto uniform = [&](double a, double b) { return std::uniform_real_distribution<double>(a, b)(random); };
  const auto whole = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(random); };
  const MemberSupportTypeSet kinds[] = {mst_Free, mst_Pin, mst_Fixed};
  int analysed = 0;
  for (int trial = 0; trial < 60; ++trial) {
    const int spans = whole(1, 5);
    std::vector<double> nodes{0};
    // Nodes are running sums of whole span lengths: lengths 2000 and 3500 give nodes 0, 2000 and
    // 5500.
    for (int s = 0; s < spans; ++s) nodes.push_back(nodes.back() + whole(1000, 6000));
    std::vector<MemberSupportTypeSet> supports(nodes.size(), mst_Pin);
    supports.front() = kinds[whole(0, 2)];
    supports.back() = kinds[whole(0, 2)];
    // Inner supports are fixed about one time in four and otherwise pinned. Only the two ends can
    // be free.
    for (std::size_t i = 1; i + 1 < supports.size(); ++i) supports[i] = whole(0, 3) == 0 ? mst_Fixed : mst_Pin;
    AxisMemberFixture f(&job, nodes, supports);
    const double L = nodes.back();
    try {
      // Built only to see whether the constructor throws. A single span that is free at one end
      // and pinned at the other, for instance, cannot stand and is skipped before any load is
      // drawn.
      ContinuousBeamAnalysisClass check(MemberBeamAxis(*f.member, lat_XAxis));
    } catch (const EBeamAnalysisError&) {
      continue;  // a member the analysis refuses (a cantilever with nothing to hold it)
    }
    // Case 1: two point loads; case 2: a moment; case 3: a partial
    // trapezoid; positions whole mm at least 10 from the ends.
    const int p1 = whole(10, int(L) - 10), p2 = whole(10, int(L) - 10), pm = whole(10, int(L) - 10);
    int d1 = whole(10, int(L) - 10), d2 = whole(10, int(L) - 10);
    // Keeps the segment from having zero length. Since d1 is at most L - 10, the moved end is at
    // most L - 5 and still on the member.
    if (d1 == d2) d2 = d1 + 5;
    // f2 is at least 1, so case 1 never consists of zero loads only. w2 may be negative while w1
    // is not, which lets the trapezoid change sign along its length.
    const double f1 = whole(-20, 20), f2 = whole(1, 20), m = whole(-15, 15), w1 = whole(0, 8), w2 = whole(-3, 8);
    const QByteArray pointLoc = QByteArray::number(p1) + ' ' + QByteArray::number(p2);
    const QByteArray pointMag = QByteArray::number(f1) + ' ' + QByteArray::number(f2);
    const QByteArray momentLoc = QByteArray::number(pm), momentMag = QByteArray::number(m);
    const QByteArray udlLoc = QByteArray::number(d1) + ' ' + QByteArray::number(d2);
    const QByteArray udlMag = QByteArray::number(w1) + ' ' + QByteArray::number(w2);
    f.AddCase({"P", pointMag.constData(), pointLoc.constData()});
    f.AddCase({"M", momentMag.constData(), momentLoc.constData()});
    f.AddCase({"U", udlMag.constData(), udlLoc.constData()});
    f.Analyse();
    ASSERT_TRUE(InputErrorCodes.IsEmpty()) << "trial " << trial;
    // The magnitudes follow the positions in their order along the member.
    const bool pointsSwapped = p2 < p1;
    // With positions "3000 1000" and magnitudes "5 8", the 5 belongs at 1000 and the 8 at 3000.
    // The conditional terms swap the two values to match: p1 = 3000 gets 5 + (8 - 5) = 8. The
    // segment likewise takes w1 at its smaller position, whichever end was typed first.
    const std::vector<std::vector<BeamLoadUnit>> cases{
        {BeamLoadUnit::PointLoad(p1, f1 + (pointsSwapped && p1 != p2 ? f2 - f1 : 0)),
         BeamLoadUnit::PointLoad(p2, f2 + (pointsSwapped && p1 != p2 ? f1 - f2 : 0))},
        {BeamLoadUnit::ConcentratedMoment(pm, m)},
        {BeamLoadUnit::Segment(std::min(d1, d2), std::max(d1, d2), w1, w2)}};
    const ContinuousBeamAnalysisClass beam(MemberBeamAxis(*f.member, lat_XAxis));
    std::vector<BeamCheckPoint> points;
    for (int i = 1; i <= f.data()->numberOfCheckPoints(); ++i) {
      const VeskCompCheckPointClass* p = f.data()->GetCheckPoint(i);
      // Span numbers count from 1 on the member and from 0 in the beam analysis. Keeping the
      // member's point order lets the columns below be compared entry by entry.
      points.push_back({p->spanIndex() - 1, p->distance()});
    }
    for (int c = 0; c < 3; ++c) {
      SCOPED_TRACE(testing::Message() << "trial " << trial << " case " << c + 1);
      const BeamCaseResult exact = beam.AnalyseUnits(cases[std::size_t(c)], points);
      std::vector<double> v, mo, d;
      for (const BeamActions& a : exact.Points) {
        v.push_back(a.Shear);
        mo.push_back(a.Moment);
        d.push_back(a.Deflection);
      }
      ExpectAllClose(f.Column(at_Shear, c + 1), v, "shear");
      ExpectAllClose(f.Column(at_Moment, c + 1), mo, "moment");
      ExpectAllClose(f.Column(at_Deflect, c + 1), d, "deflection");
      ExpectAllClose(f.Reactions(c + 1), exact.Reactions, "reactions");
    }
    ++analysed;
  }
  // Refused members are skipped without a failure, so this count keeps the test from passing with
  // hardly any comparisons made.
  EXPECT_GT(analysed, 40);
}

TEST_F(MemberAxisReferenceTest, PointLoadOverAnInnerSupportGoesIntoItsReaction) {
  AxisMemberFixture f(&job, {0, 4000, 8000}, {mst_Pin, mst_Pin, mst_Pin});
  f.AddCase({"P", "10", "4000"});
  f.Analyse();
  ASSERT_TRUE(InputErrorCodes.IsEmpty());
  ExpectAllClose(f.Reactions(), {0, 10, 0}, "reactions");
  for (double m : f.Column(at_Moment)) EXPECT_NEAR(m, 0, 1e-9);
  for (double d : f.Column(at_Deflect)) EXPECT_NEAR(d, 0, 1e-9);
}

// The position 4000 is the end of span 1 and the start of span 2. Taken up by both spans, the
// moment would act as 10 kNm and double every value below.
TEST_F(MemberAxisReferenceTest, MomentOverAnInnerSupportCountsOnce) {
  AxisMemberFixture f(&job, {0, 4000, 8000}, {mst_Pin, mst_Pin, mst_Pin});
  f.AddCase({"M", "5", "4000"});
  f.Analyse();
  ASSERT_TRUE(InputErrorCodes.IsEmpty());
  // Two equal spans take M/2 each: -2.5 kNm before the support, +2.5 after
  // it; end reactions -M/2L = -0.625 and +0.625 kN, none at the middle.
  ExpectAllClose(f.Reactions(), {-0.625, 0, 0.625}, "reactions");
  // At 0.001 mm from the support the moment differs from 2.5 by 0.625 kN x 0.001 mm = 6.25e-7 kNm,
  // just inside the tolerance.
  EXPECT_NEAR(f.ValueAt(3999.999, at_Moment), -2.5, 1e-6);
  EXPECT_NEAR(f.ValueAt(4000.001, at_Moment), 2.5, 1e-6);
}

TEST_F(MemberAxisReferenceTest, FrameMemberWithoutFrameKeepsItsDeflection) {
  AxisMemberFixture f(&job, {0, 6000}, {mst_Pin, mst_Pin});
  f.AddCase({"U", "2", "0"});
  f.SetFactor(1, 1, 1);
  f.member->setMemberType(mt_CompFrameAltGeo);
  f.Analyse();
  // Check points count from 1, so 0 means that no point was found at 3000.
  int mid = 0;
  for (int i = 1; i <= f.data()->numberOfCheckPoints(); ++i)
    if (f.data()->GetCheckPoint(i)->distance() == 3000) mid = i;
  ASSERT_GT(mid, 0);
  InternalActionsClass* d = f.data()->GetCheckPoint(mid)->GetIntAct(at_Deflect);
  // The load case's share within the combination and the combination's own total are separate
  // records. Each of the two functions checked below gets a known value to return.
  d->GetLoadCaseData(1)->GetCombinationData(1)->setResultValue(33.75);
  d->GetCombinationData(1)->setResultValue(33.75);
  // No frame to correct by: the member's own 5wL⁴/384EI = 33.75 mm, not 0.
  EXPECT_DOUBLE_EQ(GetCheckPointDeflection(*f.member, lat_XAxis, nullptr, mid, 1, 1), 33.75);
  EXPECT_DOUBLE_EQ(GetCombinationCheckPointDeflection(*f.member, lat_XAxis, mid, 1), 33.75);
  // An index beyond the last check point gives 0.
  EXPECT_EQ(GetCheckPointDeflection(*f.member, lat_XAxis, nullptr, 999, 1, 1), 0);
}

TEST_F(MemberAxisReferenceTest, DrawingPointsGetActionsButLeaveReactions) {
  AxisMemberFixture f(&job, {0, 4000, 8000}, {mst_Pin, mst_Pin, mst_Pin});
  f.AddCase({"U", "10", "0"});
  f.Analyse();
  const std::vector<double> before = f.Reactions();
  BuildCalculationCheckPoints(*f.member, lat_XAxis, nullptr, true, false);
  // This second run works on the drawing points. The reactions must stay exactly those of the
  // first run, hence the comparison without a tolerance.
  AnalyseMemberAxis(*f.member, lat_XAxis, nullptr, true, nullptr);
  EXPECT_EQ(f.Reactions(), before);
  const VeskCompBasicCheckPointClass* drawn = f.data()->CheckPointOnDistanceInd(true, 1500);
  ASSERT_NE(drawn, nullptr);
  // 9wL²/128 = 11.25 kNm at 1500, as on the calculation points.
  EXPECT_NEAR(AxisMemberFixture::Value(drawn, at_Moment, 1), 11.25, 1e-9);
}

TEST_F(MemberAxisReferenceTest, UnanalysableAxisHaltsWithItsReason) {
  AxisMemberFixture f(&job, {0, 3000, 6000}, {mst_Pin, mst_Free, mst_Pin});
  f.AddCase({"U", "1", "0"});
  f.Analyse();
  EXPECT_TRUE(InputErrorCodes.Contains(icc_CalculationHalted));
  // No span record: no stiffness to analyse with.
  AxisMemberFixture g(&job, {0, 3000}, {mst_Pin, mst_Pin});
  // The span's record stays in place; its zero Ixx is what leaves the span without stiffness.
  g.data()->GetSpanMaterialData(1)->basicData.Ixx = 0;
  g.AddCase({"U", "1", "0"});
  g.Analyse();
  EXPECT_TRUE(InputErrorCodes.Contains(icc_CalculationHalted));
}

}  // namespace
