// The calculation data of one axis: sizing per combination, finding points,
// the summary, the envelope and its smoothing, and a filled data surviving
// a snapshot.
#include "ResultsTestSupport.h"
#include "VeskCompCalculationData.h"

using namespace results_test;

namespace {

// Each test gets an X and a Y calculation data under the same 6000 long member, so that
// differences between the axes come from the data classes alone. Envelope() builds envelope points
// directly, without a calculation, and MaxMarked() reads what smoothing decided about them.
class CalculationDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    beamcolumn_test::RegisterAll();
    member = model.AddMember(QStringLiteral("B1"));
    member->length = 6000;
    x = VeskCompCalculationDataClass::CreateCalculationData<VeskCompCalculationDataXClass>(member);
    y = VeskCompCalculationDataClass::CreateCalculationData<VeskCompCalculationDataYClass>(member);
  }
  // Envelope points at the distances with one combination, each with a
  // moment (maximum) value and drawn or not.
  void Envelope(std::initializer_list<std::tuple<double, double, bool>> points) {
    // UpdateEnvelopeCheckPoints normally sets this count, but these points bypass it, so it is set
    // by hand to match the one combination each point gets.
    x->editSummary().EnvelopeNumberOfCombination = 1;
    for (auto [at, value, drawn] : points) {
      VeskCompEnvelopeCheckPointClass* e = x->CreateAndAddEnvelopeCheckPoint();
      e->setDistance(at);
      e->setNumOfComb(1);
      e->envelopeData.IsEnvelop = drawn;
      e->SetInternalAction(at_Moment)->GetCombinationData(1)->setResultValueMax(value);
    }
  }
  // This is the mark on one combination's maximum, separate from the point's own isEnvelop() flag
  // that Envelope() sets. The index starts at 1, as in the data's lists.
  bool MaxMarked(int i) const {
    return x->GetEnvelopeCheckPoint(i)->GetIntAct(at_Moment)->GetCombinationData(1)->isEnvelopMax();
  }
  ResultModelStandInClass model;
  ResultMemberStandInClass* member = nullptr;
  std::unique_ptr<VeskCompCalculationDataXClass> x;
  std::unique_ptr<VeskCompCalculationDataYClass> y;
};

TEST_F(CalculationDataTest, ChangesNeverMarkTheMemberModified) {
  EXPECT_FALSE(x->modifySelf());
  EXPECT_TRUE(x->loadReduction() && x->LCCollection() && x->calcLCCollection());
  EXPECT_EQ(x->LCCollection()->numberOfLoadCombinations(), 15);
}

// The number of support positions is the number of spans plus one. With the same spans on both
// axes Y takes the X count, 2 + 1 = 3; with its own spans it has 3 + 1 = 4.
TEST_F(CalculationDataTest, CombinationItemsGetAReactionPerSupportPositionOfTheirAxis) {
  member->xSpans = 2;
  member->ySpans = 3;
  member->sameSpan = true;
  y->UpdateCombinationDataList(3);
  ASSERT_EQ(y->numberOfCombinationData(), 3);
  for (int c = 1; c <= 3; ++c) EXPECT_EQ(y->GetCombinationData(c)->numberOfReactionData(), 3);
  member->sameSpan = false;
  // The items already exist with three reactions each, so this second call must extend them to
  // four and not only size new ones.
  y->UpdateCombinationDataList(3);
  for (int c = 1; c <= 3; ++c) EXPECT_EQ(y->GetCombinationData(c)->numberOfReactionData(), 4);
  x->UpdateCombinationDataList(3);
  EXPECT_EQ(x->GetCombinationData(1)->numberOfReactionData(), 3) << "X data reads the X spans";

  // The two lists follow different rules: combination items only grow, so 4 then 2 leaves 4, while
  // the load combinations follow the last count. Code that walks the items must therefore not take
  // their number as the current number of combinations.
  x->UpdateCombinationDataList(4);
  x->UpdateCombinationDataList(2);
  EXPECT_EQ(x->numberOfCombinationData(), 4) << "items are never dropped here";
  EXPECT_EQ(x->LCCollection()->numberOfLoadCombinations(), 2) << "the load cases keep two combinations";
  EXPECT_EQ(x->GetCombinationData(1)->numberOfCriticalValues(), 20);
  EXPECT_EQ(x->GetCombinationData(1)->GetCriticalValues(at_Hole)->actionType(), at_Hole);
}

