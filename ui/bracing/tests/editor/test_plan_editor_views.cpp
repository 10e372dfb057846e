// The plan editor's grids, views and view options window on a job of the
// job road: what each grid lists, point and description cells, sorting as
// a command, the validation report, the 3D menu and the view options.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

#include "../../../../graphics/tests/SilentOpenGL.h"
#include "BracingEditRecording.h"
#include "BracingWindowTestSupport.h"
#include "VeskBracingSystemData.h"
#include "VeskBracingCreateObjectsEditor.h"
#include "VeskBracingNewStartPointEditor.h"
#include "VeskCalcEdit.h"
#include "VeskBracingViewOptionsEditor.h"
#include "VeskBracingWallBracing.h"
#include "VeskBracingWallData.h"
#include "VeskBracingWallIntersectionEditor.h"
#include "VeskDraftDimensionEditor.h"
#include "VeskBracingPlaneForItemEditor.h"
#include "VeskBracingNewPointsEditor.h"
#include "VeskDrawingPlaneEditor.h"
#include "VeskBracingFloorDataEditor.h"
#include "CellGridTyping.h"
#include "EventWaits.h"
#include "VeskCellGrid.h"
#include "VeskCoordinateSystem.h"
#include "VeskDraftNode.h"
#include "VeskDraftNotes.h"
#include "VeskDraftSpan.h"
#include "VeskDrawingPlane.h"
#include "VeskDrawingPlaneSystemData.h"
#include "VeskOpenGL.h"
#include "VeskOpenGLViewer.h"
#include "VeskDrawingToolbars.h"
#include "VeskPaintBoxView.h"
#include "VeskScaleSettingsFrame.h"
#include "VeskXMLWriter.h"
#include "WidgetTestApp.h"

namespace {

using namespace bracing_window_test;

// A click on the row's cell, as the user picks a row.
void ClickRow(TVeskCellGrid* grid, int row, int column) {
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, grid->visualItemRect(grid->item(row, column)).center());
}

// The next modal dialog of type D closed with OK or Cancel once it shows;
// the flag tells that it came.
template <class D>
void CloseNextDialog(bool ok, bool& shown) {
  shown = false;
  WhenDialogAppears<D>([ok, &shown](D* d) {
    shown = true;
    (ok ? d->btnOK : d->btnCancel)->click();
  });
}

class PlanEditorViewsTest : public BracingWindowTest {
 protected:
  TFrameVeskCommonDraftInputEditor& Shown() {
    TFrameVeskCommonDraftInputEditor& e = Editor();
    QApplication::setActiveWindow(&Window());
    QCoreApplication::processEvents();
    return e;
  }
  // The two walls, shown and painted.
  TFrameVeskCommonDraftInputEditor& ShownAndPainted() {
    AddFloorAndWalls();
    TFrameVeskCommonDraftInputEditor& e = Shown();
    e.RedrawPlan();
    EXPECT_TRUE(WaitPainted(e.pbMain));
    return e;
  }
  // The two walls with a wall definition to draw them by, shown and painted.
  TFrameVeskCommonDraftInputEditor& ShownWithWallsToDraw() {
    AddFloorAndWalls();
    plan->bracingLibrary()->CreateAndAddWallDefinition()->setName(QStringLiteral("90 stud"));
    plan->CheckValidToDraw();
    TFrameVeskCommonDraftInputEditor& e = Shown();
    e.RedrawPlan();
    EXPECT_TRUE(WaitPainted(e.pbMain));
    return e;
  }
  std::vector<TVeskCellGrid*> Grids(TFrameVeskCommonDraftInputEditor& e) {
    return {e.StringGridFloors, e.StringGridPlanes, e.StringGridPoints, e.StringGridWalls,
            e.StringGridSpans,  e.StringGridLines,  e.StringGridPipes,  e.StringGridBlocking};
  }
  QStringList Errors() {
    QStringList texts;
    for (const VeskMessageRecord& r : VeskHeadlessMessages().records()) texts << r.Request.Text;
    return texts;
  }
};

TEST_F(PlanEditorViewsTest, AnEmptyPlanShowsOneEmptyRowInEachOfTheEightGrids) {
  TFrameVeskCommonDraftInputEditor& e = Shown();
  for (TVeskCellGrid* g : Grids(e)) {
    SCOPED_TRACE(g->objectName().toStdString());
    EXPECT_EQ(g->rowCount(), 1);
    EXPECT_EQ(g->DataRowCount(), 0);
    EXPECT_EQ(e.RowObject(g, 0), nullptr);
  }
  // Choosing the empty row changes nothing.
  e.pcInput->setCurrentWidget(e.StringGridWalls->parentWidget());
  e.StringGridWalls->SelectCell(0, 1);
  EXPECT_EQ(e.state().selectedItem(pik_Wall), -1);
}

// On the 2D page the grids list what lies on the current plane only: a
// wall at the 3000 mm level is not on the ground floor plane; the third
// wall listed, not valid, has its row yellow.
TEST_F(PlanEditorViewsTest, OnThe2DPageOnlyItemsOnThePlaneAreListedAndAnInvalidWallIsYellow) {
  AddFloorAndWalls();
  VeskBracingWallDataClass* upper =
      plan->CreateAndAddWallData(bracing_test::DrawnLine({0, 3000, -2000}, {6000, 3000, -2000}), nullptr);
  VeskBracingWallDataClass* third =
      plan->CreateAndAddWallData(bracing_test::DrawnLine({0, 0, -6000}, {6000, 0, -6000}), nullptr);
  plan->FixUp();
  TFrameVeskCommonDraftInputEditor& e = Shown();
  // As a calculation leaves it.
  third->wallData.Valid = false;
  e.pcInput->setCurrentWidget(e.StringGridWalls->parentWidget());
  TVeskCellGrid* walls = e.StringGridWalls;
  ASSERT_EQ(walls->DataRowCount(), 3);
  EXPECT_EQ(e.RowObject(walls, 0), plan->GetWallData(1));
  EXPECT_EQ(e.RowObject(walls, 1), plan->GetWallData(2));
  EXPECT_EQ(e.RowObject(walls, 2), third);
  EXPECT_EQ(walls->CellText(2, 0), QString::number(third->number())) << "the wall's own number";
  for (int c = 0; c < walls->columnCount(); ++c) EXPECT_EQ(walls->CellBackground(2, c), QColor(255, 255, 0));
  EXPECT_NE(walls->CellBackground(1, 1), QColor(255, 255, 0));
  EXPECT_EQ(walls->CellText(0, 2), QString::number(plan->GetWallData(1)->GetNode(1)->number())) << "I node";
  SaveReviewShot(&Window(), "plan_editor_wall_grid");
  // Every wall on the 3D page.
  e.pcDrawing->setCurrentWidget(e.ts3DView);
  EXPECT_EQ(walls->DataRowCount(), 4);
  EXPECT_EQ(e.RowObject(walls, 2), upper);
}

// A point's cells read through the shared number reader within a
// kilometre; a typed coordinate waits for the apply action, and a point
// held by a wall span cannot be typed at.
TEST_F(PlanEditorViewsTest, PointCellsReadFiniteNumbersAndWaitForApply) {
  AddFloorAndWalls();
  plan->CreateAndAddDraftWallSpan(bracing_test::DrawnLine({1000, 0, -8000}, {2000, 0, -8000}));
  TFrameVeskCommonDraftInputEditor& e = Shown();
  e.pcInput->setCurrentWidget(e.StringGridPoints->parentWidget());
  TVeskCellGrid* points = e.StringGridPoints;
  int free = -1, fixed = -1;
  for (int r = 0; r < points->DataRowCount(); ++r) {
    auto* n = static_cast<VeskDraftNodeClass*>(e.RowObject(points, r));
    (n->canMove() ? free : fixed) = r;
  }
  ASSERT_GE(free, 0);
  ASSERT_GE(fixed, 0);
  auto* node = static_cast<VeskDraftNodeClass*>(e.RowObject(points, free));
  const TPoint3D where = node->point();
  const QString x = points->CellText(free, 1);
  for (const char* text : {"nan", "inf", "1e308", ""}) {
    SCOPED_TRACE(text);
    VeskHeadlessMessages().clear();
    TypeIntoGridCell(points, free, 1, QLatin1String(text));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_EQ(points->CellText(free, 1), x);
    EXPECT_FALSE(e.pointsChanged());
    EXPECT_EQ(Errors(), QStringList{QStringLiteral("The value for X(mm) must be between -1000000 and 1000000.")});
  }
  EXPECT_TRUE(points->isColumnHidden(3)) << "plane coordinates on the 2D page";
  EXPECT_FALSE(points->IsCellEditable(fixed, 1));
  const QString fixedX = points->CellText(fixed, 1);
  points->CommitFromEditor(points->model()->index(fixed, 1), QStringLiteral("1234"), -1);
  EXPECT_EQ(points->CellText(fixed, 1), fixedX);
  EXPECT_FALSE(e.pointsChanged());
  points->CommitFromEditor(points->model()->index(free, 1), QStringLiteral("1234"), -1);
  EXPECT_TRUE(e.pointsChanged());
  EXPECT_EQ(points->CellText(free, 1), QStringLiteral("1234"));
  EXPECT_EQ(node->point().X, where.X) << "the point moves only on apply";
  EXPECT_EQ(VeskModuleUndoController().undoCount(), 0);
}

