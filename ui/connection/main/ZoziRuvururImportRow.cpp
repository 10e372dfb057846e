#include "ZoziRuvururImportRow.h"

#include "VeskModuleImportRows.h"
#include "ZoziRuvururCommonModelCollection.h"
#include "ZoziRuvururModel.h"

void RegisterZoziRuvururImportRow() {
  // A connection mark becomes a model of one mark, with its joints, which
  // the module's own reader opens again.
  VeskModuleImportRow row{&ConnectModuleLibraryNames(), QStringLiteral(".3CON"), true, {}};
  row.newModel = [] {
    return std::unique_ptr<VeskCommonBaseModelClass>(std::make_unique<ZoziRuvururModelClass>(nullptr));
  };
  RegisterModuleImportRow(QStringLiteral("ZOZIruvurur"), row);
}
