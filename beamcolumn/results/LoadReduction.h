#pragma once
// The load-sharing reductions of AS 1684 the calculation of an axis found:
// at most one per kind (G42, G43, G45), each with the load case that
// names it.
#include "VeskCompResultTypes.h"
#include "VeskObject.h"

class VeskCompCalcLoadCaseClass;

struct LoadReductionDataSaveDataType {
  std::int32_t recordSize = 0;
  double Spn = 0, G = 1, PLL = 0, V3 = 0;
  ReductionTypeSet DataType = rt_G42;
};
struct LoadReductionSaveDataType {
  std::int32_t recordSize = 0;
  bool UseOHG42 = false, UseOHG43 = false, UseOHG45 = false;
  double Spc = 0, Hb = 0, hc = 0;
};

class LoadReductionDataClass : public VeskObjectClass {
  VESK_CLASS(LoadReductionDataClass)
 public:
  explicit LoadReductionDataClass(VeskObjectClass* parent);

  ReductionTypeSet dataType() const { return reductionData.DataType; }
  void setDataType(ReductionTypeSet value) { reductionData.DataType = value; }
  // The span's facia and the load case naming the reduction; not owned.
  VeskObjectClass* faciaData = nullptr;
  VeskCompCalcLoadCaseClass* loadCase = nullptr;

  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;

  LoadReductionDataSaveDataType reductionData;
};

class LoadReductionDataListClass : public VeskOwningList<LoadReductionDataClass> {};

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
