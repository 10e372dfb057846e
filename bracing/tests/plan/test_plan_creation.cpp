// Creating and finding plan items: names from the counters, shared nodes,
// drawn lines broken where they cross, dimensions along selected nodes.
#include <gtest/gtest.h>

#include "BracingPlanEditFixture.h"
#include "BracingTestSupport.h"
#include "VeskBracingModel.h"

using namespace bracing_test;



// A new wall takes its name from a counter that may lag behind names set by hand. Creation has to
// move past the names in use, or two walls could end up with the same one.
TEST(PlanCreation, WallNamesCatchUpWithTheLargestNumberInUse) {
  PlanFixture plan;
  for (const char* name : {"Wall_3", "Wall_7", "Wall_12"}) {
    // Z grows by 1000 with the number of walls so far, giving 0, 1000 and 2000, so that no wall is
    // refused as a duplicate of another.
    const float z = float(plan.model.numberOfWallData()) * 1000;
    auto* wall = plan.model.CreateAndAddWallData(DrawnLine(PlanPoint(0, z), PlanPoint(3000, z)), nullptr);
    ASSERT_TRUE(wall);
    wall->setName(QLatin1String(name));
  }
  plan.model.bracingModelData.WallDataCounter = 2;
  // Counter 2 is below the three walls: it takes 3, then the largest tail 12.
  auto* wall = plan.model.CreateAndAddWallData(DrawnLine(PlanPoint(0, 5000), PlanPoint(3000, 5000)), nullptr);
  ASSERT_TRUE(wall);
  EXPECT_EQ(wall->name(), QStringLiteral("Wall_13"));
  EXPECT_EQ(wall->description(), QStringLiteral("Wall 13"));
  // The number is the place in the list and has nothing to do with the name: the fourth wall is
  // called Wall_13.
  EXPECT_EQ(wall->number(), 4);
  // A wall ends on wall nodes, named from the node counter.
  EXPECT_TRUE(dynamic_cast<VeskBracingNodeClass*>(wall->INode()));
  EXPECT_TRUE(wall->INode()->HasAsReference(wall));
}

TEST(PlanCreation, NodesAreSharedWithinAHundredthOfAMillimetre) {
  struct Case {
    float offset;
    int nodes;
  };
  for (const Case c : {Case{0.01f, 3}, Case{0.02f, 4}}) {
    PlanFixture plan;
    plan.model.CreateAndAddConstructionSpan(DrawnLine(PlanPoint(1000, 500), PlanPoint(4000, 500)));
    // The offset goes on X, Y and Z alike. At 0.01 the straight distance is about 0.017 and the
    // node is still shared, so the limit cannot be a straight distance of 0.01.
    const TPoint3D near{1000 + c.offset, c.offset, 500 + c.offset};
    auto* line = plan.model.CreateAndAddConstructionSpan(DrawnLine(near, PlanPoint(1000, 3000)));
    ASSERT_TRUE(line);
    // Two lines have four ends. With one of them shared there are three nodes, otherwise four.
    EXPECT_EQ(plan.model.numberOfNodes(), c.nodes) << c.offset;
    EXPECT_EQ(line->INode() == plan.model.GetConstructionSpan(1)->INode(), c.nodes == 3) << c.offset;
  }
}

// A wall can be refused for two reasons, too short or already there. The duplicate at the end is
// drawn from the other end, so the direction of a wall does not make it a different one.
TEST(PlanCreation, TheMinimumItemLengthHoldsOnlyWithSettings) {
  MinimumLengthSettings s(100);
  PlanFixture plan;
  // 99 mm rounds to 99 < 100: refused with settings, made without.
  EXPECT_FALSE(plan.model.CreateAndAddWallData(DrawnLine(PlanPoint(0, 0), PlanPoint(99, 0)), &s.settings));
  EXPECT_EQ(plan.model.numberOfWallData(), 0);
  // A refused wall must not leave its end nodes behind in the plan.
  EXPECT_EQ(plan.model.numberOfNodes(), 0);
  // Exactly the minimum is long enough: the limit refuses lengths below 100, not 100 itself.
  EXPECT_TRUE(plan.model.CreateAndAddWallData(DrawnLine(PlanPoint(0, 0), PlanPoint(100, 0)), &s.settings));
  EXPECT_TRUE(plan.model.CreateAndAddWallData(DrawnLine(PlanPoint(0, 1000), PlanPoint(99, 1000)), nullptr));
  EXPECT_EQ(plan.model.numberOfWallData(), 2);
  // The same wall again is a duplicate.
  EXPECT_FALSE(plan.model.CreateAndAddWallData(DrawnLine(PlanPoint(99, 1000), PlanPoint(0, 1000)), nullptr));
}

