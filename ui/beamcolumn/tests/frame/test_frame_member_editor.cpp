// The frame member editor: alternatives of a frame member made from picked
// frame spans, with their loads from the frame results; the straightness
// and section checks; several at once under one undo; deleting; the list;
// the frame models made anew under it and under the frame loads panel.
#include "FrameEditorTestSupport.h"
#include "FormVeskCompMemberSpanGeometryEditor.h"
#include "VeskCommonEditObjectCommand.h"
#include "VeskCompMemberLoadCollection.h"
#include "FrameModelScene.h"
#include "ModalCloser.h"
#include "VeskMemberSchedule.h"
#include "VeskCompFrameMemberSpanViewer.h"
#include "VeskCompFrameSectionEditor.h"
#include "VeskCompInputEditor.h"
#include "VeskCompLoadEditor.h"
#include "VeskCompMemberSpanGeometryEditor.h"
#include "VeskInputEditorCore.h"
#include "VeskOpenGLViewer.h"
#include "VeskScaleSettingsFrame.h"
#include "VeskSystemData.h"

namespace {

using namespace frame_editor_test;

// The usual order in these tests is BuildFrame, an optional LoadFirstSpan,
// Frame().RefreshControls() so that the editor takes up the frame mark, then Select and the button
// or method under test. Outcomes are read back from the model through Alternatives(), from the
// editor's list and from the recorded headless messages. Span numbers start at 1 while the spans
// array starts at 0, so spans[0] is span "1". The fixture's fm and frameMember are plain pointers
// into the model, and a test that makes those objects anew has to look them up again before using
// them.
class FrameMemberEditorTest : public FrameEditorFixture {};

TEST_F(FrameMemberEditorTest, ThreeLinkedSpansMakeOneLoadedAlternative) {
  BuildFrame();
  LoadFirstSpan();
  Frame().RefreshControls();
  // Creating needs a frame member, deleting needs an alternative. At this point there is the first
  // but not the second, so the two buttons must differ.
  EXPECT_TRUE(Frame().btnCreateMember->isEnabled());
  EXPECT_FALSE(Frame().btnDeleteMember->isEnabled());
  Select({1, 2, 3});
  Frame().btnCreateMember->click();
  const QList<VeskCompMemberClass*> made = Alternatives();
  ASSERT_EQ(made.size(), 1);
  VeskCompMemberClass* a = made.front();
  EXPECT_EQ(a->memberType(), mt_CompFrameAltGeo);
  const QString list = a->spanList();
  // The chain of spans may be followed from either end, so both directions pass. The description
  // is then compared with whichever direction came out.
  EXPECT_TRUE(list == QStringLiteral("1 2 3") || list == QStringLiteral("3 2 1")) << list.toStdString();
  EXPECT_EQ(a->description(), QStringLiteral("Portal - member ") + list);
  // LoadFirstSpan put its load on a span that is part of this selection, so the new alternative
  // has to carry at least one member load.
  EXPECT_GT(a->memberLoadsX()->numberOfMemberLoads(), 0);
  EXPECT_EQ(model->currentMember(), a);
  EXPECT_EQ(Frame().lvAvaliableMarks->count(), 1);
  EXPECT_EQ(Frame().lbMarkName->text(), a->markName());
  // A successful create uses the selection up. Both the flag and the count are checked, because
  // the next create starts from what is still ticked.
  EXPECT_FALSE(fm->hasSelectedSpans());
  EXPECT_EQ(fm->numberOfSelectedMemberSpans(), 0);
  // The designed mark follows use: span 1 went into the alternative, span 4 was left out.
  EXPECT_TRUE(spans[0]->isDesigned());
  EXPECT_FALSE(spans[3]->isDesigned());
}

TEST_F(FrameMemberEditorTest, AMiddleNodeOffTheLineIsRefusedFrom10Millimetres) {
  struct Row {
    float offset;
    // The rows lie on both sides of the limit: 12 mm is refused with a message, 9 mm gives one
    // alternative.
    bool made;
  } rows[] = {{12, false}, {9, true}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.offset);
    BuildFrame(r.offset);
    // The whole list of dialogs is compared below, so a message left by an earlier pass would fail
    // this one.
    VeskHeadlessMessages().clear();
    Frame().RefreshControls();
    Select({1, 2, 3});
    Frame().CreateMember();
    EXPECT_EQ(Alternatives().size(), r.made ? 1 : 0);
    if (!r.made) {
      // The line runs N1 to N4; N2 sits 12 mm above it.
      EXPECT_EQ(VeskHeadlessMessages().dialogs(),
                QStringList{QStringLiteral("Selected spans are not making straight line by 12.00 mm.")});
      // A refusal leaves the spans ticked, unlike a successful create, which clears them.
      EXPECT_TRUE(fm->hasSelectedSpans());
    }
    // The next pass builds another frame with another offset. Dropping the editor here keeps that
    // pass from working with one that has taken up this frame.
    frameEditor.reset();
  }
}

