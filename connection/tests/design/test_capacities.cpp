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
