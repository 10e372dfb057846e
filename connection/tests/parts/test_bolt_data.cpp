// The bolts of a joint part: links by name, capacities to AS 4100 Cl 9.3.2,
// shear planes, the grip and layout checks, files and snapshots.
#include <cmath>

#include "CapPlateBoltBottomData.h"
#include "CapPlateBoltTopData.h"
#include "JointPartsTestSupport.h"
#include "ZoziRuvururSystemData.h"

using namespace connection_test;

namespace {
// Links a part of the joint to group, bolt and length of the default library.
void Choose(BoltDataClass& part, const char* group, const char* bolt, int length) {
  part.setBoltGBLName(QStringLiteral("%1, %2, %3").arg(QLatin1String(group), QLatin1String(bolt)).arg(length));
}
}  // namespace

class BoltDataTest : public JointPartsTest {};

TEST_F(BoltDataTest, CapacitiesOfAnM20OfTheDefaultLibrary) {
  BoltTopDataClass part(&joint);
  // Under a 20 mm rafter end plate of a flange joint, head on the plate.
  joint.type = jt_Flange;
  joint.rafterPlate = 20;
  // AS 4100 Cl 9.3.2.1 and 9.3.2.2 with phi 0.8, fuf 830 (Table 9.3.1):
  // M20 x 60: thread 3 x 20 = 60 runs the whole shaft, so the plane under
  // 20 mm cuts the thread: Vf = 0.8 x 0.62 x 830 x 225 = 92 628 N.
  // M20 x 100: 100 - 60 = 40 >= 20 clears it: Vf = 0.8 x 0.62 x 830 x 314.159 = 129 333 N.
  // Ntf = 0.8 x 245 x 830 = 162 680 N.
  // Without stored areas (ISO 68-1, P 2.5): depth 1.5336, minor 16.9328,
  // Ac = pi/4 x 286.7206 = 225.188 gives 411.68 x 225.188 = 92 706 N;
  // stress diameter 17.6545, As = pi/4 x 311.682 = 244.796 gives
  // 664 x 244.796 = 162 543 N.
  const struct {
    int length;
    bool storedAreas;
    int nn, nx;
    double vf, ntf;
  } cases[] = {
      {60, true, 1, 0, 92628.0, 162680.0},
      {100, true, 0, 1, 129333.3, 162680.0},
      {60, false, 1, 0, 92706.2, 162543.5},
  };
  for (const auto& c : cases) {
    Choose(part, "8.8/S", "M20", c.length);
    ASSERT_TRUE(part.bolt() && part.boltLength());
    part.bolt()->setCoreArea(c.storedAreas ? 225 : 0);
    part.bolt()->setStressArea(c.storedAreas ? 245 : 0);
    if (!c.storedAreas) EXPECT_NEAR(part.bolt()->threadDepth(), 1.5336, 5e-5);
    EXPECT_EQ(part.Nn(), c.nn) << c.length;
    EXPECT_EQ(part.Nx(), c.nx) << c.length;
    EXPECT_NEAR(part.Vf(), c.vf, 0.5) << c.length;
    EXPECT_NEAR(part.Ntf(), c.ntf, 0.5) << c.length;
    EXPECT_TRUE(std::isfinite(part.Vf()) && std::isfinite(part.Ntf()));
  }
  // A fully threaded group always has the thread in the plane.
  Choose(part, "8.8/S", "M20", 100);
  part.bolt()->setCoreArea(225);
  part.bolt()->setStressArea(245);
  part.boltGroup()->setFullThreadLength(true);
  EXPECT_EQ(part.Nn(), 1);
  EXPECT_NEAR(part.Vf(), 92628.0, 0.5);
  part.boltGroup()->setFullThreadLength(false);
  // 4.6/S: 0.8 x 0.62 x 400 x 225 = 44 640 N; 0.8 x 245 x 400 = 78 400 N.
  Choose(part, "4.6/S", "M20", 60);
  EXPECT_NEAR(part.Vf(), 44640.0, 0.5);
  EXPECT_NEAR(part.Ntf(), 78400.0, 0.5);
  // No bolt: no capacity rather than a made-up one.
  BoltTopDataClass empty(&joint);
  EXPECT_EQ(empty.Vf(), 0.0);
  EXPECT_EQ(empty.Ntf(), 0.0);
}

