// The member supports editor on B4 of the example job (one 4,200 mm span
// pinned at both ends): its rules driven without a window, then the dialog
// driven as a user would: typing distances, adding, inserting, ticking LF,
// OK rebuilding the span text and Cancel putting the member back.
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>

#include "CompMarkFormsTestSupport.h"
#include "VeskCompMemberSupportEditor.h"
#include "VeskCompSupportEditRules.h"
#include "VeskCompMemberSpan.h"
#include "VeskEditorsCommand.h"
#include "VeskStream.h"

namespace {

using namespace comp_mark_forms_test;

// Tests work at two levels on the same member: VeskCompSupportEditRules directly, and the dialog
// whose grid cells are typed in, picked and clicked. Edits reach the member's supports at once,
// which is why Distances() can be read while the dialog is open. The span text is rebuilt only at
// the end, by FinishEditing or the OK button, and Cancel restores the earlier state. Refusals are
// collected as headless messages, so a test clears them before the step it checks. Supports on the
// member count from 1, while rows in the rules and the grid count from 0.
class SupportEditorTest : public CompMarkFormsFixture {
 protected:
  void SetUp() override {
    CompMarkFormsFixture::SetUp();
    // With confirmation off, the Delete and Clear buttons act at once and add no question to the
    // messages the tests count.
    Settings()->systemData.ConfirmToDelete = false;
    b4 = Add(QStringLiteral("B4"));
    b4->compData.BM_lengthXAxis = QStringLiteral("4200");
    b4->RecalculateSpans(lat_XAxis);
    model->setCurrentMember(b4);
    // Cleared last, so that messages from building the member cannot reach a test.
    VeskHeadlessMessages().clear();
  }
  void SeparateAxes() {
    // The Y axis gets supports of its own only with the shared span off. Call this before Open(),
    // because the dialog shows its Y tab only for separate axes.
    b4->compData.ApplySameSpan = false;
    b4->compData.BM_lengthYAxis = QStringLiteral("4200");
    b4->RecalculateSpans(lat_YAxis);
    b4->setCurrentAxis(lat_XAxis);
  }
  QStringList Distances(bool x = true) const {
    QStringList d;
    // The supports are read in the member's own order without sorting, so a comparison also checks
    // that a moved support took its right place.
    for (int i = 1; i <= b4->GetNumberOfMemberXYSupports(x); ++i)
      d << QString::number(b4->GetMemberXYSupport(x, i)->baseDistance());
    return d;
  }
  static QStringList Messages() {
    QStringList texts;
    for (const VeskMessageRecord& r : VeskHeadlessMessages().records()) texts << r.Text;
    return texts;
  }
  std::unique_ptr<TFormVeskCompMemberSupportEditor> Open() {
    auto dialog = std::make_unique<TFormVeskCompMemberSupportEditor>();
    dialog->InitialiseData(road->job(), road->model(), Settings());
    dialog->show();
    // The window is made active and pending events are run, so that the grid can take the focus
    // and the key presses that follow.
    dialog->activateWindow();
    QCoreApplication::processEvents();
    return dialog;
  }
  // F2 on a cell of the frame's grid: its editor.
  static QWidget* OpenEditor(TFrameVeskCompMemberSupportEditor* frame, int row, int column) {
    TVeskCellGrid* grid = frame->StringGrid;
    // F2 opens the current cell, so the cell has to be selected and the grid focused first. The
    // result is null when no editor opened, which the callers check.
    grid->SelectCell(row, column);
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_F2);
    return grid->indexWidget(grid->model()->index(row, column));
  }
  // Types over a cell and presses Return.
  static void Type(TFrameVeskCompMemberSupportEditor* frame, int row, int column, const QString& text) {
    auto* edit = qobject_cast<QLineEdit*>(OpenEditor(frame, row, column));
    ASSERT_NE(edit, nullptr);
    // The old text is selected so that typing replaces it; otherwise "2100" would be added to what
    // the cell already holds.
    edit->selectAll();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
    // Pending events run before the caller reads the grid, since a committed distance can move the
    // support to another row.
    QCoreApplication::processEvents();
  }
  // Picks an item of a drop-down cell with the keyboard.
  static void Pick(TFrameVeskCompMemberSupportEditor* frame, int row, int column, Qt::Key key, int times = 1) {
    auto* combo = qobject_cast<QComboBox*>(OpenEditor(frame, row, column));
    ASSERT_NE(combo, nullptr);
    // Each key press moves one item in the list: from Pin, Down reaches Fixed and Up reaches Free.
    // The choice counts without Return.
    for (int i = 0; i < times; ++i) QTest::keyClick(combo, key);
    QCoreApplication::processEvents();
  }
  static void ClickCell(TFrameVeskCompMemberSupportEditor* frame, int row, int column) {
    TVeskCellGrid* grid = frame->StringGrid;
    // The cell's rectangle is in viewport coordinates, so the click goes to the viewport and not
    // to the grid itself.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                      grid->visualRect(grid->model()->index(row, column)).center());
  }

