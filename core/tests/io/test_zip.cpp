// Tests of zip extraction, with the safety rule:
// archives with unsafe entries are refused whole. Archives are made here with
// libzip's writer.
#include <gtest/gtest.h>

#include "VeskMessages.h"
#include "VeskZip.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <zip.h>

namespace {

// One entry for WriteZip. As an aggregate it can be written as name, content and kind with the
// rest left at their defaults. For Symlink the content is the path the link points to.
struct ZipItem {
  QByteArray name;  // raw bytes as stored
  QByteArray content;
  enum Kind { File, Folder, Symlink } kind = File;
  bool cp437 = false;
  bool store = false;  // no compression
  time_t mtime = 0;
};

ZipItem Item(const QByteArray& name, const QByteArray& content) { return ZipItem{name, content}; }

// Builds an archive and replaces one already at that path. libzip only collects the entries at
// first; the file is written by zip_close. Names are passed on unchecked, so tests can store names
// that lead out of the folder.
bool WriteZip(const QString& file, const std::vector<ZipItem>& items) {
  int code = 0;
  zip_t* za = zip_open(QFile::encodeName(file).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
  if (!za) return false;
  std::vector<QByteArray> keep;  // buffers must live until zip_close
  keep.reserve(items.size());
  for (const ZipItem& it : items) {
    // The flag says how the name's bytes are to be read and does not convert them: M\x81ller is
    // Müller under CP437 but is not valid UTF-8.
    const zip_flags_t enc = it.cp437 ? ZIP_FL_ENC_CP437 : ZIP_FL_ENC_UTF_8;
    zip_int64_t idx;
    if (it.kind == ZipItem::Folder) {
      idx = zip_dir_add(za, it.name.constData(), enc);
    } else {
      keep.push_back(it.content);
      // The final 0 leaves the bytes in the ownership of keep, so libzip does not free them.
      zip_source_t* src = zip_source_buffer(za, keep.back().constData(), keep.back().size(), 0);
      idx = zip_file_add(za, it.name.constData(), src, enc | ZIP_FL_OVERWRITE);
      // zip_file_add takes over the source only on success; after a failure the caller still has
      // to free it.
      if (idx < 0) zip_source_free(src);
    }
    if (idx < 0) {
      // Drops the handle and the pending changes without writing a file.
      zip_discard(za);
      return false;
    }
    // A stored entry appears byte for byte in the archive, which lets the damage tests find their
    // payload by searching the file.
    if (it.store) zip_set_file_compression(za, idx, ZIP_CM_STORE, 0);
    if (it.mtime) zip_file_set_mtime(za, idx, it.mtime, 0);
    // Unix keeps the file mode in the upper 16 bits of the external attributes. S_IFLNK | 0777 is
    // 0xA1FF, giving 0xA1FF0000; without it the entry would be an ordinary file holding a path.
    if (it.kind == ZipItem::Symlink)
      zip_file_set_external_attributes(za, idx, 0, ZIP_OPSYS_UNIX, (S_IFLNK | 0777) << 16);
  }
  // The entries are read and written here, so an error in either shows only in this result.
  return zip_close(za) == 0;
}

// A short write counts as failure too. The file is closed when f goes out of scope, so it can be
// read straight after the call.
bool WriteZipTestFile(const QString& file, const QByteArray& text) {
  QFile f(file);
  return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(text) == text.size();
}

// A file that is missing or cannot be opened gives an empty array, so comparing with non-empty
// content also checks that the file exists.
QByteArray ReadZipTestFile(const QString& file) {
  QFile f(file);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Every path below Folder (relative), sorted.
QStringList Tree(const QString& folder) {
  QStringList out;
  // Hidden and system entries are included so that leftover temporary files or dangling links
  // would show. Links to folders are listed but not entered, because FollowSymlinks is not given.
  QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) out << QDir(folder).relativeFilePath(it.next());
  // QDirIterator promises no order, and the lists are compared with fixed ones.
  out.sort();
  return out;
}

// Gives each test its own temporary root with two sibling folders: job, where archives are
// unpacked, and outside, which must stay untouched. job ends in a separator, so file names are
// appended directly. The message record is cleared before and after each test so that counts of
// errors do not mix between tests.
class ZipTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(root.isValid());
    job = root.path() + QStringLiteral("/job/");
    outside = root.path() + QStringLiteral("/outside");
    ASSERT_TRUE(QDir().mkpath(job));
    ASSERT_TRUE(QDir().mkpath(outside));
    VeskHeadlessMessages().clear();
  }
  void TearDown() override { VeskHeadlessMessages().clear(); }

