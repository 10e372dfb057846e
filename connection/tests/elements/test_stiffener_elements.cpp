// The top and bottom web stiffeners: their slope, cuts and copies.
#include <cmath>

#include "ElementTestSupport.h"
#include "JointStiffenerElement.h"
#include "RafterCapPlateData.h"
#include "StiffenerData.h"
#include "VeskMaths.h"

using namespace connection_test;

namespace {

class StiffenerElementTest : public ConnectionModelTest {
 protected:
  // A flange joint with a 310UB40.4 rafter at 10 degrees, stiffeners 12
  // thick and 100 deep.
  ZoziRuvururJointClass* Joint() {
    ZoziRuvururJointClass* j = AddJoint(jt_Flange, ct_EndPlate, pt_Top);
    j->rafterSteelData()->setMaterialMSGName(QStringLiteral("Universal Beams, 310UB40.4, 300"));
    j->rafterSteelData()->setRafterAngle(10);
    ChooseM20(j->boltTopData());
    ChooseM20(j->boltBottomData());
    j->rafterCapPlateData()->setToApply(false);
    StiffenerDataClass* s = j->stiffenerData();
    s->setPlateThickness(12);
    s->setPlateDepth(100);
    s->setApplyTopWeb(true);
    s->setApplyBottomWeb(true);
    s->setApplyDiagonalWeb(false);
    j->CalculateGeometry(&settings);
    return j;
  }
};

}  // namespace

TEST_F(StiffenerElementTest, AStiffenerKeptHorizontalHasSquareEnds) {
  ZoziRuvururJointClass* j = Joint();
  JointTopStiffenerElementClass* top = j->stiffenerData()->topElement();
  // On the rafter's slope: cut at its far end by tan 10 x 12 = 2.1159.
  top->UpdateElementData();
  EXPECT_DOUBLE_EQ(top->rotationAngle(), 10);
  EXPECT_TRUE(top->elementData.JNodeCutting);
  EXPECT_NEAR(top->JNodeOffset(), TanDeg(10) * 12, 1e-9);
  // Clear length J - w = (315 - 18.7) - 18.7 = 277.6 along the slope:
  // 277.6 / cos 10 = 281.88.
  EXPECT_NEAR(top->length(), 277.6 / CosDeg(10), 1e-6);
  j->stiffenerData()->setKeepTopHorizontal(true);
  top->UpdateElementData();
  EXPECT_DOUBLE_EQ(top->rotationAngle(), 0);
  EXPECT_FALSE(top->elementData.INodeCutting);
  EXPECT_FALSE(top->elementData.JNodeCutting);
  EXPECT_DOUBLE_EQ(top->INodeOffset(), 0);
  EXPECT_DOUBLE_EQ(top->JNodeOffset(), 0);
  EXPECT_NEAR(top->length(), 277.6, 1e-9);
  // Beside the web: (W + tw)/2 = (100 + 18.7)/2 = 59.35.
  EXPECT_NEAR(top->transPoint().Z, 59.35, 1e-5);
}

TEST_F(StiffenerElementTest, ATopStiffenerUnderACapPlateSpansTheColumnUncut) {
  ZoziRuvururJointClass* j = Joint();
  j->rafterCapPlateData()->setToApply(true);
  j->rafterSteelData()->setRafterDistance(0);
  ASSERT_TRUE(j->needCapPlateOnTop());
  JointTopStiffenerElementClass* top = j->stiffenerData()->topElement();
  top->UpdateElementData();
  // As wide as the column's 307, one plate thickness long, turned 10 + 90.
  EXPECT_DOUBLE_EQ(top->width(), 307);
  EXPECT_DOUBLE_EQ(top->length(), 12);
  EXPECT_FALSE(top->elementData.INodeCutting);
  EXPECT_FALSE(top->elementData.JNodeCutting);
  EXPECT_DOUBLE_EQ(top->rotationAngle(), 100);
  EXPECT_DOUBLE_EQ(top->transPoint().Z, 0);
}

TEST_F(StiffenerElementTest, AChannelGetsOneCopyOfEachStiffener) {
  struct Case {
    const char* column;
    int pieces;
  };
  for (const Case& c : {Case{"Parallel Flange Channels, 250PFC, 300", 2}, Case{"Universal Columns, 310UC118, 300", 4}}) {
    SCOPED_TRACE(c.column);
    SetColumn(c.column);
    ZoziRuvururJointClass* j = Joint();
    member.SetToRedraw();
    RecordingGL gl;
    j->stiffenerData()->BuildOpenGL(gl, &settings);
    EXPECT_EQ(gl.pieces(), c.pieces);
    EXPECT_EQ(gl.notFinite, 0);
    member.RemoveConnectJoint(j);
  }
}

