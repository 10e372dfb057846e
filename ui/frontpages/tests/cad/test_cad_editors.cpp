// The CAD file editor, its layers editor and its PDF export settings driven
// as a user would: saves in the formats that can be written and a refusal
// for those that cannot, pictures at the screen's width, a 1:1 print at the
// drawing's size, layers put back by Cancel, and settings kept by Cancel.
#include <gtest/gtest.h>

#include <QPlainTextEdit>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QLabel>
#include <QSpinBox>
#include <QSvgRenderer>
#include <QToolBar>
#include <QTreeWidget>

#include "../../../../graphics/tests/SvgDisguisedPictures.h"
#include "CADEditorTestFixture.h"
#include "CADTestFiles.h"
#include "ModalCloser.h"
#include "PDFTestFiles.h"
#include "VeskCADData.h"
#include "VeskCADEditorRules.h"
#include "VeskCADNavigator.h"
#include "VeskColor.h"
#include "VeskFileWriter.h"
#include "VeskMessages.h"
#include "WidgetTestApp.h"
#include "ZuviVeduvCADImageEditor.h"
#include "ZuviVeduvCADLayersEditor.h"
#include "ZuviVeduvCustomExportEditor.h"

namespace {

// The darkest pixels' horizontal extent of a rendered page, in pixels.
int InkWidth(const QImage& page) {
  int left = page.width(), right = -1;
  for (int y = 0; y < page.height(); ++y)
    for (int x = 0; x < page.width(); ++x)
      if (qGray(page.pixel(x, y)) < 200) {
        left = std::min(left, x);
        right = std::max(right, x);
      }
  return right < 0 ? 0 : right - left + 1;
}

// Pixels whose red is well above their green and blue (antialiased red
// lines included).
int CountRed(const QImage& image) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      if (c.red() - std::max(c.green(), c.blue()) > 60) ++n;
    }
  return n;
}

// The first page of a 1:1 print to a PDF file on A4, read at 288 dpi.
QImage PrintedOneToOne(TFormZuviVeduvCADImageEditor& editor, const QString& pdf) {
  {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    printer.setPageSize(QPageSize(QPageSize::A4));
    editor.PrintTo(printer, true);
  }
  const std::unique_ptr<Poppler::Document> doc = Poppler::Document::load(pdf);
  return doc && doc->numPages() > 0 ? doc->page(0)->renderToImage(288, 288) : QImage();
}

// A fitted print of the editor's drawing to a PDF file, read back; empty
// unless it printed exactly one page.
std::unique_ptr<Poppler::Document> PrintedFitted(TFormZuviVeduvCADImageEditor& editor, const QString& pdf) {
  {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    editor.PrintTo(printer, false);
  }
  std::unique_ptr<Poppler::Document> doc = Poppler::Document::load(pdf);
  if (!doc || doc->numPages() != 1) return nullptr;
  return doc;
}

QImage Rendered(const TVeskCADDrawing& d) {
  QImage image(400, 200, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  d.Render(painter, QRectF(0, 0, 400, 200));
  return image;
}

class CADEditors : public CADEditorTest {
 protected:
  void SetUp() override {
    CADEditorTest::SetUp();
    plan = dir.filePath(QStringLiteral("plan.dxf"));
    WritePlanDxf(plan);
  }
  QString plan;
};

// Each DXF entry writes the version it names (2004 and 2007 once came out
// as 2000 with a note saying so), read back whole through the editor's
// reader; the header names the version.
TEST_F(CADEditors, SavesDXFInTheVersionEachEntryNamesAndRefusesDWG) {
  auto e = Open(plan);
  ASSERT_TRUE(e->cadImage());
  QDir(dir.path()).mkpath(QStringLiteral("out"));
  const struct {
    CADSaveFormat format;
    const char* name;
    const char* version;
  } entries[] = {{CADSaveFormat::DXF2000, "out/plan", "AC1015"},
                 {CADSaveFormat::DXF2004, "out/plan2004", "AC1018"},
                 {CADSaveFormat::DXF2007, "out/plan2007", "AC1021"}};
  for (const auto& c : entries) {
    SCOPED_TRACE(c.version);
    VeskHeadlessMessages().clear();
    // "plan" is plan.dxf.
    const QString typed = dir.filePath(QLatin1String(c.name));
    ASSERT_TRUE(e->SaveTo(typed, *CADSaveEntryOf(c.format)));
    EXPECT_TRUE(VeskHeadlessMessages().records().isEmpty()) << "nothing to tell";
    const QString saved = typed + QStringLiteral(".dxf");
    QFile written(saved);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(written.readAll().contains(QByteArray("$ACADVER\n  1\n") + c.version));
    TVeskCADImage back(TVeskCADImage::cik_DXF);
    ASSERT_TRUE(back.LoadFromFile(saved));
    // The layer "0" every DXF file has, and the plan's three; the later
    // versions also the layer "Defpoints" ezdxf gives every drawing.
    const bool later = c.format != CADSaveFormat::DXF2000;
    ASSERT_EQ(back.drawing().layers.size(), later ? 5u : 4u);
    EXPECT_EQ(back.drawing().FindLayer(QStringLiteral("Defpoints")) != nullptr, later);
    EXPECT_TRUE(back.drawing().FindLayer(QStringLiteral("Notes")));
    EXPECT_EQ(back.drawing().layouts[0]->Entities.size(), 6u);
    EXPECT_EQ(back.drawing().Extents(), QRectF(0, 0, 200, 100));
  }
  // DWG cannot be written here: told, and nothing written.
  const QString other = dir.filePath(QStringLiteral("out/plan2000"));
  EXPECT_FALSE(e->SaveTo(other, *CADSaveEntryOf(CADSaveFormat::DWG2000)));
  ASSERT_EQ(VeskHeadlessMessages().errors().size(), 1);
  EXPECT_TRUE(VeskHeadlessMessages().errors()[0].contains(QStringLiteral("not available on this system")));
  EXPECT_FALSE(QFileInfo::exists(other + QStringLiteral(".dwg")));
}

// DXF 2004 and 2007 are converted on a thread of their own, the window's
// events going on under the "Saving..." box, which names the conversion:
// when the box is up the file is still the old one. Left alone, the file is
// the version named; cancelled (its Cancel, or the box closed) the
// converter stops, the user is told, and the old file stays byte for byte;
// a write that fails leaves it too, the reason told.
TEST_F(CADEditors, ALaterDXFVersionConvertsOffTheWindowsThreadAndACancelKeepsTheOldFile) {
  auto e = Open(plan);
  ASSERT_TRUE(e->cadImage());
  const QString typed = dir.filePath(QStringLiteral("plan2004")), saved = typed + QStringLiteral(".dxf");
  const QByteArray old = "the plan saved before";
  const auto bytes = [&] {
    QFile f(saved);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  };
  enum Ending { LeftAlone, CancelClicked, BoxClosed, WriteFails };
  const struct {
    Ending ending;
    bool done;
    const char* told;  // in the message, "" for none
  } cases[] = {
      {CancelClicked, false, "was not saved: its conversion to DXF 2004 was cancelled."},
      {BoxClosed, false, "was not saved: its conversion to DXF 2004 was cancelled."},
      {WriteFails, false, "No space left on device"},
      {LeftAlone, true, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.ending));
    {
      QFile f(saved);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      f.write(old);
    }
    VeskHeadlessMessages().clear();
    std::unique_ptr<VeskFileWriterInUse> failing;
    if (c.ending == WriteFails)
      failing = std::make_unique<VeskFileWriterInUse>(
          [](const QString&, const QByteArray&) { return QStringLiteral("No space left on device"); });
    bool shown = false, stillOld = false;
    QString said;
    WhenDialogAppears<QDialog>([&](QDialog* d) {
      shown = d == e->convertBox;
      said = e->lblConversion->text();
      stillOld = bytes() == old;
      if (c.ending == LeftAlone) SaveReviewShot(d, "cad_editor_converting_dxf2004");
      if (c.ending == CancelClicked) e->btnCancelConversion->click();
      if (c.ending == BoxClosed) d->reject();
    });
    EXPECT_EQ(e->SaveTo(typed, *CADSaveEntryOf(CADSaveFormat::DXF2004)), c.done);
    EXPECT_TRUE(shown);
    EXPECT_TRUE(stillOld) << "the box was up while the drawing converted";
    EXPECT_EQ(said, QStringLiteral("Converting plan2004.dxf to DXF 2004..."));
    EXPECT_FALSE(e->convertBox->isVisible());
    if (c.done) {
      EXPECT_TRUE(bytes().contains("$ACADVER\n  1\nAC1018"));
      EXPECT_TRUE(VeskHeadlessMessages().records().isEmpty());
      continue;
    }
    EXPECT_EQ(bytes(), old);
    const QStringList messages = c.ending == WriteFails ? VeskHeadlessMessages().errors() : VeskHeadlessMessages().informations();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(QLatin1String(c.told))) << messages[0].toStdString();
    EXPECT_TRUE(messages[0].contains(saved)) << messages[0].toStdString();
  }
}

