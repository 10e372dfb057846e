// Feeds arbitrary bytes to the CAD file readers through a file, as a damaged
// or hostile drawing picked for a front page would reach them
// (CADReadFuzzInput.h): a DXF file, or with ZURI_FUZZ_HPGL an HP-GL/2 plot,
// with ZURI_FUZZ_CGM a binary CGM.
#include <QGuiApplication>

#include "CADReadFuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static int argc = 1;
  static char name[] = "read_cad_fuzz";
  static char* argv[] = {name, nullptr};
  static QGuiApplication* app = (qputenv("QT_QPA_PLATFORM", "offscreen"), new QGuiApplication(argc, argv));
  (void)app;
#if defined(ZURI_FUZZ_HPGL)
  const char* suffix = "plt";
#elif defined(ZURI_FUZZ_CGM)
  const char* suffix = "cgm";
#else
  const char* suffix = "dxf";
#endif
  cad_read_fuzz::LoadInput(QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size)), suffix);
  return 0;
}
