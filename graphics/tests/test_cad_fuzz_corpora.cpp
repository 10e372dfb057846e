// Every input of the CAD file fuzz targets' corpora (DXF, HP-GL/2, CGM), run
// as the targets run it, under the sanitizers of the test build, so CI needs
// no fuzzer: each is read or refused by name, drawn, imported and written.
#include <gtest/gtest.h>

#include <QDir>

#include "../../core/tests/FuzzCorpus.h"
#include "CADReadFuzzInput.h"
#include "GeometryTestSupport.h"

namespace {

TEST(CADFuzzCorpora, EveryInputReadsOrIsRefusedAndWritesAgain) {
  ASSERT_TRUE(geometry_test::GuiApplication());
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
