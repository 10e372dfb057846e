// The loads tab on an imported frame mark: the frame load list of the
// combination shown, its ticks as commands, and "Clear All combinations".
#include <QListWidget>

#include "FrameEditorTestSupport.h"
#include "VeskCompFrameLoad.h"
#include "VeskCompFrameLoadCombination.h"
#include "VeskCompLoadEditor.h"
#include "VeskInputEditorCore.h"

namespace {

using namespace frame_editor_test;

// Shows an imported frame mark in the loads tab and works the frame panel that replaces the load
// grids. Each test step changes a widget and then reads the frame mark's combination back, or the
// other way round, with the undo count showing which steps became commands. The mark's switches
// and current combination are set before Tab(), which shows the member afresh and so fills the
// panel from them.
class CompLoadsTabFrameTest : public FrameEditorFixture {
 protected:
  TFrameVeskCompLoadEditor& Tab() {
    Editor().show();
    Editor().ShowCurrentMember(0);
    QCoreApplication::processEvents();
    return *Editor().loadEditor;
  }
};

TEST_F(CompLoadsTabFrameTest, AFrameMarkShowsItsFrameLoadsAndTheirTicksAreCommands) {
  BuildFrame();
  LoadFirstSpan();
  fm->setUseMemberLoads(true);
  fm->setCurrentLoadCombination(fm->GetLoadCombination(1));
  TFrameVeskCompLoadEditor& tab = Tab();
  EXPECT_TRUE(tab.FramePanel().pnlFrame->isVisible());
  EXPECT_FALSE(tab.pnlGrids->isVisible());
  EXPECT_TRUE(tab.chbUseLinear->isChecked());
  EXPECT_FALSE(tab.chbUseNonlinear->isEnabled()) << "no nonlinear load in combination 1";
  EXPECT_TRUE(tab.FramePanel().rbCombinations[0]->isChecked());
  EXPECT_EQ(tab.FramePanel().rbCombinations[0]->text(), fm->GetLoadCombination(1)->combinationHeader());
  ASSERT_EQ(tab.FramePanel().lbFrameLoads->count(), 1);
  EXPECT_EQ(tab.FramePanel().lbFrameLoads->item(0)->text(), QStringLiteral("G"));
  EXPECT_EQ(tab.FramePanel().lbFrameLoads->item(0)->checkState(), Qt::Checked);

  VeskModuleUndoController().Clear();
  // Changing the item's state by code has the effect of a user's tick: the load's apply flag
  // follows at once.
  tab.FramePanel().lbFrameLoads->item(0)->setCheckState(Qt::Unchecked);
  EXPECT_FALSE(fm->GetLoadCombination(1)->GetFrameLoad(1)->apply());
  EXPECT_EQ(VeskModuleUndoController().undoCount(), 1);
  tab.FramePanel().lbFrameLoads->item(0)->setCheckState(Qt::Checked);
  EXPECT_TRUE(fm->GetLoadCombination(1)->GetFrameLoad(1)->apply());
  tab.FramePanel().btnClearAll->click();
  EXPECT_FALSE(fm->GetLoadCombination(1)->GetFrameLoad(1)->apply());
  EXPECT_EQ(tab.FramePanel().lbFrameLoads->item(0)->checkState(), Qt::Unchecked);
  // Three commands in all: the untick, the tick and "Clear All".
  EXPECT_EQ(VeskModuleUndoController().undoCount(), 3);

  // Another combination shows its own (empty) list; linear actions off
  // empty the list too.
  tab.FramePanel().rbCombinations[1]->click();
  EXPECT_EQ(tab.FramePanel().lbFrameLoads->count(), 0);
  tab.FramePanel().rbCombinations[0]->click();
  EXPECT_EQ(tab.FramePanel().lbFrameLoads->count(), 1);
  tab.chbUseLinear->click();
  // The click also switches the mark's own flag off, which is why the list is empty although
  // combination 1 still has its load.
  EXPECT_FALSE(fm->useMemberLoads());
  EXPECT_EQ(tab.FramePanel().lbFrameLoads->count(), 0);
  EXPECT_TRUE(tab.FramePanel().btnCombinedLoads->isEnabled());
}

}  // namespace
