// What the three cost editors show and take, without a window.
#include <gtest/gtest.h>

#include "ConcreteMaterial.h"
#include "SteelMaterial.h"
#include "TimberGrade.h"
#include "TimberMaterial.h"
#include "TimberSize.h"
#include "VeskMaterialCostEditing.h"

namespace {

using C = VeskMaterialCostEditing;

TEST(MaterialCostEditing, ASteelSizeCostsItsMassAtTheRateUntilTheUserGivesItsOwn) {
  // 50 kg/m x 2000 $/tonne / 1000 = 100.00 $/m; 50 kg/m x 30 MJ/kg = 1500.00 MJ/m.
  auto steel = SteelMaterialClass::CreateMaterial(nullptr);
  // The material holds the size it creates, so the raw pointer is good for as long as steel lives.
  steel->setTypeOfSteel(UB);
  SteelMaterialSizeClass* size = steel->CreateAndAddSize();
  size->setMass(50);
  size->setApplyUserCost(false);
  double rate = 0;
  // The parsed rate comes back through the second argument, and only an accepted text may be
  // passed on to the material. The same variable then serves for the energy rate.
  ASSERT_TRUE(C::RateRefusal(QStringLiteral("2000"), rate).isEmpty());
  steel->setCostPerTonne(rate);
  ASSERT_TRUE(C::RateRefusal(QStringLiteral("30"), rate).isEmpty());
  steel->setEmbodiedEnergy(rate);
  EXPECT_EQ(C::Text(size->cost()), QStringLiteral("100.00"));
  EXPECT_EQ(C::Text(size->energy()), QStringLiteral("1500.00"));

  // Column 3 is the cost and column 4 the energy, numbered as in the editor's grid.
  EXPECT_FALSE(C::SetUserValue(VeskCostFamily::Steel, *size, 3, QStringLiteral("120")).isEmpty())
      << "an unticked steel row takes no user value";
  size->setApplyUserCost(true);
  ASSERT_TRUE(C::SetUserValue(VeskCostFamily::Steel, *size, 3, QStringLiteral("120")).isEmpty());
  EXPECT_EQ(C::Text(size->cost()), QStringLiteral("120.00"));
  // Unticking brings back the calculated 100.00 without erasing the 120, so ticking the row again
  // would show the user's figure.
  size->setApplyUserCost(false);
  EXPECT_EQ(C::Text(size->cost()), QStringLiteral("100.00"));
  EXPECT_DOUBLE_EQ(size->userCost(), 120) << "the user value stays stored";

  // Ticked again so that the refusals below come from the text and not from the unticked row.
  size->setApplyUserCost(true);
  // "nan" and "inf" read as numbers. A test for value <= 0 alone would let both pass, as nan
  // compares false and inf is greater than 0.
  for (const char* bad : {"0", "-1", "abc", "nan", "inf", ""}) {
    SCOPED_TRACE(bad);
    EXPECT_EQ(C::SetUserValue(VeskCostFamily::Steel, *size, 3, QString::fromLatin1(bad)),
              QStringLiteral("The value entered must be greater than 0."));
    EXPECT_EQ(C::SetUserValue(VeskCostFamily::Steel, *size, 4, QString::fromLatin1(bad)),
              QStringLiteral("The value entered must be greater than 0."));
  }
  // Not one of the refused texts has replaced the earlier value.
  EXPECT_DOUBLE_EQ(size->userCost(), 120);
}

TEST(MaterialCostEditing, TimberAndConcreteTakeZeroButNoTextThatIsNoNumber) {
  auto concrete = ConcreteMaterialClass::CreateMaterial(nullptr);
  ConcreteMaterialSizeClass* csize = concrete->CreateAndAddSize();
  csize->setApplyUserCost(true);
  EXPECT_TRUE(C::SetUserValue(VeskCostFamily::Concrete, *csize, 3, QStringLiteral("0")).isEmpty());
  ASSERT_TRUE(C::SetUserValue(VeskCostFamily::Concrete, *csize, 4, QStringLiteral("7.5")).isEmpty());
  for (const char* bad : {"abc", "-0.01", "nan"}) {
    SCOPED_TRACE(bad);
    EXPECT_EQ(C::SetUserValue(VeskCostFamily::Concrete, *csize, 4, QString::fromLatin1(bad)),
              QStringLiteral("The value entered must be greater or equal 0."));
    // Starts at 5 to show that a refused text leaves the caller's rate untouched.
    double rate = 5;
    EXPECT_FALSE(C::RateRefusal(QString::fromLatin1(bad), rate).isEmpty());
    EXPECT_EQ(rate, 5);
  }
  EXPECT_DOUBLE_EQ(csize->userEnergy(), 7.5);
  // Once unticked, a concrete row refuses even a valid number, as a steel row does.
  csize->setApplyUserCost(false);
  EXPECT_FALSE(C::SetUserValue(VeskCostFamily::Concrete, *csize, 3, QStringLiteral("1")).isEmpty());

  // Timber rows take user values ticked or not.
  auto timber = TimberMaterialClass::CreateMaterial(nullptr);
  // Timber has one level more than steel and concrete: sizes belong to a grade, and the grade to
  // the material.
  TimberGradeClass* grade = timber->CreateAndAddGrade();
  TimberSizeClass* tsize = grade->CreateAndAddTimberSize();
  tsize->setApplyUserCost(false);
  EXPECT_TRUE(C::SetUserValue(VeskCostFamily::Timber, *tsize, 3, QStringLiteral("0")).isEmpty());
  // Being unticked does not switch off the check of the text itself.
  EXPECT_EQ(C::SetUserValue(VeskCostFamily::Timber, *tsize, 3, QStringLiteral("abc")),
            QStringLiteral("The value entered must be greater or equal 0."));
  double rate = 0;
  EXPECT_TRUE(C::RateRefusal(QStringLiteral("0"), rate).isEmpty());
}

TEST(MaterialCostEditing, ATimberSizeCostsItsVolumeAtTheGradeRate) {
  // 90 x 45 mm = 4050 mm2 = 0.00405 m3/m; x 1000 $/m3 = 4.05 $/m.
  auto timber = TimberMaterialClass::CreateMaterial(nullptr);
  TimberGradeClass* grade = timber->CreateAndAddGrade();
  // The rate is set on the grade and not on the material, so two grades of one timber can cost
  // differently.
  grade->setCostPer(1000);
  TimberSizeClass* size = grade->CreateAndAddTimberSize();
  size->setDepth(90);
  size->setWidth(45);
  size->setApplyUserCost(false);
  EXPECT_EQ(C::Text(size->cost()), QStringLiteral("4.05"));
}

}  // namespace
