// A module model of 1,000 members with notes and schedules: save, load, and
// one undo snapshot and restore of the member list, which must stay at least
// five times faster than a save plus a load.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <map>

#include "MedianReporter.h"
#include "../model/tests/ModelTestSupport.h"
#include "VeskMemory.h"

namespace {

constexpr int kMembers = 1000;
constexpr int kSchedules = 10;

std::unique_ptr<TestBeamModelClass> MakeModel() {
  auto model = NewBeamModel();
  // Numbering starts at 3, so eight schedules are added and the last is SCHEDULE 10, matching the
  // highest index given to the members below.
  for (int s = 3; s <= kSchedules; ++s) {
    auto* schedule = model->CreateAndAddMemberSchedule();
    schedule->setName(QStringLiteral("SCHEDULE %1").arg(s));
    schedule->setNote(QStringLiteral("Schedule note %1\r\nsecond line").arg(s));
  }
  VeskMemberClass* primary = nullptr;
  for (int i = 0; i < kMembers; ++i) {
    // Every fifth member is an alternative size of the latest ordinary one: B0 to B3 are ordinary,
    // number 4 is an alternative of B3, and so on, giving 200 alternatives in 1,000. The null
    // check covers the start, when there is no primary yet.
    const bool alternative = primary && i % 5 == 4;
    auto* m = alternative ? model->Add(model->GetNextAlternativeMemberMarkName(primary->markName(), mt_CompAltSize),
                                       mt_CompAltSize, primary)
                          : model->Add(QStringLiteral("B%1").arg(i));
    // Alternatives never become the primary, so an alternative is not hung on another alternative.
    if (!alternative) primary = m;
    m->setDescription(QStringLiteral("Lintel over opening %1").arg(i));
    m->setNote(QStringLiteral("Check bearing at both ends\r\nSee ~N1~ for fixings\r\nmember %1").arg(i));
    // Spreads the members evenly over indexes 2 to 10: member 8 gets 10 and member 9 gets 2 again.
    m->SetMemberScheduleIndex(2 + i % (kSchedules - 1));
  }
  model->SortMemberList(1);
  return model;
}

// The model and its saved file, shared by the three benchmarks. The constructor saves once, so the
// load benchmark has a file to read even when a filter leaves the save benchmark out.
struct Fixture {
  Fixture() : model(MakeModel()) {
    path = dir.filePath(QStringLiteral("bench.3TST"));
    // The qualified name calls the base class's save directly, passing by any override in the test
    // class; the save benchmark does the same.
    model->VeskBaseModelClass::SaveToFile(path, nullptr);
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    bytes = f.size();
  }
  // Declared first and so destroyed last; the directory and the file in it are removed when it
  // goes.
  QTemporaryDir dir;
  std::unique_ptr<TestBeamModelClass> model;
  QString path;
  qint64 bytes = 0;
};

Fixture& F() {
  static Fixture f;
  return f;
}

void BM_ModelSave(benchmark::State& state) {
  for (auto _ : state) F().model->VeskBaseModelClass::SaveToFile(F().path, nullptr);
}

void BM_ModelLoad(benchmark::State& state) {
  for (auto _ : state) {
    auto reader = LoadModelFile(F().path, &VeskMakeReader<VeskReadBaseModelClass>);
    // Taking the object out of the reader lets the two be freed separately below, both while the
    // clock is stopped.
    auto top = reader->TakeTopObject();
    top->RenumberComponents();
    top->FixUp();
    benchmark::DoNotOptimize(top.get());
    state.PauseTiming();  // freeing the model is not part of loading it
    top.reset();
    reader.reset();
    state.ResumeTiming();
  }
}

void BM_MemberListSnapshotRoundTrip(benchmark::State& state) {
  for (auto _ : state) {
    // A fresh stream for each round, so a snapshot never follows the data of an earlier one.
    // Creating and freeing it is part of the measured time.
    VeskMemoryStream s;
    F().model->SaveItUndoRedoMembers(s);
    F().model->RestoreItUndoRedoMembers(s);
    benchmark::DoNotOptimize(F().model->currentMember());
  }
}

BENCHMARK(BM_ModelSave)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_ModelLoad)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_MemberListSnapshotRoundTrip)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
}  // namespace

int main(int argc, char** argv) {
  VeskTuneAllocator();
  benchmark::Initialize(&argc, argv);
  MedianReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  auto& t = reporter.times;
  if (t.count("BM_ModelSave") && t.count("BM_ModelLoad") && t.count("BM_MemberListSnapshotRoundTrip")) {
    // The ratio comes from the three separate medians: 40 ms to save, 60 ms to load and 20 ms for
    // the round trip give 5.0, which just meets the target.
    const double speedup = (t["BM_ModelSave"] + t["BM_ModelLoad"]) / t["BM_MemberListSnapshotRoundTrip"];
    std::printf("(save + load) / member-list snapshot round trip: %.1f (at least 5: %s)\n", speedup,
                speedup >= 5 ? "met" : "NOT met");
  }
  benchmark::Shutdown();
  return 0;
}
