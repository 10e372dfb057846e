/*
 * Keeps the load set of a footing: member loads, additional loads, duration factors and
 * combination data, plus two working lists that are neither pasted nor saved here. Reactions
 * offered from a frame model are matched to member loads by mark and reaction number, while
 * duration factors are matched to headings by name. Merging duplicates and updating factors both
 * use the items' selected flag as a scratch mark, so they overwrite whatever selection those items
 * had. Items are numbered from 1, and the numbers are renewed after such removals.
 */
#include "DodeDizuLoadCollection.h"

#include <cmath>

#include "DodeDizuStore.h"
#include "VeskCompCommonDataCollection.h"
#include "VeskCompCommonLCFactorsCollection.h"
#include "VeskCompFrameModel.h"
#include "VeskCompMember.h"
#include "VeskCompModel.h"
#include "VeskCompSupport.h"

VESK_CLASS_IMPL(DodeDizuLoadCollectionClass, VeskObjectClass)

namespace footing_load_collection {
// Each load converts the move by its own alignment: with offsets of 200 from the left and 200 from
// the right, a move of 50 stores 250 and 150, and both loads shift 50 the same way.
template <class List>
void Translate(const List& loads, double horizontal, double vertical) {
  for (const auto& load : loads) {
    load->setHOffset(load->HOffsetMovedBy(horizontal));
    load->setVOffset(load->VOffsetMovedBy(vertical));
  }
}
}  // namespace footing_load_collection

DodeDizuLoadCollectionClass::DodeDizuLoadCollectionClass(VeskObjectClass* parent) : VeskObjectClass(parent) {}

DodeDizuLoadCollectionClass::~DodeDizuLoadCollectionClass() = default;

void DodeDizuLoadCollectionClass::CreateLists() {
  VeskObjectClass::CreateLists();
  ClearLists();
  // ClearLists leaves the combination data alone, so it has to be emptied separately here.
  p_CombinationData.Clear();
}

void DodeDizuLoadCollectionClass::ClearLists() {
  VeskObjectClass::ClearLists();
  p_AdditionalLoads.Clear();
  p_MemberLoads.Clear();
  p_ForNode.Clear();
  p_FromComp.Clear();
  p_DurationFactors.Clear();
}

void DodeDizuLoadCollectionClass::setToApply(bool value) { DodeDizuSetValue(*this, collectionData.ToApply, value, true); }

DodeDizuMemberLoadClass* DodeDizuLoadCollectionClass::CreateAndAddMemberLoad() {
  return DodeDizuAppendNew(p_MemberLoads, this);
}
DodeDizuAdditionalLoadClass* DodeDizuLoadCollectionClass::CreateAndAddAdditionalLoad() {
  return DodeDizuAppendNew(p_AdditionalLoads, this);
}
DodeDizuMemberLoadForNodeClass* DodeDizuLoadCollectionClass::CreateAndAddMemberLoadForNode() {
  return DodeDizuAppendNew(p_ForNode, this);
}
DodeDizuMemberLoadFromCompClass* DodeDizuLoadCollectionClass::CreateAndAddMemberLoadFromComp() {
  return DodeDizuAppendNew(p_FromComp, this);
}
DodeDizuDurationFactorsClass* DodeDizuLoadCollectionClass::CreateAndAddDurationFactor() {
  DodeDizuDurationFactorsClass* factor = DodeDizuAppendNew(p_DurationFactors, this);
  // Marks the set modified for additions, which is why UpdateDurationFactors checks for removals
  // alone.
  SetModified();
  return factor;
}
DodeDizuMemberLoadCombinationDataClass* DodeDizuLoadCollectionClass::CreateAndAddCombinationData() {
  return DodeDizuAppendNew(p_CombinationData, this);
}

void DodeDizuLoadCollectionClass::RemoveAdditionalLoad(DodeDizuAdditionalLoadClass* load) {
  // A load that is not in the list leaves the set unmodified.
  if (p_AdditionalLoads.Remove(load)) SetModified();
}

void DodeDizuLoadCollectionClass::RemoveDurationFactor(DodeDizuDurationFactorsClass* factor) {
  if (p_DurationFactors.Remove(factor)) SetModified();
}

DodeDizuDurationFactorsClass* DodeDizuLoadCollectionClass::GetDurationFactorByName(const QString& name) const {
  return DodeDizuFindByName(p_DurationFactors, name);
}

