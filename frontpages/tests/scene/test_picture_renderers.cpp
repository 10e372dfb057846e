// Document pictures: a PDF page and a spreadsheet's printed page, each
// rendered once into the node, a DXF drawing read once and drawn as itself,
// nothing left behind, and why a file gives no picture.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include "FrontPagesTestSupport.h"
#include "VeskLibraryFile.h"
#include "VeskPDFDocument.h"
#include "ZuviVeduvDeviceContext.h"
#include "ZuviVeduvOfficeProcess.h"
#include "ZuviVeduvPreviews.h"
#include "ZuviVeduvSceneImage.h"
#include "ZuviVeduvSpreadsheetRenderer.h"

namespace {
// Points the temporary folder at a fresh one for a test's life, so that
// anything a renderer leaves there is seen.
class PrivateTemp {
 public:
  PrivateTemp() : p_Old(qgetenv("TMPDIR")) { qputenv("TMPDIR", p_Dir.path().toLocal8Bit()); }
  ~PrivateTemp() { qputenv("TMPDIR", p_Old); }
  QStringList left() const {
    return QDir(p_Dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
  }

 private:
  QTemporaryDir p_Dir;
  QByteArray p_Old;
};

class PictureRenderers : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterFrontPagesTestClasses();
    ASSERT_TRUE(files.isValid());
  }
  // A file of these bytes in the test's folder.
  QString Write(const char* name, const QByteArray& bytes) {
    const QString path = files.filePath(QString::fromLatin1(name));
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size());
    return path;
  }
  QTemporaryDir files;
};

TEST_F(PictureRenderers, APDFPageLoadsAndAPageBeyondTheLastGivesNothing) {
  const QString pdf = files.filePath(QStringLiteral("three.pdf"));
  {
    QPdfWriter writer(pdf);
    writer.setPageSize(QPageSize(QPageSize::A6));
    QPainter painter(&writer);
    for (int page = 1; page <= 3; ++page) {
      if (page > 1) writer.newPage();
      painter.drawText(QPointF(200, 200), QStringLiteral("Page %1").arg(page));
    }
  }
  PrivateTemp temp;
  ZuviVeduvPDFPreviewClass preview(nullptr);
  ZuviVeduvScenePDFImageClass node(nullptr);
  preview.setPageNumber(2);
  ASSERT_TRUE(node.LoadFromFile(pdf, &preview));
  ASSERT_TRUE(node.image());
  // A6 is 105 mm wide: 4.13 in at 300 dpi, 1240 px.
  EXPECT_NEAR(node.image()->width(), 1240, 2);
  for (int page : {5, 0, -1}) {
    preview.setPageNumber(page);
    EXPECT_FALSE(node.LoadFromFile(pdf, &preview)) << page;
  }
  EXPECT_FALSE(node.image());
  EXPECT_EQ(node.refusal(), QStringLiteral("The PDF file \"%1\" cannot be drawn: it has 3 pages, not a page -1.").arg(pdf));
  // The reproducer of a page tree whose count is wrong: poppler reads no page.
  const QString wrong = QStringLiteral(ZURI_TEST_DATA_DIR "/../../../fuzz/corpus_pdf_working_copy/page-count-7-over-3.pdf");
  preview.setPageNumber(1);
  EXPECT_FALSE(node.LoadFromFile(wrong, &preview));
  EXPECT_EQ(node.refusal(), QStringLiteral("The PDF file \"%1\" cannot be drawn: poppler refuses it (Error: Page count "
                                           "(7) larger than number of objects (5)).")
                                .arg(wrong));
  ASSERT_TRUE(node.LoadFromFile(pdf, &(preview.setPageNumber(1), preview)));
  EXPECT_TRUE(node.refusal().isEmpty());
  // Another kind of preview gives nothing either.
  ZuviVeduvCADPreviewClass other(nullptr);
  EXPECT_FALSE(node.LoadFromFile(pdf, &other));
  EXPECT_TRUE(temp.left().isEmpty()) << temp.left().join(QLatin1Char(' ')).toStdString();
}

