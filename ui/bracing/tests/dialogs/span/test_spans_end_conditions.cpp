// The spans end conditions dialog on a tee: a 90 wide joist (red) whose J
// end lies on the middle of a bearer (blue). Only the red J cut can be set;
// the angle and offset items set it from the fields; nodes hidden in 3D
// show while it is open; Cancel puts every span back.
#include <gtest/gtest.h>

#include "SpanDialogFixture.h"
#include "VeskBracingSystemData.h"
#include "VeskCuttingPlaneNormalEditor.h"
#include "VeskDraftSpansCuttingPlaneEditor.h"
#include "VeskPlane.h"

namespace spans_end_conditions_test {

using namespace draft_span_rules;
using span_dialog_test::SpanJob;


void Open(SpanJob& p, TFormVeskDraftSpansCuttingPlaneEditor& d) {
  d.setDrawingPlane(p.plane);
  d.InitialiseData(&p.job, &p.job, &p.settings);
  d.show();
  QCoreApplication::processEvents();
}

TEST(SpansEndConditionsTest, ATeeSetsTheRedJCutFromTheAngleAndOffsetAndCancelPutsBothBack) {
  SpanJob p;
  p.SelectBoth();
  VeskBracingSystemDataClass* b = p.settings.bracingSystemData();
  b->bracingData.ShowNode3D = false;
  b->bracingData.ShowNodeNumber3D = true;
  const QString xml = span_dialog_test::PlanXml(*p.plan);
  {
    TFormVeskDraftSpansCuttingPlaneEditor d;
    Open(p, d);
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Spans end conditions"));
    ASSERT_EQ(d.redSpan(), p.red);
    ASSERT_EQ(d.blueSpan(), p.blue);
    EXPECT_EQ(p.red->spanState(), sst_Red);
    EXPECT_EQ(p.blue->spanState(), sst_Blue);
    EXPECT_TRUE(b->bracingData.ShowNode3D) << "nodes show while it is open";
    EXPECT_FALSE(b->bracingData.ShowNodeNumber3D);
    EXPECT_EQ(d.joinedEnd(0), JoinedEnd::J);
    EXPECT_EQ(d.groups[0].frame->cuttingPlane(), p.red->JCuttingPlane());
    EXPECT_EQ(d.groups[1].frame->cuttingPlane(), nullptr);
    EXPECT_TRUE(d.groups[0].ebAngle->isEnabled());
    EXPECT_FALSE(d.groups[1].ebAngle->isEnabled());
    EXPECT_FALSE(d.groups[1].ebOffset->isEnabled());
    EXPECT_FALSE(d.groups[1].btnOffset->isEnabled());
    EXPECT_EQ(d.groups[0].ebLength->text(), QStringLiteral("3000.0"));
    // Square onto the bearer: angle 0, and the joist stops at its face, half of 90 back.
    EXPECT_EQ(d.groups[0].ebAngle->text(), QStringLiteral("0.00"));
    EXPECT_EQ(d.groups[0].ebOffset->text(), QStringLiteral("-45.0"));

    d.groups[0].ebAngle->setText(QStringLiteral("30"));
    d.ApplyAngleItem(0, EndAngleItem::Alpha);
    VeskPlaneNormalClass* normal = p.red->JCuttingPlane()->planeNormal();
    EXPECT_EQ(normal->normalType(), _vtSpherical);
    EXPECT_EQ(normal->normalSpherical(), (SphericalType{30, 0, 1}));
    d.ApplyAngleItem(0, EndAngleItem::OppositeBeta);
    EXPECT_EQ(normal->normalSpherical(), (SphericalType{0, -30, 1}));

    // W = 90 (the joist), a = 45: c = 90 x tan 45 / 2 = 45; 10 - 45 = -35.
    d.groups[0].ebAngle->setText(QStringLiteral("45"));
    d.groups[0].ebOffset->setText(QStringLiteral("10"));
    d.ApplyOffsetItem(0, EndOffsetItem::OffsetPlusCorr);
    EXPECT_EQ(p.red->JCuttingPlane()->offsetDefinitionType(), ldt_Length);
    EXPECT_NEAR(p.red->JCuttingPlane()->length(), -35, 1e-3);
    d.ApplyOffsetItem(0, EndOffsetItem::OffsetMinusCorr);
    EXPECT_NEAR(p.red->JCuttingPlane()->length(), 55, 1e-3);
    const double blueCut = p.blue->ICuttingPlane()->length();
    d.ApplyOffsetItem(1, EndOffsetItem::OffsetPlusCorr);
    EXPECT_EQ(p.blue->ICuttingPlane()->length(), blueCut) << "the bearer has no end on the joist";
    SaveReviewShot(&d, "bracing_spans_end_conditions");
    d.btnCancel->click();
  }
  EXPECT_EQ(span_dialog_test::PlanXml(*p.plan), xml) << "Cancel puts every span back";
  EXPECT_FALSE(b->bracingData.ShowNode3D) << "hidden again after";
  EXPECT_TRUE(b->bracingData.ShowNodeNumber3D);
  for (int i = 1; i <= p.plan->numberOfDraftSpans(); ++i) EXPECT_EQ(p.plan->GetDraftSpan(i)->spanState(), sst_None);
}

TEST(SpansEndConditionsTest, OKKeepsTheCutAndTheSpansLoseTheirColours) {
  SpanJob p;
  p.SelectBoth();
  {
    TFormVeskDraftSpansCuttingPlaneEditor d;
    Open(p, d);
    d.groups[0].ebOffset->setText(QStringLiteral("-45"));
    d.ApplyOffsetItem(0, EndOffsetItem::Offset);
    d.btnOK->click();
    EXPECT_EQ(d.result(), QDialog::Accepted);
  }
  EXPECT_NEAR(p.red->JCuttingPlane()->length(), -45, 1e-3);
  EXPECT_EQ(p.red->spanState(), sst_None);
  EXPECT_EQ(p.blue->spanState(), sst_None);
}

}  // namespace spans_end_conditions_test
