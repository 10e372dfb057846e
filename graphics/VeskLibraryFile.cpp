#include "VeskLibraryFile.h"

#include <QDir>
#include <QFileInfo>

bool IsReadableNamedFile(const QString& fileName, qint64 sizeLimit) {
  if (fileName.trimmed().isEmpty()) return false;
  // isFile() follows a link: a link is read only when it leads to a regular file.
  const QFileInfo info(fileName);
  return info.isFile() && info.size() <= sizeLimit;
}

QString PictureFileInFolder(const QString& folder, QString name, qint64 sizeLimit) {
  name.replace(u'\\', u'/');
  if (name.isEmpty() || folder.isEmpty()) return {};
  const QString inside = QFileInfo(folder).canonicalFilePath();
  const QString path = QFileInfo(QDir(folder).filePath(name)).canonicalFilePath();
  if (inside.isEmpty() || path.isEmpty() || !path.startsWith(inside + u'/') || !IsReadableNamedFile(path, sizeLimit)) return {};
  return path;
}
