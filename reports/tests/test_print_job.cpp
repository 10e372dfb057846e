// The print job over a PDF file and a print queue, and the printer routines
// on a print system of the test's own.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>

#include <sys/stat.h>

#include "ReportsTestSupport.h"
#include "VeskPaintBox.h"
#include "VeskPrinters.h"

using namespace reports_test;

namespace {

// The message of the EPrinter the call raises; a note when it raises none.
QString PrinterErrorOf(const std::function<void()>& call) {
  // Only EPrinter is caught, so an exception of another type passes through and fails the calling
  // test. The note returned after a call that raises nothing differs from the messages expected
  // here, so a missing refusal shows up as a plain mismatch.
  try {
    call();
  } catch (const EPrinter& e) {
    return e.message();
  }
  return QStringLiteral("(no EPrinter raised)");
}

// Prints three pages, the second landscape.
void ThreePagesSecondLandscape(TPrinter& printer) {
  // One mode object serves all three pages and is changed between the calls. The first page relies
  // on a new TDevMode being portrait.
  TDevMode mode;
  printer.BeginDocDC(&mode);
  printer.Canvas().TextOut(200, 200, QStringLiteral("one"));
  mode.orientation = TDevMode::Landscape;
  printer.NewPageDC(&mode);
  printer.Canvas().TextOut(200, 200, QStringLiteral("two"));
  // The mode still holds Landscape from the second page, so portrait has to be set again before
  // the third begins.
  mode.orientation = TDevMode::Portrait;
  printer.NewPageDC(&mode);
  printer.Canvas().TextOut(200, 200, QStringLiteral("three"));
  EXPECT_EQ(printer.PageNumber(), 3);
  printer.EndDoc();
}

// GoogleTest builds a new fixture for each test, so the folder and the print system start fresh
// every time. Members are destroyed in reverse order: the printer goes first, then the folder its
// files lie in.
class PrintJobTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EnsureGuiApplication();
    // A failed ASSERT in SetUp keeps the test body from running, so no test works in a folder that
    // was not created.
    ASSERT_TRUE(dir.isValid());
    fake.system->printers.append({QStringLiteral("Office")});
    fake.system->defaultName = QStringLiteral("Office");
  }
  QString Path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
  QTemporaryDir dir;
  FakePrinter fake;
};

}  // namespace

TEST_F(PrintJobTest, PagesTakeTheOrientationTheirDeviceModeGives) {
  // The suite's own PDF writer and a queue's PDF output alike.
  for (bool ownWriter : {true, false}) {
    SCOPED_TRACE(ownWriter ? "own PDF writer" : "queue PDF output");
    TPrinter& printer = *fake.printer;
    const QString file = Path(ownWriter ? "own.pdf" : "queue.pdf");
    // The same printer object serves both rounds, so each round names one target and empties the
    // other. Otherwise the file name of the first round would still be set in the second.
    printer.SetPDFFileName(ownWriter ? file : QString());
    printer.SetQueueOutputFile(ownWriter ? QString() : file);
    ThreePagesSecondLandscape(printer);
    EXPECT_FALSE(printer.Printing());
    const PdfPages pages = ReadPdf(file);
    // Landscape A4 swaps 210 x 297 to 297 x 210. The third page must be portrait again, which
    // shows that the orientation belongs to the page and does not stick to the job.
    EXPECT_EQ(pages.sizesMM, (QList<QSizeF>{{210, 297}, {297, 210}, {210, 297}}));
    // With fewer than three pages the size comparison has already failed; the guard only keeps the
    // index inside the list.
    if (pages.texts.size() == 3) EXPECT_TRUE(pages.texts[1].contains(QStringLiteral("two")));
  }
}

