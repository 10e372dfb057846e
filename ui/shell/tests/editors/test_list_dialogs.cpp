// The revision, description, default-model picture and import dialogs
// driven as a user would: buttons, typed cells, and Cancel putting back what
// the dialog changed.
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "EditorTestSupport.h"
#include "VeskAddictSpellEdit.h"
#include "VeskCommonDataModule.h"
#include "ModalCloser.h"
#include "VeskClientData.h"
#include "VeskCommonDataCollection.h"
#include "VeskCommonModelCollection.h"
#include "VeskDescriptionEditor.h"
#include "VeskImportMembers.h"
#include "VeskJob.h"
#include "VeskMemberModel.h"
#include "VeskMemberModelPictures.h"
#include "VeskMemberModelsBitmapsEditor.h"
#include "VeskModel.h"
#include "VeskRename.h"
#include "VeskRevisionEditor.h"
#include "VeskSelectDate.h"
#include "WidgetTestApp.h"

using namespace editor_test;

namespace {

// Reads the rows as displayed, top to bottom. A cell without an item gives an empty text, so
// positions in the result still match the rows.
QStringList ColumnTexts(QTableWidget* grid, int column) {
  QStringList texts;
  for (int row = 0; row < grid->rowCount(); ++row) texts << (grid->item(row, column) ? grid->item(row, column)->text() : QString());
  return texts;
}

// Changing the item's text makes the grid report a changed cell, as an edit by the user does, so
// the dialog's own checks run. The cell must already have an item.
void TypeInCell(QTableWidget* grid, int row, int column, const QString& text) {
  grid->item(row, column)->setText(text);
}

TEST(RevisionEditorDialog, AddDeleteCopyRenameAndCancelWithoutAModule) {
  WidgetTestApp();
  RegisterModelTestClasses();
  VeskModelClass model(nullptr);
  // Revision A exists before the dialog opens, so it is what Cancel has to come back to.
  model.CreateAndAddRevision()->setName(QStringLiteral("A"));
  VeskSystemDataClass settings(nullptr);
  settings.systemData.ConfirmToDelete = false;
  VeskUserDataClass user(nullptr);
  user.setName(QStringLiteral("Ann Lee"));
  // The message record outlives a test, and the check below compares the whole list with a single
  // text.
  VeskHeadlessMessages().clear();
  {
    TFormVeskRevisionEditor dialog;
    dialog.currentUser = &user;
    dialog.InitialiseData(nullptr, &model, &settings);
    dialog.show();
    for (int i = 0; i < 3; ++i) dialog.buttons.add->click();
    EXPECT_EQ(ColumnTexts(dialog.StringGrid, 1), (QStringList{"A", "R_1", "R_2", "R_3"}));
    // Row 2 is R_2. After its removal the next new revision takes the lowest free number, so R_2
    // comes back, but at the end of the list.
    dialog.StringGrid->setCurrentCell(2, 1);
    dialog.buttons.remove->click();
    dialog.buttons.add->click();
    EXPECT_EQ(ColumnTexts(dialog.StringGrid, 1), (QStringList{"A", "R_1", "R_3", "R_2"}));
    dialog.StringGrid->setCurrentCell(1, 1);
    dialog.buttons.copy->click();
    // Rows count from 0 and revisions from 1. The copy of row 1 follows A, R_1, R_3 and R_2 and so
    // is revision 5, named after its source with a further number.
    EXPECT_EQ(model.GetRevision(5)->name(), QStringLiteral("R_1_1"));
    EXPECT_EQ(model.GetRevision(5)->userName(), QStringLiteral("Ann Lee"));
    // The blanks are cut off and case is ignored, so this clashes with R_3. The refusal leaves the
    // model alone and puts the old text back in the cell.
    TypeInCell(dialog.StringGrid, 1, 1, QStringLiteral("  r_3 "));
    EXPECT_EQ(model.GetRevision(2)->name(), QStringLiteral("R_1"));
    EXPECT_EQ(dialog.StringGrid->item(1, 1)->text(), QStringLiteral("R_1"));
    EXPECT_EQ(VeskHeadlessMessages().dialogs(), QStringList{QStringLiteral("The Revision label 'r_3' already exists.")});
    TypeInCell(dialog.StringGrid, 1, 1, QStringLiteral(" R_9 "));
    EXPECT_EQ(model.GetRevision(2)->name(), QStringLiteral("R_9"));
    dialog.buttons.sortDes->click();
    EXPECT_EQ(ColumnTexts(dialog.StringGrid, 1).first(), QStringLiteral("R_9"));
    // Four revisions, a rename and a sort have to be taken back together, leaving A alone.
    dialog.reject();
  }
  ASSERT_EQ(model.numberOfRevisions(), 1);
  EXPECT_EQ(model.GetRevision(1)->name(), QStringLiteral("A"));
  VeskHeadlessMessages().clear();
}

TEST(RevisionEditorDialog, TheDateIsChosenThroughTheButtonOfItsCell) {
  WidgetTestApp();
  RegisterModelTestClasses();
  VeskModelClass model(nullptr);
  VeskRevisionClass* revision = model.CreateAndAddRevision();
  revision->setName(QStringLiteral("A"));
  revision->setCreationDate(QDateToDateTime(QDate(2026, 1, 5)));
  VeskSystemDataClass settings(nullptr);
  settings.systemData.DoSpellCheck = false;
  TFormVeskRevisionEditor dialog;
  dialog.InitialiseData(nullptr, &model, &settings);
  dialog.show();
  QPushButton* button = dialog.DateButton(0);
  ASSERT_TRUE(button);
  EXPECT_EQ(button->size(), QSize(18, 20));
  // Cancel keeps the date; OK takes the chosen one.
  for (const bool ok : {false, true}) {
    WhenDialogAppears<TFormVeskSelectDate>([ok](TFormVeskSelectDate* d) {
      EXPECT_EQ(d->windowTitle(), QStringLiteral("Select date"));
      // Checked in both passes: in the second it also shows that the Cancel of the first left the
      // date where it was.
      EXPECT_EQ(d->mcDay->selectedDate(), QDate(2026, 1, 5));
      d->seYear->setValue(2027);
      // The list counts from 0, so index 2 is March, matching the date selected next.
      d->cbMonth->setCurrentIndex(2);
      d->mcDay->setSelectedDate(QDate(2027, 3, 14));
      (ok ? d->btnOK : d->btnCancel)->click();
    });
    dialog.DateButton(0)->click();
    EXPECT_EQ(DateToText(revision->creationDate()), ok ? QStringLiteral("14/03/2027") : QStringLiteral("05/01/2026"));
  }
  EXPECT_EQ(dialog.StringGrid->cellWidget(0, 3)->findChild<QLabel*>()->text(), QStringLiteral("14/03/2027"));
  // The only revision deleted: one empty row without a button.
  settings.systemData.ConfirmToDelete = false;
  dialog.StringGrid->setCurrentCell(0, 1);
  dialog.buttons.remove->click();
  // Lets events posted by the removal run before the grid is looked at.
  QApplication::processEvents();
  EXPECT_EQ(dialog.StringGrid->rowCount(), 1);
  EXPECT_FALSE(dialog.DateButton(0));
  dialog.accept();
}

// Models of the group named Names, each with a picture of its own name in Folder.
void AddPictureModels(VeskMemberModelGroupClass& group, const QString& folder, std::initializer_list<const char*> names) {
  for (const char* name : names) {
    const QString picture = QDir(folder).filePath(QLatin1String(name) + QStringLiteral(".png"));
    QFile f(picture);
    // A failed ASSERT returns from this helper alone; the calling test goes on with the models
    // added so far.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The content is just the name as text, not an image. The tests need a file that exists and
    // can be copied.
    f.write(name);
    VeskMemberModelClass* m = group.CreateAndAddMemberModel();
    m->setName(QLatin1String(name));
    m->setMemberBitmap(picture);
  }
}

class ModuleDialogs : public EditorFixture {
 protected:
  void SetUp() override {
    WidgetTestApp();
    EditorFixture::SetUp();
    module->setCommonDataCollection(std::make_unique<VeskCommonDataCollectionClass>(nullptr));
    module->commonDataCollection()->CreateAndAddDescription()->setDescription(QStringLiteral("Beam"));
    module->setCurrentMember(module->Add(QStringLiteral("B1")));
    // Hands the module over to the model, so module is null from here on and everything set on it
    // has to be set above. Tests reach it through beams.
    model.setModuleModel(jm_Comp, std::move(module));
    // The cast is unchecked and relies on the module just moved in being the fixture's
    // TestBeamModelClass.
    beams = static_cast<TestBeamModelClass*>(model.compModel());
    model.setCurrentModel(beams);
    settings->systemData.ConfirmToDelete = false;
  }
  VeskModelClass model{nullptr};
  TestBeamModelClass* beams = nullptr;
};

TEST_F(ModuleDialogs, DescriptionsAreNumberedRefusedInAnotherCaseAndCancelRestoresThem) {
  {
    TFormVeskDescriptionEditor dialog;
    dialog.InitialiseData(nullptr, &model, settings.get());
    dialog.show();
    dialog.buttons.add->click();
    // Copy works on the current row, so the original entry is chosen first; the copy of "Beam"
    // becomes "Beam 1".
    dialog.StringGrid->setCurrentCell(0, 1);
    EXPECT_EQ(dialog.description(), QStringLiteral("Beam"));
    dialog.buttons.copy->click();
    EXPECT_EQ(ColumnTexts(dialog.StringGrid, 1), (QStringList{"Beam", "Description 1", "Beam 1"}));
    // Differs from row 0 by case alone, which is enough for a refusal; the cell goes back to its
    // old text.
    TypeInCell(dialog.StringGrid, 1, 1, QStringLiteral("beam"));
    EXPECT_EQ(dialog.StringGrid->item(1, 1)->text(), QStringLiteral("Description 1"));
    EXPECT_EQ(VeskHeadlessMessages().dialogs(), QStringList{QStringLiteral("The description 'beam' already exists.")});
    // Deletes the entry that was there before the dialog, so Cancel has to bring it back as well
    // as drop the two new ones.
    dialog.StringGrid->setCurrentCell(0, 1);
    dialog.buttons.remove->click();
    EXPECT_EQ(ColumnTexts(dialog.StringGrid, 1), (QStringList{"Description 1", "Beam 1"}));
    dialog.reject();
  }
  VeskCommonDataCollectionClass* library = beams->commonDataCollection();
  ASSERT_EQ(library->numberOfDescriptions(), 1);
  EXPECT_EQ(library->GetDescription(1)->description(), QStringLiteral("Beam"));
}

TEST_F(ModuleDialogs, SaveGathersTickedPicturesAndCancelLeavesTheCopies) {
  QTemporaryDir dataBase, pictures;
  settings->setDataBaseSystemPath(dataBase.path());
  settings->setApplicationName(QStringLiteral("VESKcomp"));
  auto collection = std::make_unique<VeskCommonModelCollectionClass>(nullptr);
  VeskMemberModelGroupClass* roof = collection->CreateAndAddModelGroup();
  roof->setName(QStringLiteral("Roof"));
  AddPictureModels(*roof, pictures.path(), {"Rafter", "Ridge"});
  // Moves the ownership and not the object, so roof stays valid for the checks below.
  beams->setCommonModelCollection(std::move(collection));
  TFormVeskMemberModelsBitmapsEditor dialog;
  dialog.InitialiseData(nullptr, &model, settings.get());
  dialog.show();
  EXPECT_EQ(dialog.numberOfListedModels(), 2);
  EXPECT_FALSE(dialog.btnSave->isEnabled());
  dialog.StringGrid->item(0, 1)->setCheckState(Qt::Checked);
  EXPECT_TRUE(dialog.btnSave->isEnabled());
  dialog.btnSave->click();
  // Rafter leaves the list once its picture lies in the destination folder, and its model now
  // points at the copy. Ridge was not ticked and stays.
  EXPECT_EQ(dialog.numberOfListedModels(), 1);
  const QString copied = dialog.destinationFolder() + QStringLiteral("Rafter.png");
  EXPECT_TRUE(dialog.destinationFolder().endsWith(QStringLiteral("VeskCompDefaultModels/Australia/")));
  EXPECT_TRUE(QFile::exists(copied));
  EXPECT_EQ(roof->GetMemberModel(1)->memberBitmap(), copied);
  // Cancel does not take back what Save has already copied; the file has to be there afterwards.
  dialog.reject();
  EXPECT_TRUE(QFile::exists(copied));
}

TEST_F(ModuleDialogs, ImportAsksForAFreeNameAndCancelTakesTheCopiesBack) {
  QTemporaryDir jobs, dataBase;
  const QString folder = jobs.path() + u'/';
  auto source = NewBeamModel();
  // B1 exists in the current job too and B2 does not, so one of the two marks needs a new name.
  source->Add(QStringLiteral("B1"));
  source->Add(QStringLiteral("B2"));
  // Module and job are saved under the same base name in one folder, so opening the job file below
  // also brings in its two marks.
  source->SaveToFile(folder + QStringLiteral("Src"), nullptr);
  auto sourceJob = CreateVeskJob(nullptr, nullptr, QStringLiteral("Src"), folder, dataBase.path() + u'/');
  sourceJob->setZipJobFiles(false);
  sourceJob->SaveToFile(folder + QStringLiteral("Src"), nullptr);

  settings->setDataBaseSystemPath(dataBase.path());
  TFormVeskImportMembers dialog;
  dialog.setImportModule(TestImportModule());
  dialog.InitialiseData(nullptr, &model, settings.get());
  dialog.show();
  EXPECT_EQ(dialog.LabelNumMarks->text(), QStringLiteral("1 Mark In Current Job"));
  ASSERT_TRUE(dialog.OpenSourceFile(folder + QStringLiteral("Src.3VJB"))) << VeskHeadlessMessages().dialogs().join(u'\n').toStdString();
  EXPECT_EQ(dialog.LabelNumMarksSour->text(), QStringLiteral("2 Marks In Source Job"));
  EXPECT_TRUE(dialog.btnCopyAll->isEnabled());
  dialog.btnSelectAll->click();
  EXPECT_EQ(dialog.tvAvaliableMarksSour->topLevelItem(0)->checkState(0), Qt::Checked);
  // Armed before the click, which does not return until the rename dialog is closed. One handler
  // is enough, because B2 is free and is copied without a question.
  WhenModal([](QWidget* w) {
    auto* rename = qobject_cast<TFormVeskRename*>(w);
    ASSERT_TRUE(rename);
    EXPECT_EQ(rename->windowTitle(), QStringLiteral("Rename mark"));
    EXPECT_EQ(rename->ebName->text(), QStringLiteral("B1"));
    rename->ebName->setText(QStringLiteral("B7"));
    rename->btnOK->click();
  });
  dialog.btnCopyAll->click();
  // The job's own mark keeps its place and the copies follow in source order, B1 under its new
  // name B7.
  EXPECT_EQ(Marks(*beams), QStringLiteral("B1,B7,B2"));
  EXPECT_EQ(dialog.LabelNumMarks->text(), QStringLiteral("3 Marks In Current Job"));
  SaveReviewShot(&dialog, "import_marks");
  dialog.reject();
  EXPECT_EQ(Marks(*beams), QStringLiteral("B1"));
}

}  // namespace