TEST_F(FrameMemberEditorTest, AnotherSectionSizeWarnsAndStillCreates) {
  BuildFrame();
  Frame().RefreshControls();
  Select({1});
  Frame().CreateMember();
  ASSERT_EQ(Alternatives().size(), 1);
  // The size is changed after span 1 has been designed, so the second create is the one that meets
  // a difference. It warns and goes on: the count rises from 1 to 2.
  spans[1]->setSectionSize(QStringLiteral("250UB25.7"));
  VeskHeadlessMessages().clear();
  Select({2});
  Frame().CreateMember();
  EXPECT_EQ(Alternatives().size(), 2);
  EXPECT_EQ(VeskHeadlessMessages().dialogs(),
            QStringList{QStringLiteral("Warning: Some of the selected spans have different a Section Size \r\n"
                                       "than spans already designed.")});
}

TEST_F(FrameMemberEditorTest, CreateMembersMakesOnePerSpanUnderOneUndo) {
  BuildFrame();
  Frame().RefreshControls();
  TController& undo = VeskModuleUndoController();
  // Starting from an empty stack lets the end of the test count steps: if one Undo leaves nothing
  // to undo, the four members were one step.
  undo.Clear();
  Select({1, 2, 3, 4});
  Frame().btnCreateMembers->click();
  const QList<VeskCompMemberClass*> made = Alternatives();
  ASSERT_EQ(made.size(), 4);
  QStringList lists;
  for (VeskCompMemberClass* m : made) lists << m->spanList();
  // The order in which the alternatives are listed is not what is tested, so the span lists are
  // sorted before the comparison.
  lists.sort();
  EXPECT_EQ(lists, (QStringList{"1", "2", "3", "4"}));
  EXPECT_EQ(fm->numberOfSelectedMemberSpans(), 0);
  // Members are numbered from 1, so the loop includes the last number. It runs over the frame
  // member as well as the four alternatives, and none may be left in another status.
  for (int i = 1; i <= model->numberOfMembers(); ++i) EXPECT_EQ(model->GetMember(i)->statusType(), mst_Normal);
  ASSERT_TRUE(undo.CanUndo());
  // One step back removes four members. Were there a step per span, three alternatives would
  // remain and CanUndo would still be true.
  undo.Undo(road->model());
  EXPECT_TRUE(Alternatives().isEmpty());
  EXPECT_FALSE(undo.CanUndo());
}

TEST_F(FrameMemberEditorTest, ASpanThatCannotBeBuiltIsToldAndTheMembersBeforeItStay) {
  BuildFrame();
  Frame().RefreshControls();
  TController& undo = VeskModuleUndoController();
  undo.Clear();
  Select({1, 2, 3});
  // Span 3 ends where it starts (a damaged file): nothing to design.
  nodes[3]->setPoint(nodes[2]->point());
  VeskHeadlessMessages().clear();
  Frame().CreateMembers();
  QStringList lists;
  for (VeskCompMemberClass* m : Alternatives()) lists << m->spanList();
  lists.sort();
  // The run stops at span 3 and keeps what it had made, which is why the message counts 2 members.
  EXPECT_EQ(lists, (QStringList{"1", "2"}));
  EXPECT_EQ(VeskHeadlessMessages().dialogs(),
            QStringList{QStringLiteral("No member could be created from span 3.\r\nMembers created before it: 2.")});
  // The two members kept from the broken run still form one undo step, so a single Undo removes
  // both.
  undo.Undo(road->model());
  EXPECT_TRUE(Alternatives().isEmpty());
}

