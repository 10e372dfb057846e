#include <gtest/gtest.h>

#include <QColor>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "FifoReadWatch.h"
#include "SvgDisguisedPictures.h"
#include "VeskLibraryFile.h"

namespace {

// Which names a library may give that are read at all: an existing regular
// file, through a link too, of at most the size limit. Only the name is
// looked at: the FIFO's watch sees that nothing opened it.
TEST(LibraryFile, OnlyAnExistingRegularFileUnderTheLimitIsRead) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const auto path = [&](const char* name) { return dir.filePath(QString::fromLatin1(name)); };
  const auto make = [&](const char* name, qint64 size) {
    QFile f(path(name));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    if (size == 1) f.write("x");
    else EXPECT_TRUE(f.resize(size));  // sparse: nothing is written
    return f.fileName();
  };
  TFifoReadWatch fifo(path("pipe.dxf"));
  ASSERT_TRUE(fifo.made());
  ASSERT_TRUE(QDir().mkdir(path("folder.dxf")));
  const QString plain = make("plain.dxf", 1);
  const QString atLimit = make("at-limit.dxf", kLibraryFileSizeLimit);
  const QString overLimit = make("over-limit.dxf", kLibraryFileSizeLimit + 1);
  const QString empty = make("empty.dxf", 0);
  ASSERT_TRUE(QFile::link(plain, path("to-plain.dxf")));
  ASSERT_TRUE(QFile::link(path("pipe.dxf"), path("to-pipe.dxf")));

  struct Case {
    const char* what;
    QString file;
    qint64 limit;
    bool read;
  } cases[] = {
      {"a plain file", plain, kLibraryFileSizeLimit, true},
      {"a file of the limit's size", atLimit, kLibraryFileSizeLimit, true},
      {"a link to a plain file", path("to-plain.dxf"), kLibraryFileSizeLimit, true},
      {"a FIFO", path("pipe.dxf"), kLibraryFileSizeLimit, false},
      {"a link to a FIFO", path("to-pipe.dxf"), kLibraryFileSizeLimit, false},
      {"a folder", path("folder.dxf"), kLibraryFileSizeLimit, false},
      {"a file over the limit", overLimit, kLibraryFileSizeLimit, false},
      {"a file over a smaller limit", atLimit, 1024, false},
      {"a file over the limit when none is set", overLimit, kNoFileSizeLimit, true},
      {"an empty file", empty, kLibraryFileSizeLimit, true},
      {"a missing file", path("absent.dxf"), kLibraryFileSizeLimit, false},
      {"no name", QString(), kLibraryFileSizeLimit, false},
      {"a blank name", QStringLiteral("  "), kLibraryFileSizeLimit, false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsReadableNamedFile(c.file, c.limit), c.read) << c.what;
  EXPECT_FALSE(fifo.opened());
}

// A user's raster picture is read by what its bytes hold: an SVG picture
// under a raster name, plain or compressed, is refused before it is drawn,
// so nothing it names is opened; a PNG under any name is read.
TEST(LibraryFile, ARasterPictureIsReadByItsBytesAndAnSvgOneIsRefused) {
  TSvgDisguisedPictures files;
  ASSERT_TRUE(files.made);
  for (const QString& file : files.hostile()) {
    QString why;
    EXPECT_TRUE(ReadRasterPicture(file, 256, &why).isNull()) << file.toStdString();
    EXPECT_FALSE(why.isEmpty()) << file.toStdString();
  }
  EXPECT_FALSE(files.opened());
  const QImage good = ReadRasterPicture(files.good());
  ASSERT_EQ(good.size(), QSize(8, 6));
  EXPECT_EQ(good.pixelColor(4, 3), QColor(Qt::red));
  const QString renamed = files.picture(QStringLiteral("good.svg"));
  ASSERT_TRUE(QFile::copy(files.good(), renamed));
  EXPECT_EQ(ReadRasterPicture(renamed).size(), QSize(8, 6)) << "a PNG under an SVG name";
}

// The allocation limit bounds what a picture decodes to, whatever its file's
// size: 2048 x 2048 at 4 bytes a pixel is 16 MB.
TEST(LibraryFile, ARasterPictureDecodesWithinTheAllocationLimit) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QImage large(2048, 2048, QImage::Format_RGB32);
  large.fill(Qt::blue);
  const QString file = dir.filePath(QStringLiteral("large.png"));
  ASSERT_TRUE(large.save(file));
  const struct {
    int limitMb;
    bool read;
  } cases[] = {{8, false}, {15, false}, {17, true}, {256, true}};
  for (const auto& c : cases) {
    QString why;
    EXPECT_EQ(!ReadRasterPicture(file, c.limitMb, &why).isNull(), c.read) << c.limitMb;
    EXPECT_EQ(why.isEmpty(), c.read) << c.limitMb;
  }
  TFifoReadWatch fifo(dir.filePath(QStringLiteral("pipe.png")));
  ASSERT_TRUE(fifo.made());
  EXPECT_TRUE(ReadRasterPicture(dir.filePath(QStringLiteral("pipe.png"))).isNull());
  EXPECT_TRUE(ReadRasterPicture(dir.path()).isNull()) << "a folder";
  EXPECT_FALSE(fifo.opened());
}

}  // namespace
