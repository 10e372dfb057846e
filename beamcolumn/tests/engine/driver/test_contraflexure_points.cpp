// Points of contraflexure and the design lengths they give.
#include <gtest/gtest.h>

#include "ContraflexurePoints.h"

TEST(ContraflexurePointsTest, MomentSignChangeTable) {
  struct Row {
    bool afterPositive, afterNegative;
    double previous, moment;
    bool change;
  };
  const Row rows[] = {
      {false, false, 5, -3, true},  {false, false, -5, 3, true}, {false, false, 5, 3, false},
      {false, false, 0, -3, false},  // no sign carried over a zero
      {true, false, 0, -3, true},   {true, false, 0, 3, false},  {false, true, 0, 3, true},
      {false, true, 0, -3, false},
  };
  for (const Row& r : rows)
    EXPECT_EQ(IsMomentSignChange(r.afterPositive, r.afterNegative, r.previous, r.moment), r.change)
        << r.afterPositive << r.afterNegative << " " << r.previous << " " << r.moment;
}

TEST(ContraflexurePointsTest, CrossingsOfAMomentDiagram) {
  struct Row {
    const char* what;
    std::vector<double> x, m;
    std::vector<int> expected;
  };
  const Row rows[] = {
      // +5, 0, -3: one point, at the middle point's position.
      {"through a zero point", {1000, 2000, 3000}, {5, 0, -3}, {2000}},
      // Linear zero: 1000 + 5 x (2000 - 1000) / (5 + 3) = 1625.
      {"between points", {1000, 2000}, {5, -3}, {1625}},
      // 1000 + 2 x 1000 / 3 = 1666.67, truncated.
      {"truncated", {1000, 2000}, {2, -1}, {1666}},
      {"single curvature", {0, 1000, 2000, 3000, 4000}, {0, 15, 20, 15, 0}, {}},
      // The first point (previous position 0) is never a start.
      {"from the start", {0, 1000}, {5, -5}, {}},
      // A crossing up to the last point at the member length is not sought.
      {"to the end", {3000, 4000}, {5, -5}, {}},
      {"two crossings", {1000, 2000, 3000}, {-4, 4, -4}, {1500, 2500}},
  };
  for (const Row& r : rows) {
    const ContraflexureSearch s = FindContraflexurePositions(r.x, r.m, 4000);
    EXPECT_EQ(s.positions, r.expected) << r.what;
    EXPECT_FALSE(s.overflow) << r.what;
  }
}

TEST(ContraflexurePointsTest, ACappedSearchReportsTheOverflow) {
  std::vector<double> x, m;
  for (int i = 1; i <= 40; ++i) {
    x.push_back(100.0 * i);
    m.push_back(i % 2 ? 1.0 : -1.0);
  }
  const ContraflexureSearch s = FindContraflexurePositions(x, m, 10000, 30);
  EXPECT_TRUE(s.overflow);
  EXPECT_EQ(s.positions.size(), 30u);
  EXPECT_EQ(FindContraflexurePositions(x, m, 10000).positions.size(), 39u);
}

TEST(ContraflexurePointsTest, DesignLengthRunsBetweenTheNearestCrossings) {
  EXPECT_DOUBLE_EQ(ContraflexureDesignLength({}, 1500, 4000), 4000);
  EXPECT_DOUBLE_EQ(ContraflexureDesignLength({1625}, 1000, 4000), 1625);
  EXPECT_DOUBLE_EQ(ContraflexureDesignLength({1625}, 3000, 4000), 2375);
  EXPECT_DOUBLE_EQ(ContraflexureDesignLength({1500, 2500}, 2000, 4000), 1000);
  // A point on a crossing takes the crossings beyond it.
  EXPECT_DOUBLE_EQ(ContraflexureDesignLength({1500, 2500}, 1500, 4000), 2500);
}
