// What the result diagrams and tables read of a member's results.
#include <QRect>

#include "CalculationCombinationData.h"
#include "CombinationReactionData.h"
#include "MemberCoreTestSupport.h"
#include "VeskCompCommonLCFactorsCollection.h"
#include "VeskCompLoadCombinationFactors.h"
#include "VeskCompSupport.h"
#include "VeskClickResult.h"
#include "VeskCompCalculationData.h"
#include "VeskCompLoadCaseCollection.h"
#include "VeskCompLoadCombinationData.h"
#include "VeskCompMemberSingleLoadCollection.h"
#include "VeskCompSystemData.h"
#include "VeskPaintBox.h"
#include "VeskSystemData.h"

using namespace member_core_test;

namespace {

// A beam 0-6,000 whose X results hold moments set by hand in applied
// combination 1 (and unapplied combination 2).
class MemberResultsTest : public MemberCoreTest {
 protected:
  void SetUp() override { Build(At(6000)); }
  // The caller must give an end that agrees with the pitch, as with 30 degrees and At(5196.152,
  // 3000). A second call replaces the member, so check points and envelopes taken from the first
  // one must not be used after it.
  void Build(const TPoint3D& end, double pitch = 0, bool column = false) {
    m = VeskCompMemberClass::CreateMember(&job);
    m->compData.Pitch = pitch;
    m->compData.IsColumn = column;
    m->CreateAndAddMemberSpan(true, At(0), end);
    VeskCompCalculationDataClass& x = *m->calculationDataX();
    VeskCompLoadCaseCollectionClass* lc = x.LCCollection();
    lc->AdjustNumberOfLoadCombinations();
    // Moment writes to combinations 1 and 2 without a null check, so both must exist. A failure
    // here stops the test body when SetUp called Build, but a test that calls Build itself would
    // carry on.
    ASSERT_GE(lc->numberOfLoadCombinations(), 2);
    lc->GetLoadCombination(1)->setAppliedAxis(true);
    // Comes after AdjustNumberOfLoadCombinations, because the results list takes its length from
    // the adjusted count.
    x.UpdateCombinationDataList(lc->numberOfLoadCombinations());
  }
  // Records a moment and no other action, so a shear asked of the same point has no record to
  // read.
  VeskCompBasicCheckPointClass* Moment(double distance, double c1, double c2 = 0) {
    VeskCompCalculationDataClass& x = *m->calculationDataX();
    auto* p = x.CreateAndAddCheckPoint(false);
    p->pointData.Distance = distance;
    // The point's list is sized before the action is set, so that records 1 and 2 are there to be
    // written.
    p->UpdateCombinationDataList(x.LCCollection()->numberOfLoadCombinations(), nullptr);
    InternalActionsClass* a = p->SetInternalAction(at_Moment);
    a->GetCombinationData(1)->setResultValue(c1);
    a->GetCombinationData(2)->setResultValue(c2);
    return p;
  }
  // Two combinations are made but values go into the first one alone. Combination 3 is therefore
  // past the end of the list, which the zero checks use.
  VeskCompEnvelopeCheckPointClass* Envelope(double distance, double min, double max) {
    VeskCompEnvelopeCheckPointClass* e = m->calculationDataX()->CreateAndAddEnvelopeCheckPoint();
    e->setDistance(distance);
    e->setNumOfComb(2);
    EnvelopeInternalActionsCombinationDataClass* c = e->SetInternalAction(at_Moment)->GetCombinationData(1);
    c->setResultValueMin(min);
    c->setResultValueMax(max);
    return e;
  }
  // A stud group: one single load to apply.
  void MakeStudGroup() { m->memberSingleLoadsX()->CreateAndAddMemberLoad()->setToApply(true); }

  std::unique_ptr<VeskCompMemberClass> m;
  VeskSystemDataClass settings{nullptr};
};

}  // namespace

