/*
 * Gathers the distinct materials met along a member into two owned lists, one for check points and
 * one for supports. Each Add method looks for an equal entry first and makes one only on a miss,
 * then adds the distance to whichever it has. The pointers handed out still belong to the lists,
 * so callers must drop them at ClearMaterialData.
 */
#include "VeskCompCalculationData.h"

VESK_CLASS_IMPL(VeskCompCalculationDataClass, VeskObjectClass)

VeskCompCalculationDataClass::VeskCompCalculationDataClass(VeskObjectClass* parent) : VeskObjectClass(parent) {}

CheckPointMaterialDataClass* VeskCompCalculationDataClass::AddCheckPointMaterialData(
    const CheckPointMaterialClass& material, double distance, bool* created) {
  CheckPointMaterialDataClass* entry = FindCheckPointMaterialData(material);
  // Must be noted before the block below fills entry. The same state added at 0 and at 1200 gives
  // true, then false, with both distances on one entry.
  if (created) *created = entry == nullptr;
  if (!entry) {
    entry = p_CheckPoints.Add(std::make_unique<CheckPointMaterialDataClass>(this));
    entry->materialData()->AssignState(material);
  }
  entry->AddLocation(distance);
  return entry;
}

CheckPointMaterialDataClass* VeskCompCalculationDataClass::FindCheckPointMaterialData(
    const CheckPointMaterialClass& material) const {
  for (const auto& entry : p_CheckPoints)
    if (entry->materialData()->HasSameMaterial(material)) return entry.get();
  return nullptr;
}

SupportMaterialDataClass* VeskCompCalculationDataClass::AddSupportMaterialData(const SupportMaterialClass& material,
                                                                               double distance, bool* created) {
  SupportMaterialDataClass* entry = FindSupportMaterialData(material);
  if (created) *created = entry == nullptr;
  if (!entry) {
    entry = p_Supports.Add(std::make_unique<SupportMaterialDataClass>(this));
    entry->materialData()->setMaterialData(material.materialData());
  }
  entry->AddLocation(distance);
  return entry;
}

SupportMaterialDataClass* VeskCompCalculationDataClass::FindSupportMaterialData(
    const SupportMaterialClass& material) const {
  for (const auto& entry : p_Supports)
    if (entry->materialData()->HasSameMaterial(material)) return entry.get();
  return nullptr;
}

void VeskCompCalculationDataClass::ClearMaterialData() {
  p_CheckPoints.Clear();
  p_Supports.Clear();
}
