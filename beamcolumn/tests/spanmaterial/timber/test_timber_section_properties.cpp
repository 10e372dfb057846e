// Section properties of span timber against hand calculations.
#include <cmath>
#include <numbers>

#include "BeamColumnTestSupport.h"
#include "TimberSectionProperties.h"

namespace {

constexpr double kSectionPi = std::numbers::pi;

// Relative comparison for values of any size.
void ExpectClose(double actual, double expected, const char* what) {
  EXPECT_NEAR(actual, expected, std::abs(expected) * 1e-12 + 1e-9) << what;
}

TimberSectionInput Sawn(double depth, double width) {
  TimberSectionInput in;
  in.depth = depth;
  in.width = width;
  in.E = 10000;
  in.G = 700;
  return in;
}

TEST(TimberSectionPropertiesTest, OneSawnMemberAndItsTorsionConstantWhicheverWayItLies) {
  // 90 deep, 45 wide:
  //   Zxx = D²B/6 = 8100 × 45 / 6 = 60 750        Ixx = D³B/12 = 729 000 × 45 / 12 = 2 733 750
  //   Zyy = B²D/6 = 2025 × 90 / 6 = 30 375        Iyy = B³D/12 = 91 125 × 90 / 12 = 683 437.5
  //   J = b³d/3 (1 − 0.63 b/d), b = 45, d = 90: 91 125 × 90 / 3 × (1 − 0.315) = 2 733 750 × 0.685
  //     = 1 872 618.75;  GJ = 700 × J = 1 310 833 125 about either axis.
  const TimberSectionProperties upright = CalculateTimberSectionProperties(Sawn(90, 45), false);
  ExpectClose(upright.Zxx, 60750, "Zxx");
  ExpectClose(upright.Ixx, 2733750, "Ixx");
  ExpectClose(upright.Zyy, 30375, "Zyy");
  ExpectClose(upright.Iyy, 683437.5, "Iyy");
  ExpectClose(upright.EIxx, 2.73375e10, "EIxx");
  ExpectClose(upright.CSA, 4050, "CSA");
  ExpectClose(upright.GJxx, 1310833125, "GJxx");
  ExpectClose(upright.GJyy, 1310833125, "GJyy");

  // Laid flat the smaller side is still the one cubed.
  const TimberSectionProperties flat = CalculateTimberSectionProperties(Sawn(45, 90), false);
  ExpectClose(flat.GJxx, 1310833125, "flat GJxx");
  ExpectClose(flat.GJyy, 1310833125, "flat GJyy");
  ExpectClose(flat.Ixx, 683437.5, "flat Ixx");
}

TEST(TimberSectionPropertiesTest, UndersizesReduceTheSectionAndZeroSizesGiveZeros) {
  TimberSectionInput in = Sawn(90, 45);
  in.depthUS = 2;
  in.widthUS = 3;
  const TimberSectionProperties p = CalculateTimberSectionProperties(in, false);
  EXPECT_DOUBLE_EQ(p.Depth, 88);
  EXPECT_DOUBLE_EQ(p.Width, 42);
  ExpectClose(p.CSA, 88 * 42, "CSA");

  for (auto [depth, width] : {std::pair{0.0, 45.0}, {90.0, 0.0}, {-5.0, 45.0}}) {
    const TimberSectionProperties zero = CalculateTimberSectionProperties(Sawn(depth, width), true);
    for (double v : {zero.CSA, zero.Ixx, zero.Iyy, zero.Zxx, zero.Zyy, zero.EIxx, zero.EIyy, zero.GJxx, zero.GJyy})
      EXPECT_EQ(v, 0);
  }
}

TEST(TimberSectionPropertiesTest, RoundTimberTakesThePolarMomentOfACircleForTorsion) {
  // d = (200 + 200) / 2 = 200:  I = π d⁴/64 = π × 1.6e9 / 64 = 2.5e7 π = 78 539 816.34
  //   GJ = G π d⁴/32 = 700 × π × 1.6e9 / 32 = 3.5e10 π = 109 955 742 875.6 (N·mm²)
  TimberSectionInput in = Sawn(200, 200);
  in.roundTimber = true;
  const TimberSectionProperties p = CalculateTimberSectionProperties(in, false);
  ExpectClose(p.Ixx, 2.5e7 * kSectionPi, "Ixx");
  ExpectClose(p.Iyy, 2.5e7 * kSectionPi, "Iyy");
  ExpectClose(p.CSA, 1e4 * kSectionPi, "CSA");
  ExpectClose(p.GJxx, 3.5e10 * kSectionPi, "GJxx");
  ExpectClose(p.GJyy, 3.5e10 * kSectionPi, "GJyy");
}

TEST(TimberSectionPropertiesTest, GluedMembersSideBySideAboutTheMinorAxis) {
  // 45 wide, 240 deep, gaps of 10: I0 = 45³ × 240 / 12 = 1 822 500, A = 10 800,
  // pitch 55. Iyy = n I0 + A Σd², d from the group centre; Zyy = Iyy / outer fibre.
  struct {
    int n;
    double iyy, outer;
  } cases[] = {
      // one: I0, outer 22.5
      {1, 1822500, 22.5},
      // two: d = ±27.5: 2 × (1 822 500 + 10 800 × 756.25) = 19 980 000; outer 27.5 + 22.5 = 50
      {2, 19980000, 50},
      // three: d = 0, ±55: 3 × 1 822 500 + 10 800 × 2 × 3025 = 70 807 500; outer 77.5
      {3, 70807500, 77.5},
      // four: d = ±27.5, ±82.5: 4 × 1 822 500 + 10 800 × 2 × (756.25 + 6806.25) = 170 640 000; outer 105
      {4, 170640000, 105},
      // five: d = 0, ±55, ±110: 5 × 1 822 500 + 10 800 × 2 × (3025 + 12 100) = 335 812 500; outer 132.5
      {5, 335812500, 132.5},
      // six: d = ±27.5, ±82.5, ±137.5: 6 × 1 822 500 + 10 800 × 2 × (756.25 + 6806.25 + 18 906.25)
      //      = 10 935 000 + 571 725 000 = 582 660 000; outer 160
      {6, 582660000, 160},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.n);
    TimberSectionInput in = Sawn(240, 45);
    in.numberOf = c.n;
    in.lamination = lt_Glued;
    in.spacing = 10;
    for (bool laminated : {false, true}) {
      const TimberSectionProperties p = CalculateTimberSectionProperties(in, laminated);
      ExpectClose(p.Iyy, c.iyy, "Iyy");
      ExpectClose(p.Zyy, c.iyy / c.outer, "Zyy");
      ExpectClose(p.EIyy, 10000 * c.iyy, "EIyy");
    }
  }
}

