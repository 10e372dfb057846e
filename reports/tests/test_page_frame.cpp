// The own frame of a printed page: where it lies for margins, resolution,
// orientation and double-sided printing, its title block and the job file
// line, and choosing the report printer.
#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>

#include "ReportsTestSupport.h"
#include "VeskClientData.h"
#include "VeskJob.h"
#include "VeskMessages.h"
#include "VeskPageFrame.h"
#include "VeskPaintBox.h"
#include "VeskSystemData.h"
#include "ZuviVeduvPageBorder.h"

using namespace reports_test;

namespace {

class PageFrameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EnsureGuiApplication();
    auto& sd = settings.systemData;
    sd.PrintToPrinter = true;
    sd.PrintToDummyCanvas = false;
    sd.PrintPortrait = true;
    sd.ShowBorder = false;  // the drawing area is the frame itself
    sd.LeftMargin = 20;
    sd.RightMargin = 5;
    sd.TopMargin = 5;
    sd.BottomMargin = 5;
  }
  // The frame on an A4 page raster at the resolution.
  TVeskRect Frame(int dpi) {
    QImage page(QPageSize(QPageSize::A4).sizePixels(dpi), QImage::Format_RGB32);
    page.setDotsPerMeterX(qRound(dpi / 0.0254));
    page.setDotsPerMeterY(qRound(dpi / 0.0254));
    page.fill(Qt::white);
    TVeskCanvas canvas;
    canvas.SetDevice(&page);
    TVeskRect pageRect, area;
    pageRect.Create(0, 0, page.width(), page.height());
    DrawOwnPageBorder(nullptr, canvas, pageRect, area, settings, nullptr);
    canvas.Release();
    // Distances from the left, top, right and bottom edges.
    TVeskRect d;
    d.Create(area.Left, area.Top, page.width() - area.Right, page.height() - area.Bottom);
    return d;
  }
  // The own frame with its title block printed to a PDF page of the fake
  // printer: the file, the frame's drawing area and the page height (pixels).
  QString PrintFrame(const QTemporaryDir& dir, const VeskJobClass* job, TVeskRect& area, int& pageHeight,
                     double& pointsPerPixel) {
    auto& sd = settings.systemData;
    sd.ShowBorder = true;
    sd.ShowPageReference = true;
    sd.PrintPageNumbers = true;
    sd.CurrentPageNumber = 3;
    FakePrinter fake;
    TPrinter& printer = *fake.printer;
    const QString file = dir.filePath(QStringLiteral("frame.pdf"));
    printer.SetPDFFileName(file);
    printer.BeginDoc();
    TVeskRect page;
    page.Create(0, 0, printer.PageWidth(), printer.PageHeight());
    DrawOwnPageBorder(&printer, printer.Canvas(), page, area, settings, job);
    pageHeight = printer.PageHeight();
    pointsPerPixel = 72.0 / printer.PixelsPerInchX();
    printer.EndDoc();
    return file;
  }
  VeskSystemDataClass settings{nullptr};
};

}  // namespace

TEST_F(PageFrameTest, FrameLiesAtTheMarginsScaledToTheResolution) {
  auto& sd = settings.systemData;
  const struct {
    const char* what;
    int dpi;
    bool portrait, duplex, newPage;
    int page;
    int left, top, right, bottom;
  } cases[] = {
      {"300 dpi portrait", 300, true, false, false, 1, 236, 59, 59, 59},
      {"600 dpi doubles", 600, true, false, false, 1, 472, 118, 118, 118},
      {"duplex, even page mirrored", 300, true, true, false, 2, 59, 59, 236, 59},
      {"duplex, odd page as it is", 300, true, true, false, 3, 236, 59, 59, 59},
      {"duplex, even page, new page", 300, true, true, true, 2, 236, 59, 59, 59},
      {"landscape: left from bottom, top from left", 300, false, false, false, 1, 59, 236, 59, 59},
      {"landscape mirrored", 300, false, true, false, 2, 59, 59, 59, 236},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    sd.PrintPortrait = c.portrait;
    sd.PrintDuplex = c.duplex;
    sd.PrintNewPage = c.newPage;
    sd.CurrentPageNumber = c.page;
    const TVeskRect d = Frame(c.dpi);
    EXPECT_EQ(d.Left, c.left);
    EXPECT_EQ(d.Top, c.top);
    EXPECT_EQ(d.Right, c.right);
    EXPECT_EQ(d.Bottom, c.bottom);
  }
  // On screen: no margins, five dots in at the left and top.
  sd.PrintToPrinter = false;
  const TVeskRect screen = Frame(300);
  EXPECT_EQ(screen.Left, 5);
  EXPECT_EQ(screen.Right, 0);
}

TEST_F(PageFrameTest, WithTheBorderTheDrawingAreaStartsUnderTheTitleBlock) {
  settings.systemData.ShowBorder = true;
  const TVeskRect d = Frame(300);
  EXPECT_EQ(d.Left, 236);
  EXPECT_EQ(d.Right, 59);
  EXPECT_EQ(d.Bottom, 59);
  EXPECT_GT(d.Top, 59 + 290);  // below the title block and its line
  EXPECT_EQ(RoundBorderCorner(3508), 175);
}

