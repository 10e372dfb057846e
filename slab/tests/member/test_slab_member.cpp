// The slab mark: defaults, setters that hold the mark only on a real
// change, its XML attributes and its snapshot with the results object.
#include <gtest/gtest.h>

#include "SlabTestSupport.h"
#include "VeskMemory.h"
#include "VeskXMLWriter.h"
#include "ZudoVevezoMember.h"

namespace {

class SlabMember : public ::testing::Test {
 protected:
  void SetUp() override { RegisterSlabTestClasses(); }
  static QStringList SlabAttributes(ZudoVevezoMemberClass& m) {
    VeskXMLAttributes attributes;
    m.SaveXMLAttributes(attributes);
    QStringList names;
    const VeskFieldTable& table = ZudoVevezoMemberSaveDataTypeFields();
    for (const auto& [name, value] : attributes.items())
      for (const VeskFieldInfo& f : table.fields())
        if (name == QLatin1String(f.xmlName)) names << name + QLatin1Char('=') + value;
    return names;
  }
};

TEST_F(SlabMember, ANewMarkHasTheDefaultsAndIsHeld) {
  ZudoVevezoMemberClass m(nullptr);
  EXPECT_EQ(m.memberType(), mt_Didudi);
  EXPECT_EQ(m.calculationStatus(), cst_CalculationHeld);
  EXPECT_EQ(m.density(), 2400);
  EXPECT_EQ(m.fc(), 25);
  EXPECT_DOUBLE_EQ(m.Tbm(), 0.75);
  EXPECT_EQ(m.reoCover(), 30);
  EXPECT_EQ(m.GetSizeString(QString()), QStringLiteral("100 thick slab"));
  ASSERT_NE(m.calculationData(), nullptr);
  for (int i = 1; i <= 3; ++i) EXPECT_NE(m.calculationData()->GetData(i), nullptr);
  EXPECT_EQ(m.calculationData()->GetData(0), nullptr);
  EXPECT_EQ(m.calculationData()->GetData(4), nullptr);
  // Defaults write no slab attribute; a B1 exposure writes its name.
  EXPECT_TRUE(SlabAttributes(m).isEmpty());
  m.setExposureType(ect_B1);
  EXPECT_EQ(SlabAttributes(m), QStringList{QStringLiteral("ExposureType=ect_B1")});
}

TEST_F(SlabMember, SettersHoldTheMarkOnlyOnARealChange) {
  ZudoVevezoMemberClass m(nullptr);
  m.setCalculated(true);
  m.setCalculationStatus(cst_CalculationPass);
  m.setKcs(2.0000005);  // within 1e-6 of 2.0
  EXPECT_TRUE(m.calculated());
  EXPECT_EQ(m.calculationStatus(), cst_CalculationPass);
  EXPECT_DOUBLE_EQ(m.Kcs(), 2.0);
  m.setThickness(120);
  EXPECT_FALSE(m.calculated());
  EXPECT_EQ(m.calculationStatus(), cst_CalculationHeld);
  EXPECT_TRUE(m.modified());
}

TEST_F(SlabMember, AttributesAndSnapshotsRoundTrip) {
  ZudoVevezoMemberClass m(nullptr);
  m.setCrackingType(dct_Strong);
  m.setLambdaS(0.55);
  m.setNumberOf(3);
  m.calculationData()->calculationData.Dcs = 100.75;
  m.calculationData()->GetData(2)->recordData.Mup = 38.35;
  ZudoVevezoMemberClass read(nullptr);
  VeskXMLAttributes attributes;
  m.SaveXMLAttributes(attributes);
  for (const auto& [name, value] : attributes.items()) read.RestoreAttribute(name, value);
  EXPECT_EQ(read.crackingType(), dct_Strong);
  EXPECT_DOUBLE_EQ(read.lambdaS(), 0.55);
  EXPECT_EQ(read.numberOf(), 3);
  // A snapshot carries the results; the copy again holds three records.
  auto copy = m.Duplicate(nullptr);
  auto* c = dynamic_cast<ZudoVevezoMemberClass*>(copy.get());
  ASSERT_NE(c, nullptr);
  EXPECT_DOUBLE_EQ(c->calculationData()->calculationData.Dcs, 100.75);
  EXPECT_DOUBLE_EQ(c->calculationData()->GetData(2)->recordData.Mup, 38.35);
  EXPECT_NE(c->calculationData()->GetData(3), nullptr);
  EXPECT_EQ(c->calculationData()->GetData(4), nullptr);
  // Paste gives the entries; clearing the results leaves an empty object.
  ZudoVevezoMemberClass target(nullptr);
  m.PastePropertiesTo(&target, true);
  EXPECT_EQ(target.numberOf(), 3);
  EXPECT_EQ(target.crackingType(), dct_Strong);
  // Emptied results are no design: the mark is to be calculated again, its
  // status kept for its icon, and its next calculation makes them again.
  c->setThickness(200);
  c->setCalculated(true);
  c->setCalculationStatus(cst_CalculationPass);
  c->ClearUnusedResults();
  EXPECT_DOUBLE_EQ(c->calculationData()->calculationData.Dcs, 0);
  EXPECT_FALSE(c->calculated());
  EXPECT_EQ(c->calculationStatus(), cst_CalculationPass);
  c->Calculate(true, true, false, nullptr, nullptr);
  EXPECT_TRUE(c->calculated());
  EXPECT_DOUBLE_EQ(c->calculationData()->calculationData.Dcs, 200.75);
}

}  // namespace
