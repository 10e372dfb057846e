// The wall data editor's elevation as the paint box reports clicks and
// drags: a plain click picks one panel, Shift adds or takes one out; a
// span clicked while panels are selected clears them, brings "Studs"
// forward and shows its row; a drag of 2 pixels moves nothing, of 3 moves
// the selected unlocked panels by whole millimetres.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QTest>

#include <cmath>

#include "EventWaits.h"
#include "VeskBracingPasteSpanDataEditor.h"
#include "VeskBracingSystemData.h"
#include "VeskBracingWallBracing.h"
#include "VeskBracingWallDataEditor.h"
#include "VeskBracingWallStudRules.h"
#include "VeskBracingWallStudsGrid.h"
#include "VeskBracingWallVoidGrid.h"
#include "VeskCellGrid.h"
#include "VeskCommonBaseModel.h"
#include "VeskCompMember.h"
#include "VeskDraftNode.h"
#include "VeskDraftSpan.h"
#include "VeskDraftSpanEditor.h"
#include "VeskDrawingPlane.h"
#include "VeskMaths.h"
#include "VeskMessages.h"
#include "VeskModel.h"
#include "VeskPaintBoxView.h"
#include "VeskRename.h"
#include "VeskSystemData.h"
#include "WallEditorFixture.h"
#include "WidgetTestApp.h"

