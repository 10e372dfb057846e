// Tests of the file, folder, message and association helpers
// and of the headless message service.
#include <gtest/gtest.h>

#include "FileSizeLimit.h"
#include "UnderFilePermissions.h"
#include "VeskFileAssociations.h"
#include "VeskFileUtils.h"
#include "VeskMessages.h"
#include "VeskUserFileMode.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimeZone>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <optional>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

bool WriteText(const QString& file, const QByteArray& text) {
  QFile f(file);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  return f.write(text) == text.size();
}

QByteArray ReadText(const QString& file) {
  QFile f(file);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void MakeReadOnly(const QString& path) {
  QFile::setPermissions(path, QFile::permissions(path) & ~(QFileDevice::WriteOwner | QFileDevice::WriteUser |
                                                            QFileDevice::WriteGroup | QFileDevice::WriteOther));
}

class FileUtilsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    base = dir.path() + QLatin1Char('/');
    VeskHeadlessMessages().clear();
  }
  void TearDown() override {
    // Let the temporary folder be removed even where a test made it read-only.
    QDir d(dir.path());
    for (const QFileInfo& fi :
         d.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
      QFile::setPermissions(fi.absoluteFilePath(), QFile::permissions(fi.absoluteFilePath()) | QFileDevice::WriteOwner);
    VeskHeadlessMessages().clear();
  }
  QStringList Errors() const { return VeskHeadlessMessages().errors(); }

  QTemporaryDir dir;
  QString base;
};

}  // namespace

// ---- Message service ----------------------------------------------------------

TEST(VeskMessagesTest, HeadlessDefaultRecordsAndAnswersWithTheDefault) {
  VeskHeadlessMessageService& h = VeskHeadlessMessages();
  h.clear();
  ShowErrorMessage(QStringLiteral("bad"));
  ShowInformationMessage(QStringLiteral("note"));
  EXPECT_TRUE(AskYesNo(QStringLiteral("yes?"), true));
  EXPECT_FALSE(AskYesNo(QStringLiteral("no?"), false));
  h.queueAnswer(true);
  EXPECT_TRUE(AskYesNo(QStringLiteral("queued"), false));
  EXPECT_FALSE(AskYesNo(QStringLiteral("after queue"), false));
  EXPECT_EQ(h.errors(), QStringList{QStringLiteral("bad")});
  EXPECT_EQ(h.informations(), QStringList{QStringLiteral("note")});
  EXPECT_EQ(h.questions().size(), 4);
  ASSERT_EQ(h.count(), 6);
  EXPECT_TRUE(h.records().at(2).Answer);
  EXPECT_TRUE(h.records().at(4).Answer);
  h.clear();
  EXPECT_EQ(h.count(), 0);
}

TEST(VeskMessagesTest, InstalledServiceReceivesTheMessages) {
  struct Recorder : VeskMessageService {
    QStringList seen;
    void showError(const QString& t) override { seen << QStringLiteral("E:") + t; }
    void showInformation(const QString& t) override { seen << QStringLiteral("I:") + t; }
    bool askYesNo(const QString& t, bool) override {
      seen << QStringLiteral("Q:") + t;
      return true;
    }
  } recorder;
  VeskHeadlessMessages().clear();
  EXPECT_EQ(InstallVeskMessageService(&recorder), nullptr);
  ShowErrorMessage(QStringLiteral("a"));
  EXPECT_TRUE(AskYesNo(QStringLiteral("b"), false));
  EXPECT_EQ(InstallVeskMessageService(nullptr), &recorder);
  ShowInformationMessage(QStringLiteral("c"));
  EXPECT_EQ(recorder.seen, (QStringList{QStringLiteral("E:a"), QStringLiteral("Q:b")}));
  EXPECT_EQ(VeskHeadlessMessages().informations(), QStringList{QStringLiteral("c")});
  VeskHeadlessMessages().clear();
}

// ---- Files -------------------------------------------------------------------

TEST_F(FileUtilsTest, DeleteFileWithMessage) {
  const QString f = base + QStringLiteral("a.txt");
  EXPECT_TRUE(DeleteFileWithMessage(f));  // missing: nothing shown
  EXPECT_TRUE(Errors().isEmpty());
  ASSERT_TRUE(WriteText(f, "x"));
  EXPECT_TRUE(DeleteFileWithMessage(f));
  EXPECT_FALSE(QFileInfo::exists(f));
  // A folder is no file: left alone, nothing shown.
  EXPECT_TRUE(DeleteFileWithMessage(dir.path()));
  EXPECT_TRUE(QFileInfo(dir.path()).isDir());
  EXPECT_TRUE(Errors().isEmpty());
  // A file that cannot be deleted (even by root): the error names it and the reason.
  EXPECT_FALSE(DeleteFileWithMessage(QStringLiteral("/proc/version")));
  ASSERT_EQ(Errors().size(), 1);
  EXPECT_TRUE(Errors().at(0).startsWith(QStringLiteral("Can not delete File: /proc/version\n")));
  EXPECT_GT(Errors().at(0).size(), QStringLiteral("Can not delete File: /proc/version\n").size());
}

TEST_F(FileUtilsTest, CopyFileByStreamCopiesAndReplaces) {
  const QString s = base + QStringLiteral("s.bin"), t = base + QStringLiteral("t.bin");
  QByteArray data;
  for (int i = 0; i < 600000; ++i) data.append(static_cast<char>(i * 7));
  ASSERT_TRUE(WriteText(s, data));
  ASSERT_TRUE(WriteText(t, "old and longer than nothing"));
  EXPECT_TRUE(CopyFileByStream(s, t));
  EXPECT_EQ(ReadText(t), data);
  EXPECT_TRUE(Errors().isEmpty());
}

