#pragma once
// The groups of the load default member models, one file per country:
// "VeskLoadDefaultModels/Australia/VeskLoadCommonModelData.3dta" and
// "VeskLoadDefaultModels/NewZealand/VeskLoadCommonModelDataNZ.3dta" in the
// database folder, each model a load model file beside its group file.
#include <memory>

#include "VeskCommonModelCollection.h"

struct VeskModuleLibraryNames;

class VeskLoadCommonModelCollectionClass : public VeskCommonModelCollectionClass {
  VESK_CLASS(VeskLoadCommonModelCollectionClass)
 public:
  using VeskCommonModelCollectionClass::VeskCommonModelCollectionClass;

  void SaveCollection(const QString& databaseFolder, MaterialCodeTypeSet code, VeskProgressClass* progress) override;
};

// The module's names of its library files (VeskModuleLibraryFiles.h).
const VeskModuleLibraryNames& LoadModuleLibraryNames();
