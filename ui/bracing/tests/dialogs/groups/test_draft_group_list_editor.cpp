// The span group and flooring lists as a user meets them: names typed in
// the grid, Add and Copy naming, the last row deleted, Cancel putting the
// list back, the plan's recalculation switch as before however the dialog
// closes, and the plan editor's entry laying the spans of changed groups
// again as one command.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include "BracingWindowTestSupport.h"
#include "VeskBracingSpanGroup.h"
#include "VeskBracingDialogLaunchers.h"
#include "VeskCellGrid.h"
#include "VeskDraftGroupListEditor.h"
#include "VeskUndoRedo.h"
#include "VeskXMLWriter.h"
#include "WidgetTestApp.h"

namespace {

using bracing_window_test::BracingWindowTest;

// Types a name as a user would: opens the cell's editor, replaces its text and commits with
// Return. Editors are children of the grid's viewport, and one from an earlier edit may still be
// there hidden, so the visible one is taken. A failed ASSERT here ends this helper, not the test
// that called it.
void GroupTypeInCell(TVeskCellGrid* grid, int row, int column, const QString& text) {
  grid->setCurrentCell(row, column);
  grid->editItem(grid->item(row, column));
  QCoreApplication::processEvents();
  QLineEdit* editor = nullptr;
  for (QLineEdit* e : grid->viewport()->findChildren<QLineEdit*>())
    if (e->isVisible()) editor = e;
  ASSERT_TRUE(editor);
  editor->setText(text);
  QTest::keyClick(editor, Qt::Key_Return);
  QCoreApplication::processEvents();
  grid->CancelEditing();
  QCoreApplication::processEvents();
  // Qt keeps deferred deletions back from a plain processEvents at this level, so they are sent by
  // hand; otherwise the old editor would still be found by the next call.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class DraftGroupListTest : public BracingWindowTest {
 protected:
  QString Xml() {
    VeskXMLWriter writer;
    writer.StartDocument();
    plan->SaveToXML(writer);
    writer.EndDocument();
    return writer.text();
  }
  // Column 1 holds the names. DataRowCount is used because the grid keeps one blank row when the
  // list is empty, which rowCount would count as an item.
  QStringList Names(const TFormVeskDraftGroupListEditor& d) const {
    QStringList names;
    for (int r = 0; r < d.StringGrid->DataRowCount(); ++r) names << d.StringGrid->item(r, 1)->text();
    return names;
  }
};

TEST_F(DraftGroupListTest, SpanGroupsAreNamedWithTheLowestFreeNumberAndCancelPutsTheListBack) {
  AddFloorAndWalls();
  // Set to true so that both the switch going off on opening and its return after closing show as
  // changes.
  plan->bracingModelData.CalculateSelf = true;
  const QString before = Xml();
  {
    // The dialog lives in its own block, so the plan's text and its switch are compared after it
    // has been destroyed.
    TFormVeskDraftSpanGroupEditor d;
    d.setDrawingPlane(plan->GetDrawingPlane(1));
    d.InitialiseData(road->job(), road->model(), Settings());
    d.show();
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Span group editor"));
    EXPECT_FALSE(plan->bracingModelData.CalculateSelf) << "the list marks nothing to recalculate";
    EXPECT_EQ(d.StringGrid->DataRowCount(), 0);
    EXPECT_FALSE(d.btnCopy->isEnabled());
    EXPECT_FALSE(d.btnSortAsc->isEnabled());
    d.btnAdd->click();
    d.btnAdd->click();
    EXPECT_EQ(Names(d), (QStringList{"Span group 1", "Span group 2"}));
    // Grid rows count from 0 and the plan's groups from 1, so row 0 is GetSpanGroup(1). The new
    // name gives up number 1 and takes 3.
    GroupTypeInCell(d.StringGrid, 0, 1, QStringLiteral("SPAN GROUP 3"));
    EXPECT_EQ(plan->GetSpanGroup(1)->name(), QStringLiteral("SPAN GROUP 3"));
    // Numbers 3 and 2 are taken now, so the third group gets 1, not 4.
    d.btnAdd->click();
    EXPECT_EQ(plan->GetSpanGroup(3)->name(), QStringLiteral("Span group 1")) << "names compared without case";
    bracing_test::RecordedMessages();
    VeskHeadlessMessages().clear();
    // The entry is trimmed before it is compared: it clashes with the third group, "Span group 1",
    // and the message quotes the trimmed text in the case it was typed. Row 1 keeps "Span group
    // 2".
    GroupTypeInCell(d.StringGrid, 1, 1, QStringLiteral(" span group 1 "));
    EXPECT_EQ(plan->GetSpanGroup(2)->name(), QStringLiteral("Span group 2"));
    EXPECT_EQ(bracing_test::RecordedMessages(),
              QStringList{QStringLiteral("The Span group name 'span group 1' already exists in the list.")});
    VeskHeadlessMessages().clear();
    GroupTypeInCell(d.StringGrid, 1, 1, QStringLiteral("   "));
    EXPECT_EQ(bracing_test::RecordedMessages(), QStringList{QStringLiteral("No Span group name has been entered")});
    // The rows now read 10, 2, 1. Compared as plain text the sort would give 1, 10, 2.
    GroupTypeInCell(d.StringGrid, 0, 1, QStringLiteral("Span group 10"));
    d.btnSortAsc->click();
    EXPECT_EQ(Names(d), (QStringList{"Span group 1", "Span group 2", "Span group 10"})) << "10 after 2 by value";
    EXPECT_EQ(Settings()->bracingSystemData()->bracingData.DisplaySpanGroupInOrder, 0);
    SaveReviewShot(&d, "span_group_list");
    // The current cell is set again before each delete, so it is the top row that goes each time,
    // until the last one is gone.
    for (int k = 0; k < 3; ++k) {
      d.StringGrid->setCurrentCell(0, 1);
      d.btnDelete->click();
    }
    EXPECT_EQ(plan->numberOfSpanGroups(), 0);
    EXPECT_EQ(d.StringGrid->DataRowCount(), 0) << "one blank row stays";
    EXPECT_EQ(d.StringGrid->rowCount(), 1);
    EXPECT_FALSE(d.btnCopy->isEnabled());
    EXPECT_FALSE(d.btnDelete->isEnabled());
    // One more group is added after the list was emptied, so Cancel has both to drop a new group
    // and to undo the deletions, renamings and sorting.
    d.btnAdd->click();
    d.btnCancel->click();
  }
  EXPECT_TRUE(Xml() == before) << "Cancel restores the list exactly";
  EXPECT_TRUE(plan->bracingModelData.CalculateSelf) << "as before the dialog";
}

TEST_F(DraftGroupListTest, FlooringCopiesBuildOnTheirSourcesNameAndOKKeepsThem) {
  AddFloorAndWalls();
  // The counterpart of the span group test, which starts with the switch on: here it must not come
  // back as on.
  plan->bracingModelData.CalculateSelf = false;
  TFormVeskDraftFlooringEditor d;
  d.setDrawingPlane(plan->GetDrawingPlane(1));
  d.InitialiseData(road->job(), road->model(), Settings());
  d.show();
  d.btnAdd->click();
  d.btnCopy->click();
  // Back to the first row, so the second copy is again made from "Flooring 1". Its first copy
  // holds "Flooring 1 1", so this one becomes "Flooring 1 2".
  d.StringGrid->setCurrentCell(0, 1);
  d.btnCopy->click();
  EXPECT_EQ(Names(d), (QStringList{"Flooring 1", "Flooring 1 1", "Flooring 1 2"}));
  GroupTypeInCell(d.StringGrid, 2, 1, QStringLiteral("FLOORING 2"));
  VeskHeadlessMessages().clear();
  GroupTypeInCell(d.StringGrid, 1, 1, QStringLiteral(" Flooring 2 "));
  EXPECT_EQ(bracing_test::RecordedMessages(),
            QStringList{QStringLiteral("The Flooring name 'Flooring 2' already exists in the list.")});
  EXPECT_EQ(plan->GetFlooring(2)->name(), QStringLiteral("Flooring 1 1"));
  EXPECT_FALSE(plan->GetFlooring(1)->transparent()) << "a new flooring is not transparent";
  SaveReviewShot(&d, "flooring_list");
  // The dialog still exists when the switch is checked below, so it is closing with OK that puts
  // it back, not the destructor.
  d.btnOK->click();
  EXPECT_EQ(d.result(), QDialog::Accepted);
  EXPECT_EQ(plan->numberOfFloorings(), 3);
  EXPECT_EQ(plan->GetFlooring(3)->name(), QStringLiteral("FLOORING 2"));
  EXPECT_FALSE(plan->bracingModelData.CalculateSelf) << "as before the dialog";
}

// The plan editor's "Edit Span Group Data...": a group added with an
// outline gets its spans on OK; one Undo leaves the plan as it was.
TEST_F(DraftGroupListTest, TheEditorsEntryLaysTheSpansOfChangedGroupsAsOneCommand) {
  AddFloorAndWalls();
  RegisterVeskDraftGroupDialogs();
  // The launchers are registered outside the fixture and would outlast this test. A destructor
  // takes them out again even when an ASSERT leaves the test early.
  struct Unplug {
    ~Unplug() {
      RegisterBracingDialog(VeskBracingDialogSet::SpanGroupData, {});
      RegisterBracingDialog(VeskBracingDialogSet::FlooringData, {});
    }
  } unplug;
  QAction* entry = Window().PlanAction(QStringLiteral("ActionEditSpanGroupData"));
  Window().UpdatePlanMenuItems();
  ASSERT_TRUE(entry->isEnabled());
  const QString before = Xml();
  const int spansBefore = plan->numberOfDraftSpans();
  bool driven = false;
  // trigger() does not return while the modal dialog is open, so the steps are queued first and
  // run from the dialog's own event loop.
  QTimer::singleShot(0, [&] {
    auto* d = qobject_cast<TFormVeskDraftSpanGroupEditor*>(QApplication::activeModalWidget());
    // With no such dialog open nothing is driven, and the ASSERT on driven below reports it.
    if (!d) return;
    driven = true;
    d->btnAdd->click();
    // A new group is put last, so its number is the count of groups.
    VeskBracingSpanGroupClass* g = plan->GetSpanGroup(plan->numberOfSpanGroups());
    VeskDrawingPlaneClass* plane = plan->GetDrawingPlane(1);
    for (const TPointF& p : {TPointF{0, 0}, TPointF{3000, 0}, TPointF{3000, 2000}, TPointF{0, 2000}})
      g->CreateAndAddNode(plane->LocalToGlobal(p));
    g->setSpacing(600);
    d->btnOK->click();
  });
  entry->trigger();
  ASSERT_TRUE(driven);
  EXPECT_GT(plan->numberOfDraftSpans(), spansBefore) << "the new group's spans were laid";
  // Adding the group and laying its spans share one step, so a single Undo has to take back both.
  ASSERT_EQ(VeskModuleUndoController().undoCount(), 1);
  VeskModuleUndoController().Undo(road->model());
  // Undo may leave the model with another bracing model object, so the pointer is fetched again
  // before the plan is written.
  plan = static_cast<VeskBracingModelClass*>(road->model()->bracingModel());
  EXPECT_TRUE(Xml() == before);
}

}  // namespace