// The status bar names the file as it lies on disk: paths here tell cases
// apart, and an upper-cased one names another file.
TEST_F(CADEditors, TheStatusBarNamesTheOpenedFileAsItIs) {
  const QString mixed = dir.filePath(QStringLiteral("Farm shed/Plan-a.dxf"));
  ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("Farm shed")));
  ASSERT_TRUE(QFile::copy(plan, mixed));
  auto e = Open(mixed);
  ASSERT_TRUE(e->cadImage());
  EXPECT_EQ(e->lblFile->text(), QDir::toNativeSeparators(mixed));
  EXPECT_TRUE(QFileInfo::exists(e->lblFile->text()));
  // Back from the structure page, the same.
  e->pcTabs->setCurrentIndex(1);
  e->pcTabs->setCurrentIndex(0);
  EXPECT_EQ(e->lblFile->text(), QDir::toNativeSeparators(mixed));
}

TEST_F(CADEditors, APictureIsAsWideAsTheScreenAtTheDrawingsAspect) {
  auto e = Open(plan);
  const QString png = dir.filePath(QStringLiteral("plan.png"));
  ASSERT_TRUE(e->SaveTo(dir.filePath(QStringLiteral("plan")), *CADSaveEntryOf(CADSaveFormat::PNG)));
  // 200 x 100 mm on a 1920 pixel screen: 1920 x 960.
  EXPECT_EQ(QImage(png).size(), QSize(1920, 960));
  const QString jpeg = dir.filePath(QStringLiteral("plan.jpeg"));
  ASSERT_TRUE(e->SaveTo(jpeg, *CADSaveEntryOf(CADSaveFormat::JPEG)));
  EXPECT_EQ(QImage(jpeg).size(), QSize(1920, 960));
}

TEST_F(CADEditors, PDFSettingsCancelledWriteNothingAndOKWritesTheFile) {
  auto e = Open(plan);
  const QString pdf = dir.filePath(QStringLiteral("plan.pdf"));
  WhenDialogAppears<TFormZuviVeduvCustomExportEditor>([](TFormZuviVeduvCustomExportEditor* s) {
    s->edTitle->setText(QStringLiteral("Changed"));
    s->btnCancel->click();
  });
  EXPECT_FALSE(e->SaveTo(dir.filePath(QStringLiteral("plan")), *CADSaveEntryOf(CADSaveFormat::PDF)));
  EXPECT_FALSE(QFileInfo::exists(pdf));
  EXPECT_TRUE(VeskHeadlessMessages().errors().isEmpty());
  WhenDialogAppears<TFormZuviVeduvCustomExportEditor>([](TFormZuviVeduvCustomExportEditor* s) {
    s->edTitle->setText(QStringLiteral("Plan"));
    s->btnOK->click();
  });
  ASSERT_TRUE(e->SaveTo(dir.filePath(QStringLiteral("plan")), *CADSaveEntryOf(CADSaveFormat::PDF)));
  EXPECT_EQ(PdfPageSizes(pdf).size(), 1);
  // The window's defaults are not changed by one save.
  EXPECT_TRUE(e->pdfParams.Title.isEmpty());
}

