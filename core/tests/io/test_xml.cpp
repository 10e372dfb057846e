/*
 * Checks that trees of model objects written as UTF-16 XML read back the same, that a failed save
 * leaves both the old file and the modified flags as they were, and that the parser gives the same
 * result wherever its input is cut. Tests on the XmlTest fixture read text from memory through
 * Parse or from disk through Write and LoadModelFile, and save through SaveToFile, SaveToBytes or
 * SaveToWriter. Classes must be registered before anything is read, because element names are
 * turned into objects by way of the registered classes. ParseInPieces goes below the object layer
 * and records raw parser events, so that two ways of feeding the same bytes can be compared. The
 * last suite stands apart from the fixture and loads a folder of sample files.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "FileSizeLimit.h"
#include "TestClasses.h"
#include "UnderFilePermissions.h"
#include "VeskChangeCount.h"
#include "VeskFileWriter.h"
#include "VeskReadObject.h"
#include "VeskXMLWriter.h"

namespace {

// The raw UTF-16 code units in the machine's own byte order, with no byte order mark in front. The
// size is in code units, hence the factor of 2; a character outside the basic plane is two units
// and so four bytes.
QByteArray XmlUtf16(const QString& s) {
  return QByteArray(reinterpret_cast<const char*>(s.utf16()), s.size() * 2);
}

class XmlTest : public ::testing::Test {
 protected:
  // Runs once before the first test of this suite, not before each one. LoaderRegressionTest has
  // no fixture and makes the same call itself, so the registration has to bear being repeated
  // within one process.
  static void SetUpTestSuite() { RegisterTestClasses(); }
  // Returns the full path, ready for LoadModelFile. The QFile closes on return, which flushes the
  // bytes before a caller reads them. The open is checked with EXPECT, since gtest's ASSERT macros
  // cannot be used in a function that returns a value.
  QString Write(const QString& name, const QByteArray& bytes) {
    const QString path = dir.filePath(name);
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return path;
  }
  // Parses a document held as text; written the way the system writes files.
  std::unique_ptr<VeskReadObjectClass> Parse(const QString& xml, const QString& prefix = QString(),
                                             VeskObjectClass* parent = nullptr) {
    return ParseModelStream(XmlUtf16(xml), nullptr, nullptr, nullptr, parent, prefix);
  }
  // gtest builds a new fixture for each test, so every test starts with an empty folder of its
  // own, removed when the fixture is destroyed. The tests that list the folder's files rely on
  // this.
  QTemporaryDir dir;
};

// The exact first line of a saved file, line end included. Several tests compare whole documents
// byte for byte, so a change in the writer's head must be made here too.
const QString kXmlHead = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-16\" standalone=\"yes\"?>\r\n");

TEST_F(XmlTest, BareBaseModelIsTwoUtf16Lines) {
  VeskBaseModelClass model(nullptr);
  const QString path = dir.filePath(QStringLiteral("bare.3dta"));
  model.SaveToFile(path, nullptr);
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), XmlUtf16(kXmlHead + QStringLiteral("<VeskBaseModelClass/>\r\n")));
}

TEST_F(XmlTest, TreeWritesTheSharedTextForms) {
  auto model = std::make_unique<TestModelClass>(nullptr);
  TestItemClass* item = model->AddItem(QStringLiteral("A & \"B\" <C>"));
  item->itemData.Flag = true;
  item->itemData.Note.Assign(QStringLiteral("one\r\ntwo"));
  // The comparison below expects this leaf as a bare element: a value near its default drops the
  // attribute, never the object, or the count of leaves would change on reading.
  item->AddLeaf(1e-7);  // within 1e-6 of its default: not written
  item->AddLeaf(2e-6);
  // The first call supplies the characters and the second only the length, so both saves must give
  // the same bytes. The temporaries live to the end of the statement, by which time fromUtf16 has
  // made its copy.
  const QString text = QString::fromUtf16(
      reinterpret_cast<const char16_t*>(model->SaveToBytes().constData()), model->SaveToBytes().size() / 2);
  // Two layers of escaping show here. The system's own turns & \" < > into ^1^ ^2^ ^3^ ^4^ and a
  // line end into @&; XML's then turns the & of @& into &amp;. So "one", line end, "two" is stored
  // as one@&amp;two.
  EXPECT_EQ(text, kXmlHead +
                      "<TestModelClass VersionNumber=\"3064\">\r\n"
                      "  <TestItemClass Name=\"A ^1^ ^2^B^2^ ^3^C^4^\" Flag=\"-1\" Note=\"one@&amp;two\">\r\n"
                      "    <TestLeafClass/>\r\n"
                      "    <TestLeafClass Length=\"2E-6\"/>\r\n"
                      "  </TestItemClass>\r\n"
                      "</TestModelClass>\r\n");
}

// A writer with a sink (the job's change digest) hands the document on in
// pieces as it goes and never holds it whole; the pieces make the saved text
// to the letter but for the attributes and elements it was told to leave out.
TEST_F(XmlTest, AWriterWithASinkHandsOnTheSavedTextInPiecesLeavingOutWhatItIsTold) {
  auto model = std::make_unique<TestModelClass>(nullptr);
  for (int i = 0; i < 3000; ++i) {
    TestItemClass* item = model->AddItem(QStringLiteral("Item %1").arg(i));
    // Every second item has the flag set. The expected text is made by removing only the -1 form,
    // which works because a flag that is false is not written at all.
    item->itemData.Flag = i % 2 == 0;
    item->AddLeaf(1.5 + i);
  }
  const QByteArray bytes = model->SaveToBytes();
  QString expected = QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()), bytes.size() / 2);
  expected.remove(QStringLiteral(" Flag=\"-1\""));
  // Guards the piece checks further down: with a short document, "more than two pieces" and "none
  // as large as half" would say little about streaming.
  ASSERT_GT(expected.size(), 100000);

  QString handed;
  int pieces = 0;
  qsizetype largest = 0;
  VeskXMLWriter writer;
  writer.SetSink(
      [&](QStringView piece) {
        handed += piece;
        ++pieces;
        largest = std::max(largest, piece.size());
      },
      {QStringLiteral("Flag")});
  // The sink must be set before the model is saved, as the writer hands pieces over during this
  // call. The lambda refers to the locals above, which therefore have to outlive the writer's use
  // of it.
  model->SaveToWriter(writer);
  EXPECT_EQ(handed, expected);
  EXPECT_GT(pieces, 2);
  EXPECT_LT(largest, expected.size() / 2);
  // With a sink, the writer's own text stays empty even after the whole document has passed
  // through.
  EXPECT_TRUE(writer.text().isEmpty());

  // An element left out goes with all it holds; its parent closes as if it
  // had never held it.
  QString withoutLeaves;
  VeskXMLWriter leaves;
  leaves.SetSink([&](QStringView piece) { withoutLeaves += piece; }, {}, {QStringLiteral("TestLeafClass")});
  model->SaveToWriter(leaves);
  QString items = QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()), bytes.size() / 2);
  // Builds the expected text from the full one in two steps: drop each leaf along with the white
  // space before it, then fold an item left with nothing inside into the short form.
  // <TestItemClass Name=\"Item 2999\"> followed by its end tag becomes <TestItemClass Name=\"Item
  // 2999\"/>. The second pattern relies on every item having an attribute, so that its start tag
  // ends in a quote and a bracket.
  items.remove(QRegularExpression(QStringLiteral("\\s*<TestLeafClass[^>]*/>")));
  items.replace(QRegularExpression(QStringLiteral("\">\\s*</TestItemClass>")), QStringLiteral("\"/>"));
  EXPECT_EQ(withoutLeaves, items);
  EXPECT_FALSE(withoutLeaves.contains(QStringLiteral("TestLeafClass")));
  EXPECT_TRUE(withoutLeaves.contains(QStringLiteral("<TestItemClass Name=\"Item 2999\"/>")));
}