TEST_F(MemberResultsTest, ValuesAreZeroWithoutARecordOrCombination) {
  VeskCompBasicCheckPointClass* p = Moment(3000, 20);
  EXPECT_EQ(VeskCompMemberClass::GetResultValue(at_Moment, *p, 1), 20);
  // Combinations are numbered from 1, so 0 lies before the list and 99 past it. Both must read as
  // 0.
  for (int lComb : {0, 99}) EXPECT_EQ(VeskCompMemberClass::GetResultValue(at_Moment, *p, lComb), 0) << lComb;
  EXPECT_EQ(VeskCompMemberClass::GetResultValue(at_Shear, *p, 1), 0);
  VeskCompEnvelopeCheckPointClass* e = Envelope(3000, -35, 25);
  // The flag picks the side of the envelope: true reads the maximum, false the minimum, each with
  // its own sign.
  EXPECT_EQ(VeskCompMemberClass::GetEnvelopeResultValue(at_Moment, *e, true, 1), 25);
  EXPECT_EQ(VeskCompMemberClass::GetEnvelopeResultValue(at_Moment, *e, false, 1), -35);
  EXPECT_EQ(VeskCompMemberClass::GetEnvelopeResultValue(at_Moment, *e, true, 3), 0);
  EXPECT_EQ(VeskCompMemberClass::GetEnvelopeResultValue(at_Shear, *e, true, 1), 0);
}

// Values compare by size without sign. The envelope counts when a display switch is on and the
// member has a single load to apply; either condition alone leaves the check points to decide.
TEST_F(MemberResultsTest, TheLargestValueTakesTheEnvelopeOnlyOfAShownStudGroup) {
  EXPECT_EQ(m->GetMaximumResultsByType(lat_XAxis, at_Moment, &settings, 1), 0);
  Moment(2000, 12);
  Moment(4000, -20);
  Envelope(3000, -35, 25);
  settings.compSystemData()->compData.ShowResultsEnvelope = true;
  EXPECT_EQ(m->GetMaximumResultsByType(lat_XAxis, at_Moment, &settings, 1), 20);  // |-20|, no stud group
  MakeStudGroup();
  EXPECT_EQ(m->GetMaximumResultsByType(lat_XAxis, at_Moment, &settings, 1), 35);  // |-35| of the envelope
  // Both envelope switches are cleared, since the test has not set ShowDetailedEnvelope before and
  // should not lean on its default.
  settings.compSystemData()->compData.ShowResultsEnvelope = false;
  settings.compSystemData()->compData.ShowDetailedEnvelope = false;
  EXPECT_EQ(m->GetMaximumResultsByType(lat_XAxis, at_Moment, &settings, 1), 20);
  // The moments are all in the X results, so the other axis has nothing to offer.
  EXPECT_EQ(m->GetMaximumResultsByType(lat_YAxis, at_Moment, &settings, 1), 0);
}

TEST_F(MemberResultsTest, TheDiagramRectangleTakesTheSelectedAppliedCombinations) {
  // The unapplied combination holds the larger moment on purpose: if it were drawn, the rectangle
  // would reach 50 x 10 = 500 instead of 200.
  Moment(3000, 20, 50);
  struct Case {
    const char* name;
    QSet<int> selected;
    float top, bottom;
  } cases[] = {
      // 20 kNm drawn at 10 per kNm: 200 above and, level, 200 below.
      {"combination 1", {1}, 200, -200},
      {"all", {16}, 200, -200},
      // Combination 2 was not applied: only the member's nodes.
      {"unapplied", {2}, 0, 0},
  };
  for (const Case& c : cases) {
    TVeskRectF r;
    // The selection 16 stands for all combinations and is not a combination number. Left and Right
    // stay at 0 and 6000 in every case because the member's own nodes are always taken in.
    m->GetBoundingResultsRectByType(lat_XAxis, c.selected, r, &settings, 10, at_Moment);
    EXPECT_FLOAT_EQ(r.Top, c.top) << c.name;
    EXPECT_FLOAT_EQ(r.Bottom, c.bottom) << c.name;
    EXPECT_FLOAT_EQ(r.Left, 0) << c.name;
    EXPECT_FLOAT_EQ(r.Right, 6000) << c.name;
  }
  // This rectangle takes no selection or scale, so the moment of 20 does not enter it: it is the
  // member's length with 10 on either side.
  const TVeskRectF plain = m->boundingresultsRect();
  EXPECT_EQ(plain.Left, 0);
  EXPECT_EQ(plain.Right, 6000);
  EXPECT_EQ(plain.Top, 10);
  EXPECT_EQ(plain.Bottom, -10);
}

