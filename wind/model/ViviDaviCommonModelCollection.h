#pragma once
// The groups of the wind default member models, one file per country:
// "ViviDaviDefaultModels/Australia/ViviDaviCommonModelData.3dta" and
// "ViviDaviDefaultModels/NewZealand/ViviDaviCommonModelDataNZ.3dta" in the
// database folder, each model a wind model file beside its group file.
#include <memory>

#include "VeskCommonModelCollection.h"

struct VeskModuleLibraryNames;
class VeskCommonDataCollectionClass;

class ViviDaviCommonModelCollectionClass : public VeskCommonModelCollectionClass {
  VESK_CLASS(ViviDaviCommonModelCollectionClass)
 public:
  using VeskCommonModelCollectionClass::VeskCommonModelCollectionClass;

  void SaveCollection(const QString& databaseFolder, MaterialCodeTypeSet code, VeskProgressClass* progress) override;
};

// The module's names of its library files (VeskModuleLibraryFiles.h).
const VeskModuleLibraryNames& WindModuleLibraryNames();

// The common library of a folder (ending in a separator), fixed up; an
// unreadable or too new file is reported and raises on.
std::unique_ptr<VeskCommonDataCollectionClass> LoadWindCommonData(VeskObjectClass* parent, const QString& folder,
                                                                  VeskProgressClass* progress, bool autoSave,
                                                                  VeskSystemDataClass* settings);
// The default member models of a country; an empty collection without a file.
std::unique_ptr<ViviDaviCommonModelCollectionClass> LoadWindCommonModels(VeskObjectClass* parent,
                                                                         const QString& databaseFolder,
                                                                         MaterialCodeTypeSet code,
                                                                         VeskProgressClass* progress);
