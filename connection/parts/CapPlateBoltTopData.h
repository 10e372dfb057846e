#pragma once
// The bolts of the column side of a rafter cap plate.
#include "BoltTopData.h"

class CapPlateBoltTopDataClass : public BoltTopDataClass {
  VESK_CLASS(CapPlateBoltTopDataClass)
 public:
  using BoltTopDataClass::BoltTopDataClass;

 protected:
  bool inLapField() const override { return true; }
  BoltPlies OwnPlies() const override;
};
