/*
 * Holds in memory the earlier state of the paths an import writes, until Restore puts them back or
 * Keep forgets them. Remember has to come before the write, as in Copy, or the new content would
 * be taken for the old.
 */
#include "VeskStagedModelFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "VeskFileWriter.h"

void VeskStagedModelFiles::Remember(const QString& path) {
  // The first state wins: after two copies onto one path, Restore must bring back what stood there
  // before the first, not the result of the first.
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
  // Beside the file there, moved over it whole: a failed write leaves it.
  if (const QString reason = VeskReplaceFileWith(to, bytes); !reason.isEmpty()) {
    problem = QStringLiteral("Can not copy File: ") + QDir::toNativeSeparators(from) + QStringLiteral(": ") + reason;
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
    if (!VeskReplaceFileWith(it.key(), it->bytes).isEmpty()) continue;
    QFile file(it.key());
    // Set after the rewrite, which has just given the file a new time.
    if (file.open(QIODevice::ReadOnly)) file.setFileTime(it->modified, QFileDevice::FileModificationTime);
  }
  p_Earlier.clear();
}
