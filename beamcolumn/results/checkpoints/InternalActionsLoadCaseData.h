#pragma once
// The value of an action at a check point from one calculation load case
// alone, with its share in each load combination.
#include "InternalActionsLoadCaseCombinationData.h"

struct InternalActionsLoadCaseDataSaveDataType {
  std::int32_t recordSize = 0;
  double Applied = 0;  // unfactored
  double Original = 0;
};

class InternalActionsLoadCaseDataClass : public VeskObjectClass {
  VESK_CLASS(InternalActionsLoadCaseDataClass)
 public:
  explicit InternalActionsLoadCaseDataClass(VeskObjectClass* parent);

  double applied() const { return lcData.Applied; }
  void setApplied(double value) { lcData.Applied = value; }
  double original() const { return lcData.Original; }
  void setOriginal(double value) { lcData.Original = value; }
  // Appends count new combination items.
  void UpdateCombinationDataList(int count);
  InternalActionsLoadCaseCombinationDataClass* GetCombinationData(int i) const { return p_CombinationData.GetItem(i); }
  int numberOfCombinationData() const { return p_CombinationData.count(); }
  void ResetData();

  void CreateLists() override;
  void SaveItObjects(VeskMemoryStream& stream) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;

  InternalActionsLoadCaseDataSaveDataType lcData;

 private:
  InternalActionsLoadCaseCombinationDataListClass p_CombinationData;
};

class InternalActionsLoadCaseDataListClass : public VeskOwningList<InternalActionsLoadCaseDataClass> {};
