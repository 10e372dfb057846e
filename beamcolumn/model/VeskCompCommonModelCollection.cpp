#include "VeskCompCommonModelCollection.h"

#include <QFileInfo>

#include "VeskCompCommonDataCollection.h"
#include "VeskCompMemberModel.h"
#include "VeskCompModel.h"
#include "VeskCompReadModel.h"
#include "VeskExceptions.h"
#include "VeskFileUtils.h"
#include "VeskProgress.h"
#include "VeskModuleLibraryFiles.h"
#include "VeskReadObject.h"

VESK_CLASS_IMPL(VeskCompCommonModelCollectionClass, VeskCommonModelCollectionClass)

VeskMemberModelGroupClass* VeskCompCommonModelCollectionClass::CreateAndAddModelGroup() {
  auto* g = p_ModelGroupList.Add(std::make_unique<VeskCompMemberModelGroupClass>(this));
  g->setNumber(p_ModelGroupList.count());
  SetModified();
  return g;
}

void VeskCompCommonModelCollectionClass::SetModelGroupDefaults() {
  for (const char* name : {"Roof", "Wall", "Lintel", "Floor", "Special"})
    CreateAndAddModelGroup()->setName(QString::fromLatin1(name));
}

void VeskCompCommonModelCollectionClass::SaveCollection(const QString& databaseFolder, MaterialCodeTypeSet code,
                                                        VeskProgressClass* progress) {
  SaveToFile(CompCommonModelDataFile(databaseFolder, code), progress);
}

const VeskModuleLibraryNames& CompModuleLibraryNames() {
  static const VeskModuleLibraryNames names{"Comp",
                                            "beam/column",
                                            "VeskCompCommonData.3dta",
                                            "CommonData.3dta",
                                            "VeskCompModel.SYS",
                                            "VeskCompDefaultModels/",
                                            "VeskCompCommonModelData",
                                            &VeskMakeReader<VeskCompReadModelClass>,
                                            &VeskCompCommonDataCollectionClass::StaticClassInfo,
                                            &VeskCompCommonModelCollectionClass::StaticClassInfo,
                                            &VeskCompModelClass::StaticClassInfo};
  return names;
}

QString CompDefaultModelsFolder(const QString& databaseFolder, MaterialCodeTypeSet code) {
  return ModuleDefaultModelsFolder(CompModuleLibraryNames(), databaseFolder, code);
}

QString CompCommonModelDataFile(const QString& databaseFolder, MaterialCodeTypeSet code) {
  return ModuleCommonModelDataFile(CompModuleLibraryNames(), databaseFolder, code);
}

std::unique_ptr<VeskCompCommonModelCollectionClass> LoadCompCommonModelData(VeskObjectClass* owner,
                                                                            const QString& databaseFolder,
                                                                            MaterialCodeTypeSet code,
                                                                            VeskProgressClass* progress) {
  std::unique_ptr<VeskObjectClass> collection =
      LoadModuleCommonModelData(CompModuleLibraryNames(), owner, databaseFolder, code, progress);
  return TakeAs<VeskCompCommonModelCollectionClass>(collection);
}
