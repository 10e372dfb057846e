/*
 * Checks wall definitions, which are built in two levels: a base with the default-wall fields and
 * a bracing level that adds layers, texture and notes. The tests follow values through setters,
 * XML, snapshots and pasting, and pin down how each route treats text limits, the modified mark
 * and the import mark. The import mark behaves differently by route: snapshots keep it, while
 * files and pasting leave it out.
 */
#include "SettingsTestSupport.h"
#include "VeskCompSystemData.h"
#include "VeskWallDefinition.h"

using namespace settings_test;

namespace {

class WallDefinitionTest : public SettingsTest {
 protected:
  // Runs once before the first test of the suite. Both groups of classes are registered here
  // because reading XML and restoring snapshots create objects from their registered class.
  static void SetUpTestSuite() {
    RegisterSettingsClasses();
    RegisterCompSettingsClasses();
  }
};

// The twelve are the five fields of the base level followed by the seven of the bracing level, in
// that order. Name is not among them: it is missing while unset and comes first once it has a
// value, as the next test shows.
TEST_F(WallDefinitionTest, NewDefinitionWritesAllTwelveAttributes) {
  EXPECT_EQ(VeskWallDefinitionSaveDataTypeFields().CountWithRule(VeskWriteRule::Always), 5);
  EXPECT_EQ(VeskBracingWallDefinitionSaveDataTypeFields().CountWithRule(VeskWriteRule::Always), 7);
  VeskBracingWallDefinitionClass definition(nullptr);
  EXPECT_EQ(Attributes(definition),
            QStringLiteral("PlasterType=pt_None; FastenerGroupName=; FastenerName=; FastenerSpacing=1200; "
                           "FastenerType=ft_J4; OutThickness=0; OutColor=0; InThickness=0; InColor=0; "
                           "GapThickness=0; TextureImage=; Notes="));
  EXPECT_FALSE(definition.import());
  EXPECT_TRUE(ChildElements(definition).isEmpty());
}

TEST_F(WallDefinitionTest, ChangedDefinitionRoundTrips) {
  VeskBracingWallDefinitionClass definition(nullptr);
  definition.setName(QStringLiteral("Brick veneer"));
  definition.setPlasterType(pt_BothSides);
  definition.setFastenerGroupName(QStringLiteral("Rods & bolts"));
  definition.setFastenerName(QStringLiteral("M12 \"rod\""));
  definition.setFastenerType(ft_JD6);
  // Negative numbers, here and in the outer colour, must be stored and written as they are, with
  // no clamping.
  definition.setFastenerSpacing(-900);
  definition.setOutThickness(110);
  definition.setOutColor(-16777199);
  definition.setInThickness(90);
  definition.setInColor(255);
  definition.setGapThickness(40);
  definition.setTextureImage(QStringLiteral("/textures/<brick>.png"));
  definition.setNotes(QStringLiteral("cavity"));
  definition.setImport(true);
  // Reserved characters appear here in their written form: & as ^1^, the double quote as ^2^, < as
  // ^3^ and > as ^4^. The getters on the copies must return the plain characters again.
  const QString attributes = QStringLiteral(
      "Name=Brick veneer; PlasterType=pt_BothSides; FastenerGroupName=Rods ^1^ bolts; FastenerName=M12 ^2^rod^2^; "
      "FastenerSpacing=-900; FastenerType=ft_JD6; OutThickness=110; OutColor=-16777199; InThickness=90; "
      "InColor=255; GapThickness=40; TextureImage=/textures/^3^brick^4^.png; Notes=cavity");
  EXPECT_EQ(Attributes(definition), attributes);

  auto fromFile = XmlCopy<VeskBracingWallDefinitionClass>(definition);
  auto fromSnapshot = SnapshotCopy<VeskBracingWallDefinitionClass>(definition);
  // The loop borrows raw pointers; the two unique_ptr objects above still own the copies and are
  // used again after it.
  for (VeskBracingWallDefinitionClass* copy : {fromFile.get(), fromSnapshot.get()}) {
    ASSERT_TRUE(copy);
    EXPECT_EQ(Attributes(*copy), attributes);
    EXPECT_EQ(copy->fastenerName(), QStringLiteral("M12 \"rod\""));
    EXPECT_EQ(copy->textureImage(), QStringLiteral("/textures/<brick>.png"));
  }
  // The import mark is never in files; snapshots keep it.
  EXPECT_FALSE(fromFile->import());
  EXPECT_TRUE(fromSnapshot->import());
}

TEST_F(WallDefinitionTest, ReadingAttributes) {
  // ImagePath and TextureImage fill the same field, so when both are present the one read last
  // wins. The two cases swap the order to show that neither name has priority.
  const struct {
    const char* what;
    const char* attributes;
    QString texture;
  } textures[] = {
      {"older name last", "TextureImage=\"new\" ImagePath=\"old\"", QStringLiteral("old")},
      {"current name last", "ImagePath=\"old\" textureimage=\"new\"", QStringLiteral("new")},
  };
  for (const auto& t : textures) {
    auto read = ReadXml<VeskBracingWallDefinitionClass>(
        QStringLiteral("<VeskBracingWallDefinitionClass %1/>").arg(QString::fromLatin1(t.attributes)));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->textureImage(), t.texture) << t.what;
  }

