// Bolt groups through a 45 mm J2 member (AS 1720.1 Cl 4.4): M12 bolts,
// Qp = min(45 x 17.5 x 12, 12 x 17.5 x 12^1.5) = 8729.5 N across the grain,
// Ql = min(45 x 44 x 6, 1.75 x 44 x 144) = 11088 N along it; phi 0.85
// (12 mm, category 1), k1 0.8.
#include <cmath>

#include "BeamColumnTestSupport.h"
#include "VeskInputCheck.h"
#include "VeskTimberBoltGroup.h"

namespace timber_bolt_group_test {

TimberBoltGroupInput OneM12Bolt() {
  TimberBoltGroupInput in;
  in.group = jgt_J2;
  in.diameter = 12;
  in.rows = in.columns = 1;
  in.thickness = 45;
  in.effectiveWidth = 45;
  in.effectiveDepth = 240;
  in.edgeOffset = 120;
  in.endOffset = 100;
  in.factorProduct = 0.8;
  return in;
}

TEST(TimberBoltGroup, DirectionOfTheForceChoosesTheCapacity) {
  auto in = OneM12Bolt();
  in.lateral = 5;
  const auto across = CheckTimberBoltGroup(in);
  EXPECT_EQ(across.theta, 90);
  EXPECT_NEAR(across.charCap, 8729.5, 0.1);
  // phi k1 Qp = 0.85 x 0.8 x 8.7295 = 5.936 kN; 5 / 5.936 = 0.842.
  EXPECT_NEAR(across.capacity, 5.936, 0.001);
  EXPECT_NEAR(across.ratio, 0.8423, 1e-4);
  EXPECT_EQ(across.totalReduction, 1.0);
  EXPECT_TRUE(across.errorMessage.isEmpty());
  in.lateral = 0;
  in.axial = -5;
  const auto along = CheckTimberBoltGroup(in);
  EXPECT_EQ(along.theta, 0);
  EXPECT_NEAR(along.charCap, 11088, 1e-6);
}

TEST(TimberBoltGroup, EndDistanceOfThreeDiameters) {
  auto in = OneM12Bolt();
  in.endOffset = 36;  // 3d
  in.axial = -5;      // compression: k = 5
  const auto comp = CheckTimberBoltGroup(in);
  // (3d - 2d) / 3d = 0.333 (Table 4.10).
  EXPECT_NEAR(comp.redFactEndDist, 1.0 / 3, 1e-12);
  EXPECT_NEAR(comp.totalReduction, 1.0 / 3, 1e-12);
  EXPECT_EQ(comp.errorMessage,
            QStringLiteral("Warning: Bolt (R1C1) too close to end of timber (AS1720 min = 5x Dia - capacity "
                           "downgraded)\r\nTherefore, Overall fastener group capacity reduced by factor of 0.33"));
  // In tension k = 7: 3d <= 4d drops the bolt; nothing is left.
  in.axial = 5;
  const auto tens = CheckTimberBoltGroup(in);
  EXPECT_EQ(tens.capacity, 0.0);
  EXPECT_EQ(tens.ratio, 999.0);
  EXPECT_EQ(tens.errorMessage,
            QStringLiteral("Error  : Bolt (R1C1) too close to end of timber (AS1720 <= 2x Dia) IGNORED\r\n"
                           "Therefore, Overall fastener group capacity reduced by factor of 0.00"));
}

TEST(TimberBoltGroup, HalfGroupAtTheFarSupportOfASpan) {
  auto in = OneM12Bolt();
  in.columns = 2;
  in.columnSpacing = 100;
  in.supportPresent = true;
  in.supportNumber = 2;
  in.lateral = 5;
  const auto r = CheckTimberBoltGroup(in);
  // One column of two is checked against half the force.
  EXPECT_TRUE(r.halfGroup);
  EXPECT_NEAR(r.totalReduction, 0.5, 1e-12);
  EXPECT_NEAR(r.ratio, 2.5 / 5.936, 1e-3);
  EXPECT_TRUE(r.errorMessage.endsWith(QLatin1String("0.50")));
  // Slip at a timber support: J14 of k1 1.0 is 1.5, H33 0.75, m 1.5:
  // 1/4 + (5000 / 2 / 8729.5) x 1.5 / 1.125 = 0.6318.
  EXPECT_NEAR(r.jointSlip, 0.25 + 5000.0 / 2 / 8729.5 * 1.5 / 1.125, 1e-3);
}

TEST(TimberBoltGroup, GroupWithoutFastenersHaltsWithoutDividing) {
  // b/d, s/d and e/d would divide by the diameter.
  for (const double diameter : {0.0, -12.0, std::nan("")}) {
    SCOPED_TRACE(diameter);
    auto in = OneM12Bolt();
    in.diameter = diameter;
    in.lateral = 5;
    ClearInputErrors();
    const auto r = CheckTimberBoltGroup(in);
    EXPECT_FALSE(r.usable);
    EXPECT_TRUE(InputErrorCodes.Contains(icc_CalculationHalted));
    EXPECT_EQ(r.ratio, 0.0);
    EXPECT_EQ(r.thicknessRatio, 0.0);
  }
  ClearInputErrors();
}

}  // namespace timber_bolt_group_test