// A copy or a move over a file: the file there is replaced only by a whole
// new one; on a failure it stays byte for byte and the reason is given.
TEST_F(FileUtilsTest, CopyAndMoveOverAFileReplaceItOnlyWhenWhole) {
  const QString t = base + QStringLiteral("t.bin"), s = base + QStringLiteral("s.bin");
  const struct {
    const char* what;
    bool move;
    bool sourceThere;
    bool replaced;
  } cases[] = {
      {"copy", false, true, true},
      {"copy of a source that is not there", false, false, false},
      {"move", true, true, true},
      {"move of a source that is not there", true, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(WriteText(t, "the old file"));
    QFile::remove(s);
    if (c.sourceThere) ASSERT_TRUE(WriteText(s, "the new file, whole"));
    const QString reason = c.move ? MoveFileOver(s, t) : CopyFileOver(s, t);
    EXPECT_EQ(reason.isEmpty(), c.replaced) << reason.toStdString();
    EXPECT_EQ(ReadText(t), c.replaced ? QByteArray("the new file, whole") : QByteArray("the old file"));
    // A move leaves no source; a copy leaves it, and nothing else beside.
    EXPECT_EQ(QFileInfo::exists(s), c.sourceThere && !c.move);
    EXPECT_EQ(QDir(base).entryList(QDir::Files).size(), c.sourceThere && !c.move ? 2 : 1);
    EXPECT_TRUE(Errors().isEmpty()) << "nothing shown";
  }
  // Into a folder that is not there: the reason, and nothing made.
  ASSERT_TRUE(WriteText(s, "data"));
  EXPECT_FALSE(CopyFileOver(s, base + QStringLiteral("no/such/t.bin")).isEmpty());
  EXPECT_FALSE(MoveFileOver(s, base + QStringLiteral("no/such/t.bin")).isEmpty());
  EXPECT_TRUE(QFileInfo::exists(s));
}

TEST_F(FileUtilsTest, CopyFileByStreamRaisesOpenErrors) {
  const QString s = base + QStringLiteral("s.bin");
  ASSERT_TRUE(WriteText(s, "data"));
  try {
    CopyFileByStream(base + QStringLiteral("missing.bin"), base + QStringLiteral("t.bin"));
    FAIL() << "no exception";
  } catch (const EFileOpenError& e) {
    EXPECT_EQ(e.FileName(), base + QStringLiteral("missing.bin"));
    EXPECT_FALSE(e.Reason().isEmpty());
  }
  EXPECT_FALSE(QFileInfo::exists(base + QStringLiteral("t.bin")));
  const QString badTarget = base + QStringLiteral("no/such/folder/t.bin");
  try {
    CopyFileByStream(s, badTarget);
    FAIL() << "no exception";
  } catch (const EFileOpenError& e) {
    EXPECT_EQ(e.FileName(), badTarget);
  }
  EXPECT_THROW(CopyFileByStream(dir.path(), base + QStringLiteral("t.bin")), EFileOpenError);
}

TEST_F(FileUtilsTest, CopyFileByStreamFailureKeepsTheGoodTarget) {
  // Reading /proc/self/mem from its start fails after it was opened.
  const QString t = base + QStringLiteral("good.bin");
  ASSERT_TRUE(WriteText(t, "good content"));
  EXPECT_FALSE(CopyFileByStream(QStringLiteral("/proc/self/mem"), t));
  EXPECT_EQ(ReadText(t), QByteArray("good content"));
  // No temporary file left behind.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("good.bin")});
}

TEST_F(FileUtilsTest, CopyFileWithMessage) {
  const QString a = base + QStringLiteral("A.txt"), b = base + QStringLiteral("b.txt");
  ASSERT_TRUE(WriteText(a, "first"));
  QFile::setPermissions(a, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup);
  EXPECT_TRUE(CopyFileWithMessage(a, b, false));
  EXPECT_EQ(ReadText(b), QByteArray("first"));
  EXPECT_EQ(QFile::permissions(b), QFile::permissions(a));
  EXPECT_EQ(QFileInfo(b).lastModified(), QFileInfo(a).lastModified());

  // Without overwrite an existing target is left untouched, silently.
  ASSERT_TRUE(WriteText(a, "second"));
  EXPECT_FALSE(CopyFileWithMessage(a, b, false));
  EXPECT_EQ(ReadText(b), QByteArray("first"));
  EXPECT_TRUE(CopyFileWithMessage(a, b, true));
  EXPECT_EQ(ReadText(b), QByteArray("second"));

  // The same path in another case: nothing happens.
  EXPECT_FALSE(CopyFileWithMessage(a, base + QStringLiteral("a.txt"), true));
  EXPECT_FALSE(QFileInfo::exists(base + QStringLiteral("a.txt")));
  // A missing source: nothing happens.
  EXPECT_FALSE(CopyFileWithMessage(base + QStringLiteral("none"), b, true));
  EXPECT_TRUE(Errors().isEmpty());

  // A target that cannot be created: error box with the source and reason.
  EXPECT_FALSE(CopyFileWithMessage(a, base + QStringLiteral("nope/x.txt"), true));
  ASSERT_EQ(Errors().size(), 1);
  EXPECT_TRUE(Errors().at(0).startsWith(QStringLiteral("Can not copy File: ") + a + QLatin1Char('\n')));
}

TEST_F(FileUtilsTest, ReplaceFileCopy) {
  ASSERT_TRUE(QDir().mkpath(base + QStringLiteral("src")));
  ASSERT_TRUE(QDir().mkpath(base + QStringLiteral("dst")));
  const QString sf = base + QStringLiteral("src/"), tf = base + QStringLiteral("dst/");
  ASSERT_TRUE(WriteText(tf + QStringLiteral("job.3VJB"), "old"));
  EXPECT_FALSE(ReplaceFileCopy(sf, QStringLiteral("job.3VJB"), tf, QStringLiteral("job.3VJB")));  // no source
  EXPECT_EQ(ReadText(tf + QStringLiteral("job.3VJB")), QByteArray("old"));
  ASSERT_TRUE(WriteText(sf + QStringLiteral("job.3VJB"), "new"));
  EXPECT_TRUE(ReplaceFileCopy(sf, QStringLiteral("job.3VJB"), tf, QStringLiteral("job.3VJB")));
  EXPECT_EQ(ReadText(tf + QStringLiteral("job.3VJB")), QByteArray("new"));
  EXPECT_TRUE(ReplaceFileCopy(sf, QStringLiteral("job.3VJB"), tf, QStringLiteral("copy.3VJB")));
  EXPECT_EQ(ReadText(tf + QStringLiteral("copy.3VJB")), QByteArray("new"));
  EXPECT_TRUE(Errors().isEmpty());
}

TEST_F(FileUtilsTest, MoveFileWithMessage) {
  const QString a = base + QStringLiteral("a"), b = base + QStringLiteral("b");
  ASSERT_TRUE(WriteText(a, "x"));
  EXPECT_TRUE(MoveFileWithMessage(a, b));
  EXPECT_FALSE(QFileInfo::exists(a));
  EXPECT_EQ(ReadText(b), QByteArray("x"));
  ASSERT_TRUE(WriteText(a, "y"));
  EXPECT_FALSE(MoveFileWithMessage(a, b));  // the target exists
  EXPECT_EQ(ReadText(b), QByteArray("x"));
  EXPECT_FALSE(MoveFileWithMessage(base + QStringLiteral("none"), base + QStringLiteral("c")));
  ASSERT_EQ(Errors().size(), 2);
  EXPECT_TRUE(Errors().at(0).startsWith(QStringLiteral("Can not move File: ") + a + QLatin1Char('\n')));
}

TEST_F(FileUtilsTest, FileSizes) {
  const QString f = base + QStringLiteral("f");
  ASSERT_TRUE(WriteText(f, "12345"));
  EXPECT_EQ(GetFileSize64(f), 5);
  EXPECT_EQ(GetFileSize64(base + QStringLiteral("none")), 0);
  EXPECT_EQ(GetFileSize64(dir.path()), 0);
  EXPECT_EQ(GetFileSizeByStream(f), 5);
  EXPECT_THROW(GetFileSizeByStream(base + QStringLiteral("none")), EFileOpenError);
}

TEST_F(FileUtilsTest, AttributesFollowTheLetterOrder) {
  const QString hidden = base + QStringLiteral(".hidden");
  ASSERT_TRUE(WriteText(hidden, "x"));
  MakeReadOnly(hidden);
  EXPECT_TRUE(FileHasAttributes(hidden, QStringLiteral("HR")));
  EXPECT_TRUE(FileHasAttributes(hidden, QStringLiteral("hr")));
  EXPECT_FALSE(FileHasAttributes(hidden, QStringLiteral("RH")));  // the letters run A C D H R S
  EXPECT_TRUE(FileHasAttributes(hidden, QStringLiteral("R")));
  EXPECT_FALSE(FileHasAttributes(hidden, QStringLiteral("A")));
  EXPECT_FALSE(FileHasAttributes(hidden, QString()));
  EXPECT_TRUE(IsFileReadOnly(hidden));

  const QString normal = base + QStringLiteral("normal.txt");
  ASSERT_TRUE(WriteText(normal, "x"));
  EXPECT_FALSE(FileHasAttributes(normal, QStringLiteral("R")));
  EXPECT_FALSE(IsFileReadOnly(normal));
  EXPECT_FALSE(IsFileReadOnly(base + QStringLiteral("none")));
  EXPECT_TRUE(FileHasAttributes(dir.path(), QStringLiteral("D")));
  EXPECT_TRUE(FileHasAttributes(base, QStringLiteral("D")));  // trailing separator
  EXPECT_FALSE(IsFileReadOnly(dir.path()));
}

TEST_F(FileUtilsTest, ClearReadOnlyWithPromptAsksAndClears) {
  const QString f = base + QStringLiteral("job.3VJB");
  ASSERT_TRUE(WriteText(f, "x"));
  EXPECT_FALSE(ClearReadOnlyWithPrompt(f));  // not read-only: no question
  EXPECT_FALSE(ClearReadOnlyWithPrompt(base + QStringLiteral("none")));
  EXPECT_TRUE(VeskHeadlessMessages().questions().isEmpty());

  MakeReadOnly(f);
  const QFileDevice::Permissions before = QFile::permissions(f);
  // The headless default answers No: the file stays read-only.
  EXPECT_TRUE(ClearReadOnlyWithPrompt(f));
  EXPECT_TRUE(IsFileReadOnly(f));
  ASSERT_EQ(VeskHeadlessMessages().questions().size(), 1);
  EXPECT_EQ(VeskHeadlessMessages().questions().at(0),
            QStringLiteral("'job.3VJB' is a READ-ONLY file.\nDo you wish to clear the READ-ONLY flag???"));
  EXPECT_FALSE(VeskHeadlessMessages().records().at(0).Answer);

  VeskHeadlessMessages().queueAnswer(true);
  EXPECT_FALSE(ClearReadOnlyWithPrompt(f));
  EXPECT_FALSE(IsFileReadOnly(f));
  // The other permissions stay (owner, group and other bits; Qt's "user" bits follow who runs).
  const auto modeBits = [](QFileDevice::Permissions p) { return p.toInt() & 0x7077; };
  EXPECT_EQ(modeBits(QFile::permissions(f)), modeBits(before | QFileDevice::WriteOwner));
}

TEST_F(FileUtilsTest, IsFileLocked) {
  const QString f = base + QStringLiteral("job.3VJB");
  ASSERT_TRUE(WriteText(f, "x"));
  EXPECT_FALSE(IsFileLocked(f));

  // Another open file description holding a lock.
  const int fd = ::open(QFile::encodeName(f).constData(), O_RDWR);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::flock(fd, LOCK_EX), 0);
  EXPECT_TRUE(IsFileLocked(f));
  ::flock(fd, LOCK_UN);
  EXPECT_FALSE(IsFileLocked(f));
  struct flock fl {};
  fl.l_type = F_WRLCK;
  fl.l_whence = SEEK_SET;
  ASSERT_EQ(::fcntl(fd, F_OFD_SETLK, &fl), 0);
  EXPECT_TRUE(IsFileLocked(f));
  ::close(fd);
  EXPECT_FALSE(IsFileLocked(f));

  // A read-only file that stays read-only counts as not locked.
  MakeReadOnly(f);
  EXPECT_FALSE(IsFileLocked(f));
  // A file that cannot be opened counts as locked.
  EXPECT_TRUE(IsFileLocked(base + QStringLiteral("none")));
}

