// The job model: opening a job folder, its file and settings, the module
// files and their folders, and the translations of older files.
#include "../../../core/tests/UnderFilePermissions.h"
#include "JobTestSupport.h"
#include "VeskClientCollection.h"
#include "VeskCommonModel.h"
#include "VeskExceptions.h"
#include "VeskFileWriter.h"
#include "VeskJob.h"
#include "VeskJobFiles.h"
#include "VeskModel.h"
#include "VeskTimberMaterialCollection.h"
#include "VeskXMLWriter.h"
#include "VeskZip.h"

#include <random>

#include <unistd.h>

using namespace job_test;

namespace {

// Stand-ins for the report summary classes, which report printing owns:
// the group keeps the report types it was given.
class VeskReportSummaryGroupClass : public VeskObjectClass {
  VESK_CLASS(VeskReportSummaryGroupClass)
 public:
  using VeskObjectClass::VeskObjectClass;
  // The two report types are kept as read; an attribute of another name goes on to the base class.
  // A group without one of them in its XML leaves that string null.
  void RestoreAttribute(const QString& name, const QString& value) override {
    if (name == QLatin1String("ReportType"))
      reportType = value;
    else if (name == QLatin1String("FormReportType"))
      formReportType = value;
    else
      VeskObjectClass::RestoreAttribute(name, value);
  }
  QString reportType, formReportType;
};
class VeskReportSummaryClass : public VeskObjectClass {
  VESK_CLASS(VeskReportSummaryClass)
 public:
  using VeskObjectClass::VeskObjectClass;
  // Takes ownership of the child and files it in `groups`, without a check of its class. The
  // report type test relies on its XML nesting just group elements when it casts item 1 to the
  // group class.
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override { groups.Add(std::move(child)); }
  VeskObjectListClass groups;
};
// A module model with a file of its own, as each built module has.
class FootingStandInClass : public VeskCommonModelClass {
  VESK_CLASS(FootingStandInClass)
 public:
  using VeskCommonModelClass::VeskCommonModelClass;
  // The extension gives the saved file its name: with the base name "Job", the footing model is
  // written as Job.3FOT.
  QString dataExtensionXML() const override { return QStringLiteral(".3FOT"); }
};
VESK_CLASS_IMPL(FootingStandInClass, VeskCommonModelClass)
VESK_CLASS_IMPL(VeskReportSummaryGroupClass, VeskObjectClass)
VESK_CLASS_IMPL(VeskReportSummaryClass, VeskObjectClass)

class JobModelTest : public JobFolderTest {
 protected:
  // The base set-up comes first, since it provides the folders and settings used here. Each test
  // then starts with a job folder that holds the job file Job.3VJB and no job model file.
  void SetUp() override {
    JobFolderTest::SetUp();
    // SetUp runs for each test but class registration lasts for the whole process, so the flag
    // lets the two classes be registered once.
    static bool registered = false;
    if (!registered) {
      registered = true;
      VeskObjectClass::RegisterClass(VeskReportSummaryClass::StaticClassInfo());
      VeskObjectClass::RegisterClass(VeskReportSummaryGroupClass::StaticClassInfo());
    }
    job = std::make_unique<VeskJobClass>(nullptr);
    job->setName(QStringLiteral("Job"));
    // The path has no extension: the save adds .3VJB itself, as the folder listings in the tests
    // show.
    job->SaveToFile(jobFolder + QStringLiteral("Job"), nullptr);
  }
  // Reads the folder afresh and gives the caller a model of its own, so a second call shows what
  // really reached the disk. The calls share the fixture's job and settings, which are lent as raw
  // pointers.
  std::unique_ptr<VeskModelClass> Open(bool useWorkingFolder = false, const QString& working = QString()) {
    return LoadJobModel(useWorkingFolder, dataBase, working, settings.get(), job.get(), nullptr, QStringLiteral("Job"),
                        jobFolder);
  }
  std::unique_ptr<VeskJobClass> job;
};

}  // namespace

