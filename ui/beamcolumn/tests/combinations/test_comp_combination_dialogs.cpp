// The load combination and factors editors driven as a user would: typing
// into their cells, the design-case buttons, "default", Cancel; and a
// heading set through the factors editor calculated by the engine.
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include "CompCombinationDialogs.h"
#include "CompWindowTestSupport.h"
#include "EventWaits.h"
#include "ModalCloser.h"
#include "VeskCellGrid.h"
#include "VeskCompLoadCaseCollection.h"
#include "VeskCompLoadCombinationData.h"
#include "VeskCompLoadCalculator.h"
#include "VeskCompLoadCombinationEditor.h"
#include "VeskCompLoadCombinationFactors.h"
#include "VeskCompLoadCombinationFactorsEditor.h"
#include "VeskCompLoadEditor.h"
#include "VeskCompLoadHeadingsEditor.h"
#include "VeskCompLoadGridEditor.h"
#include "VeskCompMemberLoadCollection.h"
#include "VeskCompCommonDataCollection.h"
#include "VeskCompCommonLCFactorsCollection.h"
#include "VeskCompLoadCase.h"
#include "VeskUndoRedo.h"
#include "VeskColor.h"
#include "VeskSystemData.h"

#include <QDir>

#include <cmath>

#include "AxisCombinationActions.h"
#include "CompExampleBeams.h"
#include "CompMemberEngine.h"
#include "VeskCompCalculationData.h"
#include "VeskCompCheckPoint.h"
#include "VeskCompSupportMaterial.h"
#include "engine/driver/ConcreteBeamBuild.h"

