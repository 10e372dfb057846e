// The connection model file: saved with the job and read back, its
// settings' written and omitted attributes, files of older and newer
// versions, and old library members that become default models.
#include <QDirIterator>
#include <QFileInfo>
#include <QRegularExpression>

#include "CleatSteelData.h"
#include "ColumnHaunchSteelData.h"
#include "ConnectionModelTestSupport.h"
#include "DoublerPlateBottomData.h"
#include "DoublerPlateTopData.h"
#include "RafterCapPlateData.h"
#include "RafterHaunchSteelData.h"
#include "VeskCommonDataCollection.h"
#include "VeskJobModules.h"
#include "VeskModel.h"
#include "VeskModuleLibraryFiles.h"
#include "VeskSystemData.h"
#include "ZoziRuvururCommonModelCollection.h"
#include "ZoziRuvururModel.h"
#include "ZoziRuvururModelLoad.h"
#include "ZoziRuvururModelSystemData.h"

using namespace connection_test;

namespace {

// Gives each test a job folder beside the library folder of the base fixture. WriteModel puts a
// hand-written connection file there and Load reads it without a surrounding job; both use the job
// name "Job", which is how they meet at the same file.
class ConnectionModelFileTest : public ConnectionFolderTest {
 protected:
  void SetUp() override {
    ConnectionFolderTest::SetUp();
    // The trailing slash matters, because file names are appended to this path directly.
    jobFolder = root.path() + QStringLiteral("/jobs/");
    ASSERT_TRUE(QDir().mkpath(jobFolder));
  }
  // Wraps the inner XML in the model's root element with the wanted version, so a test spells out
  // only the old layout it is about. The helper returns void because ASSERT_TRUE leaves the
  // enclosing function with a plain return.
  void WriteModel(int version, const QString& inner) {
    // The inner text is put in last, so a percent sign followed by a digit in it would not be
    // taken for a placeholder.
    const QString text = QStringLiteral("<ZoziRuvururModelClass VersionNumber=\"%1\">\r\n%2</ZoziRuvururModelClass>\r\n")
                             .arg(version)
                             .arg(inner);
    ASSERT_TRUE(WriteFileBytes(jobFolder + QStringLiteral("Job.3CON"), XmlBytes(text)));
  }
  // Reads the module alone, in two steps: the load and then the fix-up that follows it. Exceptions
  // pass through to the caller, which the test of the newer version relies on.
  std::unique_ptr<ZoziRuvururModelClass> Load() {
    auto model = LoadConnectModel(nullptr, folder, jobFolder, nullptr, nullptr, QStringLiteral("Job"));
    model->FixUpAfterLoading(folder, nullptr, false, nullptr);
    return model;
  }
  QString jobFolder;
};

// Gives the XML of the first member only, or an empty text if there is none. Two models without
// members would therefore compare equal, so callers assert that a member exists first.
QString ModelText(ZoziRuvururModelClass& model) {
  ZoziRuvururMemberClass* m = model.GetMember(1);
  return m ? ToXML(*m) : QString();
}

}  // namespace