// A 100 mm line printed 1:1 to PDF is 100 mm long on the page: read at
// 288 dpi it is 100 / 25.4 x 288 = 1133.9 pixels (half of it, 566.9, when
// the print was scaled by 0.5). The line's colour 7 prints black on paper.
TEST_F(CADEditors, PrintOneToOneDrawsAHundredMillimetreLineAHundredMillimetresLong) {
  const QString line = dir.filePath(QStringLiteral("line.dxf"));
  WriteTestDxf(line, {{QStringLiteral("Walls"), 7}},
               {{QStringLiteral("Walls"), QLineF(0, 0, 100, 0)}, {QStringLiteral("Walls"), QLineF(0, 0, 0, 10)}});
  auto e = Open(line);
  const double zeroWidth = e->navigator->options.zeroWidth;
  EXPECT_NEAR(InkWidth(PrintedOneToOne(*e, dir.filePath(QStringLiteral("print.pdf")))), 1133.9, 6);
  // The print's wider hairlines stay the print's.
  EXPECT_EQ(e->navigator->options.zeroWidth, zeroWidth);
  EXPECT_TRUE(VeskHeadlessMessages().errors().isEmpty());
}

// A drawing in inches: a line of 4 units is 4 x 25.4 = 101.6 mm on the
// page, 101.6 / 25.4 x 288 = 1152 pixels at 288 dpi (115.2 pixels if it were
// taken as millimetres). One in metres, 0.05 units long: 50 mm, 567 pixels.
TEST_F(CADEditors, PrintOneToOneFollowsTheDrawingsUnits) {
  struct Row {
    int insUnits;
    double length, pixels;
  } rows[] = {{1, 4, 1152}, {6, 0.05, 566.9}};
  for (const Row& r : rows) {
    const QString file = dir.filePath(QStringLiteral("units%1.dxf").arg(r.insUnits));
    WriteTestDxf(file, {{QStringLiteral("Walls"), 7}}, {{QStringLiteral("Walls"), QLineF(0, 0, r.length, 0)}},
                 r.insUnits);
    auto e = Open(file);
    ASSERT_TRUE(e->cadImage());
    const QString pdf = dir.filePath(QStringLiteral("units%1.pdf").arg(r.insUnits));
    EXPECT_NEAR(InkWidth(PrintedOneToOne(*e, pdf)), r.pixels, 6) << r.insUnits;
    // Saved as DXF the drawing keeps its units.
    const QString saved = dir.filePath(QStringLiteral("saved%1.dxf").arg(r.insUnits));
    ASSERT_TRUE(e->SaveTo(saved, *CADSaveEntryOf(CADSaveFormat::DXF2000)));
    TVeskCADImage back(TVeskCADImage::cik_DXF);
    ASSERT_TRUE(back.LoadFromFile(saved));
    EXPECT_EQ(back.drawing().insUnits, r.insUnits);
  }
}

// A drawing of 30 000 lines takes many progress steps to read: "Break
// loading" stops it at the first, and closing the window stops it too.
TEST_F(CADEditors, BreakLoadingStopsALongLoadAndKeepsTheDrawingShown) {
  const QString big = dir.filePath(QStringLiteral("big.dxf"));
  QList<TestDxfLine> lines;
  for (int i = 0; i < 30000; ++i) lines.append({QStringLiteral("Walls"), QLineF(0, i, 1000, i)});
  WriteTestDxf(big, {{QStringLiteral("Walls"), 1}}, lines);
  auto e = Open(plan);
  bool boxShown = false, toolsLocked = false;
  QTimer::singleShot(0, e.get(), [&] {
    boxShown = e->breakBox->isVisible() && e->breakBox->windowTitle() == QStringLiteral("Loading...");
    toolsLocked = !e->toolBar->isEnabled();
    e->btnBreakLoading->click();
  });
  EXPECT_FALSE(e->LoadFile(big));
  EXPECT_TRUE(boxShown);
  EXPECT_TRUE(toolsLocked);
  EXPECT_FALSE(e->breakBox->isVisible());
  EXPECT_TRUE(e->toolBar->isEnabled());
  // The plan shown before stays, and the user is told why.
  EXPECT_EQ(e->fileName, plan);
  ASSERT_TRUE(e->cadImage());
  EXPECT_EQ(e->cadImage()->drawing().Extents(), QRectF(0, 0, 200, 100));
  EXPECT_TRUE(VeskHeadlessMessages().errors().isEmpty());
  ASSERT_EQ(VeskHeadlessMessages().informations().size(), 1);
  EXPECT_TRUE(VeskHeadlessMessages().informations()[0].contains(big));
  EXPECT_TRUE(VeskHeadlessMessages().informations()[0].contains(QStringLiteral("stopped")));
  // Closing the box stops it too.
  VeskHeadlessMessages().clear();
  QTimer::singleShot(0, e.get(), [&] { e->breakBox->reject(); });
  EXPECT_FALSE(e->LoadFile(big));
  EXPECT_EQ(VeskHeadlessMessages().informations().size(), 1);
  EXPECT_EQ(e->fileName, plan);
  // Left alone it loads.
  ASSERT_TRUE(e->LoadFile(big));
  EXPECT_EQ(e->cadImage()->drawing().layouts[0]->Entities.size(), 30000u);
  // Closed while it loads: the load stops and the window closes.
  QTimer::singleShot(0, e.get(), [&] { e->close(); });
  EXPECT_FALSE(e->LoadFile(big));
  EXPECT_FALSE(e->isVisible());
  EXPECT_EQ(e->result(), QDialog::Rejected);
  EXPECT_EQ(e->fileName, big);
}

