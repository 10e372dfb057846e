/*
 * Keeps a set of stud rules for each of the four faces of an opening. FixUp fills the gaps, so it
 * has to run after the list is cleared or loaded before FindStudRules can be expected to find
 * every face. XML output leaves out unchanged sets and relies on that step to make them again,
 * while the memory stream gets them all.
 */
#include "VeskBracingWallOpening.h"

#include "VeskBracingCommonDataCollection.h"
#include "VeskBracingCommonVoid.h"
#include "VeskOwnedChildren.h"

VESK_CLASS_IMPL(VeskBracingWallOpeningClass, VeskBracingVoidClass)

VeskBracingWallOpeningStudRulesClass* VeskBracingWallOpeningClass::FindStudRules(WallPlaneTypeSet face) const {
  for (const auto& rules : p_StudRules)
    if (rules->wallPlaneType() == face) return rules.get();
  return nullptr;
}

void VeskBracingWallOpeningClass::SetInitialData() {
  VeskBracingVoidClass::SetInitialData();
  // Comes after the base call so that this height is the one that stays; without a type the height
  // is left as the base set it.
  if (const VeskBracingCommonVoidClass* type = commonVoid()) voidData.Height = type->heightInitial();
  FixUp();
}

void VeskBracingWallOpeningClass::FixUp() {
  VeskBracingVoidClass::FixUp();
  for (WallPlaneTypeSet face : {wpt_FrontOut, wpt_FrontIn, wpt_BackIn, wpt_BackOut}) {
    // A face that already has a set keeps it, so repeated calls add nothing.
    if (FindStudRules(face)) continue;
    auto* rules = p_StudRules.Add(std::make_unique<VeskBracingWallOpeningStudRulesClass>(this));
    rules->setWallPlaneTypeDirect(face);
    // The count already includes the new set. If only the wpt_BackIn set was loaded, wpt_FrontOut
    // gets 2, wpt_FrontIn 3 and wpt_BackOut 4.
    rules->setNumber(p_StudRules.count());
  }
  for (const auto& rules : p_StudRules) rules->FixUp();
}

void VeskBracingWallOpeningClass::CreateLists() {
  VeskBracingVoidClass::CreateLists();
  p_StudRules.Clear();
}

void VeskBracingWallOpeningClass::SaveItObjects(VeskMemoryStream& stream) {
  VeskSaveItems(p_StudRules, stream);
  VeskBracingVoidClass::SaveItObjects(stream);
}

void VeskBracingWallOpeningClass::SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) {
  for (const auto& rules : p_StudRules)
    if (rules->hasChanged()) rules->SaveToXML(writer);
  VeskBracingVoidClass::SaveXMLObjects(writer, progress);
}

void VeskBracingWallOpeningClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  if (!VeskTakeChild(p_StudRules, child, this)) VeskBracingVoidClass::RestoreObject(std::move(child));
}

void VeskBracingWallOpeningClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskBracingVoidClass::PastePropertiesTo(target, copyName);
  auto* to = dynamic_cast<VeskBracingWallOpeningClass*>(target);
  PasteStudRulesPropertiesTo(to);
}

void VeskBracingWallOpeningClass::PasteStudRulesPropertiesTo(VeskBracingWallOpeningClass* to) const {
  if (!to || to == this) return;
  // Matched by face, because the order of the sets can differ between openings. A face without a
  // set in the target is skipped.
  for (const auto& rules : p_StudRules)
    if (auto* other = to->FindStudRules(rules->wallPlaneType())) rules->PastePropertiesTo(other, true);
}

VeskBracingCommonVoidClass* VeskBracingWallOpeningClass::FindLibraryType(
    const VeskBracingCommonDataCollectionClass& library, const QString& name) const {
  return library.GetWallOpeningByName(name);
}