namespace wall_elevation_test {

class WallElevationTest : public wall_editor_test::WallEditorFixture {
 protected:
  // The base fixture runs first because walls[0] comes from it. Panels, face and stud rules are
  // all in place before RecalculateAllStuds, so the generated studs belong to a front-out face
  // with three panels on it; the tests that index up to studs[3] depend on that run.
  void SetUp() override {
    WallEditorFixture::SetUp();
    WidgetTestApp();
    VeskBracingCommonWallBracingClass* type = PanelType();
    for (int x : {0, 2000, 4000}) {
      VeskBracingWallBracingClass* p = walls[0]->CreateAndAddWallBracing();
      p->setCommonVoid(type);
      p->SetInitialData();
      p->setPositionX(x);
    }
    walls[0]->setWallPlaneType(wpt_FrontOut);
    VeskBracingWallStudRulesClass* rules = walls[0]->FindStudRules(wpt_FrontOut);
    rules->setApply(true);
    rules->setApplyGeneral(true);
    walls[0]->RecalculateAllStuds();
  }
  std::unique_ptr<TFormVeskBracingWallDataEditor> Open() { return OpenEditor(); }
  // Panel numbers start at 1, so Panel(1) to Panel(3) are the three made in SetUp.
  VeskBracingWallBracingClass* Panel(int i) { return walls[0]->GetWallBracing(i); }
  // Calls the editor's handler directly, with no pixel or paint involved. In these tests list 21
  // stands for panels and list 27 for spans, and n is the item's own number counted from 1, not
  // its place among the drawn shapes.
  static void Click(TFormVeskBracingWallDataEditor& d, int list, int n, bool shift = false) {
    d.ElevationClicked(mbLeft, shift ? ssShift : TShiftState(0), list, n);
  }
};

TEST_F(WallElevationTest, APlainClickPicksOnePanelAndShiftTogglesOne) {
  auto d = Open();
  // The elevation runs across the dialog, so its span and point labels
  // stand apart (beside the grids it had a third of the width).
  EXPECT_GT(d->pbMain->width(), d->width() * 3 / 4) << d->pbMain->width() << " of " << d->width();
  Click(*d, 21, 1);
  Click(*d, 21, 2);
  EXPECT_FALSE(Panel(1)->selected()) << "a plain click on a second panel leaves the first";
  EXPECT_TRUE(Panel(2)->selected());
  EXPECT_EQ(d->pcGrids->currentWidget(), d->FrameBracings);
  // Grid rows count from 0 and panels from 1, so panel 2 is expected on row 1.
  EXPECT_EQ(d->FrameBracings->grid->currentRow(), 1);
  Click(*d, 21, 3, true);
  EXPECT_TRUE(Panel(2)->selected());
  EXPECT_TRUE(Panel(3)->selected()) << "Shift adds";
  Click(*d, 21, 3, true);
  EXPECT_FALSE(Panel(3)->selected()) << "and takes out again";
  EXPECT_TRUE(Panel(2)->selected());
  SaveReviewShot(d.get(), "bracing_wall_elevation_panels");
  // Another button picks nothing.
  d->ElevationClicked(mbRight, 0, 21, 1);
  EXPECT_FALSE(Panel(1)->selected());
  d->reject();
}

TEST_F(WallElevationTest, ASpanClickedClearsThePanelsAndShowsItsStudsRow) {
  auto d = Open();
  Click(*d, 21, 1);
  Click(*d, 21, 2, true);
  ASSERT_TRUE(Panel(1)->selected() && Panel(2)->selected());
  const QList<VeskDraftWallSpanClass*> studs = wall_studs_rules::StudSpans(*plan, *walls[0]);
  ASSERT_GT(studs.size(), 3);
  // The same index is used again below as the expected grid row: the studs grid has to list the
  // studs in the order StudSpans gives them.
  VeskDraftWallSpanClass* span = studs[3];
  int n = 0;
  // The click wants the span's number in the plan, counted from 1 over all draft spans, so the
  // stud's index among the studs cannot be used for it. The search turns the pointer into that
  // number.
  for (int i = 1; i <= plan->numberOfDraftSpans(); ++i)
    if (plan->GetDraftSpan(i) == span) n = i;
  Click(*d, 27, n);
  EXPECT_FALSE(Panel(1)->selected());
  EXPECT_FALSE(Panel(2)->selected());
  EXPECT_TRUE(span->selected());
  EXPECT_EQ(plan->currentDraftSpan(), span);
  EXPECT_EQ(d->pcGrids->currentWidget(), d->FrameStuds);
  EXPECT_EQ(d->FrameStuds->grid->currentRow(), 3);
  // -1 means that no panel is current any more; clearing the selected flags alone would not meet
  // this.
  EXPECT_EQ(d->elevationCurrent()[wall_studs_rules::ElevationKind::Panel], -1);
  d->reject();
}

TEST_F(WallElevationTest, ADragMovesTheSelectedUnlockedPanelsPastTwoPixels) {
  auto d = Open();
  Click(*d, 21, 1);
  Click(*d, 21, 2, true);
  // Locked only after both panels are selected, so the lock alone can explain why panel 2 stays
  // while panel 1 moves.
  Panel(2)->setLocked(true);
  const TVeskPaintBox& box = d->pbMain->box();
  // 3 pixels to the right, in world millimetres as the box draws them.
  const double mmPer3px = box.CanvasToWorld(103, 100).x() - box.CanvasToWorld(100, 100).x();
  // Positions are whole millimetres. If 3 pixels came to less than half a millimetre, the shift
  // could round to 0 and the test would fail because of the scale and not the drag. The absolute
  // value is taken because the face may be drawn with x running either way.
  ASSERT_GT(std::fabs(mmPer3px), 0.5);
  const int x1 = Panel(1)->positionX(), x2 = Panel(2)->positionX();
  d->ElevationMouseDown(mbLeft, 100, 100);
  // Both moves are measured from the press at x = 100, not from the move before. The step from 102
  // to 103 is a single pixel, yet it passes the threshold, and the panel then shifts by the full 3
  // pixels' worth.
  d->ElevationMouseMove(ssLeft, 102, 100);
  EXPECT_EQ(Panel(1)->positionX(), x1) << "2 pixels move nothing";
  d->ElevationMouseMove(ssLeft, 103, 100);
  EXPECT_NE(Panel(1)->positionX(), x1) << "3 pixels move";
  // The tolerance of 1 mm leaves room for rounding the shift to a whole millimetre.
  EXPECT_NEAR(Panel(1)->positionX() - x1, mmPer3px, 1.0);
  EXPECT_EQ(Panel(2)->positionX(), x2) << "a locked panel stays";
  d->ElevationMouseUp();
  d->reject();
  // The drag has already changed the position in the wall itself, as the checks above show, so the
  // old value here means that reject undoes edits that were applied and does not merely drop
  // pending ones.
  EXPECT_EQ(walls[0]->GetWallBracing(1)->positionX(), x1) << "Cancel puts it back";
}

// A list after the given one holds a shape at the pixel (the paint box
// gives a click to the last list hit).
bool HitAbove(const TVeskPaintBox& box, int list, int x, int y) {
  // clicked gives the place of the shape that was hit, counted from 1, so 0 or less is a miss. A
  // list number with no list behind it is passed over.
  for (int l = list + 1; l <= box.numberOfClickLists(); ++l)
    if (const ClickListClass* above = box.GetClickList(l); above && above->clicked(x, y) > 0) return true;
  return false;
}

// A real click on the elevation: the paint box reports the place of the
// hit in its click list, which is not the span's number once a plan span
// that the face does not show comes first.
TEST_F(WallElevationTest, AClickOnASpanPicksThatSpanAndNotItsNeighbourInTheList) {
  // The joist takes a number in the plan but no place among the shapes on this face. With it as
  // span 1, the first stud is span 2 while its shape can be first in the click list, so a place
  // mistaken for a number picks the wrong span.
  plan->CreateAndAddDraftSpan(bracing_test::DrawnLine({1000, 0, -1000}, {1000, 0, -3000}))
      ->setDescription(QStringLiteral("Joist"));
  // Sorted by description the joist comes first: the studs are spans 2 on.
  ASSERT_TRUE(plan->SortModelItems(42));
  ASSERT_EQ(plan->GetDraftSpan(1)->description(), QStringLiteral("Joist"));
  // Opened only after the sort, so the editor starts from the final span numbers.
  auto d = Open();
  d->resize(1300, 900);
  d->show();
  // The click lists are filled by painting, so the dialog has to be on screen at a fixed size and
  // painted before a pixel can be looked up.
  ASSERT_TRUE(WaitExposed(d.get()));
  d->pbMain->repaint();
  QCoreApplication::processEvents();
  const TVeskPaintBox& box = d->pbMain->box();
  // The numbers go up and then down, and the selection is not cleared between rounds, so each
  // click also has to drop the span picked by the one before.
  for (const int wanted : {3, 7, 2}) {
    SCOPED_TRACE(wanted);
    // Each paint makes the click lists again.
    const ClickListClass* spans = box.GetClickList(27);
    ASSERT_TRUE(spans);
    ASSERT_LE(wanted, plan->numberOfDraftSpans());
    // A pixel of the span's shape that the shape answers for.
    int place = 0;
    QPoint at;
    for (int i = 1; i <= spans->count() && place == 0; ++i) {
      // The ID on a polygon is the span's number, while i is its place in the list; the search
      // needs both. Shapes of other kinds and polygons of other spans are skipped, and a span with
      // several polygons gets a try with each until one has a free pixel.
      auto* shape = dynamic_cast<const ClickPolyClass*>(spans->GetClick(i));
      if (!shape || shape->ID != wanted) continue;
      QRect bounds;
      // A default QRect is null, and uniting with a null rectangle gives the other one, so the
      // bounds grow from nothing. Each point goes in as a 1 by 1 rectangle because one of zero
      // size would itself be null and be ignored.
      for (const TPoint& p : shape->pts) bounds |= QRect(p.X, p.Y, 1, 1);
      // The bounding box also covers pixels outside the polygon and pixels where another span lies
      // on top, so each pixel is asked for its hit until the answer is this very shape and no
      // later list claims it. Setting place ends all three loops. QRect's right and bottom are
      // inclusive, hence the <= tests.
      for (int y = bounds.top(); y <= bounds.bottom() && place == 0; ++y)
        for (int x = bounds.left(); x <= bounds.right() && place == 0; ++x)
          if (spans->clicked(x, y) == i && !HitAbove(box, 27, x, y)) {
            place = i;
            at = QPoint(x, y);
          }
    }
    ASSERT_GT(place, 0) << "span " << wanted << " is drawn on the face";
    EXPECT_NE(place, wanted) << "the fixture shows the fault only when place and number differ";
    // Unlike Click, this sends a mouse event through the paint box, so the step from place in the
    // list to span number is part of what is tested.
    QTest::mouseClick(d->pbMain, Qt::LeftButton, {}, at);
    QCoreApplication::processEvents();
    EXPECT_EQ(plan->currentDraftSpan(), plan->GetDraftSpan(wanted));
    EXPECT_TRUE(plan->GetDraftSpan(wanted)->selected());
    EXPECT_EQ(d->elevationCurrent()[wall_studs_rules::ElevationKind::Span], wanted);
    EXPECT_EQ(d->pcGrids->currentWidget(), d->FrameStuds);
    // Checks the whole plan, so neither the span numbered like the clicked place nor the one from
    // the round before may stay selected.
    for (int i = 1; i <= plan->numberOfDraftSpans(); ++i)
      if (i != wanted) EXPECT_FALSE(plan->GetDraftSpan(i)->selected()) << "span " << i;
  }
  SaveReviewShot(d.get(), "bracing_wall_elevation_span_clicked");
  d->reject();
}

}  // namespace wall_elevation_test

