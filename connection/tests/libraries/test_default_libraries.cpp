// The default bolt and weld libraries of a new database folder, and a flat
// cleat designed on the default libraries.
#include <QFile>
#include <cmath>

#include "../../../model/tests/NewProcess.h"
#include "CleatSteelData.h"
#include "VeskModel.h"
#include "ZoziRuvururMember.h"
#include "ZoziRuvururModel.h"
#include "ConnectionTestSupport.h"
#include "DefaultConnectionLibraries.h"
#include "DefaultMaterialData.h"
#include "HandCheckedCleat.h"
#include "RafterSteelData.h"
#include "ColumnSteelData.h"
#include "SteelMaterialSize.h"
#include "ValidateConnectEntries.h"
#include "VeskBoltCollection.h"
#include "VeskJobModules.h"
#include "VeskWeldCollection.h"
#include "WeldData.h"
#include "ZoziRuvururCalculationData.h"
#include "ZoziRuvururCalculationRecord.h"

using namespace connection_test;

// The collection is built in memory, with no folder involved. Groups are numbered from 1, so the
// loop index i is matched with group i + 1: i = 3 reads group 4, which has to be 4.6/S with 400
// and 240. The count is asserted first because the loop asks for four groups.
TEST(DefaultBoltLibrary, CategoriesGradesThreadsAreasHolesAndLengths) {
  RegisterConnectionClasses();
  auto library = BuildDefaultBoltCollection();
  ASSERT_EQ(library->numberOfBoltGroups(), 4);
  const char* const order[] = {"8.8/S", "8.8/TF", "8.8/TB", "4.6/S"};
  // AS 4100 Table 9.3.1: fuf 830 for 8.8 and 400 for 4.6; yields 660 and 240.
  const struct {
    // The bolting type alone does not tell the groups apart: 8.8/S and 4.6/S are both bt_S and
    // differ only in their strengths.
    BoltingTypeSet bolting;
    double fuf, fyf;
  } grades[] = {{bt_S, 830, 660}, {bt_TF, 830, 660}, {bt_TB, 830, 660}, {bt_S, 400, 240}};
  for (int i = 0; i < 4; ++i) {
    VeskBoltGroupClass* group = library->GetBoltGroup(i + 1);
    EXPECT_EQ(group->name(), QLatin1String(order[i]));
    // An ASSERT, since the three lines below go through the grade pointer and would crash the
    // whole test run on null.
    ASSERT_TRUE(group->boltGrade()) << order[i];
    EXPECT_EQ(group->boltGrade()->boltingType(), grades[i].bolting);
    EXPECT_EQ(group->boltGrade()->tensileStrength(), grades[i].fuf);
    EXPECT_EQ(group->boltGrade()->yieldStrength(), grades[i].fyf);
    ASSERT_TRUE(group->defaultBolt());
    EXPECT_EQ(group->defaultBolt()->name(), QStringLiteral("M20"));
    EXPECT_EQ(group->numberOfBolts(), 6);
    EXPECT_TRUE(group->Validate(nullptr, nullptr, false)) << order[i];
  }

  // ISO 261 coarse pitches; AS 1275 areas Ac and As; AS 4100 Cl 14.3.5.2
  // holes 2 mm oversize up to M24, 3 mm above. The computed areas agree with
  // the tabulated ones to the table's rounding (M20: 225.19 and 244.79).
  const struct {
    const char* name;
    int d;
    double pitch, ac, as, oversize;
  } bolts[] = {
      {"M12", 12, 1.75, 76.2, 84.3, 2}, {"M16", 16, 2, 144, 157, 2}, {"M20", 20, 2.5, 225, 245, 2},
      {"M24", 24, 3, 324, 353, 2},      {"M30", 30, 3.5, 519, 561, 3}, {"M36", 36, 4, 759, 817, 3},
  };
  // Sizes are checked one by one in the first group only. For the others the loop above checks the
  // count of six, the M20 default and the group's own validation.
  VeskBoltGroupClass* group = library->GetBoltGroup(1);
  for (const auto& b : bolts) {
    VeskBoltClass* bolt = group->GetBoltByName(QLatin1String(b.name));
    ASSERT_TRUE(bolt) << b.name;
    EXPECT_EQ(bolt->diameter(), b.d);
    EXPECT_EQ(bolt->threadPitch(), b.pitch);
    // Compared exactly: the library has to carry the table's rounded area, 225 for M20, and not
    // the 225.19 computed from diameter and pitch.
    EXPECT_EQ(bolt->minorDiameterArea(), b.ac);
    EXPECT_EQ(bolt->tensileStressArea(), b.as);
    EXPECT_EQ(bolt->holeOversize(), b.oversize);
    // This second bolt is given a diameter and a pitch but no areas, so its areas have to come
    // from those two values.
    VeskBoltClass computed(nullptr);
    computed.setDiameter(b.d);
    computed.setThreadPitch(b.pitch);
    // The tolerance is on the ratio because the areas run from 76.2 to 817: 0.003 allows about
    // 0.23 on the smallest and 2.45 on the largest. M20 gives 225.19 / 225 = 1.0008.
    EXPECT_NEAR(computed.minorDiameterArea() / b.ac, 1, 0.003) << b.name;
    EXPECT_NEAR(computed.tensileStressArea() / b.as, 1, 0.003) << b.name;
    // ISO 888's preferred lengths: 5 mm steps from 30 to 100 (15 lengths),
    // 10 mm steps to 200 (10 more), 20 mm steps to 400 (10 more).
    ASSERT_EQ(bolt->numberOfBoltLengths(), 35);
    // Lengths are numbered from 1, and the checks sit on both sides of each change of step: number
    // 15 is 30 + 14 x 5 = 100 and number 16 is 110, number 25 is 100 + 10 x 10 = 200 and number 26
    // is 220, number 35 is 200 + 10 x 20 = 400.
    EXPECT_EQ(bolt->GetBoltLength(1)->size(), 30);
    EXPECT_EQ(bolt->GetBoltLength(15)->size(), 100);
    EXPECT_EQ(bolt->GetBoltLength(16)->size(), 110);
    EXPECT_EQ(bolt->GetBoltLength(25)->size(), 200);
    EXPECT_EQ(bolt->GetBoltLength(26)->size(), 220);
    EXPECT_EQ(bolt->GetBoltLength(35)->size(), 400);
    EXPECT_EQ(bolt->maximumLengthSize(), 400);
  }
}

