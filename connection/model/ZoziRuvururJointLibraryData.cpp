// The joint's side of the library protocol: each kind of library-backed
// data names one part, and the missing-data forms and bulk replacements
// reach the part through it.
#include "BoltBottomData.h"
#include "BoltTopData.h"
#include "CapPlateColumnData.h"
#include "CapPlateRafterData.h"
#include "CleatSteelData.h"
#include "ColumnHaunchSteelData.h"
#include "MaterialDataSet.h"
#include "RafterCapPlateData.h"
#include "RafterHaunchSteelData.h"
#include "RafterSteelData.h"
#include "SteelMaterial.h"
#include "SteelMaterialSize.h"
#include "StiffenerData.h"
#include "VeskSystemData.h"
#include "ZoziRuvururJoint.h"
#include "ZoziRuvururSystemData.h"

// Maps a bolt kind to the part that holds its bolts, and gives null for a kind with no case here,
// such as jet_Cleat. The replace and missing-data calls lean on that null: a request for another
// sort of element falls through without effect. The pointer is borrowed from the joint's parts, so
// it must not be deleted or kept beyond them. p_CapPlate is followed without a test, so that part
// must exist even for a joint that uses no cap plate.
BoltDataClass* ZoziRuvururJointClass::BoltDataOf(JointElementTypeSet kind) const {
  switch (kind) {
    case jet_JointTopBolt:
      return p_BoltTop.get();
    case jet_JointBottomBolt:
      return p_BoltBottom.get();
    case jet_ColumnCapPlateBolt:
      return p_CapPlate->columnData()->boltData();
    case jet_RafterCapPlateBolt:
      return p_CapPlate->rafterData()->boltData();
    default:
      return nullptr;
  }
}

// The cleat keeps its welds under the same flange and web names as the rafter, but they stand for
// places: its flange weld joins the column and its web weld the rafter. Swapping the two cases
// would send a change meant for one side to the other. The column's own welds have no case and
// give null, because the member holds the column and answers for them.
WeldDataClass* ZoziRuvururJointClass::WeldDataOf(JointElementTypeSet kind) const {
  switch (kind) {
    case jet_RafterFlangeWeld:
      return p_Rafter->flangeWeldData();
    case jet_RafterWebWeld:
      return p_Rafter->webWeldData();
    case jet_ColumnCapPlateWeld:
      return p_CapPlate->columnData()->weldData();
    case jet_RafterCapPlateWeld:
      return p_CapPlate->rafterData()->weldData();
    case jet_CleatColumnWeld:
      return p_Cleat->flangeWeldData();
    case jet_CleatRafterWeld:
      return p_Cleat->webWeldData();
    case jet_StiffenerWeld:
      return p_Stiffener->weldData();
    default:
      return nullptr;
  }
}

// Three of the four parts are also weld owners, but here they are given out as plain steel through
// their common base. The column section belongs to the member, so asking a joint for it gives
// null.
SteelDataClass* ZoziRuvururJointClass::MaterialDataOf(JointElementTypeSet kind) const {
  switch (kind) {
    case jet_ColumnHaunch:
      return p_ColumnHaunch.get();
    case jet_Rafter:
      return p_Rafter.get();
    case jet_RafterHaunch:
      return p_RafterHaunch.get();
    case jet_Cleat:
      return p_Cleat.get();
    default:
      return nullptr;
  }
}

bool ZoziRuvururJointClass::HasSameDataForReplacement(const BoltDataSetClass* set, JointElementTypeSet kind,
                                                      const ReplaceBoltDataRecord& o) const {
  // Only looks, changes nothing. The same three flags must go to the later replacement, or the
  // test would speak for a different choice than the one that is written.
  const BoltDataClass* bolts = BoltDataOf(kind);
  return bolts && bolts->HasSameDataForReplacement(set, o.ReplaceGroup, o.ReplaceBolt, o.ReplaceLength);
}

bool ZoziRuvururJointClass::HasSameWeldDataForReplacement(const WeldDataSetClass* set, bool replaceWeld,
                                                          JointElementTypeSet kind) const {
  const WeldDataClass* weld = WeldDataOf(kind);
  return weld && weld->HasSameDataForReplacement(set, replaceWeld);
}

bool ZoziRuvururJointClass::HasSameMissingBoltData(const ZoziRuvururJointClass* other,
                                                   JointElementTypeSet kind) const {
  const BoltDataClass* mine = BoltDataOf(kind);
  // Without another joint, or with a kind that has no bolts, the answer is false: two nulls do not
  // count as equal.
  const BoltDataClass* theirs = other ? other->BoltDataOf(kind) : nullptr;
  return mine && theirs && mine->HasSameMissingBoltData(theirs);
}

