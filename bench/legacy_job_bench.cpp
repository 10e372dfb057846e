// Opening an old binary job of version 20 (converted to the current form,
// its applied axial loads checked, then read mark by mark): 800 marks
// within 2.2 times 400, paired round by round.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <cstdio>
#include <memory>

#include "LegacyFormListings.h"
#include "MedianReporter.h"
#include "PairedRounds.h"
#include "VeskBeamColumnRegistration.h"
#include "VeskCompModel.h"
#include "VeskCompModelLoad.h"
#include "VeskMemory.h"
#include "VeskMessages.h"

namespace {

// Ordinary marks with two loads about X, one of them an axial load taken
// from another mark, so that the check after the conversion has its say.
QByteArray OldJob(int marks) {
  legacy_test::Bytes b;
  b.Int(20).Int(marks);
  for (int i = 1; i <= marks; ++i) {
    const QByteArray name = "B" + QByteArray::number(i);
    legacy_test::ListedMark m;
    m.mark = name.constData();
    m.loadsX = 2;
    m.loadType = "P";
    m.loadMagnitude = "1.5";
    legacy_test::LateMark(b, 20, m);
  }
  return b.data();
}

std::unique_ptr<VeskCompModelClass> Open(const QByteArray& file) {
  QTemporaryDir dir;
  const QString folder = dir.path() + QLatin1Char('/');
  QFile f(folder + QStringLiteral("Job.NBM"));
  f.open(QIODevice::WriteOnly);
  f.write(file);
  f.close();
  VeskHeadlessMessages().clear();
  VeskHeadlessMessages().queueAnswer(true);
  return LoadCompModelFile(nullptr, folder + QStringLiteral("db/"), folder, QStringLiteral("Job"), nullptr, nullptr);
}

const QByteArray& Job(int marks) {
  static const QByteArray j400 = OldJob(400), j800 = OldJob(800);
  return marks == 400 ? j400 : j800;
}

void BM_LegacyJob400(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(Open(Job(400)).get());
}
void BM_LegacyJob800(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(Open(Job(800)).get());
}
BENCHMARK(BM_LegacyJob400)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(1);
BENCHMARK(BM_LegacyJob800)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(1);

}  // namespace

int main(int argc, char** argv) {
  VeskTuneAllocator();
  RegisterBeamColumnClasses();
  benchmark::Initialize(&argc, argv);
  MedianReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const double r = PairedMedian(3, [] { return Open(Job(800)); }, [] { return Open(Job(400)); });
  std::printf("old job of 800 marks / 400 marks, paired: %.2f (at most 2.2: %s)\n", r, r <= 2.2 ? "met" : "NOT met");
  benchmark::Shutdown();
  return 0;
}
