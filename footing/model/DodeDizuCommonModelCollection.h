#pragma once
// The footing module's member-model groups of one material code, under
// "DodeDizuDefaultModels/Australia/" and ".../NewZealand/".
#include "VeskCommonModelCollection.h"

class DodeDizuCommonModelCollectionClass : public VeskCommonModelCollectionClass {
  VESK_CLASS(DodeDizuCommonModelCollectionClass)
 public:
  using VeskCommonModelCollectionClass::VeskCommonModelCollectionClass;

  void SaveCollection(const QString& databaseFolder, MaterialCodeTypeSet code, VeskProgressClass* progress) override;
};
