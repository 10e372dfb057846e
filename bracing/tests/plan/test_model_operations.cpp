// What the plan windows ask of the document: counts of the selected and
// marked items, the items they work on, names, sorting, the order of nodes
// by distance, and the several-items command; on a plan drawn with the
// plan's own creation operations.
#include <gtest/gtest.h>

#include "BracingPlanEditFixture.h"
#include "BracingPlanFixture.h"
#include "ParallelLayout.h"
#include "VeskBracingFloorData.h"
#include "VeskBracingModel.h"

using namespace bracing_test;

namespace {

// Two construction lines, a blocking, two pipes, two framing spans, a note
// and a dimension, none selected.
struct DrawnPlan {
  // The items lie on rows 1000 apart, so none touches the next and each keeps end nodes of its
  // own. Tests rely on this when they select, sort or remove one item without disturbing another.
  DrawnPlan() {
    VeskBracingModelClass& m = plan.model;
    lines[0] = m.CreateAndAddConstructionSpan(DrawnLine(PlanPoint(0, 0), PlanPoint(4000, 0)));
    lines[1] = m.CreateAndAddConstructionSpan(DrawnLine(PlanPoint(0, -1000), PlanPoint(4000, -1000)));
    blocking = m.CreateAndAddBlocking(DrawnLine(PlanPoint(0, -2000), PlanPoint(600, -2000)));
    pipes[0] = m.CreateAndAddPipe(DrawnLine(PlanPoint(0, -3000), PlanPoint(4000, -3000)));
    pipes[1] = m.CreateAndAddPipe(DrawnLine(PlanPoint(0, -4000), PlanPoint(4000, -4000)));
    spans[0] = m.CreateAndAddDraftSpan(DrawnLine(PlanPoint(0, -5000), PlanPoint(4000, -5000)));
    spans[1] = m.CreateAndAddDraftSpan(DrawnLine(PlanPoint(0, -6000), PlanPoint(4000, -6000)));
    note = m.CreateAndAddDraftNotes({}, TPoint{0, 0}, TPoint{200, -200});
    // The dimension is made from the nodes selected at that moment, so these two, 1000 apart, have
    // to be selected before it is created.
    m.CreateAndAddNode(PlanPoint(0, -8000))->setSelected(true);
    m.CreateAndAddNode(PlanPoint(1000, -8000))->setSelected(true);
    dimension = m.CreateAndAddDimensionForSelection(*m.CreateAndAddDrawingPlane(dpt_FloorPlane));
    // Comes last because the dimension needs the selection. Afterwards the counts of selected
    // items start at 0.
    m.ClearSelected();
  }
  // The model in this fixture holds the items; the pointers below only refer to them. They are set
  // while the plan is being built, and one is of no use once its item has been removed from the
  // model.
  PlanFixture plan;
  VeskConstructionSpanClass* lines[2] = {};
  VeskDraftBlockingClass* blocking = nullptr;
  VeskPipeClass* pipes[2] = {};
  VeskDraftSpanClass* spans[2] = {};
  VeskDraftNotesClass* note = nullptr;
  VeskDraftDimensionClass* dimension = nullptr;
};

}  // namespace

TEST(ModelOperations, TheCountsAreOfTheSelectedOrMarkedItemsOfEachKind) {
  DrawnPlan p;
  VeskBracingModelClass& m = p.plan.model;
  // The creating calls can give null, so the items used below are checked before they are
  // followed.
  ASSERT_TRUE(p.lines[1] && p.blocking && p.pipes[1] && p.spans[1] && p.note && p.dimension);
  EXPECT_EQ(m.numberOfSelectedConstructionSpans(), 0);
  EXPECT_EQ(m.numberOfSelectedDimensions(), 0);
  EXPECT_EQ(m.FindFirstSelectedDraftSpan(), nullptr);
  p.lines[1]->setSelected(true);
  // Selected and marked are two separate flags and are set on different items: one line is
  // selected but two are marked, and span 1 is selected while span 0 is marked. A count that
  // looked at the wrong flag would give another number or another item.
  p.lines[0]->setProcess(true);
  p.lines[1]->setProcess(true);
  p.blocking->setSelected(true);
  p.pipes[0]->setSelected(true);
  p.pipes[1]->setSelected(true);
  p.note->setSelected(true);
  p.dimension->setSelected(true);
  p.spans[1]->setSelected(true);
  p.spans[0]->setProcess(true);
  EXPECT_EQ(m.numberOfSelectedConstructionSpans(), 1);
  EXPECT_EQ(m.numberOfProcessConstructionSpans(), 2);
  EXPECT_EQ(m.numberOfSelectedBlockings(), 1);
  EXPECT_EQ(m.numberOfSelectedPipes(), 2);
  EXPECT_EQ(m.numberOfSelectedNotes(), 1);
  EXPECT_EQ(m.numberOfSelectedDimensions(), 1);
  EXPECT_EQ(m.numberOfProcessSpans(), 1);
  EXPECT_EQ(m.FindFirstSelectedDraftSpan(), p.spans[1]);
  // Span 1 was selected earlier, but span 0 stands before it in the list.
  p.spans[0]->setSelected(true);
  EXPECT_EQ(m.FindFirstSelectedDraftSpan(), p.spans[0]);  // the first in list order
}

