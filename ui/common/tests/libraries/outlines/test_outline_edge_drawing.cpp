// Drawing outline edges without a window: typed offsets, distance and
// angle, Ctrl angle steps, the Shift axis lock, node snapping, and the
// limits that keep a drawn point a whole millimetre the outline can sum.
#include <gtest/gtest.h>

#include <cmath>

#include "CommonOutline.h"
#include "VeskOutlineEdgeDrawing.h"
#include "VeskPaintBox.h"
#include "WidgetTestApp.h"

namespace {

class OutlineEdgeDrawingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WidgetTestApp();
    view.SetBounds(0, 0, 800, 600);
    TVeskRectF world;
    world.Create(-500, 1500, 1500, -500);
    view.setWorldRect(world);
  }
  // A pixel the given angle and length away from the start pixel.
  QPoint PixelAt(double degrees, double length) const {
    const QPoint s = drawing.startPixel();
    return QPoint(int(std::lround(s.x() + length * std::cos(degrees * M_PI / 180))),
                  int(std::lround(s.y() - length * std::sin(degrees * M_PI / 180))));
  }
  void Chain(std::initializer_list<QPoint> points) {
    const std::vector<QPoint> p(points);
    for (size_t i = 0; i + 1 < p.size(); ++i) outline.CreateAndAddEdge(p[i], p[i + 1], true);
  }

  TVeskPaintBox view;
  CommonOutlineClass outline{nullptr};
  VeskOutlineEdgeDrawing drawing{&outline, &view};
};

TEST_F(OutlineEdgeDrawingTest, TypedOffsetsDrawAClosedSquareEndingOnTheFirstNode) {
  ASSERT_EQ(outline.outlineType(), olt_User);
  drawing.Start();
  // An empty outline starts at the origin at once.
  ASSERT_TRUE(drawing.drawing());
  EXPECT_FALSE(drawing.firstPointPending());
  EXPECT_EQ(drawing.startPointActual(), QPoint(0, 0));
  const std::pair<VeskDrawingBox, int> typed[] = {{VeskDrawingBox::OffsetX, 1000},
                                                  {VeskDrawingBox::OffsetY, 1000},
                                                  {VeskDrawingBox::OffsetX, -1000},
                                                  {VeskDrawingBox::OffsetY, -1000}};
  for (const auto& [box, value] : typed) {
    ASSERT_TRUE(drawing.TypeInto(box, value));
    ASSERT_TRUE(drawing.AddDrawnEdge());
    // The next edge starts where this one ended, its offsets at 0.
    EXPECT_EQ(drawing.boxes().offsetX, 0);
    EXPECT_EQ(drawing.boxes().offsetY, 0);
  }
  ASSERT_EQ(outline.numberOfEdges(), 4);
  ASSERT_EQ(outline.numberOfNodes(), 4);
  const QPoint expected[][2] = {{{0, 0}, {1000, 0}}, {{1000, 0}, {1000, 1000}}, {{1000, 1000}, {0, 1000}},
                                {{0, 1000}, {0, 0}}};
  for (int i = 1; i <= 4; ++i) {
    EXPECT_EQ(outline.GetEdge(i)->INode()->P(), expected[i - 1][0]) << i;
    EXPECT_EQ(outline.GetEdge(i)->JNode()->P(), expected[i - 1][1]) << i;
  }
  // The last edge ends on the first node itself, and the next starts there.
  EXPECT_EQ(outline.GetEdge(4)->JNode(), outline.GetEdge(1)->INode());
  EXPECT_EQ(drawing.startPointActual(), QPoint(0, 0));
  EXPECT_EQ(drawing.startNodeNumber(), 1);
  EXPECT_TRUE(outline.Validate(nullptr, nullptr, QString(), false));
}

