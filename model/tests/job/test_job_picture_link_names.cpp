#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>

#include "JobTestSupport.h"
#include "VeskCADData.h"
#include "VeskJobFiles.h"

using namespace job_test;

// A picture the job prints names "alias.png", a link to "real.png" beside
// it: the backup keeps the file under the name the picture gives it (with
// the bytes it reads), so that the picture restored on another machine,
// where the folder is gone, still prints it.
TEST_F(JobFolderTest, ALinkedPictureIsBackedUpUnderTheNameThePictureGivesIt) {
  const QString pictures = root.path() + QStringLiteral("/pictures/");
  ASSERT_TRUE(QDir().mkpath(pictures));
  QImage real(4, 4, QImage::Format_RGB32);
  real.fill(Qt::red);
  ASSERT_TRUE(real.save(pictures + QStringLiteral("real.png")));
  ASSERT_TRUE(QFile::link(QStringLiteral("real.png"), pictures + QStringLiteral("alias.png")));
  ASSERT_TRUE(WriteBytes(pictures + QStringLiteral("section.svg"),
                         "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
                         "width=\"4\" height=\"4\"><image width=\"4\" height=\"4\" xlink:href=\"alias.png\"/></svg>"));
  const QStringList files = {pictures + QStringLiteral("section.svg")};
  const QString backup = root.path() + QStringLiteral("/backups/job/");
  ASSERT_TRUE(QDir().mkpath(backup));
  EXPECT_TRUE(BackupJobReadFiles(files, backup, QStringLiteral("Job"), {}).leftOut.isEmpty());
  EXPECT_EQ(QDir(backup).entryList(QDir::Files | QDir::System, QDir::Name),
            (QStringList{QStringLiteral("alias.png"), QStringLiteral("section.svg")}));
  EXPECT_FALSE(QFileInfo(backup + QStringLiteral("alias.png")).isSymLink());
  EXPECT_EQ(ReadBytes(backup + QStringLiteral("alias.png")), ReadBytes(pictures + QStringLiteral("real.png")));

  ASSERT_TRUE(QDir(pictures).removeRecursively());
  const QString fresh = root.path() + QStringLiteral("/restores/job/");
  ASSERT_TRUE(QDir().mkpath(fresh));
  const VeskReadFilesCopy restored = RestoreJobReadFiles(files, backup, fresh);
  EXPECT_EQ(restored.copied, (QStringList{QStringLiteral("section.svg"), QStringLiteral("alias.png")}));
  EXPECT_TRUE(restored.leftOut.isEmpty());
  const QImage printed = ReadPictureImage(fresh + QStringLiteral("section.svg"));
  ASSERT_EQ(printed.size(), QSize(4, 4));
  EXPECT_EQ(printed.pixelColor(2, 2), QColor(Qt::red));
}
