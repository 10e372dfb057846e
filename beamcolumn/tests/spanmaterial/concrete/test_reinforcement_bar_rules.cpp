// Bar-set entries against their span, and the length of a bar.
#include <gtest/gtest.h>

#include "ReinforcementBarRules.h"

namespace {

TEST(ReinforcementBarRulesTest, MinimumDistanceAndOffsetLimits) {
  // Clear spacing 25 and 16 mm bars: centres at least 25 + 16 = 41 apart.
  EXPECT_DOUBLE_EQ(ReinforcementMinimumDistance(true, 25, bpt_EqualCenters, true, 16), 41);
  EXPECT_DOUBLE_EQ(ReinforcementMinimumDistance(true, 25, bpt_EqualDistance, true, 16), 25);
  EXPECT_DOUBLE_EQ(ReinforcementMinimumDistance(true, 25, bpt_EqualCenters, false, 16), 25);
  EXPECT_DOUBLE_EQ(ReinforcementMinimumDistance(false, 25, bpt_EqualCenters, true, 16), 0);
  // Outside any span and member: 0 .. 1000; a 4000 span: -2000 .. 4000.
  EXPECT_DOUBLE_EQ(ReinforcementMinimumOffset(0), 0);
  EXPECT_DOUBLE_EQ(ReinforcementMaximumOffset(0), 1000);
  EXPECT_DOUBLE_EQ(ReinforcementMinimumOffset(4000), -2000);
  EXPECT_DOUBLE_EQ(ReinforcementMaximumOffset(4000), 4000);
}

TEST(ReinforcementBarRulesTest, FirstBrokenRuleGivesItsMessage) {
  const double min41 = 41, minOff = -2000, maxOff = 4000;  // 4000 span, 16 mm bars at 25 clear
  const struct {
    ReinforcementBarSetEntries entries;
    double minimumDistance;
    const char* error;
  } cases[] = {
      {{1, 100, bpt_EqualCenters, 0, 0}, min41, ""},
      {{0, 100, bpt_EqualCenters, 0, 0}, min41, "The value for Bar count must be greater than 1."},
      {{3, 41, bpt_EqualCenters, 0, 0}, min41, ""},
      {{3, 40, bpt_EqualCenters, 0, 0}, min41, "The value for Bar Distance must be greater than 41."},
      {{3, 25, bpt_EqualDistance, 0, 0}, 25, ""},
      {{3, 100, bpt_EqualCenters, -2001, 0}, min41,
       "The value for Bar Start Offset must be between -2000 and 4000."},
      {{3, 100, bpt_EqualCenters, 0, 4001}, min41, "The value for End Start Offset must be between -2000 and 4000."},
      {{3, 100, bpt_EqualCenters, -1000, -1000}, min41, ""},  // sum 2000: half the span
      {{3, 100, bpt_EqualCenters, -1200, -900}, min41,
       "Both, Start offset and End offset are negative (bars are shorter).The total sum of these two values must be "
       "less then 2000."},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ReinforcementBarGeometryError(c.entries, c.minimumDistance, minOff, maxOff), QString(c.error))
        << c.entries.BarCount << " " << c.entries.BarDistance << " " << c.entries.StartOffset << " "
        << c.entries.EndOffset;
  // A fractional limit is written in its shortest form.
  EXPECT_EQ(ReinforcementBarGeometryError({3, 20, bpt_EqualCenters, 0, 0}, 37.5, 0, 1000),
            QString("The value for Bar Distance must be greater than 37.5."));
}

TEST(ReinforcementBarRulesTest, BarLength) {
  const struct {
    std::int32_t unitLength;
    double groupLength;
    bool hasSet;
    std::int32_t start, end;
    double length;
  } cases[] = {
      {0, 3000.4, true, 100, 200, 3300},  // 3000 + 100 + 200
      {0, 2999.5, true, 100, 200, 3300},  // halves to the even 3000
      {0, 3000.4, false, 100, 200, 3000}, // no owning set: no offsets
      {2500, 3000, true, 100, 200, 2500}, // its own length unchanged
  };
  for (const auto& c : cases)
    EXPECT_DOUBLE_EQ(ReinforcementBarLength(c.unitLength, c.groupLength, c.hasSet, c.start, c.end), c.length)
        << c.unitLength << " " << c.groupLength;
}

}  // namespace