TEST_F(FrameMemberEditorTest, AFirstSpanThatCannotBeBuiltLeavesBothStacksAsTheyWere) {
  BuildFrame();
  Frame().RefreshControls();
  TController& undo = VeskModuleUndoController();
  undo.Clear();
  // Something on both stacks first.
  for (int i = 0; i < 2; ++i)
    undo.DoCommand(std::make_unique<VeskCommonEditObjectCommand>(road->model(), uret_SelectMember), 10)
        ->SetRedoValue(road->model());
  // Two steps done and one taken back leave one step on the undo stack and one on the redo stack,
  // so a change to either can be seen.
  undo.Undo(road->model());
  // The step itself is remembered besides the count, since a count of 1 would also fit a stack
  // whose step had been replaced by another.
  const TCommand* top = undo.UndoTop();
  // Span 3 comes first in this selection, so the run fails before it has made anything and the
  // message counts 0 members.
  Select({3, 4});
  nodes[3]->setPoint(nodes[2]->point());
  VeskHeadlessMessages().clear();
  Frame().CreateMembers();
  EXPECT_TRUE(Alternatives().isEmpty());
  EXPECT_EQ(VeskHeadlessMessages().dialogs(),
            QStringList{QStringLiteral("No member could be created from span 3.\r\nMembers created before it: 0.")});
  // No step that would undo nothing.
  EXPECT_EQ(undo.undoCount(), 1);
  EXPECT_EQ(undo.UndoTop(), top);
  // The redo step must survive too: a run that made nothing may not cost the user a step that
  // could still be redone.
  EXPECT_EQ(undo.redoCount(), 1);
}

TEST_F(FrameMemberEditorTest, DeletingTheOnlyAlternativeLeavesTheFrameMemberWithAnEmptyList) {
  BuildFrame();
  Frame().RefreshControls();
  Select({1, 2});
  Frame().CreateMember();
  ASSERT_EQ(Alternatives().size(), 1);
  EXPECT_TRUE(Frame().btnDeleteMember->isEnabled());
  EXPECT_TRUE(Frame().btnReverseOrder->isEnabled());
  TController& undo = VeskModuleUndoController();
  // This drops the step of the create, so the Undo at the end can take back nothing but the
  // deletion.
  undo.Clear();
  Frame().btnDeleteMember->click();
  EXPECT_TRUE(Alternatives().isEmpty());
  // With no alternative left, the frame member itself becomes current, so the editor still has a
  // frame model to work on.
  EXPECT_EQ(model->currentMember(), frameMember);
  EXPECT_EQ(Frame().lvAvaliableMarks->count(), 0);
  // Span 1 was used by this alternative alone, so deleting it takes the designed mark away and the
  // span counts as free again.
  EXPECT_FALSE(spans[0]->isDesigned());
  ASSERT_TRUE(undo.CanUndo());
  undo.Undo(road->model());
  EXPECT_EQ(Alternatives().size(), 1);
}

TEST_F(FrameMemberEditorTest, DeleteAllAsksAndRemovesEveryAlternative) {
  BuildFrame();
  // Set here so that the question appears whatever the default of the setting is.
  Settings()->systemData.ConfirmToDelete = true;
  Frame().RefreshControls();
  Select({1, 2, 3, 4});
  Frame().CreateMembers();
  ASSERT_EQ(Alternatives().size(), 4);
  VeskHeadlessMessages().clear();
  // The answer has to be queued before DeleteAll runs, because the headless question takes it from
  // the queue instead of waiting for a user. False stands for No.
  VeskHeadlessMessages().queueAnswer(false);
  Frame().DeleteAll();
  EXPECT_EQ(Alternatives().size(), 4);
  // One question covers the four alternatives; there is no question per member.
  ASSERT_EQ(VeskHeadlessMessages().dialogs().size(), 1);
  EXPECT_TRUE(VeskHeadlessMessages().dialogs().front().startsWith(
      QStringLiteral("Are you sure you wish to delete all members from 'F1'?")));
  VeskHeadlessMessages().queueAnswer(true);
  Frame().DeleteAll();
  EXPECT_TRUE(Alternatives().isEmpty());
  EXPECT_EQ(model->currentMember(), frameMember);
  // With the last alternative gone there is nothing more to delete, and the button has to show
  // that without a further refresh by the test.
  EXPECT_FALSE(Frame().btnDeleteAll->isEnabled());
}

