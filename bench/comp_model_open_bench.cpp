// Opening a beam/column model file of 5,000 typical marks (written by the
// model's own writer before the timed rounds): at most 1 s and 200 MB, and
// 10,000 marks at most 2.1 times 5,000, paired round by round.
// Also prints what one default member holds in memory (at most 20 KB), a
// typical mark (at most 60 KB) and the time of adding 1,000 marks one by one against 500 (at most 2.2 times).
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <QTemporaryDir>
#include <cstdio>
#include <memory>

#include "CompBenchApp.h"
#include "MedianReporter.h"
#include "PairedRounds.h"
#include "VeskCompMember.h"
#include "VeskCompMemberLoad.h"
#include "VeskCompMemberLoadCollection.h"
#include "VeskCompModel.h"
#include "VeskCompModelLoad.h"

namespace {

constexpr double kSpan = 4200;

TPoint3D Along(double x) { return TPoint3D{float(x), 0, 0}; }

// A mark as a designer enters it: two spans, three supports, column
// restraints at its ends, a few loads.
void TypicalMark(VeskCompModelClass& model, int i) {
  VeskCompMemberClass* m = model.CreateAndAddCompMember(false);
  m->setMarkName(QStringLiteral("B%1").arg(i));
  for (int s = 0; s < 2; ++s) m->CreateAndAddMemberSpan(true, Along(s * kSpan), Along((s + 1) * kSpan));
  for (int s = 0; s <= 2; ++s) m->CreateAndAddMemberSupport(true, Along(s * kSpan));
  // Column restraints at the ends, about both axes.
  for (int list : {3, 4})
    for (int s : {0, 2}) m->CreateAndAddRestraint(Along(s * kSpan), list);
  for (int k = 0; k < 4; ++k) {
    VeskCompMemberLoadClass* load = m->memberLoadsX()->CreateAndAddMemberLoad();
    load->setLoadCase(QString::number(2 + k));
    load->setLoadType(k % 2 ? QStringLiteral("P") : QStringLiteral("U"));
    load->setMagnitude(QString::number(0.5 + k * 0.25));
    load->setLocation(QString::number(100 + k * 900));
  }
}

struct ModelFiles {
  ModelFiles() {
    for (int n : {5000, 10000}) {
      VeskCompModelClass model(nullptr);
      for (int i = 1; i <= n; ++i) TypicalMark(model, i);
      model.SaveToFile(Folder() + Name(n), nullptr);
    }
  }
  QString Folder() const { return dir.path() + QLatin1Char('/'); }
  static QString Name(int n) { return QStringLiteral("Job%1").arg(n); }
  QTemporaryDir dir, db;
};

ModelFiles& Files() {
  static ModelFiles files;
  return files;
}

std::unique_ptr<VeskCompModelClass> Open(int n) {
  ModelFiles& f = Files();
  return LoadCompModelFile(nullptr, f.db.path() + QLatin1Char('/'), f.Folder(), ModelFiles::Name(n), nullptr,
                           nullptr);
}

std::unique_ptr<VeskCompModelClass> AddMarks(int n) {
  auto model = std::make_unique<VeskCompModelClass>(nullptr);
  for (int i = 1; i <= n; ++i) TypicalMark(*model, i);
  return model;
}

double HeapBytes() { return double(mallinfo2().uordblks) + double(mallinfo2().hblkhd); }

// Heap held by what work returns.
template <class Work>
double HeapOf(Work&& work) {
  const double before = HeapBytes();
  auto kept = work();
  return HeapBytes() - before;
}

void BM_CompModelOpen5000(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(Open(5000).get());
}

void BM_CompModelOpen10000(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(Open(10000).get());
}

void BM_CompModelAdd500(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(AddMarks(500).get());
}

void BM_CompModelAdd1000(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(AddMarks(1000).get());
}

BENCHMARK(BM_CompModelOpen5000)->Unit(benchmark::kMillisecond)->Repetitions(2)->Iterations(1)->ReportAggregatesOnly(true);
BENCHMARK(BM_CompModelOpen10000)->Unit(benchmark::kMillisecond)->Repetitions(2)->Iterations(1)->ReportAggregatesOnly(true);
BENCHMARK(BM_CompModelAdd500)->Unit(benchmark::kMillisecond)->Repetitions(2)->Iterations(1)->ReportAggregatesOnly(true);
BENCHMARK(BM_CompModelAdd1000)->Unit(benchmark::kMillisecond)->Repetitions(2)->Iterations(1)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
  PrepareCompBench();
  benchmark::Initialize(&argc, argv);
  // The files are written here, so the timed rounds time the open alone.
  Files();
  MedianReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  auto& t = reporter.times;
  auto report = [](const char* what, double value, double limit, const char* unit) {
    const bool ok = value <= limit;
    std::printf("%s: %.2f%s (at most %.2f%s: %s)\n", what, value, unit, limit, unit, ok ? "met" : "NOT met");
  };
  {
    constexpr int kCount = 200;
    const double bytes = HeapOf([] {
      std::vector<std::unique_ptr<VeskCompMemberClass>> members;
      for (int i = 0; i < kCount; ++i) members.push_back(VeskCompMemberClass::CreateMember(nullptr));
      return members;
    });
    report("default member", bytes / kCount / 1024, 20, " KB");
    const double typical = HeapOf([] {
      auto model = AddMarks(kCount);
      model->RenumberComponents();
      model->FixUp();
      return model;
    });
    report("typical mark, fixed up", typical / kCount / 1024, 60, " KB");
  }
  if (t.count("BM_CompModelOpen5000")) {
    report("opening 5,000 marks", t["BM_CompModelOpen5000"] / 1000, 1, " s");
    report("opening 5,000 marks, heap", HeapOf([] { return Open(5000); }) / (1024 * 1024), 200, " MB");
  }
  if (t.count("BM_CompModelOpen5000") && t.count("BM_CompModelOpen10000"))
    report("opening 10,000 / 5,000 marks, paired", PairedMedian(1, [] { return Open(10000); }, [] { return Open(5000); }),
           2.1, "");
  if (t.count("BM_CompModelAdd500") && t.count("BM_CompModelAdd1000"))
    report("adding 1,000 / 500 marks, paired",
           PairedMedian(3, [] { return AddMarks(1000); }, [] { return AddMarks(500); }), 2.2, "");
  benchmark::Shutdown();
  return 0;
}
