// Default models from the marks of another job: the packed job is read
// through a private folder and its folder stays byte for byte as it was,
// only ticked primary marks become models, every name passes the
// default-model name rule, and Cancel removes the entries and the files.
#include <gtest/gtest.h>

#include <zip.h>

#include <QDir>
#include <QFile>

#include "ImportTestSupport.h"
#include "ModelFormsTestSupport.h"
#include "ModelImportTestSupport.h"
#include "VeskCompCommonModelCollection.h"
#include "VeskImportMemberModelsFromJob.h"
#include "VeskJob.h"
#include "VeskMemberDetailsViewer.h"
#include "VeskMemberModelDetailsViewer.h"
#include "VeskModuleImportRows.h"
#include "VeskZip.h"

namespace import_models_from_job_tests {

using import_tests::FilesOf;
using import_tests::Names;
using model_import_tests::AnswerNames;
using model_import_tests::Shown;

// The model tests' beam module files, ".3TST" after the job name.
VeskImportModule BeamModule() {
  VeskImportModule module;
  module.extension = QStringLiteral(".3TST");
  module.copiesAlternatives = true;
  module.loader = [](VeskObjectClass* parent, const QString& folder, const QString& jobName, VeskProgressClass*) {
    QFile file(folder + jobName + QStringLiteral(".3TST"));
    std::unique_ptr<VeskCommonBaseModelClass> model;
    if (file.open(QIODevice::ReadOnly)) model = ReadBack<TestBeamModelClass>(file.readAll(), parent);
    return model;
  };
  return module;
}

// Adds an entry of that name and bytes to the archive as it stands.
void AddZipEntry(const QString& archive, const char* name, const QByteArray& bytes) {
  int error = 0;
  zip_t* zip = zip_open(QFile::encodeName(archive).constData(), 0, &error);
  ASSERT_TRUE(zip);
  static QByteArray kept;
  kept = bytes;
  zip_source_t* source = zip_source_buffer(zip, kept.constData(), zip_uint64_t(kept.size()), 0);
  ASSERT_GE(zip_file_add(zip, name, source, ZIP_FL_OVERWRITE), 0);
  ASSERT_EQ(zip_close(zip), 0);
}

class ImportModelsFromJobTest : public model_forms_test::ModelFormsFixture {
 protected:
  void SetUp() override {
    ModelFormsFixture::SetUp();
    VeskModuleImportRow row{&CompModuleLibraryNames(), QStringLiteral(".3NBM"), true};
    row.newModel = [] { return std::unique_ptr<VeskCommonBaseModelClass>(NewBeamModel(nullptr)); };
    RegisterModuleImportRow(QStringLiteral("VESKcomp"), row);
    ASSERT_TRUE(jobs.isValid());
    folder = jobs.path() + QStringLiteral("/jobs/");
    QDir().mkpath(folder);
    group = AddGroup(QStringLiteral("Beams"));
    AddModel(group, QStringLiteral("B2"));
    collection->ReSetModified();
  }
  // Job Name with its beam marks packed into its archive, with an entry
  // that would land outside any folder it is extracted to when asked.
  void WritePackedJob(const QString& name, const QStringList& marks, bool evil = false) {
    auto job = CreateVeskJob(nullptr, nullptr, name, folder, dataBase.path() + u'/');
    job->setZipJobFiles(true);
    job->SaveToFile(folder + name, nullptr);
    auto source = NewBeamModel();
    for (const QString& mark : marks) {
      auto* primary = source->Add(mark);
      primary->setDescription(mark + QStringLiteral(" lintel"));
      if (mark == QStringLiteral("B1")) source->Add(QStringLiteral("B1~S1"), mt_CompAltSize, primary);
    }
    source->SaveToFile(folder + name, nullptr);
    const QString moduleFile = folder + name + QStringLiteral(".3TST");
    ASSERT_TRUE(WriteZipArchive(folder + name + QStringLiteral(".zip"), folder, {moduleFile}));
    QFile::remove(moduleFile);
    if (evil) AddZipEntry(folder + name + QStringLiteral(".zip"), "../evil.3TST", "evil");
  }
  std::unique_ptr<TFormVeskImportMemberModelsFromJob> Open(const QString& name) {
    auto dialog = std::make_unique<TFormVeskImportMemberModelsFromJob>();
    dialog->setImportModule(BeamModule());
    dialog->InitialiseData(nullptr, jobModel.get(), settings.get());
    dialog->chooseJobFile = [this, name](const QString&) { return folder + name + VeskJobClass::Extension(); };
    dialog->btnOpenSource->click();
    return dialog;
  }
  // The group found again: a restored library holds new objects.
  QStringList GroupModels() const {
    VeskMemberModelGroupClass* group = collection->GetModelGroup(1);
    QStringList names;
    for (int i = 1; i <= group->numberOfMemberModels(); ++i) names << group->GetMemberModel(i)->name();
    return names;
  }

