/*
 * Copies, moves, deletes and inspects files and folders on Linux, checks file names and shows each
 * kind of file message once. Copies pass through SafeCopy, which replaces the target only when the
 * new contents are complete; CopyTree builds on it for folders, and MoveFolder falls back to
 * CopyTree between file systems. A failure comes back as a false result, often with a message
 * shown, as an exception or as a reason text, so check which of these a function uses before
 * calling it. The record of message kinds already shown is shared by the whole process and guarded
 * by a mutex.
 */
#include "VeskFileUtils.h"

#include "VeskFileWriter.h"
#include "VeskMessages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QSaveFile>
#include <QSet>
#include <QTimeZone>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/statvfs.h>
#include <sys/time.h>
#include <unistd.h>

namespace fs = std::filesystem;

EFileOpenError::EFileOpenError(const QString& fileName, const QString& reason)
    : std::runtime_error(QStringLiteral("Cannot open file \"%1\". %2").arg(fileName, reason).toStdString()),
      FileName_(fileName),
      Reason_(reason) {}

namespace {

const QLatin1Char kSep('/');

QString WithReason(const QString& text, const QString& reason) {
  return reason.isEmpty() ? text : text + QLatin1Char('\n') + reason;
}


QString EcText(const std::error_code& ec) { return QString::fromLocal8Bit(ec.message().c_str()); }

// Goes through encodeName so that std::filesystem gets the same bytes for a name as the system
// calls here do.
fs::path ToPath(const QString& s) { return fs::path(QFile::encodeName(s).toStdString()); }

// The path without trailing separators (a lone "/" stays).
QString StripTrailingSeparators(const QString& path) {
  // Matters for links: a path ending in "/" makes the system follow a link to the folder behind
  // it, while the bare name means the link itself.
  QString p = path;
  while (p.size() > 1 && (p.endsWith(kSep) || p.endsWith(QLatin1Char('\\')))) p.chop(1);
  return p;
}

// An empty folder stays empty; adding the separator would turn a relative path into one from the
// root.
QString WithTrailingSeparator(const QString& folder) {
  if (folder.isEmpty() || folder.endsWith(kSep)) return folder;
  return folder + kSep;
}

// The platform's "file exists" test: an entry that is not a folder (a dangling
// symbolic link counts, so that it can be deleted).
bool FileExists(const QString& fileName) {
  if (fileName.isEmpty()) return false;
  QFileInfo fi(fileName);
  return fi.isSymLink() || (fi.exists() && !fi.isDir());
}

bool FolderExists(const QString& folder) {
  if (folder.isEmpty()) return false;
  return QFileInfo(folder).isDir();
}

bool AnythingAt(const QString& path) {
  QFileInfo fi(path);
  return fi.exists() || fi.isSymLink();
}

// Looks at the owner's permission bit, the nearest thing here to a read-only flag, not at whether
// this process may write.
bool OwnerCannotWrite(const QFileInfo& fi) { return !(fi.permissions() & QFileDevice::WriteOwner); }

// Copies Source into Target through a QSaveFile (temporary file beside Target,
// renamed over it on success). Open failures are reported through the flags
// so that callers can raise or report them as they need.
enum class CopyFailure { None, OpenSource, CreateTarget, Copy };

// Until commit() the new bytes are in a temporary file, so a failure at an earlier step leaves an
// existing target as it was. With keepAttributes the source's permissions and modification time go
// along. reason may be null and is set only on failure.
CopyFailure SafeCopy(const QString& source, const QString& target, bool keepAttributes, QString* reason) {
  QFile in(source);
  if (QFileInfo(source).isDir()) {
    if (reason) *reason = QStringLiteral("Is a directory");
    return CopyFailure::OpenSource;
  }
  if (!in.open(QIODevice::ReadOnly)) {
    if (reason) *reason = in.errorString();
    return CopyFailure::OpenSource;
  }
  QSaveFile out(target);
  if (!out.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
    if (reason) *reason = out.errorString();
    return CopyFailure::CreateTarget;
  }
  QByteArray buffer(256 * 1024, Qt::Uninitialized);
  for (;;) {
    const qint64 got = in.read(buffer.data(), buffer.size());
    if (got < 0) {
      if (reason) *reason = in.errorString();
      out.cancelWriting();
      return CopyFailure::Copy;
    }
    if (got == 0) break;
    // A full disk is named as such, not as an unknown error.
    if (const QString failed = VeskWriteAllTo(out, buffer.constData(), got); !failed.isEmpty()) {
      if (reason) *reason = failed;
      out.cancelWriting();
      return CopyFailure::Copy;
    }
  }
  if (keepAttributes) out.setPermissions(in.permissions());
  if (!out.commit()) {
    if (reason) *reason = out.errorString();
    return CopyFailure::Copy;
  }
  // The time comes last, because only after the rename does the target path name the new file. A
  // failure here does not make the copy fail.
  if (keepAttributes) {
    std::error_code ec;
    fs::last_write_time(ToPath(target), fs::last_write_time(ToPath(source), ec), ec);
  }
  return CopyFailure::None;
}

struct FolderTimes {
  bool valid = false;
  struct timespec atime {};
  struct timespec mtime {};
};

FolderTimes ReadTimes(const QString& path) {
  FolderTimes t;
  struct stat st {};
  if (::stat(QFile::encodeName(path).constData(), &st) == 0) {
    t.valid = true;
    t.atime = st.st_atim;
    t.mtime = st.st_mtim;
  }
  return t;
}

void WriteTimes(const QString& path, const FolderTimes& t) {
  if (!t.valid) return;
  const struct timespec times[2] = {t.atime, t.mtime};
  ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0);
}

