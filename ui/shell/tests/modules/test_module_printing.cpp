// Printing a module's report: an unreachable printer stops it with the
// printer's name, the suite's PDF file takes the procedure's pages, and the
// printing flags come back also when the procedure raises.
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>

#include <optional>

#include "PdfFileDialogReplacement.h"
#include "VeskExceptions.h"
#include "VeskMessages.h"
#include "VeskModulePrinting.h"
#include "VeskPaintBox.h"
#include "VeskPrinters.h"
#include "VeskReportPage.h"
#include "VeskSystemData.h"
#include "WidgetTestApp.h"

namespace {

// One installed queue, "Office", that is known but does not answer.
class SilentOfficeQueue : public TPrinterSource {
 public:
  QStringList PrinterNames() const override { return {QStringLiteral("Office")}; }
  QString DefaultPrinterName() const override { return QStringLiteral("Office"); }
  std::optional<TPrinterDevice> Device(const QString& name) const override {
    // A device comes back for whatever name is asked, so the printer counts as known and the
    // refusal can only come from IsAvailable.
    return TPrinterDevice{name, QString(), QString(), QPrinterInfo()};
  }
  // Sizes are in tenths of a millimetre: 2100 x 2970 is A4, 210 x 297 mm. With A4 on offer, paper
  // size cannot be the reason for a refusal.
  QList<TPaperSizeInfo> PaperSizes(const QString&) const override { return {{QStringLiteral("A4"), 2100, 2970}}; }
  bool IsAvailable(const QString&) const override { return false; }
};

// Answers as a machine with nothing installed: empty lists, an empty default name and no device.
class NoQueues : public TPrinterSource {
 public:
  QStringList PrinterNames() const override { return {}; }
  QString DefaultPrinterName() const override { return QString(); }
  std::optional<TPrinterDevice> Device(const QString&) const override { return std::nullopt; }
  QList<TPaperSizeInfo> PaperSizes(const QString&) const override { return {}; }
  bool IsAvailable(const QString&) const override { return false; }
};

// Prints through PrintModuleReport with a printer that does not answer and a replaced file dialog.
// The run holds pointers to the fixture's settings and printer, so a test may change either after
// SetUp.
class ModulePrintingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WidgetTestApp();
    VeskHeadlessMessages().clear();
    ASSERT_TRUE(folder.isValid());
    settings.setSelectedPrinterName(QStringLiteral("Office"));
    // Starts as true, so that a false found after the check of the printers is that check's own
    // result.
    settings.systemData.SelectedPrinterValid = true;
    run.settings = &settings;
    run.printer = &printer;
    run.jobName = QStringLiteral("Job");
  }
  void TearDown() override { VeskHeadlessMessages().clear(); }
  // The PDF file dialog answers with pdf, whatever it is at the time.
  PdfFileDialogReplacement dialog{[this](const QString&, const QString&) { return pdf; }};
  QStringList Messages() const {
    QStringList all;
    for (const VeskMessageRecord& r : VeskHeadlessMessages().records()) all << r.Text;
    return all;
  }

  // Must stay above pdf: members are initialised in the order of their declaration, and the path
  // is made from this folder.
  QTemporaryDir folder;
  QString pdf = folder.filePath(QStringLiteral("Job.pdf"));
  VeskSystemDataClass settings{nullptr};
  TPrinter printer{std::make_unique<SilentOfficeQueue>()};
  VeskModulePrintRun run;
  int procedures = 0;
};

TEST_F(ModulePrintingTest, AnUnreachablePrinterIsNamedAndNothingChanges) {
  settings.systemData.PixelsPerInch = 1.0;
  // With true the report goes to the selected printer, with false to the PDF file. The procedure
  // only counts its calls, which shows that the printer is checked before anything is drawn.
  EXPECT_FALSE(PrintModuleReport(run, true, [this](TVeskCanvas&) { ++procedures; }));
  EXPECT_EQ(procedures, 0);
  EXPECT_EQ(Messages(), QStringList({"Cannot find printer \"Office\""}));
  // 1.0 is the value at rest, outside a print; a refused print must not leave the printer's scale
  // behind.
  EXPECT_EQ(settings.systemData.PixelsPerInch, 1.0);
  EXPECT_FALSE(settings.systemData.PrintToPrinter);
}

