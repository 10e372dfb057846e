// The squash load that bounds a concrete column's axial capacity.
#include <gtest/gtest.h>

#include <vector>

#include "ConcreteSquashLoad.h"
#include "ConcreteEngineTestSupport.h"

using namespace concrete_engine_test;

namespace {

std::vector<ConcreteSectionBar> FourN20EachFace() {
  std::vector<ConcreteSectionBar> bars = BarRow(4, 20, 300, 60);
  for (const ConcreteSectionBar& b : BarRow(4, 20, 300, 540)) bars.push_back(b);
  return bars;
}

}  // namespace

TEST(ConcreteSquashLoadTest, Alpha1FollowsFcWithinItsLimits) {
  // 1.0 - 0.003 f'c held within 0.72 .. 0.85.
  const struct {
    double fc, alpha1;
  } cases[] = {{20, 0.85}, {32, 0.85}, {50, 0.85}, {65, 0.805}, {80, 0.76}, {100, 0.72}};
  for (const auto& c : cases) EXPECT_NEAR(ConcreteSquashAlpha1(c.fc), c.alpha1, 1e-12) << c.fc;
}

TEST(ConcreteSquashLoadTest, TheColumnUnderEightThousandKilonewtonsCrushes) {
  // 600 x 300 N32, 4N20 each face: As = 8 x pi 20^2 / 4 = 2513.3 mm2, Ac =
  // 180 000 - 2513.3 = 177 486.7 mm2; phi Nuo = 0.6 (0.85 x 32 x 177 486.7 +
  // 500 x 2513.3) = 3650.6 kN; N* = 1.35 (8000 + 4.238 x 3) = 10 817.2 kN:
  // 2.963.
  const ConcreteSquashLoad s = CalculateConcreteSquashLoad(Rectangle(300, 600), FourN20EachFace(), 32);
  ASSERT_TRUE(s.made);
  EXPECT_NEAR(s.Ag, 180000, 1e-6);
  EXPECT_NEAR(s.As, 2513.27, 0.01);
  EXPECT_NEAR(s.Ac, 177486.7, 0.1);
  EXPECT_NEAR(s.fsy, 500, 1e-9);
  EXPECT_NEAR(s.phiNuo, 3650.6, 0.1);
  EXPECT_NEAR(ConcreteSquashRatio(10817.2, s), 2.963, 0.001);
  // The page closes with its own numbers.
  const QStringList lines = ConcreteSquashLoadLines(10817.2, s);
  EXPECT_TRUE(lines.join('\n').contains(QStringLiteral("= 0.6 x (0.850 x 32 x 177487 + 500 x 2513) = 3650.6 kN")))
      << lines.join('\n').toStdString();
  EXPECT_TRUE(lines.join('\n').contains(QStringLiteral("= 10817.2/3650.6 = 2.96")));
}

TEST(ConcreteSquashLoadTest, NoBoundWithoutCompressionOrWithoutASection) {
  const ConcreteSquashLoad s = CalculateConcreteSquashLoad(Rectangle(300, 600), FourN20EachFace(), 32);
  EXPECT_EQ(ConcreteSquashRatio(-500, s), 0);  // tension
  EXPECT_EQ(ConcreteSquashRatio(0, s), 0);
  const ConcreteSquashLoad none = CalculateConcreteSquashLoad({}, {}, 32);
  EXPECT_FALSE(none.made);
  EXPECT_EQ(ConcreteSquashRatio(10817.2, none), 0);
  EXPECT_FALSE(CalculateConcreteSquashLoad(Rectangle(300, 600), {}, 0).made);
}
