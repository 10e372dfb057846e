#pragma once
// The bolts of the rafter side of a rafter cap plate.
#include "BoltBottomData.h"

class CapPlateBoltBottomDataClass : public BoltBottomDataClass {
  VESK_CLASS(CapPlateBoltBottomDataClass)
 public:
  using BoltBottomDataClass::BoltBottomDataClass;

 protected:
  bool inLapField() const override { return true; }
  BoltPlies OwnPlies() const override;
};
