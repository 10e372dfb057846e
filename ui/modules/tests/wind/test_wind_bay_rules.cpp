// The bay editor's rules without its windows: the cells of the bay grid,
// inserting and copying bays, the evenly spaced bays of the grid dialog
// and the renaming of every bay.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ViviDaviBay.h"
#include "ViviDaviBayCollection.h"
#include "ViviDaviBayRules.h"
#include "ViviDaviRegistration.h"

using namespace wind_bays;

namespace {

// Calls the wind_bays functions directly on a bay collection held in memory, with no editor
// window. A test fills the collection through Add, runs a rule on it and reads the positions back
// through Distances. Refusals arrive as text, either in an out parameter or as the returned
// string, and an empty text means success. The tests compare that text and also check that a
// refusal left the bays or the grid as they were.
class WindBayRules : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { RegisterWindClasses(); }
  // Sets the distance on the bay itself, past the checks of StoreBayCell, so a test can start from
  // a state the grid would refuse.
  ViviDaviBayClass* Add(std::int32_t distance) {
    ViviDaviBayClass* bay = bays->CreateAndAddWindBay();
    bay->setDistance(distance);
    return bay;
  }
  // Bays are counted from 1, so the loop includes the count itself. The result follows the list
  // order, which lets one comparison check both positions and sorting.
  std::vector<std::int32_t> Distances() const {
    std::vector<std::int32_t> d;
    for (int i = 1; i <= bays->numberOfWindBays(); ++i) d.push_back(bays->GetWindBay(i)->distance());
    return d;
  }
  std::unique_ptr<ViviDaviBayCollectionClass> bays = std::make_unique<ViviDaviBayCollectionClass>(nullptr);
};

