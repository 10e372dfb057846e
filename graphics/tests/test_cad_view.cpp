// CAD drawings in space: each entity keeps its z and extrusion as read, the
// plan of a flat drawing is drawn as it always was, and a turned view shows
// the drawing's height.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <cmath>

#include "GeometryTestSupport.h"
#include "VeskCADData.h"

namespace {

struct CADView : ::testing::Test {
  void SetUp() override { geometry_test::GuiApplication(); }
  // A drawing of these entities.
  std::unique_ptr<TVeskCADImage> Read(const QByteArray& entities) {
    return ReadFile(dir.filePath(QStringLiteral("space.dxf")),
                    "0\nSECTION\n2\nENTITIES\n" + entities + "0\nENDSEC\n0\nEOF\n");
  }
  // A file of these bytes, read.
  static std::unique_ptr<TVeskCADImage> ReadFile(const QString& file, const QByteArray& bytes) {
    QFile out(file);
    EXPECT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    out.write(bytes);
    out.close();
    auto image = std::make_unique<TVeskCADImage>(TVeskCADImage::cik_DXF);
    EXPECT_TRUE(image->LoadFromFile(file));
    return image;
  }
  static QImage Drawn(const TVeskCADDrawing& d, const TVeskCADView& view, QSize size = QSize(300, 300)) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    d.Render(painter, QRectF(QPointF(10, 10), size - QSize(20, 20)), TVeskCADRenderOptions(), view);
    return image;
  }
  // The rows and columns holding dark pixels.
  static QRect Ink(const QImage& image) {
    QRect r;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (qGray(image.pixel(x, y)) < 160) r |= QRect(x, y, 1, 1);
    return r;
  }
  QTemporaryDir dir;
};

// Lines, polylines with bulges and widths, arcs, circles, an ellipse, a
// spline, a hatch, a solid, a turned and stretched block, a point and a
// flat 3D face: drawn in plan exactly as the reader has always drawn them
// (the picture was made before the reader kept z).
TEST_F(CADView, AFlatDrawingsPlanIsUnchanged) {
  TVeskCADImage image(TVeskCADImage::cik_DXF);
  ASSERT_TRUE(image.LoadFromFile(QStringLiteral(ZURI_TEST_DATA_DIR "/view/plan-2d.dxf")));
  const QImage before(QStringLiteral(ZURI_TEST_DATA_DIR "/view/plan-2d.png"));
  ASSERT_FALSE(before.isNull());
  for (const bool throughView : {false, true}) {
    QImage now(600, 320, QImage::Format_RGB32);
    now.fill(Qt::white);
    {
      QPainter painter(&now);
      if (throughView)
        image.drawing().Render(painter, QRectF(10, 10, 580, 300), TVeskCADRenderOptions(), TVeskCADView());
      else
        image.drawing().Render(painter, QRectF(10, 10, 580, 300));
    }
    EXPECT_EQ(now, before.convertToFormat(QImage::Format_RGB32)) << throughView;
  }
  EXPECT_EQ(image.drawing().ZRange(), std::make_pair(0.0, 0.0));
}

