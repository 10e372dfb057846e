/*
 * Hands the shared library routines the wind module's names, reader and classes, and wraps those
 * routines for the wind libraries. One static names record serves the save and both loads, so that
 * they agree on file names and classes. The common data is fixed up before the caller gets it,
 * while the default models are returned as loaded, in their wind type.
 */
#include "ViviDaviCommonModelCollection.h"

#include "VeskModuleLibraryFiles.h"
#include "ViviDaviCommonDataCollection.h"
#include "ViviDaviModel.h"
#include "ViviDaviReadModel.h"

VESK_CLASS_IMPL(ViviDaviCommonModelCollectionClass, VeskCommonModelCollectionClass)

const VeskModuleLibraryNames& WindModuleLibraryNames() {
  // Built on the first call and handed out by reference after that. The entries are matched to the
  // struct's fields by position, so a new one must go in at the place of its field.
  static const VeskModuleLibraryNames names{"Wind",
                                            "wind",
                                            "ViviDaviCommonData.3dta",
                                            nullptr,
                                            "NoteFile.Dta",
                                            "ViviDaviDefaultModels/",
                                            "ViviDaviCommonModelData",
                                            &VeskMakeReader<ViviDaviReadModelClass>,
                                            &ViviDaviCommonDataCollectionClass::StaticClassInfo,
                                            &ViviDaviCommonModelCollectionClass::StaticClassInfo,
                                            &ViviDaviModelClass::StaticClassInfo};
  return names;
}

void ViviDaviCommonModelCollectionClass::SaveCollection(const QString& databaseFolder, MaterialCodeTypeSet code,
                                                        VeskProgressClass* progress) {
  // The path comes from the same names record and material code that LoadWindCommonModels uses.
  SaveToFile(ModuleCommonModelDataFile(WindModuleLibraryNames(), databaseFolder, code), progress);
}

std::unique_ptr<VeskCommonDataCollectionClass> LoadWindCommonData(VeskObjectClass* parent, const QString& folder,
                                                                  VeskProgressClass* progress, bool autoSave,
                                                                  VeskSystemDataClass* settings) {
  auto library = LoadModuleCommonData(WindModuleLibraryNames(), parent, folder, progress, settings, autoSave);
  // Here autoSave comes before settings, the reverse of the load call above.
  library->FixUpAfterLoad(folder, progress, autoSave, settings);
  return library;
}

std::unique_ptr<ViviDaviCommonModelCollectionClass> LoadWindCommonModels(VeskObjectClass* parent,
                                                                         const QString& databaseFolder,
                                                                         MaterialCodeTypeSet code,
                                                                         VeskProgressClass* progress) {
  std::unique_ptr<VeskObjectClass> collection =
      LoadModuleCommonModelData(WindModuleLibraryNames(), parent, databaseFolder, code, progress);
  // Turns the base pointer from the shared loader into the wind type that callers expect.
  return TakeAs<ViviDaviCommonModelCollectionClass>(collection);
}
