// Every input of the CAD file fuzz targets' corpora (DXF, HP-GL/2, CGM), run
// as the targets run it, under the sanitizers of the test build, so CI needs
// no fuzzer: each is read or refused by name, drawn, imported and written.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>

#include "../../core/tests/FuzzCorpus.h"
#include "CADReadFuzzInput.h"

namespace {

TEST(CADFuzzCorpora, EveryInputReadsOrIsRefusedAndWritesAgain) {
  if (!QCoreApplication::instance()) {
    static int argc = 1;
    static char name[] = "graphics_tests";
    static char* argv[] = {name, nullptr};
    new QGuiApplication(argc, argv);  // lives for the process
  }
  ASSERT_TRUE(qobject_cast<QGuiApplication*>(QCoreApplication::instance()));
  // Resolved as text: the tests have no data folder for ".." to pass through.
  const QDir fuzz(QDir::cleanPath(QStringLiteral(ZURI_TEST_DATA_DIR "/../../../fuzz")));
  const struct {
    const char* folder;
    const char* suffix;
  } corpora[] = {{"corpus_cad", "dxf"}, {"corpus_hpgl", "plt"}, {"corpus_cgm", "cgm"}};
  for (const auto& c : corpora)
    RunFuzzCorpus(fuzz, c.folder, [&](const QByteArray& bytes) { cad_read_fuzz::LoadInput(bytes, c.suffix); });
}

}  // namespace