// The span and point actions of the elevation's menus on the studs page.
namespace wall_elevation_actions_test {

using wall_elevation_test::WallElevationTest;

// Adds the means to place a current point on the face and to find the stud made from it. The later
// suites take this fixture under another name, which gives their tests a suite name of their own
// with the same set-up.
class WallElevationActionsTest : public WallElevationTest {
 protected:
  // A point of the plan on the face at (x, y), current.
  void CurrentPoint(float x, float y) {
    // The coordinates are local to the face, so the wall's drawing plane has to be set to the
    // front-out face before LocalToGlobal turns them into a point of the model.
    walls[0]->UpdateDrawingPlane(wpt_FrontOut);
    plan->setCurrentDraftNode(plan->CreateAndAddNode(walls[0]->drawingPlane()->LocalToGlobal(TPointF{x, y})));
  }
  // The first stud of the wst_User kind, or null when there is none. The tests make one such stud
  // at a time, so the first is the one just added.
  VeskDraftWallSpanClass* UserStud() {
    for (VeskDraftWallSpanClass* s : wall_studs_rules::StudSpans(*plan, *walls[0]))
      if (s->wallStudType() == wst_User) return s;
    return nullptr;
  }
};

TEST_F(WallElevationActionsTest, AStudFromAPointIsMadeWhereItCanBeAndAUserStudDeletedUnlessAMarkIsMadeFromIt) {
  auto d = Open();
  d->pcGrids->setCurrentWidget(d->FrameStuds);
  // Both counts are taken before the first attempt, so every later check compares with the
  // untouched wall.
  const int rows = d->FrameStuds->grid->DataRowCount();
  const int spans = plan->numberOfDraftSpans();
  CurrentPoint(1000, 2399.5f);  // 0.5 mm under the 2400 top edge
  d->AddStudFromPoint(dt_BottomTop);
  EXPECT_EQ(plan->numberOfDraftSpans(), spans) << "no stud where none can be drawn";
  EXPECT_EQ(d->FrameStuds->grid->DataRowCount(), rows);
  // The same x but 1800 mm below the top edge, so now there is room for a stud.
  CurrentPoint(1000, 600);
  d->AddStudFromPoint(dt_BottomTop);
  VeskDraftWallSpanClass* user = UserStud();
  ASSERT_TRUE(user);
  EXPECT_EQ(d->FrameStuds->grid->DataRowCount(), rows + 1);

  auto* beams = dynamic_cast<VeskCommonBaseModelClass*>(road->model()->compModel());
  ASSERT_TRUE(beams);
  auto* mark = dynamic_cast<VeskCompMemberClass*>(beams->CreateAndAddMember(false));
  ASSERT_TRUE(mark);
  mark->setMemberType(mt_CompDraft);
  // The mark refers to the stud by name in its span list. That text is the whole link: while it
  // holds the name the stud cannot be deleted, and emptying it further down releases the stud.
  mark->setSpanList(user->name());
  plan->setCurrentDraftSpan(user);
  // Cleared so that dialogs() holds just what this delete shows; the comparison is with the whole
  // list.
  VeskHeadlessMessages().clear();
  d->DeleteCurrentSpan();
  EXPECT_EQ(VeskHeadlessMessages().dialogs(),
            QStringList{QStringLiteral("Selected span is used by Comp member and can not be deleted.")});
  // The starting count plus the user stud, which has survived the refused delete.
  EXPECT_EQ(plan->numberOfDraftSpans(), spans + 1);
  mark->setSpanList(QString());
  // The stud is made current again, so the second delete does not depend on what the refused one
  // left current.
  plan->setCurrentDraftSpan(user);
  d->DeleteCurrentSpan();
  EXPECT_EQ(plan->numberOfDraftSpans(), spans);
  EXPECT_EQ(d->FrameStuds->grid->DataRowCount(), rows);
  d->reject();
}

TEST_F(WallElevationActionsTest, PointsAtLocationReuseTheMiddleOneAndSelectTheLast) {
  auto d = Open();
  CurrentPoint(1000, 600);
  d->AddStudFromPoint(dt_BottomTop);
  VeskDraftWallSpanClass* user = UserStud();
  ASSERT_TRUE(user);
  // Placed exactly at ratio 0.5 before the points are counted. Of the three ratios asked for
  // below, 0.25 and 0.75 then need new points and 0.5 finds this one, hence points + 2.
  VeskDraftNodeClass* middle = plan->CreateAndAddNode(user->GetPoint3DOnSpan(true, 0.5));
  plan->setCurrentDraftSpan(user);
  const int points = plan->numberOfNodes();
  // Stands in for the dialog that asks for the locations: the answer is one text with ratios along
  // the span, separated by spaces.
  d->chooseLocations = [] { return std::optional<QString>(QStringLiteral("0.2500 0.5000 0.7500")); };
  d->AddPointsAtLocation();
  EXPECT_EQ(plan->numberOfNodes(), points + 2);
  VeskDraftNodeClass* last = plan->currentDraftNode();
  ASSERT_TRUE(last);
  EXPECT_NE(last, middle);
  EXPECT_TRUE(last->selected());
  // The last ratio in the text is 0.75, so that is where the current point has to lie.
  EXPECT_LT(Distance3D(last->point(), user->GetPoint3DOnSpan(true, 0.75)), 0.01);
  // Neither entry is a ratio from 0 to 1, so the whole answer gives no point and the current point
  // has nothing to change to.
  d->chooseLocations = [] { return std::optional<QString>(QStringLiteral("nan 1.5")); };
  d->AddPointsAtLocation();
  EXPECT_EQ(plan->numberOfNodes(), points + 2) << "no ratio, no point";
  EXPECT_EQ(plan->currentDraftNode(), last) << "the current point stays";
  d->reject();
}

TEST_F(WallElevationActionsTest, SpanPropertiesEditTheCurrentStudAndCancelPutsItBack) {
  auto d = Open();
  VeskDraftWallSpanClass* stud = wall_studs_rules::StudSpans(*plan, *walls[0]).at(1);
  VeskDraftWallSpanClass* other = wall_studs_rules::StudSpans(*plan, *walls[0]).at(2);
  plan->setCurrentDraftSpan(stud);
  stud->setSelected(true);
  other->setSelected(true);
  const int spacing = stud->spacing();
  // Set up before EditSpanProperties is called, because the dialog opens inside that call and the
  // handler has to press a button there for the call to return.
  wall_editor_test::WhenDialogShown<TFormVeskDraftSpanEditor>([&](TFormVeskDraftSpanEditor& e) {
    EXPECT_EQ(e.draftSpan(), stud);
    EXPECT_EQ(e.sebRotation->singleStep(), 90) << "a wall's stud turns by quarters";
    e.sebSpacing->setValue(spacing + 300);
    // Setting a spin box's value in code does not emit editingFinished, so the signal is sent by
    // hand as if the user had left the field.
    emit e.sebSpacing->editingFinished();
    e.btnCancel->click();
  });
  d->EditSpanProperties();
  // The spacing was already edited when Cancel was pressed, so the old value shows that the edit
  // was taken back.
  EXPECT_EQ(plan->currentDraftSpan()->spacing(), spacing);
  wall_editor_test::WhenDialogShown<TFormVeskDraftSpanEditor>([&](TFormVeskDraftSpanEditor& e) {
    e.sebSpacing->setValue(spacing + 300);
    emit e.sebSpacing->editingFinished();
    e.btnOK->click();
  });
  d->EditSpanProperties();
  EXPECT_EQ(stud->spacing(), spacing + 300);
  // Only the current stud was open in the dialog; the other gets the new spacing because it was
  // selected when OK was pressed.
  EXPECT_EQ(other->spacing(), spacing + 300) << "the other selected stud takes its properties";
  EXPECT_FALSE(stud->selected()) << "the selection goes after OK";
  d->reject();
}

}  // namespace wall_elevation_actions_test

