// A cantilever made as a user makes one, over the default libraries read
// from disk, saved and opened again by a fresh reader, and its critical
// calculation printed to PDF: the moment working read back from the page
// adds up line by line.
//
// 310UB40.4 grade 300, "r -2700": fixed at its root, free at the tip, the
// root marked fully restrained, 10 kN on the top flange at the tip;
// combination 1 (1.35G): M* = 1.35 x 10 x 2.7 = 36.45 kNm at the root.
// AS 4100 Cl 5.6: segment FU, kt 1 (Table 5.6.3(1)), kl 2.0 (a top-flange
// load on a segment with a free end, Table 5.6.3(2)), kr 1: le = 5400 mm.
// Ms = 320 x 632 655 / 1e6 = 202.45 kNm (Cl 5.2.1; the library's Iy 7.646e6,
// J 156 558, Iw 1.650e11). Mo = sqrt((pi^2 E Iy / le^2)(G J + pi^2 E Iw /
// le^2)) = 110.74 kNm (eqn 5.6.1.1(3)); alpha_s = 0.6 (sqrt((Ms/Mo)^2 + 3) -
// Ms/Mo) = 0.414 (eqn 5.6.1.1(2)); alpha_m 1.25 (Table 5.6.2, a point load
// at the free end); Mb = min(1.25 x 0.414 x 202.45, Ms) = 104.8 kNm
// (eqn 5.6.1.1(1)). The free end's rule (Cl 5.6.2): Mob = alpha_m Mo =
// 138.43, alpha_s 0.483, Mb' = 0.4826 x 202.45 = 97.71 kNm < 104.8: adopted;
// phi Mb = 87.9 kNm and 36.45 / 87.9 = 0.41.
#include <gtest/gtest.h>

#include <QDir>

#include "../../../beamcolumn/tests/engine/driver/ConcreteBeamBuild.h"
#include "../../../beamcolumn/tests/support/FreeEndWorking.h"
#include "CheckPointCombinationData.h"
#include "CombinationSteelProperties4100.h"
#include "CompReportDrawers.h"
#include "DefaultMaterialData.h"
#include "MemberSpanSteelData.h"
#include "ReportsTestSupport.h"
#include "SteelSupportGrade.h"
#include "VeskBeamColumnRegistration.h"
#include "VeskCompCalculationData.h"
#include "VeskCompCheckPoint.h"
#include "VeskCompMaterialData.h"
#include "VeskCompMember.h"
#include "VeskCompMemberRestraint.h"
#include "VeskCompModel.h"
#include "VeskCompSupport.h"
#include "VeskCompSupportMaterial.h"
#include "VeskInputCheck.h"
#include "VeskMaterialCollection.h"
#include "VeskModel.h"
#include "VeskReportSelection.h"
#include "VeskSteelMaterialCollection.h"

using namespace reports_test;

namespace {

class PrintedCantileverTest : public ::testing::Test, public ReportRunFixture {
 protected:
  void SetUp() override {
    RegisterBeamColumnClasses();
    RegisterCompReportDrawers(table);
    folder = dir.path() + QStringLiteral("/job/");
    db = dir.path() + QStringLiteral("/database/");
    QDir().mkpath(folder);
    QDir().mkpath(db);
    CreateDefaultLibraryFiles(db);
    settings.setDataBaseSystemPath(db);
  }
  void TearDown() override { ClearInputErrors(); }

