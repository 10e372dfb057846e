// The results tab: the f/F texts of the alternatives list and what the tab
// shows for marks of each kind.
#include <cmath>
#include <limits>

#include "CompWindowTestSupport.h"
#include "VeskCompCalculationData.h"
#include "VeskCompLoadCaseCollection.h"
#include "VeskCompLoadCombinationData.h"
#include "VeskCompMaterialData.h"
#include "VeskCompMemberResultsViewer.h"
#include "VeskCompMemberSpan.h"

namespace {

using namespace comp_window_test;

TEST(CompRatioTextTest, FailsAbove900AndShowsPercentagesOfTheAllowable) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const struct {
    double ratio;
    bool percentage;
    double allowable;
    const char* text;
  } rows[] = {
      {900.5, false, 1, "fail"},   // above 900: the check could not be made
      {900, false, 1, "900.00"},   // exactly 900 is a ratio
      {0.85, false, 1, "0.85"},
      {0.85, true, 1, "85 %"},     // 0.85 x 100 / 1
      {0.85, true, 0.9, "94 %"},   // 0.85 x 100 / 0.9 = 94.4
      {0.85, true, 0, "85 %"},     // no limit of its own: held to 1
      {900.5, true, 1, "fail"},    // a failed check is never a percentage
      {nan, false, 1, "fail"},
      {1.004, false, 1, "1.004"},  // a failing ratio never reads as 1.00
      {1.004, true, 1, "100.4 %"},
  };
  for (const auto& row : rows)
    EXPECT_EQ(CompRatioText(row.ratio, row.percentage, row.allowable), QLatin1String(row.text)) << row.ratio;
}

class CompResultsViewerTest : public CompWindowFixture {};

TEST_F(CompResultsViewerTest, FrameAndAncillaryMarksShowAnEmptyTab) {
  VeskCompMemberClass* b1 = Add(QStringLiteral("B1"));
  Editor();
  TFrameVeskCompMemberResultsViewer* viewer = Editor().ResultsViewer();
  for (MemberTypeSet kind : {mt_CompFrame, mt_CompAnc}) {
    b1->setMemberType(kind);
    viewer->RefreshControls();
    EXPECT_TRUE(viewer->PanelButtons->isHidden()) << int(kind);
    EXPECT_TRUE(viewer->sbMain->isHidden()) << int(kind);
  }
  b1->setMemberType(mt_Comp);
  viewer->RefreshControls();
  EXPECT_FALSE(viewer->sbMain->isHidden());
  // A single span: continuity cannot be switched.
  EXPECT_FALSE(viewer->chbContinuesBeam->isEnabled());
  // The diagrams open on a calculated mark only.
  EXPECT_EQ(viewer->btnViewStressDiagram->isEnabled(), b1->calculated());
}

}  // namespace

namespace {

using namespace comp_window_test;

TEST_F(CompResultsViewerTest, AMarkWithResultsAboutYOnlyShowsYWithoutTheAxisSelector) {
  VeskCompMemberClass* b1 = Add(QStringLiteral("B1"));
  for (int i = 1; i <= b1->GetNumberOfMemberXYSpans(true); ++i)
    b1->GetMemberXYSpan(true, i)->materialData()->setSpanMaterialType(smt_Steel);
  ASSERT_TRUE(b1->canApplyLateralLoad());
  Editor();
  auto applyOn = [](VeskCompCalculationDataClass* data, bool on) {
    VeskCompLoadCaseCollectionClass* cases = data->LCCollection();
    for (int i = 1; i <= cases->numberOfLoadCombinations(); ++i) cases->GetLoadCombination(i)->setAppliedAxis(false);
    if (cases->numberOfLoadCombinations() > 0) cases->GetLoadCombination(1)->setAppliedAxis(on);
  };
  applyOn(b1->calculationDataX(), false);
  applyOn(b1->calculationDataY(), true);
  b1->setCalculated(true);
  b1->setCurrentAxis(lat_XAxis);
  TFrameVeskCompMemberResultsViewer* viewer = Editor().ResultsViewer();
  viewer->RefreshControls();
  EXPECT_EQ(b1->currentAxis(), lat_YAxis);
  EXPECT_TRUE(viewer->gbAxisSelect->isHidden());
  EXPECT_TRUE(viewer->rbYAxis->isChecked());
  // Results about both axes: the selector is there.
  applyOn(b1->calculationDataX(), true);
  viewer->RefreshControls();
  EXPECT_FALSE(viewer->gbAxisSelect->isHidden());
  EXPECT_EQ(viewer->LoadAboutOtherAxisLabel->text(), QStringLiteral("Loads are also applied about the X-Axis"));
}

}  // namespace

namespace {

using namespace comp_window_test;

// The alternatives list's pop-up: in critical-factor order the failing
// alternative comes first; as in the main list it goes back; the main list
// keeps its order throughout.
TEST_F(CompResultsViewerTest, TheAlternativesListsPopUpOrdersItByCriticalFactors) {
  VeskCompMemberClass* b1 = Add(QStringLiteral("B1"));
  Add(QStringLiteral("B1~S1"), mt_CompAltSize, b1);
  Add(QStringLiteral("B1~S2"), mt_CompAltSize, b1);
  engine.onCalculate = [](VeskCompMemberClass& m) {
    if (m.markName() == QStringLiteral("B1~S2")) m.setCalculationStatus(cst_CalculationFailed);
  };
  Editor();
  Editor().CalculateVeskModel(false, true);
  TFrameVeskCompMemberResultsViewer* viewer = Editor().ResultsViewer();
  viewer->RefreshControls();
  ASSERT_TRUE(b1->calculated() && b1->hasAlternative());
  auto rows = [viewer] {
    QStringList marks;
    for (int r = 0; r < viewer->StringGridMembers->rowCount(); ++r)
      marks << (viewer->StringGridMembers->item(r, 1) ? viewer->StringGridMembers->item(r, 1)->text() : QString());
    return marks;
  };
  auto mainList = [this] {
    QStringList marks;
    for (int i = 1; i <= model->numberOfMembers(); ++i) marks << model->GetMember(i)->markName();
    return marks;
  };
  const QStringList listed = mainList();
  EXPECT_EQ(rows(), (QStringList{"B1", "B1~S1", "B1~S2"}));
  const QList<QAction*> items = viewer->ppmMembers->actions();
  ASSERT_EQ(items.size(), 2);
  EXPECT_EQ(items[0]->text(), QStringLiteral("View marks as in main list"));
  EXPECT_EQ(items[1]->text(), QStringLiteral("View marks in critical factors order"));
  items[1]->trigger();
  EXPECT_TRUE(viewer->p_CriticalFactorsOrder);
  EXPECT_EQ(rows().value(0), QStringLiteral("B1~S2"));
  EXPECT_EQ(mainList(), listed);
  items[0]->trigger();
  EXPECT_FALSE(viewer->p_CriticalFactorsOrder);
  EXPECT_EQ(rows(), (QStringList{"B1", "B1~S1", "B1~S2"}));
  EXPECT_EQ(mainList(), listed);
}

}  // namespace
