// Drawing an element point by point without a window: the band's angle
// steps and axis lock, where an end click lands, walls too short, and each
// element one command from which the next one starts.
#include <gtest/gtest.h>

#include <cmath>

#include "BracingEditRecording.h"
#include "BracingPlanEditFixture.h"
#include "PlanJobFixture.h"
#include "VeskBracingFloorData.h"
#include "VeskBracingModel.h"
#include "VeskBracingSystemData.h"
#include "VeskBracingWallData.h"
#include "VeskDraftNode.h"
#include "VeskDraftNotes.h"
#include "VeskDraftSpan.h"
#include "VeskDrawingPlane.h"
#include "VeskModel.h"
#include "VeskDraftLine.h"
#include "VeskPlanDrawActions.h"
#include "VeskPlanDrawingRules.h"
#include "VeskSystemData.h"

namespace {

using bracing_test::DrawnLine;

QPointF Polar(const QPointF& from, double degrees, double length) {
  const double r = degrees * M_PI / 180.0;
  return from + QPointF(length * std::cos(r), length * std::sin(r));
}

struct AngleCase {
  double pointerDegrees;
  double step;
  double bandDegrees;  // NaN: the band follows the pointer
};

// Ctrl holds the band to multiples of the rotation angle; a step that is
// not above 0 snaps nothing and raises nothing.
TEST(PlanDrawingRulesTest, CtrlStepsTheBandAndShiftLocksAnAxis) {
  const QPointF start(1234.5, -200.25);
  const AngleCase cases[] = {
      {67, 45, 45},  {68, 45, 90},   {200, 45, 180}, {338, 45, 0}, {10, 0, NAN},
      {10, -5, NAN}, {10, NAN, NAN}, {271, 90, 270}, {359.6, 45, 0},
  };
  for (const AngleCase& c : cases) {
    const QPointF pointer = Polar(start, c.pointerDegrees, 2500);
    const QPointF end = VeskPlanDrawingRules::AngleStepEnd(start, pointer, c.step);
    EXPECT_TRUE(std::isfinite(end.x()) && std::isfinite(end.y())) << c.pointerDegrees;
    if (std::isnan(c.bandDegrees)) {
      EXPECT_EQ(end, pointer) << c.step;
      continue;
    }
    EXPECT_NEAR(std::hypot(end.x() - start.x(), end.y() - start.y()), 2500, 1e-6) << c.pointerDegrees;
    const QPointF want = Polar(start, c.bandDegrees, 2500);
    EXPECT_NEAR(end.x(), want.x(), 1e-6) << c.pointerDegrees;
    EXPECT_NEAR(end.y(), want.y(), 1e-6) << c.pointerDegrees;
    // On an axis exactly, not within rounding.
    if (c.bandDegrees == 90 || c.bandDegrees == 270) EXPECT_EQ(end.x(), start.x()) << c.pointerDegrees;
    if (c.bandDegrees == 0 || c.bandDegrees == 180) EXPECT_EQ(end.y(), start.y()) << c.pointerDegrees;
  }
  // Shift: equal displacements give a vertical band.
  EXPECT_EQ(VeskPlanDrawingRules::AxisLockEnd(start, start + QPointF(700, 700)), start + QPointF(0, 700));
  EXPECT_EQ(VeskPlanDrawingRules::AxisLockEnd(start, start + QPointF(701, -700)), start + QPointF(701, 0));
  EXPECT_EQ(VeskPlanDrawingRules::AxisLockEnd(start, start + QPointF(-699, 700)), start + QPointF(0, 700));
}

// A floor "Ground" and its plane, no walls; a framing span on the plane
// line x = 2000 from y -1000 to 1000; undo on its own controller.
struct DrawingPlan : bracing_test::PlanJob {
  explicit DrawingPlan(bool withSpan = true) {
    if (withSpan) plan->CreateAndAddDraftSpan(DrawnLine(G(2000, -1000), G(2000, 1000), true));
    plan->FixUp();
    settings.bracingSystemData()->bracingData.MinimumItemLength = 100;
    rules.setModel(plan);
    rules.setPlane(plane);
    rules.setSettings(&settings);
    rules.hooks().record = [this](const std::function<bool(VeskBracingModelClass&)>& edit) {
      return RecordBracingEdit(undo, &job, uret_BracingModel, 20, edit) != nullptr;
    };
    rules.hooks().error = [this](const QString& m) { errors.push_back(m); };
  }
  TPoint3D G(double x, double y) const { return plane->LocalToGlobal(TPointF{float(x), float(y)}); }
  QPointF L(const TPoint3D& p) const {
    const TPointF l = plane->GlobalToLocal(p);
    return {l.X, l.Y};
  }
  // Ends of the last framing span, on the plane.
  std::pair<QPointF, QPointF> LastSpan() const {
    VeskDraftSpanClass* s = plan->GetDraftSpan(plan->numberOfDraftSpans());
    return {L(s->INode()->point()), L(s->JNode()->point())};
  }
  VeskSystemDataClass settings{nullptr};
  VeskPlanEditorState state;
  VeskPlanDrawingRules rules{state};
  TController undo;
  std::vector<QString> errors;
};

void ExpectAt(const QPointF& got, const QPointF& want, const char* what) {
  EXPECT_NEAR(got.x(), want.x(), 0.01) << what;
  EXPECT_NEAR(got.y(), want.y(), 0.01) << what;
}

// The first wall of a plane runs from its origin: the first click already
// ends it; the next wall starts at its end; each is one Undo.
TEST(PlanDrawingRulesTest, TheFirstWallRunsFromThePlaneOriginAndEachIsOneUndo) {
  DrawingPlan p(false);
  p.rules.StartDrawing(det_Wall, false);
  EXPECT_FALSE(p.rules.firstPoint());
  ExpectAt(p.rules.start(), QPointF(0, 0), "start at the origin");
  p.rules.Move(QPointF(3000, 40), false, true, 45);
  EXPECT_TRUE(p.rules.Click(QPointF(3000, 40)));
  ASSERT_EQ(p.plan->numberOfWallData(), 1);
  EXPECT_EQ(p.undo.undoCount(), 1);
  ExpectAt(p.L(p.plan->GetWallData(1)->GetNode(1)->point()), QPointF(0, 0), "wall start");
  ExpectAt(p.L(p.plan->GetWallData(1)->GetNode(2)->point()), QPointF(3000, 0), "wall end");
  ExpectAt(p.rules.start(), QPointF(3000, 0), "the next wall's start");
  EXPECT_GT(p.rules.startPointNumber(), 0);

  p.rules.Move(QPointF(3000, 2500), false, false, 45);
  EXPECT_TRUE(p.rules.Click(QPointF(3000, 2500)));
  ASSERT_EQ(p.plan->numberOfWallData(), 2);
  EXPECT_EQ(p.undo.undoCount(), 2);
  EXPECT_EQ(p.plan->GetWallData(2)->GetNode(1), p.plan->GetWallData(1)->GetNode(2)) << "the walls share the corner";
  p.undo.Undo(&p.job);
  EXPECT_EQ(p.plan->numberOfWallData(), 1);
}

// A wall exactly the minimum length is made; a millimetre shorter is
// refused with the message and records nothing, the drawing going on.
TEST(PlanDrawingRulesTest, AWallShorterThanTheMinimumIsRefused) {
  DrawingPlan p(false);
  p.rules.StartAt(det_Wall, false, QPointF(500, 500));
  p.rules.Move(QPointF(599, 500), false, false, 45);
  EXPECT_FALSE(p.rules.CreateDrawnElement());
  ASSERT_EQ(p.errors.size(), 1u);
  EXPECT_EQ(p.errors[0], QStringLiteral("New wall cannot be created.\r\nMinimum wall length allowed is 100 mm."));
  EXPECT_EQ(p.undo.undoCount(), 0);
  EXPECT_EQ(p.plan->numberOfWallData(), 0);
  ExpectAt(p.rules.start(), QPointF(500, 500), "the refused wall keeps the start");
  EXPECT_TRUE(p.rules.drawing());

  p.rules.Move(QPointF(600, 500), false, false, 45);
  EXPECT_TRUE(p.rules.CreateDrawnElement());
  EXPECT_EQ(p.plan->numberOfWallData(), 1);
  EXPECT_EQ(p.undo.undoCount(), 1);
}

// An end near the span lands at the crossing with the drawing direction;
// a direction parallel to it creates nothing.
TEST(PlanDrawingRulesTest, AnEndOnASpanLandsAtTheCrossingOrNowhere) {
  DrawingPlan p;
  p.rules.StartAt(det_DraftSpan, false, QPointF(0, 0));
  p.rules.Move(QPointF(1500, 500), false, false, 45);
  EXPECT_TRUE(p.rules.Click(QPointF(2050, 300)));
  ASSERT_EQ(p.plan->numberOfDraftSpans(), 2);
  EXPECT_EQ(p.undo.undoCount(), 1);
  // The line y = x / 3 meets x = 2000 at y = 666.67.
  ExpectAt(p.LastSpan().second, QPointF(2000, 2000.0 / 3), "crossing");

  DrawingPlan q;
  q.rules.StartAt(det_DraftSpan, false, QPointF(0, -3000));
  q.rules.Move(QPointF(0, -1500), false, false, 45);
  EXPECT_FALSE(q.rules.Click(QPointF(2040, 0)));
  EXPECT_EQ(q.plan->numberOfDraftSpans(), 1);
  EXPECT_EQ(q.undo.undoCount(), 0);
  ExpectAt(q.rules.start(), QPointF(0, -3000), "the start stays");
}

// Snap perpendicular from a start on the span's line creates nothing and
// keeps the flag; from elsewhere the end is the foot of the perpendicular.
TEST(PlanDrawingRulesTest, SnapPerpendicularNeedsAStartOffTheLine) {
  DrawingPlan p;
  p.rules.StartAt(det_ConstructionSpan, false, QPointF(2000, -3000));
  p.rules.setSnapNormal(true);
  p.rules.Move(QPointF(2100, -500), false, false, 45);
  EXPECT_FALSE(p.rules.Click(QPointF(2030, 200)));
  EXPECT_TRUE(p.rules.snapNormal());
  EXPECT_EQ(p.plan->numberOfConstructionSpans(), 0);
  EXPECT_EQ(p.undo.undoCount(), 0);

  p.rules.StartAt(det_ConstructionSpan, false, QPointF(300, 450));
  p.rules.setSnapNormal(true);
  p.rules.Move(QPointF(1900, 100), false, false, 45);
  EXPECT_TRUE(p.rules.Click(QPointF(1990, 250)));
  ASSERT_EQ(p.plan->numberOfConstructionSpans(), 1);
  EXPECT_FALSE(p.rules.snapNormal()) << "the flag is spent on the element made";
  ExpectAt(p.rules.start(), QPointF(2000, 450), "the foot");
}

// Clicking the start point again ends the element at the band's end; a
// first click on a current point starts there.
TEST(PlanDrawingRulesTest, TheStartPointAgainEndsAtTheBand) {
  DrawingPlan p;
  const int first = 1;  // the span's start point
  ExpectAt(p.L(p.plan->GetNode(first)->point()), QPointF(2000, -1000), "fixture");
  p.rules.StartDrawing(det_Pipe, false);
  EXPECT_TRUE(p.rules.firstPoint());
  p.state.setSelectedItem(pik_Point, first);
  EXPECT_FALSE(p.rules.Click(QPointF(2030, -990)));
  EXPECT_EQ(p.rules.startPointNumber(), first);
  ExpectAt(p.rules.start(), QPointF(2000, -1000), "started on the point");
  p.rules.Move(QPointF(3000, -1000), false, true, 45);
  EXPECT_TRUE(p.rules.Click(QPointF(2010, -1010)));
  EXPECT_EQ(p.undo.undoCount(), 1);
  ExpectAt(p.rules.start(), QPointF(3000, -1000), "ended at the band");
}

// The creation actions' update rules on one picture of the editor.
TEST(PlanDrawActionsTest, WhenEachCreationMayRun) {
  PlanDrawContext base;
  base.model = base.plane = base.validToDraw = base.planeShowsNotes = true;
  base.wallDefinitions = 1;
  struct Case {
    const char* what;
    PlanDrawAction action;
    std::function<void(PlanDrawContext&)> change;
    bool enabled;
  } cases[] = {
      {"wall on a floor plane", PlanDrawAction::CreateWall, [](PlanDrawContext&) {}, true},
      {"wall on XY", PlanDrawAction::CreateWall, [](PlanDrawContext& c) { c.planeType = dpt_XYPlane; }, false},
      {"wall on XZ", PlanDrawAction::CreateWall, [](PlanDrawContext& c) { c.planeType = dpt_XZPlane; }, false},
      {"wall on YZ", PlanDrawAction::CreateWall, [](PlanDrawContext& c) { c.planeType = dpt_YZPlane; }, false},
      {"wall on a user plane", PlanDrawAction::CreateWall, [](PlanDrawContext& c) { c.planeType = dpt_UserDefined; },
       false},
      {"wall without definitions", PlanDrawAction::CreateWall, [](PlanDrawContext& c) { c.wallDefinitions = 0; },
       false},
      {"wall while drawing", PlanDrawAction::CreateWall, [](PlanDrawContext& c) { c.drawing = true; }, false},
      {"span while drawing", PlanDrawAction::CreateDraftSpan, [](PlanDrawContext& c) { c.drawing = true; }, false},
      {"span on XZ", PlanDrawAction::CreateDraftSpan, [](PlanDrawContext& c) { c.planeType = dpt_XZPlane; }, true},
      {"span without a plane", PlanDrawAction::CreateDraftSpan, [](PlanDrawContext& c) { c.plane = false; }, false},
      {"notes shown", PlanDrawAction::CreateDraftNotes, [](PlanDrawContext&) {}, true},
      {"notes hidden", PlanDrawAction::CreateDraftNotes, [](PlanDrawContext& c) { c.planeShowsNotes = false; }, false},
      {"3D with one point", PlanDrawAction::DraftSpan3D, [](PlanDrawContext& c) { c.selectedPoints = 1; }, false},
      {"3D with two points", PlanDrawAction::ConstructionLine3D, [](PlanDrawContext& c) { c.selectedPoints = 2; },
       true},
      {"3D with three points", PlanDrawAction::DraftSpan3D, [](PlanDrawContext& c) { c.selectedPoints = 3; }, false},
      {"span from line middle", PlanDrawAction::SpanFromDraftLineMiddle,
       [](PlanDrawContext& c) { c.selectedDraftLines = 1, c.currentDraftLine = true; }, true},
      {"span from one of two lines", PlanDrawAction::SpanFromDraftLineMiddle,
       [](PlanDrawContext& c) { c.selectedDraftLines = 2, c.currentDraftLine = true; }, false},
      {"multiple from two walls", PlanDrawAction::MultipleFromWalls, [](PlanDrawContext& c) { c.selectedWalls = 2; },
       true},
      {"multiple from one wall", PlanDrawAction::MultipleFromWalls, [](PlanDrawContext& c) { c.selectedWalls = 1; },
       false},
      {"polygon before its dialog", PlanDrawAction::PolygonOf, [](PlanDrawContext& c) { c.selectedDraftLines = 3; },
       false},
      {"finish", PlanDrawAction::FinishDrawing, [](PlanDrawContext& c) { c = PlanDrawContext{}; }, true},
      {"point at one of two walls", PlanDrawAction::PointAtWall,
       [](PlanDrawContext& c) { c.selectedWalls = 2, c.currentWall = true; }, true},
      {"middle of one of two walls", PlanDrawAction::PointAtWallMiddle,
       [](PlanDrawContext& c) { c.selectedWalls = 2, c.currentWall = true; }, false},
      {"crossing of two walls", PlanDrawAction::PointAtWallIntersection,
       [](PlanDrawContext& c) { c.selectedWalls = 2, c.currentWall = true; }, true},
      {"crossing of three spans", PlanDrawAction::PointAtSpanIntersection,
       [](PlanDrawContext& c) { c.selectedSpans = 3, c.currentSpan = true; }, false},
      {"middle of a span not current", PlanDrawAction::PointAtSpanMiddle, [](PlanDrawContext& c) { c.selectedSpans = 1; },
       false},
      {"apply with nothing typed", PlanDrawAction::ApplyPoints, [](PlanDrawContext&) {}, false},
      {"apply typed points", PlanDrawAction::ApplyPoints, [](PlanDrawContext& c) { c.pointsChanged = true; }, true},
      {"delete the one plane", PlanDrawAction::DeletePlane, [](PlanDrawContext& c) { c.planes = 1; }, false},
      {"delete one of two planes", PlanDrawAction::DeletePlane, [](PlanDrawContext& c) { c.planes = 2; }, true},
      {"delete without a floor", PlanDrawAction::DeleteFloor, [](PlanDrawContext&) {}, false},
      {"delete the current floor", PlanDrawAction::DeleteFloor, [](PlanDrawContext& c) { c.floor = true; }, true},
      {"dimension of one point", PlanDrawAction::AddDimension, [](PlanDrawContext& c) { c.selectedPoints = 1; }, false},
      {"dimension of two points", PlanDrawAction::AddDimension, [](PlanDrawContext& c) { c.selectedPoints = 2; }, true},
      {"measure three points", PlanDrawAction::MeasureDistance, [](PlanDrawContext& c) { c.selectedPoints = 3; }, false},
      {"intersections of a framing point", PlanDrawAction::WallIntersections,
       [](PlanDrawContext& c) { c.selectedPoints = 1, c.currentPoint = true; }, false},
      {"intersections of a wall point", PlanDrawAction::WallIntersections,
       [](PlanDrawContext& c) { c.selectedPoints = 1, c.currentPoint = c.currentWallPoint = true; }, true},
      {"line plane on XY", PlanDrawAction::PlaneForConstructionLineAtNode,
       [](PlanDrawContext& c) { c.selectedConstructionLines = 1, c.currentConstructionLine = true, c.planeType = dpt_XYPlane; },
       false},
  };
  for (const Case& c : cases) {
    PlanDrawContext context = base;
    c.change(context);
    EXPECT_EQ(PlanDrawActionEnabled(c.action, context), c.enabled) << c.what;
  }
  // The picture of a real plan: its library's wall definitions and the plane's type.
  DrawingPlan p;
  const PlanDrawContext now = PlanDrawContextOf(p.plan, p.plane, p.state, false);
  EXPECT_TRUE(now.plane);
  EXPECT_EQ(now.planeType, dpt_FloorPlane);
  EXPECT_EQ(PlanDrawContextOf(p.plan, p.plane, p.state, true).drawing, true);
}

// From a draft line's middle the elements drawn are framing spans; a start
// from an item or a point leaves neither current.
TEST(PlanDrawingRulesTest, StartingFromAnItemOrAPointLeavesItNotCurrent) {
  DrawingPlan p;
  VeskDraftLineClass* line = p.plan->CreateAndAddDraftLine();
  line->setP1(line->pc1 = p.G(0, 2000));
  line->setP2(line->pc2 = p.G(3000, 2000));
  line->setSelected(true);
  p.state.setSelectedItem(pik_DraftLine, 1);
  ASSERT_TRUE(p.rules.StartFromMiddle(det_Line, false));
  EXPECT_EQ(p.rules.kind(), det_DraftSpan);
  ExpectAt(p.rules.start(), QPointF(1500, 2000), "the line's middle");
  EXPECT_EQ(p.state.selectedItem(pik_DraftLine), -1);
  EXPECT_FALSE(line->selected());
  p.rules.Finish();

  p.state.setSelectedItem(pik_Point, 2);
  p.rules.StartFromCurrentPoint(det_ConstructionSpan, true);
  EXPECT_EQ(p.state.selectedItem(pik_Point), -1);
  EXPECT_EQ(p.rules.startPointNumber(), 2);
  ExpectAt(p.rules.start(), QPointF(2000, 1000), "the point");
  p.state.setSelectedItem(pik_DraftSpan, 1);
  EXPECT_TRUE(p.rules.StartFromMiddle(det_DraftSpan, false));
  ExpectAt(p.rules.start(), QPointF(2000, 0), "the span's middle");
  EXPECT_EQ(p.state.selectedItem(pik_DraftSpan), -1);
}

// The one-step edits are one command each, and none when nothing changes.
TEST(PlanDrawingRulesTest, OneStepEditsAreOneUndoEach) {
  {
    // Between two selected points only.
    DrawingPlan p;
    p.plan->GetNode(1)->setSelected(true);
    EXPECT_FALSE(p.rules.CreateBetweenSelectedPoints(det_ConstructionSpan));
    EXPECT_EQ(p.undo.undoCount(), 0);
    p.plan->GetNode(2)->setSelected(true);
    EXPECT_TRUE(p.rules.CreateBetweenSelectedPoints(det_ConstructionSpan));
    EXPECT_EQ(p.undo.undoCount(), 1);
    ASSERT_EQ(p.plan->numberOfConstructionSpans(), 1);
    EXPECT_EQ(p.state.selectedItem(pik_ConstructionLine), 1);
    EXPECT_EQ(p.plan->currentConstructionSpan(), p.plan->GetConstructionSpan(1));
    p.undo.Undo(&p.job);
    EXPECT_EQ(p.plan->numberOfConstructionSpans(), 0);
  }
  {
    // Minimum 100: a 99.4 mm span rounds to 99 and goes, 99.6 rounds to 100 and stays.
    DrawingPlan p;
    p.plan->CreateAndAddDraftSpan(DrawnLine(p.G(0, 3000), p.G(99.4, 3000), true));
    p.plan->CreateAndAddDraftSpan(DrawnLine(p.G(0, 4000), p.G(99.6, 4000), true));
    ASSERT_EQ(p.plan->numberOfDraftSpans(), 3);
    EXPECT_TRUE(p.rules.ClearZeroLengthItems());
    EXPECT_EQ(p.undo.undoCount(), 1);
    ASSERT_EQ(p.plan->numberOfDraftSpans(), 2);
    EXPECT_EQ(p.plan->GetDraftSpan(2)->spanLength(), 100);
    EXPECT_FALSE(p.rules.ClearZeroLengthItems()) << "nothing left to clear";
    EXPECT_EQ(p.undo.undoCount(), 1);
    p.undo.Undo(&p.job);
    EXPECT_EQ(p.plan->numberOfDraftSpans(), 3);
  }
  {
    // A plane at the current point; none without one.
    DrawingPlan p;
    const int planes = p.plan->numberOfDrawingPlanes();
    EXPECT_FALSE(p.rules.AddPlaneAtCurrentPoint(dpt_XZPlane));
    EXPECT_EQ(p.undo.undoCount(), 0);
    p.state.setSelectedItem(pik_Point, 1);
    EXPECT_TRUE(p.rules.AddPlaneAtCurrentPoint(dpt_XZPlane));
    EXPECT_EQ(p.undo.undoCount(), 1);
    ASSERT_EQ(p.plan->numberOfDrawingPlanes(), planes + 1);
    VeskDrawingPlaneClass* added = p.plan->GetDrawingPlane(planes + 1);
    EXPECT_EQ(added->planType(), dpt_XZPlane);
    EXPECT_EQ(p.plan->currentDrawingPlane(), added);
    p.undo.Undo(&p.job);
    EXPECT_EQ(p.plan->numberOfDrawingPlanes(), planes);
  }
  {
    // Aligning with no span selected is still one step, and changes nothing.
    DrawingPlan p;
    EXPECT_TRUE(p.rules.AlignSelectedSpans(true, 2));
    EXPECT_EQ(p.undo.undoCount(), 1);
    EXPECT_EQ(p.plan->GetDraftSpan(1)->HAlignementType(), ha_Center);
  }
}

}  // namespace