// ---- Folders -------------------------------------------------------------------

TEST_F(FileUtilsTest, CreateFolder) {
  const QString deep = base + QStringLiteral("a/b/c/");
  EXPECT_TRUE(CreateFolder(deep));
  EXPECT_TRUE(QFileInfo(deep).isDir());
  EXPECT_TRUE(CreateFolder(deep));  // exists already
  ASSERT_TRUE(WriteText(base + QStringLiteral("file"), "x"));
  EXPECT_FALSE(CreateFolder(base + QStringLiteral("file/sub")));
  ASSERT_EQ(Errors().size(), 1);
  EXPECT_TRUE(
      Errors().at(0).startsWith(QStringLiteral("Cannot create Directory: ") + base + QStringLiteral("file/sub\n")));
}

TEST_F(FileUtilsTest, DeleteFolder) {
  const QString f = base + QStringLiteral("work/");
  ASSERT_TRUE(QDir().mkpath(f + QStringLiteral("sub/.hidden")));
  ASSERT_TRUE(WriteText(f + QStringLiteral("sub/x"), "x"));
  // A link to something outside is removed, its target stays.
  const QString outside = base + QStringLiteral("outside.txt");
  ASSERT_TRUE(WriteText(outside, "keep"));
  ASSERT_TRUE(QFile::link(outside, f + QStringLiteral("link")));
  EXPECT_TRUE(DeleteFolder(f, false));
  EXPECT_FALSE(QFileInfo::exists(f));
  EXPECT_EQ(ReadText(outside), QByteArray("keep"));
  EXPECT_TRUE(DeleteFolder(base + QStringLiteral("missing/"), false));
  EXPECT_TRUE(Errors().isEmpty());
}

