#include <gtest/gtest.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QSvgRenderer>
#include <QTemporaryDir>

#include <dl_creationadapter.h>
#include <dl_dxf.h>

#include <cmath>
#include <numbers>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "EzdxfReadBack.h"
#include "VeskDXFVersions.h"
#include "VeskFileWriter.h"
#include "FifoReadWatch.h"
#include "SvgDisguisedPictures.h"
#include "VeskCADData.h"
#include "VeskLibraryFile.h"
#include "VeskPDFDocument.h"
#include "VeskPaintBox.h"

namespace {

QGuiApplication* CadGuiApplication() {
  if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return app;
  if (QCoreApplication::instance()) return nullptr;
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "graphics_tests";
  static char* argv[] = {name, nullptr};
  static QGuiApplication* app = new QGuiApplication(argc, argv);  // lives for the process
  return app;
}

// What dxflib reads back from a file.
struct DxfReadBack : DL_CreationAdapter {
  struct Entity {
    std::string kind, layer, lineType, block;
    int color = 0;
    int flags = 0;
    std::vector<std::pair<double, double>> points;
    double radius = 0, height = 0, angle = 0, scaleX = 0, scaleY = 0;
    std::string text, style, name;
  };
  std::map<std::string, int> layers;  // name -> colour
  std::map<std::string, std::vector<double>> lineTypes;
  std::vector<std::string> blocks;
  std::vector<Entity> entities;
  std::string currentBlock;
  std::vector<double> dashes;  // dxflib hands them before their line type

  Entity& New(const char* kind) {
    entities.push_back(Entity{});
    Entity& e = entities.back();
    e.kind = kind;
    const DL_Attributes a = getAttributes();
    e.layer = a.getLayer();
    e.lineType = a.getLinetype();
    e.color = a.getColor();
    e.block = currentBlock;
    return e;
  }
  void addLayer(const DL_LayerData& d) override { layers[d.name] = getAttributes().getColor(); }
  void addLinetype(const DL_LinetypeData& d) override {
    lineTypes[d.name] = dashes;
    dashes.clear();
  }
  void addLinetypeDash(double length) override { dashes.push_back(length); }
  void addBlock(const DL_BlockData& d) override {
    currentBlock = d.name;
    blocks.push_back(d.name);
  }
  void endBlock() override { currentBlock.clear(); }
  void addPolyline(const DL_PolylineData& d) override { New("polyline").flags = d.flags; }
  void addVertex(const DL_VertexData& d) override { entities.back().points.emplace_back(d.x, d.y); }
  void addCircle(const DL_CircleData& d) override {
    Entity& e = New("circle");
    e.points.emplace_back(d.cx, d.cy);
    e.radius = d.radius;
  }
  void addText(const DL_TextData& d) override {
    Entity& e = New("text");
    e.points.emplace_back(d.ipx, d.ipy);
    e.height = d.height;
    e.angle = d.angle;
    e.text = d.text;
    e.style = d.style;
  }
  void addInsert(const DL_InsertData& d) override {
    Entity& e = New("insert");
    e.points.emplace_back(d.ipx, d.ipy);
    e.name = d.name;
    e.scaleX = d.sx;
    e.scaleY = d.sy;
    e.angle = d.angle;
  }
  void addHatch(const DL_HatchData& d) override { New("hatch").flags = d.solid; }
  void addHatchEdge(const DL_HatchEdgeData& d) override { entities.back().points.emplace_back(d.x1, d.y1); }

