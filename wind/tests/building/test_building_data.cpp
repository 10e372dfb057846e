/*
 * Checks the building's sizes and storeys: the stacked total height, the range checks, level
 * names, the ground level made by FixUp, the attributes written, copying and reading an old
 * record. A new building has no levels, so a test calls FixUp for one ground level or AddLevels
 * for storeys of its own. The base fixture clears messages and codes once before each test; a loop
 * inside a test must clear them itself before it compares what was shown.
 */
#include <gtest/gtest.h>

#include "TWindInputData.h"
#include "ViviDaviBuildingData.h"
#include "WindTestSupport.h"

namespace {

using wind_test::AttributesOf;

class BuildingDataTest : public wind_test::WindTest {
 protected:
  // A building of the given storeys, (height, floor depth) each.
  void AddLevels(std::initializer_list<std::pair<double, double>> levels) {
    for (const auto& [height, floor] : levels) {
      ViviDaviBuildingLevelDataClass* level = building.CreateAndAddLevelData();
      level->setHeight(height);
      level->setFloorDepth(floor);
    }
  }
  ViviDaviBuildingDataClass building{nullptr};
};

TEST_F(BuildingDataTest, TheTotalHeightStacksEveryStoreyOnItsFloor) {
  // Without levels the sum is 0 rather than an error.
  EXPECT_EQ(building.totalHeight(), 0);
  // 2400 + 0 + 3000 + 300 = 5700 mm.
  AddLevels({{2400, 0}, {3000, 300}});
  EXPECT_EQ(building.totalHeight(), 5700);
  // 5.7 has no exact double, so the metres are compared with a tolerance, unlike the whole
  // millimetres.
  EXPECT_DOUBLE_EQ(building.totalHeight_m(), 5.7);
}

TEST_F(BuildingDataTest, EachRangeFailsWithItsMessageAndOnlyTheFirstIsShown) {
  struct Row {
    // A plain function pointer, so the lambdas in the rows can't capture anything and get the
    // building as their argument.
    void (*edit)(ViviDaviBuildingDataClass&);
    const char* message;
  };
  const Row rows[] = {
      {[](ViviDaviBuildingDataClass& b) { b.setLength(99); },
       "The value for Length must be between 100.00 and 200000."},
      {[](ViviDaviBuildingDataClass& b) { b.setLength(250000); },
       "The value for Length must be between 100.00 and 200000."},
      {[](ViviDaviBuildingDataClass& b) { b.setWidth(100001); },
       "The value for Width must be between 100.00 and 100000."},
      {[](ViviDaviBuildingDataClass& b) { b.GetLevelData(1)->setHeight(900); },
       "The total Building Height must be between 1000 and 500000."},
      {[](ViviDaviBuildingDataClass& b) { b.setFaciaDepth(-1); },
       "The value for Facia Depth must be between 0 and 5000."},
      // The length is checked first, so a bad width behind it is not told.
      {[](ViviDaviBuildingDataClass& b) {
         b.setLength(50);
         b.setWidth(50);
       },
       "The value for Length must be between 100.00 and 200000."},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.message);
    // SetUp ran only once for all the rows. Without this, Shown() would also hold the messages of
    // earlier rows, and Halted() could be true from one of them.
    VeskHeadlessMessages().clear();
    InputValidationCodes.Clear();
    ViviDaviBuildingDataClass b(nullptr);
    // Needed before the edit: the height row fetches level 1, which would not exist yet. With that
    // level as the only one, 900 is the total height and falls below 1000.
    b.FixUp();  // its ground level of 2400
    r.edit(b);
    EXPECT_FALSE(b.Validate(true));
    EXPECT_EQ(Shown(), QStringList{QString::fromLatin1(r.message)});
    EXPECT_TRUE(Halted());
  }
}

TEST_F(BuildingDataTest, AFailureIsShownOnlyWhenAskedButAlwaysRecorded) {
  building.FixUp();
  EXPECT_TRUE(building.Validate(true));
  // Must come before the failing check, since nothing in this test clears the recorded code again.
  EXPECT_FALSE(Halted());
  building.setLength(99);
  EXPECT_FALSE(building.Validate(false));
  EXPECT_TRUE(Shown().isEmpty());
  EXPECT_TRUE(Halted());
}

TEST_F(BuildingDataTest, ElevatedHeightsCountOnlyForARaisedFloor) {
  building.FixUp();
  using Setter = void (ViviDaviBuildingDataClass::*)(double);
  struct Row {
    // A pointer to the setter lets one loop body serve the four corners; it is called on b through
    // .* below.
    Setter set;
    const char* corner;
  };
  for (const Row& r : {Row{&ViviDaviBuildingDataClass::setElevatedHeightAB, "AB"},
                       Row{&ViviDaviBuildingDataClass::setElevatedHeightBC, "BC"},
                       Row{&ViviDaviBuildingDataClass::setElevatedHeightCD, "CD"},
                       Row{&ViviDaviBuildingDataClass::setElevatedHeightDA, "DA"}}) {
    ViviDaviBuildingDataClass b(nullptr);
    b.FixUp();
    (b.*r.set)(20000);
    // 20000 is over the limit of 10000, yet it passes while the floor is not raised. The same
    // value fails once elevated is set.
    EXPECT_TRUE(b.Validate(false)) << r.corner;
    b.setElevated(true);
    // The message for the previous corner is still held and would make the list one too long.
    VeskHeadlessMessages().clear();
    EXPECT_FALSE(b.Validate(true));
    EXPECT_EQ(Shown(), QStringList{QStringLiteral("The value for Elevated Height %1 must be between 0 and 10000.")
                                       .arg(QLatin1String(r.corner))});
  }
}

