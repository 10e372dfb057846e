/*
 * Moves a job's files between its own folder, a zip archive, numbered backup folders and other
 * targets, and does much the same for the shared libraries and the settings file. A job is a
 * folder plus a base name, and its module files differ in their extension, so the routines build
 * lists of names and hand them to the zip and copy helpers. A zipped backup depends on its order:
 * pack beside the originals, copy the archive, then delete it. Numbered backups share one rotation
 * routine that calls back to fill folder 1. Change markers tell whether a shared backup is due,
 * and a small text file beside the job is its lock.
 */
#include "VeskJobFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>
#include <QTemporaryDir>
#include <functional>
#include <map>

#include <unistd.h>

#include "VeskJobModules.h"
#include "VeskCADData.h"
#include "VeskExceptions.h"
#include "VeskFileUtils.h"
#include "VeskLibraryFile.h"
#include "VeskClientData.h"
#include "VeskLegacyIniFile.h"
#include "VeskMessageDialogs.h"
#include "VeskMessages.h"
#include "VeskProgress.h"
#include "VeskReadBaseModel.h"
#include "VeskSystemData.h"
#include "VeskSystemDataCollection.h"
#include "VeskTextUtils.h"
#include "VeskZip.h"

namespace {

// An empty folder stays empty instead of becoming "/", so a name joined to it stays relative and
// does not land in the root. "a/b" becomes "a/b/", while "a/b/" is returned unchanged.
QString Folder(const QString& folder) {
  if (folder.isEmpty() || folder.endsWith(QLatin1Char('/'))) return folder;
  return folder + QLatin1Char('/');
}

// A folder of that name counts as missing, and so does a link whose target is gone, because
// isFile() follows links.
bool Exists(const QString& file) { return QFileInfo(file).isFile(); }

// The first of the extensions whose file exists, else empty.
QString FirstExisting(const QString& base, const QStringList& extensions) {
  // The order of the list is the priority: a later extension is returned only when none before it
  // has a file.
  for (const QString& e : extensions)
    if (Exists(base + e)) return e;
  return QString();
}

// The module files of a job in packing order, as extensions.
QStringList JobArchiveExtensions(const QString& base, bool olderForms, bool viewerOnly) {
  QStringList out;
  // The empty extension must be dropped here: FirstExisting returns it when nothing matched, and
  // base + "" would test for a file that bears the bare job name.
  auto add = [&](const QString& e) {
    if (!e.isEmpty() && Exists(base + e)) out << e;
  };
  // Older forms are looked for only when the current file is absent. With both X.3FOT and X.FOT in
  // the folder, only X.3FOT is packed; with X.FOT alone, it is packed if olderForms is set.
  auto current = [&](const char* e, const QStringList& older) {
    const QString c = QString::fromLatin1(e);
    if (Exists(base + c))
      out << c;
    else if (olderForms)
      add(FirstExisting(base, older));
  };
  add(QStringLiteral(".3MOD"));
  // A .3NBM stands in for the older set, so the two are not packed together. The older data is
  // spread over several files, which is why they are added one by one and not by taking the first
  // match.
  if (Exists(base + QStringLiteral(".3NBM"))) {
    out << QStringLiteral(".3NBM");
  } else if (olderForms && (Exists(base + QStringLiteral(".NBM")) || Exists(base + QStringLiteral(".3NB")))) {
    add(QStringLiteral(".NBM"));
    add(QStringLiteral(".ANC"));
    add(QStringLiteral(".DLD"));
  }
  current(".3NLD", {QStringLiteral(".LDS"), QStringLiteral(".3LDS"), QStringLiteral(".3LD")});
  // The viewer gets a reduced set. Its .3BRC is taken in the current form only, even when
  // olderForms is set, unlike the .3NLD above, which still falls back to its older forms.
  if (!viewerOnly) {
    current(".3FOT", {QStringLiteral(".FOT")});
    current(".3WND", {QStringLiteral(".WND")});
    current(".3FNT", {QStringLiteral(".FNT")});
    current(".3BDK", {QStringLiteral(".BDX")});
    // These are added whenever they exist, whether or not a .3BDK was found, since they are not
    // alternatives of one another.
    if (olderForms)
      for (const char* e : {".RAM", ".SKT", ".BRK", ".SLB"}) add(QString::fromLatin1(e));
    current(".3BRC", {QStringLiteral(".3TDN"), QStringLiteral(".3TD"), QStringLiteral(".TDN")});
    current(".3CON", {QStringLiteral(".CON")});
  } else {
    add(QStringLiteral(".3BRC"));
  }
  return out;
}

// Every module file a job's archive may hold, current and older forms.
constexpr const char* kJobModuleExtensions[] = {
    ".3MOD", ".3NBM", ".NBM", ".3NB", ".ANC", ".DLD", ".3NLD", ".LDS", ".3LDS", ".3LD",  ".3FOT", ".FOT", ".3WND", ".WND",
    ".3FNT", ".FNT",  ".3BDK", ".BDX", ".RAM", ".SKT", ".BRK",  ".SLB", ".3BRC", ".3TDN", ".3TD",  ".TDN", ".3CON", ".CON"};

// Keeps the archive itself, the .3VJB and the lock out of the zip. A zipped copy of a job
// therefore consists of two files, the .3VJB and the .zip, as JobFilesToCopy lists them.
bool ExcludedFromArchive(const QString& fileName) {
  for (const char* mask : {"*.zip", "*.3VJB", "*.LOC"})
    if (ZipMaskMatches(QString::fromLatin1(mask), fileName)) return true;
  return false;
}

// Shared by the full and the viewer packing, which both write to the same <job>.zip, so one kind
// of archive replaces the other. The result is true only when the archive was written and then
// passed its test.
bool PackJob(const QString& folder, const QString& jobName, bool olderForms, bool deletePacked, bool viewerOnly) {
  const QString base = JobFilePath(folder, jobName);
  const QString zip = base + QStringLiteral(".zip");
  // The archive is written beside the old one and moved over it whole: a
  // failed write keeps the old archive.
  QStringList files;
  for (const QString& e : JobArchiveExtensions(base, olderForms, viewerOnly)) {
    const QString file = base + e;
    if (!ExcludedFromArchive(QFileInfo(file).fileName())) files << file;
  }
  QString reason;
  // The test runs only after a successful write, and the deletion of packed files below is reached
  // only when both succeeded. Moving the deletion ahead of the test could lose the only copy of a
  // module.
  if (!WriteZipArchive(zip, folder, files, &reason) || !TestZipArchive(zip, &reason)) {
    ShowErrorMessage(QStringLiteral("Errors occurred in the archive file"));
    return false;
  }
  if (deletePacked && Exists(zip)) {
    // An archive of 512 bytes or less is itself deleted and the module files stay; from 513 bytes
    // on the packed files go instead. Either way the call still returns true.
    if (QFileInfo(zip).size() <= 512) {
      DeleteFileWithMessage(zip);
    } else {
      // Only what this call packed and the archive lists is deleted.
      const QStringList listed = ListZipArchive(zip);
      // The comparison uses the bare file name and is case-sensitive, so a file stays when the
      // listing spells its name differently or gives it with a folder.
      for (const QString& file : files)
        if (listed.contains(QFileInfo(file).fileName())) DeleteFileWithMessage(file);
    }
  }
  return true;
}

// The files of Folder whose name without its last extension is the job name.
QStringList FilesOfJob(const QString& folder, const QString& jobName) {
  QStringList out;
  const QDir dir(folder);
  // Only the last extension is cut off: "House.old.3MOD" belongs to the job "House.old" and not to
  // "House". Hidden files count too, and the result holds bare names that the caller joins to the
  // folder.
  for (const QFileInfo& fi : dir.entryInfoList(QDir::Files | QDir::Hidden, QDir::Name))
    if (fi.completeBaseName().compare(jobName, Qt::CaseInsensitive) == 0) out << fi.fileName();
  return out;
}

// Copies Source over Target when Source exists, deleting the target first.
void ReplaceCopy(const QString& source, const QString& target) {
  // When the source is missing the target is left alone, so an older copy there survives. Callers
  // that need a clean target must clear it beforehand.
  if (Exists(source)) CopyFileWithMessage(source, target, true);
}

// Keeps Count numbered folders below Parent (1 the newest) and fills a new
// folder 1; a count of 1 only deletes, 0 or less changes nothing.
void RotateNumbered(const QString& parent, const std::function<QString(int)>& numbered, int count,
                    const std::function<void(const QString&)>& fill) {
  // Traced with count 3: folders 3 and up are deleted, 2 becomes 3, 1 becomes 2, and a new 1 is
  // filled. At most three remain. With count 1 the loop at the end does not run at all, so the old
  // folders go and none is made.
  if (count <= 0) return;
  CreateFolder(parent);
  // Without a parent folder there is nothing to rotate, and the existing backups are left
  // untouched.
  if (!QFileInfo(parent).isDir()) return;
  // Every numbered folder from Count on goes, also past a gap in the numbers:
  // a folder's last number names it when Numbered gives back its very name.
  static const QRegularExpression lastNumber(QStringLiteral("(\\d+)\\D*$"));
  for (const QString& name : QDir(parent).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)) {
    bool isNumber = false;
    const int n = lastNumber.match(name).captured(1).toInt(&isNumber);
    // Rebuilding the name guards folders that merely end in a number: "House(backup 012)" reads as
    // 12, but numbered(12) gives "House(backup 12)", so it is not deleted. A name without digits,
    // or with a number too large for an int, fails toInt and is skipped.
    if (isNumber && n >= count && numbered(n) == JobFilePath(parent, name)) DeleteFolder(numbered(n), false);
  }
  // The loop runs downwards so that each target number has already been vacated. Counting upwards
  // would move 1 onto 2 before 2 had been moved to 3.
  for (int n = count - 1; n >= 1; --n) {
    if (QFileInfo(numbered(n)).isDir()) MoveFolder(numbered(n), numbered(n + 1), true);
    // Folder 1 is filled last, after its old content has moved to 2, and only if it could really
    // be created. The callback receives the path with its trailing slash, so it can append file
    // names directly.
    if (n == 1) {
      CreateFolder(numbered(1));
      if (QFileInfo(numbered(1)).isDir()) fill(Folder(numbered(1)));
    }
  }
}


