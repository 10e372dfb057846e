// The critical stress factor each design case leaves and the case a stud
// group repeats, from result containers filled by hand.
#include <gtest/gtest.h>

#include "CompMemberCalculation.h"
#include "CriticalFactors.h"
#include "DriverTestSupport.h"

namespace {

using namespace driver_test;

class CriticalStressFactorTest : public DriverTest {
 protected:
  // Combination c of the axis governs with the action, its largest ratio
  // and deflection, and the strength ratios per action type.
  static void Govern(VeskCompCalculationDataClass& g, int c, ActionTypeSet type, double ratio, double deflection = 0,
                     std::initializer_list<std::pair<ActionTypeSet, double>> strength = {}) {
    g.setCriticalComb(c);
    CalculationCombinationDataClass* comb = g.GetCombinationData(c);
    comb->setActionType(type);
    comb->maxCriticalValues()->criticalData.CheckRatio = ratio;
    comb->maxCriticalValues()->criticalData.MaxDeflection = deflection;
    for (const auto& [t, r] : strength) comb->GetCriticalValues(t)->criticalData.CheckRatio = r;
  }
  const CriticalFactorsSaveDataType& Factor(int k) {
    return dynamic_cast<CriticalFactorsClass*>(member->GetCriticalStressFactor(k))->factorsData;
  }
};

TEST_F(CriticalStressFactorTest, EachAxisGivesItsGoverningRatio) {
  struct Row {
    ActionTypeSet type;
    double ratio, deflection;
    std::initializer_list<std::pair<ActionTypeSet, double>> strength;
    double factor, factorDeflection;
    ActionTypeSet factorType;
  };
  const Row rows[] = {
      // A strength ratio counts as it is, sign kept.
      {at_Moment, 0.92, 0, {}, 0.92, 0, at_Axial},
      {at_Moment, -1.2, 0, {}, -1.2, 0, at_Axial},
      // A failing deflection names the case with its deflection.
      {at_Deflect, 1.3, 12, {}, 1.3, 12, at_Deflect},
      // A passing deflection gives way to the worst strength ratio.
      {at_Deflect, 0.8, 9, {{at_Shear, 0.5}, {at_Moment, 0.7}}, 0.7, 0, at_Axial},
      {at_Deflect, 0.8, 9, {}, 0, 0, at_Axial},
  };
  for (const Row& r : rows) {
    Build({0, 4000});
    Govern(X(), 2, r.type, r.ratio, r.deflection, r.strength);
    RecordCriticalStressFactor(*member, 1, true, false);
    EXPECT_DOUBLE_EQ(Factor(1).CheckRatio, r.factor) << r.ratio;
    EXPECT_DOUBLE_EQ(Factor(1).Deflection, r.factorDeflection) << r.ratio;
    EXPECT_EQ(Factor(1).ActionType, r.factorType) << r.ratio;
  }
}

TEST_F(CriticalStressFactorTest, TheLargerAxisWinsAndAnAxisThatDidNotRunIsLeftOut) {
  Build({0, 4000});
  VeskCompCalculationDataClass& y = *member->calculationDataY();
  Govern(X(), 1, at_Moment, 0.5);
  Govern(y, 1, at_Shear, 0.9);
  RecordCriticalStressFactor(*member, 2, true, false);
  EXPECT_EQ(member->numberOfCriticalStressFactors(), 2);
  EXPECT_DOUBLE_EQ(Factor(2).CheckRatio, 0.5);
  RecordCriticalStressFactor(*member, 3, true, true);
  EXPECT_DOUBLE_EQ(Factor(3).CheckRatio, 0.9);
  // No critical combination: nothing recorded.
  X().setCriticalComb(0);
  RecordCriticalStressFactor(*member, 4, true, false);
  EXPECT_DOUBLE_EQ(Factor(4).CheckRatio, 0);
}

TEST_F(CriticalStressFactorTest, TheLargestPositiveFactorChoosesTheLowerCaseOnTies) {
  const struct {
    std::vector<double> ratios;
    int chosen;
  } rows[] = {{{0.5, 0.9, 0.9}, 2}, {{0.3}, 1}, {{0, -1.5}, 0}, {{}, 0}, {{-2, 0.1, 0.05}, 2}};
  for (const auto& r : rows) {
    Build({0, 4000});
    for (std::size_t i = 0; i < r.ratios.size(); ++i)
      CriticalStressFactor(*member, int(i) + 1)->factorsData.CheckRatio = r.ratios[i];
    EXPECT_EQ(ChooseCriticalCase(*member), r.chosen) << r.ratios.size();
  }
  EXPECT_EQ(CriticalStressFactor(*member, 0), nullptr);
}

}  // namespace
