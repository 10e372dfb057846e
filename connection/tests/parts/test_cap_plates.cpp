// The rafter cap plate: its derived lengths, its validation and its files.
#include <cmath>

#include "JointPartsTestSupport.h"
#include "CapPlateBoltBottomData.h"
#include "CapPlateBoltTopData.h"
#include "RafterCapPlateData.h"
#include "ZoziRuvururSystemData.h"

using namespace connection_test;

class CapPlateTest : public JointPartsTest {
 protected:
  // Both sides welded with a valid weld, so only the case's value fails.
  void Weld(RafterCapPlateDataClass& cap) {
    for (CapPlateDataClass* side : {static_cast<CapPlateDataClass*>(cap.columnData()),
                                    static_cast<CapPlateDataClass*>(cap.rafterData())}) {
      side->setWeldTo(true);
      side->weldData()->setWeldName(QStringLiteral("E48XX SP"));
      side->weldData()->setSize(6);
    }
  }
  bool Check(RafterCapPlateDataClass& cap) {
    InputValidationCodes.Clear();
    VeskHeadlessMessages().clear();
    return cap.Validate(nullptr, nullptr, QString(), true);
  }
};

TEST_F(CapPlateTest, MaximumLengthsFromTheRafterAngleAndTheSections) {
  RafterCapPlateDataClass cap(&joint);
  // Angle 0, rafter end plate 16, column 310 deep: 2 x (16 + 310) = 652.
  joint.angle = 0;
  joint.rafterPlate = 16;
  member.column.depth = 310;
  EXPECT_EQ(cap.MaxColumnPlateLength(), 652);
  // 2 x (16 + 600) = 1232 is held at 1000.
  member.column.depth = 600;
  EXPECT_EQ(cap.MaxColumnPlateLength(), 1000);
  // Rafter 3000 long: 1000; 500 long at 10 degrees: 500 / 0.98481 = 507.7 -> 508.
  EXPECT_EQ(cap.MaxRafterPlateLength(), 1000);
  joint.length = 500;
  joint.angle = 10;
  EXPECT_EQ(cap.MaxRafterPlateLength(), 508);
  RafterCapPlateDataClass loose(nullptr);
  EXPECT_EQ(loose.MaxColumnPlateLength(), 1000);
  EXPECT_EQ(loose.MaxRafterPlateLength(), 1000);
}

TEST_F(CapPlateTest, WeldPlacesAtTenDegrees) {
  RafterCapPlateDataClass cap(&joint);
  joint.angle = 10;  // cos 0.984808, sin 0.173648, tan 0.176327
  member.column = {true, UC, 315, 18.7, 11, 307};
  joint.stiffenerT = 10;
  joint.rafterPlate = 20;
  cap.columnData()->weldData()->setSize(5);
  // (315 - 18.7) / cos = 300.87 -> 301 >= 200: 0; a 400 side: 400 - 301 = 99.
  EXPECT_EQ(cap.topColumnOff(), 0);
  cap.columnData()->setPlateLength(400);
  EXPECT_EQ(cap.topColumnOff(), 99);
  // (18.7 + sin x 10) / cos + tan x 5 = 20.4365 / 0.984808 + 0.8816 = 21.63 -> 22.
  EXPECT_EQ(cap.botColumnOff(), 22);
  // With an 8 mm top doubler plate: (28.4365) / cos + 0.8816 = 29.76 -> 30.
  joint.doublerTop = 8;
  EXPECT_EQ(cap.botColumnOff(), 30);
  // 20 / cos = 20.31 -> 20.
  EXPECT_EQ(cap.botRafterOff(), 20);
  EXPECT_EQ(cap.totalLength(), 600);
  // A vertical rafter divides by a cosine of 0: lengths stay whole numbers.
  joint.angle = 90;
  EXPECT_EQ(cap.MaxColumnPlateLength(), 1000);
  EXPECT_EQ(cap.MaxRafterPlateLength(), 1000);
  EXPECT_EQ(cap.topColumnOff(), 0);
}

