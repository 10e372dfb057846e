/*
 * Keeps a private copy of a PDF in a temporary folder and applies page edits to that copy through
 * a module loaded on first use. Load and CreateNew build a fresh folder and adopt it only when
 * everything has succeeded, so a failure leaves the earlier copy usable. Edits go through Rewrite,
 * which writes a second file and moves it over the copy. p_PageCount doubles as the loaded flag,
 * so it has to change together with the folder. SaveTo is the one step that writes to a file the
 * caller names for saving.
 */
#include "VeskPDFWorkingCopy.h"

#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>

#include <utility>

#include "VeskFileUtils.h"
#include "VeskModuleEntry.h"
#include "VeskPdfPageEdits.h"

namespace {
const char* const kCopyName = "working.pdf";
const char* const kNextName = "next.pdf";

// The page edits' module, looked for once.
IVeskPdfPageEdits* PageEdits() {
#ifdef ZURI_QPDF_MODULE_PATH
  const QString built = QStringLiteral(ZURI_QPDF_MODULE_PATH);
#else
  const QString built;
#endif
  // The static is initialised once per process, and a failed lookup is kept too: a module that
  // appears later is not noticed until the program restarts.
  static IVeskPdfPageEdits* const edits = [&built]() -> IVeskPdfPageEdits* {
    const auto entry = reinterpret_cast<VeskPdfPageEditsFunction>(
        VeskModuleEntry(QLatin1String(kVeskPdfPageEditsModuleName), built, kVeskPdfPageEditsEntry));
    return entry ? entry() : nullptr;
  }();
  return edits;
}

QString NoModule() {
  return QStringLiteral("The PDF pages cannot be read or changed: the module %1 is missing beside the program.")
      .arg(QLatin1String(kVeskPdfPageEditsModuleName));
}
}  // namespace

TVeskPDFWorkingCopy::TVeskPDFWorkingCopy() = default;
TVeskPDFWorkingCopy::~TVeskPDFWorkingCopy() = default;

QString TVeskPDFWorkingCopy::workingFileName() const {
  return p_Folder ? p_Folder->filePath(QLatin1String(kCopyName)) : QString();
}

bool TVeskPDFWorkingCopy::ReadPageCount(const QString& fileName, QString& error) {
  IVeskPdfPageEdits* edits = PageEdits();
  if (!edits) {
    error = NoModule();
    return false;
  }
  const int count = edits->PageCount(fileName, error);
  // The count is stored only when it is at least 1, because 0 would read as nothing loaded.
  if (count < 1) return false;
  p_PageCount = count;
  return true;
}

bool TVeskPDFWorkingCopy::Load(const QString& fileName, QString& error) {
  auto folder = std::make_unique<QTemporaryDir>();
  if (!folder->isValid()) {
    error = QStringLiteral("Can not copy File: %1\n%2").arg(fileName, folder->errorString());
    return false;
  }
  const QString copy = folder->filePath(QLatin1String(kCopyName));
  if (!QFile::copy(fileName, copy)) {
    error = QStringLiteral("Can not copy File: %1").arg(fileName);
    return false;
  }
  // QFile::copy carries the permissions over, so a read-only original would give a read-only copy;
  // the owner gets both rights back.
  QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
  const int before = p_PageCount;
  if (!ReadPageCount(copy, error)) {
    p_PageCount = before;
    // The module names the file it read, which is the temporary copy; the message should show the
    // name the user knows.
    error.replace(copy, fileName);
    return false;
  }
  // Taking over the new folder deletes the earlier one with its copy. On the failure paths above,
  // the local pointer removes the new folder instead.
  p_Folder = std::move(folder);
  return true;
}

