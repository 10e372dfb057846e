/*
 * Checks how a job's .ANC file is opened and how a version 1 file is turned into version 2 on disk
 * along the way. Each test puts bytes into a folder, opens them by folder and job name, and reads
 * members from the returned reader, which already stands behind the version and the count. When a
 * file cannot be opened or upgraded the result is null, and its bytes have to stay as they were.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "LegacyAncillaryFile.h"
#include "LegacyBytes.h"
#include "LegacyFileReplace.h"
#include "VeskExceptions.h"
#include "VeskMessages.h"

using namespace legacy_test;  // NOLINT: this folder's test support

namespace {

// Three members of a version-1 file: mark, description, size, section file.
QByteArray AncillaryVersion1() {
  Bytes b;
  b.Int(1).Int(3);  // version 1, three members
  b.Str("A1").Str("post").Str("90x90").Str("C:\\sec\\a.dxf");
  // Every text but the mark is empty. The upgrade has to keep these as empty strings, or A3 would
  // be read out of step.
  b.Str("A2").Str("").Str("").Str("");
  b.Str("A3").Str("rail").Str("45x90").Str("");
  return b.data();
}

class AncillaryFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    // The folder ends in a slash because the file name is appended to it directly.
    folder = dir.path() + QLatin1Char('/');
    // The message list outlives a single test, so entries from an earlier one would upset the
    // counts checked here.
    VeskHeadlessMessages().clear();
  }
  QString Path() const { return folder + QStringLiteral("Job.ANC"); }
  QTemporaryDir dir;
  QString folder;
};

TEST_F(AncillaryFileTest, NoFileOpensNothingAndSaysNothing) {
  EXPECT_EQ(OpenLegacyAncillaryFile(folder, QStringLiteral("Job")), nullptr);
  EXPECT_EQ(VeskHeadlessMessages().count(), 0);
}

TEST_F(AncillaryFileTest, VersionTwoOpensUnchangedBehindItsHeader) {
  Bytes b;
  b.Int(2).Int(1).Str("A1").Str("d").Str("s").Str("f").Int(4);
  ASSERT_TRUE(WriteFileBytes(Path(), b.data()));
  // The second pass shows that the first open left the file as it was. The first result is
  // destroyed at the end of its pass, before the file is opened again.
  for (int twice = 0; twice < 2; ++twice) {
    auto opened = OpenLegacyAncillaryFile(folder, QStringLiteral("Job"));
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->count, 1);
    EXPECT_EQ(opened->reader->ReadString(), QStringLiteral("A1"));
  }
  EXPECT_EQ(ReadFileBytes(Path()), b.data());
}

TEST_F(AncillaryFileTest, VersionOneBecomesVersionTwoWithScheduleOne) {
  ASSERT_TRUE(WriteFileBytes(Path(), AncillaryVersion1()));
  auto opened = OpenLegacyAncillaryFile(folder, QStringLiteral("Job"));
  ASSERT_NE(opened, nullptr);
  EXPECT_EQ(opened->count, 3);
  QStringList marks;
  for (int i = 0; i < 3; ++i) {
    marks << opened->reader->ReadString();
    // Skips description, size and section file, so that the next value is the integer which
    // version 1 lacks and the upgrade sets to 1.
    for (int k = 0; k < 3; ++k) opened->reader->ReadString();
    EXPECT_EQ(opened->reader->ReadInteger(), 1);
  }
  EXPECT_EQ(marks, (QStringList{"A1", "A2", "A3"}));
  // Lets go of the reader before the file is read again by its path.
  opened.reset();
  Bytes expected;
  expected.Int(2).Int(3);
  expected.Str("A1").Str("post").Str("90x90").Str("C:\\sec\\a.dxf").Int(1);
  expected.Str("A2").Str("").Str("").Str("").Int(1);
  expected.Str("A3").Str("rail").Str("45x90").Str("").Int(1);
  EXPECT_EQ(ReadFileBytes(Path()), expected.data());
  // No work file is left beside it.
  EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{"Job.ANC"});
}

TEST_F(AncillaryFileTest, DamagedFilesAreReportedAndOpenNothing) {
  struct Row {
    QByteArray bytes;
    const char* why;
  };
  Bytes notInteger;
  notInteger.Str("x");
  Bytes cutVersion1;
  // Announces two members but ends after the first mark, so the upgrade fails part of the way
  // through.
  cutVersion1.Int(1).Int(2).Str("A1");
  for (const Row& r : {Row{QByteArray(), "empty"}, Row{notInteger.data(), "first value not an integer"},
                       Row{cutVersion1.data(), "version 1 cut short"}}) {
    SCOPED_TRACE(r.why);
    VeskHeadlessMessages().clear();
    ASSERT_TRUE(WriteFileBytes(Path(), r.bytes));
    EXPECT_EQ(OpenLegacyAncillaryFile(folder, QStringLiteral("Job")), nullptr);
    // Has to be an ASSERT: the next line takes element 0, which an empty list does not have.
    ASSERT_EQ(VeskHeadlessMessages().errors().size(), 1);
    EXPECT_TRUE(VeskHeadlessMessages().errors()[0].contains(Path()));
    EXPECT_EQ(ReadFileBytes(Path()), r.bytes);  // never rewritten
  }
}

TEST(AncillaryFileReadOnly, ReadOnlyFolderKeepsTheOldFileByteForByte) {
  // Root can write to a folder whatever its permission bits say, so the check means something only
  // under a normal user.
  const UserRun run = RunAsNormalUser([](const QString& folder) {
    const QString path = folder + QStringLiteral("Job.ANC");
    if (!WriteFileBytes(path, AncillaryVersion1())) return false;
    // Without write permission on the folder, no work file can be created in it or renamed over
    // the old one, although the file's own permissions are unchanged.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
    // Opening turns the failed upgrade into a null result, while the direct call below lets the
    // write error out with the path in its message.
    const bool opened = OpenLegacyAncillaryFile(folder, QStringLiteral("Job")) != nullptr;
    bool named = false;
    try {
      UpgradeAncillaryFile(folder, QStringLiteral("Job"));
    } catch (const EFileWriteError& e) {
      named = e.message().contains(path);
    }
    // Gives write permission back, without which the folder's contents could not be deleted.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return !opened && named && ReadFileBytes(path) == AncillaryVersion1() &&
           QDir(folder).entryList(QDir::Files) == QStringList{"Job.ANC"};
  });
  if (run == UserRun::skipped) GTEST_SKIP() << "no folder could be made for a user without root rights";
  EXPECT_EQ(run, UserRun::passed);
}

TEST_F(AncillaryFileTest, AFailedReplacementLeavesTheFileAndNoWorkFile) {
  ASSERT_TRUE(WriteFileBytes(Path(), "old"));
  EXPECT_THROW(ReplaceFileContents(Path(),
                                   [](QIODevice& d) {
                                     // Half the output is written before the error, so the old
                                     // contents survive only if the target is left alone until the
                                     // callback has finished.
                                     d.write("half");
                                     throw EReadError(QStringLiteral("source ended"));
                                   }),
               EReadError);
  EXPECT_EQ(ReadFileBytes(Path()), QByteArray("old"));
  EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{"Job.ANC"});
  // A replacement that succeeds afterwards shows that the failed one left nothing in its way.
  ReplaceFileContents(Path(), [](QIODevice& d) { d.write("new"); });
  EXPECT_EQ(ReadFileBytes(Path()), QByteArray("new"));
}

}  // namespace