TEST_F(JobModelTest, AFolderWithOnlyTheJobFileOpensWithEmptyModels) {
  auto model = Open();
  for (const VeskJobModuleInfo& info : JobModuleTable()) {
    SCOPED_TRACE(info.propertyName);
    VeskCommonBaseModelClass* module = model->moduleModel(info.module);
    // An assertion, not an expectation, because the next checks read through the pointer.
    ASSERT_NE(module, nullptr);
    EXPECT_EQ(module->parent(), model.get());
    EXPECT_EQ(module->dataPath(), jobFolder);
  }
  EXPECT_EQ(model->modelSystemData()->materialCodeType(), mct_Australia);
  EXPECT_DOUBLE_EQ(model->modelSystemData()->allowableStress(), 1.0);
  EXPECT_EQ(model->modelSystemData()->stateType(), st_Vic);
  // Filling in defaults and writing the first file doesn't count as an edit, so a job that was
  // just opened has nothing to save.
  EXPECT_FALSE(model->modified());
  // The user, not the company: two users of one company are told apart.
  EXPECT_EQ(model->currentUserName(), QStringLiteral("Ann Smith"));
  // The empty name marks a model that was made because there was no file; the second opening,
  // which reads one, gives "Job".
  EXPECT_EQ(model->name(), QString());
  ASSERT_TRUE(QFileInfo::exists(Job(".3MOD")));
  EXPECT_TRUE(ValidateDataFile(Job(".3MOD"), nullptr));
  // Only the job model's file: no module file is written.
  EXPECT_EQ(Names(jobFolder), (QStringList{QStringLiteral("Job.3MOD"), QStringLiteral("Job.3VJB")}));

  // Opened again, the file is read and the job model is named after the job.
  auto again = Open();
  EXPECT_EQ(again->name(), QStringLiteral("Job"));
  // 3064 is the version the first opening wrote, and the highest one accepted: the refusal test
  // below uses 3065 as too new.
  EXPECT_EQ(again->versionNumber(), 3064);
}

TEST_F(JobModelTest, AReadOnlyFolderOpensWithoutWriting) {
  SetReadOnly(jobFolder, true);
  auto model = Open();
  EXPECT_NE(model->compModel(), nullptr);
  // In a writable folder the same call creates Job.3MOD. Here that write is skipped without an
  // exception, and the module models are still built.
  EXPECT_FALSE(QFileInfo::exists(Job(".3MOD")));
}

TEST_F(JobModelTest, AJobModelFileThatCannotBeReadIsRefusedAndKept) {
  struct Case {
    const char* what;
    QString text;
    bool unreadable;
  };
  // Each case has one reason to be refused. The childless 3065 file shows that the version check
  // doesn't wait for a child element; the damaged one has an older version, 3060, so its cut-off
  // text alone is at fault; the last is well formed and current, so just its permissions stop it.
  for (const Case& c :
       {Case{"too new", QStringLiteral("<VeskModelClass VersionNumber=\"3065\"><VeskModelSystemDataClass/></VeskModelClass>"), false},
        Case{"too new, no children", QStringLiteral("<VeskModelClass VersionNumber=\"3065\"/>"), false},
        Case{"damaged", QStringLiteral("<VeskModelClass VersionNumber=\"3060\"><VeskModelSys"), false},
        Case{"unreadable", QStringLiteral("<VeskModelClass VersionNumber=\"3064\"/>"), true}}) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(WriteXml(Job(".3MOD"), c.text));
    // Taken before the permissions are dropped, while the file can still be read.
    const QByteArray before = ReadBytes(Job(".3MOD"));
    const auto refused = [&] { EXPECT_THROW(Open(), EVeskException); };
    if (c.unreadable) {
      QFile::setPermissions(Job(".3MOD"), QFile::Permissions());
      // The check is handed over as a callback because permission bits alone don't stop a process
      // that runs as the superuser.
      UnderFilePermissions(refused);
    } else {
      refused();
    }
    // Read and write access must be back before the bytes are compared, and before the next case
    // writes the same file.
    QFile::setPermissions(Job(".3MOD"), QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_EQ(ReadBytes(Job(".3MOD")), before);
  }
}