  VeskCompMemberClass* b4 = nullptr;
};

// ---- rules without a window

// The suite's one reading of a typed number, whole millimetres: "1500.0"
// and "1e3" are whole numbers; "2,5" reads as 2.5 and "5,000" could be
// five or five thousand.
TEST(SupportEditRules, ADistanceIsAWholeNumberFrom0To200000) {
  // The list covers text, negatives, non-finite values, fractions, an empty string, 200001 just
  // past the upper end, and a number too large for an int. All share one message.
  const char* refused[] = {"abc", "-100", "nan", "inf", "1e308", "200001", "", "2100.5", "2,5", "5,000", "99999999999"};
  for (const char* text : refused) {
    int d = -1;
    QString message;
    EXPECT_FALSE(VeskCompSupportEditRules::ReadDistance(QLatin1String(text), d, message)) << text;
    EXPECT_EQ(message, "The value for Distance must be between 0 and 200000.") << text;
  }
  const std::pair<const char*, int> accepted[] = {{"0", 0},         {"200000", 200000}, {" 2100 ", 2100}, {"02100", 2100},
                                                  {"1500.0", 1500}, {"1e3", 1000},      {"+5", 5},        {"2e5", 200000}};
  for (const auto& [text, value] : accepted) {
    // The start value lies outside the allowed range, so a distance that is accepted but never
    // written fails the comparison.
    int d = -1;
    QString message;
    EXPECT_TRUE(VeskCompSupportEditRules::ReadDistance(QLatin1String(text), d, message)) << text;
    EXPECT_EQ(d, value);
  }
}

TEST_F(SupportEditorTest, EditableCellsFollowTheMemberKind) {
  // Columns: distance, bearing, type, LF, material, grid/node, reaction, CAD.
  struct Case {
    MemberTypeSet kind;
    const char* first;   // of the first support
    const char* middle;  // of a middle one
  };
  // Each string has one digit per column from sc_Distance on, and 1 means editable. "10111101"
  // closes the bearing and the reaction of an end support, "11111101" opens the bearing of a
  // middle one, and "00011001" leaves only LF, material and CAD.
  const Case cases[] = {
      {mt_Comp, "10111101", "11111101"},
      {mt_CompAltGeo, "10111101", "11111101"},
      {mt_CompDraft, "00111101", "01111101"},
      {mt_CompFrame, "00011001", "00011001"},
      {mt_CompAnc, "00011001", "00011001"},
  };
  // Two spans are needed to have a middle support, since its cells differ from those of the ends
  // for some kinds.
  b4->compData.BM_lengthXAxis = QStringLiteral("2100 2100");
  b4->RecalculateSpans(lat_XAxis);
  ASSERT_EQ(b4->GetNumberOfMemberXYSupports(true), 3);
  for (const Case& c : cases) {
    b4->setMemberType(c.kind);
    // The rules are built anew after each change of kind, so no state is carried over from the
    // kind before.
    VeskCompSupportEditRules rules(b4, true);
    auto row = [&](int r) {
      QString s;
      for (int col = sc_Distance; col < sc_Count; ++col) s += rules.CellEditable(r, col) ? '1' : '0';
      return s;
    };
    EXPECT_EQ(row(0), c.first) << int(c.kind);
    EXPECT_EQ(row(1), c.middle) << int(c.kind);
    // The last support follows the same pattern as the first: both are ends.
    EXPECT_EQ(row(2), c.first) << int(c.kind);
    EXPECT_EQ(row(3), "00000000") << "no fourth support";
  }
}

