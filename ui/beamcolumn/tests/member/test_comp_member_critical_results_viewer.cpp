// The critical results viewer on its owner, the detailed results viewer:
// opened from "Dynamic loads" of a stud group, its grid, and a pick that
// recalculates the owner once at the same position.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QPushButton>

#include "CompExampleBeams.h"
#include "CompWindowTestSupport.h"
#include "CriticalFactors.h"
#include "VeskCompCalculationData.h"
#include "VeskCompMemberCriticalResultsViewer.h"
#include "VeskCompMemberLoadCollection.h"
#include "VeskCompMemberSingleLoad.h"
#include "VeskCompMemberSingleLoadCollection.h"
#include "VeskCompResultsViewer.h"
#include "VeskCompStressDiagramsViewer.h"

using namespace comp_window_test;

namespace {

// Each test gets the example beams, with mark B2 held in b2, and the critical results viewer
// registered in the shared CompViewerDialogs() table, which is how the owner's button can reach
// it.
class CompCriticalResultsViewerTest : public CompWindowFixture {
 protected:
  void SetUp() override {
    CompWindowFixture::SetUp();
    comp_example::AddExampleLibraries(*road->model(), QDir(work).filePath(QStringLiteral("Database")), Settings());
    comp_example::AddExampleBeams(*model, Settings());
    b2 = Mark(QStringLiteral("B2"));
    RegisterCompCriticalResultsViewer();
  }
  void TearDown() override {
    // The release hook must run before the table is reset on the next line, since the reset drops
    // the hook itself. It may be empty, hence the check.
    if (CompViewerDialogs().releaseCriticalResults) CompViewerDialogs().releaseCriticalResults();
    CompViewerDialogs() = {};
    CompWindowFixture::TearDown();
  }
  // Three single loads of four applied, making b2 a stud group.
  void MakeStudGroup() {
    // Gives loads 11 to 14 with magnitudes 1 to 4. Only i = 2 is left unapplied, so the applied
    // ones are 11, 13 and 14.
    for (int i = 1; i <= 4; ++i) {
      VeskCompMemberLoadClass* x = b2->memberLoadsX()->CreateAndAddMemberLoad();
      x->setNumber(10 + i);
      auto* single = dynamic_cast<VeskCompMemberSingleLoadClass*>(b2->memberSingleLoadsX()->CreateAndAddMemberLoad());
      single->setMemberLoad(x);
      single->setMagnitude(QString::number(i));
      single->setToApply(i != 2);
    }
    // Cases count the applied loads from 1: case 3 is load 14, shown in grid row 2.
    b2->compData.CriticalCase = 3;
    b2->compData.CurrentCriticalCase = 3;
  }
  VeskCompMemberClass* b2 = nullptr;
};

TEST_F(CompCriticalResultsViewerTest, DynamicLoadsOpensTheViewerWhosePickRecalculatesTheOwnerOnceAtTheSamePlace) {
  MakeStudGroup();
  model->setCurrentMember(b2);
  b2->setCalculated(true);
  ASSERT_TRUE(b2->designGroupOfStuds());
  TFormVeskCompResultsViewer viewer;
  viewer.setVeskCompMember(b2);
  viewer.InitialiseData(road->job(), road->model(), Settings());
  // Clears a maximised or full-screen state so that the fixed size below takes effect.
  viewer.setWindowState(Qt::WindowNoState);
  viewer.resize(1100, 800);
  viewer.show();
  QCoreApplication::processEvents();
  ASSERT_TRUE(viewer.btnDynamicLoads->isEnabled());
  viewer.CheckPointChosen(1);
  const VeskCompCheckPointClass* chosen = viewer.chosenPoint();
  ASSERT_TRUE(chosen);
  viewer.btnDynamicLoads->click();
  // The lookup succeeds only if the window was created as a child of the owner.
  auto* critical = viewer.findChild<TFormVeskCompMemberCriticalResultsViewer*>();
  ASSERT_TRUE(critical);
  EXPECT_TRUE(critical->isVisible());
  EXPECT_EQ(critical->windowTitle(), QStringLiteral("Critical results viewer"));
  EXPECT_TRUE(critical->windowFlags() & Qt::WindowStaysOnTopHint);
  QTableWidget* grid = critical->frame->sgResults;
  ASSERT_EQ(grid->rowCount(), 3) << "the applied loads";
  EXPECT_EQ(grid->horizontalHeaderItem(1)->text(), QStringLiteral("LCC & (f/F)"));
  EXPECT_EQ(grid->item(0, 1)->text(), QStringLiteral("11"));
  EXPECT_EQ(grid->item(1, 1)->text(), QStringLiteral("13"));
  // The star in column 0 marks the critical case, 3, and the same row starts as the current one.
  EXPECT_EQ(grid->item(2, 0)->text(), QStringLiteral("*"));
  EXPECT_EQ(grid->currentRow(), 2);
  EXPECT_EQ(grid->item(1, 1)->toolTip(), QStringLiteral("13"));

  // Drops the calculations counted so far, so that the count below belongs to the pick alone.
  engine.calculations.clear();
  // PickRow counts from 1, unlike the grid's item rows: 1 selects case 1, which is load 11 in item
  // row 0.
  critical->frame->PickRow(1);
  EXPECT_EQ(engine.calculations.value(QStringLiteral("B2")), 1) << "one recalculation";
  EXPECT_EQ(b2->compData.CurrentCriticalCase, 1);
  ASSERT_TRUE(viewer.chosenPoint());
  EXPECT_DOUBLE_EQ(viewer.chosenPoint()->distance(), chosen->distance()) << "the same position";

  // A second use keeps the one window.
  viewer.btnDynamicLoads->click();
  EXPECT_EQ(viewer.findChildren<TFormVeskCompMemberCriticalResultsViewer*>().size(), 1);
  SaveReviewShot(critical, "comp_critical_results_viewer");
}

// The viewer is built directly here, without an owner. The single row is a placeholder whose cell
// was never filled, so item(0, 1) is null, and picking it must not start a calculation.
TEST_F(CompCriticalResultsViewerTest, WithoutACurrentMemberTheGridKeepsOneEmptyRow) {
  model->setCurrentMember(nullptr);
  TFormVeskCompMemberCriticalResultsViewer viewer;
  viewer.InitialiseData(road->job(), road->model(), Settings());
  EXPECT_EQ(viewer.frame->sgResults->rowCount(), 1);
  EXPECT_FALSE(viewer.frame->sgResults->item(0, 1));
  viewer.frame->PickRow(1);  // nothing to pick
  EXPECT_TRUE(engine.calculations.isEmpty());
}

}  // namespace
