/*
 * Keeps two owned children beside the base settings of a bracing model and carries them through
 * copying, snapshots and XML. Both exist from construction on, so the methods use them without a
 * null test. Reading hands each stored child to RestoreObject, which swaps it for the one the
 * constructor made.
 */
#include "VeskBracingModelSystemData.h"

#include "VeskOwnedChildren.h"

VESK_CLASS_IMPL(VeskBracingModelSystemDataClass, VeskCommonModelSystemDataClass)

VESK_LEVEL_SNAPSHOT(VeskBracingModelSystemDataClass, VeskCommonModelSystemDataClass, modelData)

VeskBracingModelSystemDataClass::VeskBracingModelSystemDataClass(VeskObjectClass* parent)
    : VeskCommonModelSystemDataClass(parent),
      p_StudDefaults(std::make_unique<VeskBracingStudDefaultDataCollectionClass>(this)),
      p_DefaultRules(std::make_unique<VeskBracingWallStudRulesClass>(this)) {}

void VeskBracingModelSystemDataClass::FixUp() {
  VeskCommonModelSystemDataClass::FixUp();
  p_StudDefaults->FixUp();
}

void VeskBracingModelSystemDataClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskCommonModelSystemDataClass::PastePropertiesTo(target, copyName);
  auto* to = dynamic_cast<VeskBracingModelSystemDataClass*>(target);
  // The base has already pasted its part; the test for this keeps the set from being pasted onto
  // itself.
  if (to && to != this) p_StudDefaults->PastePropertiesTo(to->studDefaultDataCollection(), copyName);
}

void VeskBracingModelSystemDataClass::SaveItObjects(VeskMemoryStream& stream) {
  // Both children go ahead of the base's objects; RestoreObject tells them apart by class, not by
  // position.
  p_StudDefaults->SaveIt(stream);
  p_DefaultRules->SaveIt(stream);
  VeskCommonModelSystemDataClass::SaveItObjects(stream);
}

void VeskBracingModelSystemDataClass::SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) {
  p_StudDefaults->SaveToXML(writer);
  VeskCommonModelSystemDataClass::SaveXMLObjects(writer, progress);
}

void VeskBracingModelSystemDataClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  if (child && child->IsA(VeskBracingStudDefaultDataCollectionClass::StaticClassInfo())) {
    // The parent is set while child still holds the object, before TakeAs moves it on. The old set
    // is destroyed by the assignment, so pointers from studDefaultDataCollection() do not outlive
    // a restore.
    child->setParent(this);
    p_StudDefaults = TakeAs<VeskBracingStudDefaultDataCollectionClass>(child);
  } else if (child && child->IsA(VeskBracingWallStudRulesClass::StaticClassInfo())) {
    child->setParent(this);
    p_DefaultRules = TakeAs<VeskBracingWallStudRulesClass>(child);
  } else {
    VeskCommonModelSystemDataClass::RestoreObject(std::move(child));
  }
}
