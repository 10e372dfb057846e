// Ordering a beam/column model's members for calculation: 2,000 members in
// chains of 10 against 200, paired round by round. Linear work would take
// 10 times as long, quadratic 100; the target is at most 20.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <vector>

#include "MedianReporter.h"
#include "PairedRounds.h"
#include "VeskBeamColumnRegistration.h"
#include "VeskCompMemberLoadCollection.h"
#include "VeskCompModel.h"
#include "VeskMemory.h"

namespace {

// The member counts should be multiples of this, because the number of chains is a whole-number
// division: 2,000 members make 200 chains, while 205 would make 20 and build only 200 members.
constexpr int kChain = 10;

// Chains listed last link first, so every member moves: C<k>-9 takes the
// reaction of C<k>-8, ..., C<k>-1 of C<k>-0.
std::unique_ptr<VeskCompModelClass> MakeModel(int members) {
  RegisterBeamColumnClasses();
  auto model = std::make_unique<VeskCompModelClass>(nullptr);
  for (int c = 0; c < members / kChain; ++c)
    for (int k = kChain - 1; k >= 0; --k) {
      VeskCompMemberClass* m = model->CreateAndAddCompMember(false);
      m->setMarkName(QStringLiteral("C%1-%2").arg(c).arg(k));
      // Link 0 takes no reaction, which ends the chain and keeps it free of cycles.
      if (k > 0) {
        VeskCompMemberLoadClass* l = m->memberLoadsX()->CreateAndAddMemberLoad();
        l->setLoadType(QStringLiteral("P"));
        // The reference is text, so C0-9 can name C0-8 in "R>2C0-8" before that member is added.
        // The part after "R>2" has to match the mark name format above, or the chain has no links
        // to order.
        l->setMagnitude(QStringLiteral("R>2C%1-%2").arg(c).arg(k - 1));
      }
    }
  return model;
}

VeskCompModelClass& Model(int members) {
  // Both models are built on the first call, whichever size is asked for, and then kept for all
  // later rounds.
  static std::unique_ptr<VeskCompModelClass> small = MakeModel(200), large = MakeModel(2000);
  // Only 200 selects the small model; any other number gets the one of 2,000.
  return members == 200 ? *small : *large;
}

// The caller owns the list but not the members in it, which stay with the static model.
std::unique_ptr<std::vector<VeskCompMemberClass*>> Order(int members) {
  VeskCompModelClass& model = Model(members);
  auto list = std::make_unique<std::vector<VeskCompMemberClass*>>();
  // Members are numbered from 1. The list is filled from the model again for every call, so no
  // round is handed the list that an earlier one has already ordered. This filling is timed too,
  // and grows linearly with the members.
  for (int i = 1; i <= model.numberOfMembers(); ++i) list->push_back(model.GetCompMember(i));
  model.OrderMembersByDependency(nullptr, nullptr, *list);
  return list;
}

void BM_Order200(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(Order(200).get());
}
void BM_Order2000(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(Order(2000).get());
}

BENCHMARK(BM_Order200)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_Order2000)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

double PairedGrowth(int rounds) {
  // The large model goes first, so the result is its time over that of the small one.
  return PairedMedian(rounds, [] { return Order(2000); }, [] { return Order(200); });
}

}  // namespace

int main(int argc, char** argv) {
  VeskTuneAllocator();
  benchmark::Initialize(&argc, argv);
  MedianReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  auto& t = reporter.times;
  if (t.count("BM_Order200") && t.count("BM_Order2000")) {
    const double growth = PairedGrowth(21);
    // The target is judged on the paired ratio; the ratio of the separate medians is printed only
    // for comparison.
    std::printf("order 2,000 members / 200, paired: %.1f (at most 20: %s; medians above: %.1f)\n", growth,
                growth <= 20 ? "met" : "NOT met", t["BM_Order2000"] / t["BM_Order200"]);
  }
  benchmark::Shutdown();
  return 0;
}
