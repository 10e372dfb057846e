// Import From CAD fills the plan's buffer with the picked segments, their
// ends joined where they meet: one polyline of 50,000 segments (a zigzag, as
// a long drawing's run of lines) takes at most a second, and ten times the
// segments take at most 20 times as long (joined by a hash, not a search
// over every node), paired round by round. The drawings that cost more to
// draw than the work limit holds (a 240-letter text met 1,999,000 times, a
// fill met 700,000 times; each stalled every road for about a minute) are
// read and refused within a second, as every road reads them.
#include <benchmark/benchmark.h>

#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "BracingBenchMain.h"
#include "PairedRounds.h"
#include "VeskCADData.h"
#include "VeskBracingImportData.h"
#include "VeskBracingModel.h"

namespace {

// The lines Import From CAD gives for a polyline of segments zigzagging
// 100 mm along and 1000 mm across.
QStringList Zigzag(int segments) {
  QStringList lines;
  for (int i = 0; i < segments; ++i)
    lines << QStringLiteral("%1 %2 %3 %4").arg(100 * i).arg(i % 2 * 1000).arg(100 * (i + 1)).arg((i + 1) % 2 * 1000);
  return lines;
}

const QStringList& Lines(int segments) {
  static const QStringList small = Zigzag(5000), large = Zigzag(50000);
  return segments == 5000 ? small : large;
}

std::unique_ptr<VeskBracingModelClass> Import(int segments) {
  auto model = std::make_unique<VeskBracingModelClass>(nullptr);
  model->UpdateImportData(Lines(segments));
  return model;
}

void BM_ImportSegments(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(Import(int(state.range(0))).get());
}

BENCHMARK(BM_ImportSegments)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);

}  // namespace

int main(int argc, char** argv) {
  return RunBracingBenchmarks(argc, argv, [] {
    {
      const auto model = Import(50000);
      std::printf("import buffer: %d spans and %d nodes from 50,000 segments\n", model->importData()->numberOfSpans(),
                  model->importData()->numberOfNodes());
    }
    // Paired rounds: the large import's thread time and its ratio to the small one's.
    PairedRatio ratio;
    std::vector<double> large;
    for (int i = 0; i < 5; ++i) {
      large.push_back(ThreadTimeOf([] { return Import(50000); }));
      ratio.Add(large.back(), ThreadTimeOf([] { return Import(5000); }));
    }
    std::nth_element(large.begin(), large.begin() + 2, large.end());
    const double seconds = large[2], r = ratio.Median();
    std::printf("Import From CAD, 50,000 segments: %.3f s (at most 1 s: %s)\n", seconds,
                seconds <= 1 ? "met" : "NOT met");
    std::printf("Import From CAD, 50,000 / 5,000 segments: %.2f (at most 20: %s)\n", r, r <= 20 ? "met" : "NOT met");
    for (const char* name : {"text-240-letters-met-1999000-times.dxf", "fill-met-700000-times.dxf"}) {
      const QString file = QStringLiteral(ZURI_BENCH_CAD_DIR "/") + QLatin1String(name);
      std::vector<double> rounds;
      bool refused = true;
      for (int i = 0; i < 5; ++i)
        rounds.push_back(ThreadTimeOf([&] {
          TVeskCADImage image(TVeskCADImage::cik_DXF);
          try {
            image.LoadFromFile(file);
            refused = false;
          } catch (const ECADFileError&) {
          }
          return 0;
        }));
      std::nth_element(rounds.begin(), rounds.begin() + 2, rounds.end());
      std::printf("%s: %s in %.3f s (refused within 1 s: %s)\n", name, refused ? "refused" : "read", rounds[2],
                  refused && rounds[2] <= 1 ? "met" : "NOT met");
    }
  });
}