TEST_F(BuildingDataTest, ALevelIsNamedByTheFirstFreeNumberIgnoringCase) {
  EXPECT_EQ(building.CreateAndAddLevelData()->name(), QStringLiteral("Level 1"));
  EXPECT_EQ(building.CreateAndAddLevelData()->name(), QStringLiteral("Level 2"));
  // This frees number 1 while Level 2 stays, so the next level is Level 1 again and not Level 4.
  building.GetLevelData(1)->setName(QStringLiteral("level 3"));
  EXPECT_EQ(building.CreateAndAddLevelData()->name(), QStringLiteral("Level 1"));
  ViviDaviBuildingDataClass other(nullptr);
  other.CreateAndAddLevelData();
  // The capitals still occupy number 2. A comparison by case would find it free and name the next
  // level Level 2.
  other.CreateAndAddLevelData()->setName(QStringLiteral("LEVEL 2"));
  EXPECT_EQ(other.CreateAndAddLevelData()->name(), QStringLiteral("Level 3"));
  EXPECT_TRUE(other.LevelDataNameAlreadyExists(QStringLiteral("level 2"), nullptr));
  // The level passed as second argument is left out of the search, so a level may keep its own
  // name.
  EXPECT_FALSE(other.LevelDataNameAlreadyExists(QStringLiteral("level 2"), other.GetLevelData(2)));
  other.RemoveLevelData(other.GetLevelData(1));
  EXPECT_EQ(other.numberOfLevelData(), 2);
}

TEST_F(BuildingDataTest, ABuildingWithoutLevelsGetsItsGroundLevelQuietly) {
  // The height of the building itself, read while there are no levels. FixUp makes the ground
  // level from it, which gives 3100 here instead of the usual 2400.
  building.RestoreAttribute(QStringLiteral("Height"), QStringLiteral("3100"));
  building.FixUp();
  ASSERT_EQ(building.numberOfLevelData(), 1);
  EXPECT_EQ(building.GetLevelData(1)->name(), QStringLiteral("Ground level"));
  EXPECT_EQ(building.GetLevelData(1)->height(), 3100);
  EXPECT_FALSE(building.modified());
  building.FixUp();  // levels there: nothing added
  EXPECT_EQ(building.numberOfLevelData(), 1);
}

TEST_F(BuildingDataTest, TheHeightIsReadButNeverWrittenAndDefaultsWriteNothing) {
  building.FixUp();
  EXPECT_EQ(AttributesOf(building), QStringList());
  building.setLength(12000);
  building.setElevated(true);
  // Lower case on purpose: attribute names match whatever their case. The value is taken, but the
  // list written below has no Height.
  building.RestoreAttribute(QStringLiteral("height"), QStringLiteral("2700"));
  EXPECT_EQ(building.height(), 2700);
  // A true value is written as -1.
  EXPECT_EQ(AttributesOf(building), (QStringList{"Length=12000", "Elevated=-1"}));
  ViviDaviBuildingLevelDataClass& level = *building.GetLevelData(1);
  // The level's name is written here, while its height of 2400 is left out.
  EXPECT_EQ(AttributesOf(level), QStringList{"Name=Ground level"});
  level.setColor(255);
  level.setFloorDepth(200);
  // The color was set first but comes last: the order written is fixed and does not follow the
  // calls.
  EXPECT_EQ(AttributesOf(level), (QStringList{"Name=Ground level", "FloorDepth=200", "Color=255"}));
}

TEST_F(BuildingDataTest, ACopyHasTheSourcesStoreysAndSizes) {
  AddLevels({{2400, 0}, {3000, 300}});
  building.setWidth(9000);
  building.setElevatedHeightCD(450);
  ViviDaviBuildingDataClass copy(nullptr);
  // Gives the copy a level of its own, so that the count of 2 below shows it was replaced and not
  // kept beside the source's two.
  copy.FixUp();
  building.PastePropertiesTo(&copy, true);
  EXPECT_EQ(copy.width(), 9000);
  EXPECT_EQ(copy.elevatedHeightCD(), 450);
  ASSERT_EQ(copy.numberOfLevelData(), 2);
  EXPECT_EQ(copy.totalHeight(), 5700);
  EXPECT_EQ(copy.GetLevelData(2)->name(), QStringLiteral("Level 2"));
}

TEST_F(BuildingDataTest, AnOldRecordGivesThePlanHeightAndRaisedFloorAsStored) {
  TWindInputData record;
  // depth becomes the building's length and bredth its width.
  record.depth = 12;  // the old record's lengths as written, whatever their unit
  record.bredth = 7.5;
  record.wall_height = 2.7;
  record.InputRecord2002.FaciaDepth = 0.2;
  record.InputRecord2002.ElevatedBuilding = true;
  record.InputRecord2002.ElevatedBuildingHeightBC = 0.9;
  // Makes a level first, so that the count of 0 below shows that reading the record removes the
  // levels already there.
  building.FixUp();
  building.SetPropertiesFromRecord(record);
  EXPECT_EQ(building.numberOfLevelData(), 0);  // made of the height by the next fix-up
  EXPECT_EQ(building.length(), 12);
  EXPECT_EQ(building.width(), 7.5);
  // 2.7 is far below the allowed total of 1000, but reading neither converts nor limits it.
  EXPECT_EQ(building.height(), 2.7);
  EXPECT_EQ(building.faciaDepth(), 0.2);
  EXPECT_TRUE(building.elevated());
  EXPECT_EQ(building.elevatedHeightBC(), 0.9);
  EXPECT_FALSE(building.modified());  // stored directly
}

}  // namespace
