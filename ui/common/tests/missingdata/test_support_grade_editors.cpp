// The steel and concrete support grade editors: their names, strength
// ranges and Cancel, and a grade deleted at OK from the repair form.
#include <QApplication>
#include <QTemporaryDir>
#include <QTimer>

#include "ConcreteMaterialGrade.h"
#include "PartFramesTestSupport.h"
#include "SteelSupportGrade.h"
#include "VeskCellGrid.h"
#include "VeskCompSupportMaterial.h"
#include "VeskCompUpdateMaterialDataEditor.h"
#include "VeskCompUpdateMissingDataForm.h"
#include "VeskConcreteSupportGradeEditor.h"
#include "VeskLibraryLaunchers.h"
#include "VeskLibraryServices.h"
#include "VeskMessages.h"
#include "VeskSteelSupportGradeEditor.h"
#include "WidgetTestApp.h"

namespace {

using namespace update_material_test;

// Drives the steel and concrete support grade editors, mostly on their own and once from the
// repair form's menu over a real job. Open builds a dialog around the fixture's library
// collection, Commit enters text the way a grid cell does, and Names reads the dialog's working
// list, which can differ from the library until the dialog closes. Rows and editing indexes count
// from 0, while the library's GetGrade counts from 1. The headless message list is shared between
// tests, so it is cleared before and after each one.
class SupportGradeEditorTest : public PartFramesTest {
 protected:
  void SetUp() override {
    PartFramesTest::SetUp();
    WidgetTestApp();
    VeskHeadlessMessages().clear();
    // The tests call DeleteGrade directly and answer no question, so the delete confirmation is
    // switched off beforehand.
    settings.systemData.ConfirmToDelete = false;
  }
  void TearDown() override { VeskHeadlessMessages().clear(); }
  // Returns an initialised dialog that has not been shown, owned by the caller. The collection is
  // assigned before InitialiseData runs, so the library is already in place while the dialog
  // loads.
  template <class Dialog>
  std::unique_ptr<Dialog> Open() {
    auto d = std::make_unique<Dialog>();
    d->materialCollection = libs();
    d->InitialiseData(nullptr, nullptr, &settings);  // no job model: nothing is written
    return d;
  }
  // Goes through the grid's own commit path instead of calling Rename or SetStrength. Column 1
  // holds the name and column 2 the strength. No refusal text comes back, so a test sees a refusal
  // by reading the stored value afterwards.
  static void Commit(TFormVeskSupportGradeEditor& d, int row, int column, const char* text) {
    d.StringGrid->CommitFromEditor(d.StringGrid->model()->index(row, column), QString::fromLatin1(text), -1);
  }
  static QStringList Names(const TFormVeskSupportGradeEditor& d) {
    QStringList names;
    for (int i = 0; i < d.editing()->count(); ++i) names << d.editing()->grade(i)->name();
    return names;
  }
};

TEST_F(SupportGradeEditorTest, AddTakesTheFirstFreeGradeNumberIgnoringCaseAndCopyTakesTheStrength) {
  for (const char* g : {"Grade 1", "Grade 3"}) libs()->steelCollection()->CreateAndAddGrade()->setName(QString::fromLatin1(g));
  // GetGrade counts from 1, so this is "Grade 3", the grade the editor shows in row 1.
  libs()->steelCollection()->GetGrade(2)->setStrength(450);
  auto d = Open<TFormVeskSteelSupportGradeEditor>();
  EXPECT_EQ(d->windowTitle(), QStringLiteral("Steel support grade editor"));
  // Numbers 1 and 3 are taken, so the gap at 2 is filled, yet the new grade goes to the end of the
  // list.
  d->AddGrade(false);
  EXPECT_EQ(Names(*d), (QStringList{"Grade 1", "Grade 3", "Grade 2"}));
  // In lower case the name must still occupy number 2. If case counted, the next added grade would
  // be "Grade 2" again instead of "Grade 4".
  d->editing()->Rename(2, QStringLiteral("grade 2"));
  d->StringGrid->SelectCell(1, 1);  // "Grade 3", 450 MPa
  d->AddGrade(true);
  EXPECT_EQ(Names(*d).last(), QStringLiteral("Grade 4"));
  // Index 3 is the copy. Its 450 comes from the selected row, and the grid shows it with one
  // decimal.
  EXPECT_DOUBLE_EQ(d->editing()->strength(3), 450);
  EXPECT_EQ(d->StringGrid->CellText(3, 2), QStringLiteral("450.0"));
}

TEST_F(SupportGradeEditorTest, StrengthsOutsideTheRangeOrNoFiniteNumberAreRefusedWithTheRangeMessage) {
  struct Case {
    bool steel;
    const char* text;
    bool accepted;
  };
  // The ranges, ends included: steel 100 to 600 MPa, concrete 0.01 to 100 MPa.
  const Case cases[] = {{true, "100", true},   {true, "600", true},    {true, "99.9", false}, {true, "600.1", false},
                        {true, "nan", false},  {true, "inf", false},   {false, "0.01", true}, {false, "100", true},
                        {false, "0", false},   {false, "100.1", false}, {false, "nan", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.steel ? "steel " : "concrete ") << c.text);
    // Held through the shared base class, so the same steps run for both kinds of editor.
    std::unique_ptr<TFormVeskSupportGradeEditor> d;
    if (c.steel)
      d = Open<TFormVeskSteelSupportGradeEditor>();
    else
      d = Open<TFormVeskConcreteSupportGradeEditor>();
    d->AddGrade(false);
    // Kept because a refused entry must leave the stored strength as it was, whatever a new grade
    // starts with.
    const double before = d->editing()->strength(0);
    const QString refusal = d->editing()->SetStrength(0, QString::fromLatin1(c.text));
    if (c.accepted) {
      EXPECT_TRUE(refusal.isEmpty());
      EXPECT_DOUBLE_EQ(d->editing()->strength(0), QString::fromLatin1(c.text).toDouble());
    } else {
      EXPECT_EQ(refusal, c.steel ? QStringLiteral("The value for Compressive Strength must be between 100 and 600.")
                                 : QStringLiteral("The value for Compressive Strength must be between 0.01 and 100."));
      EXPECT_DOUBLE_EQ(d->editing()->strength(0), before);
    }
    // Gives up the added grade, so that index 0 is again the newly added one in the next case.
    d->btnCancel->click();
  }
}

