// The frame model properties editor: the creep factor takes only a finite
// number of at least 1, the boxes enable by what they apply to and keep their
// ticks, Cancel puts back every property, and the frame member editor's
// "Set properties" opens it.
#include <QDir>
#include <QScreen>

#include "FrameEditorTestSupport.h"
#include "ModalCloser.h"
#include "VeskCompFrameModelPropertiesEditor.h"
#include "VeskMessages.h"

namespace {

using namespace frame_editor_test;

// SetUp gives each test a loaded frame, but the dialog is left to the test: some set the model
// first and call Open(), while the Cancel test reaches the dialog through the editor's button. The
// dialog works on fm directly, so its edits can be read from the model while it is still open.
class FrameModelPropertiesTest : public FrameEditorFixture {
 protected:
  void SetUp() override {
    FrameEditorFixture::SetUp();
    BuildFrame();
    LoadFirstSpan();
  }
  void Open() {
    dialog = std::make_unique<TFormVeskCompFrameModelPropertiesEditor>();
    // The frame model has to be set before InitialiseData, which fills the boxes from it. A second
    // Open() replaces the dialog and so reads the model's state afresh.
    dialog->frameModel = fm;
    dialog->InitialiseData(road->job(), road->model(), Settings());
  }
  // Types the text and leaves the box; gives the message shown, if any.
  QString EnterCreep(const QString& text) {
    // Clearing first makes an empty return value mean that the entry was accepted without a
    // message.
    VeskHeadlessMessages().clear();
    dialog->ebFrameCreepFactor->setText(text);
    // Setting the text in code does not move the focus, so the handler for leaving the box is
    // called by hand.
    dialog->ebFrameCreepFactorExit();
    const auto records = VeskHeadlessMessages().records();
    return records.isEmpty() ? QString() : records.last().Text;
  }
  std::unique_ptr<TFormVeskCompFrameModelPropertiesEditor> dialog;
};

TEST_F(FrameModelPropertiesTest, TheCreepFactorTakesOnlyAFiniteNumberOfAtLeastOne) {
  fm->setFrameCreepFactor(1.5);
  Open();
  EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Multi frame model properties editor - Portal"));
  EXPECT_EQ(dialog->ebFrameCreepFactor->text(), QStringLiteral("1.50"));
  const QString refusal = QStringLiteral("The creep factor must be a value greater than or equal to 1");
  // The texts fail in different ways: 0.9 is below the bound, nan is false in every comparison and
  // would slip past a plain "less than 1", inf would pass as large enough, and the last two are
  // not numbers.
  for (const char* bad : {"0.9", "nan", "inf", "-inf", "abc", ""}) {
    EXPECT_EQ(EnterCreep(QString::fromLatin1(bad)), refusal) << bad;
    EXPECT_DOUBLE_EQ(fm->frameCreepFactor(), 1.5) << bad;
    // A refusal restores the box as well as the model: after "0.9" it reads 1.50 again, so the
    // user is not left looking at a value that was not taken.
    EXPECT_EQ(dialog->ebFrameCreepFactor->text(), QStringLiteral("1.50")) << bad;
  }
  // The bound itself is allowed, so exactly 1 gives no message and is stored.
  EXPECT_EQ(EnterCreep(QStringLiteral("1")), QString());
  EXPECT_DOUBLE_EQ(fm->frameCreepFactor(), 1.0);
  EXPECT_EQ(EnterCreep(QStringLiteral("2.5")), QString());
  EXPECT_DOUBLE_EQ(fm->frameCreepFactor(), 2.5);
}

TEST_F(FrameModelPropertiesTest, BoxesEnableByWhatTheyApplyToAndKeepTheirTicks) {
  // With every flag on, a disabled box in this test is due to the enabling rule and not to an
  // unticked setting.
  for (int f = 0; f < fvf_Count; ++f) fm->setViewFlag(FrameViewFlag(f), true);
  Open();
  // No nonlinear load in the first combination.
  for (QCheckBox* b : {dialog->chbShowFrameActionsNL, dialog->chbShowNodeDeflectionNL, dialog->chbShowNodeReactionNL})
    EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
  EXPECT_TRUE(dialog->chbShowFrameActionsL->isEnabled());
  EXPECT_TRUE(dialog->chbShowAxialAtNode->isEnabled());
  dialog->chbShowFrameActionsL->click();
  // setChecked works on a disabled box too. Both action boxes have to be off before the three
  // boxes for values at nodes lose what they apply to.
  dialog->chbShowFrameActionsNL->setChecked(false);
  EXPECT_FALSE(fm->viewFlag(fvf_ShowNodeActionsL));
  for (QCheckBox* b : {dialog->chbShowAxialAtNode, dialog->chbShowShearAtNode, dialog->chbShowMomentAtNode}) {
    EXPECT_FALSE(b->isEnabled());
    EXPECT_TRUE(b->isChecked());
  }
  // Disabling changes neither the tick nor the flag in the model, so the choice is back as soon as
  // the box applies again.
  EXPECT_TRUE(fm->viewFlag(fvf_ShowAxialAtNode));
  // The axis boxes follow the six result boxes.
  for (QCheckBox* b : {dialog->chbShowNodeDeflectionL, dialog->chbShowNodeDeflectionNL, dialog->chbShowNodeReactionL,
                       dialog->chbShowNodeReactionNL, dialog->chbShowNodeLCDeflections, dialog->chbShowNodeLCReactions})
    b->setChecked(false);
  EXPECT_FALSE(dialog->chbShowNodeResultsX->isEnabled());
  EXPECT_TRUE(dialog->chbShowNodeResultsX->isChecked());
  // One ticked result box out of the six is enough to enable the axis boxes again.
  dialog->chbShowNodeReactionL->setChecked(true);
  EXPECT_TRUE(dialog->chbShowNodeResultsX->isEnabled());

  // A nonlinear load enables the nonlinear boxes.
  VeskCompFrameLoadClass* nl = fm->GetLoadCombination(1)->CreateAndAddFrameLoad();
  nl->setName(QStringLiteral("NL(P-delta)"));
  nl->setLoadType(flt_Result);
  // The load was added behind the open dialog's back, so a new dialog is opened to judge the boxes
  // against it.
  Open();
  for (QCheckBox* b : {dialog->chbShowFrameActionsNL, dialog->chbShowNodeDeflectionNL, dialog->chbShowNodeReactionNL})
    EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
}

TEST_F(FrameModelPropertiesTest, CancelRestoresEveryPropertyOfTheFrameModel) {
  fm->setFrameCreepFactor(1.25);
  fm->setFrameDescription(QStringLiteral("Portal frame"));
  fm->setImageFile(QStringLiteral("/pictures/portal.png"));
  fm->setPrintToComps(true);
  // Alternating values put both on and off among the flags, so a Cancel that merely set them all
  // alike would fail.
  for (int f = 0; f < fvf_Count; ++f) fm->setViewFlag(FrameViewFlag(f), f % 2 == 0);
  // A copy of the values, taken before the dialog changes them through the model. It stays as it
  // was whatever happens to the frame model object.
  const VeskCompFrameModelSaveDataType before = fm->frameData;
  WhenDialogAppears<TFormVeskCompFrameModelPropertiesEditor>([](TFormVeskCompFrameModelPropertiesEditor* d) {
    d->ebFrameCreepFactor->setText(QStringLiteral("3"));
    d->ebFrameCreepFactorExit();
    d->ebDescription->setText(QStringLiteral("changed"));
    d->ebDescriptionExit();
    d->ebImageFileName->setText(QStringLiteral("/elsewhere.png"));
    d->ebImageFileNameExit();
    // Every box is flipped from its present state, so flags that were on and flags that were off
    // both have something to be restored.
    for (QCheckBox* b : d->findChildren<QCheckBox*>()) b->setChecked(!b->isChecked());
    // The new factor is already in the model while the dialog is open, so Cancel has to put the
    // old values back and cannot just drop its edits.
    EXPECT_DOUBLE_EQ(d->frameModel->frameCreepFactor(), 3.0);
    // Looked at under xvfb: the three columns of boxes below the three boxes.
    if (!qEnvironmentVariableIsEmpty("ZURI_SCREENSHOT_DIR"))
      d->grab().save(QDir(qEnvironmentVariable("ZURI_SCREENSHOT_DIR")).filePath(QStringLiteral("frame_properties.png")));
    d->btnCancel->click();
  });
  Frame().RefreshControls();
  ASSERT_TRUE(Frame().btnSetProperties->isEnabled());
  Frame().btnSetProperties->click();
  // The frame model is fetched again from the model, since Cancel may have put a new object in
  // place of the one fm points to.
  VeskCompFrameModelClass* after = model->GetFrameModel(1);
  ASSERT_TRUE(after);
  EXPECT_DOUBLE_EQ(after->frameCreepFactor(), 1.25);
  EXPECT_EQ(after->frameDescription(), QStringLiteral("Portal frame"));
  EXPECT_EQ(after->imageFile(), QStringLiteral("/pictures/portal.png"));
  EXPECT_EQ(after->printToComps(), before.PrintToComps);
  EXPECT_EQ(after->printDesignedMembersOnly(), before.PrintDesignedMembersOnly);
  for (int f = 0; f < fvf_Count; ++f) EXPECT_EQ(after->viewFlag(FrameViewFlag(f)), before.View[size_t(f)]) << f;
  // OK keeps the changes.
  WhenDialogAppears<TFormVeskCompFrameModelPropertiesEditor>([](TFormVeskCompFrameModelPropertiesEditor* d) {
    d->ebDescription->setText(QStringLiteral("kept"));
    d->ebDescriptionExit();
    // The same edit closed with OK must stay, which shows that the restoring belongs to Cancel and
    // not to every way of closing.
    d->btnOK->click();
  });
  Frame().btnSetProperties->click();
  EXPECT_EQ(model->GetFrameModel(1)->frameDescription(), QStringLiteral("kept"));
}

}  // namespace
