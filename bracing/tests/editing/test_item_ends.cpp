// What prints, what lies on a plane, planes made through items and the
// geometric steps that move, extend and trim item ends.
#include <gtest/gtest.h>

#include <cmath>

#include "BracingPlanEditFixture.h"
#include "BracingTestSupport.h"
#include "VeskBracingModel.h"
#include "VeskLine.h"
#include "VeskMaths.h"
#include "VeskPlane.h"

using namespace bracing_test;

TEST(PrintSelection, JobSummaryReadsTheCurrentFlags) {
  PlanFixture plan;
  VeskBracingFloorDataClass* first = plan.model.CreateAndAddFloorData();
  VeskBracingFloorDataClass* second = plan.model.CreateAndAddFloorData();
  first->setPrintToLayout(true);
  second->setPrintToLayout(true);
  plan.model.UpdateCurrentPrintingProperties();
  EXPECT_EQ(plan.model.NumberOfFloorDataCurrentPrintToLayout(), 2);
  first->setCurrPrintToLayout(false);
  MinimumLengthSettings s(0);
  EXPECT_EQ(plan.model.FindFirstFloorPrintToLayout(&s.settings), first);
  s.settings.systemData.PrintingJobSummary = true;
  EXPECT_EQ(plan.model.FindFirstFloorPrintToLayout(&s.settings), second);
  plan.model.SetFloorDataCurrentPrintToLayout(rt_Bracing, false);
  EXPECT_EQ(plan.model.FindFirstFloorPrintToLayout(&s.settings), nullptr);
  EXPECT_EQ(plan.model.NumberOfFloorDataCurrentPrintToLayout(), 0);
  plan.model.SetFloorDataCurrentPrintToDetails(rt_Bracing, true);
  EXPECT_EQ(plan.model.NumberOfFloorDataCurrentPrintToDetails(), 2);
  // Planes keep their stored current flag through the update.
  VeskDrawingPlaneClass* plane = plan.model.CreateAndAddDrawingPlane(dpt_FloorPlane);
  plan.model.SetDrawingPlaneCurrentPrintToLayout(rt_Bracing, true);
  plan.model.UpdateCurrentPrintingProperties();
  EXPECT_EQ(plan.model.NumberOfDrawingPlanesCurrentPrintToLayout(), 1);
  EXPECT_EQ(plan.model.FindFirstPlanePrintToLayout(&s.settings), plane);
  plan.model.SetDrawingPlaneCurrentPrintToLayout(rt_Bracing, false);
  EXPECT_EQ(plan.model.FindFirstPlanePrintToLayout(&s.settings), nullptr);
  s.settings.systemData.PrintingJobSummary = false;
  EXPECT_EQ(plan.model.FindFirstPlanePrintToLayout(&s.settings), plane);  // its stored flag
}

TEST(ItemsOnPlane, CountsAndAnyDraftLine) {
  PlanFixture plan;
  plan.model.CreateAndAddDraftSpan(DrawnLine(PlanPoint(0, 0), PlanPoint(3000, 0), true));
  plan.model.CreateAndAddConstructionSpan(DrawnLine({0, 500, 0}, {3000, 500, 0}, true));
  VeskDrawingPlaneClass* floor = plan.model.CreateAndAddDrawingPlane(dpt_FloorPlane);
  floor->FixUp();
  EXPECT_EQ(plan.model.NumberOfNodesOnPlane(floor, 2.0), 2);
  EXPECT_EQ(plan.model.NumberOfDraftSpansOnPlane(floor, 2.0), 1);
  EXPECT_EQ(plan.model.NumberOfConstructionSpansOnPlane(floor, 2.0), 0);
  EXPECT_EQ(plan.model.NumberOfNodesOnPlane(nullptr, 2.0), 0);
  // A plane far above holds no node, yet any draft line makes it hold items.
  VeskDrawingPlaneClass* high = plan.model.CreateAndAddDrawingPlane(dpt_FloorPlane);
  high->setOrigin({0, 9000, 0});
  high->FixUp();
  EXPECT_FALSE(plan.model.HasItemOnPlane(high));
  plan.model.CreateAndAddDraftLine();
  EXPECT_TRUE(plan.model.HasItemOnPlane(high));
}

