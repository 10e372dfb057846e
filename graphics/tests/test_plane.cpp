/*
 * Checks a plane's geometry, a plane normal kept both as a point and as angles, and the cutting
 * planes a span holds. The geometry tests give small tables of inputs with results that can be
 * worked out by hand. The storage tests write an object, bring it back through both ReadBack and
 * Copy, and hold each result to the same expectations. A cutting plane holds a plane normal of its
 * own, so a change made to that normal has to show in the cut, its XML and its copies too.
 */
#include <gtest/gtest.h>

#include "GeometryTestSupport.h"
#include "VeskLine.h"
#include "VeskMaths.h"
#include "VeskPlane.h"
#include "VeskSpan.h"

namespace {

using namespace geometry_test;


TEST(Plane, IntersectionsWithLines) {
  VeskPlaneClass plane(nullptr);  // normal (0, 0, 1) through the origin
  struct Case {
    const char* what;
    TPoint3D a, b;
    // meets speaks of the endless line through a and b, onSegment of the part between them with
    // its ends: the slanted case falls from z = 10 to z = 0 and meets the plane at b itself, which
    // still counts.
    bool meets, onSegment;
    TPoint3D point;
  } cases[] = {
      {"across, beyond the segment", P(1, 2, 5), P(1, 2, 6), true, false, P(1, 2, 0)},
      {"across, within the segment", P(1, 2, 5), P(1, 2, -5), true, true, P(1, 2, 0)},
      {"slanted", P(0, 0, 10), P(10, 0, 0), true, true, P(10, 0, 0)},
      {"parallel", P(0, 0, 5), P(10, 3, 5), false, false, {}},
      {"no length", P(1, 1, 1), P(1, 1, 1), false, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const VeskLineClass line(nullptr, c.a, c.b);
    // A point that no case expects, so a line that misses the plane can be seen to leave the
    // caller's point untouched.
    TPoint3D point = P(-7, -7, -7);
    EXPECT_EQ(plane.IntersectWithLine(line, point), c.meets);
    if (c.meets) ExpectNear(point, c.point);
    else EXPECT_EQ(point, P(-7, -7, -7));
    TPoint3D onSegment;
    EXPECT_EQ(plane.IntersectWithLineSegment(line, onSegment), c.onSegment);
  }
}

TEST(Plane, DistancesAndProjections) {
  struct Case {
    const char* what;
    TPoint3D normal, origin, pt;
    // The dot product of pt - origin with the normal, not divided by the normal's length: for the
    // normal (0, 0, 2) it is (3 - 5) x 2 = -4, though the point lies only 2 from the plane. The
    // sign tells the side.
    double distance;  // in lengths of the normal
    // pt less the normal times distance / squared length. In the slanted case that is 8 / 8 = 1,
    // so one whole normal comes off (0, 0, 4) and leaves (0, -2, 2).
    TPoint3D foot;
  } cases[] = {
      {"unit normal", P(0, 0, 1), P(0, 0, 0), P(1, 2, 3), 3, P(1, 2, 0)},
      {"below the plane", P(0, 1, 0), P(0, 500, 0), P(7, 200, -4), -300, P(7, 500, -4)},
      // The foot lies on the plane whatever the normal's length.
      {"normal of length 2", P(0, 0, 2), P(0, 0, 5), P(1, 2, 3), -4, P(1, 2, 5)},
      {"slanted normal of length 2", P(0, 2, 2), P(0, 0, 0), P(0, 0, 4), 8, P(0, -2, 2)},
      // A plane without a normal leaves every point where it is.
      {"no normal", P(0, 0, 0), P(1, 1, 1), P(4, 5, 6), 0, P(4, 5, 6)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    VeskPlaneClass plane(nullptr);
    plane.setNormal(c.normal);
    plane.setOrigin(c.origin);
    EXPECT_NEAR(plane.PointDistance(c.pt), c.distance, 1e-4);
    const TPoint3D foot = plane.ProjectToPlane(c.pt);
    ExpectNear(foot, c.foot);
    // Without a normal the squared length is 0, and dividing 0 by it would give NaN instead of the
    // point.
    EXPECT_TRUE(Finite(foot));
    EXPECT_TRUE(plane.OnPlane(foot, 1e-3));
  }
}

TEST(Plane, RotationFoldsTheNormalsAngles) {
  struct Case {
    TPoint3D normal;
    // Expected r.A and r.B in degrees: (1, 1, 0) keeps its 45 and gets 0 + 90 from the quarter
    // turn.
    double a, b;
  } cases[] = {
      {P(0, 1, 0), 90, 0},    // vertical: no quarter turn
      {P(1, 0, 0), 0, 90},
      {P(0, 0, -1), 0, 180},  // plan angle 90 towards -Z, then the quarter turn
      {P(1, 1, 0), 45, 90},
  };
  for (const Case& c : cases) {
    VeskPlaneClass plane(nullptr);
    plane.setNormal(c.normal);
    const SphericalType r = plane.rotation();
    EXPECT_NEAR(r.A, c.a, 1e-4) << c.normal.X << " " << c.normal.Y << " " << c.normal.Z;
    EXPECT_NEAR(r.B, c.b, 1e-4) << c.normal.X << " " << c.normal.Y << " " << c.normal.Z;
  }
}

TEST(Plane, SettersMarkItToBeCalculated) {
  VeskPlaneClass plane(nullptr);
  plane.setCalculated(true);
  plane.setNormal(plane.normal());  // no comparison: still a change
  EXPECT_FALSE(plane.calculated());
  // Set again because setNormal has just cleared it: setOrigin must clear it by itself.
  plane.setCalculated(true);
  plane.setOrigin(P(1, 0, 0));
  EXPECT_FALSE(plane.calculated());
  // The constant is the dot product of normal and origin: (0, 0, 1) with (1, 0, 0) gives 0, and
  // the normal (2, 0, 0) set next gives 2 x 1 = 2.
  EXPECT_DOUBLE_EQ(plane.constant(), 0);
  plane.setNormal(P(2, 0, 0));
  EXPECT_DOUBLE_EQ(plane.constant(), 2);
}

TEST(Plane, XMLAndSnapshot) {
  RegisterAll();
  VeskPlaneClass plane(nullptr);
  plane.setNormal(P(0, 1, 0));
  plane.setOrigin(P(100, -2.5, 0));
  const QString xml = ToXML(plane);
  // Zero coordinates are written here, whereas a plane normal's point leaves out those equal to
  // its default.
  EXPECT_TRUE(xml.contains(QStringLiteral("<NormalData X=\"0\" Y=\"1\" Z=\"0\"/>"))) << xml.toStdString();
  EXPECT_TRUE(xml.contains(QStringLiteral("<OriginData X=\"100\" Y=\"-2.5\" Z=\"0\"/>")));
  EXPECT_LT(xml.indexOf(QStringLiteral("NormalData")), xml.indexOf(QStringLiteral("OriginData")));
  for (const auto& copy : {ReadBack<VeskPlaneClass>(plane), Copy<VeskPlaneClass>(plane)}) {
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->normal(), P(0, 1, 0));
    EXPECT_EQ(copy->origin(), P(100, -2.5, 0));
  }
}

// ---------------------------------------------------------------------------
// Plane normals

TEST(PlaneNormal, TypesSetTheAxis) {
  // A new normal already lies along x, so only the other two axes can show that the type moves the
  // point.
  struct Case {
    VectorType type;
    TPoint3D point;
  } cases[] = {{_vtY, P(0, 1, 0)}, {_vtZ, P(0, 0, 1)}};
  for (const Case& c : cases) {
    VeskPlaneNormalClass normal(nullptr);
    normal.setNormalType(c.type);
    EXPECT_EQ(normal.normalPoint(), c.point);
    EXPECT_EQ(normal.normalSpherical(), Point3DToSpherical(c.point));
    EXPECT_TRUE(normal.modified());
  }
  VeskPlaneNormalClass user(nullptr);
  user.setNormalPoint(P(0, 0.6, 0.8));
  // Taken before the type is set: the user type must leave point and angles alone, where _vtY and
  // _vtZ replace both.
  const SphericalType angles = user.normalSpherical();
  user.setNormalType(_vtUserXYZ);  // only the type
  EXPECT_EQ(user.normalType(), _vtUserXYZ);
  EXPECT_EQ(user.normalPoint(), P(0, 0.6, 0.8));
  EXPECT_EQ(user.normalSpherical(), angles);
}

TEST(PlaneNormal, PointAndAnglesFollowEachOther) {
  VeskPlaneNormalClass normal(nullptr);
  normal.setNormalPoint(P(1, 0, 5e-7));  // within 1e-6: nothing
  EXPECT_FALSE(normal.modified());
  EXPECT_EQ(normal.normalPoint(), P(1, 0, 0));
  EXPECT_FALSE(normal.hasChanged());

  // The point is not brought to length 1: its 2 comes back in the angles.
  normal.setNormalPoint(P(0, 0, -2));
  EXPECT_TRUE(normal.modified());
  EXPECT_NEAR(normal.normalSpherical().B, 90, 1e-9);
  EXPECT_NEAR(normal.normalSpherical().R, 2, 1e-9);

  // Half a turn from +X. The sine of 180 degrees is not exactly 0 in floating point, hence the
  // comparison within a tolerance.
  normal.setNormalSpherical(MakeSpherical(0, 180, 1));
  ExpectNear(normal.normalPoint(), P(-1, 0, 0));
  EXPECT_TRUE(normal.hasChanged());
  const SphericalType r = normal.rotation();
  EXPECT_NEAR(r.A, 0, 1e-9);
}

TEST(PlaneNormal, XMLWritesOnlyWhatDiffersFromTheXAxis) {
  RegisterAll();
  struct Case {
    const char* what;
    TPoint3D point;
    VectorType type;
    // A coordinate equal to that of (1, 0, 0) is left out: (0, 0, 1) writes X and Z but no Y, and
    // (0.5, 0, 0) writes X alone.
    QStringList expected;  // present
    QStringList absent;
  } cases[] = {
      {"x axis", P(1, 0, 0), _vtX, {}, {"NormalType", "NormalPoint", "NormalSpherical"}},
      {"half x", P(0.5, 0, 0), _vtX, {"<NormalPoint X=\"0.5\"/>", "<NormalSpherical R=\"0.5\"/>"}, {"NormalType"}},
      {"z axis", P(0, 0, 1), _vtZ,
       {"NormalType=\"_vtZ\"", "<NormalPoint X=\"0\" Z=\"1\"/>", "<NormalSpherical B=\"-90\" R=\"1\"/>"}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    VeskPlaneNormalClass normal(nullptr);
    normal.setNormalPoint(c.point);
    // In the half x case the type set last must leave the point at 0.5, not put it back to (1, 0,
    // 0).
    normal.setNormalType(c.type);
    const QString xml = ToXML(normal);
    for (const QString& s : c.expected) EXPECT_TRUE(xml.contains(s)) << s.toStdString() << "\n" << xml.toStdString();
    for (const QString& s : c.absent) EXPECT_FALSE(xml.contains(s)) << s.toStdString();
    // The x axis writes none of its values, so reading it back depends on a new normal's defaults
    // being the same.
    for (const auto& copy : {ReadBack<VeskPlaneNormalClass>(normal), Copy<VeskPlaneNormalClass>(normal)}) {
      ASSERT_TRUE(copy);
      EXPECT_EQ(copy->normalPoint(), c.point);
      EXPECT_EQ(copy->normalType(), c.type);
      EXPECT_NEAR(copy->normalSpherical().B, normal.normalSpherical().B, 1e-6);
      EXPECT_EQ(copy->hasChanged(), normal.hasChanged());
    }
  }
}

// ---------------------------------------------------------------------------
// Cutting planes

TEST(CuttingPlane, NewIsASquareCutAndUnchanged) {
  VeskCuttingPlaneClass cut(nullptr);
  EXPECT_FALSE(cut.hasChanged());
  EXPECT_EQ(cut.offset(), 0);
  EXPECT_EQ(cut.planeNormal()->normalPoint(), P(1, 0, 0));
  EXPECT_TRUE(AttributeNames(cut).isEmpty());
  // A field with the Always rule would be written even at its default, and an untouched cut would
  // no longer be free of attributes.
  EXPECT_EQ(VeskCuttingPlaneSaveDataTypeFields().CountWithRule(VeskWriteRule::Always), 0);
  EXPECT_FALSE(ToXML(cut).contains(QStringLiteral("VeskPlaneNormalClass")));
}

TEST(CuttingPlane, EachChangeCounts) {
  struct Case {
    const char* what;
    std::function<void(VeskCuttingPlaneClass&)> edit;
    bool changed;
  } cases[] = {
      {"length within 1e-6", [](auto& c) { c.setLength(5e-7); }, false},
      {"length", [](auto& c) { c.setLength(-20); }, true},
      {"ratio", [](auto& c) { c.setRatio(10); }, true},
      {"offset type", [](auto& c) { c.setOffsetDefinitionType(ldt_Ratio); }, true},
      {"top", [](auto& c) { c.setVAlignement(va_Top); }, true},
      {"right", [](auto& c) { c.setHAlignement(ha_Right); }, true},
      {"normal type", [](auto& c) { c.planeNormal()->setNormalType(_vtUserXYZ); }, true},
      {"colour", [](auto& c) { c.setColor(0x123456); }, true},
  };
  for (const Case& c : cases) {
    // A new cut for each case, so that the one edit alone decides the answer.
    VeskCuttingPlaneClass cut(nullptr);
    c.edit(cut);
    // The normal type case edits only the child, and only its type: the cut has to ask its normal
    // as well as its own fields.
    EXPECT_EQ(cut.hasChanged(), c.changed) << c.what;
  }
}

TEST(CuttingPlane, OffsetByLengthOrBySpanRatio) {
  RegisterAll();
  VeskCuttingPlaneClass alone(nullptr);
  alone.setOffsetDefinitionType(ldt_Ratio);
  alone.setRatio(50);
  EXPECT_EQ(alone.offset(), 0);  // no span above it
  // The type picks which value counts; the ratio of 50 stays set but no longer matters.
  alone.setOffsetDefinitionType(ldt_Length);
  alone.setLength(-35);
  EXPECT_EQ(alone.offset(), -35);

  // Declared before the span, which is given their addresses, so they are destroyed after it.
  VeskNodeClass i(nullptr), j(nullptr);
  j.setX(4000);
  VeskSpanClass span(nullptr);
  span.setINode(&i);
  span.setJNode(&j);
  VeskCuttingPlaneClass* cut = span.JCuttingPlane();
  cut->setOffsetDefinitionType(ldt_Ratio);
  // The ratio is a percentage of the span's length: 12.5 % of 4000 is 500.
  cut->setRatio(12.5);
  EXPECT_DOUBLE_EQ(cut->offset(), 500);
}

TEST(CuttingPlane, XMLAndSnapshot) {
  RegisterAll();
  VeskCuttingIPlaneClass cut(nullptr);
  // Length and ratio are both stored, whichever of them the offset type selects.
  cut.setLength(25);
  cut.setRatio(10);
  cut.setVAlignement(va_Top);
  cut.setHAlignement(ha_Right);
  cut.setOffsetDefinitionType(ldt_Ratio);
  cut.planeNormal()->setNormalPoint(P(1, 0, 1));
  VeskXMLAttributes attributes;
  cut.SaveXMLAttributes(attributes);
  // The order of the names counts too, and no further attribute may appear.
  EXPECT_EQ(AttributeNames(cut),
            QStringList({"Length", "Ratio", "VAlignement", "HAlignement", "OffsetDefinitionType"}));
  EXPECT_EQ(attributes.Value(QStringLiteral("VAlignement")), QStringLiteral("va_Top"));
  EXPECT_EQ(attributes.Value(QStringLiteral("HAlignement")), QStringLiteral("ha_Right"));
  EXPECT_EQ(attributes.Value(QStringLiteral("OffsetDefinitionType")), QStringLiteral("ldt_Ratio"));
  EXPECT_TRUE(ToXML(cut).contains(QStringLiteral("<VeskPlaneNormalClass>")));

  for (const auto& copy : {ReadBack<VeskCuttingPlaneClass>(cut), Copy<VeskCuttingPlaneClass>(cut)}) {
    ASSERT_TRUE(copy);
    // Asked for as the base class, the copy must still be of the derived class that was written.
    EXPECT_TRUE(copy->IsA(VeskCuttingIPlaneClass::StaticClassInfo()));
    EXPECT_EQ(copy->length(), 25);
    EXPECT_EQ(copy->ratio(), 10);
    EXPECT_EQ(copy->VAlignement(), va_Top);
    EXPECT_EQ(copy->HAlignement(), ha_Right);
    EXPECT_EQ(copy->offsetDefinitionType(), ldt_Ratio);
    EXPECT_EQ(copy->planeNormal()->normalPoint(), P(1, 0, 1));
    // The copied normal must belong to the copy, not to the cut it came from.
    EXPECT_EQ(copy->planeNormal()->parent(), copy.get());
  }

  // Pasting works between the two sibling classes, carries the normal along and marks the target
  // modified.
  VeskCuttingJPlaneClass target(nullptr);
  cut.PastePropertiesTo(&target, true);
  EXPECT_EQ(target.length(), 25);
  EXPECT_EQ(target.planeNormal()->normalPoint(), P(1, 0, 1));
  EXPECT_TRUE(target.modified());
}

}  // namespace
