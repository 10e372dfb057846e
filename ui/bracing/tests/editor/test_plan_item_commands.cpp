// The plan editor's delete, properties and view commands in the bracing
// window of a job of the job road: a properties dialog of the table and
// its spreading one Undo, Cancel none; a delete from its menu and from the
// Delete key one Undo; the commands' enabling; "Fill wall color".
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QMenu>

#include "BracingWindowTestSupport.h"
#include "VeskBracingDialogLaunchers.h"
#include "VeskBracingCommonDataCollection.h"
#include "VeskBracingItemDialogs.h"
#include "VeskBracingSystemData.h"
#include "VeskWallDefinition.h"
#include "VeskBracingSpanGroup.h"
#include "VeskBracingWallData.h"
#include "VeskCommonDraftInputEditor.h"
#include "VeskDraftSpan.h"
#include "VeskDrawingPlane.h"
#include "VeskDrawingPlaneSystemData.h"
#include "VeskXMLWriter.h"

namespace plan_item_commands_test {
namespace {

using namespace bracing_window_test;

class PlanItemCommandsTest : public BracingWindowTest {
 protected:
  QString Xml() {
    VeskXMLWriter writer;
    writer.StartDocument();
    static_cast<VeskBracingModelClass*>(road->model()->bracingModel())->SaveToXML(writer);
    writer.EndDocument();
    return writer.text();
  }
  int Steps() { return VeskModuleUndoController().undoCount(); }
  void Undo() { VeskModuleUndoController().Undo(road->model()); }
};

// Spans A (current) and B selected, C not: a dialog in the span row that
// sets A's spacing to 600; B follows and one Undo takes both back.
TEST_F(PlanItemCommandsTest, SpanPropertiesOKAndItsSpreadingAreOneUndoCancelNone) {
  AddFloorAndWalls();
  VeskDraftSpanClass* a = plan->CreateAndAddDraftSpan(bracing_test::DrawnLine({0, 0, -1000}, {3000, 0, -1000}, true));
  VeskDraftSpanClass* b = plan->CreateAndAddDraftSpan(bracing_test::DrawnLine({0, 0, -2000}, {3000, 0, -2000}, true));
  VeskDraftSpanClass* c = plan->CreateAndAddDraftSpan(bracing_test::DrawnLine({0, 0, -3000}, {3000, 0, -3000}, true));
  plan->FixUp();
  TFrameVeskBracingInputEditor& e = Editor();
  a->setSelected(true);
  b->setSelected(true);
  plan->UpdateSelectedItems();
  e.state().setSelectedItem(pik_DraftSpan, a->number());
  const QString before = Xml();
  bool ok = false;
  VeskBracingDialogRegistration row(VeskBracingDialogSet::SpanProperties, [&](TFrameVeskCommonDraftInputEditor& ed, int) {
    // A dialog's Cancel leaves its item as it was.
    VeskDraftSpanClass* edited = ed.GetBracingModel()->currentDraftSpan();
    if (!edited || !ok) return false;
    edited->setSpacing(600);
    return true;
  });
  e.UpdateItemActions();
  ASSERT_TRUE(e.itemAction(QStringLiteral("ActionEditDraftSpanProperties"))->isEnabled());
  // Cancel: nothing recorded.
  EXPECT_FALSE(e.EditItemProperties(pik_DraftSpan));
  EXPECT_EQ(Steps(), 0);
  ok = true;
  e.itemAction(QStringLiteral("ActionEditDraftSpanProperties"))->trigger();
  EXPECT_EQ(a->spacing(), 600);
  EXPECT_EQ(b->spacing(), 600);
  EXPECT_EQ(c->spacing(), 0) << "not selected";
  EXPECT_FALSE(b->selected()) << "the selection is cleared";
  ASSERT_EQ(Steps(), 1);
  Undo();
  EXPECT_EQ(Xml(), before);
}

// A span of a group, current and selected: "Span group properties..."
// opens the group's row on its group; its OK is one Undo.
TEST_F(PlanItemCommandsTest, SpanGroupPropertiesOpenTheCurrentSpansGroup) {
  AddFloorAndWalls();
  VeskBracingSpanGroupClass* group = plan->CreateAndAddSpanGroup();
  VeskDraftSpanClass* span = plan->CreateAndAddDraftSpan(bracing_test::DrawnLine({0, 0, -1000}, {3000, 0, -1000}, true));
  span->setSpanGroupName(group->uniqueName());
  plan->FixUp();
  ASSERT_EQ(span->spanGroup(), group);
  TFrameVeskBracingInputEditor& e = Editor();
  span->setSelected(true);
  plan->UpdateSelectedItems();
  plan->setCurrentDraftSpan(span);
  e.state().setSelectedItem(pik_DraftSpan, span->number());
  const QString before = Xml();
  VeskBracingSpanGroupClass* opened = nullptr;
  VeskBracingDialogRegistration row(VeskBracingDialogSet::SpanGroupProperties, [&](TFrameVeskCommonDraftInputEditor& ed, int) {
    opened = ed.GetBracingModel()->currentSpanGroup();
    opened->setName(QStringLiteral("Deck joists"));
    return true;
  });
  e.UpdateItemActions();
  QAction* action = e.itemAction(QStringLiteral("ActionEditSpanGroupProperties"));
  ASSERT_TRUE(action->isEnabled());
  action->trigger();
  EXPECT_EQ(opened, group);
  EXPECT_EQ(group->name(), QStringLiteral("Deck joists"));
  EXPECT_EQ(e.state().selectedItem(pik_DraftSpan), -1);
  ASSERT_EQ(Steps(), 1);
  Undo();
  EXPECT_EQ(Xml(), before);
}

// "Wall properties..." opens the wall editor's row on the current wall,
// which spreads to the other selected walls itself: one Undo, and the
// selection cleared after OK.
TEST_F(PlanItemCommandsTest, WallPropertiesOpenTheCurrentWallAndAreOneUndo) {
  AddFloorAndWalls();
  TFrameVeskBracingInputEditor& e = Editor();
  plan->GetWallData(1)->setSelected(true);
  plan->GetWallData(2)->setSelected(true);
  plan->UpdateSelectedItems();
  e.state().setSelectedItem(pik_Wall, 2);
  const QString before = Xml();
  VeskBracingWallDataClass* opened = nullptr;
  VeskBracingDialogRegistration row(VeskBracingDialogSet::WallProperties, [&](TFrameVeskCommonDraftInputEditor& ed, int) {
    opened = ed.GetBracingModel()->currentWallData();
    for (int i = 1; i <= ed.GetBracingModel()->numberOfWallData(); ++i)
      if (VeskBracingWallDataClass* w = ed.GetBracingModel()->GetWallData(i); w->selected())
        w->setDescription(QStringLiteral("Internal"));
    return true;
  });
  e.UpdateItemActions();
  ASSERT_TRUE(e.itemAction(QStringLiteral("ActionWallProperties"))->isEnabled());
  e.itemAction(QStringLiteral("ActionWallProperties"))->trigger();
  EXPECT_EQ(opened, plan->GetWallData(2));
  EXPECT_EQ(plan->GetWallData(1)->description(), QStringLiteral("Internal"));
  EXPECT_EQ(e.state().selectedItem(pik_Wall), -1);
  EXPECT_EQ(plan->numberOfSelectedWallData(), 0);
  ASSERT_EQ(Steps(), 1);
  Undo();
  EXPECT_EQ(Xml(), before);
}

TEST_F(PlanItemCommandsTest, ADeleteFromItsMenuOrTheDeleteKeyIsOneUndo) {
  AddFloorAndWalls();
  TFrameVeskBracingInputEditor& e = Editor();
  const QString before = Xml();
  plan->GetWallData(1)->setSelected(true);
  plan->UpdateSelectedItems();
  e.state().setSelectedItem(pik_Wall, 1);
  e.UpdateItemActions();
  QAction* del = e.itemAction(QStringLiteral("ActionDeleteWall"));
  ASSERT_TRUE(del && del->isEnabled());
  EXPECT_EQ(del->text(), QStringLiteral("Delete wall"));
  del->trigger();
  EXPECT_EQ(plan->numberOfWallData(), 1);
  EXPECT_EQ(e.state().selectedItem(pik_Wall), -1);
  ASSERT_EQ(Steps(), 1);
  Undo();
  EXPECT_EQ(Xml(), before);

  // The Delete key takes the current kind's selection.
  plan = static_cast<VeskBracingModelClass*>(road->model()->bracingModel());
  plan->ClearSelected();
  plan->GetWallData(2)->setSelected(true);
  plan->UpdateSelectedItems();
  e.state().setSelectedItem(pik_Wall, 2);
  QKeyEvent key(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
  EXPECT_TRUE(e.HandleKeyPress(&key));
  ASSERT_EQ(plan->numberOfWallData(), 1);
  EXPECT_EQ(plan->GetWallData(1)->name(), QStringLiteral("South"));
  EXPECT_EQ(Steps(), 1) << "the first one undone";
}

TEST_F(PlanItemCommandsTest, CommandsWithoutTheirDialogStayDisabledAndFillWallColorToggles) {
  AddFloorAndWalls();
  TFrameVeskBracingInputEditor& e = Editor();
  RegisterVeskBracingItemDialogs();
  e.UpdateItemActions();
  // The span group's details come with their own dialog.
  VeskBracingDialogRegistration none(VeskBracingDialogSet::SpanGroupProperties, {});
  e.UpdateItemActions();
  EXPECT_FALSE(e.itemAction(QStringLiteral("ActionEditSpanGroupProperties"))->isEnabled());
  EXPECT_TRUE(e.itemAction(QStringLiteral("MenuItemSelectSpansByDescription"))->isEnabled());
  EXPECT_TRUE(e.itemAction(QStringLiteral("ActionClearSelection"))->isEnabled());
  EXPECT_FALSE(e.itemAction(QStringLiteral("ActionDeletePipe"))->isEnabled());
  EXPECT_TRUE(e.itemAction(QStringLiteral("ActionShowWallAs"))->isEnabled()) << "a floor plane";

  VeskDrawingPlaneSystemDataClass* view = e.GetCurrentDrawingPlane()->planeSystemData();
  const bool filled = view->fillWallsColor();
  ASSERT_TRUE(e.ActionFillWallColor->isEnabled());
  e.ActionFillWallColor->trigger();
  EXPECT_EQ(view->fillWallsColor(), !filled);
  EXPECT_EQ(e.ActionFillWallColor->text(), filled ? QStringLiteral("Fill Wall Color") : QStringLiteral("Clear Wall Color"));
  EXPECT_EQ(Steps(), 0) << "a view setting, not recorded";
}

// Two wall definitions "Frame A" and "Frame B", the second wall on B;
// the wall menu's "Set default wall definition", "Show wall as" and
// "Clear selection".
TEST_F(PlanItemCommandsTest, TheDefaultWallDefinitionTheWallLookAndClearSelection) {
  VeskBracingCommonDataCollectionClass* library = plan->bracingLibrary();
  const int before = library->numberOfWallDefinitions();
  library->CreateAndAddWallDefinition()->setName(QStringLiteral("Frame A"));
  VeskBracingWallDefinitionClass* b = library->CreateAndAddWallDefinition();
  b->setName(QStringLiteral("Frame B"));
  AddFloorAndWalls();
  plan->GetWallData(2)->setWallDefinition(b);
  TFrameVeskBracingInputEditor& e = Editor();
  e.FillWallDefinitions();
  plan->GetWallData(2)->setSelected(true);
  plan->UpdateSelectedItems();
  e.state().setSelectedItem(pik_Wall, 2);
  e.UpdateItemActions();
  ASSERT_TRUE(e.itemAction(QStringLiteral("ActionSetDefaultWallDefinition"))->isEnabled()) << "one wall";
  e.itemAction(QStringLiteral("ActionSetDefaultWallDefinition"))->trigger();
  EXPECT_EQ(e.cbWallDefinitions->currentIndex(), before + 1);
  EXPECT_EQ(Settings()->bracingSystemData()->wallDefinitionName(), QStringLiteral("Frame B"));
  EXPECT_EQ(Settings()->bracingSystemData()->wallDefinition(), b);

  // "lines": the look changes, and the plan is calculated again for it.
  QAction* showAs = e.itemAction(QStringLiteral("ActionShowWallAs"));
  ASSERT_TRUE(showAs && showAs->menu());
  for (QAction* a : showAs->menu()->actions())
    if (a->text() == QLatin1String("lines")) a->trigger();
  EXPECT_EQ(Settings()->bracingSystemData()->bracingData.ShowWallAsType, swat_WallLines);
  for (QAction* a : showAs->menu()->actions())
    if (a->text() == QLatin1String("details")) a->trigger();
  EXPECT_EQ(Settings()->bracingSystemData()->bracingData.ShowWallAsType, swat_WallDetails);

  e.itemAction(QStringLiteral("ActionClearSelection"))->trigger();
  EXPECT_EQ(plan->numberOfSelectedWallData(), 0);
  EXPECT_EQ(e.state().selectedItem(pik_Wall), -1);
  EXPECT_EQ(Steps(), 0) << "settings and the selection are not recorded";
}

}  // namespace
}  // namespace plan_item_commands_test