namespace wall_elevation_select_test {

using WallElevationSelectTest = wall_elevation_actions_test::WallElevationActionsTest;

TEST_F(WallElevationSelectTest, APointAtTheMiddleIsAlwaysNewAndSpansSelectByDescriptionOrKind) {
  auto d = Open();
  const QList<VeskDraftWallSpanClass*> studs = wall_studs_rules::StudSpans(*plan, *walls[0]);
  VeskDraftWallSpanClass* common = nullptr;
  // Keeps the first common stud only. It serves as the current span for the points and for both
  // selections that follow.
  for (VeskDraftWallSpanClass* s : studs)
    if (s->wallStudType() == wst_Common && !common) common = s;
  ASSERT_TRUE(common);
  plan->setCurrentDraftSpan(common);
  const int points = plan->numberOfNodes();
  // Called twice at the same spot: two points have to lie there afterwards, whereas
  // AddPointsAtLocation would have reused the first.
  d->AddPointAtSpanMiddle();
  d->AddPointAtSpanMiddle();
  EXPECT_EQ(plan->numberOfNodes(), points + 2) << "no point is reused";
  ASSERT_TRUE(plan->currentDraftNode());
  EXPECT_TRUE(plan->currentDraftNode()->selected());
  EXPECT_LT(Distance3D(plan->currentDraftNode()->point(), common->CalcMidCoordinate()), 0.01);

  int commons = 0;
  for (VeskDraftWallSpanClass* s : studs) commons += s->wallStudType() == wst_Common ? 1 : 0;
  // The kind to select is taken from the current span, which is still the common stud.
  d->SelectAllSpansByType();
  int selected = 0;
  for (VeskDraftWallSpanClass* s : studs) {
    selected += s->selected() ? 1 : 0;
    if (s->selected()) EXPECT_EQ(s->wallStudType(), wst_Common);
  }
  // Together with the check in the loop this proves both sides: no stud of another kind is
  // selected, and no common stud is left out.
  EXPECT_EQ(selected, commons);
  // Cleared so that the count after the next selection owes nothing to this one.
  for (VeskDraftWallSpanClass* s : studs) s->setSelected(false);
  // The two descriptions differ in case only, and the current span carries the lower-case one. The
  // expected count of 2 needs the last stud to be another one than the first common stud.
  common->setDescription(QStringLiteral("king"));
  studs.last()->setDescription(QStringLiteral("KING"));
  d->SelectAllSpansByDescription();
  selected = 0;
  for (VeskDraftWallSpanClass* s : studs) selected += s->selected() ? 1 : 0;
  EXPECT_EQ(selected, 2) << "the description without regard to case";
  d->SelectAllSpans();
  for (VeskDraftWallSpanClass* s : studs) EXPECT_TRUE(s->selected());
  d->reject();
}

}  // namespace wall_elevation_select_test

