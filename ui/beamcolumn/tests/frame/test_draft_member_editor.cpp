// The framing-plan member editor on the tests' own plan: the selection a
// click on empty space leaves, the heading check before a change of
// member, runs of single-span alternatives with their limit, selecting by
// description and by group, and Cancel of the window.
#include <QTreeWidgetItemIterator>

#include "VeskCompDialogLaunchers.h"
#include "CompPlanHeadingCheck.h"
#include "DraftPlanTestSupport.h"
#include "ModalCloser.h"
#include "VeskBracingDraftSpanViewer.h"
#include "VeskBracingSystemData.h"
#include "VeskCompDraftSpanGroupSelector.h"
#include "VeskCompMemberSpan.h"
#include "HeadingTestSupport.h"
#include "VeskCompDraftSpanSelector.h"
#include "VeskCompInputEditor.h"

namespace {

using namespace draft_plan_test;
using namespace comp_window_test;

// Adds nothing to the fixture: road, model, plan, calculateAll and the frame behind Draft() come
// from it, and the class gives these tests a suite name of their own.
class DraftMemberEditorTest : public DraftEditorFixture {};

// The rule trims and ignores case, then accepts LC or BC with a whole number from 2 to 15 after
// "DL+". So " DL+LC15 " gives 15, while "DL+LC16" and "DL+LC1" fall outside the range and
// "DL+LC3a" fails on the letter after the number.
TEST(CombinedHeadingRule, DefaultHeadingsAreThoseOfCases2To15IgnoringCase) {
  const struct {
    const char* heading;
    int caseNumber;  // 0: set by the user
  } rows[] = {{"dl+lc3", 3},  {"DL+BC2", 2},  {" DL+LC15 ", 15}, {"DL+LC16", 0}, {"DL+LC1", 0},
              {"", 0},        {"DL+LIVE", 0}, {"G+LC3", 0},      {"DL+LC3a", 0}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.heading);
    // Starts at 0, the value expected for a refused heading, so a number read from one, such as
    // the 16 of "DL+LC16", would show up as a failure.
    int n = 0;
    EXPECT_EQ(IsUnsetCombinedHeading(QString::fromUtf8(r.heading), &n), r.caseNumber != 0);
    EXPECT_EQ(n, r.caseNumber);
  }
}

TEST_F(DraftMemberEditorTest, AClickOnEmptySpaceLeavesExactlyTheCurrentMembersSpans) {
  AddSpans({"Joist", "Joist", "Joist", "Bearer"});
  VeskCompMemberClass* primary = Add(QStringLiteral("J1"), mt_CompDraft);
  primary->setSpanList(QStringLiteral("D2 D3"));
  Draft().RefreshControls();
  // Neither span belongs to J1, so the D2 and D3 expected next can come only from J1's span list:
  // the click replaces the selection, it does not add to it. The -1 stands for a click that hit
  // nothing.
  plan->Select({QStringLiteral("D1"), QStringLiteral("D4")});
  Draft().PickObject(Qt::NoModifier, -1);
  EXPECT_EQ(plan->Selected(), (QStringList{"D2", "D3"}));
  // A span picked without Shift is alone; with Shift it joins.
  Draft().PickObject(Qt::NoModifier, 1004);
  // 1004 selects D4 and 1001 selects D1: in the tests' plan the picked number is 1000 plus the
  // number of the span.
  EXPECT_EQ(plan->Selected(), QStringList{"D4"});
  // The hint carries the description of the picked span, and D4 is the fourth one added, the
  // Bearer.
  EXPECT_EQ(Draft().hint(), QStringLiteral("Bearer"));
  Draft().PickObject(Qt::ShiftModifier, 1001);
  // The selection reads in plan order, not in the order of the picks: D4 was picked first and
  // still comes second.
  EXPECT_EQ(plan->Selected(), (QStringList{"D1", "D4"}));
}