bool TVeskPDFWorkingCopy::CreateNew(QString& error) {
  auto folder = std::make_unique<QTemporaryDir>();
  if (!folder->isValid()) {
    error = QStringLiteral("Can not create a new document:\n%1").arg(folder->errorString());
    return false;
  }
  IVeskPdfPageEdits* edits = PageEdits();
  if (!edits) {
    error = NoModule();
    return false;
  }
  if (!edits->WriteBlankDocument(folder->filePath(QLatin1String(kCopyName)), A4Portrait(), error)) return false;
  p_Folder = std::move(folder);
  p_PageCount = 1;
  return true;
}

// Resetting the pointer deletes the folder from disk, so a path got earlier from workingFileName()
// no longer leads to a file.
void TVeskPDFWorkingCopy::Close() {
  p_Folder.reset();
  p_PageCount = 0;
}

// Runs one edit from the working copy into next.pdf. The edit gets the module, both paths, a count
// to fill and the message; the lambdas below only put their own arguments in the order the module
// expects. They may capture by reference, since the edit runs before this returns.
template <class Edit>
bool TVeskPDFWorkingCopy::Rewrite(Edit edit, QString& error) {
  if (!isLoaded()) {
    error = QStringLiteral("No document is loaded.");
    return false;
  }
  IVeskPdfPageEdits* edits = PageEdits();
  if (!edits) {
    error = NoModule();
    return false;
  }
  const QString copy = workingFileName();
  const QString next = p_Folder->filePath(QLatin1String(kNextName));
  // The count stays local until the move has succeeded, so a failed edit leaves p_PageCount
  // matching the file still in place.
  int count = 0;
  if (!edit(*edits, copy, next, count, error)) {
    QFile::remove(next);
    return false;
  }
  // Within the private folder: the new copy moves over the old in one step,
  // only once it is whole.
  if (const QString why = MoveFileOver(next, copy); !why.isEmpty()) {
    QFile::remove(next);
    error = QStringLiteral("Can not copy File: %1: %2").arg(copy, why);
    return false;
  }
  p_PageCount = count;
  return true;
}

bool TVeskPDFWorkingCopy::InsertBlankPage(int position, QString& error) {
  return Rewrite(
      [position](IVeskPdfPageEdits& e, const QString& from, const QString& to, int& count, QString& message) {
        return e.InsertBlankPage(from, to, position, count, message);
      },
      error);
}

bool TVeskPDFWorkingCopy::DeletePages(const QList<int>& pages, QString& error) {
  return Rewrite(
      [&pages](IVeskPdfPageEdits& e, const QString& from, const QString& to, int& count, QString& message) {
        return e.DeletePages(from, to, pages, count, message);
      },
      error);
}

bool TVeskPDFWorkingCopy::MovePage(int from, int to, QString& error) {
  return Rewrite(
      [from, to](IVeskPdfPageEdits& e, const QString& copy, const QString& next, int& count, QString& message) {
        return e.MovePage(copy, next, from, to, count, message);
      },
      error);
}

bool TVeskPDFWorkingCopy::InsertPagesFrom(const QString& fileName, const QList<int>& pages, int afterPage,
                                          QString& error) {
  return Rewrite(
      [&](IVeskPdfPageEdits& e, const QString& from, const QString& to, int& count, QString& message) {
        return e.InsertPagesFrom(from, to, fileName, pages, afterPage, count, message);
      },
      error);
}

bool TVeskPDFWorkingCopy::SaveTo(const QString& target, QString& error) const {
  QFile copy(workingFileName());
  if (!isLoaded() || !copy.open(QIODevice::ReadOnly)) {
    error = QStringLiteral("Can not save File: %1\nNo document is loaded.").arg(target);
    return false;
  }
  // QSaveFile writes beside the target and replaces it only at commit, so a short write or a full
  // disk leaves the old file whole. The size check catches a partial write.
  const QByteArray bytes = copy.readAll();
  QSaveFile file(target);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
    // The reason is read before cancelWriting, which can set an error text of its own.
    error = QStringLiteral("Can not save File: %1\n%2").arg(target, file.errorString());
    file.cancelWriting();
    return false;
  }
  return true;
}
