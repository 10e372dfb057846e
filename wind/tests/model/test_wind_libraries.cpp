/*
 * Checks how the wind module finds, saves and upgrades its shared libraries of default models. The
 * tests write library files beneath a database folder, load through the wind loaders, then compare
 * group names, file bytes and messages. Groups are kept apart by country, so the same calls are
 * repeated with both material codes. The upgrade tests work by files on disk: an old library goes
 * in, and model files and country libraries come out, which makes the order of writing and loading
 * part of each test.
 */
#include <gtest/gtest.h>

#include "VeskMemberModel.h"
#include "VeskModel.h"
#include "VeskModelSystemData.h"
#include "ViviDaviCommonDataCollection.h"
#include "ViviDaviCommonModelCollection.h"
#include "WindFileTestSupport.h"

namespace {

using wind_test::ReadFileBytes;
using wind_test::WriteFileBytes;

class WindLibrariesTest : public wind_test::WindFileTest {
 protected:
  // A common library of that version holding the group "Roof" with one model.
  void WriteLibrary(int version) {
    // The library saves itself with its current version, so an old one can only be had by changing
    // the saved text.
    ViviDaviCommonDataCollectionClass library(nullptr);
    VeskMemberModelGroupClass* roof = library.CreateAndAddModelGroup();
    roof->setName(QStringLiteral("Roof"));
    roof->CreateAndAddMemberModel()->setName(QStringLiteral("R1"));
    QString text = wind_test::XmlText(library.SaveToBytes());
    // The replacement reaches all version attributes in the text, whatever number they hold, so
    // the current version can rise without a change here.
    text.replace(QRegularExpression(QStringLiteral("VersionNumber=\"\\d+\"")),
                 QStringLiteral("VersionNumber=\"%1\"").arg(version));
    // A failed ASSERT leaves only this helper; the calling test runs on and fails at its own
    // checks.
    ASSERT_TRUE(wind_test::WriteXml(db + QStringLiteral("ViviDaviCommonData.3dta"), text));
  }
  // Names of the groups in the country's file, in file order. It loads anew on each call, so it
  // shows what is on disk and not what a collection in memory holds. Groups count from 1.
  QStringList Groups(MaterialCodeTypeSet code) {
    QStringList names;
    auto collection = LoadWindCommonModels(nullptr, db, code, nullptr);
    for (int i = 1; i <= collection->numberOfModelGroups(); ++i) names << collection->GetModelGroup(i)->name();
    return names;
  }
};

TEST_F(WindLibrariesTest, EachCountryHasItsOwnGroupFileInItsFolder) {
  struct Row {
    MaterialCodeTypeSet code;
    const char* file;
  };
  for (const Row& r : {Row{mct_NewZealand, "ViviDaviDefaultModels/NewZealand/ViviDaviCommonModelDataNZ.3dta"},
                       Row{mct_Australia, "ViviDaviDefaultModels/Australia/ViviDaviCommonModelData.3dta"}}) {
    SCOPED_TRACE(r.file);
    // With no file there yet, the loader gives an empty collection rather than null, and that same
    // object is then filled and saved.
    auto empty = LoadWindCommonModels(nullptr, db, r.code, nullptr);
    EXPECT_EQ(empty->numberOfModelGroups(), 0);
    // Made beforehand, so the test does not depend on the save creating the country's folder.
    QDir().mkpath(QFileInfo(db + QLatin1String(r.file)).path());
    empty->CreateAndAddModelGroup()->setName(QStringLiteral("Sheds"));
    empty->SaveCollection(db, r.code, nullptr);
    ASSERT_TRUE(QFileInfo::exists(db + QLatin1String(r.file)));
    EXPECT_EQ(Groups(r.code), QStringList{"Sheds"});
  }
}

TEST_F(WindLibrariesTest, AJobTakesTheDefaultModelsOfItsCountry) {
  for (MaterialCodeTypeSet code : {mct_NewZealand, mct_Australia}) {
    VeskModelClass job(nullptr);
    job.modelSystemData()->setMaterialCodeType(code);
    std::unique_ptr<ViviDaviModelClass> model =
        LoadWindModelFile(&job, db, folder, nullptr, nullptr, QStringLiteral("Job"));
    // An ASSERT, since the path check below goes through this pointer.
    ASSERT_NE(model->commonModelCollection(), nullptr);
    EXPECT_TRUE(model->commonModelCollection()->dataPath().endsWith(
        code == mct_NewZealand ? QStringLiteral("/NewZealand/") : QStringLiteral("/Australia/")))
        << model->commonModelCollection()->dataPath().toStdString();
  }
}

TEST_F(WindLibrariesTest, ALibraryBefore3061HandsItsDefaultModelsToBothCountries) {
  const QString shared = db + QStringLiteral("ViviDaviDefaultModels/");
  ASSERT_TRUE(QDir().mkpath(shared));
  ASSERT_TRUE(WriteFileBytes(shared + QStringLiteral("R1.3WND"), QByteArray("model")));
  // The version that needs no upgrade goes first: once the 3060 library has been loaded the copies
  // exist, and their absence could no longer be tested.
  WriteLibrary(3061);
  Load();
  EXPECT_FALSE(QFileInfo::exists(shared + QStringLiteral("Australia/R1.3WND")));
  EXPECT_EQ(Groups(mct_NewZealand), QStringList());

  // One version lower, the same library has its model file copied into both country folders and
  // its group into both country files. The second write replaces the 3061 library.
  WriteLibrary(3060);
  std::unique_ptr<ViviDaviModelClass> model = Load();
  for (const char* country : {"Australia/", "NewZealand/"})
    EXPECT_EQ(ReadFileBytes(shared + QLatin1String(country) + QStringLiteral("R1.3WND")), QByteArray("model"))
        << country;
  EXPECT_EQ(Groups(mct_NewZealand), QStringList{"Roof"});
  EXPECT_EQ(Groups(mct_Australia), QStringList{"Roof"});
  EXPECT_EQ(model->commonModelCollection()->numberOfModelGroups(), 1);  // the Australian file, the job's
  // The library was saved as current: a second opening copies nothing again.
  Load();
  EXPECT_EQ(Groups(mct_Australia), QStringList{"Roof"});
}

TEST_F(WindLibrariesTest, OldLibraryMarksBecomeWindModelFilesUnderSafeNames) {
  ViviDaviCommonDataCollectionClass library(nullptr);
  library.SetDataPaths(db, db, QString());
  library.CreateAndAddModelGroup()->setName(QStringLiteral("Sheds"));
  // The names try the rules for file names: "/" cannot stand in a file name and becomes "_", ".."
  // would point to the parent folder, and "a_b" equals "A_B" when case is ignored, so it gets " 1"
  // added.
  for (const char* name : {"A/B", "..", "a_b", "Lost"}) {
    VeskMemberClass* old = library.CreateAndAddMember();
    old->setName(QString::fromLatin1(name));
    old->setDescription(QStringLiteral("from %1").arg(QLatin1String(name)));
    // No group "Gone" is made in this library, so the mark "Lost" has nowhere to go.
    old->setModelGroupName(QString::fromLatin1(name) == QLatin1String("Lost") ? QStringLiteral("Gone")
                                                                              : QStringLiteral("Sheds"));
    // Set so that the model file can be shown to hold the old mark's data and not just its name.
    static_cast<ViviDaviMemberClass*>(old)->setBuildingType(bt_Free_Wall);
  }
  library.UpdateToVersion30(nullptr, nullptr);
  const VeskMemberModelGroupClass* sheds = library.GetModelGroupByName(QStringLiteral("Sheds"));
  // ".." is refused, "Lost" has no group; "a_b" would be the file of "A/B".
  ASSERT_EQ(sheds->numberOfMemberModels(), 2);
  EXPECT_EQ(sheds->GetMemberModel(1)->name(), QStringLiteral("A_B"));
  EXPECT_EQ(sheds->GetMemberModel(2)->name(), QStringLiteral("a_b 1"));
  const QString models = db + QStringLiteral("ViviDaviDefaultModels/");
  QStringList files = QDir(models).entryList(QDir::Files);
  // The sort respects case, so "A_B" comes before "a_b 1" whatever order the folder lists them in.
  files.sort();
  EXPECT_EQ(files, (QStringList{"A_B.3WND", "a_b 1.3WND"}));
  // The file opens as an ordinary wind model without a job and without a database path. Its
  // description still says "from A/B": only the name was changed, not the text.
  std::unique_ptr<ViviDaviModelClass> model =
      LoadWindModelFile(nullptr, QString(), models, nullptr, nullptr, QStringLiteral("A_B"));
  ASSERT_EQ(model->numberOfMembers(), 1);
  EXPECT_EQ(model->GetWindMember(1)->buildingType(), bt_Free_Wall);
  EXPECT_EQ(model->GetWindMember(1)->description(), QStringLiteral("from A/B"));
}

TEST_F(WindLibrariesTest, ADamagedLibraryIsToldAndNeverWrittenOver) {
  const QString file = db + QStringLiteral("ViviDaviCommonData.3dta");
  ASSERT_TRUE(WriteFileBytes(file, QByteArray("<damaged")));
  // The load has to fail outright. Going on with an empty library would let a later save replace
  // the user's damaged but perhaps recoverable file.
  EXPECT_ANY_THROW(Load());
  EXPECT_EQ(ReadFileBytes(file), QByteArray("<damaged"));
  ASSERT_EQ(VeskHeadlessMessages().informations().size(), 1);
  EXPECT_TRUE(VeskHeadlessMessages().informations()[0].contains(QStringLiteral("System File")));
}

}  // namespace
