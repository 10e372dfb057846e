/*
 * Checks the geometry of lines, polygons, result lines and plane points against values worked out
 * by hand. The line tests build short-lived lines through one helper and cover crossings,
 * projections, sides, angles and transforms, including lines of no length, which must give
 * ordinary numbers. The result line test adds its points first and recalculates before it reads
 * the extreme marks. The last test takes a plane point through a duplicate and through XML after
 * registering the graphics classes.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "GeometryTestSupport.h"
#include "VeskGraphicsRegistration.h"
#include "VeskLine.h"
#include "VeskMaths.h"
#include "VeskReadObject.h"
#include "VeskXMLWriter.h"

namespace {

using geometry_test::P;

VeskLineClass L(TPoint3D a, TPoint3D b) { return VeskLineClass(nullptr, a, b); }

// The tolerance holds for each axis by itself, not for the distance between the points, so a
// failure names the coordinate that is off.
void ExpectLinePoint(const TPoint3D& got, const TPoint3D& want, double tolerance = 1e-4) {
  EXPECT_NEAR(got.X, want.X, tolerance);
  EXPECT_NEAR(got.Y, want.Y, tolerance);
  EXPECT_NEAR(got.Z, want.Z, tolerance);
}

TEST(Line, Intersections) {
  struct Case {
    const char* what;
    TPoint3D a1, a2, b1, b2;
    // The limit for parallel lines lies between the rows at 0.5 and 2 degrees. At 2 degrees the
    // other line starts 1 above this one and falls to it at X = 1 / tan(2°), about 28.6.
    bool meets;
    // Read only where meets is true. For skew lines it lies on the line the method is called on,
    // so the skew row expects Z 0 and not 3.
    TPoint3D at;
  } cases[] = {
      {"right angle in plan", P(0, 0), P(10, 0), P(5, -5), P(5, 5), true, P(5, 0)},
      {"oblique, outside both segments", P(0, 0), P(1, 1), P(10, 0), P(11, -1), true, P(5, 5)},
      {"parallel", P(0, 0), P(10, 0), P(0, 5), P(10, 5), false, {}},
      {"collinear", P(0, 0), P(10, 0), P(20, 0), P(30, 0), false, {}},
      {"half a degree apart counts as parallel", P(0, 0), P(100, 0), P(0, 1),
       P(100, 1 + 100 * std::tan(0.5 * M_PI / 180)), false, {}},
      {"two degrees apart meets", P(0, 0), P(100, 0), P(0, 1), P(100, 1 - 100 * std::tan(2 * M_PI / 180)), true,
       P(1 / std::tan(2 * M_PI / 180), 0)},
      {"skew lines: the point lies on this line", P(0, 0, 0), P(10, 0, 0), P(5, -5, 3), P(5, 5, 3), true, P(5, 0, 0)},
      {"this line of no length", P(3, 3), P(3, 3), P(0, 0), P(10, 10), false, {}},
      {"other line of no length", P(0, 0), P(10, 0), P(5, 5), P(5, 5), false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Set afresh for each row to a value that no row expects, so that a write by a call that finds
    // no crossing is noticed.
    TPoint3D q{-99, -99, -99};
    EXPECT_EQ(L(c.a1, c.a2).IntersectionWithLine(L(c.b1, c.b2), q), c.meets);
    // The tolerance is wider here because in the 2 degree row an error in height grows about 28.6
    // times along X.
    if (c.meets)
      ExpectLinePoint(q, c.at, 1e-2);
    else
      ExpectLinePoint(q, P(-99, -99, -99));  // left as it was
    EXPECT_FALSE(std::isnan(q.X) || std::isnan(q.Y) || std::isnan(q.Z));
  }
}

// The crossing at X = 15 lies beyond this line's end at 10. It is refused between two segments and
// accepted where this line counts as infinite.
TEST(Line, SegmentIntersectionsNeedThePointOnTheSegments) {
  TPoint3D q;
  const VeskLineClass a = L(P(0, 0), P(10, 0));
  EXPECT_TRUE(a.LineSegmentIntersectionWithLineSegment(L(P(5, -5), P(5, 5)), q, 1e-6));
  EXPECT_FALSE(a.LineSegmentIntersectionWithLineSegment(L(P(15, -5), P(15, 5)), q, 1e-6));
  // Infinite this line, the other as a segment.
  EXPECT_TRUE(a.IntersectionWithLineSegment(L(P(15, -5), P(15, 5)), q, 1e-6));
  ExpectLinePoint(q, P(15, 0));
  // The infinite line would cross at (5, 0), but the other segment runs only from Y = 1 to 5.
  EXPECT_FALSE(a.IntersectionWithLineSegment(L(P(5, 1), P(5, 5)), q, 1e-6));
}

TEST(Line, ProjectionsAndDistances) {
  const VeskLineClass x = L(P(0, 0), P(10, 0));
  struct Case {
    TPoint3D pt;
    TPoint3D foot;
    // Beyond an end the distance is taken to that end: (13, 4) is 3 past it and 4 beside it, which
    // gives 5, while the infinite line is 4 away.
    double fromSegment;
    double fromLine;
    double along;
  } cases[] = {
      {P(5, 3), P(5, 0), 3, 3, 5},
      {P(13, 4), P(13, 0), 5, 4, 13},
      {P(-5, 2), P(-5, 0), std::sqrt(29.0), 2, -5},
      {P(0, 0), P(0, 0), 0, 0, 0},
      {P(10, -7), P(10, 0), 7, 7, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.pt.X << "," << c.pt.Y);
    ExpectLinePoint(x.PointProjectionOnLine(c.pt), c.foot);
    EXPECT_NEAR(x.PointDistanceFromLineSegment(c.pt), c.fromSegment, 1e-5);
    EXPECT_NEAR(x.PointDistanceFromLine(c.pt), c.fromLine, 1e-5);
    EXPECT_NEAR(x.PointDistanceAlongLine(c.pt), c.along, 1e-5);
  }
}

TEST(Line, DegenerateLinesGiveNumbersNotNaN) {
  // With equal ends there is no direction to divide by. The projection falls back to the common
  // point, and distances are taken to it: from (2, 2) to (5, 6) is 3 by 4, so 5.
  const VeskLineClass point = L(P(2, 2), P(2, 2));
  EXPECT_FALSE(point.valid());
  ExpectLinePoint(point.PointProjectionOnLine(P(5, 6)), P(2, 2));
  EXPECT_NEAR(point.PointDistanceFromLine(P(5, 6)), 5, 1e-6);
  EXPECT_EQ(point.PointDistanceAlongLine(P(5, 6)), 0);
  EXPECT_NEAR(point.PointDistanceFromLineSegment(P(5, 6)), 5, 1e-6);
  // Without a direction the offset gives the zero point, not the line's own point.
  ExpectLinePoint(point.PointOnDistanceFromLine(P(5, 6), 3), P(0, 0));
  EXPECT_EQ(point.AngleXY(L(P(0, 0), P(1, 0))), 0);
  EXPECT_FALSE(point.OnLine(P(2, 2), 1e-6));
}

TEST(Line, SideAndOffsetAndMirror) {
  const VeskLineClass x = L(P(0, 0), P(10, 0));
  EXPECT_TRUE(x.OnLineLeft(P(5, 1)));
  EXPECT_FALSE(x.OnLineLeft(P(5, -1)));
  EXPECT_FALSE(x.OnLineLeft(P(5, 0)));
  // Left is seen from the first point towards the second, so turning the line round swaps its
  // sides. A point on the line is not left of it.
  EXPECT_TRUE(L(P(10, 0), P(0, 0)).OnLineLeft(P(5, -1)));
  // A positive distance goes to the left: up from a line along X, towards negative X from a line
  // along Y.
  ExpectLinePoint(x.PointOnDistanceFromLine(P(4, 0), 2), P(4, 2));
  ExpectLinePoint(L(P(0, 0), P(0, 10)).PointOnDistanceFromLine(P(0, 4), 2), P(-2, 4));
  ExpectLinePoint(x.MirrorPoint(P(3, 4), 1e-6), P(3, -4));
  ExpectLinePoint(x.MirrorPoint(P(3, 0), 1e-6), P(3, 0));
}

TEST(Line, OnLineAndSegment) {
  const VeskLineClass d = L(P(0, 0, 0), P(10, 10, 10));
  EXPECT_TRUE(d.OnLine(P(20, 20, 20), 1e-4));
  EXPECT_FALSE(d.OnLineSegment(P(20, 20, 20), 1e-4));
  EXPECT_TRUE(d.OnLineSegment(P(5, 5, 5), 1e-4));
  // In plan this point is on the diagonal, so only the Z coordinate can make the check fail.
  EXPECT_FALSE(d.OnLine(P(5, 5, 6), 1e-4));
}

TEST(Line, AnglesAndParallels) {
  EXPECT_NEAR(L(P(0, 0), P(10, 0)).AngleXY(L(P(0, 0), P(0, 10))), 90, 1e-9);
  // The expected values are 180 minus the angle between the two directions, as at the joint of two
  // members: going straight on gives 180, and the line in the next check, turned by 135, gives 45.
  EXPECT_NEAR(L(P(0, 0), P(10, 0)).AngleXY(L(P(10, 0), P(20, 0))), 180, 1e-9);
  EXPECT_NEAR(L(P(0, 0), P(10, 0)).AngleXY(L(P(10, 10), P(0, 0))), 45, 1e-6);
  EXPECT_DOUBLE_EQ(VeskLineClass::AngleWithXAxis(P(1, 1), P(1, 5)), 90);
  EXPECT_DOUBLE_EQ(VeskLineClass::AngleWithXAxis(P(1, 1), P(-3, 1)), 180);
  // Opposite directions still count as parallel. A rise of 1 in 10, about 5.7 degrees, is too much
  // for a tolerance of 1.
  EXPECT_TRUE(L(P(0, 0), P(10, 0)).IsLineParallelWith(L(P(0, 5), P(-10, 5)), 1));
  EXPECT_FALSE(L(P(0, 0), P(10, 0)).IsLineParallelWith(L(P(0, 5), P(10, 6)), 1));
}

TEST(Line, Transforms) {
  VeskLineClass l = L(P(1, 0, 0), P(2, 0, 0));
  // Each step works on the result of the one before, so the order of the calls matters: the
  // quarter turn puts both points on the Y axis, which the next turn leaves in place.
  l.RotateZ(P(0, 0), 90);
  ExpectLinePoint(l.p1(), P(0, 1, 0));
  ExpectLinePoint(l.p2(), P(0, 2, 0));
  l.RotateY(P(0, 0, 0), 90);  // the points lie on the axis
  ExpectLinePoint(l.p1(), P(0, 1, 0));
  l.Translate(P(1, 1, 1));
  ExpectLinePoint(l.p2(), P(1, 3, 1));
  VeskLineClass copy(nullptr);
  l.PastePropertiesTo(&copy, false);
  ExpectLinePoint(copy.p1(), l.p1());
}

// The result means a shared area, not just crossing edges: a square wholly inside the other
// counts, a common edge or corner does not. Each pair is tried both ways round, as the order must
// not matter.
TEST(Polygons, OverlapTests) {
  const TPointArray square{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  struct Case {
    const char* what;
    TPointArray other;
    bool overlap;
  } cases[] = {
      {"shares one edge", {{10, 0}, {20, 0}, {20, 10}, {10, 10}}, false},
      {"touches at a corner", {{10, 10}, {20, 10}, {20, 20}, {10, 20}}, false},
      {"inside", {{2, 2}, {8, 2}, {8, 8}, {2, 8}}, true},
      {"around", {{-5, -5}, {15, -5}, {15, 15}, {-5, 15}}, true},
      {"crossing rectangle", {{-5, 4}, {15, 4}, {15, 6}, {-5, 6}}, true},
      {"apart", {{20, 20}, {30, 20}, {30, 30}, {20, 30}}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(PolygonEdgesIntersect(square, c.other), c.overlap);
    EXPECT_EQ(PolygonEdgesIntersect(c.other, square), c.overlap);
  }
  EXPECT_TRUE(PointStrictlyInPolygon({5, 5}, square));
  EXPECT_FALSE(PointStrictlyInPolygon({0, 0}, square));
  EXPECT_FALSE(PointStrictlyInPolygon({5, 0}, square));
  EXPECT_FALSE(PointStrictlyInPolygon({15, 5}, square));
}

TEST(ResultLine, ExtremesAndInterpolation) {
  VeskResultLineClass line(nullptr);
  const float values[] = {0, 1, 2, 3, 4, 5, 4, 3, 2, 1, 0};
  // Points are added from index 0 but read from 1, so the peak of 5 at distance 500 is result
  // point 6.
  for (int i = 0; i < 11; ++i) line.CreateAndAddInitialPlanePoint(TPointF{float(i * 100), values[i]});
  line.Recalculate();
  ASSERT_EQ(line.numberOfResultPoints(), 11);
  for (int i = 1; i <= 11; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(line.GetResultPoint(i)->isMaxMin(), i == 6);
  }
  EXPECT_TRUE(line.GetResultPoint(6)->isMin());  // a peak
  EXPECT_FALSE(line.GetResultPoint(6)->isMax());

  // Halfway between 5 at 500 and 4 at 600. Outside the first and last point the value is 0, not
  // that of the nearest end.
  EXPECT_NEAR(line.GetValueAtDistance(550), 4.5, 1e-4);
  EXPECT_EQ(line.GetValueAtDistance(-1), 0);
  EXPECT_EQ(line.GetValueAtDistance(1001), 0);

  VeskResultLineClass jump(nullptr);
  for (TPointF p : {TPointF{0, 1}, TPointF{100, 1}, TPointF{100, 5}, TPointF{200, 5}})
    jump.CreateAndAddInitialPlanePoint(p);
  // Two points share distance 100, and the value of the earlier one is given.
  EXPECT_EQ(jump.GetValueAtDistance(100), 1);
  jump.Recalculate();
  EXPECT_TRUE(jump.GetResultPoint(1)->isMaxMin());  // ends that are not 0
  EXPECT_TRUE(jump.GetResultPoint(4)->isMaxMin());
}

TEST(PlanePoint, SnapshotAndXML) {
  RegisterGraphicsClasses();
  PlanePointClass point(nullptr);
  // Both numbers are exact in binary, so the text and the values read back can be compared without
  // a tolerance.
  point.setPoint(TPointF{12.5f, -3.25f});
  auto copy = point.Duplicate(nullptr);
  EXPECT_EQ(static_cast<PlanePointClass*>(copy.get())->point(), (TPointF{12.5f, -3.25f}));

  VeskXMLWriter writer;
  writer.StartDocument();
  point.SaveToXML(writer);
  writer.EndDocument();
  EXPECT_TRUE(writer.text().contains(QStringLiteral("<PointData X=\"12.5\" Y=\"-3.25\"/>"))) << writer.text().toStdString();
  auto reader = ParseModelStream(writer.ToUtf16LE(), nullptr, nullptr, nullptr, nullptr, QString());
  ASSERT_TRUE(reader && reader->topObject());
  EXPECT_EQ(static_cast<PlanePointClass*>(reader->topObject())->point(), (TPointF{12.5f, -3.25f}));
}

}  // namespace
