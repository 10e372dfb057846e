// The bracing model's options and the stud default templates as a user
// drives them: the components' texts and materials in the grid, template
// names, save and load, and Cancel: of the template dialog putting the
// library back, of the settings dialog putting the model's settings back
// with a template loaded meanwhile.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "VeskBracingModelSystemData.h"
#include "VeskBracingModelSystemDataEditor.h"
#include "VeskBracingStudDefaultDataTemplateEditor.h"
#include "VeskCellGrid.h"
#include "VeskDraftSpanMaterialData.h"
#include "VeskMessages.h"
#include "WallEditorFixture.h"
#include "WidgetTestApp.h"

using wall_editor_test::TypeInCell;
using wall_editor_test::WallEditorFixture;
using wall_editor_test::WhenDialogShown;

namespace {

// Adds to the wall editor fixture a temporary database folder and a library holding two named
// materials. The helpers open the dialogs without blocking, so a test can click, type and then
// read the library or the model settings directly.
class ModelSettingsTest : public WallEditorFixture {
 protected:
  void SetUp() override {
    // The base goes first, since the plan, its library and the settings used below come from it.
    WallEditorFixture::SetUp();
    WidgetTestApp();
    ASSERT_TRUE(database.isValid());
    // Points the library's file at this test's own folder, so pressing OK in a template dialog
    // writes there and nowhere else.
    Settings()->setDataBaseSystemPath(database.path() + QLatin1Char('/'));
    // The tests click btnDelete and expect it to act at once, with no question to answer.
    Settings()->systemData.ConfirmToDelete = false;
    studs = library()->CreateAndAddSpanMaterialData();
    studs->setName(QStringLiteral("90x45 MGP10"));
    plates = library()->CreateAndAddSpanMaterialData();
    plates->setName(QStringLiteral("90x35 MGP12"));
    plan->bracingModelSystemData()->FixUp();
    // Cleared last, so that a message raised during the setup is not counted against a test.
    VeskHeadlessMessages().clear();
  }
  VeskBracingCommonDataCollectionClass* library() { return plan->bracingLibrary(); }
  VeskBracingStudDefaultDataCollectionClass* defaults() {
    return plan->bracingModelSystemData()->studDefaultDataCollection();
  }
  // The model settings as one block of bytes: comparing two of them also catches a change in a
  // setting that no test names.
  QByteArray SettingsBytes() {
    VeskMemoryStream s;
    plan->bracingModelSystemData()->StoreSaveData();
    plan->bracingModelSystemData()->SaveIt(s);
    return s.data();
  }
  std::unique_ptr<TFormVeskBracingModelSystemDataEditor> OpenSettings() {
    auto d = std::make_unique<TFormVeskBracingModelSystemDataEditor>();
    d->InitialiseData(road->job(), road->model(), Settings());
    d->show();
    QCoreApplication::processEvents();
    // The grid lies on this page, which must be the current one before a test types into its
    // cells.
    d->pcMain->setCurrentWidget(d->tsPreferences);
    QCoreApplication::processEvents();
    return d;
  }
  std::unique_ptr<TFormVeskBracingStudDefaultDataTemplateEditor> OpenTemplates(bool saveMode) {
    auto d = std::make_unique<TFormVeskBracingStudDefaultDataTemplateEditor>();
    // The mode and the collection are set before InitialiseData, so the dialog starts up already
    // knowing whether it saves or loads and which defaults it works on.
    d->saveMode = saveMode;
    d->studDefaultDataCollection = defaults();
    d->InitialiseData(road->job(), road->model(), Settings());
    d->show();
    QCoreApplication::processEvents();
    return d;
  }
  QStringList TemplateNames() {
    QStringList names;
    // Templates are numbered from 1 up to and including the count. The names come in the library's
    // own order, so a sort shows up here too.
    for (int i = 1; i <= library()->numberOfStudDefaultDataTemplates(); ++i)
      names << library()->GetStudDefaultDataTemplate(i)->name();
    return names;
  }
  QTemporaryDir database;
  // Both are made by the library and only pointed to here. After RemoveSpanMaterialData(studs) the
  // pointer must not be used again.
  VeskDraftSpanMaterialDataClass* studs = nullptr;
  VeskDraftSpanMaterialDataClass* plates = nullptr;
};

}  // namespace

