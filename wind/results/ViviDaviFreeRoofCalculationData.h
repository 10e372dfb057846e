#pragma once
// The results of one wind direction of a free-standing roof.
#include "ViviDaviCalculationData.h"

class ViviDaviFreeRoofCalculationDataClass : public ViviDaviCalculationDataClass {
  VESK_CLASS(ViviDaviFreeRoofCalculationDataClass)
 public:
  using ViviDaviCalculationDataClass::ViviDaviCalculationDataClass;
};

inline VESK_CLASS_IMPL(ViviDaviFreeRoofCalculationDataClass, ViviDaviCalculationDataClass)
