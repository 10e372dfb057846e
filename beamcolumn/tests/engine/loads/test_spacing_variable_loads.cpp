// A load that names SPC, calculated through the member: the spacing comes
// from the member's spacing or, without one, from an SPC dimension variable.
#include <gtest/gtest.h>

#include "../../support/CompTestJob.h"
#include "CalculationCombinationData.h"
#include "CombinationReactionData.h"
#include "Variable.h"
#include "VeskCompCalculationData.h"
#include "VeskCompMemberLoad.h"
#include "VeskCompMemberLoadCollection.h"
#include "VeskInputCheck.h"

namespace spacing_variable_loads_test {

// One span of 4000 under w = 0.002 x SPC kN/m: R = w L / 2 = 0.002 x SPC x 2.
// SPC 600: w = 1.2 kN/m, R = 2.4 kN; SPC 450: w = 0.9 kN/m, R = 1.8 kN.
TEST(SpacingVariableLoads, ALoadOfSpcTakesTheSpacingTheMemberDefines) {
  struct Case {
    const char* name;
    int spacing;
    bool variable;
    double value;
    TDimensionUnits units;
    double reaction;  // kN; 0: the calculation halts
  } const cases[] = {
      {"member spacing", 600, false, 0, TDimensionUnits::mm_, 2.4},
      {"variable in mm", 0, true, 600, TDimensionUnits::mm_, 2.4},
      {"variable in m", 0, true, 0.6, TDimensionUnits::m, 2.4},
      {"spacing over variable", 450, true, 600, TDimensionUnits::mm_, 1.8},
      {"variable in degrees", 0, true, 600, TDimensionUnits::degrees, 0},
      {"nothing", 0, false, 0, TDimensionUnits::mm_, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    comp_test_job::CompTestJob job(0);
    VeskCompMemberClass* b = job.AddBeam(QStringLiteral("S1"), QStringLiteral("4000"), 10);
    ASSERT_TRUE(b);
    b->memberLoadsX()->GetMemberLoad(1)->setMagnitude(QStringLiteral("0.002*SPC"));
    b->setSpacing(c.spacing);
    if (c.variable) {
      DimensionVariableClass* v = b->variables()->CreateAndAddDimensionVariable();
      v->setCode(SPC);
      v->setValue(c.value);
      v->setUnits(c.units);
    }
    job.CalculateAll();
    if (c.reaction == 0) {
      EXPECT_TRUE(InputErrorCodes.Contains(icc_CalculationHalted));
      ClearInputErrors();
      continue;
    }
    ASSERT_TRUE(b->calculated());
    const CalculationCombinationDataClass* first = b->calculationDataX()->GetCombinationData(1);
    ASSERT_TRUE(first);
    for (int support : {1, 2})
      EXPECT_NEAR(first->GetReactionData(support)->globalData()->reactionData.ElasticReaction, c.reaction, 1e-6);
  }
}

}  // namespace spacing_variable_loads_test
