// The wall data editor's views beyond the elevation's picking: the view
// options window of the wall's plane, the elevation menus of panels, wall
// lines and points, picking spans in the 3D view and its span menu, and
// the floors worked out again while the editor is open (and put back by
// Cancel for every wall).
#include <gtest/gtest.h>

#include <QMenu>
#include <QSplitter>
#include <QTest>

#include "VeskBracingFastener.h"
#include "VeskBracingFloorData.h"
#include "VeskBracingNewPointsEditor.h"
#include "VeskBracingSystemData.h"
#include "VeskBracingWallBracing.h"
#include "VeskBracingWallDataEditor.h"
#include "VeskBracingWallStudRules.h"
#include "VeskBracingWallStudsGrid.h"
#include "VeskBracingWallViewOptionsEditor.h"
#include "VeskBracingWallVoidGrid.h"
#include "VeskDraftCommonSpan.h"
#include "VeskDraftLine.h"
#include "VeskDraftNode.h"
#include "VeskDraftSpan.h"
#include "VeskDrawingPlane.h"
#include "VeskDrawingPlaneSystemData.h"
#include "VeskMessages.h"
#include "VeskOpenGLViewer.h"
#include "VeskOpenGLWidget.h"
#include "VeskPaintBoxView.h"
#include "VeskSystemData.h"
#include "WallEditorFixture.h"
#include "WidgetTestApp.h"

namespace {

using wall_studs_rules::ElevationKind;

class WallEditorViewsTest : public wall_editor_test::WallEditorFixture {
 protected:
  void SetUp() override {
    WallEditorFixture::SetUp();
    WidgetTestApp();
    VeskHeadlessMessages().clear();
    type = PanelType();
    for (int x : {0, 2000, 4000}) Panel(walls[0], x);
    walls[0]->setWallPlaneType(wpt_FrontOut);
    VeskBracingWallStudRulesClass* rules = walls[0]->FindStudRules(wpt_FrontOut);
    rules->setApply(true);
    rules->setApplyGeneral(true);
    walls[0]->RecalculateAllStuds();
  }
  VeskBracingWallBracingClass* Panel(VeskBracingWallDataClass* wall, int x) {
    VeskBracingWallBracingClass* p = wall->CreateAndAddWallBracing();
    p->setCommonVoid(type);
    p->SetInitialData();
    p->setPositionX(x);
    if (!fastener) {
      group = plan->bracingLibrary()->CreateAndAddFastenerGroup();
      fastener = group->CreateAndAddFastener();
      fastener->setJ2(9.0);
    }
    p->setFastenerGroup(group);
    p->setFastener(fastener);
    return p;
  }
  std::unique_ptr<TFormVeskBracingWallDataEditor> Open() { return OpenEditor(); }
  // The entries of the elevation's menu now, separators as "-".
  static QStringList MenuTexts(const QMenu& menu) {
    QStringList texts;
    for (QAction* a : menu.actions()) texts << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return texts;
  }
  static QAction* Entry(const QMenu& menu, const QString& text) {
    for (QAction* a : menu.actions()) {
      if (a->text() == text) return a;
      if (a->menu())
        if (QAction* inner = Entry(*a->menu(), text)) return inner;
    }
    return nullptr;
  }
  QList<VeskDraftWallSpanClass*> Studs() { return wall_studs_rules::StudSpans(*plan, *walls[0]); }
  int NumberOf(const VeskDraftSpanClass* span) {
    for (int i = 1; i <= plan->numberOfDraftSpans(); ++i)
      if (plan->GetDraftSpan(i) == span) return i;
    return -1;
  }
  static void ExpectAt(const TPoint3D& at, const TPoint3D& want) {
    EXPECT_NEAR(at.X, want.X, 0.01);
    EXPECT_NEAR(at.Y, want.Y, 0.01);
    EXPECT_NEAR(at.Z, want.Z, 0.01);
  }
  VeskBracingCommonWallBracingClass* type = nullptr;
  VeskBracingFastenerGroupClass* group = nullptr;
  VeskBracingFastenerClass* fastener = nullptr;
};

}  // namespace

