#include "VeskJobRoad.h"

#include <QFileInfo>

#include <algorithm>

#include "VeskJob.h"
#include "VeskMessageDialogs.h"

QString JobRoadNotAvailableText() {
  return QStringLiteral("Jobs cannot be created or opened in this build of ZURIruvoz yet.\r\n"
                        "Choose \"Open with no job\" to work with the settings and users.");
}

namespace {
bool Refuse() {
  ShowMessageNoDimmer(JobRoadNotAvailableText());
  return false;
}
}  // namespace

bool VeskNoJobRoad::CreateNewJob(QWidget*) { return Refuse(); }
bool VeskNoJobRoad::OpenLastJob(QWidget*, bool) { return Refuse(); }
bool VeskNoJobRoad::OpenJobWithDialog(QWidget*) { return Refuse(); }
bool VeskNoJobRoad::OpenRecentJob(QWidget*, int) { return Refuse(); }

bool VeskNoJobRoad::AnyJobFileReadOnly(const QString& dataPath, const QString& fileName) const {
  const QFileInfo job(dataPath + fileName + VeskJobClass::Extension());
  return job.exists() && !job.isWritable();
}

// ---------------------------------------------------------------------------

#include <QCryptographicHash>
#include <QDateTime>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QDir>
#include <QTemporaryDir>

#include <memory>

#include "VeskExceptions.h"
#include "VeskFileUtils.h"
#include "VeskJob.h"
#include "VeskJobFiles.h"
#include "VeskKeepModifiedFlags.h"
#include "VeskMessages.h"
#include "VeskModel.h"
#include "VeskRecentFiles.h"
#include "VeskSystemData.h"
#include "VeskTextUtils.h"
#include "VeskXMLWriter.h"

namespace {
const QString kRoadOldJobExt = QStringLiteral(".VJB");

const QString& CorruptedJobText() {
  static const QString t = QStringLiteral(
      "It looks like that saved Job file is corrupted.\r\nWe recommend that you save this Job again.");
  return t;
}

const QString& ReadOnlyJobText() {
  static const QString t = QStringLiteral(
      "It looks like that some of Job files are marked READ ONLY.\r\nWe recommend that you change all file "
      "attributes to allow writing to the file.");
  return t;
}

bool RoadFileExists(const QString& path) { return QFileInfo(path).isFile(); }

bool JobFileExists(const QString& folder, const QString& name) {
  return RoadFileExists(folder + name + VeskJobClass::Extension()) || RoadFileExists(folder + name + kRoadOldJobExt);
}

// When the working folder's files were last written: ", at 14:02 on
// 30/12/2026", nothing for an empty folder.
QString BackupAgeText(const QString& folder) {
  QDateTime newest;
  for (const QFileInfo& f : QDir(folder).entryInfoList(QDir::Files))
    if (!newest.isValid() || f.lastModified() > newest) newest = f.lastModified();
  return newest.isValid() ? QStringLiteral(", at ") + newest.toString(QStringLiteral("HH:mm 'on' d/MM/yyyy")) : QString();
}

bool RoadAskYesNo(const QString& text) {
  return MessageDialog(text, VeskMsgDlgType::mtConfirmation, mbYes | mbNo) == mrYes;
}

// The files the job model writes for a save: its own and each modified module's.
QStringList PendingModelFiles(const VeskModelClass& model, const QString& name) {
  QStringList files = {name + VeskModelClass::Extension()};
  for (const VeskJobModuleInfo& info : JobModuleTable())
    if (const VeskCommonBaseModelClass* m = model.moduleModel(info.module); m && m->modified())
      files << name + info.extension;
  return files;
}

// The model files of a job that the opening reads: the job model's and each
// module's.
QStringList JobModelExtensions() {
  QStringList extensions = {VeskModelClass::Extension()};
  for (const VeskJobModuleInfo& info : JobModuleTable()) extensions << info.extension;
  return extensions;
}

// The job's model files and its archive unpacked over them, in a folder of
// this reader's own: a job open view-only lives in another user's folder,
// where nothing may be unpacked or deleted. Null when it cannot be made.
std::unique_ptr<QTemporaryDir> UnpackedJobCopy(const QString& folder, const QString& name) {
  auto copy = std::make_unique<QTemporaryDir>();
  if (!copy->isValid()) return nullptr;
  const QString to = copy->path() + QLatin1Char('/');
  QStringList files = JobModelExtensions();
  files << QStringLiteral(".zip");
  for (const QString& e : files)
    if (RoadFileExists(folder + name + e) && !QFile::copy(folder + name + e, to + name + e)) return nullptr;
  if (!ExtractJobArchive(to, name, true)) return nullptr;
  return copy;
}

// A module's model does not mark the job model (models modify no parent):
// its edits count for a save all the same.
bool ModelTreeModified(const VeskModelClass& model) {
  if (model.modified()) return true;
  for (const VeskJobModuleInfo& info : JobModuleTable())
    if (const VeskCommonBaseModelClass* m = model.moduleModel(info.module); m && m->modified()) return true;
  return false;
}

// A digest of what a model's file holds, without the view state it keeps
// (the current mark and span) and the contents the last print listed,
// which every print makes again: their change is nothing to save. The
// file's text goes into the digest as it is written, never held whole.
// The digest only tells the session's own edits from what was opened or
// saved, a change detector and no seal against anyone, so the fastest of
// Qt's serves: SHA-1, four times SHA-256's speed here (55 ms for the 55 MB
// of 5,000 marks).
QByteArray ModelContent(VeskBaseModelClass& model) {
  static const QStringList viewState = {QStringLiteral("CurrentMemberIndex"), QStringLiteral("LastMemberIndex"),
                                        QStringLiteral("currentMemberXSpanIndex"),
                                        QStringLiteral("currentMemberYSpanIndex")};
  static const QStringList lastContents = {QStringLiteral("VeskReportSummaryClass")};
  QCryptographicHash digest(QCryptographicHash::Sha1);
  const VeskKeepModifiedFlags keep;
  VeskXMLWriter writer;
  writer.SetSink(
      [&digest](QStringView text) {
        digest.addData(QByteArrayView(reinterpret_cast<const char*>(text.utf16()), text.size() * 2));
      },
      viewState, lastContents);
  model.SaveToWriter(writer);
  return digest.result();
}

// The digests of the model tree's files: the job model's first, then each
// module's in the table's order (an empty one for a module without a model).
VeskJobRoadClass::ModelTreeDigest ModelTreeContent(VeskModelClass& model) {
  VeskJobRoadClass::ModelTreeDigest digests;
  digests[0] = ModelContent(model);
  for (const VeskJobModuleInfo& info : JobModuleTable())
    if (VeskCommonBaseModelClass* m = model.moduleModel(info.module)) digests[1 + info.module] = ModelContent(*m);
  return digests;
}

bool NoDigest(const VeskJobRoadClass::ModelTreeDigest& digests) { return digests[0].isEmpty(); }

// A digest of what the job file holds, without the saved time every write
// of the file moves on.
QByteArray JobFileContent(VeskJobClass& job) {
  static const QRegularExpression savedTime(QStringLiteral(" SavedDateTime=\"[^\"]*\""));
  const VeskKeepModifiedFlags keep;
  const QByteArray bytes = job.SaveToBytes();
  QString text = QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()), bytes.size() / 2);
  text.remove(savedTime);
  return QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256);
}