// Whether Inner is Outer or lies below it (canonical paths).
bool IsSameOrBelow(const QString& outer, const QString& inner) {
  // Canonical paths see through links and "..", so a target reached by another spelling is caught
  // too.
  const QString o = QFileInfo(outer).canonicalFilePath();
  QString i = QFileInfo(inner).canonicalFilePath();
  if (o.isEmpty()) return false;
  if (i.isEmpty()) {
    // Inner does not exist yet: resolve its nearest existing ancestor.
    QString probe = QFileInfo(inner).absoluteFilePath();
    QString tail;
    while (!probe.isEmpty() && !QFileInfo::exists(probe)) {
      const int cut = probe.lastIndexOf(kSep);
      if (cut <= 0) return false;
      // With /a existing and inner /a/b/c, tail grows to "/c" and then "/b/c" while probe goes
      // back to /a; joined again they give /a/b/c with the existing part made canonical.
      tail = probe.mid(cut) + tail;
      probe = probe.left(cut);
    }
    i = QFileInfo(probe).canonicalFilePath() + tail;
  }
  // The added separator keeps /ab from counting as below /a; "/" already ends in one.
  return i == o || i.startsWith(o == QLatin1String("/") ? o : o + kSep);
}

// Copies the tree below Source into Target. Stops at the first failure.
bool CopyTree(const QString& source, const QString& target, QString* reason) {
  std::error_code ec;
  // An existing target is merged into: files of the same name are replaced, other entries stay.
  if (!FolderExists(target)) {
    fs::create_directories(ToPath(target), ec);
    if (ec) {
      if (reason) *reason = EcText(ec);
      return false;
    }
  }
  QDir dir(source);
  const QFileInfoList entries =
      dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
  for (const QFileInfo& e : entries) {
    const QString to = target + kSep + e.fileName();
    // Links come first because isDir() follows them: a linked folder would be copied as a full
    // tree instead of as a link.
    if (e.isSymLink()) {
      if (AnythingAt(to)) {
        if (QFileInfo(to).isDir() && !QFileInfo(to).isSymLink()) {
          if (reason) *reason = QStringLiteral("%1: a folder is in the way of a link").arg(to);
          return false;
        }
        QFile::remove(to);
      }
      fs::copy_symlink(ToPath(e.absoluteFilePath()), ToPath(to), ec);
      if (ec) {
        if (reason) *reason = e.absoluteFilePath() + QStringLiteral(": ") + EcText(ec);
        return false;
      }
    } else if (e.isDir()) {
      if (!CopyTree(e.absoluteFilePath(), to, reason)) return false;
      // Done after the recursion, since creating entries inside a folder changes its modification
      // time.
      WriteTimes(to, ReadTimes(e.absoluteFilePath()));
    } else {
      QString why;
      if (SafeCopy(e.absoluteFilePath(), to, true, &why) != CopyFailure::None) {
        if (reason) *reason = e.absoluteFilePath() + QStringLiteral(": ") + why;
        return false;
      }
    }
  }
  return true;
}

