// The load model's files: the ".3NLD" model and the older names it is read
// from, the old ini ".LDS", the translations of older versions, the library
// files of the default models, and the job road to the beam/column members.
#include <QFileInfo>
#include <QRegularExpression>

#include "LoadTestSupport.h"
#include "VeskCompMember.h"
#include "VeskCompMemberUDLoad.h"
#include "VeskCompModel.h"
#include "VeskExceptions.h"
#include "VeskJobModules.h"
#include "VeskLoadCommonDataCollection.h"
#include "VeskLoadModelLoad.h"
#include "VeskModel.h"

namespace {

using load_test::LoadTest;

// Writes load files into the test folder, in the current form or made to look older, and opens
// them again through the module's own loader.
class LoadModelFileTest : public LoadTest {
 protected:
  // Gives the model as it stands after both loading and fixing up. Exceptions are not caught here,
  // so a test can expect them from the call.
  std::unique_ptr<VeskLoadModelClass> Load(const QString& name = QStringLiteral("Job")) {
    std::unique_ptr<VeskLoadModelClass> m = LoadLoadModel(nullptr, db, folder, nullptr, nullptr, name);
    m->FixUpAfterLoading(db, nullptr, true, nullptr);
    return m;
  }
  // The model as a file of that version under that extension.
  void WriteAs(const QString& extension, int version, const QString& edit = QString(),
               const QString& with = QString()) {
    // Both byte arrays are temporaries that last to the end of this statement, and fromUtf16
    // copies the characters, so the text does not depend on them afterwards.
    QString text = QString::fromUtf16(reinterpret_cast<const char16_t*>(model->SaveToBytes(nullptr).constData()),
                                      model->SaveToBytes(nullptr).size() / 2);
    // Changes every version number in the text but nothing else: the content keeps today's names.
    // A test of an older name has to put it in through edit and with.
    text.replace(QRegularExpression(QStringLiteral("VersionNumber=\"\\d+\"")),
                 QStringLiteral("VersionNumber=\"%1\"").arg(version));
    if (!edit.isEmpty()) text.replace(edit, with);
    WriteXml(folder + QStringLiteral("Job") + extension, text);
  }
  static QStringList Marks(const VeskLoadModelClass& m) {
    QStringList out;
    for (int i = 1; i <= m.numberOfMembers(); ++i) out << m.GetLoadMemberAt(i)->markName();
    return out;
  }
};

// The files pile up in the folder from the lowest rank to the highest, and none is removed. The
// mark read back therefore shows which file won: with Job.LDS and Job.3LD both there, it is 3LD.
TEST_F(LoadModelFileTest, TheNewestFileNameIsTakenFirstAndTheIniFileLast) {
  // Each file names its mark after its own kind.
  WriteIni(folder + QStringLiteral("Job.LDS"), QStringLiteral("[Marks]\nLDS=0\n[LDS]\nDescription=ini\n"));
  EXPECT_EQ(Marks(*Load()), QStringList{"LDS"});
  // The order matters: each extension must outrank those before it, or the loader would go on
  // reading an earlier file and the check of that round would fail.
  const char* const extensions[] = {".3LD", ".3LDS", ".3NLD"};
  for (const char* extension : extensions) {
    model->ClearAllMembers();
    // Stepping one character on drops the dot, so ".3LD" gives the mark name "3LD".
    AddMark(QString::fromLatin1(extension + 1), lt_Roof);
    WriteAs(QString::fromLatin1(extension), ModelVersionTable::Newest);
    EXPECT_EQ(Marks(*Load()), QStringList{QString::fromLatin1(extension + 1)}) << extension;
  }
  EXPECT_TRUE(Shown().isEmpty()) << Shown().join(QLatin1Char('|')).toStdString();
}

TEST_F(LoadModelFileTest, AModelSavesAsItsOwnFileAndReopensIdentical) {
  VeskLoadMemberClass* r = AddMark(QStringLiteral("R1"), lt_Roof);
  r->setDescription(QStringLiteral("Tiled roof"));
  r->setPitch(25);
  r->setLiveLoadAdd(QStringLiteral("RLL"));
  AddDead(r, QStringLiteral("Concrete tiles"), 0.53, true);
  r->CreateAndAddLiveLoad()->setMagnitude(QStringLiteral("-0.9 0.3"));
  AddMark(QStringLiteral("W1"), lt_Wall)->setLoadType(QStringLiteral("P"));
  model->SaveToFile(folder + QStringLiteral("Job"), nullptr);
  ASSERT_TRUE(QFileInfo::exists(folder + QStringLiteral("Job.3NLD")));
  auto back = Load();
  EXPECT_EQ(back->GetModelName(), QStringLiteral("Load"));
  EXPECT_EQ(back->GetReportType(), rt_Load);
  ASSERT_EQ(Marks(*back), (QStringList{"R1", "W1"}));
  // Comparing the whole output catches any field that is lost or altered in reading, including
  // those not checked by name.
  EXPECT_EQ(back->SaveToBytes(nullptr), model->SaveToBytes(nullptr));
}

TEST_F(LoadModelFileTest, OlderVersionsTranslateTheirNames) {
  VeskLoadMemberClass* r = AddMark(QStringLiteral("R7"), lt_Roof);
  AddDead(r, QStringLiteral("Tiles"), 0.5)->setLocationType(lt_Wall);
  const QString markAttribute = QStringLiteral("MarkName=\"R7\"");
  // Makes sure the text to be swapped is really there. A replace that finds nothing does so
  // silently, and the next check would then pass without any old name having been read.
  ASSERT_TRUE(QString::fromUtf16(reinterpret_cast<const char16_t*>(model->SaveToBytes(nullptr).constData()),
                                 model->SaveToBytes(nullptr).size() / 2)
                  .contains(markAttribute));
  WriteAs(QStringLiteral(".3NLD"), 3001, markAttribute, QStringLiteral("Mark=\"R7\""));
  EXPECT_EQ(Marks(*Load()), QStringList{"R7"});

  // The older form differs in both the attribute's name and its value, so Location="ll_Floor" must
  // come back as lt_Floor. Floor is neither the wall set above nor the roof a load has by default.
  WriteAs(QStringLiteral(".3NLD"), 3016, QStringLiteral("LocationType=\"lt_Wall\""),
          QStringLiteral("Location=\"ll_Floor\""));
  auto back = Load();
  ASSERT_EQ(back->GetLoadMemberAt(1)->numberOfDeadLoads(), 1);
  EXPECT_EQ(back->GetLoadMemberAt(1)->GetDeadLoad(1)->locationType(), lt_Floor);

  // The same edit one version later is the other side of the limit: the attribute is no longer
  // translated, and the load keeps its default of lt_Roof.
  WriteAs(QStringLiteral(".3NLD"), 3017, QStringLiteral("LocationType=\"lt_Wall\""),
          QStringLiteral("Location=\"ll_Floor\""));
  EXPECT_EQ(Load()->GetLoadMemberAt(1)->GetDeadLoad(1)->locationType(), lt_Roof) << "from 3017 the name is not old";

  // A file one version ahead of the newest known is refused by an exception rather than read in
  // part.
  WriteAs(QStringLiteral(".3NLD"), ModelVersionTable::Newest + 1);
  EXPECT_THROW(Load(), EWrongVersionNumberException);
}

TEST_F(LoadModelFileTest, AnIniFileGivesItsMarksInOrderEachFromItsOwnSection) {
  // R1 in the versioned layout, R2 in the oldest; the location of R2 is a
  // wall (1), of R1 an unknown value, so a roof.
  WriteIni(folder + QStringLiteral("job.lds"),
           QStringLiteral("[Marks]\nR1=7\nR2=1\n"
                          "[R1]\nDescription=Roof one\nPitch=22.5\nLiveLoad=RLL\nNotes1=first\nNotes2=second\n"
                          "VersionNumber=1\nNumberOfDeadLoads=2\nNumberOfLiveLoads=1\n"
                          "[LDR111CSObjectClass]\nName=tiles\n[LDR11DeadLoadClass]\nDescription=Tiles\nMagnitude=0.53\n"
                          "ModifyByPitch=1\n[LDR12DeadLoadClass]\nDescription=Ceiling\nMagnitude=x\n"
                          "[LDR11LiveLoadClass]\nMagnitude=0 0.85\nLocation=1200\n"
                          "[R2]\nDescription=Wall two\nDeadLoad0=Brick__2.1__0\nWindLoadOut=0.7\n"));
  auto m = Load();
  ASSERT_EQ(Marks(*m), (QStringList{"R1", "R2"}));
  VeskLoadMemberClass* r1 = m->GetLoadMemberAt(1);
  EXPECT_EQ(r1->locationType(), lt_Roof);
  EXPECT_EQ(r1->description(), QStringLiteral("Roof one"));
  EXPECT_DOUBLE_EQ(r1->pitch(), 22.5);
  EXPECT_EQ(r1->liveLoadAdd(), QStringLiteral("RLL"));
  // The numbered note lines are joined in order with nothing between them.
  EXPECT_EQ(r1->note(), QStringLiteral("firstsecond"));
  ASSERT_EQ(r1->numberOfDeadLoads(), 2);
  EXPECT_EQ(r1->GetDeadLoad(1)->name(), QStringLiteral("tiles"));
  EXPECT_TRUE(r1->GetDeadLoad(1)->modifyByPitch());
  // Here the magnitude is the letter x, which the versioned layout takes as 0 without complaint.
  EXPECT_DOUBLE_EQ(r1->GetDeadLoad(2)->magnitude(), 0) << "no number keeps 0";
  ASSERT_EQ(r1->numberOfLiveLoads(), 1);
  EXPECT_EQ(r1->GetLiveLoad(1)->location(), QStringLiteral("1200"));
  VeskLoadMemberClass* r2 = m->GetLoadMemberAt(2);
  EXPECT_EQ(r2->locationType(), lt_Wall);
  ASSERT_EQ(r2->numberOfDeadLoads(), 1);
  // The oldest layout packs a dead load into one line split by double underscores: Brick__2.1__0
  // has 2.1 as its second part.
  EXPECT_DOUBLE_EQ(r2->GetDeadLoad(1)->magnitude(), 2.1);
  ASSERT_EQ(r2->numberOfLiveLoads(), 2) << "an outward wind load alone gives two";
  // The place in the list carries the meaning, so the missing first load is kept with an empty
  // text and the outward 0.7 stays second.
  EXPECT_EQ(r2->GetLiveLoad(1)->magnitude(), QString());
  EXPECT_EQ(r2->GetLiveLoad(2)->magnitude(), QStringLiteral("0.7"));
}

TEST_F(LoadModelFileTest, ABrokenIniFileIsReportedOnceAndRaises) {
  // In the oldest layout a magnitude that is no number is an error, unlike in the versioned one,
  // where it becomes 0.
  WriteIni(folder + QStringLiteral("Job.LDS"), QStringLiteral("[Marks]\nR1=0\n[R1]\nDeadLoad0=Brick__heavy__0\n"));
  EXPECT_THROW(Load(), EConvertError);
  // The user gets one message although the exception also goes on to the caller.
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_TRUE(Shown().first().contains(QStringLiteral("cannot be opened"))) << Shown().first().toStdString();
}

TEST_F(LoadModelFileTest, ALibraryBeforeCountryFoldersGivesItsModelsToBothCountriesOnce) {
  // The two versions lie on either side of the limit: 3060 is moved into the country folders, 3061
  // is left where it is.
  for (int version : {3060, 3061}) {
    SCOPED_TRACE(version);
    // Each round starts from an empty library folder. Country folders left by the first round
    // would otherwise make the second look as if it had moved its files too.
    QDir(db).removeRecursively();
    QDir().mkpath(db + QStringLiteral("VeskLoadDefaultModels"));
    auto library = std::make_unique<VeskLoadCommonDataCollectionClass>(nullptr);
    library->SetModelGroupDefaults();
    library->baseModelData.VersionNumber = version;
    QString text = QString::fromUtf16(reinterpret_cast<const char16_t*>(library->SaveToBytes(nullptr).constData()),
                                      library->SaveToBytes(nullptr).size() / 2);
    text.replace(QRegularExpression(QStringLiteral("VersionNumber=\"\\d+\"")),
                 QStringLiteral("VersionNumber=\"%1\"").arg(version));
    WriteXml(db + QStringLiteral("VeskLoadCommonData.3dta"), text);
    // The content is no model at all; only the file's presence in the two country folders is
    // checked.
    WriteXml(db + QStringLiteral("VeskLoadDefaultModels/Roof one.3NLD"), QStringLiteral("x"));
    model->LoadCommonCollections(model.get(), db, true, nullptr, nullptr);
    const QString nz = db + QStringLiteral("VeskLoadDefaultModels/NewZealand/");
    const QString au = db + QStringLiteral("VeskLoadDefaultModels/Australia/");
    const bool moved = version < 3061;
    EXPECT_EQ(QFileInfo::exists(nz + QStringLiteral("VeskLoadCommonModelDataNZ.3dta")), moved);
    EXPECT_EQ(QFileInfo::exists(au + QStringLiteral("VeskLoadCommonModelData.3dta")), moved);
    EXPECT_EQ(QFileInfo::exists(nz + QStringLiteral("Roof one.3NLD")), moved);
    EXPECT_EQ(QFileInfo::exists(au + QStringLiteral("Roof one.3NLD")), moved);
    // Counted after the move, so groups taken in twice would show as a larger number.
    if (moved) EXPECT_EQ(model->loadCommonModels()->numberOfModelGroups(), 3);
  }
}

// Takes a whole job through saving and reopening, to see what a beam is offered from the load
// marks.
class LoadJobRoadTest : public LoadModelFileTest {
 protected:
  // A job of a roof mark R1 and a beam B1, saved.
  void SaveJob(double pitch) {
    std::unique_ptr<VeskModelClass> job = CreateModel(nullptr, nullptr, nullptr, QStringLiteral("Job"), folder, db);
    auto* loads = dynamic_cast<VeskLoadModelClass*>(job->loadModel());
    auto* comp = dynamic_cast<VeskCompModelClass*>(job->compModel());
    // A fatal assertion leaves only SaveJob, not the test that called it; it also requires the
    // function to return void.
    ASSERT_NE(loads, nullptr);
    ASSERT_NE(comp, nullptr);
    VeskLoadMemberClass* r1 = loads->CreateAndAddLoadMember();
    r1->setMarkName(QStringLiteral("R1"));
    r1->setPitch(25);
    for (auto [text, magnitude, byPitch] : {std::tuple{"Concrete tiles", 0.53, true}, {"Plasterboard", 0.12, false}})
      AddDead(r1, QString::fromLatin1(text), magnitude, byPitch);
    // Set in the record after the valid 25, because setPitch would refuse the 90 that one test
    // needs in the file.
    r1->loadMemberData.Pitch = pitch;
    comp->CreateAndAddCompMember(false)->setMarkName(QStringLiteral("B1"));
    loads->SetModified();
    comp->SetModified();
    job->SaveToFileAll(folder + QStringLiteral("Job"), nullptr);
    ASSERT_TRUE(QFileInfo::exists(folder + QStringLiteral("Job.3NLD")));
  }
  std::unique_ptr<VeskModelClass> Open() {
    return LoadJobModel(false, db, QString(), nullptr, nullptr, nullptr, QStringLiteral("Job"), folder);
  }
  // Null stands both for a job without the beam/column model and for a missing mark, so callers
  // assert on the result before using it.
  static VeskCompMemberClass* B1(VeskModelClass& job) {
    auto* comp = dynamic_cast<VeskCompModelClass*>(job.compModel());
    return comp ? dynamic_cast<VeskCompMemberClass*>(comp->GetMemberByMarkName(QStringLiteral("B1"))) : nullptr;
  }
};

TEST_F(LoadJobRoadTest, ABeamOfAReopenedJobOffersTheRoofMarkWithItsTotal) {
  EXPECT_EQ(JobModuleInfo(jm_Load).creator, &CreateModuleModelOf<VeskLoadModelClass>);
  // 0.53 / cos 25 + 0.12 = 0.7048 kPa, two decimals: "0.70".
  SaveJob(25);
  std::unique_ptr<VeskModelClass> job = Open();
  auto* loads = dynamic_cast<VeskLoadModelClass*>(job->loadModel());
  ASSERT_NE(loads, nullptr);
  EXPECT_EQ(loads->parent(), job.get());
  VeskCompMemberClass* b1 = B1(*job);
  ASSERT_NE(b1, nullptr);
  const VeskCompMemberUDLoadClass* r1 = b1->GetMemberUDLoadByName(QStringLiteral("R1"));
  ASSERT_NE(r1, nullptr);
  // The beam gets the total as text, already rounded to two decimals, the same form as the first
  // field of the mark's size text.
  EXPECT_EQ(r1->GetUDLoadCase(1)->magnitude(), QStringLiteral("0.70"));
  EXPECT_TRUE(Shown().isEmpty()) << Shown().join(QLatin1Char('|')).toStdString();
}

TEST_F(LoadJobRoadTest, AMarkOfNinetyDegreesIsNamedOnceAndNotHandedOver) {
  SaveJob(90);
  std::unique_ptr<VeskModelClass> job = Open();
  VeskCompMemberClass* b1 = B1(*job);
  ASSERT_NE(b1, nullptr);
  EXPECT_EQ(b1->GetMemberUDLoadByName(QStringLiteral("R1")), nullptr);
  // One message for the whole opening, and it must name the mark, as the next line checks.
  ASSERT_EQ(Shown().size(), 1) << Shown().join(QLatin1Char('|')).toStdString();
  EXPECT_TRUE(Shown().first().contains(QStringLiteral("R1")));
  auto* loads = dynamic_cast<VeskLoadModelClass*>(job->loadModel());
  // Leaving the mark out of the beam's list must not alter it: the load model still holds the
  // pitch as it was read.
  EXPECT_DOUBLE_EQ(loads->GetLoadMemberAt(1)->pitch(), 90) << "what the file holds is kept";
}

}  // namespace