void ResetModelTree(VeskModelClass& model) {
  model.ReSetModified();
  if (model.modelSystemData()) model.modelSystemData()->ReSetModified();
  for (const VeskJobModuleInfo& info : JobModuleTable())
    if (VeskCommonBaseModelClass* m = model.moduleModel(info.module)) m->ReSetModified();
}
}  // namespace

QString VeskJobsFolder(const VeskSystemDataClass* settings) {
  const QString last = settings ? settings->lastDataPath() : QString();
  if (!last.trimmed().isEmpty() && QFileInfo(last).isDir()) return FolderWithSeparator(last);
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (!documents.isEmpty() && QFileInfo(documents).isDir()) return FolderWithSeparator(documents);
  return FolderWithSeparator(QDir::homePath());
}

QString JobFileNameLengthError(const QString& chosenFile) {
  const QFileInfo info(chosenFile);
  const QString name = info.completeBaseName();
  if (name.size() > MaxJobFileNameLength)
    return QStringLiteral("The file name entered is too long.\r\nPlease enter file name with length less than or "
                          "equal to ") +
           QString::number(MaxJobFileNameLength) + QStringLiteral(".");
  const QString lockPath = FolderWithSeparator(info.absolutePath()) + name + QStringLiteral(".LOC");
  if (lockPath.size() > MaxJobPathLength)
    return QStringLiteral("The total file path name entered is too long.\r\nPlease enter file path name with "
                          "length less than or equal to ") +
           QString::number(MaxJobPathLength) + QStringLiteral(".");
  return {};
}

VeskJobRoadClass::VeskJobRoadClass(IVeskJobRoadView& view, std::function<VeskSystemDataClass*()> settings,
                                   QString workingFolder)
    : p_View(view), p_Settings(std::move(settings)), p_WorkingFolder(FolderWithSeparator(std::move(workingFolder))) {}

VeskJobRoadClass::~VeskJobRoadClass() = default;

QString VeskJobRoadClass::dataBaseFolder() const {
  VeskSystemDataClass* s = settings();
  return s ? FolderWithSeparator(s->dataBaseSystemPath()) : QString();
}

bool VeskJobRoadClass::viewOnly() const {
  const VeskSystemDataClass* s = settings();
  return s && s->openInViewMode();
}

QString VeskJobRoadClass::rescueFolder() const {
  const VeskSystemDataClass* s = settings();
  return s ? JobRescueFolder(s->lastDataPath(), s->lastFileName()) : QString();
}

// Job details written to the working folder count too: they reach the job
// folder only with a save.
bool VeskJobRoadClass::IsModelModified() const {
  return (p_Model && ModelTreeModified(*p_Model)) || (p_Job && p_JobPending);
}

void VeskJobRoadClass::TakeAsUnchanged() {
  if (!p_Model) return;
  ResetModelTree(*p_Model);
  if (!NoDigest(p_SavedContent)) p_SavedContent = ModelTreeContent(*p_Model);
}

bool VeskJobRoadClass::TakeAsUnchangedIfNoChange() {
  if (HasChangesToSave()) return false;
  // Marked modified, the models were found to hold what the saved digest
  // says: it stands, and is not worked out again.
  if (p_Model && ModelTreeModified(*p_Model)) ResetModelTree(*p_Model);
  else TakeAsUnchanged();
  return true;
}