// "Show bracing number" ticked in the window stays ticked when the window
// opens again, and when the next editor opens: the choice is the user's.
TEST_F(WallEditorViewsTest, TheViewOptionsWindowWritesTheWallsPlaneAndItsChoicesStay) {
  Settings()->bracingSystemData()->drawingPlaneSystemData()->setShowBracingNumber(false);
  {
    auto d = Open();
    d->pcGrids->setCurrentWidget(d->FrameBracings);
    QMenu menu;
    ASSERT_TRUE(d->FillElevationMenu(menu));
    EXPECT_EQ(MenuTexts(menu).last(), QStringLiteral("Set view options..."));
    Entry(menu, QStringLiteral("Set view options..."))->trigger();
    TFormVeskBracingWallViewOptionsEditor* w = d->viewOptions();
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("View options editor"));
    QCheckBox* numbers = w->Box(QStringLiteral("Show bracing number"));
    ASSERT_TRUE(numbers);
    EXPECT_FALSE(numbers->isChecked());
    numbers->click();
    EXPECT_TRUE(walls[0]->drawingPlane()->planeSystemData()->showBracingNumber());
    // The elevation draws by it and gives the plan's own switch back.
    const bool planNumbers = Settings()->bracingSystemData()->bracingData.ShowBracingNumbers;
    d->pbMain->repaint();
    EXPECT_EQ(Settings()->bracingSystemData()->bracingData.ShowBracingNumbers, planNumbers);
    if (auto* split = qobject_cast<QSplitter*>(d->pcGrids->parentWidget())) split->setSizes({500, 700});
    d->pcDrawing->setCurrentWidget(d->ts2DView);
    QCoreApplication::processEvents();
    SaveReviewShot(w, "bracing_wall_view_options");
    w->ButtonClose->click();
    EXPECT_FALSE(w->isVisible());
    QCoreApplication::processEvents();
    SaveReviewShot(d.get(), "bracing_wall_editor_bracing_numbers");
    // A valid wall has no report: its page shows nowhere, nor over the tabs.
    EXPECT_EQ(d->pcDrawing->indexOf(d->tsValidationReport), -1);
    EXPECT_FALSE(d->tsValidationReport->isVisible());
    d->ShowViewOptions();
    EXPECT_EQ(d->viewOptions(), w) << "one window for the editor's life";
    EXPECT_TRUE(w->Box(QStringLiteral("Show bracing number"))->isChecked());
    d->reject();
    EXPECT_FALSE(w->isVisible());
  }
  EXPECT_TRUE(Settings()->bracingSystemData()->drawingPlaneSystemData()->showBracingNumber());
  auto d = Open();
  d->ShowViewOptions();
  EXPECT_TRUE(d->viewOptions()->Box(QStringLiteral("Show bracing number"))->isChecked());
  d->reject();
}

// On the panels' page the elevation menu's entries in order; Lock and
// Unlock act on the selected panels only; "Select all" selects every one.
TEST_F(WallEditorViewsTest, ThePanelsElevationMenuLocksSpacesAndSelects) {
  auto d = Open();
  d->pcGrids->setCurrentWidget(d->FrameBracings);
  d->ElevationClicked(mbLeft, TShiftState(0), 21, 1);
  d->ElevationClicked(mbLeft, ssShift, 21, 3);
  QMenu menu;
  ASSERT_TRUE(d->FillElevationMenu(menu));
  EXPECT_EQ(MenuTexts(menu),
            (QStringList{"Add...", "Copy", "Delete", "Edit...", "-", "Lock", "Unlock", "-", "Space horizontally",
                         "Centre horizontally in window", "-", "Select all", "Set view options..."}));
  EXPECT_FALSE(Entry(menu, QStringLiteral("Copy"))->isEnabled()) << "two selected";
  EXPECT_FALSE(Entry(menu, QStringLiteral("Space horizontally"))->isEnabled()) << "more than two asked";
  Entry(menu, QStringLiteral("Lock"))->trigger();
  EXPECT_TRUE(walls[0]->GetWallBracing(1)->locked());
  EXPECT_FALSE(walls[0]->GetWallBracing(2)->locked());
  EXPECT_TRUE(walls[0]->GetWallBracing(3)->locked());
  QMenu again;
  d->FillElevationMenu(again);
  Entry(again, QStringLiteral("Unlock"))->trigger();
  EXPECT_FALSE(walls[0]->GetWallBracing(1)->locked());
  QMenu all;
  d->FillElevationMenu(all);
  Entry(all, QStringLiteral("Select all"))->trigger();
  for (int i = 1; i <= 3; ++i) EXPECT_TRUE(walls[0]->GetWallBracing(i)->selected());
  QMenu three;
  d->FillElevationMenu(three);
  EXPECT_TRUE(Entry(three, QStringLiteral("Space horizontally"))->isEnabled());
  d->reject();
}

