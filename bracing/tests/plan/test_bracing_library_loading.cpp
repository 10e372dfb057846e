// Loading the bracing library: built from the older ini files when its file
// is missing, upgraded once when old, and never replaced when unreadable.
#include <gtest/gtest.h>

#include "BracingTestSupport.h"
#include "VeskBracingCommonDataCollection.h"
#include "VeskBracingSystemData.h"
#include "VeskExceptions.h"
#include "VeskSystemData.h"

using namespace bracing_test;

namespace bracing_loading_test {

// Writes small library files into a test folder, loads them with LoadBracingCommonData, and checks
// the resulting objects, the file left on disk and the messages recorded. The two ini texts here
// feed the tests that build a library from the older files. Other tests write the library file
// itself, from hand-written text or from the bytes of a library made in memory with its version
// number changed. Loading and upgrading are separate calls: FixUpAfterLoad runs on a library that
// LoadBracingCommonData has returned, and the tests compare the file's bytes after it.
const char* const kFasteners =
    "[FLD0_FC1FastenerCollectionClass]\r\n"
    "numberOfFastenerGroups=2\r\n"
    "[FGFLD0_FC111CSObjectClass]\r\n"
    "Name=Straps\r\nSaveNumber=4\r\n"
    "[FGFLD0_FC11FastenerGroupClass]\r\n"
    "PictureFilePath=C:\\Pictures\\strap.bmp\r\nDXFFilePath=C:\\CAD\\strap.dxf\r\nDescription=Straps\r\n"
    "numberOfFasteners=2\r\n"
    "[FTFGFLD0_FC111CSObjectClass]\r\nName=Strap A\r\n"
    "[FTFGFLD0_FC111FastenerClass]\r\n"
    "J2=5.5\r\nJ3=4.8\r\nJ4=4.1\r\nJD4=3.9\r\nJD5=not a number\r\nJD6=2,5\r\nFastenerLabel=SA\r\n"
    "[FTFGFLD0_FC112CSObjectClass]\r\nName=Strap B\r\n"
    "[FTFGFLD0_FC112FastenerClass]\r\nJ2=7\r\n"
    "[FGFLD0_FC122CSObjectClass]\r\nName=Rods\r\n"
    "[FGFLD0_FC12FastenerGroupClass]\r\nnumberOfFasteners=0\r\n";

// Kinds 0 (diagonal), 3 (diagonal timber lining), 4 (sheet) and 6 (window).
const char* const kVoids =
    "[VID0VoidInitialDataClass]\r\nNumberOfWallVoids=4\r\n"
    "[VID0_WV1CSObjectClass]\r\nName=Diagonal\r\n"
    "[VID0_WV1WallVoidClass]\r\nWallVoidType=0\r\nBracingCapacity=0.8\r\nFrontPosition=0\r\n"
    "[VID0_WV2CSObjectClass]\r\nName=Lining\r\n"
    "[VID0_WV2WallVoidClass]\r\nWallVoidType=3\r\n"
    "[VID0_WV3CSObjectClass]\r\nName=Sheet\r\n"
    "[VID0_WV3WallVoidClass]\r\nWallVoidType=4\r\nBracingCapacity=3.4\r\nLengthInitial=900\r\n"
    "[VID0_WV4CSObjectClass]\r\nName=Window\r\n"
    "[VID0_WV4WallVoidClass]\r\nWallVoidType=6\r\nLengthModule=1200\r\nLengthInitial=600\r\n"
    "HeightInitial=2100\r\nHeightModule=900\r\nImagePath=C:\\Pictures\\window.bmp\r\n";

}  // namespace bracing_loading_test

using namespace bracing_loading_test;

// The older files are not written during set-up, so a test can start from an empty folder, from
// the two ini files, or from a library file of its own.
class BracingLibraryLoading : public BracingFolderTest {
 protected:
  void WriteOldFiles() {
    // The two files fill different lists: the fastener groups come from this one, the bracings and
    // openings from the next.
    WriteFileBytes(Path(QStringLiteral("Fasteners.dta")), QByteArray(kFasteners));
    WriteFileBytes(Path(QStringLiteral("VoidInitialData.VID")), QByteArray(kVoids));
  }
  // Tests both write this path before a load and look for it afterwards, so it has to be the name
  // the loader itself uses.
  QString LibraryFile() const { return Path(QStringLiteral("VeskBracingCommonData.3dta")); }
};

