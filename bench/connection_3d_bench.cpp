// The connection member C1 in the 3D view: the first build makes every
// piece's faces and display list; a second build without a redraw only
// calls the lists. Paired rounds: first build (after SetToRedraw) against
// the replay, in the same run.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "../connection/tests/elements/ElementTestSupport.h"
#include "ColumnSteelData.h"
#include "MedianReporter.h"
#include "PairedRounds.h"
#include "VeskConnectionRegistration.h"
#include "VeskMemory.h"
#include "ZoziRuvururMember.h"
#include "ZoziRuvururSystemData.h"

namespace {

// C1: a 310UC118 column with its apex-equal knee, haunched on both sides.
struct MemberC1 {
  MemberC1() {
    RegisterConnectionClasses();
    job.Add(UB, "Universal Beams", "310UB40.4", 304, 165, 10.2);
    member.columnSteelData()->setMaterialMSGName(QStringLiteral("Universal Columns, 310UC118, 300"));
    member.columnSteelData()->setColumnLength(3000);
    connection_test::AddC1Knee(member, &settings);
    member.setValidToDraw3D(true);
  }
  connection_test::TestSteelJobClass job;
  ZoziRuvururMemberClass member{&job};
  ZoziRuvururSystemDataClass settings{nullptr};
};

MemberC1& C1() {
  static MemberC1 c1;
  return c1;
}

// A view that takes the calls and draws nothing: the cost measured is the
// model's.
class CountingGL : public SilentOpenGL {
 public:
  void CallList(std::uint32_t) override { ++calls; }
  long long calls = 0;
};

int FirstBuild(CountingGL& gl) {
  C1().member.SetToRedraw();
  C1().member.BuildMemberOpenGL(gl, &C1().settings);
  return 0;
}

int ReplayBuild(CountingGL& gl) {
  C1().member.BuildMemberOpenGL(gl, &C1().settings);
  return 0;
}

void BM_FirstBuild(benchmark::State& state) {
  CountingGL gl;
  for (auto _ : state) benchmark::DoNotOptimize(FirstBuild(gl));
  state.counters["lists"] = double(gl.calls) / double(state.iterations());
}

void BM_ReplayBuild(benchmark::State& state) {
  CountingGL gl;
  FirstBuild(gl);
  gl.calls = 0;
  for (auto _ : state) benchmark::DoNotOptimize(ReplayBuild(gl));
  state.counters["lists"] = double(gl.calls) / double(state.iterations());
}

BENCHMARK(BM_FirstBuild)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_ReplayBuild)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
  VeskTuneAllocator();
  benchmark::Initialize(&argc, argv);
  MedianReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  CountingGL gl;
  // Each round: one first build, then ten replays timed together.
  const double ratio = PairedMedian(
      51, [&] { return FirstBuild(gl); },
      [&] {
        for (int i = 0; i < 10; ++i) ReplayBuild(gl);
        return 0;
      });
  const double speedUp = ratio * 10;
  std::printf("C1 first 3D build / replay, paired: %.1f (at least 20: %s)\n", speedUp,
              speedUp >= 20 ? "met" : "NOT met");
  benchmark::Shutdown();
  return 0;
}
