// The loads tab on the detailed screen and the member load editor, driven
// as a user would: buttons, typed cells, the DLD question, Cancel and OK.
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include "CompExampleBeams.h"
#include "CompLoadGridRules.h"
#include "CompLoadsTestSupport.h"
#include "CompWindowTestSupport.h"
#include "EventWaits.h"
#include "VeskCompLoadCaseCollection.h"
#include "VeskCompLoadCombinationEditor.h"
#include "VeskCompLoadEditor.h"
#include "VeskCompMemberLoadCollection.h"
#include "VeskCompMemberLoadEditor.h"
#include "VeskCompMemberUDLoad.h"
#include "VeskInputEditorCore.h"
#include "VeskStream.h"
#include "WidgetTestApp.h"

using namespace comp_window_test;

namespace {

// Drives the loads tab and the modal member load editor through their real widgets, then checks
// what each action left on the mark, in the grid, in the recorded messages and on the undo stack.
// The first fixture works on a bare mark B1 in the detailed screen; the second uses the example
// job's beams and also runs the editor as a dialog. Both clear the undo controller at the end of
// their setup, so command counts start from zero. Row numbers come in two kinds: TypeInto and
// GetMemberLoad count from 1, while CellText, SelectCell and the model indexes count from 0.
class CompLoadsTabTest : public CompWindowFixture {
 public:
  // Types into a cell's editor (rows from 1) and commits it with Return.
  static void TypeInto(TVeskCellGrid* grid, int row, int column, const QString& text) {
    comp_loads_test::TypeIntoCell(grid, row, column, text);
  }

