// Removing and converting plan items, wall nodes taking a node's place, and
// the selection and process flags: no stray node, no freed node kept.
#include <gtest/gtest.h>

#include "BracingPlanEditFixture.h"
#include "BracingTestSupport.h"
#include "VeskBracingModel.h"

using namespace bracing_test;



TEST(PlanNodes, AWallEndingOnAFramingNodeTakesItWithEveryItemOnIt) {
  PlanFixture plan;
  VeskBracingModelClass& m = plan.model;
  auto* span = m.CreateAndAddDraftSpan(DrawnLine(PlanPoint(0, 0), PlanPoint(3000, 0)));
  auto* line = m.CreateAndAddConstructionSpan(DrawnLine(PlanPoint(3000, 0), PlanPoint(3000, 2000)));
  auto* pipe = m.CreateAndAddPipe(DrawnLine(PlanPoint(3000, 0), PlanPoint(3000, -2000)));
  auto* blocking = m.CreateAndAddBlocking(DrawnLine(PlanPoint(3000, 0), PlanPoint(4000, 1000)));
  VeskNodeClass* old = span->JNode();
  ASSERT_EQ(line->INode(), old);
  ASSERT_EQ(pipe->INode(), old);
  ASSERT_EQ(blocking->INode(), old);
  old->setSelected(true);
  m.GetNode(1)->setSelected(true);
  auto* dimension = m.CreateAndAddDimensionForSelection(*m.CreateAndAddDrawingPlane(dpt_FloorPlane));
  ASSERT_TRUE(dimension);
  const int nodes = m.numberOfNodes();

  auto* wall = m.CreateAndAddWallData(DrawnLine(PlanPoint(3000, 0), PlanPoint(3000, 3000)), nullptr);
  ASSERT_TRUE(wall);
  VeskNodeClass* node = wall->INode();
  ASSERT_TRUE(dynamic_cast<VeskBracingNodeClass*>(node));
  // The old node is gone; one wall node in its place and one at the far end.
  EXPECT_FALSE(NodeInModel(m, old));
  EXPECT_EQ(m.numberOfNodes(), nodes + 1);
  for (const VeskObjectClass* user : std::initializer_list<const VeskObjectClass*>{span, line, pipe, blocking, dimension, wall})
    EXPECT_TRUE(node->HasAsReference(user));
  EXPECT_EQ(span->JNode(), node);
  EXPECT_EQ(line->INode(), node);
  EXPECT_EQ(pipe->INode(), node);
  EXPECT_EQ(blocking->INode(), node);
  EXPECT_TRUE(dimension->GetByIndex(1) == node || dimension->GetByIndex(2) == node);
  // Every end reads a live node (the sanitizers watch these reads).
  EXPECT_FLOAT_EQ(pipe->INode()->X() + blocking->INode()->X() + dimension->GetByIndex(2)->X(), 9000);
}

TEST(PlanRemoval, AnItemLeavesWithTheNodesOnlyItUsed) {
  PlanFixture plan;
  VeskBracingModelClass& m = plan.model;
  auto* only = m.CreateAndAddConstructionSpan(DrawnLine(PlanPoint(0, 0), PlanPoint(1000, 0)));
  m.RemoveConstructionSpan(only);
  EXPECT_EQ(m.numberOfNodes(), 0);

  auto* a = m.CreateAndAddConstructionSpan(DrawnLine(PlanPoint(0, 0), PlanPoint(1000, 0)));
  m.CreateAndAddConstructionSpan(DrawnLine(PlanPoint(1000, 0), PlanPoint(2000, 0)));
  VeskNodeClass* shared = a->JNode();
  m.RemoveConstructionSpan(a);
  EXPECT_EQ(m.numberOfNodes(), 2);
  EXPECT_TRUE(NodeInModel(m, shared));
  EXPECT_EQ(shared->number(), 1);  // renumbered
}

