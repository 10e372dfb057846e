// Calculating two-span beam/column members through the engine, about 40
// check points each, with a dead load and live loads of their own
// combinations: reinforced concrete (4000 + 4000), F17 sawn hardwood
// 240 x 45 (3600 + 3600) and a 310UB40.4 grade 300 in limit state
// (4000 + 4000). For each: at most 10 ms a member; paired round by round,
// twice the members at most 2.1 times, 10 combinations at most 2.2 times 5,
// twice the segments at most 2.5 times. Small sets keep the run short; the
// ratios are the same scaling as 100 and 200 members.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include "../beamcolumn/tests/SpanSteelTestSupport.h"
#include "../beamcolumn/tests/engine/driver/ConcreteBeamBuild.h"
#include "CompMemberCalculation.h"
#include "ConcreteMaterial.h"
#include "MemberSpanSteelData.h"
#include "PairedRounds.h"
#include "SteelMaterial.h"
#include "SteelMaterialGrade.h"
#include "SteelMaterialSize.h"
#include "TimberData.h"
#include "TimberGrade.h"
#include "TimberMaterial.h"
#include "VeskBaseModel.h"
#include "VeskBeamColumnRegistration.h"
#include "VeskCompCalculationData.h"
#include "VeskCompMaterialData.h"
#include "VeskCompMember.h"
#include "VeskCompSupport.h"
#include "VeskCompSupportMaterial.h"
#include "VeskCompSystemData.h"
#include "VeskDimensionsCollection.h"
#include "VeskInputCheck.h"
#include "VeskJobModelServices.h"
#include "VeskMaterialLibraries.h"
#include "VeskMemory.h"
#include "VeskSystemData.h"

namespace {

// ---- jobs ----

// A job with one concrete section and one bar size.
class BenchJobClass : public VeskBaseModelClass, public IVeskJobModelServices, public IVeskMaterialLibraries {
 public:
  BenchJobClass() : VeskBaseModelClass(nullptr) {
    concrete = ConcreteMaterialClass::CreateMaterial(this);
    concrete->setName(QStringLiteral("Precast"));
    concrete->setTypeOfConcrete(ct_MSF);
    ConcreteMaterialSizeClass* size = concrete->CreateAndAddSize();
    size->setName(QStringLiteral("600x300"));
    size->setDepth(600);
    size->setWidth(300);
    ConcreteMaterialGradeClass* grade = size->CreateAndAddGrade();
    grade->setName(QStringLiteral("N32"));
    grade->setStrength(32);
    size->RecalculateProperties();
    bars = std::make_unique<SteelMaterialClass>(this);
    bars->setName(QStringLiteral("Bars"));
    bars->setTypeOfSteel(RB);
    SteelMaterialSizeClass* n20 = bars->CreateAndAddSize();
    n20->setName(QStringLiteral("N20"));
    n20->setDepth(20);
    n20->setCsa(M_PI * 100);
    n20->GetGrade(1)->setName(QStringLiteral("500"));
    n20->GetGrade(1)->setGradeValues(500);
  }
  VeskRevisionClass* GetRevisionByName(const QString&) const override { return nullptr; }
  QString currentUserName() const override { return QString(); }
  MaterialCodeTypeSet materialCodeType() const override { return MaterialCodeTypeSet{}; }
  double allowableStress() const override { return 1.0; }
  VeskObjectClass* materialCollection() const override { return const_cast<BenchJobClass*>(this); }
  VeskObjectClass* boltCollection() const override { return nullptr; }
  IVeskTreatmentLibrary* GetTreatmentLibrary(SpanMaterialTypeSet) const override { return nullptr; }
  IVeskSteelMaterialLibrary* GetSteelMaterialLibrary() const override { return &p_Steel; }
  IVeskConcreteMaterialLibrary* GetConcreteMaterialLibrary() const override { return &p_Concrete; }

  std::unique_ptr<ConcreteMaterialClass> concrete;
  std::unique_ptr<SteelMaterialClass> bars;