 protected:
  void SetUp() override {
    CompWindowFixture::SetUp();
    mark = Add(QStringLiteral("B1"));
    VeskModuleUndoController().Clear();
  }
  // The window is shown and pending events run before the tab is handed out, because the
  // visibility checks need a shown window. The reference belongs to the current window and must
  // not be kept across a reset of the editor.
  TFrameVeskCompLoadEditor& Tab() {
    Editor().show();
    QCoreApplication::processEvents();
    return *Editor().loadEditor;
  }
  // Matches the whole text against the messages recorded since the last clear, so a test that must
  // not see an older message clears the records first.
  bool Said(const QString& text) const {
    for (const VeskMessageRecord& r : VeskHeadlessMessages().records())
      if (r.Text == text) return true;
    return false;
  }
  static void TypeInto(TFrameVeskCompLoadGridEditor& grid, int row, int column, const QString& text) {
    TypeInto(grid.StringGrid, row, column, text);
  }
  QByteArray MarkBytes() {
    VeskMemoryStream stream;
    Mark(QStringLiteral("B1"))->SaveIt(stream);
    return stream.data();
  }
  // Undoing changes the model alone as far as this call goes; showing member 0 afterwards makes
  // the tab display the restored mark. Callers then look the mark up by name instead of using the
  // pointer they held before.
  void Undo() {
    VeskModuleUndoController().Undo(road->model());
    Editor().ShowCurrentMember(0);
  }
  VeskCompMemberClass* mark = nullptr;
};

TEST_F(CompLoadsTabTest, TheScreenOpensOnTheLoadsAndATypedMagnitudeIsStoredAndCalculated) {
  TFrameVeskCompLoadEditor& tab = Tab();
  EXPECT_EQ(Editor().pcMain->currentWidget(), &tab);
  TFrameVeskCompLoadGridEditor& x = *tab.FrameXGrid;
  EXPECT_EQ(x.StringGrid->columnCount(), 11);
  // A mark without loads still has one row, the grey placeholder.
  ASSERT_EQ(x.StringGrid->rowCount(), 1);
  x.btnSW->click();
  // The self weight takes the placeholder's row, so the count stays at 1.
  ASSERT_EQ(x.StringGrid->rowCount(), 1);
  EXPECT_EQ(x.StringGrid->CellText(0, lgc_Magnitude), QStringLiteral("SW 'Self Weight"));
  EXPECT_EQ(x.StringGrid->CellText(0, lgc_Number), QStringLiteral("1"));

  // Delete the self weight: one grey row; then a UDL from "NONE".
  Settings()->systemData.ConfirmToDelete = false;
  x.StringGrid->SelectCell(0, lgc_Magnitude);
  x.btnDelete->click();
  EXPECT_EQ(mark->memberLoadsX()->numberOfMemberLoads(), 0);
  // With the last load gone the placeholder is back: 0 loads, 1 row, and its cells refuse editing.
  ASSERT_EQ(x.StringGrid->rowCount(), 1);
  EXPECT_TRUE(x.StringGrid->IsPlaceholderRow(0));
  EXPECT_FALSE(x.StringGrid->IsCellEditable(0, lgc_Magnitude));
  x.AddUDLoad(1);
  // The first load fills the placeholder's row and the second adds one, which gives 2 rows for 2
  // loads.
  x.AddUDLoad(1);
  ASSERT_EQ(x.StringGrid->rowCount(), 2);
  EXPECT_EQ(x.StringGrid->horizontalHeaderItem(lgc_Magnitude)->text(), QStringLiteral("Magnitude (kN/m)"));
  x.StringGrid->SelectCell(1, lgc_Case);
  // Model row 1 is the second load, the one TypeInto calls row 2 on the next line.
  x.StringGrid->CommitFromEditor(x.StringGrid->model()->index(1, lgc_Case), QStringLiteral("2"), 1);
  TypeInto(x, 2, lgc_Magnitude, QStringLiteral("1.5"));
  EXPECT_EQ(mark->memberLoadsX()->GetMemberLoad(2)->loadCase(), QStringLiteral("2"));
  EXPECT_EQ(mark->memberLoadsX()->GetMemberLoad(2)->magnitude(), QStringLiteral("1.5"));
  // A magnitude the calculation would refuse is refused as typed, once,
  // in the calculation's words; the stored one stays.
  VeskHeadlessMessages().clear();
  TypeInto(x, 2, lgc_Magnitude, QStringLiteral("1.5+"));
  EXPECT_EQ(mark->memberLoadsX()->GetMemberLoad(2)->magnitude(), QStringLiteral("1.5"));
  // Comparing the complete list of dialog texts also proves that the message came once and that no
  // other dialog was shown.
  EXPECT_EQ(VeskHeadlessMessages().texts(VeskMessageKind::mk_Dialog),
            QStringList{QStringLiteral("The Magnitude '1.5+' in row number 2 about the X-Axis is invalid.")});
  // A refused entry can leave its cell editor open with the focus. Escape closes it before the
  // next entry is typed, and the cast makes sure that the key goes to a line edit and to nothing
  // else.
  if (QWidget* open = QApplication::focusWidget(); qobject_cast<QLineEdit*>(open)) QTest::keyClick(open, Qt::Key_Escape);
  // The count is taken just before the accepted entry, and the check below asks for an increase,
  // not for an exact number of calculations.
  const int before = engine.calculations.value(QStringLiteral("B1"));
  TypeInto(x, 2, lgc_Magnitude, QStringLiteral("2.5"));
  EXPECT_EQ(mark->memberLoadsX()->GetMemberLoad(2)->magnitude(), QStringLiteral("2.5")) << "stored as typed";
  EXPECT_GT(engine.calculations.value(QStringLiteral("B1")), before) << "calculated at once";
  Undo();
  // One Undo goes from 2.5 back to 1.5. The mark is looked up again by name, and the grid text is
  // checked too, as the stored value and the shown one could differ.
  EXPECT_EQ(Mark(QStringLiteral("B1"))->memberLoadsX()->GetMemberLoad(2)->magnitude(), QStringLiteral("1.5"));
  EXPECT_EQ(x.StringGrid->CellText(1, lgc_Magnitude), QStringLiteral("1.5"));
  Editor().resize(1280, 860);
  EXPECT_TRUE(WaitQuiet(&Editor()));
  SaveReviewShot(&Editor(), "comp_loads_tab");
}

// What the loads tab shows: its buttons, grids (cells, headings, current
// cell) and pages.
QStringList LoadsTabState(TFrameVeskCompLoadEditor& tab) {
  QStringList state;
  // The three digits are checked, enabled and visible: an unchecked, enabled, visible button "OK"
  // gives "OK 011". isVisibleTo asks whether the widget would show with the tab, so a hidden
  // window does not alter the result.
  for (QAbstractButton* b : tab.findChildren<QAbstractButton*>())
    state << QStringLiteral("%1 %2%3%4").arg(b->text()).arg(b->isChecked()).arg(b->isEnabled()).arg(b->isVisibleTo(&tab));
  for (QTableWidget* grid : tab.findChildren<QTableWidget*>()) {
    state << QStringLiteral("grid %1 %2x%3 at %4,%5 %6")
                 .arg(grid->objectName())
                 .arg(grid->rowCount())
                 .arg(grid->columnCount())
                 .arg(grid->currentRow())
                 .arg(grid->currentColumn())
                 .arg(grid->isVisibleTo(&tab));
    // A heading or cell without an item is written as an empty string, so it compares equal to an
    // item with empty text. The entry is still added, which keeps the positions of the following
    // texts aligned.
    for (int c = 0; c < grid->columnCount(); ++c)
      state << (grid->horizontalHeaderItem(c) ? grid->horizontalHeaderItem(c)->text() : QString());
    for (int r = 0; r < grid->rowCount(); ++r)
      for (int c = 0; c < grid->columnCount(); ++c)
        state << (grid->item(r, c) ? grid->item(r, c)->text() : QString());
  }
  // The tab's visibility is appended as 1 or 0 directly after its text.
  for (int i = 0; i < tab.pcLoads->count(); ++i)
    state << tab.pcLoads->tabText(i) + QString::number(tab.pcLoads->isTabVisible(i));
  state << QString::number(tab.lbUDL->isVisibleTo(&tab)) << QString::number(tab.minimumHeight());
  return state;
}

// The screen fills its loads tab once as it opens, with a mark and without:
// the tab shows what it shows after being initialised and refreshed again.
TEST_F(CompLoadsTabTest, TheLoadsTabOpensAsAFullRefreshLeavesIt) {
  // Each round drops the window, so that Tab() below opens a new screen and the state recorded is
  // that of its first fill.
  for (const bool withMark : {true, false}) {
    SCOPED_TRACE(withMark ? "with a mark" : "without a mark");
    editor.reset();
    if (withMark) {
      // These values give the tab something to show beyond a new mark's state, so that a field
      // missed in the first fill would differ after the refresh.
      mark->setContinuousBeam(false);
      mark->setAnalyseLoadsOnly(true);
      if (VeskCompMemberUDLoadClass* list = mark->GetMemberUDLoad(2); list && list->GetUDLoadCase(1))
        list->GetUDLoadCase(1)->setMagnitude(QStringLiteral("2.5"));
    }
    // The current member has to be set before the window is made, because the opening itself is
    // under test.
    model->setCurrentMember(withMark ? mark : nullptr);
    TFrameVeskCompLoadEditor& tab = Tab();
    // Recorded before any explicit initialising or refreshing; the same tab object is read again
    // below, so the two lists can be compared entry by entry.
    const QStringList opened = LoadsTabState(tab);
    EXPECT_EQ(tab.chbAnalyseLoadsOnly->isEnabled(), withMark);
    tab.InitialiseData(road->job(), road->model(), Settings());
    tab.RefreshData();
    EXPECT_EQ(LoadsTabState(tab), opened);
  }
}

TEST_F(CompLoadsTabTest, ATypedReactionOnAUDLoadIsRefusedWhileTyping) {
  TFrameVeskCompLoadGridEditor& x = *Tab().FrameXGrid;
  x.AddUnitLoad(QStringLiteral("U"), 1);
  VeskHeadlessMessages().clear();
  x.StringGrid->SelectCell(0, lgc_Magnitude);
  // The editor is opened by hand and not through TypeInto, which would commit with Return; the
  // refusal has to come at the ">" while the edit is still open.
  x.StringGrid->editItem(x.StringGrid->item(0, lgc_Magnitude));
  auto* edit = x.StringGrid->findChild<QLineEdit*>();
  ASSERT_TRUE(edit);
  edit->clear();
  // The small "r" shows that the letter's case does not matter to the check.
  QTest::keyClicks(edit, QStringLiteral("r>"));
  EXPECT_TRUE(Said(QStringLiteral("When applying a reaction load from another member, the \"TYPE\" of load must be a "
                                  "point load (\"P\") or an axial load (\"A\").")));
  // The refusal puts back the text the cell held before typing, the unit load's "1", so the Return
  // that follows stores the old magnitude again.
  EXPECT_EQ(edit->text(), QStringLiteral("1"));
  QTest::keyClick(edit, Qt::Key_Return);
  EXPECT_EQ(mark->memberLoadsX()->GetMemberLoad(1)->magnitude(), QStringLiteral("1"));
}

TEST_F(CompLoadsTabTest, TheYGridEditsNoAngleAndOffersNoSelfWeight) {
  TFrameVeskCompLoadEditor& tab = Tab();
  // The lateral page is selected before its grid is asked for, as the page is made when first
  // shown.
  tab.pcLoads->setCurrentIndex(1);
  TFrameVeskCompLoadGridEditor& y = *tab.FrameYGrid();
  EXPECT_FALSE(y.btnSW->isEnabled());
  y.AddUnitLoad(QStringLiteral("P"), 15);
  ASSERT_EQ(mark->memberLoadsY()->numberOfMemberLoads(), 1);
  EXPECT_FALSE(y.StringGrid->IsCellEditable(0, lgc_Angle));
  EXPECT_TRUE(y.StringGrid->IsCellEditable(0, lgc_Location));
  // "Move to ..." on Y puts it on X, and one Undo back on Y only.
  y.StringGrid->SelectCell(0, lgc_Magnitude);
  // The action's text and state follow the current row, so they are updated after the selection
  // and before the action is read or triggered.
  y.UpdateActions();
  EXPECT_EQ(y.ActionMoveToOther->text(), QStringLiteral("Move to gravity/vertical loads"));
  y.ActionMoveToOther->trigger();
  EXPECT_EQ(mark->memberLoadsY()->numberOfMemberLoads(), 0);
  EXPECT_EQ(mark->memberLoadsX()->numberOfMemberLoads(), 1);
  EXPECT_EQ(tab.FrameXGrid->StringGrid->CellText(0, lgc_Case), QStringLiteral("15")) << "the other grid is refreshed";
  Undo();
  // Both axes are checked after a single Undo: taking the load off Y and putting it on X must be
  // one command, or the load would be left on both axes or on neither.
  EXPECT_EQ(Mark(QStringLiteral("B1"))->memberLoadsY()->numberOfMemberLoads(), 1);
  EXPECT_EQ(Mark(QStringLiteral("B1"))->memberLoadsX()->numberOfMemberLoads(), 0);
}

// The lateral page is made when first shown: a load moved there before is
// in its grid then.
TEST_F(CompLoadsTabTest, ALoadMovedToTheLateralPageBeforeItIsShownIsInItsGrid) {
  TFrameVeskCompLoadEditor& tab = Tab();
  TFrameVeskCompLoadGridEditor& x = *tab.FrameXGrid;
  x.AddUnitLoad(QStringLiteral("P"), 15);
  x.StringGrid->SelectCell(0, lgc_Magnitude);
  x.UpdateActions();
  ASSERT_TRUE(x.ActionMoveToOther->isEnabled());
  // The move happens while the gravity page is still the one shown, so the lateral grid has to
  // pick the load up from the mark later.
  x.ActionMoveToOther->trigger();
  ASSERT_EQ(mark->memberLoadsY()->numberOfMemberLoads(), 1);
  EXPECT_EQ(x.StringGrid->CellText(0, lgc_Case), QString()) << "nothing left on the gravity grid";
  tab.pcLoads->setCurrentIndex(1);
  QCoreApplication::processEvents();
  // The lateral grid is asked for only after its page was shown; asking earlier would not test the
  // late filling.
  TFrameVeskCompLoadGridEditor& y = *tab.FrameYGrid();
  EXPECT_TRUE(y.isVisible());
  EXPECT_EQ(y.StringGrid->CellText(0, lgc_Case), QStringLiteral("15"));
  EXPECT_FALSE(y.btnSW->isEnabled()) << "made with the frame's data";
}

TEST_F(CompLoadsTabTest, FifteenColumnsWithTheLocationSettingAndAltKeysMoveTheLoad) {
  comp().Show3DLocationSettings = true;
  TFrameVeskCompLoadGridEditor& x = *Tab().FrameXGrid;
  x.RefreshControls();
  // Without the setting the grid has 11 columns, as the first test checks; the location setting
  // brings four more.
  EXPECT_EQ(x.StringGrid->columnCount(), 15);
  x.AddUnitLoad(QStringLiteral("P"), 1);
  x.AddUnitLoad(QStringLiteral("M"), 2);
  // Typed, "A>" would open the reaction editor: the reference is committed
  // as a pasted text is.
  x.StringGrid->SelectCell(0, lgc_Magnitude);
  x.StringGrid->CommitFromEditor(x.StringGrid->model()->index(0, lgc_Magnitude), QStringLiteral("A>C1"), -1);
  // The axial reference fills in an end offset on its own row, while the moment load in the next
  // row keeps an empty one.
  EXPECT_EQ(x.StringGrid->CellText(0, lgc_EndOffset), QStringLiteral("0 1 0"));
  EXPECT_TRUE(x.StringGrid->CellText(1, lgc_EndOffset).isEmpty());
  x.StringGrid->SelectCell(0, lgc_Location);
  // Alt+Down swaps load 1 with load 2, so the reference is then read at place 2. The current row
  // follows the load, which is why Alt+Up below needs no new selection to bring it back to place
  // 1.
  QTest::keyClick(x.StringGrid, Qt::Key_Down, Qt::AltModifier);
  EXPECT_EQ(mark->memberLoadsX()->GetMemberLoad(2)->magnitude(), QStringLiteral("A>C1"));
  EXPECT_EQ(x.StringGrid->currentRow(), 1) << "the moved row stays current";
  QTest::keyClick(x.StringGrid, Qt::Key_Up, Qt::AltModifier);
  EXPECT_EQ(mark->memberLoadsX()->GetMemberLoad(1)->magnitude(), QStringLiteral("A>C1"));
}

TEST_F(CompLoadsTabTest, TheDLDQuestionAnsweredNoChangesNothingAndYesSwapsThePanelsUntilUndo) {
  TFrameVeskCompLoadEditor& tab = Tab();
  ASSERT_FALSE(mark->useVeskDLDLoadStructure());
  EXPECT_TRUE(tab.pnlGrids->isVisible());
  // The question is asked and answered inside the click, so the answer must be queued before it.
  VeskHeadlessMessages().queueAnswer(false);
  tab.chbUseDLD->click();
  // The click itself ticks the box, so a "No" has to untick it again as well as leave the mark
  // alone.
  EXPECT_FALSE(tab.chbUseDLD->isChecked());
  EXPECT_FALSE(mark->useVeskDLDLoadStructure());
  EXPECT_EQ(VeskModuleUndoController().undoCount(), 0);
  EXPECT_TRUE(VeskHeadlessMessages().records().last().Text.startsWith(
      QStringLiteral("Changing the load entry option will delete all of the current loads.")));

  VeskHeadlessMessages().queueAnswer(true);
  tab.chbUseDLD->click();
  EXPECT_TRUE(mark->useVeskDLDLoadStructure());
  EXPECT_TRUE(tab.pnlDLD->isVisible());
  EXPECT_FALSE(tab.pnlGrids->isVisible());
  EXPECT_EQ(mark->memberLoadsX()->numberOfMemberLoads(), 0) << "the member deletes no load";
  // Still a single command in all: the refused attempt above added none, and the accepted one
  // added one.
  EXPECT_EQ(VeskModuleUndoController().undoCount(), 1);
  Undo();
  EXPECT_FALSE(Mark(QStringLiteral("B1"))->useVeskDLDLoadStructure());
  EXPECT_TRUE(tab.pnlGrids->isVisible());
  EXPECT_FALSE(tab.chbUseDLD->isChecked());
}

TEST_F(CompLoadsTabTest, TheFactorsEditorOpensFromTheGridAndTheDLDPanelOnceItIsPluggedIn) {
  TFrameVeskCompLoadEditor& tab = Tab();
  tab.FrameXGrid->UpdateActions();
  EXPECT_FALSE(tab.FrameXGrid->btnCombinations->isEnabled());
  // From here until the end of the test a dialog is registered for the load combination factors.
  // It counts its openings and returns the answer set on it, and the button becomes available once
  // the controls are refreshed.
  TestDialog factors(VeskCompDialogSet::LoadCombinationFactors, true);
  tab.RefreshControls();
  ASSERT_TRUE(tab.FrameXGrid->btnCombinations->isEnabled());
  int headings = 0;
  // These counters show that an accepted dialog updates the headings once and asks for one
  // calculation.
  tab.FrameXGrid->onCombinationChange = [&] { ++headings; };
  int calculations = 0;
  tab.onCalculate = [&] { ++calculations; };
  tab.FrameXGrid->btnCombinations->click();
  EXPECT_EQ(factors.opened, 1);
  EXPECT_EQ(headings, 1);
  EXPECT_EQ(calculations, 1);
  // With a refusing answer the dialog still opens, which brings the count to 2, but the call
  // reports false.
  factors.answer = false;
  EXPECT_FALSE(tab.OpenLoadCombinationEditor());
  EXPECT_EQ(factors.opened, 2);
  mark->setUseVeskDLDLoadStructure(true);
  tab.RefreshControls();
  EXPECT_TRUE(tab.btnLoadCombinationData->isEnabled());
  EXPECT_TRUE(tab.btnGravityLoads->isEnabled());
  EXPECT_TRUE(tab.btnLateralLoads->isEnabled());
}

TEST_F(CompLoadsTabTest, UDListCellsRefuseWhatGivesNoMagnitude) {
  TFrameVeskCompLoadEditor& tab = Tab();
  // "nan" and "inf" are texts that number parsers commonly accept, so they test the check for a
  // finite value, where "abc" tests plain reading.
  for (const char* bad : {"abc", "nan", "inf"}) {
    VeskHeadlessMessages().clear();
    TypeInto(tab.UDLGrid, 1, 3, QString::fromLatin1(bad));
    // The refused cell's editor reopens; Escape leaves it.
    for (QLineEdit* e : tab.UDLGrid->findChildren<QLineEdit*>())
      if (e->isVisible()) QTest::keyClick(e, Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_TRUE(Said(UDLoadCellMessage())) << bad;
    EXPECT_EQ(tab.UDLGrid->CellText(0, 3), QStringLiteral("0")) << bad;
  }
  // The first grid row is UD load list 2 and the second is list 3, while the column number is the
  // load case: row 1, column 3 of TypeInto is case 3 of list 2.
  EXPECT_EQ(mark->GetMemberUDLoad(2)->GetUDLoadCase(3)->magnitude(), QStringLiteral("0"));
  EXPECT_EQ(VeskModuleUndoController().undoCount(), 0);
  TypeInto(tab.UDLGrid, 1, 3, QStringLiteral("wind"));
  // Variable names are stored in capitals, whatever was typed.
  EXPECT_EQ(mark->GetMemberUDLoad(2)->GetUDLoadCase(3)->magnitude(), QStringLiteral("WIND"));
  EXPECT_EQ(tab.UDLGrid->CellText(0, 3), QStringLiteral("WIND"));
  EXPECT_EQ(VeskModuleUndoController().undoCount(), 1);
  // The popup's items write their variable into the current cell.
  tab.UDLGrid->SelectCell(1, 4);
  tab.ActionPlaceRLL->trigger();
  // Cell (1, 4), counted from 0 by row, is case 4 of list 3. The action writes to the current
  // cell, hence the selection before it.
  EXPECT_EQ(mark->GetMemberUDLoad(3)->GetUDLoadCase(4)->magnitude(), QStringLiteral("RLL"));
  EXPECT_EQ(tab.UDLGrid->CellText(1, 4), QStringLiteral("RLL"));
  EXPECT_EQ(VeskModuleUndoController().undoCount(), 2);
}

// On the example job's beams, whose spans have their materials (some
// choices blank).
class CompMemberLoadEditorTest : public CompWindowFixture {
 protected:
  void SetUp() override {
    CompWindowFixture::SetUp();
    comp_example::AddExampleLibraries(*road->model(), QDir(work).filePath(QStringLiteral("Database")), Settings());
    comp_example::AddExampleBeams(*model, Settings());
    // Sorted as a job opened in the window is: each mark's place among the
    // marks of its source is numbered.
    model->SortMemberList(model->lastSortingIndex());
    mark = Mark(QStringLiteral("B1"));
    model->setCurrentMember(mark);
    // Cleared last, so that building the example job leaves nothing to undo.
    VeskModuleUndoController().Clear();
  }
  // Finds the mark by name at each call, so the bytes are those of the mark the model holds now,
  // even after a Cancel or an Undo.
  QByteArray MarkBytes() {
    VeskMemoryStream stream;
    Mark(QStringLiteral("B1"))->SaveIt(stream);
    return stream.data();
  }
  VeskCompMemberClass* mark = nullptr;
  // The dialog as the simplified screen's step opens it, driven by act
  // before it closes with OK or Cancel.
  bool RunDialog(bool ok, const std::function<void(TFormVeskCompMemberLoadEditor&)>& act) {
    bool result = false;
    // The call that opens the dialog blocks until it closes, so the steps are queued first and run
    // from the dialog's own event loop.
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<TFormVeskCompMemberLoadEditor*>(QApplication::activeModalWidget());
      // If some other window is modal, act never runs. That is why a test whose checks sit inside
      // act keeps a flag and asserts it afterwards.
      if (!dialog) return;
      act(*dialog);
      if (ok)
        dialog->btnOK->click();
      else
        dialog->reject();
    });
    result = RunCompMemberLoadEditor(Editor(), mark);
    return result;
  }
};

