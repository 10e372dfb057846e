// Wall outlines at the nodes: leaf lines cut at corners and T junctions by
// the intersection's locks, ends squared, parallel walls left whole.
//
// Walls without definition are full walls 10/10/10: line1 on the wall line,
// line2 10, line3 20 and line4 30 mm to the side turned -90 degrees on plan
// from I to J.
#include <gtest/gtest.h>

#include <cmath>

#include "BracingPlanEditFixture.h"
#include "VeskBracingModel.h"

using namespace bracing_test;

namespace {

// Plan point (x, y) is model (X, -Z).
TPoint3D PlanXY(double x, double y) { return {float(x), 0, float(-y)}; }

void ExpectAt(const TPoint3D& p, double x, double y, const char* what) {
  EXPECT_NEAR(p.X, x, 1e-3) << what;
  EXPECT_NEAR(-p.Z, y, 1e-3) << what;
}

struct Corner {
  PlanFixture plan;
  VeskBracingWallDataClass* east = nullptr;   // (0,0) to (3000,0), leaves south
  VeskBracingWallDataClass* north = nullptr;  // (0,-3000) to (0,0), leaves east
  VeskBracingIntersectionClass* record = nullptr;
  // The corner with the record's walls in a known order: east first.
  explicit Corner(TPoint3D northStart = PlanXY(0, -3000)) {
    east = plan.model.CreateAndAddWallData(DrawnLine(PlanXY(0, 0), PlanXY(3000, 0)), nullptr);
    north = plan.model.CreateAndAddWallData(DrawnLine(northStart, PlanXY(0, 0)), nullptr);
    auto* node = dynamic_cast<VeskBracingNodeClass*>(east->INode());
    node->UpdateIntersectionList();
    record = node->GetIntersection(1);
    record->setFirstWall(east);
    record->setSecondWall(north);
  }
  void Locks(bool firstOut, bool secondOut, bool firstIn, bool secondIn) {
    record->setFirstOutLocked(firstOut);
    record->setSecondOutLocked(secondOut);
    record->setFirstInLocked(firstIn);
    record->setSecondInLocked(secondIn);
  }
};

}  // namespace

TEST(WallOutlines, AnUnlockedCornerCutsEachLeafLineAtItsPairsCrossing) {
  Corner c;
  c.Locks(false, false, false, false);
  c.plan.model.UpdateWallOutlines();
  EXPECT_TRUE(c.plan.model.calculated());
  // line k of both walls lies 10 (k - 1) mm in: they cross at (d, -d).
  for (int k = 2; k <= 4; ++k) {
    const double d = 10.0 * (k - 1);
    ExpectAt(c.east->leafLine(k)->pc1, d, -d, "east");
    ExpectAt(c.north->leafLine(k)->pc2, d, -d, "north");
  }
  ExpectAt(c.east->leafLine(1)->pc1, 0, 0, "east line1");
  ExpectAt(c.north->leafLine(1)->pc2, 0, 0, "north line1");
  // Without a definition the plan shows the base rectangle.
  ExpectAt(c.east->draftRectangleOut()[0], 0, 0, "draft P1");
  ExpectAt(c.east->draftRectangleOut()[3], 0, -10, "draft P4");
  // Squared where the shorter face ends: line2 at x = 10.
  ExpectAt(c.east->wallRectangleOut()[0], 10, 0, "east P1");
  ExpectAt(c.east->wallRectangleOut()[3], 10, -10, "east P4");
}

TEST(WallOutlines, ALockedOuterLeafRunsToTheOtherWallsOuterFace) {
  Corner c;
  c.Locks(true, false, true, false);
  c.plan.model.UpdateWallOutlines();
  // East runs on to the north wall's line1 (x = 0): its outer leaf keeps
  // its full length, corner square included.
  ExpectAt(c.east->wallRectangleOut()[0], 0, 0, "east P1");
  ExpectAt(c.east->wallRectangleOut()[3], 0, -10, "east P4");
  // North's outer leaf stops at east's line2 (y = -10), squared.
  ExpectAt(c.north->leafLine(2)->pc2, 10, -10, "north line2");
  ExpectAt(c.north->wallRectangleOut()[1], 0, -10, "north P2");
  ExpectAt(c.north->wallRectangleOut()[2], 10, -10, "north P3");
}

