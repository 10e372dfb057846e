// Printing a job report: the items in the selection's order as one job, the
// contents page first or in its place, blank pages, items that print nothing,
// and a drawer that fails.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>

#include "ReportsTestSupport.h"
#include "VeskCompSystemData.h"
#include "VeskJob.h"
#include "VeskReportDispatcher.h"
#include "VeskReportSelection.h"
#include "VeskReportSummary.h"

using namespace reports_test;

namespace {

// The second base supplies the settings, drawer table, summary, messages and fake printer that the
// tests below use, together with the helpers that add items and run a print.
class ReportDispatchTest : public ::testing::Test, public ReportRunFixture {};

int CountOf(const QString& text, QChar c) { return int(text.count(c)); }

}  // namespace

// The contents are the report's first page and carry its number; the
// report's pages number on from them, and the contents list the page each
// entry starts on.
TEST_F(ReportDispatchTest, ContentsFirstListsItemsWithLeadersAndTheReportNumbersOnFromThem) {
  settings.systemData.PrintSummaryFirst = true;
  AddItem(rt_Comp, rt_CompCalculation, QStringLiteral("Member calculations"));
  // This fixes the page numbers expected below: contents on page 1, B1 on pages 2 and 3, B2 on
  // page 4. The contents item is added last, so its place at the front comes from
  // PrintSummaryFirst alone.
  PrintObjects(rt_CompCalculation, {{QStringLiteral("B1"), 2}, {QStringLiteral("B2"), 1}});
  AddItem(rt_Report, rt_ReportContents, QStringLiteral("Contents"));
  ASSERT_TRUE(Print());
  const PdfPages pdf = ReadPdf(PdfPath());
  ASSERT_EQ(pdf.texts.size(), 4);
  const QString contents = pdf.texts[0];
  // Spaces are removed before the search, so a heading set with spaced letters is found as well.
  EXPECT_TRUE(QString(contents).remove(QLatin1Char(' ')).contains(QStringLiteral("CONTENTS")));
  EXPECT_TRUE(contents.contains(QStringLiteral("Member calculations")));
  EXPECT_TRUE(contents.contains(QStringLiteral("B1 beam")));
  EXPECT_GT(CountOf(contents, QLatin1Char('.')), 20);  // dotted leaders
  EXPECT_TRUE(contents.contains(QStringLiteral("Page : 1")));
  EXPECT_TRUE(pdf.texts[1].contains(QStringLiteral("Page : 2")));
  EXPECT_TRUE(pdf.texts[3].contains(QStringLiteral("Page : 4")));
  // The counting pass gave each entry its pages; the contents show them.
  const VeskReportSummaryGroupClass* group =
      summary.FindApplicationSummaryGroup(rt_CompCalculation)->FindSummaryGroup(rt_CompCalculation);
  ASSERT_EQ(group->numberOfSummaryItems(), 2);
  // Summary items count from 1, so this is B1 with its two pages.
  EXPECT_EQ(group->GetSummaryItem(1)->pageCount(), 2);
  EXPECT_TRUE(contents.contains(QStringLiteral("B2 beam")));
  // The closing word boundary makes the number exactly 2; without it an entry for page 20 would
  // match as well.
  EXPECT_TRUE(contents.contains(
      QRegularExpression(QStringLiteral("B1 beam \\.+ *") + settings.beforePageNumber() + QStringLiteral("2\\b"))))
      << contents.toStdString();
  // B2 is the last entry, and its page follows from the count for B1: 2 + 2 = 4.
  EXPECT_TRUE(contents.trimmed().endsWith(settings.beforePageNumber() + QStringLiteral("4")));
  EXPECT_EQ(messages.count(), 0);
  // The run leaves the summary's update flag off once the contents are filled.
  EXPECT_FALSE(settings.systemData.UpdateSummary);
}

