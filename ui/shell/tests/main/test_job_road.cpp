// The job road: new, save, open, save as, locks, recovery and backups, with
// the dialogs answered from queues.
#include "JobRoadTestSupport.h"
#include "ModelTestSupport.h"
#include "VeskZip.h"

using namespace road_test;

namespace {

const QString kOtherUserLock = QStringLiteral("[User]\r\nName=Beta\r\n");

// The job model's own mark for these tests: its first revision's
// description (the model's name is the job's).
void RenameModel(VeskModelClass* model, const QString& name) {
  if (model->numberOfRevisions() == 0) model->CreateAndAddRevision();
  model->GetRevision(1)->setDescription(name);
  model->SetModified();
}

QString ModelMark(const VeskModelClass* model) {
  return model->numberOfRevisions() > 0 ? model->GetRevision(1)->description() : QString();
}

}  // namespace

TEST_F(JobRoadTest, NewJobSavedClosedAndOpenedAgainHasEveryField) {
  CreateJob(QStringLiteral("Smith house"));
  EXPECT_TRUE(QFileInfo::exists(Job(".3VJB")));
  EXPECT_TRUE(QFileInfo::exists(Job(".3MOD")));
  EXPECT_TRUE(QFileInfo::exists(Job(".LOC")));
  road->job()->client()->setName(QStringLiteral("Mrs Smith"));
  road->job()->setBrief(QStringLiteral("Two storeys"));
  view.editor = [](VeskJobClass&, bool) { return true; };
  ASSERT_TRUE(road->EditJobDetails(false));
  RenameModel(road->model(), QStringLiteral("Model A"));
  ASSERT_TRUE(road->SaveJob());
  EXPECT_FALSE(road->IsModelModified());
  road->CloseJob(QString());
  EXPECT_FALSE(QFileInfo::exists(Job(".LOC")));

  MakeRoad();
  ASSERT_TRUE(road->OpenLastJob(nullptr, true)) << Messages().join(u'|').toStdString();
  EXPECT_EQ(road->job()->name(), QStringLiteral("Smith house"));
  EXPECT_EQ(road->job()->client()->name(), QStringLiteral("Mrs Smith"));
  EXPECT_EQ(road->job()->brief(), QStringLiteral("Two storeys"));
  EXPECT_EQ(ModelMark(road->model()), QStringLiteral("Model A"));
  EXPECT_TRUE(QFileInfo::exists(Job(".LOC")));
  // Opening made the first backup of the job.
  EXPECT_TRUE(QFileInfo::exists(JobFilePath(JobBackupFolder(jobs, QStringLiteral("Job"), 1), QStringLiteral("Job.3VJB"))));
}

TEST_F(JobRoadTest, DamagedWorkingCopiesNeverReachTheJobFolder) {
  CreateJob(QStringLiteral("Title"));
  const QByteArray jobBefore = RoadReadBytes(Job(".3VJB")), modelBefore = RoadReadBytes(Job(".3MOD"));
  // The model file: written, then damaged before the commit.
  RenameModel(road->model(), QStringLiteral("Changed"));
  ASSERT_TRUE(road->SaveToWorkingDirectory());
  ASSERT_TRUE(RoadWriteBytes(work + QStringLiteral("Job.3MOD"), QByteArray("<broken")));
  EXPECT_FALSE(road->CommitSavedFiles());
  EXPECT_EQ(RoadReadBytes(Job(".3MOD")), modelBefore);
  EXPECT_TRUE(road->IsModelModified());
  EXPECT_TRUE(Messages().contains(QStringLiteral(
      "It looks like that saved Model file is corrupted.\r\nWe recommend that you save this Job again.")));
  // The job file likewise.
  ASSERT_TRUE(road->WriteJobToWorkingFolder());
  QFile::resize(work + QStringLiteral("Job.3VJB"), 40);
  EXPECT_FALSE(road->CommitJobFile());
  EXPECT_EQ(RoadReadBytes(Job(".3VJB")), jobBefore);
  // A save that cannot write its working folder copies nothing.
  ASSERT_TRUE(DeleteFolder(work, false));
  ASSERT_TRUE(RoadWriteBytes(root.path() + QStringLiteral("/work"), "file, not folder"));
  VeskHeadlessMessages().clear();
  EXPECT_FALSE(road->SaveJob());
  EXPECT_EQ(RoadReadBytes(Job(".3MOD")), modelBefore);
  // The message names what could not be written and why.
  QString told;
  for (const QString& m : Messages())
    if (m.startsWith(QStringLiteral("It looks like that error appeared while saving this Job.\r\n"))) told = m;
  EXPECT_TRUE(told.contains(QDir::toNativeSeparators(work))) << Messages().join(u'|').toStdString();
  EXPECT_TRUE(told.endsWith(QStringLiteral("We recommend that you save this Job again."))) << told.toStdString();
}

