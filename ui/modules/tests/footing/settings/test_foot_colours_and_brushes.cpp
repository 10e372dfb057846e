// The footing colours and brushes forms: the six drawing colours and the
// four fill patterns read and written back row for row (colours as Windows
// colour references, blue in the high byte: grey $808080 = 8421504, blue
// $FF0000 = 16711680, teal $808000 = 8421376, red $0000FF = 255), the
// pattern rows in their own order (pier before up-stand), Cancel leaving the
// settings byte for byte.
#include <QAbstractItemView>
#include <QApplication>
#include <QHeaderView>
#include <QImage>

#include "DodeDizuSetUserBrushes.h"
#include "DodeDizuSetUserColors.h"
#include "FootSettingsTestSupport.h"

namespace {

using namespace foot_settings_test;

// Both forms work over the fixture's own settings. Tests read the grids as rows of caption and
// value, then compare the settings either as stored bytes or as the raw footing struct, so a write
// to the wrong field shows up as well as a missing one.
class FootColoursTest : public FootSettingsFixture {
 protected:
  // Works for both forms because each has a default constructor and the same three-argument
  // InitialiseData. The settings go in as a raw pointer and stay owned by the fixture, so a test
  // that replaces them does so before opening its form.
  template <class Form>
  std::unique_ptr<Form> Open() {
    auto form = std::make_unique<Form>();
    form->InitialiseData(nullptr, nullptr, settings.get());
    form->show();
    // Lets the show and layout events run, so that column widths and cell rectangles have settled
    // before a test reads them or clicks by them.
    QCoreApplication::processEvents();
    return form;
  }
  // The point is in viewport coordinates, which is what visualRect returns, so clicks using it
  // must go to the viewport and not to the grid itself.
  static QPoint CellCentre(QTableWidget* grid, int row, int column) {
    return grid->visualRect(grid->model()->index(row, column)).center();
  }
  // The first click of a double click, then the second.
  static void DoubleClick(QTableWidget* grid, int row, int column) {
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, CellCentre(grid, row, column));
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, CellCentre(grid, row, column));
    QCoreApplication::processEvents();
  }
};

TEST_F(FootColoursTest, TheFootingPageShowsTheSixColoursAndItsGridIsLaidOutAsAsked) {
  auto form = Open<TFormDodeDizuSetUserColors>();
  EXPECT_EQ(form->windowTitle(), "Colors");
  EXPECT_EQ(form->helpKeyword, "Set_Display_Colours");
  EXPECT_EQ(form->pcMain->tabText(form->pcMain->indexOf(form->tsFooting)), "Footing");
  QTableWidget* grid = form->StringGridF;
  // Listed in grid order, since the row number picks both the caption and the colour. These are
  // the values of newly made settings.
  const std::pair<const char*, TColor> rows[] = {
      {"Back fill color", 8421504},      {"Footing color", 16711680},
      {"Ground surface color", 8421376}, {"Upstand color", 16711680},
      {"Member load eccentricity color", 255}, {"Additional load eccentricity color", 16711680},
  };
  ASSERT_EQ(grid->rowCount(), 6);
  for (int r = 0; r < 6; ++r) {
    EXPECT_EQ(grid->item(r, 0)->text(), rows[r].first);
    EXPECT_EQ(TFormDodeDizuSetUserColors::CellColour(grid, r), rows[r].second) << r;
  }
  EXPECT_EQ(grid->columnCount(), 2);
  EXPECT_EQ(grid->toolTip(), "Double click to select color...");
  EXPECT_EQ(grid->rowHeight(0), 20);
  // The widths are read only once the page is in front and laid out. The caption column is fixed
  // at 250 and the colour column takes the rest: a viewport 600 wide would leave it 350.
  form->pcMain->setCurrentWidget(form->tsFooting);
  QCoreApplication::processEvents();
  EXPECT_EQ(grid->columnWidth(0), 250);
  EXPECT_EQ(grid->columnWidth(0) + grid->columnWidth(1), grid->viewport()->width());
  // A double click on a caption opens nothing.
  DoubleClick(grid, 0, 0);
  EXPECT_EQ(TFormDodeDizuSetUserColors::CellColour(grid, 0), 8421504);
  form->reject();
}

