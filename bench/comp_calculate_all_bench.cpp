// "Calculate all" and printing of a job of calculated typical marks
// (CompBenchJob.h: two spans of 310UB40.4, G and Q along it and two point
// loads, on the default libraries read from disk). The heap is counted,
// not the resident set (HeapCounter.h).
// Targets: a calculated typical mark holds at most 60 KB after "Calculate
// all"; "Calculate all" of 5,000 such marks peaks at most 500 MB of heap
// and leaves the job at most 300 MB, at no more than 1.2 times the time a
// mark of a run that keeps every mark's full results (paired rounds);
// printing the calculation summaries and critical calculations of 1,000
// marks peaks at most 150 MB above the job, at no more than 1.2 times the
// time of printing with every mark's full results held (paired rounds).
// Also: opening 5,000 such marks is in comp_model_open_bench.cpp.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <cstdio>
#include <memory>

#include "CompBenchApp.h"
#include "CompBenchJob.h"
#include "CompReportDrawers.h"
#include "GuiBenchMain.h"
#include "HeapCounter.h"
#include "MedianReporter.h"
#include "PairedRounds.h"
#include "VeskPaintBox.h"
#include "VeskPrinters.h"
#include "VeskReportDispatcher.h"
#include "VeskReportPage.h"
#include "VeskReportSelection.h"
#include "VeskReportSummary.h"
#include "VeskReportsRegistration.h"

namespace {

using heap_counter::HeapNow;
using heap_counter::PeakHeapOf;

constexpr int kMeasuredMarks = 200;  // the heap of a mark, over so many
constexpr int kJobMarks = 5000;
constexpr int kPrintedMarks = 1000;
constexpr int kTimedMarks = 60;    // the paired rounds of "Calculate all"
constexpr int kTimedPrinted = 20;  // and of printing
constexpr double kMB = 1024.0 * 1024.0;

// A job of n typical marks, not calculated.
std::unique_ptr<comp_bench::CompBenchJob> Job(int n) {
  auto job = std::make_unique<comp_bench::CompBenchJob>();
  job->AddMarks(n);
  return job;
}

// The run of today's "Calculate all" without freeing anything: every
// mark's full results kept.
void CalculateKeepingFullResults(comp_bench::CompBenchJob& job) {
  for (int i = 1; i <= job.comp->numberOfMembers(); ++i) {
    ClearInputErrors();
    job.comp->GetMember(i)->Calculate(true, true, false, &job.settings, nullptr);
  }
}

// Printing the calculation summaries and the critical calculations of
// every mark to a PDF file, as the suite's print window does.
class Printing {
 public:
  Printing() {
    static const bool registered = [] {
      RegisterReportsClasses();
      return true;
    }();
    (void)registered;
    RegisterCompReportDrawers(p_Table);
    p_Screen.SetDevice(&p_ScreenImage);
  }
  void Print(comp_bench::CompBenchJob& job) {
    VeskReportSelectClass* select = job.settings.reportSelect();
    if (select->numberOfSelectItems() == 0) {
      auto add = [](VeskReportSelectItemClass* parent, ReportTypeSet type, const char* name) {
        auto* item = parent->CreateAndAddSelectItem(QStringLiteral("VESKcomp"), QString::fromLatin1(name), type);
        item->setActiveItem(true);
        item->setSelected(true);
        return item;
      };
      VeskReportSelectItemClass* comp = add(select, rt_Comp, "VESKcomp");
      add(comp, rt_CompCalculation, "Calculation summaries");
      add(comp, rt_CompCriticalCalculation, "Critical calculations");
      p_Summary.SetDefaults();
      p_Summary.UpdateFromReportSelect(select);
    }
    Printer().SetPDFFileName(job.dir.filePath(QStringLiteral("report.pdf")));
    TReportRun run;
    run.printer = &Printer();
    run.settings = &job.settings;
    run.summary = &p_Summary;
    run.model = job.job.get();
    PrintSelectedReports(p_Screen, run, false, p_Table);
  }

 private:
  TReportDispatchTable p_Table;
  VeskReportSummaryClass p_Summary{nullptr};
  QImage p_ScreenImage = MeasuringImage(96, 96);
  TVeskCanvas p_Screen;
};

Printing& Printer1() {
  static Printing p;
  return p;
}

void BM_CalculateAll(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto job = Job(kTimedMarks);
    state.ResumeTiming();
    job->CalculateAll();
    state.PauseTiming();
    job.reset();
    state.ResumeTiming();
  }
}