bool ZoziRuvururJointClass::HasSameMissingWeldData(const ZoziRuvururJointClass* other,
                                                   JointElementTypeSet kind) const {
  const WeldDataClass* mine = WeldDataOf(kind);
  const WeldDataClass* theirs = other ? other->WeldDataOf(kind) : nullptr;
  return mine && theirs && mine->HasSameMissingWeldData(theirs);
}

void ZoziRuvururJointClass::ReplaceBoltData(const BoltDataSetClass* set, const BoltDataSetClass* newSet,
                                            const ReplaceBoltDataRecord& o, JointElementTypeSet kind) {
  // The old set decides whether the bolts are touched and the new set what they become, so bolts
  // with another choice keep theirs. A true answer also proves that BoltDataOf(kind) is not null,
  // which lets the next call follow it directly.
  if (HasSameDataForReplacement(set, kind, o))
    BoltDataOf(kind)->ReplaceBoltData(newSet, o.ReplaceGroup, o.ReplaceBolt, o.ReplaceLength);
}

void ZoziRuvururJointClass::ReplaceWeldData(const WeldDataSetClass* set, const WeldDataSetClass* newSet,
                                            bool replaceWeld, JointElementTypeSet kind) {
  if (HasSameWeldDataForReplacement(set, replaceWeld, kind)) WeldDataOf(kind)->ReplaceWeldData(newSet, replaceWeld);
}

void ZoziRuvururJointClass::ReplaceMaterialData(const MaterialDataSetClass& set, const MaterialDataSetClass& newSet,
                                                const ReplaceMaterialDataRecord& options, JointElementTypeSet kind) {
  SteelDataClass* steel = MaterialDataOf(kind);
  // A bolt or weld kind gives null steel and ends here. The comparison must come before the write,
  // since afterwards the part no longer holds the old set.
  if (steel && steel->HasSameDataForReplacement(set, options)) steel->ReplaceMaterialData(newSet, options);
}

void ZoziRuvururJointClass::UpdateMissingBoltData(const BoltDataSetClass* currentSet,
                                                  const BoltDataSetClass* missingSet, const BoltDataSetClass* newSet,
                                                  JointElementTypeSet kind) {
  // No comparison is made at this level, unlike in ReplaceBoltData: the three sets are handed on
  // and the bolt data works out what to take from them.
  if (BoltDataClass* bolts = BoltDataOf(kind)) bolts->UpdateMissingBoltData(currentSet, missingSet, newSet);
}

void ZoziRuvururJointClass::UpdateMissingWeldData(const WeldDataSetClass* currentSet,
                                                  const WeldDataSetClass* missingSet, const WeldDataSetClass* newSet,
                                                  JointElementTypeSet kind) {
  if (WeldDataClass* weld = WeldDataOf(kind)) weld->UpdateMissingWeldData(currentSet, missingSet, newSet);
}

void ZoziRuvururJointClass::UpdateMissingMaterialData(const MaterialDataSetClass& currentSet,
                                                      const MaterialDataSetClass& missingSet,
                                                      const MaterialDataSetClass& newSet, JointElementTypeSet kind) {
  if (SteelDataClass* steel = MaterialDataOf(kind)) steel->UpdateMissingMaterialData(currentSet, missingSet, newSet);
}

namespace {
// A kind listed here needs a case in BoltDataOf, because the loops below follow the result without
// a null test. A kind added only to the switch would be left out of storing, fix-up and updates.
constexpr JointElementTypeSet kBoltKinds[] = {jet_JointTopBolt, jet_JointBottomBolt, jet_ColumnCapPlateBolt,
                                              jet_RafterCapPlateBolt};
// The same bond holds with WeldDataOf: its seven cases are the seven kinds listed here.
constexpr JointElementTypeSet kWeldKinds[] = {jet_RafterFlangeWeld,   jet_RafterWebWeld,   jet_ColumnCapPlateWeld,
                                              jet_RafterCapPlateWeld, jet_CleatColumnWeld, jet_CleatRafterWeld,
                                              jet_StiffenerWeld};
}  // namespace

void ZoziRuvururJointClass::FixUpMissingData() {
  // The four kinds named are the cases of MaterialDataOf, so the pointers need no test before use.
  for (SteelDataClass* steel : {MaterialDataOf(jet_ColumnHaunch), MaterialDataOf(jet_Rafter),
                                MaterialDataOf(jet_RafterHaunch), MaterialDataOf(jet_Cleat)})
    steel->FixUpMissingData();
  // The cap plates' bolts as well: a group made under their missing name
  // is found for them too.
  for (JointElementTypeSet kind : kBoltKinds) BoltDataOf(kind)->FixUpMissingData();
}

