// Deflection limits, roof live load, load ratio and the combined deflection.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "BeamAxisRules.h"

namespace {

TEST(BeamAxisRules, DeflectionLimitsOfASpan) {
  DeflectionLimitValues out;
  // 6000 span over a span limit of 4000: 15 mm x 6000 / 4000 = 22.5 mm.
  EXPECT_TRUE(CombinationDeflectionLimits(6000, 4000, DeflectionLimitValues{15, 300, 7}, std::nullopt, false, out));
  EXPECT_DOUBLE_EQ(out.Maximum, 22.5);
  EXPECT_DOUBLE_EQ(out.Ratio, 300);
  EXPECT_DOUBLE_EQ(out.CantileverMaximum, 7);
  // A span within the limit keeps 15 mm; a span limit of 0 scales nothing.
  CombinationDeflectionLimits(3000, 4000, DeflectionLimitValues{15, 300, 7}, std::nullopt, false, out);
  EXPECT_DOUBLE_EQ(out.Maximum, 15);
  CombinationDeflectionLimits(6000, 0, DeflectionLimitValues{15, 300, 7}, std::nullopt, false, out);
  EXPECT_DOUBLE_EQ(out.Maximum, 15);
}

TEST(BeamAxisRules, SecondCombinationAddsTheFirstByTheCubeRule) {
  // (20 mm, 250) with (10 mm, 360): 30 mm and 1 / ((1/250)³ + (1/360)³)^(1/3) = 227.05
  // (the exponent 0.333 would give 225.82, a limit tighter than the rule without reason).
  DeflectionLimitValues out;
  EXPECT_TRUE(CombinationDeflectionLimits(4000, 4000, DeflectionLimitValues{20, 250, 5},
                                          DeflectionLimitValues{10, 360, 4}, false, out));
  EXPECT_DOUBLE_EQ(out.Maximum, 30);
  EXPECT_NEAR(out.Ratio, 1 / std::cbrt(std::pow(1.0 / 250, 3) + std::pow(1.0 / 360, 3)), 1e-9);
  EXPECT_NEAR(out.Ratio, 227.05, 0.005);
  EXPECT_DOUBLE_EQ(out.CantileverMaximum, 9);
}

// The check ratio divides by the lesser limit; a limit of 0 is not a limit.
TEST(BeamAxisRules, DeflectionCheckRatioDividesByTheLesserLimit) {
  const double nan = std::nan(""), inf = INFINITY;
  const struct {
    double deflection, limit, span, ratio, expected;
  } cases[] = {
      {7.32, 6.0, 6000, 360, 7.32 / 6.0},    // 6 mm < 6000/360 = 16.7 mm: 1.22, a fail
      {7.32, 30, 6000, 360, 7.32 / 16.667},  // span/360 governs: 0.44, as before
      {-7.32, 6.0, 6000, 360, 7.32 / 6.0},   // the size of a downward deflection
      {7.32, 0, 6000, 360, 7.32 / 16.667},   // no mm limit: span/360 alone
      {7.32, 6.0, 6000, 0, 7.32 / 6.0},      // no ratio: 6 mm alone
      {7.32, 6.0, 0, 360, 7.32 / 6.0},       // no span: 6 mm alone
      {7.32, 0, 6000, 0, 0},                 // no limit at all: no ratio
      {7.32, nan, 6000, nan, 0},
      {7.32, inf, 6000, 360, 7.32 / 16.667},
      {nan, 6.0, 6000, 360, 0},
      {0, 6.0, 6000, 360, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.deflection << " " << c.limit << " " << c.span << " " << c.ratio);
    const double r = DeflectionCheckRatio(c.deflection, c.limit, c.span, c.ratio);
    EXPECT_TRUE(std::isfinite(r));
    EXPECT_NEAR(r, c.expected, 1e-3);
  }
}

// A final deflection's ratios: however large it is, its ratio counts; one
// that is not a number is no check (and no pass).
TEST(BeamAxisRules, SpanDeflectionCheckCountsEveryRatioAndMakesNoneFromNaN) {
  const double nan = std::nan(""), inf = INFINITY;
  const struct {
    double deflection;
    bool made;
    double spanRatio, checkRatio;
  } cases[] = {
      {7.32, true, 6000 / 7.32, 7.32 / 6.0},  // 6 mm governs over 6000/360: 1.22, a fail
      {2.0, true, 3000, 2.0 / 6.0},           // 0.33, a pass
      // A member with next to no stiffness: 6000/1e10 = 6e-7 is a span
      // ratio still, and 1e10/6 its check ratio, not 0.
      {1e10, true, 6e-7, 1e10 / 6.0},
      {-1e10, true, 6e-7, 1e10 / 6.0},
      {0.005, true, 0, 0},                    // at most 0.01 mm: no span ratio
      {nan, false, 0, 0},
      {inf, false, 0, 0},
      {-inf, false, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.deflection);
    const SpanDeflectionCheck r = CheckSpanDeflection(c.deflection, 6.0, 6000, 360);
    EXPECT_EQ(r.made, c.made);
    EXPECT_TRUE(std::isfinite(r.spanRatio) && std::isfinite(r.checkRatio));
    EXPECT_NEAR(r.spanRatio, c.spanRatio, 1e-9 * std::max(1.0, c.spanRatio));
    EXPECT_NEAR(r.checkRatio, c.checkRatio, 1e-9 * std::max(1.0, c.checkRatio));
  }
}

TEST(BeamAxisRules, NoLimitsGiveTheDefaultsExceptInStrengthDesign) {
  DeflectionLimitValues out;
  EXPECT_FALSE(CombinationDeflectionLimits(4000, 4000, std::nullopt, std::nullopt, false, out));
  EXPECT_DOUBLE_EQ(out.Maximum, 10);
  EXPECT_DOUBLE_EQ(out.Ratio, 300);
  EXPECT_FALSE(CombinationDeflectionLimits(4000, 4000, std::nullopt, std::nullopt, true, out));
  EXPECT_DOUBLE_EQ(out.Maximum, 0);
  EXPECT_DOUBLE_EQ(out.Ratio, 0);
  // A ratio of 0 on both sides sets no ratio, and never divides by zero.
  EXPECT_TRUE(CombinationDeflectionLimits(4000, 4000, DeflectionLimitValues{20, 0, 0}, DeflectionLimitValues{10, 0, 0},
                                          true, out));
  EXPECT_DOUBLE_EQ(out.Ratio, 0);
}

TEST(BeamAxisRules, RoofLiveLoad) {
  struct Case {
    double a, b, kPa;
  } cases[] = {
      {0, 5, 0.48},        // 0.12 + 1.8 / 5 m²
      {3000, 2000, 0.42},  // 6 m²: 0.12 + 0.3
      {3000, 20000, 0.25}, // 60 m²: 0.15, raised to the floor of 0.25
      {3000, 0, 0.25},     // no area
      {3000, -5, 0.25},
  };
  for (const Case& c : cases) EXPECT_NEAR(RoofLiveLoad(c.a, c.b), c.kPa, 1e-12) << c.a << " x " << c.b;
}

TEST(BeamAxisRules, LoadRatioOfLongAndShortTermParts) {
  struct Case {
    double total, longTerm;
    bool atReaction;
    double ratio;
  } cases[] = {
      {40, 10, false, 0.75},   // long 10, short 30: 30 / 40 (AS 1720.1 E2), never 1
      {40, 30, false, 0.25},   // long 30, short 10: 10 / 40
      {40, 20, false, 0.5},    // 20 and 20
      {30, 0, false, 1},       // short-term only
      {30, 30, false, 0.25},   // long-term only: 0, raised to 0.25
      {-40, -30, false, 0.25}, // a negative total keeps (T - long) / T
      {0, 0, true, 0.25},      // no action at a reaction
      {0, 0, false, 1},        // no action elsewhere
  };
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(CombinationLoadRatio(c.total, c.longTerm, c.atReaction), c.ratio) << c.total << ", " << c.longTerm;
}

TEST(BeamAxisRules, CombinedDeflectionSumsEveryAppliedCase) {
  // Cases 1 and 3 applied with 1 and 4 mm, case 2 not: 5 mm (not the first two cases by position).
  EXPECT_DOUBLE_EQ(CombinationDeflection({{true, 1, 1, 1}, {false, 1, 1, 2}, {true, 1, 1, 4}}), 5);
  // Factor and creep factor multiply; a factor of 0 leaves the case out; 5e-7 mm stays.
  EXPECT_DOUBLE_EQ(CombinationDeflection({{true, 1.2, 2, 3}, {true, 0, 1, 100}}), 7.2);
  EXPECT_DOUBLE_EQ(CombinationDeflection({{true, 1, 1, 5e-7}}), 5e-7);
}

}  // namespace
