// The bracing window's results panel under its grids, filled after every
// recorded edit from the current floor's racking check.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>

#include <cmath>

#include "BracingWindowTestSupport.h"
#include "VeskBracingWallBracing.h"
#include "VeskBracingWallData.h"
#include "VeskBracingWallDataResults.h"
#include "VeskCellGrid.h"
#include "WidgetTestApp.h"

namespace {

using namespace bracing_window_test;

class BracingResultsPanelTest : public BracingWindowTest {
 protected:
  TFrameVeskBracingInputEditor& Shown() {
    TFrameVeskBracingInputEditor& e = Editor();
    QApplication::setActiveWindow(&Window());
    QCoreApplication::processEvents();
    return e;
  }
  int WallRow(TFrameVeskBracingInputEditor& e, const VeskBracingWallDataClass* wall) {
    for (int r = 0; r < e.StringGridWalls->rowCount(); ++r)
      if (e.RowObject(e.StringGridWalls, r) == wall) return r;
    return -1;
  }
};

TEST_F(BracingResultsPanelTest, EveryRecordedEditRecalculatesTheCurrentFloorUnlessCalculationIsHeld) {
  AddFloorAndWalls();
  VeskBracingFloorDataClass* floor = plan->GetFloorData(1);
  TFrameVeskBracingInputEditor& e = Shown();
  TFrameVeskBracingWallDataresults* panel = e.FrameVeskBracingWallDataResults;
  ASSERT_TRUE(panel);
  EXPECT_EQ(e.ButtonStartPoint->text(), QStringLiteral("&New"));
  ASSERT_TRUE(e.RecordEdit(uret_BracingModel, [&](VeskBracingModelClass&) {
    floor->setBracingRequiredNS(10.0);
    floor->setBracingRequiredEW(4.0);
    return true;
  }));
  // Neither wall has a panel: capacity P = 0, so ForceRequired = R - P =
  // 10.0 kN north-south and 4.0 kN east-west, both more than none.
  EXPECT_TRUE(floor->calculated());
  EXPECT_DOUBLE_EQ(floor->forceRequiredNS(), 10.0);
  EXPECT_DOUBLE_EQ(floor->forceRequiredEW(), 4.0);
  EXPECT_TRUE(std::isfinite(floor->forceRequiredNS()) && std::isfinite(floor->forceRequiredEW()));
  EXPECT_TRUE(panel->isVisible());
  EXPECT_EQ(panel->gbMain->title(), QStringLiteral(" Moments for floor - (Ground) "));
  EXPECT_TRUE(panel->PanelLabels->isVisible());
  EXPECT_EQ(panel->ForceLabelNS->text(), QStringLiteral("10.0 kN more Bracing required"));
  EXPECT_EQ(panel->ForceLabelEW->text(), QStringLiteral("4.0 kN more Bracing required"));
  EXPECT_TRUE(panel->ForceLabel3NS->text().isEmpty());
  EXPECT_TRUE(panel->ForceLabelNS->styleSheet().contains(QStringLiteral("red")));
  // The four wall ends are the floor's check points: one line each.
  EXPECT_EQ(panel->StringGrid->rowCount(), 4);
  e.resize(1400, 950);
  SaveReviewShot(&Window(), "bracing_results_panel_red");
  SaveReviewShot(&Window(), "bracing_results_panel_red");

  // Held: the edit is validated and the wall's row turns yellow, but the
  // floor keeps the results it had.
  Settings()->systemData.HoldCalculation = true;
  VeskBracingWallDataClass* south = plan->GetWallData(1);
  e.pcInput->setCurrentWidget(e.StringGridWalls->parentWidget());
  QCoreApplication::processEvents();
  const int row = WallRow(e, south);
  ASSERT_GE(row, 0);
  EXPECT_NE(e.StringGridWalls->CellBackground(row, 1), QColor(255, 255, 0));
  // Calculated, 12.0 - 0 would be 12.0 kN.
  ASSERT_TRUE(e.RecordEdit(uret_BracingModel, [&](VeskBracingModelClass&) {
    floor->setBracingRequiredNS(12.0);
    return true;
  }));
  EXPECT_DOUBLE_EQ(floor->forceRequiredNS(), 10.0);
  ASSERT_TRUE(e.RecordEdit(uret_BracingModel, [&](VeskBracingModelClass&) {
    // A panel without a tie-down fastener is not valid.
    VeskBracingWallBracingClass* panel = south->CreateAndAddWallBracing();
    panel->setLength(1200);
    panel->setHeight(2400);
    panel->setPositionX(100);
    return true;
  }));
  EXPECT_FALSE(south->valid());
  EXPECT_EQ(e.StringGridWalls->CellBackground(row, 1), QColor(255, 255, 0));
  EXPECT_DOUBLE_EQ(floor->forceRequiredNS(), 10.0);
  EXPECT_EQ(panel->ForceLabelNS->text(), QStringLiteral("10.0 kN more Bracing required"));
  EXPECT_FALSE(floor->calculated());
  EXPECT_FALSE(panel->isVisible()) << "a floor not calculated shows no results";
}

}  // namespace