namespace wall_elevation_texts_test {

using WallElevationTextsTest = wall_elevation_actions_test::WallElevationActionsTest;

TEST_F(WallElevationTextsTest, ADescriptionGoesToEverySelectedStudAndPastedPropertiesToTheSelected) {
  auto d = Open();
  const QList<VeskDraftWallSpanClass*> studs = wall_studs_rules::StudSpans(*plan, *walls[0]);
  ASSERT_GT(studs.size(), 3);
  // Stud 1 is current and selected, stud 2 only selected, and stud 3 neither, so stud 3 shows that
  // the text goes no further than the selection.
  plan->setCurrentDraftSpan(studs[1]);
  studs[1]->setSelected(true);
  studs[2]->setSelected(true);
  wall_editor_test::WhenDialogShown<TFormVeskRename>([](TFormVeskRename& r) {
    EXPECT_EQ(r.windowTitle(), QStringLiteral("Edit span description"));
    r.ebName->setText(QStringLiteral("king stud"));
    r.btnOK->click();
  });
  d->EditSpanDescription();
  EXPECT_EQ(studs[1]->description(), QStringLiteral("king stud"));
  EXPECT_EQ(studs[2]->description(), QStringLiteral("king stud"));
  EXPECT_NE(studs[3]->description(), QStringLiteral("king stud"));
  EXPECT_FALSE(studs[1]->selected()) << "the selection goes";
  // Row 1 belongs to studs[1], and column 1 holds the description.
  EXPECT_EQ(d->FrameStuds->grid->item(1, 1)->text(), QStringLiteral("king stud")) << "the grid refilled";

  // The copied stud's spacing onto a selected one.
  studs[1]->setSpacing(450);
  // The source is set directly on the plan, so the paste is tested without going through a copy
  // action.
  plan->setCopyDraftSpan(studs[1]);
  plan->setCurrentDraftSpan(studs[3]);
  studs[3]->setSelected(true);
  // The paste dialog is accepted as it opens, so the spacing has to be among the properties it
  // passes on without further choice.
  wall_editor_test::WhenDialogShown<TFormVeskBracingPasteSpanDataEditor>(
      [](TFormVeskBracingPasteSpanDataEditor& p) { p.btnOK->click(); });
  d->PasteSpanProperties();
  EXPECT_EQ(studs[3]->spacing(), 450);
  EXPECT_FALSE(studs[3]->selected());
  d->reject();
}

}  // namespace wall_elevation_texts_test

