// A front page's CAD item on an HP-GL/2 plot or a binary CGM picture (from
// plotutils' graph and written by hand, graphics/tests/data/cad): its picture
// is the drawing a thousand pixels wide at its proportions, inked where it
// draws, and names nothing left out.
#include <gtest/gtest.h>

#include <QDir>

#include "FrontPagesTestSupport.h"
#include "ZuviVeduvPreviews.h"
#include "ZuviVeduvSceneImage.h"

namespace {

// Resolved as text: the tests have no data folder for ".." to pass through.
QString PlotFile(const char* name) {
  return QDir::cleanPath(QStringLiteral(ZURI_TEST_DATA_DIR "/../../../graphics/tests/data/cad/") +
                         QString::fromLatin1(name));
}

TEST(PlotFilePictures, PlotsAndPicturesRenderAThousandPixelsWide) {
  RegisterFrontPagesTestClasses();
  const struct {
    const char* name;
    double height;  // of the picture, at its drawing's proportions
  } files[] = {{"hand-beam.plt", 500}, {"hand-beam.cgm", 500}, {"plotutils-graph.plt", 0}, {"plotutils-graph.cgm", 0}};
  for (const auto& f : files) {
    SCOPED_TRACE(f.name);
    ZuviVeduvCADPreviewClass preview(nullptr);
    ZuviVeduvSceneCADImageClass node(nullptr);
    ASSERT_TRUE(node.LoadFromFile(PlotFile(f.name), &preview));
    ASSERT_TRUE(node.image());
    EXPECT_EQ(node.image()->width(), 1000);
    if (f.height > 0) EXPECT_NEAR(node.image()->height(), f.height, 2);
    EXPECT_TRUE(node.notDrawn().isEmpty());
    int inked = 0;
    const QImage picture = node.image()->image().convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); y += 3)
      for (int x = 0; x < picture.width(); x += 3) inked += qGray(picture.pixel(x, y)) < 160;
    EXPECT_GT(inked, 300);
  }
}

}  // namespace