TEST_F(DraftMemberEditorTest, FourSpansBecomeFourAlternativesAndOneCalculationOfAll) {
  AddSpans({"Joist", "Joist", "Joist", "Joist"});
  VeskCompMemberClass* primary = Add(QStringLiteral("J1"), mt_CompDraft);
  // D9 names no span of this four-span plan, so the designed flag checked on D1 at the end has to
  // come from the new alternative and not from the primary.
  primary->setSpanList(QStringLiteral("D9"));
  // The create-member dialog unplugged (a window opened earlier plugs in
  // the mark forms): no new primary.
  const VeskCompDialogRegistration noNewMember(VeskCompDialogSet::NewMember, VeskCompDialogLauncher{});
  Draft().RefreshControls();
  plan->Select({"D1", "D2", "D3", "D4"});
  Draft().UpdateActions();
  // Adding to the current primary needs no dialog and stays enabled. The two actions that would
  // first create a primary are disabled, because the launcher registered above is empty.
  EXPECT_TRUE(Draft().ActionMultipleCurrent->isEnabled());
  EXPECT_FALSE(Draft().ActionMultipleNew->isEnabled());
  EXPECT_FALSE(Draft().ActionPrimary->isEnabled());
  Draft().ActionMultipleCurrent->trigger();
  const QList<VeskCompMemberClass*> made = AlternativesOf(primary);
  ASSERT_EQ(made.size(), 4);
  QStringList marks, lists;
  for (VeskCompMemberClass* m : made) {
    marks << m->markName();
    lists << m->spanList();
    EXPECT_EQ(m->memberType(), mt_CompDraftAltGeo);
  }
  // Marks and span lists are sorted separately, so the test does not depend on the order of
  // creation. After this, marks[i] and lists[i] no longer belong to the same member.
  marks.sort();
  lists.sort();
  EXPECT_EQ(lists, (QStringList{"D1", "D2", "D3", "D4"}));
  // Asked for after the run, this is the mark the next alternative would get. Without its last
  // character it leaves the common start of the marks: a mark such as J1/5 would leave "J1/".
  const QString first = model->GetNextAlternativeMemberMarkName(QStringLiteral("J1"), mt_CompDraftAltGeo);
  EXPECT_TRUE(marks.front().startsWith(first.left(first.size() - 1))) << marks.join(u',').toStdString();
  // The count is for the whole run: four alternatives give one calculation of all, not four.
  EXPECT_EQ(calculateAll, 1);
  // The last one is current and its span shows as the selection.
  EXPECT_EQ(model->currentMember()->memberType(), mt_CompDraftAltGeo);
  // Each alternative holds a single span, so its span list is one name and can be compared with a
  // selection of one entry. With two spans in the list, "D1 D2" would be one string against two
  // entries.
  EXPECT_EQ(plan->Selected(), QStringList{static_cast<VeskCompMemberClass*>(model->currentMember())->spanList()});
  EXPECT_TRUE(plan->spans[0].designed);
}

// 499 alternatives exist already, so the limit of 500 leaves room for one of the three selected
// spans: 499 + 1 = 500 made, 3 - 1 = 2 still selected.
TEST_F(DraftMemberEditorTest, TheFiveHundredthAlternativeEndsTheRunWithTheRestStillSelected) {
  AddSpans({"Joist", "Joist", "Joist"});
  VeskCompMemberClass* primary = Add(QStringLiteral("J1"), mt_CompDraft);
  // The alternatives are built straight in the model, without the editor, so that neither the
  // plan's selection nor the calculation count is touched before the run. Type and source member
  // together tie each one to J1.
  for (int i = 1; i <= 499; ++i) {
    VeskCompMemberClass* a = model->CreateAndAddCompMember(false);
    a->setMarkName(QStringLiteral("J1/%1").arg(i));
    a->setMemberType(mt_CompDraftAltGeo);
    a->setSourceMember(primary);
  }
  model->setCurrentMember(primary);
  Draft().RefreshControls();
  plan->Select({"D1", "D2", "D3"});
  // Emptied so that the comparison below sees just the messages of this run. It expects exactly
  // one: the limit is reported once, not again for each span left over.
  VeskHeadlessMessages().clear();
  Draft().CreateMultipleAlternatives(false, false);
  EXPECT_EQ(AlternativesOf(primary).size(), 500);
  EXPECT_EQ(VeskHeadlessMessages().dialogs(),
            QStringList{QStringLiteral("Only 500 alternative marks can be combined.")});
  EXPECT_EQ(plan->Selected().size(), 2);
  // A run cut short by the limit still ends with its one calculation, as an alternative was made.
  EXPECT_EQ(calculateAll, 1);
}

