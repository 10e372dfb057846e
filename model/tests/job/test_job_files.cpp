// Backups, archives, copies, the project lock and the validation of written
// files of a job.
#include <QDateTime>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include "../../../core/tests/UnderFilePermissions.h"
#include "JobTestSupport.h"
#include "VeskJob.h"
#include "VeskJobFiles.h"
#include "VeskProgress.h"
#include "VeskSystemDataCollection.h"
#include "VeskTextUtils.h"
#include "VeskZip.h"

#include <random>

#include <unistd.h>

using namespace job_test;

namespace {

class JobFilesTest : public JobFolderTest {
 protected:
  // The job's files with distinct contents.
  void MakeJob(const QStringList& extensions) {
    // Each file holds its own extension as text, so a check of the bytes notices a file that was
    // copied under the wrong name.
    for (const QString& e : extensions)
      ASSERT_TRUE(WriteBytes(jobFolder + QStringLiteral("Job") + e, ("content of " + e).toUtf8()));
  }
  // The path has no slash at its end, so callers add one. Number 1 is the newest backup.
  QString Backup(int n) const { return JobBackupFolder(jobFolder, QStringLiteral("Job"), n); }
};

}  // namespace

TEST_F(JobFilesTest, RotationKeepsTheCountAndMakesANewestFolder) {
  MakeJob({".3VJB", ".3MOD", ".3NBM", ".LOC"});
  // Each folder is marked with the number it has before the rotation, which shows afterwards where
  // it went.
  for (int n = 1; n <= 7; ++n) {
    ASSERT_TRUE(QDir().mkpath(Backup(n)));
    ASSERT_TRUE(WriteBytes(Backup(n) + QStringLiteral("/marker"), QByteArray::number(n)));
  }
  RotateJobBackups(jobFolder, QStringLiteral("Job"), false, 5);
  // With a count of 5 the old folders 1 to 4 become 2 to 5, so folder 3 now holds the marker "2".
  // The old 5, 6 and 7 are gone, and number 1 is new and has no marker.
  for (int n = 2; n <= 5; ++n) EXPECT_EQ(ReadBytes(Backup(n) + QStringLiteral("/marker")), QByteArray::number(n - 1));
  EXPECT_FALSE(QFileInfo::exists(Backup(6)));
  EXPECT_FALSE(QFileInfo::exists(Backup(7)));
  // Without zipping every file of the job's name is copied, its lock too.
  EXPECT_EQ(Names(Backup(1)),
            (QStringList{QStringLiteral("Job.3MOD"), QStringLiteral("Job.3NBM"), QStringLiteral("Job.3VJB"),
                         QStringLiteral("Job.LOC")}));
  EXPECT_EQ(ReadBytes(Backup(1) + QStringLiteral("/Job.3NBM")), QByteArray("content of .3NBM"));
}

TEST_F(JobFilesTest, RotationCountsOfOneTwoAndNone) {
  MakeJob({".3VJB", ".zip", ".3MOD"});
  struct Case {
    int count;
    int existing;
    QStringList after;
  };
  const QString b1 = QStringLiteral("Job(backup 1)"), b2 = QStringLiteral("Job(backup 2)"),
                b3 = QStringLiteral("Job(backup 3)");
  // A count of 1 leaves no backup folder at all, not even those that were there. A count of 2
  // moves the one existing folder to number 2 and makes a new number 1. With 0 or a negative count
  // nothing is rotated or deleted.
  for (const Case& c : {Case{1, 3, {}}, Case{2, 1, {b1, b2}}, Case{0, 3, {b1, b2, b3}}, Case{-1, 1, {b1}}}) {
    SCOPED_TRACE(c.count);
    // The folders left by the case before would otherwise be counted among this one's.
    DeleteFolder(JobBackupsFolder(jobFolder, QStringLiteral("Job")), false);
    for (int n = 1; n <= c.existing; ++n) ASSERT_TRUE(QDir().mkpath(Backup(n)));
    RotateJobBackups(jobFolder, QStringLiteral("Job"), true, c.count);
    EXPECT_EQ(Names(JobBackupsFolder(jobFolder, QStringLiteral("Job"))), c.after);
    // Zipped, the newest holds the job file and the archive only.
    if (c.count == 2) EXPECT_EQ(Names(Backup(1)), (QStringList{QStringLiteral("Job.3VJB"), QStringLiteral("Job.zip")}));
  }
}

TEST_F(JobFilesTest, ArchiveNeverHoldsTheJobFileTheLockOrAnotherZip) {
  MakeJob({".3VJB", ".LOC", ".3MOD", ".3NBM", ".3WND", ".FOT"});
  // The old archive is not a real zip file, so packing has to replace it and must neither add to
  // it nor take it in as one of the job's files.
  ASSERT_TRUE(WriteBytes(Job(".zip"), "old archive"));
  ASSERT_TRUE(PackJobArchive(jobFolder, QStringLiteral("Job"), false, false));
  // Of the six files made, the job file, the lock and the older form .FOT are missing from the
  // list.
  EXPECT_EQ(ListZipArchive(Job(".zip")),
            (QStringList{QStringLiteral("Job.3MOD"), QStringLiteral("Job.3NBM"), QStringLiteral("Job.3WND")}));
  // Older forms only when asked.
  ASSERT_TRUE(PackJobArchive(jobFolder, QStringLiteral("Job"), true, false));
  // The third argument lets the older forms in; even then the job file stays out.
  EXPECT_TRUE(ListZipArchive(Job(".zip")).contains(QStringLiteral("Job.FOT")));
  EXPECT_FALSE(ListZipArchive(Job(".zip")).contains(QStringLiteral("Job.3VJB")));
}