// Only a difference is asked for, not a number of steps, so a read may count more than one change.
TEST_F(XmlTest, ReadingAFileCountsAChange) {
  const std::uint64_t before = VeskChangeCount();
  auto reader = Parse(kXmlHead + QStringLiteral("<TestModelClass/>"));
  ASSERT_TRUE(reader->TakeTopObject());
  EXPECT_NE(VeskChangeCount(), before);
}

// The table pins both borders of the plain notation: 0.0001 is written out while 0.00001 becomes
// 1E-5, and a fifteen-digit whole number is written out while 1e15 becomes 1E15. One third shows
// the limit of 15 significant digits, so a double may lose its last bits in a file.
TEST_F(XmlTest, RealTextForms) {
  const struct {
    double value;
    const char* text;
  } cases[] = {
      {0, "0"},          {1, "1"},           {-2.5, "-2.5"},
      {0.1, "0.1"},      {1200.75, "1200.75"}, {0.0001, "0.0001"},
      {0.00001, "1E-5"}, {-1.5e-7, "-1.5E-7"}, {1e15, "1E15"},
      {123456789012345.0, "123456789012345"},   {1.0 / 3, "0.333333333333333"},
  };
  for (const auto& c : cases) EXPECT_EQ(XMLRealText(c.value), QLatin1String(c.text)) << c.value;
  EXPECT_DOUBLE_EQ(XMLTextToReal(QStringLiteral("1,5")), 1.5);  // older files
  EXPECT_DOUBLE_EQ(XMLTextToReal(QStringLiteral("2E-6")), 2e-6);
  EXPECT_THROW(XMLTextToReal(QStringLiteral("abc")), EConvertError);
  EXPECT_THROW(XMLTextToInteger(QStringLiteral("abc")), EConvertError);
}

// Writing knows two forms, reading accepts more: a number other than zero is true, as 7 shows, and
// the words true and false count in the spellings listed.
TEST_F(XmlTest, BooleanTextForms) {
  EXPECT_EQ(XMLBooleanText(true), QStringLiteral("-1"));
  EXPECT_EQ(XMLBooleanText(false), QStringLiteral("0"));
  for (const char* t : {"-1", "1", "7", "True", "TRUE"}) EXPECT_TRUE(XMLTextToBoolean(QLatin1String(t))) << t;
  for (const char* t : {"0", "false", "False"}) EXPECT_FALSE(XMLTextToBoolean(QLatin1String(t))) << t;
}

