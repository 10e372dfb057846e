// Draft lines: length, points along them and whether they lie on a plane.
#include <gtest/gtest.h>

#include <cmath>

#include "BracingPlanEditFixture.h"
#include "BracingTestSupport.h"
#include "VeskBracingModel.h"
#include "VeskDraftLine.h"
#include "VeskMaths.h"
#include "VeskDrawingPlane.h"

using namespace bracing_test;

TEST(DraftLines, LengthRoundsHalfToEvenAndPointsRunFromEitherEnd) {
  RegisterBracingTestClasses();
  VeskDraftLineClass line(nullptr);
  line.pc2 = TPoint3D{3, 4, 0};
  EXPECT_EQ(line.lineLength(), 5);
  line.pc2 = TPoint3D{2.5f, 0, 0};
  EXPECT_EQ(line.lineLength(), 2);
  line.pc2 = TPoint3D{100, 0, 0};
  // 1 - 0.25 of the way from the start.
  EXPECT_FLOAT_EQ(line.GetPoint3DOnLine(false, 0.25).X, 75);
  EXPECT_FLOAT_EQ(line.CalcMidCoordinate().X, 50);
  EXPECT_FALSE(line.IsLineOnPlane(nullptr, 1));
  auto plane = VeskDrawingPlaneClass::CreatePlane(nullptr);
  EXPECT_TRUE(line.IsLineOnPlane(plane.get(), 1e-3));
  line.pc2 = TPoint3D{100, 50, 0};
  EXPECT_FALSE(line.IsLineOnPlane(plane.get(), 1e-3));
  VeskDraftLineClass copy(nullptr);
  line.PastePropertiesTo(&copy, true);
  EXPECT_FLOAT_EQ(copy.pc2.Y, 50);
}

// The plan shows each wall on the current floor plane by its leaves' draft
// rectangles. A wall without definition is 10/10/10: from (0, 0) to
// (3000, 0) its outer leaf runs 0 to 10 mm and its inner leaf 20 to 30 mm to
// the side turned -90 degrees from I to J (plan y 0 to -10, -20 to -30).
TEST(ModelDraftLines, TheCurrentFloorPlaneShowsEachWallByItsLeaves) {
  PlanFixture plan;
  VeskBracingModelClass& m = plan.model;
  auto* wall = m.CreateAndAddWallData(DrawnLine(PlanPoint(0, 0), PlanPoint(3000, 0)), nullptr);
  ASSERT_TRUE(wall);
  m.CreateAndAddFloorData()->setFloorLevel(0);
  m.UpdateDrawingPlaneList();
  m.CreateAndAddFloorData()->setFloorLevel(2700);
  m.UpdateDrawingPlaneList();
  ASSERT_EQ(m.numberOfDrawingPlanes(), 2);
  // The outlines rebuild the lines, here on the first plane.
  EXPECT_EQ(m.numberOfDraftLines(), 0);
  m.UpdateWallOutlines();
  EXPECT_EQ(m.numberOfDraftLines(), 8);
  VeskDrawingPlaneClass* ground = m.FindDrawingPlaneOnHeight(dpt_FloorPlane, 0);
  VeskDrawingPlaneClass* upper = m.FindDrawingPlaneOnHeight(dpt_FloorPlane, 2700);
  ASSERT_TRUE(ground && upper);

  m.setCurrentDrawingPlane(ground);
  ASSERT_EQ(m.numberOfDraftLines(), 8);
  // P1-P2, P2-P3, P4-P3, P1-P4 of the outer leaf, then of the inner.
  struct Side {
    double x1, y1, x2, y2;
  };
  const Side sides[] = {{0, 0, 3000, 0},     {3000, 0, 3000, -10},   {0, -10, 3000, -10},   {0, 0, 0, -10},
                        {0, -20, 3000, -20}, {3000, -20, 3000, -30}, {0, -30, 3000, -30}, {0, -20, 0, -30}};
  for (int i = 1; i <= 8; ++i) {
    const VeskDraftLineClass* line = m.GetDraftLine(i);
    const Side& s = sides[i - 1];
    EXPECT_NEAR(line->pc1.X, s.x1, 1e-3) << i;
    EXPECT_NEAR(-line->pc1.Z, s.y1, 1e-3) << i;  // plan y is -Z
    EXPECT_NEAR(line->pc2.X, s.x2, 1e-3) << i;
    EXPECT_NEAR(-line->pc2.Z, s.y2, 1e-3) << i;
    EXPECT_EQ(line->color(), TColor(255)) << i;
    EXPECT_TRUE(line->HasAsReference(wall)) << i;
    EXPECT_EQ(line->number(), i);
  }
  // The same plane again leaves the lines as they are.
  const VeskDraftLineClass* first = m.GetDraftLine(1);
  m.setCurrentDrawingPlane(ground);
  EXPECT_EQ(m.GetDraftLine(1), first);
  // The wall does not stand on the upper floor.
  m.setCurrentDrawingPlane(upper);
  EXPECT_EQ(m.numberOfDraftLines(), 0);
  m.setCurrentDrawingPlane(ground);
  EXPECT_EQ(m.numberOfDraftLines(), 8);

  // Shown in layout form, the floor plane cuts the walls instead: at a
  // floor 1200 above the base every line lies at that height.
  m.CreateAndAddFloorData()->setFloorLevel(1200);
  m.UpdateDrawingPlaneList();
  m.setCurrentDrawingPlane(m.FindDrawingPlaneOnHeight(dpt_FloorPlane, 1200));
  VeskSystemDataClass settings(nullptr);
  settings.bracingSystemData()->bracingData.ShowWallAsType = swat_WallLayout;
  m.UpdateDraftLines(settings.bracingSystemData());
  ASSERT_EQ(m.numberOfDraftLines(), 8);
  for (int i = 1; i <= 8; ++i) EXPECT_NEAR(m.GetDraftLine(i)->pc1.Y, 1200, 1e-2) << i;
  m.setCurrentDrawingPlane(ground);
  m.UpdateDraftLines(settings.bracingSystemData());
  EXPECT_NEAR(m.GetDraftLine(2)->pc1.X, 0, 1e-2) << "a cut, not the outline's second side";
  settings.bracingSystemData()->bracingData.ShowWallAsType = swat_WallLines;
  m.UpdateDraftLines(settings.bracingSystemData());
  ASSERT_EQ(m.numberOfDraftLines(), 8);
  EXPECT_NEAR(m.GetDraftLine(2)->pc1.X, 3000, 1e-3);

  // A removed wall takes its lines along: none keeps a freed wall.
  m.RemoveWallData(wall);
  EXPECT_EQ(m.numberOfDraftLines(), 0);
  m.UpdateDraftLines();
  EXPECT_EQ(m.numberOfDraftLines(), 0);
}

