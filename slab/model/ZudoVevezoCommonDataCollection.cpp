/*
 * Supplies the slab members of the common library and converts an old library's members into
 * one-member model files. A conversion adds a model entry to the member's group, pastes the member
 * into a temporary slab model and saves that model under the entry's name. Members without a known
 * group or a usable file name are passed over.
 */
#include "ZudoVevezoCommonDataCollection.h"

#include <QDir>

#include "VeskFileUtils.h"
#include "VeskMemberModel.h"
#include "VeskProgress.h"
#include "VeskSystemData.h"
#include "ZudoVevezoCommonModelCollection.h"
#include "ZudoVevezoMember.h"
#include "ZudoVevezoModel.h"

VESK_CLASS_IMPL(ZudoVevezoCommonDataCollectionClass, VeskCommonDataCollectionClass)

std::unique_ptr<VeskMemberClass> ZudoVevezoCommonDataCollectionClass::CreateMember() {
  return ZudoVevezoMemberClass::CreateMember(this);
}

void ZudoVevezoCommonDataCollectionClass::UpdateToVersion30(VeskSystemDataClass* settings, VeskProgressClass* progress) {
  VeskCommonDataCollectionClass::UpdateToVersion30(settings, progress);
  const QString database = settings ? settings->dataBaseSystemPath() : dataBaseSystemPath();
  if (database.trimmed().isEmpty()) return;  // nowhere to write the member models
  // The folder ends in a slash, so the file name can be appended to it directly below.
  const QString folder = DidudiDefaultModelsFolder(database);
  QDir().mkpath(folder);
  StartProgress(progress, QStringLiteral("Update member model groups data"), 0, numberOfMembers());
  for (int i = 1; i <= numberOfMembers(); ++i) {
    VeskMemberClass* old = GetMember(i);
    VeskMemberModelGroupClass* group = GetModelGroupByName(old->modelGroupName());
    const QString name = DefaultMemberModelFileName(old->name());
    if (group && !name.isEmpty()) {
      VeskMemberModelClass* model = group->CreateAndAddMemberModel();
      model->setName(name);
      model->setDescription(old->description());
      model->setNote(old->note());
      ZudoVevezoModelClass file(nullptr);
      VeskMemberClass* copy = file.CreateAndAddMember(false);
      old->PastePropertiesTo(copy, true);
      // The slab's paste list has no member type, so it is set on its own.
      copy->setMemberType(old->memberType());
      // With the model's extension, as every module's converted models.
      file.SaveToFile(folder + name, progress);
    }
    // Skipped members count too, so the progress still reaches its end.
    SetProgressPosition(progress, i);
  }
}