// The drawing list returns the first point at or after the distance, whereas the design list
// returns the nearest on either side. Both get the same three points, so differing answers come
// from the rule and not from the data.
TEST_F(CalculationDataTest, ClosestPointsFollowTheirListsRules) {
  for (double at : {0.0, 1000.0, 2000.0}) {
    x->CreateAndAddCheckPoint(true)->pointData.Distance = at;
    x->CreateAndAddCheckPoint(false)->pointData.Distance = at;
  }
  EXPECT_EQ(x->CheckPointClosestToDistance(true, 2500), nullptr) << "drawing list: nothing at or after";
  EXPECT_EQ(x->CheckPointClosestToDistance(false, 2500), x->GetCheckPoint(3)) << "design list: the last";
  EXPECT_EQ(x->CheckPointClosestToDistance(true, 900), x->GetCheckPointD(2));
  EXPECT_EQ(x->CheckPointClosestToDistance(true, 100), x->GetCheckPointD(2)) << "0 lies before 100";
  EXPECT_EQ(x->CheckPointClosestToDistance(false, 500), x->GetCheckPoint(1)) << "a tie keeps the first";
  // The left and right searches leave out a point at the distance itself: from 1000 they give 0
  // and 2000, and nothing lies left of 0.
  EXPECT_EQ(x->CheckPointClosestToDistanceLeft(false, 1000), x->GetCheckPoint(1));
  EXPECT_EQ(x->CheckPointClosestToDistanceRight(true, 1000), x->GetCheckPointD(3));
  EXPECT_EQ(x->CheckPointClosestToDistanceLeft(false, 0), nullptr);
  // The given distance is 5e-7 away from the second point, which is within the tolerance of 1e-6.
  EXPECT_EQ(x->CheckPointOnDistanceInd(false, 1000.0000005), x->GetCheckPoint(2));
  // A segment runs from the point before to the given one, so the first point has length 0 and the
  // third 2000 - 1000 = 1000.
  EXPECT_EQ(x->SegmentLength(x->GetCheckPoint(1)), 0);
  EXPECT_EQ(x->SegmentLength(x->GetCheckPoint(3)), 1000);

  VeskCompCalculationDataXClass empty(nullptr);
  EXPECT_EQ(empty.CheckPointClosestToDistance(false, 10), nullptr);
}

// The span comes before the distance, so 3000 in span 1 is placed ahead of 500 in span 2. Sorting
// also renumbers the design points from 1, which makes number() equal to the list index.
TEST_F(CalculationDataTest, SortingOrdersBySpanThenDistanceAndNumbersTheDesignPoints) {
  const std::pair<int, double> points[] = {{2, 500}, {1, 3000}, {1, 0}, {2, 499.9999995}};
  for (auto [span, at] : points) {
    VeskCompBasicCheckPointClass* p = x->CreateAndAddCheckPoint(false);
    p->pointData.SpanIndex = span;
    p->pointData.Distance = at;
  }
  x->SortCheckPointList(false);
  EXPECT_EQ(x->GetCheckPoint(1)->distance(), 0);
  EXPECT_EQ(x->GetCheckPoint(2)->distance(), 3000);
  EXPECT_EQ(x->GetCheckPoint(3)->distance(), 500) << "equal within 1e-6: list order stays";
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(x->GetCheckPoint(i)->number(), i);
  // Two points of span 2 match 500 within the tolerance and the first in the list is returned. The
  // same distance asked for in span 1 finds nothing, because the span has to match as well.
  EXPECT_EQ(x->CheckPointOnDistance(2, false, 500), x->GetCheckPoint(3));
  EXPECT_EQ(x->CheckPointOnDistance(1, false, 500), nullptr);
}

