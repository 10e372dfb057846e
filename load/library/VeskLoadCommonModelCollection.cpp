#include "VeskLoadCommonModelCollection.h"

#include "VeskLoadCommonDataCollection.h"
#include "VeskLoadModel.h"
#include "VeskLoadReadModel.h"
#include "VeskModuleLibraryFiles.h"

VESK_CLASS_IMPL(VeskLoadCommonModelCollectionClass, VeskCommonModelCollectionClass)

const VeskModuleLibraryNames& LoadModuleLibraryNames() {
  static const VeskModuleLibraryNames names{"Load",
                                            "load",
                                            "VeskLoadCommonData.3dta",
                                            nullptr,
                                            "VESKLOADLIST.DTA",
                                            "VeskLoadDefaultModels/",
                                            "VeskLoadCommonModelData",
                                            &VeskMakeReader<VeskLoadReadModelClass>,
                                            &VeskLoadCommonDataCollectionClass::StaticClassInfo,
                                            &VeskLoadCommonModelCollectionClass::StaticClassInfo,
                                            &VeskLoadModelClass::StaticClassInfo};
  return names;
}

void VeskLoadCommonModelCollectionClass::SaveCollection(const QString& databaseFolder, MaterialCodeTypeSet code,
                                                        VeskProgressClass* progress) {
  SaveToFile(ModuleCommonModelDataFile(LoadModuleLibraryNames(), databaseFolder, code), progress);
}
