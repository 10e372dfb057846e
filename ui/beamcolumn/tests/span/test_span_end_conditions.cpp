// "Span end conditions" on a beam/column mark's span: opened from the
// window's row, Cancel putting the mark back byte for byte and OK leaving
// one step on the window's stack that Undo takes back whole.
#include <QToolButton>
#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "ModalCloser.h"
#include "SpanEndsTestSupport.h"
#include "VeskCompSpanCuttingPlaneLauncher.h"
#include "VeskCuttingPlaneNormalEditor.h"
#include "VeskSpanCuttingPlaneEditor.h"
#include "WidgetTestApp.h"

using namespace span_material_test;

namespace {

class SpanEndConditionsMarkTest : public span_ends_test::SpanEndsFixture {
 protected:
  void SetUp() override {
    SpanEndsFixture::SetUp();
    row = std::make_unique<VeskCompDialogRegistration>(VeskCompDialogSet::MemberSpanCuttingPlane,
                                                       &RunCompSpanCuttingPlaneEditor);
    MakeB1(QStringLiteral("3000"), smt_Timber);
    Settled();
  }
  // Typed and left for the Length box, as a click elsewhere leaves it.
  static void TypeInto(TFormVeskSpanCuttingPlaneEditor* d, QLineEdit* box, const QString& text) {
    Enter(box);
    box->selectAll();
    QTest::keyClicks(box, text);
    d->ebLength->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
  }
  // Both ends cut, a length at I and the angles at J.
  static void EditBothEnds(TFormVeskSpanCuttingPlaneEditor* d) {
    TypeInto(d, d->frameI->ebOffset, QStringLiteral("-400"));
    d->frameJ->btnType[_vtSpherical]->click();
    TypeInto(d, d->frameJ->ebA, QStringLiteral("35"));
  }
  std::unique_ptr<VeskCompDialogRegistration> row;
};

TEST_F(SpanEndConditionsMarkTest, CancelLeavesTheMarkByteForByteAndNothingToUndo) {
  const std::string before = Xml();
  bool opened = false;
  WhenDialogAppears<TFormVeskSpanCuttingPlaneEditor>([&](TFormVeskSpanCuttingPlaneEditor* d) {
    opened = true;
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Span end conditions"));
    EXPECT_EQ(d->frameI->LengthLimit(), 2250);
    SaveReviewShot(d, "span_end_conditions");
    EditBothEnds(d);
    EXPECT_EQ(b1->GetMemberSpan(1)->ICuttingPlane()->length(), -400);
    EXPECT_NEAR(b1->GetMemberSpan(1)->JCuttingPlane()->planeNormal()->normalSpherical().A, 35, 1e-9);
    d->btnCancel->click();
  });
  ASSERT_TRUE(HasCompDialog(VeskCompDialogSet::MemberSpanCuttingPlane));
  EXPECT_TRUE(RunCompDialog(VeskCompDialogSet::MemberSpanCuttingPlane, Editor(), b1));
  EXPECT_TRUE(opened);
  EXPECT_EQ(Xml(), before);
  EXPECT_EQ(VeskModuleUndoController().undoCount(), 0);
  EXPECT_TRUE(VeskHeadlessMessages().dialogs().isEmpty()) << VeskHeadlessMessages().dialogs().join('|').toStdString();
}

TEST_F(SpanEndConditionsMarkTest, OkIsOneStepOnTheWindowsStack) {
  const std::string before = Xml();
  WhenDialogAppears<TFormVeskSpanCuttingPlaneEditor>([&](TFormVeskSpanCuttingPlaneEditor* d) {
    EditBothEnds(d);
    d->btnOK->click();
  });
  EXPECT_TRUE(RunCompDialog(VeskCompDialogSet::MemberSpanCuttingPlane, Editor(), b1));
  const std::string after = Xml();
  EXPECT_NE(after, before);
  EXPECT_EQ(b1->GetMemberSpan(1)->ICuttingPlane()->length(), -400);
  ASSERT_EQ(VeskModuleUndoController().undoCount(), 1);
  VeskModuleUndoController().Undo(road->model());
  EXPECT_EQ(Xml(), before);
  VeskModuleUndoController().Redo(road->model());
  EXPECT_EQ(Xml(), after);
}

}  // namespace
