/*
 * Holds the members of a job's connection model and hands library work down to them. The library
 * methods walk the member list and call the matching method on each ZoziRuvururMemberClass, so the
 * work on joints, bolts and welds is done below this level. Two helpers carry these walks: one
 * visits the members in turn, the other stops at the first yes. Relinking has an order to keep:
 * sections, bolts and welds are found again before designs are compared with them.
 */
#include "ZoziRuvururModel.h"

#include "VeskModuleLibraryFiles.h"
#include "VeskProgress.h"
#include "ZoziRuvururCommonModelCollection.h"
#include "ColumnEndPlateData.h"
#include "RafterEndPlateData.h"
#include "ZoziRuvururJoint.h"
#include "ZoziRuvururMember.h"
#include "ZoziRuvururModelSystemData.h"
#include "JointSteelDataFromComp.h"
#include "MaterialDataSet.h"
#include "VeskCompMemberReads.h"

VESK_CLASS_IMPL(ZoziRuvururModelClass, VeskCommonModelClass)

ZoziRuvururModelClass::ZoziRuvururModelClass(VeskObjectClass* parent) : VeskCommonModelClass(parent) {
  // The model owns its settings object and is also its parent. The concrete type matters, because
  // connectModelSystemData casts back to it and gives null for another type.
  setModelSystemData(std::make_unique<ZoziRuvururModelSystemDataClass>(this));
  SetModelName(QStringLiteral("Connect"));
}

ZoziRuvururModelClass::~ZoziRuvururModelClass() = default;

ZoziRuvururModelSystemDataClass* ZoziRuvururModelClass::connectModelSystemData() const {
  return dynamic_cast<ZoziRuvururModelSystemDataClass*>(modelSystemData());
}

ZoziRuvururMemberClass* ZoziRuvururModelClass::GetMember(int i) const {
  const auto& list = memberList();
  // Positions run from 1 to count, so with three members 0 and 4 give null and 3 is the last. An
  // entry that is not a ZoziRuvururMemberClass gives null too, which is why a position within
  // numberOfConnectMembers still has to be checked.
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
  // The steps below change the model without a user having edited it, so self-marking is switched
  // off first. The earlier state, not simply true, is put back at the end: a caller that had it
  // off keeps it off.
  const bool was = modifySelf();
  setModifySelf(false);
  StartProgress(progress, QStringLiteral("FixUp Connect model data"), 0, 100);
  CreateDefaultSchedules(settings);
  RenumberComponents();
  FixUp();
  setModifySelf(was);
}

VeskMemberClass* ZoziRuvururModelClass::CreateAndAddMember(bool) {
  // The new member is handed to the base class by unique_ptr, so the pointer returned is not the
  // caller's to delete. The caller's flag is not read; false is passed on.
  return AddNewMember(std::make_unique<ZoziRuvururMemberClass>(this), false);
}

bool ZoziRuvururModelClass::CalculateAllMembers(bool full, bool, bool showErrors, VeskSystemDataClass* settings,
                                                VeskProgressWindow* form) {
  // The caller's validate flag is left unnamed and true goes to the base class in its place, so
  // passing false does not skip the checks.
  return VeskCommonModelClass::CalculateAllMembers(full, true, showErrors, settings, form);
}

bool ZoziRuvururModelClass::hasMissingData() const {
  // Only the kinds listed here are asked about, so a new joint part that can lack library data has
  // to be added or hasMissingData will not see it. The order decides only how soon a hit is found.
  static const JointElementTypeSet kinds[] = {
      jet_Rafter,           jet_RafterHaunch,       jet_ColumnHaunch,      jet_Cleat,
      jet_JointTopBolt,     jet_JointBottomBolt,    jet_ColumnCapPlateBolt, jet_RafterCapPlateBolt,
      jet_ColumnCapPlateWeld, jet_RafterCapPlateWeld, jet_ColumnFlangeWeld, jet_ColumnWebWeld,
      jet_CleatColumnWeld,  jet_CleatRafterWeld,    jet_RafterFlangeWeld,  jet_RafterWebWeld,
      jet_StiffenerWeld};
  for (int i = 1; i <= numberOfConnectMembers(); ++i) {
    const ZoziRuvururMemberClass* m = GetMember(i);
    if (!m) continue;
    // The member's own material is asked first, then the joint kinds. The first hit ends the
    // search for the whole model, and an empty list gives false.
    if (m->hasMissingMaterialData()) return true;
    for (JointElementTypeSet kind : kinds)
      if (m->HasMissingJointData(kind)) return true;
  }
  return false;
}

// ---- library data ----