// "Circle parsing parts" reads the drawing again: a quarter of a circle
// cut into 36 parts a turn has 90 / 10 + 1 = 10 points, into 8 parts
// 90 / 45 + 1 = 3; the layers stay as the user left them, and the next
// editor starts with the parts left.
TEST_F(CADEditors, ParsingPartsReadTheDrawingAgainAndKeepItsLayers) {
  const QString file = dir.filePath(QStringLiteral("arc.dxf"));
  ASSERT_TRUE(WriteTestFile(file, "0\nSECTION\n2\nTABLES\n0\nTABLE\n2\nLAYER\n70\n1\n0\nLAYER\n2\nWalls\n70\n0\n62\n1\n6\nCONTINUOUS\n"
                                  "0\nENDTAB\n0\nENDSEC\n0\nSECTION\n2\nENTITIES\n0\nARC\n8\nWalls\n10\n0\n20\n0\n40\n10\n50\n0\n51\n90\n"
                                  "0\nENDSEC\n0\nEOF\n"));
  auto e = Open(file);
  e->SetCurveParts(36, 8);
  const auto arcPoints = [](TFormZuviVeduvCADImageEditor& w) {
    return w.cadImage()->drawing().layouts[0]->Entities[0]->Points.size();
  };
  ASSERT_EQ(arcPoints(*e), 10);
  e->cadImage()->drawing().layers[0]->Visible = false;  // as the layers editor leaves it
  e->seCircleParts->setValue(8);
  EXPECT_EQ(arcPoints(*e), 3);
  EXPECT_FALSE(e->cadImage()->drawing().FindLayer(QStringLiteral("Walls"))->Visible);
  EXPECT_EQ(e->navigator->image(), e->cadImage());
  auto next = Open(file);
  EXPECT_EQ(next->seCircleParts->value(), 8);
  EXPECT_EQ(arcPoints(*next), 3);
  // Out of the range: the nearest end, 255 parts a turn: 90 / (360 / 255)
  // = 63.75 parts, so 64 and the end point.
  e->SetCurveParts(1000, 2);
  EXPECT_EQ(e->seCircleParts->value(), 255);
  EXPECT_EQ(e->seSplineParts->value(), 5);
  EXPECT_EQ(arcPoints(*e), 65);
  // A file gone since it was opened: told, and the drawing shown stays.
  QFile::remove(file);
  e->SetCurveParts(36, 8);
  ASSERT_EQ(VeskHeadlessMessages().errors().size(), 1);
  EXPECT_TRUE(VeskHeadlessMessages().errors()[0].contains(file));
  EXPECT_EQ(arcPoints(*e), 65);
  EXPECT_EQ(next->cadImage()->drawing().layers.size(), 1u);
}

// "Drawing box" on a plan 200 x 100 whose limits are an A3 sheet of
// 420 x 297: the sheet is shown and a picture of it on a 1920 pixel screen is
// 1920 x round(1920 x 297 / 420) = 1358; off, the plan again (1920 x 960).
TEST_F(CADEditors, TheDrawingBoxShowsTheLayoutsBox) {
  const QString file = dir.filePath(QStringLiteral("sheet.dxf"));
  WritePlanDxf(file);
  {
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray plan = f.readAll();
    f.close();
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("0\nSECTION\n2\nHEADER\n9\n$LIMMIN\n10\n0\n20\n0\n9\n$LIMMAX\n10\n420\n20\n297\n0\nENDSEC\n" + plan);
  }
  auto e = Open(file);
  ASSERT_TRUE(e->cadImage());
  ASSERT_TRUE(e->actDrawingBox->isEnabled());
  EXPECT_EQ(e->navigator->contentSize(), QSizeF(200, 100));
  e->actDrawingBox->trigger();
  EXPECT_TRUE(e->actDrawingBox->isChecked());
  EXPECT_EQ(e->navigator->contentSize(), QSizeF(420, 297));
  const QString png = dir.filePath(QStringLiteral("sheet.png"));
  ASSERT_TRUE(e->SaveTo(png, *CADSaveEntryOf(CADSaveFormat::PNG)));
  EXPECT_EQ(QImage(png).size(), QSize(1920, 1358));
  // The size panel still tells the drawing's own extent.
  EXPECT_EQ(e->lblSize->text(), QStringLiteral("200.000 x 100.000 x 0.000"));
  SaveReviewShot(e.get(), "cad_file_editor_drawing_box");
  // A file opened while it is on shows its box too; off, the whole plan.
  ASSERT_TRUE(e->LoadFile(plan));
  EXPECT_EQ(e->navigator->contentSize(), QSizeF(200, 100));  // no limits: its extent
  ASSERT_TRUE(e->LoadFile(file));
  EXPECT_EQ(e->navigator->contentSize(), QSizeF(420, 297));
  // An SVG of the box has the box's shape, 420 / 297 = 1.414 (the plan's
  // would be 2).
  const QString svg = dir.filePath(QStringLiteral("sheet.svg"));
  ASSERT_TRUE(e->SaveTo(svg, *CADSaveEntryOf(CADSaveFormat::SVG)));
  const QSizeF drawn = QSvgRenderer(svg).viewBoxF().size();
  EXPECT_NEAR(drawn.width() / drawn.height(), 420.0 / 297, 0.01);
  e->actDrawingBox->trigger();
  EXPECT_EQ(e->navigator->contentSize(), QSizeF(200, 100));
  ASSERT_TRUE(e->SaveTo(png, *CADSaveEntryOf(CADSaveFormat::PNG)));
  EXPECT_EQ(QImage(png).size(), QSize(1920, 960));
}

// A door swing drawn as a polyline's bulge, a spline and a two-paragraph
// note are all shown and listed: the note as two texts.
TEST_F(CADEditors, CurvesAndNotesOfAFileAreShown) {
  const QString file = dir.filePath(QStringLiteral("door.dxf"));
  ASSERT_TRUE(WriteTestFile(file, "0\nSECTION\n2\nENTITIES\n"
                                  "0\nLWPOLYLINE\n8\n0\n90\n3\n70\n0\n10\n0\n20\n0\n10\n90\n20\n0\n42\n0.41421356\n10\n0\n20\n90\n"
                                  "0\nSPLINE\n8\n0\n70\n8\n71\n3\n72\n0\n73\n4\n74\n0\n10\n120\n20\n0\n10\n120\n20\n60\n10\n180\n20\n60\n"
                                  "10\n180\n20\n0\n"
                                  "0\nMTEXT\n8\n0\n10\n0\n20\n-20\n40\n8\n71\n1\n1\nDoor D1\\P{\\H0.7x;820 x 2040}\n"
                                  "0\nENDSEC\n0\nEOF\n"));
  auto e = Open(file);
  ASSERT_TRUE(e->cadImage());
  const auto& entities = e->cadImage()->drawing().layouts[0]->Entities;
  ASSERT_EQ(entities.size(), 4u);
  EXPECT_EQ(entities[0]->Points.size(), 2 + 8 + 1);  // the quarter turn in 9 parts
  EXPECT_EQ(entities[3]->Text, QStringLiteral("820 x 2040"));
  e->pcTabs->setCurrentIndex(1);
  EXPECT_EQ(e->tvStructure->topLevelItemCount(), 4);
  e->pcTabs->setCurrentIndex(0);
  SaveReviewShot(e.get(), "cad_file_editor_curves");
}

