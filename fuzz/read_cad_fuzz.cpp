// Feeds arbitrary bytes to the CAD picture reader through a file, as a
// damaged or hostile drawing picked for a front page would reach it: read,
// measured, drawn, imported and written out again (graphics/tests/
// CADFuzzInput.h, which the corpus test runs too).
#include <QGuiApplication>

#include "CADFuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static int argc = 1;
  static char name[] = "read_cad_fuzz";
  static char* argv[] = {name, nullptr};
  static QGuiApplication* app = (qputenv("QT_QPA_PLATFORM", "offscreen"), new QGuiApplication(argc, argv));
  (void)app;
  cad_fuzz::ReadCADInput(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
  return 0;
}
