// The cope editor on a steel span and the taper editor on a timber one,
// driven as a user drives them, and the section the calculation then takes
// where the cut lies.
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>

#include <cmath>

#include "FormVeskCompCopeEditor.h"
#include "ModalCloser.h"
#include "SpanEndsTestSupport.h"
#include "SpanMaterialData.h"
#include "VeskCompCope.h"
#include "VeskCompCopeEditor.h"
#include "VeskEditControls.h"
#include "WidgetTestApp.h"

namespace {

using namespace span_ends_test;

class CopeEditorTest : public SpanEndsFixture {
 protected:
  void SetUp() override {
    SpanEndsFixture::SetUp();
    row = std::make_unique<VeskCompDialogRegistration>(VeskCompDialogSet::CopeTaper, &RunCompCopeEditor);
  }
  // 45 x 240 MGP10, chosen on the span material frame as a user does.
  void Mgp10Span() {
    MakeB1(QStringLiteral("3000"), smt_Timber);
    TFrameVeskCompMemberSpanMaterialEditor& f = Frame();
    Choose(f.cbMaterialList, QStringLiteral("MGP Pine"));
    Choose(f.cbTimberDepth, QStringLiteral("240"));
    Choose(f.cbTimberWidth, QStringLiteral("45"));
    Choose(f.cbTimberGrade, QStringLiteral("MGP10"));
    Settle();
    Settled();
  }
  std::unique_ptr<VeskCompDialogRegistration> row;
};

// A UB coped to 200 deep at 75 of a cut 150 long: the flange at the uncut
// edge and the web beside it, less a strip at the cut as thick as the
// flange cut away (t = tf = 10.2):
//   CSA = 165 x 10.2 + 6.1 x (200 - 10.2 - 10.2) = 1683 + 1095.56 = 2778.56
// (with a strip of 10.4 whatever the flange: 200 - 10.4 - 10.2, 2777.34).
// The coped I-section is a tee.
TEST_F(CopeEditorTest, ACopedBeamEndIsATeeWhereTheCutLies) {
  MakeB1(QStringLiteral("6000"), smt_Steel);
  UseSteelSize(QStringLiteral("310UB40.4"));
  Settled();
  const std::string before = Xml();
  WhenDialogAppears<TFormVeskCompCopeEditor>([&](TFormVeskCompCopeEditor* d) {
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Cope editor - (B1 - Span 1)"));
    EXPECT_EQ(d->pcMain->tabText(0), QStringLiteral("Cope left "));
    TFrameVeskCompCopeEditor& f = *d->frameLeft;
    EXPECT_EQ(f.chbApply->text(), QStringLiteral("Apply cope"));
    EXPECT_FALSE(f.rbTimber->isVisible());
    // A cope not applied has no value in error: its disabled fields keep
    // their plain colours.
    for (QLineEdit* e : {f.ebStartDepth, f.ebEndDepth, f.ebExtension}) {
      EXPECT_FALSE(e->isEnabled()) << e->objectName().toStdString();
      EXPECT_FALSE(e->property(VeskErrorStateProperty).toBool()) << e->objectName().toStdString();
    }
    SaveReviewShot(d, "comp_cope_editor_new");
    f.chbApply->click();
    Type(*d, f.ebStartDepth, QStringLiteral("200"));
    Type(*d, f.ebEndDepth, QStringLiteral("200"));
    Type(*d, f.ebLength, QStringLiteral("150"));
    EXPECT_TRUE(Told().isEmpty()) << Told().join('|').toStdString();
    d->btnOK->click();
  });
  ASSERT_TRUE(RunCompDialog(VeskCompDialogSet::CopeTaper, Editor(), b1));
  EXPECT_TRUE(span->copeLeft()->apply());
  SpanMaterialDataClass record(nullptr);
  span->UpdateCheckPointMaterialData(lat_XAxis, Settings(), 75, record);
  EXPECT_NEAR(record.basicData.CSA, 2778.56, 0.01);
  EXPECT_EQ(record.spanData.TypeOfSteel, IT);
  EXPECT_TRUE(std::isfinite(record.Ixx()));
  ASSERT_EQ(VeskModuleUndoController().undoCount(), 1);
  VeskModuleUndoController().Undo(road->model());
  EXPECT_EQ(Xml(), before);
}

// A taper 120 -> 240 over 600 at the left end of 45 x 240: at 300 the depth
// left is 120 + (240 - 120) x 300 / 600 = 180, and
//   Ixx = 45 x 180^3 / 12 = 21 870 000 mm^4, CSA = 45 x 180 = 8100 mm^2.
TEST_F(CopeEditorTest, ATaperedRafterEndTakesTheDepthLeftThere) {
  Mgp10Span();
  WhenDialogAppears<TFormVeskCompCopeEditor>([&](TFormVeskCompCopeEditor* d) {
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Taper editor - (B1 - Span 1)"));
    EXPECT_EQ(d->pcMain->tabText(1), QStringLiteral("Taper right "));
    TFrameVeskCompCopeEditor& f = *d->frameLeft;
    EXPECT_EQ(f.chbApply->text(), QStringLiteral("Apply taper"));
    EXPECT_EQ(f.chbApplyOnTop->text(), QStringLiteral("Apply taper on top"));
    EXPECT_TRUE(f.rbTimber->isVisible());
    f.chbApply->click();
    Type(*d, f.ebStartDepth, QStringLiteral("120"));
    Type(*d, f.ebEndDepth, QStringLiteral("240"));
    Type(*d, f.ebLength, QStringLiteral("600"));
    EXPECT_TRUE(Told().isEmpty()) << Told().join('|').toStdString();
    d->btnOK->click();
  });
  ASSERT_TRUE(RunCompDialog(VeskCompDialogSet::CopeTaper, Editor(), b1));
  SpanMaterialDataClass record(nullptr);
  span->UpdateCheckPointMaterialData(lat_XAxis, Settings(), 300, record);
  EXPECT_NEAR(record.Ixx(), 21870000, 1);
  EXPECT_NEAR(record.basicData.CSA, 8100, 0.01);
}

// A concrete span's cope can be entered; its own check refuses it at OK
// (code 11): the check's message, then the question, No keeping the dialog.
TEST_F(CopeEditorTest, AConcreteCopeIsRefusedAtOk) {
  MakeB1(QStringLiteral("6000"), smt_Concrete);
  Settled();
  InputValidationCodes.Exclude(11);
  TFormVeskCompCopeEditor d;
  Open(d);
  EXPECT_EQ(d.windowTitle(), QStringLiteral("Cope editor - (B1 - Span 1)"));
  TFrameVeskCompCopeEditor& f = *d.frameLeft;
  f.chbApply->click();
  ASSERT_TRUE(span->copeLeft()->apply());
  VeskHeadlessMessages().queueResult(mrOk);
  VeskHeadlessMessages().queueAnswer(false);
  d.btnOK->click();
  EXPECT_TRUE(d.isVisible());
  EXPECT_NE(d.result(), QDialog::Accepted);
  EXPECT_TRUE(InputValidationCodes.Contains(11));
  ASSERT_FALSE(Told().isEmpty());
  EXPECT_TRUE(Told().first().startsWith(QStringLiteral("Span 1 - "))) << Told().first().toStdString();
  EXPECT_TRUE(Told().contains(QStringLiteral("Do you want to close this editor anyway?")));
  d.reject();
  EXPECT_FALSE(span->copeLeft()->apply());
  InputValidationCodes.Exclude(11);
}

TEST_F(CopeEditorTest, CropAngleAndStiffenerChoices) {
  Mgp10Span();
  TFormVeskCompCopeEditor d;
  Open(d);
  for (TFrameVeskCompCopeEditor* f : {d.frameLeft, d.frameRight}) {
    SCOPED_TRACE(f->rightCope ? "right" : "left");
    d.pcMain->setCurrentWidget(f);
    f->chbApply->click();
    f->chbApplyCropAngle->click();
    // The crop angle takes the inner end's depth box: "End depth" on the
    // left, "Start depth" on the right.
    EXPECT_TRUE(f->ebCropAngle->isVisible());
    EXPECT_FALSE((f->rightCope ? f->ebStartDepth : f->ebEndDepth)->isVisible());
    EXPECT_TRUE((f->rightCope ? f->ebEndDepth : f->ebStartDepth)->isVisible());
    VeskHeadlessMessages().clear();
    Type(d, f->ebCropAngle, QStringLiteral("61"));
    EXPECT_EQ(Told(), QStringList{QStringLiteral("The value for Crop angle must be between 0 and 60.")});
    EXPECT_EQ(f->veskCompCope->cropAngle(), 0);
    Type(d, f->ebCropAngle, QStringLiteral("60"));
    EXPECT_EQ(f->veskCompCope->cropAngle(), 60);

    EXPECT_EQ(f->chbApplyWebStiffner->text(), QStringLiteral("Apply web stiffener"));
    EXPECT_EQ(f->chbStiffnerLeft->text(), QStringLiteral("Stiffener left"));
    f->chbApplyWebStiffner->click();
    EXPECT_TRUE(f->chbStiffnerLeft->isEnabled());
    f->chbStiffnerTop->click();
    EXPECT_FALSE(f->chbStiffnerLeft->isEnabled());
    EXPECT_FALSE(f->chbStiffnerRight->isEnabled());
    f->chbStiffnerTop->click();
    f->chbStiffnerLeft->click();
    EXPECT_FALSE(f->chbStiffnerTop->isEnabled());
  }
  // The stiffener's depth: whole millimetres above 0 within 32 bits.
  TFrameVeskCompCopeEditor& f = *d.frameLeft;
  d.pcMain->setCurrentWidget(&f);
  f.rbTimber->click();
  // A sawn stiffener: the first listed material that is not manufactured.
  for (int i = 0; i < f.cbTimberMaterial->count() && !f.ebD->isVisible(); ++i) {
    f.cbTimberMaterial->setCurrentIndex(i);
    emit f.cbTimberMaterial->activated(i);
  }
  ASSERT_TRUE(f.ebD->isVisible());
  {
    const std::int32_t depth = f.veskCompCope->depth();
    for (const char* text : {"0", "3000000000", "12.5", "nan"}) {
      VeskHeadlessMessages().clear();
      Type(d, f.ebD, QLatin1String(text));
      EXPECT_EQ(Told(), QStringList{QStringLiteral("The value for depth must be greater than 0.")}) << text;
      EXPECT_EQ(f.veskCompCope->depth(), depth) << text;
    }
  }
  d.reject();
}

}  // namespace