// Contents too long for one page, printed first: the report numbers on from
// their last page, and every entry they list names the page its mark is on.
TEST_F(ReportDispatchTest, ContentsOverSeveralPagesNumberTheReportOnFromTheirLast) {
  settings.systemData.PrintSummaryFirst = true;
  AddItem(rt_Comp, rt_CompCalculation, QStringLiteral("Member calculations"));
  QList<QPair<QString, int>> marks;
  // One page for each mark makes the expected page simple: mark i stands on page contents + i.
  for (int i = 1; i <= 120; ++i) marks.append({QStringLiteral("B%1").arg(i), 1});
  PrintObjects(rt_CompCalculation, marks);
  AddItem(rt_Report, rt_ReportContents, QStringLiteral("Contents"));
  ASSERT_TRUE(Print());
  const PdfPages pdf = ReadPdf(PdfPath());
  // How many pages the contents take depends on the layout, so it is found by scanning for the
  // first page with a calculation on it, not written down as a number.
  int contents = 0;
  while (contents < pdf.texts.size() && !pdf.texts[contents].contains(QStringLiteral("Calculation of "))) ++contents;
  ASSERT_GE(contents, 2) << "120 entries take more than a page";
  ASSERT_EQ(pdf.texts.size(), contents + 120);
  // The back reference \1 demands the same number in the mark and in its description. The first
  // group captures the mark, the second the page listed for it.
  const QRegularExpression entry(QStringLiteral("^\\s*B(\\d+)\\s+- B\\1 beam\\s*\\.+\\s*") + settings.beforePageNumber() +
                                 QStringLiteral("(\\d+)\\s*$"));
  int listed = 0;
  for (int p = 0; p < contents; ++p) {
    EXPECT_TRUE(pdf.texts[p].contains(QRegularExpression(QStringLiteral("Page : %1\\b").arg(p + 1)))) << p + 1;
    // The pattern is anchored to the start and end of its text, so the page is cut into lines and
    // each is matched alone.
    for (const QString& line : pdf.texts[p].split(QLatin1Char('\n')))
      if (const QRegularExpressionMatch m = entry.match(line); m.hasMatch()) {
        ++listed;
        const int mark = m.captured(1).toInt(), page = m.captured(2).toInt();
        // If the contents took 3 pages, B5 would have to be listed on page 8.
        EXPECT_EQ(page, contents + mark) << line.toStdString();
        // A fatal check, because the listed page is used as an index next; a wrong number should
        // fail the test, not read past the list.
        ASSERT_LE(page, pdf.texts.size());
        // The word boundary keeps B1 from being found on the page of B12.
        EXPECT_TRUE(pdf.texts[page - 1].contains(QRegularExpression(QStringLiteral("Calculation of B%1\\b").arg(mark))))
            << page;
        EXPECT_TRUE(pdf.texts[page - 1].contains(QRegularExpression(QStringLiteral("Page : %1\\b").arg(page)))) << page;
      }
  }
  // Without this count, a pattern that matched no line at all would let the loop pass without
  // checking anything.
  EXPECT_EQ(listed, 120);
}

// The contents in their place follow the report on its next page, with
// its number; printed on both sides they begin on a front (odd) page, the
// back before them saying it is left blank. No page is blank.
TEST_F(ReportDispatchTest, ContentsInPlaceFollowTheReportOnAFrontPageWhenPrintedOnBothSides) {
  AddItem(rt_Comp, rt_CompCalculation, QStringLiteral("Member calculations"));
  PrintObjects(rt_CompCalculation, {{QStringLiteral("B1"), 5}});
  AddItem(rt_Report, rt_ReportContents, QStringLiteral("Contents"));
  // Both rounds print the same items to the same path, so the second file replaces the first.
  for (const bool duplex : {false, true}) {
    SCOPED_TRACE(duplex);
    settings.systemData.PrintDuplex = duplex;
    ASSERT_TRUE(Print());
    const PdfPages pdf = ReadPdf(PdfPath());
    // B1 fills pages 1 to 5. On single sides the contents take page 6; on both sides page 6 is a
    // back, so it is filled with the notice and the contents move to 7. As the contents are the
    // last page, this is also the page count.
    const int contents = duplex ? 7 : 6;
    ASSERT_EQ(pdf.texts.size(), contents);
    EXPECT_TRUE(pdf.texts[4].contains(QStringLiteral("Page : 5")));
    if (duplex) {
      EXPECT_TRUE(pdf.texts[5].contains(QStringLiteral("Intentionally blank")));
      EXPECT_TRUE(pdf.texts[5].contains(QStringLiteral("Page : 6")));
    }
    const QString page = pdf.texts[contents - 1];
    EXPECT_TRUE(QString(page).remove(QLatin1Char(' ')).contains(QStringLiteral("CONTENTS")));
    EXPECT_TRUE(page.contains(QStringLiteral("B1")));
    EXPECT_TRUE(page.contains(QStringLiteral("Page : %1").arg(contents)));
  }
}

