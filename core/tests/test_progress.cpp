/*
 * Checks how a progress reporter turns range and position into a percentage and a text, and how
 * the helper functions start, set and step it. The helpers accept a null reporter and then do
 * nothing.
 */
#include <gtest/gtest.h>

#include "QtPrinters.h"
#include "VeskProgress.h"

TEST(ProgressTest, RatioAndMessage) {
  QString shown;
  VeskProgressClass p([&](const QString& text, int) { shown = text; });
  p.setCaption(QStringLiteral("Loading"));
  p.setMin(0);
  // An empty range counts as finished: 100 percent, with no division by zero.
  p.setMax(0);
  p.Update();
  EXPECT_EQ(shown, QStringLiteral("Loading...100%"));
  const struct {
    int min, max, pos, ratio;
  } cases[] = {{0, 3, 1, 33}, {0, 3, 2, 66}, {10, 20, 15, 50}, {0, 100, 0, 0}, {5, 5, 9, 100}};
  // Ratios are cut, not rounded: 2 of 3 gives 66.
  for (const auto& c : cases) {
    p.setMin(c.min);
    p.setMax(c.max);
    p.setPosition(c.pos);
    EXPECT_EQ(p.ratio(), c.ratio) << c.min << ' ' << c.max << ' ' << c.pos;
  }
  p.setCaption(QStringLiteral("Saving"));
  EXPECT_EQ(p.ratio(), 100);
}

TEST(ProgressTest, StartKeepsTheRangeForZeroBounds) {
  VeskProgressClass p;
  StartProgress(&p, QStringLiteral("Calc"), 0, 40);
  EXPECT_EQ(p.max(), 40);
  p.setPosition(7);
  // Two zero bounds keep the range 0 to 40 but reset the position, so position 10 then gives 25
  // percent.
  StartProgress(&p, QStringLiteral("Again"), 0, 0);
  EXPECT_EQ(p.max(), 40);
  EXPECT_EQ(p.position(), 0);
  SetProgressPosition(&p, 10);
  EXPECT_EQ(p.ratio(), 25);
  StartProgress(nullptr, QStringLiteral("none"), 1, 2);  // no reporter: nothing happens
  SetProgressPosition(nullptr, 3);
}

TEST(ProgressTest, StepWrapsToTheMinimum) {
  int paints = 0;
  VeskProgressClass p([&](const QString&, int) { ++paints; });
  p.setMin(2);
  p.setMax(4);
  p.setPosition(3);
  StepProgress(&p);
  EXPECT_EQ(p.position(), 4);
  StepProgress(&p);
  EXPECT_EQ(p.position(), 2);
  EXPECT_EQ(paints, 2);
  StepProgress(nullptr);
}
