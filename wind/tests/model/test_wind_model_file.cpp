/*
 * Checks reading, writing and upgrading of wind model files. The usual path builds a model in
 * memory, saves it as "Job", or as text with an older version number put in, loads it again and
 * compares the marks. The upgrade tests take versions on both sides of a limit, so they show that
 * a step runs below it and stays away from it on. Other tests cover refused files, jobs without
 * wind files, the region a new mark gets, and saving through the job's module table.
 */
#include <gtest/gtest.h>

#include "VeskExceptions.h"
#include "VeskJobModules.h"
#include "VeskModel.h"
#include "VeskSystemData.h"
#include "ViviDaviBayCollectionH.h"
#include "ViviDaviBayCollectionV.h"
#include "ViviDaviBuildingData.h"
#include "ViviDaviCanopyData.h"
#include "ViviDaviFreeRoofData.h"
#include "ViviDaviFreeWallData.h"
#include "ViviDaviRoofData.h"
#include "ViviDaviSystemData.h"
#include "ViviDaviTerrainData.h"
#include "WindFileTestSupport.h"

namespace {

using wind_test::ReadFileBytes;
using wind_test::StartTag;
using wind_test::XmlText;

class WindModelFileTest : public wind_test::WindFileTest {
 protected:
  // Adds a mark to the model and returns it for further setting. The cast holds because a wind
  // model makes its members as wind members. Marks are read back later by position, counted from
  // 1, so the order of these calls matters.
  ViviDaviMemberClass* AddMark(ViviDaviModelClass& model, const QString& mark, BuildingTypeSet type) {
    auto* m = static_cast<ViviDaviMemberClass*>(model.CreateAndAddMember(false));
    m->setMarkName(mark);
    m->setBuildingType(type);
    return m;
  }
};

TEST_F(WindModelFileTest, AMarkOfEachKindSavesAndReloadsAsItWasWritten) {
  ViviDaviModelClass model(nullptr);
  ViviDaviMemberClass* enclosed = AddMark(model, QStringLiteral("E1"), bt_Enclosed);
  // No height is set in this test, so the total of 5100 after the reload comes from the levels'
  // heights and this floor depth of 300.
  enclosed->buildingData()->CreateAndAddLevelData()->setFloorDepth(300);
  enclosed->roofData()->setRoofDType(rt_D_Gable);
  enclosed->roofData()->WallDData()->setSetBack(1500);
  enclosed->bayCollectionV()->CreateAndAddWindBay()->setDistance(3000);
  // "&" has a meaning of its own in XML, so it has to be escaped on writing and restored on
  // reading.
  enclosed->bayCollectionH()->CreateAndAddWindBay()->setDescription(QStringLiteral("ridge & eaves"));
  enclosed->terraindData()->setUseSingleTM(false);
  enclosed->terraindData()->GetDirectionData(3)->setTopographic(1.15);
  enclosed->setRegionType(rgt_C);
  AddMark(model, QStringLiteral("C1"), bt_Canopy)->canopyData()->setWidth(3000);
  AddMark(model, QStringLiteral("R1"), bt_Free_Roof)->freeRoofData()->setRoofType(frt_Troughed);
  AddMark(model, QStringLiteral("W1"), bt_Free_Wall)->freeWallData()->setSolidity(0.7);
  AddMark(model, QStringLiteral("P1"), bt_Pole);
  // The name is given without an extension; the save adds ".3WND".
  model.SaveToFile(folder + QStringLiteral("Job"), nullptr);
  const QByteArray written = ReadFileBytes(folder + QStringLiteral("Job.3WND"));
  ASSERT_FALSE(written.isEmpty());

  std::unique_ptr<ViviDaviModelClass> back = Load();
  ASSERT_EQ(back->numberOfMembers(), 5);
  // Reading a current file must not count as a change, or merely opening a job would ask for a
  // save.
  EXPECT_FALSE(back->modified());
  const ViviDaviMemberClass& e = *back->GetWindMember(1);
  EXPECT_EQ(e.buildingData()->totalHeight(), 5100);
  EXPECT_EQ(e.roofData()->WallDData()->setBack(), 1500);
  EXPECT_EQ(e.bayCollectionH()->GetWindBay(1)->description(), QStringLiteral("ridge & eaves"));
  // Compared exactly, not within a tolerance: the number's text in the file must give the very
  // same double back.
  EXPECT_EQ(e.terraindData()->GetDirectionData(3)->topographic(), 1.15);
  EXPECT_EQ(e.regionType(), rgt_C);
  EXPECT_EQ(back->GetWindMember(2)->canopyData()->width(), 3000);
  EXPECT_EQ(back->GetWindMember(3)->freeRoofData()->roofType(), frt_Troughed);
  EXPECT_EQ(back->GetWindMember(4)->freeWallData()->solidity(), 0.7);
  EXPECT_EQ(back->GetWindMember(5)->buildingType(), bt_Pole);
  // Saved under a second name and compared byte for byte, which also catches differences in fields
  // the checks above do not read.
  back->SaveToFile(folder + QStringLiteral("Again"), nullptr);
  EXPECT_EQ(ReadFileBytes(folder + QStringLiteral("Again.3WND")), written);
}

TEST_F(WindModelFileTest, AMarkOfDefaultsWritesNoWindAttribute) {
  ViviDaviModelClass model(nullptr);
  AddMark(model, QStringLiteral("W1"), bt_Enclosed);
  const QString xml = XmlText(model.SaveToBytes());
  const QString mark = StartTag(xml, QStringLiteral("ViviDaviMemberClass"));
  // Without this guard an element that was not found would give an empty tag, and the checks for
  // absent attributes would pass for nothing.
  ASSERT_FALSE(mark.isEmpty());
  for (const char* attribute : {"RegionType", "ARIStrength", "ARIServiceability", "DominantOpeningType",
                                "OpeningPositionType", "AreaRatioType", "BuildingType"})
    EXPECT_FALSE(mark.contains(QLatin1String(attribute))) << attribute;
  for (const char* element :
       {"ViviDaviRoofDataClass", "ViviDaviWallDataClass", "ViviDaviBuildingDataClass", "ViviDaviTerrainDataClass",
        "ViviDaviBayCollectionHClass", "ViviDaviBayCollectionVClass"}) {
    const QString tag = StartTag(xml, QLatin1String(element));
    const QString bare = QLatin1Char('<') + QLatin1String(element);
    // Either form of tag will do, since an element without attributes may still have children. A
    // tag with an attribute differs from both.
    EXPECT_TRUE(tag == bare + QLatin1Char('>') || tag == bare + QStringLiteral("/>")) << tag.toStdString();
  }
  // The other structures are written only when they differ.
  for (const char* element : {"ViviDaviCanopyDataClass", "ViviDaviFreeRoofDataClass", "ViviDaviFreeWallDataClass"})
    EXPECT_FALSE(xml.contains(QLatin1String(element))) << element;
  EXPECT_TRUE(StartTag(xml, QStringLiteral("ViviDaviBuildingLevelDataClass"))
                  .contains(QStringLiteral("Name=\"Ground level\"")));
  // Counted rather than searched for, so a version written twice fails as well as a missing one.
  EXPECT_EQ(StartTag(xml, QStringLiteral("ViviDaviModelClass")).count(QStringLiteral("VersionNumber=\"3064\"")), 1);
}

TEST_F(WindModelFileTest, AFileBefore3039HasItsEndWallsExchanged) {
  ViviDaviModelClass model(nullptr);
  ViviDaviMemberClass* m = AddMark(model, QStringLiteral("W1"), bt_Enclosed);
  // The values are set on one end wall only, leaving the other at its default of 600 overhang,
  // 22.5 pitch or a hip roof. An exchange therefore shows on both walls.
  m->roofData()->WallBData()->setOverhang(450);
  m->roofData()->WallDData()->setPitch(30);
  m->roofData()->setRoofBType(rt_Gable);
  // When walls B and D change places, corner AB becomes DA and corner BC becomes CD. So 300 is
  // expected at DA and 500 at CD, where a file that is not mirrored has 0.
  m->buildingData()->setElevatedHeightAB(300);
  m->buildingData()->setElevatedHeightBC(500);
  // Put straight into the data after the other settings, so that a date stamped during the load
  // would show as a different number.
  m->memberData.DateEdited = 40000;  // an old edit
  // The last version to be mirrored and the first that is not. Both files come from the same
  // model, so only the version number can cause the difference.
  for (int version : {3038, 3039}) {
    SCOPED_TRACE(version);
    WriteAsVersion(model, version);
    std::unique_ptr<ViviDaviModelClass> back = Load();
    const ViviDaviMemberClass& b = *back->GetWindMember(1);
    const bool mirrored = version < 3039;
    EXPECT_EQ(b.roofData()->WallDData()->overhang(), mirrored ? 450 : 600);
    EXPECT_EQ(b.roofData()->WallBData()->overhang(), mirrored ? 600 : 450);
    EXPECT_EQ(b.roofData()->WallBData()->pitch(), mirrored ? 30 : 22.5);
    EXPECT_EQ(b.roofData()->roofDType(), mirrored ? rt_Gable : rt_Hip);
    EXPECT_EQ(b.roofData()->roofBType(), mirrored ? rt_Hip : rt_Gable);
    EXPECT_EQ(b.buildingData()->elevatedHeightDA(), mirrored ? 300 : 0);
    EXPECT_EQ(b.buildingData()->elevatedHeightCD(), mirrored ? 500 : 0);
    EXPECT_EQ(b.buildingData()->length(), 10000);  // lengths as stored
    EXPECT_EQ(b.dateEdited(), 40000);              // an upgrade is no edit
  }
}

// Both upgrades meet here. The overhang of 450 in a 3038 file stays 450, so that file is only
// mirrored; a 3030 file is scaled by 1000 as well.
TEST_F(WindModelFileTest, AFileOfMetresIsMirroredAndMadeMillimetresWithItsDeletedMarks) {
  ViviDaviModelClass model(nullptr);
  for (const char* mark : {"W1", "W2"}) {
    ViviDaviMemberClass* m = AddMark(model, QString::fromLatin1(mark), bt_Enclosed);
    ViviDaviRoofDataClass& roof = *m->roofData();
    for (WallTypeSet w : {wt_A, wt_C, wt_D}) roof.WallData(w)->setOverhang(0.5);
    // Wall B alone differs from the other three, which lets the mirroring be seen after the
    // scaling: 0.6 on B turns up as 600 on D, and D's 0.5 as 500 on B.
    roof.WallBData()->setOverhang(0.6);
    roof.WallAData()->setCantilever(0.3);
    m->buildingData()->setLength(12);
    m->buildingData()->setWidth(7.5);
    m->buildingData()->setFaciaDepth(0.2);
    m->canopyData()->setWidth(2.5);
    m->freeWallData()->setHeight(1.8);
    m->freeRoofData()->setCantileverA(0.5);
  }
  // Deleted after its values are set. The file keeps deleted marks, and they need the upgrade too,
  // or one brought back later would still be in metres.
  model.DeleteMember(model.GetMember(2), false);
  WriteAsVersion(model, 3030);
  std::unique_ptr<ViviDaviModelClass> back = Load();
  ASSERT_EQ(back->numberOfMembers(), 1);
  ASSERT_EQ(back->numberOfDeletedMembers(), 1);
  for (VeskMemberClass* mark : {back->GetMember(1), back->GetDeletedMember(1)}) {
    const auto& m = static_cast<const ViviDaviMemberClass&>(*mark);
    SCOPED_TRACE(m.markName().toStdString());
    // 0.6 m on wall B before 3039 is 600 mm on wall D now.
    EXPECT_DOUBLE_EQ(m.roofData()->WallDData()->overhang(), 600);
    EXPECT_DOUBLE_EQ(m.roofData()->WallBData()->overhang(), 500);
    EXPECT_DOUBLE_EQ(m.roofData()->WallAData()->cantilever(), 300);
    EXPECT_DOUBLE_EQ(m.buildingData()->length(), 12000);
    EXPECT_DOUBLE_EQ(m.buildingData()->faciaDepth(), 200);
    EXPECT_DOUBLE_EQ(m.canopyData()->width(), 2500);
    EXPECT_DOUBLE_EQ(m.freeWallData()->height(), 1800);
    EXPECT_DOUBLE_EQ(m.freeRoofData()->cantileverA(), 0.5);  // not a length the upgrade knew
    // An angle, not a length: it must come through without the factor of 1000.
    EXPECT_EQ(m.roofData()->WallAData()->pitch(), 22.5);
  }
  // Saved again, it is a file of now and no upgrade runs twice.
  back->SaveToFile(folder + QStringLiteral("Job"), nullptr);
  // Were the scaling to run again on the saved file, the length would be 12000000 instead of
  // 12000.
  EXPECT_DOUBLE_EQ(Load()->GetWindMember(1)->buildingData()->length(), 12000);
}

TEST_F(WindModelFileTest, AFileOfMetresWithoutLevelsMakesItsGroundLevelInMillimetres) {
  ViviDaviModelClass model(nullptr);
  ViviDaviMemberClass* m = AddMark(model, QStringLiteral("W1"), bt_Enclosed);
  // These values differ from the defaults and are therefore written as attributes. The text
  // replacement below relies on that: it looks for the building element's name followed by a
  // space.
  m->buildingData()->setLength(10);
  m->buildingData()->setWidth(8);
  m->buildingData()->setFaciaDepth(0.15);
  QString text = XmlText(model.SaveToBytes());
  // Files before storeys held the wall height on the building.
  text.replace(QRegularExpression(QStringLiteral("<ViviDaviBuildingLevelDataClass[^>]*/>\\s*")), QString());
  text.replace(QStringLiteral("<ViviDaviBuildingDataClass "),
               QStringLiteral("<ViviDaviBuildingDataClass Height=\"2.4\" "));
  // Done on the text because a save writes the current version. 3030 puts the file among those in
  // metres.
  text.replace(QRegularExpression(QStringLiteral("VersionNumber=\"\\d+\"")), QStringLiteral("VersionNumber=\"3030\""));
  ASSERT_TRUE(wind_test::WriteXml(folder + QStringLiteral("Job.3WND"), text));
  std::unique_ptr<ViviDaviModelClass> back = Load();
  const ViviDaviBuildingDataClass& b = *back->GetWindMember(1)->buildingData();
  // The old height must become exactly one level and be scaled once: 2.4 gives 2400. A level made
  // but passed over by the scaling would be 2.4 high.
  ASSERT_EQ(b.numberOfLevelData(), 1);
  EXPECT_EQ(b.GetLevelData(1)->name(), QStringLiteral("Ground level"));
  EXPECT_DOUBLE_EQ(b.GetLevelData(1)->height(), 2400);
  // A usable level has to result, so the building validates and the user sees no message.
  EXPECT_TRUE(b.Validate(true));
  EXPECT_TRUE(Shown().isEmpty());
}

TEST_F(WindModelFileTest, AWrapperOfAFileBefore3002IsReadThrough) {
  // The inner elements hang under an extra level that today's classes do not have. "%1" takes the
  // version, so both runs read the same content.
  const QString element = QStringLiteral(
      "<ViviDaviModelClass VersionNumber=\"%1\">\r\n"
      "  <ViviDaviMemberClass MarkName=\"W1\">\r\n"
      "    <ViviDaviMemberData2002Class>\r\n"
      "      <ViviDaviRoofData2002Class RoofBType=\"rt_Gable\">\r\n"
      "        <ViviDaviWallData2002Class Pitch=\"12\"/>\r\n"
      "      </ViviDaviRoofData2002Class>\r\n"
      "      <ViviDaviBuildingData2002Class Length=\"20\"/>\r\n"
      "    </ViviDaviMemberData2002Class>\r\n"
      "  </ViviDaviMemberClass>\r\n"
      "</ViviDaviModelClass>\r\n");
  // Below 3002 the reader goes through the wrapper to the elements inside; from 3002 on the
  // wrapper and its content are passed over and the mark keeps its defaults.
  for (int version : {3001, 3002}) {
    SCOPED_TRACE(version);
    ASSERT_TRUE(wind_test::WriteXml(folder + QStringLiteral("Job.3WND"), element.arg(version)));
    std::unique_ptr<ViviDaviModelClass> back = Load();
    ASSERT_EQ(back->numberOfMembers(), 1);
    const ViviDaviMemberClass& m = *back->GetWindMember(1);
    EXPECT_EQ(m.markName(), QStringLiteral("W1"));
    const bool through = version < 3002;
    // Both are files of metres with end walls to exchange.
    EXPECT_DOUBLE_EQ(m.buildingData()->length(), through ? 20000 : 10000 * 1000);
    // The single wall element belongs to wall A, which the exchange of B and D leaves alone. The
    // gable given for roof B does move, and is expected on roof D.
    EXPECT_EQ(m.roofData()->WallAData()->pitch(), through ? 12 : 22.5);
    EXPECT_EQ(m.roofData()->roofDType(), through ? rt_Gable : rt_Hip);
  }
}

TEST_F(WindModelFileTest, AFileOfANewerVersionIsRefusedAndTold) {
  // 3065 is one above the 3064 that this program writes, the nearest version it must refuse.
  ASSERT_TRUE(wind_test::WriteXml(folder + QStringLiteral("Job.3WND"),
                                  QStringLiteral("<ViviDaviModelClass VersionNumber=\"3065\">\r\n"
                                                 "  <ViviDaviMemberClass MarkName=\"W1\"/>\r\n"
                                                 "</ViviDaviModelClass>\r\n")));
  EXPECT_THROW(LoadWindModelFile(nullptr, db, folder, nullptr, nullptr, QStringLiteral("Job")),
               EWrongVersionNumberException);
  // The user is told once, and the text names the file, so it is clear which one needs the newer
  // program.
  ASSERT_EQ(VeskHeadlessMessages().informations().size(), 1);
  EXPECT_TRUE(VeskHeadlessMessages().informations()[0].contains(QStringLiteral("newer version")));
  EXPECT_TRUE(VeskHeadlessMessages().informations()[0].contains(folder + QStringLiteral("Job.3WND")));
}

TEST_F(WindModelFileTest, AnotherKindOfFileIsNotTakenForAnEmptyModel) {
  // Well-formed XML and a current version, but another root element. Taken for an empty model, it
  // could be overwritten by the next save.
  ASSERT_TRUE(wind_test::WriteXml(folder + QStringLiteral("Job.3WND"),
                                  QStringLiteral("<ViviDaviTerrainDataClass VersionNumber=\"3064\"/>\r\n")));
  EXPECT_THROW(LoadWindModelFile(nullptr, db, folder, nullptr, nullptr, QStringLiteral("Job")), EReadError);
  // This time the root's name is right but the tag never ends, so the parsing itself has to fail.
  ASSERT_TRUE(wind_test::WriteXml(folder + QStringLiteral("Job.3WND"), QStringLiteral("<ViviDaviModelClass")));
  // Both failures concern the same path. The record of messages already shown is cleared in
  // between, so that the second one is told too and the count comes to 2.
  ResetFileMessagesShownForTests();
  EXPECT_ANY_THROW(LoadWindModelFile(nullptr, db, folder, nullptr, nullptr, QStringLiteral("Job")));
  EXPECT_EQ(VeskHeadlessMessages().informations().size(), 2);
}

TEST_F(WindModelFileTest, AJobWithoutWindFilesHasAnEmptyModel) {
  // A missing file is no error, unlike a damaged one: the load gives a model with no marks that
  // still has its path and its common collections, ready for the first mark.
  std::unique_ptr<ViviDaviModelClass> model = Load();
  EXPECT_EQ(model->numberOfMembers(), 0);
  EXPECT_EQ(model->dataPath(), folder);
  EXPECT_NE(model->commonDataCollection(), nullptr);
  EXPECT_NE(model->commonModelCollection(), nullptr);
  for (const char* sub : {"ViviDaviDefaultModels/Australia", "ViviDaviDefaultModels/NewZealand"})
    EXPECT_TRUE(QFileInfo(db + QLatin1String(sub)).isDir()) << sub;
}

TEST_F(WindModelFileTest, TheDirectionEntriesOfFilesUpTo3039AreSorted) {
  ViviDaviModelClass model(nullptr);
  ViviDaviTerrainDataClass& terrain = *AddMark(model, QStringLiteral("W1"), bt_Enclosed)->terraindData();
  // Entries 1 and 5 exchange their directions, leaving the list out of order in just two places.
  // Sorting puts north back at 1 and south at 5.
  terrain.GetDirectionData(1)->setWallOrientation(wot_S);  // S, NE, E, SE, N, ...
  terrain.GetDirectionData(5)->setWallOrientation(wot_N);
  // 3039 is the last version to be sorted. From 3040 on the order in the file is kept, even an
  // unusual one like this.
  for (int version : {3039, 3040}) {
    WriteAsVersion(model, version);
    std::unique_ptr<ViviDaviModelClass> loaded = Load();
    const ViviDaviTerrainDataClass& back = *loaded->GetWindMember(1)->terraindData();
    EXPECT_EQ(back.GetDirectionData(1)->wallOrientation(), version <= 3039 ? wot_N : wot_S) << version;
    EXPECT_EQ(back.GetDirectionData(5)->wallOrientation(), version <= 3039 ? wot_S : wot_N) << version;
  }
}

TEST_F(WindModelFileTest, AMarkReadWithoutARegionIsInA1WhateverTheModelsRegion) {
  ViviDaviModelClass model(nullptr);
  model.windModelSystemData()->setRegionType(rgt_C);
  // Set explicitly because a new mark takes the region of its model, here C. A1 is the default of
  // a mark and is left out of the file, so the reader has to supply it and must not fall back on
  // C.
  AddMark(model, QStringLiteral("W1"), bt_Enclosed)->setRegionType(rgt_A1);
  model.SaveToFile(folder + QStringLiteral("Job"), nullptr);
  std::unique_ptr<ViviDaviModelClass> back = Load();
  EXPECT_EQ(back->windModelSystemData()->regionType(), rgt_C);
  EXPECT_EQ(back->GetWindMember(1)->regionType(), rgt_A1);
  // The model's own region is not the default and so has to be written; otherwise it would be lost
  // at the second save.
  EXPECT_TRUE(StartTag(XmlText(back->SaveToBytes()), QStringLiteral("ViviDaviModelSystemDataClass"))
                  .contains(QStringLiteral("RegionType=\"rgt_C\"")));
}

TEST_F(WindModelFileTest, ANewModelTakesTheRegionOfTheSettings) {
  VeskSystemDataClass settings(nullptr);
  // Set before the model is made, since the creator takes the region from the settings at that
  // moment.
  settings.windSystemData()->windData.RegionType = rgt_B;
  std::unique_ptr<VeskCommonBaseModelClass> created =
      CreateModuleModelOf<ViviDaviModelClass>(nullptr, &settings, nullptr, QStringLiteral("Job"), folder, db);
  auto* model = dynamic_cast<ViviDaviModelClass*>(created.get());
  ASSERT_NE(model, nullptr);
  auto* mark = static_cast<ViviDaviMemberClass*>(model->CreateAndAddMember(false));
  EXPECT_EQ(mark->regionType(), rgt_B);
  // A later change of the settings must not reach marks that exist already, or finished jobs would
  // change their region.
  settings.windSystemData()->windData.RegionType = rgt_D;
  EXPECT_EQ(mark->regionType(), rgt_B);
  EXPECT_EQ(model->GetModelName(), QStringLiteral("Wind"));
  EXPECT_EQ(model->GetReportType(), rt_Wind);
}

TEST_F(WindModelFileTest, AJobSavesAndReopensItsWindModelThroughTheJobTable) {
  // The job opens and makes its modules through this table, so wrong entries here would break the
  // round trip below.
  EXPECT_EQ(JobModuleInfo(jm_Wind).loader, &LoadWindModuleModel);
  EXPECT_EQ(JobModuleInfo(jm_Wind).creator, &CreateModuleModelOf<ViviDaviModelClass>);
  std::unique_ptr<VeskModelClass> job = CreateModel(nullptr, nullptr, nullptr, QStringLiteral("Job"), folder, db);
  auto* wind = dynamic_cast<ViviDaviModelClass*>(job->windModel());
  ASSERT_NE(wind, nullptr);
  AddMark(*wind, QStringLiteral("W1"), bt_Canopy);
  AddMark(*wind, QStringLiteral("W2"), bt_Free_Wall)->freeWallData()->setLength(25000);
  // Marks the wind model as changed outright, so that the job's save does not depend on the
  // setters above having done it.
  wind->SetModified();
  job->SaveToFileAll(folder + QStringLiteral("Job"), nullptr);
  ASSERT_TRUE(QFileInfo::exists(folder + QStringLiteral("Job.3WND")));
  // A second job read from disk while the first still lives, so what is checked below can only
  // come from the files.
  std::unique_ptr<VeskModelClass> reopened =
      LoadJobModel(false, db, QString(), nullptr, nullptr, nullptr, QStringLiteral("Job"), folder);
  auto* back = dynamic_cast<ViviDaviModelClass*>(reopened->windModel());
  ASSERT_NE(back, nullptr);
  ASSERT_EQ(back->numberOfMembers(), 2);
  EXPECT_EQ(back->GetWindMember(1)->buildingType(), bt_Canopy);
  EXPECT_EQ(back->GetWindMember(2)->freeWallData()->length(), 25000);
  // The parent must be the reopened job, not the first one and not null.
  EXPECT_EQ(back->parent(), reopened.get());
}

}  // namespace