// A circle of radius 10 at (100, 50) with the extrusion (0, 0, -1) lies in a
// plane whose x axis is the world's -x (the arbitrary axis rule: (0,1,0) x
// (0,0,-1) = (-1,0,0)), so its plan is at x -110 to -90 and its elevation 7
// is z -7. A 3D polyline keeps each vertex's z, a line both ends', a 2D
// polyline its elevation, an insert its z; nothing is read flat.
TEST_F(CADView, EachEntityKeepsItsZAndExtrusion) {
  auto image = Read(
      "0\nCIRCLE\n8\n0\n10\n100\n20\n50\n30\n7\n40\n10\n210\n0\n220\n0\n230\n-1\n"
      "0\nPOLYLINE\n8\n0\n66\n1\n70\n8\n10\n0\n20\n0\n30\n0\n"
      "0\nVERTEX\n8\n0\n10\n1\n20\n2\n30\n3\n70\n32\n0\nVERTEX\n8\n0\n10\n5\n20\n2\n30\n9\n70\n32\n0\nSEQEND\n8\n0\n"
      "0\nLINE\n8\n0\n10\n0\n20\n0\n30\n0\n11\n0\n21\n0\n31\n1000\n"
      "0\nLWPOLYLINE\n8\n0\n90\n2\n70\n0\n38\n12\n10\n0\n20\n0\n10\n10\n20\n0\n");
  const TVeskCADDrawing& d = image->drawing();
  const auto& entities = d.layouts[0]->Entities;
  ASSERT_EQ(entities.size(), 4u);
  EXPECT_EQ(entities[0]->Normal, (std::array<double, 3>{0, 0, -1}));
  EXPECT_EQ(entities[0]->Z, QList<double>({7}));
  EXPECT_EQ(entities[1]->Z, QList<double>({3, 9}));
  EXPECT_EQ(entities[2]->Z, QList<double>({0, 1000}));
  EXPECT_EQ(entities[3]->Z, QList<double>({12, 12}));
  EXPECT_TRUE(entities[3]->HasDefaultNormal());
  const QRectF plan = d.Extents();
  EXPECT_DOUBLE_EQ(plan.left(), -110);
  EXPECT_DOUBLE_EQ(plan.right(), 10);
  EXPECT_DOUBLE_EQ(plan.top(), 0);
  EXPECT_DOUBLE_EQ(plan.bottom(), 60);
  EXPECT_EQ(d.ZRange(), std::make_pair(-7.0, 1000.0));
}

// A line standing 1000 high at the origin and one 1000 long on x. In plan
// the standing line is a point; from the front (tilt 90) it stands as high
// as the other is long; tilted 60 degrees its height is 1000 sin 60 = 866
// against the other's 1000, and the frame of the view is that high.
TEST_F(CADView, ATurnedViewShowsTheHeight) {
  auto image = Read("0\nLINE\n8\n0\n10\n0\n20\n0\n30\n0\n11\n0\n21\n0\n31\n1000\n"
                    "0\nLINE\n8\n0\n10\n0\n20\n0\n30\n0\n11\n1000\n21\n0\n31\n0\n");
  const TVeskCADDrawing& d = image->drawing();
  EXPECT_EQ(d.ViewFrame(TVeskCADView()), d.Frame());
  const QRectF front = d.ViewFrame(TVeskCADView{0, 90});
  EXPECT_NEAR(front.width(), 1000, 1e-9);
  EXPECT_NEAR(front.height(), 1000, 1e-9);
  const QRectF tilted = d.ViewFrame(TVeskCADView{0, 60});
  EXPECT_NEAR(tilted.height(), 1000 * std::sin(std::numbers::pi / 3), 1e-9);

  const QRect plan = Ink(Drawn(d, TVeskCADView()));
  EXPECT_LE(plan.height(), 3);  // the x line only
  EXPECT_GE(plan.width(), 270);
  const QRect seen = Ink(Drawn(d, TVeskCADView{0, 90}));
  EXPECT_GE(seen.height(), 270);
  EXPECT_GE(seen.width(), 270);
  // Turned 90 about z as well, the x line points at the viewer: only the
  // standing line is left, upright.
  const QRect end = Ink(Drawn(d, TVeskCADView{90, 90}));
  EXPECT_GE(end.height(), 270);
  EXPECT_LE(end.width(), 3);
}