TEST_F(CompMemberLoadEditorTest, CancelPutsTheMarkBackAndOKKeepsTheLoads) {
  Editor();
  const VeskCompDialogRegistration plugged(VeskCompDialogSet::MemberLoads, RunCompMemberLoadEditor);
  // An older edit and an undone one: both stacks hold something.
  {
    CompLoadGridRules rules;
    rules.setJobModel(road->model());
    rules.setSettings(Settings());
    // Two additions and one Undo leave one command on each stack. With an empty redo stack the
    // test could not show that Cancel restores it.
    ASSERT_TRUE(rules.AddSelfWeight());
    ASSERT_TRUE(rules.AddSelfWeight());
    VeskModuleUndoController().Undo(road->model());
    mark = Mark(QStringLiteral("B1"));
  }
  // The pointer is kept as well as the count: after Cancel the top must be the same command, not
  // merely one command again.
  const TCommand* undoTop = VeskModuleUndoController().UndoTop();
  ASSERT_EQ(VeskModuleUndoController().redoCount(), 1);
  // The mark as the screen shows it when the dialog opens: drawing it
  // places its loads' arrows, which the mark keeps.
  QCoreApplication::processEvents();
  const QByteArray before = MarkBytes();
  const int loads = mark->memberLoadsX()->numberOfMemberLoads();
  const int calculations = engine.calculations.value(QStringLiteral("B1"));
  bool opened = false;
  EXPECT_FALSE(RunDialog(false, [&](TFormVeskCompMemberLoadEditor& d) {
    opened = true;
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Member Load Editor"));
    EXPECT_EQ(d.FrameLoadEditor->chbUseDLD->text(), QStringLiteral("Enter loads using DLE"));
    d.FrameLoadEditor->FrameXGrid->btnSW->click();
    d.FrameLoadEditor->FrameXGrid->AddUnitLoad(QStringLiteral("P"), 2);
    // The self weight and the point load act on the mark at once, while the dialog is still open,
    // so Cancel has real changes to take back.
    EXPECT_EQ(mark->memberLoadsX()->numberOfMemberLoads(), loads + 2);
    SaveReviewShot(&d, "comp_member_load_editor");
  }));
  ASSERT_TRUE(opened);
  // Looked up again, as Cancel puts the mark back and the old pointer is not relied on.
  mark = Mark(QStringLiteral("B1"));
  EXPECT_EQ(mark->memberLoadsX()->numberOfMemberLoads(), loads);
  EXPECT_EQ(MarkBytes(), before);
  EXPECT_EQ(VeskModuleUndoController().undoCount(), 1);
  EXPECT_EQ(VeskModuleUndoController().UndoTop(), undoTop);
  EXPECT_EQ(VeskModuleUndoController().redoCount(), 1) << "the redo stack as it was";
  // The two loads added inside must not have started a calculation of the mark either.
  EXPECT_EQ(engine.calculations.value(QStringLiteral("B1")), calculations) << "nothing calculated inside";

  EXPECT_TRUE(RunDialog(true, [&](TFormVeskCompMemberLoadEditor& d) {
    d.FrameLoadEditor->FrameXGrid->AddUnitLoad(QStringLiteral("P"), 2);
  }));
  EXPECT_EQ(Mark(QStringLiteral("B1"))->memberLoadsX()->numberOfMemberLoads(), loads + 1);
  // One command was there before and the edit inside adds one; closing with OK adds no further
  // step.
  ASSERT_EQ(VeskModuleUndoController().undoCount(), 2) << "the edit made inside stays, one Undo";
  VeskModuleUndoController().Undo(road->model());
  EXPECT_EQ(Mark(QStringLiteral("B1"))->memberLoadsX()->numberOfMemberLoads(), loads);
}

