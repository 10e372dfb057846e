#pragma once
// One load-sharing reduction of an axis with the load case that names it.
#include "VeskCompResultTypes.h"
#include "VeskObject.h"

class VeskCompCalcLoadCaseClass;

struct LoadReductionDataSaveDataType {
  std::int32_t recordSize = 0;
  double Spn = 0, G = 1, PLL = 0, V3 = 0;
  ReductionTypeSet DataType = rt_G42;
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