TEST(WallOutlines, AnObtuseCornerWithoutALockEndsSquareAtTheProjectedCorner) {
  // North-east wall from (-2000,-2000) to the node: 135 degrees between the
  // walls, leaves to the south-east.
  Corner c(PlanXY(-2000, -2000));
  c.Locks(false, true, false, true);
  c.plan.model.UpdateWallOutlines();
  // The other wall's outer corner at the node: 10 mm along (1,-1)/sqrt2,
  // (7.071, -7.071); projected onto east's line1 and line2: x = 10 cos 45.
  const double x = 10 / std::sqrt(2.0);
  ExpectAt(c.east->wallRectangleOut()[0], x, 0, "east P1");
  ExpectAt(c.east->wallRectangleOut()[3], x, -10, "east P4");
}

TEST(WallOutlines, AnEndingWallStopsAtTheThroughWallsFarOrNearFace) {
  struct Case {
    double fromY;    // start of the ending wall
    double stopY;    // where its leaves end
  };
  // From the south it meets the leaves' side: the through wall's line4
  // (y = -30). From the north it meets line1 (y = 0).
  for (const Case k : {Case{-3000, -30}, Case{3000, 0}}) {
    PlanFixture plan;
    auto* through = plan.model.CreateAndAddWallData(DrawnLine(PlanXY(0, 0), PlanXY(6000, 0)), nullptr);
    auto* ending = plan.model.CreateAndAddWallData(DrawnLine(PlanXY(3000, k.fromY), PlanXY(3000, 0)), nullptr);
    auto* node = dynamic_cast<VeskBracingNodeClass*>(ending->JNode());
    node->UpdateIntersectionList();
    ASSERT_EQ(node->numberOfIntersections(), 1);
    ASSERT_EQ(node->GetIntersection(1)->firstWall(), ending);
    plan.model.UpdateWallOutlines();
    for (int line = 1; line <= 4; ++line) {
      EXPECT_NEAR(-ending->leafLine(line)->pc2.Z, k.stopY, 1e-3) << k.fromY << " line " << line;
      EXPECT_TRUE(through->leafLine(line)->pc1 == through->leafLine(line)->p1());
      EXPECT_TRUE(through->leafLine(line)->pc2 == through->leafLine(line)->p2());
    }
  }
}

TEST(WallOutlines, ParallelWallsAreNotCut) {
  PlanFixture plan;
  auto* a = plan.model.CreateAndAddWallData(DrawnLine(PlanXY(0, 0), PlanXY(3000, 0)), nullptr);
  auto* b = plan.model.CreateAndAddWallData(DrawnLine(PlanXY(3000, 0), PlanXY(6000, 0)), nullptr);
  plan.model.UpdateWallOutlines();
  for (auto* wall : {a, b})
    for (int line = 1; line <= 4; ++line) {
      EXPECT_TRUE(wall->leafLine(line)->pc1 == wall->leafLine(line)->p1());
      EXPECT_TRUE(wall->leafLine(line)->pc2 == wall->leafLine(line)->p2());
    }
}

TEST(WallOutlines, AMissingWallDefinitionChangesNoOutline) {
  Corner c;
  c.Locks(false, false, false, false);
  c.north->wallData.WallDefinitionName = str80(QStringLiteral("No such wall"));
  c.plan.model.SetToCalculate();
  c.plan.model.UpdateWallOutlines();
  EXPECT_FALSE(c.plan.model.bracingModelData.ValidToDraw);
  EXPECT_FALSE(c.plan.model.calculated());
  EXPECT_TRUE(c.east->leafLine(2)->pc1 == c.east->leafLine(2)->p1());
}
