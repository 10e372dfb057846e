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
  // M20 with kS 1.08: d kS = 21.6; the column part takes 22, the rafter part
  // 5 x ceil(21.6/5) = 25.
  connect()->connectData.SideEdgeDistanceFactor = 1.08;
  ZoziRuvururJointClass* j = CappedJ1();
  ColumnBolts(j)->setTopOffSet(20);
  RafterBolts(j)->setTopOffSet(20);
  EXPECT_FALSE(Run(true));
  EXPECT_EQ(First(), j->name() + QStringLiteral(" - The Cap plate Primary bolt top offset is too small.\r\n"
                                                "It should be more than or equal to 22 mm."));
  EXPECT_EQ(Codes(), (QList<int>{31, 63, 64}));
  EXPECT_TRUE(Run(false, true)) << lines.join(QStringLiteral(" | ")).toStdString();
  EXPECT_EQ(lines, (QStringList{QStringLiteral("The Cap plate Primary bolt top offset has been changed to 22 mm."),
                                QStringLiteral("The Cap plate Secondary bolt top offset has been changed to 25 mm.")}));
  EXPECT_EQ(ColumnBolts(j)->topOffSet(), 22);
  EXPECT_EQ(RafterBolts(j)->topOffSet(), 25);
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