// The Delphi Trim: removes leading and trailing characters up to the blank.
QString DelphiTrim(const QString& s) {
  qsizetype b = 0, e = s.size();
  while (b < e && s.at(b).unicode() <= 0x20) ++b;
  while (e > b && s.at(e - 1).unicode() <= 0x20) --e;
  return s.mid(b, e - b);
}

bool IsForbiddenFileNameChar(QChar c) {
  const char16_t u = c.unicode();
  if (u < 0x20) return true;
  switch (u) {
    case u'"':
    case u'*':
    case u'/':
    case u':':
    case u'<':
    case u'>':
    case u'?':
    case u'\\':
    case u'|':
      return true;
    default:
      return false;
  }
}

}  // namespace

// ---- Files -------------------------------------------------------------------

bool DeleteFileWithMessage(const QString& fileName) {
  if (!FileExists(fileName)) return true;
  QFile f(fileName);
  if (f.remove()) return true;
  ShowErrorMessage(WithReason(QStringLiteral("Can not delete File: ") + fileName, f.errorString()));
  return false;
}

// Gives true on success, false when reading, writing or the final rename fails, and throws
// EFileOpenError naming the source or target that could not be opened. No message is shown.
bool CopyFileByStream(const QString& source, const QString& target) {
  QString reason;
  switch (SafeCopy(source, target, false, &reason)) {
    case CopyFailure::None:
      return true;
    case CopyFailure::OpenSource:
      throw EFileOpenError(source, reason);
    case CopyFailure::CreateTarget:
      throw EFileOpenError(target, reason);
    case CopyFailure::Copy:
      return false;
  }
  return false;
}

QString CopyFileOver(const QString& source, const QString& target) {
  QString reason;
  if (SafeCopy(source, target, false, &reason) == CopyFailure::None) return {};
  return reason.isEmpty() ? QStringLiteral("the copy failed") : reason;
}

// The rename replaces an existing target in one step but does not work across file systems; that
// failure comes back as text like the others. Empty means moved.
QString MoveFileOver(const QString& from, const QString& to) {
  std::error_code ec;
  fs::rename(ToPath(from), ToPath(to), ec);
  return ec ? EcText(ec) : QString();
}

// Refused cases give false without a message: no source, source and target the same, or a target
// present while overwrite is off. A message is shown only when the copy itself fails.
bool CopyFileWithMessage(const QString& source, const QString& target, bool overwrite) {
  if (!FileExists(source)) return false;
  // Names that differ only in case count as the same file, so a.txt to A.txt is refused. The
  // canonical paths below catch links and other spellings of one file.
  if (source.compare(target, Qt::CaseInsensitive) == 0) return false;
  const QFileInfo si(source), ti(target);
  if (ti.exists() && si.canonicalFilePath() == ti.canonicalFilePath()) return false;
  if (!overwrite && AnythingAt(target)) return false;
  QString reason;
  if (SafeCopy(source, target, true, &reason) == CopyFailure::None) return true;
  ShowErrorMessage(WithReason(QStringLiteral("Can not copy File: ") + source, reason));
  return false;
}

bool ReplaceFileCopy(const QString& sourceFolder, const QString& sourceName, const QString& targetFolder,
                     const QString& targetName) {
  // Joined as they are, so both folders need their trailing separator: "/jobs/" and "a.3nbm" give
  // "/jobs/a.3nbm".
  const QString source = sourceFolder + sourceName;
  if (!FileExists(source)) return false;
  return CopyFileWithMessage(source, targetFolder + targetName, true);
}

bool MoveFileWithMessage(const QString& source, const QString& target) {
  QString reason;
  if (!FileExists(source)) {
    reason = QStringLiteral("The file does not exist.");
  } else if (AnythingAt(target)) {
    // An existing target is refused, not replaced; AnythingAt also sees a dangling link there,
    // which a plain exists() would miss.
    reason = QStringLiteral("The target already exists.");
  } else {
    QFile f(source);
    if (f.rename(target)) return true;
    reason = f.errorString();
  }
  ShowErrorMessage(WithReason(QStringLiteral("Can not move File: ") + source, reason));
  return false;
}