// The test beam model under the beam/column module's file name.
class CompFileModel : public TestBeamModelClass {
 public:
  using TestBeamModelClass::TestBeamModelClass;
  QString dataExtensionXML() const override { return QString::fromLatin1(JobModuleInfo(jm_Comp).extension); }
};

TEST_F(JobRoadTest, ADamagedBeamColumnWorkingCopyIsNamedAndNeverReachesTheJobFolder) {
  CreateJob(QStringLiteral("Title"));
  RegisterModelTestClasses();
  auto comp = std::make_unique<CompFileModel>(road->model());
  comp->CreateDefaultSchedules(nullptr);
  road->model()->setModuleModel(jm_Comp, std::move(comp));
  road->model()->moduleModel(jm_Comp)->SetModified();
  ASSERT_TRUE(road->SaveToWorkingDirectory());
  ASSERT_TRUE(QFileInfo::exists(work + QStringLiteral("Job.3NBM")));
  ASSERT_TRUE(RoadWriteBytes(work + QStringLiteral("Job.3NBM"), QByteArray("<broken")));
  EXPECT_FALSE(road->CommitSavedFiles());
  EXPECT_FALSE(QFileInfo::exists(Job(".3NBM")));
  EXPECT_TRUE(road->IsModelModified());
  EXPECT_TRUE(Messages().contains(QStringLiteral(
      "It looks like that saved Comp Model file is corrupted.\r\nWe recommend that you save this Job again.")));
  // Sound, the same save writes and copies it.
  ASSERT_TRUE(road->SaveJob());
  EXPECT_TRUE(QFileInfo::exists(Job(".3NBM")));
}

TEST_F(JobRoadTest, RescueCopyIsReplacedOnlyByALargerFile) {
  CreateJob(QStringLiteral("Title"));
  const QString rescue = road->rescueFolder() + QStringLiteral("Job.3MOD");
  ASSERT_TRUE(QFileInfo::exists(rescue));
  struct Case {
    QByteArray rescueBytes;
    bool replaced;
  } cases[] = {{QByteArray(1 << 20, 'x'), false}, {QByteArray("x"), true}};
  for (const Case& c : cases) {
    ASSERT_TRUE(RoadWriteBytes(rescue, c.rescueBytes));
    RenameModel(road->model(), QStringLiteral("Again"));
    ASSERT_TRUE(road->SaveJob());
    EXPECT_EQ(RoadReadBytes(rescue) == c.rescueBytes, !c.replaced) << c.rescueBytes.size();
  }
}

TEST_F(JobRoadTest, SaveAsRefusesOverLongNamesAndPathsAndAsksAgain) {
  CreateJob(QStringLiteral("Title"));
  const QString forty(40, u'n'), fortyOne(41, u'n');
  // Folder + "Deep.LOC" of 261 characters.
  const QString deep = jobs + QString(261 - int(jobs.size()) - 1 - 8, u'd') + u'/';
  ASSERT_EQ((deep + QStringLiteral("Deep.LOC")).size(), 261);
  view.saveFiles = {jobs + fortyOne + QStringLiteral(".3VJB"), deep + QStringLiteral("Deep.3VJB"),
                    jobs + forty + QStringLiteral(".3VJB")};
  VeskHeadlessMessages().clear();
  ASSERT_TRUE(road->SaveJobAs());
  EXPECT_EQ(view.saveDialogs, 3);
  EXPECT_EQ(Messages().mid(0, 2),
            QStringList({QStringLiteral("The file name entered is too long.\r\nPlease enter file name with length "
                                        "less than or equal to 40."),
                         QStringLiteral("The total file path name entered is too long.\r\nPlease enter file path "
                                        "name with length less than or equal to 260.")}));
  EXPECT_TRUE(QFileInfo::exists(jobs + forty + QStringLiteral(".3VJB")));
  EXPECT_TRUE(QFileInfo::exists(jobs + forty + QStringLiteral(".3MOD")));
  EXPECT_EQ(settings->lastFileName(), forty);
  // The lock moved with the job.
  EXPECT_FALSE(QFileInfo::exists(Job(".LOC")));
  EXPECT_TRUE(QFileInfo::exists(jobs + forty + QStringLiteral(".LOC")));
}