TEST(PlanCreation, AWallWithBothEndsOnOneFramingNodeIsNotCreated) {
  PlanFixture plan;
  auto* span = plan.model.CreateAndAddDraftSpan(DrawnLine(PlanPoint(0, 0), PlanPoint(3000, 0)));
  ASSERT_TRUE(span);
  // The far end at 0.005 is within the node tolerance of 0.01, so both ends find the span's first
  // node and the wall would have no length.
  EXPECT_FALSE(plan.model.CreateAndAddWallData(DrawnLine(PlanPoint(0, 0), PlanPoint(0.005f, 0)), nullptr));
  // The refusal must not disturb the framing that was there: still two nodes, the same node as the
  // span's start, and its X still 0 and not 0.005.
  EXPECT_EQ(plan.model.numberOfNodes(), 2);
  EXPECT_EQ(span->INode(), plan.model.GetNode(1));
  EXPECT_FLOAT_EQ(span->INode()->X(), 0);
}

TEST(PlanCreation, FloorsAboveAndBelowAPlaneSkipTheFloorAtItsLevel) {
  PlanFixture plan;
  // The levels are out of order on purpose of the lookup: seen from 2700 the floor above is number
  // 2 at 3000 and the one below is number 1 at 0. Number 3 lies at the plane's own level and must
  // be neither.
  for (int level : {0, 3000, 2700}) plan.model.CreateAndAddFloorData()->setFloorLevel(level);
  VeskDrawingPlaneClass* plane = plan.model.CreateAndAddDrawingPlane(dpt_FloorPlane);
  // The height of a floor plane is the Y of its origin; the search by height further down finds
  // the plane through it.
  plane->setOrigin({0, 2700, 0});
  EXPECT_EQ(plan.model.FindFloorDataAbovePlane(plane), plan.model.GetFloorData(2));
  EXPECT_EQ(plan.model.FindFloorDataBelowPlane(plane), plan.model.GetFloorData(1));
  EXPECT_EQ(plan.model.FindDrawingPlaneOnHeight(dpt_FloorPlane, 2700), plane);
}

TEST(PlanCrossings, AConstructionLineBreaksAtTheLinesItCrosses) {
  PlanFixture plan;
  plan.model.CreateAndAddConstructionSpan(DrawnLine(PlanPoint(1000, -500), PlanPoint(1000, 500)));
  plan.model.CreateAndAddConstructionSpan(DrawnLine(PlanPoint(2000, -500), PlanPoint(2000, 500)));
  auto* last = plan.model.CreateAndAddConstructionSpan(DrawnLine(PlanPoint(0, 0), PlanPoint(3000, 0)));
  ASSERT_TRUE(last);
  // The two lines drawn first stay whole. The new one adds three pieces, so 2 + 3 = 5 and the
  // pieces are numbers 3 to 5.
  ASSERT_EQ(plan.model.numberOfConstructionSpans(), 5);
  // Pieces 0-1000, 1000-2000, 2000-3000 joined at the crossings.
  VeskConstructionSpanClass* a = plan.model.GetConstructionSpan(3);
  VeskConstructionSpanClass* b = plan.model.GetConstructionSpan(4);
  VeskConstructionSpanClass* c = plan.model.GetConstructionSpan(5);
  EXPECT_EQ(a->JNode(), b->INode());
  EXPECT_EQ(b->JNode(), c->INode());
  EXPECT_FLOAT_EQ(b->INode()->X(), 1000);
  EXPECT_FLOAT_EQ(c->INode()->X(), 2000);
  // One call made three items, and the pointer it returns is the last piece. A caller wanting the
  // whole line has to look in the model's list.
  EXPECT_EQ(last, c);
  EXPECT_EQ(c->name(), QStringLiteral("Construction line 5"));
  // Nothing stays marked.
  for (int i = 1; i <= 5; ++i) EXPECT_FALSE(plan.model.GetConstructionSpan(i)->selected());
  // Every piece exists already.
  EXPECT_FALSE(plan.model.CreateAndAddConstructionSpan(DrawnLine(PlanPoint(0, 0), PlanPoint(3000, 0))));
  // Drawn again, the line breaks at the same crossings into the same three pieces. With each of
  // them a duplicate nothing is made, and the call returns null.
  EXPECT_EQ(plan.model.numberOfConstructionSpans(), 5);
}

