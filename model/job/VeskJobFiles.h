#pragma once
// The files round a job and the shared libraries: the job's archive of module
// files, copies of a job, numbered backup folders of a job, of the libraries
// and of the settings, the 3D viewer package, the change markers that ask for
// a backup, the project lock and the validation of a written file.
//
// Folders may be given with or without their trailing "/". Every file of a job
// is the job name followed by an extension. File and folder failures are
// reported by the helpers of VeskFileUtils.h, which go on; nothing here keeps
// state between calls. The archives go through VeskZip.h.
#include <QString>
#include <QStringList>

#include "VeskExceptions.h"

class QObject;
class VeskProgressClass;
class VeskSystemDataClass;

// ---- names -------------------------------------------------------------------

// The seventeen library files of a database folder, in handling order.
const QStringList& DataBaseLibraryFileNames();
// The six default-model folders of a database folder (names only).
const QStringList& DataBaseDefaultModelFolders();

// Folder + name, with one "/" between them.
QString JobFilePath(const QString& folder, const QString& name);

// The numbered backup folders (n counts from 1, the newest is 1).
QString JobBackupsFolder(const QString& jobFolder, const QString& jobName);
QString JobBackupFolder(const QString& jobFolder, const QString& jobName, int n);
QString CommonDataBackupFolder(const QString& dataBaseFolder, int n);
QString SystemDataBackupFolder(const QString& programFolder, int n);

// ---- the job's archive and copies ----------------------------------------------

// Builds "<job>.zip" in Folder from the job's module files (never the job
// file, the lock file or another archive). With DeletePackedFiles the packed
// files are deleted from Folder, but only once the archive has tested good; a
// nearly empty archive (512 bytes or less) is deleted instead. A failure shows
// "Errors occurred in the archive file" and answers false.
bool PackJobArchive(const QString& folder, const QString& jobName, bool includeOlderForms, bool deletePackedFiles);
// The same with only the files the 3D viewer reads.
bool PackJobFor3DViewer(const QString& folder, const QString& jobName, bool includeOlderForms,
                        bool deletePackedFiles);

// Extracts from "<job>.zip" in Folder only the job's own module files, each
// under the job's own spelling of its name whatever the letter case of its
// entry ("JOB.3MOD" comes out as "Job.3MOD"); an archive holding two entries
// for one file is refused naming them. With DeleteArchive the archive is
// deleted when that worked. True when there was nothing to do or every file
// came out.
bool ExtractJobArchive(const QString& folder, const QString& jobName, bool deleteArchive = true);

// Copies the job's module files to TargetFolder under TargetName.
void CopyJobFilesAs(const QString& sourceFolder, const QString& sourceName, const QString& targetFolder,
                    bool packTarget, bool deleteSourceFiles, bool zipped, const QString& targetName);
// Zipped: the job file and the archive; otherwise every file of the job's
// name except its lock file. Answers the names of those it copies.
QStringList CopyJobFiles(const QString& sourceFolder, const QString& jobName, const QString& targetFolder,
                         bool zipped);
void CopyJobFilesFor3DViewer(const QString& sourceFolder, const QString& jobName, const QString& targetFolder,
                             bool zipped);
// Answers the names of the job's files it copies into TargetFolder, each in
// place of a link there of its name.
QStringList BackupJob(const QString& jobFolder, const QString& jobName, const QString& targetFolder, bool zipped);
// A file a job reads that its backup or restore left out, and why.
struct VeskReadFileLeftOut {
  QString file;  // the backup: the file's path; the restore: its name in the job's folder
  QString why;
  bool operator==(const VeskReadFileLeftOut&) const = default;
};
struct VeskReadFilesCopy {
  QStringList copied;  // names below the folder copied into
  QList<VeskReadFileLeftOut> leftOut;
};
// The files the job reads from outside its own (Files, full paths) copied
// into TargetFolder by their file names, each with the files it links from
// its own folder (PictureLinkedFiles) under the names it gives them; those
// not there are left out. The job's files keep their names (JobFiles, as
// BackupJob answers them, the archive, lock and module files of JobName,
// and the files of every other job the folder holds): a file that would
// land on one, or on a name another file of other bytes took first, or
// that would be written outside TargetFolder, is left out.
VeskReadFilesCopy BackupJobReadFiles(const QStringList& files, const QString& targetFolder, const QString& jobName,
                                     const QStringList& jobFiles);
// Those of Files missing at their paths that BackupFolder holds by name, as
// regular files within it, copied into JobFolder, where opening the job
// looks for a moved file, each with what its backup links under the names
// it gives them. Nothing in JobFolder is replaced: a file already there of
// the same bytes counts as restored, one of other bytes keeps its name and
// so does a picture linking it, which would draw that file. Copied: what
// was copied.
VeskReadFilesCopy RestoreJobReadFiles(const QStringList& files, const QString& backupFolder, const QString& jobFolder);
// Where opening a job finds a file it reads that is not at its path (a job
// restored from its backup elsewhere): the file of that name in the job's
// folder; empty when the file is at its path or the folder has none.
QString MovedJobReadFile(const QString& path, const QString& jobFolder);
void BackupJobFor3DViewer(const QString& jobFolder, const QString& jobName, const QString& targetFolder,
                          bool zipped);
// Copies the viewer program of ProgramFolder and the libraries it reads
// (the New Zealand set or the Australian one, and the bracing library) into
// TargetFolder and its "DataBase" folder.
void CopyViewerFiles(const QString& programFolder, const QString& dataBaseFolder, const QString& targetFolder,
                     bool newZealand);