TEST_F(ModelSettingsTest, TheGridShowsEachComponentsTextDescriptionAndMaterial) {
  VeskBracingStudDefaultDataClass* common = defaults()->FindStudDefaultData(wst_Common);
  common->setDescription(QStringLiteral("Common stud"));
  common->setMaterialData(studs);
  auto d = OpenSettings();
  const int n = defaults()->numberOfStudDefaultData();
  ASSERT_EQ(d->StringGrid->DataRowCount(), n);
  QStringList shown;
  // Grid rows count from 0, whereas the collection's own numbers start at 1.
  for (int r = 0; r < n; ++r) shown << d->StringGrid->item(r, d->columnType)->text();
  for (const char* text : {"Common", "Top plate", "Wall Nogging", "Top Jack", "Bottom Jack", "Opening Nogging", "Lintel"})
    EXPECT_TRUE(shown.contains(QLatin1String(text))) << text;
  const int row = shown.indexOf(QStringLiteral("Common"));
  EXPECT_EQ(d->StringGrid->item(row, d->columnDescription)->text(), QStringLiteral("Common stud"));
  EXPECT_EQ(d->StringGrid->item(row, d->columnMaterial)->text(), QStringLiteral("90x45 MGP10"));
  SaveReviewShot(d.get(), "bracing_model_settings");
  d->reject();
  // A material the library no longer holds: an empty cell.
  library()->RemoveSpanMaterialData(studs);
  // A second dialog is opened because the material went after the first was closed. The components
  // are unchanged, so the row found earlier still fits.
  auto again = OpenSettings();
  EXPECT_TRUE(again->StringGrid->item(row, again->columnMaterial)->text().isEmpty());
  again->reject();
}

TEST_F(ModelSettingsTest, TemplatesAreNamedUniquelyAndOnlySaveModeAddsCopiesOrDeletes) {
  auto save = OpenTemplates(true);
  EXPECT_TRUE(save->windowTitle().endsWith(QStringLiteral(" (Select to Save)")));
  save->btnAdd->click();
  save->btnAdd->click();
  EXPECT_EQ(TemplateNames(), (QStringList{"Stud description template 1", "Stud description template 2"}));
  VeskHeadlessMessages().clear();
  // Differs from the second template's name only in case, which is enough to count as a duplicate.
  // The entry is refused and the first template keeps its name.
  TypeInCell(save->StringGrid, 0, 1, QStringLiteral("STUD DESCRIPTION TEMPLATE 2"));
  EXPECT_EQ(bracing_test::RecordedMessages(),
            QStringList{"The Template name 'STUD DESCRIPTION TEMPLATE 2' already exists in the list."});
  EXPECT_EQ(TemplateNames().first(), QStringLiteral("Stud description template 1"));
  VeskHeadlessMessages().clear();
  // Spaces alone count as no name, with a message of its own.
  TypeInCell(save->StringGrid, 0, 1, QStringLiteral("  "));
  EXPECT_EQ(bracing_test::RecordedMessages(), QStringList{"No Template name has been entered"});
  save->btnOK->click();  // nothing selected is copied; the library is saved
  EXPECT_TRUE(QFile::exists(database.filePath(QString::fromLatin1(VeskBracingCommonDataCollectionClass::FileName))));

  auto load = OpenTemplates(false);
  EXPECT_TRUE(load->windowTitle().endsWith(QStringLiteral(" (Select to Load)")));
  for (QPushButton* b : {load->btnAdd, load->btnCopy, load->btnDelete}) EXPECT_FALSE(b->isEnabled());
  EXPECT_TRUE(load->btnSortDes->isEnabled());
  // Sorting reorders the library itself and not just the grid, which is why template 2 now comes
  // first in TemplateNames.
  load->btnSortDes->click();
  EXPECT_EQ(TemplateNames().first(), QStringLiteral("Stud description template 2"));
  // Row 0 is template 2 after the sort, so that is the one renamed.
  TypeInCell(load->StringGrid, 0, 1, QStringLiteral("Timber frame"));
  EXPECT_EQ(TemplateNames().first(), QStringLiteral("Timber frame")) << "names are edited in load mode too";
  load->reject();
  // Cancel has two things to undo, the new name and the new order, and goes back to the list as OK
  // left it.
  EXPECT_EQ(TemplateNames(), (QStringList{"Stud description template 1", "Stud description template 2"}))
      << "Cancel puts the library back";
}