void BM_PrintCalculated(benchmark::State& state) {
  auto job = Job(kTimedPrinted);
  job->CalculateAll();
  for (auto _ : state) Printer1().Print(*job);
}

BENCHMARK(BM_CalculateAll)->Unit(benchmark::kMillisecond)->Repetitions(3)->Iterations(1)->ReportAggregatesOnly(true);
BENCHMARK(BM_PrintCalculated)->Unit(benchmark::kMillisecond)->Repetitions(3)->Iterations(1)->ReportAggregatesOnly(true);

void Report(const char* what, double value, double limit, const char* unit) {
  std::printf("%s: %.2f%s (at most %.2f%s: %s)\n", what, value, unit, limit, unit, value <= limit ? "met" : "NOT met");
}

}  // namespace

int main(int argc, char** argv) {
  PrepareCompBench();
  return RunGuiBenchmarks(argc, argv, [](const std::map<std::string, double>& t) {
    if (t.count("BM_CalculateAll"))
      std::printf("\"Calculate all\", time a mark: %.2f ms\n", t.at("BM_CalculateAll") / kTimedMarks);
    if (t.count("BM_PrintCalculated"))
      std::printf("printing summaries and critical calculations, time a mark: %.2f ms\n",
                  t.at("BM_PrintCalculated") / kTimedPrinted);
    {
      // A mark's heap: the job's growth over its marks.
      comp_bench::CompBenchJob job;
      const double empty = HeapNow();
      job.AddMarks(kMeasuredMarks);
      const double entered = HeapNow();
      job.CalculateAll();
      const double calculated = HeapNow();
      std::printf("typical mark as entered: %.2f KB\n", (entered - empty) / kMeasuredMarks / 1024);
      Report("calculated typical mark after \"Calculate all\"", (calculated - empty) / kMeasuredMarks / 1024, 60,
             " KB");
    }
    {
      double before = 0, held = 0, jobBefore = 0;
      const double peak = PeakHeapOf(
          [&] {
            auto job = Job(kJobMarks);
            jobBefore = HeapNow();
            job->CalculateAll();
            held = HeapNow();
            return job;
          },
          before);
      std::printf("a job of 5,000 typical marks before \"Calculate all\": %.1f MB of heap\n", (jobBefore - before) / kMB);
      Report("\"Calculate all\" of 5,000 marks, peak heap", (peak - before) / kMB, 500, " MB");
      Report("the job of 5,000 calculated marks, heap held", (held - before) / kMB, 300, " MB");
    }
    if (t.count("BM_CalculateAll")) {
      // Each round's jobs are made before its clocks run.
      PairedRatio ratio;
      for (int round = 0; round < 3; ++round) {
        auto summaries = Job(kTimedMarks), full = Job(kTimedMarks);
        const double top = ThreadTimeOf([&] { return summaries->CalculateAll(); });
        const double bottom = ThreadTimeOf([&] {
          CalculateKeepingFullResults(*full);
          return 0;
        });
        ratio.Add(top, bottom);
      }
      Report("\"Calculate all\" / a run keeping every mark's full results, time a mark, paired", ratio.Median(), 1.2,
             "");
    }
    if (t.count("BM_PrintCalculated")) {
      // Today's printing kept every printed mark's full results: the
      // bottom of each round holds them all.
      PairedRatio ratio;
      for (int round = 0; round < 3; ++round) {
        auto freed = Job(kTimedPrinted), kept = Job(kTimedPrinted);
        freed->CalculateAll();
        kept->CalculateAll();
        std::vector<std::unique_ptr<VeskCompDetailResultsHold>> holds;
        for (int i = 1; i <= kept->comp->numberOfMembers(); ++i)
          holds.push_back(std::make_unique<VeskCompDetailResultsHold>(
              *dynamic_cast<VeskCompMemberClass*>(kept->comp->GetMember(i)), nullptr));
        const double top = ThreadTimeOf([&] {
          Printer1().Print(*freed);
          return 0;
        });
        const double bottom = ThreadTimeOf([&] {
          Printer1().Print(*kept);
          return 0;
        });
        ratio.Add(top, bottom);
      }
      Report("printing / printing with every mark's full results held, time a mark, paired", ratio.Median(), 1.2, "");
    }
    {
      auto job = Job(kPrintedMarks);
      job->CalculateAll();
      double before = 0;
      const double peak = PeakHeapOf(
          [&] {
            Printer1().Print(*job);
            return 0;
          },
          before);
      Report("printing summaries and critical calculations of 1,000 marks, peak heap above the job",
             (peak - before) / kMB, 150, " MB");
    }
  });
}
