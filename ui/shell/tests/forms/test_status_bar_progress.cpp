#include <gtest/gtest.h>

#include <QLabel>
#include <QProgressBar>
#include <QStatusBar>

#include "VeskStatusBarProgress.h"
#include "WidgetTestApp.h"

namespace {

TEST(StatusBarProgressTest, BarPlacementInThePanel) {
  const QRect panel(QPoint(10, 2), QPoint(109, 21));  // 100 wide, 20 high
  const struct {
    TProgressVAlign align;
    QRect expected;
  } cases[] = {
      {_prTop, QRect(10, 2, 100, 8)},
      {_prCenter, QRect(10, 2 + (19 - 8 + 1) / 2, 100, 8)},
      {_prBottom, QRect(10, 21 - 8, 100, 8)},
      {_prClient, QRect(10, 2, 100, 20)},
  };
  for (const auto& c : cases) EXPECT_EQ(ProgressBarRect(panel, 8, c.align), c.expected) << int(c.align);
}

TEST(StatusBarProgressTest, PanelsShowCaptionPercentageAndBarAndAreEmptiedAfterwards) {
  WidgetTestApp();
  QStatusBar bar;
  auto* message = new QLabel(&bar);
  auto* progress = new QLabel(&bar);
  bar.addWidget(message, 1);
  bar.addPermanentWidget(progress);
  progress->setFixedSize(120, 20);
  bar.show();
  {
    VeskStatusBarProgress p(&bar, message, progress);
    p.setCaption(QStringLiteral("Loading"));
    p.setMin(0);
    p.setMax(3);
    p.setPosition(1);
    p.Update();
    EXPECT_EQ(message->text(), QStringLiteral("Loading...33%"));
    EXPECT_TRUE(p.bar()->isVisible());
    EXPECT_EQ(p.bar()->width(), progress->width());
    EXPECT_EQ(p.bar()->value(), 1);
    StartProgress(&p, QStringLiteral("Saving"), 0, 0);  // a maximum of 0 keeps 3
    EXPECT_EQ(message->text(), QStringLiteral("Saving...0%"));
    p.setMax(0);
    p.Update();
    EXPECT_EQ(message->text(), QStringLiteral("Saving...100%"));
  }
  EXPECT_TRUE(message->text().isEmpty());
  EXPECT_TRUE(progress->text().isEmpty());
}

TEST(StatusBarProgressTest, AStatusBarFreedFirstIsLeftAlone) {
  WidgetTestApp();
  auto* bar = new QStatusBar;
  auto* message = new QLabel(bar);
  auto* progress = new QLabel(bar);
  auto p = std::make_unique<VeskStatusBarProgress>(bar, message, progress);
  p->Update();
  delete bar;
  p->setPosition(50);
  p->Update();
  p.reset();  // no use of the freed panels
}

}  // namespace
