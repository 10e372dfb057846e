// The user studs of a wall kept on its face through moves and copies, the
// opening stud rules pasted from the chosen opening, the selection of a
// wall's spans and the support of a framing node.
#include <gtest/gtest.h>

#include <cmath>

#include "BracingPlanEditFixture.h"
#include "BracingTestSupport.h"
#include "BracingWallFixture.h"
#include "VeskBracingModel.h"

using namespace bracing_test;

namespace {

// Googletest builds a new fixture for each test, so walls and studs never carry over from one test
// to the next.
struct UserStudTest : ::testing::Test {
  void SetUp() override {
    RegisterBracingTestClasses();
    model.LoadCommonCollections(&model, QString(), false, nullptr, nullptr);
  }
  // The wall runs along X at constant z, from x1 to x2. Outer and inner heights both get 2400 at
  // start and end, which gives the level top the stud tests expect at the stud's upper end.
  VeskBracingWallDataClass* Wall(float x1, float z, float x2) {
    VeskBracingWallDataClass* w = AddModelWall(model, x1, z, x2, z);
    for (VeskBracingWallHeightClass* h : {static_cast<VeskBracingWallHeightClass*>(w->outWallHeight()),
                                          static_cast<VeskBracingWallHeightClass*>(w->inWallHeight())}) {
      h->topEdge()->setStartHeight(2400);
      h->topEdge()->setEndHeight(2400);
    }
    model.RenumberComponents();
    model.FixUp();
    return w;
  }
  // A user stud up from 1000 along the front face, 600 above the floor.
  VeskDraftWallUserSpanClass* UserStud(VeskBracingWallDataClass* w) {
    // The face plane has to be current before the node is placed, because LocalToGlobal turns
    // (1000, 600) on that plane into the model point. The node is then made the current one before
    // the stud is asked for. Returns null if the wall ends up with no user stud, hence the
    // ASSERT_TRUE in the callers.
    w->setWallPlaneType(wpt_FrontOut);
    w->UpdateDrawingPlane(wpt_FrontOut);
    model.setCurrentDraftNode(model.CreateAndAddNode(w->drawingPlane()->LocalToGlobal(TPointF{1000, 600})));
    w->CreateStudAtPoint(dt_BottomTop);
    return UserStudsOf(w).empty() ? nullptr : UserStudsOf(w).front();
  }
  std::vector<VeskDraftWallUserSpanClass*> UserStudsOf(const VeskBracingWallDataClass* w) const {
    std::vector<VeskDraftWallUserSpanClass*> out;
    // Model spans are numbered from 1. A span counts only if it is a user span and also references
    // this wall, so studs of other walls are left out.
    for (int i = 1; i <= model.numberOfDraftSpans(); ++i)
      if (auto* s = dynamic_cast<VeskDraftWallUserSpanClass*>(model.GetDraftSpan(i)))
        if (s->HasAsReference(w)) out.push_back(s);
    return out;
  }
  TPointF OnFace(VeskBracingWallDataClass* w, const VeskNodeClass* n) {
    // Refreshed on every call, so the result is measured on the face where the wall stands now; it
    // also leaves the wall's drawing plane on the front face.
    w->UpdateDrawingPlane(wpt_FrontOut);
    return w->drawingPlane()->GlobalToLocal(n->point());
  }
  VeskBracingModelClass model{nullptr};
};

}  // namespace

// Moved 1000 north (z -1000) with its wall, the stud keeps 1000 along and
// 600..2400 up on the face.
TEST_F(UserStudTest, UserStudFollowsItsWallThroughAMove) {
  VeskBracingWallDataClass* w = Wall(0, 0, 3000);
  VeskDraftWallUserSpanClass* stud = UserStud(w);
  ASSERT_TRUE(stud);
  const TPointF before = OnFace(w, stud->INode());
  model.ReSetSelectedProcess();
  w->setProcess(true);
  model.TranslateMultipleDraftItems(w, nullptr, true, true, {0, 0, -1000});
  EXPECT_FLOAT_EQ(w->INode()->point().Z, -1000.f);
  ASSERT_EQ(UserStudsOf(w).size(), 1u);
  // Fetched again from the model, so the checks do not depend on the move keeping the same stud
  // object.
  stud = UserStudsOf(w).front();
  EXPECT_FLOAT_EQ(stud->INode()->point().Z, stud->JNode()->point().Z);
  const TPointF after = OnFace(w, stud->INode());
  EXPECT_NEAR(after.X, before.X, 0.01);
  EXPECT_NEAR(after.Y, before.Y, 0.01);
  EXPECT_NEAR(after.X, 1000, 0.01);
  // Turned about I (its J end swung 3000 south), the stored face points put
  // the stud back 1000 from the face's J-end corner, 600 up.
  model.SaveDraftWallUserSpanLocations();
  model.TranslateSingleDraftNode(nullptr, static_cast<VeskDraftNodeClass*>(w->JNode()), true, {-3000, 0, 3000});
  w->SetBaseRectangle();
  // Shows that the turn alone leaves the stud off its place; otherwise the checks after the
  // restore would prove nothing.
  const TPointF stale = OnFace(w, stud->INode());
  EXPECT_GT(std::fabs(stale.X - 1000) + std::fabs(stale.Y - 600), 1.0);
  model.RestoreDraftWallUserSpanLocations();
  const TPointF restored = OnFace(w, stud->INode());
  EXPECT_NEAR(restored.X, 1000, 0.05);
  EXPECT_NEAR(restored.Y, 600, 0.05);
  EXPECT_NEAR(OnFace(w, stud->JNode()).Y, 2400, 0.05);
}

