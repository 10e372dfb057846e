// The printing and schedule options of many marks: only ticked options
// reach only ticked marks, through one command that undoes and redoes as a
// whole; Cancel writes nothing and lets every selection go.
#include <QTest>

#include "CommonFormTestSupport.h"
#include "VeskCommonEditObjectCommand.h"
#include "VeskCompSystemData.h"
#include "VeskMembersViewOptionsEditor.h"

using namespace common_form_test;

namespace {

// Each test starts with the marks B1 to B4 added, B2 current, and the dialog already opened on
// them but not shown. Results are read back from the members themselves through Flags, Bytes and
// Selected.
class MembersViewOptionsTest : public CommonFormFixture {
 protected:
  void SetUp() override {
    CommonFormFixture::SetUp();
    for (const char* mark : {"B1", "B2", "B3", "B4"}) module->Add(QLatin1String(mark));
    module->setCurrentMember(Mark(QStringLiteral("B2")));
    // A selection left from elsewhere is cleared on opening.
    Mark(QStringLiteral("B4"))->setSelected(true);
    // InitialiseData builds the grid from the model, so the marks, the current member and the
    // stray selection are put in place first.
    dialog = std::make_unique<TFormVeskMembersViewOptionsEditor>();
    dialog->InitialiseData(nullptr, jobModel.get(), settings.get());
  }
  // Ticks through the check state of column 0 of the rows whose column 1 holds a wanted mark. Rows
  // already ticked stay ticked, and a mark missing from the grid is passed over silently.
  void Tick(const QStringList& marks) {
    for (int r = 0; r < dialog->StringGrid->rowCount(); ++r)
      if (marks.contains(dialog->StringGrid->item(r, 1)->text()))
        dialog->StringGrid->item(r, 0)->setCheckState(Qt::Checked);
  }
  // Every flag the form can write, as one text per mark.
  QString Flags(const QString& mark) const {
    const VeskMemberClass* m = Mark(mark);
    // Each bool becomes 0 or 1 in a fixed place, so a mark that prints in both places and shows
    // nothing else reads 110000.
    return QStringLiteral("%1%2%3%4%5%6")
        .arg(int(m->printToComps()))
        .arg(int(m->printToSched()))
        .arg(int(m->showWeights()))
        .arg(int(m->showMaterialCost()))
        .arg(int(m->showTreatmentCost()))
        .arg(int(m->showEmbodiedEnergy()));
  }
  std::unique_ptr<TFormVeskMembersViewOptionsEditor> dialog;
};

TEST_F(MembersViewOptionsTest, OpensWithEveryOptionDisabledAndTheGridOfTheMarks) {
  EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Members Printing & Schedule view options"));
  // SetUp left B4 selected, so an empty list shows that opening the dialog let it go.
  EXPECT_TRUE(Selected().isEmpty());
  ASSERT_EQ(dialog->StringGrid->rowCount(), 4);
  // The first column numbers from 1 while rows count from 0, so row 3 shows 4.
  EXPECT_EQ(dialog->StringGrid->item(3, 0)->text(), QStringLiteral("4"));
  EXPECT_EQ(dialog->StringGrid->item(3, 1)->text(), QStringLiteral("B4"));
  EXPECT_TRUE(dialog->chbPrintToComps->isChecked());
  EXPECT_TRUE(dialog->chbPrintToSchedule->isChecked());
  // Ticked and enabled are separate states: the two print boxes start ticked yet cannot be changed
  // until their change boxes allow it.
  for (QCheckBox* option : {dialog->chbPrintToComps, dialog->chbPrintToSchedule, dialog->chbShowWeights,
                            dialog->chbShowMaterialCost, dialog->chbShowTreatmentCost, dialog->chbShowEmbodiedEnergy})
    EXPECT_FALSE(option->isEnabled()) << option->text().toStdString();
  // OK waits for a ticked mark.
  EXPECT_FALSE(dialog->btnOK->isEnabled());
  Tick({QStringLiteral("B1")});
  EXPECT_TRUE(dialog->btnOK->isEnabled());
  // A tick selects the member in the model at once, without waiting for OK.
  EXPECT_EQ(Selected(), QStringList{QStringLiteral("B1")});
  // A change box enables its option; the small buttons tick or clear all.
  dialog->chbShowWeightsC->setChecked(true);
  EXPECT_TRUE(dialog->chbShowWeights->isEnabled());
  EXPECT_FALSE(dialog->chbShowMaterialCost->isEnabled());
  dialog->btnSetChangeChecks->click();
  EXPECT_TRUE(dialog->chbShowEmbodiedEnergy->isEnabled());
  dialog->btnClearChangeChecks->click();
  EXPECT_FALSE(dialog->chbShowWeights->isEnabled());
  dialog->show();
  dialog->chbShowWeightsC->setChecked(true);
  SaveReviewShot(dialog.get(), "members_view_options");
  dialog->btnSelectAll->click();
  EXPECT_EQ(Selected().size(), 4);
  dialog->btnDeselectAll->click();
  EXPECT_TRUE(Selected().isEmpty());
  EXPECT_FALSE(dialog->btnOK->isEnabled());
}

TEST_F(MembersViewOptionsTest, TheScheduleOptionsStartFromTheModuleSettingsViewData) {
  // This local module hides the fixture's model of the same name for the rest of the test.
  VeskCompSystemDataClass module(nullptr);
  VeskScheduleViewDataClass* view = module.scheduleViewData();
  ASSERT_TRUE(view);
  // The values alternate, so a box wired to its neighbour's setting would fail.
  view->setShowWeights(false);
  view->setShowMaterialCost(true);
  view->setShowTreatmentCost(false);
  view->setShowEmbodiedEnergy(true);
  TFormVeskMembersViewOptionsEditor withSettings;
  // The settings are handed over before InitialiseData, after which the boxes must already show
  // them.
  withSettings.p_SystemCommonData = &module;
  withSettings.InitialiseData(nullptr, jobModel.get(), settings.get());
  EXPECT_FALSE(withSettings.chbShowWeights->isChecked());
  EXPECT_TRUE(withSettings.chbShowMaterialCost->isChecked());
  EXPECT_FALSE(withSettings.chbShowTreatmentCost->isChecked());
  EXPECT_TRUE(withSettings.chbShowEmbodiedEnergy->isChecked());
  // Without module settings they stay clear.
  EXPECT_FALSE(dialog->chbShowMaterialCost->isChecked());
  EXPECT_FALSE(dialog->chbShowEmbodiedEnergy->isChecked());
}

TEST_F(MembersViewOptionsTest, OkWithoutAChangeBoxChangesNoMarkAndRecordsNothing) {
  QList<QByteArray> before;
  // The list counts from 0 and GetMember from 1, so member i is compared with before[i - 1].
  for (const auto& m : module->memberList()) before << Bytes(m.get());
  Tick({QStringLiteral("B1"), QStringLiteral("B2"), QStringLiteral("B3")});
  // The option boxes differ from the marks, but no change box is ticked.
  dialog->chbPrintToComps->setChecked(false);
  dialog->btnOK->click();
  EXPECT_EQ(dialog->result(), QDialog::Accepted);
  for (int i = 1; i <= module->numberOfMembers(); ++i)
    EXPECT_EQ(Bytes(module->GetMember(i)), before[i - 1]) << i;
  EXPECT_FALSE(VeskModuleUndoController().CanUndo());
}

TEST_F(MembersViewOptionsTest, OnlyTheTickedOptionReachesOnlyTheTickedMarksAsOneUndoableCommand) {
  // B2 and B3 get values that differ from the other marks and from the boxes set below, so an
  // option written by mistake would show in their flags.
  Mark(QStringLiteral("B2"))->setShowMaterialCost(true);
  Mark(QStringLiteral("B3"))->setPrintToComps(false);
  const QStringList marks{QStringLiteral("B1"), QStringLiteral("B2"), QStringLiteral("B3"), QStringLiteral("B4")};
  QHash<QString, QByteArray> before;
  QHash<QString, QString> flags;
  for (const QString& m : marks) {
    // Taken after the two changes above, so undo must bring back those values and not the
    // defaults.
    before[m] = Bytes(Mark(m));
    flags[m] = Flags(m);
  }
  Tick({QStringLiteral("B1"), QStringLiteral("B2"), QStringLiteral("B3")});
  dialog->chbShowWeightsC->setChecked(true);
  dialog->chbShowWeights->setChecked(true);
  // Unticked change boxes: these option values are never written.
  dialog->chbPrintToComps->setChecked(true);
  dialog->chbShowMaterialCost->setChecked(false);
  dialog->btnOK->click();

  // Flags: print comps, print to schedule, weights, material, treatment, energy.
  EXPECT_EQ(Flags(QStringLiteral("B1")), QStringLiteral("111000"));
  // The third digit is the weights option just written; the fourth is B2's own material cost, kept
  // although its option box was clear.
  EXPECT_EQ(Flags(QStringLiteral("B2")), QStringLiteral("111100"));
  // B3 keeps its 0 for printing although that box was ticked.
  EXPECT_EQ(Flags(QStringLiteral("B3")), QStringLiteral("011000"));
  EXPECT_EQ(Bytes(Mark(QStringLiteral("B4"))), before[QStringLiteral("B4")]) << "not ticked, not touched";
  EXPECT_TRUE(Selected().isEmpty());
  ASSERT_EQ(VeskModuleUndoController().undoCount(), 1);

  Undo();
  for (const QString& m : marks) EXPECT_EQ(Bytes(Mark(m)), before[m]) << m.toStdString();
  EXPECT_TRUE(Selected().isEmpty()) << "an undo brings back no selection";
  EXPECT_EQ(module->currentMember(), Mark(QStringLiteral("B2")));
  Redo();
  for (const char* m : {"B1", "B2", "B3"}) EXPECT_TRUE(Mark(QLatin1String(m))->showWeights()) << m;
  EXPECT_EQ(Flags(QStringLiteral("B2")), QStringLiteral("111100"));
  EXPECT_FALSE(Mark(QStringLiteral("B4"))->showWeights());
}

// An earlier whole-mark edit and the OK after it undo one at a time, the
// OK first: undoing the earlier edit never takes the options with it
// unseen.
TEST_F(MembersViewOptionsTest, AnEarlierWholeMarkEditUndoesAfterTheOptionsOnly) {
  VeskMemberClass* b2 = Mark(QStringLiteral("B2"));
  // DoCommand takes ownership and hands back a plain pointer, through which the two snapshots are
  // taken: undo before the description changes, redo after it.
  auto* earlier = VeskModuleUndoController().DoCommand(
      std::make_unique<VeskCommonEditObjectCommand>(jobModel.get(), uret_VeskMember), 10);
  earlier->SetUndoValue(jobModel.get());
  b2->setDescription(QStringLiteral("Lintel"));
  earlier->SetRedoValue(jobModel.get());
  Tick({QStringLiteral("B2")});
  dialog->chbShowWeightsC->setChecked(true);
  dialog->chbShowWeights->setChecked(true);
  dialog->btnOK->click();
  // Both edits touch B2, but they must stay two steps and not merge into one.
  ASSERT_EQ(VeskModuleUndoController().undoCount(), 2);
  Undo();
  EXPECT_FALSE(b2->showWeights());
  EXPECT_EQ(b2->description(), QStringLiteral("Lintel"));
  Undo();
  EXPECT_EQ(b2->description(), QString());
  Redo();
  Redo();
  EXPECT_EQ(b2->description(), QStringLiteral("Lintel"));
  EXPECT_TRUE(b2->showWeights());
}

TEST_F(MembersViewOptionsTest, CancelWritesNothingAndLetsEverySelectionGo) {
  QList<QByteArray> before;
  for (const auto& m : module->memberList()) before << Bytes(m.get());
  dialog->show();
  Tick({QStringLiteral("B1"), QStringLiteral("B3")});
  // With the change boxes ticked, the values below are ready to be written, so Cancel has
  // something to discard.
  dialog->btnSetChangeChecks->click();
  dialog->chbShowWeights->setChecked(true);
  dialog->chbPrintToSchedule->setChecked(false);
  ASSERT_EQ(Selected().size(), 2);
  QTest::mouseClick(dialog->btnCancel, Qt::LeftButton);
  EXPECT_EQ(dialog->result(), QDialog::Rejected);
  EXPECT_TRUE(Selected().isEmpty());
  for (int i = 1; i <= module->numberOfMembers(); ++i) EXPECT_EQ(Bytes(module->GetMember(i)), before[i - 1]) << i;
  EXPECT_FALSE(VeskModuleUndoController().CanUndo());
}

TEST_F(MembersViewOptionsTest, AModelWithoutMarksKeepsOneEmptyRowAndNothingToPress) {
  auto empty = NewBeamModel(jobModel.get());
  // The dialog works on the job's current model, so the empty one is made current before it opens.
  jobModel->setCurrentModel(empty.get());
  TFormVeskMembersViewOptionsEditor none;
  none.InitialiseData(nullptr, jobModel.get(), settings.get());
  ASSERT_EQ(none.StringGrid->rowCount(), 1);
  // The row left is a bare one without cell items, and MarkOfRow answers null for it.
  EXPECT_EQ(none.StringGrid->item(0, 0), nullptr);
  EXPECT_EQ(none.MarkOfRow(0), nullptr);
  for (QPushButton* b : {none.btnSelectAll, none.btnDeselectAll, none.btnSetChangeChecks, none.btnClearChangeChecks,
                         none.btnOK})
    EXPECT_FALSE(b->isEnabled()) << b->text().toStdString();
  // The job was given a plain pointer, so the fixture's model is made current again before the
  // local one is destroyed at the end of the scope.
  jobModel->setCurrentModel(module);
}

}  // namespace
