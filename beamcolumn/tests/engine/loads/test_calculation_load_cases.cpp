// The calculation input of an axis: both axes' load cases projected by the
// member's rotation, with their combinations.
#include <gtest/gtest.h>

#include "AxisLoadCases.h"
#include "BeamColumnTestSupport.h"
#include "CalculationLoadCases.h"
#include "EngineLoadTestSupport.h"
#include "VeskEvaluator.h"

namespace calculation_load_cases_test {

using engine_load_test::FactorOf;
using engine_load_test::MemberLoad;

class CalculationLoadCasesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    beamcolumn_test::RegisterAll();
    context.limitState = true;
    context.combinations = 2;
    // X: a dead 2 kN/m and a live 3 kN/m; Y: a dead 2 kN/m and an axial 10 kN.
    Build(*x, true, {MemberLoad("A", "U", "2"), MemberLoad("2", "U", "3")});
    Build(*y, false, {MemberLoad("A", "U", "2"), MemberLoad("A", "A", "10")});
    input.target = target.get();
    input.own = x.get();
    input.other = y.get();
    input.headings = headings.list;
  }
  void Build(VeskCompLoadCaseCollectionClass& c, bool xAxis, const QList<MemberLoadInput>& loads) {
    AxisLoadCaseTarget t;
    t.collection = &c;
    t.headings = headings.list;
    t.limitState = true;
    t.xAxis = xAxis;
    ASSERT_TRUE(BuildAxisLoadCases(t, loads, context));
  }
  QStringList Magnitudes() const {
    QStringList m;
    for (int i = 1; i <= target->numberOfLoadCases(); ++i) m << target->GetLoadCase(i)->magnitude();
    return m;
  }
  static double Value(const QString& text) {
    ParseresultRec r;
    const int n = ParseExpression(text, VariablesArray{}, r, false);
    return n > 0 ? ExpressionTokenValue(n, r) : std::nan("");
  }

  engine_load_test::Headings headings{{"DL", 1.35, 0, 1.0, 0}, {"BC2", 1.2, 1.5, 1.0, 0.7}};
  MemberLoadCaseContext context;
  std::unique_ptr<VeskCompLoadCaseCollectionClass> x = engine_load_test::AxisCollection();
  std::unique_ptr<VeskCompLoadCaseCollectionClass> y = engine_load_test::AxisCollection();
  std::unique_ptr<VeskCompLoadCaseCollectionClass> target = engine_load_test::AxisCollection();
  CalculationLoadCaseInput input;
};

TEST_F(CalculationLoadCasesTest, RotationProjectsBothAxes) {
  input.rotation = 30;
  ASSERT_TRUE(BuildCalculationLoadCases(input));
  // Own loads by cos 30, the other axis's by sin 30; axial loads as they are.
  EXPECT_EQ(Magnitudes(), (QStringList{"(2)*Cos(30.00)", "(3)*Cos(30.00)", "(2)*Sin(30.00)", "((-1)*10)"}));
  EXPECT_NEAR(Value(Magnitudes()[0]), 1.7320508, 1e-7);  // 2 x 0.8660254
  EXPECT_NEAR(Value(Magnitudes()[2]), 1.0, 1e-12);        // 2 x 0.5
  EXPECT_EQ(target->GetLoadCase(3)->origin(), QStringLiteral("BC: 1 [y]"));
  EXPECT_TRUE(target->GetLoadCase(1)->sameAxis());
  EXPECT_FALSE(target->GetLoadCase(3)->sameAxis());
  // The Y dead load joins the combinations of the same label with its
  // factors: 1.35 in combination 1, 1.2 in combination 2.
  EXPECT_DOUBLE_EQ(FactorOf(target->GetLoadCombination(1)->LSStrengthCombFactors(), 3), 1.35);
  EXPECT_DOUBLE_EQ(FactorOf(target->GetLoadCombination(2)->LSStrengthCombFactors(), 3), 1.2);
  EXPECT_DOUBLE_EQ(FactorOf(target->GetLoadCombination(2)->LSStrengthCombFactors(), 2), 1.5);
  EXPECT_TRUE(target->GetLoadCombination(2)->appliedAxis());
}

TEST_F(CalculationLoadCasesTest, QuarterTurnsKeepTheSignOfTheSine) {
  struct Case {
    double rotation;
    QStringList magnitudes;
  } const cases[] = {
      {0, {"2", "3", "((-1)*10)"}},                     // the other axis gives its axial load only
      {90, {"2", "((-1)*10)"}},                          // own axial loads only (none), all Y loads unfactored
      {-90, {"(2)*Sin(-90.00)", "((-1)*10)"}},           // the Y loads turn round
      {180, {"(2)*Cos(180.00)", "(3)*Cos(180.00)", "((-1)*10)"}},
  };
  for (const Case& c : cases) {
    input.rotation = c.rotation;
    BuildCalculationLoadCases(input);
    EXPECT_EQ(Magnitudes(), c.magnitudes) << c.rotation;
  }
  input.rotation = -90;
  BuildCalculationLoadCases(input);
  EXPECT_NEAR(Value(Magnitudes()[0]), -2, 1e-12);
}

// A column's Y axis without loads of its own: it takes the X axial loads
// (a G and a Q case) and the transfer of X loads with an angle, which here
// moves none. Each combination keeps its name and factors: DL with G at
// 1.35, BC2 with G at 1.2 and Q at 1.5, so that the axial load each heading
// records is its own combination's.
TEST_F(CalculationLoadCasesTest, AColumnsOtherAxisKeepsEachCombinationOfTheAxialLoads) {
  std::unique_ptr<VeskCompLoadCaseCollectionClass> column = engine_load_test::AxisCollection();
  Build(*column, true, {MemberLoad("A", "U", "0.45"), MemberLoad("A", "A", "3.6"), MemberLoad("2", "A", "4.5")});
  std::unique_ptr<VeskCompLoadCaseCollectionClass> none = engine_load_test::AxisCollection();
  input.own = none.get();
  input.other = column.get();
  input.ownIsX = false;
  input.transferAxial = true;
  BuildCalculationLoadCases(input);
  ASSERT_EQ(target->numberOfLoadCases(), 2);
  const VeskCompLoadCombinationDataClass* dl = target->GetLoadCombination(1);
  const VeskCompLoadCombinationDataClass* live = target->GetLoadCombination(2);
  EXPECT_EQ(dl->name(), QStringLiteral("DL"));
  EXPECT_EQ(live->name(), QStringLiteral("BC2"));
  EXPECT_DOUBLE_EQ(FactorOf(dl->LSStrengthCombFactors(), 1), 1.35);
  EXPECT_DOUBLE_EQ(FactorOf(dl->LSStrengthCombFactors(), 2), 0);
  EXPECT_DOUBLE_EQ(FactorOf(live->LSStrengthCombFactors(), 1), 1.2);
  EXPECT_DOUBLE_EQ(FactorOf(live->LSStrengthCombFactors(), 2), 1.5);
}

}  // namespace calculation_load_cases_test