TEST_F(ModuleDialogs, PicturesSortByNameAndTheOrderIsKept) {
  QTemporaryDir dataBase, pictures;
  settings->setDataBaseSystemPath(dataBase.path());
  auto collection = std::make_unique<VeskCommonModelCollectionClass>(nullptr);
  VeskMemberModelGroupClass* roof = collection->CreateAndAddModelGroup();
  // Added in neither order. A plain text comparison would put "Beam 10" before "Beam 9", since '1'
  // sorts before '9'.
  AddPictureModels(*roof, pictures.path(), {"Ridge", "Beam 10", "Beam 9"});
  beams->setCommonModelCollection(std::move(collection));
  TFormVeskMemberModelsBitmapsEditor dialog;
  dialog.InitialiseData(nullptr, &model, settings.get());
  dialog.show();
  ASSERT_TRUE(dialog.btnSortAsc->isEnabled());
  // Numbers inside names compare by value.
  const struct {
    QPushButton* button;
    QStringList names;
    int order;
  } cases[] = {{dialog.btnSortAsc, {"Beam 9", "Beam 10", "Ridge"}, 0}, {dialog.btnSortDes, {"Ridge", "Beam 10", "Beam 9"}, 1}};
  for (const auto& c : cases) {
    c.button->click();
    EXPECT_EQ(ColumnTexts(dialog.StringGrid, 2), c.names);
    // The click also stores the direction in the settings, 0 for ascending and 1 for descending.
    EXPECT_EQ(settings->systemData.DisplayMemberModelInOrder, c.order);
  }
  dialog.reject();
}