TEST_F(PlanEditorViewsTest, ADescriptionEditAndASortAreEachOneCommand) {
  AddFloorAndWalls();
  TFrameVeskCommonDraftInputEditor& e = Shown();
  TVeskCellGrid* walls = e.StringGridWalls;
  e.pcInput->setCurrentWidget(walls->parentWidget());
  walls->CommitFromEditor(walls->model()->index(0, 1), QStringLiteral("Garage front"), -1);
  EXPECT_EQ(plan->GetWallData(1)->description(), QStringLiteral("Garage front"));
  ASSERT_EQ(VeskModuleUndoController().undoCount(), 1);
  // Sorting by I node descending puts North (I node 3) before South (1).
  const int southI = plan->GetWallData(1)->GetNode(1)->number(), northI = plan->GetWallData(2)->GetNode(1)->number();
  ASSERT_LT(southI, northI);
  e.state().setSelectedItem(pik_Wall, 1);
  QMenu* byI = e.ppmInputWalls->findChild<QMenu*>(QStringLiteral("ppmInputWalls_34"));
  ASSERT_TRUE(byI);
  byI->actions().at(1)->trigger();
  EXPECT_EQ(plan->GetWallData(1)->name(), QStringLiteral("North"));
  EXPECT_EQ(plan->GetWallData(1)->number(), 1);
  EXPECT_EQ(e.RowObject(walls, 0), plan->GetWallData(1));
  EXPECT_EQ(walls->CellText(0, 0), QStringLiteral("1"));
  EXPECT_EQ(e.state().selectedItem(pik_Wall), 2) << "the current wall followed its new number";
  ASSERT_EQ(VeskModuleUndoController().undoCount(), 2);
  Window().ActionUnDo->trigger();
  EXPECT_EQ(plan->GetWallData(1)->name(), QStringLiteral("South"));
  EXPECT_EQ(walls->CellText(0, 1), QStringLiteral("Garage front"));
  EXPECT_EQ(e.state().selectedItem(pik_Wall), -1) << "an undo drops the current items";
  Window().ActionUnDo->trigger();
  EXPECT_NE(plan->GetWallData(1)->description(), QStringLiteral("Garage front"));
}

// The wall clicked in the grid stays the highlighted row after a sort
// moves it, and stays the plan's current wall.
TEST_F(PlanEditorViewsTest, AfterASortTheGridHighlightsThePlansCurrentWall) {
  AddFloorAndWalls();
  TFrameVeskCommonDraftInputEditor& e = Shown();
  TVeskCellGrid* walls = e.StringGridWalls;
  e.pcInput->setCurrentWidget(walls->parentWidget());
  QCoreApplication::processEvents();
  VeskBracingWallDataClass* south = plan->GetWallData(1);
  ASSERT_EQ(e.RowObject(walls, 0), south);
  for (int row : {1, 0}) {
    QTest::mouseClick(walls->viewport(), Qt::LeftButton, {}, walls->visualRect(walls->model()->index(row, 1)).center());
  }
  ASSERT_EQ(e.state().selectedItem(pik_Wall), 1);
  // By I node descending North (I node 3) comes before South (1).
  e.ppmInputWalls->findChild<QMenu*>(QStringLiteral("ppmInputWalls_34"))->actions().at(1)->trigger();
  ASSERT_EQ(e.RowObject(walls, 1), south);
  EXPECT_EQ(e.state().selectedItem(pik_Wall), 2);
  EXPECT_EQ(walls->currentRow(), 1);
  const QModelIndexList rows = walls->selectionModel()->selectedRows();
  ASSERT_EQ(rows.size(), 1);
  EXPECT_EQ(e.RowObject(walls, rows.first().row()), south) << "the row of the plan's current wall";
}

TEST_F(PlanEditorViewsTest, StartXAndYLookReadOnlyAndTakeNoKeys) {
  AddFloorAndWalls();
  TFrameVeskCommonDraftInputEditor& e = Shown();
  for (QLineEdit* shown : {e.ebStartX, e.ebStartY}) {
    SCOPED_TRACE(shown->objectName().toStdString());
    EXPECT_TRUE(shown->isReadOnly());
    EXPECT_EQ(shown->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(shown->palette().color(QPalette::Base), shown->palette().color(QPalette::Window))
        << "no white entry field";
    const QString before = shown->text();
    QTest::mouseClick(shown, Qt::LeftButton);
    QTest::keyClicks(QApplication::focusWidget() ? QApplication::focusWidget() : shown, QStringLiteral("12"));
    EXPECT_EQ(shown->text(), before);
  }
}

TEST_F(PlanEditorViewsTest, TheValidationReportShowsOnlyWithErrorsItsTabBoldRed) {
  AddFloorAndWalls();
  TFrameVeskCommonDraftInputEditor& e = Shown();
  EXPECT_LT(e.pcDrawing->indexOf(e.tsValidationReport), 0);
  // A panel without its tie-down fastener is one error.
  VeskBracingWallBracingClass* panel = plan->GetWallData(1)->CreateAndAddWallBracing();
  panel->setFastener(nullptr);
  e.RefreshValidationReport();
  const int at = e.pcDrawing->indexOf(e.tsValidationReport);
  ASSERT_GE(at, 0);
  EXPECT_EQ(e.StringGridErrors->DataRowCount(), 1) << e.StringGridErrors->CellText(1, 1).toStdString();
  EXPECT_TRUE(e.StringGridErrors->CellText(0, 1).contains(QLatin1String("no tiedown fastener")));
  auto* caption = qobject_cast<QLabel*>(e.pcDrawing->tabBar()->tabButton(at, QTabBar::LeftSide));
  ASSERT_TRUE(caption);
  EXPECT_EQ(caption->text(), QStringLiteral("Validation Report   "));
  EXPECT_TRUE(caption->font().bold());
  EXPECT_EQ(caption->palette().color(QPalette::WindowText), QColor(Qt::red));
  plan->GetWallData(1)->RemoveWallBracing(panel);
  e.RefreshValidationReport();
  EXPECT_LT(e.pcDrawing->indexOf(e.tsValidationReport), 0);
}

TEST_F(PlanEditorViewsTest, Toggling3DItemsRedrawsOncePerToggleAndTheCaptionFollows) {
  AddFloorAndWalls();
  TFrameVeskCommonDraftInputEditor& e = Shown();
  e.pcDrawing->setCurrentWidget(e.ts3DView);
  QAction* node = e.ViewMenuItem(QStringLiteral("MenuItemShowNodes"));
  ASSERT_TRUE(node);
  bool& flag = Settings()->bracingSystemData()->bracingData.ShowNode3D;
  ASSERT_TRUE(flag);
  EXPECT_EQ(node->text(), QStringLiteral("Hide node")) << "on: it offers to hide";
  // The 3D view rebuilds 10 ms after a toggle; with the rebuild done and
  // none put off, no second one is to come.
  auto rebuildsAfterWait = [&](int wanted) {
    EXPECT_TRUE(WaitUntil([&] { return e.rebuilds3D() >= wanted; }));
    EXPECT_TRUE(WaitSettled(&e));
    return e.rebuilds3D();
  };
  const int before = rebuildsAfterWait(1);
  node->trigger();
  EXPECT_FALSE(flag);
  EXPECT_EQ(node->text(), QStringLiteral("Show node"));
  EXPECT_EQ(rebuildsAfterWait(before + 1), before + 1);
  node->trigger();
  EXPECT_EQ(rebuildsAfterWait(before + 2), before + 2);
  EXPECT_TRUE(flag);
  node->trigger();
  node->trigger();
  EXPECT_EQ(node->text(), QStringLiteral("Hide node"));
  EXPECT_EQ(VeskModuleUndoController().undoCount(), 0) << "view settings are not recorded";
  // Without the background the scaling panel takes the button face.
  QAction* background = e.ViewMenuItem(QStringLiteral("MenuItemShowBackground"));
  ASSERT_TRUE(Settings()->systemData.ShowBackground);
  background->trigger();
  EXPECT_FALSE(Settings()->systemData.ShowBackground);
  EXPECT_EQ(e.Panel3DScaling->palette().color(QPalette::Window), e.palette().color(QPalette::Button));
  EXPECT_EQ(e.FrameScaleSettings3D->palette().color(QPalette::Window), e.palette().color(QPalette::Button));
  background->trigger();
  EXPECT_EQ(e.Panel3DScaling->palette().color(QPalette::Window),
            TColorToQColor(Settings()->systemData.BackgroundColour));
  EXPECT_TRUE(WaitSettled(&e));
  SaveReviewShot(&Window(), "plan_editor_3d_page");
}

// The names the 3D view was given while the plan built itself.
struct PlanNamesRecorder : SilentOpenGL {
  void CallList(std::uint32_t list) override { names.push_back(list); }
  void LoadName(std::uint32_t name) override { names.push_back(name); }
  bool Built(const VeskSelectableObjectClass* item) const {
    return std::find(names.begin(), names.end(), item->displayListName()) != names.end();
  }
  std::vector<std::uint32_t> names;
};

TEST_F(PlanEditorViewsTest, TheGeneral3DMenuShowsOrHidesConstructionLinesThePlaneAndTheAxes) {
  AddFloorAndWalls();
  CreateNewItemDataType line;
  line.StartPoint = {0, 0, -2000};
  line.EndPoint = {6000, 0, -2000};
  VeskConstructionSpanClass* construction = plan->CreateAndAddConstructionSpan(line);
  ASSERT_TRUE(construction);
  TFrameVeskCommonDraftInputEditor& e = Shown();
  e.pcDrawing->setCurrentWidget(e.ts3DView);
  QCoreApplication::processEvents();
  ASSERT_EQ(e.pcDrawing->currentWidget(), e.ts3DView);
  VeskDrawingPlaneClass* plane = plan->currentDrawingPlane();
  ASSERT_TRUE(plane);
  VeskBracingSystemDataSaveDataType& flags = Settings()->bracingSystemData()->bracingData;
  const struct {
    const char* item;
    const char* shown;  // the caption while the flag is on
    bool* flag;
    const VeskSelectableObjectClass* drawn;
  } rows[] = {
      {"MenuItemShowConstructionLine", "Hide construction line", &flags.ShowConstructionLine3D, construction},
      {"MenuItemShowDrawingPlan", "Hide drawing plane", &flags.ShowDrawingPlane3D, plane},
      {"MenuItemShowGlobalCoordinateSystem", "Hide global coordinate system",
       &Settings()->systemData.ShowCoordinateSystem, plan->coordinateSystem()},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.item);
    QAction* item = e.ViewMenuItem(QLatin1String(r.item));
    ASSERT_TRUE(item);
    EXPECT_TRUE(item->isVisible() && item->isEnabled());
    // The caption as the menu shows it, before and after each toggle.
    *r.flag = true;
    e.UpdateViewMenus3D();
    EXPECT_EQ(item->text(), QLatin1String(r.shown));
    for (bool on : {false, true}) {
      item->trigger();
      EXPECT_EQ(*r.flag, on);
      EXPECT_EQ(item->text().startsWith(QLatin1String("Hide")), on) << item->text().toStdString();
      PlanNamesRecorder gl;
      plan->BuildOpenGL(gl, Settings());
      EXPECT_EQ(gl.Built(r.drawn), on);
    }
  }
  EXPECT_EQ(VeskModuleUndoController().undoCount(), 0) << "view settings are not recorded";
}