bool VeskJobRoadClass::HasChangesToSave() const {
  // A working save writes the job file again however little changed: only
  // a change of what it holds is one to save.
  if (p_Job && p_JobPending && (p_SavedJobContent.isEmpty() || JobFileContent(*p_Job) != p_SavedJobContent))
    return true;
  if (!p_Model || !ModelTreeModified(*p_Model)) return false;
  return NoDigest(p_SavedContent) || ModelTreeContent(*p_Model) != p_SavedContent;
}

QString VeskJobRoadClass::SavedFileOfModule(VeskJobModuleSet module) const {
  const VeskSystemDataClass* s = settings();
  VeskCommonBaseModelClass* m = p_Model ? p_Model->moduleModel(module) : nullptr;
  const QByteArray& saved = p_SavedContent[1 + module];
  if (!s || !m || viewOnly() || NoDigest(p_SavedContent) || saved.isEmpty()) return QString();
  // A model of another kind than the module's writes another file.
  const QString extension = QString::fromLatin1(JobModuleInfo(module).extension);
  if (m->dataExtensionXML().compare(extension, Qt::CaseInsensitive) != 0) return QString();
  const QString file = s->lastDataPath() + s->lastFileName() + extension;
  if (!RoadFileExists(file)) return QString();
  // Unmodified since it was read or written, it holds what the file holds.
  return !m->modified() || ModelContent(*m) == saved ? file : QString();
}

bool VeskJobRoadClass::AnyJobFileReadOnly(const QString& dataPath, const QString& fileName) const {
  return ::AnyJobFileReadOnly(dataPath, fileName);
}

void VeskJobRoadClass::FreeJob() {
  p_SavedContent = {};
  p_SavedJobContent.clear();
  p_Model.reset();
  p_Job.reset();
  p_JobPending = false;
}

void VeskJobRoadClass::ReleaseJobLock(const QString& folder, const QString& name) const {
  const VeskSystemDataClass* s = settings();
  if (!s || viewOnly() || (folder + name).trimmed().isEmpty()) return;
  DeleteOwnJobLock(JobLockFileName(folder, name), JobLockUserName(*s));
}

bool VeskJobRoadClass::AskOpenLocked(const QString& folder, const QString& name, bool& open) const {
  VeskSystemDataClass* s = settings();
  QString user;
  if (!s || !ReadLockFileUser(JobLockFileName(folder, name), user)) return false;
  if (user.compare(JobLockUserName(*s), Qt::CaseInsensitive) == 0) return true;
  const QString text = QStringLiteral("Project (") + name +
                       QStringLiteral(") appears to have been opened by another user (") + user +
                       QStringLiteral(").\r\nDo you wish to open Project in View Only Mode?");
  if (RoadAskYesNo(text))
    s->systemData.JobInUse = true;
  else
    open = false;
  return true;
}

bool VeskJobRoadClass::ValidateAndCopy(const QString& fileName, const QString& targetFolder, bool validate) const {
  if (validate && !ValidateDataFile(p_WorkingFolder + fileName, p_View.StatusProgress())) return false;
  return ReplaceFileCopy(p_WorkingFolder, fileName, targetFolder, fileName);
}

void VeskJobRoadClass::PackArchives(const QString& folder, const QString& name) const {
  PackJobArchive(folder, name, false, true);
  const QString rescue = JobRescueFolder(folder, name);
  if (QDir(rescue).exists()) PackJobArchive(rescue, name, false, true);
}

void VeskJobRoadClass::DeleteWorkingFolder() {
  if (QDir(p_WorkingFolder).exists()) DeleteFolder(p_WorkingFolder, true);
}

void VeskJobRoadClass::ShowCorruptedJobMessage() const { ShowMessageNoDimmer(CorruptedJobText()); }

void VeskJobRoadClass::WriteJobFile(VeskJobClass& job, const QString& fileName) const {
  // The saved time tells the opening whether the newest backup is older
  // than the job: every write moves it on, by a second at least, as the
  // file keeps whole seconds.
  const TDateTime now = QDateTimeToDateTime(QDateTime::currentDateTime());
  job.setSavedDateTime(std::max(now, job.savedDateTime() + 1.0 / 86400.0));
  job.SaveToFile(fileName, p_View.StatusProgress());
}

bool VeskJobRoadClass::WriteJobToWorkingFolder() {
  VeskSystemDataClass* s = settings();
  if (!p_Job || !s) return false;
  if (!CreateFolder(p_WorkingFolder)) {
    p_SaveFailure = QStringLiteral("The folder \"%1\" could not be made.").arg(QDir::toNativeSeparators(p_WorkingFolder));
    return false;
  }
  try {
    WriteJobFile(*p_Job, p_WorkingFolder + s->lastFileName());
  } catch (const EVeskException& e) {
    p_SaveFailure = QStringLiteral("\"%1\": %2")
                        .arg(QDir::toNativeSeparators(p_WorkingFolder + s->lastFileName() + VeskJobClass::Extension()),
                             e.message());
    return false;
  }
  p_JobPending = true;
  return true;
}

// ---- new job ---------------------------------------------------------------

