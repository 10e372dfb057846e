// The cracked stiffness of reinforced concrete in service (AS 3600 Cl
// 8.5.3) against hand calculations.
#include <gtest/gtest.h>

#include <cmath>

#include "ConcreteEffectiveInertia.h"

namespace {

// 600 deep x 300 wide, N32 (Ec 30 100 MPa), 4N20 (1256.6 mm2) 60 from each
// face, the top compressed: n = 200 000 / 30 100 = 6.6445.
//   150 x^2 + 5.6445 x 1256.6 (x - 60) = 6.6445 x 1256.6 (540 - x)
//   150 x^2 + 15 442.6 x - 4 934 360 = 0  ->  x = 137.06 mm
//   Icr = 300 x 137.06^3 / 3 + 7093.0 x 77.06^2 + 8349.6 x 402.94^2
//       = 257.47e6 + 42.12e6 + 1355.65e6 = 1655.2e6 mm4
//   Ig = 300 x 600^3 / 12 = 5400e6, Z = 300 x 600^2 / 6 = 18.0e6 mm3
//   p = 1256.6 / (300 x 540) = 0.00776
TEST(ConcreteEffectiveInertia, TheCrackedRectangleOfTheConcreteBeam) {
  const double bar = M_PI * 20 * 20 / 4 * 4;
  const ConcreteServiceBar bars[] = {{bar, 60, 200000}, {bar, 540, 200000}};
  const ConcreteCrackedSection s = CrackedRectangularSection(300, 600, 30100, bars, 2);
  ASSERT_TRUE(s.valid);
  EXPECT_NEAR(s.dn, 137.06, 0.01);
  EXPECT_NEAR(s.Icr / 1e6, 1655.26, 0.01);
  EXPECT_DOUBLE_EQ(s.Ig, 5400e6);
  EXPECT_DOUBLE_EQ(s.Z, 18e6);
  EXPECT_NEAR(s.Ast, 1256.64, 0.01);
  EXPECT_NEAR(s.Asc, 1256.64, 0.01);
  EXPECT_DOUBLE_EQ(s.d, 540);
  EXPECT_NEAR(s.p, 0.007757, 1e-6);
  // Without the top bars: 150 x^2 = 8349.6 (540 - x) -> x = 147.76, and
  // Icr = 100 x 147.76^3 + 8349.6 x 392.24^2 = 322.6e6 + 1284.6e6 = 1607.2e6.
  const ConcreteCrackedSection single = CrackedRectangularSection(300, 600, 30100, bars + 1, 1);
  ASSERT_TRUE(single.valid);
  EXPECT_NEAR(single.dn, 147.76, 0.01);
  EXPECT_NEAR(single.Icr / 1e6, 1607.2, 0.1);
  EXPECT_DOUBLE_EQ(single.Asc, 0);
  // Bars only on the compressed half: no tension steel, no cracked section.
  EXPECT_FALSE(CrackedRectangularSection(300, 600, 30100, bars, 1).valid);
  EXPECT_FALSE(CrackedRectangularSection(0, 600, 30100, bars, 2).valid);
  EXPECT_FALSE(CrackedRectangularSection(300, 600, 0, bars, 2).valid);
}

// Mcr = 0.6 sqrt(32) x 18.0e6 = 61.09 kNm. Under G of 24.23 kN/m over 6000,
// Ms* = 24.23 x 36 / 8 = 109.04 kNm: Ief = 1655.2 + 3744.8 (61.09 /
// 109.04)^3 = 1655.3 + 3744.7 x 0.17592 = 2313.9e6; under G + Q of 34.23,
// 154.04 kNm: 1655.3 + 3744.7 x 0.06240 = 1888.9e6.
TEST(ConcreteEffectiveInertia, BransonsIefWithTheCrackingMoment) {
  const double mcr = ConcreteFlexuralTensileStrength(32) * 18e6 / 1e6;
  EXPECT_NEAR(mcr, 61.09, 0.005);
  const struct {
    const char* what;
    double ms, cap, ief;
  } cases[] = {
      {"G", 109.04, 5400e6, 2313.9e6},
      {"G + Q", 154.04, 5400e6, 1888.9e6},
      // Not cracked: the cap, Ig here, never more.
      {"below Mcr", 50, 5400e6, 5400e6},
      {"no moment", 0, 5400e6, 5400e6},
      // A lightly reinforced section is capped at 0.6 Ig uncracked too.
      {"below Mcr, p < 0.005", 50, 0.6 * 5400e6, 3240e6},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_NEAR(EffectiveSecondMoment(5400e6, 1655.26e6, mcr, c.ms, c.cap), c.ief, 0.1e6);
  }
  EXPECT_DOUBLE_EQ(EffectiveSecondMomentCap(5400e6, 0.00776), 5400e6);
  EXPECT_DOUBLE_EQ(EffectiveSecondMomentCap(5400e6, 0.004), 3240e6);
  EXPECT_DOUBLE_EQ(ConcreteFlexuralTensileStrength(-1), 0);
}

// Cl 8.5.3.1's average and Cl 8.5.3.2's kcs.
TEST(ConcreteEffectiveInertia, TheSpanAverageAndTheLongTermMultiplier) {
  EXPECT_DOUBLE_EQ(SpanEffectiveSecondMoment(2000, 0, 0), 2000);      // simply supported
  EXPECT_DOUBLE_EQ(SpanEffectiveSecondMoment(2000, 1000, 0), 1500);   // one continuous end
  EXPECT_DOUBLE_EQ(SpanEffectiveSecondMoment(2000, 0, 1000), 1500);
  EXPECT_DOUBLE_EQ(SpanEffectiveSecondMoment(2000, 1000, 600), 1400);  // 1000 + 250 + 150
  // kcs = 2 - 1.2 Asc/Ast, at least 0.8.
  EXPECT_DOUBLE_EQ(LongTermDeflectionMultiplier(1256.6, 1256.6), 0.8);
  EXPECT_DOUBLE_EQ(LongTermDeflectionMultiplier(0, 1256.6), 2);
  EXPECT_NEAR(LongTermDeflectionMultiplier(628.3, 1256.6), 1.4, 1e-12);
  EXPECT_DOUBLE_EQ(LongTermDeflectionMultiplier(2000, 1000), 0.8);
  EXPECT_DOUBLE_EQ(LongTermDeflectionMultiplier(100, 0), 2);
}

}  // namespace