  // The cantilever "r -2700" made on a new job, saved and opened again.
  VeskCompMemberClass* MadeAndReopened() {
    std::unique_ptr<VeskModelClass> made = CreateModel(nullptr, &settings, nullptr, QStringLiteral("Job"), folder, db);
    auto* comp = dynamic_cast<VeskCompModelClass*>(made->compModel());
    VeskCompMemberClass* m = comp->CreateAndAddCompMember(false);
    m->setMarkName(QStringLiteral("C1"));
    m->compData.BM_lengthXAxis = QStringLiteral("r -2700");
    m->RecalculateSpans(lat_XAxis);
    m->restraintData()->setIsDefined(true);
    SteelSupportGradeClass* bearing = made->materialLibraries()->steelCollection()->GetGrade(1);
    for (int i = 1; i <= m->GetNumberOfMemberXYSupports(true); ++i) {
      VeskCompSupportMaterialClass* s = m->GetMemberXYSupport(true, i)->material();
      s->setMaterialType(smt_Steel);
      s->setSteelGrade(bearing);
    }
    VeskCompMaterialDataClass* d = m->materialData();
    d->setSpanMaterialType(smt_Steel);
    d->steelData()->SetNamesFromRecord(QStringLiteral("Universal Beams"), QStringLiteral("310UB40.4"),
                                       QStringLiteral("300"));
    d->steelData()->FixUp();
    concrete_beam_build::AddMemberLoad(*m, QStringLiteral("A"), QStringLiteral("P"), QStringLiteral("10"),
                                       QStringLiteral("2700"));
    m->RecalculateRestraints();
    VeskCompMemberRestraintClass* root = m->GetRestraintOnDistance(1, 0);
    EXPECT_NE(root, nullptr);
    if (root) {
      root->setTopType(mrt_Full);
      root->setBottomType(mrt_Full);
    }
    made->SaveToFileAll(folder + QStringLiteral("Job"), nullptr);
    made.reset();
    job = LoadJobModel(false, db, QString(), &settings, nullptr, nullptr, QStringLiteral("Job"), folder);
    comp = job ? dynamic_cast<VeskCompModelClass*>(job->compModel()) : nullptr;
    if (!comp || comp->numberOfMembers() != 1) return nullptr;
    auto* back = dynamic_cast<VeskCompMemberClass*>(comp->GetMember(1));
    back->setCurrPrintToComps(true);
    back->compData.ValidateMaterials = true;
    back->SetToCalculate();
    return back;
  }
  QString PrintCritical() {
    settings.systemData.PrintingJobSummary = true;
    AddItem(rt_Comp, rt_CompCriticalCalculation, QStringLiteral("Critical calculations"));
    TReportRun run = NewRun();
    run.model = job.get();
    EXPECT_TRUE(PrintReportPasses(screen, run, false, table));
    QString text;
    for (const QString& page : ReadPdf(PdfPath()).texts) text += page;
    return text;
  }

  QString folder, db;
  std::unique_ptr<VeskModelClass> job;
  VeskCompModelClass* comp = nullptr;
};

}  // namespace

TEST_F(PrintedCantileverTest, TheFreeEndWorkingOnThePageAddsUp) {
  VeskCompMemberClass* c1 = MadeAndReopened();
  ASSERT_TRUE(c1);
  const QString text = PrintCritical();
  ASSERT_TRUE(c1->calculated()) << text.toStdString();
  const std::optional<free_end_working::Working> w = free_end_working::Read(text);
  ASSERT_TRUE(w) << text.toStdString();
  EXPECT_EQ(free_end_working::Faults(*w), QStringList()) << text.toStdString();
  // The hand values of the head of this file, as printed.
  const struct {
    const char* name;
    free_end_working::Number printed;
    double hand;
  } rows[] = {{"Ms", w->Ms, 202.45},  {"Mo", w->Mo, 110.74},     {"alpha_s", w->as, 0.414},
              {"alpha_m", w->am, 1.25}, {"Mb", w->Mb, 104.8},       {"Mob", w->Mob, 138.43},
              {"alpha_s free", w->asFree, 0.483}, {"Mb'", w->MbFree, 97.71}, {"phi Mb", w->phiMb, 87.94},
              {"M*", w->Mm, -36.45},  {"ratio", w->ratio, 0.41}};
  for (const auto& r : rows)
    EXPECT_NEAR(r.printed.value, r.hand, r.printed.half + 1e-9 + 0.0005 * std::fabs(r.hand)) << r.name;
  EXPECT_TRUE(w->adopted);
  const QString flat = free_end_working::Flat(text);
  EXPECT_TRUE(flat.contains(QStringLiteral("[FU]"))) << text.toStdString();
  EXPECT_TRUE(flat.contains(QStringLiteral("Le=5400mm"))) << text.toStdString();
  EXPECT_TRUE(flat.contains(QStringLiteral("=2.00(CalculatedfromAS4100,Table5.6.3(2))"))) << text.toStdString();
  EXPECT_FALSE(flat.contains(QStringLiteral("Mob=0.0"))) << text.toStdString();
}
