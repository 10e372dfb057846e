// Restraint lengths at a check point of an I-joist member.
#include <gtest/gtest.h>

#include "ManufacturedRestraintLengths.h"

namespace manufactured_restraint_lengths_test {

RestraintLengthInput SingleSpan() {
  RestraintLengthInput in;
  in.spanLengths = {4000};
  in.totalXLength = 4000;
  in.topAfter = in.bottomAfter = 4000;  // no restraints between the ends
  in.restraintDistanceColX = in.restraintDistanceColY = 4000;
  return in;
}

TEST(ManufacturedRestraintLengths, EdgeSpacingFromPositionsOrCounts) {
  RestraintLengthInput in = SingleSpan();
  struct Case {
    double difference, spacing;
  } cases[] = {
      {4000, 4000},  // the member's ends
      {3, 1000},     // three restraints: 4000 / 4
      {9.5, 380},    // trunc(4000 / 10.5)
      {10, 10},      // from 10 on a distance
      {0, 0},
      {6000, 4000},  // never beyond the reference length
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(RestraintSpacing(in, c.difference), c.spacing) << c.difference;
  // At a reaction on span 1 of spans 3000 and 5000 the reference is 5000.
  in.spanLengths = {3000, 5000};
  in.reactionAtPoint = true;
  EXPECT_DOUBLE_EQ(RestraintSpacing(in, 9000), 5000);
  EXPECT_DOUBLE_EQ(RestraintSpacing(in, 4), 1000);
  in.reactionAtPoint = false;
  EXPECT_DOUBLE_EQ(RestraintSpacing(in, 9000), 3000);
}

TEST(ManufacturedRestraintLengths, ColumnLengthsWithG13AndRestraintDistance) {
  RestraintLengthInput in = SingleSpan();
  in.topAfter = 3;
  auto r = SetCheckPointRestraintLengths(in);
  EXPECT_DOUBLE_EQ(r.LBtop, 1000);
  EXPECT_DOUBLE_EQ(r.LBbot, 4000);
  EXPECT_DOUBLE_EQ(r.LX, 4000);
  EXPECT_DOUBLE_EQ(r.LY, 4000);
  // G13 0.7 about X: 0.7 x 4000 = 2800; a G13 of 0 becomes 1.0.
  in.g13X = 0.7;
  in.g13Y = 0;
  r = SetCheckPointRestraintLengths(in);
  EXPECT_DOUBLE_EQ(r.LX, 2800);
  EXPECT_DOUBLE_EQ(r.LY, 4000);
  EXPECT_DOUBLE_EQ(r.g13Y, 1.0);
  // A column restraint at 1500 limits the length; 0.7 x 4000.5 = 2800.35 rounds.
  in.restraintDistanceColY = 1500;
  in.spanLengths = {4000.5};
  r = SetCheckPointRestraintLengths(in);
  EXPECT_DOUBLE_EQ(r.LX, 2800);
  EXPECT_DOUBLE_EQ(r.LY, 1500);
}

TEST(ManufacturedRestraintLengths, EverySpanOfAContinuousMemberHasALength) {
  RestraintLengthInput in;
  in.spanLengths = {3000, 4500, 3500};
  in.restraintDistanceColX = in.restraintDistanceColY = 10000;
  struct Case {
    int span;
    double length;
  } cases[] = {{1, 3000}, {2, 4500}, {3, 4500}};  // an interior span buckles over itself
  for (const Case& c : cases) {
    in.spanIndex = c.span;
    const auto r = SetCheckPointRestraintLengths(in);
    EXPECT_DOUBLE_EQ(r.LX, c.length) << c.span;
    EXPECT_DOUBLE_EQ(r.LY, c.length) << c.span;
  }
  in.frameModel = true;
  in.totalXLength = 11000;
  in.spanIndex = 1;
  EXPECT_DOUBLE_EQ(SetCheckPointRestraintLengths(in).LX, 10000);  // capped by the restraint distance
}

}  // namespace manufactured_restraint_lengths_test
