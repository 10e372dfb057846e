// The beam/column mark list: its count label, choosing a mark as one undo
// step with its hint, conversions and the question before deleting a mark
// others take loads from.
#include "CompWindowTestSupport.h"
#include "VeskCompLoadCaseCollection.h"
#include "VeskCompLoadCombinationData.h"
#include "VeskCompMemberLoad.h"
#include "VeskCompMemberLoadCollection.h"
#include "VeskInputEditorCore.h"
#include "VeskSystemData.h"

namespace {

using namespace comp_window_test;

// Each test builds its marks with Add and then calls RefreshMarkList before it reads the list, its
// label or the tree, or chooses from the list. Choices go through the list widget itself, so the
// editor's own handling of a selection is what runs, and the model's current mark is read back to
// see the outcome.
class CompMarkListTest : public CompWindowFixture {
 protected:
  // The name must match the item's text exactly, case included. A name not in the list selects
  // nothing and reports nothing, so callers check Current() or the undo stack afterwards.
  void Choose(const QString& name) {
    QListWidget* list = Editor().lvAvaliableMarks;
    for (int i = 0; i < list->count(); ++i)
      if (list->item(i)->text() == name) list->setCurrentItem(list->item(i));  // selects it, as a click
  }
  // With no current mark this gives an empty string, so a comparison fails instead of a null
  // pointer being followed.
  QString Current() const { return model->currentMember() ? model->currentMember()->markName() : QString(); }
};

TEST_F(CompMarkListTest, TheLabelCountsPrimaryMarks) {
  VeskCompMemberClass* frame = Add(QStringLiteral("F1"), mt_CompFrame);
  Editor().RefreshMarkList();
  EXPECT_EQ(Editor().LabelNumMarks->text(), QStringLiteral("1 Mark In Current Job"));
  // The alternatives hang under F1, so the number stays 1 with three marks in the job, while the
  // word still turns to "Marks": it does not follow the printed number alone.
  Add(QStringLiteral("F1/1"), mt_CompFrameAltGeo, frame);
  Add(QStringLiteral("F1/2"), mt_CompFrameAltGeo, frame);
  Editor().RefreshMarkList();
  EXPECT_EQ(Editor().LabelNumMarks->text(), QStringLiteral("1 Marks In Current Job"));
  // A second primary mark makes it 2, although the job now holds four marks.
  Add(QStringLiteral("B1"));
  Editor().RefreshMarkList();
  EXPECT_EQ(Editor().LabelNumMarks->text(), QStringLiteral("2 Marks In Current Job"));
}

TEST_F(CompMarkListTest, ChoosingAMarkIsOneUndoStepAndItsHintTellsItsState) {
  Add(QStringLiteral("B1"));
  Add(QStringLiteral("B2"));
  Editor().RefreshMarkList();
  TController& undo = VeskModuleUndoController();
  // Emptied after the marks are added, so that CanUndo below tells only of what Choose leaves.
  undo.Clear();
  Choose(QStringLiteral("B1"));  // already current: nothing
  EXPECT_FALSE(undo.CanUndo());
  Choose(QStringLiteral("B2"));
  EXPECT_EQ(Current(), QStringLiteral("B2"));
  EXPECT_EQ(Mark(QStringLiteral("B2"))->calculationStatus(), cst_CalculationPass);
  // Asked for with the separator the hint uses, since the expected text is put together from this
  // string.
  const QString size = Mark(QStringLiteral("B2"))->GetSizeString(QStringLiteral("\r"));
  EXPECT_EQ(Editor().markHint(), QStringLiteral("B2, Beam B2, Calculated OK\r") + size);
  ASSERT_TRUE(undo.CanUndo());
  undo.Undo(road->model());
  EXPECT_EQ(Current(), QStringLiteral("B1"));
  // One Undo has emptied the stack, so the choice had left a single step.
  EXPECT_FALSE(undo.CanUndo());
}

// A locked mark's status index is 10 more than its state's: its hint still
// names the state.
TEST_F(CompMarkListTest, ALockedMarksHintStillNamesItsState) {
  Add(QStringLiteral("B1"));
  Add(QStringLiteral("B2"));
  Mark(QStringLiteral("B2"))->setLocked(true);
  Editor().RefreshMarkList();
  Choose(QStringLiteral("B2"));
  ASSERT_EQ(Current(), QStringLiteral("B2"));
  // 11 is the 10 for the lock plus 1 for the state the hint must still put in words.
  ASSERT_EQ(Mark(QStringLiteral("B2"))->GetStateIndex(Mark(QStringLiteral("B2")), false), 11);
  EXPECT_TRUE(Editor().markHint().startsWith(QStringLiteral("B2, Beam B2, Calculated OK\r")))
      << Editor().markHint().toStdString();
}

TEST_F(CompMarkListTest, ARefusedHeadingGateKeepsThePreviousMark) {
  Add(QStringLiteral("B1"));
  Add(QStringLiteral("B2"));
  // An applied combination named BC2 on the mark being left is what brings up the factors dialog
  // when B2 is chosen.
  Mark(QStringLiteral("B1"))->LCCollectionX()->GetLoadCombination(2)->setAppliedAxis(true);
  Mark(QStringLiteral("B1"))->LCCollectionX()->GetLoadCombination(2)->setName(QStringLiteral("BC2"));
  TestDialog factors(VeskCompDialogSet::LoadCombinationFactors), library(VeskCompDialogSet::LoadHeadings);
  Editor().RefreshMarkList();
  VeskModuleUndoController().Clear();
  // Queued before Choose, because the question is asked and answered inside that call.
  VeskHeadlessMessages().queueAnswer(false);
  Choose(QStringLiteral("B2"));
  EXPECT_EQ(factors.opened, 1);
  EXPECT_EQ(Current(), QStringLiteral("B1"));
  EXPECT_FALSE(VeskModuleUndoController().CanUndo());
  // Choose has already moved the list to B2's row, so a refusal must also move the selection back,
  // or the list and the model would disagree on the mark.
  EXPECT_EQ(Editor().selectedMember(), Mark(QStringLiteral("B1")));
}

// While the list is the view in use the tree is left empty; shown, it holds
// the primary marks with their alternatives under them and the current mark
// chosen.
TEST_F(CompMarkListTest, TheMarkTreeShownAfterTheListHoldsEveryMark) {
  VeskCompMemberClass* b1 = Add(QStringLiteral("B1"));
  Add(QStringLiteral("B2"));
  // Added after B2 on purpose: its place under B1 in the tree must come from its parent, not from
  // the order of adding.
  VeskCompMemberClass* alternative = Add(QStringLiteral("B1/1"), mt_CompAltSize, b1);
  Editor().RefreshMarkList();
  ASSERT_EQ(Editor().lvAvaliableMarks->count(), 3);
  Settings()->systemData.ShowMarksInTreeView = true;
  Editor().RefreshOnSystemOptionsChanged();
  Editor().ShowMarksAsTree();
  QTreeWidget* tree = Editor().tvAvaliableMarks;
  EXPECT_TRUE(tree->isVisible());
  EXPECT_FALSE(Editor().lvAvaliableMarks->isVisible());
  ASSERT_EQ(tree->topLevelItemCount(), 2);
  EXPECT_EQ(tree->topLevelItem(0)->text(0), QStringLiteral("B1"));
  EXPECT_EQ(tree->topLevelItem(1)->text(0), QStringLiteral("B2"));
  ASSERT_EQ(tree->topLevelItem(0)->childCount(), 1);
  EXPECT_EQ(tree->topLevelItem(0)->child(0)->text(0), alternative->markName());
  // The iterator walks children too, so the alternative's icon is checked along with those of the
  // primary marks.
  for (QTreeWidgetItemIterator it(tree); *it; ++it) EXPECT_FALSE((*it)->icon(0).isNull()) << (*it)->text(0).toStdString();
  EXPECT_EQ(Editor().selectedMember(), b1);
}

TEST_F(CompMarkListTest, ConvertingToAnAncillaryMarkAsksANameAndClearsBothLengths) {
  Add(QStringLiteral("B1"));
  VeskCompMemberClass* b3 = Add(QStringLiteral("B3"));
  b3->setBM_lengthYAxis(QStringLiteral("2000"));
  Editor().RefreshMarkList();
  // The conversion takes no mark as argument and works on the current one, so B3 has to be current
  // first.
  model->setCurrentMember(b3);
  // Cancel changes nothing.
  Editor().ConvertCurrentMemberTo(mt_CompAnc);
  // No answer was supplied, so the name question counts as cancelled: asked once, with type and
  // length untouched.
  EXPECT_EQ(Editor().namesAsked, 1);
  EXPECT_EQ(b3->memberType(), mt_Comp);
  EXPECT_EQ(b3->BM_lengthXAxis().trimmed(), QStringLiteral("4000"));
  Editor().answers = {QStringLiteral("a3")};
  Editor().ConvertCurrentMemberTo(mt_CompAnc);
  EXPECT_EQ(b3->memberType(), mt_CompAnc);
  EXPECT_EQ(b3->markName(), QStringLiteral("A3"));  // upper case
  EXPECT_TRUE(b3->BM_lengthXAxis().trimmed().isEmpty());
  EXPECT_TRUE(b3->BM_lengthYAxis().trimmed().isEmpty());
  EXPECT_EQ(Current(), QStringLiteral("A3"));
  // One step: Undo gives B3 back under its name with both lengths, Redo A3.
  VeskModuleUndoController().Undo(road->model());
  // Undo restores the same object rather than a new one, which is why b3 can still be used below.
  ASSERT_EQ(Mark(QStringLiteral("B3")), b3);
  EXPECT_EQ(b3->memberType(), mt_Comp);
  EXPECT_EQ(b3->BM_lengthXAxis().trimmed(), QStringLiteral("4000"));
  EXPECT_EQ(b3->BM_lengthYAxis().trimmed(), QStringLiteral("2000"));
  EXPECT_EQ(model->currentMember(), b3);
  VeskModuleUndoController().Redo(road->model());
  EXPECT_EQ(b3->markName(), QStringLiteral("A3"));
  EXPECT_EQ(b3->memberType(), mt_CompAnc);
  EXPECT_EQ(model->currentMember(), b3);
}

}  // namespace