TEST_F(DraftMemberEditorTest, ANewMemberCancelledWithNoCurrentMemberMakesNothing) {
  AddSpans({"Joist", "Joist"});
  TestDialog create(VeskCompDialogSet::NewMember, false);
  Draft().RefreshControls();
  // With no current member there is no primary to add to, yet the action for a new one must stay
  // enabled: it needs the selection and the dialog, not a current member.
  model->setCurrentMember(nullptr);
  plan->Select({"D1", "D2"});
  Draft().UpdateActions();
  EXPECT_TRUE(Draft().ActionMultipleNew->isEnabled());
  Draft().ActionMultipleNew->trigger();
  // Asked once for the run, not once for each of the two spans. The cancel then leaves model,
  // selection and calculation count as they were.
  EXPECT_EQ(create.opened, 1);
  EXPECT_EQ(model->numberOfMembers(), 0);
  EXPECT_EQ(plan->Selected(), (QStringList{"D1", "D2"}));
  EXPECT_EQ(calculateAll, 0);
}

TEST_F(DraftMemberEditorTest, SelectingByDescriptionSkipsDesignedSpansAndByGroupDoesNot) {
  AddSpans({"Joist", "joist", "Bearer", "Joist"});
  // D1 is both designed and in the group, so the same span shows the difference between the two
  // selectors: the first must skip it, the second must take it.
  plan->spans[0].designed = true;
  plan->spans[0].group = 1;
  plan->spans[2].group = 1;
  plan->groups = {QStringLiteral("Level 1")};
  // One tick for each entry of groups, in the same order. Group 1 of a span is entry 0 here, which
  // is why SetTicked(0, true) further down selects the spans of group 1.
  plan->groupTicks = {false};
  Draft().RefreshControls();
  {
    TFormVeskCompDraftSpanSelector selector;
    // The selector borrows the plan from the test and needs it before InitialiseData, since the
    // descriptions are there to read right after that call.
    selector.plan = plan.get();
    selector.InitialiseData(road->job(), road->model(), Settings());
    // "Joist" and "joist" fold into one entry and the entries are sorted, so index 1, ticked next,
    // is Joist.
    EXPECT_EQ(selector.descriptions(), (QStringList{"Bearer", "Joist"}));
    selector.SetTicked(1, true);
    selector.btnOK->click();
  }
  // D2 matches in spite of its small letter. D1 has the same description but is designed, so it is
  // left out.
  EXPECT_EQ(plan->Selected(), (QStringList{"D2", "D4"}));
  {
    TFormVeskCompDraftSpanGroupSelector selector;
    selector.plan = plan.get();
    selector.InitialiseData(road->job(), road->model(), Settings());
    // No ticked group: the selection stays.
    selector.btnOK->click();
  }
  EXPECT_EQ(plan->Selected(), (QStringList{"D2", "D4"}));
  {
    TFormVeskCompDraftSpanGroupSelector selector;
    selector.plan = plan.get();
    selector.InitialiseData(road->job(), road->model(), Settings());
    selector.SetTicked(0, true);
    // The tick is written through to the plan at once, before OK is clicked.
    EXPECT_TRUE(plan->groupTicks[0]);
    selector.btnOK->click();
  }
  // The group's spans replace the earlier D2 and D4 and are not added to them.
  EXPECT_EQ(plan->Selected(), (QStringList{"D1", "D3"}));
}

