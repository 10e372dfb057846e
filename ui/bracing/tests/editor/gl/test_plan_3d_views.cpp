// The bracing model in the module's 3D views on X (Xvfb): the plan's 3D
// page and the floating "Show model 3D..." viewer draw its walls, panel
// and span, not only the axes.
#include <gtest/gtest.h>

#include <QAction>
#include <QTabBar>
#include <QTest>

#include "BracingWindowTestSupport.h"
#include "VeskBracingModelViewer.h"
#include "VeskBracingSystemData.h"
#include "VeskBracingWallBracing.h"
#include "VeskBracingWallData.h"
#include "VeskBracingCommonDataCollection.h"
#include "VeskOpenGLViewer.h"
#include "VeskOpenGLWidget.h"
#include "WidgetTestApp.h"

namespace {

using namespace bracing_window_test;

constexpr TColor kBackground = 0xFFFFFF;

// Pixels of the picture that are not the background.
int Inked(const QImage& picture) {
  int n = 0;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) n += (picture.pixel(x, y) & 0x00FFFFFF) != (kBackground & 0xFFFFFF);
  return n;
}

class Plan3DViewsTest : public BracingWindowTest {
 protected:
  void SetUp() override {
    if (qgetenv("QT_QPA_PLATFORM") == "xcb" && qEnvironmentVariableIsEmpty("DISPLAY"))
      GTEST_SKIP() << "no X display for the 3D view tests";
    BracingWindowTest::SetUp();
    Settings()->systemData.ShowBackground = true;
    Settings()->systemData.BackgroundColour = kBackground;
    Settings()->systemData.ShowCoordinateSystem = true;
    // The floor's plane would fill the view by itself.
    Settings()->bracingSystemData()->bracingData.ShowDrawingPlane3D = false;
  }
  // The new user's 12 x 9 m house: four walls, a panel on the south wall
  // and a span across.
  void AddHouse() {
    VeskBracingFloorDataClass* floor = plan->CreateAndAddFloorData();
    floor->setName(QStringLiteral("Ground"));
    plan->UpdateDrawingPlaneList();
    const TPoint3D corners[] = {{0, 0, 0}, {12000, 0, 0}, {12000, 0, -9000}, {0, 0, -9000}};
    for (int i = 0; i < 4; ++i)
      plan->CreateAndAddWallData(bracing_test::DrawnLine(corners[i], corners[(i + 1) % 4]), nullptr);
    VeskBracingCommonWallBracingClass* type = plan->bracingLibrary()->CreateAndAddWallBracing();
    VeskBracingWallBracingClass* panel = plan->GetWallData(1)->CreateAndAddWallBracing();
    panel->setCommonVoid(type);
    panel->SetInitialData();
    panel->setPositionX(600);
    plan->CreateAndAddDraftSpan(bracing_test::DrawnLine({6000, 0, 0}, {6000, 0, -9000}));
    plan->FixUp();
  }
  // The picture of a viewer once it has a context and has drawn.
  static QImage Picture(TFrameVeskOpenGLViewer* viewer) {
    for (int waited = 0; waited < 5000 && !viewer->oglMain()->HasUsableContext(); waited += 20) QTest::qWait(20);
    QTest::qWait(100);
    return viewer->oglMain()->grabFramebuffer();
  }
  // The picture once more than a twentieth of it and more than `least`
  // pixels are drawn: a new window takes its size and fits the model some
  // events after it shows, later on a busy machine. Gives the last picture
  // when that never comes.
  static QImage PictureInked(TFrameVeskOpenGLViewer* viewer, int least = 0) {
    const auto drawn = [least](const QImage& p) {
      const int n = Inked(p);
      return n > p.width() * p.height() / 20 && n > least;
    };
    QImage picture = Picture(viewer);
    for (int waited = 0; waited < 20000 && !drawn(picture); waited += 100) {
      QTest::qWait(100);
      picture = viewer->oglMain()->grabFramebuffer();
    }
    return picture;
  }
};

TEST_F(Plan3DViewsTest, ThePlansThreeDPageAndTheModelViewerDrawTheWalls) {
  TFrameVeskBracingInputEditor& e = Editor();
  if (!QTest::qWaitForWindowExposed(&Window())) GTEST_SKIP() << "no window";
  // The tab clicked as the user does; the plan has no walls yet.
  QTabBar* tabs = e.pcDrawing->tabBar();
  const int at = e.pcDrawing->indexOf(e.ts3DView);
  QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(at).center());
  ASSERT_EQ(e.pcDrawing->currentWidget(), e.ts3DView);
  QImage empty = Picture(e.FrameOpenGLViewer);
  if (!e.FrameOpenGLViewer->oglMain()->HasUsableContext()) GTEST_SKIP() << "no OpenGL context";
  const int axesOnly = Inked(empty);

  AddHouse();
  e.RefreshControls();
  QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(0).center());
  QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(at).center());
  const QImage house = PictureInked(e.FrameOpenGLViewer, 4 * axesOnly);
  SaveReviewShot(&Window(), "bracing_plan_3d_page");
  const int walls = Inked(house);
  // The house fills a good part of the view; the axes alone a sliver.
  EXPECT_GT(walls, house.width() * house.height() / 20) << "axes only: " << axesOnly;
  EXPECT_GT(walls, 4 * axesOnly);

  // "Show model 3D..." from the View menu.
  QAction* show = Window().findChild<QAction*>(QStringLiteral("MenuItemViewModel3D"));
  ASSERT_TRUE(show);
  show->trigger();
  TFormVeskBracingModelViewer* viewer = Window().modelViewer();
  ASSERT_TRUE(viewer);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(viewer));
  const QImage floating = PictureInked(viewer->FrameOpenGLViewer);
  SaveReviewShot(viewer, "bracing_model_viewer");
  EXPECT_GT(Inked(floating), floating.width() * floating.height() / 20);
  show->trigger();
}

}  // namespace