// Only the first weld's category is tied to a position. The others are looked up by name, so they
// may change order without failing this test.
TEST(DefaultWeldLibrary, FilletTypesByClassAndCategory) {
  RegisterConnectionClasses();
  auto library = BuildDefaultWeldCollection();
  ASSERT_EQ(library->numberOfWelds(), 8);
  EXPECT_EQ(library->GetWeld(1)->category(), wct_SP);  // structural purpose first
  // AS 4100 Table 9.7.3.10(1): fuw 410 for E41XX and W40X, 480 for E48XX and W50X.
  const struct {
    // The name joins class and category, so four classes in two categories give the eight welds
    // counted above.
    const char* name;
    int fuw;
    WeldCategoryTypeSet category;
  } welds[] = {{"E41XX SP", 410, wct_SP}, {"E48XX SP", 480, wct_SP}, {"W40X SP", 410, wct_SP},
               {"W50X SP", 480, wct_SP},  {"E41XX GP", 410, wct_GP}, {"E48XX GP", 480, wct_GP},
               {"W40X GP", 410, wct_GP},  {"W50X GP", 480, wct_GP}};
  for (const auto& w : welds) {
    VeskWeldClass* weld = library->GetWeldByName(QLatin1String(w.name));
    ASSERT_TRUE(weld) << w.name;
    EXPECT_EQ(weld->tensileStress(), w.fuw);
    EXPECT_EQ(weld->category(), w.category);
    EXPECT_EQ(weld->style(), wst_Fillet);
    EXPECT_EQ(weld->minSize(), 3);
    EXPECT_EQ(weld->maxSize(), 12);
    EXPECT_EQ(weld->GetValidationText(), QString()) << w.name;
  }
}