namespace {

using namespace comp_window_test;
using F = CompCombinationFactorsRules;

// Writes an object through its own SaveIt into a memory stream. Two results match only when
// everything SaveIt writes matches, so one taken before a dialog opens and one taken after Cancel
// show whether the whole mark came back, not just the fields a test names.
QByteArray Bytes(VeskObjectClass* object) {
  VeskMemoryStream stream;
  object->SaveIt(stream);
  return stream.data();
}

// Types over a cell's value and presses Return, as a user does; the
// messages shown on the way are returned.
QStringList Type(TVeskCellGrid& grid, int row, int column, const QString& text) {
  // Messages left from an earlier entry would otherwise be returned as if this one had raised
  // them.
  VeskHeadlessMessages().clear();
  grid.SelectCell(row, column);
  grid.setFocus();
  // F2 opens the cell's editor, which the view then holds as the index widget of that cell.
  QTest::keyClick(&grid, Qt::Key_F2);
  auto* edit = qobject_cast<QLineEdit*>(grid.indexWidget(grid.model()->index(row, column)));
  // A cell that opens no line edit gives a text of its own, so a caller expecting no messages, or
  // one exact message, fails instead of passing on an entry that never happened.
  if (!edit) return {QStringLiteral("no editor")};
  // The editor opens on the present value, so it is selected for the keys to replace. Otherwise
  // typing 1.8 would be mixed with the 1.50 already there.
  edit->selectAll();
  QTest::keyClicks(edit, text);
  QTest::keyClick(edit, Qt::Key_Return);
  // Work posted by the Return key has to run first; only then can the lines below tell whether the
  // editor was opened again.
  QCoreApplication::processEvents();
  // A refused value reopens the editor: Escape leaves it.
  if (auto* again = qobject_cast<QLineEdit*>(grid.indexWidget(grid.model()->index(row, column))))
    QTest::keyClick(again, Qt::Key_Escape);
  QCoreApplication::processEvents();
  return VeskHeadlessMessages().dialogs();
}

// Picks an item of a drop-down cell from its list.
void Pick(TVeskCellGrid& grid, int row, int column, const QString& item) {
  // Opens the cell's combo box with F2 and chooses by text, so the item must be in the list. The
  // ASSERT lines leave only this helper: the calling test goes on, and its own expectations then
  // run on an unchanged cell.
  grid.SelectCell(row, column);
  grid.setFocus();
  QTest::keyClick(&grid, Qt::Key_F2);
  auto* combo = qobject_cast<QComboBox*>(grid.indexWidget(grid.model()->index(row, column)));
  ASSERT_TRUE(combo) << item.toStdString();
  const int k = combo->findText(item);
  ASSERT_GE(k, 0) << item.toStdString();
  // Setting the index from code does not emit activated, which Qt keeps for a user's choice, so
  // the signal is emitted by hand with the same index.
  combo->setCurrentIndex(k);
  emit combo->activated(k);
  QCoreApplication::processEvents();
}

// Gives each test one mark, B4, in the fixture's job, and opens either editor on it the way the
// program does: create the form, initialise it from the job, show it.
class CompCombinationDialogsTest : public CompWindowFixture {
 protected:
  void SetUp() override {
    CompWindowFixture::SetUp();
    b4 = Add(QStringLiteral("B4"));
    // Sorted as the window keeps its marks: the mark's place among the marks
    // of its source is numbered.
    model->SortMemberList(model->lastSortingIndex());
    // Drops whatever was recorded while the mark was being set up, so that CanUndo and CanRedo
    // later speak only of what the test did.
    VeskModuleUndoController().Clear();
  }
  // The caller owns the form returned, and it is destroyed when the caller's scope ends. Tests
  // that open one editor after another use inner blocks or loop bodies for this.
  template <class Form>
  std::unique_ptr<Form> Open(std::function<void(Form&)> before = {}) {
    auto form = std::make_unique<Form>();
    // Runs before InitialiseData, so that choices such as loadAxis, viewMode and editor are
    // already in place when the form reads the mark.
    if (before) before(*form);
    form->InitialiseData(road->job(), road->model(), Settings());
    form->resize(1100, 640);
    form->show();
    // Keys and mouse clicks are sent to cells by their place on the screen, so the form has to be
    // exposed before a test goes on.
    EXPECT_TRUE(WaitExposed(form.get()));
    return form;
  }
  // Headings count from 1 and grid rows from 0, so Heading(2) is the heading shown in row 1.
  VeskCompLoadCombinationFactorsClass* Heading(int i) const {
    return b4->LCFactorsCollection()->GetLoadCombinationFactors(i);
  }
  // The mark under test. After an editor's Cancel the tests that look at the mark again fetch it
  // by name with Mark, since Cancel puts the whole mark back.
  VeskCompMemberClass* b4 = nullptr;
};

// Refused entries must leave both the cell and the mark as they were, while accepted ones reach
// the mark at once, before OK. Cancel therefore has real work to do: it must put back edits made
// under two design cases and leave no undo or redo step behind.
TEST_F(CompCombinationDialogsTest, FactorsEditorRefusesBadFactorsAndRatiosAndCancelPutsTheMarkBack) {
  // Set before the bytes are taken, so the design method belongs to the state that Cancel must
  // bring back.
  b4->compData.MarkDesignMethod = dmt_LimitState;
  const QByteArray before = Bytes(b4);
  const int undos = VeskModuleUndoController().undoCount(), redos = VeskModuleUndoController().redoCount();
  auto form = Open<TFormVeskCompLoadCombinationFactorsEditor>();
  EXPECT_EQ(form->windowTitle(), "Load combination factors editor - (B4)");
  EXPECT_TRUE(form->rbLimitStateStrength->isChecked());
  TVeskCellGrid& grid = *form->StringGrid;
  ASSERT_EQ(grid.DataRowCount(), 15);
  EXPECT_EQ(grid.CellText(0, F::fc_Case), "C.Case 1");
  EXPECT_EQ(grid.CellText(0, F::fc_Heading), "DL");
  EXPECT_EQ(grid.CellText(0, F::fc_Dead), "1.35");
  EXPECT_FALSE(grid.IsCellEditable(0, F::fc_Dead)) << "combination 1 edits only K1 and deflections";
  EXPECT_EQ(grid.CellText(1, F::fc_Prefix), "DL + ");
  EXPECT_EQ(grid.CellText(1, F::fc_Heading), "BC2");
  EXPECT_EQ(grid.CellText(1, F::fc_Live), "1.50");
  // A load factor must be a number above 0, so zero is refused along with text, negatives and nan.
  // Each round checks the stored 1.5 as well as the cell, since a cell could show the old text
  // over a changed value.
  for (const char* bad : {"abc", "-1.2", "0", "nan"}) {
    EXPECT_EQ(Type(grid, 1, F::fc_Live, QLatin1String(bad)), QStringList{"The value entered must be greater than 0."})
        << bad;
    EXPECT_DOUBLE_EQ(Heading(2)->lSStrength()->liveLoad(), 1.5) << bad;
    EXPECT_EQ(grid.CellText(1, F::fc_Live), "1.50") << bad;
  }
  // 2001 is the first whole number past the range. The limit itself is allowed: 2000 is accepted
  // in row 2 further down.
  for (const char* bad : {"2001", "1e308"}) {
    EXPECT_EQ(Type(grid, 1, F::fc_Ratio, QLatin1String(bad)),
              QStringList{"The value for Deflection Ratio must be between 0 and 2000."})
        << bad;
    EXPECT_EQ(grid.CellText(1, F::fc_Ratio), "360") << bad;
  }
  // The mark holds 1.8 while the editor is still open; OK is not needed to store it.
  EXPECT_TRUE(Type(grid, 1, F::fc_Live, QStringLiteral("1.8")).isEmpty());
  EXPECT_DOUBLE_EQ(Heading(2)->lSStrength()->liveLoad(), 1.8);
  EXPECT_TRUE(Type(grid, 2, F::fc_Ratio, QStringLiteral("2000")).isEmpty());
  // The radio button changes which set of factors the same columns write. Row 2 now stores its
  // dead load factor in the working stress set of heading 3, and Cancel has to restore that set
  // too.
  form->rbWorkingStress->click();
  EXPECT_TRUE(Type(grid, 2, F::fc_Dead, QStringLiteral("1.1")).isEmpty());
  EXPECT_DOUBLE_EQ(Heading(3)->workingStress()->deadLoad(), 1.1);
  form->btnCancel->click();
  EXPECT_EQ(Bytes(Mark(QStringLiteral("B4"))), before) << "byte for byte";
  // Both counts are compared, because an edit that was recorded and then undone would leave the
  // undo count as it was but add a redo step.
  EXPECT_EQ(VeskModuleUndoController().undoCount(), undos);
  EXPECT_EQ(VeskModuleUndoController().redoCount(), redos);
}

// Row 6 shows heading 7. Its name and ratio are changed before the editor opens, so the button has
// something to reset; OK then leaves the reset values in the mark.
TEST_F(CompCombinationDialogsTest, DefaultResetsTheSelectedHeadingAndOkKeepsTheEdits) {
  Heading(7)->setName(QStringLiteral("Snow"));
  Heading(7)->setDeflRatio(250);
  auto form = Open<TFormVeskCompLoadCombinationFactorsEditor>();
  TVeskCellGrid& grid = *form->StringGrid;
  EXPECT_FALSE(form->btnDefault->isEnabled()) << "nothing selected";
  // Selecting any cell of the row is enough to enable the button; the column does not limit what
  // is reset. Here the dead load cell is selected, and the name, limits and ratio are the values
  // checked.
  grid.SelectCell(6, F::fc_Dead);
  ASSERT_TRUE(form->btnDefault->isEnabled());
  form->btnDefault->click();
  EXPECT_EQ(grid.CellText(6, F::fc_Heading), "BC7");
  EXPECT_EQ(grid.CellText(6, F::fc_Limit), "9.00");
  EXPECT_EQ(grid.CellText(6, F::fc_Ratio), "360");
  EXPECT_EQ(grid.CellText(6, F::fc_LimitCan), "9.00");
  // The template and headings-library buttons are there, not yet usable.
  for (QPushButton* b : {form->btnSetHeadings, form->btnSave, form->btnLoad}) {
    EXPECT_TRUE(b->isVisible()) << b->text().toStdString();
    EXPECT_FALSE(b->isEnabled()) << b->text().toStdString();
  }
  // The heading is read again after closing, which shows that OK does not put the earlier "Snow"
  // and 250 back.
  form->btnOK->click();
  EXPECT_EQ(form->result(), QDialog::Accepted);
  EXPECT_EQ(Heading(7)->name(), "BC7");
  EXPECT_DOUBLE_EQ(Heading(7)->deflRatio(), 360);
}

// Runs the factors editor through the dialog registry, as the member editor does, and cancels it.
// The member editor must then go on working with the mark that was put back.
TEST_F(CompCombinationDialogsTest, TheLauncherRowOpensTheFactorsEditorOverTheEditor) {
  VeskCompDialogRegistration row(VeskCompDialogSet::LoadCombinationFactors, CompLoadCombinationFactorsLauncher());
  EXPECT_TRUE(HasCompDialog(VeskCompDialogSet::LoadCombinationFactors));
  Editor();
  int shown = 0;
  // Queued before RunCompDialog, which does not return until the dialog closes. The timer fires
  // inside the dialog's own event loop, where the form is the active modal widget and can be
  // cancelled.
  QTimer::singleShot(0, [&] {
    auto* form = qobject_cast<TFormVeskCompLoadCombinationFactorsEditor*>(QApplication::activeModalWidget());
    ASSERT_TRUE(form);
    ++shown;
    form->btnCancel->click();
  });
  const int loads = b4->memberLoadsX()->numberOfMemberLoads();
  // A cancelled dialog reports false to its caller.
  EXPECT_FALSE(RunCompDialog(VeskCompDialogSet::LoadCombinationFactors, Editor(), b4));
  EXPECT_EQ(shown, 1);
  // The whole mark put back under the screen: its load grid goes on
  // working on it.
  Editor().show();
  QCoreApplication::processEvents();
  // The load is added through the member editor's grid and counted on the mark found by name. A
  // grid still working on data that Cancel had replaced would add it elsewhere, and the count
  // would stay at loads.
  Editor().loadEditor->FrameXGrid->AddUnitLoad(QStringLiteral("P"), 1);
  EXPECT_EQ(Mark(QStringLiteral("B4"))->memberLoadsX()->numberOfMemberLoads(), loads + 1);
}

// Cancel has two kinds of edit to take back here: a typed factor and an added base case. The mark
// is compared byte for byte, so its shape before the editor opens matters as much as its values.
TEST_F(CompCombinationDialogsTest, CombinationEditorRefusesUnreadableFactorsAndCancelPutsTheMarkBack) {
  b4->setMarkDesignMethod(dmt_PermissibleStress);  // its load cases follow
  // One base case gives the factor grid a column to type in: column 1 holds the factors of case 1.
  b4->LCCollectionX()->CreateAndAddLoadCase11();
  // As a mark read from its file holds it: every combination case with its
  // fifteen factor places.
  b4->LCCollectionX()->FixUp();
  const QByteArray before = Bytes(b4);
  auto form = Open<TFormVeskCompLoadCombinationEditor>();
  EXPECT_EQ(form->windowTitle(), "Load combination editor");
  // Permissible stress: working stress alone, with both factor numbers.
  EXPECT_TRUE(form->pcCombinations->isTabVisible(0));
  EXPECT_FALSE(form->pcCombinations->isTabVisible(1));
  EXPECT_FALSE(form->pcCombinations->isTabVisible(2));
  EXPECT_EQ(form->pcCombinations->tabText(0), "Working stress");
  // Column 1 holds the strength factor number and column 2 the deflection factor number. Working
  // stress uses both, while each limit state case shows only one.
  EXPECT_FALSE(form->StringGridSFNum->isColumnHidden(1));
  EXPECT_FALSE(form->StringGridSFNum->isColumnHidden(2));
  TVeskCellGrid& ws = *form->StringGridWS;
  ASSERT_EQ(ws.DataRowCount(), 15);
  // Row 1, column 1 is combination 2 with base case 1, the same place read below as
  // GetLoadCombination(2) and GetCombinationFact(1).
  EXPECT_TRUE(Type(ws, 1, 1, QStringLiteral("1.5")).isEmpty());
  EXPECT_EQ(ws.CellText(1, 1), "1.50");
  // The refusal is for unreadable text and numbers below 0. Zero is not among the bad values: a
  // combination factor may be 0, unlike the factors of the headings.
  for (const char* bad : {"abc", "nan", "-1"}) {
    EXPECT_EQ(Type(ws, 1, 1, QLatin1String(bad)), QStringList{"Value entered is not valid."}) << bad;
    EXPECT_DOUBLE_EQ(b4->LCCollectionX()->GetLoadCombination(2)->combFactors()->GetCombinationFact(1)->fact(), 1.5)
        << bad;
  }
  // A base case added shows its column; its factors are still to enter.
  form->btnAddCase->click();
  EXPECT_EQ(b4->LCCollectionX()->numberOfLoadCases(), 2);
  // The first column plus one for each of the two base cases.
  EXPECT_EQ(ws.columnCount(), 3);
  EXPECT_EQ(form->StringGridBaseCase->model()->headerData(3, Qt::Horizontal).toString(),
            QStringLiteral("Magnitude"))
      << "a new case is a W load";
  form->btnCancel->click();
  // Both the typed 1.5 and the added case have to be gone. A case left behind, even an empty one,
  // would change the bytes.
  EXPECT_EQ(Bytes(Mark(QStringLiteral("B4"))), before) << "byte for byte";
  EXPECT_FALSE(VeskModuleUndoController().CanUndo());
  EXPECT_FALSE(VeskModuleUndoController().CanRedo());
}

// The tabs are working stress, strength and service, in that order. Limit state hides the first
// and opens on the second, and the factor number grid follows the tab in front. The test works on
// the Y axis, which also takes away the angle and the loop option.
TEST_F(CompCombinationDialogsTest, LimitStateShowsItsTwoCasesEachWithItsFactorNumberAndYHasNoAngle) {
  b4->compData.MarkDesignMethod = dmt_LimitState;
  // The case and the factor go on the Y collection, because the form is opened on that axis; one
  // added on X would not give this form a row.
  b4->LCCollectionY()->CreateAndAddLoadCase11();
  b4->LCCollectionY()->CreateAndAddDeflectionFactor();
  auto form = Open<TFormVeskCompLoadCombinationEditor>(
      [](TFormVeskCompLoadCombinationEditor& f) { f.loadAxis = lat_YAxis; });
  EXPECT_FALSE(form->pcCombinations->isTabVisible(0));
  EXPECT_EQ(form->pcCombinations->currentIndex(), 1);
  EXPECT_FALSE(form->StringGridSFNum->isColumnHidden(1));
  EXPECT_TRUE(form->StringGridSFNum->isColumnHidden(2));
  // Changing the tab swaps the columns: the strength number is hidden and the deflection number
  // shown.
  form->pcCombinations->setCurrentIndex(2);
  EXPECT_TRUE(form->StringGridSFNum->isColumnHidden(1));
  EXPECT_FALSE(form->StringGridSFNum->isColumnHidden(2));
  EXPECT_FALSE(form->StringGridBaseCase->IsCellEditable(0, CompLoadCombinationRules::bc_Angle));
  EXPECT_EQ(form->StringGridBaseCase->CellText(0, CompLoadCombinationRules::bc_Angle), "");
  EXPECT_FALSE(form->chbUseLoopAsSpan->isVisible());
}

// View mode is set before the form is initialised. It hides OK and the other two main tabs, and
// the grid cells and the add button refuse changes.
TEST_F(CompCombinationDialogsTest, ViewModeOnlyShows) {
  b4->LCCollectionX()->CreateAndAddLoadCase11();
  auto form =
      Open<TFormVeskCompLoadCombinationEditor>([](TFormVeskCompLoadCombinationEditor& f) { f.viewMode = true; });
  EXPECT_EQ(form->btnCancel->text(), "&Close");
  EXPECT_FALSE(form->btnOK->isVisible());
  EXPECT_FALSE(form->pcMain->isTabVisible(1));
  EXPECT_FALSE(form->pcMain->isTabVisible(2));
  EXPECT_FALSE(form->StringGridWS->IsCellEditable(0, 1));
  EXPECT_FALSE(form->btnAddCase->isEnabled());
  // This is the form's own undo controller, not the module's: with nothing to edit, opening takes
  // no copy of the mark to return to.
  EXPECT_FALSE(form->undoController().CanUndo()) << "no snapshot";
}


// With the magnitude pad setting on, the base case magnitudes hint at the
// pad and a right click on one opens it on the case (no load: no wind
// button and no marks, the case's type); its check refuses a zero; OK
// writes the text into the case, which the dialog's Cancel puts back with
// its other edits. Off, or in view mode, the right click opens nothing.
TEST_F(CompCombinationDialogsTest, ARightClickOnABaseMagnitudeOpensTheMagnitudePad) {
  b4->LCCollectionX()->CreateAndAddLoadCase11();
  b4->LCCollectionX()->FixUp();
  // Type and magnitude are set before the bytes are taken, so the editor's Cancel must bring back
  // exactly "P" and "2".
  b4->LCCollectionX()->GetLoadCase(1)->setLoadType(QStringLiteral("P"));
  b4->LCCollectionX()->GetLoadCase(1)->setMagnitude(QStringLiteral("2"));
  const QByteArray before = Bytes(b4);
  comp().UseLoadMagnitudeEditor = true;
  constexpr int magnitude = CompLoadCombinationRules::bc_Magnitude;
  const QString hint = QStringLiteral("Right click to open expanded Load magnitude editor");
  {
    auto form = Open<TFormVeskCompLoadCombinationEditor>();
    TVeskCellGrid& cases = *form->StringGridBaseCase;
    EXPECT_EQ(cases.CellHint(0, magnitude), hint);
    const QPoint at = cases.visualRect(cases.model()->index(0, magnitude)).center();
    bool opened = false;
    // The handler has to be in place before the signal is emitted. The pad opens and is closed
    // within the emit, so opened can be read on the next line.
    WhenDialogAppears<TFormVeskCompLoadCalculator>([&](TFormVeskCompLoadCalculator* d) {
      opened = true;
      EXPECT_EQ(d->ebEquation->text(), QStringLiteral("2"));
      // isVisibleTo tells whether the button itself is hidden, leaving aside whether the dialog is
      // shown yet.
      EXPECT_FALSE(d->Button(QStringLiteral("WIND"))->isVisibleTo(d));
      EXPECT_TRUE(d->Button(QStringLiteral("WPU"))->isVisibleTo(d));
      EXPECT_FALSE(d->Button(QStringLiteral("REACT"))->isVisibleTo(d)) << "no marks from the combination editor";
      d->btnCancel->click();
    });
    // Emits the signal that a right click would cause, at the centre of the magnitude cell, so the
    // editor has to find the case from the position alone.
    emit cases.customContextMenuRequested(at);
    EXPECT_TRUE(opened);
    EXPECT_EQ(b4->LCCollectionX()->GetLoadCase(1)->magnitude(), QStringLiteral("2")) << "Cancel changes nothing";
    opened = false;
    WhenDialogAppears<TFormVeskCompLoadCalculator>([&](TFormVeskCompLoadCalculator* d) {
      opened = true;
      VeskHeadlessMessages().clear();
      d->ebEquation->setText(QStringLiteral("0"));
      d->btnOK->click();
      // A refused OK leaves the pad open, which lets the same handler go on to enter a good
      // expression.
      EXPECT_TRUE(d->isVisible()) << "a zero is refused";
      EXPECT_EQ(VeskHeadlessMessages().dialogs(),
                QStringList{QStringLiteral("The equation entered is invalid or returns a zero result.")});
      // The pad stores the expression as text, not its result: the case and the cell both show
      // "SPN*0.5" afterwards.
      d->ebEquation->setText(QStringLiteral("SPN*0.5"));
      d->btnOK->click();
    });
    emit cases.customContextMenuRequested(at);
    EXPECT_TRUE(opened);
    EXPECT_EQ(b4->LCCollectionX()->GetLoadCase(1)->magnitude(), QStringLiteral("SPN*0.5"));
    EXPECT_EQ(cases.CellText(0, magnitude), QStringLiteral("SPN*0.5"));
    form->btnCancel->click();
    EXPECT_EQ(Bytes(Mark(QStringLiteral("B4"))), before) << "Cancel of the editor puts the pad's text back";
  }
  // The first round has the setting off in an editable form, the second has it on in view mode. In
  // each, one condition alone must keep the pad closed.
  for (bool viewMode : {false, true}) {
    comp().UseLoadMagnitudeEditor = viewMode;
    auto form = Open<TFormVeskCompLoadCombinationEditor>(
        [viewMode](TFormVeskCompLoadCombinationEditor& f) { f.viewMode = viewMode; });
    TVeskCellGrid& cases = *form->StringGridBaseCase;
    if (!viewMode) EXPECT_NE(cases.CellHint(0, magnitude), hint);
    bool opened = false;
    // If a pad did open, this handler would close it and mark it, so the test would fail instead
    // of waiting on a dialog.
    WhenDialogAppears<TFormVeskCompLoadCalculator>([&](TFormVeskCompLoadCalculator* d) {
      opened = true;
      d->btnCancel->click();
    });
    emit cases.customContextMenuRequested(cases.visualRect(cases.model()->index(0, magnitude)).center());
    // That nothing opens can only be seen after some waiting, so the check follows a quiet spell
    // rather than the emit itself.
    EXPECT_TRUE(WaitQuiet(form.get()));
    EXPECT_FALSE(opened) << viewMode;
  }
}

TEST_F(CompCombinationDialogsTest, OkWithAnUnreadableMagnitudeAsksAndNoKeepsTheEditorOpen) {
  b4->compData.UseVeskDLDLoadStructure = true;
  b4->LCCollectionX()->CreateAndAddLoadCase11()->setLoadType(QStringLiteral("U"));
  auto form = Open<TFormVeskCompLoadCombinationEditor>();
  // "1.5+" ends in an operator and cannot be solved, yet the cell takes it without a message;
  // magnitudes are checked on OK.
  EXPECT_TRUE(Type(*form->StringGridBaseCase, 0, CompLoadCombinationRules::bc_Magnitude, QStringLiteral("1.5+"))
                  .isEmpty())
      << "stored as typed";
  EXPECT_EQ(b4->LCCollectionX()->GetLoadCase(1)->magnitude(), "1.5+");
  VeskHeadlessMessages().clear();
  // Answers are used in the order they are queued: the first closes the message of the check, the
  // second answers the question whether to close anyway.
  VeskHeadlessMessages().queueResult(mrOk);  // the check's message
  VeskHeadlessMessages().queueResult(mrNo);
  form->btnOK->click();
  EXPECT_TRUE(form->isVisible()) << "No keeps the editor open";
  EXPECT_TRUE(VeskHeadlessMessages().dialogs().contains(QStringLiteral("Do you want to close this editor anyway?")));
  EXPECT_GE(VeskHeadlessMessages().count(), 2) << "the check's own message first";
  // The text is still unreadable, so the second OK raises the same two messages and needs two new
  // answers.
  VeskHeadlessMessages().queueResult(mrOk);
  VeskHeadlessMessages().queueResult(mrYes);
  form->btnOK->click();
  EXPECT_EQ(form->result(), QDialog::Accepted);
  EXPECT_EQ(b4->LCCollectionX()->GetLoadCase(1)->magnitude(), "1.5+") << "Yes keeps the edits";
}

// With no base case the grid still shows one row, a placeholder that stands for no case. The test
// goes from none to one case and back, and checks the row, the buttons and the new-case flag at
// each step.
TEST_F(CompCombinationDialogsTest, DeletingTheOnlyBaseCaseAsksAndLeavesOneEmptyRow) {
  // The question is asked only while this preference is on; the test of the system factors turns
  // it off to delete at once.
  Settings()->systemData.ConfirmToDelete = true;
  b4->compData.MarkDesignMethod = dmt_PermissibleStress;
  auto form = Open<TFormVeskCompLoadCombinationEditor>();
  TVeskCellGrid& cases = *form->StringGridBaseCase;
  EXPECT_TRUE(cases.IsPlaceholderRow(0)) << "no case yet";
  EXPECT_FALSE(form->btnCopyCase->isEnabled());
  EXPECT_FALSE(form->btnDeleteCase->isEnabled());
  form->btnAddCase->click();
  ASSERT_EQ(b4->LCCollectionX()->numberOfLoadCases(), 1);
  // The count stays at 1 because the first case takes over the placeholder row instead of adding a
  // second one.
  EXPECT_EQ(cases.DataRowCount(), 1) << "the first case fills the empty row";
  EXPECT_TRUE(form->newLoadCase());
  EXPECT_EQ(form->StringGridWS->CellBackground(0, 1), QColor(Qt::yellow)) << "its factors are still to enter";
  // Deleting works on the selected row, so a cell is chosen before the button is expected to be
  // enabled.
  cases.SelectCell(0, CompLoadCombinationRules::bc_Magnitude);
  ASSERT_TRUE(form->btnDeleteCase->isEnabled());
  VeskHeadlessMessages().clear();
  // The answer must be waiting before the click, since the question is asked and answered inside
  // it.
  VeskHeadlessMessages().queueResult(mrNo);
  form->btnDeleteCase->click();
  EXPECT_EQ(b4->LCCollectionX()->numberOfLoadCases(), 1) << "No keeps it";
  EXPECT_EQ(VeskHeadlessMessages().dialogs().value(0),
            "Are you sure you wish to delete the selected base case?\n\n"
            "(See Set>System>Preferences>General to remove this prompt)");
  VeskHeadlessMessages().queueResult(mrYes);
  form->btnDeleteCase->click();
  EXPECT_EQ(b4->LCCollectionX()->numberOfLoadCases(), 0);
  // Removing the last case brings back the placeholder, and with it the disabled button and a
  // cleared newLoadCase.
  EXPECT_TRUE(cases.IsPlaceholderRow(0));
  EXPECT_FALSE(form->btnDeleteCase->isEnabled());
  EXPECT_FALSE(form->newLoadCase());
}

TEST_F(CompCombinationDialogsTest, ADoubleClickOnTheColourCellGivesTheHeadingTheChosenColour) {
  auto form = Open<TFormVeskCompLoadCombinationFactorsEditor>();
  QColor offered;
  // Stands in for the colour dialog, so no window has to be answered. It also keeps the colour it
  // was given, which shows that the choice starts from the heading's present one.
  form->askColour = [&](const QColor& current) {
    offered = current;
    return QColor(Qt::red);
  };
  TVeskCellGrid& grid = *form->StringGrid;
  const QPoint at = grid.visualRect(grid.model()->index(2, F::fc_Color)).center();
  QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, at);
  QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, at);
  EXPECT_EQ(offered, QColor(Qt::blue)) << "a new heading is blue";
  // Row 2 is heading 3. The mark keeps the colour in its own format, so it is converted before
  // comparing; the cell has to show the new colour as well.
  EXPECT_EQ(TColorToQColor(Heading(3)->color()), QColor(Qt::red));
  EXPECT_EQ(grid.CellBackground(2, F::fc_Color), QColor(Qt::red));
}