// From I (0, 0, 0) to J (1000, 0, 1732.05): DirectionAngles3D's Y is
// 360 - atan2(1732.05, 1000) = 360 - 60 = 300; B = 300 - 90 = 210, beyond
// 180 so -(360 - 210) = -150.
TEST(ItemPlanes, PlaneThroughAnItemStandsAlongIt) {
  PlanFixture plan;
  const TPoint3D j{1000, 0, 1732.0508f};
  ASSERT_NEAR(DirectionAngles3D({0, 0, 0}, j).Y, 300.0, 1e-3);
  auto* line = plan.model.CreateAndAddConstructionSpan(DrawnLine({0, 0, 0}, j, true));
  ASSERT_TRUE(plan.model.AddPlaneForObject(line, dpt_UserDefined, true));
  VeskDrawingPlaneClass* plane = plan.model.GetDrawingPlane(plan.model.numberOfDrawingPlanes());
  ASSERT_TRUE(plane->planeNormal());
  EXPECT_EQ(plane->planeNormal()->normalType(), _vtSpherical);
  EXPECT_NEAR(plane->planeNormal()->normalSpherical().B, -150.0, 1e-3);
  EXPECT_DOUBLE_EQ(plane->planeNormal()->normalSpherical().R, 1.0);
  EXPECT_EQ(plan.model.currentDrawingPlane(), plane);
  EXPECT_FALSE(plane->name().isEmpty());
  // The plane holds the item: both ends lie on it.
  EXPECT_TRUE(plane->OnPlane(j, 0.5));
  EXPECT_TRUE(plane->OnPlane({0, 2000, 0}, 0.5));

  // A note is no item to stand a plane along: a named plane, not current.
  VeskDraftNotesClass* note = plan.model.CreateAndAddDraftNotes({}, TPoint{0, 0}, TPoint{100, -100});
  const int planes = plan.model.numberOfDrawingPlanes();
  EXPECT_TRUE(plan.model.AddPlaneForObject(note, dpt_UserDefined, true));
  ASSERT_EQ(plan.model.numberOfDrawingPlanes(), planes + 1);
  VeskDrawingPlaneClass* notePlane = plan.model.GetDrawingPlane(planes + 1);
  EXPECT_FALSE(notePlane->name().isEmpty());
  EXPECT_EQ(plan.model.currentDrawingPlane(), plane);

  // The item plane's normal is nPoint x direction and it is not current.
  VeskDrawingPlaneClass* itemPlane = plan.model.AddPlaneForObject1(line, {0, 1, 0}, true, false);
  ASSERT_TRUE(itemPlane && itemPlane->planeNormal());
  EXPECT_EQ(itemPlane->planType(), dpt_UserDefinedItem);
  const TPoint3D n = itemPlane->planeNormal()->normalPoint();
  EXPECT_NEAR(n.X * j.X + n.Z * j.Z, 0.0, 1e-2);  // perpendicular to the item
  EXPECT_NEAR(n.Y, 0.0, 1e-6);
  EXPECT_EQ(plan.model.currentDrawingPlane(), plane);
}

// Wall I (0, 0), J (2500, 400), clicked near J; the other line x = 3000.
// The foot of the perpendicular from I onto it is (3000, 0).
TEST(ItemEnds, PerpendicularMovesTheNearerEndToTheFoot) {
  PlanFixture plan;
  auto* wall = plan.model.CreateAndAddWallData(DrawnLine(PlanPoint(0, 0), PlanPoint(2500, 400), true), nullptr);
  auto* other = plan.model.CreateAndAddConstructionSpan(DrawnLine(PlanPoint(3000, -1000), PlanPoint(3000, 1000), true));
  ASSERT_TRUE(wall && other);
  wall->setClickPoint(PlanPoint(2400, 380));
  plan.model.ExtendItemEndToObject(wall, other, eot_Perpendicular);
  EXPECT_FLOAT_EQ(wall->JNode()->point().X, 3000.f);
  EXPECT_NEAR(wall->JNode()->point().Z, 0.f, 1e-3);
  EXPECT_FLOAT_EQ(wall->INode()->point().X, 0.f);
  EXPECT_TRUE(dynamic_cast<VeskBracingNodeClass*>(wall->JNode()));
}