qint64 GetFileSize64(const QString& fileName) {
  const QFileInfo fi(fileName);
  if (!fi.exists() || fi.isDir()) return 0;
  return fi.size();
}

qint64 GetFileSizeByStream(const QString& fileName) {
  QFile f(fileName);
  if (QFileInfo(fileName).isDir()) throw EFileOpenError(fileName, QStringLiteral("Is a directory"));
  if (!f.open(QIODevice::ReadOnly)) throw EFileOpenError(fileName, f.errorString());
  const qint64 size = f.size();
  return size < 0 ? 0 : size;
}

// letters is looked up as one piece in a string built in the order D, H, R. A hidden read-only
// file gives "HR", so "h", "R" and "HR" match but "RH" does not.
bool FileHasAttributes(const QString& fileName, const QString& letters) {
  const QString path = StripTrailingSeparators(fileName);
  const QFileInfo fi(path);
  if (path.isEmpty() || !fi.exists()) return false;
  QString attrs;
  // A (archive) and C (compressed) have no counterpart here.
  if (fi.isDir()) attrs += QLatin1Char('D');
  if (fi.fileName().startsWith(QLatin1Char('.'))) attrs += QLatin1Char('H');
  if (OwnerCannotWrite(fi)) attrs += QLatin1Char('R');
  // S (system): none.
  if (attrs.isEmpty() || letters.isEmpty()) return false;  // a normal file; Pos('') is 0
  return attrs.contains(letters, Qt::CaseInsensitive);
}

bool IsFileReadOnly(const QString& fileName) {
  return FileExists(fileName) && FileHasAttributes(fileName, QStringLiteral("R"));
}

// True means the file stays read-only, because the user declined or the change failed. False
// covers the rest: no such file, not read-only, or the flag now cleared.
bool ClearReadOnlyWithPrompt(const QString& fileName) {
  if (!FileExists(fileName) || !IsFileReadOnly(fileName)) return false;
  const QFileInfo fi(fileName);
  const QString question = QLatin1Char('\'') + fi.fileName() + QStringLiteral("' is a READ-ONLY file.") +
                           QLatin1Char('\n') + QStringLiteral("Do you wish to clear the READ-ONLY flag???");
  if (!AskYesNo(question, false)) return true;
  QFile f(fileName);
  if (f.setPermissions(f.permissions() | QFileDevice::WriteOwner)) return false;
  ShowErrorMessage(WithReason(QStringLiteral("Can not clear the READ-ONLY flag of File: ") + fileName,
                              f.errorString()));
  return true;
}

bool IsFileLocked(const QString& fileName) {
  // A file left read-only is reported as not locked, without being opened.
  if (ClearReadOnlyWithPrompt(fileName)) return false;
  const QByteArray path = QFile::encodeName(fileName);
  const int fd = ::open(path.constData(), O_RDWR | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  // What cannot be opened for reading and writing counts as locked, a missing file included.
  if (fd < 0) return true;
  bool locked = false;
  struct stat st {};
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
    // A conflicting lock held through another open file description.
    struct flock fl {};
    // Asks about a write lock on the whole file (length 0 means up to its end). The query takes no
    // lock itself; it sets l_type to F_UNLCK when nothing conflicts.
    fl.l_type = F_WRLCK;
    fl.l_whence = SEEK_SET;
    fl.l_start = 0;
    fl.l_len = 0;
    if (::fcntl(fd, F_OFD_GETLK, &fl) == 0 && fl.l_type != F_UNLCK) locked = true;
    if (!locked) {
      // flock() locks are a separate kind that the query above does not look for. Taking one
      // without waiting is the test, and it is given back at once.
      if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
        ::flock(fd, LOCK_UN);
      else if (errno == EWOULDBLOCK)
        locked = true;
    }
  } else {
    locked = true;  // a folder or a device is no file to open for reading and writing
  }
  ::close(fd);
  return locked;
}

// ---- Folders -----------------------------------------------------------------

