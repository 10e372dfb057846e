#include "VeskStagedModelFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

void VeskStagedModelFiles::Remember(const QString& path) {
  if (path.isEmpty() || p_Earlier.contains(path)) return;
  Earlier earlier;
  QFile file(path);
  if (QFileInfo(path).isFile() && file.open(QIODevice::ReadOnly)) {
    earlier.existed = true;
    earlier.bytes = file.readAll();
    earlier.modified = QFileInfo(path).lastModified();
  }
  p_Earlier.insert(path, earlier);
}

bool VeskStagedModelFiles::Copy(const QString& from, const QString& to, QString& problem) {
  Remember(to);
  QFile source(from);
  if (!source.open(QIODevice::ReadOnly)) {
    problem = QStringLiteral("Can not copy File: ") + QDir::toNativeSeparators(from);
    return false;
  }
  const QByteArray bytes = source.readAll();
  QDir().mkpath(QFileInfo(to).absolutePath());
  QFile target(to);
  if (!target.open(QIODevice::WriteOnly | QIODevice::Truncate) || target.write(bytes) != bytes.size()) {
    target.close();
    // Whatever the failed write left goes back.
    const Earlier earlier = p_Earlier.value(to);
    if (earlier.existed) {
      QFile back(to);
      if (back.open(QIODevice::WriteOnly | QIODevice::Truncate)) back.write(earlier.bytes);
    } else {
      QFile::remove(to);
    }
    problem = QStringLiteral("Can not copy File: ") + QDir::toNativeSeparators(from);
    return false;
  }
  return true;
}

void VeskStagedModelFiles::Restore() {
  for (auto it = p_Earlier.constBegin(); it != p_Earlier.constEnd(); ++it) {
    if (!it->existed) {
      QFile::remove(it.key());
      continue;
    }
    QFile file(it.key());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) continue;
    file.write(it->bytes);
    file.flush();  // written before the time is set, or the write sets it again
    file.setFileTime(it->modified, QFileDevice::FileModificationTime);
  }
  p_Earlier.clear();
}
