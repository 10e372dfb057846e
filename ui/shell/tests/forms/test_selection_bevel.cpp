#include <gtest/gtest.h>

#include <QMouseEvent>

#include "VeskSelectionBevel.h"
#include "WidgetTestApp.h"

namespace {

// Mouse events with explicit screen positions: the bevel works in screen
// coordinates so that its own moves do not disturb a drag.
class BevelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WidgetTestApp();
    view_ = std::make_unique<QWidget>();
    view_->resize(400, 300);
    bevel_ = new TVeskSelectionBevel(view_.get());
    bevel_->setGeometry(100, 80, 120, 90);
    bevel_->UpdateHandles();
  }
  void Send(QEvent::Type type, QPoint local, QPoint screen) {
    QMouseEvent e(type, local, local, screen, Qt::LeftButton,
                  type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(bevel_, &e);
  }
  void Press(QPoint local) { Send(QEvent::MouseButtonPress, local, kOrigin + local); }
  void MoveBy(QPoint local, QPoint screenDelta) { Send(QEvent::MouseMove, local, kOrigin + local + screenDelta); }
  void Release() { Send(QEvent::MouseButtonRelease, {0, 0}, kOrigin); }

  const QPoint kOrigin{1000, 1000};
  std::unique_ptr<QWidget> view_;
  TVeskSelectionBevel* bevel_ = nullptr;
};

TEST_F(BevelTest, HandleCentresAndHitArea) {
  struct Case {
    THandleType type;
    QPoint centre;
  };
  const int W = 120, H = 90;
  const Case cases[] = {{ht_ResizeTL, {5, 4}},         {ht_ResizeTop, {W / 2, 4}},   {ht_ResizeTR, {W - 5, 5}},
                        {ht_ResizeLeft, {4, H / 2}},   {ht_ResizeRight, {W - 5, H / 2}},
                        {ht_ResizeBL, {4, H - 5}},     {ht_ResizeBottom, {W / 2, H - 5}},
                        {ht_ResizeBR, {W - 5, H - 5}}};
  ASSERT_EQ(bevel_->handleList().Count(), 8);
  for (int i = 0; i < 8; ++i) {
    const CCEditFormHandleClass* h = bevel_->handleList().GetItem(i + 1);
    SCOPED_TRACE(i);
    EXPECT_EQ(h->handleType(), cases[i].type);
    EXPECT_EQ(h->worldPos(), cases[i].centre);
  }
  EXPECT_EQ(bevel_->handleList().GetItem(0), nullptr);
  EXPECT_EQ(bevel_->handleList().GetItem(9), nullptr);

  // An 8-pixel handle answers on 7 x 7 pixels, edges excluded.
  const CCEditFormHandleClass* tl = bevel_->handleList().GetItem(1);
  EXPECT_TRUE(tl->PointOverHandle({2, 1}));
  EXPECT_TRUE(tl->PointOverHandle({8, 7}));
  EXPECT_FALSE(tl->PointOverHandle({1, 4}));
  EXPECT_FALSE(tl->PointOverHandle({9, 4}));
  EXPECT_FALSE(tl->PointOverHandle({5, 8}));
}

TEST_F(BevelTest, DragsMoveOrResizeByTheHandlePressed) {
  struct Case {
    const char* name;
    QPoint press;  // local
    QPoint delta;  // screen motion
    QRect expected;
  };
  const Case cases[] = {
      {"inside moves", {60, 45}, {15, -10}, {115, 70, 120, 90}},
      {"left keeps right edge", {4, 45}, {30, 7}, {130, 80, 90, 90}},
      {"top keeps bottom edge", {60, 4}, {3, 20}, {100, 100, 120, 70}},
      {"right", {115, 45}, {-20, 5}, {100, 80, 100, 90}},
      {"bottom", {60, 85}, {0, 25}, {100, 80, 120, 115}},
      {"top-left corner", {5, 4}, {-10, -10}, {90, 70, 130, 100}},
      {"bottom-right corner", {115, 85}, {10, 20}, {100, 80, 130, 110}},
      {"left past the right edge", {4, 45}, {150, 0}, {250, 80, 0, 90}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    bevel_->setGeometry(100, 80, 120, 90);
    bevel_->UpdateHandles();
    Press(c.press);
    MoveBy(c.press, c.delta);
    Release();
    EXPECT_EQ(bevel_->geometry(), c.expected);
    EXPECT_FALSE(bevel_->mouseIsDown());
  }
}

TEST_F(BevelTest, SmallMotionsAddUpUntilTheyPassTwoPixels) {
  Press({60, 45});
  MoveBy({60, 45}, {1, 0});
  MoveBy({60, 45}, {2, 0});
  EXPECT_EQ(bevel_->pos(), QPoint(100, 80));
  MoveBy({60, 45}, {3, 0});
  EXPECT_EQ(bevel_->geometry(), QRect(103, 80, 120, 90));
  Release();
}

TEST_F(BevelTest, DisabledBevelAndMovesWithoutAPressDoNothing) {
  MoveBy({60, 45}, {30, 30});
  Release();
  EXPECT_EQ(bevel_->geometry(), QRect(100, 80, 120, 90));

  bevel_->setEnabled(false);
  Press({60, 45});
  EXPECT_FALSE(bevel_->mouseIsDown());
  MoveBy({60, 45}, {30, 30});
  EXPECT_EQ(bevel_->geometry(), QRect(100, 80, 120, 90));
}

TEST_F(BevelTest, CursorShowsTheDragAndMouseEventsComeFirst) {
  QList<QEvent::Type> seen;
  bevel_->OnMouseDown = [&](TVeskSelectionBevel*, QMouseEvent* e) {
    seen << e->type();
    EXPECT_FALSE(bevel_->mouseIsDown());  // before the bevel's own handling
  };
  Press({5, 4});
  EXPECT_EQ(bevel_->cursor().shape(), Qt::SizeFDiagCursor);
  EXPECT_EQ(bevel_->currentHandle(), bevel_->handleList().GetItem(1));
  Release();
  Press({60, 45});
  EXPECT_EQ(bevel_->cursor().shape(), Qt::SizeAllCursor);
  EXPECT_EQ(bevel_->currentHandle(), nullptr);
  Release();
  EXPECT_EQ(bevel_->cursor().shape(), Qt::ArrowCursor);
  EXPECT_EQ(seen.size(), 2);
}

TEST_F(BevelTest, PaintPlacesTheHandlesAndDrawsTheFrame) {
  bevel_->resize(60, 40);
  const QImage image = bevel_->grab().toImage();
  EXPECT_EQ(bevel_->handleList().GetItem(8)->worldPos(), QPoint(55, 35));
  // Handle outline in black at the bottom-right corner handle.
  EXPECT_EQ(QColor(image.pixel(51, 31)), QColor(Qt::black));
}

}  // namespace
