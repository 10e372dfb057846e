// The pointer on the plan without a window: what a click picks, how the
// current items and the selection follow, which menu a right click gives,
// label drags and the notes box as commands, and the extend target.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "BracingEditRecording.h"
#include "BracingPlanEditFixture.h"
#include "VeskBracingFloorData.h"
#include "VeskBracingModel.h"
#include "VeskBracingSpanGroup.h"
#include "VeskBracingSystemData.h"
#include "VeskDraftBlocking.h"
#include "VeskDraftDimension.h"
#include "VeskDraftNode.h"
#include "VeskDraftNotes.h"
#include "VeskDraftSpan.h"
#include "VeskDrawingPlane.h"
#include "VeskDrawingPlaneSystemData.h"
#include "VeskModel.h"
#include "VeskPlanPointerRules.h"
#include "VeskSystemData.h"

namespace {

using bracing_test::DrawnLine;

// A job whose plan holds a floor "Ground" and its floor plane, drawn on a
// 1000 x 1000 pixel box over the plane square -1000..7000 mm (8 mm a pixel):
// wall South (0,0)-(6000,0) and wall North (0,-4000)-(6000,-4000), global
// z = -plane y.
struct PointerPlan {
  PointerPlan() {
    bracing_test::RegisterBracingTestClasses();
    job.setModuleModel(jm_Bracing, std::make_unique<VeskBracingModelClass>(&job));
    plan = static_cast<VeskBracingModelClass*>(job.bracingModel());
    plan->LoadCommonCollections(plan, QString(), false, nullptr, nullptr);
    floor = plan->CreateAndAddFloorData();
    floor->setName(QStringLiteral("Ground"));
    plan->UpdateDrawingPlaneList();
    plane = plan->GetDrawingPlane(1);
    south = plan->CreateAndAddWallData(DrawnLine({0, 0, 0}, {6000, 0, 0}), nullptr);
    north = plan->CreateAndAddWallData(DrawnLine({0, 0, -4000}, {6000, 0, -4000}), nullptr);
    plan->FixUp();
    rules.setModel(plan);
    rules.setPlane(plane);
    rules.setSettings(&settings);
    rules.setFloorCurrent(true);
    rules.Attach(box);
    rules.hooks().redraw = [this] {
      ++redraws;
      Paint();
    };
    rules.hooks().record = [this](const std::function<bool(VeskBracingModelClass&)>& edit) {
      return RecordBracingEdit(undo, &job, uret_BracingModel, 20, edit) != nullptr;
    };
    rules.hooks().popup = [this](PlanPopupMenu m) { menus.push_back(m); };
    box.SetBounds(0, 0, 1000, 1000);
    box.setWorldRect(TVeskRectF{-1000, 3000, 7000, -5000});
  }
  // As the editor undoes: the plan's objects are new, the state drops
  // what it held and the plane is the grid's again.
  void Undo() {
    undo.Undo(&job);
    rules.DropItems();
    plane = plan->GetDrawingPlane(1);
    rules.setPlane(plane);
    south = plan->GetWallData(1);
    north = plan->GetWallData(2);
  }
  // Drawn again: the click lists hold what is on the plane now.
  void Paint() {
    plan->CheckValidToDraw();
    QImage image(1000, 1000, QImage::Format_RGB32);
    QPainter painter(&image);
    box.baseCanvas().Attach(&painter);
    rules.Paint(box);
    box.baseCanvas().Detach();
  }
  // The plane point of a global plan point (x, 0, z).
  QPointF At(double x, double z) const {
    const TPointF p = plane->GlobalToLocal(TPoint3D{float(x), 0, float(z)});
    return {p.X, p.Y};
  }
  void Click(const QPointF& at, TShiftState shift = 0) {
    rules.Press(mbLeft, TShiftState(shift | ssLeft), at);
    rules.Release(mbLeft, shift, at);
  }
  VeskDraftSpanClass* Span(const TPoint3D& a, const TPoint3D& b) {
    return plan->CreateAndAddDraftSpan(DrawnLine(a, b, true));
  }
  VeskModelClass job{nullptr};
  VeskBracingModelClass* plan = nullptr;
  VeskBracingFloorDataClass* floor = nullptr;
  VeskDrawingPlaneClass* plane = nullptr;
  VeskBracingWallDataClass *south = nullptr, *north = nullptr;
  VeskSystemDataClass settings{nullptr};
  VeskPlanEditorState state;
  VeskPlanPointerRules rules{state};
  TVeskPaintBox box;
  TController undo;
  std::vector<PlanPopupMenu> menus;
  int redraws = 0;
};

void EnsureGui() {
  if (!QCoreApplication::instance()) {
    static int argc = 1;
    static char name[] = "test";
    static char* argv[] = {name, nullptr};
    new QGuiApplication(argc, argv);
  }
}

}  // namespace

