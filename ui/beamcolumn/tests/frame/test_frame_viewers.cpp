// The read-only viewers: who uses a frame span, the frame viewer of a
// member with and without a frame model and after its model is made anew,
// and the member viewer's captions and its answer.
#include "FrameEditorTestSupport.h"
#include "FrameModelScene.h"
#include "HeadingTestSupport.h"
#include "VeskCompFrameMemberSpanViewer.h"
#include "VeskCompFrameMemberViewer.h"
#include "VeskCompSystemData.h"
#include "VeskOpenGLViewer.h"
#include "VeskSystemData.h"

namespace {

using namespace frame_editor_test;

// The viewers are built directly on the fixture's model, with the frame editor used just to make
// the alternatives they show. SpanViewer sets the frame model and the span before InitialiseData,
// which fills the labels and the table from them; a null span is allowed and gives empty labels.
class FrameViewersTest : public FrameEditorFixture {
 protected:
  std::unique_ptr<TFormVeskCompFrameMemberSpanViewer> SpanViewer(VeskCompFrameMemberSpanClass* span) {
    auto v = std::make_unique<TFormVeskCompFrameMemberSpanViewer>();
    v->frameModel = fm;
    v->frameMemberSpan = span;
    v->InitialiseData(road->job(), road->model(), Settings());
    return v;
  }
};

TEST_F(FrameViewersTest, ASpanUsedByTwoAlternativesListsBothAndAnUnusedOneShowsOneEmptyRow) {
  BuildFrame();
  Frame().RefreshControls();
  Select({1, 2});
  Frame().CreateMember();
  // Span 2 is in both selections, so it ends up in two alternatives, while span 4 is in none.
  // These are the two cases the viewer is opened on.
  Select({2, 3});
  Frame().CreateMember();
  const QList<VeskCompMemberClass*> made = Alternatives();
  ASSERT_EQ(made.size(), 2);
  auto used = SpanViewer(spans[1]);
  EXPECT_EQ(used->windowTitle(), QStringLiteral("Frame member span details viewer"));
  ASSERT_EQ(used->sgUsedBy->rowCount(), 2);
  EXPECT_EQ(used->sgUsedBy->item(0, 0)->text(), QStringLiteral("1"));
  EXPECT_EQ(used->sgUsedBy->item(1, 0)->text(), QStringLiteral("2"));
  QStringList lines = used->usedBy();
  // The lines are sorted on both sides, so the test does not depend on the order in which the
  // viewer finds the members.
  lines.sort();
  QStringList expected;
  for (VeskCompMemberClass* m : made)
    expected << m->markName() + QStringLiteral(" - ") + m->GetMemberSpanByNameAndFrameModel("2", fm)->name();
  expected.sort();
  EXPECT_EQ(lines, expected);
  EXPECT_EQ(used->lbSectionSize->text(), QStringLiteral("310UB40.4"));
  EXPECT_TRUE(used->lbSpanNodes->text().startsWith(QStringLiteral("N2 (")));
  EXPECT_TRUE(used->lbSpanNodes->text().contains(QStringLiteral(");   N3 (")));

  auto unused = SpanViewer(spans[3]);
  EXPECT_EQ(unused->sgUsedBy->rowCount(), 1);
  // The row is there but its second cell holds no item, so code reading this table must allow for
  // a null item even at row 0.
  EXPECT_EQ(unused->sgUsedBy->item(0, 1), nullptr);
  EXPECT_TRUE(unused->usedBy().isEmpty());
  // Opened without a span, as the connection and footing dialogs do.
  auto none = SpanViewer(nullptr);
  EXPECT_TRUE(none->lbSectionSize->text().isEmpty());
  EXPECT_EQ(none->sgUsedBy->rowCount(), 1);
}

TEST_F(FrameViewersTest, AMemberWithoutFrameModelShowsAnEmptyDisabledFrameViewer) {
  VeskCompMemberClass* beam = Add(QStringLiteral("B1"));
  TFormVeskCompMemberViewer viewer;
  viewer.setVeskCompMember(beam);
  viewer.InitialiseData(road->job(), road->model(), Settings());
  // The viewer is disabled as a whole rather than failing: its list is empty and its label falls
  // back to "No member".
  EXPECT_FALSE(viewer.frameViewer->isEnabled());
  EXPECT_EQ(viewer.frameViewer->lvAvaliableMarks->count(), 0);
  EXPECT_EQ(viewer.frameViewer->lbMarkName->text(), QStringLiteral("No member"));
  // A plain beam shows its picture alone: no page tabs.
  EXPECT_FALSE(viewer.pcMain->tabBar()->isVisibleTo(&viewer));
  EXPECT_EQ(viewer.windowTitle(), QStringLiteral("Not applied loads for (B1)"));
}

TEST_F(FrameViewersTest, TheFrameViewerListsTheAlternativesAndPickingOneSelectsItsSpans) {
  BuildFrame();
  Frame().RefreshControls();
  Select({1, 2});
  Frame().CreateMember();
  Select({4});
  Frame().CreateMember();
  const QList<VeskCompMemberClass*> made = Alternatives();
  ASSERT_EQ(made.size(), 2);
  TFrameVeskCompFrameMemberViewer viewer;
  viewer.setVeskCompMember(made[0]);
  viewer.InitialiseData(road->job(), road->model(), Settings());
  EXPECT_TRUE(viewer.isEnabled());
  EXPECT_EQ(viewer.lvAvaliableMarks->count(), 2);
  EXPECT_EQ(viewer.lbMarkName->text(), made[0]->markName());
  // The Comp model's current member is not the viewer's business.
  VeskMemberClass* current = model->currentMember();
  // Setting the row in code raises the same signal as a user's pick. The second alternative was
  // made from span 4, so span 4 becomes selected and span 1 does not.
  viewer.lvAvaliableMarks->setCurrentRow(1);
  EXPECT_EQ(viewer.veskCompMember(), made[1]);
  // Picking changes the viewer's own member and the span ticks, but the model's current member
  // must be the one from before.
  EXPECT_EQ(model->currentMember(), current);
  EXPECT_TRUE(spans[3]->selected());
  EXPECT_FALSE(spans[0]->selected());
}

// The frame models made anew under an open viewer (the frame model
// editor's Cancel, an Undo of its step): the viewer lets go of the freed
// model and shows the frame member's new one.
TEST_F(FrameViewersTest, TheFrameViewerLetsGoOfAFreedFrameModelAndShowsTheNewOne) {
  BuildFrame();
  Frame().RefreshControls();
  Select({1, 2});
  Frame().CreateMember();
  ASSERT_EQ(Alternatives().size(), 1);
  VeskCompMemberClass* alternative = Alternatives().front();
  for (Remake way : {Remake::Cancel, Remake::Undo}) {
    SCOPED_TRACE(way == Remake::Cancel ? "Cancel" : "Undo");
    // Each pass has a viewer of its own, opened on the frame model that the pass is about to
    // replace.
    TFrameVeskCompFrameMemberViewer viewer;
    viewer.setVeskCompMember(alternative);
    viewer.InitialiseData(road->job(), road->model(), Settings());
    viewer.ShowFrame();
    ASSERT_EQ(viewer.frameModel(), fm);
    // Taken while the old span still exists; the number is used below to pick what the outdated
    // picture showed.
    const int freedSpan = int(spans[0]->displayListName());
    RemakeFrameModels(way);
    // The viewer must have let go by itself, before the test refreshes it, because the model it
    // showed is already freed.
    EXPECT_EQ(viewer.frameModel(), nullptr);
    viewer.RefreshControls();
    // The refresh finds the new model through the frame member, so the viewer can stay open and
    // needs no second InitialiseData.
    EXPECT_EQ(viewer.frameModel(), fm);
    EXPECT_TRUE(viewer.isEnabled());
    EXPECT_EQ(viewer.lvAvaliableMarks->count(), 1);
    auto* scene = dynamic_cast<FrameModelScene*>(viewer.FrameOpenGLViewer->drawingObject());
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->frameModel(), fm);
    // The picture now belongs to the new model, and a display list name from the freed one must
    // select nothing in it.
    viewer.PickObject(freedSpan);
    EXPECT_EQ(fm->numberOfSelectedMemberSpans(), 0);
    viewer.PickObject(int(spans[1]->displayListName()));
    EXPECT_TRUE(spans[1]->selected());
  }
}