TEST_F(FileUtilsTest, DeleteFolderRenamesToTheFirstFreeName) {
  const QString f = base + QStringLiteral("VeskCrashJobData/");
  ASSERT_TRUE(QDir().mkpath(f));
  ASSERT_TRUE(WriteText(f + QStringLiteral("a"), "a"));
  ASSERT_TRUE(QDir().mkpath(base + QStringLiteral("VeskCrashJobData0")));  // taken
  EXPECT_TRUE(DeleteFolder(f, true));
  EXPECT_FALSE(QFileInfo::exists(f));
  EXPECT_TRUE(QFileInfo(base + QStringLiteral("VeskCrashJobData0")).isDir());
  EXPECT_FALSE(QFileInfo::exists(base + QStringLiteral("VeskCrashJobData1")));
  EXPECT_TRUE(Errors().isEmpty());
}

TEST_F(FileUtilsTest, DeleteFolderNeverDeletesARoot) {
  EXPECT_FALSE(DeleteFolder(QStringLiteral("/"), false));
  ASSERT_EQ(Errors().size(), 1);
  EXPECT_TRUE(Errors().at(0).startsWith(QStringLiteral("Cannot delete Directory: /")));
}

TEST_F(FileUtilsTest, MoveFolderKeepsTimes) {
  const QString a = base + QStringLiteral("a"), b = base + QStringLiteral("b");
  ASSERT_TRUE(QDir().mkpath(a));
  ASSERT_TRUE(WriteText(a + QStringLiteral("/f"), "x"));
  const QDateTime old = QDateTime(QDate(2001, 2, 3), QTime(4, 5, 6), QTimeZone::utc());
  ASSERT_EQ(::system(QStringLiteral("touch -d '2001-02-03 04:05:06Z' '%1'").arg(a).toLocal8Bit().constData()), 0);
  EXPECT_TRUE(MoveFolder(a, b, true));
  EXPECT_FALSE(QFileInfo::exists(a));
  EXPECT_EQ(ReadText(b + QStringLiteral("/f")), QByteArray("x"));
  EXPECT_EQ(QFileInfo(b).lastModified().toUTC(), old);
  // The target exists: refused with a message.
  ASSERT_TRUE(QDir().mkpath(a));
  EXPECT_FALSE(MoveFolder(a, b, false));
  ASSERT_EQ(Errors().size(), 1);
  EXPECT_TRUE(Errors().at(0).startsWith(QStringLiteral("Can not move Directory: ") + a + QLatin1Char('\n')));
  // Into itself: refused.
  EXPECT_FALSE(MoveFolder(a, a + QStringLiteral("/inner"), false));
  // A missing source: nothing.
  EXPECT_FALSE(MoveFolder(base + QStringLiteral("none"), base + QStringLiteral("c"), false));
  EXPECT_EQ(Errors().size(), 2);
}