// The decoder has to take tokens from left to right. A quoted 1 encodes as ^2^1^2^, whose middle
// also looks like ^1^; replacing that first would give ^2&2^ instead of the quoted 1. Carets that
// form no known token, as in x^1 or a^5^b, must come through unchanged.
TEST_F(XmlTest, SystemEscapes) {
  EXPECT_EQ(EncodeXMLText(QStringLiteral("A & \"B\" <C>")), QStringLiteral("A ^1^ ^2^B^2^ ^3^C^4^"));
  EXPECT_EQ(DecodeXMLText(QStringLiteral("say ^2^hi^2^")), QStringLiteral("say \"hi\""));
  // Adjacent escapes around a single character must not be read as a token.
  for (const char* t : {"\"1\"", "<2>", "&3&", "\"4>", "x^1", "^x^", "a^5^b"})
    EXPECT_EQ(DecodeXMLText(EncodeXMLText(QString::fromLatin1(t))), QString::fromLatin1(t)) << t;
  EXPECT_EQ(DecodeXMLLines(EncodeXMLLines(QStringLiteral("a\r\nb"))), QStringLiteral("a\r\nb"));
}

TEST_F(XmlTest, NameEqualToTheDefaultIsNotWritten) {
  VeskObjectClass o(nullptr);
  for (const char* n : {"", "  "}) {
    o.saveData.Name.Assign(QLatin1String(n));
    // A new attribute list for each name, so that an attribute written for the first could not be
    // counted against the second.
    VeskXMLAttributes a;
    o.SaveXMLAttributes(a);
    EXPECT_EQ(a.count(), 0) << n;
  }
}

// No text may change the structure of a file: characters XML reserves are
// escaped beneath the system's own escapes, and control characters too.
TEST_F(XmlTest, HostileTextsRoundTripWithoutChangingTheStructure) {
  // The first text tries to close its element and open another one. If it got through unescaped,
  // the file would hold an extra item and the count of 3 below would fail.
  const QString hostile[] = {
      QStringLiteral("x\"/><TestItemClass Name=\"y"),
      QStringLiteral("tab\there & ^1^ raw"),
      QStringLiteral("bell\x07 and nul"),
  };
  TestModelClass model(nullptr);
  for (const QString& h : hostile) model.AddItem(h)->itemData.Note.Assign(h);
  const QString path = dir.filePath(QStringLiteral("hostile.xml"));
  model.SaveToFile(path, nullptr);
  auto reader = LoadModelFile(path);
  ASSERT_TRUE(reader);
  auto* back = static_cast<TestModelClass*>(reader->topObject());
  ASSERT_EQ(back->items.count(), 3);
  // GetItem counts from 1 while the array counts from 0, so item 1 belongs to hostile[0].
  EXPECT_EQ(back->items.GetItem(1)->name(), hostile[0]);
  // "^1^" typed by a user reads back as "&": the system's escapes are its own.
  EXPECT_EQ(back->items.GetItem(2)->name(), QStringLiteral("tab\there & & raw"));
  // The bell character does not come back: a control character that XML 1.0 cannot hold is dropped
  // on the way, and the text around it closes up.
  EXPECT_EQ(back->items.GetItem(3)->name(), QStringLiteral("bell and nul"));
}

TEST_F(XmlTest, TreeRoundTripsThroughAFileAndSavingClearsModified) {
  TestModelClass model(nullptr);
  model.modelData.Revision = 3;
  TestItemClass* a = model.AddItem(QStringLiteral("A"));
  a->itemData.Count = 12;
  a->itemData.Factor = 0.85;
  a->itemData.Note.Assign(QStringLiteral("first\r\nsecond"));
  a->AddLeaf(3600)->SetModified();
  model.AddItem(QStringLiteral("B"))->AddLeaf(-0.5);
  ASSERT_TRUE(model.modified());
  const QString path = dir.filePath(QStringLiteral("model.3dta"));
  model.SaveToFile(path, nullptr);
  EXPECT_FALSE(model.modified());
  EXPECT_FALSE(a->modified());
  EXPECT_FALSE(a->leaves.GetItem(1)->modified());

  auto reader = LoadModelFile(path);
  ASSERT_TRUE(reader);
  // Ownership moves from the reader to top here. The pointers back and x point into that tree and
  // stay valid only while top lives.
  std::unique_ptr<VeskObjectClass> top = reader->TakeTopObject();
  auto* back = dynamic_cast<TestModelClass*>(top.get());
  ASSERT_TRUE(back);
  EXPECT_EQ(back->versionNumber(), 3064);
  EXPECT_EQ(back->modelData.Revision, 3);
  ASSERT_EQ(back->items.count(), 2);
  const TestItemClass* x = back->items.GetItem(1);
  EXPECT_EQ(x->name(), QStringLiteral("A"));
  EXPECT_EQ(x->itemData.Count, 12);
  EXPECT_DOUBLE_EQ(x->itemData.Factor, 0.85);
  EXPECT_EQ(x->itemData.Note.ToString(), QStringLiteral("first\r\nsecond"));
  // The parent link is not in the file; reading has to set it again from the nesting of the
  // elements.
  EXPECT_EQ(x->parent(), back);
  EXPECT_DOUBLE_EQ(x->leaves.GetItem(1)->leafData.Length, 3600);
  EXPECT_DOUBLE_EQ(back->items.GetItem(2)->leaves.GetItem(1)->leafData.Length, -0.5);

  // Saving what was read gives the same bytes.
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  // Catches what the field checks above may miss: an attribute lost, reordered or given in another
  // text form on the second save would change the bytes.
  EXPECT_EQ(back->SaveToBytes(), f.readAll());
}