TEST_F(JobFilesTest, PackedFilesAreDeletedOnlyAfterAGoodArchive) {
  MakeJob({".3VJB", ".3MOD"});
  QByteArray beam;
  // Random bytes hardly compress, so 4000 of them keep the archive above the size below which it
  // counts as nearly empty. The fixed seed gives the same bytes on every run.
  std::mt19937 random(7);
  for (int i = 0; i < 4000; ++i) beam.append(char(random()));  // packs to more than 512 bytes
  ASSERT_TRUE(WriteBytes(Job(".3NBM"), beam));
  // The last argument asks for the packed files to be deleted. The job file stays because it is
  // not in the archive.
  ASSERT_TRUE(PackJobArchive(jobFolder, QStringLiteral("Job"), false, true));
  EXPECT_EQ(Names(jobFolder), (QStringList{QStringLiteral("Job.3VJB"), QStringLiteral("Job.zip")}));
  // Unpacking gives the files back whole.
  ASSERT_TRUE(ExtractJobArchive(jobFolder, QStringLiteral("Job")));
  EXPECT_EQ(ReadBytes(Job(".3NBM")), beam);
  // Unpacking without a third argument also removes the archive once its files are out.
  EXPECT_FALSE(QFileInfo::exists(Job(".zip")));

  // A nearly empty archive is dropped and the files stay.
  QFile::remove(Job(".3NBM"));
  // Only the few bytes of Job.3MOD are left to pack. The call still returns true, so true does not
  // promise that an archive exists or that the files were deleted.
  ASSERT_TRUE(PackJobArchive(jobFolder, QStringLiteral("Job"), false, true));
  EXPECT_FALSE(QFileInfo::exists(Job(".zip")));
  EXPECT_TRUE(QFileInfo::exists(Job(".3MOD")));
  ASSERT_TRUE(WriteBytes(Job(".3NBM"), beam));

  // An archive that cannot be written keeps every file.
  const QStringList before = Names(jobFolder);
  // A folder of that name cannot be replaced by writing a file, whatever rights the user running
  // the test has.
  ASSERT_TRUE(QDir().mkpath(Job(".zip")));  // a folder in the archive's place
  EXPECT_FALSE(PackJobArchive(jobFolder, QStringLiteral("Job"), false, true));
  EXPECT_TRUE(QFileInfo::exists(Job(".3NBM")));
  EXPECT_TRUE(QFileInfo::exists(Job(".3MOD")));
  EXPECT_TRUE(Errors().contains(QStringLiteral("Errors occurred in the archive file")));
}

TEST_F(JobFilesTest, ExtractingAJobArchiveTakesOnlyTheJobsFiles) {
  const QString other = root.path() + QStringLiteral("/other/");
  ASSERT_TRUE(QDir().mkpath(other));
  ASSERT_TRUE(WriteBytes(other + QStringLiteral("Job.3NBM"), "beam"));
  ASSERT_TRUE(WriteBytes(other + QStringLiteral("startup.sh"), "rm -rf"));
  // The archive is made from a folder outside the job's, so anything found in the job folder
  // afterwards came out of the archive.
  ASSERT_TRUE(WriteZipArchive(Job(".zip"), other, {other + QStringLiteral("Job.3NBM"), other + QStringLiteral("startup.sh")}));
  ASSERT_TRUE(ExtractJobArchive(jobFolder, QStringLiteral("Job")));
  // An entry that is not the job's is passed over without failing the call: it returned true,
  // startup.sh was not written, and the archive is gone.
  EXPECT_EQ(Names(jobFolder), QStringList{QStringLiteral("Job.3NBM")});
}

