#include "ZudoVevezoSystemData.h"

VESK_CLASS_IMPL(ZudoVevezoSystemDataClass, VeskSystemCommonDataClass)

void ZudoVevezoSystemDataClass::SaveIt(VeskMemoryStream& stream) {
  VeskSystemCommonDataClass::SaveIt(stream);
  WriteSaveRecord(stream, slabData);
}

void ZudoVevezoSystemDataClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskSystemCommonDataClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, slabData, "ZudoVevezoSystemDataClass");
}