VeskDimmerSettings DimmerOf(const VeskSystemDataClass& settings) {
  VeskDimmerSettings d;
  d.ShowDimmerForm = settings.systemData.ShowDimmerForm;
  d.DimmerFormColor = settings.systemData.DimmerFormColor;
  d.DimmerAlphaBlendValue = settings.systemData.DimmerAlphaBlendValue;
  return d;
}

// canonicalFilePath() is empty for a path that does not exist. The cleaned absolute path then
// stands in, so a target folder that has yet to be created can still be compared with the source.
QString CanonicalFolder(const QString& folder) {
  const QString c = QFileInfo(folder).canonicalFilePath();
  return c.isEmpty() ? QDir::cleanPath(QFileInfo(folder).absoluteFilePath()) : c;
}

QString MarkerFileName(bool common) {
  return QString::fromUtf16(common ? CommonDataChangeFileName : SystemDataChangeFileName);
}

// A change marker's time, or -1 when the file is missing or unreadable.
double MarkerTime(const QString& folder, bool common) {
  // Callers rely on -1 to mean "no time": the due checks treat a negative value from the newest
  // backup as a reason to back up.
  if (!Exists(JobFilePath(folder, MarkerFileName(common)))) return -1;
  auto marker = common ? LoadCommonDataChange(Folder(folder), nullptr) : LoadSystemDataChange(Folder(folder), nullptr);
  return marker ? marker->savedDateTime() : -1;
}

void MarkForBackup(const QString& folder, bool common, bool onlyWhenMissing) {
  // No folder is no place to mark: the current folder is not ours.
  if (folder.trimmed().isEmpty()) return;
  // With onlyWhenMissing an existing marker is not even loaded, so its saved time stays as it is.
  if (onlyWhenMissing && Exists(JobFilePath(folder, MarkerFileName(common)))) return;
  auto marker = common ? LoadCommonDataChange(Folder(folder), nullptr) : LoadSystemDataChange(Folder(folder), nullptr);
  if (!marker) return;
  marker->DoBackUpNextTime();
  // A failed save becomes a message here, since the public functions that call this return nothing
  // and an exception would otherwise reach their callers.
  try {
    marker->SaveToFile(JobFilePath(folder, MarkerFileName(common)), nullptr);
  } catch (const std::exception& e) {
    ShowErrorMessage(QString::fromUtf8(e.what()));
  }
}

}  // namespace

// One list drives packing, extracting, deleting, copying and recognising a backup of the shared
// libraries. A name added here takes effect in all of them, and a library left out is neither
// backed up nor restored. It is built once, on the first call.
const QStringList& DataBaseLibraryFileNames() {
  static const QStringList names = {
      QStringLiteral("VeskTimberMaterial.3dta"),   QStringLiteral("VeskTimberMaterialNZ.3dta"),
      QStringLiteral("VeskSteelMaterial.3dta"),    QStringLiteral("VeskSteelMaterialNZ.3dta"),
      QStringLiteral("VeskConcreteMaterial.3dta"), QStringLiteral("VeskConcreteMaterialNZ.3dta"),
      QStringLiteral("VeskBolt.3dta"),             QStringLiteral("VeskWeld.3dta"),
      QStringLiteral("VeskClientData.3dta"),       QStringLiteral("VeskCompCommonData.3dta"),
      QStringLiteral("VeskLoadCommonData.3dta"),   QStringLiteral("DodeDizuCommonData.3dta"),
      QStringLiteral("ViviDaviCommonData.3dta"),   QStringLiteral("ZuviVeduvCommonData.3dta"),
      QStringLiteral("VeskBracingCommonData.3dta"), QStringLiteral("ZudoVevezoCommonData.3dta"),
      QStringLiteral("ZoziRuvururCommonData.3dta")};
  return names;
}

// These folders are handled next to the library files when packing, extracting, deleting and
// backing up. A new module's folder is picked up from the table without a change here.
const QStringList& DataBaseDefaultModelFolders() {
  // The module table names each module's folder; they are listed from it.
  static const QStringList names = [] {
    QStringList list;
    for (const VeskJobModuleInfo& info : JobModuleTable())
      for (const VeskModuleApplicationInfo& window : info.windows)
        if (window.defaultModelsFolder) list << QLatin1String(window.defaultModelsFolder);
    // Several windows may name the same folder; without this its files would be listed for packing
    // more than once.
    list.removeDuplicates();
    return list;
  }();
  return names;
}

// The name may itself hold folders, such as "textures/a.png"; it is appended as it stands, without
// cleaning or checking.
QString JobFilePath(const QString& folder, const QString& name) { return Folder(folder) + name; }

QString JobBackupsFolder(const QString& jobFolder, const QString& jobName) {
  return JobFilePath(jobFolder, jobName + QStringLiteral("(backups)"));
}

