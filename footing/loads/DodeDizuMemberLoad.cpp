/*
 * Keeps one beam/column reaction of a footing and the combination data it owns. Edits go through
 * the setters, an old record is read entry by entry through the same setters, and copying or
 * restoring rebuilds the combination list item by item. The maximum flags sit on the combination
 * items, so each reset walks that list for one flag.
 */
#include "DodeDizuMemberLoad.h"

#include "DodeDizuStore.h"
#include "DodeDizuSystemData.h"
#include "TFootingRecord.h"

VESK_CLASS_IMPL(DodeDizuMemberLoadClass, DodeDizuLoadClass)

TColor DodeDizuMemberLoadClass::GetDrawColor(const DodeDizuSystemDataSaveDataType& foot) const { return foot.MemberLoadColor; }

DodeDizuMemberLoadClass::DodeDizuMemberLoadClass(VeskObjectClass* parent) : DodeDizuLoadClass(parent) {}

DodeDizuMemberLoadClass::~DodeDizuMemberLoadClass() = default;

void DodeDizuMemberLoadClass::CreateLists() {
  DodeDizuLoadClass::CreateLists();
  p_CombinationData.Clear();
}

void DodeDizuMemberLoadClass::setMarkName(const QString& value) { SetText(memberLoadData.MarkName, value); }

void DodeDizuMemberLoadClass::setReactionNumber(std::int32_t value) {
  DodeDizuSetValue(*this, memberLoadData.ReactionNumber, value, true);
}

DodeDizuMemberLoadCombinationDataClass* DodeDizuMemberLoadClass::CreateAndAddCombinationData() {
  return DodeDizuAppendNew(p_CombinationData, this);
}

void DodeDizuMemberLoadClass::ResetIsMaxGForce() {
  DodeDizuClearFlag(p_CombinationData, &DodeDizuMemberLoadCombinationDataSaveDataType::IsMaxGForce);
}
void DodeDizuMemberLoadClass::ResetIsMaxLForce() {
  DodeDizuClearFlag(p_CombinationData, &DodeDizuMemberLoadCombinationDataSaveDataType::IsMaxLForce);
}
void DodeDizuMemberLoadClass::ResetIsMaxGMoment() {
  DodeDizuClearFlag(p_CombinationData, &DodeDizuMemberLoadCombinationDataSaveDataType::IsMaxGMoment);
}
void DodeDizuMemberLoadClass::ResetIsMaxLMoment() {
  DodeDizuClearFlag(p_CombinationData, &DodeDizuMemberLoadCombinationDataSaveDataType::IsMaxLMoment);
}

// The index counts from 1, and one outside the record leaves the load as it was.
void DodeDizuMemberLoadClass::SetPropertiesFromRecord(int index, const TFootingRecord& record) {
  if (index < 1 || index > kFootingRecordEntries) return;
  const TMarkRecord& entry = record.MarkToDesign[std::size_t(index - 1)];
  setMarkName(entry.Mark);
  setReactionNumber(entry.Reaction);
  // A record reaction of 0 turns into reaction 1 with its axial force used; a record reaction of 2
  // stays 2 and uses its gravity force.
  if (reactionNumber() == 0) {
    setUseAxialForce(true);
    setReactionNumber(1);
  } else {
    setUseGravityForce(true);
  }
  for (const TEccecRecord& ecc : record.EccentricityRecord) {
    // The comparison takes the record's own number, since reactionNumber() may have just gone from
    // 0 to 1: an axial entry would otherwise pick up the eccentricity of reaction 1. The loop runs
    // on after a match, so the last matching entry counts.
    if (!VeskSameText(ecc.Mark, markName()) || ecc.Reaction != entry.Reaction) continue;
    setHOffset(ecc.XOffSet);
    setVOffset(ecc.YOffSet);
    // A reference outside 0 to 2 leaves the alignment unchanged while the offsets are still taken.
    if (ecc.XFrom >= 0 && ecc.XFrom <= 2) setHAlignement(HAlignementTypeSet(ecc.XFrom));
    // The old files count the vertical references from the bottom.
    if (ecc.YFrom == 0) setVAlignement(va_Bottom);
    else if (ecc.YFrom == 1) setVAlignement(va_Center);
    else if (ecc.YFrom == 2) setVAlignement(va_Top);
  }
}

void DodeDizuMemberLoadClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  DodeDizuLoadClass::PastePropertiesTo(target, copyName);
  auto* load = dynamic_cast<DodeDizuMemberLoadClass*>(target);
  if (!load) return;
  load->setMarkName(markName());
  load->setReactionNumber(reactionNumber());
  load->memberLoadData.CompCalculated = memberLoadData.CompCalculated;
  // The target's list is emptied first so that the copies replace its combinations instead of
  // following them.
  load->ClearCombinationData();
  for (const auto& data : p_CombinationData) data->PastePropertiesTo(load->CreateAndAddCombinationData(), true);
}

VESK_LEVEL_SNAPSHOT(DodeDizuMemberLoadClass, DodeDizuLoadClass, memberLoadData)

void DodeDizuMemberLoadClass::SaveItObjects(VeskMemoryStream& stream) {
  // The combinations go ahead of the base class's objects.
  VeskSaveItems(p_CombinationData, stream);
  DodeDizuLoadClass::SaveItObjects(stream);
}

VESK_LEVEL_XML_FIELDS(DodeDizuMemberLoadClass, DodeDizuLoadClass, memberLoadData, DodeDizuMemberLoadSaveDataType)

void DodeDizuMemberLoadClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  if (VeskTakeChild(p_CombinationData, child, this)) return;
  DodeDizuLoadClass::RestoreObject(std::move(child));
}
