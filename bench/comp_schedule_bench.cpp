// The beam/column member schedule of a 300-mark job (every third mark with
// two size options): its last page drawn as a page image, the pages before
// it only laid out, against printing the whole schedule into the suite's PDF
// file. Paired rounds; the page image takes at most 0.75 of the printing.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <cstdio>

#include "../beamcolumn/tests/support/CompTestJob.h"
#include "GuiBenchMain.h"
#include "MedianReporter.h"
#include "PairedRounds.h"
#include "PrintCompSchedule.h"
#include "VeskCompMember.h"
#include "VeskMemberSchedule.h"
#include "VeskMemory.h"
#include "VeskPaintBox.h"
#include "VeskPrinters.h"
#include "VeskReportDispatcher.h"
#include "VeskReportPage.h"
#include "VeskReportSelection.h"
#include "VeskReportSummary.h"
#include "VeskReportsRegistration.h"

namespace {

// Builds one large job and times two ways of producing its member schedule. Both ways work on the
// same Bench, made once on first use: LastPage draws into a memory image through PageImage, while
// Printing sends the selected report through the dispatch table into a PDF file in a temporary
// folder. The constructor ends by counting the pages, because LastPage asks for the page with that
// number. The two benchmarks time each way alone, and main then times them against each other.
constexpr int kMarks = 300;

struct Bench {
  Bench() : job(0, false) {
    RegisterReportsClasses();
    RegisterCompScheduleDrawer(table);
    VeskCompModelClass* comp = job.comp;
    comp->CreateAndAddMemberSchedule()->setName(QStringLiteral("ALL SCHEDULES"));
    schedule = comp->CreateAndAddMemberSchedule();
    schedule->setName(QStringLiteral("SCHEDULE 1"));
    // Marks B1 to B300. Those divisible by three go on to the inner loop, so B3 also brings B3_1
    // and B3_2: 300 + 100 * 2 = 500 beams on the schedule.
    for (int i = 1; i <= kMarks; ++i) {
      VeskCompMemberClass* mark = job.AddBeam(QStringLiteral("B%1").arg(i), QStringLiteral("4000"), 10);
      mark->setMemberSchedule(schedule);
      mark->setPrintToSched(true);
      mark->setCurrPrintToSched(true);
      if (i % 3 != 0) continue;
      for (int k = 1; k <= 2; ++k) {
        VeskCompMemberClass* alt = job.AddBeam(mark->markName() + QStringLiteral("_%1").arg(k), QStringLiteral("4000"), 10);
        alt->memberData.MemberType = mt_CompAltSize;
        alt->setSourceMember(mark);
        alt->setAlternativeIndex(k);
        alt->setMemberSchedule(schedule);
        alt->setPrintToSched(true);
      }
    }
    summary.SetDefaults();
    pdf = dir.filePath(QStringLiteral("schedule.pdf"));
    screen.SetDevice(&screenImage);
    measure.SetDevice(&measureImage);
    // The group and the item inside it are both made active and selected before the summary is
    // updated from the selection, so the summary sees the finished choice.
    VeskReportSelectClass* select = job.settings.reportSelect();
    auto* group = select->CreateAndAddSelectItem(QStringLiteral("VESKcomp"), QStringLiteral("VESKcomp"), rt_Comp);
    group->setActiveItem(true);
    group->setSelected(true);
    auto* item = group->CreateAndAddSelectItem(QStringLiteral("VESKcomp"), QStringLiteral("Member schedule"),
                                               rt_CompSchedule);
    item->setActiveItem(true);
    item->setSelected(true);
    summary.UpdateFromReportSelect(select);
    job.settings.systemData.PrintingJobSummary = true;
    // Laid out without a page to draw: the schedule's page count.
    lastPage = PageImage(1 << 20).pages;
  }

  // Lays the schedule out up to the given page and reports the page count, whether or not that
  // page exists; the constructor relies on this when it asks for page 1,048,576. PrintToPrinter is
  // set on each call because Printing shares these settings.
  TCompScheduleResult PageImage(int page) {
    job.settings.systemData.PrintToPrinter = false;
    QPainter painter(&pageImage);
    TVeskCanvas canvas;
    canvas.Attach(&painter);
    TCompScheduleCall call;
    call.canvas = &canvas;
    call.measureCanvas = &measure;
    call.model = job.model.get();
    call.schedule = schedule;
    call.settings = &job.settings;
    call.page = page;
    call.recordClickAreas = true;
    TVeskRect cursor;
    TCompScheduleResult r = PrintCompSchedule(call, cursor);
    // The canvas lets go of the painter while the painter still exists; both are locals that end
    // with this call.
    canvas.Detach();
    return r;
  }
  // Returns the page count rather than the image, which gives the benchmark a value to keep.
  int LastPage() { return PageImage(lastPage).pages; }
  // Writes to the same path each time, inside the temporary folder, so repeated rounds do not pile
  // up files.
  int Printing() {
    Printer().SetPDFFileName(pdf);
    TReportRun run;
    run.printer = &Printer();
    run.settings = &job.settings;
    run.summary = &summary;
    run.model = job.model.get();
    return PrintSelectedReports(screen, run, false, table) ? 1 : 0;
  }

  comp_test_job::CompTestJob job;
  VeskMemberScheduleClass* schedule = nullptr;
  int lastPage = 1;
  QTemporaryDir dir;
  QString pdf;
  VeskReportSummaryClass summary{nullptr};
  TReportDispatchTable table;
  // The images are declared before the canvases that point at them. Members are destroyed in
  // reverse order, so each canvas goes before its image.
  QImage screenImage = MeasuringImage(96, 96);
  QImage measureImage = MeasuringImage(96, 96);
  // An A4 page at 96 pixels per inch.
  QImage pageImage{794, 1123, QImage::Format_RGB32};
  TVeskCanvas screen;
  TVeskCanvas measure;
};

// Built at the first call and not during static initialisation, so the job and its images are not
// set up before main runs.
Bench& B() {
  static Bench b;
  return b;
}

void BM_ScheduleLastPageImage(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(B().LastPage());
}
void BM_SchedulePrintToPdf(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(B().Printing());
}

// main looks the results up by these function names; after a rename its strings must follow, or
// the paired comparison is silently left out.
BENCHMARK(BM_ScheduleLastPageImage)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_SchedulePrintToPdf)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
  return RunGuiBenchmarks(argc, argv, [](const std::map<std::string, double>& t) {
    // A benchmark filter may have left one side out, and then no ratio is made. The verdict uses
    // the unrounded ratio: 30 ms against 50 ms is 0.60 and met, while 0.754 prints as 0.75 and is
    // not met.
    if (t.count("BM_ScheduleLastPageImage") && t.count("BM_SchedulePrintToPdf")) {
      const double r = PairedMedian(5, [] { return B().LastPage(); }, [] { return B().Printing(); });
      std::printf("member schedule, %d pages: last page image / whole schedule to PDF, paired: %.2f (at most 0.75: %s)\n",
                  B().lastPage, r, r <= 0.75 ? "met" : "NOT met");
    }
  });
}
