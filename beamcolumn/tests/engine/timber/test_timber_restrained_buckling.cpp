// Load heights, coefficients and the degenerate inputs of the held-edge
// buckling forms; the F17 beam's values are in the member capacity tests.
#include <gtest/gtest.h>

#include <cmath>

#include "VeskInputCheck.h"
#include "VeskTimberRestrainedBuckling.h"

namespace timber_restrained_buckling_test {

TEST(TimberRestrainedBuckling, LoadHeightCountsTowardsTheCompressionEdge) {
  struct Case {
    LoadHeightTypeSet type;
    bool topInCompression;
    double yh;
  } const cases[] = {
      {lht_Top, true, 120},      // sagging, load on the compression face
      {lht_Top, false, -120},    // hogging, load on the tension face
      {lht_Bottom, true, -120},  // sagging, load on the tension face
      {lht_Bottom, false, 120},  // hogging, load on the compression face
      {lht_Center, true, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type) * 10 + c.topInCompression);
    const auto h = TimberLoadHeightOffsets(c.type, 240, c.topInCompression);
    EXPECT_EQ(h.Yo, 120);  // the held edge, whatever the load height
    EXPECT_EQ(h.Yh, c.yh);
  }
}

TEST(TimberRestrainedBuckling, CoefficientsBySpanKindAndSupportTorsion) {
  struct Case {
    bool cantilever;
    int spans;
    bool torsion;
    double h2, h3;
  } const cases[] = {
      {true, 1, false, 6.4, 2.0}, {true, 3, true, 6.4, 2.0},  {false, 1, true, 6.1, 1.8},
      {false, 1, false, 3.6, 1.4}, {false, 2, true, 6.7, 2.6}, {false, 3, false, 4.2, 1.7},
  };
  for (const auto& c : cases) {
    const auto k = TimberContinuousRestraintCoefficients(c.cantilever, c.spans, c.torsion);
    EXPECT_EQ(k.H2, c.h2);
    EXPECT_EQ(k.H3, c.h3);
  }
}

TEST(TimberRestrainedBuckling, DegenerateInputsNeverGiveAFalseCriticalMoment) {
  const TimberBucklingSection section{7.2576e11, 2.5515e10, 5.979e9, 240, 45};
  const TimberLoadHeight top{120, 120};
  // No compression-edge spacing: no buckling, S1 0, nothing halted.
  ClearInputErrors();
  const auto none = TimberContinuousRestraintSlenderness(section, top, 0, 3600, 1);
  EXPECT_EQ(none.MLocCrit, 1e20);
  EXPECT_EQ(none.S1E66, 0.0);
  EXPECT_FALSE(InputErrorCodes.Contains(icc_CalculationHalted));
  // The spacing is cut to the span: 5000 on 3600 is read as 3600.
  EXPECT_EQ(TimberContinuousRestraintSlenderness(section, top, 5000, 3600, 1).Lao, 3600);
  // No torsional stiffness: halted with the message, never infinite.
  TimberBucklingSection soft = section;
  soft.gJ = 0;
  const auto halted = TimberContinuousRestraintSlenderness(soft, top, 1200, 3600, 1);
  EXPECT_TRUE(halted.halted);
  EXPECT_TRUE(InputErrorCodes.Contains(icc_CalculationHalted));
  // Said in words a page may carry: what is missing, not the engine's names.
  EXPECT_EQ(InputErrorMessage(), QStringLiteral("Its lateral buckling under continuous restraint cannot be worked out: "
                                                "the section's depth or the timber grade's E or G is 0."));
  ClearInputErrors();
  // A load so high that 1 - H3 (Yh/Lay) sqrt(EIyy/GJ) falls below 0 leaves
  // no critical moment: 1 - 1.4 x 3000/600 x 2.0658 < 0 halts (the
  // magnitude of the negative value would read as a stiff beam).
  const auto high = TimberRestrainedSpanSlenderness(section, {120, 3000}, {3.6, 1.4}, 600, false, 0, 0);
  EXPECT_EQ(high.MLoc, 0.0);
  EXPECT_TRUE(high.halted);
  EXPECT_TRUE(InputErrorCodes.Contains(icc_CalculationHalted));
  EXPECT_EQ(InputErrorMessage(), QStringLiteral("Its lateral buckling cannot be worked out: the critical moment is "
                                                "0.00 kNm for a section 240 mm deep. Check the timber grade's E and "
                                                "G (each must be above 0) and the section's depth."));
  EXPECT_EQ(high.S1C9, -999);  // c = 2.4 x 1.4 x 5 >= 1
  ClearInputErrors();
  EXPECT_TRUE(InputErrorMessage().isEmpty());
  // No length: no buckling, nothing formed.
  const auto zero = TimberRestrainedSpanSlenderness(section, top, {3.6, 1.4}, 0, true, 0, 0);
  EXPECT_EQ(zero.MLoc, 1e20);
  EXPECT_TRUE(zero.S1C9Fail);
  EXPECT_EQ(TimberSegmentSlendernessLimit(240, 45, 1200, 0), 0.0);
}

}  // namespace timber_restrained_buckling_test
