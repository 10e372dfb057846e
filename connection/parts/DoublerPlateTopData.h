#pragma once
// The doubler plate at the top bolts.
#include "DoublerPlateData.h"

class DoublerPlateTopDataClass : public DoublerPlateDataClass {
  VESK_CLASS(DoublerPlateTopDataClass)
 public:
  using DoublerPlateDataClass::DoublerPlateDataClass;
};
