// Where the bolt arrangements draw their bolts in 3D, which way the heads
// face and the grip of the drawn nut.
#include <vector>

#include "../elements/ElementTestSupport.h"
#include "CapPlateColumnData.h"
#include "CapPlateBoltTopData.h"
#include "CleatSteelData.h"
#include "DoublerPlateTopData.h"
#include "RafterCapPlateData.h"
#include "VeskBoltLength.h"
#include "VeskSystemData.h"

using namespace connection_test;

namespace {

class BoltBuildTest : public ConnectionModelTest {
 protected:
  // (Y, Z) of each drawn bolt.
  static std::vector<std::pair<double, double>> YZ(const BoltDataClass* b) {
    std::vector<std::pair<double, double>> out;
    for (const TPoint3D& p : b->DrawnBoltPoints()) out.emplace_back(p.Y, p.Z);
    return out;
  }
  using YZList = std::vector<std::pair<double, double>>;
  // A flange joint on the 310UC118 (tf 18.7), rafter end plate 16 thick,
  // its geometry set by hand: edge distances 40 and 100, the top bolts
  // 40 above the plate's top bolt line.
  ZoziRuvururJointClass* FlangeJoint() {
    ZoziRuvururJointClass* j = AddJoint(jt_Flange, ct_EndPlate, pt_Top);
    RafterEndPlateDataClass* p = j->rafterEndPlateData();
    p->plateData.TopEndEdgeDistance = 40;
    p->plateData.TopEndEdgeDistance2 = 100;
    p->plateData.BottomEndEdgeDistance = 40;
    p->plateData.BottomEndEdgeDistance2 = 100;
    p->plateData.Depth = 400;
    p->plateData.TopExtension = 120;
    for (BoltDataClass* b : {static_cast<BoltDataClass*>(j->boltTopData()),
                             static_cast<BoltDataClass*>(j->boltBottomData())}) {
      ChooseM20(b);
      b->setGauge(90);
      b->setOffSet(40);
    }
    j->doublerPlateTopData()->setToApply(false);
    return j;
  }
};

}  // namespace

TEST_F(BoltBuildTest, ACircularBasePlateDrawsItsBoltsRoundThePitchCircle) {
  ZoziRuvururJointClass* j = AddJoint(jt_Simple, ct_EndPlate, pt_Bottom);
  j->columnEndPlateData()->setPlateShape(pst_Circle);
  j->columnEndPlateData()->setDiameter(300);
  j->boltTopData()->setNumberOf(4);
  j->boltTopData()->setPitchCircleDiameter(200);
  // r = 300/2 - (300 - 200)/2 = 100; a = 0, 90, 180, 270: (r cos a, -r sin a).
  const YZList expected = {{100, 0}, {0, -100}, {-100, 0}, {0, 100}};
  const YZList got = YZ(j->boltTopData());
  ASSERT_EQ(got.size(), 4u);
  for (size_t i = 0; i < got.size(); ++i) {
    EXPECT_NEAR(got[i].first, expected[i].first, 1e-9);
    EXPECT_NEAR(got[i].second, expected[i].second, 1e-9);
  }
  EXPECT_TRUE(YZ(j->boltBottomData()).empty());
}

TEST_F(BoltBuildTest, TheCountTypeChoosesTheRowsAndPlaces) {
  ZoziRuvururJointClass* j = FlangeJoint();
  struct Case {
    BoltCountTypeSet top;
    YZList topBolts;
  };
  // Outer row at T0 - e1 = (40 + 40) - 40 = 40, inner row at T0 - e2;
  // for TwoInside T0 is the plate's extension: 120 - 100 = 20. Gauge 90.
  for (const Case& c : {Case{bct_Three, {{40, 45}, {40, 0}, {40, -45}}},
                        Case{bct_TwoInside, {{20, 45}, {20, -45}}},
                        Case{bct_Five, {{40, 45}, {40, 0}, {40, -45}, {-20, 45}, {-20, -45}}},
                        Case{bct_None, {}}}) {
    SCOPED_TRACE(int(c.top));
    j->boltTopData()->setBoltCountType(c.top);
    EXPECT_EQ(YZ(j->boltTopData()), c.topBolts);
  }
  // Bottom bolts under TwoInside top bolts: B = 120 - 400 = -280; outer row
  // at -280 + 40 = -240, inner at -180.
  j->boltTopData()->setBoltCountType(bct_TwoInside);
  j->boltBottomData()->setBoltCountType(bct_Four);
  EXPECT_EQ(YZ(j->boltBottomData()), (YZList{{-240, 45}, {-240, -45}, {-180, 45}, {-180, -45}}));
}

