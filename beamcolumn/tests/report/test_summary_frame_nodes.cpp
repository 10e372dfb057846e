// The design summary's node displacements of a member taken from a frame
// model: the frame's node results factored by the member's load cases.
#include <gtest/gtest.h>

#include "../engine/axis/AxisTestSupport.h"
#include "DesignSummary.h"
#include "VeskCompFrameModel.h"
#include "VeskCompLoadCase.h"
#include "VeskCompSupport.h"

namespace summary_frame_nodes_test {

class SummaryFrameNodesTest : public axis_test::AxisTest {
 protected:
  void SetUp() override {
    axis_test::AxisTest::SetUp();
    frame = std::make_unique<VeskCompFrameModelClass>(&job);
    frame->CreateModel();
  }
  void AddFrameLoad(int comb, const char* name, FrameLoadTypeSet type, bool apply) {
    VeskCompFrameLoadClass* l = frame->GetLoadCombination(comb)->CreateAndAddFrameLoad();
    l->setName(QString::fromLatin1(name));
    l->setLoadType(type);
    l->setApply(apply);
  }
  static void AddResult(VeskCompFrameNodeClass* n, const char* name, const char* text) {
    VeskCompFrameMemberSpanLoadClass* r = n->CreateAndAddLoad();
    r->setName(QString::fromLatin1(name));
    r->setLoadType(flt_Result);
    r->setLoadString(QString::fromLatin1(text));
  }
  // The member of the frame the alternative geometry takes its model from.
  void TakeFromFrame(VeskCompMemberClass& m) {
    source = VeskCompMemberClass::CreateMember(&job);
    source->setMemberType(mt_CompFrame);
    source->setFrameModel(frame.get());
    m.setMemberType(mt_CompFrameAltGeo);
    m.setSourceMember(source.get());
  }
  std::unique_ptr<VeskCompFrameModelClass> frame;
  std::unique_ptr<VeskCompMemberClass> source;
};

TEST_F(SummaryFrameNodesTest, DisplacementsOfTheNodesAtTheSupports) {
  axis_test::AxisMemberFixture f(&job, {0, 6000}, {mst_Pin, mst_Pin});
  for (const char* n : {"G", "Q"}) {
    f.AddCase({"U", "1", "0"});
    f.data()->LCCollection()->GetLoadCase(f.data()->LCCollection()->numberOfLoadCases())->setSourceLoadName(
        QString::fromLatin1(n));
  }
  // Combination 1: 1.2 G + 1.5 Q; combination 2: 0.7 Q.
  f.SetFactor(1, 1, 1.2);
  f.SetFactor(1, 2, 1.5);
  f.SetFactor(2, 2, 0.7);
  AddFrameLoad(1, "G", flt_Load, true);
  AddFrameLoad(1, "Q", flt_Result, true);
  AddFrameLoad(2, "Q", flt_Result, true);
  VeskCompFrameNodeClass* n1 = frame->CreateAndAddNode({0, 0, 0});
  n1->setName(QStringLiteral("N1"));
  // Displacements from the start: x, y, z are items 2 to 4.
  AddResult(n1, "G", "1 0.5 2.0 -1.0 0 0 0 0 0 0 0 0 0");
  AddResult(n1, "Q", "1 0.0 4.0 0.0 0 0 0 0 0 0 0 0 0");
  frame->setViewFlag(fvf_ShowNodeResultsZ, false);
  VeskCompMemberClass& m = *f.member;
  TakeFromFrame(m);
  m.GetMemberXYSupport(true, 1)->setGridNode(QStringLiteral("n1"));  // found ignoring case

  const DesignSummaryMember d = GatherDesignSummaryMember(m, lat_XAxis);
  EXPECT_TRUE(d.showNodeX);
  EXPECT_TRUE(d.showNodeY);
  EXPECT_FALSE(d.showNodeZ);
  ASSERT_EQ(d.nodes.size(), 2u);  // every support, named or not
  EXPECT_EQ(d.nodes[0].name, QStringLiteral("n1"));
  EXPECT_TRUE(d.nodes[1].name.isEmpty());
  // Combination 1: x = 0.5 x 1.2 = 0.6; y = 2.0 x 1.2 + 4.0 x 1.5 = 8.4;
  // z = -1.0 x 1.2 = -1.2 (the creep factor is the drawer's).
  EXPECT_NEAR(d.nodes[0].x[1], 0.6, 1e-12);
  EXPECT_NEAR(d.nodes[0].y[1], 8.4, 1e-12);
  EXPECT_NEAR(d.nodes[0].z[1], -1.2, 1e-12);
  // Combination 2 adds combination 1: y = 4.0 x 0.7 + 8.4 = 11.2.
  EXPECT_NEAR(d.nodes[0].y[2], 11.2, 1e-12);
  EXPECT_NEAR(d.nodes[0].x[2], 0.6, 1e-12);
  EXPECT_EQ(d.nodes[1].y[1], 0.0);
}

TEST_F(SummaryFrameNodesTest, NoNodesWithoutShownDirectionsOrForOtherMembers) {
  axis_test::AxisMemberFixture f(&job, {0, 6000}, {mst_Pin, mst_Pin});
  f.member->setFrameModel(frame.get());
  f.member->setMemberType(mt_CompFrame);  // a frame member, not taken from the model
  EXPECT_TRUE(GatherDesignSummaryMember(*f.member, lat_XAxis).nodes.empty());
  TakeFromFrame(*f.member);
  for (FrameViewFlag v : {fvf_ShowNodeResultsX, fvf_ShowNodeResultsY, fvf_ShowNodeResultsZ}) frame->setViewFlag(v, false);
  const DesignSummaryMember d = GatherDesignSummaryMember(*f.member, lat_XAxis);
  EXPECT_TRUE(d.nodes.empty());
  EXPECT_FALSE(d.showNodeX || d.showNodeY || d.showNodeZ);
}

}  // namespace summary_frame_nodes_test