TEST_F(BracingLibraryLoading, TheOlderFilesBuildTheLibraryAndAWritableFolderKeepsIt) {
  WriteOldFiles();
  auto library = LoadBracingCommonData(nullptr, dir.path(), nullptr, true);
  ASSERT_TRUE(library->loaded());
  ASSERT_EQ(library->numberOfFastenerGroups(), 2);
  VeskBracingFastenerGroupClass* straps = library->GetFastenerGroup(1);
  EXPECT_EQ(straps->name(), QStringLiteral("Straps"));
  // The path comes from the DXFFilePath key, not from PictureFilePath, which names a different
  // file in the same section.
  EXPECT_EQ(straps->CADFileName(), QStringLiteral("C:\\CAD\\strap.dxf"));
  ASSERT_EQ(straps->numberOfFasteners(), 2);
  VeskBracingFastenerClass* a = straps->GetFastener(1);
  EXPECT_EQ(a->name(), QStringLiteral("Strap A"));
  EXPECT_DOUBLE_EQ(a->j2(), 5.5);
  EXPECT_DOUBLE_EQ(a->jD4(), 3.9);
  EXPECT_DOUBLE_EQ(a->jD5(), 0);  // no number: the capacity stays
  // The text is "2,5": a decimal comma reads as a decimal point, where the words in JD5 leave 0.
  EXPECT_DOUBLE_EQ(a->jD6(), 2.5);
  EXPECT_EQ(a->fastenerLabel(), QStringLiteral("SA"));
  EXPECT_DOUBLE_EQ(straps->GetFastener(2)->j2(), 7);
  // The second group declares 0 fasteners and still becomes an entry of the library.
  EXPECT_EQ(library->GetFastenerGroup(2)->name(), QStringLiteral("Rods"));

  // Kind 3, the diagonal timber lining, braces like the other four kinds.
  ASSERT_EQ(library->numberOfWallBracings(), 3);
  // The four voids are split by kind into two lists, each in file order: kinds 0, 3 and 4 become
  // bracings 1 to 3, and kind 6 becomes opening 1.
  EXPECT_EQ(library->GetWallBracing(1)->name(), QStringLiteral("Diagonal"));
  // FrontPosition=0 is written for this void. The lining below has no such key and gets true, so a
  // missing key must not read as 0.
  EXPECT_FALSE(library->GetWallBracing(1)->frontPosition());
  EXPECT_EQ(library->GetWallBracing(2)->bracingVoidType(), bvt_DiagonalTimberWallLining);
  EXPECT_TRUE(library->GetWallBracing(2)->frontPosition());
  EXPECT_EQ(library->GetWallBracing(2)->lengthInitial(), 1);  // neither key
  EXPECT_EQ(library->GetWallBracing(3)->bracingVoidType(), bvt_Playwood);
  EXPECT_DOUBLE_EQ(library->GetWallBracing(3)->bracingCapacity(), 3.4);
  EXPECT_EQ(library->GetWallBracing(3)->lengthInitial(), 900);
  ASSERT_EQ(library->numberOfWallOpenings(), 1);
  VeskBracingCommonWallOpeningClass* window = library->GetWallOpening(1);
  EXPECT_EQ(window->bracingVoidType(), bvt_Window);
  // The preference differs between the two directions. For the length, the module 1200 beats the
  // initial 600; for the height, the initial 2100 beats the module 900.
  EXPECT_EQ(window->lengthInitial(), 1200);  // "LengthModule" wins
  EXPECT_EQ(window->heightInitial(), 2100);  // "HeightInitial" wins
  // The ini text has no key for the increment or the maximum, so 100 and 1 are the values an
  // opening gets without one.
  EXPECT_EQ(window->lengthIncrement(), 100);
  EXPECT_EQ(window->lengthMaximum(), 1);
  EXPECT_EQ(window->imagePath(), QStringLiteral("C:\\Pictures\\window.bmp"));

  ASSERT_TRUE(QFileInfo::exists(LibraryFile()));
  // The older files are still in the folder, but the library file now exists as well. The byte
  // comparison below shows that a load followed by a save changes nothing.
  auto again = LoadBracingCommonData(nullptr, dir.path(), nullptr, true);
  EXPECT_EQ(again->numberOfWallBracings(), 3);
  EXPECT_EQ(again->SaveToBytes(), ReadFileBytes(LibraryFile()));
  EXPECT_EQ(again->dataBaseSystemPath(), Folder());
  EXPECT_TRUE(RecordedMessages().isEmpty());
}

