// Where location texts put loads along a member: spans, fractions,
// millimetres, repeats, centred loads, partial loaded areas and the points
// beside point loads.
#include <gtest/gtest.h>

#include "BeamColumnTestSupport.h"
#include "EngineLoadTestSupport.h"
#include "LoadCheckPositions.h"
#include "VeskInputCheck.h"

namespace load_check_positions_test {

// Two spans of 3000 mm, L = 6000.
LoadCheckMember TwoSpans() { return LoadCheckMember{6000, 0, {{0, 3000, 3000}, {3000, 6000, 3000}}}; }

QList<double> LoadedDistances(const QList<LoadCheckPosition>& list) {
  QList<double> d;
  for (const LoadCheckPosition& p : list)
    if (p.hasLoad) d << p.distance;
  return d;
}

TEST(LoadCheckPositionsTest, LocationsMarkTheirPoints) {
  VariablesArray values{};
  values.fill(1);
  values[SPN] = 6000;
  struct Case {
    const char* location;
    const char* type;
    QList<double> loaded;
    bool result;
  } const cases[] = {
      {"1500", "P", {1500}, true},
      {"2", "P", {6000}, true},           // the end of span 2
      {"2", "U", {3000, 6000}, true},     // both ends of span 2
      {"1.5", "P", {1500}, true},         // middle of span 1: 0 + 3000 x 0.5
      {"0.25", "P", {1500}, true},        // a quarter of 6000
      {"-500", "P", {5500}, true},        // last value: 6000 - 500
      {"-500 1000", "P", {0, 1000}, true},  // not last: on no span, so the empty list gets 0
      {"300 3@600", "P", {300, 900, 1500, 2100}, true},  // each repeat adds on
      {"9@450", "P", {450, 900, 1350, 1800, 2250, 2700, 3150, 3600, 4050, 4500, 4950, 5400, 5850}, true},
      {"C9@450", "P", {3000, 2550, 2100, 1650, 1200, 750, 300, 3450, 3900, 4350, 4800, 5250, 5700}, true},
      {"9@50", "P", {50}, true},          // spacing below 100: the first only
      {"12", "P", {12}, true},            // above 9: millimetres
      {"0", "P", {0}, true},
      {"7000", "P", {0}, true},           // off the member: the point at 0 an empty list gets
      {"SPN/4", "P", {1500}, true},
      {"", "P", {}, true},
      {"   ", "P", {}, true},
  };
  for (const Case& c : cases) {
    QList<LoadCheckPosition> list;
    const LoadCheckCase loadCase{QString::fromLatin1(c.location), QString::fromLatin1(c.type), QStringLiteral("1"), true};
    EXPECT_EQ(AddLoadCaseCheckPositions(TwoSpans(), loadCase, values, list, false), c.result) << c.location;
    EXPECT_EQ(LoadedDistances(list), c.loaded) << c.location;
  }
}

TEST(LoadCheckPositionsTest, SpanNumbersBeyondTheMember) {
  VariablesArray values{};
  const LoadCheckMember oneSpan{3000, 0, {{0, 3000, 3000}}};
  QList<LoadCheckPosition> list;
  EXPECT_FALSE(AddLoadCaseCheckPositions(oneSpan, {QStringLiteral("2"), QStringLiteral("P"), {}, true}, values, list,
                                         false));
  EXPECT_EQ(LoadedDistances(list), QList<double>{0});
  // 3 on three spans is the end of span 3; 12 is 12 mm.
  const LoadCheckMember threeSpans{9000, 0, {{0, 3000, 3000}, {3000, 6000, 3000}, {6000, 9000, 3000}}};
  list.clear();
  EXPECT_TRUE(AddLoadCaseCheckPositions(threeSpans, {QStringLiteral("3"), QStringLiteral("P"), {}, true}, values,
                                        list, false));
  EXPECT_EQ(LoadedDistances(list), QList<double>{9000});
}

TEST(LoadCheckPositionsTest, SlopeAndNeighbours) {
  VariablesArray values{};
  LoadCheckMember pitched = TwoSpans();
  pitched.pitch = 30;
  QList<LoadCheckPosition> list;
  // 1000 / cos 30 = 1154.7 -> 1155 along the member.
  AddLoadCaseCheckPositions(pitched, {QStringLiteral("1000"), QStringLiteral("P"), {}, false}, values, list, false);
  EXPECT_EQ(LoadedDistances(list), QList<double>{1155});
  list.clear();
  AddLoadCaseCheckPositions(pitched, {QStringLiteral("1000.0"), QStringLiteral("P"), {}, false}, values, list, false);
  EXPECT_EQ(LoadedDistances(list), QList<double>{1000});  // a real above 9 is used as it is
  list.clear();
  AddLoadCaseCheckPositions(TwoSpans(), {QStringLiteral("1500"), QStringLiteral("P"), {}, true}, values, list, true);
  ASSERT_EQ(list.size(), 3);
  EXPECT_TRUE(list[0].hasLoad);
  EXPECT_EQ(list[0].spanIndex, 1);
  for (int i : {1, 2}) {
    EXPECT_TRUE(list[i].isSpecial);
    EXPECT_DOUBLE_EQ(list[i].distanceOrg, 1500);
    EXPECT_NEAR(list[i].distance, i == 1 ? 1499.999 : 1500.001, 1e-9);
  }
  // On the shared end of two spans a neighbour lies on each side.
  list.clear();
  AddLoadCheckPosition(TwoSpans(), list, true, 3000, false);
  EXPECT_EQ(list[1].spanIndex, 1);
  EXPECT_EQ(list[2].spanIndex, 2);
}

TEST(LoadCheckPositionsTest, PartialAreaWindows) {
  VariablesArray values{};
  struct Case {
    const char* location;
    double start, end;
  } const cases[] = {
      {"0.5", 2500, 3500},   // d = 3000: 3000 -+ 500
      {"0.05", 0, 1000},     // d = 300: pulled to the start
      {"0.95", 5000, 6000},  // d = 5700: pulled back to L - 1000
      {"1.5", 1000, 2000},   // middle of span 1: d = 1500
  };
  for (const Case& c : cases) {
    QList<LoadCheckPosition> list;
    EXPECT_TRUE(AddLoadCaseCheckPositions(TwoSpans(), {QString::fromLatin1(c.location), QStringLiteral("U"),
                                                       QStringLiteral("1.5*G43"), true},
                                          values, list, false));
    ASSERT_GE(list.size(), 2) << c.location;
    EXPECT_DOUBLE_EQ(list.first().distance, c.start) << c.location;
    EXPECT_DOUBLE_EQ(list.last().distance, c.end) << c.location;
  }
}

TEST(LoadCheckPositionsTest, UnreadableLocationHalts) {
  beamcolumn_test::RegisterAll();
  ClearInputErrors();
  VeskHeadlessMessages().clear();
  QList<LoadCheckPosition> list;
  EXPECT_FALSE(AddLoadCaseCheckPositions(TwoSpans(), {QStringLiteral("12+*"), QStringLiteral("P"), {}, true},
                                         VariablesArray{}, list, false));
  EXPECT_TRUE(list.isEmpty());
  EXPECT_TRUE(InputErrorCodes.Contains(icc_CalculationHalted));
  EXPECT_EQ(engine_load_test::LastMessageText(), QStringLiteral("Invalid location string (12+*)."));
  ClearInputErrors();
  EXPECT_EQ(LoadCheckLocationText({QStringLiteral("0"), QStringLiteral("U"), {}, true}, 6000), QStringLiteral("0 6000"));
  EXPECT_EQ(LoadCheckLocationText({QStringLiteral("C600"), QStringLiteral("P"), {}, true}, 6000),
            QStringLiteral("3000,600"));
}

}  // namespace load_check_positions_test
