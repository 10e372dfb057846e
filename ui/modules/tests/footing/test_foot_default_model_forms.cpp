// The footing rows of the default-model tables: a footing mark of another
// job becomes a one-footing ".3FOT" model file that the footing reader and
// the footing models editor open again; the description import reads the
// footing library of another folder; Cancel leaves the folder as it was.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "DodeDizuCommonDataCollection.h"
#include "DodeDizuCommonModelCollection.h"
#include "DodeDizuDefaultModelForms.h"
#include "DodeDizuMember.h"
#include "DodeDizuModel.h"
#include "DodeDizuModelLoad.h"
#include "DodeDizuRegistration.h"
#include "DodeDizuSoilStrataData.h"
#include "VeskNotes.h"
#include "VeskImportDescriptionData.h"
#include "VeskImportMemberModelsFromJob.h"
#include "VeskJob.h"
#include "VeskLibraryLaunchers.h"
#include "VeskMemberModel.h"
#include "VeskMessages.h"
#include "VeskModel.h"
#include "VeskModuleImportRows.h"
#include "VeskModuleLibraryFiles.h"
#include "VeskSystemData.h"
#include "WidgetTestApp.h"

namespace foot_default_model_forms_test {

// Exposes the models editor's reader of a model file.
class ModelsEditor : public TFormDodeDizuMemberModelsEditor {
 public:
  using TFormDodeDizuMemberModelsEditor::TFormDodeDizuMemberModelsEditor;
  using TFormDodeDizuMemberModelsEditor::LoadModelFile;
};

// The members are destroyed in reverse order, so the models and settings go before the two
// temporary folders that their paths point into. The raw pointer foot is only a view: jobModel
// owns the footing model.
class FootDefaultModelFormsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WidgetTestApp();
    RegisterFootingClasses();
    RegisterFootDefaultModelForms();
    // The message record is shared by the tests, so it is emptied here and again in TearDown.
    // Otherwise Shown() could list messages of an earlier test.
    VeskHeadlessMessages().clear();
    // A fatal failure in SetUp makes gtest skip the test body, so no test runs against a folder
    // that could not be created.
    ASSERT_TRUE(dataBase.isValid() && jobs.isValid());
    db = dataBase.path() + u'/';
    settings->setDataBaseSystemPath(db);
    settings->setApplicationName(QStringLiteral("DODEdizu"));
    // With confirmation off, the delete test can run ActionDeleteExecute without a question to
    // answer.
    settings->systemData.ConfirmToDelete = false;
    settings->systemData.DoSpellCheck = false;
    auto owned = std::make_unique<DodeDizuModelClass>(jobModel.get());
    // The raw pointer must be taken before the move below, which leaves owned empty.
    foot = owned.get();
    jobModel->setModuleModel(jm_Foot, std::move(owned));
    jobModel->setCurrentModel(foot);
    foot->setCommonDataCollection(std::make_unique<DodeDizuCommonDataCollectionClass>(foot));
    foot->setCommonModelCollection(std::make_unique<DodeDizuCommonModelCollectionClass>(foot));
    // The delete test needs an existing group to put its model in, and takes this one with
    // GetModelGroup(1).
    foot->commonModelCollection()->CreateAndAddModelGroup()->setName(QStringLiteral("Pads"));
    folder = jobs.path() + u'/';
  }
  void TearDown() override { VeskHeadlessMessages().clear(); }
  // The folder is worked out by the same library function the module uses, not spelled out here.
  // Callers append a file name directly, so the result has to end with a separator.
  QString ModelsFolder() const { return ModuleDefaultModelsFolder(FootModuleLibraryNames(), db, mct_Australia); }
  // Job "Src" with footing F1, 600 square and 400 deep, and F2.
  QString WriteSourceJob() {
    // The job and its footing model are saved under the same base name, "Src", in the same folder.
    // The import is later given only the path of the job file and has to find the footings from
    // it.
    auto job = CreateVeskJob(nullptr, nullptr, QStringLiteral("Src"), folder, db);
    job->SaveToFile(folder + QStringLiteral("Src"), nullptr);
    // This is a separate model without a parent, so F1 and F2 can reach foot only by way of the
    // files saved here.
    DodeDizuModelClass source(nullptr);
    source.soilStrataData()->CreateDefaultData();
    for (const char* name : {"F1", "F2"}) {
      // The marks get the descriptions "F1 pad" and "F2 pad". The first is looked for again in the
      // library entry after the import.
      auto* f = static_cast<DodeDizuMemberClass*>(source.CreateAndAddMember(false));
      f->setMarkName(QLatin1String(name));
      f->setDescription(QLatin1String(name) + QStringLiteral(" pad"));
    }
    // Only F1 gets a type and sizes, the ones the import test compares. F2 keeps its defaults and
    // serves as the mark that is left out.
    auto* f1 = static_cast<DodeDizuMemberClass*>(source.GetMemberByMarkName(QStringLiteral("F1")));
    f1->setFootingType(est_Square);
    f1->setFoundingDepth(800);
    f1->setFootingDepth(400);
    f1->setMinBredth(600);
    source.SaveToFile(folder + QStringLiteral("Src"), nullptr);
    return folder + QStringLiteral("Src") + VeskJobClass::Extension();
  }
  std::unique_ptr<TFormVeskImportMemberModelsFromJob> OpenJobImport(const QString& jobFile) {
    auto dialog = std::make_unique<TFormVeskImportMemberModelsFromJob>();
    dialog->InitialiseData(nullptr, jobModel.get(), settings.get());
    // This stands in for the file chooser and has to be set before the click on the next line. The
    // lambda keeps its own copy of the path, as the dialog outlives this function.
    dialog->chooseJobFile = [jobFile](const QString&) { return jobFile; };
    // click() runs its handler before it returns, so the caller gets a dialog that has already
    // tried to load the job. After a failed load sourceModel() is null, which the import test
    // checks first.
    dialog->btnOpenSource->click();
    return dialog;
  }
  QStringList Shown() const {
    QStringList texts;
    for (const VeskMessageRecord& r : VeskHeadlessMessages().records()) texts << r.Request.Text;
    return texts;
  }

  QTemporaryDir dataBase, jobs;
  QString db, folder;
  std::unique_ptr<VeskModelClass> jobModel = std::make_unique<VeskModelClass>(nullptr);
  std::unique_ptr<VeskSystemDataClass> settings = std::make_unique<VeskSystemDataClass>(nullptr);
  DodeDizuModelClass* foot = nullptr;
};