TEST_F(UserStudTest, GeneralPasteCopiesTheUserStudsOntoTheTarget) {
  VeskBracingWallDataClass* from = Wall(0, 0, 3000);
  // Same length and heights as the source, only 2000 away in z, so the copy must have the same
  // face coordinates.
  VeskBracingWallDataClass* to = Wall(0, -2000, 3000);
  VeskDraftWallUserSpanClass* stud = UserStud(from);
  ASSERT_TRUE(stud);
  stud->setDescription(QStringLiteral("Post"));
  from->PastePropertiesTo(to, false);
  ASSERT_EQ(UserStudsOf(to).size(), 1u);
  VeskDraftWallUserSpanClass* copy = UserStudsOf(to).front();
  EXPECT_NE(copy, stud);
  EXPECT_EQ(copy->description(), QStringLiteral("Post"));
  const TPointF a = OnFace(to, copy->INode()), b = OnFace(to, copy->JNode());
  EXPECT_NEAR(a.X, 1000, 0.01);
  EXPECT_NEAR(a.Y, 600, 0.01);
  EXPECT_NEAR(b.Y, 2400, 0.01);
  // The source keeps its stud: it is copied, not handed over.
  EXPECT_EQ(UserStudsOf(from).size(), 1u);
}

TEST_F(UserStudTest, OpeningStudRulesComeFromTheChosenOpening) {
  VeskBracingWallDataClass* from = Wall(0, 0, 3000);
  VeskBracingWallDataClass* to = Wall(0, -2000, 3000);
  VeskBracingWallOpeningClass* chosen = from->CreateAndAddWallOpening();
  chosen->FixUp();
  VeskBracingWallOpeningClass* target = to->CreateAndAddWallOpening();
  target->FixUp();
  ASSERT_TRUE(chosen->FindStudRules(wpt_FrontOut) && target->FindStudRules(wpt_FrontOut));
  // The opposite of what the target holds now, so a paste shows whatever the default is.
  const bool apply = !target->FindStudRules(wpt_FrontOut)->apply();
  chosen->FindStudRules(wpt_FrontOut)->setApply(apply);
  const PasteWallDataSet kinds{pwdt_OpeningStudRules};
  // Without a chosen opening nothing is pasted; with one, its rules.
  from->PasteWallPropertiesTo(to, kinds);
  EXPECT_NE(target->FindStudRules(wpt_FrontOut)->apply(), apply);
  from->setCopyWallOpening(chosen);
  from->PasteWallPropertiesTo(to, kinds);
  EXPECT_EQ(target->FindStudRules(wpt_FrontOut)->apply(), apply);
  // The rules go to the opening already there; none is added.
  EXPECT_EQ(to->numberOfWallOpenings(), 1);
}

TEST_F(UserStudTest, WallSpansSelectedByDescriptionOrKind) {
  VeskBracingWallDataClass* w = Wall(0, 0, 3000);
  VeskDraftWallUserSpanClass* stud = UserStud(w);
  ASSERT_TRUE(stud);
  stud->setDescription(QStringLiteral("Post"));
  // Upper case against the stored "Post": the match ignores case.
  w->SelecteAllSpans(QStringLiteral("POST"), true);
  EXPECT_TRUE(stud->selected());
  w->SelecteAllSpans(false);
  EXPECT_FALSE(stud->selected());
  w->SelecteAllSpans(wst_User, true);
  EXPECT_TRUE(stud->selected());
  // Deselecting another kind must leave the user stud selected.
  w->SelecteAllSpans(wst_WallNogging, false);
  EXPECT_TRUE(stud->selected());
}

TEST(FramingNodeSupport, OnlyAFreeNodeIsUnsupported) {
  PlanFixture plan;
  VeskDraftNodeClass* node = plan.model.CreateAndAddNode(PlanPoint(0, 0));
  // Asked through the base type, so the answer has to reflect the support type set on the framing
  // node. A new node counts as supported before any type is set.
  const VeskNodeClass& base = *node;
  EXPECT_TRUE(base.IsSupported());
  node->setSupportType(mst_Free);
  EXPECT_FALSE(base.IsSupported());
  node->setSupportType(mst_Fixed);
  EXPECT_TRUE(base.IsSupported());
}
