// Tests of the read-only compound-file storage.
// Compound files are generated here with libgsf's writer.
#include <gtest/gtest.h>

#include "VeskMessages.h"
#include "VeskStorage.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <functional>

#pragma push_macro("signals")
#undef signals
#include <gsf/gsf-outfile-msole.h>
#include <gsf/gsf-outfile.h>
#include <gsf/gsf-output-stdio.h>
#include <gsf/gsf-utils.h>
#pragma pop_macro("signals")

namespace {

// A node of a compound file to write: a stream with content, or a storage.
struct CfbNode {
  QString name;
  bool storage = false;
  QByteArray content;
  std::vector<CfbNode> children;
};

// A string literal passed as content converts to QByteArray and stops at its first zero byte, so
// content with embedded zeros must come in as a ready QByteArray, as the large-stream test does.
CfbNode Stream(const QString& name, const QByteArray& content) { return CfbNode{name, false, content, {}}; }
CfbNode Storage(const QString& name, std::vector<CfbNode> children) {
  return CfbNode{name, true, QByteArray(), std::move(children)};
}

// Writes one node and, for a storage, everything below it, depth first. It returns void because
// ASSERT_NE can only leave a void function. A failed assertion ends just this call and marks the
// test as failed, while the caller goes on with the next node.
void WriteNode(GsfOutfile* parent, const CfbNode& node) {
  const QByteArray name = node.name.toUtf8();
  GsfOutput* child = gsf_outfile_new_child(parent, name.constData(), node.storage ? TRUE : FALSE);
  ASSERT_NE(child, nullptr);
  // The children are written while their storage is still open, as the close below completes it.
  // An empty stream skips the write but still gets its directory entry, since the child was
  // already created.
  if (node.storage) {
    for (const CfbNode& c : node.children) WriteNode(GSF_OUTFILE(child), c);
  } else if (!node.content.isEmpty()) {
    gsf_output_write(child, static_cast<size_t>(node.content.size()),
                     reinterpret_cast<const guint8*>(node.content.constData()));
  }
  gsf_output_close(child);
  // Drops the reference that gsf_outfile_new_child handed to the caller. Closing the child does
  // not release it.
  g_object_unref(child);
}

// Writes a compound file holding Nodes at its root; BigBlock 512 (version 3)
// or 4096 (version 4).
bool WriteCompoundFile(const QString& file, const std::vector<CfbNode>& nodes, unsigned bigBlock = 512) {
  gsf_init();
  GError* error = nullptr;
  GsfOutput* sink = gsf_output_stdio_new(QFile::encodeName(file).constData(), &error);
  // The error object belongs to the caller once it is set, so it is freed before giving up.
  if (!sink) {
    if (error) g_error_free(error);
    return false;
  }
  // The last argument is the small-block size. 64 is the usual value for both versions, so just
  // the big-block size differs between the two calls.
  GsfOutfile* ole = bigBlock == 512 ? gsf_outfile_msole_new(sink) : gsf_outfile_msole_new_full(sink, bigBlock, 64);
  for (const CfbNode& n : nodes) WriteNode(ole, n);
  // Closing the container writes the directory and the allocation tables, so it has to follow the
  // last node and come before the size check below.
  gsf_output_close(GSF_OUTPUT(ole));
  g_object_unref(ole);
  g_object_unref(sink);
  // A non-zero size shows merely that something reached the disk. Trouble with a single node is
  // reported by the assertion in WriteNode, not by this result.
  return QFileInfo(file).size() > 0;
}

// Reads the whole file for byte-by-byte comparison. A file that can't be opened gives an empty
// array, the same as an empty file.
QByteArray FileBytes(const QString& file) {
  QFile f(file);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Content of the root's model stream. Tests compare it byte for byte and also look up positions in
// it, such as that of Name="B1", so expectations are computed from this constant instead of being
// written as numbers.
const QByteArray kModelXml = QByteArrayLiteral(
    "<?xml version=\"1.0\"?>\n<VeskCompModelClass VersionNumber=\"3040\"><VeskCompMemberClass Name=\"B1\"/>"
    "</VeskCompModelClass>\n");

// Gives each test its own temporary directory with a freshly written file. The root holds the
// stream model and the storage Sub; Sub holds the stream inner, the storage Deeper with a second
// stream called model, and the storage Empty. Counts, paths and search results in the tests depend
// on this exact tree.
class StorageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    // Messages recorded by an earlier test would otherwise still be in the list, and some tests
    // compare the recorded messages exactly.
    VeskHeadlessMessages().clear();
    file = dir.filePath(QStringLiteral("old.3NBM"));
    // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can rely on the
    // file being there.
    ASSERT_TRUE(WriteCompoundFile(file, {Stream(QStringLiteral("model"), kModelXml),
                                         Storage(QStringLiteral("Sub"),
                                                 {Stream(QStringLiteral("inner"), "abc"),
                                                  Storage(QStringLiteral("Deeper"),
                                                          {Stream(QStringLiteral("model"), "deep model")}),
                                                  Storage(QStringLiteral("Empty"), {})})}));
  }

