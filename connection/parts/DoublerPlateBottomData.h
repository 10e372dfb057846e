#pragma once
// The doubler plate at the bottom bolts.
#include "DoublerPlateData.h"

class DoublerPlateBottomDataClass : public DoublerPlateDataClass {
  VESK_CLASS(DoublerPlateBottomDataClass)
 public:
  using DoublerPlateDataClass::DoublerPlateDataClass;
};