TEST_F(BracingLibraryLoading, AReadOnlyFolderOrNoSavingKeepsTheBuiltLibraryInMemoryOnly) {
  WriteOldFiles();
  // With the last argument false the library is still built in full, but no file appears even
  // though the folder can be written.
  auto unsaved = LoadBracingCommonData(nullptr, dir.path(), nullptr, false);
  EXPECT_EQ(unsaved->numberOfFastenerGroups(), 2);
  EXPECT_FALSE(QFileInfo::exists(LibraryFile()));
  // The folder is locked only after the older files are in it, since they could not be written
  // later.
  SetFolderReadOnly(dir.path(), true);
  // Some accounts and file systems ignore the read-only setting. There the load would save its
  // file and the last check would fail for no fault of the loader, so the test is skipped.
  if (!IsFolderReadOnly(dir.path())) GTEST_SKIP() << "the folder cannot be made read-only here";
  auto library = LoadBracingCommonData(nullptr, dir.path(), nullptr, true);
  EXPECT_EQ(library->numberOfWallBracings(), 3);
  EXPECT_FALSE(QFileInfo::exists(LibraryFile()));
}

TEST_F(BracingLibraryLoading, AFolderThatCannotTakeTheFileKeepsTheLibraryUnsavedInMemory) {
  WriteOldFiles();
  // This folder is never created. The older files lie in its parent, so the load finds nothing to
  // read and has nowhere to save.
  const QString gone = Path(QStringLiteral("no such folder"));
  auto library = LoadBracingCommonData(nullptr, gone, nullptr, true);
  EXPECT_TRUE(library->loaded());
  // The modified flag stays set because the save did not succeed; clearing it would make the
  // unsaved library look stored.
  EXPECT_TRUE(library->modified());
  // The loader must not create a missing folder in order to save into it.
  EXPECT_FALSE(QFileInfo::exists(gone));
}

TEST_F(BracingLibraryLoading, WithoutADatabaseFolderNothingIsReadOrWrittenInTheWorkingFolder) {
  WriteOldFiles();
  const QString working = QDir::currentPath();
  // An empty folder name joined to a file name gives a relative path. Making the folder with the
  // older files current means such a path would find them, and the group count would be 2 instead
  // of 0.
  ASSERT_TRUE(QDir::setCurrent(dir.path()));
  auto library = LoadBracingCommonData(nullptr, QString(), nullptr, true);
  // The working folder is restored before the checks, so a failing check cannot leave later tests
  // running in a temporary folder.
  QDir::setCurrent(working);
  EXPECT_TRUE(library->loaded());
  EXPECT_EQ(library->numberOfFastenerGroups(), 0);
  EXPECT_FALSE(QFileInfo::exists(LibraryFile()));
}

TEST_F(BracingLibraryLoading, NoFilesAtAllGiveAnEmptyLibraryThatIsSaved) {
  auto library = LoadBracingCommonData(nullptr, dir.path(), nullptr, true);
  EXPECT_TRUE(library->loaded());
  // No count can be negative, so a sum of 0 means that all three lists are empty.
  EXPECT_EQ(library->numberOfFastenerGroups() + library->numberOfWallBracings() + library->numberOfWallOpenings(), 0);
  EXPECT_TRUE(QFileInfo::exists(LibraryFile()));
}

