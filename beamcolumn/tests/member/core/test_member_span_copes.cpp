// A span's copes on the job road: a span holds a cope from the first time
// it is asked for; until then it reads as a default cope that does not
// apply, on the page, in the file and after an undo.
#include <gtest/gtest.h>

#include "JobRoadMemberSupport.h"
#include "VeskCompCope.h"
#include "VeskCompMaterialData.h"
#include "VeskCompMemberSpan.h"
#include "VeskStream.h"

namespace {

using MemberSpanCopesTest = job_road_member::JobRoadMemberTest;

TEST_F(MemberSpanCopesTest, ASpanHoldsACopeOnlyOnceItIsAskedFor) {
  VeskCompModelClass& comp = NewJob(mct_Australia, 2);
  VeskCompMemberClass& m = Mark(comp, 1);
  VeskCompMemberSpanClass* span = m.GetMemberXYSpan(true, 1);
  ASSERT_NE(span, nullptr);
  for (bool left : {true, false}) EXPECT_EQ(span->heldCope(left), nullptr);
  EXPECT_FALSE(span->hasCope());
  const QString none = Saved();

  // Asked for and left as it was: the file does not change.
  span->copeLeft();
  EXPECT_NE(span->heldCope(true), nullptr);
  EXPECT_EQ(Saved(), none);

  VeskMemoryStream undo;
  m.SaveIt(undo);
  span->copeRight()->setApply(true);
  span->copeRight()->setUserLength(250);
  EXPECT_TRUE(span->hasCope());
  ASSERT_NE(span->appliedCope(false), nullptr);
  EXPECT_EQ(span->appliedCope(true), nullptr);
  const QString coped = Saved();
  EXPECT_NE(coped, none);

  m.RestoreItUndoRedo(undo);
  span = m.GetMemberXYSpan(true, 1);
  EXPECT_FALSE(span->hasCope());
  EXPECT_EQ(span->heldCope(false), nullptr);
  EXPECT_EQ(Saved(), none);

  // Opened again, the applied cope is held and the default one is not.
  span->copeRight()->setApply(true);
  span->copeRight()->setUserLength(250);
  VeskCompModelClass& opened = Reopen();
  const VeskCompMemberSpanClass* back = Mark(opened, 1).GetMemberXYSpan(true, 1);
  ASSERT_NE(back, nullptr);
  ASSERT_NE(back->appliedCope(false), nullptr);
  EXPECT_DOUBLE_EQ(back->appliedCope(false)->userLength(), 250);
  EXPECT_EQ(back->heldCope(true), nullptr);
  EXPECT_EQ(Mark(opened, 2).GetMemberXYSpan(true, 1)->heldCope(false), nullptr);
}

// A cope checked for overlap is made for the check alone: the span holds
// none after it, and two copes that overlap are refused.
TEST_F(MemberSpanCopesTest, CheckingCopesMakesNoneToKeep) {
  VeskCompModelClass& comp = NewJob(mct_Australia, 1);
  VeskCompMemberSpanClass* span = Mark(comp, 1).GetMemberXYSpan(true, 1);
  ASSERT_NE(span, nullptr);
  EXPECT_TRUE(span->ValidateCopeData(nullptr, &settings, false));
  EXPECT_EQ(span->heldCope(true), nullptr);
  EXPECT_EQ(span->heldCope(false), nullptr);
  // The span is 4200 long: 2500 + 2500 overlap.
  for (VeskCompCopeClass* c : {span->copeLeft(), span->copeRight()}) {
    c->setApply(true);
    c->setUserLength(2500);
  }
  EXPECT_FALSE(span->ValidateCopeData(nullptr, &settings, false));
}

}  // namespace
