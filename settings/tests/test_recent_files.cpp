/*
 * Checks the list of recently used files and the list of project types, both in memory and through
 * XML or a binary stream. A file entry stores its folder in two fields of at most 255 characters,
 * and the list keeps the latest entry first and drops from the end. The fixture offers one empty
 * list of each kind per test, with a common owner as parent. Most tests record jobs through Record
 * and compare the whole order through Entries, so a wrong position shows as well as a missing
 * entry.
 */
#include <gtest/gtest.h>

#include "VeskReadObject.h"
#include "VeskRecentFiles.h"
#include "VeskReportSelection.h"
#include "VeskXMLWriter.h"

namespace {

class RecentFilesTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    RegisterCoreClasses();
    RegisterSettingsSelectionClasses();
  }
  // Lists what the object would write, in writing order. Comparing the names alone shows which
  // attributes are left out when empty.
  static QStringList AttributeNames(VeskObjectClass& object) {
    VeskXMLAttributes attributes;
    object.SaveXMLAttributes(attributes);
    QStringList names;
    for (const auto& [name, value] : attributes.items()) names << name;
    return names;
  }
  // Writes the object as a complete document and reads it back as a new one. The document must be
  // ended before its bytes are taken.
  static std::unique_ptr<VeskObjectClass> ThroughXML(VeskObjectClass& object) {
    VeskXMLWriter writer;
    writer.StartDocument();
    object.SaveToXML(writer);
    writer.EndDocument();
    // The reader is a temporary that dies with this statement, so the object has to be taken out
    // of it; a mere look at topObject would leave a dangling pointer.
    return ParseModelStream(writer.ToUtf16LE(), nullptr, nullptr, nullptr, nullptr, QString())
        ->TakeTopObject();
  }
  // The list as "folder|name" entries, most recent first.
  QStringList Entries() const {
    QStringList out;
    for (const auto& e : files) out << e->lastDataPath() + QLatin1Char('|') + e->lastFileName();
    return out;
  }
  void Record(const char* path, const char* name, std::int32_t count = 4) {
    files.SetLastFileData(&owner, QLatin1String(path), QLatin1String(name), count);
  }

  // Declared before the two lists so that it is destroyed after them; their entries have it as
  // parent.
  VeskObjectClass owner{nullptr};  // stands for the settings that own the list
  VeskFileDataListClass files;
  ProjectTypeListClass types;
};

TEST_F(RecentFilesTest, LongFoldersAreSplitOverTwoFieldsAndReadBackWhole) {
  // The cases sit around the limit: 255 characters still fit the first field, 256 put one into the
  // second, and 510 fill both.
  const struct {
    qsizetype length;
    qsizetype first, second;
  } cases[] = {{0, 0, 0}, {255, 255, 0}, {256, 255, 1}, {300, 255, 45}, {510, 255, 255}};
  for (const auto& c : cases) {
    VeskFileDataClass file(nullptr);
    const QString path(c.length, QLatin1Char('p'));
    file.setLastDataPath(path);
    EXPECT_EQ(qsizetype(file.fileData.LastDataPath1.Length()), c.first) << c.length;
    EXPECT_EQ(qsizetype(file.fileData.LastDataPath2.Length()), c.second) << c.length;
    EXPECT_EQ(file.lastDataPath(), path) << c.length;
  }
  VeskFileDataClass file(nullptr);
  file.setLastDataPath(QString(600, QLatin1Char('x')));
  EXPECT_EQ(file.lastDataPath().size(), 510);  // what does not fit is cut
  // A short folder after a long one must empty the second field, or the old rest would be joined
  // to the new text.
  file.setLastDataPath(QStringLiteral("short"));
  EXPECT_TRUE(file.fileData.LastDataPath2.IsEmpty());
}

