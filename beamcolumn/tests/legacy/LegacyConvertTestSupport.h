#pragma once
// Shared by the conversion tests: a job folder of its own and the converted
// file read back through the version-32 reader.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <vector>

#include "BeamDetailsStream.h"
#include "LegacyCompConverters.h"
#include "LegacyBytes.h"
#include "LegacyFormListings.h"
#include "VeskExceptions.h"
#include "VeskMessages.h"
#include "VeskZEZStream.h"

namespace legacy_test {

struct ConvertedFile {
  int version = 0;
  std::vector<TBeamDetails> marks;
};

inline ConvertedFile ReadConverted(const QString& path) {
  ConvertedFile out;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return out;
  ZEZReader reader(file);
  out.version = reader.ReadInteger();
  const int count = reader.ReadInteger();
  out.marks.resize(size_t(count));
  for (TBeamDetails& d : out.marks) ReadBeamDetails(reader, d);
  return out;
}

// Converting in a folder the user cannot write fails naming the data file and
// leaves the file, and the folder, as they were.
inline UserRun ConvertInReadOnlyFolder(const QByteArray& bytes, int version) {
  return RunAsNormalUser([&](const QString& f) {
    if (!WriteFileBytes(f + QStringLiteral("J.NBM"), bytes)) return false;
    QFile::setPermissions(f, QFile::ReadOwner | QFile::ExeOwner);
    bool named = false;
    try {
      ConvertCompFileVersion(f, QStringLiteral("J"), version);
    } catch (const EVeskException& e) {
      named = e.message().contains(f + QStringLiteral("J.NBM"));
    }
    const bool same = ReadFileBytes(f + QStringLiteral("J.NBM")) == bytes;
    const bool alone = QDir(f).entryList(QDir::Files | QDir::Hidden).size() == 1;
    QFile::setPermissions(f, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return named && same && alone;
  });
}

class LegacyConvertTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    folder = dir.path() + QLatin1Char('/');
    VeskHeadlessMessages().clear();
  }
  QString Path(const QString& file) const { return folder + file; }
  void Write(const QString& file, const QByteArray& bytes) { ASSERT_TRUE(WriteFileBytes(Path(file), bytes)); }
  QStringList Files() const { return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name); }
  // Converting these bytes fails naming the file and mark 2 "B2", and leaves
  // the file byte for byte and the folder without a work file.
  void ExpectMarkTwoDamaged(int version, const QByteArray& bytes) {
    Write(QStringLiteral("J.NBM"), bytes);
    try {
      ConvertCompFileVersion(folder, QStringLiteral("J"), version);
      ADD_FAILURE() << "no error";
    } catch (const EReadError& e) {
      EXPECT_TRUE(e.message().contains(Path(QStringLiteral("J.NBM")) + QStringLiteral("\" is damaged at mark 2 (B2)")))
          << e.message().toStdString();
    }
    EXPECT_EQ(ReadFileBytes(Path(QStringLiteral("J.NBM"))), bytes);
    EXPECT_EQ(Files(), QStringList{QStringLiteral("J.NBM")});
  }
  QTemporaryDir dir;
  QString folder;
};

}  // namespace legacy_test
