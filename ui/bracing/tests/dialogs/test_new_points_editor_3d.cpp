// "Define new point(s)" opened in 3D (the current wall or the whole plan):
// the 3D view in place of the plan view, the end marks left alone, the
// same locations on OK, and the view's menu flipping its display flags
// ("Show" becomes "Hide") and rebuilding the view 10 ms later.
#include <gtest/gtest.h>

#include <QMenu>
#include <QTest>

#include "BracingPlanEditFixture.h"
#include "EventWaits.h"
#include "PlanJobFixture.h"
#include "VeskBracingModel.h"
#include "VeskBracingNewPointsEditor.h"
#include "VeskBracingSystemData.h"
#include "VeskBracingWallData.h"
#include "VeskDraftNode.h"
#include "VeskOpenGLViewer.h"
#include "VeskPaintBoxView.h"
#include "VeskSystemData.h"
#include "WidgetTestApp.h"

namespace new_points_editor_3d_test {
namespace {

struct WallPlan3D : bracing_test::PlanJob {
  WallPlan3D() {
    WidgetTestApp();
    plan->CreateAndAddWallData(bracing_test::DrawnLine({0, 0, 0}, {3600, 0, 0}), nullptr);
    plan->FixUp();
  }
  void Open(TFormVeskBracingNewPointsEditor& d, NewPointsEditorTypeSet type) {
    d.setBracingModel(plan);
    d.setDraftElementType(det_Wall);
    d.setElementNumber(1);
    d.setEditType(type);
    d.InitialiseData(&job, &job, &settings);
    d.show();
    QCoreApplication::processEvents();
  }
  VeskSystemDataClass settings{nullptr};
};

TEST(NewPointsEditor3DTest, TheWallOrThePlanIn3DWithoutEndMarks) {
  for (NewPointsEditorTypeSet type : {npet_Wall, npet_Model}) {
    SCOPED_TRACE(int(type));
    WallPlan3D p;
    VeskBracingWallDataClass* wall = p.plan->GetWallData(1);
    TFormVeskBracingNewPointsEditor d;
    p.Open(d, type);
    EXPECT_TRUE(d.FrameOpenGLViewer->isVisible());
    EXPECT_FALSE(d.pbMain->isVisible());
    EXPECT_EQ(d.FrameOpenGLViewer->cameraMoveType(), mSpin);
    EXPECT_EQ(wall->INode()->nodeState(), nst_None) << "a 3D opening leaves the node states alone";
    EXPECT_EQ(p.plan->currentWallData(), wall);
    d.rbNumberOf->setChecked(true);
    d.sebNumberOf->setValue(3);
    d.btnOK->click();
    // 3 points divide the 3600 mm wall in four: 900, 1800, 2700 mm.
    EXPECT_EQ(d.locations(), QStringLiteral("0.2500 0.5000 0.7500"));
  }
}

TEST(NewPointsEditor3DTest, TheMenuFlipsItsFlagsAndRebuildsTheView) {
  WallPlan3D p;
  bool& nodes = p.settings.bracingSystemData()->bracingData.ShowNode3D;
  nodes = true;
  p.settings.systemData.ShowBackground = false;
  TFormVeskBracingNewPointsEditor d;
  p.Open(d, npet_Model);
  QStringList captions;
  for (QAction* a : d.ppm3D->actions())
    if (!a->isSeparator()) captions << a->text();
  ASSERT_EQ(captions.size(), 8);
  EXPECT_TRUE(captions.contains(QStringLiteral("Hide Nodes"))) << "captions follow the flags as it opens";
  EXPECT_TRUE(captions.contains(QStringLiteral("Show Background")));
  QAction* item = nullptr;
  for (QAction* a : d.ppm3D->actions())
    if (a->text() == QLatin1String("Hide Nodes")) item = a;
  ASSERT_TRUE(item);
  const int rebuilds = d.rebuilds3D();
  item->trigger();
  EXPECT_FALSE(nodes);
  EXPECT_EQ(item->text(), QStringLiteral("Show Nodes"));
  // One rebuild, and none more put off.
  EXPECT_TRUE(WaitUntil([&] { return d.rebuilds3D() > rebuilds; }));
  EXPECT_TRUE(WaitSettled(&d));
  EXPECT_EQ(d.rebuilds3D(), rebuilds + 1);
  item->trigger();
  EXPECT_TRUE(nodes);
  EXPECT_EQ(item->text(), QStringLiteral("Hide Nodes"));
  d.btnCancel->click();
  EXPECT_TRUE(d.locations().isEmpty());
}

}  // namespace
}  // namespace new_points_editor_3d_test
