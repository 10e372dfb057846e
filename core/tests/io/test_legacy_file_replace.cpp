// Replacing an old file's contents: on a disk that runs out of room the old
// file stays byte for byte, no work file is left, and the reason is named.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>

#include "FileSizeLimit.h"
#include "LegacyFileReplace.h"
#include "VeskExceptions.h"

namespace {

QByteArray Contents(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(LegacyFileReplace, AFullDiskLeavesTheOldFileAndNamesTheReason) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("Job.ANC"));
  ReplaceFileContents(path, [](QIODevice& d) { d.write("old"); });
  const QByteArray big(100000, 'x');
  {
    const FileSizeLimit limit(1024);
    try {
      ReplaceFileContents(path, [&](QIODevice& d) { d.write(big); });
      ADD_FAILURE() << "replaced";
    } catch (const EFileWriteError& e) {
      EXPECT_EQ(e.message(), QStringLiteral("The file \"%1\" could not be updated: %2. It is left as it was.")
                                 .arg(path, QString::fromLocal8Bit(std::strerror(EFBIG))));
    }
  }
  EXPECT_EQ(Contents(path), QByteArray("old"));
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("Job.ANC")});
  ReplaceFileContents(path, [&](QIODevice& d) { d.write(big); });
  EXPECT_EQ(Contents(path), big);
}

}  // namespace