TEST_F(ConnectionModelFileTest, AJobSavesAndReopensItsConnectionMembersThroughTheJobTable) {
  std::unique_ptr<VeskModelClass> job = CreateModel(nullptr, nullptr, nullptr, QStringLiteral("Job"), jobFolder, folder);
  // The module table hands out a general model; the cast gives null if the job has no connection
  // module, and the assertion stops the test before it is used.
  auto* connect = dynamic_cast<ZoziRuvururModelClass*>(job->moduleModel(jm_Connect));
  ASSERT_NE(connect, nullptr);
  EXPECT_EQ(connect->GetModelName(), QStringLiteral("Connect"));
  auto* member = static_cast<ZoziRuvururMemberClass*>(connect->CreateAndAddMember(false));
  member->setMarkName(QStringLiteral("C1"));
  // Names and types a new joint on the member. The four calls below use different joint types, so
  // that the parts each type calls for go through the file together.
  auto add = [&](JointTypeSet type, ConnectionTypeSet connection, PositionTypeSet position) {
    ZoziRuvururJointClass* j = member->CreateAndAddConnectJoint();
    j->setName(member->GetNextConnectJointName(QStringLiteral("Connection joint")));
    j->setJointType(type);
    j->setConnectionType(connection);
    j->setPositionType(position);
    return j;
  };
  ZoziRuvururJointClass* base = add(jt_Simple, ct_EndPlate, pt_Bottom);
  base->columnEndPlateData()->setPlateShape(pst_Circle);
  base->setSuppMaterialType(spmt_Concrete30);
  // 451 lies just off the default embedment, which the joint leaves out of its XML, so this value
  // really has to be written and read.
  base->setEmbedment(451);
  ZoziRuvururJointClass* knee = add(jt_ApexEqual, ct_EndPlate, pt_Top);
  knee->columnHaunchSteelData()->setApplyHaunch(true);
  knee->rafterHaunchSteelData()->setApplyHaunch(true);
  knee->rafterHaunchSteelData()->setEndDepth(300);
  knee->rafterSteelData()->setRafterAngle(10);
  ZoziRuvururJointClass* flange = add(jt_Flange, ct_EndPlate, pt_Top);
  flange->rafterCapPlateData()->setToApply(true);
  flange->doublerPlateTopData()->setToApply(true);
  flange->doublerPlateBottomData()->setToApply(true);
  flange->rafterSteelData()->setRafterDistance(600);
  ZoziRuvururJointClass* web = add(jt_Web, ct_Cleat, pt_Bottom);
  web->cleatSteelData()->setApplyLeftSide(true);
  // The third joint is made current, neither the first nor the last, so a reload that merely
  // picked an end of the list would be noticed.
  member->setCurrentConnectJoint(flange);
  // Taken before the save, so that a change made by saving would show up in the final comparison
  // as well.
  const QString written = ModelText(*connect);
  connect->SetModified();
  // The path is given without an extension; the connection module's file appears beside it as
  // Job.3CON.
  job->SaveToFileAll(jobFolder + QStringLiteral("Job"), nullptr);
  ASSERT_TRUE(QFileInfo::exists(jobFolder + QStringLiteral("Job.3CON")));

  // A second, separate model is built from the files, so nothing checked below can come from the
  // objects still in memory.
  std::unique_ptr<VeskModelClass> reopened =
      LoadJobModel(false, folder, QString(), nullptr, nullptr, nullptr, QStringLiteral("Job"), jobFolder);
  auto* back = dynamic_cast<ZoziRuvururModelClass*>(reopened->moduleModel(jm_Connect));
  ASSERT_NE(back, nullptr);
  ASSERT_EQ(back->numberOfConnectMembers(), 1);
  ZoziRuvururMemberClass* read = back->GetMember(1);
  EXPECT_EQ(read->markName(), QStringLiteral("C1"));
  ASSERT_EQ(read->numberOfConnectJoints(), 4);
  // Pointers are compared: the current joint must be the very object in the reloaded list, not a
  // copy with equal values.
  EXPECT_EQ(read->currentConnectJoint(), read->GetConnectJoint(3));
  EXPECT_EQ(read->GetConnectJoint(1)->columnEndPlateData()->plateShape(), pst_Circle);
  EXPECT_TRUE(read->GetConnectJoint(2)->needColumnHaunch());
  EXPECT_TRUE(read->GetConnectJoint(3)->needCapPlate());
  EXPECT_TRUE(read->GetConnectJoint(3)->needDoublerPlateBottom());
  EXPECT_TRUE(read->GetConnectJoint(4)->needCleat());
  // The single checks above name only a few values; comparing the member's whole XML covers every
  // other attribute it writes.
  EXPECT_EQ(ModelText(*back), written);
}

