// The wall intersection editor on an L corner and a T-junction: a row a
// pair of walls, the flags ticked on the grid written at once, the second
// wall's faces shaded at the T, another point picked on the plan, and
// Cancel leaving every point and the wall display as they were.
#include <gtest/gtest.h>

#include <QTest>

#include "BracingEditRecording.h"
#include "BracingPlanEditFixture.h"
#include "PlanJobFixture.h"
#include "VeskBracingIntersection.h"
#include "VeskBracingModel.h"
#include "VeskBracingNode.h"
#include "VeskBracingSystemData.h"
#include "VeskBracingWallData.h"
#include "VeskBracingWallIntersectionEditor.h"
#include "VeskCellGrid.h"
#include "VeskStream.h"
#include "VeskModel.h"
#include "VeskPaintBoxView.h"
#include "VeskSystemData.h"
#include "WidgetTestApp.h"

namespace {

using bracing_test::DrawnLine;
using E = TFormVeskBracingWallIntersectionEditor;

// Wall 1 (0,0,0)-(3000,0,0), wall 2 from its end north to (3000,0,-3000),
// wall 3 from (1500,0,0) on wall 1's line north to (1500,0,-2000).
struct CornerPlan : bracing_test::PlanJob {
  // FixUp runs once all three walls exist, and only then are the drawing flag and the intersection
  // lists set. Wall 3 starts in the middle of wall 1's line, which makes the T, while walls 1 and
  // 2 share an end, which makes the L.
  CornerPlan() {
    WidgetTestApp();
    plan->CreateAndAddWallData(DrawnLine({0, 0, 0}, {3000, 0, 0}), nullptr);
    plan->CreateAndAddWallData(DrawnLine({3000, 0, 0}, {3000, 0, -3000}), nullptr);
    plan->CreateAndAddWallData(DrawnLine({1500, 0, 0}, {1500, 0, -2000}), nullptr);
    plan->FixUp();
    plan->bracingModelData.ValidToDraw = true;
    // Nodes are numbered from 1. The cast passes over a node of another class, and the lists
    // filled here are what the tests read through GetIntersection.
    for (int i = 1; i <= plan->numberOfNodes(); ++i)
      if (auto* n = dynamic_cast<VeskBracingNodeClass*>(plan->GetNode(i))) n->UpdateIntersectionList();
    // Starts as lines so that the change to details while the editor is open, and the return when
    // it closes, can both be seen.
    settings.bracingSystemData()->bracingData.ShowWallAsType = swat_WallLines;
  }
  // Null when there is no node at the spot or it is of another class, so the tests assert the
  // result before using it.
  VeskBracingNodeClass* NodeAt(float x, float z) const {
    return dynamic_cast<VeskBracingNodeClass*>(plan->FindNodeAtPoint({x, 0, z}, 1));
  }
  // The model, plane and point must be set before InitialiseData. Events are run after show so
  // that the grid is laid out before a click is aimed at a cell.
  void Open(E& d, VeskBracingNodeClass* point) {
    d.setBracingModel(plan);
    d.setDrawingPlane(plane);
    d.setWallPoint(point);
    d.InitialiseData(&job, &job, &settings);
    d.show();
    QCoreApplication::processEvents();
  }
  // A snapshot of the points in their undo form, copied out because the stream ends with this
  // call.
  QByteArray NodeBytes() {
    VeskMemoryStream s;
    plan->SaveItUndoRedoNodes(s);
    return QByteArray(s.BytesAt(0, s.size()), s.size());
  }
  VeskSystemDataClass settings{nullptr};
};

// Sends a real mouse click to the middle of the cell, in viewport coordinates, so the grid's own
// handling decides whether a flag may change.
void ClickCell(TVeskCellGrid* grid, int row, int column) {
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, grid->visualItemRect(grid->item(row, column)).center());
  QCoreApplication::processEvents();
}