// For the job "House" in "/jobs", number 2 is "/jobs/House(backups)/House(backup 2)". The number
// is filled into the literal before the job name is put in front, so a "%1" in a job name is not
// replaced. RotateNumbered compares folder names with this exact spelling, so changing it strands
// existing backups.
QString JobBackupFolder(const QString& jobFolder, const QString& jobName, int n) {
  return JobFilePath(JobBackupsFolder(jobFolder, jobName), jobName + QStringLiteral("(backup %1)").arg(n));
}

// Number 2 gives "Common data backup/Common data backup 2" below the database folder.
// BackupCommonData fills number 1, and CommonDataBackupIsDue reads the marker from there.
QString CommonDataBackupFolder(const QString& dataBaseFolder, int n) {
  return JobFilePath(JobFilePath(dataBaseFolder, QStringLiteral("Common data backup")),
                     QStringLiteral("Common data backup %1").arg(n));
}

QString SystemDataBackupFolder(const QString& programFolder, int n) {
  return JobFilePath(JobFilePath(programFolder, QStringLiteral("System data backup")),
                     QStringLiteral("System data backup %1").arg(n));
}

// ---- the job's archive and copies ----------------------------------------------

bool PackJobArchive(const QString& folder, const QString& jobName, bool includeOlderForms, bool deletePackedFiles) {
  return PackJob(folder, jobName, includeOlderForms, deletePackedFiles, false);
}

// With deletePackedFiles only the viewer's reduced set is deleted; the job's other module files
// are not in the archive and stay in the folder.
bool PackJobFor3DViewer(const QString& folder, const QString& jobName, bool includeOlderForms,
                        bool deletePackedFiles) {
  return PackJob(folder, jobName, includeOlderForms, deletePackedFiles, true);
}

bool ExtractJobArchive(const QString& folder, const QString& jobName, bool deleteArchive) {
  const QString zip = JobFilePath(folder, jobName) + QStringLiteral(".zip");
  // No archive is a success, not an error: the job's files are then simply expected to lie loose
  // in the folder.
  if (!Exists(zip)) return true;
  auto refuse = [&](const QString& reason) {
    ShowErrorMessage(QStringLiteral("Can not extract Zip File: ") + zip + QLatin1Char('\n') + reason);
    return false;
  };
  // Entries match the job's names in any letter case. Each comes out in a
  // folder of its own and takes the job's spelling, so an entry "JOB.3MOD"
  // neither stays unread nor lands on another job's file "JOB.3MOD".
  QTemporaryDir staging(JobFilePath(folder, QStringLiteral(".unpack-XXXXXX")));
  // The staging folder lies inside the job folder, so the later moves do not have to cross to
  // another temporary location. It is removed with its content when the function returns, on the
  // refusals as well.
  if (!staging.isValid()) return refuse(staging.errorString());
  QString reason;
  QStringList extracted;
  // Files are put in place one extension at a time, so a refusal part way leaves those already
  // moved in the job folder. The archive is then kept, because its deletion comes after the loop.
  for (const char* e : kJobModuleExtensions) {
    // The job name is taken literally: mask characters in it match only themselves.
    const QString name = jobName + QString::fromLatin1(e);
    if (name.contains(QLatin1Char('*')) || name.contains(QLatin1Char('?'))) continue;
    if (!ExtractZipArchive(zip, staging.path(), name, &reason, &extracted)) return refuse(reason);
    // On a case-sensitive file system "House.3MOD" and "HOUSE.3MOD" can both come out for the one
    // name "House.3MOD". Neither can be preferred, so the extraction is refused with both names
    // shown.
    if (extracted.size() > 1) {
      QStringList entries;
      for (const QString& f : extracted) entries << QFileInfo(f).fileName();
      return refuse(QStringLiteral("The archive holds %1 for the one file \"%2\".")
                        .arg(entries.join(QStringLiteral(" and ")), name));
    }
    // An archive normally holds only some of the extensions, so a name without an entry is passed
    // over quietly.
    if (extracted.isEmpty()) continue;
    const QString target = JobFilePath(folder, name);
    // Moved over the file there in one step: a failure keeps it.
    if (const QString why = MoveFileOver(extracted.first(), target); !why.isEmpty())
      return refuse(QStringLiteral("The file \"%1\" cannot be written: %2.").arg(target, why));
  }
  // The archive goes only after all the files are in place. False can therefore also mean that the
  // extraction worked but the archive could not be deleted.
  return !deleteArchive || DeleteFileWithMessage(zip);
}

// Packs the source first and uses the archive's listing as the list of files to copy; the copies
// themselves are made from the loose files. The .3VJB is not among the packed extensions, so it is
// not copied here.
void CopyJobFilesAs(const QString& sourceFolder, const QString& sourceName, const QString& targetFolder,
                    bool packTarget, bool deleteSourceFiles, bool zipped, const QString& targetName) {
  const QString sourceZip = JobFilePath(sourceFolder, sourceName) + QStringLiteral(".zip");
  PackJobArchive(sourceFolder, sourceName, true, false);
  for (const QString& item : ListZipArchive(sourceZip)) {
    const QString source = JobFilePath(sourceFolder, item);
    // Entries within a subfolder are no module files of this job, and an entry without a loose
    // file has nothing to copy from.
    if (item.contains(QLatin1Char('/')) || !Exists(source)) continue;
    // Cuts by length, not by comparing names: "House.3MOD" with the source name "House" leaves
    // ".3MOD", which becomes "Barn.3MOD" for the target "Barn".
    const QString extension = item.mid(sourceName.size());
    CopyFileWithMessage(source, JobFilePath(targetFolder, targetName + extension), true);
    // The loose source file is removed only for a zipped job, whose archive stays in the source
    // folder and holds the same data.
    if (deleteSourceFiles && zipped) DeleteFileWithMessage(source);
  }
  // For a job kept unzipped the archive served only as the file list, so it does not stay beside
  // the loose files.
  if (!zipped) DeleteFileWithMessage(sourceZip);
  if (packTarget && zipped) PackJobArchive(targetFolder, targetName, true, true);
}

namespace {
// The names of the job's files CopyJobFiles copies.
QStringList JobFilesToCopy(const QString& sourceFolder, const QString& jobName, bool zipped) {
  QStringList names;
  // A zipped job is just its .3VJB and .zip, and the archive must have been made before this is
  // called. Otherwise all files of the job's base name count, older forms included, except the
  // lock: a copied .LOC would mark the copy as opened by the original's user.
  if (zipped) {
    for (const char* e : {".3VJB", ".zip"}) {
      const QString name = jobName + QString::fromLatin1(e);
      if (Exists(JobFilePath(sourceFolder, name))) names << name;
    }
  } else {
    for (const QString& name : FilesOfJob(sourceFolder, jobName))
      if (QFileInfo(name).suffix().compare(QLatin1String("LOC"), Qt::CaseInsensitive) != 0) names << name;
  }
  return names;
}
}  // namespace

// Returns the names that were selected, whether or not each copy succeeded. BackupJob passes them
// on, and BackupJobReadFiles can take them as its jobFiles.
QStringList CopyJobFiles(const QString& sourceFolder, const QString& jobName, const QString& targetFolder,
                         bool zipped) {
  const QStringList names = JobFilesToCopy(sourceFolder, jobName, zipped);
  for (const QString& name : names)
    CopyFileWithMessage(JobFilePath(sourceFolder, name), JobFilePath(targetFolder, name), true);
  return names;
}

