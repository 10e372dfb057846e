// The results summary of generated frames of 1,000 and 2,000 spans (ten
// member loads, every table on) printed into the suite's PDF file through the
// report dispatcher. Paired rounds; the larger takes at most 2.5 times the
// smaller (linear work gives 2, quadratic 4).
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>
#include <cstdio>

#include "../beamcolumn/tests/support/CompTestJob.h"
#include "GuiBenchMain.h"
#include "MedianReporter.h"
#include "PairedRounds.h"
#include "PrintCompFrameSummary.h"
#include "VeskCompFrameModel.h"
#include "VeskCompModel.h"
#include "VeskMemory.h"
#include "VeskPaintBox.h"
#include "VeskPrinters.h"
#include "VeskReportDispatcher.h"
#include "VeskReportSelection.h"
#include "VeskReportSummary.h"
#include "VeskReportsRegistration.h"

namespace {

// Builds two continuous-beam frames in one job, prints either of them to a PDF through the report
// dispatcher and compares the times. One static Bench holds the job, both frames, the report
// selection, the dispatch table and the drawing surface. Its constructor registers the report
// classes and the drawer, makes the frames, then selects the one report and updates the summary
// from that selection. Print tells the frames apart by a flag on each, so everything else is
// common to both sides. main takes the paired comparison only when both benchmarks have a reported
// time.
constexpr int kLoads = 10;

// A continuous beam of spans 6 m long on every node, ten member loads on
// every span, each with its joint load, end actions and node results.
VeskCompFrameModelClass* MakeFrame(VeskCompModelClass* comp, int spans, const QString& name) {
  VeskCompFrameModelClass* f = comp->CreateAndAddFrameModel(fmt_MultiFrame);
  f->setName(name);
  f->setPrintDesignedMembersOnly(false);
  // The comparison is the value being set, so the loop also switches fvf_ShowDrawing off instead
  // of leaving it as it was.
  for (int v = 0; v < fvf_Count; ++v) f->setViewFlag(FrameViewFlag(v), v != fvf_ShowDrawing);
  VeskCompFrameLoadCombinationClass* first = f->GetLoadCombination(1);
  // Clearing first leaves the combination with exactly L1 to L10. The node and span records below
  // use the same ten names.
  first->ClearAllLoads();
  for (int l = 1; l <= kLoads; ++l) {
    VeskCompFrameLoadClass* load = first->CreateAndAddFrameLoad();
    load->setName(QStringLiteral("L%1").arg(l));
    load->setLoadType(flt_Load);
    load->setApply(true);
  }
  const auto record = [](VeskCompFrameLoadOwner* owner, const QString& name, FrameLoadTypeSet type, const QString& text) {
    VeskCompFrameMemberSpanLoadClass* r = owner->CreateAndAddLoad();
    r->setName(name);
    r->setLoadType(type);
    r->setLoadString(text);
  };
  std::vector<VeskCompFrameNodeClass*> nodes;
  for (int i = 0; i <= spans; ++i) {
    // The furthest node lies at 6000 x 2000 = 12,000,000, which a float still holds exactly, being
    // below 2^24 = 16,777,216.
    VeskCompFrameNodeClass* n = f->CreateAndAddNode(TPoint3D{float(6000.0 * i), 0, 0});
    n->setName(QString::number(i + 1));
    // For example, i = 8 and l = 2 give 0.1 * 2 + 8 % 7 = 1.2 and 2 * 3 + 8 % 5 = 9, so node 9
    // records "9 0 -1.2 0 0 0 0 0 9 0 0 0 0".
    for (int l = 1; l <= kLoads; ++l)
      record(n, QStringLiteral("L%1").arg(l), flt_Result,
             QStringLiteral("%1 0 -%2 0 0 0 0 0 %3 0 0 0 0").arg(i + 1).arg(0.1 * l + i % 7).arg(l * 3 + i % 5));
    nodes.push_back(n);
  }
  for (int i = 0; i < spans; ++i) {
    VeskCompFrameMemberSpanClass* s = f->CreateAndAddMemberSpanBetween(nodes[size_t(i)], nodes[size_t(i) + 1]);
    s->setName(QString::number(i + 1));
    // Section and rotation cycle over 3 and 2 spans, so their pairing repeats every six: i = 0 is
    // a 250UB25.7 at 90, i = 3 the same size at 0.
    s->setSectionSize(i % 3 ? QStringLiteral("310UB40.4") : QStringLiteral("250UB25.7"));
    s->setSectionRotation(i % 2 ? 0 : 90);
    for (int l = 1; l <= kLoads; ++l) {
      const QString name = QStringLiteral("L%1").arg(l);
      // QString::arg fills both %3 places from one argument: i = 5 and l = 3 give 3 + 5 % 4 = 4
      // and the text "6 6 -14 0 0 -4 -4".
      record(s, name, flt_Load, QStringLiteral("%1 %2 -14 0 0 -%3 -%3").arg(i + 1).arg(i + 1).arg(l + i % 4));
      record(s, name, flt_Action, QStringLiteral("%1 10 -20 0 0 0 30 -10 20 0 0 0 -30").arg(i + 1));
    }
  }
  return f;
}

struct Bench {
  Bench() : job(0, false) {
    RegisterReportsClasses();
    RegisterCompFrameSummaryDrawer(table);
    small = MakeFrame(job.comp, 1000, QStringLiteral("SMALL"));
    large = MakeFrame(job.comp, 2000, QStringLiteral("LARGE"));
    summary.SetDefaults();
    pdf = dir.filePath(QStringLiteral("frames.pdf"));
    screen.SetDevice(&screenImage);
    VeskReportSelectClass* select = job.settings.reportSelect();
    auto* group = select->CreateAndAddSelectItem(QStringLiteral("VESKcomp"), QStringLiteral("VESKcomp"), rt_Comp);
    group->setActiveItem(true);
    group->setSelected(true);
    auto* item = group->CreateAndAddSelectItem(QStringLiteral("VESKcomp"), QStringLiteral("Imported frame summary"),
                                               rt_CompFrameSummary);
    item->setActiveItem(true);
    item->setSelected(true);
    // Comes after the group and its item are both active and selected, because the summary is
    // brought up to date from the selection at this call.
    summary.UpdateFromReportSelect(select);
  }
  int Print(VeskCompFrameModelClass* frame) {
    // Both flags are written on every call, so the frame printed last time is unmarked before the
    // other one prints.
    small->setCurrPrintToComps(frame == small);
    large->setCurrPrintToComps(frame == large);
    Printer().SetPDFFileName(pdf);
    TReportRun run;
    run.printer = &Printer();
    run.settings = &job.settings;
    run.summary = &summary;
    run.model = job.model.get();
    return PrintSelectedReports(screen, run, false, table) ? 1 : 0;
  }