TEST(WallIntersectionEditorTest, TheCornersFlagsAreWrittenAtOnceAndCancelPutsThemBack) {
  CornerPlan p;
  VeskBracingNodeClass* corner = p.NodeAt(3000, 0);
  ASSERT_TRUE(corner);
  ASSERT_EQ(corner->numberOfIntersections(), 1);
  const QByteArray before = p.NodeBytes();
  // Read before the editor opens, because the test expects the click to turn the flag over
  // whichever way it started.
  const bool outBefore = corner->GetIntersection(1)->firstOutLocked();
  {
    E d;
    p.Open(d, corner);
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Wall intersection editor"));
    EXPECT_EQ(p.settings.bracingSystemData()->bracingData.ShowWallAsType, swat_WallDetails) << "walls in detail";
    ASSERT_EQ(d.StringGrid->DataRowCount(), 1);
    EXPECT_EQ(d.StringGrid->CellText(0, E::colFirst), QStringLiteral("1"));
    EXPECT_EQ(d.StringGrid->CellText(0, E::colSecond), QStringLiteral("2"));
    EXPECT_TRUE(d.StringGrid->IsCellEditable(0, E::colSecondOut)) << "an L joins both walls";
    ClickCell(d.StringGrid, 0, E::colFirstOut);
    // Checked while the dialog is still open, so the value cannot have come from OK.
    EXPECT_EQ(corner->GetIntersection(1)->firstOutLocked(), !outBefore) << "written at once";
    EXPECT_TRUE(p.plan->GetWallData(1)->selected()) << "the row's first wall is shown";
    SaveReviewShot(&d, "bracing_wall_intersections");
    d.btnCancel->click();
  }
  EXPECT_TRUE(p.NodeBytes() == before) << "Cancel leaves the points byte for byte";
  EXPECT_EQ(p.settings.bracingSystemData()->bracingData.ShowWallAsType, swat_WallLines);
}

TEST(WallIntersectionEditorTest, AtTheTTheSecondWallsFacesAreShadedAndOKKeepsTheFlags) {
  CornerPlan p;
  VeskBracingNodeClass* tee = p.NodeAt(1500, 0);
  ASSERT_TRUE(tee);
  ASSERT_GE(tee->numberOfIntersections(), 1);
  E d;
  p.Open(d, tee);
  // Grid row r shows intersection r + 1. The row with a wall end on another wall's line is
  // searched for, so the test does not depend on the order of the pairs.
  int row = -1;
  for (int r = 0; r < d.StringGrid->DataRowCount(); ++r) {
    const VeskBracingIntersectionClass* i = tee->GetIntersection(r + 1);
    if (i->INodeOnLine() || i->JNodeOnLine()) row = r;
  }
  ASSERT_GE(row, 0) << "the point lies on wall 1's line";
  EXPECT_FALSE(d.StringGrid->IsCellEditable(row, E::colSecondOut));
  EXPECT_FALSE(d.StringGrid->IsCellEditable(row, E::colSecondIn));
  EXPECT_TRUE(d.StringGrid->IsCellEditable(row, E::colFirstIn));
  EXPECT_NE(d.StringGrid->CellBackground(row, E::colSecondOut), d.StringGrid->CellBackground(row, E::colFirstIn));
  const bool inBefore = tee->GetIntersection(row + 1)->firstInLocked();
  const bool secondBefore = tee->GetIntersection(row + 1)->secondInLocked();
  ClickCell(d.StringGrid, row, E::colFirstIn);
  // The first click lands on an open cell and the second on a shaded one in the same row, so only
  // the first may turn its flag over.
  ClickCell(d.StringGrid, row, E::colSecondIn);
  EXPECT_EQ(tee->GetIntersection(row + 1)->firstInLocked(), !inBefore);
  EXPECT_EQ(tee->GetIntersection(row + 1)->secondInLocked(), secondBefore) << "shaded: not ticked";

  // The corner picked on the plan becomes the point edited.
  d.pbMain->repaint();
  // The corner goes from plan coordinates to the plane's own, then to canvas pixels, which is
  // where the mouse click has to land.
  const TPointF at = p.plane->GlobalToLocal(TPoint3D{3000, 0, 0});
  const TPoint pixel = d.pbMain->box().WorldToCanvas(at.X, at.Y);
  QTest::mouseClick(d.pbMain, Qt::LeftButton, Qt::NoModifier, QPoint(pixel.X, pixel.Y));
  EXPECT_EQ(d.wallPoint(), p.NodeAt(3000, 0));
  EXPECT_EQ(d.StringGrid->CellText(0, E::colSecond), QStringLiteral("2"));
  // A right click or one on nothing changes nothing.
  QTest::mouseClick(d.pbMain, Qt::RightButton, Qt::NoModifier, QPoint(pixel.X, pixel.Y));
  QTest::mouseClick(d.pbMain, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
  EXPECT_EQ(d.wallPoint(), p.NodeAt(3000, 0));
  d.btnOK->click();
  EXPECT_EQ(d.result(), QDialog::Accepted);
  // The flag was ticked at the T before the corner was picked, so OK has to keep edits of a point
  // that is no longer the one shown.
  EXPECT_EQ(p.NodeAt(1500, 0)->GetIntersection(row + 1)->firstInLocked(), !inBefore) << "OK keeps it";
  EXPECT_EQ(p.settings.bracingSystemData()->bracingData.ShowWallAsType, swat_WallLines);
}

}  // namespace
