#include <gtest/gtest.h>

#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QTest>

#include "EventWaits.h"
#include "VeskCellGrid.h"
#include "VeskEditControls.h"
#include "VeskMessages.h"
#include "WidgetTestApp.h"

namespace {

// A four-column list as the editors build it: 1 text, 2 drop-down, 3 check
// box, 4 button; every commit is recorded and the owner's check is set per
// test.
struct CellGridFixture : ::testing::Test {
  void SetUp() override {
    VeskHeadlessMessages().clear();
    grid.resize(500, 200);
    grid.SetColumns(6);
    grid.SetHeading(1, "Distance");
    grid.SetHeading(2, "Type");
    grid.SetHeading(3, "LF");
    grid.SetHeading(4, "Material");
    grid.SetHeading(5, "G/L");
    grid.SetDataRowCount(3);
    for (int r = 0; r < 3; ++r) {
      grid.SetTextCell(r, 1, QString::number(1000 * r));
      grid.SetDropDownCell(r, 2, {"Free", "Pin", "Fixed"}, 1);
      grid.SetCheckCell(r, 3, false);
      grid.SetButtonCell(r, 4);
      grid.SetRadioCell(r, 5, {"G ", "L "}, 0);
    }
    grid.SetCellCheck([this](const TVeskCellEdit& e) {
      edits.push_back(e);
      return refuseWith ? TVeskCellVerdict::Refuse(*refuseWith) : TVeskCellVerdict::Accept();
    });
    grid.show();
    grid.activateWindow();
    ASSERT_TRUE(WaitExposed(&grid));
  }

  QModelIndex At(int row, int column) const { return grid.model()->index(row, column); }
  QPoint Centre(int row, int column) const { return grid.visualRect(At(row, column)).center(); }
  void Click(int row, int column) { ClickAt(Centre(row, column)); }
  void ClickAt(QPoint p) { QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, p); }
  QLineEdit* OpenTextEditor(int row, int column) {
    grid.SelectCell(row, column);
    grid.setFocus();
    QTest::keyClick(&grid, Qt::Key_F2);
    return qobject_cast<QLineEdit*>(grid.indexWidget(At(row, column)));
  }
  // Types text over the cell's value and ends with a key, as a user does.
  void Type(int row, int column, const QString& text, Qt::Key end) {
    QLineEdit* edit = OpenTextEditor(row, column);
    ASSERT_NE(edit, nullptr);
    edit->selectAll();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, end);
    QCoreApplication::processEvents();  // Return commits from the event loop
  }

  struct AppFirst {
    AppFirst() { WidgetTestApp(); }
  } app;
  TVeskCellGrid grid;
  std::vector<TVeskCellEdit> edits;
  std::optional<QString> refuseWith;
};

TEST_F(CellGridFixture, RowsAreNumberedAndAnEmptyListKeepsOneReadOnlyPlaceholderRow) {
  EXPECT_EQ(grid.DataRowCount(), 3);
  EXPECT_EQ(grid.CellText(2, 0), "3");
  EXPECT_FALSE(grid.IsCellEditable(0, 0));
  EXPECT_EQ(grid.CellBackground(0, 0), EditControlColors()[0]);
  EXPECT_EQ(grid.CellBackground(0, 1), EditControlColors()[1]);
  grid.SetCellEditable(0, 1, false);
  EXPECT_EQ(grid.CellBackground(0, 1), EditControlColors()[0]);
  EXPECT_EQ(grid.CellText(0, 1), "0");

  grid.SetDataRowCount(0);
  EXPECT_EQ(grid.rowCount(), 1);
  EXPECT_TRUE(grid.IsPlaceholderRow(0));
  EXPECT_EQ(grid.CellText(0, 0), "");
  grid.SetTextCell(0, 1, "x");  // the placeholder takes no editor
  EXPECT_FALSE(grid.IsCellEditable(0, 1));

  EXPECT_EQ(grid.AppendDataRow(), 0);
  EXPECT_EQ(grid.rowCount(), 1);
  EXPECT_EQ(grid.CellText(0, 0), "1");
  EXPECT_EQ(grid.AppendDataRow(), 1);
  EXPECT_EQ(grid.InsertDataRow(0), 0);
  EXPECT_EQ(grid.CellText(2, 0), "3");
  grid.RemoveDataRow(0);
  grid.RemoveDataRow(0);
  EXPECT_EQ(grid.DataRowCount(), 1);
  grid.RemoveDataRow(0);
  EXPECT_EQ(grid.DataRowCount(), 0);
  EXPECT_TRUE(grid.IsPlaceholderRow(0));
}

