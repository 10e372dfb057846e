// The CAD file editor's rules without a window: the save formats and names,
// picture sizes, the grid, the 1:1 print scale and the PDF quality bar; and
// the PDF export of a drawing with its layouts and settings; the text of
// each entity of a DXF file.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>

#include <cmath>

#include "CADTestFiles.h"
#include "PDFTestFiles.h"
#include "VeskCADData.h"
#include "VeskCADEditorRules.h"
#include "VeskCADPDFExport.h"

namespace {

// Only DWG cannot be written here; DXF 2004 and 2007 are written with the
// converter installed (python3-ezdxf), and without it stay listed, disabled
// with the reason.
TEST(CADEditorRules, SaveEntriesSayWhatCannotBeWrittenHere) {
  QStringList missing;
  for (const CADSaveEntry& e : CADSaveEntries())
    if (!e.available) missing << e.description;
  EXPECT_EQ(missing, (QStringList{"DWG 2000 (*.dwg)", "DWG 2004 (*.dwg)"}));
  const CADSaveEntry& dwg = *CADSaveEntryOf(CADSaveFormat::DWG2000);
  EXPECT_EQ(CADSaveFilterText(dwg), QStringLiteral("DWG 2000 (*.dwg) - not available on this system"));
  EXPECT_TRUE(CADSaveNotAvailableMessage(dwg).startsWith(QStringLiteral("DWG 2000 is not available")));
  for (CADSaveFormat f : {CADSaveFormat::EMF, CADSaveFormat::WMF, CADSaveFormat::CGM, CADSaveFormat::HPGL,
                          CADSaveFormat::SWF, CADSaveFormat::DXF2004, CADSaveFormat::DXF2007})
    EXPECT_FALSE(CADSaveFilterText(*CADSaveEntryOf(f)).contains(QStringLiteral("not available")));
  EXPECT_EQ(CADSaveFilterText(*CADSaveEntryOf(CADSaveFormat::DXF2000)), QStringLiteral("DXF 2000 (*.dxf)"));
  EXPECT_EQ(CADDXFVersionOf(CADSaveFormat::DXF2004), TVeskDXFVersion::R2004);
  EXPECT_EQ(CADDXFVersionOf(CADSaveFormat::DXF2007), TVeskDXFVersion::R2007);
  EXPECT_FALSE(CADDXFVersionOf(CADSaveFormat::SVG));

  const QString why = QStringLiteral("the package python3-ezdxf, which converts DXF files to the later versions, is "
                                     "not installed");
  const QList<CADSaveEntry> without = MakeCADSaveEntries(why);
  ASSERT_EQ(without.size(), CADSaveEntries().size());
  QStringList disabled;
  for (const CADSaveEntry& e : without)
    if (!e.available) disabled << CADSaveFilterText(e);
  EXPECT_EQ(disabled, (QStringList{"DXF 2004 (*.dxf) - not available on this system",
                                   "DXF 2007 (*.dxf) - not available on this system",
                                   "DWG 2000 (*.dwg) - not available on this system",
                                   "DWG 2004 (*.dwg) - not available on this system"}));
  EXPECT_EQ(CADSaveNotAvailableMessage(without[12]),
            QStringLiteral("DXF 2007 is not available on this system: the package python3-ezdxf, which converts DXF "
                           "files to the later versions, is not installed. Drawings can be saved in DXF 2000, which "
                           "every program that reads DXF 2007 reads too."));
}

TEST(CADEditorRules, TypedNamesGetTheFormatsExtension) {
  struct Row {
    const char* typed;
    CADSaveFormat format;
    const char* saved;
  } rows[] = {{"plan", CADSaveFormat::DXF2000, "plan.dxf"},   {"plan.DXF", CADSaveFormat::DXF2000, "plan.DXF"},
              {"plan.png", CADSaveFormat::DXF2000, "plan.png.dxf"}, {"photo.jpeg", CADSaveFormat::JPEG, "photo.jpeg"},
              {"photo", CADSaveFormat::JPEG, "photo.jpg"},    {"a.b/plan", CADSaveFormat::PDF, "a.b/plan.pdf"}};
  for (const Row& r : rows)
    EXPECT_EQ(CADSaveFileName(QString::fromLatin1(r.typed), *CADSaveEntryOf(r.format)), QString::fromLatin1(r.saved))
        << r.typed;
}

TEST(CADEditorRules, PicturesKeepTheDrawingsAspectWithinTheScreen) {
  const QSize screen(1920, 1080);
  // 200 x 100: aspect 2 > 1, so 1920 wide and 1920 / 2 = 960 high.
  EXPECT_EQ(CADRasterSize(QSizeF(200, 100), screen), QSize(1920, 960));
  // 100 x 200: aspect 0.5, so 1080 high and 1080 x 0.5 = 540 wide.
  EXPECT_EQ(CADRasterSize(QSizeF(100, 200), screen), QSize(540, 1080));
  // A line with no height counts as square.
  EXPECT_EQ(CADRasterSize(QSizeF(100, 0), screen), QSize(1080, 1080));
  EXPECT_EQ(CADRasterSize(QSizeF(0, 0), screen), QSize(1080, 1080));
}

TEST(CADEditorRules, GridStepsByTheColumnsFromZero) {
  // 100 x 50 pixels in 4 columns: step 25, lines at x = 0, 25, 50, 75, 100
  // and y = 0, 25, 50.
  const QList<QLineF> lines = CADGridLines(100, 50, 4);
  ASSERT_EQ(lines.size(), 8);
  EXPECT_EQ(lines[4], QLineF(100, 0, 100, 50));
  EXPECT_EQ(lines[7], QLineF(0, 50, 100, 50));
  // A step below a pixel is one pixel: 10 wide in 255 columns gives 11 lines.
  EXPECT_EQ(CADGridLines(10, 1, 255).size(), 11 + 2);
  EXPECT_TRUE(CADGridLines(100, 50, 0).isEmpty());
  EXPECT_TRUE(CADGridLines(std::nan(""), 50, 4).isEmpty());
}

TEST(CADEditorRules, OneToOnePrintsAtTheDrawingsOwnSize) {
  // 600 dpi is 600 / 25.4 = 23.622 dots a millimetre, with no halving; a
  // unit of the drawing is as many millimetres as its $INSUNITS says.
  struct Row {
    int insUnits, measurement;
    double perUnit;
  } rows[] = {
      {0, -1, 23.622},     // nothing said: millimetres
      {4, -1, 23.622},     // millimetres
      {1, -1, 600},        // inches
      {6, -1, 23622.047},  // metres
      {5, 1, 236.220},     // centimetres
      {0, 0, 600},         // unspecified in an imperial drawing: inches
      {0, 1, 23.622},      // unspecified in a metric drawing
      {99, -1, 23.622},    // a code no drawing has: millimetres
  };
  for (const Row& r : rows) {
    TVeskCADDrawing d;
    d.insUnits = r.insUnits;
    d.measurement = r.measurement;
    EXPECT_NEAR(CADOneToOnePixelsPerUnit(&d, 600), r.perUnit, 1e-3) << r.insUnits << " " << r.measurement;
  }
  TVeskCADDrawing mm;
  EXPECT_DOUBLE_EQ(CADOneToOnePixelsPerUnit(nullptr, 600), 1);  // a picture
  EXPECT_DOUBLE_EQ(CADOneToOnePixelsPerUnit(&mm, 0), 1);
  EXPECT_DOUBLE_EQ(CADOneToOnePixelsPerUnit(&mm, std::nan("")), 1);
}

TEST(CADEditorRules, QualityIsOneOverThePosition) {
  EXPECT_DOUBLE_EQ(CADQualityOfPosition(40), 0.025);
  EXPECT_DOUBLE_EQ(CADQualityOfPosition(100), 0.01);
  EXPECT_DOUBLE_EQ(CADQualityOfPosition(1), 0.5);  // the bar starts at 2
  struct Row {
    double quality;
    int position;
  } rows[] = {{0.01, 100}, {0.025, 40}, {0.5, 2}, {1.0, 2}, {0.001, 100}, {0, 40}, {-1, 40}, {std::nan(""), 40},
              {INFINITY, 40}};
  for (const Row& r : rows) EXPECT_EQ(CADQualityPosition(r.quality), r.position) << r.quality;
}

class CADPDFExport : public ::testing::Test {
 protected:
  void SetUp() override {
    file = dir.filePath(QStringLiteral("plan.dxf"));
    WritePlanDxf(file);
    image = LoadCADImageFile(file);
    ASSERT_TRUE(image && image->LoadFromFile(file));
  }
  QTemporaryDir dir;
  QString file;
  std::unique_ptr<TVeskCADImage> image;
};

TEST_F(CADPDFExport, WritesAPageOfTheSizeAndTitleAndKeepsTheLayout) {
  TVeskCADPDFExportParams p;
  p.PageWidth = 420;
  p.PageHeight = 297;
  p.Title = QStringLiteral("Ground floor");
  const QString pdf = dir.filePath(QStringLiteral("plan.pdf"));
  QString error;
  ASSERT_TRUE(WriteCADDrawingPDF(image->drawing(), p, pdf, error)) << error.toStdString();
  // 420 x 297 mm = 1190.6 x 841.9 pt.
  const QList<QSizeF> sizes = PdfPageSizes(pdf);
  ASSERT_EQ(sizes.size(), 1);
  EXPECT_NEAR(sizes[0].width(), 1190.6, 1.0);
  EXPECT_NEAR(sizes[0].height(), 841.9, 1.0);
  const std::unique_ptr<Poppler::Document> doc = Poppler::Document::load(pdf);
  EXPECT_EQ(doc->info(QStringLiteral("Title")), QStringLiteral("Ground floor"));
  EXPECT_EQ(image->drawing().currentLayout, 0);
}

TEST_F(CADPDFExport, OnlyLayoutsThatHoldADrawingBecomePages) {
  TVeskCADPDFExportParams p;
  // The plan has only its model.
  struct Row {
    int mode;
    const char* names;
    QList<int> pages;
  } rows[] = {{0, "", {0}}, {1, "", {}}, {2, "Layout0; Model", {0}}, {2, "Paper", {}}, {3, "", {0}}, {4, "", {0}}};
  for (const Row& r : rows) {
    p.LayoutExportMode = r.mode;
    p.LayoutNameExportMode = QString::fromLatin1(r.names);
    EXPECT_EQ(CADPDFExportLayouts(image->drawing(), p), r.pages) << r.mode << r.names;
  }
  // Nothing to write writes nothing, and an old file stays.
  const QString pdf = dir.filePath(QStringLiteral("old.pdf"));
  WriteTestPdf(pdf, 2);
  const QByteArray before = FileBytes(pdf);
  p.LayoutExportMode = 1;
  QString error;
  EXPECT_FALSE(WriteCADDrawingPDF(image->drawing(), p, pdf, error));
  EXPECT_TRUE(error.contains(pdf));
  p.LayoutExportMode = 3;
  p.Margin = 200;  // wider than half the page
  EXPECT_FALSE(WriteCADDrawingPDF(image->drawing(), p, pdf, error));
  EXPECT_EQ(FileBytes(pdf), before);
}

TEST(CADEditorRules, EachEntitysTextComesFromTheFileByItsHandle) {
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("handles.dxf"));
  WriteHandlesDxf(file);
  QString refusal;
  const QHash<int, QStringList> sources = CADEntitySources(file, refusal);
  EXPECT_TRUE(refusal.isEmpty());
  // The line, the polyline and the block's line; not the circle without a
  // handle, nor the vertices apart from their polyline.
  QList<int> handles = sources.keys();
  std::sort(handles.begin(), handles.end());
  EXPECT_EQ(handles, (QList<int>{0x2F, 0x30, 0x40}));
  EXPECT_EQ(sources.value(0x2F), (QStringList{"0", "LINE", "5", "2F", "8", "Walls", "10", "0", "20", "0", "11", "200",
                                              "21", "0"}));
  const QStringList polyline = sources.value(0x30);
  EXPECT_EQ(polyline.mid(0, 4), (QStringList{"0", "POLYLINE", "5", "30"}));
  EXPECT_EQ(polyline.count(QStringLiteral("VERTEX")), 2);
  EXPECT_EQ(polyline.mid(polyline.size() - 4), (QStringList{"0", "SEQEND", "8", "Walls"}));
  EXPECT_FALSE(polyline.contains(QStringLiteral("CIRCLE")));
  EXPECT_EQ(sources.value(0x40).mid(0, 4), (QStringList{"0", "LINE", "5", "40"}));
}

