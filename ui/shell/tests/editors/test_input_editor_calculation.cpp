// What the input editor calculates and when: showing it, a requested
// re-analysis, undo, and the hot keys of the modules.
#include "EditorTestSupport.h"
#include "VeskInputCheck.h"
#include "VeskHotKey.h"

using namespace editor_test;

namespace {

// Module settings that answer every hot key.
class AllKeysSettings : public VeskSystemCommonDataClass {
 public:
  using VeskSystemCommonDataClass::VeskSystemCommonDataClass;
  HotKeyTypes hotKeySet() const override { return HotKeyTypes::All(); }
};

class InputEditorCalculation : public EditorFixture {
 protected:
  // EditorFixture::SetUp() has to come first, since module is used right after it. Each test then
  // starts with one mark, B1, which is also the current one; the hot key test counts members from
  // that 1.
  void SetUp() override {
    EditorFixture::SetUp();
    module->setCurrentMember(module->Add(QStringLiteral("B1")));
  }
  // Sets the flag and the pass status together, so that no mark is left waiting. A run without a
  // question then has nothing to do, which is the state several tests start from.
  void MarkAllCalculated() {
    for (const auto& m : module->memberList()) {
      m->setCalculated(true);
      m->setCalculationStatus(cst_CalculationPass);
    }
  }
};

TEST_F(InputEditorCalculation, NothingToCalculateClearsTheFailureAndCalculatesNothing) {
  MarkAllCalculated();
  // Set by hand as if an earlier run had failed. Showing the frame has to take the flag back even
  // though no run takes place, so calculateAll stays 0.
  settings->systemData.CalculateAllFailed = true;
  editor.DoShowFrame();
  EXPECT_FALSE(settings->systemData.CalculateAllFailed);
  EXPECT_EQ(editor.calculateAll, 0);
  EXPECT_TRUE(VeskHeadlessMessages().informations().isEmpty());
  EXPECT_FALSE(editor.FirstShow);
}

TEST_F(InputEditorCalculation, NoToTheReanalysisQuestionChangesNothing) {
  // The answer is queued before the call because the question comes up while CalculateVeskModel
  // runs. The single record checked below shows that No ends the matter without a further message.
  VeskHeadlessMessages().queueResult(mrNo);
  editor.CalculateVeskModel(true, true);
  EXPECT_EQ(VeskHeadlessMessages().records().size(), 1);
  EXPECT_EQ(VeskHeadlessMessages().records()[0].Request.Text,
            QStringLiteral("Do you wish to re-analyse all of the marks?"));
  EXPECT_EQ(editor.calculateAll, 0);
  EXPECT_EQ(editor.icons, 0);
  EXPECT_EQ(editor.calculateMember, 0);
}

// "Re-analyze all of the marks" analyses marks already calculated too; the
// road's own runs (confirm off) still calculate only what waits.
TEST_F(InputEditorCalculation, AnAskedReanalysisCalculatesMarksAlreadyCalculated) {
  // A second mark beside B1, so that the loops below show the request reaching marks other than
  // the current one.
  module->Add(QStringLiteral("B2"));
  MarkAllCalculated();
  // With the first argument false no question is expected, so no answer is queued. Both marks are
  // already calculated and the count stays 0.
  editor.CalculateVeskModel(false, true);
  EXPECT_EQ(editor.calculateAll, 0);
  VeskHeadlessMessages().queueResult(mrYes);
  editor.CalculateVeskModel(true, true);
  EXPECT_EQ(editor.calculateAll, 1);
  // Handed to the module's run as marks to calculate.
  for (const auto& m : module->memberList()) EXPECT_FALSE(m->calculated()) << m->markName().toStdString();
  // No: the marks stay calculated.
  MarkAllCalculated();
  // This No must leave the count at the 1 reached by the Yes above, and must not clear the
  // calculated flags on the way.
  VeskHeadlessMessages().queueResult(mrNo);
  editor.CalculateVeskModel(true, true);
  EXPECT_EQ(editor.calculateAll, 1);
  for (const auto& m : module->memberList()) EXPECT_TRUE(m->calculated());
}

TEST_F(InputEditorCalculation, AnIncompleteRunIsReportedWhateverTheDeletePromptSays) {
  for (bool confirmToDelete : {false, true}) {
    SCOPED_TRACE(confirmToDelete);
    // Drops the first pass's text; the comparison below is with the whole list, which has to hold
    // the one message of this pass.
    VeskHeadlessMessages().clear();
    settings->systemData.ConfirmToDelete = confirmToDelete;
    editor.failAll = true;
    VeskHeadlessMessages().queueResult(mrYes);
    editor.CalculateVeskModel(true, true);
    EXPECT_EQ(VeskHeadlessMessages().informations(), QStringList{QStringLiteral("Full calculation not completed.")});
    // Taken back so that the second pass does not start with the failure of the first.
    settings->systemData.CalculateAllFailed = false;
  }
  // Two passes with one run each give 2. The icons count matches it, so an incomplete run still
  // reaches the icon update.
  EXPECT_EQ(editor.calculateAll, 2);
  EXPECT_EQ(editor.icons, 2);
}

TEST_F(InputEditorCalculation, TheCurrentMarkIsCalculatedOnlyOnceTheEditorWasShown) {
  editor.ShowCurrentMember(0);
  EXPECT_EQ(editor.calculateMember, 0);
  editor.failAll = true;
  editor.DoShowFrame();
  // B1 was never marked calculated, so showing the frame starts a full run. That run fails, and
  // the current mark is still calculated once on its own.
  EXPECT_EQ(editor.calculateAll, 1);
  EXPECT_EQ(editor.calculateMember, 1);
  EXPECT_EQ(VeskHeadlessMessages().informations(), QStringList{QStringLiteral("Full calculation not completed.")});
  // Put back by hand to the state before the first showing. DoOnUndoRedo() has to clear it, or
  // ShowCurrentMember() would skip the mark as it did at the top and the count would stay at 1
  // instead of reaching 2.
  editor.FirstShow = true;
  editor.DoOnUndoRedo();
  EXPECT_FALSE(editor.FirstShow);
  editor.ShowCurrentMember(0);
  EXPECT_EQ(editor.calculateMember, 2);
}

TEST_F(InputEditorCalculation, InputErrorsShowTheMarksAgainAsTheUserKeepsThem) {
  const struct {
    bool errors, tree;
    QStringList shown;
  } cases[] = {
      {false, true, {}},
      {true, true, {"tree"}},
      {true, false, {"list"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "errors " << c.errors << " tree " << c.tree);
    // Both the record and the error codes outlast a row. Left alone, "tree" from the second row
    // would still be in shownAs when the third expects just "list".
    editor.shownAs.clear();
    InputErrorCodes.Clear();
    if (c.errors) InputErrorCodes.Include(icc_CalculationHalted);
    settings->systemData.ShowMarksInTreeView = c.tree;
    EXPECT_EQ(editor.treeShown(), c.tree);
    editor.ShowMarksOnInputErrors();
    EXPECT_EQ(editor.shownAs, c.shown);
  }
  InputErrorCodes.Clear();
  editor.SetEditorData(job.get(), nullptr);  // no settings: the list
  EXPECT_FALSE(editor.treeShown());
}

TEST_F(InputEditorCalculation, HotKeysActOnlyForKindsTheModuleOffers) {
  for (HotKeyTypeSet kind : {hkt_Add, hkt_Copy, hkt_Delete}) {
    auto* key = settings->hotKeyList.Add(std::make_unique<VeskHotKeyClass>(settings.get()));
    key->hotKeyData.KeyType = kind;
    // The kinds have to follow each other from 0 for the presses below to work: 'A' + 0 adds, 'A'
    // + 1 is 'B' and copies, 'A' + 2 is 'C' and deletes.
    key->hotKeyData.Key = 'A' + kind;
    key->hotKeyData.Ctrl = true;
  }
  settings->systemData.ConfirmToDelete = false;
  settings->systemData.SaveDeletedMarks = false;
  // Both forms are offered from the start, so the zero counts below come from the key set and not
  // from a disabled action.
  editor.newForm = editor.copyForm = true;
  // The base module settings offer no hot key.
  for (int k = 0; k < 3; ++k) editor.FormKeyUp('A' + k, false, true, false);
  EXPECT_EQ(editor.newFormRuns + editor.copyFormRuns, 0);
  EXPECT_EQ(module->numberOfMembers(), 1);

  AllKeysSettings all(nullptr);
  editor.setModuleSettings(&all);
  editor.FormKeyUp('A', false, false, false);  // without Ctrl: no hot key
  EXPECT_EQ(editor.newFormRuns, 0);
  editor.FormKeyUp('A', false, true, false);
  EXPECT_EQ(editor.newFormRuns, 1);
  editor.FormKeyUp('B', false, true, false);
  EXPECT_EQ(editor.copyFormRuns, 1);
  // A mark of this type cannot be copied, so the same key that just raised the count to 1 now
  // leaves it there.
  module->currentMember()->setMemberType(mt_CompFrameAltGeo);
  editor.FormKeyUp('B', false, true, false);
  EXPECT_EQ(editor.copyFormRuns, 1);
  module->currentMember()->setMemberType(mt_Comp);

  // Delete and copy need the selected mark to be the current one.
  struct NothingSelected : TestMarkEditor {
    // The module still has its current mark; just the selection is missing, which makes the two
    // differ.
    VeskMemberClass* selectedMember() const override { return nullptr; }
  } unselected;
  unselected.SetEditorData(job.get(), settings.get());
  unselected.setModuleModel(module.get());
  unselected.setModuleSettings(&all);
  unselected.copyForm = true;
  unselected.FormKeyUp('B', false, true, false);
  unselected.FormKeyUp('C', false, true, false);
  EXPECT_EQ(unselected.copyFormRuns, 0);
  EXPECT_EQ(module->numberOfMembers(), 1);

  editor.FormKeyUp('C', false, true, false);
  EXPECT_EQ(module->numberOfMembers(), 0);
  // all is a local of this test while editor belongs to the fixture and outlives it, so the editor
  // must not be left pointing at it.
  editor.setModuleSettings(moduleSettings.get());
}

TEST_F(InputEditorCalculation, ActionsOfMissingFormsStayDisabled) {
  EXPECT_FALSE(editor.ActionEnabled(VeskMarkAction::AddNewMember));
  EXPECT_FALSE(editor.ActionEnabled(VeskMarkAction::CopyCurrentMember));
  EXPECT_FALSE(editor.ActionEnabled(VeskMarkAction::DeleteMembers));
  EXPECT_FALSE(editor.ActionEnabled(VeskMarkAction::MarkStatusLegend));
  EXPECT_TRUE(editor.ActionEnabled(VeskMarkAction::DeleteCurrentMember));
  EXPECT_TRUE(editor.ActionEnabled(VeskMarkAction::AddNewAlternative));
  // Of the four actions refused above, these two flags open the two that depend on them.
  editor.newForm = editor.copyForm = true;
  EXPECT_TRUE(editor.ActionEnabled(VeskMarkAction::AddNewMember));
  EXPECT_TRUE(editor.ActionEnabled(VeskMarkAction::CopyCurrentMember));
  module->currentMember()->setMemberType(mt_CompFrameAltGeo);
  EXPECT_FALSE(editor.ActionEnabled(VeskMarkAction::CopyCurrentMember));
  EXPECT_FALSE(editor.ActionEnabled(VeskMarkAction::AddNewAlternative));
  // With no module even an available form is not enough, and deleting has no mark to work on.
  editor.setModuleModel(nullptr);
  EXPECT_FALSE(editor.ActionEnabled(VeskMarkAction::AddNewMember));
  EXPECT_FALSE(editor.ActionEnabled(VeskMarkAction::DeleteCurrentMember));
}

}  // namespace
