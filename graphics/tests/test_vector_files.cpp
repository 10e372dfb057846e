// The vector files written from a drawing as the export roads make one: a
// wall's two lines, a column's circle, a circle the drawing box cuts into an
// arc, a turned label and a filled polygon. Each file is read back by a
// reader of the tests' own (EMF, WMF, SWF, the CGM elements) or, for the
// plotter formats, by the system's reader after the file's own commands are
// looked at: the lines, the arc, the circle and the text must be there as
// what they are, not broken into strokes.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QTemporaryDir>

#include <cmath>
#include <tuple>

#include "VectorFileReadBack.h"
#include "GeometryTestSupport.h"
#include "VeskCADData.h"
#include "VeskPaintBox.h"
#include "VeskVectorFiles.h"

namespace {


QByteArray ReadBytes(const QString& path) { return geometry_test::ReadFileBytes(path); }

double PolylineLength(const QList<QPointF>& line) {
  double l = 0;
  for (qsizetype i = 1; i < line.size(); ++i) l += std::hypot(line[i].x() - line[i - 1].x(), line[i].y() - line[i - 1].y());
  return l;
}

struct VectorFiles : testing::Test {
  QTemporaryDir dir;
  VeskCADDataClass cad{nullptr};
  TVeskCanvas canvas;
  void SetUp() override {
    ASSERT_TRUE(geometry_test::GuiApplication());
    ASSERT_TRUE(dir.isValid());
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(20);
    canvas.setFont(font);
    cad.setLayer(cad.CreateAndAddLayer(QStringLiteral("Plan")));
    cad.CreateDefaultLineTypes();
    cad.CreateAndAddStyle(canvas);
    // A drawing of 220 by 120 units: a wall 200 long and 100 high, a
    // column of radius 20, a circle of radius 30 at the box's corner (129
    // degrees of it inside the box), a label at 30 degrees, a fill.
    cad.AddLine(canvas, QPointF(0, 0), QPointF(200, 0));
    cad.AddLine(canvas, QPointF(200, 0), QPointF(200, 100));
    cad.AddCircle(canvas, QPointF(100, 50), 20);
    cad.AddCircle(canvas, QPointF(200, 100), 30);
    cad.AddText(canvas, QStringLiteral("Wall W1"), 20, 80, 30);
    cad.AddPolygon(canvas, {QPointF(10, 10), QPointF(40, 10), QPointF(40, 40)});
    cad.CADImage().drawingBox = QRectF(QPointF(-10, -10), QPointF(210, 110));
  }
  QString Path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
  QString Save(CADExportTypeSet format, const char* name) {
    cad.setExportClass(format);
    cad.setFileName(Path(name));
    cad.SaveToFile();
    return cad.fileName();
  }
  // The drawing on a page of a screen's picture, as the CAD file editor
  // writes its metafiles.
  TVeskVectorPage Page(const QSizeF& size) {
    return RecordVectorPage(size, [&](QPainter& p) { cad.CADImage().Render(p, QRectF(QPointF(0, 0), size)); });
  }
};

TEST_F(VectorFiles, ThePlotterFormatsKeepLinesArcsCirclesAndTextsAsTheirOwnCommands) {
  // HP-GL/2 and CGM are drawn a unit to a millimetre: the wall is 200 mm.
  for (const auto& [format, name] : {std::pair{cet_HPGL, "plan.plt"}, std::pair{cet_CGM, "plan.cgm"}}) {
    SCOPED_TRACE(name);
    const QString file = Save(format, name);
    const QByteArray bytes = ReadBytes(file);
    if (format == cet_HPGL) {
      EXPECT_TRUE(bytes.contains("CI")) << "the column is a circle";
      EXPECT_TRUE(bytes.contains("AA")) << "the cut circle is an arc";
      EXPECT_TRUE(bytes.contains("LBWall W1\x03")) << "the label is a label";
    } else {
      const auto elements = vector_readback::CgmElements(bytes);
      const auto count = [&](int c, int i) { return std::count(elements.begin(), elements.end(), std::pair{c, i}); };
      EXPECT_EQ(count(4, 12), 1) << "one CIRCLE";
      EXPECT_GE(count(4, 15), 1) << "the arc as CIRCULAR ARC CENTRE";
      EXPECT_EQ(count(4, 5) + count(4, 4), 1) << "one TEXT";
      EXPECT_TRUE(bytes.contains("Wall W1"));
    }
    // Read back: the lines at their lengths, the circle, the label.
    auto image = LoadCADImageFile(file);
    ASSERT_TRUE(image);
    ASSERT_TRUE(image->LoadFromFile(file));
    const TVeskCADDrawing& d = image->drawing();
    EXPECT_TRUE(d.notDrawn.isEmpty()) << d.notDrawn.join(u',').toStdString();
    std::vector<const TVeskCADEntity*> lines, circles, texts;
    for (const auto& e : d.layouts.front()->Entities) {
      if (e->Kind == cek_Polyline && e->Points.size() == 2) lines.push_back(e.get());
      if (e->Kind == cek_Circle) circles.push_back(e.get());
      if (e->Kind == cek_Text) texts.push_back(e.get());
    }
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NEAR(PolylineLength(lines[0]->Points), 200, 0.05);
    EXPECT_NEAR(PolylineLength(lines[1]->Points), 100, 0.05);
    EXPECT_NEAR(lines[0]->Points[1].x(), lines[1]->Points[0].x(), 0.05) << "the wall's corner";
    ASSERT_EQ(circles.size(), 1u);
    EXPECT_NEAR(circles[0]->Radius, 20, 0.05);
    EXPECT_NEAR(circles[0]->Points[0].x() - lines[0]->Points[0].x(), 100, 0.05);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0]->Text, QStringLiteral("Wall W1"));
    EXPECT_NEAR(texts[0]->Angle, 30, 0.1);
    EXPECT_NEAR(texts[0]->Height, 14, 0.5);  // 0.7 of the 20 pixel font
    EXPECT_EQ(d.insUnits, 4);
  }
}