TEST_F(DraftMemberEditorTest, CancelOfTheWindowPutsBackTheMembers) {
  AddSpans({"Joist", "Joist", "Joist"});
  VeskCompMemberClass* primary = Add(QStringLiteral("J1"), mt_CompDraft);
  Add(QStringLiteral("B1"));
  model->setCurrentMember(primary);
  // The window is set up on the two members before the run, so these are the state that Cancel has
  // to return to.
  TFormVeskCompDraftMemberEditor window;
  window.InitialiseData(road->job(), road->model(), Settings());
  window.InitialiseFrame(&Editor());
  window.frame->RefreshControls();
  plan->Select({"D1", "D2", "D3"});
  window.frame->CreateMultipleAlternatives(false, false);
  // J1 and B1 plus one alternative for each of the three spans: 2 + 3 = 5. Without this check a
  // run that made nothing would let the test pass.
  ASSERT_EQ(model->numberOfMembers(), 5);
  window.show();
  window.btnCancel->click();
  EXPECT_EQ(model->numberOfMembers(), 2);
  // Looked up by mark and not through the pointer primary, so the check holds even if the members
  // put back are new objects.
  EXPECT_NE(model->GetMemberByMarkName(QStringLiteral("J1")), nullptr);
  EXPECT_NE(model->GetMemberByMarkName(QStringLiteral("B1")), nullptr);
}

// The name given to the second heading decides: "lc3" becomes "dl+lc3", a default heading that
// holds the change, while LC16 is beyond case 15 and counts as the user's own, as does an empty
// name.
TEST_F(DraftMemberEditorTest, ADefaultCombinedHeadingHoldsTheChangeOfMember) {
  const struct {
    const char* name;
    bool trips;
  } rows[] = {{"lc3", true}, {"LC16", false}, {"", false}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    model->ClearAllLists();
    // The frame of the previous row goes together with its members, which it could still point to.
    // The next call of Draft() works on a fresh one.
    draft.reset();
    VeskCompMemberClass* j1 = Add(QStringLiteral("J1"), mt_CompDraft);
    VeskCompMemberClass* j2 = Add(QStringLiteral("J2"), mt_CompDraft);
    heading_test::SetSecondHeading(*j1, QString::fromUtf8(r.name));
    model->setCurrentMember(j1);
    // The heading stands in place 2 but names case 3: the number need not match the place for the
    // heading to count as a default.
    if (r.trips) EXPECT_EQ(j1->GetCombinedHeading(2, lat_XAxis), QStringLiteral("dl+lc3"));
    TestDialog factors(VeskCompDialogSet::LoadCombinationFactors, false);
    Draft().RefreshControls();
    VeskHeadlessMessages().clear();
    // Queued before the change of member, because the message is answered during that call.
    VeskHeadlessMessages().queueAnswer(false);  // no second try
    Draft().ChangeCurrentMemberFromList(j2);
    EXPECT_EQ(factors.opened, r.trips ? 1 : 0);
    // A held change leaves J1 current, although J2 was the member picked from the list.
    EXPECT_EQ(model->currentMember(), r.trips ? j1 : j2);
    // front() needs at least one message, so it is read just for the row that expects one.
    if (r.trips)
      EXPECT_TRUE(VeskHeadlessMessages().dialogs().front().startsWith(
          QStringLiteral("You can not save or process a mark with invalid load combination heading(s).")));
  }
}

}  // namespace

namespace {

using namespace draft_plan_test;
using namespace comp_window_test;

TEST_F(DraftMemberEditorTest, DeletingAnAlternativeFreesItsSpansAndACancelledRenameKeepsAPrimary) {
  AddSpans({"Joist", "Joist"});
  // No question before a delete, so the clicks below run straight through. Keeping deleted marks
  // is what brings up the name dialog for the primary.
  Settings()->systemData.ConfirmToDelete = false;
  Settings()->systemData.SaveDeletedMarks = true;
  VeskCompMemberClass* primary = Add(QStringLiteral("J1"), mt_CompDraft);
  primary->setSpanList(QStringLiteral("D1"));
  model->setCurrentMember(primary);
  Draft().RefreshControls();
  plan->Select({"D2"});
  Draft().CreateMultipleAlternatives(false, false);
  ASSERT_EQ(AlternativesOf(primary).size(), 1);
  ASSERT_TRUE(plan->spans[1].designed);
  EXPECT_TRUE(Draft().btnDeleteMember->isEnabled());
  Draft().btnDeleteMember->click();
  EXPECT_TRUE(AlternativesOf(primary).isEmpty());
  // Deleting the alternative makes its primary current again, so the second click on the same
  // button acts on J1.
  EXPECT_EQ(model->currentMember(), primary);
  EXPECT_FALSE(plan->spans[1].designed);
  // The primary would go to the deleted marks under a new name: the test
  // editor's name dialog is cancelled, so nothing goes.
  Draft().btnDeleteMember->click();
  // The count covers both clicks: the alternative was deleted without asking for a name, and the
  // primary asked once.
  EXPECT_EQ(Editor().namesAsked, 1);
  EXPECT_EQ(model->GetMemberByMarkName(QStringLiteral("J1")), primary);
  EXPECT_TRUE(plan->spans[0].designed);
}

}  // namespace