TEST_F(JobFilesTest, ArchiveEntriesInOtherLetterCaseComeOutUnderTheJobsName) {
  const QString other = root.path() + QStringLiteral("/other/");
  ASSERT_TRUE(QDir().mkpath(other));
  ASSERT_TRUE(WriteBytes(other + QStringLiteral("JOB.3MOD"), "model"));
  ASSERT_TRUE(WriteBytes(other + QStringLiteral("job.3nbm"), "beam"));
  ASSERT_TRUE(WriteZipArchive(Job(".zip"), other, {other + QStringLiteral("JOB.3MOD"), other + QStringLiteral("job.3nbm")}));
  // Another job "JOB" in the same folder is never written over.
  ASSERT_TRUE(WriteBytes(jobFolder + QStringLiteral("JOB.3MOD"), "the other job"));
  // Kept until the caller has read the model.
  ASSERT_TRUE(ExtractJobArchive(jobFolder, QStringLiteral("Job"), false));
  EXPECT_EQ(ReadBytes(Job(".3MOD")), QByteArray("model"));
  EXPECT_EQ(ReadBytes(jobFolder + QStringLiteral("Job.3NBM")), QByteArray("beam"));
  EXPECT_EQ(ReadBytes(jobFolder + QStringLiteral("JOB.3MOD")), QByteArray("the other job"));
  EXPECT_TRUE(QFileInfo::exists(Job(".zip")));
  // Both entries have the job's own spelling, in the name and in the extension, and the archive is
  // still there because the third argument was false.
  EXPECT_EQ(Names(jobFolder), (QStringList{QStringLiteral("JOB.3MOD"), QStringLiteral("Job.3MOD"),
                                           QStringLiteral("Job.3NBM"), QStringLiteral("Job.zip")}));

  // Two entries for one file: refused, named, and the archive kept.
  ASSERT_TRUE(WriteBytes(other + QStringLiteral("Job.3MOD"), "second model"));
  // Both entries would become Job.3MOD, and whichever came last would silently win, so the whole
  // archive is refused.
  ASSERT_TRUE(WriteZipArchive(Job(".zip"), other, {other + QStringLiteral("JOB.3MOD"), other + QStringLiteral("Job.3MOD")}));
  // The file from the first unpacking has to go, or its presence would hide whether the refused
  // call wrote anything.
  QFile::remove(Job(".3MOD"));
  EXPECT_FALSE(ExtractJobArchive(jobFolder, QStringLiteral("Job")));
  EXPECT_FALSE(QFileInfo::exists(Job(".3MOD")));
  EXPECT_TRUE(QFileInfo::exists(Job(".zip")));
  // One message in all, so the successful unpacking above reported nothing.
  ASSERT_EQ(Errors().size(), 1);
  EXPECT_TRUE(Errors().at(0).contains(QStringLiteral("JOB.3MOD and Job.3MOD"))) << Errors().at(0).toStdString();
}

TEST_F(JobFilesTest, CopiesTakeTheRightFiles) {
  MakeJob({".3VJB", ".LOC", ".3MOD", ".3NBM", ".zip"});
  // A file of another job in the same folder, which no copy below may take along.
  ASSERT_TRUE(WriteBytes(jobFolder + QStringLiteral("Other.3NBM"), "x"));
  const QString target = root.path() + QStringLiteral("/copy/");
  ASSERT_TRUE(QDir().mkpath(target));
  CopyJobFiles(jobFolder, QStringLiteral("Job"), target, false);
  // With false as the last argument everything of the job goes along except its lock.
  EXPECT_EQ(Names(target), (QStringList{QStringLiteral("Job.3MOD"), QStringLiteral("Job.3NBM"),
                                        QStringLiteral("Job.3VJB"), QStringLiteral("Job.zip")}));
  // The target is emptied so that the next list shows the second copy alone. With true, only the
  // job file and the archive are copied.
  DeleteFolder(target, false);
  QDir().mkpath(target);
  CopyJobFiles(jobFolder, QStringLiteral("Job"), target, true);
  EXPECT_EQ(Names(target), (QStringList{QStringLiteral("Job.3VJB"), QStringLiteral("Job.zip")}));

  // Under another name: the module files only, the source kept when not zipped.
  DeleteFileWithMessage(Job(".zip"));
  CopyJobFilesAs(jobFolder, QStringLiteral("Job"), target, false, true, false, QStringLiteral("New"));
  // The target still holds the files of the copy before under the name Job, so the checks ask for
  // the new name only. The contents show that Job.3NBM became New.3NBM.
  EXPECT_EQ(ReadBytes(target + QStringLiteral("New.3NBM")), QByteArray("content of .3NBM"));
  EXPECT_FALSE(QFileInfo::exists(target + QStringLiteral("New.3VJB")));
  EXPECT_FALSE(QFileInfo::exists(target + QStringLiteral("New.LOC")));
  EXPECT_TRUE(QFileInfo::exists(Job(".3NBM")));
  EXPECT_FALSE(QFileInfo::exists(Job(".zip")));
}

TEST_F(JobFilesTest, ReadOnlyJobFilesAreFound) {
  MakeJob({".3VJB", ".3MOD", ".LDS"});
  EXPECT_FALSE(AnyJobFileReadOnly(jobFolder, QStringLiteral("Job")));
  SetReadOnly(Job(".LDS"), true);
  EXPECT_TRUE(AnyJobFileReadOnly(jobFolder, QStringLiteral("Job")));
  // Only the first existing form counts.
  MakeJob({".3NLD"});
  // The new .3NLD stands before the older .LDS of the same data, so the read-only .LDS no longer
  // matters.
  EXPECT_FALSE(AnyJobFileReadOnly(jobFolder, QStringLiteral("Job")));
  SetReadOnly(Job(".LDS"), false);
}

