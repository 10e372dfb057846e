// One axis of a 10-span continuous member with 200 point loads at 20
// segments per span. The cost is linear in the loads and in the check
// points: 400 loads take at most 2.2 times as long as 200, and 40 segments
// per span at most 2.5 times as long as 20 (paired rounds, same run).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

#include "ContinuousBeamAnalysis.h"
#include "MedianReporter.h"
#include "PairedRounds.h"

namespace {

constexpr int kBenchSpans = 10;

ContinuousBeamAnalysisClass& BenchBeam() {
  static ContinuousBeamAnalysisClass beam([] {
    BeamAxisData axis;
    for (int s = 0; s < kBenchSpans; ++s) axis.Spans.push_back({3000.0 + 250 * (s % 3), 2e12 + 1e11 * s, 1});
    axis.Supports.assign(kBenchSpans + 1, BeamSupportKind::Pinned);
    axis.Supports.front() = BeamSupportKind::Fixed;
    return axis;
  }());
  return beam;
}

std::vector<BeamLoadUnit> BenchLoads(int count) {
  const double length = BenchBeam().MemberLength();
  std::vector<BeamLoadUnit> units;
  for (int i = 0; i < count; ++i) units.push_back(BeamLoadUnit::PointLoad(length * (i + 0.37) / count, 1 + i % 7));
  return units;
}

// The calculation points: the segment grid of every span and a point either
// side of every support.
std::vector<BeamCheckPoint> BenchPoints(int segments) {
  const ContinuousBeamAnalysisClass& beam = BenchBeam();
  std::vector<BeamCheckPoint> points;
  for (int s = 0; s < beam.SpanCount(); ++s) {
    const double a = beam.SpanStart(s), b = beam.SpanEnd(s);
    points.push_back({s, a + 0.001});
    for (int k = 0; k <= segments; ++k) points.push_back({s, a + (b - a) * k / segments});
    points.push_back({s, b - 0.001});
  }
  return points;
}

BeamCaseResult AnalyseOnce(int loads, int segments) {
  static const std::vector<BeamLoadUnit> l200 = BenchLoads(200), l400 = BenchLoads(400);
  static const std::vector<BeamCheckPoint> p20 = BenchPoints(20), p40 = BenchPoints(40);
  return BenchBeam().AnalyseUnits(loads == 400 ? l400 : l200, segments == 40 ? p40 : p20);
}

void BM_BeamAxis200Loads20Segments(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(AnalyseOnce(200, 20));
}
void BM_BeamAxis400Loads20Segments(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(AnalyseOnce(400, 20));
}
void BM_BeamAxis200Loads40Segments(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(AnalyseOnce(200, 40));
}

BENCHMARK(BM_BeamAxis200Loads20Segments)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_BeamAxis400Loads20Segments)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_BeamAxis200Loads40Segments)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

// Each round runs the base case and the larger one back to back.
void PrintPairedRatios(int rounds) {
  PairedRatio loads, segments;
  for (int i = 0; i < rounds; ++i) {
    const double base = ThreadTimeOf([] { return AnalyseOnce(200, 20); });
    loads.Add(ThreadTimeOf([] { return AnalyseOnce(400, 20); }), base);
    segments.Add(ThreadTimeOf([] { return AnalyseOnce(200, 40); }), base);
  }
  const double l = loads.Median(), s = segments.Median();
  std::printf("beam axis, 400 loads / 200 loads: %.2f (at most 2.2: %s)\n", l, l <= 2.2 ? "met" : "NOT met");
  std::printf("beam axis, 40 segments / 20 segments: %.2f (at most 2.5: %s)\n", s, s <= 2.5 ? "met" : "NOT met");
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  MedianReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  PrintPairedRatios(31);
  benchmark::Shutdown();
  return 0;
}