bool VeskJobRoadClass::CreateNewJob(QWidget*) {
  p_View.QuerySaveJobChanges();
  if (!EditJobDetails(true)) return HasJob();
  try {
    CreateNewJobModel();
    if (!SaveJob()) throw EVeskException(QStringLiteral("The new job was not saved."));
    if (!viewOnly()) WriteJobLock(*settings());
    p_View.DoAfterNewJob();
  } catch (const EVeskException&) {
    ShowMessageNoDimmer(QStringLiteral("ZURIruvoz failed to create new job."));
    p_View.CloseWindow();
    return false;
  }
  return true;
}

void VeskJobRoadClass::CreateNewJobModel() {
  VeskSystemDataClass* s = settings();
  InitialModel = true;
  p_Model.reset();
  p_Model = CreateModel(nullptr, s, p_View.StatusProgress(), s->lastFileName(), s->lastDataPath(), dataBaseFolder());
  // A new job has no model file yet: the first save writes it.
  p_Model->SetModified();
  p_View.DoOnModelChanged();
  CreateFolder(p_WorkingFolder);
}

bool VeskJobRoadClass::EditJobDetails(bool newJob) {
  VeskSystemDataClass* s = settings();
  if (!s || (!newJob && !p_Job)) return false;
  const QString oldFolder = s->lastDataPath(), oldName = s->lastFileName();
  const bool wasViewOnly = viewOnly();
  std::unique_ptr<VeskJobClass> fresh;
  if (newJob) fresh = CreateVeskJob(nullptr, p_View.StatusProgress(), oldName, oldFolder, dataBaseFolder());
  VeskJobClass& edited = newJob ? *fresh : *p_Job;
  if (!p_View.RunJobDetailsEditor(edited, newJob)) return false;

  if (newJob) {
    if (p_Job && !wasViewOnly && !p_LoadProblem) {
      // The job being left is written back through the working folder.
      p_Job->setZipJobFiles(s->systemData.ZipJobFiles);
      bool written = false;
      try {
        WriteJobFile(*p_Job, p_WorkingFolder + oldName);
        written = true;
      } catch (const EVeskException&) {
      }
      if (written) ValidateAndCopy(oldName + VeskJobClass::Extension(), oldFolder, s->systemData.ValidateJobFiles);
      if (p_Job->zipJobFiles()) PackArchives(oldFolder, oldName);
    }
    DeleteWorkingFolder();
    FreeJob();
    // The archive of a job this one overwrites would be unpacked over the
    // new job's files at its next opening.
    const QString staleArchive = s->lastDataPath() + s->lastFileName() + QStringLiteral(".zip");
    if (RoadFileExists(staleArchive)) DeleteFileWithMessage(staleArchive);
    p_Job = std::move(fresh);
    p_LoadProblem = false;
    // The new job is this user's, whatever the one left was.
    s->systemData.JobInUse = false;
    p_Job->setZipJobFiles(s->systemData.ZipJobFiles);
    // The editor has made the new job the last file: its file goes through
    // the working folder like every other write of a job.
    if (!WriteJobToWorkingFolder() || !CommitJobFile()) return false;
  } else if (!wasViewOnly) {
    p_Job->setZipJobFiles(s->systemData.ZipJobFiles);
    if (!WriteJobToWorkingFolder() ||
        (s->systemData.ValidateJobFiles &&
         !ValidateDataFile(p_WorkingFolder + s->lastFileName() + VeskJobClass::Extension(), p_View.StatusProgress())))
      ShowCorruptedJobMessage();
  }
  p_View.DoAfterJobDetailsChanged();
  return true;
}

// ---- opening -----------------------------------------------------------------

bool VeskJobRoadClass::OpenLastJob(QWidget*, bool unpackArchive) { return OpenLastJobChecked(unpackArchive); }

bool VeskJobRoadClass::OpenLastJobChecked(bool unpackArchive) {
  VeskSystemDataClass* s = settings();
  if (!s) return false;
  const QString folder = s->lastDataPath(), name = s->lastFileName();
  // A Cancel of the picker leaves the suite running, without a job.
  auto offerDialog = [this] {
    OpenJobWithDialog();
    return HasJob();
  };
  if ((folder + name).trimmed().isEmpty() || !JobFileExists(folder, name)) {
    ShowMessageNoDimmer(QStringLiteral("Program failed to find last job file."));
    return offerDialog();
  }
  InitialModel = true;
  p_LoadProblem = false;
  bool open = true;
  if (!viewOnly()) AskOpenLocked(folder, name, open);
  bool recover = false;
  if (open && !viewOnly() && Initialize && QDir(p_WorkingFolder).exists()) {
    recover = RoadAskYesNo(
        QStringLiteral("Project (") + name + QStringLiteral(") appears to have closed unexpectedly. \r\n") +
        QStringLiteral("Do you wish to load files from the temporary backup?\r\n") +
        QStringLiteral("(If you choose 'No' then you will loose any changes made\r\n") +
        QStringLiteral("upto the interruption in your last session. 'Yes' will recover\r\n") +
        QStringLiteral("work done upto the last edit saved to the backup") + BackupAgeText(p_WorkingFolder) +
        QStringLiteral(".)"));
    // Declined: the copies of the last run must never reach the job folder.
    if (!recover) DeleteWorkingFolder();
  }
  if (!open) return offerDialog();
  try {
    LoadJobAndModel(unpackArchive, recover);
  } catch (const EVeskException& e) {
    FreeJob();
    p_LoadProblem = true;
    ShowMessageNoDimmer(e.message());
    return offerDialog();
  }
  const QString pastFolder = s->pastDataPath(), pastName = s->pastFileName();
  if ((pastFolder + pastName).compare(folder + name, Qt::CaseInsensitive) != 0) ReleaseJobLock(pastFolder, pastName);
  if (!viewOnly()) WriteJobLock(*s);
  p_View.DoAfterJobOpened();

  if (!viewOnly() && IsJobBackupDue(recover)) {
    const bool zip = p_Job->zipJobFiles();
    if (zip) PackJobArchive(folder, name, false, false);
    RotateJobBackups(folder, name, zip, *s);
    if (zip) QFile::remove(folder + name + QStringLiteral(".zip"));
  }
  if (!viewOnly() && Initialize) {
    const QString db = dataBaseFolder();
    // Only a missing marker is made here: saving a library or the settings
    // stamps them, so unchanged files are not backed up again.
    if (!programFolder.isEmpty()) CreateSystemDataMarkerIfMissing(programFolder);
    if (!db.isEmpty()) CreateCommonDataMarkerIfMissing(db);
    if (!db.isEmpty() && CommonDataBackupIsDue(db)) BackupCommonData(db, *s);
    if (!programFolder.isEmpty() && SystemDataBackupIsDue(programFolder)) BackupSystemData(programFolder, *s);
  }
  Initialize = false;
  return true;
}

