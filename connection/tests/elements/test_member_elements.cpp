// The column, rafter and haunch pieces: the joints' holes in the column
// plates, the crop pieces and the haunch cut at the member's end.
#include <cmath>
#include <vector>

#include "ElementTestSupport.h"
#include "CleatSteelData.h"
#include "JointCleatElement.h"
#include "JointColumnElement.h"
#include "JointHaunchElement.h"
#include "JointRafterElement.h"
#include "RafterHaunchSteelData.h"
#include "VeskFace.h"
#include "VeskMaths.h"
#include "VeskPlane.h"

using namespace connection_test;

namespace {

struct PlateHole {
  double x, y;
};

// The centres of the holes of a face, in outline order: each hole starts
// with a dummy slit point, its circle's top, and half a turn on its bottom.
std::vector<PlateHole> PlateHoles(const VeskFaceClass& face, double r) {
  std::vector<PlateHole> centres;
  for (int i = 1; i + 19 <= face.numberOfFacePoints(); ++i) {
    const VeskFacePointClass* slit = face.GetFacePoint(i);
    const VeskFacePointClass* top = face.GetFacePoint(i + 1);
    const VeskFacePointClass* bottom = face.GetFacePoint(i + 19);
    if (!slit->dummy() || top->dummy()) continue;
    if (std::fabs(bottom->X() - top->X()) > 1e-3 || std::fabs(top->Y() - bottom->Y() - 2 * r) > 1e-3) continue;
    centres.push_back({top->X(), top->Y() - r});
  }
  return centres;
}

const VeskFaceClass& RebuiltOutline(JointElementClass* e) {
  e->SetToRedraw();
  e->RecalculateDrawingData();
  return *e->faceList().GetItem(1);
}

}  // namespace

TEST_F(ConnectionModelTest, ColumnPlatesTakeTheJointsHolesNearestTheTopFirstAndTiesInListOrder) {
  auto flange = [&](PositionTypeSet at, double distance, int gauge, ConnectionTypeSet ct) {
    ZoziRuvururJointClass* j = AddJoint(jt_Flange, ct, at);
    j->rafterSteelData()->setRafterDistance(distance);
    j->boltTopData()->setBoltCountType(bct_TwoInside);
    j->boltTopData()->setGauge(gauge);
    ChooseM20(j->boltTopData());
    return j;
  };
  ZoziRuvururJointClass* a = flange(pt_Bottom, 800, 90, ct_EndPlate);
  ZoziRuvururJointClass* b = flange(pt_Bottom, 300, 60, ct_EndPlate);
  ZoziRuvururJointClass* c = flange(pt_Bottom, 300, 120, ct_EndPlate);
  ZoziRuvururJointClass* welded = flange(pt_Bottom, 100, 70, ct_Welded);
  ZoziRuvururJointClass* other = flange(pt_Top, 500, 90, ct_EndPlate);
  a->setSelected(true);
  ColumnSteelDataClass* column = member.columnSteelData();
  const double B = 307;  // 310UC118
  // The rows each joint cuts on its own, at its rafter distance (two inside
  // bolts: no end-plate edge terms).
  auto own = [&](ZoziRuvururJointClass* j) {
    VeskFaceClass f(nullptr);
    j->UpdateFacePointsForHoles(f, j->rafterSteelData()->rafterDistance(), B);
    return PlateHoles(f, 10);
  };
  std::vector<PlateHole> want;
  for (ZoziRuvururJointClass* j : {b, c, a}) {  // 300, 300 (list order), 800; the welded one cuts none
    const auto h = own(j);
    ASSERT_EQ(h.size(), 2u);
    want.insert(want.end(), h.begin(), h.end());
  }
  const auto got = PlateHoles(RebuiltOutline(column->columnTopElement()), 10);
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) {
    EXPECT_NEAR(got[i].x, want[i].x, 1e-3) << i;
    EXPECT_NEAR(got[i].y, want[i].y, 1e-3) << i;
  }
  // The other plate takes the joint at the top only.
  EXPECT_EQ(PlateHoles(RebuiltOutline(column->columnBottomElement()), 10).size(), own(other).size());
  // Drawing leaves the user's selection alone.
  EXPECT_TRUE(a->selected());
  for (ZoziRuvururJointClass* j : {b, c, welded, other}) EXPECT_FALSE(j->selected());
}

TEST_F(ConnectionModelTest, AWebJointCutsItsHolesIntoTheColumnWeb) {
  ZoziRuvururJointClass* j = AddJoint(jt_Web, ct_EndPlate, pt_Top);
  j->rafterSteelData()->setRafterDistance(400);
  j->boltTopData()->setBoltCountType(bct_TwoInside);
  ChooseM20(j->boltTopData());
  JointElementClass* web = member.columnSteelData()->columnWebElement();
  const VeskFaceClass& f = RebuiltOutline(web);
  // Web 315 - 2 x 18.7 = 277.6 wide, 18.7 thick, 1000 long.
  EXPECT_DOUBLE_EQ(web->width(), 277.6);
  EXPECT_DOUBLE_EQ(web->length(), 18.7);
  EXPECT_EQ(PlateHoles(f, 10).size(), 2u);
  // An end plate welded to the column has no bolts: the web stays whole.
  j->rafterEndPlateData()->setWeldToColumn(true);
  EXPECT_EQ(PlateHoles(RebuiltOutline(web), 10).size(), 0u);
}

