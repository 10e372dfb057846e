// The cap plate checks: the rafter flush, the column top cut to its slope,
// each part's bolts.
#include <gtest/gtest.h>

#include "CapPlateColumnData.h"
#include "CapPlateRafterData.h"
#include "RafterCapPlateData.h"

#include "ValidationTestSupport.h"

namespace connection_test {
namespace {

class CapPlateChecksTest : public ValidationTest {
 protected:
  // J1 closed by a cap plate bolted to both members.
  ZoziRuvururJointClass* CappedJ1() {
    ZoziRuvururJointClass* j = BoltedJ1();
    // The cap plate closes the column's top at the rafter's.
    j->rafterSteelData()->setRafterDistance(0);
    j->boltTopData()->setBoltCountType(bct_TwoInside);
    RafterCapPlateDataClass* cap = j->rafterCapPlateData();
    cap->setToApply(true);
    cap->setWidth(165);  // as wide as the rafter flange
    cap->setThickness(12);
    for (CapPlateDataClass* part : {static_cast<CapPlateDataClass*>(cap->columnData()),
                                    static_cast<CapPlateDataClass*>(cap->rafterData())}) {
      part->setPlateLength(200);
      ChooseM20(part->boltData());
      part->boltData()->setNumberOfRow(2);
      part->boltData()->setNumberOfColumn(1);
      part->boltData()->setBoltSpacing(105);  // rows 52.5 either side of the webs
      part->boltData()->setTopOffSet(30);
      part->boltData()->setSideOffSet(80);
    }
    return j;
  }
  BoltDataClass* ColumnBolts(ZoziRuvururJointClass* j) { return j->rafterCapPlateData()->columnData()->boltData(); }
  BoltDataClass* RafterBolts(ZoziRuvururJointClass* j) { return j->rafterCapPlateData()->rafterData()->boltData(); }
};

TEST_F(CapPlateChecksTest, TheCappedJointPasses) {
  CappedJ1();
  EXPECT_TRUE(Run(true)) << MessageTexts().join(QStringLiteral(" | ")).toStdString();
}

TEST_F(CapPlateChecksTest, TopOffsetsGoToAWholeMillimetreOnTheColumnAndFiveOnTheRafter) {
  // M20 with kS 1.51: d kS = 30.2; the column part takes 31, the rafter part
  // 5 x ceil(30.2/5) = 35.
  connect()->connectData.SideEdgeDistanceFactor = 1.51;
  ZoziRuvururJointClass* j = CappedJ1();
  ColumnBolts(j)->setTopOffSet(30);
  RafterBolts(j)->setTopOffSet(30);
  EXPECT_FALSE(Run(true));
  EXPECT_EQ(First(), j->name() + QStringLiteral(" - The Cap plate Primary bolt top offset is too small.\r\n"
                                                "It should be more than or equal to 31 mm."));
  EXPECT_EQ(Codes(), (QList<int>{31, 63, 64}));
  VeskHeadlessMessages().clear();
  InputValidationCodes.Clear();
  ColumnBolts(j)->setTopOffSet(31);
  j->rafterCapPlateData()->setWidth(170);  // room for the column part's rows
  EXPECT_FALSE(Run(true));
  EXPECT_EQ(First(), j->name() + QStringLiteral(" - The Cap plate Secondary bolt top offset is too small.\r\n"
                                                "It should be more than or equal to 31 mm."));
  // Auto fix would write 35, but the two rows then need (2 - 1) x 105 + 35
  // + 30.2 = 170.2 mm of the 170 mm plate: it writes nothing and says why.
  const int before = RafterBolts(j)->topOffSet();
  Run(false, true);
  j = member.GetConnectJoint(1);  // put back as Undo reads a member again
  EXPECT_EQ(RafterBolts(j)->topOffSet(), before);
  const QString refused = lines.join(QStringLiteral(" | "));
  EXPECT_TRUE(refused.contains(QStringLiteral("Auto fix: The Cap plate Secondary bolt top offset would be changed to "
                                              "35 mm. But then: ")))
      << refused.toStdString();
  EXPECT_TRUE(refused.contains(QStringLiteral("It should be more than or equal to 171 mm."))) << refused.toStdString();
  // On a 175 mm plate it takes the 35.
  j->rafterCapPlateData()->setWidth(175);
  lines.clear();
  Run(false, true);
  EXPECT_TRUE(lines.contains(QStringLiteral("The Cap plate Secondary bolt top offset has been changed to 35 mm.")))
      << lines.join(QStringLiteral(" | ")).toStdString();
  j = member.GetConnectJoint(1);
  EXPECT_EQ(RafterBolts(j)->topOffSet(), 35) << lines.join(QStringLiteral(" | ")).toStdString();
}

// The edge distance never goes below AS 4100 Table 9.6.2's 1.5 df for the
// cut edges of the joint's plates and cleats, whatever the factor: kS 1.08
// (21.6 mm for an M20) is taken as 1.5 (30 mm): a 25 mm offset is refused.
TEST_F(CapPlateChecksTest, TheEdgeFactorKeepsTheTablesFloor) {
  connect()->connectData.SideEdgeDistanceFactor = 1.08;
  ZoziRuvururJointClass* j = CappedJ1();
  ColumnBolts(j)->setTopOffSet(25);
  EXPECT_FALSE(Run(true));
  EXPECT_EQ(First(), j->name() + QStringLiteral(" - The Cap plate Primary bolt top offset is too small.\r\n"
                                                "It should be more than or equal to 30 mm."));
}

TEST_F(CapPlateChecksTest, BoltColumnsKeepTwoAndAHalfDiameters) {
  // Two columns of M20 at a 45 gauge with kM 2: 45 < 2.5 x 20 = 50.
  SetKM(2);
  ZoziRuvururJointClass* j = CappedJ1();
  RafterBolts(j)->setNumberOfColumn(2);
  RafterBolts(j)->setGauge(45);
  EXPECT_FALSE(Run(true));
  EXPECT_EQ(First(), j->name() + QStringLiteral(" - The Cap plate Secondary bolt gauge is too small.\r\n"
                                                "It should be more than 50 mm."));
  EXPECT_EQ(Codes(), (QList<int>{31, 63, 65}));
}

}  // namespace
}  // namespace connection_test
