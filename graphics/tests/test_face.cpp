/*
 * Exercises a face, an ordered list of points forming an outline, through its geometry, and checks
 * the results against hand-worked coordinates. Point order carries meaning: it sets the winding,
 * the sign of the normal and the edge numbers, and a face counts as closed only when its first
 * point is repeated at the end. Hole, dummy and locked marks on single points change what the
 * geometry takes into account, so several tests set them and follow them through. Point and edge
 * numbers start at 1, while the tables of expected values start at 0.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "VeskFace.h"
#include "GeometryTestSupport.h"
#include "VeskGraphicsRegistration.h"
#include "VeskLine.h"
#include "VeskMaths.h"
#include "VeskReadObject.h"
#include "VeskXMLWriter.h"

namespace {

using geometry_test::P;

// Appends in the order given and does not close the outline; a caller wanting a closed face
// repeats the first point itself.
void AddPoints(VeskFaceClass& face, std::initializer_list<TPoint3D> points) {
  for (const TPoint3D& p : points) face.CreateAndAddFacePoint(p);
}

// The checks are non-fatal, so a mismatch in X still reports Y and Z. The tolerance absorbs
// rounding from the sines, cosines and square roots behind many results.
void ExpectPoint(const TPoint3D& got, const TPoint3D& want, double tolerance = 1e-4) {
  EXPECT_NEAR(got.X, want.X, tolerance);
  EXPECT_NEAR(got.Y, want.Y, tolerance);
  EXPECT_NEAR(got.Z, want.Z, tolerance);
}

// A closed 10 x 10 square, counter-clockwise.
struct SquareFace : testing::Test {
  // Google Test builds a new fixture for each test, so a test that changes the square, as the
  // merge does, cannot affect the others.
  VeskFaceClass square{nullptr};
  void SetUp() override { AddPoints(square, {P(0, 0), P(10, 0), P(10, 10), P(0, 10), P(0, 0)}); }
};

TEST(Face, NewFaceDefaults) {
  VeskFaceClass face(nullptr);
  EXPECT_EQ(face.faceType(), fct_For23D);
  EXPECT_EQ(int(face.faceType()), 2);
  EXPECT_EQ(face.faceMaterialType(), fmt_NotDef);
  EXPECT_EQ(int(face.faceMaterialType()), 52);
  EXPECT_EQ(face.numberOfFacePoints(), 0);
  // (1, 1, 1) is the fallback when no plane can be found. It is not of unit length, unlike the
  // computed normals below.
  ExpectPoint(face.GetNormal(), P(1, 1, 1));
  EXPECT_EQ(face.GetFacePoint(0), nullptr);
  EXPECT_EQ(face.FindPointAtMaxY(), nullptr);
  ExpectPoint(face.GetCentrePoint(), P(0, 0, 0));
  EXPECT_EQ(face.MinimumPointDistance(TPoint{1, 1}), VeskMaxDouble);
  // With no points to measure, the answer is a huge value rather than 0. It is 2 to the power 63,
  // which a double holds exactly, so exact equality works.
  EXPECT_EQ(face.FindClosestDistance(face), 9.223372036854775808e18);
  EXPECT_FALSE(face.FaceIsClockwise());
}

TEST(Face, Normals) {
  struct Case {
    const char* what;
    std::vector<TPoint3D> points;
    bool lockAll;
    TPoint3D normal;
  } cases[] = {
      {"counter-clockwise in plan", {P(0, 0), P(10, 0), P(10, 10), P(0, 10)}, false, P(0, 0, 1)},
      {"clockwise in plan", {P(0, 0), P(0, 10), P(10, 10), P(10, 0)}, false, P(0, 0, -1)},
      {"in the X-Z plane", {P(0, 0, 0), P(10, 0, 0), P(10, 0, 10)}, false, P(0, -1, 0)},
      {"collinear points", {P(0, 0), P(5, 0), P(10, 0)}, false, P(1, 1, 1)},
      {"two points", {P(0, 0), P(5, 5)}, false, P(1, 1, 1)},
      {"every point locked", {P(0, 0), P(10, 0), P(10, 10)}, true, P(1, 1, 1)},
  };
  // The sign follows the winding by the right-hand rule. In the X-Z case the edges (10, 0, 0) and
  // (0, 0, 10) have the cross product (0, -100, 0), which scales to (0, -1, 0).
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    VeskFaceClass face(nullptr);
    for (const TPoint3D& p : c.points) face.CreateAndAddFacePoint(p)->setLocked(c.lockAll);
    ExpectPoint(face.GetNormal(), c.normal);
  }
  // Hole and slit points do not count.
  VeskFaceClass face(nullptr);
  AddPoints(face, {P(0, 0), P(10, 0)});
  // Were this point counted, it would complete a plane with the first two and give (0, -1, 0). The
  // fallback holds until a third ordinary point arrives.
  face.CreateAndAddFacePoint(P(10, 0, 10))->setIsHole(true);
  face.CreateAndAddFacePoint(P(0, 0, 10))->setDummy(true);
  ExpectPoint(face.GetNormal(), P(1, 1, 1));
  face.CreateAndAddFacePoint(P(0, 10));
  ExpectPoint(face.GetNormal(), P(0, 0, 1));
}

TEST_F(SquareFace, CutByLine) {
  struct Case {
    const char* what;
    TPoint3D a, b;
    // True keeps what lies to the left when looking from a to b, false what lies to the right.
    bool side;
    // The return value tells only whether the outline was split. It is false both for wholly kept
    // and wholly dropped, so a caller has to look at the result's points to tell these apart.
    bool cut;
    std::vector<TPoint3D> kept;
  } cases[] = {
      {"left half", P(5, -1), P(5, 11), true, true, {P(0, 0), P(5, 0), P(5, 10), P(0, 10), P(0, 0)}},
      {"right half", P(5, -1), P(5, 11), false, true, {P(5, 0), P(10, 0), P(10, 10), P(5, 10), P(5, 0)}},
      {"wholly kept", P(20, -1), P(20, 11), true, false, {P(0, 0), P(10, 0), P(10, 10), P(0, 10), P(0, 0)}},
      {"wholly dropped", P(20, -1), P(20, 11), false, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    VeskFaceClass result(nullptr);
    EXPECT_EQ(square.CutByLine(VeskLineClass(nullptr, c.a, c.b), c.side, result), c.cut);
    // Fatal on purpose: with fewer points than expected, the loop below could dereference a null
    // point.
    ASSERT_EQ(result.numberOfFacePoints(), int(c.kept.size()));
    for (int i = 0; i < int(c.kept.size()); ++i) ExpectPoint(result.GetFacePoint(i + 1)->point(), c.kept[size_t(i)]);
  }
}

// All four corner pairs are equally close, at the square root of 32, and the pair (0, 0) and (4,
// 4) is taken. The 16 points are the 5 of the outline, the corner again, 2 dummy points leading
// in, the 4 hole points plus a closing one, 2 dummy points leading back, and the corner once more.
TEST_F(SquareFace, MergeHoleOnClosestPoints) {
  VeskFaceClass hole(nullptr);
  AddPoints(hole, {P(4, 4), P(6, 4), P(6, 6), P(4, 6)});
  // Marks a single point so that it can be traced: number 2 in the hole becomes number 10 after
  // the merge.
  hole.GetFacePoint(2)->setIsHole(true);
  square.MergeOnClosestPoints(hole);
  ASSERT_EQ(square.numberOfFacePoints(), 16);
  struct Want {
    TPoint3D at;
    bool dummy;
    bool visible;
  } want[] = {
      {P(0, 0), false, true},  {P(10, 0), false, true}, {P(10, 10), false, true}, {P(0, 10), false, true},
      {P(0, 0), false, true},  {P(0, 0), false, true},  {P(0, 0), true, false},   {P(4, 4), true, false},
      {P(4, 4), false, true},  {P(6, 4), false, true},  {P(6, 6), false, true},   {P(4, 6), false, true},
      {P(4, 4), false, true},  {P(4, 4), true, false},  {P(0, 0), true, false},   {P(0, 0), false, true},
  };
  for (int i = 0; i < 16; ++i) {
    SCOPED_TRACE(i + 1);
    const VeskFacePointClass* p = square.GetFacePoint(i + 1);
    ExpectPoint(p->point(), want[i].at);
    EXPECT_EQ(p->dummy(), want[i].dummy);
    EXPECT_EQ(p->visible(), want[i].visible);
  }
  EXPECT_TRUE(square.GetFacePoint(10)->isHole());
  // The slit keeps the outline's normal.
  ExpectPoint(square.GetNormal(), P(0, 0, 1));

  // Into an empty face the hole's points are copied with their marks.
  VeskFaceClass empty(nullptr);
  empty.MergeOnClosestPoints(hole);
  ASSERT_EQ(empty.numberOfFacePoints(), 4);
  EXPECT_TRUE(empty.GetFacePoint(2)->isHole());
}

TEST_F(SquareFace, PolygonQueries) {
  EXPECT_FALSE(square.FaceIsClockwise());
  EXPECT_TRUE(square.PointIsInside(TPoint{5, 5}));
  EXPECT_FALSE(square.PointIsInside(TPoint{15, 5}));
  VeskFaceClass inner(nullptr);
  AddPoints(inner, {P(2, 2), P(8.4, 2), P(8, 8)});
  EXPECT_TRUE(square.FaceIsInside(inner));
  // One point outside is enough to stop the face being inside, yet the two still overlap.
  inner.CreateAndAddFacePoint(P(20, 20));
  EXPECT_FALSE(square.FaceIsInside(inner));
  EXPECT_TRUE(square.OverlappingFace(inner));
  // Measured to the edges, not just the corners: (5, 7) is 3 below the top edge. From (13, 14) the
  // nearest place is the corner (10, 10), giving a 3-4-5 triangle.
  EXPECT_NEAR(square.MinimumPointDistance(TPoint{5, 7}), 3, 1e-6);
  EXPECT_NEAR(square.MinimumPointDistance(TPoint{13, 14}), 5, 1e-6);
  // Measured from point to point, unlike the test above: the right edge is only 1.6 away from
  // (8.4, 2), but the expected answer is about 2.56.
  EXPECT_NEAR(square.FindClosestDistance(inner), std::sqrt(1.6 * 1.6 + 4), 1e-5);  // (10, 0) to (8.4, 2)
  ExpectPoint(square.GetCentrePoint(), P(4, 4));  // the repeated corner counts twice

  const VeskLineClass across(nullptr, P(-5, 5), P(15, 5));
  EXPECT_TRUE(square.IsCutByLineSegment(across, 1e-6));
  TPoint3D q;
  // The segment crosses the square twice. The hit on the lowest-numbered edge is returned, not the
  // one nearest the segment's start, which would be (0, 5).
  ASSERT_TRUE(square.IntersectWithLineSegment(across, q, 1e-6));
  ExpectPoint(q, P(10, 5));
  // The edge number goes in as the place to start searching and comes back as the edge that was
  // hit. To find the next crossing the caller must add 1, or the same edge is found again. Five
  // points make four edges, so starting at 5 finds nothing.
  int edge = 1;
  ASSERT_TRUE(square.IntersectWithLine(across, edge, 1e-6, q));
  EXPECT_EQ(edge, 2);
  ExpectPoint(q, P(10, 5));
  edge += 1;
  ASSERT_TRUE(square.IntersectWithLine(across, edge, 1e-6, q));
  EXPECT_EQ(edge, 4);
  ExpectPoint(q, P(0, 5));
  edge = 5;
  EXPECT_FALSE(square.IntersectWithLine(across, edge, 1e-6, q));
  // A segment lying wholly inside cuts nothing, although its extension would pass through two
  // corners.
  EXPECT_FALSE(square.IsCutByLineSegment(VeskLineClass(nullptr, P(2, 2), P(8, 8)), 1e-6));
}

TEST(Face, OrderOperations) {
  VeskFaceClass face(nullptr);
  AddPoints(face, {P(1, 5), P(3, 5), P(2, 1)});
  EXPECT_EQ(face.FindPointAtMaxY(), face.GetFacePoint(1));  // first of the ties

  VeskFacePointClass* third = face.GetFacePoint(3);
  // The cyclic order is kept: the list becomes (2, 1), (1, 5), (3, 5).
  face.MakeFirstPoint(third);
  EXPECT_EQ(face.GetFacePoint(1), third);
  ExpectPoint(face.GetFacePoint(2)->point(), P(1, 5));
  VeskFacePointClass stranger(nullptr);
  face.MakeFirstPoint(&stranger);  // not in the face: nothing moves
  EXPECT_EQ(face.GetFacePoint(1), third);

  // Mirroring alone would reverse the winding, so the order of the points is reversed as well. The
  // last point (3, 5) therefore becomes the first, as (-3, 5).
  face.FlipHorizontally();
  ExpectPoint(face.GetFacePoint(1)->point(), P(-3, 5));
  ExpectPoint(face.GetFacePoint(3)->point(), P(-2, 1));
  face.FlipVertically();
  ExpectPoint(face.GetFacePoint(1)->point(), P(-2, -1));

  // Points sharing a direction from the centre: the farther first.
  VeskFaceClass rays(nullptr);
  // These average to (0, 0), so the first two share a direction and the third lies opposite.
  AddPoints(rays, {P(1, 0), P(2, 0), P(-3, 0)});
  rays.SortPointsXY1();
  ExpectPoint(rays.GetFacePoint(1)->point(), P(-3, 0));
  ExpectPoint(rays.GetFacePoint(2)->point(), P(2, 0));
  ExpectPoint(rays.GetFacePoint(3)->point(), P(1, 0));
}

TEST(Face, Rotations) {
  // Reflection about an origin at Z 2 takes Z from 5 to 2 - (5 - 2) = -1, even for a zero angle.
  // The 3D rotation must therefore leave out the Y step when its angle is zero, or the point would
  // move.
  struct Case {
    const char* what;
    void (*turn)(VeskFacePointClass&);
    TPoint3D from, to;
  } cases[] = {
      {"Z by 90", [](VeskFacePointClass& p) { p.RotateZ(90); }, P(1, 0, 5), P(0, 1, 5)},
      {"Y by 90: X towards Z", [](VeskFacePointClass& p) { p.RotateY(90); }, P(1, 7, 0), P(0, 7, 1)},
      {"X by 90: Z towards Y", [](VeskFacePointClass& p) { p.RotateX(90); }, P(3, 0, 1), P(3, 1, 0)},
      {"Z about an origin", [](VeskFacePointClass& p) { p.RotateZOrigin(P(1, 1), 180); }, P(2, 1, 0), P(0, 1, 0)},
      {"Y about an origin by 0 reflects Z", [](VeskFacePointClass& p) { p.RotateYOrigin(P(0, 0, 2), 0); },
       P(1, 0, 5), P(1, 0, -1)},
      {"3D with a zero Y angle skips it", [](VeskFacePointClass& p) { p.Rotate3D(P(0, 0, 2), P(0, 0, 0)); },
       P(1, 0, 5), P(1, 0, 5)},
      {"2D about a point", [](VeskFacePointClass& p) { p.Rotate2D(TPointF{1, 0}, -90); }, P(1, 1, 3), P(2, 0, 3)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    VeskFacePointClass p(nullptr);
    p.setPoint(c.from);
    c.turn(p);
    ExpectPoint(p.point(), c.to);
  }
  VeskFaceClass face(nullptr);
  AddPoints(face, {P(1, 2, 3)});
  // Turning a whole face about X leaves it unchanged, unlike turning a single point; about Z it
  // takes (1, 2) to (-2, 1).
  face.Rotate(axt_X, 90);
  ExpectPoint(face.GetFacePoint(1)->point(), P(1, 2, 3));
  face.Rotate(axt_Z, 90);
  ExpectPoint(face.GetFacePoint(1)->point(), P(-2, 1, 3));
}

TEST(Face, PasteAppendsPoints) {
  VeskFaceClass source(nullptr), target(nullptr);
  AddPoints(source, {P(1, 1), P(2, 2)});
  source.GetFacePoint(2)->setIsHole(true);
  source.setFaceType(fct_LineStrip);
  source.setFaceMaterialType(fmt_UB);
  AddPoints(target, {P(9, 9)});
  // The target keeps its own point in front, but its face type and material are overwritten.
  source.PastePropertiesTo(&target, false);
  ASSERT_EQ(target.numberOfFacePoints(), 3);
  ExpectPoint(target.GetFacePoint(1)->point(), P(9, 9));
  ExpectPoint(target.GetFacePoint(3)->point(), P(2, 2));
  EXPECT_TRUE(target.GetFacePoint(3)->isHole());
  EXPECT_EQ(target.faceType(), fct_LineStrip);
  EXPECT_EQ(target.faceMaterialType(), fmt_UB);
  // Pasted points must name their new face as parent, not the source.
  EXPECT_EQ(target.GetFacePoint(3)->parent(), &target);
}

TEST(FaceBuilders, ArcSteps) {
  VeskFaceClass arc(nullptr);
  // The first two flags mark the points as hole and dummy; the one after the radius locks them.
  AddArcPointsToFace(arc, true, false, 0, 0, -90, 270, 10, true, 10);
  ASSERT_EQ(arc.numberOfFacePoints(), 38);  // 37 steps and the end once more
  ExpectPoint(arc.GetFacePoint(1)->point(), P(0, -10));
  ExpectPoint(arc.GetFacePoint(38)->point(), P(0, -10));
  EXPECT_TRUE(arc.GetFacePoint(5)->locked());
  EXPECT_TRUE(arc.GetFacePoint(5)->isHole());

  VeskFaceClass down(nullptr);
  // The step is given as positive even when the angle runs downwards. The last stride is cut
  // short, as 15 - 25 would pass the end angle.
  AddArcPointsToFace(down, false, false, 5, 5, 90, 0, 1, false, 25);
  ASSERT_EQ(down.numberOfFacePoints(), 5);  // 90, 65, 40, 15, then 0
  ExpectPoint(down.GetFacePoint(5)->point(), P(6, 5));

  VeskFaceClass still(nullptr);
  // A zero step never advances the angle, so it must not drive the loop; two points are still
  // produced.
  AddArcPointsToFace(still, false, false, 0, 0, 0, 90, 1, false, 0);
  EXPECT_EQ(still.numberOfFacePoints(), 2);
}

TEST(FaceBuilders, EllipticArcForAnySemiAxes) {
  struct Case {
    double semiX, semiY;
  } cases[] = {{20, 10}, {10, 20}, {0, 5}, {5, 0}};
  // 360 / 15 gives 25 points including both ends, and the end is added once more, making 26. Point
  // 7 lies at 6 x 15 = 90 degrees.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.semiX << " x " << c.semiY);
    VeskFaceClass e(nullptr);
    AddEllipticArcToFace(e, false, true, 100, 50, 0, 360, c.semiX, c.semiY, false, 15);
    ASSERT_EQ(e.numberOfFacePoints(), 26);
    for (const auto& p : e.points()) {
      ASSERT_FALSE(std::isnan(p->X()) || std::isnan(p->Y()));
      EXPECT_TRUE(p->dummy());
      // A zero semi-axis flattens the ellipse to a line, and the ellipse equation would divide by
      // zero. Those cases rely on the NaN check and the 90-degree point.
      if (c.semiX > 0 && c.semiY > 0) {
        const double u = (p->X() - 100) / c.semiX, v = (p->Y() - 50) / c.semiY;
        EXPECT_NEAR(u * u + v * v, 1, 1e-5);
      }
    }
    ExpectPoint(e.GetFacePoint(7)->point(), P(100, 50 + c.semiY));  // 90 degrees
  }
}

TEST(FacePoint, SnapshotAndXML) {
  RegisterGraphicsClasses();
  VeskFacePointClass point(nullptr);
  point.setPoint(P(1.5, -2.25, 3));
  point.setDummy(true);
  point.setLocked(true);
  // The duplicate carries the dummy and locked marks, which the XML route below does not. The raw
  // pointer taken from it is valid only while copy lives.
  auto copy = point.Duplicate(nullptr);
  auto* back = static_cast<VeskFacePointClass*>(copy.get());
  ExpectPoint(back->point(), P(1.5, -2.25, 3));
  EXPECT_TRUE(back->dummy());
  EXPECT_TRUE(back->locked());

  VeskXMLWriter writer;
  writer.StartDocument();
  point.SaveToXML(writer);
  writer.EndDocument();
  // Pins the exact text, including that a whole number is written without a decimal part.
  EXPECT_TRUE(writer.text().contains(QStringLiteral("<PointData X=\"1.5\" Y=\"-2.25\" Z=\"3\"/>")));
  auto reader = ParseModelStream(writer.ToUtf16LE(), nullptr, nullptr, nullptr, nullptr, QString());
  ASSERT_TRUE(reader && reader->topObject());
  auto* read = static_cast<VeskFacePointClass*>(reader->topObject());
  ExpectPoint(read->point(), P(1.5, -2.25, 3));
  EXPECT_FALSE(read->locked());  // only X, Y and Z are in the file
}

}  // namespace