TEST_F(PrintJobTest, TheFirstPageIsLaidOutAgainOnlyWhileItIsBlank) {
  for (bool ownWriter : {true, false}) {
    SCOPED_TRACE(ownWriter ? "own PDF writer" : "queue PDF output");
    TPrinter& printer = *fake.printer;
    const QString file = Path(ownWriter ? "first.pdf" : "first-queue.pdf");
    printer.SetPDFFileName(ownWriter ? file : QString());
    printer.SetQueueOutputFile(ownWriter ? QString() : file);
    TDevMode mode;
    printer.BeginDocDC(&mode);
    // The width is read while the page is still portrait, as the figure to compare with after the
    // new layout.
    const int portraitWidth = printer.PageWidth();
    mode.orientation = TDevMode::Landscape;
    EXPECT_TRUE(printer.LayOutFirstPage(mode));
    EXPECT_GT(printer.PageWidth(), portraitWidth);  // the page the drawing measures is landscape
    // This text ends the blank state of the first page; from here on LayOutFirstPage answers false
    // and changes nothing.
    printer.Canvas().TextOut(200, 200, QStringLiteral("wide"));
    // Once drawn on, and on later pages, the layout stays.
    mode.orientation = TDevMode::Portrait;
    EXPECT_FALSE(printer.LayOutFirstPage(mode));
    printer.NewPageDC(&mode);
    printer.Canvas().TextOut(200, 200, QStringLiteral("next"));
    mode.orientation = TDevMode::Landscape;
    EXPECT_FALSE(printer.LayOutFirstPage(mode));
    printer.EndDoc();
    // The first page stays landscape although portrait was asked for after drawing, and the second
    // stays portrait although landscape was asked for. Both refused calls left the layout alone.
    EXPECT_EQ(ReadPdf(file).sizesMM, (QList<QSizeF>{{297, 210}, {210, 297}}));
  }
  // Outside a job the call raises an error, whereas during a job a layout that comes too late is
  // only answered with false.
  EXPECT_EQ(PrinterErrorOf([&] { fake.printer->LayOutFirstPage(TDevMode()); }),
            QStringLiteral("Printer is not currently printing"));
}

TEST_F(PrintJobTest, AnAbortedOrFailedJobLeavesTheEarlierFileAsItWas) {
  TPrinter& printer = *fake.printer;
  const QString file = Path("report.pdf");
  {
    // The inner scope destroys the QFile, which closes it and writes out its buffer before the
    // print job uses the same path.
    QFile earlier(file);
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write("earlier report");
  }
  printer.SetPDFFileName(file);
  printer.BeginDoc();
  printer.Canvas().TextOut(100, 100, QStringLiteral("lost"));
  // The job is given up on its second page, so a finished first page must not reach the file
  // either.
  printer.NewPage();
  printer.Abort();
  EXPECT_FALSE(printer.Printing());
  EXPECT_TRUE(printer.Aborted());
  QFile kept(file);
  ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
  EXPECT_EQ(kept.readAll(), QByteArray("earlier report"));
  // Hidden files are counted too, so a temporary file left beside the report would make the count
  // 2.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);

  // A folder that cannot be written: the job does not start.
  printer.SetPDFFileName(Path("missing/report.pdf"));
  // The folder "missing" is never created, so the file cannot be opened. The error has to come
  // from BeginDoc itself, before anything is drawn.
  EXPECT_THROW(printer.BeginDoc(), EPrinter);
  EXPECT_FALSE(printer.Printing());
  EXPECT_FALSE(QFile::exists(Path("missing/report.pdf")));
}