void CopyJobFilesFor3DViewer(const QString& sourceFolder, const QString& jobName, const QString& targetFolder,
                             bool zipped) {
  // The zipped copy takes the archive as it is; reducing its content to what the viewer needs is
  // the task of PackJobFor3DViewer, which has to run before.
  if (zipped) {
    CopyJobFiles(sourceFolder, jobName, targetFolder, true);
    return;
  }
  static const QStringList wanted = {QStringLiteral("3VJB"), QStringLiteral("3MOD"), QStringLiteral("3NBM"),
                                     QStringLiteral("3NLD"), QStringLiteral("3BRC")};
  for (const QString& name : FilesOfJob(sourceFolder, jobName))
    if (wanted.contains(QFileInfo(name).suffix(), Qt::CaseInsensitive))
      CopyFileWithMessage(JobFilePath(sourceFolder, name), JobFilePath(targetFolder, name), true);
}

// The order matters: JobFilesToCopy lists the .zip only if it exists, so packing comes first, and
// the archive beside the job is deleted only after it was copied. The archive holds current forms
// only, while an unzipped backup takes older ones too.
QStringList BackupJob(const QString& jobFolder, const QString& jobName, const QString& targetFolder, bool zipped) {
  if (zipped) PackJobArchive(jobFolder, jobName, false, false);
  // A link in the backup folder where a job file goes is replaced by the
  // file: a copy would write through it, out of the folder.
  for (const QString& name : JobFilesToCopy(jobFolder, jobName, zipped))
    if (QFileInfo(JobFilePath(targetFolder, name)).isSymLink()) DeleteFileWithMessage(JobFilePath(targetFolder, name));
  const QStringList names = CopyJobFiles(jobFolder, jobName, targetFolder, zipped);
  if (zipped) DeleteFileWithMessage(JobFilePath(jobFolder, jobName) + QStringLiteral(".zip"));
  return names;
}

namespace {
// The plain file name of a path: never a folder, never a way out of the
// folder it is joined to.
QString ReadFileName(const QString& path) {
  // Backslashes count as separators, so a path stored on Windows such as "C:\plans\site.bmp" gives
  // "site.bmp" here as well. A path that ends in a separator gives an empty name, which callers
  // skip.
  const QString name = QString(path).replace(u'\\', u'/').section(u'/', -1);
  return name == QLatin1String(".") || name == QLatin1String("..") ? QString() : name;
}

// A name a picture gives a file it links, below the picture's folder: never
// absolute, never a way out of the folder it is joined to.
bool IsNameBelowFolder(const QString& name) {
  // Requiring the name to equal its cleaned form also rejects "./a.png", "a//b.png" and
  // "x/../a.png". "textures/a.png" passes. The same name later serves as the path of the copy, so
  // it has to be unambiguous.
  const QString clean = QDir::cleanPath(name);
  return !clean.isEmpty() && clean == name && !QDir::isAbsolutePath(clean) && clean != QLatin1String("..") &&
         !clean.startsWith(QLatin1String("../"));
}

bool SameBytes(const QString& a, const QString& b) {
  QFile first(a), second(b);
  // A file that cannot be opened counts as different, so callers never take an unreadable file for
  // an identical one. The sizes are compared before either file is read whole into memory.
  if (!first.open(QIODevice::ReadOnly) || !second.open(QIODevice::ReadOnly) || first.size() != second.size())
    return false;
  return first.readAll() == second.readAll();
}

// Whether Name below Folder stays within it: the nearest of its folders
// that is there lies in Folder, links followed, and the name itself is no
// link (a copy writes through one).
bool StaysInFolder(const QString& folder, const QString& name) {
  const QString inside = QFileInfo(folder).canonicalFilePath();
  const QString target = JobFilePath(folder, name);
  // A folder that does not exist has no canonical path, and nothing can be said to lie within it,
  // so the answer is no.
  if (inside.isEmpty() || QFileInfo(target).isSymLink()) return false;
  QString at = QFileInfo(target).absolutePath();
  // Climbs past folders that are yet to be made: for "x/y/a.png" below an otherwise empty "/b" it
  // goes from "/b/x/y" over "/b/x" to "/b". It stops at a link even if that leads nowhere, since
  // exists() is false for such a link and climbing on would hide it. The root, being its own
  // parent, ends the loop.
  while (!QFileInfo::exists(at) && !QFileInfo(at).isSymLink() && at != QFileInfo(at).absolutePath())
    at = QFileInfo(at).absolutePath();
  // A link that leads nowhere gives an empty path here, which fails both comparisons.
  const QString reached = QFileInfo(at).canonicalFilePath();
  // The slash is part of the prefix so that "/jobs2" does not pass as a folder within "/jobs".
  return reached == inside || reached.startsWith(inside + u'/');
}

// Copies Source to the name below Folder, making the folders the name has;
// whether the copy was made.
bool CopyReadFile(const QString& source, const QString& folder, const QString& name) {
  // Checked before any folder is made: one made through a link would be
  // made outside.
  if (!StaysInFolder(folder, name)) return false;
  const QString target = JobFilePath(folder, name);
  if (name.contains(u'/') && !CreateFolder(QFileInfo(target).absolutePath())) return false;
  return CopyFileWithMessage(source, target, true);
}

// The names the job files of a backup folder keep: JobFiles (those the
// backup of the job JobName copied), the job's archive, lock and module
// files whether there or not, and the files of every other job whose job
// file the folder holds, as a restore copies them.
QStringList JobFileNamesIn(const QString& folder, const QString& jobName, const QStringList& jobFiles) {
  QStringList names = jobFiles;
  for (const char* e : {".3VJB", ".zip", ".LOC"}) names << jobName + QLatin1String(e);
  for (const char* e : kJobModuleExtensions) names << jobName + QLatin1String(e);
  for (const QString& jobFile : QDir(folder).entryList({QStringLiteral("*.3VJB")}, QDir::Files | QDir::Hidden))
    if (const QString other = QFileInfo(jobFile).completeBaseName(); other.compare(jobName, Qt::CaseInsensitive) != 0)
      names << FilesOfJob(folder, other);
  return names;
}
}  // namespace

// Files from different folders are copied side by side under their bare names, so names can
// collide. With "/a/logo.png" and "/b/logo.png" the first one keeps "logo.png"; the second is
// reported as left out unless its bytes are the same. The job's own files must already be in the
// target, because they are compared there.
VeskReadFilesCopy BackupJobReadFiles(const QStringList& files, const QString& targetFolder, const QString& jobName,
                                     const QStringList& jobFiles) {
  VeskReadFilesCopy done;
  // A restore copies a job's files by name whatever their letter case.
  const QStringList reserved = JobFileNamesIn(targetFolder, jobName, jobFiles);
  std::map<QString, QString> kept;  // the backup's names, each with the file kept under it
  // Returns false so that keep can report and leave in one statement. The same path with the same
  // reason is recorded once.
  const auto leaveOut = [&](const QString& path, const QString& why) {
    if (!done.leftOut.contains(VeskReadFileLeftOut{path, why})) done.leftOut.push_back({path, why});
    return false;
  };
  const auto keep = [&](const QString& path, const QString& name) {
    // The canonical path makes one file reached by two spellings or through a link count as the
    // same file when its name comes up again.
    const QString file = QFileInfo(path).canonicalFilePath();
    // Only a name without a folder can clash, since the job's files lie directly in the backup
    // folder. The check ignores letter case, so "house.3mod" may not take the place reserved for
    // "House.3MOD".
    if (!name.contains(u'/') && reserved.contains(name, Qt::CaseInsensitive)) {
      const QString there = JobFilePath(targetFolder, name);
      // The job's own file read as well (a picture in its folder): kept, and so are its links.
      if (QFileInfo(there).isFile() && SameBytes(there, file)) return true;
      return leaveOut(path, QStringLiteral("its name is that of a job's file"));
    }
    // try_emplace leaves an existing entry alone, so the first file to claim a name keeps it. A
    // repeat returns false, which also keeps the loop below from going through the links of the
    // same picture again.
    const auto [at, added] = kept.try_emplace(name, file);
    if (!added) {
      if (at->second != file && !SameBytes(at->second, file))
        leaveOut(path, QStringLiteral("another file of the backup has its name"));
      return false;
    }
    if (!StaysInFolder(targetFolder, name))
      return leaveOut(path, QStringLiteral("its name leads out of the backup folder"));
    if (!CopyReadFile(path, targetFolder, name)) return leaveOut(path, QStringLiteral("it could not be copied"));
    done.copied << name;
    return true;
  };
  for (const QString& path : files) {
    const QString name = ReadFileName(path);
    // A path whose file is missing is skipped without an entry in leftOut; there is nothing to
    // back up.
    if (name.isEmpty() || !QFileInfo(path).isFile() || !keep(path, name)) continue;
    // What the picture reads beside itself, under the names it gives them.
    const QString folder = QFileInfo(path).absolutePath();
    // Only one level is followed: the result of keep is not used for a linked file, so files that
    // it links in turn are not looked for. A linked name keeps its subfolder, so the copied
    // picture still finds it.
    for (const QString& linked : PictureLinkedFiles(path))
      if (const QString source = PictureFileInFolder(folder, linked, kNoFileSizeLimit);
          IsNameBelowFolder(linked) && !source.isEmpty())
        keep(source, linked);
  }
  return done;
}

