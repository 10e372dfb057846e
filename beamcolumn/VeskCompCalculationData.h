#pragma once
// What a member's calculation keeps for one load axis: one entry per
// distinct material state of its check points, each with the distances it
// applies at, so that equal states share one property record.
#include "CommonMaterialData.h"

class VeskCompCalculationDataClass : public VeskObjectClass {
  VESK_CLASS(VeskCompCalculationDataClass)
 public:
  explicit VeskCompCalculationDataClass(VeskObjectClass* parent);

  // The entry of the state with the distance added; a state not seen before
  // gets a new entry (created set), whose property record the span fills.
  CheckPointMaterialDataClass* AddCheckPointMaterialData(const CheckPointMaterialClass& material, double distance,
                                                         bool* created = nullptr);
  CheckPointMaterialDataClass* FindCheckPointMaterialData(const CheckPointMaterialClass& material) const;
  CheckPointMaterialDataClass* GetCheckPointMaterialData(int index) const { return p_CheckPoints.GetItem(index); }
  int numberOfCheckPointMaterialData() const { return p_CheckPoints.count(); }
  void ClearMaterialData();

 private:
  CheckPointMaterialDataListClass p_CheckPoints;
};
