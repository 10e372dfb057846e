/*
 * Takes the three load type colours through their defaults, both kinds of copy and a paste, and
 * checks that a colour must be given as a number.
 */
#include "ModuleSettingsTestSupport.h"
#include "VeskLoadSystemData.h"

using namespace settings_test;

namespace {

class LoadSystemDataTest : public ModuleSettingsTest {};

TEST_F(LoadSystemDataTest, LoadTypeColoursRoundTripAndCopy) {
  VeskLoadSystemDataClass settings(nullptr);
  EXPECT_TRUE(Attributes(settings).endsWith(
      QStringLiteral("MemberModelTitle=1; UDLoadTypeColor=0; PointLoadTypeColor=8388736; MomentLoadTypeColor=32768")));
  settings.loadData.UDLoadTypeColor = 255;
  // Negative on purpose: the sign has to survive being written as decimal text and read back.
  settings.loadData.MomentLoadTypeColor = -16777201;  // a system colour
  std::unique_ptr<VeskLoadSystemDataClass> copies[] = {XmlCopy<VeskLoadSystemDataClass>(settings),
                                                       SnapshotCopy<VeskLoadSystemDataClass>(settings)};
  for (const auto& copy : copies) {
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->loadData.UDLoadTypeColor, 255);
    // Left unset above, so the default must come through beside the changed colours.
    EXPECT_EQ(copy->loadData.PointLoadTypeColor, 8388736);
    EXPECT_EQ(copy->loadData.MomentLoadTypeColor, -16777201);
  }
  VeskLoadSystemDataClass to(nullptr);
  settings.PastePropertiesTo(&to, true);
  EXPECT_EQ(Attributes(to), Attributes(settings));
  // A colour name is refused with an exception rather than replaced by a default.
  EXPECT_THROW(ReadXml<VeskObjectClass>(QStringLiteral("<VeskLoadSystemDataClass UDLoadTypeColor=\"clRed\"/>")),
               EConvertError);
}

}  // namespace
