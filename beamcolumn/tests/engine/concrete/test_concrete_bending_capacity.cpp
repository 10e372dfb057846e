// Bending strength of a rectangular beam from the section analysis.
#include <gtest/gtest.h>

#include "ConcreteBendingCapacity.h"
#include "ConcreteDesignValues.h"
#include "ConcreteEngineTestSupport.h"

using namespace concrete_engine_test;

namespace {

// 300 x 600, 4N20 bottom at d = 540 (bars at y = 60), f'c 32 MPa.
ConcreteBendingCapacity FourN20(bool sagging) {
  return CalculateConcreteBendingCapacity(Rectangle(300, 600), BarRow(4, 20, 300, 60), 32, ConcreteGamma(32),
                                          sagging);
}

}  // namespace

TEST(ConcreteBendingCapacityTest, SinglyReinforcedBeamMatchesTheHandCalculation) {
  // gamma = 0.85 - 0.007 (32 - 28) = 0.822 (AS 3600-2001 Cl 8.1.2.2)
  // Ast = 4 x pi 20²/4 = 1256.6 mm²
  // gamma dn = Ast fsy / (0.85 f'c b) = 1256.6 x 500 / (0.85 x 32 x 300) = 77.00 mm
  // dn = 77.00 / 0.822 = 93.67 mm; ku = 93.67 / 540 = 0.1735 (bars yield:
  //   eps = 0.003 (540 - 93.7) / 93.7 = 0.0143 > 500 / 200000)
  // Mu = Ast fsy (d - gamma dn / 2) = 628 318 x (540 - 38.50) = 315.10 kNm
  // phi Mu = 0.8 x 315.10 = 252.08 kNm
  const ConcreteBendingCapacity c = FourN20(true);
  EXPECT_NEAR(c.gamma, 0.822, 1e-9);
  EXPECT_NEAR(c.Ast, 1256.6, 0.05);
  EXPECT_NEAR(c.d, 540, 1e-6);
  EXPECT_NEAR(c.gammaDn, 77.00, 0.01);
  EXPECT_NEAR(c.dn, 93.67, 0.01);
  EXPECT_NEAR(c.ku, 0.1735, 0.0005);
  EXPECT_NEAR(c.Mu, 315.10, 0.01);
  EXPECT_DOUBLE_EQ(c.phi, 0.8);
  EXPECT_NEAR(c.phiMu, 252.08, 0.01);
  EXPECT_TRUE(c.hasTensionBars);
  EXPECT_TRUE(c.ductile);
}

// The forces a page prints to show T = Cc + Cs. 4N20 bottom at d = 540
// and 2N20 top at d' = 60 (Asc = 628.3 mm²): T = 1256.6 x 500 = 628.3 kN at
// yield; the top bars stay elastic, sigma = 200000 x 0.003 (dn - 60) / dn,
// less the 0.85 x 32 = 27.2 MPa of concrete they displace. By hand
// (iterating dn from 75 mm) dn ~ 81.5 mm, Cs ~ 81 kN, Cc ~ 547 kN.
TEST(ConcreteBendingCapacityTest, TheForcesBalanceWithCompressionBars) {
  std::vector<ConcreteSectionBar> bars = BarRow(4, 20, 300, 60);
  for (const ConcreteSectionBar& b : BarRow(2, 20, 300, 540)) bars.push_back(b);
  const ConcreteBendingCapacity c =
      CalculateConcreteBendingCapacity(Rectangle(300, 600), bars, 32, ConcreteGamma(32), true);
  EXPECT_NEAR(c.b, 300, 1e-6);
  EXPECT_DOUBLE_EQ(c.fc, 32);
  EXPECT_DOUBLE_EQ(c.fsy, 500);
  EXPECT_NEAR(c.Asc, 628.3, 0.05);
  EXPECT_NEAR(c.dsc, 60, 1e-6);
  EXPECT_NEAR(c.T, 628.3, 0.05);
  EXPECT_NEAR(c.Cc + c.Cs, c.T, 0.1);
  EXPECT_NEAR(c.Cc, 0.85 * 32 * 300 * c.gammaDn / 1000, 1e-6);
  EXPECT_NEAR(c.dn, 81.5, 1.0);
  EXPECT_NEAR(c.Cs, 81, 4);
}

TEST(ConcreteBendingCapacityTest, RatioIsDesignMomentOverPhiMu) {
  const ConcreteBendingCapacity c = FourN20(true);
  struct Row {
    double wStar;  // kN/m on a simple span of 6 m
    double ratio;
  };
  // M* = w* L² / 8: 45 x 36 / 8 = 202.5 kNm -> 202.5 / 252.08 = 0.803;
  // 60 x 36 / 8 = 270.0 kNm -> 270.0 / 252.08 = 1.071.
  for (const Row& r : {Row{45, 0.803}, Row{60, 1.071}}) {
    const double mStar = r.wStar * 6.0 * 6.0 / 8;
    EXPECT_NEAR(ConcreteBendingRatio(mStar, c), r.ratio, 0.0005) << r.wStar;
    // A hogging moment of the same size is compared by its size.
    EXPECT_NEAR(ConcreteBendingRatio(-mStar, c), r.ratio, 0.0005) << r.wStar;
  }
}