TEST_F(SupportGradeEditorTest, TheGridRefusesABlankOrTakenNameAndCancelRestoresTheGrades) {
  for (const char* g : {"G300", "G350"}) libs()->steelCollection()->CreateAndAddGrade()->setName(QString::fromLatin1(g));
  auto d = Open<TFormVeskSteelSupportGradeEditor>();
  // The other grade is "G350", so a name that differs in letter case alone counts as taken. The
  // message quotes the name as it was typed.
  EXPECT_EQ(d->editing()->Rename(0, QStringLiteral("g350")), QStringLiteral("Grade name \"g350\" already exists."));
  EXPECT_EQ(d->editing()->Rename(0, QStringLiteral("  ")), QStringLiteral("No Grade name has been entered."));
  // The grid keeps the stored values of refused entries.
  Commit(*d, 0, 1, "g350");
  // 700 lies above the steel maximum of 600, so G350 keeps the 250 it had before.
  Commit(*d, 1, 2, "700");
  EXPECT_EQ(Names(*d), (QStringList{"G300", "G350"}));
  EXPECT_DOUBLE_EQ(d->editing()->strength(1), 250);
  // From here three accepted changes pile up for Cancel to undo: a new strength, an added grade
  // and a deleted one.
  Commit(*d, 1, 2, "500");
  d->AddGrade(false);
  d->StringGrid->SelectCell(0, 1);
  d->DeleteGrade();
  // Neither "G300" nor "G350" uses up a number, so the added grade is "Grade 1".
  ASSERT_EQ(Names(*d), (QStringList{"G350", "Grade 1"}));
  d->btnCancel->click();
  VeskSteelMaterialCollectionClass* steel = libs()->steelCollection();
  // Cancel must bring back the deleted G300 in its old place, drop "Grade 1" and return G350 from
  // 500 to 250.
  ASSERT_EQ(steel->numberOfGrades(), 2);
  EXPECT_EQ(steel->GetGrade(1)->name(), QStringLiteral("G300"));
  EXPECT_EQ(steel->GetGrade(2)->name(), QStringLiteral("G350"));
  EXPECT_DOUBLE_EQ(steel->GetGrade(2)->strength(), 250);
}