// Finds a file that is no longer at its stored path but lies beside the job: "C:\plans\site.bmp"
// is looked up as "site.bmp" in the job folder. The result is empty when the stored path still
// works or nothing is found.
QString MovedJobReadFile(const QString& path, const QString& jobFolder) {
  if (jobFolder.isEmpty() || QFileInfo(path).isFile()) return {};
  const QString name = ReadFileName(path);
  const QString moved = JobFilePath(FolderWithSeparator(jobFolder), name);
  return !name.isEmpty() && QFileInfo(moved).isFile() ? moved : QString();
}

// Brings back only files missing from their stored path and puts them beside the job under the
// bare name, which is where MovedJobReadFile looks. Nothing in the job folder is overwritten: each
// name is first classed by target, and only a free one is copied.
VeskReadFilesCopy RestoreJobReadFiles(const QStringList& files, const QString& backupFolder, const QString& jobFolder) {
  VeskReadFilesCopy done;
  const QString backup = QFileInfo(backupFolder).canonicalFilePath();
  const auto leaveOut = [&](const QString& name, const QString& why) {
    // One entry per name: the first reason given stays, even if the name comes up again through
    // another picture.
    for (const VeskReadFileLeftOut& out : done.leftOut)
      if (out.file == name) return;
    done.leftOut.push_back({name, why});
  };
  // The backup's file a name below Folder gives, when it is a regular file
  // within the backup folder: a link is never followed out of it.
  const auto inBackup = [&](const QString& folder, const QString& name) {
    // If the backup folder does not exist its canonical path is empty, and every name is refused.
    // Without that test the prefix would shrink to "/" and match any absolute path.
    const QString file = PictureFileInFolder(folder, name, kNoFileSizeLimit);
    return backup.isEmpty() || !file.startsWith(backup + u'/') ? QString() : file;
  };
  // Free means nothing is there and the path stays inside the job folder. Same is a file with
  // identical bytes, so no copy is needed. Taken is a different file, a folder or a dead link of
  // that name. Outside is a path that would leave the job folder.
  enum class Target { Free, Same, Taken, Outside };
  const auto target = [&](const QString& source, const QString& name) {
    const QString there = JobFilePath(jobFolder, name);
    // isSymLink() is asked as well because exists() is false for a link whose target is gone, yet
    // the name is in use.
    if (QFileInfo(there).exists() || QFileInfo(there).isSymLink())
      return QFileInfo(there).isFile() && SameBytes(there, source) ? Target::Same : Target::Taken;
    return StaysInFolder(jobFolder, name) ? Target::Free : Target::Outside;
  };
  const auto whyNot = [](Target t) {
    return t == Target::Taken ? QStringLiteral("another file of its name is in the job's folder")
                              : QStringLiteral("its folder leads out of the job's folder");
  };
  const auto copy = [&](const QString& source, const QString& name) {
    if (CopyReadFile(source, jobFolder, name))
      done.copied << name;
    else
      leaveOut(name, QStringLiteral("it could not be copied"));
  };
  for (const QString& path : files) {
    const QString name = ReadFileName(path);
    // A file still at its stored path is what the job will read, so its backup is not needed.
    if (name.isEmpty() || QFileInfo(path).isFile()) continue;
    const QString saved = JobFilePath(backupFolder, name);
    // A name the backup does not hold is skipped silently. A dead link passes this test on purpose
    // and is then reported by the check on source below.
    if (!QFileInfo(saved).exists() && !QFileInfo(saved).isSymLink()) continue;
    const QString source = inBackup(backupFolder, name);
    if (source.isEmpty()) {
      leaveOut(name, QStringLiteral("the backup's file is no file within the backup folder"));
      continue;
    }
    const Target picture = target(source, name);
    if (picture == Target::Taken || picture == Target::Outside) {
      leaveOut(name, whyNot(picture));
      continue;
    }
    // What the picture reads beside itself, as its backup has it. A picture
    // whose linked file's name another file has would draw that file: it
    // is not copied either.
    QList<std::pair<QString, QString>> links;  // each name with its file in the backup
    // Names of linked files that are in the way; they decide below whether the picture itself may
    // be copied, so all links are examined before anything is written.
    QStringList taken;
    const QString folder = QFileInfo(source).absolutePath();
    for (const QString& linked : PictureLinkedFiles(source)) {
      if (!IsNameBelowFolder(linked)) continue;
      const QString file = inBackup(folder, linked);
      if (file.isEmpty()) {
        leaveOut(linked, QStringLiteral("the backup's file is no file within the backup folder"));
      } else if (const Target t = target(file, linked); t == Target::Free) {
        links.push_back({linked, file});
      } else if (t != Target::Same) {
        leaveOut(linked, whyNot(t));
        // Only a taken name holds the picture back, because the picture would find a wrong file
        // there. A link that is missing or leads outside is reported, but the picture is still
        // restored.
        if (t == Target::Taken) taken << linked;
      }
    }
    // A picture that is already in the job folder with the same bytes is not affected by this, and
    // its free links are still filled in below.
    if (picture == Target::Free && !taken.isEmpty()) {
      leaveOut(name, QStringLiteral("it links %1, whose name another file in the job's folder has: it would draw "
                                    "that file")
                         .arg(taken.join(QStringLiteral(", "))));
      continue;
    }
    if (picture == Target::Free) copy(source, name);
    // The class is asked again just before each copy, since a copy made a moment ago may have
    // taken the name, for example when a picture lists the same linked file twice.
    for (const auto& [linked, file] : links)
      if (target(file, linked) == Target::Free) copy(file, linked);
  }
  return done;
}

// Follows the order of BackupJob: pack, copy, delete the archive beside the job. Older forms are
// not packed, and the .zip written here takes the place of one already lying beside the job.
void BackupJobFor3DViewer(const QString& jobFolder, const QString& jobName, const QString& targetFolder,
                          bool zipped) {
  if (zipped) PackJobFor3DViewer(jobFolder, jobName, false, false);
  CopyJobFilesFor3DViewer(jobFolder, jobName, targetFolder, zipped);
  if (zipped) DeleteFileWithMessage(JobFilePath(jobFolder, jobName) + QStringLiteral(".zip"));
}

QString ViewerProgramFileName() { return QStringLiteral("Vesk3DViewer"); }

