/*
 * Extracts, writes, tests and lists zip archives through libzip, with Qt handling paths and files.
 * Extraction runs in two passes: PlanEntry turns each entry into a PlannedEntry with a checked
 * target path, then, once totals, name clashes and free space have been examined, ExtractOne
 * streams the chosen entries to disk. The two folder-and-name helpers wrap that worker and turn
 * its reason into a message box, while the other functions report through an optional reason
 * string. Error text belongs to the libzip object that produced it, so it is copied into a QString
 * before that object is released.
 */
#include "VeskZip.h"

#include "VeskFileUtils.h"
#include "VeskFileWriter.h"
#include "VeskMessages.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>

#include <algorithm>
#include <filesystem>
#include <memory>

#include <sys/stat.h>
#include <sys/statvfs.h>
#include <zip.h>

namespace {

// Turns the code that zip_open returns into text. No archive handle exists at that point, so a
// temporary zip_error_t carries the code, and the text is copied before zip_error_fini frees it.
QString ZipErrorText(int code) {
  zip_error_t error;
  zip_error_init_with_code(&error, code);
  const QString text = QString::fromUtf8(zip_error_strerror(&error));
  zip_error_fini(&error);
  return text;
}

QString ArchiveErrorText(zip_t* za) { return QString::fromUtf8(zip_strerror(za)); }

struct ZipCloser {
  void operator()(zip_t* za) const {
    if (za) zip_discard(za);  // read-only: never writes the archive back
  }
};
struct ZipFileCloser {
  void operator()(zip_file_t* zf) const {
    if (zf) zip_fclose(zf);
  }
};

// Only the latest "*" is remembered; on a mismatch it swallows one more character and matching
// resumes behind it. Mask "*.3nbm" on "a.b.3NBM": the "." at 1 matches, "b" against "3" fails, the
// star grows until the "." at 3 matches, and the rest follows ignoring case.
bool WildMatch(const QString& mask, qsizetype mi, const QString& name, qsizetype ni) {
  // Iterative glob match with one back-track point for "*".
  qsizetype starM = -1, starN = -1;
  while (ni < name.size()) {
    if (mi < mask.size() && (mask.at(mi) == QLatin1Char('?') ||
                             mask.at(mi).toCaseFolded() == name.at(ni).toCaseFolded())) {
      ++mi;
      ++ni;
    } else if (mi < mask.size() && mask.at(mi) == QLatin1Char('*')) {
      starM = mi++;
      starN = ni;
    } else if (starM >= 0) {
      mi = starM + 1;
      ni = ++starN;
    } else {
      return false;
    }
  }
  while (mi < mask.size() && mask.at(mi) == QLatin1Char('*')) ++mi;
  // Trailing stars have just been skipped because they may stand for nothing; anything else left
  // in the mask means the name was too short.
  return mi == mask.size();
}

// One entry's result from the checking pass. ExtractOne relies on target and size as they stand
// here and doesn't check the path again.
struct PlannedEntry {
  zip_uint64_t index = 0;
  QString entryName;   // as stored (UTF-8 decoded)
  QString target;      // absolute path below the base folder
  bool isFolder = false;
  bool extract = false;  // matches the mask
  zip_uint64_t size = 0;
  zip_uint64_t packedSize = 0;
  time_t mtime = 0;
  bool hasMtime = false;
};

// Both paths must already be canonical, since this is a plain text comparison. The added slash
// keeps "/data/job2" from counting as inside "/data/job"; the root already ends in one. The base
// folder itself doesn't count as inside.
bool IsInside(const QString& canonicalBase, const QString& canonicalPath) {
  return canonicalPath.startsWith(canonicalBase == QLatin1String("/") ? canonicalBase
                                                                      : canonicalBase + QLatin1Char('/'));
}

// Checks one entry and fills its target; false with Reason for an unsafe one.
bool PlanEntry(zip_t* za, zip_uint64_t index, const QString& canonicalBase, PlannedEntry& entry, QString& reason) {
  const char* raw = zip_get_name(za, index, ZIP_FL_ENC_GUESS);
  if (!raw) {
    reason = QStringLiteral("Entry %1 has no readable name: %2").arg(index).arg(ArchiveErrorText(za));
    return false;
  }
  // The name is stored before the checks because ExtractZipArchive uses it to decide whether a
  // refusal matters. An unreadable or empty name leaves it empty, and then the whole archive is
  // refused whatever the mask.
  entry.index = index;
  entry.entryName = QString::fromUtf8(raw);
  const QString& name = entry.entryName;
  const QString quoted = QLatin1Char('"') + name + QLatin1Char('"');

  if (name.isEmpty()) {
    reason = QStringLiteral("Entry %1 has an empty name.").arg(index);
    return false;
  }
  for (const QChar c : name) {
    if (c.unicode() < 0x20 || c.unicode() == 0x7F) {
      reason = QStringLiteral("Unsafe entry %1: its name holds a control character.").arg(quoted);
      return false;
    }
  }
  // The checks below and the target path work on this copy; entryName keeps the stored spelling
  // for messages and mask matching.
  QString normal = name;
  normal.replace(QLatin1Char('\\'), QLatin1Char('/'));
  if (normal.startsWith(QLatin1Char('/'))) {
    reason = QStringLiteral("Unsafe entry %1: an absolute name.").arg(quoted);
    return false;
  }
  if (normal.size() >= 2 && normal.at(1) == QLatin1Char(':') && normal.at(0).isLetter()) {
    reason = QStringLiteral("Unsafe entry %1: a name with a drive letter.").arg(quoted);
    return false;
  }
  // Must be read from the whole name, because the split below drops empty parts and with them the
  // trailing slash that marks a folder.
  entry.isFolder = normal.endsWith(QLatin1Char('/'));
  QStringList parts;
  for (const QString& part : normal.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
    if (part == QLatin1String(".")) continue;
    if (part == QLatin1String("..")) {
      reason = QStringLiteral("Unsafe entry %1: a \"..\" component leaves the folder.").arg(quoted);
      return false;
    }
    parts.append(part);
  }
  // A name such as "./" leaves no parts, and its target would be the base folder itself.
  if (parts.isEmpty()) {
    reason = QStringLiteral("Unsafe entry %1: it names no file.").arg(quoted);
    return false;
  }

  zip_uint8_t opsys = 0;
  zip_uint32_t attributes = 0;
  if (zip_file_get_external_attributes(za, index, 0, &opsys, &attributes) == 0) {
    // The upper 16 bits hold the Unix file mode. For example 0xA1FF0000 gives 0xA1FF, whose type
    // bits 0xA000 are S_IFLNK. When the attributes can't be read, this check is passed over and
    // the trailing slash alone decides about folders.
    const zip_uint32_t mode = attributes >> 16;
    if ((mode & S_IFMT) == S_IFLNK) {
      reason = QStringLiteral("Unsafe entry %1: a symbolic link.").arg(quoted);
      return false;
    }
    if ((mode & S_IFMT) == S_IFDIR) entry.isFolder = true;
  }

  zip_stat_t st;
  zip_stat_init(&st);
  if (zip_stat_index(za, index, 0, &st) != 0) {
    reason = QStringLiteral("Entry %1 cannot be read: %2").arg(quoted, ArchiveErrorText(za));
    return false;
  }
  // libzip sets a bit in st.valid for each field it filled in; a field without its bit must not be
  // relied on.
  if ((st.valid & ZIP_STAT_ENCRYPTION_METHOD) && st.encryption_method != ZIP_EM_NONE) {
    reason = QStringLiteral("Entry %1 is encrypted.").arg(quoted);
    return false;
  }
  if ((st.valid & ZIP_STAT_COMP_METHOD) && !zip_compression_method_supported(st.comp_method, 0)) {
    reason = QStringLiteral("Entry %1 uses a compression method that cannot be read.").arg(quoted);
    return false;
  }
  // An unknown size becomes 0, so ExtractOne then stops at the first byte of content with "larger
  // than its header says".
  entry.size = (st.valid & ZIP_STAT_SIZE) ? st.size : 0;
  entry.packedSize = (st.valid & ZIP_STAT_COMP_SIZE) ? st.comp_size : 0;
  // Sizes are those of the header; reading stops at them, so they bound
  // what is written.
  if (entry.size >= zip_uint64_t(ZipRatioCheckFrom) &&
      entry.size / std::max<zip_uint64_t>(entry.packedSize, 1) > zip_uint64_t(ZipMaxEntryRatio)) {
    // Worked example: 32 MiB packed into 100000 bytes is 33554432 / 100000 = 335, above 200, so it
    // is refused. The division drops the fraction, so 200.9 still passes, and a packed size of 0
    // is taken as 1 to avoid dividing by zero.
    reason = QStringLiteral("Entry %1 would expand to %2 bytes, more than %3 times its packed size of %4 bytes; "
                            "the archive is damaged or not a genuine one.")
                 .arg(quoted)
                 .arg(entry.size)
                 .arg(ZipMaxEntryRatio)
                 .arg(entry.packedSize);
    return false;
  }
  entry.hasMtime = (st.valid & ZIP_STAT_MTIME) != 0;
  entry.mtime = st.mtime;

  // Resolve the target through what already exists in the folder.
  QString path = canonicalBase;
  // Walks down one component at a time, so a link at any level is resolved before anything below
  // it is considered. Components that don't exist yet pass, as they will be created.
  for (qsizetype i = 0; i < parts.size(); ++i) {
    path += (path.endsWith(QLatin1Char('/')) ? QString() : QStringLiteral("/")) + parts.at(i);
    const QFileInfo fi(path);
    // exists() follows links and is false for a dangling one, hence the separate isSymLink() test.
    // Such a link has an empty canonical path and is refused below; a link that resolves to
    // somewhere inside the base folder is accepted.
    if (fi.isSymLink() || fi.exists()) {
      const QString resolved = fi.canonicalFilePath();
      if (resolved.isEmpty() || !IsInside(canonicalBase, resolved)) {
        reason = QStringLiteral("Unsafe entry %1: its target lies outside the folder.").arg(quoted);
        return false;
      }
      const bool last = i + 1 == parts.size();
      if ((!last || entry.isFolder) && !fi.isDir()) {
        reason = QStringLiteral("Entry %1: a file is in the way of folder \"%2\".").arg(quoted, path);
        return false;
      }
      // The finished file is renamed over its target, which can't replace a folder; finding this
      // now avoids failing after other files were written.
      if (last && !entry.isFolder && fi.isDir()) {
        reason = QStringLiteral("Entry %1: a folder is in the way of the file.").arg(quoted);
        return false;
      }
    }
  }
  entry.target = path;
  return true;
}

// Carries out one planned entry. A folder is just created; a file is streamed in chunks into a
// QSaveFile, which leaves the target untouched until commit().
bool ExtractOne(zip_t* za, const PlannedEntry& entry, QString& reason) {
  const QString quoted = QLatin1Char('"') + entry.entryName + QLatin1Char('"');
  if (entry.isFolder) {
    if (!QDir().mkpath(entry.target)) {
      reason = QStringLiteral("Cannot create folder \"%1\".").arg(entry.target);
      return false;
    }
    return true;
  }
  // The parent has to be created here: an archive needn't list its folders, and a mask such as
  // "*.3nbm" doesn't pick folder entries like "sub/".
  const QString folder = QFileInfo(entry.target).absolutePath();
  if (!QDir().mkpath(folder)) {
    reason = QStringLiteral("Cannot create folder \"%1\".").arg(folder);
    return false;
  }
  std::unique_ptr<zip_file_t, ZipFileCloser> zf(zip_fopen_index(za, entry.index, 0));
  if (!zf) {
    reason = QStringLiteral("Entry %1 cannot be opened: %2").arg(quoted, ArchiveErrorText(za));
    return false;
  }
  QSaveFile out(entry.target);
  if (!out.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
    reason = QStringLiteral("\"%1\" cannot be written: %2").arg(entry.target, out.errorString());
    return false;
  }
  QByteArray buffer(256 * 1024, Qt::Uninitialized);
  zip_uint64_t total = 0;
  for (;;) {
    // Reading must go on until 0 is returned, even when total has reached the expected size,
    // because libzip compares the checksum at the end of the data and reports a mismatch as a
    // negative result.
    const zip_int64_t got = zip_fread(zf.get(), buffer.data(), static_cast<zip_uint64_t>(buffer.size()));
    if (got < 0) {
      reason = QStringLiteral("Entry %1 is corrupt: %2").arg(quoted, QString::fromUtf8(zip_file_strerror(zf.get())));
      out.cancelWriting();
      return false;
    }
    if (got == 0) break;
    total += static_cast<zip_uint64_t>(got);
    // Tested before the chunk is written, so the file never grows past the size that the limit and
    // free-space checks were based on.
    if (total > entry.size) {
      reason = QStringLiteral("Entry %1 is larger than its header says.").arg(quoted);
      out.cancelWriting();
      return false;
    }
    if (const QString failed = VeskWriteAllTo(out, buffer.constData(), got); !failed.isEmpty()) {
      reason = QStringLiteral("\"%1\" cannot be written: %2").arg(entry.target, failed);
      out.cancelWriting();
      return false;
    }
  }
  if (total != entry.size) {
    reason = QStringLiteral("Entry %1 is shorter than its header says.").arg(quoted);
    out.cancelWriting();
    return false;
  }
  if (!out.commit()) {
    reason = QStringLiteral("\"%1\" cannot be written: %2").arg(entry.target, out.errorString());
    return false;
  }
  // Set after commit(), when the file is at its final path. ReadWrite is used because opening a
  // QFile with WriteOnly alone would truncate it. A failure here is ignored, and the entry still
  // counts as extracted.
  if (entry.hasMtime) {
    QFile written(entry.target);
    if (written.open(QIODevice::ReadWrite))
      written.setFileTime(QDateTime::fromSecsSinceEpoch(entry.mtime), QFileDevice::FileModificationTime);
  }
  return true;
}

QString JoinFolder(const QString& folder, const QString& name) {
  if (folder.isEmpty() || folder.endsWith(QLatin1Char('/'))) return folder + name;
  return folder + QLatin1Char('/') + name;
}

}  // namespace