TEST_F(JobFilesTest, LockIsThisUsersInAnyLetterCase) {
  // The settings' last file gives the folder and the job, so the lock lies beside the job file
  // under its name.
  const QString lock = JobLockFileName(*settings);
  EXPECT_EQ(lock, Job(".LOC"));
  QString user;
  EXPECT_FALSE(ReadLockFileUser(lock, user));
  bool open = true;
  // False means that there was no lock to decide about; only after true does open hold the answer.
  EXPECT_FALSE(QueryOpenLockedJobFromWindow(nullptr, lock, *settings, open));

  ASSERT_TRUE(WriteJobLock(*settings));
  EXPECT_TRUE(ReadLockFileUser(lock, user));
  EXPECT_EQ(user, QStringLiteral("Ann Smith"));

  // The holder's name in the settings now differs from the one in the lock by letter case only,
  // which must still count as the same user, without any dialog.
  settings->companyData()->setName(QStringLiteral("ANN smith"));
  EXPECT_TRUE(QueryOpenLockedJobFromWindow(nullptr, lock, *settings, open));
  EXPECT_TRUE(open);
  EXPECT_TRUE(VeskHeadlessMessages().dialogs().isEmpty());
  bool saveAs = false, own = false;
  EXPECT_TRUE(QuerySaveLockedJob(nullptr, lock, *settings, saveAs, own));
  // own tells that the lock is this user's, so the save can go ahead and saveAs stays false.
  EXPECT_TRUE(own);
  EXPECT_FALSE(saveAs);
  EXPECT_TRUE(WriteJobLock(*settings));  // renews its own lock
  // A third spelling of the name, to show that deleting ignores letter case just as the queries
  // do.
  DeleteOwnJobLock(lock, QStringLiteral("ann SMITH"));
  EXPECT_FALSE(QFileInfo::exists(lock));
}

TEST_F(JobFilesTest, TwoUsersOfOneCompanyAreTwoLockHolders) {
  // Both users' settings name the same company; only the user differs.
  VeskSystemDataClass bob(nullptr);
  bob.setCompanyName(settings->companyName());
  bob.companyData()->setName(QStringLiteral("Bob Jones"));
  // The second settings point at the same job, so both users compete for one lock file.
  bob.SetLastFileData(jobFolder, QStringLiteral("Job"));
  ASSERT_TRUE(WriteJobLock(*settings));
  // A refused lock leaves the file as it was; the name read back is still the first user's.
  EXPECT_FALSE(WriteJobLock(bob));
  QString user;
  ReadLockFileUser(Job(".LOC"), user);
  EXPECT_EQ(user, QStringLiteral("Ann Smith"));
  // Deleting compares the name first, so the second user's call leaves the lock where it is.
  DeleteOwnJobLock(Job(".LOC"), JobLockUserName(bob));
  EXPECT_TRUE(QFileInfo::exists(Job(".LOC")));

  // Bob is asked before opening and before saving over Ann's job.
  bool open = true;
  // The answer has to be queued before the call, as the dialog is answered from the queue while
  // the call runs.
  VeskHeadlessMessages().queueResult(mrNo);
  // True says only that the lock settled the question; the decision itself is in open, here No.
  EXPECT_TRUE(QueryOpenLockedJobFromWindow(nullptr, Job(".LOC"), bob, open));
  EXPECT_FALSE(open);
  ASSERT_EQ(VeskHeadlessMessages().dialogs().size(), 1);
  EXPECT_TRUE(VeskHeadlessMessages().dialogs().at(0).contains(QStringLiteral("opened by another user (Ann Smith)")));
  // own starts as true, so the false below has to come from the call. Yes leads to saving under
  // another name, not over the locked job.
  bool saveAs = false, own = true;
  VeskHeadlessMessages().queueResult(mrYes);
  EXPECT_TRUE(QuerySaveLockedJob(nullptr, Job(".LOC"), bob, saveAs, own));
  EXPECT_FALSE(own);
  EXPECT_TRUE(saveAs);

  // Settings whose company record is still empty fall back to the user's name.
  VeskSystemDataClass none(nullptr);
  EXPECT_EQ(JobLockUserName(none), none.currentUserName());
}

TEST_F(JobFilesTest, AnotherUsersLockAsksAndIsNeverTaken) {
  const QString lock = JobLockFileName(*settings);
  // Written directly in the form of a lock file, an ini section with the holder's name, since
  // WriteJobLock() would enter this user's.
  ASSERT_TRUE(WriteBytes(lock, "[User]\r\nName=Beta Builders\r\n"));
  EXPECT_FALSE(WriteJobLock(*settings));
  QString user;
  ReadLockFileUser(lock, user);
  EXPECT_EQ(user, QStringLiteral("Beta Builders"));
  DeleteOwnJobLock(lock, JobLockUserName(*settings));
  EXPECT_TRUE(QFileInfo::exists(lock));

  // Yes opens view-only, No does not open.
  bool open = true;
  VeskHeadlessMessages().queueResult(mrYes);
  EXPECT_TRUE(QueryOpenLockedJobFromWindow(nullptr, lock, *settings, open));
  EXPECT_TRUE(open);
  // Opening in spite of the lock is tied to view mode: Yes sets both open and the mode in the
  // settings.
  EXPECT_TRUE(settings->openInViewMode());
  ASSERT_EQ(VeskHeadlessMessages().dialogs().size(), 1);
  EXPECT_EQ(VeskHeadlessMessages().dialogs().at(0),
            QStringLiteral("Project (Job) appears to have been opened by another user (Beta Builders).\n"
                           "Do you wish to open Project in View Only Mode?"));
  // The first answer left the settings in view mode. Without this reset the false after No would
  // prove nothing.
  settings->systemData.JobInUse = false;
  VeskHeadlessMessages().queueResult(mrNo);
  EXPECT_TRUE(QueryOpenLockedJobFromWindow(nullptr, lock, *settings, open));
  EXPECT_FALSE(open);
  EXPECT_FALSE(settings->openInViewMode());

  bool saveAs = false, own = true;
  VeskHeadlessMessages().queueResult(mrYes);
  EXPECT_TRUE(QuerySaveLockedJob(nullptr, lock, *settings, saveAs, own));
  EXPECT_FALSE(own);
  EXPECT_TRUE(saveAs);
}