// The cases run in order on the same bay, so a stored value is the starting point of the next
// case: after "10000" the bay stays at 10000 through the refusals until " 7500 " is stored.
TEST_F(WindBayRules, ADistanceCellTakesAWholeNumberWithinTheBuildingAndNotTakenByAnotherBay) {
  ViviDaviBayClass* other = Add(5000);
  ViviDaviBayClass* bay = Add(0);
  struct Case {
    const char* text;
    const char* message;  // empty: stored
  } cases[] = {
      {"10000", ""},  // the building end itself
      {"10001", "Wind bay can not be placed outside building."},
      {"-1", "Wind bay can not be placed outside building."},
      {"5000", "Wind bay already exists on this position."},
      {"abc", "Value entered is not valid integer number."},
      {"2500.5", "Value entered is not valid integer number."},
      {"nan", "Value entered is not valid integer number."},
      {"inf", "Value entered is not valid integer number."},
      {" 7500 ", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const std::int32_t before = bay->distance();
    QString message;
    // The 10000 is the building length, and a bay may stand exactly on it. The message starts
    // empty for each case, so text left by an earlier refusal can not pass for a new one.
    const bool stored = StoreBayCell(*bays, *bay, bc_Distance, QString::fromLatin1(c.text), 10000, message);
    EXPECT_EQ(message, QString::fromLatin1(c.message));
    // The flag and the message must agree: true comes only with an empty message.
    EXPECT_EQ(stored, message.isEmpty());
    // A refused entry leaves the old distance for the grid to show again.
    if (!stored) EXPECT_EQ(BayCellText(*bay, bc_Distance), QString::number(before));
  }
  // The last stored case counts: " 7500 " is trimmed to 7500. The other bay still has the 5000
  // that was refused to this one.
  EXPECT_EQ(bay->distance(), 7500);
  EXPECT_EQ(other->distance(), 5000);
}

TEST_F(WindBayRules, ANameCellIsTrimmedNeitherEmptyNorAnotherBaysName) {
  Add(0)->setName(QStringLiteral("Bay 1"));
  ViviDaviBayClass* bay = Add(100);
  QString message;
  // Three blanks trim to nothing, so they count as no name.
  EXPECT_FALSE(StoreBayCell(*bays, *bay, bc_Name, QStringLiteral("   "), 10000, message));
  EXPECT_EQ(message, QStringLiteral("No name has been entered."));
  // The comparison and the message both use the trimmed text, so " Bay 1 " clashes with 'Bay 1'
  // and is quoted without its blanks.
  EXPECT_FALSE(StoreBayCell(*bays, *bay, bc_Name, QStringLiteral(" Bay 1 "), 10000, message));
  EXPECT_EQ(message, QStringLiteral("The name 'Bay 1' already exists."));
  EXPECT_TRUE(StoreBayCell(*bays, *bay, bc_Name, QStringLiteral(" Ridge "), 10000, message));
  EXPECT_EQ(bay->name(), QStringLiteral("Ridge"));
  // Its own name is no clash.
  EXPECT_TRUE(StoreBayCell(*bays, *bay, bc_Name, QStringLiteral("Ridge"), 10000, message));
  // A description may be empty, unlike a name.
  EXPECT_TRUE(StoreBayCell(*bays, *bay, bc_Description, QString(), 10000, message));
}

TEST_F(WindBayRules, InsertGoesMidwayBeforeTheSelectedBayWhenThereIsRoom) {
  Add(0);
  ViviDaviBayClass* second = Add(5000);
  QString message;
  // (0 + 5000) / 2 = 2500.
  ViviDaviBayClass* inserted = InsertBayBefore(*bays, *second, message);
  // ASSERT ends the test here on null, before the pointer is used below.
  ASSERT_NE(inserted, nullptr);
  EXPECT_EQ(inserted->distance(), 2500);
  EXPECT_EQ(Distances(), (std::vector<std::int32_t>{0, 2500, 5000}));

  // A bay 1 mm after the one before it leaves no room; nor does the first
  // bay at the building start.
  ViviDaviBayClass* close = Add(2501);
  // Sorting moves the new bay next to its neighbour: 0, 2500, 2501, 5000. The gap before it is
  // then 1 mm, and no whole number lies between 2500 and 2501.
  bays->SortWindBay();
  EXPECT_EQ(InsertBayBefore(*bays, *close, message), nullptr);
  EXPECT_EQ(message, QStringLiteral("There is no enough space to insert new bay."));
  EXPECT_EQ(InsertBayBefore(*bays, *bays->GetWindBay(1), message), nullptr);
  // The four are 0, 2500, 2501 and 5000, so neither refused insert left a bay behind.
  EXPECT_EQ(bays->numberOfWindBays(), 4);
}

TEST_F(WindBayRules, ACopyKeepsNameAndDistanceUntilTheUserMakesThemValid) {
  ViviDaviBayClass* source = Add(3000);
  source->setName(QStringLiteral("Portal"));
  source->setDescription(QStringLiteral("End portal"));
  ViviDaviBayClass* copy = CopyBay(*bays, *source);
  EXPECT_EQ(copy->name(), QStringLiteral("Portal"));
  EXPECT_EQ(copy->distance(), 3000);
  EXPECT_EQ(copy->description(), QStringLiteral("End portal"));
  // Both of its cells clash as they stand.
  EXPECT_FALSE(CheckBayCell(*bays, *copy, bc_Name, copy->name(), 10000).isEmpty());
  // CheckBayCell returns the message itself, whereas StoreBayCell fills one in and returns a flag.
  // The text 3000 is the copy's own distance, and it clashes because the source stands there too.
  EXPECT_FALSE(CheckBayCell(*bays, *copy, bc_Distance, QStringLiteral("3000"), 10000).isEmpty());
}

TEST_F(WindBayRules, TheGridOfABuildingPlacesItsBaysFromStartToEnd) {
  // 10000 mm building: defaults 4 segments of 10000 / 4 = 2500.
  BayGrid grid = DefaultBayGrid(10000);
  EXPECT_EQ(grid.end, 10000);
  EXPECT_EQ(grid.segmentLength, 2500);
  // Four segments give five bays, since both ends of the range get one.
  EXPECT_EQ(BayGridDistances(grid), (std::vector<std::int32_t>{0, 2500, 5000, 7500, 10000}));

  // 3 segments: length 10000 / 3 = 3333 (whole division); bay i at
  // round(i x 10000 / 3): 0, 3333.3 -> 3333, 6666.7 -> 6667, 10000.
  EXPECT_EQ(SetBayGridSegments(grid, 3), QString());
  // The whole-number length is not what places the bays: 3 x 3333 = 9999 would miss the building
  // end by 1 mm, while rounding i x 10000 / 3 ends on 10000.
  EXPECT_EQ(grid.segmentLength, 3333);
  EXPECT_EQ(BayGridDistances(grid), (std::vector<std::int32_t>{0, 3333, 6667, 10000}));

  // By length, 3000 from 0: 0, 3000, 6000, 9000 (12000 is past the end).
  grid.byNumber = false;
  EXPECT_EQ(SetBayGridSegmentLength(grid, 3000), QString());
  // The number of segments follows from the length: 10000 / 3000 = 3 in whole division. The last
  // 1000 mm hold no further bay.
  EXPECT_EQ(grid.segments, 3);
  EXPECT_EQ(BayGridDistances(grid), (std::vector<std::int32_t>{0, 3000, 6000, 9000}));
}

TEST_F(WindBayRules, TheGridRefusesValuesOutsideTheirRangesNamingTheBounds) {
  BayGrid grid = DefaultBayGrid(10000);
  // A start of 2000 moves the lower bound of the end to 2200. The end stays at 10000, which caps
  // the start at 10000 - 200 = 9800.
  EXPECT_EQ(SetBayGridStart(grid, 2000), QString());
  struct Case {
    // The four setters share one signature, so a single table can drive them through a function
    // pointer.
    QString (*set)(BayGrid&, std::int32_t);
    std::int32_t value;
    const char* message;
  } cases[] = {
      // start + 200 = 2200 is the lower bound of the end.
      {&SetBayGridEnd, 2199, "The value for End distance must be between 2200 and 10000."},
      {&SetBayGridEnd, 10001, "The value for End distance must be between 2200 and 10000."},
      {&SetBayGridStart, 9801, "The value for Start distance must be between 0 and 9800."},
      {&SetBayGridSegments, 51, "The value for Number of segments must be between 1 and 50."},
      {&SetBayGridSegments, 0, "The value for Number of segments must be between 1 and 50."},
      {&SetBayGridSegmentLength, 99, "The value for Segment length must be between 100 and 10000."},
      {&SetBayGridSegmentLength, 10001, "The value for Segment length must be between 100 and 10000."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    // The grid is copied before the call, so the checks below can show that a refused value
    // changed none of its four numbers, derived ones included.
    const BayGrid before = grid;
    EXPECT_EQ(c.set(grid, c.value), QString::fromLatin1(c.message));
    EXPECT_EQ(grid.start, before.start);
    EXPECT_EQ(grid.end, before.end);
    EXPECT_EQ(grid.segments, before.segments);
    EXPECT_EQ(grid.segmentLength, before.segmentLength);
  }
  // 50 segments over 8000 are 160 long; over 2000 they would be 40, which
  // OK refuses.
  EXPECT_EQ(SetBayGridSegments(grid, 50), QString());
  EXPECT_EQ(CheckBayGrid(grid), QString());
  // The end is accepted by itself, because 4000 lies within 2200 to 10000. The length derived from
  // it, (4000 - 2000) / 50 = 40, is below 100, and CheckBayGrid is what reports that.
  EXPECT_EQ(SetBayGridEnd(grid, 4000), QString());
  EXPECT_EQ(grid.segmentLength, 40);
  EXPECT_EQ(CheckBayGrid(grid), QStringLiteral("The value for Segment length must be between 100 and 10000."));
  // A grid that fails its check yields no positions at all.
  EXPECT_TRUE(BayGridDistances(grid).empty());
}

TEST_F(WindBayRules, TheGridKeepsExistingBaysAndAddsOnlyTheMissingOnes) {
  Add(5000)->setName(QStringLiteral("Mid"));
  Add(1234);
  // The default grid wants 0, 2500, 5000, 7500 and 10000. A bay already stands at 5000, so four
  // are added, and the one at 1234 stays although it is off the grid.
  EXPECT_EQ(AddBayGrid(*bays, DefaultBayGrid(10000)), 4);
  EXPECT_EQ(Distances(), (std::vector<std::int32_t>{0, 1234, 2500, 5000, 7500, 10000}));
  // In sorted order the bay at 5000 is the fourth. Its name shows that the old bay was kept, not
  // replaced by a new one.
  EXPECT_EQ(bays->GetWindBay(4)->name(), QStringLiteral("Mid"));
}

TEST_F(WindBayRules, RenamingNumbersOrLettersEveryBayInListOrder) {
  for (std::int32_t d : {0, 2500, 5000}) Add(d);
  // Without letters the names count up from the start number 1, and the empty letter text does not
  // matter.
  EXPECT_EQ(RenameBays(*bays, QStringLiteral("G"), false, 1, QString()), QString());
  EXPECT_EQ(bays->GetWindBay(1)->name(), QStringLiteral("G1"));
  EXPECT_EQ(bays->GetWindBay(3)->name(), QStringLiteral("G3"));

  // From "Y": Y, Z, then two letters.
  EXPECT_EQ(RenameBays(*bays, QStringLiteral("Line "), true, 0, QStringLiteral("y")), QString());
  // The small "y" is taken as Y.
  EXPECT_EQ(bays->GetWindBay(1)->name(), QStringLiteral("Line Y"));
  EXPECT_EQ(bays->GetWindBay(2)->name(), QStringLiteral("Line Z"));
  EXPECT_EQ(bays->GetWindBay(3)->name(), QStringLiteral("Line AA"));

  // A cleared letter is refused and renames nothing.
  EXPECT_EQ(RenameBays(*bays, QStringLiteral("G"), true, 0, QString()), QStringLiteral("No name has been entered."));
  EXPECT_FALSE(RenameBays(*bays, QStringLiteral("G"), true, 0, QStringLiteral("7")).isEmpty());
  // The names of the last accepted renaming are still there after both refusals.
  EXPECT_EQ(bays->GetWindBay(1)->name(), QStringLiteral("Line Y"));
}

// The letters count without a zero, so each place runs over 26 values: 27 = 26 + 1 gives AA, 52 =
// 26 + 26 gives AZ, 702 = 26 x 26 + 26 gives ZZ and 703 starts three letters. Position 0 has no
// letters.
TEST_F(WindBayRules, LetterNamesRunAToZThenTwoLetters) {
  struct Case {
    std::int32_t position;
    const char* letters;
  } cases[] = {{1, "A"}, {24, "X"}, {25, "Y"}, {26, "Z"}, {27, "AA"}, {28, "AB"}, {52, "AZ"}, {53, "BA"}, {702, "ZZ"}, {703, "AAA"}, {0, ""}};
  for (const Case& c : cases) EXPECT_EQ(BayLetters(c.position), QString::fromLatin1(c.letters)) << c.position;
}

}  // namespace