// The load combination editor opened from inside the member load editor:
// its Cancel puts the whole mark back as it was when it opened, the load
// grid goes on working on that mark, and the outer Cancel gives the mark
// back as it was before both.
TEST_F(CompMemberLoadEditorTest, ACombinationEditorCancelledInsideLeavesTheLoadGridWorking) {
  Editor();
  const QByteArray before = MarkBytes();
  const int loads = mark->memberLoadsX()->numberOfMemberLoads();
  const int cases = mark->LCCollectionX()->numberOfLoadCases();
  // Set inside the nested dialog's steps, so the test fails if that dialog never opened and its
  // checks were skipped.
  bool inner = false;
  EXPECT_FALSE(RunDialog(false, [&](TFormVeskCompMemberLoadEditor& d) {
    TFrameVeskCompLoadGridEditor& x = *d.FrameLoadEditor->FrameXGrid;
    x.AddUnitLoad(QStringLiteral("P"), 2);
    // The inner dialog blocks in its turn, so its steps are queued before it opens and run while
    // both dialogs are up.
    QTimer::singleShot(0, [&] {
      auto* c = qobject_cast<TFormVeskCompLoadCombinationEditor*>(QApplication::activeModalWidget());
      if (!c) return;
      inner = true;
      c->btnAddCase->click();
      // The new case is on the mark before the inner Cancel, which then has something to undo.
      EXPECT_EQ(Mark(QStringLiteral("B1"))->LCCollectionX()->numberOfLoadCases(), cases + 1);
      SaveReviewShot(c, "comp_combination_editor_inside_load_editor");
      c->btnCancel->click();
    });
    d.FrameLoadEditor->OpenCombinedLoads(lat_XAxis, false);
    // Fetched anew after the inner Cancel, which put the mark back; the load grid must be working
    // on this same mark.
    VeskCompMemberClass* b1 = Mark(QStringLiteral("B1"));
    EXPECT_EQ(b1->LCCollectionX()->numberOfLoadCases(), cases);
    EXPECT_EQ(b1->memberLoadsX()->numberOfMemberLoads(), loads + 1) << "the load added before it opened";
    // This load goes in through the grid that was open all along. If the grid still held a
    // replaced mark, the count on b1 would stay at loads + 1.
    x.AddUnitLoad(QStringLiteral("P"), 2);
    EXPECT_EQ(b1->memberLoadsX()->numberOfMemberLoads(), loads + 2);
    EXPECT_EQ(x.StringGrid->rowCount(), loads + 2);
    SaveReviewShot(&d, "comp_load_editor_after_combination_cancel");
  }));
  EXPECT_TRUE(inner);
  // The outer Cancel removes the load added before the inner dialog as well as the one added after
  // it.
  EXPECT_EQ(MarkBytes(), before);
}

}  // namespace


