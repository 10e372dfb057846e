// "Create multiple ... editor" on two parallel walls: its defaults, the
// origin at the walls' rounded left and bottom, the spacing and minimum
// offset ranges, finite angles only, the count's rule, and the plane's
// point display as it was, unmarked, after Cancel or OK.
#include <gtest/gtest.h>

#include <QTest>

#include <cmath>

#include "BracingPlanEditFixture.h"
#include "GeometryTestSupport.h"
#include "PlanJobFixture.h"
#include "VeskBracingCreateObjectsEditor.h"
#include "VeskBracingFloorData.h"
#include "VeskBracingModel.h"
#include "VeskBracingWallData.h"
#include "VeskCalcEdit.h"
#include "VeskDraftNode.h"
#include "VeskDrawingPlane.h"
#include "VeskDrawingPlaneSystemData.h"
#include "VeskMessages.h"
#include "VeskPaintBoxView.h"
#include "VeskStream.h"
#include "VeskModel.h"
#include "VeskSystemData.h"
#include "WallEditorFixture.h"
#include "WidgetTestApp.h"

namespace {

using bracing_test::DrawnLine;

// Walls from (100.4, 0, -200.6) to (6000, 0, -200.6) and 3000 mm north of
// it, both selected.
struct RowPlan : bracing_test::PlanJob {
  RowPlan() {
    WidgetTestApp();
    plan->CreateAndAddWallData(DrawnLine({100.4f, 0, -200.6f}, {6000, 0, -200.6f}), nullptr);
    plan->CreateAndAddWallData(DrawnLine({100.4f, 0, -3200.6f}, {6000, 0, -3200.6f}), nullptr);
    plan->FixUp();
    plan->GetWallData(1)->setSelected(true);
    plan->GetWallData(2)->setSelected(true);
    VeskHeadlessMessages().clear();
  }
  void Open(TFormVeskBracingCreateObjectsEditor& d, DraftElementTypeSet kind) {
    d.setBracingModel(plan);
    d.setDrawingPlane(plane);
    d.setDraftElementType(kind);
    d.InitialiseData(&job, &job, &settings);
    d.show();
    QCoreApplication::processEvents();
  }
  // The planes as an undo snapshot holds them, modified marks and all.
  QByteArray PlaneBytes() {
    VeskMemoryStream s;
    plan->SaveItUndoRedoDrawingPlanes(s);
    return QByteArray(s.BytesAt(0, s.size()), s.size());
  }
  VeskSystemDataClass settings{nullptr};
};

// Types the text and leaves the edit as the user does.
void Enter(QLineEdit* edit, const QString& text) {
  edit->setFocus();
  edit->selectAll();
  if (text.isEmpty()) QTest::keyClick(edit, Qt::Key_Delete);
  else QTest::keyClicks(edit, text);
  emit edit->editingFinished();
}

TEST(CreateObjectsEditorTest, DefaultsAndTheOriginAtTheSelectedItemsLeftAndBottom) {
  RowPlan p;
  TFormVeskBracingCreateObjectsEditor d;
  p.Open(d, det_DraftSpan);
  EXPECT_EQ(d.windowTitle(), QStringLiteral("Create multiple draft spanes editor"));
  EXPECT_EQ(d.layout().Spacing, 450);
  EXPECT_EQ(d.layout().Angle, 0);
  EXPECT_EQ(d.layout().Direction, dt_BottomTop);
  EXPECT_TRUE(d.rbDirection[0]->isChecked());
  EXPECT_EQ(d.rbDirection[0]->text(), QStringLiteral("Bottom - Top"));
  EXPECT_TRUE(d.rbFillIn->isChecked());
  EXPECT_EQ(d.sebNumberOf->value(), 10);
  EXPECT_EQ(d.layout().MinimumOffset, 10);
  EXPECT_TRUE(d.request().IntersectOnly);
  // The walls start at x 100.4 and lie 200.6 mm from the plane's origin
  // (plane y = -z): whole millimetres of their extent, 100 and 201.
  EXPECT_EQ(d.ebOriginX->text(), QStringLiteral("100"));
  EXPECT_EQ(d.ebOriginY->text(), QStringLiteral("201"));
  EXPECT_FALSE(p.plan->GetWallData(1)->selected()) << "the selection becomes the marks";
  EXPECT_TRUE(p.plan->GetWallData(1)->process());
  SaveReviewShot(&d, "bracing_create_multiple_preview");
  d.btnCancel->click();
}

struct RangeCase {
  const char* field;
  const char* text;
  bool accepted;
};

TEST(CreateObjectsEditorTest, SpacingAndMinimumOffsetRangesAndFiniteAngles) {
  RowPlan p;
  TFormVeskBracingCreateObjectsEditor d;
  p.Open(d, det_Wall);
  d.chbAddEndItem->setChecked(true);
  EXPECT_TRUE(d.ebMinimumOffset->isEnabled());
  const RangeCase cases[] = {
      {"Spacing", "19", false},  {"Spacing", "20", true},     {"Spacing", "10000", true}, {"Spacing", "10001", false},
      {"Spacing", "nan", false}, {"Spacing", "inf", false},   {"Spacing", "", false},     {"Spacing", "450.5", false},
      {"Minimum offset", "9", false}, {"Minimum offset", "10", true}, {"Minimum offset", "1200", true},
      {"Minimum offset", "1201", false},
  };
  for (const RangeCase& c : cases) {
    const bool spacing = QLatin1String(c.field) == QLatin1String("Spacing");
    QLineEdit* edit = spacing ? d.ebSpacing : d.ebMinimumOffset;
    const double before = spacing ? d.layout().Spacing : d.layout().MinimumOffset;
    VeskHeadlessMessages().clear();
    Enter(edit, QLatin1String(c.text));
    const double after = spacing ? d.layout().Spacing : d.layout().MinimumOffset;
    if (c.accepted) {
      EXPECT_EQ(after, QString::fromLatin1(c.text).toDouble()) << c.field << " " << c.text;
      EXPECT_EQ(VeskHeadlessMessages().count(), 0) << c.text;
    } else {
      EXPECT_EQ(after, before) << c.field << " " << c.text;
      EXPECT_EQ(edit->text(), QString::number(before, 'f', 0)) << "the stored value again";
      const QString message = spacing ? QStringLiteral("The value for Spacing must be between 20 and 10000.")
                                      : QStringLiteral("The value for Minimum offset must be between 10 and 1200.");
      EXPECT_EQ(VeskHeadlessMessages().dialogs(), QStringList{message}) << c.text;
    }
  }
  // The angle takes finite numbers and expressions only.
  Enter(d.ebAngle, QStringLiteral("30+15"));
  EXPECT_EQ(d.layout().Angle, 45);
  for (const char* bad : {"nan", "inf", "2+", ""}) {
    Enter(d.ebAngle, QLatin1String(bad));
    EXPECT_EQ(d.layout().Angle, 45) << bad;
    EXPECT_EQ(d.ebAngle->text(), QStringLiteral("45.00")) << bad;
  }
  // "User" enables the count; "Fill in" disables it and keeps it.
  EXPECT_FALSE(d.sebNumberOf->isEnabled());
  d.rbUser->setChecked(true);
  EXPECT_TRUE(d.sebNumberOf->isEnabled());
  d.sebNumberOf->setValue(4);
  emit d.sebNumberOf->editingFinished();
  d.rbFillIn->setChecked(true);
  EXPECT_FALSE(d.sebNumberOf->isEnabled());
  EXPECT_EQ(d.layout().NumberOf, 4);
  d.btnCancel->click();
}

// Points are shown while it is open, and afterwards the plane's own
// switch is back with nothing marked changed: only the view changed, so
// the job does not ask to save for it. The marks of the bounding walls
// stay for the opener, which takes them away however it closed.
TEST(CreateObjectsEditorTest, ThePlanesPointDisplayComesBackUnmarkedHoweverItCloses) {
  for (bool shown : {false, true})
    for (bool ok : {false, true}) {
      RowPlan p;
      VeskDrawingPlaneSystemDataClass* view = p.plane->planeSystemData();
      view->setShowNode(shown);
      // Its axes worked out, as any drawing on it does: they are kept
      // with the plane as calculated.
      p.plane->unitXVector();
      // Writing the plan counts as saving it: its modified marks go.
      const QString before = geometry_test::PlanXml(*p.plan);
      const QByteArray planesBefore = p.PlaneBytes();
      ASSERT_FALSE(p.plan->modified());
      {
        TFormVeskBracingCreateObjectsEditor d;
        p.Open(d, det_ConstructionSpan);
        EXPECT_TRUE(view->showNode()) << "shown " << shown;
        ok ? d.btnOK->click() : d.btnCancel->click();
        EXPECT_EQ(d.result(), ok ? QDialog::Accepted : QDialog::Rejected);
        EXPECT_EQ(view->showNode(), shown) << "OK " << ok;
        EXPECT_EQ(d.layout().Spacing, 450) << "the row is still the opener's to make";
      }
      EXPECT_EQ(view->showNode(), shown) << "OK " << ok;
      EXPECT_FALSE(view->modified()) << "shown " << shown << ", OK " << ok;
      EXPECT_FALSE(p.plane->modified()) << "shown " << shown << ", OK " << ok;
      EXPECT_FALSE(p.plan->modified()) << "shown " << shown << ", OK " << ok;
      EXPECT_TRUE(p.PlaneBytes() == planesBefore) << "shown " << shown << ", OK " << ok;
      p.plan->ReSetSelectedProcess(det_ConstructionSpan);
      const QString after = geometry_test::PlanXml(*p.plan);
      EXPECT_TRUE(after == before) << "shown " << shown << ", OK " << ok << ": "
                                   << wall_editor_test::FirstDifference(before, after);
    }
  // A dialog released without closing gives the switch back too.
  RowPlan p;
  p.plane->planeSystemData()->setShowNode(false);
  {
    TFormVeskBracingCreateObjectsEditor d;
    p.Open(d, det_DraftSpan);
    EXPECT_TRUE(p.plane->planeSystemData()->showNode());
  }
  EXPECT_FALSE(p.plane->planeSystemData()->showNode());
}

// Picks on its own plan: a wall made current gives its angle or the
// perpendicular, a point the origin; a click on nothing forgets both and
// leaves no menu.
TEST(CreateObjectsEditorTest, APickOnItsPlanSetsTheAngleOrTheOrigin) {
  RowPlan p;
  // The first wall's east end, (6000, 0, -200.6): on the plane (6000, 200.6).
  p.plan->GetNode(2)->setSelected(true);
  TFormVeskBracingCreateObjectsEditor d;
  p.Open(d, det_DraftSpan);
  d.pbMain->repaint();
  QCoreApplication::processEvents();
  auto click = [&](double x, double y) {
    const TPoint at = d.pbMain->box().WorldToCanvas(x, y);
    QTest::mouseClick(d.pbMain, Qt::LeftButton, Qt::NoModifier, QPoint(at.X, at.Y));
  };
  EXPECT_EQ(d.MenuNow(), nullptr) << "nothing current";

  // The second wall, 3000 mm north, runs along +X: 0 degrees on the
  // plane; picked clear of its label in the middle.
  click(1000, 3200.6);
  ASSERT_EQ(d.currentItem(pik_Wall), 2);
  EXPECT_TRUE(p.plan->GetWallData(2)->selected());
  ASSERT_EQ(d.MenuNow(), d.ppmSpan);
  ASSERT_TRUE(d.MenuItemPerpendicularAngle->isEnabled());
  d.MenuItemPerpendicularAngle->trigger();
  EXPECT_EQ(d.layout().Angle, 90);
  EXPECT_EQ(d.ebAngle->text(), QStringLiteral("90.00"));
  d.MenuItemSpanAngle->trigger();
  EXPECT_EQ(d.layout().Angle, 0);

  click(6000, 200.6);
  EXPECT_EQ(d.currentItem(pik_Wall), -1) << "a click forgets the last pick";
  ASSERT_EQ(d.currentItem(pik_Point), 2);
  ASSERT_EQ(d.MenuNow(), d.ppmPoint);
  ASSERT_TRUE(d.MenuItemSetOrigin->isEnabled());
  d.MenuItemSetOrigin->trigger();
  EXPECT_EQ(d.ebOriginX->text(), QStringLiteral("6000"));
  EXPECT_EQ(d.ebOriginY->text(), QStringLiteral("201"));
  EXPECT_EQ(d.layout().Origin.X, 6000);
  EXPECT_EQ(d.layout().Origin.Y, 201);

  // Between the walls: nothing.
  click(3050, 1700);
  EXPECT_EQ(d.currentItem(pik_Point), -1);
  EXPECT_FALSE(p.plan->GetNode(2)->selected());
  EXPECT_EQ(d.MenuNow(), nullptr);
  QTest::mouseClick(d.pbMain, Qt::RightButton);
  SaveReviewShot(&d, "bracing_create_multiple_picked");
  d.btnCancel->click();
}

}  // namespace
