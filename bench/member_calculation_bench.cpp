// Calculating beam/column members through the engine: two-span reinforced
// concrete beams (4000 + 4000) with a dead load and live loads of their
// own combinations, about 40 check points each. Per member at most 10 ms;
// paired round by round: twice the members at most 2.1 times, 10
// combinations at most 2.2 times 5, twice the segments at most 2.5 times.
// Sets of 20 and 40 members keep the run short; the ratios are the same
// scaling as 100 and 200.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include "../beamcolumn/tests/engine/driver/ConcreteBeamBuild.h"
#include "CompMemberCalculation.h"
#include "ConcreteMaterial.h"
#include "MedianReporter.h"
#include "PairedRounds.h"
#include "SteelMaterial.h"
#include "SteelMaterialGrade.h"
#include "SteelMaterialSize.h"
#include "VeskBaseModel.h"
#include "VeskBeamColumnRegistration.h"
#include "VeskCompMember.h"
#include "VeskCompSystemData.h"
#include "VeskInputCheck.h"
#include "VeskJobModelServices.h"
#include "VeskMaterialLibraries.h"
#include "VeskMemory.h"
#include "VeskSystemData.h"

namespace {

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

// Dead 10 kN/m and live loads of combinations 2 .. combinations, in turn
// distributed and at points along both spans.
std::unique_ptr<VeskCompMemberClass> MakeMember(BenchJobClass& job, int combinations) {
  using namespace concrete_beam_build;
  auto m = MakeConcreteBeam(&job, QStringLiteral("4000 4000"));
  ReinforceConcreteBeam(*m);
  AddMemberLoad(*m, QStringLiteral("A"), QStringLiteral("U"), QStringLiteral("10"));
  for (int k = 2; k <= combinations; ++k)
    AddMemberLoad(*m, QString::number(k), k % 2 ? QStringLiteral("P") : QStringLiteral("U"), QString::number(5 + k),
                  k % 2 ? QString::number(500 * k) : QString());
  return m;
}

struct BenchSet {
  BenchJobClass job;
  VeskSystemDataClass settings{nullptr};
  std::vector<std::unique_ptr<VeskCompMemberClass>> members;
  BenchSet(int count, int combinations, int segments) {
    settings.compSystemData()->compData.NumberOfSegments = segments;
    for (int i = 0; i < count; ++i) members.push_back(MakeMember(job, combinations));
  }
};

BenchSet& Set(int count, int combinations, int segments) {
  static BenchSet base(20, 5, 8), doubled(40, 5, 8), combos(20, 10, 8), segmented(20, 5, 16);
  if (count == 40) return doubled;
  if (combinations == 10) return combos;
  if (segments == 16) return segmented;
  return base;
}

// Every member of the set calculated once; the number of halts.
std::unique_ptr<int> CalculateAll(BenchSet& set) {
  auto halts = std::make_unique<int>(0);
  for (auto& m : set.members) {
    ClearInputErrors();
    m->compData.CalculateCriticalCase = false;
    CalculateCompMember(true, *m, &set.settings, nullptr);
    if (InputErrorCodes.Contains(icc_CalculationHalted)) ++*halts;
  }
  return halts;
}

void BM_Calculate20(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(CalculateAll(Set(20, 5, 8)).get());
}
void BM_Calculate40(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(CalculateAll(Set(40, 5, 8)).get());
}

BENCHMARK(BM_Calculate20)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_Calculate40)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

double Paired(BenchSet& top, BenchSet& bottom) {
  return PairedMedian(5, [&] { return CalculateAll(top); }, [&] { return CalculateAll(bottom); });
}

}  // namespace

int main(int argc, char** argv) {
  VeskTuneAllocator();
  RegisterBeamColumnClasses();
  benchmark::Initialize(&argc, argv);
  MedianReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  auto& t = reporter.times;
  if (t.count("BM_Calculate20")) {
    const int halts = *CalculateAll(Set(20, 5, 8));
    const double perMember = t["BM_Calculate20"] / 20;
    std::printf("calculate a two-span member: %.2f ms (at most 10: %s; halted: %d)\n", perMember,
                perMember <= 10 && halts == 0 ? "met" : "NOT met", halts);
    const double members = Paired(Set(40, 5, 8), Set(20, 5, 8));
    const double combinations = Paired(Set(20, 10, 8), Set(20, 5, 8));
    const double segments = Paired(Set(20, 5, 16), Set(20, 5, 8));
    std::printf("40 members / 20, paired: %.2f (at most 2.1: %s)\n", members, members <= 2.1 ? "met" : "NOT met");
    std::printf("10 combinations / 5, paired: %.2f (at most 2.2: %s)\n", combinations,
                combinations <= 2.2 ? "met" : "NOT met");
    std::printf("twice the segments, paired: %.2f (at most 2.5: %s)\n", segments, segments <= 2.5 ? "met" : "NOT met");
  }
  benchmark::Shutdown();
  return 0;
}

