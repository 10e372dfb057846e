// The mark operations of the input editor on a small beam module: adding
// alternatives, deleting and erasing, renaming with its checks, and their
// undo on the shared controller.
#include "EditorTestSupport.h"
#include "VeskMarkNames.h"
#include "VeskMemberSchedule.h"
#include "VeskWindowState.h"

using namespace editor_test;

namespace {

// Each test starts with a family of three, B1 with the alternatives B1~S1 and B1~S2, and with B2,
// which has none. An operation on B1 can thus be checked both for reaching its family and for
// leaving B2 alone.
class MarkOperations : public EditorFixture {
 protected:
  void SetUp() override {
    // The base class has to run first: it provides the settings and the module used below.
    EditorFixture::SetUp();
    // Deleting asks no question unless a test turns this on again.
    settings->systemData.ConfirmToDelete = false;
    b1 = module->Add(QStringLiteral("B1"));
    module->Add(QStringLiteral("B1~S1"), mt_CompAltSize, b1);
    module->Add(QStringLiteral("B1~S2"), mt_CompAltSize, b1);
    module->Add(QStringLiteral("B2"));
  }
  // Points to the mark added in SetUp. After a delete has been undone the tests look marks up by
  // name instead of relying on this pointer.
  VeskMemberClass* b1 = nullptr;
};

TEST_F(MarkOperations, NewAlternativeTakesTheNextNumberWhicheverFamilyMemberIsCurrent) {
  for (const char* current : {"B1", "B1~S1", "B1~S2"}) {
    SCOPED_TRACE(current);
    module->setCurrentMember(Mark(QLatin1String(current)));
    // The new mark belongs to the family's base mark even when an alternative is current: from
    // B1~S2 the result is B1~S3 with B1 as its source, not an alternative of an alternative.
    editor.AddNewAlternativeMember(mt_CompAltSize);
    ASSERT_TRUE(Mark(QStringLiteral("B1~S3")));
    EXPECT_EQ(Current(), QStringLiteral("B1~S3"));
    EXPECT_EQ(Mark(QStringLiteral("B1~S3"))->sourceMember(), Mark(QStringLiteral("B1")));
    EXPECT_EQ(Mark(QStringLiteral("B1~S3"))->memberType(), mt_CompAltSize);
    EXPECT_EQ(Mark(QStringLiteral("B1~S3"))->userNameCreated(), settings->currentUserName());
    Undo();
    EXPECT_FALSE(Mark(QStringLiteral("B1~S3")));
    // Undo also has to bring back the mark that was current before the addition, which differs on
    // each pass.
    EXPECT_EQ(Current(), QLatin1String(current));
    Redo();
    EXPECT_TRUE(Mark(QStringLiteral("B1~S3")));
    EXPECT_EQ(Current(), QStringLiteral("B1~S3"));
    // Takes the redone mark away again; otherwise the next pass would start with B1~S3 present and
    // could not expect that name as new.
    Undo();
  }
  module->setCurrentMember(Mark(QStringLiteral("B2")));
  // The kind of alternative chooses the letter, S for size and G for geometry, and B2 has no
  // alternatives yet, so the number starts at 1.
  editor.AddNewAlternativeMember(mt_CompAltGeo);
  EXPECT_EQ(Current(), QStringLiteral("B2~G1"));
}

TEST_F(MarkOperations, ATenthAlternativeIsRefusedButDeletedOnesDoNotCount) {
  for (int i = 3; i <= 8; ++i) module->Add(QStringLiteral("B1~S%1").arg(i), mt_CompAltSize, b1);
  auto* ninth = module->Add(QStringLiteral("B1~S9"), mt_CompAltSize, b1);
  // Eight alternatives stay in the list and the ninth moves to the deleted ones. If it still
  // counted, the addition below would be refused.
  module->DeleteMember(ninth, false);
  module->setCurrentMember(b1);
  editor.AddNewAlternativeMember(mt_CompAltSize);
  EXPECT_TRUE(VeskHeadlessMessages().errors().isEmpty());
  EXPECT_EQ(module->NumberOfAlternativeMembers(b1, false), 9);
  // The addition made the new alternative current, so B1 is chosen again before the next try.
  module->setCurrentMember(b1);
  editor.AddNewAlternativeMember(mt_CompAltSize);
  EXPECT_EQ(VeskHeadlessMessages().errors(), QStringList{QStringLiteral("Only 9 alternative marks can be created.")});
  // The refusal reports an error and leaves the family at nine.
  EXPECT_EQ(module->NumberOfAlternativeMembers(b1, false), 9);
}

TEST_F(MarkOperations, DeletingAnAlternativeErasesItAndTheFirstRemainingOneBecomesCurrent) {
  // Deleted marks are to be kept, yet an alternative is erased outright: the deleted list stays
  // empty and no new name is asked for.
  settings->systemData.SaveDeletedMarks = true;
  module->setCurrentMember(Mark(QStringLiteral("B1~S1")));
  editor.DeleteEraseCurrentMember(true);
  EXPECT_FALSE(Mark(QStringLiteral("B1~S1")));
  EXPECT_EQ(Deleted(), QString());
  EXPECT_TRUE(editor.asked.isEmpty());
  // B1~S2 is the first alternative left. Once that is erased too, none remains and the base mark
  // becomes current.
  EXPECT_EQ(Current(), QStringLiteral("B1~S2"));
  editor.DeleteEraseCurrentMember(true);
  EXPECT_EQ(Current(), QStringLiteral("B1"));
  // The two deletions come back in reverse order, each with the mark that was current when it was
  // made.
  Undo();
  EXPECT_EQ(Current(), QStringLiteral("B1~S2"));
  Undo();
  EXPECT_EQ(Current(), QStringLiteral("B1~S1"));
  ASSERT_TRUE(Mark(QStringLiteral("B1~S1")));
  // The restored alternative must be linked to its base mark again, or it would no longer count as
  // one of the family.
  EXPECT_EQ(Mark(QStringLiteral("B1~S1"))->sourceMember(), Mark(QStringLiteral("B1")));
  EXPECT_EQ(module->NumberOfAlternativeMembers(Mark(QStringLiteral("B1")), false), 2);
}

TEST_F(MarkOperations, RenamingCarriesTheAlternativesAlongAndUndoTakesThemBack) {
  module->setCurrentMember(b1);
  // The answers are handed to the name prompt in turn, in place of a user typing them.
  editor.answers = {QStringLiteral("B7")};
  EXPECT_TRUE(editor.RenameMember(true));
  // Only the part before the tilde changes, so B1~S1 becomes B7~S1 and the list keeps its order.
  EXPECT_EQ(Marks(*module), QStringLiteral("B7,B7~S1,B7~S2,B2"));
  Undo();
  EXPECT_EQ(Marks(*module), QStringLiteral("B1,B1~S1,B1~S2,B2"));
  EXPECT_EQ(Current(), QStringLiteral("B1"));
  Redo();
  EXPECT_EQ(Marks(*module), QStringLiteral("B7,B7~S1,B7~S2,B2"));
  EXPECT_EQ(Current(), QStringLiteral("B7"));
}

TEST_F(MarkOperations, AnAlternativeIsNotRenamedHere) {
  module->setCurrentMember(Mark(QStringLiteral("B1~S1")));
  EXPECT_FALSE(editor.RenameMember(true));
  // The refusal comes before the prompt, so no name is asked for.
  EXPECT_TRUE(editor.asked.isEmpty());
  ASSERT_EQ(VeskHeadlessMessages().errors().size(), 1);
  EXPECT_TRUE(VeskHeadlessMessages().errors()[0].startsWith(QStringLiteral("You can not rename an alternative mark.")));
}

TEST_F(MarkOperations, MarkNameChecks) {
  auto* gone = module->Add(QStringLiteral("D1"));
  // D1 leaves the list of marks but stays in the deleted list, where its name is still taken and
  // has a message of its own.
  module->DeleteMember(gone, false);
  // This name is exactly 25 characters long, the most a mark keeps, and serves the two longest
  // names in the table.
  module->Add(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXY"));
  struct Case {
    const char* name;
    // The full text expected; an empty one means that the name is accepted.
    const char* message;
  };
  const Case cases[] = {
      {"", "No mark name has been entered"},
      {"b2", "The mark name 'b2' already exists."},
      {"d1",
       "The mark name 'd1' already exists (as is in Deleted list).\nYou should erase this mark from Deleted list if "
       "you wish to reuse.\nEnter a new mark name before continuing."},
      {"B-1", "The character '-' is not allowed to be in the mark name.\nEnter a new mark name without this character."},
      {"B 1", "The character ' ' is not allowed to be in the mark name.\nEnter a new mark name without this character."},
      {"b1", ""},  // the mark itself
      {"B3", ""},
      // A mark keeps 25 characters: the 26th would make a second mark of
      // the same name.
      {"ABCDEFGHIJKLMNOPQRSTUVWXY1", "The mark name 'ABCDEFGHIJKLMNOPQRSTUVWXY' already exists."},
      {"ABCDEFGHIJKLMNOPQRSTUVWXZ1", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // B1 is the mark being renamed. That is why 'b1' passes while 'b2' is refused, though both
    // match a mark when case is ignored. The last name is cut to 25 characters ending in XZ, which
    // no mark has.
    EXPECT_EQ(MarkNameError(*module, QString::fromUtf8(c.name), b1), QString::fromUtf8(c.message));
  }
}

TEST_F(MarkOperations, TheRenameDialogRepeatsUntilTheNameIsValidOrCancelled) {
  auto* gone = module->Add(QStringLiteral("D1"));
  module->DeleteMember(gone, false);
  module->setCurrentMember(Mark(QStringLiteral("B2")));
  // Four refusals in a row, for an empty name, a taken one, a forbidden character and a name in
  // the deleted list, then a valid name. That makes five prompts and four errors.
  editor.answers = {QString(), QStringLiteral("b1"), QStringLiteral("B-1"), QStringLiteral("D1"),
                    QStringLiteral("B3")};
  EXPECT_TRUE(editor.RenameMember(true));
  EXPECT_EQ(editor.asked.size(), 5);
  EXPECT_EQ(VeskHeadlessMessages().errors().size(), 4);
  EXPECT_EQ(Current(), QStringLiteral("B3"));
  // The one answer is refused, and with no answer left the prompt counts as cancelled.
  editor.answers = {QStringLiteral("B-9")};
  EXPECT_FALSE(editor.RenameMember(true));
  EXPECT_EQ(Current(), QStringLiteral("B3"));
  // Only the rename to B3 can be undone; the refused names and the cancelled dialog push nothing.
  EXPECT_EQ(VeskModuleUndoController().undoCount(), 1);
}

TEST_F(MarkOperations, DeletingToTheDeletedListTakesTheChosenNameAndUndoBringsTheFamilyBack) {
  settings->systemData.SaveDeletedMarks = true;
  module->setCurrentMember(b1);
  // The family goes to the deleted list under this name, which frees B1 for a new mark; the
  // alternatives take it over with their endings kept.
  editor.answers = {QStringLiteral("B1_OLD")};
  editor.DeleteEraseCurrentMember(true);
  EXPECT_EQ(editor.asked, QStringList{QStringLiteral("Rename deleted mark to:B1")});
  EXPECT_EQ(Marks(*module), QStringLiteral("B2"));
  EXPECT_EQ(Deleted(), QStringLiteral("B1_OLD,B1_OLD~S1,B1_OLD~S2"));
  EXPECT_EQ(Current(), QStringLiteral("B2"));
  Undo();
  EXPECT_EQ(Marks(*module), QStringLiteral("B1,B1~S1,B1~S2,B2"));
  EXPECT_EQ(Deleted(), QString());
  EXPECT_EQ(Current(), QStringLiteral("B1"));
  // Redo has to repeat the delete under the name chosen then.
  Redo();
  EXPECT_EQ(Deleted(), QStringLiteral("B1_OLD,B1_OLD~S1,B1_OLD~S2"));

  // Cancelling the name cancels the delete.
  module->setCurrentMember(Mark(QStringLiteral("B2")));
  // The only answer was used by the first delete, so this prompt finds none and is cancelled.
  editor.DeleteEraseCurrentMember(true);
  EXPECT_EQ(Marks(*module), QStringLiteral("B2"));
}

TEST_F(MarkOperations, ErasingRemovesTheFamilyForGoodUntilUndone) {
  settings->systemData.SaveDeletedMarks = true;
  module->setCurrentMember(b1);
  // With false the family is erased even though deleted marks are to be kept; the tests that pass
  // true leave that choice to the setting and the kind of mark.
  editor.DeleteEraseCurrentMember(false);
  EXPECT_EQ(Marks(*module), QStringLiteral("B2"));
  EXPECT_EQ(Deleted(), QString());
  Undo();
  EXPECT_EQ(Marks(*module), QStringLiteral("B1,B1~S1,B1~S2,B2"));
  // The alternatives must return linked to the restored base mark, not merely under their old
  // names.
  EXPECT_EQ(Mark(QStringLiteral("B1~S2"))->sourceMember(), Mark(QStringLiteral("B1")));
  EXPECT_EQ(Current(), QStringLiteral("B1"));
}

TEST_F(MarkOperations, NoToTheQuestionOrARefusingModuleLeavesEverythingAndPushesNothing) {
  settings->systemData.ConfirmToDelete = true;
  // With deleted marks not kept, the delete is a permanent one, and the question has to say so.
  settings->systemData.SaveDeletedMarks = false;
  module->setCurrentMember(b1);
  // The answer is queued before the call, because the question is asked and answered inside it.
  VeskHeadlessMessages().queueResult(mrNo);
  editor.DeleteEraseCurrentMember(true);
  ASSERT_EQ(VeskHeadlessMessages().records().size(), 1);
  EXPECT_EQ(VeskHeadlessMessages().records()[0].Request.Text,
            QStringLiteral("Are you sure you wish to permenantly erase the mark 'B1'?"));
  EXPECT_EQ(Marks(*module), QStringLiteral("B1,B1~S1,B1~S2,B2"));
  EXPECT_EQ(VeskModuleUndoController().undoCount(), 0);

  // Stands for a module that forbids the delete; only this one decision differs from the ordinary
  // test editor.
  struct Refusing : TestMarkEditor {
    bool CanDeleteMember(bool) override { return false; }
  } refusing;
  // This editor is separate from the fixture's and has to be given the job, the settings and the
  // module itself.
  refusing.SetEditorData(job.get(), settings.get());
  refusing.setModuleModel(module.get());
  refusing.DeleteEraseCurrentMember(true);
  EXPECT_EQ(Marks(*module), QStringLiteral("B1,B1~S1,B1~S2,B2"));
  EXPECT_EQ(VeskModuleUndoController().undoCount(), 0);
}

TEST_F(MarkOperations, AModelLeftEmptyAsksForANewMarkOnlyWhenTheModuleHasItsForm) {
  for (bool form : {false, true}) {
    SCOPED_TRACE(form);
    // Each pass has a model of its own with a single mark, so erasing that mark leaves it empty.
    // The model lives only until the end of the pass.
    auto only = NewBeamModel(job.get());
    job->current = only.get();
    only->setCurrentMember(only->Add(QStringLiteral("B1")));
    editor.setModuleModel(only.get());
    editor.newForm = form;
    editor.newFormRuns = 0;
    editor.DeleteEraseCurrentMember(false);
    EXPECT_EQ(only->numberOfMembers(), 0);
    EXPECT_EQ(editor.newFormRuns, form ? 1 : 0);
    // The undo entries belong to the model of this pass and must go before it is destroyed.
    VeskModuleUndoController().Clear();
  }
  // The job and the editor still point to the last model, which is gone by now, so both are set
  // back to the fixture's module.
  job->current = module.get();
  editor.setModuleModel(module.get());
}

TEST_F(MarkOperations, LocksOrderAndPictures) {
  module->setCurrentMember(b1);
  EXPECT_EQ(editor.LockCaption(), QStringLiteral("Lock current mark"));
  // The first argument chooses between the current mark's family and all marks, the second between
  // locking and unlocking. Here B1 and its alternatives are locked and B2 is not.
  editor.LockMembers(false, true);
  EXPECT_TRUE(b1->locked());
  EXPECT_TRUE(Mark(QStringLiteral("B1~S2"))->locked());
  EXPECT_FALSE(Mark(QStringLiteral("B2"))->locked());
  EXPECT_EQ(editor.LockCaption(), QStringLiteral("Unlock current mark"));
  editor.LockMembers(true, false);
  for (const auto& m : module->memberList()) EXPECT_FALSE(m->locked());

  // Starts from another order, so that the call below makes a real change; it has to store the
  // order and sort the list by it.
  moduleSettings->applicationSettings()->setDisplayInOrder(0);
  editor.SetDisplayInOrder(1);
  EXPECT_EQ(moduleSettings->applicationSettings()->displayInOrder(), 1);
  EXPECT_EQ(module->lastSortingIndex(), 1);

  // Clearing a picture that is not there must not mark the mark as modified, so the flag is
  // compared with its value before.
  const bool modified = b1->modified();
  editor.ClearCurrentMarkBitmap();
  EXPECT_EQ(b1->modified(), modified);
  editor.SetCurrentMarkBitmap(QStringLiteral("/pictures/b1.png"));
  EXPECT_EQ(b1->memberBitmap(), QStringLiteral("/pictures/b1.png"));
  editor.ClearCurrentMarkBitmap();
  EXPECT_EQ(b1->memberBitmap(), QString());
}

// The forms of many marks: the schedule editor's close sorts the list
// again only when it shows marks by schedule, whatever the result; the
// options choose the current mark in the list again only after OK.
TEST_F(MarkOperations, TheFormsOfManyMarksRefreshTheListAsTheyClose) {
  // Both actions are off until the test has supplied the forms they open.
  EXPECT_FALSE(editor.ActionEnabled(VeskMarkAction::MembersSchedules));
  EXPECT_FALSE(editor.ActionEnabled(VeskMarkAction::MembersViewOptions));
  auto* gf = module->CreateAndAddMemberSchedule();
  gf->setName(QStringLiteral("GF"));
  module->setCurrentMember(Mark(QStringLiteral("B2")));
  const struct {
    int order;
    int result;
    const char* marks;
  } cases[] = {{0, 1, "B1,B1~S1,B1~S2,B2"}, {50, 0, "B2,B1,B1~S1,B1~S2"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.order);
    moduleSettings->applicationSettings()->setDisplayInOrder(c.order);
    // Puts the list into a known order before the form opens, so that a different order afterwards
    // comes from its close.
    module->SortMemberList(0);
    editor.scheduleForm = [&] {
      // The form moves B1's family to GF.
      for (const char* mark : {"B1", "B1~S1", "B1~S2"}) Mark(QLatin1String(mark))->setMemberSchedule(gf);
      // The second case returns 0 and still expects the list sorted again, with B1's family behind
      // B2: the result does not decide it, the display order does.
      return c.result;
    };
    ASSERT_TRUE(editor.ActionEnabled(VeskMarkAction::MembersSchedules));
    editor.icons = 0;
    editor.EditMembersSchedules();
    EXPECT_EQ(Marks(*module), QLatin1String(c.marks));
    EXPECT_EQ(editor.icons, 1);
    // B2 stays current and is chosen in the list again. value() gives an empty string when nothing
    // was listed, so the check fails instead of reading out of range.
    EXPECT_EQ(editor.listed.value(editor.listed.size() - 1), QStringLiteral("B2"));
    for (const char* mark : {"B1", "B1~S1", "B1~S2"}) Mark(QLatin1String(mark))->SetMemberScheduleIndex(2);
  }

  // Drops what the schedule form listed, so that the single entry expected at the end can only
  // come from the options closed with OK.
  editor.listed.clear();
  for (const bool ok : {false, true}) {
    editor.viewOptionsForm = [ok] { return ok; };
    ASSERT_TRUE(editor.ActionEnabled(VeskMarkAction::MembersViewOptions));
    editor.EditMembersViewOptions();
  }
  EXPECT_EQ(editor.listed, QStringList{QStringLiteral("B2")});
}

}  // namespace
