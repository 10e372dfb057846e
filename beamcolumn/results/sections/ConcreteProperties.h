#pragma once
// The working-stress values of a concrete design check point; the same
// record as the steel one.
#include "SteelProperties.h"
#include "VeskResultRecordPool.h"

using ConcretePropertiesSaveDataType = SteelPropertiesSaveDataType;

class ConcretePropertiesClass : public VeskObjectClass {
  VESK_CLASS(ConcretePropertiesClass)
  VESK_POOLED_RECORD
 public:
  explicit ConcretePropertiesClass(VeskObjectClass* parent);

  EqnNum GetEqnArray(int i) const { return concreteData.GetEqnArray(i); }
  void SetEqnArray(int i, EqnNum equation) { concreteData.SetEqnArray(i, equation); }

  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;

  ConcretePropertiesSaveDataType concreteData;
};
