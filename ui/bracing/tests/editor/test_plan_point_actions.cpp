// Points, planes and floors edited without a window: a point at an item's
// middle or crossing (an existing one used and told), points at a
// locations text, typed positions applied, and planes and floors deleted
// only where each floor level keeps its floor plane and no floor loses
// its walls; each change one Undo, each refusal none.
#include <gtest/gtest.h>

#include <cmath>

#include "BracingEditRecording.h"
#include "BracingPlanEditFixture.h"
#include "PlanJobFixture.h"
#include "VeskBracingFloorData.h"
#include "VeskBracingModel.h"
#include "VeskBracingWallData.h"
#include "VeskDraftNode.h"
#include "VeskDraftSpan.h"
#include "VeskDrawingPlane.h"
#include "VeskModel.h"
#include "VeskPlanPointActions.h"
#include "VeskSystemData.h"

namespace {

using bracing_test::DrawnLine;

// On floor "Ground": wall 1 (0,0,0)-(3600,0,0) and wall 2 parallel to it at
// z = -2000; framing spans x = 1000 and z = -1000 crossing at (1000, 0, -1000).
struct PointPlan : bracing_test::PlanJob {
  PointPlan() {
    plan->CreateAndAddWallData(DrawnLine({0, 0, 0}, {3600, 0, 0}), nullptr);
    plan->CreateAndAddWallData(DrawnLine({0, 0, -2000}, {3600, 0, -2000}), nullptr);
    plan->CreateAndAddDraftSpan(DrawnLine({1000, 0, 500}, {1000, 0, -1500}, true));
    plan->CreateAndAddDraftSpan(DrawnLine({-500, 0, -1000}, {3000, 0, -1000}, true));
    plan->FixUp();
    settings.systemData.ConfirmToDelete = false;
    actions.setModel(plan);
    actions.setSettings(&settings);
    actions.hooks().record = [this](VeskUndoRedoEditTypeSet kind, const std::function<bool(VeskBracingModelClass&)>& e) {
      return RecordBracingEdit(undo, &job, kind, 20, e) != nullptr;
    };
    actions.hooks().message = [this](const QString& m) { messages.push_back(m); };
    actions.hooks().confirm = [this](const QString& q) {
      questions.push_back(q);
      return answer;
    };
  }
  TPoint3D At(int point) const { return plan->GetNode(point)->point(); }
  VeskSystemDataClass settings{nullptr};
  VeskPlanEditorState state;
  VeskPlanPointActions actions{state};
  TController undo;
  std::vector<QString> messages, questions;
  bool answer = false;
};

void ExpectAt(const TPoint3D& got, double x, double z, const char* what) {
  EXPECT_NEAR(got.X, x, 1e-3) << what;
  EXPECT_NEAR(got.Y, 0, 1e-3) << what;
  EXPECT_NEAR(got.Z, z, 1e-3) << what;
}

TEST(PlanPointActionsTest, PointsAtAMiddleACrossingAndLocations) {
  PointPlan p;
  const int points = p.plan->numberOfNodes();

  // Wall 1's middle: (1800, 0, 0), a new point, current and selected.
  p.state.setSelectedItem(pik_Wall, 1);
  const int middle = p.actions.AddPointAtMiddle(det_Wall);
  ASSERT_EQ(middle, points + 1);
  ExpectAt(p.At(middle), 1800, 0, "the middle");
  EXPECT_EQ(p.undo.undoCount(), 1);
  EXPECT_EQ(p.state.selectedItem(pik_Point), middle);
  EXPECT_EQ(p.state.selectedItem(pik_Wall), -1);
  EXPECT_TRUE(p.plan->GetNode(middle)->selected());
  EXPECT_TRUE(p.messages.empty());
  // Again: the point there is used and told, nothing recorded.
  p.state.setSelectedItem(pik_Wall, 1);
  EXPECT_EQ(p.actions.AddPointAtMiddle(det_Wall), middle);
  EXPECT_EQ(p.messages, std::vector<QString>{QStringLiteral("Point already exists at selected wall middle.")});
  EXPECT_EQ(p.undo.undoCount(), 1);
  EXPECT_EQ(p.plan->numberOfNodes(), points + 1);

  // Two parallel walls do not cross.
  p.messages.clear();
  p.plan->GetWallData(1)->setSelected(true);
  p.plan->GetWallData(2)->setSelected(true);
  EXPECT_EQ(p.actions.AddPointAtIntersection(det_Wall), -1);
  EXPECT_EQ(p.messages, std::vector<QString>{QStringLiteral("Selected line segments are not intersecting.")});
  EXPECT_EQ(p.undo.undoCount(), 1);
  // The two spans cross at (1000, 0, -1000).
  p.plan->SetSelectedState(false);
  p.plan->GetDraftSpan(1)->setSelected(true);
  p.plan->GetDraftSpan(2)->setSelected(true);
  p.plan->UpdateSelectedItems();
  const int crossing = p.actions.AddPointAtIntersection(det_DraftSpan);
  ASSERT_GT(crossing, 0);
  ExpectAt(p.At(crossing), 1000, -1000, "the crossing");
  EXPECT_EQ(p.undo.undoCount(), 2);

  // "0.2500 abc 0.7500" on wall 1 (3600 long): 900 and 2700 from point I,
  // one command, the last current.
  p.state.setSelectedItem(pik_Wall, 1);
  const int before = p.plan->numberOfNodes();
  const int last = p.actions.AddPointsAtLocations(det_Wall, QStringLiteral("0.2500 abc 0.7500"));
  ASSERT_EQ(p.plan->numberOfNodes(), before + 2);
  ExpectAt(p.At(before + 1), 900, 0, "a quarter");
  ExpectAt(p.At(before + 2), 2700, 0, "three quarters");
  EXPECT_EQ(last, before + 2);
  EXPECT_EQ(p.state.selectedItem(pik_Point), last);
  EXPECT_EQ(p.undo.undoCount(), 3);
  // "0.0000" is point I itself: no point, no command, point I current.
  p.state.setSelectedItem(pik_Wall, 1);
  const int pointI = p.actions.AddPointsAtLocations(det_Wall, QStringLiteral("0.0000"));
  ExpectAt(p.At(pointI), 0, 0, "point I");
  EXPECT_EQ(p.plan->numberOfNodes(), before + 2);
  EXPECT_EQ(p.undo.undoCount(), 3);
  p.undo.Undo(&p.job);
  EXPECT_EQ(p.plan->numberOfNodes(), before);
}

TEST(PlanPointActionsTest, TypedPositionsMoveMoreThanAMillimetreAsOneUndo) {
  PointPlan p;
  const int points = p.plan->numberOfNodes();
  const TPoint3D end = p.At(2);  // wall 1's J end, (3600, 0, 0)
  EXPECT_FALSE(p.actions.ApplyPoints({{2, TPoint3D{end.X + 0.8f, end.Y, end.Z + 0.5f}}}));
  EXPECT_EQ(p.undo.undoCount(), 0);
  ExpectAt(p.At(2), 3600, 0, "rounding stays");
  EXPECT_TRUE(p.actions.ApplyPoints({{2, TPoint3D{4000, 0, 0}}, {1, p.At(1)}}));
  EXPECT_EQ(p.undo.undoCount(), 1);
  ExpectAt(p.plan->GetWallData(1)->GetNode(2)->point(), 4000, 0, "moved");
  EXPECT_EQ(p.plan->numberOfNodes(), points);
  p.undo.Undo(&p.job);
  ExpectAt(p.plan->GetWallData(1)->GetNode(2)->point(), 3600, 0, "back");
}

TEST(PlanPointActionsTest, APlaneOrFloorGoesOnlyWhereTheRulesLetIt) {
  PointPlan p;
  VeskBracingFloorDataClass* first = p.plan->CreateAndAddFloorData();
  first->setName(QStringLiteral("First"));
  first->setFloorLevel(2700);
  p.plan->UpdateDrawingPlaneList();
  VeskDrawingPlaneClass* upper = p.plan->FindDrawingPlaneOnHeight(dpt_FloorPlane, 2700);
  ASSERT_TRUE(upper);
  const int planes = p.plan->numberOfDrawingPlanes();

  // The only floor plane at 2700 stays, whatever else there is.
  EXPECT_FALSE(p.actions.DeletePlane(upper));
  ASSERT_EQ(p.messages.size(), 1u);
  EXPECT_EQ(p.messages[0], QStringLiteral("Selected drawing plane '%1' can not be deleted.\r\nFor application to work "
                                          "correctly we need at least one 'Floor plane' with Y = 2700.")
                               .arg(upper->name()));
  EXPECT_EQ(p.undo.undoCount(), 0);
  // A second floor plane at 2700: either may go, after Yes when asked.
  VeskDrawingPlaneClass* second = p.plan->CreateAndAddDrawingPlane(dpt_FloorPlane);
  second->setOrigin(TPoint3D{0, 2700, 0});
  p.settings.systemData.ConfirmToDelete = true;
  EXPECT_FALSE(p.actions.DeletePlane(second)) << "No";
  ASSERT_EQ(p.questions.size(), 1u);
  EXPECT_EQ(p.questions[0], QStringLiteral("Are you sure you wish to delete selected drawing plane?\r\n\r\n(See "
                                           "Set>System>Preferences>General to remove this prompt)"));
  EXPECT_EQ(p.plan->numberOfDrawingPlanes(), planes + 1);
  p.answer = true;
  EXPECT_TRUE(p.actions.DeletePlane(second));
  EXPECT_EQ(p.plan->numberOfDrawingPlanes(), planes);
  EXPECT_EQ(p.undo.undoCount(), 1);
  p.undo.Undo(&p.job);
  EXPECT_EQ(p.plan->numberOfDrawingPlanes(), planes + 1);

  // Ground has walls; First has none and goes with its floor plane.
  p.messages.clear();
  p.questions.clear();
  p.settings.systemData.ConfirmToDelete = false;
  EXPECT_FALSE(p.actions.DeleteFloor(p.plan->GetFloorData(1)));
  EXPECT_EQ(p.messages, std::vector<QString>{QStringLiteral("Selected floor data 'Ground' can not be deleted.\r\n"
                                                             "There are wall panels assigned on this floor.")});
  const int undos = p.undo.undoCount();
  EXPECT_TRUE(p.actions.DeleteFloor(p.plan->GetFloorData(2)));
  EXPECT_TRUE(p.questions.empty()) << "not asked with the prompt off";
  EXPECT_EQ(p.plan->numberOfFloorData(), 1);
  EXPECT_FALSE(p.plan->FindDrawingPlaneOnHeight(dpt_FloorPlane, 2700));
  EXPECT_EQ(p.undo.undoCount(), undos + 1);
  p.undo.Undo(&p.job);
  ASSERT_EQ(p.plan->numberOfFloorData(), 2);
  EXPECT_EQ(p.plan->GetFloorData(2)->name(), QStringLiteral("First"));
}

}  // namespace

