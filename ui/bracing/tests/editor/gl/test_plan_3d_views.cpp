// The bracing model in the module's 3D views on X (Xvfb): the plan's 3D
// page and the floating "Show model 3D..." viewer draw its walls, panel
// and span, not only the axes, whichever of the two compiles the model's
// display lists first, their faces lit and shaded as the other modules' 3D
// views light theirs; the wall editor's 3D tab fits its wall.
#include <gtest/gtest.h>

#include <QAction>
#include <QOpenGLContext>
#include <QTabBar>
#include <QTest>

#include "BracingWindowTestSupport.h"
#include "EventWaits.h"
#include "VeskBracingModelViewer.h"
#include "VeskBracingSystemData.h"
#include "VeskBracingWallBracing.h"
#include "VeskBracingWallData.h"
#include "VeskBracingCommonDataCollection.h"
#include "VeskOpenGLViewer.h"
#include "VeskOpenGLWidget.h"
#include "VeskBracingWallDataEditor.h"
#include "VeskWallDefinition.h"
#include "WallEditorFixture.h"
#include "WidgetTestApp.h"

#include <map>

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

// The picture of a viewer once it has a context and has done what it put off.
QImage Picture(TFrameVeskOpenGLViewer* viewer) {
  EXPECT_TRUE(WaitUntil([viewer] { return viewer->oglMain()->HasUsableContext(); }));
  EXPECT_TRUE(WaitSettled(viewer));
  return viewer->oglMain()->grabFramebuffer();
}
// The picture once more than a twentieth of it and more than `least`
// pixels are drawn: a new window takes its size and fits the model some
// events after it shows, later on a busy machine. Gives the last picture
// when that never comes.
QImage PictureInked(TFrameVeskOpenGLViewer* viewer, int least = 0) {
  const auto drawn = [least](const QImage& p) {
    const int n = Inked(p);
    return n > p.width() * p.height() / 20 && n > least;
  };
  QImage picture = Picture(viewer);
  WaitUntil([&] { return drawn(picture = viewer->oglMain()->grabFramebuffer()); });
  return picture;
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
    return viewer && WaitExposed(viewer) ? viewer : nullptr;
  }
};

TEST_F(Plan3DViewsTest, ThePlansThreeDPageAndTheModelViewerDrawTheWalls) {
  TFrameVeskBracingInputEditor& e = Editor();
  if (!WaitExposed(&Window())) GTEST_SKIP() << "no window";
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
  ASSERT_TRUE(WaitExposed(viewer));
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
  if (!WaitExposed(&Window())) GTEST_SKIP() << "no window";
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

// The pixels of a picture whose hue lies between two (degrees), counted by
// their lightness in steps of 16: the shades a colour is drawn in.
std::map<int, int> ShadesOfHue(const QImage& picture, int lowHue, int highHue) {
  std::map<int, int> shades;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) {
      const QColor c = picture.pixelColor(x, y);
      if (c.hslSaturation() > 40 && c.hslHue() >= lowHue && c.hslHue() <= highHue) ++shades[c.lightness() / 16];
    }
  return shades;
}

// Walls of a definition whose leaves are black (as every definition was
// made) drew as black shapes, their faces one black: they take the plan's
// fill colours, and the new definition's leaves have them; each face is lit
// by its turn to the light, so the outer faces of two walls at right
// angles differ in shade.
TEST_F(Plan3DViewsTest, TheWallsFacesAreLitAndShadedNotBlack) {
  TFrameVeskBracingInputEditor& e = Editor();
  if (!WaitExposed(&Window())) GTEST_SKIP() << "no window";
  AddHouse();
  VeskBracingWallDefinitionClass* made = plan->bracingLibrary()->CreateAndAddWallDefinition();
  made->setOutThickness(10);
  made->setGapThickness(70);
  made->setInThickness(10);
  VeskBracingWallDefinitionClass* old = plan->bracingLibrary()->CreateAndAddWallDefinition();
  old->setOutThickness(10);
  old->setGapThickness(70);
  old->setInThickness(10);
  old->setOutColor(0);
  old->setInColor(0);
  for (int i = 1; i <= 4; ++i) plan->GetWallData(i)->setWallDefinition(i <= 2 ? made : old);
  plan->FixUp();
  e.RefreshControls();
  QTabBar* tabs = e.pcDrawing->tabBar();
  QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(e.pcDrawing->indexOf(e.ts3DView)).center());
  const QImage house = PictureInked(e.FrameOpenGLViewer);
  if (!e.FrameOpenGLViewer->oglMain()->HasUsableContext()) GTEST_SKIP() << "no OpenGL context";
  SaveReviewShot(&Window(), "bracing_plan_3d_shaded");
  const int pixels = house.width() * house.height();
  int black = 0;
  for (int y = 0; y < house.height(); ++y)
    for (int x = 0; x < house.width(); ++x) black += qGray(house.pixel(x, y)) < 24;
  EXPECT_LT(black, pixels / 100) << "black pixels";
  // The outer leaves' blue-lilac (hue about 240), in at least two shades
  // that each cover a good part of the picture.
  int shaded = 0;
  for (const auto& [shade, count] : ShadesOfHue(house, 200, 280)) shaded += count > pixels / 100;
  EXPECT_GE(shaded, 2) << "shades of the outer faces";
}