// A connection file that cannot be read opens the job with the module
// empty and the job's one message naming the file and why, as every
// module's does; the file stays as it was, also after the job is saved.
TEST_F(ConnectionModelFileTest, ADamagedConnectionFileOpensTheJobSayingWhichFileAndWhy) {
  // A real job is saved first, so that the damaged versions are derived from a file the program
  // wrote itself.
  std::unique_ptr<VeskModelClass> job = CreateModel(nullptr, nullptr, nullptr, QStringLiteral("Job"), jobFolder, folder);
  auto* connect = dynamic_cast<ZoziRuvururModelClass*>(job->moduleModel(jm_Connect));
  ASSERT_NE(connect, nullptr);
  static_cast<ZoziRuvururMemberClass*>(connect->CreateAndAddMember(false))->setMarkName(QStringLiteral("C1"));
  connect->SetModified();
  job->SaveToFileAll(jobFolder + QStringLiteral("Job"), nullptr);
  const QString file = jobFolder + QStringLiteral("Job.3CON");
  const QByteArray whole = ReadFileBytes(file);
  // With an empty file the case that is cut in half would be the same as the empty one.
  ASSERT_FALSE(whole.isEmpty());
  // The file as XML text, its version number changed.
  const auto versioned = [&](const char* version) {
    // Works on the decoded text and encodes it again, so apart from the version number the file
    // stays a proper one.
    QString text = XmlText(whole);
    text.replace(QRegularExpression(QStringLiteral("VersionNumber=\"\\d+\"")),
                 QStringLiteral("VersionNumber=\"%1\"").arg(QLatin1String(version)));
    return XmlBytes(text);
  };
  // The rows fail at different stages: the first two are not complete XML, the third is well
  // formed but has another module's root element, and the last two differ from the good file only
  // in their version.
  const struct {
    const char* what;
    QByteArray bytes;
  } cases[] = {
      {"cut in half", whole.left(whole.size() / 2)},
      {"empty", QByteArray()},
      {"another module's file", XmlBytes(QStringLiteral("<VeskModelClass VersionNumber=\"3064\"/>\r\n"))},
      {"a version number that is no number", versioned("NaN")},
      {"a version number of the future", versioned("99999")},
  };
  for (const auto& c : cases) {
    // Adds the name of the case to any failure inside the loop, since all rounds share the same
    // assertions.
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(WriteFileBytes(file, c.bytes));
    // Every round damages the same path. The messages and the record of file messages already
    // shown are both reset before the load, so that the single error expected below belongs to
    // this round alone.
    VeskHeadlessMessages().clear();
    ResetFileMessagesShownForTests();
    std::unique_ptr<VeskModelClass> reopened =
        LoadJobModel(false, folder, QString(), nullptr, nullptr, nullptr, QStringLiteral("Job"), jobFolder);
    auto* back = dynamic_cast<ZoziRuvururModelClass*>(reopened->moduleModel(jm_Connect));
    ASSERT_NE(back, nullptr);
    // The load returns a job instead of raising, and the module in it exists but holds no members.
    EXPECT_EQ(back->numberOfConnectMembers(), 0);
    const QStringList errors = VeskHeadlessMessages().errors();
    ASSERT_EQ(errors.size(), 1) << errors.join(u'|').toStdString();
    EXPECT_TRUE(errors[0].startsWith(QStringLiteral("The job is open without the data of a module whose file could "
                                                    "not be read.")))
        << errors[0].toStdString();
    // Path and opening bracket are searched for as one piece, so what follows it is the reason.
    // The message shows the path with the platform's own separators, hence the conversion.
    const QString named = QStringLiteral(": \"%1\" (").arg(QDir::toNativeSeparators(file));
    ASSERT_TRUE(errors[0].contains(named)) << errors[0].toStdString();
    const QString why = errors[0].mid(errors[0].indexOf(named) + named.size());
    // A closing bracket and one more character would make two, so the rest must be longer to
    // contain any reason.
    EXPECT_GT(why.size(), 2) << "a reason: " << why.toStdString();
    // Neither opening nor saving the job writes over it.
    back->SetModified();
    reopened->SaveToFileAll(jobFolder + QStringLiteral("Job"), nullptr);
    EXPECT_EQ(ReadFileBytes(file), c.bytes);
  }
}