// A page of 14,400 points (the 333-byte reproducer) is 60,000 pixels a side
// at 300 dpi; within 32 MP it is 5,656 a side (300 x 5656 / 60000 = 28 dpi),
// a picture Qt's reader can decode.
TEST_F(PictureRenderers, AHugePDFPageRendersWithinTheBudgetAndShows) {
  const QString pdf =
      Write("huge.pdf",
            "%PDF-1.4\n1 0 obj\n<< /Type /Catalog /Pages 2 0 R >>\nendobj\n2 0 obj\n<< /Type /Pages /Kids [3 0 R] "
            "/Count 1 >>\nendobj\n3 0 obj\n<< /Type /Page /Parent 2 0 R /MediaBox [0 0 14400 14400] >>\nendobj\n"
            "xref\n0 4\n0000000000 65535 f \n0000000009 00000 n \n0000000058 00000 n \n0000000115 00000 n \n"
            "trailer\n<< /Size 4 /Root 1 0 R >>\nstartxref\n190\n%%EOF\n");
  ZuviVeduvPDFPreviewClass preview(nullptr);
  preview.setPageNumber(1);
  ZuviVeduvScenePDFImageClass node(nullptr);
  ASSERT_TRUE(node.LoadFromFile(pdf, &preview));
  ASSERT_TRUE(node.image());
  EXPECT_NEAR(node.image()->width(), 5656, 1);
  EXPECT_EQ(node.image()->width(), node.image()->height());
}

