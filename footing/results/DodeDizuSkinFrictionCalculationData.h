#pragma once
// One skin-friction layer acting on a footing: its capacity (kN), the depth
// of the soil row that starts it (mm) and that row's friction (kPa).
#include "VeskFieldTable.h"
#include "VeskObject.h"
#include "VeskObjectList.h"

#define VESK_FIELDS_DodeDizuSkinFrictionCalculationData(X) \
  X(double, FrictionCapacity, 0.0, "", Never)              \
  X(double, FrictionDepth, 0.0, "", Never)                 \
  X(double, FrictionKPa, 0.0, "", Never)
VESK_RECORD(DodeDizuSkinFrictionCalculationDataSaveDataType, VESK_FIELDS_DodeDizuSkinFrictionCalculationData)

class DodeDizuSkinFrictionCalculationDataClass : public VeskObjectClass {
  VESK_CLASS(DodeDizuSkinFrictionCalculationDataClass)
 public:
  using VeskObjectClass::VeskObjectClass;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;

  DodeDizuSkinFrictionCalculationDataSaveDataType layerData;
};

class DodeDizuSkinFrictionCalculationDataListClass : public VeskOwningList<DodeDizuSkinFrictionCalculationDataClass> {};
