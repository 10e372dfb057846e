/*
 * Drives the two drawing tool bars with simulated clicks and triggered actions and checks what
 * reaches the view behind them. The paint box bar works on a real TVeskPaintBox, whose state, zoom
 * scale and timer show the effect of each button. The OpenGL bar talks to its view through
 * IVeskOpenGLToolBarView, so a small fake stands in for the scene and keeps what was set.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QTest>
#include <QToolButton>

#include "VeskDrawingToolbars.h"
#include "VeskPaintBox.h"
#include "WidgetTestApp.h"

namespace {

// Zoom select is switched on before each of the first two actions, so that the zoom button and
// MoveLeft can both be seen to end it.
TEST(PaintBoxToolBar, ZoomButtonsZoomWhileHeldAndLeaveZoomSelect) {
  WidgetTestApp();
  TVeskPaintBox box;
  box.setWorldRect(TVeskRectF{0, 100, 100, 0});
  TFrameVeskPaintBoxToolBar bar;
  bar.setPaintBox(&box);
  EXPECT_EQ(bar.btnZoomIn()->toolTip(), "Zoom In");
  EXPECT_EQ(bar.btnZoomOut()->toolTip(), "Zoom Out");
  EXPECT_EQ(bar.btnRestore()->toolTip(), "Zoom Restore");
  EXPECT_EQ(bar.btnSelect()->toolTip(), "Zoom Select");

  QTest::mouseClick(bar.btnSelect(), Qt::LeftButton);
  EXPECT_TRUE(bar.btnSelect()->isChecked());
  EXPECT_EQ(box.state(), _zoomWindowMode);

  // Pressed and not released: the first zoom step comes with the press itself, and the timer then
  // runs until the release stops it.
  QTest::mousePress(bar.btnZoomIn(), Qt::LeftButton);
  EXPECT_FALSE(bar.btnSelect()->isChecked());
  EXPECT_EQ(box.state(), _searchMode);
  EXPECT_GT(box.zoomScale(), 1.0);
  EXPECT_TRUE(box.zoomTimerEnabled());
  QTest::mouseRelease(bar.btnZoomIn(), Qt::LeftButton);
  EXPECT_FALSE(box.zoomTimerEnabled());

  QTest::mouseClick(bar.btnSelect(), Qt::LeftButton);
  // Moving shares the timer with zooming, so StopMove has to switch it off.
  bar.MoveLeft();
  EXPECT_EQ(box.state(), _searchMode);
  EXPECT_TRUE(box.zoomTimerEnabled());
  bar.StopMove();
  EXPECT_FALSE(box.zoomTimerEnabled());

  int resets = 0;
  bar.onResetMode = [&](TFrameVeskPaintBoxToolBar* sender) {
    EXPECT_EQ(sender, &bar);
    ++resets;
  };
  QTest::mouseClick(bar.btnRestore(), Qt::LeftButton);
  EXPECT_EQ(box.zoomScale(), 1.0);
  EXPECT_EQ(resets, 1);
}

TEST(PaintBoxToolBar, WithoutAPaintBoxButtonsDoNothing) {
  WidgetTestApp();
  TVeskPaintBox other;  // a box the bar was never given
  other.setWorldRect(TVeskRectF{0, 100, 100, 0});
  TFrameVeskPaintBoxToolBar bar;
  int resets = 0;
  bar.onResetMode = [&](TFrameVeskPaintBoxToolBar*) { ++resets; };

  QTest::mouseClick(bar.btnSelect(), Qt::LeftButton);
  EXPECT_TRUE(bar.btnSelect()->isChecked());
  QTest::mousePress(bar.btnZoomOut(), Qt::LeftButton);
  EXPECT_FALSE(bar.btnSelect()->isChecked());  // leaving zoom-select needs no box
  QTest::mouseRelease(bar.btnZoomOut(), Qt::LeftButton);
  bar.MoveLeft();
  bar.StopMove();
  QTest::mouseClick(bar.btnRestore(), Qt::LeftButton);
  EXPECT_EQ(resets, 1);  // the owner still hears of the restore

  EXPECT_EQ(bar.paintBox(), nullptr);
  EXPECT_EQ(other.zoomScale(), 1.0);
  EXPECT_EQ(other.state(), _searchMode);
  EXPECT_FALSE(other.zoomTimerEnabled());
}

// Keeps the distance it is given, since the bar reads it, scales it and writes it back.
class FakeView : public IVeskOpenGLToolBarView {
 public:
  void setCameraMoveMode(VeskToolBarMoveMode m) override { mode = m; }
  double cameraDistance() const override { return distance; }
  void setCameraDistance(double d) override { distance = d; }
  void RepaintView() override { ++repaints; }
  VeskToolBarMoveMode mode = VeskToolBarMoveMode::Spin;
  double distance = 10;
  int repaints = 0;
};

TEST(OpenGLToolBar, ListedModesShowTheirButtonsAndSizeTheBar) {
  WidgetTestApp();
  TFrameVeskOpenGLToolBar bar;
  // One bit for each mode, and 24 pixels of width for each listed button: two give 48, and the
  // seven bits of 0x7F below give 168.
  bar.setListedOpenGLModes(OpenGLModeBit(mt_Select) | OpenGLModeBit(mt_Spin));
  EXPECT_EQ(bar.width(), 48);
  for (int m = 0; m < NumberOfOpenGLModeTypes; ++m)
    EXPECT_EQ(bar.button(OpenGLModeType(m))->isHidden(), m > mt_Spin) << m;

  bar.setListedOpenGLModes(0x7F);
  EXPECT_EQ(bar.width(), 7 * 24);
  EXPECT_FALSE(bar.button(mt_SelectWindow)->isHidden());
}

TEST(OpenGLToolBar, ActionsSetTheMoveModeAndZoomItemsScaleTheDistance) {
  WidgetTestApp();
  TFrameVeskOpenGLToolBar bar;
  FakeView view;
  bar.setOpenGLControl(&view);
  // The fake starts in Spin, so Select goes first; otherwise Rotate would pass without doing
  // anything.
  bar.ActionSelect->trigger();
  EXPECT_EQ(view.mode, VeskToolBarMoveMode::None);
  bar.ActionRotate->trigger();
  EXPECT_EQ(view.mode, VeskToolBarMoveMode::Spin);
  bar.ActionInOut->trigger();
  EXPECT_EQ(view.mode, VeskToolBarMoveMode::InOut);

  const QList<QAction*> menus = bar.ppmZoomInOut()->actions();
  ASSERT_EQ(menus.size(), 2);
  EXPECT_EQ(menus[0]->text(), "Zoom in");
  EXPECT_EQ(menus[1]->text(), "Zoom out");
  const QList<QAction*> in = menus[0]->menu()->actions();
  const QList<QAction*> out = menus[1]->menu()->actions();
  ASSERT_EQ(in.size(), 4);
  EXPECT_EQ(in[0]->text(), "20 %");
  EXPECT_EQ(in[3]->data().toInt(), -80);
  EXPECT_EQ(out[1]->data().toInt(), 40);

  // Each item scales the distance as it stands at that moment: 10 less 20 % is 8, and 8 plus 20 %
  // is 9.6, not 10 again. Every change repaints once.
  in[0]->trigger();
  EXPECT_DOUBLE_EQ(view.distance, 8.0);
  out[0]->trigger();
  EXPECT_DOUBLE_EQ(view.distance, 9.6);
  EXPECT_EQ(view.repaints, 2);
}

}  // namespace