  // Removes the directory and all files in it when the fixture is destroyed, which includes the
  // extra files that tests create there.
  QTemporaryDir dir;
  QString file;
};

}  // namespace

TEST_F(StorageTest, IsStorageFileRecognisesCompoundFilesOnly) {
  EXPECT_TRUE(IsStorageFile(file));
  // This file has the same extension as the real one, so recognition has to come from the content
  // and not from the name.
  const QString text = dir.filePath(QStringLiteral("plain.3NBM"));
  QFile t(text);
  ASSERT_TRUE(t.open(QIODevice::WriteOnly));
  t.write("<?xml version=\"1.0\"?><a/>");
  t.close();
  EXPECT_FALSE(IsStorageFile(text));
  EXPECT_FALSE(IsStorageFile(dir.filePath(QStringLiteral("missing.3NBM"))));
  // A directory and an empty name must give false too, just like a missing file.
  EXPECT_FALSE(IsStorageFile(dir.path()));
  EXPECT_FALSE(IsStorageFile(QString()));
  EXPECT_FALSE(IsExtendedStorageFile(file));  // 512-byte sectors
}

TEST_F(StorageTest, OpenStreamModelMakesItCurrentWithRootPath) {
  TStgManager m;
  ASSERT_TRUE(m.OpenRoot(file));
  EXPECT_EQ(m.FileName(), file);
  ASSERT_NE(m.RootStorage(), nullptr);
  // Right after OpenRoot the root is the current storage and there is no current stream, which
  // reads as an empty name and size 0.
  EXPECT_EQ(m.CurrentStorage(), m.RootStorage());
  EXPECT_EQ(m.CurrentStorageName(), QStringLiteral("\\"));
  EXPECT_EQ(m.RootStorage()->StgName(), QStringLiteral("\\"));
  EXPECT_EQ(m.RootStorage()->PathName(), QStringLiteral("\\"));
  EXPECT_EQ(m.CurrentStreamName(), QString());
  EXPECT_EQ(m.CurrentStreamSize(), 0);

  ASSERT_TRUE(m.OpenStream(QStringLiteral("model")));
  ASSERT_NE(m.CurrentStream(), nullptr);
  EXPECT_EQ(m.CurrentStreamName(), QStringLiteral("\\model"));  // one leading "\"
  EXPECT_EQ(m.CurrentStream()->PathName(), QStringLiteral("\\model"));
  EXPECT_EQ(m.CurrentStream()->StrmName(), QStringLiteral("model"));
  EXPECT_EQ(m.CurrentStream()->Owner(), m.RootStorage());
  EXPECT_EQ(m.CurrentStreamSize(), kModelXml.size());
  EXPECT_EQ(m.CurrentStream()->readAll(), kModelXml);
}

// Closing a stream ends its role as the current one but does not destroy the object: s is still
// used after CloseStream to look at its position. Reading 2 of the 3 bytes of "abc" first puts the
// position at 2, so the rewind to 0 can be seen.
TEST_F(StorageTest, CloseStreamRewindsAndKeepsCurrentStorage) {
  TStgManager m;
  ASSERT_TRUE(m.OpenRoot(file));
  ASSERT_TRUE(m.OpenStream(QStringLiteral("Sub\\inner")));
  TStgObject* sub = m.CurrentStorage();
  ASSERT_NE(sub, nullptr);
  EXPECT_EQ(sub->PathName(), QStringLiteral("\\Sub"));
  TStrmObject* s = m.CurrentStream();
  char b[2];
  EXPECT_EQ(s->Read(b, 2), 2);
  EXPECT_EQ(s->pos(), 2);
  m.CloseStream();
  EXPECT_EQ(m.CurrentStream(), nullptr);
  EXPECT_EQ(m.CurrentStorage(), sub);
  EXPECT_EQ(s->pos(), 0);
}

