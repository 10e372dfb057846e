#include "LoadFileNames.h"

#include <QDir>
#include <QFileInfo>

QString FindFileIgnoringCase(const QString& folder, const QString& name) {
  const QString exact = folder + name;
  if (QFileInfo(exact).isFile()) return exact;
  const QStringList files = QDir(folder).entryList(QDir::Files | QDir::Hidden);
  for (const QString& f : files)
    if (f.compare(name, Qt::CaseInsensitive) == 0) return folder + f;
  return exact;
}