void VeskJobRoadClass::LoadJobAndModel(bool unpackArchive, bool fromWorkingFolder) {
  VeskSystemDataClass* s = settings();
  const QString folder = s->lastDataPath(), name = s->lastFileName(), db = dataBaseFolder();
  FreeJob();
  const bool jobFromWork = fromWorkingFolder && RoadFileExists(p_WorkingFolder + name + VeskJobClass::Extension());
  p_Job = LoadJobFile(db, jobFromWork ? p_WorkingFolder : folder, name, s, p_View.StatusProgress());
  // A job file recovered from the working folder is not in the job folder yet.
  if (!jobFromWork) p_SavedJobContent = JobFileContent(*p_Job);
  // The archives go only once the model has been read from their files.
  QStringList unpacked;
  std::unique_ptr<QTemporaryDir> viewCopy;
  if (p_Job->zipJobFiles() && unpackArchive) {
    // An archive that cannot be unpacked keeps the job closed: opened
    // without its files, its next save would pack over them.
    if (viewOnly()) viewCopy = UnpackedJobCopy(folder, name);
    if (viewOnly() ? !viewCopy : !ExtractJobArchive(folder, name, false))
      throw EJobFileReadError(folder + name + QStringLiteral(".zip"),
                              QStringLiteral("The job's archive cannot be unpacked; the job is not opened."));
    if (!viewCopy) {
      unpacked << folder;
      if (QDir(rescueFolder()).exists() && ExtractJobArchive(rescueFolder(), name, false)) unpacked << rescueFolder();
    }
  }
  if (fromWorkingFolder) {
    // The working folder's copies win; what it lacks comes from the job folder.
    for (const QString& e : JobModelExtensions())
      if (!RoadFileExists(p_WorkingFolder + name + e) && RoadFileExists(folder + name + e))
        CopyFileWithMessage(folder + name + e, p_WorkingFolder + name + e, false);
  }
  const QString readFolder =
      fromWorkingFolder ? p_WorkingFolder : viewCopy ? viewCopy->path() + QLatin1Char('/') : folder;
  p_Model = LoadJobModel(fromWorkingFolder, db, p_WorkingFolder, s, p_Job.get(), p_View.StatusProgress(), name,
                         readFolder, moduleReadOrder);
  for (const QString& f : unpacked) DeleteFileWithMessage(f + name + QStringLiteral(".zip"));
  // Recovered, unpacked aside or not, the model belongs to the job folder.
  if (readFolder != folder) p_Model->SetDataPaths(db, folder, name);
  // Recovered work lives only in the working folder until it is saved.
  p_SavedContent = fromWorkingFolder ? ModelTreeDigest() : ModelTreeContent(*p_Model);
  if (fromWorkingFolder) {
    p_Model->SetModified();
    for (const VeskJobModuleInfo& info : JobModuleTable())
      if (VeskCommonBaseModelClass* m = p_Model->moduleModel(info.module);
          m && RoadFileExists(p_WorkingFolder + name + info.extension))
        m->SetModified();
  }
  CreateFolder(p_WorkingFolder);
  p_View.DoOnModelChanged();
}

bool VeskJobRoadClass::IsJobBackupDue(bool fromWorkingFolder) const {
  const VeskSystemDataClass* s = settings();
  if (fromWorkingFolder || !s || !p_Job) return false;
  const QString folder = s->lastDataPath(), name = s->lastFileName();
  if (folder.contains(QStringLiteral("(backups)")) || folder.contains(QStringLiteral("(Rescue)"))) return false;
  const QString newest = JobBackupFolder(folder, name, 1);
  if (!RoadFileExists(JobFilePath(newest, name + VeskJobClass::Extension()))) return true;
  try {
    std::unique_ptr<VeskJobClass> backup = LoadJobFile(dataBaseFolder(), newest, name, settings(), nullptr);
    return backup->savedDateTime() != p_Job->savedDateTime();
  } catch (const EVeskException&) {
    return true;
  }
}

