// Long-term deflection of the 45 x 240 F17 beam over 3600 (EI = 14000 x
// 5.184e7 = 7.2576e11 Nmm2): 5 w L^4 / 384 EI gives 3.013 mm per kN/m.
#include <gtest/gtest.h>

#include <cmath>

#include "VeskTimberDeflection.h"

namespace timber_deflection_test {

// A load in kN/m equals the same number in N/mm, so with the span in mm and E in MPa the result is
// in mm without conversion.
double UniformLoadDeflection(double w) { return 5 * w * std::pow(3600.0, 4) / (384 * 14000 * 5.184e7); }

TEST(TimberDeflection, DeadLoadCreepsLiveLoadDoesNot) {
  TimberDeflectionInput in;
  in.span = 3600;
  in.ratioLimit = 300;
  in.absoluteLimit = 20;
  in.cases = {{UniformLoadDeflection(1), 0, 1, 2},   // dead 1 kN/m, j2 = 2
              {UniformLoadDeflection(2), 0, 1, 1}};  // live 2 kN/m
  // Only the dead case is doubled: with the two factors swapped the total would be 3.013 + 12.053
  // = 15.07 mm.
  const auto r = CheckTimberDeflection(in);
  // 2 x 3.013 + 6.027 = 12.05 mm; 3600 / 12.05 = 298.7; 300 / 298.7 = 1.004.
  EXPECT_NEAR(r.caseValues[0], 6.027, 0.001);
  EXPECT_NEAR(r.deflection, 12.053, 0.001);
  EXPECT_NEAR(r.spanRatio, 298.7, 0.05);
  EXPECT_NEAR(r.checkRatio, 1.004, 0.001);
  // The absolute limit has its own ratio, here 0.603, so it passes while the span ratio of 1.004
  // exceeds 1.
  EXPECT_NEAR(r.deflectionRatio, 12.053 / 20, 1e-4);
}

TEST(TimberDeflection, LimitsAndSmallValues) {
  TimberDeflectionInput in;
  in.span = 4500;
  in.ratioLimit = 300;
  in.absoluteLimit = 20;
  in.cases = {{10, 0, 1, 1}, {0.008, 0, 1, 1}};
  const auto r = CheckTimberDeflection(in);
  // 300 / (4500 / 10) = 0.667; a case of 0.008 mm counts nothing.
  EXPECT_NEAR(r.checkRatio, 0.6667, 1e-4);
  EXPECT_EQ(r.caseValues[1], 0.0);
  // A zero ratio limit turns off the whole check: the 10 mm case and the 20 mm absolute limit are
  // still set, yet every result reads 0.
  in.ratioLimit = 0;
  const auto none = CheckTimberDeflection(in);
  EXPECT_EQ(none.deflection, 0.0);
  EXPECT_EQ(none.checkRatio, 0.0);
  EXPECT_EQ(none.deflectionRatio, 0.0);
}

TEST(TimberDeflection, LongSpanFactorEntersTheAbsoluteLimitOnce) {
  // 6000 span, limit span 4000, 15 mm: 15 x 6000 / 4000 = 22.5 mm, not 33.75.
  const double limit = TimberAbsoluteDeflectionLimit(15, 6000, 4000);
  EXPECT_NEAR(limit, 22.5, 1e-12);
  // A span shorter than the limit span keeps the full 15 mm; it is not scaled down to 11.25.
  EXPECT_EQ(TimberAbsoluteDeflectionLimit(15, 3000, 4000), 15.0);
  TimberDeflectionInput in;
  in.span = 6000;
  in.ratioLimit = 300;
  in.absoluteLimit = limit;
  in.cases = {{20, 0, 1, 1}};
  // The limit passed in is already lengthened; scaling it again by the span would give 20 / 33.75
  // = 0.593 instead of 0.889.
  EXPECT_NEAR(CheckTimberDeflection(in).deflectionRatio, 20 / 22.5, 1e-12);
}

TEST(TimberDeflection, PreCamberIsTakenOff) {
  TimberDeflectionInput in;
  in.span = 6000;
  in.ratioLimit = 300;
  in.absoluteLimit = 30;
  in.cases = {{60, 0, 1, 1}};
  in.preCamber = true;
  // The radius is in metres, while the distance and member length are in mm.
  in.camberRadius = 100;
  in.distance = 3000;
  in.memberLength = 6000;
  const auto r = CheckTimberDeflection(in);
  // 60 - 45.01 = 14.99 mm.
  EXPECT_NEAR(r.preCamberDef, 45.01, 0.005);
  EXPECT_NEAR(r.deflection, 14.99, 0.005);
}

}  // namespace timber_deflection_test
