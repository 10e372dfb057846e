// Every input of the beam/column fuzz targets' corpora, run as the targets
// run it: each loads or is refused with the program's own exception, under
// the sanitizers of the test build, so CI needs no fuzzer.
#include <gtest/gtest.h>

#include <QDir>
#include <functional>

#include "BeamColumnTestSupport.h"
#include "CompFuzzInputs.h"
#include "../../../core/tests/FuzzCorpus.h"

namespace {

struct FuzzCorpus {
  const char* folder;
  std::function<void(const QByteArray&)> run;
};

TEST(FuzzCorpora, EveryInputLoadsOrIsRefused) {
  beamcolumn_test::RegisterAll();
  const FuzzCorpus corpora[] = {
      {"corpus_comp_model", comp_fuzz::ReadCompModelInput},
      {"corpus_comp_legacy", comp_fuzz::ConvertLegacyJobInput},
      {"corpus_frame_multi", [](const QByteArray& b) { comp_fuzz::ImportFrameInput(fmt_MultiFrame, b); }},
      {"corpus_frame_gass", [](const QByteArray& b) { comp_fuzz::ImportFrameInput(fmt_SpaceGass, b); }},
      {"corpus_frame_stran", [](const QByteArray& b) { comp_fuzz::ImportFrameInput(fmt_MicroStran, b); }},
  };
  const QDir fuzz(QStringLiteral(ZURI_TEST_DATA_DIR "/../../../fuzz"));
  for (const FuzzCorpus& c : corpora) {
    RunFuzzCorpus(fuzz, c.folder, c.run);
  }
}

}  // namespace
