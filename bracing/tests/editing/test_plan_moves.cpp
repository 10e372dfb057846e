// Moving nodes and item ends, mirroring, pasting copies and copying the
// walls of a floor: what moves, what is shared and what is named anew.
#include <gtest/gtest.h>

#include "BracingPlanEditFixture.h"
#include "BracingTestSupport.h"
#include "VeskBracingModel.h"

using namespace bracing_test;

// Moves of 1 mm or less are ignored: 0.8 mm leaves the node, 1.2 mm moves it.
TEST(PlanMoves, NodeMovesOnlyBeyondOneMillimetre) {
  struct Case {
    float dx;
    float expected;
  };
  for (const Case c : {Case{0.8f, 1000.f}, Case{1.2f, 1001.2f}}) {
    PlanFixture plan;
    auto* span = plan.model.CreateAndAddDraftSpan(DrawnLine(PlanPoint(0, 0), PlanPoint(1000, 0), true));
    auto* node = static_cast<VeskDraftNodeClass*>(span->JNode());
    plan.model.TranslateDraftNode(node, nullptr, true, {c.dx, 0, 0});
    EXPECT_FLOAT_EQ(span->JNode()->point().X, c.expected) << c.dx;
    EXPECT_EQ(plan.model.numberOfNodes(), 2);
  }
}

TEST(PlanMoves, MoveModeOntoAnotherNodeMergesThem) {
  PlanFixture plan;
  auto* a = plan.model.CreateAndAddDraftSpan(DrawnLine(PlanPoint(0, 0), PlanPoint(1000, 0), true));
  auto* line = plan.model.CreateAndAddConstructionSpan(DrawnLine(PlanPoint(1000, 0), PlanPoint(1000, 2000), true));
  auto* b = plan.model.CreateAndAddDraftSpan(DrawnLine(PlanPoint(3000, 0), PlanPoint(3000, 2000), true));
  ASSERT_EQ(plan.model.numberOfNodes(), 5);
  plan.model.TranslateDraftNode(static_cast<VeskDraftNodeClass*>(a->JNode()), nullptr, true, {2000, 0, 0});
  EXPECT_EQ(plan.model.numberOfNodes(), 4);
  EXPECT_EQ(a->JNode(), b->INode());
  EXPECT_EQ(line->INode(), b->INode());
  EXPECT_TRUE(b->INode()->HasAsReference(a));
  EXPECT_TRUE(b->INode()->HasAsReference(line));
  // tnt_ByLength is not the model's to do.
  plan.model.TranslateNode(a->INode(), b->JNode(), tnt_ByLength);
  EXPECT_FLOAT_EQ(a->INode()->point().X, 0.f);
  plan.model.TranslateNode(a->INode(), b->JNode(), tnt_ToPoint);
  EXPECT_EQ(a->INode(), b->JNode());
}

// Copy mode on an end two spans share: the moved span gets a node of its
// own at the target, the other stays on the old node.
TEST(PlanMoves, CopyModeOnASharedEndGivesTheItemANewNode) {
  PlanFixture plan;
  auto* a = plan.model.CreateAndAddDraftSpan(DrawnLine(PlanPoint(0, 0), PlanPoint(1000, 0), true));
  auto* b = plan.model.CreateAndAddDraftSpan(DrawnLine(PlanPoint(1000, 0), PlanPoint(2000, 0), true));
  VeskNodeClass* shared = a->JNode();
  ASSERT_EQ(shared, b->INode());
  plan.model.MoveItemEnds(a, {}, {0, 0, 500}, false, false);
  EXPECT_NE(a->JNode(), shared);
  EXPECT_EQ(b->INode(), shared);
  EXPECT_FLOAT_EQ(a->JNode()->point().Z, 500.f);
  EXPECT_FLOAT_EQ(a->INode()->point().X, 0.f);  // a zero offset moves nothing
  EXPECT_FALSE(shared->HasAsReference(a));
  EXPECT_TRUE(a->JNode()->HasAsReference(a));
}

// A wall end taken onto a framing-span node (moved or re-pointed) ends on a
// wall node there: the framing node is replaced and the span follows.
TEST(PlanMoves, WallEndOntoAFramingNodeMakesItAWallNode) {
  for (const bool move : {true, false}) {
    PlanFixture plan;
    auto* span = plan.model.CreateAndAddDraftSpan(DrawnLine(PlanPoint(5000, 0), PlanPoint(5000, 3000), true));
    auto* wall = plan.model.CreateAndAddWallData(DrawnLine(PlanPoint(0, 0), PlanPoint(4000, 0), true), nullptr);
    ASSERT_TRUE(wall && span);
    ASSERT_FALSE(dynamic_cast<VeskBracingNodeClass*>(span->INode()));
    plan.model.TranslateSingleDraftNode(wall, static_cast<VeskDraftNodeClass*>(wall->JNode()), move, {1000, 0, 0});
    EXPECT_EQ(wall->JNode(), span->INode()) << move;
    EXPECT_TRUE(dynamic_cast<VeskBracingNodeClass*>(wall->JNode())) << move;
    EXPECT_EQ(wall->wallLength(), 5000) << move;
  }
}