bool VeskJobRoadClass::OpenJob(const QString& folder2, const QString& name2) {
  VeskSystemDataClass* s = settings();
  if (!s) return false;
  // Whether the job being left was open view-only, before the flag is reset.
  const bool leftViewOnly = viewOnly();
  s->systemData.JobInUse = false;
  bool open = true;
  AskOpenLocked(folder2, name2, open);
  if (!open) {
    s->systemData.JobInUse = leftViewOnly;
    OpenJobWithDialog();
    return true;
  }
  const bool openViewOnly = viewOnly();
  const QString folder = s->lastDataPath(), name = s->lastFileName();
  s->SetPastFileData(folder, name);
  try {
    bool valid = true;
    if (p_Job && !leftViewOnly && !p_LoadProblem) {
      p_Job->setZipJobFiles(s->systemData.ZipJobFiles);
      WriteJobFile(*p_Job, p_WorkingFolder + name);
      valid = ValidateAndCopy(name + VeskJobClass::Extension(), folder, s->systemData.ValidateJobFiles) ||
              !s->systemData.ValidateJobFiles;
    }
    if (p_Job && !leftViewOnly && p_Job->zipJobFiles()) PackArchives(folder, name);
    if (!valid) {
      s->systemData.JobInUse = leftViewOnly;
      ShowCorruptedJobMessage();
      OpenJobWithDialog();
      return true;
    }
    // The lock of the job left goes while its name is still the last one.
    if (!leftViewOnly && p_Job) {
      s->systemData.JobInUse = false;
      ReleaseJobLock(folder, name);
    }
    s->systemData.JobInUse = openViewOnly;
    DeleteWorkingFolder();
    FreeJob();
    s->SetLastFileData(folder2, name2);
    OpenLastJobChecked(true);
  } catch (const EVeskException& e) {
    ShowMessageNoDimmer(e.message());
    s->SetLastFileData(folder, name);
    p_View.CloseWindow();
    return false;
  }
  return true;
}

bool VeskJobRoadClass::OpenRecentJob(QWidget*, int index) {
  VeskSystemDataClass* s = settings();
  const VeskFileDataClass* f = s ? s->GetLastFile(index) : nullptr;
  const QString folder = f ? f->lastDataPath() : QString(), name = f ? f->lastFileName() : QString();
  if ((folder + name).trimmed().isEmpty() || !JobFileExists(folder, name)) {
    ShowMessageNoDimmer(
        QStringLiteral("ZURIruvoz failed to find the last job file.\r\nPlease check that the file location has not be "
                       "changed"));
    return false;
  }
  p_View.QuerySaveJobChanges();
  if (::AnyJobFileReadOnly(folder, name)) {
    ShowMessageNoDimmer(ReadOnlyJobText());
    return false;
  }
  OpenJob(folder, name);
  return HasJob();
}

bool VeskJobRoadClass::OpenJobWithDialog(QWidget*) { return OpenJobWithDialog(); }

bool VeskJobRoadClass::OpenJobWithDialog() {
  const VeskSystemDataClass* s = settings();
  const QString chosen = p_View.ChooseJobFileToOpen(VeskJobsFolder(s));
  if (chosen.trimmed().isEmpty()) return false;
  const QFileInfo info(chosen);
  const QString folder = FolderWithSeparator(info.absolutePath()), name = info.completeBaseName();
  if (::AnyJobFileReadOnly(folder, name)) {
    ShowMessageNoDimmer(ReadOnlyJobText());
    return false;
  }
  if (!OpenJob(folder, name)) return true;
  const QString upper = folder.toUpper();
  if (upper.contains(QStringLiteral("(BACKUP"))) {
    ShowMessageNoDimmer(QStringLiteral("It looks like you loaded Job from Job Backup directory.\r\nIt is reccommended "
                                       "that you save the Job to another directory."));
    SaveJobAs();
  } else if (upper.contains(QStringLiteral("(RESCUE)"))) {
    ShowMessageNoDimmer(QStringLiteral("It looks like you loaded Job from Job Rescue directory.\r\nIt is reccommended "
                                       "that you save the Job to another directory."));
    SaveJobAs();
  }
  return HasJob();
}

// ---- saving --------------------------------------------------------------------

bool VeskJobRoadClass::SaveJob(QWidget*) { return SaveJob(); }

bool VeskJobRoadClass::SaveJob() {
  const VeskSystemDataClass* s = settings();
  if (!s) return false;
  if (s->lastFileName().trimmed().isEmpty()) return SaveJobAs();
  if (viewOnly()) return false;
  if (!SaveToWorkingDirectory()) {
    // The file and the reason, so that the user can act on them; the job
    // folder's files are untouched.
    ShowMessageNoDimmer(QStringLiteral("It looks like that error appeared while saving this Job.\r\n") +
                        (p_SaveFailure.isEmpty() ? QString() : p_SaveFailure + QStringLiteral("\r\n")) +
                        QStringLiteral("We recommend that you save this Job again."));
    return false;
  }
  const bool saved = CommitJobFile() && CommitSavedFiles();
  // A module whose file could not be read when the job was opened keeps its
  // new work only in a job saved under another name or folder.
  const QString refused = TakeRefusedSaves();
  if (refused.isEmpty()) return saved;
  if (RoadAskYesNo(refused + QStringLiteral("\r\nDo you wish to save the job under another name (Save As) to keep "
                                            "them?")))
    return SaveJobAs();
  return false;
}