TEST_F(ReportDispatchTest, ItemsBeyondTheReportTypesAndRowsWithoutDrawerPrintNothing) {
  // Blank pages are switched on, so those set for the items below would appear if these items were
  // printed.
  settings.systemData.PrintBlankPages = true;
  AddItem(rt_Comp, rt_CompCalculation, QStringLiteral("Member calculations"));
  PrintObjects(rt_CompCalculation, {{QStringLiteral("B1"), 1}});
  // This type has no row in the dispatch table, unlike the footings below, which have a row but no
  // drawer.
  VeskReportSelectItemClass* schedule = AddItem(rt_Comp, srt_TieDown, QStringLiteral("Tie-down schedule"));
  schedule->setBlankPagesBefore(2);
  schedule->setBlankPagesAfter(2);
  VeskReportSelectItemClass* footings = AddItem(rt_Foot, rt_FootCalculation, QStringLiteral("Footings"));
  footings->setBlankPagesBefore(1);  // no drawer plugged in: never printed
  ASSERT_TRUE(Print());
  // Only the calculation is left: the 2 + 2 blank pages of the schedule and the one of the
  // footings are dropped together with their items.
  EXPECT_EQ(ReadPdf(PdfPath()).texts.size(), 1);

  // Blank pages of a printed item are framed pages.
  VeskReportSelectItemClass* calc = settings.reportSelect()->FindItemByType(rt_CompCalculation);
  calc->setBlankPagesBefore(1);
  calc->setBlankPagesAfter(1);
  ASSERT_TRUE(Print());
  const PdfPages pdf = ReadPdf(PdfPath());
  // One blank page before, the calculation and one blank page after make three, which puts the
  // calculation on page 2.
  ASSERT_EQ(pdf.texts.size(), 3);
  EXPECT_TRUE(pdf.texts[1].contains(QStringLiteral("Calculation of B1")));
  EXPECT_TRUE(pdf.texts[2].contains(QStringLiteral("Page : 3")));
}

TEST_F(ReportDispatchTest, NothingToPrintBeginsNoJob) {
  VeskReportSelectItemClass* schedule = AddItem(rt_Comp, srt_TieDown, QStringLiteral("Tie-down schedule"));
  schedule->setActiveItem(true);
  settings.reportSelect()->FindItemByType(rt_Comp)->setSelected(false);
  // Having nothing to print counts as success, so the missing file is what shows that no job was
  // begun.
  ASSERT_TRUE(Print());
  EXPECT_FALSE(QFile::exists(PdfPath()));
}

