// The bracing window's results panel under its grids, filled after every
// recorded edit from the current floor's racking check.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QTest>
#include <QToolButton>

#include <cmath>

#include "BracingReportDrawers.h"
#include "BracingReportModel.h"
#include "BracingWindowTestSupport.h"
#include "EventWaits.h"
#include "ModalCloser.h"
#include "VeskBracingFloorDataEditor.h"
#include "VeskBracingPrintPreview.h"
#include "VeskBracingWallBracing.h"
#include "VeskBracingWallData.h"
#include "VeskBracingWallDataResults.h"
#include "VeskCellGrid.h"
#include "WidgetTestApp.h"

namespace {

using namespace bracing_window_test;

class BracingResultsPanelTest : public BracingWindowTest {
 protected:
  TFrameVeskBracingInputEditor& Shown() {
    TFrameVeskBracingInputEditor& e = Editor();
    QApplication::setActiveWindow(&Window());
    QCoreApplication::processEvents();
    return e;
  }
  int WallRow(TFrameVeskBracingInputEditor& e, const VeskBracingWallDataClass* wall) {
    for (int r = 0; r < e.StringGridWalls->rowCount(); ++r)
      if (e.RowObject(e.StringGridWalls, r) == wall) return r;
    return -1;
  }
};

TEST_F(BracingResultsPanelTest, EveryRecordedEditRecalculatesTheCurrentFloorUnlessCalculationIsHeld) {
  AddFloorAndWalls();
  VeskBracingFloorDataClass* floor = plan->GetFloorData(1);
  TFrameVeskBracingInputEditor& e = Shown();
  TFrameVeskBracingWallDataresults* panel = e.FrameVeskBracingWallDataResults;
  ASSERT_TRUE(panel);
  EXPECT_EQ(e.ButtonStartPoint->text(), QStringLiteral("&New"));
  ASSERT_TRUE(e.RecordEdit(uret_BracingModel, [&](VeskBracingModelClass&) {
    floor->setBracingRequiredNS(10.0);
    floor->setBracingRequiredEW(4.0);
    return true;
  }));
  // Neither wall has a panel: capacity P = 0, so ForceRequired = R - P =
  // 10.0 kN north-south and 4.0 kN east-west, both more than none.
  EXPECT_TRUE(floor->calculated());
  EXPECT_DOUBLE_EQ(floor->forceRequiredNS(), 10.0);
  EXPECT_DOUBLE_EQ(floor->forceRequiredEW(), 4.0);
  EXPECT_TRUE(std::isfinite(floor->forceRequiredNS()) && std::isfinite(floor->forceRequiredEW()));
  EXPECT_TRUE(panel->isVisible());
  EXPECT_EQ(panel->gbMain->title(), QStringLiteral(" Moments for floor - (Ground) "));
  EXPECT_TRUE(panel->PanelLabels->isVisible());
  EXPECT_EQ(panel->ForceLabelNS->text(), QStringLiteral("10.0 kN more Bracing required"));
  EXPECT_EQ(panel->ForceLabelEW->text(), QStringLiteral("4.0 kN more Bracing required"));
  EXPECT_TRUE(panel->ForceLabel3NS->text().isEmpty());
  EXPECT_TRUE(panel->ForceLabelNS->styleSheet().contains(QStringLiteral("red")));
  // The four wall ends are the floor's check points: one line each.
  EXPECT_EQ(panel->StringGrid->rowCount(), 4);
  e.resize(1400, 950);
  SaveReviewShot(&Window(), "bracing_results_panel_red");
  SaveReviewShot(&Window(), "bracing_results_panel_red");

  // Held: the edit is validated and the wall's row turns yellow, but the
  // floor keeps the results it had.
  Settings()->systemData.HoldCalculation = true;
  VeskBracingWallDataClass* south = plan->GetWallData(1);
  e.pcInput->setCurrentWidget(e.StringGridWalls->parentWidget());
  QCoreApplication::processEvents();
  const int row = WallRow(e, south);
  ASSERT_GE(row, 0);
  EXPECT_NE(e.StringGridWalls->CellBackground(row, 1), QColor(255, 255, 0));
  // Calculated, 12.0 - 0 would be 12.0 kN.
  ASSERT_TRUE(e.RecordEdit(uret_BracingModel, [&](VeskBracingModelClass&) {
    floor->setBracingRequiredNS(12.0);
    return true;
  }));
  EXPECT_DOUBLE_EQ(floor->forceRequiredNS(), 10.0);
  ASSERT_TRUE(e.RecordEdit(uret_BracingModel, [&](VeskBracingModelClass&) {
    // A panel without a tie-down fastener is not valid.
    VeskBracingWallBracingClass* panel = south->CreateAndAddWallBracing();
    panel->setLength(1200);
    panel->setHeight(2400);
    panel->setPositionX(100);
    return true;
  }));
  EXPECT_FALSE(south->valid());
  EXPECT_EQ(e.StringGridWalls->CellBackground(row, 1), QColor(255, 255, 0));
  EXPECT_DOUBLE_EQ(floor->forceRequiredNS(), 10.0);
  EXPECT_EQ(panel->ForceLabelNS->text(), QStringLiteral("10.0 kN more Bracing required"));
  EXPECT_FALSE(floor->calculated());
  EXPECT_FALSE(panel->isVisible()) << "a floor not calculated shows no results";
}

// What the floor's layout prints as its capacity lines, read from the
// model as the preview reads it; the first floor unless one is named.
QStringList PrintedCapacities(VeskBracingModelClass& plan, VeskSystemDataClass& settings, int floor = 0) {
  QStringList lines;
  const BracingModelView view = BracingReportModelView(plan, settings);
  for (const BracingForceLine& line : BracingForcesLines(view.floors.value(floor)))
    if (line.text.startsWith(QStringLiteral("Bracing Capacity"))) lines << line.text;
  return lines;
}

TEST_F(BracingResultsPanelTest, UndoAndRedoOfTheFloorsForcesShowTheAnswerThePreviewPrints) {
  AddFloorAndWalls();
  VeskBracingFloorDataClass* floor = plan->GetFloorData(1);
  // Neither wall has a panel, so P = 0: 5.00 kN N-S and 3.04 kN E-W
  // required leave ForceRequired = R - P = 5.00 and 3.04 kN to find.
  floor->setBracingRequiredNS(5.0);
  floor->setBracingRequiredEW(3.04);
  TFrameVeskBracingInputEditor& e = Shown();
  TFrameVeskBracingWallDataresults* panel = e.FrameVeskBracingWallDataResults;
  ASSERT_TRUE(e.RecordEdit(uret_BracingModel, [](VeskBracingModelClass&) { return true; }));
  ASSERT_EQ(panel->ForceLabelNS->text(), QStringLiteral("5.0 kN more Bracing required"));
  VeskModuleUndoController().Clear();

  // The floor's editor: both forces typed as 0, then OK.
  bool edited = false;
  // Waits for the editor to be up, however long a busy machine takes to show it.
  WhenDialogAppears<TFormVeskBracingFloorDataEditor>([&](TFormVeskBracingFloorDataEditor* d) {
    // A field takes its typed value when it loses focus, which it has only
    // once its dialog is the active window (later on a busy machine).
    QApplication::setActiveWindow(d);
    if (!WaitActive(d)) ADD_FAILURE() << "the floor editor never became the active window";
    for (QLineEdit* box : {d->ebBracingRequiredNS, d->ebBracingRequiredEW}) {
      box->setFocus();
      box->selectAll();
      QTest::keyClicks(box, QStringLiteral("0"));
      QTest::keyClick(box, Qt::Key_Tab);
    }
    edited = true;
    QTest::mouseClick(d->btnOK, Qt::LeftButton);
  });
  QTest::mouseClick(e.findChild<QPushButton*>(QStringLiteral("tsFloorsEdit")), Qt::LeftButton);
  ASSERT_TRUE(edited);
  floor = plan->GetFloorData(1);
  ASSERT_DOUBLE_EQ(floor->bracingRequiredNS(), 0.0);
  // R = 0: ForceRequired = 0 - 0 = 0, which the capacity meets.
  EXPECT_EQ(panel->ForceLabelNS->text(), QStringLiteral("Bracing sufficient to resist Wind Force"));
  EXPECT_EQ(PrintedCapacities(*plan, *Settings()),
            (QStringList{"Bracing Capacity N/S = 0.00 kN OK.", "Bracing Capacity E/W = 0.00 kN OK."}));

  QToolButton* undo = Window().tbModule->findChild<QToolButton*>(QStringLiteral("btnUndo"));
  QToolButton* redo = Window().tbModule->findChild<QToolButton*>(QStringLiteral("btnRedo"));
  ASSERT_TRUE(undo && redo);
  struct Step {
    QToolButton* button;
    const char *ns, *ew, *printedNS, *printedEW;
    bool red;
  };
  const Step steps[] = {
      // Back to 5.00 / 3.04 kN with P = 0: 5.0 and 3.0 kN more, FAILED,
      // the capacity printed being R - ForceRequired = 0.00 kN.
      {undo, "5.0 kN more Bracing required", "3.0 kN more Bracing required", "Bracing Capacity N/S = 0.00 kN FAILED",
       "Bracing Capacity E/W = 0.00 kN FAILED", true},
      {redo, "Bracing sufficient to resist Wind Force", "Bracing sufficient to resist Wind Force",
       "Bracing Capacity N/S = 0.00 kN OK.", "Bracing Capacity E/W = 0.00 kN OK.", false},
      {undo, "5.0 kN more Bracing required", "3.0 kN more Bracing required", "Bracing Capacity N/S = 0.00 kN FAILED",
       "Bracing Capacity E/W = 0.00 kN FAILED", true},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.ns);
    QTest::mouseClick(step.button, Qt::LeftButton);
    QCoreApplication::processEvents();
    floor = plan->GetFloorData(1);
    EXPECT_TRUE(floor->calculated()) << "the restored floor is worked out again";
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->ForceLabelNS->text(), QLatin1String(step.ns));
    EXPECT_EQ(panel->ForceLabelEW->text(), QLatin1String(step.ew));
    EXPECT_EQ(panel->ForceLabelNS->styleSheet().contains(QStringLiteral("red")), step.red);
    EXPECT_EQ(PrintedCapacities(*plan, *Settings()), (QStringList{step.printedNS, step.printedEW}));
  }
  SaveReviewShot(&Window(), "bracing_results_after_undo");

  // The preview of the undone floor, opened from the Print menu, prints
  // what the panel shows.
  QAction* preview = Window().findChild<QAction*>(QStringLiteral("ActionPrintCurrentFloorLayoutPreview"));
  ASSERT_TRUE(preview);
  bool previewed = false;
  WhenDialogAppears<TFormVeskBracingPrintPreview>([&](TFormVeskBracingPrintPreview* form) {
    previewed = true;
    EXPECT_EQ(PrintedCapacities(*plan, *Settings()).value(0), QStringLiteral("Bracing Capacity N/S = 0.00 kN FAILED"));
    form->resize(1100, 800);
    SaveReviewShot(form, "bracing_preview_after_undo");
    form->btnClose->click();
  });
  preview->trigger();
  EXPECT_TRUE(previewed);
  EXPECT_EQ(panel->ForceLabelNS->text(), QStringLiteral("5.0 kN more Bracing required"));
}

