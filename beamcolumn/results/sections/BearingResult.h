#pragma once
// The web-bearing check of a cold-formed section under a load or reaction:
// its coefficients, capacities and utilisation.
#include "VeskObject.h"
#include "VeskResultRecordPool.h"

struct BearingResultSaveDataType {
  std::int32_t recordSize = 0;
  double c1 = 0, c2 = 0, c3 = 0, c4 = 0, c5 = 0, c6 = 0, c7 = 0, k = 0, m = 0, Thta = 0, Cthta = 0;
  double Rbw = 0, Rbf = 0, Rb = 0, fyw = 0, fyf = 0, t = 0, ri = 0, Lb = 0, Lbw = 0, Rb_oRb = 0, CBB = 0;
};

class BearingResultClass : public VeskObjectClass {
  VESK_CLASS(BearingResultClass)
  VESK_POOLED_RECORD
 public:
  explicit BearingResultClass(VeskObjectClass* parent);

  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;

  BearingResultSaveDataType bearingData;
};
