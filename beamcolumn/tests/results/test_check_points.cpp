// Check points: internal actions made on demand, the section records a
// design point gets by its span's material, resetting, the envelope points
// and the end test.
#include "ResultsTestSupport.h"
#include "VeskCompCheckPoint.h"
#include "VeskCompEnvelopeCheckPoint.h"
#include "VeskCompMaterialData.h"
#include "VeskRounding.h"

using namespace results_test;

namespace {

// Builds design points and envelope points by hand, with no analysis run, and checks what their
// actions, load cases and combination slots hold after sizing, resetting, copying and merging.
// Values are reached by one path, from the point to an action, then a load case, then a
// combination, with load cases and combinations numbered from 1. Most tests begin with Point(),
// which sizes the lists before an action exists, because a new action takes its slot counts from
// its point. Tests that need other counts, a span or an envelope point build their own.
class CheckPointTest : public ::testing::Test {
 protected:
  // Runs before each test of the fixture, so the registration is repeated within one process and
  // has to bear that.
  void SetUp() override { beamcolumn_test::RegisterAll(); }
  // A design point sized for 3 combinations and 2 load cases.
  std::unique_ptr<VeskCompCheckPointClass> Point(VeskObjectClass* parent = nullptr) {
    // Only the end test passes a parent, the member whose length it needs; the other tests leave
    // it null.
    auto p = VeskCompCheckPointClass::CreateCheckPoint(parent);
    p->UpdateCombinationDataList(3, nullptr);
    p->UpdateLoadCaseDataList(2);
    return p;
  }
};

TEST_F(CheckPointTest, AnInternalActionIsMadeOnceWithASlotPerCombinationAndLoadCase) {
  auto p = Point();
  // Reading makes nothing: an action is null until SetInternalAction is called for its type.
  EXPECT_EQ(p->GetIntAct(at_Moment), nullptr);
  EXPECT_EQ(p->GetCombinationData(0), nullptr);
  InternalActionsClass* moment = p->SetInternalAction(at_Moment);
  ASSERT_TRUE(moment);
  EXPECT_EQ(moment->actionType(), at_Moment);
  EXPECT_EQ(moment->numberOfCombinationData(), 3);
  ASSERT_EQ(moment->numberOfLoadCaseData(), 2);
  // Each load case carries its own list of combinations, so 2 load cases by 3 combinations give 6
  // places under one action.
  for (int i = 1; i <= 2; ++i) EXPECT_EQ(moment->GetLoadCaseData(i)->numberOfCombinationData(), 3);
  // Asking for the same type again has to return the existing action. A replacement would leave
  // earlier pointers dangling and lose the values already stored.
  EXPECT_EQ(p->SetInternalAction(at_Moment), moment);
  EXPECT_EQ(p->GetIntAct(at_Moment), moment);
  p->SetInternalAction(at_Shear);
  // Two actions after three calls: the repeated moment added none.
  EXPECT_EQ(p->numberOfInternalActions(), 2);
  EXPECT_EQ(p->GetIntAct(at_Deflect), nullptr);
}

TEST_F(CheckPointTest, ADesignPointGetsTheSectionRecordsOfItsSpansMaterial) {
  beamcolumn_test::TestCompJobClass job;
  job.AddSteel(QStringLiteral("UB"), UB, QStringLiteral("310UB40.4"), QStringLiteral("300"));
  job.AddSteel(QStringLiteral("LSB"), LSB, QStringLiteral("300LSB25"), QStringLiteral("450"));
  auto span = VeskCompMaterialDataClass::CreateMaterialData(&job);
  struct Row {
    SpanMaterialTypeSet type;
    const char* steel;
    const char* size;
    bool steelData, steelData4100, axialResult, concreteData;
  };
  // Both steels get the two steel records, but only the LSB also gets an axial result, so the
  // choice turns on the kind of steel and not on the material alone. Timber gets none of the four.
  const Row rows[] = {
      {smt_Steel, "UB", "310UB40.4", true, true, false, false},
      {smt_Steel, "LSB", "300LSB25", true, true, true, false},
      {smt_Concrete, "", "", false, false, false, true},
      {smt_Timber, "", "", false, false, false, false},
  };
  for (const Row& row : rows) {
    // Has to be set on each pass, because the pass before left the shared span as timber.
    span->setSpanMaterialType(row.type);
    if (row.type == smt_Steel) {
      span->steelData()->SetNamesFromRecord(QString::fromLatin1(row.steel), QString::fromLatin1(row.size),
                                            QStringLiteral("300"));
      span->steelData()->FixUp();
      // The names are only text until FixUp finds the material for them. Stopping here keeps a
      // failed lookup from showing up below as missing section records.
      ASSERT_TRUE(span->steelData()->material()) << row.steel;
    }
    auto p = VeskCompCheckPointClass::CreateCheckPoint(nullptr);
    p->UpdateCombinationDataList(2, span.get());
    EXPECT_EQ(p->numberOfCombinationData(), 2);
    EXPECT_EQ(p->steelData() != nullptr, row.steelData) << row.steel << " " << int(row.type);
    EXPECT_EQ(p->steelData4100() != nullptr, row.steelData4100) << row.steel << " " << int(row.type);
    EXPECT_EQ(p->axialResult() != nullptr, row.axialResult) << row.steel << " " << int(row.type);
    EXPECT_EQ(p->concreteData() != nullptr, row.concreteData) << row.steel << " " << int(row.type);
    // A second sizing replaces the records of the first.
    span->setSpanMaterialType(smt_Timber);
    p->UpdateCombinationDataList(1, span.get());
    EXPECT_FALSE(p->steelData() || p->steelData4100() || p->axialResult() || p->concreteData());
    // The count passed in is added to the list and is not a new total: 2 from the first sizing and
    // 1 from the second make 3, even though the section records of the first are gone.
    EXPECT_EQ(p->numberOfCombinationData(), 3);
  }
}

TEST_F(CheckPointTest, ResettingClearsCalculatedValuesAndKeepsTheChecksPlace) {
  auto p = Point();
  InternalActionsClass* a = p->SetInternalAction(at_Shear);
  InternalActionsCombinationDataClass* c = a->GetCombinationData(2);
  // Filled by position, so reordering the fields of the save record would shift these values. The
  // 1250, 1.1 and 1.2 are read back below as the location and the two factors.
  c->combData = {0, 0.9, 1250, 1.1, 1.2, 4.5, 300, 2.1, 17};
  InternalActionsLoadCaseDataClass* lc = a->GetLoadCaseData(1);
  lc->setApplied(5);
  lc->setOriginal(6);
  lc->GetCombinationData(3)->setShearDef(0.4);
  lc->GetCombinationData(3)->setResultValue(6.25);
  lc->GetCombinationData(3)->setResultString(QStringLiteral("5 x 1.25"));
  p->ResetData();
  EXPECT_EQ(c->checkRatio(), 0);
  EXPECT_EQ(c->deflection(), 0);
  EXPECT_EQ(c->combData.DeflectionRatio, 0);
  EXPECT_EQ(c->combData.PreCamberDef, 0);
  EXPECT_EQ(c->resultValue(), 0);
  // Location and factors say where and how the check is made, so they outlive a reset that clears
  // the ratio, the deflections and the result value.
  EXPECT_EQ(c->checkLocn(), 1250);
  EXPECT_EQ(c->combData.SF1, 1.1);
  EXPECT_EQ(c->combData.SF2, 1.2);
  EXPECT_EQ(lc->applied(), 0);
  EXPECT_EQ(lc->original(), 0);
  EXPECT_EQ(lc->GetCombinationData(3)->shearDef(), 0);
  // Within one share the reset clears the shear deflection but leaves the result value and its
  // text, so a caller cannot count on ResetData to blank those two.
  EXPECT_EQ(lc->GetCombinationData(3)->resultValue(), 6.25);
  EXPECT_EQ(lc->GetCombinationData(3)->resultString(), QStringLiteral("5 x 1.25"));
}

// A load case's share in a combination is made when first asked for; a
// copy keeps every share at its place, made or not.
TEST_F(CheckPointTest, ASharesRecordIsMadeWhenAskedForAndACopyKeepsItsPlace) {
  auto p = Point();
  InternalActionsLoadCaseDataClass* lc = p->SetInternalAction(at_Moment)->GetLoadCaseData(2);
  ASSERT_EQ(lc->numberOfCombinationData(), 3);
  // FindCombinationData only looks, while GetCombinationData fills an empty place. The list
  // already counts 3 although no share exists yet, so the count is of places and not of records.
  EXPECT_EQ(lc->FindCombinationData(2), nullptr);
  // The neighbours of the valid range 1 to 3: here even GetCombinationData must return null and
  // make nothing.
  for (int outside : {0, 4}) {
    EXPECT_EQ(lc->GetCombinationData(outside), nullptr) << outside;
    EXPECT_EQ(lc->FindCombinationData(outside), nullptr) << outside;
  }
  InternalActionsLoadCaseCombinationDataClass* share = lc->GetCombinationData(2);
  ASSERT_TRUE(share);
  EXPECT_EQ(lc->FindCombinationData(2), share);
  EXPECT_EQ(lc->GetCombinationData(2), share);
  share->setResultValue(7.5);
  share->setShearDef(0.25);
  // Adds 2 places to the 3 there are. The share made at place 2 must keep its place and values,
  // which the copy below confirms.
  lc->UpdateCombinationDataList(2);
  EXPECT_EQ(lc->numberOfCombinationData(), 5);

  auto copy = p->Duplicate(nullptr);
  auto* q = dynamic_cast<VeskCompCheckPointClass*>(copy.get());
  ASSERT_TRUE(q);
  const InternalActionsLoadCaseDataClass* theirs = q->GetIntAct(at_Moment)->GetLoadCaseData(2);
  ASSERT_EQ(theirs->numberOfCombinationData(), 5);
  EXPECT_EQ(theirs->GetCombinationData(2)->resultValue(), 7.5);
  EXPECT_EQ(theirs->GetCombinationData(2)->shearDef(), 0.25);
  // Places 1, 3 and 5 were never filled in the source, yet reading them through a pointer to const
  // must still give a record with value 0 and not null.
  for (int i : {1, 3, 5}) EXPECT_EQ(theirs->GetCombinationData(i)->resultValue(), 0) << i;
}

// The text of a share is written when read, by the rule as it stood when
// the share was given: the rule's text of the value, " x ", the factor with
// 2 decimals; without a rule the value as a plain number.
TEST_F(CheckPointTest, AShareTextIsWrittenWhenReadByTheRuleItWasGiven) {
  auto p = Point();
  InternalActionsLoadCaseDataClass* lc = p->SetInternalAction(at_Shear)->GetLoadCaseData(1);
  VeskRoundingClass rule(nullptr);
  rule.setSignficantDigits1(2);
  rule.setSignficantDigits2(1);
  rule.setRoundUpTo(10);
  struct Case {
    int combination;
    double value, factor;
    bool rounded;
  };
  const Case cases[] = {{1, 3.14159, 1.2, true}, {2, 12.345, 1.5, true}, {3, 2.5, 0.4, false}};
  for (const Case& c : cases) lc->GetCombinationData(c.combination)->setResultText(c.value, c.factor, c.rounded ? &rule : nullptr);
  // The expected texts are taken while the rule still has its first digits; taken after the next
  // two setters they would follow the changed rule.
  const QString first = rule.GetString(3.14159) + QStringLiteral(" x 1.20");
  const QString second = rule.GetString(12.345) + QStringLiteral(" x 1.50");
  // Changed between giving and reading, so a share that kept only a pointer to the rule would now
  // write its text with the wrong digits.
  rule.setSignficantDigits1(4);
  rule.setSignficantDigits2(4);
  EXPECT_EQ(lc->GetCombinationData(1)->resultString(), first);
  EXPECT_EQ(lc->GetCombinationData(2)->resultString(), second);
  EXPECT_EQ(lc->GetCombinationData(3)->resultString(), QStringLiteral("2.5 x 0.40"));
  // A text given outright replaces a pending one, and a copy carries the text.
  lc->GetCombinationData(1)->setResultText(1, 1, nullptr);
  lc->GetCombinationData(1)->setResultString(QStringLiteral("given"));
  EXPECT_EQ(lc->GetCombinationData(1)->resultString(), QStringLiteral("given"));
  // This text is still unread when the point is duplicated, so the copy must carry either the
  // pending parts or the finished text: 8 and 1.35 give "8 x 1.35".
  lc->GetCombinationData(2)->setResultText(8, 1.35, nullptr);
  auto copy = p->Duplicate(nullptr);
  auto* q = dynamic_cast<VeskCompCheckPointClass*>(copy.get());
  ASSERT_TRUE(q);
  EXPECT_EQ(q->GetIntAct(at_Shear)->GetLoadCaseData(1)->GetCombinationData(2)->resultString(),
            QStringLiteral("8 x 1.35"));
}

TEST_F(CheckPointTest, SupportCrushingRatiosPassToAnotherPoint) {
  auto from = Point(), to = Point(), untouched = Point();
  // With no crushing action in the source, the paste must not make an empty one in the target.
  from->PasteResultsTo(to.get());
  EXPECT_EQ(to->GetIntAct(at_SupportCrushing), nullptr) << "nothing without the action";
  InternalActionsClass* crushing = from->SetInternalAction(at_SupportCrushing);
  for (int i = 1; i <= 3; ++i) crushing->GetCombinationData(i)->setCheckRatio(0.1 * i);
  from->PasteResultsTo(to.get());
  ASSERT_TRUE(to->GetIntAct(at_SupportCrushing));
  // Compared with a tolerance because 0.1 * 3 in doubles is not exactly 0.3.
  EXPECT_DOUBLE_EQ(to->GetIntAct(at_SupportCrushing)->GetCombinationData(3)->checkRatio(), 0.3);
  auto small = VeskCompCheckPointClass::CreateCheckPoint(nullptr);
  small->UpdateCombinationDataList(1, nullptr);
  // The source has 3 ratios and the target 1 place, so only the first passes, and the paste must
  // stop at the shorter list.
  from->PasteResultsTo(small.get());
  EXPECT_DOUBLE_EQ(small->GetIntAct(at_SupportCrushing)->GetCombinationData(1)->checkRatio(), 0.1)
      << "a target with fewer slots takes those it has";
}

TEST_F(CheckPointTest, APointIsAtAnEndWithinAMillionthOfAMillimetre) {
  ResultModelStandInClass model;
  ResultMemberStandInClass* member = model.AddMember(QStringLiteral("B1"));
  member->length = 4800;
  auto p = Point(member);
  // The rows straddle the tolerance of 0.000001: 0.0000005 is inside it and 0.000002 outside. At
  // the far end 4799.9999995 is 0.0000005 short of 4800 and still counts.
  const std::pair<double, bool> rows[] = {{0.0000005, true}, {0, true},       {0.000002, false},
                                          {4800, true},      {4799.9999995, true}, {2400, false}};
  for (auto [at, end] : rows) {
    p->pointData.DistanceOrg = at;
    EXPECT_EQ(p->isAtEnd(), end) << at;
  }
  auto loose = Point();
  // Distance 0 would be an end if the point had a member, so the missing parent alone decides the
  // answer.
  loose->pointData.DistanceOrg = 0;
  EXPECT_FALSE(loose->isAtEnd()) << "no member, no end";
}

TEST_F(CheckPointTest, EnvelopePointsGrowAndDrawByTheirFlags) {
  VeskCompEnvelopeCheckPointClass e(nullptr);
  e.setNumOfComb(3);
  EnvelopeInternalActionsClass* moment = e.SetInternalAction(at_Moment);
  EXPECT_EQ(moment->numberOfCombinationData(), 3);
  e.setNumOfComb(2);
  EXPECT_EQ(e.numOfComb(), 3) << "it never shrinks";
  EXPECT_EQ(moment->numberOfCombinationData(), 3);
  // Growing has to reach actions made earlier as well, or their lists would be shorter than the
  // point's own count.
  e.setNumOfComb(5);
  EXPECT_EQ(moment->numberOfCombinationData(), 5);

  EXPECT_FALSE(e.ShouldDrawPoint(at_Shear, 1, true)) << "no such action";
  EXPECT_FALSE(e.ShouldDrawPoint(at_Moment, 2, true));
  // The flag is for the maximum side of combination 2 only, so the last argument decides: true
  // draws and false does not.
  moment->GetCombinationData(2)->setIsEnvelopMax(true);
  EXPECT_TRUE(e.ShouldDrawPoint(at_Moment, 2, true));
  EXPECT_FALSE(e.ShouldDrawPoint(at_Moment, 2, false));
  e.envelopeData.IsEnvelop = true;
  // Combination 1 carries no flag of its own; the flag of the whole point draws it, on either
  // side, as long as the combination number is within range.
  EXPECT_TRUE(e.ShouldDrawPoint(at_Moment, 1, false));
  EXPECT_FALSE(e.ShouldDrawPoint(at_Moment, 6, true)) << "past its combinations even when always drawn";
  EXPECT_FALSE(e.ShouldDrawPoint(at_Moment, 0, true));
}

TEST_F(CheckPointTest, MergingEnvelopePointsWidensMomentAndDeflectionOnly) {
  VeskCompEnvelopeCheckPointClass a(nullptr), b(nullptr);
  a.setNumOfComb(2);
  b.setNumOfComb(2);
  b.SetInternalAction(at_Moment)->GetCombinationData(2)->setResultValueMin(-8);
  b.GetIntAct(at_Moment)->GetCombinationData(2)->setResultValueMax(3);
  b.SetInternalAction(at_Shear)->GetCombinationData(1)->setResultValueMax(9);
  a.SetInternalAction(at_Moment)->GetCombinationData(2)->setResultValueMax(5);
  // For each combination the lower minimum and the higher maximum win: -8 comes from b, while a's
  // own 5 stands against b's 3. The shear of b is not taken over, and no action is made for it.
  a.UpdateResults(b);
  EXPECT_EQ(a.GetIntAct(at_Moment)->GetCombinationData(2)->resultValueMin(), -8);
  EXPECT_EQ(a.GetIntAct(at_Moment)->GetCombinationData(2)->resultValueMax(), 5);
  EXPECT_EQ(a.GetIntAct(at_Shear), nullptr);
}

}  // namespace
