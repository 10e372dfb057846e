// The member's side of the library protocol: its own column and the
// column's welds, then its joints.
#include "ColumnSteelData.h"
#include "MaterialDataSet.h"
#include "WeldData.h"
#include "ZoziRuvururMember.h"

namespace {
// The column's weld of a column weld kind; none for the joints' kinds.
WeldDataClass* ColumnWeldOf(const ColumnSteelDataClass* column, JointElementTypeSet kind) {
  // The caller reads a null result as "not the column's business" and goes on to the joints, so a
  // further weld kind held by the column has to be matched here to be kept away from them.
  if (kind == jet_ColumnFlangeWeld) return column->flangeWeldData();
  if (kind == jet_ColumnWebWeld) return column->webWeldData();
  return nullptr;
}
}  // namespace

void ZoziRuvururMemberClass::StoreSaveData() {
  VeskMemberClass::StoreSaveData();
  // A member read from a snapshot links its current joint only at its
  // fix-up, by this number: while unlinked it stays.
  if (p_Current) memberData2.CurrentJointIndex = p_Joints.IndexOf(p_Current);
  // Despite its name this stores the joints, the links and the column in full, so the one call
  // covers all three along with the member's own record.
  StoreSaveMaterialData();
}

// Runs the general StoreSaveData of each joint and link, not a narrower material step as the bolt
// and weld pairs do. FixUpMaterialData walks the same three sets, so a part added to one belongs
// in the other too.
void ZoziRuvururMemberClass::StoreSaveMaterialData() {
  // The lists count from 1: with three joints the items are 1, 2 and 3, and an empty list skips
  // the loop.
  for (int i = 1; i <= p_Joints.count(); ++i) p_Joints.GetItem(i)->StoreSaveData();
  for (int i = 1; i <= p_Links.count(); ++i) p_Links.GetItem(i)->StoreSaveData();
  p_Column->StoreSaveData();
}

void ZoziRuvururMemberClass::FixUpMaterialData() {
  for (int i = 1; i <= p_Joints.count(); ++i) p_Joints.GetItem(i)->FixUp();
  for (int i = 1; i <= p_Links.count(); ++i) p_Links.GetItem(i)->FixUp();
  p_Column->FixUp();
}

// Bolts are reached through the joints alone; neither the column nor the links take part in this
// pair.
void ZoziRuvururMemberClass::StoreSaveBoltData() {
  for (int i = 1; i <= p_Joints.count(); ++i) p_Joints.GetItem(i)->StoreSaveBoltData();
}

void ZoziRuvururMemberClass::FixUpBoltData() {
  for (int i = 1; i <= p_Joints.count(); ++i) p_Joints.GetItem(i)->FixUpBoltData();
}

void ZoziRuvururMemberClass::StoreSaveWeldData() {
  for (int i = 1; i <= p_Joints.count(); ++i) p_Joints.GetItem(i)->StoreSaveWeldData();
  p_Column->flangeWeldData()->StoreSaveData();
  p_Column->webWeldData()->StoreSaveData();
}

void ZoziRuvururMemberClass::FixUpWeldData() {
  for (int i = 1; i <= p_Joints.count(); ++i) p_Joints.GetItem(i)->FixUpWeldData();
  p_Column->flangeWeldData()->FixUp();
  p_Column->webWeldData()->FixUp();
}

// Unlike FixUpMaterialData this passes over the links: only the joints and the own column are
// asked.
void ZoziRuvururMemberClass::FixUpMissingData() {
  for (int i = 1; i <= p_Joints.count(); ++i) p_Joints.GetItem(i)->FixUpMissingData();
  p_Column->FixUpMissingData();
}

// Any kind other than mds_SteelData leaves the member untouched. For steel the joints are fixed up
// as well, not just the column.
void ZoziRuvururMemberClass::FixUpMissingMaterialData(MDSTypeSet kind) {
  if (kind == mds_SteelData) FixUpMissingData();
}

void ZoziRuvururMemberClass::ReplaceMaterialData(const MaterialDataSetClass& set, const MaterialDataSetClass& newSet,
                                                 const ReplaceMaterialDataRecord& options) {
  // The column is tested against the old set first, so a column on another steel keeps it. Joints
  // are not reached from here; ReplaceJointMaterialData serves them.
  if (p_Column->HasSameDataForReplacement(set, options)) p_Column->ReplaceMaterialData(newSet, options);
}

void ZoziRuvururMemberClass::ReplaceJointMaterialData(const MaterialDataSetClass& set,
                                                      const MaterialDataSetClass& newSet,
                                                      const ReplaceMaterialDataRecord& options,
                                                      JointElementTypeSet kind) {
  // The kind goes on unfiltered, so each joint decides which of its parts it concerns.
  for (int i = 1; i <= p_Joints.count(); ++i) p_Joints.GetItem(i)->ReplaceMaterialData(set, newSet, options, kind);
}

void ZoziRuvururMemberClass::ReplaceJointBoltData(const BoltDataSetClass* set, const BoltDataSetClass* newSet,
                                                  const ReplaceBoltDataRecord& options, JointElementTypeSet kind) {
  for (int i = 1; i <= p_Joints.count(); ++i) p_Joints.GetItem(i)->ReplaceBoltData(set, newSet, options, kind);
}

