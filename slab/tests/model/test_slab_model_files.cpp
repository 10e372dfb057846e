// The slab model's files: ".3BDK" saved and read back byte for byte, the
// ".3BDK" winning over an old ".BDX", and the library's move of the member
// models to the per-country folders.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTemporaryDir>

#include "SlabTestSupport.h"
#include "VeskJobModules.h"
#include "VeskMemberModel.h"
#include "ZudoVevezoCommonDataCollection.h"
#include "ZudoVevezoCommonModelCollection.h"
#include "ZudoVevezoMember.h"
#include "ZudoVevezoModel.h"
#include "ZudoVevezoModelLoad.h"

namespace {

// The files are UTF-16LE text.
QString ReadText(const QString& file) { return QStringDecoder(QStringDecoder::Utf16LE).decode(ReadFileBytes(file)); }
// Replaces the whole file with UTF-16LE bytes, the coding ReadText decodes, so a test can read a
// saved file, edit its text and put it back. The file closes when f goes out of scope, so a load
// after the call sees the complete text.
void WriteText(const QString& file, const QString& text) {
  QFile f(file);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(QStringEncoder(QStringEncoder::Utf16LE).encode(text));
}

// Each test gets its own temporary directory, deleted with the fixture, so no library or model
// file of one test reaches the next.
class SlabModelFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterSlabTestClasses();
    ASSERT_TRUE(dir.isValid());
    job = dir.path() + QStringLiteral("/job/");
    db = dir.path() + QStringLiteral("/db/");
    QDir().mkpath(job);
    QDir().mkpath(db);
  }
  QTemporaryDir dir;
  QString job, db;
};

TEST_F(SlabModelFiles, AModelSavesAndReloadsByteForByte) {
  {
    ZudoVevezoModelClass model(nullptr);
    model.CreateDefaultSchedules(nullptr);
    ZudoVevezoMemberClass* m = model.CreateAndAddSlabMember();
    m->setMarkName(QStringLiteral("S1"));
    // B1 is not the default exposure, and defaults write no slab attribute, so a value like this
    // is needed to show the attribute written and read back.
    m->setExposureType(ect_B1);
    m->setNumberOf(2);
    model.SaveToFile(job + QStringLiteral("Job"), nullptr);
  }
  const QString file = job + QStringLiteral("Job.3BDK");
  // Taken before the second save, which goes to the same path and replaces these bytes.
  const QByteArray first = ReadFileBytes(file);
  // The default design method is written all the same.
  EXPECT_TRUE(ReadText(file).contains(QStringLiteral("MarkDesignMethod=\"dmt_PermissibleStress\"")));
  auto model = LoadDidudiModelFile(nullptr, db, job, nullptr, nullptr, QStringLiteral("Job"));
  // As the job's loading does once every module is read.
  model->FixUpAfterLoading(db, nullptr, true, nullptr);
  ASSERT_EQ(model->numberOfMembers(), 1);
  EXPECT_EQ(model->GetMember(1)->markName(), QStringLiteral("S1"));
  EXPECT_EQ(model->GetMember(1)->exposureType(), ect_B1);
  EXPECT_FALSE(model->modified());
  model->SaveToFile(job + QStringLiteral("Job"), nullptr);
  EXPECT_EQ(ReadFileBytes(file), first);
}

TEST_F(SlabModelFiles, TheJobTableLoadsAndCreatesSlabModels) {
  // The addresses show that the row does not hold the empty functions, the casts below that its
  // functions give the slab type; a null result fails the cast checks too.
  const VeskJobModuleInfo& row = JobModuleInfo(jm_Didudi);
  EXPECT_NE(row.loader, &LoadEmptyModuleModel);
  EXPECT_NE(row.creator, &CreateEmptyModuleModel);
  // No Job.3BDK exists in this fresh folder, yet the loader must give a slab model. It takes the
  // database path before the job path; the creator takes them the other way round, and as both are
  // strings a swap would compile.
  std::unique_ptr<VeskCommonBaseModelClass> loaded = row.loader(nullptr, db, job, nullptr, nullptr, QStringLiteral("Job"));
  EXPECT_NE(dynamic_cast<ZudoVevezoModelClass*>(loaded.get()), nullptr);
  std::unique_ptr<VeskCommonBaseModelClass> created = row.creator(nullptr, nullptr, nullptr, QStringLiteral("Job"), job, db);
  ASSERT_NE(dynamic_cast<ZudoVevezoModelClass*>(created.get()), nullptr);
  EXPECT_EQ(created->numberOfMemberSchedules(), 2);
  EXPECT_EQ(created->GetModelName(), QStringLiteral("Didudi"));
}

