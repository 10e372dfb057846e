// "Define plane for item" on a framing span of the horizontal floor plane:
// rotation 90 from the red end gives a vertical plane through the span
// with its origin at that end, named as preset; a name already taken is
// told and the preset comes back; the end marks go on closing.
#include <gtest/gtest.h>

#include <QTest>

#include <cmath>

#include "BracingPlanEditFixture.h"
#include "PlanJobFixture.h"
#include "VeskBracingModel.h"
#include "VeskBracingPlaneForItemEditor.h"
#include "VeskDraftNode.h"
#include "VeskDraftSpan.h"
#include "VeskDrawingPlane.h"
#include "VeskMessages.h"
#include "VeskModel.h"
#include "VeskSystemData.h"
#include "WidgetTestApp.h"

namespace {

TEST(PlaneForItemEditorTest, RotationNinetyGivesAVerticalPlaneThroughTheSpan) {
  WidgetTestApp();
  bracing_test::PlanJob p;
  VeskDraftSpanClass* span = p.plan->CreateAndAddDraftSpan(bracing_test::DrawnLine({1000, 0, -500}, {4000, 0, -500}, true));
  p.plan->CreateAndAddDrawingPlane(dpt_XYPlane)->setName(QStringLiteral("P1"));
  const int planes = p.plan->numberOfDrawingPlanes();
  VeskSystemDataClass settings{nullptr};
  VeskHeadlessMessages().clear();
  TFormVeskBracingPlaneForItemEditor d;
  d.setBracingModel(p.plan);
  d.setDraftElementType(det_DraftSpan);
  d.setElementNumber(1);
  d.setDrawingPlane(p.plane);
  d.InitialiseData(&p.job, &p.job, &settings);
  d.show();
  QCoreApplication::processEvents();
  EXPECT_EQ(d.windowTitle(), QStringLiteral("Define plane for item"));
  const QString preset = d.ebPlaneName->text();
  EXPECT_FALSE(preset.isEmpty());
  EXPECT_EQ(span->INode()->nodeState(), nst_INode);
  EXPECT_EQ(span->JNode()->nodeState(), nst_JNode);
  EXPECT_EQ(d.sebRotation->value(), 90);
  SaveReviewShot(&d, "bracing_plane_for_item");

  d.ebPlaneName->setText(QStringLiteral("P1"));
  emit d.ebPlaneName->editingFinished();
  EXPECT_EQ(VeskHeadlessMessages().errors(), QStringList{QStringLiteral("The plane name 'P1' already exists in the list.")});
  EXPECT_EQ(d.ebPlaneName->text(), preset);

  d.btnOK->click();
  EXPECT_EQ(d.result(), QDialog::Accepted);
  ASSERT_EQ(p.plan->numberOfDrawingPlanes(), planes + 1);
  VeskDrawingPlaneClass* made = d.madePlane();
  ASSERT_TRUE(made);
  EXPECT_EQ(made->name(), preset);
  EXPECT_EQ(made->planType(), dpt_UserDefinedItem);
  EXPECT_NEAR(made->origin().X, 1000, 1e-3);
  EXPECT_NEAR(made->origin().Z, -500, 1e-3);
  // Both ends on it, and a point above the span too: it stands upright.
  for (const TPoint3D& at : {TPoint3D{1000, 0, -500}, TPoint3D{4000, 0, -500}, TPoint3D{2500, 1200, -500}})
    EXPECT_TRUE(made->OnPlane(at, 1.0)) << at.X << " " << at.Y;
  EXPECT_FALSE(made->OnPlane(TPoint3D{2500, 0, -1500}, 1.0));
  EXPECT_EQ(span->INode()->nodeState(), nst_None) << "the marks go";
  EXPECT_EQ(span->JNode()->nodeState(), nst_None);
}

}  // namespace
