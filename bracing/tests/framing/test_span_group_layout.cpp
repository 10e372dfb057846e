// Framing spans laid over span groups: the parallel layout, its end item
// and count, reuse of the group's spans on a relayout and the clipping to a
// non-convex outline.
#include <gtest/gtest.h>

#include <cmath>

#include "FramingMemberFixture.h"
#include "ParallelLayout.h"
#include "VeskDrawingPlane.h"

using namespace framing_test;

namespace {

struct GroupPlan : MemberPlan {
  GroupPlan() {
    plane = plan->CreateAndAddDrawingPlane(dpt_FloorPlane);
    group = plan->CreateAndAddSpanGroup();
  }
  // Plan points (x, y) are model (x, 0, -y).
  void Outline(std::initializer_list<TPointF> points) {
    for (const TPointF& p : points) group->CreateAndAddNode({p.X, 0, -p.Y});
  }
  void Lay(bool preview = false) { plan->CreateDrawMultipleDraftSpansForGroup(plane, preview, nullptr, group); }
  std::vector<VeskDraftSpanClass*> GroupSpans() const {
    std::vector<VeskDraftSpanClass*> out;
    for (int i = 1; i <= plan->numberOfDraftSpans(); ++i)
      if (plan->GetDraftSpan(i)->spanGroup() == group) out.push_back(plan->GetDraftSpan(i));
    return out;
  }
  // Plan heights (y) of the spans' I ends, in list order.
  std::vector<double> Heights() const {
    std::vector<double> out;
    for (VeskDraftSpanClass* s : GroupSpans()) out.push_back(std::round(-s->INode()->point().Z));
    return out;
  }
  VeskDrawingPlaneClass* plane = nullptr;
  VeskBracingSpanGroupClass* group = nullptr;
};

void Rectangle4000x3000(GroupPlan& g) { g.Outline({{0, 0}, {4000, 0}, {4000, 3000}, {0, 3000}}); }

}  // namespace

TEST(SpanGroupLayout, BottomToTopFillsAt450AndAnEndItemTouchesTheTop) {
  GroupPlan g;
  Rectangle4000x3000(g);
  g.group->setSpacing(450);
  g.group->setOriginPoint({0, 0});
  g.Lay();
  // 0, 450, ... 2700: 2700 / 450 + 1 = 7; 3150 lies beyond the top (3000).
  EXPECT_EQ(g.Heights(), (std::vector<double>{0, 450, 900, 1350, 1800, 2250, 2700}));
  for (VeskDraftSpanClass* s : g.GroupSpans()) EXPECT_NEAR(s->spanLength(), 4000, 1e-3);

  // The gap left, 3000 - 2700 = 300, is at least the minimum offset 10:
  // one more span on the top edge.
  g.group->setAddEndItem(true);
  g.group->setMinimumOffset(10);
  g.Lay();
  EXPECT_EQ(g.Heights(), (std::vector<double>{0, 450, 900, 1350, 1800, 2250, 2700, 3000}));
  // A minimum offset above the gap (301 > 300) gives none.
  g.group->setMinimumOffset(301);
  g.Lay();
  EXPECT_EQ(g.GroupSpans().size(), 7u);
}

TEST(SpanGroupLayout, WithoutFillInTheCountLimitsTheSpans) {
  GroupPlan g;
  Rectangle4000x3000(g);
  g.group->setFillIn(false);
  g.group->setNumberOf(3);
  g.Lay();
  EXPECT_EQ(g.Heights(), (std::vector<double>{0, 450, 900}));
}

