// The mark-level undo commands on the module model in use: each kind's
// undo and redo, and what a command does once its mark or model is gone.
#include "EditorTestSupport.h"
#include "VeskCommonDataCollection.h"
#include "VeskCommonEditIntegerCommand.h"
#include "VeskCommonEditObjectCommand.h"
#include "VeskCommonEditStringCommand.h"

using namespace editor_test;

namespace {

// Two marks, B1 and B2, with B1 current, are the start of each test. A test records a value on
// each side of an edit in a command, then drives the controller back and forth and checks the
// marks, their order and which one is current. The base SetUp has to run first, because it builds
// the module that takes the marks and empties the shared controller.
class CommonEditCommands : public EditorFixture {
 protected:
  void SetUp() override {
    EditorFixture::SetUp();
    b1 = module->Add(QStringLiteral("B1"));
    module->Add(QStringLiteral("B2"));
    module->setCurrentMember(b1);
  }
  // The controller takes ownership and the returned pointer only borrows, so it lasts as long as
  // the controller keeps the command. The command goes in before it has any values: the test fills
  // in the undo value, makes its edit, then fills in the redo value.
  template <class C>
  C* Push(VeskUndoRedoEditTypeSet kind) {
    return VeskModuleUndoController().DoCommand(std::make_unique<C>(job.get(), kind), 6);
  }
  VeskMemberClass* b1 = nullptr;
};

TEST_F(CommonEditCommands, TextAndScheduleEditsGoBackAndForth) {
  struct Case {
    VeskUndoRedoEditTypeSet kind;
    QString (VeskMemberClass::*read)() const;
  };
  // Each kind is paired with the getter of the field it writes, so one body checks both texts.
  for (const Case& c : {Case{uret_Description, &VeskMemberClass::description}, Case{uret_Note, &VeskMemberClass::note}}) {
    SCOPED_TRACE(int(c.kind));
    auto* command = Push<VeskCommonEditStringCommand>(c.kind);
    command->SetUndoValue((b1->*c.read)());
    // "After" is never set on the mark itself, so only the redo can put it there.
    command->SetRedoValue(QStringLiteral("After"));
    Redo();  // nothing to redo yet
    Undo();
    EXPECT_EQ((b1->*c.read)(), QString());
    // With B2 current, the redo has to find B1 by what the command recorded and make it current
    // again.
    module->setCurrentMember(Mark(QStringLiteral("B2")));
    Redo();
    EXPECT_EQ((b1->*c.read)(), QStringLiteral("After"));
    EXPECT_EQ(Current(), QStringLiteral("B1"));
  }
  auto* schedule = Push<VeskCommonEditIntegerCommand>(uret_MemberSchedule);
  // The 2 is given here and not read from the mark, so the undo must write the recorded value: 2
  // after the undo, 1 after the redo.
  schedule->SetUndoValue(2);
  b1->SetMemberScheduleIndex(1);
  schedule->SetRedoValue(1);
  Undo();
  EXPECT_EQ(b1->memberScheduleIndex(), 2);
  Redo();
  EXPECT_EQ(b1->memberScheduleIndex(), 1);
}

TEST_F(CommonEditCommands, AMemberSnapshotComesBackInPlace) {
  auto* command = Push<VeskCommonEditObjectCommand>(uret_VeskMember);
  command->SetUndoValue(job.get());
  b1->setDescription(QStringLiteral("Changed"));
  command->SetRedoValue(job.get());
  Undo();
  // The mark is looked up by name again, so the check does not depend on the restore keeping the
  // same object.
  EXPECT_EQ(Mark(QStringLiteral("B1"))->description(), QString());
  Redo();
  EXPECT_EQ(Mark(QStringLiteral("B1"))->description(), QStringLiteral("Changed"));
  // B1 still stands before B2: the restored mark takes its old place and is not appended.
  EXPECT_EQ(Marks(*module), QStringLiteral("B1,B2"));
}

TEST_F(CommonEditCommands, AddedAndErasedGroupsFollowTheirStatus) {
  auto* added = Push<VeskCommonEditObjectCommand>(uret_AddMembers);
  added->SetUndoValue(job.get());
  // The add status is what marks B3 and B4 as the group. It must still be set when SetRedoValue
  // gathers the names; the reset to normal comes after that and leaves p_List as it was.
  module->Add(QStringLiteral("B3"))->setStatusType(mst_Add);
  module->Add(QStringLiteral("B4"))->setStatusType(mst_Add);
  added->SetRedoValue(job.get());
  module->SetNormalStatusType();
  EXPECT_EQ(added->p_List, (QStringList{"B3", "B4"}));
  Undo();
  EXPECT_EQ(Marks(*module), QStringLiteral("B1,B2"));
  EXPECT_EQ(Current(), QStringLiteral("B1"));
  Redo();
  EXPECT_EQ(Marks(*module), QStringLiteral("B1,B2,B3,B4"));
  // The redo makes the last mark of the group current, while the undo above went back to B1.
  EXPECT_EQ(Current(), QStringLiteral("B4"));

  // B1 is fetched afresh, so the second half does not lean on a pointer from before the undo and
  // redo.
  module->setCurrentMember(b1 = Mark(QStringLiteral("B1")));
  // The erase status goes on first and the undo value is taken while B2 is still in the module;
  // after the removal there would be no mark left to save.
  Mark(QStringLiteral("B2"))->setStatusType(mst_Erase);
  auto* erased = Push<VeskCommonEditObjectCommand>(uret_EraseMembers);
  erased->SetUndoValue(job.get());
  module->RemoveMember(Mark(QStringLiteral("B2")), false);
  erased->SetRedoValue(job.get());
  Undo();
  EXPECT_TRUE(Mark(QStringLiteral("B2")));
  Redo();
  EXPECT_FALSE(Mark(QStringLiteral("B2")));
  EXPECT_EQ(Current(), QStringLiteral("B1"));
}

TEST_F(CommonEditCommands, SelectingAMarkRecordsOnlyWhichMarkWasCurrent) {
  auto* command = Push<VeskCommonEditObjectCommand>(uret_SelectMember);
  command->SetUndoValue(job.get());
  // Nothing but the current mark changes between the two values, so B1 and B2 are all the command
  // has to tell apart.
  module->setCurrentMember(Mark(QStringLiteral("B2")));
  command->SetRedoValue(job.get());
  Undo();
  EXPECT_EQ(Current(), QStringLiteral("B1"));
  Redo();
  EXPECT_EQ(Current(), QStringLiteral("B2"));
}

TEST_F(CommonEditCommands, TheCommonLibraryIsOnlyEverUndone) {
  module->setCommonDataCollection(std::make_unique<VeskCommonDataCollectionClass>(nullptr));
  VeskCommonDataCollectionClass* library = module->commonDataCollection();
  library->CreateAndAddDescription()->setDescription(QStringLiteral("Beam"));
  auto* command = Push<VeskCommonEditObjectCommand>(uret_VeskCommonDataCollection);
  command->SetUndoValue(job.get());
  library->CreateAndAddDescription()->setDescription(QStringLiteral("Lintel"));
  command->SetRedoValue(job.get());
  // SetRedoValue leaves the redo stream empty for this kind, which makes Execute a no-op: both
  // "Beam" and "Lintel" stay until Reverse reads back the snapshot with "Beam" alone.
  EXPECT_EQ(command->p_RedoStream.size(), 0);
  command->Execute(job.get());  // no redo snapshot: nothing happens
  EXPECT_EQ(library->numberOfDescriptions(), 2);
  command->Reverse(job.get());
  // Stops here on a wrong count, so the next line does not ask for a description that may not be
  // there. Descriptions count from 1.
  ASSERT_EQ(library->numberOfDescriptions(), 1);
  EXPECT_EQ(library->GetDescription(1)->description(), QStringLiteral("Beam"));
}

TEST_F(CommonEditCommands, ACommandWhoseMarkOrModelIsGoneOnlyClearsTheCurrentMark) {
  auto* command = Push<VeskCommonEditStringCommand>(uret_Description);
  command->SetUndoValue(QString());
  command->SetRedoValue(QStringLiteral("x"));
  module->RemoveMember(b1, false);
  // B2 is made current so that the clearing can be seen, and so that a command that fell back on
  // the current mark would show up in B2's description.
  module->setCurrentMember(Mark(QStringLiteral("B2")));
  Undo();
  EXPECT_EQ(Current(), QString());
  EXPECT_EQ(Mark(QStringLiteral("B2"))->description(), QString());
  // With no module in use the redo has nowhere to look for its mark and must leave B2 alone.
  job->current = nullptr;
  Redo();
  EXPECT_EQ(Mark(QStringLiteral("B2"))->description(), QString());
  job->current = module.get();
}

// Several marks in one command: each mark's first snapshot is the one kept,
// marks that came out as they went in are left out, and a mark gone since
// leaves the others to be restored.
TEST_F(CommonEditCommands, SeveralMarksKeepTheirFirstSnapshotAndOnlyTheChangedOnesCount) {
  VeskMemberClass* b2 = Mark(QStringLiteral("B2"));
  VeskMemberClass* b3 = module->Add(QStringLiteral("B3"));
  module->setCurrentMember(b1);
  // Compares a whole mark by its saved bytes, not just the field that was edited. DoBeforeUndoRedo
  // runs ahead of each save, so all snapshots compared here had the same preparation.
  auto bytes = [this](VeskMemberClass* m) {
    module->DoBeforeUndoRedo();
    VeskMemoryStream stream;
    m->SaveIt(stream);
    return stream.data();
  };
  const QByteArray b1Before = bytes(b1);
  const QByteArray b2Before = bytes(b2);
  auto command = std::make_unique<VeskCommonEditObjectCommand>(job.get(), uret_VeskMembers);
  command->TakeUndoValueOf(b1);
  b1->setShowWeights(true);
  // Weights are already on by now. If this call replaced the first snapshot, the undo would bring
  // B1 back with weights shown and its bytes would differ from b1Before.
  command->TakeUndoValueOf(b1);  // the first snapshot stays
  b1->setPrintToComps(false);
  for (VeskMemberClass* m : {b2, b3}) command->TakeUndoValueOf(m);
  b2->setShowEmbodiedEnergy(true);
  b3->setShowMaterialCost(false);  // as it was: no change
  command->SetRedoValue(job.get());
  // Three marks were taken, but B3's bytes are the same before and after, so two are counted.
  EXPECT_EQ(command->changedMarks(), QStringList({"B1", "B2"}));
  const QByteArray b1After = bytes(b1);
  // Unlike in Push, the command is complete before the controller gets it; the local pointer is
  // empty from here on.
  VeskModuleUndoController().DoCommand(std::move(command), 6);
  module->setCurrentMember(b3);
  Undo();
  // b1 and b2 are pointers from before the undo, so the restore has to refill these objects and
  // not replace them.
  EXPECT_EQ(bytes(b1), b1Before);
  EXPECT_EQ(bytes(b2), b2Before);
  EXPECT_EQ(Current(), QStringLiteral("B1"));
  Redo();
  EXPECT_EQ(bytes(b1), b1After);
  EXPECT_TRUE(b2->showEmbodiedEnergy());
  // B2 gone: B1 still comes back.
  module->RemoveMember(b2, false);
  Undo();
  EXPECT_EQ(bytes(b1), b1Before);
}

}  // namespace