  QStringList Errors() const { return VeskHeadlessMessages().errors(); }

  // Expects the archive Job.zip built from Items to be refused whole.
  void ExpectRefused(const std::vector<ZipItem>& items, const char* why) {
    SCOPED_TRACE(why);
    const QString zip = job + QStringLiteral("Job.zip");
    ASSERT_TRUE(WriteZip(zip, items));
    // Taken after the archive is written and over the whole root, so one comparison shows that the
    // archive is still there and that nothing landed beside job. Tree lists names only, so callers
    // check the content of existing files themselves.
    const QStringList before = Tree(root.path());
    VeskHeadlessMessages().clear();
    EXPECT_FALSE(ExtractZipAndDelete(job, QStringLiteral("Job")));
    EXPECT_EQ(Tree(root.path()), before);  // nothing written, the archive kept
    // An assertion, because the next check reads element 0.
    ASSERT_EQ(Errors().size(), 1);
    EXPECT_TRUE(Errors().at(0).startsWith(QStringLiteral("Can not extract Zip File: ") + zip + QLatin1Char('\n')))
        << Errors().at(0).toStdString();
    // Clears the way for the next call, which snapshots the tree anew.
    QFile::remove(zip);
  }

  QTemporaryDir root;
  QString job;
  QString outside;
};

}  // namespace

TEST(ZipMaskTest, WindowsStyleMasks) {
  EXPECT_TRUE(ZipMaskMatches(QStringLiteral("*.*"), QStringLiteral("noextension")));
  EXPECT_TRUE(ZipMaskMatches(QStringLiteral("*.*"), QStringLiteral("sub/a.3NBM")));
  EXPECT_TRUE(ZipMaskMatches(QStringLiteral("*"), QStringLiteral("x")));
  EXPECT_TRUE(ZipMaskMatches(QStringLiteral("*.3NBM"), QStringLiteral("Job.3nbm")));
  EXPECT_TRUE(ZipMaskMatches(QStringLiteral("*.3NBM"), QStringLiteral("sub/Job.3NBM")));
  EXPECT_FALSE(ZipMaskMatches(QStringLiteral("*.3NBM"), QStringLiteral("Job.3NBMX")));
  EXPECT_FALSE(ZipMaskMatches(QStringLiteral("*.3NBM"), QStringLiteral("Job.3WND")));
  EXPECT_TRUE(ZipMaskMatches(QStringLiteral("J?b.*"), QStringLiteral("Jab.x")));
  EXPECT_FALSE(ZipMaskMatches(QStringLiteral("J?b.*"), QStringLiteral("Jb.x")));
}

