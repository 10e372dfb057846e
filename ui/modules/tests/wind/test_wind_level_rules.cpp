// The building level grid's rules without its window: names of added and
// copied levels, the ranges of the heights, and the last level kept.
#include <gtest/gtest.h>

#include <memory>

#include "ViviDaviBuildingData.h"
#include "ViviDaviBuildingLevelData.h"
#include "ViviDaviLevelRules.h"
#include "ViviDaviMember.h"
#include "ViviDaviModel.h"
#include "ViviDaviRegistration.h"

using namespace wind_levels;

namespace {

// Runs the wind_levels functions on the building data of a member created in a real model, without
// a window. SetUp empties the building and adds one level, so a test starts with exactly "Level
// 1". The tests then add, copy and edit levels and compare the names, heights and refusal texts
// that come back.
class WindLevelRules : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { RegisterWindClasses(); }
  void SetUp() override {
    model = std::make_unique<ViviDaviModelClass>(nullptr);
    building = static_cast<ViviDaviMemberClass*>(model->CreateAndAddMember(false))->buildingData();
    while (building->numberOfLevelData() > 0) building->RemoveLevelData(building->GetLevelData(1));
    // With the levels of the new member removed by the loop above, this one gets the first number,
    // "Level 1".
    AddLevel(*building);
  }
  std::unique_ptr<ViviDaviModelClass> model;
  ViviDaviBuildingDataClass* building = nullptr;
};

TEST_F(WindLevelRules, AddedAndCopiedLevelsTakeTheFirstFreeNumber) {
  ASSERT_EQ(building->numberOfLevelData(), 1);
  EXPECT_EQ(building->GetLevelData(1)->name(), QStringLiteral("Level 1"));
  // A lone level must stay. Adding a second one lifts the ban.
  EXPECT_FALSE(CanDeleteLevel(*building));
  EXPECT_EQ(AddLevel(*building)->name(), QStringLiteral("Level 2"));
  EXPECT_TRUE(CanDeleteLevel(*building));
  ViviDaviBuildingLevelDataClass* ground = building->GetLevelData(1);
  ground->setName(QStringLiteral("Ground"));
  ground->setHeight(3600);
  ViviDaviBuildingLevelDataClass* copy = CopyLevel(*building, *ground);
  // The copy takes its source's name with the first free number behind it, here 1, and not the
  // "Level" prefix of an added one.
  EXPECT_EQ(copy->name(), QStringLiteral("Ground 1"));
  EXPECT_EQ(copy->height(), 3600);
}

TEST_F(WindLevelRules, CellsTakeNamesAndHeightsWithinTheirRanges) {
  ViviDaviBuildingLevelDataClass* level = building->GetLevelData(1);
  // This second level is there for the "level 2" case below to clash with. The clash shows that
  // names are compared without regard to case.
  AddLevel(*building);  // "Level 2"
  const QString heights = QStringLiteral("The value for Height must be between 1000 and 20000.");
  const QString floors = QStringLiteral("The value for Floor height must be between 0 and 2000.");
  struct Case {
    int column;
    const char* text;
    QString message;  // empty: stored
  } cases[] = {
      {lc_Height, "999", heights},
      {lc_Height, "20000", {}},
      {lc_Height, "20001", heights},
      {lc_Height, "nan", heights},
      {lc_Height, "inf", heights},
      {lc_FloorHeight, "2001", floors},
      {lc_FloorHeight, "2000", {}},
      {lc_FloorHeight, "-1", floors},
      {lc_Name, "  ", QStringLiteral("No level name has been entered.")},
      {lc_Name, "level 2",
       QStringLiteral("The level name 'level 2' already exists.\nEnter a new level name before continuing.")},
      {lc_Name, " Roof ", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // The text is read before the store, so a refused case can be compared with what the cell
    // showed: after "20000" is stored, "20001" must leave 20000.
    const QString before = LevelCellText(*level, c.column);
    QString message;
    EXPECT_EQ(StoreLevelCell(*building, *level, c.column, QString::fromLatin1(c.text), message), c.message.isEmpty());
    EXPECT_EQ(message, c.message);
    if (!c.message.isEmpty()) EXPECT_EQ(LevelCellText(*level, c.column), before);
  }
  // Both upper bounds belong to their ranges, and the refusals that followed did not disturb them.
  EXPECT_EQ(level->height(), 20000);
  // The Floor height column is kept in the level's floorDepth.
  EXPECT_EQ(level->floorDepth(), 2000);
  EXPECT_EQ(level->name(), QStringLiteral("Roof"));
}

}  // namespace
