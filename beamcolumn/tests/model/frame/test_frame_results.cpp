// The frame model's result queries: the combination index over the set
// combinations, node results factored by the member's load cases, the
// report's extreme nodes and page count, and one action of a record.
#include <gtest/gtest.h>

#include "../../engine/axis/AxisTestSupport.h"
#include "VeskCompFrameModel.h"
#include "VeskCompLoadCase.h"

namespace frame_results_test {

using namespace axis_test;

class FrameResultsTest : public axis_test::AxisTest {
 protected:
  void SetUp() override {
    axis_test::AxisTest::SetUp();
    frame = std::make_unique<VeskCompFrameModelClass>(&job);
    frame->CreateModel();
  }
  VeskCompFrameLoadClass* AddFrameLoad(int comb, const char* name, FrameLoadTypeSet type, bool apply) {
    VeskCompFrameLoadClass* l = frame->GetLoadCombination(comb)->CreateAndAddFrameLoad();
    l->setName(QString::fromLatin1(name));
    l->setLoadType(type);
    l->setApply(apply);
    return l;
  }
  static void AddResult(VeskCompFrameNodeClass* n, const char* name, const char* text) {
    VeskCompFrameMemberSpanLoadClass* r = n->CreateAndAddLoad();
    r->setName(QString::fromLatin1(name));
    r->setLoadType(flt_Result);
    r->setLoadString(QString::fromLatin1(text));
  }
  std::unique_ptr<VeskCompFrameModelClass> frame;
};

TEST_F(FrameResultsTest, TheCombinationIndexCountsCombinationOneThenTheSetOnes) {
  for (int c : {1, 2, 4}) AddFrameLoad(c, "G", flt_Load, true);
  AddFrameLoad(3, "G", flt_Load, false);
  EXPECT_EQ(frame->SetLoadCombination(1), frame->GetLoadCombination(1));
  EXPECT_EQ(frame->SetLoadCombination(2), frame->GetLoadCombination(2));
  EXPECT_EQ(frame->SetLoadCombination(3), frame->GetLoadCombination(4));
  EXPECT_EQ(frame->SetLoadCombination(4), nullptr);
  EXPECT_EQ(frame->SetLoadCombination(0), nullptr);
  // Member loads switched off: combination 1 still counts first.
  frame->setUseMemberLoads(false);
  EXPECT_EQ(frame->SetLoadCombination(1), frame->GetLoadCombination(1));
  EXPECT_EQ(frame->SetLoadCombination(2), nullptr);
}

TEST_F(FrameResultsTest, NodeResultsAreFactoredByTheMembersLoadCasesOfTheSameSource) {
  // Cases: 1 "X" not applied, 2 "G", 3 "Q"; the frame's G and Q in
  // combination 1, Q alone in combination 2.
  AxisMemberFixture f(&job, {0, 6000}, {mst_Pin, mst_Pin});
  const char* names[] = {"X", "G", "Q"};
  for (const char* n : names) {
    f.AddCase({"U", "1", "0"});
    f.data()->LCCollection()->GetLoadCase(f.data()->LCCollection()->numberOfLoadCases())->setSourceLoadName(
        QString::fromLatin1(n));
  }
  f.data()->LCCollection()->GetLoadCase(1)->setToApply(false);
  f.SetFactor(1, 2, 1.2);
  f.SetFactor(1, 3, 1.5);
  f.SetFactor(2, 3, 0.7);
  AddFrameLoad(1, "G", flt_Load, true);
  AddFrameLoad(1, "Q", flt_Result, true);
  AddFrameLoad(2, "G", flt_Load, false);
  AddFrameLoad(2, "Q", flt_Result, true);
  VeskCompFrameNodeClass* n = frame->CreateAndAddNode({0, 0, 0});
  AddResult(n, "G", "1 0.0 2.0 0.0 0 0 0 0.0 20.0 0.0 0 0 0");
  AddResult(n, "Q", "1 0.0 4.0 0.0 0 0 0 0.0 40.0 0.0 0 0 0");
  const VeskCompMemberClass& m = *f.member;
  // 2.0 x 1.2 + 4.0 x 1.5 = 8.4: Q is found behind the case that is off.
  EXPECT_NEAR(frame->GetResultSum(m, lat_XAxis, 1, n, fat_Vy, true), 8.4, 1e-12);
  // Reactions: 20 x 1.2 + 40 x 1.5 = 84.
  EXPECT_NEAR(frame->GetResultSum(m, lat_XAxis, 1, n, fat_Vy, false), 84, 1e-12);
  // One frame load: the second of combination 1 is Q, 4.0 x 1.5.
  EXPECT_NEAR(frame->GetResult(m, lat_XAxis, 1, 2, n, fat_Vy, true), 6.0, 1e-12);
  // Combination 2 is 4.0 x 0.7 = 2.8; with combination 1 added 11.2.
  EXPECT_NEAR(frame->GetTotalResultSum(m, lat_XAxis, 2, n, fat_Vy, true, false), 11.2, 1e-12);
  EXPECT_NEAR(frame->GetTotalResultSum(m, lat_XAxis, 2, n, fat_Vy, true, true), 2.8, 1e-12);
  EXPECT_NEAR(frame->GetTotalResultSum(m, lat_XAxis, 1, n, fat_Vy, true, false), 8.4, 1e-12);
  // A record no case of the member takes contributes nothing.
  AddFrameLoad(1, "W", flt_Load, true);
  AddResult(n, "W", "1 0.0 99.0 0.0 0 0 0 0 0 0 0 0 0");
  EXPECT_NEAR(frame->GetResultSum(m, lat_XAxis, 1, n, fat_Vy, true), 8.4, 1e-12);
  // Result cases switched off leave G alone.
  frame->setUseAdditionalLoads(false);
  EXPECT_NEAR(frame->GetResultSum(m, lat_XAxis, 1, n, fat_Vy, true), 2.4, 1e-12);
}

TEST_F(FrameResultsTest, ReportExtremesAndPages) {
  frame->setPrintDesignedMembersOnly(false);
  AddFrameLoad(1, "G", flt_Load, true);
  VeskCompFrameNodeClass* a = frame->CreateAndAddNode({0, 0, 0});
  VeskCompFrameNodeClass* b = frame->CreateAndAddNode({1000, 0, 0});
  AddResult(a, "G", "1 0 -1.0 0 0 0 0 0 5.0 0 0 0 0");
  AddResult(b, "G", "2 0 -3.0 0 0 0 0 0 9.0 0 0 0 0");
  // Only negative Y displacements: the least negative is the maximum.
  frame->FindReportMaximumMinimum(true, true, false);
  EXPECT_EQ(frame->nodeMax(1), a);
  EXPECT_EQ(frame->nodeMin(1), b);
  // Reactions only where there is a support.
  a->setHasSupport(true);
  frame->FindReportMaximumMinimum(false, true, true);
  EXPECT_EQ(frame->nodeMax(1), a);
  EXPECT_EQ(frame->nodeMin(1), a);
  frame->ClearNodes();
  EXPECT_EQ(frame->nodeMax(1), nullptr);

  // Every flag on, combination 1 without result cases: three pages.
  EXPECT_EQ(frame->viewTotalPages(), 3);
  for (int v = 0; v < fvf_Count; ++v) frame->setViewFlag(FrameViewFlag(v), false);
  EXPECT_EQ(frame->viewTotalPages(), 0);
  // Non-linear actions only count with a result case in combination 1.
  frame->setViewFlag(fvf_ShowAxialAtNode, true);
  frame->setViewFlag(fvf_ShowNodeActionsNL, true);
  EXPECT_EQ(frame->viewTotalPages(), 0);
  AddFrameLoad(1, "G (Linear)", flt_Result, false);
  EXPECT_EQ(frame->viewTotalPages(), 1);
}

TEST_F(FrameResultsTest, OneActionOfARecord) {
  VeskCompFrameMemberSpanLoadClass r(nullptr);
  r.setLoadString(QStringLiteral("7 1 2 3 4 5 12.5 8 9 10 11 12 13"));
  EXPECT_EQ(VeskCompFrameModelClass::GetMultiFrameActions(fat_Mz, true, false, &r, QString(), -1),
            QStringLiteral("-12.5000"));
  EXPECT_EQ(VeskCompFrameModelClass::GetMultiFrameActions(fat_Mz, true, true, &r, QStringLiteral("7"), -1),
            QStringLiteral("-12.5000'Moment - Z from memb. 7, M.Frame"));
  EXPECT_EQ(VeskCompFrameModelClass::GetMultiFrameActions(fat_Px, false, false, &r, QString(), 1),
            QStringLiteral("8.0000"));
  EXPECT_TRUE(VeskCompFrameModelClass::GetMultiFrameActions(fat_None, true, false, &r, QString(), 1).isEmpty());
  r.setLoadString(QStringLiteral("7 1 abc"));
  EXPECT_TRUE(VeskCompFrameModelClass::GetMultiFrameActions(fat_Vy, true, false, &r, QString(), 1).isEmpty());
  EXPECT_TRUE(VeskCompFrameModelClass::GetMultiFrameActions(fat_Mz, false, false, &r, QString(), 1).isEmpty());
}

}  // namespace frame_results_test