// A block of a 10 x 10 square at z 5 inserted at z 100, scaled 2 in z:
// the square stands at 100 + 2 x 5 = 110. A circle with its normal on x is
// seen edge on from above: a line 20 long in y.
TEST_F(CADView, BlocksAndTurnedPlanesInSpace) {
  const auto read = ReadFile(dir.filePath(QStringLiteral("blocks.dxf")),
                             "0\nSECTION\n2\nBLOCKS\n0\nBLOCK\n8\n0\n2\nSq\n70\n0\n10\n0\n20\n0\n30\n0\n"
            "0\nLWPOLYLINE\n8\n0\n90\n4\n70\n1\n38\n5\n10\n0\n20\n0\n10\n10\n20\n0\n10\n10\n20\n10\n10\n0\n20\n10\n"
            "0\nENDBLK\n8\n0\n0\nENDSEC\n0\nSECTION\n2\nENTITIES\n"
            "0\nINSERT\n8\n0\n2\nSq\n10\n0\n20\n0\n30\n100\n41\n1\n42\n1\n43\n2\n"
            "0\nCIRCLE\n8\n0\n10\n0\n20\n0\n30\n50\n40\n10\n210\n1\n220\n0\n230\n0\n0\nENDSEC\n0\nEOF\n");
  const TVeskCADDrawing& d = read->drawing();
  // The circle's plane: x axis (0,0,1) x (1,0,0) = (0,1,0), y axis the
  // world's z, centre 50 along x: y -10 to 10, z -10 to 10 at x 50.
  const QRectF plan = d.Extents();
  EXPECT_DOUBLE_EQ(plan.left(), 0);
  EXPECT_DOUBLE_EQ(plan.right(), 50);
  EXPECT_DOUBLE_EQ(plan.top(), -10);
  EXPECT_DOUBLE_EQ(plan.bottom(), 10);
  EXPECT_EQ(d.ZRange(), std::make_pair(-10.0, 110.0));
  for (const auto& view : {TVeskCADView(), TVeskCADView{30, 60}, TVeskCADView{0, 90}}) {
    const QImage drawn = Drawn(d, view);
    EXPECT_FALSE(Ink(drawn).isEmpty());
  }
}

}  // namespace

namespace {

// A drawing of one image 4 x 2 pixels, each pixel u across and v up, whose
// definition names the picture file.
QByteArray ImageDxf(const QByteArray& file, QPointF u, QPointF v) {
  const auto n = [](double x) { return QByteArray::number(x); };
  return "0\nSECTION\n2\nENTITIES\n"
         "0\nIMAGE\n5\n2A\n8\n0\n10\n0\n20\n0\n30\n0\n11\n" + n(u.x()) + "\n21\n" + n(u.y()) + "\n31\n0\n12\n" +
         n(v.x()) + "\n22\n" + n(v.y()) + "\n32\n0\n13\n4\n23\n2\n340\n2B\n70\n7\n"
         "0\nENDSEC\n0\nSECTION\n2\nOBJECTS\n0\nIMAGEDEF\n5\n2B\n1\n" + file + "\n10\n4\n20\n2\n0\nENDSEC\n0\nEOF\n";
}

}  // namespace

