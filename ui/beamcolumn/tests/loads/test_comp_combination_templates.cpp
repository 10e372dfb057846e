// The load combination templates of the common library: names of new and
// copied templates, refused names, B4's headings saved into a template and
// read back from the library file, and Cancel leaving the templates and the
// file as they were.
#include <QDir>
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
#include "VeskMessages.h"

namespace {

using namespace comp_mark_forms_test;

class CompCombinationTemplatesTest : public CompMarkFormsFixture {
 protected:
  void SetUp() override {
    CompMarkFormsFixture::SetUp();
    model->setCommonDataCollection(std::make_unique<VeskCompCommonDataCollectionClass>(model));
  }
  VeskCompCommonDataCollectionClass& Library() { return *model->compCommonDataCollection(); }
  QStringList Names() {
    QStringList names;
    for (int i = 1; i <= Library().numberOfLCFactorsTemplates(); ++i) names << Library().GetLCFactorsTemplate(i)->name();
    return names;
  }
  QString LibraryFile() const { return QDir(dataBase).filePath(model->GetCommonDataFileName()); }
  QByteArray FileBytes() const {
    QFile f(LibraryFile());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  // The template editor over B4's headings, shown as the factors editor
  // shows it.
  std::unique_ptr<TFormVeskCompLoadCombinationFactorsTemplateEditor> Templates(bool save) {
    auto d = std::make_unique<TFormVeskCompLoadCombinationFactorsTemplateEditor>();
    d->saveMode = save;
    d->LCFactorsCollection = Mark(QStringLiteral("B4"))->LCFactorsCollection();
    d->InitialiseData(road->job(), road->model(), Settings());
    d->show();
    return d;
  }
};

TEST_F(CompCombinationTemplatesTest, NewAndCopiedTemplatesTakeTheFirstFreeNumberAndNamesStayUnique) {
  for (int i = 0; i < 2; ++i) CompTemplateListRules::Add(Library());
  EXPECT_EQ(CompTemplateListRules::Add(Library())->name(), QStringLiteral("LC template 3"));
  VeskCompLCFactorsCollectionTemplateClass* floors = CompTemplateListRules::Add(Library());
  floors->setName(QStringLiteral("Timber floors"));
  floors->GetLoadCombinationFactors(2)->lSStrength()->setLiveLoad(1.65);
  VeskCompLCFactorsCollectionTemplateClass* first = CompTemplateListRules::Copy(Library(), *floors);
  EXPECT_EQ(first->name(), QStringLiteral("Timber floors 1"));
  EXPECT_DOUBLE_EQ(first->GetLoadCombinationFactors(2)->lSStrength()->liveLoad(), 1.65) << "the headings copied";
  EXPECT_EQ(CompTemplateListRules::Copy(Library(), *floors)->name(), QStringLiteral("Timber floors 2"));
  EXPECT_EQ(CompTemplateListRules::NameRefusal(Library(), floors, QStringLiteral("timber floors 1")),
            QStringLiteral("The Template name 'timber floors 1' already exists in the list."));
  EXPECT_EQ(CompTemplateListRules::NameRefusal(Library(), floors, QStringLiteral("  ")),
            QStringLiteral("No Template name has been entered."));
  EXPECT_TRUE(CompTemplateListRules::NameRefusal(Library(), floors, QStringLiteral(" Timber floors ")).isEmpty())
      << "its own name";
}

TEST_F(CompCombinationTemplatesTest, SavingB4sHeadingsPutsThemInTheLibraryFile) {
  ASSERT_TRUE(OpenWindow());
  VeskCompMemberClass* b4 = MakeB4(dynamic_cast<TFrameVeskCompComplexInputEditor*>(window->compEditor()));
  ASSERT_TRUE(b4);
  b4->LCFactorsCollection()->GetLoadCombinationFactors(2)->lSStrength()->setLiveLoad(1.65);
  for (int i = 0; i < 2; ++i) CompTemplateListRules::Add(Library());
  auto d = Templates(true);
  EXPECT_TRUE(d->windowTitle().endsWith(QStringLiteral(" (Select to Save)")));
  d->btnAdd->click();
  ASSERT_EQ(d->selectedTemplate()->name(), QStringLiteral("LC template 3"));
  // A name another template has, in other letters, is refused once.
  VeskHeadlessMessages().clear();
  comp_loads_test::TypeIntoCell(d->StringGrid, 3, 1, QStringLiteral("lc template 1"));
  EXPECT_EQ(VeskHeadlessMessages().dialogs(),
            QStringList{QStringLiteral("The Template name 'lc template 1' already exists in the list.")});
  EXPECT_EQ(d->selectedTemplate()->name(), QStringLiteral("LC template 3"));
  d->StringGrid->CancelEditing();
  SaveReviewShot(d.get(), "comp_combination_templates");
  d->btnOK->click();
  EXPECT_EQ(d->result(), QDialog::Accepted);

  std::unique_ptr<VeskCompCommonDataCollectionClass> read =
      LoadCompCommonData(nullptr, dataBase, nullptr, Settings(), false);
  ASSERT_TRUE(read);
  VeskCompLCFactorsCollectionTemplateClass* saved = nullptr;
  for (int i = 1; i <= read->numberOfLCFactorsTemplates(); ++i)
    if (read->GetLCFactorsTemplate(i)->name() == u"LC template 3") saved = read->GetLCFactorsTemplate(i);
  ASSERT_TRUE(saved) << "the template is in the file";
  EXPECT_DOUBLE_EQ(saved->GetLoadCombinationFactors(2)->lSStrength()->liveLoad(), 1.65);
  EXPECT_EQ(saved->GetLoadCombinationFactors(2)->name(), QStringLiteral("BC2"));
}

TEST_F(CompCombinationTemplatesTest, CancelLeavesLibraryAndFileAsTheyWere) {
  ASSERT_TRUE(OpenWindow());
  ASSERT_TRUE(MakeB4(dynamic_cast<TFrameVeskCompComplexInputEditor*>(window->compEditor())));
  CompTemplateListRules::Add(Library());
  SaveCompCommonLibrary(nullptr, model, Settings());
  const QByteArray file = FileBytes();
  ASSERT_FALSE(file.isEmpty());
  auto d = Templates(true);
  d->btnAdd->click();
  d->btnCopy->click();
  d->SelectRow(1);
  Settings()->systemData.ConfirmToDelete = false;
  d->btnDelete->click();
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
  QTimer::singleShot(0, [] {
    auto* f = qobject_cast<TFormVeskCompLoadCombinationFactorsEditor*>(QApplication::activeModalWidget());
    if (!f) return;
    WhenDialogAppears<TFormVeskCompLoadCombinationFactorsTemplateEditor>(
        [](TFormVeskCompLoadCombinationFactorsTemplateEditor* d) { d->btnOK->click(); });
    EXPECT_TRUE(f->btnLoad->isEnabled());
    f->OpenTemplates(false);
    f->btnOK->click();
  });
  RunCompDialog(VeskCompDialogSet::LoadCombinationFactors,
                *dynamic_cast<TFrameVeskCompComplexInputEditor*>(window->compEditor()), b4);
  EXPECT_DOUBLE_EQ(Mark(QStringLiteral("B4"))->LCFactorsCollection()->GetLoadCombinationFactors(2)->lSStrength()->liveLoad(),
                   1.65);
}

}  // namespace