TEST_F(OutlineEdgeDrawingTest, DistanceAndAngleGiveTheOffsetsAndTheOffsetsGiveThem) {
  drawing.Start();
  // 1000 at 90 degrees: cos 90 = 0, sin 90 = 1 exactly, so (0, 1000).
  ASSERT_TRUE(drawing.TypeInto(VeskDrawingBox::Distance, 1000));
  ASSERT_TRUE(drawing.TypeInto(VeskDrawingBox::Angle, 90));
  EXPECT_EQ(drawing.boxes().offsetX, 0);
  EXPECT_EQ(drawing.boxes().offsetY, 1000);
  EXPECT_EQ(drawing.endPointActual(), QPoint(0, 1000));
  // The band points straight up from the start.
  EXPECT_EQ(drawing.endPixel().x(), drawing.startPixel().x());
  EXPECT_LT(drawing.endPixel().y(), drawing.startPixel().y());
  // Offsets (300, 400): distance sqrt(300^2 + 400^2) = 500, angle
  // atan(400/300) = 53.13 -> 53; (-300, -400) lies at 180 + 53.13 -> 233.
  ASSERT_TRUE(drawing.TypeInto(VeskDrawingBox::OffsetX, 300));
  ASSERT_TRUE(drawing.TypeInto(VeskDrawingBox::OffsetY, 400));
  EXPECT_EQ(drawing.boxes().distance, 500);
  EXPECT_EQ(drawing.boxes().angle, 53);
  ASSERT_TRUE(drawing.TypeInto(VeskDrawingBox::OffsetX, -300));
  ASSERT_TRUE(drawing.TypeInto(VeskDrawingBox::OffsetY, -400));
  EXPECT_EQ(drawing.boxes().angle, 233);
  // Distance 1000 at 30 degrees: (866.03, 500) -> (866, 500).
  ASSERT_TRUE(drawing.TypeInto(VeskDrawingBox::Distance, 1000));
  ASSERT_TRUE(drawing.TypeInto(VeskDrawingBox::Angle, 30));
  EXPECT_EQ(drawing.endPointActual(), QPoint(866, 500));
}

TEST_F(OutlineEdgeDrawingTest, CtrlSnapsTheDirectionToTheRotationStep) {
  // h = d div s, plus 1 when d mod s > [s/2]: 15 = 1*10 + 5, 5 > 5 no -> 10;
  // 16: 6 > 5 -> 20; with s = 5, [2.5] = 2 (half to even): 12 = 2*5 + 2,
  // 2 > 2 no -> 10; 13: 3 > 2 -> 15; 356: 6 > 5 -> 360, the same as 0.
  const struct {
    int step, direction, snapped;
  } cases[] = {{10, 15, 10}, {10, 16, 20}, {5, 12, 10}, {5, 13, 15}, {10, 356, 0}, {90, 46, 90}};
  for (const auto& c : cases) EXPECT_EQ(VeskOutlineEdgeDrawing::SnapAngle(c.direction, c.step), c.snapped) << c.direction;

  drawing.Start();
  for (const auto& c : cases) {
    ASSERT_TRUE(drawing.setRotationStep(c.step));
    // 200 pixels out: the rounded pixel keeps the direction to a tenth.
    drawing.MouseMove(PixelAt(c.direction, 200), false, true);
    EXPECT_EQ(drawing.boxes().angle, c.snapped) << c.direction;
  }
  // At 0 or 180 the end keeps the start's Y exactly, at 90 or 270 its X.
  ASSERT_TRUE(drawing.setRotationStep(90));
  drawing.MouseMove(PixelAt(85, 150), false, true);
  EXPECT_EQ(drawing.endPointActual().x(), drawing.startPointActual().x());
  drawing.MouseMove(PixelAt(183, 150), false, true);
  EXPECT_EQ(drawing.endPointActual().y(), drawing.startPointActual().y());
}

TEST_F(OutlineEdgeDrawingTest, RotationStepTakesWholeDegreesFrom1To90) {
  for (int refused : {0, -10, 91}) {
    EXPECT_FALSE(drawing.setRotationStep(refused)) << refused;
    EXPECT_EQ(drawing.rotationStep(), 10);
  }
  EXPECT_TRUE(drawing.setRotationStep(1));
  EXPECT_TRUE(drawing.setRotationStep(90));
  // A step below 1 never reaches the division.
  EXPECT_EQ(VeskOutlineEdgeDrawing::SnapAngle(37, 0), 37);
}

TEST_F(OutlineEdgeDrawingTest, ShiftHoldsTheEndOnTheAxisFartherFromTheStart) {
  drawing.Start();
  const QPoint s = drawing.startPixel();
  drawing.MouseMove(s + QPoint(100, -20), true, false);
  EXPECT_EQ(drawing.endPointActual().y(), 0);
  EXPECT_GT(drawing.endPointActual().x(), 0);
  EXPECT_EQ(drawing.boxes().angle, 0);
  // 30 right and 30 up: equal distances give the vertical.
  drawing.MouseMove(s + QPoint(30, -30), true, false);
  EXPECT_EQ(drawing.endPointActual().x(), 0);
  EXPECT_EQ(drawing.boxes().angle, 90);
}