TEST_F(FrameViewersTest, ClosingTheMemberViewerWithCancelStillAnswersOK) {
  BuildFrame();
  Frame().RefreshControls();
  Select({1});
  Frame().CreateMember();
  VeskCompMemberClass* a = Alternatives().front();
  // Both settings start off, so finding them on at the end proves that the viewer has switched
  // them on.
  Settings()->compSystemData()->compData.DrawLoads = false;
  Settings()->systemData.DrawSelected = false;
  TFormVeskCompMemberViewer viewer;
  viewer.setVeskCompMember(a);
  viewer.InitialiseData(road->job(), road->model(), Settings());
  // isVisibleTo tells whether the tabs would show once the viewer is shown, so it can be asked
  // before show(). An alternative of a frame member has more than its own picture to offer, hence
  // the tabs.
  EXPECT_TRUE(viewer.pcMain->tabBar()->isVisibleTo(&viewer));
  viewer.show();
  viewer.btnCancel->click();
  // The Cancel button ends in Accepted, so code that runs this viewer must not take the result as
  // a sign of which button was pressed.
  EXPECT_EQ(viewer.result(), QDialog::Accepted);
  EXPECT_TRUE(Settings()->compSystemData()->compData.DrawLoads);
  EXPECT_TRUE(Settings()->systemData.DrawSelected);
}

TEST_F(FrameViewersTest, ALoadTabIsCaptionedByTheAppliedCombinationItStandsFor) {
  VeskCompMemberClass* beam = Add(QStringLiteral("B1"));
  // Combination 1 is not applied, 2 is: the first tab stands for 2.
  beam->LCCollectionX()->GetLoadCombination(1)->setAppliedAxis(false);
  heading_test::SetSecondHeading(*beam, QStringLiteral("LIVE"));
  TFormVeskCompMemberViewer viewer;
  viewer.setVeskCompMember(beam);
  viewer.InitialiseData(road->job(), road->model(), Settings());
  // Tab index 0 is the first applied combination. With combination 1 switched off that is
  // combination 2, whose heading gives "dl+LIVE" in the caption.
  viewer.UpdateCaption(0);
  EXPECT_EQ(viewer.windowTitle(), QStringLiteral("Applied loads for dl+LIVE (B1)"));
  // A tab past the applied combinations has no heading.
  viewer.UpdateCaption(5);
  EXPECT_EQ(viewer.windowTitle(), QStringLiteral("3D view of member (B1)"));
  // An index of -1 stands for no load tab and gives the caption for loads that are not applied.
  viewer.UpdateCaption(-1);
  EXPECT_EQ(viewer.windowTitle(), QStringLiteral("Not applied loads for (B1)"));
}

}  // namespace