TEST_F(PlanEditorViewsTest, TheViewOptionsWindowWritesOnlyTheCurrentPlanesFlags) {
  AddFloorAndWalls();
  VeskBracingFloorDataClass* first = plan->CreateAndAddFloorData();
  first->setName(QStringLiteral("First"));
  first->setFloorLevel(3000);
  plan->UpdateDrawingPlaneList();
  ASSERT_EQ(plan->numberOfDrawingPlanes(), 2);
  TFrameVeskCommonDraftInputEditor& e = Shown();
  e.RunDialog(VeskBracingDialogSet::ViewOptions);
  TFormVeskBracingViewOptionsEditor* options = e.viewOptions();
  ASSERT_TRUE(options);
  EXPECT_TRUE(options->isVisible());
  EXPECT_TRUE(options->windowFlags() & Qt::Tool);
  EXPECT_EQ(VeskModuleUndoController().undoCount(), 0);
  VeskDrawingPlaneClass* ground = plan->GetDrawingPlane(1);
  VeskDrawingPlaneClass* upper = plan->GetDrawingPlane(2);
  ASSERT_EQ(e.GetCurrentDrawingPlane(), ground);
  QCheckBox* node = options->Box(QStringLiteral("Show point"));
  ASSERT_TRUE(node);
  const bool was = ground->planeSystemData()->showNode();
  EXPECT_EQ(node->isChecked(), was);
  node->click();
  EXPECT_EQ(ground->planeSystemData()->showNode(), !was);
  EXPECT_EQ(upper->planeSystemData()->showNode(), was) << "the other plane keeps its flag";
  // The fill caption follows the plane's flag.
  QCheckBox* fill = options->Box(QStringLiteral("Fill wall color"));
  const bool filled = ground->planeSystemData()->fillWallsColor();
  EXPECT_EQ(e.ActionFillWallColor->text(), filled ? QStringLiteral("Clear wall color") : QStringLiteral("Fill wall color"));
  fill->click();
  EXPECT_EQ(ground->planeSystemData()->fillWallsColor(), !filled);
  EXPECT_EQ(e.ActionFillWallColor->text(), filled ? QStringLiteral("Fill wall color") : QStringLiteral("Clear wall color"));
  // The other plane's row: the window shows that plane's flags.
  e.pcInput->setCurrentWidget(e.StringGridPlanes->parentWidget());
  ClickRow(e.StringGridPlanes, 1, 2);
  ASSERT_EQ(e.GetCurrentDrawingPlane(), upper);
  EXPECT_EQ(options->drawingPlane(), upper);
  EXPECT_EQ(node->isChecked(), was);
  // "Show coordinate system" is the user's, shared by every plane.
  QCheckBox* axes = options->Box(QStringLiteral("Show coordinate system"));
  const bool axesWere = Settings()->systemData.ShowCoordinateSystem;
  axes->click();
  EXPECT_EQ(Settings()->systemData.ShowCoordinateSystem, !axesWere);
  // A floor's row makes its floor plane current, and the window follows.
  e.pcInput->setCurrentWidget(e.StringGridFloors->parentWidget());
  ClickRow(e.StringGridFloors, 0, 2);
  EXPECT_EQ(plan->currentFloorData(), plan->GetFloorData(1));
  EXPECT_EQ(e.GetCurrentDrawingPlane(), ground);
  EXPECT_EQ(options->drawingPlane(), ground);
  EXPECT_EQ(node->isChecked(), !was);
  e.RunDialog(VeskBracingDialogSet::ViewOptions);
  EXPECT_EQ(e.viewOptions(), options) << "at most one";
  SaveReviewShot(options, "plan_view_options_window");
  EXPECT_EQ(VeskModuleUndoController().undoCount(), 0);
  // 3D to 2D keeps it; 2D to 3D releases it.
  e.pcDrawing->setCurrentWidget(e.ts3DView);
  EXPECT_EQ(e.viewOptions(), nullptr);
  e.RunDialog(VeskBracingDialogSet::ViewOptions);
  ASSERT_TRUE(e.viewOptions());
  e.pcDrawing->setCurrentWidget(e.ts2DView);
  EXPECT_TRUE(e.viewOptions());
}

// The plan as the user sees it: labels, a framing span, clicks through
// the widget's pixels.
TEST_F(PlanEditorViewsTest, ThePlanPicksThroughTheWidgetsPixelsAndShowsItsLabels) {
  AddFloorAndWalls();
  plan->CreateAndAddDraftSpan(bracing_test::DrawnLine({1000, 0, -2000}, {5000, 0, -2000}, true));
  TFrameVeskCommonDraftInputEditor& e = Shown();
  e.RedrawPlan();
  ASSERT_TRUE(WaitPainted(e.pbMain));
  TVeskPaintBox& box = e.pbMain->box();
  VeskDrawingPlaneClass* plane = e.GetCurrentDrawingPlane();
  ASSERT_TRUE(plane);
  auto pixel = [&](double x, double z) {
    const TPointF l = plane->GlobalToLocal(TPoint3D{float(x), 0, float(z)});
    const TPoint p = box.WorldToCanvas(l.X, l.Y);
    return QPoint(p.X, p.Y);
  };
  QTest::mouseClick(e.pbMain, Qt::LeftButton, Qt::NoModifier, pixel(4500, 0));
  EXPECT_EQ(e.state().selectedItem(pik_Wall), 1);
  EXPECT_EQ(e.pcInput->currentWidget(), e.StringGridWalls->parentWidget()) << "its tab to the front";
  EXPECT_EQ(e.StringGridWalls->currentRow(), 0);
  QTest::mouseClick(e.pbMain, Qt::LeftButton, Qt::NoModifier, pixel(4000, -2000));
  EXPECT_EQ(e.state().selectedItem(pik_DraftSpan), 1);
  EXPECT_EQ(e.state().selectedItem(pik_Wall), -1);
  EXPECT_EQ(e.pcInput->currentWidget(), e.StringGridSpans->parentWidget());
  QTest::mouseClick(e.pbMain, Qt::RightButton, Qt::NoModifier, pixel(-500, -1000));
  EXPECT_EQ(e.lastPopup(), PlanPopupMenu::DraftSpan);
  // A Blocking row makes the blocking current: its menu comes next.
  plan->CreateAndAddBlocking(bracing_test::DrawnLine({2000, 0, 500}, {2000, 0, -500}));
  e.RefreshControls();
  e.pcInput->setCurrentWidget(e.StringGridBlocking->parentWidget());
  ClickRow(e.StringGridBlocking, 0, 2);
  EXPECT_EQ(e.state().selectedItem(pik_Blocking), 1);
  QTest::mouseClick(e.pbMain, Qt::RightButton, Qt::NoModifier, pixel(-500, -1000));
  EXPECT_EQ(e.lastPopup(), PlanPopupMenu::Blocking);
  plan->GetWallData(1)->setLabelHorizontalOffset(300);
  Settings()->systemData.ShowCoordinateSystem = true;
  e.RedrawPlan();
  ASSERT_TRUE(WaitPainted(e.pbMain));
  SaveReviewShot(&Window(), "plan_editor_2d_labels");
}

