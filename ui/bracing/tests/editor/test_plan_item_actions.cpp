// Deleting, properties and view commands without a window, on a job's
// plan: each refusal in its order and the question before a delete, each
// delete one Undo that gives the plan's file back byte for byte; a
// property dialog's OK and its spreading one Undo; "Select all walls" in
// 3D by the current wall's height; "Fill wall color" and its caption.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "BracingEditRecording.h"
#include "BracingPlanEditFixture.h"
#include "PlanJobFixture.h"
#include "VeskBracingModel.h"
#include "VeskBracingSpanGroup.h"
#include "VeskBracingWallData.h"
#include "VeskCompMember.h"
#include "VeskCompModel.h"
#include "VeskDraftDimension.h"
#include "VeskDraftNode.h"
#include "VeskDraftNotes.h"
#include "VeskDraftSpan.h"
#include "VeskDrawingPlane.h"
#include "VeskDrawingPlaneSystemData.h"
#include "VeskModel.h"
#include "VeskPipe.h"
#include "VeskPlanItemActions.h"
#include "VeskSystemData.h"
#include "VeskXMLWriter.h"

namespace plan_item_actions_test {
namespace {

using bracing_test::DrawnLine;

// Writes the whole plan to one string, so comparing two results covers everything the saved file
// holds and not just the properties a test thinks to name. The tests compare the strings inside
// EXPECT_TRUE, so a mismatch fails without printing both documents.
QString PlanXml(VeskBracingModelClass& plan) {
  VeskXMLWriter writer;
  writer.StartDocument();
  plan.SaveToXML(writer);
  writer.EndDocument();
  return writer.text();
}

// On floor "Ground" (and a beam/column model beside the plan): a wall
// (0,0,0)-(3600,0,0) with its top plate, a free point at (5000,0,-5000),
// a framing span of a span group, one a beam/column mark is made of, a
// plain one, a construction line, a pipe, a dimension and notes with one
// leader line.
struct ItemPlan : bracing_test::PlanJob {
  ItemPlan() {
    // The beam/column model has to be in the job before the mark is made further down, where
    // job.compModel() is cast and used without a check.
    job.setModuleModel(jm_Comp, std::make_unique<VeskCompModelClass>(&job));
    // The wall is drawn first, so its ends become points 1 and 2; the dimension below picks them
    // by these numbers.
    wall = plan->CreateAndAddWallData(DrawnLine({0, 0, 0}, {3600, 0, 0}), nullptr);
    CreateNewItemDataType top = DrawnLine({0, 2400, 0}, {3600, 2400, 0});
    top.WallStudType = wst_TopPlate;
    topPlate = plan->CreateAndAddDraftWallSpan(top);
    // The reference ties the plate to its wall. The top plate cases expect a span tied like this
    // to be refused as part of a wall frame.
    topPlate->AddReference(wall);
    freePoint = plan->CreateAndAddNode({5000, 0, -5000});
    grouped = plan->CreateAndAddDraftSpan(DrawnLine({0, 0, -1000}, {3000, 0, -1000}, true));
    VeskBracingSpanGroupClass* group = plan->CreateAndAddSpanGroup();
    // The group's unique name and the pointer to it are both set, so the two agree when FixUp runs
    // at the end.
    grouped->setSpanGroupName(group->uniqueName());
    grouped->setSpanGroup(group);
    marked = plan->CreateAndAddDraftSpan(DrawnLine({0, 0, -2000}, {3000, 0, -2000}, true));
    plain = plan->CreateAndAddDraftSpan(DrawnLine({0, 0, -3000}, {3000, 0, -3000}, true));
    plan->CreateAndAddConstructionSpan(DrawnLine({0, 0, -4000}, {3000, 0, -4000}));
    pipe = plan->CreateAndAddPipe(DrawnLine({0, 0, -6000}, {2000, 0, -6000}));
    notes = plan->CreateAndAddDraftNotes({0, 0, 0}, {100, 500}, {900, 100});
    notes->CreateAndAddTextLine(QStringLiteral("Roof over"));
    notes->CreateAndAddLeaderLine({1500, 300});
    auto* beams = static_cast<VeskCompModelClass*>(job.compModel());
    auto* member = dynamic_cast<VeskCompMemberClass*>(beams->CreateAndAddMember(false));
    member->setMemberType(mt_CompDraft);
    // The mark is made while this one span is selected, and the selection is cleared right after.
    // A wider selection here could pull the grouped or plain span into the mark and change which
    // refusal their cases meet.
    Select({marked});
    plan->UpdateCompMember(*member, true);
    plan->ClearSelected();
    plan->GetNode(1)->setSelected(true);
    plan->GetNode(2)->setSelected(true);
    plan->CreateAndAddDimensionForSelection(*plane);
    plan->UpdateDrawingPlaneList();
    plan->ClearSelected();
    plan->UpdateSelectedItems();
    // Runs once every item is in place. Tests take their "before" text after this constructor, so
    // what FixUp changes here is already in it.
    plan->FixUp();

    settings.systemData.ConfirmToDelete = true;
    actions.setModel(plan);
    actions.setSettings(&settings);
    // The edit is handed to RecordBracingEdit together with the undo controller, and a null result
    // becomes false. undoCount() therefore tells a test how many commands were recorded. The hooks
    // capture this, so an ItemPlan has to stay where it was built; tests keep it as a local and
    // pass it by reference.
    actions.hooks().record = [this](VeskUndoRedoEditTypeSet kind, const std::function<bool(VeskBracingModelClass&)>& e) {
      return RecordBracingEdit(undo, &job, kind, 20, e) != nullptr;
    };
    actions.hooks().message = [this](const QString& m) { messages.push_back(m); };
    // Stands in for the question box: it keeps the text and replies with whatever answer holds at
    // that moment, so a test can switch from No to Yes between two calls.
    actions.hooks().confirm = [this](const QString& q) {
      questions.push_back(q);
      return answer;
    };
  }
  // Replaces the selection instead of adding to it, and an empty list leaves nothing selected.
  // UpdateSelectedItems comes after the flags are set so that the plan's record of selected items
  // matches them. The editor state's current item is left alone; a test that needs one sets it
  // separately.
  void Select(std::initializer_list<VeskObjectClass*> items) {
    plan->SetSelectedState(false);
    for (VeskObjectClass* o : items) o->setSelected(true);
    plan->UpdateSelectedItems();
  }
  VeskSystemDataClass settings{nullptr};
  // Declared before actions, which is constructed from it; members are initialized in declaration
  // order, so swapping the two would hand over a state that is not built yet.
  VeskPlanEditorState state;
  VeskPlanItemActions actions{state};
  TController undo;
  std::vector<QString> messages, questions;
  bool answer = true;
  VeskBracingWallDataClass* wall = nullptr;
  VeskDraftSpanClass* topPlate = nullptr;
  VeskDraftNodeClass* freePoint = nullptr;
  VeskDraftSpanClass *grouped = nullptr, *marked = nullptr, *plain = nullptr;
  VeskPipeClass* pipe = nullptr;
  VeskDraftNotesClass* notes = nullptr;
};

// Follows the phrase of each case, so the free point's question reads "Are you sure you wish to
// delete selected node(s)?", a blank line, then this hint.
const QString kQuestionTail = QStringLiteral("\r\n\r\n(See Set>System>Preferences>General to remove this prompt)");

// One row of the delete table. A row fills either refusal or phrase and leaves the other empty;
// refusal decides which half of the loop runs.
struct DeleteCase {
  const char* what;
  PlanItemKind kind;
  // A function and not a list of items, because each row gets its own new plan and the items do
  // not exist yet when the table is built.
  std::function<void(ItemPlan&)> select;
  const char* refusal;  // empty: deleted after the question
  const char* phrase;   // the question's kind
  std::function<int(const ItemPlan&)> count;  // of the kind, before and after
};

TEST(PlanItemActionsTest, EachDeleteRefusesInItsOrderOrAsksAndIsOneUndo) {
  auto nodes = [](const ItemPlan& p) { return p.plan->numberOfNodes(); };
  auto spans = [](const ItemPlan& p) { return p.plan->numberOfDraftSpans(); };
  const DeleteCase cases[] = {
      {"a point the wall ends on", pik_Point, [](ItemPlan& p) { p.Select({p.wall->INode()}); },
       "Selected node is used by other Bracing elements and cannot be deleted.", "", nodes},
      {"a used point with a free one", pik_Point, [](ItemPlan& p) { p.Select({p.wall->INode(), p.freePoint}); },
       "Some of the selected nodes are used by other Bracing elements and cannot be deleted.", "", nodes},
      {"the top plate", pik_DraftSpan, [](ItemPlan& p) { p.Select({p.topPlate}); },
       "Selected span is part of a Wall frame and cannot be deleted.\r\n"
       "(most likely a top or bottom wall plate has been selected)",
       "", spans},
      {"a span of a group", pik_DraftSpan, [](ItemPlan& p) { p.Select({p.grouped}); },
       "Selected span is part of a Span Group and cannot be deleted.", "", spans},
      {"a group span with the top plate: the group first", pik_DraftSpan,
       [](ItemPlan& p) { p.Select({p.grouped, p.topPlate}); },
       "Some of the selected spans are part of Span Group and cannot be deleted.", "", spans},
      {"a span of a beam/column mark", pik_DraftSpan, [](ItemPlan& p) { p.Select({p.marked}); },
       "Selected span is a VESKcomp member and can not be deleted.\r\n"
       "(to delect this member, you need to delete from the VESKcomp mark list first)",
       "", spans},
      {"the free point", pik_Point, [](ItemPlan& p) { p.Select({p.freePoint}); }, "", "selected node(s)?", nodes},
      {"the plain span", pik_DraftSpan, [](ItemPlan& p) { p.Select({p.plain}); }, "", "selected span(s)?", spans},
      {"the wall", pik_Wall, [](ItemPlan& p) { p.Select({p.wall}); }, "", "selected wall(s)?",
       [](const ItemPlan& p) { return p.plan->numberOfWallData(); }},
      {"the construction line", pik_ConstructionLine, [](ItemPlan& p) { p.Select({p.plan->GetConstructionSpan(1)}); },
       "", "selected span(s)?", [](const ItemPlan& p) { return p.plan->numberOfConstructionSpans(); }},
      {"the pipe", pik_Pipe, [](ItemPlan& p) { p.Select({p.pipe}); }, "", "selected pipe(s)?",
       [](const ItemPlan& p) { return p.plan->numberOfPipes(); }},
      {"the dimension", pik_Dimension, [](ItemPlan& p) { p.Select({p.plan->GetDimension(1)}); }, "",
       "selected dimension(s)?", [](const ItemPlan& p) { return p.plan->numberOfDimensions(); }},
      {"the notes", pik_Note, [](ItemPlan& p) { p.Select({p.notes}); }, "", "selected notes(es)?",
       [](const ItemPlan& p) { return p.plan->numberOfDraftNotes(); }},
      {"the leader line", pik_LeaderLine,
       [](ItemPlan& p) {
         // Other items are deselected first, then the leader line is flagged through its notes.
         // Its current item is a single number, 1 * 1000 + 1 = 1001, and the same value is set
         // again before the Yes run.
         p.Select({});
         p.notes->GetLeaderLine(1)->setSelected(true);
         p.state.setSelectedItem(pik_LeaderLine, 1 * 1000 + 1);
       },
       "", "selected leader line(s)?", [](const ItemPlan& p) { return p.notes->numberOfLeaderLines(); }},
  };
  for (const DeleteCase& c : cases) {
    SCOPED_TRACE(c.what);
    // A new plan for each row, so a deletion or an undo step from one case cannot affect the
    // counts or the text of the next.
    ItemPlan p;
    c.select(p);
    // Taken after the selection is made, directly before the command, so any effect selecting has
    // on the text is on both sides of the comparison.
    const QString before = PlanXml(*p.plan);
    const int count = c.count(p);
    // True when the first character is not the terminator, that is, when the row expects a
    // refusal.
    if (*c.refusal) {
      EXPECT_FALSE(p.actions.DeleteSelected(c.kind));
      // Comparing the whole vector also proves that one message was shown and no second refusal
      // followed it.
      EXPECT_EQ(p.messages, std::vector<QString>{QLatin1String(c.refusal)});
      EXPECT_TRUE(p.questions.empty()) << "refused before the question";
      EXPECT_EQ(c.count(p), count);
      EXPECT_EQ(p.undo.undoCount(), 0);
      EXPECT_TRUE(PlanXml(*p.plan) == before);
      continue;
    }
    // No: nothing goes, nothing is recorded.
    p.answer = false;
    EXPECT_FALSE(p.actions.DeleteSelected(c.kind));
    ASSERT_EQ(p.questions.size(), 1u);
    EXPECT_EQ(p.questions[0], QStringLiteral("Are you sure you wish to delete ") + QLatin1String(c.phrase) + kQuestionTail);
    EXPECT_EQ(c.count(p), count);
    EXPECT_EQ(p.undo.undoCount(), 0);
    // Yes: gone, one command; its Undo gives the file back.
    p.answer = true;
    // Gives the kind a current item, so the -1 expected below shows that the delete reset it. The
    // number need not be that of the deleted item: for the free point it is 1, the wall's first
    // point, yet the selected free point is what goes.
    p.state.setSelectedItem(c.kind, c.kind == pik_LeaderLine ? 1001 : 1);
    EXPECT_TRUE(p.actions.DeleteSelected(c.kind));
    EXPECT_EQ(c.count(p), count - 1);
    EXPECT_EQ(p.state.selectedItem(c.kind), -1);
    EXPECT_TRUE(p.messages.empty());
    ASSERT_EQ(p.undo.undoCount(), 1);
    p.undo.Undo(&p.job);
    // Undo acts on the job, so the restored plan is fetched from the job again and not through the
    // pointer held before.
    auto* restored = static_cast<VeskBracingModelClass*>(p.job.bracingModel());
    EXPECT_TRUE(PlanXml(*restored) == before) << "Undo gives the plan back byte for byte";
  }
}

TEST(PlanItemActionsTest, WithoutConfirmToDeleteNothingIsAsked) {
  ItemPlan p;
  // Changed after the constructor passed the settings' address to actions, so the flag has to be
  // read when the delete runs.
  p.settings.systemData.ConfirmToDelete = false;
  p.answer = false;  // would refuse, were it asked
  p.Select({p.freePoint, p.pipe});
  const int points = p.plan->numberOfNodes();
  EXPECT_TRUE(p.actions.DeleteSelected(pik_Point));
  EXPECT_TRUE(p.questions.empty());
  EXPECT_EQ(p.plan->numberOfNodes(), points - 1);
  EXPECT_EQ(p.plan->numberOfPipes(), 1) << "only the kind asked for goes";
}

// Spans A (0,0,0)-(3000,0,0), current, and B along z = -1000, selected;
// C crosses both at x = 1500 from z = 500 to z = -1500, not selected. The
// dialog sets A at the bottom, spacing 600: B follows, and the two lower
// spans now carry C at (1500,0,0) and (1500,0,-1000), neither C's end.
TEST(PlanItemActionsTest, ASpanDialogsOKSpreadsToTheSelectedSpansWithTheirSupportsAsOneUndo) {
  bracing_test::PlanJob job;
  VeskBracingModelClass* plan = job.plan;
  VeskDraftSpanClass* a = plan->CreateAndAddDraftSpan(DrawnLine({0, 0, 0}, {3000, 0, 0}, true));
  VeskDraftSpanClass* b = plan->CreateAndAddDraftSpan(DrawnLine({0, 0, -1000}, {3000, 0, -1000}, true));
  VeskDraftSpanClass* c = plan->CreateAndAddDraftSpan(DrawnLine({1500, 0, 500}, {1500, 0, -1500}, true));
  // Drawing C across A and B must not split any of them; the span number used below counts on
  // three spans.
  ASSERT_EQ(plan->numberOfDraftSpans(), 3);
  plan->FixUp();
  a->setSelected(true);
  b->setSelected(true);
  plan->UpdateSelectedItems();
  // C starts without supports, so the two counted after the edit must come from A and B moving to
  // the bottom.
  ASSERT_EQ(c->numberOfSupports(), 0);
  const QString before = PlanXml(*plan);

  TController undo;
  VeskPlanEditorState state;
  VeskPlanItemActions actions(state);
  actions.setModel(plan);
  actions.hooks().record = [&](VeskUndoRedoEditTypeSet kind, const std::function<bool(VeskBracingModelClass&)>& e) {
    return RecordBracingEdit(undo, &job.job, kind, 20, e) != nullptr;
  };
  std::vector<bool> busy;
  actions.hooks().busy = [&](bool on) { busy.push_back(on); };
  // Span 1 is A, the one drawn first: it is the source whose properties spread, while the
  // selection names the targets.
  state.setSelectedItem(pik_DraftSpan, 1);
  // Cancel: nothing recorded, nothing spread.
  EXPECT_FALSE(actions.EditWithSpreading(pik_DraftSpan, [] { return false; }));
  EXPECT_EQ(undo.undoCount(), 0);
  EXPECT_TRUE(b->selected());

  // The lambda plays the dialog: it changes A alone and returns true for OK. B's new values, C's
  // supports and the cleared selection all come from EditWithSpreading, inside the same recorded
  // command.
  EXPECT_TRUE(actions.EditWithSpreading(pik_DraftSpan, [&] {
    a->setLocationType(va_Bottom);
    a->setSpacing(600);
    return true;
  }));
  EXPECT_EQ(b->locationType(), va_Bottom);
  EXPECT_EQ(b->spacing(), 600);
  EXPECT_EQ(c->locationType(), va_Center) << "not selected";
  EXPECT_EQ(c->spacing(), 0);
  // An assertion that stops the test, since the next line dereferences support 1. Both crossings
  // lie at x = 1500, so checking X there does not depend on which support comes first.
  ASSERT_EQ(c->numberOfSupports(), 2);
  EXPECT_NEAR(c->GetSupport(1)->point().X, 1500, 1e-3);
  EXPECT_FALSE(b->selected()) << "the selection is cleared";
  EXPECT_EQ(busy, (std::vector<bool>{true, false})) << "busy while the OK is applied, not for Cancel";
  ASSERT_EQ(undo.undoCount(), 1);
  undo.Undo(&job.job);
  EXPECT_TRUE(PlanXml(*static_cast<VeskBracingModelClass*>(job.job.bracingModel())) == before);
}

TEST(PlanItemActionsTest, APointsSupportAndAPipesPropertiesSpreadToTheSelectedOnes) {
  ItemPlan p;
  VeskDraftNodeClass* other = p.plan->CreateAndAddNode({6000, 0, -5000});
  VeskDraftNodeClass* left = p.plan->CreateAndAddNode({7000, 0, -5000});
  VeskPipeClass* second = p.plan->CreateAndAddPipe(DrawnLine({0, 0, -7000}, {2000, 0, -7000}));
  p.Select({p.freePoint, other});
  // The spread starts from the current point, given by its number because the wall's ends were
  // numbered before it.
  p.state.setSelectedItem(pik_Point, p.freePoint->number());
  EXPECT_TRUE(p.actions.EditWithSpreading(pik_Point, [&] {
    p.freePoint->setSupportType(mst_Fixed);
    return true;
  }));
  EXPECT_EQ(other->supportType(), mst_Fixed);
  EXPECT_EQ(left->supportType(), mst_Pin) << "not selected: a new point's pin";

  p.Select({p.pipe, second});
  // Read before the edit, so a spread that copied the name along with shape and thickness would
  // show up.
  const QString name = second->name();
  p.state.setSelectedItem(pik_Pipe, 1);
  EXPECT_TRUE(p.actions.EditWithSpreading(pik_Pipe, [&] {
    p.pipe->setShapeType(est_Rectangle);
    p.pipe->setThickness(25);
    return true;
  }));
  EXPECT_EQ(second->shapeType(), est_Rectangle);
  EXPECT_DOUBLE_EQ(second->thickness(), 25);
  EXPECT_EQ(second->name(), name) << "each pipe keeps its name";
  EXPECT_EQ(p.undo.undoCount(), 2);
}

// Walls with point I at heights 0, 0 (drawn elsewhere) and 2700; the
// current wall's point I is at 0.
TEST(PlanItemActionsTest, SelectAllWallsIn3DTakesTheWallsAtTheCurrentWallsHeight) {
  bracing_test::PlanJob job;
  VeskBracingModelClass* plan = job.plan;
  VeskBracingWallDataClass* w1 = plan->CreateAndAddWallData(DrawnLine({0, 0, 0}, {3000, 0, 0}), nullptr);
  VeskBracingWallDataClass* w2 = plan->CreateAndAddWallData(DrawnLine({0, 0, -4000}, {0, 0, -8000}), nullptr);
  VeskBracingWallDataClass* w3 = plan->CreateAndAddWallData(DrawnLine({0, 2700, 0}, {3000, 2700, 0}), nullptr);
  ASSERT_EQ(plan->numberOfWallData(), 3);
  // The height comes from the plan's current wall, not from the editor state, which stays
  // untouched in this test.
  plan->setCurrentWallData(w2);
  VeskPlanEditorState state;
  VeskPlanItemActions actions(state);
  actions.setModel(plan);
  EXPECT_EQ(actions.SelectAllWalls(true, nullptr), 2);
  EXPECT_TRUE(w1->selected());
  EXPECT_TRUE(w2->selected());
  EXPECT_FALSE(w3->selected());
  // A wall already selected stays so; the floor plane at 0 holds the first two.
  plan->ClearSelected();
  w3->setSelected(true);
  // The result counts the walls selected afterwards, not the newly added ones: w1 and w2 from the
  // plane plus w3 from before make 3.
  EXPECT_EQ(actions.SelectAllWalls(false, job.plane), 3);
  // No current wall in 3D: nothing more is selected.
  plan->ClearSelected();
  // The selection is emptied before this, because walls left selected would be counted and hide
  // the 0 expected next.
  plan->setCurrentWallData(nullptr);
  EXPECT_EQ(actions.SelectAllWalls(true, nullptr), 0);
}

TEST(PlanItemActionsTest, FillWallColorTogglesAndItsCaptionNamesTheNextUse) {
  bracing_test::PlanJob job;
  VeskDrawingPlaneSystemDataClass* view = job.plane->planeSystemData();
  ASSERT_TRUE(view);
  // Sets a known start, so the two toggles can be followed: false to true returns the "Clear"
  // caption, true to false the "Fill" one.
  view->setFillWallsColor(false);
  EXPECT_EQ(VeskPlanItemActions::ToggleFillWallColor(job.plane), QStringLiteral("Clear Wall Color"));
  EXPECT_TRUE(view->fillWallsColor());
  EXPECT_EQ(VeskPlanItemActions::ToggleFillWallColor(job.plane), QStringLiteral("Fill Wall Color"));
  EXPECT_FALSE(view->fillWallsColor());
}

TEST(PlanItemActionsTest, DeleteCommandsAreEnabledByTheSelectionAndTheCurrentItem) {
  ItemPlan p;
  EXPECT_FALSE(p.actions.DeleteEnabled(pik_Pipe));
  p.Select({p.pipe});
  EXPECT_FALSE(p.actions.DeleteEnabled(pik_Pipe)) << "no current pipe";
  // A pipe needs both, a selected pipe and a current one; the selection alone was not enough just
  // above.
  p.state.setSelectedItem(pik_Pipe, 1);
  EXPECT_TRUE(p.actions.DeleteEnabled(pik_Pipe));
  EXPECT_FALSE(p.actions.DeleteEnabled(pik_LeaderLine));
  // No leader line is selected here, so its command is enabled by the current item alone.
  p.state.setSelectedItem(pik_LeaderLine, 1001);
  EXPECT_TRUE(p.actions.DeleteEnabled(pik_LeaderLine));
  // A wall is enabled by its selection: this test never sets a current wall. The draft span
  // command stays off, as no span is selected.
  p.Select({p.wall});
  EXPECT_TRUE(p.actions.DeleteEnabled(pik_Wall));
  EXPECT_FALSE(p.actions.DeleteEnabled(pik_DraftSpan));
}

}  // namespace
}  // namespace plan_item_actions_test
