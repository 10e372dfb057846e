// Neutral axis, stress block and bar forces of a reinforced concrete section,
// against hand calculations on a 200 wide, 400 deep rectangle.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "ConcreteDesignValues.h"
#include "ConcreteSectionAnalysis.h"

namespace {

std::vector<ConcreteSectionPolygon> SectionAnalysisRectangle() {
  return {{{{0, 0}, {200, 0}, {200, 400}, {0, 400}}, false}};
}

// Four N20 bars (314.16 mm^2, fsy 500, E 200000) at 50 from the bottom.
std::vector<ConcreteSectionBar> SectionAnalysisBottomBars() {
  std::vector<ConcreteSectionBar> bars;
  for (double x : {40, 80, 120, 160}) bars.push_back({{x, 50}, std::numbers::pi * 100, 200000, 500});
  return bars;
}

TEST(ConcreteSectionAnalysisTest, StartingAxisFollowsTheMoments) {
  const struct {
    double mx, my, angle;
  } cases[] = {{0, 0, 0}, {0, 5, 90}, {5, 0, 0}, {-5, 0, 180}, {5, 5, 45}};
  ConcreteSectionAnalysis a(SectionAnalysisRectangle(), {}, 32, 0.821);
  for (const auto& c : cases) {
    a.origin = {7, 7};
    a.RecalculateStartingNeutralAxis(c.mx, c.my);
    EXPECT_NEAR(a.angle, c.angle, 1e-9) << c.mx << " " << c.my;
    EXPECT_DOUBLE_EQ(a.origin.x, 100);
    EXPECT_DOUBLE_EQ(a.origin.y, 200);
  }
}

TEST(ConcreteSectionAnalysisTest, SectionWithoutBarsCarriesItsConcreteOnly) {
  ConcreteSectionAnalysis a(SectionAnalysisRectangle(), {}, 32, 0.821);
  a.origin = {100, 250};
  a.angle = 0;
  a.RecalculateNeutralAxis(true, false);
  const ConcreteSectionResults& r = a.results;
  EXPECT_DOUBLE_EQ(r.TotalArea, 80000);
  EXPECT_DOUBLE_EQ(r.CcTotal, 2560000);  // 80000 x 32
  EXPECT_DOUBLE_EQ(r.No, r.CcTotal);
  for (double v : {r.FbLeft, r.FbRight, r.FbRatioLeft, r.FbRatioRight, r.MbLeft, r.MbRight}) EXPECT_EQ(v, 0);
  // Without gamma the block line is the axis: 150 x 200 above it.
  EXPECT_DOUBLE_EQ(r.LeftArea, 30000);
  EXPECT_DOUBLE_EQ(r.RightArea, 50000);
  EXPECT_NEAR(r.CcLeft, 0.821 * 0.85 * 30000 * 32, 1e-6);
  EXPECT_NEAR(r.LeftCentroidXY.y, 325, 1e-9);
  EXPECT_NEAR(r.Dg, 75, 1e-9);
  EXPECT_NEAR(r.Dq, r.CcLeft * 75 / r.No, 1e-9);
  EXPECT_DOUBLE_EQ(r.MaxDistLeft, 150);
  EXPECT_DOUBLE_EQ(r.MaxDistRight, 250);

  // With gamma the block is 0.821 x 150 = 123.15 deep: 24630 mm^2, counted once.
  a.RecalculateNeutralAxis(true, true);
  EXPECT_DOUBLE_EQ(r.LeftArea, 24630);
  EXPECT_NEAR(r.CcLeft, 0.85 * 24630 * 32, 1e-6);
}

TEST(ConcreteSectionAnalysisTest, HolesAreSubtracted) {
  auto section = SectionAnalysisRectangle();
  section.push_back({{{50, 50}, {150, 50}, {150, 150}, {50, 150}}, true});
  ConcreteSectionAnalysis a(section, {}, 32, 0.85);
  EXPECT_DOUBLE_EQ(a.sectionArea(), 70000);
  // centroid: (80000 x 200 - 10000 x 100) / 70000
  EXPECT_NEAR(a.centroid().y, 214.285714, 1e-6);
  a.angle = 0;
  a.SplitFacesByLine({{0, 100}, 0});
  EXPECT_NEAR(a.GetAreaOnSide(false), 20000 - 5000, 1e-9);
  EXPECT_NEAR(a.GetAreaOnSide(true), 60000 - 5000, 1e-9);
}

TEST(ConcreteSectionAnalysisTest, SinglyReinforcedRectangleBalancesAtTheHandDepth) {
  // T = 4 x 314.16 x 500 = 628318.5 N; C = 0.85 f'c gamma b ku d
  //   = 0.85 x 32 x 0.821 x 200 x ku d = 4466.24 ku d  ->  ku d = 140.68 mm below the top.
  const double gamma = ConcreteGamma(32);
  ConcreteSectionAnalysis a(SectionAnalysisRectangle(), SectionAnalysisBottomBars(), 32, gamma);
  a.RecalculateStartingNeutralAxis(10e6, 0);
  a.RecalculateProperties1(true);
  EXPECT_NEAR(400 - a.origin.y, 140.68, 0.3);
  const ConcreteSectionResults& r = a.results;
  EXPECT_NEAR(r.FbRight, 628318.5, 0.1);
  EXPECT_EQ(r.FbLeft, 0);
  // The final evaluation uses the block 0.821 x 140.68 deep; its force still balances.
  EXPECT_NEAR(r.LeftArea, 0.821 * 140.68 * 200, 60);
  EXPECT_NEAR(r.CcLeft / r.FbRight, 1.0, 0.002);
  // Bars 350 below the top: 628318.53 x 350
  EXPECT_NEAR(r.MbRight, 219911485.5, 1);
  // Balance line of the left side: a block of T / f'c = 19634.95 mm^2 = 200 x 0.821 x 119.58,
  // so its axis point lies 119.58 below the top.
  EXPECT_NEAR(r.ACOriginLeft.y, 400 - 119.58, 0.2);
}

TEST(ConcreteSectionAnalysisTest, DeepRectangleBalancesBeyondHalfItsWidth) {
  // 200 wide, 800 deep, the same four N20 at 50 from the bottom:
  // T = 628318.5 N = 4466.24 ku d  ->  ku d = 140.68 below the top, y = 659.32,
  // 259.32 above the centroid: more than half the width (100) away.
  const std::vector<ConcreteSectionPolygon> deep{{{{0, 0}, {200, 0}, {200, 800}, {0, 800}}, false}};
  ConcreteSectionAnalysis a(deep, SectionAnalysisBottomBars(), 32, ConcreteGamma(32));
  a.RecalculateStartingNeutralAxis(10e6, 0);
  a.RecalculateProperties1(true);
  EXPECT_NEAR(800 - a.origin.y, 140.68, 0.3);
  EXPECT_NEAR(a.results.CcLeft / a.results.FbRight, 1.0, 0.002);
  EXPECT_TRUE(std::isfinite(a.results.CcLeft));
}

TEST(ConcreteSectionAnalysisTest, SectionWithoutTensionBarsBalancesWithNoCompression) {
  // No bar takes tension, so equilibrium leaves no concrete in compression:
  // the axis reaches the compression face (y = 400) and stops there.
  ConcreteSectionAnalysis a(SectionAnalysisRectangle(), {}, 32, 0.821);
  a.RecalculateStartingNeutralAxis(10e6, 0);
  a.RecalculateProperties1(true);
  EXPECT_NEAR(a.origin.y, 400, 1e-6);
  EXPECT_EQ(a.results.CcLeft, 0);
  EXPECT_EQ(a.results.FbRight, 0);
}

TEST(ConcreteSectionAnalysisTest, StrainCompatibleBarForcesStopAtYield) {
  // Axis 100 below the top; a strain of 0.003 at the top (area 100, E 200000, fsy 500):
  //   bar 350 down: the farthest, at yield           +50000
  //   bar 200 down: 0.003 x 100/100 -> 600, yields   +50000
  //   bar 120 down: 0.003 x  20/100 -> 120 MPa       +12000
  //   bar  50 down: 0.003 x  50/100 -> 300 MPa, in compression -30000
  std::vector<ConcreteSectionBar> bars;
  for (double y : {50, 200, 280, 350}) bars.push_back({{100, y}, 100, 200000, 500});
  ConcreteSectionAnalysis a(SectionAnalysisRectangle(), bars, 32, 0.821);
  a.origin = {100, 300};
  a.angle = 0;
  EXPECT_NEAR(a.GetBarStrainForceOnSide({a.origin, 0}, true), 82000, 1e-6);
}

TEST(ConcreteSectionAnalysisTest, InvalidChoiceLeavesForcesAtZero) {
  ConcreteSectionAnalysis a(SectionAnalysisRectangle(), SectionAnalysisBottomBars(), 32, 0.821);
  a.results.CcLeft = 5;
  a.results.LeftArea = 5;
  a.valid = false;
  EXPECT_TRUE(a.RecalculateNeutralAxis(true, true));
  EXPECT_EQ(a.results.CcLeft, 0);
  EXPECT_EQ(a.results.LeftArea, 0);
}

}  // namespace
