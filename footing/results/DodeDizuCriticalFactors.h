#pragma once
// The governing ratios of one load set of a footing and the positions (in
// the result list, from 1) of the combinations that gave them; of equal
// ratios the first combination stays.
#include "VeskFieldTable.h"
#include "VeskObject.h"
#include "VeskObjectList.h"

#define VESK_FIELDS_DodeDizuCriticalFactors(X)        \
  X(double, MaximumRatio, 0.0, "", Never)             \
  X(std::int32_t, CriticalCombination, 0, "", Never)  \
  X(double, BearingRatio, 0.0, "", Never)             \
  X(double, LateralRatio, 0.0, "", Never)             \
  X(double, UpLiftRatio, 0.0, "", Never)              \
  X(double, SlidingRatio, 0.0, "", Never)             \
  X(std::int32_t, BearingCombination, 0, "", Never)   \
  X(std::int32_t, LateralCombination, 0, "", Never)   \
  X(std::int32_t, UpLiftCombination, 0, "", Never)    \
  X(std::int32_t, SlidingCombination, 0, "", Never)
VESK_RECORD(DodeDizuCriticalFactorsSaveDataType, VESK_FIELDS_DodeDizuCriticalFactors)

class DodeDizuCriticalFactorsClass : public VeskObjectClass {
  VESK_CLASS(DodeDizuCriticalFactorsClass)
 public:
  using VeskObjectClass::VeskObjectClass;

  // A combination not yet found reads as the first, never as 0.
  std::int32_t criticalCombination() const { return AtLeastFirst(factorsData.CriticalCombination); }
  std::int32_t bearingCombination() const { return AtLeastFirst(factorsData.BearingCombination); }
  std::int32_t lateralCombination() const { return AtLeastFirst(factorsData.LateralCombination); }
  std::int32_t upLiftCombination() const { return AtLeastFirst(factorsData.UpLiftCombination); }
  std::int32_t slidingCombination() const { return AtLeastFirst(factorsData.SlidingCombination); }

  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;

  DodeDizuCriticalFactorsSaveDataType factorsData;

 private:
  static std::int32_t AtLeastFirst(std::int32_t n) { return n > 0 ? n : 1; }
};

class DodeDizuCriticalFactorsListClass : public VeskOwningList<DodeDizuCriticalFactorsClass> {};