TEST_F(ConnectionModelFileTest, SettingsWriteOnlyWhatDiffersFromTheirDefaults) {
  ZoziRuvururModelClass model(nullptr);
  ZoziRuvururModelSystemDataClass* s = model.connectModelSystemData();
  ASSERT_NE(s, nullptr);
  // Whole names are compared, so Axial and ApplyAxial are separate checks.
  for (const char* name : {"ApplyAxial", "ApplyShear", "ApplyMoment", "Axial", "Shear", "Moment", "PryFactor"})
    EXPECT_FALSE(AttributeNames(*s).contains(QLatin1String(name))) << name;
  // Off the default by only 0.0000001, which still counts as equal: reals are compared with a
  // tolerance before they are written.
  s->setPryFactor(1.3000001);
  EXPECT_FALSE(AttributeNames(*s).contains(QStringLiteral("PryFactor")));
  s->setPryFactor(1.5);
  s->setApplyShear(false);
  EXPECT_EQ(AttributeValue(*s, QStringLiteral("PryFactor")).toDouble(), 1.5);
  EXPECT_EQ(AttributeValue(*s, QStringLiteral("ApplyShear")), QStringLiteral("0"));
  auto read = ReadBack<ZoziRuvururModelSystemDataClass>(*s);
  ASSERT_TRUE(read);
  EXPECT_DOUBLE_EQ(read->pryFactor(), 1.5);
  EXPECT_FALSE(read->applyShear());
  // This flag was never changed and so is not in the XML; true here comes from the default of the
  // new object, which must match the one the writer left out.
  EXPECT_TRUE(read->applyAxial());
}

TEST_F(ConnectionModelFileTest, BoltCountsOfVersion3017BecomePatterns) {
  // In this old layout the bolts sit directly under the member and no joint element exists.
  // Loading has to make a joint and move the bolts into it, turning the count "2" into the pattern
  // with two outside.
  WriteModel(3017, QStringLiteral("  <ZoziRuvururMemberClass MarkName=\"C1\">\r\n"
                                  "    <JointSteelDataClass Description=\"Old\"/>\r\n"
                                  "    <BoltTopDataClass NumberOf=\"2\" OffSet=\"45\"/>\r\n"
                                  "    <BoltBottomDataClass NumberOf=\"7\"/>\r\n"
                                  "  </ZoziRuvururMemberClass>\r\n"));
  std::unique_ptr<ZoziRuvururModelClass> model = Load();
  ASSERT_EQ(model->numberOfConnectMembers(), 1);
  ZoziRuvururJointClass* j = model->GetMember(1)->GetConnectJoint(1);
  ASSERT_NE(j, nullptr);
  EXPECT_EQ(j->boltTopData()->boltCountType(), bct_TwoOutside);
  EXPECT_EQ(j->boltTopData()->offSet(), 45);
  // "7" names no pattern: the default stays.
  EXPECT_EQ(j->boltBottomData()->boltCountType(), BoltBottomDataClass(nullptr).boltCountType());
  // The unusable count is passed over silently; the user gets no message of any kind.
  EXPECT_TRUE(VeskHeadlessMessages().records().isEmpty());
}

TEST_F(ConnectionModelFileTest, AOneJointMemberOfVersion3024GetsItsJointAndLinks) {
  // Here one block holds the joint's parts and a separate block holds the link to another member,
  // with nothing in the text that names the joint. The loader has to make the joint and tie the
  // link to it.
  WriteModel(3024, QStringLiteral("  <ZoziRuvururMemberClass MarkName=\"C1\">\r\n"
                                  "    <JointSteelDataClass>\r\n"
                                  "      <RafterSteelDataClass RafterAngle=\"12\"/>\r\n"
                                  "      <EndPlateDataClass Thickness=\"25\"/>\r\n"
                                  "    </JointSteelDataClass>\r\n"
                                  "    <JointSteelDataFromCompClass>\r\n"
                                  "      <RafterSteelDataFromCompClass MarkName=\"B1\"/>\r\n"
                                  "    </JointSteelDataFromCompClass>\r\n"
                                  "    <ColumnSteelDataClass CropAngle=\"5\"/>\r\n"
                                  "  </ZoziRuvururMemberClass>\r\n"));
  std::unique_ptr<ZoziRuvururModelClass> model = Load();
  ZoziRuvururMemberClass* m = model->GetMember(1);
  ASSERT_NE(m, nullptr);
  ASSERT_EQ(m->numberOfConnectJoints(), 1);
  ZoziRuvururJointClass* j = m->GetConnectJoint(1);
  // The file gives no joint name, so the numbered standard name is filled in.
  EXPECT_EQ(j->name(), QStringLiteral("Connection joint 1"));
  EXPECT_DOUBLE_EQ(j->rafterSteelData()->rafterAngle(), 12.0);
  // The old element is plainly called EndPlateDataClass; its values belong to the rafter's end
  // plate.
  EXPECT_EQ(j->rafterEndPlateData()->thickness(), 25);
  ASSERT_EQ(m->numberOfDataFromComp(), 1);
  ASSERT_NE(m->GetDataFromComp(1)->GetRafterSteelData(1), nullptr);
  // The link must point at the joint object created above, since it is found by that object and
  // not by a name.
  EXPECT_EQ(m->GetDataFromComp(1)->GetRafterSteelData(1)->connectJoint(), j);
  // The single crop angle of the old file becomes the top one.
  EXPECT_DOUBLE_EQ(m->columnSteelData()->topCropAngle(), 5.0);
}

