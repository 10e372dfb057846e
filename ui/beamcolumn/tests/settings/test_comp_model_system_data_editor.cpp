// The beam/column model options as a user drives them: the span limits
// with good and bad values, the check boxes, Cancel putting both settings
// back byte for byte, and OK recalculating every mark with one undo step.
#include "CompSettingsTestSupport.h"
#include "VeskCompMain.h"
#include "VeskModelSettingsCommand.h"
#include "VeskCompModelSystemData.h"
#include "VeskCompModelSystemDataEditor.h"
#include "VeskInputEditorCore.h"
#include "VeskModelSystemData.h"
#include "VeskSystemData.h"

namespace {

using namespace comp_settings_test;

// The undo controller is reached through a free function and does not belong to the fixture, so it
// is emptied before and after each test. Without that, the counts of 0 and 1 steps expected below
// could include steps left by another test.
class CompModelSystemDataEditorTest : public CompSettingsFixture {
 protected:
  void SetUp() override {
    CompSettingsFixture::SetUp();
    VeskModuleUndoController().Clear();
  }
  void TearDown() override {
    VeskModuleUndoController().Clear();
    CompSettingsFixture::TearDown();
  }
  // Messages are cleared after InitialiseData, so the counts a test reads cover only what it does
  // to the form itself. The form is not run modally here; tests call its widgets and handlers
  // directly.
  std::unique_ptr<TFormVeskCompModelSystemDataEditor> Open() {
    auto form = std::make_unique<TFormVeskCompModelSystemDataEditor>();
    form->InitialiseData(road->job(), road->model(), Settings());
    VeskHeadlessMessages().clear();
    return form;
  }
  VeskCompModelSystemDataClass* Preferences() const { return model->compModelSystemData(); }
  // Both settings as they would be written.
  QByteArray Bytes() const {
    // The job's settings and the beam/column settings are saved to separate streams and joined,
    // job first. One comparison then covers both, and a difference in either changes the result.
    VeskMemoryStream job;
    road->model()->modelSystemData()->SaveIt(job);
    VeskMemoryStream own;
    Preferences()->SaveIt(own);
    return job.data() + own.data();
  }
  // QLineEdit::setText does not emit editingFinished, so the exit handler is called directly. The
  // check of the number, and the store if it passes, happen in that call.
  static void Leave(TFormVeskCompModelSystemDataEditor& form, QLineEdit* edit, const QString& text) {
    edit->setText(text);
    form.ebExit(edit);
  }
};

TEST_F(CompModelSystemDataEditorTest, ShowsThePreferencesOfTheBeamColumnModel) {
  ASSERT_NE(Preferences(), nullptr);
  // These two values differ from what an untouched model holds, so a form that showed fixed
  // defaults would fail. The mixed limit and the timber box are left alone and must show 5000 and
  // ticked.
  Preferences()->setDeflectionSpanLimitT(4200);
  Preferences()->setLiveLoadDeflectionOnlyS(false);
  auto form = Open();
  EXPECT_EQ(form->windowTitle(), "Model system data editor");
  EXPECT_EQ(form->pcMain->tabText(1), "Preferences");
  EXPECT_EQ(form->compModelSystemData(), Preferences());
  EXPECT_EQ(form->ebDeflectionSpanLimit->text(), "5000");
  EXPECT_EQ(form->ebDeflectionSpanLimitT->text(), "4200");
  EXPECT_TRUE(form->chbLiveLoadDeflectionOnlyT->isChecked());
  EXPECT_FALSE(form->chbLiveLoadDeflectionOnlyS->isChecked());
  EXPECT_TRUE(form->chbApplyLoadSharing->isChecked());
  EXPECT_EQ(form->chbLiveLoadDeflectionOnly->toolTip(),
            "For members with spans of different materials, this option will display the LL deflection "
            "independently of the DL for all spans.");
  EXPECT_EQ(form->ebDeflectionSpanLimitS->toolTip(),
            "The span entered is the limit above which the allowable deflection is increased");

  form->show();
  form->pcMain->setCurrentWidget(form->tsPreferences);
  KeepScreenshot(*form, QStringLiteral("model_options"));
}

TEST_F(CompModelSystemDataEditorTest, SpanLimitsAreWholeMillimetresFromNoneTo200Metres) {
  // Both ends of the range are allowed: 0 and 200000 pass, -1 and 200001 do not. 4500.5 lies
  // inside the range but is refused as not whole, while 3e3 passes because it reads as 3000.
  const struct {
    const char* typed;
    bool accepted;
  } cases[] = {
      {"200000", true}, {"0", true},     {"200001", false}, {"nan", false},
      {"1e308", false}, {"-1", false},   {"inf", false},    {"4500.5", false},
      {"abc", false},   {"3e3", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    // This editor writes an accepted limit to the model as soon as the box is left, so each case
    // starts again from 4500, the value a refused entry must come back to.
    Preferences()->setDeflectionSpanLimitT(4500);
    auto form = Open();
    Leave(*form, form->ebDeflectionSpanLimitT, QString::fromLatin1(c.typed));
    if (c.accepted) {
      EXPECT_EQ(VeskHeadlessMessages().count(), 0);
      double read = 0;
      // The expected number comes from the same reader that user input goes through. For 3e3 it
      // gives 3000, and the box must then show 3000 rather than the text typed.
      ASSERT_TRUE(ReadVeskNumber(QString::fromLatin1(c.typed), read));
      EXPECT_EQ(Preferences()->deflectionSpanLimitT(), std::int32_t(read));
      EXPECT_EQ(form->ebDeflectionSpanLimitT->text(), QString::number(std::int32_t(read)));
    } else {
      // An ASSERT, because first() on an empty list would be invalid.
      ASSERT_EQ(VeskHeadlessMessages().dialogs().size(), 1);
      EXPECT_EQ(VeskHeadlessMessages().dialogs().first(),
                "The value for Live load deflection limit (timber) must be between 0 and 200000.");
      EXPECT_EQ(Preferences()->deflectionSpanLimitT(), 4500);
      EXPECT_EQ(form->ebDeflectionSpanLimitT->text(), "4500") << "the stored limit comes back";
    }
    EXPECT_TRUE(Settings()->systemData.RecalculateAll) << "leaving a box asks for the whole model";
    form->reject();
  }
  // The other rows name their material.
  auto form = Open();
  // Both bad entries go to one form, so its messages collect in the order the boxes were left:
  // mixed first, then concrete.
  Leave(*form, form->ebDeflectionSpanLimit, QStringLiteral("-1"));
  Leave(*form, form->ebDeflectionSpanLimitC, QStringLiteral("200001"));
  EXPECT_EQ(VeskHeadlessMessages().dialogs(),
            QStringList({"The value for Live load deflection limit (mixed) must be between 0 and 200000.",
                         "The value for Live load deflection limit (concrete) must be between 0 and 200000."}));
}

TEST_F(CompModelSystemDataEditorTest, CancelPutsBothSettingsBackByteForByte) {
  const QByteArray before = Bytes();
  {
    auto form = Open();
    form->chbApplyLoadSharing->click();
    form->chbLiveLoadDeflectionOnlyC->click();
    Leave(*form, form->ebDeflectionSpanLimitT, QStringLiteral("6000"));
    // The entry is found by its data, so the test does not depend on the order or the wording of
    // the list.
    form->cbMaterialCode->setCurrentIndex(form->cbMaterialCode->findData(int(mct_NewZealand)));
    // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user, so
    // the signal is sent by hand.
    emit form->cbMaterialCode->activated(form->cbMaterialCode->currentIndex());
    // The edits must have reached the model before Cancel. If they had not, the byte comparison
    // below would pass with nothing to put back.
    ASSERT_FALSE(Preferences()->applyLoadSharing());
    ASSERT_EQ(Preferences()->deflectionSpanLimitT(), 6000);
    ASSERT_EQ(road->model()->materialCodeType(), mct_NewZealand);
    form->reject();
  }
  EXPECT_EQ(Bytes(), before);
  EXPECT_TRUE(Preferences()->applyLoadSharing());
  EXPECT_EQ(Preferences()->deflectionSpanLimitT(), 4500);
  EXPECT_EQ(VeskModuleUndoController().undoCount(), 0) << "a cancelled dialog leaves no step";
}

TEST_F(CompModelSystemDataEditorTest, OkRecalculatesEveryMarkAndOneUndoRestoresTheSettings) {
  Add(QStringLiteral("B1"));
  Add(QStringLiteral("B2"));
  Add(QStringLiteral("B3"));
  Window();
  // Forgets the calculations made while the marks and the window were set up, so the counts below
  // belong to the dialog alone.
  engine.calculations.clear();
  const QByteArray before = Bytes();
  Settings()->systemData.ConfirmToDelete = false;
  bool opened = false;
  // EditCompModelOptions blocks until its dialog closes. The timer is queued first and fires
  // inside the dialog's own event loop, where the form is the active modal widget.
  QTimer::singleShot(0, [&] {
    auto* form = qobject_cast<TFormVeskCompModelSystemDataEditor*>(QApplication::activeModalWidget());
    ASSERT_NE(form, nullptr);
    opened = true;
    form->chbApplyLoadSharing->click();
    form->ebDeflectionSpanLimitT->setText(QStringLiteral("6000"));
    form->ebExit(form->ebDeflectionSpanLimitT);
    form->btnOK->click();
  });
  EXPECT_EQ(Window().EditCompModelOptions(), QDialog::Accepted);
  // Shows that the callback found the form; a failed ASSERT inside the lambda leaves only the
  // lambda, not the test.
  ASSERT_TRUE(opened);
  EXPECT_FALSE(Preferences()->applyLoadSharing());
  EXPECT_EQ(Preferences()->deflectionSpanLimitT(), 6000);
  // Two settings were changed, yet each mark is calculated exactly once, after OK and not once per
  // edit.
  for (const char* mark : {"B1", "B2", "B3"}) EXPECT_EQ(engine.calculations.value(mark), 1) << mark;
  ASSERT_EQ(VeskModuleUndoController().undoCount(), 1);
  const QByteArray after = Bytes();
  VeskModuleUndoController().Undo(road->model());
  EXPECT_EQ(Bytes(), before);
  // After Undo the marks hold no valid results, since those they had were worked out with the
  // limit at 6000 and load sharing off.
  for (const char* mark : {"B1", "B2", "B3"}) EXPECT_FALSE(Mark(mark)->calculated()) << "results of other settings";
  VeskModuleUndoController().Redo(road->model());
  EXPECT_EQ(Bytes(), after);
}

TEST_F(CompModelSystemDataEditorTest, UndoOfTheStepKeepsTheMaterialCodeWhoseLibrariesAreLoaded) {
  // The command is used without the controller. SetUndoValue has to come before the edits and
  // SetRedoValue after them, since each records the state at its call.
  VeskModelSettingsCommand step(road->model());
  step.SetUndoValue(road->model());
  road->model()->modelSystemData()->setMaterialCodeType(mct_NewZealand);
  Preferences()->setDeflectionSpanLimitS(7000);
  step.SetRedoValue(road->model());
  ASSERT_TRUE(step.changed());
  // Reverse takes the steel limit from 7000 back to 5000 but leaves the material code at New
  // Zealand, so the two settings are treated differently by one step.
  step.Reverse(road->model());
  EXPECT_EQ(Preferences()->deflectionSpanLimitS(), 5000);
  EXPECT_EQ(road->model()->materialCodeType(), mct_NewZealand) << "the New Zealand libraries are the ones loaded";
  step.Execute(road->model());
  EXPECT_EQ(Preferences()->deflectionSpanLimitS(), 7000);
  // Cancel of a dialog, before anything was loaded, puts the code back.
  step.PutBack(road->model());
  // PutBack, unlike Reverse, also returns the code, here from New Zealand to Australia.
  EXPECT_EQ(road->model()->materialCodeType(), mct_Australia);
}

}  // namespace