TEST_F(FileUtilsTest, CopyFolderCopiesTheTree) {
  const QString a = base + QStringLiteral("models"), b = base + QStringLiteral("backup/models");
  ASSERT_TRUE(QDir().mkpath(a + QStringLiteral("/Australia")));
  ASSERT_TRUE(QDir().mkpath(a + QStringLiteral("/NewZealand")));
  ASSERT_TRUE(WriteText(a + QStringLiteral("/Australia/B1.3NBM"), "au"));
  ASSERT_TRUE(WriteText(a + QStringLiteral("/.hidden"), "h"));
  ASSERT_TRUE(QFile::link(QStringLiteral("Australia/B1.3NBM"), a + QStringLiteral("/link.3NBM")));
  ASSERT_EQ(::system(QStringLiteral("touch -d '2001-02-03 04:05:06Z' '%1/Australia/B1.3NBM' '%1'")
                         .arg(a)
                         .toLocal8Bit()
                         .constData()),
            0);
  EXPECT_TRUE(CopyFolder(a, b, true));
  EXPECT_EQ(ReadText(b + QStringLiteral("/Australia/B1.3NBM")), QByteArray("au"));
  EXPECT_EQ(ReadText(b + QStringLiteral("/.hidden")), QByteArray("h"));
  EXPECT_TRUE(QFileInfo(b + QStringLiteral("/NewZealand")).isDir());
  EXPECT_TRUE(QFileInfo(b + QStringLiteral("/link.3NBM")).isSymLink());
  EXPECT_EQ(QFileInfo(b + QStringLiteral("/Australia/B1.3NBM")).lastModified(),
            QFileInfo(a + QStringLiteral("/Australia/B1.3NBM")).lastModified());
  EXPECT_EQ(QFileInfo(b).lastModified(), QFileInfo(a).lastModified());
  // Copying again merges and replaces.
  ASSERT_TRUE(WriteText(a + QStringLiteral("/Australia/B1.3NBM"), "au2"));
  EXPECT_TRUE(CopyFolder(a + QLatin1Char('/'), b + QLatin1Char('/'), false));
  EXPECT_EQ(ReadText(b + QStringLiteral("/Australia/B1.3NBM")), QByteArray("au2"));
  // Into its own tree: refused.
  EXPECT_FALSE(CopyFolder(a, a + QStringLiteral("/Australia/again"), false));
  ASSERT_EQ(Errors().size(), 1);
  EXPECT_TRUE(Errors().at(0).startsWith(QStringLiteral("Can not copy Directory: ") + a + QLatin1Char('\n')));
  EXPECT_FALSE(QFileInfo::exists(a + QStringLiteral("/Australia/again")));
}

TEST_F(FileUtilsTest, IsFolderReadOnly) {
  const QString parent = base + QStringLiteral("parent"), child = parent + QStringLiteral("/child");
  ASSERT_TRUE(QDir().mkpath(child));
  EXPECT_FALSE(IsFolderReadOnly(child));
  EXPECT_FALSE(IsFolderReadOnly(base + QStringLiteral("none")));
  MakeReadOnly(parent);
  EXPECT_TRUE(IsFolderReadOnly(child + QLatin1Char('/')));
  EXPECT_TRUE(IsFolderReadOnly(parent));
  QFile::setPermissions(parent, QFile::permissions(parent) | QFileDevice::WriteOwner);
  EXPECT_FALSE(IsFolderReadOnly(child));
  EXPECT_TRUE(IsFolderReadOnly(QStringLiteral("/proc/self")));  // read-only bits on a pseudo file system
}

TEST_F(FileUtilsTest, TempFolders) {
  EXPECT_TRUE(GetTempFolder().endsWith(QLatin1Char('/')));
  EXPECT_TRUE(QFileInfo(GetTempFolder()).isDir());
  EXPECT_FALSE(GetExpandedTempFolder().endsWith(QLatin1Char('/')));
  EXPECT_TRUE(QDir::isAbsolutePath(GetExpandedTempFolder()));
  EXPECT_TRUE(QFileInfo(GetExpandedTempFolder()).isDir());
}

TEST_F(FileUtilsTest, HelpIsOpenedWhereItLiesAndNeverCopied) {
  QString help = base + QStringLiteral("index.html");
  ASSERT_TRUE(WriteText(help, "help"));
  const QString before = help;
  const QStringList tempBefore = QDir(GetExpandedTempFolder()).entryList(QDir::Files);
  EXPECT_TRUE(LocalizeHelpFile(help));
  EXPECT_EQ(help, before);
  EXPECT_EQ(QDir(GetExpandedTempFolder()).entryList(QDir::Files).count(QStringLiteral("index.html")),
            tempBefore.count(QStringLiteral("index.html")));
  QString unc = QStringLiteral("//server/share/none.html");
  EXPECT_FALSE(LocalizeHelpFile(unc));
}

// ---- Names -------------------------------------------------------------------

TEST(FileNamesTest, ShortAndLongNamesAreUnchanged) {
  const QString p = QStringLiteral("/home/user/Some Long Folder/Job Name.3VJB");
  EXPECT_EQ(ShortPathName(p), p);
  EXPECT_EQ(GetShortFileName(p), p);
  EXPECT_EQ(GetLongFileName(p), p);
}

TEST(FileNamesTest, MakeValidFileName) {
  EXPECT_EQ(MakeValidFileName(QStringLiteral("A/B:C")), QStringLiteral("A_B_C"));
  EXPECT_EQ(MakeValidFileName(QStringLiteral("a\"b*c<d>e?f\\g|h\ti")), QStringLiteral("a_b_c_d_e_f_g_h_i"));
  EXPECT_EQ(MakeValidFileName(QStringLiteral("Beam B1 (2).x")), QStringLiteral("Beam B1 (2).x"));
}