QString VeskJobRoadClass::TakeRefusedSaves() {
  QStringList refused;
  if (p_Model)
    for (const VeskJobModuleInfo& info : JobModuleTable())
      if (VeskCommonBaseModelClass* m = p_Model->moduleModel(info.module); m && m->saveRefused()) {
        m->ClearSaveRefused();
        refused << QStringLiteral("The %1 file \"%2\" could not be read when the job was opened, so it is not saved "
                                  "over: the changes to the %1 module are not saved.")
                       .arg(JobModuleTitle(info.module), QDir::toNativeSeparators(m->unreadFile()));
      }
  return refused.join(QStringLiteral("\r\n"));
}

bool VeskJobRoadClass::SaveToWorkingDirectory() {
  const VeskSystemDataClass* s = settings();
  p_SaveFailure.clear();
  if (!s) return false;
  if (!CreateFolder(p_WorkingFolder)) {
    p_SaveFailure = QStringLiteral("The folder \"%1\" could not be made.").arg(QDir::toNativeSeparators(p_WorkingFolder));
    return false;
  }
  if (!p_Model || !ModelTreeModified(*p_Model)) return true;
  const QString name = s->lastFileName();
  // The job file goes with every save, stamped with its time.
  if (p_Job && !WriteJobToWorkingFolder()) return false;
  // Writing a model clears its flag: the modules written are marked again
  // below, or the commit would leave their files behind.
  QList<VeskCommonBaseModelClass*> modules;
  for (const VeskJobModuleInfo& info : JobModuleTable())
    if (VeskCommonBaseModelClass* m = p_Model->moduleModel(info.module); m && m->modified()) modules << m;
  const auto keepModified = [&] {
    p_Model->SetModified();
    for (VeskCommonBaseModelClass* m : modules) m->SetModified();
  };
  try {
    p_Model->SaveToFileAll(p_WorkingFolder + name, p_View.StatusProgress());
    p_Model->SaveToFile(p_WorkingFolder + name, p_View.StatusProgress());
  } catch (const EVeskException& e) {
    p_SaveFailure = QStringLiteral("\"%1\": %2").arg(QDir::toNativeSeparators(p_WorkingFolder + name), e.message());
    keepModified();
    return false;
  }
  // Stays modified until the commit.
  keepModified();
  const QString rescue = rescueFolder();
  const QString modelFile = name + VeskModelClass::Extension();
  CreateFolder(rescue);
  CopyToRescueFolder(p_WorkingFolder, modelFile, rescue, true, s->systemData.ValidateJobFiles, p_View.StatusProgress());
  return true;
}

QString JobRescueFolder(const QString& jobFolder, const QString& jobName) {
  return jobFolder + jobName + QStringLiteral("(Rescue)/");
}

QString JobLastBackupFolder(const QString& jobFolder, const QString& jobName) {
  return FolderWithSeparator(JobBackupFolder(jobFolder, jobName, 1));
}

bool CopyToRescueFolder(const QString& workingFolder, const QString& file, const QString& rescueFolder,
                        bool onlyOverSmaller, bool validate, VeskProgressClass* progress) {
  if (!QDir(rescueFolder).exists()) return false;
  // A larger rescue copy may hold work a damaged or emptied save lost.
  if (onlyOverSmaller && GetFileSize64(rescueFolder + file) >= GetFileSize64(workingFolder + file)) return false;
  if (validate && !ValidateDataFile(workingFolder + file, progress)) return false;
  return ReplaceFileCopy(workingFolder, file, rescueFolder, file);
}

bool VeskJobRoadClass::CommitJobFile() {
  const VeskSystemDataClass* s = settings();
  if (!p_Job || !s) return true;
  const QString file = s->lastFileName() + VeskJobClass::Extension();
  if (!RoadFileExists(p_WorkingFolder + file)) return true;
  if (s->systemData.ValidateJobFiles && !ValidateDataFile(p_WorkingFolder + file, p_View.StatusProgress())) {
    ShowCorruptedJobMessage();
    return false;
  }
  if (!ReplaceFileCopy(p_WorkingFolder, file, s->lastDataPath(), file)) return false;
  p_JobPending = false;
  p_SavedJobContent = JobFileContent(*p_Job);
  return true;
}

bool VeskJobRoadClass::CommitSavedFiles() {
  const VeskSystemDataClass* s = settings();
  if (!p_Model || !ModelTreeModified(*p_Model) || !s) return true;
  const QString name = s->lastFileName();
  QStringList files;
  // A module refused its save: no file of its reaches the job folder, an
  // older working copy neither.
  QStringList refused;
  for (const VeskJobModuleInfo& info : JobModuleTable())
    if (const VeskCommonBaseModelClass* m = p_Model->moduleModel(info.module); m && m->saveRefused())
      refused << name + QString::fromLatin1(info.extension);
  for (const QString& f : PendingModelFiles(*p_Model, name))
    if (RoadFileExists(p_WorkingFolder + f) && !refused.contains(f, Qt::CaseInsensitive)) files << f;
  // Every file is checked before any reaches the job folder.
  if (s->systemData.ValidateJobFiles)
    for (const QString& f : files)
      if (!ValidateDataFile(p_WorkingFolder + f, p_View.StatusProgress())) {
        // The beam/column file is named as its windows name it.
        const bool comp = f.endsWith(QLatin1String(JobModuleInfo(jm_Comp).extension), Qt::CaseInsensitive);
        ShowMessageNoDimmer(QStringLiteral("It looks like that saved %1 file is corrupted.\r\nWe recommend that you "
                                           "save this Job again.")
                                .arg(comp ? QStringLiteral("Comp Model") : QStringLiteral("Model")));
        return false;
      }
  // The model file last: a job whose model file is new has all its files new.
  files.move(0, files.size() - 1);
  for (const QString& f : files)
    if (!ReplaceFileCopy(p_WorkingFolder, f, s->lastDataPath(), f)) return false;
  ResetModelTree(*p_Model);
  p_SavedContent = ModelTreeContent(*p_Model);
  // What a refused module holds is still to be saved.
  for (const VeskJobModuleInfo& info : JobModuleTable())
    if (VeskCommonBaseModelClass* m = p_Model->moduleModel(info.module); m && m->saveRefused()) {
      m->SetModified();
      p_SavedContent = {};
    }
  p_View.DoAfterSave();
  return true;
}