// Answers each spelling dialog: "beem" becomes "beam", other words stay.
class BeemSpelling {
 public:
  // A modal dialog runs its own event loop, so the timer keeps firing while the click that opened
  // it waits. Looking every 10 ms answers however many spelling dialogs come up, as long as this
  // object lives.
  BeemSpelling() {
    QObject::connect(&p_Timer, &QTimer::timeout, [] {
      if (auto* d = qobject_cast<TVeskSpellDialog*>(QApplication::activeModalWidget())) {
        // Looks for the word directly between tags in the label, so "beem" elsewhere in the shown
        // text does not count as the word in question.
        const bool beem = d->findChild<QLabel*>()->text().contains(QStringLiteral(">beem<"));
        // The answer has to be in place before accept() closes the dialog and lets the checker
        // read it.
        d->answer = beem ? VeskSpellAnswer{VeskSpellAnswer::Change, QStringLiteral("beam")}
                         : VeskSpellAnswer{VeskSpellAnswer::Ignore, QString()};
        d->accept();
      }
    });
    p_Timer.start(10);
  }

 private:
  QTimer p_Timer;
};

TEST_F(ModuleDialogs, SpellCheckCorrectsRevisionsAndDescriptionsInPlace) {
  std::unique_ptr<TVeskCommonDataModuleUnit> data;
  // Makes the unit just when none exists yet. Being declared first, data is destroyed after
  // everything else in this test.
  if (!VeskCommonDataModule()) data = std::make_unique<TVeskCommonDataModuleUnit>();
  ASSERT_TRUE(VeskLiveSpellChecker());
  // Skips when the word is not accepted and no dictionary is loaded; a dictionary that is loaded
  // but refuses "beam" does not skip the test.
  if (!VeskLiveSpellChecker()->CheckWord(QStringLiteral("beam")) && !VeskLiveSpellChecker()->loaded())
    GTEST_SKIP() << "no en_AU dictionary installed";
  QTemporaryDir dataBase;
  settings->setDataBaseSystemPath(dataBase.path());
  settings->systemData.DoSpellCheck = true;
  BeemSpelling spelling;
  {
    VeskRevisionClass* revision = model.CreateAndAddRevision();
    revision->setName(QStringLiteral("beem"));
    // Within a longer text just the misspelled word is replaced; the words around it stay.
    revision->setDescription(QStringLiteral("new beem added"));
    TFormVeskRevisionEditor dialog;
    dialog.InitialiseData(nullptr, &model, settings.get());
    dialog.show();
    dialog.StringGrid->setCurrentCell(0, 1);
    ASSERT_TRUE(dialog.buttons.spellCheck->isEnabled());
    dialog.buttons.spellCheck->click();
    // Read from the revision before accept(), so the correction reaches the model at once and not
    // on OK.
    EXPECT_EQ(revision->name(), QStringLiteral("beam"));
    EXPECT_EQ(revision->description(), QStringLiteral("new beam added"));
    EXPECT_EQ(dialog.StringGrid->item(0, 1)->text(), QStringLiteral("beam"));
    // The explicit check ends with its message.
    EXPECT_TRUE(VeskHeadlessMessages().dialogs().contains(QStringLiteral("The spelling check is complete.")));
    dialog.accept();
  }
  {
    // Corrections are stored as they come, even when they make a duplicate
    // of another entry's text.
    VeskCommonDataCollectionClass* library = beams->commonDataCollection();
    library->CreateAndAddDescription()->setDescription(QStringLiteral("beem"));
    TFormVeskDescriptionEditor dialog;
    dialog.InitialiseData(nullptr, &model, settings.get());
    dialog.show();
    // Drops the completion message of the revision check above; otherwise the last expectation
    // would find that one.
    VeskHeadlessMessages().clear();
    // OK checks first when the settings ask for it.
    dialog.btnOK->click();
    QStringList texts;
    for (int i = 1; i <= library->numberOfDescriptions(); ++i) texts << library->GetDescription(i)->description();
    // The order of the entries does not matter here. The sort is case-sensitive and puts "Beam"
    // before "beam".
    texts.sort();
    EXPECT_EQ(texts, (QStringList{"Beam", "beam"}));
    // The check that OK starts corrects silently, unlike the one started from the button.
    EXPECT_FALSE(VeskHeadlessMessages().dialogs().contains(QStringLiteral("The spelling check is complete.")));
  }
}
