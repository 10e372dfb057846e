// The marks schedule editor: one column per schedule of the model, a tick
// in the column of each printed mark's schedule, changes written at once;
// Cancel puts every print flag and schedule back from the opening
// snapshot, OK records the marks it changed as one command.
#include <QTest>

#include "CommonFormTestSupport.h"
#include "VeskMemberSchedule.h"
#include "VeskMembersScheduleEditor.h"

using namespace common_form_test;

namespace {

// Drives the marks schedule editor both by real clicks and keys in its grid and by direct calls to
// ChooseSchedule and SetPrintToSchedule. The fixture adds schedule GF and the marks B1, B2 and B3,
// with an alternative under B1 and printing switched off for B3. The dialog writes to the marks at
// once, so tests read them while it is still open. Cancel restores the opening state, while OK
// leaves one command with the shared undo controller. Rows are looked up by mark name through
// MarkOfRow.
class MembersScheduleEditorTest : public CommonFormFixture {
 protected:
  void SetUp() override {
    CommonFormFixture::SetUp();
    // GF becomes the third schedule, as the fixture's module already holds two; the legend list
    // shows it as number 3.
    gf = module->CreateAndAddMemberSchedule();
    gf->setName(QStringLiteral("GF"));
    b1 = module->Add(QStringLiteral("B1"));
    module->Add(QStringLiteral("B1~S1"), mt_CompAltSize, b1);
    module->Add(QStringLiteral("B2"));
    module->Add(QStringLiteral("B3"))->setPrintToSched(false);
    module->setCurrentMember(b1);
  }
  std::unique_ptr<TFormVeskMembersScheduleEditor> Open() {
    auto dialog = std::make_unique<TFormVeskMembersScheduleEditor>();
    dialog->InitialiseData(nullptr, jobModel.get(), settings.get());
    return dialog;
  }
  int Row(const TFormVeskMembersScheduleEditor& d, const QString& mark) const {
    for (int r = 0; r < d.StringGrid->rowCount(); ++r)
      if (d.MarkOfRow(r) && d.MarkOfRow(r)->markName() == mark) return r;
    // No row has this mark. Callers pass the result straight on to the grid, so they must name a
    // mark that is listed.
    return -1;
  }
  QStringList Rows(const TFormVeskMembersScheduleEditor& d) const {
    QStringList marks;
    for (int r = 0; r < d.StringGrid->rowCount(); ++r)
      if (VeskMemberClass* m = d.MarkOfRow(r)) marks << m->markName();
    return marks;
  }
  // The columns of a row holding the tick.
  QList<int> Ticks(const TFormVeskMembersScheduleEditor& d, int row) const {
    // Collects every ticked column instead of stopping at the first, so a tick left behind in an
    // old column makes the comparison fail.
    QList<int> columns;
    for (int c = 0; c < d.StringGrid->columnCount(); ++c)
      if (d.HasTick(row, c)) columns << c;
    return columns;
  }
  // Every mark as a snapshot takes it.
  QList<QByteArray> Marks() const {
    QList<QByteArray> marks;
    for (const auto& m : module->memberList()) marks << Bytes(m.get());
    return marks;
  }
  // Schedule n stands in column kFirstScheduleColumn + n - 1. With three fixed columns that puts
  // schedule 1 in column 3 and GF, the third, in column 5, the last of six.
  static constexpr int kGF = TFormVeskMembersScheduleEditor::kFirstScheduleColumn + 2;
  VeskMemberScheduleClass* gf = nullptr;
  VeskMemberClass* b1 = nullptr;
};

TEST_F(MembersScheduleEditorTest, ColumnsComeFromTheSchedulesAndAlternativesFollowTheirPrimary) {
  // A footing's and a wind's alternative sizes are marks of their own here.
  module->Add(QStringLiteral("F1"), mt_Foot);
  module->Add(QStringLiteral("F1~S1"), mt_FootAltSize, Mark(QStringLiteral("F1")));
  module->Add(QStringLiteral("W1"), mt_Wind);
  module->Add(QStringLiteral("W1~S1"), mt_WindAltSize, Mark(QStringLiteral("W1")));
  // These kinds of alternative get no row of their own, just like B1~S1, so none of their names
  // appear in the expected list. The kind's number in the name keeps the four marks apart.
  for (MemberTypeSet kind : {mt_CompAltGeo, mt_CompFrameAltGeo, mt_CompDraftAltSize, mt_CompDraftAltGeo})
    module->Add(QStringLiteral("A%1").arg(int(kind)), kind, b1);
  // Opened only after the extra marks are added, since the rows are filled when the dialog is
  // initialised.
  auto dialog = Open();
  EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Marks schedule editor"));
  EXPECT_EQ(Rows(*dialog), QStringList({"B1", "B2", "B3", "F1", "F1~S1", "W1", "W1~S1"}));
  ASSERT_EQ(dialog->StringGrid->columnCount(), 6);
  EXPECT_EQ(dialog->StringGrid->horizontalHeaderItem(1)->text(), QStringLiteral("Mark name"));
  EXPECT_EQ(dialog->StringGrid->horizontalHeaderItem(2)->text(), QStringLiteral("Print to schedule"));
  EXPECT_EQ(dialog->StringGrid->horizontalHeaderItem(kGF)->text(), QStringLiteral("3"));
  EXPECT_EQ(dialog->StringGrid->horizontalHeaderItem(kGF)->toolTip(), QStringLiteral("GF"));
  EXPECT_EQ(dialog->ScheduleOfColumn(kGF), gf);
  // Column 2 is the print box, one short of the first schedule column, so it has no schedule to
  // return.
  EXPECT_EQ(dialog->ScheduleOfColumn(2), nullptr);
  ASSERT_EQ(dialog->lbScheduleName->count(), 3);
  EXPECT_EQ(dialog->lbScheduleName->item(0)->text(), QStringLiteral("1 - ALL SCHEDULES"));
  EXPECT_EQ(dialog->lbScheduleName->item(2)->text(), QStringLiteral("3 - GF"));
  // B1 prints to schedule 2; B3 is not printed: no tick, silver cells.
  EXPECT_EQ(Ticks(*dialog, Row(*dialog, "B1")), QList<int>{kGF - 1});
  EXPECT_EQ(dialog->StringGrid->item(Row(*dialog, "B1"), 2)->checkState(), Qt::Checked);
  const int b3 = Row(*dialog, "B3");
  EXPECT_TRUE(Ticks(*dialog, b3).isEmpty());
  EXPECT_EQ(dialog->StringGrid->item(b3, 2)->checkState(), Qt::Unchecked);
  EXPECT_EQ(dialog->StringGrid->item(b3, kGF)->background().color(), TFormVeskMembersScheduleEditor::NotPrintedColour());
  // A printed row carries no brush at all, so the style is compared here, not a colour.
  EXPECT_EQ(dialog->StringGrid->item(Row(*dialog, "B1"), kGF)->background().style(), Qt::NoBrush);
  EXPECT_EQ(dialog->StringGrid->item(0, 1)->toolTip(), b1->description());
  dialog->show();
  SaveReviewShot(dialog.get(), "members_schedule_editor");
}

TEST_F(MembersScheduleEditorTest, AModelWithoutSchedulesShowsOnlyTheFirstThreeColumns) {
  auto bare = std::make_unique<TestBeamModelClass>(jobModel.get());
  bare->CreateAndAddMember(false)->memberData.MarkName.Assign(QStringLiteral("C1"));
  jobModel->setCurrentModel(bare.get());
  auto dialog = Open();
  EXPECT_EQ(dialog->StringGrid->columnCount(), 3);
  EXPECT_EQ(dialog->lbScheduleName->count(), 0);
  EXPECT_EQ(Rows(*dialog), QStringList{"C1"});
  // The grid has columns 0 to 2 only, so column 3 belongs to no schedule and the call must simply
  // return.
  dialog->ChooseSchedule(0, 3);
  // The fixture's module is made current again before bare is destroyed at the end of the test;
  // otherwise the job model would keep a pointer to a deleted module.
  jobModel->setCurrentModel(module);
}

TEST_F(MembersScheduleEditorTest, AClickOnAMarkNotPrintedChangesNothingTickingPrintShowsItsSchedule) {
  auto dialog = Open();
  // The grid has to be shown and laid out before the cell's rectangle can be used as a target for
  // the mouse.
  dialog->show();
  const int b3 = Row(*dialog, "B3");
  const QByteArray before = Bytes(Mark(QStringLiteral("B3")));
  // The rectangle is in viewport coordinates, so the clicks go to the viewport and not to the
  // grid. It is used again for the second click, which relies on the grid not having scrolled.
  const QRect cell = dialog->StringGrid->visualItemRect(dialog->StringGrid->item(b3, kGF));
  QTest::mouseClick(dialog->StringGrid->viewport(), Qt::LeftButton, {}, cell.center());
  EXPECT_EQ(Bytes(Mark(QStringLiteral("B3"))), before);
  EXPECT_TRUE(Ticks(*dialog, b3).isEmpty());

  dialog->StringGrid->item(b3, 2)->setCheckState(Qt::Checked);
  EXPECT_TRUE(Mark(QStringLiteral("B3"))->printToSched());
  // B3 kept its schedule while it was not printed, so ticking the box alone brings the tick up in
  // column 4, schedule 2.
  EXPECT_EQ(Ticks(*dialog, b3), QList<int>{kGF - 1}) << "the column of its schedule";
  EXPECT_EQ(dialog->StringGrid->item(b3, kGF)->background().style(), Qt::NoBrush);
  // Now a click (and Enter) on a schedule cell moves it.
  QTest::mouseClick(dialog->StringGrid->viewport(), Qt::LeftButton, {}, cell.center());
  EXPECT_EQ(Mark(QStringLiteral("B3"))->memberSchedule(), gf);
  EXPECT_EQ(Ticks(*dialog, b3), QList<int>{kGF});
  // Column kGF - 2 is 3, the first schedule, and GetMemberSchedule counts from 1, so Enter here
  // must move B3 to schedule 1.
  dialog->StringGrid->setCurrentCell(b3, kGF - 2);
  QTest::keyClick(dialog->StringGrid, Qt::Key_Return);
  EXPECT_EQ(Mark(QStringLiteral("B3"))->memberSchedule(), module->GetMemberSchedule(1));
  // Clearing the box takes the tick and shades the row.
  dialog->StringGrid->item(b3, 2)->setCheckState(Qt::Unchecked);
  EXPECT_FALSE(Mark(QStringLiteral("B3"))->printToSched());
  EXPECT_TRUE(Ticks(*dialog, b3).isEmpty());
  EXPECT_EQ(dialog->StringGrid->item(b3, kGF)->background().color(), TFormVeskMembersScheduleEditor::NotPrintedColour());
  dialog->reject();
}

TEST_F(MembersScheduleEditorTest, CancelAndUndoAfterOkPutEveryScheduleAndPrintFlagBack) {
  const QList<QByteArray> opening = Marks();
  // The order matters: Cancel runs first and must bring back the opening bytes and leave no
  // command. The OK pass ends with Redo, so its changes stay, and a Cancel pass after it would
  // start from altered marks and a filled undo list.
  for (const bool ok : {false, true}) {
    SCOPED_TRACE(ok ? "OK, then Undo" : "Cancel");
    auto dialog = Open();
    dialog->ChooseSchedule(Row(*dialog, "B1"), kGF);
    dialog->ChooseSchedule(Row(*dialog, "B2"), kGF);
    dialog->SetPrintToSchedule(Row(*dialog, "B3"), true);
    ASSERT_EQ(Mark(QStringLiteral("B1"))->memberSchedule(), gf);
    // Makes sure the edits really changed something, since otherwise the later comparison with the
    // opening bytes would pass for nothing.
    ASSERT_NE(Marks(), opening);
    if (!ok) {
      dialog->btnCancel->click();
      EXPECT_FALSE(VeskModuleUndoController().CanUndo()) << "Cancel records nothing";
      EXPECT_EQ(Marks(), opening) << "byte for byte";
      continue;
    }
    dialog->btnOK->click();
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(Mark(QStringLiteral("B2"))->memberSchedule(), gf);
    // Three marks were changed but only one command may exist, which is why a single Undo must
    // restore them all.
    ASSERT_EQ(VeskModuleUndoController().undoCount(), 1);
    Undo();
    EXPECT_EQ(Marks(), opening) << "byte for byte";
    // Compared by pointer: Undo has to leave the same mark object current, not an equal copy.
    EXPECT_EQ(module->currentMember(), b1);
    Redo();
    EXPECT_EQ(Mark(QStringLiteral("B1"))->memberSchedule(), gf);
    EXPECT_EQ(Mark(QStringLiteral("B2"))->memberSchedule(), gf);
    EXPECT_TRUE(Mark(QStringLiteral("B3"))->printToSched());
  }
}

TEST_F(MembersScheduleEditorTest, OkWithoutAChangeRecordsNothing) {
  auto dialog = Open();
  // A mark chosen for the schedule it has, a box set as it was.
  dialog->ChooseSchedule(Row(*dialog, "B1"), kGF - 1);
  dialog->SetPrintToSchedule(Row(*dialog, "B2"), true);
  dialog->btnOK->click();
  EXPECT_FALSE(VeskModuleUndoController().CanUndo());
}

}  // namespace
