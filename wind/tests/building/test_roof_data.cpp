/*
 * Checks the roof: how its two ends B and D depend on each other, which values are ranged for
 * which ends, how walls are made permeable, and how walls and old records are read in. Most tests
 * use a roof without a parent. The permeable rules depend on the mark's dominant opening type, so
 * those tests take the roof of a mark in a model. Walls are numbered 1 to 4 for A to D there, but
 * the old 1989 record counts differently.
 */
#include <gtest/gtest.h>

#include "TWindInputData.h"
#include "ViviDaviRoofData.h"
#include "WindTestSupport.h"

namespace {

using wind_test::ModelWithMark;

class RoofDataTest : public wind_test::WindTest {};

TEST_F(RoofDataTest, ASkillionRoofHasBothEndsSkillion) {
  ViviDaviRoofDataClass roof(nullptr);
  roof.setRoofBType(rt_Skillion);
  EXPECT_EQ(roof.roofDType(), rt_Skillion);
  // End B was skillion too, through the first setter, and would be left without its counterpart,
  // so it takes the gable as well.
  roof.setRoofDType(rt_Gable);  // leaving skillion at one end leaves it at the other
  EXPECT_EQ(roof.roofBType(), rt_Gable);
  EXPECT_EQ(roof.roofDType(), rt_Gable);
  roof.setRoofDType(rt_Hip);
  roof.setRoofBType(rt_Gable);  // no skillion: the other end stays
  EXPECT_EQ(roof.roofBType(), rt_Gable);
  EXPECT_EQ(roof.roofDType(), rt_Hip);
  roof.setRoofDType(rt_D_Gable);
  EXPECT_EQ(roof.roofBType(), rt_Gable);
}

TEST_F(RoofDataTest, ThePitchesCheckedAreThoseTheRoofEndsUse) {
  struct Row {
    // The types of ends B and D, then the one wall whose pitch is changed and its new pitch; the
    // other walls keep their starting pitch.
    RoofTypeSet b, d;
    WallTypeSet wall;
    double pitch;
    const char* message;  // none: valid
  };
  const Row rows[] = {
      {rt_Skillion, rt_Skillion, wt_A, 75, nullptr},  // a skillion's pitches are not ranged here
      {rt_Hip, rt_Hip, wt_A, 75, "The value for Pitch from wall A must be between 0 and 60."},
      {rt_Hip, rt_Hip, wt_C, -1, "The value for Pitch from wall C must be between 0 and 60."},
      {rt_Hip, rt_Hip, wt_B, 61, "The value for Pitch from wall B must be between 0 and 60."},
      {rt_Gable, rt_Hip, wt_B, 61, nullptr},  // a gable end B has no pitch
      {rt_Hip, rt_Hip, wt_D, 61, "The value for Pitch from wall D must be between 0 and 60."},
      {rt_Hip, rt_D_Gable, wt_D, 61, nullptr},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.message ? r.message : "valid");
    VeskHeadlessMessages().clear();
    ViviDaviRoofDataClass roof(nullptr);
    // Written straight into the record because the setters can change the opposite end; this way
    // each row gets exactly the pair it names.
    roof.roofData.RoofBType = r.b;
    roof.roofData.RoofDType = r.d;
    roof.WallData(r.wall)->setPitch(r.pitch);
    EXPECT_EQ(roof.Validate(true), r.message == nullptr);
    EXPECT_EQ(Shown(), r.message ? QStringList{QString::fromLatin1(r.message)} : QStringList());
  }
}

