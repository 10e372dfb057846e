// The sections of a joint's members: column crops, rafter offsets, cleat
// legs and set-back limits, haunch use, defaults, validation and files.
#include <cmath>

#include "CleatSteelData.h"
#include "ColumnHaunchSteelData.h"
#include "ColumnSteelData.h"
#include "SteelTestSupport.h"
#include "RafterHaunchSteelData.h"
#include "RafterSteelData.h"
#include "VeskSystemData.h"

using namespace connection_test;

namespace {

class JointSteelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterConnectionClasses();
    VeskHeadlessMessages().clear();
    InputValidationCodes.Clear();
  }
  TestSteelJobClass job;
  TestConnectionMemberClass member{&job};
  TestJointClass joint{&member};
  TestJointClass second{&member};
  bool registered = (member.joints = {&joint, &second}, true);
};

}  // namespace

TEST_F(JointSteelTest, ApexJointsCropTheColumnEnd) {
  ColumnSteelDataClass column(&member);
  column.setTopCropAngle(12);
  column.setTopCropFromLeft(false);
  column.setBottomCropAngle(7);
  second.type = jt_Flange;
  const struct {
    JointTypeSet type;
    PositionTypeSet position;
    double top, bottom;
    bool applyTop, applyBottom, topFromLeft, bottomFromLeft;
  } cases[] = {
      // An apex-equal joint at 10 degrees cuts at half the rafter angle.
      {jt_ApexEqual, pt_Top, 5, 7, false, true, true, true},
      {jt_ApexEqual, pt_Bottom, 12, -5, true, false, false, false},
      // An apex-square joint cuts square, whatever is stored.
      {jt_ApexSquare, pt_Top, 0, 7, false, true, true, true},
      // A simple joint leaves the stored crops.
      {jt_Simple, pt_Top, 12, 7, true, true, false, true},
  };
  joint.angle = 10;
  for (const auto& c : cases) {
    joint.type = c.type;
    joint.position = c.position;
    EXPECT_DOUBLE_EQ(column.actualTopCropAngle(), c.top) << int(c.type) << int(c.position);
    EXPECT_DOUBLE_EQ(column.actualBottomCropAngle(), c.bottom);
    EXPECT_EQ(column.applyTopCropAngle(), c.applyTop);
    EXPECT_EQ(column.applyBottomCropAngle(), c.applyBottom);
    EXPECT_EQ(column.actualTopCropFromLeft(), c.topFromLeft);
    EXPECT_EQ(column.actualBottomCropFromLeft(), c.bottomFromLeft);
  }
  // Rise of a 5 degree cut from the left on 310UC118 (d 315, tf 18.7):
  // tan 5 = 0.0874887; at the flanges 1.636 and 25.923, across 27.559.
  joint.type = jt_ApexEqual;
  joint.position = pt_Top;
  EXPECT_NEAR(column.leftTopOffset(), 0.0874886635 * 18.7, 1e-6);
  EXPECT_NEAR(column.rightTopOffset(), 0.0874886635 * 296.3, 1e-5);
  EXPECT_DOUBLE_EQ(column.leftTopSide(), 0);
  EXPECT_NEAR(column.rightTopSide(), 0.0874886635 * 315, 1e-5);
  // A column without a member reports its stored crops.
  ColumnSteelDataClass loose(nullptr);
  loose.setTopCropAngle(12);
  EXPECT_TRUE(loose.applyTopCropAngle());
  EXPECT_DOUBLE_EQ(loose.actualTopCropAngle(), 12);
}

TEST_F(JointSteelTest, AColumnIsOneSolidUnlessFlangeOrWebBoltsPassIt) {
  ColumnSteelDataClass column(&member);
  const struct {
    SteelType kind;
    JointTypeSet type;
    bool bolts;
    bool single;
  } cases[] = {{SHS, jt_Flange, true, true}, {UC, jt_Flange, true, false}, {UC, jt_Flange, false, true},
               {UC, jt_Web, true, false},    {UC, jt_Simple, true, true}};
  for (const auto& c : cases) {
    member.column.kind = c.kind;
    joint.type = c.type;
    joint.bolts = c.bolts;
    second.type = jt_Simple;
    EXPECT_EQ(column.drawSingleElement(), c.single) << int(c.kind) << " " << int(c.type);
  }
  EXPECT_FALSE(ColumnSteelDataClass(nullptr).drawSingleElement());
}