TEST_F(FootDefaultModelFormsTest, TheFootingModuleHasItsRowsInTheTables) {
  // The row is found by the lower-case name, while the form below is asked for by "DODEdizu", as
  // in the settings. Both spellings must lead to the footing module.
  const VeskModuleImportRow* row = FindModuleImportRow(QStringLiteral("dodedizu"));
  ASSERT_TRUE(row);
  // Addresses are compared, not contents: the row must refer to the one shared names object.
  EXPECT_EQ(row->names, &FootModuleLibraryNames());
  EXPECT_EQ(row->modelExtension, QStringLiteral(".3FOT"));
  ASSERT_TRUE(row->newModel);
  EXPECT_TRUE(dynamic_cast<DodeDizuModelClass*>(row->newModel().get()));
  auto form = CreateDefaultModelForm(VeskDefaultModelFormSet::EditModels, QStringLiteral("DODEdizu"), nullptr,
                                     nullptr, jobModel.get(), settings.get());
  EXPECT_TRUE(dynamic_cast<TFormDodeDizuMemberModelsEditor*>(form.get()));
}

TEST_F(FootDefaultModelFormsTest, AFootingMarkBecomesAModelTheFootingReaderOpens) {
  const QString jobFile = WriteSourceJob();
  auto dialog = OpenJobImport(jobFile);
  ASSERT_TRUE(dialog->sourceModel()) << Shown().join(u'|').toStdString();
  EXPECT_EQ(dialog->LabelNumMarksSour->text(), QStringLiteral("2 Marks In Source Job"));
  // Only F1 is ticked. The copy button acts on the ticked marks, so F2 must not get a file.
  dialog->ToggleMark(QStringLiteral("F1"));
  dialog->btnCopyAll->click();
  const QString file = ModelsFolder() + QStringLiteral("F1.3FOT");
  // The file is there before OK is clicked: copying writes it at once, and OK then keeps it.
  ASSERT_TRUE(QFileInfo::exists(file)) << Shown().join(u'|').toStdString();
  EXPECT_FALSE(QFileInfo::exists(ModelsFolder() + QStringLiteral("F2.3FOT")));
  dialog->btnOK->click();

  // The module's reader opens the model file: one footing, as it was.
  auto written = LoadFootModelFile(nullptr, db, ModelsFolder(), nullptr, nullptr, QStringLiteral("F1"));
  // The count has to be right before GetMember(1) is used. Members are numbered from 1.
  ASSERT_EQ(written->numberOfMembers(), 1);
  auto* f1 = static_cast<DodeDizuMemberClass*>(written->GetMember(1));
  EXPECT_EQ(f1->markName(), QStringLiteral("F1"));
  EXPECT_EQ(f1->footingType(), est_Square);
  EXPECT_DOUBLE_EQ(f1->footingDepth(), 400);
  EXPECT_DOUBLE_EQ(f1->foundingDepth(), 800);
  EXPECT_DOUBLE_EQ(f1->minBredth(), 600);

  // The entry went to the default-model library and the footing models
  // editor reads the file back for its details viewer.
  VeskMemberModelClass* model = foot->commonModelCollection()->GetMemberModelByName(QStringLiteral("F1"));
  ASSERT_TRUE(model);
  EXPECT_EQ(model->description(), QStringLiteral("F1 pad"));
  ModelsEditor editor;
  editor.InitialiseData(nullptr, jobModel.get(), settings.get());
  // The editor is handed the library entry, not a path, so it must work out from the entry which
  // file to open.
  auto shown = editor.LoadModelFile(model);
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->GetMember(1)->markName(), QStringLiteral("F1"));
}