TEST_F(JobModelTest, OlderReportTypesAreRenamed) {
  struct Case {
    int version;
    const char* attribute;
    const char* stored;
    const char* read;
  };
  // The cases sit on either side of each limit: a rename applies at 3013 but not at 3014, the
  // bracing one at 3045 but not at 3046. The name in capitals is translated too, so case doesn't
  // matter there, and the bracing rename covers both attributes.
  for (const Case& c : {Case{3013, "ReportType", "rt_Connection", "rt_Connect"},
                        Case{3013, "ReportType", "RT_DAZADECALCULATION", "rt_DidudiCalculation"},
                        Case{3014, "ReportType", "rt_Connection", "rt_Connection"},
                        Case{3045, "ReportType", "rt_BracingLayout", "rt_BracingFloorLayout"},
                        Case{3045, "FormReportType", "rt_BracingLayout", "rt_BracingFloorLayout"},
                        Case{3046, "ReportType", "rt_BracingLayout", "rt_BracingLayout"}}) {
    SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.version).arg(QString::fromLatin1(c.stored)).toStdString());
    // The first arg call fills %1 with the version. The two-argument call then fills %2 and %3 in
    // one pass, so text put in for one is not searched for the other.
    ASSERT_TRUE(WriteXml(Job(".3MOD"), QStringLiteral("<VeskModelClass VersionNumber=\"%1\"><VeskReportSummaryClass>"
                                                      "<VeskReportSummaryGroupClass %2=\"%3\"/>"
                                                      "</VeskReportSummaryClass></VeskModelClass>")
                                           .arg(c.version)
                                           .arg(QString::fromLatin1(c.attribute), QString::fromLatin1(c.stored))));
    auto model = Open();
    // The cast succeeds only if the reader built the class registered in SetUp from the element's
    // name; another class would give null and end the test at the assertion.
    auto* summary = dynamic_cast<VeskReportSummaryClass*>(model->reportSummary());
    ASSERT_NE(summary, nullptr);
    ASSERT_EQ(summary->groups.count(), 1);
    // Items count from 1, so this is the first and sole group.
    auto* group = static_cast<VeskReportSummaryGroupClass*>(summary->groups.GetItem(1));
    EXPECT_EQ(QString::fromLatin1(c.attribute) == QLatin1String("ReportType") ? group->reportType : group->formReportType,
              QString::fromLatin1(c.read));
  }
}

// The state follows the material code only when the code changes: Queensland survives setting
// Australia again, New Zealand forces st_Nz, and the way back gives st_Vic, not the earlier
// Queensland.
TEST_F(JobModelTest, SettingsFollowTheirRules) {
  VeskModelSystemDataClass data(nullptr);
  data.setStateType(st_Qld);
  data.setMaterialCodeType(mct_Australia);  // unchanged: the state stays
  EXPECT_EQ(data.stateType(), st_Qld);
  data.setMaterialCodeType(mct_NewZealand);
  EXPECT_EQ(data.stateType(), st_Nz);
  data.setMaterialCodeType(mct_Australia);
  EXPECT_EQ(data.stateType(), st_Vic);

  // Lists the attributes in the order they are saved, so the expected strings fix that order as
  // well. `data` is captured by reference, and each call shows its values at that moment.
  auto attributes = [&] {
    VeskXMLAttributes a;
    data.SaveXMLAttributes(a);
    QStringList parts;
    for (const auto& [n, v] : a.items()) parts << n + QLatin1Char('=') + v;
    return parts.join(QLatin1Char(';'));
  };
  VeskModelSystemDataClass fresh(nullptr);
  // Stress is compared with a tolerance: 1.0000005 is 5e-7 from the default 1.0 and counts as no
  // change, while 1.00001 further down, 1e-5 away, is kept and saved.
  fresh.setAllowableStress(1.0000005);
  EXPECT_FALSE(fresh.modified());
  // Set in the field directly, past the setter that would have ignored it, so it is the saving
  // code's own comparison that is tested. Code and state are back at their defaults here, hence
  // the empty result.
  data.modelSystemData.AllowableStress = 1.0000005;
  EXPECT_EQ(attributes(), QString());
  data.setAllowableStress(1.00001);
  data.setMaterialCodeType(mct_NewZealand);
  // StateType appears though no line set it here: it came with the change of material code.
  EXPECT_EQ(attributes(), QStringLiteral("MaterialCodeType=mct_NewZealand;AllowableStress=1.00001;StateType=st_Nz"));

  // Saved in the job model's file and read back.
  auto model = Open();
  model->modelSystemData()->setMaterialCodeType(mct_NewZealand);
  model->SaveToFile(jobFolder + QStringLiteral("Job"), nullptr);
  // The temporary model lives until the end of the full expression, so the chained pointer stays
  // valid for the comparison.
  EXPECT_EQ(Open()->modelSystemData()->stateType(), st_Nz);
}