TEST_F(ZipTest, ExtractZipAndDeleteUnpacksAndRemovesTheArchive) {
  ZipItem model = Item("Job.3NBM", QByteArray(100000, 'n'));
  // An even number of seconds matters: DOS time stamps in zip files step by two, so an odd one
  // could not come back exactly.
  model.mtime = 1000000000;  // 2001-09-09
  ASSERT_TRUE(WriteZip(job + QStringLiteral("Job.zip"),
                       {model, Item("Job.3WND", "<wind/>"), ZipItem{"Sub/", {}, ZipItem::Folder},
                        Item("Sub/inner.txt", "inner"), ZipItem{"Empty/", {}, ZipItem::Folder}}));
  // A file already in the folder is to be replaced by the entry of the same name.
  ASSERT_TRUE(WriteZipTestFile(job + QStringLiteral("Job.3WND"), "old wind"));
  EXPECT_TRUE(ExtractZipAndDelete(job, QStringLiteral("Job")));
  EXPECT_TRUE(Errors().isEmpty());
  EXPECT_EQ(ReadZipTestFile(job + QStringLiteral("Job.3NBM")), QByteArray(100000, 'n'));
  EXPECT_EQ(ReadZipTestFile(job + QStringLiteral("Job.3WND")), QByteArray("<wind/>"));
  EXPECT_EQ(ReadZipTestFile(job + QStringLiteral("Sub/inner.txt")), QByteArray("inner"));
  EXPECT_TRUE(QFileInfo(job + QStringLiteral("Empty")).isDir());
  EXPECT_FALSE(QFileInfo::exists(job + QStringLiteral("Job.zip")));
  EXPECT_EQ(QFileInfo(job + QStringLiteral("Job.3NBM")).lastModified().toSecsSinceEpoch(), 1000000000);
  // The exact list also shows that no temporary file is left.
  EXPECT_EQ(Tree(job), (QStringList{QStringLiteral("Empty"), QStringLiteral("Job.3NBM"), QStringLiteral("Job.3WND"),
                                    QStringLiteral("Sub"), QStringLiteral("Sub/inner.txt")}));
}

// No archive counts as success for both functions and leaves no message of any level, so callers
// need not check for the file first.
TEST_F(ZipTest, MissingArchiveDoesNothing) {
  const QStringList before = Tree(root.path());
  EXPECT_TRUE(ExtractZipAndDelete(job, QStringLiteral("Job")));
  EXPECT_TRUE(ExtractFromZip(job, QStringLiteral("Job"), QStringLiteral(".3NBM")));
  EXPECT_EQ(Tree(root.path()), before);
  EXPECT_TRUE(VeskHeadlessMessages().records().isEmpty());
}

TEST_F(ZipTest, ExtractFromZipTakesOnlyTheSuffixAndKeepsTheArchive) {
  ASSERT_TRUE(WriteZip(job + QStringLiteral("Job.zip"),
                       {Item("Job.3NBM", "beam"), Item("Job.3wnd", "wind"), Item("B/Other.3nbm", "other")}));
  // The suffix is matched without regard to case and in subfolders, so B/Other.3nbm is taken and
  // Job.3wnd is left. Folder B is made although the archive has no entry for it.
  EXPECT_TRUE(ExtractFromZip(job, QStringLiteral("Job"), QStringLiteral(".3NBM")));
  EXPECT_TRUE(Errors().isEmpty());
  EXPECT_EQ(Tree(job), (QStringList{QStringLiteral("B"), QStringLiteral("B/Other.3nbm"), QStringLiteral("Job.3NBM"),
                                    QStringLiteral("Job.zip")}));
  // The folder may be given without its trailing separator.
  EXPECT_TRUE(ExtractFromZip(job.chopped(1), QStringLiteral("Job"), QStringLiteral(".3WND")));
  // Asked for as .3WND, the file still gets the spelling stored in the archive.
  EXPECT_EQ(ReadZipTestFile(job + QStringLiteral("Job.3wnd")), QByteArray("wind"));
}

TEST_F(ZipTest, NamesWithoutTheUtf8FlagAreReadAsCp437) {
  // The hex escape ends at the l because that is no hex digit; a letter from a to f there would be
  // read as part of it.
  ZipItem it = Item("M\x81ller.3NBM", "cp437");  // 0x81 is u-umlaut in CP437
  it.cp437 = true;
  ASSERT_TRUE(WriteZip(job + QStringLiteral("Job.zip"), {it}));
  EXPECT_TRUE(ExtractZipAndDelete(job, QStringLiteral("Job")));
  EXPECT_EQ(ReadZipTestFile(job + QString::fromUtf8("M\xC3\xBCller.3NBM")), QByteArray("cp437"));
}