TEST(PlanMoves, TwoSpansSharingANodeMoveItOnce) {
  PlanFixture plan;
  auto* a = plan.model.CreateAndAddDraftSpan(DrawnLine(PlanPoint(0, 0), PlanPoint(1000, 0), true));
  auto* b = plan.model.CreateAndAddDraftSpan(DrawnLine(PlanPoint(1000, 0), PlanPoint(2000, 0), true));
  for (const bool move : {true, false}) {
    plan.model.ReSetSelectedProcess();
    a->setProcess(true);
    b->setProcess(true);
    plan.model.TranslateMultipleDraftItems(a, nullptr, move, move, {0, 0, 1000});
    EXPECT_EQ(a->JNode(), b->INode()) << move;
    const float z = move ? 1000.f : 2000.f;
    for (VeskNodeClass* n : {a->INode(), a->JNode(), b->JNode()}) EXPECT_FLOAT_EQ(n->point().Z, z) << move;
    EXPECT_FLOAT_EQ(a->JNode()->point().X, 1000.f);
  }
  // Copy mode leaves the old nodes behind, unused.
  EXPECT_EQ(plan.model.numberOfNodes(), 6);
  for (int i = 1; i <= plan.model.numberOfNodes(); ++i) EXPECT_FALSE(plan.model.GetNode(i)->toIgnore());
}

// Count 3 from a zero offset, step 1000: k = 0 is no move, so copies at
// 1000 and 2000; pasting again finds them there and makes none.
TEST(PlanMoves, PasteCopiesAtStepsOnceEach) {
  PlanFixture plan;
  auto* span = plan.model.CreateAndAddDraftSpan(DrawnLine(PlanPoint(0, 0), PlanPoint(0, 3000), true));
  span->setDescription(QStringLiteral("Joist"));
  auto* wall = plan.model.CreateAndAddWallData(DrawnLine(PlanPoint(0, 5000), PlanPoint(3000, 5000), true), nullptr);
  for (int run = 0; run < 2; ++run) {
    plan.model.PasteDraftItem(span, {}, nullptr, 3, {1000, 0, 0});
    plan.model.PasteDraftItem(wall, {}, nullptr, 3, {0, 0, 1000});
  }
  ASSERT_EQ(plan.model.numberOfDraftSpans(), 3);
  for (int i = 2; i <= 3; ++i) {
    const VeskDraftSpanClass* copy = plan.model.GetDraftSpan(i);
    EXPECT_FLOAT_EQ(copy->INode()->point().X, float(1000 * (i - 1)));
    EXPECT_EQ(copy->description(), QStringLiteral("Joist"));
    EXPECT_NE(copy->name(), span->name());
  }
  EXPECT_EQ(plan.model.numberOfWallData(), 3);
}

