#pragma once
// What the imports from another database folder or job need of the running
// module, by its application name (ignoring case): the names of its library
// files, its model files' extension and whether it keeps shortcut notes.
// Each module library registers its row; an application without one
// imports nothing.
#include <QString>

struct VeskModuleLibraryNames;

struct VeskModuleImportRow {
  const VeskModuleLibraryNames* names = nullptr;
  QString modelExtension;  // ".3NBM"
  bool notes = true;       // the note import is offered
};

void RegisterModuleImportRow(const QString& applicationName, const VeskModuleImportRow& row);
// None for an application without a row.
const VeskModuleImportRow* FindModuleImportRow(const QString& applicationName);