// Any other plane cuts the body of each leaf. The wall (0, 0)-(3000, 0) has
// its outer leaf 0 to 10 mm and its inner leaf 20 to 30 mm along Z; the
// elevation plane of a wall across it at x = 1500 cuts each leaf in a
// rectangle from its bottom to its top edge: 4 lines a leaf.
TEST(WallDraftLines, ASectionPlaneCutsEachLeafBetweenItsEdges) {
  PlanFixture plan;
  VeskBracingModelClass& m = plan.model;
  auto* wall = m.CreateAndAddWallData(DrawnLine(PlanPoint(0, 0), PlanPoint(3000, 0)), nullptr);
  auto* across = m.CreateAndAddWallData(DrawnLine(PlanPoint(1500, -1000), PlanPoint(1500, -500)), nullptr);
  ASSERT_TRUE(wall && across);
  across->UpdateDrawingPlane(wpt_FrontOut);
  VeskDrawingPlaneClass* section = across->drawingPlane();
  ASSERT_TRUE(section);
  wall->SetDraftLines(section);
  const double bottom = wall->BottomHeightOnDistance(1500), top = wall->TopHeightOnDistance(1500);
  ASSERT_GT(top, bottom + 100);
  ASSERT_EQ(wall->numberOfDraftLines(), 8);
  for (int i = 1; i <= 8; ++i) {
    const VeskDraftLineClass* line = wall->GetDraftLine(i);
    const double z0 = i <= 4 ? 0 : 20;
    for (const TPoint3D& p : {line->pc1, line->pc2}) {
      EXPECT_NEAR(p.X, 1500, 1e-2) << i;
      EXPECT_TRUE(std::fabs(p.Z - z0) < 1e-2 || std::fabs(p.Z - (z0 + 10)) < 1e-2) << i << " " << p.Z;
      EXPECT_TRUE(std::fabs(p.Y - bottom) < 1e-2 || std::fabs(p.Y - top) < 1e-2) << i << " " << p.Y;
    }
    EXPECT_GT(Distance3D(line->pc1, line->pc2), 9) << i;
  }
  // A plane the wall does not reach cuts nothing.
  auto far = VeskDrawingPlaneClass::CreatePlane(nullptr);
  far->setPlanType(dpt_UserDefined);
  far->setOrigin({5000, 5000, 5000});
  far->FixUp();
  wall->SetDraftLines(far.get());
  EXPECT_EQ(wall->numberOfDraftLines(), 0);
}
