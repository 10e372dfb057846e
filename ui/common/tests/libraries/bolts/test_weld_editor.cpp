// The weld library editor: a new weld's values, the tensile stress edit
// against the OK check, the size checks' order, names without letter case,
// Cancel.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <memory>

#include "ModalCloser.h"
#include "VeskConnectionRegistration.h"
#include "VeskLibraryServices.h"
#include "VeskMessages.h"
#include "VeskRename.h"
#include "VeskSystemData.h"
#include "VeskWeldCollection.h"
#include "VeskWeldEditor.h"
#include "WidgetTestApp.h"

namespace {

// Operates the weld editor from code and checks the result in the weld, in the library in memory
// and in the file saved in a temporary folder. Name prompts are answered by handlers armed before
// the click that opens them. Message boxes take their answers from the queue in
// VeskHeadlessMessages, which also keeps their texts for Errors. The fixture's editor starts with
// one saved weld, "Fillet 6".
class WeldEditorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WidgetTestApp();
    RegisterConnectionClasses();
    VeskLibraryDialogs::InstallLibraryServices();
    VeskHeadlessMessages().clear();
    // A fatal failure here keeps the test body from running without a folder.
    ASSERT_TRUE(db.isValid());
    // The same path with its closing slash goes to the settings, the save and the later loads, so
    // they all meet in one place.
    folder = db.path() + u'/';
    settings.setDataBaseSystemPath(folder);
    VeskWeldClass* w = welds.CreateAndAddWeld();
    w->setName(QStringLiteral("Fillet 6"));
    w->setDescription(QStringLiteral("6 mm fillet"));
    // Saved before the editor opens, so that a test can load the file again and see whether OK
    // wrote to it.
    welds.SaveCollection(folder, nullptr);
    welds.ReSetModified();
    editor = std::make_unique<TFormVeskWeldEditor>();
    editor->weldCollection = &welds;
    editor->InitialiseData(nullptr, nullptr, &settings);
  }
  void TearDown() override { VeskHeadlessMessages().clear(); }
  // Only arms the answer; call it before the click that opens the prompt. The name is captured by
  // value because the handler runs after this function has returned.
  static void Name(const QString& name) {
    WhenModal([name](QWidget* w) {
      auto* d = qobject_cast<TFormVeskRename*>(w);
      ASSERT_TRUE(d);
      d->ebName->setText(name);
      d->btnOK->click();
    });
  }
  // Setting the text from code does not count as finishing an edit, so the leave handler is called
  // directly.
  void TypeStress(const QString& text) {
    editor->ebTensileStress->setText(text);
    editor->LeaveTensileStress();
  }
  // Errors come before dialogs in the joined list, which matters to the tests that look at the
  // first entry.
  QStringList Errors() const { return VeskHeadlessMessages().errors() + VeskHeadlessMessages().dialogs(); }

  // Members are destroyed in reverse order: the editor goes before the welds and settings it
  // points to, and the folder is removed last.
  QTemporaryDir db;
  QString folder;
  VeskSystemDataClass settings{nullptr};
  VeskWeldCollectionClass welds{nullptr};
  std::unique_ptr<TFormVeskWeldEditor> editor;
};

TEST_F(WeldEditorTest, ANewWeldHasTheStandardValuesAndPassesOk) {
  Name(QStringLiteral("Fillet 8"));
  editor->btnAdd->click();
  ASSERT_TRUE(editor->weld);
  EXPECT_EQ(editor->weld->name(), QStringLiteral("Fillet 8"));
  EXPECT_EQ(editor->cbWeldType->currentText(), QStringLiteral("Fillet"));
  EXPECT_EQ(editor->ebTensileStress->text(), QStringLiteral("410"));
  // 2 is the smallest whole number the OK check accepts, as it wants more than 1.
  EXPECT_EQ(editor->sebMinSize->value(), 2);
  EXPECT_EQ(editor->sebMaxSize->value(), 20);
  EXPECT_EQ(editor->cbWeldCategory->currentText(), QStringLiteral("GP"));
  EXPECT_TRUE(editor->ebDescription->text().isEmpty());
  // Drops what came up during the add, so that Errors tells only of OK.
  VeskHeadlessMessages().clear();
  editor->btnOK->click();
  EXPECT_TRUE(Errors().isEmpty()) << Errors().join(u'|').toStdString();
  EXPECT_EQ(editor->result(), QDialog::Accepted);
  // Loaded from the folder again, which proves that OK wrote the file and did not just change the
  // library in memory.
  ASSERT_TRUE(LoadWeldCollection(folder)->GetWeldByName(QStringLiteral("Fillet 8")));
}