// A drawing is read once and drawn into the box as lines and texts, its
// proportions kept: printed to PDF, a dimension's text is text there, not
// the pixels of a 1000-pixel picture. A file that gives no picture says
// why, naming it.
TEST_F(PictureRenderers, ADXFDrawingIsDrawnAsItsLinesAndTextsAndARefusedOneSaysWhy) {
  const QString dxf = Write("small.dxf",
                            "0\nSECTION\n2\nENTITIES\n"
                            "0\nLINE\n8\n0\n10\n0\n20\n0\n30\n0\n11\n200\n21\n100\n31\n0\n"
                            "0\nLINE\n8\n0\n10\n0\n20\n100\n30\n0\n11\n200\n21\n0\n31\n0\n"
                            "0\nTEXT\n8\n0\n10\n80\n20\n40\n40\n12\n1\n3600\n"
                            "0\nENDSEC\n0\nEOF\n");
  PrivateTemp temp;
  ZuviVeduvCADPreviewClass preview(nullptr);
  ZuviVeduvSceneCADImageClass node(nullptr);
  ASSERT_TRUE(node.LoadFromFile(dxf, &preview));
  ASSERT_TRUE(node.drawing());
  EXPECT_EQ(node.pictureSize(), QSizeF(200, 100));
  EXPECT_TRUE(node.notDrawn().isEmpty());
  EXPECT_TRUE(node.refusal().isEmpty());
  // On a PDF page, 200 x 100 points at 36 points from the corner.
  node.setWidth(200);
  node.setHeight(100);
  const QString pdf = files.filePath(QStringLiteral("page.pdf"));
  {
    QPdfWriter writer(pdf);
    writer.setPageSize(QPageSize(QPageSize::A6));
    writer.setResolution(72);
    QPainter painter(&writer);
    ZuviVeduvDeviceContextClass dc(painter);
    dc.Translate(36, 36);
    node.Draw(dc);
  }
  TVeskPDFDocument printed;
  ASSERT_TRUE(printed.LoadFromFile(pdf));
  EXPECT_TRUE(printed.PageText(0).contains(QStringLiteral("3600"))) << printed.PageText(0).toStdString();
  // The lines fill the box: 400 x 200 pixels at 144 dpi.
  const QImage page = printed.RenderPage(0, 144);
  ASSERT_FALSE(page.isNull());
  QRect ink;
  for (int y = 0; y < page.height(); ++y)
    for (int x = 0; x < page.width(); ++x)
      if (qGray(page.pixel(x, y)) < 160) ink |= QRect(x, y, 1, 1);
  EXPECT_NEAR(ink.width(), 400, 3);
  EXPECT_NEAR(ink.height(), 200, 3);
  EXPECT_FALSE(node.LoadFromFile(dxf, nullptr));  // no preview, no picture
  EXPECT_FALSE(node.drawing());

  const QString dwg = files.filePath(QStringLiteral("plan.dwg"));
  QFile(dwg).open(QIODevice::WriteOnly);
  // A page names its drawing: one over the size limit is not read whole.
  const QString huge = files.filePath(QStringLiteral("huge.dxf"));
  ASSERT_TRUE(QFile::copy(dxf, huge));
  ASSERT_TRUE(QFile(huge).resize(kLibraryFileSizeLimit + 1));  // still a drawing, sparse past its end
  const QString fuzz = QStringLiteral(ZURI_TEST_DATA_DIR "/../../../fuzz/corpus_cad/");
  const struct {
    const char* what;
    QString file;
    QString why;
  } refused[] = {
      // A drawing of no width has no proportions to keep: no division by zero.
      {"a drawing of no width",
       Write("upright.dxf", "0\nSECTION\n2\nENTITIES\n0\nLINE\n8\n0\n10\n5\n20\n0\n30\n0\n11\n5\n21\n100\n31\n0\n"
                            "0\nENDSEC\n0\nEOF\n"),
       QStringLiteral("cannot be drawn: it has no width or no height")},
      {"a DWG file, not read here", dwg, QStringLiteral("cannot be read: only DXF, HP-GL/2, CGM and SVG drawings are read here.")},
      {"a drawing over the size limit", huge, QStringLiteral("cannot be read: it is larger than 64 MB.")},
      {"a drawing that is not there", files.filePath(QStringLiteral("gone.dxf")),
       QStringLiteral("cannot be read: it does not exist.")},
      // The reproducers: a front page took 65 s and 55 s to draw them.
      {"a 240-letter text met 1,999,000 times", fuzz + QStringLiteral("text-240-letters-met-1999000-times.dxf"),
       QStringLiteral("would draw more than 4000000 entities and points")},
      {"a 1,000 by 1,000 fill met 700,000 times", fuzz + QStringLiteral("fill-met-700000-times.dxf"),
       QStringLiteral("would draw more than 4000000 entities and points")},
  };
  for (const auto& r : refused) {
    SCOPED_TRACE(r.what);
    EXPECT_FALSE(node.LoadFromFile(r.file, &preview));
    EXPECT_FALSE(node.drawing());
    EXPECT_TRUE(node.pictureSize().isEmpty());
    EXPECT_TRUE(node.refusal().contains(QStringLiteral("\"%1\"").arg(r.file))) << node.refusal().toStdString();
    EXPECT_TRUE(node.refusal().contains(r.why)) << node.refusal().toStdString();
  }
  // What a drawing holds that is not drawn is named for the item: here a
  // viewport of no size and an image of no picture.
  const QString viewport = Write("viewport.dxf",
                                 "0\nSECTION\n2\nENTITIES\n"
                                 "0\nLINE\n8\n0\n10\n0\n20\n0\n30\n0\n11\n200\n21\n100\n31\n0\n"
                                 "0\nVIEWPORT\n8\n0\n67\n1\n10\n0\n20\n0\n0\nIMAGE\n8\n0\n0\nENDSEC\n0\nEOF\n");
  ASSERT_TRUE(node.LoadFromFile(viewport, &preview));
  EXPECT_EQ(node.notDrawn(), QStringLiteral("Not drawn here: IMAGE, VIEWPORT."));
  EXPECT_TRUE(node.refusal().isEmpty());
  EXPECT_TRUE(temp.left().isEmpty());
}

// Two sheets; the second has a block of filled cells, so its printed page
// shows grid lines between them when asked.
const char kTwoSheets[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"
 xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0"
 xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"
 office:version="1.2" office:mimetype="application/vnd.oasis.opendocument.spreadsheet">
<office:body><office:spreadsheet>
<table:table table:name="First"><table:table-row><table:table-cell office:value-type="string"><text:p>first sheet</text:p></table:table-cell></table:table-row></table:table>
<table:table table:name="Second">%1</table:table>
</office:spreadsheet></office:body></office:document>
)";

