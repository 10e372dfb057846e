#include "ZoziRuvururModel.h"

#include "VeskModuleLibraryFiles.h"
#include "VeskProgress.h"
#include "ZoziRuvururCommonModelCollection.h"
#include "ZoziRuvururMember.h"
#include "ZoziRuvururModelSystemData.h"

VESK_CLASS_IMPL(ZoziRuvururModelClass, VeskCommonModelClass)

ZoziRuvururModelClass::ZoziRuvururModelClass(VeskObjectClass* parent) : VeskCommonModelClass(parent) {
  setModelSystemData(std::make_unique<ZoziRuvururModelSystemDataClass>(this));
  SetModelName(QStringLiteral("Connect"));
}

ZoziRuvururModelClass::~ZoziRuvururModelClass() = default;

ZoziRuvururModelSystemDataClass* ZoziRuvururModelClass::connectModelSystemData() const {
  return dynamic_cast<ZoziRuvururModelSystemDataClass*>(modelSystemData());
}

ZoziRuvururMemberClass* ZoziRuvururModelClass::GetMember(int i) const {
  const auto& list = memberList();
  if (i < 1 || i > list.count()) return nullptr;
  return dynamic_cast<ZoziRuvururMemberClass*>(list.GetItem(i));
}

int ZoziRuvururModelClass::numberOfConnectMembers() const { return memberList().count(); }

void ZoziRuvururModelClass::LoadCommonCollections(VeskObjectClass* parent, const QString& databaseFolder,
                                                  bool autoSave, VeskSystemDataClass* settings,
                                                  VeskProgressClass* progress) {
  LoadModuleCommonCollections(*this, ConnectModuleLibraryNames(), parent, databaseFolder, autoSave, settings,
                              progress);
}

void ZoziRuvururModelClass::LoadModelCollection(VeskObjectClass* parent, const QString& databaseFolder,
                                                VeskProgressClass* progress, MaterialCodeTypeSet code) {
  LoadModuleModelCollection(*this, ConnectModuleLibraryNames(), parent, databaseFolder, progress, code);
}

void ZoziRuvururModelClass::FixUpAfterLoading(const QString&, VeskProgressClass* progress, bool,
                                              VeskSystemDataClass* settings) {
  const bool was = modifySelf();
  setModifySelf(false);
  StartProgress(progress, QStringLiteral("FixUp Connect model data"), 0, 100);
  CreateDefaultSchedules(settings);
  RenumberComponents();
  FixUp();
  setModifySelf(was);
}

VeskMemberClass* ZoziRuvururModelClass::CreateAndAddMember(bool) {
  return AddNewMember(std::make_unique<ZoziRuvururMemberClass>(this), false);
}

bool ZoziRuvururModelClass::hasMissingData() const {
  static const JointElementTypeSet kinds[] = {
      jet_Rafter,           jet_RafterHaunch,       jet_ColumnHaunch,      jet_Cleat,
      jet_JointTopBolt,     jet_JointBottomBolt,    jet_ColumnCapPlateBolt, jet_RafterCapPlateBolt,
      jet_ColumnCapPlateWeld, jet_RafterCapPlateWeld, jet_ColumnFlangeWeld, jet_ColumnWebWeld,
      jet_CleatColumnWeld,  jet_CleatRafterWeld,    jet_RafterFlangeWeld,  jet_RafterWebWeld,
      jet_StiffenerWeld};
  for (int i = 1; i <= numberOfConnectMembers(); ++i) {
    const ZoziRuvururMemberClass* m = GetMember(i);
    if (!m) continue;
    if (m->hasMissingMaterialData()) return true;
    for (JointElementTypeSet kind : kinds)
      if (m->HasMissingJointData(kind)) return true;
  }
  return false;
}
