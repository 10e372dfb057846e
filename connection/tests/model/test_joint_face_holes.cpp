// The bolt holes a joint cuts into the face outlines of its plates, its
// cleat, its rafter and its cap plate, against hand-placed centres.
#include <cmath>

#include "CapPlateColumnData.h"
#include "CapPlateRafterData.h"
#include "CleatSteelData.h"
#include "ConnectionModelTestSupport.h"
#include "RafterCapPlateData.h"
#include "VeskFace.h"

using namespace connection_test;

namespace {

struct Centre {
  double x, y;
};

// The centres of the holes cut from their tops (start angle 90): a dummy
// slit point, then the circle's top, and half a turn on (18 steps of 10
// degrees) its bottom, one diameter lower.
std::vector<Centre> HoleCentres(const VeskFaceClass& face, double r) {
  std::vector<Centre> centres;
  const int n = face.numberOfFacePoints();
  for (int i = 1; i + 19 <= n; ++i) {
    const VeskFacePointClass* slit = face.GetFacePoint(i);
    const VeskFacePointClass* top = face.GetFacePoint(i + 1);
    const VeskFacePointClass* bottom = face.GetFacePoint(i + 19);
    if (!slit->dummy() || top->dummy()) continue;
    if (std::fabs(bottom->point().X - top->point().X) > 1e-3 ||
        std::fabs(top->point().Y - bottom->point().Y - 2 * r) > 1e-3)
      continue;
    centres.push_back({top->point().X, top->point().Y - r});
  }
  return centres;
}

void ExpectCentres(const std::vector<Centre>& got, const std::vector<Centre>& want) {
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) {
    EXPECT_NEAR(got[i].x, want[i].x, 1e-3) << "hole " << i;
    EXPECT_NEAR(got[i].y, want[i].y, 1e-3) << "hole " << i;
  }
}

}  // namespace

TEST_F(ConnectionModelTest, EndPlateRowsFollowTheCountPatternAndTheEdgeDistances) {
  ZoziRuvururJointClass* j = AddJoint(jt_Flange, ct_EndPlate, pt_Top);
  auto& pd = j->rafterEndPlateData()->plateData;
  pd.TopExtension = 20;
  pd.TopEndEdgeDistance = 40;
  pd.TopEndEdgeDistance2 = 135;
  pd.Depth = 420;
  pd.BottomEndEdgeDistance = 40;
  pd.BottomEndEdgeDistance2 = 130;
  j->boltTopData()->setBoltCountType(bct_Four);
  j->boltTopData()->setGauge(90);
  j->boltBottomData()->setBoltCountType(bct_Three);
  j->boltBottomData()->setGauge(100);
  ChooseM20(j->boltBottomData());
  {
    // No top bolt chosen: no top rows, whatever the pattern. Bottom, bct_Three
    // on W 180: v = 20 - 420 + 40 = -360 at u = (180 + 100)/2, 90, (180 - 100)/2.
    VeskFaceClass face(nullptr);
    j->UpdateFacePointsForHoles(face, 0, 180);
    ExpectCentres(HoleCentres(face, 10), {{140, -360}, {90, -360}, {40, -360}});
  }
  ChooseM20(j->boltTopData());
  VeskFaceClass face(nullptr);
  j->UpdateFacePointsForHoles(face, 10, 180);
  // v0 = -10 + 20 = 10. Top outer row at 10 - 40 = -30 (bct_Four: the side
  // holes at (180 -+ 90)/2), inner row at 10 - 135 = -125; bottom outer row
  // at 10 - 420 + 40 = -370.
  ExpectCentres(HoleCentres(face, 10),
                {{45, -30}, {135, -30}, {45, -125}, {135, -125}, {140, -370}, {90, -370}, {40, -370}});
  // Each row is one slit from the edge (W, v + d/2) and back to it.
  EXPECT_TRUE(face.GetFacePoint(1)->dummy());
  EXPECT_FLOAT_EQ(face.GetFacePoint(1)->point().X, 180);
  EXPECT_FLOAT_EQ(face.GetFacePoint(1)->point().Y, -20);
}

