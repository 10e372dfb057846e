#pragma once
// A module's rows of the imports and its mark details viewer, driven as a
// user does: a hand-made mark saved as a default model of another database
// folder is copied with "Models..." and read back by the module's reader
// with its values; its details viewer shows it; Cancel takes back what was
// written; the other folder stays byte for byte; and a description of the
// other folder's library is offered. Each module's test names its classes
// and its mark's values.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>

#include "VeskCommonBaseModel.h"
#include "VeskCommonDataCollection.h"
#include "VeskCommonModelCollection.h"
#include "VeskImportDescriptionData.h"
#include "VeskImportMemberModels.h"
#include "VeskImportMemberModelsFromJob.h"
#include "VeskJob.h"
#include "VeskMemberDetailsViewer.h"
#include "VeskMemberModel.h"
#include "VeskMessages.h"
#include "VeskModel.h"
#include "VeskModuleImportRows.h"
#include "VeskModuleLibraryFiles.h"
#include "VeskSystemData.h"
#include "WidgetTestApp.h"

namespace module_import_test {

// Every file under a folder with its bytes' digest and time.
inline QMap<QString, QPair<QByteArray, QDateTime>> FilesOf(const QString& folder) {
  QMap<QString, QPair<QByteArray, QDateTime>> files;
  QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    QFile f(path);
    if (f.open(QIODevice::ReadOnly))
      files.insert(path, {QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256),
                          QFileInfo(path).lastModified()});
  }
  return files;
}

class ModuleImportFixture : public ::testing::Test {
 protected:
  // The module: its application name, library names and model extension;
  // an empty module model, with its two libraries when asked; its slot in
  // the job model; the hand-made mark's values and their check.
  virtual QString App() const = 0;
  virtual const VeskModuleLibraryNames& Names() const = 0;
  virtual QString Extension() const = 0;
  virtual VeskJobModuleSet Slot() const = 0;
  virtual std::unique_ptr<VeskCommonBaseModelClass> NewModel(VeskObjectClass* parent, bool libraries) const = 0;
  virtual void Fill(VeskMemberClass& mark) const = 0;
  virtual void Expect(const VeskMemberClass& mark) const = 0;

  void SetUp() override {
    WidgetTestApp();
    VeskHeadlessMessages().clear();
    ASSERT_TRUE(dataBase.isValid() && other.isValid());
    db = dataBase.path() + u'/';
    otherFolder = other.path() + u'/';
    settings->setDataBaseSystemPath(db);
    settings->setApplicationName(App());
    settings->systemData.ConfirmToDelete = false;
    settings->systemData.DoSpellCheck = false;
    std::unique_ptr<VeskCommonBaseModelClass> owned = NewModel(jobModel.get(), true);
    module = owned.get();
    jobModel->setModuleModel(Slot(), std::move(owned));
    jobModel->setCurrentModel(module);
    module->commonModelCollection()->CreateAndAddModelGroup()->setName(QStringLiteral("Ours"));
    WriteOtherFolder();
  }
  void TearDown() override { VeskHeadlessMessages().clear(); }

  QString Folder() const { return ModuleDefaultModelsFolder(Names(), db, mct_Australia); }
  QString OtherModels() const { return ModuleDefaultModelsFolder(Names(), otherFolder, mct_Australia); }