 private:
  struct Concrete : IVeskConcreteMaterialLibrary {
    explicit Concrete(const BenchJobClass& job) : job(job) {}
    int numberOfMaterials() const override { return 1; }
    ConcreteMaterialClass* GetMaterial(int) const override { return job.concrete.get(); }
    const BenchJobClass& job;
  };
  struct Steel : IVeskSteelMaterialLibrary {
    explicit Steel(const BenchJobClass& job) : job(job) {}
    int numberOfMaterials() const override { return 1; }
    SteelMaterialClass* GetMaterial(int) const override { return job.bars.get(); }
    const BenchJobClass& job;
  };
  mutable Concrete p_Concrete{*this};
  mutable Steel p_Steel{*this};
};

// A job with F17 seasoned hardwood 240 x 45.
class TimberBenchJobClass : public VeskBaseModelClass, public IVeskJobModelServices, public IVeskMaterialLibraries {
 public:
  TimberBenchJobClass() : VeskBaseModelClass(nullptr) {
    hardwood = TimberMaterialClass::CreateMaterial(this);
    hardwood->setName(QStringLiteral("Hardwood"));
    hardwood->setTypeOfTimber(CST);
    depth = hardwood->dimensionsCollection()->CreateAndAddDepth();
    depth->setSize(240);
    width = hardwood->dimensionsCollection()->CreateAndAddWidth();
    width->setSize(45);
  }
  VeskRevisionClass* GetRevisionByName(const QString&) const override { return nullptr; }
  QString currentUserName() const override { return QString(); }
  MaterialCodeTypeSet materialCodeType() const override { return MaterialCodeTypeSet{}; }
  double allowableStress() const override { return 1.0; }
  VeskObjectClass* materialCollection() const override { return const_cast<TimberBenchJobClass*>(this); }
  VeskObjectClass* boltCollection() const override { return nullptr; }
  IVeskTreatmentLibrary* GetTreatmentLibrary(SpanMaterialTypeSet) const override { return nullptr; }
  IVeskTimberMaterialLibrary* GetTimberMaterialLibrary() const override { return &p_Timber; }

  std::unique_ptr<TimberMaterialClass> hardwood;
  DepthDimensionClass* depth = nullptr;
  WidthDimensionClass* width = nullptr;

 private:
  struct Timber : IVeskTimberMaterialLibrary {
    explicit Timber(const TimberBenchJobClass& job) : job(job) {}
    int numberOfMaterials() const override { return 1; }
    TimberMaterialClass* GetMaterial(int) const override { return job.hardwood.get(); }
    const TimberBenchJobClass& job;
  };
  mutable Timber p_Timber{*this};
};

// The concrete job with a steel library of one UB material.
class SteelBenchJobClass : public BenchJobClass {
 public:
  SteelBenchJobClass() {
    ub = std::make_unique<SteelMaterialClass>(this);
    ub->setName(QStringLiteral("UB"));
    ub->setTypeOfSteel(UB);
    SteelMaterialSizeClass* s = ub->CreateAndAddSize();
    s->setName(QStringLiteral("310UB40.4"));
    s->GetGrade(1)->setName(QStringLiteral("300"));
    beamcolumn_test::FillSpanSteelUB(*s);
  }
  IVeskSteelMaterialLibrary* GetSteelMaterialLibrary() const override { return &p_Ub; }
  std::unique_ptr<SteelMaterialClass> ub;