  comp_test_job::CompTestJob job;
  VeskCompFrameModelClass *small = nullptr, *large = nullptr;
  QTemporaryDir dir;
  QString pdf;
  VeskReportSummaryClass summary{nullptr};
  TReportDispatchTable table;
  // Declared before screen, so that on destruction the canvas goes first, while the image it was
  // given as its device still exists.
  QImage screenImage = MeasuringImage(96, 96);
  TVeskCanvas screen;
};

// Being a function's static, the bench is built on the first call and not during static
// initialisation before main.
Bench& B() {
  static Bench b;
  return b;
}

void BM_FrameSummary1000Spans(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(B().Print(B().small));
}
void BM_FrameSummary2000Spans(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(B().Print(B().large));
}

BENCHMARK(BM_FrameSummary1000Spans)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_FrameSummary2000Spans)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
  return RunGuiBenchmarks(argc, argv, [](const std::map<std::string, double>& t) {
    if (t.count("BM_FrameSummary1000Spans") && t.count("BM_FrameSummary2000Spans")) {
      const double r = PairedMedian(5, [] { return B().Print(B().large); }, [] { return B().Print(B().small); });
      std::printf("frame summary to PDF: 2,000 spans / 1,000 spans, paired: %.2f (at most 2.5: %s)\n", r,
                  r <= 2.5 ? "met" : "NOT met");
    }
  });
}
