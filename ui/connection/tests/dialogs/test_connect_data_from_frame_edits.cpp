// The joint steel data picked on the nodes of a frame model, as the dialog
// edits it, without its window, on a job of the job road: the steel column
// C1 (310UC118, 4000 mm) and the steel rafter B1 (410UB59.7, 6000 mm) of
// the frame model "Portal", C1 on nodes N1 and N2, B1 on N2 and N3, both
// analysed and designed under 3 kN/m G and 2 kN/m Q.
#include "ConnectLinksTestSupport.h"
#include "ConnectDataFromCompEdits.h"
#include "ConnectDataFromFrameEdits.h"
#include "JointSteelDataFromComp.h"
#include "SteelDataFromComp.h"
#include "VeskSystemData.h"

using namespace connection_test;

namespace {

using Side = TConnectDataFromCompEdits::Side;

// A link as "mark/span/reaction/size".
QString Text(const SteelDataFromCompClass* link) {
  return link ? QStringLiteral("%1/%2/%3/%4")
                    .arg(link->markName())
                    .arg(link->spanNumber())
                    .arg(link->reactionNumber())
                    .arg(link->steelSize())
              : QStringLiteral("none");
}

class ConnectFromFrameEdits : public ConnectLinksTest {
 protected:
  void AddFrame() { ASSERT_TRUE(AddPortalFrameModel(*job, &settings)); }
  // The links dialog opened on the joint, then "Add MF" opening the frame
  // dialog on an empty node list.
  void Open(int jointIndex) {
    links = std::make_unique<TConnectDataFromCompEdits>();
    links->Open(job.get(), &settings, dialogUndo, 100);
    links->setJointIndex(jointIndex);
    links->ClearFromFrame();
    frame.Open(job.get(), links->joint());
  }
  QStringList Found() const {
    QStringList found;
    for (int i = 1; i <= frame.numberOfSteelData(); ++i) found << Text(frame.SteelData(i));
    return found;
  }
  // The found item of that mark and reaction.
  SteelDataFromCompClass* Item(const QString& text) const {
    for (int i = 1; i <= frame.numberOfSteelData(); ++i)
      if (Text(frame.SteelData(i)) == text) return frame.SteelData(i);
    return nullptr;
  }
  std::unique_ptr<TConnectDataFromCompEdits> links;
  TConnectDataFromFrameEdits frame;
};

TEST_F(ConnectFromFrameEdits, WithoutAFrameModelNothingIsOffered) {
  ASSERT_TRUE(AddSteelCompMembers(*job, &settings));  // beam/column members, no frame model
  Open(1);
  EXPECT_TRUE(frame.FrameModels().isEmpty());
  EXPECT_EQ(frame.frameModel(), 0);
  EXPECT_FALSE(frame.canSelectNodes());
  EXPECT_FALSE(frame.hasSelectedNode());
  frame.SelectNodesWithCompMembers();
  frame.CreateSteelDataForNode();
  EXPECT_EQ(frame.numberOfSteelData(), 0);
  EXPECT_EQ(frame.numberOfNodeData(), 0);
}

// One found item per selected node and steel member standing there, at the
// member's support on that node (the reaction its support number, the span
// the one it ends).
TEST_F(ConnectFromFrameEdits, SelectedNodesOfferEachSteelMemberStandingOnThem) {
  AddFrame();
  Open(1);
  EXPECT_EQ(frame.FrameModels(), QStringList{QStringLiteral("Portal")});
  EXPECT_EQ(frame.frameModel(), 1);
  const struct {
    QStringList nodes;
    QStringList found;
  } cases[] = {
      {{}, {}},
      {{"N1"}, {"C1/1/1/310UC118"}},
      {{"N2"}, {"B1/1/1/410UB59.7", "C1/1/2/310UC118"}},
      {{"N3"}, {"B1/1/2/410UB59.7"}},
      {{"N1", "N3"}, {"C1/1/1/310UC118", "B1/1/2/410UB59.7"}},
  };
  for (const auto& c : cases) {
    SelectFrameNodes(*job, c.nodes);
    EXPECT_EQ(frame.hasSelectedNode(), !c.nodes.isEmpty()) << c.nodes.join(',').toStdString();
    frame.CreateSteelDataForNode();
    EXPECT_EQ(Found(), c.found) << c.nodes.join(',').toStdString();
  }
  // Every node where a steel member of the frame stands.
  SelectFrameNodes(*job, {});
  frame.SelectNodesWithCompMembers();
  frame.CreateSteelDataForNode();
  EXPECT_EQ(Found().size(), 4);
}

// A member's reactions count its supports that are not free: with C1's
// support 1 free (a free node of the frame), its support 2 at N2 is its
// reaction 1, and the free end at N1 offers no reaction to design on.
TEST_F(ConnectFromFrameEdits, AFreeSupportOffersNoReactionAndTheNextIsCountedWithout) {
  AddFrame();
  SetCompSupportFree(*job, "C1", 1);
  Open(1);
  const struct {
    QStringList nodes;
    QStringList found;
  } cases[] = {
      {{"N1"}, {"C1/1/0/310UC118"}},
      {{"N2"}, {"B1/1/1/410UB59.7", "C1/1/1/310UC118"}},
  };
  for (const auto& c : cases) {
    SelectFrameNodes(*job, c.nodes);
    frame.CreateSteelDataForNode();
    EXPECT_EQ(Found(), c.found) << c.nodes.join(',').toStdString();
  }
  // The reaction named is the support at N2: a link to it finds it.
  const SteelDataFromCompClass* atKnee = Item("C1/1/1/310UC118");
  ASSERT_NE(atKnee, nullptr);
  EXPECT_FALSE(atKnee->reactionNotFound());
  EXPECT_FALSE(atKnee->reactionNotValid());
}

// A rafter is taken only for a joint that has one; a copy is the pair as
// it stands.
TEST_F(ConnectFromFrameEdits, APickFillsTheColumnAndOnlyAJointWithARafterTakesTheRafter) {
  AddFrame();
  for (const auto& [joint, rafterTaken] : {std::pair{1, true}, std::pair{2, false}}) {
    Open(joint);
    SelectFrameNodes(*job, {"N2"});
    frame.CreateSteelDataForNode();
    JointSteelDataFromCompNodeClass* pair = frame.Add();
    ASSERT_NE(pair, nullptr);
    EXPECT_TRUE(pair->toApply()) << "a new pair is ticked";
    EXPECT_TRUE(frame.Paste(Item("C1/1/2/310UC118"), pair, false));
    EXPECT_EQ(frame.Paste(Item("B1/1/1/410UB59.7"), pair, true), rafterTaken) << joint;
    // A node datum names the member, span and reaction; the section comes
    // with the entry it becomes.
    EXPECT_EQ(Text(pair->columnSteelData()), QStringLiteral("C1/1/2/"));
    EXPECT_EQ(pair->rafterSteelData()->markName(), rafterTaken ? QStringLiteral("B1") : QString()) << joint;
    pair->setToApply(false);
    JointSteelDataFromCompNodeClass* copy = frame.Copy(pair);
    EXPECT_EQ(frame.numberOfNodeData(), 2);
    EXPECT_FALSE(copy->toApply());
    EXPECT_EQ(Text(copy->columnSteelData()), Text(pair->columnSteelData()));
    frame.Delete(pair);
    EXPECT_EQ(frame.numberOfNodeData(), 1);
    EXPECT_EQ(frame.NodeData(1), copy);
    links->Cancel();
  }
}

// "Add MF" takes each ticked pair as a design case of the chosen joint;
// Cancel of the links dialog leaves the member as its file holds it, OK is
// one undo step, and the joint designs from the picked reactions.
TEST_F(ConnectFromFrameEdits, TickedPairsBecomeEntriesAndCancelLeavesTheMember) {
  AddFrame();
  c1->memberData.DateEdited = 36526.5;
  const QString opened = ToXML(*c1);
  Open(1);
  SelectFrameNodes(*job, {"N1", "N2"});
  frame.CreateSteelDataForNode();
  const auto pick = [&](const char* column, const char* rafter, bool tick) {
    JointSteelDataFromCompNodeClass* pair = frame.Add();
    frame.Paste(Item(QLatin1String(column)), pair, false);
    if (rafter) frame.Paste(Item(QLatin1String(rafter)), pair, true);
    pair->setToApply(tick);
  };
  pick("C1/1/2/310UC118", "B1/1/1/410UB59.7", true);
  pick("C1/1/1/310UC118", "B1/1/1/410UB59.7", false);  // not ticked: not taken
  // The knee's rafter of the first entry is taken: the same column makes
  // an entry of its own.
  pick("C1/1/2/310UC118", "B1/1/1/410UB59.7", true);
  EXPECT_EQ(links->AddFromFrame(), 2);
  ASSERT_EQ(links->numberOfEntries(), 2);
  for (int i = 1; i <= 2; ++i) {
    JointSteelDataFromCompClass* entry = links->Entry(i);
    EXPECT_EQ(Text(links->Link(entry, Side::Column)), QStringLiteral("C1/1/2/310UC118")) << i;
    EXPECT_EQ(Text(links->Link(entry, Side::Rafter)), QStringLiteral("B1/1/1/410UB59.7")) << i;
    EXPECT_TRUE(entry->ApplyForJoint(knee)) << i;
    EXPECT_TRUE(links->Link(entry, Side::Rafter)->ValidateCompSelection(nullptr, QString(), false)) << i;
  }
  // B1's support 1: 6 m under G 3 and Q 2 kN/m, R = wL/2:
  //   DL      1.35G:        4.05 kN/m x 6 / 2 = 12.15 kN
  //   DL+BC2  1.2G + 1.5Q:  6.60 kN/m x 6 / 2 = 19.80 kN
  const SteelDataFromCompClass* rafter = links->Link(links->Entry(1), Side::Rafter);
  ASSERT_EQ(rafter->numberOfReactioData(), 2);
  EXPECT_NEAR(rafter->GetReactioData(1)->shearX(), 12.15, 1e-6);
  EXPECT_NEAR(rafter->GetReactioData(2)->shearX(), 19.80, 1e-6);
  // C1's support 2: 4 m under the same loads: 4.05 x 4 / 2 = 8.10 kN and
  // 6.60 x 4 / 2 = 13.20 kN.
  const SteelDataFromCompClass* column = links->Link(links->Entry(1), Side::Column);
  ASSERT_EQ(column->numberOfReactioData(), 2);
  EXPECT_NEAR(column->GetReactioData(1)->shearX(), 8.10, 1e-6);
  EXPECT_NEAR(column->GetReactioData(2)->shearX(), 13.20, 1e-6);

  links->Cancel();
  EXPECT_EQ(ToXML(*c1), opened);

  // On the simple base joint an entry of the same column is reused.
  Open(2);
  SelectFrameNodes(*job, {"N1"});
  frame.CreateSteelDataForNode();
  pick("C1/1/1/310UC118", nullptr, true);
  pick("C1/1/1/310UC118", nullptr, true);
  EXPECT_EQ(links->AddFromFrame(), 2);
  EXPECT_EQ(links->numberOfEntries(), 1);
  const int steps = windowUndo.undoCount();
  links->Accept(windowUndo, 100);
  EXPECT_EQ(windowUndo.undoCount(), steps + 1);
  windowUndo.Undo(job.get());
  EXPECT_EQ(ToXML(*c1), opened);
}

}  // namespace