  const Entity* Find(const char* kind, int n = 1) const {
    for (const Entity& e : entities)
      if (e.kind == kind && --n == 0) return &e;
    return nullptr;
  }
};

struct CADData : testing::Test {
  QTemporaryDir dir;
  VeskCADDataClass cad{nullptr};
  TVeskCanvas canvas;
  void SetUp() override {
    ASSERT_TRUE(CadGuiApplication());
    ASSERT_TRUE(dir.isValid());
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(20);
    canvas.setFont(font);
  }
  QString Path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
  void Pen(TColor colour, int width, TPenStyle style) { canvas.setPen(TVeskPen{colour, width, style, pmCopy}); }
  DxfReadBack Read(const QString& path) {
    DxfReadBack r;
    DL_Dxf dxf;
    EXPECT_TRUE(dxf.in(QFile::encodeName(path).toStdString(), &r));
    return r;
  }
  // The typical run: a layer named after the drawing, line types and a style.
  void StartDrawing() {
    cad.setLayer(cad.CreateAndAddLayer(QStringLiteral("Beam_B1")));
    cad.CreateDefaultLineTypes();
    cad.CreateAndAddStyle(canvas);
  }
};

TEST_F(CADData, NamesAndCounters) {
  cad.setBlockName(QStringLiteral("Plan"));
  EXPECT_EQ(cad.GetNextBlockName(), QStringLiteral("Plan_Block_1"));
  EXPECT_EQ(cad.GetNextBlockName(), QStringLiteral("Plan_Block_2"));
  EXPECT_EQ(cad.GetNextImportBlockName(), QStringLiteral("ImportBlock1"));
  EXPECT_EQ(cad.GetNextImportBlockName(), QStringLiteral("ImportBlock2"));
  EXPECT_EQ(cad.CreateAndAddLayer(QStringLiteral("L"))->Color, 8364031);
  EXPECT_EQ(NearestCADColorIndex(8364031), 21);  // red 255, green 159, blue 127
  EXPECT_EQ(NearestCADColorIndex(0x0000FF), 1);   // red
  EXPECT_EQ(NearestCADColorIndex(0xFF0000), 5);   // blue
  EXPECT_EQ(GetExportFileExtension(cet_HPGL), QStringLiteral(".plt"));
  EXPECT_EQ(GetExportFileExtension(cet_SWF), QStringLiteral(".swf"));
  EXPECT_EQ(GetExportFileExtension(cet_EMF), QStringLiteral(".emf"));
  EXPECT_EQ(GetExportFileExtension(cet_WMF), QStringLiteral(".wmf"));
  // Every "To CAD" list: the vector formats the CAD file editor writes, in
  // their order, with their captions and save filters.
  QStringList captions;
  for (CADExportTypeSet f : CADExportFormats()) captions << CADFileFilterCaption(f);
  EXPECT_EQ(captions, (QStringList{"AutoCAD\u00ae DXF", "AutoCAD\u00ae DWG", "HPGL/2", "Adobe\u00ae Portable Document Format",
                                   "Computer Graphics Metafile", "Scalable Vector Graphics", "SWF Flash",
                                   "Enhanced Metafile", "Windows Metafile"}));
  ASSERT_EQ(CADExportFilterList().size(), 9);
  EXPECT_EQ(CADExportFilterList()[7], QStringLiteral("Enhanced Metafile (*.emf)|*.emf"));
  EXPECT_EQ(CADExportFilterList()[0], CADFileFilterList()[0]);
  EXPECT_EQ(CADFileFilterList().size(), 7) << "what opens as a CAD picture is unchanged";
}

TEST_F(CADData, ReversedYKeepsTheCanvasPicture) {
  cad.setReverseY(true);
  Pen(0x0000FF, 2, psDash);
  const TVeskCADEntity* line = cad.AddLine(canvas, QPointF(10, 20), QPointF(30, 20));
  ASSERT_TRUE(line);
  EXPECT_EQ(line->Points, (QList<QPointF>{QPointF(10, -20), QPointF(30, -20)}));
  EXPECT_TRUE(line->Closed);
  EXPECT_EQ(line->LineType, QStringLiteral("psDash"));
  EXPECT_EQ(line->Width, 2);

  QFont font = canvas.font();
  font.setPixelSize(20);
  canvas.setFont(font);
  const TVeskCADEntity* text = cad.AddText(canvas, QStringLiteral("B1"), 100, 50, 0);
  ASSERT_TRUE(text);
  EXPECT_DOUBLE_EQ(text->Height, 14);
  EXPECT_EQ(text->Points.first(), QPointF(100, -64));

  cad.setReverseY(false);
  EXPECT_EQ(cad.AddText(canvas, QStringLiteral("B1"), 100, 50, 0)->Points.first(), QPointF(100, 50));
}

TEST_F(CADData, BlocksAndReferences) {
  TVeskCADBlock* main = cad.CreateBlock(QStringLiteral("Main"));
  TVeskCADBlock* part = cad.CreateBlock(QStringLiteral("Part"));
  cad.setBlock(part);
  Pen(0, 1, psSolid);
  cad.AddRectangle(canvas, QPointF(0, 0), QPointF(40, 20));
  EXPECT_EQ(part->Entities.size(), 1u);
  EXPECT_TRUE(cad.CADImage().layouts.front()->Entities.empty());
  cad.AddBlockEntities(part);
  cad.AddBlockEntities(part);  // a block of that name exists
  EXPECT_EQ(cad.CADImage().blockTable.size(), 1u);

  const TVeskCADEntity* atSize = cad.InsertBlock(part, 0, 0, 0, 0, 0, main);
  ASSERT_TRUE(atSize);
  EXPECT_EQ(atSize->ScaleX, 1);
  EXPECT_EQ(atSize->ScaleY, 1);
  const TVeskCADEntity* scaled = cad.InsertBlock(part, 5, 5, 80, 10, 30, main);
  EXPECT_EQ(scaled->ScaleX, 2);
  EXPECT_EQ(scaled->ScaleY, 0.5);
  EXPECT_EQ(main->Entities.size(), 2u);
  EXPECT_EQ(cad.InsertBlock(part, 0, 0, 1, 1, 0, nullptr), nullptr);

  cad.setBlock(nullptr);
  EXPECT_TRUE(cad.InsertBlockScaledToSize(main, 0, 0, 0, 0, 0));
  EXPECT_EQ(cad.CADImage().layouts.front()->Entities.size(), 1u);
  EXPECT_FALSE(cad.AddEntityToLayout(std::make_unique<TVeskCADEntity>(), QStringLiteral("No such layout")));
}

TEST_F(CADData, DXFReadsBackWithEntitiesLayersAndLineTypes) {
  StartDrawing();
  cad.setReverseY(true);
  Pen(0x0000FF, 1, psSolid);
  cad.AddLine(canvas, QPointF(10, 20), QPointF(30, 20));
  Pen(0x00FF00, 1, psDashDot);
  cad.AddRectangle(canvas, QPointF(0, 0), QPointF(50, 25));
  Pen(0xFF0000, 1, psDot);
  cad.AddFilledRectangle(canvas, QPointF(60, 0), QPointF(70, 10));
  cad.AddCircle(canvas, QPointF(5, 5), 3);
  cad.AddText(canvas, QStringLiteral("Span 1 \u00B0"), 100, 50, 90);
  Pen(0, 1, psClear);
  cad.AddLine(canvas, QPointF(0, 0), QPointF(1, 1));
  TVeskCADBlock* part = cad.CreateBlock(QStringLiteral("Beam_Block_1"));
  cad.setBlock(part);
  Pen(0, 1, psDashDotDot);
  cad.AddLine(canvas, QPointF(0, 0), QPointF(10, 0));
  cad.setBlock(nullptr);
  cad.AddBlockEntities(part);
  cad.InsertBlockScaledToSize(part, 7, 8, 20, 0, 45);

  cad.setFileName(Path("drawing.dxf"));
  cad.SaveToFile();
  const DxfReadBack r = Read(Path("drawing.dxf"));

  ASSERT_TRUE(r.layers.count("Beam_B1"));
  EXPECT_EQ(r.layers.at("Beam_B1"), 21);
  struct LineTypeCase {
    const char* name;
    std::vector<double> dashes;
  } lineTypes[] = {
      {"psSolid", {}},
      {"psDash", {25, -12.5}},
      {"psDot", {4, -12.5}},
      {"psDashDot", {25, -12.5, 4, -12.5}},
      {"psDashDotDot", {25, -12.5, 4, -12.5, 4, -12.5}},
  };
  for (const LineTypeCase& t : lineTypes) {
    SCOPED_TRACE(t.name);
    ASSERT_TRUE(r.lineTypes.count(t.name));
    EXPECT_EQ(r.lineTypes.at(t.name), t.dashes);
  }

  // The blocks come before the entities.
  ASSERT_EQ(std::count(r.blocks.begin(), r.blocks.end(), "Beam_Block_1"), 1);
  const DxfReadBack::Entity* inBlock = r.Find("polyline", 1);
  ASSERT_TRUE(inBlock);
  EXPECT_EQ(inBlock->block, "Beam_Block_1");
  EXPECT_EQ(inBlock->lineType, "psDashDotDot");

  const DxfReadBack::Entity* line = r.Find("polyline", 2);
  ASSERT_TRUE(line);
  EXPECT_EQ(line->layer, "Beam_B1");
  EXPECT_EQ(line->lineType, "psSolid");
  EXPECT_EQ(line->color, 1);
  EXPECT_EQ(line->flags & 1, 1);  // closed
  EXPECT_EQ(line->points, (std::vector<std::pair<double, double>>{{10, -20}, {30, -20}}));  // y reversed

  const DxfReadBack::Entity* rect = r.Find("polyline", 3);
  ASSERT_TRUE(rect);
  EXPECT_EQ(rect->lineType, "psDashDot");
  EXPECT_EQ(rect->points, (std::vector<std::pair<double, double>>{{0, 0}, {50, 0}, {50, -25}, {0, -25}}));

  const DxfReadBack::Entity* clear = r.Find("polyline", 4);
  ASSERT_TRUE(clear);
  EXPECT_EQ(clear->lineType, "psSolid");  // pens without a line type draw solid

  const DxfReadBack::Entity* fill = r.Find("hatch");
  ASSERT_TRUE(fill);
  EXPECT_EQ(fill->flags, 1);  // solid
  EXPECT_EQ(fill->color, 5);
  EXPECT_EQ(fill->lineType, "psDot");
  EXPECT_EQ(fill->points, (std::vector<std::pair<double, double>>{{60, 0}, {70, 0}, {70, -10}, {60, -10}}));

  const DxfReadBack::Entity* circle = r.Find("circle");
  ASSERT_TRUE(circle);
  EXPECT_EQ(circle->points.front(), std::make_pair(5.0, -5.0));
  EXPECT_EQ(circle->radius, 3);
  EXPECT_EQ(circle->layer, "Beam_B1");

  const DxfReadBack::Entity* text = r.Find("text");
  ASSERT_TRUE(text);
  EXPECT_EQ(text->text, "Span 1 \\U+00B0");
  EXPECT_DOUBLE_EQ(text->height, 14);
  EXPECT_EQ(text->points.front(), std::make_pair(100.0, -64.0));
  EXPECT_NEAR(text->angle, M_PI / 2, 1e-9);
  EXPECT_EQ(text->style, "Liberation Sans");

  const DxfReadBack::Entity* insert = r.Find("insert");
  ASSERT_TRUE(insert);
  EXPECT_EQ(insert->name, "Beam_Block_1");
  EXPECT_EQ(insert->points.front(), std::make_pair(7.0, -8.0));
  EXPECT_DOUBLE_EQ(insert->scaleX, 2);
  EXPECT_DOUBLE_EQ(insert->scaleY, 1);
  EXPECT_DOUBLE_EQ(insert->angle, 45);
  EXPECT_TRUE(insert->block.empty());
}

TEST_F(CADData, PictureFormats) {
  StartDrawing();
  Pen(0x0000FF, 2, psSolid);
  cad.AddRectangle(canvas, QPointF(0, 0), QPointF(200, 100));
  cad.AddFilledRectangle(canvas, QPointF(20, 20), QPointF(80, 60));
  cad.AddText(canvas, QStringLiteral("Label"), 100, 50, 0);

  cad.setExportClass(cet_PNG);
  cad.setFileName(Path("drawing.png"));
  cad.SaveToFile();
  const QImage png(Path("drawing.png"));
  ASSERT_FALSE(png.isNull());
  EXPECT_GT(png.width(), png.height());
  EXPECT_EQ(png.pixelColor(png.width() / 4, png.height() / 2), QColor(Qt::red));  // the filled rectangle

  cad.setExportClass(cet_SVG);
  cad.setFileName(Path("drawing.svg"));
  cad.SaveToFile();
  QSvgRenderer svg(Path("drawing.svg"));
  EXPECT_TRUE(svg.isValid());
  auto svgText = [this](const char* name) {
    QFile f(Path(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  };
  EXPECT_TRUE(svgText("drawing.svg").contains("<title>drawing</title>")) << "titled with the file's name";
  // Written through a temporary file: the title given.
  cad.setFileName(Path(".plan-a1B2c3.svg"));
  cad.setTitle(QStringLiteral("J1_Ground plan"));
  cad.SaveToFile();
  EXPECT_TRUE(svgText(".plan-a1B2c3.svg").contains("<title>J1_Ground plan</title>"));
  cad.setTitle(QString());

  cad.setExportClass(cet_PDF);
  cad.setFileName(Path("drawing.pdf"));
  cad.SaveToFile();
  QFile pdf(Path("drawing.pdf"));
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  EXPECT_TRUE(pdf.read(5) == "%PDF-");
}

// DWG alone has no writer here.
TEST_F(CADData, FormatsWithoutAWriterAreRefused) {
  StartDrawing();
  cad.AddLine(canvas, QPointF(0, 0), QPointF(1, 1));
  for (CADExportTypeSet f : {cet_DXF, cet_HPGL, cet_PDF, cet_CGM, cet_SVG, cet_SWF, cet_PNG, cet_EMF, cet_WMF})
    EXPECT_TRUE(CADExportAvailable(f)) << int(f);
  struct Case {
    CADExportTypeSet format;
    const char* message;
  } cases[] = {
      {cet_DWG, "Drawings cannot be saved as DWG files: no library on this system writes them. Please choose DXF, "
                "HPGL, PDF, CGM, SVG, SWF, EMF, WMF or PNG."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    EXPECT_FALSE(CADExportAvailable(c.format));
    cad.setExportClass(c.format);
    cad.setFileName(Path("refused") + GetExportFileExtension(c.format));
    try {
      cad.SaveToFile();
      ADD_FAILURE() << "saved";
    } catch (const ECADExportError& e) {
      EXPECT_EQ(e.message().toStdString(), c.message);
    }
    EXPECT_FALSE(QFile::exists(cad.fileName()));
  }
}

// The $ACADVER a DXF file's header names.
QByteArray ACADVer(const QByteArray& dxf) {
  const QList<QByteArray> lines = dxf.split('\n');
  for (qsizetype i = 0; i + 3 < lines.size(); ++i)
    if (lines[i].trimmed() == "9" && lines[i + 1].trimmed() == "$ACADVER") return lines[i + 3].trimmed();
  return {};
}

// DXF 2004 and 2007 are written as the versions their entries name (dxflib
// writes 2000 alone; ezdxf converts its file in a child process): read
// back by ezdxf and by dxflib as that version, and by the program's reader
// with every entity, the text's degree sign in each (it read "\U+00B0").
TEST_F(CADData, DXFIsWrittenInTheVersionAsked) {
  StartDrawing();
  cad.AddLine(canvas, QPointF(10, 20), QPointF(30, 20));
  cad.AddRectangle(canvas, QPointF(0, 0), QPointF(50, 25));
  cad.AddCircle(canvas, QPointF(5, 5), 3);
  cad.AddText(canvas, QStringLiteral("Span 1 \u00B0"), 100, 50, 0);
  const QStringList entities = {QStringLiteral("LWPOLYLINE Beam_B1"), QStringLiteral("LWPOLYLINE Beam_B1"),
                                QStringLiteral("CIRCLE Beam_B1"), QStringLiteral("TEXT Beam_B1")};
  for (TVeskDXFVersion version : {TVeskDXFVersion::R2000, TVeskDXFVersion::R2004, TVeskDXFVersion::R2007}) {
    SCOPED_TRACE(DXFVersionName(version).toStdString());
    // A name that would read as an option never reaches the converter.
    const QString file = Path("--version.dxf");
    SaveCADDrawingToFile(cad.CADImage(), cet_DXF, file, QString(), version);
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(ACADVer(f.readAll()), DXFVersionCode(version));
    const ezdxf_readback::Read ezdxf = ezdxf_readback::EzdxfRead(file);
    ASSERT_TRUE(ezdxf.failure.isEmpty()) << ezdxf.failure.toStdString();
    EXPECT_EQ(ezdxf.version, QString::fromLatin1(DXFVersionCode(version)));
    EXPECT_EQ(ezdxf.entities, entities);
    EXPECT_EQ(ezdxf.texts, QStringList{QStringLiteral("Span 1 \u00B0")});
    // The later versions were audited before they were saved: ezdxf's audit
    // of the file read again mends nothing (dxflib's 2000 file, read as it
    // is, needs its owner handles mended).
    if (version != TVeskDXFVersion::R2000) {
      EXPECT_EQ(ezdxf.fixes, 0) << ezdxf.fixed.join(u'|').toStdString();
      EXPECT_EQ(ezdxf.errors, 0);
    }
    const DxfReadBack r = Read(file);
    EXPECT_TRUE(r.layers.count("Beam_B1"));
    ASSERT_TRUE(r.Find("circle"));
    EXPECT_EQ(r.Find("circle")->radius, 3);
    auto image = LoadCADImageFile(file);
    ASSERT_TRUE(image && image->LoadFromFile(file));
    QStringList kinds, texts;
    for (const auto& e : image->drawing().layouts.front()->Entities) {
      kinds << QString::number(e->Kind);
      if (e->Kind == cek_Text) texts << e->Text;
    }
    EXPECT_EQ(kinds.size(), 4);
    EXPECT_EQ(texts, QStringList{QStringLiteral("Span 1 \u00B0")});
  }
  // What the converter cannot read is refused naming the file and why.
  try {
    ConvertDXFVersion("0\nSECTION\n2\nENTITIES\n0\nLINE\n10\nx\n", TVeskDXFVersion::R2004, Path("refused.dxf"));
    ADD_FAILURE() << "converted";
  } catch (const EFileWriteError& e) {
    EXPECT_TRUE(e.message().startsWith(
        QStringLiteral("Cannot save file \"%1\": the converter to DXF 2004 failed: ").arg(Path("refused.dxf"))))
        << e.message().toStdString();
  }
}

// A conversion its caller cancels stops the converter and leaves the file
// as it was, byte for byte; one left to run saves it. A save that fails
// as the file is written leaves it too.
TEST_F(CADData, ACancelledOrFailedConversionKeepsTheOldFile) {
  StartDrawing();
  cad.AddLine(canvas, QPointF(10, 20), QPointF(30, 20));
  const QString file = Path("plan.dxf");
  const QByteArray old = "the plan saved before";
  {
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(old);
  }
  const auto bytes = [&] {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  };
  int asked = 0;
  EXPECT_THROW(SaveCADDrawingToFile(cad.CADImage(), cet_DXF, file, QString(), TVeskDXFVersion::R2004,
                                    [&] { return ++asked > 0; }),
               EDXFConversionCancelled);
  EXPECT_GE(asked, 1);
  EXPECT_EQ(bytes(), old);
  {
    VeskFileWriterInUse failing([](const QString&, const QByteArray&) { return QStringLiteral("No space left on device"); });
    try {
      SaveCADDrawingToFile(cad.CADImage(), cet_DXF, file, QString(), TVeskDXFVersion::R2007);
      ADD_FAILURE() << "saved";
    } catch (const EFileWriteError& e) {
      EXPECT_EQ(e.message(), QStringLiteral("Cannot save file \"%1\": No space left on device").arg(file));
    }
  }
  EXPECT_EQ(bytes(), old);
  SaveCADDrawingToFile(cad.CADImage(), cet_DXF, file, QString(), TVeskDXFVersion::R2004, [] { return false; });
  EXPECT_EQ(ACADVer(bytes()), "AC1018");
}

TEST_F(CADData, FailedWriteIsReported) {
  StartDrawing();
  cad.AddLine(canvas, QPointF(0, 0), QPointF(1, 1));
  for (CADExportTypeSet format : {cet_DXF, cet_HPGL, cet_CGM, cet_SVG, cet_SWF, cet_PDF, cet_PNG, cet_EMF, cet_WMF}) {
    cad.setExportClass(format);
    cad.setFileName(Path("missing/drawing") + GetExportFileExtension(format));
    EXPECT_THROW(cad.SaveToFile(), EFileWriteError) << int(format);
  }
}

}  // namespace

namespace {

// Reading CAD files back: pictures and imported blocks.
struct CADFiles : CADData {
  // A drawing of one red filled rectangle, model space, written as DXF.
  QString FilledRectangleFile(const char* name, double w, double h, CADExportTypeSet format = cet_DXF) {
    VeskCADDataClass out(nullptr);
    TVeskCanvas pen;
    pen.setPen(TVeskPen{0x0000FF, 1, psSolid, pmCopy});
    out.AddFilledRectangle(pen, QPointF(0, 0), QPointF(w, h));
    out.setExportClass(format);
    out.setFileName(Path(name));
    out.SaveToFile();
    return out.fileName();
  }
  // A file of these bytes in the test's folder, and an image of its kind
  // for it, not yet read.
  std::unique_ptr<TVeskCADImage> Written(const QString& file, const QByteArray& bytes) {
    QFile f(file);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) return nullptr;
    f.close();
    return LoadCADImageFile(file);
  }
  QImage Drawn(const QString& file, const TRect& rect) {
    QImage image(200, 200, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    TVeskCanvas target;
    target.Attach(&painter);
    DrawPictureFile(target, rect, file);
    target.Detach();
    return image;
  }
  // A DXF file of these groups, one a line.
  template <size_t N>
  QString WriteGroups(const char* name, const char* const (&groups)[N]) {
    QStringList lines;
    for (const char* g : groups) lines << QString::fromLatin1(g);
    QFile out(Path(name));
    if (out.open(QIODevice::WriteOnly)) out.write((lines.join(u'\n') + u'\n').toLatin1());
    return out.fileName();
  }
  static bool Red(const QImage& image, int x, int y) { return image.pixelColor(x, y) == QColor(Qt::red); }
  static bool White(const QImage& image, int x, int y) { return image.pixelColor(x, y) == QColor(Qt::white); }
};

TEST_F(CADFiles, ImageKindsByExtension) {
  const QString dxf = FilledRectangleFile("upper.DXF", 10, 10);
  ASSERT_TRUE(LoadCADImageFile(dxf));
  EXPECT_EQ(LoadCADImageFile(dxf)->kind(), TVeskCADImage::cik_DXF);
  EXPECT_FALSE(LoadCADImageFile(Path("absent.dxf")));
  QFile dwg(Path("logo.dwg"));
  ASSERT_TRUE(dwg.open(QIODevice::WriteOnly));
  dwg.write("AC1018");
  dwg.close();
  EXPECT_FALSE(LoadCADImageFile(dwg.fileName()));  // no reader for it here
  SelectFirstNonEmptyLayout(nullptr);
}

// A file as another program writes it: a layer that does not plot (290 0)
// beside one that does, an entity whose own 290 is not a layer's, and the
// header's measurement and units.
TEST_F(CADFiles, LayersKeepTheirPlotFlagAndTheDrawingItsUnits) {
  const char* groups[] = {"0", "SECTION", "2", "HEADER", "9", "$MEASUREMENT", "70", "0", "9", "$INSUNITS", "70", "2",
                          "0", "ENDSEC", "0", "SECTION", "2", "TABLES", "0", "TABLE", "2", "LAYER", "70", "2",
                          "0", "LAYER", "2", "Hidden", "70", "0", "62", "1", "6", "CONTINUOUS", "290", "0",
                          "0", "LAYER", "2", "Shown", "70", "0", "62", "3", "6", "CONTINUOUS",
                          "0", "ENDTAB", "0", "ENDSEC", "0", "SECTION", "2", "ENTITIES",
                          "0", "LINE", "8", "Shown", "290", "0", "10", "0", "20", "0", "11", "12", "21", "0",
                          "0", "ENDSEC", "0", "EOF"};
  const QString file = WriteGroups("other.dxf", groups);
  TVeskCADImage image(TVeskCADImage::cik_DXF);
  ASSERT_TRUE(image.LoadFromFile(file));
  const TVeskCADDrawing& d = image.drawing();
  ASSERT_TRUE(d.FindLayer(QStringLiteral("Hidden")) && d.FindLayer(QStringLiteral("Shown")));
  EXPECT_FALSE(d.FindLayer(QStringLiteral("Hidden"))->Plot);
  EXPECT_TRUE(d.FindLayer(QStringLiteral("Shown"))->Plot);
  EXPECT_EQ(d.insUnits, 2);
  EXPECT_EQ(d.measurement, 0);
  EXPECT_DOUBLE_EQ(d.MillimetresPerUnit(), 304.8);  // feet
  // Written and read again: the same flags and units.
  SaveCADDrawingToFile(d, cet_DXF, Path("again.dxf"));
  TVeskCADImage again(TVeskCADImage::cik_DXF);
  ASSERT_TRUE(again.LoadFromFile(Path("again.dxf")));
  EXPECT_FALSE(again.drawing().FindLayer(QStringLiteral("Hidden"))->Plot);
  EXPECT_TRUE(again.drawing().FindLayer(QStringLiteral("Shown"))->Plot);
  EXPECT_EQ(again.drawing().insUnits, 2);
  EXPECT_EQ(again.drawing().measurement, 0);
  // A drawing made here says nothing of units: millimetres, as before.
  EXPECT_DOUBLE_EQ(TVeskCADDrawing().MillimetresPerUnit(), 1);
}

// Curves become parts as the file is read: an arc and an ellipse by parts
// of a whole turn, a spline by parts of each span between its knots.
TEST_F(CADFiles, CurvesAreCutIntoTheirParts) {
  const char* groups[] = {
      "0", "SECTION", "2", "ENTITIES",
      // A quarter of a circle of radius 10.
      "0", "ARC", "8", "0", "10", "0", "20", "0", "40", "10", "50", "0", "51", "90",
      // A whole ellipse 20 wide and 10 high.
      "0", "ELLIPSE", "8", "0", "10", "0", "20", "0", "11", "10", "21", "0", "40", "0.5", "41", "0", "42",
      "6.283185307179586",
      // A cubic of one span: a Bezier curve through (0, 0) and (10, 0).
      "0", "SPLINE", "8", "0", "70", "8", "71", "3", "72", "8", "73", "4", "74", "0", "40", "0", "40", "0", "40",
      "0", "40", "0", "40", "1", "40", "1", "40", "1", "40", "1", "10", "0", "20", "0", "10", "0", "20", "10", "10",
      "10", "20", "10", "10", "10", "20", "0",
      // A quadratic without knots, and a spline of fit points only.
      "0", "SPLINE", "8", "0", "70", "8", "71", "2", "72", "0", "73", "3", "74", "0", "10", "0", "20", "0", "10", "5",
      "20", "10", "10", "10", "20", "0",
      "0", "SPLINE", "8", "0", "70", "8", "71", "3", "72", "0", "73", "0", "74", "3", "11", "0", "21", "0", "11", "1",
      "21", "2", "11", "2", "21", "0",
      "0", "ENDSEC", "0", "EOF"};
  const QString file = WriteGroups("curves.dxf", groups);
  const auto near = [](const QPointF& a, const QPointF& b) { return std::hypot(a.x() - b.x(), a.y() - b.y()) < 1e-6; };
  struct Case {
    TVeskCADCurveParts parts;
    int arc, ellipse, cubic, quadratic;
  } cases[] = {
      // 90 / 10 + 1, 36 + 1, 8 + 1 and 8 + 1 points.
      {{}, 10, 37, 9, 9},
      // 90 / 45 + 1, 8 + 1, 6 + 1 and 6 + 1.
      {{8, 6}, 3, 9, 7, 7},
      // Below 5 the least: 90 / 72 rounds up to 2 parts, 5 + 1, 5 + 1.
      {{1, 1}, 3, 6, 6, 6},
  };
  for (const Case& c : cases) {
    TVeskCADImage image(TVeskCADImage::cik_DXF);
    image.curveParts = c.parts;
    ASSERT_TRUE(image.LoadFromFile(file));
    const auto& e = image.drawing().layouts[0]->Entities;
    ASSERT_EQ(e.size(), 5u);
    const QList<QPointF>&arc = e[0]->Points, &ellipse = e[1]->Points, &cubic = e[2]->Points,
                          &quadratic = e[3]->Points;
    EXPECT_EQ(arc.size(), c.arc) << c.parts.circle;
    EXPECT_TRUE(near(arc.first(), QPointF(10, 0)) && near(arc.last(), QPointF(0, 10)));
    EXPECT_EQ(ellipse.size(), c.ellipse);
    EXPECT_TRUE(near(ellipse.first(), QPointF(10, 0)) && near(ellipse.last(), QPointF(10, 0)));
    EXPECT_EQ(cubic.size(), c.cubic) << c.parts.spline;
    EXPECT_TRUE(near(cubic.first(), QPointF(0, 0)) && near(cubic.last(), QPointF(10, 0)));
    EXPECT_EQ(quadratic.size(), c.quadratic);
    EXPECT_TRUE(near(quadratic.last(), QPointF(10, 0)));
    EXPECT_EQ(e[4]->Points, (QList<QPointF>{QPointF(0, 0), QPointF(1, 2), QPointF(2, 0)}));
  }
  // At the middle of its span a cubic Bezier is (P0 + 3 P1 + 3 P2 + P3) / 8
  // = (5, 7.5), the quadratic (P0 + 2 P1 + P2) / 4 = (5, 5); the ellipse's
  // quarter turn is its minor axis' end (0, 5).
  TVeskCADImage image(TVeskCADImage::cik_DXF);
  ASSERT_TRUE(image.LoadFromFile(file));
  const auto& e = image.drawing().layouts[0]->Entities;
  EXPECT_TRUE(near(e[2]->Points[4], QPointF(5, 7.5))) << e[2]->Points[4].x() << " " << e[2]->Points[4].y();
  EXPECT_TRUE(near(e[3]->Points[4], QPointF(5, 5)));
  EXPECT_TRUE(near(e[1]->Points[9], QPointF(0, 5)));
  EXPECT_EQ(image.drawing().Extents(), QRectF(-10, -5, 20, 15));
}

// A polyline's bulges are arcs: tan(90 / 4 degrees) = 0.41421356 bends the
// segment from (10, 0) to (0, 10) into a quarter turn about the origin,
// 9 parts of 36 a turn; on a closed polyline's last vertex a bulge of -1
// bends its closing segment into a half turn, clockwise, 18 parts.
TEST_F(CADFiles, PolylineBulgesAreArcs) {
  const char* groups[] = {"0",  "SECTION", "2",  "ENTITIES", "0",  "LWPOLYLINE", "8",  "0",  "90", "2",
                          "70", "0",       "10", "10",       "20", "0",          "42", "0.41421356237309503",
                          "10", "0",       "20", "10",       "0",  "LWPOLYLINE", "8",  "0",  "90", "2",
                          "70", "1",       "10", "0",        "20", "0",          "10", "20", "20", "0",
                          "42", "-1",      "0",  "ENDSEC",   "0",  "EOF"};
  const QString file = WriteGroups("bulges.dxf", groups);
  TVeskCADImage image(TVeskCADImage::cik_DXF);
  ASSERT_TRUE(image.LoadFromFile(file));
  const auto& e = image.drawing().layouts[0]->Entities;
  ASSERT_EQ(e.size(), 2u);
  const QList<QPointF>& quarter = e[0]->Points;
  ASSERT_EQ(quarter.size(), 10);
  for (const QPointF& p : quarter) EXPECT_NEAR(std::hypot(p.x(), p.y()), 10, 1e-9);
  EXPECT_NEAR(quarter[4].x(), 10 * std::cos(40 * std::numbers::pi / 180), 1e-9);  // 4 parts of 10 degrees
  EXPECT_EQ(quarter.last(), QPointF(0, 10));
  // From (20, 0) back to (0, 0) clockwise about (10, 0): through (10, -10).
  const QList<QPointF>& closed = e[1]->Points;
  ASSERT_EQ(closed.size(), 2 + 17);
  EXPECT_NEAR(closed[2 + 8].x(), 10, 1e-9);
  EXPECT_NEAR(closed[2 + 8].y(), -10, 1e-9);
  EXPECT_TRUE(e[1]->Closed);
}

// The header's limits are the model's box; with the drawing box set only
// the box is drawn, fitted as the whole picture: a line from (0, 50) to
// (200, 50) in a box of 100 x 100 drawn into 100 x 100 pixels of a 200 x 100
// picture crosses the box and stops at its edge.
TEST_F(CADFiles, TheDrawingBoxIsTheLimitsAndOnlyItIsDrawn) {
  const char* groups[] = {"0",  "SECTION", "2",  "HEADER", "9",  "$LIMMIN", "10", "0",   "20", "0",
                          "9",  "$LIMMAX", "10", "100",    "20", "100",     "0",  "ENDSEC", "0",  "SECTION",
                          "2",  "ENTITIES", "0", "LINE",   "8",  "0",       "62", "1",   "10", "0",
                          "20", "50",      "11", "200",    "21", "50",      "0",  "ENDSEC", "0",  "EOF"};
  const QString file = WriteGroups("limits.dxf", groups);
  TVeskCADImage image(TVeskCADImage::cik_DXF);
  ASSERT_TRUE(image.LoadFromFile(file));
  TVeskCADDrawing& d = image.drawing();
  EXPECT_EQ(d.modelLimits, QRectF(0, 0, 100, 100));
  EXPECT_EQ(d.LayoutBox(0), QRectF(0, 0, 100, 100));
  EXPECT_EQ(d.LayoutBox(1), QRectF());  // no paper space
  EXPECT_EQ(image.size(), QSizeF(200, 0));  // no box yet: the line's extent
  d.drawingBox = d.LayoutBox(0);
  EXPECT_EQ(image.size(), QSizeF(100, 100));
  EXPECT_EQ(d.Extents(), QRectF(0, 50, 200, 0));  // the entities' own extent stays
  QImage picture(200, 100, QImage::Format_RGB32);
  picture.fill(Qt::white);
  {
    QPainter painter(&picture);
    d.Render(painter, QRectF(0, 0, 100, 100));
  }
  EXPECT_FALSE(White(picture, 50, 50));
  EXPECT_TRUE(White(picture, 150, 50));  // beyond the box
  // A drawing without limits has its extent as its box.
  TVeskCADDrawing bare;
  EXPECT_EQ(bare.LayoutBox(0), QRectF());
  EXPECT_EQ(bare.Frame(), QRectF());
}

// Paragraph texts become one text a paragraph without their format codes:
// at the top left corner (0, 100) and 10 high the first baseline is 10
// below it, the next 5/3 x 10 = 16.667 lower; one centred on (50, 50), 6 high
// and 3 letters (0.6 x 6 x 3 = 10.8 wide), starts at (44.6, 47); one whose
// direction is straight up turns its first baseline, 5 below (0, 0), to
// (5, 0).
TEST_F(CADFiles, ParagraphTextsAreLinesOfText) {
  const char* groups[] = {"0", "SECTION", "2", "ENTITIES",
                          "0", "MTEXT", "8", "0", "10", "0", "20", "100", "40", "10", "71", "1", "3",
                          "{\\fArial|b1;Ground}\\Pfloor\\~", "1", "\\S1^2; plan",
                          "0", "MTEXT", "8", "0", "10", "50", "20", "50", "40", "6", "71", "5", "1", "Mid",
                          "0", "MTEXT", "8", "0", "10", "0", "20", "0", "11", "0", "21", "1", "40", "5", "71", "1", "1",
                          "Up",
                          "0", "ENDSEC", "0", "EOF"};
  const QString file = WriteGroups("mtext.dxf", groups);
  TVeskCADImage image(TVeskCADImage::cik_DXF);
  ASSERT_TRUE(image.LoadFromFile(file));
  const auto& e = image.drawing().layouts[0]->Entities;
  ASSERT_EQ(e.size(), 4u);
  const auto near = [](const QPointF& a, const QPointF& b) { return std::hypot(a.x() - b.x(), a.y() - b.y()) < 1e-6; };
  EXPECT_EQ(e[0]->Text, QStringLiteral("Ground"));
  EXPECT_TRUE(near(e[0]->Points.first(), QPointF(0, 90)));
  EXPECT_EQ(e[1]->Text, QStringLiteral("floor 1/2 plan"));
  EXPECT_TRUE(near(e[1]->Points.first(), QPointF(0, 90 - 50.0 / 3)));
  EXPECT_DOUBLE_EQ(e[1]->Height, 10);
  EXPECT_EQ(e[2]->Text, QStringLiteral("Mid"));
  EXPECT_TRUE(near(e[2]->Points.first(), QPointF(44.6, 47)));
  EXPECT_TRUE(near(e[3]->Points.first(), QPointF(5, 0)));
  EXPECT_NEAR(e[3]->Angle, 90, 1e-9);
  for (const auto& t : e) EXPECT_EQ(t->Kind, cek_Text);
}

TEST_F(CADFiles, PictureKeepsItsProportionsInsideTheRectangle) {
  struct Case {
    const char* what;
    CADExportTypeSet format;
    double w, h;
    TRect rect;
    TPoint inside, outside;
  } cases[] = {
      {"wide DXF in a square: bands above and below", cet_DXF, 100, 50, {0, 0, 200, 200}, {100, 100}, {100, 40}},
      {"tall DXF in a square: bands left and right", cet_DXF, 50, 100, {0, 0, 200, 200}, {100, 100}, {40, 100}},
      {"very wide DXF in a wide rectangle stays inside it", cet_DXF, 800, 100, {0, 50, 200, 150}, {100, 100}, {100, 80}},
      {"SVG picture", cet_SVG, 100, 50, {0, 0, 200, 200}, {100, 100}, {100, 40}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const QString file = FilledRectangleFile(c.format == cet_SVG ? "picture.svg" : "picture.dxf", c.w, c.h, c.format);
    const QImage image = Drawn(file, c.rect);
    EXPECT_TRUE(Red(image, c.inside.X, c.inside.Y));
    EXPECT_TRUE(White(image, c.outside.X, c.outside.Y));
    for (int x = 0; x < 200; x += 10) {  // nothing spills out of the rectangle
      EXPECT_TRUE(White(image, x, c.rect.Top - 2 < 0 ? 0 : c.rect.Top - 2) || c.rect.Top < 2);
      EXPECT_TRUE(White(image, x, c.rect.Bottom + 1 > 199 ? 199 : c.rect.Bottom + 1) || c.rect.Bottom > 197);
    }
  }
  EXPECT_TRUE(White(Drawn(Path("absent.dxf"), TRect{0, 0, 200, 200}), 100, 100));
}

// A section drawing a library names may be a FIFO, a folder or a huge file:
// none draws or imports anything. No reader opens a FIFO or a folder (a FIFO
// would block the window or the report for ever); a huge drawing is left to
// a reader the user watches. A normal drawing, through a link too, draws.
TEST_F(CADFiles, DrawingsThatAreNoReadableFileAreNeverOpenedAndDrawNothing) {
  TFifoReadWatch fifoDxf(Path("pipe.dxf")), fifoSvg(Path("pipe.svg"));
  ASSERT_TRUE(fifoDxf.made() && fifoSvg.made());
  ASSERT_TRUE(QDir().mkdir(Path("folder.dxf")));
  ASSERT_TRUE(QDir().mkdir(Path("folder.svg")));
  QFile huge(FilledRectangleFile("huge.dxf", 100, 100));
  ASSERT_TRUE(huge.resize(kLibraryFileSizeLimit + 1));  // still a drawing, sparse past its end
  for (const char* name : {"pipe.dxf", "pipe.svg", "folder.dxf", "folder.svg", "huge.dxf"}) {
    SCOPED_TRACE(name);
    const QString file = Path(name);
    if (file != huge.fileName()) {
      EXPECT_FALSE(LoadCADImageFile(file));
      for (auto kind : {TVeskCADImage::cik_DXF, TVeskCADImage::cik_SVG}) {
        TVeskCADImage image(kind);
        EXPECT_FALSE(image.LoadFromFile(file));
        EXPECT_TRUE(image.size().isEmpty());
      }
    }
    const QImage drawn = Drawn(file, TRect{0, 0, 200, 200});
    for (int y = 0; y < 200; y += 20)
      for (int x = 0; x < 200; x += 20) EXPECT_TRUE(White(drawn, x, y));
    VeskCADDataClass into(nullptr);
    into.ImportCADFile(TRect{0, 0, 100, 100}, file);
    EXPECT_TRUE(into.CADImage().blockTable.empty());
  }
  EXPECT_FALSE(fifoDxf.opened());
  EXPECT_FALSE(fifoSvg.opened());

  const QString section = FilledRectangleFile("section.dxf", 100, 100);
  ASSERT_TRUE(QFile::link(section, Path("linked.dxf")));
  EXPECT_TRUE(Red(Drawn(section, TRect{0, 0, 200, 200}), 100, 100));
  EXPECT_TRUE(Red(Drawn(Path("linked.dxf"), TRect{0, 0, 200, 200}), 100, 100));
}

// An SVG picture reads what it links (images, a style sheet) from its own
// folder and below, as a DXF drawing's images do, and names no file that
// depends on the folder the program runs in: the renderer itself would take
// an absolute path, a name leading out of the folder, and a style sheet
// from the process's current folder; a FIFO would block the print. An SVG
// picture linked as an image would read its own links past the check, so
// it is left out. Read as an image itself (which the image reader would
// draw with every link) the picture reads the same. The files read are
// those a backup of the picture keeps.
TEST_F(CADFiles, AnSvgPictureReadsWhatItLinksFromItsOwnFolderOnly) {
  const QString folder = Path("pictures");
  ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("/photos")));
  ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("/styles")));
  const auto picture = [](const QString& file, const QColor& colour) {
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(colour);
    return image.save(file);
  };
  const auto write = [](const QString& file, const QByteArray& bytes) {
    QFile f(file);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
  };
  ASSERT_TRUE(picture(folder + QStringLiteral("/photos/red.png"), Qt::red));
  ASSERT_TRUE(picture(Path("outside.png"), Qt::blue));
  ASSERT_TRUE(write(folder + QStringLiteral("/styles/post.css"), ".post { fill: #00ff00 }"));
  ASSERT_TRUE(write(folder + QStringLiteral("/photos/inner.svg"),
                    "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
                    "width=\"4\" height=\"4\"><image width=\"4\" height=\"4\" xlink:href=\"../../outside.png\"/></svg>"));
  TFifoReadWatch fifo(folder + QStringLiteral("/photos/pipe.png"));
  ASSERT_TRUE(fifo.made());
  // Six strips 30 wide: the post the style sheet colours, then the images.
  const QByteArray links[] = {"photos/red.png", "../outside.png", Path("outside.png").toUtf8(), "photos/pipe.png",
                              "photos/inner.svg"};
  QByteArray svg = "<?xml version=\"1.0\"?>\n<?xml-stylesheet type=\"text/css\" href=\"styles/post.css\"?>\n"
                   "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
                   "width=\"180\" height=\"30\" viewBox=\"0 0 180 30\">"
                   "<rect class=\"post\" x=\"0\" y=\"0\" width=\"30\" height=\"30\"/>";
  for (int i = 0; i < 5; ++i)
    svg += "<image x=\"" + QByteArray::number(30 * (i + 1)) + "\" y=\"0\" width=\"30\" height=\"30\" xlink:href=\"" +
           links[i] + "\"/>";
  svg += "</svg>";
  const QString file = folder + QStringLiteral("/section.svg");
  ASSERT_TRUE(write(file, svg));
  const QImage drawn = Drawn(file, TRect{0, 0, 180, 30});
  EXPECT_EQ(drawn.pixelColor(15, 15), QColor(Qt::green)) << "the style sheet beside the picture";
  EXPECT_TRUE(Red(drawn, 45, 15)) << "the image below the picture's folder";
  for (int x : {75, 105, 135, 165}) EXPECT_TRUE(White(drawn, x, 15)) << x;
  // Read as an image (a frame's or a footing's picture, a page's), as the
  // image reader draws one: at its own size, on nothing.
  const QImage image = ReadPictureImage(file);
  ASSERT_EQ(image.size(), QSize(180, 30));
  EXPECT_EQ(image.pixelColor(15, 15), QColor(Qt::green));
  EXPECT_EQ(image.pixelColor(45, 15), QColor(Qt::red));
  for (int x : {75, 105, 135, 165}) EXPECT_EQ(image.pixelColor(x, 15).alpha(), 0) << x;
  EXPECT_TRUE(ReadPictureImage(folder + QStringLiteral("/photos/pipe.png")).isNull());
  EXPECT_FALSE(fifo.opened());
  EXPECT_EQ(PictureLinkedFiles(file), (QStringList{QStringLiteral("styles/post.css"), QStringLiteral("photos/red.png")}));
  // Under another picture's name it is drawn by what it holds, and names
  // the same files, so that a backup keeps what it draws.
  const QString renamed = folder + QStringLiteral("/section-as.png");
  ASSERT_TRUE(write(renamed, svg));
  EXPECT_EQ(ReadPictureImage(renamed).pixelColor(45, 15), QColor(Qt::red));
  EXPECT_EQ(PictureLinkedFiles(renamed), PictureLinkedFiles(file));
  // A picture that links nothing, and one the reader cannot follow, link no file.
  EXPECT_TRUE(PictureLinkedFiles(folder + QStringLiteral("/photos/red.png")).isEmpty());
  ASSERT_TRUE(write(Path("broken.svg"), "<svg><image xlink:href=\"pictures/photos/red.png\"/><"));
  EXPECT_TRUE(PictureLinkedFiles(Path("broken.svg")).isEmpty());
  EXPECT_TRUE(White(Drawn(Path("broken.svg"), TRect{0, 0, 180, 30}), 15, 15));
  // The same picture compressed, as the image reader takes it by its name:
  // what it links cannot be checked, so it is not drawn.
  ASSERT_LT(svg.size(), 0xFFFF);
  const QByteArray gz = GzipStored(svg);
  for (const QString& name : {QStringLiteral("/section.svgz"), QStringLiteral("/section.svg.gz")}) {
    SCOPED_TRACE(name.toStdString());
    ASSERT_TRUE(write(folder + name, gz));
    const QImage compressed = ReadPictureImage(folder + name);
    for (int x : {75, 105, 135, 165})
      EXPECT_TRUE(compressed.isNull() || compressed.pixelColor(x, 15).alpha() == 0) << x;
    EXPECT_TRUE(PictureLinkedFiles(folder + name).isEmpty());
  }
  EXPECT_FALSE(fifo.opened());
}

// The folders of a test of what an SVG picture reads: the picture's own
// ("pictures"), one it must not reach ("outside", its "pipe.png" and
// "pipe.css" FIFOs whose watches see whether anything opened them) and the
// process's current folder while the test runs ("current", its FIFO
// "pipe.png" for a relative name read from there).
struct SvgPictureFolders : CADFiles {
  void SetUp() override {
    CADFiles::SetUp();
    for (const char* name : {"pictures", "outside", "current"}) ASSERT_TRUE(QDir().mkpath(Path(name)));
    for (const char* name : {"outside/pipe.png", "outside/pipe.css", "current/pipe.png"})
      ASSERT_TRUE(fifos.emplace_back(std::make_unique<TFifoReadWatch>(Path(name)))->made()) << name;
    ASSERT_TRUE(QDir::setCurrent(Path("current")));
  }
  void TearDown() override {
    QDir::setCurrent(previous);
    for (const auto& fifo : fifos) EXPECT_FALSE(fifo->opened()) << "a road opened a file outside the picture's folder";
  }
  static bool Write(const QString& file, const QByteArray& bytes) {
    QFile f(file);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
  }
  // A PNG picture of one colour.
  static QByteArray Png(int width, int height, const QColor& colour) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
  }
  // A picture 100 x 100 of these elements.
  static QByteArray Svg(const QByteArray& elements, const QByteArray& before = {}) {
    return "<?xml version=\"1.0\"?>\n" + before +
           "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
           "width=\"100\" height=\"100\" viewBox=\"0 0 100 100\">" +
           elements + "</svg>";
  }
  // An image over the left (x 0) or right (x 50) half.
  static QByteArray Image(int x, const QByteArray& href) {
    return "<image x=\"" + QByteArray::number(x) + "\" y=\"0\" width=\"50\" height=\"100\" xlink:href=\"" + href +
           "\"/>";
  }
  // The roads that open an SVG picture, each drawing it 100 x 100 on white
  // (white where nothing is drawn).
  struct Road {
    const char* name;
    QImage (*draw)(const QString& file);
  };
  static QImage OnWhite(const std::function<void(QPainter&)>& draw) {
    QImage image(100, 100, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    draw(painter);
    return image;
  }
  static const std::vector<Road>& Roads() {
    static const std::vector<Road> roads = {
        {"as a page's image",
         [](const QString& file) {
           const QImage picture = ReadPictureImage(file);
           return OnWhite([&](QPainter& p) { p.drawImage(QRectF(0, 0, 100, 100), picture); });
         }},
        {"as a drawing read by its name",
         [](const QString& file) {
           const auto image = ReadNamedDrawing(file, false);
           return OnWhite([&](QPainter& p) {
             if (image) image->Draw(p, QRectF(0, 0, 100, 100));
           });
         }},
        {"drawn into a rectangle", [](const QString& file) {
           return OnWhite([&](QPainter& p) {
             TVeskCanvas canvas;
             canvas.Attach(&p);
             DrawPictureFile(canvas, TRect{0, 0, 100, 100}, file);
             canvas.Detach();
           });
         }}};
    return roads;
  }
  QString previous = QDir::currentPath();
  std::vector<std::unique_ptr<TFifoReadWatch>> fifos;
};

// A picture's image holding an SVG picture (as a "data:" URL, plain or
// compressed, whatever its media type says) would be drawn by a renderer
// that reads what it links from anywhere: an absolute path, a name from the
// process's current folder, a style sheet. It is not drawn, on any road,
// whether the picture links files of its own or not; an image holding a
// raster picture is, and the picture links no file for a backup.
TEST_F(SvgPictureFolders, AnSvgPictureInsideAPictureIsNotDrawnAndReadsNothing) {
  const QByteArray outside = Path("outside").toUtf8();
  const QByteArray inner = "<?xml version=\"1.0\"?>\n<?xml-stylesheet type=\"text/css\" href=\"" + outside +
                           "/pipe.css\"?>\n"
                           "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
                           "width=\"50\" height=\"100\"><rect width=\"50\" height=\"100\" fill=\"#00ff00\"/>"
                           "<image width=\"50\" height=\"100\" xlink:href=\"" + outside + "/pipe.png\"/>"
                           "<image width=\"50\" height=\"100\" xlink:href=\"pipe.png\"/></svg>";
  ASSERT_TRUE(Write(Path("pictures/red.png"), Png(4, 4, Qt::red)));
  const struct {
    const char* what;
    QByteArray href;
  } inside[] = {{"plain, said to be PNG", "data:image/png;base64," + inner.toBase64()},
                {"compressed, said to be SVG", "data:image/svg+xml;base64," + GzipStored(inner).toBase64()},
                {"with no media type", "data:;base64," + inner.toBase64()}};
  const struct {
    const char* what;
    QByteArray href;
  } left[] = {{"a raster picture it holds", "data:image/png;base64," + Png(4, 4, Qt::red).toBase64()},
              {"a picture file beside it", "red.png"}};
  for (const auto& in : inside)
    for (const auto& l : left) {
      SCOPED_TRACE(std::string(in.what) + ", beside " + l.what);
      const QString file = Path("pictures/section.svg");
      ASSERT_TRUE(Write(file, Svg(Image(0, l.href) + Image(50, in.href))));
      for (const Road& road : Roads()) {
        SCOPED_TRACE(road.name);
        const QImage drawn = road.draw(file);
        EXPECT_EQ(drawn.pixelColor(25, 50), QColor(Qt::red));
        EXPECT_EQ(drawn.pixelColor(75, 50), QColor(Qt::white));
      }
      EXPECT_EQ(PictureLinkedFiles(file), l.href == "red.png" ? QStringList{QStringLiteral("red.png")} : QStringList());
    }
}

// Each image of a picture is decoded on its own: eight of one 4096 x 4096
// PNG file of 49 KB would take 8 x 64 MB = 512 MB. The images a picture
// holds and links are sized from their headers first, against the 256 MB
// one picture may take; over it the picture is not drawn, as a damaged one
// is not.
TEST_F(SvgPictureFolders, APictureWhoseImagesTakeTooMuchDecodedTogetherIsNotDrawn) {
  const QByteArray big = Png(4096, 4096, Qt::red);  // 4096 x 4096 x 4 bytes = 64 MB decoded
  ASSERT_TRUE(Write(Path("pictures/big.png"), big));
  const QByteArray held = "data:image/png;base64," + big.toBase64();
  const struct {
    int files, held;  // images of the file, and holding it
    bool drawn;
  } cases[] = {{1, 0, true}, {0, 1, true}, {8, 0, false}, {5, 0, false}, {0, 5, false}, {4, 1, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.files << " images of the file, " << c.held << " holding it");
    QByteArray images;
    for (int i = 0; i < c.files; ++i) images += Image(0, "big.png");
    for (int i = 0; i < c.held; ++i) images += Image(0, held);
    const QString file = Path("pictures/many.svg");
    ASSERT_TRUE(Write(file, Svg(images)));
    for (const Road& road : Roads()) {
      SCOPED_TRACE(road.name);
      EXPECT_EQ(road.draw(file).pixelColor(25, 50), c.drawn ? QColor(Qt::red) : QColor(Qt::white));
    }
  }
}

// The path of a picture's style sheet is written into its instruction as it
// is: a name (or the folder, or a link's target) holding "?>" and character
// references would end it and add an image naming a file outside the
// folder. A linked name of more than a plain file name's characters is not
// read; a folder's own "&" keeps its picture whole.
TEST_F(SvgPictureFolders, ALinkedNameOfMoreThanAFileNamesCharactersIsNotRead) {
  const QString added = QStringLiteral("?><image x='50' y='0' width='50' height='100' xlink:href='") +
                        Path("outside/pipe.png").replace(u'/', QStringLiteral("&#47;")) +
                        QStringLiteral("'><?x");
  const struct {
    QString folder, sheet, sheetLink, picture, href;  // the style sheet, else a link to it; the picture file
    bool styled, drawn;
  } cases[] = {
      {QStringLiteral("plain"), QStringLiteral("post.css"), {}, QStringLiteral("red.png"), QStringLiteral("red.png"),
       true, true},
      {QStringLiteral("R&D"), QStringLiteral("post.css"), {}, QStringLiteral("red.png"), QStringLiteral("red.png"),
       true, true},
      {QStringLiteral("linked"), QStringLiteral("post.css") + added, QStringLiteral("post.css"),
       QStringLiteral("red.png"), QStringLiteral("red.png"), false, true},
      {QStringLiteral("job") + added, QStringLiteral("post.css"), {}, QStringLiteral("red.png"),
       QStringLiteral("red.png"), false, true},
      {QStringLiteral("amp"), QStringLiteral("post.css"), {}, QStringLiteral("a&b.png"), QStringLiteral("a&amp;b.png"),
       true, false},
      {QStringLiteral("lt"), QStringLiteral("post.css"), {}, QStringLiteral("a<b.png"), QStringLiteral("a&lt;b.png"),
       true, false},
      {QStringLiteral("query"), QStringLiteral("post.css"), {}, QStringLiteral("a?b.png"), QStringLiteral("a?b.png"),
       true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.folder.toStdString());
    const QString folder = Path("pictures") + u'/' + c.folder;
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(Write(folder + u'/' + c.sheet, ".post { fill: #00ff00 }"));
    if (!c.sheetLink.isEmpty()) ASSERT_TRUE(QFile::link(c.sheet, folder + u'/' + c.sheetLink));
    ASSERT_TRUE(Write(folder + u'/' + c.picture, Png(4, 4, Qt::red)));
    const QString file = folder + QStringLiteral("/section.svg");
    const QByteArray sheet = (c.sheetLink.isEmpty() ? c.sheet : c.sheetLink).toUtf8();
    ASSERT_TRUE(Write(file, Svg("<rect class=\"post\" x=\"0\" y=\"0\" width=\"50\" height=\"100\"/>" +
                                    Image(50, c.href.toUtf8()),
                                "<?xml-stylesheet type=\"text/css\" href=\"" + sheet + "\"?>\n")));
    for (const Road& road : Roads()) {
      SCOPED_TRACE(road.name);
      const QImage drawn = road.draw(file);
      EXPECT_EQ(drawn.pixelColor(25, 50), c.styled ? QColor(Qt::green) : QColor(Qt::black));
      EXPECT_EQ(drawn.pixelColor(75, 50), c.drawn ? QColor(Qt::red) : QColor(Qt::white));
    }
    QStringList linked;
    if (c.styled) linked << QString::fromUtf8(sheet);
    if (c.drawn) linked << c.picture;
    EXPECT_EQ(PictureLinkedFiles(file), linked);
  }
}

// A picture naming a link to a file beside it links the file under the
// name it gives it, so that a backup keeps what the picture names; the
// link is still followed only within the folder.
TEST_F(SvgPictureFolders, ALinkedFileIsNamedAsThePictureNamesIt) {
  const QString folder = Path("pictures");
  ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("/photos")));
  ASSERT_TRUE(Write(folder + QStringLiteral("/real.png"), Png(4, 4, Qt::red)));
  ASSERT_TRUE(QFile::link(QStringLiteral("real.png"), folder + QStringLiteral("/alias.png")));
  ASSERT_TRUE(QFile::link(QStringLiteral("../real.png"), folder + QStringLiteral("/photos/alias.png")));
  ASSERT_TRUE(QFile::link(Path("outside/pipe.png"), folder + QStringLiteral("/out.png")));
  const QString file = folder + QStringLiteral("/section.svg");
  ASSERT_TRUE(Write(file, Svg(Image(0, "alias.png") + Image(50, "photos/alias.png") + Image(50, "out.png"))));
  for (const Road& road : Roads()) {
    SCOPED_TRACE(road.name);
    const QImage drawn = road.draw(file);
    EXPECT_EQ(drawn.pixelColor(25, 50), QColor(Qt::red));
    EXPECT_EQ(drawn.pixelColor(75, 50), QColor(Qt::red));
  }
  EXPECT_EQ(PictureLinkedFiles(file), (QStringList{QStringLiteral("alias.png"), QStringLiteral("photos/alias.png")}));
  // Through a link to the folder, the same names.
  ASSERT_TRUE(QFile::link(folder, Path("shortcut")));
  EXPECT_EQ(PictureLinkedFiles(Path("shortcut/section.svg")), PictureLinkedFiles(file));
}