// A model whose save breaks off on demand. The throw comes after the base class has handed its
// child objects to the writer, so the failure strikes with the document partly built rather than
// before any output.
class FailingModel : public TestModelClass {
 public:
  using TestModelClass::TestModelClass;
  void SaveXMLObjects(VeskXMLWriter& w, VeskProgressClass* p) override {
    TestModelClass::SaveXMLObjects(w, p);
    if (fail) throw EVeskException(QStringLiteral("write failed"));
  }
  bool fail = false;
};

TEST_F(XmlTest, AFailedSaveKeepsThePreviousFile) {
  FailingModel model(nullptr);
  model.AddItem(QStringLiteral("kept"));
  const QString path = dir.filePath(QStringLiteral("job.3MOD"));
  model.SaveToFile(path, nullptr);
  // Opens the file anew on each call, so it sees what is on disk at that moment, even if a save
  // has put another file under the same name.
  auto contents = [&] {
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
  };
  const QByteArray old = contents();

  // This item stays in the model through all the failures below, so any save that did reach the
  // file would change its contents and show up in the comparison.
  model.AddItem(QStringLiteral("lost"));
  model.fail = true;
  EXPECT_THROW(model.SaveToFile(path, nullptr), EVeskException);
  EXPECT_EQ(contents(), old);
  // The folder must hold nothing but the job itself: a failed save may leave no temporary or
  // half-written file beside it.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("job.3MOD")});

  // A folder that cannot be written to.
  model.fail = false;
  // Without write permission on the folder no new file can be created in it, though the existing
  // one can still be read.
  QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
  UnderFilePermissions([&] {
    try {
      model.SaveToFile(path, nullptr);
      ADD_FAILURE() << "no error";
    } catch (const EFileWriteError& e) {
      EXPECT_TRUE(e.message().contains(path));
    }
  });
  // Must come before the mkdir below, which needs write permission on the folder, as does the
  // removal of the temporary folder at the end of the test.
  QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  EXPECT_EQ(contents(), old);
  // A target that is a folder cannot be replaced by a file.
  const QString folderPath = dir.filePath(QStringLiteral("folder.3MOD"));
  QDir().mkdir(folderPath);
  EXPECT_THROW(model.SaveToFile(folderPath, nullptr), EFileWriteError);
}

// A save that is not committed is no save: every flag the write cleared
// comes back, so the retry writes the edit.
TEST_F(XmlTest, AFailedWriteKeepsTheEditsToSaveAgain) {
  TestModelClass model(nullptr);
  TestItemClass* item = model.AddItem(QStringLiteral("A"));
  TestLeafClass* leaf = item->AddLeaf(3600);
  const QString path = dir.filePath(QStringLiteral("lib.3dta"));
  model.SaveToFile(path, nullptr);
  EXPECT_FALSE(model.modified() || item->modified() || leaf->modified());
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray old = f.readAll();
  // Closed so that the same QFile can be opened again later; QFile refuses to open while it is
  // already open. Each new open also reads from the start.
  f.close();

  leaf->leafData.Length = 3000;
  leaf->SetModified();
  // Marking the leaf must reach the item that holds it. Whether it reaches the model as well is
  // not asserted, only remembered, so that the failed save can be checked to restore exactly that
  // state.
  ASSERT_TRUE(leaf->modified() && item->modified());
  const bool modelModified = model.modified();
  {
    int calls = 0;
    // Stands in for the file writer until the end of this block. The text it returns is taken as
    // the reason for the failure and ends up in the error message. The block has to close before
    // the retry below, which needs the real writer back.
    const VeskFileWriterInUse full([&](const QString&, const QByteArray&) {
      ++calls;
      return QStringLiteral("No space left on device");
    });
    try {
      model.SaveToFile(path, nullptr);
      ADD_FAILURE() << "no error";
    } catch (const EFileWriteError& e) {
      EXPECT_EQ(e.message(), QStringLiteral("Cannot save file \"%1\": No space left on device").arg(path));
    }
    // One attempt per save: the failure is reported to the caller at once and not tried again
    // behind its back.
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(leaf->modified());
    EXPECT_TRUE(item->modified());
    EXPECT_EQ(model.modified(), modelModified);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), old);
    f.close();
  }
  // Room again: the retry writes the edit and only then clears the flags.
  model.SaveToFile(path, nullptr);
  EXPECT_FALSE(model.modified() || item->modified() || leaf->modified());
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  // The search text is converted too, since the file holds two bytes per code unit and a plain
  // byte string would never match.
  EXPECT_TRUE(f.readAll().contains(XmlUtf16(QStringLiteral("Length=\"3000\""))));
}