namespace {
// Visits members in list order and skips null entries, so f can take a reference. The count is
// read again on every turn: f must not add or remove members, since later positions would shift
// under the loop.
template <class F>
void ForEachConnectMember(const ZoziRuvururModelClass& model, F f) {
  for (int i = 1; i <= model.numberOfConnectMembers(); ++i)
    if (ZoziRuvururMemberClass* m = model.GetMember(i)) f(*m);
}
// Stops at the first member for which f is true, so f may not run for the rest and should have no
// side effects. With no members the answer is false.
template <class F>
bool AnyConnectMember(const ZoziRuvururModelClass& model, F f) {
  for (int i = 1; i <= model.numberOfConnectMembers(); ++i)
    if (const ZoziRuvururMemberClass* m = model.GetMember(i); m && f(*m)) return true;
  return false;
}
}  // namespace

bool ZoziRuvururModelClass::hasMissingMaterialData() const {
  return AnyConnectMember(*this, [](const ZoziRuvururMemberClass& m) { return m.hasMissingMaterialData(); });
}

bool ZoziRuvururModelClass::HasMissingJointData(JointElementTypeSet kind) const {
  return AnyConnectMember(*this, [kind](const ZoziRuvururMemberClass& m) { return m.HasMissingJointData(kind); });
}

void ZoziRuvururModelClass::FixUpMissingData() {
  ForEachConnectMember(*this, [](ZoziRuvururMemberClass& m) { m.FixUpMissingData(); });
}

void ZoziRuvururModelClass::FixUpMissingMaterialData(MDSTypeSet kind) {
  ForEachConnectMember(*this, [kind](ZoziRuvururMemberClass& m) { m.FixUpMissingMaterialData(kind); });
}

void ZoziRuvururModelClass::ReplaceMemberMaterialData(const MaterialDataSetClass& set,
                                                      const MaterialDataSetClass& newSet,
                                                      const ReplaceMaterialDataRecord& options) {
  ForEachConnectMember(*this, [&](ZoziRuvururMemberClass& m) { m.ReplaceMaterialData(set, newSet, options); });
}

void ZoziRuvururModelClass::ReplaceJointMaterialData(const MaterialDataSetClass& set,
                                                     const MaterialDataSetClass& newSet,
                                                     const ReplaceMaterialDataRecord& options,
                                                     JointElementTypeSet kind) {
  ForEachConnectMember(*this,
                       [&](ZoziRuvururMemberClass& m) { m.ReplaceJointMaterialData(set, newSet, options, kind); });
}

void ZoziRuvururModelClass::ReplaceJointBoltData(const BoltDataSetClass* set, const BoltDataSetClass* newSet,
                                                 const ReplaceBoltDataRecord& options, JointElementTypeSet kind) {
  ForEachConnectMember(*this, [&](ZoziRuvururMemberClass& m) { m.ReplaceJointBoltData(set, newSet, options, kind); });
}

void ZoziRuvururModelClass::ReplaceWeldData(const WeldDataSetClass* set, const WeldDataSetClass* newSet,
                                            bool replaceWeld, JointElementTypeSet kind) {
  ForEachConnectMember(*this, [&](ZoziRuvururMemberClass& m) { m.ReplaceWeldData(set, newSet, replaceWeld, kind); });
}

void ZoziRuvururModelClass::UpdateMissingMemberMaterialData(const MaterialDataSetClass& currentSet,
                                                            const MaterialDataSetClass& missingSet,
                                                            const MaterialDataSetClass& newSet) {
  ForEachConnectMember(*this,
                       [&](ZoziRuvururMemberClass& m) { m.UpdateMissingMaterialData(currentSet, missingSet, newSet); });
}

void ZoziRuvururModelClass::UpdateMissingJointMaterialData(const MaterialDataSetClass& currentSet,
                                                           const MaterialDataSetClass& missingSet,
                                                           const MaterialDataSetClass& newSet,
                                                           JointElementTypeSet kind) {
  ForEachConnectMember(*this, [&](ZoziRuvururMemberClass& m) {
    m.UpdateMissingJointMaterialData(currentSet, missingSet, newSet, kind);
  });
}

void ZoziRuvururModelClass::UpdateMissingJointBoltData(const BoltDataSetClass* currentSet,
                                                       const BoltDataSetClass* missingSet,
                                                       const BoltDataSetClass* newSet, JointElementTypeSet kind) {
  ForEachConnectMember(*this, [&](ZoziRuvururMemberClass& m) {
    m.UpdateMissingJointBoltData(currentSet, missingSet, newSet, kind);
  });
}

