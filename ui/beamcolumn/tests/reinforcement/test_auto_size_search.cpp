// The automatic size search without a window: the order it tries the
// library's sizes in (a full odometer over the applied steps), what it keeps,
// what it never calculates, and its cancel flag.
#include "AutoSizeSearchTestSupport.h"
#include "VeskCompAutoSizeSearch.h"

using namespace auto_size_test;

namespace {

class AutoSizeSearchTest : public AutoSizeFixture {
 protected:
  VeskCompAutoSizeSearch::Outcome Search(const VeskCompAutoSelectClass* setup) {
    VeskCompAutoSizeSearch search(model, b1, setup, Settings());
    const auto outcome = search.Run();
    calculations = search.calculations();
    visited = search.combinationsVisited();
    return outcome;
  }
  int calculations = 0;
  int visited = 0;
};

}  // namespace

TEST_F(AutoSizeSearchTest, DepthAloneTriesTheDepthsUpwardsAndKeepsTheFirstThatPasses) {
  // The fake passes a section of Zxx >= 45 x 190² / 6 = 270,750 mm³: on the
  // 45 wide span 140 gives 45 x 140² / 6 = 147,000 (fails), 190 passes.
  passes = [](const VeskCompMemberClass& m) { return Zxx(m) >= 270750 - 1e-6; };
  const auto outcome = Search(Apply(ast_Timber, {asit_TimberDepth}));
  EXPECT_EQ(outcome, VeskCompAutoSizeSearch::aso_Passed);
  EXPECT_EQ(tried, QStringList({"70x45", "90x45", "120x45", "140x45", "190x45"}));
  EXPECT_EQ(SizeOf(*b1), "190x45") << "the first passing depth stays; the width as entered";
  EXPECT_DOUBLE_EQ(Zxx(*b1), 270750.0);
  EXPECT_EQ(calculations, 5);
}

TEST_F(AutoSizeSearchTest, TheFirstAppliedStepChangesFastest) {
  // Only 45 wide passes: every depth is tried at 35 before the width moves,
  // then the first depth at 45 passes.
  passes = [](const VeskCompMemberClass& m) { return m.materialData()->timberData()->currentWidth() == 45; };
  EXPECT_EQ(Search(Apply(ast_Timber, {asit_TimberDepth, asit_TimberWidth})), VeskCompAutoSizeSearch::aso_Passed);
  EXPECT_EQ(tried, QStringList({"70x35", "90x35", "120x35", "140x35", "190x35", "240x35", "290x35", "70x45"}));
  EXPECT_EQ(SizeOf(*b1), "70x45");

  // The order swapped: each depth takes both widths first.
  tried.clear();
  passes = [](const VeskCompMemberClass& m) { return m.materialData()->timberData()->currentDepth() == 120; };
  EXPECT_EQ(Search(Apply(ast_Timber, {asit_TimberWidth, asit_TimberDepth})), VeskCompAutoSizeSearch::aso_Passed);
  EXPECT_EQ(tried, QStringList({"70x35", "70x45", "90x35", "90x45", "120x35"}));
}

TEST_F(AutoSizeSearchTest, ThreeStepsRunAFullOdometerOverEveryCombination) {
  // Three depths, three widths, one to three pieces: 3 x 3 x 3 = 27
  // combinations, each once, the depth fastest. The
  // original rule skipped, for each later count, the combinations with the
  // first width and a depth past the first.
  passes = [](const VeskCompMemberClass&) { return false; };
  VeskCompAutoSelectClass* setup = ThreeStepsOfThree();
  EXPECT_EQ(Search(setup), VeskCompAutoSizeSearch::aso_NonePassed);
  QStringList expected;
  for (const char* n : {"", "/2", "/3"})
    for (const char* w : {"35", "45", "70"})
      for (const char* d : {"70", "90", "120"}) expected << QStringLiteral("%1x%2%3").arg(d, w, n);
  EXPECT_EQ(tried, expected);
  EXPECT_EQ(calculations, 27);
}

TEST_F(AutoSizeSearchTest, ANonPreferredCandidateIsNeverCalculated) {
  // 90 is not a preferred depth: it is visited but not calculated.
  mgp10->dimensionsCollection()->GetDepth(2)->setPreference(false);
  passes = [](const VeskCompMemberClass& m) { return m.materialData()->timberData()->currentDepth() >= 140; };
  EXPECT_EQ(Search(Apply(ast_Timber, {asit_TimberDepth})), VeskCompAutoSizeSearch::aso_Passed);
  EXPECT_EQ(tried, QStringList({"70x45", "120x45", "140x45"}));
  EXPECT_EQ(visited, 4);
  EXPECT_EQ(calculations, 3);
}

TEST_F(AutoSizeSearchTest, NothingIsSearchedWithoutAnAppliedStepOrWithoutAFirstValue) {
  EXPECT_EQ(Search(Apply(ast_Timber, {})), VeskCompAutoSizeSearch::aso_NotSearched);
  // Depths from 300 on: the library has none.
  VeskCompAutoSelectClass* setup = Apply(ast_Timber, {asit_TimberDepth});
  setup->setAllDepth(false);
  setup->setMinDepth(300);
  setup->setMaxDepth(500);
  EXPECT_EQ(Search(setup), VeskCompAutoSizeSearch::aso_NotSearched);
  EXPECT_TRUE(tried.isEmpty());
  EXPECT_EQ(SizeOf(*b1), "290x45");
}

TEST_F(AutoSizeSearchTest, WithoutAModelAnOldPassIsNeverTakenForASize) {
  // The member passed before; with no model nothing is calculated, so no
  // candidate may inherit that pass.
  b1->setCalculationStatus(cst_CalculationPass);
  VeskCompAutoSizeSearch search(nullptr, b1, Apply(ast_Timber, {asit_TimberDepth}), Settings());
  EXPECT_EQ(search.Run(), VeskCompAutoSizeSearch::aso_NotSearched);
  EXPECT_EQ(search.calculations(), 0);
  EXPECT_EQ(SizeOf(*b1), "290x45") << "the section as entered";
}

TEST_F(AutoSizeSearchTest, TheCancelFlagStopsAfterTheCurrentCombination) {
  passes = [](const VeskCompMemberClass&) { return false; };
  VeskCompAutoSizeSearch search(model, b1, Apply(ast_Timber, {asit_TimberDepth}), Settings());
  search.onStep = [&] {
    if (tried.size() == 3) search.RequestCancel();
  };
  EXPECT_EQ(search.Run(), VeskCompAutoSizeSearch::aso_Cancelled);
  EXPECT_EQ(tried, QStringList({"70x45", "90x45", "120x45"}));
}

TEST_F(AutoSizeSearchTest, TheMemberKeepPutsTheMarkBackByteForByte) {
  const QByteArray before = MarkBytes();
  VeskCompMemberKeep keep(road->model());
  ASSERT_TRUE(keep.isTaken());
  passes = [](const VeskCompMemberClass&) { return false; };
  EXPECT_EQ(Search(Apply(ast_Timber, {asit_TimberDepth})), VeskCompAutoSizeSearch::aso_NonePassed);
  EXPECT_EQ(SizeOf(*b1), "290x45") << "the last depth tried";
  keep.PutBack();
  EXPECT_EQ(MarkBytes(), before);
}