TEST_F(CellGridFixture, TypedTextReachesTheOwnerOnlyWhenItChangesAndEscapeTellsNothing) {
  struct Case {
    const char* typed;
    Qt::Key end;
    bool told;
    const char* stored;
  };
  const Case cases[] = {
      {"1500", Qt::Key_Tab, true, "1500"},
      {"1600", Qt::Key_Return, true, "1600"},
      {"1700", Qt::Key_Escape, false, "1000"},
      {"1000", Qt::Key_Return, false, "1000"},  // equal to the stored value
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    grid.SetTextCell(1, 1, "1000");
    edits.clear();
    Type(1, 1, c.typed, c.end);
    ASSERT_EQ(edits.size(), c.told ? 1u : 0u);
    if (c.told) {
      EXPECT_EQ(edits[0].Row, 1);
      EXPECT_EQ(edits[0].Column, 1);
      EXPECT_EQ(edits[0].Text, c.typed);
    }
    EXPECT_EQ(grid.CellText(1, 1), c.stored);
    EXPECT_EQ(grid.indexWidget(At(1, 1)), nullptr);
  }
  // A dialog being cancelled drops the open editor without a word.
  QLineEdit* open = OpenTextEditor(1, 1);
  ASSERT_NE(open, nullptr);
  QTest::keyClicks(open, "9");
  grid.CancelEditing();
  EXPECT_EQ(grid.indexWidget(At(1, 1)), nullptr);
  grid.hide();
  grid.show();
  EXPECT_EQ(edits.size(), 0u);
  EXPECT_EQ(grid.CellText(1, 1), "1000");
  // Tab went on to the next cell.
  grid.SetTextCell(1, 1, "1000");
  Type(1, 1, "1200", Qt::Key_Tab);
  EXPECT_EQ(grid.currentColumn(), 2);
  EXPECT_TRUE(VeskHeadlessMessages().records().isEmpty());
}

// Keys typed onto a cell as they come from the keyboard, to whichever widget
// has the focus at each: right after a click on the cell already current
// (whose own editor would wait out the double-click time) and after a click
// on another, with no event handled between the keys or a millisecond
// apart; and a paste onto a cell.
TEST_F(CellGridFixture, EveryKeyTypedOrPastedOntoACellReachesIt) {
  struct Case {
    int clicked;  // the row clicked; row 0 is current
    int delayMs;  // 0: the keys are all in before the editor's events run
  };
  const Case cases[] = {{0, 0}, {0, 1}, {2, 0}, {2, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "row " << c.clicked << ", " << c.delayMs << " ms");
    grid.SetTextCell(c.clicked, 1, "1000");
    grid.SelectCell(0, 1);
    grid.setFocus();
    QCoreApplication::processEvents();
    edits.clear();
    Click(c.clicked, 1);
    QWindow* keyboard = grid.windowHandle();
    for (const QChar key : QStringLiteral("1.5")) QTest::keyClick(keyboard, key.toLatin1(), {}, c.delayMs);
    QTest::keyClick(keyboard, Qt::Key_Return, {}, c.delayMs);
    QCoreApplication::processEvents();
    ASSERT_EQ(edits.size(), 1u);
    EXPECT_EQ(edits[0].Text, QStringLiteral("1.5"));
    EXPECT_EQ(grid.CellText(c.clicked, 1), QStringLiteral("1.5"));
  }
  // Ctrl+V on a cell: its editor opens on the pasted text, Return keeps it.
  QGuiApplication::clipboard()->setText(QStringLiteral("2.25"));
  edits.clear();
  grid.SelectCell(1, 1);
  grid.setFocus();
  QTest::keyClick(grid.windowHandle(), Qt::Key_V, Qt::ControlModifier);
  QTest::keyClick(grid.windowHandle(), Qt::Key_Return);
  QCoreApplication::processEvents();
  ASSERT_EQ(edits.size(), 1u);
  EXPECT_EQ(grid.CellText(1, 1), QStringLiteral("2.25"));
}