// The items a dialog or a paste works on are never left pointing at an
// item that went.
TEST(ModelOperations, TheCurrentAndCopiedItemsGoWithTheirItems) {
  DrawnPlan p;
  VeskBracingModelClass& m = p.plan.model;
  m.setCurrentConstructionSpan(p.lines[0]);
  m.setCopyConstructionSpan(p.lines[1]);
  m.setCurrentBlocking(p.blocking);
  // The same blocking is both the current and the copied one, so a single removal has to clear
  // both.
  m.setCopyBlocking(p.blocking);
  m.setCurrentPipe(p.pipes[0]);
  m.setCopyPipe(p.pipes[1]);
  m.setCurrentDraftNotes(p.note);
  m.setCurrentDraftDimension(p.dimension);
  VeskBracingFloorDataClass* floor = m.CreateAndAddFloorData();
  m.setCopyItemFloorData(floor);
  EXPECT_EQ(m.currentConstructionSpan(), p.lines[0]);
  EXPECT_EQ(m.copyPipe(), p.pipes[1]);
  EXPECT_EQ(m.copyItemFloorData(), floor);
  // One item of each kind goes. For the lines it is the current one and for the pipes the copied
  // one, while the other of each pair stays. From here on the pointers to removed items are
  // compared with nothing; the model is asked instead.
  m.RemoveConstructionSpan(p.lines[0]);
  m.RemoveBlocking(p.blocking);
  m.RemovePipe(p.pipes[1]);
  m.RemoveDraftNotes(p.note);
  m.RemoveDimension(p.dimension);
  m.RemoveFloorData(floor);
  EXPECT_EQ(m.currentConstructionSpan(), nullptr);
  // The copied line was not removed, so it must still be known: clearing both whenever a line goes
  // would be wrong.
  EXPECT_EQ(m.copyConstructionSpan(), p.lines[1]);
  EXPECT_EQ(m.currentBlocking(), nullptr);
  EXPECT_EQ(m.copyBlocking(), nullptr);
  EXPECT_EQ(m.currentPipe(), p.pipes[0]);
  EXPECT_EQ(m.copyPipe(), nullptr);
  EXPECT_EQ(m.currentDraftNotes(), nullptr);
  EXPECT_EQ(m.currentDraftDimension(), nullptr);
  EXPECT_EQ(m.copyItemFloorData(), nullptr);
}

TEST(ModelOperations, NamesOfFlooringsSpanGroupsAndDimensionsIgnoreCaseAndSkipTheItemItself) {
  DrawnPlan p;
  VeskBracingModelClass& m = p.plan.model;
  VeskBracingFlooringClass* first = m.CreateAndAddFlooring();
  first->setName(QStringLiteral("flooring 1"));
  VeskBracingFlooringClass* second = m.CreateAndAddFlooring();
  second->setName(QStringLiteral("Flooring 2"));
  // 1 and 2 are taken, so 3 is next. The first name is in small letters and counts all the same.
  EXPECT_EQ(m.GetNextFlooringName(QStringLiteral("Flooring")), QStringLiteral("Flooring 3"));
  EXPECT_TRUE(m.FlooringNameAlreadyExists(QStringLiteral("FLOORING 1"), nullptr));
  // The second argument is the item being renamed, which is left out of the search. Asked for the
  // second flooring the name is taken; asked for the first it is not, since that is its own name.
  // So a dialog can confirm an unchanged name.
  EXPECT_TRUE(m.FlooringNameAlreadyExists(QStringLiteral("FLOORING 1"), second));
  EXPECT_FALSE(m.FlooringNameAlreadyExists(QStringLiteral("FLOORING 1"), first));

  VeskBracingSpanGroupClass* group = m.CreateAndAddSpanGroup();
  ASSERT_EQ(group->name(), QStringLiteral("SpanGroup_1"));
  EXPECT_TRUE(m.SpanGroupNameAlreadyExists(QStringLiteral("spangroup_1"), nullptr));
  EXPECT_FALSE(m.SpanGroupNameAlreadyExists(QStringLiteral("spangroup_1"), group));
  // No group has that beginning yet, so numbering starts at 1; "SpanGroup_1" does not count
  // towards it.
  EXPECT_EQ(m.GetNextSpanGroupName(QStringLiteral("Joists")), QStringLiteral("Joists 1"));
  group->setName(QStringLiteral("Joists 1"));
  EXPECT_EQ(m.GetNextSpanGroupName(QStringLiteral("Joists")), QStringLiteral("Joists 2"));

  const QString dimension = p.dimension->name();
  ASSERT_FALSE(dimension.isEmpty());
  EXPECT_TRUE(m.DimensionNameAlreadyExists(dimension.toUpper(), nullptr));
  EXPECT_FALSE(m.DimensionNameAlreadyExists(dimension, p.dimension));
}