TEST_F(SlabModelFiles, ALibraryOf3060MovesTheMemberModelsToBothCountries) {
  // A library of the old layout with one group and a model file in the
  // shared folder.
  {
    ZudoVevezoCommonDataCollectionClass library(nullptr);
    library.CreateAndAddModelGroup()->setName(QStringLiteral("Floors"));
    library.SaveToFile(db + QStringLiteral("ZudoVevezoCommonData.3dta"), nullptr);
  }
  const QString libraryFile = db + QStringLiteral("ZudoVevezoCommonData.3dta");
  QString text = ReadText(libraryFile);
  // Saving writes 3064, so the text is edited to make the library look older. The replace changes
  // nothing when its text is not found, so this string must follow the number the library saves.
  text.replace(QStringLiteral("VersionNumber=\"3064\""), QStringLiteral("VersionNumber=\"3060\""));
  WriteText(libraryFile, text);
  QDir().mkpath(db + QStringLiteral("ZudoVevezoDefaultModels"));
  // The content is no real model: the test asks only that a file of this name appears in both
  // country folders.
  WriteText(db + QStringLiteral("ZudoVevezoDefaultModels/F1.3BDK"), QStringLiteral("model"));

  // Loading the job starts the move, even with no job file present.
  auto model = LoadDidudiModelFile(nullptr, db, job, nullptr, nullptr, QStringLiteral("Job"));
  for (MaterialCodeTypeSet code : {mct_Australia, mct_NewZealand}) {
    const QString collectionFile = DidudiCommonModelDataFile(db, code);
    EXPECT_TRUE(QFileInfo::exists(collectionFile)) << collectionFile.toStdString();
    EXPECT_TRUE(ReadText(collectionFile).contains(QStringLiteral("Floors")));
    EXPECT_TRUE(QFileInfo::exists(QFileInfo(collectionFile).path() + QStringLiteral("/F1.3BDK")));
  }
  EXPECT_TRUE(ReadText(DidudiCommonModelDataFile(db, mct_Australia)).contains(QStringLiteral("ZudoVevezoCommonModelCollectionClass")));
  // The library was saved in the new layout, so the next opening moves nothing again.
  EXPECT_TRUE(ReadText(libraryFile).contains(QStringLiteral("VersionNumber=\"3064\"")));
  ASSERT_NE(model->commonModelCollection(), nullptr);
  EXPECT_EQ(model->commonModelCollection()->numberOfModelGroups(), 1);
  auto again = LoadDidudiModelFile(nullptr, db, job, nullptr, nullptr, QStringLiteral("Job"));
  // A second move that added its group again would give 2 here.
  EXPECT_EQ(again->commonModelCollection()->numberOfModelGroups(), 1);
}

// 3061 is the next number after the 3060 that moves, so the two tests together hold the limit.
TEST_F(SlabModelFiles, ALibraryOf3061MovesNothing) {
  {
    ZudoVevezoCommonDataCollectionClass library(nullptr);
    library.CreateAndAddModelGroup()->setName(QStringLiteral("Floors"));
    library.SaveToFile(db + QStringLiteral("ZudoVevezoCommonData.3dta"), nullptr);
  }
  QString text = ReadText(db + QStringLiteral("ZudoVevezoCommonData.3dta"));
  text.replace(QStringLiteral("VersionNumber=\"3064\""), QStringLiteral("VersionNumber=\"3061\""));
  WriteText(db + QStringLiteral("ZudoVevezoCommonData.3dta"), text);
  LoadDidudiModelFile(nullptr, db, job, nullptr, nullptr, QStringLiteral("Job"));
  EXPECT_FALSE(QFileInfo::exists(DidudiCommonModelDataFile(db, mct_Australia)));
  EXPECT_FALSE(QFileInfo::exists(DidudiCommonModelDataFile(db, mct_NewZealand)));
}

TEST_F(SlabModelFiles, OldLibraryMembersBecomeModelFilesUnderValidNames) {
  ZudoVevezoCommonDataCollectionClass library(nullptr);
  // Set before the update, which writes the model file under this folder.
  library.SetDataPaths(db, db, QString());
  library.CreateAndAddModelGroup()->setName(QStringLiteral("Floors"));
  VeskMemberClass* old = library.CreateAndAddMember();
  // Kept as it is, the slash would make a path of the name, a folder Deck with a file 2.3BDK; the
  // update must give Deck_2 instead.
  old->setName(QStringLiteral("Deck/2"));
  old->setModelGroupName(QStringLiteral("Floors"));
  // Differs from the default of 100, so the thickness is written as an attribute and can be looked
  // for in the file.
  dynamic_cast<ZudoVevezoMemberClass*>(old)->setThickness(150);
  library.UpdateToVersion30(nullptr, nullptr);
  ASSERT_EQ(library.GetModelGroup(1)->numberOfMemberModels(), 1);
  EXPECT_EQ(library.GetModelGroup(1)->GetMemberModel(1)->name(), QStringLiteral("Deck_2"));
  const QString file = db + QStringLiteral("ZudoVevezoDefaultModels/Deck_2.3BDK");
  ASSERT_TRUE(QFileInfo::exists(file));
  EXPECT_TRUE(ReadText(file).contains(QStringLiteral("Thickness=\"150\"")));
}

}  // namespace