TEST_F(ConnectionModelTest, CleatHolesGoInTheGroupsOfTheSidesApplied) {
  ZoziRuvururJointClass* j = AddJoint(jt_Flange, ct_Cleat, pt_Top);
  CleatSteelDataClass* cleat = j->cleatSteelData();
  cleat->setTopOffset(30);
  cleat->setApplyLeftSide(true);
  cleat->setApplyRightSide(true);
  BoltTopDataClass* t = j->boltTopData();
  ChooseM20(t);
  t->setNumberOfRow(2);
  t->setNumberOfColumn(3);
  t->setGauge(60);
  t->setSideOffSet(35);
  t->setTopOffSet(40);
  t->setBoltSpacing(70);
  // Rows at v = -5 - 30 - 40 = -75 and -145; on W 200 the first group from
  // 100 + 35 + 2 x 60 = 255 down one gauge, the second from 100 - 35 = 65.
  const std::vector<Centre> both = {{255, -75}, {195, -75},  {135, -75},  {65, -75},  {5, -75},  {-55, -75},
                                    {255, -145}, {195, -145}, {135, -145}, {65, -145}, {5, -145}, {-55, -145}};
  {
    VeskFaceClass face(nullptr);
    j->UpdateFacePointsForHoles(face, 5, 200);
    ExpectCentres(HoleCentres(face, 10), both);
  }
  // The right side alone is the second group at the top, the first at the
  // bottom.
  cleat->setApplyLeftSide(false);
  {
    VeskFaceClass face(nullptr);
    j->UpdateFacePointsForHoles(face, 5, 200);
    ExpectCentres(HoleCentres(face, 10), {{65, -75}, {5, -75}, {-55, -75}, {65, -145}, {5, -145}, {-55, -145}});
  }
  j->setPositionType(pt_Bottom);
  {
    VeskFaceClass face(nullptr);
    j->UpdateFacePointsForHoles(face, 5, 200);
    ExpectCentres(HoleCentres(face, 10),
                  {{255, -75}, {195, -75}, {135, -75}, {255, -145}, {195, -145}, {135, -145}});
  }
  // A cleat welded to the column has no holes in its column leg.
  cleat->setWeldToColumn(true);
  VeskFaceClass face(nullptr);
  j->UpdateFacePointsForHoles(face, 5, 200);
  EXPECT_EQ(face.numberOfFacePoints(), 0);
}

TEST_F(ConnectionModelTest, ACircularBasePlateCarriesItsBoltsOnThePitchCircle) {
  ZoziRuvururJointClass* j = AddJoint(jt_Simple, ct_EndPlate, pt_Bottom);
  j->columnEndPlateData()->setPlateShape(pst_Circle);
  BoltTopDataClass* t = j->boltTopData();
  ChooseM20(t);
  t->setNumberOf(4);
  t->setPitchCircleDiameter(300);
  VeskFaceClass face(nullptr);
  // W 400, offset (400 - 300)/2 = 50: centre (200, -200), outline radius
  // 200, pitch radius 150; holes clockwise from the top. Each slit runs from
  // the outline to the hole's outer point, 10 mm outside its centre.
  j->UpdateFacePointsForHoles(face, 50, 400);
  std::vector<Centre> dummies;
  for (int i = 1; i <= face.numberOfFacePoints(); ++i)
    if (face.GetFacePoint(i)->dummy())
      dummies.push_back({face.GetFacePoint(i)->point().X, face.GetFacePoint(i)->point().Y});
  ExpectCentres(dummies, {{200, 0},
                          {200, -40},
                          {400, -200},
                          {360, -200},
                          {200, -400},
                          {200, -360},
                          {0, -200},
                          {40, -200}});
  // The outline closes at the top again.
  const TPoint3D last = face.GetFacePoint(face.numberOfFacePoints())->point();
  EXPECT_NEAR(last.X, 200, 1e-3);
  EXPECT_NEAR(last.Y, 0, 1e-3);
  // Without bolts (the plate welded on) the outline alone, every point on it.
  j->columnEndPlateData()->setWeldToColumn(true);
  VeskFaceClass plain(nullptr);
  j->UpdateFacePointsForHoles(plain, 50, 400);
  ASSERT_GT(plain.numberOfFacePoints(), 36);
  for (int i = 1; i <= plain.numberOfFacePoints(); ++i) {
    const TPoint3D p = plain.GetFacePoint(i)->point();
    EXPECT_NEAR(std::hypot(p.X - 200, p.Y + 200), 200, 1e-3);
    EXPECT_FALSE(plain.GetFacePoint(i)->dummy());
  }
}

