// The calculation road of the beam/column editor: when a mark is held, the
// restraint gate, which dialog opens on its own after a failed calculation,
// the load-combination heading gate and the calculation of all marks.
#include "CompWindowTestSupport.h"
#include "VeskCompLoadCaseCollection.h"
#include "VeskCompLoadCombinationData.h"
#include "VeskProgressWindow.h"
#include "VeskSystemData.h"

namespace {

using namespace comp_window_test;

class CompCalculationRoadTest : public CompWindowFixture {
 protected:
  VeskCompMemberClass* b1 = nullptr;
  void SetUp() override {
    CompWindowFixture::SetUp();
    b1 = Add(QStringLiteral("B1"));
  }
  void Calculate() {
    b1->SetToCalculate();
    Editor().CalculateMember();
  }
};

TEST_F(CompCalculationRoadTest, HoldCalculationHoldsAValidMarkAndOpensNothing) {
  TestDialog restraints(VeskCompDialogSet::MemberRestraints), supports(VeskCompDialogSet::MemberSupports),
      factors(VeskCompDialogSet::LoadCombinationFactors), bearings(VeskCompDialogSet::MemberRigidData);
  Editor();
  engine.calculations.clear();
  Settings()->systemData.HoldCalculation = true;
  Calculate();
  EXPECT_EQ(b1->calculationStatus(), cst_CalculationHeld);
  EXPECT_TRUE(InputErrorCodes.Contains(icc_CalculationHalted));
  EXPECT_EQ(engine.calculations.value(QStringLiteral("B1")), 0);
  EXPECT_EQ(restraints.opened + supports.opened + factors.opened + bearings.opened, 0);
  // Released, the same mark passes.
  Settings()->systemData.HoldCalculation = false;
  Calculate();
  EXPECT_EQ(b1->calculationStatus(), cst_CalculationPass);
  EXPECT_TRUE(InputErrorCodes.IsEmpty());
}

TEST_F(CompCalculationRoadTest, ARejectedMarkRecordsTheMissingSecondAxisOnlyWithoutSameSpans) {
  Editor();
  const struct {
    bool sameSpan;
    QList<int> codes;
  } rows[] = {{false, {icc_NoSpansSecondAxis, icc_CalculationHalted}}, {true, {icc_CalculationHalted}}};
  for (const auto& row : rows) {
    b1->setApplySameSpan(row.sameSpan);
    b1->validateInput = [](VeskCompMemberClass&) { return false; };
    Calculate();
    EXPECT_EQ(InputErrorCodes.Codes(), row.codes) << row.sameSpan;
    EXPECT_EQ(b1->calculationStatus(), cst_CalculationHeld);
    EXPECT_FALSE(b1->calculated());
  }
}

TEST_F(CompCalculationRoadTest, UndefinedRestraintsWithoutTheirEditorHoldTheMarkOnce) {
  Editor();
  b1->restraintData()->setIsDefined(false);
  engine.calculations.clear();
  Calculate();
  EXPECT_EQ(b1->calculationStatus(), cst_CalculationHeld);
  EXPECT_TRUE(InputErrorCodes.Contains(icc_CalculationHalted));
  EXPECT_FALSE(b1->restraintData()->isDefined());
  EXPECT_EQ(engine.calculations.value(QStringLiteral("B1")), 0);
  // Without the restraint editor asked for, the restraints count as defined.
  comp().ShowRestraintEditor = false;
  Calculate();
  EXPECT_TRUE(b1->restraintData()->isDefined());
  EXPECT_EQ(b1->calculationStatus(), cst_CalculationPass);
}

// Cancel closes the restraint editor the gate opened: the mark waits held,
// and shown again it asks nothing until its spans change; then the editor
// comes once more, and OK confirms the restraints and designs it.
TEST_F(CompCalculationRoadTest, CancelClosesTheRestraintEditorAndTheMarkWaitsUntilAnEdit) {
  TestDialog restraints(VeskCompDialogSet::MemberRestraints);
  restraints.onOpen = [](int n) { return n == 2; };  // Cancel, then OK
  Editor();
  b1->restraintData()->setIsDefined(false);
  engine.calculations.clear();
  Calculate();
  EXPECT_EQ(restraints.opened, 1);
  EXPECT_FALSE(b1->restraintData()->isDefined());
  EXPECT_EQ(b1->calculationStatus(), cst_CalculationHeld);
  EXPECT_EQ(engine.calculations.value(QStringLiteral("B1")), 0);
  // Shown again, as every refresh calculates it.
  Calculate();
  Calculate();
  EXPECT_EQ(restraints.opened, 1);
  EXPECT_EQ(b1->calculationStatus(), cst_CalculationHeld);
  // Another mark's edit leaves it waiting; a change to its span asks again.
  Add(QStringLiteral("B2"))->setDescription(QStringLiteral("Edited"));
  model->setCurrentMember(b1);
  Calculate();
  EXPECT_EQ(restraints.opened, 1);
  ASSERT_GT(b1->GetNumberOfMemberXYSpans(true), 0);
  b1->GetMemberXYSpan(true, 1)->setColor(0x00FF00);
  Calculate();
  EXPECT_EQ(restraints.opened, 2);
  EXPECT_TRUE(b1->restraintData()->isDefined());
  EXPECT_EQ(b1->calculationStatus(), cst_CalculationPass);
}

TEST_F(CompCalculationRoadTest, TheDialogOpenedAfterAFailureFollowsTheCodesPrecedence) {
  const struct {
    QList<int> warnings, errors;
    int supports, factors, bearings;
  } rows[] = {
      {{16}, {}, 1, 0, 0},            // a support without material
      {{17}, {18}, 0, 0, 0},          // a library grade: nothing, even with 18
      {{}, {18}, 0, 1, 0},            // a combination heading or factor
      {{15}, {}, 0, 0, 1},            // bearing data
      {{16, 17}, {18}, 1, 0, 0},      // the supports come first
  };
  Editor();
  for (const auto& row : rows) {
    TestDialog supports(VeskCompDialogSet::MemberSupports), factors(VeskCompDialogSet::LoadCombinationFactors),
        bearings(VeskCompDialogSet::MemberRigidData);
    b1->validateInput = [&row](VeskCompMemberClass&) {
      for (int w : row.warnings) InputValidationCodes.Include(w);
      for (int e : row.errors) InputErrorCodes.Include(e);
      return false;
    };
    Settings()->systemData.AutoPopUpEditor = true;
    Calculate();
    EXPECT_EQ(supports.opened, row.supports) << row.warnings.size();
    EXPECT_EQ(factors.opened, row.factors) << row.errors.size();
    EXPECT_EQ(bearings.opened, row.bearings);
    EXPECT_TRUE(Settings()->systemData.AutoPopUpEditor) << "switched on again";
    InputValidationCodes.Clear();
  }
}

TEST_F(CompCalculationRoadTest, TheHeadingGateTripsOnADefaultHeadingOfAnAppliedLaterCombination) {
  Editor();
  VeskCompLoadCaseCollectionClass* cases = b1->LCCollectionX();
  ASSERT_GE(cases->numberOfLoadCombinations(), 2);
  const struct {
    int combination;
    const char* heading;
    bool trips;
  } rows[] = {{2, "BC2", true}, {2, "bc2", true}, {2, "LC15", true}, {2, "", false}, {2, "Floor live", false},
              {1, "BC1", false}};
  for (const auto& row : rows) {
    for (int i = 1; i <= cases->numberOfLoadCombinations(); ++i) {
      cases->GetLoadCombination(i)->setAppliedAxis(i == row.combination);
      cases->GetLoadCombination(i)->setName(QStringLiteral("Set %1").arg(i));
    }
    cases->GetLoadCombination(row.combination)->setName(QLatin1String(row.heading));
    // Without the factors editor the gate cannot ask: it lets the user on.
    EXPECT_TRUE(Editor().SetLoadHeadings()) << row.heading;
    TestDialog factors(VeskCompDialogSet::LoadCombinationFactors);
    // Nor without the headings library, whose names the factors editor
    // offers.
    EXPECT_TRUE(Editor().SetLoadHeadings()) << row.heading;
    EXPECT_EQ(factors.opened, 0) << row.heading;
    TestDialog library(VeskCompDialogSet::LoadHeadings);
    VeskHeadlessMessages().clear();
    VeskHeadlessMessages().queueAnswer(false);  // No: leave the headings
    EXPECT_EQ(Editor().SetLoadHeadings(), !row.trips) << row.heading;
    EXPECT_EQ(factors.opened, row.trips ? 1 : 0) << row.heading;
    EXPECT_EQ(library.opened, 0) << row.heading;
  }
}

// A progress window whose Cancel the engine presses after a given mark.
struct CancellingProgress : VeskProgressWindowService {
  std::unique_ptr<VeskProgressWindow> CreateProgressWindow(QObject*) override {
    auto window = std::make_unique<VeskProgressWindow>();
    last = window.get();
    return window;
  }
  VeskProgressWindow* last = nullptr;
};

TEST_F(CompCalculationRoadTest, CancellingAllMarksAfterTheSecondOfFiveReportsTheRunIncomplete) {
  for (const char* mark : {"B2", "B3", "B4", "B5"}) Add(QLatin1String(mark));
  Editor();
  for (int i = 1; i <= model->numberOfMembers(); ++i) model->GetMember(i)->SetToCalculate();
  engine.calculations.clear();
  CancellingProgress progress;
  VeskProgressWindowService* before = InstallVeskProgressWindowService(&progress);
  int done = 0;
  engine.onCalculate = [&](VeskCompMemberClass&) {
    if (++done == 2) progress.last->Cancel();
  };
  VeskHeadlessMessages().clear();
  Editor().CalculateVeskModel(false, true);
  InstallVeskProgressWindowService(before);
  int left = 0;
  for (int i = 1; i <= model->numberOfMembers(); ++i)
    left += model->GetMember(i)->calculated() ? 0 : 1;
  EXPECT_EQ(left, 3) << engine.calculations.keys().join(u',').toStdString();
  EXPECT_TRUE(Settings()->systemData.CalculateAllFailed);
  EXPECT_TRUE(VeskHeadlessMessages().informations().contains(
      QStringLiteral("Full calculation not completed.\r\nThe calculation was stopped: 3 marks are not calculated.")))
      << VeskHeadlessMessages().informations().join(u'|').toStdString();
  // A run cancelled after its last mark (B5, the third still to do) left
  // nothing undone.
  done = -1;
  progress.last = nullptr;
  InstallVeskProgressWindowService(&progress);
  Editor().CalculateVeskModel(false, false);
  InstallVeskProgressWindowService(before);
  EXPECT_FALSE(Settings()->systemData.CalculateAllFailed);
}

}  // namespace
