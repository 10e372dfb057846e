/*
 * Holds a load case's unfactored values and a vector of combination slots that begin as null.
 * Asking for a slot with GetCombinationData creates its record, while FindCombinationData just
 * looks. Saving fills every slot, so it costs the memory that late creation had spared.
 */
#include "InternalActionsLoadCaseData.h"

#include "ResultRecordIO.h"

VESK_CLASS_IMPL(InternalActionsLoadCaseDataClass, VeskObjectClass)

InternalActionsLoadCaseDataClass::InternalActionsLoadCaseDataClass(VeskObjectClass* parent)
    : VeskObjectClass(parent) {}

InternalActionsLoadCaseDataClass::~InternalActionsLoadCaseDataClass() = default;

void InternalActionsLoadCaseDataClass::UpdateCombinationDataList(int count) {
  // Adds to the slots already there: two calls with 15 give 30. Zero or a negative count does
  // nothing.
  if (count > 0) p_CombinationData.resize(p_CombinationData.size() + std::size_t(count));
}

InternalActionsLoadCaseCombinationDataClass* InternalActionsLoadCaseDataClass::GetCombinationData(int i) const {
  // Slots are numbered from 1, so slot 1 is element 0.
  if (i < 1 || i > numberOfCombinationData()) return nullptr;
  auto& slot = p_CombinationData[std::size_t(i - 1)];
  // The record's owner is this object; only the slot list is mutable.
  if (!slot)
    slot = std::make_unique<InternalActionsLoadCaseCombinationDataClass>(
        const_cast<InternalActionsLoadCaseDataClass*>(this));
  return slot.get();
}

const InternalActionsLoadCaseCombinationDataClass* InternalActionsLoadCaseDataClass::FindCombinationData(
    int i) const {
  // Use this for reading: looping over all slots with GetCombinationData would create every
  // record.
  return i >= 1 && i <= numberOfCombinationData() ? p_CombinationData[std::size_t(i - 1)].get() : nullptr;
}

void InternalActionsLoadCaseDataClass::ResetData() {
  // The shares clear just their shear deflection; their values and texts stay until set again.
  lcData.Applied = lcData.Original = 0;
  for (const auto& item : p_CombinationData)
    if (item) item->ResetData();
}

void InternalActionsLoadCaseDataClass::CreateLists() {
  VeskObjectClass::CreateLists();
  p_CombinationData.clear();
}

// Every slot is written, made or not, so that a restored copy has its
// records at the same places.
void InternalActionsLoadCaseDataClass::SaveItObjects(VeskMemoryStream& stream) {
  // With 3 slots and only the second made, three records are written and the second is still
  // second after a restore.
  for (int i = 1; i <= numberOfCombinationData(); ++i) GetCombinationData(i)->SaveIt(stream);
  VeskObjectClass::SaveItObjects(stream);
}

void InternalActionsLoadCaseDataClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  if (!child || !child->IsA(InternalActionsLoadCaseCombinationDataClass::StaticClassInfo())) return;
  // Restoring appends, so the number of slots follows from the number of saved children.
  p_CombinationData.push_back(TakeAs<InternalActionsLoadCaseCombinationDataClass>(child));
}

VESK_RESULT_RECORD_IO(InternalActionsLoadCaseDataClass, VeskObjectClass, lcData)