TEST_F(StorageTest, OpenStreamRejectsSpecialPaths) {
  TStgManager m;
  EXPECT_FALSE(m.OpenStream(QStringLiteral("model")));  // no root open
  ASSERT_TRUE(m.OpenRoot(file));
  // A path must end in the name of a stream. Going up, an empty path and the bare root name none,
  // so they fail and leave no current stream.
  EXPECT_FALSE(m.OpenStream(QStringLiteral("..")));
  EXPECT_FALSE(m.OpenStream(QString()));
  EXPECT_FALSE(m.OpenStream(QStringLiteral("\\")));
  EXPECT_EQ(m.CurrentStream(), nullptr);
}

TEST_F(StorageTest, OpenStreamWalksRelativeAndAbsolutePaths) {
  TStgManager m;
  ASSERT_TRUE(m.OpenRoot(file));
  // Opening a stream also makes its storage the current one, here \Sub\Deeper. The later relative
  // paths start from wherever the previous call ended, so the order of these calls matters.
  ASSERT_TRUE(m.OpenStream(QStringLiteral("Sub\\Deeper\\model")));
  EXPECT_EQ(m.CurrentStreamName(), QStringLiteral("\\Sub\\Deeper\\model"));
  EXPECT_EQ(m.CurrentStream()->readAll(), QByteArray("deep model"));
  // From the current storage \Sub\Deeper: up one and sideways.
  ASSERT_TRUE(m.OpenStream(QStringLiteral("..\\inner")));
  EXPECT_EQ(m.CurrentStreamName(), QStringLiteral("\\Sub\\inner"));
  // Relative to \Sub now.
  ASSERT_TRUE(m.OpenStream(QStringLiteral("inner")));
  EXPECT_EQ(m.CurrentStreamName(), QStringLiteral("\\Sub\\inner"));
  // A leading "\" starts at the root.
  ASSERT_TRUE(m.OpenStream(QStringLiteral("\\model")));
  EXPECT_EQ(m.CurrentStreamName(), QStringLiteral("\\model"));
  EXPECT_EQ(m.CurrentStorage(), m.RootStorage());
  // Storage names ignore case.
  ASSERT_TRUE(m.OpenStream(QStringLiteral("\\SUB\\INNER")));
  // The reported name has the spelling stored in the file, \Sub\inner, and not the one used in the
  // request.
  EXPECT_EQ(m.CurrentStreamName(), QStringLiteral("\\Sub\\inner"));
}

// A failed open must leave both current elements as they were, even when part of the path could be
// walked. The pointers are compared, so reopening an equal element would not pass.
TEST_F(StorageTest, FailedOpenStreamKeepsCurrentElements) {
  TStgManager m;
  ASSERT_TRUE(m.OpenRoot(file));
  ASSERT_TRUE(m.OpenStream(QStringLiteral("Sub\\inner")));
  TStgObject* storage = m.CurrentStorage();
  TStrmObject* stream = m.CurrentStream();
  EXPECT_FALSE(m.OpenStream(QStringLiteral("\\Sub")));             // a storage, not a stream
  EXPECT_FALSE(m.OpenStream(QStringLiteral("\\model\\x")));        // a stream where a storage is needed
  EXPECT_FALSE(m.OpenStream(QStringLiteral("\\Nope\\model")));     // missing storage: not created
  // The current storage is \Sub, so the first ".." reaches the root and the second has nowhere to
  // go.
  EXPECT_FALSE(m.OpenStream(QStringLiteral("..\\..\\model")));     // above the root
  EXPECT_FALSE(m.OpenStream(QStringLiteral("Deeper\\")));          // no stream name
  EXPECT_EQ(m.CurrentStorage(), storage);
  EXPECT_EQ(m.CurrentStream(), stream);
  EXPECT_TRUE(VeskHeadlessMessages().records().isEmpty());  // these messages are never shown
}