TEST_F(JobRoadTest, SaveAsUnderTheSameNameKeepsTheCreationDate) {
  CreateJob(QStringLiteral("Title"));
  road->job()->setCreationDate(1000.0);
  view.saveFiles = {Job(".3VJB")};
  ASSERT_TRUE(road->SaveJobAs());
  EXPECT_EQ(road->job()->creationDate(), 1000.0);
  view.saveFiles = {jobs + QStringLiteral("Other.3VJB")};
  ASSERT_TRUE(road->SaveJobAs());
  EXPECT_GT(road->job()->creationDate(), 40000.0);
  // The new job is whole under its name, with its new date.
  std::unique_ptr<VeskJobClass> copy =
      LoadJobFile(dataBase, jobs, QStringLiteral("Other"), settings.get(), nullptr);
  // The file keeps whole seconds.
  EXPECT_NEAR(copy->creationDate(), road->job()->creationDate(), 1.5 / 86400.0);
}

TEST_F(JobRoadTest, AnotherUsersLockOpensViewOnlyAndNothingIsEverWritten) {
  CreateJob(QStringLiteral("Title"));
  road->CloseJob(QString());
  ASSERT_TRUE(RoadWriteBytes(Job(".LOC"), kOtherUserLock.toLatin1()));
  DeleteFolder(JobBackupsFolder(jobs, QStringLiteral("Job")), false);
  const QStringList before = QDir(jobs).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
  const QByteArray model = RoadReadBytes(Job(".3MOD")), lock = RoadReadBytes(Job(".LOC"));

  MakeRoad();
  VeskHeadlessMessages().queueResult(mrYes);
  ASSERT_TRUE(road->OpenLastJob(nullptr, true));
  EXPECT_TRUE(Messages().first().startsWith(
      QStringLiteral("Project (Job) appears to have been opened by another user (Beta).\r\nDo you wish to open Project "
                     "in View Only Mode?")));
  EXPECT_TRUE(road->viewOnly());
  RenameModel(road->model(), QStringLiteral("Changed"));
  EXPECT_FALSE(road->SaveJob());
  // Opening another job does not write the view-only one back.
  view.editor = [this](VeskJobClass& job, bool) {
    job.setRefNo(QStringLiteral("R2"));
    settings->SetLastFileData(jobs, QStringLiteral("Second"));
    return true;
  };
  ASSERT_TRUE(road->CreateNewJob(nullptr));
  road->CloseJob(QString());
  EXPECT_EQ(RoadReadBytes(Job(".3MOD")), model);
  EXPECT_EQ(RoadReadBytes(Job(".LOC")), lock);
  QStringList after = QDir(jobs).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
  after.removeIf([](const QString& n) { return n.startsWith(QStringLiteral("Second")); });
  EXPECT_EQ(after, before);
}

TEST_F(JobRoadTest, AnotherUsersLockRefusedOffersTheOpenDialog) {
  CreateJob(QStringLiteral("Title"));
  road->CloseJob(QString());
  ASSERT_TRUE(RoadWriteBytes(Job(".LOC"), kOtherUserLock.toLatin1()));
  MakeRoad();
  VeskHeadlessMessages().queueResult(mrNo);
  EXPECT_FALSE(road->OpenLastJob(nullptr, true));
  EXPECT_EQ(view.openDialogs, 1);
  // The picker's Cancel leaves the suite running without a job.
  EXPECT_EQ(view.closed, 0);
  EXPECT_FALSE(road->HasJob());
}