TEST_F(JointSteelTest, CleatLegsAndSetBackLimits) {
  CleatSteelDataClass cleat(&joint);
  // Without a size every length is 0.
  EXPECT_EQ(cleat.columnLength(), 0);
  EXPECT_EQ(cleat.maxCleatSetBack(), 0);
  // EA 90 x 90 set back 10: column leg 90, actual set back 10 - 45 = -35,
  // limits round(22.5) = 22 (to even) and -round(45) = -45.
  cleat.setMaterialMSGName(QStringLiteral("Equal Angles, 90x90x8EA, 300"));
  cleat.setCleatSetBack(10);
  ASSERT_TRUE(cleat.cleatAsAngle());
  EXPECT_FALSE(cleat.cleatAsUnEqual());
  EXPECT_EQ(cleat.columnLength(), 90);
  EXPECT_EQ(cleat.rafterLength(), 90);
  EXPECT_EQ(cleat.actualSetBack(), -35);
  EXPECT_EQ(cleat.maxCleatSetBack(), 22);
  EXPECT_EQ(cleat.minCleatSetBack(), -45);
  EXPECT_EQ(cleat.cleatFlange(), 8);
  // A flat 150 x 10 on a simple joint set back 20: 75 - 20 = 55 on the
  // column, 20 + 75 = 95 on the rafter, 10 thick; 150 on any other joint.
  cleat.setMaterialMSGName(QStringLiteral("Flats, 150x10FL, 300"));
  cleat.setCleatSetBack(20);
  joint.type = jt_Simple;
  EXPECT_FALSE(cleat.cleatAsAngle());
  EXPECT_EQ(cleat.columnLength(), 55);
  EXPECT_EQ(cleat.rafterLength(), 95);
  EXPECT_EQ(cleat.cleatFlange(), 10);
  EXPECT_EQ(cleat.actualSetBack(), 20);
  joint.type = jt_Flange;
  EXPECT_EQ(cleat.rafterLength(), 150);
  const struct {
    bool left, right, any, one;
  } sides[] = {{true, true, true, false}, {true, false, true, true}, {false, true, true, true}, {false, false, false, false}};
  for (const auto& s : sides) {
    cleat.setApplyLeftSide(s.left);
    cleat.setApplyRightSide(s.right);
    EXPECT_EQ(cleat.applyCleat(), s.any);
    EXPECT_EQ(cleat.applyOneCleat(), s.one);
  }
}

TEST_F(JointSteelTest, CleatValidationRecordsItsWeldCodes) {
  CleatSteelDataClass cleat(&joint);
  cleat.setMaterialMSGName(QStringLiteral("Equal Angles, 90x90x8EA, 300"));
  ASSERT_TRUE(cleat.isSet());
  EXPECT_TRUE(cleat.Validate(nullptr, nullptr, QStringLiteral("J1"), true));
  VeskHeadlessMessages().clear();
  cleat.setWeldToColumn(true);  // no weld chosen
  EXPECT_FALSE(cleat.Validate(nullptr, nullptr, QStringLiteral("J1"), true));
  EXPECT_EQ(MessageTexts(), QStringList{QStringLiteral("J1 - Cleat column weld - No Weld has been selected.")});
  EXPECT_TRUE(InputValidationCodes.Contains(50));
  cleat.flangeWeldData()->setWeldName(QStringLiteral("E48XX SP"));
  cleat.setWeldToRafter(true);
  VeskHeadlessMessages().clear();
  EXPECT_FALSE(cleat.Validate(nullptr, nullptr, QStringLiteral("J1"), true));
  EXPECT_EQ(MessageTexts(), QStringList{QStringLiteral("J1 - Cleat rafter weld - No Weld has been selected.")});
  EXPECT_TRUE(InputValidationCodes.Contains(51));
}

