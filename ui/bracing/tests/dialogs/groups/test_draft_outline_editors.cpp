// The span group, flooring and polygon dialogs as a user drives them on a
// plan of four walls round a 6000 x 4000 room (and a diagonal one): the
// span group's checked boxes and their messages, corners traced where
// picked wall lines cross but not for the same or a parallel line, the
// preview made again only on "Refresh", Cancel putting the group back byte
// for byte, the plan's recalculation switch as before however they close,
// "Span group properties..." and "Create polygon of" each one Undo; the
// span group dialog showing the plane's points and marking the plan's
// selection only while it is open, and a picked line the plan made anew
// forgotten.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "BracingWindowTestSupport.h"
#include "VeskBracingDialogLaunchers.h"
#include "VeskBracingPolygonEditor.h"
#include "VeskBracingSpanGroup.h"
#include "VeskCalcEdit.h"
#include "VeskDraftFlooringDetailsEditor.h"
#include "VeskDraftGroupListEditor.h"
#include "VeskDraftLine.h"
#include "VeskDraftSpan.h"
#include "VeskDraftSpanGroupDetailsEditor.h"
#include "VeskDraftBlocking.h"
#include "VeskDrawingPlane.h"
#include "VeskDrawingPlaneSystemData.h"
#include "VeskMessages.h"
#include "VeskUndoRedo.h"
#include "VeskXMLWriter.h"
#include "WallEditorFixture.h"
#include "WidgetTestApp.h"