  QTemporaryDir jobs;
  QString folder;
  VeskMemberModelGroupClass* group = nullptr;
};

TEST_F(ImportModelsFromJobTest, APackedJobIsOnlyReadAndItsTickedPrimariesBecomeModels) {
  WritePackedJob(QStringLiteral("Src"), {QStringLiteral("B1"), QStringLiteral("B2"), QStringLiteral("B/1")});
  const auto before = FilesOf(jobs.path());
  auto dialog = Open(QStringLiteral("Src"));
  ASSERT_TRUE(dialog->sourceModel()) << Shown().join(u'|').toStdString();
  EXPECT_EQ(dialog->LabelNumMarksSour->text(), QStringLiteral("3 Marks In Source Job"));
  // The module file was read in a private folder: nothing beside the job.
  EXPECT_EQ(FilesOf(jobs.path()), before);

  // Ticking B1 ticks its alternative too.
  dialog->ToggleMark(QStringLiteral("B1"));
  EXPECT_TRUE(dialog->sourceModel()->GetMemberByMarkName(QStringLiteral("B1~S1"))->selected());
  dialog->btnSelectAll->click();
  // "B2" is taken: asked, cancelled. "B/1" is no file name: told, then
  // asked; "B1" is taken by then (letter case aside), "B3" is taken.
  AnswerNames(QStringLiteral("Copy current member"), {QString(), QStringLiteral("b1"), QStringLiteral("B3")});
  dialog->btnCopyAll->click();
  const QString shown = Shown().join(u'|');
  EXPECT_TRUE(shown.contains(QStringLiteral("'B/1' is not valid model name."))) << shown.toStdString();
  EXPECT_TRUE(shown.contains(QStringLiteral("The model name 'b1' already exists in the list.")));
  EXPECT_EQ(GroupModels(), QStringList({"B2", "B1", "B3"}));
  EXPECT_EQ(collection->GetMemberModelByName(QStringLiteral("B1"))->description(), QStringLiteral("B1 lintel"));
  // One mark per model file, the primary alone.
  QFile file(Folder() + QStringLiteral("B1.3NBM"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  auto written = ReadBack<TestBeamModelClass>(file.readAll());
  ASSERT_TRUE(written);
  ASSERT_EQ(written->numberOfMembers(), 1);
  EXPECT_EQ(written->GetMember(1)->markName(), QStringLiteral("B1"));
  EXPECT_TRUE(QFileInfo::exists(Folder() + QStringLiteral("B3.3NBM")));
  EXPECT_EQ(FilesOf(jobs.path()), before);

  dialog->btnOK->click();
  auto saved = LoadCompCommonModelData(nullptr, dataBase.path() + u'/', jobModel->materialCodeType(), nullptr);
  EXPECT_TRUE(saved->GetMemberModelByName(QStringLiteral("B3")));
}

// The job's own entry is read; an entry leaving the folder is never written.
TEST_F(ImportModelsFromJobTest, AnEntryLeavingItsFolderIsNeverWrittenAndTheMarksStillImport) {
  WritePackedJob(QStringLiteral("Evil"), {QStringLiteral("B1")}, true);
  const auto before = FilesOf(jobs.path());
  auto dialog = Open(QStringLiteral("Evil"));
  EXPECT_TRUE(dialog->sourceModel());
  EXPECT_EQ(dialog->LabelNumMarksSour->text(), QStringLiteral("1 Mark In Source Job"));
  EXPECT_EQ(FilesOf(jobs.path()), before);
  EXPECT_FALSE(QFileInfo::exists(jobs.path() + QStringLiteral("/evil.3TST")));
  EXPECT_FALSE(QFileInfo::exists(QDir::tempPath() + QStringLiteral("/evil.3TST")));
}

TEST_F(ImportModelsFromJobTest, AOneMarkJobCountsOneAndCancelRemovesEntriesAndFiles) {
  WritePackedJob(QStringLiteral("One"), {QStringLiteral("L1")});
  const auto folderBefore = FilesOf(Folder());
  {
    auto dialog = Open(QStringLiteral("One"));
    EXPECT_EQ(dialog->LabelNumMarksSour->text(), QStringLiteral("1 Mark In Source Job"));
    dialog->btnSelectAll->click();
    dialog->btnCopyAll->click();
    EXPECT_EQ(GroupModels(), QStringList({"B2", "L1"}));
    EXPECT_TRUE(QFileInfo::exists(Folder() + QStringLiteral("L1.3NBM")));
    dialog->btnCancel->click();
  }
  EXPECT_EQ(GroupModels(), QStringList({"B2"}));
  EXPECT_EQ(FilesOf(Folder()), folderBefore);
}

}  // namespace import_models_from_job_tests

namespace import_models_from_job_tests {

// The tree folds and unfolds whole, the destination sorts under the
// settings' order, each viewer shows what its side highlights, and the
// source bar is itself again after loading.
TEST_F(ImportModelsFromJobTest, TheTreeTheDestinationOrderAndTheViewersFollowTheUser) {
  WritePackedJob(QStringLiteral("Src"), {QStringLiteral("B1"), QStringLiteral("B2")});
  AddModel(group, QStringLiteral("A1"));
  auto dialog = Open(QStringLiteral("Src"));
  ASSERT_TRUE(dialog->sourceModel());
  QTreeWidget* tree = dialog->tvAvaliableMarksSour;
  QTreeWidgetItem* b1 = tree->topLevelItem(0);
  ASSERT_TRUE(b1 && b1->childCount() == 1);
  dialog->btnFullCollapse->click();
  EXPECT_FALSE(b1->isExpanded());
  EXPECT_EQ(tree->currentItem(), b1);
  dialog->btnFullExpand->click();
  EXPECT_TRUE(b1->isExpanded());
  EXPECT_EQ(dialog->sbSource->findChildren<QLabel*>(Qt::FindDirectChildrenOnly).first()->text(),
            QStringLiteral("Source job"));

  // Destination "B2", "A1": descending keeps it, ascending turns it.
  ASSERT_TRUE(dialog->btnSortAscDestination->isEnabled());
  dialog->btnSortAscDestination->click();
  EXPECT_EQ(GroupModels(), QStringList({"A1", "B2"}));
  EXPECT_EQ(settings->systemData.DisplayMemberModelInOrder, 0);
  dialog->btnSortDesDestination->click();
  EXPECT_EQ(GroupModels(), QStringList({"B2", "A1"}));
  EXPECT_EQ(settings->systemData.DisplayMemberModelInOrder, 1);

  // The mark viewer shows the highlighted source mark, the alternative too.
  dialog->btnViewMemDetails->click();
  TFormVeskMemberDetailsViewer* marks = dialog->markViewer()->viewer();
  ASSERT_TRUE(marks);
  EXPECT_EQ(VeskMemberDetailsViewer().data(), marks);
  EXPECT_TRUE(marks->sourceData);
  EXPECT_EQ(marks->veskMember(), dialog->sourceModel()->GetMemberByMarkName(QStringLiteral("B1")));
  tree->setCurrentItem(b1->child(0));
  EXPECT_EQ(marks->veskMember(), dialog->sourceModel()->GetMemberByMarkName(QStringLiteral("B1~S1")));
  // The model viewer shows the highlighted destination model.
  dialog->StringGridDestination->setCurrentCell(1, 1);
  dialog->btnViewModDetails->click();
  ASSERT_TRUE(dialog->modelViewer());
  EXPECT_FALSE(dialog->modelViewer()->sourceData);
  EXPECT_EQ(dialog->modelViewer()->veskMemberModel(), collection->GetMemberModelByName(QStringLiteral("A1")));
  dialog->StringGridDestination->setCurrentCell(0, 1);
  EXPECT_EQ(dialog->modelViewer()->veskMemberModel(), collection->GetMemberModelByName(QStringLiteral("B2")));
  dialog->show();
  SaveReviewShot(dialog.get(), "import_models_from_job");
  // Another job: the viewer lets go of the old source's marks.
  WritePackedJob(QStringLiteral("Two"), {QStringLiteral("L1")});
  ASSERT_TRUE(dialog->OpenSource(folder + QStringLiteral("Two") + VeskJobClass::Extension()));
  EXPECT_FALSE(marks->veskMember());
  tree->setCurrentItem(tree->topLevelItem(0));
  ASSERT_TRUE(marks->veskMember());
  EXPECT_EQ(marks->veskMember()->markName(), QStringLiteral("L1"));
  dialog->btnCancel->click();
  EXPECT_FALSE(VeskMemberDetailsViewer());
  EXPECT_FALSE(dialog->modelViewer());
}

}  // namespace import_models_from_job_tests