void CopyViewerFiles(const QString& programFolder, const QString& dataBaseFolder, const QString& targetFolder,
                     bool newZealand) {
  // The viewer's expat comes with the system on this platform: no library is copied beside it.
  ReplaceCopy(JobFilePath(programFolder, ViewerProgramFileName()), JobFilePath(targetFolder, ViewerProgramFileName()));
  const QString target = JobFilePath(targetFolder, QStringLiteral("DataBase"));
  CreateFolder(target);
  // With newZealand set the first name becomes "VeskTimberMaterialNZ.3dta"; the bracing library
  // has a single form and takes no suffix. A material file missing from the database folder is
  // passed over by ReplaceCopy.
  const QString nz = newZealand ? QStringLiteral("NZ") : QString();
  for (const QString& name : {QStringLiteral("VeskTimberMaterial") + nz + QStringLiteral(".3dta"),
                              QStringLiteral("VeskSteelMaterial") + nz + QStringLiteral(".3dta"),
                              QStringLiteral("VeskConcreteMaterial") + nz + QStringLiteral(".3dta"),
                              QStringLiteral("VeskBracingCommonData.3dta")})
    ReplaceCopy(JobFilePath(dataBaseFolder, name), JobFilePath(target, name));
}

void RotateJobBackups(const QString& jobFolder, const QString& jobName, bool zipped,
                      const VeskSystemDataClass& settings) {
  RotateJobBackups(jobFolder, jobName, zipped, settings.systemData.NumberOfJobFilesBackups);
}

// Does not pack anything: for a zipped job the .zip must already lie beside the .3VJB, and a
// missing one is skipped by ReplaceCopy. The lambdas may capture by reference because
// RotateNumbered calls them before it returns.
void RotateJobBackups(const QString& jobFolder, const QString& jobName, bool zipped, int numberOfBackups) {
  RotateNumbered(
      JobBackupsFolder(jobFolder, jobName), [&](int n) { return JobBackupFolder(jobFolder, jobName, n); },
      numberOfBackups, [&](const QString& target) {
        QStringList names;
        if (zipped)
          names << jobName + QStringLiteral(".3VJB") << jobName + QStringLiteral(".zip");
        else
          names = FilesOfJob(jobFolder, jobName);
        for (const QString& name : names) ReplaceCopy(JobFilePath(jobFolder, name), target + name);
      });
}

// Checks one form of each module, picked with the same preference for current over older files as
// in packing. Some paths are listed without testing that they exist, so IsFileReadOnly is also
// asked about missing files.
bool AnyJobFileReadOnly(const QString& folder, const QString& jobName) {
  const QString base = JobFilePath(folder, jobName);
  QStringList files;
  // Stops at the first form found: a read-only X.FOT beside a writable X.3FOT does not make the
  // job read-only.
  auto firstOf = [&](const QStringList& extensions) {
    const QString e = FirstExisting(base, extensions);
    if (!e.isEmpty()) files << base + e;
  };
  firstOf({QStringLiteral(".3VJB"), QStringLiteral(".VJB")});
  files << base + QStringLiteral(".3MOD");
  if (Exists(base + QStringLiteral(".3NBM"))) {
    files << base + QStringLiteral(".3NBM");
  } else if (Exists(base + QStringLiteral(".NBM")) || Exists(base + QStringLiteral(".3NB"))) {
    firstOf({QStringLiteral(".3NB")});
    for (const char* e : {".NBM", ".ANC", ".DLD"}) files << base + QString::fromLatin1(e);
  }
  firstOf({QStringLiteral(".3NLD"), QStringLiteral(".LDS"), QStringLiteral(".3LDS"), QStringLiteral(".3LD")});
  firstOf({QStringLiteral(".3FOT"), QStringLiteral(".FOT")});
  firstOf({QStringLiteral(".3WND"), QStringLiteral(".WND")});
  firstOf({QStringLiteral(".3FNT"), QStringLiteral(".FNT")});
  firstOf({QStringLiteral(".3BDK"), QStringLiteral(".BDX")});
  firstOf({QStringLiteral(".3BRC"), QStringLiteral(".3TDN"), QStringLiteral(".3TD"), QStringLiteral(".TDN")});
  firstOf({QStringLiteral(".3CON"), QStringLiteral(".CON")});
  // The archive is checked too, since packing replaces it.
  files << base + QStringLiteral(".zip");
  for (const QString& f : files)
    if (IsFileReadOnly(f)) return true;
  return false;
}

// ---- shared libraries and settings ---------------------------------------------

bool PackCommonFiles(const QString& dataBaseFolder) {
  QStringList files;
  // Libraries that are not there are left out of the list, so an incomplete database folder can
  // still be packed.
  for (const QString& name : DataBaseLibraryFileNames())
    if (Exists(JobFilePath(dataBaseFolder, name))) files << JobFilePath(dataBaseFolder, name);
  for (const QString& sub : DataBaseDefaultModelFolders()) {
    // Subfolders are included, and hidden files as well. A folder that does not exist yields no
    // files.
    QDirIterator it(JobFilePath(dataBaseFolder, sub), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) files << it.next();
  }
  const QString zip = JobFilePath(dataBaseFolder, QStringLiteral("VeskCommonFiles.zip"));
  QString reason;
  if (!WriteZipArchive(zip, dataBaseFolder, files, &reason) || !TestZipArchive(zip, &reason)) {
    ShowErrorMessage(QStringLiteral("Errors occurred in the common archive file"));
    return false;
  }
  return true;
}

bool PackSystemFiles(const QString& programFolder) {
  const QString settings = JobFilePath(programFolder, QString::fromUtf16(SystemDataFileName));
  QStringList files;
  // A missing settings file is no error here: the archive is then written from an empty list.
  if (Exists(settings)) files << settings;
  const QString zip = JobFilePath(programFolder, QStringLiteral("VeskSystemFiles.zip"));
  QString reason;
  if (!WriteZipArchive(zip, programFolder, files, &reason) || !TestZipArchive(zip, &reason)) {
    ShowErrorMessage(QStringLiteral("Errors occurred in the system archive file"));
    return false;
  }
  return true;
}

bool ExtractCommonFilesZip(const QString& folder) { return ExtractCommonFilesZip(folder, folder); }

bool ExtractCommonFilesZip(const QString& folder, const QString& targetFolder) {
  const QString zip = JobFilePath(folder, QStringLiteral("VeskCommonFiles.zip"));
  // As with a job's archive, a missing zip counts as success, so a false result means that
  // something in an existing archive could not be extracted.
  if (!Exists(zip)) return true;
  // Only the known libraries and default model folders are asked for; anything else in the archive
  // stays there. The loop ends at the first failing mask, and files extracted before it remain in
  // the target.
  QStringList masks = DataBaseLibraryFileNames();
  for (const QString& sub : DataBaseDefaultModelFolders()) masks << sub + QStringLiteral("/*");
  QString reason;
  for (const QString& mask : masks) {
    if (!ExtractZipArchive(zip, targetFolder, mask, &reason)) {
      ShowErrorMessage(QStringLiteral("Can not extract Zip File: ") + zip + QLatin1Char('\n') + reason);
      return false;
    }
  }
  return true;
}

// Works from the same two lists as packing. The archive VeskCommonFiles.zip is not in them, so it
// survives this call.
void DeleteDataBaseFiles(const QString& folder) {
  for (const QString& name : DataBaseLibraryFileNames()) DeleteFileWithMessage(JobFilePath(folder, name));
  for (const QString& sub : DataBaseDefaultModelFolders()) DeleteFolder(JobFilePath(folder, sub), false);
}