namespace {

// While drawing the pointer's item is found as the end search finds it;
// after the first point the start point is passed over.
TEST(PlanDrawingRulesTest, HoverFindsThePointOrItemAndPassesOverTheStart) {
  DrawingPlan p;
  p.rules.StartDrawing(det_DraftSpan, false);
  auto h = p.rules.Hover(QPointF(2030, -990));
  EXPECT_EQ(h.kind, pik_Point);
  EXPECT_EQ(h.number, 1);
  EXPECT_TRUE(h.changed);
  EXPECT_FALSE(p.rules.Hover(QPointF(2010, -1010)).changed) << "the same point";
  h = p.rules.Hover(QPointF(2040, 100));
  EXPECT_EQ(h.kind, pik_DraftSpan);
  EXPECT_EQ(h.number, 1);
  h = p.rules.Hover(QPointF(500, 500));
  EXPECT_EQ(h.item, nullptr);
  EXPECT_TRUE(h.changed) << "nothing there now";

  // The span is hovered at the start; the first point is its end point.
  p.rules.Hover(QPointF(2040, 100));
  p.state.setSelectedItem(pik_Point, 1);
  p.rules.Click(QPointF(2030, -990));
  ASSERT_EQ(p.rules.startPointNumber(), 1);
  h = p.rules.Hover(QPointF(2030, -990));
  EXPECT_EQ(h.item, nullptr) << "neither the start point nor the span picked at the start";
  EXPECT_EQ(p.rules.hoveredAtEnd(det_DraftSpan), -1);

  // A span not picked at the start is found at the end.
  DrawingPlan q;
  q.rules.StartAt(det_DraftSpan, false, QPointF(0, 0));
  h = q.rules.Hover(QPointF(2040, 100));
  EXPECT_EQ(h.kind, pik_DraftSpan);
  EXPECT_EQ(q.rules.hoveredAtEnd(det_DraftSpan), 1);
}

}  // namespace