TEST_F(JobRoadTest, CrashFolderOffersRecoveryAtTheFirstOpening) {
  struct Case {
    int answer;
    QString modelName;
  } cases[] = {{mrYes, QStringLiteral("Unsaved work")}, {mrNo, QStringLiteral("Saved")}};
  // The second case's job is made over the first's, whose archive is left
  // in the job folder: what it held must not come back.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    settings->SetLastFileData(jobs, QStringLiteral("Job"));
    MakeRoad();
    CreateJob(QStringLiteral("Title"));
    RenameModel(road->model(), QStringLiteral("Saved"));
    ASSERT_TRUE(road->SaveJob());
    // The timed rescue save wrote the working folder, then the program died.
    RenameModel(road->model(), QStringLiteral("Unsaved work"));
    ASSERT_TRUE(road->SaveToWorkingDirectory());
    ASSERT_TRUE(road->WriteJobToWorkingFolder());
    road->FreeJob();

    MakeRoad();
    VeskHeadlessMessages().clear();
    VeskHeadlessMessages().queueResult(c.answer);
    ASSERT_TRUE(road->OpenLastJob(nullptr, true));
    ASSERT_FALSE(Messages().isEmpty());
    EXPECT_TRUE(Messages().first().startsWith(QStringLiteral("Project (Job) appears to have closed unexpectedly.")));
    EXPECT_EQ(ModelMark(road->model()), c.modelName);
    // Recovered work is a pending save; declined work is gone for good.
    EXPECT_EQ(road->IsModelModified(), c.answer == mrYes);
    ASSERT_TRUE(road->SaveJob() || c.answer == mrNo);
    road->CloseJob(QString());
    MakeRoad();
    road->Initialize = false;
    ASSERT_TRUE(road->OpenLastJob(nullptr, true));
    EXPECT_EQ(ModelMark(road->model()), c.modelName);
    road->CloseJob(QString());
    DeleteFolder(work, false);
  }
}

TEST_F(JobRoadTest, OpeningFromABackupFolderWarnsAndAsksForANewName) {
  CreateJob(QStringLiteral("Title"));
  road->CloseJob(QString());
  MakeRoad();
  road->Initialize = false;
  ASSERT_TRUE(road->OpenLastJob(nullptr, true));
  EXPECT_TRUE(QFileInfo::exists(JobBackupFolder(jobs, QStringLiteral("Job"), 1)));
  // Opened again without a save: the newest backup is still the job.
  road->CloseJob(QString());
  MakeRoad();
  road->Initialize = false;
  ASSERT_TRUE(road->OpenLastJob(nullptr, true));
  EXPECT_FALSE(QFileInfo::exists(JobBackupFolder(jobs, QStringLiteral("Job"), 2)));
  // A save stamps the job file: the next opening rotates, "(backup 2)" exists.
  RenameModel(road->model(), QStringLiteral("Saved"));
  ASSERT_TRUE(road->SaveJob());
  road->CloseJob(QString());
  MakeRoad();
  road->Initialize = false;
  ASSERT_TRUE(road->OpenLastJob(nullptr, true));
  EXPECT_TRUE(QFileInfo::exists(JobBackupFolder(jobs, QStringLiteral("Job"), 2)));
  EXPECT_EQ(ModelMark(road->model()), QStringLiteral("Saved"));
  road->CloseJob(QString());
  const QString backup = JobBackupFolder(jobs, QStringLiteral("Job"), 1);
  view.openFiles = {JobFilePath(backup, QStringLiteral("Job.3VJB"))};
  view.saveFiles = {jobs + QStringLiteral("Restored.3VJB")};
  VeskHeadlessMessages().clear();
  ASSERT_TRUE(road->OpenJobWithDialog()) << Messages().join(u'|').toStdString();
  EXPECT_TRUE(Messages().contains(QStringLiteral(
      "It looks like you loaded Job from Job Backup directory.\r\nIt is reccommended that you save the Job to another "
      "directory.")));
  EXPECT_EQ(view.saveDialogs, 1);
  EXPECT_TRUE(QFileInfo::exists(jobs + QStringLiteral("Restored.3VJB")));
  EXPECT_EQ(settings->lastFileName(), QStringLiteral("Restored"));
}

TEST_F(JobRoadTest, MissingAndReadOnlyJobsAreRefused) {
  settings->SetLastFileData(jobs, QStringLiteral("Nowhere"));
  EXPECT_FALSE(road->OpenRecentJob(nullptr, 1));
  EXPECT_EQ(Messages().value(0), QStringLiteral("ZURIruvoz failed to find the last job file.\r\nPlease check that the "
                                                "file location has not be changed"));
  EXPECT_FALSE(road->OpenLastJob(nullptr, true));
  EXPECT_EQ(Messages().value(1), QStringLiteral("Program failed to find last job file."));
  // A damaged job file is refused and never written over.
  ASSERT_TRUE(RoadWriteBytes(Job(".3VJB"), "not a job"));
  view.openFiles = {Job(".3VJB")};
  EXPECT_FALSE(road->OpenJobWithDialog());
  EXPECT_FALSE(road->HasJob());
  EXPECT_EQ(RoadReadBytes(Job(".3VJB")), QByteArray("not a job"));
}