// The studs page's span menu offers the area selection, the one-span end
// cuts and the view options; the points menu measures two points.
TEST_F(WallEditorViewsTest, TheSpanAndPointMenusOfferTheirWholeEntries) {
  auto d = Open();
  d->pcGrids->setCurrentWidget(d->FrameStuds);
  VeskDraftWallSpanClass* stud = Studs().value(2);
  ASSERT_TRUE(stud);
  d->ElevationClicked(mbLeft, TShiftState(0), 27, NumberOf(stud));
  QMenu spans;
  ASSERT_TRUE(d->FillElevationMenu(spans));
  const QStringList texts = MenuTexts(spans);
  for (const char* t : {"Add plane at location...", "Span end cuts...", "Spans end cuts...", "Select in area",
                        "Set view options..."})
    EXPECT_TRUE(texts.contains(QLatin1String(t))) << t;
  EXPECT_TRUE(Entry(spans, QStringLiteral("Span end cuts..."))->isEnabled()) << "one span selected";
  EXPECT_TRUE(Entry(spans, QStringLiteral("Spans in/cross area")));
  Entry(spans, QStringLiteral("Spans in area"))->trigger();
  EXPECT_EQ(d->pbMain->box().state(), _selectAreaMode);

  // Two points: "Measure distance..." is offered, "Add draft span" is not.
  d->ClearElevationSelection();
  EXPECT_EQ(d->pbMain->box().state(), _selectAreaMode) << "the window still to be drawn";
  VeskDraftNodeClass* a = plan->CreateAndAddNode(stud->CalcMidCoordinate());
  VeskDraftNodeClass* b = plan->CreateAndAddNode(Studs().value(3)->CalcMidCoordinate());
  d->ElevationClicked(mbLeft, TShiftState(0), 29, a->number());
  QMenu one;
  d->FillElevationMenu(one);
  EXPECT_TRUE(Entry(one, QStringLiteral("Add draft span"))->isEnabled());
  EXPECT_FALSE(Entry(one, QStringLiteral("Measure distance..."))->isEnabled());
  d->ElevationClicked(mbLeft, ssShift, 29, b->number());
  QMenu two;
  d->FillElevationMenu(two);
  EXPECT_EQ(MenuTexts(two), (QStringList{"Add draft span", "-", "Measure distance..."}));
  EXPECT_FALSE(Entry(two, QStringLiteral("Add draft span"))->isEnabled());
  EXPECT_TRUE(Entry(two, QStringLiteral("Measure distance..."))->isEnabled());
  d->reject();
}

// A wall line clicked: its menu adds a new point at its middle, or at the
// ratios typed, reusing a point already there.
TEST_F(WallEditorViewsTest, TheWallLineMenuAddsPointsOnTheLine) {
  auto d = Open();
  d->pbMain->repaint();
  ASSERT_GT(walls[0]->numberOfDraftLines(), 0) << "the elevation lays the wall's lines";
  VeskDraftLineClass* line = walls[0]->GetDraftLine(1);
  d->ElevationClicked(mbLeft, TShiftState(0), 26, 1);
  EXPECT_TRUE(line->selected());
  QMenu menu;
  ASSERT_TRUE(d->FillElevationMenu(menu));
  EXPECT_EQ(MenuTexts(menu), (QStringList{"Add point at middle", "Add point at location...", "-", "Add plane at location..."}));
  const int points = plan->numberOfNodes();
  Entry(menu, QStringLiteral("Add point at middle"))->trigger();
  ASSERT_EQ(plan->numberOfNodes(), points + 1);
  VeskDraftNodeClass* middle = plan->GetNode(points + 1);
  ExpectAt(middle->point(), line->CalcMidCoordinate());
  EXPECT_EQ(plan->currentDraftNode(), middle);
  EXPECT_EQ(d->elevationCurrent()[ElevationKind::WallLine], -1);
  EXPECT_FALSE(line->selected());

  d->ElevationClicked(mbLeft, TShiftState(0), 26, 1);
  d->chooseLocations = [] { return std::optional<QString>(QStringLiteral("0.5000 x 0.2500")); };
  d->AddPointsAtLocation(det_WallLine);
  EXPECT_EQ(plan->numberOfNodes(), points + 2) << "the middle one is reused, the quarter one made";
  ExpectAt(plan->currentDraftNode()->point(), line->GetPoint3DOnLine(true, 0.25));
  d->reject();
  EXPECT_EQ(plan->numberOfNodes(), points) << "Cancel takes the points back";
}

