/*
 * Checks how a model keeps a mark and its alternatives in step, and how a run over the whole
 * member list behaves when marks fail, raise or are cancelled. Each test starts with a new beam
 * model, and an alternative is tied to its primary by the source member given to Add. The
 * calculation tests steer the test beam through a static map of outcomes keyed by mark, and read
 * the order of work from a static list. Both outlive a test, as do the headless messages, so the
 * fixture clears them before each one.
 */
#include <gtest/gtest.h>

#include "ModelTestSupport.h"
#include "VeskMessages.h"
#include "VeskProgressWindow.h"

namespace {

class AlternativesTest : public ::testing::Test {
 protected:
  void SetUp() override { model = NewBeamModel(); }
  std::unique_ptr<TestBeamModelClass> model;
};

// The unnumbered Sx does not count: with S1 and S2 taken the next is S3, where a plain count of
// the three size alternatives would lead to S4. A kind without a letter here, mt_Load, gets the
// bare number.
TEST_F(AlternativesTest, NextAlternativeMarkCountsSizeAndGeometrySeparately) {
  auto* b1 = model->Add("B1");
  model->Add("B1~S1", mt_CompAltSize, b1);
  model->Add("B1~S2", mt_CompAltSize, b1);
  model->Add("B1~G1", mt_CompAltGeo, b1);
  model->Add("B1~Sx", mt_CompAltSize, b1);
  EXPECT_EQ(model->GetNextAlternativeMemberMarkName("B1", mt_CompAltSize), "B1~S3");
  EXPECT_EQ(model->GetNextAlternativeMemberMarkName("B1", mt_CompAltGeo), "B1~G2");
  EXPECT_EQ(model->GetNextAlternativeMemberMarkName("B1", mt_Load), "B1~1");
  auto other = NewBeamModel();
  // A lone b1~S5, in the other case and without a source member, does not push B1 past S1.
  other->Add("b1~S5", mt_CompAltSize);
  EXPECT_EQ(other->GetNextAlternativeMemberMarkName("B1", mt_CompAltSize), "B1~S1");
}

// Here one number runs through both kinds, so the second entry becomes G2 and the third S3, unlike
// the separate counts used for the next free mark. Any alternative can be passed in: the whole
// family is renamed from c.
TEST_F(AlternativesTest, RefreshRenamesAndRenumbersInOrderOfEntry) {
  auto* b1 = model->Add("B1");
  auto* a = model->Add("X", mt_CompAltSize, b1);
  auto* b = model->Add("Y", mt_CompAltGeo, b1);
  auto* c = model->Add("Z", mt_CompAltSize, b1);
  model->RefreshAlternativeMembersMarkNames(c);
  EXPECT_EQ(a->markName(), "B1~S1");
  EXPECT_EQ(b->markName(), "B1~G2");
  EXPECT_EQ(c->markName(), "B1~S3");
  // Packs the three indexes into one number: 1 * 100 + 2 * 10 + 3 = 123.
  EXPECT_EQ(a->alternativeIndex() * 100 + b->alternativeIndex() * 10 + c->alternativeIndex(), 123);
  EXPECT_EQ(b1->alternativeIndex(), 0);
}

TEST_F(AlternativesTest, RenameOfThePrimaryCarriesIntoItsAlternatives) {
  auto* b1 = model->Add("B1");
  auto* s2 = model->Add("B1~S2", mt_CompAltSize, b1);
  // The primary gets its new mark first; the rename then takes the old mark as its argument and
  // reads the new one from the primary. A change of case alone leaves the alternative as it was.
  b1->setMarkName("b1");
  model->RenameAlternativeMembers(b1, "B1");
  EXPECT_EQ(s2->markName(), "B1~S2");
  b1->setMarkName("B7");
  model->RenameAlternativeMembers(b1, "b1");
  EXPECT_EQ(s2->markName(), "B1~S2");  // the old mark is compared exactly
  model->RenameAlternativeMembers(b1, "B1");
  EXPECT_EQ(s2->markName(), "B7~S2");
}

// The new primary and the old one trade marks and kinds, and the remaining alternative is moved to
// the new primary. The count of two is therefore b1 and s1.
TEST_F(AlternativesTest, MakePrimaryMemberSwapsMarkKindAndFamily) {
  auto* b1 = model->Add("B1");
  auto* s1 = model->Add("B1~S1", mt_CompAltSize, b1);
  auto* s2 = model->Add("B1~S2", mt_CompAltSize, b1);
  model->MakePrimaryMember(s2);
  EXPECT_EQ(s2->markName(), "B1");
  EXPECT_EQ(s2->memberType(), mt_Comp);
  EXPECT_EQ(s2->sourceMember(), nullptr);
  EXPECT_EQ(b1->markName(), "B1~S2");
  EXPECT_EQ(b1->memberType(), mt_CompAltSize);
  EXPECT_EQ(b1->sourceMember(), s2);
  EXPECT_EQ(s1->sourceMember(), s2);
  EXPECT_EQ(model->NumberOfAlternativeMembers(s2, false), 2);
  EXPECT_EQ(s2->numberOfAlternative(), 2);
  EXPECT_TRUE(s1->ProcessAlternative(b1));
}

// setLocked changes one member only; UpdateAlternativeLock spreads it. From the primary it goes
// down to both alternatives, and from a geometry alternative it goes up to the primary and across
// to the size alternative.
TEST_F(AlternativesTest, LockFollowsThePrimaryOrAGeometryAlternative) {
  auto* b1 = model->Add("B1");
  auto* s1 = model->Add("B1~S1", mt_CompAltSize, b1);
  auto* g1 = model->Add("B1~G1", mt_CompAltGeo, b1);
  b1->setLocked(true);
  b1->UpdateAlternativeLock();
  EXPECT_TRUE(s1->locked() && g1->locked());
  g1->setLocked(false);
  g1->UpdateAlternativeLock();
  EXPECT_FALSE(b1->locked() || s1->locked());
}

// ---- calculate all ----

class CalculateAllTest : public AlternativesTest {
 protected:
  void SetUp() override {
    AlternativesTest::SetUp();
    TestBeamMemberClass::outcome.clear();
    TestBeamMemberClass::calculations.clear();
    VeskHeadlessMessages().clear();
  }
  // The outcomes are shared by every test beam: a raise set here must not
  // reach a later test of another suite.
  void TearDown() override {
    TestBeamMemberClass::outcome.clear();
    TestBeamMemberClass::calculations.clear();
    AlternativesTest::TearDown();
  }
  // False covers a failed mark, a raise and a cancel alike, so the tests look at the member states
  // to tell them apart.
  bool Run(VeskProgressWindow* form = nullptr) { return model->CalculateAllMembers(true, true, false, nullptr, form); }
};

// A mark that cannot be designed, of any kind, leaves the run going: every
// other mark is calculated, each failed one keeps why (its message, never
// shown while the run goes on), the last becomes current and the order the
// user chose comes back.
TEST_F(CalculateAllTest, AMarkThatCannotBeDesignedLeavesTheOthersDesigned) {
  model->Add("W2", mt_Wind);
  model->Add("W1", mt_Wind);
  model->Add("B1");
  model->Add("B0");
  // Sorting makes the user's order (B0, B1, W1, W2) differ from the order of entry (W2, W1, B1,
  // B0), so the test can see that the run works in the one and puts back the other.
  model->SortMemberList(1);
  TestBeamMemberClass::outcome["W2"] = TestOutcome::InputError;
  TestBeamMemberClass::outcome["B1"] = TestOutcome::InputError;
  EXPECT_FALSE(Run());
  EXPECT_EQ(TestBeamMemberClass::calculations.join(','), "W2,W1,B1,B0");
  EXPECT_EQ(model->currentMember()->markName(), "B1");
  EXPECT_EQ(Marks(*model), "B0,B1,W1,W2");
  // The reasons follow the restored list order, so B1 comes before W2 although W2 failed first.
  EXPECT_EQ(model->NotDesignedMarks(), (QStringList{"B1: B1 has no load.", "W2: W2 has no load."}));
  EXPECT_TRUE(model->GetMemberByMarkName(QStringLiteral("B0"))->calculated());
  EXPECT_TRUE(VeskHeadlessMessages().records().isEmpty()) << "named by the caller, not box by box";
  // Designed again, a mark forgets why it could not be.
  TestBeamMemberClass::outcome.clear();
  model->SetToRecalculate();
  EXPECT_TRUE(Run());
  EXPECT_TRUE(model->NotDesignedMarks().isEmpty());
}

// A run the user did not ask for (held) leaves the current and last marks
// where they were, the failing mark told by its state; the hold ends with
// its scope.
TEST_F(CalculateAllTest, AHeldRunLeavesTheCurrentMarkWhereItWas) {
  model->Add("B1");
  model->Add("B2");
  VeskMemberClass* b2 = model->GetMemberByMarkName("B2");
  // Current and last are set to B2, the mark that passes, so that a move to the failing B1 would
  // show.
  model->setCurrentMember(b2);
  model->setLastMember(b2);
  TestBeamMemberClass::outcome["B1"] = TestOutcome::InputError;
  {
    const VeskCommonBaseModelClass::CurrentMemberHold hold(model.get());
    EXPECT_FALSE(Run());
  }
  EXPECT_EQ(model->currentMember(), b2);
  EXPECT_EQ(model->lastMember(), b2);
  EXPECT_FALSE(model->GetMemberByMarkName("B1")->calculated());
  EXPECT_FALSE(Run());
  EXPECT_EQ(model->currentMember()->markName(), "B1") << "unheld, the run shows the mark it stopped on";
}

// The exception does not leave the run: B2 is still calculated and the run returns false. Unlike
// an input error, a raise does record a message.
TEST_F(CalculateAllTest, AMemberThatRaisesStaysHeldAndTheRunFails) {
  model->Add("B1");
  model->Add("B2");
  TestBeamMemberClass::outcome["B1"] = TestOutcome::Raise;
  EXPECT_FALSE(Run());
  EXPECT_EQ(TestBeamMemberClass::calculations.join(','), "B1,B2");
  // Members are counted from 1, so this is B1.
  EXPECT_EQ(model->GetMember(1)->calculationStatus(), cst_CalculationHeld);
  EXPECT_FALSE(model->GetMember(1)->calculated());
  EXPECT_EQ(model->GetMember(2)->calculationStatus(), cst_CalculationPass);
  const auto records = VeskHeadlessMessages().records();
  ASSERT_FALSE(records.isEmpty());
  EXPECT_EQ(records.last().Text, "Failed to calculate member B1");
}

// Neither of these kinds is calculated by the run, and having nothing to calculate counts as
// success.
TEST_F(CalculateAllTest, FramesOnlyCalculateNothingAndSucceed) {
  model->Add("F1", mt_CompFrame);
  model->Add("A1", mt_CompAnc);
  EXPECT_TRUE(Run());
  EXPECT_TRUE(TestBeamMemberClass::calculations.isEmpty());
}

// Cancels from inside the run: Refresh is called as the labels change, and label 2 holds the mark
// in work, so the cancel arrives just as B2 is reached.
class CancellingWindow : public VeskProgressWindow {
 protected:
  void Refresh() override {
    if (statusLabel(2) == "B2") Cancel();
  }
};

// A cancel does not break off the member in work. B2 is still calculated, B3 is not started and
// stays held, and the run returns false.
TEST_F(CalculateAllTest, CancelStopsAfterTheMemberInWork) {
  model->Add("B1");
  model->Add("B2");
  model->Add("B3");
  CancellingWindow form;
  EXPECT_FALSE(Run(&form));
  EXPECT_EQ(TestBeamMemberClass::calculations.join(','), "B1,B2");
  EXPECT_EQ(model->GetMember(3)->calculationStatus(), cst_CalculationHeld);
  EXPECT_EQ(form.statusLabel(1), "Calculating : ");
}

TEST_F(CalculateAllTest, PrintSelectionOfARun) {
  auto* early = model->Add("B1");
  auto* late = model->Add("B2");
  early->memberData.DateEdited = 100;
  late->memberData.DateEdited = 300;
  late->memberData.PrintToComps = false;
  // Both flags start true, so the false found on the second mark is the work of the call below.
  early->memberData.CurrPrintToComps = true;
  late->memberData.CurrPrintToComps = true;
  model->SetMembersCurrentPrintToComps(rt_Foot, true, 200, false);
  EXPECT_TRUE(early->currPrintToComps());
  EXPECT_FALSE(late->currPrintToComps());
  model->UpdateCurrentPrintingProperties();
  EXPECT_TRUE(early->currPrintToSched());
  // The schedule flag is worked out when the update is called, so a change to the schedule reaches
  // the marks only through another call.
  model->GetMemberSchedule(2)->setPrintToReport(false);
  model->UpdateCurrentPrintingProperties();
  EXPECT_FALSE(early->currPrintToSched());
}

}  // namespace
