// Nailed, screwed and nail-plated groups (AS 1720.1 Cl 4.2, 4.3) in J2
// timber, phi 0.85 (category 1), k1 0.8, with their hand values.
#include "BeamColumnTestSupport.h"
#include "VeskInputCheck.h"
#include "VeskTimberFastenerGroup.h"

namespace timber_fastener_group_test {

TimberFastenerGroupInput J2Group(double shank, double length, int rows, int columns) {
  TimberFastenerGroupInput in;
  in.group = jgt_J2;
  in.shank = shank;
  in.shankLength = length;
  in.rows = rows;
  in.columns = columns;
  in.effectiveWidth = 35;
  in.factorProduct = 0.8;
  in.lateral = 5;
  return in;
}

TEST(TimberFastenerGroup, NailsWithPenetration) {
  auto in = J2Group(3.15, 75, 2, 3);
  in.platesBothSides = true;
  const auto r = CheckTimberNailGroup(in);
  // 2 x 3 nails from both sides count 12: k17 0.8 (Table 4.3); penetration
  // 75 - 35 = 40 >= 10d; 0.85 x 0.8 x 0.8 x 1135 x 12 / 1000 = 7.409 kN.
  EXPECT_EQ(r.count, 12);
  EXPECT_EQ(r.k17, 0.8);
  EXPECT_EQ(r.totalReduction, 1.0);
  EXPECT_NEAR(r.capacity, 7.40928, 1e-5);
  EXPECT_NEAR(r.ratio, 5 / 7.40928, 1e-6);
  // Penetration of exactly 5d (15.75) leaves nothing: ratio 995; 10d all.
  in.shankLength = 35 + 15.75;
  EXPECT_EQ(CheckTimberNailGroup(in).ratio, 995.0);
  in.shankLength = 35 + 31.5;
  EXPECT_EQ(CheckTimberNailGroup(in).totalReduction, 1.0);
  in.shankLength = 35 + 23.625;  // 7.5d: (7.5d - 5d) / 5d = 0.5
  EXPECT_NEAR(CheckTimberNailGroup(in).totalReduction, 0.5, 1e-12);
}

TEST(TimberFastenerGroup, ThinSidePlateWidth) {
  auto in = J2Group(3.15, 75, 1, 2);
  in.metalSidePlate = true;
  in.plateThickness = 1.2;
  in.plateGrade = 250;
  // Net width 5000 / (0.9 x 250 x 1.2) = 18.52 mm plus two holes 6.3: 24.8
  // -> 25 mm; at 10 kN 37.04 + 6.3 = 43.3 -> 45 mm.
  EXPECT_EQ(CheckTimberNailGroup(in).minPlateWidth, 25);
  in.lateral = 10;
  EXPECT_EQ(CheckTimberNailGroup(in).minPlateWidth, 45);
  EXPECT_EQ(CheckTimberNailGroup(in).k16, 1.2);
}

TEST(TimberFastenerGroup, Screws) {
  // Gauge 14 (6.3 mm) in 70 mm of J2: w >= 10D, Q 4380 N;
  // 0.85 x 0.8 x 4380 x 4 / 1000 = 11.914 kN.
  auto in = J2Group(14, 100, 2, 2);
  in.gaugedScrew = true;
  in.effectiveWidth = 70;
  const auto r = CheckTimberScrewGroup(in);
  EXPECT_EQ(r.charCap, 4380);
  EXPECT_NEAR(r.capacity, 11.9136, 1e-6);
  // Timber of 4D or less: no capacity, ratio 994.
  in.effectiveWidth = 25;
  EXPECT_EQ(CheckTimberScrewGroup(in).redFactThickness, 0.0);
  EXPECT_EQ(CheckTimberScrewGroup(in).ratio, 994.0);
  // Penetration below 4D without a metal plate fails at once.
  in.effectiveWidth = 70;
  in.shankLength = 20;
  EXPECT_EQ(CheckTimberScrewGroup(in).ratio, 995.0);
  // Withdrawal 100 N/mm x 50 = 5000 N: 0.68 x 5000 x 4 = 13.6 kN, under
  // the screws' own 4 x 7300 N.
  in.shankLength = 50;
  in.loadInTension = true;
  EXPECT_NEAR(CheckTimberScrewGroup(in).capacity, 13.6, 1e-9);
}

TEST(TimberFastenerGroup, NailPlateInCompressionTakesAtLeastThreeKilonewtons) {
  auto in = J2Group(0, 0, 4, 5);
  in.plateGauge = 1.0;
  in.axial = -6;
  in.lateral = 4;
  const auto r = CheckTimberNailPlateGroup(in);
  // Axial part max(6/3, 3) = 3 kN: F = 5 kN.
  EXPECT_TRUE(r.applyMinLoad);
  EXPECT_NEAR(r.ratio * r.capacity, 5, 1e-9);
  // atan(4/6) = 33.69 degrees; Hankinson of 490 and 300.
  EXPECT_NEAR(r.angle, 33.690, 1e-3);
  in.axial = -30;
  EXPECT_NEAR(CheckTimberNailPlateGroup(in).ratio * CheckTimberNailPlateGroup(in).capacity, std::sqrt(116.0), 1e-9);
  in.plateGauge = 1.4;  // no such gauge: no capacity
  EXPECT_EQ(CheckTimberNailPlateGroup(in).ratio, 995.0);
}

TEST(TimberFastenerGroup, GroupsWithoutFastenersHalt) {
  ClearInputErrors();
  EXPECT_FALSE(CheckTimberNailGroup(J2Group(3.15, 75, 0, 3)).usable);
  EXPECT_TRUE(InputErrorCodes.Contains(icc_CalculationHalted));
  ClearInputErrors();
  EXPECT_FALSE(CheckTimberScrewGroup(J2Group(0, 75, 2, 3)).usable);
  EXPECT_TRUE(InputErrorCodes.Contains(icc_CalculationHalted));
  ClearInputErrors();
  EXPECT_FALSE(CheckTimberNailPlateGroup(J2Group(0, 0, 2, 0)).usable);
  ClearInputErrors();
}

}  // namespace timber_fastener_group_test
