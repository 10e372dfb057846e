// "Continuous beam" on the results tab records the flag edit of the member
// it changed: undone while another mark is current, it finds its mark by
// name and shows it again.
#include "CompWindowTestSupport.h"
#include "VeskCompEditBooleanCommand.h"
#include "VeskCompMemberResultsViewer.h"

namespace {

using namespace comp_window_test;

class CompContinuousFlagTest : public CompWindowFixture {};

TEST_F(CompContinuousFlagTest, TheFlagEditIsUndoneOnItsOwnMark) {
  VeskCompMemberClass* b1 = Add(QStringLiteral("B1"));
  b1->compData.BM_lengthXAxis = QStringLiteral("3000 4000");
  b1->RecalculateSpans(lat_XAxis);
  VeskCompMemberClass* b2 = Add(QStringLiteral("B2"));
  TFrameVeskCompMemberResultsViewer* viewer = Editor().ResultsViewer();
  model->setCurrentMember(b1);
  viewer->RefreshControls();
  ASSERT_TRUE(viewer->chbContinuesBeam->isEnabled());
  ASSERT_TRUE(b1->continuousBeam());
  VeskModuleUndoController().Clear();
  viewer->chbContinuesBeam->click();
  EXPECT_FALSE(b1->continuousBeam());
  ASSERT_EQ(VeskModuleUndoController().undoCount(), 1);
  EXPECT_TRUE(dynamic_cast<const VeskCompEditBooleanCommand*>(VeskModuleUndoController().UndoTop()));
  model->setCurrentMember(b2);
  VeskModuleUndoController().Undo(road->model());
  EXPECT_TRUE(b1->continuousBeam());
  EXPECT_EQ(model->currentMember(), b1);
  VeskModuleUndoController().Redo(road->model());
  EXPECT_FALSE(b1->continuousBeam());
}

}  // namespace
