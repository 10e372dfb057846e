// HP-GL/2 plots and binary CGM pictures read into drawings: files from GNU
// plotutils' graph and one of each written by hand (tests/data/cad), what
// they hold where they hold it; damaged and hostile files refused naming
// why; a long read stopped by its caller.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <cmath>
#include <functional>

#include "VeskCADData.h"

namespace {

QString PlotData(const char* name) { return QStringLiteral(ZURI_TEST_DATA_DIR "/cad/") + QString::fromLatin1(name); }

std::unique_ptr<TVeskCADImage> ReadPlot(const QString& file) {
  auto image = LoadCADImageFile(file);
  EXPECT_TRUE(image) << file.toStdString();
  if (image) EXPECT_TRUE(image->LoadFromFile(file)) << file.toStdString();
  return image;
}

std::vector<const TVeskCADEntity*> EntitiesOf(const TVeskCADDrawing& d, TVeskCADEntityKind kind) {
  std::vector<const TVeskCADEntity*> out;
  for (const auto& e : d.layouts.front()->Entities)
    if (e->Kind == kind) out.push_back(e.get());
  return out;
}

const TVeskCADEntity* PlotTextOf(const TVeskCADDrawing& d, const QString& text) {
  for (const TVeskCADEntity* e : EntitiesOf(d, cek_Text))
    if (e->Text == text) return e;
  return nullptr;
}

void ExpectAt(const QPointF& a, const QPointF& b, double tolerance = 0.01) {
  EXPECT_NEAR(a.x(), b.x(), tolerance);
  EXPECT_NEAR(a.y(), b.y(), tolerance);
}

// The hand-written files draw the same beam: a 200 by 100 mm frame, a
// column of radius 20 mm at (100, 50), a quarter arc of 50 mm about it from
// (150, 50) to (100, 100), and a label "Beam B1" 7 mm high in red; the plot
// an encoded polyline besides, the picture a filled triangle.
TEST(PlotReaders, HandWrittenFilesDrawTheirBeamInMillimetres) {
  for (const char* name : {"hand-beam.plt", "hand-beam.cgm"}) {
    SCOPED_TRACE(name);
    const auto image = ReadPlot(PlotData(name));
    ASSERT_TRUE(image);
    EXPECT_TRUE(image->isDrawing());
    const TVeskCADDrawing& d = image->drawing();
    EXPECT_EQ(d.insUnits, 4);
    EXPECT_TRUE(d.notDrawn.isEmpty()) << d.notDrawn.join(u',').toStdString();
    const auto lines = EntitiesOf(d, cek_Polyline);
    ASSERT_GE(lines.size(), 2u);
    const QList<QPointF> frame = {QPointF(0, 0), QPointF(200, 0), QPointF(200, 100), QPointF(0, 100), QPointF(0, 0)};
    ASSERT_EQ(lines[0]->Points.size(), frame.size());
    for (qsizetype i = 0; i < frame.size(); ++i) ExpectAt(lines[0]->Points[i], frame[i]);
    // The arc, cut into the parts of a quarter turn, on its radius.
    const TVeskCADEntity* arc = lines[1];
    ExpectAt(arc->Points.first(), QPointF(150, 50));
    ExpectAt(arc->Points.last(), QPointF(100, 100));
    EXPECT_EQ(arc->Points.size(), 10);  // 36 parts a turn: 9 for a quarter
    // The CGM's metric factor is a 32-bit float: 0.1 to 1.5e-8.
    for (const QPointF& p : arc->Points) EXPECT_NEAR(std::hypot(p.x() - 100, p.y() - 50), 50, 1e-5);
    const auto circles = EntitiesOf(d, cek_Circle);
    ASSERT_EQ(circles.size(), 1u);
    ExpectAt(circles[0]->Points[0], QPointF(100, 50));
    EXPECT_NEAR(circles[0]->Radius, 20, 1e-5);
    const TVeskCADEntity* label = PlotTextOf(d, QStringLiteral("Beam B1"));
    ASSERT_TRUE(label);
    EXPECT_NEAR(label->Height, 7, 1e-5);
    EXPECT_NEAR(label->Angle, 0, 1e-9);
    EXPECT_TRUE(label->TrueColor);
    EXPECT_EQ(label->Color, QColorToTColor(Qt::red));
    if (QLatin1String(name).endsWith(u"plt")) {
      ExpectAt(label->Points[0], QPointF(20, 80));
      EXPECT_EQ(label->Layer, QStringLiteral("Pen 2"));
      // The encoded polyline: up to (1000, 500) plotter units, then three
      // moves drawn.
      ASSERT_EQ(lines.size(), 3u);
      const QList<QPointF> encoded = {QPointF(25, 12.5), QPointF(75, 12.5), QPointF(75, 37.5), QPointF(25, 37.5)};
      ASSERT_EQ(lines[2]->Points.size(), encoded.size());
      for (qsizetype i = 0; i < encoded.size(); ++i) ExpectAt(lines[2]->Points[i], encoded[i]);
      EXPECT_NEAR(lines[0]->Width, 0.35, 1e-9);
    } else {
      ExpectAt(label->Points[0], QPointF(10, 80));
      const auto fills = EntitiesOf(d, cek_Hatch);
      ASSERT_EQ(fills.size(), 1u);
      EXPECT_EQ(fills[0]->Points.size(), 3);
      EXPECT_EQ(fills[0]->Color, QColorToTColor(QColor(0, 128, 255)));
      EXPECT_NEAR(lines[0]->Width, 0.3, 1e-6);
    }
  }
}

// graph's plots of a beam's moments: the frame of the axes, the curve of
// five points, the labels in the plotter's fonts.
TEST(PlotReaders, PlotutilsGraphsReadWithTheirAxesCurveAndLabels) {
  for (const char* name : {"plotutils-graph.plt", "plotutils-graph.cgm"}) {
    SCOPED_TRACE(name);
    const auto image = ReadPlot(PlotData(name));
    ASSERT_TRUE(image);
    const TVeskCADDrawing& d = image->drawing();
    for (const char* text : {"Beam B1", "Span (mm)", "Moment (kN.m)", "0", "1000", "4000"})
      EXPECT_TRUE(PlotTextOf(d, QString::fromLatin1(text))) << text;
    // The curve: five points rising and falling, left to right.
    const TVeskCADEntity* curve = nullptr;
    for (const TVeskCADEntity* e : EntitiesOf(d, cek_Polyline))
      if (e->Points.size() == 5 && e->Points[0].x() < e->Points[4].x()) curve = e;
    ASSERT_TRUE(curve);
    EXPECT_NEAR(curve->Points[0].y(), curve->Points[4].y(), 0.05);
    EXPECT_GT(curve->Points[2].y(), curve->Points[1].y());
    // The frame of the axes: a square, 60 % of the plot's 203.2 mm (8128
    // plotter units) for HP-GL/2.
    const QRectF extents = d.Extents();
    EXPECT_GT(extents.width(), 100);
    if (QLatin1String(name).endsWith(u"plt")) {
      bool frame = false;
      for (const TVeskCADEntity* e : EntitiesOf(d, cek_Polyline))
        frame = frame || (e->Closed && e->Points.size() == 4 &&
                          std::fabs(std::fabs(e->Points[2].x() - e->Points[0].x()) - 121.92) < 0.01);
      EXPECT_TRUE(frame);
    }
  }
}

QString WritePlotFile(QTemporaryDir& dir, const char* name, const QByteArray& bytes) {
  const QString path = dir.filePath(QString::fromLatin1(name));
  QFile f(path);
  EXPECT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
  return path;
}

// A binary CGM element: its header and parameters, padded to a word.
QByteArray CgmElement(int cls, int id, const QByteArray& parameters = {}) {
  QByteArray out;
  const qsizetype n = parameters.size();
  const auto word = [&](int w) { out.append(char(w >> 8)).append(char(w & 0xFF)); };
  if (n < 31) {
    word((cls << 12) | (id << 5) | int(n));
  } else {
    word((cls << 12) | (id << 5) | 31);
    word(int(n));
  }
  out += parameters;
  if (n % 2) out.append('\0');
  return out;
}
QByteArray CgmWords(std::initializer_list<int> words) {
  QByteArray out;
  for (int w : words) out.append(char((w >> 8) & 0xFF)).append(char(w & 0xFF));
  return out;
}
QByteArray CgmFile(const QByteArray& body, bool end = true) {
  return CgmElement(0, 1, QByteArray("\x01x", 2)) + CgmElement(0, 3, QByteArray("\x01p", 2)) + CgmElement(0, 4) + body +
         (end ? CgmElement(0, 5) + CgmElement(0, 2) : QByteArray());
}

TEST(PlotReaders, DamagedAndHostileFilesAreRefusedNamingWhy) {
  QTemporaryDir dir;
  QByteArray deep;
  for (int i = 0; i < 33; ++i) deep += CgmElement(0, 8);  // BEGIN FIGURE
  // 1,001 polylines of 1,000 points: past the million a drawing may hold.
  QByteArray manyPoints;
  QByteArray thousand;
  for (int i = 0; i < 1000; ++i) thousand += CgmWords({i, i % 7});
  for (int k = 0; k < 1001; ++k) manyPoints += CgmElement(4, 1, thousand);
  QFile nanFile(QStringLiteral(ZURI_TEST_DATA_DIR "/../../../fuzz/corpus_cgm/nan-arc.cgm"));
  const QByteArray nanArc = nanFile.open(QIODevice::ReadOnly) ? nanFile.readAll() : QByteArray();
  ASSERT_FALSE(nanArc.isEmpty());
  const struct {
    const char* name;
    QByteArray bytes;
    const char* why;
  } cases[] = {
      {"binary.plt", QByteArray("IN;PD\x89PNG\r\n", 11), "it is damaged at byte 5"},
      {"text.plt", "AC1015 binary", "it holds no HP-GL/2 plot"},
      {"label.plt", "IN;PU0,0;LBno end", "its label at byte 9 has no end"},
      {"far.plt", "IN;PA400000000000000,0;PD0,0;", "it holds a number out of range (4e+14)"},
      {"scale.plt", "IN;SC0,0,0,100;PD10,10;", "its scaling (SC) spans no width or height"},
      {"fraction.plt", "IN;PE>\xfe;", "its encoded polyline at byte 7 has -31 fractional bits"},
      {"pdf.cgm", "%PDF-1.4", "it is no binary CGM file: it does not begin with BEGIN METAFILE"},
      {"clear.cgm", "BEGMF 'x';", "it is a CGM of the clear-text encoding; only the binary one is read here"},
      {"short.cgm", CgmFile(CgmElement(4, 1, CgmWords({0, 0, 10, 10}))).left(18), "it is cut short in its element at byte 10"},
      {"open.cgm", CgmFile(QByteArray(), false), "it is cut short: it has no END METAFILE"},
      {"deep.cgm", CgmFile(deep), "its structures are nested more than 32 deep"},
      {"precision.cgm", CgmElement(0, 1, QByteArray("\x01x", 2)) + CgmElement(1, 4, CgmWords({12})),
       "its integer precision of 12 bits is not one CGM has"},
      {"odd.cgm", CgmFile(CgmElement(4, 1, QByteArray("\0\0\0", 3))), "its element of class 4, id 1 at byte 10 is damaged"},
      {"many.cgm", CgmFile(manyPoints), "it holds more than 1000000 entities and points"},
      // An arc whose start vector is no number: once an angle of no number.
      {"nan.cgm", nanArc, "it holds a number out of range (nan)"},
      // 600 filled squares over the whole plot: 600 x (5 + 1,000,000 / 128)
      // = 4,690,500, each its 1,000 x 1,000 pixels to draw.
      {"fills.plt", "IN;PU0,0;" + QByteArray("RA4000,4000;").repeated(600),
       "its blocks and viewports would draw more than 4000000 entities and points, a text counting its letters "
       "and a line or a fill its size in the drawing"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QString path = WritePlotFile(dir, c.name, c.bytes);
    auto image = LoadCADImageFile(path);
    ASSERT_TRUE(image);
    try {
      image->LoadFromFile(path);
      ADD_FAILURE() << "read";
    } catch (const ECADFileError& e) {
      EXPECT_EQ(e.message().toStdString(),
                QStringLiteral("The drawing file \"%1\" cannot be read: %2.").arg(path, QLatin1String(c.why)).toStdString());
    }
    EXPECT_TRUE(image->drawing().layouts.front()->Entities.empty());
  }
}

// An element longer than 30 bytes comes in the long form, in partitions of
// at most 32,767 bytes: a polyline of 10,000 points in two reads whole.
TEST(PlotReaders, ALongElementInPartitionsReadsWhole) {
  QTemporaryDir dir;
  QByteArray points;
  for (int i = 0; i < 10000; ++i) points += CgmWords({i % 2000, i / 2000});
  const QByteArray first = points.left(20000), second = points.mid(20000);
  const QByteArray polyline = CgmWords({(4 << 12) | (1 << 5) | 31, 0x8000 | int(first.size())}) + first +
                              CgmWords({int(second.size())}) + second;
  const QString path = WritePlotFile(dir, "long.cgm", CgmFile(polyline));
  const auto image = ReadPlot(path);
  ASSERT_TRUE(image);
  const auto lines = EntitiesOf(image->drawing(), cek_Polyline);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0]->Points.size(), 10000);
  EXPECT_EQ(lines[0]->Points.last(), QPointF(1999, 4));
}

