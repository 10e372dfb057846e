#include <gtest/gtest.h>

#include "LegacyWindFile.h"
#include "VeskExceptions.h"
#include "ViviDaviBuildingData.h"
#include "ViviDaviFreeRoofData.h"
#include "ViviDaviRoofData.h"
#include "ViviDaviTerrainData.h"
#include "WindFileTestSupport.h"
#include "WindLegacyBytes.h"

namespace {

using wind_legacy_test::Bytes;
using wind_legacy_test::Old1989;
using wind_legacy_test::Tail;
using wind_test::ReadFileBytes;
using wind_test::WriteFileBytes;

class LegacyWindFileTest : public wind_test::WindFileTest {
 protected:
  QString File() const { return folder + QStringLiteral("Job.WND"); }
  void Write(const QByteArray& bytes) { ASSERT_TRUE(WriteFileBytes(File(), bytes)); }
  static QStringList Marks(const ViviDaviModelClass& model) {
    QStringList marks;
    for (int i = 1; i <= model.numberOfMembers(); ++i) marks << model.GetMember(i)->markName();
    return marks;
  }
  // Converting fails naming the file and the record, makes no mark and
  // leaves the file as it was.
  void ExpectRefused(const QString& record) {
    const QByteArray before = ReadFileBytes(File());
    ViviDaviModelClass model(nullptr);
    try {
      ConvertWndFile(model, folder, QStringLiteral("Job"), nullptr);
      ADD_FAILURE() << "the damaged file was converted";
    } catch (const EReadError& e) {
      EXPECT_TRUE(e.message().contains(File())) << e.message().toStdString();
      EXPECT_TRUE(e.message().contains(record)) << e.message().toStdString();
    }
    EXPECT_EQ(model.numberOfMembers(), 0);
    EXPECT_EQ(ReadFileBytes(File()), before);
    ASSERT_EQ(VeskHeadlessMessages().informations().size(), 1);
    EXPECT_TRUE(VeskHeadlessMessages().informations()[0].contains(QStringLiteral("cannot be opened")));
  }
};

TEST_F(LegacyWindFileTest, AVersion1FileOfThreeRecordsBecomesThreeMarksAndVersion3) {
  QByteArray file;
  // An exact "FREE" is a free roof; the kind text is compared exactly, so
  // "canopy" is an enclosed building.
  for (const wind_legacy_test::Version1& r : {wind_legacy_test::Version1{"W1", ""}, {"W2", "FREE"}, {"W3", "canopy"}})
    file += wind_legacy_test::Version1Record(r);
  Write(file + QByteArray(100, '\0'));  // what is left of a record is no record
  std::unique_ptr<ViviDaviModelClass> model = Load();
  EXPECT_EQ(Marks(*model), (QStringList{"W1", "W2", "W3"}));
  const QList<BuildingTypeSet> types = {model->GetWindMember(1)->buildingType(),
                                        model->GetWindMember(2)->buildingType(),
                                        model->GetWindMember(3)->buildingType()};
  EXPECT_EQ(types, (QList<BuildingTypeSet>{bt_Enclosed, bt_Free_Roof, bt_Enclosed}));
  const ViviDaviMemberClass& w1 = *model->GetWindMember(1);
  EXPECT_EQ(w1.description(), QStringLiteral("Garage"));
  EXPECT_EQ(w1.note(), QStringLiteral("first part, second part"));
  EXPECT_DOUBLE_EQ(w1.buildingData()->length(), 9000);       // 9 m as written, made millimetres
  EXPECT_DOUBLE_EQ(w1.buildingData()->totalHeight(), 2700);  // its one storey
  EXPECT_EQ(w1.regionType(), rgt_D);
  EXPECT_EQ(w1.dominantOpeningType(), dot_TwoWalls);
  EXPECT_EQ(w1.areaRatioType(), art_1);
  EXPECT_EQ(w1.terraindData()->wallOrientation(), wot_NE);
  EXPECT_EQ(w1.terraindData()->category(), 3);
  EXPECT_EQ(w1.roofData()->WallCData()->pitch(), 14);
  EXPECT_EQ(w1.dateCreated(), 0);  // version 1 kept no dates
  // The file now begins with version 3 and three records.
  const QByteArray upgraded = ReadFileBytes(File());
  EXPECT_TRUE(upgraded.startsWith(QByteArray::fromHex("02030203"))) << upgraded.left(4).toHex().toStdString();
  // Opening the job again reads it as it is.
  std::unique_ptr<ViviDaviModelClass> again = Load();
  EXPECT_EQ(Marks(*again), Marks(*model));
  EXPECT_EQ(again->GetWindMember(2)->freeRoofData()->pitch(), 7);
  EXPECT_EQ(ReadFileBytes(File()), upgraded);
}

TEST_F(LegacyWindFileTest, AVersion1KindByteOutsideTheKindsIsAnEnclosedBuilding) {
  Write(wind_legacy_test::Version1Record({"W1", "", 3}) + wind_legacy_test::Version1Record({"W2", "", 9}));
  std::unique_ptr<ViviDaviModelClass> model = Load();
  EXPECT_EQ(model->GetWindMember(1)->buildingType(), bt_Free_Wall);
  EXPECT_EQ(model->GetWindMember(2)->buildingType(), bt_Enclosed);
}

TEST_F(LegacyWindFileTest, AVersion2FileBecomesVersion3AndAnUnknownKindIsEnclosed) {
  Bytes b;
  b.Int(2).Int(1);                         // version 2, one record
  b.Text("V1").Text("old").Text("notes");  // Mark, Description, Notes
  b.Real(11).Real(7).Real(2.6);            // depth, bredth, wall_height (m)
  b.Real(2).Real(0).Real(0).Real(0);       // area_rat, Z, Bay_spacing, Purlin_spacing
  Old1989 p;
  p.newBuildingType = 7;  // no such kind
  wind_legacy_test::Rows1989(b, p);
  b.Real(39000).Real(39500);  // DateMarkCreated, DateMarkLastEdited
  Write(b.data());
  std::unique_ptr<ViviDaviModelClass> model = Load();
  ASSERT_EQ(Marks(*model), QStringList{"V1"});
  const ViviDaviMemberClass& v1 = *model->GetWindMember(1);
  EXPECT_EQ(v1.buildingType(), bt_Enclosed);
  EXPECT_EQ(v1.areaRatioType(), art_2);
  EXPECT_EQ(v1.dateCreated(), 39000);
  EXPECT_EQ(v1.dateEdited(), 39500);
  EXPECT_EQ(v1.note(), QStringLiteral("notes"));
  EXPECT_TRUE(ReadFileBytes(File()).startsWith(QByteArray::fromHex("02030201")));
}

TEST_F(LegacyWindFileTest, A1989RecordGivesItsSettingsAndKeepsItsDates) {
  Bytes b;
  b.Int(3).Int(1);
  Old1989 p;
  p.newBuildingType = 2;  // a free roof
  p.roofType = "Troughed";
  wind_legacy_test::Record1989(b, "F1", p);
  Write(b.data());
  const QByteArray before = ReadFileBytes(File());
  std::unique_ptr<ViviDaviModelClass> model = Load();
  const ViviDaviMemberClass& f1 = *model->GetWindMember(1);
  EXPECT_EQ(f1.buildingType(), bt_Free_Roof);
  EXPECT_EQ(f1.freeRoofData()->roofType(), frt_Troughed);
  EXPECT_EQ(f1.freeRoofData()->pitch(), 5);
  EXPECT_EQ(f1.freeRoofData()->cladding(), ct_Ribs);  // an opening in the old record
  EXPECT_DOUBLE_EQ(f1.freeRoofData()->length(), 12000);
  EXPECT_EQ(f1.regionType(), rgt_C);
  EXPECT_EQ(f1.dominantOpeningType(), dot_Dominant);
  EXPECT_EQ(f1.openingPositionType(), opt_SideC);
  EXPECT_EQ(f1.areaRatioType(), art_1_5);
  EXPECT_EQ(f1.terraindData()->wallOrientation(), wot_N);
  EXPECT_EQ(f1.description(), QStringLiteral("old shed"));
  EXPECT_EQ(f1.dateCreated(), 40000.5);
  EXPECT_EQ(f1.dateEdited(), 41000.25);
  EXPECT_EQ(ReadFileBytes(File()), before);  // version 3 is not rewritten
}

TEST_F(LegacyWindFileTest, A2002RecordWithoutItsLaterValuesReadsThemAsZero) {
  Bytes b;
  b.Int(3).Int(2);
  wind_legacy_test::Record2002(b, "E1", Tail::None);          // the next value is the next record's mark
  wind_legacy_test::Record2002(b, "E2", Tail::SetbackBOnly);  // the file ends before SetbackD
  Write(b.data());
  std::unique_ptr<ViviDaviModelClass> model = Load();
  ASSERT_EQ(Marks(*model), (QStringList{"E1", "E2"}));
  const ViviDaviMemberClass& e1 = *model->GetWindMember(1);
  EXPECT_EQ(e1.roofData()->WallAData()->pitch(), 0);
  EXPECT_EQ(e1.roofData()->WallCData()->cantilever(), 0);
  EXPECT_EQ(e1.roofData()->WallBData()->overhang(), 0);
  EXPECT_EQ(e1.buildingData()->faciaDepth(), 0);
  EXPECT_EQ(e1.roofData()->roofBType(), rt_Gable);  // the building type gave both ends
  const ViviDaviMemberClass& e2 = *model->GetWindMember(2);
  EXPECT_EQ(e2.roofData()->WallAData()->pitch(), 18);
  EXPECT_DOUBLE_EQ(e2.roofData()->WallCData()->cantilever(), 300);
  EXPECT_DOUBLE_EQ(e2.roofData()->WallDData()->overhang(), 450);
  EXPECT_DOUBLE_EQ(e2.buildingData()->faciaDepth(), 250);
  EXPECT_EQ(e2.roofData()->roofDType(), rt_D_Gable);
  EXPECT_DOUBLE_EQ(e2.roofData()->WallBData()->setBack(), 1200);
  EXPECT_EQ(e2.roofData()->WallDData()->setBack(), 0);
  // The settings of the 2002 code.
  EXPECT_EQ(e2.buildingType(), bt_Enclosed);
  EXPECT_EQ(e2.regionType(), rgt_C);
  EXPECT_EQ(e2.ARIStrength(), 1000);
  EXPECT_EQ(e2.dominantOpeningType(), dot_Sealed);
  EXPECT_EQ(e2.areaRatioType(), art_6);
  EXPECT_EQ(e2.openingPositionType(), opt_SideB);
  EXPECT_TRUE(e2.IsPermeableWall(wt_B));
  EXPECT_EQ(e2.roofData()->fromWall(), wt_C);
  EXPECT_FALSE(e2.terraindData()->useSingleSM());
  EXPECT_EQ(e2.terraindData()->wallOrientation(), wot_E);
  EXPECT_EQ(e2.terraindData()->FindDirectionData(wot_S)->category(), 3);
  EXPECT_DOUBLE_EQ(e2.buildingData()->length(), 15000);
  EXPECT_DOUBLE_EQ(e2.buildingData()->totalHeight(), 2700);
}

TEST_F(LegacyWindFileTest, AFileCutInsideARecordFailsNamingItAndMakesNoMark) {
  Bytes b;
  b.Int(3).Int(3);
  wind_legacy_test::Record2002(b, "E1", Tail::All);
  wind_legacy_test::Record2002(b, "E2", Tail::All);
  Write(b.data().left(b.data().size() - 40));  // record 2 cut before its end, record 3 missing
  ExpectRefused(QStringLiteral("wind mark 2"));
}

TEST_F(LegacyWindFileTest, AValueOfAnotherKindFailsNamingItsRecord) {
  Bytes b;
  b.Int(3).Int(1);
  b.Text("E1").Text("").Text("").Real(0).Real(0);
  b.Int(1);  // DesignTo2002Code: a number where a Boolean belongs
  Write(b.data());
  ExpectRefused(QStringLiteral("wind mark 1"));
}

TEST_F(LegacyWindFileTest, ADamagedOldRecordLeavesTheOldFileAsItWas) {
  // Record 2's description claims 120 bytes in a field of 100.
  Write(wind_legacy_test::Version1Record({"W1", ""}) + wind_legacy_test::Version1Record({"W2", "", 0, 120}));
  ExpectRefused(QStringLiteral("wind mark 2"));
  ResetFileMessagesShownForTests();
  VeskHeadlessMessages().clear();
  // A file that does not begin with its version.
  Write(QByteArray::fromHex("0b00000000"));
  ExpectRefused(QStringLiteral("version"));
}

// A control character in an old record's text would cut it or print as
// nothing where it is stored: the file is refused naming the record, the
// field and the character; the notes' line breaks are kept.
TEST_F(LegacyWindFileTest, AControlCharacterInAnOldRecordsTextRefusesTheFile) {
  const struct {
    const char* mark;
    const char* kind;
    const char* field;
  } rows[] = {{"W\x01", "", "its mark: the text holds a control character (U+0001) at position 2"},
              {"W2", "FR\x1f" "EE", "its kind of structure: the text holds a control character (U+001F) at position 3"}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.field);
    ResetFileMessagesShownForTests();
    VeskHeadlessMessages().clear();
    Write(wind_legacy_test::Version1Record({"W1", ""}) + wind_legacy_test::Version1Record({r.mark, r.kind}));
    ExpectRefused(QStringLiteral("wind mark 2"));
    ResetFileMessagesShownForTests();
    VeskHeadlessMessages().clear();
    ViviDaviModelClass model(nullptr);
    try {
      ConvertWndFile(model, folder, QStringLiteral("Job"), nullptr);
    } catch (const EReadError& e) {
      EXPECT_TRUE(e.message().contains(QLatin1String(r.field))) << e.message().toStdString();
    }
  }
}

TEST_F(LegacyWindFileTest, ANegativeCountIsDamage) {
  Write(Bytes().Int(3).Int(-2).data());
  ExpectRefused(QStringLiteral("-2"));
}

TEST_F(LegacyWindFileTest, TheModelFileIsPreferredAndNeitherGivesAnEmptyModel) {
  EXPECT_EQ(Load()->numberOfMembers(), 0);
  Bytes b;
  b.Int(3).Int(1);
  wind_legacy_test::Record1989(b, "OLD");
  Write(b.data());
  ViviDaviModelClass model(nullptr);
  static_cast<ViviDaviMemberClass*>(model.CreateAndAddMember(false))->setMarkName(QStringLiteral("NEW"));
  model.SaveToFile(folder + QStringLiteral("Job"), nullptr);
  EXPECT_EQ(Marks(*Load()), QStringList{"NEW"});
}

}  // namespace
