#include "VeskLibraryFile.h"

#include <QFileInfo>

bool IsReadableNamedFile(const QString& fileName, qint64 sizeLimit) {
  if (fileName.trimmed().isEmpty()) return false;
  // isFile() follows a link: a link is read only when it leads to a regular file.
  const QFileInfo info(fileName);
  return info.isFile() && info.size() <= sizeLimit;
}
