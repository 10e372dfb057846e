#pragma once
// What the import dialogs' tests share: the state of a folder's files and
// the names a grid lists.
#include <QDateTime>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTableWidget>

namespace import_tests {

// Every file of a folder with its bytes and modification time.
inline QMap<QString, QPair<QByteArray, QDateTime>> FilesOf(const QString& folder) {
  QMap<QString, QPair<QByteArray, QDateTime>> files;
  QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) continue;
    files[path] = {f.readAll(), QFileInfo(path).lastModified()};
  }
  return files;
}

inline QStringList Names(QTableWidget* grid) {
  QStringList names;
  for (int r = 0; r < grid->rowCount(); ++r)
    if (QTableWidgetItem* item = grid->item(r, 1)) names << item->text();
  return names;
}

}  // namespace import_tests