// A span picked in 3D becomes current and selected; Shift adds another;
// the right button offers the span menu while a span is current, whose
// alignment goes to every selected span.
TEST_F(WallEditorViewsTest, SpansPickedIn3DAreSelectedAndTheirMenuAlignsThem) {
  auto d = Open();
  d->pcDrawing->setCurrentWidget(d->ts3DView);
  QCoreApplication::processEvents();
  VeskDraftWallSpanClass* first = Studs().value(1);
  VeskDraftWallSpanClass* second = Studs().value(4);
  ASSERT_TRUE(first && second);
  const HAlignementTypeSet was = first->HAlignementType();
  ASSERT_NE(was, ha_Right);
  d->Pick3D(TShiftState(0), int(first->displayListName()));
  EXPECT_TRUE(first->selected());
  EXPECT_EQ(plan->currentDraftSpan(), first);
  d->Pick3D(ssShift, int(second->displayListName()));
  EXPECT_TRUE(first->selected());
  EXPECT_TRUE(second->selected());
  EXPECT_EQ(plan->currentDraftSpan(), first) << "Shift keeps the current span";
  d->Pick3D(ssShift, int(second->displayListName()));
  EXPECT_TRUE(second->selected()) << "a pick in 3D never takes a span off";
  d->Pick3D(TShiftState(0), int(walls[0]->displayListName()));
  EXPECT_TRUE(first->selected()) << "only spans count";

  emit d->popupSpan3D->aboutToShow();
  EXPECT_TRUE(Entry(*d->popupSpan3D, QStringLiteral("Horizontal alignment")));
  EXPECT_TRUE(Entry(*d->popupSpan3D, QStringLiteral("Clear selection")));
  EXPECT_FALSE(Entry(*d->popupSpan3D, QStringLiteral("Spans end cuts...")));
  Entry(*Entry(*d->popupSpan3D, QStringLiteral("Horizontal alignment"))->menu(), QStringLiteral("Right"))->trigger();
  EXPECT_EQ(first->HAlignementType(), ha_Right);
  EXPECT_EQ(second->HAlignementType(), ha_Right);
  emit d->popupSpan3D->aboutToShow();
  EXPECT_TRUE(Entry(*Entry(*d->popupSpan3D, QStringLiteral("Horizontal alignment"))->menu(), QStringLiteral("Right"))
                  ->isChecked());

  // The right button: the span menu now, the general one once cleared.
  d->Choose3DMenu();
  emit d->FrameOpenGLViewer->oglMain()->customContextMenuRequested(QPoint(5, 5));
  EXPECT_TRUE(d->popupSpan3D->isVisible());
  d->popupSpan3D->hide();
  Entry(*d->popupSpan3D, QStringLiteral("Clear selection"))->trigger();
  EXPECT_FALSE(first->selected());
  d->Choose3DMenu();
  emit d->FrameOpenGLViewer->oglMain()->customContextMenuRequested(QPoint(5, 5));
  EXPECT_TRUE(d->popup3D->isVisible());
  d->popup3D->hide();
  d->reject();
  EXPECT_EQ(Studs().value(1)->HAlignementType(), was) << "Cancel takes the alignment back";
}