// "*.*" needs its own case, since WildMatch would demand a dot and reject "README". Other masks
// are applied to the whole stored name, and "*" also runs across slashes, so "*.3nbm" picks
// "sub/a.3nbm".
bool ZipMaskMatches(const QString& mask, const QString& entryName) {
  if (mask == QLatin1String("*.*") || mask == QLatin1String("*")) return true;
  return WildMatch(mask, 0, entryName, 0);
}

// Plans all entries first and writes only after the archive-wide checks pass. If a later write
// fails, extracted still lists the files finished up to then.
bool ExtractZipArchive(const QString& zipFile, const QString& baseFolder, const QString& mask, QString* reason,
                       QStringList* extracted) {
  QString why;
  auto fail = [&](const QString& text) {
    if (reason) *reason = text;
    return false;
  };
  if (extracted) extracted->clear();

  // PlanEntry and IsInside need the canonical form, with links resolved; it is empty when the
  // folder doesn't exist.
  const QString canonicalBase = QFileInfo(baseFolder).canonicalFilePath();
  if (canonicalBase.isEmpty() || !QFileInfo(canonicalBase).isDir())
    return fail(QStringLiteral("The folder \"%1\" does not exist.").arg(baseFolder));
  if (!QFileInfo(zipFile).isFile()) return fail(QStringLiteral("The archive does not exist."));

  int code = 0;
  const QByteArray native = QFile::encodeName(zipFile);
  // ZIP_CHECKCONS makes libzip compare the archive's headers with each other and fail the open
  // when they disagree.
  std::unique_ptr<zip_t, ZipCloser> za(zip_open(native.constData(), ZIP_RDONLY | ZIP_CHECKCONS, &code));
  if (!za) return fail(ZipErrorText(code));

  const zip_int64_t count = zip_get_num_entries(za.get(), 0);
  if (count < 0) return fail(ArchiveErrorText(za.get()));

  // Check every entry before anything is written.
  std::vector<PlannedEntry> plan;
  plan.reserve(static_cast<size_t>(count));
  QSet<QString> fileTargets;
  QSet<QString> neededFolders;
  zip_uint64_t bytesToWrite = 0;
  for (zip_uint64_t i = 0; i < static_cast<zip_uint64_t>(count); ++i) {
    PlannedEntry entry;
    if (!PlanEntry(za.get(), i, canonicalBase, entry, why)) {
      // An entry the mask does not pick is never written, so it cannot
      // reach outside the folder: only the entries asked for must be safe.
      if (!entry.entryName.isEmpty() && !ZipMaskMatches(mask, entry.entryName)) continue;
      return fail(why);
    }
    entry.extract = ZipMaskMatches(mask, entry.entryName);
    if (entry.extract) {
      if (entry.isFolder) {
        neededFolders.insert(entry.target);
      } else {
        fileTargets.insert(entry.target);
        // Entries sharing one target are each counted; on extraction the later one replaces the
        // earlier.
        bytesToWrite += entry.size;
        QString parent = QFileInfo(entry.target).absolutePath();
        // Collects the folders between the base and the file. With base "/jobs" and target
        // "/jobs/a/b/x.xml" it adds "/jobs/a/b" and "/jobs/a", then stops at "/jobs", which is no
        // longer than the base.
        while (parent.size() > canonicalBase.size()) {
          neededFolders.insert(parent);
          parent = QFileInfo(parent).absolutePath();
        }
      }
    }
    plan.push_back(entry);
  }
  if (bytesToWrite > zip_uint64_t(ZipMaxExtractedBytes))
    return fail(QStringLiteral("The archive would expand to %1 bytes, more than the %2 bytes allowed.")
                    .arg(bytesToWrite)
                    .arg(ZipMaxExtractedBytes));
  // Catches entries such as "a" and "a/b" in one archive. PlanEntry can't see this clash, because
  // it compares only with what is already on disk.
  for (const QString& f : fileTargets) {
    if (neededFolders.contains(f))
      return fail(QStringLiteral("The archive holds both a file and a folder named \"%1\".").arg(f));
  }
  struct statvfs vst {};
  if (::statvfs(QFile::encodeName(canonicalBase).constData(), &vst) == 0) {
    // f_bavail counts blocks of f_frsize bytes open to ordinary users: 1000 blocks of 4096 give
    // 4096000 bytes. The cast widens the value before multiplying. When statvfs fails, the check
    // is skipped.
    const unsigned long long available = static_cast<unsigned long long>(vst.f_bavail) * vst.f_frsize;
    if (bytesToWrite > available)
      return fail(QStringLiteral("Not enough free space: the archive needs %1 bytes.").arg(bytesToWrite));
  }

  for (const PlannedEntry& entry : plan) {
    if (!entry.extract) continue;
    if (!ExtractOne(za.get(), entry, why)) return fail(why);
    if (extracted && !entry.isFolder) extracted->append(entry.target);
  }
  return true;
}