DodeDizuMemberLoadCombinationDataClass* DodeDizuLoadCollectionClass::GetCombinationDataByName(
    const QString& name) const {
  return DodeDizuFindByName(p_CombinationData, name);
}

// The mark is compared ignoring case and the reaction number exactly. The first match wins, and
// null means that the set does not hold this reaction.
DodeDizuMemberLoadClass* DodeDizuLoadCollectionClass::GetLoadByMarkNameNumber(const QString& mark,
                                                                             std::int32_t reaction) const {
  for (const auto& load : p_MemberLoads)
    if (VeskSameText(load->markName(), mark) && load->reactionNumber() == reaction) return load.get();
  return nullptr;
}

// Tells whether an offered reaction is already in the set: the result is its member load, or null
// if it has not been taken.
DodeDizuMemberLoadClass* DodeDizuLoadCollectionClass::FindMemberLoadForNode(
    const DodeDizuMemberLoadFromCompClass& entry) const {
  return GetLoadByMarkNameNumber(entry.markName(), entry.reactionNumber());
}

bool DodeDizuLoadCollectionClass::AdditionalLoadNameAlreadyExists(const QString& name,
                                                                  const DodeDizuAdditionalLoadClass* skip) const {
  return DodeDizuNameTaken(p_AdditionalLoads, name, skip);
}

QString DodeDizuLoadCollectionClass::GetNextAdditionalLoadName(const QString& base) const {
  return DodeDizuNextName(base, [&](const QString& name) { return AdditionalLoadNameAlreadyExists(name, nullptr); });
}

// Loads with UseGravityForce off add 0: of two loads of 30 and 20 with just the first one flagged,
// the total is 30.
double DodeDizuLoadCollectionClass::totalAdditionalGravityForce() const {
  double total = 0;
  for (const auto& load : p_AdditionalLoads) total += load->gravityForce();
  return total;
}

bool DodeDizuLoadCollectionClass::hasAdditionalGravityForce() const {
  // Tests the sum, not the single loads, so forces of 10 and -10 count as none. The tolerance
  // absorbs rounding left by the addition.
  return !p_AdditionalLoads.isEmpty() && std::fabs(totalAdditionalGravityForce()) > 1e-6;
}

// Lists the parts each member load contributes, R for forces, M for moments and A for axial.
// Reaction 2 of mark B1 with gravity and axial force gives "R>2B1, A>2B1". A load with no flag set
// adds nothing.
QString DodeDizuLoadCollectionClass::magnitude() const {
  QStringList parts;
  for (const auto& load : p_MemberLoads) {
    const QString reference = QString::number(load->reactionNumber()) + load->markName();
    if (load->useGravityForce() || load->useLateralForce()) parts << QStringLiteral("R>") + reference;
    if (load->useGravityMoment() || load->useLateralMoment()) parts << QStringLiteral("M>") + reference;
    if (load->useAxialForce()) parts << QStringLiteral("A>") + reference;
  }
  return parts.join(QStringLiteral(", "));
}

void DodeDizuLoadCollectionClass::TranslateMemberLoads(double horizontal, double vertical) {
  footing_load_collection::Translate(p_MemberLoads, horizontal, vertical);
}

void DodeDizuLoadCollectionClass::TranslateAdditionalLoads(double horizontal, double vertical) {
  footing_load_collection::Translate(p_AdditionalLoads, horizontal, vertical);
}

// Merges member loads that name the same mark and reaction into the earliest of them. With loads
// B1/1 (gravity), B2/1 and B1/1 (axial), the third is marked, the first gains the axial flag, and
// two loads remain. The survivor keeps its own offsets and alignment; those of the dropped load
// are lost.
void DodeDizuLoadCollectionClass::CompacMemberLoadsList() {
  for (const auto& load : p_MemberLoads) load->setSelected(false);
  const int n = p_MemberLoads.count();
  for (int a = 1; a < n; ++a) {
    DodeDizuMemberLoadClass* kept = p_MemberLoads.GetItem(a);
    // This load was already folded into an earlier one, together with its later duplicates.
    if (kept->selected()) continue;
    for (int c = a + 1; c <= n; ++c) {
      DodeDizuMemberLoadClass* other = p_MemberLoads.GetItem(c);
      if (other->markName() != kept->markName() || other->reactionNumber() != kept->reactionNumber()) continue;
      other->setSelected(true);
      // Flags are only ever switched on, so the survivor contributes the union of what the
      // duplicates did.
      if (other->useGravityForce()) kept->setUseGravityForce(true);
      if (other->useLateralForce()) kept->setUseLateralForce(true);
      if (other->useGravityMoment()) kept->setUseGravityMoment(true);
      if (other->useLateralMoment()) kept->setUseLateralMoment(true);
      if (other->useAxialForce()) kept->setUseAxialForce(true);
    }
  }
  // Removal waits until the comparisons are done, because dropping items inside the loops would
  // shift the positions that GetItem and n rely on.
  p_MemberLoads.RemoveIf([](const DodeDizuMemberLoadClass* load) { return load->selected(); });
  DodeDizuNumberItems(p_MemberLoads);
}