TEST(DefaultConnectionLibraries, DataTheSuiteCannotUseIsRefusedWithItsLine) {
  RegisterConnectionClasses();
  // Each text is a heading line followed by data rows. A diameter of 22 is not among the six
  // default sizes, M12 to M36.
  EXPECT_THROW(BuildDefaultBoltCollection("d_f,bolt_cat,threads_included\n22,8.8/S,TRUE\n"), EDefaultDataError);
  // Size 20 and category 8.8/S are both in the default library, yet this row on its own is still
  // refused.
  EXPECT_THROW(BuildDefaultBoltCollection("d_f,bolt_cat,threads_included\n20,8.8/S,TRUE\n"), EDefaultDataError);
  // E70XX is none of the four weld classes the default library holds.
  EXPECT_THROW(BuildDefaultWeldCollection("t_w,weld_type,weld_cat,weld_class\n6,CFW,SP,E70XX\n"), EDefaultDataError);
  // A try block in place of EXPECT_THROW, because the message is checked too: it has to quote the
  // value that was refused.
  try {
    // The row with size 6 stands before the one with 6.5, so the message has to pick out the
    // second row.
    BuildDefaultWeldCollection("t_w,weld_type,weld_cat,weld_class\n6,CFW,SP,E48XX\n6.5,CFW,SP,E48XX\n");
    FAIL() << "a weld size of 6.5 was taken";
  } catch (const EDefaultDataError& e) {
    EXPECT_TRUE(e.message().contains(QStringLiteral("6.5"))) << e.message().toStdString();
  }
}

// Adds nothing to the base fixture but a suite name. File names are appended straight to folder,
// so it has to end with a slash.
class DefaultConnectionFiles : public ConnectionFolderTest {};