namespace {

using namespace draft_plan_test;
using namespace comp_window_test;

TEST_F(DraftMemberEditorTest, APrimaryIsBuiltFromTheSelectionOnceTheCreateDialogMadeIt) {
  AddSpans({"Joist", "Joist", "Joist"});
  Add(QStringLiteral("B1"));
  // The stand-in create dialog adds a mark and makes it current, as the
  // member dialogs' one does.
  TestDialog create(VeskCompDialogSet::NewMember, true);
  // The dialog sets neither type nor spans, so the mt_CompDraft and "D1 D2" checked below are the
  // work of the editor after the dialog has returned true.
  create.onOpen = [this](int) {
    VeskCompMemberClass* m = model->CreateAndAddCompMember(false);
    m->setMarkName(QStringLiteral("J1"));
    model->setCurrentMember(m);
    return true;
  };
  Draft().RefreshControls();
  plan->Select({"D1", "D2"});
  Draft().UpdateActions();
  ASSERT_TRUE(Draft().ActionPrimary->isEnabled());
  Draft().ActionPrimary->trigger();
  VeskCompMemberClass* j1 = Mark(QStringLiteral("J1"));
  ASSERT_NE(j1, nullptr);
  EXPECT_EQ(j1->memberType(), mt_CompDraft);
  EXPECT_EQ(j1->spanList(), QStringLiteral("D1 D2"));
  // The new primary stands after B1, at the end of the model's list.
  EXPECT_EQ(model->lastMember(), j1);
  EXPECT_TRUE(plan->spans[0].designed);
  EXPECT_FALSE(plan->spans[2].designed);
  // The model holds two members, but B1 is not a plan member and does not appear in this list.
  EXPECT_EQ(Draft().lvAvaliableMarks->count(), 1);
  // Cancel makes nothing.
  create.onOpen = [](int) { return false; };
  plan->Select({"D3"});
  Draft().CreatePrimaryMember();
  EXPECT_EQ(model->numberOfMembers(), 2);
  // The selection survives the cancel, so the user can try again without picking the span anew.
  EXPECT_EQ(plan->Selected(), QStringList{"D3"});
}

}  // namespace

namespace {

using namespace draft_plan_test;
using namespace comp_window_test;

TEST_F(DraftMemberEditorTest, TheDraftSpanViewerListsThePrimariesWithTheirSpanAtItsPlace) {
  AddSpans({"Joist", "Joist", "Joist"});
  VeskCompMemberClass* j1 = Add(QStringLiteral("J1"), mt_CompDraft);
  j1->setSpanList(QStringLiteral("D1 D2"));
  j1->setBM_lengthXAxis(QStringLiteral("3000 3000"));
  // Brings the member's spans in line with the lengths just set. The viewer's entry takes a span
  // name from them, so the next line makes sure there are two.
  j1->RecalculateSpans(lat_XAxis);
  ASSERT_EQ(j1->GetNumberOfMemberXYSpans(true), 2);
  TFormVeskBracingDraftSpanViewer viewer;
  viewer.plan = plan.get();
  // Counted from 1, as is GetMemberXYSpan: D2 is the second name in J1's list, so the viewer must
  // name J1's second span.
  viewer.draftSpan = 2;
  viewer.InitialiseData(road->job(), road->model(), Settings());
  EXPECT_EQ(viewer.windowTitle(), QStringLiteral("Draft span details viewer"));
  EXPECT_EQ(viewer.usedBy(), QStringList{QStringLiteral("J1 - ") + j1->GetMemberXYSpan(true, 2)->name()});
  // The tests' spans lie end to end, each 3000 long, so D2 runs from node 2 at 3000 to node 3 at
  // 6000.
  EXPECT_TRUE(viewer.lbSpanNodes->text().startsWith(QStringLiteral("2 (3000")));
  EXPECT_TRUE(viewer.lbSpanNodes->text().contains(QStringLiteral(");   3 (6000")));
  TFormVeskBracingDraftSpanViewer unused;
  unused.plan = plan.get();
  unused.draftSpan = 3;
  unused.InitialiseData(road->job(), road->model(), Settings());
  EXPECT_TRUE(unused.usedBy().isEmpty());
  // The grid keeps one row even when no member uses the span, so the row count does not tell how
  // many users there are.
  EXPECT_EQ(unused.sgUsedBy->rowCount(), 1);
}

}  // namespace