TEST_F(StorageTest, MissingStreamIsNotCreatedAndFileIsUntouched) {
  const QByteArray before = FileBytes(file);
  // The time stamp is compared as well as the bytes, because rewriting the file with identical
  // content would not change the bytes.
  const QDateTime mtime = QFileInfo(file).lastModified();
  {
    // The manager lives in an inner block so that it is closed and destroyed before the
    // comparison. Anything written on closing would then show up too.
    TStgManager m;
    ASSERT_TRUE(m.OpenRoot(file));
    EXPECT_FALSE(m.OpenStream(QStringLiteral("missing")));
    EXPECT_EQ(m.CurrentStream(), nullptr);
    EXPECT_EQ(m.RootStorage()->StrmIndexOf(QStringLiteral("missing")), -1);
    // Both create calls return null on the read-only storage, and the failed lookup above has not
    // added an entry either.
    EXPECT_EQ(m.RootStorage()->CreateStream(QStringLiteral("new")), nullptr);
    EXPECT_EQ(m.RootStorage()->CreateStorage(QStringLiteral("new")), nullptr);
    ASSERT_TRUE(m.OpenStream(QStringLiteral("model")));
    EXPECT_EQ(m.CurrentStream()->Write("x", 1), -1);
    // Writing zero bytes counts as success and gives 0, while a write of one byte gives -1.
    EXPECT_EQ(m.CurrentStream()->Write("x", 0), 0);
    EXPECT_FALSE(m.CurrentStream()->SetSize(1));
    EXPECT_EQ(m.CurrentStream()->write("x", 1), -1);
    m.CloseRoot();
  }
  EXPECT_EQ(FileBytes(file), before);
  EXPECT_EQ(QFileInfo(file).lastModified(), mtime);
}

TEST_F(StorageTest, OpenRootNeverCreatesAFile) {
  TStgManager m;
  const QString missing = dir.filePath(QStringLiteral("new.3NBM"));
  EXPECT_FALSE(m.OpenRoot(missing));
  EXPECT_FALSE(QFileInfo::exists(missing));
  // After a failed open the manager looks as if nothing had been opened: no root and no file name.
  EXPECT_EQ(m.RootStorage(), nullptr);
  EXPECT_TRUE(m.FileName().isEmpty());
}

TEST_F(StorageTest, OpenRootRefusesOtherAndCorruptFiles) {
  const QString text = dir.filePath(QStringLiteral("plain.txt"));
  QFile t(text);
  ASSERT_TRUE(t.open(QIODevice::WriteOnly));
  t.write("just text, no compound file");
  t.close();
  TStgManager m;
  EXPECT_FALSE(m.OpenRoot(text));
  EXPECT_FALSE(m.OpenRoot(dir.path()));

  // The signature followed by garbage, and a truncated real file.
  const QString corrupt = dir.filePath(QStringLiteral("corrupt.3NBM"));
  QFile c(corrupt);
  ASSERT_TRUE(c.open(QIODevice::WriteOnly));
  // The first 8 bytes are the compound-file signature. They are enough for IsStorageFile, while
  // OpenRoot also needs a usable structure behind them, hence true for one and false for the
  // other.
  c.write(FileBytes(file).left(8));
  c.write(QByteArray(600, '\xFF'));
  c.close();
  EXPECT_TRUE(IsStorageFile(corrupt));
  EXPECT_FALSE(m.OpenRoot(corrupt));
  QByteArray out;
  EXPECT_FALSE(ReadCompoundStream(corrupt, QStringLiteral("model"), out));

  const QString truncated = dir.filePath(QStringLiteral("truncated.3NBM"));
  QFile tr(truncated);
  ASSERT_TRUE(tr.open(QIODevice::WriteOnly));
  // 700 bytes keep the 512-byte header and 188 bytes of what follows, so the file still starts
  // correctly but its sectors are cut off.
  tr.write(FileBytes(file).left(700));
  tr.close();
  EXPECT_FALSE(ReadCompoundStream(truncated, QStringLiteral("model"), out));
  EXPECT_TRUE(out.isEmpty());
}