TEST_F(JobFilesTest, ValidationReadsTheFileBack) {
  VeskJobClass job(nullptr);
  job.setName(QStringLiteral("Job"));
  job.SaveToFile(jobFolder + QStringLiteral("Job"), nullptr);
  VeskProgressClass progress;
  EXPECT_TRUE(ValidateDataFile(Job(".3VJB"), &progress));
  // The caption names the kind of data, which is taken from the file being checked.
  EXPECT_EQ(progress.caption(), QStringLiteral("Validate Job data"));

  const QString text = ReadXml(Job(".3VJB"));
  struct Case {
    const char* what;
    QString file;
    bool valid;
  };
  // Half of a good file: it begins correctly and breaks off, as after an interrupted write.
  ASSERT_TRUE(WriteXml(Job(".3MOD"), text.left(text.size() / 2)));
  QString newer = text;
  // Only the version number differs from the good file, so nothing else can make this one invalid.
  newer.replace(QStringLiteral("VersionNumber=\"3064\""), QStringLiteral("VersionNumber=\"3065\""));
  ASSERT_TRUE(WriteXml(Job(".3NBM"), newer));
  ASSERT_TRUE(WriteXml(Job(".3WND"), text));
  SetReadOnly(Job(".3WND"), true);
  QFile::setPermissions(Job(".3WND"), QFile::Permissions());  // unreadable
  // The cases run without a progress object, so null is allowed there. Job.3FOT was never written,
  // and a folder in place of a file has to give false as well.
  for (const Case& c : {Case{"missing", Job(".3FOT"), false}, Case{"truncated", Job(".3MOD"), false},
                        Case{"too new", Job(".3NBM"), false}, Case{"a folder", jobFolder, false},
                        Case{"good", Job(".3VJB"), true}}) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ValidateDataFile(c.file, nullptr), c.valid);
  }
  // Kept out of the list above because it needs UnderFilePermissions(). The file holds valid text,
  // so only the missing read permission can make it fail.
  UnderFilePermissions([&] { EXPECT_FALSE(ValidateDataFile(Job(".3WND"), nullptr)); });
  QFile::setPermissions(Job(".3WND"), QFile::ReadOwner | QFile::WriteOwner);
  // Validation answers through its result alone; telling the user is left to the caller.
  EXPECT_TRUE(Errors().isEmpty());
}

TEST_F(JobFilesTest, DatabaseBackupIntoItselfIsRefusedBeforeAnyDeletion) {
  ASSERT_TRUE(WriteBytes(dataBase + QStringLiteral("VeskBolt.3dta"), "bolts"));
  // A file in a nested folder is checked too, as a backup that cleared its target first would
  // delete the subfolders along with the libraries.
  ASSERT_TRUE(QDir().mkpath(dataBase + QStringLiteral("VeskCompDefaultModels/Australia")));
  ASSERT_TRUE(WriteBytes(dataBase + QStringLiteral("VeskCompDefaultModels/Australia/m.3NBM"), "model"));
  // The folder itself and a folder below it, the latter with and without a slash at its end: the
  // comparison of the paths must not depend on that slash.
  for (const QString& target : {dataBase, dataBase + QStringLiteral("sub"), dataBase + QStringLiteral("sub/")}) {
    SCOPED_TRACE(target.toStdString());
    // The target exists, so the refusal cannot come from a missing folder.
    QDir().mkpath(target);
    for (bool zipped : {true, false}) {
      // Cleared for each call, so the one expected message belongs to this call and not to an
      // earlier one.
      VeskHeadlessMessages().clear();
      EXPECT_FALSE(BackupDataBases(target, dataBase, zipped));
      EXPECT_EQ(ReadBytes(dataBase + QStringLiteral("VeskBolt.3dta")), QByteArray("bolts"));
      EXPECT_TRUE(QFileInfo::exists(dataBase + QStringLiteral("VeskCompDefaultModels/Australia/m.3NBM")));
      EXPECT_EQ(Errors().size(), 1);
    }
  }
  // Elsewhere the zipped backup leaves only the archive there and none behind.
  const QString target = root.path() + QStringLiteral("/dbbackup");
  QDir().mkpath(target);
  // A library left from an earlier backup; the list below shows that it does not stay beside the
  // new archive.
  ASSERT_TRUE(WriteBytes(target + QStringLiteral("/VeskWeld.3dta"), "stale"));
  EXPECT_TRUE(BackupDataBases(target, dataBase, true));
  EXPECT_EQ(Names(target), QStringList{QStringLiteral("VeskCommonFiles.zip")});
  EXPECT_FALSE(QFileInfo::exists(dataBase + QStringLiteral("VeskCommonFiles.zip")));
  // The library is deleted before unpacking, so its bytes below can only come from the archive.
  QFile::remove(dataBase + QStringLiteral("VeskBolt.3dta"));
  ASSERT_TRUE(QFile::copy(target + QStringLiteral("/VeskCommonFiles.zip"), dataBase + QStringLiteral("VeskCommonFiles.zip")));
  EXPECT_TRUE(ExtractCommonFilesZip(dataBase));
  EXPECT_EQ(ReadBytes(dataBase + QStringLiteral("VeskBolt.3dta")), QByteArray("bolts"));
}