namespace {

using namespace draft_plan_test;
using namespace comp_window_test;

TEST_F(DraftMemberEditorTest, TheTreeHoldsPrimariesWithTheirAlternativesAndMarksNoOtherMember) {
  Settings()->systemData.ShowMarksInTreeView = true;
  VeskCompMemberClass* j1 = Add(QStringLiteral("J1"), mt_CompDraft);
  Add(QStringLiteral("J1/1"), mt_CompDraftAltGeo, j1);
  Add(QStringLiteral("J2"), mt_CompDraft);
  // A frame member is current but has no node in the plan's tree. The tree must then show no
  // current node, rather than fall back on some primary.
  VeskCompMemberClass* frame = Add(QStringLiteral("F1"), mt_CompFrame);
  model->setCurrentMember(frame);
  Draft().RefreshControls();
  QTreeWidget* tree = Draft().tvAvaliableMarks;
  EXPECT_FALSE(tree->isHidden());
  EXPECT_TRUE(Draft().lvAvaliableMarks->isHidden());
  // Four members give two top nodes: J1/1 hangs below J1 and F1 is left out.
  ASSERT_EQ(tree->topLevelItemCount(), 2);
  EXPECT_EQ(tree->topLevelItem(0)->text(0), QStringLiteral("J1"));
  ASSERT_EQ(tree->topLevelItem(0)->childCount(), 1);
  EXPECT_EQ(tree->topLevelItem(0)->child(0)->text(0), QStringLiteral("J1/1"));
  EXPECT_EQ(tree->currentItem(), nullptr);
  EXPECT_TRUE(tree->selectedItems().isEmpty());
  // A plan member's node is selected.
  model->setCurrentMember(Mark(QStringLiteral("J1/1")));
  Draft().RefreshMemberList();
  ASSERT_NE(tree->currentItem(), nullptr);
  EXPECT_EQ(tree->currentItem()->text(0), QStringLiteral("J1/1"));
  // Every node shows the state picture of its member, a closed primary
  // taking in its alternatives.
  for (QTreeWidgetItemIterator it(tree); *it; ++it) {
    // The node stores a plain pointer to its member, so it can be read only while that member
    // exists.
    auto* m = static_cast<VeskCompMemberClass*>((*it)->data(0, frame_ui::MemberRole).value<void*>());
    const int state = m->GetStateIndex(model->currentMember(), (*it)->isExpanded());
    EXPECT_EQ((*it)->data(0, frame_ui::StateRole).toInt(), state) << (*it)->text(0).toStdString();
    // The keys are equal for copies of one QIcon but not for two icons built separately from the
    // same picture. The check therefore relies on CompCalculationStateIcon handing out the same
    // icon for the same state.
    EXPECT_EQ((*it)->icon(0).cacheKey(), CompCalculationStateIcon(state).cacheKey());
  }
}

TEST_F(DraftMemberEditorTest, ListEntriesShowTheStatePictureOfTheirMember) {
  VeskCompMemberClass* j1 = Add(QStringLiteral("J1"), mt_CompDraft);
  Add(QStringLiteral("J1/1"), mt_CompDraftAltGeo, j1);
  model->setCurrentMember(j1);
  Draft().RefreshControls();
  ASSERT_EQ(Draft().lvAvaliableMarks->count(), 2);
  for (int i = 0; i < 2; ++i) {
    const QListWidgetItem* item = Draft().lvAvaliableMarks->item(i);
    // The flat list has no nodes to open, so the state is asked for as that of a closed one, for
    // the primary and for its alternative alike.
    const int state = frame_ui::MemberOf(item)->GetStateIndex(j1, false);
    EXPECT_EQ(item->data(frame_ui::StateRole).toInt(), state);
    EXPECT_EQ(item->icon().cacheKey(), CompCalculationStateIcon(state).cacheKey()) << i;
  }
  SaveReviewShot(Draft().lvAvaliableMarks, "comp_draft_member_list");
}

}  // namespace

