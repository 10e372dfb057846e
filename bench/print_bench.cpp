// Printing a report: 50 pages of 60 marked-up lines through DrawTextLine
// inside the own page frame into the suite's PDF file, against bare
// QPainter::drawText of the same strings into a QPdfWriter; and a report
// with its contents first (counting pass added) against the single pass.
// Ratios come from paired rounds in this thread's CPU time.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>

#include "GuiBenchMain.h"
#include "MedianReporter.h"
#include "PairedRounds.h"
#include "VeskDrawText.h"
#include "VeskMemory.h"
#include "VeskPageFrame.h"
#include "VeskPaintBox.h"
#include "VeskPrinters.h"
#include "VeskReportDispatcher.h"
#include "VeskReportPage.h"
#include "VeskReportSelection.h"
#include "VeskReportSummary.h"
#include "VeskReportsRegistration.h"
#include "VeskSystemData.h"

namespace {

// One run on either side draws 50 x 60 = 3000 strings, and the report's drawer loops over the same
// two numbers, so changing one shifts every timing here.
constexpr int kPages = 50;
constexpr int kLines = 60;

// Depends on nothing but its arguments, so the framed and the bare side get the same text and both
// pay for building it. Line(1, 2) gives x2, then 1 * 1.25 + 2 = 3.25 kNm, then M1 and 2 * 3.5 =
// 7.00 kNm.
QString Line(int page, int line) {
  // Superscript, subscript and an alignment column, as calculation pages have.
  return QStringLiteral("M^*^Èx%1È = %2 kNm   φM%3 = %4 kNm   f'Èc È= 32 MPa")
      .arg(line)
      .arg(page * 1.25 + line, 0, 'f', 2)
      .arg(page)
      .arg(line * 3.5, 0, 'f', 2);
}

struct Bench {
  Bench() {
    RegisterReportsClasses();
    summary.SetDefaults();
    // One path serves every run on every side, so each run writes over the last; the folder goes
    // with the Bench.
    pdf = dir.filePath(QStringLiteral("report.pdf"));
    screen.SetDevice(&screenImage);
    VeskReportSelectClass* select = settings.reportSelect();
    auto* comp = select->CreateAndAddSelectItem(QStringLiteral("VESKcomp"), QStringLiteral("VESKcomp"), rt_Comp);
    comp->setActiveItem(true);
    comp->setSelected(true);
    auto* calc = comp->CreateAndAddSelectItem(QStringLiteral("VESKcomp"), QStringLiteral("Calculations"),
                                              rt_CompCalculation);
    calc->setActiveItem(true);
    calc->setSelected(true);
    auto* report = select->CreateAndAddSelectItem(QStringLiteral("Report"), QStringLiteral("Report"), rt_Report);
    auto* contents = report->CreateAndAddSelectItem(QStringLiteral("Report"), QStringLiteral("Contents"),
                                                    rt_ReportContents);
    contents->setActiveItem(true);
    contents->setSelected(true);
    // Comes after the items and their active and selected flags are set, because the summary is
    // brought up to date from that tree.
    summary.UpdateFromReportSelect(select);
    // The drawer captures nothing: it reaches settings, summary and canvas through the run, so
    // Report must fill those pointers before the passes start.
    table.SetDrawer(rt_CompCalculation, [](TReportRun& run, VeskReportSelectItemClass& item) {
      TVeskTextColumns columns;
      VeskDrawTextClass text(nullptr);
      for (int p = 0; p < kPages; ++p) {
        StartReportPage(run, item.reportType(), true);
        // One entry a page, B0 to B49, so a pass over this drawer asks for 50 entries.
        VeskReportSummaryItemClass* entry =
            run.summary->CreateAndAddSummaryItem(run.settings, QStringLiteral("B%1").arg(p), QStringLiteral("Beam"));
        TVeskRect area;
        DrawReportPageBorder(run, area);
        // Columns are reset on each page so that no page starts from the column state the previous
        // one left.
        columns.Reset();
        for (int l = 0; l < kLines; ++l) {
          text.SetData(Line(p, l), QStringLiteral("="));
          DrawTextLine(*run.canvas, columns, area, text, nullptr);
        }
        // The count is updated once the page's lines are drawn; a null entry leaves the page drawn
        // but uncounted.
        if (entry) entry->UpdatePageCount(run.settings);
      }
    });
  }