TEST_F(JobModelTest, OnlyModifiedModuleModelsAreSaved) {
  auto model = Open();
  // The model takes ownership of the new footing model, which replaces the one made by Open and
  // has a file extension of its own.
  model->setModuleModel(jm_Foot, std::make_unique<FootingStandInClass>(model.get()));
  model->SaveToFileAll(jobFolder + QStringLiteral("Job"), nullptr);
  EXPECT_EQ(Names(jobFolder), (QStringList{QStringLiteral("Job.3MOD"), QStringLiteral("Job.3VJB")}));
  model->windModel()->setName(QStringLiteral("Wind"));  // no module of its own yet: no file
  model->footModel()->setName(QStringLiteral("Footings"));
  // Setting the name is enough to mark the module modified, and that flag is what makes the next
  // save write Job.3FOT.
  ASSERT_TRUE(model->footModel()->modified());
  model->SaveToFileAll(jobFolder + QStringLiteral("Job"), nullptr);
  EXPECT_EQ(Names(jobFolder),
            (QStringList{QStringLiteral("Job.3FOT"), QStringLiteral("Job.3MOD"), QStringLiteral("Job.3VJB")}));
  // The save clears the flag, so another save without an edit would pass this module by.
  EXPECT_FALSE(model->footModel()->modified());
}

