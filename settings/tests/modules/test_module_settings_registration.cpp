/*
 * Checks the rules that the module settings classes share, by running one table of classes through
 * registration, copying and reading. The table gives the class order, and the round-trip and
 * old-text tests loop over it too, so a class added there comes under those checks as well. Two
 * further tables pair classes with their snapshot record sizes and their field tables. Objects are
 * made through the class registry with CreateInstance, so the tests depend on the fixture having
 * registered the classes first.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "DodeDizuSystemData.h"
#include "ModuleSettingsTestSupport.h"
#include "VeskBracingSystemData.h"
#include "VeskDraftSystemData.h"
#include "VeskLoadSystemData.h"
#include "VeskMaterialSystemData.h"
#include "ViviDaviSystemData.h"
#include "ZoziRuvururSystemData.h"
#include "ZudoVevezoSystemData.h"
#include "ZuviVeduvSystemData.h"

using namespace settings_test;

namespace {

class ModuleSettingsRegistrationTest : public ModuleSettingsTest {};

// Position matters here: the first entry sets the base ID and the others are measured from it. A
// new class must be inserted at the place where it is registered, not simply appended.
const VeskClassInfo* const kOrder[] = {
    &VeskBracingSystemDataClass::StaticClassInfo(),
    &ZuviVeduvSystemDataClass::StaticClassInfo(),
    &VeskLoadSystemDataClass::StaticClassInfo(),
    &ViviDaviSystemDataClass::StaticClassInfo(),
    &DodeDizuScheduleViewDataClass::StaticClassInfo(),
    &DodeDizuSystemDataClass::StaticClassInfo(),
    &ZudoVevezoSystemDataClass::StaticClassInfo(),
    &VeskDefaultMaterialClass::StaticClassInfo(),
    &VeskDefaultTimberMaterialClass::StaticClassInfo(),
    &VeskDefaultSteelMaterialClass::StaticClassInfo(),
    &VeskDefaultConcreteMaterialClass::StaticClassInfo(),
    &VeskDefaultTSMaterialClass::StaticClassInfo(),
    &VeskCopeDefaultMaterialClass::StaticClassInfo(),
    &VeskHaunchDefaultMaterialClass::StaticClassInfo(),
    &VeskCrossingDefaultMaterialClass::StaticClassInfo(),
    &VeskFaciaDefaultMaterialClass::StaticClassInfo(),
    &VeskCrossLamLayerDefaultMaterialClass::StaticClassInfo(),
    &VeskWebbedFlangeDefaultMaterialClass::StaticClassInfo(),
    &VeskWebbedWebDefaultMaterialClass::StaticClassInfo(),
    &VeskWebbedBlockingDefaultMaterialClass::StaticClassInfo(),
    &VeskReinforceDefaultMaterialClass::StaticClassInfo(),
    &VeskHoleReinforceDefaultMaterialClass::StaticClassInfo(),
    &VeskBasePlateDefaultMaterialClass::StaticClassInfo(),
    &VeskColumnDefaultMaterialClass::StaticClassInfo(),
    &VeskRafterDefaultMaterialClass::StaticClassInfo(),
    &VeskCleatDefaultMaterialClass::StaticClassInfo(),
    &VeskMaterialSystemDataClass::StaticClassInfo(),
    &ZoziRuvururSystemDataClass::StaticClassInfo(),
    &VeskDraftSystemDataClass::StaticClassInfo(),
};

// IDs must run without gaps. VeskDraftSystemDataClass, for instance, stands at index 28 and so
// must have the ID first + 28. A class registered between two entries but missing from the table
// shifts the later IDs and fails from that point on.
TEST_F(ModuleSettingsRegistrationTest, ClassesAreRegisteredInTheirFixedOrder) {
  const std::int32_t first = VeskObjectClass::GetClassID(*kOrder[0]);
  // The absolute ID is left open; it only has to be higher than that of a class outside this
  // table, which shows that the module classes are registered after it.
  EXPECT_GT(first, VeskObjectClass::GetClassID(VeskDrawingPlaneSystemDataClass::StaticClassInfo()));
  for (std::size_t i = 0; i < std::size(kOrder); ++i) {
    EXPECT_EQ(VeskObjectClass::GetClassID(*kOrder[i]), first + std::int32_t(i)) << kOrder[i]->className;
    // The lookup must return the very same class info object, so pointers are compared and not
    // names.
    EXPECT_EQ(VeskObjectClass::GetClassReferenceByName(QString::fromLatin1(kOrder[i]->className)), kOrder[i]);
  }
  RegisterModuleSettingsClasses();  // again: nothing changes
  EXPECT_EQ(VeskObjectClass::GetClassID(*kOrder[0]), first);
}

// A snapshot of a new object of every class reads back as the same class and
// writes the same file, and so does the file itself.
TEST_F(ModuleSettingsRegistrationTest, EveryNewObjectCopiesToTheSameFile) {
  for (const VeskClassInfo* info : kOrder) {
    // A null parent keeps the object free-standing, so its text depends only on what its
    // constructor sets.
    auto object = VeskObjectClass::CreateInstance(*info, nullptr);
    const QString xml = XmlText(*object);
    auto copy = object->Duplicate(nullptr, false);
    // Comparing addresses catches a copy that comes back as a base class, which equal text alone
    // might not show.
    EXPECT_EQ(&copy->ClassInfo(), info);
    EXPECT_EQ(XmlText(*copy), xml) << info->className;
    // Reading as the common base type lets any registered class come back, so the class check
    // below tests what the reader chose and not what the template argument asked for.
    auto read = ReadXml<VeskObjectClass>(xml);
    ASSERT_TRUE(read);
    EXPECT_EQ(&read->ClassInfo(), info);
    EXPECT_EQ(XmlText(*read), xml) << info->className;
  }
}

// Each class level's record carries its size; a snapshot whose record does
// not match names the class whose record failed.
TEST_F(ModuleSettingsRegistrationTest, TamperedRecordSizeNamesTheClass) {
  // The offset is counted from the end of the stream because the most derived level's record is
  // written last. To reach a base level, the sizes of the levels after it are added:
  // VeskSystemCommonDataClass in a bracing snapshot starts at the bracing size plus the common
  // size before the end. Where a class has no record of its own, as with
  // VeskDefaultConcreteMaterialClass, the last record belongs to its base, and the base is named
  // in the error.
  const struct {
    const VeskClassInfo& info;
    qsizetype offsetFromEnd;
    const char* expected;
  } cases[] = {
      {VeskBracingSystemDataClass::StaticClassInfo(), sizeof(VeskBracingSystemDataSaveDataType),
       "VeskBracingSystemDataClass"},
      {VeskBracingSystemDataClass::StaticClassInfo(),
       sizeof(VeskBracingSystemDataSaveDataType) + sizeof(VeskSystemCommonDataSaveDataType),
       "VeskSystemCommonDataClass"},
      {ZuviVeduvSystemDataClass::StaticClassInfo(), sizeof(ZuviVeduvSystemDataSaveDataType),
       "ZuviVeduvSystemDataClass"},
      {VeskLoadSystemDataClass::StaticClassInfo(), sizeof(VeskLoadSystemDataSaveDataType),
       "VeskLoadSystemDataClass"},
      {ViviDaviSystemDataClass::StaticClassInfo(), sizeof(ViviDaviSystemDataSaveDataType),
       "ViviDaviSystemDataClass"},
      {DodeDizuSystemDataClass::StaticClassInfo(), sizeof(DodeDizuSystemDataSaveDataType),
       "DodeDizuSystemDataClass"},
      {DodeDizuScheduleViewDataClass::StaticClassInfo(), sizeof(DodeDizuScheduleViewDataSaveDataType),
       "DodeDizuScheduleViewDataClass"},
      {DodeDizuScheduleViewDataClass::StaticClassInfo(),
       sizeof(DodeDizuScheduleViewDataSaveDataType) + sizeof(VeskScheduleViewDataSaveDataType),
       "VeskScheduleViewDataClass"},
      {ZudoVevezoSystemDataClass::StaticClassInfo(), sizeof(ZudoVevezoSystemDataSaveDataType),
       "ZudoVevezoSystemDataClass"},
      {ZoziRuvururSystemDataClass::StaticClassInfo(), sizeof(ZoziRuvururSystemDataSaveDataType),
       "ZoziRuvururSystemDataClass"},
      {VeskDraftSystemDataClass::StaticClassInfo(), sizeof(VeskDraftSystemDataSaveDataType),
       "VeskDraftSystemDataClass"},
      {VeskMaterialSystemDataClass::StaticClassInfo(), sizeof(VeskMaterialSystemDataSaveDataType),
       "VeskMaterialSystemDataClass"},
      {VeskDefaultConcreteMaterialClass::StaticClassInfo(), sizeof(VeskDefaultMaterialSaveDataType),
       "VeskDefaultMaterialClass"},
      {VeskCrossLamLayerDefaultMaterialClass::StaticClassInfo(), sizeof(VeskDefaultTimberMaterialSaveDataType),
       "VeskDefaultTimberMaterialClass"},
      {VeskColumnDefaultMaterialClass::StaticClassInfo(), sizeof(VeskDefaultSteelMaterialSaveDataType),
       "VeskDefaultSteelMaterialClass"},
      {VeskColumnDefaultMaterialClass::StaticClassInfo(),
       sizeof(VeskDefaultSteelMaterialSaveDataType) + sizeof(VeskDefaultMaterialSaveDataType),
       "VeskDefaultMaterialClass"},
      {VeskReinforceDefaultMaterialClass::StaticClassInfo(), sizeof(VeskReinforceDefaultMaterialSaveDataType),
       "VeskReinforceDefaultMaterialClass"},
      {VeskBasePlateDefaultMaterialClass::StaticClassInfo(), sizeof(VeskDefaultTSMaterialSaveDataType),
       "VeskDefaultTSMaterialClass"},
  };
  // Each case takes a new snapshot, so damage done for one class level can't affect the next.
  for (const auto& c : cases) {
    auto object = VeskObjectClass::CreateInstance(c.info, nullptr);
    VeskMemoryStream s;
    object->SaveIt(s);
    // This lands on the first byte of the chosen record, where its size is kept. The write then
    // replaces those four bytes and leaves the rest of the stream as it was, so a wrong offset
    // would damage other data and give another result.
    s.Seek(s.size() - c.offsetFromEnd);
    s.WriteInt32(77777);
    try {
      VeskObjectClass::RestoreFromStream(s, nullptr, false);
      // Reached only if the restore accepts the wrong size. ADD_FAILURE records that without
      // leaving the test, so the remaining cases still run.
      ADD_FAILURE() << c.info.className << ": no error";
    } catch (const EDBBlobSize& e) {
      EXPECT_EQ(e.message(), QString::fromLatin1(c.expected)) << c.info.className;
    }
  }
}

// A new module settings object writes the base's attributes and then every
// field its table writes always, in table order; the counts are those of
// the settings file.
TEST_F(ModuleSettingsRegistrationTest, NewModuleSettingsWriteTheirTableAfterTheBase) {
  // The written column counts the fields of the module's own table that are always written,
  // leaving out the base's. A field added to a module must raise its number here.
  const struct {
    const VeskClassInfo& info;
    const VeskFieldTable* table;
    int written;
    int hotKeys;
  } cases[] = {
      {VeskBracingSystemDataClass::StaticClassInfo(), &VeskBracingSystemDataSaveDataTypeFields(), 65, 3},
      {ZuviVeduvSystemDataClass::StaticClassInfo(), &ZuviVeduvSystemDataSaveDataTypeFields(), 4, 3},
      {VeskLoadSystemDataClass::StaticClassInfo(), &VeskLoadSystemDataSaveDataTypeFields(), 3, 3},
      {ViviDaviSystemDataClass::StaticClassInfo(), &ViviDaviSystemDataSaveDataTypeFields(), 11, 3},
      {DodeDizuSystemDataClass::StaticClassInfo(), &DodeDizuSystemDataSaveDataTypeFields(), 20, 3},
      {ZudoVevezoSystemDataClass::StaticClassInfo(), nullptr, 0, 3},
      {ZoziRuvururSystemDataClass::StaticClassInfo(), &ZoziRuvururSystemDataSaveDataTypeFields(), 28, 3},
      {VeskDraftSystemDataClass::StaticClassInfo(), &VeskDraftSystemDataSaveDataTypeFields(), 25, 0},
  };
  for (const auto& c : cases) {
    auto object = VeskObjectClass::CreateInstance(c.info, nullptr);
    // The checked cast stops the test if a listed class does not derive from the common settings,
    // before the pointer is used.
    auto* settings = dynamic_cast<VeskSystemCommonDataClass*>(object.get());
    ASSERT_TRUE(settings) << c.info.className;
    // ZudoVevezoSystemDataClass has no table here, so its own list is empty and its attributes
    // must be exactly those of the base.
    const QStringList own = c.table ? AlwaysWrittenNames(*c.table) : QStringList();
    EXPECT_EQ(own.size(), c.written) << c.info.className;
    // List equality covers order as well as content, so a module field written before a base one
    // fails even when all the names are present.
    EXPECT_EQ(AttributeNames(*settings), BaseAttributeNames() + own) << c.info.className;
    EXPECT_EQ(settings->numberOfHotKeys(), c.hotKeys) << c.info.className;
  }
}

// Converting the old text settings reads only the keys every module shares;
// the module's own fields keep their defaults.
TEST_F(ModuleSettingsRegistrationTest, OldTextSettingsFillOnlyTheSharedPart) {
  // The folder and its files are deleted when this object goes out of scope, so it has to outlive
  // the LoadFromFile calls.
  QTemporaryDir dir;
  const auto write = [&](const char* name, const char* text) {
    // The file is closed when the lambda returns, which flushes the text to disk before anything
    // reads it.
    QFile f(QDir(dir.path()).filePath(QString::fromLatin1(name)));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
  };
  // Show3DView and BeforePageNumber are shared keys. RowCount and WeldName are also the names of
  // module fields, so they act as bait: a module that read them here would no longer match its
  // defaults.
  write("Vesksys.sys", "[SysData]\r\nShow3DView=0\r\nBracingColor=1\r\nRowCount=9\r\n");
  write("Veskprogram.sys", "[SysData_PageLetter]\r\nBeforePageNumber=Page\r\n[SysData]\r\nWeldName=W\r\n");
  for (const VeskClassInfo* info : kOrder) {
    // Material defaults and other classes without the common base have no LoadFromFile to test
    // here. This check also makes the static_cast below valid.
    if (!info->InheritsFrom(VeskSystemCommonDataClass::StaticClassInfo())) continue;
    // A second, untouched object supplies the defaults, so the expected text follows each class
    // without being spelled out.
    auto fresh = VeskObjectClass::CreateInstance(*info, nullptr);
    auto object = VeskObjectClass::CreateInstance(*info, nullptr);
    auto* settings = static_cast<VeskSystemCommonDataClass*>(object.get());
    settings->LoadFromFile(dir.path(), nullptr);
    EXPECT_FALSE(settings->show3DView()) << info->className;
    EXPECT_EQ(settings->beforePageNumber(), QStringLiteral("Page")) << info->className;
    QString expected = Attributes(*fresh);
    // The default page text is C, and swapping it for Page is the one difference allowed.
    // RowCount=9 must therefore leave ZuviVeduvSystemDataClass writing its default of 3.
    expected.replace(QStringLiteral("BeforePageNumber=C"), QStringLiteral("BeforePageNumber=Page"));
    EXPECT_EQ(Attributes(*settings), expected) << info->className;
  }
}

}  // namespace