// The file name of the 3D viewer program in the program folder.
QString ViewerProgramFileName();

// The numbered backup of a job, keeping NumberOfJobFilesBackups folders.
void RotateJobBackups(const QString& jobFolder, const QString& jobName, bool zipped, const VeskSystemDataClass& settings);
void RotateJobBackups(const QString& jobFolder, const QString& jobName, bool zipped, int numberOfBackups);

// Whether one of the job's files is read-only (missing files are not).
bool AnyJobFileReadOnly(const QString& folder, const QString& jobName);

// ---- shared libraries and settings ---------------------------------------------

bool PackCommonFiles(const QString& dataBaseFolder);
bool PackSystemFiles(const QString& programFolder);
// Extracts from "VeskCommonFiles.zip" only the library files and the files of
// the default-model folders; the archive stays.
bool ExtractCommonFilesZip(const QString& folder);
// The same into TargetFolder, which then holds the libraries: Folder is not written.
bool ExtractCommonFilesZip(const QString& folder, const QString& targetFolder);
void DeleteDataBaseFiles(const QString& folder);

// A failed pack of the archive to be backed up rotates nothing.
void BackupCommonData(const QString& dataBaseFolder, const VeskSystemDataClass& settings);
void BackupSystemData(const QString& programFolder, const VeskSystemDataClass& settings);
// Whether the numbered folder 1 lacks the folder's change marker or holds
// one of another date.
bool CommonDataBackupIsDue(const QString& dataBaseFolder);
bool SystemDataBackupIsDue(const QString& programFolder);

// Copies the libraries of the settings' database folder into TargetFolder.
// A target that is the database folder or lies inside it is refused before
// anything is deleted; false then.
bool BackupDataBases(const QString& targetFolder, VeskSystemDataClass& settings);
bool BackupDataBases(const QString& targetFolder, const QString& dataBaseFolder, bool zipped);

// Stamp the folder's change marker with the time now: the next opening
// backs the folder up. Called when a library or the settings are saved.
void MarkCommonDataForBackup(const QString& dataBaseFolder);
void MarkSystemDataForBackup(const QString& programFolder);
// Create the marker only where it is missing; an existing one keeps its
// time, so that opening a job never asks for a backup of unchanged files.
void CreateCommonDataMarkerIfMissing(const QString& dataBaseFolder);
void CreateSystemDataMarkerIfMissing(const QString& programFolder);

// Whether Folder holds a backup of the libraries: the library archive or one
// of the library files.
bool FolderHoldsDataBaseBackup(const QString& folder);

// Copies ProgramFile into "Installation backup" beside it as
// "<name>_<major>_<minor>_<release>_<build><ext>"; an existing copy stays.
void BackupInstallation(const QString& programFile, const QString& versionText);

// ---- project lock --------------------------------------------------------------
//
// The lock only tells other users who has a job open; it is advisory and no
// access control: anyone who can write the folder can remove it. It is an ini
// file, section "User", key "Name" holding the name of the settings' company
// record, which is the current user's name (two users of one company are two
// names), so other installations read it; "Host", "Login" and "Process" say
// who wrote it.

// The name a lock and the job model carry for these settings: the company
// record's name (the current user's), else the current user's name.
QString JobLockUserName(const VeskSystemDataClass& settings);

// The lock file of the settings' last job.
QString JobLockFileName(const VeskSystemDataClass& settings);
QString JobLockFileName(const QString& jobFolder, const QString& jobName);

// Whether the lock file exists; User receives the company it names.
bool ReadLockFileUser(const QString& lockFile, QString& user);

// When another user holds the lock, asks whether to open view-only: Yes
// sets the settings' JobInUse, No clears Open. Whether the lock exists.
bool QueryOpenLockedJobFromWindow(QObject* owner, const QString& lockFile, VeskSystemDataClass& settings, bool& open);
// Before saving: OwnLock tells whether the lock names this user; for
// another user asks whether to save under another name (Yes sets SaveAs).
bool QuerySaveLockedJob(QObject* owner, const QString& lockFile, VeskSystemDataClass& settings, bool& saveAs,
                        bool& ownLock);

// Writes this user's lock of the settings' last job. The file is created
// exclusively; an existing lock of this user is renewed, another user's lock
// is left alone. The lock is read back: true when it names this user.
bool WriteJobLock(const VeskSystemDataClass& settings);
bool WriteJobLock(const QString& lockFile, const QString& companyName);
// Deletes the lock when it names this user.
void DeleteOwnJobLock(const QString& lockFile, const QString& companyName);

// ---- validation ----------------------------------------------------------------

// Reads a written file back: false when it is missing, cannot be read,
// does not parse or is newer than this program. Shows nothing.
bool ValidateDataFile(const QString& fileName, VeskProgressClass* progress);

// ---- reading job files ---------------------------------------------------------

// A job, model or library file that exists but cannot be read; the message
// names the file and the reason.
class EJobFileReadError : public EVeskException {
 public:
  EJobFileReadError(const QString& fileName, const QString& reason)
      : EVeskException(QStringLiteral("The file \"%1\" cannot be read.\n%2").arg(fileName, reason)),
        p_FileName(fileName) {}
  const QString& fileName() const { return p_FileName; }

 private:
  QString p_FileName;
};