namespace {

TEST_F(CompMarkListTest, DeletingAMarkNoOtherTakesLoadsFromAsksNothing) {
  Add(QStringLiteral("B1"));
  Add(QStringLiteral("B2"));
  Editor().RefreshMarkList();
  // Earlier messages are dropped so that the count covers CanDeleteMember alone.
  VeskHeadlessMessages().clear();
  EXPECT_TRUE(Editor().CanDeleteMember(true));
  EXPECT_EQ(VeskHeadlessMessages().count(), 0);
}

// B2 carries B1's reaction at its first support, B3 part of its axial load
// (lower case), B4 nothing of B1: deleting B1 asks first and names B2 and B3.
TEST_F(CompMarkListTest, DeletingAMarkOthersTakeLoadsFromAsksFirst) {
  Add(QStringLiteral("B1"));
  QList<VeskCompMemberLoadClass*> loads;
  // "R>1B10" begins with the whole of "R>1B1", so a plain text search would wrongly name B4; the
  // mark's name has to be matched in full.
  for (const char* reference : {"R>1B1", "a>b1*0.5", "R>1B10"}) {
    // The size is read before the load is appended, so the three rounds give B2, B3 and B4.
    VeskCompMemberClass* user = Add(QStringLiteral("B%1").arg(loads.size() + 2));
    loads << user->memberLoadsX()->CreateAndAddMemberLoad();
    loads.back()->setLoadType(QStringLiteral("P"));
    loads.back()->setMagnitude(QString::fromLatin1(reference));
    loads.back()->setLocation(QStringLiteral("2000"));
  }
  Editor().RefreshMarkList();
  // CanDeleteMember is given no mark and judges the current one, so B1 must be current here.
  ASSERT_EQ(Current(), QStringLiteral("B1"));
  for (bool yes : {false, true}) {
    VeskHeadlessMessages().clear();
    VeskHeadlessMessages().queueAnswer(yes);
    EXPECT_EQ(Editor().CanDeleteMember(true), yes);
    ASSERT_EQ(VeskHeadlessMessages().count(), 1);
    const QString asked = (VeskHeadlessMessages().questions() + VeskHeadlessMessages().dialogs()).join(u'|');
    // The closing quote right after B3 also proves that B4 is not named.
    EXPECT_TRUE(asked.contains(QStringLiteral("deleting")) && asked.contains(QStringLiteral("\"B2, B3\"")))
        << asked.toStdString();
  }
  // Even after a yes B1 is still there: CanDeleteMember only gives the answer and deletes nothing.
  EXPECT_NE(Mark(QStringLiteral("B1")), nullptr);
  // Loads that are not applied take nothing from B1.
  for (VeskCompMemberLoadClass* load : loads) load->setToApply(false);
  VeskHeadlessMessages().clear();
  EXPECT_TRUE(Editor().CanDeleteMember(true));
  EXPECT_EQ(VeskHeadlessMessages().count(), 0);
}

TEST_F(CompMarkListTest, AllCombinationsStartFromTheFirstAppliedOneElseOne) {
  VeskCompMemberClass* b1 = Add(QStringLiteral("B1"));
  Editor();
  VeskCompLoadCaseCollectionClass* cases = b1->LCCollectionX();
  for (int i = 1; i <= cases->numberOfLoadCombinations(); ++i) cases->GetLoadCombination(i)->setAppliedAxis(false);
  // With none applied the result falls back to 1, although combination 1 is not applied either.
  EXPECT_EQ(Editor().FirstPrintedCombination(), 1);
  cases->GetLoadCombination(3)->setAppliedAxis(true);
  cases->GetLoadCombination(5)->setAppliedAxis(true);
  // Of 3 and 5 the lower number wins.
  EXPECT_EQ(Editor().FirstPrintedCombination(), 3);
}

}  // namespace