TEST_F(BoltDataTest, TheShearPlaneLiesUnderThePlateTheBoltsPass) {
  // M20 x 80 (shaft 80, thread 60: 20 mm of plain shank under the head).
  // The rafter end plate is 25 thick and would put the thread in the plane;
  // the plates these bolts pass are 16 or 10 thick and do not.
  joint.rafterPlate = 25;
  joint.columnPlate = 16;
  joint.capPlate = 16;
  joint.cleat = 10;
  joint.support = 30;
  BoltTopDataClass top(&joint);
  CapPlateBoltTopDataClass capTop(&joint);
  CapPlateBoltBottomDataClass capBottom(&joint);
  const struct {
    const char* name;
    BoltDataClass* part;
    JointTypeSet type;
    ConnectionTypeSet connection;
    bool headOnPlate;
    int nx;
  } cases[] = {
      {"simple joint, column end plate 16", &top, jt_Simple, ct_EndPlate, true, 1},
      {"simple joint, head on the support 30", &top, jt_Simple, ct_EndPlate, false, 0},
      {"flange joint, rafter end plate 25", &top, jt_Flange, ct_EndPlate, true, 0},
      {"flange joint, head on the column flange 18.7", &top, jt_Flange, ct_EndPlate, false, 1},
      {"cleat leg 10", &top, jt_Flange, ct_Cleat, true, 1},
      {"cap plate 16 over the column", &capTop, jt_Flange, ct_EndPlate, true, 1},
      {"cap plate 16 over the rafter", &capBottom, jt_Flange, ct_EndPlate, true, 1},
  };
  for (const auto& c : cases) {
    joint.type = c.type;
    joint.connection = c.connection;
    Choose(*c.part, "8.8/S", "M20", 80);
    c.part->setBoltHeadOnEP(c.headOnPlate);
    EXPECT_EQ(c.part->Nx(), c.nx) << c.name;
    EXPECT_EQ(c.part->Nn(), 1 - c.nx) << c.name;
  }
  // A part outside any joint: the thread is taken to be in the plane.
  BoltTopDataClass loose(&job);
  Choose(loose, "8.8/S", "M20", 100);
  EXPECT_EQ(loose.Nn(), 1);
}

TEST_F(BoltDataTest, LongLapFieldsOfCleatsAndCapPlatesReduceTheShearCapacity) {
  // AS 4100 Table 9.3.2.1: kr = 1 for lj < 300, 1.075 - lj/4000 to 1300,
  // 0.75 above; lj = (rows - 1) x spacing.
  CapPlateBoltTopDataClass cap(&joint);
  BoltTopDataClass endPlate(&joint);
  const struct {
    int rows, spacing;
    double kr;
  } cases[] = {{2, 70, 1.0}, {5, 74, 1.0}, {5, 75, 1.0}, {6, 70, 0.9875}, {14, 100, 0.75}, {20, 70, 0.75}};
  for (const auto& c : cases) {
    // 4 x 75 = 300 is the first reduced field: 1.075 - 300/4000 = 1.0.
    cap.setNumberOfRow(c.rows);
    cap.setBoltSpacing(c.spacing);
    EXPECT_NEAR(cap.kr(), c.kr, 1e-12) << c.rows << " x " << c.spacing;
    endPlate.setNumberOfRow(c.rows);
    endPlate.setBoltSpacing(c.spacing);
    EXPECT_EQ(endPlate.kr(), 1.0);
  }
  // A cleat's bolts are a lap field too: 6 rows at 70, 0.9875 x 92 628 N.
  joint.connection = ct_Cleat;
  joint.cleat = 20;
  EXPECT_NEAR(endPlate.kr(), 0.75, 1e-12);
  endPlate.setNumberOfRow(6);
  Choose(endPlate, "8.8/S", "M20", 60);
  EXPECT_NEAR(endPlate.Vf(), 0.9875 * 92628.0, 0.5);
}