bool CreateFolder(const QString& folder) {
  const QString path = StripTrailingSeparators(folder);
  if (FolderExists(path)) return true;
  std::error_code ec;
  QString reason;
  if (path.isEmpty()) {
    reason = QStringLiteral("No folder name.");
  } else {
    fs::create_directories(ToPath(path), ec);
    if (!ec && FolderExists(path)) return true;
    reason = ec ? EcText(ec) : QStringLiteral("A file of that name is in the way.");
  }
  ShowErrorMessage(WithReason(QStringLiteral("Cannot create Directory: ") + folder, reason));
  return false;
}

bool DeleteFolder(const QString& folder, bool renameFirst) {
  QString path = StripTrailingSeparators(folder);
  if (!FolderExists(path)) return true;
  QString shown = folder;
  // The canonical path is compared too, so that a link to "/" or a path with ".." that ends there
  // is caught.
  if (QDir(path).isRoot() || QFileInfo(path).canonicalFilePath() == QLatin1String("/")) {
    ShowErrorMessage(WithReason(QStringLiteral("Cannot delete Directory: ") + shown,
                                QStringLiteral("A file-system root is never deleted.")));
    return false;
  }
  if (renameFirst) {
    // The first free number is added: with /jobs/old0 present, /jobs/old becomes /jobs/old1. If
    // the rename fails, MoveFolder shows its message and the folder is deleted under its own name.
    int n = 0;
    while (AnythingAt(path + QString::number(n))) ++n;
    const QString renamed = path + QString::number(n);
    if (MoveFolder(path, renamed, true)) {
      path = renamed;
      shown = WithTrailingSeparator(renamed);
    }
  }
  std::error_code ec;
  fs::remove_all(ToPath(path), ec);
  if (!ec && !AnythingAt(path)) return true;
  ShowErrorMessage(WithReason(QStringLiteral("Cannot delete Directory: ") + shown,
                              ec ? EcText(ec) : QStringLiteral("The folder is still there.")));
  return false;
}

bool MoveFolder(const QString& source, const QString& target, bool keepTimes) {
  const QString from = StripTrailingSeparators(source);
  const QString to = StripTrailingSeparators(target);
  if (!FolderExists(from)) return false;
  // Read before anything is moved, as the source is gone by the time they are written to the
  // target.
  const FolderTimes times = ReadTimes(from);
  QString reason;
  if (to.isEmpty()) {
    reason = QStringLiteral("No target folder name.");
  } else if (AnythingAt(to)) {
    // This test has to come before the rename, which would replace an empty folder, and before the
    // copy, whose cleanup after a failure deletes the whole target.
    reason = QStringLiteral("The target already exists.");
  } else if (IsSameOrBelow(from, to)) {
    reason = QStringLiteral("The target lies inside the folder.");
  } else {
    std::error_code ec;
    fs::rename(ToPath(from), ToPath(to), ec);
    if (!ec) {
      if (keepTimes) WriteTimes(to, times);
      return true;
    }
    if (ec == std::errc::cross_device_link) {
      // Another file system: copy, then remove the source only when all is copied.
      QString why;
      if (CopyTree(from, to, &why)) {
        fs::remove_all(ToPath(from), ec);
        if (keepTimes) WriteTimes(to, times);
        if (!ec) return true;
        reason = QStringLiteral("Copied, but the source could not be removed: ") + EcText(ec);
      } else {
        std::error_code ignore;
        // The target did not exist before, so this removes what was just copied.
        fs::remove_all(ToPath(to), ignore);
        reason = why;
      }
    } else {
      reason = EcText(ec);
    }
  }
  ShowErrorMessage(WithReason(QStringLiteral("Can not move Directory: ") + source, reason));
  return false;
}

// The target may exist and is then merged into; a failed copy leaves behind what was copied so
// far. keepTimes concerns the top folder alone: CopyTree carries over the times of files and
// subfolders either way.
bool CopyFolder(const QString& source, const QString& target, bool keepTimes) {
  const QString from = StripTrailingSeparators(source);
  const QString to = StripTrailingSeparators(target);
  if (!FolderExists(from)) return false;
  QString reason;
  if (to.isEmpty()) {
    reason = QStringLiteral("No target folder name.");
  } else if (IsSameOrBelow(from, to)) {
    // A folder copied into itself would keep finding its own output as new source and go on
    // without end.
    reason = QStringLiteral("The target lies inside the folder.");
  } else if (CopyTree(from, to, &reason)) {
    if (keepTimes) WriteTimes(to, ReadTimes(from));
    return true;
  }
  ShowErrorMessage(WithReason(QStringLiteral("Can not copy Directory: ") + source, reason));
  return false;
}