TEST(CADEditorRules, ALongEntityIsCutAndATooLargeOrMissingFileGivesItsReason) {
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("long.dxf"));
  WriteHandlesDxf(file, 2000);  // 2002 vertices of 10 lines each
  QString refusal;
  const QStringList polyline = CADEntitySources(file, refusal).value(0x30);
  ASSERT_EQ(polyline.size(), kCADSourceLines + 1);
  EXPECT_EQ(polyline.last(), QStringLiteral("(more lines not shown)"));
  struct Case {
    QString name;
    qint64 size;  // -1: no file
    QString reason;
  } cases[] = {
      {QStringLiteral("huge.dxf"), kCADSourceLimit + 1, QStringLiteral("is too large to show its text here (over 32 MB)")},
      {QStringLiteral("gone.dxf"), -1, QStringLiteral("cannot be read")},
  };
  for (const Case& c : cases) {
    const QString path = dir.filePath(c.name);
    if (c.size >= 0) {
      QFile f(path);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      ASSERT_TRUE(f.resize(c.size));  // sparse: nothing is written
    }
    EXPECT_TRUE(CADEntitySources(path, refusal).isEmpty());
    EXPECT_TRUE(refusal.contains(c.reason)) << refusal.toStdString();
    EXPECT_TRUE(refusal.contains(QDir::toNativeSeparators(path))) << refusal.toStdString();
  }
}

}  // namespace