// A line and its dimension, as CAD programs write one: the dimension's
// lines and "100" in its anonymous block. Printed, the 100 is on the page;
// a viewport of no size, not drawn, is named in the status bar.
TEST_F(CADEditors, ADimensionPrintsItsTextAndKindsNotDrawnAreNamed) {
  const QString file = dir.filePath(QStringLiteral("dimensioned.dxf"));
  ASSERT_TRUE(WriteTestFile(file, "0\nSECTION\n2\nBLOCKS\n0\nBLOCK\n8\n0\n2\n*D1\n70\n1\n10\n0\n20\n0\n"
                                  "0\nLINE\n8\n0\n10\n0\n20\n20\n11\n100\n21\n20\n"
                                  "0\nMTEXT\n8\n0\n10\n50\n20\n22\n40\n5\n71\n8\n1\n100\n0\nENDBLK\n8\n0\n0\nENDSEC\n"
                                  "0\nSECTION\n2\nENTITIES\n0\nLINE\n8\n0\n10\n0\n20\n0\n11\n100\n21\n0\n"
                                  "0\nDIMENSION\n8\n0\n2\n*D1\n10\n100\n20\n20\n11\n50\n21\n22\n70\n32\n"
                                  "0\nLINE\n8\n0\n10\n0\n20\n40\n11\n100\n21\n40\n"
                                  "0\nVIEWPORT\n8\n0\n67\n1\n10\n0\n20\n0\n0\nENDSEC\n0\nEOF\n"));
  auto e = Open(file);
  ASSERT_TRUE(e->cadImage());
  EXPECT_EQ(e->lblNotDrawn->text(), QStringLiteral("Not drawn here: VIEWPORT."));
  const std::unique_ptr<Poppler::Document> doc = PrintedFitted(*e, dir.filePath(QStringLiteral("dimensioned.pdf")));
  ASSERT_TRUE(doc);
  EXPECT_EQ(doc->page(0)->text(QRectF()).trimmed(), QStringLiteral("100"));
  SaveReviewShot(e.get(), "cad_file_editor_dimension");
  // A drawing of every kind drawn names nothing.
  e = Open(plan);
  EXPECT_TRUE(e->lblNotDrawn->text().isEmpty());
}

// A sheet of one viewport, 100 x 60 about (60, 40), over a model of a red
// 100 x 50 rectangle at half size: the sheet is the viewport's size, shows
// the rectangle on screen and on paper, and a DXF save keeps the viewport:
// opened again, its sheet shows the rectangle.
TEST_F(CADEditors, ASheetShowsTheModelThroughItsViewportAndItsDXFSaveKeepsIt) {
  const QString file = dir.filePath(QStringLiteral("sheet.dxf"));
  ASSERT_TRUE(WriteTestFile(file, "0\nSECTION\n2\nENTITIES\n"
                                  "0\nSOLID\n8\n0\n62\n1\n10\n0\n20\n0\n11\n100\n21\n0\n12\n0\n22\n50\n13\n100\n23\n50\n"
                                  "0\nVIEWPORT\n8\n0\n67\n1\n10\n60\n20\n40\n40\n100\n41\n60\n12\n50\n22\n25\n45\n120\n"
                                  "68\n1\n69\n2\n0\nENDSEC\n0\nEOF\n"));
  auto e = Open(file);
  ASSERT_TRUE(e->cadImage());
  EXPECT_TRUE(e->lblNotDrawn->text().isEmpty());
  ASSERT_EQ(e->cbLayouts->count(), 2);
  e->ChooseLayout(1);
  EXPECT_EQ(e->navigator->contentSize(), QSizeF(100, 60));
  EXPECT_EQ(e->lblSize->text(), QStringLiteral("100.000 x 60.000 x 0.000"));
  // The rectangle fills a quarter of the sheet's width and 25 / 60 of its height.
  const QImage shown = e->navigator->grab().toImage();
  EXPECT_GT(CountRed(shown), shown.width() * shown.height() / 20);
  SaveReviewShot(e.get(), "cad_file_editor_sheet");
  const std::unique_ptr<Poppler::Document> doc = PrintedFitted(*e, dir.filePath(QStringLiteral("sheet.pdf")));
  ASSERT_TRUE(doc);
  EXPECT_GT(CountRed(doc->page(0)->renderToImage(72, 72)), 1000);

  ASSERT_TRUE(e->SaveTo(dir.filePath(QStringLiteral("sheet-saved")), *CADSaveEntryOf(CADSaveFormat::DXF2000)));
  EXPECT_TRUE(VeskHeadlessMessages().informations().isEmpty()) << "nothing left out";
  ASSERT_TRUE(e->SaveTo(dir.filePath(QStringLiteral("sheet-saved")), *CADSaveEntryOf(CADSaveFormat::SVG)));
  EXPECT_TRUE(VeskHeadlessMessages().informations().isEmpty()) << "a picture draws the viewport";
  EXPECT_TRUE(VeskHeadlessMessages().errors().isEmpty());
  auto saved = Open(dir.filePath(QStringLiteral("sheet-saved.dxf")));
  ASSERT_TRUE(saved->cadImage());
  ASSERT_EQ(saved->cbLayouts->count(), 2);
  saved->ChooseLayout(1);
  const QImage again = saved->navigator->grab().toImage();
  EXPECT_GT(CountRed(again), again.width() * again.height() / 20);
}

