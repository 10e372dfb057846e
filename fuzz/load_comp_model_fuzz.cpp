// Feeds arbitrary bytes to the beam/column model reader as a job's model
// file (or, built with ZURI_FUZZ_LEGACY_JOB, to the conversion of an old
// binary job: its mark file, with a job file after a line "@@VJB@@" and
// ancillary members after a line "@@ANC@@"); whatever loads is fixed up,
// saved and copied.
#include "CompFuzzInputs.h"
#include "VeskBeamColumnRegistration.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool init = (RegisterBeamColumnClasses(), true);
  (void)init;
  const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
#if defined(ZURI_FUZZ_LEGACY_JOB)
  comp_fuzz::ConvertLegacyJobInput(bytes);
#else
  comp_fuzz::ReadCompModelInput(bytes);
#endif
  return 0;
}