TEST_F(PageFrameTest, PrintablePageRectangleInMillimetres) {
  TVeskRect page;
  page.Create(0, 0, 2480, 3508);
  const TVeskRect mm = GetPrintablePageRect(nullptr, page, settings, 300);
  EXPECT_EQ(mm.Left, 20);
  EXPECT_EQ(mm.Top, 5);
  EXPECT_EQ(mm.Right, 205);
  EXPECT_EQ(mm.Bottom, 292);
  settings.systemData.PrintToPrinter = false;
  const TVeskRect screen = GetPrintablePageRect(nullptr, page, settings, 300);
  EXPECT_EQ(screen.Left, 0);
  EXPECT_EQ(screen.Right, 210);
  EXPECT_EQ(GetPrintablePageRect(nullptr, page, settings, 0).Right, 0);  // no resolution, no fault
}

TEST(PageFrameTitle, CompanyNameSizeByLength) {
  const struct {
    int length, size;
  } cases[] = {{35, 16}, {36, 14}, {50, 14}, {51, 12}};
  for (const auto& c : cases) EXPECT_EQ(TitleBlockCompanyFontSize(QString(c.length, QLatin1Char('x'))), c.size) << c.length;
}

TEST_F(PageFrameTest, TitleBlockAndJobFileLineOnAPrintedPage) {
  QTemporaryDir dir;
  settings.companyData()->setCompanyName(QStringLiteral("Northern Structures"));
  settings.companyData()->setName(QStringLiteral("Ann Smith"));
  settings.companyData()->setSuburb(QStringLiteral("Carlton"));
  settings.SetLastFileData(QStringLiteral("/jobs/"), QStringLiteral("Smith house"));
  VeskJobClass job(nullptr);
  job.setName(QStringLiteral("Extension of the rear of the house with a new deck and a pergola roof"));
  job.setRefNo(QStringLiteral("J-77"));
  job.setAddressAsClients(false);
  job.jobSite()->setSuburb(QStringLiteral("Brunswick"));
  TVeskRect area;
  int pageHeight = 0;
  double toPoints = 0;
  PrintFrame(dir, &job, area, pageHeight, toPoints);
  const PdfPages pdf = ReadPdf(dir.filePath(QStringLiteral("frame.pdf")));
  ASSERT_EQ(pdf.texts.size(), 1);
  const QString text = pdf.texts[0];
  for (const char* expected : {"Northern Structures", "Page : 3", "Engineer : Ann Smith", "Reference : J-77",
                               "/jobs/Smith house.3VJB", " at Brunswick", "Carlton"})
    EXPECT_TRUE(text.contains(QString::fromLatin1(expected))) << expected << "\n" << text.toStdString();
  // The long job line breaks at a word, within 60 characters.
  EXPECT_TRUE(text.contains(QStringLiteral("Job : Extension of the rear of the house with a new deck and")))
      << text.toStdString();
}

// The page reference column stands clear of a rounded frame's corner: its
// lines end left of where the corner's arc (radius H/40) begins.
TEST_F(PageFrameTest, ThePageReferenceClearsTheRoundedCorner) {
  QTemporaryDir dir;
  settings.systemData.PrintRoundBorders = true;
  settings.companyData()->setName(QStringLiteral("Ann Smith"));
  TVeskRect area;
  int pageHeight = 0;
  double toPoints = 0;
  const QString file = PrintFrame(dir, nullptr, area, pageHeight, toPoints);
  const double arcStarts = (area.Right - RoundBorderCorner(pageHeight) / 2.0) * toPoints;
  std::unique_ptr<Poppler::Document> doc = Poppler::Document::load(file);
  ASSERT_TRUE(doc);
  int seen = 0;
  for (const auto& box : doc->page(0)->textList()) {
    const QString t = box->text();
    // The page number, the engineer and the version line's year.
    if (t != QStringLiteral("3") && t != QStringLiteral("Smith") && !t.startsWith(QStringLiteral("20"))) continue;
    ++seen;
    EXPECT_LT(box->boundingBox().right(), arcStarts) << t.toStdString();
  }
  EXPECT_GE(seen, 2);
}

TEST(SelectReportPrinter, RefusesPrintersTheSettingsFoundInvalid) {
  VeskHeadlessMessageService messages;
  VeskMessageService* before = InstallVeskMessageService(&messages);
  VeskSystemDataClass settings(nullptr);
  auto& sd = settings.systemData;
  FakePrinter fake;
  fake.system->printers.append({QStringLiteral("Office")});
  TPrinter& printer = *fake.printer;

  sd.DefaultPrinterValid = false;
  EXPECT_FALSE(SelectReportPrinter(nullptr, true, settings, printer));
  sd.DefaultPrinterValid = true;
  sd.PrinterPageWidth = 0;
  EXPECT_TRUE(SelectReportPrinter(nullptr, true, settings, printer));
  EXPECT_EQ(sd.PrinterPageWidth, 210);
  EXPECT_EQ(sd.PrinterPageHeight, 297);
  // The PDF file needs no queue and is always valid.
  settings.setSelectedPDFPrinterName(QStringLiteral("PDF file"));
  sd.SelectedPDFPrinterValid = false;
  EXPECT_TRUE(SelectReportPrinter(nullptr, false, settings, printer));
  settings.setSelectedPDFPrinterName(QStringLiteral("Missing"));
  EXPECT_FALSE(SelectReportPrinter(nullptr, false, settings, printer));
  ASSERT_EQ(messages.count(), 2);
  EXPECT_TRUE(messages.records()[0].Text.startsWith(QStringLiteral("Selected default printer is not found")));
  EXPECT_EQ(messages.records()[1].Text,
            QStringLiteral("Selected PDF printer is not found.\r\nPlease select PDF printer from Print options page."));
  InstallVeskMessageService(before);
}