// The system's writer names the system's reason, for a file that the disk
// refuses to grow (the limit of a file's size serves for a full disk) and
// for a file in the folder's place.
TEST_F(XmlTest, TheWriterNamesWhyAFileWasNotWritten) {
  TestModelClass model(nullptr);
  model.AddItem(QStringLiteral("A"));
  const QString path = dir.filePath(QStringLiteral("big.3dta"));
  model.SaveToFile(path, nullptr);
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray old = f.readAll();
  f.close();
  // Makes the document far longer than the limit of 1024 bytes set below: even the shortest of
  // these items takes 30 characters, or 60 bytes, so 200 of them need more than 12,000. The first
  // save, made without a limit, is the file that must survive.
  for (int i = 0; i < 200; ++i) model.AddItem(QStringLiteral("item %1").arg(i));
  model.SetModified();
  {
    const FileSizeLimit limit(1024);
    try {
      model.SaveToFile(path, nullptr);
      ADD_FAILURE() << "no error";
    } catch (const EFileWriteError& e) {
      // The reason is taken from strerror instead of being spelled out, because its wording
      // depends on the platform.
      EXPECT_EQ(e.message(), QStringLiteral("Cannot save file \"%1\": %2").arg(path, QString::fromLocal8Bit(std::strerror(EFBIG))));
    }
  }
  EXPECT_TRUE(model.modified());
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), old);
  f.close();
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("big.3dta")});

  // Uses the existing file big.3dta as if it were a folder, which the system refuses with "Not a
  // directory".
  const QString blocked = dir.filePath(QStringLiteral("big.3dta/lib.3dta"));
  try {
    model.SaveToFile(blocked, nullptr);
    ADD_FAILURE() << "no error";
  } catch (const EFileWriteError& e) {
    EXPECT_EQ(e.message(), QStringLiteral("Cannot save file \"%1\": Not a directory").arg(blocked));
  }
  EXPECT_TRUE(model.modified());
}

// The message gives the name asked for first and the open element second. The refused EndElement
// leaves A open, and that is what EndDocument then complains about, so the order of the two
// attempts matters.
TEST_F(XmlTest, MismatchedAndUnbalancedElementsAreRefused) {
  VeskXMLWriter w;
  w.StartDocument();
  w.StartElement(QStringLiteral("A"), {});
  try {
    w.EndElement(QStringLiteral("B"));
    FAIL();
  } catch (const EVeskException& e) {
    EXPECT_EQ(e.message(), QStringLiteral("Mismatched element: B vs A"));
  }
  try {
    w.EndDocument();
    FAIL();
  } catch (const EVeskException& e) {
    EXPECT_EQ(e.message(), QStringLiteral("Open elements at end of document"));
  }
}

// ---- reading ----

TEST_F(XmlTest, AttributeNamesIgnoreCaseAndUnknownOnesAreSkipped) {
  auto r = Parse(kXmlHead + "<TestItemClass name=\"n1\" COUNT=\"4\" Whatever=\"x\"/>");
  auto* item = static_cast<TestItemClass*>(r->topObject());
  EXPECT_EQ(item->name(), QStringLiteral("n1"));
  EXPECT_EQ(item->itemData.Count, 4);
}

// A second spelling of the version, as a decimal number: 3.049 becomes 3049, the same scale as the
// whole number in VersionNumber.
TEST_F(XmlTest, MVersionNumberIsReadInThousandths) {
  auto r = Parse(kXmlHead + "<VeskBaseModelClass MVersionNumber=\"3.049\"/>");
  EXPECT_EQ(static_cast<VeskBaseModelClass*>(r->topObject())->versionNumber(), 3049);
}

// A known class inside an unknown root is not promoted to take the root's place. The result is
// still a reader, so callers must check topObject for null.
TEST_F(XmlTest, UnknownRootGivesNoTopObject) {
  auto r = Parse(kXmlHead + "<Nothing><TestItemClass/></Nothing>");
  EXPECT_EQ(r->topObject(), nullptr);
}

// Records without a class of their own reach the enclosing object.
class RecordCollector : public VeskObjectClass {
  VESK_CLASS(RecordCollector)
 public:
  using VeskObjectClass::VeskObjectClass;
  void RestoreRecord(const QString& rec, bool first, const QString& value, const QString& attr) override {
    seen << QStringLiteral("%1:%2:%3=%4").arg(rec).arg(first).arg(attr, value);
  }
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override { children.Add(std::move(child)); }
  QStringList seen;
  VeskObjectListClass children;
};
VESK_CLASS_IMPL(RecordCollector, VeskObjectClass)

TEST_F(XmlTest, ElementsOfNoClassFeedTheEnclosingObjectsRecords) {
  // The static flag keeps the class from being registered twice when the test is repeated within
  // one process.
  static bool registered = false;
  if (!registered) VeskObjectClass::RegisterClass(RecordCollector::StaticClassInfo());
  registered = true;
  auto r = Parse(kXmlHead +
                 "<RecordCollector><Point X=\"1\" Y=\"2\"/><Point X=\"3\"/>"
                 "<Wrapper><TestItemClass Name=\"orphan\"/></Wrapper><TestLeafClass/></RecordCollector>");
  auto* c = static_cast<RecordCollector*>(r->topObject());
  // The two Points give three calls: X=1 opens a record, Y=2 continues it, and X=3 opens the next.
  // Wrapper has no attributes and so leaves no trace here.
  EXPECT_EQ(c->seen, QStringList({"Point:1:X=1", "Point:0:Y=2", "Point:1:X=3"}));
  // The item inside the unknown element belongs to nobody; only the leaf arrives.
  ASSERT_EQ(c->children.count(), 1);
  EXPECT_TRUE(c->children.GetItem(1)->IsA(TestLeafClass::StaticClassInfo()));
}

// With the prefix Test, the child ItemClass is read as TestItemClass. The root is written with its
// full name and found as it stands.
TEST_F(XmlTest, PrefixAppliesBelowTheRootOnly) {
  auto r = Parse(kXmlHead + "<TestModelClass><ItemClass/></TestModelClass>", QStringLiteral("Test"));
  auto* m = dynamic_cast<TestModelClass*>(r->topObject());
  ASSERT_TRUE(m);
  EXPECT_EQ(m->items.count(), 1);
}