TEST_F(VectorFiles, TheMetafilesAndSWFKeepLinesArcsCirclesAndTexts) {
  struct Case {
    const char* name;
    std::function<QByteArray()> write;
    std::function<vector_readback::Drawn(const QByteArray&)> read;
    double unitsPerPixel;  // of the picture in the file
  };
  const QSizeF screen(440, 240);  // 2 pixels to a drawing unit
  const Case cases[] = {
      {"plan.emf",
       [&] {
         SaveVectorPageToFile(Page(screen), TVeskVectorFormat::EMF, 25.4 / 96, Path("plan.emf"));
         return ReadBytes(Path("plan.emf"));
       },
       vector_readback::ReadEmf, 16},
      {"plan.wmf",
       [&] {
         SaveVectorPageToFile(Page(screen), TVeskVectorFormat::WMF, 25.4 / 96, Path("plan.wmf"));
         return ReadBytes(Path("plan.wmf"));
       },
       vector_readback::ReadWmf, 16},
      // SWF is drawn a unit to a pixel, in twentieths read back as pixels.
      {"plan.swf", [&] { return ReadBytes(Save(cet_SWF, "plan.swf")); }, vector_readback::ReadSwf, 0.5},
      // The drawing itself saved as a module's "To CAD" saves it: the SWF's
      // page of a pixel a unit, 16 logical units a pixel as the CAD file
      // editor's metafiles.
      {"drawing.emf", [&] { return ReadBytes(Save(cet_EMF, "drawing.emf")); }, vector_readback::ReadEmf, 8},
      {"drawing.wmf", [&] { return ReadBytes(Save(cet_WMF, "drawing.wmf")); }, vector_readback::ReadWmf, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const vector_readback::Drawn d = c.read(c.write());
    ASSERT_TRUE(d.ok);
    const double unit = 2 * c.unitsPerPixel;  // file units to a drawing unit
    std::vector<double> lengths;
    for (const auto& l : d.lines) lengths.push_back(PolylineLength(l) / unit);
    EXPECT_NE(std::find_if(lengths.begin(), lengths.end(), [](double l) { return std::fabs(l - 200) < 0.5; }), lengths.end());
    EXPECT_NE(std::find_if(lengths.begin(), lengths.end(), [](double l) { return std::fabs(l - 100) < 0.5; }), lengths.end());
    EXPECT_GE(d.arcs, 1) << "the cut circle is an arc";
    if (QLatin1String(c.name).endsWith(u"swf")) {
      // A circle is eight quadratic curves, the arc three more.
      EXPECT_GE(d.arcs, 11);
    } else {
      ASSERT_EQ(d.circles.size(), 1u);
      EXPECT_NEAR(d.radii[0] / unit, 20, 0.2);
    }
    EXPECT_EQ(d.fills.size(), 1u);
    ASSERT_EQ(d.texts.size(), 1u);
    EXPECT_EQ(d.texts[0], QStringLiteral("Wall W1"));
    ASSERT_EQ(d.textAngles.size(), 1u);
    EXPECT_NEAR(d.textAngles[0], 30, 0.2);
  }
}

std::vector<double> SortedRatios(std::vector<double> lengths) {
  std::sort(lengths.begin(), lengths.end());
  for (double& l : lengths) l /= lengths.back();
  return lengths;
}

// A room drawn as one closed LWPOLYLINE (70 = 1), 6000 by 4000, and an
// open one of three segments beside it. libplot writes a closed path open
// (HP-GL/2's pen up before the closure, CGM a POLYLINE of the four corners):
// every side reaches both files, read by hp2xx and by an element check of
// ISO 8632 as well as by the program's readers, and the open line stays
// open.
TEST_F(VectorFiles, AClosedRoomReachesThePlotterFilesWithAllItsSidesAndAnOpenLineStaysOpen) {
  const QString dxf = Path("room.dxf");
  {
    QFile f(dxf);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("0\nSECTION\n2\nENTITIES\n"
            "0\nLWPOLYLINE\n8\n0\n90\n4\n70\n1\n10\n0\n20\n0\n10\n6000\n20\n0\n10\n6000\n20\n4000\n10\n0\n20\n4000\n"
            "0\nLWPOLYLINE\n8\n0\n90\n4\n70\n0\n10\n0\n20\n5000\n10\n1000\n20\n8000\n10\n2000\n20\n6000\n10\n3000\n20\n9000\n"
            "0\nENDSEC\n0\nEOF\n");
  }
  auto room = LoadCADImageFile(dxf);
  ASSERT_TRUE(room && room->LoadFromFile(dxf));
  // The room's sides and the line's segments, as ratios of the longest.
  const double a = std::hypot(1000, 3000), b = std::hypot(1000, 2000);
  const std::vector<double> expected = SortedRatios({6000, 4000, 6000, 4000, a, b, a});
  const auto expectRatios = [&](const std::vector<double>& lengths) {
    const std::vector<double> got = SortedRatios(lengths);
    ASSERT_EQ(got.size(), expected.size());
    for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], expected[i], 1e-3) << i;
  };
  for (const auto& [format, name] : {std::pair{cet_HPGL, "room.plt"}, std::pair{cet_CGM, "room.cgm"}}) {
    SCOPED_TRACE(name);
    const QString file = Path(name);
    SaveCADImageToFile(*room, format, file);
    if (format == cet_HPGL) {
      const vector_readback::Hp2xxPlot plot = vector_readback::Hp2xxStrokes(file, dir.path());
      ASSERT_TRUE(plot.error.isEmpty()) << plot.error.toStdString();
      std::vector<double> lengths;
      for (const QLineF& l : plot.strokes) lengths.push_back(l.length());
      expectRatios(lengths);
    } else {
      const vector_readback::CgmOutlines cgm = vector_readback::ReadCgmOutlines(ReadBytes(file));
      ASSERT_TRUE(cgm.ok);
      std::vector<double> lengths;
      const auto add = [&](const QList<QPointF>& q, bool polygon) {
        for (qsizetype i = 1; i <= q.size(); ++i)
          if (i < q.size() || (polygon && q.last() != q.first()))
            lengths.push_back(QLineF(q[i - 1], q[i % q.size()]).length());
      };
      for (const auto& q : cgm.polylines) add(q, false);
      for (const auto& q : cgm.polygons) add(q, true);
      expectRatios(lengths);
    }
    // Read back: the room closed with its four sides, the line open.
    auto image = LoadCADImageFile(file);
    ASSERT_TRUE(image && image->LoadFromFile(file));
    std::vector<const TVeskCADEntity*> outlines;
    for (const auto& e : image->drawing().layouts.front()->Entities)
      if (e->Kind == cek_Polyline) outlines.push_back(e.get());
    ASSERT_EQ(outlines.size(), 2u);
    const TVeskCADEntity* closed = geometry_test::PolylineSides(outlines[0]->Points, outlines[0]->Closed) == 4 ? outlines[0] : outlines[1];
    const TVeskCADEntity* open = closed == outlines[0] ? outlines[1] : outlines[0];
    EXPECT_EQ(geometry_test::PolylineSides(closed->Points, closed->Closed), 4);
    EXPECT_TRUE(closed->Closed || closed->Points.first() == closed->Points.last()) << "the room ends where it began";
    EXPECT_EQ(geometry_test::PolylineSides(open->Points, open->Closed), 3) << "no side closes the open line";
    EXPECT_FALSE(open->Closed);
    EXPECT_NE(open->Points.first(), open->Points.last());
  }
}

