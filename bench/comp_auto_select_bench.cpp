// The automatic size search on a two-span timber member (F17 seasoned
// hardwood, 3600 + 3600, a dead load no size carries) over 10 depths x 6
// widths = 60 combinations with the real engine, against the same 60 sizes
// put in by hand and calculated: at most 1.2 times. Rounds alternate the
// search and the bare calculations in one run; the figure is the median of
// five rounds' ratios.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

#include "../beamcolumn/tests/engine/driver/ConcreteBeamBuild.h"
#include "CompMemberCalculation.h"
#include "PairedRounds.h"
#include "TimberData.h"
#include "TimberGrade.h"
#include "TimberMaterial.h"
#include "VeskBaseModel.h"
#include "VeskBeamColumnRegistration.h"
#include "VeskCompAutoSelect.h"
#include "VeskCompAutoSizeSearch.h"
#include "VeskCompCommonDataCollection.h"
#include "VeskCompMaterialData.h"
#include "VeskCompMember.h"
#include "VeskCompModel.h"
#include "VeskCompSupport.h"
#include "VeskCompSupportMaterial.h"
#include "VeskDimensionsCollection.h"
#include "VeskInputCheck.h"
#include "VeskJobModelServices.h"
#include "VeskMaterialLibraries.h"
#include "VeskMemory.h"
#include "VeskSystemData.h"
#include "VeskTimberLamination.h"

namespace {

// A job with F17 seasoned hardwood in 10 depths and 6 widths.
class TimberJobClass : public VeskBaseModelClass, public IVeskJobModelServices, public IVeskMaterialLibraries {
 public:
  TimberJobClass() : VeskBaseModelClass(nullptr) {
    hardwood = TimberMaterialClass::CreateMaterial(this);
    hardwood->setName(QStringLiteral("Hardwood"));
    hardwood->setTypeOfTimber(CST);
    // 10 depths here and 6 widths below give the 60 combinations that the verdict checks for.
    for (double d : {70, 90, 120, 140, 170, 190, 240, 250, 280, 290})
      hardwood->dimensionsCollection()->CreateAndAddDepth()->setSize(d);
    for (double b : {35, 45, 70, 90, 120, 140}) hardwood->dimensionsCollection()->CreateAndAddWidth()->setSize(b);
    single = std::make_unique<VeskTimberLaminationClass>(this);
    single->setLaminationType(lt_Nailed);
    single->setLaminationFactor(1);
  }
  VeskRevisionClass* GetRevisionByName(const QString&) const override { return nullptr; }
  QString currentUserName() const override { return QString(); }
  MaterialCodeTypeSet materialCodeType() const override { return MaterialCodeTypeSet{}; }
  double allowableStress() const override { return 1.0; }
  // The job answers as its own material collection; the cast is needed because the method is const
  // but hands out a changeable object.
  VeskObjectClass* materialCollection() const override { return const_cast<TimberJobClass*>(this); }
  VeskObjectClass* boltCollection() const override { return nullptr; }
  IVeskTreatmentLibrary* GetTreatmentLibrary(SpanMaterialTypeSet) const override { return nullptr; }
  IVeskTimberMaterialLibrary* GetTimberMaterialLibrary() const override { return &p_Timber; }

  std::unique_ptr<TimberMaterialClass> hardwood;
  std::unique_ptr<VeskTimberLaminationClass> single;

 private:
  // A library of one material and one lamination: the index and the type asked for are ignored, so
  // every request gets the job's own objects. It reads them at each call and owns neither.
  struct Timber : IVeskTimberMaterialLibrary {
    explicit Timber(const TimberJobClass& job) : job(job) {}
    int numberOfMaterials() const override { return 1; }
    TimberMaterialClass* GetMaterial(int) const override { return job.hardwood.get(); }
    VeskTimberLaminationClass* GetLaminationByType(LaminationTypeSet) const override { return job.single.get(); }
    const TimberJobClass& job;
  };
  // Mutable because the const GetTimberMaterialLibrary hands out a plain pointer to it.
  mutable Timber p_Timber{*this};
};

// The order of the members matters: the model is given the job's address, so the job is built
// before it and destroyed after it. The pointers member and setup own nothing.
struct SearchSet {
  TimberJobClass job;
  VeskSystemDataClass settings{nullptr};
  VeskCompModelClass model{&job};
  VeskCompMemberClass* member = nullptr;
  VeskCompAutoSelectClass* setup = nullptr;
  int calculations = 0;

