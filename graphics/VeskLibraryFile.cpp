#include "VeskLibraryFile.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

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
  if (inside.isEmpty() || path.isEmpty() || !path.startsWith(inside + u'/') || !IsReadableNamedFile(path, sizeLimit))
    return {};
  return path;
}

QImage ReadRasterPicture(const QString& fileName, int allocationLimitMb, QString* whyNot) {
  const auto refuse = [whyNot](const QString& why) {
    if (whyNot) *whyNot = why;
    return QImage();
  };
  if (!IsReadableNamedFile(fileName))
    return refuse(QStringLiteral("it is no regular file of at most %1 MB").arg(kLibraryFileSizeLimit >> 20));
  QFile file(fileName);
  if (!file.open(QIODevice::ReadOnly)) return refuse(file.errorString());
  // Read from memory, with no name: the reader is chosen by what the bytes
  // hold, and no reader learns a folder to look in.
  QByteArray bytes = file.read(kLibraryFileSizeLimit);
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
  if (bytes.startsWith("\x1f\x8b") || reader.format().startsWith("svg"))
    return refuse(QStringLiteral("it holds an SVG picture, not a raster picture"));
  reader.setAllocationLimit(allocationLimitMb);
  QImage image;
  if (!reader.read(&image)) return refuse(reader.errorString());
  return image;
}
