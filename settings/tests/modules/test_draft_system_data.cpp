/*
 * Checks the draft settings' default attribute text, then how changed fields travel through a
 * snapshot, an XML round trip and a paste. ShowWallDetails is the exception to follow: the
 * snapshot keeps it, while the XML and the paste both leave it behind.
 */
#include "ModuleSettingsTestSupport.h"
#include "VeskDraftSystemData.h"

using namespace settings_test;

namespace {

class DraftSystemDataTest : public ModuleSettingsTest {};

TEST_F(DraftSystemDataTest, NewSettingsWriteTheirTwentyFiveAttributesInFileOrder) {
  VeskDraftSystemDataClass settings(nullptr);
  // The twenty-five attributes of the test's name are those after MemberModelTitle, which anchors
  // the match. An attribute inserted among them, or added after StudColor, breaks the comparison.
  EXPECT_TRUE(Attributes(settings).endsWith(QStringLiteral(
      "MemberModelTitle=1; BracingCapacityOneSide=0.45; BracingCapacityTwoSides=0.75; EndFastenerOffset=100; "
      "FillWallsColor=0; ShowPointNumbers=-1; ShowPoints=-1; ShowWallNumbers=0; ShowBracingLabels=-1; "
      "ShowOpeningLabels=0; ShowBracingNumbers=-1; ShowOpeningNumbers=-1; ShowStudNumbers=-1; "
      "ShowPlateNumbers=-1; ShowFastenerLabels=-1; ShowFastenerLogos=-1; DrawSolidWall=-1; WallColor=16711680; "
      "BracingColor=65535; DoorColor=4227072; WindowColor=12615680; InsideWallColor=4227072; "
      "WallFillColor=15711680; InsideWallFillColor=5227072; TieDownColor=255; StudColor=128")));
  EXPECT_EQ(settings.numberOfHotKeys(), 0);
}

TEST_F(DraftSystemDataTest, FieldsRoundTripAndWallDetailsStayInMemory) {
  VeskDraftSystemDataClass settings(nullptr);
  settings.draftData.DoorColor = 255;
  settings.draftData.BracingCapacityOneSide = 0.6;
  settings.draftData.ShowPoints = false;
  // False by default, so true here shows which copies really carry the value.
  settings.draftData.ShowWallDetails = true;
  EXPECT_EQ(AttributeValue(settings, QStringLiteral("DoorColor")), QStringLiteral("255"));
  auto snapshot = SnapshotCopy<VeskDraftSystemDataClass>(settings);
  auto file = XmlCopy<VeskDraftSystemDataClass>(settings);
  for (auto* copy : {snapshot.get(), file.get()}) {
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->draftData.DoorColor, 255);
    EXPECT_DOUBLE_EQ(double(copy->draftData.BracingCapacityOneSide), 0.6);
    EXPECT_FALSE(copy->draftData.ShowPoints);
    // Holds for the file copy even though its ShowWallDetails differs from the source, since the
    // text does not include that field.
    EXPECT_EQ(XmlText(*copy), XmlText(settings));
  }
  EXPECT_TRUE(snapshot->draftData.ShowWallDetails);
  EXPECT_FALSE(file->draftData.ShowWallDetails);
  // A value present in the XML is passed over on reading as well, so the default of false stays.
  auto read = ReadXml<VeskDraftSystemDataClass>(QStringLiteral("<VeskDraftSystemDataClass ShowWallDetails=\"-1\"/>"));
  ASSERT_TRUE(read);
  EXPECT_FALSE(read->draftData.ShowWallDetails);
}

TEST_F(DraftSystemDataTest, PastingLeavesWallDetails) {
  VeskDraftSystemDataClass from(nullptr);
  from.draftData.EndFastenerOffset = 150;
  from.draftData.StudColor = 1;
  from.draftData.DrawSolidWall = false;
  from.draftData.ShowWallDetails = true;
  VeskDraftSystemDataClass to(nullptr);
  from.PastePropertiesTo(&to, true);
  EXPECT_EQ(Attributes(to), Attributes(from));
  // Equal attributes say nothing about this field, so it is checked directly. Footing settings
  // differ here: their paste does carry the unwritten DrawEccentricities.
  EXPECT_FALSE(to.draftData.ShowWallDetails);
}

}  // namespace