TEST_F(XmlTest, DeepNestingGrowsTheStackAndTooDeepIsRefused) {
  // Builds depth start tags followed by as many end tags, so nested(2) is one object inside
  // another. A depth of 25 must load, and one level beyond MaxDepth must be refused.
  auto nested = [](int depth) {
    QString s = kXmlHead;
    for (int i = 0; i < depth; ++i) s += QStringLiteral("<VeskObjectClass>");
    for (int i = 0; i < depth; ++i) s += QStringLiteral("</VeskObjectClass>");
    return s;
  };
  EXPECT_NE(Parse(nested(25))->topObject(), nullptr);
  EXPECT_THROW(Parse(nested(VeskReadObjectClass::MaxDepth + 1)), EVeskException);
}

// A carriage return ends a line, with or without a line feed after it, while a line feed alone is
// ordinary text. Every line comes out with both characters, the last one included. In the third
// case the zero byte cuts \"ab\\0cd\" down to ab, and x after the carriage return is a line of its
// own.
TEST_F(XmlTest, CopyTextLinesRewritesLineEndsAndCutsAtZeroBytes) {
  EXPECT_EQ(CopyTextLines("ab\r\ncd"), QByteArray("ab\r\ncd\r\n"));
  EXPECT_EQ(CopyTextLines("ab\ncd"), QByteArray("ab\ncd\r\n"));
  EXPECT_EQ(CopyTextLines(QByteArray("ab\0cd\rx", 7)), QByteArray("ab\r\nx\r\n"));
  QByteArray longLine(1500, 'a');
  longLine[10] = 0;  // cuts the first 1000-byte piece, not the second
  // 1500 characters are handled as pieces of 1000 and 500. The zero at index 10 leaves 10
  // characters of the first piece, the second stays whole, and no line end is put between them:
  // 510 characters and one line end.
  EXPECT_EQ(CopyTextLines(longLine), QByteArray(10, 'a') + QByteArray(500, 'a') + "\r\n");
}

// ---- the loader and bad input ----

TEST_F(XmlTest, MissingFileIsNoResult) {
  // A missing file gives null, whereas a file that exists but is empty raises a parse error, as
  // the damaged files below show.
  EXPECT_EQ(LoadModelFile(dir.filePath(QStringLiteral("absent.3MOD"))), nullptr);
}

TEST_F(XmlTest, InvalidByteInAOneByteFileIsRetriedOnce) {
  // A stray byte that is no UTF-8 (an old single-byte file) parses on the retry
  // only when the rebuilt copy drops it: here a zero byte ends its piece.
  QByteArray bytes("<?xml version=\"1.0\"?>\r\n<TestItemClass Name=\"ok\"/>\0\x01junk", 52);
  auto r = LoadModelFile(Write(QStringLiteral("stray.xml"), bytes));
  ASSERT_TRUE(r);
  EXPECT_EQ(r->topObject()->name(), QStringLiteral("ok"));
}

TEST_F(XmlTest, DamagedFilesRaiseAParseErrorNamingTheFile) {
  const struct {
    const char* name;
    QByteArray bytes;
  } cases[] = {
      {"empty", QByteArray()},
      {"truncated", XmlUtf16(kXmlHead + "<TestModelClass><TestItemClass Name=\"a\"/>")},
      {"binary", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)},
      {"utf16 with invalid token", XmlUtf16(kXmlHead + "<TestItemClass Name=\"a\" <>/>")},
      {"wrong encoding", QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?><A N=\"\xff\xfe\"/>")},
      {"two roots", XmlUtf16(kXmlHead + "<A/><B/>")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QString path = Write(QString::fromLatin1(c.name), c.bytes);
    try {
      auto r = LoadModelFile(path);
      // Records the failure and goes on to the next case; FAIL would leave the test at the first
      // one.
      ADD_FAILURE() << "no error";
    } catch (const ESAXParseException& e) {
      EXPECT_FALSE(e.parserMessage().isEmpty());
      EXPECT_GE(e.line(), 1);
      EXPECT_TRUE(e.message().contains(path));
    }
  }
}

// ---- reading in pieces ----

// Every element's start and end as the parser hands them on, with its
// attributes and the parser's byte position, the reader's progress.
class RecordingReader : public VeskReadXMLObjectClass {
 public:
  void OnStartElement(const QString& name, const VeskXMLAttributeList& attributes) override {
    QString event = QStringLiteral("<%1 @%2/%3").arg(name).arg(CurrentByteIndex()).arg(InputSize());
    for (const auto& [n, v] : attributes) event += QStringLiteral(" %1=%2").arg(n, v);
    events << event;
  }
  void OnEndElement(const QString& name) override {
    events << QStringLiteral("/%1 @%2").arg(name).arg(CurrentByteIndex());
  }
  QStringList events;
};

struct ParseOutcome {
  QStringList events;
  QString error;  // message, line and column of a parse error
};

// The bytes parsed a piece of the given size at a time.
ParseOutcome ParseInPieces(const QByteArray& bytes, qint64 piece) {
  QBuffer input;
  input.setData(bytes);
  EXPECT_TRUE(input.open(QIODevice::ReadOnly));
  RecordingReader reader;
  ParseOutcome outcome;
  try {
    ParseXMLStream(input, bytes.size(), reader, piece);
  } catch (const ESAXParseException& e) {
    outcome.error = QStringLiteral("%1 %2:%3").arg(e.parserMessage()).arg(e.line()).arg(e.column());
  }
  // Taken after the catch, so the events seen before a parse error are kept along with the error.
  outcome.events = reader.events;
  return outcome;
}

