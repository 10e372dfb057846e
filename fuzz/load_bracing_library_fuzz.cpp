// Feeds arbitrary bytes to the bracing library loader as the library file of
// a database folder (or, built with ZURI_FUZZ_BRACING_FASTENERS or
// ZURI_FUZZ_BRACING_VOIDS, as the older "Fasteners.dta" or
// "VoidInitialData.VID" the library is built from; with
// ZURI_FUZZ_BRACING_LABELS as a label selection file; with
// ZURI_FUZZ_BRACING_MODEL, _OLD_JOB or _IMPORT_LINES as a job's plan file,
// its old ".TDN" file or the CAD import's lines); whatever loads is
// fixed up, saved and copied, and an unreadable file must stay as it was.
#include "BracingFuzzInputs.h"
#include "BracingRegistration.h"
#include "VeskMaterialsRegistration.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool init = (RegisterMaterialsClasses(), RegisterBracingClasses(), true);
  (void)init;
  const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
#if defined(ZURI_FUZZ_BRACING_FASTENERS)
  bracing_fuzz::LoadInput(bracing_fuzz::Input::Fasteners, bytes);
#elif defined(ZURI_FUZZ_BRACING_LABELS)
  bracing_fuzz::LoadInput(bracing_fuzz::Input::LabelSelection, bytes);
#elif defined(ZURI_FUZZ_BRACING_MODEL)
  bracing_fuzz::LoadInput(bracing_fuzz::Input::Model, bytes);
#elif defined(ZURI_FUZZ_BRACING_OLD_JOB)
  bracing_fuzz::LoadInput(bracing_fuzz::Input::OldJob, bytes);
#elif defined(ZURI_FUZZ_BRACING_IMPORT_LINES)
  bracing_fuzz::LoadInput(bracing_fuzz::Input::ImportLines, bytes);
#elif defined(ZURI_FUZZ_BRACING_VOIDS)
  bracing_fuzz::LoadInput(bracing_fuzz::Input::Voids, bytes);
#else
  bracing_fuzz::LoadInput(bracing_fuzz::Input::Library, bytes);
#endif
  return 0;
}