TEST_F(ReportDispatchTest, ARaisingDrawerLeavesNoFileAndRestoresTheSettings) {
  {
    QFile earlier(PdfPath());
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write("earlier report");
  }
  auto& sd = settings.systemData;
  // Printing turns this setting on, as the next test shows. Starting from false makes a forgotten
  // restore visible after the failure.
  settings.compSystemData()->compData.DrawCompactedLoads = false;
  sd.PrintSummaryFirst = false;
  sd.ShowPageReference = true;
  AddItem(rt_Comp, rt_CompCalculation, QStringLiteral("Member calculations"));
  // The drawer raises only after it has begun a page and drawn its border, so the job is already
  // open and has to be given up, not merely left unstarted.
  table.SetDrawer(rt_CompCalculation, [](TReportRun& run, VeskReportSelectItemClass& item) {
    StartReportPage(run, item.reportType(), true);
    TVeskRect area;
    DrawReportPageBorder(run, area);
    throw EVeskException(QStringLiteral("Member B1 has no results."));
  });
  // The exception does not reach the caller: it becomes a return value of false and one message
  // with the exception's text.
  EXPECT_FALSE(Print());
  QFile kept(PdfPath());
  ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
  EXPECT_EQ(kept.readAll(), QByteArray("earlier report"));
  EXPECT_FALSE(fake.printer->Printing());
  EXPECT_FALSE(settings.compSystemData()->compData.DrawCompactedLoads);
  EXPECT_EQ(screen.pixelsPerInch(), 96);
  EXPECT_EQ(sd.PixelsPerInch, 1.0);
  EXPECT_FALSE(sd.PrintToPrinter);
  // This was set to true before the run, so after a failure it is switched off and not put back.
  EXPECT_FALSE(sd.ShowPageReference);
  ASSERT_EQ(messages.count(), 1);
  EXPECT_EQ(messages.records()[0].Text, QStringLiteral("Member B1 has no results."));
}

TEST_F(ReportDispatchTest, APrintRunRestoresTheSettingsItChanged) {
  settings.compSystemData()->compData.DrawCompactedLoads = false;
  AddItem(rt_Comp, rt_CompCalculation, QStringLiteral("Member calculations"));
  // Both values start as something the checks below reject, so a drawer that was never called
  // fails the test.
  bool compactedWhilePrinting = false;
  double scaleWhilePrinting = 0;
  table.SetDrawer(rt_CompCalculation, [&](TReportRun& run, VeskReportSelectItemClass& item) {
    StartReportPage(run, item.reportType(), true);
    // The settings are noted inside the drawer because the run puts them back before Print
    // returns.
    compactedWhilePrinting = run.settings->compSystemData()->compData.DrawCompactedLoads;
    scaleWhilePrinting = run.settings->systemData.PixelsPerInch;
  });
  ASSERT_TRUE(Print());
  EXPECT_TRUE(compactedWhilePrinting);
  // The scale is the printer's resolution over the screen's: 600 / 96 = 6.25.
  EXPECT_DOUBLE_EQ(scaleWhilePrinting, 600.0 / 96.0);
  EXPECT_FALSE(settings.compSystemData()->compData.DrawCompactedLoads);
  EXPECT_EQ(settings.systemData.PixelsPerInch, 1.0);
  EXPECT_EQ(screen.pixelsPerInch(), 96);
}

TEST(ReportDispatchRows, EveryReportTypeHasOneRowAndDrawersPlugIn) {
  TReportDispatchTable table;
  // The loop relies on the report types being numbered from 0 without gaps up to this last one.
  // The srt_ type checked after it has no row.
  for (int t = 0; t <= int(rt_SteelTreatmentSchedule); ++t)
    EXPECT_NE(table.Find(ReportTypeSet(t)), nullptr) << ReportTypeName(ReportTypeSet(t)).toStdString();
  EXPECT_EQ(table.Find(srt_TieDown), nullptr);
  EXPECT_TRUE(table.IsActive(rt_Comp));  // a heading
  EXPECT_TRUE(table.IsActive(rt_ReportContents));
  // This type has a row but is inactive until a drawer is plugged in, whereas the heading and the
  // contents are active from the start.
  EXPECT_FALSE(table.IsActive(rt_WindCalculation));
  table.SetDrawer(rt_WindCalculation, [](TReportRun&, VeskReportSelectItemClass&) {});
  EXPECT_TRUE(table.IsActive(rt_WindCalculation));
  // Setting a drawer on a heading is ignored without an error.
  table.SetDrawer(rt_Comp, [](TReportRun&, VeskReportSelectItemClass&) {});
  EXPECT_FALSE(table.Find(rt_Comp)->drawer);  // headings draw nothing of their own
}

