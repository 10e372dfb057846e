// Loading the default material libraries of a new database folder (steel
// and timber, as a job loads them), against a bare expat parse of the same
// files.
#include <benchmark/benchmark.h>
#include <expat.h>

#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>
#include <vector>

#include "DefaultMaterialData.h"
#include "LoadMaterialCollectionRecord.h"
#include "MedianReporter.h"
#include "PairedRounds.h"
#include "VeskSteelMaterialCollection.h"
#include "VeskTimberMaterialCollection.h"
#include "VeskMaterialsRegistration.h"
#include "VeskMemory.h"

namespace {

// Writes the default library files into a temporary folder once, then times loading the steel and
// timber libraries from there against a plain expat parse of the same two files. Both sides read
// the files from disk again in each run, so file access counts in both. The fixture is shared by
// all benchmarks and also holds the total size, from which the throughput is worked out. main runs
// the benchmarks first and then judges the target from its own paired rounds.
struct LibraryFixture {
  LibraryFixture() {
    RegisterMaterialsClasses();
    // The slash belongs to the folder string, because file names are appended to it directly.
    folder = dir.path() + QLatin1Char('/');
    CreateDefaultLibraryFiles(folder);
    // The two libraries a job of the Australian code loads and the bare
    // parse reads.
    for (const QString& name : {QStringLiteral("VeskSteelMaterial.3dta"), QStringLiteral("VeskTimberMaterial.3dta")}) {
      QFile f(folder + name);
      f.open(QIODevice::ReadOnly);
      files.push_back(f.readAll());
      bytes += files.back().size();
    }
  }
  // Owns the folder on disk and deletes it when destroyed, so it has to live as long as the loads
  // and parses that read from it.
  QTemporaryDir dir;
  QString folder;
  std::vector<QByteArray> files;
  qint64 bytes = 0;
};

LibraryFixture& Libraries() {
  static LibraryFixture f;
  return f;
}

// Gives the rate in units of 1,000,000 bytes, scaled by the iteration count: 2,000,000 bytes at 10
// ms an iteration is 2.0 / 0.010 = 200 MB/s. Load and parse use the same byte total, so their
// rates compare directly.
void SetLibraryCounters(benchmark::State& state) {
  state.counters["MB/s"] =
      benchmark::Counter(double(Libraries().bytes) / 1e6, benchmark::Counter::kIsIterationInvariantRate);
}

// Owns both libraries, so one object can be returned from a load and emptied in one assignment.
struct LoadedLibraries {
  std::unique_ptr<VeskSteelMaterialCollectionClass> steel;
  std::unique_ptr<VeskTimberMaterialCollectionClass> timber;
};

// Each library through its own loader and linked, as a job's holder loads them.
LoadedLibraries LoadLibrariesOnce(const LoadMaterialCollectionRecord& record) {
  LoadedLibraries loaded;
  loaded.steel = LoadSteelMaterialCollection(nullptr, Libraries().folder, record, nullptr);
  loaded.timber = LoadTimberMaterialCollection(nullptr, Libraries().folder, record, nullptr);
  // Linking starts once both libraries are loaded. Only timber is then recalculated, from the
  // record, so the caller sets the material code before the load.
  loaded.steel->FixUp();
  loaded.timber->FixUp();
  loaded.timber->RecalculateProperties(record);
  return loaded;
}

void BM_LoadDefaultLibraries(benchmark::State& state) {
  LoadMaterialCollectionRecord record;
  record.MaterialCodeType = mct_Australia;
  for (auto _ : state) {
    LoadedLibraries loaded = LoadLibrariesOnce(record);
    benchmark::DoNotOptimize(loaded.steel.get());
    benchmark::DoNotOptimize(loaded.timber.get());
    state.PauseTiming();  // freeing the libraries is not part of loading them
    // Frees both libraries while the clock is stopped. Left to the end of the loop body, they
    // would be freed after timing had resumed.
    loaded = {};
    state.ResumeTiming();
  }
  SetLibraryCounters(state);
}

// The two libraries alone, to see where the time goes.
void BM_LoadDefaultSteelLibrary(benchmark::State& state) {
  // Times the loader alone, with the record as constructed and without FixUp. The steel and timber
  // times therefore do not add up to the full load, which also links and recalculates.
  LoadMaterialCollectionRecord record;
  for (auto _ : state) {
    auto steel = LoadSteelMaterialCollection(nullptr, Libraries().folder, record, nullptr);
    benchmark::DoNotOptimize(steel.get());
    state.PauseTiming();
    steel.reset();
    state.ResumeTiming();
  }
}

void BM_LoadDefaultTimberLibrary(benchmark::State& state) {
  LoadMaterialCollectionRecord record;
  for (auto _ : state) {
    auto timber = LoadTimberMaterialCollection(nullptr, Libraries().folder, record, nullptr);
    benchmark::DoNotOptimize(timber.get());
    state.PauseTiming();
    timber.reset();
    state.ResumeTiming();
  }
}

// Empty, but still registered, so that the parse includes expat's call for each start and end tag.
void XMLCALL LibraryNoStart(void*, const XML_Char*, const XML_Char**) {}
void XMLCALL LibraryNoEnd(void*, const XML_Char*) {}

// Reads and parses both files with handlers that do nothing.
bool BareParseOnce() {
  bool ok = true;
  for (const QByteArray& name : {QByteArray("VeskSteelMaterial.3dta"), QByteArray("VeskTimberMaterial.3dta")}) {
    QFile f(Libraries().folder + QString::fromLatin1(name));
    f.open(QIODevice::ReadOnly);
    const QByteArray data = f.readAll();
    XML_Parser p = XML_ParserCreate(nullptr);
    XML_SetElementHandler(p, LibraryNoStart, LibraryNoEnd);
    // The parse stands before "&& ok" on purpose: the other way round, a failure in the first file
    // would skip the second and shorten the time. XML_TRUE tells expat that this buffer is the
    // whole document.
    ok = XML_Parse(p, data.constData(), int(data.size()), XML_TRUE) == XML_STATUS_OK && ok;
    XML_ParserFree(p);
  }
  return ok;
}

// The target ratio from paired rounds: each round loads once and parses
// once.
double PairedShare(int rounds) {
  LoadMaterialCollectionRecord record;
  record.MaterialCodeType = mct_Australia;
  PairedRatio share;
  // Parse time goes in first, so the share is parse time over load time. With equal bytes that
  // equals load throughput over parse throughput: 24 ms of parsing against 40 ms of loading gives
  // 0.60.
  for (int i = 0; i < rounds; ++i) {
    const double load = ThreadTimeOf([&record] { return LoadLibrariesOnce(record); });
    const double parse = ThreadTimeOf([] { return BareParseOnce(); });
    share.Add(parse, load);
  }
  return share.Median();
}

void BM_BareExpatParseOfLibraries(benchmark::State& state) {
  for (auto _ : state)
    if (!BareParseOnce()) state.SkipWithError("parse");
  SetLibraryCounters(state);
}

BENCHMARK(BM_LoadDefaultLibraries)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_LoadDefaultSteelLibrary)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_LoadDefaultTimberLibrary)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_BareExpatParseOfLibraries)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
}  // namespace

int main(int argc, char** argv) {
  VeskTuneAllocator();
  benchmark::Initialize(&argc, argv);
  MedianReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  auto& t = reporter.times;
  if (t.count("BM_LoadDefaultLibraries") && t.count("BM_BareExpatParseOfLibraries")) {
    // An odd number of rounds leaves one middle value as the median. The ratio of the separate
    // medians, printed beside it, is formed the same way round.
    const double share = PairedShare(101);
    std::printf("default libraries load throughput / bare expat throughput: %.2f (at least 0.50: %s; medians "
                "above: %.2f)\n",
                share, share >= 0.5 ? "met" : "NOT met",
                t["BM_BareExpatParseOfLibraries"] / t["BM_LoadDefaultLibraries"]);
  }
  benchmark::Shutdown();
  return 0;
}