TEST(PlanRemoval, AWallTakesItsWallSpansAndTheirLoneNodes) {
  PlanFixture plan;
  VeskBracingModelClass& m = plan.model;
  auto* wall = m.CreateAndAddWallData(DrawnLine(PlanPoint(0, 0), PlanPoint(3000, 0)), nullptr);
  CreateNewItemDataType stud = DrawnLine({1000, 0, 0}, {1000, 2400, 0});
  stud.WallStudType = wst_Common;
  auto* span = m.CreateAndAddDraftWallSpan(stud);
  ASSERT_TRUE(span);
  span->AddReference(wall);
  EXPECT_TRUE(span->isWallSpan());
  EXPECT_EQ(m.CreateAndAddDraftWallSpan(stud), span);  // found, not made again
  m.CreateAndAddDraftSpan(DrawnLine(PlanPoint(5000, 0), PlanPoint(6000, 0)));
  EXPECT_EQ(m.numberOfNodes(), 6);
  m.RemoveWallData(wall);
  EXPECT_EQ(m.numberOfWallData(), 0);
  EXPECT_EQ(m.numberOfDraftSpans(), 1);
  EXPECT_EQ(m.numberOfNodes(), 2);
}

TEST(PlanRemoval, ADimensionNeverRemovesItsNodes) {
  PlanFixture plan;
  VeskBracingModelClass& m = plan.model;
  m.CreateAndAddNode(PlanPoint(0, 0))->setSelected(true);
  m.CreateAndAddNode(PlanPoint(1000, 0))->setSelected(true);
  auto* dimension = m.CreateAndAddDimensionForSelection(*m.CreateAndAddDrawingPlane(dpt_FloorPlane));
  ASSERT_TRUE(dimension);
  m.RemoveDimension(dimension);
  EXPECT_EQ(m.numberOfDimensions(), 0);
  EXPECT_EQ(m.numberOfNodes(), 2);
  EXPECT_EQ(m.GetNode(1)->numberOfReferences(), 0);
}

TEST(PlanRemoval, AFloorTakesItsFloorPlanesNotItsWalls) {
  PlanFixture plan;
  VeskBracingModelClass& m = plan.model;
  VeskBracingFloorDataClass* floor = m.CreateAndAddFloorData();
  floor->setFloorLevel(0);
  m.CreateAndAddWallData(DrawnLine(PlanPoint(0, 0), PlanPoint(3000, 0)), nullptr);
  VeskDrawingPlaneClass* plane = m.CreateAndAddDrawingPlane(dpt_FloorPlane);
  m.setCurrentDrawingPlane(plane);
  m.RemoveFloorData(floor);
  EXPECT_EQ(m.numberOfFloorData(), 0);
  EXPECT_EQ(m.numberOfDrawingPlanes(), 0);
  EXPECT_EQ(m.currentDrawingPlane(), nullptr);
  EXPECT_EQ(m.numberOfWallData(), 1);
}

TEST(PlanRemoval, ShortItemsGoByTheirRoundedLength) {
  MinimumLengthSettings s(100);
  PlanFixture plan;
  VeskBracingModelClass& m = plan.model;
  // 99.4 rounds to 99 < 100 and goes; 99.6 rounds to 100 and stays.
  m.CreateAndAddDraftSpan(DrawnLine(PlanPoint(0, 0), PlanPoint(99.4f, 0)));
  m.CreateAndAddDraftSpan(DrawnLine(PlanPoint(0, 1000), PlanPoint(99.6f, 1000)));
  m.CreateAndAddWallData(DrawnLine(PlanPoint(0, 2000), PlanPoint(50, 2000)), nullptr);
  m.ClearZeroLengthItems(&s.settings);
  ASSERT_EQ(m.numberOfDraftSpans(), 1);
  EXPECT_FLOAT_EQ(m.GetDraftSpan(1)->JNode()->X(), 99.6f);
  EXPECT_EQ(m.numberOfWallData(), 0);
  EXPECT_EQ(m.numberOfNodes(), 2);
}

