// The schedule editor, the schedule note editor and the shortcut notes
// editor driven as a user would: buttons, typed cells, and Cancel putting
// back what the dialog changed.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QTemporaryDir>
#include <QTest>

#include "../../../beamcolumn/tests/support/CompTestJob.h"
#include "ModalCloser.h"
#include "VeskAddictSpellEdit.h"
#include "VeskAddictSpellRichEdit.h"
#include "VeskCommonDataModule.h"
#include "VeskCommonDataCollection.h"
#include "VeskCompMember.h"
#include "VeskMemberSchedule.h"
#include "VeskMessages.h"
#include "VeskNotes.h"
#include "VeskNotesEditor.h"
#include "VeskRename.h"
#include "VeskScheduleEditor.h"
#include "VeskScheduleNoteEditor.h"
#include "WidgetTestApp.h"

namespace {

// Schedules count from 1, and the list keeps their order, so one comparison checks names, number
// and order together.
QStringList Names(const VeskCommonBaseModelClass& m) {
  QStringList n;
  for (int i = 1; i <= m.numberOfMemberSchedules(); ++i) n << m.GetMemberSchedule(i)->name();
  return n;
}

// A job of two beams with "ALL SCHEDULES" and "SCHEDULE 1", the beam/column
// model current; B2 on SCHEDULE 1.
class ScheduleEditorsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WidgetTestApp();
    // Messages go to a headless service whose records the tests read; the service in place before
    // is kept for TearDown.
    messagesBefore = InstallVeskMessageService(&messages);
    comp = job.comp;
    job.model->setCurrentModel(comp);
    comp->setCommonDataCollection(std::make_unique<VeskCommonDataCollectionClass>(comp));
    // Added first, so it is schedule 1 and row 0 of the grid; marks of a deleted schedule fall
    // back to it.
    comp->CreateAndAddMemberSchedule()->setName(QStringLiteral("ALL SCHEDULES"));
    comp->CreateAndAddMemberSchedule()->setName(QStringLiteral("SCHEDULE 1"));
    job.Beam(2)->setMemberSchedule(comp->GetMemberSchedule(2));
    // With the question before deleting switched off, the one message recorded after a delete is
    // the notice about moved marks.
    settings().systemData.ConfirmToDelete = false;
    settings().systemData.DoSpellCheck = false;
    settings().setApplicationName(QStringLiteral("VESKcomp"));
    // OK of the notes editor saves the library there.
    settings().setDataBaseSystemPath(folder.path() + u'/');
  }
  // The service is a member of this fixture and dies with it, so the earlier one has to be put
  // back before that.
  void TearDown() override { InstallVeskMessageService(messagesBefore); }
  VeskSystemDataClass& settings() { return job.settings; }

  QTemporaryDir folder;
  comp_test_job::CompTestJob job{2, false};
  VeskCompModelClass* comp = nullptr;
  VeskHeadlessMessageService messages;
  VeskMessageService* messagesBefore = nullptr;
};

