/*
 * Keeps the common member models of a material code in one file: the code and the database folder
 * give the path, and loading and saving both take it from the same function, so what is saved is
 * found again. Loading starts from an empty collection and replaces it only when the file holds a
 * collection of this class.
 */
#include "VeskCompCommonModelCollection.h"

#include <QFileInfo>

#include "VeskCompMemberModel.h"
#include "VeskCompReadModel.h"
#include "VeskExceptions.h"
#include "VeskFileUtils.h"
#include "VeskProgress.h"
#include "VeskReadObject.h"

VESK_CLASS_IMPL(VeskCompCommonModelCollectionClass, VeskCommonModelCollectionClass)

VeskMemberModelGroupClass* VeskCompCommonModelCollectionClass::CreateAndAddModelGroup() {
  auto* g = p_ModelGroupList.Add(std::make_unique<VeskCompMemberModelGroupClass>(this));
  // Taken after the group was added, so numbers start at 1.
  g->setNumber(p_ModelGroupList.count());
  SetModified();
  return g;
}

void VeskCompCommonModelCollectionClass::SetModelGroupDefaults() {
  // In an empty collection these get the numbers 1 to 5, so the sequence of the names matters.
  for (const char* name : {"Roof", "Wall", "Lintel", "Floor", "Special"})
    CreateAndAddModelGroup()->setName(QString::fromLatin1(name));
}

void VeskCompCommonModelCollectionClass::SaveCollection(const QString& databaseFolder, MaterialCodeTypeSet code,
                                                        VeskProgressClass* progress) {
  SaveToFile(CompCommonModelDataFile(databaseFolder, code), progress);
}

QString CompDefaultModelsFolder(const QString& databaseFolder, MaterialCodeTypeSet code) {
  return CountryDefaultModelsFolder(databaseFolder, QStringLiteral("VeskCompDefaultModels"), code);
}

QString CompCommonModelDataFile(const QString& databaseFolder, MaterialCodeTypeSet code) {
  // The folder already ends in a separator. Any code other than New Zealand gets the file name
  // without the suffix.
  return CompDefaultModelsFolder(databaseFolder, code) +
         (code == mct_NewZealand ? QStringLiteral("VeskCompCommonModelDataNZ.3dta")
                                 : QStringLiteral("VeskCompCommonModelData.3dta"));
}

std::unique_ptr<VeskCompCommonModelCollectionClass> LoadCompCommonModelData(VeskObjectClass* owner,
                                                                            const QString& databaseFolder,
                                                                            MaterialCodeTypeSet code,
                                                                            VeskProgressClass* progress) {
  auto collection = std::make_unique<VeskCompCommonModelCollectionClass>(owner);
  const QString file = CompCommonModelDataFile(databaseFolder, code);
  if (QFileInfo(file).isFile()) {
    StartProgress(progress, QStringLiteral("Loading Comp Common model data"), 0, 100);
    std::unique_ptr<VeskObjectClass> root = ReadCompFileRoot(file, progress, owner, 5, 3);
    // A root of another class is dropped and the empty collection stays.
    if (root && root->IsA(VeskCompCommonModelCollectionClass::StaticClassInfo())) {
      collection = TakeAs<VeskCompCommonModelCollectionClass>(root);
      collection->RenumberComponents();
      // Comes after the renumbering, so that a collection just loaded does not count as changed.
      collection->ReSetModified();
    }
  }
  const QString folder = CompDefaultModelsFolder(databaseFolder, code);
  // Set after the reading, as paths given to the first collection would be lost when it is
  // replaced; the empty one gets them as well.
  collection->SetDataPaths(folder, folder, QString());
  StartProgress(progress, QStringLiteral("FixUp Comp Common model data"), 0, 100);
  return collection;
}