TEST_F(BoltDataTest, GripChecksFailAtExactlyTheLimits) {
  // M20: nut 20 thick, thread 60. Too short when shaft - 1.1 x 20 <= grip;
  // thread too short when shaft - 60 >= grip. The shortfall reads in whole
  // millimetres up, and at the limit itself 1 mm: the bolt fails there.
  BoltTopDataClass top(&joint);
  BoltBottomDataClass bottom(&joint);
  const struct {
    const char* name;
    BoltDataClass* part;
    JointTypeSet type;
    double support;
    int length;
    const char* message;  // empty: passes
  } cases[] = {
      // Simple: column end plate 16 + support.
      {"grip 38 = 60 - 22", &top, jt_Simple, 22, 60, "J - \r\nSelected Top bolt is too short by 1 mm"},
      {"grip 37.5", &top, jt_Simple, 21.5, 60, ""},
      {"grip 48 on 60", &bottom, jt_Simple, 32, 60, "J - \r\nSelected Bottom bolt is too short by 10 mm"},
      {"grip 40 = 100 - 60", &top, jt_Simple, 24, 100,
       "J - \r\nSelected Top bolt thread length is too short\r\nor bolt is too long by 1 mm"},
      {"grip 40.5 on 100", &top, jt_Simple, 24.5, 100, ""},
  };
  for (const auto& c : cases) {
    joint.type = c.type;
    joint.support = c.support;
    Choose(*c.part, "8.8/S", "M20", c.length);
    InputValidationCodes.Clear();
    VeskHeadlessMessages().clear();
    const bool pass = *c.message == 0;
    EXPECT_EQ(c.part->Validate(nullptr, nullptr, QStringLiteral("J - "), true), pass) << c.name;
    EXPECT_EQ(MessageTexts(), pass ? QStringList() : QStringList{QString::fromLatin1(c.message)}) << c.name;
    const int code = c.part == &top ? 40 : 41;
    EXPECT_EQ(InputValidationCodes.Contains(code), !pass) << c.name;
  }
  // The grip of each joint type (top bolts, doubler plates fitted).
  joint.doublerTop = 8;
  joint.doublerBottom = 6;
  joint.support = 10;
  const struct {
    JointTypeSet type;
    double top, bottom;
  } grips[] = {
      {jt_Simple, 16 + 10, 16 + 10},          {jt_ApexSquare, 20 + 16, 20 + 16}, {jt_ApexEqual, 20 + 16, 20 + 16},
      {jt_Flange, 20 + 18.7 + 8, 20 + 18.7 + 6}, {jt_Web, 20 + 11, 20 + 11},
  };
  for (const auto& g : grips) {
    joint.type = g.type;
    EXPECT_DOUBLE_EQ(top.plies().grip(), g.top) << int(g.type);
    EXPECT_DOUBLE_EQ(bottom.plies().grip(), g.bottom) << int(g.type);
  }
  // Cap plate bolts: stiffener 10 + cap plate 16, cap plate 16 + rafter flange 9.7.
  // With a 40 mm stiffener the top grip is 56 against 60 - 22 = 38 (18 mm
  // short); the bottom's 25.7 against 30 - 22 = 8 is 17.7 short: 18.
  CapPlateBoltTopDataClass capTop(&joint);
  CapPlateBoltBottomDataClass capBottom(&joint);
  EXPECT_DOUBLE_EQ(capTop.plies().grip(), 26);
  EXPECT_DOUBLE_EQ(capBottom.plies().grip(), 25.7);
  joint.stiffenerT = 40;
  Choose(capTop, "8.8/S", "M20", 60);
  Choose(capBottom, "8.8/S", "M20", 30);
  InputValidationCodes.Clear();
  VeskHeadlessMessages().clear();
  EXPECT_FALSE(capTop.Validate(nullptr, nullptr, QString(), true));
  EXPECT_FALSE(capBottom.Validate(nullptr, nullptr, QString(), true));
  EXPECT_EQ(MessageTexts(), QStringList({QStringLiteral("\r\nSelected Top bolt is too short by 18 mm"),
                                         QStringLiteral("\r\nSelected Bottom bolt is too short by 18 mm")}));
  EXPECT_TRUE(InputValidationCodes.Contains(40));
  EXPECT_TRUE(InputValidationCodes.Contains(41));
}

