#include <gtest/gtest.h>

#include "VeskCompSystemData.h"
#include "VeskSettingsScales.h"
#include "VeskSystemData.h"

namespace {

struct ScaleCase {
  ScaleType scale;
  double inRange;  // read back as written
  double above;    // kept to the settings' upper bound
  double upper;
};

// Bounds as the settings hold them: coefficients 0.5..2, node 3..12, labels 4..16.
const ScaleCase kCases[] = {
    {sct_SpanDepth, 1.5, 9, 2.0},     {sct_LoadDepth, 0.75, 9, 2.0},     {sct_ArrowDepth, 1.25, 9, 2.0},
    {sct_ArrowWidth, 1.75, 9, 2.0},   {sct_NodeSize, 6, 99, 12.0},       {sct_LabelSize, 8, 99, 16.0},
    {sct_FastenerLogoSize, 1.5, 9, 2.0},
};

TEST(SettingsScales, EachScaleGoesThroughTheSettingsAccessors) {
  VeskSystemDataClass settings(nullptr);
  VeskSettingsScales scales(&settings);
  for (const ScaleCase& c : kCases) {
    SCOPED_TRACE(ScaleCaption(c.scale).toStdString());
    scales.setScaleValue(c.scale, c.inRange);
    EXPECT_DOUBLE_EQ(scales.scaleValue(c.scale), c.inRange);
    scales.setScaleValue(c.scale, c.above);
    EXPECT_DOUBLE_EQ(scales.scaleValue(c.scale), c.upper);
  }
  // The three the frame editors offer land in the settings themselves.
  scales.setScaleValue(sct_NodeSize, 5);
  scales.setScaleValue(sct_LineDiameter, scales.scaleValue(sct_LineDiameter));
  EXPECT_DOUBLE_EQ(settings.nodeSize(), 5);
  EXPECT_DOUBLE_EQ(scales.scaleValue(sct_LineDiameter), settings.lineDiameter());
  EXPECT_DOUBLE_EQ(scales.scaleValue(sct_PictureSizeRep), settings.pictureSizeRep());

  scales.ResetScale(sct_NodeSize);
  EXPECT_DOUBLE_EQ(scales.scaleValue(sct_NodeSize), settings.nodeSize());
}

TEST(SettingsScales, DeflectionScaleIsTheBeamColumnSettingsOne) {
  VeskSystemDataClass settings(nullptr);
  VeskSettingsScales scales(&settings, 10);
  scales.setDeflectionDiagramScale(35);
  EXPECT_EQ(settings.compSystemData()->compData.DeflectionDiagramScale, 35);
  EXPECT_EQ(scales.deflectionDiagramScale(), 35);
  EXPECT_DOUBLE_EQ(scales.scaleValue(sct_DeflectionRatio), 35);
  scales.ResetScale(sct_DeflectionRatio);
  EXPECT_EQ(scales.deflectionDiagramScale(), 10);
}

TEST(SettingsScales, WithoutSettingsNothingIsReadOrWritten) {
  VeskSettingsScales scales(nullptr, 10);
  scales.setScaleValue(sct_NodeSize, 5);
  scales.setDeflectionDiagramScale(35);
  scales.ResetScale(sct_NodeSize);
  scales.ResetAllScales(AllScaleTypes);
  EXPECT_EQ(scales.scaleValue(sct_NodeSize), 0);
  EXPECT_EQ(scales.deflectionDiagramScale(), 10);

  VeskSystemDataClass settings(nullptr);
  scales.setSettings(&settings);
  EXPECT_EQ(scales.settings(), &settings);
  EXPECT_DOUBLE_EQ(scales.scaleValue(sct_NodeSize), settings.nodeSize());
}

}  // namespace
