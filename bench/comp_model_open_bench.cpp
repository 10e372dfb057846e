// Opening a beam/column model file of 5,000 typical marks (CompBenchJob.h:
// a 310UB40.4 in two spans with its loads, as "Calculate all" leaves it,
// written by the model's own writer before the timed rounds) into a job of
// the default libraries: at most 1 s and 200 MB, and 10,000 marks at most
// 2.1 times 5,000, paired round by round.
// Also prints what one default member holds in memory (at most 20 KB), a
// calculated typical mark after "Calculate all" (at most 60 KB), the time
// of adding 1,000 marks one by one against 500 (at most 2.2 times), what
// the opening's count of the marks before the parse costs (a second read
// of the file), and what an empty mark takes against the job's mark memory
// bound (CompJobLimits.h).
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>
#include <utility>

#include "CompBenchApp.h"
#include "CompBenchJob.h"
#include "CompBenchRoadJob.h"
#include "CompJobLimits.h"
#include "MedianReporter.h"
#include "MemberRestraintData.h"
#include "PairedRounds.h"
#include "SpanRestraintData.h"
#include "Variable.h"
#include "VeskCompCalculationData.h"
#include "VeskCompCombinationMultipliers.h"
#include "VeskCompCommonLCFactorsCollection.h"
#include "VeskCompLoadCaseCollection.h"
#include "VeskCompMaterialData.h"
#include "VeskCompMember.h"
#include "VeskCompMemberLoad.h"
#include "VeskCompMemberLoadCollection.h"
#include "VeskCompMemberSingleLoadCollection.h"
#include "VeskCompMemberSpan.h"
#include "VeskCompMemberUDLoad.h"
#include "VeskCompModel.h"
#include "VeskCompModelLoad.h"
#include "VeskCompNaturalFrequencyFactors.h"
#include "VeskCompSupport.h"
#include "VeskCompSupportMaterial.h"
#include "VeskCompWindData.h"
#include "VeskReadObject.h"

#include "HeapCounter.h"
#include "VeskMessages.h"
#include "VeskJob.h"
#include "VeskJobFiles.h"
#include "VeskJobRoad.h"