// A model deleted in the footing models editor loses its file at OK only.
TEST_F(FootDefaultModelFormsTest, TheModelsEditorDeletesTheFootingFileAtOk) {
  VeskMemberModelClass* model = foot->commonModelCollection()->GetModelGroup(1)->CreateAndAddMemberModel();
  model->setName(QStringLiteral("F9"));
  const QString file = ModelsFolder() + QStringLiteral("F9.3FOT");
  QDir().mkpath(ModelsFolder());
  // An empty file is enough, since the test only asks whether it exists and never reads it.
  QFile touch(file);
  ASSERT_TRUE(touch.open(QIODevice::WriteOnly));
  touch.close();
  ModelsEditor editor;
  editor.setEditModeType(fem_Edit);
  editor.InitialiseData(nullptr, jobModel.get(), settings.get());
  // The delete action works on ticked nodes, so the model's node is ticked first.
  editor.ToggleNodeState(editor.NodeOf(model));
  editor.ActionDeleteExecute();
  EXPECT_TRUE(QFileInfo::exists(file));
  editor.btnOK->click();
  EXPECT_FALSE(QFileInfo::exists(file)) << Shown().join(u'|').toStdString();
  EXPECT_FALSE(foot->commonModelCollection()->GetMemberModelByName(QStringLiteral("F9")));
}

TEST_F(FootDefaultModelFormsTest, CancelLeavesTheFootingFolderAsItWas) {
  const QString jobFile = WriteSourceJob();
  QDir().mkpath(ModelsFolder());
  // The folder is created first, so that the listings before and after are taken from an existing
  // folder.
  const QStringList before = QDir(ModelsFolder()).entryList(QDir::Files);
  {
    // The dialog lives in its own block, so it is already destroyed when the folder is listed
    // again.
    auto dialog = OpenJobImport(jobFile);
    dialog->btnSelectAll->click();
    dialog->btnCopyAll->click();
    // This shows that the copy really wrote files; without it the comparison below would also pass
    // if nothing had been copied.
    EXPECT_TRUE(QFileInfo::exists(ModelsFolder() + QStringLiteral("F2.3FOT")));
    dialog->btnCancel->click();
  }
  EXPECT_EQ(QDir(ModelsFolder()).entryList(QDir::Files), before);
  EXPECT_FALSE(foot->commonModelCollection()->GetMemberModelByName(QStringLiteral("F1")));
}

TEST_F(FootDefaultModelFormsTest, TheDescriptionImportReadsTheFootingLibraryOfAnotherFolder) {
  // This folder differs from the database folder in the settings, so the description found below
  // can only come from here.
  QTemporaryDir other;
  ASSERT_TRUE(other.isValid());
  DodeDizuCommonDataCollectionClass source(nullptr);
  source.CreateAndAddDescription()->setDescription(QStringLiteral("Pad footing"));
  // OpenSource gets only the folder, so the file must carry the name the dialog looks for.
  source.SaveToFile(other.path() + QStringLiteral("/DodeDizuCommonData.3dta"), nullptr);
  TFormVeskImportDescriptionData dialog;
  dialog.InitialiseData(nullptr, jobModel.get(), settings.get());
  ASSERT_TRUE(dialog.OpenSource(other.path() + u'/')) << Shown().join(u'|').toStdString();
  // Grid rows count from 0, unlike members and groups: the one description is row 0, with its text
  // in column 1.
  ASSERT_EQ(dialog.StringGridSource->rowCount(), 1);
  EXPECT_EQ(dialog.StringGridSource->item(0, 1)->text(), QStringLiteral("Pad footing"));
}

}  // namespace foot_default_model_forms_test