TEST_F(StorageTest, NameListsAndLookups) {
  TStgManager m;
  ASSERT_TRUE(m.OpenRoot(file));
  TStgObject* root = m.RootStorage();
  EXPECT_EQ(root->StorageCount(), 1);
  EXPECT_EQ(root->StreamCount(), 1);
  EXPECT_EQ(root->StorageNames(), QStringList{QStringLiteral("Sub")});
  EXPECT_EQ(root->StreamNames(), QStringList{QStringLiteral("model")});
  // Index lookups ignore case, and storages and streams are looked up separately: "model" is a
  // stream, so searching it among the storages gives -1.
  EXPECT_EQ(root->StgIndexOf(QStringLiteral("sub")), 0);
  EXPECT_EQ(root->StrmIndexOf(QStringLiteral("MODEL")), 0);
  EXPECT_EQ(root->StgIndexOf(QStringLiteral("model")), -1);
  // An index outside the list gives null, both past the end and below zero.
  EXPECT_EQ(root->GetStgObjs(5), nullptr);
  EXPECT_EQ(root->GetStrmObjs(-1), nullptr);
  TStgObject* sub = root->GetStgObjs(0);
  ASSERT_NE(sub, nullptr);
  EXPECT_EQ(sub->Owner(), root);
  EXPECT_EQ(sub->Root(), root);
  EXPECT_EQ(sub->StorageCount(), 2);
  EXPECT_EQ(sub->StreamCount(), 1);
  TStgObject* deeper = sub->GetStgObjs(sub->StgIndexOf(QStringLiteral("Deeper")));
  ASSERT_NE(deeper, nullptr);
  EXPECT_EQ(deeper->PathName(), QStringLiteral("\\Sub\\Deeper"));
  // Checks streams and storages together, ignoring case, and looks at direct children only: the
  // model stream inside Deeper does not count for Sub.
  EXPECT_TRUE(TStgManager::ElementNameExists(QStringLiteral("inner"), sub));
  EXPECT_TRUE(TStgManager::ElementNameExists(QStringLiteral("EMPTY"), sub));
  EXPECT_FALSE(TStgManager::ElementNameExists(QStringLiteral("model"), sub));
  EXPECT_TRUE(TStgManager::IsInSubtree(root, deeper));
  // The first argument is the upper element and the second the one searched for below it. The
  // second may be a stream or a storage, and swapping the two gives false.
  EXPECT_TRUE(TStgManager::IsInSubtree(sub, deeper->GetStrmObjs(0)));
  EXPECT_FALSE(TStgManager::IsInSubtree(deeper, sub));

  QStringList found;
  // Walks the whole subtree and reports full paths, with the root's own stream ahead of the deeper
  // one. Unlike the index lookups, the name must match in case.
  m.FindStream(root, QStringLiteral("model"), found);
  EXPECT_EQ(found, (QStringList{QStringLiteral("\\model"), QStringLiteral("\\Sub\\Deeper\\model")}));
  found.clear();
  m.FindStream(root, QStringLiteral("MODEL"), found);  // exact comparison
  EXPECT_TRUE(found.isEmpty());
  m.FindStorage(root, QStringLiteral("Deeper"), found);
  EXPECT_EQ(found, QStringList{QStringLiteral("\\Sub\\Deeper")});
  found.clear();
  // Searches stream contents, not names: the hit is the text "deep model", and the result is the
  // path of the stream holding it.
  m.Grep(root, QStringLiteral("deep"), found);
  EXPECT_EQ(found, QStringList{QStringLiteral("\\Sub\\Deeper\\model")});
}

// The second argument is both the starting point and the result. On success it moves to the
// storage found; on failure it keeps its value, so s can be used again after each refused call.
// The error text is optional.
TEST_F(StorageTest, ChangeStorageMovesWithoutCreating) {
  TStgManager m;
  ASSERT_TRUE(m.OpenRoot(file));
  TStgObject* s = m.RootStorage();
  QString error;
  EXPECT_FALSE(m.ChangeStorage(QStringLiteral(".."), s, &error));
  EXPECT_EQ(error, QStringLiteral("Root has no parent storage."));
  EXPECT_EQ(s, m.RootStorage());
  ASSERT_TRUE(m.ChangeStorage(QStringLiteral("Sub"), s));
  EXPECT_EQ(s->PathName(), QStringLiteral("\\Sub"));
  EXPECT_FALSE(m.ChangeStorage(QStringLiteral("NotThere"), s));
  EXPECT_EQ(s->PathName(), QStringLiteral("\\Sub"));
  // An empty path leads back to the root from \Sub.
  ASSERT_TRUE(m.ChangeStorage(QString(), s));
  EXPECT_EQ(s, m.RootStorage());
}