// A combination keeps a link to a factor, and the number shown is that factor's present place in
// the list. The test deletes an earlier factor to show that the link holds while the number
// changes.
TEST_F(CompCombinationDialogsTest, SystemFactorsAreEditedOnTheirTabsAndTheFactorNumbersFollowADeletion) {
  b4->compData.MarkDesignMethod = dmt_PermissibleStress;
  Settings()->systemData.ConfirmToDelete = false;
  auto form = Open<TFormVeskCompLoadCombinationEditor>();
  VeskCompLoadCaseCollectionClass* cases = b4->LCCollectionX();
  for (int i = 0; i < 2; ++i) form->btnAddSF->click();
  ASSERT_EQ(cases->numberOfStrengthFactors(), 2);
  TVeskCellGrid& sf = *form->StringGridSF;
  // Row 1 is strength factor 2. Its value is kept as the text typed, because a system factor may
  // be an expression.
  EXPECT_TRUE(Type(sf, 1, 1, QStringLiteral("0.9")).isEmpty());
  EXPECT_EQ(cases->GetStrengthFactor(2)->systemFactorStr(), "0.9");
  sf.SelectCell(1, 2);
  // Column 2 is a tick box, changed with the space bar and not with an editor.
  QTest::keyClick(&sf, Qt::Key_Space);
  EXPECT_TRUE(cases->GetStrengthFactor(2)->Fb()) << "F'b ticked";
  form->btnAddDF->click();
  // Unlike a base magnitude, an unsolvable system factor is refused as soon as it is entered, and
  // the stored text stays empty.
  EXPECT_EQ(Type(*form->StringGridDF, 0, 1, QStringLiteral("0.8*")),
            QStringList{"Can not solve equation - string entered is not valid equation."});
  EXPECT_EQ(cases->GetDeflectionFactor(1)->systemFactorStr(), "");
  // Combination 3 uses strength factor 2; deleting factor 1 shows it as 1.
  TVeskCellGrid& numbers = *form->StringGridSFNum;
  Pick(numbers, 2, 1, QStringLiteral("2"));
  EXPECT_EQ(cases->GetLoadCombination(3)->combFactors()->strengthFactor(), cases->GetStrengthFactor(2));
  sf.SelectCell(0, 1);
  // The factor that was second moves to place 1. Combination 3 still points at the same factor, so
  // its cell goes from "2" to "1" without being edited.
  form->btnDeleteSF->click();
  ASSERT_EQ(cases->numberOfStrengthFactors(), 1);
  EXPECT_EQ(numbers.CellText(2, 1), "1") << "shown at once";
  // 0 is the list's entry for no factor: it clears the link, and the cell shows nothing rather
  // than a 0.
  Pick(numbers, 2, 1, QStringLiteral("0"));
  EXPECT_FALSE(cases->GetLoadCombination(3)->combFactors()->strengthFactor());
  EXPECT_EQ(numbers.CellText(2, 1), "") << "no factor: an empty cell";
}

