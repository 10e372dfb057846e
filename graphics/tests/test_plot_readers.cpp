// HP-GL/2 plots and binary CGM pictures read into drawings: files from GNU
// plotutils' graph and libplot and one of each written by hand
// (tests/data/cad), what they hold where they hold it, edges and labels as
// hp2xx and the file's symbol sets have them; damaged and hostile files
// refused naming why; a long read stopped by its caller.
#include <gtest/gtest.h>

#include <QFile>
#include <QPainter>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>

#include <plot.h>

#include "GeometryTestSupport.h"
#include "VectorFileReadBack.h"
#include "VeskCADData.h"
#include "VeskVectorFiles.h"
#include "VeskVectorPage.h"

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

namespace {

// An HP-GL/2 plot written by GNU libplot, plotutils' library (its graph
// writes through the same Plotter), on a square page of 100 units.
QByteArray LibplotHpgl(const std::function<void(plPlotter*)>& draw) {
  std::unique_ptr<FILE, int (*)(FILE*)> out(std::tmpfile(), &std::fclose);
  plPlotterParams* params = pl_newplparams();
  plPlotter* p = pl_newpl_r("hpgl", nullptr, out.get(), nullptr, params);
  pl_openpl_r(p);
  pl_fspace_r(p, 0, 0, 100, 100);
  draw(p);
  pl_closepl_r(p);
  pl_deletepl_r(p);
  pl_deleteplparams(params);
  QByteArray bytes;
  std::rewind(out.get());
  char buffer[4096];
  for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, out.get())) > 0;) bytes.append(buffer, qsizetype(n));
  return bytes;
}

// The edges a plot draws as the program reads it, in plotter units (0.025 mm).
std::vector<QLineF> ReadEdges(const TVeskCADDrawing& d) {
  std::vector<QLineF> edges;
  for (const TVeskCADEntity* e : EntitiesOf(d, cek_Polyline)) {
    const QList<QPointF>& q = e->Points;
    for (qsizetype i = 1; i <= q.size(); ++i)
      if (i < q.size() || (e->Closed && q.size() > 1 && q.last() != q.first()))
        edges.emplace_back(q[i - 1] / 0.025, q[i % q.size()] / 0.025);
  }
  return edges;
}

// Each case's plot written to a file of its own, its path given, and read.
std::unique_ptr<TVeskCADImage> ReadCasePlot(QTemporaryDir& dir, const QByteArray& bytes, QString& path) {
  static int n = 0;
  path = WritePlotFile(dir, QByteArray("case" + QByteArray::number(++n) + ".plt").constData(), bytes);
  return ReadPlot(path);
}

double Longest(const std::vector<QLineF>& edges) {
  double longest = 0;
  for (const QLineF& l : edges) longest = std::max(longest, l.length());
  return longest;
}