namespace {

// A leader line runs from the current handle of the current notes to the
// end clicked (a point within reach gives its place), is one Undo, and
// ends the drawing; without a notes handle there is nothing to draw from.
TEST(PlanDrawingRulesTest, ALeaderLineRunsFromTheNotesHandleAndEndsTheDrawing) {
  DrawingPlan p;
  VeskDraftNotesClass* notes = p.plan->CreateAndAddDraftNotes(p.G(-3000, 2000), TPoint{-3000, 2000}, TPoint{-1000, 1000});
  p.rules.StartDrawing(det_LeaderLine, false);
  EXPECT_FALSE(p.rules.drawing()) << "no current notes";
  p.state.setSelectedItem(pik_Note, 1);
  p.rules.StartDrawing(det_LeaderLine, false);
  EXPECT_FALSE(p.rules.drawing()) << "the notes has no current handle";

  // Its right handle: left -3000 + width 2000, top 2000 - height 1000 / 2.
  notes->UpdateHandlePositions(TPointF{-3000, 2000});
  VeskDraftNotesHandleClass* right = nullptr;
  for (int i = 1; i <= notes->numberOfHandles(); ++i)
    if (notes->GetHandle(i)->handleType() == ht_ResizeRight) right = notes->GetHandle(i);
  ASSERT_TRUE(right);
  ExpectAt(QPointF(right->worldPos().X, right->worldPos().Y), QPointF(-1000, 1500), "the right handle");
  notes->MouseDown(right->worldPos(), 1.0);
  notes->MouseUp();
  ASSERT_EQ(notes->currentHandle(), right);

  p.rules.StartDrawing(det_LeaderLine, false);
  ASSERT_TRUE(p.rules.drawing());
  EXPECT_FALSE(p.rules.firstPoint()) << "it starts at the handle";
  EXPECT_EQ(p.rules.startNotesNumber(), 1);
  ExpectAt(p.rules.start(), QPointF(-1000, 1500), "start");
  // Near the span's start point (2000, -1000): the leader ends on it.
  p.rules.Move(QPointF(2030, -990), false, false, 45);
  EXPECT_TRUE(p.rules.Click(QPointF(2030, -990)));
  ASSERT_EQ(notes->numberOfLeaderLines(), 1);
  VeskDraftLeaderLineClass* leader = notes->GetLeaderLine(1);
  EXPECT_EQ(leader->startHandle(), ht_ResizeRight);
  ExpectAt(QPointF(leader->endPoint().X, leader->endPoint().Y), QPointF(2000, -1000), "the leader's end");
  EXPECT_EQ(p.undo.undoCount(), 1);
  EXPECT_FALSE(p.rules.drawing()) << "one leader line a drawing";
  EXPECT_EQ(p.rules.startNotesNumber(), -1);
  EXPECT_EQ(p.plan->numberOfNodes(), 2) << "a leader makes no point";
  p.undo.Undo(&p.job);
  EXPECT_EQ(p.plan->GetDraftNotes(1)->numberOfLeaderLines(), 0);
}

}  // namespace