// A site photo beside the drawing, red, placed 200 x 100 beside a line:
// shown in the window and listed with its file; one whose file name leads
// out of the drawing's folder is not shown and is named in the status bar.
TEST_F(CADEditors, AnImageShowsItsPictureFromTheDrawingsFolder) {
  QImage photo(8, 4, QImage::Format_RGB32);
  photo.fill(Qt::red);
  ASSERT_TRUE(photo.save(dir.filePath(QStringLiteral("photo.png"))));
  const auto write = [&](const QByteArray& name) {
    const QString file = dir.filePath(QStringLiteral("site.dxf"));
    EXPECT_TRUE(WriteTestFile(file, "0\nSECTION\n2\nENTITIES\n0\nLINE\n8\n0\n10\n0\n20\n0\n11\n400\n21\n0\n"
                                    "0\nIMAGE\n8\n0\n10\n100\n20\n50\n30\n0\n11\n25\n21\n0\n31\n0\n12\n0\n22\n25\n32\n0\n"
                                    "13\n8\n23\n4\n340\n3F\n0\nENDSEC\n0\nSECTION\n2\nOBJECTS\n0\nIMAGEDEF\n5\n3F\n1\n" +
                                        name + "\n0\nENDSEC\n0\nEOF\n"));
    return file;
  };
  auto e = Open(write("photo.png"));
  ASSERT_TRUE(e->cadImage());
  EXPECT_TRUE(e->lblNotDrawn->text().isEmpty());
  EXPECT_GT(CountRed(e->navigator->grab().toImage()), 10000);
  e->pcTabs->setCurrentIndex(1);
  ASSERT_EQ(e->tvStructure->topLevelItemCount(), 2);
  EXPECT_EQ(e->tvStructure->topLevelItem(1)->text(0), QStringLiteral("IMAGE"));
  EXPECT_TRUE(e->tvStructure->topLevelItem(1)->data(0, Qt::UserRole).toStringList().contains(
      QStringLiteral("File: photo.png")));
  e->pcTabs->setCurrentIndex(0);
  SaveReviewShot(e.get(), "cad_file_editor_image");

  ASSERT_TRUE(e->LoadFile(write("../photo.png")));
  EXPECT_EQ(e->lblNotDrawn->text(), QStringLiteral("Not drawn here: IMAGE \"../photo.png\"."));
  EXPECT_EQ(CountRed(e->navigator->grab().toImage()), 0);
}

TEST_F(CADEditors, FilesThatCannotBeReadHereAreNamed) {
  for (const char* name : {"plan.dwg", "plan.plt", "broken.dxf", "missing.dxf"}) {
    VeskHeadlessMessages().clear();
    const QString file = dir.filePath(QString::fromLatin1(name));
    if (QString::fromLatin1(name) != QStringLiteral("missing.dxf")) {
      QFile f(file);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      // A DXF whose line lies far beyond any drawing, and CAD files of
      // formats not read here.
      f.write(QByteArray(name).startsWith("broken")
                  ? "0\nSECTION\n2\nENTITIES\n0\nLINE\n8\n0\n10\n1e300\n20\n0\n11\n1\n21\n1\n0\nENDSEC\n0\nEOF\n"
                  : "AC1015 binary");
    }
    auto e = Open(file);
    ASSERT_EQ(VeskHeadlessMessages().errors().size(), 1) << name;
    EXPECT_TRUE(VeskHeadlessMessages().errors()[0].contains(file)) << VeskHeadlessMessages().errors()[0].toStdString();
    EXPECT_FALSE(e->cadImage()) << name;
  }
  const QString dwg = dir.filePath(QStringLiteral("plan.dwg"));
  auto e = Open(dwg);
  EXPECT_TRUE(VeskHeadlessMessages().errors().last().contains(QStringLiteral("cannot be read here")));
  // A file that cannot be read leaves a drawing shown before as it was.
  auto shown = Open(plan);
  VeskHeadlessMessages().clear();
  EXPECT_FALSE(shown->LoadFile(dwg));
  EXPECT_TRUE(shown->cadImage());
  EXPECT_EQ(shown->fileName, plan);
}

// A picture opened in the window is read by what its file holds: an SVG
// picture under a raster name is refused and named, and opens nothing it
// names outside its folder nor the FIFO beside it; a PNG shows.
TEST_F(CADEditors, APictureUnderARasterNameOpensOnlyAsARasterPicture) {
  TSvgDisguisedPictures pictures;
  ASSERT_TRUE(pictures.made);
  for (const QString& file : pictures.hostile()) {
    SCOPED_TRACE(file.toStdString());
    VeskHeadlessMessages().clear();
    auto e = Open(file);
    ASSERT_EQ(VeskHeadlessMessages().errors().size(), 1);
    EXPECT_TRUE(VeskHeadlessMessages().errors()[0].contains(file));
    EXPECT_TRUE(e->navigator->isEmpty());
  }
  EXPECT_FALSE(pictures.opened());
  VeskHeadlessMessages().clear();
  auto e = Open(pictures.good());
  EXPECT_TRUE(VeskHeadlessMessages().errors().isEmpty());
  EXPECT_EQ(e->navigator->contentSize(), QSizeF(8, 6));
}

TEST_F(CADEditors, TheStructureListsTheEntitiesWithTheirProperties) {
  auto e = Open(plan);
  e->pcTabs->setCurrentIndex(1);
  ASSERT_EQ(e->tvStructure->topLevelItemCount(), 6);
  e->tvStructure->setCurrentItem(e->tvStructure->topLevelItem(4));
  QStringList lines;
  for (int i = 0; i < e->lstProperties->count(); ++i) lines << e->lstProperties->item(i)->text();
  EXPECT_TRUE(lines.contains(QStringLiteral("Layer: Doors")));
  EXPECT_TRUE(lines.contains(QStringLiteral("Point: 200.000; 100.000")));
  e->pcTabs->setCurrentIndex(0);
  e->actGrid->trigger();
  SaveReviewShot(e.get(), "cad_file_editor");
  // A picture has no structure.
  const QString png = dir.filePath(QStringLiteral("picture.png"));
  QImage(30, 20, QImage::Format_RGB32).save(png);
  ASSERT_TRUE(e->LoadFile(png));
  EXPECT_FALSE(e->pcTabs->isTabEnabled(1));
  EXPECT_EQ(e->navigator->contentSize(), QSizeF(30, 20));
  EXPECT_FALSE(e->actLayers->isEnabled());
}

