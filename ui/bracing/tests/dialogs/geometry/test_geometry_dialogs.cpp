// The translate and extend dialogs on a 3000 mm span: what they hand back
// for the entries typed (the directions' signs, the distance square to
// the span, X and Y as shown after the perpendicular mode, a wall kept on
// its floor in 3D, the new length), entries that are not finite changing
// nothing, the remembered entries, and the plan left as it was.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include <cmath>

#include "BracingPlanEditFixture.h"
#include "GeometryTestSupport.h"
#include "PlanJobFixture.h"
#include "VeskBracingExtendObject3DEditor.h"
#include "VeskBracingExtendObjectEditor.h"
#include "VeskBracingModel.h"
#include "VeskBracingSystemData.h"
#include "VeskBracingTranslateObject3DEditor.h"
#include "VeskBracingTranslateObjectEditor.h"
#include "VeskCalcEdit.h"
#include "VeskDraftNode.h"
#include "VeskDraftSpan.h"
#include "VeskModel.h"
#include "VeskSystemData.h"
#include "WidgetTestApp.h"

namespace geometry_dialogs {
namespace {

using bracing_test::DrawnLine;

using geometry_test::PlanXml;

// Span 1 (0,0,-2000)-(3000,0,-2000): on the floor plane from (0, 2000) to
// (3000, 2000), along +x; spans 2 and 3 beside it; wall 1 (0,0,0)-(3600,0,0).
struct DialogPlan : bracing_test::PlanJob {
  DialogPlan() {
    WidgetTestApp();
    plan->CreateAndAddWallData(DrawnLine({0, 0, 0}, {3600, 0, 0}), nullptr);
    plan->CreateAndAddDraftSpan(DrawnLine({0, 0, -2000}, {3000, 0, -2000}, true));
    plan->CreateAndAddDraftSpan(DrawnLine({0, 0, -3000}, {3000, 0, -3000}, true));
    plan->CreateAndAddDraftSpan(DrawnLine({0, 0, -4000}, {3000, 0, -4000}, true));
    plan->FixUp();
    plan->GetDraftSpan(1)->setSelected(true);
  }
  template <class D>
  void Open(D& d, VeskObjectClass* object) {
    d.setVeskObject(object);
    d.setDrawingPlane(plane);
    d.setBracingModel(plan);
    d.InitialiseData(&job, &job, &settings);
    d.show();
    QApplication::setActiveWindow(&d);
    QCoreApplication::processEvents();
  }
  VeskBracingSystemDataSaveDataType& remembered() { return settings.bracingSystemData()->bracingData; }
  VeskSystemDataClass settings{nullptr};
};

// Typed into the entry, which keeps the focus.
void Type(QLineEdit* e, const QString& text) {
  e->setFocus();
  e->selectAll();
  QTest::keyClicks(e, text);
}

// The entry left, as a click elsewhere leaves it.
void Leave(QLineEdit* e) {
  e->clearFocus();
  QCoreApplication::processEvents();
}

}  // namespace

// X 500, Y 200 with "Left" and "Down": (-500, -200). Distance 300 "Left"
// on the span along +x: (0, 300), its left; "Right": (0, -300). Unticked
// again, OK moves by what X and Y show (0, 300), not by the old typed
// values. The entries are remembered, on Cancel too.
TEST(GeometryDialogsTest, TranslateMovesByWhatTheFieldsShow) {
  DialogPlan p;
  VeskDraftSpanClass* span = p.plan->GetDraftSpan(1);
  const QString before = PlanXml(*p.plan);
  {
    TFormVeskBracingTranslateObjectEditor d;
    p.Open(d, span);
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Translate span"));
    EXPECT_FALSE(d.multipleMode());
    EXPECT_EQ(static_cast<VeskDraftNodeClass*>(span->INode())->nodeState(), nst_INode);
    EXPECT_EQ(d.ebCurrent[0][0]->text(), QStringLiteral("0"));
    EXPECT_EQ(d.ebCurrent[1][0]->text(), QStringLiteral("3000"));
    Type(d.ebOffsetX, QStringLiteral("500"));
    Type(d.ebOffsetY, QStringLiteral("100*2"));
    d.rbLeft->click();
    d.rbDown->click();
    EXPECT_EQ(d.offset(), QPointF(-500, -200));
    EXPECT_EQ(d.ebNew[1][0]->text(), QStringLiteral("2500"));
    // Not finite or beyond the boxes' reach: nothing changes.
    for (const char* bad : {"nan", "inf", "1e308", "2+"}) {
      Type(d.ebOffsetX, QLatin1String(bad));
      EXPECT_EQ(d.offset(), QPointF(-500, -200)) << bad << " typed";
      Leave(d.ebOffsetX);
      EXPECT_EQ(d.offset(), QPointF(-500, -200)) << bad << " left";
      EXPECT_EQ(d.ebOffsetX->text(), QStringLiteral("500")) << "the value held shows again";
    }
    SaveReviewShot(&d, "bracing_translate_object");

    d.chbMovePerpendicular->click();
    EXPECT_FALSE(d.gbUpDown->isVisible());
    Type(d.ebDistance, QStringLiteral("300"));
    EXPECT_NEAR(d.offset().x(), 0, 1e-9);
    EXPECT_NEAR(d.offset().y(), 300, 1e-9);
    d.rbRight->click();
    EXPECT_NEAR(d.offset().y(), -300, 1e-9);
    d.rbLeft->click();
    EXPECT_EQ(d.ebOffsetY->text(), QStringLiteral("300"));
    SaveReviewShot(&d, "bracing_translate_object_perpendicular");
    // Back to offsets: X 0 and Y 300 show, "Left" and "Up" give (0, 300).
    d.chbMovePerpendicular->click();
    d.rbUp->click();
    EXPECT_NEAR(d.offset().x(), 0, 1e-9);
    EXPECT_NEAR(d.offset().y(), 300, 1e-9);
    d.btnOK->click();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_NEAR(d.offset().y(), 300, 1e-9);
  }
  EXPECT_EQ(static_cast<VeskDraftNodeClass*>(span->INode())->nodeState(), nst_None);
  EXPECT_FALSE(p.remembered().MovePerpendicular);
  EXPECT_EQ(p.remembered().OffsetY, 300);
  EXPECT_TRUE(p.remembered().MoveLeft);
  EXPECT_TRUE(p.remembered().MoveUp);
  EXPECT_TRUE(PlanXml(*p.plan) == before) << "the dialog moves nothing itself";
  {
    // Cancel remembers too; the next opening shows it.
    TFormVeskBracingTranslateObjectEditor d;
    p.Open(d, span);
    EXPECT_EQ(d.ebOffsetY->text(), QStringLiteral("300"));
    d.chbMoveJ->click();
    d.btnCancel->click();
  }
  EXPECT_TRUE(p.remembered().MoveJToNew);
  EXPECT_TRUE(PlanXml(*p.plan) == before);
}

// Three spans selected: multiple mode, "Move perpendicular" unticked and
// unavailable even when remembered on. A point hides the end and the
// perpendicular entries, not the start's check box.
TEST(GeometryDialogsTest, MultipleSpansAndPointsHaveNoPerpendicularMove) {
  DialogPlan p;
  p.remembered().MovePerpendicular = true;
  for (int i = 1; i <= 3; ++i) p.plan->GetDraftSpan(i)->setSelected(true);
  {
    TFormVeskBracingTranslateObjectEditor d;
    p.Open(d, p.plan->GetDraftSpan(1));
    EXPECT_TRUE(d.multipleMode());
    EXPECT_FALSE(d.chbMovePerpendicular->isChecked());
    EXPECT_FALSE(d.chbMovePerpendicular->isEnabled());
    EXPECT_FALSE(d.ebDistance->isEnabled());
    d.btnCancel->click();
  }
  EXPECT_TRUE(p.remembered().MovePerpendicular) << "not stored in multiple mode";
  {
    TFormVeskBracingTranslateObjectEditor d;
    p.Open(d, p.plan->GetNode(1));
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Translate node"));
    EXPECT_FALSE(d.gbEnd->isVisible());
    EXPECT_TRUE(d.chbMoveI->isVisible()) << "the start's own check box stays";
    EXPECT_FALSE(d.chbMovePerpendicular->isVisible());
    d.btnCancel->click();
  }
}

// In 3D the offset is global; a wall's Y is read-only, a span's is not.
TEST(GeometryDialogsTest, Translate3DKeepsAWallOnItsFloor) {
  DialogPlan p;
  {
    TFormVeskBracingTranslateObject3DEditor d;
    p.Open(d, p.plan->GetWallData(1));
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Translate wall"));
    EXPECT_TRUE(d.ebOffsetY->isReadOnly());
    Type(d.ebOffsetX, QStringLiteral("250"));
    Type(d.ebOffsetZ, QStringLiteral("-100"));
    SaveReviewShot(&d, "bracing_translate_object_3d");
    d.btnOK->click();
    EXPECT_EQ(d.offset3D().X, 250);
    EXPECT_EQ(d.offset3D().Y, 0);
    EXPECT_EQ(d.offset3D().Z, -100);
  }
  {
    TFormVeskBracingTranslateObject3DEditor d;
    p.Open(d, p.plan->GetDraftSpan(1));
    EXPECT_FALSE(d.ebOffsetY->isReadOnly());
    Type(d.ebOffsetY, QStringLiteral("300"));
    d.btnOK->click();
    EXPECT_EQ(d.offset3D().Y, 300);
  }
}

// The 3000 span: d 600 at the start and 0 at the end, "New length" 3600
// and the start's move (-600, 0, 0); -600 shortens it to 2400. In 3D the
// entries are plain numbers: an expression or "nan" changes nothing.
TEST(GeometryDialogsTest, ExtendShowsTheNewLengthAndTheEndsMoves) {
  DialogPlan p;
  const QString before = PlanXml(*p.plan);
  {
    TFormVeskBracingExtendObjectEditor d;
    p.Open(d, p.plan->GetDraftSpan(1));
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Extend object"));
    EXPECT_EQ(d.ebCurrentLength->text(), QStringLiteral("3000"));
    Type(d.ebIExtension, QStringLiteral("600"));
    EXPECT_EQ(d.ebNewLength->text(), QStringLiteral("3600"));
    EXPECT_EQ(d.ebNew[0][0]->text(), QStringLiteral("-600"));
    SaveReviewShot(&d, "bracing_extend_object");
    Leave(d.ebIExtension);
    for (const char* bad : {"nan", "inf", "1e308"}) {
      Type(d.ebIExtension, QLatin1String(bad));
      EXPECT_EQ(d.ebNewLength->text(), QStringLiteral("3600")) << bad;
      Leave(d.ebIExtension);
      EXPECT_EQ(d.ebIExtension->text(), QStringLiteral("600"));
    }
    Type(d.ebIExtension, QStringLiteral("-600"));
    EXPECT_EQ(d.ebNewLength->text(), QStringLiteral("2400"));
    Type(d.ebIExtension, QStringLiteral("300+300"));
    d.chbMoveI->click();
    d.btnOK->click();
    EXPECT_EQ(d.IOffset().X, -600);
    EXPECT_EQ(d.IOffset().Z, 0);
    EXPECT_EQ(d.JOffset().X, 0);
    EXPECT_TRUE(d.IMove());
    EXPECT_FALSE(d.JMove());
  }
  {
    TFormVeskBracingExtendObject3DEditor d;
    p.Open(d, p.plan->GetDraftSpan(1));
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Extend span"));
    Type(d.ebJExtension, QStringLiteral("450"));
    Leave(d.ebJExtension);
    EXPECT_EQ(d.ebNewLength->text(), QStringLiteral("3450"));
    Type(d.ebJExtension, QStringLiteral("100+100"));
    EXPECT_EQ(d.ebNewLength->text(), QStringLiteral("3450")) << "a plain number only";
    Type(d.ebJExtension, QStringLiteral("nan"));
    EXPECT_EQ(d.ebNewLength->text(), QStringLiteral("3450"));
    SaveReviewShot(&d, "bracing_extend_object_3d");
    d.btnOK->click();
    EXPECT_EQ(d.JOffset().X, 450);
  }
  EXPECT_TRUE(PlanXml(*p.plan) == before) << "the dialogs move nothing themselves";
}

}  // namespace geometry_dialogs