TEST_F(CompCombinationDialogsTest, TheHeadingListOffersTheLibraryNamesNoOtherHeadingHas) {
  model->setCommonDataCollection(std::make_unique<VeskCompCommonDataCollectionClass>(model));
  VeskCompLCFactorsCollectionClass* library = model->compCommonDataCollection()->LCFactorsCollection();
  // "BC3" is the default name of the mark's own heading 3, so it is the one library name already
  // taken at the start.
  for (const char* name : {"Floor live", "BC3", "Roof live"}) {
    VeskCompLoadCombinationFactorsClass* h = library->CreateAndAddLoadCombinationFactors();
    h->setName(QLatin1String(name));
    h->setDeflRatio(250);
  }
  auto form = Open<TFormVeskCompLoadCombinationFactorsEditor>();
  TVeskCellGrid& grid = *form->StringGrid;
  // Choosing a library name copies the heading's values along with it: the ratio in row 1 goes
  // from the default 360 to the library's 250.
  Pick(grid, 1, F::fc_Heading, QStringLiteral("Floor live"));
  EXPECT_EQ(Heading(2)->name(), "Floor live");
  EXPECT_EQ(grid.CellText(1, F::fc_Ratio), "250") << "the library heading's values come with it";
  grid.SelectCell(3, F::fc_Heading);
  grid.setFocus();
  QTest::keyClick(&grid, Qt::Key_F2);
  auto* combo = qobject_cast<QComboBox*>(grid.indexWidget(grid.model()->index(3, F::fc_Heading)));
  ASSERT_TRUE(combo);
  QStringList offered;
  for (int i = 0; i < combo->count(); ++i) offered << combo->itemText(i);
  // Row 3 is heading 4. "Floor live" now belongs to heading 2 and "BC3" to heading 3, so "Roof
  // live" is the only library name left beside its own.
  EXPECT_EQ(offered, (QStringList{"BC4", "Roof live"})) << "its own name, then what no other heading has";
  // Closes the open drop-down before the form is destroyed.
  QTest::keyClick(combo, Qt::Key_Escape);
}