TEST_F(CADFiles, ImportPlacesPaperSpaceAsABlockInTheRectangle) {
  // A front page template: a frame in paper space, a note in model space.
  VeskCADDataClass templ(nullptr);
  TVeskCanvas pen;
  auto paper = std::make_unique<TVeskCADLayout>();
  paper->Name = QStringLiteral("Layout1");
  templ.CADImage().layouts.push_back(std::move(paper));
  templ.AddLine(pen, QPointF(0, 0), QPointF(1, 1));  // model space
  templ.CADImage().currentLayout = 1;
  auto frame = std::make_unique<TVeskCADEntity>();
  frame->Points = {QPointF(10, 20), QPointF(50, 20), QPointF(50, 40), QPointF(10, 40)};
  frame->Closed = true;
  templ.AddEntityToLayout(std::move(frame), QStringLiteral("Layout1"));
  templ.setFileName(Path("template.dxf"));
  templ.SaveToFile();

  cad.setReverseY(true);
  cad.ImportCADFile(TRect{100, 200, 180, 240}, templ.fileName());
  const TVeskCADDrawing& d = cad.CADImage();
  ASSERT_EQ(d.blockTable.size(), 1u);
  const TVeskCADBlock* block = d.blockTable.front();
  EXPECT_EQ(block->Name, QStringLiteral("ImportBlock1"));
  ASSERT_EQ(block->Entities.size(), 1u);
  EXPECT_EQ(block->Base, QPointF(10, 20));
  ASSERT_EQ(d.layouts.front()->Entities.size(), 1u);
  const TVeskCADEntity& reference = *d.layouts.front()->Entities.front();
  EXPECT_EQ(reference.Kind, cek_Insert);
  EXPECT_EQ(reference.Block, block);
  EXPECT_EQ(reference.Points.first(), QPointF(100, -240));
  EXPECT_DOUBLE_EQ(reference.ScaleX, 2);  // 80 pixels for 40 units
  EXPECT_DOUBLE_EQ(reference.ScaleY, 2);
  // The frame now fills the rectangle, y reversed.
  EXPECT_EQ(d.Extents(), QRectF(QPointF(100, -240), QPointF(180, -200)));

  // A file with model space only brings nothing.
  VeskCADDataClass other(nullptr);
  other.ImportCADFile(TRect{0, 0, 10, 10}, FilledRectangleFile("model.dxf", 10, 10));
  EXPECT_TRUE(other.CADImage().blockTable.empty());
  EXPECT_TRUE(other.CADImage().layouts.front()->Entities.empty());
  other.ImportCADFile(TRect{0, 0, 10, 10}, Path("absent.dxf"));
}

}  // namespace

