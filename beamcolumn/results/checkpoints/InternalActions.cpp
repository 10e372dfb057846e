/*
 * Keeps two separate lists for one action, the factored results per combination and the values per
 * load case, and creates, resets, saves and restores them together. Restored children arrive one
 * at a time and are sorted into the right list.
 */
#include "InternalActions.h"

#include "ResultRecordIO.h"

VESK_CLASS_IMPL(InternalActionsClass, VeskObjectClass)

InternalActionsClass::InternalActionsClass(VeskObjectClass* parent) : VeskObjectClass(parent) {}

InternalActionsCombinationDataClass* InternalActionsClass::CreateAndAddCombinationData() {
  return p_CombinationData.Add(std::make_unique<InternalActionsCombinationDataClass>(this));
}

InternalActionsLoadCaseDataClass* InternalActionsClass::CreateAndAddLoadCaseData1() {
  // The new record has no combination slots yet: until UpdateCombinationDataList is called on it,
  // its GetCombinationData returns null.
  return p_LoadCaseData.Add(std::make_unique<InternalActionsLoadCaseDataClass>(this));
}

// Values are cleared in place; the records and the action type stay, so pointers to them remain
// good.
void InternalActionsClass::ResetData() {
  for (const auto& item : p_LoadCaseData) item->ResetData();
  for (const auto& item : p_CombinationData) item->ResetData();
}

void InternalActionsClass::CreateLists() {
  VeskObjectClass::CreateLists();
  p_CombinationData.Clear();
  p_LoadCaseData.Clear();
}

void InternalActionsClass::SaveItObjects(VeskMemoryStream& stream) {
  result_io::SaveItems(stream, p_CombinationData);
  result_io::SaveItems(stream, p_LoadCaseData);
  VeskObjectClass::SaveItObjects(stream);
}

void InternalActionsClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  // The || is a short circuit: the second list is tried only when the first does not take the
  // child.
  result_io::FileInto(child, p_CombinationData) || result_io::FileInto(child, p_LoadCaseData);
}

VESK_RESULT_RECORD_IO(InternalActionsClass, VeskObjectClass, actionsData)