TEST_F(ConnectionModelTest, TheRafterCropPiecesFollowTheSlopeAndVanishOnALevelRafter) {
  ZoziRuvururJointClass* j = AddJoint(jt_Flange, ct_EndPlate, pt_Top);
  j->rafterSteelData()->setMaterialMSGName(QStringLiteral("Universal Beams, 310UB40.4, 300"));
  JointRafterTopCutElementClass top(j->rafterSteelData());
  JointRafterBottomCutElementClass bottom(j->rafterSteelData());
  const struct {
    double alpha, top, bottom;
  } cases[] = {
      {0, 0, 0},
      // tf tan 10 = 10.2 x 0.176327 = 1.798535; the top piece 1.2 times it.
      {10, 2.158242, 1.798535},
      {-10, 2.158242, 1.798535},
  };
  for (const auto& c : cases) {
    j->rafterSteelData()->setRafterAngle(c.alpha);
    top.UpdateElementData();
    bottom.UpdateElementData();
    EXPECT_NEAR(top.length(), c.top, 1e-6) << c.alpha;
    EXPECT_NEAR(bottom.length(), c.bottom, 1e-6) << c.alpha;
    EXPECT_DOUBLE_EQ(top.elementData.ICuttingAngle, -c.alpha);
    EXPECT_DOUBLE_EQ(bottom.elementData.JCuttingAngle, -c.alpha);
  }
}

TEST_F(ConnectionModelTest, TheColumnTopCropTakesHalfAnEqualApexWhateverTheCropAngle) {
  ColumnSteelDataClass* column = member.columnSteelData();
  column->setTopCropAngle(7);
  column->setTopCropFromLeft(false);
  JointColumnTopCutElementClass cut(column);
  cut.UpdateElementData();
  EXPECT_DOUBLE_EQ(cut.elementData.JCuttingAngle, -7);  // no joint at the top: the crop, by its side
  ZoziRuvururJointClass* apex = AddJoint(jt_ApexEqual, ct_EndPlate, pt_Top);
  apex->rafterSteelData()->setRafterAngle(20);
  cut.UpdateElementData();
  EXPECT_DOUBLE_EQ(cut.elementData.JCuttingAngle, 10);
}

TEST_F(ConnectionModelTest, AHaunchLongerThanItsRafterIsCutAtTheRaftersEnd) {
  ZoziRuvururJointClass* j = AddJoint(jt_Flange, ct_EndPlate, pt_Top);
  j->rafterSteelData()->setMaterialMSGName(QStringLiteral("Universal Beams, 310UB40.4, 300"));
  j->rafterSteelData()->setRafterLength(1000);
  RafterHaunchSteelDataClass* h = j->rafterHaunchSteelData();
  h->setMaterialMSGName(QStringLiteral("Universal Beams, 310UB40.4, 300"));
  h->setApplyHaunch(true);
  h->setEndDepth(300);
  h->setHaunchLength(2000);
  h->haunchData.HaunchAngle = 5;
  JointElementClass* wedge = h->haunchElement();
  VeskPlaneClass plane(nullptr);
  // The rafter is level: its end lies at b = cos 0 x 1000 along it, at
  // 1000 / cos 5 = 1003.820 along the haunch's slope.
  const struct {
    double actual, cutAt;
  } cases[] = {{1500, 1003.820}, {800, 800}};
  for (const auto& c : cases) {
    h->haunchData.ActualLength = c.actual;
    wedge->UpdateElementData();
    wedge->ApplyEndCuttingPlane(plane);
    EXPECT_NEAR(plane.origin().X, c.cutAt, 1e-3) << c.actual;
  }
  // Its web gets a fourth corner on the cut line: at x = min(2000, 1000),
  // y = tan 5 x 1000 = 87.489.
  const VeskFaceClass& web = RebuiltOutline(h->haunchWebElement());
  ASSERT_EQ(web.numberOfFacePoints(), 5);
  EXPECT_NEAR(web.GetFacePoint(4)->X(), 1000, 1e-3);
  EXPECT_NEAR(web.GetFacePoint(4)->Y(), 87.489, 1e-3);
}

TEST_F(ConnectionModelTest, TheCleatLegsStandAgainstTheRafterWebAndTheColumn) {
  ZoziRuvururJointClass* j = AddJoint(jt_Flange, ct_Cleat, pt_Top);
  j->rafterSteelData()->setMaterialMSGName(QStringLiteral("Universal Beams, 310UB40.4, 300"));
  CleatSteelDataClass* cleat = j->cleatSteelData();
  cleat->setMaterialMSGName(QStringLiteral("Equal Angles, 90x90x8EA, 300"));
  cleat->setCleatLength(200);
  cleat->setTopOffset(30);
  JointCleatRafterElementClass rafterLeg(cleat);
  JointCleatColumnElementClass columnLeg(cleat);
  rafterLeg.UpdateElementData();
  columnLeg.UpdateElementData();
  // 90 x 90 x 8 angle: the rafter leg 90 wide and 8 thick, turned 90 and
  // set off the rafter web (tw 10.2): (45, -30, 5.1 + 8).
  EXPECT_DOUBLE_EQ(rafterLeg.width(), 90);
  EXPECT_DOUBLE_EQ(rafterLeg.length(), 8);
  EXPECT_DOUBLE_EQ(rafterLeg.depth(), 200);
  EXPECT_DOUBLE_EQ(rafterLeg.rotationAngle(), 90);
  EXPECT_FLOAT_EQ(rafterLeg.transPoint().X, 45);
  EXPECT_FLOAT_EQ(rafterLeg.transPoint().Y, -30);
  EXPECT_FLOAT_EQ(rafterLeg.transPoint().Z, 13.1f);
  // The column leg less the other leg's thickness: 82, at z 41 + 8 + 5.1.
  EXPECT_DOUBLE_EQ(columnLeg.width(), 82);
  EXPECT_FLOAT_EQ(columnLeg.transPoint().Z, 54.1f);
  EXPECT_EQ(RebuiltOutline(&columnLeg).numberOfFacePoints(), 5);
}
