// "Define new point(s)" on a 3600 mm wall: 3 points give 0.2500 0.5000
// 0.7500; 900 from blue gives 0.7500; ratio 1.2 is refused and keeps it
// open; the wall's ends are marked red and blue while it is open; a wall
// of no length takes only a number of points.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTest>

#include "BracingPlanEditFixture.h"
#include "PlanJobFixture.h"
#include "VeskBracingModel.h"
#include "VeskBracingNewPointsEditor.h"
#include "VeskBracingWallData.h"
#include "VeskCalcEdit.h"
#include "VeskDraftNode.h"
#include "VeskMessages.h"
#include "VeskModel.h"
#include "VeskSystemData.h"
#include "WidgetTestApp.h"

namespace {

// Opens the new points dialog on a wall, fills in one kind of offset and reads the locations back
// as text. WallPlan holds the job, the 3600 mm wall and the settings, and its Open passes them to
// a dialog in the order the tests rely on. Each case builds a fresh dialog, so no entry or result
// carries over. Refusals are read from the headless message list, which WallPlan empties first.
struct WallPlan : bracing_test::PlanJob {
  WallPlan() {
    WidgetTestApp();
    plan->CreateAndAddWallData(bracing_test::DrawnLine({0, 0, 0}, {3600, 0, 0}), nullptr);
    plan->FixUp();
    // The list is shared between tests, and a later check compares it whole, so an error left over
    // from before would fail it.
    VeskHeadlessMessages().clear();
  }
  void Open(TFormVeskBracingNewPointsEditor& d, int wall = 1) {
    d.setBracingModel(plan);
    d.setDraftElementType(det_Wall);
    d.setElementNumber(wall);
    d.setDrawingPlane(plane);
    d.InitialiseData(&job, &job, &settings);
    d.show();
    QCoreApplication::processEvents();
  }
  VeskSystemDataClass settings{nullptr};
};

// Selecting everything first makes the typed keys replace the old value, and sending keys takes
// the same path as a user's typing, unlike setText.
void Type(TVeskCalcEdit* e, const QString& text) {
  e->selectAll();
  QTest::keyClicks(e, text);
}

TEST(NewPointsEditorTest, LocationsOfEachOffsetAndTheRatiosRefused) {
  WallPlan p;
  {
    TFormVeskBracingNewPointsEditor d;
    p.Open(d);
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Define point location"));
    EXPECT_EQ(d.lbDistanceRange->text(), QStringLiteral("(0 <= Distance <= 3600)"));
    // The wall's own nodes carry the marks, so the dialog changes the plan while open and has to
    // undo that on closing.
    EXPECT_EQ(p.plan->GetWallData(1)->INode()->nodeState(), nst_INode);
    EXPECT_EQ(p.plan->GetWallData(1)->JNode()->nodeState(), nst_JNode);
    d.rbNumberOf->setChecked(true);
    d.sebNumberOf->setValue(3);
    SaveReviewShot(&d, "bracing_new_points");
    d.btnOK->click();
    EXPECT_EQ(d.locations(), QStringLiteral("0.2500 0.5000 0.7500"));
    EXPECT_EQ(p.plan->GetWallData(1)->INode()->nodeState(), nst_None) << "the marks go";
  }
  {
    TFormVeskBracingNewPointsEditor d;
    p.Open(d);
    d.rbBlue->setChecked(true);
    Type(d.ebDistance, QStringLiteral("900"));
    d.btnOK->click();
    // (3600 - 900) / 3600 from the red end.
    EXPECT_EQ(d.locations(), QStringLiteral("0.7500"));
  }
  {
    TFormVeskBracingNewPointsEditor d;
    p.Open(d);
    d.rbRatio->setChecked(true);
    Type(d.ebRatio, QStringLiteral("1.2"));
    d.btnOK->click();
    EXPECT_EQ(VeskHeadlessMessages().errors(), QStringList{QStringLiteral("Value entered for Ratio is not valid")});
    EXPECT_TRUE(d.isVisible()) << "it stays open";
    EXPECT_TRUE(d.locations().isEmpty());
    // Text that is no finite number must not get past OK either; the dialog is still open from the
    // refusal above.
    Type(d.ebRatio, QStringLiteral("nan"));
    d.btnOK->click();
    EXPECT_TRUE(d.isVisible());
    d.btnCancel->click();
    EXPECT_TRUE(d.locations().isEmpty());
  }
}

TEST(NewPointsEditorTest, AWallOfNoLengthTakesOnlyANumberOfPoints) {
  WallPlan p;
  // Both ends coincide, which makes this wall 2 with a length of 0, where a distance or ratio has
  // nothing to be measured along.
  p.plan->CreateAndAddWallData(bracing_test::DrawnLine({0, 0, -2000}, {0, 0, -2000}), nullptr);
  p.plan->FixUp();
  TFormVeskBracingNewPointsEditor d;
  p.Open(d, 2);
  EXPECT_FALSE(d.rbDistance->isEnabled());
  EXPECT_FALSE(d.rbRatio->isEnabled());
  EXPECT_TRUE(d.rbNumberOf->isChecked());
  d.btnOK->click();
  // The number of points is left as the dialog opened with it, and one point falls at 1 / (1 + 1)
  // = 0.5.
  EXPECT_EQ(d.locations(), QStringLiteral("0.5000"));
}

// With the focus colour on, the distance entry's caption is bold while it
// has the focus.
TEST(NewPointsEditorTest, TheEntrysCaptionTurnsBoldWithTheFocusColour) {
  WallPlan p;
  // Set before Open, so the dialog already finds the flag on when it is given the settings.
  p.settings.systemData.ShowFocusColor = true;
  TFormVeskBracingNewPointsEditor d;
  p.Open(d);
  // Qt gives a widget keyboard focus only within the active window, so without this the setFocus
  // calls below might not take effect.
  QApplication::setActiveWindow(&d);
  QLabel* caption = nullptr;
  // The caption is looked up by its exact text; the range label also contains the word Distance
  // but does not match.
  for (QLabel* l : d.findChildren<QLabel*>())
    if (l->text() == QStringLiteral("Distance")) caption = l;
  ASSERT_TRUE(caption);
  // Moves the focus off the entry first, so the plain caption is a known starting point before it
  // turns bold.
  d.rbRed->setFocus();
  QCoreApplication::processEvents();
  EXPECT_FALSE(caption->font().bold());
  d.ebDistance->setFocus();
  QCoreApplication::processEvents();
  EXPECT_TRUE(caption->font().bold());
  d.rbRed->setFocus();
  QCoreApplication::processEvents();
  EXPECT_FALSE(caption->font().bold());
  d.btnCancel->click();
}

}  // namespace