void BackupCommonData(const QString& dataBaseFolder, const VeskSystemDataClass& settings) {
  const bool zipped = settings.systemData.ZipVeskCommonFiles;
  // A failed archive would push a good backup out for a broken one.
  if (zipped && !PackCommonFiles(dataBaseFolder)) {
    // Whatever the failed packing left is removed, and the return before the rotation keeps the
    // numbered backups as they were.
    DeleteFileWithMessage(JobFilePath(dataBaseFolder, QStringLiteral("VeskCommonFiles.zip")));
    return;
  }
  const QString zip = QStringLiteral("VeskCommonFiles.zip");
  RotateNumbered(
      JobFilePath(dataBaseFolder, QStringLiteral("Common data backup")),
      [&](int n) { return CommonDataBackupFolder(dataBaseFolder, n); }, settings.systemData.NumberOfVeskCommonFilesBackups,
      [&](const QString& target) {
        QStringList names;
        if (zipped)
          names << zip;
        else
          names = DataBaseLibraryFileNames();
        // The marker travels with the backup so that folder 1 carries the time
        // CommonDataBackupIsDue compares. Without it that time would read as -1 and a backup would
        // be due on each check.
        names << QString::fromUtf16(CommonDataChangeFileName);
        for (const QString& name : names) ReplaceCopy(JobFilePath(dataBaseFolder, name), target + name);
      });
  // The archive was made only for the new folder 1, so it is deleted after the rotation has copied
  // it.
  if (zipped) DeleteFileWithMessage(JobFilePath(dataBaseFolder, zip));
}

// The zip switch and the number of backups are those of the common data; the system data has no
// separate settings here. Apart from that it runs like BackupCommonData.
void BackupSystemData(const QString& programFolder, const VeskSystemDataClass& settings) {
  const bool zipped = settings.systemData.ZipVeskCommonFiles;
  if (zipped && !PackSystemFiles(programFolder)) {
    DeleteFileWithMessage(JobFilePath(programFolder, QStringLiteral("VeskSystemFiles.zip")));
    return;
  }
  const QString zip = QStringLiteral("VeskSystemFiles.zip");
  RotateNumbered(
      JobFilePath(programFolder, QStringLiteral("System data backup")),
      [&](int n) { return SystemDataBackupFolder(programFolder, n); }, settings.systemData.NumberOfVeskCommonFilesBackups,
      [&](const QString& target) {
        const QStringList names = {QString::fromUtf16(SystemDataChangeFileName),
                                   zipped ? zip : QString::fromUtf16(SystemDataFileName)};
        for (const QString& name : names) ReplaceCopy(JobFilePath(programFolder, name), target + name);
      });
  if (zipped) DeleteFileWithMessage(JobFilePath(programFolder, zip));
}

// Tests for a difference, not for a later time, so a marker replaced by an older one also makes a
// backup due. Exact comparison of the doubles works because the backup holds a copy of the same
// marker file. A missing current marker gives -1, which differs from a valid backup time.
bool CommonDataBackupIsDue(const QString& dataBaseFolder) {
  const double newest = MarkerTime(CommonDataBackupFolder(dataBaseFolder, 1), true);
  return newest < 0 || newest != MarkerTime(dataBaseFolder, true);
}

bool SystemDataBackupIsDue(const QString& programFolder) {
  const double newest = MarkerTime(SystemDataBackupFolder(programFolder, 1), false);
  return newest < 0 || newest != MarkerTime(programFolder, false);
}

bool BackupDataBases(const QString& targetFolder, VeskSystemDataClass& settings) {
  return BackupDataBases(targetFolder, settings.dataBaseSystemPath(), settings.systemData.ZipVeskCommonFiles);
}

bool BackupDataBases(const QString& targetFolder, const QString& dataBaseFolder, bool zipped) {
  // The target is cleared before the copy: inside the database folder that
  // would delete the libraries being backed up.
  const QString source = CanonicalFolder(dataBaseFolder);
  const QString target = CanonicalFolder(targetFolder);
  // The added slash keeps a neighbour such as "/data2" from being taken for a folder inside
  // "/data". Links were resolved beforehand, so a link that leads into the database folder is
  // recognised too.
  if (target == source || target.startsWith(source + QLatin1Char('/'))) {
    ShowErrorMessage(QStringLiteral("The database cannot be backed up into the database folder \"%1\" or a folder inside it.")
                         .arg(dataBaseFolder));
    return false;
  }
  const QString zip = QStringLiteral("VeskCommonFiles.zip");
  if (zipped) {
    // Packing comes before the target is cleared: if it fails, the previous backup in the target
    // is still complete.
    if (!PackCommonFiles(dataBaseFolder)) return false;
    DeleteDataBaseFiles(targetFolder);
    ReplaceCopy(JobFilePath(dataBaseFolder, zip), JobFilePath(targetFolder, zip));
    DeleteFileWithMessage(JobFilePath(dataBaseFolder, zip));
  } else {
    // An archive left from an earlier zipped backup would be older than the loose files, and
    // ExtractCommonFilesZip would unpack it over them.
    DeleteFileWithMessage(JobFilePath(targetFolder, zip));
    for (const QString& name : DataBaseLibraryFileNames())
      ReplaceCopy(JobFilePath(dataBaseFolder, name), JobFilePath(targetFolder, name));
    for (const QString& sub : DataBaseDefaultModelFolders())
      CopyFolder(JobFilePath(dataBaseFolder, sub), JobFilePath(targetFolder, sub), true);
  }
  return true;
}

// The four functions below differ only in two switches: which marker is meant, and whether an
// existing marker is rewritten or left as it is.
void MarkCommonDataForBackup(const QString& dataBaseFolder) { MarkForBackup(dataBaseFolder, true, false); }
void MarkSystemDataForBackup(const QString& programFolder) { MarkForBackup(programFolder, false, false); }
void CreateCommonDataMarkerIfMissing(const QString& dataBaseFolder) { MarkForBackup(dataBaseFolder, true, true); }
void CreateSystemDataMarkerIfMissing(const QString& programFolder) { MarkForBackup(programFolder, false, true); }

// One library file or the archive is enough. A folder that holds only default model folders is not
// recognised as a backup.
bool FolderHoldsDataBaseBackup(const QString& folder) {
  if (Exists(JobFilePath(folder, QStringLiteral("VeskCommonFiles.zip")))) return true;
  for (const QString& name : DataBaseLibraryFileNames())
    if (Exists(JobFilePath(folder, name))) return true;
  return false;
}

void BackupInstallation(const QString& programFile, const QString& versionText) {
  const QFileInfo program(programFile);
  if (!program.isFile()) return;
  const QString folder = JobFilePath(program.absolutePath(), QStringLiteral("Installation backup"));
  CreateFolder(folder);
  // With the version parts 3, 1, 0 and 25 a program "Tool.bin" is saved as "Tool_3_1_0_25.bin".
  // Each version gets its own name, so the copies stay side by side.
  const VeskVersionParts v = SplitVersionText(versionText);
  QString name = program.completeBaseName() + QLatin1Char('_') +
                 QStringList{v.Major, v.Minor, v.Release, v.Build}.join(QLatin1Char('_'));
  // The suffix goes behind the version, and a program without one gets no trailing dot.
  if (!program.suffix().isEmpty()) name += QLatin1Char('.') + program.suffix();
  CopyFileWithMessage(programFile, JobFilePath(folder, name), false);
}

// ---- project lock --------------------------------------------------------------

QString JobLockUserName(const VeskSystemDataClass& settings) {
  // The company name identifies the lock holder when there is one. Users who share it therefore
  // count as the same holder in all the lock checks below; the user name decides only when no
  // company is set.
  const QString company = settings.companyData() ? settings.companyData()->name().trimmed() : QString();
  return company.isEmpty() ? settings.currentUserName() : company;
}

