// Every input of the connection fuzz targets' corpora, run as the targets
// run it: each loads or is refused with the program's own exception, under
// the sanitizers of the test build, so CI needs no fuzzer.
#include <gtest/gtest.h>

#include <QDir>
#include <functional>

#include "../support/ConnectFuzzInputs.h"
#include "VeskConnectionRegistration.h"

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
    const QDir dir(fuzz.filePath(QString::fromLatin1(c.folder)));
    const QStringList files = dir.entryList(QDir::Files, QDir::Name);
    EXPECT_FALSE(files.isEmpty()) << c.folder;
    for (const QString& f : files) {
      SCOPED_TRACE(QStringLiteral("%1/%2").arg(QLatin1String(c.folder), f).toStdString());
      QFile file(dir.filePath(f));
      ASSERT_TRUE(file.open(QIODevice::ReadOnly));
      c.run(file.readAll());
    }
  }
}

}  // namespace