TEST(ModelOperations, FramingSpansSortByNumberOrDrawingOrderAndFlooringsByName) {
  DrawnPlan p;
  VeskBracingModelClass& m = p.plan.model;
  VeskDraftSpanClass* third = m.CreateAndAddDraftSpan(DrawnLine(PlanPoint(0, -7000), PlanPoint(4000, -7000)));
  // Drawing numbers 5, 9, 1: drawn last is the highest first.
  p.spans[0]->setDrawingNumber(5);
  p.spans[1]->setDrawingNumber(9);
  third->setDrawingNumber(1);
  // Creating and numbering the spans may have marked the model, so the mark is taken off to see
  // whether sorting sets it.
  m.ReSetModified();
  EXPECT_TRUE(m.SortDraftSpanList(1));
  // Highest first gives 9, 5, 1: span 1, span 0 and then the third.
  EXPECT_EQ(m.GetDraftSpan(1), p.spans[1]);
  EXPECT_EQ(m.GetDraftSpan(2), p.spans[0]);
  EXPECT_EQ(m.GetDraftSpan(3), third);
  EXPECT_EQ(p.spans[1]->number(), 2);  // not renumbered
  // Order 0 goes back to the spans' own numbers, which is possible because sorting left those
  // alone.
  EXPECT_TRUE(m.SortDraftSpanList(0));
  EXPECT_EQ(m.GetDraftSpan(1), p.spans[0]);
  EXPECT_EQ(m.GetDraftSpan(3), third);
  // 7 is not one of the orders used above; the call still succeeds and the first span stays in
  // front.
  EXPECT_TRUE(m.SortDraftSpanList(7));
  EXPECT_EQ(m.GetDraftSpan(1), p.spans[0]);
  EXPECT_FALSE(m.modified());

  VeskBracingFlooringClass* ten = m.CreateAndAddFlooring();
  ten->setName(QStringLiteral("Flooring 10"));
  VeskBracingFlooringClass* two = m.CreateAndAddFlooring();
  two->setName(QStringLiteral("Flooring 2"));
  m.SortFlooring(0);
  // The digits are compared as a number. As plain text "Flooring 10" would come before "Flooring
  // 2", because 1 is less than 2.
  EXPECT_EQ(m.GetFlooring(1), two);  // 2 before 10
  m.SortFlooring(1);
  EXPECT_EQ(m.GetFlooring(1), ten);
  m.SortFlooring(2);
  EXPECT_EQ(m.GetFlooring(1), ten);
}