TEST_F(RoofDataTest, CantileversOverhangsAndSetbacksAreRangedInTheirOrder) {
  ViviDaviRoofDataClass roof(nullptr);
  // Two values are out of range from here on, but with no Dutch gable only this overhang is
  // reported by the first check.
  roof.WallCData()->setOverhang(10001);
  roof.WallBData()->setSetBack(-5);  // a Dutch gable's set-back, checked last
  EXPECT_FALSE(roof.Validate(true));
  // The overhang of wall C is still wrong, yet the second check reports this one: the cantilevers
  // of all walls come before any overhang.
  roof.WallDData()->setCantilever(20000);
  EXPECT_FALSE(roof.Validate(true));
  roof.WallDData()->setCantilever(0);
  roof.WallCData()->setOverhang(0);
  EXPECT_TRUE(roof.Validate(true));  // no Dutch gable: the set-back is not checked
  // A Dutch gable at end D alone is enough for the set-back of wall B to be checked; end B is not
  // changed here.
  roof.setRoofDType(rt_D_Gable);
  EXPECT_FALSE(roof.Validate(true));
  // Nothing was cleared in between, so the list has one message for each of the three failing
  // checks and none for the valid one.
  EXPECT_EQ(Shown(), (QStringList{"The value for Overhang from wall C must be between 0 and 10000.",
                                  "The value for Cantilever from wall D must be between 0 and 10000.",
                                  "The value for Setback from wall B must be between 0 and 10000."}));
  EXPECT_TRUE(Halted());
}

TEST_F(RoofDataTest, OneWallLeavesAtMostOneWallPermeable) {
  ModelWithMark m;
  ViviDaviRoofDataClass& roof = *m.mark->roofData();
  ASSERT_EQ(m.mark->dominantOpeningType(), dot_OneWall);
  roof.SetWallPermeable(1);  // A
  // Choosing C takes the mark from A, as only one wall may have it.
  roof.SetWallPermeable(3);  // C
  EXPECT_FALSE(roof.WallAData()->permeable());
  EXPECT_TRUE(roof.WallCData()->permeable());
  // The same wall a second time switches it off, so no wall at all is allowed too.
  roof.SetWallPermeable(3);
  EXPECT_FALSE(roof.WallCData()->permeable());
  roof.SetWallPermeable(7);  // any other number is wall A
  EXPECT_TRUE(roof.WallAData()->permeable());
}

TEST_F(RoofDataTest, TwoWallsLeaveAtMostThreeWallsPermeable) {
  ModelWithMark m;
  m.mark->setDominantOpeningType(dot_TwoWalls);
  ViviDaviRoofDataClass& roof = *m.mark->roofData();
  for (int wall : {1, 2, 3}) roof.SetWallPermeable(wall);
  roof.SetWallPermeable(4);  // a fourth: nothing changes
  EXPECT_EQ(QList<bool>({roof.WallAData()->permeable(), roof.WallBData()->permeable(), roof.WallCData()->permeable(),
                         roof.WallDData()->permeable()}),
            QList<bool>({true, true, true, false}));
  // The limit of three stops only switching on; a wall that is already permeable can still be
  // switched off.
  roof.SetWallPermeable(2);
  EXPECT_FALSE(roof.WallBData()->permeable());
  // Sealed, or a roof of no mark: nothing changes.
  m.mark->setDominantOpeningType(dot_Sealed);
  // B has just been switched off, so the limit of three can't be what keeps D unchanged; the
  // sealed type is.
  roof.SetWallPermeable(4);
  EXPECT_FALSE(roof.WallDData()->permeable());
  ViviDaviRoofDataClass loose(nullptr);
  loose.SetWallPermeable(1);
  EXPECT_FALSE(loose.WallAData()->permeable());
}

TEST_F(RoofDataTest, AFifthWallIsDiscardedAndTheFirstFourReplaceAToDInTurn) {
  ViviDaviRoofDataClass roof(nullptr);
  for (double overhang : {1.0, 2.0, 3.0, 4.0, 5.0}) {
    auto wall = std::make_unique<ViviDaviWallDataClass>(nullptr);
    wall->setOverhang(overhang);
    // The roof takes over the wall. It was made without a parent, and the check on wall B below
    // shows that the roof sets itself as one.
    roof.RestoreObject(std::move(wall));
  }
  EXPECT_EQ(roof.WallAData()->overhang(), 1);
  EXPECT_EQ(roof.WallDData()->overhang(), 4);
  EXPECT_EQ(roof.WallBData()->parent(), &roof);
  // Without this the next wall would count as one more after the fourth and be discarded, leaving
  // A's overhang at 1.
  roof.CreateLists();  // a new read begins at wall A again
  auto wall = std::make_unique<ViviDaviWallDataClass>(nullptr);
  wall->setOverhang(9);
  roof.RestoreObject(std::move(wall));
  EXPECT_EQ(roof.WallAData()->overhang(), 9);
}

