// The two point dialogs on a 3600 mm wall: the distance's range and
// message in each, an expression typed, the points on the wall chosen one
// at a time, the red and blue marks gone however the dialog closes, and an
// element of no length leaving only "Points".
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "BracingPlanEditFixture.h"
#include "PlanJobFixture.h"
#include "VeskBracingFloorData.h"
#include "VeskBracingModel.h"
#include "VeskBracingNewPointEditor.h"
#include "VeskBracingNewStartPointEditor.h"
#include "VeskCalcEdit.h"
#include "VeskDraftLine.h"
#include "VeskDraftNode.h"
#include "VeskMessages.h"
#include "VeskModel.h"
#include "VeskSystemData.h"
#include "WidgetTestApp.h"

namespace {

using bracing_test::DrawnLine;

// Wall 1 from (0, 0, 0) to (3600, 0, 0) with points at 1200 and 2400 on it.
struct DialogPlan : bracing_test::PlanJob {
  DialogPlan() {
    WidgetTestApp();
    plan->CreateAndAddWallData(DrawnLine({0, 0, 0}, {3600, 0, 0}), nullptr);
    plan->CreateAndAddNode({2400, 0, 0});
    plan->CreateAndAddNode({1200, 0, 0});
    plan->CreateAndAddDraftSpan(DrawnLine({0, 0, -2000}, {3000, 0, -2000}, true));
    plan->FixUp();
    VeskHeadlessMessages().clear();
  }
  template <class D>
  void Open(D& d, DraftElementTypeSet kind, int number) {
    d.setBracingModel(plan);
    d.setDrawingPlane(plan->GetDrawingPlane(1));
    d.setDraftElementType(kind);
    d.setElementNumber(number);
    d.InitialiseData(&job, &job, &settings);
    d.show();
    QCoreApplication::processEvents();
  }
  VeskSystemDataClass settings{nullptr};
};

void TypeDistance(TFormVeskBracingNewPointEditor& d, const QString& text) {
  d.ebDistance->selectAll();
  QTest::keyClicks(d.ebDistance, text);
}

// 3600 is the wall's far end; 3601 is refused in each dialog's words and
// keeps it open; "1200+300" counts as 1500.
TEST(PointDialogsTest, TheDistanceRangeAndMessageOfEachDialog) {
  DialogPlan p;
  {
    TFormVeskBracingNewPointEditor d;
    p.Open(d, det_Wall, 1);
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Define point location"));
    EXPECT_EQ(d.lbRange->text(), QStringLiteral("(0 <= Distance <= 3600)"));
    TypeDistance(d, QStringLiteral("3601"));
    d.btnOK->click();
    EXPECT_EQ(VeskHeadlessMessages().errors(), QStringList{QStringLiteral("Value entered for Distance is not valid")});
    EXPECT_TRUE(d.isVisible()) << "it stays open";
    TypeDistance(d, QStringLiteral("2+"));
    d.btnOK->click();
    EXPECT_TRUE(d.isVisible()) << "an expression in error is no distance";
    TypeDistance(d, QStringLiteral("1200+300"));
    d.btnOK->click();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(d.startPoint().X, 1500);
    SaveReviewShot(&d, "bracing_new_point");
  }
  {
    VeskHeadlessMessages().clear();
    TFormVeskBracingNewStartPointEditor d;
    d.setDefinePointType(dpt_StartPoint);
    p.Open(d, det_Wall, 1);
    TypeDistance(d, QStringLiteral("3601"));
    d.btnOK->click();
    EXPECT_EQ(VeskHeadlessMessages().errors(), QStringList{QStringLiteral("Value entered for Distance is not valid.")});
    d.rbRatio->setChecked(true);
    EXPECT_EQ(d.ebDistance->text(), QStringLiteral("0.00"));
    d.btnOK->click();
    EXPECT_TRUE(d.isVisible()) << "ratio 0 is an end the start point cannot be";
    d.rbDistance->setChecked(true);
    TypeDistance(d, QStringLiteral("3600"));
    d.rbBlue->setChecked(true);
    d.btnOK->click();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(d.selectPoint().StartPoint.X, 0) << "3600 from the blue end";
    EXPECT_FALSE(d.selectPoint().FromINode);
  }
}

// Two points on the wall: checking the second unchecks the first and OK
// gives it; the marks and the checks' selections go on Cancel.
TEST(PointDialogsTest, OnePointOfTheWallIsTheStartAndTheMarksGo) {
  DialogPlan p;
  {
    TFormVeskBracingNewStartPointEditor d;
    d.setDefinePointType(dpt_StartPoint);
    p.Open(d, det_Wall, 1);
    ASSERT_TRUE(d.rbPoints->isEnabled());
    ASSERT_EQ(d.StringGridPoints->rowCount(), 2);
    int marked = 0;
    for (int n = 1; n <= p.plan->numberOfNodes(); ++n) marked += p.plan->GetNode(n)->nodeState() != nst_None;
    EXPECT_EQ(marked, 2) << "red and blue ends";
    d.rbPoints->setChecked(true);
    d.CheckRow(0, true);
    d.CheckRow(1, true);
    EXPECT_EQ(d.StringGridPoints->item(0, 3)->checkState(), Qt::Unchecked);
    SaveReviewShot(&d, "bracing_new_start_point");
    d.btnOK->click();
    ASSERT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(d.selectPoint().StartPoint.X, 1200);
    EXPECT_TRUE(d.selectPoint().SelectPoints);
  }
  for (int n = 1; n <= p.plan->numberOfNodes(); ++n) EXPECT_EQ(p.plan->GetNode(n)->nodeState(), nst_None);
  for (int n = 1; n <= p.plan->numberOfNodes(); ++n) p.plan->GetNode(n)->setSelected(false);
  {
    TFormVeskBracingNewStartPointEditor d;
    p.Open(d, det_Wall, 1);
    d.rbPoints->setChecked(true);
    d.CheckRow(0, true);
    d.btnCancel->click();
  }
  for (int n = 1; n <= p.plan->numberOfNodes(); ++n) {
    EXPECT_EQ(p.plan->GetNode(n)->nodeState(), nst_None) << n;
    EXPECT_FALSE(p.plan->GetNode(n)->selected()) << n;
  }
  {
    // The span has no other point on it.
    TFormVeskBracingNewStartPointEditor d;
    p.Open(d, det_DraftSpan, 1);
    EXPECT_FALSE(d.rbPoints->isEnabled());
    EXPECT_TRUE(d.rbDistance->isEnabled());
    d.btnCancel->click();
  }
  {
    // A draft line of no length at the wall's middle: only "Points".
    VeskDraftLineClass* line = p.plan->CreateAndAddDraftLine();
    line->pc1 = line->pc2 = TPoint3D{1800, 0, 0};
    TFormVeskBracingNewStartPointEditor d;
    p.Open(d, det_Line, p.plan->numberOfDraftLines());
    EXPECT_FALSE(d.rbDistance->isEnabled());
    EXPECT_FALSE(d.rbRatio->isEnabled());
    d.btnCancel->click();
  }
}

}  // namespace

