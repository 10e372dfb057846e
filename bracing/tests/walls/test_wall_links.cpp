// A wall's links to the library by name: made at fix-up, the names the
// library lacks, their mapping and replacement, and a new wall's defaults.
#include <gtest/gtest.h>

#include "BracingFloorFixture.h"
#include "VeskBracingSystemData.h"
#include "VeskSystemData.h"
#include "VeskWallDefinition.h"

using namespace bracing_test;

TEST(WallLinks, NamesTheLibraryLacksAreKeptAsMissingAndMappedLater) {
  WallFixture f;
  VeskBracingFastenerGroupClass* rods = f.model.library.CreateAndAddFastenerGroup();
  rods->setName(QStringLiteral("Rods"));
  VeskBracingFastenerClass* m12 = rods->CreateAndAddFastener();
  m12->setName(QStringLiteral("M12"));
  VeskBracingWallDataClass* wall = f.AddWall(3000);
  VeskBracingWallDataClass* other = f.AddWall(0, 1000, 3000, 1000);
  wall->wallData.FastenerGroupName.Assign(QStringLiteral("Straps"));
  wall->wallData.FastenerName.Assign(QStringLiteral("Strap 30"));
  other->wallData.FastenerGroupName.Assign(QStringLiteral("Straps"));  // no fastener name
  for (VeskBracingWallDataClass* w : {wall, other}) {
    w->ReSetModified();
    w->FixUp();
    EXPECT_FALSE(w->modified());
    EXPECT_EQ(w->fastenerGroup(), nullptr);
    EXPECT_EQ(w->fastener(), nullptr);
    EXPECT_EQ(w->missingData()->fastenerGroupName(), QStringLiteral("Straps"));
    // Only a wall that applies its nominal fastener misses it.
    EXPECT_FALSE(w->hasMissingFastenerData());
    w->setApplyFastener(true);
    EXPECT_TRUE(w->hasMissingFastenerData());
    // Every face has its stud rules after fix-up.
    EXPECT_EQ(w->numberOfStudRules(), 4);
  }
  EXPECT_EQ(wall->missingData()->fastenerName(), QStringLiteral("Strap 30"));
  EXPECT_EQ(other->missingData()->fastenerName(), QStringLiteral("not defined"));
  // The stored names stay for the next save.
  wall->StoreSaveData();
  EXPECT_EQ(wall->wallData.FastenerGroupName.ToString(), QStringLiteral("Straps"));

  // Mapping the missing names onto the library's items.
  WallDataSetClass missing(nullptr), mapped(nullptr), current(nullptr);
  missing.setFastenerGroupName(QStringLiteral("straps"));
  missing.setFastenerName(QStringLiteral("strap 30"));
  mapped.setFastenerGroupName(QStringLiteral("Rods"));
  mapped.setFastenerName(QStringLiteral("M12"));
  EXPECT_FALSE(wall->HasSameMissingData(*other, wds_Fastener));
  wall->UpdateMissingWallData(current, missing, wds_Fastener, mapped);
  EXPECT_EQ(wall->fastenerGroup(), rods);
  EXPECT_EQ(wall->fastener(), m12);
  EXPECT_FALSE(wall->missingData()->IsSetFor(wds_Fastener));
  // A set of other names leaves a wall alone.
  other->UpdateMissingWallData(current, missing, wds_Fastener, mapped);
  EXPECT_EQ(other->fastenerGroup(), nullptr);

  // A fastener set by hand clears its missing name.
  other->setFastenerGroup(rods);
  EXPECT_TRUE(other->missingData()->fastenerGroupName().isEmpty());
  EXPECT_EQ(other->fastener(), m12);
  EXPECT_TRUE(other->missingData()->fastenerName().isEmpty());

  // Replacing the group in use by another: its first fastener follows.
  VeskBracingFastenerGroupClass* bolts = f.model.library.CreateAndAddFastenerGroup();
  bolts->setName(QStringLiteral("Bolts"));
  VeskBracingFastenerClass* m16 = bolts->CreateAndAddFastener();
  WallDataSetClass used(nullptr), replacement(nullptr);
  used.setFastenerGroupName(QStringLiteral("Rods"));
  replacement.setFastenerGroupName(QStringLiteral("Bolts"));
  const ReplaceWallDataRecord group{false, true, false};
  EXPECT_TRUE(other->HasSameDataForReplacement(used, wds_Fastener, group));
  other->ReplaceWallData(used, replacement, wds_Fastener, group);
  EXPECT_EQ(other->fastenerGroup(), bolts);
  EXPECT_EQ(other->fastener(), m16);
  // The group name compares exactly for a replacement.
  used.setFastenerGroupName(QStringLiteral("rods"));
  EXPECT_FALSE(wall->HasSameDataForReplacement(used, wds_Fastener, group));
}

TEST(WallLinks, AMissingDefinitionIsRecordedAndTheQuickCheckNamesOneProblem) {
  WallFixture f;
  VeskBracingWallDataClass* wall = f.AddWall(3000);
  wall->wallData.WallDefinitionName.Assign(QStringLiteral("Brick veneer"));
  wall->FixUp();
  EXPECT_TRUE(wall->hasMissingDefinitionData());
  EXPECT_EQ(wall->missingData()->wallDefinitionName(), QStringLiteral("Brick veneer"));
  VeskBracingWallDefinitionClass* brick = f.model.library.CreateAndAddWallDefinition();
  brick->setName(QStringLiteral("Brick"));
  wall->setWallDefinition(brick);
  EXPECT_FALSE(wall->hasMissingDefinitionData());

  VeskHeadlessMessages().clear();
  EXPECT_TRUE(wall->ValidateAllData(nullptr, nullptr, true));
  wall->setApplyFastener(true);
  EXPECT_FALSE(wall->ValidateAllData(nullptr, nullptr, true));
  EXPECT_EQ(RecordedMessages(), QStringList{"Wall number 1 - there is no Fastener group assigned "});
  EXPECT_FALSE(wall->ValidateAllData(nullptr, nullptr, false));
  EXPECT_EQ(RecordedMessages().size(), 1);
}

TEST(WallLinks, ANewWallTakesItsFloorsHeightAndTheDefaultDefinitionsNames) {
  FloorFixture f;
  f.floor->setWallHeight(2700);
  VeskSystemDataClass settings(nullptr);
  VeskBracingWallDefinitionClass definition(nullptr);
  definition.setName(QStringLiteral("Timber frame"));
  definition.setFastenerGroupName(QStringLiteral("Rods"));
  definition.setFastenerSpacing(900);
  settings.bracingSystemData()->setWallDefinition(&definition);
  f.west->UpdateDefaultData(&settings);
  EXPECT_EQ(f.west->outWallHeight()->topEdge()->startHeight(), 2700);
  EXPECT_EQ(f.west->inWallHeight()->topEdge()->endHeight(), 2700);
  EXPECT_EQ(f.west->wallData.WallDefinitionName.ToString(), QStringLiteral("Timber frame"));
  EXPECT_EQ(f.west->wallData.FastenerGroupName.ToString(), QStringLiteral("Rods"));
  EXPECT_EQ(f.west->fastenerSpacing(), 900);
}