namespace {

using namespace draft_plan_test;

// The plan's show options toggle the bracing module's settings; showing the
// editor switches the drawing plane off, which would hide the members.
TEST_F(DraftMemberEditorTest, ShowOptionsToggleTheBracingSettingsAndTheirCaptionsFollow) {
  VeskBracingSystemDataClass* bracing = Settings()->bracingSystemData();
  ASSERT_NE(bracing, nullptr);
  VeskBracingSystemDataSaveDataType& data = bracing->bracingData;
  // Each row points into the live settings, so a toggle made through the menu can be read back
  // here directly.
  const struct {
    const char* option;
    bool* setting;
  } rows[] = {{"Node Numbers", &data.ShowNodeNumber3D},   {"Solid Wall", &data.ShowSolidWall3D},
              {"Solid Member", &data.ShowSolidDraftSpan3D}, {"Nodes", &data.ShowNode3D},
              {"Outside Wall", &data.ShowOutsideWall3D},    {"Inside Wall", &data.ShowInsideWall3D},
              {"Member Marks", &data.ShowDraftSpanLabel3D}, {"Member Full Marks", &data.ShowDraftSpanFullLabel3D}};
  for (const auto& r : rows) *r.setting = true;
  // Switched on first, so that finding it off after the refresh proves the editor did it.
  data.ShowDrawingPlane3D = true;
  AddSpans({"Joist"});
  Draft().RefreshControls();
  EXPECT_FALSE(data.ShowDrawingPlane3D);
  const int n = int(std::size(rows));
  // Options are not switched back between rows. After row 2, settings 0 to 2 are off and 3 to 7
  // still on, which is the k > i tested below.
  for (int i = 0; i < n; ++i) {
    SCOPED_TRACE(rows[i].option);
    QAction* option = nullptr;
    // "Hide " and "Show " are both five characters long, so mid(5) leaves the bare option name in
    // either state. The comparison is exact, so "Nodes" does not match "Node Numbers".
    for (QAction* a : Draft().pmView->actions())
      if (a->text().mid(5) == QString::fromUtf8(rows[i].option)) option = a;
    ASSERT_NE(option, nullptr);
    EXPECT_EQ(option->text(), QStringLiteral("Hide ") + QString::fromUtf8(rows[i].option));
    option->trigger();
    EXPECT_EQ(option->text(), QStringLiteral("Show ") + QString::fromUtf8(rows[i].option));
    // Each toggle changes its own setting only.
    for (int k = 0; k < n; ++k) EXPECT_EQ(*rows[k].setting, k > i) << rows[k].option;
  }
}

}  // namespace