// A picture beside the drawing, its left half red and its right half blue,
// is drawn over its corners: 4 pixels of 25 across and 2 up make a 100 x 50
// frame (200 x 100 pixels in a 200 wide picture); turned a quarter (u up,
// v to the left) its red half is the lower one. A name that leads out of
// the drawing's folder (through "..", or a link out of it) or names no
// readable picture is not drawn and named with the kinds left out.
TEST_F(CADView, ImagesDrawTheirPictureFromTheDrawingsFolderOnly) {
  const QString folder = dir.filePath(QStringLiteral("job"));
  ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("/photos")));
  QImage picture(4, 2, QImage::Format_RGB32);
  for (int x = 0; x < 4; ++x)
    for (int y = 0; y < 2; ++y) picture.setPixelColor(x, y, x < 2 ? Qt::red : Qt::blue);
  ASSERT_TRUE(picture.save(folder + QStringLiteral("/photos/site.png")));
  ASSERT_TRUE(picture.save(dir.filePath(QStringLiteral("outside.png"))));
  ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("outside.png")), folder + QStringLiteral("/linked.png")));
  QFile bad(folder + QStringLiteral("/bad.png"));
  ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
  bad.write("not a picture");
  bad.close();
  const auto read = [&](const QByteArray& bytes) { return ReadFile(folder + QStringLiteral("/site.dxf"), bytes); };
  const QColor red(Qt::red), blue(Qt::blue);
  for (const QByteArray name : {QByteArray("photos/site.png"), QByteArray("photos\\site.png")}) {
    SCOPED_TRACE(name.toStdString());
    const auto image = read(ImageDxf(name, QPointF(25, 0), QPointF(0, 25)));
    const TVeskCADDrawing& d = image->drawing();
    EXPECT_TRUE(d.notDrawn.isEmpty()) << d.notDrawn.join(u',').toStdString();
    EXPECT_EQ(d.Extents(), QRectF(0, 0, 100, 50));
    const QImage drawn = Drawn(d, TVeskCADView(), QSize(220, 120));  // 200 x 100 inside
    EXPECT_EQ(drawn.pixelColor(60, 60), red);
    EXPECT_EQ(drawn.pixelColor(160, 60), blue);
    EXPECT_EQ(drawn.pixelColor(5, 60), QColor(Qt::white));
    // The one file the drawing reads beside itself, as a backup keeps it.
    EXPECT_EQ(PictureLinkedFiles(folder + QStringLiteral("/site.dxf")), QStringList{QStringLiteral("photos/site.png")});
  }
  {
    const auto image = read(ImageDxf("photos/site.png", QPointF(0, 25), QPointF(-25, 0)));
    EXPECT_EQ(image->drawing().Extents(), QRectF(-50, 0, 50, 100));
    const QImage drawn = Drawn(image->drawing(), TVeskCADView(), QSize(220, 220));  // x 60 to 160
    EXPECT_EQ(drawn.pixelColor(110, 160), red);
    EXPECT_EQ(drawn.pixelColor(110, 60), blue);
  }
  const struct {
    QByteArray name;
    const char* why;
  } refused[] = {{"../outside.png", "out of the folder"},
                 {"photos/../../outside.png", "out of the folder"},
                 {"linked.png", "a link out of the folder"},
                 {"missing.png", "no file"},
                 {"bad.png", "no picture"}};
  for (const auto& r : refused) {
    SCOPED_TRACE(r.why);
    const auto image = read(ImageDxf(r.name, QPointF(25, 0), QPointF(0, 25)));
    EXPECT_EQ(image->drawing().notDrawn, QStringList{QStringLiteral("IMAGE \"%1\"").arg(QString::fromLatin1(r.name))});
    EXPECT_TRUE(image->drawing().layouts[0]->Entities[0]->Picture.isNull());
    const QImage drawn = Drawn(image->drawing(), TVeskCADView(), QSize(220, 120));
    EXPECT_EQ(drawn.pixelColor(60, 60), QColor(Qt::white));
    EXPECT_TRUE(PictureLinkedFiles(folder + QStringLiteral("/site.dxf")).isEmpty());
  }
  // A link beside the picture is named as the drawing names it, so that a
  // backup keeps what the drawing reads.
  ASSERT_TRUE(QFile::link(QStringLiteral("site.png"), folder + QStringLiteral("/photos/alias.png")));
  {
    const auto image = read(ImageDxf("photos/alias.png", QPointF(25, 0), QPointF(0, 25)));
    EXPECT_FALSE(image->drawing().layouts[0]->Entities[0]->Picture.isNull());
    EXPECT_EQ(PictureLinkedFiles(folder + QStringLiteral("/site.dxf")),
              QStringList{QStringLiteral("photos/alias.png")});
  }
  // An SVG picture as an image would read its own links past the check.
  QFile svg(folder + QStringLiteral("/photos/inner.svg"));
  ASSERT_TRUE(svg.open(QIODevice::WriteOnly));
  svg.write("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"4\" height=\"2\"><rect width=\"4\" height=\"2\"/></svg>");
  svg.close();
  const auto image = read(ImageDxf("photos/inner.svg", QPointF(25, 0), QPointF(0, 25)));
  EXPECT_TRUE(image->drawing().layouts[0]->Entities[0]->Picture.isNull());
  EXPECT_TRUE(PictureLinkedFiles(folder + QStringLiteral("/site.dxf")).isEmpty());
}

