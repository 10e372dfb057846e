// Load sharing between floor members. A 4000 mm span with EI 10^12 N mm2
// has Kb = 10^12 / 4000^3 = 15.625 N/mm; members at 450 mm.
#include <cmath>

#include "FloorLoadSharing.h"
#include "EngineHaltTestSupport.h"

namespace floor_load_sharing_test {

class FloorLoadSharingTest : public engine_halt_test::EngineHaltTest {
 protected:
  static QString AllMessages() {
    QString all;
    for (const auto& r : VeskHeadlessMessages().records()) all += r.Text + ' ';
    return all;
  }
};

TEST_F(FloorLoadSharingTest, CrossingSpacingIsACountUpToTenElseAMillimetreSpacing) {
  struct Case {
    double c3, s, L, count, spacing;
    bool missing;
  } cases[] = {
      {0, 8, 4000, 8, 4000.0 / 9, false},  // 8 members at 444.4 mm
      {0, 10, 4400, 10, 400, false},
      {0, 1200, 4000, 2, 1200, false},     // trunc(4000 / 1200) - 1 = 2
      {0, 2500, 4000, 0, 2500, false},     // trunc(4000 / 2500) - 1: none inside
      {0, 5000, 4000, 0, 5000, false},     // not -1
      {0, 0, 4000, 0, 0, true},
      {3, 8, 4000, 3, 8, false},           // a count already set stands
  };
  for (const Case& c : cases) {
    const CrossingMemberLayout r = ResolveCrossingMembers(c.c3, c.s, c.L);
    EXPECT_DOUBLE_EQ(r.count, c.count) << c.s;
    EXPECT_NEAR(r.spacing, c.spacing, 1e-9) << c.s;
    EXPECT_EQ(r.spacingMissing, c.missing) << c.s;
  }
  // Both the G45 and the KS routine read a Spacing of 8 as 8 members.
  LoadDistributionInput in;
  in.c = {0, 0.2, 0.95, 0, 0.2, 1};
  in.spanLength = in.designSpan = 4000;
  in.crossingSpacing = 8;
  in.Kb = 15.625;
  in.Kc = 109.739;
  for (const LoadDistributionResult& r : {CalcG45(in), CalcKS(in)}) {
    EXPECT_DOUBLE_EQ(r.c3, 8);
    EXPECT_NEAR(r.effectiveSpacing, 444.44, 0.01);
  }
  EXPECT_FALSE(Halted());
  // Crossing members at 2500 on 4000 have none inside the span: nothing is
  // shared and both forms give 1. Counting one there would share the load:
  // 0.2 log10(15.625 / 109.739) + 0.95 = 0.7807.
  in.crossingSpacing = 2500;
  for (const LoadDistributionResult& r : {CalcG45(in), CalcKS(in)}) {
    EXPECT_DOUBLE_EQ(r.c3, 0);
    EXPECT_DOUBLE_EQ(r.factor, 1.0);
  }
  EXPECT_FALSE(Halted());
}

TEST_F(FloorLoadSharingTest, LogarithmicFactorWithItsCapsAndFailures) {
  LoadSharingFactors c{0, 0.2, 0.95, 2, 0.2, 1};
  // 0.2 log10(15.625 / (2 x 109.739)) + 0.95 = 0.2 x (-1.14757) + 0.95 = 0.72049.
  EXPECT_NEAR(CalcLoadDistKs(c, 4000, 1200, 15.625, 109.739), 0.72049, 1e-5);
  // No count: n = trunc(4000 / 1200) = 3: 0.2 log10(15.625 / 329.217) + 0.95 = 0.68527.
  c[3] = 0;
  EXPECT_NEAR(CalcLoadDistKs(c, 4000, 1200, 15.625, 109.739), 0.68527, 1e-5);
  EXPECT_FALSE(Halted());

  // An intercept of 2 gives 1.77: G45 is capped at 1, KS only by c5 = 3.
  LoadDistributionInput in;
  in.c = {0, 0.2, 2.0, 2, 0.2, 3};
  in.spanLength = in.designSpan = 4000;
  in.crossingSpacing = 1200;
  in.Kb = 15.625;
  in.Kc = 109.739;
  EXPECT_DOUBLE_EQ(CalcG45(in).factor, 1.0);
  EXPECT_NEAR(CalcKS(in).factor, 1.77049, 1e-5);

  // A cantilever: c1 log10(Kb / Kc) + c2 = 0.2 x (-0.84654) + 0.69 = 0.52069.
  in.cantilever = true;
  in.c = {0, 0.2, 0.69, 0, 0, 0};
  const auto overhang = CalcG45(in);
  EXPECT_NEAR(overhang.factor, 0.52069, 1e-5);
  EXPECT_TRUE(overhang.useOverhang);
  EXPECT_FALSE(Halted());

  // Without a crossing stiffness nothing can be shared: the member halts.
  in.Kc = 0;
  EXPECT_EQ(CalcKS(in).factor, 0.0);
  EXPECT_TRUE(Halted());
  ClearInputErrors();
  in.cantilever = false;
  EXPECT_DOUBLE_EQ(CalcKS(in).factor, 0.0);  // max(0, c4 0) after the failure
  EXPECT_TRUE(Halted());
  ClearInputErrors();
  EXPECT_EQ(StiffnessRatio(1e12, 0), 0.0);
  EXPECT_TRUE(Halted());
}

TEST_F(FloorLoadSharingTest, FloorPositionEndTaperAndPartialLiveLoad) {
  // Grid factor 0.6: 1 - 0.1 x 4 x 0.4 = 0.84 at a tenth of the span.
  struct Taper {
    double a, g;
  } tapers[] = {{400, 0.84}, {1000, 0.6}, {2000, 0.6}, {3000, 0.6}, {3600, 0.84}, {0, 1.0}};
  for (const Taper& t : tapers) EXPECT_NEAR(LoadSharingEndTaper(0.6, t.a, 4000), t.g, 1e-12) << t.a;
  EXPECT_DOUBLE_EQ(LoadSharingFloorPosition(0.6, clt_EdgeBeam), 1.0);
  EXPECT_DOUBLE_EQ(LoadSharingFloorPosition(0.6, clt_SecondBeam), 0.8);
  EXPECT_DOUBLE_EQ(LoadSharingFloorPosition(0.6, clt_MiddleBeam), 0.6);
  // 4 kPa to 1 m2; 4 - (4 - 1.5) / 2 x (2 - 1) = 2.75 at 2 m2; fll from 3 m2.
  struct Pll {
    double area, pll;
    bool use;
  } plls[] = {{0.5, 4, true}, {1, 4, true}, {2, 2.75, true}, {3, 1.5, true}, {5, 1.5, true}, {2, 1, false}};
  for (const Pll& p : plls) EXPECT_DOUBLE_EQ(PartialLiveLoad(p.area, 1.5, p.use), p.pll) << p.area;
  // A floor of 5 kPa (AS/NZS 1170.1 Table 3.1, e.g. a store) carries 5 kPa
  // on any part of it: 5 at 1 m2, not 4; not 3.5 at 2 m2, nor a jump from 3
  // to 5 at 3 m2. From 4 kPa up the floor load holds everywhere.
  for (double area : {0.5, 1.0, 2.0, 2.999, 3.0, 3.001, 5.0}) {
    EXPECT_DOUBLE_EQ(PartialLiveLoad(area, 5, true), 5) << area;
    EXPECT_DOUBLE_EQ(PartialLiveLoad(area, 4, true), 4) << area;
  }
  // 4.5 kPa at 2 m2: 4 - |(4 - 4.5) / 2 x 1| = 3.75 below the floor's 4.5.
  EXPECT_DOUBLE_EQ(PartialLiveLoad(2, 4.5, true), 4.5);
}

// A crossing stiffness chosen so that the grid gives exactly 0.6:
// 0.2 log10(km / (2 kc)) + 0.95 = 0.6 needs km / (2 kc) = 10^-1.75.
PointLoadSharingInput GridOfPointSix() {
  PointLoadSharingInput in;
  in.L = in.designSpan = 4000;
  in.yMod = 1e4;
  in.Ixx = 1e8;  // EI 10^12
  in.spc = 450;
  in.crossingSpacing = 1200;
  in.crossingEI = 15.625 / (2 * std::pow(10.0, -1.75)) * std::pow(450.0, 3);
  return in;
}

TEST_F(FloorLoadSharingTest, PointLoadFactorAlongTheSpanAndAcrossTheFloor) {
  PointLoadSharingInput in = GridOfPointSix();
  struct Case {
    double a;
    CrossingLocationTypeSet location;
    double g;
  } cases[] = {{2000, clt_MiddleBeam, 0.6}, {1000, clt_MiddleBeam, 0.6}, {400, clt_MiddleBeam, 0.84},
               {3600, clt_MiddleBeam, 0.84}, {2000, clt_SecondBeam, 0.8},  {2000, clt_EdgeBeam, 1.0}};
  for (const Case& c : cases) {
    in.a = c.a;
    in.location = c.location;
    const auto r = CalculatePointLoadSharing(in);
    EXPECT_NEAR(r.g, c.g, 1e-9) << c.a << " " << int(c.location);
    EXPECT_FALSE(r.halted);
  }
  EXPECT_NEAR(CalculatePointLoadSharing(in).grid.factor, 0.6, 1e-9);
}

TEST_F(FloorLoadSharingTest, MissingMemberSpacingIsTheOnlyMessage) {
  PointLoadSharingInput in = GridOfPointSix();
  in.spc = 0;
  const auto r = CalculatePointLoadSharing(in);
  EXPECT_TRUE(r.halted);
  EXPECT_EQ(VeskHeadlessMessages().count(), 1);
  EXPECT_TRUE(AllMessages().contains("Please set the member spacing"));
  ClearInputErrors();
  VeskHeadlessMessages().clear();
  in = GridOfPointSix();
  in.crossingSpacing = -450;
  EXPECT_TRUE(CalculatePointLoadSharing(in).halted);
}

TEST_F(FloorLoadSharingTest, BirdsmouthOfACantileverRafter) {
  PointLoadSharingInput in = GridOfPointSix();
  in.cantilever = true;
  in.L = 600;
  in.depth = 190;
  in.bmDepth = 40;
  in.crossingEI = 1e10;
  // GBird = 1 - 5.7 x 40 / 600 = 0.62.
  const auto r = CalculatePointLoadSharing(in);
  EXPECT_NEAR(r.gBird, 0.62, 1e-12);
  // Kbird = (190 / 40^1.45)^1.3 x 10^6 = (190 / 210.79)^1.3 x 10^6.
  EXPECT_NEAR(r.kBird, std::pow(190 / std::pow(40.0, 1.45), 1.3) * 1e6, 1e-3);
  // km = 10^12 x 0.62 / 600^3 = 2870.4, kc = 10^10 / 450^3 = 109.74:
  // 0.2 log10(26.157) + 0.69 = 0.97352, kept within [0.3, 1].
  EXPECT_NEAR(r.g, 0.97352, 1e-5);
  // A deeper cut is held at 0.25.
  in.bmDepth = 100;
  EXPECT_DOUBLE_EQ(CalculatePointLoadSharing(in).gBird, 0.25);
}

TEST_F(FloorLoadSharingTest, PartialAreaFactorAndItsLocationRules) {
  PartialLoadSharingInput in;
  in.L = in.designSpan = 4000;
  in.yMod = 1e4;
  in.Ixx = 1e8;
  in.spc = 450;
  in.crossingSpacing = 1200;
  in.crossingEI = 1e10;
  in.x1 = 1500;
  in.x2 = 2500;
  // 0.15 log10(15.625 / (2 x 109.739)) + 0.75 = 0.57786 in the middle half.
  EXPECT_NEAR(CalculatePartialLoadSharing(in).g, 0.57786, 1e-5);
  // Loaded 0..800: middle 400, 1 - 0.1 x 4 x (1 - 0.57786) = 0.83114.
  in.x1 = 0;
  in.x2 = 800;
  EXPECT_NEAR(CalculatePartialLoadSharing(in).g, 0.83114, 1e-5);
  // A multi-span member without a location text halves the reduction.
  in.multiSpan = in.locationTextEmpty = true;
  EXPECT_NEAR(CalculatePartialLoadSharing(in).g, (0.83114 + 1) / 2, 1e-5);
  in.location = 7;
  const auto r = CalculatePartialLoadSharing(in);
  EXPECT_TRUE(r.halted);
  EXPECT_TRUE(AllMessages().contains("has not been defined"));
}

}  // namespace floor_load_sharing_test
