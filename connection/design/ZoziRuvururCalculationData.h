#pragma once
// The results of the last designed case of a joint: one record per
// reaction, and the aggregates the reports and the joint views read.
#include "ZoziRuvururCalculationRecord.h"

struct ZoziRuvururCalculationDataSaveDataType {
  std::int32_t recordSize = 0;
};

class ZoziRuvururCalculationDataClass : public VeskObjectClass {
  VESK_CLASS(ZoziRuvururCalculationDataClass)
 public:
  explicit ZoziRuvururCalculationDataClass(VeskObjectClass* parent);
  void ClearData() { p_Records.Clear(); }
  ZoziRuvururCalculationRecordClass* CreateAndAddData();
  ZoziRuvururCalculationRecordClass* GetData(int i) const { return i >= 1 && i <= p_Records.count() ? p_Records.GetItem(i) : nullptr; }
  int numberOfData() const { return p_Records.count(); }
  bool calculatedOk() const { return true; }
  // Over all records; 0 or false without any.
  double maximumStressRatio() const;
  double maxColumnWebTensStiffener() const;
  double maxColumnWebCompStiffener() const;
  double maxColumnWebDiagStiffener() const;
  double maxWebTension() const;
  std::int32_t minWebWeldSize() const;
  std::int32_t minflangeWeldSize() const;
  bool columnWebCompStiffenerRequired() const;
  bool doublePlatesRequired() const;

  void CreateLists() override;
  void SaveItObjects(VeskMemoryStream& stream) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;
  ZoziRuvururCalculationDataSaveDataType calculationData;

 private:
  template <class F>
  double LargestFromZero(F field) const;
  ZoziRuvururCalculationRecordListClass p_Records;
};