TEST_F(SupportEditorTest, AnAddedSupportWaitsUntilMovedAndOkRebuildsTheSpanText) {
  VeskCompSupportEditRules rules(b4, true);
  // A new support starts on a place that is already taken. Until it is moved the entry is not
  // valid and its row may not be left.
  VeskCompMemberSupportClass* added = rules.Add(Settings());
  ASSERT_TRUE(added);
  EXPECT_FALSE(rules.validEntry());
  QString message;
  EXPECT_FALSE(rules.LeaveRow(message));
  EXPECT_EQ(message, "Member support already exists on this position.");
  // A taken place is refused without a message; a bad text with one.
  EXPECT_FALSE(rules.MoveSupport(added, QStringLiteral("4200"), message));
  // The message still held the text from LeaveRow, so being empty here shows that the refused move
  // clears it.
  EXPECT_TRUE(message.isEmpty());
  EXPECT_FALSE(rules.MoveSupport(added, QStringLiteral("1e308"), message));
  EXPECT_FALSE(message.isEmpty());
  EXPECT_TRUE(rules.MoveSupport(added, QStringLiteral("2100"), message));
  EXPECT_TRUE(rules.validEntry());
  EXPECT_EQ(Distances(), QStringList({"0", "2100", "4200"}));
  // The support takes its row from its distance: 2100 lies between 0 and 4200, hence row 1.
  EXPECT_EQ(rules.RowOf(added), 1);

  bool failedX = true;
  // The two flags say which axis was edited. Only X is reported as changed here, so its span text
  // is written again from the supports.
  ASSERT_TRUE(VeskCompSupportEditRules::FinishEditing(b4, Settings(), nullptr, rules.supportChanged(), false, failedX));
  // The lengths are the gaps between neighbours, 2100 - 0 and 4200 - 2100, each followed by a
  // blank.
  EXPECT_EQ(b4->BM_lengthXAxis(), "2100 2100 ");
  ASSERT_EQ(b4->GetNumberOfMemberXYSpans(true), 2);
  EXPECT_DOUBLE_EQ(b4->GetMemberXYSpan(true, 1)->baseLength(), 2100);
}

TEST_F(SupportEditorTest, InsertNeedsMoreThan1MmAndOneLaterallyFixedSupportStandsPerAxis) {
  VeskCompSupportEditRules rules(b4, true);
  QString message;
  // Insert puts a support in front of the given one, so the first support needs room between 0 and
  // itself. At 1 mm there is too little.
  ASSERT_TRUE(rules.MoveSupport(rules.support(0), QStringLiteral("1"), message));
  EXPECT_EQ(rules.Insert(rules.support(0), Settings(), message), nullptr);
  EXPECT_EQ(message, "There is not enough space to insert new support.");
  VeskCompMemberSupportClass* inserted = rules.Insert(rules.support(1), Settings(), message);
  ASSERT_TRUE(inserted);
  EXPECT_EQ(Distances(), QStringList({"1", "2100", "4200"}));  // (1 + 4200) / 2 rounds to 2100

  rules.SetLateralFixed(rules.support(0), true);
  // After the insertion, index 2 is the support at 4200. Fixing it laterally releases the first,
  // because an axis keeps one such support.
  rules.SetLateralFixed(rules.support(2), true);
  EXPECT_FALSE(rules.support(0)->lateralFixed());
  EXPECT_TRUE(rules.support(2)->lateralFixed());
}

TEST_F(SupportEditorTest, ATypeAppliedToTheOtherAxisRewritesThatAxisOnOk) {
  SeparateAxes();
  // Both objects work on the same member; the flag picks the axis, and each keeps its own record
  // of changes.
  VeskCompSupportEditRules x(b4, true), y(b4, false);
  x.SetType(x.support(0), mst_Fixed);
  // The value goes to every support of the target rules, and those rules are marked as changed
  // although no Y support was edited directly. Without that mark the Y text would not be rewritten
  // on OK.
  ASSERT_TRUE(x.ApplySameValueToAll(sc_Type, x.support(0), y));
  EXPECT_TRUE(y.supportChanged());
  EXPECT_EQ(y.support(0)->supportType(), mst_Fixed);
  EXPECT_EQ(y.support(1)->supportType(), mst_Fixed);
  bool failedX = false;
  ASSERT_TRUE(VeskCompSupportEditRules::FinishEditing(b4, Settings(), nullptr, x.supportChanged(),
                                                      y.supportChanged(), failedX));
  // A fixed support writes "r" on its side of the length and a pinned one writes nothing. Both Y
  // ends are fixed, but on X only the first is, which gives "r 4200 ".
  EXPECT_EQ(b4->BM_lengthYAxis(), "r 4200 r ");
  EXPECT_EQ(b4->BM_lengthXAxis(), "r 4200 ");
}