  // The pages through the report text drawer and the own frame.
  void FramedPages() {
    TPrinter& printer = Printer();
    printer.SetPDFFileName(pdf);
    auto& sd = settings.systemData;
    // Set on every run, not once in the constructor, because the settings are shared with Report.
    sd.PrintToPrinter = true;
    sd.PrintToDummyCanvas = false;
    printer.BeginDoc();
    TVeskTextColumns columns;
    VeskDrawTextClass text(nullptr);
    for (int p = 0; p < kPages; ++p) {
      // BeginDoc already supplies the first page, so 49 calls here make 50 pages; page numbers, by
      // contrast, count from one.
      if (p > 0) printer.NewPage();
      sd.CurrentPageNumber = p + 1;
      TVeskRect page, area;
      page.Create(0, 0, printer.PageWidth(), printer.PageHeight());
      DrawOwnPageBorder(&printer, printer.Canvas(), page, area, settings, nullptr);
      columns.Reset();
      for (int l = 0; l < kLines; ++l) {
        text.SetData(Line(p, l), QStringLiteral("="));
        DrawTextLine(printer.Canvas(), columns, area, text, nullptr);
      }
    }
    // Closing the document is part of the run, so its cost is in the framed time.
    printer.EndDoc();
  }

  // The same strings drawn bare.
  void BarePages() {
    QPdfWriter writer(pdf);
    // Set before the painter opens on the writer, so that the font metrics, and the line step
    // taken from them, are in 600 dpi units.
    writer.setResolution(600);
    writer.setPageSize(QPageSize(QPageSize::A4));
    // Declared after the writer and so destroyed before it: painting ends while the writer still
    // exists, and inside the timed run.
    QPainter painter(&writer);
    const int step = painter.fontMetrics().height();
    for (int p = 0; p < kPages; ++p) {
      if (p > 0) writer.newPage();
      for (int l = 0; l < kLines; ++l) painter.drawText(500, 800 + l * step, Line(p, l));
    }
  }

  void Report(bool contentsFirst) {
    Printer().SetPDFFileName(pdf);
    // The one setting that differs between the two report benchmarks; it is written on each call,
    // so their order does not matter.
    settings.systemData.PrintSummaryFirst = contentsFirst;
    TReportRun run;
    run.printer = &Printer();
    run.settings = &settings;
    run.summary = &summary;
    PrintReportPasses(screen, run, false, table);
  }

  QTemporaryDir dir;
  QString pdf;
  VeskSystemDataClass settings{nullptr};
  VeskReportSummaryClass summary{nullptr};
  TReportDispatchTable table;
  // Declared ahead of the canvas, which is pointed at this image, so the image is destroyed after
  // it.
  QImage screenImage = MeasuringImage(96, 96);
  TVeskCanvas screen;
};

// Built at the first call, not at program load, so registering the benchmarks does not create
// fonts or images before main has started.
Bench& B() {
  static Bench b;
  return b;
}

void BM_FramedMarkedUpPagesToPdf(benchmark::State& state) {
  for (auto _ : state) B().FramedPages();
}

void BM_BareDrawTextToPdfWriter(benchmark::State& state) {
  for (auto _ : state) B().BarePages();
}

void BM_ReportSinglePass(benchmark::State& state) {
  for (auto _ : state) B().Report(false);
}

void BM_ReportContentsFirst(benchmark::State& state) {
  for (auto _ : state) B().Report(true);
}

// The median over rounds of a's time over b's, back to back in each round.
double PairedRounds(int rounds, const std::function<void()>& a, const std::function<void()>& b) {
  // The wrappers return 0 because the paired timer is given callables with a result, which a
  // std::function<void()> lacks. Capturing by reference is enough, as a and b outlive the call.
  return PairedMedian(rounds, [&a] { a(); return 0; }, [&b] { b(); return 0; });
}

// Three repetitions, not five: the targets come from the paired rounds in
// main; these only show each side's median, and a report takes seconds.
BENCHMARK(BM_FramedMarkedUpPagesToPdf)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_BareDrawTextToPdfWriter)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_ReportSinglePass)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_ReportContentsFirst)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
  return RunGuiBenchmarks(argc, argv, [](const std::map<std::string, double>& t) {
    // Only the presence of both names is tested, not their times: a filter that leaves out one
    // side also skips the paired rounds.
    if (t.count("BM_FramedMarkedUpPagesToPdf") && t.count("BM_BareDrawTextToPdfWriter")) {
      const double r = PairedRounds(9, [] { B().FramedPages(); }, [] { B().BarePages(); });
      // The verdict uses the unrounded ratio: 3.00 exactly is met, while 3.004 prints as 3.00 and
      // is NOT met.
      std::printf("framed marked-up pages / bare drawText, paired: %.2f (at most 3.00: %s)\n", r,
                  r <= 3.0 ? "met" : "NOT met");
    }
    if (t.count("BM_ReportSinglePass") && t.count("BM_ReportContentsFirst")) {
      // The contents-first report is the numerator, so a result of 2.00 means the added pass
      // doubles the time.
      const double r = PairedRounds(9, [] { B().Report(true); }, [] { B().Report(false); });
      std::printf("contents first / single pass, paired: %.2f (at most 2.50: %s)\n", r, r <= 2.5 ? "met" : "NOT met");
    }
  });
}