// Images naming one picture, by one name or several (a link, "./"), share
// one decoded picture: eight images of a 4096 x 4096 PNG would take 64 MB,
// not 8 x 64 MB. Each name is one the drawing reads.
TEST_F(CADView, ImagesOfOnePictureShareItDecoded) {
  const QString folder = dir.filePath(QStringLiteral("job"));
  ASSERT_TRUE(QDir().mkpath(folder));
  QImage big(64, 64, QImage::Format_RGB32);
  big.fill(Qt::red);
  ASSERT_TRUE(big.save(folder + QStringLiteral("/big.png")));
  big = QImage();
  ASSERT_TRUE(QFile::link(QStringLiteral("big.png"), folder + QStringLiteral("/alias.png")));
  const QByteArray names[] = {"big.png", "./big.png", "alias.png"};
  QByteArray entities, objects;
  for (int i = 0; i < 8; ++i) {
    const QByteArray handle = QByteArray::number(0x100 + i, 16), definition = QByteArray::number(0x200 + i % 3, 16);
    entities += "0\nIMAGE\n5\n" + handle + "\n8\n0\n10\n" + QByteArray::number(i) +
                "\n20\n0\n30\n0\n11\n0.001\n21\n0\n31\n0\n12\n0\n22\n0.001\n32\n0\n13\n64\n23\n64\n"
                "340\n" + definition + "\n70\n7\n";
  }
  for (int i = 0; i < 3; ++i)
    objects += "0\nIMAGEDEF\n5\n" + QByteArray::number(0x200 + i, 16) + "\n1\n" + names[i] + "\n10\n64\n20\n64\n";
  const auto image = ReadFile(folder + QStringLiteral("/many.dxf"), "0\nSECTION\n2\nENTITIES\n" + entities +
                                                                     "0\nENDSEC\n0\nSECTION\n2\nOBJECTS\n" + objects +
                                                                     "0\nENDSEC\n0\nEOF\n");
  ASSERT_TRUE(image);
  const auto& entitiesRead = image->drawing().layouts[0]->Entities;
  ASSERT_EQ(entitiesRead.size(), 8u);
  for (const auto& e : entitiesRead) {
    ASSERT_EQ(e->Picture.size(), QSize(64, 64));
    EXPECT_EQ(e->Picture.constBits(), entitiesRead.front()->Picture.constBits());
  }
  EXPECT_EQ(PictureLinkedFiles(folder + QStringLiteral("/many.dxf")),
            (QStringList{QStringLiteral("big.png"), QStringLiteral("alias.png")}));
}