TEST_F(StorageTest, StreamReadSeekAndSearch) {
  TStgManager m;
  ASSERT_TRUE(m.OpenRoot(file));
  ASSERT_TRUE(m.OpenStream(QStringLiteral("model")));
  TStrmObject* s = m.CurrentStream();
  char buffer[16];
  EXPECT_EQ(s->Read(buffer, 0), 0);
  EXPECT_EQ(s->Read(buffer, -3), 0);
  // The second argument is the origin: 0 for the start, 1 for the current position, 2 for the end.
  // Seeking to 2 and reading 3 bytes gives position 5, so one step further from there is 6.
  EXPECT_EQ(s->Seek(2, 0), 2);
  EXPECT_EQ(s->Read(buffer, 3), 3);
  EXPECT_EQ(QByteArray(buffer, 3), kModelXml.mid(2, 3));
  EXPECT_EQ(s->Seek(1, 1), 6);
  EXPECT_EQ(s->Seek(-2, 2), kModelXml.size() - 2);
  // Only 2 bytes are left after seeking to 2 before the end, so a request for 16 returns 2. A
  // short count is not an error.
  EXPECT_EQ(s->Read(buffer, 16), 2);
  EXPECT_EQ(s->Read(buffer, 16), 0);  // at the end
  EXPECT_EQ(s->Seek(1, 2), -1);       // beyond the end
  EXPECT_EQ(s->Seek(-1, 0), -1);
  // Positions found are counted from 1, so that 0 can mean "not found". That is why 1 is added to
  // the result of indexOf, which counts from 0.
  EXPECT_EQ(s->SearchPos(QStringLiteral("<?xml")), 1);
  EXPECT_EQ(s->SearchPos(QStringLiteral("Name=\"B1\"")), kModelXml.indexOf("Name=\"B1\"") + 1);
  EXPECT_EQ(s->SearchPos(QStringLiteral("absent")), 0);
  // The stream is at its start again after the searches, so a caller that needs its old position
  // has to save it.
  EXPECT_EQ(s->pos(), 0);
}

TEST_F(StorageTest, EventsAreRaisedWhileEnabled) {
  TStgManager m;
  QStringList log;
  // The handlers hold log by reference, and log is destroyed before m because it is declared
  // later. The root is therefore closed inside the test while log still exists.
  m.OnOpenRoot = [&](const QString& n) { log << QStringLiteral("openroot:") + n; };
  m.OnCloseRoot = [&](const QString& n) { log << QStringLiteral("closeroot:") + n; };
  m.OnOpenStream = [&](const QString& n) { log << QStringLiteral("openstream:") + n; };
  m.OnCloseStream = [&](const QString& n) { log << QStringLiteral("closestream:") + n; };
  EXPECT_TRUE(m.EventsEnabled());
  ASSERT_TRUE(m.OpenRoot(file));
  ASSERT_TRUE(m.OpenStream(QStringLiteral("model")));
  m.CloseStream();
  m.CloseRoot();
  // Root events carry the file name and stream events the path inside the file. The close events
  // still get the name of what was closed, although the manager's own file name is empty
  // afterwards.
  EXPECT_EQ(log, (QStringList{QStringLiteral("openroot:") + file, QStringLiteral("openstream:\\model"),
                              QStringLiteral("closestream:\\model"), QStringLiteral("closeroot:") + file}));
  EXPECT_TRUE(m.FileName().isEmpty());
  EXPECT_EQ(m.CurrentStorage(), nullptr);
  log.clear();
  m.SetEventsEnabled(false);
  ASSERT_TRUE(m.OpenRoot(file));
  m.CloseRoot();
  EXPECT_TRUE(log.isEmpty());
}

