// A span's defaults from the settings and its share of an older mark record.
#include <memory>
#include <mutex>

#include "CrossingData.h"
#include "SpanRestraintData.h"
#include "VeskCompCope.h"
#include "VeskCompHaunch.h"
#include "VeskCompMaterialData.h"
#include "VeskCompMemberSpan.h"

namespace {
// Nine fields decide whether two records count as one. A field added to the record that should
// tell defaults apart has to be compared here too, or spans would share a record that differs in
// it.
bool SameNames(const VeskCommonMaterialSetSaveDataType& a, const VeskCommonMaterialSetSaveDataType& b) {
  return a.SpanMaterialType == b.SpanMaterialType && a.TimberMaterialName == b.TimberMaterialName &&
         a.TimberGradeName == b.TimberGradeName && a.ManufacturedCodeName == b.ManufacturedCodeName &&
         a.Depth == b.Depth && a.Width == b.Width && a.SteelMaterialName == b.SteelMaterialName &&
         a.SteelMaterialSizeName == b.SteelMaterialSizeName && a.SteelMaterialGradeName == b.SteelMaterialGradeName;
}
}  // namespace

std::shared_ptr<const VeskCommonMaterialSetSaveDataType> VeskCompMemberSpanClass::SharedHaunchDefaults(
    const VeskCommonMaterialSetSaveDataType& names) {
  // Spans made one after another under the same settings share one record.
  static std::mutex guard;
  // Weak, so the record lives as long as some span holds it; after that lock() gives null and the
  // next call builds it anew.
  static std::weak_ptr<const VeskCommonMaterialSetSaveDataType> last;
  const std::lock_guard<std::mutex> lock(guard);
  std::shared_ptr<const VeskCommonMaterialSetSaveDataType> shared = last.lock();
  if (!shared || !SameNames(*shared, names)) {
    // Spans that hold the earlier record keep it; being const, it cannot be changed through them.
    shared = std::make_shared<const VeskCommonMaterialSetSaveDataType>(names);
    last = shared;
  }
  return shared;
}

void VeskCompMemberSpanClass::UpdateDefaultMaterialData(const VeskSystemDataClass* settings) {
  materialData()->UpdateDefaultMaterialData(settings);
  // A haunch not held keeps what a new one would take now, and is made
  // from that when first asked for.
  for (bool left : {true, false})
    if (VeskCompHaunchClass* h = heldHaunch(left)) h->UpdateDefaultMaterialData(settings);
  if (!p_HaunchLeft || !p_HaunchRight) {
    // A throwaway haunch works out the names a new one would take; made as a left one, its record
    // stands for either side.
    std::unique_ptr<VeskCompHaunchClass> fresh = NewHaunch(true);
    fresh->UpdateDefaultMaterialData(settings);
    p_HaunchDefaults = SharedHaunchDefaults(fresh->setData);
  }
  if (materialData()->spanMaterialType() != smt_Concrete) {
    copeLeft()->UpdateDefaultMaterialData(settings);
    copeRight()->UpdateDefaultMaterialData(settings);
  }
}

void VeskCompMemberSpanClass::UpdateDefaultRestraintsData(const VeskCompSystemDataClass* settings) {
  p_SpanXRestraintData->UpdateDefaultData(settings);
  // The Y data may be absent, while the X and column data are used untested and have to exist
  // before this call.
  if (p_SpanYRestraintData) p_SpanYRestraintData->UpdateDefaultData(settings);
  p_ColumnRestraintData->UpdateDefaultData(settings);
}

void VeskCompMemberSpanClass::SetPropertiesFromRecord(const TBeamDetails& record,
                                                      const VeskCompSystemDataClass* settings) {
  // The record fills the material, crossing, X restraint and column restraint data; the Y
  // restraint data is not touched here.
  materialData()->SetPropertiesFromRecord(record);
  crossingData()->SetPropertiesFromRecord(record, true);
  p_SpanXRestraintData->SetPropertiesFromRecord(record, settings);
  p_ColumnRestraintData->SetPropertiesFromRecord(record, settings);
}
