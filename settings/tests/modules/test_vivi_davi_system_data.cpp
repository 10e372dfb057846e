/*
 * Checks how wind settings are written, read, copied and pasted, with most attention on the
 * region, which is stored by name and left out while it has its default. Values are set straight
 * on windData, sent through the XML file or the in-memory snapshot, and compared on the object
 * that comes back. Both routes must give the same result.
 */
#include "ModuleSettingsTestSupport.h"
#include "ViviDaviSystemData.h"

using namespace settings_test;

namespace {

class ViviDaviSystemDataTest : public ModuleSettingsTest {};

TEST_F(ViviDaviSystemDataTest, NewSettingsWriteNoRegion) {
  ViviDaviSystemDataClass settings(nullptr);
  // Only the end of the text is compared, so the base's attributes may change freely. A region
  // attribute anywhere after MemberModelTitle would break the match. True is written as -1 and
  // false as 0.
  EXPECT_TRUE(Attributes(settings).endsWith(QStringLiteral(
      "MemberModelTitle=1; ShowLocalAreaPressure=-1; RoofColor=255; WallColor=16711680; SubFloorColor=8421504; "
      "CantileverPathColor=255; OverhangPatchColor=255; PostColor=8421376; PositivePressureColor=16711680; "
      "NegativePressureColor=255; DrawSimpleLoadArrow=0; LoadArrowSpacing=5")));
  EXPECT_EQ(settings.windData.RegionType, rgt_A1);
}

TEST_F(ViviDaviSystemDataTest, RegionIsWrittenByNameWhenNotTheFirst) {
  const struct {
    RegionTypeSet region;
    const char* written;
  } cases[] = {{rgt_A1, ""}, {rgt_A7, "rgt_A7"}, {rgt_B, "rgt_B"}, {rgt_WW, "rgt_WW"}};
  // rgt_A1 is the default and leaves no attribute, so the file copy gets it back from the
  // constructor. The other regions must travel by name.
  for (const auto& c : cases) {
    ViviDaviSystemDataClass settings(nullptr);
    settings.windData.RegionType = c.region;
    settings.windData.LoadArrowSpacing = 12;
    settings.windData.DrawSimpleLoadArrow = true;
    EXPECT_EQ(AttributeValue(settings, QStringLiteral("RegionType")), QString::fromLatin1(c.written));
    std::unique_ptr<ViviDaviSystemDataClass> copies[] = {XmlCopy<ViviDaviSystemDataClass>(settings),
                                                         SnapshotCopy<ViviDaviSystemDataClass>(settings)};
    for (const auto& copy : copies) {
      ASSERT_TRUE(copy);
      EXPECT_EQ(copy->windData.RegionType, c.region) << c.written;
      EXPECT_EQ(copy->windData.LoadArrowSpacing, 12);
      EXPECT_TRUE(copy->windData.DrawSimpleLoadArrow);
    }
  }
}

TEST_F(ViviDaviSystemDataTest, RegionNamesReadIgnoringCaseAndUnknownOnesChangeNothing) {
  // Both the attribute name and the region name differ in case from the written form, and both
  // must still match.
  auto read = ReadXml<ViviDaviSystemDataClass>(
      QStringLiteral("<ViviDaviSystemDataClass regiontype=\"RGT_c\" ShowLocalAreaPressure=\"0\"/>"));
  ASSERT_TRUE(read);
  EXPECT_EQ(read->windData.RegionType, rgt_C);
  EXPECT_FALSE(read->windData.ShowLocalAreaPressure);
  // An unknown name raises no error: the region keeps the constructor's rgt_A1.
  read = ReadXml<ViviDaviSystemDataClass>(QStringLiteral("<ViviDaviSystemDataClass RegionType=\"rgt_Z\"/>"));
  ASSERT_TRUE(read);
  EXPECT_EQ(read->windData.RegionType, rgt_A1);
}

TEST_F(ViviDaviSystemDataTest, PastingCopiesEveryField) {
  ViviDaviSystemDataClass from(nullptr);
  from.windData.RegionType = rgt_D;
  from.windData.PostColor = 1;
  from.windData.ShowLocalAreaPressure = false;
  ViviDaviSystemDataClass to(nullptr);
  from.PastePropertiesTo(&to, true);
  EXPECT_EQ(to.windData.RegionType, rgt_D);
  EXPECT_EQ(to.windData.PostColor, 1);
  EXPECT_FALSE(to.windData.ShowLocalAreaPressure);
  // The full text also covers the fields not checked one by one above.
  EXPECT_EQ(Attributes(to), Attributes(from));
}

}  // namespace
