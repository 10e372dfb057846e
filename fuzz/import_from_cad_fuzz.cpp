// Feeds arbitrary bytes to Import From CAD as a drawing file a user opens:
// refused by name, or read, picked, checked against what a plan holds and
// taken into the plan's buffer whole or not at all.
#include "BracingRegistration.h"
#include "CADImportFuzzInput.h"
#include "VeskMaterialsRegistration.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool init = (RegisterMaterialsClasses(), RegisterBracingClasses(), true);
  (void)init;
  cad_import_fuzz::LoadInput(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
  return 0;
}