void ZoziRuvururModelClass::UpdateMissingWeldData(const WeldDataSetClass* currentSet,
                                                  const WeldDataSetClass* missingSet, const WeldDataSetClass* newSet,
                                                  JointElementTypeSet kind) {
  ForEachConnectMember(
      *this, [&](ZoziRuvururMemberClass& m) { m.UpdateMissingWeldData(currentSet, missingSet, newSet, kind); });
}

void ZoziRuvururModelClass::SetMembersToValidateMaterial() {
  ForEachConnectMember(*this, [](ZoziRuvururMemberClass& m) { m.setValidateEntries(true); });
}

void ZoziRuvururModelClass::UpdateMaterialData(const IVeskCompReadModel* compModel) {
  // Reading sections and reactions is not an edit of this model, so self-marking is off during the
  // walk and its earlier state returns afterwards.
  const bool was = modifySelf();
  setModifySelf(false);
  ForEachConnectMember(*this, [compModel](ZoziRuvururMemberClass& m) { m.UpdateMaterialData(compModel); });
  setModifySelf(was);
}

void ZoziRuvururModelClass::UnsetDesignsTakenFromModule(const VeskCommonBaseModelClass& source,
                                                        const QStringList& marks) {
  // ReadCompModel serves here only as a test: when it gives null for the source, no member is
  // touched. The reader itself is dropped at once.
  if (!ReadCompModel(&source)) return;
  ForEachConnectMember(*this, [&marks](ZoziRuvururMemberClass& m) {
    if (!m.calculated()) return;
    bool reads = false;
    // reads is part of both loop conditions, so the search ends at the first mark found. With
    // marks B1 and C2, an entry whose column is c2 matches at once, as case is ignored, and its
    // rafters are not looked at.
    for (int i = 1; i <= m.numberOfDataFromComp() && !reads; ++i) {
      const JointSteelDataFromCompClass* entry = m.GetDataFromComp(i);
      reads = marks.contains(entry->columnSteelData()->markName(), Qt::CaseInsensitive);
      for (int k = 1; k <= entry->numberOfRafterSteelData() && !reads; ++k)
        reads = marks.contains(entry->GetRafterSteelData(k)->markName(), Qt::CaseInsensitive);
    }
    if (reads) m.SetToCalculate();
  });
}

void ZoziRuvururModelClass::UnsetDesignsOnChangedLibraryValues() {
  // The three relinking passes come before the comparison, because UnsetDesignOnChangedInputs has
  // to look at what the libraries hold now. FixUpMaterialData does not use its progress argument,
  // so null will do here.
  FixUpMaterialData(nullptr);
  FixUpBoltData();
  FixUpWeldData();
  ForEachConnectMember(*this, [](ZoziRuvururMemberClass& m) { m.UnsetDesignOnChangedInputs(); });
}

void ZoziRuvururModelClass::UpdateOnMaterialDataChanged(VeskProgressClass* progress) {
  // Sections the editor freed or replaced are found again by name first.
  FixUpMaterialData(progress);
  VeskCommonModelClass::UpdateOnMaterialDataChanged(progress);
}

void ZoziRuvururModelClass::DeriveJointGeometry(const ZoziRuvururSystemDataClass* settings) {
  ForEachConnectMember(*this, [settings](ZoziRuvururMemberClass& m) {
    // Joints count from 1, as members do. The settings go to each joint unchanged.
    for (int i = 1; i <= m.numberOfConnectJoints(); ++i) m.GetConnectJoint(i)->DeriveGeometry(settings);
  });
}

void ZoziRuvururModelClass::FixUpMaterialData(VeskProgressClass*) {
  ForEachConnectMember(*this, [](ZoziRuvururMemberClass& m) { m.FixUpMaterialData(); });
}

void ZoziRuvururModelClass::StoreSaveMaterialData() {
  ForEachConnectMember(*this, [](ZoziRuvururMemberClass& m) { m.StoreSaveMaterialData(); });
}

void ZoziRuvururModelClass::StoreSaveBoltData() {
  ForEachConnectMember(*this, [](ZoziRuvururMemberClass& m) { m.StoreSaveBoltData(); });
}

void ZoziRuvururModelClass::StoreSaveWeldData() {
  ForEachConnectMember(*this, [](ZoziRuvururMemberClass& m) { m.StoreSaveWeldData(); });
}

void ZoziRuvururModelClass::FixUpBoltData() {
  ForEachConnectMember(*this, [](ZoziRuvururMemberClass& m) { m.FixUpBoltData(); });
}

void ZoziRuvururModelClass::FixUpWeldData() {
  ForEachConnectMember(*this, [](ZoziRuvururMemberClass& m) { m.FixUpWeldData(); });
}
