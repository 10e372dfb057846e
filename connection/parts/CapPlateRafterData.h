#pragma once
// The side of a rafter cap plate over the rafter.
#include "CapPlateData.h"

class CapPlateRafterDataClass : public CapPlateDataClass {
  VESK_CLASS(CapPlateRafterDataClass)
 public:
  explicit CapPlateRafterDataClass(VeskObjectClass* parent);

 protected:
  std::unique_ptr<BoltDataClass> CreateBolts() override;
};