TEST_F(CADEditors, TheStructureShowsEachEntitysOwnLinesOfTheFileReadOnly) {
  const QString file = dir.filePath(QStringLiteral("handles.dxf"));
  WriteHandlesDxf(file);
  auto e = Open(file);
  ASSERT_TRUE(e->cadImage());
  e->pcTabs->setCurrentIndex(1);
  ASSERT_EQ(e->tvStructure->topLevelItemCount(), 3);  // line, polyline, circle
  EXPECT_TRUE(e->txtSource->isReadOnly());
  e->tvStructure->setCurrentItem(e->tvStructure->topLevelItem(0));
  EXPECT_TRUE(e->txtSource->toPlainText().startsWith(QStringLiteral("0\nLINE\n5\n2F\n"))) << e->txtSource->toPlainText().toStdString();
  e->tvStructure->setCurrentItem(e->tvStructure->topLevelItem(1));
  EXPECT_TRUE(e->txtSource->toPlainText().contains(QStringLiteral("VERTEX")));
  // The circle has no handle: no text of its own.
  e->tvStructure->setCurrentItem(e->tvStructure->topLevelItem(2));
  EXPECT_EQ(e->txtSource->toPlainText(), QString());
  EXPECT_FALSE(e->lstProperties->count() == 0);
  SaveReviewShot(e.get(), "cad_file_editor_structure_text");
}

TEST_F(CADEditors, LayersSwitchedAndPutBackByCancel) {
  auto e = Open(plan);
  TVeskCADDrawing& d = e->cadImage()->drawing();
  const QImage before = Rendered(d);
  ASSERT_GT(CountRed(before), 0);
  TFormZuviVeduvCADLayersEditor layers;
  int changes = 0;
  layers.image = &d;
  layers.onLayersChanged = [&changes] { ++changes; };
  layers.chooseColour = [](QWidget*, const QColor&) { return QColor(Qt::magenta); };
  layers.InitialiseData(nullptr, nullptr, nullptr);
  layers.show();
  ASSERT_EQ(layers.lvLayers->topLevelItemCount(), 3);
  EXPECT_EQ(layers.lvLayers->topLevelItem(0)->text(0), QStringLiteral("Walls"));
  // Off, and the walls are not drawn; on again, and they are.
  layers.CellClicked(0, TFormZuviVeduvCADLayersEditor::colOn);
  EXPECT_FALSE(d.layers[0]->Visible);
  EXPECT_EQ(CountRed(Rendered(d)), 0);
  layers.CellClicked(0, TFormZuviVeduvCADLayersEditor::colOn);
  EXPECT_TRUE(d.layers[0]->Visible);
  EXPECT_EQ(Rendered(d), before);
  // The name changes nothing and draws nothing again.
  const int drawn = changes;
  layers.CellClicked(1, TFormZuviVeduvCADLayersEditor::colName);
  EXPECT_EQ(changes, drawn);
  // Three layers changed, then Cancel: all three as they were.
  layers.CellClicked(0, TFormZuviVeduvCADLayersEditor::colOn);
  layers.CellClicked(1, TFormZuviVeduvCADLayersEditor::colFreeze);
  layers.CellClicked(2, TFormZuviVeduvCADLayersEditor::colColor);
  layers.CellClicked(2, TFormZuviVeduvCADLayersEditor::colPlot);
  EXPECT_TRUE(d.layers[1]->Frozen);
  EXPECT_EQ(TColorToQColor(d.layers[2]->Color), QColor(Qt::magenta));
  SaveReviewShot(&layers, "cad_layers_editor");
  layers.btnCancel->click();
  EXPECT_TRUE(d.layers[0]->Visible);
  EXPECT_FALSE(d.layers[1]->Frozen);
  EXPECT_TRUE(d.layers[2]->Plot);
  EXPECT_EQ(Rendered(d), before);
}

TEST_F(CADEditors, LayerStatesKeptByOKAreSavedInTheDXF) {
  auto e = Open(plan);
  TVeskCADDrawing& d = e->cadImage()->drawing();
  WhenDialogAppears<TFormZuviVeduvCADLayersEditor>([](TFormZuviVeduvCADLayersEditor* l) {
    l->CellClicked(0, TFormZuviVeduvCADLayersEditor::colOn);
    l->CellClicked(1, TFormZuviVeduvCADLayersEditor::colFreeze);
    l->btnOK->click();
  });
  e->actLayers->trigger();
  EXPECT_FALSE(d.layers[0]->Visible);
  const QString saved = dir.filePath(QStringLiteral("states.dxf"));
  ASSERT_TRUE(e->SaveTo(saved, *CADSaveEntryOf(CADSaveFormat::DXF2000)));
  TVeskCADImage back(TVeskCADImage::cik_DXF);
  ASSERT_TRUE(back.LoadFromFile(saved));
  const TVeskCADDrawing& b = back.drawing();
  ASSERT_TRUE(b.FindLayer(QStringLiteral("Walls")) && b.FindLayer(QStringLiteral("Doors")) &&
              b.FindLayer(QStringLiteral("Notes")));
  EXPECT_FALSE(b.FindLayer(QStringLiteral("Walls"))->Visible);
  EXPECT_TRUE(b.FindLayer(QStringLiteral("Doors"))->Frozen);
  EXPECT_TRUE(b.FindLayer(QStringLiteral("Notes"))->Visible && !b.FindLayer(QStringLiteral("Notes"))->Frozen);
  EXPECT_TRUE(b.FindLayer(QStringLiteral("Walls"))->Plot);
  // A layer taken out of plotting stays out in the file, the others in.
  WhenDialogAppears<TFormZuviVeduvCADLayersEditor>([](TFormZuviVeduvCADLayersEditor* l) {
    l->CellClicked(2, TFormZuviVeduvCADLayersEditor::colPlot);
    l->btnOK->click();
  });
  e->actLayers->trigger();
  ASSERT_TRUE(e->SaveTo(saved, *CADSaveEntryOf(CADSaveFormat::DXF2000)));
  TVeskCADImage plotted(TVeskCADImage::cik_DXF);
  ASSERT_TRUE(plotted.LoadFromFile(saved));
  EXPECT_FALSE(plotted.drawing().FindLayer(QStringLiteral("Notes"))->Plot);
  EXPECT_TRUE(plotted.drawing().FindLayer(QStringLiteral("Doors"))->Plot);
  EXPECT_TRUE(plotted.drawing().FindLayer(QStringLiteral("Doors"))->Frozen);
  // Opened again in the editor, the layer still does not print.
  auto again = Open(saved);
  ASSERT_TRUE(again->cadImage());
  EXPECT_FALSE(again->cadImage()->drawing().FindLayer(QStringLiteral("Notes"))->Plot);
}