TEST_F(BracingResultsPanelTest, UndoOfANewWallTakesItsCornersOffThePanel) {
  AddFloorAndWalls();
  TFrameVeskBracingInputEditor& e = Shown();
  TFrameVeskBracingWallDataresults* panel = e.FrameVeskBracingWallDataResults;
  ASSERT_TRUE(e.RecordEdit(uret_BracingModel, [](VeskBracingModelClass&) { return true; }));
  const int before = panel->StringGrid->rowCount();
  ASSERT_EQ(before, 4) << "two walls, four ends";
  ASSERT_TRUE(e.RecordEdit(uret_BracingModel, [](VeskBracingModelClass& p) {
    // An inner wall on points of its own.
    p.CreateAndAddWallData(bracing_test::DrawnLine({3000, 0, -1000}, {3000, 0, -3000}), nullptr);
    p.FixUp();
    return true;
  }));
  const int withInner = panel->StringGrid->rowCount();
  ASSERT_EQ(withInner, 6);
  QTest::mouseClick(Window().tbModule->findChild<QToolButton*>(QStringLiteral("btnUndo")), Qt::LeftButton);
  QCoreApplication::processEvents();
  EXPECT_EQ(plan->numberOfWallData(), 2);
  EXPECT_EQ(panel->StringGrid->rowCount(), before) << "no line for a point the Undo removed";
}

