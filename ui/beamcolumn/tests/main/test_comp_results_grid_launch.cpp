// "Show Excel mark list..." of the beam/column window opens the results
// grid of the process, which the window owns: another user's release
// leaves it working for the window, and the window's own closes it.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QListWidget>

#include "CompWindowTestSupport.h"
#include "VeskCompExcelResultsViewer.h"
#include "VeskCompMain.h"
#include "VeskCompComplexInputEditor.h"
#include "VeskCompMemberPrintingPropertiesEditor.h"
#include "WidgetTestApp.h"

namespace {

using namespace comp_window_test;

TEST_F(CompWindowFixture, ResultsGridStaysWithItsOwner) {
  Add(QStringLiteral("B1"));
  Add(QStringLiteral("B2"));
  TFormVeskCompMain& window = Window();
  Settings()->systemData.ShowMarksInTreeView = false;
  window.UpdateCompMenuItems();
  QAction* show = window.CompAction(QStringLiteral("ActionShowExcelMarkList"));
  ASSERT_TRUE(show);
  ASSERT_TRUE(show->isEnabled());
  show->setChecked(true);
  TFormVeskCompExcelResultsViewer* viewer = VeskCompExcelResultsViewer();
  ASSERT_TRUE(viewer);
  EXPECT_EQ(viewer->lblMarkCount->text(), QStringLiteral("2 Marks In Current Job"));

  // The spreadsheet editor's turn: it finds the same window and lets go.
  QObject spreadsheet;
  EXPECT_EQ(OpenVeskCompExcelResultsViewer(&spreadsheet, nullptr, nullptr, nullptr), viewer);
  ReleaseVeskCompExcelResultsViewer(&spreadsheet);
  ASSERT_EQ(VeskCompExcelResultsViewer(), viewer);

  // The window still hears a mark chosen there.
  viewer->lbMarks->setCurrentRow(0);
  EXPECT_EQ(window.moduleModel()->currentMember()->markName(), QStringLiteral("B1"));
  viewer->lbMarks->setCurrentRow(1);
  EXPECT_EQ(window.moduleModel()->currentMember()->markName(), QStringLiteral("B2"));

  // Closed by the user: the window unticks its command and releases it.
  viewer->close();
  QCoreApplication::processEvents();
  EXPECT_FALSE(show->isChecked());
  EXPECT_EQ(VeskCompExcelResultsViewer(), nullptr);
}

// The grid follows the mark the window shows: chosen in its list, and put
// back by the window's Undo.
TEST_F(CompWindowFixture, ResultsGridFollowsTheWindowsMark) {
  Add(QStringLiteral("B1"));
  Add(QStringLiteral("B2"));
  Settings()->systemData.ShowMarksInTreeView = false;
  TFormVeskCompMain& window = Window();
  window.UpdateCompMenuItems();
  window.CompAction(QStringLiteral("ActionShowExcelMarkList"))->setChecked(true);
  TFormVeskCompExcelResultsViewer* viewer = VeskCompExcelResultsViewer();
  ASSERT_TRUE(viewer);
  ASSERT_EQ(viewer->lblMark->text(), QStringLiteral("Mark : B1"));

  QListWidget* marks = window.compEditor()->lvAvaliableMarks;
  ASSERT_EQ(marks->count(), 2);
  marks->setCurrentRow(1);
  marks->item(1)->setSelected(true);
  QCoreApplication::processEvents();
  EXPECT_EQ(window.moduleModel()->currentMember()->markName(), QStringLiteral("B2"));
  EXPECT_EQ(viewer->lblMark->text(), QStringLiteral("Mark : B2"));
  EXPECT_EQ(viewer->lbMarks->currentItem()->text(), QStringLiteral("B2"));
  SaveReviewShot(viewer, "comp_results_grid_follows");

  ASSERT_TRUE(window.ActionUnDo->isEnabled());
  window.ActionUnDo->trigger();
  QCoreApplication::processEvents();
  EXPECT_EQ(window.moduleModel()->currentMember()->markName(), QStringLiteral("B1"));
  EXPECT_EQ(viewer->lblMark->text(), QStringLiteral("Mark : B1"));
  // The grid's own list still chooses after the members were put back.
  viewer->lbMarks->setCurrentRow(1);
  QCoreApplication::processEvents();
  EXPECT_EQ(window.moduleModel()->currentMember()->markName(), QStringLiteral("B2"));
  EXPECT_EQ(viewer->lblMark->text(), QStringLiteral("Mark : B2"));
  viewer->close();
  QCoreApplication::processEvents();
}

// An edit of the mark the grid shows, then Undo and Redo of it: the grid
// shows each state without another mark being chosen.
TEST_F(CompWindowFixture, ResultsGridFollowsAnEditOfItsMarkAndItsUndo) {
  Add(QStringLiteral("B1"));
  Settings()->systemData.ShowMarksInTreeView = false;
  Settings()->systemData.DoSpellCheck = false;
  TFormVeskCompMain& window = Window();
  window.UpdateCompMenuItems();
  window.CompAction(QStringLiteral("ActionShowExcelMarkList"))->setChecked(true);
  TFormVeskCompExcelResultsViewer* viewer = VeskCompExcelResultsViewer();
  ASSERT_TRUE(viewer);
  ASSERT_TRUE(viewer->markHint().startsWith(QStringLiteral("B1, Beam B1"))) << viewer->markHint().toStdString();
  auto* editor = dynamic_cast<TFrameVeskCompComplexInputEditor*>(window.compEditor());
  ASSERT_TRUE(editor && editor->printingProperties);
  editor->printingProperties->cbDescription->setEditText(QStringLiteral("Lintel over garage"));
  editor->printingProperties->DescriptionLeft();
  QCoreApplication::processEvents();
  EXPECT_TRUE(viewer->markHint().startsWith(QStringLiteral("B1, Lintel over garage"))) << viewer->markHint().toStdString();
  ASSERT_TRUE(window.ActionUnDo->isEnabled());
  window.ActionUnDo->trigger();
  QCoreApplication::processEvents();
  EXPECT_TRUE(viewer->markHint().startsWith(QStringLiteral("B1, Beam B1"))) << viewer->markHint().toStdString();
  ASSERT_TRUE(window.ActionReDo->isEnabled());
  window.ActionReDo->trigger();
  QCoreApplication::processEvents();
  EXPECT_TRUE(viewer->markHint().startsWith(QStringLiteral("B1, Lintel over garage"))) << viewer->markHint().toStdString();
  viewer->close();
  QCoreApplication::processEvents();
}

}  // namespace