TEST(PlanCrossings, FramingSpansHaveNoDuplicateTest) {
  MinimumLengthSettings s(100);
  // A colour set here, before the spans are made, can be recognised on the new span, which shows
  // that creation takes it from the settings.
  s.settings.bracingSystemData()->bracingData.DraftSpanColor = 0x00FF00;
  PlanFixture plan;
  plan.model.CreateAndAddDraftSpan(DrawnLine(PlanPoint(0, 0), PlanPoint(3000, 0)), &s.settings);
  // The same framing span may be drawn twice, unlike a wall, a pipe or a construction line. The
  // second is an item with its own name, but it ends on the nodes of the first.
  auto* second = plan.model.CreateAndAddDraftSpan(DrawnLine(PlanPoint(0, 0), PlanPoint(3000, 0)), &s.settings);
  ASSERT_TRUE(second);
  EXPECT_EQ(plan.model.numberOfDraftSpans(), 2);
  EXPECT_EQ(second->name(), QStringLiteral("span_2"));
  EXPECT_EQ(second->description(), QStringLiteral("span 2"));
  EXPECT_EQ(second->color(), TColor(0x00FF00));
  EXPECT_EQ(second->INode(), plan.model.GetDraftSpan(1)->INode());
}

// In this mode the line itself only serves to find crossings. Three crossings enclose two gaps and
// give two items; a single crossing encloses none and gives nothing.
TEST(PlanCrossings, IntersectOnlyMakesItemsBetweenSuccessiveCrossings) {
  struct Case {
    int crossed;
    int made;
  };
  for (const Case c : {Case{3, 2}, Case{1, 0}}) {
    PlanFixture plan;
    for (int k = 1; k <= c.crossed; ++k)
      plan.model.CreateAndAddConstructionSpan(DrawnLine(PlanPoint(1000.0f * k, -500), PlanPoint(1000.0f * k, 500)))->setProcess(true);
    CreateNewItemDataType r = DrawnLine(PlanPoint(0, 0), PlanPoint(4000, 0));
    r.IntersectOnly = true;
    plan.model.CreateAndAddConstructionSpan(r);
    // The crossed lines are construction lines too and sit in the same list, so they are taken off
    // to leave the items the call made.
    EXPECT_EQ(plan.model.numberOfConstructionSpans() - c.crossed, c.made) << c.crossed;
    if (c.made == 2) {
      // The lines crossed are numbers 1 to 3, so the new items are 4 and 5. They run from 1000 to
      // 3000: the parts from 0 to 1000 and from 3000 to 4000 are left out.
      EXPECT_FLOAT_EQ(plan.model.GetConstructionSpan(4)->INode()->X(), 1000);
      EXPECT_FLOAT_EQ(plan.model.GetConstructionSpan(5)->JNode()->X(), 3000);
    }
  }
}

TEST(PlanCrossings, ALineThroughTheStartWithinAMillimetreDoesNotBreakIt) {
  PlanFixture plan;
  // This line crosses half a millimetre from the start of the next one. Breaking there would leave
  // a piece 0.5 long, so the crossing is ignored and the new line stays whole.
  plan.model.CreateAndAddConstructionSpan(DrawnLine(PlanPoint(0.5f, -500), PlanPoint(0.5f, 500)));
  plan.model.CreateAndAddConstructionSpan(DrawnLine(PlanPoint(0, 0), PlanPoint(3000, 0)));
  EXPECT_EQ(plan.model.numberOfConstructionSpans(), 2);
  EXPECT_FLOAT_EQ(plan.model.GetConstructionSpan(2)->JNode()->X(), 3000);
}