// In polygon mode EP draws only the edges the pen drew: a subpolygon closed
// with the pen up has no closing edge. libplot writes every open path so
// (`graph` of the points (0,0) (1,3) (2,1) (3,4) too): it came back with a
// line from the last point to the first, and an arc with its diameter. Each
// plot is read by hp2xx as well, which draws the same edges.
TEST(PlotReaders, PolygonModeEdgesAreOnlyWhatThePenDrew) {
  QTemporaryDir dir;
  const struct {
    const char* name;
    QByteArray plot;
    int edges;  // drawn; 0: an arc, checked by its longest edge
    double longest;  // plotter units
  } cases[] = {
      {"plotutils' open polyline, the pen up at the closure",
       "IN;SP1;PU0,0;PM0;PD;PA1000,3000,2000,1000,3000,4000;PU;PM2;EP;PU;SP0;", 3, std::hypot(1000, 3000)},
      {"libplot's open path",
       LibplotHpgl([](plPlotter* p) {
         pl_fmove_r(p, 0, 0);
         for (const QPointF& q : {QPointF(10, 30), QPointF(20, 10), QPointF(30, 40)}) pl_fcont_r(p, q.x(), q.y());
         pl_endpath_r(p);
       }),
       3, 0},
      {"the pen down at the closure", "IN;SP1;PU0,0;PM0;PD;PA1000,3000,2000,1000,3000,4000;PM2;PU;EP;", 4,
       std::hypot(3000, 4000)},
      {"a pen-up move between two edges, the pen down at the closure",
       "IN;SP1;PU0,0;PM0;PD1000,0;PU1000,1000;PD0,1000;PM2;PU;EP;", 3, 1000},
      {"two subpolygons, the pen up at each closure",
       "IN;SP1;PU0,0;PM0;PD1000,0,1000,1000;PU;PM1;PU2000,0;PD3000,0,3000,1000;PU;PM2;EP;", 4, 1000},
      {"a rectangle edged and one in polygon mode", "IN;SP1;PU0,0;EA1000,1000;PU2000,0;PM0;PD;RR1000,1000;PU;PM2;EP;",
       8, 1000},
      // A half circle of radius 1000: its parts are chords of a few degrees,
      // its diameter 2000 long.
      {"libplot's half circle, the pen up at the closure", "IN;SP1;PU1000,0;PM0;PD;AA0,0,180;PU;PM2;EP;", 0, 200},
      {"a half circle, the pen down at the closure", "IN;SP1;PU1000,0;PM0;PD;AA0,0,180;PM2;EP;", 0, 2000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QString path;
    const auto image = ReadCasePlot(dir, c.plot, path);
    ASSERT_TRUE(image);
    const std::vector<QLineF> ours = ReadEdges(image->drawing());
    const vector_readback::Hp2xxPlot theirs = vector_readback::Hp2xxStrokes(path, dir.path());
    ASSERT_TRUE(theirs.error.isEmpty()) << theirs.error.toStdString();
    if (c.edges > 0) {
      EXPECT_EQ(int(ours.size()), c.edges);
      EXPECT_EQ(int(theirs.strokes.size()), c.edges);
      if (c.longest > 0) EXPECT_NEAR(Longest(ours), c.longest, 1e-6);
      // Each edge is one hp2xx draws, either way round.
      for (const QLineF& l : ours)
        EXPECT_TRUE(std::any_of(theirs.strokes.begin(), theirs.strokes.end(), [&](const QLineF& s) {
          const auto near = [](const QPointF& a, const QPointF& b) { return QLineF(a, b).length() < 0.5; };
          return (near(s.p1(), l.p1()) && near(s.p2(), l.p2())) || (near(s.p1(), l.p2()) && near(s.p2(), l.p1()));
        })) << l.p1().x() << "," << l.p1().y() << " - " << l.p2().x() << "," << l.p2().y();
    } else if (c.longest < 2000) {
      EXPECT_LT(Longest(ours), c.longest) << "no diameter";
      EXPECT_LT(Longest(theirs.strokes), c.longest) << "no diameter";
    } else {
      EXPECT_NEAR(Longest(ours), 2000, 1e-6);
      EXPECT_NEAR(Longest(theirs.strokes), 2000, 0.5);
    }
  }
}

// The program's own plot of a half circle (an arc its page recorder keeps,
// written through libplot) reads back open: no diameter closes it.
TEST(PlotReaders, TheProgramsOwnArcReadsBackOpen) {
  QTemporaryDir dir;
  TVeskVectorPage page;
  page.size = QSizeF(100, 100);
  TVeskVectorShape arc;
  arc.kind = TVeskVectorShape::Arc;
  arc.colour = Qt::black;
  arc.centre = QPointF(50, 50);
  arc.radius = 40;
  arc.start = 0;
  arc.sweep = 180;
  page.shapes.push_back(arc);
  const QString path = dir.filePath(QStringLiteral("arc.plt"));
  SaveVectorPageToFile(page, TVeskVectorFormat::HPGL, 1, path);
  const auto image = ReadPlot(path);
  ASSERT_TRUE(image);
  const auto lines = EntitiesOf(image->drawing(), cek_Polyline);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_FALSE(lines[0]->Closed);
  ExpectAt(lines[0]->Points.first(), QPointF(90, 50), 0.02);
  ExpectAt(lines[0]->Points.last(), QPointF(10, 50), 0.02);
  // 18 parts of ten degrees, each 7 mm: none is the 80 mm diameter.
  EXPECT_LT(Longest(ReadEdges(image->drawing())) * 0.025, 8);
}

// Labels are read in the symbol set the file selects for the font drawing
// them: libplot labels in Roman-8 (SD1,277), a '-' as its byte 0xF6, and
// shifts (SO, SI) to its alternate Latin 1 font (AD1,14) for the upper half
// of Latin 1. Read as Latin 1, an axis label "-2" came back "ö2".
TEST(PlotReaders, LabelsComeBackInTheSymbolSetsTheFileSelects) {
  ASSERT_TRUE(geometry_test::GuiApplication());
  QTemporaryDir dir;
  const QStringList graphLabels = {QStringLiteral("-2"), QStringLiteral("-1.5"), QStringLiteral("M-x (kN.m)"),
                                   QStringLiteral("B\u00fchne \u00b0C \u00d7 -3")};
  const struct {
    const char* name;
    QByteArray plot;
    QStringList texts;
    QString notDrawn;
  } cases[] = {
      {"plotutils' labels in Roman-8",
       "IN;SP1;SD1,277,2,1,4,10,5,0,6,0,7,5;DT\x03,1;PU1000,1000;LBM\xf6x\x03;PU1000,2000;LB\xf6\x32\x03;SP0;",
       {QStringLiteral("M-x"), QStringLiteral("-2")}, {}},
      {"libplot's labels in its PCL font Univers",
       LibplotHpgl([&](plPlotter* p) {
         pl_fontname_r(p, "Univers");
         for (qsizetype i = 0; i < graphLabels.size(); ++i) {
           pl_fmove_r(p, 10, 10 + 20 * double(i));
           pl_alabel_r(p, 'l', 'x', graphLabels[i].toLatin1().constData());
         }
       }),
       graphLabels, {}},
      {"Roman-8 without SD, the plotter's default", "IN;PU0,0;LB\xf6\x31 \xc8t\xcf\x03", {QStringLiteral("-1 \u00e0t\u00fc")}, {}},
      {"Latin 1", "IN;SD1,14;PU0,0;LB\xf6\x32\x03", {QStringLiteral("\u00f62")}, {}},
      {"ASCII", "IN;SD1,21;PU0,0;LBx\xf6\x32\x03", {QStringLiteral("x?2")}, {}},
      {"Roman-8 shifted to an alternate Latin 1 and back", "IN;SD1,277;AD1,14;PU0,0;LBB\x0e\xfc\x0fhne \xf6\x31\x03",
       {QStringLiteral("B\u00fchne -1")}, {}},
      {"the alternate font selected (SA)", "IN;AD1,14;SA;PU0,0;LB\xf6\x03;SS;PU0,100;LB\xf6\x03",
       {QStringLiteral("\u00f6"), QStringLiteral("-")}, {}},
      {"a set not read here", "IN;SD1,341;PU0,0;LB\xe9t\xe9\x03", {QStringLiteral("\u00e9t\u00e9")},
       QStringLiteral("symbol set 341 (read as ISO Latin 1)")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QString path;
    const auto image = ReadCasePlot(dir, c.plot, path);
    ASSERT_TRUE(image);
    QStringList texts;
    for (const TVeskCADEntity* e : EntitiesOf(image->drawing(), cek_Text)) texts << e->Text;
    EXPECT_EQ(texts, c.texts);
    EXPECT_EQ(image->drawing().notDrawn.join(u','), c.notDrawn);
  }
  // The program's own plot of a moment's label: "M-x" as it went.
  const TVeskVectorPage page = geometry_test::OneTextPage(QStringLiteral("M-x = -12.5 kN.m"));
  const QString own = dir.filePath(QStringLiteral("own.plt"));
  SaveVectorPageToFile(page, TVeskVectorFormat::HPGL, 1, own);
  const auto image = ReadPlot(own);
  ASSERT_TRUE(image);
  const auto texts = EntitiesOf(image->drawing(), cek_Text);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0]->Text, QStringLiteral("M-x = -12.5 kN.m"));
}

}  // namespace