// The loop does not ask whether the joint uses a part: a joint without a cap plate still has both
// cap plate bolt groups stored.
void ZoziRuvururJointClass::StoreSaveBoltData() {
  for (JointElementTypeSet kind : kBoltKinds) BoltDataOf(kind)->StoreSaveData();
}
void ZoziRuvururJointClass::FixUpBoltData() {
  for (JointElementTypeSet kind : kBoltKinds) BoltDataOf(kind)->FixUp();
}
void ZoziRuvururJointClass::UpdateOnBoltDataChanged() {
  for (JointElementTypeSet kind : kBoltKinds) BoltDataOf(kind)->UpdateOnBoltDataChanged();
}
void ZoziRuvururJointClass::StoreSaveWeldData() {
  for (JointElementTypeSet kind : kWeldKinds) WeldDataOf(kind)->StoreSaveData();
}
void ZoziRuvururJointClass::FixUpWeldData() {
  for (JointElementTypeSet kind : kWeldKinds) WeldDataOf(kind)->FixUp();
}
void ZoziRuvururJointClass::UpdateOnWeldDataChanged() {
  for (JointElementTypeSet kind : kWeldKinds) WeldDataOf(kind)->UpdateOnWeldDataChanged();
}

void ZoziRuvururJointClass::UpdateOnMaterialDataChanged() {
  p_Rafter->UpdateOnMaterialDataChanged();
  // A haunch that is not applied is passed over, although MaterialDataOf still gives it out for
  // replacement and fix-up.
  if (p_RafterHaunch->applyHaunch()) p_RafterHaunch->UpdateOnMaterialDataChanged();
  p_Cleat->UpdateOnMaterialDataChanged();
}

void ZoziRuvururJointClass::UpdateDefaultMaterialData(const VeskSystemDataClass* settings) {
  if (!settings) return;
  const ZoziRuvururSystemDataClass* connect = settings->connectSystemData();
  p_Rafter->UpdateDefaultMaterialData(settings);
  p_Cleat->UpdateDefaultMaterialData(settings);
  // Rafter and cleat read the general settings and are done by now. The parts below need the
  // connection settings, so without those they keep what they have.
  if (!connect) return;
  p_CapPlate->UpdateDefaultMaterialData(connect);
  p_Stiffener->UpdateDefaultMaterialData(connect);
  p_BoltTop->UpdateDefaultBoltData(connect);
  p_BoltBottom->UpdateDefaultBoltData(connect);
}

// ---- size texts and steel kinds ----

QString ConnectSteelSizeString(const SteelDataClass* steel) {
  // A linked material by its name, one the library lacks by the stored name.
  const QString material = !steel ? QString() : steel->material() ? steel->material()->name() : steel->materialName();
  // Null steel has given an empty text above and returns here, which keeps the lines below from
  // following it. A stored name of blanks also counts as nothing selected.
  if (material.trimmed().isEmpty()) return QStringLiteral("No section selected");
  // The linked size wins. Without a link the stored size name is shown, so a section the library
  // lacks keeps its text.
  if (const SteelMaterialSizeClass* size = steel->materialSize()) return size->name();
  return steel->materialSizeName();
}

// Follows the rafter data in force, while the two haunch texts read the joint's own parts
// directly.
QString ZoziRuvururJointClass::GetRafterSizeString() const { return ConnectSteelSizeString(rafterSteelDataToApply()); }
QString ZoziRuvururJointClass::GetRafterHaunchSizeString() const {
  return ConnectSteelSizeString(p_RafterHaunch.get());
}
QString ZoziRuvururJointClass::GetColumnHaunchSizeString() const {
  return ConnectSteelSizeString(p_ColumnHaunch.get());
}

// The bolted and the welded kinds split this set between them: EA passes here and in
// cleatBoltSteelKind, MSF here and in cleatWeldSteelKind. A kind added to one of those must be
// added here too, or this test refuses what the narrower one accepts.
bool ZoziRuvururJointClass::cleatSteelKind(SteelType kind) { return kind == EA || kind == UA || kind == MSF; }
bool ZoziRuvururJointClass::cleatBoltSteelKind(SteelType kind) { return kind == EA || kind == UA; }
bool ZoziRuvururJointClass::cleatWeldSteelKind(SteelType kind) { return kind == MSF; }
// Spells out the kinds of cleatSteelKind. Text and test are not tied together in code, so a change
// to one of the three sets must be made in both places.
QString ZoziRuvururJointClass::cleatSteelSetString() {
  return QStringLiteral("Equal Angle, Unequal Angle, Mild Steel Flat");
}
QString ZoziRuvururJointClass::cleatBoltSteelSetString() { return QStringLiteral("Equal Angle, Unequal Angle"); }
QString ZoziRuvururJointClass::cleatWeldSteelSetString() { return QStringLiteral("Mild Steel Flat"); }