// ---- the dialog as a user drives it

TEST_F(SupportEditorTest, TheDialogListsB4sTwoPinnedSupports) {
  auto dialog = Open();
  EXPECT_EQ(dialog->windowTitle(), "Member supports editor - (B4)");
  // Both axes share one span here, so the second tab, for Y, stays hidden.
  EXPECT_FALSE(dialog->pcMain->isTabVisible(1));
  TVeskCellGrid* grid = dialog->FrameX->StringGrid;
  ASSERT_EQ(grid->DataRowCount(), 2);
  EXPECT_EQ(grid->CellText(0, sc_Number), "1");
  EXPECT_EQ(grid->CellText(0, sc_Distance), "0");
  EXPECT_EQ(grid->CellText(1, sc_Distance), "4200");
  EXPECT_EQ(grid->CellText(0, sc_Type), "Pin");
  EXPECT_EQ(grid->CellText(1, sc_Type), "Pin");
  EXPECT_FALSE(grid->IsCellEditable(0, sc_Alignment));
  // The rules allow this column for the member kind, but the grid also needs a dialog to open, so
  // it narrows what the rules permit.
  EXPECT_FALSE(grid->IsCellEditable(0, sc_Material)) << "no material dialog plugged in";
  EXPECT_FALSE(dialog->FrameX->ActionAxialSupportBasePlate->isEnabled());
  // The second action writes to the other axis, so it is hidden while there is none of its own.
  EXPECT_FALSE(dialog->FrameX->ActionApplySameValueToAll2->isVisible());
  EXPECT_EQ(dialog->FrameX->ActionApplySameValueToAll1->text(), "Apply same value to all supports");
}

TEST_F(SupportEditorTest, AddBesideTheSupportAt0HoldsTheRowUntil2100FreesIt) {
  auto dialog = Open();
  TFrameVeskCompMemberSupportEditor* frame = dialog->FrameX;
  TVeskCellGrid* grid = frame->StringGrid;
  frame->btnAdd->click();
  QCoreApplication::processEvents();  // the typed 0 opens the Distance cell
  ASSERT_EQ(grid->DataRowCount(), 3);
  EXPECT_EQ(grid->currentRow(), 2);
  auto* edit = qobject_cast<QLineEdit*>(grid->indexWidget(grid->model()->index(2, sc_Distance)));
  ASSERT_NE(edit, nullptr) << "the Distance cell is open for typing";
  // Escape closes the editor without a new distance, so the support stays on the taken place and
  // Add is blocked until it is moved.
  QTest::keyClick(edit, Qt::Key_Escape);
  EXPECT_FALSE(frame->btnAdd->isEnabled());

  ClickCell(frame, 0, sc_Distance);
  // The click on another row is refused: the current row stays on the unplaced support, and the
  // reason is told once.
  EXPECT_EQ(grid->currentRow(), 2);
  EXPECT_EQ(Messages(), QStringList({"Member support already exists on this position."}));

  Type(frame, 2, sc_Distance, QStringLiteral("2100"));
  EXPECT_EQ(Distances(), QStringList({"0", "2100", "4200"}));
  // The move sorts the support from row 2 to row 1, and the current row goes with it.
  EXPECT_EQ(grid->CellText(1, sc_Distance), "2100");
  EXPECT_EQ(grid->currentRow(), 1) << "the moved support stays current";
  EXPECT_TRUE(frame->btnAdd->isEnabled());
  ClickCell(frame, 0, sc_Distance);
  EXPECT_EQ(grid->currentRow(), 0);

  dialog->btnOK->click();
  EXPECT_EQ(dialog->result(), QDialog::Accepted);
  EXPECT_EQ(b4->BM_lengthXAxis(), "2100 2100 ");
  ASSERT_EQ(b4->GetNumberOfMemberXYSpans(true), 2);
  EXPECT_DOUBLE_EQ(b4->GetMemberXYSpan(true, 2)->baseLength(), 2100);
  // The one message is from the refused click above; moving the support and pressing OK added
  // none.
  EXPECT_EQ(Messages().size(), 1);
}