// Each archive starts with a harmless entry for the existing Job.3NBM. Code that checked entries
// one at a time while extracting would already have replaced it when it reached the refused one.
TEST_F(ZipTest, UnsafeEntriesRefuseTheWholeArchive) {
  ASSERT_TRUE(WriteZipTestFile(job + QStringLiteral("Job.3NBM"), "good"));
  const ZipItem good = Item("Job.3NBM", "replaced");
  const ZipItem fresh = Item("fresh.txt", "fresh");
  ExpectRefused({good, fresh, Item("../evil.txt", "x")}, "dot-dot");
  // One level down and two up ends beside job, so a leading folder does not excuse the dots.
  ExpectRefused({good, Item("Sub/../../evil.txt", "x")}, "dot-dot inside");
  // Backslashes count as separators here, even on systems where they are ordinary characters in a
  // file name.
  ExpectRefused({good, Item("..\\evil.txt", "x")}, "backslash dot-dot");
  ExpectRefused({good, Item("a\\..\\..\\evil.txt", "x")}, "backslash inside");
  ExpectRefused({good, Item("/tmp/evil.txt", "x")}, "absolute");
  ExpectRefused({good, Item("\\\\server\\share\\evil.txt", "x")}, "UNC");
  ExpectRefused({good, Item("C:/evil.txt", "x")}, "drive with slash");
  // A drive letter without a slash is neither absolute nor a dot-dot path, so it needs a rule of
  // its own.
  ExpectRefused({good, Item("C:evil.txt", "x")}, "drive relative");
  ExpectRefused({good, Item("bad\nname.txt", "x")}, "control character");
  ExpectRefused({good, ZipItem{"link", "/etc/passwd", ZipItem::Symlink}}, "symlink entry");
  ExpectRefused({good, Item("./", "")}, "no name");
  // ExpectRefused compares names only; this shows that the content was kept as well.
  EXPECT_EQ(ReadZipTestFile(job + QStringLiteral("Job.3NBM")), QByteArray("good"));
  EXPECT_FALSE(QFileInfo::exists(job + QStringLiteral("fresh.txt")));
  EXPECT_FALSE(QFileInfo::exists(root.path() + QStringLiteral("/evil.txt")));
}

// Only the entries asked for must be safe: a named entry is taken from an
// archive that also holds entries leaving the folder, which stay unwritten;
// asking for those refuses the archive.
TEST_F(ZipTest, AnUnsafeEntryNotAskedForLeavesTheNamedEntryExtracted) {
  const QString zip = job + QStringLiteral("Packed.zip");
  ASSERT_TRUE(WriteZip(zip, {Item("Job.3NBM", "marks"), Item("../evil.3NBM", "x"), Item("/tmp/evil.txt", "x"),
                             ZipItem{"link", "/etc/passwd", ZipItem::Symlink}}));
  QString reason;
  QStringList extracted;
  // A mask without wildcards selects the single entry of that name, so the other three are not
  // judged.
  ASSERT_TRUE(ExtractZipArchive(zip, job, QStringLiteral("Job.3NBM"), &reason, &extracted)) << reason.toStdString();
  EXPECT_EQ(extracted.size(), 1);
  EXPECT_EQ(ReadZipTestFile(job + QStringLiteral("Job.3NBM")), QByteArray("marks"));
  EXPECT_FALSE(QFileInfo::exists(root.path() + QStringLiteral("/evil.3NBM")));
  EXPECT_FALSE(QFileInfo::exists(job + QStringLiteral("link")));
  const QStringList before = Tree(root.path());
  // The mask now matches ../evil.3NBM as well as Job.3NBM, and one bad match refuses both. The
  // reason has to quote the entry.
  EXPECT_FALSE(ExtractZipArchive(zip, job, QStringLiteral("*.3NBM"), &reason));
  EXPECT_TRUE(reason.contains(QStringLiteral("../evil.3NBM"))) << reason.toStdString();
  EXPECT_EQ(Tree(root.path()), before);
}

