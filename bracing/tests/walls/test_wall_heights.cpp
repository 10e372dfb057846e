// The heights of a wall along its length: straight between the ends and
// break points, cut toward zero, and the checks of the break points.
#include <gtest/gtest.h>

#include "BracingWallFixture.h"

using namespace bracing_test;

TEST(WallHeights, ATopEdgeRunsStraightBetweenItsEndsAndBreakPoints) {
  WallFixture f;
  VeskBracingWallDataClass* wall = f.AddWall(6000);
  // The back face reads the inner leaf; the start height is at the I end.
  VeskBracingWallEdgeClass* top = wall->topWallEdge();
  ASSERT_EQ(top, wall->inWallHeight()->topEdge());
  top->setStartHeight(3000);
  top->setEndHeight(2400);
  struct Case {
    std::int32_t d, height;
  };
  // 2400 + (3000 - 2400) x d / 6000.
  for (const Case& c : {Case{0, 2400}, Case{3000, 2700}, Case{6000, 3000}})
    EXPECT_EQ(wall->TopHeightOnDistance(c.d), c.height) << c.d;
  // Break point (2000, 2800): 2400 + 400 x 1000 / 2000 = 2600 at 1000;
  // 2800 + 200 x 2000 / 4000 = 2900 at 4000; the point's own height on it.
  VeskWallPointClass* p = top->CreateAndAddPoint();
  p->setX(2000);
  p->setY(2800);
  for (const Case& c : {Case{0, 2400}, Case{1000, 2600}, Case{2000, 2800}, Case{4000, 2900}})
    EXPECT_EQ(wall->TopHeightOnDistance(c.d), c.height) << c.d;
  // The front faces read the outer leaf, still at 2400 both ends.
  wall->setWallPlaneType(wpt_FrontOut);
  EXPECT_EQ(wall->TopHeightOnDistance(4000), 2400);
  EXPECT_EQ(wall->BottomHeightOnDistance(4000), 0);
}

TEST(WallHeights, BetweenWholeMillimetresTheHeightIsCutAndAWallWithoutLengthHasNone) {
  VeskBracingWallTopEdgeClass edge(nullptr);
  // 2400 + 1 x 1/3 = 2400.33 and 2400 + 1 x 2/3 = 2400.67: both 2400.
  edge.setEndHeight(2400);
  edge.setStartHeight(2401);
  EXPECT_EQ(edge.HeightOnDistance(1, 3), 2400);
  EXPECT_EQ(edge.HeightOnDistance(2, 3), 2400);
  EXPECT_EQ(edge.HeightOnDistance(3, 3), 2401);
  EXPECT_EQ(edge.HeightOnDistance(1, 0), 0);
  // A wall missing its end node measures 0 and has height 0.
  WallFixture f;
  VeskBracingWallDataClass* wall = f.AddWall(6000);
  f.nodes.Remove(wall->JNode());
  EXPECT_EQ(wall->wallLength(), 0);
  EXPECT_EQ(wall->TopHeightOnDistance(100), 0);
  EXPECT_EQ(wall->GetNextWallBracingPositionX(), 0);
}

TEST(WallHeights, BreakPointsOffTheWallOrOnOnePlaceAreRefused) {
  VeskBracingWallTopEdgeClass edge(nullptr);
  const QString between = QStringLiteral("The value for Point position X must be between 0 and 3000.");
  const QString same = QStringLiteral("You cannot have two points on same position X.");
  EXPECT_TRUE(edge.PointsMessage(3000).isEmpty());
  VeskWallPointClass* a = edge.CreateAndAddPoint();
  for (std::int32_t x : {0, 3000, -5}) {
    a->setX(x);
    EXPECT_EQ(edge.PointsMessage(3000), between) << x;
  }
  a->setX(1500);
  edge.CreateAndAddPoint()->setX(1500);
  EXPECT_EQ(edge.PointsMessage(3000), same);
  VeskHeadlessMessages().clear();
  EXPECT_FALSE(edge.ValidatePoints(3000, true));
  EXPECT_EQ(RecordedMessages(), QStringList{same});
}

TEST(WallHeights, EdgesAndPointsRoundTripAndPasteTheirPoints) {
  RegisterBracingTestClasses();
  VeskBracingOutWallHeightClass height(nullptr);
  height.topEdge()->setStartHeight(3000);
  height.bottomEdge()->setEndHeight(-150);
  height.topEdge()->CreateAndAddPoint()->setY(2600);  // X 0: "X" not written
  QString text;
  auto back = ThroughXML<VeskBracingOutWallHeightClass>(height, &text);
  ASSERT_TRUE(back);
  EXPECT_TRUE(text.contains(QStringLiteral("<PointData Y=\"2600\"/>"))) << text.toStdString();
  EXPECT_EQ(back->topEdge()->startHeight(), 3000);
  EXPECT_EQ(back->topEdge()->endHeight(), 2400);
  EXPECT_EQ(back->bottomEdge()->endHeight(), -150);
  ASSERT_EQ(back->topEdge()->numberOfPoints(), 1);
  EXPECT_EQ(back->topEdge()->GetPoint(1)->Y(), 2600);
  // A point at 0, 0 writes an empty record.
  VeskWallPointClass zero(nullptr);
  ThroughXML<VeskWallPointClass>(zero, &text);
  EXPECT_TRUE(text.contains(QStringLiteral("<PointData/>"))) << text.toStdString();
  // Paste replaces the target's points.
  VeskBracingInWallHeightClass target(nullptr);
  target.topEdge()->CreateAndAddPoint()->setX(10);
  target.topEdge()->CreateAndAddPoint()->setX(20);
  height.PastePropertiesTo(&target, true);
  ASSERT_EQ(target.topEdge()->numberOfPoints(), 1);
  EXPECT_EQ(target.topEdge()->GetPoint(1)->Y(), 2600);
  EXPECT_EQ(target.topEdge()->startHeight(), 3000);
}