// Overlapping shapes: the higher click list wins (blocking 64 over wall 25,
// point 29 over span 27); of two spans the one drawn later, which is the
// one of the lower drawing number (they draw in decreasing number).
TEST(PlanPointerPicking, TheHigherListWinsAndWithinOneListTheShapeDrawnLater) {
  EnsureGui();
  struct Case {
    const char* what;
    double x, z;
    PlanItemKind kind;
    int number;
  };
  PointerPlan f;
  // Span 1 from (1000,-2000) to (5000,-2000) ends on point p; span 2 crosses
  // it at (3500,-2000), away from both labels at the middles; blocking 1
  // crosses wall South at (2000,0).
  VeskDraftSpanClass* along = f.Span({1000, 0, -2000}, {5000, 0, -2000});
  VeskDraftSpanClass* across = f.Span({3500, 0, -2600}, {3500, 0, -600});
  along->setDrawingNumber(1);
  across->setDrawingNumber(2);
  f.plan->CreateAndAddBlocking(DrawnLine({2000, 0, 500}, {2000, 0, -500}));
  ASSERT_EQ(f.plan->numberOfDraftSpans(), 2);
  ASSERT_EQ(f.plan->numberOfBlockings(), 1);
  const int pointAtEnd = f.plan->FindNodeAtPoint({5000, 0, -2000}, 1)->number();
  f.Paint();
  const Case cases[] = {
      {"a point over a span", 5000, -2000, pik_Point, pointAtEnd},
      {"a blocking over a wall", 2000, 0, pik_Blocking, 1},
      {"two spans: the one drawn later", 3500, -2000, pik_DraftSpan, along->number()},
      {"the wall alone", 4500, 0, pik_Wall, f.south->number()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    f.Click(f.At(c.x, c.z));
    EXPECT_EQ(f.state.selectedItem(c.kind), c.number);
    for (int k = pik_Wall; k <= kPlanItemKinds; ++k)
      if (k != c.kind) EXPECT_EQ(f.state.selectedItem(PlanItemKind(k)), -1) << "kind " << k;
  }
}

TEST(PlanPointerPicking, AClickOnAShapeOfAnItemNoLongerInThePlanIsIgnored) {
  EnsureGui();
  PointerPlan f;
  f.Paint();
  f.state.setSelectedItem(pik_Wall, 2);
  // The box still holds wall 3's shape from a drawing before a removal.
  f.rules.Clicked(mbLeft, ssLeft, 25, 3, f.At(4500, 0));
  f.rules.Clicked(mbLeft, ssLeft, 25, 0, f.At(4500, 0));
  EXPECT_EQ(f.state.selectedItem(pik_Wall), 2) << "nothing further happens";
  EXPECT_FALSE(f.south->selected());
  EXPECT_FALSE(f.north->selected());
}

TEST(PlanPointerSelection, ShiftTogglesWithoutMovingTheCurrentItemAndAPlainClickLeavesOnlyIt) {
  EnsureGui();
  PointerPlan f;
  f.Paint();
  f.Click(f.At(4500, 0));
  EXPECT_EQ(f.state.selectedItem(pik_Wall), f.south->number());
  EXPECT_EQ(f.plan->currentWallData(), f.south);
  EXPECT_TRUE(f.south->selected());
  f.Click(f.At(4500, -4000), ssShift);
  EXPECT_EQ(f.state.selectedItem(pik_Wall), f.south->number()) << "the first stays current";
  EXPECT_EQ(f.plan->currentWallData(), f.south);
  EXPECT_TRUE(f.south->selected());
  EXPECT_TRUE(f.north->selected());
  f.Click(f.At(4500, -4000), ssShift);
  EXPECT_FALSE(f.north->selected()) << "toggled off again";
  f.Click(f.At(4500, -4000), ssShift);
  // A plain click on a selected wall: only it, selected and current.
  f.Click(f.At(4500, -4000));
  EXPECT_EQ(f.state.selectedItem(pik_Wall), f.north->number());
  EXPECT_EQ(f.plan->currentWallData(), f.north);
  EXPECT_TRUE(f.north->selected());
  EXPECT_FALSE(f.south->selected());
  // A plain click on nothing clears every current item and the selection.
  f.Click(f.At(3000, -2000));
  EXPECT_EQ(f.state.selectedItem(pik_Wall), -1);
  EXPECT_FALSE(f.north->selected());
}

TEST(PlanPointerSelection, DimensionsAreMadeCurrentAlwaysAndLeaderLinesToggleAlone) {
  EnsureGui();
  PointerPlan f;
  VeskDraftDimensionClass* d1 = f.plan->AddPlanItem(std::make_unique<VeskDraftDimensionClass>(f.plan));
  VeskDraftDimensionClass* d2 = f.plan->AddPlanItem(std::make_unique<VeskDraftDimensionClass>(f.plan));
  // Clicks stand in for the box: list 62 with the dimension's number.
  f.rules.Clicked(mbLeft, ssLeft, 62, d1->number(), {});
  EXPECT_EQ(f.state.selectedItem(pik_Dimension), d1->number());
  EXPECT_TRUE(d1->selected());
  f.rules.Clicked(mbLeft, ssLeft, 62, d2->number(), {});
  EXPECT_EQ(f.state.selectedItem(pik_Dimension), d2->number()) << "a plain click makes the clicked one current";
  EXPECT_FALSE(d1->selected());
  EXPECT_TRUE(d2->selected());
  f.rules.Clicked(mbLeft, TShiftState(ssLeft | ssShift), 62, d1->number(), {});
  EXPECT_EQ(f.state.selectedItem(pik_Dimension), d1->number()) << "with Shift the clicked one too";
  EXPECT_TRUE(d1->selected());
  EXPECT_TRUE(d2->selected()) << "and the others stay selected";

  VeskDraftNotesClass* note = f.plan->CreateAndAddDraftNotes({0, 0, 0}, TPoint{0, 0}, TPoint{1000, -500});
  VeskDraftLeaderLineClass* l1 = note->CreateAndAddLeaderLine({2000, 1000});
  VeskDraftLeaderLineClass* l2 = note->CreateAndAddLeaderLine({2000, -1000});
  const int id1 = note->number() * 1000 + 1, id2 = note->number() * 1000 + 2;
  f.rules.Clicked(mbLeft, ssLeft, 61, id1, {});
  f.rules.Clicked(mbLeft, ssLeft, 61, id2, {});
  EXPECT_TRUE(l1->selected()) << "the other leader line stays selected";
  EXPECT_TRUE(l2->selected());
  EXPECT_EQ(f.state.selectedItem(pik_LeaderLine), id2);
  f.rules.Clicked(mbLeft, ssLeft, 61, id2, {});
  EXPECT_TRUE(l1->selected());
  EXPECT_FALSE(l2->selected()) << "only the clicked one toggled";
  // Leader 3 of the note is not there: the click is ignored.
  f.rules.Clicked(mbLeft, ssLeft, 61, note->number() * 1000 + 3, {});
  EXPECT_EQ(f.state.selectedItem(pik_LeaderLine), id2);
  EXPECT_TRUE(l1->selected());
}

TEST(PlanPointerMenus, ARightClickGivesTheMenuOfTheFirstCurrentKind) {
  EnsureGui();
  PointerPlan f;
  VeskDraftSpanClass* s1 = f.Span({1000, 0, -1000}, {5000, 0, -1000});
  VeskDraftSpanClass* s2 = f.Span({1000, 0, -2000}, {5000, 0, -2000});
  VeskDraftSpanClass* plain = f.Span({1000, 0, -3000}, {5000, 0, -3000});
  VeskBracingSpanGroupClass* group = f.plan->CreateAndAddSpanGroup();
  s1->setSpanGroup(group);
  s2->setSpanGroup(group);
  f.Paint();
  auto rightClick = [&] {
    f.menus.clear();
    f.rules.Press(mbRight, ssRight, f.At(-500, -2000));
    return f.menus.empty() ? PlanPopupMenu::None : f.menus.front();
  };
  f.rules.setFloorCurrent(false);
  EXPECT_EQ(rightClick(), PlanPopupMenu::None) << "no floor, no menu";
  f.rules.setFloorCurrent(true);
  EXPECT_EQ(rightClick(), PlanPopupMenu::Draw);
  f.rules.setDrawing(true);
  EXPECT_EQ(rightClick(), PlanPopupMenu::Finish);
  f.rules.setDrawing(false);
  f.Click(f.At(4000, -1000));
  f.Click(f.At(4000, -2000), ssShift);
  ASSERT_EQ(f.plan->currentDraftSpan(), s1);
  EXPECT_EQ(rightClick(), PlanPopupMenu::DraftSpanGroup);
  f.Click(f.At(4000, -3000), ssShift);
  ASSERT_TRUE(plain->selected());
  EXPECT_EQ(rightClick(), PlanPopupMenu::DraftSpan) << "one ordinary span among them";
  EXPECT_EQ(PlanPopupMenuName(PlanPopupMenu::DraftSpanGroup), QStringLiteral("ppmDraftSpanGroup"));
  f.Click(f.At(4500, 0));
  EXPECT_EQ(rightClick(), PlanPopupMenu::Wall);
  EXPECT_EQ(f.state.selectedItem(pik_Wall), f.south->number()) << "a right click picks nothing";
}

// A label dragged by (120.6, -40.4) mm: the offsets grow by the rounded
// (121, -40), one command that Undo takes back; a drag of under half a
// millimetre records nothing.
TEST(PlanPointerDrags, ALabelDragIsOneCommandOfTheRoundedVector) {
  EnsureGui();
  PointerPlan f;
  f.Paint();
  VeskBracingWallDataClass* wall = f.south;
  const int label = wall->labelNumber();
  const QPointF start = f.At(4500, 0);
  f.rules.Clicked(mbLeft, ssLeft, 50, label, start);
  ASSERT_EQ(f.rules.labelItem(), wall);
  EXPECT_TRUE(wall->labelSelected());
  f.rules.MouseDown(mbLeft, ssLeft, start);
  f.rules.MouseUp(mbLeft, 0, start + QPointF(0.3, -0.2));
  EXPECT_EQ(f.undo.undoCount(), 0) << "a drag that moves nothing";
  f.rules.MouseDown(mbLeft, ssLeft, start);
  f.rules.MouseUp(mbLeft, 0, start + QPointF(120.6, -40.4));
  EXPECT_EQ(wall->labelHorizontalOffset(), 121);
  EXPECT_EQ(wall->labelVerticalOffset(), -40);
  ASSERT_EQ(f.undo.undoCount(), 1);
  f.Undo();
  EXPECT_EQ(f.plan->GetWallData(1)->labelHorizontalOffset(), 0);
  EXPECT_EQ(f.plan->GetWallData(1)->labelVerticalOffset(), 0);
  EXPECT_EQ(f.rules.labelItem(), nullptr);
  EXPECT_EQ(f.state.selectedItem(pik_Label), -1);
}

// After a label click, a drag from empty space moves that label once; its
// mouse-up clears the label item, so a second drag moves nothing.
TEST(PlanPointerDrags, ADragFromEmptySpaceAfterALabelClickMovesThatLabelOnce) {
  EnsureGui();
  PointerPlan f;
  f.Paint();
  f.rules.Clicked(mbLeft, ssLeft, 50, f.north->labelNumber(), f.At(4500, -4000));
  f.rules.MouseUp(mbLeft, 0, f.At(4500, -4000));
  const QPointF empty = f.At(3000, -2000);
  f.rules.NothingClicked(mbLeft, ssLeft);
  f.rules.MouseDown(mbLeft, ssLeft, empty);
  f.rules.MouseUp(mbLeft, 0, empty + QPointF(200, 100));
  EXPECT_EQ(f.north->labelHorizontalOffset(), 200);
  EXPECT_EQ(f.north->labelVerticalOffset(), 100);
  EXPECT_EQ(f.rules.labelItem(), nullptr);
  f.rules.NothingClicked(mbLeft, ssLeft);
  f.rules.MouseDown(mbLeft, ssLeft, empty);
  f.rules.MouseUp(mbLeft, 0, empty + QPointF(200, 100));
  EXPECT_EQ(f.north->labelHorizontalOffset(), 200) << "moved once";
  EXPECT_EQ(f.undo.undoCount(), 1);
}

TEST(PlanPointerDrags, TheNotesBoxDrawnOnThePlanIsOneCommand) {
  EnsureGui();
  PointerPlan f;
  f.Paint();
  f.rules.ArmNotesBox();
  f.rules.MouseDown(mbLeft, ssLeft, {1000.4, 2000.6});
  f.rules.MouseUp(mbLeft, 0, {3000.2, 1000.2});
  ASSERT_EQ(f.plan->numberOfDraftNotes(), 1);
  const VeskDraftNotesClass* note = f.plan->GetDraftNotes(1);
  EXPECT_EQ(note->notesData.Left, 1000);
  EXPECT_EQ(note->notesData.Top, 2001);
  EXPECT_EQ(note->notesData.Width, 2000);
  EXPECT_EQ(note->notesData.Height, 1001);
  ASSERT_EQ(f.undo.undoCount(), 1);
  f.Undo();
  EXPECT_EQ(f.plan->numberOfDraftNotes(), 0);
  // The next drag creates nothing: the box was one gesture.
  f.rules.MouseDown(mbLeft, ssLeft, {0, 0});
  f.rules.MouseUp(mbLeft, 0, {500, 500});
  EXPECT_EQ(f.plan->numberOfDraftNotes(), 0);
}

TEST(PlanPointerDrags, ADoubleClickOnAWallOpensItsDialogOnceAndPlacesNothing) {
  EnsureGui();
  PointerPlan f;
  f.Paint();
  std::vector<VeskBracingDialogSet> opened;
  f.rules.hooks().openDialog = [&](VeskBracingDialogSet d) {
    opened.push_back(d);
    return false;
  };
  f.rules.setDrawing(true);
  const int nodes = f.plan->numberOfNodes();
  f.Click(f.At(4500, 0));
  f.rules.DoubleClick(f.At(4500, 0));
  f.rules.Release(mbLeft, 0, f.At(4500, 0));
  EXPECT_EQ(opened, std::vector<VeskBracingDialogSet>{VeskBracingDialogSet::WallProperties});
  EXPECT_EQ(f.plan->numberOfWallData(), 2);
  EXPECT_EQ(f.plan->numberOfNodes(), nodes);
  EXPECT_EQ(f.undo.undoCount(), 0);
  // The next single click still picks.
  f.rules.setDrawing(false);
  f.Click(f.At(4500, -4000));
  EXPECT_EQ(f.state.selectedItem(pik_Wall), f.north->number());
}

// Extend pick: the first item in list order within 80 mm, none beyond;
// extending to a point passes over the item's own end points.
TEST(PlanPointerExtend, TheTargetIsTheFirstInListOrderWithin80Millimetres) {
  EnsureGui();
  PointerPlan f;
  VeskDraftSpanClass* extended = f.Span({0, 0, -1000}, {2000, 0, -1000});
  VeskDraftSpanClass* first = f.Span({3000, 0, -2000}, {3000, 0, -3000});
  VeskDraftSpanClass* second = f.Span({3100, 0, -2000}, {3100, 0, -3000});
  f.rules.ArmExtend(extended, eot_Straight);
  extended->setProcess(true);
  struct Case {
    const char* what;
    double x, z;
    VeskObjectClass* target;
  } cases[] = {
      {"both within 80 mm: the first in the list", 3050, -2500, first},
      {"the second alone", 3150, -2500, second},
      {"81 mm from the second", 3181, -2500, nullptr},
      {"the extended span itself", 1000, -1000, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(f.rules.FindExtendTarget(f.At(c.x, c.z), true), c.target);
  }
  std::vector<VeskObjectClass*> handed;
  f.rules.hooks().extend = [&](VeskObjectClass* o, VeskObjectClass* t, ExtendObjectTypeSet) {
    EXPECT_EQ(o, extended);
    handed.push_back(t);
  };
  f.Paint();
  f.rules.Press(mbLeft, ssLeft, f.At(3181, -2500));
  EXPECT_TRUE(handed.empty()) << "nothing found: the mode stays";
  EXPECT_EQ(f.rules.extendType(), eot_Straight);
  f.rules.Press(mbLeft, ssLeft, f.At(3050, -2500));
  EXPECT_EQ(handed, std::vector<VeskObjectClass*>{first});

  f.rules.ArmExtend(extended, eot_ToPoint);
  const VeskObjectClass* other = f.plan->FindNodeAtPoint({3000, 0, -2000}, 1);
  EXPECT_EQ(f.rules.FindExtendTarget(f.At(2010, -1000), true), nullptr) << "its own end";
  EXPECT_EQ(f.rules.FindExtendTarget(f.At(3070, -2000), true), other);
  f.plane->planeSystemData()->setShowNode(false);
  EXPECT_EQ(f.rules.FindExtendTarget(f.At(3000, -2000), true), nullptr) << "points hidden on the plane";
}

// After an undo the plan's objects are new: the state holds no number or
// object of the old ones.
TEST(PlanPointerUndo, UndoDropsEveryItemTheStateHeld) {
  EnsureGui();
  PointerPlan f;
  VeskDraftSpanClass* span = f.Span({1000, 0, -2000}, {5000, 0, -2000});
  f.Paint();
  f.rules.ArmTranslate(f.plan->GetNode(1), tnt_ToPoint);
  f.rules.ArmExtend(span, eot_Straight);
  f.rules.Clicked(mbLeft, ssLeft, 50, f.south->labelNumber(), {});
  f.rules.hooks().record([](VeskBracingModelClass& m) {
    m.GetWallData(1)->setDescription(QStringLiteral("x"));
    return true;
  });
  f.Undo();
  EXPECT_EQ(f.rules.labelItem(), nullptr);
  EXPECT_EQ(f.rules.extendType(), eot_None);
  EXPECT_EQ(f.rules.translateType(), tnt_None);
  for (int k = pik_Wall; k <= kPlanItemKinds; ++k) EXPECT_EQ(f.state.selectedItem(PlanItemKind(k)), -1);
  f.rules.MouseDown(mbLeft, ssLeft, f.At(3000, -2000));
  f.rules.MouseUp(mbLeft, 0, f.At(3100, -2000));
  EXPECT_EQ(f.undo.undoCount(), 0);
}

// Rectangles dragged on the plan: "in" needs both ends inside, "in/cross"
// one, "cross" the outline cutting the item; rectangles add up; one that
// selects nothing leaves the tab and the current items.
TEST(PlanPointerAreaSelect, EachKindOfAreaAndRectanglesThatAddUp) {
  EnsureGui();
  auto drag = [](PointerPlan& f, ZoomSelectTypeSet type, QPointF a, QPointF b) {
    f.Paint();
    f.rules.ArmAreaSelect(type);
    f.rules.Press(mbLeft, ssLeft, a);
    f.rules.Move(ssLeft, (a + b) / 2);
    f.rules.Move(ssLeft, b);
    f.rules.Release(mbLeft, 0, b);
  };
  struct Case {
    const char* what;
    ZoomSelectTypeSet type;
    double x1, z1, x2, z2;
    bool southSelected;
  } cases[] = {
      {"in, one end inside", zst_WallsIn, 5000, 500, 7000, -500, false},
      {"in/cross, one end inside", zst_WallsInCross, 5000, 500, 7000, -500, true},
      {"cross, both ends outside", zst_WallsCross, 2000, 500, 3000, -500, true},
      {"in, both ends inside", zst_WallsIn, -500, 500, 6500, -500, true},
      {"in/cross, no end inside", zst_WallsInCross, 2000, 500, 3000, -500, false},
  };
  for (const Case& c : cases) {
    PointerPlan f;
    std::vector<PlanItemKind> tabs;
    f.rules.hooks().activateTab = [&](PlanItemKind k) { tabs.push_back(k); };
    f.state.setSelectedItem(pik_Wall, 2);
    drag(f, c.type, f.At(c.x1, c.z1), f.At(c.x2, c.z2));
    EXPECT_EQ(f.south->selected(), c.southSelected) << c.what;
    EXPECT_FALSE(f.north->selected()) << c.what;
    if (c.southSelected) {
      EXPECT_EQ(f.state.selectedItem(pik_Wall), 1) << c.what;
      EXPECT_EQ(f.plan->currentWallData(), f.south) << c.what;
      EXPECT_EQ(tabs, std::vector<PlanItemKind>{pik_Wall}) << c.what;
    } else {
      EXPECT_EQ(f.state.selectedItem(pik_Wall), 2) << c.what << ": the current wall stays";
      EXPECT_TRUE(tabs.empty()) << c.what;
    }
    EXPECT_EQ(f.undo.undoCount(), 0) << "a selection records nothing";
  }

  // Two rectangles with "Spans in area" select both spans.
  PointerPlan f;
  VeskDraftSpanClass* west = f.Span({1000, 0, -1000}, {1000, 0, -3000});
  VeskDraftSpanClass* east = f.Span({5000, 0, -1000}, {5000, 0, -3000});
  drag(f, zst_SpansIn, f.At(500, -500), f.At(1500, -3500));
  EXPECT_TRUE(west->selected());
  EXPECT_FALSE(east->selected());
  drag(f, zst_SpansIn, f.At(4500, -500), f.At(5500, -3500));
  EXPECT_TRUE(west->selected()) << "the second rectangle adds to the first";
  EXPECT_TRUE(east->selected());
  // A zoom window after the selecting ended selects nothing.
  f.rules.FinishAreaSelect();
  west->setSelected(false);
  f.box.setState(_zoomWindowMode);
  f.rules.Press(mbLeft, ssLeft, f.At(500, -500));
  f.rules.Move(ssLeft, f.At(1500, -3500));
  f.rules.Release(mbLeft, 0, f.At(1500, -3500));
  EXPECT_FALSE(west->selected());
}

namespace {

// A pick in the 3D view by display name: the item becomes current with its
// tab, Shift adds to a current one, another kind starts afresh; the right
// press's menu follows the current item, none on a plan not valid to draw.
TEST(PlanPointerRulesTest, A3DPickMakesTheItemCurrentAndChoosesTheMenu) {
  EnsureGui();
  PointerPlan p;
  VeskDraftSpanClass* span = p.Span({1000, 0, -2000}, {5000, 0, -2000});
  p.plan->FixUp();
  p.plan->bracingModelData.ValidToDraw = true;
  std::vector<PlanItemKind> tabs;
  p.rules.hooks().activateTab = [&](PlanItemKind k) { tabs.push_back(k); };
  EXPECT_EQ(p.rules.MenuNow3D(), PlanPopupMenu::Draw3D);
  EXPECT_FALSE(p.rules.Select3D(0, -1)) << "nothing picked";
  EXPECT_FALSE(p.rules.Select3D(0, 999999)) << "no item of the plan";

  VeskDraftNodeClass* first = p.plan->GetNode(1);
  VeskDraftNodeClass* fourth = p.plan->GetNode(4);
  ASSERT_TRUE(p.rules.Select3D(0, int(first->displayListName())));
  EXPECT_EQ(p.state.selectedItem(pik_Point), 1);
  EXPECT_EQ(p.plan->currentDraftNode(), first);
  EXPECT_EQ(tabs.back(), pik_Point);
  ASSERT_TRUE(p.rules.Select3D(ssShift, int(fourth->displayListName())));
  EXPECT_EQ(p.state.selectedItem(pik_Point), 1) << "Shift adds, the current stays";
  EXPECT_EQ(p.plan->numberOfSelectedNodes(), 2);
  EXPECT_EQ(p.rules.MenuNow3D(), PlanPopupMenu::Points3D);

  // A span: the points' selection and current point go.
  ASSERT_TRUE(p.rules.Select3D(ssShift, int(span->displayListName())));
  EXPECT_EQ(p.state.selectedItem(pik_Point), -1);
  EXPECT_EQ(p.state.selectedItem(pik_DraftSpan), 1);
  EXPECT_EQ(p.plan->numberOfSelectedNodes(), 0);
  EXPECT_EQ(p.plan->numberOfSelectedSpans(), 1);
  EXPECT_EQ(p.rules.MenuNow3D(), PlanPopupMenu::DraftSpan3D);
  ASSERT_TRUE(p.rules.Select3D(0, int(p.south->displayListName())));
  EXPECT_EQ(p.rules.MenuNow3D(), PlanPopupMenu::Wall3D);
  EXPECT_EQ(PlanPopupMenuName(PlanPopupMenu::DraftSpan3D), QStringLiteral("ppmDraftSpan3D"));

  p.plan->bracingModelData.ValidToDraw = false;
  EXPECT_EQ(p.rules.MenuNow3D(), PlanPopupMenu::None);
}

}  // namespace

// A span menu 212 wide on a 1280 x 1024 screen, its "Convert to" 151 wide
// opening "comp member" 313 wide and its 130-wide submenus.
TEST(PlanSubmenuPlacement, ACascadeGoesOnTheSideAllOfItFits) {
  const QRect screen(0, 0, 1280, 1024);
  const struct {
    const char* why;
    QRect parent;
    bool wentLeft;
    QList<int> chain;
    int placed, left;
  } rows[] = {
      // Right: 100 + 212 - 1 = 311, and 311 + 151 + 313 + 130 = 905 fits.
      {"room on the right", {100, 150, 212, 558}, false, {151, 313, 130}, 311, 311},
      // Right: 911 + 151 = 1062 fits, + 313 = 1375 does not; left:
      // 700 - 151 - 313 - 130 = 106 fits, so 700 - 151 = 549.
      {"the deeper levels lack room on the right", {700, 150, 212, 558}, false, {151, 313, 130}, 911, 549},
      // Gone left: 549 - 313 - 130 = 106 fits, 549 - 313 = 236.
      {"a cascade gone left goes on left", {549, 150, 151, 66}, true, {313, 130}, 700, 236},
      // Right: 779 + 300 = 1079, then 1379; left: 500 - 300 = 200, then
      // -100: one level each way, so on as the cascade went.
      {"a tie goes on as it went", {500, 0, 280, 300}, false, {300, 300, 300}, 200, 779},
      {"a tie gone left", {500, 0, 280, 300}, true, {300, 300, 300}, 779, 200},
      // 200 fits beside a menu as wide as the screen on neither side.
      {"no room either side keeps the menu's place", {0, 0, 1280, 300}, false, {200}, 40, 40},
  };
  for (const auto& r : rows)
    EXPECT_EQ(PlanSubmenuLeft(r.parent, r.wentLeft, r.chain, screen, r.placed), r.left) << r.why;
}
