/*
 * Checks the terrain data of a mark: single values for category, topography and shielding, a list
 * of entries by direction, and the compass direction that wall A faces. The list is empty in a
 * terrain made alone and is filled by SetDefaultDirectionDataList, which has to come before
 * anything that works on its entries. The tests cover defaults, change marking, pasting and
 * attributes, then the conversion of the old 1989 and 2002 input records, whose arrays begin at
 * different directions.
 */
#include <gtest/gtest.h>

#include "TWindInputData.h"
#include "ViviDaviTerrainData.h"
#include "WindTestSupport.h"

namespace {

using wind_test::AttributesOf;
using wind_test::ModelWithMark;

class TerrainDataTest : public wind_test::WindTest {};

TEST_F(TerrainDataTest, ANewMarkListsTheEightDirectionsAndAnyAtOne) {
  ModelWithMark m;
  const ViviDaviTerrainDataClass& terrain = *m.mark->terraindData();
  ASSERT_EQ(terrain.numberOfDirectionData(), 9);
  const WallOrientationTypeSet order[] = {wot_N, wot_NE, wot_E, wot_SE, wot_S, wot_SW, wot_W, wot_NW, wot_Any};
  for (int i = 1; i <= 9; ++i) {
    const ViviDaviDirectionDataClass* entry = terrain.GetDirectionData(i);
    EXPECT_EQ(entry->wallOrientation(), order[i - 1]) << i;
    EXPECT_EQ(entry->category(), 1.0);
    EXPECT_EQ(entry->topographic(), 1.0);
    EXPECT_EQ(entry->shielding(), 1.0);
  }
  // Entries count from 1, and an index on either side of the list gives null.
  EXPECT_EQ(terrain.GetDirectionData(0), nullptr);
  EXPECT_EQ(terrain.GetDirectionData(10), nullptr);
  // North-west is only a starting value: with all three single flags set, the orientation does not
  // count as defined.
  EXPECT_EQ(terrain.wallOrientation(), wot_NW);
  EXPECT_FALSE(terrain.wallOrientationDefined());
}

TEST_F(TerrainDataTest, ClearingAnyOneSingleFlagUsesTheOrientation) {
  using Setter = void (ViviDaviTerrainDataClass::*)(bool);
  for (Setter clear : {&ViviDaviTerrainDataClass::setUseSingleTC, &ViviDaviTerrainDataClass::setUseSingleTM,
                       &ViviDaviTerrainDataClass::setUseSingleSM}) {
    // A new terrain for each setter, so that one cleared flag alone has to be enough.
    ViviDaviTerrainDataClass terrain(nullptr);
    (terrain.*clear)(false);
    EXPECT_TRUE(terrain.wallOrientationDefined());
    EXPECT_TRUE(terrain.modified());
  }
}

TEST_F(TerrainDataTest, AChangeWithinAMillionthMarksNothing) {
  ModelWithMark m;
  ViviDaviTerrainDataClass& terrain = *m.mark->terraindData();
  m.mark->setCalculated(true);
  // Clears the change mark left by building the terrain; otherwise the check after the tiny change
  // would fail for the wrong reason.
  terrain.ReSetModified();
  // A difference of 0.0000005 counts as equal: the old value stays, and the mark keeps its
  // finished calculation.
  terrain.setCategory(1.0000005);
  EXPECT_EQ(terrain.category(), 1.0);
  EXPECT_FALSE(terrain.modified());
  EXPECT_TRUE(m.mark->calculated());
  terrain.setCategory(2.5);
  EXPECT_EQ(terrain.category(), 2.5);
  EXPECT_TRUE(terrain.modified());
  EXPECT_FALSE(m.mark->calculated());  // the mark is to be calculated again
}

TEST_F(TerrainDataTest, FindingADirectionGivesTheFirstEntryOfItOrNone) {
  ViviDaviTerrainDataClass terrain(nullptr);
  // A terrain made without a mark has no entries yet, so nothing can be found.
  EXPECT_EQ(terrain.FindDirectionData(wot_S), nullptr);
  terrain.SetDefaultDirectionDataList();
  terrain.GetDirectionData(3)->setWallOrientation(wot_S);  // E becomes a second S, before the first
  EXPECT_EQ(terrain.FindDirectionData(wot_S), terrain.GetDirectionData(3));
  EXPECT_EQ(terrain.FindDirectionData(wot_E), nullptr);
}

TEST_F(TerrainDataTest, PastingKeepsTheTargetsEntries) {
  ViviDaviTerrainDataClass source(nullptr);
  source.SetDefaultDirectionDataList();
  // Categories from 1.25 to 3.25 in steps of 0.25, so an entry copied to the wrong place would
  // show.
  for (int i = 1; i <= 9; ++i) source.GetDirectionData(i)->setCategory(1 + i * 0.25);
  source.setUseSingleTM(false);
  source.setWallOrientation(wot_SE);
  ViviDaviTerrainDataClass three(nullptr);
  // The target gets just three entries. Pasting copies by position as far as both lists reach and
  // neither adds nor removes entries.
  for (int i = 1; i <= 3; ++i) three.RestoreObject(std::make_unique<ViviDaviDirectionDataClass>(nullptr));
  source.PastePropertiesTo(&three, true);
  ASSERT_EQ(three.numberOfDirectionData(), 3);
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(three.GetDirectionData(i)->category(), 1 + i * 0.25) << i;
  EXPECT_FALSE(three.useSingleTM());
  EXPECT_EQ(three.wallOrientation(), wot_SE);
  // A longer target keeps its fourth to ninth entries.
  ViviDaviTerrainDataClass nine(nullptr);
  nine.SetDefaultDirectionDataList();
  // Only the first three entries are replaced: the third becomes 1 + 3 * 0.25 = 1.75, and the
  // fourth keeps its 1.0.
  three.PastePropertiesTo(&nine, true);
  EXPECT_EQ(nine.numberOfDirectionData(), 9);
  EXPECT_EQ(nine.GetDirectionData(3)->category(), 1.75);
  EXPECT_EQ(nine.GetDirectionData(4)->category(), 1.0);
}

TEST_F(TerrainDataTest, OnlyWhatDiffersFromItsDefaultIsWritten) {
  ViviDaviTerrainDataClass terrain(nullptr);
  EXPECT_EQ(AttributesOf(terrain), QStringList());
  terrain.setUseSingleSM(false);
  terrain.setCategory(2.5);
  EXPECT_EQ(AttributesOf(terrain), (QStringList{"Category=2.5", "UseSingleSM=0"}));
  ViviDaviTerrainDataClass back(nullptr);
  // The function returns its own copy of the attributes, so the loop does not refer to a list that
  // ended with the function.
  for (const auto& [name, value] : [&] {
         VeskXMLAttributes a;
         terrain.SaveXMLAttributes(a);
         return a.items();
       }())
    back.RestoreAttribute(name.toLower(), value);  // names are read ignoring case
  EXPECT_FALSE(back.useSingleSM());
  EXPECT_EQ(back.category(), 2.5);
}

TEST_F(TerrainDataTest, WallAFacesACompassDirectionOnly) {
  ViviDaviTerrainDataClass terrain(nullptr);
  terrain.setWallOrientation(wot_E);
  // "Any" is valid for an entry in the list but not for a wall, so the setter ignores it and east
  // stays. Reading from a file follows the same rule.
  terrain.setWallOrientation(wot_Any);
  EXPECT_EQ(terrain.wallOrientation(), wot_E);
  terrain.RestoreAttribute(QStringLiteral("WallOrientation"), QStringLiteral("wot_Any"));
  EXPECT_EQ(terrain.wallOrientation(), wot_E);
  terrain.RestoreAttribute(QStringLiteral("WallOrientation"), QStringLiteral("wot_Up"));  // no such direction
  EXPECT_EQ(terrain.wallOrientation(), wot_E);
  // Direction names are read ignoring case. This valid name after two refused ones also shows that
  // the reading still works.
  terrain.RestoreAttribute(QStringLiteral("WallOrientation"), QStringLiteral("WOT_S"));
  EXPECT_EQ(terrain.wallOrientation(), wot_S);
}

TEST_F(TerrainDataTest, TheOld1989OrientationCountsFromNorthEast) {
  struct Row {
    std::int32_t old;
    WallOrientationTypeSet expected;
  };
  // The old number counts from north-east as 0, so 3 is south and 7 is north. 8 and -1 lie outside
  // and leave the starting value, which is north-west too; row 6 alone therefore could not tell
  // the two cases apart.
  for (const Row& r : {Row{7, wot_N}, Row{0, wot_NE}, Row{3, wot_S}, Row{6, wot_NW}, Row{8, wot_NW}, Row{-1, wot_NW}}) {
    ViviDaviTerrainDataClass terrain(nullptr);
    TWindInputData record;
    record.InputRecord1989.WallOrientation = r.old;
    terrain.SetPropertiesFromRecord(record);
    EXPECT_EQ(terrain.wallOrientation(), r.expected) << r.old;
  }
}

TEST_F(TerrainDataTest, TheOld1989ArraysBeginWithNorthEastAndNeedBothFlags) {
  TWindInputData record;
  // A reference into the record, so changes made through it in the loop below reach the record
  // that is passed on.
  T1989InputRecord& p = record.InputRecord1989;
  p.Category = 2;
  p.Topog_Mult = 1.1;
  p.Shielding = 0.9;
  // North is the last element, 1 + 0.25 * 7 = 2.75, and north-west the one before it, 2.5.
  for (int i = 0; i < 8; ++i) p.CategoryArray[i] = 1 + 0.25 * i;  // NE 1.0, E 1.25 ... N 2.75
  for (bool both : {false, true}) {
    ViviDaviTerrainDataClass terrain(nullptr);
    // The conversion fills entries that exist, so the list has to be made first.
    terrain.SetDefaultDirectionDataList();
    p.UseMultipleWindSpeed = true;
    // The first flag is set in both runs. Only with this one as well are the arrays used; without
    // it the entries keep 1.0, while the single values are taken in either case.
    p.UseUserDefinedWindSpeed = both;
    terrain.SetPropertiesFromRecord(record);
    EXPECT_EQ(terrain.category(), 2);
    EXPECT_EQ(terrain.topographic(), 1.1);
    EXPECT_EQ(terrain.shielding(), 0.9);
    EXPECT_EQ(terrain.FindDirectionData(wot_N)->category(), both ? 2.75 : 1.0);
    EXPECT_EQ(terrain.FindDirectionData(wot_NE)->category(), 1.0);
    EXPECT_EQ(terrain.FindDirectionData(wot_NW)->category(), both ? 2.5 : 1.0);
    EXPECT_EQ(terrain.FindDirectionData(wot_Any)->category(), 1.0);  // element 0, NE
    EXPECT_TRUE(terrain.useSingleTC());
  }
}

TEST_F(TerrainDataTest, TheOld2002FlagsAreNegatedAndItsArraysBeginWithNorth) {
  TWindInputData record;
  // Chooses the 2002 part of the record; the tests of the 1989 part leave this flag alone.
  record.DesignTo2002Code = true;
  T2002InputRecord& p = record.InputRecord2002;
  // The old flag asks for different values and the new one for a single value, so true here
  // becomes false there. The other two are not set and come out true.
  p.UseDifferentMs = true;
  p.TerrainCategory = 2.5;
  p.Ms_entered = 0.85;
  p.Mt_entered = 1.2;
  p.WallAOrientation = DirectionTypes::SW;
  // North is element 0 here, not north-east as in the 1989 arrays, so north-west is 0.5 + 0.05 * 7
  // = 0.85. The 0.9 stored last is not used for "Any", which gets north's 0.5.
  for (int i = 0; i < 9; ++i) p.ShieldingArray[i] = 0.5 + 0.05 * i;  // N 0.5 ... NW 0.85, Any 0.9
  ViviDaviTerrainDataClass terrain(nullptr);
  terrain.SetDefaultDirectionDataList();
  terrain.SetPropertiesFromRecord(record);
  EXPECT_TRUE(terrain.useSingleTC());
  EXPECT_TRUE(terrain.useSingleTM());
  EXPECT_FALSE(terrain.useSingleSM());
  EXPECT_EQ(terrain.category(), 2.5);
  EXPECT_EQ(terrain.shielding(), 0.85);
  EXPECT_EQ(terrain.topographic(), 1.2);
  EXPECT_EQ(terrain.wallOrientation(), wot_SW);
  EXPECT_DOUBLE_EQ(terrain.FindDirectionData(wot_N)->shielding(), 0.5);
  EXPECT_DOUBLE_EQ(terrain.FindDirectionData(wot_NW)->shielding(), 0.85);
  EXPECT_DOUBLE_EQ(terrain.FindDirectionData(wot_Any)->shielding(), 0.5);  // read as north
  p.WallAOrientation = DirectionTypes::ANY;
  // Applied again to the same terrain, which already faces south-west, so a direction that was
  // kept can be told from the starting value.
  terrain.SetPropertiesFromRecord(record);
  EXPECT_EQ(terrain.wallOrientation(), wot_SW);  // Any leaves it
}

}  // namespace