  // The other folder: group "Theirs" holding M1, whose file holds the
  // hand-made mark M1; a description "Carport roof" in its library.
  void WriteOtherFolder() {
    std::unique_ptr<VeskCommonBaseModelClass> library = NewModel(nullptr, true);
    VeskMemberModelGroupClass* group = library->commonModelCollection()->CreateAndAddModelGroup();
    group->setName(QStringLiteral("Theirs"));
    VeskMemberModelClass* entry = group->CreateAndAddMemberModel();
    entry->setName(QStringLiteral("M1"));
    entry->setDescription(QStringLiteral("From the other office"));
    QDir().mkpath(OtherModels());
    library->commonModelCollection()->SaveCollection(otherFolder, mct_Australia, nullptr);
    library->commonDataCollection()->CreateAndAddDescription()->setDescription(QStringLiteral("Carport roof"));
    library->commonDataCollection()->SaveToFile(otherFolder + QLatin1String(Names().commonDataFile), nullptr);

    std::unique_ptr<VeskCommonBaseModelClass> file = NewModel(nullptr, false);
    VeskMemberClass* mark = file->CreateAndAddMember(false);
    mark->setMarkName(QStringLiteral("M1"));
    mark->setDescription(QStringLiteral("From the other office"));
    Fill(*mark);
    file->SaveToFile(OtherModels() + QStringLiteral("M1"), nullptr);
    ASSERT_TRUE(QFileInfo::exists(OtherModels() + QStringLiteral("M1") + Extension()));
  }
  QStringList Shown() const {
    QStringList texts;
    for (const VeskMessageRecord& r : VeskHeadlessMessages().records()) texts << r.Request.Text;
    return texts;
  }
  std::unique_ptr<TFormVeskImportMemberModels> OpenModels() {
    auto dialog = std::make_unique<TFormVeskImportMemberModels>();
    dialog->InitialiseData(nullptr, jobModel.get(), settings.get());
    EXPECT_TRUE(dialog->OpenSource(otherFolder)) << Shown().join(u'|').toStdString();
    return dialog;
  }
  static int RowOf(QTableWidget* grid, const QString& name) {
    for (int r = 0; r < grid->rowCount(); ++r)
      if (grid->item(r, 1) && grid->item(r, 1)->text() == name) return r;
    return -1;
  }

