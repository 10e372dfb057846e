// The bracing model in the module's 3D views on X (Xvfb): the plan's 3D
// page and the floating "Show model 3D..." viewer draw its walls, panel
// and span, not only the axes, whichever of the two compiles the model's
// display lists first.
#include <gtest/gtest.h>

#include <QAction>
#include <QTabBar>
#include <QTest>
#include <QOpenGLContext>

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
  // The plan's 3D page shown through its tab, as the user clicks it.
  QImage PagePicture(int least = 0) {
    TFrameVeskBracingInputEditor& e = Editor();
    QTabBar* tabs = e.pcDrawing->tabBar();
    const int at = e.pcDrawing->indexOf(e.ts3DView);
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(0).center());
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(at).center());
    EXPECT_EQ(e.pcDrawing->currentWidget(), e.ts3DView);
    return PictureInked(e.FrameOpenGLViewer, least);
  }
  // "Show model 3D..." from the View menu; null when it did not open.
  TFormVeskBracingModelViewer* ShowModelViewer() {
    QAction* show = Window().findChild<QAction*>(QStringLiteral("MenuItemViewModel3D"));
    if (!show) return nullptr;
    show->trigger();
    TFormVeskBracingModelViewer* viewer = Window().modelViewer();
    return viewer && QTest::qWaitForWindowExposed(viewer) ? viewer : nullptr;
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
  EXPECT_TRUE(QOpenGLContext::areSharing(viewer->FrameOpenGLViewer->oglMain()->context(),
                                         e.FrameOpenGLViewer->oglMain()->context()));
  show->trigger();
}

// The viewer opened first compiles the walls' display lists in its own
// window; the plan's 3D page, in the module window, calls the same lists.
TEST_F(Plan3DViewsTest, TheModelViewerFirstAndThenThePlansThreeDPageDrawTheSameWalls) {
  if (!QTest::qWaitForWindowExposed(&Window())) GTEST_SKIP() << "no window";
  AddHouse();
  Editor().RefreshControls();
  TFormVeskBracingModelViewer* viewer = ShowModelViewer();
  ASSERT_TRUE(viewer);
  if (!viewer->FrameOpenGLViewer->oglMain()->HasUsableContext()) GTEST_SKIP() << "no OpenGL context";
  const QImage floating = PictureInked(viewer->FrameOpenGLViewer);
  EXPECT_GT(Inked(floating), floating.width() * floating.height() / 20) << "the viewer";
  const QImage page = PagePicture();
  SaveReviewShot(&Window(), "bracing_plan_3d_page_after_viewer");
  EXPECT_GT(Inked(page), page.width() * page.height() / 20) << "the page, after the viewer";
  // A list compiled in one view is one the other may call.
  EXPECT_TRUE(QOpenGLContext::areSharing(viewer->FrameOpenGLViewer->oglMain()->context(),
                                         Editor().FrameOpenGLViewer->oglMain()->context()));
  Window().findChild<QAction*>(QStringLiteral("MenuItemViewModel3D"))->trigger();
}

}  // namespace