TEST(SpanGroupLayout, TopAndBottomLaysDownFromTheOriginThenUpFromOneSpacingAbove) {
  TVeskRectF r;
  r.Left = 0, r.Right = 4000, r.Bottom = 0, r.Top = 3000;
  ParallelLayoutType l;
  l.Origin = {0, 1500};
  l.Spacing = 1000;
  l.Direction = dt_TopAndBottom;
  std::vector<float> ys;
  LayParallelLines(r, l, [&](const TPointF& a, const TPointF&) { ys.push_back(a.Y); });
  // Down: 1500, 500 (-500 lies below 0); up: 2500 (3500 lies above 3000).
  EXPECT_EQ(ys, (std::vector<float>{1500, 500, 2500}));
  // Columns at 90 degrees stepping right from the left edge: x = 0, 1000,
  // 2000, 3000 (4000 lies on the right edge), each from the top edge down.
  l.Origin = {0, 0};
  l.Angle = 90;
  l.Direction = dt_LeftRight;
  std::vector<float> xs;
  LayParallelLines(r, l, [&](const TPointF& a, const TPointF& b) {
    xs.push_back(a.X);
    EXPECT_FLOAT_EQ(a.Y, 3000);
    EXPECT_FLOAT_EQ(b.Y, 0);
    EXPECT_NEAR(b.X, a.X, 1e-3);
  });
  EXPECT_EQ(xs, (std::vector<float>{0, 1000, 2000, 3000}));
  // Steep rows stepping down from the top: the right end starts 4000 x
  // tan 80 = 22685 above the top and every row down to the one whose right
  // end passes the bottom is laid: (3000 + 22685) / 450 = 57.1, so 58 rows.
  l.Origin = {0, 3000};
  l.Angle = 80;
  l.Spacing = 450;
  l.Direction = dt_TopBottom;
  int rows = 0;
  LayParallelLines(r, l, [&](const TPointF&, const TPointF&) { ++rows; });
  EXPECT_EQ(rows, 58);
  // A spacing that would never step ends at once.
  l.Spacing = 0;
  ys.clear();
  LayParallelLines(r, l, [&](const TPointF& a, const TPointF&) { ys.push_back(a.Y); });
  EXPECT_TRUE(ys.empty());
}

TEST(SpanGroupLayout, ARelayoutReusesTheOldSpansWithTheirNamesAndRemovesTheRest) {
  GroupPlan g;
  Rectangle4000x3000(g);
  g.Lay();
  std::vector<VeskDraftSpanClass*> old = g.GroupSpans();
  ASSERT_EQ(old.size(), 7u);
  QStringList names;
  for (VeskDraftSpanClass* s : old) names << s->name();
  const int nodes = g.plan->numberOfNodes();
  g.group->setSpacing(600);
  g.Lay();
  // 0, 600, ... 2400: five lines; 3000 lies on the top and is no end item.
  EXPECT_EQ(g.Heights(), (std::vector<double>{0, 600, 1200, 1800, 2400}));
  std::vector<VeskDraftSpanClass*> now = g.GroupSpans();
  ASSERT_EQ(now.size(), 5u);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(now[size_t(i)], old[size_t(i)]);
    EXPECT_EQ(now[size_t(i)]->name(), names[i]);
  }
  // The two spans left over went with their nodes.
  EXPECT_EQ(g.plan->numberOfNodes(), nodes - 4);
  for (int i = 1; i <= g.plan->numberOfDraftSpans(); ++i) EXPECT_FALSE(g.plan->GetDraftSpan(i)->process());
}

TEST(SpanGroupLayout, APreviewDrawsLinesAndChangesNoSpan) {
  GroupPlan g;
  Rectangle4000x3000(g);
  g.Lay(true);
  EXPECT_EQ(g.plan->numberOfDraftSpans(), 0);
  EXPECT_EQ(g.plan->numberOfDraftSpanLines(), 7);
}

TEST(SpanGroupLayout, NewSpansAreDescribedByTheGroupWhenItSaysSo) {
  GroupPlan g;
  Rectangle4000x3000(g);
  g.group->setFillIn(false);
  g.group->setNumberOf(1);
  g.Lay();
  ASSERT_EQ(g.GroupSpans().size(), 1u);
  EXPECT_EQ(g.GroupSpans()[0]->description(), QStringLiteral("span 1"));
  EXPECT_EQ(g.GroupSpans()[0]->spacing(), 450);
  g.plan->RemoveDraftSpan(g.GroupSpans()[0]);
  g.group->setUserDescription(true);
  g.group->setDescription(QStringLiteral("Floor joist"));
  g.Lay();
  EXPECT_EQ(g.GroupSpans()[0]->description(), QStringLiteral("Floor joist"));
}

