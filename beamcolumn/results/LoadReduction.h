#pragma once
// The load-sharing reductions of AS 1684 the calculation of an axis found:
// at most one per kind (G42, G43, G45), each with the load case that
// names it.
#include "LoadReductionData.h"

struct LoadReductionSaveDataType {
  std::int32_t recordSize = 0;
  bool UseOHG42 = false, UseOHG43 = false, UseOHG45 = false;
  double Spc = 0, Hb = 0, hc = 0;
};

class LoadReductionClass : public VeskObjectClass {
  VESK_CLASS(LoadReductionClass)
 public:
  explicit LoadReductionClass(VeskObjectClass* parent);

  LoadReductionDataClass* CreateAndAddLoadReductData();
  LoadReductionDataClass* GetData(int i) const { return p_Data.GetItem(i); }
  int numberOfData() const { return p_Data.count(); }
  LoadReductionDataClass* FindDataForType(ReductionTypeSet type) const;
  // Clears the settings and the list.
  void ClearData();

  void CreateLists() override;
  void SaveItObjects(VeskMemoryStream& stream) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;

  LoadReductionSaveDataType reductionData;

 private:
  LoadReductionDataListClass p_Data;
};
