// The codes a new database's front-page library lists, its file read back
// byte for byte, and the folders it leaves alone.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "DefaultFrontLibrary.h"
#include "FrontPagesTestSupport.h"
#include "ZuviVeduvCommonDataCollection.h"

namespace {

class DefaultFrontLibrary : public ::testing::Test {
 protected:
  void SetUp() override { RegisterFrontPagesTestClasses(); }
};

QByteArray LibraryFileBytes(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST_F(DefaultFrontLibrary, ANewFolderListsTheStandardsTheSuiteDesignsTo) {
  QTemporaryDir dir;
  const QString folder = dir.path() + u'/';
  EXPECT_EQ(CreateDefaultFrontLibraryFile(folder), QStringList{FrontLibraryFileName()});
  const QByteArray first = LibraryFileBytes(folder + FrontLibraryFileName());
  auto library = LoadFrontCommonData(nullptr, folder, nullptr, nullptr, true);
  ASSERT_TRUE(library);
  const QStringList expected{
      "AS 4100:1998 : Steel structures",
      "AS/NZS 4600:2005 : Cold-formed steel structures",
      "AS 1720.1:2010 : Timber structures - Design methods",
      "AS 1250 : SAA Steel structures code",
      "AS 1684.2 : Residential timber-framed construction - Non-cyclonic areas",
      "AS 3600 : Concrete structures",
      "AS/NZS 1170.0 : Structural design actions - General principles",
      "AS/NZS 1170.1 : Structural design actions - Permanent, imposed and other actions",
      "AS/NZS 1170.2:2011 : Structural design actions - Wind actions"};
  QStringList listed;
  for (int i = 1; i <= library->numberOfCodes(); ++i) {
    listed << library->GetCode(i)->listText();
    EXPECT_FALSE(library->GetCode(i)->include()) << "a job chooses its own";
  }
  EXPECT_EQ(listed, expected);
  EXPECT_FALSE(library->modified());
  EXPECT_TRUE(library->SaveToBytes(nullptr) == first);
  EXPECT_EQ(CreateDefaultFrontLibraryFile(folder), QStringList());
}

TEST_F(DefaultFrontLibrary, AFolderWithItsOwnOrOlderLibraryIsLeftAlone) {
  for (const char* present : {"ZuviVeduvCommonData.3dta", "ZUVIVEDUVDATABASE.DTA"}) {
    SCOPED_TRACE(present);
    QTemporaryDir dir;
    QFile own(dir.filePath(QLatin1String(present)));
    ASSERT_TRUE(own.open(QIODevice::WriteOnly));
    own.write("mine");
    own.close();
    EXPECT_EQ(CreateDefaultFrontLibraryFile(dir.path()), QStringList());
    EXPECT_EQ(LibraryFileBytes(dir.filePath(QLatin1String(present))), QByteArray("mine"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1);
  }
}

}  // namespace