// Damaged, truncated, too new and another module's library: an empty library
// marked not loaded, the file as it was, the user told once per kind.
TEST_F(BracingLibraryLoading, UnreadableFilesGiveAnEmptyLibraryThatIsNeverSaved) {
  auto made = std::make_unique<VeskBracingCommonDataCollectionClass>(nullptr);
  // The library gets some entries so that the cut in half falls inside real content and a partly
  // read file would show up in the counts.
  made->CreateAndAddWallBracing()->SetDefaults(bvt_Playwood);
  made->CreateAndAddFastenerGroup()->CreateAndAddFastener();
  const QByteArray good = made->SaveToBytes();
  QString newer = DocumentText(good);
  // This is one version above the 3064 that saving writes. If the saved version is raised, this
  // text must change too: the replacement would otherwise match nothing and the case would hold a
  // readable library.
  newer.replace(QStringLiteral("VersionNumber=\"3064\""), QStringLiteral("VersionNumber=\"3065\""));
  struct Case {
    const char* what;
    QByteArray bytes;
    BracingLibraryLoadState state;
    const char* told;  // a piece of the message
  };
  // The two "too new" cases differ in content: one holds entries and the other is a bare root
  // element. Both must be refused on the version alone, not on what could be read.
  const Case cases[] = {
      {"damaged", QByteArray("\xff\xfe<<<not xml", 13), bls_CannotOpen, "cannot be opened"},
      {"truncated", good.left(good.size() / 2), bls_CannotOpen, "cannot be opened"},
      {"too new", DocumentBytes(newer), bls_NewerVersion, "newer version"},
      {"too new, no entries",
       DocumentBytes(QStringLiteral("<VeskBracingCommonDataCollectionClass VersionNumber=\"3065\"/>")),
       bls_NewerVersion, "newer version"},
      {"another module's library",
       DocumentBytes(QStringLiteral("<VeskCompCommonDataCollectionClass VersionNumber=\"3064\"/>")), bls_CannotOpen,
       "holds no bracing library"},
  };
  VeskSystemDataClass settings(nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    VeskHeadlessMessages().clear();
    // A message is shown once per kind, and the first two cases expect the same one. Without this
    // reset the second case would record no message.
    ResetFileMessagesShownForTests();
    WriteFileBytes(LibraryFile(), c.bytes);
    auto library = LoadBracingCommonData(nullptr, dir.path(), nullptr, true);
    EXPECT_FALSE(library->loaded());
    EXPECT_EQ(library->loadState(), c.state);
    EXPECT_EQ(library->numberOfWallBracings() + library->numberOfFastenerGroups(), 0);
    // Version 0 is no old library to upgrade: nothing is written.
    library->FixUpAfterLoad(dir.path(), nullptr, true, &settings);
    // Even with a new entry to keep, the library refuses to save over the file it could not read.
    // The throw and the unchanged bytes are both checked, since a file cut short before the throw
    // would also be a loss.
    library->CreateAndAddWallBracing();
    EXPECT_THROW(library->SaveToFile(LibraryFile(), nullptr), EFileWriteError);
    EXPECT_EQ(ReadFileBytes(LibraryFile()), c.bytes);
    const QStringList messages = RecordedMessages();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.front().contains(LibraryFile())) << messages.front().toStdString();
    EXPECT_TRUE(messages.front().contains(QLatin1String(c.told))) << messages.front().toStdString();
    // The same kind again is not told twice.
    LoadBracingCommonData(nullptr, dir.path(), nullptr, true);
    // The recorded messages are not cleared before the second load, so a count of 1 means that it
    // added none.
    EXPECT_EQ(RecordedMessages().size(), 1);
  }
}

// A library older than the colour version takes the settings' colours once
// and is saved; a newer one keeps its own.
TEST_F(BracingLibraryLoading, AnOldLibraryIsRecolouredAndSavedOnce) {
  VeskSystemDataClass settings(nullptr);
  VeskBracingSystemDataClass& bracing = *settings.bracingSystemData();
  // The three settings colours differ from each other and from the 0x111111 and 0x222222 in the
  // library, so each check below shows where a colour came from.
  bracing.bracingData.BracingColor = 0x0000AA;
  bracing.bracingData.WindowColor = 0x00BB00;
  bracing.bracingData.DoorColor = 0xCC0000;
  VeskBracingCommonDataCollectionClass made(nullptr);
  made.CreateAndAddWallBracing()->setColor(0x111111);
  // The order of this list fixes the indexes used below: window 1, door 2, plain opening 3.
  for (BracingVoidTypeSet kind : {bvt_Window, bvt_Door, bvt_Opening}) {
    VeskBracingCommonWallOpeningClass* opening = made.CreateAndAddWallOpening();
    opening->setBracingVoidType(kind);
    opening->setColor(0x222222);
  }
  // These versions lie on either side of the limit: 3034 is the last that is recoloured, 3035 the
  // first that keeps its own colours.
  for (int version : {3034, 3035}) {
    SCOPED_TRACE(version);
    QString text = DocumentText(made.SaveToBytes());
    // Only the version number is changed; the rest of the text is exactly what a save writes, so a
    // comparison with the file shows whether it was written again.
    text.replace(QStringLiteral("VersionNumber=\"3064\""), QStringLiteral("VersionNumber=\"%1\"").arg(version));
    WriteFileBytes(LibraryFile(), DocumentBytes(text));
    auto library = LoadBracingCommonData(nullptr, dir.path(), nullptr, true);
    ASSERT_TRUE(library->loaded());
    library->FixUpAfterLoad(dir.path(), nullptr, true, &settings);
    const bool old = version < 3035;
    EXPECT_EQ(library->GetWallBracing(1)->color(), old ? TColor(0x0000AA) : TColor(0x111111));
    EXPECT_EQ(library->GetWallOpening(1)->color(), old ? TColor(0x00BB00) : TColor(0x222222));
    EXPECT_EQ(library->GetWallOpening(2)->color(), old ? TColor(0xCC0000) : TColor(0x222222));
    // A plain opening has no colour of its own in these settings and takes the door colour.
    EXPECT_EQ(library->GetWallOpening(3)->color(), old ? TColor(0xCC0000) : TColor(0x222222));
    const QString written = DocumentText(ReadFileBytes(LibraryFile()));
    EXPECT_EQ(written == text, !old);
    // The upgraded file carries the current version 3064, which is above the limit, so the next
    // load does not recolour it.
    if (old) EXPECT_TRUE(written.contains(QStringLiteral("VersionNumber=\"3064\"")));
  }
  EXPECT_TRUE(RecordedMessages().isEmpty());
}