bool ExtractZipAndDelete(const QString& folder, const QString& name) {
  const QString zipFile = JoinFolder(folder, name) + QStringLiteral(".zip");
  if (!QFileInfo(zipFile).isFile()) return true;
  QString reason;
  if (!ExtractZipArchive(zipFile, folder, QStringLiteral("*.*"), &reason)) {
    ShowErrorMessage(QStringLiteral("Can not extract Zip File: ") + zipFile + QLatin1Char('\n') + reason);
    return false;
  }
  // The result is that of the deletion, so false can also come back after a complete extraction.
  return DeleteFileWithMessage(zipFile);
}

// The suffix is appended to "*" to form the mask, so wildcards within it work too. An archive with
// no matching entry still gives true.
bool ExtractFromZip(const QString& folder, const QString& name, const QString& suffix) {
  const QString zipFile = JoinFolder(folder, name) + QStringLiteral(".zip");
  if (!QFileInfo(zipFile).isFile()) return true;
  QString reason;
  if (!ExtractZipArchive(zipFile, folder, QStringLiteral("*") + suffix, &reason)) {
    ShowErrorMessage(QStringLiteral("Can not extract Zip File: ") + zipFile + QLatin1Char('\n') + reason);
    return false;
  }
  return true;
}

// The handle is a plain pointer because a successful zip_close frees it; every failure path
// therefore has to call zip_discard itself, after copying the error text.
bool WriteZipArchive(const QString& zipFile, const QString& baseFolder, const QStringList& files, QString* reason) {
  auto fail = [&](const QString& text) {
    if (reason) *reason = text;
    return false;
  };
  const QDir base(baseFolder);
  int code = 0;
  const QByteArray native = QFile::encodeName(zipFile);
  zip_t* za = zip_open(native.constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
  if (!za) return fail(ZipErrorText(code));
  for (const QString& file : files) {
    // A file outside the base yields a path that climbs out, for example "../tmp/x" for "/tmp/x"
    // against "/jobs", and the whole archive is given up.
    const QString entryName = base.relativeFilePath(QFileInfo(file).absoluteFilePath());
    if (entryName.startsWith(QLatin1String("..")) || QDir::isAbsolutePath(entryName)) {
      zip_discard(za);
      return fail(QStringLiteral("\"%1\" is not inside \"%2\".").arg(file, baseFolder));
    }
    const QByteArray path = QFile::encodeName(file);
    // This only records the path; the contents are read during zip_close, so the files must stay
    // in place until then, and a read error may first show up there.
    zip_source_t* source = zip_source_file(za, path.constData(), 0, 0);
    if (!source) {
      const QString why = ArchiveErrorText(za);
      zip_discard(za);
      return fail(QStringLiteral("\"%1\" cannot be read: %2").arg(file, why));
    }
    const QByteArray name = entryName.toUtf8();
    // On success the archive takes over the source; on failure it stays with the caller and must
    // be freed. ZIP_FL_OVERWRITE lets a file listed twice replace its earlier entry instead of
    // failing.
    const zip_int64_t index = zip_file_add(za, name.constData(), source, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8);
    if (index < 0) {
      zip_source_free(source);
      const QString why = ArchiveErrorText(za);
      zip_discard(za);
      return fail(why);
    }
  }
  // The archive is actually written here. A failed zip_close leaves the handle allocated, so it
  // still has to be discarded.
  if (zip_close(za) != 0) {
    const QString why = ArchiveErrorText(za);
    zip_discard(za);
    return fail(why);
  }
  return true;
}

bool TestZipArchive(const QString& zipFile, QString* reason) {
  auto fail = [&](const QString& text) {
    if (reason) *reason = text;
    return false;
  };
  int code = 0;
  const QByteArray native = QFile::encodeName(zipFile);
  std::unique_ptr<zip_t, ZipCloser> za(zip_open(native.constData(), ZIP_RDONLY | ZIP_CHECKCONS, &code));
  if (!za) return fail(ZipErrorText(code));
  const zip_int64_t count = zip_get_num_entries(za.get(), 0);
  if (count < 0) return fail(ArchiveErrorText(za.get()));
  // Reused for each entry; the unpacked data is thrown away, as only the read results and the byte
  // count matter.
  QByteArray buffer(256 * 1024, Qt::Uninitialized);
  for (zip_uint64_t i = 0; i < static_cast<zip_uint64_t>(count); ++i) {
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(za.get(), i, 0, &st) != 0) return fail(ArchiveErrorText(za.get()));
    std::unique_ptr<zip_file_t, ZipFileCloser> zf(zip_fopen_index(za.get(), i, 0));
    if (!zf) return fail(ArchiveErrorText(za.get()));
    zip_uint64_t total = 0;
    for (;;) {
      const zip_int64_t got = zip_fread(zf.get(), buffer.data(), static_cast<zip_uint64_t>(buffer.size()));
      if (got < 0)
        return fail(QStringLiteral("Entry \"%1\" is corrupt: %2")
                        .arg(QString::fromUtf8(st.name), QString::fromUtf8(zip_file_strerror(zf.get()))));
      if (got == 0) break;
      total += static_cast<zip_uint64_t>(got);
    }
    // The size is compared only when the header supplied one; otherwise reading to the end without
    // an error is enough.
    if ((st.valid & ZIP_STAT_SIZE) && total != st.size)
      return fail(QStringLiteral("Entry \"%1\" has the wrong size.").arg(QString::fromUtf8(st.name)));
  }
  return true;
}

// Opens without ZIP_CHECKCONS, so it may list an archive that extraction or testing refuses. Names
// come back as stored, with backslashes unchanged.
QStringList ListZipArchive(const QString& zipFile, QString* reason) {
  QStringList names;
  int code = 0;
  const QByteArray native = QFile::encodeName(zipFile);
  std::unique_ptr<zip_t, ZipCloser> za(zip_open(native.constData(), ZIP_RDONLY, &code));
  if (!za) {
    if (reason) *reason = ZipErrorText(code);
    return names;
  }
  const zip_int64_t count = zip_get_num_entries(za.get(), 0);
  for (zip_int64_t i = 0; i < count; ++i) {
    const char* name = zip_get_name(za.get(), static_cast<zip_uint64_t>(i), ZIP_FL_ENC_GUESS);
    // Entries without a readable name are left out, so a position in the list needn't equal the
    // entry's index in the archive.
    if (name) names.append(QString::fromUtf8(name));
  }
  return names;
}