TEST_F(ZipTest, TargetsThroughLinksOutsideTheFolderAreRefused) {
  ASSERT_TRUE(QFile::link(outside, job + QStringLiteral("out")));
  // The name out/evil.txt has nothing suspicious in it; only the link already on disk leads it
  // outside, so the check has to look at the real folder.
  ExpectRefused({Item("ok.txt", "x"), Item("out/evil.txt", "x")}, "folder link");
  ASSERT_TRUE(WriteZipTestFile(outside + QStringLiteral("/victim.txt"), "victim"));
  ASSERT_TRUE(QFile::link(outside + QStringLiteral("/victim.txt"), job + QStringLiteral("Job.3NBM")));
  // Here the target itself is the link. Writing through it would change victim.txt, which the tree
  // comparison cannot see, so its content is read afterwards.
  ExpectRefused({Item("Job.3NBM", "overwritten")}, "file link");
  EXPECT_EQ(ReadZipTestFile(outside + QStringLiteral("/victim.txt")), QByteArray("victim"));
  EXPECT_TRUE(Tree(outside) == QStringList{QStringLiteral("victim.txt")});
}

// Covers a clash between two entries, a file on disk where an entry needs a folder, and a folder
// on disk where an entry needs a file. In the first case a could be written before a/b fails, so
// the clash has to be found beforehand.
TEST_F(ZipTest, FileAndFolderClashesAreRefusedBeforeWriting) {
  ExpectRefused({Item("a", "file"), Item("a/b", "inside")}, "file and folder in the archive");
  ASSERT_TRUE(WriteZipTestFile(job + QStringLiteral("plain"), "x"));
  ExpectRefused({Item("plain/b", "inside")}, "file in the folder in the way");
  ASSERT_TRUE(QDir().mkpath(job + QStringLiteral("dir")));
  ExpectRefused({Item("dir", "file")}, "folder in the way of a file");
}

TEST_F(ZipTest, CorruptEntryKeepsTheGoodFile) {
  const QByteArray payload = QByteArray("PAYLOAD-") + QByteArray(5000, 'p');
  ZipItem it = Item("Job.3NBM", payload);
  // Without this the payload would be compressed and the search for PAYLOAD- below would find
  // nothing.
  it.store = true;
  const QString zip = job + QStringLiteral("Job.zip");
  ASSERT_TRUE(WriteZip(zip, {it}));
  QByteArray bytes = ReadZipTestFile(zip);
  const qsizetype at = bytes.indexOf("PAYLOAD-");
  ASSERT_GE(at, 0);
  // Offset 100 lies inside the run of p after the eight-character marker, so the headers stay
  // intact and the archive still opens.
  bytes[at + 100] = 'X';  // the checksum no longer matches
  ASSERT_TRUE(WriteZipTestFile(zip, bytes));
  ASSERT_TRUE(WriteZipTestFile(job + QStringLiteral("Job.3NBM"), "good"));
  EXPECT_FALSE(ExtractZipAndDelete(job, QStringLiteral("Job")));
  // A wrong checksum is known only once the whole entry has been read, so the data must not go
  // straight into the existing file.
  EXPECT_EQ(ReadZipTestFile(job + QStringLiteral("Job.3NBM")), QByteArray("good"));
  EXPECT_TRUE(QFileInfo::exists(zip));
  EXPECT_EQ(Tree(job), (QStringList{QStringLiteral("Job.3NBM"), QStringLiteral("Job.zip")}));  // no temporary file
  ASSERT_EQ(Errors().size(), 1);
  EXPECT_TRUE(Errors().at(0).startsWith(QStringLiteral("Can not extract Zip File: ") + zip + QLatin1Char('\n')));
}

TEST_F(ZipTest, NotAZipIsReportedWithTheReason) {
  const QString zip = job + QStringLiteral("Job.zip");
  ASSERT_TRUE(WriteZipTestFile(zip, "this is no archive"));
  EXPECT_FALSE(ExtractZipAndDelete(job, QStringLiteral("Job")));
  EXPECT_TRUE(QFileInfo::exists(zip));
  ASSERT_EQ(Errors().size(), 1);
  const QString prefix = QStringLiteral("Can not extract Zip File: ") + zip + QLatin1Char('\n');
  EXPECT_TRUE(Errors().at(0).startsWith(prefix));
  // Text after the prefix must exist, but its wording is not fixed here.
  EXPECT_GT(Errors().at(0).size(), prefix.size());
}