TEST_F(JobRoadTest, TwoUsersOfOneCompanyNeverTakeEachOthersLock) {
  // Ann and Bob share the company's name; their company records hold their own.
  settings->companyData()->setName(QStringLiteral("Ann"));
  CreateJob(QStringLiteral("Title"));
  QString holder;
  ASSERT_TRUE(ReadLockFileUser(Job(".LOC"), holder));
  EXPECT_EQ(holder, QStringLiteral("Ann"));
  ASSERT_TRUE(road->model());
  EXPECT_EQ(road->model()->currentUserName(), QStringLiteral("Ann"));
  const QByteArray lock = RoadReadBytes(Job(".LOC"));

  // Bob's run, Ann's job still open: asked, and No opens nothing.
  std::unique_ptr<VeskSystemDataClass> ann = std::move(settings);
  settings = std::make_unique<VeskSystemDataClass>(nullptr);
  settings->setCompanyName(ann->companyName());
  settings->companyData()->setName(QStringLiteral("Bob"));
  settings->setDataBaseSystemPath(dataBase);
  settings->SetLastFileData(jobs, QStringLiteral("Job"));
  auto annRoad = std::move(road);
  MakeRoad();
  VeskHeadlessMessages().clear();
  VeskHeadlessMessages().queueResult(mrNo);
  EXPECT_FALSE(road->OpenLastJob(nullptr, true));
  ASSERT_FALSE(Messages().isEmpty());
  EXPECT_EQ(Messages().first(), QStringLiteral("Project (Job) appears to have been opened by another user (Ann).\r\n"
                                               "Do you wish to open Project in View Only Mode?"));
  EXPECT_EQ(RoadReadBytes(Job(".LOC")), lock);
  // Yes opens it view-only: nothing of Ann's is taken or written.
  VeskHeadlessMessages().queueResult(mrYes);
  settings->SetLastFileData(jobs, QStringLiteral("Job"));
  ASSERT_TRUE(road->OpenLastJob(nullptr, true));
  EXPECT_TRUE(road->viewOnly());
  EXPECT_FALSE(road->SaveJob());
  road->CloseJob(QString());
  EXPECT_EQ(RoadReadBytes(Job(".LOC")), lock);
}

TEST_F(JobRoadTest, AnArchiveWhoseModelCannotBeReadIsKept) {
  settings->systemData.ZipJobFiles = true;
  CreateJob(QStringLiteral("Title"));
  road->CloseJob(QString());
  // The archive's model file is damaged; its entry is spelt in capitals.
  const QString other = root.path() + QStringLiteral("/other/");
  QDir().mkpath(other);
  ASSERT_TRUE(RoadWriteBytes(other + QStringLiteral("JOB.3MOD"), QByteArray("<\0b\0r\0o\0k\0e\0n\0", 14)));
  ASSERT_TRUE(WriteZipArchive(Job(".zip"), other, {other + QStringLiteral("JOB.3MOD")}));
  QFile::remove(Job(".3MOD"));
  MakeRoad();
  road->Initialize = false;
  VeskHeadlessMessages().clear();
  EXPECT_FALSE(road->OpenLastJob(nullptr, true));
  EXPECT_EQ(view.closed, 0);
  // Read under the job's own name, failed, and the archive is still there.
  EXPECT_TRUE(QFileInfo::exists(Job(".3MOD")));
  EXPECT_TRUE(QFileInfo::exists(Job(".zip")));
  EXPECT_FALSE(QFileInfo::exists(jobs + QStringLiteral("JOB.3MOD")));
}

TEST_F(JobRoadTest, AnArchiveThatCannotBeUnpackedKeepsTheJobClosed) {
  settings->systemData.ZipJobFiles = true;
  CreateJob(QStringLiteral("Title"));
  road->CloseJob(QString());
  const QString other = root.path() + QStringLiteral("/two/");
  QDir().mkpath(other);
  ASSERT_TRUE(RoadWriteBytes(other + QStringLiteral("JOB.3NBM"), "one"));
  ASSERT_TRUE(RoadWriteBytes(other + QStringLiteral("Job.3NBM"), "two"));
  ASSERT_TRUE(WriteZipArchive(Job(".zip"), other, {other + QStringLiteral("JOB.3NBM"), other + QStringLiteral("Job.3NBM")}));
  const QByteArray archive = RoadReadBytes(Job(".zip"));
  MakeRoad();
  road->Initialize = false;
  EXPECT_FALSE(road->OpenLastJob(nullptr, true));
  EXPECT_FALSE(road->HasJob());
  // Nothing packed over the colleague's archive.
  road->CloseJob(QString());
  EXPECT_EQ(RoadReadBytes(Job(".zip")), archive);
}

