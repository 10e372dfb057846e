/*
 * Runs FittedResultsBitmap over a table of reported extents. The callback paints a small red
 * corner, so the test can tell drawn pixels from the white fill left at the far corner.
 */
#include <gtest/gtest.h>

#include <QPainter>

#include "VeskPaintBoxView.h"
#include "WidgetTestApp.h"

namespace {

struct FitCase {
  int right, bottom;  // extent the drawing reports
  int width, height;  // bitmap: extent plus an 8-pixel margin, kept to 10..4000 by 10..8000
};

// 100 + 8 gives 108; 0 + 8 = 8 is raised to 10; 9008 is cut to 4000 and to 8000; -20 + 8 = -12 is
// raised to 10, while 3 + 8 = 11 stands.
const FitCase kFits[] = {
    {100, 50, 108, 58},
    {0, 0, 10, 10},
    {9000, 9000, 4000, 8000},
    {-20, 3, 10, 11},
};

TEST(FittedResultsBitmap, SizesTheBitmapToTheDrawnExtent) {
  WidgetTestApp();
  for (const FitCase& c : kFits) {
    SCOPED_TRACE(::testing::Message() << c.right << " x " << c.bottom);
    int calls = 0;
    const QImage bitmap = FittedResultsBitmap(
        [&](QImage& image, TVeskRect& extent) {
          ++calls;
          extent.Create(0, 0, c.right, c.bottom);
          QPainter(&image).fillRect(0, 0, 2, 2, Qt::red);
        },
        Qt::white);
    EXPECT_EQ(calls, 2);  // measured, then drawn
    EXPECT_EQ(bitmap.size(), QSize(c.width, c.height));
    EXPECT_EQ(bitmap.pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(bitmap.pixelColor(c.width - 1, c.height - 1), QColor(Qt::white));
  }
}

}  // namespace
