// Save, load and snapshot-copy of a tree of 100,000 small objects, against a
// bare expat parse of the same file.
#include <benchmark/benchmark.h>
#include <expat.h>

#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <map>

#include "MedianReporter.h"
#include "PairedRounds.h"
#include "../core/tests/TestClasses.h"
#include "VeskMemory.h"
#include "VeskReadObject.h"

namespace {

constexpr int kItems = 10000;
constexpr int kLeavesPerItem = 9;
// This has to follow the shape built in MakeTree, one root and nine leaves under each item,
// because the objects per second are worked out from it and not from a count of the tree.
constexpr int kObjects = 1 + kItems * (1 + kLeavesPerItem);  // 100,001

std::unique_ptr<TestModelClass> MakeTree() {
  RegisterTestClasses();
  auto model = std::make_unique<TestModelClass>(nullptr);
  for (int i = 0; i < kItems; ++i) {
    TestItemClass* item = model->AddItem(QStringLiteral("B%1").arg(i));
    item->itemData.Count = i;
    // The factors cycle through 0.5 to 6.5 in steps of 1, so neighbouring items do not hold equal
    // values.
    item->itemData.Factor = 0.5 + i % 7;
    for (int j = 0; j < kLeavesPerItem; ++j) item->AddLeaf(100.25 * (j + 1));
  }
  return model;
}

// The tree and its saved file, shared by all the benchmarks. Saving in the constructor means that
// loading and parsing have their file even when the save benchmark is filtered out.
struct Fixture {
  Fixture() : model(MakeTree()) {
    path = dir.filePath(QStringLiteral("bench.3dta"));
    model->SaveToFile(path, nullptr);
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    bytes = f.readAll();
  }
  QTemporaryDir dir;
  std::unique_ptr<TestModelClass> model;
  QString path;
  QByteArray bytes;
};

Fixture& F() {
  static Fixture f;
  return f;
}

void SetCounters(benchmark::State& state, qint64 bytes) {
  // The value is the work of one iteration; the library multiplies it by the iterations and
  // divides by the time. At 50 ms an iteration, 100,001 objects come to about 2 million a second.
  state.counters["objects/s"] = benchmark::Counter(double(kObjects), benchmark::Counter::kIsIterationInvariantRate);
  state.counters["MB/s"] = benchmark::Counter(double(bytes) / 1e6, benchmark::Counter::kIsIterationInvariantRate);
}

void BM_Save(benchmark::State& state) {
  for (auto _ : state) F().model->SaveToFile(F().path, nullptr);
  SetCounters(state, F().bytes.size());
}

void BM_Load(benchmark::State& state) {
  for (auto _ : state) {
    auto reader = LoadModelFile(F().path);
    // The reader still owns the tree here, so resetting it below frees both while the clock is
    // stopped.
    benchmark::DoNotOptimize(reader->topObject());
    state.PauseTiming();  // freeing the tree is not part of loading it
    reader.reset();
    state.ResumeTiming();
  }
  SetCounters(state, F().bytes.size());
}

// XMLCALL gives the handlers the calling convention that expat expects of its callbacks.
void XMLCALL NoStart(void*, const XML_Char*, const XML_Char**) {}
void XMLCALL NoEnd(void*, const XML_Char*) {}

// Reads and parses the file with handlers that do nothing.
bool BareParseOnce() {
  // Reading the file is part of the measured work, since the load it is compared with also starts
  // from the path.
  QFile f(F().path);
  f.open(QIODevice::ReadOnly);
  const QByteArray data = f.readAll();
  XML_Parser p = XML_ParserCreate(nullptr);
  XML_SetElementHandler(p, NoStart, NoEnd);
  // XML_TRUE marks this as the last piece of input, so a file cut short fails instead of waiting
  // for more. The length is passed as an int, which limits the file to below 2 GB.
  const bool ok = XML_Parse(p, data.constData(), int(data.size()), XML_TRUE) == XML_STATUS_OK;
  // The result is kept first so that the parser is freed after a failed parse as well.
  XML_ParserFree(p);
  return ok;
}

void BM_BareExpatParse(benchmark::State& state) {
  for (auto _ : state)
    if (!BareParseOnce()) state.SkipWithError("parse");
  SetCounters(state, F().bytes.size());
}

// The tree saved into a snapshot and restored from it, the copy returned.
std::unique_ptr<VeskObjectClass> SnapshotCopyOnce(qint64* size = nullptr) {
  VeskMemoryStream s;
  F().model->SaveIt(s);
  // The size is optional: the benchmark wants it for its MB/s, the paired rounds do not.
  if (size) *size = s.size();
  return VeskObjectClass::RestoreFromStream(s, nullptr, true);
}

void BM_SnapshotCopy(benchmark::State& state) {
  qint64 size = 0;
  for (auto _ : state) {
    auto copy = SnapshotCopyOnce(&size);
    benchmark::DoNotOptimize(copy.get());
    state.PauseTiming();
    // Only the freeing of the copy is kept off the clock. The stream is local to SnapshotCopyOnce,
    // so its release is timed.
    copy.reset();
    state.ResumeTiming();
  }
  // The MB/s here count snapshot bytes, not the bytes of the XML file, so they do not compare
  // directly with those of the other benchmarks; the objects per second do.
  SetCounters(state, size);
}

// The two target ratios from paired rounds: each round saves, loads, parses
// bare and copies once.
struct PersistenceRatios {
  double loadShare;    // bare parse time / load time
  double copySpeedup;  // (save + load) time / snapshot copy time
};

PersistenceRatios PairedRatios(int rounds) {
  PairedRatio share, speedup;
  for (int i = 0; i < rounds; ++i) {
    // The save comes first in each round, so the load and the bare parse read the file it has just
    // written.
    const double save = ThreadTimeOf([] {
      F().model->SaveToFile(F().path, nullptr);
      return true;
    });
    const double load = ThreadTimeOf([] { return LoadModelFile(F().path); });
    const double parse = ThreadTimeOf([] { return BareParseOnce(); });
    const double copy = ThreadTimeOf([] { return SnapshotCopyOnce(); });
    // Both read the same file, so the ratio of throughputs is the inverse ratio of times: a parse
    // of 20 ms against a load of 40 ms gives 0.50, which just meets the target.
    share.Add(parse, load);
    // A save of 30 ms and a load of 40 ms against a copy of 14 ms give 5.
    speedup.Add(save + load, copy);
  }
  // Each median is taken by itself, so the two figures may come from different rounds.
  return {share.Median(), speedup.Median()};
}

BENCHMARK(BM_Save)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_Load)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_BareExpatParse)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_SnapshotCopy)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
}  // namespace

int main(int argc, char** argv) {
  VeskTuneAllocator();
  benchmark::Initialize(&argc, argv);
  MedianReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  auto& t = reporter.times;
  // All four are needed, as the two lines printed below use every one of these medians between
  // them.
  if (t.count("BM_Load") && t.count("BM_BareExpatParse") && t.count("BM_Save") && t.count("BM_SnapshotCopy")) {
    const PersistenceRatios paired = PairedRatios(21);
    std::printf("load throughput / bare expat throughput: %.2f (at least 0.50: %s; medians above: %.2f)\n",
                paired.loadShare, paired.loadShare >= 0.5 ? "met" : "NOT met",
                t["BM_BareExpatParse"] / t["BM_Load"]);
    std::printf("(save + load) / snapshot copy: %.1f (at least 5: %s; medians above: %.1f)\n", paired.copySpeedup,
                paired.copySpeedup >= 5 ? "met" : "NOT met",
                (t["BM_Save"] + t["BM_Load"]) / t["BM_SnapshotCopy"]);
  }
  benchmark::Shutdown();
  return 0;
}