TEST(PlanCrossings, ABlockingBreaksAtFramingSpansAndAPipeDoesNot) {
  PlanFixture plan;
  plan.model.CreateAndAddDraftSpan(DrawnLine(PlanPoint(1000, -500), PlanPoint(1000, 500)));
  // The span at X 1000 cuts the blocking into 0 to 1000 and 1000 to 2000. The pipe drawn next runs
  // over the same span and stays in one piece.
  plan.model.CreateAndAddBlocking(DrawnLine(PlanPoint(0, 0), PlanPoint(2000, 0)));
  EXPECT_EQ(plan.model.numberOfBlockings(), 2);
  EXPECT_EQ(plan.model.GetBlocking(2)->name(), QStringLiteral("Blocking 2"));
  EXPECT_TRUE(plan.model.CreateAndAddPipe(DrawnLine(PlanPoint(0, 0), PlanPoint(2000, 0))));
  // Swapped ends do not make it a new pipe, so it counts as a duplicate and is refused.
  EXPECT_FALSE(plan.model.CreateAndAddPipe(DrawnLine(PlanPoint(2000, 0), PlanPoint(0, 0))));
  EXPECT_EQ(plan.model.numberOfPipes(), 1);
  EXPECT_EQ(plan.model.GetPipe(1)->name(), QStringLiteral("Pipe 1"));
}

TEST(PlanDimensions, ARowOfSelectedNodesWithinThreeMillimetresGetsOneDimensionPerGap) {
  struct Case {
    float off;
    int dimensions;
    bool message;
  };
  // The middle node is 2 or 3 off the line through the outer two. The limit is strict: 2 passes
  // and gives a dimension for each of the two gaps, while exactly 3 makes no dimension at all and
  // reports a message.
  for (const Case c : {Case{2, 2, false}, Case{3, 0, true}}) {
    PlanFixture plan;
    VeskDrawingPlaneClass* plane = plan.model.CreateAndAddDrawingPlane(dpt_FloorPlane);
    // Listed out of order: the row is sorted from one end of the farthest pair.
    for (const TPoint3D& p : {PlanPoint(1000, c.off), PlanPoint(0, 0), PlanPoint(2000, 0)}) plan.model.CreateAndAddNode(p)->setSelected(true);
    // Cleared so that a message found below can only come from this case.
    VeskHeadlessMessages().clear();
    plan.model.CreateAndAddDimensionForMultipleSelection(*plane);
    EXPECT_EQ(plan.model.numberOfDimensions(), c.dimensions) << c.off;
    EXPECT_EQ(RecordedMessages().contains(QStringLiteral("Selected nodes are not making straight line.")), c.message);
    // The nodes are deselected whether the dimensions were made or the row was refused.
    EXPECT_EQ(plan.model.numberOfSelectedNodes(), 0);
    if (c.dimensions == 2) {
      // (0,0)-(1000,2) and (1000,2)-(2000,0): neither level nor plumb.
      VeskDraftDimensionClass* d = plan.model.GetDimension(1);
      // The node at X 1000 was created first, yet the first dimension starts at X 0: the order
      // follows the place along the row and not the node numbers.
      EXPECT_FLOAT_EQ(d->GetByIndex(1)->X(), 0);
      EXPECT_FLOAT_EQ(d->GetByIndex(2)->X(), 1000);
      EXPECT_TRUE(d->alignedData()->toApply());
      EXPECT_TRUE(d->GetByIndex(1)->HasAsReference(d));
    }
  }
}

TEST(PlanFinding, NodesByNameAndItemsByEndsOrPoint) {
  PlanFixture plan;
  auto* span = plan.model.CreateAndAddDraftSpan(DrawnLine(PlanPoint(0, 0), PlanPoint(3000, 0)));
  EXPECT_EQ(plan.model.FindNodeByName(QStringLiteral("n:2")), span->JNode());
  // The ends are given in reverse and the span is still found. One unit off at one end, as in the
  // next line, is far outside the tolerance of 1e-6.
  EXPECT_EQ(plan.model.FindDraftSpan(PlanPoint(3000, 0), PlanPoint(0, 0), 1e-6), span);
  EXPECT_FALSE(plan.model.FindDraftSpan(PlanPoint(3000, 0), PlanPoint(0, 1), 1e-6));
  EXPECT_EQ(plan.model.FindDraftSpanAtPoint(PlanPoint(1500, 0), 1), span);
  // An ignored node is hidden from the search by point, while the search for a node at the same
  // location still returns it. The two are not interchangeable.
  static_cast<VeskDraftNodeClass*>(span->INode())->setToIgnore(true);
  EXPECT_FALSE(plan.model.FindNodeAtPoint(PlanPoint(0, 0), 0.01));
  EXPECT_EQ(plan.model.FindNodeOnSameLocation(plan.model.CreateAndAddNode(PlanPoint(0, 0)), 0.01), span->INode());
  // Pitch of a rise of 1000 over 1000: 45 degrees; back down towards
  // smaller X the plan run counts negative: atan2(-1000, -1000) = 225.
  VeskDraftNodeClass* up = plan.model.CreateAndAddNode({1000, 1000, 0});
  EXPECT_NEAR(VeskBracingModelClass::CalculatePitch(span->INode(), up), 45.0, 1e-9);
  EXPECT_NEAR(VeskBracingModelClass::CalculatePitch(up, span->INode()), 225.0, 1e-9);
  // A missing node gives a pitch of 0 instead of being read.
  EXPECT_EQ(VeskBracingModelClass::CalculatePitch(nullptr, up), 0.0);
}