TEST_F(FrameMemberEditorTest, EntriesShowTheirStatePictureAndWeldSpansStaysHidden) {
  BuildFrame();
  LoadFirstSpan();
  Frame().RefreshControls();
  // isHidden is asked because it tells whether the button itself was hidden. isVisible would be
  // false here for a shown button too, as the window was not opened.
  EXPECT_TRUE(Frame().btnWeldSpans->isHidden());
  EXPECT_TRUE(Frame().btnWeldSpans->isEnabled()) << "enabled with a frame member";
  Select({1});
  Frame().btnCreateMember->click();
  Select({2});
  Frame().btnCreateMember->click();
  ASSERT_EQ(Frame().lvAvaliableMarks->count(), 2);
  for (int i = 0; i < 2; ++i) {
    const QListWidgetItem* item = Frame().lvAvaliableMarks->item(i);
    // The expected state is asked of the member behind the entry, so the test holds whatever state
    // the calculation gives it.
    const int state = frame_ui::MemberOf(item)->GetStateIndex(nullptr, false);
    EXPECT_EQ(item->data(frame_ui::StateRole).toInt(), state);
    EXPECT_FALSE(item->icon().isNull());
    // Copies of one QIcon share a cache key, while two icons built separately from the same
    // picture do not. Equal keys therefore mean that the entry holds the very icon
    // CompCalculationStateIcon returns for this state.
    EXPECT_EQ(item->icon().cacheKey(), CompCalculationStateIcon(state).cacheKey()) << i;
  }
  const int members = model->numberOfMembers();
  // QAbstractButton::click works on a hidden button as long as it is enabled, so a handler that
  // made or removed members would show in the count.
  Frame().btnWeldSpans->click();
  EXPECT_EQ(model->numberOfMembers(), members) << "it runs nothing";
}

TEST_F(FrameMemberEditorTest, WithoutAFrameMemberEverythingIsOff) {
  // B1 is a plain mark without a frame model, so the editor has a current member but nothing to
  // design from.
  Add(QStringLiteral("B1"));
  Frame().RefreshControls();
  EXPECT_EQ(Frame().frameModel(), nullptr);
  EXPECT_FALSE(Frame().btnCreateMember->isEnabled());
  EXPECT_FALSE(Frame().btnCreateMembers->isEnabled());
  EXPECT_FALSE(Frame().btnDeleteAll->isEnabled());
  EXPECT_FALSE(Frame().btnWeldSpans->isEnabled());
  EXPECT_EQ(Frame().lvAvaliableMarks->count(), 0);
  EXPECT_EQ(Frame().lbMarkName->text(), QStringLiteral("No member"));
  // Called directly, because click() on a disabled button does nothing. CreateMember itself has to
  // cope with the absent frame model and leave B1 as the only member.
  Frame().CreateMember();
  EXPECT_EQ(model->numberOfMembers(), 1);
}

}  // namespace

namespace {

using namespace frame_editor_test;

TEST_F(FrameMemberEditorTest, TheDetailedScreenOpensTheFramePageForAFrameMarkOnly) {
  Add(QStringLiteral("B1"));
  BuildFrame();
  model->setCurrentMember(Mark(QStringLiteral("B1")));
  Editor().ShowCurrentMember(0);
  QTabWidget* pages = Editor().pcMain;
  // The two page indexes are taken once and used after both calls of ShowCurrentMember: the pages
  // keep their places and just their enabled state follows the current mark.
  const int frame = pages->indexOf(Editor().Page(QStringLiteral("Imported &Frame ")));
  const int draft = pages->indexOf(Editor().Page(QStringLiteral("Draft Frame")));
  EXPECT_FALSE(pages->isTabEnabled(frame));
  EXPECT_FALSE(pages->isTabEnabled(draft));  // no plan in this job
  model->setCurrentMember(frameMember);
  Editor().ShowCurrentMember(0);
  EXPECT_TRUE(pages->isTabEnabled(frame));
  EXPECT_FALSE(pages->isTabEnabled(draft));
  // Its 3D view is made only when the page is shown.
  EXPECT_EQ(Editor().frameMemberEditor, nullptr);
}

}  // namespace

