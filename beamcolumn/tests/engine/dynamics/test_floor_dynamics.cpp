// Floor vibration of a 4000 mm span, EI 10^12 N mm2, members at 450 mm,
// crossing members EIxx 10^10 N mm2 at 1200 mm, default material factors.
#include <cmath>

#include "FloorDynamics.h"
#include "FloorLoadSharing.h"
#include "EngineHaltTestSupport.h"

namespace floor_dynamics_test {

class FloorDynamicsTest : public engine_halt_test::EngineHaltTest {
 protected:
  void SetUp() override {
    EngineHaltTest::SetUp();
    in.L = 4000;
    in.E = 1e4;
    in.I = 1e8;
    in.spacing = 450;
    in.actsAlone = true;
    in.crossingEIxx = 1e10;
    in.crossingSpacing = 1200;
    dv.fill(0);
  }
  VeskMaterialSaveDataType material;
  VariablesArray dv{};
  StaticLoadResponseInput in;
  VeskCompNaturalFrequencyFactorsSaveDataType settings;
};

TEST_F(FloorDynamicsTest, StaticPointLoadResponseOfASingleSpan) {
  // Kb = 10^12 / 4000^3 = 15.625; Kc = 10^10 / 450^3 = 109.74 N/mm;
  // n = trunc(4000 / 1200) - 1 = 2; Kd = 0.88 - 0.34 log10(2 x 109.74 /
  // 15.625 + 0.44) = 0.88 - 0.34 x 1.16097 = 0.48527;
  // deflection = 4000^3 x 0.48527 / (48 x 10^12) x 1000 = 0.647 mm of 2.0.
  const auto r = CalcStaticLoadResponse(material, dv, in);
  EXPECT_NEAR(r.Kb, 15.625, 1e-9);
  EXPECT_NEAR(r.Kc, 109.739, 1e-3);
  EXPECT_EQ(r.n, 2);
  EXPECT_NEAR(r.Kd, 0.48527, 1e-5);
  EXPECT_NEAR(r.deflection, 0.64703, 1e-5);
  EXPECT_DOUBLE_EQ(r.allowed, 2.0);
  EXPECT_NEAR(r.ratio, 0.32351, 1e-5);
  // A continuous span: k = 67, 0.647 x 48 / 67 = 0.46354 mm; amplified 1.5.
  in.actsAlone = false;
  in.kAmp = 1.5;
  EXPECT_NEAR(CalcStaticLoadResponse(material, dv, in).deflection, 0.46354 * 1.5, 1e-5);
  EXPECT_FALSE(InputErrorCodes.Contains(icc_CalculationHalted));
}

TEST_F(FloorDynamicsTest, LongSpanAllowanceAndKdBounds) {
  // Above 10000 mm the allowance is 16500 / spn^1.1 with spn = 12000:
  // 16500 / 30776.7 = 0.53612 mm.
  dv[0] = 12000;
  in.L = 12000;
  EXPECT_NEAR(CalcStaticLoadResponse(material, dv, in).allowed, 16500 / std::pow(12000.0, 1.1), 1e-9);
  EXPECT_NEAR(ChooseBelowLimit(10000, 10000, 2, 0.5), 2, 0);
  EXPECT_NEAR(ChooseBelowLimit(12000, 0, 2, 0.5), 2, 0);
  // Kd never leaves [0.2, 1.0]: very stiff or absent crossing members.
  EXPECT_DOUBLE_EQ(CalcSRKd(100, 1e6, 1, 0.88, 0.34, 0.44, 0.2, 1.0), 0.2);
  EXPECT_DOUBLE_EQ(CalcSRKd(0, 0, 1, 0.88, 0.34, 0.44, 0.2, 1.0), 1.0);
}

// The crossing members counted as the load sharing counts them: a Spacing
// of 8 is 8 members, not 4000 / 8 - 1 = 499; 1200 mm on 4000 gives
// trunc(4000 / 1200) - 1 = 2.
TEST_F(FloorDynamicsTest, CrossingMembersInsideTheSpanAsTheLoadSharingCountsThem) {
  in.crossingSpacing = 8;
  EXPECT_EQ(CalcStaticLoadResponse(material, dv, in).n, 8);
  in.crossingSpacing = 1200;
  EXPECT_EQ(CalcStaticLoadResponse(material, dv, in).n, 2);
  // 1000 mm under crossing members at 1200 has none inside it: the joist
  // acts alone, Kd = 0.88 - 0.34 log10(0 + 0.44) = 1.0012, held at 1.0;
  // 1000^3 x 1.0 / (48 x 10^12) x 1000 = 0.020833 mm. Counting one member
  // there would give Kb = 1000, Kd = 0.88 - 0.34 log10(0.10974 + 0.44) =
  // 0.96835 and 3 % too little deflection.
  in.L = 1000;
  const auto r = CalcStaticLoadResponse(material, dv, in);
  EXPECT_EQ(r.n, 0);
  EXPECT_DOUBLE_EQ(r.Kd, 1.0);
  EXPECT_NEAR(r.deflection, 0.020833, 1e-6);
  EXPECT_EQ(ResolveCrossingMembers(0, 1200, 1000).count, r.n);
  EXPECT_FALSE(InputErrorCodes.Contains(icc_CalculationHalted));
}

TEST_F(FloorDynamicsTest, MissingValuesHaltWithoutInfiniteResults) {
  struct Case {
    const char* what;
    double spacing, L, crossingSpacing, E;
  } cases[] = {{"member spacing", 0, 4000, 1200, 1e4},
               {"span", 450, 0, 1200, 1e4},
               {"crossing spacing", 450, 4000, 0, 1e4},
               {"stiffness", 450, 4000, 1200, 0}};
  for (const Case& c : cases) {
    ClearInputErrors();
    in.spacing = c.spacing;
    in.L = c.L;
    in.crossingSpacing = c.crossingSpacing;
    in.E = c.E;
    const auto r = CalcStaticLoadResponse(material, dv, in);
    EXPECT_EQ(r.ratio, 0.0) << c.what;
    EXPECT_TRUE(InputErrorCodes.Contains(icc_CalculationHalted)) << c.what;
  }
}

TEST_F(FloorDynamicsTest, NaturalFrequencyAndImpulseVelocity) {
  // Kx = 10^12 / 450 = 2.2222e9; Ky = 3000 x 19^3 / 12 = 1.71475e6;
  // m = 98 x 0.3 = 29.4; r = 4 / 3: f1 = (pi / 2) sqrt(2.2222e9 /
  // (29.4 x 256) / 1000) sqrt(1 + 1.71475e6 x 6.7160 / 2.2222e9)
  // = 1.5708 x 17.1830 x 1.002588 = 27.061 Hz.
  const double Ky = RectangleSecondMoment(3000, 19);
  EXPECT_NEAR(Ky, 1.71475e6, 1e-6);
  const auto r = CheckNaturalFrequency(settings, 1e4, 1e8, Ky, 450, 4000);
  EXPECT_NEAR(r.Kx, 2.22222e9, 1e4);
  EXPECT_NEAR(r.f1, 27.061, 1e-3);
  // N40 = (((40 / 27.061)^2 - 1) Kx / Ky)^0.25 x 3 / 4 = 6.2599 x 0.75 = 4.6949;
  // Vmax = (0.6 x 4.6949 + 0.4) x 4000 / (29.4 x 3 x 4 + 200) = 23.278;
  // ratio = log10(23.278) / (1.2 + 27.061 x 2 x 1.2 / 100) = 1.36694 / 1.84946 = 0.73910.
  const double y = 40 / r.f1;
  const double n40 = std::pow((y * y - 1) * r.Kx / Ky, 0.25) * 0.75;
  EXPECT_NEAR(r.n40, n40, 1e-9);
  const double vmax = (0.6 * n40 + 0.4) * 4000 / (29.4 * 12 + 200);
  EXPECT_NEAR(r.vmax, vmax, 1e-9);
  EXPECT_NEAR(r.ratio, std::log10(vmax) / (1.2 + r.f1 * 0.024), 1e-12);
  EXPECT_NEAR(r.n40, 4.69494, 1e-5);
  EXPECT_NEAR(r.vmax, 23.2776, 1e-4);
  EXPECT_NEAR(r.ratio, 0.73910, 1e-5);

  // Above 40 Hz there is no dynamic check; the entered frequency decides
  // with the impact-velocity setting, f1 still reported.
  settings.UseToCheckImpactVelocity = true;
  settings.Dyna09 = 45;
  const auto high = CheckNaturalFrequency(settings, 1e4, 1e8, Ky, 450, 4000);
  EXPECT_EQ(high.ratio, 0.0);
  EXPECT_EQ(high.vmax, 0.0);
  EXPECT_NEAR(high.f1, 27.061, 1e-3);
  EXPECT_FALSE(InputErrorCodes.Contains(icc_CalculationHalted));
}

TEST_F(FloorDynamicsTest, ZeroFloorWidthMakesTheFloorSquare) {
  settings.Dyna08 = 0;
  // r = 1: f1 = 1.5708 x 17.1832 x sqrt(1 + 1.71475e6 x 3 / 2.2222e9).
  const auto r = CheckNaturalFrequency(settings, 1e4, 1e8, 1.71475e6, 450, 4000);
  EXPECT_NEAR(r.f1, M_PI / 2 * std::sqrt(2.22222e9 / (29.4 * 256) / 1000) * std::sqrt(1 + 1.71475e6 * 3 / 2.22222e9),
              1e-3);
  const double y = 40 / r.f1;
  EXPECT_NEAR(r.n40, std::pow((y * y - 1) * r.Kx / 1.71475e6, 0.25), 1e-9);  // B / L = 1
  // A member spacing of 0 records the spacing code and halts.
  const auto none = CheckNaturalFrequency(settings, 1e4, 1e8, 1.71475e6, 0, 4000);
  EXPECT_EQ(none.ratio, 0.0);
  EXPECT_TRUE(InputErrorCodes.Contains(4));
  EXPECT_TRUE(InputErrorCodes.Contains(icc_CalculationHalted));
}

}  // namespace floor_dynamics_test