bool VeskJobRoadClass::ConfirmSaveFolder(const QString& chosenFile) const {
  const QString upper = chosenFile.toUpper();
  if (upper.contains(QStringLiteral("(BACKUP")))
    return RoadAskYesNo(QStringLiteral("Selected directory is potentially Job Backup directory and it is Not "
                                       "recommended to save Job data here.\r\nDo you wish to Save Job data here anyway?"));
  if (upper.contains(QStringLiteral("(RESCUE)")))
    return RoadAskYesNo(QStringLiteral("Selected directory is potentially Job Rescue directory and it is Not "
                                       "recommended to save Job data here.\r\nDo you wish to Save Job data here anyway?"));
  return true;
}

bool VeskJobRoadClass::SaveJobAs() {
  VeskSystemDataClass* s = settings();
  if (!s || !p_Job) return false;
  const QString folder = s->lastDataPath(), name = s->lastFileName();
  const QString start = VeskJobsFolder(s);
  QString newFolder, newName;
  for (;;) {
    const QString chosen = p_View.ChooseJobFileToSave(start, folder + name + VeskJobClass::Extension());
    if (chosen.trimmed().isEmpty()) return false;
    const QString tooLong = JobFileNameLengthError(chosen);
    if (!tooLong.isEmpty()) {
      ShowMessageNoDimmer(tooLong);
      continue;
    }
    if (!ConfirmSaveFolder(chosen)) continue;
    const QFileInfo info(chosen);
    newFolder = FolderWithSeparator(info.absolutePath());
    newName = info.completeBaseName();
    QString user;
    if (ReadLockFileUser(JobLockFileName(newFolder, newName), user) &&
        user.compare(JobLockUserName(*s), Qt::CaseInsensitive) != 0) {
      if (RoadAskYesNo(QStringLiteral("Project (") + newName +
                       QStringLiteral(") appears to have been opened by another user (") + user +
                       QStringLiteral(").\r\nDo you wish to save Project with different name?")))
        continue;
      return false;
    }
    break;
  }
  const bool sameJob = (folder + name).compare(newFolder + newName, Qt::CaseInsensitive) == 0;
  // Only a job saved under its own new name leaves view-only: the other
  // user's files are never written.
  if (viewOnly() && sameJob) return false;
  ReleaseJobLock(folder, name);
  s->systemData.JobInUse = false;
  s->SetLastFileData(newFolder, newName);
  if (!sameJob) {
    // The new job's files are its own: a module file the opening could not
    // read stays as it is where it was, and its module is saved anew.
    if (p_Model)
      for (const VeskJobModuleInfo& info : JobModuleTable())
        if (VeskCommonBaseModelClass* m = p_Model->moduleModel(info.module)) m->ForgetUnreadFile();
    ReplaceFileCopy(folder, name + VeskJobClass::Extension(), newFolder, newName + VeskJobClass::Extension());
    CopyJobFilesAs(folder, name, newFolder, false, true, s->systemData.ZipJobFiles, newName);
    if (name.compare(newName, Qt::CaseInsensitive) != 0) p_Job->setCreationDate(QDateTimeToDateTime(QDateTime::currentDateTime()));
    // The new job gets its own job and model file whole, not only copies:
    // the save below writes both once the model counts as modified.
    if (p_Model)
      p_Model->SetModified();
    else
      WriteJobToWorkingFolder();
  }
  const bool saved = SaveToWorkingDirectory() && CommitJobFile() && CommitSavedFiles();
  WriteJobLock(*s);
  if (const QString refused = TakeRefusedSaves(); !refused.isEmpty()) {
    ShowMessageNoDimmer(refused);
    return false;
  }
  return saved;
}

bool VeskJobRoadClass::SaveJobAsTemplate(bool useAsTemplate) {
  if (!p_Job) return false;
  p_Job->setUseAsTemplate(useAsTemplate);
  return SaveJobAs();
}

// ---- closing -------------------------------------------------------------------

void VeskJobRoadClass::CloseJob(const QString&) {
  const VeskSystemDataClass* s = settings();
  if (p_Job && s && !viewOnly()) {
    if (p_Job->zipJobFiles()) PackArchives(s->lastDataPath(), s->lastFileName());
    ReleaseJobLock(s->lastDataPath(), s->lastFileName());
  }
  FreeJob();
  // A normal close leaves no working folder: finding one means a crash.
  DeleteWorkingFolder();
}