TEST(PlanConversion, AWallTheCreationWouldRefuseLeavesTheLineInPlace) {
  MinimumLengthSettings s(100);
  PlanFixture plan;
  VeskBracingModelClass& m = plan.model;
  auto* line = m.CreateAndAddConstructionSpan(DrawnLine(PlanPoint(0, 0), PlanPoint(50, 0)));
  line->setSelected(true);
  EXPECT_FALSE(m.CanConvertConstructionSpanToWall(&s.settings));
  EXPECT_FALSE(m.ConvertConstructionSpanToWall(line, &s.settings));
  EXPECT_EQ(m.numberOfConstructionSpans(), 1);
  EXPECT_EQ(m.numberOfNodes(), 2);
  EXPECT_EQ(m.numberOfWallData(), 0);

  auto* longer = m.CreateAndAddConstructionSpan(DrawnLine(PlanPoint(0, 1000), PlanPoint(3000, 1000)));
  auto* wall = m.ConvertConstructionSpanToWall(longer, &s.settings);
  ASSERT_TRUE(wall);
  EXPECT_EQ(wall->name(), QStringLiteral("Wall_1"));
  EXPECT_TRUE(dynamic_cast<VeskBracingNodeClass*>(wall->JNode()));
  EXPECT_EQ(m.numberOfConstructionSpans(), 1);
  EXPECT_EQ(m.numberOfNodes(), 4);
}

TEST(PlanConversion, AnExistingItemOfTheNewKindIsTheAnswer) {
  PlanFixture plan;
  VeskBracingModelClass& m = plan.model;
  auto* line = m.CreateAndAddConstructionSpan(DrawnLine(PlanPoint(0, 0), PlanPoint(3000, 0)));
  auto* span = m.CreateAndAddDraftSpan(DrawnLine(PlanPoint(0, 0), PlanPoint(3000, 0)));
  EXPECT_EQ(m.ConvertDraftSpanToConstructionSpan(span), line);
  EXPECT_EQ(m.numberOfDraftSpans(), 0);
  EXPECT_EQ(m.numberOfConstructionSpans(), 1);
  auto* back = m.ConvertConstructionSpanToDraftSpan(line);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->name(), QStringLiteral("span_2"));
  EXPECT_EQ(m.numberOfConstructionSpans(), 0);
  EXPECT_EQ(m.numberOfNodes(), 2);
}

TEST(PlanSelection, ProcessFlagsCopyTheSelectionNodesLast) {
  PlanFixture plan;
  VeskBracingModelClass& m = plan.model;
  auto* wall = m.CreateAndAddWallData(DrawnLine(PlanPoint(0, 0), PlanPoint(3000, 0)), nullptr);
  m.SetSelectedState(false);
  wall->setSelected(true);
  m.SetSelectedProcess();
  EXPECT_TRUE(wall->process());
  EXPECT_FALSE(wall->INode()->process());
  EXPECT_FALSE(wall->JNode()->process());
  m.ReSetSelectedProcess();
  EXPECT_FALSE(wall->process());
}

TEST(PlanSelection, SelectedSpansGiveTheirNodesInOrderAlongTheRow) {
  PlanFixture plan;
  VeskBracingModelClass& m = plan.model;
  // B-C drawn first so the node list is not already in order.
  auto* bc = m.CreateAndAddDraftSpan(DrawnLine(PlanPoint(1000, 0), PlanPoint(2500, 0)));
  auto* ab = m.CreateAndAddDraftSpan(DrawnLine(PlanPoint(0, 0), PlanPoint(1000, 0)));
  bc->setSelected(true);
  ab->setSelected(true);
  m.UpdateSelectedItems();
  ASSERT_EQ(m.numberOfSelectedSpans(), 2);
  EXPECT_EQ(m.GetSelectedSpan(1), bc);
  ASSERT_EQ(m.selectedNodes().count(), 3);
  const float x1 = m.selectedNodes().GetItem(1)->X(), x2 = m.selectedNodes().GetItem(2)->X(),
              x3 = m.selectedNodes().GetItem(3)->X();
  EXPECT_FLOAT_EQ(x2, 1000);
  EXPECT_TRUE((x1 == 0 && x3 == 2500) || (x1 == 2500 && x3 == 0));
  m.ClearSelectedItems();
  EXPECT_EQ(m.selectedNodes().count(), 0);
}