TEST_F(JointSteelTest, ColumnWeldsOfSimpleJointsAreChecked) {
  ColumnSteelDataClass column(&member);
  joint.type = jt_Simple;
  EXPECT_TRUE(column.ValidateWeldData(nullptr, nullptr, QString(), false));
  joint.columnWebWeld = true;
  EXPECT_FALSE(column.ValidateWeldData(nullptr, nullptr, QStringLiteral("C - "), true));
  EXPECT_EQ(MessageTexts(), QStringList{QStringLiteral("C - Web weld data - No Weld has been selected.")});
  column.webWeldData()->setWeldName(QStringLiteral("E48XX SP"));
  EXPECT_TRUE(column.ValidateWeldData(nullptr, nullptr, QString(), false));
  // A flange joint's welds are not the column end's.
  joint.type = jt_Flange;
  joint.columnFlangeWeld = true;
  EXPECT_TRUE(column.ValidateWeldData(nullptr, nullptr, QString(), false));
}

TEST_F(JointSteelTest, RafterOffsetsBoundsAndHaunchUse) {
  RafterSteelDataClass rafter(&joint);
  EXPECT_EQ(rafter.leftTopOffset(), 0);  // no size
  rafter.setMaterialMSGName(QStringLiteral("Universal Columns, 310UC118, 300"));
  rafter.setRafterAngle(10);
  // tan 10 x (315 - 2 x 18.7) / 2 = 0.176327 x 138.8 = 24.474.
  EXPECT_NEAR(rafter.leftTopOffset(), 0.1763270 * 138.8, 1e-5);
  EXPECT_NEAR(rafter.rightTopOffset(), -0.1763270 * 138.8, 1e-5);
  EXPECT_EQ(rafter.leftBottomOffset(), rafter.rightTopOffset());
  // L 1000 at 10 degrees, section in force 352 deep, 171 wide:
  // right 1000 cos 10 = 984.8, top 1000 tan 10 = 176.3,
  // bottom -352 / cos 10 = -357.4 (m below).
  const TVeskVolumeF v = rafter.boundingVolumeB();
  EXPECT_NEAR(v.Right, 0.98481, 1e-5);
  EXPECT_NEAR(v.Top, 0.17633, 1e-5);
  EXPECT_NEAR(v.Bottom, -0.35743, 1e-5);
  EXPECT_NEAR(v.Front, 0.0855, 1e-6);
  EXPECT_TRUE(std::isfinite(v.Bottom));
  joint.rafter.isSet = false;
  EXPECT_EQ(rafter.boundingVolumeB().Left, rafter.InitBoundingVolume().Left);
  EXPECT_TRUE(rafter.drawSingleElement());
  joint.capPlateRafterBolts = true;
  EXPECT_FALSE(rafter.drawSingleElement());

  RafterHaunchSteelDataClass haunch(&joint);
  EXPECT_FALSE(haunch.useHaunch());
  haunch.setApplyHaunch(true);
  EXPECT_TRUE(haunch.useHaunch());
  haunch.setEndDepth(0);
  EXPECT_FALSE(haunch.useHaunch());
}