TEST_F(DefaultConnectionFiles, ANewFolderGetsBothLibrariesAsTheJobLoadsThem) {
  // The result lists the files written, and the comparison also fixes their order, bolts before
  // welds.
  EXPECT_EQ(CreateDefaultConnectionLibraryFiles(folder),
            QStringList({QStringLiteral("VeskBolt.3dta"), QStringLiteral("VeskWeld.3dta")}));
  auto bolts = LoadBoltCollection(folder);
  ASSERT_EQ(bolts->numberOfBoltGroups(), 4);
  // The lower case is deliberate: the group is stored as 8.8/S, and the lookup has to find it
  // whatever the case. The stored spelling is used further down for M30.
  VeskBoltGroupClass* group = bolts->GetBoltGroupByName(QStringLiteral("8.8/s"));
  ASSERT_TRUE(group && group->boltGrade() && group->defaultBolt());
  EXPECT_EQ(group->boltGrade()->tensileStrength(), 830);
  VeskBoltClass* m20 = group->defaultBolt();
  EXPECT_EQ(m20->name(), QStringLiteral("M20"));
  // These values come from the file, so they show that pitch and areas survive being written and
  // read without rounding.
  EXPECT_EQ(m20->threadPitch(), 2.5);
  EXPECT_EQ(m20->minorDiameterArea(), 225);
  EXPECT_EQ(m20->tensileStressArea(), 245);
  EXPECT_EQ(m20->numberOfBoltLengths(), 35);
  EXPECT_EQ(m20->maximumLengthSize(), 400);
  EXPECT_EQ(bolts->GetBoltGroupByName(QStringLiteral("8.8/S"))->GetBoltByName(QStringLiteral("M30"))->holeOversize(), 3);
  auto welds = LoadWeldCollection(folder);
  ASSERT_EQ(welds->numberOfWelds(), 8);
  EXPECT_EQ(welds->GetWeldByName(QStringLiteral("E48XX SP"))->tensileStress(), 480);
  // Read back and saved again, each file is the same byte for byte.
  for (const auto& [file, again] : {std::pair{QStringLiteral("VeskBolt.3dta"), bolts->SaveToBytes()},
                                    std::pair{QStringLiteral("VeskWeld.3dta"), welds->SaveToBytes()}}) {
    QFile written(folder + file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // Comparing inside EXPECT_TRUE makes a mismatch print the file name and not the contents of
    // two whole libraries.
    EXPECT_TRUE(written.readAll() == again) << file.toStdString();
  }
  // A second start finds both and writes nothing.
  EXPECT_EQ(CreateDefaultConnectionLibraryFiles(folder), QStringList());
}

TEST_F(DefaultConnectionFiles, AFolderWithItsOwnFilesKeepsThemByteForByte) {
  // The text names no bolt or weld, so keeping the file cannot depend on finding a usable library
  // in it.
  const QByteArray own = XmlBytes(QStringLiteral("the user's own library"));
  const struct {
    bool bolt, weld;
    QStringList written;
  } cases[] = {
      {true, false, {QStringLiteral("VeskWeld.3dta")}},
      {false, true, {QStringLiteral("VeskBolt.3dta")}},
      {true, true, {}},
  };
  for (const auto& c : cases) {
    // A new directory for each case, removed at the end of the pass, so a file left by one case
    // cannot count as the user's own in the next.
    QTemporaryDir dir;
    const QString db = dir.path() + QLatin1Char('/');
    if (c.bolt) ASSERT_TRUE(WriteFileBytes(db + QStringLiteral("VeskBolt.3dta"), own));
    if (c.weld) ASSERT_TRUE(WriteFileBytes(db + QStringLiteral("VeskWeld.3dta"), own));
    EXPECT_EQ(CreateDefaultConnectionLibraryFiles(db), c.written);
    if (c.bolt) EXPECT_EQ(ReadFileBytes(db + QStringLiteral("VeskBolt.3dta")), own);
    if (c.weld) EXPECT_EQ(ReadFileBytes(db + QStringLiteral("VeskWeld.3dta")), own);
    // Whichever files were there before, both exist afterwards, either kept or newly written.
    EXPECT_TRUE(QFileInfo::exists(db + QStringLiteral("VeskBolt.3dta")));
    EXPECT_TRUE(QFileInfo::exists(db + QStringLiteral("VeskWeld.3dta")));
  }
}

// A flat cleat on a fresh database, as a user makes it: the job from the job
// road over the first start's library files, a 150x10FL of the default
// "Flats" welded to the flange of a 310UC96.8 and bolted to the web of a
// 310UB40.4 rafter, designed, saved and designed again in a new process.
class DefaultLibraryFlatCleat : public ConnectionFolderTest {
 protected:
  // Design expects InputErrorCodes to be empty. The list is not part of the fixture, so errors
  // from an earlier test in the same process would otherwise fail this one.
  void SetUp() override {
    ConnectionFolderTest::SetUp();
    ClearInputErrors();
  }
  // Builds the joint on a member that already belongs to a model. Materials are given as "library
  // group, size, grade" texts and the weld by its name, so the default libraries have to be loaded
  // by then.
  static ZoziRuvururJointClass* FlatCleat(ZoziRuvururMemberClass* member) {
    member->memberData.AllowableStress = 1.0;
    member->columnSteelData()->setMaterialMSGName(QStringLiteral("Universal Columns, 310UC96.8, 300"));
    ZoziRuvururJointClass* j = member->CreateAndAddConnectJoint();
    j->setName(member->GetNextConnectJointName(QStringLiteral("Connection joint")));
    j->setJointType(jt_Flange);
    j->setConnectionType(ct_Cleat);
    j->setPositionType(pt_Top);
    j->rafterSteelData()->setMaterialMSGName(QStringLiteral("Universal Beams, 310UB40.4, 300"));
    j->setApplyAddLoads(true);
    // The 100 kN that the shear check in the test divides by the leg's capacity.
    j->setAddGravityForce(100);
    CleatSteelDataClass* c = j->cleatSteelData();
    c->setMaterialMSGName(QStringLiteral("Flats, 150x10FL, 300"));
    c->setWeldToColumn(true);
    c->flangeWeldData()->setWeldName(QStringLiteral("E48XX SP"));
    // Within the 3 to 12 range of the default fillet welds.
    c->flangeWeldData()->setSize(6);
    LayOutHandCheckedCleat(j, 190, 2, 40);
    // Comes last, so that the geometry is worked out from the finished set of inputs.
    j->CalculateGeometry(nullptr);
    return j;
  }
  static QString Messages() {
    QStringList texts;
    for (const VeskMessageRecord& r : VeskHeadlessMessages().records()) texts << r.Text;
    return texts.join(QStringLiteral(" | "));
  }
  // The member validated and calculated as the module does it; its status.
  static CalculationStatusTypeSet Design(ZoziRuvururMemberClass* member) {
    QStringList lines;
    // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a
    // function that returns one. The calculation therefore still runs after a failed validation.
    EXPECT_TRUE(ValidateConnectEntries(nullptr, member, nullptr, true, false, &lines))
        << Messages().toStdString() << lines.join(u'|').toStdString();
    member->SetToCalculate();
    member->Calculate(true, false, false, nullptr, nullptr);
    EXPECT_TRUE(InputErrorCodes.IsEmpty()) << Messages().toStdString();
    return member->calculationStatus();
  }
};

TEST_F(DefaultLibraryFlatCleat, DesignsOnTheFirstStartsLibrariesAndAgainWhenReopened) {
  // The test body runs in two processes. In the new one InNewProcess gives the first run's root
  // directory, and this block reopens the saved job, reports its results and returns. In the first
  // run it is empty and the block is skipped.
  if (const QString root = new_process::InNewProcess(); !root.isEmpty()) {
    std::unique_ptr<VeskModelClass> reopened =
        LoadJobModel(false, root + QStringLiteral("/database/"), QString(), nullptr, nullptr, nullptr,
                     QStringLiteral("Job"), root + QStringLiteral("/jobs/"));
    ASSERT_TRUE(reopened);
    auto* model = dynamic_cast<ZoziRuvururModelClass*>(reopened->moduleModel(jm_Connect));
    ASSERT_TRUE(model && model->numberOfConnectMembers() == 1);
    ZoziRuvururMemberClass* member = model->GetMember(1);
    ZoziRuvururJointClass* j = member->GetConnectJoint(1);
    ASSERT_TRUE(j && j->cleatSteelData()->materialSize());
    new_process::Tell(QStringLiteral("cleat"), j->cleatSteelData()->materialSize()->name());
    // Design runs inside this call, so the ratio has to be read after it to be the recalculated
    // one.
    new_process::Tell(QStringLiteral("status"), QString::number(int(Design(member))));
    // Twelve significant digits keep the rounding error near 5e-12 of the value, well under the
    // 1e-9 the first process allows.
    new_process::Tell(QStringLiteral("ratio"), QString::number(j->calculationData()->maximumStressRatio(), 'g', 12));
    return;
  }
  // The files the first start writes.
  ASSERT_TRUE(CreateDefaultLibraryFiles(folder).contains(QStringLiteral("VeskSteelMaterial.3dta")));
  ASSERT_EQ(CreateDefaultConnectionLibraryFiles(folder).size(), 2);
  const QString jobs = root.path() + QStringLiteral("/jobs/");
  ASSERT_TRUE(QDir().mkpath(jobs));
  std::unique_ptr<VeskModelClass> job = CreateModel(nullptr, nullptr, nullptr, QStringLiteral("Job"), jobs, folder);
  ASSERT_TRUE(job);
  auto* connect = dynamic_cast<ZoziRuvururModelClass*>(job->connectModel());
  ASSERT_TRUE(connect);
  auto* c1 = static_cast<ZoziRuvururMemberClass*>(connect->CreateAndAddMember(false));
  c1->setMarkName(QStringLiteral("C1"));
  ZoziRuvururJointClass* j = FlatCleat(c1);
  // The flat is found in the library as written, no plate added first.
  const SteelMaterialSizeClass* flat = j->cleatSteelData()->materialSize();
  ASSERT_TRUE(flat);
  EXPECT_EQ(flat->typeOfSteel(), MSF);
  // The 10 mm thickness in the name 150x10FL.
  EXPECT_EQ(j->cleatSteelData()->cleatFlange(), 10);
  const CalculationStatusTypeSet status = Design(c1);
  // Every check the joint needs is made, none holds it: the member passes.
  EXPECT_EQ(status, cst_CalculationPass);
  EXPECT_TRUE(c1->checksNotMade().isEmpty()) << c1->checksNotMade().join(u'|').toStdString();
  // The flat's leg in shear yield: 0.9 x 0.6 x 320 x 10 x 190 = 328.32 kN
  // (grade 300, 10 mm: fy 320) under the 100 kN.
  ASSERT_EQ(j->calculationData()->numberOfData(), 1);
  // The expected ratio is 0.3046. With fy 300 in place of 320 the capacity would be 307.8 kN and
  // the ratio 0.3249, far outside the tolerance.
  EXPECT_NEAR(j->calculationData()->GetData(1)->recordData.CleatLegShear, 100 / 328.32, 0.001);
  const double ratio = j->calculationData()->maximumStressRatio();
  // The ratio also scales the tolerance of the last comparison, which would be zero for a ratio of
  // 0 and meaningless for one that is not finite.
  EXPECT_TRUE(std::isfinite(ratio) && ratio > 0) << ratio;

  connect->SetModified();
  job->SaveToFileAll(jobs + QStringLiteral("Job"), nullptr);
  // The job is destroyed before the second process starts, which then has only the saved files to
  // work from.
  job.reset();
  // The map's keys are the names passed to Tell. A value that was not reported reads as an empty
  // text and fails its comparison.
  const QMap<QString, QString> told = new_process::RunInNewProcess(root.path());
  EXPECT_EQ(told.value(QStringLiteral("cleat")), QStringLiteral("150x10FL"));
  EXPECT_EQ(told.value(QStringLiteral("status")), QString::number(int(status)));
  EXPECT_NEAR(told.value(QStringLiteral("ratio")).toDouble(), ratio, 1e-9 * ratio);
}
