/*
 * Checks how the beam/column model and its libraries are opened from a job folder and a database
 * folder: which file is taken, how older files are brought up to date and what refused input
 * leaves behind. The fixture supplies both folders as temporary ones; a test puts files there,
 * runs a loader or fix-up, then compares the model, the files on disk and the recorded messages.
 * Those messages are shared between tests, so SetUp clears them, and answers to dialogs have to be
 * queued before the load that asks for them. Several tests run the same data just below and just
 * at a version bound, because the update steps hang on it.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "../legacy/LegacyBytes.h"
#include "../legacy/LegacyFormListings.h"
#include "../support/CompTestJob.h"
#include "BeamColumnTestSupport.h"
#include "VeskCompCommonDataCollection.h"
#include "VeskCompCommonModelCollection.h"
#include "VeskCompModel.h"
#include "VeskCompFrameModel.h"
#include "VeskCompMember.h"
#include "VeskCompMemberLoad.h"
#include "VeskCompMemberLoadCollection.h"
#include "VeskCompMemberRestraint.h"
#include "VeskCompModelLoad.h"
#include "VeskExceptions.h"
#include "VeskFileUtils.h"
#include "VeskJobModules.h"
#include "VeskMemberModel.h"
#include "VeskMemberSchedule.h"
#include "VeskMessages.h"
#include "VeskModel.h"
#include "VeskCompSystemData.h"
#include "VeskSystemData.h"
#include "VeskViewData.h"

namespace {

using legacy_test::Bytes;
using legacy_test::ReadFileBytes;
using legacy_test::WriteFileBytes;

// Both paths end in a slash, since file and folder names are appended to them as plain text. gtest
// makes a new fixture object for each test, and the temporary folders go with it, so no file
// passes from one test to the next.
class CompModelLoadTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { beamcolumn_test::RegisterAll(); }
  void SetUp() override {
    ASSERT_TRUE(jobDir.isValid());
    ASSERT_TRUE(dbDir.isValid());
    folder = jobDir.path() + QLatin1Char('/');
    db = dbDir.path() + QLatin1Char('/');
    VeskHeadlessMessages().clear();
  }
  // A mark file of that version holding the given marks (deleted when the
  // mark ends in "*").
  void WriteMarkFile(int version, const QStringList& marks, const QString& name = QStringLiteral("Job")) {
    Bytes b;
    // The count in the header takes in deleted marks as well: {"B1", "B9*"} writes 2, then B1 as a
    // live mark and B9, without its star, with the deleted flag set.
    b.Int(version).Int(int(marks.size()));
    for (QString mark : marks) {
      const bool deleted = mark.endsWith(u'*');
      if (deleted) mark.chop(1);
      legacy_test::TimberMark(b, mark.toLatin1().constData(), 0, "1.5", "U", deleted);
    }
    // ASSERT_TRUE may only stand in a function that returns void, which is why this helper gives
    // nothing back.
    ASSERT_TRUE(WriteFileBytes(folder + name + QStringLiteral(".NBM"), b.data()));
  }
  std::unique_ptr<VeskCompModelClass> Load(const QString& name = QStringLiteral("Job")) {
    return LoadCompModelFile(nullptr, db, folder, name, nullptr, nullptr);
  }
  // Live and deleted members are two separate lists, each counted from 1, so the list has to be
  // chosen for the count and for the access alike.
  static QStringList Marks(const VeskCompModelClass& m, bool deleted = false) {
    QStringList marks;
    const int n = deleted ? m.numberOfDeletedMembers() : m.numberOfMembers();
    for (int i = 1; i <= n; ++i) marks << (deleted ? m.GetDeletedMember(i) : m.GetMember(i))->markName();
    return marks;
  }
  static QStringList Schedules(const VeskCompModelClass& m) {
    QStringList names;
    for (int i = 1; i <= m.numberOfMemberSchedules(); ++i) names << m.GetMemberSchedule(i)->name();
    return names;
  }
  QTemporaryDir jobDir, dbDir;
  QString folder, db;
};

// Two neighbouring rows fix a step's bound: 3052 still asks for cus_DefaultData and 3053 does not,
// so that step is for files below 3053. In the same way cus_BasePlates ends at 3060. The steps are
// compared as a list, so their order counts too.
TEST(CompModelUpdateSteps, EachStepRunsBelowItsVersionOnly) {
  using Steps = std::vector<CompModelUpdateStep>;
  struct Row {
    int version;
    Steps steps;
  };
  const Row rows[] = {
      {3021, {cus_AlternativeIndexes, cus_FrameMembers, cus_Notches, cus_DefaultData, cus_BasePlates}},
      {3022, {cus_FrameMembers, cus_Notches, cus_DefaultData, cus_BasePlates}},
      {3024, {cus_Notches, cus_DefaultData, cus_BasePlates}},
      {3052, {cus_DefaultData, cus_BasePlates}},
      {3053, {cus_BasePlates}},
      {3059, {cus_BasePlates}},
      {3060, {}},
      {3064, {}},
  };
  for (const Row& r : rows) EXPECT_EQ(CompModelUpdateSteps(r.version), r.steps) << r.version;
}

TEST_F(CompModelLoadTest, TheNewerModelFileWinsOverTheOlderOne) {
  // The first pass writes ".3NBM". The second writes over it with the mark "3NB" and renames it,
  // so after the loop the folder holds ".3NB" alone. mid(1) drops the dot from the extension to
  // get the mark.
  for (const char* ext : {".3NBM", ".3NB"}) {
    VeskCompModelClass file(nullptr);
    file.CreateAndAddCompMember(false)->setMarkName(QString::fromLatin1(ext).mid(1));
    file.SaveToFile(folder + QStringLiteral("Job"), nullptr);  // writes ".3NBM"
    if (QByteArray(ext) == ".3NB")
      ASSERT_TRUE(QFile::rename(folder + QStringLiteral("Job.3NBM"), folder + QStringLiteral("Job.3NB")));
  }
  // Only ".3NB" now holds "3NB"; write ".3NBM" again with its own mark.
  VeskCompModelClass newer(nullptr);
  newer.CreateAndAddCompMember(false)->setMarkName(QStringLiteral("3NBM"));
  newer.SaveToFile(folder + QStringLiteral("Job"), nullptr);
  EXPECT_EQ(Marks(*Load()), QStringList{"3NBM"});
  ASSERT_TRUE(QFile::remove(folder + QStringLiteral("Job.3NBM")));
  // With the newer file gone the same call falls back to the older one, which shows that ".3NB"
  // was readable all along and had only been passed over.
  EXPECT_EQ(Marks(*Load()), QStringList{"3NB"});
}

TEST_F(CompModelLoadTest, WithoutAnyFileTheModelIsEmptyWithItsFolders) {
  // No file is no error: the loader gives a model with no members and the two default schedules.
  // The database folder was empty before, so the country folders checked below were made by this
  // load.
  std::unique_ptr<VeskCompModelClass> model = Load();
  EXPECT_EQ(model->numberOfMembers(), 0);
  EXPECT_EQ(Schedules(*model), (QStringList{"ALL SCHEDULES", "SCHEDULE"}));
  EXPECT_TRUE(QDir(db + QStringLiteral("VeskCompDefaultModels/NewZealand")).exists());
  EXPECT_TRUE(QDir(db + QStringLiteral("VeskCompDefaultModels/Australia")).exists());
}

TEST_F(CompModelLoadTest, ALegacyJobBringsItsMarksAlternativesAndDeletedMarks) {
  // A tilde and one letter make an alternative size of the mark before it, so "B1~A" gets B1 as
  // its source member. "B1~AB" has two letters after the tilde and is read as a mark of another
  // type.
  WriteMarkFile(32, {"B1", "B1~A", "B1~AB", "B9*"});
  std::unique_ptr<VeskCompModelClass> model = Load();
  ASSERT_EQ(Marks(*model), (QStringList{"B1", "B1~A", "B1~AB"}));
  EXPECT_EQ(Marks(*model, true), QStringList{"B9"});
  EXPECT_EQ(model->GetMember(2)->memberType(), mt_CompAltSize);
  EXPECT_EQ(model->GetMember(2)->sourceMember(), model->GetMember(1));
  EXPECT_NE(model->GetMember(3)->memberType(), mt_CompAltSize);
  // A deleted mark is read from the file like the others, but it must not end up as the current
  // member.
  EXPECT_NE(model->currentMember(), model->GetDeletedMember(1));
  // No ".VJB" key: the two default schedules.
  EXPECT_EQ(Schedules(*model), (QStringList{"ALL SCHEDULES", "SCHEDULE"}));
}

TEST_F(CompModelLoadTest, SchedulesComeFromTheJobFile) {
  WriteMarkFile(32, {"B1"});
  ASSERT_TRUE(WriteFileBytes(folder + QStringLiteral("Job.VJB"),
                             "[ClientData]\r\nNumberOfMemberScheduleHeading=2\r\n"
                             "MemberScheduleHeading0=ALL SCHEDULES\r\nMemberScheduleHeading1=Roof\r\n"));
  // The headings in the job file count from 0, the model's schedules from 1:
  // MemberScheduleHeading1 becomes schedule 2. The names given there stand in place of the default
  // ones.
  EXPECT_EQ(Schedules(*Load()), (QStringList{"ALL SCHEDULES", "Roof"}));
}

TEST_F(CompModelLoadTest, AnOlderLegacyVersionDeclinedLeavesTheJobAsItWas) {
  WriteMarkFile(27, {"B1"});
  const QByteArray before = ReadFileBytes(folder + QStringLiteral("Job.NBM"));
  // Answers are used in the order they were queued: the first is for the offer to convert, the
  // second for the offer to delete the files.
  VeskHeadlessMessages().queueAnswer(false);  // do not convert
  VeskHeadlessMessages().queueAnswer(false);  // do not delete
  // An empty model in its place would be saved over the marks.
  EXPECT_THROW(Load(), EReadError);
  const QStringList dialogs = VeskHeadlessMessages().dialogs();
  // Exactly two dialogs show that both queued answers were asked for; one left over would mean
  // that a question was skipped.
  ASSERT_EQ(dialogs.size(), 2);
  EXPECT_TRUE(dialogs[0].contains(QStringLiteral("version number 27"))) << dialogs[0].toStdString();
  EXPECT_EQ(ReadFileBytes(folder + QStringLiteral("Job.NBM")), before);  // nothing changed or deleted
}

// A hand-made version-20 job: converted on Yes, backed up, then read as any
// current job.
TEST_F(CompModelLoadTest, AnOldJobConvertsAndOpensWithItsMembersAndLoads) {
  legacy_test::ListedMark b1;
  // b1 gets two loads on the X axis. b2 leaves that count at its default, which is one, and adds
  // one on the Y axis; the counts checked after the conversion follow from this.
  b1.loadsX = 2;
  b1.loadMagnitude = "2.5";
  legacy_test::ListedMark b2;
  b2.mark = "B2";
  b2.loadsY = 1;
  b2.loadCase = "H";
  ASSERT_TRUE(WriteFileBytes(folder + QStringLiteral("Job.NBM"), legacy_test::LateFile(20, {b1, b2})));
  // Only one answer is queued, because on Yes the second question, about deleting the files, is
  // not put.
  VeskHeadlessMessages().queueAnswer(true);
  std::unique_ptr<VeskCompModelClass> model = Load();
  ASSERT_EQ(Marks(*model), (QStringList{"B1", "B2"}));
  EXPECT_EQ(model->GetCompMember(1)->memberLoadsX()->numberOfMemberLoads(), 2);
  EXPECT_EQ(model->GetCompMember(1)->memberLoadsX()->GetMemberLoad(2)->magnitude(), QStringLiteral("2.5"));
  EXPECT_EQ(model->GetCompMember(2)->memberLoadsX()->numberOfMemberLoads(), 1);
  EXPECT_EQ(model->GetCompMember(2)->memberLoadsY()->numberOfMemberLoads(), 1);
  // b2 was given load case "H" in the old file and its Y axis load comes out under "A": the
  // conversion maps load cases and does not copy the letter.
  EXPECT_EQ(model->GetCompMember(2)->memberLoadsY()->GetMemberLoad(1)->loadCase(), QStringLiteral("A"));
  // The backup carries the version it was made from in its name, 20 here.
  EXPECT_TRUE(QFile::exists(folder + QStringLiteral("Job_VER_20.zip")));
  EXPECT_TRUE(VeskHeadlessMessages().errors().isEmpty()) << VeskHeadlessMessages().errors().join(u'\n').toStdString();
}

TEST_F(CompModelLoadTest, AMarkFileCutInsideMarkTwoFailsNamingFileAndMark) {
  WriteMarkFile(32, {"B1", "B2"});
  QByteArray bytes = ReadFileBytes(folder + QStringLiteral("Job.NBM"));
  // The header still promises two marks. The 40 bytes are taken from the end of the second one,
  // after its name, so the error can give both the number and the mark: "mark 2 (B2)".
  bytes.chop(40);
  ASSERT_TRUE(WriteFileBytes(folder + QStringLiteral("Job.NBM"), bytes));
  try {
    Load();
    ADD_FAILURE() << "no error";
  } catch (const EVeskException& e) {
    EXPECT_TRUE(e.message().contains(folder + QStringLiteral("Job.NBM"))) << e.message().toStdString();
    EXPECT_TRUE(e.message().contains(QStringLiteral("mark 2 (B2)"))) << e.message().toStdString();
  }
}

TEST_F(CompModelLoadTest, AncillaryMembersTakeTheirSectionFileByNameOnly) {
  WriteMarkFile(32, {"B1"});
  ASSERT_TRUE(WriteFileBytes(folder + QStringLiteral("sec.dxf"), "0\nEOF\n"));
  Bytes anc;
  anc.Int(1).Int(3);  // version 1, three members, no schedules
  // Only the name after the last separator is used, and it is looked up in the job's folder:
  // "..\..\sec.dxf" gives the sec.dxf written above, with the job's folder as its path.
  anc.Str("A1").Str("post").Str("90x90").Str("..\\..\\sec.dxf");
  anc.Str("A2").Str("").Str("").Str("/etc/missing.dxf");
  anc.Str("A3").Str("").Str("").Str("..");
  ASSERT_TRUE(WriteFileBytes(folder + QStringLiteral("Job.ANC"), anc.data()));
  std::unique_ptr<VeskCompModelClass> model = Load();
  ASSERT_EQ(Marks(*model), (QStringList{"B1", "A1", "A2", "A3"}));
  auto* a1 = static_cast<VeskCompMemberClass*>(model->GetMember(2));
  EXPECT_EQ(a1->memberType(), mt_CompAnc);
  EXPECT_EQ(a1->materialData()->crossSectionPath(), folder);
  EXPECT_EQ(a1->materialData()->crossSectionName(), QStringLiteral("sec.dxf"));
  EXPECT_EQ(a1->materialData()->crossSectionSize(), QStringLiteral("90x90"));
  EXPECT_EQ(a1->memberScheduleIndex(), 2);  // schedule 1 of the upgrade, plus one
  // A2 names a file that the job's folder does not hold, and A3 gives no file name at all. Both
  // members are still made, with an empty section path and name and not with the stored text.
  for (int i : {3, 4}) {
    auto* m = static_cast<VeskCompMemberClass*>(model->GetMember(i));
    EXPECT_TRUE(m->materialData()->crossSectionPath().isEmpty());
    EXPECT_TRUE(m->materialData()->crossSectionName().isEmpty());
  }
  // The load also rewrites the file on disk: version 1 became version 2, and the count of three
  // stayed as it was.
  legacy_test::Bytes head;
  head.Int(2).Int(3);
  EXPECT_TRUE(ReadFileBytes(folder + QStringLiteral("Job.ANC")).startsWith(head.data()));
}

TEST_F(CompModelLoadTest, AJobSavesAndReopensItsBeamColumnModelThroughTheJobTable) {
  // The job reaches this module only through the table's two function pointers, so the addresses
  // are compared before the round trip that depends on them.
  EXPECT_EQ(JobModuleInfo(jm_Comp).loader, &LoadCompModuleModel);
  EXPECT_EQ(JobModuleInfo(jm_Comp).creator, &CreateCompModuleModel);
  std::unique_ptr<VeskModelClass> job = CreateModel(nullptr, nullptr, nullptr, QStringLiteral("Job"), folder, db);
  auto* comp = dynamic_cast<VeskCompModelClass*>(job->compModel());
  ASSERT_NE(comp, nullptr);
  comp->CreateAndAddCompMember(false)->setMarkName(QStringLiteral("B1"));
  comp->CreateAndAddCompMember(false)->setMarkName(QStringLiteral("B2"));
  comp->SetModified();
  // Saving the job writes the module's model into a file of its own next to it, under the job's
  // name; LoadJobModel finds it again by that same name and folder.
  job->SaveToFileAll(folder + QStringLiteral("Job"), nullptr);
  ASSERT_TRUE(QFileInfo::exists(folder + QStringLiteral("Job.3NBM")));
  std::unique_ptr<VeskModelClass> reopened =
      LoadJobModel(false, db, QString(), nullptr, nullptr, nullptr, QStringLiteral("Job"), folder);
  auto* back = dynamic_cast<VeskCompModelClass*>(reopened->compModel());
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(Marks(*back), (QStringList{"B1", "B2"}));
  EXPECT_EQ(Schedules(*back), (QStringList{"ALL SCHEDULES", "SCHEDULE"}));
}

// A concrete beam the calculation leaves not fully checked keeps that status
// and the checks it left out when its job is saved to its ".3NBM" and
// opened again. The file keeps no results: a member that passed, as one of
// a file written without the status, opens not calculated, never passed.
TEST_F(CompModelLoadTest, ANotFullyCheckedMemberReopensNotFullyChecked) {
  // The test job comes with calculated beams, of which the first is left not fully checked. The
  // test asserts that state first, since the rest would prove nothing without it.
  comp_test_job::CompTestJob t(2);
  VeskCompMemberClass* b1 = t.Beam(1);
  ASSERT_EQ(b1->calculationStatus(), cst_CalculationNotFullyChecked);
  // The list is copied before the job is saved, to be compared with what both ways of opening the
  // file give back.
  const QStringList notMade = b1->checksNotMade();
  ASSERT_FALSE(notMade.isEmpty());
  // The second beam is made a plain pass by hand, with no checks left out, so that the two cases
  // stand side by side in one file.
  t.Beam(2)->setCalculationStatus(cst_CalculationPass);
  t.Beam(2)->setChecksNotMade({});
  t.model->SaveToFileAll(folder + QStringLiteral("Job"), nullptr);
  ASSERT_TRUE(QFileInfo::exists(folder + QStringLiteral("Job.3NBM")));
  std::unique_ptr<VeskModelClass> reopened =
      LoadJobModel(false, db, QString(), nullptr, nullptr, nullptr, QStringLiteral("Job"), folder);
  auto* back = dynamic_cast<VeskCompModelClass*>(reopened->compModel());
  ASSERT_NE(back, nullptr);
  ASSERT_EQ(Marks(*back), (QStringList{"B1", "B2"}));
  EXPECT_EQ(back->GetMember(1)->calculationStatus(), cst_CalculationNotFullyChecked);
  EXPECT_EQ(back->GetMember(1)->checksNotMade(), notMade);
  // A pass is not restored: the member opens held and not calculated, so it has to be calculated
  // again before it can count as passed.
  EXPECT_EQ(back->GetMember(2)->calculationStatus(), cst_CalculationHeld);
  EXPECT_FALSE(back->GetMember(2)->calculated());
  EXPECT_TRUE(back->GetMember(2)->checksNotMade().isEmpty());
  // The module's own reader of the file gives the same.
  std::unique_ptr<VeskCompModelClass> file = Load();
  ASSERT_NE(file, nullptr);
  ASSERT_EQ(file->numberOfMembers(), 2);
  EXPECT_EQ(file->GetMember(1)->calculationStatus(), cst_CalculationNotFullyChecked);
  EXPECT_EQ(file->GetMember(1)->checksNotMade(), notMade);
  EXPECT_NE(file->GetMember(2)->calculationStatus(), cst_CalculationPass);
}

// An empty path is the answer for a refused name. Separators of either kind, a drive colon, a name
// of dots only and a blank name are refused, because the name is appended to the library folder
// and could otherwise lead out of it.
TEST_F(CompModelLoadTest, DefaultModelNamesNeverLeaveTheirFolder) {
  struct Row {
    const char* name;
    bool allowed;
  };
  const Row rows[] = {{"Rafter 1", true}, {"../x", false}, {"a/b", false},  {"a\\b", false}, {"..", false},
                      {".", false},       {"", false},     {"C:x", false},  {"/etc", false}, {"  ", false}};
  for (const Row& r : rows) {
    const QString path = DefaultMemberModelPath(db, QString::fromUtf8(r.name));
    EXPECT_EQ(!path.isEmpty(), r.allowed) << r.name;
    if (r.allowed) EXPECT_EQ(path, db + QStringLiteral("VeskCompDefaultModels/Rafter 1"));
  }
  struct FileRow {
    const char* member;
    const char* file;
  };
  // The file name for a member goes another way than the path: separators are replaced, not
  // refused, so "A/B" becomes "A_B", which the path function accepts. "." and ".." have nothing
  // usable in them and come to an empty name.
  for (const FileRow& r : {FileRow{"A/B", "A_B"}, FileRow{"A\\B", "A_B"}, FileRow{"..", ""}, FileRow{".", ""},
                           FileRow{"", ""}, FileRow{"Lintel", "Lintel"}})
    EXPECT_EQ(DefaultMemberModelFileName(QString::fromUtf8(r.member)), QString::fromUtf8(r.file)) << r.member;
}

TEST_F(CompModelLoadTest, AMemberModelIsLoadedByASafeNameOnly) {
  QDir().mkpath(db + QStringLiteral("VeskCompDefaultModels"));
  VeskCompModelClass file(nullptr);
  file.CreateAndAddCompMember(false)->setDescription(QStringLiteral("from file"));
  file.SaveToFile(db + QStringLiteral("VeskCompDefaultModels/Rafter"), nullptr);
  // A model one level up, which "../x" would reach.
  file.SaveToFile(db + QStringLiteral("x"), nullptr);
  VeskCompCommonDataCollectionClass library(nullptr);
  library.SetDataPaths(db, db, QString());
  library.LoadMemberModel(QStringLiteral("Rafter"), nullptr);
  ASSERT_EQ(library.numberOfMembers(), 1);
  EXPECT_EQ(library.GetMember(1)->description(), QStringLiteral("from file"));
  // The file's member was saved without a mark; the loaded one takes its mark from the name that
  // was asked for. The description shows that the rest did come from the file.
  EXPECT_EQ(library.GetMember(1)->markName(), QStringLiteral("Rafter"));
  EXPECT_TRUE(library.GetMember(1)->selected());
  // A refused name leaves the library as it was: the count stays at the one member loaded before.
  for (const char* bad : {"../x", "a/b"}) {
    library.LoadMemberModel(QString::fromLatin1(bad), nullptr);
    EXPECT_EQ(library.numberOfMembers(), 1) << bad;
  }
  // Clearing the selection first makes the second load visible, since for a member already present
  // the call changes nothing but that flag.
  library.GetMember(1)->setSelected(false);
  library.LoadMemberModel(QStringLiteral("Rafter"), nullptr);  // present: only selected
  EXPECT_EQ(library.numberOfMembers(), 1);
  EXPECT_TRUE(library.GetMember(1)->selected());
}

TEST_F(CompModelLoadTest, OldLibraryMembersBecomeModelFilesUnderSafeNames) {
  VeskCompCommonDataCollectionClass library(nullptr);
  library.SetDataPaths(db, db, QString());
  library.SetModelGroupDefaults();
  // The three names take three ways: "A/B" needs its separator replaced, ".." gives no file name,
  // and "Orphan" belongs to the group "None". Only the first of them ends as a model file.
  for (const char* name : {"A/B", "..", "Orphan"}) {
    VeskMemberClass* m = library.CreateAndAddMember();
    m->setName(QString::fromLatin1(name));
    m->setModelGroupName(QString::fromLatin1(name) == QLatin1String("Orphan") ? QStringLiteral("None")
                                                                               : QStringLiteral("Roof"));
  }
  // "a/b" comes to the same file name as "A/B" where letter case does not
  // count: it keeps a file of its own.
  VeskMemberClass* twin = library.CreateAndAddMember();
  twin->setName(QStringLiteral("a/b"));
  twin->setDescription(QStringLiteral("the second"));
  twin->setModelGroupName(QStringLiteral("Roof"));
  library.UpdateToVersion30(nullptr, nullptr);
  VeskMemberModelGroupClass* roof = library.GetModelGroupByName(QStringLiteral("Roof"));
  ASSERT_NE(roof, nullptr);
  ASSERT_NE(roof->GetMemberModelByName(QStringLiteral("A_B")), nullptr);
  const VeskMemberModelClass* second = nullptr;
  // The twin is searched for by its description, because its name is changed by the update: "a/b"
  // becomes "a_b", which equals "A_B" without case, so it gets a number and ends as "a_b 1".
  for (int i = 1; i <= roof->numberOfMemberModels(); ++i)
    if (roof->GetMemberModel(i)->description() == QStringLiteral("the second")) second = roof->GetMemberModel(i);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->name(), QStringLiteral("a_b 1"));
  EXPECT_TRUE(QFileInfo::exists(db + QStringLiteral("VeskCompDefaultModels/A_B.3NBM")));
  QStringList files = QDir(db + QStringLiteral("VeskCompDefaultModels")).entryList(QDir::Files);
  // Sorted here by character code, so that the result does not hang on the order in which the
  // folder is listed; "A" comes before "a".
  files.sort();
  EXPECT_EQ(files, (QStringList{"A_B.3NBM", "a_b 1.3NBM"}));
  // It loads again by its name.
  library.LoadMemberModel(QStringLiteral("A_B"), nullptr);
  // The four old members stay in the library after the update, so the one loaded from the new file
  // is the fifth.
  EXPECT_NE(library.GetMember(5), nullptr);
}

// A member model whose file is missing is made with default data, and the
// user is told which.
TEST_F(CompModelLoadTest, AMissingMemberModelIsMadeWithAMessage) {
  VeskCompCommonDataCollectionClass library(nullptr);
  library.SetDataPaths(db, db, QString());
  VeskHeadlessMessages().clear();
  // A missing file does not stop the load: the member is added under the name asked for, and one
  // information message says so. A name that is refused adds no member at all.
  library.LoadMemberModel(QStringLiteral("Nowhere"), nullptr);
  ASSERT_EQ(library.numberOfMembers(), 1);
  EXPECT_EQ(library.GetMember(1)->markName(), QStringLiteral("Nowhere"));
  ASSERT_EQ(VeskHeadlessMessages().informations().size(), 1);
  EXPECT_TRUE(VeskHeadlessMessages().informations()[0].startsWith(QStringLiteral("The member model \"Nowhere\"")));
}

TEST_F(CompModelLoadTest, TheOldestLibraryFileBringsItsMembers) {
  Bytes b;
  // The old library file has the layout of a mark file: version, count, then the marks one after
  // another.
  b.Int(32).Int(2);
  legacy_test::TimberMark(b, "R1", 0);
  legacy_test::TimberMark(b, "R2", 0);
  ASSERT_TRUE(WriteFileBytes(db + QStringLiteral("VeskCompModel.SYS"), b.data()));
  auto library = LoadCompCommonData(nullptr, db, nullptr, nullptr, false);
  ASSERT_EQ(library->numberOfMembers(), 2);
  EXPECT_EQ(library->GetMember(2)->markName(), QStringLiteral("R2"));
  EXPECT_FALSE(QFileInfo::exists(db + QStringLiteral("VeskCompCommonData.3dta")));  // not saved when not asked
  // A damaged header is reported and nothing is read.
  Bytes damaged;
  // A text stands where the count belongs, so the reader fails before the first mark.
  damaged.Int(32).Str("x");
  ASSERT_TRUE(WriteFileBytes(db + QStringLiteral("VeskCompModel.SYS"), damaged.data()));
  VeskHeadlessMessages().clear();
  // The library loader reports the error and returns an empty library, unlike the job's mark file,
  // where the same kind of damage is thrown to the caller.
  EXPECT_EQ(LoadCompCommonData(nullptr, db, nullptr, nullptr, false)->numberOfMembers(), 0);
  ASSERT_EQ(VeskHeadlessMessages().errors().size(), 1);
  EXPECT_TRUE(VeskHeadlessMessages().errors()[0].startsWith(QStringLiteral("An error occured while opening ") + db));
}

TEST_F(CompModelLoadTest, DefaultModelGroupsComeFromTheCountrysFile) {
  struct Row {
    MaterialCodeTypeSet code;
    const char* folder;
    const char* file;
  };
  // The two countries differ in folder and in file name, and both follow from the code passed in.
  // Saving and loading with the same code must therefore meet at the same file.
  for (const Row& r : {Row{mct_NewZealand, "VeskCompDefaultModels/NewZealand/", "VeskCompCommonModelDataNZ.3dta"},
                       Row{mct_Australia, "VeskCompDefaultModels/Australia/", "VeskCompCommonModelData.3dta"}}) {
    SCOPED_TRACE(r.file);
    auto empty = LoadCompCommonModelData(nullptr, db, r.code, nullptr);
    // Without a file the collection is empty but already knows its country's folder; the default
    // groups come in only when SetModelGroupDefaults is called.
    EXPECT_EQ(empty->numberOfModelGroups(), 0);
    EXPECT_EQ(empty->dataPath(), db + QString::fromLatin1(r.folder));
    QDir().mkpath(db + QString::fromLatin1(r.folder));
    empty->SetModelGroupDefaults();
    empty->SaveCollection(db, r.code, nullptr);
    ASSERT_TRUE(QFileInfo::exists(db + QString::fromLatin1(r.folder) + QString::fromLatin1(r.file)));
    auto loaded = LoadCompCommonModelData(nullptr, db, r.code, nullptr);
    // Five groups come back, with "Special" last, so the count and the order of the default groups
    // survive the file.
    EXPECT_EQ(loaded->numberOfModelGroups(), 5);
    EXPECT_EQ(loaded->GetModelGroup(5)->name(), QStringLiteral("Special"));
  }
}

TEST_F(CompModelLoadTest, ALibraryBefore3061HandsItsDefaultModelsToBothCountries) {
  const QString shared = db + QStringLiteral("VeskCompDefaultModels/");
  const QString au = shared + QStringLiteral("Australia/");
  const QString nz = shared + QStringLiteral("NewZealand/");
  // A library of the given version holding the group "Roof" with one model.
  auto writeLibrary = [&](int version) {
    VeskCompCommonDataCollectionClass library(nullptr);
    VeskMemberModelGroupClass* roof = library.CreateAndAddModelGroup();
    roof->setName(QStringLiteral("Roof"));
    roof->CreateAndAddMemberModel()->setName(QStringLiteral("R1"));
    const QByteArray bytes = library.SaveToBytes();
    QString text = QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()), bytes.size() / 2);
    text.replace(QRegularExpression(QStringLiteral("VersionNumber=\"\\d+\"")),
                 QStringLiteral("VersionNumber=\"%1\"").arg(version));
    ASSERT_TRUE(WriteFileBytes(db + QStringLiteral("VeskCompCommonData.3dta"),
                               QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2)));
  };
  auto groups = [&](MaterialCodeTypeSet code) {
    QStringList names;
    // The collection is loaded from disk on each call, so the names show what the last load left
    // in the country's file and not something kept in memory.
    auto c = LoadCompCommonModelData(nullptr, db, code, nullptr);
    for (int i = 1; i <= c->numberOfModelGroups(); ++i) names << c->GetModelGroup(i)->name();
    return names;
  };
  ASSERT_TRUE(QDir().mkpath(au));
  // The content is no real model. The copy is made byte for byte without reading it, which the
  // comparison further down relies on.
  ASSERT_TRUE(WriteFileBytes(shared + QStringLiteral("R1.3NBM"), QByteArray("model")));
  // The Australian file already holds a group of its own, which stays.
  {
    VeskCompCommonModelCollectionClass existing(nullptr);
    existing.CreateAndAddModelGroup()->setName(QStringLiteral("Kept"));
    existing.SaveCollection(db, mct_Australia, nullptr);
  }
  // 3061 is the first version that gets no copy: neither the model file nor the group "Roof"
  // reaches a country folder.
  writeLibrary(3061);
  Load();
  EXPECT_FALSE(QFileInfo::exists(au + QStringLiteral("R1.3NBM")));
  EXPECT_EQ(groups(mct_NewZealand), QStringList());

  // One version lower the copy is made for both countries. New Zealand had no group file and gets
  // "Roof" alone; Australia keeps "Kept" in first place and "Roof" is added after it.
  writeLibrary(3060);
  Load();
  for (const QString& folder : {au, nz}) EXPECT_EQ(ReadFileBytes(folder + QStringLiteral("R1.3NBM")), QByteArray("model"));
  EXPECT_EQ(groups(mct_NewZealand), QStringList{"Roof"});
  EXPECT_EQ(groups(mct_Australia), (QStringList{"Kept", "Roof"}));
  // The library was saved as current: opening again copies nothing twice.
  Load();
  EXPECT_EQ(groups(mct_Australia), (QStringList{"Kept", "Roof"}));
}

TEST_F(CompModelLoadTest, ADamagedCountryGroupFileIsNotWrittenOverByTheCopy) {
  VeskCompCommonDataCollectionClass library(nullptr);
  library.CreateAndAddModelGroup()->setName(QStringLiteral("Roof"));
  // The version is set to 3050 in the text, below 3061, so that the load has a copy to make and
  // meets the damaged file on the way.
  const QByteArray bytes = library.SaveToBytes();
  QString text = QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()), bytes.size() / 2);
  text.replace(QRegularExpression(QStringLiteral("VersionNumber=\"\\d+\"")), QStringLiteral("VersionNumber=\"3050\""));
  ASSERT_TRUE(WriteFileBytes(db + QStringLiteral("VeskCompCommonData.3dta"),
                             QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2)));
  const QString nzFile = db + QStringLiteral("VeskCompDefaultModels/NewZealand/VeskCompCommonModelDataNZ.3dta");
  ASSERT_TRUE(QDir().mkpath(db + QStringLiteral("VeskCompDefaultModels/NewZealand")));
  ASSERT_TRUE(WriteFileBytes(nzFile, QByteArray("<damaged")));
  // The record of file messages already shown can outlast a test; it is reset so that the message
  // expected at the end is given again.
  ResetFileMessagesShownForTests();
  ASSERT_NE(Load(), nullptr);
  // The damaged file stays as it was, since writing the copied group there would replace whatever
  // could still be saved from it. The other country is handled on its own and still gets "Roof".
  EXPECT_EQ(ReadFileBytes(nzFile), QByteArray("<damaged"));
  auto au = LoadCompCommonModelData(nullptr, db, mct_Australia, nullptr);
  ASSERT_EQ(au->numberOfModelGroups(), 1);
  EXPECT_EQ(au->GetModelGroup(1)->name(), QStringLiteral("Roof"));
  EXPECT_GE(VeskHeadlessMessages().count(), 1);  // the damaged file is told
}

TEST_F(CompModelLoadTest, OldDeflectionProfilesBecomeTheLibrarysTables) {
  // Default rows K1 0.57, 0.80, 0.94, 0.97, 1.00, 1.00: the two rows of 1.00
  // read the same keys; a missing key reads 0.
  const QByteArray profiles =
      "[Deflection Profiles]\r\nFloor=\r\nRoof=\r\n"
      "[Floor]\r\n0.57Limit=12\r\n0.57Ratio=300\r\n1.00Limit=20\r\nNotes=Floor note\r\n"
      "[Roof]\r\n0.94Ratio=250\r\n";
  ASSERT_TRUE(WriteFileBytes(db + QStringLiteral("Deflection Limit Profiles.DTA"), profiles));
  VeskCompCommonDataCollectionClass library(nullptr);
  library.LoadFromFile(db, nullptr, nullptr);
  ASSERT_EQ(library.numberOfDeflections(), 2);
  struct Row {
    const char* name;
    std::vector<double> limits, ratios;
    const char* note;
  };
  // The keys are built from the row's K1 with two decimals. "1.00Limit=20" therefore fills rows 5
  // and 6 of Floor, "0.57Ratio=300" only row 1, and "0.94Ratio=250" the third row of Roof.
  const Row rows[] = {{"Floor", {12, 0, 0, 0, 20, 20}, {300, 0, 0, 0, 0, 0}, "Floor note"},
                      {"Roof", {0, 0, 0, 0, 0, 0}, {0, 0, 250, 0, 0, 0}, ""}};
  for (int t = 1; t <= 2; ++t) {
    const Row& r = rows[t - 1];
    const VeskCompDeflectionClass* table = library.GetDeflection(t);
    SCOPED_TRACE(r.name);
    EXPECT_EQ(table->name(), QString::fromLatin1(r.name));
    EXPECT_EQ(table->note(), QString::fromLatin1(r.note));
    ASSERT_EQ(table->numberOfDeflectionData(), 6);
    for (int i = 1; i <= 6; ++i) {
      EXPECT_EQ(table->GetDeflectionData(i)->deflLimit(), r.limits[i - 1]) << i;
      EXPECT_EQ(table->GetDeflectionData(i)->deflRatio(), r.ratios[i - 1]) << i;
    }
  }
  // A value that is no number names file and key, and adds no table.
  ASSERT_TRUE(WriteFileBytes(db + QStringLiteral("Deflection Limit Profiles.DTA"),
                             QByteArray("[Deflection Profiles]\r\nFloor=\r\nWall=\r\n[Floor]\r\n0.57Limit=12\r\n"
                                        "[Wall]\r\n0.80Limit=twelve\r\n")));
  VeskCompCommonDataCollectionClass refused(nullptr);
  try {
    refused.LoadFromFile(db, nullptr, nullptr);
    ADD_FAILURE() << "no error";
  } catch (const EConvertError& e) {
    EXPECT_TRUE(e.message().contains(QStringLiteral("0.80Limit"))) << e.message().toStdString();
    EXPECT_TRUE(e.message().contains(QStringLiteral("Deflection Limit Profiles.DTA")));
  }
  // Floor comes first and is sound, yet it is not added either: one bad value anywhere in the file
  // means that no table is taken over.
  EXPECT_EQ(refused.numberOfDeflections(), 0);
}

TEST_F(CompModelLoadTest, TheDefaultScheduleTakesTheSettingsLayout) {
  VeskSystemDataClass settings(nullptr);
  ASSERT_NE(settings.compSystemData(), nullptr);
  VeskScheduleViewDataClass* layout = settings.compSystemData()->compScheduleViewData();
  ASSERT_NE(layout, nullptr);
  // The opposite of the default is chosen, whatever the default is, so a schedule showing this
  // value can only have it from the settings.
  const bool weights = !layout->showWeights();
  layout->setShowWeights(weights);
  layout->setFourtColWidth(0.35);
  VeskCompModelClass model(nullptr);
  model.CreateDefaultSchedules(&settings);
  ASSERT_EQ(Schedules(model), (QStringList{"ALL SCHEDULES", "SCHEDULE"}));
  EXPECT_EQ(model.GetMemberSchedule(2)->viewData()->showWeights(), weights);
  EXPECT_DOUBLE_EQ(model.GetMemberSchedule(2)->viewData()->fourtColWidth(), 0.35);
  // Only the second schedule takes the settings' layout; "ALL SCHEDULES" keeps its own.
  EXPECT_NE(model.GetMemberSchedule(1)->viewData()->showWeights(), weights);
  // A model that has schedules keeps them; without settings the layout is the default.
  model.CreateDefaultSchedules(&settings);
  EXPECT_EQ(model.numberOfMemberSchedules(), 2);
  VeskCompModelClass plain(nullptr);
  plain.CreateDefaultSchedules(nullptr);
  EXPECT_NE(plain.GetMemberSchedule(2)->viewData()->showWeights(), weights);
}

TEST_F(CompModelLoadTest, FrameMembersOfFilesBefore3024LoseOrphanRestraintsAndFindTheirFrameFile) {
  VeskSystemDataClass settings(nullptr);
  // The last data path is where the fix-up looks for files that are no longer at their stored
  // place.
  settings.CreateAndAddFileData()->setLastDataPath(folder);
  // The frame file moved into the last data folder; it is no frame file, so
  // reading it again is refused with a message and changes nothing.
  ASSERT_TRUE(WriteFileBytes(folder + QStringLiteral("Portal.txt"), QByteArray("not a frame\r\n")));
  // 3023 and 3024 lie on either side of the bound for the frame member update, so the same model
  // shows both what the update does and that a newer file is left alone.
  for (int version : {3023, 3024}) {
    SCOPED_TRACE(version);
    VeskHeadlessMessages().clear();
    VeskCompModelClass model(nullptr);
    // The version is set in the model directly, in place of reading a file of that version; the
    // fix-up goes by this number.
    model.baseModelData.VersionNumber = version;
    VeskCompMemberClass* frame = model.CreateAndAddCompMember(false);
    frame->setMarkName(QStringLiteral("F1"));
    frame->setMemberType(mt_CompFrame);
    frame->setApplySameSpan(true);
    frame->setBM_lengthXAxis(QStringLiteral("4800"));
    frame->CreateAndAddRestraint(TPoint3D{1000, 0, 0}, 1);
    frame->CreateAndAddRestraint(TPoint3D{2000, 0, 0}, 1)->setNode(nullptr);  // its span went
    // An ordinary mark with the same flag stands next to the frame mark, to show that the update
    // touches frame members only.
    VeskCompMemberClass* plain = model.CreateAndAddCompMember(false);
    plain->setApplySameSpan(true);
    VeskCompFrameModelClass* moved = model.CreateAndAddFrameModel(fmt_MultiFrame);
    // The stored path has Windows separators, and the file name has to be taken from it on any
    // platform before it can be looked for in the new folder.
    moved->setSourceFile(QStringLiteral("C:\\Jobs\\Old\\Portal.txt"));
    VeskCompFrameModelClass* gone = model.CreateAndAddFrameModel(fmt_MultiFrame);
    gone->setSourceFile(QStringLiteral("C:\\Jobs\\Old\\Gone.txt"));
    // The fix-up every module model gets after loading.
    FixUpModuleModelAfterLoading(&model, db, nullptr, false, &settings);
    const bool old = version < 3024;
    int orphans = 0, placed = 0;
    // Restraints are held in four lists, and all of them are gone through: one without a node
    // counts as an orphan, one with a node as placed.
    for (int list = 1; list <= 4; ++list)
      for (int i = 1; i <= frame->GetNumberOfRestraints(list); ++i) ++(frame->GetRestraint(i, list)->node() ? placed : orphans);
    // Only the old version drops orphans. In the newer one the restraint without a node is still
    // there, so the count is not 0; the placed restraint stays in both.
    EXPECT_EQ(orphans == 0, old);
    EXPECT_GE(placed, 1);
    EXPECT_EQ(frame->applySameSpan(), !old);
    EXPECT_TRUE(plain->applySameSpan());
    // The flag says that both axes share the X text. When the update turns it off, the text is
    // copied to the Y axis first, so "4800" still applies there; in the newer file the flag stays
    // on and the Y text stays empty.
    EXPECT_EQ(frame->BM_lengthYAxis().trimmed(), old ? QStringLiteral("4800") : QString());
    // A file of any version finds its moved frame file (a job restored from
    // its backup); only the old ones read it again.
    EXPECT_EQ(moved->sourceFile(), folder + QStringLiteral("Portal.txt"));
    EXPECT_EQ(gone->sourceFile(), QStringLiteral("C:\\Jobs\\Old\\Gone.txt"));
    // The one message of the old version comes from reading Portal.txt again and refusing it.
    // Gone.txt is not found, keeps its stored path and gives no message.
    EXPECT_EQ(VeskHeadlessMessages().count(), old ? 1 : 0);
  }
}

// The sections drawn from a picture file are files the job prints: the
// mark's own section and each span's it holds. Moved into the job's folder
// (a backup restored elsewhere), each is found there by its name as the
// model opens; one that is not there keeps its name.
TEST_F(CompModelLoadTest, SectionPicturesAreFilesTheJobPrintsAndAreFoundInItsFolderOnceMoved) {
  VeskSystemDataClass settings(nullptr);
  settings.CreateAndAddFileData()->setLastDataPath(folder);
  ASSERT_TRUE(WriteFileBytes(folder + QStringLiteral("Beam.svg"), QByteArray("<svg/>")));
  ASSERT_TRUE(WriteFileBytes(folder + QStringLiteral("Web.dxf"), QByteArray("0\nEOF\n")));
  VeskCompModelClass model(nullptr);
  const auto mark = [&](const char* spans) {
    VeskCompMemberClass* m = model.CreateAndAddCompMember(false);
    // Setting the text in the data does not make any spans by itself; RecalculateSpans does, one
    // for "4000" and two for "3000 3000", and the sections below need them.
    m->compData.BM_lengthXAxis = QLatin1String(spans);
    m->RecalculateSpans(lat_XAxis);
    return m;
  };
  VeskCompMemberClass* one = mark("4000");
  VeskCompMemberClass* two = mark("3000 3000");
  // With this off, each span holds a section of its own, so the two spans of this mark can name
  // different picture files.
  two->setApplyMaterialToAllSpans(false);
  const auto choose = [](VeskCompMaterialDataClass* section, const char* folder, const char* name) {
    ASSERT_TRUE(section);
    section->setCrossSectionPath(QLatin1String(folder));
    section->setCrossSectionName(QLatin1String(name));
  };
  // The single span of this mark uses the mark's own section, so the file set here is the one seen
  // later through one->materialData().
  choose(one->GetMemberSpan(1)->materialData(), "C:\\Pictures\\", "Beam.svg");
  choose(two->GetMemberSpan(1)->ownMaterialData(), "/old/pictures/", "Gone.dxf");
  choose(two->GetMemberSpan(2)->ownMaterialData(), "/old/pictures/", "Web.dxf");
  // The files are listed member by member and then span by span, with the folder and name joined
  // as stored. None of the three exists at its stored place, so the list does not depend on the
  // files being there.
  EXPECT_EQ(model.JobReadFiles(), (QStringList{QStringLiteral("C:\\Pictures\\Beam.svg"),
                                               QStringLiteral("/old/pictures/Gone.dxf"),
                                               QStringLiteral("/old/pictures/Web.dxf")}));
  FixUpModuleModelAfterLoading(&model, db, nullptr, false, &settings);
  // The folder is replaced where a file of the same name lies in the last data folder: Beam.svg
  // and Web.dxf move there. Gone.dxf has no match and keeps its old path in full, so the user can
  // still see which file is wanted.
  EXPECT_EQ(one->materialData()->crossSectionFile(), folder + QStringLiteral("Beam.svg"));
  EXPECT_EQ(two->GetMemberSpan(1)->ownMaterialData()->crossSectionFile(), QStringLiteral("/old/pictures/Gone.dxf"));
  EXPECT_EQ(two->GetMemberSpan(2)->ownMaterialData()->crossSectionFile(), folder + QStringLiteral("Web.dxf"));
}

}  // namespace
