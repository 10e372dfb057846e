// Reading, linking and converting a 20,000-line spreadsheet export of steel
// sizes, against splitting the same bytes into lines and fields with no
// quotes, checks or conversion.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

#include "DefaultMaterialData.h"
#include "MedianReporter.h"
#include "PairedRounds.h"
#include "SteelMaterial.h"
#include "VeskMaterialsRegistration.h"
#include "VeskMemory.h"
#include "VeskSectionExport.h"
#include "VeskSectionImport.h"

namespace {

// The universal beams' export with its lines repeated under new names to
// 20,000 data lines.
const QByteArray& ExportBytes() {
  static const QByteArray bytes = [] {
    RegisterMaterialsClasses();
    auto materials = BuildDefaultSteelMaterials(nullptr);
    const SteelMaterialClass& beams = *materials[0];
    QList<QByteArray> lines = section_export::FileBytes(beams).split('\n');
    const QByteArray heading = lines.takeFirst() + '\n';
    lines.removeAll(QByteArray());
    QByteArray out = heading;
    for (int i = 0; i < section_csv::kMaxDataLines; ++i) {
      const QByteArray& line = lines[i % lines.size()];
      out += "S" + QByteArray::number(i) + line.mid(line.indexOf(',')) + '\n';
    }
    return out;
  }();
  return bytes;
}

// What an import holds afterwards; freed after the clock stops, as the
// reference's text is.
struct Imported {
  VeskSectionImport import{UB};
  QList<VeskPreviewRow> rows;
};

std::unique_ptr<Imported> ImportOnce() {
  auto out = std::make_unique<Imported>();
  out->import.SetSource(ExportBytes(), QStringLiteral("beams.csv"));
  out->import.AutoLink();
  out->rows = out->import.BuildPreview();
  return out;
}

// The reference: UTF-8 to text, then lines and fields split at every comma.
std::unique_ptr<QString> SplitOnce() {
  auto text = std::make_unique<QString>(QString::fromUtf8(ExportBytes()));
  qsizetype fields = 0;
  for (const QStringView line : QStringView(*text).split(u'\n')) fields += line.split(u',').size();
  benchmark::DoNotOptimize(fields);
  return text;
}

void BM_ImportSectionCsv(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(ImportOnce().get());
}

void BM_SplitSectionCsv(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(SplitOnce().get());
}

BENCHMARK(BM_ImportSectionCsv)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_SplitSectionCsv)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
  VeskTuneAllocator();
  benchmark::Initialize(&argc, argv);
  MedianReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  if (ImportOnce()->rows.size() != section_csv::kMaxDataLines) std::printf("the import lost lines\n");
  const double ratio = PairedMedian(21, [] { return ImportOnce(); }, [] { return SplitOnce(); });
  std::printf("spreadsheet import of 20,000 lines / splitting the same bytes: %.2f (at most 4: %s)\n", ratio,
              ratio <= 4 ? "met" : "NOT met");
  benchmark::Shutdown();
  return 0;
}