class SpreadsheetPictures : public ::testing::Test {
 protected:
  // One office run per picture is slow: the two pictures are made once for
  // all cases.
  static void SetUpTestSuite() {
    RegisterFrontPagesTestClasses();
    if (!SpreadsheetRendererAvailable()) return;
    s_Files = new QTemporaryDir;
    QString rows;
    for (int r = 1; r <= 8; ++r) {
      rows += QStringLiteral("<table:table-row>");
      for (int c = 1; c <= 4; ++c)
        rows += QStringLiteral("<table:table-cell office:value-type=\"float\" office:value=\"%1\"><text:p>%1</text:p></table:table-cell>").arg(r * 10 + c);
      rows += QStringLiteral("</table:table-row>");
    }
    const QString workbook = s_Files->filePath(QStringLiteral("two sheets.fods"));
    QFile f(workbook);
    if (!f.open(QIODevice::WriteOnly)) return;
    f.write(QString::fromUtf8(kTwoSheets).arg(rows).toUtf8());
    f.close();
    // The process's office keeps its folder until the process ends, beside
    // the one looked at here.
    SharedOffice();
    PrivateTemp temp;
    ZuviVeduvExcelPreviewClass preview(nullptr);
    preview.setSheetName(QStringLiteral("Second"));
    preview.setPageNumber(1);
    ZuviVeduvSceneExcelImageClass node(nullptr);
    if (node.LoadFromFile(workbook, &preview)) s_Plain = new QImage(node.image()->image());
    preview.setShowGrid(true);
    if (node.LoadFromFile(workbook, &preview)) s_Grid = new QImage(node.image()->image());
    // The second sheet alone has one page; both sheets have two.
    preview.setPageNumber(2);
    s_SecondPageOfOneSheet = node.LoadFromFile(workbook, &preview);
    preview.setShowAllSheets(true);
    preview.setSheetName(QStringLiteral("First"));
    s_SecondPageOfAllSheets = node.LoadFromFile(workbook, &preview);
    s_Left = new QStringList(temp.left());
  }
  static void TearDownTestSuite() {
    delete s_Plain;
    delete s_Grid;
    delete s_Left;
    delete s_Files;
  }
  void SetUp() override {
    if (!SpreadsheetRendererAvailable())
      GTEST_SKIP() << "LibreOffice is not installed (" << SpreadsheetRendererMissingMessage().toStdString() << ")";
  }
  static inline QTemporaryDir* s_Files = nullptr;
  static inline QImage* s_Plain = nullptr;
  static inline QImage* s_Grid = nullptr;
  static inline QStringList* s_Left = nullptr;
  static inline bool s_SecondPageOfOneSheet = false;
  static inline bool s_SecondPageOfAllSheets = false;
};

TEST_F(SpreadsheetPictures, AllSheetsExportEverySheetsPages) {
  ASSERT_TRUE(s_Plain);
  EXPECT_FALSE(s_SecondPageOfOneSheet);
  EXPECT_TRUE(s_SecondPageOfAllSheets);
}

TEST_F(SpreadsheetPictures, TheChosenSheetsPageRendersWithAndWithoutGrid) {
  ASSERT_TRUE(s_Plain);
  ASSERT_TRUE(s_Grid);
  EXPECT_EQ(s_Plain->size(), s_Grid->size());
  EXPECT_GT(s_Plain->width(), 2000);  // a printed page at 300 dpi
  EXPECT_NE(*s_Plain, *s_Grid);       // the grid lines
  // The grid adds dark pixels and takes none away.
  auto dark = [](const QImage& image) {
    qint64 n = 0;
    for (int y = 0; y < image.height(); y += 2)
      for (int x = 0; x < image.width(); x += 2) n += qGray(image.pixel(x, y)) < 160;
    return n;
  };
  EXPECT_GT(dark(*s_Grid), dark(*s_Plain));
}

TEST_F(SpreadsheetPictures, NothingIsLeftInTheTemporaryFolder) {
  ASSERT_TRUE(s_Left);
  EXPECT_TRUE(s_Left->isEmpty()) << s_Left->join(QLatin1Char(' ')).toStdString();
}

TEST_F(SpreadsheetPictures, AMissingWorkbookOrPreviewGivesNoPicture) {
  ZuviVeduvSceneExcelImageClass node(nullptr);
  ZuviVeduvExcelPreviewClass preview(nullptr);
  EXPECT_FALSE(node.LoadFromFile(QStringLiteral("/no/such/book.ods"), &preview));
  EXPECT_FALSE(node.LoadFromFile(s_Files->filePath(QStringLiteral("two sheets.fods")), nullptr));
  EXPECT_FALSE(node.image());
}
}  // namespace
