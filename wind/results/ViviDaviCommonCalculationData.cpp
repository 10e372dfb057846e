#include "ViviDaviCommonCalculationData.h"

VESK_CLASS_IMPL(ViviDaviCommonCalculationDataClass, VeskObjectClass)

ViviDaviCalculationRecordClass* ViviDaviCommonCalculationDataClass::CreateAndAddCalculationRecord() {
  auto* record = p_RecordList.Add(std::make_unique<ViviDaviCalculationRecordClass>(this));
  record->setNumber(p_RecordList.count());
  return record;
}

ViviDaviCalculationRecordClass* ViviDaviCommonCalculationDataClass::GetCalculationRecord(int i) const {
  return i >= 1 && i <= p_RecordList.count() ? p_RecordList.GetItem(i) : nullptr;
}

void ViviDaviCommonCalculationDataClass::CreateLists() {
  VeskObjectClass::CreateLists();
  p_RecordList.Clear();
}

void ViviDaviCommonCalculationDataClass::RenumberComponents() {
  VeskObjectClass::RenumberComponents();
  int i = 0;
  for (const auto& record : p_RecordList) record->setNumber(++i);
}

void ViviDaviCommonCalculationDataClass::SaveItObjects(VeskMemoryStream& stream) {
  for (const auto& record : p_RecordList) record->SaveIt(stream);
  VeskObjectClass::SaveItObjects(stream);
}

void ViviDaviCommonCalculationDataClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  if (child && child->IsA(ViviDaviCalculationRecordClass::StaticClassInfo())) {
    child->setParent(this);
    p_RecordList.Add(TakeAs<ViviDaviCalculationRecordClass>(child))->setNumber(p_RecordList.count());
  } else {
    VeskObjectClass::RestoreObject(std::move(child));
  }
}