TEST_F(CapPlateTest, PlateSizesAtAndBeyondTheirLimits) {
  member.column.depth = 310;
  joint.rafterPlate = 16;  // MaxColumnPlateLength 652
  const struct {
    const char* name;
    void (*set)(RafterCapPlateDataClass&, std::int32_t);
    std::int32_t value;
    const char* message;  // empty: passes
  } cases[] = {
      {"width", [](RafterCapPlateDataClass& c, std::int32_t v) { c.setWidth(v); }, 10, ""},
      {"width", [](RafterCapPlateDataClass& c, std::int32_t v) { c.setWidth(v); }, 1000, ""},
      {"width", [](RafterCapPlateDataClass& c, std::int32_t v) { c.setWidth(v); }, 9,
       "The value for Width must be greater than or equal 10 and less or equal 1000."},
      {"width", [](RafterCapPlateDataClass& c, std::int32_t v) { c.setWidth(v); }, 1001,
       "The value for Width must be greater than or equal 10 and less or equal 1000."},
      {"column length", [](RafterCapPlateDataClass& c, std::int32_t v) { c.columnData()->setPlateLength(v); }, 652, ""},
      {"column length", [](RafterCapPlateDataClass& c, std::int32_t v) { c.columnData()->setPlateLength(v); }, 653,
       "The value for Column Length must be greater than or equal 10 and less or equal 652."},
      {"rafter length", [](RafterCapPlateDataClass& c, std::int32_t v) { c.rafterData()->setPlateLength(v); }, 9,
       "The value for Rafter Length must be greater than or equal 10 and less or equal 1000."},
      {"thickness", [](RafterCapPlateDataClass& c, std::int32_t v) { c.setThickness(v); }, 51,
       "The value for End plate Thickness must be greater than or equal 1 and less or equal 50."},
      {"yield", [](RafterCapPlateDataClass& c, std::int32_t v) { c.setYieldStress(v); }, 10, ""},
      {"yield", [](RafterCapPlateDataClass& c, std::int32_t v) { c.setYieldStress(v); }, 9,
       "The value for End Plate Yield Stress must be greater than or equal 10 and less or equal 1000."},
      {"yield", [](RafterCapPlateDataClass& c, std::int32_t v) { c.setYieldStress(v); }, 1000, ""},
      {"yield", [](RafterCapPlateDataClass& c, std::int32_t v) { c.setYieldStress(v); }, 1001,
       "The value for End Plate Yield Stress must be greater than or equal 10 and less or equal 1000."},
  };
  for (const auto& c : cases) {
    RafterCapPlateDataClass cap(&joint);
    cap.FixUp();
    Weld(cap);
    c.set(cap, c.value);
    const bool pass = *c.message == 0;
    EXPECT_EQ(Check(cap), pass) << c.name << " " << c.value;
    EXPECT_EQ(MessageTexts(), pass ? QStringList() : QStringList{QString::fromLatin1(c.message)}) << c.name;
    EXPECT_EQ(InputValidationCodes.Contains(61), !pass) << c.name << " " << c.value;
  }
}

TEST_F(CapPlateTest, APlateCheckStopsBeforeBoltsAndWelds) {
  RafterCapPlateDataClass cap(&joint);  // bolted sides, no bolts chosen
  cap.setWidth(9);
  EXPECT_FALSE(Check(cap));
  EXPECT_EQ(MessageTexts().size(), 1);
  EXPECT_TRUE(InputValidationCodes.Contains(61));
  EXPECT_FALSE(InputValidationCodes.ContainsAny({62, 63, 40, 41}));
  // Valid sizes: the column side's bolts are looked at, with the code of the
  // cap plate bolts and the top bolts' own.
  cap.setWidth(200);
  EXPECT_FALSE(Check(cap));
  EXPECT_EQ(MessageTexts(), QStringList{QStringLiteral("Column bolt - No Bolt Group has been selected.")});
  EXPECT_TRUE(InputValidationCodes.Contains(63));
  EXPECT_TRUE(InputValidationCodes.Contains(40));
  // Bolts chosen that fit the grips (stiffener 10 + plate 16, plate 16 + flange 9.7).
  cap.columnData()->boltData()->setBoltGBLName(QStringLiteral("8.8/S, M20, 60"));
  cap.rafterData()->boltData()->setBoltGBLName(QStringLiteral("8.8/S, M20, 60"));
  EXPECT_TRUE(Check(cap)) << MessageTexts().join(u'|').toStdString();
}