// Points a little apart in a chain, fed as 0, 1.8e-6, 1.2e-6, 0.6e-6: each
// is within 1e-6 of its neighbour, but 1.8e-6 and 0.6e-6 are not, so 0.6e-6
// must come first. Compared within the tolerance the list stayed as fed.
// To the micrometre: 0 | 0.6e-6, 1.2e-6 (both 1, list order) | 1.8e-6.
TEST_F(CalculationDataTest, SortingPointsCloserThanTheToleranceInAChainStillOrdersTheEnds) {
  const double fed[] = {0, 1.8e-6, 1.2e-6, 0.6e-6};
  for (double at : fed) {
    VeskCompBasicCheckPointClass* p = x->CreateAndAddCheckPoint(false);
    p->pointData.SpanIndex = 1;
    p->pointData.Distance = at;
    x->CreateAndAddEnvelopeCheckPoint()->setDistance(at);
  }
  // Being equal within a tolerance does not carry over from neighbour to neighbour, and a standard
  // sort needs an order that does. Rounded to whole micrometres, 1.8 gives 2 and both 1.2 and 0.6
  // give 1, which is consistent. Both lists are sorted and checked, as they have to keep the same
  // rule.
  x->SortCheckPointList(false);
  x->SortEnvelopeCheckPointList();
  const double sorted[] = {0, 1.2e-6, 0.6e-6, 1.8e-6};
  for (int i = 1; i <= 4; ++i) {
    EXPECT_EQ(x->GetCheckPoint(i)->distance(), sorted[i - 1]) << i;
    EXPECT_EQ(x->GetEnvelopeCheckPoint(i)->distance(), sorted[i - 1]) << i;
  }
}

// One value of each kind is written first, so that a table left out of the reset would show. The
// critical combination is not simply zeroed: it becomes 1 when there are combinations and 0 when
// there are none.
TEST_F(CalculationDataTest, ResetArraysClearsTheSummaryAndPicksTheFirstCombination) {
  x->SetOutPutValues(2, 5, 0.93);
  x->SetOutPutStrings(2, 5, QStringLiteral(" [Bending]"));
  x->SetFailStr(2, QChar(u'M'));
  x->SetDefLimitArray(2, 1, 1);
  x->setCriticalComb(2);
  x->ResetArrays();
  EXPECT_EQ(x->criticalComb(), 0) << "no combinations";
  EXPECT_EQ(x->GetOutPutValues(2, 5), 0);
  EXPECT_EQ(x->GetOutPutStrings(2, 5), QString());
  EXPECT_EQ(x->GetFailStr(2), QChar());
  EXPECT_EQ(x->GetDefLimitArray(2, 1), 0);
  x->UpdateCombinationDataList(2);
  x->ResetArrays();
  EXPECT_EQ(x->criticalComb(), 1);

  x->SetOutPutStrings(1, 6, QStringLiteral("0123456789ABC"));
  EXPECT_EQ(x->GetOutPutStrings(1, 6), QStringLiteral("0123456789")) << "ten characters";
  // Combinations run from 1 to 15. Writes to 16 and 0 are dropped, and reading outside the range
  // gives 0.
  x->SetOutPutValues(16, 1, 5);
  x->SetOutPutValues(0, 1, 5);
  EXPECT_EQ(x->GetOutPutValues(16, 1), 0) << "outside the summary nothing is kept";
}

