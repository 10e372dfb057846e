// Printing the beam/column calculation pages of a job: 12 calculated beams,
// every combination (dead, then dead with a point load: about 24 pages;
// fewer than a 25-beam job keeps the run short, the ratio is per page),
// contents first, into the suite's PDF file. Paired rounds compare the
// printing pass with the counting pass of the same report (at most 3
// times); the file stays under 5 MB and holds its diagrams as vector paths
// (no image objects).
#include <benchmark/benchmark.h>

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstdio>

#include "../beamcolumn/tests/support/CompTestJob.h"
#include "CompReportDrawers.h"
#include "GuiBenchMain.h"
#include "MedianReporter.h"
#include "PairedRounds.h"
#include "VeskMemory.h"
#include "VeskPaintBox.h"
#include "VeskPrinters.h"
#include "VeskReportDispatcher.h"
#include "VeskReportPage.h"
#include "VeskReportSelection.h"
#include "VeskReportSummary.h"
#include "VeskReportsRegistration.h"

namespace {

constexpr int kBeams = 12;

struct Bench {
  Bench() : job(0, false) {
    RegisterReportsClasses();
    RegisterCompReportDrawers(table);
    for (int i = 1; i <= kBeams; ++i)
      job.AddBeam(QStringLiteral("B%1").arg(i), QStringLiteral("4000"), 10 + i % 5, 5 + i % 3);
    job.CalculateAll();
    summary.SetDefaults();
    pdf = dir.filePath(QStringLiteral("report.pdf"));
    screen.SetDevice(&screenImage);
    VeskReportSelectClass* select = job.settings.reportSelect();
    auto add = [](VeskReportSelectItemClass* parent, ReportTypeSet type, const char* name) {
      auto* item = parent->CreateAndAddSelectItem(QStringLiteral("VESKcomp"), QString::fromLatin1(name), type);
      item->setActiveItem(true);
      item->setSelected(true);
      return item;
    };
    add(add(select, rt_Comp, "VESKcomp"), rt_CompAllCalculation, "All calculations");
    add(add(select, rt_Report, "Report"), rt_ReportContents, "Contents");
    summary.UpdateFromReportSelect(select);
    job.settings.systemData.PrintSummaryFirst = true;
  }

  TReportRun Run() {
    Printer().SetPDFFileName(pdf);
    TReportRun run;
    run.printer = &Printer();
    run.settings = &job.settings;
    run.summary = &summary;
    run.model = job.model.get();
    return run;
  }
  void Counting() {
    job.settings.systemData.UpdateSummary = true;
    PrintSelectedReports(screen, Run(), false, table);
    job.settings.systemData.UpdateSummary = false;
  }
  void Printing() { PrintSelectedReports(screen, Run(), false, table); }

  comp_test_job::CompTestJob job;
  QTemporaryDir dir;
  QString pdf;
  VeskReportSummaryClass summary{nullptr};
  TReportDispatchTable table;
  QImage screenImage = MeasuringImage(96, 96);
  TVeskCanvas screen;
};

Bench& B() {
  static Bench b;
  return b;
}

void BM_CompCountingPass(benchmark::State& state) {
  for (auto _ : state) B().Counting();
}
void BM_CompPrintingPass(benchmark::State& state) {
  for (auto _ : state) B().Printing();
}

BENCHMARK(BM_CompCountingPass)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_CompPrintingPass)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
  return RunGuiBenchmarks(argc, argv, [](const std::map<std::string, double>& t) {
    if (t.count("BM_CompCountingPass") && t.count("BM_CompPrintingPass")) {
      const double r = PairedMedian(3, [] { B().Printing(); return 0; }, [] { B().Counting(); return 0; });
      std::printf("beam/column printing pass / counting pass, paired: %.2f (at most 3.00: %s)\n", r,
                  r <= 3.0 ? "met" : "NOT met");
      B().Counting();
      B().Printing();
      QFile file(B().pdf);
      const qint64 size = QFileInfo(B().pdf).size();
      const bool images = file.open(QIODevice::ReadOnly) && file.readAll().contains("/Subtype /Image");
      std::printf("beam/column report PDF: %.2f MB (under 5 MB: %s), diagrams as paths: %s\n", size / 1048576.0,
                  size < 5 * 1048576 ? "met" : "NOT met", images ? "NOT met (image objects)" : "met");
    }
  });
}
