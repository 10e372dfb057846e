// Edge heights of several walls edited together: a height the walls
// differ on shows blank and, left untouched, leaves each wall its own; a
// height typed goes to every selected wall after OK, their studs following,
// and Cancel leaves every wall as it was.
#include <gtest/gtest.h>

#include <QTest>

#include "VeskBracingWallDataEditor.h"
#include "VeskBracingWallEdge.h"
#include "VeskBracingWallEdgeEditor.h"
#include "VeskBracingWallHeight.h"
#include "VeskMessages.h"
#include "WallEditorFixture.h"
#include "WidgetTestApp.h"

namespace wall_edge_heights_together_test {

class WallEdgeHeightsTogetherTest : public wall_editor_test::WallEditorFixture {
 protected:
  void SetUp() override {
    WallEditorFixture::SetUp();
    WidgetTestApp();
    VeskHeadlessMessages().clear();
    // The second wall's top-out edge starts higher: 2700 against 2400.
    walls[1]->outWallHeight()->topEdge()->setStartHeight(2700);
    for (VeskBracingWallDataClass* w : walls) w->setSelected(true);
  }
  std::unique_ptr<TFormVeskBracingWallDataEditor> Open() {
    auto d = std::make_unique<TFormVeskBracingWallDataEditor>();
    d->setSelectedWalls({walls[0], walls[1], walls[2]});
    d->InitialiseData(road->job(), road->model(), Settings());
    d->show();
    QCoreApplication::processEvents();
    return d;
  }
  // Typed into the spin and left for another field.
  static void TypeAndLeave(TFormVeskBracingWallDataEditor& d, TVeskWallHeightSpin* spin, const QString& text) {
    spin->setFocus();
    QCoreApplication::processEvents();
    if (!text.isNull()) spin->findChild<QLineEdit*>()->setText(text);
    d.cbApplyPlaster->setFocus();
    QCoreApplication::processEvents();
  }
  VeskBracingWallEdgeClass* TopOut(int wall) { return walls[wall]->outWallHeight()->topEdge(); }
};

TEST_F(WallEdgeHeightsTogetherTest, ATypedHeightGoesToEveryWallAndAnUntouchedOneToNone) {
  auto d = Open();
  ASSERT_TRUE(d->doMultiple());
  TFrameVeskBracingWallEdgeEditor* top = d->FrameEdges[0];
  d->pcEdges->setCurrentWidget(top);
  EXPECT_TRUE(top->sebRightHeight->blank()) << "the start heights differ";
  EXPECT_TRUE(top->sebRightHeight->findChild<QLineEdit*>()->text().isEmpty());
  EXPECT_FALSE(top->sebLeftHeight->blank()) << "the end heights agree";
  // The blank start height entered and left as it is; the end height typed.
  TypeAndLeave(*d, top->sebRightHeight, QString());
  TypeAndLeave(*d, top->sebLeftHeight, QStringLiteral("2550"));
  EXPECT_EQ(TopOut(0)->endHeight(), 2550);
  EXPECT_TRUE(d->rules().EdgeHeightChanged(0, false));
  EXPECT_FALSE(d->rules().EdgeHeightChanged(0, true));
  SaveReviewShot(d.get(), "bracing_wall_edge_heights_together");
  d->btnOK->click();
  ASSERT_EQ(d->result(), QDialog::Accepted);
  d->rules().Spread();
  for (int w = 0; w < 3; ++w) EXPECT_EQ(TopOut(w)->endHeight(), 2550) << w;
  EXPECT_EQ(TopOut(0)->startHeight(), 2400) << "untouched heights stay each wall's own";
  EXPECT_EQ(TopOut(1)->startHeight(), 2700);
  EXPECT_EQ(TopOut(2)->startHeight(), 2400);
  for (int w = 0; w < 3; ++w) EXPECT_EQ(walls[w]->outWallHeight()->bottomEdge()->endHeight(), 0) << w;
}

TEST_F(WallEdgeHeightsTogetherTest, ATypedHeightEqualToTheCurrentWallsStillGoesToTheOthersAndCancelSpreadsNothing) {
  {
    auto d = Open();
    TFrameVeskBracingWallEdgeEditor* top = d->FrameEdges[0];
    d->pcEdges->setCurrentWidget(top);
    // 2400 is the current wall's own start height: typed, it is meant for all.
    TypeAndLeave(*d, top->sebRightHeight, QStringLiteral("2400"));
    EXPECT_TRUE(d->rules().EdgeHeightChanged(0, true));
    EXPECT_FALSE(top->sebRightHeight->blank());
    d->btnOK->click();
    d->rules().Spread();
  }
  EXPECT_EQ(TopOut(1)->startHeight(), 2400);

  TopOut(1)->setStartHeight(2700);
  const QString before = Xml();
  auto d = Open();
  TFrameVeskBracingWallEdgeEditor* top = d->FrameEdges[0];
  d->pcEdges->setCurrentWidget(top);
  TypeAndLeave(*d, top->sebRightHeight, QStringLiteral("3000"));
  EXPECT_EQ(TopOut(0)->startHeight(), 3000);
  d->btnCancel->click();
  EXPECT_EQ(Xml(), before) << wall_editor_test::FirstDifference(before, Xml());
}

}  // namespace wall_edge_heights_together_test
