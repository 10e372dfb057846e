#pragma once
// The actions of one load combination (named after its heading, "DL" the
// dead load): per member load, per load set (the set's totals) and inside
// each combination result. Forces in kN, moments in kNm; never written to
// the model file, rebuilt from the beam/column reactions.
#include "VeskFieldTable.h"
#include "VeskObject.h"
#include "VeskObjectList.h"

#define VESK_FIELDS_DodeDizuMemberLoadCombinationData(X)      \
  X(double, GravityForce, 0.0, "GravityForce", Never)         \
  X(double, GravityMoment, 0.0, "GravityMoment", Never)       \
  X(double, LateralForceX, 0.0, "LateralForceX", Never)       \
  X(double, LateralMomentX, 0.0, "LateralMomentX", Never)     \
  X(double, LateralForceY, 0.0, "LateralForceY", Never)       \
  X(double, LateralMomentY, 0.0, "LateralMomentY", Never)     \
  X(double, LateralEccMomX, 0.0, "LateralEccMomX", Never)     \
  X(double, LateralEccMomY, 0.0, "LateralEccMomY", Never)     \
  X(double, UpLiftForce, 0.0, "UpLiftForce", Never)           \
  X(double, TotalGForce, 0.0, "TotalGForce", Never)           \
  X(bool, IsDeadLoad, false, "IsDeadLoad", Never)             \
  X(bool, IsMaxGForce, false, "IsMaxGForce", Never)           \
  X(bool, IsMaxLForce, false, "IsMaxLForce", Never)           \
  X(bool, IsMaxGMoment, false, "IsMaxGMoment", Never)         \
  X(bool, IsMaxLMoment, false, "IsMaxLMoment", Never)
VESK_RECORD(DodeDizuMemberLoadCombinationDataSaveDataType, VESK_FIELDS_DodeDizuMemberLoadCombinationData)

class DodeDizuMemberLoadCombinationDataClass : public VeskObjectClass {
  VESK_CLASS(DodeDizuMemberLoadCombinationDataClass)
 public:
  using VeskObjectClass::VeskObjectClass;

  // The resultants of the two plan axes for a circular footing; 0 for any
  // other shape and outside a footing, whose calculation takes the axes
  // one by one.
  double lateralForce() const;
  double lateralMoment() const;

  // The name, the ten actions and IsDeadLoad; the four maximum flags stay.
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;

  DodeDizuMemberLoadCombinationDataSaveDataType combinationData;
};

class DodeDizuMemberLoadCombinationDataListClass : public VeskOwningList<DodeDizuMemberLoadCombinationDataClass> {};

// Clears one of the maximum flags on every combination of a list.
inline void DodeDizuClearFlag(const DodeDizuMemberLoadCombinationDataListClass& list,
                              bool DodeDizuMemberLoadCombinationDataSaveDataType::*flag) {
  for (const auto& data : list) data->combinationData.*flag = false;
}