TEST_F(ScheduleEditorsTest, AddNamesDeleteMovesMarksAndCancelRestores) {
  TFormVeskScheduleEditor dialog;
  dialog.InitialiseData(nullptr, job.model.get(), &settings());
  dialog.show();
  // Two schedules: nothing to delete or move on either row.
  for (int row : {0, 1}) {
    // Row 0 is the fallback for marks, and row 1 is the one schedule besides it, so neither may be
    // deleted or moved.
    dialog.StringGrid->SelectCell(row, TFormVeskScheduleEditor::colName);
    EXPECT_FALSE(dialog.btnDelete->isEnabled());
    EXPECT_FALSE(dialog.btnUp->isEnabled());
    EXPECT_FALSE(dialog.btnDown->isEnabled());
  }
  dialog.btnAdd->click();
  EXPECT_EQ(Names(*comp), (QStringList{"ALL SCHEDULES", "SCHEDULE 1", "SCHEDULE 2"}));
  EXPECT_EQ(dialog.StringGrid->CellText(2, TFormVeskScheduleEditor::colFileName), QStringLiteral("SCHEDULE 2"));
  SaveReviewShot(&dialog, "schedule_editor");
  VeskMemberScheduleClass* second = comp->GetMemberSchedule(3);
  job.Beam(2)->setMemberSchedule(second);

  // Commits a text as the cell's editor would, then lets queued events run, so the checks see the
  // settled grid.
  auto type = [&](int row, int column, const QString& text) {
    dialog.StringGrid->CommitFromEditor(dialog.StringGrid->model()->index(row, column), text, -1);
    QApplication::processEvents();
  };
  type(2, TFormVeskScheduleEditor::colMark, QStringLiteral(" Member "));
  EXPECT_EQ(second->captionMark(), QStringLiteral("Member"));

  // Deleting moves its marks to "ALL SCHEDULES"; the next Add takes the
  // freed number 2 again, then deleting number 1 frees number 1.
  messages.clear();
  // Rows count from 0 and schedules from 1: row 2 is SCHEDULE 2, the third schedule.
  dialog.StringGrid->SelectCell(2, TFormVeskScheduleEditor::colName);
  ASSERT_TRUE(dialog.btnDelete->isEnabled());
  dialog.btnDelete->click();
  EXPECT_EQ(messages.records().size(), 1);
  EXPECT_EQ(messages.records().first().Text,
            QStringLiteral("All marks that are displayed on \"SCHEDULE 2\" will now appear on \"ALL SCHEDULES\"."));
  EXPECT_EQ(Names(*comp), (QStringList{"ALL SCHEDULES", "SCHEDULE 1"}));
  EXPECT_EQ(job.Beam(2)->memberSchedule(), comp->GetMemberSchedule(1));
  dialog.btnAdd->click();
  dialog.btnAdd->click();
  EXPECT_EQ(Names(*comp), (QStringList{"ALL SCHEDULES", "SCHEDULE 1", "SCHEDULE 2", "SCHEDULE 3"}));
  dialog.StringGrid->SelectCell(3, TFormVeskScheduleEditor::colName);
  dialog.btnUp->click();
  EXPECT_EQ(Names(*comp), (QStringList{"ALL SCHEDULES", "SCHEDULE 1", "SCHEDULE 3", "SCHEDULE 2"}));
  // SCHEDULE 1 cannot be deleted (the row below "ALL SCHEDULES").
  dialog.StringGrid->SelectCell(1, TFormVeskScheduleEditor::colName);
  EXPECT_FALSE(dialog.btnDelete->isEnabled());
  dialog.StringGrid->SelectCell(2, TFormVeskScheduleEditor::colName);
  dialog.btnDelete->click();
  // The first delete took SCHEDULE 3 and let SCHEDULE 2 move up, so the same row is chosen again.
  dialog.StringGrid->SelectCell(2, TFormVeskScheduleEditor::colName);
  dialog.btnDelete->click();
  // The rename frees the number 1, and Add takes the lowest free number and not the count of
  // schedules: the new one is SCHEDULE 1, placed last.
  comp->GetMemberSchedule(2)->setName(QStringLiteral("GF"));
  dialog.btnAdd->click();
  EXPECT_EQ(Names(*comp), (QStringList{"ALL SCHEDULES", "GF", "SCHEDULE 1"}));

  // A copy keeps the captions, not the file name.
  comp->GetMemberSchedule(2)->setCADFileName(QStringLiteral("gf-file"));
  dialog.StringGrid->SelectCell(1, TFormVeskScheduleEditor::colName);
  dialog.btnCopy->click();
  // The copy goes to the end and is named like an added schedule: SCHEDULE 1 is taken, so it
  // becomes SCHEDULE 2, and its file name follows that name instead of gf-file.
  VeskMemberScheduleClass* copy = comp->GetMemberSchedule(4);
  EXPECT_EQ(copy->name(), QStringLiteral("SCHEDULE 2"));
  EXPECT_EQ(dialog.StringGrid->CellText(3, TFormVeskScheduleEditor::colFileName), QStringLiteral("SCHEDULE 2"));
  // Another row's name in another case, and an empty file name, are refused.
  messages.clear();
  // Names are compared without regard to case, so this clashes with row 3.
  type(1, TFormVeskScheduleEditor::colName, QStringLiteral("sCHEDULE 2"));
  EXPECT_EQ(comp->GetMemberSchedule(2)->name(), QStringLiteral("GF"));
  EXPECT_EQ(dialog.StringGrid->CellText(1, TFormVeskScheduleEditor::colName), QStringLiteral("GF"));
  // The grid shows the refusal once its editor closes.
  EXPECT_EQ(dialog.CellError(1, TFormVeskScheduleEditor::colName, QStringLiteral("sCHEDULE 2")),
            QStringLiteral("The schedule name 'sCHEDULE 2' already exists.\r\nEnter a new schedule name before continuing."));
  messages.clear();
  // Blanks alone count as no file name, and the cell goes back to its former text.
  type(3, TFormVeskScheduleEditor::colFileName, QStringLiteral("   "));
  EXPECT_EQ(dialog.CellError(3, TFormVeskScheduleEditor::colFileName, QString()),
            QStringLiteral("No file name has been entered."));
  EXPECT_EQ(dialog.StringGrid->CellText(3, TFormVeskScheduleEditor::colFileName), QStringLiteral("SCHEDULE 2"));
  dialog.reject();
  EXPECT_EQ(Names(*comp), (QStringList{"ALL SCHEDULES", "SCHEDULE 1"}));
  // B2 returns to the schedule it had when the dialog opened, although the test moved it and its
  // later schedule was deleted in between.
  EXPECT_EQ(job.Beam(2)->memberSchedule(), comp->GetMemberSchedule(2));
}