bool IsFolderReadOnly(const QString& folder) {
  const QString path = StripTrailingSeparators(folder);
  if (!FolderExists(path)) return false;
  struct statvfs vst {};
  if (::statvfs(QFile::encodeName(path).constData(), &vst) == 0 && (vst.f_flag & ST_RDONLY)) return true;
  QDir dir(QFileInfo(path).absoluteFilePath());
  for (;;) {
    // Goes from the folder up to the root, so one parent without the owner's write bit makes it
    // read-only: for /data/jobs the folders jobs, data and "/" are looked at in turn.
    if (OwnerCannotWrite(QFileInfo(dir.absolutePath()))) return true;
    if (dir.isRoot() || !dir.cdUp()) break;
  }
  return false;
}

QString GetTempFolder() { return WithTrailingSeparator(QDir::tempPath()); }

QString GetExpandedTempFolder() {
  const QFileInfo fi(QDir::tempPath());
  const QString canonical = fi.canonicalFilePath();
  return StripTrailingSeparators(canonical.isEmpty() ? fi.absoluteFilePath() : canonical);
}

// ---- Names -------------------------------------------------------------------

QString ShortPathName(const QString& path) { return path; }
QString GetShortFileName(const QString& path) { return path; }
QString GetLongFileName(const QString& path) { return path; }

// Replaces one for one, so the length stays: "a/b:c" becomes "a_b_c". An empty or blank name is
// returned as it is, and CheckFileName still refuses it.
QString MakeValidFileName(const QString& name) {
  QString out = name;
  for (QChar& c : out)
    if (IsForbiddenFileNameChar(c)) c = QLatin1Char('_');
  return out;
}

// Stops at the first bad character and names it. message is cleared at the start, so it is empty
// exactly when the result is true.
bool CheckFileName(const QString& name, const QString& what, QString& message) {
  message.clear();
  if (DelphiTrim(name).isEmpty()) {
    message = QStringLiteral("Empty String is not valid ") + what + QLatin1Char('.');
    return false;
  }
  for (const QChar c : name) {
    if (IsForbiddenFileNameChar(c)) {
      message = QLatin1Char('\'') + name + QStringLiteral("' is not valid ") + what + QLatin1Char('.') +
                QLatin1Char('\n') + QStringLiteral("It contain invalid character '") + c + QStringLiteral("'.");
      return false;
    }
  }
  return true;
}

bool CheckFileNameWithMessage(const QString& name, const QString& what, bool showMessage) {
  QString message;
  const bool valid = CheckFileName(name, what, message);
  if (!valid && showMessage) ShowErrorMessage(message);
  return valid;
}

// ---- Times -------------------------------------------------------------------

QDateTime FileTimeToLocalDateTime(quint64 fileTime) {
  // 100-ns intervals from 1601-01-01 UTC; to milliseconds.
  static const QDateTime epoch1601(QDate(1601, 1, 1), QTime(0, 0), QTimeZone::utc());
  // 10000 intervals make one millisecond: 864000000000 gives 86400000 ms, one day after the epoch.
  // Dividing before the cast brings any 64-bit value into the range of qint64; fractions of a
  // millisecond are dropped.
  return epoch1601.addMSecs(static_cast<qint64>(fileTime / 10000ULL)).toLocalTime();
}

// ---- Help file -----------------------------------------------------------------

bool LocalizeHelpFile(QString& helpFile) { return QFileInfo(helpFile).isReadable() && FileExists(helpFile); }

// ---- File messages, once per kind ----------------------------------------------

namespace {
// Guards gShownKinds. It is not recursive, so a function that locks it must not be called while it
// is held.
QMutex gShownMutex;
QSet<int> gShownKinds;
}  // namespace

