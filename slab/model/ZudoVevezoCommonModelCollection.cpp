/*
 * Settles where the slab module keeps its default models and what its library files are called. A
 * group file's path is built from the database folder, the models folder name and the material
 * code, and SaveCollection writes there. DidudiModuleLibraryNames gathers the names with the
 * reader and class infos that the imports need.
 */
#include "ZudoVevezoCommonModelCollection.h"

#include "VeskFileUtils.h"
#include "VeskModuleLibraryFiles.h"
#include "ZudoVevezoCommonDataCollection.h"
#include "ZudoVevezoModel.h"
#include "ZudoVevezoReadModel.h"

VESK_CLASS_IMPL(ZudoVevezoCommonModelCollectionClass, VeskCommonModelCollectionClass)

namespace {
// The folder name for the path functions; the names table below spells it again with its slash, so
// a rename must cover both.
const QString& ModelsFolderName() {
  static const QString name = QStringLiteral("ZudoVevezoDefaultModels");
  return name;
}
}  // namespace

void ZudoVevezoCommonModelCollectionClass::SaveCollection(const QString& databaseFolder, MaterialCodeTypeSet code,
                                                          VeskProgressClass* progress) {
  SaveToFile(DidudiCommonModelDataFile(databaseFolder, code), progress);
}

QString DidudiDefaultModelsFolder(const QString& databaseFolder) {
  return FolderWithSeparator(databaseFolder) + ModelsFolderName() + QLatin1Char('/');
}

QString DidudiCommonModelDataFile(const QString& databaseFolder, MaterialCodeTypeSet code) {
  // Any code other than New Zealand gets the file name without a suffix.
  return CountryDefaultModelsFolder(databaseFolder, ModelsFolderName(), code) +
         (code == mct_NewZealand ? QStringLiteral("ZudoVevezoCommonModelDataNZ.3dta")
                                 : QStringLiteral("ZudoVevezoCommonModelData.3dta"));
}

const VeskModuleLibraryNames& DidudiModuleLibraryNames() {
  // The values are matched to the struct by position, so their order is fixed. The table is built
  // once, on the first call, and the reference stays valid afterwards.
  static const VeskModuleLibraryNames names{"Didudi",
                                            "slab",
                                            "ZudoVevezoCommonData.3dta",
                                            nullptr,
                                            "NoteFile.Dta",
                                            "ZudoVevezoDefaultModels/",
                                            "ZudoVevezoCommonModelData",
                                            &VeskMakeReader<ZudoVevezoReadModelClass>,
                                            &ZudoVevezoCommonDataCollectionClass::StaticClassInfo,
                                            &ZudoVevezoCommonModelCollectionClass::StaticClassInfo,
                                            &ZudoVevezoModelClass::StaticClassInfo};
  return names;
}