// Uncalculated data holds no summary and reads the default one; the first
// write makes it, clearing for a new design case frees it, and only the
// envelope's combination count (which spans the cases) outlives that.
TEST_F(CalculationDataTest, TheSummaryIsMadeByItsFirstWriteAndFreedByClearing) {
  EXPECT_FALSE(x->hasSummary());
  // The range has to be checked before the summary is made; otherwise a write that stores nothing
  // would still allocate one.
  x->SetOutPutValues(16, 1, 5);
  EXPECT_FALSE(x->hasSummary()) << "nothing stored outside the summary";
  EXPECT_EQ(x->summary().MaxRatio, 0);
  EXPECT_EQ(x->criticalComb(), 0);
  EXPECT_EQ(x->GetChartMaxString(1, 1), QString());
  EXPECT_TRUE(x->calculatedOk());
  EXPECT_FALSE(x->hasSummary()) << "reading makes nothing";

  x->SetOutPutValues(1, 1, 0.5);
  // The overstress flag is what turns calculatedOk() false; the ratio of 0.5 written above is only
  // there to be cleared.
  x->editSummary().BeamOverStressed = true;
  ASSERT_TRUE(x->hasSummary());
  EXPECT_FALSE(x->calculatedOk());
  x->SetDefaultData();
  EXPECT_FALSE(x->hasSummary());
  EXPECT_EQ(x->GetOutPutValues(1, 1), 0);
  EXPECT_TRUE(x->calculatedOk());

  // With a nonzero envelope count SetDefaultData cannot free the summary altogether: the count
  // stays 3 while the output value returns to 0.
  x->editSummary().EnvelopeNumberOfCombination = 3;
  x->SetOutPutValues(1, 1, 0.5);
  x->SetDefaultData();
  EXPECT_EQ(x->summary().EnvelopeNumberOfCombination, 3);
  EXPECT_EQ(x->GetOutPutValues(1, 1), 0);
  // Clearing the envelope sets the count back to 0, so nothing is left to keep and the next
  // SetDefaultData frees the summary. In the other order it would remain.
  x->ClearEnvelopeCheckPoints();
  x->SetDefaultData();
  EXPECT_FALSE(x->hasSummary());
}

// A snapshot of data without a summary is the snapshot of the default one.
TEST_F(CalculationDataTest, ASnapshotWithoutASummaryWritesTheDefaultRecord) {
  // The raw bytes are compared, so any difference in the record would show, not just one in the
  // fields that have getters.
  const auto bytes = [](VeskCompCalculationDataClass& data) {
    VeskMemoryStream stream;
    data.SaveIt(stream);
    return stream.data();
  };
  const QByteArray none = bytes(*x);
  (void)x->editSummary();
  EXPECT_EQ(bytes(*x), none);
  // The edit above made a summary; it is freed again so that the copy really comes from data
  // without one.
  x->SetDefaultData();
  auto copy = beamcolumn_test::SnapshotCopy<VeskCompCalculationDataXClass>(*x, member);
  EXPECT_EQ(copy->summary().MaxRatio, 0);
  EXPECT_EQ(copy->GetOutPutStrings(1, 1), QString());
}

// These searches compare magnitudes and replace the best so far only when the new one is larger.
// So 0.7 in combination 2 is kept against -0.7 in combination 3, and among all zeros the first
// combination stays.
TEST_F(CalculationDataTest, LargestValuesTakeTheFirstOfEquals) {
  EXPECT_EQ(x->GetMaxStressFactor(at_Moment), nullptr) << "no combinations";
  x->UpdateCombinationDataList(3);
  EXPECT_EQ(x->GetMaxStressFactor(at_Moment), x->GetCombinationData(1)) << "all 0: the first";
  x->GetCombinationData(2)->GetCriticalValues(at_Moment)->setCheckRatio(0.7);
  x->GetCombinationData(3)->GetCriticalValues(at_Moment)->setCheckRatio(-0.7);
  EXPECT_EQ(x->GetMaxStressFactor(at_Moment), x->GetCombinationData(2));
  x->GetCombinationData(3)->GetCriticalValues(at_Shear)->setDesignValue(-12);
  EXPECT_EQ(x->GetMaxDesignValue(at_Shear), x->GetCombinationData(3)) << "by magnitude";
  x->GetCombinationData(1)->setBearingRatio(0.2);
  EXPECT_EQ(x->maxBearingStress(), x->GetCombinationData(1));
  // Clearing removes the critical values of combination 2, so the search has to step over a null
  // there. What remains is 0 against -0.7, and combination 3 wins by magnitude.
  x->GetCombinationData(2)->ClearUnusedResults();
  EXPECT_EQ(x->GetCombinationData(2)->GetCriticalValues(at_Moment), nullptr);
  EXPECT_EQ(x->GetMaxStressFactor(at_Moment), x->GetCombinationData(3)) << "a cleared combination is passed over";
}

