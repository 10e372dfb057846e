#pragma once
// The result of one load combination of a footing (named after its
// heading): the sizes adopted, pressures, weights, capacity ratios and
// failure flags, the lateral results per plan axis, the combination's
// actions and the skin-friction layers. Lengths mm, areas m2, volumes m3,
// forces kN, pressures kPa. In memory and snapshots only.
#include <memory>

#include "DodeDizuLocalCombinationData.h"
#include "DodeDizuMemberLoadCombinationData.h"
#include "DodeDizuSkinFrictionCalculationData.h"

#define VESK_FIELDS_DodeDizuCombinationData(X)            \
  X(double, Diameter, 0.0, "", Never)                     \
  X(double, Bredth, 0.0, "", Never)                       \
  X(double, UpDiameter, 0.0, "", Never)                   \
  X(double, UpBredth, 0.0, "", Never)                     \
  X(double, UpFootingDepth, 0.0, "", Never)               \
  X(double, BearingArea, 0.0, "", Never)                  \
  X(double, WeightConc, 0.0, "", Never)                   \
  X(double, WeightSoil, 0.0, "", Never)                   \
  X(double, FrictionAngle, 0.0, "", Never)                \
  X(double, SoilMass, 0.0, "", Never)                     \
  X(double, FinalBearingPressure, 0.0, "", Never)         \
  X(double, GravityBearingPressure, 0.0, "", Never)       \
  X(double, EccentricityBearingPressure, 0.0, "", Never)  \
  X(double, UpRectangleWidth, 0.0, "", Never)             \
  X(double, RectangleWidth, 0.0, "", Never)               \
  X(double, VolumeOfConcrete, 0.0, "", Never)             \
  X(double, UpliftCapacityRatio, 0.0, "", Never)          \
  X(double, BearingCapacityRatio, 0.0, "", Never)         \
  X(std::int32_t, CritCaseNumber, 0, "", Never)           \
  X(double, PoleHeight, 0.0, "", Never)                   \
  X(double, PoleWidth, 0.0, "", Never)                    \
  X(double, PoleDepth, 0.0, "", Never)                    \
  X(double, Ph1, 0.0, "", Never)                          \
  X(double, Ph2, 0.0, "", Never)                          \
  X(bool, BearingFailure, false, "", Never)               \
  X(bool, UpliftFailure, false, "", Never)                \
  X(bool, PressureFailureTop, false, "", Never)           \
  X(bool, PressureFailureBottom, false, "", Never)        \
  X(bool, SkinFrictionDominant, false, "", Never)         \
  X(double, PassiveSoilWedge, 0.0, "", Never)             \
  X(double, BaseFrictionCapacity, 0.0, "", Never)         \
  X(bool, SlidingFailure, false, "", Never)
VESK_RECORD(DodeDizuCombinationDataSaveDataType, VESK_FIELDS_DodeDizuCombinationData)

class DodeDizuCombinationDataClass : public VeskObjectClass {
  VESK_CLASS(DodeDizuCombinationDataClass)
 public:
  explicit DodeDizuCombinationDataClass(VeskObjectClass* parent);
  ~DodeDizuCombinationDataClass() override;

  // No failure flag set; SkinFrictionDominant is no failure.
  bool calculatedOk() const;
  // "DL" unnamed or named DL in any case (then as stored), else "DL+" and
  // the name.
  QString combinationName() const;
  double frictionCapacity() const;
  // The sizes a new sizing starts from go to 0; the rest stays.
  void ResetDimensions();

  DodeDizuLocalCombinationDataClass* localDataX() const { return p_LocalX.get(); }
  DodeDizuLocalCombinationDataClass* localDataY() const { return p_LocalY.get(); }
  DodeDizuMemberLoadCombinationDataClass* loadCombinationData() const { return p_Actions.get(); }
  DodeDizuSkinFrictionCalculationDataClass* CreateAndAddSkinFriction();
  void ClearSkinFrictions() { p_Layers.Clear(); }
  int numberOfSkinFrictions() const { return p_Layers.count(); }
  DodeDizuSkinFrictionCalculationDataClass* GetSkinFriction(int i) const { return p_Layers.GetItem(i); }

  void CreateLists() override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveItObjects(VeskMemoryStream& stream) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;

  DodeDizuCombinationDataSaveDataType resultData;

 private:
  std::unique_ptr<DodeDizuLocalCombinationDataClass> p_LocalX;
  std::unique_ptr<DodeDizuLocalCombinationDataClass> p_LocalY;
  std::unique_ptr<DodeDizuMemberLoadCombinationDataClass> p_Actions;
  DodeDizuSkinFrictionCalculationDataListClass p_Layers;
  int p_RestoredLocals = 0;
};

class DodeDizuCombinationDataListClass : public VeskOwningList<DodeDizuCombinationDataClass> {};
