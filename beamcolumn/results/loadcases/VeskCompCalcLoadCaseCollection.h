#pragma once
#include "VeskCompCalcLoadCase.h"

// The calculation load cases of an axis; case i stands for load case i of
// the axis's collection.
class VeskCompCalcLoadCaseCollectionClass : public VeskObjectClass {
  VESK_CLASS(VeskCompCalcLoadCaseCollectionClass)
 public:
  explicit VeskCompCalcLoadCaseCollectionClass(VeskObjectClass* parent);

  void ClearLoadCases() { p_LoadCases.Clear(); }
  VeskCompCalcLoadCaseClass* CreateAndAddLoadCase1();
  VeskCompCalcLoadCaseClass* GetLoadCase(int i) const { return p_LoadCases.GetItem(i); }
  int numberOfLoadCases() const { return p_LoadCases.count(); }

  void CreateLists() override;
  void SaveItObjects(VeskMemoryStream& stream) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;

 private:
  VeskCompCalcLoadCaseListClass p_LoadCases;
};
