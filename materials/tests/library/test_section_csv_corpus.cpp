// Every input the spreadsheet import's fuzz target kept runs through the
// same import again: refused or applied, never a crash, a nameless size or
// a value that is not finite.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "SectionCsvFuzzInput.h"
#include "VeskMaterialsRegistration.h"

namespace {

TEST(SectionCsvCorpus, EveryKeptInputRunsClean) {
  RegisterMaterialsClasses();
  const QDir dir(QStringLiteral(ZURI_TEST_DATA_DIR "/../../../fuzz/corpus_section_csv"));
  const QStringList files = dir.entryList(QDir::Files, QDir::Name);
  ASSERT_FALSE(files.isEmpty()) << dir.path().toStdString();
  for (const QString& f : files) {
    SCOPED_TRACE(f.toStdString());
    QFile file(dir.filePath(f));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    section_csv_fuzz::Run(file.readAll());
  }
}

}  // namespace