// A new PDF file gets the mode any file of the user gets (0666 less the
// umask), not the private mode of the temporary name it is written under;
// a file written over keeps its own.
TEST_F(PrintJobTest, APdfFileTakesTheUsersFileModeNotThePrivateOne) {
  TPrinter& printer = *fake.printer;
  // The umask belongs to the whole process and may differ from one machine to the next. Setting it
  // to 022 makes the expected mode of a new file definite: 0666 less 022 is 0644.
  const mode_t mask = ::umask(022);
  const auto write = [&](const QString& file) {
    printer.SetPDFFileName(file);
    printer.BeginDoc();
    printer.Canvas().TextOut(100, 100, QStringLiteral("B1"));
    printer.EndDoc();
  };
  struct stat st {};
  const QString fresh = Path("fresh.pdf");
  write(fresh);
  ASSERT_EQ(::stat(QFile::encodeName(fresh).constData(), &st), 0);
  // The mask 07777 drops the file type bits that st_mode also carries and leaves the permission
  // bits to compare.
  EXPECT_EQ(st.st_mode & 07777, mode_t(0644));
  const QString shared = Path("shared.pdf");
  // The temporary QFile creates an empty file and closes it at the end of the statement. Its mode
  // follows the umask, hence the explicit chmod to 0664 afterwards.
  ASSERT_TRUE(QFile(shared).open(QIODevice::WriteOnly));
  ASSERT_EQ(::chmod(QFile::encodeName(shared).constData(), 0664), 0);
  write(shared);
  ASSERT_EQ(::stat(QFile::encodeName(shared).constData(), &st), 0);
  // 0664 lets the group write, which a new file under umask 022 would not, so this value can only
  // come from the file that was written over.
  EXPECT_EQ(st.st_mode & 07777, mode_t(0664));
  ::umask(mask);
}