// A point at a reaction is left out of the deflection check unless its span is a cantilever. The
// same point is moved from 1500 onto the reaction at 3000, and then its span 2 is made the
// cantilever.
TEST_F(CalculationDataTest, DeflectionIsCheckedAwayFromReactionsAndOnCantilevers) {
  x->CreateAndAddReaction()->setDistance(3000);
  VeskCompBasicCheckPointClass* p = x->CreateAndAddCheckPoint(false);
  p->pointData.SpanIndex = 2;
  p->pointData.Distance = 1500;
  EXPECT_TRUE(x->CheckDeflectionAtPoint(p));
  p->pointData.Distance = 3000;
  EXPECT_FALSE(x->CheckDeflectionAtPoint(p));
  member->cantileverSpan = 2;
  EXPECT_TRUE(x->CheckDeflectionAtPoint(p));
}

TEST_F(CalculationDataTest, EnvelopeKeepsExtremesOverDesignCasesStartingFromZero) {
  x->UpdateCombinationDataList(2);
  // Each pass stands for one design case. Only the drawing points are cleared between them; the
  // envelope points stay and collect the extremes of both.
  for (double value : {5.0, -3.0}) {
    x->ClearDrawingCheckPoint();
    for (double at : {0.0, 1000.0}) {
      VeskCompBasicCheckPointClass* p = x->CreateAndAddCheckPoint(true);
      p->UpdateCombinationDataList(2, nullptr);
      // The point made for 0 gets DistanceCal 1000 and the one for 1000 gets 0. The latter's
      // factor is 1 + 1000 / 1000 = 2, hence 10 and -6 at distance 0, and 5 and -3 at the other
      // end. The envelope flag goes with the point made for 0, so it ends up on the second one.
      p->pointData.DistanceCal = 1000 - at;  // fed in reverse: sorted by distance
      p->pointData.IsEnvelop = at == 0;
      p->SetInternalAction(at_Moment)->GetCombinationData(2)->setResultValue(value * (1 + at / 1000));
      p->SetInternalAction(at_Combined)->GetCombinationData(2)->setResultValue(99);
    }
    x->UpdateEnvelopeCheckPoints();
  }
  ASSERT_EQ(x->numberOfEnvelopCheckPoints(), 2);
  EXPECT_EQ(x->summary().EnvelopeNumberOfCombination, 2);
  const VeskCompEnvelopeCheckPointClass* first = x->GetEnvelopeCheckPoint(1);
  EXPECT_EQ(first->distance(), 0);
  EXPECT_FALSE(first->isEnvelop());
  // At 0: cases gave 10 and -6; the first combination was never set.
  const EnvelopeInternalActionsClass* m = first->GetIntAct(at_Moment);
  EXPECT_EQ(m->GetCombinationData(2)->resultValueMax(), 10);
  EXPECT_EQ(m->GetCombinationData(2)->resultValueMin(), -6);
  EXPECT_EQ(m->GetCombinationData(1)->resultValueMax(), 0);
  EXPECT_EQ(first->GetIntAct(at_Combined), nullptr) << "only axial, shear, moment and deflection";
  EXPECT_TRUE(x->GetEnvelopeCheckPoint(2)->isEnvelop());
  x->ClearEnvelopeCheckPoints();
  EXPECT_EQ(x->numberOfEnvelopCheckPoints(), 0);
  EXPECT_EQ(x->summary().EnvelopeNumberOfCombination, 0);
}

