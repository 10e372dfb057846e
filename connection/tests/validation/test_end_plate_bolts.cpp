// The bolt groups of a rectangular end plate: bolt centres across the gauge
// never below AS 4100 Cl 9.6.1's 2.5 df, and the counts a CHS column takes.
#include <gtest/gtest.h>

#include "ColumnEndPlateData.h"
#include "DoublerPlateBottomData.h"
#include "DoublerPlateTopData.h"
#include "RafterCapPlateData.h"
#include "RafterEndPlateData.h"

#include "ValidationTestSupport.h"

namespace connection_test {
namespace {

class EndPlateBoltsTest : public ValidationTest {
 protected:
  bool HasGaugeMessage() const {
    for (const QString& m : MessageTexts())
      if (m.contains(QStringLiteral("bolt gauge is too small"))) return true;
    return false;
  }
};

TEST_F(EndPlateBoltsTest, TwoBoltsAcrossKeepTwoAndAHalfDiametersWhateverTheSetting) {
  // M20, kM 2: the setting asks 40, Cl 9.6.1 asks 2.5 x 20 = 50; a 45 mm
  // gauge fails and goes to the next standard gauge above 50: 60.
  SetKM(2);
  ZoziRuvururJointClass* j = BoltedJ1();
  j->boltBottomData()->setGauge(45);
  EXPECT_FALSE(Run(true));
  EXPECT_EQ(MessageTexts(), QStringList{QStringLiteral("Connection joint 1 - The Bottom bolt gauge is too small.\r\n"
                                                       "It should be more than 50 mm.")});
  EXPECT_EQ(Codes(), (QList<int>{41, 59}));
  EXPECT_TRUE(Run(false, true));
  EXPECT_EQ(lines, QStringList{QStringLiteral("The Bottom bolt gauge has been changed to 60 mm.")});
  EXPECT_EQ(j->boltBottomData()->gauge(), 60);

  j->boltBottomData()->setGauge(50);
  EXPECT_TRUE(Run(true)) << MessageTexts().join(QStringLiteral(" | ")).toStdString();
}

// The top bolts of a flange or web joint go into the column, which ends at
// its top: they stand below it by at least their end distance, d kE = 20 x 2
// = 40 mm for the M20 (AS 4100 Table 9.6.2 holds 1.5 df at least). J1's top
// row of four is the offset 40 above the rafter's top: at a rafter distance
// of 0 the bolts stand 40 mm above the column's top, at 60 only 20 mm below
// it; both ask for 80, which Auto fix writes. Two inside the flange stand
// tf + offset = 51 mm below the top at 0. A cap plate joint keeps its own
// rule (the rafter on the column's top).
TEST_F(EndPlateBoltsTest, TheTopBoltsStandBelowTheColumnsTopByTheirEndDistance) {
  const struct {
    JointTypeSet type;
    BoltCountTypeSet top;
    double distance;
    const char* told;  // empty: it passes
  } cases[] = {
      {jt_Flange, bct_Four, 0, "The Top bolts stand 40 mm above the top of %1, where no column backs them."},
      {jt_Flange, bct_Four, 60, "The Top bolts are too close to the top of %1."},
      {jt_Web, bct_Four, 0, "The Top bolts stand 40 mm above the top of %1, where no column backs them."},
      {jt_Flange, bct_TwoOutside, 39.5, "The Top bolts stand 1 mm above the top of %1, where no column backs them."},
      {jt_Flange, bct_Four, 80, ""},
      {jt_Flange, bct_TwoInside, 0, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.type << " " << c.top << " " << c.distance);
    ZoziRuvururJointClass* j = BoltedJ1();
    j->setJointType(c.type);
    j->boltTopData()->setBoltCountType(c.top);
    j->rafterSteelData()->setRafterDistance(c.distance);
    const QString C = member.columnDescription(), R = j->rafterDescription();
    if (!*c.told) {
      EXPECT_TRUE(Run(true)) << MessageTexts().join(QStringLiteral(" | ")).toStdString();
      member.RemoveConnectJoint(j);
      continue;
    }
    EXPECT_FALSE(Run(true));
    EXPECT_EQ(First(), QStringLiteral("Connection joint 1 - ") + QString::fromLatin1(c.told).arg(C) +
                           QStringLiteral("\r\nThe ") + R + QStringLiteral(" distance should be more than or equal to 80 mm."));
    EXPECT_EQ(Codes(), (QList<int>{31, 32}));
    EXPECT_TRUE(Run(false, true)) << lines.join(u'|').toStdString();
    EXPECT_EQ(lines, QStringList{QStringLiteral("The ") + R + QStringLiteral(" distance has been changed to 80 mm.")});
    EXPECT_EQ(j->rafterSteelData()->rafterDistance(), 80);
    EXPECT_EQ(j->topBoltsBelowColumnTop(), 40);
    member.RemoveConnectJoint(j);
  }
  // With a cap plate the rafter sits on the column's top, its own rule.
  ZoziRuvururJointClass* j = BoltedJ1();
  j->rafterCapPlateData()->setToApply(true);
  j->rafterSteelData()->setRafterDistance(0);
  Run(true);
  for (const QString& m : MessageTexts()) EXPECT_FALSE(m.contains(QStringLiteral("above the top of"))) << m.toStdString();
}

TEST_F(EndPlateBoltsTest, ThreeBoltsAcrossAreCorrectedToAGaugeThatPassesAgain) {
  // M20, kM 2.5: bolt centres 50, so three across need a gauge of 100; at
  // 90 the centres are 45. The correction gives 100 (not 110), and 100
  // spaces them 50 apart: the next validation passes.
  SetKM(2.5);
  ZoziRuvururJointClass* j = BoltedJ1();
  j->setJointType(jt_Web);
  j->boltTopData()->setBoltCountType(bct_Three);
  j->boltTopData()->setGauge(90);
  EXPECT_FALSE(Run(true));
  EXPECT_EQ(First(), QStringLiteral("Connection joint 1 - The Top bolt gauge is too small.\r\n"
                                    "It should be more than 100 mm."));
  EXPECT_EQ(Codes(), (QList<int>{40, 59}));
  Run(false, true);
  EXPECT_EQ(lines.value(0), QStringLiteral("The Top bolt gauge has been changed to 100 mm."));
  EXPECT_EQ(j->boltTopData()->gauge(), 100);
  Run(true);
  EXPECT_FALSE(HasGaugeMessage()) << MessageTexts().join(QStringLiteral(" | ")).toStdString();
}

TEST_F(EndPlateBoltsTest, ACircularColumnTakesOneTwoOutsideOrThreeBolts) {
  SetColumn("Circular Hollow Sections, 168.3x7.1CHS, 300");
  Weld(member.columnSteelData()->flangeWeldData(), 6);
  Weld(member.columnSteelData()->webWeldData(), 6);
  ZoziRuvururJointClass* j = AddJoint(jt_Simple, ct_EndPlate, pt_Bottom);
  ColumnEndPlateDataClass* p = j->columnEndPlateData();
  p->setWidth(400);
  p->setDepth(400);
  p->setThickness(20);
  ChooseM20(j->boltTopData());
  ChooseM20(j->boltBottomData());
  j->boltTopData()->setBoltCountType(bct_Four);
  EXPECT_FALSE(Run(true));
  EXPECT_EQ(First(), QStringLiteral("Connection joint 1 - The Top bolt Number off is not valid.\r\n"
                                    "It should be one of: One, Two Outside, Three."));
  EXPECT_EQ(Codes(), (QList<int>{40, 59}));
  Run(false, true);
  EXPECT_EQ(lines.value(0), QStringLiteral("The Top bolt Number off has been changed to Two Outside."));
  EXPECT_EQ(j->boltTopData()->boltCountType(), bct_TwoOutside);

  j->boltTopData()->setBoltCountType(bct_Three);
  Run(true);
  for (const QString& m : MessageTexts()) EXPECT_FALSE(m.contains(QStringLiteral("Number off"))) << m.toStdString();
}

TEST_F(EndPlateBoltsTest, AGaugeWiderThanTheColumnFlangeGoesToTheStandardGaugeInside) {
  // 310UC96.8 flange 305, M20, kS 1.5: 1.5 x 20 = 30 mm to each flange edge
  // (AS 4100 Table 9.6.2), so at most 305 - 2 x 30 = 245; the standard gauge
  // below 245 is the largest, 180.
  ZoziRuvururJointClass* j = BoltedJ1();
  j->rafterEndPlateData()->setWidth(400);
  j->boltTopData()->setGauge(310);
  EXPECT_FALSE(Run(true));
  EXPECT_EQ(First(), QStringLiteral("Connection joint 1 - The Top bolt gauge is bigger than Primary width.\r\n"
                                    "Top bolt gauge should be less than or equal to 245 mm."));
  EXPECT_EQ(Codes(), (QList<int>{40, 59}));
  Run(false, true);
  EXPECT_EQ(lines.value(0), QStringLiteral("The Top bolt gauge has been changed to 180 mm."));
}

TEST_F(EndPlateBoltsTest, TheEndPlateKeepsTheSideEdgeDistanceOnBothSides) {
  // M20, kS 1.5: 30 mm from each outer bolt to the plate edge (AS 4100
  // Table 9.6.2, machine flame cut edge 1.5 df). Gauge 120 on the 165 mm
  // plate leaves (165 - 120) / 2 = 22.5 mm: too close; the plate needs
  // 120 + 2 x 30 = 180. Gauge 100 leaves 32.5 mm and passes.
  ZoziRuvururJointClass* j = BoltedJ1();
  j->rafterEndPlateData()->setWidth(165);
  j->boltTopData()->setGauge(120);
  EXPECT_FALSE(Run(true));
  EXPECT_EQ(First(), QStringLiteral("Connection joint 1 - The Top bolts are too close to the edge of Secondary end "
                                    "plate.\r\nSecondary end plate width should be more than or equal to 180 mm."));
  j->boltTopData()->setGauge(100);
  j->boltBottomData()->setGauge(100);
  EXPECT_TRUE(Run(true)) << MessageTexts().join(QStringLiteral(" | ")).toStdString();
}

TEST_F(EndPlateBoltsTest, ADoublerPlateHoldsItsBolts) {
  ZoziRuvururJointClass* j = BoltedJ1();
  j->boltTopData()->setBoltGBLName(QStringLiteral("8.8/S, M20, 80"));  // through the doubler too
  j->doublerPlateTopData()->setToApply(true);
  j->doublerPlateTopData()->setPlateLength(10);
  EXPECT_FALSE(Run(true));
  EXPECT_TRUE(First().startsWith(QStringLiteral("Connection joint 1 - The Top bolts are too close to the edge of "
                                                "doubler plate.\r\nDoubler plate length should be more than or "
                                                "equal to ")))
      << First().toStdString();
  EXPECT_EQ(Codes(), (QList<int>{44, 59}));
  // The bottom plate, not applied, is not looked at.
  j->doublerPlateTopData()->setToApply(false);
  j->doublerPlateBottomData()->setPlateLength(10);
  EXPECT_TRUE(Run(true)) << MessageTexts().join(QStringLiteral(" | ")).toStdString();
}

TEST_F(EndPlateBoltsTest, AFlangeJointRefusesOddBoltCountsAndACapPlateTakesTwoInside) {
  ZoziRuvururJointClass* j = BoltedJ1();
  j->boltTopData()->setBoltCountType(bct_Three);
  EXPECT_FALSE(Run(true));
  EXPECT_EQ(First(), QStringLiteral("Connection joint 1 - For joint type \"Flange\" and Primary material type "
                                    "\"Universal Column\" number of Top bolts can not be 1, 3 or 5."));
  EXPECT_EQ(Codes(), (QList<int>{40, 59}));

  j->rafterCapPlateData()->setToApply(true);
  EXPECT_FALSE(Run(true));
  EXPECT_EQ(First(), QStringLiteral("Connection joint 1 - When applying Cap plate, number of Top bolts could be only "
                                    "\"Two inside\"."));
  EXPECT_EQ(Codes(), (QList<int>{40, 59}));
}

}  // namespace
}  // namespace connection_test