TEST_F(RoofDataTest, AnOld2002RecordLimitsItsValuesAndKeepsUnknownEnds) {
  TWindInputData record;
  // Selects the 2002 part of the record. The 1989 test leaves the flag alone and has its values
  // read from the other part.
  record.DesignTo2002Code = true;
  T2002InputRecord& p = record.InputRecord2002;
  p.RoofTypeB = TBuildingType::D_Gable;
  p.RoofTypeD = TBuildingType::Canopy;  // no roof end: left as it is
  // Here 3 stands for wall C; in the 1989 record C is 1.
  p.PitchSkilfromWall = 3;
  p.RoofPitchA = 75;
  p.RoofPitchB = -4;
  p.CantileverC = 12000;
  p.OverhangD = 450;
  p.SetbackD = 20000;
  ViviDaviRoofDataClass roof(nullptr);
  roof.SetPropertiesFromRecord(record);
  EXPECT_EQ(roof.roofBType(), rt_D_Gable);
  // The hip is the type a new roof starts with, kept because Canopy gave nothing to replace it.
  EXPECT_EQ(roof.roofDType(), rt_Hip);
  EXPECT_EQ(roof.fromWall(), wt_C);
  // Values out of range are moved to the nearest limit: 75 to 60, -4 to 0 and 12000 to 10000. The
  // overhang of 450 lies inside and stays.
  EXPECT_EQ(roof.WallAData()->pitch(), 60);
  EXPECT_EQ(roof.WallBData()->pitch(), 0);
  EXPECT_EQ(roof.WallCData()->cantilever(), 10000);
  EXPECT_EQ(roof.WallDData()->overhang(), 450);
  EXPECT_EQ(roof.WallDData()->setBack(), 10000);
}

TEST_F(RoofDataTest, AnOld1989RecordGivesASkillionOrAHipRoof) {
  struct Row {
    const char* roofType;
    std::int32_t fromWall;
    RoofTypeSet ends;
    WallTypeSet pitched;
    double pitchA, pitchC;
  };
  // Only the exact texts Skillion and S give a skillion; lower case, Gable and an empty text all
  // give a hip roof. A skillion puts its pitch of 8 on the wall it rises from, 0 being A and 1
  // being C, and ignores the 15 and 25. The opposite wall shows 22.5, which is not in the record.
  for (const Row& r : {Row{"Skillion", 0, rt_Skillion, wt_A, 8, 22.5}, Row{"S", 1, rt_Skillion, wt_C, 22.5, 8},
                       Row{"Gable", 0, rt_Hip, wt_A, 15, 25}, Row{"", 0, rt_Hip, wt_A, 15, 25},
                       Row{"skillion", 0, rt_Hip, wt_A, 15, 25}}) {
    SCOPED_TRACE(r.roofType);
    TWindInputData record;
    T1989InputRecord& p = record.InputRecord1989;
    p.Roof_type = QString::fromLatin1(r.roofType);
    p.PitchSkilfromWall = r.fromWall;
    p.PitchSkil = 8;
    p.PitchSideA = 15;
    p.PitchSideC = 25;
    ViviDaviRoofDataClass roof(nullptr);
    roof.SetPropertiesFromRecord(record);
    EXPECT_EQ(roof.roofBType(), r.ends);
    EXPECT_EQ(roof.roofDType(), r.ends);
    // For a hip roof the row's wall is only a filler, so it is not compared.
    if (r.ends == rt_Skillion) EXPECT_EQ(roof.fromWall(), r.pitched);
    EXPECT_EQ(roof.WallAData()->pitch(), r.pitchA);
    EXPECT_EQ(roof.WallCData()->pitch(), r.pitchC);
  }
}

}  // namespace
