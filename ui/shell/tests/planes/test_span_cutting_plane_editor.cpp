// The span end conditions dialog and its cutting plane frames on a plan's
// span of the tests' own (two nodes 3000 mm apart), driven as a user
// drives them: typed boxes left by moving the focus, type buttons clicked.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include <cmath>

#include "VeskCuttingPlaneNormalEditor.h"
#include "VeskDrawingPlane.h"
#include "VeskMessages.h"
#include "VeskNode.h"
#include "VeskSpanCuttingPlaneEditor.h"
#include "WidgetTestApp.h"

#include <gtest/gtest.h>

namespace {

class SpanEndConditionsTest : public ::testing::Test {
 protected:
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
  void Open() {
    dialog = std::make_unique<TFormVeskSpanCuttingPlaneEditor>();
    dialog->commonSpan = &span;
    dialog->drawingPlane = plane.get();
    dialog->InitialiseData(nullptr, nullptr, nullptr);
    dialog->show();
    dialog->activateWindow();
    (void)QTest::qWaitForWindowActive(dialog.get(), 5000);
  }
  // Typed into the box and left for the dialog's Length box, as a click
  // elsewhere leaves it.
  void Type(QLineEdit* box, const QString& text) {
    box->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    ASSERT_TRUE(box->hasFocus()) << box->objectName().toStdString();
    box->selectAll();
    QTest::keyClicks(box, text);
    dialog->ebLength->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
  }
  static void Choose(QComboBox* box, int index) {
    box->setCurrentIndex(index);
    emit box->activated(index);
  }
  static QStringList Told() { return VeskHeadlessMessages().dialogs() + VeskHeadlessMessages().errors(); }
  static void Click(QAbstractButton* b) {
    ASSERT_TRUE(b->isEnabled()) << b->objectName().toStdString();
    b->click();
  }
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
  Type(f.ebOffset, QStringLiteral("-2250"));
  EXPECT_EQ(span.ICuttingPlane()->length(), -2250);
  Type(f.ebOffset, QStringLiteral("2250"));
  EXPECT_EQ(span.ICuttingPlane()->length(), 2250);
  EXPECT_TRUE(Told().isEmpty()) << Told().join('|').toStdString();
  Type(f.ebOffset, QStringLiteral("-2251"));
  EXPECT_EQ(Told(), QStringList{QStringLiteral("The value for Length must be between -2250 and 2250.")});
  EXPECT_EQ(span.ICuttingPlane()->length(), 2250);
  EXPECT_EQ(f.ebOffset->text(), QStringLiteral("2250.0"));
}

TEST_F(SpanEndConditionsTest, LengthAndRatioKeepTheirOwnStoredValues) {
  span.JCuttingPlane()->setRatio(10);
  span.JCuttingPlane()->setLength(-300);
  Open();
  TFrameVeskCuttingPlaneNormalEditor& f = *dialog->frameJ;
  EXPECT_TRUE(f.rbLength->isChecked());
  EXPECT_EQ(f.ebOffset->text(), QStringLiteral("-300.0"));
  Click(f.rbRatio);
  EXPECT_EQ(span.JCuttingPlane()->offsetDefinitionType(), ldt_Ratio);
  EXPECT_EQ(f.lblOffsetUnit->text(), QStringLiteral("%"));
  EXPECT_EQ(f.ebOffset->text(), QStringLiteral("10.0"));
  Type(f.ebOffset, QStringLiteral("75.5"));
  EXPECT_EQ(Told(), QStringList{QStringLiteral("The value for Ratio must be between -75 and 75.")});
  EXPECT_EQ(span.JCuttingPlane()->ratio(), 10);
  Type(f.ebOffset, QStringLiteral("-75"));
  EXPECT_EQ(span.JCuttingPlane()->ratio(), -75);
  Click(f.rbLength);
  EXPECT_EQ(span.JCuttingPlane()->offsetDefinitionType(), ldt_Length);
  EXPECT_EQ(f.lblOffset->text(), QStringLiteral("Length"));
  EXPECT_EQ(f.ebOffset->text(), QStringLiteral("-300.0"));
  EXPECT_EQ(span.JCuttingPlane()->length(), -300);
  EXPECT_EQ(span.JCuttingPlane()->ratio(), -75);
}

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
  Type(f.ebX, QStringLiteral("0"));
  EXPECT_EQ(n->normalPoint().X, 0);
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
  VeskHeadlessMessages().clear();
  Type(f.ebX, QStringLiteral("0"));
  EXPECT_EQ(Told(), QStringList{QStringLiteral("The values for X, Y and Z can not all be 0.")});
  for (const char* text : {"nan", "inf", "abc"}) {
    Type(f.ebX, QLatin1String(text));
    EXPECT_EQ(f.ebX->text(), QStringLiteral("1.00")) << text;
  }
  EXPECT_EQ(n->normalPoint().X, 1);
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
  EXPECT_EQ(Told().size(), 2);
}

TEST_F(SpanEndConditionsTest, CancelPutsBothCutsOfAPlanSpanBack) {
  span.ICuttingPlane()->setLength(-120);
  const VeskCuttingPlaneSaveDataType iBefore = span.ICuttingPlane()->cuttingData;
  const VeskPlaneNormalSaveDataType nBefore = span.JCuttingPlane()->planeNormal()->normalData;
  Open();
  Type(dialog->frameI->ebOffset, QStringLiteral("500"));
  Choose(dialog->frameI->cbVAlign, 2);
  Click(dialog->frameJ->btnType[_vtSpherical]);
  Type(dialog->frameJ->ebA, QStringLiteral("20"));
  ASSERT_EQ(span.ICuttingPlane()->length(), 500);
  ASSERT_EQ(span.ICuttingPlane()->VAlignement(), va_Bottom);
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

TEST_F(SpanEndConditionsTest, WithoutASpanEveryControlIsDisabled) {
  dialog = std::make_unique<TFormVeskSpanCuttingPlaneEditor>();
  dialog->InitialiseData(nullptr, nullptr, nullptr);
  for (QWidget* w : {static_cast<QWidget*>(dialog->frameI->ebOffset), static_cast<QWidget*>(dialog->frameJ->btnType[0]),
                     static_cast<QWidget*>(dialog->frameJ->cbHAlign)})
    EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
}

}  // namespace