TEST(TimberSectionPropertiesTest, MembersLaminatedTogetherActAsOneSection) {
  TimberSectionInput in = Sawn(240, 45);
  in.numberOf = 3;
  in.lamination = lt_Nailed;
  // Side by side: one section 135 wide, 240 deep:
  //   J = 135³ × 240 / 3 × (1 − 0.63 × 135/240) = 196 830 000 × 0.645 625 = 127 078 368.75
  const TimberSectionProperties side = CalculateTimberSectionProperties(in, true);
  ExpectClose(side.Ixx, 3 * 240.0 * 240 * 240 * 45 / 12, "Ixx");
  ExpectClose(side.GJxx, 700 * 127078368.75, "GJxx");
  ExpectClose(side.Iyy, 3 * 45.0 * 45 * 45 * 240 / 12, "Iyy (not glued)");

  // One above the other: a section 720 deep and 45 wide:
  //   Ixx = 720³ × 45 / 12 = 1 399 680 000; Zxx = 45 × 720² / 6 = 3 888 000
  //   J = 45³ × 720 / 3 × (1 − 0.63 × 45/720) = 21 870 000 × 0.960 625 = 21 008 868.75
  in.laminateHorizontally = false;
  const TimberSectionProperties stacked = CalculateTimberSectionProperties(in, true);
  ExpectClose(stacked.Ixx, 1399680000, "stacked Ixx");
  ExpectClose(stacked.Zxx, 3888000, "stacked Zxx");
  ExpectClose(stacked.GJxx, 700 * 21008868.75, "stacked GJxx");

  // Without a lamination the members count once.
  in.lamination = lt_None;
  ExpectClose(CalculateTimberSectionProperties(in, false).CSA, 240 * 45, "one member");
}