TEST_F(CapPlateTest, WeldedSidesCheckTheirWeldAndCut) {
  const struct {
    const char* name;
    int weldSize, cutLength, cutDepth;
    const char* message;  // empty: passes
  } cases[] = {
      {"no cut", 6, 0, 80, ""},
      {"cut depth half the width", 6, 50, 100, ""},
      {"cut depth over half the width", 6, 50, 101, "The value for Column cut depth must be less or equal 100."},
      {"cut longer than the side", 6, 201, 20, "The value for Column cut length must be less or equal 200."},
      {"weld thicker than the plate", 12, 50, 20,
       " The Column weld size is too big.\r\nIt must be less than or equal 10 mm."},
  };
  for (const auto& c : cases) {
    RafterCapPlateDataClass cap(&joint);
    Weld(cap);
    cap.FixUp();
    cap.setThickness(10);
    cap.columnData()->weldData()->setSize(c.weldSize);
    cap.columnData()->setCutLength(c.cutLength);
    cap.columnData()->setCutDepth(c.cutDepth);
    EXPECT_EQ(cap.columnData()->applyCut(), c.cutLength > 0 && c.cutDepth > 0);
    const bool pass = *c.message == 0;
    EXPECT_EQ(Check(cap), pass) << c.name;
    EXPECT_EQ(MessageTexts(), pass ? QStringList() : QStringList{QString::fromLatin1(c.message)}) << c.name;
    EXPECT_EQ(InputValidationCodes.Contains(62), !pass) << c.name;
  }
  // A cut of no length is no cut whatever its depth, and a bolted side has
  // no cut.
  RafterCapPlateDataClass uncut(&joint);
  Weld(uncut);
  uncut.columnData()->setCutDepth(500);
  EXPECT_FALSE(uncut.columnData()->applyCut());
  RafterCapPlateDataClass bolted(&joint);
  bolted.columnData()->setCutLength(50);
  bolted.columnData()->setCutDepth(20);
  EXPECT_FALSE(bolted.columnData()->applyCut());
}

TEST_F(CapPlateTest, FilesSnapshotsAndDefaultsKeepBothSides) {
  RafterCapPlateDataClass cap(&joint);
  EXPECT_EQ(AttributeNames(cap), QStringList({QStringLiteral("Width"), QStringLiteral("Thickness"),
                                              QStringLiteral("YieldStress"), QStringLiteral("ToApply"),
                                              QStringLiteral("TensileStrength")}));
  EXPECT_EQ(AttributeValue(cap, QStringLiteral("ToApply")), QStringLiteral("0"));
  EXPECT_EQ(AttributeValue(cap, QStringLiteral("TensileStrength")), QStringLiteral("410"));
  EXPECT_EQ(AttributeNames(*cap.columnData()), QStringList({QStringLiteral("PlateLength"), QStringLiteral("CutLength"),
                                                            QStringLiteral("CutDepth"), QStringLiteral("WeldTo")}));
  ZoziRuvururSystemDataClass settings(nullptr);
  cap.UpdateDefaultMaterialData(&settings);
  cap.FixUp();
  // The fresh settings' bolt.
  EXPECT_EQ(cap.columnData()->boltData()->boltGBLName(), QStringLiteral("8.8/S, M20, 60"));
  EXPECT_EQ(cap.rafterData()->weldData()->weldName(), job.welds->GetWeld(1)->name());
  cap.setToApply(true);
  cap.rafterData()->setWeldTo(true);
  cap.rafterData()->setCutLength(40);
  cap.columnData()->setPlateLength(350);
  cap.columnData()->boltData()->setNumberOfRow(3);

  auto read = ReadBack<RafterCapPlateDataClass>(cap);
  ASSERT_TRUE(read);
  EXPECT_TRUE(read->toApply());
  EXPECT_EQ(read->columnData()->plateLength(), 350);
  EXPECT_TRUE(read->rafterData()->weldTo());
  EXPECT_EQ(read->rafterData()->cutLength(), 40);
  // Each side reads back its own kind of bolts.
  EXPECT_TRUE(read->columnData()->boltData()->IsA(CapPlateBoltTopDataClass::StaticClassInfo()));
  EXPECT_TRUE(read->rafterData()->boltData()->IsA(CapPlateBoltBottomDataClass::StaticClassInfo()));
  EXPECT_EQ(read->columnData()->boltData()->numberOfRow(), 3);
  EXPECT_EQ(read->columnData()->boltData()->storedGroupName(), QStringLiteral("8.8/S"));

  auto copy = SnapshotCopy<RafterCapPlateDataClass>(cap, &joint);
  EXPECT_EQ(copy->columnData()->plateLength(), 350);
  EXPECT_EQ(copy->rafterData()->cutLength(), 40);
  EXPECT_EQ(copy->columnData()->boltData()->boltGBLName(), QStringLiteral("8.8/S, M20, 60"));
  EXPECT_EQ(copy->rafterData()->weldData()->weldName(), job.welds->GetWeld(1)->name());

  RafterCapPlateDataClass target(&joint);
  cap.PastePropertiesTo(&target, true);
  target.FixUp();
  EXPECT_EQ(target.columnData()->plateLength(), 350);
  EXPECT_EQ(target.columnData()->boltData()->boltGBLName(), QStringLiteral("8.8/S, M20, 60"));
}