// HP-GL/2 and CGM are drawn at the drawing's own scale, a unit to a
// millimetre, whatever its size: a 12 m wall came back 5000 mm long (the
// page was fitted into 5000 mm) and a 4 mm detail 10 mm. Past the 2^30 - 1
// plotter units of 0.025 mm HP-GL/2 holds (26,843,545 mm), a 30 km road is
// plotted at 1:2 and the file and the save's note say so, and the program
// reads it back 30 km long again (it read the plot's 15 km); CGM holds it
// as drawn. HP-GL/2 keeps a coordinate to its plotter unit (0.025 mm of
// paper, 0.05 mm of the road at 1:2; hp2xx reads single precision, 1 in
// 2^23), CGM libplot's 1/16,383 of the page's side (taken as 1/10,000).
TEST_F(VectorFiles, PlotsAreDrawnAtTheDrawingsOwnScaleAsFarAsTheFormatHolds) {
  const struct {
    const char* name;
    CADExportTypeSet format;
    double length;  // drawing units
    double plotted;  // millimetres of paper
    const char* note;
  } cases[] = {
      {"wall.plt", cet_HPGL, 12000, 12000, ""},
      {"wall.cgm", cet_CGM, 12000, 12000, ""},
      {"detail.plt", cet_HPGL, 4, 4, ""},
      {"detail.cgm", cet_CGM, 4, 4, ""},
      {"road.plt", cet_HPGL, 3e7, 1.5e7,
       "It is drawn at 1:2, a drawing unit to 0.5 mm: at a unit to a millimetre it would be larger than the 26843545 "
       "mm an HP-GL/2 plot holds."},
      {"road.cgm", cet_CGM, 3e7, 3e7, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    VeskCADDataClass one(nullptr);
    one.setLayer(one.CreateAndAddLayer(QStringLiteral("Plan")));
    one.AddLine(canvas, QPointF(0, 0), QPointF(c.length, 0));
    one.setExportClass(c.format);
    one.setFileName(Path(c.name));
    one.SaveToFile();
    EXPECT_EQ(CADPlotScaleNote(one.CADImage().Frame().size(), c.format), QLatin1String(c.note));
    const double tolerance = c.format == cet_HPGL ? 0.025 * c.length / c.plotted : c.length / 10000;
    const QByteArray bytes = ReadBytes(Path(c.name));
    if (c.format == cet_HPGL) {
      EXPECT_EQ(bytes.contains("CO\"Drawn at 1:2, a unit of the drawing to 0.5 mm\""), *c.note != 0);
      const vector_readback::Hp2xxPlot plot = vector_readback::Hp2xxStrokes(Path(c.name), dir.path());
      ASSERT_TRUE(plot.error.isEmpty()) << plot.error.toStdString();
      ASSERT_EQ(plot.strokes.size(), 1u);
      EXPECT_NEAR(plot.strokes[0].length() / 40, c.plotted, std::max(0.025, c.plotted / 8388608 * 2))
          << "hp2xx's plotter units of 0.025 mm";
    }
    auto image = LoadCADImageFile(Path(c.name));
    ASSERT_TRUE(image && image->LoadFromFile(Path(c.name)));
    std::vector<const TVeskCADEntity*> lines;
    for (const auto& e : image->drawing().layouts.front()->Entities)
      if (e->Kind == cek_Polyline) lines.push_back(e.get());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NEAR(PolylineLength(lines[0]->Points), c.length, tolerance);
  }
}

// An HP-GL/2 page of labels, each 250 mm high: libplot wrote each to the
// right of where it was drawn by an amount of its first glyph ("-2" drawn
// at x = 0 went to "PA20,356", 84.3 mm, on a 12 m page; "M-x" 29.5 mm).
TVeskVectorPage LabelPage(double side, const std::vector<std::tuple<QString, QPointF, double>>& labels) {
  TVeskVectorPage page;
  page.size = QSizeF(side, side);
  for (const auto& [text, at, angle] : labels) {
    TVeskVectorShape s;
    s.kind = TVeskVectorShape::Text;
    s.colour = Qt::black;
    s.text = text;
    s.family = QStringLiteral("Liberation Sans");
    s.points = {at};
    s.height = 250;
    s.angle = angle;
    page.shapes.push_back(s);
  }
  return page;
}

// The box of the strokes hp2xx draws, in plotter units.
QRectF StrokeBox(const vector_readback::Hp2xxPlot& plot) {
  QRectF box;
  for (const QLineF& l : plot.strokes) box |= QRectF(l.p1(), l.p2()).normalized().adjusted(0, 0, 1e-9, 1e-9);
  return box;
}

// Each HP-GL/2 label is written at the point it was drawn at, baseline
// left, as SVG and CGM keep it: its "PA" is that point in plotter units (a
// 12 m page: (0, 12000 - 6000) mm is PA0,240000), and hp2xx draws its
// strokes where it draws the same label set at that point in a plot of its
// own, within 0.5 % of the 250 mm height (50 plotter units), turned or
// not; the program's reader puts it there too.
TEST_F(VectorFiles, HPGLLabelsAreWrittenWhereTheyWereDrawn) {
  const struct {
    const char* text;
    QPointF at;  // page units, y down
    double angle;
    const char* move;  // the file's position before the label
  } cases[] = {
      {"-2", QPointF(0, 6000), 0, "PA0,240000;LB"},
      {"M-x", QPointF(0, 9000), 0, "PA0,120000;LB"},
      {"Wall W1", QPointF(3000.5, 2000.25), 30, "PA120020,399990;LB"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const QString file = Path("label.plt");
    SaveVectorPageToFile(LabelPage(12000, {{QLatin1String(c.text), c.at, c.angle}}), TVeskVectorFormat::HPGL, 1, file);
    const QByteArray bytes = ReadBytes(file);
    EXPECT_TRUE(bytes.contains(c.move)) << bytes.toStdString();
    // hp2xx's own plot of the label at the point: the file's plot size
    // (which holds hp2xx to the plot's own frame), scaling, symbol sets,
    // sizes and direction, a bare move and the label.
    QByteArray own = "IN;";
    const qsizetype labelAt = bytes.indexOf("LB");
    ASSERT_GE(labelAt, 0);
    for (const QByteArray& command : bytes.left(labelAt).split(';'))
      for (const char* kept : {"PS", "IP", "SC", "SD", "AD", "SR", "SI", "DR", "DI", "SS", "SA"})
        if (command.startsWith(kept)) own += command + ';';
    const QPointF origin(std::lround(c.at.x() * 40), std::lround((12000 - c.at.y()) * 40));
    own += "SP1;PA" + QByteArray::number(origin.x(), 'f', 0) + ',' + QByteArray::number(origin.y(), 'f', 0) + ';';
    own += bytes.mid(labelAt, bytes.indexOf('\x03', labelAt) - labelAt + 1) + "PU;SP0;";
    const QString ownFile = Path("own.plt");
    {
      QFile f(ownFile);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      f.write(own);
    }
    const vector_readback::Hp2xxPlot written = vector_readback::Hp2xxStrokes(file, dir.path());
    const vector_readback::Hp2xxPlot reference = vector_readback::Hp2xxStrokes(ownFile, dir.path());
    ASSERT_TRUE(written.error.isEmpty() && reference.error.isEmpty()) << written.error.toStdString();
    ASSERT_FALSE(written.strokes.empty());
    const QRectF a = StrokeBox(written), b = StrokeBox(reference);
    const double tolerance = 0.005 * 250 * 40;
    EXPECT_NEAR(a.left(), b.left(), tolerance);
    EXPECT_NEAR(a.bottom(), b.bottom(), tolerance);
    EXPECT_NEAR(a.right(), b.right(), tolerance);
    EXPECT_NEAR(a.top(), b.top(), tolerance);
    // The program's reader: the label's point in millimetres, y up.
    auto image = LoadCADImageFile(file);
    ASSERT_TRUE(image && image->LoadFromFile(file));
    const auto& entities = image->drawing().layouts.front()->Entities;
    ASSERT_EQ(entities.size(), 1u);
    EXPECT_NEAR(entities[0]->Points[0].x(), c.at.x(), 0.005 * 250);
    EXPECT_NEAR(entities[0]->Points[0].y(), 12000 - c.at.y(), 0.005 * 250);
  }
}

// HP-GL/2 keeps a coordinate to its plotter unit, 0.025 mm, on a drawing of
// any size it holds: lines of 6001.0 mm and 99,999.9 mm on a 100 m site
// plan come back from hp2xx (plotter units / 40) and from the program's
// reader within 0.05 mm, where libplot's 10,000 steps of the page's side
// kept 10 mm.
TEST_F(VectorFiles, HPGLCoordinatesKeepATenthOfAMillimetreOnA100MPlan) {
  TVeskVectorPage page;
  page.size = QSizeF(100000, 100000);
  for (const auto& [from, to] : {std::pair{QPointF(0.0, 50000), QPointF(6001.0, 50000)},
                                 std::pair{QPointF(0.05, 100000), QPointF(99999.95, 100000)}}) {
    TVeskVectorShape s;
    s.kind = TVeskVectorShape::Line;
    s.colour = Qt::black;
    s.points = {from, to};
    page.shapes.push_back(s);
  }
  const QString file = Path("site.plt");
  SaveVectorPageToFile(page, TVeskVectorFormat::HPGL, 1, file);
  const vector_readback::Hp2xxPlot plot = vector_readback::Hp2xxStrokes(file, dir.path());
  ASSERT_TRUE(plot.error.isEmpty()) << plot.error.toStdString();
  ASSERT_EQ(plot.strokes.size(), 2u);
  std::vector<double> lengths;
  for (const QLineF& l : plot.strokes) lengths.push_back(l.length() / 40);
  std::sort(lengths.begin(), lengths.end());
  EXPECT_NEAR(lengths[0], 6001.0, 0.05);
  EXPECT_NEAR(lengths[1], 99999.9, 0.05);
  auto image = LoadCADImageFile(file);
  ASSERT_TRUE(image && image->LoadFromFile(file));
  lengths.clear();
  for (const auto& e : image->drawing().layouts.front()->Entities) lengths.push_back(PolylineLength(e->Points));
  std::sort(lengths.begin(), lengths.end());
  ASSERT_EQ(lengths.size(), 2u);
  EXPECT_NEAR(lengths[0], 6001.0, 0.05);
  EXPECT_NEAR(lengths[1], 99999.9, 0.05);
}

// Texts beyond one code page: EMF and SWF keep every character, WMF those
// of ISO Latin-1 and a "?" for the others, HP-GL/2 likewise.
TEST_F(VectorFiles, TextsKeepTheirCharactersAsFarAsEachFormatCan) {
  const QString text = QStringLiteral("B\u00fchne \u2013 \u03c3");
  const TVeskVectorPage page = geometry_test::OneTextPage(text);
  ASSERT_EQ(page.shapes.size(), 1u);
  EXPECT_EQ(vector_readback::ReadEmf(MetafileBytes(page, true, 25.4 / 96, Path("t.emf"))).texts,
            std::vector<QString>{text});
  EXPECT_EQ(vector_readback::ReadWmf(MetafileBytes(page, false, 25.4 / 96, Path("t.wmf"))).texts,
            std::vector<QString>{QStringLiteral("B\u00fchne ? ?")});
  EXPECT_EQ(vector_readback::ReadSwf(SWFFileBytes(page, Path("t.swf"))).texts, std::vector<QString>{text});
  // HP-GL/2 shifts to its alternate Latin-1 font for the upper half.
  SaveVectorPageToFile(page, TVeskVectorFormat::HPGL, 1, Path("t.plt"));
  auto plot = LoadCADImageFile(Path("t.plt"));
  ASSERT_TRUE(plot && plot->LoadFromFile(Path("t.plt")));
  ASSERT_EQ(plot->drawing().layouts.front()->Entities.size(), 1u);
  EXPECT_EQ(plot->drawing().layouts.front()->Entities.front()->Text, QStringLiteral("B\u00fchne ? ?"));
}

// A backslash starts libplot's escapes ("\te" is a symbol): a text holding
// one was written as two labels end to end. It is one label, read back as
// it went, in HP-GL/2 and in CGM (its TEXT element's string), however long:
// a CGM string of 255 bytes or more has a length of its own (255, then its
// partitions), and its backslashes were left doubled.
TEST_F(VectorFiles, ATextHoldingABackslashIsOneLabel) {
  const QString path = QStringLiteral("C:\\temp\\x \\\\ 1\\");
  for (const QString& text : {path, path.repeated(20)}) {
    SCOPED_TRACE(text.size());
    const TVeskVectorPage page = geometry_test::OneTextPage(text);
    ASSERT_EQ(page.shapes.size(), 1u);
    for (TVeskVectorFormat format : {TVeskVectorFormat::HPGL, TVeskVectorFormat::CGM}) {
      const bool cgm = format == TVeskVectorFormat::CGM;
      SCOPED_TRACE(cgm ? "CGM" : "HP-GL/2");
      const QString file = Path(cgm ? "path.cgm" : "path.plt");
      SaveVectorPageToFile(page, format, 1, file);
      const QByteArray bytes = ReadBytes(file);
      if (cgm) {
        QList<QByteArray> strings;
        for (const vector_readback::CgmElement& e : vector_readback::CgmElementData(bytes))
          if (e.cls == 4 && (e.id == 4 || e.id == 5)) strings << vector_readback::CgmText(e);
        EXPECT_EQ(strings, QList<QByteArray>{text.toLatin1()});
      } else {
        EXPECT_EQ(bytes.count("LB"), 1);
        EXPECT_TRUE(bytes.contains("LB" + text.toLatin1() + "\x03"));
      }
      auto image = LoadCADImageFile(file);
      ASSERT_TRUE(image && image->LoadFromFile(file));
      QStringList texts;
      for (const auto& e : image->drawing().layouts.front()->Entities)
        if (e->Kind == cek_Text) texts << e->Text;
      EXPECT_EQ(texts, QStringList{text});
    }
  }
}

// A text of 40,000 characters: libplot ended the whole process on an
// HP-GL/2 label past its output buffer (8,000 letters). CGM keeps it whole;
// HP-GL/2 keeps its first 2,000 characters, and the save's note says so.
TEST_F(VectorFiles, AVeryLongTextIsWholeInCGMAndCutInHPGL) {
  QString text;
  for (int i = 0; text.size() < 40000; ++i) text += i % 3 ? QStringLiteral("\u00e9\\") : QStringLiteral("Wall ");
  text.truncate(40000);
  VeskCADDataClass one(nullptr);
  one.setLayer(one.CreateAndAddLayer(QStringLiteral("Plan")));
  one.AddLine(canvas, QPointF(0, 0), QPointF(100, 0));
  one.AddText(canvas, text, 20, 20, 0);
  for (const auto& [format, name, kept] : {std::tuple{cet_CGM, "long.cgm", 40000}, std::tuple{cet_HPGL, "long.plt", 2000}}) {
    SCOPED_TRACE(name);
    one.setExportClass(format);
    one.setFileName(Path(name));
    one.SaveToFile();
    auto image = LoadCADImageFile(Path(name));
    ASSERT_TRUE(image && image->LoadFromFile(Path(name)));
    QStringList texts;
    for (const auto& e : image->drawing().layouts.front()->Entities)
      if (e->Kind == cek_Text) texts << e->Text;
    ASSERT_EQ(texts.size(), 1);
    EXPECT_EQ(texts[0].size(), kept);
    EXPECT_TRUE(texts[0] == text.left(kept));
    if (format == cet_HPGL) {
      const vector_readback::Hp2xxPlot plot = vector_readback::Hp2xxStrokes(Path(name), dir.path());
      EXPECT_TRUE(plot.error.isEmpty()) << plot.error.toStdString();
    }
    EXPECT_EQ(CADNotSavedNote(one.CADImage(), format),
              format == cet_HPGL ? QStringLiteral("A text longer than 2000 characters keeps its first 2000.") : QString());
  }
}

// A CGM comes back where and as high as it was drawn. libplot centres its
// VDC on the origin (-8191 to 8191 across the page's 1000 mm, 0.061 mm
// each), and the reader measured from the origin: a line drawn from (100,
// 100) read from (-400, -400). Its CHARACTER HEIGHT is a PostScript font's
// capitals, not 0.7 of its size: a 50 mm text read back 51.28 mm high in
// Helvetica (0.718 / 0.7 = 1.026), 47.29 in Times (0.662 / 0.7).
TEST_F(VectorFiles, ACGMReadsBackWhereAndHowHighItWasDrawn) {
  const double vdc = 1000.0 / 16382;
  const struct {
    const char* family;
    bool bold, italic;
  } fonts[] = {{"Liberation Sans", false, false}, {"Liberation Sans", true, true}, {"Times New Roman", false, false},
               {"Times New Roman", true, false},  {"Times New Roman", false, true}, {"Times New Roman", true, true},
               {"Courier New", false, false},     {"Courier New", true, true}};
  for (const auto& f : fonts) {
    SCOPED_TRACE(std::string(f.family) + (f.bold ? " bold" : "") + (f.italic ? " italic" : ""));
    TVeskVectorPage page;
    page.size = QSizeF(1000, 500);
    TVeskVectorShape line;
    line.kind = TVeskVectorShape::Line;
    line.colour = Qt::black;
    line.points = {QPointF(100, 400), QPointF(900, 400)};
    page.shapes.push_back(line);
    TVeskVectorShape text;
    text.kind = TVeskVectorShape::Text;
    text.colour = Qt::black;
    text.text = QStringLiteral("Wall W1");
    text.family = QLatin1String(f.family);
    text.bold = f.bold;
    text.italic = f.italic;
    text.points = {QPointF(100, 300)};
    text.height = 50;
    page.shapes.push_back(text);
    SaveVectorPageToFile(page, TVeskVectorFormat::CGM, 1, Path("placed.cgm"));
    auto image = LoadCADImageFile(Path("placed.cgm"));
    ASSERT_TRUE(image && image->LoadFromFile(Path("placed.cgm")));
    const auto& entities = image->drawing().layouts.front()->Entities;
    ASSERT_EQ(entities.size(), 2u);
    const TVeskCADEntity& l = *entities[0];
    const TVeskCADEntity& t = *entities[1];
    ASSERT_EQ(l.Points.size(), 2);
    EXPECT_NEAR(l.Points[0].x(), 100, vdc);
    EXPECT_NEAR(l.Points[0].y(), 100, vdc);
    EXPECT_NEAR(l.Points[1].x(), 900, vdc);
    EXPECT_NEAR(t.Points[0].x(), 100, vdc);
    EXPECT_NEAR(t.Points[0].y(), 200, vdc);
    EXPECT_NEAR(t.Height, 50, vdc);
  }
}

// What the painter clips is cut on the page: a line and a circle through a
// triangle keep only their parts inside, a fill its part, a text outside
// is gone.
TEST_F(VectorFiles, ThePageKeepsOnlyWhatTheClipShows) {
  const TVeskVectorPage page = RecordVectorPage(QSizeF(100, 100), [](QPainter& p) {
    QPainterPath triangle;
    triangle.addPolygon(QPolygonF({QPointF(0, 0), QPointF(100, 0), QPointF(0, 100)}));
    triangle.closeSubpath();
    p.setClipPath(triangle);
    p.drawLine(QPointF(0, 50), QPointF(100, 50));  // inside from 0 to 50
    p.drawEllipse(QPointF(0, 0), 40, 40);          // a quarter inside
    p.fillRect(QRectF(0, 0, 100, 100), Qt::red);   // half inside
    p.drawText(QPointF(80, 80), QStringLiteral("out"));
  });
  ASSERT_EQ(page.shapes.size(), 3u);
  const TVeskVectorShape& line = page.shapes[0];
  ASSERT_EQ(line.kind, TVeskVectorShape::Line);
  EXPECT_NEAR(PolylineLength(line.points), 50, 1e-6);
  const TVeskVectorShape& arc = page.shapes[1];
  ASSERT_EQ(arc.kind, TVeskVectorShape::Arc);
  EXPECT_NEAR(arc.sweep, 90, 1e-6);
  EXPECT_NEAR(arc.start, 270, 1e-6);  // from straight down to the right, as seen
  const TVeskVectorShape& fill = page.shapes[2];
  ASSERT_EQ(fill.kind, TVeskVectorShape::Fill);
  QPainterPath kept;
  for (const QPolygonF& l : fill.loops) kept.addPolygon(l);
  EXPECT_NEAR(kept.boundingRect().width(), 100, 1e-6);
  EXPECT_FALSE(kept.contains(QPointF(80, 80)));
  EXPECT_TRUE(kept.contains(QPointF(20, 20)));
}

// A fill with a hole keeps its hole: the plotter files as one boundary
// with a bridge out and back the fill rule cancels, read back and drawn;
// the metafiles as one polygon of two boundaries.
TEST_F(VectorFiles, AFillWithAHoleKeepsItsHole) {
  const TVeskVectorPage page = RecordVectorPage(QSizeF(100, 100), [](QPainter& p) {
    QPainterPath ring;
    ring.addRect(QRectF(10, 10, 80, 80));
    ring.addRect(QRectF(30, 30, 40, 40));
    p.fillPath(ring, Qt::blue);
  });
  ASSERT_EQ(page.shapes.size(), 1u);
  ASSERT_EQ(page.shapes[0].loops.size(), 2);
  for (TVeskVectorFormat f : {TVeskVectorFormat::HPGL, TVeskVectorFormat::CGM}) {
    const QString file = Path(f == TVeskVectorFormat::HPGL ? "ring.plt" : "ring.cgm");
    SaveVectorPageToFile(page, f, 1, file);
    auto image = LoadCADImageFile(file);
    ASSERT_TRUE(image && image->LoadFromFile(file));
    QImage drawn(100, 100, QImage::Format_RGB32);
    drawn.fill(Qt::white);
    {
      QPainter painter(&drawn);
      image->Draw(painter, QRectF(0, 0, 100, 100));
    }
    EXPECT_EQ(drawn.pixelColor(50, 50), QColor(Qt::white)) << "the hole" << file.toStdString();
    EXPECT_EQ(drawn.pixelColor(20, 50), QColor(Qt::blue)) << "the ring" << file.toStdString();
  }
  EXPECT_EQ(vector_readback::ReadEmf(MetafileBytes(page, true, 1, Path("ring.emf"))).fills.size(), 2u);
  EXPECT_EQ(vector_readback::ReadWmf(MetafileBytes(page, false, 1, Path("ring.wmf"))).fills.size(), 2u);
}

// A picture in the drawing is left out of the vector files, and said so.
TEST_F(VectorFiles, PicturesAreNamedAsLeftOut) {
  auto image = std::make_unique<TVeskCADEntity>();
  image->Kind = cek_Image;
  image->Picture = QImage(4, 4, QImage::Format_RGB32);
  image->Points = {QPointF(0, 0), QPointF(10, 0), QPointF(0, 10)};
  cad.AddEntityToLayout(std::move(image));
  for (CADExportTypeSet f : {cet_HPGL, cet_CGM, cet_SWF, cet_EMF, cet_WMF})
    EXPECT_EQ(CADNotSavedNote(cad.CADImage(), f), QStringLiteral("Not saved here: IMAGE.")) << int(f);
  EXPECT_TRUE(CADNotSavedNote(cad.CADImage(), cet_SVG).isEmpty());
}

}  // namespace
