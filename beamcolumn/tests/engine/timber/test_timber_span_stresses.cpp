// The stresses and capacity factors of a span from its grade: F17 rows of
// the library (limit state: f'b 42, f's 3.6, f'p 19;
// working stress 17, 13 in compression; E 14000, G 930), category 2
// factors 0.85 (0.8 in bearing), and in-grade size factors.
#include "BeamColumnTestSupport.h"

#include "Dimension.h"
#include "TimberGrade.h"
#include "VeskInputCheck.h"
#include "VeskTimberSpanStresses.h"

namespace timber_span_stresses_test {

class TimberSpanStressesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    beamcolumn_test::RegisterAll();
    grade = material.CreateAndAddGrade();
    grade->setName(QStringLiteral("F17"));
    grade->SetDefaults(fgt_F17);
  }
  TimberMaterialClass material{nullptr};
  TimberGradeClass* grade = nullptr;
  WorkStressSaveDataType stresses, factors;
};

TEST_F(TimberSpanStressesTest, LimitStateAndWorkingStressSets) {
  TimberSpanStressInput in;
  in.structuralApplication = 2;
  ASSERT_TRUE(UpdateTimberSpanStresses(*grade, &material, in, stresses, factors));
  EXPECT_EQ(stresses.F_b, 42);
  EXPECT_EQ(stresses.F_s, 3.6);
  EXPECT_EQ(stresses.F_p, 19);
  EXPECT_EQ(stresses.Y_mod, 14000);
  EXPECT_EQ(stresses.G_mod, 930);
  EXPECT_EQ(factors.F_b, 0.85);
  EXPECT_EQ(factors.F_p, 0.8);
  EXPECT_EQ(factors.Y_mod, 0.8);
  EXPECT_FALSE(stresses.Normalised);
  // Softwood use takes the softwood row of the same grade.
  grade->limitStateSW()->setFb(40);
  in.softwood = true;
  UpdateTimberSpanStresses(*grade, &material, in, stresses, factors);
  EXPECT_EQ(stresses.F_b, 40);
  // An application outside 1 to 3 keeps the factors already there.
  in.structuralApplication = 5;
  factors.F_b = 0.7;
  UpdateTimberSpanStresses(*grade, &material, in, stresses, factors);
  EXPECT_EQ(factors.F_b, 0.7);
  // Working stress: permissible stresses, every factor 1.
  in.limitState = false;
  UpdateTimberSpanStresses(*grade, &material, in, stresses, factors);
  EXPECT_EQ(stresses.F_b, 17);
  EXPECT_EQ(stresses.F_c, 13);
  EXPECT_EQ(factors.F_b, 1);
  EXPECT_EQ(factors.F_tp, 1);
  EXPECT_EQ(factors.G_mod, 1);
}

TEST_F(TimberSpanStressesTest, InGradeSizeFactorsOfTheClosestDimensions) {
  material.setUseInGrade(true);
  for (double size : {90.0, 140.0}) material.dimensionsCollection()->CreateAndAddDepth()->setSize(size);
  for (double size : {35.0, 45.0}) material.dimensionsCollection()->CreateAndAddWidth()->setSize(size);
  grade->setUseInGrade(true);
  grade->FixUpDuplicates();
  grade->limitStateSW()->setFb(17);
  auto* d140 = grade->FindNormalisationForSize(true, 140);
  auto* w45 = grade->FindNormalisationForSize(false, 45);
  ASSERT_TRUE(d140 && w45);
  d140->setFb(0.9);
  d140->setE(0.95);
  w45->setFb(1.1);
  TimberSpanStressInput in;
  in.inGrade = true;
  in.depth = 145;  // closest 140
  in.breadth = 44;  // closest 45
  ASSERT_TRUE(UpdateTimberSpanStresses(*grade, &material, in, stresses, factors));
  // 17 x 0.9 x 1.1 = 16.83 MPa; E 14000 x 0.95 = 13300.
  EXPECT_NEAR(stresses.F_b, 16.83, 1e-9);
  EXPECT_NEAR(stresses.Y_mod, 13300, 1e-9);
  EXPECT_TRUE(stresses.Normalised);
  // Without the factors of the width the strength could be overstated:
  // the member halts and the stresses stay unnormalised.
  grade->UpdateNormalisationList(material.GetClosestWidth(45.0), false, false);
  ClearInputErrors();
  EXPECT_FALSE(UpdateTimberSpanStresses(*grade, &material, in, stresses, factors));
  EXPECT_TRUE(InputErrorCodes.Contains(icc_CalculationHalted));
  EXPECT_FALSE(stresses.Normalised);
  EXPECT_EQ(stresses.F_b, 17);
  ClearInputErrors();
}

}  // namespace timber_span_stresses_test