TEST_F(JobFilesTest, LibraryBackupFollowsTheChangeMarker) {
  ASSERT_TRUE(WriteBytes(dataBase + QStringLiteral("VeskBolt.3dta"), "bolts"));
  // A database folder without a marker and without any backup counts as due.
  EXPECT_TRUE(CommonDataBackupIsDue(dataBase));
  MarkCommonDataForBackup(dataBase);
  settings->systemData.ZipVeskCommonFiles = false;
  settings->systemData.NumberOfVeskCommonFilesBackups = 3;
  BackupCommonData(dataBase, *settings);
  // The marker is copied along with the library, and with its copy in the newest backup no further
  // one is due.
  EXPECT_EQ(Names(CommonDataBackupFolder(dataBase, 1)),
            (QStringList{QStringLiteral("VeskBolt.3dta"), QStringLiteral("VeskCommonDataChange.3sys")}));
  EXPECT_FALSE(CommonDataBackupIsDue(dataBase));
  settings->systemData.ZipVeskCommonFiles = true;
  // BackupCommonData() does not ask whether a backup is due: it makes one here although the check
  // just said no, and the first backup moves to number 2.
  BackupCommonData(dataBase, *settings);
  // Zipped, the library is inside the archive while the marker stays outside it.
  EXPECT_EQ(Names(CommonDataBackupFolder(dataBase, 1)),
            (QStringList{QStringLiteral("VeskCommonDataChange.3sys"), QStringLiteral("VeskCommonFiles.zip")}));
  EXPECT_TRUE(QFileInfo::exists(CommonDataBackupFolder(dataBase, 2)));
  // The archive is not left behind in the database folder.
  EXPECT_FALSE(QFileInfo::exists(dataBase + QStringLiteral("VeskCommonFiles.zip")));
}

TEST_F(JobFilesTest, MarkersAreMadeOnlyWhereMissingAndStampedBySaves) {
  const QString marker = dataBase + QStringLiteral("VeskCommonDataChange.3sys");
  CreateCommonDataMarkerIfMissing(dataBase);
  ASSERT_TRUE(QFileInfo::exists(marker));
  {
    // Made at an earlier start (the stamp keeps whole seconds): a save now
    // stamps another time.
    auto earlier = LoadCommonDataChange(dataBase, nullptr);
    ASSERT_TRUE(earlier);
    // One day back is far more than the stamp's whole second, so the later
    // MarkCommonDataForBackup() is sure to give another time even in a fast run.
    earlier->setSavedDateTime(QDateTimeToDateTime(QDateTime::currentDateTime().addDays(-1)));
    earlier->SaveToFile(marker, nullptr);
  }
  // Read after the stamp was set back, so the loop below compares with the marker as it now lies
  // there.
  const QByteArray made = ReadBytes(marker);
  settings->systemData.ZipVeskCommonFiles = false;
  settings->systemData.NumberOfVeskCommonFilesBackups = 3;
  ASSERT_TRUE(WriteBytes(dataBase + QStringLiteral("VeskBolt.3dta"), "bolts"));
  // This backup takes the marker with it; without it a backup would still be due in the loop
  // below.
  BackupCommonData(dataBase, *settings);
  // Further openings find the marker and leave it: no backup is due.
  for (int start = 0; start < 3; ++start) {
    CreateCommonDataMarkerIfMissing(dataBase);
    // Comparing the bytes notices even a marker that was rewritten with equal values in another
    // form.
    EXPECT_EQ(ReadBytes(marker), made);
    EXPECT_FALSE(CommonDataBackupIsDue(dataBase));
  }
  // A saved library stamps it: the next opening backs up.
  MarkCommonDataForBackup(dataBase);
  EXPECT_TRUE(CommonDataBackupIsDue(dataBase));
  // The settings' marker alike.
  CreateSystemDataMarkerIfMissing(jobFolder);
  EXPECT_TRUE(QFileInfo::exists(jobFolder + QStringLiteral("VeskSystemDataChange.3sys")));
  // Without a folder no marker is written, least of all in the current one.
  QTemporaryDir here;
  const QString before = QDir::currentPath();
  // An empty folder name joined to the marker's name would give a relative path, so the current
  // folder is moved to an empty one where such a file would show.
  ASSERT_TRUE(QDir::setCurrent(here.path()));
  MarkSystemDataForBackup(QString());
  MarkCommonDataForBackup(QString());
  CreateSystemDataMarkerIfMissing(QString());
  CreateCommonDataMarkerIfMissing(QString());
  // The current folder belongs to the whole process, so it is put back before the check and before
  // the temporary folder is removed.
  QDir::setCurrent(before);
  EXPECT_TRUE(QDir(here.path()).isEmpty());
}

