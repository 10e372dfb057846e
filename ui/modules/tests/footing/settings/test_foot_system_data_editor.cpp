// The footing settings editor driven as a user would: the three reals and
// the rounding steps written as they are left (limits from the footing
// settings ranges: factors of safety 0.5 to 5, concrete mass 10 to 30 kN/m3,
// steps 1 to 10000 mm), the orders, derivations and schedule columns only on
// OK, and Cancel leaving the settings as they were, byte for byte.
#include <QApplication>
#include <QCheckBox>
#include <QRadioButton>
#include <QSpinBox>

#include "DodeDizuSystemDataEditor.h"
#include "FootSettingsTestSupport.h"
#include "VeskLabel.h"
#include "VeskWindowState.h"

namespace {

using namespace foot_settings_test;

// Values take two routes from this editor to the settings. Reals and rounding steps are written
// when their control is left, and a real change also sets the recalculation flag; orders,
// derivations and schedule columns wait for OK. Cancel therefore has to undo the first group and
// drop the second, and the tests look at the settings before and after the closing button to tell
// the routes apart.
class FootSystemDataEditorTest : public FootSettingsFixture {
 protected:
  std::unique_ptr<TFormDodeDizuSystemDataEditor> Open() {
    auto form = std::make_unique<TFormDodeDizuSystemDataEditor>();
    form->InitialiseData(nullptr, nullptr, settings.get());
    form->show();
    QCoreApplication::processEvents();
    // Drops anything reported while opening, so that a test counts only the messages its own input
    // causes.
    VeskHeadlessMessages().clear();
    return form;
  }
  // The display, schedule and print orders are kept here, not in the struct that FootData()
  // returns.
  VeskApplicationSettingsClass* App() const { return Foot()->applicationSettings(); }
  static QString TabText(const QTabWidget* tabs) { return tabs->tabText(tabs->currentIndex()); }
  // A page brought forward as a click on its tab does, laid out.
  // A click on the caption of a check box or radio button.
  static void Click(QAbstractButton* button) {
    // Eight pixels from the left edge hits the indicator or caption even when the button is
    // stretched much wider than its text, where a click in the middle could miss. The button's
    // page must be in front first, see ShowPage.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
  }
  static void ShowPage(QTabWidget* tabs, QWidget* page) {
    tabs->setCurrentWidget(page);
    // Gives the controls on the new page their final size, which Click relies on for the button's
    // height.
    QCoreApplication::processEvents();
  }
};

TEST_F(FootSystemDataEditorTest, OpensOnTheDesignPageWithTheFootingSettings) {
  // Set before Open, because the form is filled from the settings as it opens. Each value differs
  // from its default (75 against 50, 1.5 against 1.4, both flags off), so a control showing a
  // default instead of the setting is caught.
  FootData().SquareIncrement = 75;
  FootData().SafetyFactorUpLift = 1.5;
  FootData().ShowSlidingDerivation = false;
  Foot()->footScheduleViewData()->setShowFootingSoilType(false);
  auto form = Open();
  EXPECT_EQ(form->windowTitle(), "DODEDizu system data editor");
  EXPECT_EQ(form->helpKeyword, "Set_Footing_Default_Options");
  EXPECT_EQ(TabText(form->pcMain), "Design");
  EXPECT_EQ(form->pcMain->currentWidget(), form->tsFootDesign);
  EXPECT_EQ(form->sebCircle->value(), 50);
  EXPECT_EQ(form->sebSquare->value(), 75);
  EXPECT_EQ(form->sebRectangle->value(), 50);
  EXPECT_EQ(form->sebCircle->minimum(), 1);
  EXPECT_EQ(form->sebCircle->maximum(), 10000);
  EXPECT_EQ(form->ebDefaultConcreteMass->text(), "24.00");
  EXPECT_EQ(form->ebSafetyFactorGravity->text(), "1.00");
  EXPECT_EQ(form->ebSafetyFactorUpLift->text(), "1.50");
  EXPECT_EQ(form->lbConcreteMassUnit->text(), "(kN//m/p3/n)");
  EXPECT_TRUE(form->lbConcreteMassUnit->mixedSymbols());
  // The centres may differ by up to 3 pixels, since a label and an edit need not have the same
  // height.
  EXPECT_NEAR(form->lbConcreteMassUnit->geometry().center().y(),
              form->ebDefaultConcreteMass->geometry().center().y(), 3)
      << "the unit stands beside its edit";
  EXPECT_TRUE(form->chbShowLateralDerivation->isChecked());
  EXPECT_FALSE(form->chbShowSlidingDerivation->isChecked());
  EXPECT_FALSE(form->chbShowMarksInTreeView->isHidden());
  EXPECT_TRUE(form->chbShowVolumeOfConcrete->isChecked());
  EXPECT_FALSE(form->chbShowFootingSoilType->isChecked());
  EXPECT_EQ(form->pcSchedule->currentWidget(), form->tsScheduleDefault);
  EXPECT_EQ(form->pcSetOrder->count(), 3);
  EXPECT_GE(form->pcSetOrder->height(), 150);
  EXPECT_EQ(form->rbPOScheduleDataTimeOrder->text(), "Schedule Index and Data time order");
  EXPECT_TRUE(form->sebCircle->isEnabled());
}

TEST_F(FootSystemDataEditorTest, RealsAreStoredAsTheyAreLeftAndRefusedOutsideTheirRange) {
  using E = TFormDodeDizuSystemDataEditor;
  using D = DodeDizuSystemDataSaveDataType;
  const char* gravity = "The value for Default factor of safety for gravity must be between 0.5 and 5.";
  const char* uplift = "The value for Default factor of safety for uplift must be between 0.5 and 5.";
  const char* mass = "The value for Default concrete mass must be between 10 and 30.";
  // Both limits belong to the range: 0.5 and 5 are accepted, 0.49 and 5.01 refused. Refused rows
  // expect the opening value, which is 1.0 for gravity, 1.4 for uplift and 24.0 for concrete mass.
  const struct {
    const char* name;
    QLineEdit* E::*edit;
    double D::*field;
    const char* typed;
    double stored;  // the setting afterwards (the opening value when refused)
    const char* message;  // empty when accepted
  } cases[] = {
      {"gravity at the low end", &E::ebSafetyFactorGravity, &D::SafetyFactorGravity, "0.5", 0.5, ""},
      {"gravity at the high end", &E::ebSafetyFactorGravity, &D::SafetyFactorGravity, "5", 5.0, ""},
      {"gravity just below", &E::ebSafetyFactorGravity, &D::SafetyFactorGravity, "0.49", 1.0, gravity},
      {"gravity just above", &E::ebSafetyFactorGravity, &D::SafetyFactorGravity, "5.01", 1.0, gravity},
      {"gravity with a decimal comma", &E::ebSafetyFactorGravity, &D::SafetyFactorGravity, "2,5", 2.5, ""},
      {"uplift just below", &E::ebSafetyFactorUpLift, &D::SafetyFactorUpLift, "0.49", 1.4, uplift},
      {"uplift just above", &E::ebSafetyFactorUpLift, &D::SafetyFactorUpLift, "5.01", 1.4, uplift},
      {"uplift not a number", &E::ebSafetyFactorUpLift, &D::SafetyFactorUpLift, "abc", 1.4, uplift},
      {"uplift nan", &E::ebSafetyFactorUpLift, &D::SafetyFactorUpLift, "nan", 1.4, uplift},
      {"mass at the high end", &E::ebDefaultConcreteMass, &D::DefaultConcreteMass, "30", 30.0, ""},
      {"mass above", &E::ebDefaultConcreteMass, &D::DefaultConcreteMass, "31", 24.0, mass},
      {"mass below", &E::ebDefaultConcreteMass, &D::DefaultConcreteMass, "9.99", 24.0, mass},
      {"mass at the low end", &E::ebDefaultConcreteMass, &D::DefaultConcreteMass, "10", 10.0, ""},
      // "5,000" could be five or five thousand: it reads neither way.
      {"mass with a grouping comma", &E::ebDefaultConcreteMass, &D::DefaultConcreteMass, "5,000", 24.0, mass},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case starts from new settings, so the recalculation flag is down and the opening value
    // is the default the table counts on.
    settings = std::make_unique<VeskSystemDataClass>(nullptr);
    auto form = Open();
    QLineEdit* edit = (*form).*c.edit;
    // Kept to check that a refused entry is replaced by the text that stood there before.
    const QString shown = edit->text();
    Type(edit, QString::fromLatin1(c.typed));
    const bool accepted = *c.message == '\0';
    double stored = 0;
    // Read through a byte copy, which does not depend on how the field is aligned in the struct.
    std::memcpy(&stored, &(FootData().*c.field), sizeof stored);
    EXPECT_DOUBLE_EQ(stored, c.stored) << "written at once, before OK";
    // Every accepted value in the table differs from its default, so here acceptance and the flag
    // go together. An accepted value equal to the stored one leaves the flag down, as the next
    // test shows.
    EXPECT_EQ(Recalculate(), accepted);
    if (accepted) {
      EXPECT_EQ(VeskHeadlessMessages().count(), 0);
      // An accepted entry is shown again with two decimals: "2,5" becomes "2.50" and "5" becomes
      // "5.00".
      EXPECT_EQ(edit->text(), QString::number(c.stored, 'f', 2));
    } else {
      // Stops the test here when no message came, as first() below needs a non-empty list.
      ASSERT_EQ(VeskHeadlessMessages().dialogs().size(), 1);
      EXPECT_EQ(VeskHeadlessMessages().dialogs().first(), QString::fromLatin1(c.message));
      EXPECT_EQ(VeskHeadlessMessages().records().first().Request.HelpKeyword, "Set_Footing_Default_Options");
      EXPECT_EQ(edit->text(), shown) << "the stored value comes back";
    }
    // OK must close the form after a refused entry too, and must not write the refused text on its
    // way out.
    form->btnOK->click();
    EXPECT_EQ(form->result(), QDialog::Accepted);
    std::memcpy(&stored, &(FootData().*c.field), sizeof stored);
    EXPECT_DOUBLE_EQ(stored, c.stored) << "OK keeps it";
  }
}

TEST_F(FootSystemDataEditorTest, AValueEqualToTheStoredOneAsksForNothing) {
  auto form = Open();
  // Differs from the stored 1.4 by only 0.0000001, which counts as no change: the flag stays down
  // and the edit returns to two decimals. The check at the end would fail if 1.4000001 had been
  // stored, as it compares to within a few units in the last place.
  Type(form->ebSafetyFactorUpLift, QStringLiteral("1.4000001"));
  EXPECT_FALSE(Recalculate());
  EXPECT_EQ(form->ebSafetyFactorUpLift->text(), "1.40");
  form->sebCircle->setFocus();
  Leave(form->sebCircle);
  EXPECT_FALSE(Recalculate()) << "a step left as it was";
  form->btnOK->click();
  EXPECT_FALSE(Recalculate());
  EXPECT_DOUBLE_EQ(FootData().SafetyFactorUpLift, 1.4);
}

TEST_F(FootSystemDataEditorTest, TypingShowsTheErrorColoursOnlyOutsideTheRange) {
  auto form = Open();
  // Passed to the handler, which sets it for each text. Going from valid to refused and back to
  // valid below shows that it is set both ways and not merely cleared.
  bool valid = true;
  // The first entry is spelled as a std::pair to give the list its element type; the others follow
  // it.
  for (const auto& [text, expected] : {std::pair{"0.5", true}, {"5", true}, {"5.01", false}, {"x", false}}) {
    form->ebValueValidate(form->ebSafetyFactorGravity, QString::fromLatin1(text), valid);
    EXPECT_EQ(valid, expected) << text;
  }
  form->ebValueValidate(form->ebDefaultConcreteMass, QStringLiteral("31"), valid);
  EXPECT_FALSE(valid);
  form->ebValueValidate(form->ebDefaultConcreteMass, QStringLiteral("30"), valid);
  EXPECT_TRUE(valid);
}

TEST_F(FootSystemDataEditorTest, LeavingARoundingStepWritesItAtOnceAndAsksForEveryMarkToBeRecalculated) {
  const struct {
    QSpinBox* TFormDodeDizuSystemDataEditor::*spin;
    std::int32_t DodeDizuSystemDataSaveDataType::*field;
  } steps[] = {{&TFormDodeDizuSystemDataEditor::sebCircle, &DodeDizuSystemDataSaveDataType::DiameterIncrement},
               {&TFormDodeDizuSystemDataEditor::sebSquare, &DodeDizuSystemDataSaveDataType::SquareIncrement},
               {&TFormDodeDizuSystemDataEditor::sebRectangle, &DodeDizuSystemDataSaveDataType::RectangleIncrement}};
  for (const auto& s : steps) {
    // The settings live on through all three passes, so the flag raised by the previous step has
    // to be lowered, or the check below would pass without this step doing anything.
    Recalculate() = false;
    auto form = Open();
    QSpinBox* spin = (*form).*s.spin;
    spin->setFocus();
    // Without the selection the digits would be added to the 50 already shown instead of replacing
    // it.
    spin->selectAll();
    QTest::keyClicks(spin, QStringLiteral("125"));
    std::int32_t stored = 0;
    std::memcpy(&stored, &(FootData().*s.field), sizeof stored);
    EXPECT_EQ(stored, 50) << "nothing while typing";
    // Only the loss of focus writes the step; the check just before shows that the typed digits
    // alone leave 50 in place.
    Leave(spin);
    std::memcpy(&stored, &(FootData().*s.field), sizeof stored);
    EXPECT_EQ(stored, 125);
    EXPECT_TRUE(Recalculate());
    form->btnOK->click();
  }
  // Stored in the first pass, and still there after two more forms were opened and closed with OK
  // over the same settings.
  EXPECT_EQ(FootData().DiameterIncrement, 125);
  EXPECT_EQ(FootData().RectangleIncrement, 125);
}

TEST_F(FootSystemDataEditorTest, OKStoresTheStepOrRealStillBeingTyped) {
  auto form = Open();
  form->ebSafetyFactorGravity->setFocus();
  form->ebSafetyFactorGravity->selectAll();
  QTest::keyClicks(form->ebSafetyFactorGravity, QStringLiteral("2.25"));
  // click() runs the button without moving the focus, and no Return was pressed, so the edit has
  // not been left. OK itself has to take up the pending text.
  form->btnOK->click();
  EXPECT_DOUBLE_EQ(FootData().SafetyFactorGravity, 2.25);
  auto again = Open();
  again->sebSquare->setFocus();
  again->sebSquare->selectAll();
  QTest::keyClicks(again->sebSquare, QStringLiteral("300"));
  again->btnOK->click();
  EXPECT_EQ(FootData().SquareIncrement, 300);
  EXPECT_TRUE(Recalculate());
}

TEST_F(FootSystemDataEditorTest, TheScheduleIndexOrdersOpenCheckedAndAreStoredOnOK) {
  // Three kinds of order to open on: 53 is one of the schedule-index orders, 0 is a plain order,
  // and 3 matches no button at all.
  App()->setDisplayInOrder(53);
  App()->setScheduleInOrder(0);
  App()->setPrintInOrder(3);  // an order this window does not offer
  auto form = Open();
  EXPECT_TRUE(form->rbDOScheduleDataTimeOrder->isChecked());
  EXPECT_FALSE(form->rbDOScheduleAsEntered->isChecked());
  EXPECT_FALSE(form->rbDOScheduleAlphabetically->isChecked());
  // The plain orders use their stored value as the button id, so order 0 checks button 0.
  EXPECT_EQ(form->bgScheduleOrder->checkedId(), 0);
  // QButtonGroup gives -1 when no button is checked.
  EXPECT_EQ(form->bgPrintOrder->checkedId(), -1) << "no button for order 3";
  ShowPage(form->pcMain, form->tsGeneral);
  // Page 1 holds the schedule order and page 2 the print order. The page must be in front before
  // the mouse click is sent to its button.
  ShowPage(form->pcSetOrder, form->pcSetOrder->widget(1));
  Click(form->rbSOScheduleAlphabetically);
  EXPECT_EQ(App()->scheduleInOrder(), 0) << "only on OK";
  form->btnOK->click();
  // The display order was never touched, and OK must write back the schedule-index code and not a
  // plain order in its place.
  EXPECT_EQ(App()->displayInOrder(), 53) << "kept";
  EXPECT_EQ(App()->scheduleInOrder(), 51);
  EXPECT_EQ(App()->printInOrder(), 3) << "the order no button offers stays";

  // Each schedule-index button stores its code; a plain order its own.
  const std::pair<QRadioButton* TFormDodeDizuSystemDataEditor::*, int> buttons[] = {
      {&TFormDodeDizuSystemDataEditor::rbPOScheduleAsEntered, 50},
      {&TFormDodeDizuSystemDataEditor::rbPOScheduleAlphabetically, 51},
      {&TFormDodeDizuSystemDataEditor::rbPOScheduleDataTimeOrder, 53},
  };
  // The settings carry over, so each pass has to replace the code left by the one before: 3
  // becomes 50, then 51, then 53.
  for (const auto& [button, code] : buttons) {
    auto f = Open();
    ShowPage(f->pcMain, f->tsGeneral);
    ShowPage(f->pcSetOrder, f->pcSetOrder->widget(2));
    Click((*f).*button);
    f->btnOK->click();
    EXPECT_EQ(App()->printInOrder(), code);
  }
  auto f = Open();
  // Starts from the schedule-index order 53, so this also shows that picking a plain order
  // replaces a schedule-index one.
  f->bgPrintOrder->button(1)->click();
  f->btnOK->click();
  EXPECT_EQ(App()->printInOrder(), 1);
}

TEST_F(FootSystemDataEditorTest, DerivationsAndScheduleColumnsAreStoredOnOKOnly) {
  auto form = Open();
  ShowPage(form->pcMain, form->tsPreferences);
  // The derivation boxes lie two levels down, so the outer page and then the inner one are brought
  // forward.
  ShowPage(form->pcPreferences, form->tsViewOptions);
  Click(form->chbShowLateralDerivation);
  ShowPage(form->pcMain, form->tsSchedule);
  for (QCheckBox* b : {form->chbShowVolumeOfConcrete, form->chbShowBearingCapacity}) Click(b);
  EXPECT_TRUE(FootData().ShowLateralDerivation) << "only on OK";
  EXPECT_TRUE(Foot()->footScheduleViewData()->showVolumeOfConcrete());
  form->btnOK->click();
  EXPECT_FALSE(FootData().ShowLateralDerivation);
  EXPECT_TRUE(FootData().ShowSlidingDerivation);
  const DodeDizuScheduleViewDataClass* view = Foot()->footScheduleViewData();
  EXPECT_FALSE(view->showVolumeOfConcrete());
  // The columns that were not clicked must come through OK unchanged, which would expose a box
  // tied to the wrong column.
  EXPECT_TRUE(view->showFootingDepth());
  EXPECT_TRUE(view->showFoundingDepth());
  EXPECT_TRUE(view->showFootingSoilType());
  EXPECT_FALSE(view->showBearingCapacity());
  // Unlike the reals and rounding steps, these settings change only what is shown, so OK leaves
  // the flag down.
  EXPECT_FALSE(Recalculate()) << "nothing the calculation reads";
}

TEST_F(FootSystemDataEditorTest, CancelLeavesTheSettingsByteForByte) {
  // Set before the snapshot to an order other than the one clicked later (as entered, 50), so that
  // Cancel has a particular value to preserve.
  App()->setDisplayInOrder(51);
  const QByteArray before = Stored();
  auto form = Open();
  Type(form->ebDefaultConcreteMass, QStringLiteral("25"));
  Type(form->ebSafetyFactorGravity, QStringLiteral("2"));
  Type(form->ebSafetyFactorUpLift, QStringLiteral("9"));  // refused
  for (QSpinBox* spin : {form->sebCircle, form->sebRectangle}) {
    spin->setFocus();
    spin->selectAll();
    QTest::keyClicks(spin, QStringLiteral("20"));
    Leave(spin);
  }
  // These prove that the edits did reach the settings. Otherwise the comparison after Cancel would
  // pass without anything having been undone.
  ASSERT_DOUBLE_EQ(FootData().DefaultConcreteMass, 25.0);
  ASSERT_EQ(FootData().DiameterIncrement, 20);
  ASSERT_TRUE(Recalculate());
  form->chbShowSlidingDerivation->click();
  form->chbShowFootingDepth->click();
  form->rbDOScheduleAsEntered->click();
  form->rbSOScheduleDataTimeOrder->click();
  // A real typed but not yet left when Cancel is pressed.
  form->ebSafetyFactorGravity->setFocus();
  QTest::keyClicks(form->ebSafetyFactorGravity, QStringLiteral("3"));
  Click(form->btnCancel);
  EXPECT_EQ(form->result(), QDialog::Rejected);
  // The accepted edits raised the flag, so Cancel has to lower it again along with restoring the
  // values.
  EXPECT_FALSE(Recalculate());
  EXPECT_EQ(Stored(), before);
  // Already covered by the byte comparison, but checked by name so that a failure tells which kind
  // of setting was not restored.
  EXPECT_DOUBLE_EQ(FootData().DefaultConcreteMass, 24.0);
  EXPECT_EQ(FootData().DiameterIncrement, 50);
  EXPECT_EQ(App()->displayInOrder(), 51);
}

TEST_F(FootSystemDataEditorTest, EveryPageKeepsTheWindowsHelpTopic) {
  auto form = Open();
  for (int i = 0; i < form->pcMain->count(); ++i) {
    form->pcMain->setCurrentIndex(i);
    // The keyword belongs to the window and must not follow the page. The tab caption is added to
    // name the page in a failure.
    EXPECT_EQ(form->helpKeyword, "Set_Footing_Default_Options") << form->pcMain->tabText(i).toStdString();
  }
  for (int i = 0; i < form->pcPreferences->count(); ++i) {
    form->pcPreferences->setCurrentIndex(i);
    EXPECT_EQ(form->helpKeyword, "Set_Footing_Default_Options");
  }
  form->reject();
}

// Makes no checks of its own. Each page is brought forward and laid out before its shot, and the
// form is rejected at the end.
TEST_F(FootSystemDataEditorTest, Screenshots) {
  auto form = Open();
  SaveReviewShot(form.get(), "foot_system_data_design");
  form->pcMain->setCurrentWidget(form->tsGeneral);
  QCoreApplication::processEvents();
  SaveReviewShot(form.get(), "foot_system_data_general");
  form->pcMain->setCurrentWidget(form->tsPreferences);
  form->pcPreferences->setCurrentWidget(form->tsViewOptions);
  QCoreApplication::processEvents();
  SaveReviewShot(form.get(), "foot_system_data_view_options");
  form->pcMain->setCurrentWidget(form->tsSchedule);
  QCoreApplication::processEvents();
  SaveReviewShot(form.get(), "foot_system_data_schedule");
  form->reject();
}

}  // namespace
