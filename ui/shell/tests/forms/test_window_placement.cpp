// Where a large window opens on a work area: on a first start most of a
// 1280 x 1024 screen, never less than 900 x 650 where the screen holds it,
// and a rectangle the user left it at moved back inside the screen.
#include <gtest/gtest.h>

#include "VeskWindowPlacement.h"
#include "VeskWindowState.h"

namespace {

TEST(WindowPlacement, AFirstStartOpensLargeAndCentredInsideTheWorkArea) {
  const struct {
    QRect work;
    QSize least;
  } rows[] = {
      {QRect(0, 0, 1280, 1024), QSize(900, 650)},    // Xvfb, no task bar
      {QRect(0, 0, 1280, 984), QSize(900, 650)},     // a task bar below
      {QRect(1920, 40, 1280, 984), QSize(900, 650)}, // a second screen
      {QRect(0, 0, 1920, 1040), QSize(900, 650)},
  };
  for (const auto& row : rows) {
    const QRect r = VeskLargeOpeningRect(row.work);
    EXPECT_TRUE(row.work.contains(r)) << row.work.width() << " x " << row.work.height();
    EXPECT_GE(r.width(), row.least.width());
    EXPECT_GE(r.height(), row.least.height());
    EXPECT_LE(std::abs((r.left() - row.work.left()) - (row.work.right() - r.right())), 1);
    EXPECT_LE(std::abs((r.top() - row.work.top()) - (row.work.bottom() - r.bottom())), 1);
  }
  // 1280 x 1024: nine tenths of it.
  EXPECT_EQ(VeskLargeOpeningRect(QRect(0, 0, 1280, 1024)), QRect(64, 51, 1152, 921));
}

TEST(WindowPlacement, AWantedSizeIsRaisedToTheLeastAndCutToASmallScreen) {
  // A floating viewer's own 324 x 200 opens at the least size.
  EXPECT_EQ(VeskOpeningRect(QRect(0, 0, 1280, 1024), QSize(324, 200)).size(), QSize(900, 650));
  // On a screen smaller than that, inside it all the same.
  const QRect small(0, 0, 800, 600);
  const QRect r = VeskOpeningRect(small, QSize(900, 650));
  EXPECT_TRUE(small.contains(r));
  EXPECT_LT(r.width(), 800);
  EXPECT_LT(r.height(), 600);
}

TEST(WindowPlacement, ASavedRectangleOffTheScreenComesBackInsideAtItsSize) {
  const QRect work(0, 0, 1280, 1024);
  const struct {
    QRect saved, placed;
  } rows[] = {
      {QRect(100, 80, 1000, 700), QRect(100, 80, 1000, 700)},     // inside: as left
      {QRect(900, 600, 1000, 700), QRect(280, 324, 1000, 700)},   // off the right and bottom
      {QRect(-300, -50, 1000, 700), QRect(0, 0, 1000, 700)},      // off the left and top
      {QRect(10, 10, 1600, 1200), QRect(0, 0, 1280, 1024)},       // larger than the screen
  };
  for (const auto& row : rows) EXPECT_EQ(VeskFitIntoWorkArea(row.saved, work), row.placed) << row.saved.x();
}

TEST(WindowPlacement, OnlyTheRecordsDefaultsCountAsNeverPlaced) {
  VeskLastScreenPositionClass position(nullptr);
  EXPECT_TRUE(VeskNeverPlaced(position));
  position.setFormWidth(1000);
  EXPECT_FALSE(VeskNeverPlaced(position));
  VeskLastScreenPositionClass maximised(nullptr);
  maximised.setFormMaximized(true);
  EXPECT_FALSE(VeskNeverPlaced(maximised));
}

}  // namespace
