// The status legend lists the ten statuses under its stored headings.
#include <gtest/gtest.h>

#include <QHeaderView>

#include "VeskMemberStatusLegendViewer.h"
#include "WidgetTestApp.h"

// Checks the legend dialog on its own, without a model or settings: the texts and image numbers of
// its grid, then its Help and Close buttons.
TEST(MemberStatusLegendViewer, ShowsTenRowsUnderTheStoredHeadingsWithTheirIcons) {
  WidgetTestApp();
  TFormVeskMemberStatusLegendViewer d;
  ASSERT_EQ(d.StringGrid->rowCount(), 10);
  EXPECT_EQ(d.StringGrid->horizontalHeaderItem(0)->text(), QStringLiteral("Legend"));
  EXPECT_EQ(d.StringGrid->horizontalHeaderItem(1)->text(), QStringLiteral("Descriprion"));
  EXPECT_EQ(d.StringGrid->item(0, 1)->text(), QStringLiteral("Calculated OK"));
  EXPECT_EQ(d.StringGrid->item(9, 1)->text(), QStringLiteral("Frame data changed - locked"));
  const int images[] = {1, 2, 3, 4, 5, 11, 12, 13, 14, 15};
  // Each row keeps its image number in the item's user data. Rows 0 to 4 hold 1 to 5 and rows 5 to
  // 9 hold 11 to 15, so row 5 has 11, not 6.
  for (int r = 0; r < 10; ++r) EXPECT_EQ(d.StringGrid->item(r, 0)->data(Qt::UserRole).toInt(), images[r]);
  EXPECT_NE(MarkStatusIcon(1), MarkStatusIcon(11)) << "a locked status looks different";
  EXPECT_TRUE(d.btnClose->isDefault());
  // Set before show, so that no help file can be found when the button's state is checked.
  d.programPath = QStringLiteral("/nonexistent/");
  d.show();
  EXPECT_FALSE(d.btnHelp->isEnabled()) << "no help file";
  d.btnClose->click();
  EXPECT_EQ(d.result(), QDialog::Accepted);
}
