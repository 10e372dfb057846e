#pragma once
// The working-stress steel check of one design check point (AS 1250): the
// equation used at each step and the factors of the bending check.
#include "VeskCompResultTypes.h"
#include "VeskObject.h"
#include "VeskResultRecordPool.h"

struct SteelPropertiesSaveDataType {
  std::int32_t recordSize = 0;
  double Cm = 0;
  EqnNum EqnArray[16] = {};
  double Shear_area = 0, B1 = 0, K1 = 0, K2 = 0, A = 0, B = 0, C1 = 0, C2 = 0, Fob = 0;

  // Steps 1 .. 16; outside them Eq1 is read and nothing is written.
  EqnNum GetEqnArray(int i) const { return i >= 1 && i <= 16 ? EqnArray[i - 1] : Eq1; }
  void SetEqnArray(int i, EqnNum equation) {
    if (i >= 1 && i <= 16) EqnArray[i - 1] = equation;
  }
};

class SteelPropertiesClass : public VeskObjectClass {
  VESK_CLASS(SteelPropertiesClass)
  VESK_POOLED_RECORD
 public:
  explicit SteelPropertiesClass(VeskObjectClass* parent);

  EqnNum GetEqnArray(int i) const { return steelData.GetEqnArray(i); }
  void SetEqnArray(int i, EqnNum equation) { steelData.SetEqnArray(i, equation); }

  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;

  SteelPropertiesSaveDataType steelData;
};