TEST_F(XmlTest, APieceBorderAnywhereReadsAsTheWholeInput) {
  // Element and attribute names, two-, three- and four-byte characters (a
  // surrogate pair in UTF-16) and line ends: with pieces of 1 to 40 bytes
  // every one of them is cut somewhere.
  const QString text = QStringLiteral("<Model Nämé=\"x\">\r\n <Item Name=\"\u00e9\u20ac\U0001D11E\" Count=\"12\"/>"
                                      "\r\n <Item\tName='a&amp;b'><Leaf Length=\"2.5\"/></Item>\r\n</Model>");
  const QByteArray documents[] = {
      QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n") + text.toUtf8(),
      QByteArray("\xFF\xFE", 2) + XmlUtf16(kXmlHead + text),
  };
  for (const QByteArray& bytes : documents) {
    const ParseOutcome whole = ParseInPieces(bytes, bytes.size());
    ASSERT_TRUE(whole.error.isEmpty()) << whole.error.toStdString();
    // One start and one end for each of Model, the two Items and Leaf. Index 1 is thus the start
    // of the first Item, the one with the wide characters.
    ASSERT_EQ(whole.events.size(), 8);
    EXPECT_TRUE(whole.events[1].contains(QStringLiteral("Name=\u00e9\u20ac\U0001D11E Count=12")))
        << whole.events[1].toStdString();
    for (qint64 piece = 1; piece <= 40; ++piece) {
      SCOPED_TRACE(piece);
      const ParseOutcome cut = ParseInPieces(bytes, piece);
      EXPECT_EQ(cut.error, QString());
      // Compared with the whole run of the same document only, as the byte positions differ
      // between the two encodings.
      EXPECT_EQ(cut.events, whole.events);
    }
  }
}

TEST_F(XmlTest, AParseErrorKeepsItsLineAndColumnInPiecesAndFromAFile) {
  QByteArray longFile("<A>\n");  // its error lies past the first piece of a file
  for (int i = 0; i < 100000; ++i) longFile += "               \n";
  longFile += "<B></C></A>";
  const struct {
    const char* name;
    QByteArray bytes;
    const char* error;  // as the whole input parsed at once gives it
  } cases[] = {
      {"mismatched", QByteArray("<?xml version=\"1.0\"?>\n<A>\n  <B x=\"1\"/>\n  <C>\n</A>"), "mismatched tag 5:2"},
      {"utf16 after wide characters",
       XmlUtf16(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-16\"?>\r\n<A>\r\n<B x=\"\u00e9\u20ac\U0001D11E\"/>"
                               "<C>\r\n</A>")),
       "mismatched tag 4:2"},
      {"truncated", QByteArray("<A><B/>"), "no element found 1:7"},
      {"invalid byte", QByteArray("<A>\n<B x=\"\xff\"/></A>"), "not well-formed (invalid token) 2:6"},
      {"unclosed token", QByteArray("<A><B x=\"1"), "unclosed token 1:3"},
      {"empty", QByteArray(), "no element found 1:0"},
      {"past the first piece", longFile, "mismatched tag 100002:5"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QString expected = QString::fromUtf8(c.error);
    // Pieces of 1, 2, 3 and 7 bytes cut at uneven places, and the last size is the one the file
    // loader is tested against below. Each must give the same message, line and column.
    for (qint64 piece : {qint64(1), qint64(2), qint64(3), qint64(7), kXMLPieceBytes})
      EXPECT_EQ(ParseInPieces(c.bytes, piece).error, expected) << piece;
    const QString path = Write(QString::fromLatin1(c.name), c.bytes);
    try {
      LoadModelFile(path);
      ADD_FAILURE() << "no error";
    } catch (const ESAXParseException& e) {
      EXPECT_EQ(QStringLiteral("%1 %2:%3").arg(e.parserMessage()).arg(e.line()).arg(e.column()), expected);
    }
  }
}

