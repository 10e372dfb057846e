// Feeds arbitrary bytes to one of the three frame-file readers (chosen at
// build time), applies what reads to a frame model and runs the result
// queries and the XML writer over it. The archive reader takes the text
// after a line "@@MF@@" as its results file.
#include "CompFuzzInputs.h"
#include "VeskBeamColumnRegistration.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool init = (RegisterBeamColumnClasses(), true);
  (void)init;
  const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
#if defined(ZURI_FUZZ_SPACE_GASS)
  comp_fuzz::ImportFrameInput(fmt_SpaceGass, bytes);
#elif defined(ZURI_FUZZ_MICRO_STRAN)
  comp_fuzz::ImportFrameInput(fmt_MicroStran, bytes);
#else
  comp_fuzz::ImportFrameInput(fmt_MultiFrame, bytes);
#endif
  return 0;
}
