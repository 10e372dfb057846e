// The load combination templates of the common library: names of new and
// copied templates, refused names, B4's headings saved into a template and
// read back from the library file, and Cancel leaving the templates and the
// file as they were.
#include <QDir>
#include <QLabel>
#include <QFile>
#include <QTimer>

#include "CompCombinationDialogs.h"
#include "CompLoadsTestSupport.h"
#include "CompMarkFormsTestSupport.h"
#include "VeskCompCommonDataCollection.h"
#include "VeskCompCommonLCFactorsCollection.h"
#include "VeskCompLoadCombinationFactors.h"
#include "VeskCompLoadCombinationFactorsEditor.h"
#include "VeskCompLoadCombinationFactorsTemplateEditor.h"
#include "VeskAddictSpellEdit.h"
#include "VeskCommonDataModule.h"
#include "VeskMessages.h"

namespace {

using namespace comp_mark_forms_test;

using comp_loads_test::BeemToBeam;

// Follows load combination templates through three places: the model's library, which
// CompTemplateListRules and the dialog change at once, the dialog's grid, and the library file on
// disk. Names reads the live library and FileBytes the file, so a test can tell an edit from a
// save. Templates opens the dialog over B4's headings, so OpenWindow and MakeB4 must have run
// before it.
class CompCombinationTemplatesTest : public CompMarkFormsFixture {
 protected:
  void SetUp() override {
    CompMarkFormsFixture::SetUp();
    // Runs after the base SetUp because it needs the model. The model takes ownership of the new
    // collection, and each test numbers its templates from 1 again.
    model->setCommonDataCollection(std::make_unique<VeskCompCommonDataCollectionClass>(model));
  }
  VeskCompCommonDataCollectionClass& Library() { return *model->compCommonDataCollection(); }
  QStringList Names() {
    QStringList names;
    // Templates are numbered from 1 to the count inclusive, and the names come out in library
    // order.
    for (int i = 1; i <= Library().numberOfLCFactorsTemplates(); ++i) names << Library().GetLCFactorsTemplate(i)->name();
    return names;
  }
  QString LibraryFile() const { return QDir(dataBase).filePath(model->GetCommonDataFileName()); }
  QByteArray FileBytes() const {
    QFile f(LibraryFile());
    // A file that cannot be opened gives the same empty array as an empty file, so a caller
    // comparing contents must first check that it got some.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  // The template editor over B4's headings, shown as the factors editor
  // shows it.
  std::unique_ptr<TFormVeskCompLoadCombinationFactorsTemplateEditor> Templates(bool save) {
    auto d = std::make_unique<TFormVeskCompLoadCombinationFactorsTemplateEditor>();
    // The mode and the headings are assigned before InitialiseData, so both are in place when the
    // form is set up. True is for saving the mark's headings into a template, false for loading a
    // template onto the mark.
    d->saveMode = save;
    d->LCFactorsCollection = Mark(QStringLiteral("B4"))->LCFactorsCollection();
    d->InitialiseData(road->job(), road->model(), Settings());
    d->show();
    return d;
  }
};

TEST_F(CompCombinationTemplatesTest, NewAndCopiedTemplatesTakeTheFirstFreeNumberAndNamesStayUnique) {
  // These take numbers 1 and 2, so the next template is number 3.
  for (int i = 0; i < 2; ++i) CompTemplateListRules::Add(Library());
  EXPECT_EQ(CompTemplateListRules::Add(Library())->name(), QStringLiteral("LC template 3"));
  VeskCompLCFactorsCollectionTemplateClass* floors = CompTemplateListRules::Add(Library());
  floors->setName(QStringLiteral("Timber floors"));
  // Changes one factor in heading 2 so the copy can be seen to carry the values as well as the
  // name.
  floors->GetLoadCombinationFactors(2)->lSStrength()->setLiveLoad(1.65);
  // A copy is named after its source plus the first free number: "Timber floors 1", then "Timber
  // floors 2" once 1 is taken.
  VeskCompLCFactorsCollectionTemplateClass* first = CompTemplateListRules::Copy(Library(), *floors);
  EXPECT_EQ(first->name(), QStringLiteral("Timber floors 1"));
  EXPECT_DOUBLE_EQ(first->GetLoadCombinationFactors(2)->lSStrength()->liveLoad(), 1.65) << "the headings copied";
  EXPECT_EQ(CompTemplateListRules::Copy(Library(), *floors)->name(), QStringLiteral("Timber floors 2"));
  // Names are compared without regard to case, and the message quotes the name as typed.
  EXPECT_EQ(CompTemplateListRules::NameRefusal(Library(), floors, QStringLiteral("timber floors 1")),
            QStringLiteral("The Template name 'timber floors 1' already exists in the list."));
  // A name of spaces only counts as no name.
  EXPECT_EQ(CompTemplateListRules::NameRefusal(Library(), floors, QStringLiteral("  ")),
            QStringLiteral("No Template name has been entered."));
  // An empty result means the name is accepted. Outer spaces are ignored and the template being
  // renamed is not compared with itself.
  EXPECT_TRUE(CompTemplateListRules::NameRefusal(Library(), floors, QStringLiteral(" Timber floors ")).isEmpty())
      << "its own name";
}

TEST_F(CompCombinationTemplatesTest, SavingB4sHeadingsPutsThemInTheLibraryFile) {
  ASSERT_TRUE(OpenWindow());
  VeskCompMemberClass* b4 = MakeB4(dynamic_cast<TFrameVeskCompComplexInputEditor*>(window->compEditor()));
  ASSERT_TRUE(b4);
  // The value followed through the test: set on B4, put into the selected template by OK, written
  // to the file and read back.
  b4->LCFactorsCollection()->GetLoadCombinationFactors(2)->lSStrength()->setLiveLoad(1.65);
  for (int i = 0; i < 2; ++i) CompTemplateListRules::Add(Library());
  auto d = Templates(true);
  EXPECT_TRUE(d->windowTitle().endsWith(QStringLiteral(" (Select to Save)")));
  // Adding also selects the new template, and the selected template is the one OK saves into.
  d->btnAdd->click();
  ASSERT_EQ(d->selectedTemplate()->name(), QStringLiteral("LC template 3"));
  // A name another template has, in other letters, is refused once.
  VeskHeadlessMessages().clear();
  // TypeIntoCell counts rows from 1 but columns from 0, so this is the name cell of the third
  // template.
  comp_loads_test::TypeIntoCell(d->StringGrid, 3, 1, QStringLiteral("lc template 1"));
  EXPECT_EQ(VeskHeadlessMessages().dialogs(),
            QStringList{QStringLiteral("The Template name 'lc template 1' already exists in the list.")});
  EXPECT_EQ(d->selectedTemplate()->name(), QStringLiteral("LC template 3"));
  // Drops the refused text so that OK does not meet an open editor.
  d->StringGrid->CancelEditing();
  SaveReviewShot(d.get(), "comp_combination_templates");
  d->btnOK->click();
  EXPECT_EQ(d->result(), QDialog::Accepted);

  // Loads a separate collection from disk, so the checks below cannot be met by the model's
  // library in memory.
  std::unique_ptr<VeskCompCommonDataCollectionClass> read =
      LoadCompCommonData(nullptr, dataBase, nullptr, Settings(), false);
  ASSERT_TRUE(read);
  // Stays null when no name matches. It points into read, which must outlive it.
  VeskCompLCFactorsCollectionTemplateClass* saved = nullptr;
  for (int i = 1; i <= read->numberOfLCFactorsTemplates(); ++i)
    if (read->GetLCFactorsTemplate(i)->name() == u"LC template 3") saved = read->GetLCFactorsTemplate(i);
  ASSERT_TRUE(saved) << "the template is in the file";
  EXPECT_DOUBLE_EQ(saved->GetLoadCombinationFactors(2)->lSStrength()->liveLoad(), 1.65);
  EXPECT_EQ(saved->GetLoadCombinationFactors(2)->name(), QStringLiteral("BC2"));
}

TEST_F(CompCombinationTemplatesTest, SpellCheckCorrectsTheNamesButNeverIntoAnotherTemplatesName) {
  std::unique_ptr<TVeskCommonDataModuleUnit> module;
  // A module is created only if none exists yet, and the pointer keeps it until the test ends.
  if (!VeskCommonDataModule()) module = std::make_unique<TVeskCommonDataModuleUnit>();
  if (!VeskLiveSpellChecker() || !VeskLiveSpellChecker()->loaded()) GTEST_SKIP() << "no en_AU dictionary installed";
  ASSERT_TRUE(OpenWindow());
  ASSERT_TRUE(MakeB4(dynamic_cast<TFrameVeskCompComplexInputEditor*>(window->compEditor())));
  // setName is called on the templates directly, with no NameRefusal check, to put the misspelt
  // names in place.
  for (const char* name : {"Steel beem", "Timber beam", "Timber beem"})
    CompTemplateListRules::Add(Library())->setName(QLatin1String(name));
  auto d = Templates(true);
  ASSERT_TRUE(d->btnSpellCheck->isEnabled());
  VeskHeadlessMessages().clear();
  {
    // The click blocks while a spelling dialog is open, so a timer has to answer from inside the
    // dialog's event loop. The braces end the answering before the next steps.
    BeemToBeam answers;
    d->btnSpellCheck->click();
    // "Steel beem" and "Timber beem" each ask once; "Timber beam" has nothing to correct.
    EXPECT_EQ(answers.asked, 2);
  }
  // "Timber beem" would become the other template's name: refused, kept.
  auto sorted = [this] {
    // Sorts a copy of the names, so the checks do not depend on the order in the library.
    QStringList names = Names();
    names.sort();
    return names;
  };
  EXPECT_EQ(sorted(), (QStringList{"Steel beam", "Timber beam", "Timber beem"}));
  EXPECT_EQ(VeskHeadlessMessages().dialogs(),
            QStringList{QStringLiteral("The Template name 'Timber beam' already exists in the list.")});
  QStringList shown;
  for (int row = 0; row < d->StringGrid->rowCount(); ++row) shown << d->StringGrid->CellText(row, 1);
  EXPECT_TRUE(shown.contains(QStringLiteral("Steel beam"))) << "the grid shows the corrected names";
  d->btnCancel->click();
  EXPECT_EQ(sorted(), (QStringList{"Steel beem", "Timber beam", "Timber beem"})) << "Cancel takes them back";

  // With automatic checking on, OK checks the names before the one save.
  Settings()->systemData.DoSpellCheck = true;
  // With "floor" added the correction gives "Timber beam floor", which no longer clashes with
  // "Timber beam", so this time both names can be corrected.
  for (int i = 1; i <= Library().numberOfLCFactorsTemplates(); ++i)
    if (Library().GetLCFactorsTemplate(i)->name() == u"Timber beem")
      Library().GetLCFactorsTemplate(i)->setName(QStringLiteral("Timber beem floor"));
  auto ok = Templates(true);
  {
    BeemToBeam answers;
    ok->btnOK->click();
    // Cancel brought "Steel beem" back, so it is asked about again along with "Timber beem floor".
    EXPECT_EQ(answers.asked, 2);
  }
  EXPECT_EQ(ok->result(), QDialog::Accepted);
  std::unique_ptr<VeskCompCommonDataCollectionClass> read =
      LoadCompCommonData(nullptr, dataBase, nullptr, Settings(), false);
  ASSERT_TRUE(read);
  QStringList saved;
  for (int i = 1; i <= read->numberOfLCFactorsTemplates(); ++i) saved << read->GetLCFactorsTemplate(i)->name();
  EXPECT_TRUE(saved.contains(QStringLiteral("Timber beam floor"))) << saved.join(u'|').toStdString();
  EXPECT_TRUE(saved.contains(QStringLiteral("Steel beam"))) << saved.join(u'|').toStdString();
}

TEST_F(CompCombinationTemplatesTest, CancelLeavesLibraryAndFileAsTheyWere) {
  ASSERT_TRUE(OpenWindow());
  ASSERT_TRUE(MakeB4(dynamic_cast<TFrameVeskCompComplexInputEditor*>(window->compEditor())));
  CompTemplateListRules::Add(Library());
  // Saved first so that there is a file for the final comparison.
  SaveCompCommonLibrary(nullptr, model, Settings());
  const QByteArray file = FileBytes();
  ASSERT_FALSE(file.isEmpty());
  auto d = Templates(true);
  d->btnAdd->click();
  // Copies the template just added, "LC template 2", which gives "LC template 2 1".
  d->btnCopy->click();
  // SelectRow counts from 1, so the delete takes "LC template 1". The setting below lets it go
  // through without a question.
  d->SelectRow(1);
  Settings()->systemData.ConfirmToDelete = false;
  d->btnDelete->click();
  // The dialog works on the live library, so the changes show here before OK or Cancel.
  EXPECT_EQ(Names(), (QStringList{"LC template 2", "LC template 2 1"}));
  d->btnCancel->click();
  // The library's templates as they were (its bytes are not compared: a
  // library read back from a snapshot writes bytes it never set).
  EXPECT_EQ(Names(), QStringList{"LC template 1"});
  EXPECT_EQ(Library().GetLCFactorsTemplate(1)->numberOfLoadCombinationFactors(), 15);
  EXPECT_FALSE(d->isVisible());
  EXPECT_EQ(FileBytes(), file);
}

TEST_F(CompCombinationTemplatesTest, LoadModeOffersNoNewTemplatesAndLoadCopiesTheTemplateOntoTheMark) {
  ASSERT_TRUE(OpenWindow());
  VeskCompMemberClass* b4 = MakeB4(dynamic_cast<TFrameVeskCompComplexInputEditor*>(window->compEditor()));
  ASSERT_TRUE(b4);
  VeskCompLCFactorsCollectionTemplateClass* t = CompTemplateListRules::Add(Library());
  // Here the value travels the other way, from the template to the mark.
  t->GetLoadCombinationFactors(2)->lSStrength()->setLiveLoad(1.65);
  {
    auto d = Templates(false);
    EXPECT_TRUE(d->windowTitle().endsWith(QStringLiteral(" (Select to Load)")));
    EXPECT_FALSE(d->btnAdd->isEnabled());
    EXPECT_FALSE(d->btnCopy->isEnabled());
    EXPECT_FALSE(d->btnDelete->isEnabled());
    EXPECT_FALSE(d->btnSortUp->isEnabled()) << "one template";
  }
  VeskCompDialogRegistration factors(VeskCompDialogSet::LoadCombinationFactors, CompLoadCombinationFactorsLauncher());
  // Queued before RunCompDialog because that call blocks in the modal dialog; the lambda then runs
  // in the dialog's event loop. If another window is active it returns, and the final check on
  // 1.65 is left to fail.
  QTimer::singleShot(0, [] {
    auto* f = qobject_cast<TFormVeskCompLoadCombinationFactorsEditor*>(QApplication::activeModalWidget());
    if (!f) return;
    // The handler for the inner dialog must be waiting before OpenTemplates, which does not return
    // until that dialog closes.
    WhenDialogAppears<TFormVeskCompLoadCombinationFactorsTemplateEditor>(
        [](TFormVeskCompLoadCombinationFactorsTemplateEditor* d) { d->btnOK->click(); });
    EXPECT_TRUE(f->btnLoad->isEnabled());
    f->OpenTemplates(false);
    // The inner OK has loaded the template by now; this one accepts the factors editor with it.
    f->btnOK->click();
  });
  RunCompDialog(VeskCompDialogSet::LoadCombinationFactors,
                *dynamic_cast<TFrameVeskCompComplexInputEditor*>(window->compEditor()), b4);
  EXPECT_DOUBLE_EQ(Mark(QStringLiteral("B4"))->LCFactorsCollection()->GetLoadCombinationFactors(2)->lSStrength()->liveLoad(),
                   1.65);
}

}  // namespace
