// A connection member read back from a mark-list snapshot keeps the joint
// that was current: it links it only at the fix-up that follows, by its
// stored number.
#include "ConnectionModelTestSupport.h"
#include "VeskStream.h"
#include "ZoziRuvururModel.h"

using namespace connection_test;

namespace {

TEST_F(ConnectionModelTest, AnAddedMemberComesBackOnItsCurrentJoint) {
  ZoziRuvururModelClass model(&job);
  model.CreateAndAddMember(false)->setMarkName(QStringLiteral("C1"));
  // The add-mark command's steps (uret_AddMember): the new current mark
  // with its links stored is the redo value; undo removes it.
  auto* c2 = static_cast<ZoziRuvururMemberClass*>(model.CreateAndAddMember(false));
  c2->setMarkName(QStringLiteral("C2"));
  while (c2->numberOfConnectJoints() < 2) c2->CreateAndAddConnectJoint();
  c2->GetConnectJoint(2)->setName(QStringLiteral("Apex"));
  c2->setCurrentConnectJoint(c2->GetConnectJoint(2));
  model.setCurrentMember(c2);
  VeskMemoryStream redo;
  model.DoBeforeUndoRedo();
  c2->SaveIt(redo);
  redo.WriteInt32(0);

  model.RemoveMember(c2, false);
  model.RestoreItUndoRedoEraseMember(redo);
  auto* back = dynamic_cast<ZoziRuvururMemberClass*>(model.GetMemberByMarkName(QStringLiteral("C2")));
  ASSERT_NE(back, nullptr);
  ASSERT_EQ(back->numberOfConnectJoints(), 2);
  EXPECT_EQ(back->currentConnectJoint(), back->GetConnectJoint(2));
  EXPECT_EQ(back->currentConnectJoint()->name(), QStringLiteral("Apex"));
}

}  // namespace