TEST_F(BoltBuildTest, HeadsOnThePlateAreTurnedAndOthersLieBeyondTheFlange) {
  ZoziRuvururJointClass* j = FlangeJoint();
  BoltDataClass* b = j->boltTopData();
  b->setBoltCountType(bct_One);
  member.SetToRedraw();
  // M20 in the default group: head 20 thick.
  ASSERT_DOUBLE_EQ(b->boltToDraw()->headThickness(), 20);
  RecordingGL on;
  b->BuildOpenGL(on, &settings);
  EXPECT_EQ(on.calls.mid(0, 3), (QStringList{"push", "move 20.000 40.000 0.000", "turn 180.000 about 010"}));
  // Off: the head beyond the plies, -(16 + 18.7) - 20 = -54.7, not turned.
  b->setBoltHeadOnEP(false);
  RecordingGL off;
  b->BuildOpenGL(off, &settings);
  EXPECT_EQ(off.calls.mid(0, 2), (QStringList{"push", "move -54.700 40.000 0.000"}));
  EXPECT_FALSE(off.calls.contains(QStringLiteral("turn 180.000 about 010")));
}

TEST_F(BoltBuildTest, TheDrawnBoltMirrorsTheLibraryBoltWithItsGrip) {
  ZoziRuvururJointClass* j = FlangeJoint();
  BoltDataClass* b = j->boltTopData();
  j->doublerPlateTopData()->setToApply(true);
  j->doublerPlateTopData()->setThickness(10);
  b->boltGroup()->ReSetModified();
  b->bolt()->ReSetModified();
  member.SetToRedraw();
  VeskBoltClass* drawn = b->boltToDraw();
  EXPECT_EQ(drawn->name(), b->bolt()->name());
  EXPECT_EQ(drawn->diameter(), 20);
  EXPECT_EQ(drawn->actualLength(), 60);
  // The group's ratios: head 2 x 20 across.
  EXPECT_DOUBLE_EQ(drawn->headDiameter(), 40);
  // Nut at the grip tREP + tf + doubler = 16 + 18.7 + 10 = 44.7, to 45.
  EXPECT_EQ(drawn->nutDistance(), 45);
  // Without a length the last drawn length stays.
  b->setBoltLength(nullptr);
  member.SetToRedraw();
  EXPECT_EQ(drawn->actualLength(), 60);
  // Drawing the copy marks nothing in the library.
  EXPECT_FALSE(b->boltGroup()->modified());
  EXPECT_FALSE(b->bolt()->modified());
}

TEST_F(BoltBuildTest, CleatAndCapPlateBoltsHaveTheirOwnGrips) {
  SetColumn("Universal Beams, 310UB40.4, 300");  // tf = tw = 10.2
  ZoziRuvururJointClass* j = AddJoint(jt_Flange, ct_Cleat, pt_Top);
  j->rafterSteelData()->setMaterialMSGName(QStringLiteral("Universal Beams, 310UB40.4, 300"));
  j->cleatSteelData()->setMaterialMSGName(QStringLiteral("Equal Angles, 90x90x8EA, 300"));
  ChooseM20(j->boltTopData());
  ChooseM20(j->boltBottomData());
  CleatSteelDataClass* c = j->cleatSteelData();
  c->cleatData.ApplyLeftSide = true;
  c->cleatData.ApplyRightSide = true;
  // Column side: leg 8 + column flange 10.2; rafter side: web 10.2 + two
  // legs of 8.
  EXPECT_NEAR(j->boltTopData()->DrawnGrip(), 18.2, 1e-9);
  EXPECT_NEAR(j->boltBottomData()->DrawnGrip(), 26.2, 1e-9);
  // The cap plate's column bolts: stiffener + cap plate thickness.
  ZoziRuvururJointClass* k = AddJoint(jt_Flange, ct_EndPlate, pt_Top);
  BoltDataClass* cap = k->rafterCapPlateData()->columnData()->boltData();
  EXPECT_DOUBLE_EQ(cap->DrawnGrip(), k->stiffenerData()->plateThickness() + k->rafterCapPlateData()->thickness());
}
