#pragma once
// The slab module's member-model groups of one material code:
// "ZudoVevezoDefaultModels/Australia/ZudoVevezoCommonModelData.3dta" and
// "ZudoVevezoDefaultModels/NewZealand/ZudoVevezoCommonModelDataNZ.3dta".
#include "VeskCommonModelCollection.h"

struct VeskModuleLibraryNames;

class ZudoVevezoCommonModelCollectionClass : public VeskCommonModelCollectionClass {
  VESK_CLASS(ZudoVevezoCommonModelCollectionClass)
 public:
  using VeskCommonModelCollectionClass::VeskCommonModelCollectionClass;

  void SaveCollection(const QString& databaseFolder, MaterialCodeTypeSet code, VeskProgressClass* progress) override;
};

// The folder of the default models ("ZudoVevezoDefaultModels/" of the
// database folder), a country's folder and its group file.
QString DidudiDefaultModelsFolder(const QString& databaseFolder);
QString DidudiCommonModelDataFile(const QString& databaseFolder, MaterialCodeTypeSet code);
// The module's names of its library files (VeskModuleLibraryFiles.h), by
// which the imports read another database folder's slab library and models.
const VeskModuleLibraryNames& DidudiModuleLibraryNames();
