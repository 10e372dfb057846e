// The deleted-marks dialog over the example job with B1's two alternative
// sizes: ticking follows the alternatives, Delete asks about them, OK moves
// them between the lists and clears the undo history, Cancel lets every
// pending status go, and deleting every mark opens the new-mark form.
#include "CompMarkFormsTestSupport.h"
#include "VeskCompCreateNewMember.h"
#include "VeskDeletedMarksEditor.h"
#include "VeskMarkNames.h"

namespace {

using namespace comp_mark_forms_test;

// Works the deleted-marks dialog on the example job's three marks and two alternative sizes added
// to B1. Each test passes Open an action that runs while the dialog is up; it ticks rows, presses
// buttons and ends with OK or Cancel, which lets Open return. The rows are checked inside the
// action and the model's two lists after it, since a mark moves between the lists only at OK.
// AllNormal then shows that no mark was left with a pending status or a selection.
class CompDeletedMarksTest : public CompMarkFormsFixture {
 protected:
  void SetUp() override {
    CompMarkFormsFixture::SetUp();
    b1 = Mark(QStringLiteral("B1"));
    Add(QStringLiteral("B1~S1"), mt_CompAltSize, b1);
    Add(QStringLiteral("B1~S2"), mt_CompAltSize, b1);
    model->UpdateAlternativeIndexes(b1);
    editor = OpenWindow();
    // A fatal failure in SetUp keeps the test body from running, so the tests can use editor
    // without checking it.
    ASSERT_TRUE(editor);
  }
  // A row can have no mark, hence the null check. The row is looked up afresh on each call because
  // deleting marks shifts the rows; -1 means the mark is not listed.
  int RowOf(TFormVeskDeletedMarksEditor* d, const QString& mark) const {
    for (int r = 0; r < d->StringGrid->rowCount(); ++r)
      if (d->MarkOfRow(r) && d->MarkOfRow(r)->markName() == mark) return r;
    return -1;
  }
  // This is also false for a mark that is not listed, so a false result alone does not prove that
  // its row is there.
  bool Ticked(TFormVeskDeletedMarksEditor* d, const QString& mark) const {
    const int r = RowOf(d, mark);
    return r >= 0 && d->StringGrid->item(r, 0)->checkState() == Qt::Checked;
  }
  // Changing the check state makes the grid signal a change, as a mouse click would, and the
  // dialog can then tick or untick related rows. The assertion leaves only this helper, not the
  // action that called it.
  void Click(TFormVeskDeletedMarksEditor* d, const QString& mark, bool on) const {
    const int r = RowOf(d, mark);
    ASSERT_GE(r, 0) << mark.toStdString();
    d->StringGrid->item(r, 0)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
  }
  QStringList Listed(TFormVeskDeletedMarksEditor* d) const {
    QStringList marks;
    for (int r = 0; r < d->StringGrid->rowCount(); ++r)
      if (d->MarkOfRow(r)) marks << d->MarkOfRow(r)->markName();
    return marks;
  }
  // Sorted, so that comparisons do not depend on where a recovered mark is put back in the list.
  QStringList Names(const VeskMemberListClass& list) const {
    QStringList names;
    for (const auto& m : list) names << m->markName();
    names.sort();
    return names;
  }
  bool AllNormal() const {
    for (const auto* list : {&model->memberList(), &model->deletedMemberList()})
      for (const auto& m : *list)
        if (m->statusType() != mst_Normal || m->selected()) return false;
    return true;
  }
  // The action is registered first because the call below it does not return until the dialog is
  // closed. True lists the job's marks for deletion, false the deleted ones for recovery.
  void Open(bool deleteMode, std::function<void(TFormVeskDeletedMarksEditor*)> action) {
    WhenDialogAppears<TFormVeskDeletedMarksEditor>(std::move(action));
    editor->EditTemporaryDeletedMarks(deleteMode);
  }
  VeskCompMemberClass* b1 = nullptr;
  TFrameVeskCompComplexInputEditor* editor = nullptr;
};

TEST_F(CompDeletedMarksTest, TickingFollowsTheAlternativesAndNoKeepsThemAll) {
  Open(true, [this](TFormVeskDeletedMarksEditor* d) {
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Delete/Erase marks"));
    EXPECT_FALSE(d->btnDelete->isEnabled());
    Click(d, QStringLiteral("B1"), true);
    EXPECT_TRUE(Ticked(d, QStringLiteral("B1~S1")));
    EXPECT_TRUE(Ticked(d, QStringLiteral("B1~S2")));
    EXPECT_FALSE(Ticked(d, QStringLiteral("B2")));
    SaveReviewShot(d, "comp_deleted_marks");
    // A mark cannot go while one of its alternatives stays, so unticking B1~S2 also unticks B1.
    // B1~S1 can go alone and keeps its tick.
    Click(d, QStringLiteral("B1~S2"), false);
    EXPECT_FALSE(Ticked(d, QStringLiteral("B1")));
    EXPECT_TRUE(Ticked(d, QStringLiteral("B1~S1")));
    Click(d, QStringLiteral("B1"), true);
    ASSERT_TRUE(d->btnDelete->isEnabled());
    VeskHeadlessMessages().clear();
    // False answers No, after which all five rows must still be listed and OK has nothing to carry
    // out.
    VeskHeadlessMessages().queueAnswer(false);
    d->btnDelete->click();
    ASSERT_EQ(VeskHeadlessMessages().dialogs().size(), 1);
    EXPECT_EQ(VeskHeadlessMessages().dialogs()[0],
              QStringLiteral("You have selected to delete mark B1. There are alternative sizes set for this mark. "
                             "They must be deleted too.\nDo you wish to proceed with this operation?"));
    EXPECT_EQ(Listed(d).size(), 5);
    d->btnOK->click();
  });
  EXPECT_EQ(model->numberOfMembers(), 5);
  EXPECT_EQ(model->numberOfDeletedMembers(), 0);
  EXPECT_TRUE(AllNormal());
}

TEST_F(CompDeletedMarksTest, DeletedMarksKeepTheirNameAndComeBackTogether) {
  // A dummy step is put in the undo history, so that the count of 0 further down shows it was
  // cleared and not merely empty from the start.
  VeskModuleUndoController().DoCommand(std::make_unique<TCommand>(), 6);
  Open(true, [this](TFormVeskDeletedMarksEditor* d) {
    Click(d, QStringLiteral("B1"), true);
    VeskHeadlessMessages().queueAnswer(true);
    d->btnDelete->click();
    EXPECT_EQ(Listed(d), (QStringList{"B2", "B3"}));
    d->btnOK->click();
  });
  EXPECT_EQ(Names(model->memberList()), (QStringList{"B2", "B3"}));
  EXPECT_EQ(Names(model->deletedMemberList()), (QStringList{"B1", "B1~S1", "B1~S2"}));
  EXPECT_EQ(VeskModuleUndoController().undoCount(), 0);
  EXPECT_TRUE(AllNormal());
  // A deleted mark still holds its name, so B1 cannot be given to a new mark until it is erased or
  // recovered.
  EXPECT_TRUE(MarkNameError(*model, QStringLiteral("B1"), nullptr).contains(QStringLiteral("Deleted list")));
  // The mark edited last is current now.
  ASSERT_TRUE(model->currentMember());
  EXPECT_FALSE(model->currentMember()->temporaryDeleted());

  Open(false, [this](TFormVeskDeletedMarksEditor* d) {
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Recover/Erase temporary deleted marks"));
    // Only B1 is listed although three marks were deleted; its two alternatives come back with it.
    EXPECT_EQ(Listed(d), QStringList{"B1"});
    Click(d, QStringLiteral("B1"), true);
    d->btnRecover->click();
    EXPECT_TRUE(Listed(d).isEmpty());
    d->btnOK->click();
  });
  EXPECT_EQ(Names(model->memberList()), (QStringList{"B1", "B1~S1", "B1~S2", "B2", "B3"}));
  EXPECT_EQ(model->numberOfDeletedMembers(), 0);
  EXPECT_TRUE(AllNormal());
}

TEST_F(CompDeletedMarksTest, AnAlternativeDeletedAloneIsGoneAndCancelLetsEverythingGo) {
  Open(true, [this](TFormVeskDeletedMarksEditor* d) {
    // No answer is queued here, as B1~S2 has no alternatives to ask about. It is not kept for
    // recovery either: the deleted list stays empty.
    Click(d, QStringLiteral("B1~S2"), true);
    d->btnDelete->click();
    d->btnOK->click();
  });
  EXPECT_FALSE(Mark(QStringLiteral("B1~S2")));
  EXPECT_EQ(model->numberOfDeletedMembers(), 0);

  // Leaves one mark waiting to be deleted and another waiting to be erased, so that Cancel has
  // both kinds of status to undo.
  Open(true, [this](TFormVeskDeletedMarksEditor* d) {
    Click(d, QStringLiteral("B2"), true);
    d->btnDelete->click();
    Click(d, QStringLiteral("B3"), true);
    d->btnErase->click();
    d->btnCancel->click();
  });
  EXPECT_EQ(Names(model->memberList()), (QStringList{"B1", "B1~S1", "B2", "B3"}));
  EXPECT_EQ(model->numberOfDeletedMembers(), 0);
  // No mark keeps the status the user let go, so no later snapshot by
  // status takes it.
  EXPECT_TRUE(AllNormal());
}

TEST_F(CompDeletedMarksTest, AnAlternativeListedAheadOfItsMarkGoesToTheDeletedListWithIt) {
  // An older file may list an alternative before its mark.
  VeskCompMemberClass* early = Add(QStringLiteral("B4~S1"), mt_CompAltSize);
  VeskCompMemberClass* b4 = Add(QStringLiteral("B4"));
  // The link is made by hand because B4 did not exist yet when its alternative was added.
  early->setSourceMember(b4);
  Open(true, [this](TFormVeskDeletedMarksEditor* d) {
    // Makes sure the case is really set up: the alternative's row comes before that of its mark.
    ASSERT_LT(RowOf(d, QStringLiteral("B4~S1")), RowOf(d, QStringLiteral("B4")));
    Click(d, QStringLiteral("B4"), true);
    VeskHeadlessMessages().queueAnswer(true);
    d->btnDelete->click();
    d->btnOK->click();
  });
  EXPECT_EQ(Names(model->deletedMemberList()), (QStringList{"B4", "B4~S1"}));
}

TEST_F(CompDeletedMarksTest, DeletingEveryMarkOpensTheNewMarkForm) {
  bool asked = false;
  // The form appears before Open returns, so its handler has to be waiting beforehand. Cancel
  // leaves the job without marks.
  WhenDialogAppears<TFormVeskCompCreateNewMember>([&asked](TFormVeskCompCreateNewMember* form) {
    asked = true;
    form->btnCancel->click();
  });
  Open(true, [](TFormVeskDeletedMarksEditor* d) {
    d->btnSelectAll->click();
    VeskHeadlessMessages().queueAnswer(true);
    d->btnDelete->click();
    // An emptied grid keeps one blank row, so the row count is 1 and that row has no mark.
    EXPECT_TRUE(d->MarkOfRow(0) == nullptr);
    EXPECT_EQ(d->StringGrid->rowCount(), 1);
    d->btnOK->click();
  });
  EXPECT_EQ(model->numberOfMembers(), 0);
  EXPECT_EQ(model->numberOfDeletedMembers(), 5);
  EXPECT_TRUE(asked);
}

}  // namespace
