// The weld pieces: their cross-sections, the run lengths of each family's
// table and the ring weld.
#include <cmath>

#include "ElementTestSupport.h"
#include "JointCircleWeldElement.h"
#include "JointCleatWeldElement.h"
#include "JointColumnWeldElement.h"
#include "JointRafterCapPlateWeldElement.h"
#include "JointRafterWeldElement.h"
#include "CapPlateRafterData.h"
#include "RafterCapPlateData.h"
#include "VeskFace.h"
#include "VeskMaths.h"
#include "WeldData.h"

using namespace connection_test;

namespace {

const VeskFaceClass* WeldOutline(JointElementClass& e) {
  e.SetToRedraw();
  e.RecalculateDrawingData();
  return e.faceList().isEmpty() ? nullptr : e.faceList().GetItem(1);
}

// The last arc point of a quarter disc: the point before the root (0, 0).
TPoint3D ArcEnd(const VeskFaceClass& f) { return f.GetFacePoint(f.numberOfFacePoints() - 2)->point(); }

}  // namespace

TEST_F(ConnectionModelTest, TheRingWeldHas1440FacesRoundTheColumn) {
  SetColumn("Circular Hollow Sections, 168.3x7.1CHS, 300");
  JointCircleWeldElementClass ring(member.columnSteelData());
  ring.RecalculateDrawingData();
  // 72 steps round, each with one ground face, 18 surface faces and one
  // inner face.
  ASSERT_EQ(ring.allFacesList().count(), 1440);
  // Radius D / 2 = 84.15 mm, weld size 5 (the web weld's default).
  const VeskFaceClass* ground = ring.allFacesList().GetItem(1);
  EXPECT_NEAR(ground->GetFacePoint(1)->X(), (84.15 + 5) * 0.001, 1e-6);
  EXPECT_NEAR(ground->GetFacePoint(2)->X(), 84.15 * 0.001, 1e-6);
  for (const auto& f : ring.allFacesList())
    for (const auto& p : f->points()) ASSERT_TRUE(std::isfinite(p->X()) && std::isfinite(p->Y()) && std::isfinite(p->Z()));
  // Every face in the settings' weld colour, 0x0000FF: red.
  settings.connectData.WeldColor = 0x0000FF;
  RecordingGL gl;
  ring.BuildOpenGL(gl, &settings);
  ASSERT_EQ(gl.colours.size(), 1440u);
  EXPECT_DOUBLE_EQ(gl.colours.front().r, 1);
  EXPECT_DOUBLE_EQ(gl.colours.back().b, 0);
}

TEST_F(ConnectionModelTest, ColumnWeldsTakeTheAngleOfTheirEndsJoint) {
  ColumnSteelDataClass* column = member.columnSteelData();
  column->setTopCropAngle(10);
  column->flangeWeldData()->setSize(8);
  JointColumnWeldElementClass flange(column, jwp_FlangeTopLong, true);
  JointColumnWeldElementClass web(column, jwp_WebR, true);
  // No joint at the top: nothing to weld.
  EXPECT_EQ(WeldOutline(flange), nullptr);

  ZoziRuvururJointClass* j = AddJoint(jt_ApexSquare, ct_EndPlate, pt_Top);
  // An apex square end is cut square: the quarter disc ends at 0 degrees
  // whatever the crop angle, (8, 0).
  const VeskFaceClass* f = WeldOutline(flange);
  ASSERT_NE(f, nullptr);
  EXPECT_NEAR(ArcEnd(*f).X, 8, 1e-4);
  EXPECT_NEAR(ArcEnd(*f).Y, 0, 1e-4);
  EXPECT_DOUBLE_EQ(flange.length(), 307);  // B of 310UC118
  WeldOutline(web);
  EXPECT_NEAR(web.length(), 315 - 2 * 18.7, 1e-9);  // (D - 2 tf) / cos 0
  EXPECT_FALSE(web.translateX());

  // A simple end takes the crop with the sign of its side: (8 cos 10,
  // 8 sin 10) = (7.8785, 1.3892), or its mirror; the web run over the
  // sloped depth, 277.6 / cos 10 = 281.882.
  j->setJointType(jt_Simple);
  for (bool fromLeft : {true, false}) {
    column->setTopCropFromLeft(fromLeft);
    f = WeldOutline(flange);
    EXPECT_NEAR(ArcEnd(*f).X, 7.8785, 1e-4);
    EXPECT_NEAR(ArcEnd(*f).Y, fromLeft ? 1.3892 : -1.3892, 1e-4);
    WeldOutline(web);
    EXPECT_NEAR(web.length(), 281.882, 1e-3);
  }
}