TEST_F(JobFilesTest, AFailedPackRotatesNothingAndGapsDoNotKeepOldFolders) {
  ASSERT_TRUE(WriteBytes(dataBase + QStringLiteral("VeskBolt.3dta"), "bolts"));
  MarkCommonDataForBackup(dataBase);
  settings->systemData.NumberOfVeskCommonFilesBackups = 3;
  settings->systemData.ZipVeskCommonFiles = false;
  BackupCommonData(dataBase, *settings);
  // An unzipped backup first, so that the library can be read straight from the backup folder and
  // compared later.
  const QByteArray good = ReadBytes(CommonDataBackupFolder(dataBase, 1) + QStringLiteral("/VeskBolt.3dta"));
  ASSERT_EQ(good, QByteArray("bolts"));
  // The archive cannot be made (a folder in its place): the good backup stays newest.
  settings->systemData.ZipVeskCommonFiles = true;
  ASSERT_TRUE(QDir().mkpath(dataBase + QStringLiteral("VeskCommonFiles.zip")));
  // The archive has to be made before anything is moved: had the folders rotated first, the good
  // backup would now be number 2 and number 1 would hold no library.
  BackupCommonData(dataBase, *settings);
  EXPECT_EQ(ReadBytes(CommonDataBackupFolder(dataBase, 1) + QStringLiteral("/VeskBolt.3dta")), good);
  EXPECT_FALSE(QFileInfo::exists(CommonDataBackupFolder(dataBase, 2)));
  QDir(dataBase + QStringLiteral("VeskCommonFiles.zip")).removeRecursively();

  // Numbered folders 1, 2, 4 and 7: a count of 3 keeps 1 to 3 only.
  for (int n : {4, 7}) ASSERT_TRUE(QDir().mkpath(Backup(n)));
  ASSERT_TRUE(QDir().mkpath(Backup(1)));
  ASSERT_TRUE(QDir().mkpath(Backup(2)));
  // This folder has no backup number, so the rotation must leave it alone.
  ASSERT_TRUE(QDir().mkpath(JobBackupsFolder(jobFolder, QStringLiteral("Job")) + QStringLiteral("/notes")));
  RotateJobBackups(jobFolder, QStringLiteral("Job"), false, 3);
  // Folders 1 and 2 become 2 and 3 and a new number 1 is made; 4 and 7 lie beyond the count and
  // go.
  EXPECT_EQ(Names(JobBackupsFolder(jobFolder, QStringLiteral("Job"))),
            (QStringList{QStringLiteral("Job(backup 1)"), QStringLiteral("Job(backup 2)"),
                         QStringLiteral("Job(backup 3)"), QStringLiteral("notes")}));
}

namespace {

// A drawing of one image whose definition names the picture file.
QByteArray DrawingOfImage(const QByteArray& file) {
  // A DXF file is a list of pairs, a group code on one line and its value on the next, so a line
  // too few shifts everything after it. The image refers to its definition by handle: 340 with 2B
  // matches the 5 with 2B of IMAGEDEF, whose group 1 is the file name. The name is inserted
  // unchanged, so a relative one stays relative to the drawing.
  return "0\nSECTION\n2\nENTITIES\n0\nIMAGE\n5\n2A\n8\n0\n10\n0\n20\n0\n30\n0\n11\n25\n21\n0\n31\n0\n12\n0\n22\n25\n"
         "32\n0\n13\n4\n23\n2\n340\n2B\n70\n7\n0\nENDSEC\n0\nSECTION\n2\nOBJECTS\n0\nIMAGEDEF\n5\n2B\n1\n" +
         file + "\n10\n4\n20\n2\n0\nENDSEC\n0\nEOF\n";
}

bool WritePicture(const QString& file, Qt::GlobalColor colour) {
  // 4 by 2 pixels is the size that DrawingOfImage() states for its picture. The format follows
  // from the extension in the name passed to save().
  QImage picture(4, 2, QImage::Format_RGB32);
  picture.fill(colour);
  return picture.save(file);
}

}  // namespace