TEST_F(StiffenerElementTest, TheDiagonalIsSearchedOnlyWithinThePanel) {
  ZoziRuvururJointClass* j = Joint();
  StiffenerDataClass* s = j->stiffenerData();
  s->setApplyDiagonalWeb(true);
  JointDiagonalStiffenerElementClass* d = s->diagonalElement();
  d->UpdateElementData();
  ASSERT_TRUE(d->found());
  // Across a panel 277.6 wide: longer than that, and finite.
  EXPECT_GT(d->length(), 277.6);
  EXPECT_TRUE(std::isfinite(d->length()) && std::isfinite(d->transPoint().Y));
  member.SetToRedraw();
  RecordingGL with;
  s->BuildOpenGL(with, &settings);
  EXPECT_EQ(with.pieces(), 6);
  // Without a column section there is no panel: no diagonal is drawn.
  member.columnSteelData()->ClearAllData();
  d->UpdateElementData();
  EXPECT_FALSE(d->found());
  member.SetToRedraw();
  RecordingGL without;
  s->BuildOpenGL(without, &settings);
  EXPECT_EQ(without.pieces(), 0);
  EXPECT_EQ(without.notFinite, 0);
}

TEST_F(StiffenerElementTest, TheDiagonalsLowerCornerMovesOffTheDoublerPlateTheBottomStiffenerMeets) {
  // Both doubler plates 100 long beside two outside bolts each, 40 from the
  // plate's ends with the bolts' offset 40; rafter end plate 16 thick and
  // 470 deep, its top at E = 0.
  // Bottom stiffener's upper line k = -(40 + 40) - 304/cos 10 - tan 10 (18.7 + 16)
  //   = -80 - 308.689 - 6.119 = -394.807, below the bottom plate's upper end
  //   -470 + 40 + 50 = -380: it clashes and stops short by that plate.
  // Near flange face: -tf - tE = -18.7 - 16 = -34.7; far corner
  // x1 = -(315 - 18.7) - 16 = -312.3.
  struct Case {
    const char* name;
    bool bottomPlate;
    int bottomThickness;
    double x2;
  };
  for (const Case& c : {Case{"bottom plate 12 thick", true, 12, -34.7 - 12},
                        // The plate it meets, not the top plate's 12.
                        Case{"bottom plate 20 thick", true, 20, -34.7 - 20},
                        Case{"no bottom plate", false, 20, -34.7}}) {
    SCOPED_TRACE(c.name);
    ZoziRuvururJointClass* j = Joint();
    j->doublerPlateTopData()->setThickness(12);
    j->doublerPlateBottomData()->setToApply(c.bottomPlate);
    j->doublerPlateBottomData()->setThickness(c.bottomThickness);
    ASSERT_TRUE(j->needDoublerPlate());
    ASSERT_EQ(j->boltBottomData()->boltCountType(), bct_TwoOutside);
    StiffenerDataClass* s = j->stiffenerData();
    s->setApplyDiagonalWeb(true);
    JointBottomStiffenerElementClass* bottom = s->bottomElement();
    bottom->UpdateElementData();
    // Clear length (315 - 18.7) - 18.7 less the plate met, along 10 degrees.
    EXPECT_NEAR(bottom->length(), (277.6 - (-34.7 - c.x2)) / CosDeg(10), 1e-6);
    const JointDiagonalStiffenerElementClass::Corners k = s->diagonalElement()->PanelCorners();
    ASSERT_TRUE(k.ok);
    EXPECT_NEAR(k.x1, -312.3, 1e-4);  // placed in single precision
    EXPECT_NEAR(k.x2, c.x2, 1e-4);
    // Upper corner on the top stiffener's lower face at the far flange:
    //   tan 10 (-312.3) - 12/cos 10 = -55.068 - 12.185 = -67.252.
    EXPECT_NEAR(k.y1, TanDeg(10) * -312.3 - 12 / CosDeg(10), 1e-4);
    // Lower corner on the bottom stiffener's upper face:
    //   y = 12/cos 10 - 304/cos 10 + tan 10 (-312.3) + 2.821 + tan 10 (x2 + 312.3).
    const double y2 = 12 / CosDeg(10) - 304 / CosDeg(10) + TanDeg(10) * -312.3 + TanDeg(10) * 16 +
                      TanDeg(10) * (c.x2 + 312.3);
    EXPECT_NEAR(k.y2, y2, 1e-4);
    EXPECT_TRUE(s->diagonalElement()->UpdateDrawingPoints());
    EXPECT_TRUE(s->diagonalElement()->found());
    member.RemoveConnectJoint(j);
  }
}