namespace {

using comp_bench::MarkPart;

// The job the marks are made in and opened into, libraries loaded once.
comp_bench::CompBenchJob& Bench() {
  static comp_bench::CompBenchJob bench;
  return bench;
}

using comp_bench::ModelText;

struct ModelFiles {
  ModelFiles() {
    // One typical mark as "Calculate all" leaves it, saved; the files hold
    // it n times under the marks' own names, as a job of n such marks
    // saves them.
    VeskCompModelClass one(Bench().job.get());
    VeskCompMemberClass* b1 = comp_bench::AddTypicalMark(*Bench().job, one, 1);
    ClearInputErrors();
    one.CalculateAllMembers(true, true, false, &Bench().settings, nullptr);
    (void)b1;
    const ModelText saved(one.SaveToBytes(nullptr));
    for (int n : {5000, 10000}) {
      ModelText file = saved;
      file.RepeatMark(n);
      file.Write(Folder() + Name(n) + QStringLiteral(".3NBM"));
    }
    // Empty member elements, the least a mark takes: what the job's mark
    // memory bound counts a mark at; and the model without a mark, what
    // every opening holds besides its marks.
    VeskCompModelClass empty(nullptr);
    const ModelText none(empty.SaveToBytes(nullptr));
    none.Write(Folder() + Name(kNoMarks) + QStringLiteral(".3NBM"));
    ModelText emptyMarks = none;
    emptyMarks.text.insert(emptyMarks.text.lastIndexOf(QStringLiteral("</")),
                           QStringLiteral("<veskCompMemberClass/>").repeated(5000));
    emptyMarks.Write(Folder() + Name(0) + QStringLiteral(".3NBM"));
  }
  QString Folder() const { return dir.path() + QLatin1Char('/'); }
  // Name(0): 5,000 empty marks; Name(kNoMarks): none.
  static constexpr int kNoMarks = -1;
  static QString Name(int n) { return n == kNoMarks ? QStringLiteral("JobNoMarks") : QStringLiteral("Job%1").arg(n); }
  QTemporaryDir dir;
};

ModelFiles& Files() {
  static ModelFiles files;
  return files;
}

// The suite's job road, as "Open last job" takes it: a job of 5,000
// typical marks made by the road (CompBenchRoadJob.h).
comp_bench::RoadJobFiles& RoadFiles() {
  static comp_bench::RoadJobFiles files(Bench(), 5000);
  return files;
}

std::unique_ptr<comp_bench::OpenedJob> OpenOnRoad() { return comp_bench::OpenOnRoad(RoadFiles()); }

// The marks of the file of n marks counted as the opening counts them, in a
// read of its bytes before the parse.
int CountMarks(int n) {
  QFile file(Files().Folder() + ModelFiles::Name(n) + QStringLiteral(".3NBM"));
  if (!file.open(QIODevice::ReadOnly)) return -1;
  return comp_model_load::CountMarkElements(file, kXMLPieceBytes);
}

std::unique_ptr<VeskCompModelClass> Open(int n) {
  ModelFiles& f = Files();
  return LoadCompModelFile(Bench().job.get(), Bench().database, f.Folder(), ModelFiles::Name(n), nullptr, nullptr);
}

// n typical marks entered into a model of the job, one by one.
std::unique_ptr<VeskCompModelClass> AddMarks(int n, MarkPart upTo = MarkPart::All) {
  auto model = std::make_unique<VeskCompModelClass>(Bench().job.get());
  for (int i = 1; i <= n; ++i) comp_bench::AddTypicalMark(*Bench().job, *model, i, upTo);
  return model;
}

using heap_counter::HeapOf;
using heap_counter::PeakHeapOf;

void BM_CompModelOpen5000(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(Open(5000).get());
}

void BM_CompModelOpen10000(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(Open(10000).get());
}

void BM_CompJobRoadOpen5000(benchmark::State& state) {
  for (auto _ : state) {
    // Each round opens the job as a save leaves it: packed in its archive.
    state.PauseTiming();
    RoadFiles().Repack();
    state.ResumeTiming();
    std::unique_ptr<comp_bench::OpenedJob> opened = OpenOnRoad();
    benchmark::DoNotOptimize(opened.get());
    // Closing the job is no part of opening it.
    state.PauseTiming();
    opened.reset();
    state.ResumeTiming();
  }
}

void BM_CompModelAdd500(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(AddMarks(500).get());
}

void BM_CompModelAdd1000(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(AddMarks(1000).get());
}

BENCHMARK(BM_CompModelOpen5000)->Unit(benchmark::kMillisecond)->Repetitions(2)->Iterations(1)->ReportAggregatesOnly(true);
BENCHMARK(BM_CompModelOpen10000)->Unit(benchmark::kMillisecond)->Repetitions(2)->Iterations(1)->ReportAggregatesOnly(true);
BENCHMARK(BM_CompJobRoadOpen5000)->Unit(benchmark::kMillisecond)->Repetitions(2)->Iterations(1)->ReportAggregatesOnly(true);
BENCHMARK(BM_CompModelAdd500)->Unit(benchmark::kMillisecond)->Repetitions(2)->Iterations(1)->ReportAggregatesOnly(true);
BENCHMARK(BM_CompModelAdd1000)->Unit(benchmark::kMillisecond)->Repetitions(2)->Iterations(1)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
  PrepareCompBench();
  comp_bench::RegisterEveryJobModule();
  benchmark::Initialize(&argc, argv);
  // The files are written here, so the timed rounds time the open alone.
  Files();
  RoadFiles();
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
    // What the parts a default member makes hold, each made on its own.
    const auto partKB = [](auto make) {
      return HeapOf([&make] {
               std::vector<decltype(make())> parts;
               for (int i = 0; i < kCount; ++i) parts.push_back(make());
               return parts;
             }) /
             kCount / 1024;
    };
    std::printf(
        "default member parts (KB): 4 restraint records %.2f, 3 load lists %.2f, variables %.2f, wind %.2f, "
        "frequency factors %.2f, applied headings %.2f, 2 load-case collections %.2f, 2 calculation records %.2f, "
        "axial support %.2f, material %.2f, 3 distributed-load lists %.2f\n",
        partKB([] { return std::make_unique<MemberRestraintDataClass>(nullptr); }) +
            partKB([] { return std::make_unique<MemberXRestraintDataClass>(nullptr); }) +
            partKB([] { return std::make_unique<MemberYRestraintDataClass>(nullptr); }) +
            partKB([] { return std::make_unique<MemberColumnRestraintDataClass>(nullptr); }),
        2 * partKB([] { return std::make_unique<VeskCompMemberLoadXCollectionClass>(nullptr); }) +
            partKB([] { return std::make_unique<VeskCompMemberSingleLoadCollectionClass>(nullptr); }),
        partKB([] { return std::make_unique<VariableCollectionClass>(nullptr); }),
        partKB([] { return std::make_unique<VeskCompWindDataClass>(nullptr); }),
        partKB([] { return std::make_unique<VeskCompNaturalFrequencyFactorsClass>(nullptr); }),
        partKB([] { return std::make_unique<VeskCompAppliedLCFactorsCollectionClass>(nullptr); }),
        2 * partKB([] {
          return VeskCompLoadCaseCollectionClass::CreateLoadCaseCollection<VeskCompLoadCaseXCollectionClass>(nullptr);
        }),
        2 * partKB([] {
          return VeskCompCalculationDataClass::CreateCalculationData<VeskCompCalculationDataXClass>(nullptr);
        }),
        partKB([] { return std::make_unique<VeskCompAxialMemberSupportClass>(nullptr); }),
        partKB([] { return VeskCompMaterialDataClass::CreateMaterialData(nullptr); }),
        3 * partKB([] { return VeskCompMemberUDLoadClass::CreateMemberUDLoad(nullptr); }));
    // The typical mark as "Calculate all" leaves it: a model of the job
    // with kCount of them, calculated.
    const double typical = HeapOf([] {
      auto model = AddMarks(kCount);
      ClearInputErrors();
      model->CalculateAllMembers(true, true, false, &Bench().settings, nullptr);
      return model;
    });
    report("typical mark (a section, loads, calculated), after \"Calculate all\"", typical / kCount / 1024, 60,
           " KB");
    // Where a typical mark's bytes go: each part's heap over the marks made
    // up to the part before it.
    double before = 0;
    std::printf("typical mark by part (KB):");
    const std::pair<MarkPart, const char*> parts[] = {{MarkPart::Spans, "member with 2 spans and 3 supports"},
                                                      {MarkPart::Section, "section"},
                                                      {MarkPart::Supports, "steel supports"},
                                                      {MarkPart::Loads, "4 loads"}};
    for (const auto& [part, name] : parts) {
      const double bytes = HeapOf([part = part] { return AddMarks(kCount, part); });
      std::printf(" %s %.2f,", name, (bytes - before) / kCount / 1024);
      before = bytes;
    }
    std::printf(" calculation %.2f\n", (typical - before) / kCount / 1024);
    std::printf("span parts (KB): a span made alone %.2f, its X restraint rules %.2f, its column rules %.2f, "
                "a rule's bridging %.2f\n",
                partKB([] { return std::make_unique<VeskCompMemberXSpanClass>(nullptr); }),
                partKB([] { return std::make_unique<SpanXRestraintDataClass>(nullptr); }),
                partKB([] { return std::make_unique<SpanColumnRestraintDataClass>(nullptr); }),
                partKB([] { return std::make_unique<PurlinBridgingClass>(nullptr); }));
    std::printf("object sizes (B): object %zu, member %zu, span %zu, support %zu, support material %zu, load %zu, "
                "combination multipliers %zu, distributed-load list %zu, its entry %zu\n",
                sizeof(VeskObjectClass), sizeof(VeskCompMemberClass), sizeof(VeskCompMemberSpanClass),
                sizeof(VeskCompSupportClass), sizeof(VeskCompSupportMaterialClass), sizeof(VeskCompMemberLoadClass),
                sizeof(VeskCompCombinationMultipliersClass), sizeof(VeskCompMemberUDLoadClass), sizeof(UDLoadCaseClass));
  }
  if (t.count("BM_CompModelOpen5000")) {
    report("opening 5,000 marks", t["BM_CompModelOpen5000"] / 1000, 1, " s");
    std::printf("opening 5,000 marks, heap held afterwards: %.1f MB\n", HeapOf([] { return Open(5000); }) / (1024 * 1024));
    double before = 0;
    const double peak = PeakHeapOf([] { return Open(5000); }, before);
    std::printf("the process's heap before opening: %.1f MB\n", before / (1024 * 1024));
    report("opening 5,000 marks, peak heap of the process", peak / (1024 * 1024), 200, " MB");
    // The count before the parse reads the file a second time: its share
    // of the opening, paired round by round, and the heap it takes.
    double countBefore = 0;
    const double countPeak = PeakHeapOf([] { return CountMarks(5000); }, countBefore);
    std::printf("opening 5,000 marks: counting them in a read of the file before the parse takes %.3f of the "
                "opening's time, paired, and %.1f MB of heap\n",
                PairedMedian(3, [] { return CountMarks(5000); }, [] { return Open(5000); }),
                (countPeak - countBefore) / (1024 * 1024));
    // What an empty mark takes, the least of any: the job's mark memory
    // bound counts a mark at no less.
    const double perMark =
        (HeapOf([] { return Open(0); }) - HeapOf([] { return Open(ModelFiles::kNoMarks); })) / 5000;
    report("an empty mark opened, heap (the job's mark memory bound counts a mark at)", perMark,
           double(kMarkMemoryBytes), " B");
  }
  if (t.count("BM_CompJobRoadOpen5000")) {
    // The peak and what is held: each measured on an opening of its own, the
    // job packed again as the rounds find it.
    const auto packed = [] { RoadFiles().Repack(); };
    packed();
    double before = 0;
    int marks = 0;
    const double peak = PeakHeapOf(
        [&marks] {
          auto opened = OpenOnRoad();
          marks = opened->marks;
          return opened;
        },
        before);
    packed();
    const double held = HeapOf([] { return OpenOnRoad(); });
    if (!RoadFiles().made || marks != 5000) {
      std::printf("opening a job of 5,000 marks on the job road: NOT met, the job opened %d marks\n", marks);
    } else {
      report("opening a job of 5,000 marks on the job road (\"Open last job\")", t["BM_CompJobRoadOpen5000"] / 1000,
             1, " s");
      report("opening a job of 5,000 marks on the job road, peak heap of the process", peak / (1024 * 1024), 200,
             " MB");
      std::printf("opening a job of 5,000 marks on the job road: heap before %.1f MB, held afterwards %.1f MB\n",
                  before / (1024 * 1024), held / (1024 * 1024));
    }
  }
  if (t.count("BM_CompModelOpen5000") && t.count("BM_CompModelOpen10000"))
    report("opening 10,000 / 5,000 marks, paired", PairedMedian(5, [] { return Open(10000); }, [] { return Open(5000); }),
           2.1, "");
  if (t.count("BM_CompModelAdd500") && t.count("BM_CompModelAdd1000"))
    report("adding 1,000 / 500 marks, paired",
           PairedMedian(3, [] { return AddMarks(1000); }, [] { return AddMarks(500); }), 2.2, "");
  benchmark::Shutdown();
  return 0;
}