// From the origin: (3000, 0, -4000) and (-5000, 0, 0) both lie 5000 away
// (3-4-5), (1000, 0, 0) 1000; from (3000, 0, -4000) that node is nearest.
TEST(ModelOperations, NodesCompareByTheirDistanceFromTheModelsReferencePoint) {
  PlanFixture plan;
  VeskBracingModelClass& m = plan.model;
  VeskDraftNodeClass* near = m.CreateAndAddNode(PlanPoint(1000, 0));
  VeskDraftNodeClass* corner = m.CreateAndAddNode(PlanPoint(3000, -4000));
  VeskDraftNodeClass* west = m.CreateAndAddNode(PlanPoint(-5000, 0));
  // The result is 1 when the first node is the farther one: 5000 against 1000.
  EXPECT_EQ(VeskBracingModelClass::CompareNodeDistance(corner, near), 1);
  EXPECT_EQ(VeskBracingModelClass::CompareNodeDistance(near, corner), -1);
  EXPECT_EQ(VeskBracingModelClass::CompareNodeDistance(corner, west), 0);
  // Seen from the corner itself its distance is 0. The near node is then sqrt(2000² + 4000²),
  // about 4472 away, and the west one sqrt(8000² + 4000²), about 8944, so the west node is the
  // farther.
  m.setSortReferencePoint(PlanPoint(3000, -4000));
  EXPECT_EQ(VeskBracingModelClass::CompareNodeDistance(corner, near), -1);
  EXPECT_EQ(VeskBracingModelClass::CompareNodeDistance(west, near), 1);
  // The function is static and has only the nodes to find the reference point by. A node in no
  // model, or a null one, cannot be measured and compares as equal to the other.
  VeskNodeClass loose(nullptr);  // in no model
  EXPECT_EQ(VeskBracingModelClass::CompareNodeDistance(&loose, near), 0);
  EXPECT_EQ(VeskBracingModelClass::CompareNodeDistance(nullptr, near), 0);
}

TEST(ModelOperations, AFloorHasStudsOnceAWallOnItHasAMemberAndRefreshingTrimsTheWalls) {
  PlanFixture plan;
  VeskBracingModelClass& m = plan.model;
  m.CreateAndAddFloorData()->setName(QStringLiteral("Ground"));
  VeskBracingWallDataClass* wall = m.CreateAndAddWallData(DrawnLine(PlanPoint(0, 0), PlanPoint(3000, 0)), nullptr);
  ASSERT_NE(wall, nullptr);
  EXPECT_FALSE(m.hasFloorWithStud());
  // A stud standing halfway along the 3000 wall, from the floor up to 2400.
  CreateNewItemDataType stud = DrawnLine({1500, 0, 0}, {1500, 2400, 0});
  stud.WallStudType = wst_Common;
  VeskDraftSpanClass* member = m.CreateAndAddDraftWallSpan(stud);
  ASSERT_NE(member, nullptr);
  // The wall knows its members by reference; this is the step that ties the stud to it.
  member->AddReference(wall);
  EXPECT_TRUE(m.hasFloorWithStud());
  // Takes the calculated state away first, so that finding it set again is the work of
  // RefreshData.
  m.SetToCalculate();
  ASSERT_FALSE(m.calculated());
  m.RefreshData();
  EXPECT_TRUE(m.calculated());
}

// Construction lines round 4000 x 3000 marked to process; framing spans
// every 1000 from the bottom edge: 0, 1000, 2000 (3000 is the top edge).
TEST(ModelOperations, SeveralItemsAtOnceAreLaidOverTheMarkedItemsWithoutAPreview) {
  PlanFixture plan;
  VeskBracingModelClass& m = plan.model;
  VeskDrawingPlaneClass* floorPlane = m.CreateAndAddDrawingPlane(dpt_FloorPlane);
  const TPointF corners[] = {{0, 0}, {4000, 0}, {4000, 3000}, {0, 3000}};
  for (int i = 0; i < 4; ++i) {
    const TPointF a = corners[i], b = corners[(i + 1) % 4];
    // The corners are plan points with Y upwards, while the model has that direction as negative
    // Z. The remainder of 4 joins the last corner to the first and so closes the outline.
    m.CreateAndAddConstructionSpan(DrawnLine({a.X, 0, -a.Y}, {b.X, 0, -b.Y}))->setProcess(true);
  }
  ParallelLayoutType layout;
  layout.Spacing = 1000;
  // The item data is left blank, as the spans take their places from the marked outline and the
  // spacing.
  m.CreateMultipleDraftItems(floorPlane, nullptr, CreateNewItemDataType{}, layout, det_DraftSpan);
  ASSERT_EQ(m.numberOfDraftSpans(), 3);
  // Negating Z gives the height on the plan, so the spans are expected from the bottom up in list
  // order: 0, 1000, 2000.
  for (int i = 1; i <= 3; ++i) EXPECT_NEAR(-m.GetDraftSpan(i)->INode()->point().Z, 1000.0 * (i - 1), 1e-3) << i;
  // Without a plane the command adds nothing: the count stays at 3 and does not become 6.
  m.CreateMultipleDraftItems(nullptr, nullptr, CreateNewItemDataType{}, layout, det_DraftSpan);  // no plane
  EXPECT_EQ(m.numberOfDraftSpans(), 3);
}