// ---- A two-span sawn-timber member: F17 seasoned hardwood 240 x 45 over
// 3600 + 3600, under the same bounds: at most 10 ms a member, twice the
// members at most 2.1 times, 10 combinations at most 2.2 times 5, twice the
// segments at most 2.5 times. Sets of 3 and 6 members over 3 paired rounds
// keep this part near 3 s of CPU time.
#include <algorithm>

#include "TimberData.h"
#include "TimberGrade.h"
#include "TimberMaterial.h"
#include "VeskCompMaterialData.h"
#include "VeskCompSupport.h"
#include "VeskCompSupportMaterial.h"
#include "VeskDimensionsCollection.h"

namespace timber_bench {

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

// Dead 1 kN/m and live loads of combinations 2 .. combinations, in turn
// distributed and at points along both spans.
std::unique_ptr<VeskCompMemberClass> MakeTimberMember(TimberBenchJobClass& job, int combinations) {
  using concrete_beam_build::AddMemberLoad;
  auto m = VeskCompMemberClass::CreateMember(&job);
  m->compData.BM_lengthXAxis = QStringLiteral("3600 3600");
  m->RecalculateSpans(lat_XAxis);
  m->restraintData()->setIsDefined(true);
  m->materialData()->setSpanMaterialType(smt_Timber);
  TimberDataClass* t = m->materialData()->timberData();
  t->setMaterial(job.hardwood.get());
  t->setMaterialGrade(job.hardwood->GetGradeByName(QStringLiteral("F17")));
  t->setMaterialDepth(job.depth);
  t->setMaterialWidth(job.width);
  // The supports are F17 plates, so their crushing is checked too.
  for (int i = 1; i <= m->GetNumberOfMemberXYSupports(true); ++i) {
    VeskCompSupportMaterialClass* s = m->GetMemberXYSupport(true, i)->materialData();
    s->setMaterialType(smt_Timber);
    s->setTimberMaterial(job.hardwood.get());
    s->setTimberGrade(job.hardwood->GetGradeByName(QStringLiteral("F17")));
    s->setStructuralApplication(2);
  }
  AddMemberLoad(*m, QStringLiteral("A"), QStringLiteral("U"), QStringLiteral("1"));
  for (int k = 2; k <= combinations; ++k)
    AddMemberLoad(*m, QString::number(k), k % 2 ? QStringLiteral("P") : QStringLiteral("U"),
                  QString::number(0.5 + 0.1 * k), k % 2 ? QString::number(500 * k) : QString());
  return m;
}

struct TimberBenchSet {
  TimberBenchJobClass job;
  VeskSystemDataClass settings{nullptr};
  std::vector<std::unique_ptr<VeskCompMemberClass>> members;
  TimberBenchSet(int count, int combinations, int segments) {
    settings.compSystemData()->compData.NumberOfSegments = segments;
    for (int i = 0; i < count; ++i) members.push_back(MakeTimberMember(job, combinations));
  }
};

TimberBenchSet& TimberSet(int count, int combinations, int segments) {
  static TimberBenchSet base(3, 5, 8), doubled(6, 5, 8), combos(3, 10, 8), segmented(3, 5, 16);
  if (count == 6) return doubled;
  if (combinations == 10) return combos;
  if (segments == 16) return segmented;
  return base;
}

std::unique_ptr<int> CalculateTimber(TimberBenchSet& set) {
  auto halts = std::make_unique<int>(0);
  for (auto& m : set.members) {
    ClearInputErrors();
    m->compData.CalculateCriticalCase = false;
    CalculateCompMember(true, *m, &set.settings, nullptr);
    if (InputErrorCodes.Contains(icc_CalculationHalted)) ++*halts;
  }
  return halts;
}

void BM_CalculateTimber(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(CalculateTimber(TimberSet(3, 5, 8)).get());
}

// The paired ratios once, printed beside the concrete members' lines.
void BM_TimberScaling(benchmark::State& state) {
  for (auto _ : state) {
    const auto paired = [](TimberBenchSet& top, TimberBenchSet& bottom) {
      return PairedMedian(3, [&] { return CalculateTimber(top); }, [&] { return CalculateTimber(bottom); });
    };
    const int halts = *CalculateTimber(TimberSet(3, 5, 8));
    // This thread's CPU time, as the paired rounds take it.
    std::vector<double> rounds;
    for (int i = 0; i < 3; ++i)
      rounds.push_back(ThreadTimeOf([] { return CalculateTimber(TimberSet(3, 5, 8)); }) * 1000 / 3);
    std::sort(rounds.begin(), rounds.end());
    const double perMember = rounds[1];
    const double members = paired(TimberSet(6, 5, 8), TimberSet(3, 5, 8));
    const double combinations = paired(TimberSet(3, 10, 8), TimberSet(3, 5, 8));
    const double segments = paired(TimberSet(3, 5, 16), TimberSet(3, 5, 8));
    std::printf("calculate a two-span timber member: %.2f ms (at most 10: %s; halted: %d)\n", perMember,
                perMember <= 10 && halts == 0 ? "met" : "NOT met", halts);
    std::printf("timber 6 members / 3, paired: %.2f (at most 2.1: %s)\n", members, members <= 2.1 ? "met" : "NOT met");
    std::printf("timber 10 combinations / 5, paired: %.2f (at most 2.2: %s)\n", combinations,
                combinations <= 2.2 ? "met" : "NOT met");
    std::printf("timber twice the segments, paired: %.2f (at most 2.5: %s)\n", segments,
                segments <= 2.5 ? "met" : "NOT met");
  }
}

BENCHMARK(BM_CalculateTimber)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_TimberScaling)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace timber_bench
// Two-span steel members: 310UB40.4 grade 300 (4000 + 4000) in limit
// state with the concrete members' loads, under the same bounds: per member
// at most 10 ms; paired, twice the members at most 2.1 times, 10
// combinations at most 2.2 times 5, twice the segments at most 2.5 times.
// Sets of 2 and 4 members keep the whole case near 2 s.
#include "../beamcolumn/tests/SpanSteelTestSupport.h"
#include "MemberSpanSteelData.h"

