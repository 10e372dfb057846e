// The new points' positions as ratios of the element and their text, read
// back as written; bad items passed over, entries outside the element or
// on an element of no length refused.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "VeskPlanPointLocations.h"

namespace {

namespace L = VeskPlanPointLocations;

TEST(PlanPointLocationsTest, TheTextIsWrittenAndReadOneWay) {
  EXPECT_EQ(L::Write({0.25, 0.5, 0.75}), QStringLiteral("0.2500 0.5000 0.7500"));
  EXPECT_EQ(L::Write({1.0 / 3}), QStringLiteral("0.3333"));
  EXPECT_EQ(L::Write({}), QString());
  EXPECT_EQ(L::Read(QStringLiteral("0.2500 abc 0.7500")), (std::vector<double>{0.25, 0.75}));
  // A comma, a non-finite number and one outside the element are no positions.
  EXPECT_EQ(L::Read(QStringLiteral("  0,5 nan inf 1.2 -0.1 0.0000  1 ")), (std::vector<double>{0.0, 1.0}));
  EXPECT_EQ(L::Read(L::Write({0.125, 0.6})), (std::vector<double>{0.125, 0.6}));
}

struct RatioCase {
  const char* what;
  L::Offset offset;
  bool fromRed;
  double value;
  int count;
  int length;
  std::vector<double> want;  // empty: refused
};

TEST(PlanPointLocationsTest, RatiosOfEachOffset) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const RatioCase cases[] = {
      // 3 points: 1 / (3 + 1) = 0.25 apart.
      {"three points", L::Offset::NumberOfPoints, true, 0, 3, 3600, {0.25, 0.5, 0.75}},
      {"three points, no length", L::Offset::NumberOfPoints, true, 0, 3, 0, {0.25, 0.5, 0.75}},
      // 900 from blue on 3600: (3600 - 900) / 3600 = 0.75 from red.
      {"900 from blue", L::Offset::Distance, false, 900, 1, 3600, {0.75}},
      {"900 from red", L::Offset::Distance, true, 900, 1, 3600, {0.25}},
      {"the far end", L::Offset::Distance, true, 3600, 1, 3600, {1.0}},
      {"past the end", L::Offset::Distance, true, 3601, 1, 3600, {}},
      {"before the start", L::Offset::Distance, true, -1, 1, 3600, {}},
      {"ratio 0.3 from blue", L::Offset::Ratio, false, 0.3, 1, 3600, {0.7}},
      {"ratio 1.2", L::Offset::Ratio, true, 1.2, 1, 3600, {}},
      {"not a number", L::Offset::Distance, true, nan, 1, 3600, {}},
      {"distance on no length", L::Offset::Distance, true, 0, 1, 0, {}},
      {"ratio on no length", L::Offset::Ratio, true, 0.5, 1, 0, {}},
  };
  for (const RatioCase& c : cases) {
    const auto got = L::Ratios(c.offset, c.fromRed, c.value, c.count, c.length);
    if (c.want.empty()) {
      EXPECT_FALSE(got) << c.what;
      continue;
    }
    ASSERT_TRUE(got) << c.what;
    ASSERT_EQ(got->size(), c.want.size()) << c.what;
    for (size_t i = 0; i < c.want.size(); ++i) {
      EXPECT_TRUE(std::isfinite((*got)[i])) << c.what;
      EXPECT_NEAR((*got)[i], c.want[i], 1e-12) << c.what;
    }
  }
}

}  // namespace