// A read of a long plot asked to stop stops, and leaves nothing.
TEST(PlotReaders, AReadStoppedByItsCallerLeavesNothing) {
  QTemporaryDir dir;
  QByteArray plot = "IN;SP1;PU0,0;PD;";
  for (int i = 0; i < 20000; ++i) plot += "PA" + QByteArray::number(i) + ",0;";
  plot += "PA0,0;";
  const QString path = WritePlotFile(dir, "long.plt", plot);
  TVeskCADImage image(TVeskCADImage::cik_HPGL);
  int calls = 0;
  EXPECT_THROW(image.LoadFromFile(path, [&](int) { return ++calls < 2; }), ECADLoadStopped);
  EXPECT_EQ(calls, 2);
  EXPECT_TRUE(image.drawing().layouts.front()->Entities.empty());
  // Read whole it is one polyline.
  ASSERT_TRUE(image.LoadFromFile(path, [](int) { return true; }));
  ASSERT_EQ(image.drawing().layouts.front()->Entities.size(), 1u);
  EXPECT_EQ(image.drawing().layouts.front()->Entities.front()->Points.size(), 20002);
}

}  // namespace

namespace {

// A CGM's right-aligned label keeps its point and alignment, drawn by its
// own width; so does it through a DXF save (group 72 and its alignment
// point).
TEST(PlotReaders, AnAlignedTextKeepsItsPointThroughADXFSave) {
  QTemporaryDir dir;
  QByteArray text = CgmWords({1000, 500}) + CgmWords({1}) + QByteArray("\x04" "1200", 5);
  const QString path = WritePlotFile(dir, "right.cgm",
                                     CgmFile(CgmElement(5, 18, CgmWords({3, 4, 0, 0, 0, 0})) + CgmElement(4, 4, text)));
  const auto image = ReadPlot(path);
  ASSERT_TRUE(image);
  const QString dxf = dir.filePath(QStringLiteral("right.dxf"));
  SaveCADDrawingToFile(image->drawing(), cet_DXF, dxf);
  const auto back = ReadPlot(dxf);
  ASSERT_TRUE(back);
  for (const TVeskCADDrawing* d : {&image->drawing(), &back->drawing()}) {
    const TVeskCADEntity* label = PlotTextOf(*d, QStringLiteral("1200"));
    ASSERT_TRUE(label);
    EXPECT_EQ(label->TextAlign, 2);
    EXPECT_EQ(label->Points[0], QPointF(1000, 500));
    // Its box ends at its point.
    EXPECT_NEAR(d->Extents().right(), 1000, 1e-9);
  }
}

}  // namespace