TEST(ItemEnds, ExtendToLinesAndPoints) {
  PlanFixture plan;
  auto* span = plan.model.CreateAndAddDraftSpan(DrawnLine(PlanPoint(0, 0), PlanPoint(2000, 0), true));
  auto* other = plan.model.CreateAndAddConstructionSpan(DrawnLine(PlanPoint(1000, -500), PlanPoint(1000, 500), true));
  span->setClickPoint(PlanPoint(1900, 0));
  const int nodes = plan.model.numberOfNodes();
  // Intersect only adds a node at the crossing (1000, 0); again, none.
  for (int run = 0; run < 2; ++run) plan.model.ExtendItemEndToObject(span, other, eot_Intersect);
  EXPECT_EQ(plan.model.numberOfNodes(), nodes + 1);
  EXPECT_FLOAT_EQ(span->JNode()->point().X, 2000.f);
  EXPECT_TRUE(plan.model.FindNodeAtPoint(PlanPoint(1000, 0), 0.01));
  // Straight: the lines' crossing; the span alone on its J node moves it
  // there, onto the node just added.
  plan.model.ExtendItemEndToObject(span, other, eot_Straight);
  EXPECT_FLOAT_EQ(span->JNode()->point().X, 1000.f);
  EXPECT_EQ(plan.model.numberOfNodes(), nodes);
  // To a node; a line parallel to the span is no target.
  VeskDraftNodeClass* far = plan.model.CreateAndAddNode(PlanPoint(4000, 0));
  plan.model.ExtendItemEndToObject(span, far, eot_ToPoint);
  EXPECT_EQ(span->JNode(), far);
  auto* parallel = plan.model.CreateAndAddConstructionSpan(DrawnLine(PlanPoint(0, 800), PlanPoint(5000, 800), true));
  plan.model.ExtendItemEndToObject(span, parallel, eot_ByLength);
  EXPECT_EQ(span->JNode(), far);
}

TEST(ItemEnds, MoveItemEndsLeavesAZeroOffsetEndAlone) {
  PlanFixture plan;
  auto* span = plan.model.CreateAndAddDraftSpan(DrawnLine(PlanPoint(0, 0), PlanPoint(2000, 0), true));
  plan.model.MoveItemEnds(span, {}, {500, 0, 0}, true, true);
  EXPECT_FLOAT_EQ(span->INode()->point().X, 0.f);
  EXPECT_FLOAT_EQ(span->JNode()->point().X, 2500.f);
  EXPECT_TRUE(plan.model.modified());
}

// Probe (0, 0)-(3000, 0) against x = 1000 and x = 2000: the nearer crossing
// wins; one through the probe's end counts only when ends are allowed.
TEST(ItemEnds, NearestIntersectionKeepsTheClosestCrossing) {
  const VeskLineClass probe(nullptr, PlanPoint(0, 0), PlanPoint(3000, 0));
  const VeskLineClass near(nullptr, PlanPoint(1000, -100), PlanPoint(1000, 100));
  const VeskLineClass farther(nullptr, PlanPoint(2000, -100), PlanPoint(2000, 100));
  const VeskLineClass atEnd(nullptr, PlanPoint(3000, -100), PlanPoint(3000, 100));
  double distance = 0, best = 1e9;
  TPoint3D p, q;
  CreateNewItemDataType request;
  const TPoint3D ref = PlanPoint(1500, 0);
  EXPECT_TRUE(VeskBracingModelClass::TestNearestIntersection(probe, farther, 1, false, distance, best, p, q, request, ref, 1000));
  EXPECT_TRUE(VeskBracingModelClass::TestNearestIntersection(probe, near, 1, false, distance, best, p, q, request, ref, 1000));
  EXPECT_DOUBLE_EQ(best, 1000.0);
  EXPECT_FALSE(VeskBracingModelClass::TestNearestIntersection(probe, farther, 1, false, distance, best, p, q, request, ref, 1000));
  EXPECT_FLOAT_EQ(p.X, 1000.f);
  EXPECT_FLOAT_EQ(q.X, 1000.f);
  best = 1e9;
  EXPECT_FALSE(VeskBracingModelClass::TestNearestIntersection(probe, atEnd, 1, false, distance, best, p, q, request, PlanPoint(3000, 0), 10));
  EXPECT_TRUE(VeskBracingModelClass::TestNearestIntersection(probe, atEnd, 1, true, distance, best, p, q, request, PlanPoint(3000, 0), 10));
  // Beyond tolerance + extra of the reference point: no.
  best = 1e9;
  EXPECT_FALSE(VeskBracingModelClass::TestNearestIntersection(probe, near, 1, false, distance, best, p, q, request, PlanPoint(2500, 0), 100));
}