// Insert puts a support before the current one, so it waits for a support
// past 0: it follows the row the user clicks or keys to.
TEST_F(SupportEditorTest, InsertFollowsTheRowTheUserMovesTo) {
  auto dialog = Open();
  TFrameVeskCompMemberSupportEditor* frame = dialog->FrameX;
  TVeskCellGrid* grid = frame->StringGrid;
  ASSERT_EQ(grid->DataRowCount(), 2);
  ClickCell(frame, 1, sc_Number);
  ASSERT_EQ(grid->currentRow(), 1);
  EXPECT_TRUE(frame->ActionInsertNew->isEnabled()) << "the support at 4200";
  EXPECT_TRUE(frame->ActionDeleteCurrent->isEnabled());
  // The key has to refresh the actions just as the click did; the test makes no call of its own to
  // update them.
  QTest::keyClick(grid, Qt::Key_Up);
  ASSERT_EQ(grid->currentRow(), 0);
  EXPECT_FALSE(frame->ActionInsertNew->isEnabled()) << "the support at 0";
  EXPECT_TRUE(frame->ActionDeleteCurrent->isEnabled());
  EXPECT_TRUE(Messages().isEmpty()) << Messages().join('|').toStdString();
  dialog->btnCancel->click();
}

TEST_F(SupportEditorTest, BadDistancesShowTheDistanceMessageAndMoveNothing) {
  auto dialog = Open();
  // Run before the bytes are taken, so that a later difference comes from the typing and not from
  // this preparation.
  model->DoBeforeUndoRedo();
  const QByteArray before = ModelBytes();
  for (const char* text : {"abc", "-100", "nan", "1e308", "200001", "2,5"}) {
    VeskHeadlessMessages().clear();
    Type(dialog->FrameX, 1, sc_Distance, QLatin1String(text));
    EXPECT_EQ(Messages(), QStringList({"The value for Distance must be between 0 and 200000."})) << text;
    // The cell goes back to the stored distance, so a refused text is never shown as if it had
    // been taken.
    EXPECT_EQ(dialog->FrameX->StringGrid->CellText(1, sc_Distance), "4200") << text;
    // An editor may still be open after a refusal. Escape closes it, so the next text starts from
    // a fresh one.
    QTest::keyClick(dialog->FrameX->StringGrid->indexWidget(dialog->FrameX->StringGrid->model()->index(1, 1)),
                    Qt::Key_Escape);
  }
  EXPECT_EQ(ModelBytes(), before);
  EXPECT_FALSE(dialog->FrameX->supportChaged());

  // Cancel pressed while a bad distance is still being typed: no message.
  VeskHeadlessMessages().clear();
  // No Return is pressed, so the text is still uncommitted when the button is clicked.
  QTest::keyClicks(OpenEditor(dialog->FrameX, 1, sc_Distance), QStringLiteral("abc"));
  // A real mouse press is sent, because click() would not move the focus out of the open editor as
  // a user's press does.
  QTest::mouseClick(dialog->btnCancel, Qt::LeftButton);
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_TRUE(Messages().isEmpty()) << Messages().join(u'|').toStdString();
}

// B4's far support typed at "3000.0", then "3e3" again: the support moves
// to 3000 mm as "3000" would move it, once; nothing is told.
TEST_F(SupportEditorTest, ADistanceTypedAsAnyWholeNumberMovesTheSupport) {
  auto dialog = Open();
  VeskHeadlessMessages().clear();
  Type(dialog->FrameX, 1, sc_Distance, QStringLiteral("3000.0"));
  EXPECT_TRUE(Messages().isEmpty()) << Messages().join(u'|').toStdString();
  EXPECT_DOUBLE_EQ(b4->GetMemberXYSupport(true, 2)->baseDistance(), 3000);
  EXPECT_EQ(dialog->FrameX->StringGrid->CellText(1, sc_Distance), "3000");
  // This text reads as 1000, different from the 3000 already set, so the second move can be seen
  // on its own.
  Type(dialog->FrameX, 1, sc_Distance, QStringLiteral("1e3"));
  EXPECT_TRUE(Messages().isEmpty()) << Messages().join(u'|').toStdString();
  EXPECT_DOUBLE_EQ(b4->GetMemberXYSupport(true, 2)->baseDistance(), 1000);
  dialog->btnCancel->click();
}