namespace {

using namespace frame_editor_test;

TEST_F(FrameMemberEditorTest, CancelOfTheWindowPutsBackTheFrameMemberAndItsAlternatives) {
  BuildFrame();
  Frame().RefreshControls();
  Select({1});
  Frame().CreateMember();
  ASSERT_EQ(Alternatives().size(), 1);
  // The name is kept rather than the pointer, since Cancel may replace the members with new
  // objects.
  const QString kept = Alternatives().front()->markName();
  model->setCurrentMember(frameMember);
  TFormVeskCompFrameMemberEditor window;
  window.InitialiseData(road->job(), road->model(), Settings());
  window.InitialiseFrame(&Editor());
  EXPECT_EQ(window.windowTitle(), QStringLiteral("Frame member editor"));
  window.frame->RefreshControls();
  // The window has an editor frame of its own, so the ticks are set on the frame model itself.
  // UpdateSelectedItems has to follow, to bring the model's record of selected spans in line with
  // the ticks.
  fm->SetSpansSelected(false);
  fm->GetMemberSpan(3)->setSelected(true);
  fm->GetMemberSpan(4)->setSelected(true);
  fm->UpdateSelectedItems();
  window.frame->CreateMember();
  // The frame member is looked up by name after the create and again after Cancel, because
  // Alternatives() relies on frameMember and the old pointer need not be valid.
  frameMember = dynamic_cast<VeskCompMemberClass*>(model->GetMemberByMarkName(QStringLiteral("F1")));
  ASSERT_EQ(Alternatives().size(), 2);
  window.show();
  window.btnCancel->click();
  frameMember = dynamic_cast<VeskCompMemberClass*>(model->GetMemberByMarkName(QStringLiteral("F1")));
  ASSERT_NE(frameMember, nullptr);
  const QList<VeskCompMemberClass*> left = Alternatives();
  // Of the two alternatives, one was made before the window opened and one inside it. Cancel takes
  // back the second and must leave the first under its own mark name.
  ASSERT_EQ(left.size(), 1);
  EXPECT_EQ(left.front()->markName(), kept);
}

}  // namespace

namespace {

using namespace frame_editor_test;

TEST_F(FrameMemberEditorTest, TheScalePanelOffersTheFrameSizesAndRedrawsOnAChange) {
  BuildFrame();
  Frame().RefreshControls();
  TFrameScaleSettings* scales = Frame().FrameScaleSettings;
  // The listed scales are a set of bits, so equality also proves that no fourth size is offered.
  EXPECT_EQ(scales->listedScales(), ScaleBit(sct_NodeSize) | ScaleBit(sct_LabelSize) | ScaleBit(sct_LineDiameter));
  EXPECT_EQ(scales->controlScale(), sct_NodeSize);
  ASSERT_NE(scales->veskSystemData(), nullptr);
  const double before = Settings()->nodeSize();
  // The value is written through the panel's data and then read from both sides, which shows that
  // the panel works on the settings themselves and not on a copy.
  scales->veskSystemData()->setScaleValue(sct_NodeSize, before * 2);
  EXPECT_DOUBLE_EQ(Settings()->nodeSize(), before * 2);
  EXPECT_DOUBLE_EQ(scales->veskSystemData()->scaleValue(sct_NodeSize), before * 2);
  // The handler is called by hand, since changing the data in code does not go through the panel's
  // controls. The redraw must end with a scene in place.
  scales->onChange(scales);
  EXPECT_NE(Frame().scene(), nullptr);
}

}  // namespace

