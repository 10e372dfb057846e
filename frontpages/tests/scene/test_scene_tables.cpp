// Scene tables: sizes in millimetres and points, the row layout, resizing,
// cells, and the outline.
#include <gtest/gtest.h>

#include "FrontPagesRecordingDC.h"
#include "FrontPagesTestSupport.h"
#include "ZuviVeduvSceneTable.h"

namespace {
class SceneTables : public ::testing::Test {
 protected:
  void SetUp() override { RegisterFrontPagesTestClasses(); }
};

TEST_F(SceneTables, ANewTableHasOneRowAndOneColumn) {
  auto table = ZuviVeduvSceneTableClass::CreateSceneTable(nullptr);
  // These checks are ASSERT because the lines below dereference GetRow(1) and GetColumn(1). Rows
  // and columns are counted from 1.
  ASSERT_EQ(table->numberOfRows(), 1);
  ASSERT_EQ(table->numberOfColumns(), 1);
  // 3 mm x 72 / 25.4 = 8.5039 pt; 50 mm = 141.7323 pt.
  EXPECT_NEAR(table->GetRow(1)->heightDPI(), 8.5039, 1e-4);
  EXPECT_NEAR(table->GetColumn(1)->widthDPI(), 141.7323, 1e-4);
  table->SetTableSize(1, 3);
  // The first column starts at 50 mm, but a column added by resizing starts at 20 mm.
  EXPECT_EQ(table->GetColumn(2)->width(), 20);
  EXPECT_EQ(table->GetColumn(3)->width(), 20);
  // The width is set in points and read back in millimetres, so this covers the lower limit
  // through the conversion as well.
  table->GetColumn(2)->setWidthDPI(0);
  EXPECT_EQ(table->GetColumn(2)->width(), 1);  // the least cell width, 1 mm
}

TEST_F(SceneTables, RowsGrowToTheirTallestTextPlusTheSpacing) {
  auto table = ZuviVeduvSceneTableClass::CreateSceneTable(nullptr);
  table->SetTableSize(2, 1);
  table->CreateAndAddTableTextItem(1, 1, QStringLiteral("tall"));
  RecordingDeviceContext dc(nullptr, 30);
  table->UpdateLayout(&dc);
  // Measured 30 pt beats the 8.5039 pt default: 30 + 2 = 32 pt, the text
  // 2 div 2 = 1 pt below the top. The empty row keeps 8.5039 + 2.
  EXPECT_NEAR(table->GetRow(1)->heightDPI(), 32, 1e-9);
  EXPECT_NEAR(table->GetRow(2)->heightDPI(), 8.5039 + 2, 1e-4);
  auto* cell = table->FindTableItem(1, 1);
  double x = 0, y = 0;
  // TransformPoint changes x and y in place, so the origin (0, 0) becomes the position of the cell
  // within the table. Both must be set to 0 again before the next call.
  cell->transform().TransformPoint(x, y);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 1);

  table->setLineSpacing(3);
  // The table has already been laid out with a spacing of 2, so that layout is dropped before the
  // second pass.
  table->InvalidateLayout();
  table->UpdateLayout(nullptr);  // without a device context: defaults only
  x = 0, y = 0;
  cell->transform().TransformPoint(x, y);
  // The integer division gives 1, the same offset as with a spacing of 2. Only the row height
  // below tells the two spacings apart: 11.5039 against 10.5039 pt.
  EXPECT_EQ(y, 1);  // 3 div 2
  EXPECT_NEAR(table->GetRow(1)->heightDPI(), 8.5039 + 3, 1e-4);
}

TEST_F(SceneTables, ShrinkingKeepsTheCellsInside) {
  auto table = ZuviVeduvSceneTableClass::CreateSceneTable(nullptr);
  table->SetTableSize(3, 3);
  for (int r = 1; r <= 3; ++r)
    for (int c = 1; c <= 3; ++c) table->CreateAndAddTableTextItem(r, c, QStringLiteral("x"));
  EXPECT_EQ(table->numberOfTableItems(), 9);
  table->SetTableSize(2, 2);
  // Going from 3 x 3 to 2 x 2 drops the five cells in row 3 or column 3 and leaves 2 x 2 = 4.
  EXPECT_EQ(table->numberOfTableItems(), 4);
  EXPECT_EQ(table->FindTableItem(3, 1), nullptr);
  EXPECT_NE(table->FindTableItem(2, 2), nullptr);
  // A second text for a cell is a second line of the same cell.
  auto* cell = table->CreateAndAddTableTextItem(1, 1, QStringLiteral("b"));
  EXPECT_EQ(table->numberOfTableItems(), 4);
  EXPECT_EQ(cell->numberOfTextLines(), 2);
  table->ClearTable();
  EXPECT_EQ(table->numberOfTableItems(), 0);
  // Clearing removes the cells but keeps the grid at the size set before.
  EXPECT_EQ(table->numberOfRows(), 2);
}

TEST_F(SceneTables, GridLinesShowOnlyWithTheBorderOrThePlaceholder) {
  struct Case {
    bool border, placeholder, horizontal, vertical;
    // Expected children of the outline group for 2 rows and 3 columns: one for the frame, 2 - 1 =
    // 1 for the line between the rows and 3 - 1 = 2 for the lines between the columns.
    int outlineNodes;
  } cases[] = {
      {false, false, true, true, 0},  // lines without border: none drawn
      {true, false, true, false, 1 + 1},
      {true, false, true, true, 1 + 1 + 2},
      {false, true, false, false, 1 + 1 + 2},  // the placeholder draws every line
  };
  for (const Case& c : cases) {
    // Each case gets a fresh table, so no flag or outline carries over from the case before.
    auto table = ZuviVeduvSceneTableClass::CreateSceneTable(nullptr);
    table->SetTableSize(2, 3);
    table->setShowBorder(c.border);
    table->setDrawBoundingBox(c.placeholder);
    table->setShowHorLines(c.horizontal);
    table->setShowVerLines(c.vertical);
    table->UpdateLayout(nullptr);
    const bool attached = table->HasChild(&table->outlineGroup());
    EXPECT_EQ(attached, c.border || c.placeholder);
    // A detached outline counts as 0, whatever the group itself may hold.
    EXPECT_EQ(attached ? table->outlineGroup().numberOfChildren() : 0, c.outlineNodes)
        << c.border << c.placeholder << c.horizontal << c.vertical;
  }
}

TEST_F(SceneTables, RowsAndColumnsReadBack) {
  auto table = ZuviVeduvSceneTableClass::CreateSceneTable(nullptr);
  table->SetTableSize(2, 2);
  // 35 differs from the 20 mm of an added column, so a width lost on the way would show.
  table->GetColumn(2)->setWidth(35);
  table->setShowHorLines(true);
  auto back = ReadBack<ZuviVeduvSceneTableClass>(*table);
  ASSERT_TRUE(back);
  ASSERT_EQ(back->numberOfColumns(), 2);
  EXPECT_EQ(back->GetColumn(2)->width(), 35);
  EXPECT_EQ(back->numberOfRows(), 2);
  EXPECT_TRUE(back->showHorLines());
}
}  // namespace