// A plan of two floors, each with two walls and no panel (P = 0, so
// ForceRequired = R): Ground required 5.00 / 3.04 kN, First 8.00 / 2.00 kN.
// One recorded edit sets both (Ground 0 / 0, First 1.50 / 0.50), a second
// First alone (6.00 / 2.50). Each Undo and Redo from the tool bar works out
// every floor it gave back, the floor not current too: its answer is the
// one its own required bracing gives, and the preview prints it.
TEST_F(BracingResultsPanelTest, UndoAndRedoWorkOutEveryFloorTheyChangedNotOnlyTheCurrentOne) {
  AddFloorAndWalls();
  VeskBracingFloorDataClass* first = plan->CreateAndAddFloorData();
  first->setName(QStringLiteral("First"));
  first->setFloorLevel(2700);
  plan->UpdateDrawingPlaneList();
  plan->CreateAndAddWallData(bracing_test::DrawnLine({0, 2700, 0}, {6000, 2700, 0}), nullptr);
  plan->CreateAndAddWallData(bracing_test::DrawnLine({0, 2700, -4000}, {6000, 2700, -4000}), nullptr);
  plan->FixUp();
  const auto set = [](VeskBracingModelClass& p, int floor, double ns, double ew) {
    p.GetFloorData(floor)->setBracingRequiredNS(ns);
    p.GetFloorData(floor)->setBracingRequiredEW(ew);
  };
  set(*plan, 1, 5.0, 3.04);
  set(*plan, 2, 8.0, 2.0);
  TFrameVeskBracingInputEditor& e = Shown();
  ASSERT_EQ(e.GetCurrentFloor(), plan->GetFloorData(1));
  VeskModuleUndoController().Clear();
  ASSERT_TRUE(e.RecordEdit(uret_BracingModel, [&](VeskBracingModelClass& p) {
    set(p, 1, 0, 0);
    set(p, 2, 1.5, 0.5);
    return true;
  }));
  ASSERT_TRUE(e.RecordEdit(uret_BracingModel, [&](VeskBracingModelClass& p) {
    set(p, 2, 6.0, 2.5);
    return true;
  }));
  ASSERT_EQ(VeskModuleUndoController().undoCount(), 2);
  ASSERT_EQ(e.GetCurrentFloor()->name(), QStringLiteral("Ground"));

  QToolButton* undo = Window().tbModule->findChild<QToolButton*>(QStringLiteral("btnUndo"));
  QToolButton* redo = Window().tbModule->findChild<QToolButton*>(QStringLiteral("btnRedo"));
  ASSERT_TRUE(undo && redo);
  struct Floor {
    double ns, ew;
    const char *printedNS, *printedEW;
  };
  struct Step {
    QToolButton* button;
    Floor ground, first;
  };
  // R = 0 meets P = 0 ("OK."); R > 0 does not, its capacity R - ForceRequired = 0.00 kN.
  const char *okNS = "Bracing Capacity N/S = 0.00 kN OK.", *okEW = "Bracing Capacity E/W = 0.00 kN OK.";
  const char *failedNS = "Bracing Capacity N/S = 0.00 kN FAILED", *failedEW = "Bracing Capacity E/W = 0.00 kN FAILED";
  const Floor groundSet{0, 0, okNS, okEW}, groundBefore{5.0, 3.04, failedNS, failedEW};
  const Step steps[] = {
      {undo, groundSet, {1.5, 0.5, failedNS, failedEW}},
      {undo, groundBefore, {8.0, 2.0, failedNS, failedEW}},
      {redo, groundSet, {1.5, 0.5, failedNS, failedEW}},
      {redo, groundSet, {6.0, 2.5, failedNS, failedEW}},
  };
  int n = 0;
  for (const Step& step : steps) {
    SCOPED_TRACE(++n);
    QTest::mouseClick(step.button, Qt::LeftButton);
    QCoreApplication::processEvents();
    ASSERT_EQ(plan->numberOfFloorData(), 2);
    EXPECT_EQ(e.GetCurrentFloor()->name(), QStringLiteral("Ground"));
    // Before anything prints: the print works out a stale floor itself.
    for (int i : {1, 2}) {
      SCOPED_TRACE(i == 1 ? "Ground" : "First");
      VeskBracingFloorDataClass* floor = plan->GetFloorData(i);
      const Floor& want = i == 1 ? step.ground : step.first;
      EXPECT_TRUE(floor->calculated()) << "worked out again";
      EXPECT_DOUBLE_EQ(floor->forceRequiredNS(), want.ns);
      EXPECT_DOUBLE_EQ(floor->forceRequiredEW(), want.ew);
    }
    for (int i : {1, 2}) {
      const Floor& want = i == 1 ? step.ground : step.first;
      EXPECT_EQ(PrintedCapacities(*plan, *Settings(), i - 1), (QStringList{want.printedNS, want.printedEW})) << i;
    }
  }
}

}  // namespace
