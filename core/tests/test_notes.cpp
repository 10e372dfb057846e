/*
 * Checks the description text that notes and description objects hold: its length limit, its
 * change mark, and its way through XML, property pasting and binary snapshots. The suite registers
 * the core classes first, because the readers pick the class to build from their input. An object
 * read back is cast to its expected class before its text is compared.
 */
#include <gtest/gtest.h>

#include "QtPrinters.h"
#include "VeskNotes.h"
#include "VeskReadObject.h"
#include "VeskXMLWriter.h"

namespace {

class NotesTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { RegisterCoreClasses(); }
};

TEST_F(NotesTest, DescriptionKeepsItsFirst255CharactersAndMarksOnlyRealChanges) {
  VeskNotesClass note(nullptr);
  const QString text(300, u'x');
  note.setDescription(text);
  EXPECT_EQ(note.description(), text.left(255));
  EXPECT_TRUE(note.modified());

  // The mark stays set until it is cleared, so each step resets it; otherwise the first edit would
  // decide the later checks.
  note.ReSetModified();
  note.setDescription(text);  // the same once cut
  EXPECT_FALSE(note.modified());
  note.setDescription(QStringLiteral("Stock note"));
  note.ReSetModified();
  note.setDescription(QStringLiteral("STOCK NOTE"));  // case counts
  EXPECT_TRUE(note.modified());
}

TEST_F(NotesTest, DescriptionIsAlwaysWrittenAndTheImportMarkNever) {
  VeskDescriptionClass empty(nullptr);
  empty.setImport(true);
  VeskXMLAttributes attributes;
  empty.SaveXMLAttributes(attributes);
  ASSERT_EQ(attributes.count(), 1);
  EXPECT_EQ(attributes.items()[0], std::make_pair(QStringLiteral("Description"), QString()));

  VeskNotesClass note(nullptr);
  note.setName(QStringLiteral("N1"));
  // #13#10 stands here as six plain characters. Next to the characters XML has to escape, it must
  // come back as written, not as a line break.
  note.setDescription(QStringLiteral("Fix <with> \"care\" & glue#13#10Second line"));
  VeskXMLWriter writer;
  writer.StartDocument();
  note.SaveToXML(writer);
  writer.EndDocument();
  auto reader = ParseModelStream(writer.ToUtf16LE(), nullptr, nullptr, nullptr, nullptr, QString());
  auto* read = dynamic_cast<VeskNotesClass*>(reader->topObject());
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->name(), QStringLiteral("N1"));
  EXPECT_EQ(read->description(), note.description());
}

TEST_F(NotesTest, DescriptionReadFromAFileIsCut) {
  // The attribute holds 254 + 3 = 257 characters, but ^1^ reads as a single &, which makes 255.
  // The & survives only if such codes are resolved before the cut.
  const QString xml = QStringLiteral("<VeskDescriptionClass description=\"%1^1^\"/>").arg(QString(254, u'd'));
  auto reader = ParseModelStream(QByteArray(reinterpret_cast<const char*>(xml.utf16()), xml.size() * 2), nullptr,
                                 nullptr, nullptr, nullptr, QString());
  auto* read = dynamic_cast<VeskDescriptionClass*>(reader->topObject());
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->description(), QString(254, u'd') + u'&');
}

TEST_F(NotesTest, CopiesAndSnapshotsKeepTheText) {
  VeskNotesClass note(nullptr);
  note.setName(QStringLiteral("N"));
  note.setDescription(QStringLiteral("Galvanised"));
  note.setImport(true);

  VeskNotesClass target(nullptr);
  // With false the name stays behind, and the import mark is not pasted either; the duplicate
  // below keeps it.
  note.PastePropertiesTo(&target, false);
  EXPECT_EQ(target.description(), QStringLiteral("Galvanised"));
  EXPECT_TRUE(target.name().isEmpty());
  EXPECT_FALSE(target.import());

  auto copy = note.Duplicate(nullptr);
  auto* snapshot = dynamic_cast<VeskNotesClass*>(copy.get());
  ASSERT_NE(snapshot, nullptr);
  EXPECT_EQ(snapshot->description(), QStringLiteral("Galvanised"));
  EXPECT_TRUE(snapshot->import());

  // A record of another size names this class level.
  VeskMemoryStream stream;
  note.SaveIt(stream);
  const std::int32_t wrongSize = 8;
  // The last record begins its own length before the end of the stream and has its size as first
  // field, so the write replaces just those four bytes.
  stream.Seek(stream.size() - qsizetype(sizeof(VeskCommonDataSaveDataType)));
  stream.Write(&wrongSize, sizeof wrongSize);
  try {
    VeskObjectClass::RestoreFromStream(stream, nullptr, false);
    FAIL();
  } catch (const EDBBlobSize& e) {
    EXPECT_EQ(e.message(), QStringLiteral("VeskCommonDataClass"));
  }
}

}  // namespace