TEST_F(FootColoursTest, OKWritesEachRowIntoItsOwnSettingAndCancelNothing) {
  using D = DodeDizuSystemDataSaveDataType;
  // Indexed by grid row, so the order here must match the rows: entry 2 is the ground surface
  // colour, as in the third row of the grid.
  TColor D::*const fields[] = {&D::BackFillColor, &D::FootingColor,   &D::GroundSurfaceColor,
                               &D::UpStandColor,  &D::MemberLoadColor, &D::AdditionalLoadColor};
  for (int row = 0; row < 6; ++row) {
    SCOPED_TRACE(row);
    // New settings for each row, so the colour stored by the previous row's OK cannot hide or
    // cause a difference in this one.
    settings = std::make_unique<VeskSystemDataClass>(nullptr);
    const QByteArray before = Stored();
    {
      // The inner scope destroys the cancelled form before the settings are compared and the
      // second form is opened.
      auto form = Open<TFormDodeDizuSetUserColors>();
      // The three bytes differ from one another (blue 0x12, green 0x34, red 0x56) and the value
      // matches none of the default colours, so swapped channels or an unwritten row would be
      // noticed.
      TFormDodeDizuSetUserColors::SetCellColour(form->StringGridF, row, 0x123456);
      QTest::mouseClick(form->btnCancel, Qt::LeftButton);
    }
    EXPECT_EQ(Stored(), before) << "Cancel";
    const DodeDizuSystemDataSaveDataType opened = FootData();
    auto form = Open<TFormDodeDizuSetUserColors>();
    TFormDodeDizuSetUserColors::SetCellColour(form->StringGridF, row, 0x123456);
    form->btnOK->click();
    DodeDizuSystemDataSaveDataType expected = opened;
    const TColor picked = 0x123456;
    // Copying the bytes works whatever the alignment of the field within the struct.
    std::memcpy(&(expected.*fields[row]), &picked, sizeof picked);
    // The whole struct is compared, not just the one field, so a colour landing in a neighbouring
    // row's setting fails too.
    EXPECT_EQ(0, std::memcmp(&expected, &FootData(), sizeof expected)) << "only the row's colour changes";
    EXPECT_TRUE(Foot()->modified());
  }
}

TEST_F(FootColoursTest, TheBrushesFormShowsOnlyTheFootingPageWithTheFourPatterns) {
  auto form = Open<TFormDodeDizuSetUserBrushes>();
  EXPECT_EQ(form->helpKeyword, "Set_display_colours");
  EXPECT_FALSE(form->pcMain->isTabVisible(form->pcMain->indexOf(form->tsGeneral)));
  EXPECT_EQ(form->pcMain->currentWidget(), form->tsFooting);
  int visible = 0;
  // Each visible tab adds 1 and each hidden one 0, so the sum is the number of visible tabs.
  for (int i = 0; i < form->pcMain->count(); ++i) visible += form->pcMain->isTabVisible(i);
  EXPECT_EQ(visible, 1);
  QTableWidget* grid = form->StringGridF;
  ASSERT_EQ(grid->rowCount(), 4);
  const char* captions[] = {"Back fill brush style", "Footing brush style", "Pier brush style",
                            "Upstand brush style"};
  for (int r = 0; r < 4; ++r) EXPECT_EQ(grid->item(r, 0)->text(), captions[r]);
  // The defaults in grid order: horizontal, vertical, cross, forward diagonal.
  EXPECT_EQ(form->pBrushStyles, (std::array<TBrushStyle, 4>{bsHorizontal, bsVertical, bsCross, bsFDiagonal}));
  EXPECT_EQ(grid->columnWidth(0), 250);
  EXPECT_EQ(grid->rowHeight(3), 20);
  EXPECT_EQ(grid->editTriggers(), QAbstractItemView::NoEditTriggers);
  EXPECT_FALSE(TFormDodeDizuSetUserBrushes::StringGridFCanEditCell(1, 1));
  EXPECT_TRUE(form->brushStyleSelectorF->isHidden());
  form->reject();
}