// A point that is not drawn yet gets its maximum marked only if it lies above the line between its
// drawn neighbours. One below the line would not widen the envelope.
TEST_F(CalculationDataTest, SmoothingDrawsAMiddlePointAboveTheChordOnly) {
  // Chord from (0, 0) to (2000, 0); the middle (1000, 10) lies left of it:
  // 2000 x (10 - 0) - (0 - 0) x 1000 = 20000 > 0. With -1: -2000 < 0.
  Envelope({{0, 0, true}, {1000, 10, false}, {2000, 0, true}});
  x->SmoothEnvelope();
  EXPECT_TRUE(MaxMarked(2));
  EXPECT_FALSE(MaxMarked(1));
  // Envelope() appends to the list, so the first three points have to go before the second set is
  // built.
  x->ClearEnvelopeCheckPoints();
  Envelope({{0, 0, true}, {1000, -1, false}, {2000, 0, true}});
  x->SmoothEnvelope();
  EXPECT_FALSE(MaxMarked(2)) << "below the chord: not drawn";
  EXPECT_TRUE(x->GetEnvelopeCheckPoint(2)->selected()) << "and not taken as a start";
}

// The special point lies only 0.001 from the end point, so the two are merged: the end point is
// removed, leaving 2 of 3, and the special one takes over its flag and the larger maximum, 4
// against its own 3. The point at 3000 is too far away to be affected.
TEST_F(CalculationDataTest, ASpecialPointTakesThePlaceOfItsNeighbourAtTheEnd) {
  Envelope({{0, 4, true}, {0.001, 3, false}, {3000, 2, false}});
  x->GetEnvelopeCheckPoint(2)->envelopeData.IsSpecial = true;
  x->SmoothEnvelope();
  ASSERT_EQ(x->numberOfEnvelopCheckPoints(), 2);
  const VeskCompEnvelopeCheckPointClass* special = x->GetEnvelopeCheckPoint(1);
  EXPECT_EQ(special->distance(), 0.001);
  EXPECT_TRUE(special->isEnvelop()) << "it takes the end point's flag";
  EXPECT_EQ(special->GetIntAct(at_Moment)->GetCombinationData(1)->resultValueMax(), 4) << "and its extremes";
  // The second run works on the list already merged, so it shows only that load case D removes the
  // special mark.
  member->loadCaseD = true;
  x->SmoothEnvelope();
  EXPECT_FALSE(x->GetEnvelopeCheckPoint(1)->isSpecial()) << "load case D: no special points";
}

