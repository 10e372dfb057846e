#pragma once
// Settings of the composite slab module: nothing beyond what every module
// has, and all three hot keys.
#include "VeskSystemCommonData.h"

#pragma pack(push, 4)
struct ZudoVevezoSystemDataSaveDataType {
  std::int32_t recordSize = 0;
};
#pragma pack(pop)

class ZudoVevezoSystemDataClass : public VeskSystemCommonDataClass {
  VESK_CLASS(ZudoVevezoSystemDataClass)
 public:
  using VeskSystemCommonDataClass::VeskSystemCommonDataClass;

  HotKeyTypes hotKeySet() const override { return HotKeyTypes::All(); }

  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;

  ZudoVevezoSystemDataSaveDataType slabData;
};
