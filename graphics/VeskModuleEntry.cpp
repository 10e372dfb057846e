/*
 * Resolves an entry point from the copy beside the executable first and the build path second; a
 * file that exists but lacks the entry does not end the search.
 */
#include "VeskModuleEntry.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

QFunctionPointer VeskModuleEntry(const QString& moduleFileName, const QString& builtPath, const char* entry) {
  QStringList places = {QDir(QCoreApplication::applicationDirPath()).filePath(moduleFileName)};
  if (!builtPath.isEmpty()) places << builtPath;
  for (const QString& place : places) {
    if (!QFileInfo::exists(place)) continue;
    QLibrary module(place);
    if (QFunctionPointer f = module.resolve(entry)) return f;
  }
  return nullptr;
}