// Every layer of the data is filled with values that depend on the index, so an entry that is
// lost, doubled or restored at the wrong place gives a wrong number below.
TEST_F(CalculationDataTest, AFilledAxisSurvivesASnapshotValueForValue) {
  // The span count has to be set before the combinations are sized: two spans give three support
  // positions, and the loop over reactions writes to GetReactionData(3).
  member->xSpans = 2;
  // The load cases are added before the reactions, because entry 4 of each reaction is written
  // below without being added there.
  for (int lc = 1; lc <= 4; ++lc) x->calcLCCollection()->CreateAndAddLoadCase1()->setMag(QString::number(lc));
  for (int s = 1; s <= 2; ++s) {
    CommonSpanDataClass* span = x->CreateAndAddCommonSpanData(smt_Steel);
    span->spanMaterialData()->basicData.SpanLength = 3000 * s;
    span->spanMaterialData()->SetK(3, 33, 0.5 * s);
    span->capacityFactors()->workStressData.F_b = 0.9;
  }
  x->UpdateCombinationDataList(3);
  for (int r = 1; r <= 3; ++r) {
    CalcReactionClass* reaction = x->CreateAndAddReaction();
    reaction->setDistance(3000 * (r - 1));
    reaction->GetLCData(4)->setLateralReaction(r * 1.5);
    x->GetCombinationData(r)->GetReactionData(r)->localData()->reactionData.ActualReaction = r * 10.0;
  }
  // The point load and the support share the distance 3000 on purpose, the point load first, so
  // that a search by distance and a search by type must give different entries.
  for (auto [at, type] : {std::pair{0.0, mrd_Support}, std::pair{3000.0, mrd_PointLoad},
                          std::pair{3000.0, mrd_Support}}) {
    CalcMemberRigidDataClass* rigid = x->CreateAndAddMemberRigidData();
    rigid->setDistance(at);
    rigid->setRigidDataType(type);
  }
  x->GetMemberRigidData(2)->GetCombData(15)->combData.UpApplied = true;
  // Twenty points from 0 to 5700, ten in each span. Each has to be sized for its combinations and
  // load cases before results are written to combination 3.
  for (int i = 1; i <= 20; ++i) {
    VeskCompBasicCheckPointClass* p = x->CreateAndAddCheckPoint(false);
    p->UpdateCombinationDataList(3, nullptr);
    p->UpdateLoadCaseDataList(4);
    p->pointData.Distance = 300.0 * (i - 1);
    p->pointData.SpanIndex = i <= 10 ? 1 : 2;
    p->SetInternalAction(at_Moment)->GetCombinationData(3)->setResultValue(i * 2.5);
    p->GetCombinationData(2)->SetLoadRatio(at_Shear, i / 40.0);
    p->GetCombinationData(2)->CreateSteelData4100()->setRestraintStr(QStringLiteral("FP"));
  }
  // Only point 7 has hole data, so the optional part of a point is tested both present and absent.
  x->GetCheckPoint(7)->CreateHoleData()->GetHoleStress(15)->stressData.ShearMax = 3.5;
  x->SetOutPutValues(3, 15, 0.42);
  x->SetChartMaxString(3, 4, QStringLiteral("2"));
  x->setCriticalComb(3);
  // This flag makes calculatedOk() false, so the comparison of source and copy below is not
  // between two defaults.
  x->editSummary().HoleFailed = true;

  // The class name is checked because the record must be restored as the X class; which axis the
  // data is for decides whose spans it reads.
  auto copy = beamcolumn_test::SnapshotCopy<VeskCompCalculationDataXClass>(*x, member);
  EXPECT_EQ(copy->ClassInfo().className, std::string_view("VeskCompCalculationDataXClass"));
  EXPECT_FALSE(copy->modifySelf());
  ASSERT_EQ(copy->calcLCCollection()->numberOfLoadCases(), 4);
  EXPECT_EQ(copy->calcLCCollection()->GetLoadCase(4)->mag(), QStringLiteral("4"));
  ASSERT_EQ(copy->numberOfCommonSpanData(), 2);
  EXPECT_EQ(copy->GetSpanMaterialData(2)->basicData.SpanLength, 6000);
  EXPECT_EQ(copy->GetSpanMaterialData(2)->GetK(3, 33), 1.0);
  EXPECT_EQ(copy->GetCapacityFactors(1)->workStressData.F_b, 0.9);
  ASSERT_EQ(copy->numberOfReactions(), 3);
  EXPECT_EQ(copy->GetReaction(3)->GetLCData(4)->lateralReaction(), 4.5);
  EXPECT_EQ(copy->GetReaction(3)->numberOfCombData(), 15);
  ASSERT_EQ(copy->numberOfCombinationData(), 3);
  EXPECT_EQ(copy->GetCombinationData(3)->numberOfReactionData(), 3);
  EXPECT_EQ(copy->GetCombinationData(3)->GetReactionData(3)->localData()->reactionData.ActualReaction, 30);
  EXPECT_EQ(copy->GetCombinationData(1)->numberOfCriticalValues(), 20);
  ASSERT_EQ(copy->numberOfMemberRigidData(), 3);
  EXPECT_EQ(copy->GetMemberRigidData(2)->numberOfCombData(), 15);
  EXPECT_TRUE(copy->GetMemberRigidData(2)->GetCombData(15)->combData.UpApplied);
  // At 3000 the point load's comes first; asked by type, the support's.
  EXPECT_EQ(copy->FindMemberRigidDataAtDistance(3000.0000005), copy->GetMemberRigidData(2));
  EXPECT_EQ(copy->FindMemberRigidDataAtDistanceByType({mrd_Support, mrd_Spring}, 3000), copy->GetMemberRigidData(3));
  EXPECT_EQ(copy->FindMemberRigidDataAtDistanceByType({mrd_UserDefined}, 3000), nullptr);
  EXPECT_EQ(copy->FindMemberRigidDataAtDistance(1500), nullptr);
  ASSERT_EQ(copy->numberOfCheckPoints(), 20);
  for (int i = 1; i <= 20; ++i) {
    const VeskCompCheckPointClass* p = copy->GetCheckPoint(i);
    EXPECT_EQ(p->distance(), 300.0 * (i - 1));
    EXPECT_EQ(p->GetIntAct(at_Moment)->GetCombinationData(3)->resultValue(), i * 2.5);
    EXPECT_EQ(p->GetCombinationData(2)->GetLoadRatio(at_Shear), i / 40.0);
    EXPECT_EQ(p->GetCombinationData(2)->steelData4100()->RestraintStr(), QStringLiteral("FP"));
    // Restored children must point to their parent in the copy. A pointer to the source's object
    // would dangle once the source is gone.
    EXPECT_EQ(p->GetCombinationData(2)->steelData4100()->webStiffner()->parent(),
              p->GetCombinationData(2)->steelData4100());
  }
  EXPECT_EQ(copy->GetCheckPoint(7)->holeData()->GetHoleStress(15)->stressData.ShearMax, 3.5);
  EXPECT_EQ(copy->GetOutPutValues(3, 15), 0.42);
  EXPECT_EQ(copy->GetChartMaxString(3, 4), QStringLiteral("2"));
  EXPECT_EQ(copy->criticalComb(), 3);
  EXPECT_FALSE(copy->calculatedOk());
  EXPECT_TRUE(x->calculatedOk() == copy->calculatedOk());
  EXPECT_EQ(copy->hasHole(), false) << "the flag is the engine's; the hole data came over";
}

