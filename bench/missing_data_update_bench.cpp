// The span material repair: one Update with apply-to-all, and the list
// refresh that follows it, on 2,000 spans that miss one steel size against
// the same on 200 spans. The presenter only (no widgets); each round builds
// both jobs afresh outside the clock and times the two Updates back to back
// in this thread's CPU time. Linear work gives a ratio near 10, quadratic
// near 100; the target is at most 20.
#include <cstdio>
#include <memory>

#include "CompBenchApp.h"
#include "MemberSpanSteelData.h"
#include "PairedRounds.h"
#include "SteelMaterial.h"
#include "SteelMaterialGrade.h"
#include "SteelMaterialSize.h"
#include "VeskCompMaterialData.h"
#include "VeskCompMember.h"
#include "VeskCompMemberSpan.h"
#include "VeskCompModel.h"
#include "VeskCompUpdateMaterialDataPresenter.h"
#include "VeskJobModules.h"
#include "VeskMaterialCollection.h"
#include "VeskModel.h"
#include "VeskSteelMaterialCollection.h"
#include "VeskSystemData.h"

namespace {

constexpr int kRounds = 5;
constexpr int kSpansPerMember = 2;

// A job whose library has "Universal Beams" in 310UB32.0 and 310UB46.2 of
// grade 300, and members of two spans each naming 310UB40.4, which it lacks.
struct MissingSizeJob {
  explicit MissingSizeJob(int spans) {
    job.LoadJobLibraries(QString(), false, &settings, nullptr);
    SteelMaterialClass* ub = job.materialLibraries()->steelCollection()->CreateAndAddMaterial();
    ub->setName(QStringLiteral("Universal Beams"));
    ub->setTypeOfSteel(UB);
    for (const char* name : {"310UB32.0", "310UB46.2"}) {
      SteelMaterialSizeClass* size = ub->CreateAndAddSize();
      size->setName(QString::fromLatin1(name));
      size->setDepth(300);
      size->GetGrade(1)->setName(QStringLiteral("300"));
      size->GetGrade(1)->setGradeValues(300);
    }
    auto c = std::make_unique<VeskCompModelClass>(&job);
    comp = c.get();
    job.setModuleModel(jm_Comp, std::move(c));
    for (int n = 0; n < spans / kSpansPerMember; ++n) {
      VeskCompMemberClass* m = comp->CreateAndAddCompMember(false);
      m->setMarkName(QStringLiteral("B%1").arg(n + 1));
      m->compData.ApplyMaterialToAllSpans = false;
      for (int i = 0; i < kSpansPerMember; ++i) {
        VeskCompMemberSpanClass* s =
            m->CreateAndAddMemberSpan(true, TPoint3D{float(4000 * i), 0, 0}, TPoint3D{float(4000 * (i + 1)), 0, 0});
        s->CreateMaterialData();
        VeskCompMaterialDataClass* d = s->materialData();
        d->setSpanMaterialType(smt_Steel);
        d->steelData()->SetNamesFromRecord(QStringLiteral("Universal Beams"), QStringLiteral("310UB40.4"),
                                           QStringLiteral("300"));
        d->steelData()->FixUp();
      }
    }
    presenter = std::make_unique<VeskCompUpdateMaterialDataPresenter>(SpanMaterialUpdateDescriptor(), false);
    presenter->SetModel(comp, job.materialLibraries());
    presenter->Refresh();
  }
  VeskSystemDataClass settings{nullptr};
  VeskModelClass job{nullptr};
  VeskCompModelClass* comp = nullptr;
  std::unique_ptr<VeskCompUpdateMaterialDataPresenter> presenter;
};

// The Update the user presses once the size is preselected; the faulty
// count left after it.
int UpdateAll(MissingSizeJob& j) {
  j.presenter->Update();
  return j.presenter->itemCaptions().size();
}

}  // namespace

int main() {
  PrepareCompBench();
  PairedRatio ratio;
  int left = -1, listed = 0;
  for (int round = 0; round < kRounds; ++round) {
    MissingSizeJob large(2000), small(200);
    listed = large.presenter->itemCaptions().size();
    if (!large.presenter->canUpdate() || !small.presenter->canUpdate()) {
      std::printf("missing data update: the preselected size does not enable Update\n");
      return 1;
    }
    const double t = ThreadTimeOf([&] { return left = UpdateAll(large); });
    const double b = ThreadTimeOf([&] { return UpdateAll(small); });
    ratio.Add(t, b);
  }
  const double r = ratio.Median();
  std::printf("missing data update: %d faulty spans listed, %d left after the Update\n", listed, left);
  std::printf("span Update with apply-to-all, 2000 / 200 spans, paired: %.2f (at most 20.00: %s)\n", r,
              r <= 20.0 ? "met" : "NOT met");
  return 0;
}