TEST_F(StorageTest, ReopeningReplacesTheOpenRoot) {
  const QString other = dir.filePath(QStringLiteral("other.3NBM"));
  ASSERT_TRUE(WriteCompoundFile(other, {Stream(QStringLiteral("model"), "other")}));
  TStgManager m;
  ASSERT_TRUE(m.OpenRoot(file));
  ASSERT_TRUE(m.OpenStream(QStringLiteral("Sub\\inner")));
  // No CloseRoot in between: opening a second file drops the first one together with its current
  // elements. Were \Sub still the current storage, the relative open of "model" below would not
  // start at the new root.
  ASSERT_TRUE(m.OpenRoot(other));
  EXPECT_EQ(m.CurrentStream(), nullptr);
  EXPECT_EQ(m.CurrentStorage(), m.RootStorage());
  ASSERT_TRUE(m.OpenStream(QStringLiteral("model")));
  EXPECT_EQ(m.CurrentStream()->readAll(), QByteArray("other"));
}

TEST_F(StorageTest, ReadCompoundStreamForTheLoader) {
  QByteArray out;
  ASSERT_TRUE(ReadCompoundStream(file, QStringLiteral("model"), out));
  EXPECT_EQ(out, kModelXml);
  ASSERT_TRUE(ReadCompoundStream(file, QStringLiteral("Sub\\Deeper\\model"), out));
  EXPECT_EQ(out, QByteArray("deep model"));
  EXPECT_FALSE(ReadCompoundStream(file, QStringLiteral("Sub"), out));  // a storage
  // The buffer held "deep model" before the failed call, so an empty buffer shows that a failure
  // clears it and leaves no old data behind.
  EXPECT_TRUE(out.isEmpty());
  EXPECT_FALSE(ReadCompoundStream(file, QStringLiteral("nothing"), out));
  EXPECT_FALSE(ReadCompoundStream(dir.filePath(QStringLiteral("missing")), QStringLiteral("model"), out));
}

// Separates the reasons that the plain true or false of ReadCompoundStream can't tell apart: the
// path names a storage, nothing has that name, or the file could not be opened. The root itself
// counts as a storage, not as a missing stream.
TEST_F(StorageTest, ReadCompoundStreamResultTellsWhy) {
  QByteArray out;
  EXPECT_EQ(ReadCompoundStreamResult(file, QStringLiteral("model"), out), CompoundReadResult::crr_Ok);
  EXPECT_EQ(out, kModelXml);
  EXPECT_EQ(ReadCompoundStreamResult(file, QStringLiteral("Sub"), out), CompoundReadResult::crr_NotAStream);
  EXPECT_EQ(ReadCompoundStreamResult(file, QStringLiteral("Sub\\Deeper"), out), CompoundReadResult::crr_NotAStream);
  EXPECT_EQ(ReadCompoundStreamResult(file, QStringLiteral("\\"), out), CompoundReadResult::crr_NotAStream);
  EXPECT_EQ(ReadCompoundStreamResult(file, QStringLiteral("missing"), out), CompoundReadResult::crr_NoSuchStream);
  EXPECT_EQ(ReadCompoundStreamResult(file, QStringLiteral("Sub\\missing"), out),
            CompoundReadResult::crr_NoSuchStream);
  EXPECT_TRUE(out.isEmpty());
  EXPECT_EQ(ReadCompoundStreamResult(dir.filePath(QStringLiteral("none")), QStringLiteral("model"), out),
            CompoundReadResult::crr_NotOpened);
}

TEST_F(StorageTest, LargeAndEmptyStreamsReadCompletely) {
  QByteArray big;
  // Makes 100000 bytes, including zeros and values above 127. The two cycles of 26 and 251 only
  // line up again after 6526 pairs, or 13052 bytes, so swapped or repeated sectors would break the
  // comparison. The size is also far above the 4096 bytes below which compound files keep streams
  // in small blocks, so this stream uses ordinary sectors and the short ones don't.
  for (int i = 0; i < 50000; ++i) big.append(static_cast<char>('a' + i % 26)).append(static_cast<char>(i % 251));
  const QString f = dir.filePath(QStringLiteral("big.3NBM"));
  ASSERT_TRUE(WriteCompoundFile(f, {Stream(QStringLiteral("model"), big), Stream(QStringLiteral("empty"), {}),
                                    Stream(QString::fromUtf8("M\xC3\xBC" "ller"), "umlaut")}));
  QByteArray out;
  ASSERT_TRUE(ReadCompoundStream(f, QStringLiteral("model"), out));
  EXPECT_EQ(out.size(), big.size());
  EXPECT_EQ(out, big);
  // An empty stream is a success with no bytes. The buffer still held the big content, so this
  // also shows that the old data is replaced.
  ASSERT_TRUE(ReadCompoundStream(f, QStringLiteral("empty"), out));
  EXPECT_TRUE(out.isEmpty());
  // The name contains a non-ASCII letter. WriteNode passes it to the writer as UTF-8, and the
  // lookup has to find it again under the same QString.
  ASSERT_TRUE(ReadCompoundStream(f, QString::fromUtf8("M\xC3\xBC" "ller"), out));
  EXPECT_EQ(out, QByteArray("umlaut"));
}

