// Placing a point along a plan element without a window: the ranges of
// distance and ratio in each dialog, points lying on the element, and an
// element of no length.
#include <gtest/gtest.h>

#include <cmath>

#include "BracingPlanEditFixture.h"
#include "PlanJobFixture.h"
#include "VeskBracingFloorData.h"
#include "VeskBracingModel.h"
#include "VeskDraftLine.h"
#include "VeskModel.h"
#include "VeskPlanPointPlacement.h"

namespace {

using bracing_test::DrawnLine;
using Using = VeskPlanPointPlacement::Using;
using Dialog = VeskPlanPointPlacement::Dialog;

// Wall 1 from (0, 0, 0) to (3600, 0, 0) with points at 1200 and 2400 on
// it and one at (1800, 0, -500) off it.
struct PlacementPlan : bracing_test::PlanJob {
  PlacementPlan() {
    plan->CreateAndAddWallData(DrawnLine({0, 0, 0}, {3600, 0, 0}), nullptr);
    plan->CreateAndAddNode({2400, 0, 0});
    plan->CreateAndAddNode({1800, 0, -500});
    plan->CreateAndAddNode({1200, 0, 0});
    plan->FixUp();
  }
};

struct AcceptCase {
  Dialog dialog;
  Using entry;
  bool fromRed;
  double value;
  const char* message;  // empty: accepted
  double x;             // the point's X when accepted
};

// On a 3600 mm wall: 3600 is its far end, 3601 beyond it; ratios 0 and 1
// are ends the new-point dialog takes and the start-point dialog does not.
TEST(PlanPointPlacementTest, DistanceAndRatioRangesOfBothDialogs) {
  PlacementPlan p;
  VeskPlanPointPlacement place;
  ASSERT_TRUE(place.SetElement(*p.plan, det_Wall, 1));
  EXPECT_EQ(place.length(), 3600);
  EXPECT_EQ(place.RangeText(Using::Distance), QStringLiteral("(0 <= Distance <= 3600)"));
  EXPECT_EQ(place.RangeText(Using::Ratio), QStringLiteral("(0 <= Ratio <= 1)"));
  const AcceptCase cases[] = {
      {Dialog::NewPoint, Using::Distance, true, 3600, "", 3600},
      {Dialog::NewPoint, Using::Distance, true, 3601, "Value entered for Distance is not valid", 0},
      {Dialog::StartPoint, Using::Distance, true, 3600, "", 3600},
      {Dialog::StartPoint, Using::Distance, true, 3601, "Value entered for Distance is not valid.", 0},
      {Dialog::NewPoint, Using::Distance, false, 900, "", 2700},
      {Dialog::NewPoint, Using::Distance, true, -1, "Value entered for Distance is not valid", 0},
      {Dialog::NewPoint, Using::Ratio, true, 0, "", 0},
      {Dialog::NewPoint, Using::Ratio, true, 1, "", 3600},
      {Dialog::StartPoint, Using::Ratio, true, 0, "Value entered for Ratio is not valid.", 0},
      {Dialog::StartPoint, Using::Ratio, true, 1, "Value entered for Ratio is not valid.", 0},
      {Dialog::StartPoint, Using::Ratio, false, 0.25, "", 2700},
      {Dialog::NewPoint, Using::Ratio, true, 1.01, "Value entered for Ratio is not valid", 0},
      {Dialog::NewPoint, Using::Ratio, true, NAN, "Value entered for Ratio is not valid", 0},
  };
  for (const AcceptCase& c : cases) {
    TPoint3D point{-1, -1, -1};
    const QString message = place.Accept(c.dialog, c.entry, c.fromRed, c.value, {}, point);
    EXPECT_EQ(message, QLatin1String(c.message)) << c.value;
    if (message.isEmpty()) EXPECT_NEAR(point.X, c.x, 1e-3) << c.value;
    else EXPECT_EQ(point.X, -1) << "a refusal gives no point";
  }
}

// The points on the wall, not its ends and not the point off it, with
// their distances from each end; the one checked is the start.
TEST(PlanPointPlacementTest, PointsOnTheElementAndTheOneChecked) {
  PlacementPlan p;
  VeskPlanPointPlacement place;
  ASSERT_TRUE(place.SetElement(*p.plan, det_Wall, 1));
  ASSERT_EQ(place.points().size(), 2u);
  EXPECT_EQ(place.points()[0].fromRed, 2400);
  EXPECT_EQ(place.points()[0].fromBlue, 1200);
  EXPECT_EQ(place.points()[1].fromRed, 1200);
  TPoint3D point{};
  EXPECT_EQ(place.Accept(Dialog::StartPoint, Using::Points, true, 0, {false, false}, point),
            QStringLiteral("There is no point selected."));
  EXPECT_EQ(place.Accept(Dialog::StartPoint, Using::Points, true, 0, {false, true}, point), QString());
  EXPECT_EQ(point.X, 1200);

  // A draft line of no length: nothing at a distance or ratio along it.
  VeskDraftLineClass* line = p.plan->CreateAndAddDraftLine();
  line->pc1 = line->pc2 = TPoint3D{500, 0, -900};
  ASSERT_TRUE(place.SetElement(*p.plan, det_Line, p.plan->numberOfDraftLines()));
  EXPECT_FALSE(place.measurable());
  EXPECT_TRUE(place.points().empty());
  EXPECT_EQ(place.Accept(Dialog::NewPoint, Using::Distance, true, 0, {}, point),
            QStringLiteral("Value entered for Distance is not valid"));
  EXPECT_EQ(place.Accept(Dialog::StartPoint, Using::Ratio, true, 0.5, {}, point),
            QStringLiteral("Value entered for Ratio is not valid."));
  EXPECT_FALSE(place.SetElement(*p.plan, det_DraftSpan, 1)) << "no such span";
}

}  // namespace
