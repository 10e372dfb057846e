// The shared capacities and the checks AS 4100 adds to the joint: ply
// bearing and bolts in combined shear and tension.
#include <gtest/gtest.h>

#include <cmath>

#include "ConnectCapacities.h"
#include "ConnectDesignGuard.h"

TEST(ConnectCapacities, PlyBearingFailsAThinCleatThatBoltShearPasses) {
  // M20 8.8/S, 90 kN a bolt: bolt shear 90 / 92.63 = 0.972 passes, but a
  // 6 mm cleat (fu 410) at 35 mm end distance (ae = 35 - 11 + 10 = 34):
  // 0.9 x min(3.2 x 20 x 6 x 410, 34 x 6 x 410) = 0.9 x 34 x 6 x 410 = 75.28 kN.
  const double cap = PlyBearingCapacity(20, 6, 410, 34);
  EXPECT_NEAR(cap, 75276, 1);
  EXPECT_NEAR(90000 / cap, 1.196, 0.001);
  // Far from the end the 3.2 df limit governs: 0.9 x 3.2 x 20 x 15.4 x 440.
  EXPECT_NEAR(PlyBearingCapacity(20, 15.4, 440, 1000), 390297.6, 0.1);
}

TEST(ConnectCapacities, CombinedShearAndTensionFailWhereEachPasses) {
  // 0.8^2 + 0.8^2 = 1.28 (Cl 9.3.2.3).
  EXPECT_NEAR(CombinedShearTensionRatio(0.8 * 92630, 92630, 0.8 * 162680, 162680), 1.28, 1e-9);
  EXPECT_THROW(CombinedShearTensionRatio(1, 0, 1, 1), EConnectCalculation);
}

TEST(ConnectCapacities, WeldAndPlateCapacities) {
  // 0.8 x 0.6 x 480 x 8 / sqrt 2 = 1303.3 N/mm.
  EXPECT_NEAR(FilletWeldCapacityPerMm(0.8, 480, 8), 1303.3, 0.1);
  EXPECT_NEAR(PlateShearYieldCapacity(250, 200, 20), 540000, 1e-6);
  EXPECT_DOUBLE_EQ(WeldCapacityFactor(nullptr), 0.6);
}

TEST(ConnectCapacities, TheGuardStopsADivisionByZeroOrNotANumber) {
  EXPECT_THROW(ConnectDivide(1, 0, "x"), EConnectCalculation);
  EXPECT_THROW(ConnectDivide(std::nan(""), 1, "x"), EConnectCalculation);
  EXPECT_DOUBLE_EQ(ConnectDivide(3, 2, "x"), 1.5);
}

// Friction bolts (Cl 9.3.3.1, 9.3.3.2; Nti of Table 15.2.5.1): an M20 in a
// standard hole, phiVsf = 0.7 x 0.35 x 145 = 35.525 kN an interface,
// phiNti = 0.7 x 145 = 101.5 kN. A bolt that passes in bearing-type shear
// (75 kN on 92.63) slips: 2.111.
TEST(ConnectCapacities, AFrictionBoltSlipsWhereItsShearCapacityPasses) {
  const struct {
    double df, oversize, shear, tension;
    int interfaces;
    double expected;
  } cases[] = {
      {20, 2, 30e3, 0, 1, 30 / 35.525},
      {20, 2, 75e3, 0, 1, 75 / 35.525},
      {20, 2, 75e3, 0, 2, 75 / 71.05},
      {20, 4, 30e3, 0, 1, 30 / (35.525 * 0.85)},      // oversize hole: kh 0.85
      {20, 2, 20e3, 50e3, 1, 20 / 35.525 + 50 / 101.5},  // 1.056 fails
      {30, 3, 60e3, 0, 1, 60 / 82.075},                // 0.7 x 0.35 x 335
      {22, 2, 10e3, 0, 1, -1},                         // no Nti: not worked out
  };
  for (const auto& c : cases) {
    const double ratio = BoltSlipRatio(c.df, c.oversize, c.shear, c.tension, c.interfaces);
    if (c.expected < 0)
      EXPECT_LT(ratio, 0) << c.df;
    else
      EXPECT_NEAR(ratio, c.expected, 1e-6) << c.df << " " << c.shear;
  }
}
