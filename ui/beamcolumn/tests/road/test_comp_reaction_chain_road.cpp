// A chain of reactions on the job road over the default libraries read
// from disk, through the beam/column window as a user works it: the lintel
// L1 on the post P1, P1's axial force a point load on the beam TB1, TB1 on
// the column C1. A change at the top of the chain sets every mark below it
// to be designed again at once, and the next mark shown is designed from
// the chain as it is now, in one run of the program and after a reopen in
// a new process; a mark at the top that cannot be designed leaves those
// below not designed, naming it.
#include "JobLinksTestSupport.h"
#include "NewProcessTestSupport.h"

#include "CompLoadGridRules.h"
#include "VeskCompAxialSupportMaterialData.h"
#include "VeskCompCommonLCFactorsCollection.h"
#include "VeskCompLoadCombinationFactors.h"

namespace {

using namespace job_links_test;
using new_process_test::ChildFolder;

const char* const kChain[] = {"L1", "P1", "TB1", "C1"};

class CompReactionChainRoad : public JobLinksRoadTest {
 protected:
  VeskCompMemberClass* AddColumn(const QString& mark, double height, const char* size) {
    VeskCompMemberClass* c = AddSteelMark(mark, true, height, "Universal Columns", size);
    c->axialMemberSupport()->basePlateMaterialData()->UpdateDefaultMaterialData(settings.get());
    c->axialMemberSupport()->basePlateMaterialData()->FixUp();
    return c;
  }
  // The chain, each mark's self weight deleted, designed as the window
  // designs it.
  void MakeChain() {
    VeskCompMemberClass* l1 = AddSteelMark(QStringLiteral("L1"), false, 3000, "Universal Beams", "250UB25.7");
    DeleteSelfWeight(*l1);
    AddLoad(*l1, "A", "U", QStringLiteral("3.0"), QStringLiteral("0"));
    VeskCompMemberClass* p1 = AddColumn(QStringLiteral("P1"), 2400, "150UC23.4");
    DeleteSelfWeight(*p1);
    AddLoad(*p1, "A", "A", QStringLiteral("R>2L1"), QStringLiteral("0"));
    VeskCompMemberClass* tb1 = AddSteelMark(QStringLiteral("TB1"), false, 6000, "Universal Beams", "410UB53.7");
    DeleteSelfWeight(*tb1);
    AddLoad(*tb1, "A", "P", QStringLiteral("A>P1"), QStringLiteral("2000"));
    VeskCompMemberClass* c1 = AddColumn(QStringLiteral("C1"), 3000, "200UC46.2");
    DeleteSelfWeight(*c1);
    AddLoad(*c1, "A", "A", QStringLiteral("R>1TB1"), QStringLiteral("0"));
    for (const char* mark : kChain)
      ASSERT_TRUE(Calculate(*Mark(QLatin1String(mark)))) << mark << Messages().join(u'|').toStdString();
  }
  // L1's dead load typed over in its load grid.
  void TypeL1Load(const QString& magnitude) {
    Pick("L1");
    CompLoadGridRules grid;
    grid.setJobModel(road->model());
    grid.setSettings(settings.get());
    ASSERT_TRUE(grid.SetText(grid.numberOfLoads(), lgc_Magnitude, magnitude));
    Window().UpdateMarkListIcons();
  }
  // G at the base of a column, unfactored (kN, compression positive).
  double G(const char* mark) {
    return -Mark(QLatin1String(mark))->appliedLCFactorsCollection()->GetLoadCombinationFactors(1)->elasticAxialLoad();
  }
  // What a checker reads of a mark: designed as it is now, and its G.
  QString Reading(const char* mark) {
    VeskCompMemberClass* m = Mark(QLatin1String(mark));
    const bool now = m->calculated() && m->calculationStatus() != cst_CalculationQuery &&
                     m->calculationStatus() != cst_CalculationHeld;
    return QStringLiteral("%1 %2 G %3").arg(QLatin1String(mark), now ? QStringLiteral("designed") : QStringLiteral("to design"))
        .arg(G(mark), 0, 'f', 2);
  }
};

// Hand values, each mark's self weight deleted, G alone (its heading 1):
// L1 3.0 kN/m over 3000: R2 = 3.0 x 3 / 2 = 4.5 kN, P1's axial force; on
// TB1 at 2000 of 6000 its support 1 takes 4.5 x 4000 / 6000 = 3.0 kN, C1's
// G. L1 at 9.0 kN/m: 13.5 kN, 13.5 x 4 / 6 = 9.0 kN down C1.
TEST_F(CompReactionChainRoad, AChangeAtTheTopUnsetsEveryMarkBelowAtOnceAndTheNextShownIsDesignedFromIt) {
  MakeChain();
  EXPECT_NEAR(G("P1"), 4.5, 1e-6);
  EXPECT_NEAR(G("C1"), 3.0, 1e-6);
  Window();
  for (const char* mark : kChain) EXPECT_FALSE(Dot(mark, 1 + 2)) << mark;
  TypeL1Load(QStringLiteral("9.0"));
  // At once, every mark below L1 waits for its design again: its dot.
  for (const char* mark : {"P1", "TB1", "C1"}) {
    EXPECT_EQ(Mark(mark)->calculationStatus(), cst_CalculationQuery) << mark;
    EXPECT_TRUE(Dot(mark, 1 + 2)) << mark;
  }
  // C1 picked first: the chain above it is designed in its order.
  Pick("C1");
  EXPECT_EQ(Reading("C1"), QStringLiteral("C1 designed G 9.00"));
  EXPECT_EQ(Reading("P1"), QStringLiteral("P1 designed G 13.50"));
  EXPECT_FALSE(Dot("C1", 1 + 2));

  // Saved, and the program left; a second start opens the job and picks C1.
  ASSERT_TRUE(road->SaveJob());
  window.reset();
  road->CloseJob(QStringLiteral("Alpha"));
  const new_process_test::ChildRun child = new_process_test::RunCaseInNewProcess(
      QStringLiteral("CompReactionChainRoad.DISABLED_TheChainOpenedInANewProcess"), root.path());
  ASSERT_EQ(child.exitCode, 0) << child.output.toStdString();
  EXPECT_EQ(new_process_test::ReadLines(root.path() + QStringLiteral("/reopened.txt")).join(u'|').toStdString(),
            "C1 designed G 9.00|after L1 at 6.0: P1 TB1 C1 to design|C1 designed G 6.00");
}

// The second start of the program: only run by the case above. L1 at 6.0
// kN/m: 9.0 kN, 9.0 x 4 / 6 = 6.0 kN down C1.
TEST_F(CompReactionChainRoad, DISABLED_TheChainOpenedInANewProcess) {
  const QString folder = ChildFolder();
  if (folder.isEmpty()) GTEST_SKIP() << "run by AChangeAtTheTopUnsetsEveryMarkBelowAtOnceAndTheNextShownIsDesignedFromIt";
  ASSERT_TRUE(OpenSaved(folder));
  QStringList lines;
  Pick("C1");
  lines << Reading("C1");
  TypeL1Load(QStringLiteral("6.0"));
  QStringList waiting;
  for (const char* mark : {"P1", "TB1", "C1"})
    if (Mark(mark)->calculationStatus() == cst_CalculationQuery && Dot(mark, 1 + 2)) waiting << QLatin1String(mark);
  lines << QStringLiteral("after L1 at 6.0: ") + waiting.join(u' ') + QStringLiteral(" to design");
  Pick("C1");
  lines << Reading("C1");
  ASSERT_TRUE(new_process_test::WriteLines(folder + QStringLiteral("/reopened.txt"), lines));
}

// L1 refused by its checks (its load names a mark Q9 the job lacks):
// picked, C1 is not designed and says it takes a load from L1, which is
// not designed; it never shows its design before, nor do P1 and TB1 after
// Calculate all of a print.
TEST_F(CompReactionChainRoad, AMarkAtTheTopNotDesignedLeavesThoseBelowNotDesignedNamingIt) {
  MakeChain();
  Window();
  VeskCompMemberClass* l1 = Mark(QStringLiteral("L1"));
  l1->memberLoadsX()->GetMemberLoad(l1->memberLoadsX()->numberOfMemberLoads())->setMagnitude(QStringLiteral("R>1Q9"));
  Window().UpdateMarkListIcons();
  VeskHeadlessMessages().clear();
  Pick("C1");
  EXPECT_FALSE(Mark("C1")->calculated());
  EXPECT_TRUE(Mark("C1")->notDesignedReason().startsWith(QStringLiteral("It takes a load from L1, which is not designed")))
      << Mark("C1")->notDesignedReason().toStdString();
  EXPECT_FALSE(Mark("L1")->calculated());
  // Calculate all of a print designs the chain in its order: the same.
  VeskKeptMessages kept;
  Comp()->CalculateAllMembers(true, true, false, settings.get(), nullptr);
  for (const char* mark : {"P1", "TB1", "C1"}) {
    EXPECT_FALSE(Mark(mark)->calculated()) << mark;
    EXPECT_TRUE(Mark(mark)->notDesignedReason().startsWith(QStringLiteral("It takes a load from ")))
        << mark << ": " << Mark(mark)->notDesignedReason().toStdString();
  }
}

}  // namespace