TEST(ConcreteBendingCapacityTest, HeavilyReinforcedSectionIsNotDuctile) {
  // 8N32 at d = 540: Ast = 8 x 804.2 = 6434 mm². Bars stay elastic, so
  // 0.85 f'c b gamma dn = Ast Es 0.003 (d - dn) / dn:
  // 6707.5 dn² + 3 860 400 dn - 2.0846e9 = 0 -> dn = 339.6 mm, ku = 0.629 > 0.4.
  const ConcreteBendingCapacity c =
      CalculateConcreteBendingCapacity(Rectangle(300, 600), BarRow(8, 32, 300, 60), 32, ConcreteGamma(32), true);
  EXPECT_NEAR(c.dn, 339.7, 0.2);
  EXPECT_NEAR(c.ku, 0.629, 0.001);
  EXPECT_FALSE(c.ductile);
  EXPECT_DOUBLE_EQ(ConcreteBendingRatio(50, c), kConcreteNoCapacityRatio);
  EXPECT_TRUE(ConcreteNotDuctileMessage(c).contains(QStringLiteral("not ductile")));
  EXPECT_TRUE(ConcreteNotDuctileMessage(c).contains(QStringLiteral("0.629")));
}

// AS 3600-2001 Cl 8.1.2.2 at f'c 65: gamma = 0.85 - 0.007 x 37 = 0.591,
// held at 0.65 (the older 0.00725 with a floor of 0.67 gave 0.67).
// 300 x 600, 15N20 (4712.4 mm²) at d = 540, bars yielding:
//   gamma dn = 4712.4 x 500 / (0.85 x 65 x 300) = 142.15 mm
//   ku = 142.15 / (0.65 x 540) = 0.405 > 0.4 (Cl 8.1.3): not ductile, fails;
//   with 0.67 it would read 142.15 / (0.67 x 540) = 0.393 and pass.
TEST(ConcreteBendingCapacityTest, HighStrengthConcreteTakesTheLowerGammaAndIsNotDuctile) {
  EXPECT_NEAR(ConcreteGamma(65), 0.65, 1e-12);
  const ConcreteBendingCapacity c =
      CalculateConcreteBendingCapacity(Rectangle(300, 600), BarRow(15, 20, 300, 60), 65, ConcreteGamma(65), true);
  EXPECT_NEAR(c.gammaDn, 142.15, 0.01);
  EXPECT_NEAR(c.ku, 0.405, 0.0005);
  EXPECT_FALSE(c.ductile);
  EXPECT_DOUBLE_EQ(ConcreteBendingRatio(100, c), kConcreteNoCapacityRatio);
  const ConcreteBendingCapacity older =
      CalculateConcreteBendingCapacity(Rectangle(300, 600), BarRow(15, 20, 300, 60), 65, 0.67, true);
  EXPECT_NEAR(older.ku, 0.393, 0.0005);
  EXPECT_TRUE(older.ductile);
}

TEST(ConcreteBendingCapacityTest, SectionsWithoutUsableCapacityGive999) {
  struct Row {
    const char* what;
    ConcreteBendingCapacity capacity;
  };
  const Row rows[] = {
      // Hogging puts the top in tension, where there are no bars.
      {"hogging, bottom bars only", FourN20(false)},
      {"no bars", CalculateConcreteBendingCapacity(Rectangle(300, 600), {}, 32, 0.821, true)},
      {"no strength", CalculateConcreteBendingCapacity(Rectangle(300, 600), BarRow(4, 20, 300, 60), 0, 0.85, true)},
      {"no section", CalculateConcreteBendingCapacity({}, BarRow(4, 20, 300, 60), 32, 0.821, true)},
  };
  for (const Row& r : rows) {
    EXPECT_FALSE(r.capacity.hasTensionBars) << r.what;
    EXPECT_DOUBLE_EQ(r.capacity.phiMu, 0) << r.what;
    EXPECT_DOUBLE_EQ(ConcreteBendingRatio(100, r.capacity), kConcreteNoCapacityRatio) << r.what;
    EXPECT_TRUE(std::isfinite(r.capacity.ku)) << r.what;
  }
}

TEST(ConcreteBendingCapacityTest, TopBarsCarryHoggingLikeBottomBarsCarrySagging) {
  // The mirror of the 4N20 section: bars at d = 540 from the bottom face.
  const ConcreteBendingCapacity c =
      CalculateConcreteBendingCapacity(Rectangle(300, 600), BarRow(4, 20, 300, 540), 32, ConcreteGamma(32), false);
  EXPECT_NEAR(c.Mu, 315.10, 0.01);
  EXPECT_NEAR(c.d, 540, 1e-6);
}
