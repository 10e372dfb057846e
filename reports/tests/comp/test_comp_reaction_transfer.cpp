// A column that takes a beam's reaction as its axial load, and the footing
// under it, on a job made as a user makes it: each case of the reaction
// reaches the column in its own case, the column's self weight stays in G,
// and the footing takes each case and prints where its load comes from.
#include <gtest/gtest.h>

#include <poppler-qt6.h>

#include <memory>
#include <optional>

#include "../../../footing/tests/FootingTestSoil.h"
#include "CompJobRoadFixture.h"
#include "DodeDizuLoadCollection.h"
#include "DodeDizuMember.h"
#include "DodeDizuMemberLoad.h"
#include "DodeDizuModel.h"
#include "DodeDizuRegistration.h"
#include "DodeDizuReportPages.h"
#include "DodeDizuSoilStrataData.h"
#include "VeskCompCommonLCFactorsCollection.h"
#include "VeskCompLoadCombinationFactors.h"
#include "VeskCompMemberLoad.h"

using namespace reports_test;

namespace {

// R1: 250UB31.4 over 6000 on pins, its self weight (31.4 kg/m, 0.308
// kN/m) and 0.9 kN/m of G, G 1.208 kN/m in all, and Q 1.5 kN/m: R = w L / 2,
// G 3.624 and Q 4.50 kN. C1: 200UC46.2 4000 high, its self weight 46.2 x
// 9.81 x 4 / 1000 = 1.813 kN, and R1's reaction 1 as its axial load in
// every combination ("All"). By hand, C1's axial load unfactored:
//   G = 3.624 + 1.813 = 5.437 kN, Q = 4.50 kN;
// factored: 1.35G = 7.34 kN, 1.2G + 1.5Q = 6.52 + 6.75 = 13.27 kN.
// F1 under C1 takes G 5.44 and Q 4.50 kN: 1.2 x 5.44 + 1.5 x 4.50 = 13.27.
class ReactionTransferTest : public JobRoadPrintFixture {
 protected:
  void SetUp() override {
    JobRoadPrintFixture::SetUp();
    RegisterFootingClasses();
    table.SetDrawer(rt_FootAllCalculation, [this](TReportRun& run, VeskReportSelectItemClass&) {
      if (auto* foot = dynamic_cast<DodeDizuModelClass*>(job->footModel())) PrintFootCalculations(run, *foot, nullptr, false);
    });
  }
  void MakeJob() {
    AddColumnOnBeam(QStringLiteral("C1"));
    auto* foot = dynamic_cast<DodeDizuModelClass*>(made->footModel());
    ASSERT_NE(foot, nullptr);
    foot->setMarkDesignMethod(dmt_LimitState);
    foot->soilStrataData()->CreateDefaultData();
    auto* f1 = static_cast<DodeDizuMemberClass*>(foot->CreateAndAddMember(false));
    f1->setMarkName(QStringLiteral("F1"));
    f1->setPrintToComps(true);
    f1->setFootSoil(footing_test::TestSoil(*foot->soilStrataData(), 150, 20, 30));
    f1->setFootingType(est_Square);
    f1->setFoundingDepth(600);
    f1->setFootingDepth(600);
    f1->setMinBredth(600);
    DodeDizuMemberLoadClass* c1Load = f1->CreateAndAddLoadCollection()->CreateAndAddMemberLoad();
    c1Load->setMarkName(QStringLiteral("C1"));
    c1Load->setReactionNumber(2);
    c1Load->setUseAxialForce(true);
  }
  DodeDizuModelClass& Foot() const { return *dynamic_cast<DodeDizuModelClass*>(job->footModel()); }
  void SelectReactions() {
    VeskReportSelectItemClass* item = AddItem(rt_Comp, rt_CompReactions, QStringLiteral("Reaction summary"));
    for (ReportTypeSet t : {rt_CompReactionsF, rt_CompReactionsUF}) {
      VeskReportSelectItemClass* c = item->CreateAndAddSelectItem(QStringLiteral("App"), ReportTypeName(t), t);
      c->setActiveItem(true);
      c->setSelected(true);
      c->setPrintToReport(true);
    }
    settings.reportSelect()->UpdateReportItemList();
  }
};

TEST_F(ReactionTransferTest, EachCaseOfTheReactionReachesTheColumnAndItsFooting) {
  MakeJob();
  ASSERT_TRUE(Reopen());
  // The marks calculated as printing does; then the reaction summaries.
  Print({rt_CompCriticalCalculation});
  NextPrint();
  SelectReactions();
  const QString text = Print({});
  VeskCompMemberClass* c1 = Mark(2);
  ASSERT_TRUE(c1->calculated()) << text.toStdString();
  const VeskCompAppliedLCFactorsCollectionClass* headings = c1->appliedLCFactorsCollection();
  ASSERT_NE(headings, nullptr);
  const VeskCompLoadCombinationFactorsClass* g = headings->GetLoadCombinationFactorsByCombinationNumber(1);
  const VeskCompLoadCombinationFactorsClass* gq = headings->GetLoadCombinationFactorsByCombinationNumber(2);
  ASSERT_TRUE(g && gq);
  EXPECT_NEAR(g->elasticAxialLoad(), -5.437, 0.001);
  EXPECT_NEAR(gq->elasticAxialLoad(), -5.437 - 4.5, 0.001);
  EXPECT_NEAR(g->actualAxialLoad(), -1.35 * 5.437, 0.002);
  EXPECT_NEAR(gq->actualAxialLoad(), -(1.2 * 5.437 + 1.5 * 4.5), 0.002);
  // Each summary's rows of C1: its DL row is G, its BC2 row the live part.
  const QString flat = free_end_working::Flat(text);
  for (const char* row : {"C1200UC46.24000VerticalDL-5.44", "VerticalBC2-4.50", "C1200UC46.24000L.S.VerticalDL-7.34",
                          "VerticalBC2-6.75"})
    EXPECT_TRUE(flat.contains(QLatin1String(row))) << row << "\n" << text.toStdString();

  // F1 takes each case of C1's reaction.
  Foot().UpdateReactionData(&Comp());
  DodeDizuMemberClass* f1 = static_cast<DodeDizuMemberClass*>(Foot().GetMember(1));
  const DodeDizuLoadCollectionClass* set = f1->GetLoadCollection(1);
  const DodeDizuMemberLoadClass* load = set->GetMemberLoad(1);
  ASSERT_TRUE(load->memberLoadData.CompCalculated);
  ASSERT_GE(load->gravityShares.size(), 2u);
  EXPECT_NEAR(load->gravityShares[0].dead, 5.437, 0.001);
  EXPECT_NEAR(load->gravityShares[0].live, 0, 1e-9);
  EXPECT_NEAR(load->gravityShares[1].dead, 5.437, 0.001);
  EXPECT_NEAR(load->gravityShares[1].live, 4.5, 0.001);
  EXPECT_NEAR(set->GetCombinationData(2)->combinationData.TotalGForce, 1.2 * 5.437 + 1.5 * 4.5, 0.002);
  // Its page breaks the applied load down by where it comes from.
  f1->setCurrPrintToComps(true);
  f1->Calculate(true, true, false, &settings, nullptr);
  NextPrint();
  AddItem(rt_Foot, rt_FootAllCalculation, QStringLiteral("Footing calculations"));
  TReportRun run = NewRun();
  run.model = job.get();
  PrintReportPasses(screen, run, false, table);
  const QString foot = ReadPdf(PdfPath()).texts.join(QString());
  ASSERT_TRUE(f1->calculated()) << foot.toStdString();
  const QString footFlat = free_end_working::Flat(foot);
  for (const char* line : {"fromC1reaction2:1.35xG5.44=7.34kN", "fromC1reaction2:1.20xG5.44+1.50xQ4.50=13.3kN"})
    EXPECT_TRUE(footFlat.contains(QLatin1String(line))) << line << "\n" << foot.toStdString();
}

}  // namespace