TEST_F(ConnectionModelTest, RafterHolesOfABoltedCleatFollowTheRafterSlope) {
  ZoziRuvururJointClass* j = AddJoint(jt_Flange, ct_Cleat, pt_Top);
  j->rafterSteelData()->setMaterialMSGName(QStringLiteral("Universal Beams, 310UB40.4, 300"));  // tf 10.2
  j->rafterSteelData()->setRafterSetBack(10);
  j->cleatSteelData()->setTopOffset(30);
  BoltBottomDataClass* b = j->boltBottomData();
  ChooseM20(b);
  b->setNumberOfRow(2);
  b->setNumberOfColumn(2);
  b->setTopOffSet(40);
  b->setSideOffSet(35);
  b->setGauge(60);
  b->setBoltSpacing(70);
  {
    // Level rafter: r0 = 40 + 30 - 10.2 = 59.8; columns w = 35 - 10 = 25 and
    // 85; centres (300 - o, -w) for o = 59.8 and 129.8.
    VeskFaceClass face(nullptr);
    j->UpdateFacePointsForRafterHoles(face, 0, 300);
    ExpectCentres(HoleCentres(face, 10), {{240.2, -25}, {170.2, -25}, {240.2, -85}, {170.2, -85}});
  }
  // At 30 degrees: r0 = 70 - 10.2 / cos 30 - 10 tan 30 = 52.4486; centre
  // (300 - o cos 30 - w sin 30, o sin 30 - w cos 30).
  j->rafterSteelData()->setRafterAngle(30);
  VeskFaceClass face(nullptr);
  j->UpdateFacePointsForRafterHoles(face, 0, 300);
  // The first slit starts at (300, -25 / cos 30 + 20 / cos 30) = (300, -5.7735).
  EXPECT_TRUE(face.GetFacePoint(1)->dummy());
  EXPECT_NEAR(face.GetFacePoint(1)->point().Y, -5.7735, 1e-3);
  ExpectCentres(HoleCentres(face, 10), {{242.0782, 4.5736}, {181.4564, 39.5736}, {212.0782, -47.3879}, {151.4564, -12.3879}});
  // A cleat welded to the rafter leaves the rafter whole.
  j->cleatSteelData()->setWeldToRafter(true);
  VeskFaceClass whole(nullptr);
  j->UpdateFacePointsForRafterHoles(whole, 0, 300);
  EXPECT_EQ(whole.numberOfFacePoints(), 0);
}

TEST_F(ConnectionModelTest, CapPlateHolesRunInColumnsFromTheReferencePoint) {
  ZoziRuvururJointClass* j = AddJoint(jt_Flange, ct_EndPlate, pt_Top);
  BoltDataClass* c = j->rafterCapPlateData()->columnData()->boltData();
  BoltDataClass* r = j->rafterCapPlateData()->rafterData()->boltData();
  ChooseM20(c);
  ChooseM20(r);
  c->setNumberOfRow(2);
  c->setNumberOfColumn(2);
  c->setTopOffSet(40);
  c->setBoltSpacing(70);
  c->setSideOffSet(30);
  c->setGauge(60);
  r->setNumberOfRow(1);
  r->setNumberOfColumn(1);
  r->setTopOffSet(35);
  r->setSideOffSet(25);
  // q (500, 100), p (50, 20): column side rows at 500 - 50 - 40 = 410 and
  // 340, columns at -100 + 30 + 60 = -10 and -70; the rafter side row at
  // 500 - 50 - 35 = 415, its column at -100 - 20 - 25 = -145.
  const TPoint3Dd q{500, 100, 0}, p{50, 20, 0};
  VeskFaceClass face(nullptr);
  j->UpdateFacePointsForCapPlateHoles(face, true, true, q, p);
  ExpectCentres(HoleCentres(face, 10), {{410, -10}, {340, -10}, {410, -70}, {340, -70}, {415, -145}});
  VeskFaceClass rafterOnly(nullptr);
  j->UpdateFacePointsForCapPlateHoles(rafterOnly, false, true, q, p);
  ExpectCentres(HoleCentres(rafterOnly, 10), {{415, -145}});
}
