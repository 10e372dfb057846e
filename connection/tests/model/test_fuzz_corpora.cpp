// Every input of the connection fuzz targets' corpora, run as the targets
// run it: each loads or is refused with the program's own exception, under
// the sanitizers of the test build, so CI needs no fuzzer.
#include <gtest/gtest.h>

#include <QDir>
#include <functional>

#include "../support/ConnectFuzzInputs.h"
#include "VeskConnectionRegistration.h"
#include "../../../core/tests/FuzzCorpus.h"

namespace {

TEST(ConnectFuzzCorpora, EveryInputLoadsOrIsRefused) {
  RegisterConnectionClasses();
  const struct {
    const char* folder;
    std::function<void(const QByteArray&)> run;
  } corpora[] = {
      {"corpus_connection_model", connect_fuzz::ReadConnectModelInput},
      {"corpus_connection_old_library", connect_fuzz::ConvertOldConnectionLibraryInput},
  };
  const QDir fuzz(QStringLiteral(ZURI_TEST_DATA_DIR "/../../../fuzz"));
  for (const auto& c : corpora) {
    RunFuzzCorpus(fuzz, c.folder, c.run);
  }
}

}  // namespace
