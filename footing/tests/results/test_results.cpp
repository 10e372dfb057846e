#include "DodeDizuCalculationData.h"
#include "DodeDizuCriticalFactors.h"
#include "FootingTestSupport.h"

namespace {

class FootingResultsTest : public footing_test::FootingTest {
 protected:
  DodeDizuCalculationDataClass data{nullptr};
};

TEST_F(FootingResultsTest, EachResultIsNamedAsDeadLoadPlusItsHeading) {
  const std::pair<const char*, const char*> cases[] = {{"", "DL"}, {"DL", "DL"}, {"dl", "dl"}, {"LL", "DL+LL"}};
  for (const auto& [stored, shown] : cases) {
    DodeDizuCombinationDataClass* r = data.CreateAndAddCombinationData();
    r->setName(QLatin1String(stored));
    EXPECT_EQ(r->combinationName(), QLatin1String(shown)) << stored;
  }
}

TEST_F(FootingResultsTest, EveryFailureFlagButSkinFrictionFailsTheResult) {
  EXPECT_TRUE(data.calculatedOk());
  EXPECT_EQ(data.currentCombinationData(), nullptr);
  EXPECT_FALSE(data.bearingFailure() || data.skinFrictionDominant());
  bool DodeDizuCombinationDataSaveDataType::*const failures[] = {
      &DodeDizuCombinationDataSaveDataType::BearingFailure, &DodeDizuCombinationDataSaveDataType::UpliftFailure,
      &DodeDizuCombinationDataSaveDataType::PressureFailureTop,
      &DodeDizuCombinationDataSaveDataType::PressureFailureBottom,
      &DodeDizuCombinationDataSaveDataType::SlidingFailure};
  for (auto flag : failures) {
    DodeDizuCombinationDataClass r(nullptr);
    r.resultData.*flag = true;
    EXPECT_FALSE(r.calculatedOk());
  }
  DodeDizuCombinationDataClass* ok = data.CreateAndAddCombinationData();
  ok->resultData.SkinFrictionDominant = true;
  EXPECT_TRUE(data.calculatedOk());
  EXPECT_TRUE(data.skinFrictionDominant());
  EXPECT_EQ(data.currentCombinationData(), ok);
  data.CreateAndAddCombinationData()->resultData.UpliftFailure = true;
  EXPECT_FALSE(data.calculatedOk());
  EXPECT_TRUE(data.upliftFailure());
  EXPECT_FALSE(data.bearingFailure());
}

TEST_F(FootingResultsTest, LayersSumAndSizesResetAlone) {
  DodeDizuCombinationDataClass* r = data.CreateAndAddCombinationData();
  EXPECT_EQ(r->frictionCapacity(), 0);
  for (double kN : {12.5, 30.0, 7.5}) r->CreateAndAddSkinFriction()->layerData.FrictionCapacity = kN;
  EXPECT_EQ(r->frictionCapacity(), 50);
  r->resultData.Diameter = 900;
  r->resultData.WeightConc = 4;
  r->resultData.BearingArea = 0.64;
  r->resultData.RectangleWidth = 800;
  r->resultData.FinalBearingPressure = 95;
  r->ResetDimensions();
  EXPECT_EQ(r->resultData.Diameter, 0);
  EXPECT_EQ(r->resultData.WeightConc, 0);
  EXPECT_EQ(r->resultData.BearingArea, 0.64);
  EXPECT_EQ(r->resultData.RectangleWidth, 800);
  EXPECT_EQ(r->resultData.FinalBearingPressure, 95);
}

TEST_F(FootingResultsTest, ACombinationNotFoundReadsAsTheFirst) {
  DodeDizuCriticalFactorsClass factors(nullptr);
  EXPECT_EQ(factors.criticalCombination(), 1);
  EXPECT_EQ(factors.bearingCombination(), 1);
  EXPECT_EQ(factors.lateralCombination(), 1);
  EXPECT_EQ(factors.upLiftCombination(), 1);
  EXPECT_EQ(factors.slidingCombination(), 1);
  factors.factorsData.SlidingCombination = 3;
  EXPECT_EQ(factors.slidingCombination(), 3);
}

TEST_F(FootingResultsTest, ASnapshotGivesBackEachPartOfAResult) {
  DodeDizuCombinationDataClass* r = data.CreateAndAddCombinationData();
  r->setName(QStringLiteral("LL"));
  r->resultData.BearingCapacityRatio = 0.8;
  r->localDataX()->localData.SlidingCapacityRatio = 0.3;
  r->localDataY()->localData.SlidingCapacityRatio = 0.7;
  r->loadCombinationData()->combinationData.GravityForce = 120;
  r->CreateAndAddSkinFriction()->layerData.FrictionDepth = 1000;
  r->CreateAndAddSkinFriction()->layerData.FrictionDepth = 2000;
  std::unique_ptr<VeskObjectClass> copy = data.Duplicate(nullptr);
  auto* back = dynamic_cast<DodeDizuCalculationDataClass*>(copy.get());
  ASSERT_NE(back, nullptr);
  ASSERT_EQ(back->numberOfCombinationData(), 1);
  const DodeDizuCombinationDataClass& b = *back->GetCombinationData(1);
  EXPECT_EQ(b.combinationName(), QStringLiteral("DL+LL"));
  EXPECT_EQ(b.resultData.BearingCapacityRatio, 0.8);
  EXPECT_EQ(b.localDataX()->localData.SlidingCapacityRatio, 0.3);
  EXPECT_EQ(b.localDataY()->localData.SlidingCapacityRatio, 0.7);
  EXPECT_EQ(b.loadCombinationData()->combinationData.GravityForce, 120);
  ASSERT_EQ(b.numberOfSkinFrictions(), 2);
  EXPECT_EQ(b.GetSkinFriction(2)->layerData.FrictionDepth, 2000);
  EXPECT_EQ(b.localDataX()->parent(), &b);
}

}  // namespace
