/*
 * Keeps the lateral figures of a combination for one plan axis in a plain record generated from
 * the field table, wrapped in an object that can go to and from a memory stream. A combination
 * result owns two of these, one for X and one for Y, and nothing in the record says which axis it
 * is for.
 */
#pragma once
// The lateral results of one combination about one plan axis: lever arm
// (mm), passive pressures (kPa), resistances (kN) and the capacity ratios.
#include "VeskFieldTable.h"
#include "VeskObject.h"

#define VESK_FIELDS_DodeDizuLocalCombinationData(X)                 \
  X(double, EffectiveLevelArm, 0.0, "", Never)                      \
  X(double, S1, 0.0, "", Never)                                     \
  X(double, S2, 0.0, "", Never)                                     \
  X(double, PassiveResistance, 0.0, "", Never)                      \
  X(double, SlidingResistance, 0.0, "", Never)                      \
  X(double, TotalResistance, 0.0, "", Never)                        \
  X(double, SlidingCapacityRatio, 0.0, "", Never)                   \
  X(double, LateralCapacityRatioTop, 0.0, "", Never)                \
  X(double, LateralCapacityRatioBottom, 0.0, "", Never)
VESK_RECORD(DodeDizuLocalCombinationDataSaveDataType, VESK_FIELDS_DodeDizuLocalCombinationData)

class DodeDizuLocalCombinationDataClass : public VeskObjectClass {
  VESK_CLASS(DodeDizuLocalCombinationDataClass)
 public:
  using VeskObjectClass::VeskObjectClass;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;

  // Public and without setters, so writing a figure here does not by itself mark anything as
  // modified.
  DodeDizuLocalCombinationDataSaveDataType localData;
};