// ClearUnusedResults drops the points, spans, notches and critical values but keeps the reactions
// and the rigid data.
TEST_F(CalculationDataTest, ClearingUnusedResultsKeepsWhatReactionReadersNeed) {
  x->UpdateCombinationDataList(2);
  x->CreateAndAddReaction();
  x->CreateAndAddCheckPoint(false);
  x->CreateAndAddCommonSpanData(smt_Timber);
  x->CreateAndAddNotchData()->notchData.Location = 250;
  x->CreateAndAddMemberRigidData()->setDistance(0);
  x->ClearUnusedResults();
  EXPECT_EQ(x->numberOfMemberRigidData(), 1) << "bearings of later combinations read it";
  EXPECT_EQ(x->numberOfCheckPoints(), 0);
  EXPECT_EQ(x->numberOfCommonSpanData(), 0);
  EXPECT_EQ(x->FindNotchOnDistance(250), nullptr);
  EXPECT_EQ(x->numberOfReactions(), 1);
  // One span gives two support positions, and both reactions remain even though the critical
  // values of the same item are gone and give null.
  EXPECT_EQ(x->GetCombinationData(2)->numberOfReactionData(), 2);
  EXPECT_EQ(x->GetCombinationData(2)->maxCriticalValues(), nullptr);
  // SetDefaultData goes further and also removes what the first clearing kept. Index 0 lies below
  // the lists' first entry and gives null.
  x->SetDefaultData();
  EXPECT_EQ(x->numberOfReactions(), 0);
  EXPECT_EQ(x->numberOfCombinationData(), 0);
  EXPECT_EQ(x->numberOfMemberRigidData(), 0);
  EXPECT_EQ(x->GetSpanMaterialData(1 - 1), nullptr);
}

}  // namespace