namespace {

// A magnitude that does not read is refused as typed, in the words the
// calculation would use, once; the mark keeps its loads and results and
// there is nothing to undo (it was once stored, and the mark held).
TEST_F(CompMemberLoadEditorTest, ATypedMagnitudeThatDoesNotReadIsRefusedAndChangesNothing) {
  // The mark's validateInput hook is removed, so the calculation below runs without it.
  mark->validateInput = nullptr;
  Editor().show();
  QCoreApplication::processEvents();
  TFrameVeskCompLoadGridEditor& x = *Editor().loadEditor->FrameXGrid;
  ASSERT_GE(mark->memberLoadsX()->numberOfMemberLoads(), 2);
  // The mark needs results first; otherwise the check that a refused entry keeps them would prove
  // nothing.
  Editor().CalculateMember();
  ASSERT_TRUE(mark->calculated());
  const QString old = mark->memberLoadsX()->GetMemberLoad(2)->magnitude();
  // Taken after the calculation, so that whatever it writes to the mark is not mistaken for a
  // change made by the entry.
  const QByteArray before = MarkBytes();
  const int commands = VeskModuleUndoController().undoCount();
  for (const char* typed : {"1.5+", "nan"}) {
    VeskHeadlessMessages().clear();
    CompLoadsTabTest::TypeInto(x.StringGrid, 2, lgc_Magnitude, QString::fromLatin1(typed));
    // The message quotes the text in capitals: "nan" is named as 'NAN', while "1.5+" stays as it
    // is.
    const QString upper = QString::fromLatin1(typed).toUpper();
    EXPECT_EQ(mark->memberLoadsX()->GetMemberLoad(2)->magnitude(), old) << typed;
    EXPECT_EQ(VeskHeadlessMessages().texts(VeskMessageKind::mk_Dialog),
              QStringList{QStringLiteral("The Magnitude '") + upper +
                          QStringLiteral("' in row number 2 about the X-Axis is invalid.")})
        << typed;
    if (QWidget* open = QApplication::focusWidget(); qobject_cast<QLineEdit*>(open))
      QTest::keyClick(open, Qt::Key_Escape);
    EXPECT_TRUE(mark->calculated()) << typed;
  }
  EXPECT_EQ(VeskModuleUndoController().undoCount(), commands);
  EXPECT_EQ(MarkBytes(), before);
}

}  // namespace

