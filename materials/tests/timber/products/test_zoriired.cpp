/*
 * Checks hole layout, hole limits, moment capacity and input checks of TimberZorIredCodeClass. The
 * tests set up a code through its setters and compare what it derives from them. The last one goes
 * through a TimberMaterialClass, whose recalculation updates the results stored in the code, and
 * then reads the code back and copies it.
 */
#include "MaterialsTestSupport.h"

#include "TimberMaterial.h"

using namespace materials_test;

namespace {

class ZorIred : public ::testing::Test {
 protected:
  void SetUp() override { RegisterAll(); }
};

// The positions are centred on the length: n is the number of gaps, so 8 gaps give 9 holes. The
// end cut case takes 20 off the length instead of two end offsets.
TEST_F(ZorIred, HolePositions) {
  TimberZorIredCodeClass code(nullptr);
  code.setHoleEndOffset(300);
  code.setHoleSpacing(600);
  code.setHoleDepth(150);  // round holes: the width is the depth
  // A = 6000 - 2 x 300 = 5400; n = (5400 - 150) div 600 = 8;
  // first 6000 / 2 - 8 x 600 / 2 = 600
  EXPECT_EQ(code.GetHolePositionString(false, 6000),
            QStringLiteral("600 1200 1800 2400 3000 3600 4200 4800 5400"));
  // End cut: A = 5980, n = 9, first 3000 - 2700 = 300
  EXPECT_EQ(code.GetHolePositionString(true, 6000),
            QStringLiteral("300 900 1500 2100 2700 3300 3900 4500 5100 5700"));
  // The formula alone would still give one hole at 3000, as (5400 - 5400) div 600 = 0 gaps. The
  // empty text therefore needs a check of its own.
  code.setHoleDepth(5400);  // as wide as the available length
  EXPECT_EQ(code.GetHolePositionString(false, 6000), QString());
  code.setHoleDepth(150);
  code.setHoleApply(false);
  EXPECT_EQ(code.GetHolePositionString(false, 6000), QString());
  // Holes are switched on again so that the zero spacing, which would otherwise be a divisor, is
  // the sole reason for the empty text.
  code.setHoleApply(true);
  code.setHoleSpacing(0);
  EXPECT_EQ(code.GetHolePositionString(false, 6000), QString());
}

TEST_F(ZorIred, HoleLimits) {
  TimberZorIredCodeClass code(nullptr);
  code.setHoleDepth(133);
  EXPECT_EQ(code.holeSpacingMin(), 200);  // 1.5 x 133 = 199.5 -> 200
  code.setHoleDepth(150);
  EXPECT_EQ(code.holeSpacingMin(), 225);
  code.setHoleShapeType(est_Rectangle);
  code.setHoleWidth(300);
  EXPECT_EQ(code.holeWidth(), 300);
  // Odd sizes bring out the half: the maximum depth, measured between the flange centres, is cut
  // down, whereas the minimum spacing above goes up from 199.5 to 200.
  code.setDepth(301);
  code.setFlangeDepthTop(35);
  code.setFlangeDepthBottom(36);
  // 301 - 17.5 - 18 = 265.5, truncated
  EXPECT_EQ(code.holeDepthMax(), 265);
}

TEST_F(ZorIred, MomentCapacityFromTheWebThickness) {
  TimberZorIredCodeClass code(nullptr);
  code.setDepth(300);
  code.setFlangeDepthTop(35);
  code.setFlangeDepthBottom(35);
  code.setWebThick(1.0);
  // The entered 12.5 differs from the calculated 29.15, so the result shows which source was
  // taken.
  ManufacturedPropertiesRecord entered;
  entered.MomentMax = 12.5;
  code.setLimitStateData(entered);
  TimberZorIredLimitStateResultsClass results(nullptr);
  // k = 22 for a 1.0 web: 22 x 5000 x (300 - 35) x 1e-6 = 29.15
  code.CalculateProperties(nullptr, dmt_LimitState, 5000, results);
  EXPECT_NEAR(results.momentMax(), 29.15, 1e-9);
  EXPECT_EQ(results.designLength(), 5000);
  // Any other web takes the entered capacity and keeps the length.
  code.setWebThick(0.9);
  code.CalculateProperties(nullptr, dmt_LimitState, 7000, results);
  EXPECT_EQ(results.momentMax(), 12.5);
  EXPECT_EQ(results.designLength(), 5000);
}

TEST_F(ZorIred, ChecksAndRecalculation) {
  TimberMaterialClass material(nullptr);
  material.setTypeOfTimber(MTB);
  auto* code = material.CreateAndAddZorIredCode();
  // One message comes back at a time. A new code fails on the unit length first, and the steps
  // below clear one obstacle after another to reach the next check.
  EXPECT_EQ(code->CheckPositiveValues(), QStringLiteral("The value for unit length must be greater than 0."));
  code->setBaseLength(6000);
  code->setDepth(300);
  code->setWeight(3);
  code->setFlangeWidth(90);
  code->setFlangeDepthTop(35);
  code->setFlangeDepthBottom(35);
  code->setWebThick(1.2);
  code->setEI(1);
  code->setGJ(1);
  code->setGAW(1);
  ManufacturedPropertiesRecord r;
  r.MomentMax = r.ShearMax = r.EndReactMax = r.InterReactMaxNoStiff = r.InterReactMaxStiff = r.F_B = 1;
  code->setWorkingStressData(r);
  code->setLimitStateData(r);
  EXPECT_EQ(code->CheckPositiveValues(), QStringLiteral("The value for hole end offset must be between 100 and 1000."));
  code->setHoleEndOffset(300);
  code->setHoleDepth(150);
  code->setHoleSpacing(200);
  EXPECT_EQ(code->CheckPositiveValues(), QStringLiteral("The value for hole spacing must be between 225 and 1000."));
  // The spacing has to be valid before the depth is tested: a depth of 280 raises the minimum
  // spacing to 1.5 x 280 = 420, which 600 still meets.
  code->setHoleSpacing(600);
  code->setHoleDepth(280);
  EXPECT_EQ(code->CheckPositiveValues(), QStringLiteral("The value for hole depth must be between 10 and 265."));
  code->setHoleDepth(150);
  EXPECT_EQ(code->CheckPositiveValues(), QString());

  material.RecalculateProperties(nullptr);
  // k = 26.6 for a 1.2 web: 26.6 x 6000 x 265 x 1e-6 = 42.294
  EXPECT_NEAR(code->workingStressResults()->momentMax(), 42.294, 1e-9);
  EXPECT_NEAR(code->limitStateResults()->momentMax(), 42.294, 1e-9);
  // Had the calculation run with this length, the capacity would be 26.6 x 0 = 0.
  code->setBaseLength(0);  // fails its check: the results stay
  material.RecalculateProperties(nullptr);
  EXPECT_NEAR(code->limitStateResults()->momentMax(), 42.294, 1e-9);

  code->setHoleShapeType(est_Oval);
  code->setHoleApply(false);
  auto read = ReadBack<TimberZorIredCodeClass>(*code);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->holeShapeType(), est_Oval);
  EXPECT_FALSE(read->holeApply());
  EXPECT_EQ(read->holeEndOffset(), 300);
  // The base length is still 0 here, so the copy must carry the stored result; calculating it
  // afresh could not give 42.294.
  auto copy = Copy<TimberZorIredCodeClass>(*code);
  EXPECT_NEAR(copy->limitStateResults()->momentMax(), 42.294, 1e-9);
}

}  // namespace