TEST(SpanGroupLayout, AnLShapedOutlineLaysNothingOutsideIt) {
  GroupPlan g;
  // The notch x > 1000, y > 1000 lies outside.
  const QList<TPointF> outline{{0, 0}, {4000, 0}, {4000, 1000}, {1000, 1000}, {1000, 3000}, {0, 3000}};
  for (const TPointF& p : outline) g.group->CreateAndAddNode({p.X, 0, -p.Y});
  // y = 2500 - 0.75 x leaves the L at x = 1000 (y 1750), comes back at
  // y = 1000 (x 2000) and leaves through the bottom at x = 3333.
  g.group->setAngle(std::atan(-0.75) * 180 / M_PI);
  g.group->setOriginPoint({0, 2500});
  g.group->setSpacing(10000);
  g.group->setFillIn(false);
  g.group->setNumberOf(1);
  g.Lay();
  std::vector<VeskDraftSpanClass*> spans = g.GroupSpans();
  ASSERT_EQ(spans.size(), 2u) << "the piece across the notch is not laid";
  EXPECT_NEAR(spans[0]->spanLength(), 1250, 1);  // 0 to 1000 at 5/4
  EXPECT_NEAR(spans[1]->spanLength(), 1666.7, 1);  // 2000 to 3333 at 5/4

  // A whole fill: every span's middle lies in the L.
  g.group->setAngle(-20);
  g.group->setOriginPoint({0, 3000});
  g.group->setSpacing(300);
  g.group->setFillIn(true);
  g.group->setDirection(dt_TopBottom);
  g.Lay();
  ASSERT_FALSE(g.GroupSpans().empty());
  for (VeskDraftSpanClass* s : g.GroupSpans()) {
    const TPoint3D m = s->midPoint();
    const double x = m.X, y = -m.Z;
    EXPECT_FALSE(x > 1001 && y > 1001) << s->name().toStdString() << " at " << x << ", " << y;
  }
}

TEST(SpanGroupLayout, SeveralItemsAtOnceOverTheMarkedItems) {
  GroupPlan g;
  // Construction lines round 4000 x 3000, marked to process.
  const TPointF corners[] = {{0, 0}, {4000, 0}, {4000, 3000}, {0, 3000}};
  for (int i = 0; i < 4; ++i) {
    const TPointF a = corners[i], b = corners[(i + 1) % 4];
    g.plan->CreateAndAddConstructionSpan(DrawnLine({a.X, 0, -a.Y}, {b.X, 0, -b.Y}))->setProcess(true);
  }
  const TVeskRectF r = g.plan->FindBoundingRectOnPlaneProcess(g.plane);
  EXPECT_FLOAT_EQ(r.Left, 0);
  EXPECT_FLOAT_EQ(r.Right, 4000);
  EXPECT_FLOAT_EQ(r.Bottom, 0);
  EXPECT_FLOAT_EQ(r.Top, 3000);
  ParallelLayoutType l;
  l.Spacing = 1000;
  CreateNewItemDataType request;
  // A preview changes nothing.
  g.plan->CreateDrawMultipleItems(nullptr, g.plane, true, request, l, det_DraftSpan, nullptr);
  EXPECT_EQ(g.plan->numberOfDraftSpans(), 0);
  // Framing spans at 0, 1000 and 2000 (3000 lies on the top edge).
  g.plan->CreateDrawMultipleItems(nullptr, g.plane, false, request, l, det_DraftSpan, nullptr);
  ASSERT_EQ(g.plan->numberOfDraftSpans(), 3);
  for (int i = 1; i <= 3; ++i) {
    EXPECT_NEAR(g.plan->GetDraftSpan(i)->spanLength(), 4000, 1e-3);
    EXPECT_NEAR(-g.plan->GetDraftSpan(i)->INode()->point().Z, 1000.0 * (i - 1), 1e-3);
  }
}