namespace {

// Damaged and hostile DXF files, each a run of group codes and values as a
// fuzzer found them: the reader refuses them with a reason, quickly, and
// the picture and import routines pass that on without drawing or adding
// anything.
QByteArray Dxf(const QByteArray& blocks, const QByteArray& entities) {
  return "0\nSECTION\n2\nBLOCKS\n" + blocks + "0\nENDSEC\n0\nSECTION\n2\nENTITIES\n" + entities +
         "0\nENDSEC\n0\nEOF\n";
}
QByteArray Block(const QByteArray& name, const QByteArray& body, const QByteArray& base = "0") {
  return "0\nBLOCK\n8\n0\n2\n" + name + "\n70\n0\n10\n" + base + "\n20\n0\n30\n0\n3\n" + name + "\n" + body +
         "0\nENDBLK\n8\n0\n";
}
QByteArray Insert(const QByteArray& name) { return "0\nINSERT\n8\n0\n2\n" + name + "\n10\n0\n20\n0\n30\n0\n"; }
QByteArray Line(const QByteArray& x = "1") { return "0\nLINE\n8\n0\n10\n0\n20\n0\n30\n0\n11\n" + x + "\n21\n1\n31\n0\n"; }
QByteArray Arc(const QByteArray& from, const QByteArray& to) {
  return "0\nARC\n8\n0\n10\n0\n20\n0\n30\n0\n40\n1\n50\n" + from + "\n51\n" + to + "\n";
}
// Blocks B0 .. B<levels-1>, each inserting the next one twice, the last a line.
QByteArray DoublingChain(int levels) {
  QByteArray blocks;
  for (int i = 0; i < levels; ++i) {
    const QByteArray next = "B" + QByteArray::number(i + 1);
    blocks += Block("B" + QByteArray::number(i), i + 1 < levels ? Insert(next) + Insert(next) : Line());
  }
  return blocks;
}
// A block P of a polyline of points, inserted count times in Q, Q count
// times in R, and so on for levels blocks, the last inserted once.
QByteArray InsertedPolyline(int points, int count, int levels) {
  QByteArray polyline = "0\nLWPOLYLINE\n8\n0\n90\n" + QByteArray::number(points) + "\n70\n0\n";
  for (int i = 0; i < points; ++i)
    polyline += "10\n" + QByteArray::number(i) + "\n20\n" + QByteArray::number(i % 7) + "\n";
  QByteArray blocks = Block("L0", polyline);
  for (int level = 1; level < levels; ++level) {
    QByteArray inserts;
    for (int i = 0; i < count; ++i) inserts += Insert("L" + QByteArray::number(level - 1));
    blocks += Block("L" + QByteArray::number(level), inserts);
  }
  return Dxf(blocks, Insert("L" + QByteArray::number(levels - 1)));
}
QByteArray FileBytesOf(const QString& file) {
  QFile f(file);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
// A viewport of paper space as a file writes it: its centre and size on the
// paper, the model's point at its centre and the model's height seen across
// it, then any other groups (twist 51, status 68, id 69).
QByteArray PaperViewport(QPointF centre, QSizeF size, QPointF seen, double viewHeight, const QByteArray& more = {}) {
  const auto group = [](int code, double v) { return QByteArray::number(code) + "\n" + QByteArray::number(v) + "\n"; };
  return "0\nVIEWPORT\n8\nVIEWS\n67\n1\n" + group(10, centre.x()) + group(20, centre.y()) + group(40, size.width()) +
         group(41, size.height()) + group(12, seen.x()) + group(22, seen.y()) + group(45, viewHeight) + more;
}
// A model of one polyline of points and that many viewports of it.
QByteArray ViewportsOverPolyline(int viewports, int points) {
  QByteArray entities = "0\nLWPOLYLINE\n8\n0\n90\n" + QByteArray::number(points) + "\n70\n0\n";
  for (int i = 0; i < points; ++i)
    entities += "10\n" + QByteArray::number(i) + "\n20\n" + QByteArray::number(i % 7) + "\n";
  for (int i = 0; i < viewports; ++i)
    entities += PaperViewport(QPointF(i, 0), QSizeF(1, 1), QPointF(points / 2, 3), 7);
  return Dxf("", entities);
}
// One entity in block T, inserted `inner` times in block R (along x, `dx`
// apart), R inserted `outer` times in the model (along y, `dy` apart).
QByteArray MetThroughTwoBlocks(const QByteArray& entity, int inner, int outer, int dx = 0, int dy = 0) {
  QByteArray r, model;
  for (int i = 0; i < inner; ++i) r += "0\nINSERT\n8\n0\n2\nT\n10\n" + QByteArray::number(i * dx) + "\n20\n0\n";
  for (int j = 0; j < outer; ++j) model += "0\nINSERT\n8\n0\n2\nR\n10\n0\n20\n" + QByteArray::number(j * dy) + "\n";
  return Dxf(Block("T", entity) + Block("R", r), model);
}
QByteArray Text(int letters, double height = 10) {
  return "0\nTEXT\n8\n0\n10\n0\n20\n0\n40\n" + QByteArray::number(height) + "\n1\n" + QByteArray(letters, 'W') + "\n";
}
QByteArray Solid(double side) {
  const QByteArray a = QByteArray::number(side);
  return "0\nSOLID\n8\n0\n10\n0\n20\n0\n11\n" + a + "\n21\n0\n12\n0\n22\n" + a + "\n13\n" + a + "\n23\n" + a + "\n";
}
QByteArray NestedChain(int levels) {
  QByteArray blocks;
  for (int i = 0; i < levels; ++i)
    blocks += Block("N" + QByteArray::number(i), i + 1 < levels ? Insert("N" + QByteArray::number(i + 1)) : Line());
  return blocks;
}

TEST_F(CADFiles, DamagedAndHostileDXFFilesAreRefusedWithAReason) {
  const struct {
    const char* what;
    QByteArray bytes;
    const char* reason;
  } cases[] = {
      {"a block inserting itself twice", Dxf(Block("A", Insert("A") + Insert("A")), Insert("A")), "inserts itself"},
      {"two blocks inserting each other", Dxf(Block("A", Insert("B")) + Block("B", Insert("A")), Line()),
       "inserts itself"},
      {"blocks doubling twenty-two times", Dxf(DoublingChain(22), Insert("B0")), "more than 4000000 entities"},
      // 10.9 KB: a 200-point polyline met 100 x 100 x 100 times, 201,010,100 points.
      {"a polyline met a million times through its blocks",
       FileBytesOf(QStringLiteral(ZURI_TEST_DATA_DIR "/hostile/nested-blocks-200pt.dxf")),
       "would draw more than 4000000 entities and points"},
      // 1 + 64 x (1 + 64 x (1 + 1,000)) = 4,100,161 points met.
      {"a 1,000-point polyline met 4,096 times", InsertedPolyline(1000, 64, 3),
       "more than 4000000 entities and points"},
      {"blocks nested forty deep", Dxf(NestedChain(40), Insert("N0")), "nested more than 32 deep"},
      // 1,999,000 texts of 4 + 240: 487,756,000, though only 3,999,000
      // entities are met (each drawn in a font of its own took 65 s).
      {"a 240-letter text met 1,999,000 times", MetThroughTwoBlocks(Text(240), 1999, 1000, 3000, 50),
       "would draw more than 4000000 entities and points, a text counting its letters"},
      // Each fill covers the 1,000-pixel picture: 1,000,000 / 128 = 7,812.5
      // a time, 5,468,750,000 in all (it took 55 s).
      {"a 1,000 by 1,000 fill met 700,000 times", MetThroughTwoBlocks(Solid(1000), 700, 1000),
       "would draw more than 4000000 entities and points"},
      // 2,000 x (3 + 3,000) = 6,006,000 points met drawing the paper.
      {"2,000 viewports over a 3,000-point model", ViewportsOverPolyline(2000, 3000),
       "would draw more than 4000000 entities and points"},
      {"a group dxflib cannot read", "999\ndxflib\n", "damaged"},
      // The rest of it was read as groups of its own: a line and a list of
      // kinds "0, 10, 11, 20, LLLL...".
      {"a layer name of 200,000 letters", Dxf("", "0\nLINE\n8\n" + QByteArray(200000, 'L') + "\n10\n0\n20\n0\n11\n1\n21\n1\n"),
       "damaged: line 14 is longer than the 1021 characters a line of a DXF file holds"},
      {"a value of 1,022 characters", Dxf("", "0\nTEXT\n8\n0\n40\n1\n1\n" + QByteArray(1022, 'W') + "\n"), "line 18 is longer"},
      {"an ellipse whose minor axis is 1e10 times its major one of 10", Dxf("", "0\nELLIPSE\n8\n0\n10\n0\n20\n0\n11\n10\n21\n0\n40\n1e10\n41\n0\n42\n6.283\n"),
       "out of range (1e+11)"},
      {"a paragraph text of letters 1e10 high", Dxf("", "0\nMTEXT\n8\n0\n10\n0\n20\n0\n40\n1e10\n71\n3\n1\nWWW\n"),
       "out of range"},
      {"an array of 32,767 by 32,767 references", Dxf(Block("A", Line()), "0\nINSERT\n8\n0\n2\nA\n10\n0\n20\n0\n70\n32767\n71\n32767\n"),
       "more than 1000000 entities"},
      {"an array reaching past the range", Dxf(Block("A", Line()), "0\nINSERT\n8\n0\n2\nA\n10\n0\n20\n0\n70\n3\n44\n6e9\n"),
       "out of range (1.2e+10)"},
      {"a polyline declaring two thousand million points",
       Dxf("", "0\nLWPOLYLINE\n8\n0\n90\n2147483647\n70\n0\n10\n0\n20\n0\n"), "declares"},
      {"a spline declaring a negative count of knots", Dxf("", "0\nSPLINE\n8\n0\n72\n-5\n"), "declares"},
      {"a block base of 1e300", Dxf(Block("A", Line(), "1e300"), Insert("A")), "out of range"},
      {"a coordinate beyond the drawing's range", Dxf("", Line("2e10")), "out of range"},
      {"arc angles of 1e300", Dxf("", Arc("0", "1e300")), "out of range"},
      {"paper space numbered beyond an int", Dxf(Block("*Paper_Space99999999999", Line()), ""), "layouts"},
      {"paper space numbered at the int's end", Dxf(Block("*Paper_Space2147483647", Line()), ""), "layouts"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const QString file = Path("hostile.dxf");
    auto image = Written(file, c.bytes);
    ASSERT_TRUE(image);
    try {
      image->LoadFromFile(file);
      ADD_FAILURE() << "read without complaint";
    } catch (const ECADFileError& e) {
      EXPECT_TRUE(e.message().startsWith(QStringLiteral("The drawing file \"%1\" cannot be read: ").arg(file)))
          << e.message().toStdString();
      EXPECT_TRUE(e.message().contains(QString::fromLatin1(c.reason))) << e.message().toStdString();
    }
    EXPECT_TRUE(image->drawing().Extents().isNull());
    EXPECT_THROW(Drawn(file, TRect{0, 0, 200, 200}), ECADFileError);
    VeskCADDataClass into(nullptr);
    EXPECT_THROW(into.ImportCADFile(TRect{0, 0, 10, 10}, file), ECADFileError);
    EXPECT_TRUE(into.CADImage().blocks.empty());
    EXPECT_TRUE(into.CADImage().layouts.front()->Entities.empty());
  }
}

TEST_F(CADFiles, LargeButSaneDXFFilesStillRead) {
  const struct {
    const char* what;
    QByteArray bytes;
    qsizetype maxPoints;
  } cases[] = {
      {"arc angles of plus and minus 1e9", Dxf("", Arc("-1e9", "1e9")), 38},
      {"arc angles far apart", Dxf("", Arc("7200", "10")), 38},
      {"blocks doubling ten times", Dxf(DoublingChain(10), Insert("B0")), 2},
      // 1 + 59 x (1 + 59 x (1 + 1,000)) = 3,484,541 points met, and the
      // polyline's 857 x sqrt(2) + 142 x sqrt(37) = 2,075.73 units of line
      // (2,077.81 pixels, 1,000 across its 999 units) 3,481 times over, at
      // 16 pixels a point: 452,054 more, 3,936,595 within the 4,000,000.
      {"a 1,000-point polyline met 3,481 times", InsertedPolyline(1000, 59, 3), 1000},
      {"blocks nested thirty deep", Dxf(NestedChain(30), Insert("N0")), 2},
      {"a numbered paper space", Dxf(Block("*Paper_Space3", Line()), ""), 2},
      // 1,000 x (3 + 3,000) = 3,003,000 points met drawing the paper.
      {"1,000 viewports over a 3,000-point model", ViewportsOverPolyline(1000, 3000), 3000},
      // 100 + 500 x (1 + 4) + ceil(500 x 7,812.5) = 3,908,850.
      {"a 1,000 by 1,000 fill met 500 times", MetThroughTwoBlocks(Solid(1000), 5, 100), 4},
      // 20 x (1 + 50 x (1 + 4 + 240)) = 245,020 and the texts' boxes of
      // 1,440 x 10 units at 1,000 / 148,440 of a pixel a unit:
      // ceil(1,000 x 0.6535 / 128) = 6 more.
      {"a 240-letter text met 1,000 times", MetThroughTwoBlocks(Text(240), 50, 20, 3000, 50), 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const QString file = Path("large.dxf");
    auto image = Written(file, c.bytes);
    ASSERT_TRUE(image);
    ASSERT_TRUE(image->LoadFromFile(file));
    EXPECT_LE(image->drawing().layouts.size(), 6u);  // *Paper_Space3 is the sixth
    for (const auto& layout : image->drawing().layouts)
      for (const auto& e : layout->Entities) EXPECT_LE(e->Points.size(), c.maxPoints);
    SelectFirstNonEmptyLayout(image.get());
    EXPECT_FALSE(image->drawing().Extents().isNull());
    Drawn(file, TRect{0, 0, 200, 200});
  }
}

// A reference of rows and columns draws its block at each place of the
// array, spaced along its turned axes.
TEST_F(CADFiles, AnArrayReferenceDrawsItsBlockAtEachPlace) {
  const QString file = Path("array.dxf");
  {
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Three columns 20 apart and two rows 30 apart, turned 90 degrees.
    f.write(Dxf(Block("A", Solid(10)),
                "0\nINSERT\n8\n0\n2\nA\n10\n0\n20\n0\n50\n90\n70\n3\n71\n2\n44\n20\n45\n30\n"));
  }
  auto image = LoadCADImageFile(file);
  ASSERT_TRUE(image);
  ASSERT_TRUE(image->LoadFromFile(file));
  const TVeskCADDrawing& d = image->drawing();
  ASSERT_EQ(d.layouts.front()->Entities.size(), 6u);
  QList<QPointF> at;
  for (const auto& e : d.layouts.front()->Entities) {
    EXPECT_EQ(e->Kind, cek_Insert);
    EXPECT_EQ(e->Block, d.FindBlock(QStringLiteral("A")));
    at << QPointF(std::round(e->Points.first().x()), std::round(e->Points.first().y()));
  }
  // Columns up the turned x axis, rows along the turned y (to the left).
  EXPECT_EQ(at, (QList<QPointF>{{0, 0}, {0, 20}, {0, 40}, {-30, 0}, {-30, 20}, {-30, 40}}));
  const QRectF e = d.Extents();
  EXPECT_NEAR(e.left(), -40, 1e-9);
  EXPECT_NEAR(e.right(), 0, 1e-9);
  EXPECT_NEAR(e.top(), 0, 1e-9);
  EXPECT_NEAR(e.bottom(), 50, 1e-9);
  EXPECT_TRUE(d.notDrawn.isEmpty());
}

// What drawing costs beyond the points met: a text its letters and its
// font, a line its length and a fill its area in pixels of the layout
// fitted 1,000 pixels across (16 of a line, 128 filled weigh a point), a
// block reference what its block costs, stretched, and a viewport the model
// at the viewport's scale, each line clipped to it.
TEST_F(CADFiles, EachEntityWeighsWhatDrawingItCosts) {
  const QByteArray line = "0\nLINE\n8\n0\n10\n0\n20\n0\n11\n1000\n21\n0\n";
  const auto turned = [](const char* angle, const char* scale) {
    return "0\nINSERT\n8\n0\n2\nS\n10\n0\n20\n0\n41\n" + QByteArray(scale) + "\n42\n" + scale + "\n50\n" + angle + "\n";
  };
  const struct {
    const char* what;
    QByteArray bytes;
    int layout;
    qint64 work;
  } cases[] = {
      // 1,000 units across 1,000 pixels: 2 + ceil(1,000 / 16) = 65.
      {"a line 1,000 long", Dxf("", line), 0, 65},
      // And 4 + 5 for the text, its 30 x 10 box 300 pixels:
      // 11 + ceil(62.5 + 300 / 128) = 76.
      {"a text of five letters on it", Dxf("", line + Text(5)), 0, 76},
      // 2 + 4 + ceil(62.5 + 10,000 / 128) = 147.
      {"a 100 square fill on it", Dxf("", line + Solid(100)), 0, 147},
      // 4 + ceil(2 pi 500 / 16) = 201.
      {"a circle of radius 500", Dxf("", "0\nCIRCLE\n8\n0\n10\n500\n20\n500\n40\n500\n"), 0, 201},
      // The square's block at twice its size, 40,000 pixels:
      // 2 + 1 + 4 + ceil(62.5 + 312.5) = 382.
      {"a fill's block at twice its size", Dxf(Block("S", Solid(100)), line + turned("0", "2")), 0, 382},
      // The line's block turned 45 degrees: 707 x 707 units across 1,000
      // pixels, 1,414 of line: 1 + 2 + ceil(88.4) = 92.
      {"a line's block turned", Dxf(Block("S", line), turned("45", "1")), 0, 92},
      // A 100 x 100 viewport (1,000 pixels across) at 0.5 of the model: its
      // frame 3 + 2 of the model + ceil(4,000 / 16) = 255, the model's line
      // 5,000 pixels clipped to 2 x its 1,414-pixel diagonal:
      // ceil(2,828.4 / 16) = 177; 432.
      {"a viewport of the line", Dxf("", line + PaperViewport({50, 50}, {100, 100}, {500, 0}, 200)), 1, 432},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const QString file = Path("weighed.dxf");
    auto image = Written(file, c.bytes);
    ASSERT_TRUE(image);
    ASSERT_TRUE(image->LoadFromFile(file));
    ASSERT_GT(int(image->drawing().layouts.size()), c.layout);
    EXPECT_EQ(CADLayoutWork(image->drawing(), c.layout), c.work);
  }
}

// Every point a curve is cut into counts against the 1,000,000 entities and
// points a file may hold: a whole-turn arc or ellipse cut into 255 parts
// is one entity and 256 points, 257 in all.
TEST_F(CADFiles, CurvesCountEveryPointTheyAreCutInto) {
  const QByteArray ellipse =
      "0\nELLIPSE\n8\n0\n10\n0\n20\n0\n30\n0\n11\n2\n21\n0\n31\n0\n40\n0.5\n41\n0\n42\n6.283185307179586\n";
  const struct {
    const char* what;
    QByteArray curve;
    int count;
    bool reads;
  } cases[] = {
      {"50,000 arcs (12.85 M)", Arc("0", "360"), 50000, false},
      {"3,891 arcs (1,000,000 less 13)", Arc("0", "360"), 3891, true},
      {"3,892 arcs (1,000,244)", Arc("0", "360"), 3892, false},
      {"50,000 ellipses", ellipse, 50000, false},
      {"3,891 ellipses", ellipse, 3891, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QByteArray curves;
    for (int i = 0; i < c.count; ++i) curves += c.curve;
    const QString file = Path("curves.dxf");
    {
      QFile f(file);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      f.write(Dxf("", curves));
    }
    TVeskCADImage image(TVeskCADImage::cik_DXF);
    image.curveParts.circle = TVeskCADCurveParts::kMax;
    if (c.reads) {
      ASSERT_TRUE(image.LoadFromFile(file));
      ASSERT_EQ(image.drawing().layouts.front()->Entities.size(), size_t(c.count));
      EXPECT_EQ(image.drawing().layouts.front()->Entities.front()->Points.size(), 256);
    } else {
      try {
        image.LoadFromFile(file);
        ADD_FAILURE() << "read without complaint";
      } catch (const ECADFileError& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("more than 1000000 entities and points")))
            << e.message().toStdString();
      }
      EXPECT_TRUE(image.drawing().layouts.front()->Entities.empty());
    }
  }
}

// A line 100 long and its dimension as CAD programs write it: a DIMENSION
// naming an anonymous block of the dimension line, two solid arrowheads and
// the measured text, with a point beside; an image of no picture and a
// viewport in the model space (it shows the model only from a sheet) are
// not drawn here.
// A door block inserted with its attributes (the visible room name, an
// invisible code) and two 3D faces, a square and a triangle: the faces are
// closed outlines through their corners, each corner at its own z, the
// visible attribute a text where the insert put it, the invisible one not.
TEST_F(CADFiles, ThreeDFacesAreOutlinesInSpaceAndVisibleAttributesAsTexts) {
  const QByteArray attributes =
      "0\nINSERT\n8\n0\n66\n1\n2\nDOOR\n10\n0\n20\n0\n30\n0\n"
      "0\nATTRIB\n8\n0\n10\n5\n20\n7\n30\n0\n40\n2.5\n1\nROOM 1\n2\nNAME\n70\n0\n"
      "0\nATTRIB\n8\n0\n10\n5\n20\n3\n30\n0\n40\n2.5\n1\nSECRET\n2\nCODE\n70\n1\n"
      "0\nSEQEND\n8\n0\n";
  const QByteArray faces =
      "0\n3DFACE\n8\n0\n10\n0\n20\n0\n30\n0\n11\n10\n21\n0\n31\n5\n12\n10\n22\n10\n32\n5\n13\n0\n23\n10\n33\n0\n"
      "0\n3DFACE\n8\n0\n10\n20\n20\n0\n30\n0\n11\n30\n21\n0\n31\n0\n12\n25\n22\n8\n32\n0\n13\n25\n23\n8\n33\n0\n";
  const QString file = Path("faces.dxf");
  {
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(Dxf(Block("DOOR", Line("1")), attributes + faces));
  }
  const auto image = ReadNamedDrawing(file, true);
  ASSERT_TRUE(image);
  const TVeskCADDrawing& d = image->drawing();
  EXPECT_TRUE(d.notDrawn.isEmpty()) << d.notDrawn.join(u',').toStdString();
  QStringList texts;
  QList<QList<QPointF>> outlines;
  QList<QList<double>> heights;
  for (const auto& e : d.layouts.front()->Entities) {
    if (e->Kind == cek_Text) {
      texts << e->Text;
      EXPECT_EQ(e->Points.front(), QPointF(5, 7));
      EXPECT_DOUBLE_EQ(e->Height, 2.5);
    }
    if (e->Kind == cek_Polyline) {
      EXPECT_TRUE(e->Closed);
      outlines << e->Points;
      heights << e->Z;
    }
  }
  EXPECT_EQ(texts, QStringList{QStringLiteral("ROOM 1")}) << "the invisible attribute is not drawn";
  ASSERT_EQ(outlines.size(), 2);
  EXPECT_EQ(outlines[0], (QList<QPointF>{QPointF(0, 0), QPointF(10, 0), QPointF(10, 10), QPointF(0, 10)}));
  EXPECT_EQ(outlines[1], (QList<QPointF>{QPointF(20, 0), QPointF(30, 0), QPointF(25, 8)})) << "three corners";
  EXPECT_EQ(heights, (QList<QList<double>>{{0, 5, 5, 0}, {}}));
  EXPECT_EQ(d.ZRange(), std::make_pair(0.0, 5.0));
  // The extents take the faces in.
  EXPECT_GE(d.Extents().right(), 30);
}

TEST_F(CADFiles, DimensionsSolidsAndPointsAreDrawnAndOtherKindsNamedOnce) {
  const QByteArray arrows = "0\nSOLID\n8\n0\n10\n0\n20\n20\n11\n10\n21\n23\n12\n10\n22\n17\n13\n10\n23\n17\n"
                            "0\nSOLID\n8\n0\n10\n100\n20\n20\n11\n90\n21\n23\n12\n90\n22\n17\n13\n90\n23\n17\n";
  const QByteArray text = "0\nMTEXT\n8\n0\n10\n50\n20\n24\n40\n8\n71\n8\n1\n100\n";
  const QByteArray dimension =
      "0\nDIMENSION\n8\n0\n2\n*D1\n10\n100\n20\n20\n30\n0\n11\n50\n21\n24\n31\n0\n70\n32\n"
      "13\n0\n23\n0\n33\n0\n14\n100\n24\n0\n34\n0\n";
  const QByteArray others = "0\nIMAGE\n8\n0\n10\n0\n20\n0\n11\n1\n21\n0\n12\n1\n22\n1\n13\n0\n23\n1\n"
                            "0\nVIEWPORT\n8\n0\n10\n0\n20\n0\n0\nIMAGE\n8\n0\n10\n0\n20\n0\n";
  const QString file = Path("dimensioned.dxf");
  {
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(Dxf(Block("*D1", Line("100") + arrows + text), Line("100") + dimension +
                                                                "0\nPOINT\n8\n0\n10\n50\n20\n-10\n30\n0\n" + others));
  }
  const auto image = ReadNamedDrawing(file, true);
  ASSERT_TRUE(image);
  const TVeskCADDrawing& d = image->drawing();
  const auto& model = d.layouts.front()->Entities;
  // The last image, which links no picture, is kept though not drawn.
  ASSERT_EQ(model.size(), 4u);
  EXPECT_EQ(model[3]->Kind, cek_Image);
  EXPECT_TRUE(model[3]->Picture.isNull());
  EXPECT_EQ(model[1]->Kind, cek_Insert);
  ASSERT_TRUE(model[1]->Block);
  EXPECT_EQ(model[1]->Block->Name, QStringLiteral("*D1"));
  EXPECT_EQ(model[1]->Points.front(), QPointF(0, 0));
  ASSERT_EQ(model[1]->Block->Entities.size(), 4u);
  EXPECT_EQ(model[1]->Block->Entities[1]->Kind, cek_Hatch);
  // Corners 1, 2, 4, 3.
  EXPECT_EQ(model[1]->Block->Entities[1]->Points,
            (QList<QPointF>{QPointF(0, 20), QPointF(10, 23), QPointF(10, 17), QPointF(10, 17)}));
  EXPECT_EQ(model[2]->Kind, cek_Point);
  EXPECT_EQ(d.notDrawn, (QStringList{QStringLiteral("IMAGE"), QStringLiteral("VIEWPORT")}));
  EXPECT_EQ(CADNotDrawnNote(d), QStringLiteral("Not drawn here: IMAGE, VIEWPORT."));
  // The extents take the point and the dimension's text.
  EXPECT_EQ(d.Extents().top(), -10);
  EXPECT_GT(d.Extents().bottom(), 24);

  // Printed as a PDF, the dimension's text is there to find.
  const QString pdf = Path("dimensioned.pdf");
  SaveCADDrawingToFile(d, cet_PDF, pdf);
  TVeskPDFDocument printed;
  ASSERT_TRUE(printed.LoadFromFile(pdf));
  EXPECT_EQ(printed.PageText(0).trimmed(), QStringLiteral("100"));

  // Drawn: an arrowhead filled, the point and the line there.
  QImage drawn(400, 400, QImage::Format_RGB32);
  drawn.fill(Qt::white);
  {
    QPainter painter(&drawn);
    image->Draw(painter, QRectF(0, 0, 400, 400));
  }
  const QRectF frame = d.Frame();
  const double scale = std::min(400 / frame.width(), 400 / frame.height());
  const auto at = [&](QPointF p) {
    return QPoint(int(200 + (p.x() - frame.center().x()) * scale), int(200 - (p.y() - frame.center().y()) * scale));
  };
  EXPECT_NE(drawn.pixelColor(at(QPointF(6, 20))), QColor(Qt::white));  // inside the left arrowhead
  EXPECT_EQ(drawn.pixelColor(at(QPointF(6, 14))), QColor(Qt::white));

  // The point and the dimension's insert travel in a DXF file too.
  const QString again = Path("again.dxf");
  SaveCADDrawingToFile(d, cet_DXF, again);
  const auto reread = ReadNamedDrawing(again, true);
  ASSERT_TRUE(reread);
  ASSERT_EQ(reread->drawing().layouts.front()->Entities.size(), 3u);
  EXPECT_EQ(reread->drawing().layouts.front()->Entities[2]->Kind, cek_Point);
}

// A drawing of thousands of dimensions has as many blocks: each finds its own.
TEST_F(CADFiles, EachOfManyDimensionsDrawsItsOwnBlock) {
  QByteArray blocks, dimensions;
  for (int i = 1; i <= 3000; ++i) {
    const QByteArray name = "*D" + QByteArray::number(i);
    blocks += Block(name, Line(QByteArray::number(i)));
    dimensions += "0\nDIMENSION\n8\n0\n2\n" + name + "\n10\n0\n20\n0\n70\n32\n";
  }
  dimensions += "0\nDIMENSION\n8\n0\n10\n0\n20\n0\n70\n32\n";  // no block to draw
  const QString file = Path("dimensions.dxf");
  {
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(Dxf(blocks, dimensions));
  }
  const auto image = ReadNamedDrawing(file, true);
  ASSERT_TRUE(image);
  const auto& model = image->drawing().layouts.front()->Entities;
  ASSERT_EQ(model.size(), 3000u);
  for (int i : {0, 1499, 2999}) {
    ASSERT_TRUE(model[size_t(i)]->Block);
    EXPECT_EQ(model[size_t(i)]->Block->Name, QStringLiteral("*D%1").arg(i + 1));
  }
  EXPECT_EQ(image->drawing().notDrawn, QStringList{QStringLiteral("DIMENSION")});
}

// dxflib writes numbers into a fixed buffer: a value out of range refuses
// the export and leaves the earlier file.
TEST_F(CADFiles, NumbersOutOfRangeAreNeverWritten) {
  const QString file = FilledRectangleFile("kept.dxf", 10, 10);
  QFile before(file);
  ASSERT_TRUE(before.open(QIODevice::ReadOnly));
  const QByteArray kept = before.readAll();
  before.close();
  const struct {
    const char* what;
    std::function<void(VeskCADDataClass&)> spoil;
  } cases[] = {
      {"a huge coordinate", [](VeskCADDataClass& c) { c.CADImage().layouts.front()->Entities.front()->Points[0].setX(1e300); }},
      {"a coordinate that is no number",
       [](VeskCADDataClass& c) { c.CADImage().layouts.front()->Entities.front()->Points[0].setY(std::nan("")); }},
      {"a block base of 1e300",
       [](VeskCADDataClass& c) {
         TVeskCADBlock* b = c.CreateBlock(QStringLiteral("B"));
         b->Base = QPointF(1e300, 0);
         c.AddBlockEntities(b);
       }},
      {"an infinite scale", [](VeskCADDataClass& c) {
         c.CADImage().layouts.front()->Entities.front()->ScaleX = std::numeric_limits<double>::infinity();
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    VeskCADDataClass out(nullptr);
    TVeskCanvas pen;
    out.AddLine(pen, QPointF(0, 0), QPointF(5, 5));
    c.spoil(out);
    out.setFileName(file);
    EXPECT_THROW(out.SaveToFile(), ECADExportError);
    QFile after(file);
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), kept);
  }
}

}  // namespace

namespace {

// Inputs the CAD reader's fuzzer found: each reads or is refused with the
// reader's own error, and whatever reads draws and exports again.
TEST_F(CADFiles, FuzzedDrawingsReadOrFailCleanly) {
  const QDir data(QStringLiteral(ZURI_TEST_DATA_DIR "/cad"));
  const QStringList files = data.entryList(QDir::Files);
  ASSERT_FALSE(files.isEmpty());
  for (const QString& name : files) {
    SCOPED_TRACE(name.toStdString());
    const QString file = Path("fuzzed.dxf");
    QFile::remove(file);
    ASSERT_TRUE(QFile::copy(data.filePath(name), file));
    try {
      Drawn(file, TRect{0, 0, 200, 200});
      VeskCADDataClass into(nullptr);
      into.ImportCADFile(TRect{0, 0, 100, 50}, file);
      into.setFileName(Path("again.dxf"));
      into.SaveToFile();
    } catch (const EVeskException& e) {
      EXPECT_FALSE(e.message().isEmpty());
    }
  }
}

}  // namespace

namespace {

// A hatch's boundary edges as a file writes them: lines from (x1, y1) to
// (x2, y2), arcs by centre, radius, angles in degrees and direction.
QByteArray HatchEdgeLine(double x1, double y1, double x2, double y2) {
  return "72\n1\n10\n" + QByteArray::number(x1) + "\n20\n" + QByteArray::number(y1) + "\n11\n" +
         QByteArray::number(x2) + "\n21\n" + QByteArray::number(y2) + "\n";
}
QByteArray HatchEdgeArc(double cx, double cy, double r, double from, double to, bool anticlockwise) {
  return "72\n2\n10\n" + QByteArray::number(cx) + "\n20\n" + QByteArray::number(cy) + "\n40\n" +
         QByteArray::number(r) + "\n50\n" + QByteArray::number(from) + "\n51\n" + QByteArray::number(to) +
         "\n73\n" + (anticlockwise ? "1" : "0") + "\n";
}
QByteArray Hatch(const QList<QList<QByteArray>>& loops) {
  QByteArray out = "0\nHATCH\n8\n0\n62\n1\n10\n0\n20\n0\n30\n0\n2\nSOLID\n70\n1\n71\n0\n91\n" +
                   QByteArray::number(loops.size()) + "\n";
  for (const auto& edges : loops) {
    out += "92\n1\n93\n" + QByteArray::number(edges.size()) + "\n";
    for (const QByteArray& e : edges) out += e;
    out += "97\n0\n";
  }
  return out + "75\n0\n76\n1\n98\n0\n";
}

}  // namespace

// A door stop drawn as a 10 x 10 square whose right side bulges into a half
// circle of radius 5 about (10, 5): filled out to x = 10 + 5 = 15 whether
// the arc runs anticlockwise from 270 to 90 degrees or clockwise (its angles
// given negated, 270 to 90 again, walked from (10, 10) down through
// (15, 5)). A 100 square with a 20 square island at its centre leaves the
// island empty, and both keep their boundaries through a DXF save.
TEST_F(CADFiles, HatchesFollowTheirArcsAndLeaveTheirIslandsEmpty) {
  const QByteArray anticlockwise = Hatch({{HatchEdgeLine(0, 0, 10, 0), HatchEdgeArc(10, 5, 5, 270, 90, true),
                                           HatchEdgeLine(10, 10, 0, 10), HatchEdgeLine(0, 10, 0, 0)}});
  const QByteArray clockwise = Hatch({{HatchEdgeLine(0, 0, 0, 10), HatchEdgeLine(0, 10, 10, 10),
                                       HatchEdgeArc(10, 5, 5, 270, 90, false), HatchEdgeLine(10, 0, 0, 0)}});
  for (const QByteArray& hatch : {anticlockwise, clockwise}) {
    const QString file = Path("stop.dxf");
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(Dxf({}, hatch));
    f.close();
    const auto image = ReadNamedDrawing(file, true);
    ASSERT_TRUE(image);
    const QRectF extents = image->drawing().Extents();
    EXPECT_NEAR(extents.right(), 15, 1e-9);
    EXPECT_NEAR(extents.left(), 0, 1e-9);
    EXPECT_NEAR(extents.height(), 10, 1e-9);
    EXPECT_NEAR(image->drawing().layouts[0]->Entities[0]->Points.size(), 3 + 18, 0) << "the half turn in 18 parts";
  }

  const QString file = Path("island.dxf");
  {
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(Dxf({}, Hatch({{HatchEdgeLine(0, 0, 100, 0), HatchEdgeLine(100, 0, 100, 100),
                            HatchEdgeLine(100, 100, 0, 100), HatchEdgeLine(0, 100, 0, 0)},
                           {HatchEdgeLine(40, 40, 60, 40), HatchEdgeLine(60, 40, 60, 60),
                            HatchEdgeLine(60, 60, 40, 60), HatchEdgeLine(40, 60, 40, 40)}})));
  }
  const QString saved = Path("island-saved.dxf");
  {
    const auto image = ReadNamedDrawing(file, true);
    ASSERT_TRUE(image);
    SaveCADDrawingToFile(image->drawing(), cet_DXF, saved);
  }
  for (const QString& name : {file, saved}) {
    SCOPED_TRACE(name.toStdString());
    const auto image = ReadNamedDrawing(name, true);
    ASSERT_TRUE(image);
    const auto& hatch = *image->drawing().layouts[0]->Entities[0];
    EXPECT_EQ(hatch.Points.size(), 8);
    EXPECT_EQ(hatch.Loops, QList<qsizetype>{4});
    const QImage drawn = Drawn(name, TRect{0, 0, 200, 200});  // 2 pixels a unit, y down
    EXPECT_TRUE(Red(drawn, 40, 160));     // (20, 20)
    EXPECT_TRUE(White(drawn, 100, 100));  // (50, 50), the island
  }
}

namespace {

// The model of the sheet tests: a red 100 x 50 rectangle filled from the
// origin and a blue line from its centre (50, 25) out to (300, 25).
const QByteArray kViewedModel = "0\nSOLID\n8\n0\n62\n1\n10\n0\n20\n0\n11\n100\n21\n0\n12\n0\n22\n50\n13\n100\n23\n50\n"
                                "0\nLINE\n8\n0\n62\n5\n10\n50\n20\n25\n11\n300\n21\n25\n";
// Viewport A: 100 x 60 about (60, 40) on the paper, 120 of the model high
// (a scale of 0.5) about the model's centre.
const QByteArray kViewportA = PaperViewport(QPointF(60, 40), QSizeF(100, 60), QPointF(50, 25), 120);

// Ink of a colour within a pixel of a point: thin lines are spread over two.
bool InkNear(const QImage& image, QPoint at, const std::function<bool(QColor)>& ink) {
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx)
      if (image.rect().contains(at + QPoint(dx, dy)) && ink(image.pixelColor(at + QPoint(dx, dy)))) return true;
  return false;
}
bool Bluish(QColor c) { return c.blue() - std::max(c.red(), c.green()) > 60; }
bool Dark(QColor c) { return qGray(c.rgb()) < 160; }

// The current layout drawn 2 pixels a unit with a margin of 20 pixels, and
// where a point of the paper lands on it.
struct SheetPicture {
  QImage image;
  QRectF frame;
  QPoint At(QPointF p) const {
    return QPoint(int(std::lround(20 + 2 * (p.x() - frame.left()))), int(std::lround(20 + 2 * (frame.bottom() - p.y()))));
  }
  bool Red(QPointF p) const { return image.pixelColor(At(p)) == QColor(Qt::red); }
  bool White(QPointF p) const { return image.pixelColor(At(p)) == QColor(Qt::white); }
  bool Blue(QPointF p) const { return InkNear(image, At(p), Bluish); }
};
SheetPicture DrawnSheet(const TVeskCADDrawing& d) {
  SheetPicture s{QImage(int(2 * d.Frame().width()) + 40, int(2 * d.Frame().height()) + 40, QImage::Format_RGB32),
                 d.Frame()};
  s.image.fill(Qt::white);
  QPainter painter(&s.image);
  d.RenderAtScale(painter, QPointF(20, 20), 2, TVeskCADRenderOptions());
  return s;
}

}  // namespace

// A sheet of two viewports over the model. A puts the model's centre at
// (60, 40) at half size: the rectangle from (35, 27.5) to (85, 52.5), the
// line from (60, 40) on to x = 160, cut at A's right side, x = 110. B is
// 60 x 120 about (200, 40) at full size, turned 90 degrees anticlockwise: a
// model point (x, y) lands at (200 - (y - 25), 40 + (x - 50)), the rectangle
// from (175, -10) to (225, 90) upright, the line straight up from (200, 40)
// to y = 290, cut at B's top, y = 100. The sheet spans both viewports:
// (10, -20) to (230, 100).
TEST_F(CADFiles, APaperLayoutDrawsTheModelThroughItsViewportsScaledTurnedAndClipped) {
  const QString file = Path("sheet.dxf");
  {
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(Dxf("", kViewedModel + kViewportA +
                        PaperViewport(QPointF(200, 40), QSizeF(60, 120), QPointF(50, 25), 120, "51\n90\n68\n2\n69\n3\n")));
  }
  auto image = ReadNamedDrawing(file, true);
  ASSERT_TRUE(image);
  TVeskCADDrawing& d = image->drawing();
  EXPECT_TRUE(d.notDrawn.isEmpty()) << d.notDrawn.join(u',').toStdString();
  EXPECT_EQ(d.currentLayout, 0) << "the model holds entities of its own";
  ASSERT_EQ(d.layouts.size(), 2u);
  const auto& sheet = d.layouts[1]->Entities;
  ASSERT_EQ(sheet.size(), 2u);
  EXPECT_EQ(sheet[1]->Kind, cek_Viewport);
  EXPECT_EQ(sheet[1]->Points, (QList<QPointF>{QPointF(170, -20), QPointF(230, 100), QPointF(50, 25)}));
  EXPECT_DOUBLE_EQ(sheet[1]->Height, 120);
  EXPECT_DOUBLE_EQ(sheet[1]->Angle, 90);
  EXPECT_EQ(sheet[1]->Layer, QStringLiteral("VIEWS"));

  d.currentLayout = 1;
  EXPECT_EQ(d.Extents(), QRectF(QPointF(10, -20), QPointF(230, 100)));
  EXPECT_EQ(d.LayoutBox(1), d.Extents());
  const SheetPicture drawn = DrawnSheet(d);
  const struct {
    const char* what;
    QPointF at;
    bool red, blue;
  } points[] = {
      {"A: the rectangle at half size", {40, 30}, true, false},
      {"A: beside the half-size rectangle", {30, 45}, false, false},
      {"A: the rectangle's corner (85, 52.5) within", {84, 51.5}, true, false},
      {"A: the line beyond the rectangle", {100, 40}, false, true},
      {"A: the line cut at A's side", {114, 40}, false, false},
      {"between the viewports", {140, 40}, false, false},
      {"B: the turned rectangle's lower end", {180, -5}, true, false},
      {"B: where the rectangle lay unturned", {228, 40}, false, false},
      {"B: the line turned up", {200, 95}, false, true},
      {"B: no line below, where a clockwise turn would send it", {200, -15}, false, false},
      {"B: the line cut at B's top", {200, 104}, false, false},
  };
  for (const auto& p : points) {
    SCOPED_TRACE(p.what);
    EXPECT_EQ(drawn.Red(p.at), p.red);
    EXPECT_EQ(drawn.Blue(p.at), p.blue);
    if (!p.red && !p.blue && p.at.y() > -20 && p.at.y() < 100) EXPECT_TRUE(drawn.White(p.at));
  }
  // The frames as thin lines: A's left side, B's right side.
  EXPECT_TRUE(InkNear(drawn.image, drawn.At(QPointF(10, 40)), Dark));
  EXPECT_TRUE(InkNear(drawn.image, drawn.At(QPointF(230, 60)), Dark));
  EXPECT_FALSE(InkNear(drawn.image, drawn.At(QPointF(14, 40)), Dark));
  // The frame follows its layer; the model seen through it does not.
  auto views = std::make_unique<TVeskCADLayer>();
  views->Name = QStringLiteral("VIEWS");
  views->Visible = false;
  d.layers.push_back(std::move(views));
  const SheetPicture hidden = DrawnSheet(d);
  EXPECT_FALSE(InkNear(hidden.image, hidden.At(QPointF(10, 40)), Dark));
  EXPECT_TRUE(hidden.Red(QPointF(40, 30)));

  // Pictures of the sheet draw the views; a DXF file keeps them.
  for (CADExportTypeSet format : {cet_DXF, cet_SVG, cet_PDF, cet_PNG}) EXPECT_TRUE(CADNotSavedNote(d, format).isEmpty());
  const QString png = Path("sheet.png");
  SaveCADDrawingToFile(d, cet_PNG, png);
  const QImage saved(png);
  EXPECT_EQ(saved.size(), QSize(220, 120));  // a unit to a pixel
  EXPECT_EQ(saved.pixelColor(40 - 10, 100 - 30), QColor(Qt::red));
  const QString again = Path("sheet-again.dxf");
  SaveCADDrawingToFile(d, cet_DXF, again);
  const auto reread = ReadNamedDrawing(again, true);
  ASSERT_TRUE(reread);
  EXPECT_EQ(reread->drawing().layouts.front()->Entities.size(), 2u) << "the model is kept";
  ASSERT_EQ(reread->drawing().layouts.size(), 2u);
  const auto& kept = reread->drawing().layouts[1]->Entities;
  ASSERT_EQ(kept.size(), 2u) << "the sheet's viewports are kept";
  EXPECT_EQ(kept[1]->Points, sheet[1]->Points);
  EXPECT_DOUBLE_EQ(kept[1]->Angle, 90);
  // A model drawing names nothing for a DXF file.
  TVeskCADImage model(TVeskCADImage::cik_DXF);
  ASSERT_TRUE(model.LoadFromFile(FilledRectangleFile("model.dxf", 10, 10)));
  EXPECT_TRUE(CADNotSavedNote(model.drawing(), cet_DXF).isEmpty());

  // A schedule's picture of the sheet places its own entities, not the
  // views of a model it does not hold.
  VeskCADDataClass into(nullptr);
  into.ImportCADFile(TRect{0, 0, 100, 50}, file);
  EXPECT_TRUE(into.CADImage().blockTable.empty());
  EXPECT_TRUE(into.CADImage().layouts.front()->Entities.empty());
}

// Beside viewport A a viewport over (140, 40), 40 square, showing the
// model's middle 10 high (red all over, at a scale of 4): one that is the
// paper's own overall viewport or is off shows no view and is not named;
// one of no size, of a scale beyond a drawing's or outside a paper layout
// is not drawn and is named. Neither takes a part of the sheet.
TEST_F(CADFiles, ViewportsThatShowNoViewAreLeftOutAndThoseOfNoSizeNamed) {
  const QByteArray centre = "10\n140\n20\n40\n12\n50\n22\n25\n";
  const struct {
    const char* what;
    QByteArray blocks, viewport;
    bool named;
  } cases[] = {
      {"the paper's overall viewport", {}, PaperViewport({140, 40}, {40, 40}, {50, 25}, 10, "68\n1\n69\n1\n"), false},
      {"a viewport that is off", {}, PaperViewport({140, 40}, {40, 40}, {50, 25}, 10, "68\n0\n69\n4\n"), false},
      {"a viewport on but off screen", {}, PaperViewport({140, 40}, {40, 40}, {50, 25}, 10, "68\n-1\n"), false},
      {"no width", {}, "0\nVIEWPORT\n67\n1\n" + centre + "41\n40\n45\n10\n", true},
      {"a negative height", {}, PaperViewport({140, 40}, {40, -40}, {50, 25}, 10), true},
      {"no view height", {}, "0\nVIEWPORT\n67\n1\n" + centre + "40\n40\n41\n40\n", true},
      {"a view height that is no number", {}, "0\nVIEWPORT\n67\n1\n" + centre + "40\n40\n41\n40\n45\nnan\n", true},
      {"an infinite width", {}, "0\nVIEWPORT\n67\n1\n" + centre + "40\ninf\n41\n40\n45\n10\n", true},
      {"a scale of 4e10", {}, PaperViewport({140, 40}, {40, 40}, {50, 25}, 1e-9), true},
      {"a viewport in the model space", {}, "0\nVIEWPORT\n" + centre + "40\n40\n41\n40\n45\n10\n", true},
      {"a viewport in a block", Block("V", "0\nVIEWPORT\n" + centre + "40\n40\n41\n40\n45\n10\n"), {}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const QString file = Path("left-out.dxf");
    {
      QFile f(file);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
      f.write(Dxf(c.blocks, kViewedModel + kViewportA + c.viewport));
    }
    auto image = ReadNamedDrawing(file, true);
    ASSERT_TRUE(image);
    TVeskCADDrawing& d = image->drawing();
    EXPECT_EQ(d.notDrawn, c.named ? QStringList{QStringLiteral("VIEWPORT")} : QStringList());
    EXPECT_EQ(CADNotDrawnNote(d), c.named ? QStringLiteral("Not drawn here: VIEWPORT.") : QString());
    ASSERT_EQ(d.layouts.size(), 2u);
    EXPECT_EQ(d.layouts[0]->Entities.size(), 2u);
    EXPECT_EQ(d.layouts[1]->Entities.size(), 1u) << "viewport A only";
    d.currentLayout = 1;
    EXPECT_EQ(d.Extents(), QRectF(QPointF(10, 10), QPointF(110, 70)));
    const SheetPicture drawn = DrawnSheet(d);
    EXPECT_TRUE(drawn.Red(QPointF(40, 30))) << "A draws";
    EXPECT_FALSE(InkNear(drawn.image, drawn.At(QPointF(108, 20)), [](QColor k) { return k == QColor(Qt::red); }))
        << "the other draws nowhere";
  }
}

namespace {

// A drawing of a header's groups and one leader on the layer Notes in red
// (colour 1), its flag groups and its vertices at a height of z.
QByteArray LeaderDxf(const QByteArray& header, const QByteArray& flag, const QList<QPointF>& vertices, double z) {
  QByteArray leader = "0\nLEADER\n8\nNotes\n62\n1\n3\nSTANDARD\n" + flag + "76\n" +
                      QByteArray::number(vertices.size()) + "\n";
  for (const QPointF& v : vertices)
    leader += "10\n" + QByteArray::number(v.x()) + "\n20\n" + QByteArray::number(v.y()) + "\n30\n" +
              QByteArray::number(z) + "\n";
  return "0\nSECTION\n2\nHEADER\n" + header + "0\nENDSEC\n" + Dxf("", leader);
}

}  // namespace

// A leader from (10, 20) along (3, 4), a unit of (0.6, 0.8), to (13, 24),
// then on to (40, 24). Its arrowhead of size s has its tip at (10, 20), its
// base at (10, 20) + s (0.6, 0.8) and is s / 3 wide: the corners there are
// the base plus and minus s / 6 (-0.8, 0.6). The size is $DIMASZ times
// $DIMSCALE, DXF's 0.18 times 1 without them.
TEST_F(CADFiles, LeadersDrawTheirArrowheadAtTheFirstVertexOfTheHeadersSize) {
  const QList<QPointF> path = {QPointF(10, 20), QPointF(13, 24), QPointF(40, 24)};
  const QByteArray on = "71\n1\n";
  const struct {
    const char* what;
    QByteArray header, flag;
    QList<QPointF> vertices;
    double z;
    QList<QPointF> arrow;  // empty: none
  } cases[] = {
      {"the default size, 0.18", {}, on, path, 0,
       {QPointF(10, 20), QPointF(10.084, 20.162), QPointF(10.132, 20.126)}},
      {"$DIMASZ 1.5 times $DIMSCALE 4", "9\n$DIMASZ\n40\n1.5\n9\n$DIMSCALE\n40\n4\n", on, path, 0,
       {QPointF(10, 20), QPointF(12.8, 25.4), QPointF(14.4, 24.2)}},
      {"$DIMASZ 3 alone", "9\n$DIMASZ\n40\n3\n", on, path, 0,
       {QPointF(10, 20), QPointF(11.4, 22.7), QPointF(12.2, 22.1)}},
      {"$DIMASZ 3 and a $DIMSCALE of 0, which keeps 1", "9\n$DIMASZ\n40\n3\n9\n$DIMSCALE\n40\n0\n", on, path, 0,
       {QPointF(10, 20), QPointF(11.4, 22.7), QPointF(12.2, 22.1)}},
      {"a leader at a height of 5", "9\n$DIMASZ\n40\n3\n", on, path, 5,
       {QPointF(10, 20), QPointF(11.4, 22.7), QPointF(12.2, 22.1)}},
      {"flag 0", "9\n$DIMASZ\n40\n3\n", "71\n0\n", path, 0, {}},
      {"a $DIMASZ of 0", "9\n$DIMASZ\n40\n0\n", on, path, 0, {}},
      {"a first segment of no length", "9\n$DIMASZ\n40\n3\n", on,
       {QPointF(10, 20), QPointF(10, 20), QPointF(40, 24)}, 0, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const QString file = Path("leader.dxf");
    {
      QFile f(file);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
      f.write(LeaderDxf(c.header, c.flag, c.vertices, c.z));
    }
    const auto image = ReadNamedDrawing(file, true);
    ASSERT_TRUE(image);
    const TVeskCADDrawing& d = image->drawing();
    const auto& model = d.layouts.front()->Entities;
    ASSERT_EQ(model.size(), c.arrow.isEmpty() ? 1u : 2u);
    // The line is read as before.
    EXPECT_EQ(model[0]->Kind, cek_Polyline);
    EXPECT_EQ(model[0]->Points, c.vertices);
    if (c.arrow.isEmpty()) continue;
    const TVeskCADEntity& arrow = *model[1];
    EXPECT_EQ(arrow.Kind, cek_Hatch);
    EXPECT_TRUE(arrow.Closed);
    EXPECT_EQ(arrow.Layer, QStringLiteral("Notes"));
    EXPECT_EQ(arrow.ColorIndex, 1);
    ASSERT_EQ(arrow.Points.size(), 3);
    for (qsizetype i = 0; i < 3; ++i) {
      EXPECT_NEAR(arrow.Points[i].x(), c.arrow[i].x(), 1e-9) << i;
      EXPECT_NEAR(arrow.Points[i].y(), c.arrow[i].y(), 1e-9) << i;
      EXPECT_EQ(arrow.ZAt(i), c.z) << i;
    }
  }

  // Drawn 20 pixels a unit, the arrowhead of size 6 is filled: red 0.6 to
  // the side of the line 5 along it, where it is 2 x 5 / 6 wide, and white
  // 1.5 to the other side.
  const QString file = Path("drawn-leader.dxf");
  {
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(LeaderDxf("9\n$DIMASZ\n40\n1.5\n9\n$DIMSCALE\n40\n4\n", on, path, 0));
  }
  const auto image = ReadNamedDrawing(file, true);
  ASSERT_TRUE(image);
  const QRectF frame = image->drawing().Frame();
  QImage drawn(int(20 * frame.width()) + 40, int(20 * frame.height()) + 40, QImage::Format_RGB32);
  drawn.fill(Qt::white);
  {
    QPainter painter(&drawn);
    image->drawing().RenderAtScale(painter, QPointF(20, 20), 20, TVeskCADRenderOptions());
  }
  const auto at = [&](QPointF p) {
    return QPoint(int(std::lround(20 + 20 * (p.x() - frame.left()))),
                  int(std::lround(20 + 20 * (frame.bottom() - p.y()))));
  };
  EXPECT_EQ(drawn.pixelColor(at(QPointF(12.52, 24.36))), QColor(Qt::red));
  EXPECT_EQ(drawn.pixelColor(at(QPointF(14.2, 23.1))), QColor(Qt::white));
}
