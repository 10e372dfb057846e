// The connection model settings as a user drives them: the minimum joint
// actions and the pry factor keep their ranges and messages, a flag
// unticked keeps its value, Cancel puts the connection settings back byte
// for byte and OK is one undo step.
#include "ConnectWindowTestSupport.h"
#include "ZoziRuvururModelSystemData.h"
#include "ZoziRuvururModelSystemDataEditor.h"

namespace {

// Drives the settings dialog entry by entry and checks the connection model behind it after each
// step. Edits reach the model while the dialog is still open, so the tests read the stored values
// through Data() at once, and compare the saved bytes of the whole object to prove that Cancel or
// an undo restores everything. Each test opens its own dialog and ends it with accept() or
// reject().
class ConnectModelSettingsTest : public connect_window_test::ConnectWindowFixture {
 protected:
  ZoziRuvururModelSystemDataClass* Data() const {
    return dynamic_cast<ZoziRuvururModelSystemDataClass*>(connect->modelSystemData());
  }
  std::unique_ptr<TFormZoziRuvururModelSystemDataEditor> Open() {
    // The dialog is handed the road's model, not the connection model, so the latter has to be
    // made current before it opens.
    road->model()->setCurrentModel(connect);
    return OpenDialog<TFormZoziRuvururModelSystemDataEditor>();
  }
  static QString Leave(TFormZoziRuvururModelSystemDataEditor& form, QLineEdit* edit, const QString& text) {
    return LeaveEntry(form, edit, text);
  }
  // The qualified name is needed because this overload hides the fixture's static Bytes(object).
  QByteArray Bytes() const { return ConnectWindowFixture::Bytes(*Data()); }
};

TEST_F(ConnectModelSettingsTest, TheEntriesKeepTheirRangesAndMessages) {
  ASSERT_NE(Data(), nullptr);
  auto form = Open();
  EXPECT_EQ(form->windowTitle(), QStringLiteral("Connect Model system data editor"));
  EXPECT_EQ(form->pcMain->tabText(form->pcMain->indexOf(form->tsPreferences)), QStringLiteral("Preferences"));
  struct Case {
    QLineEdit* edit;
    const char* taken;
    const char* refused;
    const char* message;
    double (ZoziRuvururModelSystemDataClass::*get)() const;
  };
  // Accepted values sit on a limit or inside the range, refused ones beyond it. "nan" fails every
  // ordered comparison, so a plain below-or-above test would let it through. The pry factor has
  // two rows, one for each limit.
  const Case cases[] = {
      {form->ebAxial, "1000", "1000.01", "The value for Axial must be between 0 and 1000.",
       &ZoziRuvururModelSystemDataClass::axial},
      {form->ebShear, "0", "-0.5", "The value for Shear must be between 0 and 1000.",
       &ZoziRuvururModelSystemDataClass::shear},
      {form->ebMoment, "250.5", "nan", "The value for Moment must be between 0 and 1000.",
       &ZoziRuvururModelSystemDataClass::moment},
      {form->ebPryFactor, "5", "0.99", "The value for Pry factor must be between 1 and 5.",
       &ZoziRuvururModelSystemDataClass::pryFactor},
      {form->ebPryFactor, "1", "inf", "The value for Pry factor must be between 1 and 5.",
       &ZoziRuvururModelSystemDataClass::pryFactor},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.taken);
    // Cleared for each row, so that the flag seen later comes from this entry alone. The accepted
    // value must therefore differ from the stored one.
    Settings()->systemData.RecalculateAll = false;
    EXPECT_EQ(Leave(*form, c.edit, QLatin1String(c.taken)), QString());
    double typed = 0;
    ASSERT_TRUE(ReadVeskNumber(QLatin1String(c.taken), typed));
    EXPECT_DOUBLE_EQ((Data()->*c.get)(), typed);
    EXPECT_TRUE(Settings()->systemData.RecalculateAll);
    EXPECT_EQ(Leave(*form, c.edit, QLatin1String(c.refused)), QLatin1String(c.message));
    EXPECT_DOUBLE_EQ((Data()->*c.get)(), typed) << "the stored value stays";
    // The box is rewritten with two decimals, so "250.5" comes back as "250.50".
    EXPECT_EQ(c.edit->text(), QString::number(typed, 'f', 2)) << "and shows again";
  }
  // A change within 1e-6 is none: nothing asks for a recalculation.
  Settings()->systemData.RecalculateAll = false;
  // Relies on the first row having left axial at 1000: the difference is 0.0000005, and although
  // it lies above the limit no message appears.
  EXPECT_EQ(Leave(*form, form->ebAxial, QStringLiteral("1000.0000005")), QString());
  EXPECT_FALSE(Settings()->systemData.RecalculateAll);

  // Unticking "Apply axial" disables its box and keeps its value.
  form->chbApplyAxial->setChecked(true);
  // setChecked() does not emit clicked(), so the signal is sent by hand, as a user's click would.
  emit form->chbApplyAxial->clicked(true);
  ASSERT_TRUE(Data()->applyAxial());
  form->chbApplyAxial->setChecked(false);
  emit form->chbApplyAxial->clicked(false);
  EXPECT_FALSE(Data()->applyAxial());
  EXPECT_FALSE(form->ebAxial->isEnabled());
  EXPECT_DOUBLE_EQ(Data()->axial(), 1000);
  form->show();
  form->pcMain->setCurrentWidget(form->tsPreferences);
  QCoreApplication::processEvents();
  SaveReviewShot(form.get(), "connect_model_options");
  form->accept();
}

TEST_F(ConnectModelSettingsTest, CancelPutsTheConnectionSettingsBackAndOkIsOneStep) {
  const QByteArray before = Bytes();
  {
    auto form = Open();
    Leave(*form, form->ebAxial, QStringLiteral("12"));
    Leave(*form, form->ebPryFactor, QStringLiteral("2.5"));
    form->chbApplyMoment->setChecked(!Data()->applyMoment());
    emit form->chbApplyMoment->clicked(form->chbApplyMoment->isChecked());
    // Makes sure the edits really changed the model; otherwise the comparison after Cancel would
    // prove nothing.
    ASSERT_NE(Bytes(), before);
    form->reject();
  }
  EXPECT_EQ(Bytes(), before) << "the minimum actions and the pry factor typed are cancelled too";
  EXPECT_EQ(VeskModuleUndoController().undoCount(), 0);
  {
    auto form = Open();
    Leave(*form, form->ebPryFactor, QStringLiteral("2.5"));
    form->accept();
  }
  EXPECT_DOUBLE_EQ(Data()->pryFactor(), 2.5);
  ASSERT_EQ(VeskModuleUndoController().undoCount(), 1);
  VeskModuleUndoController().Undo(road->model());
  EXPECT_EQ(Bytes(), before);
}

}  // namespace