void ZoziRuvururMemberClass::ReplaceWeldData(const WeldDataSetClass* set, const WeldDataSetClass* newSet,
                                             bool replaceWeld, JointElementTypeSet kind) {
  if (WeldDataClass* weld = ColumnWeldOf(p_Column.get(), kind)) {
    if (weld->HasSameDataForReplacement(set, replaceWeld)) weld->ReplaceWeldData(newSet, replaceWeld);
    // Returns even when the weld did not match the old set. For jet_ColumnWebWeld, say, only the
    // web weld is tested, and the joints are never asked about a kind that belongs to the column.
    return;
  }
  for (int i = 1; i <= p_Joints.count(); ++i) p_Joints.GetItem(i)->ReplaceWeldData(set, newSet, replaceWeld, kind);
}

void ZoziRuvururMemberClass::UpdateMissingMaterialData(const MaterialDataSetClass& currentSet,
                                                       const MaterialDataSetClass& missingSet,
                                                       const MaterialDataSetClass& newSet) {
  p_Column->UpdateMissingMaterialData(currentSet, missingSet, newSet);
}

void ZoziRuvururMemberClass::UpdateMissingJointMaterialData(const MaterialDataSetClass& currentSet,
                                                            const MaterialDataSetClass& missingSet,
                                                            const MaterialDataSetClass& newSet,
                                                            JointElementTypeSet kind) {
  for (int i = 1; i <= p_Joints.count(); ++i)
    p_Joints.GetItem(i)->UpdateMissingMaterialData(currentSet, missingSet, newSet, kind);
}

void ZoziRuvururMemberClass::UpdateMissingJointBoltData(const BoltDataSetClass* currentSet,
                                                        const BoltDataSetClass* missingSet,
                                                        const BoltDataSetClass* newSet, JointElementTypeSet kind) {
  for (int i = 1; i <= p_Joints.count(); ++i)
    p_Joints.GetItem(i)->UpdateMissingBoltData(currentSet, missingSet, newSet, kind);
}

void ZoziRuvururMemberClass::UpdateMissingWeldData(const WeldDataSetClass* currentSet,
                                                   const WeldDataSetClass* missingSet, const WeldDataSetClass* newSet,
                                                   JointElementTypeSet kind) {
  // The same split between column and joints as in ReplaceWeldData, but with no match test here:
  // the weld gets all three sets and does its own comparing.
  if (WeldDataClass* weld = ColumnWeldOf(p_Column.get(), kind)) {
    weld->UpdateMissingWeldData(currentSet, missingSet, newSet);
    return;
  }
  for (int i = 1; i <= p_Joints.count(); ++i)
    p_Joints.GetItem(i)->UpdateMissingWeldData(currentSet, missingSet, newSet, kind);
}

// After a library edit: a design made on values the library no longer
// holds (a yield stress, a bolt's strength, a weld's) stands no more,
// whatever the library's own flags say; one made on values it still holds
// stands.
void ZoziRuvururMemberClass::UpdateOnBoltDataChanged() {
  VeskMemberClass::UpdateOnBoltDataChanged();
  for (int i = 1; i <= p_Joints.count(); ++i) p_Joints.GetItem(i)->UpdateOnBoltDataChanged();
  // Has to come last: the design is checked against the values there now, so the joints must have
  // taken up the library change first.
  UnsetDesignOnChangedInputs();
}

void ZoziRuvururMemberClass::UpdateOnWeldDataChanged() {
  VeskMemberClass::UpdateOnWeldDataChanged();
  for (int i = 1; i <= p_Joints.count(); ++i) p_Joints.GetItem(i)->UpdateOnWeldDataChanged();
  p_Column->flangeWeldData()->UpdateOnWeldDataChanged();
  p_Column->webWeldData()->UpdateOnWeldDataChanged();
  // Follows the column's two welds as well as the joints, since the values compared include both.
  UnsetDesignOnChangedInputs();
}

void ZoziRuvururMemberClass::UpdateOnMaterialDataChanged() {
  VeskMemberClass::UpdateOnMaterialDataChanged();
  p_Column->UpdateOnMaterialDataChanged();
  for (int i = 1; i <= p_Joints.count(); ++i) p_Joints.GetItem(i)->UpdateOnMaterialDataChanged();
  // The links get no call of their own here, yet the sections they supply count in this
  // comparison.
  UnsetDesignOnChangedInputs();
}

void ZoziRuvururMemberClass::UpdateDefaultMaterialData(const VeskSystemDataClass* settings) {
  p_Column->UpdateDefaultMaterialData(settings);
}

// Goes through columnSteelDataToApply instead of p_Column, so the text follows the steel in force
// when the column is taken from a link.
QString ZoziRuvururMemberClass::GetColumnSizeString() const { return ConnectSteelSizeString(columnSteelDataToApply()); }

// Stops at the first joint that says yes: if the second of three does, the third is not asked. A
// member with no joints gives false, which leaves hasCompLink to the column alone.
bool ZoziRuvururMemberClass::useCompForRafter() const {
  for (int i = 1; i <= p_Joints.count(); ++i)
    if (p_Joints.GetItem(i)->useCompForRafter()) return true;
  return false;
}
