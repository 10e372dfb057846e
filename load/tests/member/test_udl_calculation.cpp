// The weight calculator: the weight of repeated pieces as an area load.
#include <gtest/gtest.h>

#include <cmath>

#include "UDLCalculation.h"

namespace {

TEST(UDLCalculationTest, WeightsPointLoadsAndMomentsOfEachShape) {
  struct Case {
    const char* what;
    int shape;
    double mass, depth, width, area, spacing, appliedArea, offset;
    double weight, pointLoad, moment;
  };
  // Hand: g = mass x 0.0098 kN/m3, weight = section (m2) x g / spacing (m).
  const Case cases[] = {
      // 0.120 x 0.045 x 4.9 / 0.6 = 0.0441 kPa; x 1 m2 = 0.0441 kN; x 1 m.
      {"defaults", 1, 500, 120, 45, 150, 600, 1, 1000, 0.0441, 0.0441, 0.0441},
      // pi / 4 x 0.1^2 x 76.93 / 1.0 = 0.6042068 kPa.
      {"circle", 0, 7850, 100, 45, 150, 1000, 1, 1000, 0.6042068, 0.6042068, 0.6042068},
      // 0.09 x 0.045 x 5.39 / 0.6 = 0.0363825 kPa; x 2.5 m2 = 0.0909562 kN;
      // x 0.4 m = 0.0363825 kNm.
      {"rectangle", 1, 550, 90, 45, 150, 600, 2.5, 400, 0.0363825, 0.0909562, 0.0363825},
      // 150e-6 x 4.9 / 0.45 = 0.0016333 kPa.
      {"other", 2, 500, 0, 0, 150, 450, 1, 1000, 0.0016333, 0.0016333, 0.0016333},
      {"spacing 0", 1, 500, 120, 45, 150, 0, 1, 1000, 0, 0, 0},
      {"spacing below 1e-6", 0, 500, 120, 45, 150, 1e-7, 1, 1000, 0, 0, 0},
      {"unknown shape", 7, 500, 120, 45, 150, 600, 1, 1000, 0, 0, 0},
      {"negative spacing", 1, 500, 120, 45, 150, -600, 1, 1000, -0.0441, -0.0441, -0.0441},
      {"overflowing entries", 1, 1e308, 1e308, 1e308, 150, 600, 1, 1000, 0, 0, 0},
  };
  for (const Case& c : cases) {
    UDLCalculationClass u;
    u.setShapeType(c.shape);
    u.setMass(c.mass);
    u.setDepth(c.depth);
    u.setWidth(c.width);
    u.setArea(c.area);
    u.setSpacing(c.spacing);
    u.setAppliedArea(c.appliedArea);
    u.setOffset(c.offset);
    EXPECT_NEAR(u.weight(), c.weight, 5e-8) << c.what;
    EXPECT_NEAR(u.pointLoad(), c.pointLoad, 5e-8) << c.what;
    EXPECT_NEAR(u.moment(), c.moment, 5e-8) << c.what;
    EXPECT_TRUE(std::isfinite(u.weight()) && std::isfinite(u.pointLoad()) && std::isfinite(u.moment())) << c.what;
  }
}

TEST(UDLCalculationTest, ANewCalculatorHoldsTheDefaults) {
  const UDLCalculationClass u;
  EXPECT_EQ(u.shapeType(), 1);
  EXPECT_DOUBLE_EQ(u.mass(), 500);
  EXPECT_DOUBLE_EQ(u.depth(), 120);
  EXPECT_DOUBLE_EQ(u.width(), 45);
  EXPECT_DOUBLE_EQ(u.area(), 150);
  EXPECT_DOUBLE_EQ(u.spacing(), 600);
  EXPECT_DOUBLE_EQ(u.appliedArea(), 1);
  EXPECT_DOUBLE_EQ(u.offset(), 1000);
}

}  // namespace