// The wall editor's 3D tab showed wall 1 as a close-up of one face and wall
// 2 not at all, also after its fit button: it draws the wall as the plan
// does and fits it, clear of the view's edges and across a good part of it.
class WallEditor3DTest : public wall_editor_test::WallsOf<PlanWindowFixture> {
 protected:
  void SetUp() override {
    if (qgetenv("QT_QPA_PLATFORM") == "xcb" && qEnvironmentVariableIsEmpty("DISPLAY"))
      GTEST_SKIP() << "no X display for the 3D view tests";
    WallsOf::SetUp();
    Settings()->systemData.ShowBackground = true;
    Settings()->systemData.BackgroundColour = kBackground;
    Settings()->bracingSystemData()->bracingData.ShowDrawingPlane3D = false;
  }
};

TEST_F(WallEditor3DTest, TheThreeDTabDrawsItsWallFittedInTheView) {
  // The inked pixels' box within the picture.
  const auto inked = [](const QImage& p) {
    QRect box;
    for (int y = 0; y < p.height(); ++y)
      for (int x = 0; x < p.width(); ++x)
        if ((p.pixel(x, y) & 0x00FFFFFF) != (kBackground & 0xFFFFFF)) box |= QRect(x, y, 1, 1);
    return box;
  };
  for (int w : {0, 1}) {
    SCOPED_TRACE(w + 1);
    plan->setCurrentWallData(walls[w]);
    auto d = OpenEditor();
    d->pcDrawing->setCurrentWidget(d->ts3DView);
    TFrameVeskOpenGLViewer* viewer = d->FrameOpenGLViewer;
    const QImage picture = PictureInked(viewer);
    if (!viewer->oglMain()->HasUsableContext()) GTEST_SKIP() << "no OpenGL context";
    SaveReviewShot(d.get(), w == 0 ? "wall_editor_3d_wall1" : "wall_editor_3d_wall2");
    for (const bool fitted : {false, true}) {
      SCOPED_TRACE(fitted ? "after fit" : "as opened");
      if (fitted) viewer->FrameOpenGLToolBar()->ActionReset->trigger();
      const QImage now = fitted ? PictureInked(viewer) : picture;
      const QRect box = inked(now);
      ASSERT_FALSE(box.isEmpty());
      // A margin of a fortieth of the view all round (the frame's own pixel
      // aside), the wall across a third of its width or of its height at
      // least, whichever the view's shape fits it by.
      const int mx = now.width() / 40, my = now.height() / 40;
      EXPECT_GT(box.left(), mx) << box.left() << " of " << now.width();
      EXPECT_GT(box.top(), my) << box.top() << " of " << now.height();
      EXPECT_LT(box.right(), now.width() - mx) << box.right() << " of " << now.width();
      EXPECT_LT(box.bottom(), now.height() - my) << box.bottom() << " of " << now.height();
      EXPECT_TRUE(box.width() > now.width() / 3 || box.height() > now.height() / 3)
          << box.width() << " x " << box.height() << " of " << now.width() << " x " << now.height();
    }
    d->reject();
  }
}

}  // namespace