TEST_F(ReportDispatchTest, ThePdfFileIsAskedForWithANameOfOneComponent) {
  settings.setSelectedPDFPrinterName(QStringLiteral("PDF file"));
  AddItem(rt_Comp, rt_CompCalculation, QStringLiteral("Member calculations"));
  PrintObjects(rt_CompCalculation, {{QStringLiteral("B1"), 1}});
  VeskJobClass job(nullptr);
  // A job name that would read as a path. The slashes and the colon each become an underscore,
  // while dots and spaces stay, which gives the proposed name checked below.
  job.setName(QStringLiteral("../../etc/Smith: house"));
  QString title, proposed;
  const QString chosen = dir.filePath(QStringLiteral("chosen.pdf"));
  // The run holds only a pointer to the job, which is declared earlier and so outlives it.
  TReportRun run = NewRun();
  run.job = &job;
  run.chooseFile = [&](const QString& t, const QString& p) {
    title = t;
    proposed = p;
    return chosen;
  };
  ASSERT_TRUE(PrintSelectedReports(screen, run, false, table));
  EXPECT_EQ(title, QStringLiteral("Save Main report to PDF file."));
  EXPECT_EQ(proposed, QStringLiteral(".._.._etc_Smith_ house.pdf"));
  EXPECT_FALSE(proposed.contains(QLatin1Char('/')));
  EXPECT_EQ(ReadPdf(chosen).texts.size(), 1);
  // Cancelling the chooser prints nothing.
  QFile::remove(chosen);
  run.chooseFile = [](const QString&, const QString&) { return QString(); };
  EXPECT_FALSE(PrintSelectedReports(screen, run, false, table));
  EXPECT_FALSE(QFile::exists(chosen));
  // Without a job name the proposal falls back to a fixed one.
  EXPECT_EQ(ProposedPdfFileName(QString()), QStringLiteral("Report.pdf"));
}

// A machine without a print queue: the suite's own PDF file is named first
// and laid out on its own A4 page, both passes on it; once refused with
// "Cannot set printer """ before any file was asked for.
TEST_F(ReportDispatchTest, ThePdfFileNeedsNoPrintQueueAndIsNamedOnceBeforeTheCountingPass) {
  ASSERT_TRUE(fake.system->printers.isEmpty());
  // No file name is preset, so the run has to get its path from the chooser.
  fake.printer->SetPDFFileName(QString());
  settings.setSelectedPDFPrinterName(QStringLiteral("PDF file"));
  settings.systemData.PrintSummaryFirst = true;
  AddItem(rt_Comp, rt_CompCalculation, QStringLiteral("Member calculations"));
  PrintObjects(rt_CompCalculation, {{QStringLiteral("B1"), 2}});
  AddItem(rt_Report, rt_ReportContents, QStringLiteral("Contents"));
  const QString chosen = dir.filePath(QStringLiteral("no queue.pdf"));
  // Counts the questions over both passes: contents printed first need a counting pass before the
  // real one, and the user must be asked only once.
  int asked = 0;
  TReportRun run = NewRun();
  run.chooseFile = [&](const QString&, const QString&) {
    ++asked;
    return chosen;
  };
  ASSERT_TRUE(PrintReportPasses(screen, run, false, table))
      << (messages.count() ? messages.records().last().Text.toStdString() : "");
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(messages.count(), 0);
  const PdfPages pdf = ReadPdf(chosen);
  // One contents page and the two pages of B1; the page number checked last shows that the report
  // numbers on from the contents.
  ASSERT_EQ(pdf.texts.size(), 3);
  for (const QSizeF& size : pdf.sizesMM) EXPECT_EQ(size, QSizeF(210, 297));
  EXPECT_TRUE(pdf.texts[0].contains(QStringLiteral("B1 beam")));
  EXPECT_TRUE(pdf.texts[2].contains(QStringLiteral("Page : 3")));
}
