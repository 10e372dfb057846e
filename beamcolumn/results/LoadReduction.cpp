/*
 * Keeps one settings record and a list of reduction entries, found by type, and saves the entries
 * as child objects.
 */
#include "LoadReduction.h"

#include "ResultRecordIO.h"

VESK_CLASS_IMPL(LoadReductionClass, VeskObjectClass)

LoadReductionClass::LoadReductionClass(VeskObjectClass* parent) : VeskObjectClass(parent) {
  ZeroRecord(reductionData);
}

LoadReductionDataClass* LoadReductionClass::CreateAndAddLoadReductData() {
  return p_Data.Add(std::make_unique<LoadReductionDataClass>(this));
}

// Returns the earliest entry of the type, or null when there is none; with duplicates the later
// ones stay unseen.
LoadReductionDataClass* LoadReductionClass::FindDataForType(ReductionTypeSet type) const {
  for (const auto& item : p_Data)
    if (item->dataType() == type) return item.get();
  return nullptr;
}

void LoadReductionClass::ClearData() {
  ZeroRecord(reductionData);
  p_Data.Clear();
}

void LoadReductionClass::CreateLists() {
  VeskObjectClass::CreateLists();
  // Drops the entries but leaves reductionData as it is, unlike ClearData.
  p_Data.Clear();
}

void LoadReductionClass::SaveItObjects(VeskMemoryStream& stream) {
  result_io::SaveItems(stream, p_Data);
  VeskObjectClass::SaveItObjects(stream);
}

void LoadReductionClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) { result_io::FileInto(child, p_Data); }

VESK_RESULT_RECORD_IO(LoadReductionClass, VeskObjectClass, reductionData)
