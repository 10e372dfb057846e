// Every input of the bracing fuzz targets' corpora, run as the targets run
// it, under the sanitizers of the test build, so CI needs no fuzzer.
#include <gtest/gtest.h>

#include <QDir>

#include "BracingFuzzInputs.h"
#include "BracingTestSupport.h"
#include "../../../core/tests/FuzzCorpus.h"

TEST(BracingFuzzCorpora, EveryInputLoadsOrLeavesItsFileAlone) {
  bracing_test::RegisterBracingTestClasses();
  struct Corpus {
    const char* folder;
    bracing_fuzz::Input input;
  };
  const Corpus corpora[] = {
      {"corpus_bracing_library", bracing_fuzz::Input::Library},
      {"corpus_bracing_fasteners", bracing_fuzz::Input::Fasteners},
      {"corpus_bracing_voids", bracing_fuzz::Input::Voids},
      {"corpus_bracing_labels", bracing_fuzz::Input::LabelSelection},
      {"corpus_bracing_model", bracing_fuzz::Input::Model},
      {"corpus_bracing_old_job", bracing_fuzz::Input::OldJob},
      {"corpus_bracing_lines", bracing_fuzz::Input::ImportLines},
  };
  // Resolved as text: the tests have no data folder for ".." to pass through.
  const QDir fuzz(QDir::cleanPath(QStringLiteral(ZURI_TEST_DATA_DIR "/../../../fuzz")));
  for (const Corpus& c : corpora) {
    RunFuzzCorpus(fuzz, c.folder, [&](const QByteArray& bytes) { bracing_fuzz::LoadInput(c.input, bytes); });
  }
}
