// The geometric edits in the bracing window on a job of the job road: the
// item menus' entries as the selection enables and names them, a
// translate through its dialog as one Undo (Cancel none), the armed "trim
// to" recording only when the click finds a target and Escape putting it
// away, a refused wall break recording nothing, and the end cuts dialog
// from the 3D view given no plane.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>

#include "BracingWindowTestSupport.h"
#include "GeometryTestSupport.h"
#include "VeskBracingExtendObjectEditor.h"
#include "VeskBracingNewStartPointEditor.h"
#include "VeskBracingSystemData.h"
#include "VeskBracingTranslateObjectEditor.h"
#include "VeskBracingWallData.h"
#include "VeskCalcEdit.h"
#include "VeskDraftNode.h"
#include "VeskDraftSpan.h"
#include "VeskDrawingPlane.h"
#include "VeskSpanCuttingPlaneEditor.h"

namespace plan_geometry_editor {
namespace {

using namespace bracing_window_test;

using geometry_test::PlanXml;

// Walls South and North; span 1 (1000,0,-1000)-(2000,0,-1000), spans 2
// and 3 across it at x = 3000 and x = 3100.
class PlanGeometryEditorTest : public BracingWindowTest {
 protected:
  TFrameVeskCommonDraftInputEditor& Shown() {
    AddFloorAndWalls();
    plan->CreateAndAddDraftSpan(bracing_test::DrawnLine({1000, 0, -1000}, {2000, 0, -1000}, true));
    plan->CreateAndAddDraftSpan(bracing_test::DrawnLine({3000, 0, -500}, {3000, 0, -3000}, true));
    plan->CreateAndAddDraftSpan(bracing_test::DrawnLine({3100, 0, -500}, {3100, 0, -3000}, true));
    plan->FixUp();
    TFrameVeskCommonDraftInputEditor& e = Editor();
    QApplication::setActiveWindow(&Window());
    QCoreApplication::processEvents();
    return e;
  }
  // The item alone selected and current.
  void Current(TFrameVeskCommonDraftInputEditor& e, PlanItemKind kind, int number) {
    plan->SetSelectedState(false);
    e.state().ClearCurrentItems(0);
    e.state().setSelectedItem(kind, number);
    if (kind == pik_Wall) {
      plan->GetWallData(number)->setSelected(true);
    } else {
      plan->GetDraftSpan(number)->setSelected(true);
      plan->setCurrentDraftSpan(plan->GetDraftSpan(number));
      plan->UpdateSelectedItems();
    }
    e.updateGeometryActions();
  }
  QPointF At(TFrameVeskCommonDraftInputEditor& e, double x, double z) {
    const TPointF p = e.GetCurrentDrawingPlane()->GlobalToLocal(TPoint3D{float(x), 0, float(z)});
    return {p.X, p.Y};
  }
  int Undos() const { return VeskModuleUndoController().undoCount(); }
};

}  // namespace

// "Mirror wall" for one wall with spans selected too; disabled without a
// mirror item; "Set top wall height" off while planes are hidden in 3D.
TEST_F(PlanGeometryEditorTest, TheMenusFollowTheSelection) {
  TFrameVeskCommonDraftInputEditor& e = Shown();
  Current(e, pik_Wall, 1);
  QAction* mirror = e.geometryAction(QStringLiteral("ActionMirrorWalls"));
  ASSERT_TRUE(mirror);
  EXPECT_FALSE(mirror->isEnabled());
  plan->setMirrorItem(plan->GetWallData(2));
  plan->GetDraftSpan(1)->setSelected(true);
  plan->GetDraftSpan(2)->setSelected(true);
  e.updateGeometryActions();
  EXPECT_TRUE(mirror->isEnabled());
  EXPECT_EQ(mirror->text(), QStringLiteral("Mirror wall"));
  plan->GetWallData(2)->setSelected(true);
  e.updateGeometryActions();
  EXPECT_EQ(mirror->text(), QStringLiteral("Mirror walls"));
  QAction* top = e.geometryAction(QStringLiteral("ActionSetTopWallHeight"));
  ASSERT_TRUE(top);
  EXPECT_TRUE(top->isEnabled());
  Settings()->bracingSystemData()->bracingData.ShowDrawingPlane3D = false;
  e.updateGeometryActions();
  EXPECT_FALSE(top->isEnabled());
  for (const char* name : {"ActionTranslateWall", "ActionExtendDraftSpanStraightTo", "ActionBreakSpan",
                           "ActionMergeConstructionLines", "ActionTranslateNodeToStraightLine", "ActionPipeEndCutEdit",
                           "ActionSpanEndCutEdit", "ActionTranslateWall3D"})
    EXPECT_TRUE(e.geometryAction(QLatin1String(name))) << name;
}

// X 500 "Left" in the dialog moves span 1 by -500 in one command; Undo
// gives the plan back byte for byte; Cancel records nothing.
TEST_F(PlanGeometryEditorTest, TranslateThroughTheDialogIsOneUndo) {
  TFrameVeskCommonDraftInputEditor& e = Shown();
  Settings()->bracingSystemData()->bracingData.MovePerpendicular = false;
  Current(e, pik_DraftSpan, 1);
  const QString before = PlanXml(*plan);
  QAction* translate = e.geometryAction(QStringLiteral("ActionTranslateDraftSpan"));
  ASSERT_TRUE(translate->isEnabled());
  bool shown = false;
  WhenDialogAppears<TFormVeskBracingTranslateObjectEditor>([&](TFormVeskBracingTranslateObjectEditor* d) {
    shown = true;
    d->ebOffsetX->selectAll();
    QTest::keyClicks(d->ebOffsetX, QStringLiteral("500"));
    d->ebOffsetY->selectAll();
    QTest::keyClicks(d->ebOffsetY, QStringLiteral("0"));
    d->rbLeft->click();
    d->btnOK->click();
  });
  translate->trigger();
  ASSERT_TRUE(shown);
  EXPECT_EQ(Undos(), 1);
  EXPECT_NEAR(plan->GetDraftSpan(1)->INode()->point().X, 500, 0.01);
  EXPECT_NEAR(plan->GetDraftSpan(1)->JNode()->point().X, 1500, 0.01);
  VeskModuleUndoController().Undo(road->model());
  e.DoOnUndoRedo();
  EXPECT_TRUE(PlanXml(*plan) == before);

  Current(e, pik_DraftSpan, 1);
  const QString again = PlanXml(*plan);
  WhenDialogAppears<TFormVeskBracingTranslateObjectEditor>([&](TFormVeskBracingTranslateObjectEditor* d) {
    d->btnCancel->click();
  });
  e.geometryAction(QStringLiteral("ActionTranslateDraftSpan"))->trigger();
  EXPECT_EQ(VeskModuleUndoController().undoCount(), 0);
  EXPECT_TRUE(PlanXml(*plan) == again);
}

// "trim to" (the press in plan millimetres, as the box hands it on): a
// press 81 mm from every span finds nothing and records
// nothing; within 80 mm of spans 2 and 3 the first in list order takes
// span 1's end to x = 3000, one command, the mode ended. Armed again,
// Escape puts it away with nothing selected and nothing recorded.
TEST_F(PlanGeometryEditorTest, TrimToRecordsOnlyWhenTheClickFindsATarget) {
  TFrameVeskCommonDraftInputEditor& e = Shown();
  Current(e, pik_DraftSpan, 1);
  // Picked near its end at x = 2000: that end goes.
  plan->GetDraftSpan(1)->setClickPoint({1900, 0, -1000});
  QAction* trim = e.geometryAction(QStringLiteral("ActionExtendDraftSpanStraightTo"));
  ASSERT_TRUE(trim->isEnabled());
  trim->trigger();
  EXPECT_EQ(e.pointer().extendType(), eot_Straight);
  e.pointer().MouseDown(mbLeft, ssLeft, At(e, 3181, -2000));
  EXPECT_EQ(Undos(), 0);
  EXPECT_EQ(e.pointer().extendType(), eot_Straight) << "nothing found: still armed";
  e.pointer().MouseDown(mbLeft, ssLeft, At(e, 3050, -2000));
  EXPECT_EQ(Undos(), 1);
  EXPECT_EQ(e.pointer().extendType(), eot_None);
  EXPECT_NEAR(plan->GetDraftSpan(1)->JNode()->point().X, 3000, 0.5);
  EXPECT_NEAR(plan->GetDraftSpan(1)->INode()->point().X, 1000, 0.5);
  for (int i = 1; i <= plan->numberOfDraftSpans(); ++i) EXPECT_FALSE(plan->GetDraftSpan(i)->process());

  Current(e, pik_DraftSpan, 1);
  e.geometryAction(QStringLiteral("ActionExtendDraftSpanPerpendicularTo"))->trigger();
  EXPECT_EQ(e.pointer().extendType(), eot_Perpendicular);
  e.FormKeyUp(Qt::Key_Escape, false, false, false);
  EXPECT_EQ(e.pointer().extendType(), eot_None);
  EXPECT_EQ(Undos(), 1);
  for (int i = 1; i <= plan->numberOfDraftSpans(); ++i) {
    EXPECT_FALSE(plan->GetDraftSpan(i)->selected());
    EXPECT_FALSE(plan->GetDraftSpan(i)->process());
  }
  e.pointer().MouseDown(mbLeft, ssLeft, At(e, 3050, -2000));
  EXPECT_EQ(Undos(), 1) << "a click after Escape extends nothing";
}

// "to point" on a wall stud's point: told, nothing armed; on a free point
// the mode arms and Escape puts it away.
TEST_F(PlanGeometryEditorTest, ToPointArmsNothingOnAStudPoint) {
  TFrameVeskCommonDraftInputEditor& e = Shown();
  auto* stud = plan->AddPlanItem<VeskDraftSpanClass>(std::make_unique<VeskDraftWallSpanClass>(plan));
  VeskDraftNodeClass* foot = plan->CreateAndAddDraftSpanNode({100, 0, 0});
  VeskDraftNodeClass* head = plan->CreateAndAddDraftSpanNode({100, 2400, 0});
  stud->setINode(foot);
  stud->setJNode(head);
  foot->AddReference(stud);
  head->AddReference(stud);
  stud->AddReference(plan->GetWallData(1));
  auto currentPoint = [&](const VeskDraftNodeClass* node) {
    plan->SetSelectedState(false);
    e.state().ClearCurrentItems(0);
    for (int i = 1; i <= plan->numberOfNodes(); ++i)
      if (plan->GetNode(i) == node) e.state().setSelectedItem(pik_Point, i);
    plan->GetNode(e.state().selectedItem(pik_Point))->setSelected(true);
    e.updateGeometryActions();
  };
  VeskHeadlessMessages().clear();
  currentPoint(foot);
  QAction* toPoint = e.geometryAction(QStringLiteral("ActionTranslateNodeToPoint"));
  ASSERT_TRUE(toPoint->isEnabled());
  toPoint->trigger();
  EXPECT_EQ(VeskHeadlessMessages().errors(),
            QStringList{QStringLiteral("Selected point is Wall Stud Node and cannot be translated.")});
  EXPECT_EQ(e.pointer().translateType(), tnt_None);
  currentPoint(static_cast<VeskDraftNodeClass*>(plan->GetDraftSpan(1)->INode()));
  toPoint->trigger();
  EXPECT_EQ(e.pointer().translateType(), tnt_ToPoint);
  e.FormKeyUp(Qt::Key_Escape, false, false, false);
  EXPECT_EQ(e.pointer().translateType(), tnt_None);
  EXPECT_EQ(Undos(), 0);
}

// Breaking South (6000) 50 mm from its red end: the minimum-length message,
// the wall whole, no command; at 1500 it is two walls in one command.
TEST_F(PlanGeometryEditorTest, ABreakThatLeavesAShortPieceRecordsNothing) {
  TFrameVeskCommonDraftInputEditor& e = Shown();
  Settings()->bracingSystemData()->bracingData.MinimumItemLength = 100;
  auto breakAt = [&](const char* distance) {
    Current(e, pik_Wall, 1);
    WhenDialogAppears<TFormVeskBracingNewStartPointEditor>([distance](TFormVeskBracingNewStartPointEditor* d) {
      d->ebDistance->selectAll();
      QTest::keyClicks(d->ebDistance, QLatin1String(distance));
      d->btnOK->click();
    });
    e.geometryAction(QStringLiteral("ActionBreakWall"))->trigger();
  };
  VeskHeadlessMessages().clear();
  breakAt("50");
  EXPECT_EQ(VeskHeadlessMessages().errors(),
            QStringList{QStringLiteral("Selected wall cannot be broken down.\nMinimum wall length allowed is 100 mm.")});
  EXPECT_EQ(plan->numberOfWallData(), 2);
  EXPECT_EQ(Undos(), 0);
  breakAt("1500");
  EXPECT_EQ(plan->numberOfWallData(), 3);
  EXPECT_EQ(Undos(), 1);
  EXPECT_EQ(e.state().selectedItem(pik_Wall), -1);
}

// From the 3D view the end cuts dialog has no plane and shows the model;
// from the plan it has the current plane. Cancel records nothing, OK one
// command.
TEST_F(PlanGeometryEditorTest, EndCutsFromThe3DViewHaveNoPlane) {
  TFrameVeskCommonDraftInputEditor& e = Shown();
  struct Seen {
    bool shown = false;
    VeskDrawingPlaneClass* plane = nullptr;
    int editType = -1;
  };
  auto open = [&](Seen& seen) {
    Current(e, pik_DraftSpan, 1);
    WhenDialogAppears<TFormVeskSpanCuttingPlaneEditor>([&seen](TFormVeskSpanCuttingPlaneEditor* d) {
      seen = {true, d->drawingPlane, d->editType};
      d->btnCancel->click();
    });
    e.geometryAction(QStringLiteral("ActionSpanEndCutEdit"))->trigger();
  };
  Seen plan2D;
  open(plan2D);
  ASSERT_TRUE(plan2D.shown);
  EXPECT_EQ(plan2D.plane, e.GetCurrentDrawingPlane());
  EXPECT_EQ(plan2D.editType, 0);
  e.pcDrawing->setCurrentWidget(e.ts3DView);
  QCoreApplication::processEvents();
  Seen model3D;
  open(model3D);
  ASSERT_TRUE(model3D.shown);
  EXPECT_EQ(model3D.plane, nullptr);
  EXPECT_EQ(model3D.editType, 2);
  EXPECT_EQ(Undos(), 0);
  // OK is one command; its Undo gives the plan back.
  Current(e, pik_DraftSpan, 1);
  const QString before = PlanXml(*plan);
  WhenDialogAppears<TFormVeskSpanCuttingPlaneEditor>([](TFormVeskSpanCuttingPlaneEditor* d) {
    d->btnOK->click();
  });
  e.geometryAction(QStringLiteral("ActionSpanEndCutEdit"))->trigger();
  EXPECT_EQ(Undos(), 1);
  VeskModuleUndoController().Undo(road->model());
  e.DoOnUndoRedo();
  EXPECT_TRUE(PlanXml(*plan) == before);
}

}  // namespace plan_geometry_editor