TEST_F(CellGridFixture, ARefusalShowsItsMessageOncePutsTheValueBackAndReopensTheEditor) {
  refuseWith = "The value for Distance must be between 0 and 200000.";
  Type(1, 1, "abc", Qt::Key_Tab);
  ASSERT_EQ(edits.size(), 1u);
  EXPECT_EQ(VeskHeadlessMessages().count(), 1);
  EXPECT_EQ(VeskHeadlessMessages().dialogs().value(0), *refuseWith);
  EXPECT_EQ(grid.CellText(1, 1), "1000");
  EXPECT_EQ(grid.currentRow(), 1);
  EXPECT_EQ(grid.currentColumn(), 1);
  auto* edit = qobject_cast<QLineEdit*>(grid.indexWidget(At(1, 1)));
  ASSERT_NE(edit, nullptr) << "the editor is open again";
  EXPECT_EQ(edit->text(), "1000");

  // Typed again and left by a click on another row: the click that brought
  // the refusal moves nothing and asks nothing more.
  edit->selectAll();
  QTest::keyClicks(edit, "-100");
  Click(2, 2);
  EXPECT_EQ(edits.size(), 2u);
  EXPECT_EQ(VeskHeadlessMessages().count(), 2);
  EXPECT_EQ(grid.currentRow(), 1);
  EXPECT_EQ(grid.CellText(1, 1), "1000");
  ASSERT_NE(grid.indexWidget(At(1, 1)), nullptr);

  // Escape ends it; an accepted value goes through afterwards.
  QTest::keyClick(grid.indexWidget(At(1, 1)), Qt::Key_Escape);
  refuseWith.reset();
  Click(2, 1);
  EXPECT_EQ(grid.currentRow(), 2);
  Type(1, 1, "2100", Qt::Key_Return);
  ASSERT_EQ(edits.size(), 3u);
  EXPECT_EQ(grid.CellText(1, 1), "2100");
  EXPECT_EQ(VeskHeadlessMessages().count(), 2);
}

TEST_F(CellGridFixture, TheOwnerMayRebuildTheRowsAndMoveTheCurrentCellInsideItsCheck) {
  static QStringList warnings;
  warnings.clear();
  const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& m) {
    warnings << m;
  });
  // As a list sorted by distance: the edited row moves to the top.
  grid.SetCellCheck([this](const TVeskCellEdit& e) {
    edits.push_back(e);
    grid.SetDataRowCount(3);
    grid.SetTextCell(0, 1, e.Text);
    grid.SelectCell(0, 1);
    return TVeskCellVerdict::Accept();
  });
  Type(2, 1, "5", Qt::Key_Return);
  qInstallMessageHandler(previous);
  ASSERT_EQ(edits.size(), 1u);
  EXPECT_EQ(grid.currentRow(), 0);
  EXPECT_EQ(grid.CellText(0, 1), "5");
  EXPECT_EQ(grid.indexWidget(At(2, 1)), nullptr);
  EXPECT_TRUE(warnings.isEmpty()) << warnings.join(u'\n').toStdString();
}

TEST_F(CellGridFixture, CheckBoxesRadiosAndButtonsAnswerClicksThroughTheSameCheck) {
  int pressed = -1;
  grid.SetButtonHandler([&](int row, int column) { pressed = row * 10 + column; });

  Click(0, 3);
  ASSERT_EQ(edits.size(), 1u);
  EXPECT_EQ(edits[0].Kind, VeskCellKind::ck_CheckBox);
  EXPECT_TRUE(edits[0].Checked);
  EXPECT_TRUE(grid.CellChecked(0, 3));
  QTest::keyClick(&grid, Qt::Key_Space);
  EXPECT_FALSE(grid.CellChecked(0, 3));

  refuseWith = "The Member support that have set 'Lateral Fixed' has to have support type Pin or Fixed (X axis).";
  Click(1, 3);
  EXPECT_FALSE(grid.CellChecked(1, 3));
  EXPECT_EQ(VeskHeadlessMessages().count(), 1);
  refuseWith.reset();

  // The second radio of the pair; the chosen one again tells nothing.
  edits.clear();
  const QRect radio = grid.visualRect(At(2, 5));
  ClickAt(QPoint(radio.right() - 4, radio.center().y()));
  ASSERT_EQ(edits.size(), 1u);
  EXPECT_EQ(edits[0].Index, 1);
  EXPECT_EQ(edits[0].Text, "L ");
  EXPECT_EQ(grid.CellIndex(2, 5), 1);
  ClickAt(QPoint(radio.right() - 4, radio.center().y()));
  EXPECT_EQ(edits.size(), 1u);

  Click(2, 4);
  EXPECT_EQ(pressed, 24);
  grid.SetCellEditable(1, 4, false);
  pressed = -1;
  Click(1, 4);
  EXPECT_EQ(pressed, -1);
  EXPECT_EQ(edits.size(), 1u);
}

