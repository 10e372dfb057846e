// One design case made ready: the load cases that carry the load-sharing
// factors, and the run flags and points an axis gets.
#include <gtest/gtest.h>

#include "CompMemberAnalysis.h"
#include "LoadReduction.h"
#include "LoadReductionData.h"
#include "MemberCalculationTestSupport.h"
#include "MemberLoadSteps.h"

namespace {

using namespace calculation_test;

TEST(LoadSharingMarks, TheFirstCaseThatCarriesTheMarkBeforeItsComment) {
  // The index found counts from 0 over the whole list, including cases not to apply, and -1 means
  // that no case carries the mark.
  const struct {
    QList<LoadSharingCaseText> cases;
    int found;
  } rows[] = {
      {{{true, "1.2*G42"}}, 0},
      {{{true, "1.2*g42"}}, 0},                     // any case
      {{{true, "~G42*1.2"}}, -1},                   // the excluding mark
      {{{true, "1.2 'G42 by the joists"}}, -1},     // after the apostrophe
      {{{true, "G42*1.2 'comment"}}, 0},
      {{{true, "2"}, {true, "1.2*G42"}, {true, "G42*3"}}, 1},  // the first only
      {{{false, "G42"}, {true, "2*G42"}}, 1},       // a case not to apply
      {{{true, "G43"}}, -1},
      {{}, -1},
  };
  for (const auto& r : rows) EXPECT_EQ(LoadSharingCaseFor(r.cases, QStringLiteral("G42")), r.found);
}

class DesignCaseTest : public CalculationTest {};

TEST_F(DesignCaseTest, CalculationLoadCasesMarkTheirLoadSharingOnce) {
  Build();
  AddLoad("A", "U", "1.2*G42");
  AddLoad("2", "P", "5*G43 'G45 only in the comment", "1500");
  // The order matters: member load cases first, then the calculation load cases built from them,
  // and only then the marking, which looks for the marks in those cases' magnitudes.
  BuildMemberLoadCases(*member);  // false: Y has no loads
  ASSERT_TRUE(BuildMemberCalculationLoadCases(*member, lat_XAxis));
  PrepareCalcLoadCases(lat_XAxis, *member);
  PrepareCalcLoadCases(lat_XAxis, *member);  // again: no second entry
  const VeskCompCalcLoadCaseCollectionClass& cases = *X().calcLCCollection();
  ASSERT_EQ(cases.numberOfLoadCases(), 2);
  const LoadReductionClass& reduction = *X().loadReduction();
  // Two marks prepared twice would give four entries if the second pass added its own again.
  ASSERT_EQ(reduction.numberOfData(), 2);
  ASSERT_TRUE(reduction.FindDataForType(rt_G42));
  ASSERT_TRUE(reduction.FindDataForType(rt_G43));
  // G45 stands after the apostrophe, so it is comment text and must not create an entry.
  EXPECT_FALSE(reduction.FindDataForType(rt_G45));
  EXPECT_TRUE(reduction.FindDataForType(rt_G42)->loadCase->mag().contains("G42"));
  EXPECT_TRUE(reduction.FindDataForType(rt_G43)->loadCase->mag().contains("G43"));
}

TEST_F(DesignCaseTest, AnUnloadedMemberRunsNoAxisButHasPointsToDraw) {
  Build();
  member->ClearCalculationResults();
  // The run flags go in as requests and come back as decisions: both start true, and the analysis
  // lowers them because neither axis has a load.
  bool runX = true, runY = true;
  AnalyseCompMember(*member, nullptr, nullptr, runX, runY);
  EXPECT_FALSE(runX);
  EXPECT_FALSE(runY);
  EXPECT_GT(X().numberOfCheckPoints(), 0);
  EXPECT_EQ(X().numberOfReactions(), 0);
  EXPECT_EQ(member->currentAxis(), lat_XAxis);
}

TEST_F(DesignCaseTest, AnAxisThatIsNotToRunKeepsOnlyItsReactions) {
  Build();
  AddLoad("A", "U", "10");
  member->ClearCalculationResults();
  // Y is switched off by the caller this time, and the analysis must leave that flag as it is.
  bool runX = true, runY = false;
  AnalyseCompMember(*member, nullptr, nullptr, runX, runY);
  ASSERT_TRUE(InputErrorCodes.IsEmpty()) << CodesAndMessages();
  EXPECT_TRUE(runX);
  EXPECT_FALSE(runY);
  // Spans of 3000 and 4000 have three supports, hence three reactions. Y has the same number
  // although it is not run, but no check points.
  EXPECT_EQ(X().numberOfReactions(), 3);
  const VeskCompCalculationDataClass& y = *member->calculationDataY();
  EXPECT_EQ(y.numberOfReactions(), 3);
  EXPECT_EQ(y.numberOfCheckPoints(), 0);
  // The left support under 10 kN/m: 10 x 3 / 2 = 15, less the inner support moment over the span,
  // 16.25 / 3 = 5.417, leaves 9.583 kN.
  EXPECT_NEAR(Reactions(1)[0], 15 - 16.25 / 3, 1e-6);  // as the calculation's test works it out
}

}  // namespace
