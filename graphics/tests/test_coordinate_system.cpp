/*
 * Checks how a coordinate system converts global points to plane coordinates and back, and how its
 * three axis arrows, and solid lines and cones in general, are built and drawn. The system derives
 * unit axes from its normal, origin and y alignment when a conversion needs them, so a bad
 * alignment shows up in the conversion and not in the setter. Sizes are set in millimetres, while
 * face points and GL calls come out in metres, hence the factor of 1000 in many expected values.
 * Face tests run RecalculateDrawingData after the setters and before reading faces; drawing tests
 * compare the calls kept by a RecordingGL.
 */
#include <gtest/gtest.h>

#include "GeometryTestSupport.h"
#include "VeskCoordinateSystem.h"
#include "VeskMaths.h"

namespace {

using namespace geometry_test;


TEST(CoordinateSystem, NewSystem) {
  VeskCoordinateSystemClass cs;
  EXPECT_EQ(cs.parent(), nullptr);
  EXPECT_TRUE(cs.drawAsCoordinateSystem());
  EXPECT_FALSE(cs.centreLines());
  EXPECT_FALSE(cs.modifyParent());
  EXPECT_EQ(cs.yAxisAlignment(), P(0, 1, 0));
  // TColor keeps red in its low byte, so 0x0000FF on the x axis is red and 0xFF0000 on the y axis
  // is blue. The cone must carry the same colour as its line.
  struct Axis {
    VeskSolidLineClass* line;
    TColor colour;
    const char* symbol;
  } axes[] = {{cs.xArrowLine(), 0x0000FF, "x"}, {cs.yArrowLine(), 0xFF0000, "y"}, {cs.zArrowLine(), 0x808000, "z"}};
  for (const Axis& a : axes) {
    EXPECT_EQ(a.line->lineType(), slt_RightArrow);
    EXPECT_EQ(a.line->color(), a.colour);
    EXPECT_EQ(a.line->arrow()->color(), a.colour);
    EXPECT_EQ(a.line->arrow()->symbol(), QString::fromLatin1(a.symbol));
  }
}

// The x axis is the cross product of y and z. For the slanted case the normal (3, 0, 4) shortens
// to (0.6, 0, 0.8), which with y up gives x = (0.8, 0, -0.6), so the point (40, 2, -30) has local
// X = 40 * 0.8 + 30 * 0.6 = 50. A point off the plane loses its distance along the normal: the
// floor plan turns height 999 into the origin's 200.
TEST(CoordinateSystem, LocalCoordinatesRoundTrip) {
  struct Case {
    const char* what;
    TPoint3D normal, origin, yAlignment;
    TPoint3D global;
    TPointF local;
    TPoint3D onPlane;  // the global point of the local coordinates
  } cases[] = {
      {"X-Y plane", P(0, 0, 1), P(0, 0, 0), P(0, 1, 0), P(3, 4, 7), {3, 4}, P(3, 4, 0)},
      {"floor plan", P(0, 1, 0), P(100, 200, 300), P(0, 0, -1), P(150, 999, 250), {50, 50}, P(150, 200, 250)},
      {"elevation", P(-1, 0, 0), P(0, 0, 0), P(0, 1, 0), P(5, 6, 7), {7, 6}, P(0, 6, 7)},
      {"slanted, long normal", P(3, 0, 4), P(0, 0, 0), P(0, 1, 0), P(40, 2, -30), {50, 2}, P(40, 2, -30)},
      // The alignment leans out of the plane; the axis is its projection.
      {"leaning alignment, long normal", P(0, 0, 2), P(0, 0, 5), P(0, 1, 1), P(3, 4, 9), {3, 4}, P(3, 4, 5)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    VeskCoordinateSystemClass cs;
    cs.setNormal(c.normal);
    cs.setOrigin(c.origin);
    cs.setYAxisAlignment(c.yAlignment);
    const TPointF local = cs.GlobalToLocal(c.global);
    EXPECT_NEAR(local.X, c.local.X, 1e-3);
    EXPECT_NEAR(local.Y, c.local.Y, 1e-3);
    ExpectNear(cs.LocalToGlobal(local), c.onPlane, 1e-3);
    // The overload that takes a local z must agree with the flat one when that z is 0.
    ExpectNear(cs.LocalToGlobal(TPoint3D{local.X, local.Y, 0}), c.onPlane, 1e-3);
    EXPECT_TRUE(cs.OnPlane(cs.LocalToGlobal(local), 1e-2));
    // The axes are unit vectors at right angles, z along the normal.
    const TPoint3D x = cs.unitXVector(), y = cs.unitYVector(), z = cs.unitZVector();
    for (const TPoint3D& u : {x, y, z}) EXPECT_NEAR(Point3DLength(u), 1, 1e-6);
    EXPECT_NEAR(DotProduct3D(x, y), 0, 1e-6);
    EXPECT_NEAR(DotProduct3D(y, z), 0, 1e-6);
    ExpectNear(z, NormalizePoint3D(c.normal), 1e-6);
  }
}

// With the default axes a local point is simply added to the origin, its z included: 30 + 3 = 33.
TEST(CoordinateSystem, LocalZLeavesThePlane) {
  VeskCoordinateSystemClass cs;
  cs.setOrigin(P(10, 20, 30));
  ExpectNear(cs.LocalToGlobal(P(1, 2, 3)), P(11, 22, 33));
  ExpectNear(cs.actualOrigin(), P(10, 20, 30));
}

// The first conversion makes the system calculate its axes, so later results prove that each
// setter discards them. Moving the origin to x = 1 gives 3 - 1 = 2; pointing y along negative x
// then turns that 2 into a local Y of -2.
TEST(CoordinateSystem, AxesFollowChanges) {
  VeskCoordinateSystemClass cs;
  EXPECT_NEAR(cs.GlobalToLocal(P(3, 4, 0)).X, 3, 1e-6);
  cs.setOrigin(P(1, 0, 0));
  EXPECT_NEAR(cs.GlobalToLocal(P(3, 4, 0)).X, 2, 1e-6);
  cs.setYAxisAlignment(P(-1, 0, 0));
  EXPECT_NEAR(cs.GlobalToLocal(P(3, 4, 0)).Y, -2, 1e-6);
  cs.setYAxisAlignment(P(-1, 0, 5e-7));  // within 1e-6: kept
  EXPECT_EQ(cs.yAxisAlignment(), P(-1, 0, 0));
  EXPECT_FALSE(cs.modified());           // alignment changes only recalculate
}

// An alignment along the normal has no part left in the plane, and a zero one has no direction, so
// no y axis can be derived. The setters accept both without raising.
TEST(CoordinateSystem, UndefinedYAxisRaises) {
  struct Case {
    const char* what;
    TPoint3D normal, yAlignment;
  } cases[] = {
      {"alignment along the normal", P(0, 0, 1), P(0, 0, 3)},
      {"no alignment", P(0, 1, 0), P(0, 0, 0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    VeskCoordinateSystemClass cs;
    cs.setNormal(c.normal);
    cs.setYAxisAlignment(c.yAlignment);
    try {
      cs.GlobalToLocal(P(1, 2, 3));
      ADD_FAILURE() << "no exception";
    } catch (const InvalidPlaneException& e) {
      EXPECT_EQ(e.message(), QStringLiteral("Y Axis is not defined in coord system."));
    }
    // A failed calculation is not remembered as done: the second conversion raises again, and
    // calculated() stays false.
    EXPECT_THROW(cs.LocalToGlobal(TPointF{1, 1}), InvalidPlaneException);
    EXPECT_FALSE(cs.calculated());
  }
}

TEST(CoordinateSystem, DiameterAndLengthsReachTheAxes) {
  VeskCoordinateSystemClass cs;
  cs.setDiameter(10);
  cs.setLengthX(1000);
  cs.setLengthY(800);
  cs.setLengthZ(90);
  for (VeskSolidLineClass* line : {cs.xArrowLine(), cs.yArrowLine(), cs.zArrowLine()}) {
    EXPECT_EQ(line->diameter(), 10);
    // A cone is twice as wide and twice as long as the diameter of its line.
    EXPECT_EQ(line->arrow()->diameter(), 20);
    EXPECT_EQ(line->arrow()->length(), 20);
  }
  EXPECT_EQ(cs.lengthX(), 1000);
  EXPECT_EQ(cs.lengthY(), 800);
  EXPECT_EQ(cs.lengthZ(), 90);
  // Unlike the origin and alignment changes in AxesFollowChanges, these setters leave the system
  // marked as modified.
  EXPECT_TRUE(cs.modified());
}

TEST(CoordinateSystem, SnapshotAndXMLKeepTheAxes) {
  RegisterAll();
  VeskCoordinateSystemClass cs;
  cs.setNormal(P(0, 1, 0));
  cs.setOrigin(P(100, 200, 300));
  cs.setYAxisAlignment(P(0, 0, -1));
  cs.setXAxisAlignment(P(1, 0, 0));
  cs.setDiameter(7);
  cs.setLengthY(640);
  cs.setCentreLines(true);
  const TPointF before = cs.GlobalToLocal(P(150, 0, 250));  // axes calculated before the copy

  const QString xml = ToXML(cs);
  EXPECT_TRUE(xml.contains(QStringLiteral("<XAxisAlignment X=\"1\" Y=\"0\" Z=\"0\"/>"))) << xml.toStdString();
  EXPECT_TRUE(xml.contains(QStringLiteral("<YAxisAlignment X=\"0\" Y=\"0\" Z=\"-1\"/>")));
  EXPECT_LT(xml.indexOf(QStringLiteral("OriginData")), xml.indexOf(QStringLiteral("XAxisAlignment")));

  auto copy = Copy<VeskCoordinateSystemClass>(cs);
  EXPECT_EQ(copy->diameter(), 7);
  EXPECT_EQ(copy->lengthY(), 640);
  EXPECT_TRUE(copy->centreLines());
  // The copied line has its cone sized from the copied diameter: 2 * 7 = 14.
  EXPECT_EQ(copy->yArrowLine()->arrow()->length(), 14);
  EXPECT_EQ(copy->xArrowLine()->color(), 0x0000FF);
  auto read = ReadBack<VeskCoordinateSystemClass>(cs);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->xAxisAlignment(), P(1, 0, 0));
  for (VeskCoordinateSystemClass* c : {copy.get(), read.get()}) {
    EXPECT_EQ(c->yAxisAlignment(), P(0, 0, -1));
    // Both the copy and the system read back must arrive at the same axes as the source, here
    // giving the local point (50, 50).
    const TPointF after = c->GlobalToLocal(P(150, 0, 250));
    EXPECT_EQ(after, before);
  }

  VeskCoordinateSystemClass target;
  cs.setDrawAsCoordinateSystem(false);
  // The target starts with default axes, so matching the source's local point shows that normal,
  // origin and alignment were all taken over.
  cs.PastePropertiesTo(&target, false);
  EXPECT_EQ(target.origin(), P(100, 200, 300));
  EXPECT_EQ(target.diameter(), 7);
  EXPECT_FALSE(target.drawAsCoordinateSystem());
  EXPECT_EQ(target.GlobalToLocal(P(150, 0, 250)), before);
}

// ---------------------------------------------------------------------------
// Solid lines and arrows

TEST(SolidLine, CylinderBetweenTheCones) {
  // A cone is 40 long here, so an arrow at the start moves the cylinder's start to 0.04 and one at
  // the end moves its end to 1 - 0.04 = 0.96. Two cones use up a length of 80 exactly, and a
  // single one is already longer than 30; in both cases no cylinder face is made.
  struct Case {
    SolidLineTypeSet type;
    std::int32_t length;
    double start, end;  // metres
    bool cylinder;
  } cases[] = {
      {slt_Single, 1000, 0, 1, true},
      {slt_LeftArrow, 1000, 0.04, 1, true},
      {slt_RightArrow, 1000, 0, 0.96, true},
      {slt_TwoArrows, 1000, 0.04, 0.96, true},
      {slt_TwoArrows, 80, 0, 0, false},  // the cones fill it
      {slt_RightArrow, 30, 0, 0, false},
  };
  for (const Case& c : cases) {
    // Type and length are packed into one number for the trace: type * 10000 + length.
    SCOPED_TRACE(int(c.type) * 10000 + c.length);
    VeskSolidLineClass line(nullptr);
    line.setDiameter(20);  // cones 40 long
    line.setLength(c.length);
    line.setLineType(c.type);
    line.RecalculateDrawingData();
    if (!c.cylinder) {
      EXPECT_TRUE(line.allFacesList().isEmpty());
      continue;
    }
    // The first face of faceList is the circle, and the cylinder has one side face for each step
    // between its points. The two end discs come first in allFacesList, followed by circle - 1
    // sides.
    const int circle = line.faceList().GetItem(1)->numberOfFacePoints();
    ASSERT_EQ(line.allFacesList().count(), 2 + circle - 1);
    for (const auto& p : line.allFacesList().GetItem(1)->points()) {
      EXPECT_NEAR(p->X(), c.start, 1e-6);
      // Distance from the x axis is the radius: half of 20 mm, in metres.
      EXPECT_NEAR(std::hypot(p->Y(), p->Z()), 0.01, 1e-6);
    }
    for (const auto& p : line.allFacesList().GetItem(2)->points()) EXPECT_NEAR(p->X(), c.end, 1e-6);
  }
}

TEST(SolidLine, ArrowIsAConeToItsTip) {
  VeskArrowClass arrow(nullptr);
  arrow.setDiameter(20);
  arrow.setLength(50);
  arrow.RecalculateDrawingData();
  const VeskFaceListClass& faces = arrow.allFacesList();
  const int circle = arrow.faceList().GetItem(1)->numberOfFacePoints();
  ASSERT_EQ(faces.count(), 1 + circle - 1);
  for (const auto& p : faces.GetItem(1)->points()) EXPECT_NEAR(p->X(), 0, 1e-7);
  // After the base disc at x = 0 come the side triangles, whose third point is the shared tip at
  // 50 mm.
  for (int i = 2; i <= faces.count(); ++i) EXPECT_EQ(faces.GetItem(i)->GetFacePoint(3)->point(), P(0.05, 0, 0));
}

TEST(SolidLine, BothConesArePlacedFromTheLinesFrame) {
  VeskSolidLineClass line(nullptr);
  line.setDiameter(10);  // cones 20 long
  line.setLength(1000);
  line.setLineType(slt_TwoArrows);
  line.setOrigin(P(1000, 0, 0));
  line.setAngles(P(0, 90, 0));
  RecordingGL gl;
  line.BuildOpenGL(gl, TVeskDrawSettings{});
  // Translations are listed before rotations, so the expected list is grouped by kind and is not
  // the order in which the calls were made.
  const QStringList placing = gl.Matching(QStringLiteral("translate")) + gl.Matching(QStringLiteral("rotate"));
  // The cone at the start sits at 0.02 and is turned by 180 degrees, which puts its tip at 0; the
  // other sits at 0.98 and reaches 1. Both positions are relative to the line's own origin and
  // angles.
  EXPECT_EQ(placing, QStringList({"translate 1 0 0", "translate 0.02 0 0", "translate 0.98 0 0",
                                  "rotate 90 about 0 1 0", "rotate 0 about 0 0 1", "rotate 0 about 1 0 0",
                                  "rotate 180 about 0 1 0"}));
  EXPECT_EQ(gl.Count(QStringLiteral("call")), 3);
  // An unmatched push would leave its transformation in force for whatever is drawn next.
  EXPECT_EQ(gl.Count(QStringLiteral("push")), gl.Count(QStringLiteral("pop")));
}

TEST(SolidLine, SelectedFacesAndColours) {
  TVeskDrawSettings settings;
  settings.SelectedColor = 0x00AA00;
  VeskSolidLineClass line(nullptr);
  line.setColor(0x0000FF);
  EXPECT_EQ(line.arrow()->color(), 0x0000FF);
  EXPECT_EQ(line.GetFaceColor(settings, nullptr), 0x0000FF);
  // Selection takes precedence over the line's own colour without replacing it.
  line.setSelected(true);
  EXPECT_EQ(line.GetFaceColor(settings, nullptr), 0x00AA00);
}

TEST(CoordinateSystem, ThreeDAxesAndLabels) {
  VeskCoordinateSystemClass cs;
  cs.setLengthX(1000);
  cs.setLengthY(1000);
  cs.setLengthZ(1000);
  RecordingGL gl;
  // One pixel is 0.001 m, so the width of two pixels becomes a diameter of 2 mm, and the label
  // size and its offset of 0.008 are eight pixels.
  gl.dotSize = 0.001;
  cs.BuildOpenGL(gl, TVeskDrawSettings{});
  EXPECT_EQ(cs.diameter(), 2);  // two pixels wide
  EXPECT_EQ(cs.xArrowLine()->angles(), P(0, 0, 0));
  // Lines are built along x: 90 degrees about z swings x onto y, and -90 degrees about y swings x
  // onto z.
  ExpectNear(cs.yArrowLine()->angles(), P(0, 0, 90), 1e-6);
  ExpectNear(cs.zArrowLine()->angles(), P(0, -90, 0), 1e-6);
  // Each letter sits just beyond the tip of its arrow.
  EXPECT_EQ(gl.Matching(QStringLiteral("text")), QStringList({"text 'x' 0.008", "text 'y' 0.008", "text 'z' 0.008"}));
  const QStringList translations = gl.Matching(QStringLiteral("translate"));
  for (const char* tip : {"translate 1.008 0 0", "translate 0 1.008 0", "translate 0 0 1.008"})
    EXPECT_TRUE(translations.contains(QString::fromLatin1(tip))) << tip << "\n" << translations.join('\n').toStdString();
  EXPECT_EQ(gl.Count(QStringLiteral("push")), gl.Count(QStringLiteral("pop")));

  // Clearing the record keeps the letters and calls of the first drawing out of the counts below.
  gl.calls.clear();
  cs.setDrawAsCoordinateSystem(false);
  cs.BuildOpenGL(gl, TVeskDrawSettings{});
  EXPECT_EQ(gl.Count(QStringLiteral("text")), 0);
  EXPECT_EQ(gl.Count(QStringLiteral("call")), 1);
}

}  // namespace