QString JobLockFileName(const VeskSystemDataClass& settings) {
  return JobLockFileName(settings.lastDataPath(), settings.lastFileName());
}

QString JobLockFileName(const QString& jobFolder, const QString& jobName) {
  return JobFilePath(jobFolder, jobName) + QStringLiteral(".LOC");
}

// False means there is no lock file. True with an empty user means that a lock exists but names
// nobody. The output is cleared in both cases, so no earlier value remains.
bool ReadLockFileUser(const QString& lockFile, QString& user) {
  user.clear();
  if (!Exists(lockFile)) return false;
  user = TLegacyIniFile(lockFile).ReadString(QStringLiteral("User"), QStringLiteral("Name"), QString());
  return true;
}

// The result tells whether a lock exists, not whether the job may be opened. open is only ever set
// to false here, so the caller has to start it at true. A lock held under the user's own name
// raises no question.
bool QueryOpenLockedJobFromWindow(QObject* owner, const QString& lockFile, VeskSystemDataClass& settings, bool& open) {
  QString company;
  if (!ReadLockFileUser(lockFile, company)) return false;
  if (company.compare(JobLockUserName(settings), Qt::CaseInsensitive) != 0) {
    const VeskDimmerSettings dimmer = DimmerOf(settings);
    const QString text = QStringLiteral("Project (") + settings.lastFileName() +
                         QStringLiteral(") appears to have been opened by another user (") + company +
                         QStringLiteral(").\nDo you wish to open Project in View Only Mode?");
    // Yes opens the job as in use, which is the view-only mode; any other answer gives up opening
    // it.
    if (MessageDialogDimmed(owner, &dimmer, text, VeskMsgDlgType::mtConfirmation, mbYes | mbNo) == mrYes)
      settings.systemData.JobInUse = true;
    else
      open = false;
  }
  return true;
}

// ownLock is written only when a lock exists, and saveAs is only ever set to true, so the caller
// must initialise both. Declining the question leaves saveAs as it was.
bool QuerySaveLockedJob(QObject* owner, const QString& lockFile, VeskSystemDataClass& settings, bool& saveAs,
                        bool& ownLock) {
  QString company;
  if (!ReadLockFileUser(lockFile, company)) return false;
  ownLock = company.compare(JobLockUserName(settings), Qt::CaseInsensitive) == 0;
  if (!ownLock) {
    const VeskDimmerSettings dimmer = DimmerOf(settings);
    const QString text = QStringLiteral("Project (") + settings.lastFileName() +
                         QStringLiteral(") appears to have been opened by another user (") + company +
                         QStringLiteral(").\nDo you wish to save Project with different name?");
    if (MessageDialogDimmed(owner, &dimmer, text, VeskMsgDlgType::mtConfirmation, mbYes | mbNo) == mrYes)
      saveAs = true;
  }
  return true;
}

bool WriteJobLock(const VeskSystemDataClass& settings) {
  return WriteJobLock(JobLockFileName(settings), JobLockUserName(settings));
}

bool WriteJobLock(const QString& lockFile, const QString& companyName) {
  // Only Name is read back by the code here; Host, Login and Process are written alongside it for
  // information. The text is turned into bytes first, so the size checks on writing count bytes
  // and not characters.
  const QByteArray text = (QStringLiteral("[User]\r\nName=") + companyName + QStringLiteral("\r\nHost=") +
                           QSysInfo::machineHostName() + QStringLiteral("\r\nLogin=") + qEnvironmentVariable("USER") +
                           QStringLiteral("\r\nProcess=") + QString::number(::getpid()) + QStringLiteral("\r\n"))
                              .toUtf8();
  QFile created(lockFile);
  // NewOnly makes the open fail if the file exists, so of two programs that try at once only one
  // creates the lock. A separate test for existence would leave a gap between test and creation.
  if (created.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
    const bool written = created.write(text) == text.size() && created.flush();
    created.close();
    // A partly written lock is removed again; left behind, it could block the job under an empty
    // or cut-off name.
    if (!written) {
      QFile::remove(lockFile);
      ShowErrorMessage(QStringLiteral("Can not write File: ") + lockFile);
      return false;
    }
  } else {
    QString holder;
    // The open failed although no lock is there, so the cause lies elsewhere, such as a folder
    // without write permission, and the system's reason is shown.
    if (!ReadLockFileUser(lockFile, holder)) {
      ShowErrorMessage(QStringLiteral("Can not write File: ") + lockFile + QLatin1Char('\n') + created.errorString());
      return false;
    }
    // Someone else holds the job. This is an expected outcome, so it returns false without a
    // message.
    if (holder.compare(companyName, Qt::CaseInsensitive) != 0) return false;
    // Renews a lock already held under this name, so that host and process fit the current
    // session. QSaveFile replaces the old file only on commit, so readers do not meet a
    // half-written lock.
    QSaveFile renewed(lockFile);
    if (!renewed.open(QIODevice::WriteOnly) || renewed.write(text) != text.size() || !renewed.commit()) {
      ShowErrorMessage(QStringLiteral("Can not write File: ") + lockFile);
      return false;
    }
  }
  // Another writer may have raced this one: the file decides.
  QString holder;
  return ReadLockFileUser(lockFile, holder) && holder.compare(companyName, Qt::CaseInsensitive) == 0;
}

void DeleteOwnJobLock(const QString& lockFile, const QString& companyName) {
  // A missing lock, or one that meanwhile names another holder, is left as it is, so closing a job
  // cannot release someone else's lock.
  QString holder;
  if (ReadLockFileUser(lockFile, holder) && holder.compare(companyName, Qt::CaseInsensitive) == 0)
    DeleteFileWithMessage(lockFile);
}

// ---- validation ----------------------------------------------------------------

bool ValidateDataFile(const QString& fileName, VeskProgressClass* progress) {
  // A file just written that is missing or unreadable is a failed write.
  const QFileInfo info(fileName);
  if (!info.isFile() || !info.isReadable()) return false;
  // The keys are in upper case to fit the lookup below, which converts the suffix, so "house.3mod"
  // finds its caption too.
  static const QHash<QString, QString> captions = {
      {QStringLiteral("3VJB"), QStringLiteral("Validate Job data")},
      {QStringLiteral("3MOD"), QStringLiteral("Validate Model data")},
      {QStringLiteral("3NBM"), QStringLiteral("Validate Comp model data")},
      {QStringLiteral("3FOT"), QStringLiteral("Validate Foot model data")},
      {QStringLiteral("3WND"), QStringLiteral("Validate Wind model data")},
      {QStringLiteral("3NLD"), QStringLiteral("Validate Load model data")},
      {QStringLiteral("3FNT"), QStringLiteral("Validate Front model data")},
      {QStringLiteral("3BRC"), QStringLiteral("Validate Bracing model data")},
      {QStringLiteral("3BDK"), QStringLiteral("Validate Didudi model data")},
      {QStringLiteral("3CON"), QStringLiteral("Validate Connect model data")}};
  // The caption is only for display: a file with an extension not in the table is still read and
  // validated.
  const auto caption = captions.constFind(info.suffix().toUpper());
  if (progress && caption != captions.constEnd()) progress->setCaption(caption.value());
  try {
    // Validation is a full read through the common base reader. The file counts as valid only when
    // a reader comes back and it holds a top object, so one that loads without content fails.
    auto reader = LoadModelFile(fileName, &VeskMakeReader<VeskReadBaseModelClass>, nullptr, progress);
    return reader && reader->topObject();
  } catch (...) {
    // An exception of whatever type means the file could not be read. The caller learns only that
    // it is invalid, not why.
    return false;
  }
}