TEST_F(BoltDataTest, LayoutsTheArrangementLoopsCannotTakeAreRefusedFirst) {
  const struct {
    void (BoltDataClass::*set)(std::int32_t);
    std::int32_t value;
    const char* message;
  } cases[] = {
      {&BoltDataClass::setNumberOf, 0, "The value for Number of bolts must be between 1 and 64."},
      {&BoltDataClass::setNumberOf, 65, "The value for Number of bolts must be between 1 and 64."},
      {&BoltDataClass::setNumberOfRow, 0, "The value for Number of rows must be between 1 and 50."},
      {&BoltDataClass::setNumberOfRow, 51, "The value for Number of rows must be between 1 and 50."},
      {&BoltDataClass::setNumberOfColumn, 0, "The value for Number of columns must be between 1 and 50."},
      {&BoltDataClass::setNumberOfColumn, 51, "The value for Number of columns must be between 1 and 50."},
      {&BoltDataClass::setGauge, 0, "The value for Gauge must be greater than 0."},
      {&BoltDataClass::setGauge, -90, "The value for Gauge must be greater than 0."},
      {&BoltDataClass::setBoltSpacing, 0, "The value for Bolt spacing must be greater than 0."},
  };
  for (const auto& c : cases) {
    for (bool top : {true, false}) {
      std::unique_ptr<BoltDataClass> part;
      if (top) part = std::make_unique<BoltTopDataClass>(&joint);
      else part = std::make_unique<BoltBottomDataClass>(&joint);
      // No bolt chosen at all: the layout is checked before anything else.
      (part.get()->*c.set)(c.value);
      InputValidationCodes.Clear();
      VeskHeadlessMessages().clear();
      EXPECT_FALSE(part->Validate(nullptr, nullptr, QString(), true)) << c.message;
      EXPECT_EQ(MessageTexts(), QStringList{QString::fromLatin1(c.message)});
      EXPECT_TRUE(InputValidationCodes.Contains(top ? 40 : 41));
    }
  }
  // The limits themselves pass.
  BoltTopDataClass part(&joint);
  part.setNumberOf(64);
  part.setNumberOfRow(50);
  part.setNumberOfColumn(1);
  part.setGauge(1);
  part.setBoltSpacing(1);
  EXPECT_EQ(part.GetLayoutValidationText(), QString());
}

TEST_F(BoltDataTest, LibraryChoiceMessagesAndGroupChanges) {
  BoltTopDataClass part(&joint);
  EXPECT_EQ(part.boltCountType(), bct_TwoOutside);
  EXPECT_EQ(part.numberOfBolts(), 2);
  BoltDataClass plain(&joint);
  EXPECT_EQ(plain.boltCountType(), bct_None);
  EXPECT_EQ(plain.numberOfBolts(), 0);
  const std::pair<BoltCountTypeSet, int> counts[] = {{bct_One, 1},   {bct_TwoOutside, 2}, {bct_TwoInside, 2},
                                                     {bct_Three, 3}, {bct_Four, 4},       {bct_Five, 5}};
  for (const auto& [type, n] : counts) {
    plain.setBoltCountType(type);
    EXPECT_EQ(plain.numberOfBolts(), n);
  }

  EXPECT_FALSE(part.Validate(nullptr, nullptr, QStringLiteral("P: "), true));
  EXPECT_EQ(MessageTexts(), QStringList{QStringLiteral("P: No Bolt Group has been selected.")});
  // Two items link group and bolt and leave the length alone.
  part.setBoltGBLName(QStringLiteral("8.8/S, M24"));
  EXPECT_EQ(part.boltGBLName(), QStringLiteral("8.8/S, M24, "));
  VeskHeadlessMessages().clear();
  EXPECT_FALSE(part.Validate(nullptr, nullptr, QString(), true));
  EXPECT_EQ(MessageTexts(), QStringList{QStringLiteral("No bolt length for M24 has been selected.")});
  part.setBoltLengthName(QStringLiteral("72"));  // the closest: 70
  EXPECT_EQ(part.boltLengthName(), QStringLiteral("70"));
  // An empty text changes no link.
  part.setBoltGBLName(QString());
  EXPECT_EQ(part.boltGBLName(), QStringLiteral("8.8/S, M24, 70"));
  // Another group keeps the diameter nearest the old one.
  part.setBoltGroup(job.bolts->GetBoltGroupByName(QStringLiteral("4.6/S")));
  EXPECT_EQ(part.bolt()->name(), QStringLiteral("M24"));
  EXPECT_TRUE(part.modified());
  // A group without bolts leaves neither bolt nor length.
  VeskBoltGroupClass* empty = job.bolts->CreateAndAddBoltGroup();
  part.setBoltGroup(empty);
  EXPECT_EQ(part.bolt(), nullptr);
  EXPECT_EQ(part.boltLength(), nullptr);
  // A thread the library lets through with no pitch fails the part.
  Choose(part, "8.8/S", "M20", 100);
  part.bolt()->setThreadPitch(0);
  VeskHeadlessMessages().clear();
  EXPECT_FALSE(part.Validate(nullptr, nullptr, QString(), true));
  EXPECT_EQ(MessageTexts(), QStringList{QStringLiteral("Data entries for bolt group '8.8/S' are not valid.")});
}