  // Both texts are longer than their fields allow: 300 characters must be cut to 255 for the
  // notes, and 100 to 80 for the group name.
  const QString notes(300, u'n');
  const QString group(100, u'g');
  auto read = ReadXml<VeskBracingWallDefinitionClass>(
      QStringLiteral("<VeskBracingWallDefinitionClass Notes=\"%1\" FastenerGroupName=\"%2\" plastertype=\"PT_INSIDE\" "
                     "FastenerType=\"ft_J9\" Import=\"-1\" OutThickness=\"70\"/>")
          .arg(notes, group));
  ASSERT_TRUE(read);
  EXPECT_EQ(read->notes(), notes.left(255));
  EXPECT_EQ(read->fastenerGroupName(), group.left(80));
  EXPECT_EQ(read->plasterType(), pt_Inside);
  EXPECT_EQ(read->fastenerType(), ft_J4);  // unknown names keep the value
  // The element says Import="-1", yet the mark stays off, so a file cannot set it.
  EXPECT_FALSE(read->import());
  EXPECT_EQ(read->outThickness(), 70);
  // Filling an object from a file does not count as an edit.
  EXPECT_FALSE(read->modified());

  // Numbers are stricter than enum names: a bad one throws and is not skipped. Trailing text, as
  // in 1200mm, and a fraction, as in 2.5, are refused whole, with no part of the value used.
  for (const char* bad : {"OutThickness=\"thick\"", "InColor=\"red\"", "FastenerSpacing=\"1200mm\"",
                          "GapThickness=\"2.5\""})
    EXPECT_THROW(ReadXml<VeskObjectClass>(QStringLiteral("<VeskBracingWallDefinitionClass %1/>").arg(
                     QString::fromLatin1(bad))),
                 EConvertError)
        << bad;
}

// The first four calls repeat the defaults, so nothing changes. setImport does change its value
// but must still leave the modified mark off.
TEST_F(WallDefinitionTest, SettersMarkOnlyRealChanges) {
  VeskBracingWallDefinitionClass definition(nullptr);
  definition.setPlasterType(pt_None);
  definition.setFastenerSpacing(1200);
  definition.setOutColor(0);
  definition.setNotes(QString());
  definition.setImport(true);
  EXPECT_FALSE(definition.modified());

  const struct {
    const char* what;
    // The lambdas capture nothing, so they convert to plain function pointers.
    void (*set)(VeskBracingWallDefinitionClass&);
  } changes[] = {
      {"plaster", [](VeskBracingWallDefinitionClass& d) { d.setPlasterType(pt_Outside); }},
      {"group", [](VeskBracingWallDefinitionClass& d) { d.setFastenerGroupName(QStringLiteral("G")); }},
      {"fastener", [](VeskBracingWallDefinitionClass& d) { d.setFastenerName(QStringLiteral("F")); }},
      {"joint group", [](VeskBracingWallDefinitionClass& d) { d.setFastenerType(ft_J2); }},
      {"spacing", [](VeskBracingWallDefinitionClass& d) { d.setFastenerSpacing(600); }},
      {"out thickness", [](VeskBracingWallDefinitionClass& d) { d.setOutThickness(1); }},
      {"out colour", [](VeskBracingWallDefinitionClass& d) { d.setOutColor(1); }},
      {"in thickness", [](VeskBracingWallDefinitionClass& d) { d.setInThickness(1); }},
      {"in colour", [](VeskBracingWallDefinitionClass& d) { d.setInColor(1); }},
      {"gap", [](VeskBracingWallDefinitionClass& d) { d.setGapThickness(1); }},
      {"texture", [](VeskBracingWallDefinitionClass& d) { d.setTextureImage(QStringLiteral("t")); }},
      {"notes", [](VeskBracingWallDefinitionClass& d) { d.setNotes(QStringLiteral("n")); }},
  };
  for (const auto& c : changes) {
    // A new object for each setter makes sure the mark comes from that setter alone.
    VeskBracingWallDefinitionClass d(nullptr);
    c.set(d);
    EXPECT_TRUE(d.modified()) << c.what;
    d.ReSetModified();
    // The same value a second time is no change, so the mark that was just cleared must stay off.
    c.set(d);
    EXPECT_FALSE(d.modified()) << c.what;
  }

  // The stored path is the first 255 of the 260 characters. Setting the long path again must
  // compare the cut text: comparing all 260 with the stored 255 would mark a change on every call.
  const QString path(260, u'p');
  definition.setTextureImage(path);
  EXPECT_EQ(definition.textureImage(), path.left(255));
  definition.ReSetModified();
  definition.setTextureImage(path);
  EXPECT_FALSE(definition.modified());
  definition.setFastenerName(QStringLiteral("a"));
  definition.ReSetModified();
  definition.setFastenerName(QStringLiteral("A"));  // case counts
  EXPECT_TRUE(definition.modified());
}

