// The front-page library: new names, sorting, copying, the import of the
// older files and the library file with its older versions.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "FrontPagesTestSupport.h"
#include "VeskMessages.h"
#include "VeskReadObject.h"
#include "ZuviVeduvCommonDataCollection.h"
#include "ZuviVeduvReadModel.h"

namespace {
// These tests drive the front-page library collection in memory, load it with LoadFrontCommonData
// from temporary folders holding older files, and parse small XML texts of older versions through
// ReadText. SetUp registers the classes ahead of each test body, so the objects built or read
// there find them registered. The folder tests write their input first, then load, then check the
// items, the messages and the files left on disk. Items are fetched by position counting from 1,
// or by name ignoring case.
class FrontLibrary : public ::testing::Test {
 protected:
  void SetUp() override { RegisterFrontPagesTestClasses(); }
};

// An ASSERT in a helper leaves the helper, not the test calling it: a failed open is recorded and
// the test goes on without the file. ASSERT also needs the void return type. The QFile closes as
// it goes out of scope, so the bytes are on disk before the caller loads the folder.
void WriteFile(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}

TEST_F(FrontLibrary, NewCodesTakeTheFirstFreeNumberAndSortNaturally) {
  ZuviVeduvCommonDataCollectionClass library(nullptr);
  library.CreateAndAddCode()->setName(QStringLiteral("Code1"));
  library.CreateAndAddCode()->setName(QStringLiteral("Code3"));
  // Code1 and Code3 are taken by now, so the gap at 2 is filled rather than the number after the
  // highest used.
  EXPECT_EQ(library.CreateAndAddCode()->name(), QStringLiteral("Code2"));
  // In lower case the name still occupies number 1. With code1, Code3 and Code2 in the list, the
  // next free number is 4; a comparison that minds case would offer Code1 again.
  library.GetCode(1)->setName(QStringLiteral("code1"));
  EXPECT_EQ(library.GetNextCodeName(QStringLiteral("Code")), QStringLiteral("Code4")) << "names ignore case";
  // The three renames put the list in the order Code9, Code10, Code1, which is already the
  // descending order of plain text. A sort that compares letters would therefore leave it alone
  // and fail the checks below.
  library.GetCode(1)->setName(QStringLiteral("Code9"));
  library.GetCode(2)->setName(QStringLiteral("Code10"));
  library.GetCode(3)->setName(QStringLiteral("Code1"));
  // The argument 1 gives descending order here, with the digits compared as numbers: 10, 9, 1.
  library.SortCodes(1);
  EXPECT_EQ(library.GetCode(1)->name(), QStringLiteral("Code10"));
  EXPECT_EQ(library.GetCode(2)->name(), QStringLiteral("Code9"));
  EXPECT_EQ(library.GetCode(3)->name(), QStringLiteral("Code1"));
  EXPECT_EQ(library.CreateAndAddComputationType()->name(), QStringLiteral("Computation Type1"));
  EXPECT_EQ(library.CreateAndAddTemplate()->name(), QStringLiteral("Template1"));
  // After the reset all three codes count as marked for import, though the test marks none itself.
  library.ResetImportFlag();
  EXPECT_EQ(library.numberOfCodesToImport(), 3);
  // The second argument is the item to leave out of the search. With null, Code9 is found as a
  // clash; with Code9 itself left out, no clash remains, so an item can keep its own name.
  EXPECT_TRUE(library.CodeNameAlreadyExists(QStringLiteral("CODE9"), nullptr));
  EXPECT_FALSE(library.CodeNameAlreadyExists(QStringLiteral("CODE9"), library.GetCodeByName(QStringLiteral("code9"))));
}

TEST_F(FrontLibrary, CopyingALibraryLeavesExactlyTheSourcesItems) {
  ZuviVeduvCommonDataCollectionClass source(nullptr), target(nullptr);
  source.CreateAndAddPage()->setName(QStringLiteral("Cover"));
  source.CreateAndAddCode()->setDescription(QStringLiteral("Steel structures"));
  source.CreateAndAddFrontNote()->setName(QStringLiteral("General"));
  target.CreateAndAddPage()->setName(QStringLiteral("Old page"));
  // The target starts with two codes against one in the source, and with no front note against
  // one. The copy thus has to shrink one list and grow another, and a paste that overwrote by
  // position would leave the second code behind.
  target.CreateAndAddCode();
  target.CreateAndAddCode();
  source.PastePropertiesTo(&target, false);
  ASSERT_EQ(target.numberOfPages(), 1);
  EXPECT_EQ(target.GetPage(1)->name(), QStringLiteral("Cover"));
  ASSERT_EQ(target.numberOfCodes(), 1);
  EXPECT_EQ(target.GetCode(1)->description(), QStringLiteral("Steel structures"));
  EXPECT_EQ(target.numberOfFrontNotes(), 1);
  EXPECT_EQ(target.numberOfComputationTypes(), 0);
}

TEST_F(FrontLibrary, AnEmptyFolderGivesAnEmptyLibraryAndWritesNothing) {
  QTemporaryDir dir;
  // The folder carries its closing slash because file names are joined straight onto it, here and
  // in the expected messages further down.
  const QString folder = dir.path() + u'/';
  auto library = LoadFrontCommonData(nullptr, folder, nullptr, nullptr, true);
  ASSERT_TRUE(library);
  // None of the counts can be negative, so a sum of zero means that all three lists are empty.
  EXPECT_EQ(library->numberOfPages() + library->numberOfCodes() + library->numberOfFrontNotes(), 0);
  EXPECT_FALSE(QFile::exists(folder + FrontLibraryFileName()));
}

TEST_F(FrontLibrary, TheOlderFilesAreImportedOnceAndSaved) {
  QTemporaryDir dir;
  const QString folder = dir.path() + u'/';
  // Written where names ignore case: the ini file in capitals.
  WriteFile(folder + QStringLiteral("ZUVIVEDUVDATABASE.DTA"),
            "[Avaliable Codes]\r\nAS 4100=Steel structures\r\nAS 1720.1=Timber structures\r\n"
            "[Avaliable Notes]\r\nGeneral=\r\n"
            "[General]\r\n1=Check fixings\r\n2=Paint all steel\r\n4=ignored\r\n"
            "[Comp Type]\r\nRoof framing=\r\n");
  // The name is cut at the first dot, so this file gives page B and the layout is looked for in
  // B.PLF. That file does not exist, which yields an empty page; the zero bytes written here do
  // not count as an unreadable layout.
  WriteFile(folder + QStringLiteral("B.old.PLF"), QByteArray());
  auto library = LoadFrontCommonData(nullptr, folder, nullptr, nullptr, true);
  ASSERT_TRUE(library);
  ASSERT_EQ(library->numberOfCodes(), 2);
  EXPECT_EQ(library->GetCode(2)->name(), QStringLiteral("AS 1720.1"));
  EXPECT_EQ(library->GetCode(2)->description(), QStringLiteral("Timber structures"));
  ASSERT_EQ(library->numberOfFrontNotes(), 1);
  ZuviVeduvNoteClass* note = library->GetFrontNote(1);
  // Keys 1, 2 and 4: three lines, from the keys 1, 2 and 3.
  ASSERT_EQ(note->numberOfNoteLines(), 3);
  EXPECT_EQ(note->GetNoteLine(2)->description(), QStringLiteral("Paint all steel"));
  // Key 3 is not in the section, so its line is kept with no text, and the text under key 4 lies
  // past the count of three. QString() compares equal to an empty string as well as to a null one.
  EXPECT_EQ(note->GetNoteLine(3)->description(), QString());
  EXPECT_EQ(library->numberOfComputationTypes(), 1);
  ZuviVeduvPageClass* b = library->GetPageByName(QStringLiteral("B"));
  ASSERT_TRUE(b) << "the page is named up to the first dot";
  ASSERT_TRUE(b->pageData()->activeLayer());
  EXPECT_EQ(b->pageData()->activeLayer()->numberOfChildren(), 0) << "B.PLF is not there: an empty page";
  ASSERT_TRUE(QFile::exists(folder + FrontLibraryFileName()));

  // The second time the library file is read, not the older files.
  QFile::remove(folder + QStringLiteral("ZUVIVEDUVDATABASE.DTA"));
  // With the ini file gone, the codes and notes can come only from the library file saved by the
  // first load.
  auto again = LoadFrontCommonData(nullptr, folder, nullptr, nullptr, true);
  ASSERT_TRUE(again);
  EXPECT_EQ(again->numberOfCodes(), 2);
  EXPECT_EQ(again->GetCodeByName(QStringLiteral("as 4100"))->description(), QStringLiteral("Steel structures"));
  ASSERT_TRUE(again->GetFrontNoteByName(QStringLiteral("General")));
  EXPECT_EQ(again->GetFrontNoteByName(QStringLiteral("General"))->numberOfNoteLines(), 3);
  // B.old.PLF is still in the folder, so a count of 1 also shows that page B is not imported a
  // second time beside the saved one.
  EXPECT_EQ(again->numberOfPages(), 1);
  // Reading an up-to-date library file leaves nothing to save, whereas the first load had to write
  // its result.
  EXPECT_FALSE(again->modified());
}

// An old page layout the import cannot read (a newer layout version, an
// empty file) is named by its own name and left out; the pages after it and
// every computation type still come in, and the library made is saved.
TEST_F(FrontLibrary, AnUnreadablePageLayoutIsNamedAndTheRestImported) {
  QTemporaryDir dir;
  const QString folder = dir.path() + u'/';
  const QByteArray ini = "[Avaliable Codes]\r\nAS 4100=Steel structures\r\n[Comp Type]\r\nRoof framing=\r\nFloor framing=\r\n";
  WriteFile(folder + QStringLiteral("ZuviVeduvDataBase.dta"), ini);
  QFile repro(QStringLiteral(ZURI_TEST_DATA_DIR "/front-page-layout-version-12.PLF"));
  ASSERT_TRUE(repro.open(QIODevice::ReadOnly));
  // The bytes are kept for the comparison at the end, which shows that the import did not rewrite
  // the old layout.
  const QByteArray newer = repro.readAll();
  WriteFile(folder + QStringLiteral("A Newer.PLF"), newer);
  WriteFile(folder + QStringLiteral("B Empty.PLF"), QByteArray());
  // This is the contrast to B Empty.PLF: the page becomes C Missing, its layout file C Missing.PLF
  // is absent, and an absent layout gives an empty page without a message.
  WriteFile(folder + QStringLiteral("C Missing.old.PLF"), QByteArray());
  auto* messages = dynamic_cast<VeskHeadlessMessageService*>(&VeskMessages());
  ASSERT_TRUE(messages);
  // Clearing first makes the count below cover this load alone.
  messages->clear();
  auto library = LoadFrontCommonData(nullptr, folder, nullptr, nullptr, true);
  ASSERT_TRUE(library);
  // Leaving out a page is not the same as stopping: the flag stays false and the import runs on to
  // the computation types.
  EXPECT_FALSE(library->importStopped());
  // The count is asserted because the next checks index records 0 and 1. The messages come in the
  // order of the page names, A before B.
  ASSERT_EQ(messages->count(), 2);
  EXPECT_EQ(messages->records()[0].Text,
            QStringLiteral("The page layout \"%1A Newer.PLF\" cannot be read (This file cannot be loaded because it "
                           "has been created by a newer version of this application.). It is not imported.")
                .arg(folder));
  // Just the start is compared, so the reason given in the brackets for an empty file stays open.
  EXPECT_TRUE(messages->records()[1].Text.startsWith(
      QStringLiteral("The page layout \"%1B Empty.PLF\" cannot be read (").arg(folder)));
  for (const auto& m : messages->records()) EXPECT_FALSE(m.Text.contains(QStringLiteral("ZuviVeduvDataBase")));
  EXPECT_FALSE(library->GetPageByName(QStringLiteral("A Newer")));
  EXPECT_FALSE(library->GetPageByName(QStringLiteral("B Empty")));
  EXPECT_TRUE(library->GetPageByName(QStringLiteral("C Missing")));
  EXPECT_EQ(library->numberOfCodes(), 1);
  EXPECT_EQ(library->numberOfComputationTypes(), 2);
  EXPECT_TRUE(QFile::exists(folder + FrontLibraryFileName()));
  // The older files stay as they were.
  QFile kept(folder + QStringLiteral("A Newer.PLF"));
  ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
  EXPECT_EQ(kept.readAll(), newer);
}

// A name or text holding a control character would be stored cut (a zero)
// or shown as nothing: its entry is named and left out, the rest imported.
TEST_F(FrontLibrary, OldEntriesHoldingControlCharactersAreNamedAndLeftOut) {
  QTemporaryDir dir;
  const QString folder = dir.path() + u'/';
  // The literal is split after \x02 because a hex escape takes in all the hex digits that follow:
  // joined to "framing" it would read \x02f, a slash. After \x01 the letter s is no hex digit, so
  // no split is needed there.
  const QByteArray ini("[Avaliable Codes]\r\nAS 4100=Steel\x01structures\r\nAS 1720.1=Timber structures\r\n"
                       "[Avaliable Notes]\r\nGeneral=\r\nPaint=\r\n[General]\r\n1=Check\tfixings\r\n[Paint]\r\n1=All steel\r\n"
                       "[Comp Type]\r\nRoof\x02" "framing=\r\nFloor framing=\r\n");
  WriteFile(folder + QStringLiteral("ZuviVeduvDataBase.dta"), ini);
  VeskHeadlessMessages().clear();
  auto library = LoadFrontCommonData(nullptr, folder, nullptr, nullptr, true);
  ASSERT_TRUE(library);
  ASSERT_EQ(library->numberOfCodes(), 1);
  EXPECT_EQ(library->GetCode(1)->name(), QStringLiteral("AS 1720.1"));
  ASSERT_EQ(library->numberOfFrontNotes(), 1);
  // The tab sits in a line of the section [General], not in the note's name, yet the whole note
  // General is left out rather than that line alone.
  EXPECT_EQ(library->GetFrontNote(1)->name(), QStringLiteral("Paint"));
  ASSERT_EQ(library->numberOfComputationTypes(), 1);
  EXPECT_EQ(library->GetComputationType(1)->name(), QStringLiteral("Floor framing"));
  // All the entries left out of one ini file share a single message, listed in the order of its
  // sections.
  ASSERT_EQ(VeskHeadlessMessages().count(), 1);
  // Positions count from 1: "Steel" has five characters, so the control character after it is at
  // 6, and the one after "Roof" is at 5. The last entry has it in its name, which the message
  // repeats unchanged.
  EXPECT_EQ(VeskHeadlessMessages().records()[0].Text,
            QStringLiteral("These entries of \"%1ZuviVeduvDataBase.dta\" are not imported:\r\n"
                           "[Avaliable Codes] AS 4100: the text holds a control character (U+0001) at position 6\r\n"
                           "[Avaliable Notes] General: the text holds a control character (U+0009) at position 6\r\n"
                           "[Comp Type] Roof\u0002framing: the text holds a control character (U+0002) at position 5")
                .arg(folder));
}

// Turns the text into the UTF-16 bytes of a file and parses them. size() counts 16-bit units,
// hence the factor 2, and the mark FF FE in front announces little-endian order, which must match
// the host order that utf16() gives. The caller owns the object returned; it is null if no reader
// was made.
std::unique_ptr<VeskObjectClass> ReadText(const QString& xml) {
  QByteArray bytes(reinterpret_cast<const char*>(xml.utf16()), xml.size() * 2);
  bytes.prepend("\xFF\xFE");
  auto reader = ParseModelStream(bytes, &VeskMakeReader<ZuviVeduvReadModelClass>, nullptr, nullptr, nullptr, QString());
  return reader ? reader->TakeTopObject() : nullptr;
}

TEST_F(FrontLibrary, OlderLibraryFilesAreBroughtUpToDateWhileRead) {
  // The rows stand on both sides of a version limit. Up to 3045 rt_BracingLayout becomes
  // rt_BracingFloorLayout, while from 3046 the same text is no longer translated and gives rt_STD.
  // Width 2100 is what a page holds when the file states none, so 210 proves that the old
  // attribute was really read.
  struct Case {
    int version;
    const char* pageAttributes;
    int width;
    ReportTypeSet type;
  } cases[] = {
      {3011, "FormReportType=\"rt_BracingLayout\"", 210, rt_BracingFloorLayout},
      {3011, "ReportType=\"rt_Dazade\"", 210, rt_Didudi},
      {3045, "ReportType=\"rt_BracingLayout\"", 2100, rt_BracingFloorLayout},
      {3046, "ReportType=\"rt_BracingLayout\"", 2100, rt_STD},
  };
  for (const Case& c : cases) {
    // Before 3012 "PageWidth" is read as "PrinterPageWidth", 21 x 10 = 210.
    const QString pageData = c.version < 3012 ? QStringLiteral("<CCEditBoxDataClass PageWidth=\"21\"/>")
                                              : QStringLiteral("<ZuviVeduvPageDataClass/>");
    const QString page = c.version < 3012 ? QStringLiteral("ZuviVeduvSTDFormClass") : QStringLiteral("ZuviVeduvPageClass");
    // The first arg() fills %1, the lowest marker, with the version. The second call fills %2 to
    // %4 in one pass, so a percent sign in an inserted text would not be taken for a marker, and
    // both places of %2 get the class name.
    const QString xml = QStringLiteral("<ZuviVeduvCommonDataCollectionClass VersionNumber=\"%1\"><%2 Name=\"P\" %3>%4</%2>"
                                       "</ZuviVeduvCommonDataCollectionClass>")
                            .arg(c.version)
                            .arg(page, QString::fromLatin1(c.pageAttributes), pageData);
    std::unique_ptr<VeskObjectClass> top = ReadText(xml);
    ASSERT_TRUE(top) << c.version;
    // This pointer is borrowed: top owns the library and must outlive its use.
    auto* library = dynamic_cast<ZuviVeduvCommonDataCollectionClass*>(top.get());
    ASSERT_TRUE(library);
    ASSERT_EQ(library->numberOfPages(), 1) << c.version;
    EXPECT_EQ(library->GetPage(1)->pageData()->pageData.PrinterPageWidth, c.width) << c.version;
    EXPECT_EQ(library->GetPage(1)->reportType(), c.type) << c.version << " " << c.pageAttributes;
  }
}

TEST_F(FrontLibrary, OlderTableRowsAndColumnsBecomeMillimetres) {
  const QString xml = QStringLiteral(
      "<ZuviVeduvCommonDataCollectionClass VersionNumber=\"%1\"><ZuviVeduvPageClass Name=\"P\">"
      "<ZuviVeduvPageDataClass><ZuviVeduvPageGroupClass><ZuviVeduvPageLayerClass><ZuviVeduvPageTextTableClass>"
      "<ZuviVeduvSceneTableClass><ZuviVeduvSceneTableRowClass Height=\"72\" DefaultHeight=\"9\"/>"
      "<ZuviVeduvSceneTableColumnClass Width=\"144\"/></ZuviVeduvSceneTableClass>"
      "</ZuviVeduvPageTextTableClass></ZuviVeduvPageLayerClass></ZuviVeduvPageGroupClass></ZuviVeduvPageDataClass>"
      "</ZuviVeduvPageClass></ZuviVeduvCommonDataCollectionClass>");
  // 3017 is the last version whose sizes are converted and 3018 the first whose sizes are taken as
  // they stand. arg() returns a new string, so the pattern serves both rounds.
  for (int version : {3017, 3018}) {
    std::unique_ptr<VeskObjectClass> top = ReadText(xml.arg(version));
    ASSERT_TRUE(top);
    const QString written = ToXML(*top);
    // 72 pt x 25.4 / 72 = 25.4 mm; 144 pt = 50.8 mm.
    if (version == 3017) {
      // The search text would also match the tail of DefaultHeight, but its 9 can be neither 25.4
      // nor 72, converted (3.175) or not, so a match must come from Height itself.
      EXPECT_TRUE(written.contains(QStringLiteral("Height=\"25.4\""))) << written.toStdString();
      EXPECT_TRUE(written.contains(QStringLiteral("Width=\"50.8\""))) << written.toStdString();
    } else {
      EXPECT_TRUE(written.contains(QStringLiteral("Height=\"72\""))) << written.toStdString();
    }
  }
}
}  // namespace