namespace {

using namespace draft_plan_test;
using namespace comp_window_test;

// The tree filled again comes back scrolled where the user left it: the
// mark on top is kept as the job's top mark and put on top again.
TEST_F(DraftMemberEditorTest, TheTreeKeepsTheMarkTheUserScrolledToOnTop) {
  Settings()->systemData.ShowMarksInTreeView = true;
  for (int i = 1; i <= 40; ++i) Add(QStringLiteral("J%1").arg(i), mt_CompDraft);
  model->setCurrentMember(Mark(QStringLiteral("J1")));
  // Small enough that the 40 marks do not fit, as otherwise J25 could not be scrolled to the top.
  Draft().resize(300, 240);
  Draft().show();
  Draft().RefreshControls();
  QCoreApplication::processEvents();
  QTreeWidget* tree = Draft().tvAvaliableMarks;
  ASSERT_EQ(tree->topLevelItemCount(), 40);
  // Reads the node at the top left corner of the visible part, and gives an empty text when the
  // tree has no node there.
  auto top = [tree] {
    const QTreeWidgetItem* item = tree->itemAt(0, 0);
    return item ? item->text(0) : QString();
  };
  EXPECT_EQ(top(), QStringLiteral("J1")) << "the first show puts the current primary on top";
  // The user scrolls J25 to the top; a refill (another member made current
  // by the owner) keeps it there and in the job.
  tree->scrollToItem(tree->topLevelItem(24), QAbstractItemView::PositionAtTop);
  QCoreApplication::processEvents();
  ASSERT_EQ(top(), QStringLiteral("J25"));
  // J26 is the neighbour below J25: if the refill scrolled to the current mark instead of the kept
  // one, the top would change.
  model->setCurrentMember(Mark(QStringLiteral("J26")));
  Draft().RefreshMemberList();
  QCoreApplication::processEvents();
  EXPECT_EQ(top(), QStringLiteral("J25"));
  EXPECT_EQ(model->topMarkName(), QStringLiteral("J25"));
  ASSERT_TRUE(tree->currentItem());
  EXPECT_EQ(tree->currentItem()->text(0), QStringLiteral("J26"));
  // An empty tree leaves the job's top mark alone.
  model->ClearAllLists();
  // This refill leaves the tree empty, so the next one starts with no node on top to take a mark
  // from. The job's J25 must outlast both, even though no member has that mark any more.
  Draft().RefreshMemberList();
  Add(QStringLiteral("J1"), mt_CompDraft);
  Draft().RefreshMemberList();
  EXPECT_EQ(model->topMarkName(), QStringLiteral("J25"));
}

// Marks shown by critical stress: a calculation that passes a mark moves it
// after the marks held, in the window's list as in the model, and the
// calculated mark stays current.
TEST_F(DraftMemberEditorTest, ACalculationMovesAMarkShownByCriticalStress) {
  Settings()->compSystemData()->applicationSettings()->setDisplayInOrder(4);
  for (const char* name : {"A1", "A2"})
    Add(QLatin1String(name), mt_CompDraft)->setCalculationStatus(cst_CalculationHeld);
  // Puts the model in the same order as the setting, so that the window starts from a sorted list.
  model->SortMemberList(4);
  TFormVeskCompDraftMemberEditor window;
  window.InitialiseData(road->job(), road->model(), Settings());
  window.InitialiseFrame(&Editor());
  // Reads the marks row by row, in the order the window shows them.
  auto listed = [&window] {
    QStringList names;
    for (int i = 0; i < window.frame->lvAvaliableMarks->count(); ++i)
      names << window.frame->lvAvaliableMarks->item(i)->text();
    return names;
  };
  model->setCurrentMember(Mark(QStringLiteral("A2")));
  window.frame->RefreshControls();
  // Both marks are held, so the test takes their order from the list instead of assuming that A1
  // comes first.
  const QStringList before = listed();
  ASSERT_EQ(before.size(), 2);
  // The first of the two, held like the other, is calculated and passes.
  VeskCompMemberClass* first = Mark(before[0]);
  model->setCurrentMember(first);
  window.frame->FillMemberLists(first);
  window.frame->onCalculate();
  EXPECT_EQ(first->calculationStatus(), cst_CalculationPass);
  // If the list was A1, A2, then A1 is calculated and the list becomes A2, A1.
  EXPECT_EQ(listed(), (QStringList{before[1], before[0]})) << "a pass goes after the held mark";
  EXPECT_EQ(model->currentMember(), first);
  ASSERT_TRUE(window.frame->lvAvaliableMarks->currentItem());
  // The current row follows the mark, not the position: the calculated mark was in the first row
  // and is now in the second.
  EXPECT_EQ(window.frame->lvAvaliableMarks->currentItem()->text(), before[0]);
}

}  // namespace
