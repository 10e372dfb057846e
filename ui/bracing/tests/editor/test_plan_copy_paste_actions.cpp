// Copy and paste on the plan without a window: the actions' captions and
// enabling in one table, property pastes onto the other selected items,
// copies at an offset, onto another floor and stacked off the plane, a
// floor's walls onto the next floor, each paste one Undo back to the same
// file, and the copy slots across an Undo that rebuilds every item.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "BracingEditRecording.h"
#include "BracingPlanEditFixture.h"
#include "PlanItemEnds.h"
#include "PlanJobFixture.h"
#include "VeskBracingFloorData.h"
#include "VeskBracingModel.h"
#include "VeskBracingWallData.h"
#include "VeskDraftBlocking.h"
#include "VeskDraftNode.h"
#include "VeskDraftSpan.h"
#include "VeskDrawingPlane.h"
#include "VeskModel.h"
#include "VeskPlanCopyPasteActions.h"
#include "VeskSystemData.h"
#include "VeskXMLWriter.h"

namespace {

using bracing_test::DrawnLine;
using A = PlanCopyPaste;

// Floor "Ground" at level 0 with its floor plane: walls 1 (0,0,0)-(3600,0,0)
// and 2 at z = -2000, framing spans 1 "S1" and 2 "J1", construction line 1
// at z = 1000; floor "First" at level 2700 with its own floor plane, and an
// XY plane.
struct CopyPlan : bracing_test::PlanJob {
  CopyPlan() {
    ground = plan->GetFloorData(1);
    first = plan->CreateAndAddFloorData();
    first->setName(QStringLiteral("First"));
    first->setFloorLevel(2700);
    plan->UpdateDrawingPlaneList();
    for (int i = 1; i <= plan->numberOfDrawingPlanes(); ++i)
      if (plan->FindFloorDataOnPlane(plan->GetDrawingPlane(i)) == first) firstPlane = plan->GetDrawingPlane(i);
    xyPlane = plan->CreateAndAddDrawingPlane(dpt_XYPlane);
    plan->CreateAndAddWallData(DrawnLine({0, 0, 0}, {3600, 0, 0}), nullptr);
    plan->CreateAndAddWallData(DrawnLine({0, 0, -2000}, {3600, 0, -2000}), nullptr);
    plan->CreateAndAddDraftSpan(DrawnLine({1000, 0, 500}, {1000, 0, -1500}))->setDescription(QStringLiteral("S1"));
    plan->CreateAndAddDraftSpan(DrawnLine({2000, 0, 500}, {2000, 0, -1500}))->setDescription(QStringLiteral("J1"));
    plan->CreateAndAddConstructionSpan(DrawnLine({0, 0, 1000}, {3600, 0, 1000}));
    plan->FixUp();
    plan->SetSelectedState(false);
    plan->setCurrentFloorData(ground);
    actions.setModel(plan);
    actions.setSettings(&settings);
    On(plane, ground);
    auto& h = actions.hooks();
    h.record = [this](VeskUndoRedoEditTypeSet kind, const std::function<bool(VeskBracingModelClass&)>& e) {
      return RecordBracingEdit(undo, &job, kind, 20, e) != nullptr;
    };
    h.pasteWallData = [this](PasteWallDataSet& set) {
      set = wallData;
      return dialogOK;
    };
    h.pasteSpanData = [this](PasteSpanDataSet& set) {
      set = spanData;
      return dialogOK;
    };
    h.pasteObject = [this](const VeskPlanCopyPasteActions::PasteObjectRequest& r,
                           VeskPlanCopyPasteActions::PasteObjectAnswer& a) {
      requests.push_back(r);
      a = pasteAnswer;
      return dialogOK;
    };
    h.pastePerpendicular = [this](VeskObjectClass* item, VeskDrawingPlaneClass*,
                                  VeskPlanCopyPasteActions::PerpendicularAnswer& a) {
      // As the dialog does: the object it shows is no longer selected.
      item->setSelected(false);
      a = perpendicular;
      return dialogOK;
    };
  }
  // The editor on that plane and floor.
  void On(VeskDrawingPlaneClass* p, VeskBracingFloorDataClass* f) {
    actions.setPlane(p);
    actions.setFloor(f);
    plan->setCurrentFloorData(f);
    planeNumber = floorNumber = 0;
    for (int i = 1; i <= plan->numberOfDrawingPlanes(); ++i)
      if (plan->GetDrawingPlane(i) == p) planeNumber = i;
    for (int i = 1; i <= plan->numberOfFloorData(); ++i)
      if (plan->GetFloorData(i) == f) floorNumber = i;
  }
  // An Undo or Redo makes every plane and floor anew: the editor finds its
  // own again by their rows.
  void Undo() {
    undo.Undo(&job);
    On(plan->GetDrawingPlane(planeNumber), plan->GetFloorData(floorNumber));
  }
  void Redo() {
    undo.Redo(&job);
    On(plan->GetDrawingPlane(planeNumber), plan->GetFloorData(floorNumber));
  }
  int planeNumber = 0, floorNumber = 0;
  // A click on the item: selected and current (added to the selection).
  void Pick(PlanItemKind kind, int n) {
    VeskObjectClass* item = nullptr;
    switch (kind) {
      case pik_Wall: plan->setCurrentWallData(plan->GetWallData(n)), item = plan->GetWallData(n); break;
      case pik_DraftSpan: plan->setCurrentDraftSpan(plan->GetDraftSpan(n)), item = plan->GetDraftSpan(n); break;
      case pik_ConstructionLine:
        plan->setCurrentConstructionSpan(plan->GetConstructionSpan(n)), item = plan->GetConstructionSpan(n);
        break;
      case pik_Point: plan->setCurrentDraftNode(plan->GetNode(n)), item = plan->GetNode(n); break;
      default: break;
    }
    ASSERT_NE(item, nullptr);
    item->setSelected(true);
    state.setSelectedItem(kind, n);
  }
  void Copy(PlanItemKind kind, int n, PlanCopyPaste action) {
    Pick(kind, n);
    ASSERT_TRUE(actions.Execute(action));
  }
  QString Xml() {
    VeskXMLWriter writer;
    writer.StartDocument();
    plan->SaveToXML(writer);
    writer.EndDocument();
    return writer.text();
  }
  VeskBracingFloorDataClass* ground = nullptr;
  VeskBracingFloorDataClass* first = nullptr;
  VeskDrawingPlaneClass* firstPlane = nullptr;
  VeskDrawingPlaneClass* xyPlane = nullptr;
  VeskSystemDataClass settings{nullptr};
  VeskPlanEditorState state;
  VeskPlanCopyPasteActions actions{state};
  TController undo;
  bool dialogOK = true;
  PasteWallDataSet wallData{pwdt_Bracing, pwdt_Geometry};
  PasteSpanDataSet spanData = PasteSpanBit(psdt_Spacing);
  VeskPlanCopyPasteActions::PasteObjectAnswer pasteAnswer;
  VeskPlanCopyPasteActions::PerpendicularAnswer perpendicular;
  std::vector<VeskPlanCopyPasteActions::PasteObjectRequest> requests;
};

void ExpectEnds(const VeskObjectClass* item, const TPoint3D& a, const TPoint3D& b, const char* what) {
  ASSERT_NE(item, nullptr) << what;
  TPoint3D p, q;
  ASSERT_TRUE(ItemEndPoints(item, false, p, q)) << what;
  EXPECT_NEAR(p.X, a.X, 1e-3) << what;
  EXPECT_NEAR(p.Y, a.Y, 1e-3) << what;
  EXPECT_NEAR(p.Z, a.Z, 1e-3) << what;
  EXPECT_NEAR(q.X, b.X, 1e-3) << what;
  EXPECT_NEAR(q.Y, b.Y, 1e-3) << what;
  EXPECT_NEAR(q.Z, b.Z, 1e-3) << what;
}

TEST(PlanCopyPasteActionsTest, CaptionsAndEnablingFollowTheCopySlotsTheSelectionThePlaneAndTheFloor) {
  struct Case {
    const char* what;
    std::function<void(CopyPlan&)> setup;
    PlanCopyPaste action;
    bool enabled;
    const char* caption;
  };
  const Case cases[] = {
      {"nothing picked", [](CopyPlan&) {}, A::CopyWallProperties, false, "Copy wall properties"},
      {"one wall", [](CopyPlan& p) { p.Pick(pik_Wall, 2); }, A::CopyWallProperties, true, "Copy wall 2 properties"},
      {"two walls", [](CopyPlan& p) { p.Pick(pik_Wall, 1), p.Pick(pik_Wall, 2); }, A::CopyWallProperties, false,
       "Copy wall properties"},
      {"one span", [](CopyPlan& p) { p.Pick(pik_DraftSpan, 2); }, A::CopySpanProperties, true,
       "Copy span 2 (J1) properties"},
      {"one line", [](CopyPlan& p) { p.Pick(pik_ConstructionLine, 1); }, A::CopyConstructionLineProperties, true,
       "Copy construction line 1 properties"},
      {"one point", [](CopyPlan& p) { p.Pick(pik_Point, 3); }, A::CopyNodeProperties, true, "Copy point 3 properties"},
      {"span copied, targets picked",
       [](CopyPlan& p) { p.Copy(pik_DraftSpan, 2, A::CopySpanProperties), p.Pick(pik_DraftSpan, 1); },
       A::PasteSpanProperties, true, "Paste span 2 (J1) properties"},
      // A copy leaves nothing selected and no current item: no target yet.
      {"span copied, nothing picked", [](CopyPlan& p) { p.Copy(pik_DraftSpan, 2, A::CopySpanProperties); },
       A::PasteSpanProperties, false, "Paste span properties"},
      {"wall copied, nothing picked", [](CopyPlan& p) { p.Copy(pik_Wall, 1, A::CopyWallProperties); },
       A::PasteWallProperties, false, "Paste wall properties"},
      {"wall copied, target picked",
       [](CopyPlan& p) { p.Copy(pik_Wall, 1, A::CopyWallProperties), p.Pick(pik_Wall, 2); }, A::PasteWallProperties,
       true, "Paste wall 1 properties"},
      {"point copied, target picked",
       [](CopyPlan& p) { p.Copy(pik_Point, 1, A::CopyNodeProperties), p.Pick(pik_Point, 2); }, A::PasteNodeProperties,
       true, "Paste point 1 properties"},
      {"floor with walls on its floor plane", [](CopyPlan&) {}, A::CopyFloorProperties, true,
       "Copy wall(s) from floor 'Ground'"},
      {"floor without walls", [](CopyPlan& p) { p.On(p.firstPlane, p.first); }, A::CopyFloorProperties, false,
       "Copy wall(s) from floor"},
      {"floor on an XY plane", [](CopyPlan& p) { p.On(p.xyPlane, p.ground); }, A::CopyFloorProperties, false,
       "Copy wall(s) from floor"},
      {"floor copied, same floor", [](CopyPlan& p) { p.actions.Execute(A::CopyFloorProperties); },
       A::PasteFloorProperties, false, "Paste wall(s) from floor"},
      {"floor copied, other floor",
       [](CopyPlan& p) { p.actions.Execute(A::CopyFloorProperties), p.On(p.firstPlane, p.first); },
       A::PasteFloorProperties, true, "Paste wall(s) from floor 'Ground'"},
      {"wall copied: its submenu", [](CopyPlan& p) { p.Copy(pik_Wall, 2, A::CopyWallProperties); }, A::PasteWall,
       true, "Paste wall 2"},
      {"nothing copied: the submenu", [](CopyPlan&) {}, A::PasteWall, false, "Paste wall"},
      {"wall, same floor: from user point", [](CopyPlan& p) { p.Copy(pik_Wall, 2, A::CopyWallProperties); },
       A::PasteWallFromUserPoint, true, "From user point..."},
      {"wall, same floor: to current floor", [](CopyPlan& p) { p.Copy(pik_Wall, 2, A::CopyWallProperties); },
       A::PasteWallToCurrentFloor, false, "To current floor"},
      {"wall, other floor: to current floor",
       [](CopyPlan& p) { p.Copy(pik_Wall, 2, A::CopyWallProperties), p.On(p.firstPlane, p.first); },
       A::PasteWallToCurrentFloor, true, "To current floor"},
      {"wall, other floor: with offset",
       [](CopyPlan& p) { p.Copy(pik_Wall, 2, A::CopyWallProperties), p.On(p.firstPlane, p.first); },
       A::PasteWallWithOffset, false, "With offset..."},
      {"wall on an XY plane: with offset",
       [](CopyPlan& p) { p.Copy(pik_Wall, 2, A::CopyWallProperties), p.On(p.xyPlane, p.ground); },
       A::PasteWallWithOffset, false, "With offset..."},
      {"wall, one point: to point",
       [](CopyPlan& p) { p.Copy(pik_Wall, 1, A::CopyWallProperties), p.Pick(pik_Point, 3); }, A::PasteWallToPoint,
       true, "Paste wall 1 from point"},
      {"wall, no point: to point", [](CopyPlan& p) { p.Copy(pik_Wall, 1, A::CopyWallProperties); },
       A::PasteWallToPoint, false, "Paste wall from point"},
      // Construction lines: a typed point needs a floor plane, an offset any plane.
      {"line on an XY plane: from user point",
       [](CopyPlan& p) { p.Copy(pik_ConstructionLine, 1, A::CopyConstructionLineProperties), p.On(p.xyPlane, p.ground); },
       A::PasteConstructionSpanFromUserPoint, false, "From user point..."},
      {"line on an XY plane: with offset",
       [](CopyPlan& p) { p.Copy(pik_ConstructionLine, 1, A::CopyConstructionLineProperties), p.On(p.xyPlane, p.ground); },
       A::PasteConstructionSpanWithOffset, true, "With offset..."},
      {"line copied: its submenu",
       [](CopyPlan& p) { p.Copy(pik_ConstructionLine, 1, A::CopyConstructionLineProperties); },
       A::PasteConstructionSpan, true, "Paste construction line 1"},
      // Framing spans: any plane for both.
      {"span on an XY plane: from user point",
       [](CopyPlan& p) { p.Copy(pik_DraftSpan, 1, A::CopySpanProperties), p.On(p.xyPlane, p.ground); },
       A::PasteDraftSpanFromUserPoint, true, "From user point..."},
      {"span on an XY plane: with offset",
       [](CopyPlan& p) { p.Copy(pik_DraftSpan, 1, A::CopySpanProperties), p.On(p.xyPlane, p.ground); },
       A::PasteDraftSpanWithOffset, true, "With offset..."},
      {"span on an XY plane: to current floor",
       [](CopyPlan& p) { p.Copy(pik_DraftSpan, 1, A::CopySpanProperties), p.On(p.xyPlane, p.first); },
       A::PasteDraftSpanToCurrentFloor, false, "To current floor"},
      {"span, one point: to point",
       [](CopyPlan& p) { p.Copy(pik_DraftSpan, 2, A::CopySpanProperties), p.Pick(pik_Point, 1); },
       A::PasteDraftSpanToPoint, true, "Paste span 2 from point"},
      {"spans picked: perpendicular", [](CopyPlan& p) { p.Pick(pik_DraftSpan, 1), p.Pick(pik_DraftSpan, 2); },
       A::CopyDraftSpanPerpendicular, true, "Copy span perpendicular..."},
      {"nothing picked: perpendicular", [](CopyPlan&) {}, A::CopyConstructionLinePerpendicular, false,
       "Copy construction line perpendicular..."},
  };
  for (const Case& c : cases) {
    CopyPlan p;
    c.setup(p);
    const PlanCopyPasteView view = p.actions.View(c.action);
    EXPECT_EQ(view.enabled, c.enabled) << c.what;
    EXPECT_EQ(view.caption, QLatin1String(c.caption)) << c.what;
  }
}

TEST(PlanCopyPasteActionsTest, PropertyPastesGoToEveryOtherSelectedItemAsOneUndo) {
  CopyPlan p;
  p.plan->GetDraftSpan(2)->setSpacing(600);
  p.plan->GetDraftSpan(1)->setSpacing(450);
  p.Copy(pik_DraftSpan, 2, A::CopySpanProperties);
  EXPECT_EQ(p.state.selectedItem(pik_DraftSpan), -1);
  EXPECT_FALSE(p.plan->GetDraftSpan(2)->selected());
  // The copied span picked as well: it is not a target of itself.
  p.Pick(pik_DraftSpan, 1);
  p.Pick(pik_DraftSpan, 2);
  const QString before = p.Xml();
  ASSERT_TRUE(p.actions.Execute(A::PasteSpanProperties));
  EXPECT_EQ(p.plan->GetDraftSpan(1)->spacing(), 600);
  EXPECT_EQ(p.undo.undoCount(), 1);
  EXPECT_EQ(p.state.selectedItem(pik_DraftSpan), -1);
  EXPECT_FALSE(p.actions.View(A::PasteSpanProperties).enabled);
  p.Undo();
  EXPECT_EQ(p.Xml(), before);
  // The copy survives the Undo that rebuilt every span, by its name.
  ASSERT_NE(p.plan->copyDraftSpan(), nullptr);
  EXPECT_EQ(p.plan->copyDraftSpan()->description(), QStringLiteral("J1"));

  // Cancel in the wall data dialog records nothing.
  CopyPlan w;
  w.Copy(pik_Wall, 1, A::CopyWallProperties);
  w.Pick(pik_Wall, 2);
  w.dialogOK = false;
  EXPECT_FALSE(w.actions.Execute(A::PasteWallProperties));
  EXPECT_EQ(w.undo.undoCount(), 0);
  w.dialogOK = true;
  EXPECT_TRUE(w.actions.Execute(A::PasteWallProperties));
  EXPECT_EQ(w.undo.undoCount(), 1);
}

TEST(PlanCopyPasteActionsTest, CopiesLandAtTheTypedOffsetsOntoAnotherFloorAndOffThePlane) {
  // With offset, origin (0, 0), step (1000, 0), 3 copies: the first copy at
  // the origin plus the step (a zero move is never a copy), so 1000, 2000
  // and 3000 along X (copy k at origin + k step, k = 0..2, origin taken as
  // the step when it is zero).
  CopyPlan p;
  p.Copy(pik_Wall, 1, A::CopyWallProperties);
  p.pasteAnswer = {TPointF{1000, 0}, TPointF{1000, 0}, 3};
  const QString before = p.Xml();
  ASSERT_TRUE(p.actions.Execute(A::PasteWallWithOffset));
  ASSERT_EQ(p.plan->numberOfWallData(), 5);
  for (int k = 1; k <= 3; ++k)
    ExpectEnds(p.plan->GetWallData(2 + k), {float(1000 * k), 0, 0}, {float(3600 + 1000 * k), 0, 0}, "offset copy");
  ASSERT_EQ(p.requests.size(), 1u);
  EXPECT_EQ(p.requests[0].mode, poet_WithOffset);
  EXPECT_EQ(p.undo.undoCount(), 1);
  p.Undo();
  EXPECT_EQ(p.Xml(), before);
  // Run again over its own copies: nothing new, nothing recorded.
  ASSERT_TRUE(p.actions.Execute(A::PasteWallWithOffset));
  EXPECT_FALSE(p.actions.Execute(A::PasteWallWithOffset));
  EXPECT_EQ(p.plan->numberOfWallData(), 5);

  // To current floor: up by 2700 - 0 only; x and z stay.
  CopyPlan f;
  f.Copy(pik_ConstructionLine, 1, A::CopyConstructionLineProperties);
  f.On(f.firstPlane, f.first);
  ASSERT_TRUE(f.actions.Execute(A::PasteConstructionSpanToCurrentFloor));
  EXPECT_TRUE(f.requests.empty());
  ExpectEnds(f.plan->GetConstructionSpan(2), {0, 2700, 1000}, {3600, 2700, 1000}, "to the floor above");
  EXPECT_EQ(VeskPlanCopyPasteActions::FloorLevelOffset(f.first, f.ground).Y, -2700);

  // Stacked off the floor plane: origin 0, offset 2400, 3 in all: copies at
  // 2400 and 4800 above each selected span (0 is the span itself); two
  // spans selected, one number of 2: one copy of each.
  CopyPlan s;
  s.Pick(pik_DraftSpan, 1);
  s.perpendicular = {0, 2400, 3};
  ASSERT_TRUE(s.actions.Execute(A::CopyDraftSpanPerpendicular));
  ASSERT_EQ(s.plan->numberOfDraftSpans(), 4);
  ExpectEnds(s.plan->GetDraftSpan(3), {1000, 2400, 500}, {1000, 2400, -1500}, "first stacked copy");
  ExpectEnds(s.plan->GetDraftSpan(4), {1000, 4800, 500}, {1000, 4800, -1500}, "second stacked copy");
  EXPECT_FALSE(s.plan->GetDraftSpan(1)->process());
  CopyPlan two;
  two.Pick(pik_DraftSpan, 1);
  two.Pick(pik_DraftSpan, 2);
  two.perpendicular = {0, -2400, 2};
  ASSERT_TRUE(two.actions.Execute(A::CopyDraftSpanPerpendicular));
  ASSERT_EQ(two.plan->numberOfDraftSpans(), 4);
  // A negative offset stacks below the plane (into the screen).
  ExpectEnds(two.plan->GetDraftSpan(3), {1000, -2400, 500}, {1000, -2400, -1500}, "below, first span");
  ExpectEnds(two.plan->GetDraftSpan(4), {2000, -2400, 500}, {2000, -2400, -1500}, "below, second span");

  // Numbers the dialog must never hand on are refused, recording nothing.
  CopyPlan bad;
  bad.Copy(pik_Wall, 1, A::CopyWallProperties);
  for (const VeskPlanCopyPasteActions::PasteObjectAnswer& a :
       {VeskPlanCopyPasteActions::PasteObjectAnswer{TPointF{0, 0}, TPointF{1000, 0}, 0},
        VeskPlanCopyPasteActions::PasteObjectAnswer{TPointF{0, 0}, TPointF{float(INFINITY), 0}, 2}}) {
    bad.pasteAnswer = a;
    EXPECT_FALSE(bad.actions.Execute(A::PasteWallWithOffset));
  }
  EXPECT_EQ(bad.undo.undoCount(), 0);
}

TEST(PlanCopyPasteActionsTest, AFloorsWallsPasteOnceOntoTheNextFloorAsOneUndo) {
  CopyPlan p;
  ASSERT_TRUE(p.actions.Execute(A::CopyFloorProperties));
  p.On(p.firstPlane, p.first);
  // A wall already where wall 1 lands: updated, not doubled.
  p.plan->CreateAndAddWallData(DrawnLine({0, 2700, 0}, {3600, 2700, 0}), nullptr);
  p.plan->FixUp();
  p.On(p.firstPlane, p.first);
  const QString before = p.Xml();
  ASSERT_TRUE(p.actions.Execute(A::PasteFloorProperties));
  EXPECT_EQ(p.plan->numberOfWallData(), 4);
  ASSERT_TRUE(p.actions.Execute(A::PasteFloorProperties));
  EXPECT_EQ(p.plan->numberOfWallData(), 4);
  EXPECT_EQ(p.undo.undoCount(), 2);
  p.Undo();
  p.Undo();
  EXPECT_EQ(p.Xml(), before);
}

TEST(PlanCopyPasteActionsTest, AnUndoThatTakesTheCopiedItemAwayEmptiesItsSlotAndOneThatKeepsItKeepsIt) {
  CopyPlan p;
  // Draw wall 3, copy it, undo the drawing: wall 3 is gone and with it the copy.
  ASSERT_NE(RecordBracingEdit(p.undo, &p.job, uret_BracingModel, 20, [](VeskBracingModelClass& m) {
              return m.CreateAndAddWallData(DrawnLine({0, 0, -4000}, {3600, 0, -4000}), nullptr) != nullptr;
            }),
            nullptr);
  p.Copy(pik_Wall, 3, A::CopyWallProperties);
  ASSERT_NE(p.plan->copyWallData(), nullptr);
  p.Undo();
  EXPECT_EQ(p.plan->copyWallData(), nullptr);
  for (PlanCopyPaste a : {A::PasteWall, A::PasteWallWithOffset, A::PasteWallFromUserPoint, A::PasteWallToPoint})
    EXPECT_FALSE(p.actions.View(a).enabled);
  p.Pick(pik_Wall, 2);
  EXPECT_FALSE(p.actions.Execute(A::PasteWallProperties));
  // Redo brings wall 3 back, not the copy of it.
  p.Redo();
  EXPECT_EQ(p.plan->copyWallData(), nullptr);

  // Copy wall 2 and the floor, undo an edit of something else: both copies
  // still paste, to the same walls of the rebuilt plan.
  p.plan->SetSelectedState(false);
  p.Copy(pik_Wall, 2, A::CopyWallProperties);
  ASSERT_TRUE(p.actions.Execute(A::CopyFloorProperties));
  ASSERT_NE(RecordBracingEdit(p.undo, &p.job, uret_BracingModel, 20, [](VeskBracingModelClass& m) {
              m.GetDraftSpan(1)->setDescription(QStringLiteral("S9"));
              return true;
            }),
            nullptr);
  p.Undo();
  ASSERT_NE(p.plan->copyWallData(), nullptr);
  EXPECT_EQ(p.plan->copyWallData(), p.plan->GetWallData(2));
  EXPECT_EQ(p.plan->copyItemFloorData(), p.plan->GetFloorData(1));
  EXPECT_EQ(p.plan->copyFloorData(), p.plan->GetFloorData(1));
  p.pasteAnswer = {TPointF{0, 500}, TPointF{0, 500}, 1};
  const int walls = p.plan->numberOfWallData();
  EXPECT_TRUE(p.actions.Execute(A::PasteWallWithOffset));
  EXPECT_EQ(p.plan->numberOfWallData(), walls + 1);

  // A point's copy across an Undo of the points alone.
  CopyPlan n;
  n.Copy(pik_Point, 1, A::CopyNodeProperties);
  const QString name = n.plan->copyDraftNode()->name();
  ASSERT_NE(RecordBracingEdit(n.undo, &n.job, uret_BracingNodes, 20, [](VeskBracingModelClass& m) {
              m.GetNode(2)->setPoint(TPoint3D{3600, 0, 10});
              return true;
            }),
            nullptr);
  n.Undo();
  ASSERT_NE(n.plan->copyDraftNode(), nullptr);
  EXPECT_EQ(n.plan->copyDraftNode()->name(), name);
}

}  // namespace
