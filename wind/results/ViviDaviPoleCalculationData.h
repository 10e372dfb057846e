#pragma once
// The results of one wind direction of a pole.
#include "ViviDaviCalculationData.h"

class ViviDaviPoleCalculationDataClass : public ViviDaviCalculationDataClass {
  VESK_CLASS(ViviDaviPoleCalculationDataClass)
 public:
  using ViviDaviCalculationDataClass::ViviDaviCalculationDataClass;
};

inline VESK_CLASS_IMPL(ViviDaviPoleCalculationDataClass, ViviDaviCalculationDataClass)