// A click on a colour cell keeps the colour in view inside a selection
// rectangle; a click on any other cell highlights the row again.
TEST_F(ScheduleEditorsTest, ColourCellShowsARectangleOtherCellsTheRow) {
  TFormVeskScheduleEditor dialog;
  dialog.InitialiseData(nullptr, job.model.get(), &settings());
  dialog.show();
  QTableWidget* grid = dialog.StringGrid;
  // An item view takes its mouse events on the viewport, so the cell's rectangle is asked for in
  // those coordinates and the click lands in its middle.
  auto click = [&](int row, int column) {
    const QRect cell = grid->visualRect(grid->model()->index(row, column));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    QApplication::processEvents();
  };
  click(1, TFormVeskScheduleEditor::colColor);
  EXPECT_EQ(grid->currentColumn(), int(TFormVeskScheduleEditor::colColor));
  // The cell is current but nothing is selected, so no highlight hides its colour.
  EXPECT_TRUE(grid->selectionModel()->selectedIndexes().isEmpty());
  SaveReviewShot(&dialog, "schedule_editor_colour_cell");
  click(1, TFormVeskScheduleEditor::colMark);
  EXPECT_TRUE(grid->selectionModel()->isRowSelected(1, QModelIndex()));
  click(1, TFormVeskScheduleEditor::colColor);
  EXPECT_TRUE(grid->selectionModel()->selectedIndexes().isEmpty());
}

// Spelling is marked in the name and every caption column, not only the name.
TEST_F(ScheduleEditorsTest, MisspeltCaptionsAreMarked) {
  TVeskCommonDataModuleUnit module;
  // Without a dictionary there is nothing to mark, so the test is skipped and does not fail.
  if (!VeskLiveSpellChecker() || !VeskLiveSpellChecker()->loaded()) GTEST_SKIP() << "no en_AU dictionary installed";
  VeskMemberScheduleClass* s1 = comp->GetMemberSchedule(2);
  // The misspellings are in place before the dialog opens: the marks must come from filling the
  // grid, not from typing.
  s1->setCaptionMark(QStringLiteral("Beem"));
  s1->setCaptionDescription(QStringLiteral("Descriptoin"));
  TFormVeskScheduleEditor dialog;
  dialog.InitialiseData(nullptr, job.model.get(), &settings());
  auto marked = [&](int column) { return dialog.StringGrid->item(1, column)->font().underline(); };
  EXPECT_TRUE(marked(TFormVeskScheduleEditor::colMark));
  EXPECT_TRUE(marked(TFormVeskScheduleEditor::colDescription));
  EXPECT_FALSE(marked(TFormVeskScheduleEditor::colSize));  // "Size required"
  EXPECT_FALSE(marked(TFormVeskScheduleEditor::colName));
}