TEST_F(FootColoursTest, ChangingThePierPatternChangesThePierStyleOnly) {
  const QByteArray before = Stored();
  // Kept as the base for the expected struct at the end; the Cancel in between must leave it still
  // current.
  const DodeDizuSystemDataSaveDataType opened = FootData();
  auto form = Open<TFormDodeDizuSetUserBrushes>();
  QTableWidget* grid = form->StringGridF;
  QComboBox* selector = form->brushStyleSelectorF;
  // A double click on a caption opens nothing.
  DoubleClick(grid, 2, 0);
  EXPECT_TRUE(selector->isHidden()) << "a caption opens nothing";
  DoubleClick(grid, 2, 1);
  ASSERT_FALSE(selector->isHidden());
  EXPECT_TRUE(selector->view()->isVisible()) << "dropped down";
  EXPECT_EQ(selector->currentData().toInt(), int(bsCross)) << "the row's own style";
  EXPECT_EQ(selector->count(), 8);
  EXPECT_EQ(selector->itemData(4, Qt::ToolTipRole).toString(), "FDiagonal");
  // The selector starts 3 pixels into the style column, measured on the page: with the grid at x =
  // 10 and a caption column of 250, that is 263.
  EXPECT_EQ(selector->x(), grid->columnWidth(0) + grid->x() + 3);
  const QRect cell = grid->visualRect(grid->model()->index(2, 1));
  // visualRect is relative to the viewport while the selector is placed on the page, so the corner
  // is mapped before the two are compared.
  const QPoint cellTop = grid->viewport()->mapTo(form->tsFooting, cell.topLeft());
  EXPECT_EQ(selector->y(), cellTop.y());
  // The user picks the last style of the dropped-down list.
  QAbstractItemView* list = selector->view();
  // End moves to the last of the eight entries and Return chooses it, which closes the selector.
  // The choice then sits in pBrushStyles until OK.
  QTest::keyClick(list, Qt::Key_End);
  QTest::keyClick(list, Qt::Key_Return);
  EXPECT_TRUE(selector->isHidden());
  EXPECT_EQ(form->pBrushStyles[2], bsDiagCross);
  EXPECT_EQ(FootData().PierBrushStyle, bsCross) << "only on OK";
  QTest::mouseClick(form->btnCancel, Qt::LeftButton);
  EXPECT_EQ(Stored(), before) << "Cancel";

  auto again = Open<TFormDodeDizuSetUserBrushes>();
  DoubleClick(again->StringGridF, 2, 1);
  QTest::keyClick(again->brushStyleSelectorF->view(), Qt::Key_End);
  QTest::keyClick(again->brushStyleSelectorF->view(), Qt::Key_Return);
  again->btnOK->click();
  DodeDizuSystemDataSaveDataType expected = opened;
  expected.PierBrushStyle = bsDiagCross;
  EXPECT_EQ(0, std::memcmp(&expected, &FootData(), sizeof expected));
  // Pier and up-stand are neighbouring rows, so a mix-up of their order would put the new style
  // here.
  EXPECT_EQ(FootData().UpStandBrushStyle, bsFDiagonal);
}

TEST_F(FootColoursTest, EachPatternCellIsDrawnWithItsStyle) {
  auto form = Open<TFormDodeDizuSetUserBrushes>();
  // Set directly in the form to get known patterns per row; the settings are not involved, as the
  // form is rejected at the end.
  form->pBrushStyles = {bsSolid, bsClear, bsHorizontal, bsVertical};
  QTableWidget* grid = form->StringGridF;
  // A selected or current cell may be painted with a highlight or focus frame, which would distort
  // the count of dark pixels.
  grid->clearSelection();
  grid->setCurrentItem(nullptr);
  const QImage shot = grid->viewport()->grab().toImage();
  auto blackShare = [&](int row) {
    // The inset of 5 pixels a side keeps grid lines and cell edges out: a cell of 200 by 20 leaves
    // 190 by 10, or 1900 pixels, of which 0.05 is 95.
    const QRect box = grid->visualRect(grid->model()->index(row, 1)).adjusted(5, 5, -5, -5);
    int black = 0;
    // QRect's bottom and right are the last pixels inside the box, hence the inclusive limits,
    // which match width times height below.
    for (int y = box.top(); y <= box.bottom(); ++y)
      for (int x = box.left(); x <= box.right(); ++x) black += qGray(shot.pixel(x, y)) < 64;
    return double(black) / (box.width() * box.height());
  };
  EXPECT_GT(blackShare(0), 0.95) << "solid";
  EXPECT_LT(blackShare(1), 0.05) << "clear";
  EXPECT_GT(blackShare(2), 0.05) << "horizontal lines";
  // The upper limit tells separate lines from a filled cell, which would pass the lower limit
  // alone.
  EXPECT_LT(blackShare(2), 0.5);
  EXPECT_GT(blackShare(3), 0.05) << "vertical lines";
  form->reject();
}

TEST_F(FootColoursTest, Screenshots) {
  auto colours = Open<TFormDodeDizuSetUserColors>();
  colours->pcMain->setCurrentWidget(colours->tsFooting);
  QCoreApplication::processEvents();
  SaveReviewShot(colours.get(), "foot_user_colors");
  colours->reject();
  auto brushes = Open<TFormDodeDizuSetUserBrushes>();
  SaveReviewShot(brushes.get(), "foot_user_brushes");
  DoubleClick(brushes->StringGridF, 2, 1);
  SaveReviewShot(brushes.get(), "foot_user_brushes_selector");
  // The dropped-down list is in a window of its own, so a shot of the form does not include it.
  if (QWidget* popup = brushes->brushStyleSelectorF->view()->window()) SaveReviewShot(popup, "foot_user_brushes_list");
  brushes->reject();
}

}  // namespace
