#pragma once
// The side of a rafter cap plate over the column.
#include "CapPlateData.h"

class CapPlateColumnDataClass : public CapPlateDataClass {
  VESK_CLASS(CapPlateColumnDataClass)
 public:
  explicit CapPlateColumnDataClass(VeskObjectClass* parent);

 protected:
  std::unique_ptr<BoltDataClass> CreateBolts() override;
};
