/*
 * Owns a list of pressure records and keeps it in step with the object tree's numbering, saving
 * and restoring. Records are numbered from 1 in list order, the same index by which they are
 * fetched.
 */
#include "ViviDaviCommonCalculationData.h"

#include "ViviDaviStore.h"

VESK_CLASS_IMPL(ViviDaviCommonCalculationDataClass, VeskObjectClass)

ViviDaviCalculationRecordClass* ViviDaviCommonCalculationDataClass::CreateAndAddCalculationRecord() {
  auto* record = p_RecordList.Add(std::make_unique<ViviDaviCalculationRecordClass>(this));
  // The count already includes the new record, so the first one gets number 1.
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
  ViviDaviNumberItems(p_RecordList);
}

void ViviDaviCommonCalculationDataClass::SaveItObjects(VeskMemoryStream& stream) {
  ViviDaviSaveItems(p_RecordList, stream);
  VeskObjectClass::SaveItObjects(stream);
}

void ViviDaviCommonCalculationDataClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  // When the list does not take the child, it is still owned here and passes on to the base class.
  if (!ViviDaviTakeChild(p_RecordList, child, this)) VeskObjectClass::RestoreObject(std::move(child));
}