TEST_F(BoltDataTest, DefaultNamesFromTheSettingsOrTheLibrary) {
  ZoziRuvururSystemDataClass settings(nullptr);
  BoltTopDataClass top(&joint);
  BoltBottomDataClass bottom(&joint);
  // Fresh settings: M20 8.8/S, 60 long.
  top.UpdateDefaultBoltData(&settings);
  EXPECT_EQ(top.storedGroupName(), QStringLiteral("8.8/S"));
  EXPECT_EQ(top.storedBoltName(), QStringLiteral("M20"));
  EXPECT_EQ(top.storedLengthName(), QStringLiteral("60"));
  // No names in the settings: the first group with its default bolt and that
  // bolt's first length.
  settings.setTopBoltGroupName(QString());
  BoltTopDataClass unnamed(&joint);
  unnamed.UpdateDefaultBoltData(&settings);
  EXPECT_EQ(unnamed.storedGroupName(), QStringLiteral("8.8/S"));
  EXPECT_EQ(unnamed.storedBoltName(), QStringLiteral("M20"));
  EXPECT_EQ(unnamed.storedLengthName(), QStringLiteral("30"));
  settings.setBottomBoltGroupName(QStringLiteral("4.6/S"));
  settings.setBottomBoltName(QStringLiteral("M16"));
  settings.setBottomBoltLengthName(QStringLiteral("50"));
  bottom.UpdateDefaultBoltData(&settings);
  bottom.FixUp();
  EXPECT_EQ(bottom.boltGBLName(), QStringLiteral("4.6/S, M16, 50"));
  // A known group is left as it is.
  bottom.UpdateDefaultBoltData(nullptr);
  settings.setBottomBoltGroupName(QStringLiteral("8.8/TB"));
  bottom.UpdateDefaultBoltData(&settings);
  EXPECT_EQ(bottom.storedGroupName(), QStringLiteral("4.6/S"));
}

