/*
 * Checks how footing models are written to .3FOT files and read back, including the changes made
 * to files of earlier versions. Most tests write a small XML model with a chosen version number,
 * load it and look at the resulting members, soils and load sets; the rest save a model built in
 * code, or go through the job or the library loader. The version number decides which old names
 * and layouts are translated, so several tests load the same body under two versions. Files go to
 * the fixture's job folder and database folder, and a model has to be written there before it is
 * loaded.
 */
#include <QFileInfo>

#include "DodeDizuCommonDataCollection.h"
#include "DodeDizuCommonModelCollection.h"
#include "FootingTestSupport.h"
#include "VeskExceptions.h"
#include "VeskJobModules.h"
#include "VeskMemberSchedule.h"
#include "VeskModel.h"

namespace {

using footing_test::ReadFileBytes;
using footing_test::XmlText;

class FootingModelFileTest : public footing_test::FootingFileTest {
 protected:
  // The default name matches the Job file that Load reads. A failed write records a failure but
  // returns from this helper alone, so the test itself carries on.
  void WriteModel(const QString& body, const QString& name = QStringLiteral("Job")) {
    ASSERT_TRUE(footing_test::WriteXml(folder + name + QStringLiteral(".3FOT"), body));
  }
  // A file of that version holding the elements given.
  static QString Model(int version, const QString& inner) {
    // The version fills the first marker and the elements the second. The elements go in last, so
    // a percent sign inside them is not taken for a marker.
    return QStringLiteral("<DodeDizuModelClass VersionNumber=\"%1\">\r\n%2</DodeDizuModelClass>\r\n")
        .arg(version)
        .arg(inner);
  }
};

// Fills a model with soils, a footing and both kinds of load, saves it, loads it and saves it
// again. The checks on single values say what went wrong; the byte comparison also catches
// whatever they do not name.
TEST_F(FootingModelFileTest, AModelSavesReloadsAndSavesAgainByteForByte) {
  DodeDizuModelClass model(nullptr);
  model.soilStrataData()->CreateDefaultData();
  // The footing below uses this soil, so the 150 comes back through the soil it names and shows
  // that the link survives loading.
  model.soilStrataData()->GetSoil(2)->GetBearingPressure(1)->setBearingPressure(150);
  auto* f = static_cast<DodeDizuMemberClass*>(model.CreateAndAddMember(false));
  f->setMarkName(QStringLiteral("F1"));
  f->setFootingType(est_Rectangle);
  f->setFootSoil(model.soilStrataData()->GetSoil(2));
  DodeDizuLoadCollectionClass* first = f->CreateAndAddLoadCollection();
  first->setName(QStringLiteral("Load group 1"));
  // The reaction is made before the additional load, yet the file must list additional loads
  // first. The order is set by the writer, not by the order of creation.
  DodeDizuMemberLoadClass* reaction = first->CreateAndAddMemberLoad();
  reaction->setMarkName(QStringLiteral("B1"));
  reaction->setReactionNumber(2);
  reaction->setUseGravityForce(true);
  DodeDizuAdditionalLoadClass* added = first->CreateAndAddAdditionalLoad();
  added->setName(QStringLiteral("Additional load 1"));
  added->setForce(10);
  added->setUseGravityForce(true);
  first->CreateAndAddDurationFactor()->setName(QStringLiteral("DL"));
  first->GetDurationFactor(1)->setMultiplier(1.25);
  f->CreateAndAddLoadCollection()->setName(QStringLiteral("Load group 2"));
  model.CreateDefaultSchedules(nullptr);  // as a loaded model has them
  // The name is given without its ending; saving adds .3FOT.
  model.SaveToFile(folder + QStringLiteral("Job"), nullptr);
  const QByteArray written = ReadFileBytes(folder + QStringLiteral("Job.3FOT"));

  std::unique_ptr<DodeDizuModelClass> back = Load();
  ASSERT_EQ(back->numberOfMembers(), 1);
  const DodeDizuMemberClass& b = *back->GetFootMember(1);
  EXPECT_EQ(b.footingType(), est_Rectangle);
  EXPECT_EQ(b.footSoilName(), QStringLiteral("Stiff clays"));
  EXPECT_EQ(b.bearingPressure(), 150);
  ASSERT_EQ(b.numberOfLoadCollections(), 2);
  const DodeDizuLoadCollectionClass& set = *b.GetLoadCollection(1);
  EXPECT_EQ(set.magnitude(), QStringLiteral("R>2B1"));
  EXPECT_EQ(set.totalAdditionalGravityForce(), 10);
  EXPECT_EQ(set.GetDurationFactor(1)->multiplier(), 1.25);
  EXPECT_EQ(back->numberOfMemberSchedules(), 2);
  back->SaveToFile(folder + QStringLiteral("Again"), nullptr);
  // Saving what was just loaded must give the same bytes, so nothing may be dropped, added or
  // reordered on the way through.
  EXPECT_EQ(ReadFileBytes(folder + QStringLiteral("Again.3FOT")), written);
  const QString text = XmlText(written);
  EXPECT_LT(text.indexOf(QStringLiteral("<DodeDizuSoilStrataDataClass")), text.indexOf(QStringLiteral("<DodeDizuMemberClass")));
  EXPECT_LT(text.indexOf(QStringLiteral("<DodeDizuAdditionalLoadClass")), text.indexOf(QStringLiteral("<DodeDizuMemberLoadClass")));
  // The version now written. AFileOfANewerVersionIsRefusedAndTold uses 3065, one above it, so the
  // two numbers move together when the format changes.
  EXPECT_TRUE(text.contains(QStringLiteral("VersionNumber=\"3064\"")));
}

// The attribute is left out for a new model and appears once limit state is chosen. The reload
// then shows that the written name is understood.
TEST_F(FootingModelFileTest, TheDesignMethodIsWrittenOnlyForLimitState) {
  DodeDizuModelClass model(nullptr);
  EXPECT_FALSE(XmlText(model.SaveToBytes()).contains(QStringLiteral("MarkDesignMethod")));
  model.setMarkDesignMethod(dmt_LimitState);
  EXPECT_TRUE(XmlText(model.SaveToBytes()).contains(QStringLiteral("MarkDesignMethod=\"dmt_LimitState\"")));
  model.SaveToFile(folder + QStringLiteral("Job"), nullptr);
  EXPECT_EQ(Load()->markDesignMethod(), dmt_LimitState);
}

TEST_F(FootingModelFileTest, OldShapeNamesAreReadOnlyFromFilesBefore3005) {
  // The same text under two versions: 3004 translates fmt_Square to a square, while in 3005 the
  // old name is not recognised and the footing comes out as a circle.
  for (const auto& [version, shape] : {std::pair{3004, est_Square}, std::pair{3005, est_Circle}}) {
    WriteModel(Model(version, QStringLiteral("  <DodeDizuMemberClass MarkName=\"F1\" FootingType=\"fmt_Square\"/>\r\n")));
    std::unique_ptr<DodeDizuModelClass> model = Load();
    ASSERT_EQ(model->numberOfMembers(), 1) << version;
    EXPECT_EQ(model->GetFootMember(1)->footingType(), shape) << version;
  }
}

TEST_F(FootingModelFileTest, OldAttributesAreTranslatedOnlyInTheVersionsThatWroteThem) {
  const QString footing = QStringLiteral(
      "  <DodeDizuMemberClass MarkName=\"F1\" IsAlternative=\"-1\">\r\n"
      "    <DodeDizuLoadCollectionClass>\r\n"
      "      <DodeDizuAdditionalLoadClass MarkDescription=\"wall\"/>\r\n"
      "    </DodeDizuLoadCollectionClass>\r\n"
      "  </DodeDizuMemberClass>\r\n");
  // One version on either side of the change. In 3005 IsAlternative makes the footing a size
  // alternative and MarkDescription fills the description; in 3019 both attributes are passed
  // over.
  for (const auto& [version, old] : {std::pair{3005, true}, std::pair{3019, false}}) {
    WriteModel(Model(version, footing));
    std::unique_ptr<DodeDizuModelClass> model = Load();
    const DodeDizuMemberClass& f = *model->GetFootMember(1);
    EXPECT_EQ(f.memberType(), old ? mt_FootAltSize : mt_Foot) << version;
    EXPECT_EQ(f.GetLoadCollection(1)->GetAdditionalLoad(1)->description(), old ? QStringLiteral("wall") : QString())
        << version;
  }
}

// Three footings for three cases: F1 has two sets and both receive the 5 kN, F2 has none and gets
// a set made for it, and F3 has a zero load, for which no set is made. The sets in the file also
// carry an older element name that must still be read.
TEST_F(FootingModelFileTest, AnAddedGravityLoadOfFilesBefore3019JoinsEveryLoadSet) {
  WriteModel(Model(3018, QStringLiteral("  <DodeDizuMemberClass MarkName=\"F1\" AddGravityLoad=\"5\">\r\n"
                                        "    <DodeDizuMemberLoadCollectionClass Name=\"Load group 1\"/>\r\n"
                                        "    <DodeDizuMemberLoadCollectionClass Name=\"Load group 2\"/>\r\n"
                                        "  </DodeDizuMemberClass>\r\n"
                                        "  <DodeDizuMemberClass MarkName=\"F2\" AddGravityLoad=\"5\"/>\r\n"
                                        "  <DodeDizuMemberClass MarkName=\"F3\" AddGravityLoad=\"0\"/>\r\n")));
  std::unique_ptr<DodeDizuModelClass> model = Load();
  ASSERT_EQ(model->numberOfMembers(), 3);
  const DodeDizuMemberClass& f1 = *model->GetFootMember(1);
  ASSERT_EQ(f1.numberOfLoadCollections(), 2);
  for (int i = 1; i <= 2; ++i) {
    const DodeDizuLoadCollectionClass& set = *f1.GetLoadCollection(i);
    ASSERT_EQ(set.numberOfAdditionalLoads(), 1) << i;
    EXPECT_EQ(set.GetAdditionalLoad(1)->name(), QStringLiteral("Additional load 1"));
    EXPECT_EQ(set.GetAdditionalLoad(1)->force(), 5);
    // The force alone would not prove this: the total counts a load when its gravity force is
    // ticked, so the tick has to be set as well.
    EXPECT_EQ(set.totalAdditionalGravityForce(), 5);
  }
  const DodeDizuMemberClass& f2 = *model->GetFootMember(2);
  ASSERT_EQ(f2.numberOfLoadCollections(), 1);
  // The set made for F2 gets the same name as a first set in the file.
  EXPECT_EQ(f2.GetLoadCollection(1)->name(), QStringLiteral("Load group 1"));
  EXPECT_EQ(f2.GetLoadCollection(1)->totalAdditionalGravityForce(), 5);
  EXPECT_EQ(model->GetFootMember(3)->numberOfLoadCollections(), 0);
  // Before 3013 the default soils are added; 3018 keeps what it holds.
  EXPECT_EQ(model->soilStrataData()->numberOfSoils(), 0);
}

// The two rows stand beside the soils, not inside them, and so belong to neither. Loading copies
// them to both, so that each soil ends with one bearing pressure of 150 and one skin friction of
// 20.
TEST_F(FootingModelFileTest, RowsUnderTheSoilListOfFilesBefore3032GoToEverySoil) {
  const QString soils = QStringLiteral(
      "  <DodeDizuSoilStrataDataClass>\r\n"
      "    <DodeDizuSoilClass Name=\"Gravel\"/>\r\n"
      "    <DodeDizuSoilClass Name=\"Silt\"/>\r\n"
      "    <DodeDizuBearingPressureClass FoundingDepth=\"500\" BearingPressure=\"150\"/>\r\n"
      "    <DodeDizuSkinFrictionClass BearingPressure=\"20\"/>\r\n"
      "  </DodeDizuSoilStrataDataClass>\r\n");
  WriteModel(Model(3031, soils));
  std::unique_ptr<DodeDizuModelClass> model = Load();
  ASSERT_EQ(model->soilStrataData()->numberOfSoils(), 2);
  for (int i = 1; i <= 2; ++i) {
    const DodeDizuSoilClass& soil = *model->soilStrataData()->GetSoil(i);
    ASSERT_EQ(soil.numberOfBearingPressures(), 1) << i;
    // The row starts at a founding depth of 500, so a depth of 800 takes its 150.
    EXPECT_EQ(soil.GetBearingPressureForDepth(800), 150) << i;
    ASSERT_EQ(soil.numberOfSkinFrictions(), 1) << i;
    EXPECT_EQ(soil.GetSkinFriction(1)->bearingPressure(), 20) << i;
  }
  // Files before 3007 kept the soils directly under the model.
  WriteModel(Model(3006, QStringLiteral("  <DodeDizuSoilClass Name=\"Gravel\"/>\r\n"
                                        "  <DodeDizuBearingPressureClass BearingPressure=\"180\"/>\r\n")));
  std::unique_ptr<DodeDizuModelClass> oldest = Load();
  // One soil from the file plus the two defaults makes 3. The file's own soil stays first, which
  // the next check relies on.
  ASSERT_EQ(oldest->soilStrataData()->numberOfSoils(), 3);  // and the two default soils
  EXPECT_EQ(oldest->soilStrataData()->GetSoil(1)->GetBearingPressureForDepth(1000), 180);
}

// The old layout keeps reactions and duration factors directly under the footing. Loading makes
// Load group 1 and moves both into it.
TEST_F(FootingModelFileTest, ReactionsOnTheFootingOfFilesBefore3011JoinItsFirstLoadSet) {
  WriteModel(Model(3010, QStringLiteral("  <DodeDizuMemberClass MarkName=\"F1\">\r\n"
                                        "    <DodeDizuMemberReactionClass MarkName=\"B1\" Axis=\"lat_YAxis\"/>\r\n"
                                        "    <DodeDizuMemberReactionClass MarkName=\"B1\" Axis=\"lat_XAxis\"/>\r\n"
                                        "    <DodeDizuDurationFactorsClass Name=\"DL\" Multiplier=\"1.5\"/>\r\n"
                                        "  </DodeDizuMemberClass>\r\n")));
  std::unique_ptr<DodeDizuModelClass> model = Load();
  const DodeDizuMemberClass& f = *model->GetFootMember(1);
  ASSERT_EQ(f.numberOfLoadCollections(), 1);
  const DodeDizuLoadCollectionClass& set = *f.GetLoadCollection(1);
  EXPECT_EQ(set.name(), QStringLiteral("Load group 1"));
  // The two reactions name the same beam and differ in their axis alone, so they become one load
  // with its actions ticked, not two loads that would count the beam twice.
  ASSERT_EQ(set.numberOfMemberLoads(), 1);  // one reaction per axis, merged
  EXPECT_EQ(set.GetDurationFactor(1)->multiplier(), 1.5);
  EXPECT_TRUE(set.GetMemberLoad(1)->useLateralForce());
  EXPECT_TRUE(set.GetMemberLoad(1)->useGravityForce());
  EXPECT_FALSE(set.GetMemberLoad(1)->useAxialForce());
}

TEST_F(FootingModelFileTest, AFileOfANewerVersionIsRefusedAndTold) {
  WriteModel(Model(3065, QStringLiteral("  <DodeDizuMemberClass MarkName=\"F1\"/>\r\n")));
  // The refusal has two parts, an exception for the caller and a single message for the user that
  // gives the full path of the file.
  EXPECT_THROW(LoadFootModelFile(nullptr, db, folder, nullptr, nullptr, QStringLiteral("Job")),
               EWrongVersionNumberException);
  ASSERT_EQ(VeskHeadlessMessages().informations().size(), 1);
  EXPECT_TRUE(VeskHeadlessMessages().informations()[0].contains(QStringLiteral("newer version")));
  EXPECT_TRUE(VeskHeadlessMessages().informations()[0].contains(folder + QStringLiteral("Job.3FOT")));
}

// A job folder without a footing file is not an error: loading gives an empty model that can be
// used at once, with two soils, two schedules and both common collections.
TEST_F(FootingModelFileTest, AJobWithoutFootingFilesHasTheDefaultSoilsAndSchedules) {
  std::unique_ptr<DodeDizuModelClass> model = Load();
  EXPECT_EQ(model->numberOfMembers(), 0);
  ASSERT_EQ(model->soilStrataData()->numberOfSoils(), 2);
  EXPECT_EQ(model->soilStrataData()->GetSoil(2)->name(), QStringLiteral("Stiff clays"));
  ASSERT_EQ(model->numberOfMemberSchedules(), 2);
  EXPECT_EQ(model->GetMemberSchedule(1)->name(), QStringLiteral("ALL SCHEDULES"));
  EXPECT_EQ(model->GetMemberSchedule(2)->name(), QStringLiteral("SCHEDULE"));
  EXPECT_NE(model->commonDataCollection(), nullptr);
  EXPECT_NE(model->commonModelCollection(), nullptr);
  // Loading also makes the folders for default models under the database folder, one for each of
  // the two countries.
  for (const char* sub : {"DodeDizuDefaultModels/Australia", "DodeDizuDefaultModels/NewZealand"})
    EXPECT_TRUE(QFileInfo(db + QLatin1String(sub)).isDir()) << sub;
}

TEST_F(FootingModelFileTest, AJobSavesAndReopensItsFootingsThroughTheJobTable) {
  std::unique_ptr<VeskModelClass> job = CreateModel(nullptr, nullptr, nullptr, QStringLiteral("Job"), folder, db);
  // The job hands out its footing model as a general type. The cast gives null for another kind of
  // model, which the assertion below catches before foot is used.
  auto* foot = dynamic_cast<DodeDizuModelClass*>(job->footModel());
  ASSERT_NE(foot, nullptr);
  EXPECT_EQ(foot->soilStrataData()->numberOfSoils(), 2);
  EXPECT_EQ(foot->numberOfMemberSchedules(), 2);
  EXPECT_EQ(foot->GetModelName(), QStringLiteral("Foot"));
  EXPECT_EQ(foot->GetReportType(), rt_Foot);
  // No soil is set here, so the Sand found after reopening is the one a new footing starts with.
  static_cast<DodeDizuMemberClass*>(foot->CreateAndAddMember(false))->setMarkName(QStringLiteral("F1"));
  foot->SetModified();
  job->SaveToFileAll(folder + QStringLiteral("Job"), nullptr);
  ASSERT_TRUE(QFileInfo::exists(folder + QStringLiteral("Job.3FOT")));
  std::unique_ptr<VeskModelClass> reopened =
      LoadJobModel(false, db, QString(), nullptr, nullptr, nullptr, QStringLiteral("Job"), folder);
  auto* back = dynamic_cast<DodeDizuModelClass*>(reopened->footModel());
  ASSERT_NE(back, nullptr);
  ASSERT_EQ(back->numberOfMembers(), 1);
  EXPECT_EQ(back->GetFootMember(1)->markName(), QStringLiteral("F1"));
  EXPECT_EQ(back->GetFootMember(1)->footSoilName(), QStringLiteral("Sand"));
  // The loaded model must point to the reopened job and not to the first one, which still exists
  // at this point.
  EXPECT_EQ(back->parent(), reopened.get());
}

// An older library keeps its footings inside the common data file. Loading that file writes them
// out as model files of their own, named after the footing.
TEST_F(FootingModelFileTest, OldLibraryFootingsBecomeDefaultModelFilesUnderSafeNames) {
  const QString library = QStringLiteral(
      "<DodeDizuCommonDataCollectionClass VersionNumber=\"3028\">\r\n"
      "  <VeskMemberModelGroupClass Name=\"Pads\"/>\r\n"
      "  <DodeDizuMemberClass Name=\"P/1\" ModelGroupName=\"Pads\" FootingType=\"est_Square\"/>\r\n"
      "  <DodeDizuMemberClass Name=\"..\" ModelGroupName=\"Pads\"/>\r\n"
      "</DodeDizuCommonDataCollectionClass>\r\n");
  ASSERT_TRUE(footing_test::WriteXml(db + QStringLiteral("DodeDizuCommonData.3dta"), library));
  VeskSystemDataClass settings(nullptr);
  settings.setDataBaseSystemPath(db);
  // The conversion happens as part of this load, so the files are looked for only afterwards.
  std::unique_ptr<VeskCommonDataCollectionClass> loaded =
      LoadFootCommonData(nullptr, db, nullptr, true, &settings);
  const QString models = db + QStringLiteral("DodeDizuDefaultModels/");
  // A slash in the name would point into a subfolder, so P/1 becomes P_1.
  ASSERT_TRUE(QFileInfo::exists(models + QStringLiteral("P_1.3FOT")));
  const QStringList files = QDir(models).entryList(QDir::Files);
  // The whole folder is compared, not just the expected name, so a stray file from the second
  // footing would be noticed. Its name means the parent folder and cannot serve as a file name.
  EXPECT_EQ(files, QStringList{QStringLiteral("P_1.3FOT")});  // ".." is refused
  // Loads the new file by itself, to prove that it is a complete model holding the one footing
  // with its square shape.
  std::unique_ptr<DodeDizuModelClass> model = LoadFootModelFile(nullptr, QString(), models, nullptr, nullptr,
                                                                QStringLiteral("P_1"));
  ASSERT_EQ(model->numberOfMembers(), 1);
  EXPECT_EQ(model->GetFootMember(1)->footingType(), est_Square);
  // The group stays in the common data; just the footings are moved out to files.
  ASSERT_EQ(loaded->numberOfModelGroups(), 1);
}

}  // namespace
