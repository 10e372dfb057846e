/*
 * Checks the connection settings: their defaults, both copy routes, the name setters and pasting.
 * Plain values are set directly on connectData, while names go through setters that cut the text
 * and mark the change. PrintAllJoints is the exception throughout: a snapshot keeps it, but XML
 * and pasting do not carry it.
 */
#include "ModuleSettingsTestSupport.h"
#include "ZoziRuvururSystemData.h"

using namespace settings_test;

namespace {

class ZoziRuvururSystemDataTest : public ModuleSettingsTest {};

TEST_F(ZoziRuvururSystemDataTest, NewSettingsWriteEveryFieldButThePrintFlag) {
  ZoziRuvururSystemDataClass settings(nullptr);
  // The match runs to the end of the text, so the unset WeldName must still be written and no
  // attribute may follow it. A print flag written among these fields would break the match too.
  EXPECT_TRUE(Attributes(settings).endsWith(QStringLiteral(
      "MemberModelTitle=1; RoundingAccuracy=5; EndEdgeDistanceFactor=2; SideEdgeDistanceFactor=1.5; "
      "MinimumBoltSpacingFactor=2; BoltClearance=2; EndPlateColor=42495; CapPlateColor=42495; "
      "DoublerPlateColor=2763429; StiffenerColor=8421376; BoltColor=16711680; WeldColor=42495; ShowColumn=-1; "
      "ShowColumnEndPlate=-1; ShowRafter=-1; ShowRafterEndPlate=-1; ShowRafterCapPlate=-1; ShowDoublerPlate=-1; "
      "ShowStiffener=-1; ShowBolt=-1; ShowBoltNut=-1; ShowCleat=-1; TopBoltGroupName=8.8/S; TopBoltName=M20; "
      "TopBoltLengthName=60; BottomBoltGroupName=8.8/S; BottomBoltName=M20; BottomBoltLengthName=60; WeldName=")))
      << "fresh settings offer M20 8.8/S bolts 60 long";
  EXPECT_FALSE(settings.connectData.PrintAllJoints);
  EXPECT_EQ(settings.numberOfHotKeys(), 3);
}

TEST_F(ZoziRuvururSystemDataTest, FieldsRoundTripAndThePrintFlagStaysInMemory) {
  ZoziRuvururSystemDataClass settings(nullptr);
  settings.connectData.RoundingAccuracy = 10;
  // 1.75 has an exact binary form, so the comparison after the round trip is not blurred by
  // rounding.
  settings.connectData.SideEdgeDistanceFactor = 1.75;
  settings.connectData.DoublerPlateColor = 5;
  settings.connectData.ShowBoltNut = false;
  settings.setTopBoltName(QStringLiteral("M20 8.8/S"));
  settings.setWeldName(QStringLiteral("6 < 8"));
  settings.connectData.PrintAllJoints = true;
  auto snapshot = SnapshotCopy<ZoziRuvururSystemDataClass>(settings);
  auto file = XmlCopy<ZoziRuvururSystemDataClass>(settings);
  for (auto* copy : {snapshot.get(), file.get()}) {
    ASSERT_TRUE(copy);
    // Equal XML holds for both copies even though their print flags differ, because the flag is
    // not part of the text.
    EXPECT_EQ(XmlText(*copy), XmlText(settings));
    EXPECT_EQ(copy->connectData.RoundingAccuracy, 10);
    EXPECT_DOUBLE_EQ(double(copy->connectData.SideEdgeDistanceFactor), 1.75);
    EXPECT_EQ(copy->connectData.DoublerPlateColor, 5);
    EXPECT_FALSE(copy->connectData.ShowBoltNut);
    EXPECT_EQ(copy->topBoltName(), QStringLiteral("M20 8.8/S"));
    EXPECT_EQ(copy->weldName(), QStringLiteral("6 < 8"));
  }
  EXPECT_TRUE(snapshot->connectData.PrintAllJoints);
  EXPECT_FALSE(file->connectData.PrintAllJoints);
  // The flag is ignored even when a file contains it, and the 90-character weld name is cut to 80
  // on reading just as in the setter.
  auto read = ReadXml<ZoziRuvururSystemDataClass>(
      QStringLiteral("<ZoziRuvururSystemDataClass PrintAllJoints=\"-1\" weldname=\"%1\"/>").arg(QString(90, u'w')));
  ASSERT_TRUE(read);
  EXPECT_FALSE(read->connectData.PrintAllJoints);
  EXPECT_EQ(read->weldName(), QString(80, u'w'));
}

TEST_F(ZoziRuvururSystemDataTest, NameWritersCutAndMarkOnlyARealChange) {
  // The settings get a parent here because a change must also mark the owner as modified.
  VeskObjectClass owner(nullptr);
  ZoziRuvururSystemDataClass settings(&owner);
  settings.setWeldName(QString(100, u'x'));
  EXPECT_EQ(settings.weldName(), QString(80, u'x'));
  EXPECT_TRUE(owner.modified());
  settings.ReSetModified();
  // The 80 characters equal what was kept of the 100 set before, so this is no change and the mark
  // stays clear.
  settings.setWeldName(QString(80, u'x'));
  EXPECT_FALSE(settings.modified());
  settings.setBottomBoltLengthName(QStringLiteral("70"));
  EXPECT_TRUE(settings.modified());
}

TEST_F(ZoziRuvururSystemDataTest, PastingLeavesThePrintFlag) {
  ZoziRuvururSystemDataClass from(nullptr);
  from.connectData.BoltClearance = 3;
  from.connectData.StiffenerColor = 4;
  from.connectData.ShowCleat = false;
  from.setBottomBoltGroupName(QStringLiteral("8.8/S"));
  from.connectData.PrintAllJoints = true;
  ZoziRuvururSystemDataClass to(nullptr);
  from.PastePropertiesTo(&to, true);
  EXPECT_EQ(Attributes(to), Attributes(from));
  EXPECT_FALSE(to.connectData.PrintAllJoints);

  // Only a name that changes marks the target: plain fields do not.
  ZoziRuvururSystemDataClass same(nullptr), plain(nullptr), named(nullptr);
  plain.connectData.BoltClearance = 3;
  plain.PastePropertiesTo(&same, true);
  EXPECT_FALSE(same.modified());
  named.setTopBoltGroupName(QStringLiteral("4.6/S"));
  named.PastePropertiesTo(&same, true);
  EXPECT_TRUE(same.modified());
}

}  // namespace
