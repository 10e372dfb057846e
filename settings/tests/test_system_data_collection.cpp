/*
 * Runs the settings collection against real files in a temporary folder: loading, saving, keeping
 * unreadable files aside, and holding its lists of companies, users and printers in step.
 * LoadSystemDataCollection gives back a usable collection from a good file, an older one, an
 * unreadable one or none at all, and throws for a file of a newer version. Messages for the user
 * are gathered in VeskHeadlessMessages, which the fixture clears before each test so that they can
 * be counted. Tests that build a collection by hand call FixUp where they need the default company
 * or the current user worked out from its index. Items in the lists are numbered from 1.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "ModuleSettingsTestSupport.h"
#include "VeskClientData.h"
#include "VeskCompSystemData.h"
#include "VeskFileUtils.h"
#include "VeskMessages.h"
#include "VeskSystemDataCollection.h"

using namespace settings_test;

namespace {

// A file that cannot be opened gives empty bytes, just as an empty file does, so the first-start
// test checks that it has bytes before comparing two reads.
QByteArray ReadBytes(const QString& fileName) {
  QFile f(fileName);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool WriteBytes(const QString& fileName, const QByteArray& bytes) {
  QFile f(fileName);
  return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Settings files are UTF-16, two bytes to a code unit, hence the halved size. Without a byte order
// mark the bytes are taken in the order of the machine.
QString ReadUtf16(const QString& fileName) {
  const QByteArray bytes = ReadBytes(fileName);
  return QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()), bytes.size() / 2);
}

class SystemDataCollectionTest : public ModuleSettingsTest {
 protected:
  // gtest skips the test body when an ASSERT in SetUp fails, so no test runs without its folder.
  // The note of messages already shown lives outside the fixture and would otherwise carry over
  // from one test to the next.
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    folder = dir.path() + u'/';
    ResetFileMessagesShownForTests();
    VeskHeadlessMessages().clear();
  }
  QString file(const char* name) const { return folder + QString::fromLatin1(name); }

  QTemporaryDir dir;
  QString folder;
};

TEST_F(SystemDataCollectionTest, FirstStartWritesDefaultCompanyAndRereadsToTheSameBytes) {
  auto first = LoadSystemDataCollection(folder, nullptr);
  ASSERT_EQ(first->numberOfSystemData(), 1);
  VeskSystemDataClass* settings = first->currentSystemData();
  EXPECT_EQ(settings->companyName(), QStringLiteral("Default company"));
  EXPECT_EQ(first->numberOfUsers(), 0);
  EXPECT_EQ(first->currentUser(), nullptr);
  EXPECT_EQ(settings->numberOfHotKeys(), 3);
  // Loading alone has already written the file, as nothing has been saved yet.
  const QByteArray written = ReadBytes(file("VeskSystemData.3sys"));
  ASSERT_FALSE(written.isEmpty());
  EXPECT_TRUE(QString::fromUtf16(reinterpret_cast<const char16_t*>(written.constData()), written.size() / 2)
                  .contains(QStringLiteral("VersionNumber=\"3064\"")));

  // The second load reads that file. It must leave the collection unmodified, and saving must give
  // the same bytes again, so a start without changes does not alter the file.
  auto again = LoadSystemDataCollection(folder, nullptr);
  ASSERT_EQ(again->numberOfSystemData(), 1);
  EXPECT_FALSE(again->modified());
  again->SaveCollection(folder, nullptr);
  EXPECT_EQ(ReadBytes(file("VeskSystemData.3sys")), written);
  EXPECT_TRUE(VeskHeadlessMessages().records().isEmpty());
}

TEST_F(SystemDataCollectionTest, WithoutAFolderTheDefaultsAreUsedAndTheCurrentFolderIsLeftAlone) {
  QTemporaryDir here;
  const QString before = QDir::currentPath();
  // The working folder is moved to an empty one, so a file written there because of the empty
  // folder name would be seen.
  ASSERT_TRUE(QDir::setCurrent(here.path()));
  auto read = LoadSystemDataCollection(QString(), nullptr);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->currentSystemData()->companyName(), QStringLiteral("Default company"));
  read->SaveCollection(QString(), nullptr);
  EXPECT_TRUE(QDir(here.path()).isEmpty());
  // A settings file lying there is not read as ours.
  read->currentSystemData()->setCompanyName(QStringLiteral("Stray"));
  read->SaveToFile(here.filePath(QStringLiteral("VeskSystemData.3sys")), nullptr);
  EXPECT_EQ(LoadSystemDataCollection(QString(), nullptr)->currentSystemData()->companyName(),
            QStringLiteral("Default company"));
  // The working folder belongs to the whole process, so it is put back for later tests, and before
  // the temporary folder is removed.
  QDir::setCurrent(before);
}

TEST_F(SystemDataCollectionTest, CompanyDetailsSurviveARestart) {
  auto c = LoadSystemDataCollection(folder, nullptr);
  VeskClientDataClass* company = c->currentSystemData()->companyData();
  company->setCompanyName(QStringLiteral("Acme & Sons"));
  company->setAddress(QStringLiteral("1 Main St"));
  company->setEmailAddress(QStringLiteral("office@acme.example"));
  c->SaveCollection(folder, nullptr);
  auto read = LoadSystemDataCollection(folder, nullptr);
  const VeskClientDataClass* back = read->currentSystemData()->companyData();
  EXPECT_EQ(back->companyName(), QStringLiteral("Acme & Sons"));
  EXPECT_EQ(back->address(), QStringLiteral("1 Main St"));
  EXPECT_EQ(back->emailAddress(), QStringLiteral("office@acme.example"));
}

TEST_F(SystemDataCollectionTest, OlderFileNameIsReadAndSavedUnderTheCurrentName) {
  VeskSystemDataCollectionClass c(nullptr);
  c.FixUp();
  c.currentSystemData()->setCompanyName(QStringLiteral("Old name Co"));
  c.SaveToFile(file("VeskSystemDataC.3sys"), nullptr);
  auto read = LoadSystemDataCollection(folder, nullptr);
  EXPECT_EQ(read->currentSystemData()->companyName(), QStringLiteral("Old name Co"));
  // Reading the older name writes nothing yet; the file with the current name appears on the next
  // save.
  EXPECT_FALSE(QFile::exists(file("VeskSystemData.3sys")));
  read->SaveCollection(folder, nullptr);
  EXPECT_TRUE(QFile::exists(file("VeskSystemData.3sys")));
}

// A settings file that cannot be read is reported, kept aside and never
// overwritten; the program starts with the default company.
TEST_F(SystemDataCollectionTest, UnreadableFileIsKeptAsideAndDefaultsUsed) {
  // The first case breaks off within an attribute; its length of 44 counts the 43 characters and
  // the closing zero byte. The second is well-formed XML, but its root is another class.
  const struct {
    const char* what;
    QByteArray bytes;
    const char* message;
  } cases[] = {
      {"damaged", QByteArray("<VeskSystemDataCollectionClass ShowButtons=", 44), "cannot be opened"},
      {"another root", QByteArray("<?xml version=\"1.0\"?><VeskUserDataClass Name=\"x\"/>"), "cannot be opened"},
  };
  for (const auto& c : cases) {
    // Each case has its own folder, since a .damaged file kept from the first would give the
    // second another name. Messages are reset as well, so each case must report exactly once.
    QTemporaryDir here;
    const QString f = here.path() + QStringLiteral("/VeskSystemData.3sys");
    ASSERT_TRUE(WriteBytes(f, c.bytes));
    ResetFileMessagesShownForTests();
    VeskHeadlessMessages().clear();
    auto read = LoadSystemDataCollection(here.path() + u'/', nullptr);
    ASSERT_EQ(read->numberOfSystemData(), 1) << c.what;
    EXPECT_EQ(read->currentSystemData()->companyName(), QStringLiteral("Default company"));
    ASSERT_EQ(VeskHeadlessMessages().count(), 1) << c.what;
    EXPECT_TRUE(VeskHeadlessMessages().records().first().Text.contains(QString::fromLatin1(c.message))) << c.what;
    EXPECT_EQ(ReadBytes(f + QStringLiteral(".damaged")), c.bytes) << c.what;
    EXPECT_TRUE(QFile::exists(f)) << c.what;  // a new, readable file
  }
  // A second damaged file does not replace the first one kept.
  ASSERT_TRUE(WriteBytes(file("VeskSystemData.3sys"), "<a"));
  // With the .damaged name already taken, the next file kept aside gets that name followed by a
  // space and 1.
  ASSERT_TRUE(WriteBytes(file("VeskSystemData.3sys.damaged"), "first"));
  LoadSystemDataCollection(folder, nullptr);
  EXPECT_EQ(ReadBytes(file("VeskSystemData.3sys.damaged")), QByteArray("first"));
  EXPECT_EQ(ReadBytes(file("VeskSystemData.3sys.damaged 1")), QByteArray("<a"));
}

// A newer program's settings file stays exactly as it is: not set aside, not
// replaced by defaults; the caller learns why and stops.
TEST_F(SystemDataCollectionTest, NewerFileIsLeftAloneAndTheCallerTold) {
  VeskSystemDataCollectionClass c(nullptr);
  c.FixUp();
  c.currentSystemData()->setCompanyName(QStringLiteral("Newer Co"));
  c.SaveCollection(folder, nullptr);
  QString text = ReadUtf16(file("VeskSystemData.3sys"));
  ASSERT_TRUE(text.contains(QStringLiteral("VersionNumber=\"3064\"")));
  text.replace(QStringLiteral("VersionNumber=\"3064\""), QStringLiteral("VersionNumber=\"3065\""));
  const QByteArray newer(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
  ASSERT_TRUE(WriteBytes(file("VeskSystemData.3sys"), newer));

  EXPECT_THROW(LoadSystemDataCollection(folder, nullptr), EWrongVersionNumberException);
  EXPECT_EQ(ReadBytes(file("VeskSystemData.3sys")), newer);
  // The folder holds one file, so neither a .damaged copy nor a file under another name was made.
  EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{QStringLiteral("VeskSystemData.3sys")});
  ASSERT_EQ(VeskHeadlessMessages().count(), 1);
  EXPECT_TRUE(VeskHeadlessMessages().records().first().Text.contains(QStringLiteral("newer version")));
}

// One report kind this version does not know does not make the whole
// settings file damaged: the item keeps its default and the rest reads.
TEST_F(SystemDataCollectionTest, UnknownReportKindDoesNotSetTheFileAside) {
  VeskSystemDataCollectionClass c(nullptr);
  c.FixUp();
  c.currentSystemData()->setCompanyName(QStringLiteral("Report Co"));
  c.SaveCollection(folder, nullptr);
  QString text = ReadUtf16(file("VeskSystemData.3sys"));
  ASSERT_TRUE(text.contains(QStringLiteral("\"rt_FootSchedule\"")));
  // Just the name of an enumeration value is altered, so the file stays well-formed and of the
  // current version. An unknown value must not be handled like damage: nothing is kept aside and
  // no message appears.
  text.replace(QStringLiteral("\"rt_FootSchedule\""), QStringLiteral("\"rt_Dazade\""));
  ASSERT_TRUE(WriteBytes(file("VeskSystemData.3sys"),
                         QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2)));

  auto read = LoadSystemDataCollection(folder, nullptr);
  EXPECT_EQ(read->currentSystemData()->companyName(), QStringLiteral("Report Co"));
  EXPECT_FALSE(QFile::exists(file("VeskSystemData.3sys.damaged")));
  EXPECT_TRUE(VeskHeadlessMessages().records().isEmpty());
}

// The collection stores the current user as an index from 1, and FixUp turns it into the user.
// Index 2 of three gives the second user; index 5 lies past the end and falls back to the first.
TEST_F(SystemDataCollectionTest, CurrentUserFollowsTheStoredIndex) {
  VeskSystemDataCollectionClass c(nullptr);
  for (int i = 0; i < 3; ++i) c.CreateAndAddUserData()->setName(QStringLiteral("U%1").arg(i));
  EXPECT_EQ(c.GetUser(3)->uniqueNumber(), 3);
  EXPECT_EQ(c.collectionData.UserCounter, 3);
  c.collectionData.currentUserIndex = 2;
  c.FixUp();
  EXPECT_EQ(c.currentUser(), c.GetUser(2));
  c.collectionData.currentUserIndex = 5;
  c.FixUp();
  EXPECT_EQ(c.currentUser(), c.GetUser(1));
  // The third user is named U2, as the names count from 0. The choice travels through XML as the
  // index, and FixUp on the copy finds the copy's own user by it.
  c.setCurrentUser(c.GetUser(3));
  auto read = XmlCopy<VeskSystemDataCollectionClass>(c);
  ASSERT_TRUE(read);
  read->FixUp();
  EXPECT_EQ(read->currentUser()->name(), QStringLiteral("U2"));
}

// The suggested name is User_1 in an empty list and User_2 once User_1 is taken. Finding a user
// ignores case, but the check for an existing name does not, so USER_1 finds the user and still
// counts as free. The user passed as second argument is left out of the check and can keep its own
// name.
TEST_F(SystemDataCollectionTest, UserNames) {
  VeskSystemDataCollectionClass c(nullptr);
  EXPECT_EQ(c.GetNextUserDataName(QStringLiteral("User")), QStringLiteral("User_1"));
  VeskUserDataClass* u = c.CreateAndAddUserData();
  u->setName(QStringLiteral("User_1"));
  EXPECT_EQ(c.GetNextUserDataName(QStringLiteral("User")), QStringLiteral("User_2"));
  EXPECT_EQ(c.FindUserByName(QStringLiteral("USER_1")), u);
  EXPECT_FALSE(c.UserDataNameAlreadyExists(QStringLiteral("USER_1"), nullptr));
  EXPECT_TRUE(c.UserDataNameAlreadyExists(QStringLiteral("User_1"), nullptr));
  EXPECT_FALSE(c.UserDataNameAlreadyExists(QStringLiteral("User_1"), u));
}

TEST_F(SystemDataCollectionTest, OneSettingsObjectPerCompanyAndUser) {
  VeskSystemDataCollectionClass c(nullptr);
  c.FixUp();  // the default company
  VeskUserDataClass* ann = c.CreateAndAddUserData();
  ann->setName(QStringLiteral("Ann"));
  VeskUserDataClass* bob = c.CreateAndAddUserData();
  bob->setName(QStringLiteral("Bob"));
  const QStringList companies{QStringLiteral("North"), QStringLiteral("South")};
  VeskSystemDataClass* stray = c.CreateAndAddSystemData();
  stray->setCompanyName(QStringLiteral("Gone"));
  // One settings object for each company and user makes 2 x 2 = 4, and the default company stays
  // as the fifth. Gone is not in the list of companies, so its object is removed. A second call
  // with the same list adds nothing.
  c.UpdateSystemDataList(companies);
  ASSERT_EQ(c.numberOfSystemData(), 5);
  EXPECT_EQ(c.GetSystemData(1)->companyName(), QStringLiteral("Default company"));
  for (const QString& company : companies)
    for (VeskUserDataClass* u : {ann, bob}) EXPECT_TRUE(c.FindSystemDataByCompanyNameAndUser(company, u));
  c.UpdateSystemDataList(companies);
  EXPECT_EQ(c.numberOfSystemData(), 5);

  c.FindSystemDataByCompanyNameAndUser(QStringLiteral("North"), ann)->setSubHeading(QStringLiteral("Ann north"));
  c.FindSystemDataByCompanyNameAndUser(QStringLiteral("South"), ann)->setSubHeading(QStringLiteral("Ann south"));
  VeskUserDataClass* cid = c.CreateAndAddUserData();
  cid->setName(QStringLiteral("Cid"));
  // A new user with copyUser set starts from that user's settings, company by company, but under
  // its own name. The update uses the pointer once and clears it, and the count becomes 1 + 2 x 3
  // = 7.
  cid->copyUser = ann;
  c.UpdateSystemDataList(companies);
  EXPECT_EQ(c.numberOfSystemData(), 7);
  EXPECT_EQ(cid->copyUser, nullptr);
  for (const char* company : {"North", "South"}) {
    VeskSystemDataClass* mine = c.FindSystemDataByCompanyNameAndUser(QString::fromLatin1(company), cid);
    VeskSystemDataClass* original = c.FindSystemDataByCompanyNameAndUser(QString::fromLatin1(company), ann);
    ASSERT_TRUE(mine && original);
    EXPECT_NE(mine, original);
    EXPECT_EQ(mine->subHeading(), original->subHeading());
    EXPECT_EQ(mine->companyName(), QString::fromLatin1(company));
    EXPECT_EQ(mine->userName(), QStringLiteral("Cid"));
    EXPECT_EQ(mine->user(), cid);
  }
  // Bob still has no subheading, so his settings are not shared with Ann's, and the lookup takes
  // north for North.
  EXPECT_EQ(c.FindSystemDataByCompanyNameAndUser(QStringLiteral("north"), bob)->subHeading(), QString());

  // Removing a user leaves no settings pointing at it.
  c.RemoveUserData(bob);
  for (int i = 1; i <= c.numberOfSystemData(); ++i) EXPECT_NE(c.GetSystemData(i)->user(), bob);
}

// A missing or unreadable marker file gives the time 0 and no exception. DoBackUpNextTime moves
// the time above 0.
TEST_F(SystemDataCollectionTest, ChangeMarkers) {
  auto fresh = LoadSystemDataChange(folder, nullptr);
  EXPECT_EQ(fresh->savedDateTime(), 0);
  fresh->DoBackUpNextTime();
  EXPECT_GT(fresh->savedDateTime(), 0);
  fresh->setSavedDateTime(45000.25);
  fresh->SaveToFile(file("VeskSystemDataChange.3sys"), nullptr);
  EXPECT_DOUBLE_EQ(LoadSystemDataChange(folder, nullptr)->savedDateTime(), 45000.25);
  EXPECT_EQ(LoadCommonDataChange(folder, nullptr)->savedDateTime(), 0);
  ASSERT_TRUE(WriteBytes(file("VeskCommonDataChange.3sys"), "<not"));
  EXPECT_EQ(LoadCommonDataChange(folder, nullptr)->savedDateTime(), 0);
}

struct FakePrinters : IVeskInstalledPrinters {
  QStringList names;
  mutable QStringList asked;
  QStringList PrinterNames() const override { return names; }
  QList<Paper> PaperSizes(const QString& name) const override {
    asked << name;
    return {{QStringLiteral("A4"), 2100, 2970}, {QStringLiteral("A3"), 2970, 4200}};
  }
  bool IsAvailable(const QString& name) const override { return name != QStringLiteral("Off"); }
};

// Printers are matched by name without regard to case: Office stays the same object for office,
// keeps its one paper size and is not asked for sizes again. Off is new, so it is asked, and
// Removed leaves the list because it is not installed.
TEST_F(SystemDataCollectionTest, PrinterListFollowsTheInstalledPrinters) {
  VeskSystemDataCollectionClass c(nullptr);
  VeskPrinterClass* kept = c.CreateAndAddPrinter();
  kept->setName(QStringLiteral("Office"));
  kept->CreateAndAddPaperSize()->setName(QStringLiteral("Letter"));
  c.CreateAndAddPrinter()->setName(QStringLiteral("Removed"));
  FakePrinters printers;
  printers.names = {QStringLiteral("office"), QStringLiteral("Off")};
  c.UpdatePrintersList(nullptr, printers);
  ASSERT_EQ(c.numberOfPrinters(), 2);
  EXPECT_EQ(c.GetPrinter(1), kept);
  EXPECT_EQ(kept->numberOfPaperSizes(), 1);
  EXPECT_EQ(printers.asked, QStringList{QStringLiteral("Off")});
  EXPECT_EQ(c.GetPrinterByName(QStringLiteral("OFF"))->numberOfPaperSizes(), 2);
  EXPECT_FALSE(c.GetPrinterByName(QStringLiteral("Off"))->isConnected());
  EXPECT_EQ(c.GetPrinterByName(QStringLiteral("Removed")), nullptr);
  EXPECT_FALSE(c.collectionData.UpdatePrinters);
}

TEST_F(SystemDataCollectionTest, SnapshotKeepsEveryList) {
  VeskSystemDataCollectionClass c(nullptr);
  c.FixUp();
  c.CreateAndAddUserData()->setName(QStringLiteral("Ann"));
  c.CreateAndAddVeskButtonPosition()->setBtnName(QStringLiteral("Comp"));
  c.CreateAndAddPrinter()->setName(QStringLiteral("P"));
  c.collectionData.ButtonsAlignType = ba_Custom;
  auto copy = SnapshotCopy<VeskSystemDataCollectionClass>(c);
  ASSERT_TRUE(copy);
  EXPECT_EQ(XmlText(*copy), XmlText(c));
  // The class fixes the order of the child elements, not the order of creation: the user was added
  // before the button position but is written after it.
  EXPECT_EQ(ChildElements(c),
            (QStringList{"VeskButtonPositionClass", "VeskSystemDataClass", "VeskUserDataClass", "VeskPrinterClass",
                         "VeskApplicationSettingsClass"}));
  EXPECT_TRUE(Attributes(c).contains(QStringLiteral("ButtonsAlignType=ba_Custom")));

  // This stream holds the users for undo. It is rewound before reading, since writing leaves the
  // position at its end. Restoring replaces the list instead of adding to it, so there is one user
  // again, with the old name.
  VeskMemoryStream users;
  c.SaveItUndoRedoUsers(users);
  c.GetUser(1)->setName(QStringLiteral("Changed"));
  users.Seek(0);
  c.RestoreItUndoRedoUsers(users);
  c.DoAfterRestoreItUndoRedo();
  ASSERT_EQ(c.numberOfUsers(), 1);
  EXPECT_EQ(c.GetUser(1)->name(), QStringLiteral("Ann"));
}

}  // namespace

namespace {

// An older settings file goes through the settings reader: renamed
// attributes land under their new names and the beam/column settings'
// material colours move to the default materials.
TEST_F(SystemDataCollectionTest, OlderSettingsFileIsBroughtUpToDate) {
  // Both levels carry a PageLetter, with different letters, so each must reach the
  // beforePageNumber of its own object. SteelColor stands on the inner element and is found
  // afterwards in the material settings of the outer one.
  const QString xml = QStringLiteral(
      "<?xml version=\"1.0\" encoding=\"UTF-16\" standalone=\"yes\"?>\r\n"
      "<VeskSystemDataCollectionClass VersionNumber=\"3018\">\r\n"
      "  <VeskSystemDataClass CompanyName=\"Old Co\" PageLetter=\"R\">\r\n"
      "    <VeskCompSystemDataClass PageLetter=\"B\" SteelColor=\"255\"/>\r\n"
      "  </VeskSystemDataClass>\r\n"
      "</VeskSystemDataCollectionClass>\r\n");
  ASSERT_TRUE(WriteBytes(file("VeskSystemData.3sys"),
                         QByteArray(reinterpret_cast<const char*>(xml.utf16()), xml.size() * 2)));
  auto settings = LoadSystemDataCollection(folder, nullptr);
  ASSERT_EQ(settings->numberOfSystemData(), 1);
  VeskSystemDataClass* record = settings->GetSystemData(1);
  EXPECT_EQ(record->companyName(), QStringLiteral("Old Co"));
  EXPECT_EQ(record->beforePageNumber(), QStringLiteral("R"));
  EXPECT_EQ(record->compSystemData()->beforePageNumber(), QStringLiteral("B"));
  EXPECT_EQ(record->materialSystemData()->materialData.SteelColor, 255);
  EXPECT_TRUE(VeskHeadlessMessages().errors().isEmpty());
}

}  // namespace
