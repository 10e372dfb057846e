/*
 * Checks how the settings classes are registered and stored. One test pins the run of class
 * identifiers, one overwrites the size field of a stored record and expects the error to name the
 * class that owns it, and one sends a new object of each class in the run through a snapshot and
 * through XML. The last test loops over identifiers from the first class to the last, so it relies
 * on the unbroken run that the first test establishes.
 */
#include "SettingsTestSupport.h"
#include "VeskDrawingPlaneSystemData.h"
#include "VeskFont.h"
#include "VeskHotKey.h"
#include "VeskPen.h"
#include "VeskPrinterSettings.h"
#include "VeskScheduleHeader.h"
#include "VeskSystemCommonData.h"
#include "VeskViewData.h"
#include "VeskWindowState.h"

using namespace settings_test;

namespace {

class RegistrationTest : public SettingsTest {};

// Snapshot identifiers follow this order; files written by one run and read
// by another never carry them, but undo streams within a run do.
TEST_F(RegistrationTest, ClassesAreRegisteredInTheirFixedOrder) {
  // A class's position here is its expected distance from the first identifier, so an entry put in
  // the middle shifts the expected value of all that follow. The 28 entries cover distances 0 to
  // 27; VeskFontClass, for example, stands at 11.
  const VeskClassInfo* order[] = {
      &VeskButtonPositionClass::StaticClassInfo(),      &VeskLastScreenPositionClass::StaticClassInfo(),
      &VeskApplicationSettingsClass::StaticClassInfo(), &VeskApplicationSettingsSTDClass::StaticClassInfo(),
      &VeskScheduleSystemDataClass::StaticClassInfo(),  &VeskRevisionSystemDataClass::StaticClassInfo(),
      &VeskTreatmentSystemDataClass::StaticClassInfo(), &VeskSystemCommonDataClass::StaticClassInfo(),
      &VeskViewDataClass::StaticClassInfo(),            &VeskScheduleViewDataClass::StaticClassInfo(),
      &SmartConnectionScheduleViewDataClass::StaticClassInfo(), &VeskFontClass::StaticClassInfo(),
      &VeskPenClass::StaticClassInfo(),                 &VeskHorizontalPenClass::StaticClassInfo(),
      &VeskVerticalPenClass::StaticClassInfo(),         &VeskOutsidePenClass::StaticClassInfo(),
      &VeskHeaderPenClass::StaticClassInfo(),           &VeskConstructionLinePenClass::StaticClassInfo(),
      &VeskPipePenClass::StaticClassInfo(),             &VeskPaperSizeClass::StaticClassInfo(),
      &VeskPrinterClass::StaticClassInfo(),             &VeskScheduleHeaderClass::StaticClassInfo(),
      &VeskHotKeyClass::StaticClassInfo(),              &VeskFloatingMarkViewerClass::StaticClassInfo(),
      &VeskScheduleFontClass::StaticClassInfo(),        &VeskFrameSpanFontClass::StaticClassInfo(),
      &VeskFrameNodeFontClass::StaticClassInfo(),       &VeskDrawingPlaneSystemDataClass::StaticClassInfo(),
  };
  // Identifiers are compared relative to the first class, so the test does not depend on how many
  // classes were registered before this group.
  const std::int32_t first = VeskObjectClass::GetClassID(*order[0]);
  for (std::size_t i = 0; i < std::size(order); ++i) {
    EXPECT_EQ(VeskObjectClass::GetClassID(*order[i]), first + std::int32_t(i)) << order[i]->className;
    // Compares addresses: the lookup by name must return the one static record of the class, not
    // an equal copy.
    EXPECT_EQ(VeskObjectClass::GetClassReferenceByName(QString::fromLatin1(order[i]->className)), order[i]);
  }
  // The list classes are plain containers, not persistent classes.
  EXPECT_EQ(VeskObjectClass::GetClassReferenceByName(QStringLiteral("VeskHotKeyListClass")), nullptr);
}

// Each class's record carries its own size; a snapshot whose record does not
// match names the class whose record failed.
TEST_F(RegistrationTest, TamperedRecordSizeNamesTheClass) {
  // The offset counts back from the end of the stream to the start of a record. A base class's
  // record comes before that of the derived class, so VeskScheduleViewDataClass has its own record
  // last and the VeskViewDataClass record one further back, at the sum of both sizes. Classes such
  // as VeskScheduleFontClass or VeskHorizontalPenClass end with the record of their base, and the
  // error then names the base.
  const struct {
    const VeskClassInfo& info;
    qsizetype offsetFromEnd;
    const char* expected;
  } cases[] = {
      {VeskFontClass::StaticClassInfo(), sizeof(VeskFontSaveDataType), "VeskFontClass"},
      {VeskScheduleFontClass::StaticClassInfo(), sizeof(VeskFontSaveDataType), "VeskFontClass"},
      {VeskPenClass::StaticClassInfo(), sizeof(VeskPenSaveDataType), "VeskPenClass"},
      {VeskHorizontalPenClass::StaticClassInfo(), sizeof(VeskPenSaveDataType), "VeskPenClass"},
      {VeskPaperSizeClass::StaticClassInfo(), sizeof(VeskPaperSizeSaveDataType), "VeskPaperSizeClass"},
      {VeskPrinterClass::StaticClassInfo(), sizeof(VeskPrinterSaveDataType), "VeskPrinterClass"},
      {VeskLastScreenPositionClass::StaticClassInfo(), sizeof(VeskLastScreenPositionSaveDataType),
       "VeskLastScreenPositionClass"},
      {VeskApplicationSettingsSTDClass::StaticClassInfo(), sizeof(VeskApplicationSettingsSaveDataType),
       "VeskApplicationSettingsClass"},
      {VeskButtonPositionClass::StaticClassInfo(), sizeof(VeskButtonPositionSaveDataType),
       "VeskButtonPositionClass"},
      {VeskFloatingMarkViewerClass::StaticClassInfo(), sizeof(VeskFloatingMarkViewerSaveDataType),
       "VeskFloatingMarkViewerClass"},
      {VeskViewDataClass::StaticClassInfo(), sizeof(VeskViewDataSaveDataType), "VeskViewDataClass"},
      {VeskScheduleViewDataClass::StaticClassInfo(), sizeof(VeskScheduleViewDataSaveDataType),
       "VeskScheduleViewDataClass"},
      {VeskScheduleViewDataClass::StaticClassInfo(),
       sizeof(VeskScheduleViewDataSaveDataType) + sizeof(VeskViewDataSaveDataType), "VeskViewDataClass"},
      {SmartConnectionScheduleViewDataClass::StaticClassInfo(), sizeof(SmartConnectionScheduleViewDataSaveDataType),
       "SmartConnectionScheduleViewDataClass"},
      {VeskScheduleHeaderClass::StaticClassInfo(), sizeof(VeskScheduleHeaderSaveDataType),
       "VeskScheduleHeaderClass"},
      {VeskHotKeyClass::StaticClassInfo(), sizeof(VeskHotKeySaveDataType), "VeskHotKeyClass"},
      {VeskDrawingPlaneSystemDataClass::StaticClassInfo(), sizeof(VeskDrawingPlaneSystemDataSaveDataType),
       "VeskDrawingPlaneSystemDataClass"},
      {VeskSystemCommonDataClass::StaticClassInfo(), sizeof(VeskSystemCommonDataSaveDataType),
       "VeskSystemCommonDataClass"},
      {VeskTreatmentSystemDataClass::StaticClassInfo(), sizeof(VeskSystemCommonDataSaveDataType),
       "VeskSystemCommonDataClass"},
  };
  for (const auto& c : cases) {
    auto object = VeskObjectClass::CreateInstance(c.info, nullptr);
    VeskMemoryStream s;
    object->SaveIt(s);
    // Lands on the first field of the chosen record, the stored size, and replaces just those four
    // bytes; the rest of the snapshot stays as written.
    s.Seek(s.size() - c.offsetFromEnd);
    s.WriteInt32(77777);
    try {
      VeskObjectClass::RestoreFromStream(s, nullptr, false);
      // Reached when the restore returns normally. The failure is not fatal, so the remaining
      // cases still run.
      ADD_FAILURE() << c.info.className << ": no error";
    } catch (const EDBBlobSize& e) {
      EXPECT_EQ(e.message(), QString::fromLatin1(c.expected)) << c.info.className;
    }
  }
}

// A snapshot of a new object of every class reads back as the same class
// and writes the same XML.
TEST_F(RegistrationTest, EveryNewObjectCopiesToTheSameFile) {
  // Covers the classes from the first to the last entry of the fixed order. A class registered
  // after VeskDrawingPlaneSystemDataClass needs a new upper bound to be included.
  for (std::int32_t id = VeskObjectClass::GetClassID(VeskButtonPositionClass::StaticClassInfo());
       id <= VeskObjectClass::GetClassID(VeskDrawingPlaneSystemDataClass::StaticClassInfo()); ++id) {
    const VeskClassInfo* info = VeskObjectClass::GetClassReferenceByID(id);
    // Must stop the test here, because the next line dereferences the pointer.
    ASSERT_TRUE(info);
    auto object = VeskObjectClass::CreateInstance(*info, nullptr);
    auto copy = object->Duplicate(nullptr, false);
    EXPECT_EQ(&copy->ClassInfo(), info);
    // Comparing XML text lets one loop serve classes with quite different fields; what is compared
    // is what the XML carries.
    EXPECT_EQ(XmlText(*copy), XmlText(*object)) << info->className;
    auto read = ReadXml<VeskObjectClass>(XmlText(*object));
    ASSERT_TRUE(read);
    // Reading as the common base type still has to produce the exact class, chosen from the XML
    // alone.
    EXPECT_EQ(&read->ClassInfo(), info);
    EXPECT_EQ(XmlText(*read), XmlText(*object)) << info->className;
  }
}

}  // namespace
