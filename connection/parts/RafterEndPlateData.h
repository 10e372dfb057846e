#pragma once
// The end plate on the rafter end.
#include "EndPlateData.h"

class RafterEndPlateDataClass : public EndPlateDataClass {
  VESK_CLASS(RafterEndPlateDataClass)
 public:
  using EndPlateDataClass::EndPlateDataClass;
  // Metres: the thickness about the plate's face, the depth and extensions
  // down and up, the width across.
  TVeskVolumeF boundingVolume() const override;
};