// A connection file damaged since the last save: the job opens with the
// module empty, and the module's new work is never written over the file.
// The save's refusal named the working copy under the cache folder, and the
// work had no other way to be kept: it names the job's file as the opening
// did and offers Save As, which keeps the work in the new job's own file.
TEST_F(JobRoadTest, ASaveRefusedForAnUnreadModuleFileNamesItAndOffersSaveAs) {
  CreateJob(QStringLiteral("Title"));
  VeskCommonBaseModelClass* connect = road->model()->moduleModel(jm_Connect);
  ASSERT_TRUE(connect);
  connect->SetModified();
  ASSERT_TRUE(road->SaveJob());
  const QString file = Job(".3CON");
  ASSERT_TRUE(QFileInfo::exists(file));
  ASSERT_TRUE(QFile::resize(file, QFileInfo(file).size() / 2));
  const QByteArray damaged = RoadReadBytes(file);
  road->CloseJob(QString());
  MakeRoad();
  VeskHeadlessMessages().clear();
  ASSERT_TRUE(road->OpenLastJob(nullptr, true));
  ASSERT_TRUE(Messages().join(u'|').contains(QDir::toNativeSeparators(file))) << Messages().join(u'|').toStdString();
  connect = road->model()->moduleModel(jm_Connect);
  ASSERT_TRUE(connect);
  connect->CreateAndAddMember(false)->setMarkName(QStringLiteral("C1"));
  connect->SetModified();

  const QString refusal = QStringLiteral("The Connection file \"%1\" could not be read when the job was opened, so it "
                                         "is not saved over: the changes to the Connection module are not saved.\r\n"
                                         "Do you wish to save the job under another name (Save As) to keep them?")
                              .arg(QDir::toNativeSeparators(file));
  // No: nothing written over the file, the work still to be saved.
  VeskHeadlessMessages().clear();
  VeskHeadlessMessages().queueAnswer(false);
  EXPECT_FALSE(road->SaveJob());
  EXPECT_EQ(VeskHeadlessMessages().dialogs(), QStringList{refusal});
  EXPECT_EQ(RoadReadBytes(file), damaged);
  EXPECT_TRUE(road->HasChangesToSave());
  // Yes: saved as "Copy", whose connection file holds the new mark. The old
  // job's files go into its archive, as a Save As of a zipped job puts
  // them, the damaged one as it was.
  VeskHeadlessMessages().clear();
  VeskHeadlessMessages().queueAnswer(true);
  view.saveFiles.push_back(Job(".3VJB", QStringLiteral("Copy")));
  EXPECT_TRUE(road->SaveJob()) << Messages().join(u'|').toStdString();
  EXPECT_EQ(VeskHeadlessMessages().dialogs(), QStringList{refusal});
  EXPECT_FALSE(road->HasChangesToSave());
  const QString unpacked = root.path() + QStringLiteral("/unpacked/");
  ASSERT_TRUE(QDir().mkpath(unpacked));
  ASSERT_TRUE(ExtractZipArchive(Job(".zip"), unpacked, QStringLiteral("Job.3CON")));
  EXPECT_EQ(RoadReadBytes(unpacked + QStringLiteral("Job.3CON")), damaged);
  road->CloseJob(QString());
  MakeRoad();
  VeskHeadlessMessages().clear();
  ASSERT_TRUE(road->OpenLastJob(nullptr, true)) << Messages().join(u'|').toStdString();
  EXPECT_EQ(settings->lastFileName(), QStringLiteral("Copy"));
  EXPECT_TRUE(VeskHeadlessMessages().errors().isEmpty()) << Messages().join(u'|').toStdString();
  connect = road->model()->moduleModel(jm_Connect);
  ASSERT_TRUE(connect && connect->numberOfMembers() == 1);
  EXPECT_EQ(connect->GetMember(1)->markName(), QStringLiteral("C1"));
}