// Saved as DXF and read again, a drawing in space is the same drawing: each
// entity's z and extrusion, a block's base and a reference's z scale, and an
// image naming its picture from the folder written to.
TEST_F(CADView, ADXFSavedKeepsTheDrawingInSpace) {
  const QString folder = dir.filePath(QStringLiteral("job"));
  ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("/photos")));
  QImage picture(4, 2, QImage::Format_RGB32);
  picture.fill(Qt::red);
  ASSERT_TRUE(picture.save(folder + QStringLiteral("/photos/site.png")));
  const auto first = ReadFile(folder + QStringLiteral("/space.dxf"),
                              "0\nSECTION\n2\nBLOCKS\n0\nBLOCK\n8\n0\n2\nSq\n70\n0\n10\n1\n20\n2\n30\n3\n"
            "0\nLINE\n8\n0\n10\n0\n20\n0\n30\n0\n11\n10\n21\n0\n31\n4\n0\nENDBLK\n8\n0\n0\nENDSEC\n"
            "0\nSECTION\n2\nENTITIES\n"
            "0\nCIRCLE\n8\n0\n10\n100\n20\n50\n30\n7\n40\n10\n210\n0\n220\n0\n230\n-1\n"
            "0\nPOLYLINE\n8\n0\n66\n1\n70\n8\n10\n0\n20\n0\n30\n0\n"
            "0\nVERTEX\n8\n0\n10\n1\n20\n2\n30\n3\n70\n32\n0\nVERTEX\n8\n0\n10\n5\n20\n2\n30\n9\n70\n32\n0\nSEQEND\n8\n0\n"
            "0\nLWPOLYLINE\n8\n0\n90\n2\n70\n0\n38\n12\n10\n0\n20\n0\n10\n10\n20\n0\n210\n1\n220\n0\n230\n0\n"
            "0\nTEXT\n8\n0\n10\n5\n20\n6\n30\n8\n40\n2.5\n1\nPost\n210\n0\n220\n1\n230\n0\n"
            "0\nINSERT\n8\n0\n2\nSq\n10\n0\n20\n0\n30\n100\n41\n1\n42\n1\n43\n2\n210\n0\n220\n0\n230\n-1\n"
            "0\nPOINT\n8\n0\n10\n1\n20\n1\n30\n-5\n"
            "0\nSOLID\n8\n0\n10\n0\n20\n0\n30\n4\n11\n1\n21\n0\n31\n4\n12\n0\n22\n1\n32\n4\n13\n1\n23\n1\n33\n4\n"
            "210\n0\n220\n0\n230\n-1\n"
            "0\nIMAGE\n5\n2A\n8\n0\n10\n0\n20\n0\n30\n6\n11\n25\n21\n0\n31\n0\n12\n0\n22\n25\n32\n0\n13\n4\n23\n2\n340\n2B\n"
            "0\nENDSEC\n0\nSECTION\n2\nOBJECTS\n0\nIMAGEDEF\n5\n2B\n1\nphotos/site.png\n10\n4\n20\n2\n0\nENDSEC\n0\nEOF\n");
  const QString saved = folder + QStringLiteral("/saved.dxf");
  SaveCADDrawingToFile(first->drawing(), cet_DXF, saved);
  TVeskCADImage again(TVeskCADImage::cik_DXF);
  ASSERT_TRUE(again.LoadFromFile(saved));
  const auto& before = first->drawing().layouts[0]->Entities;
  const auto& after = again.drawing().layouts[0]->Entities;
  ASSERT_EQ(before.size(), 8u);
  ASSERT_EQ(after.size(), before.size());
  for (size_t i = 0; i < before.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(after[i]->Kind, before[i]->Kind);
    EXPECT_EQ(after[i]->Points, before[i]->Points);
    EXPECT_EQ(after[i]->Z, before[i]->Z);
    EXPECT_EQ(after[i]->Normal, before[i]->Normal);
  }
  EXPECT_EQ(after[4]->ScaleZ, 2);
  ASSERT_TRUE(after[4]->Block);
  EXPECT_EQ(after[4]->Block->BaseZ, 3);
  EXPECT_FALSE(after[7]->Picture.isNull());
  EXPECT_TRUE(again.drawing().notDrawn.isEmpty()) << again.drawing().notDrawn.join(u',').toStdString();
  EXPECT_EQ(again.drawing().Extents(), first->drawing().Extents());
  EXPECT_EQ(again.drawing().ZRange(), first->drawing().ZRange());

  // Written elsewhere, the picture is named from there.
  ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("out"))));
  const QString moved = dir.filePath(QStringLiteral("out/moved.dxf"));
  SaveCADDrawingToFile(first->drawing(), cet_DXF, moved);
  QFile written(moved);
  ASSERT_TRUE(written.open(QIODevice::ReadOnly));
  EXPECT_TRUE(written.readAll().contains("\n../job/photos/site.png\n"));
}