// Mirrored copies are new items: names from the counters, never the
// source's, since names link members and junctions.
TEST(PlanMoves, MirroredCopiesTakeNewNames) {
  PlanFixture plan;
  auto* axis = plan.model.CreateAndAddConstructionSpan(DrawnLine(PlanPoint(0, 0), PlanPoint(10000, 0), true));
  auto* span = plan.model.CreateAndAddDraftSpan(DrawnLine(PlanPoint(1000, 1000), PlanPoint(1000, 3000), true));
  auto* wall = plan.model.CreateAndAddWallData(DrawnLine(PlanPoint(2000, 1000), PlanPoint(5000, 1000), true), nullptr);
  span->setDescription(QStringLiteral("Joist"));
  plan.model.setMirrorItem(axis);
  plan.model.SetSelectedState(false);
  span->setSelected(true);
  wall->setSelected(true);
  plan.model.MirrorSelectedItems(det_DraftSpan, true, nullptr);
  plan.model.SetSelectedState(false);
  wall->setSelected(true);
  plan.model.MirrorSelectedItems(det_Wall, true, nullptr);
  ASSERT_EQ(plan.model.numberOfDraftSpans(), 2);
  ASSERT_EQ(plan.model.numberOfWallData(), 2);
  const VeskDraftSpanClass* spanCopy = plan.model.GetDraftSpan(2);
  const VeskBracingWallDataClass* wallCopy = plan.model.GetWallData(2);
  EXPECT_NE(spanCopy->name(), span->name());
  EXPECT_NE(wallCopy->name(), wall->name());
  EXPECT_EQ(spanCopy->description(), QStringLiteral("Joist"));
  EXPECT_FLOAT_EQ(spanCopy->INode()->point().Z, -1000.f);
  EXPECT_FLOAT_EQ(spanCopy->JNode()->point().Z, -3000.f);
  EXPECT_FLOAT_EQ(wallCopy->INode()->point().Z, -1000.f);
  // Mirrored in place: a span alone on its nodes moves them; a span
  // sharing a node leaves it to the other and takes a new one.
  auto* other = plan.model.CreateAndAddDraftSpan(DrawnLine(PlanPoint(1000, 3000), PlanPoint(4000, 3000), true));
  plan.model.SetSelectedState(false);
  span->setSelected(true);
  const int nodes = plan.model.numberOfNodes();
  plan.model.MirrorSelectedItems(det_DraftSpan, false, nullptr);
  EXPECT_FLOAT_EQ(span->INode()->point().Z, -1000.f);  // its own node, moved onto the copy's
  EXPECT_FLOAT_EQ(span->JNode()->point().Z, -3000.f);
  EXPECT_FLOAT_EQ(other->INode()->point().Z, 3000.f);
  EXPECT_EQ(plan.model.numberOfNodes(), nodes - 1);  // I merged into the copy's, J re-pointed: old J stays
}

TEST(PlanMoves, FloorCopyTwiceDuplicatesNothingAndLeavesNoSource) {
  PlanFixture plan;
  VeskBracingFloorDataClass* ground = plan.model.CreateAndAddFloorData();
  ground->setFloorLevel(0);
  VeskBracingFloorDataClass* upper = plan.model.CreateAndAddFloorData();
  upper->setFloorLevel(2700);
  auto* wall = plan.model.CreateAndAddWallData(DrawnLine(PlanPoint(0, 0), PlanPoint(4000, 0), true), nullptr);
  wall->setDescription(QStringLiteral("Front"));
  plan.model.setCopyFloorData(ground);
  plan.model.setCurrentFloorData(upper);
  for (int run = 0; run < 2; ++run) plan.model.PasteFloorWallPropertiesTo(nullptr);
  ASSERT_EQ(plan.model.numberOfWallData(), 2);
  const VeskBracingWallDataClass* copy = plan.model.GetWallData(2);
  EXPECT_FLOAT_EQ(copy->INode()->point().Y, 2700.f);
  EXPECT_EQ(copy->description(), QStringLiteral("Front"));
  EXPECT_NE(copy->name(), wall->name());
  for (int i = 1; i <= plan.model.numberOfWallData(); ++i) EXPECT_EQ(plan.model.GetWallData(i)->source(), nullptr);
  EXPECT_EQ(plan.model.numberOfSelectedWallData(), 0);
  // A link set elsewhere goes with the wall it names.
  plan.model.GetWallData(2)->setSource(wall);
  plan.model.RemoveWallData(wall);
  EXPECT_EQ(plan.model.GetWallData(1)->source(), nullptr);
}

// Nodes at (0, 0), (1000, 2.5), (2000, -40) and (3000, 0): the farthest pair
// is the first and the last; the others go to their feet on z = 0, the
// 2.5 mm one too (beyond the 1 mm that is ignored).
TEST(PlanMoves, ProcessNodesGoOntoTheLineOfTheFarthestPair) {
  PlanFixture plan;
  const float z[4] = {0, 2.5f, -40, 0};
  std::vector<VeskDraftNodeClass*> nodes;
  for (int i = 0; i < 4; ++i) nodes.push_back(plan.model.CreateAndAddNode(PlanPoint(1000.f * float(i), z[i])));
  VeskDraftNodeClass* stray = plan.model.CreateAndAddNode(PlanPoint(500, 700));
  for (VeskDraftNodeClass* n : nodes) n->setProcess(true);
  plan.model.TranslateNodesToStraightLine();
  for (int i = 0; i < 4; ++i) {
    EXPECT_FLOAT_EQ(nodes[std::size_t(i)]->point().X, 1000.f * float(i)) << i;
    EXPECT_NEAR(nodes[std::size_t(i)]->point().Z, 0.f, 1e-3) << i;
  }
  EXPECT_FLOAT_EQ(stray->point().Z, 700.f);
}