QString FileErrorMessageText(const QString& fileName, int kind) {
  const QString crlf = QStringLiteral("\r\n");
  QString text;
  switch (kind) {
    case 0:
      text = QStringLiteral("Job File \"%s\" cannot be found.") + crlf +
             QStringLiteral("Perhaps the file has been moved. Please select another Job file.");
      break;
    case 1:
      text = QStringLiteral("System File \"%s\" cannot be found.") + crlf +
             QStringLiteral("Perhaps the file has been moved.");
      break;
    case 2:
      text = QStringLiteral("Job File \"%s\" cannot be opened.") + crlf + QStringLiteral("Please select another Job file.");
      break;
    case 3:
      text = QStringLiteral("System File \"%s\" cannot be opened.") + crlf +
             QStringLiteral("Please contact Vesk Systems for help.");
      break;
    case 4:
      text = QStringLiteral("File \"%s\" cannot be opened. It has been created or updated by newer version than") +
             crlf + QStringLiteral(" currently installed.") + crlf +
             QStringLiteral("Please select another Job file or install the latest build of ZURIruvoz") + crlf +
             QStringLiteral("before attempting to open this project");
      break;
    case 5:
      text = QStringLiteral("File \"%s\" cannot be opened. It has been created by newer version than currently installed.") +
             crlf + QStringLiteral("Please contact Vesk Systems for help.");
      break;
    default:
      return QString();
  }
  // Put the name in place of %s once; the name itself is not scanned again.
  const qsizetype at = text.indexOf(QLatin1String("%s"));
  // Counts on the text holding %s, as all the cases above do; a new case needs it too.
  return text.left(at) + fileName + text.mid(at + 2);
}

void ShowFileErrorMessage(const QString& fileName, int kind) {
  {
    // Test and mark happen under one lock, so two threads cannot both show a kind. The lock ends
    // with this block, before the message is shown, so other calls are not held up meanwhile.
    QMutexLocker lock(&gShownMutex);
    if (gShownKinds.contains(kind)) return;
    gShownKinds.insert(kind);
  }
  const QString text = FileErrorMessageText(fileName, kind);
  if (!text.isEmpty()) ShowInformationMessage(text);
}

void MarkFileMessageShown(int kind) {
  // Kinds 6 and 7 have no text in FileErrorMessageText but can still be marked and asked for.
  if (kind < 0 || kind > 7) return;
  QMutexLocker lock(&gShownMutex);
  gShownKinds.insert(kind);
}

bool FileMessageShown(int kind) {
  QMutexLocker lock(&gShownMutex);
  return gShownKinds.contains(kind);
}

// Silences the given kinds for the object's lifetime. Only kinds not yet in the set are taken
// over: with 2 already there, {0, 2} holds just 0, and the destructor frees 0 and leaves 2 marked.
VeskHeldFileMessages::VeskHeldFileMessages(std::initializer_list<int> kinds) {
  QMutexLocker lock(&gShownMutex);
  for (int kind : kinds)
    if (!gShownKinds.contains(kind)) {
      gShownKinds.insert(kind);
      p_Held << kind;
    }
}

VeskHeldFileMessages::~VeskHeldFileMessages() {
  QMutexLocker lock(&gShownMutex);
  for (int kind : p_Held) gShownKinds.remove(kind);
}

void ResetFileMessagesShownForTests() {
  QMutexLocker lock(&gShownMutex);
  gShownKinds.clear();
}

QString FolderWithSeparator(const QString& folder) {
  return folder.isEmpty() || folder.endsWith(u'/') ? folder : folder + u'/';
}

QString FindFileIgnoringCase(const QString& folder, const QString& fileName) {
  const QString exact = folder + fileName;
  // The exact spelling wins over any other. folder must be empty or end in a separator, since the
  // name is joined to it directly.
  if (QFileInfo(exact).isFile()) return exact;
  const QDir dir(folder.isEmpty() ? QStringLiteral(".") : folder);
  for (const QString& entry : dir.entryList(QDir::Files | QDir::Hidden))
    if (entry.compare(fileName, Qt::CaseInsensitive) == 0) return folder + entry;
  return QString();
}

// When nothing matches, the path as asked for comes back, so an open that fails afterwards can
// name the expected file.
QString FindOldFile(const QString& folder, const QString& fileName) {
  const QString found = FindFileIgnoringCase(folder, fileName);
  return found.isEmpty() ? folder + fileName : found;
}
