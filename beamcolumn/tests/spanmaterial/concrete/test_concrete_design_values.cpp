// Stress-block factor and the assumed section values a concrete span hands
// to the engine, against hand calculations.
#include <gtest/gtest.h>

#include "ConcreteDesignValues.h"

namespace {

// AS 3600-2001 Cl 8.1.2.2: gamma = 0.85 - 0.007 (f'c - 28), within 0.65
// and 0.85.
TEST(ConcreteDesignValuesTest, GammaFallsWithStrengthBetweenItsBounds) {
  const struct {
    double fc, gamma;
  } cases[] = {
      {20, 0.85},   // up to 28 MPa: 0.85
      {28, 0.85},
      {40, 0.766},  // 0.85 - 0.007 x 12
      {50, 0.696},  // 0.85 - 0.007 x 22
      {56.5714286, 0.65},  // where the formula reaches the lower bound
      {60, 0.65},   // formula 0.626: held at 0.65 (the floor of 0.67 overstated it)
      {150, 0.65},  // formula -0.004: never negative
  };
  for (const auto& c : cases) EXPECT_NEAR(ConcreteGamma(c.fc), c.gamma, 1e-6) << c.fc;
}

TEST(ConcreteDesignValuesTest, FourHundredByTwoHundredSectionAtThirtyTwoMPa) {
  // D 400, b 200, f'c 32, density 2400; gamma = 0.85 - 0.007 x 4 = 0.822.
  const ConcreteSectionDesignValues v = ConcreteDesignValues(400, 200, 32, 2400);
  EXPECT_DOUBLE_EQ(v.Conc_Fyld, 32);
  EXPECT_DOUBLE_EQ(v.fyld, 410);
  EXPECT_DOUBLE_EQ(v.Conc_d, 350);                // 400 - 50
  EXPECT_NEAR(v.Conc_Ast, 603.18579, 1e-4);       // 3 x pi x 16^2 / 4 = 192 pi
  EXPECT_NEAR(v.Conc_q, 0.0966040, 1e-6);         // 603.186 x 410 / (400 x 200 x 32) = 247306 / 2560000
  EXPECT_NEAR(v.Conc_k, 0.1386772, 1e-6);         // 1.18 x 0.096604 / 0.822
  EXPECT_NEAR(v.Conc_ku, 2.620932, 1e-5);         // (1 - 0.6 x 0.096604) x 0.9 x 32 x 0.096604
  EXPECT_NEAR(v.Conc_au, 347.6119, 1e-3);         // (1 - 0.057962) x 0.9 x 410
  EXPECT_NEAR(v.Conc_a, 39.89744, 1e-4);          // 0.822 x 0.138677 x 350 = 1.18 x 0.096604 x 350
  EXPECT_NEAR(v.Conc_ju, 0.9430037, 1e-6);        // 1 - 39.897 / 700
  EXPECT_NEAR(v.conc_p, 0.00753982, 1e-8);        // 0.096604 x 32 / 410
  EXPECT_NEAR(v.Conc_Vu, 4.327494, 1e-5);         // 0.9 x 0.85 x sqrt(32) = 0.765 x 5.656854
  EXPECT_NEAR(v.Conc_ymod, 28599.62, 0.01);       // 0.043 x 2400^1.5 x sqrt(32) = 0.043 x 117575.5 x 5.656854
}

TEST(ConcreteDesignValuesTest, SectionWithoutAreaOrStrengthGivesNoInfinity) {
  const ConcreteSectionDesignValues v = ConcreteDesignValues(0, 0, 0, 2400);
  EXPECT_EQ(v.Conc_q, 0);
  EXPECT_EQ(v.Conc_k, 0);
  EXPECT_EQ(v.Conc_ju, 1);  // d = -50: no lever-arm reduction without steel
}

TEST(ConcreteDesignValuesTest, SelfWeightCountsEveryMember) {
  // 192 kg/m per member (0.08 m^2 x 2400) in kN/m: kg/m x 9.80665 / 1000,
  // 1.882877 for one, 3.765754 for 2 and 5.648630 for 3 members.
  EXPECT_NEAR(ConcreteDesignSelfWeight(192, 1), 1.882877, 1e-6);
  EXPECT_NEAR(ConcreteDesignSelfWeight(192, 2), 3.765754, 1e-6);
  EXPECT_NEAR(ConcreteDesignSelfWeight(192, 3), 5.648630, 1e-6);
}

}  // namespace