namespace wall_top_height_test {

using WallTopHeightTest = wall_elevation_test::WallElevationTest;

TEST_F(WallTopHeightTest, WithoutACurrentPlaneTheTopHeightIsRefusedAndTheWallStaysAsItWas) {
  auto d = Open();
  VeskBracingSystemDataClass* b = Settings()->bracingSystemData();
  // Set once and left alone, so the change from refused to allowed below comes from
  // StartFrom3DView alone.
  b->bracingData.ShowDrawingPlane3D = true;
  b->bracingData.StartFrom3DView = false;
  EXPECT_FALSE(d->CanSetTopWallHeight()) << "only when the editor came from the 3D view";
  b->bracingData.StartFrom3DView = true;
  EXPECT_TRUE(d->CanSetTopWallHeight());
  // CanSetTopWallHeight has just said yes, so the refusal that follows comes from the missing
  // plane and not from the flags.
  plan->setCurrentDrawingPlane(nullptr);
  // The whole model as text, so a change anywhere in it would show and not just one in the wall's
  // height.
  const QString before = Xml();
  VeskHeadlessMessages().clear();
  EXPECT_FALSE(d->SetTopWallHeight(wpt_FrontOut));
  EXPECT_EQ(VeskHeadlessMessages().dialogs(), QStringList{QStringLiteral("Wall height can not be changed.")});
  EXPECT_EQ(Xml(), before) << wall_editor_test::FirstDifference(before, Xml());
  // The show switches read "Hide" while on.
  b->bracingData.ShowNode3D = true;
  // The captions are refreshed on aboutToShow; sending the signal does that without putting the
  // menu on screen.
  emit d->popup3D->aboutToShow();
  QStringList captions;
  for (QAction* a : d->popup3D->actions())
    if (!a->isSeparator()) captions << a->text();
  EXPECT_TRUE(captions.contains(QStringLiteral("Hide node")));
  EXPECT_TRUE(captions.contains(QStringLiteral("Set top wall height")));
  b->bracingData.StartFrom3DView = false;
  d->reject();
}

}  // namespace wall_top_height_test