// A mark saved with no kind (as new marks were for a while) opens as the
// connection mark it is.
TEST_F(ConnectionModelFileTest, AMarkSavedWithNoKindOpensAsAConnectionMark) {
  WriteModel(3024, QStringLiteral("  <ZoziRuvururMemberClass MarkName=\"C1\" MemberType=\"mt_None\"/>\r\n"));
  std::unique_ptr<ZoziRuvururModelClass> model = Load();
  ZoziRuvururMemberClass* m = model->GetMember(1);
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->memberType(), mt_Connect);
  // The corrected kind is also what gets written, so the next save no longer carries mt_None.
  EXPECT_FALSE(ModelText(*model).contains(QStringLiteral("mt_None")));
}

// Read alone (a default model's file), a file of a newer version is told
// once and raises; the job road opens the module empty, its libraries set
// up, and never saves over the file.
TEST_F(ConnectionModelFileTest, AFileOfANewerVersionIsToldOnceAndTheJobKeepsIt) {
  // One above the 3064 found in the other files of these tests, which is enough to count as newer.
  WriteModel(3065, QStringLiteral("  <ZoziRuvururMemberClass MarkName=\"C1\"/>\r\n"));
  EXPECT_THROW(Load(), EWrongVersionNumberException);
  ASSERT_EQ(VeskHeadlessMessages().informations().size(), 1);
  EXPECT_TRUE(VeskHeadlessMessages().informations()[0].contains(QStringLiteral("newer version")));
  // Empties the list between the two ways of loading. Read alone, the file gives an information
  // and an exception; through the job it gives one error and no exception.
  VeskHeadlessMessages().clear();
  std::unique_ptr<VeskModelClass> job =
      LoadJobModel(false, folder, QString(), nullptr, nullptr, nullptr, QStringLiteral("Job"), jobFolder);
  auto* model = dynamic_cast<ZoziRuvururModelClass*>(job->moduleModel(jm_Connect));
  ASSERT_NE(model, nullptr);
  EXPECT_EQ(model->numberOfConnectMembers(), 0);
  ASSERT_EQ(VeskHeadlessMessages().errors().size(), 1);
  EXPECT_TRUE(VeskHeadlessMessages().errors()[0].contains(QStringLiteral("(it was written by a newer version of the program)")))
      << VeskHeadlessMessages().errors()[0].toStdString();
  // The libraries are still set up.
  EXPECT_NE(model->commonDataCollection(), nullptr);
  // An edit saved never replaces the newer file and its marks.
  const QByteArray newer = ReadFileBytes(jobFolder + QStringLiteral("Job.3CON"));
  // Marks the module as edited, then calls its own save directly: the refusal must lie in the
  // module and not only in the job's save.
  model->SetModified();
  model->SaveToFile(jobFolder + QStringLiteral("Job"), nullptr);
  EXPECT_EQ(ReadFileBytes(jobFolder + QStringLiteral("Job.3CON")), newer);
  // Marked for the job's save to tell, naming the file.
  EXPECT_TRUE(model->saveRefused());
  EXPECT_EQ(model->unreadFile(), jobFolder + QStringLiteral("Job.3CON"));
}