// In UTF-16 the character takes two units, here the 255th and 256th. Filling the first field to
// the brim would part them, so the test asks that both fields joined give the path back unchanged.
TEST_F(RecentFilesTest, FolderSplitNeverCutsACharacterInTwo) {
  // A character outside the basic plane straddling the 255th place.
  const QString path = QString(254, QLatin1Char('a')) + QString::fromUtf8("\xF0\x9F\x93\x81") +
                       QStringLiteral("rest\\");
  VeskFileDataClass file(nullptr);
  file.setLastDataPath(path);
  EXPECT_EQ(file.lastDataPath(), path);
}

TEST_F(RecentFilesTest, SettersCutAndMarkOnlyRealChanges) {
  VeskFileDataClass file(nullptr);
  file.setLastFileName(QString(300, QLatin1Char('n')));
  EXPECT_EQ(file.lastFileName().size(), 255);
  EXPECT_TRUE(file.modified());

  // The flag is still set from the first change and has to be cleared, or the check after setting
  // equal values would say nothing.
  file.ReSetModified();
  file.setLastFileName(file.lastFileName());
  file.setLastDataPath(file.lastDataPath());
  EXPECT_FALSE(file.modified());
  file.setLastDataPath(QStringLiteral("C:\\Jobs\\"));
  EXPECT_TRUE(file.modified());
}

TEST_F(RecentFilesTest, RecordingAJobKeepsTheMostRecentFirst) {
  Record("C:\\Jobs\\", "A");
  Record("C:\\Jobs\\", "B");
  Record("C:\\Jobs\\", "C");
  Record("C:\\Jobs\\", "D");
  Record("C:\\Jobs\\", "E");  // a fifth drops the oldest
  EXPECT_EQ(Entries(), QStringList({"C:\\Jobs\\|E", "C:\\Jobs\\|D", "C:\\Jobs\\|C", "C:\\Jobs\\|B"}));

  Record("C:\\Jobs\\", "C");  // a listed job moves to the front, nothing dropped
  EXPECT_EQ(Entries(), QStringList({"C:\\Jobs\\|C", "C:\\Jobs\\|E", "C:\\Jobs\\|D", "C:\\Jobs\\|B"}));

  Record("c:\\JOBS\\", "d");  // found whatever the letter case; keeps the letters given now
  EXPECT_EQ(Entries(), QStringList({"c:\\JOBS\\|d", "C:\\Jobs\\|C", "C:\\Jobs\\|E", "C:\\Jobs\\|B"}));
  EXPECT_EQ(files.lastFileName(), QStringLiteral("d"));
  EXPECT_EQ(files.lastDataPath(), QStringLiteral("c:\\JOBS\\"));
  // Entry 1 is C, which has been moved within the list; its parent must still be the owner.
  EXPECT_EQ(files.GetItem(1)->parent(), &owner);
}

TEST_F(RecentFilesTest, ListNeverGrowsPastItsLength) {
  // A length below 1 (a file edited by hand) works as 1.
  Record("C:\\", "A", 0);
  Record("C:\\", "B", 0);
  EXPECT_EQ(Entries(), QStringList({"C:\\|B"}));

  // A list read longer than its length is cut back on the next new job.
  files.Clear();
  // CreateAndAddFileData appends without regard to any length, so A stands first and counts as the
  // most recent.
  for (const char* name : {"A", "B", "C", "D", "E", "F"}) {
    VeskFileDataClass* e = files.CreateAndAddFileData(&owner);
    e->setLastFileName(QLatin1String(name));
    e->setLastDataPath(QStringLiteral("C:\\"));
  }
  ASSERT_EQ(files.count(), 6);
  Record("C:\\", "G", 4);
  // G goes to the front and the list is cut to four at once, which removes D, E and F and not just
  // one entry.
  EXPECT_EQ(Entries(), QStringList({"C:\\|G", "C:\\|A", "C:\\|B", "C:\\|C"}));
}

TEST_F(RecentFilesTest, ShorteningKeepsTheMostRecent) {
  for (const char* name : {"1", "2", "3", "4", "5", "6"}) Record("D:\\", name, 6);
  files.ShortenTo(3);
  EXPECT_EQ(Entries(), QStringList({"D:\\|6", "D:\\|5", "D:\\|4"}));
  // A length above the count changes nothing.
  files.ShortenTo(5);
  EXPECT_EQ(files.count(), 3);
}