TEST_F(ConnectionModelTest, AWeldedApexButtsTheRafterFlangesWithAFlatSegment) {
  ZoziRuvururJointClass* j = AddJoint(jt_ApexEqual, ct_Welded, pt_Top);
  j->rafterSteelData()->setMaterialMSGName(QStringLiteral("Universal Beams, 310UB40.4, 300"));
  j->rafterSteelData()->setRafterAngle(20);
  j->rafterSteelData()->flangeWeldData()->setSize(10);
  JointRafterWeldElementClass top(j->rafterSteelData(), jwp_FlangeTopLong);
  const VeskFaceClass* f = WeldOutline(top);
  ASSERT_NE(f, nullptr);
  // theta0 = asin(1 - 0.6) = 23.578 degrees: the arc from 156.42 down to
  // 26.42 in 10-degree steps (14 points) and 23.58 itself, the apex (0,
  // 0.4 x 10 - tan 10 x 10 = 2.2367), the first point again.
  ASSERT_EQ(f->numberOfFacePoints(), 17);
  EXPECT_NEAR(f->GetFacePoint(1)->X(), -9.1652, 1e-4);
  EXPECT_NEAR(f->GetFacePoint(1)->Y(), 4.0, 1e-4);
  EXPECT_NEAR(f->GetFacePoint(16)->Y(), 2.2367, 1e-4);
  EXPECT_NEAR(f->GetFacePoint(17)->X(), f->GetFacePoint(1)->X(), 1e-6);
  EXPECT_DOUBLE_EQ(top.length(), 165);  // B of 310UB40.4
}

TEST(CapPlateWelds, TheRunsFollowThePlateTheCutAndTheSection) {
  // W 200 over a rafter B 150, welds s 6, plate 300 long cut 50 x dc. The
  // cut lies over the rafter only beyond (200 - 150 + 2 x 6) / 2 = 31.
  JointCapPlateWeldInput in;
  in.W = 200;
  in.sectionB = 150;
  in.s = 6;
  in.p = 300;
  in.lc = 50;
  in.cut = true;
  in.dc = 30;
  EXPECT_FALSE(CapPlateWeldRun(jcw_RafterCut, in).has_value());
  in.dc = 31;
  EXPECT_FALSE(CapPlateWeldRun(jcw_RafterCut, in).has_value());
  in.dc = 40;
  // phi = atan(40 / 50) = 38.660 degrees: (40 - 31) / sin phi = 9 / 0.624695.
  EXPECT_NEAR(*CapPlateWeldRun(jcw_RafterCut, in), 14.4070, 1e-4);
  // Side: (200 - 150 - 12) / 2 / tan phi + (300 - 50) = 19 / 0.8 + 250.
  EXPECT_NEAR(*CapPlateWeldRun(jcw_RafterSide, in), 273.75, 1e-9);
  EXPECT_NEAR(*CapPlateWeldRun(jcw_RafterTop, in), 120, 1e-9);  // min(200 - 80, 150)
  // A plate narrower than the rafter: the whole cut, sqrt(50^2 + 40^2).
  in.W = 140;
  EXPECT_NEAR(*CapPlateWeldRun(jcw_RafterCut, in), 64.0312, 1e-4);
  EXPECT_NEAR(*CapPlateWeldRun(jcw_RafterTop, in), 60, 1e-9);
  in.cut = false;
  EXPECT_FALSE(CapPlateWeldRun(jcw_RafterCut, in).has_value());
  EXPECT_NEAR(*CapPlateWeldRun(jcw_RafterTop, in), 140, 1e-9);
}

TEST(CleatWelds, TheReturnedColumnWeldOfASimpleJointVanishesWhenTheCleatReachesIt) {
  JointCleatWeldInput in;
  in.simple = true;
  in.columnLength = 400;
  in.actualSetBack = 20;
  in.cleatAngle = 30;
  // b = 400 / 2 - 20 = 180; d = sin 30 x 300 = 150: min(400, 30).
  in.cleatLength = 300;
  EXPECT_NEAR(*CleatWeldRun(jlw_ColumnVerR, in), 30, 1e-9);
  // d = sin 30 x 360 = 180 = b: gone.
  in.cleatLength = 360;
  EXPECT_FALSE(CleatWeldRun(jlw_ColumnVerR, in).has_value());
  EXPECT_NEAR(*CleatWeldRun(jlw_ColumnVer, in), 180, 1e-9);
  EXPECT_NEAR(*CleatWeldRun(jlw_ColumnHor, in), 360, 1e-9);
  in.simple = false;
  EXPECT_NEAR(*CleatWeldRun(jlw_ColumnHor, in), 400, 1e-9);
  EXPECT_NEAR(*CleatWeldRun(jlw_ColumnVerR, in), 360, 1e-9);
}

TEST_F(ConnectionModelTest, ACapPlateCutShallowerThanTheOverhangDrawsNoCutWeld) {
  ZoziRuvururJointClass* j = AddJoint(jt_Flange, ct_EndPlate, pt_Top);
  j->rafterSteelData()->setMaterialMSGName(QStringLiteral("Square Hollow Sections, 150x150x6SHS, 300"));
  RafterCapPlateDataClass* cap = j->rafterCapPlateData();
  cap->capData.Width = 200;
  auto& side = cap->rafterData()->sideData;
  side.WeldTo = true;
  side.PlateLength = 300;
  side.CutLength = 50;
  side.CutDepth = 30;
  cap->rafterData()->weldData()->setSize(6);
  JointRafterCapPlateWeldElementClass cut(cap, jcw_RafterCut);
  // (200 - 150 + 2 x 6) / 2 = 31 > 30: no weld, no outline.
  EXPECT_EQ(WeldOutline(cut), nullptr);
  EXPECT_DOUBLE_EQ(cut.length(), 0);
  side.CutDepth = 40;
  ASSERT_NE(WeldOutline(cut), nullptr);
  EXPECT_NEAR(cut.length(), 14.4070, 1e-4);
}