TEST_F(JointSteelTest, DefaultSectionsAndDescriptions) {
  ColumnSteelDataClass column(&member);
  CleatSteelDataClass cleat(&joint);
  VeskSystemDataClass settings(nullptr);
  column.UpdateDefaultMaterialData(&settings);
  // Fresh settings name the default library's 310UC96.8, which this library
  // lacks: the column takes the library's own section of the kind a column
  // prefers, a UC before the flats that come first (the library's first
  // column kind was a 26.9 mm CHS on a fresh database).
  EXPECT_EQ(column.materialName(), QStringLiteral("Universal Columns"));
  EXPECT_EQ(column.materialSizeName(), QStringLiteral("310UC118"));
  // A cleat takes a section only where the joint has one.
  joint.connection = ct_EndPlate;
  cleat.UpdateDefaultMaterialData(&settings);
  EXPECT_EQ(cleat.materialName(), QString());
  joint.connection = ct_Cleat;
  cleat.UpdateDefaultMaterialData(&settings);
  EXPECT_EQ(cleat.materialName(), QStringLiteral("Equal Angles"));
  // Both welds take the library's first weld.
  EXPECT_EQ(cleat.flangeWeldData()->storedWeldName(), job.welds->GetWeld(1)->name());

  EXPECT_EQ(column.description(), QStringLiteral("Primary"));
  EXPECT_EQ(RafterSteelDataClass(&joint).description(), QStringLiteral("Secondary"));
  EXPECT_EQ(ColumnHaunchSteelDataClass(&joint).description(), QStringLiteral("Haunch"));
  EXPECT_EQ(cleat.description(), QStringLiteral("Cleat"));
  // The default description in any letter case is not written.
  column.setDescription(QStringLiteral("PRIMARY"));
  EXPECT_FALSE(AttributeNames(column).contains(QStringLiteral("Description")));
  column.setDescription(QStringLiteral("Left column"));
  EXPECT_EQ(AttributeValue(column, QStringLiteral("Description")), QStringLiteral("Left column"));
}

TEST_F(JointSteelTest, FilesAndSnapshotsKeepEveryLevel) {
  ColumnSteelDataClass column(&member);
  const QStringList names = AttributeNames(column);
  for (const char* n : {"TopCropAngle", "TopCropFromLeft", "BottomCropAngle", "BottomCropFromLeft", "ColumnLength"})
    EXPECT_TRUE(names.contains(QLatin1String(n))) << n;
  // Any change of the bottom crop counts; a top crop within 1e-6 does not.
  column.ReSetModified();
  column.setTopCropAngle(1e-9);
  EXPECT_FALSE(column.modified());
  column.setBottomCropAngle(1e-9);
  EXPECT_TRUE(column.modified());

  column.setMaterialMSGName(QStringLiteral("Universal Columns, 310UC118, 300"));
  column.setColumnLength(2500);
  column.flangeWeldData()->setWeldName(QStringLiteral("E48XX SP"));
  column.webWeldData()->setSize(8);
  column.StoreSaveData();
  auto read = ReadBack<ColumnSteelDataClass>(column);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->columnLength(), 2500);
  EXPECT_EQ(read->materialSizeName(), QStringLiteral("310UC118"));
  EXPECT_EQ(read->flangeWeldData()->storedWeldName(), QStringLiteral("E48XX SP"));
  EXPECT_EQ(read->webWeldData()->size(), 8);

  CleatSteelDataClass cleat(&joint);
  cleat.setLongSideOnRafter(false);
  cleat.setTopOffset(60);
  EXPECT_EQ(AttributeNames(cleat).mid(AttributeNames(cleat).indexOf(QStringLiteral("CleatLength")), 4),
            QStringList({QStringLiteral("CleatLength"), QStringLiteral("CleatSetBack"), QStringLiteral("CleatAngle"),
                         QStringLiteral("TopOffset")}));
  auto copy = SnapshotCopy<CleatSteelDataClass>(cleat, &joint);
  EXPECT_FALSE(copy->longSideOnRafter());
  EXPECT_EQ(copy->topOffset(), 60);
  HaunchSteelDataClass haunch(&joint);
  haunch.haunchData.HaunchAngle = 4.5;  // derived: snapshots only
  EXPECT_FALSE(AttributeNames(haunch).contains(QStringLiteral("HaunchAngle")));
  EXPECT_EQ(SnapshotCopy<HaunchSteelDataClass>(haunch, &joint)->haunchData.HaunchAngle, 4.5);

  RafterSteelDataClass rafter(&joint), target(&joint);
  rafter.setRafterAngle(6);
  rafter.setRafterSetBack(12);
  rafter.PastePropertiesTo(&target, true);
  EXPECT_EQ(target.rafterAngle(), 6);
  EXPECT_EQ(target.rafterSetBack(), 12);
}