TEST(PlanSelection, SelectingByKindsTouchesOnlyThoseKinds) {
  PlanFixture plan;
  VeskBracingModelClass& m = plan.model;
  auto* wall = m.CreateAndAddWallData(DrawnLine(PlanPoint(0, 0), PlanPoint(3000, 0)), nullptr);
  auto* span = m.CreateAndAddDraftSpan(DrawnLine(PlanPoint(0, 1000), PlanPoint(3000, 1000)));
  auto* line = m.CreateAndAddConstructionSpan(DrawnLine(PlanPoint(0, 2000), PlanPoint(3000, 2000)));
  auto* pipe = m.CreateAndAddPipe(DrawnLine(PlanPoint(0, 3000), PlanPoint(3000, 3000)));
  m.SetSelectedState(true);
  m.SetSelectedOfKinds(false, det_Wall, det_DraftSpan);
  EXPECT_FALSE(wall->selected());
  EXPECT_FALSE(span->selected());
  EXPECT_TRUE(line->selected());
  EXPECT_TRUE(pipe->selected());
  EXPECT_TRUE(m.GetNode(1)->selected());
  EXPECT_EQ(m.selectedConstructionSpan(), line);
  EXPECT_EQ(m.selectedWallData(), nullptr);
  EXPECT_TRUE(m.SelectedNodeUsedBy());
}

TEST(PlanNodes, NodesAtOnePlaceMergeIntoOneThatCarriesEveryItem) {
  PlanFixture plan;
  VeskBracingModelClass& m = plan.model;
  // Nodes 1-2 a span, 3-4 a wall, 5-6 a pipe, 7-8 a construction line; then
  // nodes 3, 5 and 7 are moved onto node 1.
  auto* span = m.CreateAndAddDraftSpan(DrawnLine(PlanPoint(0, 0), PlanPoint(0, 3000)));
  auto* wall = m.CreateAndAddWallData(DrawnLine(PlanPoint(10, 0), PlanPoint(3000, 0)), nullptr);
  auto* pipe = m.CreateAndAddPipe(DrawnLine(PlanPoint(20, 0), PlanPoint(20, -2000)));
  auto* line = m.CreateAndAddConstructionSpan(DrawnLine(PlanPoint(30, 0), PlanPoint(-3000, 0)));
  ASSERT_EQ(m.numberOfNodes(), 8);
  for (VeskNodeClass* n : {wall->INode(), pipe->INode(), line->INode()}) n->setPoint(PlanPoint(0, 0));
  m.ClearDuplicatedNodes();
  ASSERT_EQ(m.numberOfNodes(), 5);
  VeskNodeClass* node = wall->INode();
  // A wall moved onto a framing node: a wall node takes its place.
  EXPECT_TRUE(dynamic_cast<VeskBracingNodeClass*>(node));
  EXPECT_EQ(span->INode(), node);
  EXPECT_EQ(pipe->INode(), node);
  EXPECT_EQ(line->INode(), node);
  EXPECT_EQ(node->numberOfReferences(), 4);
  for (int i = 1; i <= m.numberOfNodes(); ++i) EXPECT_EQ(m.GetNode(i)->number(), i);
  EXPECT_FLOAT_EQ(pipe->INode()->X(), 0);
}

TEST(PlanRemoval, WallSpansOfOneFaceAndKindGoTogether) {
  PlanFixture plan;
  VeskBracingModelClass& m = plan.model;
  auto* wall = m.CreateAndAddWallData(DrawnLine(PlanPoint(0, 0), PlanPoint(3000, 0)), nullptr);
  for (float x : {600.0f, 1200.0f, 1800.0f}) {
    CreateNewItemDataType stud = DrawnLine({x, 0, 0}, {x, 2400, 0});
    stud.WallStudType = wst_Common;
    auto* span = static_cast<VeskDraftWallSpanClass*>(m.CreateAndAddDraftWallSpan(stud));
    span->AddReference(wall);
    span->setWallStudType(wst_Common);
    span->setSelected(false);
    if (x == 1200.0f) span->setWallPlaneType(wpt_BackIn);
  }
  EXPECT_TRUE(m.FindDraftWallSpan(wall, nullptr, wpt_BackIn, wst_Common, false));
  m.RemoveDraftWallSpans(wall, nullptr, wpt_FrontOut, wst_Common, false);
  ASSERT_EQ(m.numberOfDraftSpans(), 1);
  EXPECT_EQ(static_cast<VeskDraftWallSpanClass*>(m.GetDraftSpan(1))->wallPlaneType(), wpt_BackIn);
}
