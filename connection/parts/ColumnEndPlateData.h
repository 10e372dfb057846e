#pragma once
// The end plate on the column end.
#include "EndPlateData.h"

class ColumnEndPlateDataClass : public EndPlateDataClass {
  VESK_CLASS(ColumnEndPlateDataClass)
 public:
  using EndPlateDataClass::EndPlateDataClass;
  bool needWeldToColumn() const override;

 protected:
  std::unique_ptr<JointElementClass> NewPlateElement() override;
};
