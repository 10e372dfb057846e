/*
 * Checks the objects that hold wind results: the calculation data of a direction with its list of
 * records, and the result records used in reports. The tests set values and read them back
 * directly, after a duplicate or after a paste. They also fix the rules at the edges, such as
 * indexes out of range, labels that are too long and extents below zero.
 */
#include <gtest/gtest.h>

#include "ViviDaviCalculationData.h"
#include "ViviDaviCanopyCalculationData.h"
#include "ViviDaviResultRecord.h"
#include "WindTestSupport.h"

namespace {

class ResultContainersTest : public wind_test::WindTest {};

TEST_F(ResultContainersTest, AnExtentsTextForReports) {
  // Any negative extent means no limit, whichever side is asked for. Otherwise the number gets two
  // decimals and is filled to six characters with its sign: "2.50 <" or " 2.50>".
  EXPECT_EQ(ViviDaviCalculationDataClass::DS(-1, false), QStringLiteral("All"));
  EXPECT_EQ(ViviDaviCalculationDataClass::DS(-0.5, true), QStringLiteral("All"));
  EXPECT_EQ(ViviDaviCalculationDataClass::DS(2.5, false), QStringLiteral("2.50 <"));
  EXPECT_EQ(ViviDaviCalculationDataClass::DS(2.5, true), QStringLiteral(" 2.50>"));
  // Already six wide; a half to the even place, as every printed half.
  EXPECT_EQ(ViviDaviCalculationDataClass::DS(12.345, true), QStringLiteral("12.34>"));
  // Seven characters: the width is a minimum, and a long number is never cut.
  EXPECT_EQ(ViviDaviCalculationDataClass::DS(123.4, true), QStringLiteral("123.40>"));
}

TEST_F(ResultContainersTest, ALocalZonesLabelKeepsFourCharacters) {
  ViviDaviCalculationRecordClass record(nullptr);
  // Six characters go in and the last two are dropped without an error. Setting a label does not
  // mark the record as changed either.
  record.setAreaLabel(QStringLiteral("WA1234"));
  EXPECT_EQ(record.areaLabel(), QStringLiteral("WA12"));
  EXPECT_FALSE(record.modified());
}

TEST_F(ResultContainersTest, IndexesOutsideTheirRangeReadZeroAndWriteNothing) {
  ViviDaviCalculationDataClass data(nullptr);
  data.SetMd(3, 0.95);
  // Indexes 4 and 0 lie just outside the range. The writes are ignored, and the valid entry 3
  // keeps its 0.95.
  data.SetMd(4, 7);
  data.SetMd(0, 7);
  EXPECT_EQ(data.GetMd(3), 0.95);
  EXPECT_EQ(data.GetMd(4), 0);
  data.SetCpe_sw(wt_D, 3, -0.2);
  EXPECT_EQ(data.GetCpe_sw(wt_D, 3), -0.2);
  // The cast makes a wall that does not exist, to show that the wall is checked as well as the
  // index beside it.
  EXPECT_EQ(data.GetCpe_sw(WallTypeSet(4), 3), 0);
  data.SetCpi(2, -0.3);
  EXPECT_EQ(data.GetCpi(2), -0.3);
  EXPECT_EQ(data.GetCpi(3), 0);
  ViviDaviCalculationRecordClass record(nullptr);
  record.SetPressure(wft_LSServiceability, 2, 0.41);
  // A force type outside the range with a valid index. Nothing may spill into a neighbouring
  // entry, so the valid type still reads 0 at index 1.
  record.SetPressure(WindForceTypeSet(3), 1, 9);
  EXPECT_EQ(record.GetPressure(wft_LSServiceability, 2), 0.41);
  EXPECT_EQ(record.GetPressure(wft_LSServiceability, 1), 0);
  // Set in metres and read in millimetres: 2.5 gives 2500.
  record.setExtentTo(2.5);
  EXPECT_EQ(record.extentTo_mm(), 2500);
}

TEST_F(ResultContainersTest, ADirectionsResultsSurviveASnapshotWithTheirRecords) {
  ViviDaviCanopyCalculationDataClass data(nullptr);
  data.setHeight_z(4.25);
  data.setWindWardWall(wt_C);
  data.SetCurrentDirections(2, wot_SW);
  data.Cpe_upr()[19] = -0.9;
  // Two records with different coefficients, so the -0.5 read from the second shows that order and
  // number were kept.
  for (double c : {0.7, -0.5}) data.CreateAndAddCalculationRecord()->SetCoefficient(1, c);
  data.GetCalculationRecord(2)->setAreaLabel(QStringLiteral("RA1"));
  std::unique_ptr<VeskObjectClass> copy = data.Duplicate(nullptr);
  // The duplicate comes back as the base class; the cast proves that it has the canopy class and
  // not merely that of its base.
  auto* back = dynamic_cast<ViviDaviCanopyCalculationDataClass*>(copy.get());
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->height_z(), 4.25);
  EXPECT_EQ(back->windWardWall(), wt_C);
  EXPECT_EQ(back->GetCurrentDirections(2), wot_SW);
  EXPECT_EQ(back->Cpe_upr()[19], -0.9);
  ASSERT_EQ(back->numberOfCalculationRecords(), 2);
  EXPECT_EQ(back->GetCalculationRecord(2)->GetCoefficient(1), -0.5);
  EXPECT_EQ(back->GetCalculationRecord(2)->areaLabel(), QStringLiteral("RA1"));
  // The copied records must belong to the copy. A parent left pointing at the source would dangle
  // once the source is gone.
  EXPECT_EQ(back->GetCalculationRecord(2)->parent(), back);
  back->ClearData();
  EXPECT_EQ(back->numberOfCalculationRecords(), 0);
  // Past the end of the list, here an empty one, a null pointer is returned rather than an error.
  EXPECT_EQ(back->GetCalculationRecord(1), nullptr);
}

TEST_F(ResultContainersTest, ARecordOfAnotherSizeIsRefusedNamingItsClass) {
  ViviDaviCalculationDataClass data(nullptr);
  // The direction's own record comes last; its size field leads it.
  ExpectOtherRecordSizeRefused(data, sizeof(ViviDaviCalculationDataSaveDataType),
                               QStringLiteral("ViviDaviCalculationDataClass"));
}

TEST_F(ResultContainersTest, AResultRecordCopiesEveryField) {
  ViviDaviResultRecordClass record(nullptr);
  record.setLocation(blt_SideWall);
  record.setExtentTo(8);
  record.setAreaType(bat_WallC);
  record.setAlternative(true);
  record.setInternal(2);
  record.setUniform(true);
  record.Setpressure(wft_WorkingStress, -0.61);
  ViviDaviResultRecordClass copy(nullptr);
  // The target is a new record, so what it holds afterwards came from the paste. The extent of 8
  // is read as 8000 mm.
  record.PastePropertiesTo(&copy, true);
  EXPECT_EQ(copy.location(), blt_SideWall);
  EXPECT_EQ(copy.extentTo_mm(), 8000);
  EXPECT_EQ(copy.areaType(), bat_WallC);
  EXPECT_TRUE(copy.alternative());
  EXPECT_EQ(copy.internal(), 2);
  EXPECT_TRUE(copy.uniform());
  EXPECT_EQ(copy.Getpressure(wft_WorkingStress), -0.61);
}

}  // namespace