TEST_F(BracingLibraryLoading, OlderElementNamesReadAsTheClassesThatReplacedThem) {
  // Version 3043 is the last one in which the old names count. They are used for the bracing, the
  // opening and the stud description; the root and the stud template keep their names.
  const QString text = QStringLiteral(
      "<VeskBracingCommonDataCollectionClass VersionNumber=\"3043\">\r\n"
      "  <VeskBracingWallBracingClass Name=\"Old panel\" BracingVoidType=\"bvt_Playwood\"/>\r\n"
      "  <VeskBracingWallOpeningClass Name=\"Old door\" BracingVoidType=\"bvt_Door\"/>\r\n"
      "  <VeskBracingStudDefaultDataCollectionTemplateClass Name=\"Studs\">\r\n"
      "    <VeskBracingStudDescriptionClass WallStudType=\"wst_Sill\" Description=\"Sill\"/>\r\n"
      "  </VeskBracingStudDefaultDataCollectionTemplateClass>\r\n"
      "</VeskBracingCommonDataCollectionClass>\r\n");
  WriteFileBytes(LibraryFile(), DocumentBytes(text));
  auto library = LoadBracingCommonData(nullptr, dir.path(), nullptr, false);
  ASSERT_TRUE(library->loaded());
  ASSERT_EQ(library->numberOfWallBracings(), 1);
  EXPECT_EQ(library->GetWallBracing(1)->bracingVoidType(), bvt_Playwood);
  ASSERT_EQ(library->numberOfWallOpenings(), 1);
  EXPECT_EQ(library->GetWallOpening(1)->name(), QStringLiteral("Old door"));
  ASSERT_EQ(library->numberOfStudDefaultDataTemplates(), 1);
  ASSERT_EQ(library->GetStudDefaultDataTemplate(1)->numberOfStudDefaultData(), 1);
  EXPECT_EQ(library->GetStudDefaultDataTemplate(1)->GetStudDefaultData(1)->description(), QStringLiteral("Sill"));

  // From 3044 on the old names are no library types.
  QString current = text;
  // Only the version changes, so the entries that disappear below do so because of their names and
  // not their content.
  current.replace(QStringLiteral("\"3043\""), QStringLiteral("\"3051\""));
  WriteFileBytes(LibraryFile(), DocumentBytes(current));
  auto newer = LoadBracingCommonData(nullptr, dir.path(), nullptr, false);
  EXPECT_EQ(newer->numberOfWallBracings(), 0);
  // The template itself is still read, as its element name is current. Only the old-named
  // description inside it is passed over.
  EXPECT_EQ(newer->GetStudDefaultDataTemplate(1)->numberOfStudDefaultData(), 0);
}

// The counts of an older file are no promise: a count far beyond the
// sections the file holds reads only those, and quickly.
TEST_F(BracingLibraryLoading, CountsBeyondWhatTheOlderFilesHoldReadOnlyWhatTheyHold) {
  QByteArray fasteners(kFasteners);
  // The counts are changed while the sections stay as they were. A loader that trusted them would
  // create empty entries or run for a very long time.
  fasteners.replace("numberOfFastenerGroups=2", "numberOfFastenerGroups=2000000000");
  // This is the largest signed 32-bit value, so a loop that counts up to and including it in that
  // type would overflow. The text matches only the Straps group, because Rods has 0.
  fasteners.replace("numberOfFasteners=2", "numberOfFasteners=2147483647");
  QByteArray voids(kVoids);
  voids.replace("NumberOfWallVoids=4", "NumberOfWallVoids=2147483647");
  WriteFileBytes(Path(QStringLiteral("Fasteners.dta")), fasteners);
  WriteFileBytes(Path(QStringLiteral("VoidInitialData.VID")), voids);
  auto library = LoadBracingCommonData(nullptr, dir.path(), nullptr, false);
  ASSERT_EQ(library->numberOfFastenerGroups(), 2);
  EXPECT_EQ(library->GetFastenerGroup(1)->numberOfFasteners(), 2);
  EXPECT_EQ(library->numberOfWallBracings(), 3);
  EXPECT_EQ(library->numberOfWallOpenings(), 1);
}
