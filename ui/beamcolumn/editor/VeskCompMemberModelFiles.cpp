/*
 * Builds paths by text work alone: neither function checks that a folder or file exists, so
 * callers must do that themselves.
 */
#include "VeskCompMemberModelFiles.h"

#include <QDir>
#include <QFileInfo>

QString CompDefaultModelsFolder(const QString& dataBaseFolder, bool newZealand) {
  return QDir(dataBaseFolder).filePath(QStringLiteral("VeskCompDefaultModels/") +
                                       (newZealand ? QStringLiteral("NewZealand/") : QStringLiteral("Australia/")));
}

QString CompFileInFolder(const QString& folder, const QString& name, const QString& extension) {
  const QString component = name.trimmed();
  if (component.isEmpty() || folder.isEmpty() || component == QLatin1String(".") || component == QLatin1String("..") ||
      component.contains(u'/') || component.contains(u'\\') || component.contains(QChar(0)))
    return QString();
  const QString base = QDir::cleanPath(QDir(folder).absolutePath());
  // With folder "C:/m/", name " B1 " and extension ".png", base is "C:/m" and path "C:/m/B1.png".
  // Cleaning both gives them one spelling, which the comparison below relies on.
  const QString path = QDir::cleanPath(base + u'/' + component + extension);
  // Only a file directly in the folder.
  if (QFileInfo(path).absolutePath() != base) return QString();
  return path;
}
