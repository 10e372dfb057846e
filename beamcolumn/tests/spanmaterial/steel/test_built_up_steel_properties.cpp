// Second moment of area of built-up steel spans against hand calculations:
// the neutral axis is the centroid of the transformed areas.
#include <gtest/gtest.h>

#include "BuiltUpSteelProperties.h"

namespace {

// The chosen section of every case: a doubly symmetric I-section,
// D = 300, A = 5000 mm^2, Ix = 100e6 mm^4, Zx = Ix / 150, E = 200000;
// its centroid lies at c0 = 150 mm.
BuiltUpSteelMain BuiltUpISection() { return {100e6, 100e6 / 150, 300, 5000, 200000}; }

// A channel with its reference corner at Y = 300, unturned: in its own
// frame cx = min(75 - Iy/Zy, Iy/Zy) = 25 across and
// cy = min(75 - Ix/Zx, Ix/Zx) = 37.5 up; A = 1000, Ix = 5e6, Iy = 1e6.
BuiltUpSteelPiece BuiltUpChannelPiece() {
  BuiltUpSteelPiece channel;
  channel.sized = true;
  channel.Y = 300;
  channel.ymod = 200000;
  channel.Ixx = 5e6;
  channel.Zxx = 5e6 / 37.5;
  channel.depth = 75;
  channel.Iyy = 1e6;
  channel.Zyy = 1e6 / 25;
  channel.width = 75;
  channel.csa = 1000;
  return channel;
}

TEST(BuiltUpSteelProperties, ASectionAloneKeepsItsOwnValues) {
  const BuiltUpSteelResult r = CalculateBuiltUpSteelSection(BuiltUpISection(), {}, {});
  EXPECT_DOUBLE_EQ(r.Ixx, 100e6);
  EXPECT_DOUBLE_EQ(r.neutralAxis, 150);
}

TEST(BuiltUpSteelProperties, AnISectionWithAFlatBelowMatchesTheHandCalculation) {
  // Flat 200 x 10 under the section (Y = -10): A = 2000, centroid y = -10 + 10/2 = -5,
  // own I = 200 x 10^3 / 12 = 16 666.7.
  // NA = (5000 x 150 + 2000 x (-5)) / (5000 + 2000) = 740 000 / 7000 = 105.714 mm
  // I  = 100e6 + 5000 (150 - 105.714)^2 + 16 666.7 + 2000 (-5 - 105.714)^2
  //    = 100e6 + 9 806 122.4 + 16 666.7 + 24 515 306.1 = 134 338 095 mm^4
  const BuiltUpSteelResult r = CalculateBuiltUpSteelSection(BuiltUpISection(), {{-10, 200, 10, 200000}}, {});
  EXPECT_NEAR(r.neutralAxis, 105.714286, 1e-5);
  EXPECT_NEAR(r.Ixx, 134338095.2, 1);
  // Weighting the heights by second moments would leave the axis near 150 and
  // overstate I; the transformed-area centroid must be well below it.
  EXPECT_LT(r.neutralAxis, 110);
}

TEST(BuiltUpSteelProperties, AFlatOfAnotherModulusCountsByItsModularRatio) {
  // Flat 200 x 10 on top (Y = 300), E = 100000: n = 0.5, nA = 1000, y = 305,
  // n I = 0.5 x 16 666.7 = 8333.3.
  // NA = (5000 x 150 + 1000 x 305) / 6000 = 175.833 mm
  // I  = 100e6 + 5000 x 25.833^2 + 8333.3 + 1000 x 129.167^2 = 120 029 167 mm^4
  const BuiltUpSteelResult r = CalculateBuiltUpSteelSection(BuiltUpISection(), {{300, 200, 10, 100000}}, {});
  EXPECT_NEAR(r.neutralAxis, 175.833333, 1e-5);
  EXPECT_NEAR(r.Ixx, 120029166.7, 1);
}

TEST(BuiltUpSteelProperties, APieceIsPlacedAsTheDrawingTurnsAndMirrorsIt) {
  // The channel on the I-section, its web along x = 0 in its own frame.
  // Mirroring takes x to -x; a counter-clockwise quarter turn takes (x, y)
  // to (-y, x), so the centroid lands at Y + cx (90), Y - cy (180), Y - cx
  // (270 or -90).
  // 90:  y = 325,   NA = (5000 x 150 + 1000 x 325) / 6000 = 179.167,
  //      I = 100e6 + 5000 x 29.167^2 + 1e6 + 1000 x 145.833^2 = 126.521e6
  // 270: y = 275,   NA = 1 025 000 / 6000 = 170.833,
  //      I = 100e6 + 5000 x 20.833^2 + 1e6 + 1000 x 104.167^2 = 114.021e6
  // 180: y = 262.5, NA = 1 012 500 / 6000 = 168.75,
  //      I = 100e6 + 5000 x 18.75^2 + 5e6 + 1000 x 93.75^2 = 115.547e6
  // 0 mirrored: y = 337.5, NA = 181.25,
  //      I = 100e6 + 5000 x 31.25^2 + 5e6 + 1000 x 156.25^2 = 134.297e6
  BuiltUpSteelPiece channel = BuiltUpChannelPiece();
  struct Case {
    double angle;
    bool flip;
    double neutralAxis, Ixx;
  };
  const Case cases[] = {
      {90, false, 179.166667, 126520833.3},  {-270, false, 179.166667, 126520833.3},
      {270, false, 170.833333, 114020833.3}, {-90, false, 170.833333, 114020833.3},
      {90, true, 170.833333, 114020833.3},   {270, true, 179.166667, 126520833.3},
      {180, false, 168.75, 115546875.0},     {-180, true, 168.75, 115546875.0},
      {0, true, 181.25, 134296875.0},        {360, false, 181.25, 134296875.0},
  };
  for (const Case& c : cases) {
    channel.rotationAngle = c.angle;
    channel.flip = c.flip;
    const BuiltUpSteelResult r = CalculateBuiltUpSteelSection(BuiltUpISection(), {}, {channel});
    EXPECT_NEAR(r.neutralAxis, c.neutralAxis, 1e-5) << c.angle << (c.flip ? " mirrored" : "");
    EXPECT_NEAR(r.Ixx, c.Ixx, 1) << c.angle << (c.flip ? " mirrored" : "");
  }
}

TEST(BuiltUpSteelProperties, ItemsThatCannotContributeAreLeftOut) {
  const BuiltUpSteelPiece piece = BuiltUpChannelPiece();
  BuiltUpSteelPiece turned45 = piece, unsized = piece, noArea = piece;
  turned45.rotationAngle = 45;
  unsized.sized = false;
  noArea.csa = 0;
  const std::vector<BuiltUpSteelFlat> ignoredFlats = {{-10, 500, 10, 200000}, {-10, 200, 600, 200000},
                                                     {-10, 0, 10, 200000}};
  const BuiltUpSteelResult r =
      CalculateBuiltUpSteelSection(BuiltUpISection(), ignoredFlats, {turned45, unsized, noArea});
  EXPECT_DOUBLE_EQ(r.Ixx, 100e6);
  EXPECT_DOUBLE_EQ(r.neutralAxis, 150);

  // Just under the limit a flat counts.
  const BuiltUpSteelResult counted = CalculateBuiltUpSteelSection(BuiltUpISection(), {{-10, 499.9, 10, 200000}}, {});
  EXPECT_LT(counted.neutralAxis, 150);
}

}  // namespace