TEST_F(PrintJobTest, APageLayoutTheDeviceRefusesEndsTheJobWithTheReason) {
  fake.system->printers[0].refusesLandscape = true;
  TPrinter& printer = *fake.printer;
  const QString file = Path("queue.pdf");
  {
    QFile earlier(file);
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write("earlier report");
  }
  // Without a file name of its own the job goes to the queue, whose device is the one that refuses
  // landscape.
  printer.SetPDFFileName(QString());
  printer.SetQueueOutputFile(file);
  TDevMode landscape;
  landscape.orientation = TDevMode::Landscape;
  // Each case starts its own job. The second therefore also shows that the refusal in the first
  // left the printer able to begin again.
  const struct {
    const char* what;
    std::function<void()> job;
  } cases[] = {
      {"first page", [&] { printer.BeginDocDC(&landscape); }},
      {"later page",
       [&] {
         printer.BeginDoc();
         printer.Canvas().TextOut(100, 100, QStringLiteral("lost"));
         printer.NewPageDC(&landscape);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The caller gets the reason the device gave, with the queue's name in it, both at the start
    // of a job and in the middle of one.
    EXPECT_EQ(PrinterErrorOf(c.job), PortraitOnlyDevice::Reason(QStringLiteral("Office")));
    EXPECT_FALSE(printer.Printing());
    QFile kept(file);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("earlier report"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
  }
  // The printer takes the next job as before.
  printer.BeginDoc();
  printer.Canvas().TextOut(100, 100, QStringLiteral("portrait"));
  printer.EndDoc();
  // One portrait page now stands where the earlier report was: a job that succeeds does replace
  // the file.
  EXPECT_EQ(ReadPdf(file).sizesMM, (QList<QSizeF>{{210, 297}}));
}

TEST_F(PrintJobTest, JobCallsOutOfOrderAreRefused) {
  TPrinter& printer = *fake.printer;
  const struct {
    const char* what;
    std::function<void()> call;
    const char* message;
  } cases[] = {
      {"NewPage", [&] { printer.NewPage(); }, "Printer is not currently printing"},
      {"NewPageDC", [&] { printer.NewPageDC(nullptr); }, "Printer is not currently printing"},
      {"EndDoc", [&] { printer.EndDoc(); }, "Printer is not currently printing"},
      {"Abort", [&] { printer.Abort(); }, "Printer is not currently printing"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(PrinterErrorOf(c.call), QString::fromLatin1(c.message));
  }
  printer.SetPDFFileName(Path("twice.pdf"));
  printer.BeginDoc();
  // The second BeginDoc must not disturb the job under way; EndDoc below still completes it and
  // the file appears.
  EXPECT_EQ(PrinterErrorOf([&] { printer.BeginDoc(); }), QStringLiteral("Printing in progress"));
  EXPECT_THROW(printer.SetDevMode(TDevMode()), EPrinter);
  printer.EndDoc();
  EXPECT_TRUE(QFile::exists(Path("twice.pdf")));
}

TEST_F(PrintJobTest, ThePdfFileIsA4At600DpiAndMeasuresBeforeTheJob) {
  TPrinter& printer = *fake.printer;
  printer.SetPDFFileName(Path("size.pdf"));
  EXPECT_EQ(printer.PixelsPerInchY(), 600);
  // The figures are A4 in whole points, 595 x 842, taken to 600 dpi: 595 * 600 / 72 = 4958.3 and
  // 842 * 600 / 72 = 7016.7, each rounded. Going straight from 210 mm would give 4960.6, so the
  // two ways are not interchangeable.
  EXPECT_EQ(printer.PageWidth(), 4958);
  EXPECT_EQ(printer.PageHeight(), 7017);
  EXPECT_EQ(printer.Canvas().pixelsPerInch(), 600);  // a tiny image, not a page raster
  EXPECT_EQ(printer.Canvas().device()->width(), 1);
  TDevMode* mode = nullptr;
  EXPECT_TRUE(printer.GetDevMode(mode));  // no queue needed
}

// ---- routines on the test's print system ----

namespace {

// The tests address these printers by position: Office 0, Lower 1, Letter only 2. The default is
// Lower and not the first in the list, so falling back to the default can be told from falling
// back to the first.
class PrinterRoutinesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EnsureGuiApplication();
    FakePrinterEntry office{QStringLiteral("Office")};
    office.papers = {QStringLiteral("Letter"), QStringLiteral("A4 210 x 297 mm")};
    FakePrinterEntry lower{QStringLiteral("Lower")};
    lower.papers = {QStringLiteral("a4")};
    FakePrinterEntry letter{QStringLiteral("Letter only")};
    letter.papers = {QStringLiteral("Letter")};
    FakePrinterEntry network{QStringLiteral("\\\\server\\plans")};
    // This printer and Closed both have a queue that does not answer. They differ in the name,
    // here a network path, and that decides whether the plan printer test accepts them.
    network.queueAnswers = false;
    FakePrinterEntry closed{QStringLiteral("Closed")};
    closed.queueAnswers = false;
    fake.system->printers = {office, lower, letter, network, closed};
    fake.system->defaultName = QStringLiteral("Lower");
  }
  TPrinter& printer() { return *fake.printer; }
  FakePrinter fake;
};

}  // namespace

TEST_F(PrinterRoutinesTest, NoPrinterInstalled) {
  FakePrinter none;
  TPrinter& p = *none.printer;
  EXPECT_EQ(p.PrinterIndex(), -1);
  EXPECT_EQ(GetCurrentPrinterName(p), QString());
  EXPECT_FALSE(PrinterIsAvailable(p));
  EXPECT_FALSE(IsPrinterValidForA4(QStringLiteral("Default Printer"), p));
  EXPECT_FALSE(IsPlanPrinterValid(QStringLiteral("Office"), p));
  // The pointer starts out non-null and is never followed. Finding it null afterwards shows that
  // GetDevMode sets it even when it returns false.
  TDevMode* mode = reinterpret_cast<TDevMode*>(&p);
  EXPECT_FALSE(p.GetDevMode(mode));
  EXPECT_EQ(mode, nullptr);
}

TEST_F(PrinterRoutinesTest, A4TestOfANamedPrinterKeepsTheCurrentPrinter) {
  // This printer is neither the default nor one with A4, so a test that left another printer
  // selected would be noticed below.
  printer().SetPrinterIndex(2);  // "Letter only"
  const struct {
    const char* name;
    bool valid;
  } cases[] = {
      {"Office", true},             // "A4 210 x 297 mm" begins with A4
      {"Lower", true},              // "a4" equals A4 ignoring case
      {"Letter only", false},       // Letter only
      {"Default Printer", true},    // the default: Lower
      {"dEFAULT pRINTER", true},    // in any letter case
      {"Not installed", true},      // tests the default printer as well
      {"Closed", false},            // its queue does not answer
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(IsPrinterValidForA4(QString::fromLatin1(c.name), printer()), c.valid);
    // Checked after every case, also after the names that fall back to the default and the one
    // whose queue does not answer.
    EXPECT_EQ(GetCurrentPrinterName(printer()), QStringLiteral("Letter only"));
  }
  EXPECT_TRUE(IsPlanPrinterValid(QStringLiteral("Letter only"), printer()));
  // A network connection that opens counts as available without its queue.
  EXPECT_TRUE(IsPlanPrinterValid(QStringLiteral("\\\\server\\plans"), printer()));
  EXPECT_FALSE(IsPlanPrinterValid(QStringLiteral("Closed"), printer()));
}

TEST_F(PrinterRoutinesTest, PaperIndexByName) {
  printer().SetPrinterIndex(0);
  // Positions count from 1: A4 is second in Office's list and gives 2. No match gives -1, not 0.
  EXPECT_EQ(PaperIndexByName(QStringLiteral("A4"), printer()), 2);
  EXPECT_EQ(PaperIndexByName(QStringLiteral("letter"), printer()), 1);
  EXPECT_EQ(PaperIndexByName(QStringLiteral("A3"), printer()), -1);
}

TEST_F(PrinterRoutinesTest, DeviceModeOfTheDriverDefaultsAndDuplex) {
  TDevMode* mode = nullptr;
  ASSERT_TRUE(printer().GetDevMode(mode));
  SetDevModeA4Portrait(mode, true, printer());
  EXPECT_EQ(mode->duplex, TDevMode::DuplexNone);  // the printer cannot print both sides
  // Position 1 is Lower, the default and so the current printer. The routine asks for the duplex
  // ability at each call, so the same mode gets a different answer now.
  fake.system->printers[1].duplex = true;
  SetDevModeA4Portrait(mode, true, printer());
  EXPECT_EQ(mode->duplex, TDevMode::DuplexVertical);
  // Landscape set through the routine is not kept by the next GetDevMode.
  SetPrinterOrientation(false, printer());
  EXPECT_EQ(printer().devMode()->orientation, TDevMode::Landscape);
  ASSERT_TRUE(printer().GetDevMode(mode));
  EXPECT_EQ(mode->orientation, TDevMode::Portrait);
}

TEST_F(PrinterRoutinesTest, PrinterMarginsInMillimetres) {
  TPrinterGeometry g;
  g.dpiX = g.dpiY = 600;
  g.offset = QPoint(100, 100);
  g.printableSize = QSize(4760, 6816);
  // The geometry is copied here, so the later change to g does not reach the printer.
  fake.system->printers[1].geometry = g;
  const TVeskRect mm = GetPrinterMarginsMM(printer());
  EXPECT_EQ(mm.Left, 4);  // 4.23 rounded
  EXPECT_EQ(mm.Top, 4);
  // The right edge is offset plus printable width: (100 + 4760) / 600 * 25.4 = 205.7, rounded to
  // 206. The bottom is (100 + 6816) / 600 * 25.4 = 292.8, rounded to 293. Both are positions on
  // the paper, not widths of a margin.
  EXPECT_EQ(mm.Right, 206);
  EXPECT_EQ(mm.Bottom, 293);
  g.dpiX = g.dpiY = 0;  // a resolution of nothing gives nothing, never a fault
  EXPECT_EQ(PrinterMarginsMM(g).Right, 0);
}