 private:
  struct Library : IVeskSteelMaterialLibrary {
    explicit Library(const SteelBenchJobClass& job) : job(job) {}
    int numberOfMaterials() const override { return 1; }
    SteelMaterialClass* GetMaterial(int) const override { return job.ub.get(); }
    const SteelBenchJobClass& job;
  };
  mutable Library p_Ub{*this};
};

// ---- members ----

// A dead load and live loads of combinations 2 .. combinations, in turn
// distributed and at points (kN/m, kN). The points are 1500 and 2500 mm
// in turn whatever the count: a point load at a place of its own adds
// check points, and 10 combinations with point loads at 3500 and 4500 mm
// too had 36 check points to 5 combinations' 29 (timber), so that bound
// measured both.
void AddBenchLoads(VeskCompMemberClass& m, int combinations, const QString& dead, double liveBase, double liveStep) {
  using concrete_beam_build::AddMemberLoad;
  AddMemberLoad(m, QStringLiteral("A"), QStringLiteral("U"), dead);
  for (int k = 2; k <= combinations; ++k)
    AddMemberLoad(m, QString::number(k), k % 2 ? QStringLiteral("P") : QStringLiteral("U"),
                  QString::number(liveBase + liveStep * k), k % 2 ? QString::number(k % 4 == 3 ? 1500 : 2500) : QString());
}

// Dead 10 kN/m, live 5 + k.
std::unique_ptr<VeskCompMemberClass> MakeConcreteMember(BenchJobClass& job, int combinations) {
  using namespace concrete_beam_build;
  auto m = MakeConcreteBeam(&job, QStringLiteral("4000 4000"));
  ReinforceConcreteBeam(*m);
  AddBenchLoads(*m, combinations, QStringLiteral("10"), 5, 1);
  return m;
}

// A member of the spans given, its restraints defined.
std::unique_ptr<VeskCompMemberClass> NewMember(VeskObjectClass& job, const QString& spans) {
  auto m = VeskCompMemberClass::CreateMember(&job);
  m->compData.BM_lengthXAxis = spans;
  m->RecalculateSpans(lat_XAxis);
  m->restraintData()->setIsDefined(true);
  return m;
}

// Dead 1 kN/m, live 0.5 + 0.1 k; the supports are F17 plates, so their
// crushing is checked too.
std::unique_ptr<VeskCompMemberClass> MakeTimberMember(TimberBenchJobClass& job, int combinations) {
  auto m = NewMember(job, QStringLiteral("3600 3600"));
  m->materialData()->setSpanMaterialType(smt_Timber);
  TimberDataClass* t = m->materialData()->timberData();
  t->setMaterial(job.hardwood.get());
  t->setMaterialGrade(job.hardwood->GetGradeByName(QStringLiteral("F17")));
  t->setMaterialDepth(job.depth);
  t->setMaterialWidth(job.width);
  for (int i = 1; i <= m->GetNumberOfMemberXYSupports(true); ++i) {
    VeskCompSupportMaterialClass* s = m->GetMemberXYSupport(true, i)->materialData();
    s->setMaterialType(smt_Timber);
    s->setTimberMaterial(job.hardwood.get());
    s->setTimberGrade(job.hardwood->GetGradeByName(QStringLiteral("F17")));
    s->setStructuralApplication(2);
  }
  AddBenchLoads(*m, combinations, QStringLiteral("1"), 0.5, 0.1);
  return m;
}

// The concrete members' loads; the beam bears on N32 concrete.
std::unique_ptr<VeskCompMemberClass> MakeSteelMember(SteelBenchJobClass& job, int combinations) {
  auto m = NewMember(job, QStringLiteral("4000 4000"));
  m->setMarkDesignMethod(dmt_LimitState);
  m->materialData()->setSpanMaterialType(smt_Steel);
  MemberSpanSteelDataClass* steel = m->materialData()->steelData();
  steel->SetNamesFromRecord(QStringLiteral("UB"), QStringLiteral("310UB40.4"), QStringLiteral("300"));
  steel->FixUp();
  for (int i = 1; i <= m->GetNumberOfMemberXYSupports(true); ++i) {
    VeskCompSupportMaterialClass* support = m->GetMemberXYSupport(true, i)->materialData();
    support->supportData.MaterialType = smt_Concrete;
    support->supportData.ConcreteGradeName.Assign(QStringLiteral("N32"));
    support->FixUp();
  }
  AddBenchLoads(*m, combinations, QStringLiteral("10"), 5, 1);
  return m;
}

// ---- sets and bounds, one template over the member maker ----

// count members of the maker in a job of their own; the job is declared
// first so that it outlives them.
template <class Job, std::unique_ptr<VeskCompMemberClass> (*Make)(Job&, int)>
struct MemberSet {
  Job job;
  VeskSystemDataClass settings{nullptr};
  std::vector<std::unique_ptr<VeskCompMemberClass>> members;
  MemberSet(int count, int combinations, int segments) {
    settings.compSystemData()->compData.NumberOfSegments = segments;
    for (int i = 0; i < count; ++i) members.push_back(Make(job, combinations));
  }