namespace {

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

std::unique_ptr<VeskCompMemberClass> MakeSteelMember(SteelBenchJobClass& job, int combinations) {
  using namespace concrete_beam_build;
  auto m = VeskCompMemberClass::CreateMember(&job);
  m->compData.BM_lengthXAxis = QStringLiteral("4000 4000");
  m->RecalculateSpans(lat_XAxis);
  m->restraintData()->setIsDefined(true);
  m->setMarkDesignMethod(dmt_LimitState);
  m->materialData()->setSpanMaterialType(smt_Steel);
  MemberSpanSteelDataClass* steel = m->materialData()->steelData();
  steel->SetNamesFromRecord(QStringLiteral("UB"), QStringLiteral("310UB40.4"), QStringLiteral("300"));
  steel->FixUp();
  // The beam bears on N32 concrete, as the concrete members do.
  for (int i = 1; i <= m->GetNumberOfMemberXYSupports(true); ++i) {
    VeskCompSupportMaterialClass* support = m->GetMemberXYSupport(true, i)->materialData();
    support->supportData.MaterialType = smt_Concrete;
    support->supportData.ConcreteGradeName.Assign(QStringLiteral("N32"));
    support->FixUp();
  }
  AddMemberLoad(*m, QStringLiteral("A"), QStringLiteral("U"), QStringLiteral("10"));
  for (int k = 2; k <= combinations; ++k)
    AddMemberLoad(*m, QString::number(k), k % 2 ? QStringLiteral("P") : QStringLiteral("U"), QString::number(5 + k),
                  k % 2 ? QString::number(500 * k) : QString());
  return m;
}

// The job comes first so that it outlives the members.
struct SteelJobHolder {
  SteelBenchJobClass steelJob;
};
struct SteelBenchSet : SteelJobHolder, BenchSet {
  SteelBenchSet(int count, int combinations, int segments) : BenchSet(0, combinations, segments) {
    for (int i = 0; i < count; ++i) members.push_back(MakeSteelMember(steelJob, combinations));
  }
};

// Timed and bounded in one pass, printed as the concrete members' lines are.
void BM_SteelTwoSpanBounds(benchmark::State& state) {
  SteelBenchSet base(2, 5, 8), doubled(4, 5, 8), combos(2, 10, 8), segmented(2, 5, 16);
  for (auto _ : state) {
    const int halts = *CalculateAll(base);
    std::vector<double> rounds;
    for (int r = 0; r < 3; ++r) rounds.push_back(ThreadTimeOf([&] { return CalculateAll(base); }));
    std::nth_element(rounds.begin(), rounds.begin() + 1, rounds.end());
    const double perMember = rounds[1] * 1000 / 2;
    const double members = Paired(doubled, base), combinations = Paired(combos, base),
                 segments = Paired(segmented, base);
    std::printf("calculate a two-span UB member: %.2f ms (at most 10: %s; halted: %d)\n", perMember,
                perMember <= 10 && halts == 0 ? "met" : "NOT met", halts);
    std::printf("UB: 4 members / 2, paired: %.2f (at most 2.1: %s)\n", members, members <= 2.1 ? "met" : "NOT met");
    std::printf("UB: 10 combinations / 5, paired: %.2f (at most 2.2: %s)\n", combinations,
                combinations <= 2.2 ? "met" : "NOT met");
    std::printf("UB: twice the segments, paired: %.2f (at most 2.5: %s)\n", segments,
                segments <= 2.5 ? "met" : "NOT met");
  }
}
BENCHMARK(BM_SteelTwoSpanBounds)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