namespace {

using namespace frame_editor_test;

TEST_F(FrameMemberEditorTest, SelectingBySectionPicksItsSpansAndCancelKeepsTheTicks) {
  BuildFrame();
  for (int n : {1, 2}) {
    VeskCompFrameSectionClass* s = fm->CreateAndAddSection();
    s->setName(QStringLiteral("Section %1").arg(n));
    s->setSectionNumber(n);
  }
  // The sections alternate, so section 1 owns spans 1 and 3 and section 2 owns spans 2 and 4.
  // Picking by section therefore has to select spans that are not neighbours.
  for (int i = 0; i < 4; ++i) spans[i]->setSectionNumber(i % 2 ? 2 : 1);  // 1 2 1 2
  // Section 2 is ticked in the model beforehand, so the dialog's empty tick for it can only come
  // from the dialog clearing it.
  fm->GetSection(2)->setSelected(true);
  Frame().RefreshControls();
  ASSERT_TRUE(Frame().btnSelectBySection->isEnabled());
  // The handler has to be in place before the click: the dialog is modal, and the click does not
  // return until the handler has closed it.
  WhenDialogAppears<TFormVeskCompFrameSectionEditor>([](TFormVeskCompFrameSectionEditor* d) {
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Frame member span select by section"));
    // Every section starts unticked.
    EXPECT_EQ(d->sgSections->item(1, 2)->checkState(), Qt::Unchecked);
    d->sgSections->item(0, 2)->setCheckState(Qt::Checked);
    d->btnOK->click();
  });
  Frame().btnSelectBySection->click();
  EXPECT_TRUE(spans[0]->selected());
  EXPECT_FALSE(spans[1]->selected());
  EXPECT_TRUE(spans[2]->selected());
  EXPECT_EQ(fm->numberOfSelectedMemberSpans(), 2);
  // Cancel puts the sections' ticks back and leaves the spans.
  WhenDialogAppears<TFormVeskCompFrameSectionEditor>([](TFormVeskCompFrameSectionEditor* d) {
    // With every section ticked, accepting would select all four spans. After Cancel the count
    // must still be 2 and the sections must be as the earlier OK left them: 1 ticked, 2 not.
    d->btnSelectAll->click();
    d->btnCancel->click();
  });
  Frame().SelectBySection();
  EXPECT_TRUE(fm->GetSection(1)->selected());
  EXPECT_FALSE(fm->GetSection(2)->selected());
  EXPECT_EQ(fm->numberOfSelectedMemberSpans(), 2);
}

TEST_F(FrameMemberEditorTest, TheSpanViewerOpensOnTheOnlySelectedSpan) {
  BuildFrame();
  Frame().RefreshControls();
  Select({1, 2});
  Frame().UpdateActions();
  // Two selected spans give no single span to show, so the action is off. Selecting span 3 alone
  // turns it on.
  EXPECT_FALSE(Frame().ActionSpanProperties->isEnabled());
  Select({3});
  Frame().UpdateActions();
  ASSERT_TRUE(Frame().ActionSpanProperties->isEnabled());
  QString shown;
  WhenDialogAppears<TFormVeskCompFrameMemberSpanViewer>([&shown](TFormVeskCompFrameMemberSpanViewer* v) {
    // The label is copied out before the button closes the viewer, as the test has no hold on the
    // dialog once trigger() has returned.
    shown = v->lbSpanNodes->text();
    v->btnClose->click();
  });
  Frame().ActionSpanProperties->trigger();
  EXPECT_TRUE(shown.startsWith(QStringLiteral("N3 ("))) << shown.toStdString();
}

}  // namespace

namespace {

using namespace frame_editor_test;

TEST_F(FrameMemberEditorTest, EntriesTakeTheScheduleColourAndShowWhatIsNotPrinted) {
  BuildFrame();
  VeskMemberScheduleClass* schedule = model->CreateAndAddMemberSchedule();
  schedule->setColor(0x0000FF);  // red in 0x00BBGGRR
  Frame().RefreshControls();
  Select({1});
  Frame().CreateMember();
  Select({2});
  Frame().CreateMember();
  const QList<VeskCompMemberClass*> made = Alternatives();
  ASSERT_EQ(made.size(), 2);
  // Alternatives share their schedule.
  made[0]->setMemberSchedule(schedule);
  // Each of the two alternatives has a different print option switched off, so strikeout (not in
  // the schedule) and underline (not in the computations) can be told apart.
  made[0]->setPrintToSched(false);
  made[1]->setPrintToComps(false);
  // The entries were made before the colour and the print options changed, so the list has to be
  // filled again to show them.
  Frame().RefreshMemberList();
  auto entry = [this](const VeskCompMemberClass* m) {
    // value(0) gives a null pointer when no entry has that name, which is why the first result is
    // asserted before its font is read.
    return Frame().lvAvaliableMarks->findItems(m->markName(), Qt::MatchExactly).value(0);
  };
  ASSERT_EQ(made[0]->memberSchedule(), schedule);
  const QListWidgetItem* printed = entry(made[0]);
  ASSERT_NE(printed, nullptr);
  EXPECT_TRUE(printed->font().strikeOut());
  EXPECT_FALSE(printed->font().underline());
  // The lowest byte of the schedule colour is red, so 0x0000FF must arrive as QColor(255, 0, 0).
  // Taken as 0xRRGGBB it would come out blue.
  EXPECT_EQ(printed->foreground().color(), QColor(255, 0, 0));
  EXPECT_FALSE(entry(made[1])->font().strikeOut());
  EXPECT_TRUE(entry(made[1])->font().underline());
}

}  // namespace