  // The row of the module; "Models..." copies M1 with its values, its
  // viewer shows it, Cancel takes it back, the other folder stays.
  void CopyAModelFromAnotherFolder(const char* shot) {
    const VeskModuleImportRow* row = FindModuleImportRow(App().toUpper());
    ASSERT_TRUE(row);
    EXPECT_EQ(row->names, &Names());
    EXPECT_EQ(row->modelExtension, Extension());
    ASSERT_TRUE(row->newModel);
    const auto theirs = FilesOf(otherFolder);
    QDir().mkpath(Folder());
    const QStringList before = QDir(Folder()).entryList(QDir::Files);
    const QString copied = Folder() + QStringLiteral("M1") + Extension();
    {
      auto dialog = OpenModels();
      const int r = RowOf(dialog->StringGridSource, QStringLiteral("M1"));
      ASSERT_GE(r, 0);
      dialog->StringGridSource->item(r, 2)->setCheckState(Qt::Checked);
      dialog->StringGridSource->setCurrentCell(r, 1);
      dialog->btnCopyAll->click();
      ASSERT_TRUE(QFileInfo::exists(copied)) << Shown().join(u'|').toStdString();
      std::unique_ptr<VeskCommonBaseModelClass> read = ReadModuleModelFile(Names(), copied, nullptr, nullptr);
      ASSERT_TRUE(read);
      ASSERT_EQ(read->numberOfMembers(), 1);
      EXPECT_EQ(read->GetMember(1)->markName(), QStringLiteral("M1"));
      Expect(*read->GetMember(1));

      // The module's viewer shows the source mark, read by the module's reader.
      ASSERT_TRUE(dialog->btnViewSouDetails->isEnabled());
      dialog->btnViewSouDetails->click();
      TFormVeskMemberDetailsViewer* viewer = dialog->sourceViewer()->viewer();
      ASSERT_TRUE(viewer);
      EXPECT_STREQ(viewer->metaObject()->className(), ViewerClass());
      ASSERT_TRUE(viewer->veskMember());
      Expect(*viewer->veskMember());
      ExpectViewer(*viewer);
      for (QWidget* tab : viewer->moduleTabs()) {
        viewer->PageControl->setCurrentWidget(tab);
        QCoreApplication::processEvents();
        SaveReviewShot(viewer, (QString::fromLatin1(shot) + u'_' + QString::number(viewer->PageControl->currentIndex()))
                                   .toLatin1()
                                   .constData());
      }
      dialog->btnCancel->click();
    }
    EXPECT_EQ(QDir(Folder()).entryList(QDir::Files), before);
    EXPECT_FALSE(module->commonModelCollection()->GetMemberModelByName(QStringLiteral("M1")));
    EXPECT_EQ(FilesOf(otherFolder), theirs);
  }
  // "Models from job": the hand-made mark of job "Src" becomes a one-mark
  // model file of the module that its reader opens with the mark's values.
  void TurnAMarkOfAJobIntoAModel() {
    ASSERT_TRUE(jobs.isValid());
    const QString folder = jobs.path() + u'/';
    auto job = CreateVeskJob(nullptr, nullptr, QStringLiteral("Src"), folder, db);
    job->SaveToFile(folder + QStringLiteral("Src"), nullptr);
    std::unique_ptr<VeskCommonBaseModelClass> source = NewModel(nullptr, false);
    VeskMemberClass* mark = source->CreateAndAddMember(false);
    mark->setMarkName(QStringLiteral("M1"));
    Fill(*mark);
    source->SaveToFile(folder + QStringLiteral("Src"), nullptr);
    TFormVeskImportMemberModelsFromJob dialog;
    dialog.InitialiseData(nullptr, jobModel.get(), settings.get());
    const QString jobFile = folder + QStringLiteral("Src") + VeskJobClass::Extension();
    dialog.chooseJobFile = [jobFile](const QString&) { return jobFile; };
    dialog.btnOpenSource->click();
    ASSERT_TRUE(dialog.sourceModel()) << Shown().join(u'|').toStdString();
    ASSERT_EQ(dialog.LabelNumMarksSour->text(), QStringLiteral("1 Mark In Source Job")) << Shown().join(u'|').toStdString();
    dialog.ToggleMark(QStringLiteral("M1"));
    dialog.btnCopyAll->click();
    const QString written = Folder() + QStringLiteral("M1") + Extension();
    ASSERT_TRUE(QFileInfo::exists(written)) << Shown().join(u'|').toStdString();
    std::unique_ptr<VeskCommonBaseModelClass> read = ReadModuleModelFile(Names(), written, nullptr, nullptr);
    ASSERT_TRUE(read);
    ASSERT_EQ(read->numberOfMembers(), 1);
    Expect(*read->GetMember(1));
    dialog.btnCancel->click();
  }
  virtual const char* ViewerClass() const = 0;
  // What the module's tabs show of M1.
  virtual void ExpectViewer(TFormVeskMemberDetailsViewer& viewer) const = 0;

  // "Descriptions..." reads the other folder's module library.
  void ImportADescriptionFromAnotherFolder() {
    const auto theirs = FilesOf(otherFolder);
    TFormVeskImportDescriptionData dialog;
    dialog.InitialiseData(nullptr, jobModel.get(), settings.get());
    ASSERT_TRUE(dialog.OpenSource(otherFolder)) << Shown().join(u'|').toStdString();
    ASSERT_EQ(dialog.StringGridSource->rowCount(), 1);
    EXPECT_EQ(dialog.StringGridSource->item(0, 1)->text(), QStringLiteral("Carport roof"));
    dialog.btnCancel->click();
    EXPECT_EQ(FilesOf(otherFolder), theirs);
  }

  QTemporaryDir dataBase, other, jobs;
  QString db, otherFolder;
  std::unique_ptr<VeskModelClass> jobModel = std::make_unique<VeskModelClass>(nullptr);
  std::unique_ptr<VeskSystemDataClass> settings = std::make_unique<VeskSystemDataClass>(nullptr);
  VeskCommonBaseModelClass* module = nullptr;
};

}  // namespace module_import_test
