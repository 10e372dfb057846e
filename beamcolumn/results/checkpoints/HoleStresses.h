/*
 * Holds the stresses and their allowables as public plain data, with no accessors and no checks of
 * its own.
 */
#pragma once
// The stresses of a hole check for one load combination.
#include "VeskObject.h"
#include "VeskResultRecordPool.h"

struct HoleStressesSaveDataType {
  std::int32_t recordSize = 0;
  double ShearAtCenter = 0, MomentAtCenter = 0, ShearMax = 0, ReducedAllowableShear = 0;
  // Actual and allowable values sit side by side; an allowable of 0 is just the initial state, so
  // test for it before dividing.
  double VierendeelStress = 0, AllowableVierendeelStress = 0;
};

class HoleStressesClass : public VeskObjectClass {
  VESK_CLASS(HoleStressesClass)
  VESK_POOLED_RECORD
 public:
  explicit HoleStressesClass(VeskObjectClass* parent);

  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;

  HoleStressesSaveDataType stressData;
};

class HoleStressesListClass : public VeskOwningList<HoleStressesClass> {};