// A panel made longer while the editor is open works the floor out again
// at once: the other wall's panel carries less. Cancel puts its result and
// the floor's back as they were.
TEST_F(WallEditorViewsTest, TheFloorIsWorkedOutWhileOpenAndCancelPutsEveryWallsResultsBack) {
  VeskBracingFloorDataClass* floor = plan->GetFloorData(1);
  ASSERT_TRUE(floor->IsWallDataOnFloor(*walls[0]));
  floor->setBracingRequiredNS(0);
  floor->setBracingRequiredEW(12);
  // Short panels here and a long one on the far wall: its share of the
  // racking is its rating over all of them, 8.16 x 12 / 12.24 = 8.0 kN.
  for (int i = 1; i <= 3; ++i) walls[0]->GetWallBracing(i)->setLength(400);
  VeskBracingWallBracingClass* other = Panel(walls[2], 1000);
  other->setLength(2400);
  floor->SetToCalculate();
  floor->Calculate(Settings());
  ASSERT_TRUE(floor->calculated());
  const double otherForce = other->loadedForce();
  const double required = floor->forceRequiredEW();
  ASSERT_NEAR(otherForce, 8.0, 1e-9);

  auto d = Open();
  d->pcGrids->setCurrentWidget(d->FrameBracings);
  wall_editor_test::TypeInCell(d->FrameBracings->grid, 0, d->FrameBracings->columnL(), QStringLiteral("1800"));
  ASSERT_EQ(walls[0]->GetWallBracing(1)->length(), 1800);
  ASSERT_TRUE(floor->calculated());
  EXPECT_LT(other->loadedForce(), otherForce) << "the longer panel takes more at once";
  EXPECT_LT(floor->forceRequiredEW(), required);
  d->reject();
  EXPECT_EQ(walls[0]->GetWallBracing(1)->length(), 400);
  VeskBracingWallBracingClass* again = walls[2]->GetWallBracing(1);
  EXPECT_DOUBLE_EQ(again->loadedForce(), otherForce) << "the other wall's result as it was";
  EXPECT_DOUBLE_EQ(floor->forceRequiredEW(), required);
  EXPECT_TRUE(floor->calculated());
}


// On the panels' page Ctrl with an arrow moves the selected, unlocked
// panels by 100 mm and Delete deletes the selected one, as the keys reach
// the page's grid; with none selected the keys are the grid's own.
TEST_F(WallEditorViewsTest, CtrlArrowsMoveTheSelectedPanelsAndDeleteDeletesThem) {
  Settings()->systemData.ConfirmToDelete = false;
  auto d = Open();
  d->pcGrids->setCurrentWidget(d->FrameBracings);
  d->ClearElevationSelection();
  EXPECT_FALSE(d->ElementKey(Qt::Key_Right, Qt::ControlModifier)) << "nothing selected";
  d->ElevationClicked(mbLeft, TShiftState(0), 21, 1);
  d->ElevationClicked(mbLeft, ssShift, 21, 2);
  walls[0]->GetWallBracing(2)->setLocked(true);
  const int x1 = walls[0]->GetWallBracing(1)->positionX(), x2 = walls[0]->GetWallBracing(2)->positionX();
  const int y1 = walls[0]->GetWallBracing(1)->positionY();
  QTest::keyClick(d->FrameBracings->grid, Qt::Key_Right, Qt::ControlModifier);
  EXPECT_EQ(walls[0]->GetWallBracing(1)->positionX(), x1 + 100);
  EXPECT_EQ(walls[0]->GetWallBracing(2)->positionX(), x2) << "a locked panel stays";
  EXPECT_EQ(d->FrameBracings->grid->CellText(0, d->FrameBracings->columnX()), QString::number(x1 + 100));
  EXPECT_FALSE(d->ElementKey(Qt::Key_Right, Qt::NoModifier)) << "a plain arrow is the grid's";
  EXPECT_EQ(walls[0]->GetWallBracing(1)->positionX(), x1 + 100);
  EXPECT_EQ(walls[0]->GetWallBracing(1)->positionY(), y1);

  d->ElevationClicked(mbLeft, TShiftState(0), 21, 3);
  VeskBracingWallBracingClass* third = walls[0]->GetWallBracing(3);
  QTest::keyClick(d->FrameBracings->grid, Qt::Key_Delete);
  ASSERT_EQ(walls[0]->numberOfWallBracings(), 2);
  for (int i = 1; i <= 2; ++i) EXPECT_NE(walls[0]->GetWallBracing(i), third);
  d->reject();
  EXPECT_EQ(walls[0]->numberOfWallBracings(), 3) << "Cancel puts it back";
}

