// Opening a plan grows with its walls: a grid of 8 x 8 rooms of 3000 mm
// (144 walls) loads, with every face framed from its rules, within 5 times
// one of 4 x 4 rooms (40 walls, 3.6 times fewer), paired round by round.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>

#include "BracingBenchMain.h"
#include "PairedRounds.h"
#include "VeskBracingModel.h"
#include "VeskBracingModelLoad.h"

namespace {

// Walls along the grid lines, each face with studs, plates and a row of
// noggings.
QByteArray GridPlan(int rooms) {
  VeskBracingModelClass model(nullptr);
  // The empty path and null arguments give the plan no settings and no folder of its own to start
  // from; it is built wholly from the calls below.
  model.LoadCommonCollections(&model, QString(), false, nullptr, nullptr);
  model.CreateAndAddFloorData()->setName(QStringLiteral("Ground"));
  constexpr float Room = 3000;
  auto wall = [&](float x1, float z1, float x2, float z2) {
    CreateNewItemDataType request;
    request.StartPoint = {x1, 0, z1};
    request.EndPoint = {x2, 0, z2};
    request.Continuous = true;
    model.CreateAndAddWallData(request, nullptr);
  };
  // Each pass adds one wall along x and one along z, so a grid has 2 x rooms x (rooms + 1) walls:
  // 2 x 4 x 5 = 40 and 2 x 8 x 9 = 144. Each wall is one room long, so a grid line of 8 rooms is 8
  // walls, not one.
  for (int i = 0; i <= rooms; ++i)
    for (int j = 0; j < rooms; ++j) {
      wall(j * Room, -i * Room, (j + 1) * Room, -i * Room);
      wall(i * Room, -j * Room, i * Room, -(j + 1) * Room);
    }
  // Members count from 1 here. The stud rules are counted only after the wall's own FixUp.
  for (int w = 1; w <= model.numberOfWallData(); ++w) {
    VeskBracingWallDataClass* item = model.GetWallData(w);
    item->FixUp();
    for (int r = 1; r <= item->numberOfStudRules(); ++r) {
      VeskBracingWallStudRulesClass* rules = item->GetStudRules(r);
      rules->setApply(true);
      rules->setApplyGeneral(true);
      rules->noggingRules()->setApply(true);
    }
    // Both faces get the same height at both ends, which makes the top edges level at 2400.
    for (VeskBracingWallHeightClass* h : {static_cast<VeskBracingWallHeightClass*>(item->outWallHeight()),
                                          static_cast<VeskBracingWallHeightClass*>(item->inWallHeight())}) {
      h->topEdge()->setStartHeight(2400);
      h->topEdge()->setEndHeight(2400);
    }
  }
  model.RenumberComponents();
  model.FixUp();
  return model.SaveToBytes();
}

struct Plans {
  QTemporaryDir dir;
  QString small, large;
  int smallWalls = 0, largeWalls = 0, largeSpans = 0;
  Plans() {
    // The closing slash matters: the file name is appended to the folder as it stands.
    small = dir.path() + QStringLiteral("/small/");
    large = dir.path() + QStringLiteral("/large/");
    for (auto [folder, rooms] : {std::pair{small, 4}, std::pair{large, 8}}) {
      QDir().mkpath(folder);
      QFile f(folder + QStringLiteral("Job.3BRC"));
      if (f.open(QIODevice::WriteOnly)) f.write(GridPlan(rooms));
    }
  }
};

// Built at first use, when RunBracingBenchmarks has already registered the classes; a global would
// be built before main. Later calls share the same two files.
Plans& P() {
  static Plans plans;
  return plans;
}

std::unique_ptr<VeskBracingModelClass> Open(const QString& folder) {
  auto model = LoadBracingModel(nullptr, QString(), folder, nullptr, nullptr, QStringLiteral("Job"));
  model->FixUpAfterLoading(QString(), nullptr, false, nullptr);
  return model;
}

void BM_OpenGridPlan(benchmark::State& state) {
  // The first call of P() writes both plans here, ahead of the loop, so making them is not timed.
  const QString& folder = state.range(0) == 0 ? P().small : P().large;
  // The model is a temporary that dies at the end of the statement, so this time includes freeing
  // it.
  for (auto _ : state) benchmark::DoNotOptimize(Open(folder).get());
}

BENCHMARK(BM_OpenGridPlan)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

}  // namespace

int main(int argc, char** argv) {
  return RunBracingBenchmarks(argc, argv, [] {
    {
      // The inner block frees both models before the paired rounds start.
      auto small = Open(P().small), large = Open(P().large);
      std::printf("grid plans: %d and %d walls, %d and %d framing members\n", small->numberOfWallData(),
                  large->numberOfWallData(), small->numberOfDraftSpans(), large->numberOfDraftSpans());
    }
    // The large plan is the top of the ratio. ThreadTimeOf stops its clock before the model is
    // freed, so only loading and fix-up count here.
    const double r = PairedMedian(5, [&] { return Open(P().large); }, [&] { return Open(P().small); });
    std::printf("plan opening, 8 x 8 / 4 x 4 rooms: %.2f (at most 5: %s)\n", r, r <= 5 ? "met" : "NOT met");
  });
}
