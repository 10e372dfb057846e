#pragma once
// The connection module's member-model groups of one material code, under
// "ZoziRuvururDefaultModels/Australia/" and ".../NewZealand/".
#include "VeskCommonModelCollection.h"

struct VeskModuleLibraryNames;

// The connection module's library files and reader.
const VeskModuleLibraryNames& ConnectModuleLibraryNames();

class ZoziRuvururCommonModelCollectionClass : public VeskCommonModelCollectionClass {
  VESK_CLASS(ZoziRuvururCommonModelCollectionClass)
 public:
  using VeskCommonModelCollectionClass::VeskCommonModelCollectionClass;

  void SaveCollection(const QString& databaseFolder, MaterialCodeTypeSet code, VeskProgressClass* progress) override;
};