// Before the clearing the order is First, Drop2, Other, Drop1, Keep. First and Drop2 share one
// folder, so only the place at the front saves First. The folder is recognised in any letter case
// and also in the middle of a name.
TEST_F(RecentFilesTest, BackupFoldersAreDroppedButTheFirstEntry) {
  Record("C:\\Jobs\\", "Keep", 5);
  Record("C:\\Jobs\\Old (BackUps)\\", "Drop1", 5);
  Record("C:\\Jobs\\", "Other", 5);
  Record("C:\\Jobs\\(backups)\\", "Drop2", 5);
  Record("C:\\Jobs\\(backups)\\", "First", 5);
  files.ClearBackupDirFromFileData();
  EXPECT_EQ(Entries(), QStringList({"C:\\Jobs\\(backups)\\|First", "C:\\Jobs\\|Other", "C:\\Jobs\\|Keep"}));
}

TEST_F(RecentFilesTest, RecentFileWritesItsThreeTextsAlwaysAndReadsThemBack) {
  VeskFileDataClass empty(nullptr);
  // The three texts are written even when empty, while an empty Name is left out.
  EXPECT_EQ(AttributeNames(empty), QStringList({"LastFileName", "LastDataPath1", "LastDataPath2"}));

  VeskFileDataClass file(nullptr);
  file.setName(QStringLiteral("entry"));
  file.setLastFileName(QStringLiteral("Job \"A\" & <B>"));
  // The folder is long enough to need the second field, so both parts have to survive the round
  // trip.
  file.setLastDataPath(QString(255, QLatin1Char('d')) + QStringLiteral("tail\\"));
  EXPECT_EQ(AttributeNames(file), QStringList({"Name", "LastFileName", "LastDataPath1", "LastDataPath2"}));
  auto back = ThroughXML(file);
  ASSERT_TRUE(back && back->IsA(VeskFileDataClass::StaticClassInfo()));
  auto& read = static_cast<VeskFileDataClass&>(*back);
  EXPECT_EQ(read.lastFileName(), file.lastFileName());
  EXPECT_EQ(read.lastDataPath(), file.lastDataPath());
  EXPECT_EQ(read.name(), QStringLiteral("entry"));
}

TEST_F(RecentFilesTest, ReadingIgnoresLetterCaseAndCutsLongTexts) {
  const QString xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-16\"?>\r\n<VeskFileDataClass lastfilename=\"") +
                      QString(300, QLatin1Char('n')) + QStringLiteral("\" LASTDATAPATH1=\"C:^1^D\\\"/>");
  auto reader = ParseModelStream(QByteArray(reinterpret_cast<const char*>(xml.utf16()), xml.size() * 2),
                                 nullptr, nullptr, nullptr, nullptr, QString());
  // The reference points into an object still owned by the reader, which therefore has to stay
  // alive to the end of the test.
  auto& read = static_cast<VeskFileDataClass&>(*reader->topObject());
  EXPECT_EQ(read.lastFileName(), QString(255, QLatin1Char('n')));
  EXPECT_EQ(read.lastDataPath(), QStringLiteral("C:&D\\"));
}

TEST_F(RecentFilesTest, SnapshotAndPasteCarryTheEntry) {
  VeskFileDataClass file(nullptr);
  file.setLastFileName(QStringLiteral("Job"));
  // With 260 characters the last five lie in the second field, so a copy that forgot it would be
  // noticed.
  file.setLastDataPath(QString(260, QLatin1Char('f')));
  auto copy = file.Duplicate(nullptr);
  EXPECT_EQ(static_cast<VeskFileDataClass&>(*copy).lastDataPath(), file.lastDataPath());

  VeskFileDataClass target(nullptr);
  file.PastePropertiesTo(&target, true);
  EXPECT_EQ(target.lastFileName(), QStringLiteral("Job"));
  EXPECT_EQ(target.lastDataPath(), file.lastDataPath());

  VeskMemoryStream stream;
  file.SaveIt(stream);
  // Steps back by the size of the saved data block and writes 1 over its beginning. Restoring must
  // then fail with EDBBlobSize, whose message names the class.
  stream.Seek(stream.size() - qsizetype(sizeof(VeskFileDataSaveDataType)));
  stream.WriteInt32(1);
  try {
    VeskObjectClass::RestoreFromStream(stream, nullptr, false);
    ADD_FAILURE() << "no error";
  } catch (const EDBBlobSize& e) {
    EXPECT_EQ(e.message(), QStringLiteral("VeskFileDataClass"));
  }
}