TEST_F(ScheduleEditorsTest, NoteEditorInsertsAShortcutNoteAndOkStores) {
  VeskNotesClass* roof = comp->commonDataCollection()->CreateAndAddNote();
  roof->setName(QStringLiteral("Roof"));
  roof->setDescription(QStringLiteral("Sheeting by others"));
  VeskMemberScheduleClass* schedule = comp->GetMemberSchedule(2);
  schedule->setNote(QStringLiteral("Top"));
  // Cancel comes first because it must leave the note at Top; the OK round then starts from the
  // same text.
  for (const bool ok : {false, true}) {
    TFormVeskScheduleNoteEditor dialog;
    dialog.veskMemberSchedule = schedule;
    dialog.InitialiseData(nullptr, job.model.get(), &settings());
    dialog.show();
    EXPECT_TRUE(dialog.btnShortcutNote->isEnabled());
    // The click below opens a modal dialog and does not return until that closes, so the helper
    // that presses its OK is armed first.
    WhenDialogAppears<TFormVeskNotesEditor>([](TFormVeskNotesEditor* d) { d->btnOK->click(); });
    dialog.btnShortcutNote->click();
    // The note goes in by name between tildes on a line of its own, not as its description.
    EXPECT_EQ(dialog.rebNote->toPlainText(), QStringLiteral("Top\n~Roof~"));
    ok ? dialog.btnOK->click() : dialog.reject();
    // The editor's line breaks are \n, the stored note's are \r\n.
    EXPECT_EQ(schedule->note(), ok ? QStringLiteral("Top\r\n~Roof~") : QStringLiteral("Top"));
  }
}

TEST_F(ScheduleEditorsTest, NotesEditorRefusesADuplicateAndCancelRestores) {
  VeskCommonDataCollectionClass* library = comp->commonDataCollection();
  VeskNotesClass* roof = library->CreateAndAddNote();
  roof->setName(QStringLiteral("Roof"));
  roof->setDescription(QStringLiteral("Sheeting by others"));
  {
    TFormVeskNotesEditor dialog;
    dialog.setEditMode(true);
    dialog.InitialiseData(nullptr, job.model.get(), &settings());
    dialog.show();
    EXPECT_EQ(dialog.selectedNotes(), roof);
    EXPECT_EQ(dialog.rebNotes->toPlainText(), QStringLiteral("Sheeting by others"));
    // "roof" is refused and asked again; "Wall" is taken.
    QStringList answers{QStringLiteral("roof"), QStringLiteral("Wall")};
    // A std::function, since it arms itself again: the watcher for the next rename dialog must
    // wait before OK is clicked, because a refused name opens it. The first dialog gets roof and
    // arms a second; that one gets Wall, the answers run out and no third is armed.
    std::function<void()> next = [&] {
      WhenDialogAppears<TFormVeskRename>([&](TFormVeskRename* r) {
        EXPECT_EQ(r->windowTitle(), QStringLiteral("Create new notes"));
        r->ebName->setText(answers.takeFirst());
        if (!answers.isEmpty()) next();
        r->btnOK->click();
      });
    };
    messages.clear();
    next();
    dialog.btnAdd->click();
    EXPECT_TRUE(messages.dialogs().contains(QStringLiteral("The notes name 'roof' already exists.")))
        << messages.dialogs().join(u'|').toStdString();
    ASSERT_EQ(library->numberOfNotes(), 2);
    EXPECT_EQ(dialog.selectedNotes()->name(), QStringLiteral("Wall"));
    // Roof is deleted while chosen, and the choice passes to Wall, the note left.
    dialog.cbNoteName->setCurrentIndex(dialog.cbNoteName->findText(QStringLiteral("Roof")));
    dialog.btnDelete->click();
    EXPECT_EQ(library->numberOfNotes(), 1);
    EXPECT_EQ(dialog.selectedNotes()->name(), QStringLiteral("Wall"));
    dialog.reject();
  }
  // Cancel takes back both changes, the added Wall and the deleted Roof; the note is read from the
  // library again, as the old pointer may no longer be valid.
  ASSERT_EQ(library->numberOfNotes(), 1);
  EXPECT_EQ(library->GetNote(1)->name(), QStringLiteral("Roof"));

  // OK keeps what was written.
  TFormVeskNotesEditor dialog;
  dialog.setEditMode(true);
  dialog.InitialiseData(nullptr, job.model.get(), &settings());
  dialog.show();
  dialog.rebNotes->setPlainText(QStringLiteral("Sheeting and flashing by others"));
  dialog.btnOK->click();
  // Read through the model again instead of through the pointer taken at the start.
  EXPECT_EQ(comp->commonDataCollection()->GetNote(1)->description(), QStringLiteral("Sheeting and flashing by others"));
}

}  // namespace
