// The joint steel data from beam/column members, as the dialog edits it,
// without its window: a job of the job road whose beam/column model holds
// the steel beam B1 (410UB59.7, 6000 mm) and the steel column C1
// (310UC118, 4000 mm), both analysed and designed, each on two pinned
// supports (reactions 1 and 2 of its one span).
#include "ConnectLinksTestSupport.h"
#include "ConnectDataFromCompEdits.h"
#include "JointSteelDataFromComp.h"
#include "SteelDataFromComp.h"
#include "VeskSystemData.h"

using namespace connection_test;

namespace {

using Side = TConnectDataFromCompEdits::Side;

class ConnectFromCompEdits : public ConnectLinksTest {
 protected:
  void AddSteelMembers() { ASSERT_TRUE(AddSteelCompMembers(*job, &settings)); }
  void Open() {
    edits = std::make_unique<TConnectDataFromCompEdits>();
    edits->Open(job.get(), &settings, dialogUndo, 100);
  }
  std::unique_ptr<TConnectDataFromCompEdits> edits;
};

TEST_F(ConnectFromCompEdits, AddWithoutSteelMembersSaysSoAndAddsNothing) {
  Open();
  EXPECT_FALSE(edits->canAdd()) << "no beam/column member at all";
  EXPECT_EQ(edits->Add(), nullptr);
  EXPECT_EQ(VeskHeadlessMessages().dialogs(),
            QStringList{QStringLiteral("There is no members with steel available in VESKcomp.")});
  EXPECT_EQ(edits->numberOfEntries(), 0);
}

// Column and rafter on one span of one member cannot make a joint; a
// reaction must be one of the chosen span's.
TEST_F(ConnectFromCompEdits, ColumnAndRafterOnOneSpanAndAReactionOffTheSpanAreRefused) {
  AddSteelMembers();
  Open();
  EXPECT_TRUE(edits->canAdd());
  EXPECT_EQ(edits->SteelMembers(), (QStringList{QStringLiteral("B1"), QStringLiteral("C1")}));
  JointSteelDataFromCompClass* entry = edits->Add();
  ASSERT_NE(entry, nullptr);
  edits->SetMark(entry, Side::Column, QStringLiteral("B1"));
  EXPECT_EQ(edits->Link(entry, Side::Column)->markDescription(), QStringLiteral("Portal rafter"));
  EXPECT_EQ(edits->Spans(entry, Side::Column), QList<int>{1});
  ASSERT_TRUE(edits->SetSpan(entry, Side::Column, 1));
  EXPECT_EQ(edits->Reactions(entry, Side::Column), (QList<int>{1, 2}));
  edits->SetMark(entry, Side::Rafter, QStringLiteral("B1"));
  VeskHeadlessMessages().clear();
  EXPECT_FALSE(edits->SetSpan(entry, Side::Rafter, 1));
  EXPECT_EQ(VeskHeadlessMessages().dialogs(),
            QStringList{
                QStringLiteral("Can NOT design joint using same Comp member and same span for Column and Rafter.")});
  EXPECT_EQ(edits->Link(entry, Side::Rafter)->spanNumber(), 0);
  VeskHeadlessMessages().clear();
  EXPECT_FALSE(edits->SelectSpanAndReaction(entry, Side::Rafter, 1, 1));
  EXPECT_EQ(VeskHeadlessMessages().dialogs().size(), 1);

  edits->SetMark(entry, Side::Rafter, QStringLiteral("C1"));
  VeskHeadlessMessages().clear();
  EXPECT_FALSE(edits->SelectSpanAndReaction(entry, Side::Rafter, 1, 3));
  EXPECT_EQ(VeskHeadlessMessages().dialogs(),
            QStringList{QStringLiteral("The selected reaction must be from selected span.")});
  EXPECT_TRUE(edits->SelectSpanAndReaction(entry, Side::Rafter, 1, 2));
  EXPECT_EQ(edits->Link(entry, Side::Rafter)->reactionNumber(), 2);
  // A simple joint has no rafter to take.
  edits->setJointIndex(2);
  EXPECT_FALSE(edits->rafterEditable());
  EXPECT_FALSE(edits->SetSpan(entry, Side::Rafter, 1));
}

// The stored reaction goes with the span it was chosen on: a span change
// leaves the entry without one, so it does not design on a support of
// another span.
TEST_F(ConnectFromCompEdits, ASpanChangeClearsTheStoredReaction) {
  AddSteelMembers();
  Open();
  JointSteelDataFromCompClass* entry = edits->Add();
  edits->SetMark(entry, Side::Column, QStringLiteral("C1"));
  ASSERT_TRUE(edits->SetSpan(entry, Side::Column, 1));
  edits->SetReaction(entry, Side::Column, 2);
  SteelDataFromCompClass* column = edits->Link(entry, Side::Column);
  ASSERT_EQ(column->reactionNumber(), 2);
  EXPECT_EQ(column->steelSize(), QStringLiteral("310UC118"));
  EXPECT_TRUE(column->ValidateCompSelection(nullptr, QString(), false));
  // C1's support 2 carries the two combinations' reactions.
  EXPECT_EQ(column->numberOfReactioData(), 2);
  // Taking the same span again keeps it; another span would clear it.
  ASSERT_TRUE(edits->SetSpan(entry, Side::Column, 1));
  EXPECT_EQ(column->reactionNumber(), 2);
  edits->SetMark(entry, Side::Column, QStringLiteral("B1"));
  EXPECT_EQ(column->reactionNumber(), 0) << "a new mark clears span and reaction";
  ASSERT_TRUE(edits->SetSpan(entry, Side::Column, 1));
  edits->SetReaction(entry, Side::Column, 1);
  // As an entry on the second span of a longer member would hold it.
  column->setSpanNumber(2);
  ASSERT_TRUE(edits->SetSpan(entry, Side::Column, 1));
  EXPECT_EQ(column->reactionNumber(), 0);
  EXPECT_FALSE(column->ValidateCompSelection(nullptr, QString(), false)) << "no reaction: it does not design";
  EXPECT_EQ(column->numberOfReactioData(), 0) << "no design actions of the old span's support";
}

// A copy never takes "Apply"; one entry alone supplies the column; the
// joint switch changes only the rafter links.
TEST_F(ConnectFromCompEdits, ACopyTakesNoApplyFlagAndOneEntryAloneSuppliesTheColumn) {
  AddSteelMembers();
  Open();
  JointSteelDataFromCompClass* first = edits->Add();
  edits->SetMark(first, Side::Column, QStringLiteral("C1"));
  ASSERT_TRUE(edits->SetSpan(first, Side::Column, 1));
  edits->SetReaction(first, Side::Column, 2);
  edits->SetMark(first, Side::Rafter, QStringLiteral("B1"));
  ASSERT_TRUE(edits->SetSpan(first, Side::Rafter, 1));
  edits->SetReaction(first, Side::Rafter, 1);
  ASSERT_TRUE(edits->SetApplyMaterial(first, Side::Column, true));
  ASSERT_TRUE(edits->SetApplyMaterial(first, Side::Rafter, true));
  JointSteelDataFromCompClass* copy = edits->Copy(first);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(edits->Link(copy, Side::Column)->markName(), QStringLiteral("C1"));
  EXPECT_EQ(edits->Link(copy, Side::Rafter)->reactionNumber(), 1);
  EXPECT_FALSE(edits->Link(copy, Side::Column)->applyMaterial());
  EXPECT_FALSE(edits->Link(copy, Side::Rafter)->applyMaterial());
  ASSERT_TRUE(edits->SetApplyMaterial(copy, Side::Column, true));
  EXPECT_FALSE(edits->Link(first, Side::Column)->applyMaterial());
  EXPECT_TRUE(edits->Link(first, Side::Rafter)->applyMaterial()) << "the rafter is the joint's own choice";

  edits->setJointIndex(2);
  EXPECT_EQ(edits->Link(first, Side::Column)->markName(), QStringLiteral("C1"));
  EXPECT_EQ(edits->Link(first, Side::Rafter)->markName(), QString());
}

// Cancel after Add, Copy, Delete, Move and edits leaves the member as its
// file holds it; OK is one undo step of the window, and the joint then takes
// B1's section and its reactions as design actions.
TEST_F(ConnectFromCompEdits, CancelLeavesTheMemberAsItWasAndOkIsOneUndo) {
  AddSteelMembers();
  Open();
  JointSteelDataFromCompClass* kept = edits->Add();
  edits->SetMark(kept, Side::Column, QStringLiteral("C1"));
  edits->Accept(windowUndo, 100);
  // An edit stamp of long ago: an edit the cancel left behind would stamp
  // the member now.
  c1->memberData.DateEdited = 36526.5;
  const QString opened = ToXML(*c1);

  Open();
  JointSteelDataFromCompClass* entry = edits->Add();
  edits->SetMark(entry, Side::Column, QStringLiteral("B1"));
  JointSteelDataFromCompClass* copy = edits->Copy(entry);
  edits->Move(copy, true);
  edits->Delete(edits->Entry(1));
  ASSERT_TRUE(edits->SetSpan(copy, Side::Column, 1));
  EXPECT_NE(ToXML(*c1), opened);
  edits->Cancel();
  EXPECT_EQ(ToXML(*c1), opened);
  EXPECT_EQ(c1->numberOfDataFromComp(), 1);
  EXPECT_EQ(c1->GetDataFromComp(1)->columnSteelData()->markName(), QStringLiteral("C1"));

  Open();
  JointSteelDataFromCompClass* b1 = edits->Entry(1);
  edits->SetMark(b1, Side::Rafter, QStringLiteral("B1"));
  ASSERT_TRUE(edits->SetSpan(b1, Side::Rafter, 1));
  edits->SetReaction(b1, Side::Rafter, 1);
  const int steps = windowUndo.undoCount();
  edits->Accept(windowUndo, 100);
  ASSERT_EQ(windowUndo.undoCount(), steps + 1);
  const QString accepted = ToXML(*c1);
  EXPECT_TRUE(c1->GetDataFromComp(1)->ApplyForJoint(c1->GetConnectJoint(1)));
  RafterSteelDataFromCompClass* rafter = c1->GetDataFromComp(1)->FindRafterSteelDataForJoint(c1->GetConnectJoint(1));
  ASSERT_NE(rafter, nullptr);
  EXPECT_EQ(rafter->steelSize(), QStringLiteral("410UB59.7"));
  EXPECT_TRUE(rafter->ValidateCompSelection(nullptr, QString(), false)) << "B1's span 1 and reaction 1";
  // The joint's design actions, one per named combination, from B1's
  // support 1: 6 m under G 3 and Q 2 kN/m, R = wL/2:
  //   DL      1.35G:        4.05 kN/m x 6 / 2 = 12.15 kN
  //   DL+BC2  1.2G + 1.5Q:  6.60 kN/m x 6 / 2 = 19.80 kN
  ASSERT_EQ(rafter->numberOfReactioData(), 2);
  EXPECT_EQ(rafter->GetReactioData(1)->name(), QStringLiteral("DL"));
  EXPECT_NEAR(rafter->GetReactioData(1)->shearX(), 12.15, 1e-6);
  EXPECT_EQ(rafter->GetReactioData(2)->name(), QStringLiteral("DL+BC2"));
  EXPECT_NEAR(rafter->GetReactioData(2)->shearX(), 19.80, 1e-6);
  windowUndo.Undo(job.get());
  EXPECT_EQ(ToXML(*c1), opened);
  windowUndo.Redo(job.get());
  EXPECT_EQ(ToXML(*c1), accepted);
}

}  // namespace
