// The select and place modes driven with page points, as the page view
// hands them over: picking by distance, Shift toggling, moving a
// selection together, snapping a placed box, and the undo notifications.
#include <gtest/gtest.h>

#include "FrontPagesTestSupport.h"
#include "ZuviVeduvPageData.h"
#include "ZuviVeduvPageMode.h"
#include "ZuviVeduvPageRectangle.h"

namespace {
// Each test gets a page of its own, built with no owner and fixed up before the body runs, so
// activeLayer() can be used from the first line.
class PageModes : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterFrontPagesTestClasses();
    page.FixUp();
  }
  // The corner is in page points. The layer keeps the box and no test deletes it, so the pointer
  // returned is only for looking at it.
  ZuviVeduvPageRectangleClass* AddBox(double x, double y) {
    auto* r = static_cast<ZuviVeduvPageRectangleClass*>(
        page.activeLayer()->AddChild(new ZuviVeduvPageRectangleClass(page.activeLayer())));
    r->SetBounds(x, y, 40, 40);  // handles 20 apart: a click 10 from them picks the outline
    r->UpdateHandles();
    return r;
  }
  ZuviVeduvPageDataClass page{nullptr};
};

// The line runs level from (100, 100) to (200, 100). A click at x = 150 is 50 from either end, so
// only its vertical offset decides whether the line is picked.
TEST_F(PageModes, AClickSelectsALineWithinAboutTwoPoints) {
  auto* line = static_cast<ZuviVeduvPageLineClass*>(
      page.activeLayer()->AddChild(new ZuviVeduvPageLineClass(page.activeLayer())));
  line->InitNewObject(TPointF{100, 100});
  line->DoMove(TPointF{200, 100}, 0, line->GetNewObjectDefaultHandle());
  ZuviVeduvPageSelectModeClass select(&page);
  struct Case {
    float offset;
    bool selected;
  } cases[] = {{2, true}, {3, false}};  // squared 4 < 5; 9 is not
  for (const Case& c : cases) {
    // Without this the line picked by the first case would still be selected when the second case
    // expects a miss.
    page.ClearSelectedItems();
    select.DoMouseDown(mbLeft, 0, TPointF{150, 100 + c.offset});
    select.DoMouseUp(mbLeft, 0, TPointF{150, 100 + c.offset});
    EXPECT_EQ(page.IsItemSelected(line), c.selected) << c.offset;
  }
}

TEST_F(PageModes, ShiftTogglesOneItemAndADragMovesTheWholeSelection) {
  ZuviVeduvPageRectangleClass* boxes[] = {AddBox(100, 100), AddBox(200, 100), AddBox(300, 100)};
  ZuviVeduvPageSelectModeClass select(&page);
  int starts = 0, ends = 0;
  select.onStartUndoRedo = [&] { ++starts; };
  select.onEndUndoRedo = [&] { ++ends; };
  for (float x : {110.f, 210.f, 310.f}) select.DoMouseDown(mbLeft, ssShift, TPointF{x, 100});  // on each top edge
  ASSERT_EQ(page.numberOfSelectedItems(), 3);
  // One release follows three presses. The end notification comes even when no start came before
  // it, so the two counts are not pairs: here 0 starts and 1 end.
  select.DoMouseUp(mbLeft, 0, TPointF{0, 0});
  EXPECT_EQ(starts, 0) << "a click without a drag starts no undo step";
  EXPECT_EQ(ends, 1);

  // Press on the edge of the middle one (on its outline, no handle near), drag 15 right and 5 down.
  select.DoMouseDown(mbLeft, 0, TPointF{210, 100});
  // The drag comes in two steps, 8 then 7 to the right and 3 then 2 down. The corners checked
  // below, 115 for a box put at 100, show that the steps add up with none lost or counted twice.
  select.DoMouseDrag(0, TPointF{218, 103});
  select.DoMouseDrag(0, TPointF{225, 105});
  select.DoMouseUp(mbLeft, 0, TPointF{225, 105});
  EXPECT_EQ(starts, 1) << "one undo step for the whole drag";
  // A press without Shift on an item already selected keeps the other two selected; otherwise only
  // the middle box would have moved.
  ASSERT_EQ(page.numberOfSelectedItems(), 3);
  const float xs[] = {115, 215, 315};
  for (int i = 0; i < 3; ++i) {
    const ZEZRect b = boxes[i]->GetLocalBounds();
    // Compared in page points, so the check holds whether a move changes the local bounds or the
    // transform.
    const TPointF corner = boxes[i]->TransformLocalToWorld(TPointF{float(b.X), float(b.Y)});
    EXPECT_NEAR(corner.X, xs[i], 1e-3) << i;
    EXPECT_NEAR(corner.Y, 105, 1e-3) << i;
  }

  select.DoMouseDown(mbLeft, ssShift, TPointF{225, 105});  // the middle one again
  EXPECT_EQ(page.numberOfSelectedItems(), 2);
  EXPECT_FALSE(page.IsItemSelected(boxes[1]));
  select.DoMouseDown(mbLeft, 0, TPointF{500, 500});
  EXPECT_EQ(page.numberOfSelectedItems(), 0) << "a click far from everything clears";
}

TEST_F(PageModes, APlacedBoxSnapsBothCornersAndARightPressPlacesADefaultItem) {
  page.setSnapToGrid(true);
  ZuviVeduvPagePlaceModeClass place(&page);
  // Set once for both placements: the right press further down uses the same class again.
  place.setPlaceClass(PlaceClassOfTool(pit_Rect));
  int resets = 0;
  page.onResetMode = [&] { ++resets; };
  place.DoMouseDown(mbLeft, 0, TPointF{14, 26});
  // Taken while the button is down, since this is the item being placed; the pointer is used again
  // after the release.
  auto* box = dynamic_cast<ZuviVeduvPageRectangleClass*>(place.placing());
  ASSERT_TRUE(box);
  place.DoMouseDrag(0, TPointF{47, 52});
  place.DoMouseUp(mbLeft, 0, TPointF{47, 52});
  const ZEZRect b = box->GetLocalBounds();
  const TPointF a = box->TransformLocalToWorld(TPointF{float(b.X), float(b.Y)});
  const TPointF c = box->TransformLocalToWorld(TPointF{float(b.X + b.Width), float(b.Y + b.Height)});
  // Grid 10: (14, 26) -> (10, 30); (47, 52) -> (50, 50).
  EXPECT_NEAR(a.X, 10, 1e-3);
  EXPECT_NEAR(a.Y, 30, 1e-3);
  EXPECT_NEAR(c.X, 50, 1e-3);
  EXPECT_NEAR(c.Y, 50, 1e-3);
  EXPECT_EQ(resets, 1) << "back to the select tool";

  page.setSnapToGrid(false);
  const int before = page.activeLayer()->numberOfChildren();
  place.DoMouseDown(mbRight, 0, TPointF{100, 100});
  place.DoMouseUp(mbRight, 0, TPointF{100, 100});
  ASSERT_EQ(page.activeLayer()->numberOfChildren(), before + 1);
  // Children are numbered from 1, so the newest one is at the old count plus one.
  auto* made = static_cast<ZuviVeduvPageRectangleClass*>(page.activeLayer()->GetChild(before + 1));
  EXPECT_EQ(made->GetLocalBounds().Width, 10) << "the default size";
  EXPECT_EQ(resets, 2);
  EXPECT_EQ(PlaceClassOfTool(pit_Select), nullptr);
}
}  // namespace