TEST_F(RecentFilesTest, ProjectTypeIsItsNameAlone) {
  ProjectTypeClass type(nullptr);
  EXPECT_TRUE(AttributeNames(type).isEmpty());
  type.setName(QStringLiteral("Residential"));
  EXPECT_EQ(AttributeNames(type), QStringList({"Name"}));
  auto back = ThroughXML(type);
  ASSERT_TRUE(back && back->IsA(ProjectTypeClass::StaticClassInfo()));
  EXPECT_EQ(back->name(), QStringLiteral("Residential"));
  EXPECT_EQ(type.Duplicate(nullptr)->name(), QStringLiteral("Residential"));
}

TEST_F(RecentFilesTest, ProjectTypeNamesAreUniqueExactly) {
  EXPECT_EQ(types.GetNextProjectTypeName(QStringLiteral("Type")), QStringLiteral("Type 1"));
  ProjectTypeClass* first = types.CreateAndAddProjectType(&owner);
  first->setName(QStringLiteral("Type 1"));
  EXPECT_EQ(types.GetNextProjectTypeName(QStringLiteral("Type")), QStringLiteral("Type 2"));
  types.CreateAndAddProjectType(&owner)->setName(QStringLiteral("Type 3"));
  // The lowest free number is taken: with 1 and 3 in use the answer is 2, not 4.
  EXPECT_EQ(types.GetNextProjectTypeName(QStringLiteral("Type")), QStringLiteral("Type 2"));

  EXPECT_TRUE(types.ProjectTypeNameAlreadyExists(QStringLiteral("Type 1"), nullptr));
  // The second argument is left out of the search, so a project type does not clash with its own
  // name.
  EXPECT_FALSE(types.ProjectTypeNameAlreadyExists(QStringLiteral("Type 1"), first));
  // Letter case counts here, unlike in the search for a recorded job.
  EXPECT_FALSE(types.ProjectTypeNameAlreadyExists(QStringLiteral("type 1"), nullptr));

  types.RemoveProjectType(first);
  EXPECT_EQ(types.count(), 1);
  EXPECT_EQ(types.GetNextProjectTypeName(QStringLiteral("Type")), QStringLiteral("Type 1"));
  types.ClearProjectTypes();
  EXPECT_EQ(types.count(), 0);
}

TEST_F(RecentFilesTest, ProjectTypesSortInNaturalOrder) {
  const QStringList names = {"Shed 10", "Garage", "Shed 2", "Shed 1"};
  // Key 0 sorts upwards and key 1 downwards. Digits compare as numbers, so Shed 2 comes before
  // Shed 10, where plain text order would put Shed 10 first.
  const struct {
    std::int32_t key;
    QStringList expected;
  } cases[] = {
      {0, {"Garage", "Shed 1", "Shed 2", "Shed 10"}},
      {1, {"Shed 10", "Shed 2", "Shed 1", "Garage"}},
      {2, names},  // other keys keep the order
  };
  for (const auto& c : cases) {
    // The list is filled anew for each key; otherwise key 2 would find the order left by key 1.
    types.ClearProjectTypes();
    for (const QString& n : names) types.CreateAndAddProjectType(&owner)->setName(n);
    types.SortProjectTypes(c.key);
    QStringList sorted;
    for (const auto& t : types) sorted << t->name();
    EXPECT_EQ(sorted, c.expected) << c.key;
  }
}

}  // namespace