// Makes the factors match "DL" plus the headings, keeping the multipliers of those that stay. With
// factors DL, LL and EQ and headings LL and WL, WL is added at the default 1.0, EQ is removed and
// LL keeps its value.
void DodeDizuLoadCollectionClass::UpdateDurationFactors(const VeskCompCommonLCFactorsCollectionClass* headings) {
  for (const auto& factor : p_DurationFactors) factor->setSelected(false);
  // Null headings give n = 0, so the loop runs just for "DL" and never reaches the pointer.
  const int n = headings ? headings->numberOfLoadCombinationFactors() : 0;
  for (int j = 0; j <= n; ++j) {
    const QString name = j == 0 ? QStringLiteral("DL") : headings->GetLoadCombinationFactors(j)->name();
    DodeDizuDurationFactorsClass* factor = GetDurationFactorByName(name);
    if (!factor) {
      factor = CreateAndAddDurationFactor();
      factor->setName(name);
    }
    factor->setSelected(true);
  }
  const int before = p_DurationFactors.count();
  // A name marks a single factor, so a second factor of the same name goes as well.
  p_DurationFactors.RemoveIf([](const DodeDizuDurationFactorsClass* factor) { return !factor->selected(); });
  if (p_DurationFactors.count() != before) SetModified();
  DodeDizuNumberItems(p_DurationFactors);
}

void DodeDizuLoadCollectionClass::UpdateDurationFactors(const VeskCompModelClass* compModel) {
  // Without a model the headings stay null, which reduces the factors to "DL".
  const VeskCompCommonDataCollectionClass* library = compModel ? compModel->compCommonDataCollection() : nullptr;
  const VeskCompCommonLCFactorsCollectionClass* headings = library ? library->LCFactorsCollection() : nullptr;
  // A library that names no headings leaves the marks on the default ones
  // (their names are the same for every material code): the footing takes
  // those, or it would drop every live case of a reaction.
  if (compModel && (!headings || headings->numberOfLoadCombinationFactors() == 0))
    headings = &VeskCompLCFactorsCollectionClass::SharedDefaults(std::nullopt);
  UpdateDurationFactors(headings);
}

// Rebuilds the list of reactions the selected frame nodes can offer. The list is emptied before
// the checks, so a missing model leaves no stale offers, and pointers to earlier entries must not
// be kept across a call.
void DodeDizuLoadCollectionClass::UpdateMemberLoadFromCompNode(const VeskCompModelClass* compModel,
                                                               const VeskCompFrameModelClass* frameModel) {
  p_FromComp.Clear();
  if (!compModel || !frameModel) return;
  for (int n = 1; n <= frameModel->numberOfNodes(); ++n) {
    const VeskCompFrameNodeClass* node = frameModel->GetNode(n);
    if (!node || !node->selected()) continue;
    for (int m = 1; m <= compModel->numberOfMembers(); ++m) {
      VeskCompMemberClass* member = compModel->GetCompMember(m);
      // Members built on another frame model are passed over, since their supports may use the
      // same node names.
      if (!member || member->memberType() != mt_CompFrameAltGeo || member->frameModel() != frameModel) continue;
      for (int s = 1; s <= member->numberOfMemberSupports(); ++s) {
        const VeskCompMemberSupportClass* support = member->GetMemberSupport(s);
        if (!support || !VeskSameText(support->gridNode(), node->name())) continue;
        DodeDizuMemberLoadFromCompClass* offered = CreateAndAddMemberLoadFromComp();
        offered->setMarkName(member->markName());
        offered->setDescription(member->description());
        // The reaction number is the support's position along the member, from 1: a match at the
        // third support offers reaction 3. FindMemberLoadForNode later relies on this number.
        offered->setReactionNumber(s);
        offered->setStateIndex(member->GetStateIndex(nullptr, true));
        // One offer per member and node is enough; the same member can be offered again for
        // another selected node.
        break;
      }
    }
  }
}