TEST_F(CADEditors, ADrawingWithoutLayersShowsAnEmptyList) {
  const QString bare = dir.filePath(QStringLiteral("bare.dxf"));
  WriteTestDxf(bare, {}, {{QString(), QLineF(0, 0, 10, 10)}});
  auto e = Open(bare);
  TFormZuviVeduvCADLayersEditor layers;
  layers.image = &e->cadImage()->drawing();
  layers.InitialiseData(nullptr, nullptr, nullptr);
  EXPECT_EQ(layers.lvLayers->topLevelItemCount(), 0);
  layers.CellClicked(0, TFormZuviVeduvCADLayersEditor::colOn);  // no row: nothing
  layers.btnOK->click();
}

class CADExportSettings : public ::testing::Test {
 protected:
  void SetUp() override {
    WidgetTestApp();
    VeskHeadlessMessages().clear();
  }
  void Open(TVeskCADPDFExportParams* p) {
    dialog = std::make_unique<TFormZuviVeduvCustomExportEditor>();
    dialog->exportParams = p;
    dialog->InitialiseData(nullptr, nullptr, nullptr);
    dialog->show();
  }
  std::unique_ptr<TFormZuviVeduvCustomExportEditor> dialog;
};

TEST_F(CADExportSettings, QualityIsOneOverTheBarAndOpensFromIt) {
  TVeskCADPDFExportParams p;
  p.Quality = 0.01;
  Open(&p);
  EXPECT_EQ(dialog->tbQuality->value(), 100);
  EXPECT_EQ(dialog->edMargin->text(), QStringLiteral("5.0000"));
  // The file is vectors whatever the quality: the bar is disabled, says
  // why, and OK keeps the stored value as it was (no rounding to the bar).
  EXPECT_FALSE(dialog->tbQuality->isEnabled());
  EXPECT_EQ(dialog->tbQuality->toolTip(), CADQualityHint());
  EXPECT_DOUBLE_EQ(CADQualityOfPosition(40), 0.025);
  p.Quality = 0.03;
  Open(&p);
  EXPECT_EQ(dialog->tbQuality->value(), 33);
  dialog->btnOK->click();
  EXPECT_DOUBLE_EQ(p.Quality, 0.03);
}

TEST_F(CADExportSettings, TheNameBoxFollowsLayoutsByNameButItsTextIsAlwaysWritten) {
  TVeskCADPDFExportParams p;
  Open(&p);
  EXPECT_TRUE(dialog->rbAllAndModel->isChecked());
  EXPECT_FALSE(dialog->edLayoutNames->isEnabled());
  dialog->rbByName->setChecked(true);
  EXPECT_TRUE(dialog->edLayoutNames->isEnabled());
  SaveReviewShot(dialog.get(), "cad_pdf_export_settings");
  dialog->rbModel->setChecked(true);
  EXPECT_FALSE(dialog->edLayoutNames->isEnabled());
  dialog->edLayoutNames->setText(QStringLiteral("Sheet 1"));
  dialog->btnOK->click();
  EXPECT_EQ(p.LayoutExportMode, 0);
  EXPECT_EQ(p.LayoutNameExportMode, QStringLiteral("Sheet 1"));
  // Enabling of the size boxes follows the size choice.
  Open(&p);
  EXPECT_TRUE(dialog->edWidth->isEnabled());
  EXPECT_FALSE(dialog->cbStandard->isEnabled());
  dialog->rbStandard->setChecked(true);
  EXPECT_FALSE(dialog->edWidth->isEnabled());
  EXPECT_TRUE(dialog->cbStandard->isEnabled());
  EXPECT_EQ(dialog->cbStandard->currentText(), QStringLiteral("A4 297 x 210 mm (11.69 x 8.27 \")"));
  EXPECT_EQ(CADStandardPageSizes().size(), 80);
  dialog->btnCancel->click();
}

TEST_F(CADExportSettings, CancelAndARefusedNumberKeepTheParameters) {
  TVeskCADPDFExportParams p;
  p.Title = QStringLiteral("Plan");
  const TVeskCADPDFExportParams before = p;
  Open(&p);
  dialog->edTitle->setText(QStringLiteral("Elevation"));
  dialog->btnCancel->click();
  EXPECT_EQ(p, before);
  for (const char* bad : {"nan", "", "5", "6000"}) {
    VeskHeadlessMessages().clear();
    Open(&p);
    dialog->edTitle->setText(QStringLiteral("Elevation"));
    dialog->edWidth->setText(QString::fromLatin1(bad));
    dialog->btnOK->click();
    EXPECT_TRUE(dialog->isVisible()) << bad;
    EXPECT_EQ(p, before) << bad;
    ASSERT_EQ(VeskHeadlessMessages().errors().size(), 1) << bad;
    EXPECT_TRUE(VeskHeadlessMessages().errors()[0].contains(QStringLiteral("Width"))) << bad;
    dialog->btnCancel->click();
  }
  // Without parameters nothing is read or written.
  Open(nullptr);
  dialog->btnOK->click();
  EXPECT_EQ(dialog->result(), QDialog::Accepted);
}

}  // namespace