// The edit takes 10 to 1000 MPa; the OK check wants more than 10.
TEST_F(WeldEditorTest, TheTensileStressEditAndTheOkCheckDiffer) {
  // A refused text falls back to the weld's value, so 1001 shows 410 again. The case "10" must
  // stay last, because the OK check below needs the weld left at 10.
  const struct {
    const char* typed;
    int stored;
    bool editRefuses;
  } cases[] = {{"5", 410, true}, {"1001", 410, true}, {"abc", 410, true}, {"1000", 1000, false}, {"10", 10, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    // Reset for each case; otherwise the fallback value would depend on the case before.
    editor->weld->setTensileStress(410);
    VeskHeadlessMessages().clear();
    TypeStress(QLatin1String(c.typed));
    EXPECT_EQ(editor->weld->tensileStress(), c.stored);
    EXPECT_EQ(editor->ebTensileStress->text(), QString::number(c.stored));
    EXPECT_EQ(Errors().contains(QStringLiteral("The value for Tensile stress must be between 10 and 1000.")),
              c.editRefuses);
  }
  // 10 stays, and OK refuses it; "No" to closing anyway keeps it open.
  VeskHeadlessMessages().clear();
  // The error box takes the first answer, the close-anyway question "No".
  VeskHeadlessMessages().queueAnswer(true);
  VeskHeadlessMessages().queueAnswer(false);
  editor->btnOK->click();
  // This text writes "Stress" with a capital and the edit's message does not, so the match shows
  // that the OK check spoke.
  EXPECT_TRUE(Errors().contains(QStringLiteral("The value for Tensile Stress must be greater than 10 and less or equal 1000.")));
  EXPECT_NE(editor->result(), QDialog::Accepted);
  // Nothing was saved.
  EXPECT_EQ(LoadWeldCollection(folder)->GetWeld(1)->tensileStress(), 410);
}

TEST_F(WeldEditorTest, AMaximumBelowTheMinimumIsToldFirst) {
  // setValue alone does not finish an edit, so editingFinished is emitted by hand to bring the
  // value into the weld.
  editor->sebMinSize->setValue(12);
  emit editor->sebMinSize->editingFinished();
  editor->sebMaxSize->setValue(10);
  emit editor->sebMaxSize->editingFinished();
  // Each spin edit stores its own value, so the weld can hold 12 over 10 until OK compares the
  // two.
  EXPECT_EQ(editor->weld->minSize(), 12);
  EXPECT_EQ(editor->weld->maxSize(), 10);
  VeskHeadlessMessages().clear();
  // The error box takes the first answer, the close-anyway question "No".
  VeskHeadlessMessages().queueAnswer(true);
  VeskHeadlessMessages().queueAnswer(false);
  editor->btnOK->click();
  // Stops the test here if there is no message, since first() must not be called on an empty list.
  ASSERT_FALSE(Errors().isEmpty());
  EXPECT_EQ(Errors().first(),
            QStringLiteral("The value for Maximum weld size must be greater than or equal to Minimum weld size."));
  // A minimum of 1 the spin edit takes; OK refuses it.
  editor->sebMaxSize->setValue(20);
  emit editor->sebMaxSize->editingFinished();
  // The maximum went back to 20 first, so the comparison of the two sizes passes and the minimum's
  // own range is what OK reports.
  editor->sebMinSize->setValue(1);
  emit editor->sebMinSize->editingFinished();
  VeskHeadlessMessages().clear();
  // The error box takes the first answer, the close-anyway question "No".
  VeskHeadlessMessages().queueAnswer(true);
  VeskHeadlessMessages().queueAnswer(false);
  editor->btnOK->click();
  // value(0) gives an empty string for an empty list, so a missing message fails the comparison
  // without a crash.
  EXPECT_EQ(Errors().value(0), QStringLiteral("The value for Minimum weld size must be greater than 1 and less or equal 20."));
  EXPECT_NE(editor->result(), QDialog::Accepted);
}

TEST_F(WeldEditorTest, NamesDifferingOnlyInCaseAreRefusedButARenameToOwnCaseIsTaken) {
  WhenModal([](QWidget* w) {
    auto* d = qobject_cast<TFormVeskRename*>(w);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Create new weld"));
    d->ebName->setText(QStringLiteral("fillet 6"));
    // Armed inside the first handler and before its OK click, because the refused name brings the
    // prompt up again.
    WhenModal([](QWidget* again) {
      auto* d2 = qobject_cast<TFormVeskRename*>(again);
      ASSERT_TRUE(d2);
      d2->reject();
    });
    d->btnOK->click();
  });
  editor->btnAdd->click();
  EXPECT_TRUE(Errors().contains(QStringLiteral("The weld name 'fillet 6' already exists.")));
  EXPECT_EQ(welds.numberOfWelds(), 1);
  // The only weld whose name matches without regard to case is the one being renamed, so the name
  // is free for it.
  Name(QStringLiteral("FILLET 6"));
  editor->btnRename->click();
  EXPECT_EQ(welds.GetWeld(1)->name(), QStringLiteral("FILLET 6"));
}

TEST_F(WeldEditorTest, CancelAfterDeletingAndEditingPutsTheLibraryBack) {
  const QByteArray before = welds.SaveToBytes(nullptr);
  Name(QStringLiteral("Butt 10"));
  editor->btnAdd->click();
  editor->cbWeldType->setCurrentIndex(1);
  // Choosing an index from code does not send activated, which a user's choice does, so it is
  // emitted by hand.
  emit editor->cbWeldType->activated(1);
  EXPECT_EQ(editor->weld->style(), wst_FSButt);
  // The add left the new weld selected; the delete is meant for the one that was there before.
  editor->SelectWeld(welds.GetWeldByName(QStringLiteral("Fillet 6")));
  // Answers the delete question with yes.
  VeskHeadlessMessages().queueAnswer(true);
  editor->btnDelete->click();
  EXPECT_EQ(welds.GetWeldByName(QStringLiteral("Fillet 6")), nullptr);
  editor->reject();
  // One comparison covers the undoing of the add, the type change and the delete.
  EXPECT_EQ(welds.SaveToBytes(nullptr), before);
  EXPECT_EQ(welds.numberOfWelds(), 1);
}

TEST_F(WeldEditorTest, AnEmptyLibraryDisablesEveryWeldControl) {
  // The fixture's library already has a weld, so this test uses its own. It is declared before the
  // editor and so outlives it.
  VeskWeldCollectionClass empty(nullptr);
  TFormVeskWeldEditor e;
  e.weldCollection = &empty;
  e.InitialiseData(nullptr, nullptr, &settings);
  EXPECT_EQ(e.weld, nullptr);
  for (QWidget* w : std::initializer_list<QWidget*>{e.ebTensileStress, e.cbWeldType, e.sebMinSize, e.btnOK,
                                                    e.btnCopy, e.btnDelete})
    EXPECT_FALSE(w->isEnabled());
  // Adding is the way out of an empty library, so it must stay open while even OK is disabled.
  EXPECT_TRUE(e.btnAdd->isEnabled());
}

}  // namespace