// Clears one flag over all combinations and leaves the other maxima as they are, so each maximum
// can be searched for afresh on its own.
void DodeDizuLoadCollectionClass::ResetIsMaxGForce() {
  DodeDizuClearFlag(p_CombinationData, &DodeDizuMemberLoadCombinationDataSaveDataType::IsMaxGForce);
}
void DodeDizuLoadCollectionClass::ResetIsMaxLForce() {
  DodeDizuClearFlag(p_CombinationData, &DodeDizuMemberLoadCombinationDataSaveDataType::IsMaxLForce);
}
void DodeDizuLoadCollectionClass::ResetIsMaxGMoment() {
  DodeDizuClearFlag(p_CombinationData, &DodeDizuMemberLoadCombinationDataSaveDataType::IsMaxGMoment);
}
void DodeDizuLoadCollectionClass::ResetIsMaxLMoment() {
  DodeDizuClearFlag(p_CombinationData, &DodeDizuMemberLoadCombinationDataSaveDataType::IsMaxLMoment);
}

void DodeDizuLoadCollectionClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  auto* set = dynamic_cast<DodeDizuLoadCollectionClass*>(target);
  // Pasting a set onto itself would clear the very lists that are about to be copied.
  if (!set || set == this) return;
  set->ClearLists();
  // Items are created by the target set, so they belong to it and not to the source. Their names
  // are copied whatever copyName says, as factors and combinations are looked up by name.
  for (const auto& load : p_AdditionalLoads) load->PastePropertiesTo(set->CreateAndAddAdditionalLoad(), true);
  for (const auto& load : p_MemberLoads) load->PastePropertiesTo(set->CreateAndAddMemberLoad(), true);
  for (const auto& factor : p_DurationFactors) factor->PastePropertiesTo(set->CreateAndAddDurationFactor(), true);
  set->setToApply(toApply());
  // Needed besides ClearLists, which does not touch this list; without it the copies would be
  // added to the old combinations.
  set->ClearCombinationData();
  for (const auto& data : p_CombinationData) data->PastePropertiesTo(set->CreateAndAddCombinationData(), true);
  set->SetModified();
}

// The plan's click areas carry these numbers, so they must be renewed after loads are removed or
// reordered.
void DodeDizuLoadCollectionClass::RenumberComponents() {
  DodeDizuNumberItems(p_MemberLoads);
  DodeDizuNumberItems(p_AdditionalLoads);
}

void DodeDizuLoadCollectionClass::FixUp() {
  VeskObjectClass::FixUp();
  // Member loads alone are passed the call, after the base has done its part.
  for (const auto& load : p_MemberLoads) load->FixUp();
}

VESK_LEVEL_SNAPSHOT(DodeDizuLoadCollectionClass, VeskObjectClass, collectionData)

void DodeDizuLoadCollectionClass::SaveItObjects(VeskMemoryStream& stream) {
  VeskSaveItems(p_AdditionalLoads, stream);
  VeskSaveItems(p_MemberLoads, stream);
  VeskSaveItems(p_DurationFactors, stream);
  // Combination data goes into the stream here but is not among the items written to XML, so a
  // model read from XML starts without it.
  VeskSaveItems(p_CombinationData, stream);
  VeskObjectClass::SaveItObjects(stream);
}

VESK_LEVEL_XML_FIELDS(DodeDizuLoadCollectionClass, VeskObjectClass, collectionData, DodeDizuLoadCollectionSaveDataType)

void DodeDizuLoadCollectionClass::SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) {
  DodeDizuWriteItems(p_AdditionalLoads, writer);
  DodeDizuWriteItems(p_MemberLoads, writer);
  DodeDizuWriteItems(p_DurationFactors, writer);
  VeskObjectClass::SaveXMLObjects(writer, progress);
}

// Offers the child to each list in turn and stops at the first that takes it. It is moved on to
// the base just when none did, so ownership passes exactly once.
void DodeDizuLoadCollectionClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  if (VeskTakeChild(p_AdditionalLoads, child, this) || VeskTakeChild(p_MemberLoads, child, this) ||
      VeskTakeChild(p_DurationFactors, child, this) || VeskTakeChild(p_CombinationData, child, this))
    return;
  VeskObjectClass::RestoreObject(std::move(child));
}
