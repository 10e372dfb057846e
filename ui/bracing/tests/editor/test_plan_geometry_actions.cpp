// The plan's geometric edits without a window: when each entry is enabled
// and how it reads, the refusals in their order, and every edit one
// command whose Undo gives the plan back byte for byte (Redo repeats it);
// a refused or failed edit records nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "BracingEditRecording.h"
#include "VeskBracingEditObjectCommand.h"
#include "VeskStream.h"
#include "BracingPlanEditFixture.h"
#include "GeometryTestSupport.h"
#include "PlanJobFixture.h"
#include "VeskBracingModel.h"
#include "VeskBracingSpanGroup.h"
#include "VeskBracingSystemData.h"
#include "VeskBracingWallData.h"
#include "VeskBracingWallEdge.h"
#include "VeskBracingWallHeight.h"
#include "VeskBracingWallStudRules.h"
#include "VeskDraftNode.h"
#include "VeskDraftSpan.h"
#include "VeskDrawingPlane.h"
#include "VeskModel.h"
#include "VeskPlanGeometryActions.h"
#include "VeskPlanGeometryDialogRules.h"
#include "VeskSystemData.h"

namespace plan_geometry_actions {
namespace {

using A = PlanGeometryAction;
using bracing_test::DrawnLine;

using geometry_test::PlanXml;

// The plan as its undo snapshot takes it: the drawing order too, which
// its file leaves out.
QByteArray PlanBytes(VeskBracingModelClass& plan) {
  VeskMemoryStream stream;
  VeskBracingEditObjectCommand::TakePlan(plan, stream);
  return stream.data();
}

// On floor "Ground" (plane x = global x, plane y = -global z): wall 1
// (0,0,0)-(3600,0,0), span 1 (0,0,-2000)-(3000,0,-2000), span 2 on from its
// end (3000,0,-2000)-(3000,0,-4000), span 3 (0,0,-3000)-(1500,0,-3000)
// and span 4 on from it (1500,0,-3000)-(3000,0,-3000), in one line.
struct GeometryPlan : bracing_test::PlanJob {
  GeometryPlan() {
    wall = plan->CreateAndAddWallData(DrawnLine({0, 0, 0}, {3600, 0, 0}), nullptr);
    plan->CreateAndAddDraftSpan(DrawnLine({0, 0, -2000}, {3000, 0, -2000}, true));
    plan->CreateAndAddDraftSpan(DrawnLine({3000, 0, -2000}, {3000, 0, -4000}, true));
    plan->CreateAndAddDraftSpan(DrawnLine({0, 0, -3000}, {1500, 0, -3000}, true));
    plan->CreateAndAddDraftSpan(DrawnLine({1500, 0, -3000}, {3000, 0, -3000}, true));
    plan->FixUp();
    plan->setCurrentDrawingPlane(plane);
    settings.bracingSystemData()->bracingData.MinimumItemLength = 100;
    actions.setModel(plan);
    actions.setSettings(&settings);
    actions.hooks().record = [this](VeskUndoRedoEditTypeSet kind, const std::function<bool(VeskBracingModelClass&)>& e) {
      kinds.push_back(kind);
      return RecordBracingEdit(undo, &job, kind, 20, e) != nullptr;
    };
    actions.hooks().message = [this](const QString& m) { messages.push_back(m); };
  }
  VeskDraftSpanClass* Span(int n) const { return plan->GetDraftSpan(n); }
  // The items selected alone, the first of them current.
  void SelectSpans(std::initializer_list<int> spans) {
    plan->SetSelectedState(false);
    state.ClearCurrentItems(0);
    for (int n : spans) Span(n)->setSelected(true);
    state.setSelectedItem(pik_DraftSpan, *spans.begin());
    plan->setCurrentDraftSpan(Span(*spans.begin()));
    plan->UpdateSelectedItems();
  }
  void SelectWall() {
    plan->SetSelectedState(false);
    state.ClearCurrentItems(0);
    wall->setSelected(true);
    state.setSelectedItem(pik_Wall, 1);
  }
  VeskBracingWallDataClass* wall = nullptr;
  VeskSystemDataClass settings{nullptr};
  VeskPlanEditorState state;
  VeskPlanGeometryActions actions{state};
  TController undo;
  std::vector<QString> messages;
  std::vector<VeskUndoRedoEditTypeSet> kinds;
};

void ExpectAt(const TPoint3D& got, double x, double z, const char* what) {
  EXPECT_NEAR(got.X, x, 0.01) << what;
  EXPECT_NEAR(got.Y, 0, 0.01) << what;
  EXPECT_NEAR(got.Z, z, 0.01) << what;
}

}  // namespace

// One table: each entry's enabling and caption for the selection of the
// case ("Mirror wall" for one wall whatever else is selected).
TEST(PlanGeometryRules, EnablingAndCaptionsOfEveryKindOfEntry) {
  struct Case {
    A action;
    int walls, spans, lines, points, pipes;
    bool current, mirror, planes3D;
    bool enabled;
    const char* caption;
  } cases[] = {
      {A::MirrorWalls, 1, 0, 0, 0, 0, true, true, true, true, "Mirror wall"},
      {A::MirrorWalls, 1, 3, 0, 0, 0, true, true, true, true, "Mirror wall"},
      {A::MirrorWalls, 2, 0, 0, 0, 0, true, true, true, true, "Mirror walls"},
      {A::MirrorWalls, 1, 0, 0, 0, 0, true, false, true, false, "Mirror wall"},
      {A::MirrorDraftSpans, 0, 1, 0, 0, 0, true, true, true, true, "Mirror span"},
      {A::MirrorDraftSpans, 0, 2, 0, 0, 0, true, true, true, true, "Mirror spans"},
      {A::MirrorConstructionLines, 0, 0, 2, 0, 0, true, true, true, true, "Mirror construction lines"},
      {A::ClearMirrorItem, 0, 0, 0, 0, 0, false, true, true, true, "Clear mirror item"},
      {A::ClearMirrorItem, 0, 0, 0, 0, 0, false, false, true, false, "Clear mirror item"},
      {A::TranslateWall, 1, 0, 0, 0, 0, true, false, true, true, "Translate wall..."},
      {A::TranslateWall, 1, 0, 0, 0, 0, false, false, true, false, "Translate wall..."},
      {A::TranslateNode3D, 0, 0, 0, 2, 0, true, false, true, false, "Translate point..."},
      {A::TranslateNodeToPoint, 0, 0, 0, 1, 0, true, false, true, true, "to point"},
      {A::TranslateNodeToPoint, 0, 0, 0, 2, 0, true, false, true, false, "to point"},
      {A::TranslateNodeToStraightLine, 0, 0, 0, 2, 0, true, false, true, false, "to straight line"},
      {A::TranslateNodeToStraightLine, 0, 0, 0, 3, 0, true, false, true, true, "to straight line"},
      {A::ExtendDraftSpanByLength, 0, 3, 0, 0, 0, true, false, true, true, "by length..."},
      {A::ExtendDraftSpanToPoint, 0, 2, 0, 0, 0, true, false, true, false, "to point"},
      {A::IntersectConstructionLine, 0, 0, 1, 0, 0, true, false, true, true, "Intersect construction line"},
      {A::BreakWall, 2, 0, 0, 0, 0, true, false, true, false, "Break wall ..."},
      {A::BreakSpan, 0, 1, 0, 0, 0, true, false, true, true, "Break span ..."},
      {A::MergeSpans, 0, 1, 0, 0, 0, true, false, true, false, "Merge spans"},
      {A::MergeSpans, 0, 2, 0, 0, 0, false, false, true, true, "Merge spans"},
      {A::SwapWallEnds, 2, 0, 0, 0, 0, true, false, true, true, "Swap wall ends"},
      {A::SetTopWallHeight, 1, 0, 0, 0, 0, true, false, false, false, "Set top wall height"},
      {A::SetTopWallHeightFrontOut, 1, 0, 0, 0, 0, true, false, true, true, "front out"},
      {A::SendToBackDraftSpan, 0, 2, 0, 0, 0, true, false, true, false, "Send to back"},
      {A::SpanEndCutEdit, 0, 1, 0, 0, 0, true, false, true, true, "Span end cuts..."},
      {A::PipeEndCutEdit, 0, 0, 0, 0, 1, true, false, true, true, "Pipe end cuts..."},
      {A::PipeEndCutEdit, 0, 0, 0, 0, 2, true, false, true, false, "Pipe end cuts..."},
  };
  for (const Case& c : cases) {
    PlanGeometryContext x;
    x.plan.selectedWalls = c.walls;
    x.plan.selectedSpans = c.spans;
    x.plan.selectedConstructionLines = c.lines;
    x.plan.selectedPoints = c.points;
    x.selectedPipes = c.pipes;
    x.plan.currentWall = x.plan.currentSpan = x.plan.currentConstructionLine = x.plan.currentPoint = x.currentPipe =
        c.current;
    x.mirrorItem = c.mirror;
    x.drawingPlanes3D = c.planes3D;
    SCOPED_TRACE(PlanGeometryActionName(c.action).toStdString() + " " + std::to_string(c.walls) + "/" +
                 std::to_string(c.spans) + "/" + std::to_string(c.points));
    EXPECT_EQ(PlanGeometryActionEnabled(c.action, x), c.enabled);
    EXPECT_EQ(PlanGeometryActionCaption(c.action, x), QLatin1String(c.caption));
  }
}

// One table of the verbs: the span group refusal comes before the wall
// stud one, one selected span reads "Selected span", more "Some of".
TEST(PlanGeometryRules, GuardTextsPerVerbGroupFirst) {
  struct Case {
    SpanEditVerb verb;
    const char* verbText;
  } verbs[] = {{SpanEditVerb::Broken, "broken"},
               {SpanEditVerb::Extended, "extended"},
               {SpanEditVerb::Intersected, "intersected"},
               {SpanEditVerb::Swapped, "swapped"},
               {SpanEditVerb::Translated, "translated"}};
  for (const Case& v : verbs) {
    const QString verb = QLatin1String(v.verbText);
    SCOPED_TRACE(v.verbText);
    EXPECT_EQ(SpanEditRefusal(v.verb, true, true, 1),
              QStringLiteral("Selected span is part of a Span Group and cannot be ") + verb + QLatin1Char('.'));
    EXPECT_EQ(SpanEditRefusal(v.verb, true, false, 3),
              QStringLiteral("Some of the selected spans are part of Span Group and cannot be ") + verb + QLatin1Char('.'));
    EXPECT_EQ(SpanEditRefusal(v.verb, false, true, 1),
              QStringLiteral("Selected span is Wall Stud and can not be ") + verb + QLatin1Char('.'));
    EXPECT_EQ(SpanEditRefusal(v.verb, false, true, 2),
              QStringLiteral("Some of the selected spans are Wall Studs and can not be ") + verb + QLatin1Char('.'));
    EXPECT_TRUE(SpanEditRefusal(v.verb, false, false, 2).isEmpty());
  }
  // Merging: group, then stud, then a beam/column mark.
  EXPECT_EQ(SpanMergeRefusal(true, true, true),
            QStringLiteral("Some of the selected spans are part of Span Group and cannot be merged."));
  EXPECT_EQ(SpanMergeRefusal(false, true, true),
            QStringLiteral("Some of the selected spans are Wall Studs and can not be merged."));
  EXPECT_TRUE(SpanMergeRefusal(false, false, true).startsWith(
      QStringLiteral("Some of selected spans are linked to VESKComp member(s) and cannot be merged.\n")));
  EXPECT_EQ(SpanBreakRefusal(true, 1), QStringLiteral("Selected span is a VESKcomp member and cannot be broken down."));
  EXPECT_EQ(SpanBreakRefusal(true, 2),
            QStringLiteral("Some of the selected spans are VESKcomp members and cannot be broken down."));
  EXPECT_TRUE(SpanBreakRefusal(false, 1).isEmpty());
  EXPECT_EQ(WallBreakRefusal(100), QStringLiteral("Selected wall cannot be broken down.\nMinimum wall length allowed is 100 mm."));
}

// The dialogs' numbers: X 500, Y 200 with "Left" and "Down" move by
// (-500, -200); a distance of 300 square to a span along +x is (0, 300)
// on its left and (0, -300) on its right; the 3000 span lengthened by 600
// at its start is 3600 long, by -600 2400.
TEST(PlanGeometryRules, TranslateOffsetsAndExtendedEnds) {
  VeskTranslateEntries e;
  e.start = {0, 2000};
  e.end = {3000, 2000};
  e.x = 500;
  e.y = 200;
  e.left = e.down = true;
  EXPECT_EQ(TranslateOffset(e), QPointF(-500, -200));
  e.left = e.down = false;
  EXPECT_EQ(TranslateOffset(e), QPointF(500, 200));
  e.perpendicular = true;
  e.distance = 300;
  e.left = true;
  EXPECT_NEAR(TranslateOffset(e).x(), 0, 1e-9);
  EXPECT_NEAR(TranslateOffset(e).y(), 300, 1e-9);
  e.left = false;
  EXPECT_NEAR(TranslateOffset(e).y(), -300, 1e-9);
  // No line, no perpendicular: nothing moves (and nothing not finite).
  e.end = e.start;
  EXPECT_EQ(TranslateOffset(e), QPointF(0, 0));

  const TPoint3D a{0, 0, -2000}, b{3000, 0, -2000};
  struct Case {
    double dStart, dEnd, length, startX, endX;
  } cases[] = {{600, 0, 3600, -600, 3000}, {-600, 0, 2400, 600, 3000}, {0, 450, 3450, 0, 3450}, {0, 0, 3000, 0, 3000}};
  for (const Case& c : cases) {
    const VeskExtendedEnds r = ExtendEnds(a, b, 3000, c.dStart, c.dEnd);
    EXPECT_NEAR(r.length, c.length, 0.01);
    ExpectAt(r.start, c.startX, -2000, "new start");
    ExpectAt(r.end, c.endX, -2000, "new end");
    ExpectAt(r.offsetI, c.startX, 0, "start's move");
    ExpectAt(r.offsetJ, c.endX - 3000, 0, "end's move");
  }
  const VeskExtendedEnds none = ExtendEnds(a, a, 0, 600, 600);
  EXPECT_TRUE(std::isfinite(none.length));
  EXPECT_EQ(none.length, 0);
  ExpectAt(none.offsetI, 0, 0, "an object of no length keeps its ends");
}

// Every edit is one command: Undo gives the plan's XML back byte for byte,
// Redo the edited plan again.
TEST(PlanGeometryActionsTest, EachEditIsOneCommandUndoneByteForByte) {
  struct Case {
    const char* what;
    std::function<void(GeometryPlan&)> select;
    std::function<bool(GeometryPlan&)> edit;
    VeskUndoRedoEditTypeSet kind;
  } cases[] = {
      {"translate spans", [](GeometryPlan& p) { p.SelectSpans({1, 3}); },
       [](GeometryPlan& p) {
         return p.actions.Translate(p.Span(1), VeskPlanGeometryActions::PlaneVector(*p.plane, -500, -200), false, false,
                                    false);
       },
       uret_BracingModel},
      {"translate 3D", [](GeometryPlan& p) { p.SelectSpans({1}); },
       [](GeometryPlan& p) { return p.actions.Translate(p.Span(1), TPoint3D{0, 300, 0}, true, true, true); },
       uret_BracingModel},
      {"line up points",
       [](GeometryPlan& p) {
         p.plan->SetSelectedState(false);
         p.plan->GetNode(1)->setSelected(true);
         p.plan->FindNodeAtPoint({1500, 0, -3000}, 1)->setSelected(true);
         p.plan->FindNodeAtPoint({3000, 0, -4000}, 1)->setSelected(true);
       },
       [](GeometryPlan& p) { return p.actions.LineUpPoints(); }, uret_BracingNodes},
      {"extend by offsets", [](GeometryPlan& p) { p.SelectSpans({1}); },
       [](GeometryPlan& p) {
         const VeskExtendedEnds r = ExtendEnds({0, 0, -2000}, {3000, 0, -2000}, 3000, 600, 0);
         return p.actions.ExtendByOffsets(p.Span(1), r.offsetI, r.offsetJ, false, false, false);
       },
       uret_BracingModel},
      {"extend to a span", [](GeometryPlan& p) { p.SelectSpans({3}); },
       [](GeometryPlan& p) { return p.actions.ExtendTo(p.Span(3), p.Span(2), eot_Straight); }, uret_BracingModel},
      {"break the wall", [](GeometryPlan& p) { p.SelectWall(); },
       [](GeometryPlan& p) {
         SelectPointDataType at;
         at.StartPoint = {1200, 0, 0};
         return p.actions.Break(det_Wall, at);
       },
       uret_BracingModel},
      {"merge spans", [](GeometryPlan& p) { p.SelectSpans({3, 4}); },
       [](GeometryPlan& p) { return p.actions.Merge(det_DraftSpan); }, uret_BracingModel},
      {"swap wall ends", [](GeometryPlan& p) { p.SelectWall(); },
       [](GeometryPlan& p) { return p.actions.SwapEnds(det_Wall); }, uret_BracingModel},
      {"mirror as new items",
       [](GeometryPlan& p) {
         p.SelectSpans({3});
         p.plan->setMirrorItem(p.wall);
       },
       [](GeometryPlan& p) { return p.actions.Mirror(det_DraftSpan, true); }, uret_BracingModel},
      {"mirror by moving",
       [](GeometryPlan& p) {
         p.SelectSpans({2});
         p.plan->setMirrorItem(p.wall);
       },
       [](GeometryPlan& p) { return p.actions.Mirror(det_DraftSpan, false); }, uret_BracingModel},
      {"swap span ends", [](GeometryPlan& p) { p.SelectSpans({1}); },
       [](GeometryPlan& p) { return p.actions.SwapEnds(det_DraftSpan); }, uret_BracingModel},
      {"intersect: a point at the crossing", [](GeometryPlan& p) { p.SelectSpans({2}); },
       [](GeometryPlan& p) { return p.actions.ExtendTo(p.Span(2), p.Span(3), eot_Intersect); }, uret_BracingModel},
      {"break a span", [](GeometryPlan& p) { p.SelectSpans({1}); },
       [](GeometryPlan& p) {
         SelectPointDataType at;
         at.StartPoint = {1000, 0, -2000};
         return p.actions.Break(det_DraftSpan, at);
       },
       uret_BracingModel},
      {"translate the wall", [](GeometryPlan& p) { p.SelectWall(); },
       [](GeometryPlan& p) {
         return p.actions.Translate(p.wall, VeskPlanGeometryActions::PlaneVector(*p.plane, 0, 300), true, true, false);
       },
       uret_BracingModel},
      {"send to back", [](GeometryPlan& p) { p.SelectSpans({3}); },
       [](GeometryPlan& p) { return p.actions.SendToBack(); }, uret_BracingModel},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GeometryPlan p;
    c.select(p);
    const QString before = PlanXml(*p.plan);
    const QByteArray beforeBytes = PlanBytes(*p.plan);
    ASSERT_TRUE(c.edit(p));
    EXPECT_EQ(p.undo.undoCount(), 1);
    EXPECT_EQ(p.kinds, std::vector<VeskUndoRedoEditTypeSet>{c.kind});
    EXPECT_TRUE(p.messages.empty());
    const QString after = PlanXml(*p.plan);
    const QByteArray afterBytes = PlanBytes(*p.plan);
    EXPECT_NE(afterBytes, beforeBytes);
    p.undo.Undo(&p.job);
    EXPECT_TRUE(PlanXml(*p.plan) == before) << "Undo gives the plan back";
    p.undo.Redo(&p.job);
    EXPECT_TRUE(PlanXml(*p.plan) == after) << "Redo repeats it";
  }
}

// The moves by hand: the plane offset (-500, -200) is global (-500, 0,
// +200); the end points move with the span only when asked, else span 2
// stays on the old point. Lined-up points lie on the line of the two
// farthest apart; a break leaves 1200 + 2400; a merge's item is current.
TEST(PlanGeometryActionsTest, WhatEachEditMoves) {
  {
    GeometryPlan p;
    p.SelectSpans({1});
    ASSERT_TRUE(p.actions.Translate(p.Span(1), VeskPlanGeometryActions::PlaneVector(*p.plane, -500, -200), false,
                                    false, false));
    ExpectAt(p.Span(1)->INode()->point(), -500, -1800, "span 1 start");
    ExpectAt(p.Span(1)->JNode()->point(), 2500, -1800, "span 1 end");
    ExpectAt(p.Span(2)->INode()->point(), 3000, -2000, "span 2 stays on the old point");
  }
  {
    GeometryPlan p;
    p.SelectSpans({1});
    ASSERT_TRUE(p.actions.Translate(p.Span(1), VeskPlanGeometryActions::PlaneVector(*p.plane, -500, -200), true,
                                    true, false));
    ExpectAt(p.Span(1)->JNode()->point(), 2500, -1800, "span 1 end");
    ExpectAt(p.Span(2)->INode()->point(), 2500, -1800, "span 2 follows the point");
  }
  {
    // A move of 1 mm or less changes nothing and records nothing.
    GeometryPlan p;
    p.SelectSpans({1});
    EXPECT_FALSE(p.actions.Translate(p.Span(1), TPoint3D{0.5f, 0, 0}, true, true, false));
    EXPECT_EQ(p.undo.undoCount(), 0);
  }
  {
    GeometryPlan p;
    p.SelectSpans({1});
    const VeskExtendedEnds r = ExtendEnds({0, 0, -2000}, {3000, 0, -2000}, 3000, 600, 0);
    ASSERT_TRUE(p.actions.ExtendByOffsets(p.Span(1), r.offsetI, r.offsetJ, false, false, false));
    EXPECT_NEAR(p.Span(1)->spanLength(), 3600, 0.01);
  }
  {
    GeometryPlan p;
    p.SelectWall();
    SelectPointDataType at;
    at.StartPoint = {1200, 0, 0};
    ASSERT_TRUE(p.actions.Break(det_Wall, at));
    ASSERT_EQ(p.plan->numberOfWallData(), 2);
    EXPECT_EQ(p.plan->GetWallData(1)->wallLength() + p.plan->GetWallData(2)->wallLength(), 3600);
    EXPECT_EQ(p.state.selectedItem(pik_Wall), -1);
    EXPECT_EQ(p.plan->numberOfSelectedWallData(), 0);
  }
  {
    // Sent to back: the next drawing number, which an Undo takes back.
    GeometryPlan p;
    p.SelectSpans({3});
    const int was = p.Span(3)->drawingNumber();
    ASSERT_TRUE(p.actions.SendToBack());
    EXPECT_GT(p.Span(3)->drawingNumber(), was);
    p.undo.Undo(&p.job);
    EXPECT_EQ(p.Span(3)->drawingNumber(), was);
  }
  {
    // Spans 3 and 4 in one line: one span of 3000, the last of the list, current.
    GeometryPlan p;
    p.SelectSpans({3, 4});
    ASSERT_TRUE(p.actions.Merge(det_DraftSpan));
    ASSERT_EQ(p.plan->numberOfDraftSpans(), 3);
    EXPECT_EQ(p.state.selectedItem(pik_DraftSpan), 3);
    EXPECT_NEAR(p.Span(3)->spanLength(), 3000, 0.01);
  }
}

// The front-out top of the wall (0,0,0)-(3600,0,0) raised to a roof plane
// through the line (0,2400,-1000)-(3600,3000,-1000) level across the wall:
// 2400 at x = 0 and 2400 + 600 = 3000 at x = 3600; the inner face keeps
// 2400, and the front-out studs are made again to the new top. One
// command; a plane below the wall changes nothing, records none.
TEST(PlanGeometryActionsTest, TopWallHeightMeetsASlopedPlane) {
  GeometryPlan p;
  auto* line = p.plan->CreateAndAddConstructionSpan(DrawnLine({0, 2400, -1000}, {3600, 3000, -1000}, true));
  VeskDrawingPlaneClass* roof = p.plan->AddPlaneForObject1(line, {0, 0, 1}, true, false);
  ASSERT_TRUE(roof);
  // The wall's studs by its rules, as the wall data editor makes them.
  VeskBracingWallStudRulesClass* rules = p.wall->FindStudRules(wpt_FrontOut);
  rules->setApply(true);
  rules->setApplyGeneral(true);
  p.plan->RenumberComponents();
  p.plan->FixUp();
  p.wall->RecalculateAllStuds();
  auto tallestFrontOutStud = [&p] {
    double top = 0;
    for (int i = 1; i <= p.plan->numberOfDraftSpans(); ++i)
      if (auto* s = dynamic_cast<VeskDraftWallSpanClass*>(p.plan->GetDraftSpan(i));
          s && s->HasAsReference(p.wall) && s->wallPlaneType() == wpt_FrontOut)
        top = std::max({top, double(s->INode()->point().Y), double(s->JNode()->point().Y)});
    return top;
  };
  const double studsBefore = tallestFrontOutStud();
  ASSERT_GT(studsBefore, 0);
  EXPECT_LE(studsBefore, 2400.5);
  p.SelectWall();
  p.plan->setCurrentDrawingPlane(roof);
  const QString before = PlanXml(*p.plan);
  ASSERT_TRUE(p.actions.TopWallHeight(wpt_FrontOut));
  EXPECT_EQ(p.undo.undoCount(), 1);
  const auto* top = p.wall->outWallHeight()->topEdge();
  EXPECT_EQ(std::min(top->startHeight(), top->endHeight()), 2400);
  EXPECT_EQ(std::max(top->startHeight(), top->endHeight()), 3000);
  EXPECT_EQ(p.wall->inWallHeight()->topEdge()->startHeight(), 2400);
  // The studs follow the new top: the tallest now reaches past 2400.
  EXPECT_GT(tallestFrontOutStud(), studsBefore + 100);
  EXPECT_EQ(p.state.selectedItem(pik_Wall), -1);
  p.undo.Undo(&p.job);
  EXPECT_TRUE(PlanXml(*p.plan) == before);

  GeometryPlan q;
  q.SelectWall();
  q.plane->setOrigin({0, -100, 0});
  q.plan->setCurrentDrawingPlane(q.plane);
  const QString below = PlanXml(*q.plan);
  EXPECT_FALSE(q.actions.TopWallHeight(wpt_FrontOut));
  EXPECT_EQ(q.undo.undoCount(), 0);
  EXPECT_TRUE(PlanXml(*q.plan) == below);
}

// Refusals: told, no command, the plan as it was. A break that leaves a
// piece under 100 mm (99 mm from the end here); points already in a line;
// a span group before a wall stud; a stud's point that may not move.
TEST(PlanGeometryActionsTest, RefusalsRecordNothing) {
  {
    GeometryPlan p;
    p.SelectWall();
    const QString before = PlanXml(*p.plan);
    SelectPointDataType at;
    at.StartPoint = {3501, 0, 0};
    EXPECT_FALSE(p.actions.Break(det_Wall, at));
    EXPECT_EQ(p.messages, std::vector<QString>{WallBreakRefusal(100)});
    EXPECT_EQ(p.plan->numberOfWallData(), 1) << "the wall stays whole";
    EXPECT_EQ(p.undo.undoCount(), 0) << "no command that changes nothing";
    EXPECT_TRUE(PlanXml(*p.plan) == before);
  }
  {
    // A break at the wall's own end splits nothing: no command either.
    GeometryPlan p;
    p.SelectWall();
    const QString before = PlanXml(*p.plan);
    SelectPointDataType at;
    at.StartPoint = {3600, 0, 0};
    EXPECT_FALSE(p.actions.Break(det_Wall, at));
    EXPECT_EQ(p.undo.undoCount(), 0);
    EXPECT_TRUE(PlanXml(*p.plan) == before);
  }
  {
    // Three points in a line (span 3's and 4's ends) move nowhere.
    GeometryPlan p;
    p.plan->SetSelectedState(false);
    for (double x : {0.0, 1500.0, 3000.0}) p.plan->FindNodeAtPoint({float(x), 0, -3000}, 1)->setSelected(true);
    const QString before = PlanXml(*p.plan);
    EXPECT_FALSE(p.actions.LineUpPoints());
    EXPECT_EQ(p.undo.undoCount(), 0);
    EXPECT_TRUE(PlanXml(*p.plan) == before);
  }
  {
    // Spans 3 and 4 in a group and one of them a wall's stud: the group is told.
    GeometryPlan p;
    VeskBracingSpanGroupClass* group = p.plan->CreateAndAddSpanGroup();
    p.Span(3)->setSpanGroup(group);
    auto* stud = p.plan->AddPlanItem<VeskDraftSpanClass>(std::make_unique<VeskDraftWallSpanClass>(p.plan));
    VeskDraftNodeClass* ends[2] = {p.plan->CreateAndAddDraftSpanNode({100, 0, 0}),
                                   p.plan->CreateAndAddDraftSpanNode({100, 2400, 0})};
    stud->setINode(ends[0]);
    stud->setJNode(ends[1]);
    for (VeskDraftNodeClass* n : ends) n->AddReference(stud);
    stud->AddReference(p.wall);
    ASSERT_TRUE(stud->isWallSpan());
    p.SelectSpans({3, 4, 5});
    const int before = p.plan->numberOfDraftSpans();
    EXPECT_FALSE(p.actions.Merge(det_DraftSpan));
    EXPECT_FALSE(p.actions.SwapEnds(det_DraftSpan));
    EXPECT_EQ(p.messages, (std::vector<QString>{
                              QStringLiteral("Some of the selected spans are part of Span Group and cannot be merged."),
                              QStringLiteral("Some of the selected spans are part of Span Group and cannot be swapped.")}));
    p.messages.clear();
    p.Span(3)->setSpanGroup(nullptr);
    EXPECT_FALSE(p.actions.Merge(det_DraftSpan));
    EXPECT_EQ(p.messages, std::vector<QString>{QStringLiteral("Some of the selected spans are Wall Studs and can not be merged.")});
    EXPECT_EQ(p.plan->numberOfDraftSpans(), before);
    EXPECT_EQ(p.undo.undoCount(), 0);
    // The stud's point may not move: "to point" and lining up refuse.
    p.messages.clear();
    p.plan->SetSelectedState(false);
    ends[0]->setSelected(true);
    EXPECT_EQ(p.actions.TranslateToPointRefusal(), QLatin1String(kWallStudNodeMessage));
    p.plan->FindNodeAtPoint({0, 0, -3000}, 1)->setSelected(true);
    p.plan->FindNodeAtPoint({3000, 0, -4000}, 1)->setSelected(true);
    EXPECT_FALSE(p.actions.LineUpPoints());
    EXPECT_EQ(p.messages, std::vector<QString>{QLatin1String(kWallStudNodesMessage)});
    EXPECT_EQ(p.undo.undoCount(), 0);
    p.plan->SetSelectedState(false);
    p.plan->FindNodeAtPoint({0, 0, -3000}, 1)->setSelected(true);
    EXPECT_TRUE(p.actions.TranslateToPointRefusal().isEmpty());
  }
  {
    // Extending an item to itself changes nothing.
    GeometryPlan p;
    p.SelectSpans({1});
    EXPECT_FALSE(p.actions.ExtendTo(p.Span(1), p.Span(1), eot_Straight));
    EXPECT_EQ(p.undo.undoCount(), 0);
  }
}

}  // namespace plan_geometry_actions