// The joint type chosen: the panels' fastener capacities are shown for it.
TEST_F(WallEditorViewsTest, AnotherJointTypeShowsThePanelsFastenersForIt) {
  fastener->setJ3(4.5);
  walls[0]->setFastenerType(ft_J2);
  auto d = Open();
  TVeskCellGrid* grid = d->FrameBracings->grid;
  EXPECT_EQ(grid->CellText(0, d->FrameBracings->columnTDf()), QStringLiteral("9.00"));
  const int j3 = int(ft_J3);
  d->cbFastenerType->setCurrentIndex(j3);
  emit d->cbFastenerType->activated(j3);
  EXPECT_EQ(walls[0]->fastenerType(), ft_J3);
  EXPECT_EQ(grid->CellText(0, d->FrameBracings->columnTDf()), QStringLiteral("4.50"));
  d->reject();
  EXPECT_EQ(walls[0]->fastenerType(), ft_J2);
}

// "Add point at location..." opens the new points editor on the current
// stud: its picture the stud on the face from the elevation, the whole
// wall from the 3D view; its Cancel adds nothing.
TEST_F(WallEditorViewsTest, PointsAtLocationOpenTheNewPointsEditorForTheViewShown) {
  auto d = Open();
  VeskDraftWallSpanClass* stud = Studs().value(2);
  ASSERT_TRUE(stud);
  d->ElevationClicked(mbLeft, TShiftState(0), 27, NumberOf(stud));
  const int points = plan->numberOfNodes();
  QList<NewPointsEditorTypeSet> seen;
  for (bool in3D : {false, true}) {
    d->pcDrawing->setCurrentWidget(in3D ? d->ts3DView : d->ts2DView);
    QCoreApplication::processEvents();
    wall_editor_test::WhenDialogShown<TFormVeskBracingNewPointsEditor>([&seen](TFormVeskBracingNewPointsEditor& p) {
      seen << p.editType();
      p.reject();
    });
    d->AddPointsAtLocation();
  }
  EXPECT_EQ(seen, (QList<NewPointsEditorTypeSet>{npet_Span, npet_Wall}));
  EXPECT_EQ(plan->numberOfNodes(), points);
  d->reject();
}

// "Spans in/cross area" then a window drawn over the whole elevation: the
// face's studs are selected, the first current, its row on "Studs".
TEST_F(WallEditorViewsTest, AWindowDrawnForSpansInAreaSelectsTheStudsAndShowsTheFirst) {
  auto d = Open();
  d->pcGrids->setCurrentWidget(d->FrameBracings);
  d->ClearElevationSelection();
  d->StartAreaSelect(zst_SpansInCross);
  TVeskPaintBox& box = d->pbMain->box();
  box.MouseDown(mbLeft, ssLeft, 1, 1);
  box.MouseMove(ssLeft, box.width() - 2, box.height() - 2);
  box.MouseUp(mbLeft, ssLeft, box.width() - 2, box.height() - 2);
  int selected = 0;
  VeskDraftSpanClass* first = nullptr;
  for (int i = 1; i <= plan->numberOfDraftSpans(); ++i)
    if (plan->GetDraftSpan(i)->selected()) {
      ++selected;
      if (!first) first = plan->GetDraftSpan(i);
    }
  EXPECT_GT(selected, 3);
  ASSERT_TRUE(first);
  EXPECT_EQ(plan->currentDraftSpan(), first);
  EXPECT_EQ(d->pcGrids->currentWidget(), d->FrameStuds);
  EXPECT_EQ(d->FrameStuds->grid->currentRow(), int(Studs().indexOf(dynamic_cast<VeskDraftWallSpanClass*>(first))));
  EXPECT_EQ(box.state(), _searchMode);
  d->reject();
}