TEST_F(StorageTest, ExtendedFilesNeedTheExtendedSwitch) {
  const QString f = dir.filePath(QStringLiteral("v4.3NBM"));
  ASSERT_TRUE(WriteCompoundFile(f, {Stream(QStringLiteral("model"), kModelXml)}, 4096));
  ASSERT_TRUE(IsStorageFile(f));
  ASSERT_TRUE(IsExtendedStorageFile(f));
  TStgManager m;
  EXPECT_FALSE(m.UseExStorageFunction());
  // With the switch off, which is the default, a file with 4096-byte sectors is recognised but not
  // opened. This refusal is reported as an error message, whereas failed OpenStream calls record
  // none.
  EXPECT_FALSE(m.OpenRoot(f));
  EXPECT_EQ(VeskHeadlessMessages().errors(),
            QStringList{QStringLiteral("Can not use extended storage file by this OS or options.")});
  // The same manager can try again once the switch is on; the refused attempt leaves nothing that
  // has to be closed first.
  m.SetUseExStorageFunction(true);
  ASSERT_TRUE(m.OpenRoot(f));
  ASSERT_TRUE(m.OpenStream(QStringLiteral("model")));
  EXPECT_EQ(m.CurrentStream()->readAll(), kModelXml);
}

TEST_F(StorageTest, TooDeepTreesAreRefused) {
  CfbNode node = Stream(QStringLiteral("model"), "x");
  // Builds the tree from the inside out: the stream ends up in S0, S0 in S1 and so on up to S69 at
  // the root, which makes 70 nested storages. The writer accepts this depth, so the refusal comes
  // from OpenRoot. The test does not pin down the exact limit.
  for (int i = 0; i < 70; ++i) node = Storage(QStringLiteral("S%1").arg(i), {node});
  const QString f = dir.filePath(QStringLiteral("deep.3NBM"));
  ASSERT_TRUE(WriteCompoundFile(f, {node}));
  TStgManager m;
  EXPECT_FALSE(m.OpenRoot(f));
  EXPECT_EQ(m.RootStorage(), nullptr);
}

#include "TestClasses.h"
#include "VeskReadObject.h"

namespace {

TEST(CompoundLoaderTest, LoaderReadsTheModelStreamAndLeavesTheFileAlone) {
  // The loader has to know the classes named in the XML before it reads them, so registration
  // comes first.
  RegisterTestClasses();
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("old.3NB"));
  const QByteArray xml = "<?xml version=\"1.0\"?>\r\n<TestModelClass Revision=\"7\"><TestItemClass Name=\"B1\"/></TestModelClass>\r\n";
  ASSERT_TRUE(WriteCompoundFile(file, {Stream(QStringLiteral("model"), xml)}));
  const QByteArray before = FileBytes(file);
  auto reader = LoadModelFile(file);
  ASSERT_TRUE(reader);
  auto* model = dynamic_cast<TestModelClass*>(reader->topObject());
  ASSERT_TRUE(model);
  EXPECT_EQ(model->modelData.Revision, 7);
  // Items are counted from 1 here: the model has a single item, and index 1 returns it.
  EXPECT_EQ(model->items.GetItem(1)->name(), QStringLiteral("B1"));
  EXPECT_EQ(FileBytes(file), before);

  const QString noModel = dir.filePath(QStringLiteral("nomodel.3NB"));
  ASSERT_TRUE(WriteCompoundFile(noModel, {Stream(QStringLiteral("other"), xml)}));
  // A well-formed compound file without a model stream ends in an exception, not in an empty
  // reader, so callers have to catch it.
  EXPECT_THROW(LoadModelFile(noModel), ESAXParseException);
}

}  // namespace
