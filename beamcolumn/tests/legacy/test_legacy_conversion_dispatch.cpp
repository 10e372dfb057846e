/*
 * Drives ConvertLegacyCompFile through its outcomes on small job files: pass, refuse, convert,
 * delete or raise. Each test writes a file, queues the answers the questions will take, makes the
 * call, then checks the result, the messages and what is left on disk. Version 32 is the current
 * one: 32 passes silently, 33 is refused, and lower numbers are asked about first. Answers must be
 * queued before the call and are used in the order of the dialogs. The later tests cover the axial
 * load notice and how a job name becomes a data file name.
 */
#include <gtest/gtest.h>

#include <QFileInfo>

#include "LegacyCompConversion.h"
#include "LegacyCompFile.h"
#include "LegacyConvertTestSupport.h"
#include "VeskExceptions.h"
#include "VeskZip.h"

namespace {

using namespace legacy_test;

class Dispatch : public LegacyConvertTest {
 protected:
  // Smallest current file: version 32, a mark count of 1, then that one mark. The count has to
  // agree with the number of TimberMark calls, as TheFolderNeverDecidesTheDataFile reads it back
  // through OpenLegacyCompFile.
  QByteArray Version32File() {
    Bytes b;
    b.Int(32).Int(1);
    TimberMark(b, "B1", 1);
    return b.data();
  }
  VeskHeadlessMessageService& messages() { return VeskHeadlessMessages(); }
};

TEST_F(Dispatch, TheCurrentVersionPassesWithoutAQuestionOrBackup) {
  Write(QStringLiteral("JOB.NBM"), Version32File());
  // Starts at the opposite of the expected value, so the check below proves that the call wrote
  // the flag. The tests that expect true start it at false for the same reason.
  bool notLoaded = true;
  int backups = 0;
  EXPECT_TRUE(ConvertLegacyCompFile(folder, QStringLiteral("JOB"), &notLoaded,
                                    [&](const QString&, const QString&, const QString&) { ++backups; }));
  EXPECT_FALSE(notLoaded);
  EXPECT_EQ(backups, 0);
  EXPECT_EQ(messages().count(), 0);
}

TEST_F(Dispatch, ALaterVersionIsRefusedNamingItAndChangesNothing) {
  Bytes b;
  b.Int(33).Int(0);
  Write(QStringLiteral("JOB.NBM"), b.data());
  bool notLoaded = false;
  EXPECT_FALSE(ConvertLegacyCompFile(folder, QStringLiteral("JOB"), &notLoaded));
  EXPECT_TRUE(notLoaded);
  // Has to be an ASSERT: the next check takes element 0, which would be out of range if no message
  // had come.
  ASSERT_EQ(messages().informations().size(), 1);
  EXPECT_EQ(messages().informations()[0],
            QStringLiteral("The file JOB has been created with a later version of VESKcomp, using file version number "
                           "33. Contact VESK Systems to update your copy of VESKcomp."));
  EXPECT_EQ(ReadFileBytes(Path(QStringLiteral("JOB.NBM"))), b.data());
}

TEST_F(Dispatch, DecliningListsEveryFileYesWouldDeleteAndNoKeepsThem) {
  const QByteArray bytes = LateFile(31, {ListedMark{}});
  Write(QStringLiteral("JOB.NBM"), bytes);
  // These companions only have to exist, so one byte is enough. ".DLD" is the control: it is the
  // one extension that must stay out of the delete list.
  for (const char* e : {".VJB", ".ANC", ".VAR", ".DLD"}) Write(QStringLiteral("JOB") + QLatin1String(e), "x");
  // The first No declines the conversion, which leads to the delete question; the second No
  // declines that too.
  messages().queueAnswer(false);
  messages().queueAnswer(false);
  bool notLoaded = false;
  EXPECT_FALSE(ConvertLegacyCompFile(folder, QStringLiteral("JOB"), &notLoaded));
  EXPECT_TRUE(notLoaded);
  const QStringList dialogs = messages().dialogs();
  ASSERT_EQ(dialogs.size(), 2);
  EXPECT_TRUE(dialogs[0].startsWith(QStringLiteral("You are about to load file (JOB) created with VESK SUITE version "
                                                   "number 31.\n")));
  EXPECT_TRUE(dialogs[1].startsWith(QStringLiteral("Error updating data structure for file JOB\nDo you wish do delete "
                                                   "this data file?")));
  for (const char* e : {".NBM", ".VJB", ".ANC", ".VAR"})
    EXPECT_TRUE(dialogs[1].contains(Path(QStringLiteral("JOB") + QLatin1String(e)))) << e;
  EXPECT_FALSE(dialogs[1].contains(QStringLiteral(".DLD")));
  // JOB.NBM and its four companions, all still there.
  EXPECT_EQ(Files().size(), 5);
  EXPECT_EQ(ReadFileBytes(Path(QStringLiteral("JOB.NBM"))), bytes);
  // No to converting, then Yes deletes exactly the listed files.
  messages().clear();
  messages().queueAnswer(false);
  messages().queueAnswer(true);
  // The result stays false when the files are deleted, as there is still no converted job to load.
  EXPECT_FALSE(ConvertLegacyCompFile(folder, QStringLiteral("JOB"), &notLoaded));
  EXPECT_EQ(Files(), QStringList{QStringLiteral("JOB.DLD")});
}

TEST_F(Dispatch, YesMakesTheBackupAndConverts) {
  // The old version number goes into the backup's name and into the names inside it, so 27 here
  // gives JOB_VER_27.zip holding JOB_VER_27.NBM.
  Write(QStringLiteral("JOB.NBM"), LateFile(27, {ListedMark{}}));
  messages().queueAnswer(true);
  // The flag pointer may be null. No second answer is queued, as a conversion that succeeds asks
  // one question only.
  ASSERT_TRUE(ConvertLegacyCompFile(folder, QStringLiteral("JOB"), nullptr, JobFilesArchiver()));
  EXPECT_EQ(ReadConverted(Path(QStringLiteral("JOB.NBM"))).version, 32);
  const QStringList entries = ListZipArchive(Path(QStringLiteral("JOB_VER_27.zip")));
  EXPECT_TRUE(entries.contains(QStringLiteral("JOB_VER_27.NBM"))) << entries.join(u',').toStdString();
  EXPECT_EQ(LegacyCompFileVersion(Path(QStringLiteral("JOB.NBM"))), 32);
  // Converted once, the file passes from then on.
  messages().clear();
  EXPECT_TRUE(ConvertLegacyCompFile(folder, QStringLiteral("JOB")));
  EXPECT_EQ(messages().count(), 0);
}

// A backup that cannot be made raises on, the job marked not loaded and its
// file unchanged.
TEST_F(Dispatch, ABackupThatRaisesLeavesTheJobNotLoaded) {
  const QByteArray bytes = LateFile(27, {ListedMark{}});
  Write(QStringLiteral("JOB.NBM"), bytes);
  messages().queueAnswer(true);
  bool notLoaded = false;
  EXPECT_THROW(ConvertLegacyCompFile(folder, QStringLiteral("JOB"), &notLoaded,
                                     [](const QString&, const QString&, const QString&) {
                                       // Raised from inside the backup callback. The unchanged
                                       // bytes checked below show that the backup comes before any
                                       // change to the data file.
                                       throw EVeskException(QStringLiteral("The backup cannot be written."));
                                     }),
               EVeskException);
  EXPECT_TRUE(notLoaded);
  EXPECT_EQ(ReadFileBytes(Path(QStringLiteral("JOB.NBM"))), bytes);
}

TEST_F(Dispatch, AxialLoadsTakenFromOtherMarksAreToldOncePerMark) {
  ListedMark b1;
  b1.loadsX = 2;
  b1.loadsY = 1;
  b1.loadType = "P";
  b1.loadMagnitude = "A>B2";
  // Gives the first load about X a plain number, so of the three loads only X load 2 and Y load 1
  // still hold "A>B2". That is why the message lists Load 2 and then Load 1.
  b1.firstXMagnitude = "1.5";
  ListedMark axial = b1;
  axial.mark = "B3";
  // Same magnitude text but load type "A": B3 gets no message, which keeps the count at one.
  axial.loadType = "A";
  Write(QStringLiteral("JOB.NBM"), LateFile(20, {b1, axial}));
  messages().queueAnswer(true);
  ASSERT_TRUE(ConvertLegacyCompFile(folder, QStringLiteral("JOB")));
  ASSERT_EQ(messages().informations().size(), 1);
  EXPECT_EQ(messages().informations()[0],
            QStringLiteral("Check load magnitude of applied axial loads in mark B1;\nLoad 2, \"A>B2\"\nLoad 1, "
                           "\"A>B2\"\n"));
}

// The marks are read once in file order: a mark of the dynamic-load structure
// is not asked about, and a repeated name is answered by its first mark.
TEST_F(Dispatch, AxialLoadsAreCheckedInOnePassInFileOrder) {
  ListedMark b1;
  b1.loadType = "P";
  b1.loadMagnitude = "A>B9";
  ListedMark b2 = b1;
  b2.mark = "B2";
  // A different target from B1's, so that each expected message shows which mark's loads it was
  // built from.
  b2.loadMagnitude = "A>B8";
  ListedMark dynamic = b1;
  dynamic.mark = "B4";
  dynamic.dynamicLoads = true;
  ListedMark again = b1;
  again.loadMagnitude = "2.0";
  // File order is B2, B4, B1, B1. B4 is skipped, and the second B1, though its own magnitude is
  // "2.0", is answered with the first one's "A>B9", so the same text is expected twice.
  Write(QStringLiteral("JOB.NBM"), LateFile(20, {b2, dynamic, b1, again}));
  messages().queueAnswer(true);
  ASSERT_TRUE(ConvertLegacyCompFile(folder, QStringLiteral("JOB")));
  const QString first = QStringLiteral("Check load magnitude of applied axial loads in mark B1;\nLoad 1, \"A>B9\"\n");
  EXPECT_EQ(messages().informations(),
            (QStringList{QStringLiteral("Check load magnitude of applied axial loads in mark B2;\nLoad 1, \"A>B8\"\n"),
                         first, first}));
}

TEST_F(Dispatch, AnEmptyFileIsVersionZeroAndCannotConvert) {
  Write(QStringLiteral("JOB.NBM"), QByteArray());
  // Yes to converting version 0 leads on to the delete question, and the No to that keeps the
  // empty file.
  messages().queueAnswer(true);
  messages().queueAnswer(false);
  EXPECT_FALSE(ConvertLegacyCompFile(folder, QStringLiteral("JOB")));
  ASSERT_EQ(messages().dialogs().size(), 2);
  EXPECT_TRUE(messages().dialogs()[0].contains(QStringLiteral("version number 0.")));
  EXPECT_TRUE(QFileInfo::exists(Path(QStringLiteral("JOB.NBM"))));
}

TEST_F(Dispatch, TheLibraryFileConvertsUnderItsOwnName) {
  // A name ending in ".SYS" is used as it stands, without ".NBM". No backup callback is passed, so
  // the folder must end up with this one file.
  Write(QStringLiteral("VeskCompModel.SYS"), LateFile(29, {ListedMark{}}));
  messages().queueAnswer(true);
  ASSERT_TRUE(ConvertLegacyCompFile(folder, QStringLiteral("VeskCompModel.SYS")));
  EXPECT_EQ(ReadConverted(Path(QStringLiteral("VeskCompModel.SYS"))).version, 32);
  EXPECT_EQ(Files(), QStringList{QStringLiteral("VeskCompModel.SYS")});
}

// Only the name decides: a folder with ".SYS" in it still gets ".NBM".
TEST_F(Dispatch, TheFolderNeverDecidesTheDataFile) {
  EXPECT_EQ(LegacyCompDataFile(QStringLiteral("/x/A.SYSTEMS/"), QStringLiteral("J")),
            QStringLiteral("/x/A.SYSTEMS/J.NBM"));
  // The ending must be upper case and come last: "J.sys" and "J.SYS.old" both get ".NBM" added.
  EXPECT_EQ(LegacyCompDataFile(QStringLiteral("/x/"), QStringLiteral("J.sys")), QStringLiteral("/x/J.sys.NBM"));
  EXPECT_EQ(LegacyCompDataFile(QStringLiteral("/x/"), QStringLiteral("J.SYS.old")), QStringLiteral("/x/J.SYS.old.NBM"));
  ASSERT_TRUE(QDir(folder).mkdir(QStringLiteral("A.SYSTEMS")));
  Write(QStringLiteral("A.SYSTEMS/J.NBM"), Version32File());
  const auto file = OpenLegacyCompFile(folder + QStringLiteral("A.SYSTEMS/"), QStringLiteral("J"));
  ASSERT_TRUE(file);
  EXPECT_EQ(file->count, 1);
}

TEST_F(Dispatch, AConverterErrorPassesOnAndLeavesTheFile) {
  ListedMark b2;
  b2.mark = "B2";
  QByteArray bytes = LateFile(22, {ListedMark{}, b2});
  // Takes the ten bytes from the end of B2, so the header and B1 are still whole and the read
  // fails in the last mark.
  bytes.chop(10);
  Write(QStringLiteral("JOB.NBM"), bytes);
  messages().queueAnswer(true);
  bool notLoaded = false;
  EXPECT_THROW(ConvertLegacyCompFile(folder, QStringLiteral("JOB"), &notLoaded), EReadError);
  EXPECT_TRUE(notLoaded);
  EXPECT_EQ(ReadFileBytes(Path(QStringLiteral("JOB.NBM"))), bytes);
  // Neither a work file nor a backup may be left beside the job after the error.
  EXPECT_EQ(Files(), QStringList{QStringLiteral("JOB.NBM")});
}

}  // namespace