TimberSectionInput CompositeMember(int n) {
  TimberSectionInput in = Sawn(240, 45);
  in.composite = true;
  in.numberOf = n;
  in.lamination = lt_Nailed;
  in.steelDiameter = 12;
  in.laminationThickness = 20;
  in.eSteel = 200000;
  return in;
}

TEST(TimberSectionPropertiesTest, SteelRodsOfCompositeTimberCountOncePerMember) {
  // One member 240 × 45 with two 12 mm rods 20 in from each face:
  //   A1 = π 12²/4 = 36π,  I_steel = π 12⁴/64 = 324π,  ns = 200 000 / 10 000 = 20, k = 19,
  //   d1 = 240 − 2 × 20 = 200
  //   Ixx = 240³ × 45/12 + k A1 d1²/2 + 2k I_steel = 51 840 000 + 13 680 000π + 12 312π
  //       = 94 855 666.79;  two members apart: 189 711 333.58
  //   Qxx (two) = 2 × (k A1 d1/4 + B t (D − t)/2) = 2 × (34 200π + 99 000) = 412 884.94
  //   CSA (two) = 2 × 45 × 240 − 2 × CSAS = 21 600 − 2 × 72π
  const TimberSectionProperties two = CalculateTimberSectionProperties(CompositeMember(2), false);
  ExpectClose(two.Ixx, 189711333.57971874, "Ixx");
  ExpectClose(two.Zxx, 2 * 189711333.57971874 / 240, "Zxx");
  ExpectClose(two.Qxx, 412884.93750554183, "Qxx");
  ExpectClose(two.CSAS, 72 * kSectionPi, "CSAS");
  ExpectClose(two.CSA, 21600 - 144 * kSectionPi, "CSA");
  ExpectClose(two.ns, 20, "ns");
  ExpectClose(two.d1, 200, "d1");

  // n members acting apart are n times one member, steel terms included.
  const TimberSectionProperties one = CalculateTimberSectionProperties(CompositeMember(1), false);
  for (int n : {2, 3, 4}) {
    SCOPED_TRACE(n);
    const TimberSectionProperties p = CalculateTimberSectionProperties(CompositeMember(n), false);
    ExpectClose(p.Ixx, n * one.Ixx, "Ixx");
    ExpectClose(p.Zxx, n * one.Zxx, "Zxx");
    ExpectClose(p.Iyy, n * one.Iyy, "Iyy");
    ExpectClose(p.Zyy, n * one.Zyy, "Zyy");
    ExpectClose(p.Qxx, n * one.Qxx, "Qxx");
    ExpectClose(p.GJxx, n * one.GJxx, "GJxx");
  }
}

TEST(TimberSectionPropertiesTest, StackedCompositeMembersCountTheirRodsWhereTheyLie) {
  // Two members one above the other, 480 deep. Each member's rods lie
  // d1/2 = 100 either side of its own centre, and the centres lie
  // e = ±120 from the group's, so the rods add k A1 Σ((e ± 100)²) + 4k I_steel:
  //   Ixx = 480³ × 45/12 + 2 (k A1 d1²/2 + 2k I_steel) + 2k A1 (120² + 120²)
  //       = 414 720 000 + 2 × (13 680 000π + 12 312π) + 39 398 400π
  //       = 624 525 058 mm⁴ (500.75 × 10⁶ without the rods' distance);
  //   Zxx = Ixx / 240 (half of 480).
  TimberSectionInput in = CompositeMember(2);
  in.laminateHorizontally = false;
  const TimberSectionProperties p = CalculateTimberSectionProperties(in, true);
  const double ixx = 414720000 + 2 * (13680000 + 12312) * kSectionPi + 39398400 * kSectionPi;
  ExpectClose(p.Ixx, ixx, "Ixx");
  EXPECT_NEAR(p.Ixx / 1e6, 624.53, 0.005);
  ExpectClose(p.Zxx, ixx / 240, "Zxx");

  // Three stacked: e = −240, 0, 240, Σe² = 115 200 = 240² × 3 × 8 / 12.
  in.numberOf = 3;
  const TimberSectionProperties three = CalculateTimberSectionProperties(in, true);
  const double ixx3 = 720.0 * 720 * 720 * 45 / 12 + 3 * (13680000 + 12312) * kSectionPi + 2 * 19 * 36 * 115200 * kSectionPi;
  ExpectClose(three.Ixx, ixx3, "three Ixx");
}

}  // namespace
