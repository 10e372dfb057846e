// Where the rows, columns and rings of a bar group put their bars, and that
// the bar count ends for every spacing.
#include <gtest/gtest.h>

#include "LongitudinalBarGeometry.h"

#include <QList>
#include <limits>

namespace bar_geometry_test {

BarLayoutFace Face(std::int32_t count, std::int32_t distance, double diameter,
                   BarPositionTypeSet type = bpt_EqualCenters, bool fitFull = false, std::int32_t angle = 0) {
  BarLayoutFace face;
  face.barCount = count;
  face.barDistance = distance;
  face.positionType = type;
  face.fitFullWidth = fitFull;
  face.angle = angle;
  face.ownDiameter = diameter;
  return face;
}

// A face that already holds bars of the given diameter at the points.
BarLayoutFace WithBars(BarLayoutFace face, const QList<TPoint>& points, double diameter) {
  face.barPoints = points;
  face.barDiameters = QList<double>(points.size(), diameter);
  return face;
}

BarLayoutGroup Group(BarLayoutShape shape, BarLayoutPlacement placement, double width, double depth,
                     double sectionWidth = 300, double sectionHeight = 500) {
  BarLayoutGroup group;
  group.shape = shape;
  group.placement = placement;
  group.width = width;
  group.depth = depth;
  group.sectionWidth = sectionWidth;
  group.sectionHeight = sectionHeight;
  return group;
}

const BarLayoutFace kNoBars = Face(0, 100, 0);


TEST(LongitudinalBarGeometryTest, RowPositions) {
  const BarLayoutGroup rectAt0 = Group(BarLayoutShape::Rectangle, BarLayoutPlacement::ReferencePoint, 300, 500);
  BarLayoutGroup rectCover = Group(BarLayoutShape::Rectangle, BarLayoutPlacement::CoverPoints, 0, 0);
  rectCover.coverPointBL = {40, 40};
  rectCover.coverPointTR = {40, 40};
  const BarLayoutGroup rectCentred = Group(BarLayoutShape::Rectangle, BarLayoutPlacement::CenterPoint, 200, 400);
  const BarLayoutGroup lineCentred = Group(BarLayoutShape::Line, BarLayoutPlacement::CenterPoint, 200, 0);
  const BarLayoutGroup lineAt0 = Group(BarLayoutShape::Line, BarLayoutPlacement::ReferencePoint, 300, 100);
  BarLayoutGroup lineFromBottomRight = Group(BarLayoutShape::Line, BarLayoutPlacement::CoverPoints, 0, 0);
  lineFromBottomRight.coverPointBL = {40, 40};
  lineFromBottomRight.coverPointTR = {40, 40};
  lineFromBottomRight.startCorner = BarLayoutCorner::BottomRight;
  const BarLayoutGroup squareCentred = Group(BarLayoutShape::Line, BarLayoutPlacement::CenterPoint, 200, 200);
  BarLayoutFace firstBarLarger = Face(5, 100, 16);
  firstBarLarger.barDiameters = {32};
  firstBarLarger.barPoints = {{0, 0}};

  const struct {
    const char* name;
    BarLayoutGroup group;
    BarLayoutFace face;
    bool topRow;
    QList<TPoint> expected;
  } cases[] = {
      // Box 300 wide, 16 mm bars at 100 centres: the fourth bar would end at 316 > 300.
      {"centres", rectAt0, Face(5, 100, 16), false, {{8, 8}, {108, 8}, {208, 8}}},
      // Full width: S = Round((300 - 8 - 8) / 2) = 142.
      {"centres full width", rectAt0, Face(5, 100, 16, bpt_EqualCenters, true), false, {{8, 8}, {150, 8}, {292, 8}}},
      // Clear gaps of 100: centres 8, 8 + 8 + 100 + 8 = 124, 240.
      {"clear gaps", rectAt0, Face(5, 100, 16, bpt_EqualDistance), false, {{8, 8}, {124, 8}, {240, 8}}},
      // Full width: S = Round((300 - 3 x 16) / 2) = 126, centres 8, 150, 292.
      {"clear gaps full width", rectAt0, Face(5, 100, 16, bpt_EqualDistance, true), false,
       {{8, 8}, {150, 8}, {292, 8}}},
      // A present 32 mm bar keeps its size: c1 = 16, then 116 and 216; its centre 16 up.
      {"present bar keeps its size", rectAt0, firstBarLarger, false, {{16, 16}, {116, 8}, {216, 8}}},
      // Cover box (40, 40) to (260, 460): bottom row from (40, 40), the top row hangs below y 460.
      {"cover bottom", rectCover, Face(2, 100, 16), false, {{48, 48}, {148, 48}}},
      {"cover top", rectCover, Face(2, 100, 16), true, {{48, 452}, {148, 452}}},
      // Box 200 wide centred on 300: bars 8..176 across, row start Round((300 - 176) / 2) = 62.
      {"centred row", rectCentred, Face(3, 80, 16), false, {{70, 58}, {150, 58}, {230, 58}}},
      // Full-width line centred: S = Round((200 - 16) / 2) = 92, first centre at
      // (300 - 184) / 2 = 58, centres at half the height 250.
      {"centred line full width", lineCentred, Face(3, 80, 16, bpt_EqualCenters, true), false,
       {{58, 250}, {150, 250}, {242, 250}}},
      // A line with one bar is not turned.
      {"one bar not turned", lineAt0, Face(1, 100, 16, bpt_EqualCenters, false, 30), false, {{8, 8}}},
      // Turned 30 degrees about bar 1: (8, 8) + 100 x (cos 30, sin 30) = (94.6, 58) -> (95, 58).
      {"turned line", lineAt0, Face(2, 100, 16, bpt_EqualCenters, false, 30), false, {{8, 8}, {95, 58}}},
      // Cover box (40, 40) to (260, 460) started at its bottom-right corner (260, 40):
      // (268, 48) and (368, 48), bar 2 turned 180 degrees about bar 1 to (168, 48).
      {"line from the bottom-right corner", lineFromBottomRight, Face(2, 100, 16, bpt_EqualCenters, false, 180), false,
       {{268, 48}, {168, 48}}},
      // Centred line at 90 degrees over the box's 200 height: laid out across as
      // (58, 250), (150, 250), (242, 250), then every bar turned about the centre (150, 250).
      {"centred line turned about the centre", squareCentred, Face(3, 80, 16, bpt_EqualCenters, true, 90), false,
       {{150, 158}, {150, 250}, {150, 342}}},
      // Turned -90: bar 2 goes straight down from bar 1.
      {"turned down", lineAt0, Face(2, 50, 16, bpt_EqualCenters, false, -90), false, {{8, 8}, {8, -42}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const BarLayoutResult r = LayoutBarRow(c.group, c.face, c.topRow, kNoBars, kNoBars, kNoBars);
    EXPECT_EQ(r.points, c.expected);
  }
}

TEST(LongitudinalBarGeometryTest, LineLengthAtAnAngle) {
  // Box 300 x 100 at 30 degrees: 300 tan 30 = 173.2 > 100, so the line leaves
  // through the top: sqrt(100^2 + (100 / tan 30)^2) = 200.
  EXPECT_NEAR(BarRowLength(true, 30, 300, 100), 200, 1e-9);
  // At 10 degrees it leaves through the right side: 300 / cos 10 = 304.63.
  EXPECT_NEAR(BarRowLength(true, 10, 300, 100), 304.6280, 1e-4);
  EXPECT_DOUBLE_EQ(BarRowLength(true, 90, 300, 100), 100);
  EXPECT_DOUBLE_EQ(BarRowLength(true, -270, 300, 100), 100);
  EXPECT_DOUBLE_EQ(BarRowLength(true, 540, 300, 100), 300);
  EXPECT_DOUBLE_EQ(BarRowLength(false, 30, 300, 100), 300);  // a rectangle's row ignores the angle
}

TEST(LongitudinalBarGeometryTest, TopRowOfARectangleSitsAboveTheSideColumns) {
  const BarLayoutGroup group = Group(BarLayoutShape::Rectangle, BarLayoutPlacement::ReferencePoint, 300, 500);
  const BarLayoutFace top = Face(3, 142, 16, bpt_EqualCenters, true);
  const BarLayoutFace bottom = WithBars(Face(3, 100, 16), {{8, 8}, {150, 8}, {292, 8}}, 16);
  // Left column's last bar at y 308, 100 centres: top row line at 308 + 100 + 8 = 416, centres at 408.
  const BarLayoutFace left = WithBars(Face(3, 100, 16), {{8, 108}, {8, 208}, {8, 308}}, 16);
  // Right column at clear gaps of 100: 208 + 8 + 100 + 16 = 332 is lower, so the left one wins.
  const BarLayoutFace right = WithBars(Face(3, 100, 16, bpt_EqualDistance), {{292, 108}, {292, 208}}, 16);
  EXPECT_EQ(LayoutBarRow(group, top, true, left, right, bottom).points,
            (QList<TPoint>{{8, 408}, {150, 408}, {292, 408}}));
  // A full-width left column puts the row at the top of the box: 0 + 500.
  BarLayoutFace fullLeft = left;
  fullLeft.fitFullWidth = true;
  EXPECT_EQ(LayoutBarRow(group, top, true, fullLeft, kNoBars, bottom).points.first(), (TPoint{8, 492}));
  // No columns: one left spacing above the bottom row's first bar, 8 + 100 + 8 = 116.
  EXPECT_EQ(LayoutBarRow(group, top, true, Face(3, 100, 16), kNoBars, bottom).points.first(), (TPoint{8, 108}));
  // ... or a clear gap of 100 over it: 8 + 8 + 100 + 16 = 132.
  EXPECT_EQ(LayoutBarRow(group, top, true, Face(3, 100, 16, bpt_EqualDistance), kNoBars, bottom).points.first(),
            (TPoint{8, 124}));
}

TEST(LongitudinalBarGeometryTest, ColumnPositions) {
  const BarLayoutGroup group = Group(BarLayoutShape::Rectangle, BarLayoutPlacement::ReferencePoint, 300, 500);
  const BarLayoutFace rows = Face(3, 100, 16);
  const BarLayoutFace bottomBars = WithBars(rows, {{8, 8}, {108, 8}, {208, 8}}, 16);

  // Depth 500, corner slots 16 (top) and 16 (bottom) then own 16 mm bars at 100:
  // far faces 16, 116, ..., 416 fit, 516 does not: 5 slots, 3 own bars.
  // From the bottom corner centre 8: 108, 208, 308.
  EXPECT_EQ(LayoutBarColumn(group, Face(5, 100, 16), false, rows, rows).points,
            (QList<TPoint>{{8, 108}, {8, 208}, {8, 308}}));
  // Without top bars only the bottom corner counts: 4 own bars, N = 5; full width
  // spacing Round((500 - 8 - 8) / 4) = 121 from 8: 129, 250, 371, 492.
  EXPECT_EQ(LayoutBarColumn(group, Face(5, 100, 16, bpt_EqualCenters, true), false, Face(0, 100, 16), rows).points,
            (QList<TPoint>{{8, 129}, {8, 250}, {8, 371}, {8, 492}}));
  // Clear gaps of 100 from the top of the corner bar at 16: 16 + 100 + 8 = 124, then 240, 356.
  EXPECT_EQ(LayoutBarColumn(group, Face(5, 100, 16, bpt_EqualDistance), false, rows, rows).points,
            (QList<TPoint>{{8, 124}, {8, 240}, {8, 356}}));
  // The column never holds more than its own BarCount.
  EXPECT_EQ(LayoutBarColumn(group, Face(2, 100, 16), false, rows, rows).count(), 2);
  EXPECT_EQ(LayoutBarColumn(group, Face(0, 100, 16), false, rows, rows).count(), 0);
  EXPECT_EQ(LayoutBarColumn(group, Face(std::numeric_limits<std::int32_t>::max(), 100, 16), false, rows, rows).count(),
            3);

  // Right column from the bottom row's last bar (208, 8) + (8, -8) = (216, 0), upwards.
  EXPECT_EQ(LayoutBarColumn(group, Face(5, 100, 16), true, rows, bottomBars).points,
            (QList<TPoint>{{208, 108}, {208, 208}, {208, 308}}));
  // A top row reaching further right starts the column at its last bar, (208, 492) + (8, 8), downwards.
  const BarLayoutFace topBars = WithBars(rows, {{8, 492}, {208, 492}}, 16);
  const BarLayoutFace oneBottomBar = WithBars(rows, {{8, 8}}, 16);
  EXPECT_EQ(LayoutBarColumn(group, Face(5, 100, 16), true, topBars, oneBottomBar).points,
            (QList<TPoint>{{208, 392}, {208, 292}, {208, 192}}));

  // Cover points (40, 40) and (40, 40) in 300 x 500: right column from (260, 40), 420 long.
  BarLayoutGroup cover = Group(BarLayoutShape::Rectangle, BarLayoutPlacement::CoverPoints, 0, 0);
  cover.coverPointBL = {40, 40};
  cover.coverPointTR = {40, 40};
  EXPECT_EQ(LayoutBarColumn(cover, Face(5, 100, 16), true, rows, rows).points,
            (QList<TPoint>{{252, 148}, {252, 248}, {252, 348}}));
}

TEST(LongitudinalBarGeometryTest, RingPositions) {
  // Ring of diameter 300 with 20 mm bars: R' = 150 - 10 = 140, C = 2 pi 140 = 879.6.
  // At 100 centres the ninth bar ends at 820, a tenth would end at 920.
  const BarLayoutGroup ring = Group(BarLayoutShape::Circle, BarLayoutPlacement::ReferencePoint, 0, 300);
  const BarLayoutResult r = LayoutBarRing(ring, Face(12, 100, 20));
  ASSERT_EQ(r.count(), 9);
  // Centre (150, 150). Bar 2: theta = 100 x 360 / 879.6 = 40.93 degrees,
  // (140 sin, 140 cos) = (91.7, 105.8) -> (92, 106); bar 3 at 81.85 degrees: (138.6, 19.8) -> (139, 20).
  EXPECT_EQ(r.points[0], (TPoint{150, 290}));
  EXPECT_EQ(r.points[1], (TPoint{242, 256}));
  EXPECT_EQ(r.points[2], (TPoint{289, 170}));
  EXPECT_NEAR(r.bendAngles[1], 40.926, 1e-3);
  EXPECT_EQ(LayoutBarRing(ring, Face(4, 100, 20)).count(), 4);

  // Full width, 4 bars: S = Round(879.6 / 4) = 220, 90.04 degrees apart.
  const BarLayoutResult full = LayoutBarRing(ring, Face(4, 100, 20, bpt_EqualCenters, true));
  EXPECT_EQ(full.points, (QList<TPoint>{{150, 290}, {290, 150}, {150, 10}, {10, 150}}));

  // By cover points (50, 50) and (50, 50) in 300 x 500: w 200, h 400, R = 100 about (150, 250).
  BarLayoutGroup cover = Group(BarLayoutShape::Circle, BarLayoutPlacement::CoverPoints, 0, 0);
  cover.coverPointBL = {50, 50};
  cover.coverPointTR = {50, 50};
  EXPECT_EQ(LayoutBarRing(cover, Face(1, 100, 20)).points, (QList<TPoint>{{150, 340}}));

  // Bars wider than the ring leave no circle for their centres: no bars, no division by zero.
  const BarLayoutGroup tiny = Group(BarLayoutShape::Circle, BarLayoutPlacement::CenterPoint, 0, 20);
  EXPECT_EQ(LayoutBarRing(tiny, Face(4, 100, 20)).count(), 0);
  EXPECT_EQ(LayoutBarRing(Group(BarLayoutShape::Circle, BarLayoutPlacement::CenterPoint, 0, 10), Face(4, 100, 20))
                .count(),
            0);
}

TEST(LongitudinalBarGeometryTest, FitCountEndsForEveryInput) {
  const auto d16 = [](int) { return 16.0; };
  const auto d0 = [](int) { return 0.0; };
  const struct {
    const char* name;
    double length;
    std::int32_t distance;
    BarPositionTypeSet type;
    int maxCount;
    bool sized;
    int expected;
  } cases[] = {
      {"fits three", 300, 100, bpt_EqualCenters, 5, true, 3},
      {"last bar ends on the length", 216, 100, bpt_EqualCenters, 5, true, 3},
      {"zero spacing at centres", 300, 0, bpt_EqualCenters, 5, true, 1},
      {"negative spacing at centres", 300, -50, bpt_EqualCenters, 5, true, 1},
      {"clear gap cancels the bar", 300, -16, bpt_EqualDistance, 5, true, 1},
      {"touching bars", 300, 0, bpt_EqualDistance, 50, true, 18},  // 300 / 16 = 18.75
      {"no size, no gap", 300, 0, bpt_EqualDistance, 5, false, 1},
      {"no size, no spacing", 300, 0, bpt_EqualCenters, 5, false, 1},
      {"at most BarCount over a huge length", 1e12, 1, bpt_EqualCenters, 3, false, 3},
      {"BarCount 0", 300, 100, bpt_EqualCenters, 0, true, 0},
      {"negative BarCount", 300, 100, bpt_EqualCenters, -2, true, 0},
      {"no length", 0, 100, bpt_EqualCenters, 5, true, 0},
      {"bar wider than the length", 10, 100, bpt_EqualCenters, 5, true, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const int n = c.sized ? BarFitCount(c.length, c.distance, c.type, c.maxCount, d16)
                          : BarFitCount(c.length, c.distance, c.type, c.maxCount, d0);
    EXPECT_EQ(n, c.expected);
  }
  // The layouts built on the count end too.
  const BarLayoutGroup rect = Group(BarLayoutShape::Rectangle, BarLayoutPlacement::ReferencePoint, 300, 500);
  EXPECT_EQ(LayoutBarRow(rect, Face(1000, 0, 0), false, kNoBars, kNoBars, kNoBars).count(), 1);
  EXPECT_EQ(LayoutBarColumn(rect, Face(1000, 0, 0, bpt_EqualDistance), false, kNoBars, kNoBars).count(), 1);
  EXPECT_EQ(LayoutBarRing(Group(BarLayoutShape::Circle, BarLayoutPlacement::CenterPoint, 0, 300), Face(1000, -5, 0))
                .count(),
            1);
}

TEST(LongitudinalBarGeometryTest, RoundingHalvesToEven) {
  EXPECT_EQ(BarLayoutRound(2.5), 2);
  EXPECT_EQ(BarLayoutRound(3.5), 4);
  EXPECT_EQ(BarLayoutRound(-2.5), -2);
  EXPECT_EQ(BarLayoutRound(1e300), 2147483647);
  EXPECT_EQ(BarLayoutRound(std::numeric_limits<double>::quiet_NaN()), 0);
}

}  // namespace bar_geometry_test