namespace wall_3d_menu_test {

using Wall3DMenuTest = wall_elevation_test::WallElevationTest;

// The general 3D menu in its order: the switches read "Hide" while their
// flag is on and flip it when chosen; the three kept hidden read as on
// whatever the flags hold, and choosing them flips nothing.
TEST_F(Wall3DMenuTest, TheGeneralMenusSwitchesReadHideWhileOnAndItsHiddenOnesFlipNothing) {
  auto d = Open();
  VeskSystemDataClass* s = Settings();
  // A reference to the live settings, so the flags set below are the ones the menu reads. The line
  // after it takes a copy by value, which is what gets restored at the end.
  VeskBracingSystemDataSaveDataType& b = s->bracingSystemData()->bracingData;
  const VeskBracingSystemDataSaveDataType was = b;
  const bool axesWere = s->systemData.ShowCoordinateSystem, backgroundWas = s->systemData.ShowBackground;
  // On and off are mixed so that a caption tied to the wrong flag would stand out. The flags
  // behind the three hidden entries are all off, so their "Hide" captions cannot come from the
  // flags.
  b.ShowSolidWall3D = false;
  b.ShowSolidDraftSpan3D = true;
  b.ShowOutsideWall3D = false;
  b.ShowInsideWall3D = true;
  b.ShowWallDraftSpan3D = false;
  b.ShowNode3D = true;
  b.ShowNodeNumber3D = false;
  b.ShowConstructionLine3D = false;
  b.ShowDrawingPlane3D = false;
  s->systemData.ShowCoordinateSystem = false;
  s->systemData.ShowBackground = true;
  d->pcDrawing->setCurrentWidget(d->ts3DView);
  QCoreApplication::processEvents();
  d->Choose3DMenu();
  // Sends the viewer's context menu request directly; the check on isVisible then shows that the
  // request reaches the popup.
  emit d->FrameOpenGLViewer->oglMain()->customContextMenuRequested(QPoint(5, 5));
  ASSERT_TRUE(d->popup3D->isVisible());
  d->popup3D->hide();
  QStringList shown, hidden;
  // Separators are kept as "-", so the comparison covers the grouping as well as the order.
  // Visibility is asked of each action, which does not depend on the menu being open.
  for (QAction* a : d->popup3D->actions())
    (a->isVisible() ? shown : hidden) << (a->isSeparator() ? QStringLiteral("-") : a->text());
  EXPECT_EQ(shown.join(QLatin1Char('|')),
            QStringLiteral("Show solid wall|Hide solid span|-|Show outside wall|Hide inside wall|Show wall span|-|"
                           "Hide node|Show node number|-|Hide background|-|Set top wall height|-|Clear selection"));
  EXPECT_EQ(hidden, (QStringList{QStringLiteral("Hide construction line"), QStringLiteral("Hide drawing plane"),
                                 QStringLiteral("Hide global coordinate system")}));
  // Finds an entry by the caption it has now, hidden ones included, and gives null when there is
  // none. Finding "Hide solid wall" after a trigger is therefore the proof that the caption
  // changed.
  const auto entry = [&d](const QString& text) {
    for (QAction* a : d->popup3D->actions())
      if (a->text() == text) return a;
    return static_cast<QAction*>(nullptr);
  };
  // A switch chosen flips its flag and its caption at once.
  ASSERT_TRUE(entry(QStringLiteral("Show solid wall")));
  entry(QStringLiteral("Show solid wall"))->trigger();
  EXPECT_TRUE(b.ShowSolidWall3D);
  EXPECT_TRUE(entry(QStringLiteral("Hide solid wall")));
  entry(QStringLiteral("Hide node"))->trigger();
  EXPECT_FALSE(b.ShowNode3D);
  EXPECT_TRUE(entry(QStringLiteral("Show node")));
  // The hidden ones leave the settings as they were.
  for (const QString& text : hidden) entry(text)->trigger();
  // Makes the menu work out its captions again. The three flags are still off, yet the entries
  // have to be found under "Hide".
  emit d->popup3D->aboutToShow();
  EXPECT_FALSE(b.ShowConstructionLine3D);
  EXPECT_FALSE(b.ShowDrawingPlane3D);
  EXPECT_FALSE(s->systemData.ShowCoordinateSystem);
  for (const QString& text : hidden) EXPECT_TRUE(entry(text)) << text.toStdString() << " reads as on";
  EXPECT_TRUE(entry(QStringLiteral("Hide solid wall"))) << "the captions follow the flags as the menu opens";
  d->reject();
  // b refers to the live settings, so this writes the saved copy back over every flag, including
  // the two flipped by the triggers.
  b = was;
  s->systemData.ShowCoordinateSystem = axesWere;
  s->systemData.ShowBackground = backgroundWas;
}

}  // namespace wall_3d_menu_test
