// The studs page's and the elevation's rules without a window: the grid's
// rows and texts, which span actions are open and their captions, deleting
// a user stud, points at locations along a span, a user stud from a point,
// and picking and dragging in the elevation.
#include <gtest/gtest.h>

#include <cmath>

#include "BracingWallFixture.h"
#include "PlanJobFixture.h"
#include "VeskBracingWallData.h"
#include "VeskBracingWallHeight.h"
#include "VeskBracingWallStudRules.h"
#include "VeskCompMember.h"
#include "VeskCompModel.h"
#include "VeskDraftNode.h"
#include "VeskDrawingPlane.h"
#include "VeskMaths.h"
#include "VeskWallStudsRules.h"

namespace wall_studs_rules_test {

using namespace wall_studs_rules;

// A 3600 long, 2400 high wall whose front-out face has its rules on (the
// other faces none), framed; a beam/column model for marks.
struct FramedWall : bracing_test::PlanJob {
  // The order matters: the heights and FixUp come before the studs are calculated, and the face is
  // chosen before its rules are turned on. The drawing plane is updated last, so that PointOnFace
  // and the cell texts use the front-out face.
  FramedWall() {
    // The marks test fetches this model through compModel() to make a member that uses a stud.
    job.setModuleModel(jm_Comp, std::make_unique<VeskCompModelClass>(&job));
    wall = bracing_test::AddModelWall(*plan, 3600, 0, 0, 0);
    for (VeskBracingWallHeightClass* h : {static_cast<VeskBracingWallHeightClass*>(wall->outWallHeight()),
                                          static_cast<VeskBracingWallHeightClass*>(wall->inWallHeight())}) {
      h->topEdge()->setStartHeight(2400);
      h->topEdge()->setEndHeight(2400);
    }
    plan->RenumberComponents();
    plan->FixUp();
    wall->setWallPlaneType(wpt_FrontOut);
    VeskBracingWallStudRulesClass* rules = wall->FindStudRules(wpt_FrontOut);
    rules->setApply(true);
    rules->setApplyGeneral(true);
    wall->RecalculateAllStuds();
    wall->UpdateDrawingPlane(wall->wallPlaneType());
  }
  // Looks only among the spans of the wall's current face, so the answer changes with
  // setWallPlaneType. Null when the face has no stud of that kind.
  VeskDraftWallSpanClass* FirstOfKind(WallStudTypeSet kind) {
    for (VeskDraftWallSpanClass* s : StudSpans(*plan, *wall))
      if (s->wallStudType() == kind) return s;
    return nullptr;
  }
  // A point of the plan on the face at (x, y) of its plane.
  VeskDraftNodeClass* PointOnFace(float x, float y) {
    // x runs along the wall and y up it, so (1000, 600) is 1000 mm along and 600 mm above the
    // base.
    return plan->CreateAndAddNode(wall->drawingPlane()->LocalToGlobal(TPointF{x, y}));
  }
  VeskBracingWallDataClass* wall = nullptr;
};

TEST(WallStudsRulesTest, EachStudKindReadsAsItsTypeText) {
  // Indexed by the value of the kind, so the order must follow the enumeration. "Jack" and
  // "Nogging" each stand twice because two kinds share the text.
  const char* const texts[] = {"User",      "Common",     "Common start", "Common end", "Top plate", "Bottom plate",
                               "Junction",  "Nogging",    "Jamb left",    "Jamb right", "Jack",      "Jack",
                               "Head",      "Sill",       "Lintel",       "Nogging"};
  // A kind added to the enumeration stops the build here until its text is added to the table.
  static_assert(std::size(texts) == WallStudTypeCount);
  for (int k = 0; k < WallStudTypeCount; ++k) EXPECT_EQ(StudTypeText(WallStudTypeSet(k)), QLatin1String(texts[k])) << k;
}

TEST(WallStudsRulesTest, TheGridListsTheCurrentFacesSpansOnlyWithTheirNodesInWholeMillimetres) {
  FramedWall p;
  const QList<VeskDraftWallSpanClass*> front = StudSpans(*p.plan, *p.wall);
  ASSERT_FALSE(front.isEmpty());
  for (VeskDraftWallSpanClass* s : front) EXPECT_EQ(s->wallPlaneType(), wpt_FrontOut);
  VeskDraftWallSpanClass* plate = p.FirstOfKind(wst_BottomPlate);
  ASSERT_TRUE(plate);
  // The 3 is the row's number as the caller gives it and comes back unchanged in the first cell;
  // it is not the span's own number.
  const QStringList cells = StudRowTexts(3, *plate, *p.wall->drawingPlane());
  ASSERT_EQ(cells.size(), 9);
  EXPECT_EQ(cells[0], QStringLiteral("3"));
  EXPECT_EQ(cells[2], QStringLiteral("Bottom plate"));
  EXPECT_EQ(cells[3], QString::number(plate->INode()->number()));
  const TPointF i = p.wall->drawingPlane()->GlobalToLocal(plate->INode()->point());
  EXPECT_EQ(cells[5], QString::number(std::lround(i.X)));
  EXPECT_EQ(cells[6], QString::number(std::lround(i.Y)));
  // The back face has no rules: switching to it lists nothing.
  p.wall->setWallPlaneType(wpt_BackIn);
  EXPECT_TRUE(StudSpans(*p.plan, *p.wall).isEmpty());
  // A span of another wall never lists.
  VeskBracingWallDataClass* other = bracing_test::AddModelWall(*p.plan, 3600, 0, 3600, -3000);
  // The front-out face has to be put back first. On the back face the list is empty and the loop
  // below would check nothing.
  p.wall->setWallPlaneType(wpt_FrontOut);
  for (VeskDraftWallSpanClass* s : StudSpans(*p.plan, *p.wall)) EXPECT_FALSE(s->HasAsReference(other));
}

TEST(WallStudsRulesTest, OnlyAUserStudCanBeDeletedAndNotOneAMarkIsMadeFrom) {
  FramedWall p;
  VeskDraftWallSpanClass* common = p.FirstOfKind(wst_Common);
  ASSERT_TRUE(common);
  EXPECT_FALSE(CanDeleteSpan(common)) << "generated studs change through their rules";
  EXPECT_FALSE(CanDeleteSpan(nullptr));
  // AddStudFromPoint takes its start from the plan's current node, so that is set before the call.
  p.plan->setCurrentDraftNode(p.PointOnFace(1000, 600));
  ASSERT_TRUE(AddStudFromPoint(*p.plan, *p.wall, dt_BottomTop));
  VeskDraftWallSpanClass* user = p.FirstOfKind(wst_User);
  ASSERT_TRUE(user);
  EXPECT_TRUE(CanDeleteSpan(user));

  // A mark made from it: refused, whether the stud is selected or only current.
  auto* beams = static_cast<VeskCompModelClass*>(p.job.compModel());
  auto* mark = dynamic_cast<VeskCompMemberClass*>(beams->CreateAndAddMember(false));
  mark->setMemberType(mt_CompDraft);
  // The mark refers to the stud by name in a text list. Emptying that list further down is enough
  // to release the stud.
  mark->setSpanList(user->name());
  p.plan->setCurrentDraftSpan(user);
  const int count = p.plan->numberOfDraftSpans();
  QString message;
  bool asked = false;
  // The assignment's value is returned, so this both records that the question was put and answers
  // it with yes.
  const auto yes = [&] { return asked = true; };
  // With the flag off, the span is still found through currentDraftSpan, so both ways of choosing
  // it meet the same refusal.
  for (bool selected : {true, false}) {
    user->setSelected(selected);
    EXPECT_EQ(DeleteCurrentSpan(*p.plan, true, yes, message), DeleteOutcome::Refused) << selected;
    EXPECT_EQ(message, QStringLiteral("Selected span is used by Comp member and can not be deleted."));
  }
  // The refusal comes before the question, so the user is not asked to confirm something that
  // cannot be done.
  EXPECT_FALSE(asked);
  EXPECT_EQ(p.plan->numberOfDraftSpans(), count);

  mark->setSpanList(QString());
  EXPECT_EQ(DeleteCurrentSpan(*p.plan, true, [] { return false; }, message), DeleteOutcome::NotConfirmed);
  EXPECT_EQ(p.plan->numberOfDraftSpans(), count);
  EXPECT_EQ(DeleteCurrentSpan(*p.plan, true, yes, message), DeleteOutcome::Deleted);
  EXPECT_TRUE(message.isEmpty());
  EXPECT_EQ(p.plan->numberOfDraftSpans(), count - 1);
  // The current span is cleared along with the deletion, so the plan does not go on pointing at a
  // stud that is gone.
  EXPECT_EQ(p.plan->currentDraftSpan(), nullptr);
}

TEST(WallStudsRulesTest, AStudFromAPointIsMadeOnlyWhereItIsLongerThanAMillimetre) {
  FramedWall p;
  const int count = p.plan->numberOfDraftSpans();
  // 2400 top edge: a point 0.5 mm below it has no stud upward.
  p.plan->setCurrentDraftNode(p.PointOnFace(1000, 2399.5f));
  EXPECT_FALSE(AddStudFromPoint(*p.plan, *p.wall, dt_BottomTop));
  // The space above the point is 2400 - 2399.5 = 0.5 mm, under the one millimetre limit, and the
  // call must leave the plan untouched when it returns false.
  EXPECT_EQ(p.plan->numberOfDraftSpans(), count) << "nothing made, nothing to record";
  // Downward it reaches the floor: 2399.5 long.
  EXPECT_TRUE(AddStudFromPoint(*p.plan, *p.wall, dt_TopBottom));
  EXPECT_EQ(p.plan->numberOfDraftSpans(), count + 1);
  p.plan->setCurrentDraftNode(nullptr);
  EXPECT_FALSE(AddStudFromPoint(*p.plan, *p.wall, dt_BottomTop)) << "no current point";
}

TEST(WallStudsRulesTest, PointsAtLocationsReuseAPointThereAndSkipWhatIsNoRatio) {
  FramedWall p;
  // A user stud from (1000, 600) up to the 2400 top: clear of the generated members' points.
  p.plan->setCurrentDraftNode(p.PointOnFace(1000, 600));
  ASSERT_TRUE(AddStudFromPoint(*p.plan, *p.wall, dt_BottomTop));
  VeskDraftWallSpanClass* plate = p.FirstOfKind(wst_User);
  ASSERT_TRUE(plate);
  // The stud runs from 600 to 2400, so ratio 0.5 is at a height of 1500.
  VeskDraftNodeClass* middle = p.plan->CreateAndAddNode(plate->GetPoint3DOnSpan(true, 0.5));
  // Counted after the middle point is made, so three locations must add only two points.
  const int points = p.plan->numberOfNodes();
  // Three equally spaced: the middle one is there already.
  VeskDraftNodeClass* last = PointsAtLocations(*p.plan, *plate, QStringLiteral("0.2500 0.5000 0.7500"));
  EXPECT_EQ(p.plan->numberOfNodes(), points + 2);
  ASSERT_TRUE(last);
  // The returned point is the one for the last location in the text, here 0.75.
  EXPECT_LT(Distance3D(last->point(), plate->GetPoint3DOnSpan(true, 0.75)), 0.01);
  EXPECT_EQ(p.plan->FindNodeAtPoint(plate->GetPoint3DOnSpan(true, 0.5), 0.01), middle);

  // A piece that is no number, not finite, or outside 0 to 1 is skipped without stopping the rest:
  // "0.1000 x 0.9000" still adds two. "0 1" adds none but returns a point, because the stud's end
  // nodes are found and reused, so a result does not mean that something was added.
  const struct {
    const char* locations;
    int added;
    bool found;
  } cases[] = {{"0.1000 x 0.9000", 2, true}, {"nan inf -inf", 0, false}, {"1.5 -0.1 1e400", 0, false},
               {"", 0, false}, {"0 1", 0, true} /* the stud's own ends */};
  for (const auto& c : cases) {
    const int before = p.plan->numberOfNodes();
    VeskDraftNodeClass* got = PointsAtLocations(*p.plan, *plate, QLatin1String(c.locations));
    EXPECT_EQ(p.plan->numberOfNodes() - before, c.added) << c.locations;
    EXPECT_EQ(got != nullptr, c.found) << c.locations;
    // New nodes take the numbers after the old count, so this visits just the ones this case added
    // and checks that no bad ratio reached a coordinate.
    for (int i = before + 1; i <= p.plan->numberOfNodes(); ++i) {
      const TPoint3D at = p.plan->GetNode(i)->point();
      EXPECT_TRUE(std::isfinite(at.X) && std::isfinite(at.Y) && std::isfinite(at.Z)) << c.locations;
    }
  }
}

TEST(WallStudsRulesTest, TheCopyAndPasteCaptionsNameTheSpanWhileOpen) {
  FramedWall p;
  VeskDraftWallSpanClass* span = p.FirstOfKind(wst_Common);
  ASSERT_TRUE(span);
  span->setDescription(QStringLiteral("stud"));
  // The caption carries the span's number and then its description in brackets. When the action is
  // closed, or there is no span, it falls back to the plain wording.
  const QString n = QString::number(span->number());
  EXPECT_EQ(CopySpanCaption(span, true), QStringLiteral("Copy span ") + n + QStringLiteral(" (stud) properties"));
  EXPECT_EQ(CopySpanCaption(span, false), QStringLiteral("Copy span properties"));
  EXPECT_EQ(PasteSpanCaption(span, true), QStringLiteral("Paste span ") + n + QStringLiteral(" (stud) properties"));
  EXPECT_EQ(PasteSpanCaption(nullptr, true), QStringLiteral("Paste span properties"));
}

TEST(WallStudsRulesTest, APlainClickSelectsOneItemAndAShiftClickTogglesIt) {
  // Three panels and two spans; the selected flags as the editor keeps them.
  ElevationCurrent current;
  // Items are numbered from 1, so each array has one element more than its list and element 0
  // stays unused.
  bool panel[4] = {}, span[3] = {};
  const auto clear = [&] {
    for (bool& b : panel) b = false;
    for (bool& b : span) b = false;
  };
  // Applies the answer as the editor would: clear first, then toggle. With panel 1 selected, a
  // plain click on panel 2 clears both and then turns 2 on. Toggling before clearing would leave
  // nothing selected.
  const auto click = [&](int list, int n, bool shift) {
    const int count = list == 21 ? 3 : 2;
    const ElevationClick c = ClickOnElevation(current, list, n, shift, count);
    if (c.clearFirst) clear();
    if (c.clearSelection) clear();
    if (c.toggle) (list == 21 ? panel[n] : span[n]) = !(list == 21 ? panel[n] : span[n]);
    return c;
  };
  // The steps share one state and must run in this order; each row gives the flags expected after
  // all the clicks up to it.
  const struct {
    int list, n;
    bool shift;
    bool panels[3], spans[2];
    const char* tab;
  } steps[] = {
      {21, 1, false, {true, false, false}, {false, false}, "Bracings"},
      {21, 2, false, {false, true, false}, {false, false}, "Bracings"},   // the first goes
      {21, 3, true, {false, true, true}, {false, false}, "Bracings"},     // added
      {21, 3, true, {false, true, false}, {false, false}, "Bracings"},    // taken out again
      {27, 1, false, {false, false, false}, {true, false}, "Studs"},      // panels cleared
      {27, 2, true, {false, false, false}, {true, true}, "Studs"},
  };
  for (const auto& s : steps) {
    const ElevationClick c = click(s.list, s.n, s.shift);
    EXPECT_EQ(c.tab, QLatin1String(s.tab)) << s.list << " " << s.n;
    for (int i = 0; i < 3; ++i) EXPECT_EQ(panel[i + 1], s.panels[i]) << s.list << " " << s.n << " panel " << i + 1;
    for (int i = 0; i < 2; ++i) EXPECT_EQ(span[i + 1], s.spans[i]) << s.list << " " << s.n << " span " << i + 1;
  }
  // The last step was a Shift-click on span 2, yet span 1 from the plain click before it is still
  // current.
  EXPECT_EQ(current[ElevationKind::Span], 1) << "a Shift-click keeps the current span";
  EXPECT_EQ(current[ElevationKind::Panel], -1);
  EXPECT_TRUE(click(27, 1, false).focusRow);
  // Item 1 of list 26 has no page of its own, so the tab is empty and no row takes the focus, but
  // the click still ends the span's turn as the current item.
  const ElevationClick line = ClickOnElevation(current, 26, 1, false, 2);
  EXPECT_TRUE(line.clearFirst) << "a span was current";
  EXPECT_TRUE(line.tab.isEmpty());
  EXPECT_FALSE(line.focusRow);
  EXPECT_EQ(current[ElevationKind::Span], -1);
  // Out of range or of no kind: nothing toggles.
  EXPECT_FALSE(ClickOnElevation(current, 21, 4, false, 3).toggle);
  // Item 4 of a list of 3 toggles nothing, but the call still changes the current items, so a
  // caller cannot take a click without a toggle as one without effect.
  EXPECT_EQ(current[ElevationKind::WallLine], -1) << "the other kinds are reset all the same";
  EXPECT_FALSE(ClickOnElevation(current, 25, 1, false, 3).known) << "the wall itself is no kind";
}

TEST(WallStudsRulesTest, ADragMovesPastTwoPixelsByWholeMillimetres) {
  const struct {
    QPoint to;
    bool moves;
  } cases[] = {{{2, 0}, false}, {{0, -2}, false}, {{2, 2}, false}, {{3, 0}, true}, {{0, -3}, true}, {{-3, 1}, true}};
  for (const auto& c : cases) EXPECT_EQ(DragMoves({100, 100}, QPoint(100, 100) + c.to), c.moves) << c.to.x() << "," << c.to.y();
  // 1000.4 to 1250.6: 1251 - 1000 = 251; -0.4 to 99.5: 100 - 0 = 100.
  EXPECT_EQ(DragDelta({1000.4f, -0.4f}, {1250.6f, 99.5f}), (TPoint{251, 100}));
  // An end that is not a number or is infinite gives no movement on its axis, so it cannot reach
  // the conversion to whole millimetres.
  EXPECT_EQ(DragDelta({0, 0}, {std::nanf(""), HUGE_VALF}), (TPoint{0, 0}));
}

}  // namespace wall_studs_rules_test