TEST_F(SupportEditorTest, LfOnOneSupportClearsTheOtherAndTypesComeFromTheList) {
  auto dialog = Open();
  TFrameVeskCompMemberSupportEditor* frame = dialog->FrameX;
  ClickCell(frame, 0, sc_LateralFixed);
  EXPECT_TRUE(b4->GetMemberXYSupport(true, 1)->lateralFixed());
  // Ticking one box clears the other on the member as well as in the grid, where the first row
  // must be redrawn too.
  ClickCell(frame, 1, sc_LateralFixed);
  EXPECT_FALSE(b4->GetMemberXYSupport(true, 1)->lateralFixed());
  EXPECT_TRUE(b4->GetMemberXYSupport(true, 2)->lateralFixed());
  EXPECT_FALSE(frame->StringGrid->CellChecked(0, sc_LateralFixed));

  Pick(frame, 1, sc_Type, Qt::Key_Down);  // Pin -> Fixed
  EXPECT_EQ(b4->GetMemberXYSupport(true, 2)->supportType(), mst_Fixed);
  EXPECT_TRUE(frame->supportChaged());
  dialog->btnOK->click();
  EXPECT_EQ(dialog->result(), QDialog::Accepted);
  // The pinned start writes nothing and the fixed end writes "r" after the length.
  EXPECT_EQ(b4->BM_lengthXAxis(), "4200 r ");
}

TEST_F(SupportEditorTest, InsertWithoutRoomAndOkWithOneSupportAreRefused) {
  auto dialog = Open();
  TFrameVeskCompMemberSupportEditor* frame = dialog->FrameX;
  // Insert is disabled for a support at 0, so the first one is moved to 1 mm, where the button
  // works but the room is too small.
  Type(frame, 0, sc_Distance, QStringLiteral("1"));
  frame->StringGrid->SelectCell(0, sc_Distance);
  // The cell was selected from code, so the actions are refreshed by hand before the button's
  // state is read.
  frame->UpdateActions();
  ASSERT_TRUE(frame->btnInsert->isEnabled());
  frame->btnInsert->click();
  EXPECT_EQ(Messages(), QStringList({"There is not enough space to insert new support."}));
  EXPECT_EQ(Distances(), QStringList({"1", "4200"}));

  VeskHeadlessMessages().clear();
  // The current row is still the support at 1, so that one is deleted and 4200 remains.
  frame->btnDelete->click();
  EXPECT_EQ(Distances(), QStringList({"4200"}));
  dialog->btnOK->click();
  // A refused OK leaves the dialog open, so the supports can still be put right.
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_EQ(Messages(), QStringList({"The Member has to have at least 2 supports (X axis)."}));
  frame->btnClear->click();
  EXPECT_EQ(frame->StringGrid->DataRowCount(), 0);
  // An empty grid shows one placeholder row that DataRowCount does not count. Copy and Delete must
  // not act on it, so both are off.
  EXPECT_TRUE(frame->StringGrid->IsPlaceholderRow(0));
  EXPECT_FALSE(frame->btnCopy->isEnabled());
  EXPECT_FALSE(frame->btnDelete->isEnabled());
}