TEST_F(CompCombinationDialogsTest, SetHeadingsOpensTheJobsHeadingsLibraryWhoseOkNamesTheRowAndCancelPutsItBack) {
  model->setCommonDataCollection(std::make_unique<VeskCompCommonDataCollectionClass>(model));
  VeskCompLCFactorsCollectionClass* library = model->compCommonDataCollection()->LCFactorsCollection();
  // The library starts with one name, so that a cancelled addition can be told from an untouched
  // list.
  library->CreateAndAddLoadCombinationFactors()->setName(QStringLiteral("DL"));
  const VeskCompDialogRegistration factors(VeskCompDialogSet::LoadCombinationFactors,
                                           CompLoadCombinationFactorsLauncher());
  {
    // The module's own rows: the headings library with the factors editor,
    // which makes the heading gate live.
    RegisterCompCombinationDialogs();
    EXPECT_TRUE(HasCompDialog(VeskCompDialogSet::LoadHeadings));
    // The row is emptied again, so that the launcher registered next is the test's own.
    RegisterCompDialog(VeskCompDialogSet::LoadHeadings, {});
  }
  const VeskCompDialogRegistration headings(VeskCompDialogSet::LoadHeadings, &RunCompLoadHeadingsEditor);
  // The button is usable here because the launchers are registered and editor is set before the
  // form is initialised.
  auto form = Open<TFormVeskCompLoadCombinationFactorsEditor>(
      [this](TFormVeskCompLoadCombinationFactorsEditor& f) { f.editor = &Editor(); });
  ASSERT_TRUE(form->btnSetHeadings->isEnabled());
  int shown = 0;
  // Cancel comes first, while the library and the mark are still as set up. The second round then
  // shows that nothing was left over: the new heading is again "Heading  1", not 2.
  for (bool ok : {false, true}) {
    WhenDialogAppears<TFormVeskCompLoadHeadingsEditor>([&](TFormVeskCompLoadHeadingsEditor* d) {
      ++shown;
      EXPECT_EQ(d->p_LCFactorsCollection, library) << "the job's library";
      d->AddHeading(false);
      (ok ? d->btnOK : d->btnCancel)->click();
    });
    form->btnSetHeadings->click();
    EXPECT_EQ(shown, ok ? 2 : 1);
    QStringList names;
    for (int i = 1; i <= library->numberOfLoadCombinationFactors(); ++i)
      names << library->GetLoadCombinationFactors(i)->name();
    EXPECT_EQ(names, ok ? (QStringList{"DL", "Heading  1"}) : QStringList{"DL"}) << ok;
    // The heading added names the first row still on its default name;
    // Cancel names nothing.
    EXPECT_EQ(Heading(2)->name(), ok ? QStringLiteral("Heading  1") : QStringLiteral("BC2"));
    EXPECT_EQ(form->StringGrid->CellText(1, F::fc_Heading), Heading(2)->name());
  }
  // With a row chosen, the heading added names that row.
  form->StringGrid->SelectCell(3, F::fc_Heading);
  WhenDialogAppears<TFormVeskCompLoadHeadingsEditor>([&](TFormVeskCompLoadHeadingsEditor* d) {
    d->AddHeading(false);
    d->btnOK->click();
  });
  form->btnSetHeadings->click();
  EXPECT_EQ(Heading(4)->name(), "Heading  2");
  EXPECT_EQ(Heading(3)->name(), "BC3");
  // The factors editor stays open over its mark, and its heading drop-down
  // offers the library's names.
  EXPECT_TRUE(form->isVisible());
  Pick(*form->StringGrid, 1, F::fc_Heading, QStringLiteral("Heading  1"));
  EXPECT_EQ(Heading(2)->name(), "Heading  1");
  form->btnCancel->click();
}