// The job's files on a disk that refuses them: the job, its clients, the job
// model and a modified module model each keep their edit and their file,
// and the next save writes them all.
TEST_F(JobModelTest, AFailedWriteKeepsTheJobAndItsModelsToSaveAgain) {
  auto model = Open();
  model->setModuleModel(jm_Foot, std::make_unique<FootingStandInClass>(model.get()));
  const QString base = jobFolder + QStringLiteral("Job");
  // This local job hides the fixture's member, which is the one Open passed to the model. Both
  // save to the same file name.
  VeskJobClass job(nullptr);
  job.setName(QStringLiteral("Job"));
  // The same four saves run three times in this test: here for a baseline on disk, then with
  // writes refused, then normally. They cover the job model, its modified modules, the job, and
  // the job's common collections with its clients.
  model->SaveToFile(base, nullptr);
  model->SaveToFileAll(base, nullptr);
  job.SaveToFile(base, nullptr);
  job.SaveCommonCollections(jobFolder, nullptr);
  const auto files = [&] {
    QStringList contents;
    for (const QString& name : Names(jobFolder)) {
      QFile f(jobFolder + name);
      // Hex keeps binary contents comparable as text, and lets the end of the test search for an
      // edit's exact bytes.
      contents << name + QLatin1Char('=') + QString::fromLatin1(f.open(QIODevice::ReadOnly) ? f.readAll().toHex() : "");
    }
    return contents;
  };
  const QStringList before = files();

  model->setName(QStringLiteral("Edited job model"));
  model->footModel()->setName(QStringLiteral("Edited footings"));
  job.setRefNo(QStringLiteral("Edited ref"));
  job.clientCollection()->CreateAndAddClientData(cdt_Client)->setName(QStringLiteral("Edited client"));
  ASSERT_TRUE(model->modified() && model->footModel()->modified() && job.modified());
  // Recorded rather than assumed: the check after the refused saves is that the flag hasn't moved,
  // whatever it was.
  const bool clientsModified = job.clientCollection()->modified();
  int refused = 0;
  {
    // Takes the place of the file writer until the closing brace. Each write is counted and
    // answered with an error text, which the save turns into EFileWriteError; the object must be
    // gone before the later saves can succeed.
    const VeskFileWriterInUse full([&](const QString&, const QByteArray&) {
      ++refused;
      return QStringLiteral("No space left on device");
    });
    EXPECT_THROW(model->SaveToFileAll(base, nullptr), EFileWriteError);
    EXPECT_THROW(model->SaveToFile(base, nullptr), EFileWriteError);
    EXPECT_THROW(job.SaveToFile(base, nullptr), EFileWriteError);
    EXPECT_THROW(job.SaveCommonCollections(jobFolder, nullptr), EFileWriteError);
  }
  // One refused write for each of the four calls: each save got as far as writing, and stopped at
  // its first failure.
  EXPECT_EQ(refused, 4);
  EXPECT_TRUE(model->modified());
  EXPECT_TRUE(model->footModel()->modified());
  EXPECT_TRUE(job.modified());
  EXPECT_EQ(job.clientCollection()->modified(), clientsModified);
  // Compares names and contents, so a file cut short, emptied or left over by a refused save would
  // show.
  EXPECT_EQ(files(), before);

  model->SaveToFileAll(base, nullptr);
  model->SaveToFile(base, nullptr);
  job.SaveToFile(base, nullptr);
  job.SaveCommonCollections(jobFolder, nullptr);
  EXPECT_FALSE(model->modified() || model->footModel()->modified() || job.modified());
  const QString saved = files().join(QLatin1Char('\n'));
  for (const char* edit : {"Edited job model", "Edited footings", "Edited ref", "Edited client"}) {
    const QString text = QString::fromLatin1(edit);
    // The names are stored as UTF-16, two bytes for each code unit, hence size() * 2. On a
    // little-endian machine "E" is searched for as 4500.
    const QByteArray utf16(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    EXPECT_TRUE(saved.contains(QString::fromLatin1(utf16.toHex()))) << edit;
  }
}

TEST_F(JobModelTest, ModuleFilesComeFromTheWorkingFolderWhenThere) {
  const QString working = root.path() + QStringLiteral("/working/");
  ASSERT_TRUE(QDir().mkpath(working));
  ASSERT_TRUE(WriteXml(working + QStringLiteral("Job.3NBM"), QStringLiteral("<VeskBaseModelClass/>")));
  // Version 3065 would be refused if it were read, so the opening below succeeds only because this
  // copy is ignored.
  ASSERT_TRUE(WriteXml(working + QStringLiteral("Job.3MOD"), QStringLiteral("<VeskModelClass VersionNumber=\"3065\"/>")));
  auto model = Open(true, working);  // the job model's file is always the job folder's
  EXPECT_EQ(model->compModel()->dataPath(), working);
  // The choice is made for each module: the working folder has no file for the wind model, which
  // therefore falls back to the job folder.
  EXPECT_EQ(model->windModel()->dataPath(), jobFolder);
  // With the flag off the working folder is passed over, even though its path is given and a
  // module file is there.
  EXPECT_EQ(Open(false, working)->compModel()->dataPath(), jobFolder);
}

TEST_F(JobModelTest, RestoringFromABackupReplacesTheCurrentModelOnly) {
  auto model = Open();
  const QString backup = JobBackupFolder(jobFolder, QStringLiteral("Job"), 1);
  ASSERT_TRUE(QDir().mkpath(backup));
  // A fixed seed gives the same letters on each run, so the archive's contents don't vary.
  std::mt19937 random(3);
  QString name;
  for (int i = 0; i < 2000; ++i) name += QChar(u'a' + char16_t(random() % 26));  // a backup worth packing
  for (const char* e : {".3NBM", ".3WND"})
    ASSERT_TRUE(WriteXml(backup + QStringLiteral("/Job") + QString::fromLatin1(e),
                         QStringLiteral("<VeskBaseModelClass Name=\"%1\"/>").arg(name)));
  ASSERT_TRUE(PackJobArchive(backup, QStringLiteral("Job"), false, true));
  // Packing removed the loose files, so the restores below have to unpack the archive to find the
  // models.
  ASSERT_EQ(Names(backup), QStringList{QStringLiteral("Job.zip")});

  // The framing plan refreshes its designed spans from restored marks (the
  // bracing library is not linked here: a counting step stands in for it).
  static int planRefreshes = 0;
  // The counter is static so that the lambda needs no capture, and so that it still exists if the
  // registered step runs after this test has returned.
  RegisterJobModuleModel(jm_Bracing, nullptr, nullptr, [](VeskModelClass*, VeskSystemDataClass*) { ++planRefreshes; });
  planRefreshes = 0;

  // After the restore these two pointers are just compared with the new ones, never read through.
  VeskCommonBaseModelClass* oldComp = model->compModel();
  VeskCommonBaseModelClass* oldWind = model->windModel();
  // With false as its first argument, RestoreModels replaces the current model alone, so this line
  // decides which one that is.
  model->setCurrentModel(oldComp);
  model->RestoreModels(false, dataBase, settings.get(), nullptr, QStringLiteral("Job"), backup);
  EXPECT_EQ(planRefreshes, 1);
  EXPECT_NE(model->compModel(), oldComp);
  // The current model has to move to the replacement, or it would still point at the old object.
  EXPECT_EQ(model->currentModel(), model->compModel());
  // What was restored isn't in the job's own file yet. Being marked modified, it will be written
  // by the next save of the modules.
  EXPECT_TRUE(model->compModel()->modified());
  EXPECT_EQ(model->compModel()->dataPath(), backup);
  EXPECT_EQ(model->windModel(), oldWind);
  // The backup is packed again.
  EXPECT_EQ(Names(backup), QStringList{QStringLiteral("Job.zip")});

  // With true the wind model is replaced as well, though the computation of the current model
  // hasn't changed; the plan is refreshed once more per call, from 1 to 2.
  model->RestoreModels(true, dataBase, settings.get(), nullptr, QStringLiteral("Job"), backup);
  EXPECT_NE(model->windModel(), oldWind);
  EXPECT_EQ(planRefreshes, 2);
}

TEST_F(JobModelTest, NewJobModelTakesTheSettingsDefaults) {
  settings->systemData.MaterialCodeType = mct_NewZealand;
  settings->systemData.AllowableStress = 1.25;
  auto model = CreateModel(nullptr, settings.get(), nullptr, QStringLiteral("Job"), jobFolder, dataBase);
  EXPECT_EQ(model->modelSystemData()->materialCodeType(), mct_NewZealand);
  EXPECT_DOUBLE_EQ(model->modelSystemData()->allowableStress(), 1.25);
  // The defaults are copied without the setter's rule: the code is New Zealand, yet the state
  // stays st_Vic, where setMaterialCodeType would have made it st_Nz.
  EXPECT_EQ(model->modelSystemData()->stateType(), st_Vic);
  EXPECT_EQ(model->libraries().materialCode(), mct_NewZealand);
  EXPECT_EQ(VeskJobLibrariesClass::MaterialFileNames(mct_NewZealand).at(1), QStringLiteral("VeskSteelMaterialNZ.3dta"));
  for (const VeskJobModuleInfo& info : JobModuleTable()) EXPECT_NE(model->moduleModel(info.module), nullptr);
  // A snapshot carries the settings.
  auto copy = model->Duplicate(nullptr);
  EXPECT_EQ(static_cast<VeskModelClass*>(copy.get())->modelSystemData()->materialCodeType(), mct_NewZealand);
}

TEST_F(JobModelTest, MaterialLibrariesComeFromTheDatabaseAndAreReplacedOnReload) {
  // A New Zealand job with only the Australian file and the combined file of
  // older versions takes the combined one.
  for (const char* name : {"VeskTimberMaterial.3dta", "VeskMaterial.3dta"}) {
    // Each library holds one material named after its own file, so the name found after loading
    // tells which file was read.
    VeskTimberMaterialCollectionClass library(nullptr);
    library.CreateAndAddMaterial()->setName(QString::fromLatin1(name));
    library.SaveToFile(dataBase + QString::fromLatin1(name), nullptr);
  }
  settings->systemData.MaterialCodeType = mct_NewZealand;
  auto model = CreateModel(nullptr, settings.get(), nullptr, QStringLiteral("Job"), jobFolder, dataBase);
  VeskMaterialCollectionClass* libraries = model->materialLibraries();
  ASSERT_TRUE(libraries);
  EXPECT_EQ(model->materialCollection(), libraries);
  EXPECT_EQ(libraries->parent(), model.get());
  ASSERT_EQ(libraries->timberCollection()->numberOfMaterials(), 1);
  EXPECT_EQ(libraries->timberCollection()->GetMaterial(1)->name(), QStringLiteral("VeskMaterial.3dta"));
  // No line above adds a lamination, yet the loaded library has six.
  EXPECT_EQ(libraries->timberCollection()->numberOfLaminations(), 6);

  // Saving writes the job's own file; a reload takes it in a new holder.
  model->SaveJobLibraries(nullptr);
  // The library was read from the combined file but is saved under the New Zealand name, which the
  // reload then prefers.
  EXPECT_TRUE(QFileInfo::exists(dataBase + QStringLiteral("VeskTimberMaterialNZ.3dta")));
  // `libraries` points at the holder being replaced, so the checks below ask the model again.
  model->LoadJobLibraries(dataBase, false, settings.get(), nullptr);
  EXPECT_NE(model->materialLibraries(), nullptr);
  EXPECT_EQ(model->materialLibraries()->parent(), model.get());
  EXPECT_EQ(model->materialLibraries()->timberCollection()->fileName(), QStringLiteral("VeskTimberMaterialNZ.3dta"));
  // The material still bears the combined file's name, which shows that its contents were carried
  // over into the new file.
  EXPECT_EQ(model->materialLibraries()->timberCollection()->GetMaterial(1)->name(), QStringLiteral("VeskMaterial.3dta"));
}

TEST_F(JobModelTest, RevisionsLiveInTheJobModelFile) {
  auto model = Open();
  VeskRevisionClass* r1 = model->CreateAndAddRevision();
  EXPECT_EQ(r1->number(), 1);
  EXPECT_TRUE(model->modified());
  r1->setName(model->GetNextRevisionName(QStringLiteral("R")));
  model->CreateAndAddRevision()->setName(QStringLiteral("r_2"));
  EXPECT_EQ(r1->name(), QStringLiteral("R_1"));
  // The highest number in use decides, and the prefix is matched without regard to case: "r_2"
  // counts, so the next is R_3.
  EXPECT_EQ(model->GetNextRevisionName(QStringLiteral("R")), QStringLiteral("R_3"));
  // Finding a revision by name does regard case, unlike the numbering above: "R_2" doesn't find
  // "r_2".
  EXPECT_EQ(model->GetRevisionByName(QStringLiteral("R_2")), nullptr);
  EXPECT_EQ(static_cast<IVeskJobModelServices*>(model.get())->GetRevisionByName(QStringLiteral("R_1")), r1);
  // Line breaks are held as character codes, #13 and #10, and become a real CR LF only in
  // GetDecodedDescription, after the file has been read back.
  r1->setDescription(QStringLiteral("first#13#10second"));

  // Undo of the revision editors: the list as it was.
  VeskMemoryStream stream;
  model->SaveItUndoRedoRevisions(stream);
  model->RemoveRevision(r1);
  EXPECT_EQ(model->numberOfRevisions(), 1);
  model->RestoreItUndoRedoRevisions(stream);
  // The restore replaces the list instead of adding to it: one revision was left and two were in
  // the stream, and the result is two, not three. The first is then looked up afresh, not through
  // r1, which was removed.
  ASSERT_EQ(model->numberOfRevisions(), 2);
  EXPECT_EQ(model->GetRevision(1)->name(), QStringLiteral("R_1"));

  model->SaveToFile(jobFolder + QStringLiteral("Job"), nullptr);
  auto again = Open();
  ASSERT_EQ(again->numberOfRevisions(), 2);
  EXPECT_EQ(again->GetRevision(1)->GetDecodedDescription(), QStringLiteral("first\r\nsecond"));
  EXPECT_EQ(again->GetRevision(2)->name(), QStringLiteral("r_2"));
  auto copy = again->Duplicate(nullptr);
  EXPECT_EQ(static_cast<VeskModelClass*>(copy.get())->numberOfRevisions(), 2);
}
