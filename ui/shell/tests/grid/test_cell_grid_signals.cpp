// The grid's own selection model must still drive QTableWidget's signals:
// dialogs connect currentCellChanged, currentItemChanged and
// itemSelectionChanged to follow the current row.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include "EventWaits.h"
#include "VeskCellGrid.h"
#include "VeskMessages.h"
#include "WidgetTestApp.h"

namespace {

// Shows a grid of three rows with text in columns 1 and 2, and rests on cell (0, 1), from which
// the expected moves are counted.
struct CellGridSignalsFixture : ::testing::Test {
  void SetUp() override {
    VeskHeadlessMessages().clear();
    grid.resize(400, 200);
    grid.SetColumns(3);
    grid.SetDataRowCount(3);
    for (int r = 0; r < 3; ++r) {
      grid.SetTextCell(r, 1, QString::number(r));
      grid.SetTextCell(r, 2, QString::number(10 * r));
    }
    grid.show();
    grid.activateWindow();
    ASSERT_TRUE(WaitExposed(&grid));
    grid.SelectCell(0, 1);
    grid.setFocus();
    // Filling the grid and selecting the first cell may signal too; the tests must count from
    // zero.
    ClearSpies();
  }

  QModelIndex At(int row, int column) const { return grid.model()->index(row, column); }
  void Click(int row, int column) {
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualRect(At(row, column)).center());
  }
  void ClearSpies() {
    cells.clear();
    items.clear();
    selections.clear();
    models.clear();
  }
  // Each signal once for a move from (0, 1) to (row, column), with those
  // rows, columns and items.
  void ExpectOneMoveTo(int row, int column) {
    // An ASSERT leaves only this helper, not the test that called it, but it keeps takeFirst()
    // from running on an empty list.
    ASSERT_EQ(cells.count(), 1);
    const QList<QVariant> cell = cells.takeFirst();
    EXPECT_EQ(cell.value(0).toInt(), row);
    EXPECT_EQ(cell.value(1).toInt(), column);
    // The last two arguments are the row and column that were left, here the starting cell (0, 1).
    EXPECT_EQ(cell.value(2).toInt(), 0);
    EXPECT_EQ(cell.value(3).toInt(), 1);
    ASSERT_EQ(items.count(), 1);
    const QList<QVariant> item = items.takeFirst();
    EXPECT_EQ(item.value(0).value<QTableWidgetItem*>(), grid.item(row, column));
    EXPECT_EQ(item.value(1).value<QTableWidgetItem*>(), grid.item(0, 1));
    EXPECT_EQ(selections.count(), 1);
    EXPECT_EQ(models.count(), 1) << "a client listening to the selection model hears the move once too";
    EXPECT_EQ(grid.selectedItems(), QList<QTableWidgetItem*>{grid.item(row, column)});
  }

  // Members are built in the order they are declared, so the application is set up before the
  // grid, which as a widget needs it. Keep this one first.
  struct AppFirst {
    AppFirst() { WidgetTestApp(); }
  } app;
  TVeskCellGrid grid;
  QSignalSpy cells{&grid, &QTableWidget::currentCellChanged};
  QSignalSpy items{&grid, &QTableWidget::currentItemChanged};
  QSignalSpy selections{&grid, &QTableWidget::itemSelectionChanged};
  // The spies need a finished grid, so they follow it. This one is bound to the selection model
  // the grid has at construction and would not follow a later replacement.
  QSignalSpy models{grid.selectionModel(), &QItemSelectionModel::currentChanged};
};

TEST_F(CellGridSignalsFixture, EveryMoveOfTheCurrentCellIsSignalledOnce) {
  struct Case {
    const char* how;
    std::function<void(CellGridSignalsFixture&)> move;
    int row, column;
  };
  const Case cases[] = {
      {"mouse", [](CellGridSignalsFixture& f) { f.Click(2, 2); }, 2, 2},
      {"down key", [](CellGridSignalsFixture& f) { QTest::keyClick(&f.grid, Qt::Key_Down); }, 1, 1},
      {"tab key", [](CellGridSignalsFixture& f) { QTest::keyClick(&f.grid, Qt::Key_Tab); }, 0, 2},
      {"setCurrentCell", [](CellGridSignalsFixture& f) { f.grid.setCurrentCell(1, 2); }, 1, 2},
      {"SelectCell", [](CellGridSignalsFixture& f) { f.grid.SelectCell(2, 1); }, 2, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    grid.SelectCell(0, 1);
    grid.setFocus();
    // Going back to (0, 1) is itself a move and is signalled, so the spies are cleared after it
    // and before the move under test.
    ClearSpies();
    c.move(*this);
    ExpectOneMoveTo(c.row, c.column);
  }
  // Staying on the cell tells nothing.
  grid.SelectCell(0, 1);
  // The loop ended on (2, 1), so the selection above was still a real move; only the click and the
  // call below stay on the cell.
  ClearSpies();
  Click(0, 1);
  grid.setCurrentCell(0, 1);
  EXPECT_EQ(cells.count(), 0);
  EXPECT_EQ(items.count(), 0);
  EXPECT_EQ(selections.count(), 0);
}

TEST_F(CellGridSignalsFixture, AMoveTheGridRefusesIsNotSignalled) {
  grid.SetRowLeaveCheck([](int) { return TVeskCellVerdict::Refuse("Not now."); });
  Click(2, 1);
  QTest::keyClick(&grid, Qt::Key_Down);
  EXPECT_EQ(grid.currentRow(), 0);
  EXPECT_EQ(cells.count(), 0);
  EXPECT_EQ(items.count(), 0);
  EXPECT_EQ(selections.count(), 0);
  // One message for the click and one for the key: each refused attempt asks the check again.
  EXPECT_EQ(VeskHeadlessMessages().count(), 2);
  // On the same row the check is not asked.
  Click(0, 2);
  ASSERT_EQ(cells.count(), 1);
  EXPECT_EQ(cells.at(0).value(1).toInt(), 2);
}

// Rows removed by the program move the current cell too: the grid says so
// as the selection model does, no more often.
TEST_F(CellGridSignalsFixture, RebuildingTheRowsUnderTheCurrentCellIsSignalledAsTheSelectionModelIs) {
  grid.SelectCell(2, 1);
  ClearSpies();
  // The last row goes while it is current, so the current cell moves from row 2 to row 1.
  grid.RemoveDataRow(2);
  ASSERT_EQ(models.count(), 1);
  ASSERT_EQ(cells.count(), 1);
  EXPECT_EQ(cells.at(0).value(0).toInt(), models.at(0).value(0).toModelIndex().row());
  EXPECT_EQ(cells.at(0).value(2).toInt(), 2);
  EXPECT_EQ(grid.currentRow(), 1);
  ClearSpies();
  grid.SetDataRowCount(0);
  // Whether emptying the list signals at all is left open; what counts is that both sources agree
  // and that there is at most one signal.
  EXPECT_EQ(cells.count(), models.count());
  EXPECT_LE(cells.count(), 1);
}

}  // namespace
