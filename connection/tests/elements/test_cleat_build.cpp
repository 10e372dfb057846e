// The cleat's 3D build: which legs, welds and bolts each side draws, and
// the holes of its bolted legs.
#include <algorithm>

#include "CleatSteelData.h"
#include "ElementTestSupport.h"
#include "JointCleatElement.h"
#include "VeskFace.h"

using namespace connection_test;

namespace {

class CleatBuildTest : public ConnectionModelTest {
 protected:
  // A flange joint on the 310UC118 with a 310UB40.4 rafter and a cleat on
  // the left of its web, 200 long, M20 bolts in two rows.
  ZoziRuvururJointClass* CleatJoint(const char* cleatSection) {
    ZoziRuvururJointClass* j = AddJoint(jt_Flange, ct_Cleat, pt_Top);
    j->rafterSteelData()->setMaterialMSGName(QStringLiteral("Universal Beams, 310UB40.4, 300"));
    j->cleatSteelData()->setMaterialMSGName(QLatin1String(cleatSection));
    CleatSteelDataClass* c = j->cleatSteelData();
    c->setCleatLength(200);
    c->setApplyLeftSide(true);
    c->setApplyRightSide(false);
    ChooseM20(j->boltTopData());
    ChooseM20(j->boltBottomData());
    return j;
  }
  int Pieces(ZoziRuvururJointClass* j) {
    member.SetToRedraw();
    RecordingGL gl;
    j->cleatSteelData()->BuildJointOpenGL(gl, &settings);
    EXPECT_EQ(gl.notFinite, 0);
    return gl.pieces();
  }
};

}  // namespace

TEST_F(CleatBuildTest, ThreeBoltColumnsGiveThreeHolesAGaugeApartEachWithItsSlit) {
  ZoziRuvururJointClass* j = CleatJoint("Equal Angles, 90x90x8EA, 300");
  BoltDataClass* b = j->boltTopData();
  b->setNumberOfRow(1);
  b->setNumberOfColumn(3);
  b->setGauge(60);
  b->setSideOffSet(30);
  b->setTopOffSet(40);
  VeskFaceClass f(nullptr);
  j->cleatSteelData()->UpdateFacePointsForHoles(f, false);
  // Column leg of a flange joint: c = Lg - S0 + tw/2, tw of the rafter's own
  // size (10.2): holes at c, c - 60, c - 120, each row at y = -40.
  const double Lg = j->cleatSteelData()->columnLength();
  const double c = Lg - 30 + 10.2 / 2;
  std::vector<double> slits;  // the outline points each slit leaves from
  for (int i = 1; i <= f.numberOfFacePoints(); ++i) {
    const VeskFacePointClass* p = f.GetFacePoint(i);
    if (p->dummy() && std::fabs(p->Y() - (-40 + 10)) < 1e-4 && std::fabs(p->X() - (Lg - 8)) > 1e-4)
      slits.push_back(p->X());
  }
  // Each hole is left and re-entered at its top (x = its centre), besides
  // the row's edge point at Lg - tf: one slit per hole.
  slits.erase(std::unique(slits.begin(), slits.end(), [](double a, double b) { return std::fabs(a - b) < 1e-4; }),
              slits.end());
  ASSERT_EQ(slits.size(), 3u);
  EXPECT_NEAR(slits[0], c, 1e-4);
  EXPECT_NEAR(slits[1], c - 60, 1e-4);
  EXPECT_NEAR(slits[2], c - 120, 1e-4);
  int holePoints = 0;
  for (int i = 1; i <= f.numberOfFacePoints(); ++i) holePoints += f.GetFacePoint(i)->isHole();
  // Three circles of 10-degree steps, 90 to -270: 37 points and the end again.
  EXPECT_EQ(holePoints, 3 * 38);
}

TEST_F(CleatBuildTest, AFlatCleatOnAFlangeJointHasNoColumnLeg) {
  settings.connectData.ShowBolt = false;
  ZoziRuvururJointClass* angle = CleatJoint("Equal Angles, 90x90x8EA, 300");
  // Rafter leg, column leg and the corner of the angle.
  EXPECT_EQ(Pieces(angle), 3);
  member.RemoveConnectJoint(angle);
  ZoziRuvururJointClass* flat = CleatJoint("Flats, 150x10FL, 300");
  EXPECT_EQ(Pieces(flat), 1);
  // Its column leg has no holes; the rafter leg has.
  VeskFaceClass column(nullptr), rafter(nullptr);
  flat->cleatSteelData()->UpdateFacePointsForHoles(column, false);
  flat->cleatSteelData()->UpdateFacePointsForHoles(rafter, true);
  EXPECT_EQ(column.numberOfFacePoints(), 0);
  EXPECT_GT(rafter.numberOfFacePoints(), 0);
}

TEST_F(CleatBuildTest, AWeldedColumnLegHidesTheColumnBolts) {
  ZoziRuvururJointClass* j = CleatJoint("Equal Angles, 90x90x8EA, 300");
  CleatSteelDataClass* c = j->cleatSteelData();
  c->setWeldToRafter(true);
  c->setWeldToColumn(true);
  settings.connectData.ShowBolt = true;
  const int shown = Pieces(j);
  settings.connectData.ShowBolt = false;
  EXPECT_EQ(Pieces(j), shown);
  // Bolted to the column: its two bolts appear, four pieces each without
  // the nut's settings.
  c->setWeldToColumn(false);
  settings.connectData.ShowBolt = false;
  const int unbolted = Pieces(j);
  settings.connectData.ShowBolt = true;
  EXPECT_EQ(Pieces(j), unbolted + 2 * 4);
  // The column welds are freed with the weld.
  EXPECT_EQ(c->weldElement(CleatSteelDataClass::ColVer), nullptr);
}
