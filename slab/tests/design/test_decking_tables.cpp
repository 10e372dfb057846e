// The decking tables: the shipped file's given rows and missing marks, the
// look-up rules, and data files that are refused.
#include <gtest/gtest.h>

#include "DeckingSectionTables.h"
#include "SlabTestSupport.h"

namespace {

TEST(DeckingTables, TheShippedFileHoldsThePartsRowsAndNothingElse) {
  RegisterSlabTestClasses();
  const DeckingSectionTables& t = CurrentDeckingTables();
  // Rows 90, 200 and 540 are rows 0, 11 and 28.
  EXPECT_EQ(t.Value(dtk_PositiveMoment, 0, 0, 3), 35.6);
  EXPECT_EQ(t.Value(dtk_PositiveMoment, 1, 11, 0), 115.7);
  EXPECT_EQ(t.Value(dtk_CrackedInertia, 1, 28, 3), 2226.1);
  EXPECT_EQ(t.Value(dtk_GrossInertia, 0, 11, 2), 708.1);  // one value for every f'c
  int given = 0;
  for (int kind = 0; kind < DeckingTableKinds; ++kind)
    for (int set = 0; set < 2; ++set)
      for (int row = 0; row < DeckingTableDepths; ++row)
        for (int c = 0; c < (kind == dtk_GrossInertia ? 1 : DeckingFcColumns); ++c)
          if (t.Value(DeckingTableKind(kind), set, row, c)) {
            ++given;
            EXPECT_TRUE(row == 0 || row == 11 || row == 28) << kind << " " << row;
          }
  EXPECT_EQ(given, 8 * 3 * 4 + 2 * 3);
}

TEST(DeckingTables, LookUpsNeedEveryValueTheyUse) {
  RegisterSlabTestClasses();
  const DeckingSectionTables& t = CurrentDeckingTables();
  // A key on a given row needs that row alone; 540 takes the last row.
  EXPECT_EQ(t.Lookup(dtk_CrackingMoment, 0, 200, 1), 21.7);
  EXPECT_EQ(t.Lookup(dtk_CrackingMoment, 0, 540, 1), 150.2);
  // Between a given row and a missing one there is nothing.
  EXPECT_FALSE(t.Lookup(dtk_CrackingMoment, 0, 200.75, 1));
  EXPECT_FALSE(t.Lookup(dtk_CrackingMoment, 0, 100, 1));
  EXPECT_FALSE(t.Lookup(dtk_CrackingMoment, 0, 89, 1));
  EXPECT_FALSE(t.Lookup(dtk_CrackingMoment, 0, 540.75, 1));
  // A complete table interpolates on a straight line: at 100.75 between the
  // fictional rows 100 and 110 of f'c 25, 26.9 + 65.9 x 10.75 / 110 = 33.34.
  const DeckingSectionTables full = FictionalDeckingTables();
  EXPECT_NEAR(*full.Lookup(dtk_PositiveMoment, 0, 100.75, 1), 26.9 + 65.9 * 10.75 / 110, 1e-9);
  EXPECT_EQ(GetFcColumn(32), 2);
  EXPECT_EQ(GetFcColumn(30), 0);
}

TEST(DeckingTables, ABadDataFileIsRefusedWithItsLine) {
  RegisterSlabTestClasses();
  const QByteArray head = "table,tray,depth,fc20,fc25,fc32,fc40\n";
  const struct {
    const char* row;
    const char* says;
  } cases[] = {
      {"stiffness,0.75,90,1,2,3,4\n", "is not a decking table"},
      {"cracking moment,0.8,90,1,2,3,4\n", "neither 0.75 nor other"},
      {"cracking moment,0.75,95,1,2,3,4\n", "not a depth of the tables"},
      {"cracking moment,0.75,90,1,-2,3,4\n", "must be greater than 0"},
      {"cracking moment,0.75,90,1,x,3,4\n", "is not a number"},
      {"gross second moment of area,0.75,90,1,2,,\n", "one value, in fc20"},
      {"cracking moment,0.75,90,1,2,3,4\ncracking moment,0.75,90,1,2,3,4\n", "listed twice"},
      {"cracking moment,0.75,90,1,2,3,4\n", "has no row for depth"},
  };
  for (const auto& c : cases) {
    try {
      DeckingSectionTables::Parse(head + c.row, QStringLiteral("decking_sections.csv"));
      ADD_FAILURE() << c.row;
    } catch (const EDefaultDataError& e) {
      EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.says))) << e.message().toStdString();
    }
  }
}

}  // namespace