// Through the widget: a double click on a wall opens the wall dialog of the
// table once and picks nothing more; a label dragged on the plan moves by
// the rounded world vector as one command that Undo takes back.
TEST_F(PlanEditorViewsTest, ADoubleClickOpensTheWallDialogOnceAndALabelDragIsOneCommand) {
  AddFloorAndWalls();
  int opened = 0;
  VeskBracingDialogRegistration wallDialog(VeskBracingDialogSet::WallProperties, [&](TFrameVeskCommonDraftInputEditor&, int) {
    ++opened;
    return false;
  });
  TFrameVeskCommonDraftInputEditor& e = Shown();
  e.RedrawPlan();
  ASSERT_TRUE(WaitPainted(e.pbMain));
  TVeskPaintBox& box = e.pbMain->box();
  VeskDrawingPlaneClass* plane = e.GetCurrentDrawingPlane();
  auto pixel = [&](double x, double z) {
    const TPointF l = plane->GlobalToLocal(TPoint3D{float(x), 0, float(z)});
    const TPoint p = box.WorldToCanvas(l.X, l.Y);
    return QPoint(p.X, p.Y);
  };
  // A double click as a widget gets it: press, release, double click, release.
  QTest::mouseClick(e.pbMain, Qt::LeftButton, Qt::NoModifier, pixel(4500, 0));
  QTest::mouseDClick(e.pbMain, Qt::LeftButton, Qt::NoModifier, pixel(4500, 0));
  QTest::mouseRelease(e.pbMain, Qt::LeftButton, Qt::NoModifier, pixel(4500, 0));
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(VeskModuleUndoController().undoCount(), 0);
  QTest::mouseClick(e.pbMain, Qt::LeftButton, Qt::NoModifier, pixel(4500, -4000));
  EXPECT_EQ(e.state().selectedItem(pik_Wall), 2) << "the next click is not swallowed";

  // Wall 1's number label sits at the wall's middle, (3000, 0).
  VeskBracingWallDataClass* wall = plan->GetWallData(1);
  const QPoint from = pixel(3000, 0), to = from + QPoint(15, -5);
  QTest::mouseClick(e.pbMain, Qt::LeftButton, Qt::NoModifier, from);
  ASSERT_EQ(e.pointer().labelItem(), wall);
  EXPECT_EQ(VeskModuleUndoController().undoCount(), 0) << "a click without a move records nothing";
  QTest::mousePress(e.pbMain, Qt::LeftButton, Qt::NoModifier, from);
  QTest::mouseMove(e.pbMain, to);
  QTest::mouseRelease(e.pbMain, Qt::LeftButton, Qt::NoModifier, to);
  const QPointF a = box.CanvasToWorld(from.x(), from.y()), b = box.CanvasToWorld(to.x(), to.y());
  EXPECT_EQ(wall->labelHorizontalOffset(), std::lround(b.x() - a.x()));
  EXPECT_EQ(wall->labelVerticalOffset(), std::lround(b.y() - a.y()));
  EXPECT_NE(wall->labelHorizontalOffset(), 0);
  ASSERT_EQ(VeskModuleUndoController().undoCount(), 1);
  Window().ActionUnDo->trigger();
  EXPECT_EQ(plan->GetWallData(1)->labelHorizontalOffset(), 0);
  EXPECT_EQ(e.pointer().labelItem(), nullptr);
}

}  // namespace

