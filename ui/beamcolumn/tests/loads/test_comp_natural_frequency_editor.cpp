// The natural frequency factors editor on B4 of the example job, opened
// through the launcher table's row as the Set menu does: the defaults AS
// 1684 proposes, refused entries, OK's check and Cancel.
#include <QTimer>

#include "CompLoadsTestSupport.h"
#include "CompMarkFormsTestSupport.h"
#include "VeskCompDialogLaunchers.h"
#include "VeskCompNaturalFrequencyFactors.h"
#include "VeskCompNaturalFrequencyFactorsEditor.h"
#include "VeskInputCheck.h"
#include "VeskMessages.h"

namespace {

using namespace comp_mark_forms_test;

// Opens the natural frequency factors editor on mark B4 as a modal dialog and checks the factors
// stored on the mark as well as the texts shown. B4() must come first in each test, since it opens
// the window that Run() passes to the launcher and clears the undo stack and messages. Run() then
// carries out the given steps while the dialog is open, and the checks after it see the result of
// OK or Cancel.
class CompNaturalFrequencyEditorTest : public CompMarkFormsFixture {
 protected:
  VeskCompMemberClass* B4() {
    editor = OpenWindow();
    if (!editor) return nullptr;
    VeskCompMemberClass* b4 = MakeB4(editor);
    VeskModuleUndoController().Clear();
    VeskHeadlessMessages().clear();
    return b4;
  }
  VeskCompNaturalFrequencyFactorsClass* Factors() { return Mark(QStringLiteral("B4"))->naturalFrequencyFactors(); }
  QByteArray FactorBytes() {
    VeskMemoryStream stream;
    Factors()->SaveIt(stream);
    return stream.data();
  }
  bool Run(std::function<void(TFormVeskCompNaturalFrequencyFactorsEditor*)> steps) {
    return comp_loads_test::RunInDialog<TFormVeskCompNaturalFrequencyFactorsEditor>([&] {
      RunCompDialog(VeskCompDialogSet::NaturalFrequency, *editor, Mark(QStringLiteral("B4")));
    }, steps);
  }
  // Typing alone does not store the value. LeaveNumber is called directly in place of a real
  // change of focus, and it checks and stores the number.
  static void Type(TFormVeskCompNaturalFrequencyFactorsEditor* d, int k, const QString& text) {
    QLineEdit* e = d->DynaEdit(k);
    e->setFocus();
    e->selectAll();
    QTest::keyClicks(e, text);
    d->LeaveNumber(e);
  }
  TFrameVeskCompComplexInputEditor* editor = nullptr;
  // Registered for as long as the fixture lives, so the launcher finds an editor for this row in
  // every test here.
  VeskCompDialogRegistration frequency{VeskCompDialogSet::NaturalFrequency, RunCompNaturalFrequencyFactorsEditor};
};

TEST_F(CompNaturalFrequencyEditorTest, DefaultGivesTheProposedCoefficientsAndKeepsBothSwitches) {
  ASSERT_TRUE(B4());
  ASSERT_TRUE(Run([this](TFormVeskCompNaturalFrequencyFactorsEditor* d) {
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Natural frequency factors editor"));
    d->chbCheckNaturalFrequency->click();
    d->chbCheckStaticPointLoad->click();
    d->chbUseToCheckImpactVelocity->click();
    // All ten coefficients are moved off their defaults first, so that Default has to reset each
    // of them.
    for (int k = 7; k <= 16; ++k) Type(d, k, QStringLiteral("5"));
    d->btnDefault->click();
    // W 0.3 kPa, B 3 m, f 8 Hz, 0.4, 0.6, 200, 40 Hz, 1.2, 2, 1.2 %.
    const double proposed[] = {0.3, 3, 8, 0.4, 0.6, 200, 40, 1.2, 2, 1.2};
    // The coefficients are numbered from 7 and the array from 0: k = 9 reads proposed[2], the 8
    // Hz.
    for (int k = 7; k <= 16; ++k) EXPECT_DOUBLE_EQ(Factors()->dyna(k), proposed[k - 7]) << k;
    EXPECT_EQ(d->DynaEdit(8)->text(), QStringLiteral("3.00"));
    EXPECT_EQ(d->DynaEdit(7)->text(), QStringLiteral("0.3"));
    EXPECT_TRUE(Factors()->frequencyData.CheckNaturalFrequency);
    EXPECT_TRUE(Factors()->frequencyData.CheckStaticPointLoad);
    // The two check switches stay as clicked, but the impact velocity switch, also clicked on
    // above, is turned off by Default.
    EXPECT_FALSE(Factors()->useToCheckImpactVelocity());
    EXPECT_TRUE(d->chbCheckNaturalFrequency->isChecked());
    EXPECT_FALSE(d->chbUseToCheckImpactVelocity->isChecked());
    SaveReviewShot(d, "comp_b4_natural_frequency");
  }));
}

TEST_F(CompNaturalFrequencyEditorTest, EntriesAreFiniteNumbersAboveNothingAndCancelPutsTheFactorsBack) {
  ASSERT_TRUE(B4());
  const QByteArray before = FactorBytes();
  ASSERT_TRUE(Run([this, &before](TFormVeskCompNaturalFrequencyFactorsEditor* d) {
    for (const char* bad : {"0", "nan", "inf", "-1"}) {
      VeskHeadlessMessages().clear();
      Type(d, 9, QLatin1String(bad));
      EXPECT_EQ(VeskHeadlessMessages().dialogs(), QStringList{QStringLiteral("The value entered must be greater than 0.")})
          << bad;
      // The edit shows the stored 8 again, with two decimals, and the bytes confirm that nothing
      // reached the mark.
      EXPECT_EQ(d->DynaEdit(9)->text(), QStringLiteral("8.00")) << bad;
      EXPECT_EQ(FactorBytes(), before) << bad;
    }
    Type(d, 9, QStringLiteral("10"));
    // An accepted value is on the mark while the dialog is still open, so Cancel has to put back
    // both this and the switch.
    EXPECT_DOUBLE_EQ(Factors()->dyna(9), 10);
    d->chbCheckNaturalFrequency->click();
    d->btnCancel->click();
  }));
  EXPECT_EQ(FactorBytes(), before);
  EXPECT_EQ(VeskModuleUndoController().undoCount(), 0);
}

TEST_F(CompNaturalFrequencyEditorTest, OKWithTheCheckOnNamesTheFirstCoefficientNotAboveNothing) {
  ASSERT_TRUE(B4());
  Factors()->setCheckNaturalFrequency(true);
  // As a file may hold it: the edit would refuse it.
  Factors()->setDyna(9, 0);
  ASSERT_TRUE(Run([](TFormVeskCompNaturalFrequencyFactorsEditor* d) {
    VeskHeadlessMessages().clear();
    // OK shows two messages in a row, and the answers are used in the order queued: the first
    // acknowledges the error, the second says no to closing.
    VeskHeadlessMessages().queueAnswer(true);  // the message
    VeskHeadlessMessages().queueAnswer(false);
    d->btnOK->click();
    EXPECT_TRUE(d->isVisible());
    const QList<VeskMessageRecord> shown = VeskHeadlessMessages().records();
    ASSERT_EQ(shown.size(), 2);
    EXPECT_TRUE(shown[0].Text.contains(QStringLiteral("The value for Dyna09 must be greater than 0.")));
    EXPECT_EQ(shown[1].Text, QStringLiteral("Do you want to close this editor anyway?"));
    EXPECT_TRUE(InputValidationCodes.Contains(8)) << "code 8 recorded";
    // Yes closes with the edits.
    VeskHeadlessMessages().queueAnswer(true);
    VeskHeadlessMessages().queueAnswer(true);
    d->btnOK->click();
    EXPECT_FALSE(d->isVisible());
  }));
  // The OK that was held back left no command of its own.
  EXPECT_EQ(VeskModuleUndoController().undoCount(), 1) << "OK is one step of the window";
}

}  // namespace