TEST_F(ModulePrintingTest, ThePdfFileTakesTheProcedurePagesAtThePrinterScale) {
  settings.setSelectedPDFPrinterName(QString::fromLatin1(PDFFileDeviceName));
  double scale = 0;
  bool toPrinter = false;
  // Scale and flag are copied inside the procedure because both are put back by the time the call
  // returns.
  ASSERT_TRUE(PrintModuleReport(run, false, [&](TVeskCanvas& measure) {
    scale = settings.systemData.PixelsPerInch;
    toPrinter = settings.systemData.PrintToPrinter;
    EXPECT_EQ(measure.pixelsPerInch(), 96);
    // The procedure opens and ends the document itself; the canvas it is given serves for
    // measuring, and the pages go to the printer's own.
    printer.BeginDoc();
    printer.Canvas().TextOut(600, 600, QStringLiteral("Mark B1"));
    printer.EndDoc();
  }));
  EXPECT_TRUE(Messages().isEmpty()) << Messages().join('\n').toStdString();
  // The suite's PDF file is 600 dpi; the measuring canvas 96: 600 / 96 = 6.25.
  EXPECT_DOUBLE_EQ(scale, 6.25);
  EXPECT_TRUE(toPrinter);
  QFile file(pdf);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  // A PDF file starts with these characters, so this tells a written document from an empty or
  // foreign file.
  EXPECT_TRUE(file.read(5).startsWith("%PDF"));
  EXPECT_EQ(settings.systemData.PixelsPerInch, 1.0);
  EXPECT_FALSE(settings.systemData.PrintToPrinter);
  // The file name is taken off the printer again, so a later print does not go to the same file.
  EXPECT_TRUE(printer.PDFFileName().isEmpty());
}

// A window's diagram painted while printing (the file dialog's area comes
// up under the progress window) drew with the printer's pens: it paints
// again after.
TEST_F(ModulePrintingTest, ADiagramPaintedWhilePrintingIsPaintedAgainAfter) {
  struct Diagram : QWidget {
    Diagram(const VeskSystemDataClass& s, QWidget* parent) : QWidget(parent), settings(s) {}
    // Draws nothing and notes the flag in force at the latest paint.
    void paintEvent(QPaintEvent*) override { printerPens = settings.systemData.PrintToPrinter; }
    const VeskSystemDataClass& settings;
    // Empty until the first paint, which keeps "never painted" apart from "painted with the flag
    // off".
    std::optional<bool> printerPens;
  };
  QWidget window;
  window.resize(300, 200);
  auto& diagram = *new Diagram(settings, &window);
  diagram.setGeometry(20, 20, 200, 100);
  window.show();
  // Lets the first paint happen now, so that it cannot be mistaken for the one expected after the
  // print.
  QCoreApplication::processEvents();
  settings.setSelectedPDFPrinterName(QString::fromLatin1(PDFFileDeviceName));
  ASSERT_TRUE(PrintModuleReport(run, false, [&](TVeskCanvas&) {
    // repaint() paints at once, while the flag is set; update() would only ask for a paint later.
    diagram.repaint();
    printer.BeginDoc();
    printer.EndDoc();
  }));
  ASSERT_TRUE(diagram.printerPens.has_value());
  EXPECT_TRUE(*diagram.printerPens);
  // The new paint comes through the event loop, so the flag seen by the diagram changes only once
  // the events have run.
  QCoreApplication::processEvents();
  EXPECT_FALSE(*diagram.printerPens);
}

TEST_F(ModulePrintingTest, FlagsComeBackAndNoFileIsLeftWhenTheProcedureRaises) {
  settings.setSelectedPDFPrinterName(QString::fromLatin1(PDFFileDeviceName));
  EXPECT_THROW(PrintModuleReport(run, false,
                                 [&](TVeskCanvas&) {
                                   // Raised with the document already open, the harder case: the
                                   // flags must come back, the document must be closed and the
                                   // started file must go.
                                   printer.BeginDoc();
                                   throw EVeskException(QStringLiteral("drawing failed"));
                                 }),
               EVeskException);
  EXPECT_EQ(settings.systemData.PixelsPerInch, 1.0);
  EXPECT_FALSE(settings.systemData.PrintToPrinter);
  EXPECT_FALSE(printer.Printing());
  EXPECT_FALSE(QFile::exists(pdf));
}