namespace {

// The plan widget's pixel of a global plan point (x, 0, z) on the current plane.
QPoint PlanPixel(TFrameVeskCommonDraftInputEditor& e, double x, double z) {
  const TPointF l = e.GetCurrentDrawingPlane()->GlobalToLocal(TPoint3D{float(x), 0, float(z)});
  const TPoint p = e.pbMain->box().WorldToCanvas(l.X, l.Y);
  return QPoint(p.X, p.Y);
}

// A wall drawn through the widget: "New wall" > "continuous" waits for the
// first click, the band follows the pointer, the end click makes one wall
// as one Undo and the next starts at its end; a wall too short is refused
// with the message and records nothing.
TEST_F(PlanEditorViewsTest, AWallDrawnThroughTheWidgetIsOneUndoAndTooShortIsRefused) {
  AddFloorAndWalls();
  plan->bracingLibrary()->CreateAndAddWallDefinition()->setName(QStringLiteral("90 stud"));
  plan->bracingLibrary()->CreateAndAddWallDefinition()->setName(QStringLiteral("70 stud"));
  plan->CheckValidToDraw();
  // A definition the library lacks: the first is chosen, and new walls take it.
  VeskStoreText(Settings()->bracingSystemData()->bracingData.WallDefinitionName, QStringLiteral("Gone"));
  TFrameVeskCommonDraftInputEditor& e = Shown();
  e.FillWallDefinitions();
  EXPECT_EQ(e.cbWallDefinitions->currentText(), QStringLiteral("90 stud"));
  EXPECT_EQ(Settings()->bracingSystemData()->wallDefinition(), plan->bracingLibrary()->GetWallDefinition(1));
  e.RedrawPlan();
  ASSERT_TRUE(WaitPainted(e.pbMain));
  ASSERT_TRUE(e.GetCurrentDrawingPlane());
  auto pixel = [&](double x, double z) { return PlanPixel(e, x, z); };
  e.updateActions();
  QAction* wall = e.drawAction(QStringLiteral("ActionCreateWallContinuous"));
  ASSERT_TRUE(wall);
  ASSERT_TRUE(wall->isEnabled());
  EXPECT_TRUE(e.drawAction(QStringLiteral("ActionCreateDraftSpanMultiple"))->isEnabled());
  EXPECT_FALSE(e.drawAction(QStringLiteral("ActionCreatePolygonFromDraftLines"))->isEnabled());
  wall->trigger();
  EXPECT_TRUE(e.drawing());
  EXPECT_TRUE(e.toolTip().startsWith(QStringLiteral("Press 'x' to Focus 'Offset X ;'")));
  e.updateActions();
  EXPECT_FALSE(wall->isEnabled()) << "not while drawing";

  // From the south wall's east end, 2000 mm north.
  QTest::mouseClick(e.pbMain, Qt::LeftButton, Qt::NoModifier, pixel(6000, 0));
  // A move with no button held, as the plan gets it.
  auto move = [&](const QPoint& at, Qt::KeyboardModifiers keys) {
    QMouseEvent event(QEvent::MouseMove, QPointF(at), e.pbMain->mapToGlobal(QPointF(at)), Qt::NoButton,
                      Qt::NoButton, keys);
    QApplication::sendEvent(e.pbMain, &event);
  };
  move(pixel(6000, -2000), Qt::NoModifier);
  ASSERT_TRUE(WaitSettled(&e));
  // A pixel is a few millimetres at this zoom.
  EXPECT_NEAR(e.ebDistance->text().toDouble(), 2000, 10) << "the boxes follow the band";
  EXPECT_TRUE(e.ebOffsetX->isEnabled());
  SaveReviewShot(&Window(), "plan_wall_being_drawn");
  SaveReviewShot(e.ts2DView, "plan_wall_being_drawn_plan");
  const int walls = plan->numberOfWallData();
  QTest::mouseClick(e.pbMain, Qt::LeftButton, Qt::NoModifier, pixel(6000, -2000));
  ASSERT_EQ(plan->numberOfWallData(), walls + 1);
  EXPECT_EQ(VeskModuleUndoController().undoCount(), 1);
  VeskBracingWallDataClass* made = plan->GetWallData(walls + 1);
  EXPECT_EQ(made->GetNode(1), plan->GetWallData(1)->GetNode(2)) << "it starts on the corner point";
  EXPECT_TRUE(e.drawing()) << "the next wall starts at its end";
  EXPECT_EQ(made->wallData.WallDefinitionName.ToString(), QStringLiteral("90 stud"));

  // 40 mm further, typed: shorter than the 100 mm minimum.
  VeskHeadlessMessages().clear();
  // The display's focus may be another test's window: this one is active.
  QApplication::setActiveWindow(&Window());
  e.ebOffsetX->setFocus();
  e.ebOffsetX->selectAll();
  QTest::keyClicks(e.ebOffsetX, QStringLiteral("0"));
  e.ebOffsetY->setFocus();
  e.ebOffsetY->selectAll();
  QTest::keyClicks(e.ebOffsetY, QStringLiteral("40"));
  QTest::keyClick(e.ebOffsetY, Qt::Key_Return);
  EXPECT_EQ(VeskHeadlessMessages().errors(),
            QStringList{QStringLiteral("New wall cannot be created.\r\nMinimum wall length allowed is 100 mm.")});
  EXPECT_EQ(VeskModuleUndoController().undoCount(), 1);
  EXPECT_EQ(plan->numberOfWallData(), walls + 1);
  EXPECT_TRUE(e.drawing());

  // "100+" cannot be worked out: Return said nothing, made the wall from
  // the last value and the box showed 0. It is told, the box shows the value
  // it keeps (the 100 read as "100" was typed), and nothing is made; leaving
  // the box tells the same.
  for (const bool leave : {false, true}) {
    SCOPED_TRACE(leave ? "left" : "Return");
    VeskHeadlessMessages().clear();
    e.ebOffsetX->setFocus();
    e.ebOffsetX->selectAll();
    QTest::keyClicks(e.ebOffsetX, QStringLiteral("100+"));
    if (leave)
      e.ebOffsetY->setFocus();
    else
      QTest::keyClick(e.ebOffsetX, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(VeskHeadlessMessages().errors().join(u'|').toStdString(),
              "\"100+\" in Offset X is no number and no sum that can be worked out. Offset X keeps 100.");
    EXPECT_EQ(e.ebOffsetX->text().toStdString(), "100");
    EXPECT_EQ(e.ebOffsetY->text().toStdString(), "40");
    EXPECT_EQ(plan->numberOfWallData(), walls + 1);
    EXPECT_TRUE(e.drawing());
  }

  e.findChild<QAction*>(QStringLiteral("MenuItemSnapPerpendicular"))->trigger();
  EXPECT_TRUE(e.drawingRules().snapNormal()) << "for the next end point";
  e.ButtonFinishWall->click();
  EXPECT_FALSE(e.drawing());
  EXPECT_FALSE(e.drawingRules().snapNormal());
  EXPECT_TRUE(e.toolTip().isEmpty());
  Window().ActionUnDo->trigger();
  EXPECT_EQ(plan->numberOfWallData(), walls);
}

}  // namespace

namespace {

// "New wall from" > "point" > "continuous...": the start defined 1500 mm
// along the current wall in the start-point dialog; the wall stops being
// current and nothing is recorded.
TEST_F(PlanEditorViewsTest, AWallFromAPointOnTheCurrentWallStartsWhereTheDialogSays) {
  TFrameVeskCommonDraftInputEditor& e = ShownWithWallsToDraw();
  VeskDrawingPlaneClass* plane = e.GetCurrentDrawingPlane();
  ASSERT_TRUE(plane);
  QTest::mouseClick(e.pbMain, Qt::LeftButton, Qt::NoModifier, PlanPixel(e, 4500, 0));
  ASSERT_EQ(e.state().selectedItem(pik_Wall), 1);
  e.updateActions();
  QAction* fromPoint = e.drawAction(QStringLiteral("ActionCreateWallFromWPointContinuous"));
  ASSERT_TRUE(fromPoint);
  ASSERT_TRUE(fromPoint->isEnabled());
  bool answered = false;
  WhenDialogAppears<TFormVeskBracingNewStartPointEditor>([&](TFormVeskBracingNewStartPointEditor* d) {
    d->ebDistance->selectAll();
    QTest::keyClicks(d->ebDistance, QStringLiteral("1500"));
    answered = true;
    d->btnOK->click();
  });
  fromPoint->trigger();
  ASSERT_TRUE(answered);
  EXPECT_TRUE(e.drawing());
  EXPECT_FALSE(e.drawingRules().firstPoint());
  const TPointF want = plane->GlobalToLocal(TPoint3D{1500, 0, 0});
  EXPECT_NEAR(e.drawingRules().start().x(), want.X, 0.01);
  EXPECT_NEAR(e.drawingRules().start().y(), want.Y, 0.01);
  EXPECT_EQ(e.state().selectedItem(pik_Wall), -1);
  EXPECT_EQ(VeskModuleUndoController().undoCount(), 0);
  for (int n = 1; n <= plan->numberOfNodes(); ++n) EXPECT_EQ(plan->GetNode(n)->nodeState(), nst_None);
}

}  // namespace

namespace {

// A row of framing spans between the two walls selected: one command
// that one Undo takes back whole; the marks go afterwards.
TEST_F(PlanEditorViewsTest, ARowOfSpansBetweenTwoWallsIsOneUndo) {
  AddFloorAndWalls();
  TFrameVeskCommonDraftInputEditor& e = Shown();
  plan->GetWallData(1)->setSelected(true);
  plan->GetWallData(2)->setSelected(true);
  e.updateActions();
  QAction* row = e.drawAction(QStringLiteral("ActionCreateMultipleDraftSpan"));
  ASSERT_TRUE(row);
  ASSERT_TRUE(row->isEnabled());
  EXPECT_TRUE(e.drawAction(QStringLiteral("ActionCreateMultipleFromWall"))->isEnabled()) << "two walls selected";
  WhenDialogAppears<TFormVeskBracingCreateObjectsEditor>([](TFormVeskBracingCreateObjectsEditor* d) {
    // Upright columns stepping left to right, from one wall to the other.
    d->rbDirection[3]->setChecked(true);
    d->ebAngle->setText(QStringLiteral("90"));
    emit d->ebAngle->editingFinished();
    d->btnOK->click();
  });
  row->trigger();
  // Across 6000 mm of wall at 450: a row of framing spans from wall to wall.
  EXPECT_GT(plan->numberOfDraftSpans(), 5);
  EXPECT_EQ(VeskModuleUndoController().undoCount(), 1);
  for (int i = 1; i <= plan->numberOfWallData(); ++i) EXPECT_FALSE(plan->GetWallData(i)->process());
  Window().ActionUnDo->trigger();
  EXPECT_EQ(static_cast<VeskBracingModelClass*>(road->model()->bracingModel())->numberOfDraftSpans(), 0);
}

}  // namespace

namespace {

// "Right" in the 3D span menu ticks "Right" in the 2D one; with no span
// selected it is still one Undo that changes nothing; selected spans take it.
TEST_F(PlanEditorViewsTest, SpanAlignmentTicksBothMenusAndIsOneUndo) {
  AddFloorAndWalls();
  plan->CreateAndAddDraftSpan(bracing_test::DrawnLine({1000, 0, -2000}, {5000, 0, -2000}, true));
  TFrameVeskCommonDraftInputEditor& e = Shown();
  auto* right3D = e.findChild<QAction*>(QStringLiteral("SubMenuItemHorizontalAlignementRight3D"));
  auto* right2D = e.findChild<QAction*>(QStringLiteral("SubMenuItemHorizontalAlignementRight"));
  ASSERT_TRUE(right3D && right2D);
  right3D->trigger();
  EXPECT_TRUE(right2D->isChecked());
  EXPECT_EQ(VeskModuleUndoController().undoCount(), 1);
  EXPECT_EQ(plan->GetDraftSpan(1)->HAlignementType(), ha_Center) << "no span selected";
  Window().ActionUnDo->trigger();
  EXPECT_EQ(VeskModuleUndoController().undoCount(), 0);

  // The span current and selected: "Bottom" reaches it, and the menus follow it.
  VeskBracingModelClass* now = static_cast<VeskBracingModelClass*>(road->model()->bracingModel());
  now->GetDraftSpan(1)->setSelected(true);
  e.findChild<QAction*>(QStringLiteral("SubMenuItemVerticalAlignementBottom"))->trigger();
  EXPECT_EQ(now->GetDraftSpan(1)->VAlignementType(), va_Bottom);
  e.state().setSelectedItem(pik_DraftSpan, 1);
  e.updateActions();
  EXPECT_TRUE(e.findChild<QAction*>(QStringLiteral("SubMenuItemVerticalAlignementBottom3D"))->isChecked());
  EXPECT_TRUE(e.findChild<QAction*>(QStringLiteral("SubMenuItemHorizontalAlignementCenter"))->isChecked());
}

}  // namespace

namespace {

// The 3D creations need exactly two selected points; each is one Undo
// and the new line becomes current on its tab.
TEST_F(PlanEditorViewsTest, A3DConstructionLineNeedsTwoSelectedPointsAndIsOneUndo) {
  AddFloorAndWalls();
  TFrameVeskCommonDraftInputEditor& e = Shown();
  VeskBracingModelClass* now = static_cast<VeskBracingModelClass*>(road->model()->bracingModel());
  QAction* line = e.drawAction(QStringLiteral("ActionCreateNewConstructionLine3D"));
  ASSERT_TRUE(line);
  now->GetNode(1)->setSelected(true);
  e.updateActions();
  EXPECT_FALSE(line->isEnabled()) << "one point";
  now->GetNode(4)->setSelected(true);
  e.updateActions();
  ASSERT_TRUE(line->isEnabled());
  line->trigger();
  ASSERT_EQ(now->numberOfConstructionSpans(), 1);
  EXPECT_EQ(VeskModuleUndoController().undoCount(), 1);
  EXPECT_EQ(e.state().selectedItem(pik_ConstructionLine), 1);
  EXPECT_EQ(e.pcInput->currentWidget(), e.StringGridLines->parentWidget());
  Window().ActionUnDo->trigger();
  EXPECT_EQ(static_cast<VeskBracingModelClass*>(road->model()->bracingModel())->numberOfConstructionSpans(), 0);
}

}  // namespace

namespace {

// "Add leader line" on the notes whose right handle was pressed: the
// leader runs from that handle to the next click, is one Undo and ends
// the drawing.
TEST_F(PlanEditorViewsTest, ALeaderLineFromTheNotesHandleIsOneUndoAndEndsTheDrawing) {
  AddFloorAndWalls();
  TFrameVeskCommonDraftInputEditor& e = Shown();
  VeskDrawingPlaneClass* plane = e.GetCurrentDrawingPlane();
  ASSERT_TRUE(plane);
  plane->planeSystemData()->setShowDraftNotes(true);
  // The box from plane (2000, 2000) 1500 wide and 800 high, between the
  // walls: its right handle at plane (3500, 1600), global (3500, 0, -1600).
  plan->CreateAndAddDraftNotes(plane->LocalToGlobal(TPointF{2000, 2000}), TPoint{2000, 2000}, TPoint{3500, 1200});
  e.RedrawPlan();
  ASSERT_TRUE(WaitPainted(e.pbMain));
  // Just inside the box, on the handle.
  QTest::mouseClick(e.pbMain, Qt::LeftButton, Qt::NoModifier, PlanPixel(e, 3500, -1600) - QPoint(2, 0));
  ASSERT_EQ(e.state().selectedItem(pik_Note), 1);
  ASSERT_TRUE(plan->GetDraftNotes(1)->currentHandle());
  EXPECT_EQ(plan->GetDraftNotes(1)->currentHandle()->handleType(), ht_ResizeRight);
  e.updateActions();
  QAction* add = e.drawAction(QStringLiteral("ActionAddLeaderLine"));
  ASSERT_TRUE(add);
  ASSERT_TRUE(add->isEnabled());
  EXPECT_TRUE(e.findChild<QMenu*>(QStringLiteral("ppmDraftNotes"))->actions().contains(add)) << "in the notes menu";
  add->trigger();
  ASSERT_TRUE(e.drawing());
  EXPECT_NEAR(e.drawingRules().start().x(), 3500, 0.01);
  EXPECT_NEAR(e.drawingRules().start().y(), 1600, 0.01);
  // To global (5000, 0, -3000), clear of the walls: the pointer moves there and clicks.
  const QPoint to = PlanPixel(e, 5000, -3000);
  QMouseEvent move(QEvent::MouseMove, QPointF(to), e.pbMain->mapToGlobal(QPointF(to)), Qt::NoButton, Qt::NoButton,
                   Qt::NoModifier);
  QApplication::sendEvent(e.pbMain, &move);
  QTest::mouseClick(e.pbMain, Qt::LeftButton, Qt::NoModifier, to);
  VeskBracingModelClass* now = static_cast<VeskBracingModelClass*>(road->model()->bracingModel());
  ASSERT_EQ(now->GetDraftNotes(1)->numberOfLeaderLines(), 1);
  const TPointF end = now->GetDraftNotes(1)->GetLeaderLine(1)->endPoint();
  // A pixel is a few millimetres at this zoom.
  EXPECT_NEAR(end.X, 5000, 15);
  EXPECT_NEAR(end.Y, 3000, 15);
  EXPECT_EQ(VeskModuleUndoController().undoCount(), 1);
  EXPECT_FALSE(e.drawing()) << "one leader line a drawing";
  EXPECT_TRUE(e.toolTip().isEmpty());
  e.RedrawPlan();
  ASSERT_TRUE(WaitPainted(e.pbMain));
  SaveReviewShot(e.ts2DView, "plan_leader_line");
  Window().ActionUnDo->trigger();
  EXPECT_EQ(static_cast<VeskBracingModelClass*>(road->model()->bracingModel())->GetDraftNotes(1)->numberOfLeaderLines(),
            0);
}

// Picks in the 3D view while its toolbar selects: two points picked, the
// right press gives the points menu whose construction line is one Undo;
// a framing span picked gives the span menu; a spinning camera picks nothing.
TEST_F(PlanEditorViewsTest, The3DViewPicksAndItsRightPressChoosesTheMenu) {
  AddFloorAndWalls();
  plan->bracingLibrary()->CreateAndAddWallDefinition()->setName(QStringLiteral("90 stud"));
  plan->CreateAndAddDraftSpan(bracing_test::DrawnLine({1000, 0, -2000}, {5000, 0, -2000}, true));
  plan->CheckValidToDraw();
  TFrameVeskCommonDraftInputEditor& e = Shown();
  e.pcDrawing->setCurrentWidget(e.ts3DView);
  QCoreApplication::processEvents();
  VeskBracingModelClass* now = static_cast<VeskBracingModelClass*>(road->model()->bracingModel());
  TVeskOpenGL& gl = e.FrameOpenGLViewer->openGLControl();
  ASSERT_TRUE(gl.OnSelect && gl.OnMouseDown);
  const int first = int(now->GetNode(1)->displayListName()), fourth = int(now->GetNode(4)->displayListName());
  ASSERT_NE(e.FrameOpenGLViewer->cameraMoveType(), mNone);
  gl.OnSelect(Qt::NoModifier, first);
  EXPECT_EQ(e.state().selectedItem(pik_Point), -1) << "the camera moves";

  e.FrameOpenGLViewer->FrameOpenGLToolBar()->ActionSelect->trigger();
  ASSERT_EQ(e.FrameOpenGLViewer->cameraMoveType(), mNone);
  gl.OnSelect(Qt::NoModifier, first);
  gl.OnSelect(Qt::ShiftModifier, fourth);
  EXPECT_EQ(e.state().selectedItem(pik_Point), 1);
  EXPECT_EQ(now->numberOfSelectedNodes(), 2);
  EXPECT_EQ(e.pcInput->currentWidget(), e.StringGridPoints->parentWidget());
  gl.OnMouseDown(Qt::RightButton, Qt::RightButton, Qt::NoModifier, 10, 10);
  EXPECT_EQ(e.last3DPopup(), PlanPopupMenu::Points3D);
  QAction* line = e.drawAction(QStringLiteral("ActionCreateNewConstructionLine3D"));
  ASSERT_TRUE(line->isEnabled());
  line->trigger();
  EXPECT_EQ(VeskModuleUndoController().undoCount(), 1);
  now = static_cast<VeskBracingModelClass*>(road->model()->bracingModel());
  ASSERT_EQ(now->numberOfConstructionSpans(), 1);

  gl.OnSelect(Qt::NoModifier, int(now->GetDraftSpan(1)->displayListName()));
  EXPECT_EQ(e.state().selectedItem(pik_DraftSpan), 1);
  EXPECT_EQ(e.state().selectedItem(pik_ConstructionLine), -1);
  gl.OnMouseDown(Qt::RightButton, Qt::RightButton, Qt::NoModifier, 10, 10);
  EXPECT_EQ(e.last3DPopup(), PlanPopupMenu::DraftSpan3D);
  SaveReviewShot(&Window(), "plan_3d_picks");
}

}  // namespace

namespace {

// While drawing, an offset box's label is bold while the box has the
// focus, when the user's settings ask for the focus colour.
TEST_F(PlanEditorViewsTest, TheOffsetBoxesLabelsTurnBoldWithTheFocusColour) {
  AddFloorAndWalls();
  TFrameVeskCommonDraftInputEditor& e = Shown();
  e.StartDrawing(det_DraftSpan, false);
  QTest::mouseClick(e.pbMain, Qt::LeftButton, Qt::NoModifier, PlanPixel(e, 3000, -2000));
  ASSERT_TRUE(e.ebOffsetX->isEnabled());
  auto* label = e.findChild<QLabel*>(QStringLiteral("lbOffsetX"));
  auto* other = e.findChild<QLabel*>(QStringLiteral("lbAngle"));
  ASSERT_TRUE(label && other);
  for (bool on : {true, false}) {
    Settings()->systemData.ShowFocusColor = on;
    QApplication::setActiveWindow(&Window());
    e.ebOffsetX->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(label->font().bold(), on) << on;
    EXPECT_FALSE(other->font().bold());
    e.ebAngle->setFocus();
    QCoreApplication::processEvents();
    EXPECT_FALSE(label->font().bold()) << "left";
    EXPECT_EQ(other->font().bold(), on);
    e.pbMain->setFocus();
    QCoreApplication::processEvents();
  }
  e.FinishDrawing();
}

}  // namespace

namespace {

// "Add point at wall" > "middle" on the wall clicked: a point at its middle,
// current on the point tab, one Undo; a position typed in the point grid
// waits for "Apply", which moves it as one Undo; a floor with walls and
// the one plane stay.
TEST_F(PlanEditorViewsTest, APointAtAWallsMiddleAndATypedPositionAreOneUndoEach) {
  TFrameVeskCommonDraftInputEditor& e = ShownAndPainted();
  QTest::mouseClick(e.pbMain, Qt::LeftButton, Qt::NoModifier, PlanPixel(e, 1000, 0));
  ASSERT_EQ(e.state().selectedItem(pik_Wall), 1);
  e.updateActions();
  QAction* middle = e.drawAction(QStringLiteral("ActionAddPointAtWallMiddle"));
  ASSERT_TRUE(middle);
  ASSERT_TRUE(middle->isEnabled());
  EXPECT_FALSE(e.drawAction(QStringLiteral("ActionAddPointAtWallIntersection"))->isEnabled()) << "one wall";
  EXPECT_TRUE(e.drawAction(QStringLiteral("ActionAddPointAtWallLocation"))->isEnabled());
  const int points = plan->numberOfNodes();
  middle->trigger();
  VeskBracingModelClass* now = static_cast<VeskBracingModelClass*>(road->model()->bracingModel());
  ASSERT_EQ(now->numberOfNodes(), points + 1);
  // The south wall (0,0,0)-(6000,0,0): its middle (3000, 0, 0).
  EXPECT_NEAR(now->GetNode(points + 1)->point().X, 3000, 1e-3);
  EXPECT_EQ(VeskModuleUndoController().undoCount(), 1);
  EXPECT_EQ(e.state().selectedItem(pik_Point), points + 1);
  EXPECT_EQ(e.pcInput->currentWidget(), e.StringGridPoints->parentWidget());

  // Its row: plane x 3000 typed as 3500; "Apply" moves it.
  auto* apply = e.findChild<QPushButton*>(QStringLiteral("tsPointsApply"));
  ASSERT_TRUE(apply);
  EXPECT_FALSE(apply->isEnabled());
  int row = -1;
  for (int r = 0; r < e.StringGridPoints->rowCount(); ++r)
    if (e.RowObject(e.StringGridPoints, r) == now->GetNode(points + 1)) row = r;
  ASSERT_GE(row, 0);
  TypeIntoGridCell(e.StringGridPoints, row, 1, QStringLiteral("3500"));
  ASSERT_TRUE(WaitUntil([apply] { return apply->isEnabled(); }));
  apply->click();
  now = static_cast<VeskBracingModelClass*>(road->model()->bracingModel());
  EXPECT_NEAR(now->GetNode(points + 1)->point().X, 3500, 1e-3);
  EXPECT_EQ(VeskModuleUndoController().undoCount(), 2);
  EXPECT_TRUE(WaitUntil([apply] { return !apply->isEnabled(); }));
  Window().ActionUnDo->trigger();
  now = static_cast<VeskBracingModelClass*>(road->model()->bracingModel());
  EXPECT_NEAR(now->GetNode(points + 1)->point().X, 3000, 1e-3);

  // The one plane cannot go; the floor with its walls says why.
  e.updateActions();
  EXPECT_FALSE(e.findChild<QPushButton*>(QStringLiteral("tsPlanesDelete"))->isEnabled());
  auto* deleteFloor = e.findChild<QPushButton*>(QStringLiteral("tsFloorsDelete"));
  ASSERT_TRUE(deleteFloor->isEnabled());
  VeskHeadlessMessages().clear();
  deleteFloor->click();
  EXPECT_EQ(VeskHeadlessMessages().errors(),
            QStringList{QStringLiteral("Selected floor data 'Ground' can not be deleted.\r\nThere are wall panels "
                                       "assigned on this floor.")});
  EXPECT_EQ(now->numberOfFloorData(), 1);
  EXPECT_EQ(VeskModuleUndoController().undoCount(), 1);
}

}  // namespace

namespace {

// "Wall intersections editor..." on the wall point clicked: Cancel records
// nothing, OK one command.
TEST_F(PlanEditorViewsTest, TheWallIntersectionEditorsOKIsOneUndoAndCancelNone) {
  TFrameVeskCommonDraftInputEditor& e = ShownWithWallsToDraw();
  QTest::mouseClick(e.pbMain, Qt::LeftButton, Qt::NoModifier, PlanPixel(e, 6000, 0));
  ASSERT_GT(e.state().selectedItem(pik_Point), 0);
  e.updateActions();
  QAction* editor = e.drawAction(QStringLiteral("ActionWallIntersections"));
  ASSERT_TRUE(editor);
  ASSERT_TRUE(editor->isEnabled());
  for (bool ok : {false, true}) {
    bool shown = false;
    CloseNextDialog<TFormVeskBracingWallIntersectionEditor>(ok, shown);
    editor->trigger();
    EXPECT_TRUE(shown);
    EXPECT_EQ(VeskModuleUndoController().undoCount(), ok ? 1 : 0) << ok;
  }
}

}  // namespace

namespace {

// "Add dimension..." with two points selected opens the dimension editor:
// Cancel records nothing and leaves no dimension, OK one command with the
// new dimension current.
TEST_F(PlanEditorViewsTest, ADimensionBetweenTwoPointsIsOneUndo) {
  AddFloorAndWalls();
  TFrameVeskCommonDraftInputEditor& e = Shown();
  VeskBracingModelClass* now = static_cast<VeskBracingModelClass*>(road->model()->bracingModel());
  now->GetNode(1)->setSelected(true);
  now->GetNode(2)->setSelected(true);
  e.updateActions();
  QAction* add = e.drawAction(QStringLiteral("ActionAddDimension"));
  ASSERT_TRUE(add);
  ASSERT_TRUE(add->isEnabled());
  for (bool ok : {false, true}) {
    bool shown = false;
    CloseNextDialog<TFormVeskDraftDimensionEditor>(ok, shown);
    add->trigger();
    EXPECT_TRUE(shown);
    now = static_cast<VeskBracingModelClass*>(road->model()->bracingModel());
    EXPECT_EQ(now->numberOfDimensions(), ok ? 1 : 0) << ok;
    EXPECT_EQ(VeskModuleUndoController().undoCount(), ok ? 1 : 0) << ok;
  }
  EXPECT_EQ(e.state().selectedItem(pik_Dimension), 1);
  e.updateActions();
  EXPECT_TRUE(e.drawAction(QStringLiteral("ActionEditDraftDimension"))->isEnabled());
  Window().ActionUnDo->trigger();
  EXPECT_EQ(static_cast<VeskBracingModelClass*>(road->model()->bracingModel())->numberOfDimensions(), 0);
}

}  // namespace

namespace {

// "Add plane at location..." on the framing span clicked: Cancel makes no
// plane and records nothing, OK one plane as one Undo.
TEST_F(PlanEditorViewsTest, APlaneThroughTheSpanClickedIsOneUndo) {
  AddFloorAndWalls();
  plan->CreateAndAddDraftSpan(bracing_test::DrawnLine({1000, 0, -2000}, {5000, 0, -2000}, true));
  TFrameVeskCommonDraftInputEditor& e = Shown();
  e.RedrawPlan();
  ASSERT_TRUE(WaitPainted(e.pbMain));
  QTest::mouseClick(e.pbMain, Qt::LeftButton, Qt::NoModifier, PlanPixel(e, 2000, -2000));
  ASSERT_EQ(e.state().selectedItem(pik_DraftSpan), 1);
  e.updateActions();
  QAction* add = e.drawAction(QStringLiteral("ActionAddPlaneAtDraftSpanLocation"));
  ASSERT_TRUE(add);
  ASSERT_TRUE(add->isEnabled());
  const int planes = plan->numberOfDrawingPlanes();
  bool shown = false;
  CloseNextDialog<TFormVeskBracingPlaneForItemEditor>(false, shown);
  add->trigger();
  EXPECT_TRUE(shown);
  EXPECT_EQ(static_cast<VeskBracingModelClass*>(road->model()->bracingModel())->numberOfDrawingPlanes(), planes);
  EXPECT_EQ(VeskModuleUndoController().undoCount(), 0);

  QTest::mouseClick(e.pbMain, Qt::LeftButton, Qt::NoModifier, PlanPixel(e, 2000, -2000));
  e.updateActions();
  ASSERT_TRUE(add->isEnabled());
  CloseNextDialog<TFormVeskBracingPlaneForItemEditor>(true, shown);
  add->trigger();
  EXPECT_TRUE(shown);
  EXPECT_EQ(static_cast<VeskBracingModelClass*>(road->model()->bracingModel())->numberOfDrawingPlanes(), planes + 1);
  EXPECT_EQ(VeskModuleUndoController().undoCount(), 1);
  Window().ActionUnDo->trigger();
  EXPECT_EQ(static_cast<VeskBracingModelClass*>(road->model()->bracingModel())->numberOfDrawingPlanes(), planes);
}

}  // namespace

namespace {

// "Add point at wall" > "location..." with 3 points: a quarter, a half and
// three quarters along the south wall (6000 mm), one Undo, the last current.
TEST_F(PlanEditorViewsTest, PointsAtLocationsAlongTheWallClickedAreOneUndo) {
  TFrameVeskCommonDraftInputEditor& e = ShownAndPainted();
  QTest::mouseClick(e.pbMain, Qt::LeftButton, Qt::NoModifier, PlanPixel(e, 1000, 0));
  ASSERT_EQ(e.state().selectedItem(pik_Wall), 1);
  e.updateActions();
  QAction* location = e.drawAction(QStringLiteral("ActionAddPointAtWallLocation"));
  ASSERT_TRUE(location->isEnabled());
  const int points = plan->numberOfNodes();
  bool shown = false;
  WhenDialogAppears<TFormVeskBracingNewPointsEditor>([&](TFormVeskBracingNewPointsEditor* d) {
    shown = true;
    d->rbNumberOf->setChecked(true);
    d->sebNumberOf->setValue(3);
    d->btnOK->click();
  });
  location->trigger();
  EXPECT_TRUE(shown);
  VeskBracingModelClass* now = static_cast<VeskBracingModelClass*>(road->model()->bracingModel());
  ASSERT_EQ(now->numberOfNodes(), points + 3);
  for (int k = 1; k <= 3; ++k) EXPECT_NEAR(now->GetNode(points + k)->point().X, 1500.0 * k, 1e-2) << k;
  EXPECT_EQ(VeskModuleUndoController().undoCount(), 1);
  EXPECT_EQ(e.state().selectedItem(pik_Point), points + 3);
  Window().ActionUnDo->trigger();
  EXPECT_EQ(static_cast<VeskBracingModelClass*>(road->model()->bracingModel())->numberOfNodes(), points);
}

}  // namespace

namespace {

// "Intersect" on the planes' menu, then another plane chosen in the grid:
// a framing span where the two meet, one Undo.
TEST_F(PlanEditorViewsTest, IntersectMakesASpanWhereTheNextPlaneChosenMeetsTheCurrentOne) {
  AddFloorAndWalls();
  plan->CreateAndAddDrawingPlane(dpt_XYPlane)->setName(QStringLiteral("Front"));
  TFrameVeskCommonDraftInputEditor& e = Shown();
  e.RefreshControls();
  e.pcInput->setCurrentWidget(e.StringGridPlanes->parentWidget());
  QCoreApplication::processEvents();
  ASSERT_EQ(e.GetCurrentDrawingPlane()->planType(), dpt_FloorPlane);
  auto* intersect = e.findChild<QAction*>(QStringLiteral("MenuItemIntersect"));
  ASSERT_TRUE(intersect);
  intersect->trigger();
  EXPECT_TRUE(e.intersectArmed());
  int row = -1;
  for (int r = 0; r < e.StringGridPlanes->rowCount(); ++r)
    if (auto* pl = dynamic_cast<VeskDrawingPlaneClass*>(e.RowObject(e.StringGridPlanes, r));
        pl && pl->planType() == dpt_XYPlane)
      row = r;
  ASSERT_GE(row, 0);
  ClickRow(e.StringGridPlanes, row, 1);
  EXPECT_FALSE(e.intersectArmed());
  VeskBracingModelClass* now = static_cast<VeskBracingModelClass*>(road->model()->bracingModel());
  ASSERT_EQ(now->numberOfDraftSpans(), 1);
  EXPECT_EQ(VeskModuleUndoController().undoCount(), 1);
  EXPECT_NEAR(now->GetDraftSpan(1)->INode()->point().Z, 0, 1e-3);
}

}  // namespace

namespace {

// The planes tab's "Add": Cancel leaves the planes and records nothing,
// OK adds one plane as one Undo.
TEST_F(PlanEditorViewsTest, AddingAPlaneInItsEditorIsOneUndoAndCancelNone) {
  AddFloorAndWalls();
  TFrameVeskCommonDraftInputEditor& e = Shown();
  e.updateActions();
  auto* add = e.findChild<QPushButton*>(QStringLiteral("tsPlanesAdd"));
  ASSERT_TRUE(add);
  ASSERT_TRUE(add->isEnabled());
  const int planes = plan->numberOfDrawingPlanes();
  for (bool ok : {false, true}) {
    bool shown = false;
    CloseNextDialog<TFormVeskDrawingPlaneEditor>(ok, shown);
    add->click();
    EXPECT_TRUE(shown);
    VeskBracingModelClass* now = static_cast<VeskBracingModelClass*>(road->model()->bracingModel());
    EXPECT_EQ(now->numberOfDrawingPlanes(), planes + (ok ? 1 : 0)) << ok;
    EXPECT_EQ(VeskModuleUndoController().undoCount(), ok ? 1 : 0) << ok;
    e.updateActions();
  }
  Window().ActionUnDo->trigger();
  EXPECT_EQ(static_cast<VeskBracingModelClass*>(road->model()->bracingModel())->numberOfDrawingPlanes(), planes);
}

}  // namespace

namespace {

// The floors tab's "Add" at level 2700: one floor and its floor plane,
// made current, as one Undo; Cancel adds nothing.
TEST_F(PlanEditorViewsTest, AddingAFloorInItsEditorGivesItsFloorPlaneAsOneUndo) {
  AddFloorAndWalls();
  TFrameVeskCommonDraftInputEditor& e = Shown();
  e.updateActions();
  auto* add = e.findChild<QPushButton*>(QStringLiteral("tsFloorsAdd"));
  ASSERT_TRUE(add);
  ASSERT_TRUE(add->isEnabled());
  // The floors, the planes and all else of the plan as it saves.
  auto xml = [this] {
    auto* m = static_cast<VeskBracingModelClass*>(road->model()->bracingModel());
    m->UpdateWallOutlines();  // as the redraw after an undo does
    VeskXMLWriter writer;
    writer.StartDocument();
    m->SaveToXML(writer);
    writer.EndDocument();
    return writer.text();
  };
  const QString before = xml();
  bool shown = false;
  CloseNextDialog<TFormVeskBracingFloorDataEditor>(false, shown);
  add->click();
  EXPECT_TRUE(shown);
  EXPECT_EQ(static_cast<VeskBracingModelClass*>(road->model()->bracingModel())->numberOfFloorData(), 1);
  EXPECT_EQ(VeskModuleUndoController().undoCount(), 0);
  EXPECT_TRUE(xml() == before) << "Cancel after Add";

  shown = false;
  WhenDialogAppears<TFormVeskBracingFloorDataEditor>([&](TFormVeskBracingFloorDataEditor* d) {
    shown = true;
    d->ebFloorLevel->setText(QStringLiteral("2700"));
    emit d->ebFloorLevel->editingFinished();
    d->btnOK->click();
  });
  add->click();
  EXPECT_TRUE(shown);
  VeskBracingModelClass* now = static_cast<VeskBracingModelClass*>(road->model()->bracingModel());
  ASSERT_EQ(now->numberOfFloorData(), 2);
  EXPECT_EQ(VeskModuleUndoController().undoCount(), 1);
  ASSERT_TRUE(now->FindDrawingPlaneOnHeight(dpt_FloorPlane, 2700));
  EXPECT_EQ(e.GetCurrentDrawingPlane(), now->FindDrawingPlaneOnHeight(dpt_FloorPlane, 2700));
  Window().ActionUnDo->trigger();
  EXPECT_EQ(static_cast<VeskBracingModelClass*>(road->model()->bracingModel())->numberOfFloorData(), 1);
  EXPECT_TRUE(xml() == before) << "OK and one Undo";
}

}  // namespace
