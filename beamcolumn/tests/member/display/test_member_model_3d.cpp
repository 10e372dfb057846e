// What a member puts into a 3D view, read from the display lists it calls:
// every drawn object calls its own list once per build.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "../core/MemberChecksTestSupport.h"
#include "ListRecordingOpenGL.h"
#include "MemberDisplayTestSupport.h"
#include "SteelWeb.h"
#include "VeskCompMemberGridElement.h"
#include "VeskCompMemberHole.h"
#include "VeskCompMemberRestraint.h"
#include "VeskCompMemberRigidData.h"
#include "VeskCompMemberWebStiffner.h"

namespace {

using member_core_test::At;

class MemberModel3DTest : public member_display_test::MemberDisplayTest {
 protected:
  int Build(VeskCompMemberClass& m) {
    gl.called.clear();
    m.BuildOpenGL(gl, TVeskDrawSettings{});
    return int(gl.called.size());
  }
  ListRecordingOpenGL gl;
};

TEST_F(MemberModel3DTest, TheSupportThisDrawingStandsForIsNotBuilt) {
  auto m = Beam({0, 3000, 7000});
  Build(*m);
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(gl.Calls(m->GetMemberSupport(i)), 1) << i;
  m->drawing3DData()->drawingData.DrawingMemberType = dmt_ReactionMember;
  m->drawing3DData()->drawingData.reactionIndex = 2;
  Build(*m);
  EXPECT_EQ(gl.Calls(m->GetMemberSupport(1)), 1);
  EXPECT_EQ(gl.Calls(m->GetMemberSupport(2)), 0);
  EXPECT_EQ(gl.Calls(m->GetMemberSupport(3)), 1);
  // A free support is never built.
  m->GetMemberSupport(1)->setSupportType(mst_Free);
  Build(*m);
  EXPECT_EQ(gl.Calls(m->GetMemberSupport(1)), 0);
}

TEST_F(MemberModel3DTest, RestraintsBuildOnlyTheirHeldSidesAndNotForAFrame) {
  auto m = Beam({0, 4000});
  VeskCompMemberRestraintClass* loose = m->CreateAndAddRestraint(At(1000), 1);
  VeskCompMemberRestraintClass* topOnly = m->CreateAndAddRestraint(At(2000), 1);
  VeskCompMemberRestraintClass* both = m->CreateAndAddRestraint(At(3000), 1);
  topOnly->setTopType(mrt_Full);
  both->setTopType(mrt_Lateral);
  both->setBottomType(mrt_Partial);
  Build(*m);
  EXPECT_EQ(gl.Calls(loose), 0);  // unrestrained on both sides: nothing
  EXPECT_EQ(gl.Calls(topOnly), 1);
  EXPECT_EQ(gl.Calls(both), 2);
  m->drawing3DData()->drawingData.DrawForFrame = true;
  Build(*m);
  for (auto* r : {loose, topOnly, both}) EXPECT_EQ(gl.Calls(r), 0);
}

TEST_F(MemberModel3DTest, AnAppliedStiffenerOfAnISectionIsBuiltWithItsRigidData) {
  auto m = Beam({0, 4000});
  SteelMaterialSizeClass* s = Size("310UB40.4", UB, 40.4);
  s->setDepth(304);
  s->setWidth(165);
  s->setFlange_thk(10.2);
  UseSteel(m->materialData(), s);
  VeskCompMemberRigidDataClass* r = m->CreateAndAddMemberRigidData(true, At(2000));
  r->FixUp();  // its parts take its node
  VeskCompMemberWebStiffnerClass* w = r->webStiffner();
  w->setWidth(50);
  w->setLength(10);
  Build(*m);
  EXPECT_EQ(gl.Calls(r), 1);
  EXPECT_EQ(gl.Calls(w), 0);  // not applied
  w->setToApply(true);
  Build(*m);
  EXPECT_EQ(gl.Calls(w), 1);
}

// The batten runs halfway to the grid neighbours of the copy being drawn
// (the mean of its left and right offsets, each at least 1 mm), never
// shorter than twice the member's width (B2's 310UB: 2 x 165 = 330).
class RestraintLength3DTest : public member_checks_test::MemberChecksTest {
 protected:
  ListRecordingOpenGL gl;
};

TEST_F(RestraintLength3DTest, ARestraintReachesHalfwayToTheGridNeighboursOfTheCopyDrawn) {
  auto m = ValidB2(&job);
  VeskCompMemberRestraintClass* x = m->CreateAndAddRestraint(At(1000), 1);
  VeskCompMemberRestraintClass* column = m->CreateAndAddRestraint(At(2000), 3);
  x->setTopType(mrt_Full);
  m->BuildOpenGL(gl, TVeskDrawSettings{});
  ASSERT_NEAR(m->crossSectionWidth(), 165, 1e-3);
  EXPECT_NEAR(x->length(), 330, 1e-3);  // no grid: (1 + 1) / 2 is below 330
  EXPECT_NEAR(column->length(), 330, 1e-3);
  auto grid = [&](HAlignementTypeSet side, double distance) {
    VeskCompMemberGridElementClass* g = m->CreateAndAddGridElement();
    g->setHAlignement(side);
    g->setDistance(distance);
    return g;
  };
  VeskCompMemberGridElementClass* right3000 = grid(ha_Right, 3000);
  grid(ha_Right, 6000);
  VeskCompMemberGridElementClass* left2000 = grid(ha_Left, 2000);
  const struct {
    VeskCompMemberGridElementClass* drawn;
    double length;
  } cases[] = {
      {nullptr, (2000 + 3000) / 2.0},    // the member itself at 0: left 2000, right 3000
      {right3000, (3000 + 3000) / 2.0},  // at 3000: left 3000 (to the member), right 3000
      {left2000, (1 + 2000) / 2.0},      // at -2000: nothing further left, right 2000
  };
  for (const auto& c : cases) {
    m->setDrawGridElement(c.drawn);
    m->BuildOpenGL(gl, TVeskDrawSettings{});
    EXPECT_DOUBLE_EQ(x->length(), c.length) << c.length;
    EXPECT_DOUBLE_EQ(column->length(), c.length) << c.length;
  }
  m->setDrawGridElement(nullptr);
}

// Column restraints stand each side of the section: built twice each.
TEST_F(MemberModel3DTest, ColumnRestraintsAreBuiltOnBothSides) {
  auto m = Beam({0, 3000});
  VeskCompMemberRestraintClass* x = m->CreateAndAddRestraint(At(1000), 3);
  VeskCompMemberRestraintClass* y = m->CreateAndAddRestraint(At(2000), 4);
  Build(*m);
  EXPECT_EQ(gl.Calls(x), 2);
  EXPECT_EQ(gl.Calls(y), 2);
  m->drawing3DData()->drawingData.DrawingMemberType = dmt_ReactionMember;  // not for a reaction member
  Build(*m);
  EXPECT_EQ(gl.Calls(x), 0);
  m->drawing3DData()->drawingData.DrawingMemberType = dmt_BaseMemberCopy;
  m->drawing3DData()->drawingData.DrawForFrame = true;  // nor on a frame's drawing
  Build(*m);
  EXPECT_EQ(gl.Calls(y), 0);
}

// One UB for all spans: the member shows the section, so its spans build
// no bodies; with a hole, each of the pieces shows through the web element.
TEST_F(MemberModel3DTest, OneSteelSectionForAllSpansIsShownByTheMember) {
  auto m = Beam({0, 3000, 7000});
  SteelMaterialSizeClass* s = UB310();
  UseSteel(m->materialData(), s, 2);
  // Without a hole there is no web element yet: the spans show the section
  // rather than the member showing nothing.
  Build(*m);
  EXPECT_EQ(m->drawSteelWeb(), nullptr);
  for (int i = 1; i <= 2; ++i) EXPECT_EQ(gl.Calls(m->GetMemberSpan(i)), 1) << i;
  VeskCompMemberHoleClass* h = m->CreateAndAddMemberHole(At(1500));
  h->setHoleType(ht_AlongZ);
  h->setShapeType(est_Circle);
  h->setPositionX(1500);
  h->setWidth(100);
  h->setDepth(100);
  h->setToApply(true);
  m->UpdateDrawingPoints();
  ASSERT_NE(m->drawSteelWeb(), nullptr);
  // The web's parts once per section: one more section adds one more set.
  std::vector<int> calls;
  for (int n = 1; n <= 3; ++n) {
    m->materialData()->steelData()->setNumberOf(n);
    calls.push_back(Build(*m));
  }
  EXPECT_GT(calls[1] - calls[0], 0);
  EXPECT_EQ(calls[2] - calls[1], calls[1] - calls[0]);
  for (int i = 1; i <= 2; ++i) EXPECT_EQ(gl.Calls(m->GetMemberSpan(i)), 0) << "the web shows it: " << i;
  // Each span its own material: the spans show themselves.
  m->setApplyMaterialToAllSpans(false);
  Build(*m);
  for (int i = 1; i <= 2; ++i) EXPECT_EQ(gl.Calls(m->GetMemberSpan(i)), 1) << i;
}

TEST_F(MemberModel3DTest, AMemberWithoutSpansAddsOnlyItsOwnPart) {
  auto m = VeskCompMemberClass::CreateMember(&job);
  EXPECT_EQ(Build(*m), 1);
  EXPECT_EQ(gl.Calls(m.get()), 1);
}

}  // namespace
