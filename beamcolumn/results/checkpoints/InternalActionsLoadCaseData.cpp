#include "InternalActionsLoadCaseData.h"

#include "ResultRecordIO.h"

VESK_CLASS_IMPL(InternalActionsLoadCaseDataClass, VeskObjectClass)

InternalActionsLoadCaseDataClass::InternalActionsLoadCaseDataClass(VeskObjectClass* parent)
    : VeskObjectClass(parent) {}

void InternalActionsLoadCaseDataClass::UpdateCombinationDataList(int count) {
  for (int i = 0; i < count; ++i)
    p_CombinationData.Add(std::make_unique<InternalActionsLoadCaseCombinationDataClass>(this));
}

void InternalActionsLoadCaseDataClass::ResetData() {
  lcData.Applied = lcData.Original = 0;
  for (const auto& item : p_CombinationData) item->ResetData();
}

void InternalActionsLoadCaseDataClass::CreateLists() {
  VeskObjectClass::CreateLists();
  p_CombinationData.Clear();
}

void InternalActionsLoadCaseDataClass::SaveItObjects(VeskMemoryStream& stream) {
  result_io::SaveItems(stream, p_CombinationData);
  VeskObjectClass::SaveItObjects(stream);
}

void InternalActionsLoadCaseDataClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  result_io::FileInto(child, p_CombinationData);
}

VESK_RESULT_RECORD_IO(InternalActionsLoadCaseDataClass, VeskObjectClass, lcData)