TEST_F(WallDefinitionTest, PastingCopiesAllButTheImportMark) {
  VeskBracingWallDefinitionClass from(nullptr);
  from.setName(QStringLiteral("Timber frame"));
  from.setPlasterType(pt_Inside);
  from.setFastenerName(QStringLiteral("Rod"));
  from.setFastenerSpacing(900);
  from.setOutThickness(90);
  from.setInColor(32896);
  from.setTextureImage(QStringLiteral("frame.png"));
  from.setImport(true);

  VeskBracingWallDefinitionClass to(nullptr);
  // The target is new, so several values really change and it must end up marked as modified.
  from.PastePropertiesTo(&to, true);
  EXPECT_EQ(Attributes(to), Attributes(from));
  EXPECT_FALSE(to.import());
  EXPECT_TRUE(to.modified());

  // Pasting the same values again changes nothing, so the mark stays clear.
  to.ReSetModified();
  from.PastePropertiesTo(&to, true);
  EXPECT_FALSE(to.modified());

  // The other direction: a source without the mark must not clear the target's mark either.
  VeskBracingWallDefinitionClass marked(nullptr);
  marked.setImport(true);
  VeskBracingWallDefinitionClass plain(nullptr);
  plain.PastePropertiesTo(&marked, false);
  EXPECT_TRUE(marked.import());

  // Onto the default-data level only the five default-wall fields apply.
  VeskWallDefinitionClass base(nullptr);
  // The target is only a base-level object, so the source's layers and texture have no place to
  // go. The name is not passed on either and stays unset, although the source is called Timber
  // frame.
  from.PastePropertiesTo(&base, false);
  EXPECT_EQ(base.plasterType(), pt_Inside);
  EXPECT_EQ(base.fastenerSpacing(), 900);
  EXPECT_EQ(base.name(), QString());
}

TEST_F(WallDefinitionTest, SnapshotRecordSizeNamesTheClass) {
  const struct {
    qsizetype offsetFromEnd;
    const char* expected;
  } cases[] = {
      {sizeof(VeskBracingWallDefinitionSaveDataType), "VeskBracingWallDefinitionClass"},
      {sizeof(VeskBracingWallDefinitionSaveDataType) + sizeof(VeskWallDefinitionSaveDataType),
       "VeskWallDefinitionClass"},
  };
  for (const auto& c : cases) {
    VeskBracingWallDefinitionClass definition(nullptr);
    VeskMemoryStream s;
    definition.SaveIt(s);
    s.Seek(s.size() - c.offsetFromEnd);
    // Overwrites the size at the start of the record, so the restore must stop at that level and
    // give its class name as the message.
    s.WriteInt32(77777);
    try {
      VeskObjectClass::RestoreFromStream(s, nullptr, false);
      ADD_FAILURE() << c.expected << ": no error";
    } catch (const EDBBlobSize& e) {
      EXPECT_EQ(e.message(), QString::fromLatin1(c.expected));
    }
  }
}

TEST_F(WallDefinitionTest, ListIsOneBased) {
  VeskBracingWallDefinitionListClass list;
  // Ownership moves into the list, and Add returns the stored item so that it can still be named
  // afterwards.
  list.Add(std::make_unique<VeskBracingWallDefinitionClass>(nullptr))->setName(QStringLiteral("A"));
  list.Add(std::make_unique<VeskBracingWallDefinitionClass>(nullptr))->setName(QStringLiteral("B"));
  // Index 0 is below the first item and gives a null pointer, not an error. Loops over this list
  // must run from 1 up to and including the count.
  EXPECT_EQ(list.GetItem(0), nullptr);
  EXPECT_EQ(list.GetItem(1)->name(), QStringLiteral("A"));
  EXPECT_EQ(list.GetItem(2)->name(), QStringLiteral("B"));
}

}  // namespace
