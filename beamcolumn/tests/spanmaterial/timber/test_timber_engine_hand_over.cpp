// The span timber section as the engine reads it about each axis.
#include "BeamColumnTestSupport.h"
#include "TimberEngineHandOver.h"

namespace {

// Calculates the properties of a section once and hands them to an engine record, about the major
// axis and then about the minor one. Both records are filled from the same input and result, so
// the second must show the first with depth and width, and the x and y values, exchanged.
TEST(TimberEngineHandOverTest, TheMinorAxisTurnsTheSectionAQuarter) {
  // Two glued members 240 × 45 (undersizes 2 and 1) side by side with a gap of 10.
  TimberSectionInput in;
  in.depth = 240;
  in.width = 45;
  in.depthUS = 2;
  in.widthUS = 1;
  in.numberOf = 2;
  in.lamination = lt_Glued;
  in.spacing = 10;
  in.E = 10000;
  in.G = 700;
  const TimberSectionProperties section = CalculateTimberSectionProperties(in, true);

  SpanMaterialDataClass x(nullptr);
  // Set before the hand-over and equal to in.numberOf, so the record and the input agree on two
  // members.
  x.basicData.NumHoriLams = 2;
  HandOverTimberSection(in, section, false, 10, x);
  // Net 238 × 44; effective width 2 × 44 + 1 × 10 = 98; shear offset 1.5 × 238 = 357.
  EXPECT_DOUBLE_EQ(x.basicData.Depth, 238);
  EXPECT_DOUBLE_EQ(x.basicData.Width, 44);
  EXPECT_DOUBLE_EQ(x.spanData.EffectiveDepth, 238);
  EXPECT_DOUBLE_EQ(x.spanData.EffectiveWidth, 98);
  EXPECT_DOUBLE_EQ(x.basicData.ShearOffset, 357);
  EXPECT_DOUBLE_EQ(x.Ixx(), section.Ixx);
  EXPECT_DOUBLE_EQ(x.basicData.EIxx, section.EIxx);
  EXPECT_DOUBLE_EQ(x.spanData.WidthUS, 1);

  SpanMaterialDataClass y(nullptr);
  y.basicData.NumHoriLams = 2;
  HandOverTimberSection(in, section, true, 10, y);
  // Turned: depth 44, width 238; effective depth 2 × 44 + 10 = 98; shear offset 147.
  EXPECT_DOUBLE_EQ(y.basicData.Depth, 44);
  EXPECT_DOUBLE_EQ(y.basicData.Width, 238);
  EXPECT_DOUBLE_EQ(y.spanData.EffectiveDepth, 98);
  EXPECT_DOUBLE_EQ(y.spanData.EffectiveWidth, 238);
  // The factor 1.5 now applies to the turned effective depth: 1.5 × 98 = 147.
  EXPECT_DOUBLE_EQ(y.basicData.ShearOffset, 147);
  EXPECT_DOUBLE_EQ(y.Ixx(), section.Iyy);
  EXPECT_DOUBLE_EQ(y.basicData.Zxx, section.Zyy);
  EXPECT_DOUBLE_EQ(y.basicData.EIxx, section.EIyy);
  EXPECT_DOUBLE_EQ(y.spanData.EIyy, section.EIxx);
  EXPECT_DOUBLE_EQ(y.spanData.GJxx, section.GJyy);
  // The undersizes turn as well: the width of the turned section is the old depth, so it takes the
  // undersize 2.
  EXPECT_DOUBLE_EQ(y.spanData.WidthUS, 2);
}

TEST(TimberEngineHandOverTest, AZeroDepthHandsZeroSectionValues) {
  TimberSectionInput in;
  in.width = 45;
  // E is not zero, so the zero stiffnesses come from the missing depth. Exact zeros also rule out
  // NaN from a division by the depth.
  in.E = 10000;
  const TimberSectionProperties section = CalculateTimberSectionProperties(in, false);
  for (bool yAxis : {false, true}) {
    SpanMaterialDataClass record(nullptr);
    HandOverTimberSection(in, section, yAxis, 0, record);
    for (double v : {record.basicData.CSA, record.Ixx(), record.basicData.Zxx, record.EIxx(), record.spanData.EIyy,
                     record.spanData.GJxx})
      EXPECT_EQ(v, 0);
  }
}

}  // namespace