TEST(FileNamesTest, CheckFileNameWithMessage) {
  VeskHeadlessMessages().clear();
  EXPECT_FALSE(CheckFileNameWithMessage(QStringLiteral("Job?1"), QStringLiteral("job name"), true));
  EXPECT_FALSE(CheckFileNameWithMessage(QStringLiteral("  "), QStringLiteral("job name"), true));
  EXPECT_EQ(VeskHeadlessMessages().errors(),
            (QStringList{QStringLiteral("'Job?1' is not valid job name.\nIt contain invalid character '?'."),
                         QStringLiteral("Empty String is not valid job name.")}));
  VeskHeadlessMessages().clear();
  EXPECT_FALSE(CheckFileNameWithMessage(QStringLiteral("a/b"), QStringLiteral("member model"), false));
  EXPECT_TRUE(VeskHeadlessMessages().errors().isEmpty());
  EXPECT_TRUE(CheckFileNameWithMessage(QStringLiteral("Beam B1"), QStringLiteral("member model"), true));
  QString message;
  EXPECT_TRUE(CheckFileName(QStringLiteral("Job 1"), QStringLiteral("job name"), message));
  EXPECT_TRUE(message.isEmpty());
  EXPECT_FALSE(CheckFileName(QStringLiteral("x*y:z"), QStringLiteral("job name"), message));
  EXPECT_EQ(message, QStringLiteral("'x*y:z' is not valid job name.\nIt contain invalid character '*'."));
  EXPECT_FALSE(CheckFileName(QStringLiteral("\t\n"), QStringLiteral("job name"), message));
  EXPECT_EQ(message, QStringLiteral("Empty String is not valid job name."));
  EXPECT_TRUE(VeskHeadlessMessages().errors().isEmpty());
}

TEST(FileTimesTest, FileTimeToLocalDateTime) {
  // 2000-01-01 00:00:00 UTC as a Windows file time.
  const quint64 ft = 125911584000000000ULL;
  const QDateTime t = FileTimeToLocalDateTime(ft);
  EXPECT_EQ(t.timeSpec(), Qt::LocalTime);
  EXPECT_EQ(t.toUTC(), QDateTime(QDate(2000, 1, 1), QTime(0, 0), QTimeZone::utc()));
}

// ---- File messages once per kind ---------------------------------------------------

TEST(FileMessagesTest, EachKindIsShownOnce) {
  ResetFileMessagesShownForTests();
  VeskHeadlessMessages().clear();
  ShowFileErrorMessage(QStringLiteral("F.3VJB"), 0);
  ShowFileErrorMessage(QStringLiteral("F.3VJB"), 0);
  ShowFileErrorMessage(QStringLiteral("G.3VJB"), 0);
  ShowFileErrorMessage(QStringLiteral("G.3sys"), 1);
  EXPECT_EQ(VeskHeadlessMessages().informations(),
            (QStringList{QStringLiteral("Job File \"F.3VJB\" cannot be found.\r\n"
                                        "Perhaps the file has been moved. Please select another Job file."),
                         QStringLiteral("System File \"G.3sys\" cannot be found.\r\nPerhaps the file has been moved.")}));
  EXPECT_TRUE(VeskHeadlessMessages().errors().isEmpty());
  EXPECT_TRUE(FileMessageShown(0));
  EXPECT_TRUE(FileMessageShown(1));
  EXPECT_FALSE(FileMessageShown(2));
  ResetFileMessagesShownForTests();
  VeskHeadlessMessages().clear();
}

TEST(FileMessagesTest, TextsOfEveryKind) {
  EXPECT_EQ(FileErrorMessageText(QStringLiteral("j"), 2),
            QStringLiteral("Job File \"j\" cannot be opened.\r\nPlease select another Job file."));
  EXPECT_EQ(FileErrorMessageText(QStringLiteral("s"), 3),
            QStringLiteral("System File \"s\" cannot be opened.\r\nPlease contact Vesk Systems for help."));
  EXPECT_EQ(FileErrorMessageText(QStringLiteral("n"), 4),
            QStringLiteral("File \"n\" cannot be opened. It has been created or updated by newer version than\r\n"
                           " currently installed.\r\n"
                           "Please select another Job file or install the latest build of ZURIruvoz\r\n"
                           "before attempting to open this project"));
  EXPECT_EQ(FileErrorMessageText(QStringLiteral("m"), 5),
            QStringLiteral("File \"m\" cannot be opened. It has been created by newer version than currently "
                           "installed.\r\nPlease contact Vesk Systems for help."));
  EXPECT_TRUE(FileErrorMessageText(QStringLiteral("x"), 6).isEmpty());
  EXPECT_TRUE(FileErrorMessageText(QStringLiteral("x"), 7).isEmpty());
  // A file name holding "%s" is put in as it is.
  EXPECT_EQ(FileErrorMessageText(QStringLiteral("a%sb"), 2),
            QStringLiteral("Job File \"a%sb\" cannot be opened.\r\nPlease select another Job file."));
}

TEST(FileMessagesTest, MarkedAndSilentKinds) {
  ResetFileMessagesShownForTests();
  VeskHeadlessMessages().clear();
  MarkFileMessageShown(3);
  ShowFileErrorMessage(QStringLiteral("VeskSteelMaterial.3dta"), 3);
  ShowFileErrorMessage(QStringLiteral("x"), 7);
  ShowFileErrorMessage(QStringLiteral("x"), 9);
  EXPECT_TRUE(VeskHeadlessMessages().records().isEmpty());
  EXPECT_TRUE(FileMessageShown(7));
  EXPECT_TRUE(FileMessageShown(9));
  MarkFileMessageShown(8);  // outside 0 to 7: ignored
  EXPECT_FALSE(FileMessageShown(8));
  ShowFileErrorMessage(QStringLiteral("VeskSteelMaterial.3dta"), 5);
  EXPECT_EQ(VeskHeadlessMessages().informations().size(), 1);
  ResetFileMessagesShownForTests();
  VeskHeadlessMessages().clear();
}

