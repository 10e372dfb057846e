#pragma once
// What the imports from another database folder or job need of the running
// module, by its application name (ignoring case): the names of its library
// files, its model files' extension and whether it keeps shortcut notes.
// Each module library registers its row; an application without one
// imports nothing.
#include <QString>

#include <functional>
#include <memory>

class VeskCommonBaseModelClass;

struct VeskModuleLibraryNames;

struct VeskModuleImportRow {
  const VeskModuleLibraryNames* names = nullptr;
  QString modelExtension;  // ".3NBM"
  bool notes = true;       // the note import is offered
  // An empty model of the module without parent, that one mark is written
  // as a model file from; none: no mark becomes a model.
  std::function<std::unique_ptr<VeskCommonBaseModelClass>()> newModel;
};

void RegisterModuleImportRow(const QString& applicationName, const VeskModuleImportRow& row);
// None for an application without a row.
const VeskModuleImportRow* FindModuleImportRow(const QString& applicationName);
