// The dimension editor: a new dimension between two points with the same
// plane y is horizontal only, its lengths shown in whole millimetres (the
// aligned one kept as measured), Cancel leaving none; an edited one is put
// back whole on Cancel; "Apply" rules the rest of its frame.
#include <gtest/gtest.h>

#include <QTest>

#include <cmath>

#include "BracingPlanEditFixture.h"
#include "PlanJobFixture.h"
#include "VeskBracingEditObjectCommand.h"
#include "VeskBracingModel.h"
#include "VeskDraftDimension.h"
#include "VeskDraftDimensionDataEditor.h"
#include "VeskDraftDimensionEditor.h"
#include "VeskDraftNode.h"
#include "VeskDrawingPlane.h"
#include "VeskModel.h"
#include "VeskPen.h"
#include "VeskStream.h"
#include "VeskSystemData.h"
#include "WidgetTestApp.h"

namespace {

// Drives the dimension editor as a user would and compares the plan before and after. WholePlan
// turns the plan into bytes through the same TakePlan the edit command uses, so one comparison
// covers whatever that stream holds. DimensionPlan selects two points, and its Open hands the
// dialog the plan, plane and mode before it shows it. The first test makes a new dimension,
// cancels it, then accepts one; the second edits an existing dimension and cancels.
QByteArray WholePlan(VeskBracingModelClass& plan) {
  VeskMemoryStream s;
  VeskBracingEditObjectCommand::TakePlan(plan, s);
  return QByteArray(s.BytesAt(0, s.size()), s.size());
}

// Points at plane (1000.4, 500) and (4000.2, 500): the same y.
struct DimensionPlan : bracing_test::PlanJob {
  DimensionPlan() {
    WidgetTestApp();
    plan->CreateAndAddNode(plane->LocalToGlobal(TPointF{1000.4f, 500}));
    plan->CreateAndAddNode(plane->LocalToGlobal(TPointF{4000.2f, 500}));
    // Both points must be selected: the editor in new mode is given no points, and
    // CreateAndAddDimensionForSelection works from the selection too.
    plan->GetNode(1)->setSelected(true);
    plan->GetNode(2)->setSelected(true);
  }
  // With edit false the editor makes its own dimension; with edit true the caller must first have
  // set the plan's current draft dimension.
  void Open(TFormVeskDraftDimensionEditor& d, bool edit) {
    d.setBracingModel(plan);
    d.setDrawingPlane(plane);
    d.setEditMode(edit);
    d.InitialiseData(&job, &job, &settings);
    d.show();
    QCoreApplication::processEvents();
  }
  VeskSystemDataClass settings{nullptr};
};

TEST(DimensionEditorTest, ANewDimensionIsHorizontalOnlyAndCancelLeavesNone) {
  DimensionPlan p;
  const QByteArray before = WholePlan(*p.plan);
  {
    TFormVeskDraftDimensionEditor d;
    p.Open(d, false);
    ASSERT_TRUE(d.dimension());
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Dimension editor"));
    EXPECT_TRUE(d.dimension()->horizontalData()->toApply());
    EXPECT_FALSE(d.dimension()->verticalData()->toApply());
    EXPECT_FALSE(d.dimension()->alignedData()->toApply());
    EXPECT_EQ(d.gbFirst->title(), QStringLiteral(" Node 1 "));
    EXPECT_EQ(d.ebX1->text(), QStringLiteral("1000"));
    EXPECT_EQ(d.ebY2->text(), QStringLiteral("500"));
    // Horizontal: |4000 - 1000| of the rounded x; aligned: 4000.2 - 1000.4 as measured.
    EXPECT_EQ(d.FrameHorizontal->distance(), 3000);
    EXPECT_EQ(d.FrameVertical->distance(), 0);
    // The ends are floats, so their difference is only close to 2999.8; the tolerance of 0.01
    // still tells it from the rounded 3000.
    EXPECT_NEAR(d.FrameAligned->distance(), 2999.8, 1e-2);
    EXPECT_EQ(d.FrameAligned->lbDistance->text(), QStringLiteral("Distance = 3000"));
    EXPECT_TRUE(d.FrameHorizontal->chbApply->isChecked());
    EXPECT_FALSE(d.FrameVertical->cbVAlignement->isEnabled()) << "not applied";
    SaveReviewShot(&d, "bracing_dimension_editor");
    d.btnCancel->click();
  }
  EXPECT_EQ(p.plan->numberOfDimensions(), 0);
  EXPECT_TRUE(WholePlan(*p.plan) == before) << "Cancel leaves the plan byte for byte";

  // The cancelled editor has gone out of scope by now, so the count of 1 below comes from this
  // one's OK alone.
  TFormVeskDraftDimensionEditor d;
  p.Open(d, false);
  d.btnOK->click();
  EXPECT_EQ(d.result(), QDialog::Accepted);
  EXPECT_EQ(p.plan->numberOfDimensions(), 1);
}

TEST(DimensionEditorTest, CancelPutsAnEditedDimensionBackAndApplyRulesItsFrame) {
  DimensionPlan p;
  VeskDraftDimensionClass* dimension = p.plan->CreateAndAddDimensionForSelection(*p.plane);
  ASSERT_TRUE(dimension);
  p.plan->setCurrentDraftDimension(dimension);
  // Read before the editor opens, as the value the pen must return to.
  const int width = dimension->linePen()->width();
  {
    TFormVeskDraftDimensionEditor d;
    p.Open(d, true);
    TFrameVeskDraftDimensionDataEditor* h = d.FrameHorizontal;
    h->chbApplyUserText->setChecked(true);
    EXPECT_TRUE(h->ebUserText->isEnabled());
    h->chbApply->setChecked(false);
    EXPECT_FALSE(dimension->horizontalData()->toApply()) << "written at once";
    // The casts give the braced list a single element type; the mixed widget pointers would not
    // deduce one.
    for (QWidget* w : {static_cast<QWidget*>(h->chbApplyOnTop), static_cast<QWidget*>(h->cbVAlignement),
                       static_cast<QWidget*>(h->sebOffsetRatio), static_cast<QWidget*>(h->chbApplyUserText),
                       static_cast<QWidget*>(h->ebUserText)})
      EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    h->chbApply->setChecked(true);
    // Apply and the user text tick both rule this entry: it is enabled only while both are ticked,
    // and turning Apply off did not clear the inner tick.
    EXPECT_TRUE(h->ebUserText->isEnabled()) << "user text still ticked";
    h->chbApplyUserText->setChecked(false);
    EXPECT_FALSE(h->ebUserText->isEnabled());
    // Left off on purpose, so that finding it on after Cancel can only come from the restore.
    h->chbApply->setChecked(false);
    // Changed on the dimension itself and not through a frame, so Cancel has to restore more than
    // the frames' own entries.
    dimension->linePen()->setWidth(width + 3);
    d.btnCancel->click();
  }
  // Fetched again by number, since the pointer taken before Cancel need not be the object the plan
  // holds afterwards.
  VeskDraftDimensionClass* back = p.plan->GetDimension(1);
  ASSERT_TRUE(back);
  EXPECT_TRUE(back->horizontalData()->toApply()) << "the kinds back";
  EXPECT_FALSE(back->horizontalData()->applyUserText());
  EXPECT_EQ(back->linePen()->width(), width) << "the pen back";
}

}  // namespace
