// A snapshot whose record size is damaged raises the blob-size error that
// names the class of the record, for every record of the joint parts, the
// member sections and the links.
#include <functional>

#include "CapPlateBoltBottomData.h"
#include "CleatSteelData.h"
#include "ColumnEndPlateData.h"
#include "ColumnSteelData.h"
#include "DoublerPlateTopData.h"
#include "JointSteelDataFromComp.h"
#include "RafterCapPlateData.h"
#include "RafterHaunchSteelData.h"
#include "RafterSteelData.h"
#include "ReactioData.h"
#include "StiffenerData.h"
#include "SteelTestSupport.h"
#include "VeskExceptions.h"
#include "VeskStream.h"

using namespace connection_test;

// Saves one object of each record class, damages the size of its last record and expects the
// restore to raise EDBBlobSize with the right class name. A table supplies the expected name, a
// factory and the record's length, and one loop runs the same steps for each row. The undamaged
// bytes are restored first, so a later error can be put down to the changed byte. The method
// depends on each class writing its own record last, after those of its bases and parts.
TEST_F(JointPartsTest, DamagedRecordSizesRaiseWithTheClassName) {
  const struct {
    // Names the class that owns the record, which need not be the class of the object: a
    // CapPlateBoltBottomDataClass is expected to report BoltDataClass.
    const char* name;
    // Hides the concrete type behind the base class, so the loop can create, save and restore each
    // kind in the same way.
    std::function<std::unique_ptr<VeskObjectClass>(VeskObjectClass*)> make;
    qsizetype recordSize;  // the last record written: the class's own
  } cases[] = {
      {"BoltDataClass", [](VeskObjectClass* p) { return std::make_unique<CapPlateBoltBottomDataClass>(p); },
       qsizetype(sizeof(BoltDataSaveDataType))},
      {"WeldDataClass", [](VeskObjectClass* p) { return std::make_unique<WeldDataClass>(p); },
       qsizetype(sizeof(WeldDataSaveDataType))},
      {"EndPlateDataClass", [](VeskObjectClass* p) { return std::make_unique<ColumnEndPlateDataClass>(p); },
       qsizetype(sizeof(EndPlateDataSaveDataType))},
      {"DoublerPlateDataClass", [](VeskObjectClass* p) { return std::make_unique<DoublerPlateTopDataClass>(p); },
       qsizetype(sizeof(DoublerPlateDataSaveDataType))},
      {"StiffenerDataClass", [](VeskObjectClass* p) { return std::make_unique<StiffenerDataClass>(p); },
       qsizetype(sizeof(StiffenerDataSaveDataType))},
      {"CapPlateDataClass", [](VeskObjectClass* p) { return std::make_unique<CapPlateColumnDataClass>(p); },
       qsizetype(sizeof(CapPlateDataSaveDataType))},
      {"RafterCapPlateDataClass", [](VeskObjectClass* p) { return std::make_unique<RafterCapPlateDataClass>(p); },
       qsizetype(sizeof(RafterCapPlateDataSaveDataType))},
      {"ReactioDataClass", [](VeskObjectClass* p) { return std::make_unique<ReactioDataClass>(p); },
       qsizetype(sizeof(ReactioDataSaveDataType))},
      {"ColumnSteelDataClass", [](VeskObjectClass* p) { return std::make_unique<ColumnSteelDataClass>(p); },
       qsizetype(sizeof(ColumnSteelDataSaveDataType))},
      {"RafterSteelDataClass", [](VeskObjectClass* p) { return std::make_unique<RafterSteelDataClass>(p); },
       qsizetype(sizeof(RafterSteelDataSaveDataType))},
      {"HaunchSteelDataClass", [](VeskObjectClass* p) { return std::make_unique<RafterHaunchSteelDataClass>(p); },
       qsizetype(sizeof(HaunchSteelDataSaveDataType))},
      {"CleatSteelDataClass", [](VeskObjectClass* p) { return std::make_unique<CleatSteelDataClass>(p); },
       qsizetype(sizeof(CleatSteelDataSaveDataType))},
      {"SteelDataFromCompClass", [](VeskObjectClass* p) { return std::make_unique<ColumnSteelDataFromCompClass>(p); },
       qsizetype(sizeof(SteelDataFromCompSaveDataType))},
      {"RafterSteelDataFromCompClass",
       [](VeskObjectClass* p) { return std::make_unique<RafterSteelDataFromCompClass>(p); },
       qsizetype(sizeof(RafterSteelDataFromCompSaveDataType))},
      {"JointSteelDataFromCompClass", [](VeskObjectClass* p) { return std::make_unique<JointSteelDataFromCompClass>(p); },
       qsizetype(sizeof(JointSteelDataFromCompSaveDataType))},
      {"JointSteelDataFromCompNodeClass",
       [](VeskObjectClass* p) { return std::make_unique<JointSteelDataFromCompNodeClass>(p); },
       qsizetype(sizeof(JointSteelDataFromCompNodeSaveDataType))},
  };
  for (const auto& c : cases) {
    std::unique_ptr<VeskObjectClass> object = c.make(&joint);
    VeskMemoryStream stream;
    object->SaveIt(stream);
    // A sound snapshot reads back.
    {
      // The bytes are copied to a stream of their own, leaving the saved stream untouched as the
      // source for the damaged copy.
      VeskMemoryStream sound;
      sound.Write(stream.data().constData(), stream.data().size());
      EXPECT_NO_THROW(VeskObjectClass::RestoreFromStream(sound, &joint, true)) << c.name;
    }
    QByteArray bytes = stream.data();
    // Counts back from the end to the first byte of the last record, where its size is stored.
    // With 100 bytes saved and a record of 40, that is index 60. If a class wrote anything after
    // its own record, this would point at the wrong byte.
    const qsizetype at = bytes.size() - c.recordSize;
    // A record longer than the whole snapshot would give a negative index, so the test stops
    // before using it.
    ASSERT_GE(at, 0) << c.name;
    // Adding one changes the byte whatever it holds, since the highest value wraps round.
    bytes[at] = char(bytes[at] + 1);
    VeskMemoryStream damaged;
    damaged.Write(bytes.constData(), bytes.size());
    // A try block is used because the message has to be examined as well as the type of the error.
    // An exception of another type is not caught here and fails the test.
    try {
      VeskObjectClass::RestoreFromStream(damaged, &joint, true);
      // Reached only when the damaged snapshot was restored without an error; the failure is
      // recorded and the loop goes on to the next class.
      ADD_FAILURE() << c.name << ": no error raised";
    } catch (const EDBBlobSize& e) {
      EXPECT_EQ(e.message(), QLatin1String(c.name));
    }
  }
}
