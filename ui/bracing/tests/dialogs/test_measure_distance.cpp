// "Measure distance" on two points 3000 mm apart along the plane's x and
// 4000 along its y: offsets 3000 and 4000, distance 5000 (3-4-5); fewer
// than two points selected measure nothing.
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>

#include "PlanJobFixture.h"
#include "VeskBracingMeasureDistanceViewer.h"
#include "VeskBracingModel.h"
#include "VeskDraftNode.h"
#include "VeskDrawingPlane.h"
#include "WidgetTestApp.h"

namespace {

// Checks the measurement twice over the same selection: first as the plain result of
// MeasureSelectedPoints, then as the text of the viewer's entries. The node selection in the plan
// is the only input, so the test steers both by selecting and unselecting nodes. It goes from one
// selected point to two and back to one.
TEST(MeasureDistanceTest, OffsetsAndDistanceOfTheTwoSelectedPoints) {
  WidgetTestApp();
  bracing_test::PlanJob p;
  // The floor plane's y is the global -z.
  p.plan->CreateAndAddNode(p.plane->LocalToGlobal(TPointF{1000, 500}));
  // Stays unselected between the two measured points, so that a second number of 3 proves the
  // result carries node numbers and not places within the selection.
  p.plan->CreateAndAddNode(p.plane->LocalToGlobal(TPointF{7777, 7777}));
  p.plan->CreateAndAddNode(p.plane->LocalToGlobal(TPointF{4000, 4500}));
  p.plan->GetNode(1)->setSelected(true);
  // Only node 1 is selected here, one short of a pair.
  VeskPlanMeasurement none = MeasureSelectedPoints(*p.plan, p.plane);
  EXPECT_FALSE(none.measured);

  p.plan->GetNode(3)->setSelected(true);
  const VeskPlanMeasurement m = MeasureSelectedPoints(*p.plan, p.plane);
  ASSERT_TRUE(m.measured);
  EXPECT_EQ(m.first, 1);
  EXPECT_EQ(m.second, 3);
  // |4000 - 1000| = 3000, |4500 - 500| = 4000, sqrt(3000² + 4000²) = 5000.
  EXPECT_NEAR(m.xOffset, 3000, 1e-3);
  // The points pass through global coordinates and back as floating point, hence a tolerance and
  // not equality.
  EXPECT_NEAR(m.yOffset, 4000, 1e-3);
  EXPECT_NEAR(m.distance, 5000, 1e-3);
  EXPECT_TRUE(std::isfinite(m.distance));

  TFormVeskBracingMeasureDistanceViewer viewer;
  viewer.setBracingModel(p.plan);
  viewer.setDrawingPlane(p.plane);
  viewer.show();
  QCoreApplication::processEvents();
  EXPECT_EQ(viewer.windowTitle(), QStringLiteral("Measure distance"));
  EXPECT_EQ(viewer.gbFirst->title(), QStringLiteral(" Node 1 "));
  EXPECT_EQ(viewer.gbSecond->title(), QStringLiteral(" Node 3 "));
  EXPECT_EQ(viewer.ebX1->text(), QStringLiteral("1000"));
  EXPECT_EQ(viewer.ebY2->text(), QStringLiteral("4500"));
  EXPECT_EQ(viewer.ebXOffset->text(), QStringLiteral("3000"));
  EXPECT_EQ(viewer.ebYOffset->text(), QStringLiteral("4000"));
  EXPECT_EQ(viewer.ebDistance->text(), QStringLiteral("5000"));
  EXPECT_TRUE(viewer.ebDistance->isReadOnly());
  SaveReviewShot(&viewer, "bracing_measure_distance");

  // One point: no length is shown, not even 0.
  p.plan->GetNode(3)->setSelected(false);
  // The test asks for the new measurement itself after changing the selection; the viewer is still
  // open with the old figures.
  viewer.ShowMeasurement();
  EXPECT_EQ(viewer.ebDistance->text(), QString());
  EXPECT_EQ(viewer.gbFirst->title(), QStringLiteral(" Current position "));
  viewer.btnClose->click();
  EXPECT_FALSE(viewer.isVisible());
}

}  // namespace
