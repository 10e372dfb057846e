// A picture of a page or a border read from the file a library names.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "../../../graphics/tests/FifoReadWatch.h"
#include "VeskLibraryFile.h"
#include "ZuviVeduvImage.h"

namespace {

// Only a readable regular file is opened: a FIFO (never opened), a folder and
// a picture past the size limit give no picture; a plain one still loads.
TEST(PageImage, OnlyAReadableRegularFileIsLoaded) {
  QTemporaryDir dir;
  QImage red(8, 8, QImage::Format_RGB32);
  red.fill(Qt::red);
  ASSERT_TRUE(red.save(dir.filePath(QStringLiteral("red.png"))));
  ASSERT_TRUE(red.save(dir.filePath(QStringLiteral("huge.png"))));
  QFile huge(dir.filePath(QStringLiteral("huge.png")));
  ASSERT_TRUE(huge.resize(kLibraryFileSizeLimit + 1));  // still a picture, sparse past its end
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.png")));
  TFifoReadWatch fifo(dir.filePath(QStringLiteral("pipe.png")));
  ASSERT_TRUE(fifo.made());
  for (const char* name : {"red.png", "pipe.png", "folder.png", "huge.png", "gone.png"}) {
    ZuviVeduvImageClass image;
    EXPECT_EQ(image.LoadFromFile(dir.filePath(QString::fromLatin1(name))), QByteArray(name) == "red.png") << name;
  }
  EXPECT_FALSE(fifo.opened());
}

}  // namespace
