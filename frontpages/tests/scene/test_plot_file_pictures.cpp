// A front page's CAD item on an HP-GL/2 plot or a binary CGM picture (from
// plotutils' graph and written by hand, graphics/tests/data/cad): it is
// drawn as itself, at its proportions, inked where it draws a thousand
// pixels wide, and names nothing left out.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPainter>

#include <cmath>

#include "FrontPagesTestSupport.h"
#include "ZuviVeduvDeviceContext.h"
#include "ZuviVeduvPreviews.h"
#include "ZuviVeduvSceneImage.h"

namespace {

// Resolved as text: the tests have no data folder for ".." to pass through.
QString PlotFile(const char* name) {
  return QDir::cleanPath(QStringLiteral(ZURI_TEST_DATA_DIR "/../../../graphics/tests/data/cad/") +
                         QString::fromLatin1(name));
}

TEST(PlotFilePictures, PlotsAndPicturesDrawAsThemselvesAtTheirProportions) {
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
    ASSERT_TRUE(node.drawing());
    const QSizeF size = node.pictureSize();
    ASSERT_GT(size.width(), 0);
    if (f.height > 0) EXPECT_NEAR(1000 * size.height() / size.width(), f.height, 2);
    EXPECT_TRUE(node.notDrawn().isEmpty());
    // Drawn into a box 1000 points wide at its proportions, a point a pixel.
    node.setWidth(1000);
    node.setHeight(1000 * size.height() / size.width());
    QImage picture(1000, int(std::ceil(node.height())), QImage::Format_RGB32);
    picture.fill(Qt::white);
    {
      QPainter painter(&picture);
      ZuviVeduvDeviceContextClass dc(painter);
      node.Draw(dc);
    }
    int inked = 0;
    for (int y = 0; y < picture.height(); y += 3)
      for (int x = 0; x < picture.width(); x += 3) inked += qGray(picture.pixel(x, y)) < 160;
    EXPECT_GT(inked, 300);
  }
}

}  // namespace