TEST(PlanQueries, CommandsAskTheSelectionWhatTheyCanDo) {
  PlanFixture plan;
  VeskBracingModelClass& m = plan.model;
  auto* a = m.CreateAndAddConstructionSpan(DrawnLine(PlanPoint(0, 0), PlanPoint(2000, 0)));
  // This line breaks at the first like any construction line, so b is its last piece, from (1000,
  // 0) to (1000, 500). It meets a at its own start, and that is the intersection asked for below.
  auto* b = m.CreateAndAddConstructionSpan(DrawnLine(PlanPoint(1000, -500), PlanPoint(1000, 500)));
  TPoint3D x;
  a->setSelected(true);
  // One selected line has nothing to cross with, so the query needs b selected as well.
  EXPECT_FALSE(m.CanAddNewPointAtIntersection(det_ConstructionSpan, x));
  b->setSelected(true);
  ASSERT_TRUE(m.CanAddNewPointAtIntersection(det_ConstructionSpan, x));
  EXPECT_NEAR(x.X, 1000, 1e-3);
  EXPECT_NEAR(x.Z, 0, 1e-3);
  EXPECT_FALSE(m.CanAddNewPointAtIntersection(det_Pipe, x));
  // On no floor plane yet; then on the one made for the floor at level 0.
  EXPECT_FALSE(m.canConvertConstSpanToWall());
  m.CreateAndAddFloorData()->setFloorLevel(0);
  // Called twice to show that a floor that already has its plane gets no second one; the count
  // below stays at 1.
  m.UpdateDrawingPlaneList();
  m.UpdateDrawingPlaneList();
  ASSERT_EQ(m.numberOfDrawingPlanes(), 1);
  EXPECT_TRUE(m.canConvertConstSpanToWall());

  // A span ending on the middle of another may have its end cuts edited.
  auto* s1 = m.CreateAndAddDraftSpan(DrawnLine(PlanPoint(0, 3000), PlanPoint(2000, 3000)));
  // It starts at (1000, 3000), halfway along the other span and not at either of its ends.
  auto* s2 = m.CreateAndAddDraftSpan(DrawnLine(PlanPoint(1000, 3000), PlanPoint(1000, 5000)));
  s1->setSelected(true);
  s2->setSelected(true);
  EXPECT_TRUE(m.canEditSpansEndCuts());
  EXPECT_FALSE(m.selectedAreGroupSpans());  // no current span
  // Sending to the back takes no argument and works on the current framing span, which has to be
  // chosen first.
  m.setCurrentDraftSpan(s2);
  m.SendToBackDraftSpan();
  m.SendToBackDraftSpan();
  // The plan has two framing spans, and sending the same one back twice does not take its drawing
  // number past 2.
  EXPECT_EQ(s2->drawingNumber(), 2);

  EXPECT_EQ(m.CreateAndAddDraftSpanLine()->number(), 1);
  EXPECT_EQ(m.CreateAndAddDraftSpanLine()->number(), 2);
  EXPECT_EQ(m.numberOfDraftSpanLines(), 2);
  VeskBracingSpanGroupClass* group = m.CreateAndAddSpanGroup();
  EXPECT_EQ(group->uniqueName(), QStringLiteral("SpanGroup_1"));
  // The name is looked up without regard to case.
  EXPECT_EQ(m.FindSpanGroupByUniqueName(QStringLiteral("spangroup_1")), group);
}

