// Fastener capacities of AS 1720.1 Section 4 by joint group, and the group
// factors and slip, with their hand values.
#include "BeamColumnTestSupport.h"
#include "VeskTimberFastenerTables.h"
#include "VeskInputCheck.h"

namespace timber_fastener_tables_test {

TEST(TimberFastenerTables, NailLateralRisesWithDiameterAndJ2IsJ3TimesOnePointFour) {
  // J3 at 2.8 mm is 665 N (930 / 1.40), not the 885 that breaks the rise.
  EXPECT_EQ(TimberNailLateral(jgt_J3, 2), 665);
  for (int g = 0; g < 12; ++g) {
    for (int i = 2; i <= 7; ++i) {
      EXPECT_GT(TimberNailLateral(JointGroupTypeSet(g), i), TimberNailLateral(JointGroupTypeSet(g), i - 1))
          << "group " << g << " size " << i;
    }
  }
  for (int i = 1; i <= 7; ++i)
    EXPECT_NEAR(TimberNailLateral(jgt_J2, i) / TimberNailLateral(jgt_J3, i), 1.40, 0.01) << i;
  EXPECT_EQ(TimberNailWithdrawal(jgt_J6, 3), 8.6);
  EXPECT_EQ(TimberNailWithdrawal(jgt_JD5, 1), 5.2);
  EXPECT_EQ(TimberNailLateral(jgt_J1, 8), 0.0);
}

TEST(TimberFastenerTables, ScrewLateralOfEachSeasonedGroupIsThatOfTheGroupBelow) {
  // JD4 at size 7 is 4480 N like the rest of its row (J3), not 4840.
  EXPECT_EQ(TimberScrewLateral(jgt_JD4, 7), 4480);
  for (int g = 1; g < 6; ++g)
    for (int i = 1; i <= 7; ++i)
      EXPECT_EQ(TimberScrewLateral(JointGroupTypeSet(jgt_JD1 + g), i), TimberScrewLateral(JointGroupTypeSet(g - 1), i))
          << "JD" << g + 1 << " size " << i;
  EXPECT_EQ(TimberScrewWithdrawal(jgt_JD2, 4), 112);
  EXPECT_EQ(TimberScrewTensionCapacity(7), 10810);
  EXPECT_EQ(TimberScrewTensionCapacity(0), 0.0);
}

TEST(TimberFastenerTables, SizeIndices) {
  EXPECT_EQ(TimberNailSizeIndex(2.5), 1);
  EXPECT_EQ(TimberNailSizeIndex(2.8), 2);
  EXPECT_EQ(TimberNailSizeIndex(2.9), 3);
  EXPECT_EQ(TimberNailSizeIndex(6), 7);
  EXPECT_EQ(TimberScrewSizeIndex(10.9, true), 4);  // gauge 10
  EXPECT_EQ(TimberScrewSizeIndex(18, true), 7);
  EXPECT_EQ(TimberScrewSizeIndex(4.88, false), 4);
  EXPECT_EQ(TimberScrewGaugeDiameter(4), 4.88);
  EXPECT_EQ(TimberNailPlateGaugeIndex(1.2), 2);
  EXPECT_EQ(TimberNailPlateGaugeIndex(1.4), 0);
}

TEST(TimberFastenerTables, NailPlateHankinson) {
  EXPECT_NEAR(TimberNailPlateCapacity(jgt_J1, 1, 0), 490, 1e-9);
  EXPECT_NEAR(TimberNailPlateCapacity(jgt_J1, 1, 90), 300, 1e-9);
  // 45 degrees: 490 x 300 / (490 x 0.5 + 300 x 0.5) = 372.15.
  EXPECT_NEAR(TimberNailPlateCapacity(jgt_J1, 1, 45), 372.152, 1e-3);
  EXPECT_EQ(TimberNailPlateQ90(jgt_JD6, 3), 120);
  EXPECT_EQ(TimberNailPlateCapacity(jgt_J1, 0, 45), 0.0);
}

TEST(TimberFastenerTables, BoltCharacteristicCapacity) {
  // M12 in J2 through 45 mm (Cl 4.4.2): Qp = min(45 x 17.5 x 12 = 9450,
  // 12 x 17.5 x 12^1.5 = 8729.5); Ql = min(45 x 44 x 12/2 = 11880,
  // 1.75 x 44 x 144 = 11088).
  const auto across = TimberBoltCharacteristic(jgt_J2, 45, 12, 90, false);
  EXPECT_NEAR(across.qp, 8729.5, 0.1);
  EXPECT_NEAR(across.ql, 11088, 1e-6);
  EXPECT_NEAR(across.q, across.qp, 1e-6);
  EXPECT_NEAR(TimberBoltCharacteristic(jgt_J2, 45, 12, 0, false).q, 11088, 1e-6);
  EXPECT_NEAR(TimberBoltCharacteristic(jgt_J2, 45, 12, 0, true).q, 4 * 11088, 1e-6);
  // phi k1 Qp, a 12 mm bolt in category 1 (phi 0.85), k1 0.8:
  // 0.85 x 0.8 x 8729.5 = 5936 N.
  EXPECT_NEAR(TimberBoltPhi(12, 1) * 0.8 * across.q, 5936, 1);
  EXPECT_EQ(TimberBoltPhi(20, 2), 0.65);
  EXPECT_EQ(TimberJointPhi(3), 0.75);
  EXPECT_EQ(TimberBoltCharacteristic(jgt_J2, 45, 0, 45, false).q, 0.0);
  EXPECT_EQ(TimberCoachScrewWithdrawal(jgt_J1, 12), 208);
  EXPECT_EQ(TimberCoachScrewWithdrawal(jgt_J1, 13), 241);
  EXPECT_EQ(TimberCoachScrewWithdrawal(jgt_J1, 24), 270);
}

TEST(TimberFastenerTables, GroupFactorsAndSlip) {
  EXPECT_EQ(TimberNailFactorK17(12, 4), 1.0);
  EXPECT_EQ(TimberNailFactorK17(12, 12), 0.8);
  EXPECT_EQ(TimberNailFactorK17(20, 25), 0.85);
  EXPECT_EQ(TimberNailFactorK17(20, 0), 0.85);
  // J14 by k1 of the joint: exactly 0.8 gives 2.0, exactly 1.0 gives 1.5.
  EXPECT_EQ(TimberJointFactorJ14(0.8, 12), 2.0);
  EXPECT_EQ(TimberJointFactorJ14(1.0, 12), 1.5);
  EXPECT_EQ(TimberJointFactorJ14(1.1, 12), 1.0);
  EXPECT_EQ(TimberJointFactorJ14(0.57, 12), 3.0);
  EXPECT_EQ(TimberJointFactorJ14(0.57, 30), 4.0);
  // Partly seasoned timber creeps between the two, not less than either.
  EXPECT_EQ(TimberJointFactorJ14(0.57, 20), 3.5);
  EXPECT_EQ(TimberJointFactorH33(30, true), 0.9);
  EXPECT_EQ(TimberJointFactorH33(12, false), 0.75);
  // 4 fasteners, 10 kN, Q 5000 N, J14 2, H33 0.75, m 1.5:
  // 1/16 + (10000/4/5000) x 2 / 1.125 = 0.0625 + 0.8889 = 0.9514.
  EXPECT_NEAR(TimberJointSlip(4, 10, 5000, 2, 0.75, true), 0.951389, 1e-6);
  EXPECT_EQ(TimberJointSlip(0, 10, 5000, 2, 0.75, true), 0.0);
  EXPECT_EQ(TimberJointSlip(4, 10, 0, 2, 0.75, true), 0.0);
}

TEST(TimberFastenerTables, GroupWithoutRowsColumnsOrDiameterHalts) {
  struct Case {
    int rows, columns;
    double diameter;
    const char* message;
  } const cases[] = {
      {0, 2, 12, "The fastener group has no rows or no columns of fasteners."},
      {2, 0, 12, "The fastener group has no rows or no columns of fasteners."},
      {2, 2, 0, "The fastener group has no fastener diameter."},
  };
  for (const auto& c : cases) {
    ClearInputErrors();
    VeskHeadlessMessages().clear();
    EXPECT_FALSE(TimberFastenerGroupUsable(c.rows, c.columns, c.diameter));
    EXPECT_TRUE(InputErrorCodes.Contains(icc_CalculationHalted));
    EXPECT_TRUE(materials_test::LastMessage().startsWith(QLatin1String(c.message))) << c.message;
  }
  ClearInputErrors();
  EXPECT_TRUE(TimberFastenerGroupUsable(2, 3, 12));
  EXPECT_TRUE(InputErrorCodes.IsEmpty());
}

}  // namespace timber_fastener_tables_test