namespace {

using namespace frame_editor_test;

TEST_F(FrameMemberEditorTest, ShowOptionsAreCaptionedByTheirSettingAndToggleIt) {
  BuildFrame();
  // A reference into the settings, so the check after the trigger reads the live value and not one
  // taken at the start.
  bool& numbers = Settings()->compSystemData()->compData.ShowFrameNodeNumbers;
  numbers = true;
  Frame().RefreshControls();
  QAction* option = nullptr;
  // The action is found by the end of its caption, because the first word changes between Hide and
  // Show.
  for (QAction* a : Frame().pmView->actions())
    if (a->text().endsWith(QStringLiteral("Node Numbers"))) option = a;
  ASSERT_NE(option, nullptr);
  // The caption names what a click will do, not the present state: while the numbers are shown it
  // reads Hide.
  EXPECT_EQ(option->text(), QStringLiteral("Hide Node Numbers"));
  option->trigger();
  EXPECT_FALSE(numbers);
  EXPECT_EQ(option->text(), QStringLiteral("Show Node Numbers"));
}

}  // namespace

namespace {

using namespace frame_editor_test;

// The frame model editor's Cancel and an Undo of its step free the frame
// models and make them anew, perhaps at the same address: the editor reads
// nothing of the freed model and draws the new one afresh, fitted again.
TEST_F(FrameMemberEditorTest, AFrameModelMadeAnewIsDrawnAfreshAndTheFreedOneNeverRead) {
  BuildFrame();
  // Both ways run on the same editor, so the second pass also starts from a picture that has
  // already been replaced once.
  for (Remake way : {Remake::Cancel, Remake::Undo}) {
    SCOPED_TRACE(way == Remake::Cancel ? "Cancel" : "Undo");
    Frame().RefreshControls();
    Frame().RefreshDrawings();
    ASSERT_NE(Frame().scene(), nullptr);
    ASSERT_EQ(Frame().scene()->frameModel(), fm);
    GLCameraClass& camera = Frame().FrameOpenGLViewer->openGLControl().Camera();
    const double fitted = camera.Distance();
    // Moving the camera to three times the fitted distance makes a new fit visible: a view that
    // was merely kept would still give fitted * 3 at the end.
    camera.setDistance(fitted * 3);
    // Read before the models are made anew, because the span it comes from is freed then. The
    // number later stands for a pick on the outdated picture.
    const int freedSpan = int(spans[0]->displayListName());
    const FrameModelScene* before = Frame().scene();
    RemakeFrameModels(way);
    // Until it is drawn again the picture is of no model: a pick on it
    // finds no span.
    EXPECT_EQ(before->frameModel(), nullptr);
    Frame().PickObject(Qt::NoModifier, freedSpan);
    EXPECT_EQ(fm->numberOfSelectedMemberSpans(), 0);
    Frame().RefreshDrawings();
    ASSERT_NE(Frame().scene(), nullptr);
    EXPECT_EQ(Frame().scene()->frameModel(), fm);
    EXPECT_EQ(Frame().FrameOpenGLViewer->drawingObject(), Frame().scene());
    EXPECT_DOUBLE_EQ(camera.Distance(), fitted) << "fitted to the new model";
    // After the redraw the picture belongs to the new model, so a pick by a new span's display
    // list name selects that span and no other.
    Frame().PickObject(Qt::NoModifier, int(spans[1]->displayListName()));
    EXPECT_TRUE(spans[1]->selected());
    EXPECT_EQ(fm->numberOfSelectedMemberSpans(), 1);
  }
}

// A dialog cancelled after the frame models were changed in it, under the
// frame loads panel of the frame mark: Set > Frame models, or the span
// geometry dialog after its own frame models dialog's OK. The panel lists
// the loads of the model made anew, and ticking one off applies it no more
// there, as one step that Undo takes back.
TEST_F(FrameMemberEditorTest, TheFrameLoadsPanelFollowsTheModelsACancelMakesAnew) {
  BuildFrame();
  LoadFirstSpan();
  fm->setModelType(fmt_MultiFrame);  // whose load ticks Undo takes back
  RegisterCompFrameModelEditor();
  const VeskCompDialogRegistration spanGeometry{VeskCompDialogSet::SpanGeometry, CompSpanGeometryLauncher()};
  Editor().ShowCurrentMember(0);
  TFrameVeskCompLoadEditor* loads = Editor().loadEditor;
  QListWidget* listed = loads->FramePanel().lbFrameLoads;
  const struct {
    const char* name;
    VeskCompDialogSet dialog;
  } ways[] = {{"frame models", VeskCompDialogSet::FrameModels}, {"span geometry", VeskCompDialogSet::SpanGeometry}};
  for (const auto& way : ways) {
    SCOPED_TRACE(way.name);
    loads->ShowCombination(1);
    ASSERT_EQ(listed->count(), 1);
    if (way.dialog == VeskCompDialogSet::FrameModels) {
      WhenDialogAppears<TFormVeskCompFrameModelEditor>([](TFormVeskCompFrameModelEditor* form) {
        // Adding a model first gives Cancel something to take back, and taking it back is what
        // makes the frame models anew.
        form->btnAdd->click();
        form->btnCancel->click();
      });
    } else {
      WhenDialogAppears<TFormVeskCompMemberSpanGeometryEditor>([](TFormVeskCompMemberSpanGeometryEditor* d) {
        // The handler for the inner dialog is set up from within the outer one, just before the
        // menu item opens it. The inner OK accepts the added model, and the outer Cancel then has
        // to undo that as well.
        WhenDialogAppears<TFormVeskCompFrameModelEditor>([](TFormVeskCompFrameModelEditor* form) {
          form->btnAdd->click();
          form->btnOK->click();
        });
        ASSERT_TRUE(d->FrameSpanGeometry->MenuItemEditFrameModels->isEnabled());
        d->FrameSpanGeometry->MenuItemEditFrameModels->trigger();
        d->btnCancel->click();
      });
    }
    // Cleared before the dialog runs, so the count of 1 further down also proves that a cancelled
    // dialog leaves no step of its own.
    VeskModuleUndoController().Clear();
    EXPECT_FALSE(RunCompDialog(way.dialog, Editor(), frameMember));
    // The old fm was freed with its model, so it is fetched again through the frame mark before
    // the loads are checked.
    fm = dynamic_cast<VeskCompFrameModelClass*>(frameMember->frameModel());
    ASSERT_TRUE(fm);
    ASSERT_EQ(model->numberOfFrameModels(), 1);
    EXPECT_EQ(loads->shownCombination(), 1);
    ASSERT_EQ(listed->count(), 1);
    EXPECT_EQ(listed->item(0)->text(), QStringLiteral("G"));
    EXPECT_EQ(listed->item(0)->checkState(), Qt::Checked);
    // Changing the item's check state makes the list report a change just as a user's click does.
    // The next line reads the load from the new model, so a panel still tied to the old one would
    // fail.
    listed->item(0)->setCheckState(Qt::Unchecked);
    EXPECT_FALSE(fm->GetLoadCombination(1)->GetFrameLoad(1)->apply());
    ASSERT_EQ(VeskModuleUndoController().undoCount(), 1);
    VeskModuleUndoController().Undo(road->model());
    EXPECT_TRUE(fm->GetLoadCombination(1)->GetFrameLoad(1)->apply());
    // Undo was called on the controller directly, so the editor has to be told. Otherwise the
    // panel could still show the load unticked when the next pass begins.
    Editor().DoOnUndoRedo();
  }
  // The registrations outlive this test, so empty launchers are put in their place to keep later
  // tests in the same run from finding them.
  RegisterCompDialog(VeskCompDialogSet::FrameModelEditor, {});
  RegisterCompDialog(VeskCompDialogSet::FrameModels, {});
}

}  // namespace
