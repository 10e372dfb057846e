// Loading the default material libraries of a new database folder (steel
// and timber, as a job loads them), against a bare expat parse of the same
// files.
#include <benchmark/benchmark.h>
#include <expat.h>

#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

#include "DefaultMaterialData.h"
#include "LoadMaterialCollectionRecord.h"
#include "MedianReporter.h"
#include "VeskSteelMaterialCollection.h"
#include "VeskTimberMaterialCollection.h"
#include "VeskMaterialsRegistration.h"
#include "VeskMemory.h"

namespace {

struct LibraryFixture {
  LibraryFixture() {
    RegisterMaterialsClasses();
    folder = dir.path() + QLatin1Char('/');
    for (const QString& name : CreateDefaultLibraryFiles(folder)) {
      QFile f(folder + name);
      f.open(QIODevice::ReadOnly);
      files.push_back(f.readAll());
      bytes += files.back().size();
    }
  }
  QTemporaryDir dir;
  QString folder;
  std::vector<QByteArray> files;
  qint64 bytes = 0;
};

LibraryFixture& Libraries() {
  static LibraryFixture f;
  return f;
}

void SetLibraryCounters(benchmark::State& state) {
  state.counters["MB/s"] =
      benchmark::Counter(double(Libraries().bytes) / 1e6, benchmark::Counter::kIsIterationInvariantRate);
}

void BM_LoadDefaultLibraries(benchmark::State& state) {
  LoadMaterialCollectionRecord record;
  record.MaterialCodeType = mct_Australia;
  for (auto _ : state) {
    // Each library through its own loader and linked, as a job's holder
    // loads them.
    auto steel = LoadSteelMaterialCollection(nullptr, Libraries().folder, record, nullptr);
    auto timber = LoadTimberMaterialCollection(nullptr, Libraries().folder, record, nullptr);
    steel->FixUp();
    timber->FixUp();
    timber->RecalculateProperties(record);
    benchmark::DoNotOptimize(steel.get());
    benchmark::DoNotOptimize(timber.get());
    state.PauseTiming();  // freeing the libraries is not part of loading them
    steel.reset();
    timber.reset();
    state.ResumeTiming();
  }
  SetLibraryCounters(state);
}

// The two libraries alone, to see where the time goes.
void BM_LoadDefaultSteelLibrary(benchmark::State& state) {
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

void XMLCALL LibraryNoStart(void*, const XML_Char*, const XML_Char**) {}
void XMLCALL LibraryNoEnd(void*, const XML_Char*) {}

void BM_BareExpatParseOfLibraries(benchmark::State& state) {
  for (auto _ : state) {
    for (const QByteArray& name : {QByteArray("VeskSteelMaterial.3dta"), QByteArray("VeskTimberMaterial.3dta")}) {
      QFile f(Libraries().folder + QString::fromLatin1(name));
      f.open(QIODevice::ReadOnly);
      const QByteArray data = f.readAll();
      XML_Parser p = XML_ParserCreate(nullptr);
      XML_SetElementHandler(p, LibraryNoStart, LibraryNoEnd);
      if (XML_Parse(p, data.constData(), int(data.size()), XML_TRUE) != XML_STATUS_OK) state.SkipWithError("parse");
      XML_ParserFree(p);
    }
  }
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
    const double share = t["BM_BareExpatParseOfLibraries"] / t["BM_LoadDefaultLibraries"];
    std::printf("default libraries load throughput / bare expat throughput: %.2f (at least 0.50: %s)\n", share,
                share >= 0.5 ? "met" : "NOT met");
  }
  benchmark::Shutdown();
  return 0;
}