TEST_F(BoltDataTest, MissingNamesAreRecordedWrittenBackAndMapped) {
  BoltTopDataClass part(&joint);
  part.RestoreAttribute(QStringLiteral("BoltGroupName"), QStringLiteral("10.9/S"));
  part.RestoreAttribute(QStringLiteral("BoltName"), QStringLiteral("M22"));
  part.RestoreAttribute(QStringLiteral("BoltLengthName"), QStringLiteral("65"));
  part.FixUp();
  EXPECT_EQ(part.boltGroup(), nullptr);
  EXPECT_EQ(part.bolt(), nullptr);
  EXPECT_EQ(part.boltLength(), nullptr);
  ASSERT_TRUE(part.hasMissingData());
  EXPECT_EQ(part.missingBoltData()->boltGroupName(), QStringLiteral("10.9/S"));
  EXPECT_EQ(part.missingBoltData()->boltName(), QStringLiteral("M22"));
  EXPECT_EQ(part.missingBoltData()->boltLengthName(), QStringLiteral("65"));
  EXPECT_FALSE(part.Validate(nullptr, nullptr, QString(), true));
  EXPECT_EQ(MessageTexts(), QStringList{QStringLiteral("No Bolt Group has been selected.")});
  // Written back unchanged.
  EXPECT_EQ(AttributeValue(part, QStringLiteral("BoltGroupName")), QStringLiteral("10.9/S"));
  EXPECT_EQ(AttributeValue(part, QStringLiteral("BoltName")), QStringLiteral("M22"));
  EXPECT_EQ(AttributeValue(part, QStringLiteral("BoltLengthName")), QStringLiteral("65"));

  // The missing-data form maps them onto 8.8/S M20 70.
  BoltDataSetClass current(nullptr), missing(nullptr), replacement(nullptr);
  missing.setBoltGroupName(QStringLiteral("10.9/s"));
  missing.setBoltName(QStringLiteral("m22"));
  missing.setBoltLengthName(QStringLiteral("65"));
  replacement.setBoltGroupName(QStringLiteral("8.8/S"));
  replacement.setBoltName(QStringLiteral("M20"));
  replacement.setBoltLengthName(QStringLiteral("70"));
  EXPECT_TRUE(part.HasSameMissingBoltData(&part));
  part.UpdateMissingBoltData(&current, &missing, &replacement);
  EXPECT_EQ(part.boltGBLName(), QStringLiteral("8.8/S, M20, 70"));
  EXPECT_FALSE(part.hasMissingData());
  EXPECT_TRUE(part.HasSameDataForReplacement(&replacement, false, true, true));
  EXPECT_EQ(AttributeValue(part, QStringLiteral("BoltGroupName")), QStringLiteral("8.8/S"));
}

TEST_F(BoltDataTest, FilesAndSnapshotsKeepEveryValue) {
  BoltBottomDataClass part(&joint);
  // All fourteen attributes at their defaults, in their order.
  EXPECT_EQ(AttributeNames(part),
            QStringList({QStringLiteral("NumberOf"), QStringLiteral("OffSet"), QStringLiteral("PitchCircleDiameter"),
                         QStringLiteral("Gauge"), QStringLiteral("NumberOfRow"), QStringLiteral("NumberOfColumn"),
                         QStringLiteral("TopOffSet"), QStringLiteral("SideOffSet"), QStringLiteral("BoltSpacing"),
                         QStringLiteral("BoltGroupName"), QStringLiteral("BoltName"), QStringLiteral("BoltLengthName"),
                         QStringLiteral("BoltHeadOnEP"), QStringLiteral("BoltCountType")}));
  EXPECT_EQ(AttributeValue(part, QStringLiteral("BoltHeadOnEP")), QStringLiteral("-1"));
  EXPECT_EQ(AttributeValue(part, QStringLiteral("BoltCountType")), QStringLiteral("bct_TwoOutside"));
  Choose(part, "8.8/TF", "M24", 90);
  part.setGauge(140);
  part.setBoltHeadOnEP(false);
  part.setBoltCountType(bct_Five);
  auto read = ReadBack<BoltBottomDataClass>(part);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->gauge(), 140);
  EXPECT_FALSE(read->boltHeadOnEP());
  EXPECT_EQ(read->boltCountType(), bct_Five);
  EXPECT_EQ(read->storedGroupName(), QStringLiteral("8.8/TF"));
  EXPECT_EQ(read->storedLengthName(), QStringLiteral("90"));
  // The older name of the pitch circle.
  read->RestoreAttribute(QStringLiteral("diameter"), QStringLiteral("210"));
  EXPECT_EQ(read->pitchCircleDiameter(), 210);

  part.missingBoltData()->setBoltName(QStringLiteral("M22"));
  auto copy = SnapshotCopy<BoltBottomDataClass>(part, &joint);
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->boltGBLName(), QStringLiteral("8.8/TF, M24, 90"));
  EXPECT_EQ(copy->gauge(), 140);
  EXPECT_EQ(copy->missingBoltData()->boltName(), QStringLiteral("M22"));
  ASSERT_TRUE(copy->boltToDraw());
  EXPECT_EQ(copy->boltToDraw()->diameter(), 24);

  BoltBottomDataClass target(&joint);
  part.PastePropertiesTo(&target, true);
  target.FixUp();
  EXPECT_EQ(target.boltGBLName(), QStringLiteral("8.8/TF, M24, 90"));
  EXPECT_EQ(target.boltCountType(), bct_Five);
}