TEST_F(SupportEditorTest, CancelAfterAddingMovingAndRetypingLeavesMemberAndGlobalStacks) {
  // Something on both global stacks first.
  for (int i = 0; i < 2; ++i)
    VeskModuleUndoController()
        .DoCommand(std::make_unique<VeskEditorsCommand>(road->model(), urest_VeskMember), 10)
        ->SetUndoValue(road->model());
  // Of the two commands, one is undone, so one lands on the redo stack while the undo stack keeps
  // the other.
  VeskModuleUndoController().Undo(road->model());
  const int undo = VeskModuleUndoController().undoCount(), redo = VeskModuleUndoController().redoCount();
  // The model as every snapshot and save takes it, fixed up as a job is
  // (B4 was built here, never fixed up; the Undo above put back a mark
  // with nothing changed, which leaves the model as it is).
  model->DoBeforeUndoRedo();
  model->DoAfterRestoreItUndoRedo();
  const QByteArray before = ModelBytes();
  const QString text = b4->BM_lengthXAxis();

  auto dialog = Open();
  TFrameVeskCompMemberSupportEditor* frame = dialog->FrameX;
  frame->btnAdd->click();
  QCoreApplication::processEvents();
  // Adding opens the new row's distance cell by itself; it is closed first so that Type starts
  // with its own editor.
  if (QWidget* open = frame->StringGrid->indexWidget(frame->StringGrid->model()->index(2, 1)))
    QTest::keyClick(open, Qt::Key_Escape);
  Type(frame, 2, sc_Distance, QStringLiteral("1500"));
  // Row 2 is now another support. The added one moved to row 1 at 1500, which left 4200 in row 2,
  // so this moves the far support to 3000.
  Type(frame, 2, sc_Distance, QStringLiteral("3000"));
  Pick(frame, 0, sc_Type, Qt::Key_Up);  // Pin -> Free
  ASSERT_EQ(Distances(), QStringList({"0", "1500", "3000"}));
  // Shows that the edits did reach the model; otherwise the equal bytes after Cancel would prove
  // nothing.
  ASSERT_NE(ModelBytes(), before);
  dialog->btnCancel->click();
  EXPECT_EQ(ModelBytes(), before);
  EXPECT_EQ(b4->BM_lengthXAxis(), text);
  // Both counts must stay as they were: an undo entry left by the dialog would raise the first,
  // and a new command could empty the redo stack.
  EXPECT_EQ(VeskModuleUndoController().undoCount(), undo);
  EXPECT_EQ(VeskModuleUndoController().redoCount(), redo);
}

TEST_F(SupportEditorTest, TheYAxisTabFollowsTheCurrentAxisAndApplyToAllRebuildsIt) {
  SeparateAxes();
  // Set before the dialog opens, since the starting tab is chosen from the member's current axis.
  b4->setCurrentAxis(lat_YAxis);
  auto dialog = Open();
  EXPECT_TRUE(dialog->pcMain->isTabVisible(1));
  EXPECT_EQ(dialog->pcMain->currentIndex(), 1);
  dialog->pcMain->setCurrentIndex(0);
  TFrameVeskCompMemberSupportEditor* x = dialog->FrameX;
  EXPECT_EQ(x->ActionApplySameValueToAll2->text(), "Apply same value to all Y supports");
  Pick(x, 0, sc_Type, Qt::Key_Down);  // Pin -> Fixed
  x->StringGrid->SelectCell(0, sc_Type);
  // The actions are refreshed for the selected cell first, because a disabled action ignores
  // trigger().
  x->UpdateActions();
  x->ActionApplySameValueToAll2->trigger();
  EXPECT_EQ(dialog->FrameY->StringGrid->CellText(1, sc_Type), "Fixed") << "the Y rows show it at once";
  SaveReviewShot(dialog.get(), "comp_member_supports_editor");
  dialog->btnOK->click();
  EXPECT_EQ(dialog->result(), QDialog::Accepted);
  // The Y tab was never edited by hand, so this text shows that applying the value marked that
  // axis for rewriting.
  EXPECT_EQ(b4->BM_lengthYAxis(), "r 4200 r ");
}

TEST_F(SupportEditorTest, TheSupportsCommandOpensTheEditorFromTheTable) {
  VeskCompDialogRegistration supports(VeskCompDialogSet::MemberSupports, CompMemberSupportsLauncher());
  Editor();
  bool seen = false;
  // The reaction is set up before the command runs, because the command returns only after the
  // dialog has been closed.
  WhenDialogAppears<TFormVeskCompMemberSupportEditor>([&](TFormVeskCompMemberSupportEditor* d) {
    seen = d->currentMember() == b4;
    d->btnCancel->click();
  });
  // Cancel makes the command return false. A dialog that never opened could do the same, so the
  // flag checked next tells the two apart.
  EXPECT_FALSE(RunCompDialog(VeskCompDialogSet::MemberSupports, Editor(), b4));
  EXPECT_TRUE(seen);
  EXPECT_TRUE(Settings()->systemData.AutoPopUpEditor);
}

}  // namespace