  // Every member calculated once; the number of halts.
  std::unique_ptr<int> CalculateAll() {
    auto halts = std::make_unique<int>(0);
    for (auto& m : members) {
      ClearInputErrors();
      m->compData.CalculateCriticalCase = false;
      CalculateCompMember(true, *m, &settings, nullptr);
      if (InputErrorCodes.Contains(icc_CalculationHalted)) ++*halts;
    }
    return halts;
  }
};

// The four sets the bounds compare: count members of 5 combinations and 8
// segments, twice the members, 10 combinations, 16 segments.
template <class Set>
struct BoundSets {
  explicit BoundSets(int count)
      : count(count), base(count, 5, 8), doubled(2 * count, 5, 8), combos(count, 10, 8), segmented(count, 5, 16) {}
  int count;
  Set base, doubled, combos, segmented;
};

// Times a member of the base set (median of 3 rounds in this thread's CPU
// time), pairs each other set with it over the rounds and prints the lines
// of the bounds.
template <class Set>
void PrintBounds(const char* kind, BoundSets<Set>& sets, int rounds) {
  const int halts = *sets.base.CalculateAll();
  // Every set once before the clock: a member's first calculation has no
  // results to clear and takes fresh memory, which no later one does.
  for (Set* s : {&sets.doubled, &sets.combos, &sets.segmented}) s->CalculateAll();
  std::vector<double> times;
  for (int r = 0; r < 3; ++r) times.push_back(ThreadTimeOf([&] { return sets.base.CalculateAll(); }));
  std::sort(times.begin(), times.end());
  const double perMember = times[1] * 1000 / sets.count;
  const auto paired = [&](Set& top) {
    return PairedMedian(rounds, [&] { return top.CalculateAll(); }, [&] { return sets.base.CalculateAll(); });
  };
  const double members = paired(sets.doubled), combinations = paired(sets.combos), segments = paired(sets.segmented);
  const auto verdict = [](bool met) { return met ? "met" : "NOT met"; };
  std::printf("calculate a two-span %s member: %.2f ms (at most 10: %s; halted: %d)\n", kind, perMember,
              verdict(perMember <= 10 && halts == 0), halts);
  std::printf("%s: %d members / %d, paired: %.2f (at most 2.1: %s)\n", kind, 2 * sets.count, sets.count, members,
              verdict(members <= 2.1));
  std::printf("%s: 10 combinations / 5, paired: %.2f (at most 2.2: %s; check points %d and %d)\n", kind,
              combinations, verdict(combinations <= 2.2), sets.combos.members[0]->calculationDataX()->numberOfCheckPoints(),
              sets.base.members[0]->calculationDataX()->numberOfCheckPoints());
  std::printf("%s: twice the segments, paired: %.2f (at most 2.5: %s)\n", kind, segments, verdict(segments <= 2.5));
}

using ConcreteSet = MemberSet<BenchJobClass, &MakeConcreteMember>;
using TimberSet = MemberSet<TimberBenchJobClass, &MakeTimberMember>;
using SteelSet = MemberSet<SteelBenchJobClass, &MakeSteelMember>;

// Each kind's sets are made once, outside the timed loop.
template <class Set>
void RunBounds(benchmark::State& state, const char* kind, int count, int rounds) {
  static BoundSets<Set> sets(count);
  for (auto _ : state) PrintBounds(kind, sets, rounds);
}
// Concrete in sets of 10 over 7 rounds, timber and UB in sets of 6 and 4
// over 9 rounds: timber and UB sets of 3 and 2 over 3 or 5 rounds gave
// ratios that moved by a tenth or more from run to run on a busy host, and
// concrete's 20 over 5 rounds paid for the larger ones.
void BM_ConcreteBounds(benchmark::State& state) { RunBounds<ConcreteSet>(state, "concrete", 10, 7); }
void BM_TimberBounds(benchmark::State& state) { RunBounds<TimberSet>(state, "timber", 6, 9); }
void BM_UBBounds(benchmark::State& state) { RunBounds<SteelSet>(state, "UB", 4, 9); }

BENCHMARK(BM_ConcreteBounds)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_TimberBounds)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_UBBounds)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
  VeskTuneAllocator();
  RegisterBeamColumnClasses();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
