// A paper layout's viewports as their file has them: one looking at the
// model from its front, one with a layer frozen in it alone and clipped to
// a triangle of the paper, beside one in plan; drawn so, and written into a
// DXF file and read back so.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <cmath>

#include "GeometryTestSupport.h"
#include "VeskCADData.h"

namespace {


QByteArray Groups(std::initializer_list<std::pair<int, QByteArray>> groups) {
  QByteArray out;
  for (const auto& [code, value] : groups) out += QByteArray::number(code) + "\n" + value + "\n";
  return out;
}

// The model: a red rectangle 100 by 50 on the ground, its top edge a green
// line on the layer NOTES, and a blue post 40 high at (50, 25).
// The sheet: viewport A in plan about (60, 40), 100 by 60 at half size;
// viewport C the same about (160, 40), NOTES frozen in it, clipped to the
// paper's triangle (110, 10), (210, 10), (110, 70), a polyline of handle
// 3B; viewport D about (300, 40), 60 square at full size, looking from the
// front (from -y) at the target (50, 25, 20).
QByteArray Sheet() {
  const QByteArray tables = Groups({{0, "SECTION"}, {2, "TABLES"}, {0, "TABLE"}, {2, "LAYER"}, {70, "1"}, {0, "LAYER"},
                                    {5, "2A"}, {2, "NOTES"}, {70, "0"}, {62, "3"}, {6, "CONTINUOUS"}, {0, "ENDTAB"},
                                    {0, "ENDSEC"}});
  const QByteArray model =
      "0\nSOLID\n8\n0\n62\n1\n10\n0\n20\n0\n11\n100\n21\n0\n12\n0\n22\n50\n13\n100\n23\n50\n"
      "0\nLINE\n8\nNOTES\n10\n0\n20\n50\n11\n100\n21\n50\n"
      "0\nLINE\n8\n0\n62\n5\n10\n50\n20\n25\n30\n0\n11\n50\n21\n25\n31\n40\n";
  const auto viewport = [](double x, double y, double w, double h, double viewHeight, const QByteArray& more) {
    return Groups({{0, "VIEWPORT"}, {8, "VIEWS"}, {67, "1"}, {10, QByteArray::number(x)}, {20, QByteArray::number(y)},
                   {40, QByteArray::number(w)}, {41, QByteArray::number(h)}, {45, QByteArray::number(viewHeight)}}) +
           more;
  };
  const QByteArray paper =
      viewport(60, 40, 100, 60, 120, "12\n50\n22\n25\n") +
      Groups({{0, "LWPOLYLINE"}, {5, "3B"}, {8, "VIEWS"}, {67, "1"}, {90, "3"}, {70, "1"}, {10, "110"}, {20, "10"},
              {10, "210"}, {20, "10"}, {10, "110"}, {20, "70"}}) +
      viewport(160, 40, 100, 60, 120, "12\n50\n22\n25\n331\n2A\n90\n98304\n340\n3B\n") +
      viewport(300, 40, 60, 60, 60, "12\n0\n22\n0\n16\n0\n26\n-1\n36\n0\n17\n50\n27\n25\n37\n20\n");
  return tables + "0\nSECTION\n2\nENTITIES\n" + model + paper + "0\nENDSEC\n0\nEOF\n";
}

// The sheet drawn 2 pixels a unit, its frame from (10, 10) to (330, 70).
struct Drawn {
  QImage image;
  QRectF frame;
  QColor At(QPointF p) const {
    return image.pixelColor(int(std::lround(2 * (p.x() - frame.left()))), int(std::lround(2 * (frame.bottom() - p.y()))));
  }
  bool Ink(QPointF p) const {
    for (double dx : {-0.5, 0.0, 0.5})
      for (double dy : {-0.5, 0.0, 0.5})
        if (qGray(At(p + QPointF(dx, dy)).rgb()) < 200) return true;
    return false;
  }
};
Drawn Draw(const TVeskCADDrawing& d) {
  Drawn s{QImage(int(2 * d.Frame().width()) + 1, int(2 * d.Frame().height()) + 1, QImage::Format_RGB32), d.Frame()};
  s.image.fill(Qt::white);
  QPainter painter(&s.image);
  d.RenderAtScale(painter, QPointF(0, 0), 2, TVeskCADRenderOptions());
  return s;
}

// The sheet (or bytes of one) as a file of the folder, read.
std::unique_ptr<TVeskCADImage> ReadSheet(QTemporaryDir& dir, const char* name, const QByteArray& bytes) {
  const QString file = dir.filePath(QString::fromLatin1(name));
  QFile f(file);
  EXPECT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
  f.close();
  return ReadNamedDrawing(file, true);
}

const TVeskCADEntity* Viewport(const TVeskCADDrawing& d, int n) {
  for (const auto& e : d.layouts[1]->Entities)
    if (e->Kind == cek_Viewport && --n == 0) return e.get();
  return nullptr;
}

void ExpectTheSheet(TVeskCADDrawing& d) {
  ASSERT_EQ(d.layouts.size(), 2u);
  d.currentLayout = 1;
  const TVeskCADEntity* c = Viewport(d, 2);
  const TVeskCADEntity* f = Viewport(d, 3);
  ASSERT_TRUE(c && f);
  ASSERT_TRUE(c->View);
  EXPECT_EQ(c->View->frozenLayers, QStringList{QStringLiteral("NOTES")});
  EXPECT_EQ(c->View->clip, (QList<QPointF>{QPointF(110, 10), QPointF(210, 10), QPointF(110, 70)}));
  ASSERT_TRUE(f->View);
  EXPECT_EQ(f->View->direction, (std::array<double, 3>{0, -1, 0}));
  EXPECT_EQ(f->View->target, (std::array<double, 3>{50, 25, 20}));
  const Drawn s = Draw(d);
  // A in plan: the rectangle red, NOTES green along its top edge.
  EXPECT_EQ(s.At(QPointF(45, 35)), QColor(Qt::red));
  EXPECT_GT(s.At(QPointF(60, 52.5)).green(), 100);
  // C: red within the triangle, nothing of the rectangle beyond its
  // hypotenuse, no NOTES line.
  EXPECT_EQ(s.At(QPointF(140, 30)), QColor(Qt::red));
  EXPECT_EQ(s.At(QPointF(180, 45)), QColor(Qt::white)) << "beyond the triangle";
  EXPECT_LT(s.At(QPointF(137, 52.5)).green(), 100) << "NOTES frozen in C";
  // D from the front: the post upright from the ground line (y 20) to 40
  // above it; in plan it would be a point.
  EXPECT_TRUE(s.Ink(QPointF(300, 30)));
  EXPECT_TRUE(s.Ink(QPointF(300, 55)));
  EXPECT_FALSE(s.Ink(QPointF(292, 45)));
  EXPECT_FALSE(s.Ink(QPointF(300, 65))) << "above the post's top";
}

TEST(CADViewports, ViewportsDrawAsTheirFileHasThemAndKeepItThroughADXFSave) {
  ASSERT_TRUE(geometry_test::GuiApplication());
  QTemporaryDir dir;
  auto image = ReadSheet(dir, "sheet.dxf", Sheet());
  ASSERT_TRUE(image);
  EXPECT_TRUE(image->drawing().notDrawn.isEmpty()) << image->drawing().notDrawn.join(u',').toStdString();
  ExpectTheSheet(image->drawing());
  // Written and read again: the views, the frozen layer, the boundary.
  EXPECT_TRUE(CADNotSavedNote(image->drawing(), cet_DXF).isEmpty());
  const QString again = dir.filePath(QStringLiteral("again.dxf"));
  SaveCADDrawingToFile(image->drawing(), cet_DXF, again);
  auto reread = ReadNamedDrawing(again, true);
  ASSERT_TRUE(reread);
  EXPECT_TRUE(reread->drawing().notDrawn.isEmpty()) << reread->drawing().notDrawn.join(u',').toStdString();
  ExpectTheSheet(reread->drawing());
}

// A boundary the viewport names that is not in the file: named, and the
// viewport clipped to its rectangle.
TEST(CADViewports, AMissingBoundaryIsNamedAndTheRectangleClips) {
  ASSERT_TRUE(geometry_test::GuiApplication());
  QTemporaryDir dir;
  auto image = ReadSheet(dir, "missing.dxf", QByteArray(Sheet()).replace("340\n3B\n", "340\n99\n"));
  ASSERT_TRUE(image);
  EXPECT_EQ(image->drawing().notDrawn, QStringList{QStringLiteral("VIEWPORT (a clipping boundary not in the file)")});
  image->drawing().currentLayout = 1;
  const Drawn s = Draw(image->drawing());
  EXPECT_EQ(s.At(QPointF(180, 45)), QColor(Qt::red)) << "the rectangle clips";
}

}  // namespace