// ---- File associations -------------------------------------------------------------

namespace {
class AssociationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    options.DataHome = dir.path();
    options.Notify = false;
  }
  QTemporaryDir dir;
  VeskFileAssociationOptions options;
};
}  // namespace

TEST_F(AssociationTest, RegistersEverySystemTypeWithXdgFiles) {
  const QString exe = QStringLiteral("/opt/zuriruvoz/bin/zuriruvoz");
  QString error;
  ASSERT_TRUE(RegisterSystemFileTypes(exe, options, &error)) << error.toStdString();
  EXPECT_EQ(AssociationDesktopFile(options), dir.path() + QStringLiteral("/applications/zuriruvoz.desktop"));
  EXPECT_EQ(AssociationMimePackageFile(options), dir.path() + QStringLiteral("/mime/packages/zuriruvoz.xml"));

  const QString desktop = QString::fromUtf8(ReadText(AssociationDesktopFile(options)));
  EXPECT_TRUE(desktop.startsWith(QStringLiteral("[Desktop Entry]\n")));
  EXPECT_TRUE(desktop.contains(QStringLiteral("\nType=Application\n")));
  EXPECT_TRUE(desktop.contains(QStringLiteral("\nExec=\"/opt/zuriruvoz/bin/zuriruvoz\" %f\n")));
  const QString package = QString::fromUtf8(ReadText(AssociationMimePackageFile(options)));
  EXPECT_TRUE(package.contains(QStringLiteral("http://www.freedesktop.org/standards/shared-mime-info")));
  for (const QString& ext : SystemFileTypeExtensions()) {
    const QString type = MimeTypeForExtension(ext);
    EXPECT_TRUE(desktop.contains(type + QLatin1Char(';'))) << ext.toStdString();
    EXPECT_TRUE(package.contains(QStringLiteral("type=\"%1\"").arg(type))) << ext.toStdString();
    EXPECT_TRUE(package.contains(QStringLiteral("pattern=\"*.%1\"").arg(ext.toLower()))) << ext.toStdString();
    EXPECT_EQ(GetAssociatedProgram(QLatin1Char('.') + ext, options), exe);
  }
  EXPECT_EQ(SystemFileTypeExtensions().size(), 9);
  EXPECT_EQ(MimeTypeForExtension(QStringLiteral(".3NBM")), QStringLiteral("application/x-zuriruvoz-3nbm"));
  // Nothing about the user's default applications is written.
  EXPECT_FALSE(QFileInfo::exists(dir.path() + QStringLiteral("/applications/mimeapps.list")));
  EXPECT_FALSE(QFileInfo::exists(dir.path() + QStringLiteral("/mimeapps.list")));
}

TEST_F(AssociationTest, RegisteringOneTypeKeepsTheOthers) {
  ASSERT_TRUE(RegisterFileTypeWithIcon(QStringLiteral("3NBM"), QStringLiteral("/a/zuri"), 2, options));
  ASSERT_TRUE(RegisterFileTypeWithIcon(QStringLiteral("3WND"), QStringLiteral("/a/zuri"), 3, options));
  ASSERT_TRUE(RegisterFileType(QStringLiteral("xyz"), QStringLiteral("/b/zuri"), options));
  EXPECT_EQ(GetAssociatedProgram(QStringLiteral(".3NBM"), options), QStringLiteral("/b/zuri"));
  EXPECT_EQ(GetAssociatedProgram(QStringLiteral(".3wnd"), options), QStringLiteral("/b/zuri"));
  EXPECT_EQ(GetAssociatedProgram(QStringLiteral("XYZ"), options), QStringLiteral("/b/zuri"));
  EXPECT_TRUE(GetAssociatedProgram(QStringLiteral(".3CON"), options).isEmpty());
  // Registering the same type again does not duplicate it.
  ASSERT_TRUE(RegisterFileType(QStringLiteral("3NBM"), QStringLiteral("/b/zuri"), options));
  const QString package = QString::fromUtf8(ReadText(AssociationMimePackageFile(options)));
  EXPECT_EQ(package.count(QStringLiteral("pattern=\"*.3nbm\"")), 1);
  EXPECT_EQ(package.count(QStringLiteral("<mime-type ")), 3);
}

TEST_F(AssociationTest, RefusesBadExtensions) {
  QString error;
  EXPECT_FALSE(RegisterFileType(QStringLiteral("a\"b"), QStringLiteral("/a/zuri"), options, &error));
  EXPECT_FALSE(error.isEmpty());
  EXPECT_FALSE(RegisterFileType(QString(), QStringLiteral("/a/zuri"), options));
  EXPECT_FALSE(RegisterFileType(QStringLiteral("3NBM"), QString(), options));
  EXPECT_FALSE(QFileInfo::exists(AssociationDesktopFile(options)));
  EXPECT_TRUE(GetAssociatedProgram(QStringLiteral(".3NBM"), options).isEmpty());
}

TEST(DesktopExecTest, QuotesAndEscapesPerTheDesktopEntrySpec) {
  EXPECT_EQ(DesktopExecLine(QStringLiteral("/opt/Zuri Ruvoz/zuri")), QStringLiteral("\"/opt/Zuri Ruvoz/zuri\" %f"));
  // Exec-level: \" \` \$ \\ and %%; then the string-value level doubles each backslash.
  EXPECT_EQ(DesktopExecLine(QStringLiteral("/o\"p`t$x\\y%z")),
            QStringLiteral("\"/o\\\\\"p\\\\`t\\\\$x\\\\\\\\y%%z\" %f"));
  const QStringList paths = {QStringLiteral("/opt/zuri"), QStringLiteral("/o p/\"q\"/$HOME/`id`/a\\b/100%/c%%d"),
                             QStringLiteral("/x/new\nline\tand tab")};
  for (const QString& p : paths) EXPECT_EQ(ProgramFromDesktopExec(DesktopExecLine(p)), p) << p.toStdString();
  EXPECT_EQ(ProgramFromDesktopExec(QStringLiteral("/usr/bin/zuri %f")), QStringLiteral("/usr/bin/zuri"));
  EXPECT_TRUE(ProgramFromDesktopExec(QStringLiteral("\"/unterminated")).isEmpty());
}

