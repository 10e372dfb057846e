/*
 * Trims the extension off a chosen export name and loads a label file into a temporary selection,
 * which is merged into the caller's only after the whole read succeeded.
 */
#include "VeskBracingLabelFileRules.h"

#include <QFileInfo>

#include <exception>

#include "VeskBracingVoidLabelCollection.h"
#include "VeskExceptions.h"

namespace {
const QString kExtension = QStringLiteral(".3BLD");

QString CannotRead(const QString& fileName, const QString& reason) {
  return QStringLiteral("The file \"") + fileName + QStringLiteral("\" could not be read: ") + reason;
}
}  // namespace

QString BracingLabelExportName(const QString& chosen) {
  // "lab.3bld" has 8 characters and loses the last 5, giving "lab". A single trailing extension is
  // cut, so "a.3BLD.3BLD" gives "a.3BLD".
  return chosen.endsWith(kExtension, Qt::CaseInsensitive) ? chosen.left(chosen.size() - kExtension.size()) : chosen;
}

QString ImportBracingLabelFile(VeskBracingVoidLabelSelectionDataCollectionClass& selection, const QString& fileName) {
  const QFileInfo info(fileName);
  // A folder's path ends here too, as isFile is false for it.
  if (!info.isFile()) return CannotRead(fileName, QStringLiteral("it does not exist."));
  if (!info.isReadable()) return CannotRead(fileName, QStringLiteral("it cannot be opened."));
  std::unique_ptr<VeskBracingVoidLabelSelectionDataCollectionClass> read;
  try {
    read = LoadBracingVoidLabelSelectionData(fileName);
  } catch (const EVeskException& e) {
    return CannotRead(fileName, e.message());
  } catch (const std::exception& e) {
    return CannotRead(fileName, QString::fromLocal8Bit(e.what()));
  }
  if (!read) return CannotRead(fileName, QStringLiteral("it holds no label selection."));
  // The caller's selection is first touched here; every return above leaves it as it was.
  selection.ImportData(*read);
  return QString();
}
