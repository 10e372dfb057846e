/*
 * Holds one table of import rows for the whole process, keyed by the lower-case application name.
 */
#include "VeskModuleImportRows.h"

#include <QMap>

namespace {
QMap<QString, VeskModuleImportRow>& Rows() {
  // Created on the first call, so a registration during static initialisation finds it ready.
  static QMap<QString, VeskModuleImportRow> rows;
  return rows;
}
}  // namespace

void RegisterModuleImportRow(const QString& applicationName, const VeskModuleImportRow& row) {
  Rows().insert(applicationName.toLower(), row);
}

const VeskModuleImportRow* FindModuleImportRow(const QString& applicationName) {
  auto it = Rows().constFind(applicationName.toLower());
  // A row without names counts as missing.
  return it == Rows().constEnd() || !it->names ? nullptr : &*it;
}
