#pragma once
// A container of pressure records: the base of the per-direction results,
// and the scratch container of one bay's records.
#include "VeskObject.h"
#include "ViviDaviCalculationRecord.h"

class ViviDaviCommonCalculationDataClass : public VeskObjectClass {
  VESK_CLASS(ViviDaviCommonCalculationDataClass)
 public:
  using VeskObjectClass::VeskObjectClass;

  ViviDaviCalculationRecordClass* CreateAndAddCalculationRecord();
  int numberOfCalculationRecords() const { return p_RecordList.count(); }
  // 1-based; none outside 1..count.
  ViviDaviCalculationRecordClass* GetCalculationRecord(int i) const;
  void ClearData() { p_RecordList.Clear(); }

  void CreateLists() override;
  void RenumberComponents() override;
  void SaveItObjects(VeskMemoryStream& stream) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;

 private:
  ViviDaviCalculationRecordListClass p_RecordList;
};
