#pragma once
// The beam/column default member models of the database folder, one group
// file per material code: "VeskCompDefaultModels/Australia/
// VeskCompCommonModelData.3dta" and "VeskCompDefaultModels/NewZealand/
// VeskCompCommonModelDataNZ.3dta".
#include <memory>

#include "VeskCommonModelCollection.h"

struct VeskModuleLibraryNames;

class VeskCompCommonModelCollectionClass : public VeskCommonModelCollectionClass {
  VESK_CLASS(VeskCompCommonModelCollectionClass)
 public:
  using VeskCommonModelCollectionClass::VeskCommonModelCollectionClass;

  VeskMemberModelGroupClass* CreateAndAddModelGroup() override;
  // "Roof", "Wall", "Lintel", "Floor", "Special".
  void SetModelGroupDefaults() override;
  void SaveCollection(const QString& databaseFolder, MaterialCodeTypeSet code, VeskProgressClass* progress) override;
};

// The module's names of its library files (VeskModuleLibraryFiles.h).
const VeskModuleLibraryNames& CompModuleLibraryNames();

// The folder (ending in a separator) and group file of a material code.
QString CompDefaultModelsFolder(const QString& databaseFolder, MaterialCodeTypeSet code);
QString CompCommonModelDataFile(const QString& databaseFolder, MaterialCodeTypeSet code);

// The groups of that material code; an empty collection without a file. A
// file too new or unreadable is reported and raises on.
std::unique_ptr<VeskCompCommonModelCollectionClass> LoadCompCommonModelData(VeskObjectClass* owner,
                                                                            const QString& databaseFolder,
                                                                            MaterialCodeTypeSet code,
                                                                            VeskProgressClass* progress);
