// A wall edge's heights and break points: the limits of the edge kind, the
// cells' messages, what the points editor enables, OK's check, and Cancel
// putting the edge's points back.
#include <gtest/gtest.h>

#include "VeskBracingWallEdge.h"
#include "VeskBracingWallHeight.h"
#include "VeskWallEdgeRules.h"
#include "VeskWallPoint.h"
#include "WallEditorFixture.h"

using wall_editor_test::WallEditorFixture;

namespace {
class WallEdgeRulesTest : public WallEditorFixture {};
}  // namespace

TEST_F(WallEdgeRulesTest, HeightsKeepToTheLimitsOfTheEdgeKind) {
  struct Case {
    bool top;
    const char* text;
    bool accepted;
  };
  const Case cases[] = {
      {true, "10000", true},   {true, "0", true},      {true, "10001", false}, {true, "-1", false},
      {false, "-10000", true}, {false, "0", true},     {false, "1", false},    {false, "-10001", false},
      {true, "nan", false},    {true, "inf", false},   {true, "1e308", false}, {true, "", false},
      {false, "nan", false},   {false, "-inf", false}, {false, "1e308", false}, {false, "", false},
      {true, "2400.5", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(WallEdgeHeightRule(c.top).Accepts(QString::fromLatin1(c.text)), c.accepted)
        << (c.top ? "top " : "bottom ") << c.text;
  EXPECT_EQ(WallEdgeHeightRule(true).message, QStringLiteral("The value entered must be between 0 and 10000."));
  EXPECT_EQ(WallEdgeHeightRule(false).message, QStringLiteral("The value entered must be between -10000 and 0."));
  EXPECT_TRUE(WallPointPositionRule().Accepts(QStringLiteral("0")));
  EXPECT_FALSE(WallPointPositionRule().Accepts(QStringLiteral("-1")));
  EXPECT_EQ(WallPointPositionRule().message, QStringLiteral("The value entered must be greater than 0."));
}

// A height that differs is set, marked in multiple mode (7 the start, 8
// the end) and the studs follow; the same height is no change.
TEST_F(WallEdgeRulesTest, AHeightSetFromTheFrameIsMarkedInMultipleMode) {
  VeskBracingWallEdgeClass* top = walls[0]->outWallHeight()->topEdge();
  ASSERT_EQ(top->startHeight(), 2400);
  EXPECT_FALSE(SetWallEdgeHeight(*walls[0], *top, true, 2400, true));
  EXPECT_FALSE(walls[0]->GetDataChanged(7));
  EXPECT_TRUE(SetWallEdgeHeight(*walls[0], *top, true, 2700, true));
  EXPECT_EQ(top->startHeight(), 2700);
  EXPECT_TRUE(walls[0]->GetDataChanged(7));
  EXPECT_FALSE(walls[0]->GetDataChanged(8));
  EXPECT_TRUE(SetWallEdgeHeight(*walls[0], *top, false, 2100, false));
  EXPECT_EQ(top->endHeight(), 2100);
  EXPECT_FALSE(walls[0]->GetDataChanged(8)) << "one wall marks nothing";
}

// The 6000 mm wall: points strictly inside 0..6000, no two at one X; the
// points come back sorted; deleting the only point leaves nothing to copy
// or delete; Cancel puts the points as they were.
TEST_F(WallEdgeRulesTest, PointsAreCheckedAtOkAndCancelPutsThemBack) {
  VeskBracingWallEdgeClass* top = walls[0]->outWallHeight()->topEdge();
  ASSERT_EQ(walls[0]->wallLength(), 6000);
  const QString before = Xml();
  VeskWallEdgeSnapshot snapshot(top);
  EXPECT_FALSE(WallPointCanCopy(top, 0)) << "the blank row";
  VeskWallPointClass* a = top->CreateAndAddPoint();
  a->setX(4000);
  a->setY(2800);
  VeskWallPointClass* b = top->CreateAndAddPoint();
  b->setX(4000);
  b->setY(2600);
  EXPECT_TRUE(WallPointCanCopy(top, 1));
  EXPECT_FALSE(WallPointCanCopy(top, 2));
  EXPECT_TRUE(WallPointCanSort(top));
  EXPECT_EQ(WallEdgePointsMessage(*top, 6000), QStringLiteral("You cannot have two points on same position X."));
  b->setX(0);
  EXPECT_EQ(WallEdgePointsMessage(*top, 6000),
            QStringLiteral("The value for Point position X must be between 0 and 6000."));
  b->setX(1500);
  EXPECT_EQ(WallEdgePointsMessage(*top, 6000), QString());
  top->SortPoints();
  EXPECT_EQ(top->GetPoint(1)->X(), 1500);
  EXPECT_EQ(top->GetPoint(2)->X(), 4000);
  EXPECT_NE(Xml(), before);

  snapshot.Restore();
  EXPECT_EQ(top->numberOfPoints(), 0);
  EXPECT_EQ(Xml(), before) << "Cancel leaves the plan byte for byte";

  VeskWallPointClass* only = top->CreateAndAddPoint();
  top->RemovePoint(only);
  EXPECT_FALSE(WallPointCanCopy(top, 0));
  EXPECT_FALSE(WallPointCanSort(top));
  EXPECT_EQ(WallPointDeleteQuestion(),
            QStringLiteral("Are you sure you wish to delete the selected point?\n\n"
                           "(See Set>System>Preferences>General to remove this prompt)"));
}
