#pragma once
// The results of one wind direction of a free-standing wall (one direction).
#include "ViviDaviCalculationData.h"

class ViviDaviFreeWallCalculationDataClass : public ViviDaviCalculationDataClass {
  VESK_CLASS(ViviDaviFreeWallCalculationDataClass)
 public:
  using ViviDaviCalculationDataClass::ViviDaviCalculationDataClass;
};

inline VESK_CLASS_IMPL(ViviDaviFreeWallCalculationDataClass, ViviDaviCalculationDataClass)