TEST_F(ModulePrintingTest, CancellingThePdfFileNamePrintsNothing) {
  settings.setSelectedPDFPrinterName(QString::fromLatin1(PDFFileDeviceName));
  // An empty name is the dialog's answer for Cancel. The print returns false before the procedure
  // is called.
  pdf.clear();
  EXPECT_FALSE(PrintModuleReport(run, false, [this](TVeskCanvas&) { ++procedures; }));
  EXPECT_EQ(procedures, 0);
  EXPECT_FALSE(settings.systemData.PrintToPrinter);
}

// A module's print starts at its first page number: the drawers count
// their first page as they start it, as under the whole-job print, so a
// one-page print reads "Page : 1", never 2.
TEST_F(ModulePrintingTest, APrintStartsAtItsFirstPageNumber) {
  settings.setSelectedPDFPrinterName(QString::fromLatin1(PDFFileDeviceName));
  QStringList pages;
  // Two starts show that the number is taken from the settings: 1 gives pages 1 and 2, 5 gives
  // pages 5 and 6.
  for (const int start : {1, 5}) {
    settings.systemData.StartPageNumber = start;
    ASSERT_TRUE(PrintModuleReport(run, false, [&](TVeskCanvas&) {
      TDevMode* mode = nullptr;
      // A failed check here leaves only the procedure, not the test; the missing page numbers then
      // fail the final comparison.
      ASSERT_TRUE(printer.GetDevMode(mode));
      printer.BeginDocDC(mode);
      TReportRun page;
      page.printer = &printer;
      page.devMode = mode;
      page.settings = &settings;
      StartReportPage(page, rt_LoadCalculation, true);
      // Read straight after the first page is started. Counting once too often would give "2" here
      // for a start at 1.
      pages << settings.pageString();
      StartNextReportPage(page);
      pages << settings.pageString();
      printer.EndDoc();
    }));
  }
  EXPECT_EQ(pages, (QStringList{"1", "2", "5", "6"}));
}

TEST_F(ModulePrintingTest, PrintOptionsCheckThePdfPrinterByItsOwnName) {
  // The suite's own PDF file is found in any case without being an installed queue; another name
  // has to exist and here does not.
  const struct {
    const char* pdf;
    bool valid;
  } cases[] = {{"PDF file", true}, {"pdf FILE", true}, {"Missing PDF", false}};
  for (const auto& c : cases) {
    // The whole list of messages is compared, so those of the previous case have to go first.
    VeskHeadlessMessages().clear();
    settings.setSelectedPDFPrinterName(QLatin1String(c.pdf));
    CheckSelectedPrinters(settings, printer);
    EXPECT_EQ(settings.systemData.SelectedPDFPrinterValid, c.valid) << c.pdf;
    // "Office" is installed but does not answer.
    EXPECT_FALSE(settings.systemData.SelectedPrinterValid);
    // The hard copy message comes in each case and comes first; the one about the PDF printer
    // follows only for a name that is not found.
    QStringList expected{QStringLiteral("Selected hard copy printer is not found or does not support A4 paper size as "
                                        "required by ZURIruvoz.\r\nPlease select another hard copy printer.")};
    if (!c.valid)
      expected << QStringLiteral("Selected PDF printer is not found.\r\nPlease select PDF printer from Print options page.");
    EXPECT_EQ(Messages(), expected) << c.pdf;
  }
}

// A machine without print queues: the print options say so once and leave
// the PDF file usable; no "select another printer" when there is none.
TEST_F(ModulePrintingTest, WithoutAnyQueueThePrintOptionsSaySoOnce) {
  // A printer of its own, since the fixture's has the "Office" queue and would lead to the other
  // message.
  TPrinter none{std::make_unique<NoQueues>()};
  settings.setSelectedPrinterName(QStringLiteral("Default Printer"));
  settings.setSelectedPDFPrinterName(QString::fromLatin1(PDFFileDeviceName));
  CheckSelectedPrinters(settings, none);
  EXPECT_EQ(Messages(), QStringList({"No hard copy printer is installed on this computer.\r\nReports can be printed "
                                     "to the PDF file."}));
  EXPECT_FALSE(settings.systemData.SelectedPrinterValid);
  // The PDF file needs no queue, so it stays valid while the hard copy printer does not.
  EXPECT_TRUE(settings.systemData.SelectedPDFPrinterValid);
}

}  // namespace
