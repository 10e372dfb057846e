// A picture of a page or a border read from the file a library names.
#include <gtest/gtest.h>

#include "../../../graphics/tests/RefusedPictureFiles.h"
#include "ZuviVeduvImage.h"

namespace {

// Only a readable regular file is opened: a FIFO (never opened), a folder and
// a picture past the size limit give no picture; a plain one still loads.
TEST(PageImage, OnlyAReadableRegularFileIsLoaded) {
  TRefusedPictureFiles files;
  ASSERT_TRUE(files.made);
  for (const char* name : {"red.png", "pipe.png", "folder.png", "huge.png", "gone.png"}) {
    ZuviVeduvImageClass image;
    EXPECT_EQ(image.LoadFromFile(files.dir.filePath(QString::fromLatin1(name))), QByteArray(name) == "red.png") << name;
  }
  EXPECT_FALSE(files.fifo.opened());
}

}  // namespace