TEST_F(CellGridFixture, ADropDownPickIsCommittedAtOnceAndTheSameItemTellsNothing) {
  Click(0, 2);  // a click on a drop-down cell opens its list
  auto* combo = qobject_cast<QComboBox*>(grid.indexWidget(At(0, 2)));
  ASSERT_NE(combo, nullptr);
  ASSERT_TRUE(WaitUntil([combo] { return combo->view()->isVisible(); }));
  QTest::keyClick(combo->view(), Qt::Key_Down);
  QTest::keyClick(combo->view(), Qt::Key_Return);
  ASSERT_EQ(edits.size(), 1u);
  EXPECT_EQ(edits[0].Index, 2);
  EXPECT_EQ(edits[0].Text, "Fixed");
  EXPECT_EQ(grid.CellText(0, 2), "Fixed");
  EXPECT_EQ(grid.indexWidget(At(0, 2)), nullptr);

  // Refused: the stored item is back.
  refuseWith = "";
  grid.SelectCell(1, 2);
  grid.setFocus();
  QTest::keyClick(&grid, Qt::Key_F2);
  combo = qobject_cast<QComboBox*>(grid.indexWidget(At(1, 2)));
  ASSERT_NE(combo, nullptr);
  QTest::keyClick(combo, Qt::Key_Up);
  ASSERT_EQ(edits.size(), 2u);
  EXPECT_EQ(grid.CellText(1, 2), "Pin");
  EXPECT_EQ(grid.CellIndex(1, 2), 1);
  EXPECT_EQ(VeskHeadlessMessages().count(), 0) << "an empty message shows nothing";
}

TEST_F(CellGridFixture, TheRowLeaveCheckKeepsTheUserOnTheRowButNotTheProgram) {
  bool mayLeave = false;
  grid.SetRowLeaveCheck([&](int) {
    return mayLeave ? TVeskCellVerdict::Accept()
                    : TVeskCellVerdict::Refuse("Member support already exists on this position.");
  });
  grid.SelectCell(0, 1);
  Click(2, 1);
  EXPECT_EQ(grid.currentRow(), 0);
  EXPECT_EQ(VeskHeadlessMessages().count(), 1);
  Click(2, 3);  // a check box on the refused row is not clicked either
  EXPECT_FALSE(grid.CellChecked(2, 3));
  QTest::keyClick(&grid, Qt::Key_Down);
  EXPECT_EQ(grid.currentRow(), 0);
  Click(0, 3);  // the same row is fine
  EXPECT_EQ(grid.currentColumn(), 3);
  EXPECT_TRUE(grid.CellChecked(0, 3));

  grid.SelectCell(1, 1);
  EXPECT_EQ(grid.currentRow(), 1);
  mayLeave = true;
  Click(2, 1);
  EXPECT_EQ(grid.currentRow(), 2);
}

TEST_F(CellGridFixture, TwoHeadingRowsStandAboveGroupedColumns) {
  const int oneRow = grid.horizontalHeader()->height();
  grid.SetHeadingGroups({{2, 3, "Apply to"}});
  EXPECT_TRUE(WaitUntil([&] { return grid.horizontalHeader()->sizeHint().height() > oneRow * 3 / 2; }));
  grid.SetStretchColumn(1);
  grid.SetColumnWidthPx(2, 40);
  EXPECT_EQ(grid.columnWidth(2), 40);
  SaveReviewShot(&grid, "cell_grid");
}

}  // namespace
