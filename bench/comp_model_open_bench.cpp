// Opening a beam/column model file of 5,000 typical marks (written by the
// model's own writer before the timed rounds): at most 1 s and 200 MB, and
// 10,000 marks at most 2.1 times 5,000, paired round by round.
// Also prints what one default member holds in memory (at most 20 KB), a
// typical mark (at most 60 KB) and the time of adding 1,000 marks one by one against 500 (at most 2.2 times).
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <QFile>
#include <QTemporaryDir>
#include <atomic>
#include <cstdio>
#include <memory>
#include <utility>

#include "CompBenchApp.h"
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

// The heap's peak: every allocation of this process, the libraries' too, is
// counted on its way to the C library, since mallinfo tells only what is
// held at the moment it is asked.
extern "C" {
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* p, size_t size);
void* __libc_memalign(size_t alignment, size_t size);
void __libc_free(void* p);
}

namespace {

std::atomic<long long> g_heapNow{0};
std::atomic<long long> g_heapPeak{0};

void CountHeap(long long delta) {
  const long long now = g_heapNow.fetch_add(delta, std::memory_order_relaxed) + delta;
  long long peak = g_heapPeak.load(std::memory_order_relaxed);
  while (now > peak && !g_heapPeak.compare_exchange_weak(peak, now, std::memory_order_relaxed)) {
  }
}

void* Counted(void* p) {
  if (p) CountHeap((long long)malloc_usable_size(p));
  return p;
}

}  // namespace

extern "C" {
void* malloc(size_t size) { return Counted(__libc_malloc(size)); }
void* calloc(size_t count, size_t size) { return Counted(__libc_calloc(count, size)); }
void* realloc(void* p, size_t size) {
  const long long before = p ? (long long)malloc_usable_size(p) : 0;
  void* q = __libc_realloc(p, size);
  // A failed realloc keeps the old block; a zero size frees it.
  if (q) CountHeap((long long)malloc_usable_size(q) - before);
  else if (size == 0) CountHeap(-before);
  return q;
}
void free(void* p) {
  if (p) CountHeap(-(long long)malloc_usable_size(p));
  __libc_free(p);
}
void* memalign(size_t alignment, size_t size) { return Counted(__libc_memalign(alignment, size)); }
void* aligned_alloc(size_t alignment, size_t size) { return Counted(__libc_memalign(alignment, size)); }
int posix_memalign(void** out, size_t alignment, size_t size) {
  void* p = Counted(__libc_memalign(alignment, size));
  if (!p) return 12;  // ENOMEM
  *out = p;
  return 0;
}
void* valloc(size_t size) { return Counted(__libc_memalign(4096, size)); }
void* pvalloc(size_t size) { return Counted(__libc_memalign(4096, (size + 4095) / 4096 * 4096)); }
}

namespace {

constexpr double kSpan = 4200;

TPoint3D Along(double x) { return TPoint3D{float(x), 0, 0}; }

// The parts of a typical mark in the order it is entered.
enum class MarkPart { Member, Spans, Supports, Restraints, Loads, All };

// A mark as a designer enters it: two spans, three supports, column
// restraints at its ends, a few loads; upTo stops after that part.
void TypicalMark(VeskCompModelClass& model, int i, MarkPart upTo = MarkPart::All) {
  VeskCompMemberClass* m = model.CreateAndAddCompMember(false);
  m->setMarkName(QStringLiteral("B%1").arg(i));
  if (upTo == MarkPart::Member) return;
  for (int s = 0; s < 2; ++s) m->CreateAndAddMemberSpan(true, Along(s * kSpan), Along((s + 1) * kSpan));
  if (upTo == MarkPart::Spans) return;
  for (int s = 0; s <= 2; ++s) m->CreateAndAddMemberSupport(true, Along(s * kSpan));
  if (upTo == MarkPart::Supports) return;
  // Column restraints at the ends, about both axes.
  for (int list : {3, 4})
    for (int s : {0, 2}) m->CreateAndAddRestraint(Along(s * kSpan), list);
  if (upTo == MarkPart::Restraints) return;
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
    // Empty member elements, the least a mark takes: what the job's mark
    // memory bound counts a mark at.
    VeskCompModelClass empty(nullptr);
    QByteArray saved = empty.SaveToBytes(nullptr);
    const QByteArray mark("\xFF\xFE", 2);
    const bool withMark = saved.startsWith(mark);
    if (withMark) saved.remove(0, 2);
    QString text(reinterpret_cast<const QChar*>(saved.constData()), saved.size() / 2);
    text.insert(text.lastIndexOf(QStringLiteral("</")), QStringLiteral("<veskCompMemberClass/>").repeated(5000));
    QFile file(Folder() + Name(0) + QStringLiteral(".3NBM"));
    if (file.open(QIODevice::WriteOnly)) {
      if (withMark) file.write(mark);
      file.write(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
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

std::unique_ptr<VeskCompModelClass> AddMarks(int n, MarkPart upTo = MarkPart::All) {
  auto model = std::make_unique<VeskCompModelClass>(nullptr);
  for (int i = 1; i <= n; ++i) TypicalMark(*model, i, upTo);
  return model;
}

double HeapBytes() { return double(mallinfo2().uordblks) + double(mallinfo2().hblkhd); }

// The most the heap held while work ran, the whole process's heap; before
// says what it held when work began.
template <class Work>
double PeakHeapOf(Work&& work, double& before) {
  before = double(g_heapNow.load());
  g_heapPeak.store(g_heapNow.load());
  { auto kept = work(); }
  return double(g_heapPeak.load());
}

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
    const double typical = HeapOf([] {
      auto model = AddMarks(kCount);
      model->RenumberComponents();
      model->FixUp();
      return model;
    });
    report("typical mark, fixed up", typical / kCount / 1024, 60, " KB");
    // Where a typical mark's bytes go: each part's heap over the marks made
    // up to the part before it.
    double before = 0;
    std::printf("typical mark by part (KB):");
    const std::pair<MarkPart, const char*> parts[] = {{MarkPart::Member, "member"},     {MarkPart::Spans, "2 spans"},
                                                      {MarkPart::Supports, "3 supports"}, {MarkPart::Restraints, "4 restraints"},
                                                      {MarkPart::Loads, "4 loads"}};
    for (const auto& [part, name] : parts) {
      const double bytes = HeapOf([part = part] { return AddMarks(kCount, part); });
      std::printf(" %s %.2f,", name, (bytes - before) / kCount / 1024);
      before = bytes;
    }
    std::printf(" fix-up %.2f\n", (typical - before) / kCount / 1024);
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
    std::printf("opening 5,000 empty marks, heap: %.1f MB (the job's mark memory bound counts %lld B a mark)\n",
                HeapOf([] { return Open(0); }) / 1e6, kMarkMemoryBytes);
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
