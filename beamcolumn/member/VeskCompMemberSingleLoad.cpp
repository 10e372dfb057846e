/*
 * Ties a single load to the member load it was expanded from in two forms: a pointer for use in
 * memory and that load's number, which snapshots and pastes carry. FixUp turns the number back
 * into a pointer, so it needs the member's X load list to be in place. StoreSaveData and
 * PastePropertiesTo take the number from the pointer again first, as the linked load may have been
 * renumbered since.
 */
#include "VeskCompMemberSingleLoad.h"

#include "VeskCompMemberInterfaces.h"
#include "VeskCompMemberLoadCollection.h"
#include "VeskStream.h"

VESK_CLASS_IMPL(VeskCompMemberSingleLoadClass, VeskCompMemberLoadClass)

VeskCompMemberSingleLoadClass::VeskCompMemberSingleLoadClass(VeskObjectClass* parent)
    : VeskCompMemberLoadClass(parent) {}

void VeskCompMemberSingleLoadClass::setMemberLoad(VeskCompMemberLoadClass* value) {
  if (value == p_MemberLoad) return;
  p_MemberLoad = value;
  singleData.MemberLoadIndex = value ? value->number() : -1;
  SetModified();
}

void VeskCompMemberSingleLoadClass::FixUp() {
  VeskCompMemberLoadClass::FixUp();
  // Cleared before the lookup, so a kept number of 0, -1 or past the end of the X list leaves the
  // load unlinked, not holding an old pointer.
  p_MemberLoad = nullptr;
  const std::int32_t index = singleData.MemberLoadIndex;
  const IVeskCompMemberLoads* member = memberLoads();
  const VeskCompMemberLoadCollectionClass* loads = member ? member->memberLoadsX() : nullptr;
  if (index > 0 && loads && loads->numberOfMemberLoads() >= index) p_MemberLoad = loads->GetMemberLoad(index);
}

void VeskCompMemberSingleLoadClass::StoreSaveMemberLoadIndex(VeskCompMemberSingleLoadClass* target) const {
  // An unlinked load passes on the number it already keeps, so a save before FixUp does not lose
  // it.
  target->singleData.MemberLoadIndex = p_MemberLoad ? p_MemberLoad->number() : singleData.MemberLoadIndex;
}

void VeskCompMemberSingleLoadClass::StoreSaveData() {
  VeskCompMemberLoadClass::StoreSaveData();
  StoreSaveMemberLoadIndex(this);
}

void VeskCompMemberSingleLoadClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskCompMemberLoadClass::PastePropertiesTo(target, copyName);
  // Only the number goes over; the target's own pointer stays as it was until its FixUp.
  if (auto* t = dynamic_cast<VeskCompMemberSingleLoadClass*>(target); t && t != this) StoreSaveMemberLoadIndex(t);
}

void VeskCompMemberSingleLoadClass::SaveIt(VeskMemoryStream& stream) {
  VeskCompMemberLoadClass::SaveIt(stream);
  WriteSaveRecord(stream, singleData);
}

void VeskCompMemberSingleLoadClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskCompMemberLoadClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, singleData, "VeskCompMemberSingleLoadClass");
}