TEST_F(XmlTest, AFileLongerThanAPieceReadsAcrossItsBorders) {
  // The first piece of the file ends inside an element name, an attribute
  // name, a three-byte character and (UTF-16) a surrogate pair.
  const QString head = QStringLiteral("<?xml version=\"1.0\"?>\r\n<TestModelClass>");
  const QString item = QStringLiteral("<TestItemClass Name=\"k\u20ac\U0001D11Ez\" Count=\"7\"/>");
  const QString tail = QStringLiteral("</TestModelClass>");
  const struct {
    const char* name;
    bool utf16;
    // Counted from the start of the item. In UTF-8 the text up to the opening quote of Name takes
    // 21 bytes and k one more, so 24 bytes end two bytes into the three-byte character. In UTF-16,
    // 48 bytes are 24 units, the last being the first half of the surrogate pair.
    qsizetype inFirst;       // bytes of the item the first piece holds
    QByteArray firstEndsIn;  // the item's bytes in front of the border
  } cases[] = {
      {"element name", false, 7, "<TestIt"},
      {"attribute name", false, 17, " Na"},
      {"three-byte character", false, 24, "k\xE2\x82"},
      {"four-byte character", false, 27, "\xE2\x82\xAC\xF0\x9D"},
      {"surrogate pair", true, 48, QByteArray("k\0\xAC\x20\x34\xD8", 6)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QByteArray before = c.utf16 ? XmlUtf16(head) : head.toUtf8();
    const QByteArray rest = c.utf16 ? XmlUtf16(item + tail) : (item + tail).toUtf8();
    // Proves the table before it is used: should the item text change, this fails instead of
    // letting the border slip to some harmless place.
    ASSERT_TRUE(rest.left(c.inFirst).endsWith(c.firstEndsIn));
    // Spaces between the root's start tag and the item push the border to the chosen byte without
    // changing what is read. In UTF-16 each space takes two bytes, so pad must be even; the exact
    // sum is checked below.
    const qsizetype pad = kXMLPieceBytes - before.size() - c.inFirst;
    const QByteArray spaces = c.utf16 ? XmlUtf16(QString(pad / 2, u' ')) : QByteArray(pad, ' ');
    const QByteArray bytes = before + spaces + rest;
    ASSERT_EQ(before.size() + spaces.size() + c.inFirst, kXMLPieceBytes);
    auto r = LoadModelFile(Write(QString::fromLatin1(c.name), bytes));
    ASSERT_TRUE(r);
    auto* model = dynamic_cast<TestModelClass*>(r->topObject());
    ASSERT_TRUE(model);
    ASSERT_EQ(model->items.count(), 1);
    const TestItemClass* read = model->items.GetItem(1);
    EXPECT_EQ(read->saveData.Name.ToString(), QStringLiteral("k\u20ac\U0001D11Ez"));
    EXPECT_EQ(read->itemData.Count, 7);
  }
}

// Refuses a model newer than the newest known version, here 3065. The cast lets objects other than
// models pass without a check. Throwing from this hook is how a reader class can stop a load.
class TooNewReader : public VeskReadObjectClass {
 public:
  using VeskReadObjectClass::VeskReadObjectClass;
  void AfterReadObject(VeskObjectClass* o) override {
    if (auto* m = dynamic_cast<VeskBaseModelClass*>(o); m && m->versionNumber() > ModelVersionTable::Newest)
      throw EWrongVersionNumberException();
  }
};

TEST_F(XmlTest, TooNewVersionPassesToTheCallerAndFreesWhatWasRead) {
  const QString path = Write(QStringLiteral("new.3MOD"),
                             XmlUtf16(kXmlHead + "<TestModelClass VersionNumber=\"3065\"><TestItemClass>"
                                           "<TestLeafClass/></TestItemClass></TestModelClass>"));
  // The second argument tells the loader which reader class to build. The assertion covers the
  // exception alone; whether the partly read objects are freed shows only under a leak checker.
  EXPECT_THROW(LoadModelFile(path, &VeskMakeReader<TooNewReader>), EWrongVersionNumberException);
}

// A well-formed file with a bad value is not reported as a parse error: the conversion error
// reaches the caller as it was thrown, naming the value and not the file.
TEST_F(XmlTest, ValueThatDoesNotConvertPassesToTheCaller) {
  const QString path = Write(QStringLiteral("bad.3MOD"), XmlUtf16(kXmlHead + "<TestItemClass Count=\"abc\"/>"));
  try {
    LoadModelFile(path);
    FAIL();
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.message(), QStringLiteral("'abc' is not a valid integer value"));
  }
}

TEST_F(XmlTest, ReaderParentIsTheRootsParent) {
  // Declared before the reader so that it is destroyed after it: the object read keeps a pointer
  // to its parent. The parent also takes the bottom place of the reader's stack.
  VeskObjectClass owner(nullptr);
  auto r = Parse(kXmlHead + "<TestItemClass/>", QString(), &owner);
  EXPECT_EQ(r->topObject()->parent(), &owner);
  EXPECT_EQ(r->StackItem(0), &owner);
}

}  // namespace

namespace {

// Inputs the loader's fuzzer found interesting: each loads, or is refused
// with the system's own error, and whatever loads saves and copies again.
TEST(LoaderRegressionTest, FuzzedInputsLoadOrFailCleanly) {
  RegisterTestClasses();
  const QDir data(QStringLiteral(ZURI_TEST_DATA_DIR "/loader"));
  const QStringList files = data.entryList(QDir::Files);
  // A missing or empty data folder gives an empty list, and without this check the loop would pass
  // having tested nothing.
  ASSERT_FALSE(files.isEmpty());
  int loaded = 0, refused = 0;
  for (const QString& name : files) {
    SCOPED_TRACE(name.toStdString());
    try {
      auto reader = LoadModelFile(data.filePath(name));
      ASSERT_TRUE(reader);
      // The top object may be null, as for a root of unknown class; such a file still counts as
      // loaded.
      if (VeskObjectClass* top = reader->topObject()) {
        if (auto* model = dynamic_cast<VeskBaseModelClass*>(top)) EXPECT_FALSE(model->SaveToBytes().isEmpty());
        EXPECT_TRUE(top->Duplicate(nullptr));
      }
      ++loaded;
    } catch (const EVeskException& e) {
      // A refusal must say something, except for the wrong version error, whose type alone tells
      // the caller enough and which may come without a message.
      EXPECT_FALSE(e.message().isEmpty() && !dynamic_cast<const EWrongVersionNumberException*>(&e));
      ++refused;
    }
  }
  EXPECT_EQ(loaded + refused, files.size());
}

}  // namespace
