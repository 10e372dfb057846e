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