namespace {

TEST_F(CompMemberLoadEditorTest, LoadsOfADesignGroupKeepTheGravityPage) {
  Editor().show();
  QCoreApplication::processEvents();
  TFrameVeskCompLoadEditor& tab = *Editor().loadEditor;
  // Asked first without the design group, to show that the lateral page is refused because of the
  // loads added below.
  EXPECT_TRUE(tab.MayShowLoadPage(1));
  ASSERT_TRUE(tab.FrameXGrid->rules.AddUnitLoad(QStringLiteral("P"), 16));
  // The load just added is the last one, so the number of loads is also its row, counted from 1.
  // Together with its case 16 the location makes the mark a design group of studs, which the next
  // line confirms.
  tab.FrameXGrid->rules.SetText(mark->memberLoadsX()->numberOfMemberLoads(), lgc_Location, QStringLiteral("1000"));
  ASSERT_TRUE(mark->designGroupOfStuds());
  VeskHeadlessMessages().clear();
  EXPECT_FALSE(tab.MayShowLoadPage(1));
  EXPECT_TRUE(tab.MayShowLoadPage(0));
  // One record for the two questions: refusing the lateral page tells the reason, allowing the
  // gravity page says nothing.
  ASSERT_EQ(VeskHeadlessMessages().records().size(), 1);
  EXPECT_EQ(VeskHeadlessMessages().records().first().Text,
            QStringLiteral("When designing a stud for a range of different reactions loads can only be applied around "
                           "the X Axis."));
}

}  // namespace
