#pragma once
// The value of an action at a check point from one calculation load case
// alone, with its share in each load combination.
#include <memory>
#include <vector>

#include "InternalActionsLoadCaseCombinationData.h"
#include "VeskResultRecordPool.h"

struct InternalActionsLoadCaseDataSaveDataType {
  std::int32_t recordSize = 0;
  double Applied = 0;  // unfactored
  double Original = 0;
};

class InternalActionsLoadCaseDataClass : public VeskObjectClass {
  VESK_CLASS(InternalActionsLoadCaseDataClass)
  VESK_POOLED_RECORD
 public:
  explicit InternalActionsLoadCaseDataClass(VeskObjectClass* parent);
  ~InternalActionsLoadCaseDataClass() override;

  double applied() const { return lcData.Applied; }
  void setApplied(double value) { lcData.Applied = value; }
  double original() const { return lcData.Original; }
  void setOriginal(double value) { lcData.Original = value; }
  // Appends count combination slots. A slot's record is made when first
  // asked for: most load cases take no part in most combinations, and a
  // record per case and combination at every point was most of the cost of
  // a calculation with many combinations.
  void UpdateCombinationDataList(int count);
  // The record of slot i, made when missing; none outside the slots.
  InternalActionsLoadCaseCombinationDataClass* GetCombinationData(int i) const;
  // The record of slot i when it was made; none otherwise. A slot without a
  // record reads as a new record would: all zero and no text.
  const InternalActionsLoadCaseCombinationDataClass* FindCombinationData(int i) const;
  int numberOfCombinationData() const { return int(p_CombinationData.size()); }
  void ResetData();

  void CreateLists() override;
  void SaveItObjects(VeskMemoryStream& stream) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;

  InternalActionsLoadCaseDataSaveDataType lcData;

 private:
  // One entry a slot, null until made.
  mutable std::vector<std::unique_ptr<InternalActionsLoadCaseCombinationDataClass>> p_CombinationData;
};

class InternalActionsLoadCaseDataListClass : public VeskOwningList<InternalActionsLoadCaseDataClass> {};
