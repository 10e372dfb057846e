/*
 * Holds the one table that tells the shared library routines the footing module's file names,
 * folder, reader and classes, and saves a member-model collection through it. Loading and saving
 * both take their paths from this table, so a name changed here changes for both.
 */
#include "DodeDizuCommonModelCollection.h"

#include "DodeDizuCommonDataCollection.h"
#include "DodeDizuModel.h"
#include "DodeDizuReadModel.h"
#include "VeskModuleLibraryFiles.h"

VESK_CLASS_IMPL(DodeDizuCommonModelCollectionClass, VeskCommonModelCollectionClass)

const VeskModuleLibraryNames& FootModuleLibraryNames() {
  // Built on the first call and kept until the program ends, so callers may hold the returned
  // reference.
  static const VeskModuleLibraryNames names{"Foot",
                                            "footing",
                                            "DodeDizuCommonData.3dta",
                                            nullptr,
                                            "NoteFile.Dta",
                                            "DodeDizuDefaultModels/",
                                            "DodeDizuCommonModelData",
                                            &VeskMakeReader<DodeDizuReadModelClass>,
                                            &DodeDizuCommonDataCollectionClass::StaticClassInfo,
                                            &DodeDizuCommonModelCollectionClass::StaticClassInfo,
                                            &DodeDizuModelClass::StaticClassInfo};
  return names;
}

void DodeDizuCommonModelCollectionClass::SaveCollection(const QString& databaseFolder, MaterialCodeTypeSet code,
                                                        VeskProgressClass* progress) {
  // The material code goes into the path, which gives each country its own file.
  SaveToFile(ModuleCommonModelDataFile(FootModuleLibraryNames(), databaseFolder, code), progress);
}