TEST_F(OutlineEdgeDrawingTest, AClickWithin80MmOfANodeEndsOnItAndFartherAddsANode) {
  Chain({{0, 0}, {1000, 0}, {1000, 1000}});
  ASSERT_EQ(outline.numberOfNodes(), 3);
  drawing.Start();
  ASSERT_TRUE(drawing.firstPointPending());
  // The first click lands beside the node (1000, 1000) and starts on it.
  drawing.MouseMove(drawing.PixelOf(QPoint(1030, 1020)), false, false);
  EXPECT_EQ(drawing.highlightedNodeNumber(), 3);
  drawing.LeftButton(drawing.PixelOf(QPoint(1030, 1020)));
  ASSERT_FALSE(drawing.firstPointPending());
  EXPECT_EQ(drawing.startPointActual(), QPoint(1000, 1000));
  EXPECT_EQ(drawing.startNodeNumber(), 3);

  // 60 mm beside (0, 0): the pixel's world point is within a few mm of it.
  const QPoint near = drawing.PixelOf(QPoint(60, 0));
  ASSERT_NEAR(drawing.WorldOf(near).x(), 60, 5);
  drawing.MouseMove(near, false, false);
  ASSERT_TRUE(drawing.LeftButton(near));
  EXPECT_EQ(outline.numberOfNodes(), 3);
  EXPECT_EQ(outline.GetEdge(3)->JNode()->P(), QPoint(0, 0));
  EXPECT_EQ(drawing.startPointActual(), QPoint(0, 0));

  // 90 mm beside (1000, 0): a node of its own.
  const QPoint far = drawing.PixelOf(QPoint(1090, 0));
  drawing.MouseMove(far, false, false);
  ASSERT_TRUE(drawing.LeftButton(far));
  EXPECT_EQ(outline.numberOfNodes(), 4);
  EXPECT_NEAR(outline.GetNode(4)->X(), 1090, 5);
}

TEST_F(OutlineEdgeDrawingTest, NothingIsAddedForAZeroLengthEdgeOrAnEndBeyondTheLimit) {
  drawing.Start();
  // Enter with the end still on the start would tie the node to itself.
  EXPECT_FALSE(drawing.AddDrawnEdge());
  EXPECT_EQ(outline.numberOfEdges(), 0);
  ASSERT_TRUE(drawing.TypeInto(VeskDrawingBox::OffsetX, VeskOutlineEdgeDrawing::kCoordinateLimit));
  ASSERT_TRUE(drawing.AddDrawnEdge());
  // From (10,000,000, 0) another +1 lies beyond the limit: refused, the
  // boxes and the end kept.
  EXPECT_FALSE(drawing.TypeInto(VeskDrawingBox::OffsetX, 1));
  EXPECT_EQ(drawing.endPointActual(), QPoint(VeskOutlineEdgeDrawing::kCoordinateLimit, 0));
  EXPECT_FALSE(drawing.TypeInto(VeskDrawingBox::Distance, 2000000000));
  EXPECT_EQ(outline.numberOfEdges(), 1);
}

TEST_F(OutlineEdgeDrawingTest, FinishEndsDrawingAndClearsTheBoxes) {
  Chain({{0, 0}, {500, 0}});
  ASSERT_TRUE(drawing.StartFromNode(2));
  EXPECT_EQ(drawing.startPointActual(), QPoint(500, 0));
  ASSERT_TRUE(drawing.TypeInto(VeskDrawingBox::OffsetY, 250));
  EXPECT_EQ(drawing.boxes().startX, 500);
  drawing.Finish();
  EXPECT_FALSE(drawing.drawing());
  EXPECT_EQ(drawing.boxes().offsetY, 0);
  EXPECT_EQ(drawing.boxes().startX, 0);
  EXPECT_FALSE(drawing.AddDrawnEdge());
  EXPECT_FALSE(drawing.StartFromNode(9));
  // A standard shape is not drawn on.
  outline.setOutlineType(olt_Rectangle);
  drawing.Start();
  EXPECT_FALSE(drawing.drawing());
}

}  // namespace