  SearchSet() {
    auto library = std::make_unique<VeskCompCommonDataCollectionClass>(&model);
    library->SetDefaults();
    // Fetched before the library is moved into the model; the move passes on ownership and leaves
    // the object where it is, so the pointer stays good.
    setup = library->GetAutoSelectByType(ast_Timber);
    model.setCommonDataCollection(std::move(library));
    // Depth then width, nothing else.
    for (int i = 1; i <= setup->numberOfAutoSelectItems(); ++i) {
      VeskCompAutoSelectItemClass* item = setup->GetAutoSelectItem(i);
      // Sets the flag both ways, so an item that the defaults had switched on is switched off
      // unless it is the depth or the width.
      item->setApply(item->selectType() == asit_TimberDepth || item->selectType() == asit_TimberWidth);
    }
    member = model.CreateAndAddCompMember(false);
    member->setMarkName(QStringLiteral("B1"));
    member->compData.BM_lengthXAxis = QStringLiteral("3600 3600");
    // The spans are worked out from the length text, so this follows setting it and comes before
    // the loop over the supports below.
    member->RecalculateSpans(lat_XAxis);
    member->restraintData()->setIsDefined(true);
    member->compData.CalculateCriticalCase = false;
    member->materialData()->setSpanMaterialType(smt_Timber);
    TimberDataClass* t = member->materialData()->timberData();
    t->setMaterial(job.hardwood.get());
    t->setMaterialGrade(job.hardwood->GetGradeByName(QStringLiteral("F17")));
    // Only a starting size: Bare sets the depth and width itself for each combination.
    t->setMaterialDepth(job.hardwood->dimensionsCollection()->GetDepth(1));
    t->setMaterialWidth(job.hardwood->dimensionsCollection()->GetWidth(1));
    member->materialData()->timberData()->setLamination(job.single.get());
    for (int i = 1; i <= member->GetNumberOfMemberXYSupports(true); ++i) {
      VeskCompSupportMaterialClass* s = member->GetMemberXYSupport(true, i)->materialData();
      s->setMaterialType(smt_Timber);
      s->setTimberMaterial(job.hardwood.get());
      s->setTimberGrade(job.hardwood->GetGradeByName(QStringLiteral("F17")));
    }
    // 200 kN/m over 3.6 m: no sawn size of the list carries it.
    concrete_beam_build::AddMemberLoad(*member, QStringLiteral("A"), QStringLiteral("U"), QStringLiteral("200"));
    model.setCurrentMember(member);
  }
  // The outcome is returned on the heap for ThreadTimeOf to hold. The search object is local, so
  // its count is copied to calculations before it goes, and its destruction falls inside the timed
  // work.
  std::unique_ptr<int> Search() {
    VeskCompAutoSizeSearch search(&model, member, setup, &settings);
    auto outcome = std::make_unique<int>(search.Run());
    calculations = search.calculations();
    return outcome;
  }
  // The same combinations put in by hand, each calculated once.
  std::unique_ptr<int> Bare() {
    // This changes the member itself and leaves it at the last depth and width, from which the
    // next round's Search starts.
    TimberDataClass* t = member->materialData()->timberData();
    VeskDimensionsCollectionClass* sizes = job.hardwood->dimensionsCollection();
    int count = 0;
    for (int w = 1; w <= sizes->numberOfWidths(); ++w)
      for (int d = 1; d <= sizes->numberOfDepths(); ++d) {
        t->setMaterialDepth(sizes->GetDepth(d));
        t->setMaterialWidth(sizes->GetWidth(w));
        // Asked for again after each change of size, so that every pass is a calculation of the
        // new size; the input errors are cleared too, so each size starts with an empty list.
        member->SetToCalculate();
        ClearInputErrors();
        model.CalculateMember(nullptr, member, true, true, &settings, nullptr);
        ++count;
      }
    return std::make_unique<int>(count);
  }
};

void BM_SearchAgainstBareCalculations(benchmark::State& state) {
  // Built once, inside the benchmark, because its model and member need the classes that main
  // registers first.
  static SearchSet set;
  for (auto _ : state) {
    set.Search();  // first calculations take fresh memory
    // Read after the warming search, since calculations is 0 until a search has run.
    const int n = set.calculations;
    // Each round runs the search first and the bare calculations second. With five ratios of 1.02,
    // 1.30, 1.05, 1.08 and 0.99 the median is the third in order, 1.05, so the one slow round does
    // not count.
    const double ratio = PairedMedian(5, [&] { return set.Search(); }, [&] { return set.Bare(); });
    // The count is part of the verdict: a search that ended after 12 sizes would give a ratio near
    // 12 / 60 = 0.2 and seem well within the limit.
    std::printf("search over %d combinations / %d bare calculations, paired: %.2f (at most 1.2: %s)\n", n, n, ratio,
                n == 60 && ratio <= 1.2 ? "met" : "NOT met");
  }
}

// One iteration is enough, as the body repeats its own rounds. The time the console shows is
// therefore for six searches and five bare passes together, not for one search.
BENCHMARK(BM_SearchAgainstBareCalculations)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
  VeskTuneAllocator();
  // Must come before the benchmarks run, as SearchSet is built during them.
  RegisterBeamColumnClasses();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
