/*
 * Tests how the member diagrams are selected, laid out and drawn. The path runs from the actions
 * stored at check points, through the count of action kinds that are not zero, to the strips the
 * page is divided into, and then to the callbacks of a CompDiagramPainter that draw in each strip.
 * The callbacks here draw nothing; they note the combination, axis, set or box height in force at
 * the moment they run. Drawing changes the member's current combination and axis and some settings
 * for its duration, so several tests also check that the earlier values are back afterwards.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "../engine/driver/DriverTestSupport.h"
#include "InternalActions.h"
#include "MemberDiagrams.h"
#include "ReportTestSupport.h"
#include "VeskCompCheckPoint.h"

namespace {

// Fixture with a member built from the positions 0 and 4000 and combination 1 applied about X. It
// has no actions until a test adds them with Act, so each test decides which kinds are not zero.
struct MemberDiagramTest : driver_test::DriverTest {
  VeskSystemDataClass settings{nullptr};
  void SetUp() override {
    DriverTest::SetUp();
    ASSERT_TRUE(geometry_test::GuiApplication());
    Build({0, 4000});
    Apply(X(), 1);
  }
  // An unfactored action of load case 1 at a point.
  static void Act(VeskCompBasicCheckPointClass* p, ActionTypeSet type, double value) {
    // The value is stored before any factor. A combination multiplies it when it is read: -10
    // counts as 10 with the factor 1.0 and as 15 with 1.5.
    p->SetInternalAction(type)->GetLoadCaseData(1)->setApplied(value);
  }
};

}  // namespace

TEST(CombinationSets, IndicesOutsideOneToThirtyOneAddNothing) {
  // Combination n is bit n of a 32-bit set, so 1 gives 2 and bit 0 stays unused. An index of 32
  // would shift past the width of the type, which C++ leaves undefined, so it has to be caught
  // before the shift.
  EXPECT_EQ(CombinationSetOf(1), 2u);
  EXPECT_EQ(CombinationSetOf(31), 1u << 31);
  EXPECT_EQ(CombinationSetOf(0), 0u);
  EXPECT_EQ(CombinationSetOf(32), 0u);
  EXPECT_TRUE(InCombinationSet(CombinationSetOf(3) | CombinationSetOf(5), 5));
  EXPECT_FALSE(InCombinationSet(CombinationSetOf(3), 4));
}

TEST_F(MemberDiagramTest, ActionKindsAndTheirLargestValue) {
  auto* p1 = Point(1000);
  auto* p2 = Point(2000);
  Act(p1, at_Moment, 6);
  Act(p2, at_Moment, -10);   // the largest by size
  Act(p2, at_Combined, 0.5);  // flagged, never counted
  EXPECT_DOUBLE_EQ(GetMaxAbsInternalAction(lat_XAxis, at_Moment, *member, 0, 1), 10.0);  // |-10 x 1.0|
  // The last argument is the combination; 0 names none, so nothing is found although moments are
  // stored.
  EXPECT_EQ(GetMaxAbsInternalAction(lat_XAxis, at_Moment, *member, 0, 0), 0.0);
  EXPECT_EQ(GetMaxAbsInternalAction(lat_XAxis, at_Shear, *member, 0, 1), 0.0);
  ActionKindFlags flags{};
  // The count and the flags differ on purpose: moment and combined are both flagged, but the
  // result is 1 because combined does not get a strip of its own.
  EXPECT_EQ(MarkNonZeroActionKinds(lat_XAxis, *member, flags, false, 0, 1), 1);
  EXPECT_TRUE(flags[at_Moment]);
  EXPECT_TRUE(flags[at_Combined]);
  EXPECT_FALSE(flags[at_Dynamic]);
  // Passing true flags the dynamic kind as well, although no such action is stored, and the count
  // stays 1.
  EXPECT_EQ(MarkNonZeroActionKinds(lat_XAxis, *member, flags, true, 0, 1), 1);
  EXPECT_TRUE(flags[at_Dynamic]);
  // A factor of 1.5 in combination 2.
  Apply(X(), 2, 1.5);
  EXPECT_DOUBLE_EQ(GetMaxAbsInternalAction(lat_XAxis, at_Moment, *member, 0, 2), 15.0);
}

TEST(CompDiagramLayouts, StripsFollowTheCountOfActionKinds) {
  const QRect area(0, 0, 1000, 700);
  // No action at all: three strips for the sizes, a load diagram two high.
  CompDiagramLayout l = LayOutCompDiagrams(area, 0, false, false, 40);
  EXPECT_EQ(l.strips, 3);
  EXPECT_DOUBLE_EQ(l.stripHeight, 140.0);  // 700 / (3 + 2)
  // The load diagram takes two strips, 2 x 140 = 280, and the results start right below it.
  EXPECT_EQ(l.loadRect, QRect(0, 0, 1000, 280));
  EXPECT_EQ(l.firstResultRect.top(), 280);
  // A column of two kinds: strips side by side, results to the left.
  l = LayOutCompDiagrams(area, 2, true, false, 40);
  EXPECT_DOUBLE_EQ(l.stripWidth, 250.0);  // 1000 / (2 + 2)
  // The load diagram fills the two strips on the right, from 500 to 1000. The first result stands
  // at 250 and the step of -250 puts the second at 0.
  EXPECT_EQ(l.loadRect, QRect(500, 0, 500, 700));
  EXPECT_EQ(l.firstResultRect.left(), 250);
  EXPECT_EQ(l.resultStep, QPoint(-250, 0));
  // Beams drawn down the page: loads on the left half, results on the right.
  l = LayOutCompDiagrams(area, 2, false, true, 40);
  EXPECT_EQ(l.loadRect, QRect(0, 0, 500, 700));
  // The two kinds share the height of the right half: 700 / 2 = 350 each.
  EXPECT_EQ(l.firstResultRect, QRect(500, 0, 500, 350));
}

TEST(CompDiagramLayouts, MarginsOfPrintedAndScreenDiagrams) {
  const TVeskRectF beam = CompDiagramMargins(1, 10, false, true);
  EXPECT_FLOAT_EQ(beam.Left, 2);
  EXPECT_FLOAT_EQ(beam.Top, 8);  // (6 + 10) / 2
  EXPECT_FLOAT_EQ(beam.Bottom, 5);
  // For a column the margins turn with the member: its right 8 and left 5 are the beam's top and
  // bottom.
  const TVeskRectF column = CompDiagramMargins(1, 10, true, false);
  EXPECT_FLOAT_EQ(column.Left, 5);
  EXPECT_FLOAT_EQ(column.Top, 4);
  EXPECT_FLOAT_EQ(column.Right, 8);
}

TEST_F(MemberDiagramTest, LoadDiagramOfCombinationZeroDrawsCombinationOne) {
  QImage image(400, 400, QImage::Format_ARGB32);
  QPainter page(&image);
  TVeskPaintBox box;
  box.SetBounds(0, 0, 100, 100);
  // Combination 4 and the Y axis differ from what is asked for and from what is drawn, so the
  // checks at the end can tell a restored value from one left over.
  member->compData.currentLCIndex = 4;
  member->compData.currentAxis = lat_YAxis;
  // No combination has the index -1, so the value also shows whether the callback ran.
  int drawnCombination = -1;
  LoadAxisTypeSet drawnAxis = lat_YAxis;
  CompDiagramPainter painter;
  painter.drawMember = [&](TVeskPaintBox&) {
    drawnCombination = member->compData.currentLCIndex;
    drawnAxis = member->compData.currentAxis;
  };
  PrintLoadDiagram(page, box, QRect(10, 10, 200, 100), settings, lat_XAxis, 0, *member, painter);
  EXPECT_EQ(drawnCombination, 1);
  EXPECT_EQ(drawnAxis, lat_XAxis);
  EXPECT_EQ(member->compData.currentLCIndex, 4);
  EXPECT_EQ(member->compData.currentAxis, lat_YAxis);
  // The box lives on after the call, so it must not keep a paint handler that a later repaint
  // would run again.
  EXPECT_FALSE(box.OnPaint);
}

TEST_F(MemberDiagramTest, ResultDiagramsOnlyOfActionsThatAreNotZero) {
  auto* p = Point(2000);
  Act(p, at_Moment, 10);
  // Combined and biaxial actions are given values so that their refusal below is due to their
  // kind; shear is refused because it is zero.
  Act(p, at_Combined, 2);
  Act(p, at_BiAxial, 2);
  QImage image(400, 400, QImage::Format_ARGB32);
  QPainter page(&image);
  TVeskPaintBox box;
  box.SetBounds(0, 0, 100, 100);
  CombinationSet drawnSet = 0;
  bool viewingResults = false;
  CompDiagramPainter painter;
  painter.drawResults = [&](TVeskPaintBox&, double, const VeskCompBasicCheckPointClass*, ActionTypeSet,
                            CombinationSet set, LoadAxisTypeSet) {
    drawnSet = set;
    // Read inside the callback, because the setting is true only while the diagram is being drawn.
    viewingResults = settings.systemData.ViewResults;
  };
  const QRect rect(0, 0, 100, 100);
  EXPECT_FALSE(PrintResultDiagram(page, box, rect, 1, p, settings, lat_XAxis, at_Combined, 1, 0, *member, painter));
  EXPECT_FALSE(PrintResultDiagram(page, box, rect, 1, p, settings, lat_XAxis, at_BiAxial, 1, 0, *member, painter));
  EXPECT_FALSE(PrintResultDiagram(page, box, rect, 1, p, settings, lat_XAxis, at_Shear, 1, 0, *member, painter));
  // The set of combination 1 is 2, so a 0 here proves that none of the three refused calls reached
  // the callback.
  EXPECT_EQ(drawnSet, 0u);
  EXPECT_TRUE(PrintResultDiagram(page, box, rect, 1, p, settings, lat_XAxis, at_Moment, 1, 0, *member, painter));
  EXPECT_EQ(drawnSet, CombinationSetOf(1));
  EXPECT_TRUE(viewingResults);
  EXPECT_FALSE(settings.systemData.ViewResults);
}

TEST_F(MemberDiagramTest, MemberWithoutActionsGetsALoadDiagramTwoStripsHighAndNoResults) {
  QImage image(1000, 1000, QImage::Format_ARGB32);
  QPainter page(&image);
  TVeskPaintBox box;
  int loadHeight = 0, resultDiagrams = 0;
  CompDiagramPainter painter;
  // The height is taken from the box as the drawing code has sized it for the strip; no bounds are
  // set in this test.
  painter.drawMember = [&](TVeskPaintBox& b) { loadHeight = b.height(); };
  painter.drawResults = [&](TVeskPaintBox&, double, const VeskCompBasicCheckPointClass*, ActionTypeSet,
                            CombinationSet, LoadAxisTypeSet) { ++resultDiagrams; };
  CompDiagramWorld world;
  // World coordinates run upwards, so Top is the larger value: 100 above the axis and 200 below
  // it.
  world.member = TVeskRectF{0, 100, 4000, -200};
  world.results = world.member;
  DrawCompDiagrams(page, box, lat_XAxis, 1, 0, world, QRect(0, 0, 800, 500), settings, *member, painter);
  EXPECT_EQ(loadHeight, 200);  // trunc(2 x 500 / (3 + 2))
  EXPECT_EQ(resultDiagrams, 0);
  // With a moment: one result diagram below a load diagram sized by one kind.
  Act(Point(2000), at_Moment, 10);
  DrawCompDiagrams(page, box, lat_XAxis, 1, 0, world, QRect(0, 0, 800, 500), settings, *member, painter);
  // The moment reduces the divisor from 5 to 3, so the load diagram grows from 200 to 333 although
  // the area is the same.
  EXPECT_EQ(loadHeight, 333);  // trunc(2 x 500 / (1 + 2))
  EXPECT_EQ(resultDiagrams, 1);
  EXPECT_TRUE(settings.compSystemData()->compData.ShowMagnitudeString);  // put back
}

// The picture is drawn on the box's buffer: that canvas, not only the one
// the box measures with, takes the page's font one point smaller and its
// brush colour.
TEST(CompReportPaintBox, DrawsWithThePageFontOnePointSmaller) {
  ASSERT_TRUE(geometry_test::GuiApplication());
  TVeskCanvas page;
  QFont f(QStringLiteral("Liberation Sans"));
  f.setPointSize(11);
  page.setFont(f);
  page.setBrush(TVeskBrush{TColor(0x0000FFFF), bsSolid});
  const std::unique_ptr<TVeskPaintBox> box = CreateReportPaintBox(nullptr, page);
  // Both canvases are checked for the font: text measured with one size and drawn with another
  // would not fit the room kept for it.
  for (const TVeskCanvas* c : {&box->canvas(), &box->baseCanvas()}) {
    EXPECT_EQ(c->font().family(), QStringLiteral("Liberation Sans"));
    EXPECT_DOUBLE_EQ(c->font().pointSizeF(), 10.0);
  }
  EXPECT_EQ(box->canvas().brush().Color, TColor(0x0000FFFF));
}