// B4 over 4200 mm, pinned at both ends, on the job's precast 600 x 300 N32
// section; its dead load w_G = 1.0 kN/m in every combination (case "A")
// and its live load w_Q = 1.5 kN/m in case 2. Heading 2 ("DL + " "BC2")
// under limit state strength is set through the dialog to 1.20 G and
// 1.50 Q (AS/NZS 1170.0 4.2.2 (b)); heading 1 ("DL") stays 1.35 G (4.2.2 (a)).
//   combination 2: w* = 1.2 x 1.0 + 1.5 x 1.5 = 3.45 kN/m,
//     M* = w* L^2 / 8 = 3.45 x 4.2^2 / 8 = 7.607 kNm,
//     R* = w* L / 2 = 3.45 x 4.2 / 2 = 7.245 kN at each support;
//   combination 1: M* = 1.35 x 1.0 x 4.2^2 / 8 = 2.977 kNm.
TEST_F(CompCombinationDialogsTest, AHeadingSetThroughTheDialogIsTheCombinationTheEngineCalculates) {
  // The example libraries are added first, since a section is chosen for the mark further down.
  comp_example::AddExampleLibraries(*road->model(), QDir(work).filePath(QStringLiteral("Database")), Settings());
  VeskCompMemberClass* m = b4;
  m->compData.BM_lengthXAxis = QStringLiteral("4200");
  // The length is held as text, and the spans have to be worked out again from it before loads are
  // placed and the beam is calculated.
  m->RecalculateSpans(lat_XAxis);
  m->setMarkDesignMethod(dmt_LimitState);
  concrete_beam_build::ChoosePrecastSection(*m);
  concrete_beam_build::AddMemberLoad(*m, QStringLiteral("A"), QStringLiteral("U"), QStringLiteral("1.0"));
  concrete_beam_build::AddMemberLoad(*m, QStringLiteral("2"), QStringLiteral("U"), QStringLiteral("1.5"));
  // Starts heading 2 at 1.0 and 1.0, so the dialog has to do the work. If its entries were lost,
  // w* would be 1.0 + 1.5 = 2.5 kN/m and M* = 2.5 x 4.2^2 / 8 = 5.51 kNm, well outside the
  // tolerance around 7.607.
  Heading(2)->lSStrength()->setDeadLoad(1.0);
  Heading(2)->lSStrength()->setLiveLoad(1.0);
  {
    auto form = Open<TFormVeskCompLoadCombinationFactorsEditor>();
    ASSERT_TRUE(form->rbLimitStateStrength->isChecked());
    TVeskCellGrid& grid = *form->StringGrid;
    EXPECT_EQ(grid.CellText(1, F::fc_Case), "C.Case 2");
    EXPECT_EQ(grid.CellText(1, F::fc_Prefix), "DL + ");
    EXPECT_EQ(grid.CellText(1, F::fc_Heading), "BC2");
    EXPECT_TRUE(Type(grid, 1, F::fc_Dead, QStringLiteral("1.20")).isEmpty());
    EXPECT_TRUE(Type(grid, 1, F::fc_Live, QStringLiteral("1.50")).isEmpty());
    form->btnOK->click();
    ASSERT_EQ(form->result(), QDialog::Accepted);
  }
  VeskCompMemberEngineClass real;
  // The real engine is in use only for the calculation. It is a local object, so the fixture's
  // engine is put back before the first ASSERT that could leave the test and let the pointer
  // outlive it.
  SetCompMemberEngine(&real);
  m->SetToCalculate();
  m->Calculate(true, false, false, nullptr, nullptr);
  SetCompMemberEngine(&engine);
  ASSERT_TRUE(m->calculated());
  const VeskCompCalculationDataClass& x = *m->calculationDataX();
  // Takes the largest moment by size over the check points, which count from 1, so the result
  // depends neither on the sign convention nor on which point lies at midspan.
  const auto largestMoment = [&](int combination) {
    double out = 0;
    for (int i = 1; i <= x.numberOfCheckPoints(); ++i)
      out = std::max(out, std::fabs(GetCombinationAction(*m, at_Moment, x, *x.GetCheckPoint(i), combination)));
    return out;
  };
  // Combination 2 must follow the factors typed in the dialog, while combination 1 shows that
  // editing heading 2 left heading 1 at 1.35 G.
  EXPECT_NEAR(largestMoment(2), 3.45 * 4.2 * 4.2 / 8, 0.005);
  EXPECT_NEAR(largestMoment(1), 1.35 * 4.2 * 4.2 / 8, 0.005);
  for (int support : {1, 2})
    EXPECT_NEAR(std::fabs(real.GetCombinationReaction(*m, true, 2, support)), 3.45 * 4.2 / 2, 0.001) << support;
}

}  // namespace
