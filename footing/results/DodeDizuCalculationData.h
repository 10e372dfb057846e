#pragma once
// The results of a footing's last calculation: one result per combination
// of its governing load set, in that set's order. In memory and snapshots
// only; a calculation rebuilds them.
#include "DodeDizuCombinationData.h"

class DodeDizuCalculationDataClass : public VeskObjectClass {
  VESK_CLASS(DodeDizuCalculationDataClass)
 public:
  explicit DodeDizuCalculationDataClass(VeskObjectClass* parent);
  ~DodeDizuCalculationDataClass() override;

  DodeDizuCombinationDataClass* CreateAndAddCombinationData();
  void ClearCombinationData();
  int numberOfCombinationData() const { return p_Results.count(); }
  DodeDizuCombinationDataClass* GetCombinationData(int i) const { return p_Results.GetItem(i); }
  // The result set by the calculation, else the first; none without results.
  DodeDizuCombinationDataClass* currentCombinationData() const;
  void setCurrentCombinationData(DodeDizuCombinationDataClass* result) { p_Current = result; }

  // True when some result has the flag.
  bool bearingFailure() const;
  bool upliftFailure() const;
  bool slidingFailure() const;
  bool pressureFailureTop() const;
  bool pressureFailureBottom() const;
  bool skinFrictionDominant() const;
  // Every result calculated ok (true without results).
  bool calculatedOk() const;

  void CreateLists() override;
  void SaveItObjects(VeskMemoryStream& stream) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;

 private:
  bool Any(bool DodeDizuCombinationDataSaveDataType::*flag) const;
  DodeDizuCombinationDataListClass p_Results;
  DodeDizuCombinationDataClass* p_Current = nullptr;
};