// What the column's pages and the reaction summaries print stands clear of
// what stands beside it: the reaction heading of its axial load column,
// and the column self weight's value and total.
TEST_F(ReactionTransferTest, HeadingsAndLoadTextsStandClearOfEachOther) {
  MakeJob();
  ASSERT_TRUE(Reopen());
  Print({rt_CompCriticalCalculation});
  NextPrint();
  SelectReactions();
  AddItem(rt_Comp, rt_CompCriticalCalculation, ReportTypeName(rt_CompCriticalCalculation));
  TReportRun run = NewRun();
  run.model = job.get();
  ASSERT_TRUE(PrintReportPasses(screen, run, false, table));
  const QList<PlacedWord> words = PlacedWords(PdfPath());
  for (int page : {0, 1}) {
    const std::optional<PlacedWord> reactions = Phrase(words, {"Reactions", "(kN)"}, page);
    const std::optional<PlacedWord> axial = Phrase(words, {"RH", "Axial"}, page);
    ASSERT_TRUE(reactions && axial) << page;
    EXPECT_FALSE(reactions->box.intersects(axial->box)) << page;
  }
  // C1's self weight on its page: 1.2 x 0.453 = 0.54 kN/m under DL+BC2,
  // 0.54 x 4 = 2.17 kN, the total on the line under the value.
  const std::optional<PlacedWord> sw = Phrase(words, {"SW", "=", "0.54", "kN/m"});
  const std::optional<PlacedWord> total = Phrase(words, {"Total", "=", "2.17", "kN"});
  ASSERT_TRUE(sw && total);
  EXPECT_EQ(sw->page, total->page);
  EXPECT_FALSE(sw->box.intersects(total->box));
  EXPECT_GE(total->box.top(), sw->box.bottom());
}