TEST(DesktopExecTest, XdgDataHomeHonoursTheEnvironment) {
  const QByteArray oldXdg = qgetenv("XDG_DATA_HOME");
  const bool hadXdg = qEnvironmentVariableIsSet("XDG_DATA_HOME");
  qputenv("XDG_DATA_HOME", "/tmp/zuri-xdg-test");
  EXPECT_EQ(XdgDataHome(), QStringLiteral("/tmp/zuri-xdg-test"));
  EXPECT_EQ(AssociationDesktopFile(), QStringLiteral("/tmp/zuri-xdg-test/applications/zuriruvoz.desktop"));
  qputenv("XDG_DATA_HOME", "relative/path");  // ignored: not absolute
  EXPECT_EQ(XdgDataHome(), QDir::cleanPath(qEnvironmentVariable("HOME") + QStringLiteral("/.local/share")));
  if (hadXdg)
    qputenv("XDG_DATA_HOME", oldXdg);
  else
    qunsetenv("XDG_DATA_HOME");
}

TEST_F(FileUtilsTest, MoveFolderAcrossFileSystems) {
  struct stat a {}, b {};
  if (::stat(QFile::encodeName(dir.path()).constData(), &a) != 0 || ::stat("/dev/shm", &b) != 0 ||
      a.st_dev == b.st_dev || ::access("/dev/shm", W_OK) != 0)
    GTEST_SKIP() << "no second writable file system";
  QTemporaryDir other(QStringLiteral("/dev/shm/zuri-move-XXXXXX"));
  ASSERT_TRUE(other.isValid());
  const QString from = base + QStringLiteral("tree"), to = other.path() + QStringLiteral("/tree");
  ASSERT_TRUE(QDir().mkpath(from + QStringLiteral("/sub")));
  ASSERT_TRUE(WriteText(from + QStringLiteral("/sub/f"), "x"));
  EXPECT_TRUE(MoveFolder(from, to, true));
  EXPECT_FALSE(QFileInfo::exists(from));
  EXPECT_EQ(ReadText(to + QStringLiteral("/sub/f")), QByteArray("x"));
  EXPECT_TRUE(Errors().isEmpty());
}

TEST_F(FileUtilsTest, CopyOntoAReadOnlyTargetFailsAndKeepsIt) {
  const QString s = base + QStringLiteral("s"), t = base + QStringLiteral("t");
  ASSERT_TRUE(WriteText(s, "new"));
  ASSERT_TRUE(WriteText(t, "old"));
  MakeReadOnly(t);
  UnderFilePermissions([&] {
    EXPECT_FALSE(CopyFileWithMessage(s, t, true));
    EXPECT_EQ(ReadText(t), QByteArray("old"));
    ASSERT_EQ(Errors().size(), 1);
    EXPECT_TRUE(Errors().at(0).startsWith(QStringLiteral("Can not copy File: ") + s + QLatin1Char('\n')));
    EXPECT_THROW(CopyFileByStream(s, t), EFileOpenError);
    EXPECT_EQ(ReadText(t), QByteArray("old"));
  });
}

// The umask read from the process's status, never by setting it.
TEST(UserFileMode, TheUmaskIsReadFromTheStatusLine) {
  const struct {
    const char* status;
    std::optional<unsigned> mask;
  } cases[] = {
      {"Name:\ttests\nUmask:\t0022\nState:\tR (running)\n", 022u},
      {"Umask:\t0077", 077u},
      {"Umask:   0000\n", 0u},
      {"Name:\ttests\nState:\tR\n", std::nullopt},  // older kernels have no line
      {"Umask:\t0x22\n", std::nullopt},
      {"Umask:\t01777\n", std::nullopt},
      {"Umask:\t\n", std::nullopt},
      {"XUmask:\t0022\n", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.status);
    EXPECT_EQ(VeskUmaskOfStatus(QByteArrayView(c.status)), c.mask);
  }
  const mode_t before = ::umask(027);
  EXPECT_EQ(VeskUserFileMode(), 0640u);  // 0666 less 027
  EXPECT_EQ(::umask(before), mode_t(027)) << "reading the mode left the mask as it was";
}

// A copy the disk has no room for keeps the old target and says why.
TEST(FileCopy, AFullDiskKeepsTheTargetAndNamesTheReason) {
  QTemporaryDir dir;
  const QString source = dir.filePath(QStringLiteral("Job.3NBM")), target = dir.filePath(QStringLiteral("Copy.3NBM"));
  for (const auto& [path, bytes] : {std::pair{source, QByteArray(100000, 'x')}, std::pair{target, QByteArray("old")}}) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }
  VeskHeadlessMessages().clear();
  {
    const FileSizeLimit limit(1024);
    EXPECT_FALSE(CopyFileWithMessage(source, target, true));
    EXPECT_FALSE(CopyFileByStream(source, target));
  }
  ASSERT_EQ(VeskHeadlessMessages().errors().size(), 1);
  EXPECT_TRUE(VeskHeadlessMessages().errors()[0].startsWith(QStringLiteral("Can not copy File: ") + source));
  EXPECT_TRUE(VeskHeadlessMessages().errors()[0].contains(QString::fromLocal8Bit(std::strerror(EFBIG))))
      << VeskHeadlessMessages().errors()[0].toStdString();
  QFile kept(target);
  ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
  EXPECT_EQ(kept.readAll(), QByteArray("old"));
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2);
}
