#pragma once
// What a member's calculation keeps for one load axis: one entry per
// distinct material state of its check points, each with the distances it
// applies at, so that equal states share one property record; the same
// for the bearing materials of its supports.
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
  // The same for a support's bearing material; the support material fills
  // a new entry's property record.
  SupportMaterialDataClass* AddSupportMaterialData(const SupportMaterialClass& material, double distance,
                                                   bool* created = nullptr);
  SupportMaterialDataClass* FindSupportMaterialData(const SupportMaterialClass& material) const;
  SupportMaterialDataClass* GetSupportMaterialData(int index) const { return p_Supports.GetItem(index); }
  int numberOfSupportMaterialData() const { return p_Supports.count(); }
  void ClearMaterialData();

 private:
  CheckPointMaterialDataListClass p_CheckPoints;
  SupportMaterialDataListClass p_Supports;
};
