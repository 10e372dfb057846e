// An old library's default models moving into the country folders: only the
// module's member model files, never over a newer file, keeping a copy of
// the file each one replaces.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "VeskCommonDataCollection.h"
#include "VeskCommonModelCollection.h"

namespace {

bool Write(const QString& file, const QByteArray& bytes, const QDateTime& when) {
  QFile f(file);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size()) return false;
  f.close();
  return f.open(QIODevice::ReadWrite) && f.setFileTime(when, QFileDevice::FileModificationTime);
}

QByteArray Read(const QString& file) {
  QFile f(file);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

TEST(DefaultModelsByCountry, OnlyModelFilesMoveAndNoneOverANewerFile) {
  QTemporaryDir root;
  ASSERT_TRUE(root.isValid());
  const QString db = root.path() + QStringLiteral("/");
  const QString shared = db + QStringLiteral("Models/");
  const QString au = shared + QStringLiteral("Australia/");
  ASSERT_TRUE(QDir().mkpath(au));
  const QDateTime then = QDateTime::currentDateTime().addDays(-10);
  const QDateTime old = then.addDays(-5), later = then.addDays(5);
  ASSERT_TRUE(Write(shared + QStringLiteral("A.3TST"), "shared A", then));
  ASSERT_TRUE(Write(shared + QStringLiteral("B.3TST"), "shared B", then));
  ASSERT_TRUE(Write(shared + QStringLiteral("notes.txt"), "the user's notes", then));
  // Australia already holds an older A and a B saved since.
  ASSERT_TRUE(Write(au + QStringLiteral("A.3TST"), "older A", old));
  ASSERT_TRUE(Write(au + QStringLiteral("B.3TST"), "newer B", later));

  VeskCommonDataCollectionClass library(nullptr);
  MoveDefaultModelsToCountries(library, db, QStringLiteral("Models"), QStringLiteral(".3TST"),
                               [](MaterialCodeTypeSet) { return std::unique_ptr<VeskCommonModelCollectionClass>(); },
                               nullptr);
  const QString nz = shared + QStringLiteral("NewZealand/");
  EXPECT_EQ(Read(nz + QStringLiteral("A.3TST")), QByteArray("shared A"));
  EXPECT_EQ(Read(nz + QStringLiteral("B.3TST")), QByteArray("shared B"));
  EXPECT_FALSE(QFile::exists(nz + QStringLiteral("notes.txt")));
  EXPECT_FALSE(QFile::exists(au + QStringLiteral("notes.txt")));
  // The older file is replaced and kept; the newer one is left as it is.
  EXPECT_EQ(Read(au + QStringLiteral("A.3TST")), QByteArray("shared A"));
  EXPECT_EQ(Read(au + QStringLiteral("A.3TST.bak")), QByteArray("older A"));
  EXPECT_EQ(Read(au + QStringLiteral("B.3TST")), QByteArray("newer B"));
  EXPECT_FALSE(QFile::exists(au + QStringLiteral("B.3TST.bak")));
}