TEST_F(StiffenerElementTest, ADiagonalWithNoRoomRunsItsSearchOutAndIsNotDrawn) {
  ZoziRuvururJointClass* j = Joint();
  StiffenerDataClass* s = j->stiffenerData();
  s->setApplyDiagonalWeb(true);
  // A plate 128 thick brings both corners level (each moves 1.0154 mm per
  // mm of plate: y1 = -67.25 - 1.0154 (t - 12), y2 = -301.92 + 1.0154 (t - 12),
  // equal at t = 127.5): the diagonal lies flat, a line along it never opens
  // 128 mm between the stiffener and the flange face within the panel's
  // diagonal, and the search ends without a fit.
  s->setPlateThickness(128);
  JointDiagonalStiffenerElementClass* d = s->diagonalElement();
  const JointDiagonalStiffenerElementClass::Corners k = d->PanelCorners();
  ASSERT_TRUE(k.ok);
  EXPECT_LT(std::fabs(k.y2 - k.y1), 2.0);
  d->UpdateElementData();
  EXPECT_FALSE(d->found());
  EXPECT_DOUBLE_EQ(d->length(), 0);
  member.SetToRedraw();
  RecordingGL gl;
  s->BuildOpenGL(gl, &settings);
  // The top and bottom stiffeners either side of the web; no diagonal.
  EXPECT_EQ(gl.pieces(), 4);
  EXPECT_EQ(gl.notFinite, 0);
  // A plate of 12 in the same panel fits.
  s->setPlateThickness(12);
  d->UpdateElementData();
  EXPECT_TRUE(d->found());
}

TEST_F(StiffenerElementTest, ATopStiffenerOverNoTopBoltsStopsShortByTheBottomPlateItMeets) {
  ZoziRuvururJointClass* j = Joint();
  j->boltTopData()->setBoltCountType(bct_None);
  j->boltBottomData()->setBoltCountType(bct_Four);
  // The top plate is not drawn beside no bolts; the bottom one, 400 long,
  // reaches up past the top stiffener.
  j->doublerPlateTopData()->setThickness(12);
  j->doublerPlateBottomData()->setThickness(20);
  j->doublerPlateBottomData()->setPlateLength(400);
  j->CalculateGeometry(&settings);
  ASSERT_EQ(j->rafterEndPlateData()->plateData.TopExtension, 0);
  ASSERT_EQ(j->rafterEndPlateData()->plateData.Depth, 390);
  // Bottom plate upper end: (0 - 390) + (40 + 135)/2 + 400 = 97.5; the top
  // stiffener's lower face -tan 10 x 16 - 12/cos 10 = -15.006 lies below it:
  // a clash, so the stiffener stops 20 (the bottom plate) short of the
  // flange, not 12: (277.6 - 20) / cos 10 = 261.574.
  JointTopStiffenerElementClass* top = j->stiffenerData()->topElement();
  top->UpdateElementData();
  EXPECT_DOUBLE_EQ(top->rotationAngle(), 10);
  EXPECT_NEAR(top->length(), 257.6 / CosDeg(10), 1e-6);
  // Shorter than the bottom plate: no clash, the full 277.6.
  j->doublerPlateBottomData()->setPlateLength(100);
  top->UpdateElementData();
  EXPECT_NEAR(top->length(), 277.6 / CosDeg(10), 1e-6);
}

TEST_F(StiffenerElementTest, UnderACapPlateTheDiagonalMeetsTheTopStiffenersLowerFace) {
  ZoziRuvururJointClass* j = Joint();
  j->rafterCapPlateData()->setToApply(true);
  j->rafterSteelData()->setRafterDistance(0);
  ASSERT_TRUE(j->needCapPlateOnTop());
  StiffenerDataClass* s = j->stiffenerData();
  s->setApplyDiagonalWeb(true);
  JointDiagonalStiffenerElementClass* d = s->diagonalElement();
  const JointDiagonalStiffenerElementClass::Corners k = d->PanelCorners();
  ASSERT_TRUE(k.ok);
  // The top stiffener lies at the rafter's 10 degrees (turned 100), its
  // lower face through its place (tan 10 x 12 + 18.7 - 315 - 16 = -310.184,
  // tan 10 x -310.184 - 12/cos 10 + tan 10 x 16 = -64.058); at the far
  // flange x1 = -312.3: y1 = -64.058 + tan 10 (-2.116) = -64.431.
  EXPECT_DOUBLE_EQ(k.m, 10);
  EXPECT_NEAR(k.x1, -312.3, 1e-4);
  EXPECT_NEAR(k.y1, TanDeg(10) * -312.3 - 12 / CosDeg(10) + TanDeg(10) * 16, 1e-4);
  d->UpdateElementData();
  ASSERT_TRUE(d->found());
  EXPECT_TRUE(std::isfinite(d->length()) && std::isfinite(d->transPoint().Y));
  // Sloping down from the far flange to the near one, across the 277.6
  // between the flanges and within a plate thickness of the corners' distance.
  EXPECT_LT(d->rotationAngle(), 0);
  EXPECT_GT(d->length(), 277.6);
  EXPECT_LT(d->length(), std::hypot(k.x2 - k.x1, k.y2 - k.y1) + 12);
}
