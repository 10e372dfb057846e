#pragma once
// The results of one wind direction of a canopy. Its snapshots carry a
// record of its own, which no calculation fills.
#include "ViviDaviCalculationData.h"

struct ViviDaviCanopyCalculationDataSaveDataType {
  std::int32_t recordSize = 0;
};

class ViviDaviCanopyCalculationDataClass : public ViviDaviCalculationDataClass {
  VESK_CLASS(ViviDaviCanopyCalculationDataClass)
 public:
  using ViviDaviCalculationDataClass::ViviDaviCalculationDataClass;

  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;

  ViviDaviCanopyCalculationDataSaveDataType canopyCalcData;
};
