// The span end conditions dialog and its cutting plane frames on a plan's
// span of the tests' own (two nodes 3000 mm apart), driven as a user
// drives them: typed boxes left by moving the focus, type buttons clicked.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include <QMenu>
#include <QTimer>

#include <cmath>

#include "EventWaits.h"
#include "PlanPictureTestSupport.h"
#include "VeskBracingSystemData.h"
#include "VeskCuttingPlaneNormalEditor.h"
#include "VeskMaths.h"
#include "VeskOpenGLViewer.h"
#include "VeskSelectableObject.h"
#include "VeskSystemData.h"
#include "VeskDrawingPlane.h"
#include "VeskMessages.h"
#include "VeskNode.h"
#include "VeskSpanCuttingPlaneEditor.h"
#include "WidgetTestApp.h"

#include <gtest/gtest.h>

namespace {

// Gives each test its own nodes, span and drawing plane. The dialog is not built in SetUp but by
// Open, so that a test can first store values in the span's cuts and then see what the dialog
// makes of them.
class SpanEndConditionsTest : public ::testing::Test {
 protected:
  // Only the second node is moved, so the span runs 3000 along X from the first node's default
  // place. The collected messages outlast a test, so they are cleared here and again in TearDown;
  // otherwise one test's messages would be counted by the next.
  void SetUp() override {
    ASSERT_TRUE(WidgetTestApp());
    j.setX(3000);
    span.setINode(&i);
    span.setJNode(&j);
    plane = VeskDrawingPlaneClass::CreatePlane(nullptr);
    plane->setPlanType(dpt_XYPlane);
    VeskHeadlessMessages().clear();
  }
  void TearDown() override { VeskHeadlessMessages().clear(); }
  // Call this after the span's cuts are set up: the span and plane are handed over before
  // InitialiseData, which fills the controls from them. Calling it again destroys the dialog
  // before.
  void Open() {
    dialog = std::make_unique<TFormVeskSpanCuttingPlaneEditor>();
    dialog->commonSpan = &span;
    dialog->drawingPlane = plane.get();
    dialog->InitialiseData(nullptr, nullptr, nullptr);
    dialog->show();
    // A widget has the keyboard focus only while its window is active, and Type asserts that
    // focus, so the window is activated and waited for.
    dialog->activateWindow();
    (void)WaitActive(dialog.get());
  }
  // Typed into the box and left for the dialog's Length box, as a click
  // elsewhere leaves it.
  void Type(QLineEdit* box, const QString& text) {
    // An ASSERT in this helper leaves the helper, not the test: after a failure here the test runs
    // on with the box untouched.
    box->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    ASSERT_TRUE(box->hasFocus()) << box->objectName().toStdString();
    // Selecting the old text makes the keys replace it; without this "500" would be typed into the
    // value already there.
    box->selectAll();
    QTest::keyClicks(box, text);
    // The edit is taken when the box loses the focus, so the value, the message and the box's
    // final text can be checked only after this. The Length box is read-only, so it takes the
    // focus without being changed itself.
    dialog->ebLength->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
  }
  // Qt emits activated for a user's choice but not for setCurrentIndex, so the signal is sent by
  // hand for handlers that listen to it.
  static void Choose(QComboBox* box, int index) {
    box->setCurrentIndex(index);
    emit box->activated(index);
  }
  // Messages since the last clear, with all dialogs ahead of all errors, so the order is not
  // always that in which they were shown. They add up over a test, which is why some tests look at
  // the last one or at the count.
  static QStringList Told() { return VeskHeadlessMessages().dialogs() + VeskHeadlessMessages().errors(); }
  // Qt ignores click on a disabled button, so without the check a test would go on as if the
  // button had worked.
  static void Click(QAbstractButton* b) {
    ASSERT_TRUE(b->isEnabled()) << b->objectName().toStdString();
    b->click();
  }
  // Members are destroyed in reverse order: the dialog goes first, ahead of the plane, span and
  // nodes it was given pointers to. Keep it declared after them.
  VeskNodeClass i{nullptr}, j{nullptr};
  VeskSpanClass span{nullptr};
  std::unique_ptr<VeskDrawingPlaneClass> plane;
  std::unique_ptr<TFormVeskSpanCuttingPlaneEditor> dialog;
};

TEST_F(SpanEndConditionsTest, OffsetByLengthReachesThreeQuartersOfTheSpanEitherWay) {
  Open();
  TFrameVeskCuttingPlaneNormalEditor& f = *dialog->frameI;
  // 3000 x 75 / 100 = 2250 mm each way.
  EXPECT_EQ(f.LengthLimit(), 2250);
  EXPECT_EQ(dialog->ebLength->text(), QStringLiteral("3000.0"));
  EXPECT_TRUE(dialog->ebLength->isReadOnly());
  // The limits themselves are allowed at both ends, and negative offsets count as well as positive
  // ones.
  Type(f.ebOffset, QStringLiteral("-2250"));
  EXPECT_EQ(span.ICuttingPlane()->length(), -2250);
  Type(f.ebOffset, QStringLiteral("2250"));
  EXPECT_EQ(span.ICuttingPlane()->length(), 2250);
  EXPECT_TRUE(Told().isEmpty()) << Told().join('|').toStdString();
  // One past the limit is refused with a message. The last good value, 2250, stays in the cut and
  // is put back in the box.
  Type(f.ebOffset, QStringLiteral("-2251"));
  EXPECT_EQ(Told(), QStringList{QStringLiteral("The value for Length must be between -2250 and 2250.")});
  EXPECT_EQ(span.ICuttingPlane()->length(), 2250);
  EXPECT_EQ(f.ebOffset->text(), QStringLiteral("2250.0"));
}

TEST_F(SpanEndConditionsTest, LengthAndRatioKeepTheirOwnStoredValues) {
  // Both values are stored before the dialog opens, and they disagree on purpose: -300 mm on a
  // 3000 mm span would be -10 %, not 10.
  span.JCuttingPlane()->setRatio(10);
  span.JCuttingPlane()->setLength(-300);
  Open();
  TFrameVeskCuttingPlaneNormalEditor& f = *dialog->frameJ;
  EXPECT_TRUE(f.rbLength->isChecked());
  EXPECT_EQ(f.ebOffset->text(), QStringLiteral("-300.0"));
  Click(f.rbRatio);
  EXPECT_EQ(span.JCuttingPlane()->offsetDefinitionType(), ldt_Ratio);
  EXPECT_EQ(f.lblOffsetUnit->text(), QStringLiteral("%"));
  // Showing 10.0 proves that the ratio's own value came up; a length converted to a ratio would
  // show -10.0.
  EXPECT_EQ(f.ebOffset->text(), QStringLiteral("10.0"));
  // Half a per cent over the limit is enough to be refused, and the stored 10 stays. The limit
  // itself, -75, is then taken.
  Type(f.ebOffset, QStringLiteral("75.5"));
  EXPECT_EQ(Told(), QStringList{QStringLiteral("The value for Ratio must be between -75 and 75.")});
  EXPECT_EQ(span.JCuttingPlane()->ratio(), 10);
  Type(f.ebOffset, QStringLiteral("-75"));
  EXPECT_EQ(span.JCuttingPlane()->ratio(), -75);
  Click(f.rbLength);
  EXPECT_EQ(span.JCuttingPlane()->offsetDefinitionType(), ldt_Length);
  EXPECT_EQ(f.lblOffset->text(), QStringLiteral("Length"));
  // The ratio is now -75, which would be -2250 mm on this span, yet the length comes back as the
  // -300 it was.
  EXPECT_EQ(f.ebOffset->text(), QStringLiteral("-300.0"));
  EXPECT_EQ(span.JCuttingPlane()->length(), -300);
  EXPECT_EQ(span.JCuttingPlane()->ratio(), -75);
}

// Walks the vector from (1, 0, 0) through changes that each keep a direction, then tries to leave
// it with none. The order of the typed values matters, because each box is taken on its own when
// it is left.
TEST_F(SpanEndConditionsTest, TypeButtonsAndTheVectorNeverWithoutLength) {
  Open();
  TFrameVeskCuttingPlaneNormalEditor& f = *dialog->frameI;
  VeskPlaneNormalClass* n = span.ICuttingPlane()->planeNormal();
  // The dialog allows the X axis, a vector and angles only.
  EXPECT_FALSE(f.btnType[_vtY]->isEnabled());
  EXPECT_FALSE(f.btnType[_vtZ]->isEnabled());
  Click(f.btnType[_vtUserXYZ]);
  EXPECT_EQ(n->normalType(), _vtUserXYZ);
  for (QLineEdit* e : {f.ebX, f.ebY, f.ebZ}) EXPECT_TRUE(e->isEnabled());
  Type(f.ebY, QStringLiteral("1"));
  EXPECT_EQ(n->normalPoint().Y, 1);
  // Y is already 1, so X may go to 0: (0, 1, 0) still has a direction. Typed before Y, this would
  // have been refused.
  Type(f.ebX, QStringLiteral("0"));
  EXPECT_EQ(n->normalPoint().X, 0);
  // This would leave (0, 0, 0). What is stored at this point is not checked; the X axis button
  // must bring back exactly (1, 0, 0) from here.
  Type(f.ebY, QStringLiteral("0"));
  Click(f.btnType[_vtX]);
  EXPECT_EQ(n->normalType(), _vtX);
  EXPECT_EQ(n->normalPoint().X, 1);
  EXPECT_EQ(n->normalPoint().Y, 0);
  EXPECT_EQ(n->normalPoint().Z, 0);
  for (QLineEdit* e : {f.ebX, f.ebY, f.ebZ}) EXPECT_FALSE(e->isEnabled());
  EXPECT_FALSE(f.btnType[_vtY]->isEnabled());
  EXPECT_FALSE(f.btnType[_vtZ]->isEnabled());

  // A user vector (1, 0, 0) with X typed 0 has no direction; "nan" and
  // text are refused as while typing; the stored vector stays.
  Click(f.btnType[_vtUserXYZ]);
  // Drops whatever the zero typed into Y above gave rise to, so that the count at the end starts
  // here.
  VeskHeadlessMessages().clear();
  Type(f.ebX, QStringLiteral("0"));
  EXPECT_EQ(Told(), QStringList{QStringLiteral("The values for X, Y and Z can not all be 0.")});
  // These three are put back without a word: the box shows 1.00 again, and the count below is
  // still the one message from the zero vector.
  for (const char* text : {"nan", "inf", "abc"}) {
    Type(f.ebX, QLatin1String(text));
    EXPECT_EQ(f.ebX->text(), QStringLiteral("1.00")) << text;
  }
  EXPECT_EQ(n->normalPoint().X, 1);
  // The angles are kept beside the vector, so they are checked too: a "nan" or "inf" let through
  // could show up in either.
  EXPECT_TRUE(std::isfinite(n->normalSpherical().A) && std::isfinite(n->normalSpherical().B));
  EXPECT_EQ(Told().size(), 1);
}

TEST_F(SpanEndConditionsTest, AnglesWithinTheirLimits) {
  Open();
  TFrameVeskCuttingPlaneNormalEditor& f = *dialog->frameJ;
  VeskPlaneNormalClass* n = span.JCuttingPlane()->planeNormal();
  Click(f.btnType[_vtSpherical]);
  EXPECT_TRUE(f.ebA->isEnabled());
  EXPECT_TRUE(f.PanelAngles->isVisible());
  EXPECT_FALSE(f.PanelXYZ->isVisible());
  // 91 and -181 are each one past their limit. Both are refused, so the second angle is still 0
  // when 30 is typed, and the expected vector below relies on that.
  Type(f.ebA, QStringLiteral("91"));
  EXPECT_EQ(Told(), QStringList{QStringLiteral("The value for first Angle must be between -90 and 90.")});
  Type(f.ebB, QStringLiteral("-181"));
  EXPECT_EQ(Told().last(), QStringLiteral("The value for second Angle must be between -180 and 180."));
  Type(f.ebA, QStringLiteral("30"));
  // (a, b, R) = (30, 0, 1): the vector (R cos b, R tan a, -R sin b) =
  // (1, tan 30 = 0.57735, 0).
  EXPECT_NEAR(n->normalSpherical().A, 30, 1e-9);
  const TPoint3D p = n->normalPoint();
  EXPECT_NEAR(p.X, 1, 1e-6);
  EXPECT_NEAR(p.Y, 0.57735, 1e-5);
  EXPECT_NEAR(p.Z, 0, 1e-6);
  // Still the two refusals: 30 was taken without a message.
  EXPECT_EQ(Told().size(), 2);
}

TEST_F(SpanEndConditionsTest, CancelPutsBothCutsOfAPlanSpanBack) {
  // A length other than zero, so that Cancel is seen to bring back the value from before the
  // dialog and not merely a default.
  span.ICuttingPlane()->setLength(-120);
  // Both must be copies, taken before the dialog opens. A reference would follow the edits, and
  // the comparison at the end would hold whatever Cancel did.
  const VeskCuttingPlaneSaveDataType iBefore = span.ICuttingPlane()->cuttingData;
  const VeskPlaneNormalSaveDataType nBefore = span.JCuttingPlane()->planeNormal()->normalData;
  Open();
  Type(dialog->frameI->ebOffset, QStringLiteral("500"));
  Choose(dialog->frameI->cbVAlign, 2);
  Click(dialog->frameJ->btnType[_vtSpherical]);
  Type(dialog->frameJ->ebA, QStringLiteral("20"));
  // The edits reach the span at once, not on OK. Without this check the test would also pass if
  // nothing had been edited and so nothing needed putting back.
  ASSERT_EQ(span.ICuttingPlane()->length(), 500);
  ASSERT_EQ(span.ICuttingPlane()->VAlignement(), va_Bottom);
  // An open dialog marks the span's nodes; closing it must take the marks off both, as checked at
  // the end.
  EXPECT_EQ(i.nodeState(), nst_INode);
  dialog->reject();
  const VeskCuttingPlaneSaveDataType& iAfter = span.ICuttingPlane()->cuttingData;
  EXPECT_EQ(iAfter.Length, iBefore.Length);
  EXPECT_EQ(iAfter.VAlignement, iBefore.VAlignement);
  const VeskPlaneNormalSaveDataType& nAfter = span.JCuttingPlane()->planeNormal()->normalData;
  EXPECT_EQ(nAfter.NormalType, nBefore.NormalType);
  EXPECT_EQ(nAfter.NormalSpherical.A, nBefore.NormalSpherical.A);
  EXPECT_EQ(nAfter.NormalPoint.X, nBefore.NormalPoint.X);
  EXPECT_EQ(i.nodeState(), nst_None);
  EXPECT_EQ(j.nodeState(), nst_None);
}

// No span is assigned and the dialog is never shown. One control of each kind stands for the rest:
// an edit box, a type button and a combo box. The casts give the list one element type.
TEST_F(SpanEndConditionsTest, WithoutASpanEveryControlIsDisabled) {
  dialog = std::make_unique<TFormVeskSpanCuttingPlaneEditor>();
  dialog->InitialiseData(nullptr, nullptr, nullptr);
  for (QWidget* w : {static_cast<QWidget*>(dialog->frameI->ebOffset), static_cast<QWidget*>(dialog->frameJ->btnType[0]),
                     static_cast<QWidget*>(dialog->frameJ->cbHAlign)})
    EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
}


class SpanEndConditions3DTest : public SpanEndConditionsTest {
 protected:
  // Differs from Open in giving no drawing plane but a plan, a wall and settings, which selects
  // the 3D side of the dialog. The type is 1 for the wall and 2 for the plan's model.
  void Open3D(int type) {
    dialog = std::make_unique<TFormVeskSpanCuttingPlaneEditor>();
    dialog->commonSpan = &span;
    dialog->editType = type;
    dialog->framingPlan = &plan;
    dialog->currentWall = &wall;
    dialog->InitialiseData(nullptr, nullptr, &settings);
    dialog->show();
    dialog->activateWindow();
    (void)WaitActive(dialog.get());
  }
  // Finds an item by its place in the menu, so the tests rely on its order: 0 solid wall, 2 inside
  // wall, 4 nodes, 7 background. An item put in between shifts the numbers.
  QAction* Item(int i) const { return dialog->popup3D->actions().at(i); }
  VeskSelectableObjectClass model{nullptr};
  TestDrawingPlan plan{&model};
  VeskSelectableObjectClass wall{nullptr};
  VeskSystemDataClass settings{nullptr};
};

// Offscreen there is no OpenGL: the 3D views are left out and the dialog
// edits as well without them (the views are tested on X).
TEST_F(SpanEndConditions3DTest, ThePlanModelGoesStaleWithEachEdit) {
  // A span rising 3000 over 4000: slope atan(3000 / 4000) = 36.87 deg.
  j.setX(4000);
  j.setY(3000);
  Open3D(2);
  EXPECT_FALSE(dialog->findChild<QWidget*>(QStringLiteral("pbMain"))->isVisible());
  // The frames have the dialog's settings (their focus labels use them).
  EXPECT_EQ(dialog->frameI->veskSystemData(), &settings);
  EXPECT_EQ(dialog->frameJ->veskSystemData(), &settings);
  // The root of 4000 squared plus 3000 squared is 5000.
  EXPECT_EQ(dialog->ebLength->text(), QStringLiteral("5000.0"));
  EXPECT_EQ(dialog->ebSlope->text(), QString::number(span.spanSlope(), 'f', 2));
  // Only the size of the slope is checked, so the test does not settle which way it is signed.
  EXPECT_NEAR(std::fabs(span.spanSlope()), 36.87, 0.01);
  // One finished edit discards the model's 3D data once, and so does a type change: the count goes
  // to 1, then 2.
  Type(dialog->frameI->ebOffset, QStringLiteral("-100"));
  EXPECT_EQ(plan.discarded, 1);
  Click(dialog->frameJ->btnType[_vtSpherical]);
  EXPECT_EQ(plan.discarded, 2);
  dialog->reject();
  // The 2D picture draws on its plane and discards nothing.
  plan.discarded = 0;
  // Replacing the pointer destroys the first dialog. The same plan is given again, now together
  // with a drawing plane, so a count of 0 below comes from the plane and not from a plan left out.
  dialog = std::make_unique<TFormVeskSpanCuttingPlaneEditor>();
  dialog->commonSpan = &span;
  dialog->drawingPlane = plane.get();
  dialog->framingPlan = &plan;
  dialog->InitialiseData(nullptr, nullptr, &settings);
  dialog->show();
  EXPECT_FALSE(dialog->viewer3D);
  Type(dialog->frameI->ebOffset, QStringLiteral("-200"));
  EXPECT_EQ(plan.discarded, 0);
}

TEST_F(SpanEndConditions3DTest, PopupItemsSwitchTheirSettingsAndSayWhichWayTheyGo) {
  // A reference into the settings, so the checks below read what the menu items have just written.
  // A copy would never change.
  auto& b = settings.bracingSystemData()->bracingData;
  // The starting values are mixed, so that both kinds of caption are seen: a setting that is on
  // offers "Hide", one that is off offers "Show".
  b.ShowSolidWall3D = true;
  b.ShowInsideWall3D = false;
  settings.systemData.ShowBackground = true;
  Open3D(2);
  EXPECT_EQ(Item(0)->text(), QStringLiteral("Hide Solid Wall"));
  EXPECT_EQ(Item(2)->text(), QStringLiteral("Show Inside Wall"));
  EXPECT_EQ(Item(7)->text(), QStringLiteral("Hide Background"));
  Item(0)->trigger();
  EXPECT_FALSE(b.ShowSolidWall3D);
  EXPECT_EQ(Item(0)->text(), QStringLiteral("Show Solid Wall"));
  Item(2)->trigger();
  EXPECT_TRUE(b.ShowInsideWall3D);
  Item(7)->trigger();
  EXPECT_FALSE(settings.systemData.ShowBackground);
  EXPECT_EQ(Item(7)->text(), QStringLiteral("Show Background"));
  // The 10 ms timer shows the view again once, then stops.
  EXPECT_TRUE(dialog->Timer1->isActive());
  EXPECT_TRUE(WaitTimerDone(dialog->Timer1));
  dialog->accept();
  // The switches are the user's settings: they stay after the dialog.
  EXPECT_FALSE(b.ShowSolidWall3D);
}

TEST_F(SpanEndConditions3DTest, HiddenNodesShowWithoutNumbersWhileTheDialogIsOpen) {
  auto& b = settings.bracingSystemData()->bracingData;
  // With the nodes hidden the dialog turns them on for its own view, but leaves their numbers off.
  // Both settings belong to the user, so closing must restore them.
  b.ShowNode3D = false;
  b.ShowNodeNumber3D = true;
  Open3D(2);
  EXPECT_TRUE(b.ShowNode3D);
  EXPECT_FALSE(b.ShowNodeNumber3D);
  EXPECT_EQ(Item(4)->text(), QStringLiteral("Hide Nodes"));
  // Initialised again (as a caller may), it still knows they were hidden.
  dialog->InitialiseData(nullptr, nullptr, &settings);
  dialog->reject();
  // The second InitialiseData found the nodes already showing. Had it noted that as the user's
  // setting, they would stay on here.
  EXPECT_FALSE(b.ShowNode3D);
  EXPECT_TRUE(b.ShowNodeNumber3D);
  // Shown nodes are left as they are.
  b.ShowNode3D = true;
  b.ShowNodeNumber3D = true;
  Open3D(2);
  EXPECT_TRUE(b.ShowNodeNumber3D);
  dialog->accept();
  EXPECT_TRUE(b.ShowNode3D);
  EXPECT_TRUE(b.ShowNodeNumber3D);
}

// The plate of the frame's 3D picture lies square to the normal: its
// thickness (corner 4 less corner 0) is 0.01 along the normal's unit
// vector, whatever the angles.
TEST(PlaneNormalPicture, ThePlateLiesSquareToTheNormal) {
  struct Case {
    TPoint3D normal;
  };
  // Both ways along Z, the other axes and slanted normals. Most slanted ones are not of unit
  // length, so a rotation that forgot to allow for the length would be caught.
  for (const Case& k : {Case{{1, 0, 0}}, Case{{0, 1, 0}}, Case{{0, 0, 1}}, Case{{0, 0, -1}}, Case{{1, 1, 0}},
                        Case{{1, 2, -2}}, Case{{-1, 0.5f, 3}}}) {
    VeskPlaneNormalClass n(nullptr);
    n.setNormalType(_vtUserXYZ);
    n.setNormalPoint(k.normal);
    // The corners come from the rotation alone, so this test needs neither a widget nor an
    // application.
    const auto c = TFrameVeskPlaneNormalEditor::PlateCorners(n.rotation());
    // Dividing by the length gives the part along the unit normal. For (1, 2, -2) the length is 3;
    // a thickness of 0.01 along it is 0.01 x (1, 2, -2) / 3, whose product with the normal is
    // 0.03, and 0.03 / 3 = 0.01.
    const double len = std::hypot(k.normal.X, k.normal.Y, k.normal.Z);
    const TPoint3Dd t{c[4].X - c[0].X, c[4].Y - c[0].Y, c[4].Z - c[0].Z};
    const std::string at = std::to_string(k.normal.X) + "," + std::to_string(k.normal.Y) + "," + std::to_string(k.normal.Z);
    // The plate may face either way along the normal.
    const double dot = (t.X * k.normal.X + t.Y * k.normal.Y + t.Z * k.normal.Z) / len;
    EXPECT_NEAR(std::fabs(dot), 0.01, 1e-9) << at;
    // Across: 3 units along each of two directions square to the normal.
    for (int edge : {1, 2}) {
      // Corners 1 and 2 are the neighbours of corner 0 in the plate's face. Each edge must be 3
      // long and have no part along the normal.
      const TPoint3Dd e{c[size_t(edge)].X - c[0].X, c[size_t(edge)].Y - c[0].Y, c[size_t(edge)].Z - c[0].Z};
      EXPECT_NEAR(std::hypot(e.X, e.Y, e.Z), 3, 1e-9) << at;
      EXPECT_NEAR((e.X * k.normal.X + e.Y * k.normal.Y + e.Z * k.normal.Z) / len, 0, 1e-9) << at;
    }
  }
}

}  // namespace