// A span on the floor plane from (0, 0) to (0, 3000); pasted with offsets
// 2700 and 5400 along the plane's normal (its local z, world Y up), step
// 2700 from 2700: copies at Y 2700 and 5400 straight above.
TEST(PlanMoves, PastePerpendicularTakesOnlyTheOffsetAlongTheNormal) {
  PlanFixture plan;
  auto* span = plan.model.CreateAndAddDraftSpan(DrawnLine(PlanPoint(0, 0), PlanPoint(0, 3000), true));
  VeskDrawingPlaneClass* floor = plan.model.CreateAndAddDrawingPlane(dpt_FloorPlane);
  floor->FixUp();
  ASSERT_NEAR(floor->normal().Y, 1.0, 1e-6);
  plan.model.ReSetSelectedProcess();
  span->setProcess(true);
  plan.model.PasteDraftItemPerpendicular(span, {500, 0, 2700}, nullptr, *floor, 2, {0, 0, 2700});
  ASSERT_EQ(plan.model.numberOfDraftSpans(), 3);
  for (int i = 2; i <= 3; ++i) {
    const VeskDraftSpanClass* copy = plan.model.GetDraftSpan(i);
    EXPECT_NEAR(copy->INode()->point().Y, 2700.f * float(i - 1), 1e-2) << i;
    EXPECT_NEAR(copy->INode()->point().X, 0.f, 1e-2) << i;  // x of the offset is not taken
    EXPECT_NEAR(copy->JNode()->point().Z, 3000.f, 1e-2) << i;
  }
}

TEST(PlanMoves, ExtendByOffsetsAndPasteProperties) {
  PlanFixture plan;
  auto* a = plan.model.CreateAndAddDraftSpan(DrawnLine(PlanPoint(0, 0), PlanPoint(2000, 0), true));
  auto* b = plan.model.CreateAndAddDraftSpan(DrawnLine(PlanPoint(0, 1000), PlanPoint(2000, 1000), true));
  plan.model.ReSetSelectedProcess();
  a->setProcess(true);
  b->setProcess(true);
  plan.model.ExtendDraftItems(a, nullptr, true, true, {300, 0, 0}, {-200, 0, 0});
  for (auto* s : {a, b}) {
    EXPECT_FLOAT_EQ(s->INode()->point().X, -200.f);
    EXPECT_FLOAT_EQ(s->JNode()->point().X, 2300.f);
  }
  // The copy span's spacing onto the selected spans but itself; the copy
  // node's support onto the selected nodes.
  a->setSpacing(450);
  plan.model.setCopyDraftSpan(a);
  plan.model.SetSelectedState(true);
  plan.model.PasteSpanPropertiesTo(PasteSpanBit(psdt_Spacing));
  EXPECT_EQ(b->spacing(), 450);
  auto* node = static_cast<VeskDraftNodeClass*>(a->INode());
  node->setSupportType(mst_Fixed);
  plan.model.setCopyDraftNode(node);
  plan.model.PasteNodePropertiesTo();
  EXPECT_EQ(static_cast<VeskDraftNodeClass*>(b->JNode())->supportType(), mst_Fixed);
}

// The editor wraps each operation in a snapshot of the whole model: the
// snapshot before a split restores the wall whole with its elements, the
// one after restores both pieces.
TEST(PlanMoves, ASplitUndoesAndRedoesThroughWholeModelSnapshots) {
  PlanFixture plan;
  auto* wall = plan.model.CreateAndAddWallData(DrawnLine(PlanPoint(0, 0), PlanPoint(5000, 0), true), nullptr);
  VeskBracingWallOpeningClass* opening = wall->CreateAndAddWallOpening();
  opening->setPositionX(500);
  opening->setLength(900);
  VeskMemoryStream before;
  plan.model.SaveIt(before);
  SelectPointDataType request;
  request.StartPoint = PlanPoint(3000, 0);
  request.FromINode = true;
  ASSERT_TRUE(plan.model.SplitWallData(request, 1, nullptr));
  VeskMemoryStream after;
  plan.model.SaveIt(after);
  plan.model.RestoreItUndoRedo(before);
  ASSERT_EQ(plan.model.numberOfWallData(), 1);
  EXPECT_EQ(plan.model.GetWallData(1)->wallLength(), 5000);
  ASSERT_EQ(plan.model.GetWallData(1)->numberOfWallOpenings(), 1);
  EXPECT_EQ(plan.model.GetWallData(1)->GetWallOpening(1)->positionX(), 500);
  plan.model.RestoreItUndoRedo(after);
  ASSERT_EQ(plan.model.numberOfWallData(), 2);
  EXPECT_EQ(plan.model.GetWallData(2)->numberOfWallOpenings(), 1);
  EXPECT_EQ(plan.model.numberOfNodes(), 3);
}