// The files a job prints from folders of their own go into its backup by
// name, each drawing with the picture it links from its own folder under
// the name the drawing gives it, never one outside that folder (nor is one
// written outside the backup's or the job's folder). A second file of
// another folder whose name the backup already holds with other bytes is
// not kept and is named (it would come back as the first); a copy of the
// same bytes is no second file. Restored elsewhere, the missing files come
// into the job's folder, the linked picture below it where the restored
// drawing looks for it.
TEST_F(JobFilesTest, ReadFilesAreBackedUpWithWhatTheyLinkAndRestoredIntoTheJobsFolder) {
  const QString pictures = root.path() + QStringLiteral("/pictures/");
  for (const char* sub : {"a/photos", "b", "c", "d"}) ASSERT_TRUE(QDir().mkpath(pictures + QLatin1String(sub)));
  // The same bytes are written to a and c, so those two count as one file, while the drawing in b
  // has the same name and another link.
  const QByteArray drawing = DrawingOfImage("photos/site.png");
  ASSERT_TRUE(WriteBytes(pictures + QStringLiteral("a/section.dxf"), drawing));
  ASSERT_TRUE(WritePicture(pictures + QStringLiteral("a/photos/site.png"), Qt::red));
  ASSERT_TRUE(WriteBytes(pictures + QStringLiteral("b/section.dxf"), DrawingOfImage("../secret.png")));
  // The linked picture really exists, so its absence from the backup shows that the link was
  // refused and not merely broken.
  ASSERT_TRUE(WritePicture(pictures + QStringLiteral("secret.png"), Qt::blue));
  ASSERT_TRUE(WriteBytes(pictures + QStringLiteral("c/section.dxf"), drawing));
  // Kept under a name of its own, its link out of its folder is read.
  ASSERT_TRUE(WriteBytes(pictures + QStringLiteral("d/outside.dxf"), DrawingOfImage("../secret.png")));
  ASSERT_TRUE(WritePicture(pictures + QStringLiteral("pad.png"), Qt::green));
  // The order matters: the first section.dxf takes the name in the backup, and the one from b
  // comes second and is left out. gone.png is never created.
  const QStringList files = {pictures + QStringLiteral("a/section.dxf"), pictures + QStringLiteral("b/section.dxf"),
                             pictures + QStringLiteral("c/section.dxf"), pictures + QStringLiteral("d/outside.dxf"),
                             pictures + QStringLiteral("pad.png"),       pictures + QStringLiteral("gone.png")};
  const QString backups = root.path() + QStringLiteral("/backups/");
  const QString backup = backups + QStringLiteral("job/");
  ASSERT_TRUE(QDir().mkpath(backup));
  const VeskReadFilesCopy kept = BackupJobReadFiles(files, backup, QStringLiteral("Job"), {});
  // Only the clash of names is listed. Neither the missing gone.png nor the refused link of
  // outside.dxf appears here.
  EXPECT_EQ(kept.leftOut, (QList<VeskReadFileLeftOut>{{pictures + QStringLiteral("b/section.dxf"),
                                                         QStringLiteral("another file of the backup has its name")}}));
  // A linked picture follows its drawing directly and keeps its subfolder in the name. The equal
  // section.dxf from c is not listed a second time.
  EXPECT_EQ(kept.copied, (QStringList{QStringLiteral("section.dxf"), QStringLiteral("photos/site.png"),
                                      QStringLiteral("outside.dxf"), QStringLiteral("pad.png")}));
  EXPECT_EQ(Names(backup), (QStringList{QStringLiteral("outside.dxf"), QStringLiteral("pad.png"),
                                        QStringLiteral("photos"), QStringLiteral("section.dxf")}));
  // Copying ../secret.png under its linked name would have put it here, beside the job's backup
  // folder.
  EXPECT_EQ(Names(backups), QStringList{QStringLiteral("job")});
  EXPECT_EQ(ReadBytes(backup + QStringLiteral("section.dxf")), drawing);
  EXPECT_EQ(Names(backup + QStringLiteral("photos")), QStringList{QStringLiteral("site.png")});

  // Another machine: the pictures' folders are not there. The backup's
  // drawing links a picture beside the backup's folder, which stays there.
  ASSERT_TRUE(QDir(pictures).removeRecursively());
  // From the backup's outside.dxf the link ../secret.png now leads to an existing file, so the
  // restore too has to refuse it rather than just not find it.
  ASSERT_TRUE(WritePicture(backups + QStringLiteral("secret.png"), Qt::blue));
  const QString restores = root.path() + QStringLiteral("/restores/");
  const QString fresh = restores + QStringLiteral("job/");
  ASSERT_TRUE(QDir().mkpath(fresh));
  // The files are still named by their old paths, which no longer exist; the backup is searched by
  // file name.
  const VeskReadFilesCopy restored = RestoreJobReadFiles(files, backup, fresh);
  EXPECT_EQ(restored.copied, kept.copied);
  // The drawing from b is not listed here, although the backup holds other bytes under its name:
  // restoring has no original left to compare with.
  EXPECT_TRUE(restored.leftOut.isEmpty());
  EXPECT_EQ(Names(fresh), (QStringList{QStringLiteral("outside.dxf"), QStringLiteral("pad.png"),
                                       QStringLiteral("photos"), QStringLiteral("section.dxf")}));
  EXPECT_EQ(Names(restores), QStringList{QStringLiteral("job")});
  EXPECT_EQ(ReadBytes(fresh + QStringLiteral("photos/site.png")), ReadBytes(backup + QStringLiteral("photos/site.png")));
  // The old path in a is turned into the file's place in the new job folder. For gone.png, which
  // was never backed up, the answer is an empty path instead of one that leads nowhere.
  EXPECT_EQ(MovedJobReadFile(files[0], fresh), fresh + QStringLiteral("section.dxf"));
  EXPECT_EQ(MovedJobReadFile(files[5], fresh), QString());
}