TEST_F(MemberResultsTest, APitchedDiagramTurnsWithTheMember) {
  // 6,000 along at 30 degrees: J at (5196.15, 3000).
  Build(At(5196.152, 3000), 30);
  // At the scale of 10 this stands 3000 off the axis, far enough for the turned point to fall
  // below the start node.
  Moment(3000, -300);
  TVeskRectF r;
  m->GetBoundingResultsRectByType(lat_XAxis, {1}, r, &settings, 10, at_Moment);
  // (3000, -3000) turned 30 degrees: x = 3000 cos30 + 3000 sin30 = 4098.08,
  // y = 3000 sin30 - 3000 cos30 = -1098.08; not mirrored above.
  EXPECT_NEAR(r.Bottom, -1098.08, 0.01);
  // The top is the height of end J. A mirrored point (3000, 3000) would turn to y = 1500 + 2598.08
  // = 4098.08 and raise it, which the level beam's diagram does and this one must not.
  EXPECT_NEAR(r.Top, 3000, 0.01);
  // The turned point reaches x = 4098.08, short of J, so J sets the right edge too.
  EXPECT_NEAR(r.Right, 5196.15, 0.01);
}

TEST_F(MemberResultsTest, RatiosDrawTheLargestValueHalfTheBaseLength) {
  // A paint box sets up its canvas fonts, and fonts need a GUI application.
  if (!materials_test::GuiApplication()) GTEST_SKIP() << "another application object is running";
  TVeskPaintBox pb;
  // The ratios depend on the box's proportions, here 2 to 1, so the expected numbers below change
  // with these bounds.
  pb.SetBounds(0, 0, 600, 300);
  // With no value to scale by, the ratio falls back to 1 instead of dividing by 0.
  EXPECT_EQ(m->GetVerticalRatio(pb, lat_XAxis, {16}, &settings, at_Moment), 1);  // nothing to draw
  Moment(3000, 20);
  // b = 6000 x 300 / 600 = 3000; 3000 / (2 x 20) = 75.
  EXPECT_DOUBLE_EQ(m->GetVerticalRatio(pb, lat_XAxis, {16}, &settings, at_Moment), 75);
  EXPECT_DOUBLE_EQ(m->GetHorizontalRatio(pb, lat_XAxis, {16}, &settings, at_Moment), 75);
  EXPECT_EQ(m->GetVerticalRatio(pb, lat_XAxis, {2}, &settings, at_Moment), 1);  // not applied
  // A column 6,000 high drawn across: 6000 x 600 / 300 / (2 x 20) = 300.
  Build(At(0, -6000), 90, true);
  // The rebuilt member starts with empty results, so its moment has to be entered again.
  Moment(3000, 20);
  EXPECT_DOUBLE_EQ(m->GetHorizontalRatio(pb, lat_XAxis, {16}, &settings, at_Moment), 300);
}

TEST_F(MemberResultsTest, AClickAnswersForTheFirstAreaItHits) {
  ActionTypeSet type = at_Axial;
  std::int32_t lComb = 0;
  EXPECT_FALSE(m->ResultClicked(5, 5, type, lComb));
  // The two areas overlap from 10 to 19, so (15, 15) lies in both and the one added first must
  // answer.
  m->AddClickResult(VeskCompClickResultClass::CreateClickResult(m.get(), QRect(0, 0, 20, 20), 3, at_Moment));
  m->AddClickResult(VeskCompClickResultClass::CreateClickResult(m.get(), QRect(10, 10, 20, 20), 4, at_Shear));
  ASSERT_TRUE(m->ResultClicked(15, 15, type, lComb));
  EXPECT_EQ(type, at_Moment);
  EXPECT_EQ(lComb, 3);
  ASSERT_TRUE(m->ResultClicked(25, 25, type, lComb));
  EXPECT_EQ(lComb, 4);
  // The second area starts at 10 and is 20 wide, so it covers 10 to 29.
  EXPECT_FALSE(m->ResultClicked(30, 30, type, lComb));  // right and bottom edges are outside
  // Never part of a snapshot: a copy has none.
  auto copy = std::unique_ptr<VeskObjectClass>(m->Duplicate(&job));
  // Duplicate hands over a base class pointer that the caller owns, hence the cast.
  EXPECT_EQ(static_cast<VeskCompMemberClass*>(copy.get())->numberOfClickResults(), 0);
  m->ClearClickResults();
  EXPECT_FALSE(m->ResultClicked(15, 15, type, lComb));
}