TEST(PlanQueries, ANodeOfAWallSpanIsNotMovedByHand) {
  PlanFixture plan;
  VeskBracingModelClass& m = plan.model;
  auto* span = m.CreateAndAddDraftSpan(DrawnLine(PlanPoint(0, 0), PlanPoint(3000, 0)));
  auto* lone = m.CreateAndAddNode(PlanPoint(0, 5000));
  EXPECT_TRUE(lone->canMove()) << "nothing refers to it";
  auto* node = static_cast<VeskDraftNodeClass*>(span->INode());
  // A framing span alone does not hold its node. It takes the wall span added next, which ends on
  // the same node, to make it immovable.
  EXPECT_TRUE(node->canMove());
  // A wall span from the same node: a framing span and a wall span on it.
  CreateNewItemDataType stud = DrawnLine(PlanPoint(0, 0), PlanPoint(0, 2400));
  stud.WallStudType = wst_Common;
  ASSERT_TRUE(m.CreateAndAddDraftWallSpan(stud));
  EXPECT_FALSE(node->canMove());
  m.SetSelectedState(false);
  lone->setSelected(true);
  EXPECT_TRUE(m.canMoveNode());
  node->setSelected(true);
  // One node that cannot be moved blocks the whole selection, although the other one could be
  // moved alone.
  EXPECT_FALSE(m.canMoveNode());
  m.SetSelectedState(false);
  EXPECT_TRUE(m.canMoveNode()) << "no node selected";
}

// The outline search works on the model's current span group and is driven by the caller, who
// passes each crossing back in as the next starting point until nothing more is found.
TEST(PlanCrossings, ASpanGroupOutlineIsCrossedLineByLine) {
  PlanFixture plan;
  VeskBracingModelClass& m = plan.model;
  auto* group = m.CreateAndAddSpanGroup();
  for (const TPoint3D& p : {PlanPoint(0, 0), PlanPoint(2000, 0), PlanPoint(2000, 2000), PlanPoint(0, 2000)})
    group->CreateAndAddNode(p);
  group->UpdateLineList();
  // Four nodes give four lines, so the list closes the outline from the last node back to the
  // first. It has to be built before the search, which goes through these lines.
  ASSERT_EQ(group->numberOfLines(), 4);
  TPoint3D x;
  int crossings = 0;
  EXPECT_FALSE(m.FindNearestSpanGroupLineCrossing(PlanPoint(-500, 1000), DrawnLine(PlanPoint(-500, 1000),
                                                                                    PlanPoint(2500, 1000)),
                                                  false, x, crossings))
      << "no current span group";
  m.setCurrentSpanGroup(group);

  // The last case lies wholly inside the square and touches no side, so even the any-crossing mode
  // has nothing to count.
  struct Case {
    TPoint3D start, end;
    bool anyCrossing;
    int crossings;
  };
  // Across the square from outside: the near side, then the far side. A
  // line from side to side crosses at its own ends only in the any-crossing
  // mode.
  for (const Case c : {Case{PlanPoint(-500, 1000), PlanPoint(2500, 1000), false, 2},
                       Case{PlanPoint(0, 1000), PlanPoint(2000, 1000), true, 2},
                       Case{PlanPoint(0, 1000), PlanPoint(2000, 1000), false, 0},
                       Case{PlanPoint(500, 500), PlanPoint(1500, 500), true, 0}}) {
    // The lines' selection and the crossing count are reset so that a case does not inherit them
    // from the one before.
    for (int i = 1; i <= group->numberOfLines(); ++i) group->GetLine(i)->setSelected(false);
    const CreateNewItemDataType request = DrawnLine(c.start, c.end);
    std::vector<float> xs;
    crossings = 0;
    TPoint3D from = c.start;
    // The search adds to the count itself. Moving the starting point to the crossing just found
    // lets the next call go on to the far side; the loop depends on that progress to end.
    while (m.FindNearestSpanGroupLineCrossing(from, request, c.anyCrossing, x, crossings)) {
      xs.push_back(x.X);
      from = x;
    }
    ASSERT_EQ(crossings, c.crossings) << c.start.X << " " << c.anyCrossing;
    if (c.crossings == 2) {
      EXPECT_NEAR(xs[0], 0, 1e-3);
      EXPECT_NEAR(xs[1], 2000, 1e-3);
      EXPECT_NEAR(x.Z, 1000, 1e-3);
    }
  }
  // A removed group is no longer current.
  m.RemoveSpanGroup(group);
  EXPECT_EQ(m.currentSpanGroup(), nullptr);
}
