/*
 * Binds the connection module to the shared library collections through one table of file names,
 * reader and class infos. Saving a model collection takes its file from that table, and the
 * version 30 upgrade hands the same table to the shared routine that turns old members into
 * models. The data collection creates the module's own member class, with itself as the parent.
 */
#include "ZoziRuvururCommonModelCollection.h"

#include "VeskModuleLibraryFiles.h"
#include "ZoziRuvururCommonDataCollection.h"
#include "ZoziRuvururMember.h"
#include "ZoziRuvururModel.h"
#include "ZoziRuvururReadModel.h"

VESK_CLASS_IMPL(ZoziRuvururCommonModelCollectionClass, VeskCommonModelCollectionClass)
VESK_CLASS_IMPL(ZoziRuvururCommonDataCollectionClass, VeskCommonDataCollectionClass)

const VeskModuleLibraryNames& ConnectModuleLibraryNames() {
  // Built on the first call and kept for the whole run, so the returned reference stays valid. The
  // entries are positional and must follow the field order of VeskModuleLibraryNames.
  static const VeskModuleLibraryNames names{"Connect",
                                            "connection",
                                            "ZoziRuvururCommonData.3dta",
                                            nullptr,
                                            "NoteFile.Dta",
                                            "ZoziRuvururDefaultModels/",
                                            "ZoziRuvururCommonModelData",
                                            &VeskMakeReader<ZoziRuvururReadModelClass>,
                                            &ZoziRuvururCommonDataCollectionClass::StaticClassInfo,
                                            &ZoziRuvururCommonModelCollectionClass::StaticClassInfo,
                                            &ZoziRuvururModelClass::StaticClassInfo};
  return names;
}

void ZoziRuvururCommonModelCollectionClass::SaveCollection(const QString& databaseFolder, MaterialCodeTypeSet code,
                                                           VeskProgressClass* progress) {
  SaveToFile(ModuleCommonModelDataFile(ConnectModuleLibraryNames(), databaseFolder, code), progress);
}

std::unique_ptr<VeskMemberClass> ZoziRuvururCommonDataCollectionClass::CreateMember() {
  return std::make_unique<ZoziRuvururMemberClass>(this);
}

void ZoziRuvururCommonDataCollectionClass::UpdateToVersion30(VeskSystemDataClass* settings,
                                                             VeskProgressClass* progress) {
  // The base upgrade has to come first: the members are saved as models from the state it leaves
  // behind.
  VeskCommonDataCollectionClass::UpdateToVersion30(settings, progress);
  SaveOldLibraryMembersAsModels(*this, ConnectModuleLibraryNames(), settings, progress);
}