namespace {

// With the focus colour on, the distance entry's label and unit are bold
// while it has the focus, in both dialogs; with it off they stay plain.
TEST(PointDialogsTest, TheEntrysLabelsTurnBoldWithTheFocusColourOnly) {
  DialogPlan p;
  auto check = [&](TFormVeskBracingNewPointEditor& d, bool on) {
    p.settings.systemData.ShowFocusColor = on;
    p.Open(d, det_Wall, 1);
    QApplication::setActiveWindow(&d);
    d.rbRed->setFocus();
    QCoreApplication::processEvents();
    EXPECT_FALSE(d.lbDistance->font().bold());
    d.ebDistance->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(d.lbDistance->font().bold(), on) << on;
    EXPECT_EQ(d.lbUnit->font().bold(), on) << on;
    if (on) SaveReviewShot(&d, "bracing_point_focus_label");
    d.rbRed->setFocus();
    QCoreApplication::processEvents();
    EXPECT_FALSE(d.lbDistance->font().bold());
    EXPECT_FALSE(d.lbUnit->font().bold());
    d.btnCancel->click();
  };
  for (bool on : {true, false}) {
    TFormVeskBracingNewPointEditor d;
    check(d, on);
    TFormVeskBracingNewStartPointEditor s;
    s.setDefinePointType(dpt_StartPoint);
    check(s, on);
  }
}

}  // namespace