TEST_F(ZipTest, EncryptedEntriesAreRefused) {
  const QString zip = job + QStringLiteral("Job.zip");
  int code = 0;
  zip_t* za = zip_open(QFile::encodeName(zip).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
  ASSERT_NE(za, nullptr);
  static const char secret[] = "secret";
  // Static data outlives zip_close, which is when libzip reads it; the length leaves out the
  // terminating zero.
  zip_source_t* src = zip_source_buffer(za, secret, sizeof secret - 1, 0);
  const zip_int64_t idx = zip_file_add(za, "Job.3NBM", src, 0);
  ASSERT_GE(idx, 0);
  // Fails when libzip was built without this cipher. The archive is then dropped and the test
  // skipped, since there is nothing to refuse.
  if (zip_file_set_encryption(za, idx, ZIP_EM_AES_256, "pw") != 0) {
    zip_discard(za);
    GTEST_SKIP() << "libzip built without encryption";
  }
  ASSERT_EQ(zip_close(za), 0);
  EXPECT_FALSE(ExtractZipAndDelete(job, QStringLiteral("Job")));
  EXPECT_FALSE(QFileInfo::exists(job + QStringLiteral("Job.3NBM")));
  ASSERT_EQ(Errors().size(), 1);
  EXPECT_TRUE(Errors().at(0).contains(QStringLiteral("encrypted")));
}

// An archive bomb: a few KiB that would fill the disk. Refused whole, with
// the reason; a large entry that packs like real files still extracts.
TEST_F(ZipTest, ArchivesThatExpandBeyondReasonAreRefused) {
  ASSERT_TRUE(WriteZipTestFile(job + QStringLiteral("Job.3NBM"), "good"));
  // Just above the size from which the packing ratio is judged. Zeros deflate to roughly a
  // thousandth of their size, far past the limit of 200.
  const QByteArray zeros(int(ZipRatioCheckFrom) + 1024, '\0');
  ExpectRefused({Item("Job.3NBM", "replaced"), Item("zeros.bin", zeros)}, "one entry a thousand times its size");
  EXPECT_EQ(ReadZipTestFile(job + QStringLiteral("Job.3NBM")), QByteArray("good"));

  const QString zip = job + QStringLiteral("Job.zip");
  // Written again because ExpectRefused removes its archive; this time the reason itself is read.
  ASSERT_TRUE(WriteZip(zip, {Item("zeros.bin", zeros)}));
  QString reason;
  EXPECT_FALSE(ExtractZipArchive(zip, job, QStringLiteral("*.*"), &reason));
  EXPECT_TRUE(reason.contains(QStringLiteral("more than 200 times its packed size"))) << reason.toStdString();

  QByteArray varied(int(ZipRatioCheckFrom) + 1024, Qt::Uninitialized);
  quint32 x = 12345;
  // A fixed generator gives the same bytes on each run, with unsigned arithmetic wrapping at 32
  // bits. The top byte is used because the low bits of such a generator repeat after short
  // periods, which would let the data pack well.
  for (char& c : varied) c = char((x = x * 1103515245u + 12345u) >> 24);
  ASSERT_TRUE(WriteZip(zip, {Item("scan.pdf", varied)}));
  EXPECT_TRUE(ExtractZipArchive(zip, job, QStringLiteral("*.*"), &reason)) << reason.toStdString();
  EXPECT_EQ(QFileInfo(job + QStringLiteral("scan.pdf")).size(), varied.size());
}

// Unlike ExtractZipAndDelete, this function reports through its return value, the reason and the
// list of written files; the message record must stay empty even after the failed call.
TEST_F(ZipTest, ExtractZipArchiveReportsWithoutMessages) {
  const QString zip = job + QStringLiteral("Job.zip");
  ASSERT_TRUE(WriteZip(zip, {Item("a.txt", "a"), Item("b.3NBM", "b")}));
  QString reason;
  QStringList written;
  ASSERT_TRUE(ExtractZipArchive(zip, job, QStringLiteral("*.txt"), &reason, &written));
  ASSERT_EQ(written.size(), 1);
  EXPECT_EQ(QFileInfo(written.at(0)).fileName(), QStringLiteral("a.txt"));
  EXPECT_FALSE(ExtractZipArchive(zip, job + QStringLiteral("missing"), QStringLiteral("*.*"), &reason));
  EXPECT_FALSE(reason.isEmpty());
  EXPECT_TRUE(VeskHeadlessMessages().records().isEmpty());
}

TEST_F(ZipTest, WrittenArchiveListsTestsAndExtractsItsFiles) {
  ASSERT_TRUE(QDir().mkpath(job + QStringLiteral("sub")));
  ASSERT_TRUE(WriteZipTestFile(job + QStringLiteral("Job.3MOD"), QByteArray(20000, 'm')));
  ASSERT_TRUE(WriteZipTestFile(job + QStringLiteral("sub/Job.3NBM"), "beam"));
  const QString zip = job + QStringLiteral("Job.zip");
  QString reason;
  ASSERT_TRUE(WriteZipArchive(zip, job, {job + QStringLiteral("Job.3MOD"), job + QStringLiteral("sub/Job.3NBM")},
                              &reason))
      << reason.toStdString();
  // Names are stored relative to the base folder and listed in the order given, with no separate
  // entry for sub.
  EXPECT_EQ(ListZipArchive(zip), (QStringList{QStringLiteral("Job.3MOD"), QStringLiteral("sub/Job.3NBM")}));
  EXPECT_TRUE(TestZipArchive(zip, &reason)) << reason.toStdString();
  // Removed so that its return proves the extraction; Job.3MOD stays and is overwritten.
  QFile::remove(job + QStringLiteral("sub/Job.3NBM"));
  EXPECT_TRUE(ExtractZipArchive(zip, job, QStringLiteral("*.*")));
  EXPECT_EQ(ReadZipTestFile(job + QStringLiteral("sub/Job.3NBM")), QByteArray("beam"));
}

TEST_F(ZipTest, WritingRefusesFilesOutsideTheBaseAndKeepsTheOldArchive) {
  const QString zip = job + QStringLiteral("Job.zip");
  ASSERT_TRUE(WriteZipTestFile(job + QStringLiteral("a"), "a"));
  ASSERT_TRUE(WriteZipArchive(zip, job, {job + QStringLiteral("a")}));
  ASSERT_TRUE(WriteZipTestFile(outside + QStringLiteral("/b"), "b"));
  QString reason;
  // The file exists but lies beside the base, so it has no relative name without dot-dot.
  EXPECT_FALSE(WriteZipArchive(zip, job, {outside + QStringLiteral("/b")}, &reason));
  EXPECT_FALSE(WriteZipArchive(zip, job, {job + QStringLiteral("missing")}, &reason));
  // Two failed writes later the earlier archive still lists its one file, so it must not be
  // truncated before the new one is complete.
  EXPECT_EQ(ListZipArchive(zip), QStringList{QStringLiteral("a")});
}

TEST_F(ZipTest, TestingFindsADamagedEntry) {
  ZipItem it = Item("Job.3NBM", QByteArray("PAYLOAD-") + QByteArray(5000, 'p'));
  it.store = true;
  const QString zip = job + QStringLiteral("Job.zip");
  ASSERT_TRUE(WriteZip(zip, {it}));
  // The same archive passes before the damage, so the later failure comes from the changed byte
  // alone.
  EXPECT_TRUE(TestZipArchive(zip));
  QByteArray bytes = ReadZipTestFile(zip);
  bytes[bytes.indexOf("PAYLOAD-") + 100] = 'X';
  ASSERT_TRUE(WriteZipTestFile(zip, bytes));
  QString reason;
  EXPECT_FALSE(TestZipArchive(zip, &reason));
  EXPECT_FALSE(reason.isEmpty());
  ASSERT_TRUE(WriteZipTestFile(zip, "no archive"));
  EXPECT_FALSE(TestZipArchive(zip));
  // A file that is no archive gives an empty list, with no separate error.
  EXPECT_TRUE(ListZipArchive(zip).isEmpty());
}