// A reference "R>" or "M>" takes the global record, so the member is a
// source of a reaction only where that record carries one.
TEST_F(MemberCoreTest, ReactionsToPassOnAreReadFromTheGlobalRecords) {
  auto m = BuildB2(&job);  // supports 0, 3,000, 7,000
  VeskCompCalculationDataClass& x = *m->calculationDataX();
  x.LCCollection()->AdjustNumberOfLoadCombinations();
  x.UpdateCombinationDataList(2);
  ASSERT_EQ(x.GetCombinationData(2)->numberOfReactionData(), 3) << "one entry per support place";
  // Picks a combination first and then a support place, both counted from 1.
  auto entry = [&](int c, int i) { return x.GetCombinationData(c)->GetReactionData(i); };
  EXPECT_FALSE(m->GetHasElasticReaction(lat_XAxis));
  // A member turned 90°: its own X reaction is no global X reaction.
  entry(2, 2)->localData()->reactionData.ElasticReaction = 12.5;
  EXPECT_FALSE(m->GetHasElasticReaction(lat_XAxis));
  // Each row pairs a field of the reaction record with the query that reads it, so one loop checks
  // all four against the same limits.
  struct Case {
    const char* name;
    double CombinationBasicReactionDataSaveDataType::*field;
    bool (VeskCompMemberClass::*ask)(LoadAxisTypeSet) const;
  } cases[] = {
      {"elastic reaction", &CombinationBasicReactionDataSaveDataType::ElasticReaction,
       &VeskCompMemberClass::GetHasElasticReaction},
      {"actual reaction", &CombinationBasicReactionDataSaveDataType::ActualReaction,
       &VeskCompMemberClass::GetHasActualReaction},
      {"elastic moment", &CombinationBasicReactionDataSaveDataType::ElasticMoment,
       &VeskCompMemberClass::GetHasElasticMoment},
      {"actual moment", &CombinationBasicReactionDataSaveDataType::ActualMoment,
       &VeskCompMemberClass::GetHasActualMoment},
  };
  for (const Case& c : cases) {
    CombinationBasicReactionDataSaveDataType& g = entry(2, 2)->globalData()->reactionData;
    // Each case starts from a cleared record, so the field under test is the one that can make its
    // query true.
    g = {};
    g.*(c.field) = 2e-6;
    EXPECT_TRUE((m.get()->*c.ask)(lat_XAxis)) << c.name;
    EXPECT_FALSE((m.get()->*c.ask)(lat_YAxis)) << c.name << ": no Y results";
    g.*(c.field) = 5e-7;
    EXPECT_FALSE((m.get()->*c.ask)(lat_XAxis)) << c.name << ": within 1e-6";
  }
  // A free support passes nothing on, whatever its record holds.
  entry(1, 2)->globalData()->reactionData.ElasticReaction = -8;
  // The records of combination 2 are within the limit by now, so this answer comes from
  // combination 1. One combination is enough, and a negative reaction counts by its size.
  EXPECT_TRUE(m->GetHasElasticReaction(lat_XAxis));
  m->GetMemberXYSupport(true, 2)->setSupportType(mst_Free);
  EXPECT_FALSE(m->GetHasElasticReaction(lat_XAxis));
}

TEST_F(MemberCoreTest, LoadAndSelectionPredicates) {
  auto m = BuildB1(&job);
  EXPECT_FALSE(m->hasElasticAxialLoad());
  VeskCompLoadCombinationFactorsClass* h = m->appliedLCFactorsCollection()->CreateAndAddLoadCombinationFactors();
  // A negative load counts as well: the query asks whether there is a load, not which way it acts.
  h->headingData.ElasticAxialLoad = -3;
  EXPECT_TRUE(m->hasElasticAxialLoad());
  EXPECT_FALSE(m->hasActualAxialLoad());
  // The member's own headings, not the defaults, by name in any case.
  VeskCompLoadCombinationFactorsClass* own = m->LCFactorsCollection()->CreateAndAddLoadCombinationFactors();
  own->setName(QStringLiteral("Snow"));
  EXPECT_TRUE(m->HasLoadLCHeading(QStringLiteral("SNOW")));
  EXPECT_FALSE(m->HasLoadLCHeading(QStringLiteral("DL")));
  EXPECT_FALSE(m->hasApplyAtPointLoad());
  // One switch on one face of the column's restraint data is enough.
  m->restraintColumnData()->setApplyAtPointLoadBottom(true);
  EXPECT_TRUE(m->hasApplyAtPointLoad());
  EXPECT_FALSE(m->HasSupportSelected());
  m->axialMemberSupport()->setSelected(true);
  EXPECT_TRUE(m->HasSupportSelected());
  // The axial support is cleared first, so that the last check rests on the ordinary support
  // alone.
  m->axialMemberSupport()->setSelected(false);
  m->GetMemberSupport(2)->setSelected(true);
  EXPECT_TRUE(m->HasSupportSelected());
}
