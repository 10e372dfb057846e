// The notch factor g40 of notches, tapers and copes: the p and c table
// over the slope, the shallow and deep cut forms, and the guards.
#include <gtest/gtest.h>

#include "../EngineHaltTestSupport.h"
#include "CalcCopeData.h"
#include "CalcNotchData.h"
#include "NotchFactor.h"
#include "VeskInputCheck.h"

namespace {

TEST(NotchFactorTable, StraightLinesThroughTheThreeSlopes) {
  struct Row {
    double r, p, c;
  };
  // r = 0, 2, 4 are the table; r = 1 halfway to 2: p = 0.45 - 0.12 / 2 =
  // 0.39, c = 3.2 + 1.0 / 2 = 3.7; r = 3 halfway to 4: p = 0.33 - 0.09 / 2
  // = 0.285, c = 4.2 + 1.0 / 2 = 4.7; beyond 4 it stays (0.24, 5.2).
  const Row rows[] = {{0, 0.45, 3.2}, {1, 0.39, 3.7}, {2, 0.33, 4.2}, {3, 0.285, 4.7},
                      {4, 0.24, 5.2}, {6, 0.24, 5.2}, {-1, 0.45, 3.2}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.r);
    const NotchFactorCoefficients k = NotchFactorTable(row.r);
    EXPECT_NEAR(k.p, row.p, 1e-12);
    EXPECT_NEAR(k.c, row.c, 1e-12);
  }
}

class NotchFactorTest : public engine_halt_test::EngineHaltTest {};

TEST_F(NotchFactorTest, ShallowAndDeepCutsOfANotchRecord) {
  struct Row {
    const char* name;
    double depth, length, D;
    double g40, p, c;
  };
  const Row rows[] = {
      // Square notch 20 deep in 300: 0.1 x 300 = 30 > 20, so
      // 3.2 / 20^0.45 = 3.2 / 3.84996 = 0.831164.
      {"shallow square", 20, 0, 300, 0.8311635, 0.45, 3.2},
      // 100 deep is past a tenth of the depth: c = 9 and
      // 9 / 300^0.45 = 9 / 13.02280 = 0.691095.
      {"deep square", 100, 0, 300, 0.6910953, 0.45, 9},
      // Slope 150 / 50 = 3: p 0.285; 9 / 300^0.285 = 1.77, but a cut never
      // strengthens the section: 1.
      {"deep slope 3", 50, 150, 300, 1.0, 0.285, 9},
      // Slope 60 / 20 = 3, shallow: 4.7 / 20^0.285 = 2.001, again 1.
      {"shallow slope 3", 20, 60, 300, 1.0, 0.285, 4.7},
      // No cut: the section is whole.
      {"no depth", 0, 100, 300, 1.0, 0.45, 3.2},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    CalcNotchDataClass notch(nullptr);
    notch.notchData.Depth = row.depth;
    notch.notchData.Length = row.length;
    EXPECT_NEAR(GetNotchFactorG40(notch, row.D), row.g40, 1e-6);
    EXPECT_NEAR(notch.notchData.g40, row.g40, 1e-6);
    EXPECT_NEAR(notch.notchData.PR, row.p, 1e-12);
    EXPECT_NEAR(notch.notchData.DF, row.c, 1e-12);
  }
  EXPECT_FALSE(Halted());
  // The slope is kept, and a square notch marks G40fm 1.
  CalcNotchDataClass sloped(nullptr);
  sloped.notchData.Depth = 50;
  sloped.notchData.Length = 150;
  GetNotchFactorG40(sloped, 300);
  EXPECT_DOUBLE_EQ(sloped.notchData.Slope, 3);
  CalcNotchDataClass square(nullptr);
  square.notchData.Depth = 20;
  GetNotchFactorG40(square, 300);
  EXPECT_DOUBLE_EQ(square.notchData.G40fm, 1.0);
}

TEST_F(NotchFactorTest, CopeCutIsTheDepthTakenOff) {
  struct Row {
    const char* name;
    double left, slope, D, g40;
  };
  const Row rows[] = {
      // 300 deep, 200 left: a cut of 100, past 30, so 9 / 300^0.45 =
      // 0.691095 (9 / 200^0.45 = 0.829 would credit the cope).
      {"deep cope", 200, 0, 300, 0.6910953},
      // 280 left: a cut of 20 below 30, so 3.2 / 20^0.45 = 0.831164.
      {"shallow cope", 280, 0, 300, 0.8311635},
      // Nothing cut.
      {"whole", 300, 0, 300, 1.0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    CalcCopeDataClass cope(nullptr);
    cope.copeData.Depth = row.left;
    cope.copeData.CopeSlope = row.slope;
    EXPECT_NEAR(GetCopeFactorG40(cope, row.D), row.g40, 1e-6);
    EXPECT_NEAR(cope.copeData.g40, row.g40, 1e-6);
  }
}

TEST_F(NotchFactorTest, SectionWithoutDepthHalts) {
  const NotchFactorResult r = NotchFactorG40(20, 0, 0);
  EXPECT_TRUE(r.halted);
  EXPECT_EQ(r.factor, 0);
  EXPECT_TRUE(Halted());
  EXPECT_TRUE(AllMessages().contains(QStringLiteral("notch factor")));
}

}  // namespace