TEST_F(ConnectionModelFileTest, OldLibraryMembersBecomeDefaultModelsOnlyInsideTheirFolder) {
  // Each member name would become a file name in the default models folder. Used as it stands,
  // "../x" would lead to the folder above, and the other two leave no usable name.
  const QString library = QStringLiteral(
      "<ZoziRuvururCommonDataCollectionClass VersionNumber=\"3028\">\r\n"
      "  <VeskMemberModelGroupClass Name=\"Columns\"/>\r\n"
      "  <ZoziRuvururMemberClass Name=\"../x\" ModelGroupName=\"Columns\"/>\r\n"
      "  <ZoziRuvururMemberClass Name=\"..\" ModelGroupName=\"Columns\"/>\r\n"
      "  <ZoziRuvururMemberClass Name=\"\" ModelGroupName=\"Columns\"/>\r\n"
      "</ZoziRuvururCommonDataCollectionClass>\r\n");
  ASSERT_TRUE(WriteFileBytes(folder + QStringLiteral("ZoziRuvururCommonData.3dta"), XmlBytes(library)));
  VeskSystemDataClass settings(nullptr);
  settings.setDataBaseSystemPath(folder);
  auto loaded = LoadModuleCommonData(ConnectModuleLibraryNames(), nullptr, folder, nullptr, &settings, true);
  loaded->FixUpAfterLoad(folder, nullptr, true, &settings);
  const QString models = folder + QStringLiteral("ZoziRuvururDefaultModels/");
  // Hidden files have to be asked for: on Unix a name that begins with a dot is hidden, so without
  // the flag the expected ".._x.3CON" would not be listed.
  EXPECT_EQ(QDir(models).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral(".._x.3CON")});  // "/" made "_"; ".." and "" refused
  ASSERT_EQ(loaded->numberOfModelGroups(), 1);
  // Nothing was written anywhere else under the temporary root.
  QStringList outside;
  // Walks the whole temporary root, so a file that escaped to any level below it is found, hidden
  // ones included.
  QDirIterator it(root.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString file = it.next();
    if (!file.startsWith(models) && !file.endsWith(QStringLiteral("ZoziRuvururCommonData.3dta"))) outside << file;
  }
  EXPECT_TRUE(outside.isEmpty()) << outside.join(QLatin1Char(' ')).toStdString();
}

// A version-3017 library converts its members into default models through
// the joints' property copy: the joint's packed record is copied field by
// field by value, never through a misaligned reference (the sanitizer build
// stops on one). The names that would leave the folder are refused; "C2"
// lands in its own file with its joint.
TEST_F(ConnectionModelFileTest, AnOldLibraryOfVersion3017ConvertsSoundly) {
  const QString source = QStringLiteral(ZURI_TEST_DATA_DIR "/connection-library-3017-misaligned.3dta");
  ASSERT_TRUE(QFile::exists(source));
  ASSERT_TRUE(QFile::copy(source, folder + QStringLiteral("ZoziRuvururCommonData.3dta")));
  // QFile::copy takes over the permissions of the source, so a read-only source would otherwise
  // leave a copy that cannot be written.
  QFile::setPermissions(folder + QStringLiteral("ZoziRuvururCommonData.3dta"), QFile::ReadOwner | QFile::WriteOwner);
  VeskSystemDataClass settings(nullptr);
  settings.setDataBaseSystemPath(folder);
  auto loaded = LoadModuleCommonData(ConnectModuleLibraryNames(), nullptr, folder, nullptr, &settings, true);
  ASSERT_TRUE(loaded);
  loaded->FixUpAfterLoad(folder, nullptr, true, &settings);
  const QString models = folder + QStringLiteral("ZoziRuvururDefaultModels/");
  const QStringList files = QDir(models).entryList(QDir::Files | QDir::Hidden);
  EXPECT_TRUE(files.contains(QStringLiteral("C2.3CON"))) << files.join(u' ').toStdString();
  EXPECT_FALSE(files.contains(QStringLiteral("..3CON")));
  const QString c2 = XmlText(ReadFileBytes(models + QStringLiteral("C2.3CON")));
  // The text stops before the end of the tag, so only the joint and its name are fixed; the
  // failure output is limited to the first 600 characters.
  EXPECT_TRUE(c2.contains(QStringLiteral("<ZoziRuvururJointClass Name=\"Connection joint 1\""))) << c2.left(600).toStdString();
}

