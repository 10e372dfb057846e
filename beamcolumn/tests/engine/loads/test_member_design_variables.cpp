// Design variables of a member axis and the check of the dimension
// variables its loads name.
#include <gtest/gtest.h>

#include "BeamColumnTestSupport.h"
#include "EngineLoadTestSupport.h"
#include "MemberDesignVariables.h"
#include "VeskInputCheck.h"

namespace member_design_variables_test {

TEST(MemberDesignVariablesTest, StartValuesSpacingAndPitch) {
  DesignVariableInput input;
  input.length = 6000;
  input.pitch = 22.5;
  const VariablesArray v = MemberDesignVariables(input);
  EXPECT_DOUBLE_EQ(v[SPC], 1);  // spacing 0 leaves the start value
  EXPECT_DOUBLE_EQ(v[LW3], 0);
  EXPECT_DOUBLE_EQ(v[LAREA], 0);
  EXPECT_DOUBLE_EQ(v[FLL], 1);
  EXPECT_DOUBLE_EQ(v[SPN], 6000);
  EXPECT_DOUBLE_EQ(v[PCH], 22.5);
  EXPECT_DOUBLE_EQ(v[RLL], 0);  // no roof live load text
  input.spacing = 450;
  input.roofLiveLoadText = QStringLiteral(" 0.25 ");
  EXPECT_DOUBLE_EQ(MemberDesignVariables(input)[SPC], 450);
  EXPECT_DOUBLE_EQ(MemberDesignVariables(input)[RLL], 0.25);
  input.roofLiveLoadText = QStringLiteral("0.25*2");
  EXPECT_DOUBLE_EQ(MemberDesignVariables(input)[RLL], 0);
}

TEST(MemberDesignVariablesTest, VariablesByCodeAndUnit) {
  DesignVariableInput input;
  input.length = 4000;
  input.dimensionVariables = {
      {LW1, 600, TDimensionUnits::mm_},      {LW2, 1.2, TDimensionUnits::m},  // 1.2 m = 1200 mm
      {LS0, 30, TDimensionUnits::degrees},   {LW4, 5, TDimensionUnits::mm_2},  // an area unit: left out
      {AREA, 2500000, TDimensionUnits::mm_2},  // 2 500 000 mm² / 1000 / 1000 = 2.5 m²
      {LAREA, 3, TDimensionUnits::m},          // a length for an area: left out
  };
  input.loadVariables = {
      {FLL, 150, TLoadUnits::kg_per_m2},  // 150 / 1000 x 9.8 = 1.47 kPa
      {RDL, 0.4, TLoadUnits::kPa},       {SL2, 0.6, TLoadUnits::kPa},
      {RDL, 0.5, TLoadUnits::kPa},  // a later variable of a code overwrites
      {SPN, 99, TLoadUnits::kPa},   // not a load variable
  };
  const VariablesArray v = MemberDesignVariables(input);
  EXPECT_DOUBLE_EQ(v[LW1], 600);
  EXPECT_DOUBLE_EQ(v[LW2], 1200);
  EXPECT_DOUBLE_EQ(v[LS0], 30);
  EXPECT_DOUBLE_EQ(v[LW4], 0);
  EXPECT_DOUBLE_EQ(v[AREA], 2.5);
  EXPECT_DOUBLE_EQ(v[LAREA], 0);
  EXPECT_NEAR(v[FLL], 1.47, 1e-12);
  EXPECT_DOUBLE_EQ(v[RDL], 0.5);
  EXPECT_DOUBLE_EQ(v[SL2], 0.6);
  EXPECT_DOUBLE_EQ(v[SPN], 4000);  // the member length, not the load variable
}

// An SPC dimension variable gives SPC in a length unit when the member has
// no spacing; the member's own spacing wins over it.
TEST(MemberDesignVariablesTest, SpacingVariableFillsSpcWithoutAMemberSpacing) {
  struct Case {
    int spacing;
    double value;
    TDimensionUnits units;
    double spc;
  } const cases[] = {
      {0, 600, TDimensionUnits::mm_, 600},
      {0, 0.6, TDimensionUnits::m, 600},  // 0.6 m x 1000
      {0, 30, TDimensionUnits::degrees, 1},  // not a length: the start value stays
      {0, 600, TDimensionUnits::Factor, 1},
      {450, 600, TDimensionUnits::mm_, 450},
  };
  for (const Case& c : cases) {
    DesignVariableInput input;
    input.spacing = c.spacing;
    input.dimensionVariables = {{SPC, c.value, c.units}};
    EXPECT_DOUBLE_EQ(MemberDesignVariables(input)[SPC], c.spc) << c.spacing << " " << c.value;
  }
}

TEST(MemberDesignVariablesTest, SpansAndOverhangs) {
  struct Case {
    QList<DesignVariableSpan> spans;
    double ohl, ohr, span1, span2, span3;
  } const cases[] = {
      {{{600, true}, {3000, false}, {4000, false}, {900, true}}, 600, 900, 3000, 4000, 1},
      {{{1500, true}}, 1500, 1, 1, 1, 1},  // a single cantilever is the left overhang
      {{{3000, false}, {2500, false}}, 1, 1, 3000, 2500, 1},
  };
  for (const Case& c : cases) {
    DesignVariableInput input;
    input.spans = c.spans;
    const VariablesArray v = MemberDesignVariables(input);
    EXPECT_DOUBLE_EQ(v[OHL], c.ohl);
    EXPECT_DOUBLE_EQ(v[OHR], c.ohr);
    EXPECT_DOUBLE_EQ(v[SPAN1], c.span1);
    EXPECT_DOUBLE_EQ(v[SPAN2], c.span2);
    EXPECT_DOUBLE_EQ(v[SPAN3], c.span3);
  }
  DesignVariableInput ten;
  for (int i = 1; i <= 10; ++i) ten.spans << DesignVariableSpan{100.0 * i, false};
  const VariablesArray v = MemberDesignVariables(ten);
  EXPECT_DOUBLE_EQ(v[SPAN9], 900);  // the tenth span is not stored
  EXPECT_DOUBLE_EQ(v[Zspare1], 1);
}

TEST(MemberDesignVariablesTest, WindPressuresAndCoefficients) {
  DesignVariableInput input;
  input.wind.ultimateSpeed = 40;     // 0.6 x 40² / 1000 = 0.96 kPa
  input.wind.permissibleSpeed = 30;  // 0.6 x 900 / 1000 = 0.54 kPa
  input.wind.serviceSpeed = 25;      // 0.6 x 625 / 1000 = 0.375 kPa
  input.wind.cyclonicCoefficients = {0.7, -0.9, 0.3, -0.2};
  input.wind.nonCyclonicCoefficients = {0.5, -0.6, 0.2, -0.1};
  input.designMethod = dmt_LimitState;
  VariablesArray v = MemberDesignVariables(input);
  EXPECT_NEAR(v[WPU], 0.96, 1e-12);
  EXPECT_NEAR(v[WPS], 0.375, 1e-12);
  EXPECT_DOUBLE_EQ(v[CPT2], -0.6);
  input.designMethod = dmt_PermissibleStress;
  input.wind.cyclonic = true;
  v = MemberDesignVariables(input);
  EXPECT_NEAR(v[WPU], 0.54, 1e-12);
  EXPECT_DOUBLE_EQ(v[CPT1], 0.7);
  EXPECT_DOUBLE_EQ(v[CPT4], -0.2);
}

TEST(MemberDesignVariablesTest, UndefinedDimensionVariableHaltsWithItsName) {
  beamcolumn_test::RegisterAll();
  EXPECT_EQ(DimensionVariablesNamed(QStringLiteral("1.2*lw3+SPC*AREA 'LW4 in a comment")),
            (QList<Variables>{SPC, LW3, AREA}));
  EXPECT_TRUE(DimensionVariablesNamed(QStringLiteral("LW30+XLW3")).isEmpty());
  // A later whole word after parts of longer ones; a name ending the text.
  EXPECT_EQ(DimensionVariablesNamed(QStringLiteral("XLW3*LW3_+2/lw3")), (QList<Variables>{LW3}));
  EXPECT_EQ(DimensionVariablesNamed(QStringLiteral("area")), (QList<Variables>{AREA}));
  ClearInputErrors();
  VeskHeadlessMessages().clear();
  EXPECT_TRUE(CheckDimensionVariableDefined(LW3, {LW3}, 0));
  EXPECT_TRUE(CheckDimensionVariableDefined(SPC, {}, 450));  // the member's spacing defines SPC
  EXPECT_TRUE(InputErrorCodes.IsEmpty());
  EXPECT_FALSE(CheckDimensionVariableDefined(LW3, {LW2}, 450));
  EXPECT_TRUE(InputErrorCodes.Contains(icc_CalculationHalted));
  EXPECT_TRUE(engine_load_test::LastMessageText().startsWith(QStringLiteral("The variable LW3 has not been defined")));
  ClearInputErrors();
}

TEST(MemberDesignVariablesTest, AnglesGoIntoTheLoadTexts) {
  beamcolumn_test::RegisterAll();
  auto collection = engine_load_test::AxisCollection();
  collection->CreateAndAddLoadCase11()->setMagnitude(QStringLiteral("2*COS(LW1)+LS0 'LW1"));
  ApplyDegreeVariables(*collection, {{LW1, 30, TDimensionUnits::degrees}, {LS0, 600, TDimensionUnits::mm_}});
  // Only the angle is written in; the comment keeps its text.
  EXPECT_EQ(collection->GetLoadCase(1)->magnitude(), QStringLiteral("2*COS(30.00)+LS0 'LW1"));
}

}  // namespace member_design_variables_test