namespace {

// Three selected points make a dimension line and a current wall a plane
// at its end, one Undo each; two points make no dimension without its
// dialog, and nothing current makes no plane.
TEST(PlanPointActionsTest, ADimensionThroughThreePointsAndAPlaneAtAWallsEnd) {
  PointPlan p;
  for (int i : {1, 2}) p.plan->GetNode(i)->setSelected(true);
  EXPECT_FALSE(p.actions.AddDimensionThroughSelectedPoints(p.plane));
  // Wall 1's ends and wall 2's start are not in a row: told, nothing made.
  p.plan->GetNode(3)->setSelected(true);
  const int dimensions = p.plan->numberOfDimensions();
  EXPECT_FALSE(p.actions.AddDimensionThroughSelectedPoints(p.plane));
  EXPECT_EQ(p.undo.undoCount(), 0);
  // Wall 1's ends and its middle (1800, 0, 0): two dimensions along the row.
  p.plan->SetSelectedState(false);
  p.plan->CreateAndAddNode({1800, 0, 0})->setSelected(true);
  for (int i : {1, 2}) p.plan->GetNode(i)->setSelected(true);
  EXPECT_TRUE(p.actions.AddDimensionThroughSelectedPoints(p.plane));
  EXPECT_EQ(p.plan->numberOfDimensions(), dimensions + 2);
  EXPECT_EQ(p.undo.undoCount(), 1);

  const int planes = p.plan->numberOfDrawingPlanes();
  EXPECT_FALSE(p.actions.AddPlaneAtItemNode(det_Wall, true)) << "no current wall";
  p.state.setSelectedItem(pik_Wall, 1);
  EXPECT_TRUE(p.actions.AddPlaneAtItemNode(det_Wall, false));
  ASSERT_EQ(p.plan->numberOfDrawingPlanes(), planes + 1);
  VeskDrawingPlaneClass* added = p.plan->GetDrawingPlane(planes + 1);
  ExpectAt(added->origin(), 3600, 0, "at the wall's J end");
  EXPECT_EQ(p.undo.undoCount(), 2);
  p.undo.Undo(&p.job);
  EXPECT_EQ(p.plan->numberOfDrawingPlanes(), planes);
}

}  // namespace
