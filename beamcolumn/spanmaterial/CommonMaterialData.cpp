/*
 * Builds the recorded material states: each owns an engine record and a list of locations, and the
 * check point and support kinds add a material object of their own.
 */
#include "CommonMaterialData.h"

#include <cmath>

#include "SpanMaterialData.h"

VESK_CLASS_IMPL(CommonMaterialDataClass, VeskObjectClass)
VESK_CLASS_IMPL(CheckPointMaterialDataClass, CommonMaterialDataClass)
VESK_CLASS_IMPL(SupportMaterialDataClass, CommonMaterialDataClass)

CommonMaterialDataClass::CommonMaterialDataClass(VeskObjectClass* parent)
    : VeskObjectClass(parent), p_SpanMaterialData(std::make_unique<SpanMaterialDataClass>(this)) {}

// Defaulted here because the header only forward-declares SpanMaterialDataClass, and deleting it
// through the unique_ptr needs the complete type.
CommonMaterialDataClass::~CommonMaterialDataClass() = default;

MaterialLocationClass* CommonMaterialDataClass::AddLocation(double distance) {
  if (MaterialLocationClass* found = FindLocation(distance)) return found;
  auto location = std::make_unique<MaterialLocationClass>(this);
  location->setDistance(distance);
  return p_Locations.Add(std::move(location));
}

MaterialLocationClass* CommonMaterialDataClass::FindLocation(double distance) const {
  // The first match in list order wins: with 1200 in the list, 1200.0000005 finds it and
  // 1200.00001 does not, so AddLocation would add the latter.
  for (const auto& location : p_Locations)
    if (std::abs(location->distance() - distance) < 1e-6) return location.get();
  return nullptr;
}

void CommonMaterialDataClass::CreateLists() {
  VeskObjectClass::CreateLists();
  // Empties the locations only; the engine record stays.
  p_Locations.Clear();
}

CheckPointMaterialDataClass::CheckPointMaterialDataClass(VeskObjectClass* parent)
    : CommonMaterialDataClass(parent), p_MaterialData(std::make_unique<CheckPointMaterialClass>(this)) {}

CheckPointMaterialDataClass::~CheckPointMaterialDataClass() = default;

SupportMaterialDataClass::SupportMaterialDataClass(VeskObjectClass* parent)
    : CommonMaterialDataClass(parent), p_MaterialData(std::make_unique<SupportMaterialClass>(this)) {}

SupportMaterialDataClass::~SupportMaterialDataClass() = default;