TEST_F(ModelSettingsTest, CancelInTheTemplateDialogPutsTheTemplateListBack) {
  {
    // The block closes an accepted dialog first, so the list to go back to already holds one
    // template. Cancel must return to that and not to an empty list.
    auto save = OpenTemplates(true);
    save->btnAdd->click();
    save->btnOK->click();
  }
  const QStringList before = TemplateNames();
  auto save = OpenTemplates(true);
  save->btnAdd->click();
  save->btnCopy->click();
  // Selects a row, so that the delete has a definite template to act on.
  save->StringGrid->SelectCell(0, 1);
  save->btnDelete->click();
  // Without a real change at this point, the comparison after Cancel would prove nothing.
  ASSERT_NE(TemplateNames(), before);
  save->reject();
  EXPECT_EQ(TemplateNames(), before);
}

TEST_F(ModelSettingsTest, ALoadedTemplateShowsInTheGridAndCancelPutsTheSettingsBack) {
  // A template of lintels in plates.
  VeskBracingStudDefaultDataCollectionTemplateClass* t = library()->CreateAndAddStudDefaultDataTemplate();
  // Done before the lintel entry is looked up, as the pointer found is used without a null check.
  t->FixUp();
  VeskBracingStudDefaultDataClass* lintel = t->FindStudDefaultData(wst_Lintel);
  lintel->setDescription(QStringLiteral("Lintel from template"));
  lintel->setMaterialData(plates);
  // Taken after the template is made but before the dialog opens, so it holds the settings that
  // Cancel must bring back.
  const QByteArray before = SettingsBytes();
  auto d = OpenSettings();
  // Set up before btnLoad is clicked, because the click opens the template dialog and the test
  // carries on only once that is closed.
  WhenDialogShown<TFormVeskBracingStudDefaultDataTemplateEditor>([](TFormVeskBracingStudDefaultDataTemplateEditor& e) {
    // A double click on the template loads it, as in the grid's other tests.
    e.StringGrid->SelectCell(0, 1);
    emit e.StringGrid->cellDoubleClicked(0, 1);
    // If the double click failed to close the dialog, rejecting it here lets the test fail instead
    // of waiting for ever.
    if (e.isVisible()) {
      ADD_FAILURE() << "the double click did not close the dialog";
      e.reject();
    }
  });
  d->btnLoad->click();
  int row = -1;
  for (int r = 0; r < d->StringGrid->DataRowCount(); ++r)
    if (d->StringGrid->item(r, d->columnType)->text() == QLatin1String("Lintel")) row = r;
  // Stops the test if no Lintel row was found, as -1 is no row to read from.
  ASSERT_GE(row, 0);
  EXPECT_EQ(d->StringGrid->item(row, d->columnDescription)->text(), QStringLiteral("Lintel from template"));
  EXPECT_EQ(d->StringGrid->item(row, d->columnMaterial)->text(), QStringLiteral("90x35 MGP12"));
  // Compares pointers: the loaded default refers to the library's own material, not to a copy with
  // the same name.
  EXPECT_EQ(defaults()->FindStudDefaultData(wst_Lintel)->materialData(), plates);
  // Row 0 is default number 1. The spaces around the text are dropped before it is stored, and it
  // reaches the collection at once, so Cancel has this to undo as well as the template.
  TypeInCell(d->StringGrid, 0, d->columnDescription, QStringLiteral("  typed  "));
  EXPECT_EQ(defaults()->GetStudDefaultData(1)->description(), QStringLiteral("typed"));
  d->reject();
  EXPECT_TRUE(SettingsBytes() == before) << "the loaded template and the typed text are gone";
  EXPECT_NE(defaults()->FindStudDefaultData(wst_Lintel)->description(), QStringLiteral("Lintel from template"));
}