TEST_F(SupportGradeEditorTest, AGradeDeletedAtOkFromTheRepairFormBecomesMissingForTheSupportsUsingIt) {
  VeskLibraryDialogs::InstallLibraryServices();
  QTemporaryDir database;
  ASSERT_TRUE(database.isValid());
  // The path needs its closing slash added, since QTemporaryDir::path() ends without one. The
  // directory is removed when the test ends, along with anything saved in it.
  settings.setDataBaseSystemPath(database.path() + QLatin1Char('/'));
  for (const char* g : {"G300", "G350"}) libs()->steelCollection()->CreateAndAddGrade()->setName(QString::fromLatin1(g));
  VeskCompMemberClass* m = AddMember(QStringLiteral("B1"), 1, false);
  // The member's own timber is made complete, so that the support's grade is the sole thing that
  // can go missing later.
  CompleteTimber(m->materialData());
  VeskCompSupportMaterialClass* s = m->CreateAndAddMemberSupport(true, TPoint3D{0, 0, 0})->materialData();
  s->supportData.MaterialType = smt_Steel;
  s->supportData.SteelGradeName.Assign(QStringLiteral("G350"));
  // Links the assigned grade name to the library's grade, and the next check depends on that link.
  s->FixUp();
  ASSERT_TRUE(s->steelGrade());
  ASSERT_FALSE(comp->hasMissingData());
  auto form = std::make_unique<TFormVeskCompUpdateMissingData>();
  form->InitialiseData(nullptr, job.get(), &settings);
  form->show();
  ASSERT_TRUE(form->MenuItemSteelSupportGrade->isEnabled());
  bool opened = false;
  QTimer poll;
  // The editor runs its own event loop inside trigger(), so the test cannot act on it from the
  // next statement. This timer fires within that loop, finds the visible editor and works it from
  // there.
  QObject::connect(&poll, &QTimer::timeout, [&] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      auto* d = qobject_cast<TFormVeskSteelSupportGradeEditor*>(w);
      if (!d || !d->isVisible() || opened) continue;
      opened = true;
      poll.stop();
      // Row 1 is G350, the grade the support uses.
      d->StringGrid->SelectCell(1, 1);
      d->DeleteGrade();
      d->btnOK->click();
      // If OK is refused the editor stays open and trigger() would not return. Rejecting it turns
      // a hang into a failure that shows the messages.
      if (d->isVisible()) {
        ADD_FAILURE() << "OK left the editor open: " << VeskHeadlessMessages().dialogs().join(u'|').toStdString();
        d->reject();
      }
    }
  });
  // Must be started before trigger(), which returns once the editor has closed.
  poll.start(10);
  form->MenuItemSteelSupportGrade->trigger();
  ASSERT_TRUE(opened);
  EXPECT_EQ(libs()->steelCollection()->numberOfGrades(), 1);
  // The support is linked again by its name, which the library now lacks.
  EXPECT_FALSE(s->steelGrade());
  EXPECT_TRUE(comp->hasMissingMemberSupportMaterialData());
  TFrameVeskCompUpdateMaterialDataEditor* frame =
      form->leafFrame(TFormVeskCompUpdateMissingData::leafIndex("tsMemberSupportMaterialData"));
  ASSERT_TRUE(frame);
  EXPECT_EQ(frame->labelNumMarks->text().left(1), QStringLiteral("1"));
  form.reset();
}

}  // namespace