namespace draft_outline_editors_test {
namespace {

using bracing_window_test::BracingWindowTest;

// A plan with four walls round the room and a diagonal, the helpers that find a wall's line, open
// a dialog and trace the room, and the texts that before and after are compared by.
class OutlineEditorsTest : public BracingWindowTest {
 protected:
  void SetUp() override {
    BracingWindowTest::SetUp();
    WidgetTestApp();
    AddFloorAndWalls();  // South z = 0, North z = -4000
    plan->CreateAndAddWallData(bracing_test::DrawnLine({6000, 0, 0}, {6000, 0, -4000}), nullptr)
        ->setName(QStringLiteral("East"));
    plan->CreateAndAddWallData(bracing_test::DrawnLine({0, 0, 0}, {0, 0, -4000}), nullptr)
        ->setName(QStringLiteral("West"));
    plan->CreateAndAddWallData(bracing_test::DrawnLine({0, 0, 0}, {6000, 0, -4000}), nullptr)
        ->setName(QStringLiteral("Diagonal"));
    // The draft lines are made last, when the walls and the current plane are in place, because
    // Line looks for a wall's line among them.
    plan->FixUp();
    plane = plan->GetDrawingPlane(1);
    plan->setCurrentDrawingPlane(plane);
    plan->UpdateDraftLines();
    // Messages recorded while the plan was built would otherwise be read as the dialog's.
    VeskHeadlessMessages().clear();
  }
  // Fetched through the road on each call, so it is right after an Undo too, when the plan member
  // may point to another object than the model in use.
  VeskBracingModelClass* Plan() { return static_cast<VeskBracingModelClass*>(road->model()->bracingModel()); }
  // The first draft line of the wall of that name.
  VeskDraftLineClass* Line(const QString& wall) {
    // Goes from the name to the wall and from the wall to the first line that refers to it. Lines
    // are made anew when the plan is calculated, so callers look them up just before picking and
    // do not keep them.
    VeskBracingModelClass* m = Plan();
    for (int i = 1; i <= m->numberOfWallData(); ++i)
      if (m->GetWallData(i)->name() == wall)
        for (int k = 1; k <= m->numberOfDraftLines(); ++k)
          if (m->GetDraftLine(k)->HasAsReference(m->GetWallData(i))) return m->GetDraftLine(k);
    // No wall of that name, or none with a line.
    return nullptr;
  }
  QString Xml() {
    VeskXMLWriter writer;
    writer.StartDocument();
    Plan()->SaveToXML(writer);
    writer.EndDocument();
    return writer.text();
  }
  // Writes one group alone, so a Cancel can be checked on it without the rest of the plan.
  QString GroupXml(VeskObjectClass* g) {
    VeskXMLWriter writer;
    writer.StartDocument();
    g->SaveToXML(writer);
    writer.EndDocument();
    return writer.text();
  }
  // Joins what was recorded, so comparing with one text also fails when a message came twice, and
  // an empty text means none came.
  QString Messages() { return bracing_test::RecordedMessages().join(QStringLiteral("|")); }
  // The plan's plane is copied to the group's own, so a point traced on one has the same place on
  // the other. The group has no nodes yet.
  VeskBracingSpanGroupClass* NewGroup() {
    VeskBracingSpanGroupClass* g = plan->CreateAndAddSpanGroup();
    plane->PastePropertiesTo(g->drawingPlane(), false);
    g->FixUp();
    return g;
  }
  // On the plan's plane unless another is given (the openers give the
  // group's own).
  std::unique_ptr<TFormVeskDraftSpanGroupDetailsEditor> OpenGroup(VeskBracingSpanGroupClass* g,
                                                                  VeskDrawingPlaneClass* on = nullptr) {
    // The group and the plane are set before InitialiseData. The dialog is shown, not run modally,
    // so the test goes on while it is open and has to close it.
    auto d = std::make_unique<TFormVeskDraftSpanGroupDetailsEditor>();
    d->setSpanGroup(g);
    d->setDrawingPlane(on ? on : plane);
    d->InitialiseData(road->job(), road->model(), Settings());
    d->show();
    QCoreApplication::processEvents();
    return d;
  }
  // South, then with "Add node" East, North, West and South again: the
  // room's four corners.
  void TraceRoom(TFormVeskDraftOutlineEditor& d) {
    // South is the starting line and makes no corner by itself. The four picks that follow make
    // South x East, East x North, North x West and West x South, so South is picked twice to close
    // the room.
    d.PickLine(Line(QStringLiteral("South")));
    d.AddNode();
    ASSERT_TRUE(d.adding());
    for (const char* wall : {"East", "North", "West", "South"}) d.PickLine(Line(QLatin1String(wall)));
    d.Finish();
  }
  // setText alone does not count as finishing an edit, so the signal is emitted by hand. The check
  // then runs even if the box did not get the keyboard focus.
  static void TypeAndLeave(QLineEdit* edit, const QString& text) {
    edit->setFocus();
    edit->setText(text);
    emit edit->editingFinished();
    QCoreApplication::processEvents();
  }
  // The number of recorded edits. Each test compares it with 0 or 1 to see that a dialog made no
  // command or exactly one.
  int Steps() { return VeskModuleUndoController().undoCount(); }
  VeskDrawingPlaneClass* plane = nullptr;
};

TEST_F(OutlineEditorsTest, SpacingAndMinimumOffsetTakeWholeMillimetresInTheirRangesWithTheirMessages) {
  VeskBracingSpanGroupClass* g = NewGroup();
  auto d = OpenGroup(g);
  // A box, the getter of the value behind it, its message and its texts, so that both boxes go
  // through the same loop.
  const struct Box {
    QLineEdit* edit;
    std::int32_t (VeskBracingSpanGroupClass::*stored)() const;
    const char* message;
    std::vector<const char*> refused;
    std::vector<int> kept;
  } boxes[] = {{d->ebSpacing, &VeskBracingSpanGroupClass::spacing,
                "The value for Spacing must be between 20 and 10000.",
                {"19", "10001", "-20", "nan", "inf", "", "450.5"},
                {20, 10000}},
               {d->ebMinimumOffset, &VeskBracingSpanGroupClass::minimumOffset,
                "The value for Minimum offset must be between 10 and 1200.",
                {"9", "1201", "-20", "nan", "inf", ""},
                {10, 1200}}};
  // The angle is a calculator box: any finite number or sum.
  TypeAndLeave(d->ebAngle, QStringLiteral("30+15"));
  EXPECT_EQ(g->angle(), 45);
  // Refused texts, "1e12" among them, leave 45 stored, and the box goes back to showing it with
  // two decimals.
  for (const char* text : {"nan", "inf", "", "1e12"}) {
    TypeAndLeave(d->ebAngle, QLatin1String(text));
    EXPECT_EQ(g->angle(), 45) << text;
    EXPECT_EQ(d->ebAngle->text(), QStringLiteral("45.00")) << text;
  }
  // The minimum offset box is worked with the end item switched on; the ASSERT makes sure it is
  // enabled before anything is typed.
  d->chbAddEndItem->setChecked(true);
  ASSERT_TRUE(d->ebMinimumOffset->isEnabled());
  for (const Box& box : boxes) {
    // Read once for each box: the refused texts come before the kept ones, so the stored value
    // must stay the same through all of them.
    const std::int32_t before = (g->*box.stored)();
    for (const char* text : box.refused) {
      // Emptied before each text, so the message compared is the one this text caused.
      VeskHeadlessMessages().clear();
      TypeAndLeave(box.edit, QLatin1String(text));
      EXPECT_EQ((g->*box.stored)(), before) << text;
      // The box must not go on showing the refused text; it returns to the stored number.
      EXPECT_EQ(box.edit->text(), QString::number(before)) << text;
      EXPECT_EQ(Messages(), QLatin1String(box.message)) << text;
    }
    // Both ends belong to the range: 20 and 10000 for the spacing, 10 and 1200 for the offset.
    for (int value : box.kept) {
      TypeAndLeave(box.edit, QString::number(value));
      EXPECT_EQ((g->*box.stored)(), value);
    }
  }
  d->reject();
}

TEST_F(OutlineEditorsTest, CornersComeWherePickedLinesCrossAndCancelPutsTheGroupBackByteForByte) {
  VeskBracingSpanGroupClass* g = NewGroup();
  // Taken before the dialog opens, so anything that opening itself changes in the group has to be
  // put back as well.
  const QString before = GroupXml(g);
  auto d = OpenGroup(g);
  // The actions' states are asked for by hand before each check, and so show what the picks so far
  // allow.
  d->UpdateActions();
  EXPECT_FALSE(d->ActionAddNode->isEnabled()) << "no line picked yet";
  d->PickLine(Line(QStringLiteral("South")));
  d->UpdateActions();
  ASSERT_TRUE(d->ActionAddNode->isEnabled());
  d->AddNode();
  d->UpdateActions();
  EXPECT_TRUE(d->ActionFinish->isEnabled());
  EXPECT_FALSE(d->ActionAddNode->isEnabled());
  d->PickLine(Line(QStringLiteral("East")));
  EXPECT_EQ(g->numberOfNodes(), 1);
  d->PickLine(Line(QStringLiteral("East")));
  EXPECT_EQ(g->numberOfNodes(), 1) << "the same line twice";
  // East and West make no corner, but West is now the line to go on from.
  d->PickLine(Line(QStringLiteral("West")));
  EXPECT_EQ(g->numberOfNodes(), 1) << "East and West are parallel";
  // North x West gives the second corner and East x North the third. Had West not replaced East as
  // the last line, North would have met East first and the next pick would have repeated that
  // corner.
  d->PickLine(Line(QStringLiteral("North")));
  d->PickLine(Line(QStringLiteral("East")));
  EXPECT_EQ(g->numberOfNodes(), 3);
  d->Finish();
  EXPECT_FALSE(d->adding());
  // Spacing changed too; Cancel takes all of it back.
  TypeAndLeave(d->ebSpacing, QStringLiteral("600"));
  EXPECT_EQ(g->spacing(), 600);
  // Three corners and the new spacing are in the group at this point, so Cancel has both the
  // outline and a field to take back.
  d->reject();
  EXPECT_TRUE(GroupXml(g) == before) << wall_editor_test::FirstDifference(before, GroupXml(g));
}

TEST_F(OutlineEditorsTest, ThePreviewChangesOnlyOnRefreshAndPointsGoWithoutAQuestionWhenPromptsAreOff) {
  // With prompts off, deleting a point must go ahead without asking; the empty message records
  // further down show it.
  Settings()->systemData.ConfirmToDelete = false;
  VeskBracingSpanGroupClass* g = NewGroup();
  g->setMaterialData(nullptr);
  auto d = OpenGroup(g);
  TraceRoom(*d);
  ASSERT_EQ(g->numberOfNodes(), 4);
  d->btnRefresh->click();
  // The count at the group's first spacing, 450, is what the later counts are measured against.
  const int at450 = plan->numberOfDraftSpanLines();
  EXPECT_GT(at450, 4) << "joists at 450 across the room";
  // The wider spacing is stored at once, but the lines on the plan are still those of the last
  // Refresh.
  TypeAndLeave(d->ebSpacing, QStringLiteral("1500"));
  EXPECT_EQ(plan->numberOfDraftSpanLines(), at450) << "a field edit does not lay the preview again";
  // Spans at 1500 are further apart than at 450, so fewer lines must come, though not none.
  d->btnRefresh->click();
  EXPECT_LT(plan->numberOfDraftSpanLines(), at450);
  EXPECT_GT(plan->numberOfDraftSpanLines(), 0);
  // A picture is saved only when the environment names a folder for it; the checks do not depend
  // on it.
  if (const QByteArray dir = qgetenv("ZURI_SCREENSHOT_DIR"); !dir.isEmpty()) {
    d->pcMain->setCurrentIndex(1);
    QCoreApplication::processEvents();
    d->grab().save(QString::fromLocal8Bit(dir) + QStringLiteral("/span_group_details_editor.png"));
  }
  d->PickNode(g->GetNode(2));
  d->UpdateActions();
  ASSERT_TRUE(d->ActionDeleteNode->isEnabled());
  VeskHeadlessMessages().clear();
  d->DeleteNode();
  // The points are numbered again after the deletion, so GetNode(3) below is the room's former
  // fourth corner.
  EXPECT_EQ(g->numberOfNodes(), 3);
  EXPECT_TRUE(VeskHeadlessMessages().records().empty()) << "no question asked";
  d->PickNode(g->GetNode(3));
  d->ActionSetAsOrigin->trigger();
  // The box shows the origin the group now holds, so the action must have updated the group and
  // the box together.
  EXPECT_EQ(d->ebOriginX->text(), QString::number(g->originPoint().X));
  d->ClearAll();
  EXPECT_EQ(g->numberOfNodes(), 0);
  EXPECT_EQ(plan->numberOfDraftSpanLines(), 0) << "Clear all lays the preview again";
  d->reject();
}

// Either plane an opener may pass: the group's own, which its file keeps,
// and the plan's, which the plan view draws with too. The switch is set
// without its setter: the group is not marked changed and so not laid
// again after OK, nor is the plane marked modified.
TEST_F(OutlineEditorsTest, WhileOpenThePlaneShowsItsPointsAndItsOwnSwitchComesBackHoweverItCloses) {
  VeskBracingSpanGroupClass* g = NewGroup();
  // The room's corners are given in the plane's own coordinates and turned into the plan's, so y =
  // 4000 here corresponds to the North wall at z = -4000.
  for (const TPointF& p : {TPointF{0, 0}, TPointF{6000, 0}, TPointF{6000, 4000}, TPointF{0, 4000}})
    g->CreateAndAddNode(plane->LocalToGlobal(p));
  for (bool own : {true, false})
    for (bool ok : {false, true}) {
      // Cancel puts the group back with a plane of its own read again.
      VeskDrawingPlaneClass* on = own ? g->drawingPlane() : plane;
      VeskDrawingPlaneSystemDataClass* show = on->planeSystemData();
      // The order matters: this setter may leave marks of a change, so the group's mark is cleared
      // after it, and writing the plan for the comparison clears the plane's. Marks found after
      // the dialog are then the dialog's own.
      show->setShowNode(false);
      g->setJustModified(false);
      const QString before = Xml();
      {
        auto d = OpenGroup(g, on);
        EXPECT_TRUE(show->showNode()) << "the points show while it is open";
        if (const QByteArray dir = qgetenv("ZURI_SCREENSHOT_DIR"); !dir.isEmpty() && own && !ok)
          d->grab().save(QString::fromLocal8Bit(dir) + QStringLiteral("/span_group_points_shown.png"));
        // Closing has to give the switch back by itself: the checks that follow run while the
        // dialog object still exists.
        ok ? d->accept() : d->reject();
        // Cancel may have given the group another plane, so the settings are looked up again and
        // the earlier pointer is not used.
        show = (own ? g->drawingPlane() : plane)->planeSystemData();
        EXPECT_FALSE(show->showNode()) << "own plane " << own << ", OK " << ok;
        // Writing the plan took its modified marks away.
        EXPECT_FALSE(show->modified()) << "own plane " << own << ", OK " << ok;
      }
      EXPECT_FALSE(g->justModified()) << "own plane " << own << ", OK " << ok;
      EXPECT_TRUE(Xml() == before) << "own plane " << own << ", OK " << ok << ": "
                                   << wall_editor_test::FirstDifference(before, Xml());
    }
  // A dialog released without closing gives the switch back too.
  g->drawingPlane()->planeSystemData()->setShowNode(false);
  // Destroyed while still open, with neither OK nor Cancel, so here it is the destructor that must
  // put the switch back.
  OpenGroup(g, g->drawingPlane()).reset();
  EXPECT_FALSE(g->drawingPlane()->planeSystemData()->showNode());
}

// The marks are what the plan's edits work on: a construction line left
// marked would make the next wall drawn on the plan keep the walls
// selected, as if construction lines were the kind being processed.
TEST_F(OutlineEditorsTest, OpeningMarksWhatWasSelectedAndClearsTheSelectionClosingTakesTheMarksAway) {
  VeskConstructionSpanClass* line = plan->CreateAndAddConstructionSpan(bracing_test::DrawnLine({0, 0, -2000}, {6000, 0, -2000}));
  VeskBracingSpanGroupClass* g = NewGroup();
  // Counts the items with the given flag among walls, draft lines, construction lines, spans and
  // nodes. The flag is a getter of their common base class, so one function serves both selected
  // and process.
  auto count = [&](bool (VeskObjectClass::*flag)() const) {
    VeskBracingModelClass* m = Plan();
    int n = 0;
    for (int i = 1; i <= m->numberOfWallData(); ++i) n += (m->GetWallData(i)->*flag)();
    for (int i = 1; i <= m->numberOfDraftLines(); ++i) n += (m->GetDraftLine(i)->*flag)();
    for (int i = 1; i <= m->numberOfConstructionSpans(); ++i) n += (m->GetConstructionSpan(i)->*flag)();
    for (int i = 1; i <= m->numberOfDraftSpans(); ++i) n += (m->GetDraftSpan(i)->*flag)();
    for (int i = 1; i <= m->numberOfNodes(); ++i) n += (m->GetNode(i)->*flag)();
    return n;
  };
  for (bool ok : {false, true}) {
    VeskBracingWallDataClass* south = plan->GetWallDataByName(QStringLiteral("South"));
    VeskBracingWallDataClass* north = plan->GetWallDataByName(QStringLiteral("North"));
    ASSERT_TRUE(south && north);
    // Each pass starts with nothing selected, since the one before ends by selecting North and
    // drawing a wall.
    plan->SetSelectedState(false);
    south->setSelected(true);
    line->setSelected(true);
    // The last node is chosen because it is no end of the South wall. Its mark must then come from
    // its own selection and not from the wall's; the ASSERT below makes sure of it.
    VeskDraftNodeClass* point = plan->GetNode(plan->numberOfNodes());
    point->setSelected(true);
    ASSERT_FALSE(south->INode() == point || south->JNode() == point);
    {
      auto d = OpenGroup(g, g->drawingPlane());
      EXPECT_TRUE(south->process());
      EXPECT_TRUE(line->process());
      EXPECT_TRUE(point->process());
      EXPECT_FALSE(north->process()) << "not selected, not marked";
      EXPECT_EQ(count(&VeskObjectClass::selected), 0) << "the plan's selection is cleared";
      VeskDraftLineClass* east = Line(QStringLiteral("East"));
      // Picking while the dialog is open selects the line but must leave the marks alone, which
      // still stand for what was selected before opening.
      d->PickLine(east);
      EXPECT_TRUE(east->selected());
      EXPECT_FALSE(east->process()) << "picking marks nothing";
      EXPECT_TRUE(south->process() && line->process()) << "nor takes a mark away";
      ok ? d->accept() : d->reject();
      // Counted over the whole plan and not just the three marked items, and while the dialog
      // object still exists.
      EXPECT_EQ(count(&VeskObjectClass::process), 0) << "OK " << ok;
    }
    north->setSelected(true);
    // North must lose its selection when a wall is drawn, which it would not if the construction
    // line were still marked. The new wall is at x = 2000 after Cancel and at x = 4000 after OK,
    // so the two do not fall on each other.
    plan->CreateAndAddWallData(bracing_test::DrawnLine({ok ? 4000.0f : 2000.0f, 0, 0}, {ok ? 4000.0f : 2000.0f, 0, -4000}),
                               nullptr);
    EXPECT_FALSE(north->selected()) << "a new wall clears the selected walls, OK " << ok;
  }
}

// The preview marks the plan to calculate, and its next paint makes the
// wall lines anew: the line picked before is forgotten, never used freed.
TEST_F(OutlineEditorsTest, ALinePickedBeforeARefreshIsForgottenAndTracingGoesOn) {
  VeskBracingSpanGroupClass* g = NewGroup();
  for (const TPointF& p : {TPointF{0, 0}, TPointF{6000, 0}, TPointF{6000, 4000}, TPointF{0, 4000}})
    g->CreateAndAddNode(plane->LocalToGlobal(p));
  auto d = OpenGroup(g);
  // One pick before the refresh is enough to allow adding, so the disabled action below shows that
  // this pick was dropped.
  d->PickLine(Line(QStringLiteral("South")));
  d->btnRefresh->click();
  // repaint() paints at once, so the plan is calculated and its lines replaced before the next
  // statement; update() would merely queue it.
  d->pbMain->repaint();
  d->UpdateActions();
  EXPECT_FALSE(d->ActionAddNode->isEnabled()) << "no line picked any more";
  // The four corners put in at the start are removed, so the four counted at the end come from
  // tracing on the new lines.
  d->ClearAll();
  TraceRoom(*d);
  EXPECT_EQ(g->numberOfNodes(), 4);
  d->reject();
}

TEST_F(OutlineEditorsTest, ThePlansRecalculationSwitchIsAsBeforeHoweverTheDialogsClose) {
  VeskBracingSpanGroupClass* g = NewGroup();
  VeskBracingFlooringClass* f = plan->CreateAndAddFlooring();
  // Both settings with both ways of closing, since a dialog that always left the switch on, or
  // always off, would pass half of these.
  for (bool was : {true, false})
    for (bool ok : {true, false}) {
      plan->bracingModelData.CalculateSelf = was;
      {
        auto d = OpenGroup(g);
        EXPECT_FALSE(plan->bracingModelData.CalculateSelf) << "off while it is open";
        ok ? d->accept() : d->reject();
      }
      // Checked outside the block, after the span group dialog is gone and before the flooring
      // dialog takes its turn with the same plan.
      EXPECT_EQ(plan->bracingModelData.CalculateSelf, was) << "span group, OK " << ok;
      {
        TFormVeskDraftFlooringDetailsEditor d;
        d.setFlooring(f);
        d.setDrawingPlane(plane);
        d.InitialiseData(road->job(), road->model(), Settings());
        // The flooring dialog is closed without having been shown: InitialiseData and the closing
        // alone must keep the switch right.
        ok ? d.accept() : d.reject();
      }
      EXPECT_EQ(plan->bracingModelData.CalculateSelf, was) << "flooring, OK " << ok;
    }
}

TEST_F(OutlineEditorsTest, AFlooringWithoutMaterialShowsNoneAndCancelRestoresItsOutline) {
  VeskBracingFlooringClass* f = plan->CreateAndAddFlooring();
  plane->PastePropertiesTo(f->drawingPlane(), false);
  f->FixUp();
  const QString before = GroupXml(f);
  TFormVeskDraftFlooringDetailsEditor d;
  d.setFlooring(f);
  d.setDrawingPlane(plane);
  d.InitialiseData(road->job(), road->model(), Settings());
  d.show();
  // -1 is a combo box's index for no choice, so a missing material is not shown as the first one
  // in the list.
  EXPECT_EQ(d.cbMaterialData->currentIndex(), -1);
  // The tracing helper takes the base class of the outline dialogs, so the flooring goes through
  // the same picks as the span group.
  TraceRoom(d);
  EXPECT_EQ(f->numberOfNodes(), 4);
  d.reject();
  EXPECT_TRUE(GroupXml(f) == before);
}

TEST_F(OutlineEditorsTest, SpanGroupPropertiesLaysTheSpansAgainAsOneUndo) {
  VeskBracingSpanGroupClass* g = NewGroup();
  for (const TPointF& p : {TPointF{0, 0}, TPointF{6000, 0}, TPointF{6000, 4000}, TPointF{0, 4000}})
    g->CreateAndAddNode(plane->LocalToGlobal(p));
  // The spans are laid first because the action starts from a selected span and finds the group
  // through it.
  plan->CreateDrawMultipleDraftSpansForGroup(plane, false, Settings(), g);
  const int laid = plan->numberOfDraftSpans();
  ASSERT_GT(laid, 2);
  RegisterVeskDraftGroupDialogs();
  // Takes out all four launchers when the test ends, also when an ASSERT ends it early, so later
  // tests do not find them registered.
  struct Unplug {
    ~Unplug() {
      for (auto row : {VeskBracingDialogSet::SpanGroupData, VeskBracingDialogSet::FlooringData,
                       VeskBracingDialogSet::SpanGroupProperties, VeskBracingDialogSet::PolygonOf})
        RegisterBracingDialog(row, {});
    }
  } unplug;
  TFrameVeskBracingInputEditor& e = Editor();
  VeskDraftSpanClass* span = plan->GetDraftSpan(1);
  // The selection is kept in several places: the span's own flag, the plan's current span and the
  // editor's selected item. All are set before the actions are updated, so that the properties
  // action becomes enabled.
  auto selectTheSpan = [&] {
    span->setSelected(true);
    plan->UpdateSelectedItems();
    plan->setCurrentDraftSpan(span);
    e.state().setSelectedItem(pik_DraftSpan, span->number());
    e.UpdateItemActions();
  };
  selectTheSpan();
  const QString before = Xml();
  const bool calculateSelf = plan->bracingModelData.CalculateSelf;
  QAction* action = e.itemAction(QStringLiteral("ActionEditSpanGroupProperties"));
  ASSERT_TRUE(action->isEnabled());
  // Cancel records nothing and leaves the plan as it was, but with nothing
  // selected, as the plan's span commands then know.
  wall_editor_test::WhenDialogShown<TFormVeskDraftSpanGroupDetailsEditor>([&](TFormVeskDraftSpanGroupDetailsEditor& d) {
    EXPECT_FALSE(span->selected()) << "cleared on opening";
    d.PickLine(Line(QStringLiteral("East")));
    TypeAndLeave(d.ebSpacing, QStringLiteral("1000"));
    d.btnCancel->click();
  });
  // The handler above is set up first because trigger() returns only after the dialog has been
  // closed.
  action->trigger();
  EXPECT_EQ(Steps(), 0);
  EXPECT_TRUE(Xml() == before) << wall_editor_test::FirstDifference(before, Xml());
  // The plan makes its wall lines anew after the dialog: its pick is gone.
  EXPECT_FALSE(Line(QStringLiteral("East"))->selected());
  EXPECT_FALSE(span->selected() || span->process());
  // The action's state is worked out on request, so it has to be updated before it shows the lost
  // selection.
  e.UpdateItemActions();
  EXPECT_FALSE(action->isEnabled()) << "no span selected any more";
  // The cancelled dialog left nothing selected, so the span is selected again; otherwise the
  // action would stay disabled.
  selectTheSpan();
  wall_editor_test::WhenDialogShown<TFormVeskDraftSpanGroupDetailsEditor>([&](TFormVeskDraftSpanGroupDetailsEditor& d) {
    EXPECT_EQ(d.spanGroup(), g);
    TypeAndLeave(d.ebSpacing, QStringLiteral("1000"));
    d.btnOK->click();
  });
  ASSERT_TRUE(action->isEnabled());
  action->trigger();
  EXPECT_EQ(g->spacing(), 1000);
  // The same room at 1000 needs fewer spans than before, which shows that the old ones were
  // replaced and not added to.
  EXPECT_LT(Plan()->numberOfDraftSpans(), laid) << "the spans laid again at the wider spacing";
  EXPECT_EQ(Plan()->bracingModelData.CalculateSelf, calculateSelf);
  ASSERT_EQ(Steps(), 1);
  VeskModuleUndoController().Undo(road->model());
  // One Undo must bring back both the group's spacing and the spans that were laid before.
  EXPECT_TRUE(Xml() == before) << wall_editor_test::FirstDifference(before, Xml());
}

TEST_F(OutlineEditorsTest, APolygonOfThreeLinesMakesThreeSpansAsOneUndoAndNothingOtherwise) {
  RegisterVeskDraftGroupDialogs();
  struct Unplug {
    ~Unplug() {
      for (auto row : {VeskBracingDialogSet::SpanGroupData, VeskBracingDialogSet::FlooringData,
                       VeskBracingDialogSet::SpanGroupProperties, VeskBracingDialogSet::PolygonOf})
        RegisterBracingDialog(row, {});
    }
  } unplug;
  TFrameVeskBracingInputEditor& e = Editor();
  QAction* action = e.drawAction(QStringLiteral("ActionCreatePolygonOfDraftSpans"));
  ASSERT_TRUE(action);
  const QString before = Xml();
  const int spans = Plan()->numberOfDraftSpans();
  // The polygon action needs a selected line. This runs before each opening, as the dialog leaves
  // the plan without its selection.
  auto selectALine = [&] {
    Line(QStringLiteral("South"))->setSelected(true);
    Plan()->UpdateSelectedItems();
    e.updateActions();
  };
  selectALine();
  ASSERT_TRUE(action->isEnabled());
  // Cancel after tracing, and OK on an empty outline, make nothing.
  for (bool trace : {true, false}) {
    // The first pass traces a whole room and cancels, the second presses OK with nothing traced.
    // Neither may leave a span or an undo step.
    wall_editor_test::WhenDialogShown<TFormVeskBracingPolygonEditor>([&, trace](TFormVeskBracingPolygonEditor& d) {
      if (trace) {
        TraceRoom(d);
        d.btnCancel->click();
      } else {
        d.btnOK->click();
      }
    });
    action->trigger();
    EXPECT_EQ(Plan()->numberOfDraftSpans(), spans);
    EXPECT_EQ(Steps(), 0);
    selectALine();
  }
  // South starts, then East gives (6000, 0), Diagonal gives (6000, -4000) and South again the
  // origin. OK is pressed without Finish, so an outline still being traced is used as it stands.
  wall_editor_test::WhenDialogShown<TFormVeskBracingPolygonEditor>([&](TFormVeskBracingPolygonEditor& d) {
    EXPECT_EQ(d.draftElementType(), det_DraftSpan);
    d.PickLine(Line(QStringLiteral("South")));
    d.AddNode();
    for (const char* wall : {"East", "Diagonal", "South"}) d.PickLine(Line(QLatin1String(wall)));
    d.btnOK->click();
  });
  action->trigger();
  ASSERT_EQ(Plan()->numberOfDraftSpans(), spans + 3);
  const VeskDraftSpanClass* last = Plan()->GetDraftSpan(spans + 3);
  // The new spans follow those already in the plan, so they are numbers spans + 1 to spans + 3.
  const VeskDraftSpanClass* first = Plan()->GetDraftSpan(spans + 1);
  EXPECT_NEAR(last->JNode()->point().X, first->INode()->point().X, 1e-6) << "the last closes on the first point";
  EXPECT_NEAR(last->JNode()->point().Z, first->INode()->point().Z, 1e-6);
  ASSERT_EQ(Steps(), 1);
  VeskModuleUndoController().Undo(road->model());
  EXPECT_TRUE(Xml() == before) << wall_editor_test::FirstDifference(before, Xml());
}

TEST_F(OutlineEditorsTest, TheListsEditOpensTheDetailsOnTheItemsOwnPlaneAndCancelTakesItAllBack) {
  // Span groups and floorings go through the same steps. Each pass compares with its own text from
  // before, so one cannot hide what the other left behind.
  for (bool floorings : {false, true}) {
    const QString before = Xml();
    std::unique_ptr<TFormVeskDraftGroupListEditor> list;
    if (floorings)
      list = std::make_unique<TFormVeskDraftFlooringEditor>();
    else
      list = std::make_unique<TFormVeskDraftSpanGroupEditor>();
    list->setDrawingPlane(plane);
    list->InitialiseData(road->job(), road->model(), Settings());
    list->show();
    QCoreApplication::processEvents();
    EXPECT_FALSE(list->btnEdit->isEnabled()) << "no item yet";
    list->btnAdd->click();
    // The added item becomes the current one, so Edit is available at once.
    ASSERT_TRUE(list->btnEdit->isEnabled());
    bool driven = false;
    if (floorings)
      wall_editor_test::WhenDialogShown<TFormVeskDraftFlooringDetailsEditor>([&](TFormVeskDraftFlooringDetailsEditor& d) {
        driven = true;
        EXPECT_EQ(d.flooring(), plan->GetFlooring(plan->numberOfFloorings()));
        // For a flooring the plan's current plane is switched while the details are open; after
        // they close it has to be the list's plane again, as checked below.
        EXPECT_EQ(plan->currentDrawingPlane(), d.flooring()->drawingPlane()) << "traced on the flooring's own plane";
        TraceRoom(d);
        d.btnOK->click();
      });
    else
      wall_editor_test::WhenDialogShown<TFormVeskDraftSpanGroupDetailsEditor>([&](TFormVeskDraftSpanGroupDetailsEditor& d) {
        driven = true;
        EXPECT_EQ(d.spanGroup(), plan->GetSpanGroup(plan->numberOfSpanGroups()));
        EXPECT_EQ(d.drawingPlane(), d.spanGroup()->drawingPlane());
        TraceRoom(d);
        d.btnOK->click();
      });
    list->btnEdit->click();
    ASSERT_TRUE(driven);
    // Both kinds are handled through their common base class; the cast gives the two branches one
    // type.
    VeskBracingCommonGroupClass* item = floorings ? static_cast<VeskBracingCommonGroupClass*>(plan->GetFlooring(1))
                                                  : plan->GetSpanGroup(1);
    // OK in the details keeps the outline for now. The list is still open, and its Cancel then has
    // to remove the item together with its corners.
    EXPECT_EQ(item->numberOfNodes(), 4);
    if (floorings) EXPECT_EQ(plan->currentDrawingPlane(), plane) << "the list's plane again";
    list->reject();
    // The list is destroyed before the comparison, so whatever it puts back on its way out is
    // included.
    list.reset();
    EXPECT_TRUE(Xml() == before) << (floorings ? "floorings " : "span groups ")
                                 << wall_editor_test::FirstDifference(before, Xml());
  }
}

TEST_F(OutlineEditorsTest, OnlyAGroupChangedInItsDetailsGetsItsSpansLaidAgain) {
  RegisterVeskDraftGroupDialogs();
  struct Unplug {
    ~Unplug() {
      for (auto row : {VeskBracingDialogSet::SpanGroupData, VeskBracingDialogSet::FlooringData,
                       VeskBracingDialogSet::SpanGroupProperties, VeskBracingDialogSet::PolygonOf})
        RegisterBracingDialog(row, {});
    }
  } unplug;
  // Two rooms side by side, each its own group with its joists.
  VeskBracingSpanGroupClass* groups[2] = {NewGroup(), NewGroup()};
  for (int k = 0; k < 2; ++k) {
    // The rooms span x = 0 to 3000 and x = 3000 to 6000 and share the edge between them, so
    // telling their spans apart by place would be uncertain; spansOf goes by the group.
    const float x0 = k * 3000.0f;
    for (const TPointF& p : {TPointF{x0, 0}, TPointF{x0 + 3000, 0}, TPointF{x0 + 3000, 4000}, TPointF{x0, 4000}})
      groups[k]->CreateAndAddNode(plane->LocalToGlobal(p));
    plan->CreateDrawMultipleDraftSpansForGroup(plane, false, Settings(), groups[k]);
  }
  // Collects the span objects and not just their number, so that comparing two lists shows whether
  // the very same spans are still there.
  auto spansOf = [&](VeskBracingSpanGroupClass* g) {
    QList<VeskDraftSpanClass*> spans;
    for (int i = 1; i <= Plan()->numberOfDraftSpans(); ++i)
      if (Plan()->GetDraftSpan(i)->spanGroup() == g) spans << Plan()->GetDraftSpan(i);
    return spans;
  };
  const QList<VeskDraftSpanClass*> first = spansOf(groups[0]);
  // For the second group the count is enough, since its spans are expected to be replaced.
  const int second = int(spansOf(groups[1]).size());
  ASSERT_GT(first.size(), 2);
  TFrameVeskBracingInputEditor& e = Editor();
  QAction* entry = Window().PlanAction(QStringLiteral("ActionEditSpanGroupData"));
  Window().UpdatePlanMenuItems();
  ASSERT_TRUE(entry->isEnabled());
  (void)e;
  bool driven = false;
  wall_editor_test::WhenDialogShown<TFormVeskDraftSpanGroupEditor>([&](TFormVeskDraftSpanGroupEditor& list) {
    // The first group opened and left as it was, the second made wider.
    for (int row : {0, 1}) {
      list.StringGrid->SelectCell(row, 1);
      // Set up inside the list's own handler and before Edit is clicked, because that click
      // returns only when the details have been closed.
      wall_editor_test::WhenDialogShown<TFormVeskDraftSpanGroupDetailsEditor>(
          [row](TFormVeskDraftSpanGroupDetailsEditor& d) {
            // Only the second group is changed, but both details are closed with OK, so confirming
            // alone must not count as a change.
            if (row == 1) TypeAndLeave(d.ebSpacing, QStringLiteral("1000"));
            d.btnOK->click();
          });
      list.btnEdit->click();
    }
    driven = true;
    list.btnOK->click();
  });
  // Runs the list and both details dialogs; when it returns, the list's OK has been handled and
  // the spans of the changed group are laid.
  entry->trigger();
  ASSERT_TRUE(driven);
  EXPECT_FALSE(groups[0]->justModified()) << "opened and left as it was";
  EXPECT_TRUE(groups[1]->justModified());
  EXPECT_EQ(spansOf(groups[0]), first) << "the same spans, not laid again";
  EXPECT_LT(spansOf(groups[1]).size(), second) << "laid again at 1000";
  // Two groups were opened and one was laid again, yet the whole visit to the list is one step to
  // undo.
  EXPECT_EQ(Steps(), 1);
}

TEST_F(OutlineEditorsTest, ABoxsCaptionAndUnitTurnBoldWithTheFocusColourOnly) {
  VeskBracingSpanGroupClass* g = NewGroup();
  for (bool on : {true, false}) {
    // Set before the dialog is opened, so each pass has a new dialog made under its own setting.
    Settings()->systemData.ShowFocusColor = on;
    auto d = OpenGroup(g);
    d->pcMain->setCurrentIndex(1);
    // Qt gives the keyboard focus to widgets of the active window only, so the window is made
    // active before the box is asked to take it.
    QApplication::setActiveWindow(d.get());
    QLabel* caption = nullptr;
    QLabel* unit = nullptr;
    // The labels are found by their texts. Several boxes may show "(mm)", so the first one found
    // is taken as the unit.
    for (QLabel* l : d->findChildren<QLabel*>()) {
      if (l->text() == QLatin1String("Spacing")) caption = l;
      if (l->text() == QLatin1String("(mm)") && !unit) unit = l;
    }
    ASSERT_TRUE(caption && unit);
    d->ebSpacing->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(caption->font().bold(), on);
    EXPECT_EQ(unit->font().bold(), on);
    // Moving to another box takes the focus away from Spacing; its caption must then be plain
    // under either setting.
    d->ebAngle->setFocus();
    QCoreApplication::processEvents();
    EXPECT_FALSE(caption->font().bold());
    d->reject();
  }
}

}  // namespace
}  // namespace draft_outline_editors_test
