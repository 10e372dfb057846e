// The shared job of calculated beams is what the report and window tests
// build on: its beams must come out calculated with the hand reactions.
#include <gtest/gtest.h>

#include "CompTestJob.h"
#include "CalculationCombinationData.h"
#include "CombinationReactionData.h"
#include "VeskCompCalculationData.h"

TEST(CompTestJob, BuildsCalculatedBeamsWithTheHandReactions) {
  comp_test_job::CompTestJob job(2);
  ASSERT_EQ(job.comp->numberOfMembers(), 2);
  // B1: 10 kN/m over 4 m, R = 10 x 4 / 2 = 20 kN; B2: 11 kN/m, R = 22 kN.
  const double expected[] = {20, 22};
  for (int i = 1; i <= 2; ++i) {
    VeskCompMemberClass* b = job.Beam(i);
    ASSERT_TRUE(b);
    EXPECT_TRUE(b->calculated()) << i;
    const CalculationCombinationDataClass* first = b->calculationDataX()->GetCombinationData(1);
    ASSERT_TRUE(first) << i;
    ASSERT_EQ(first->numberOfReactionData(), 2) << i;
    EXPECT_NEAR(first->GetReactionData(1)->globalData()->reactionData.ElasticReaction, expected[i - 1], 1e-6) << i;
  }
}