namespace {

// Where the floor plane (y = 0) meets a vertical XY plane through the
// origin (z = 0): a framing span on the x axis, one Undo; two parallel
// floor planes meet nowhere and record nothing.
TEST(PlanDrawingRulesTest, ASpanWhereTwoPlanesMeet) {
  DrawingPlan p(false);
  VeskDrawingPlaneClass* xy = p.plan->CreateAndAddDrawingPlane(dpt_XYPlane);
  ASSERT_TRUE(p.rules.CreateSpanAtIntersection(xy, p.plane));
  ASSERT_EQ(p.plan->numberOfDraftSpans(), 1);
  EXPECT_EQ(p.undo.undoCount(), 1);
  const VeskDraftSpanClass* span = p.plan->GetDraftSpan(1);
  for (const VeskNodeClass* n : {span->INode(), span->JNode()}) {
    EXPECT_NEAR(n->point().Y, 0, 1e-3);
    EXPECT_NEAR(n->point().Z, 0, 1e-3);
    EXPECT_TRUE(std::isfinite(n->point().X));
  }
  EXPECT_GT(span->spanLength(), 0);

  VeskDrawingPlaneClass* upper = p.plan->CreateAndAddDrawingPlane(dpt_FloorPlane);
  upper->setOrigin(TPoint3D{0, 2700, 0});
  EXPECT_FALSE(p.rules.CreateSpanAtIntersection(upper, p.plane)) << "parallel";
  EXPECT_EQ(p.undo.undoCount(), 1);
  EXPECT_FALSE(p.rules.CreateSpanAtIntersection(p.plane, p.plane));
}

}  // namespace
