/*
 * Drives the 3D viewer frame, its toolbar and its orientation cross, and checks both widget state
 * and the pixels they draw. One fixture builds the settings record first, then the frame that is
 * given a pointer to it, so a test can change a setting and watch the frame follow. Tests that
 * read pictures first show a red unit cube and wait for a usable OpenGL context; without a display
 * or a context they are skipped rather than failed. The others work on a frame that was never
 * shown, or on bare cameras, widgets and settings. Coordinates and sizes in the picture checks
 * rest on the fixture's 400 x 300 frame.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QImage>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <cmath>
#include <cstddef>
#include <vector>

#include "EventWaits.h"
#include "VeskCommonDataModule.h"
#include "VeskCoordinateSystem.h"
#include "VeskFont.h"
#include "VeskMaterialSystemData.h"
#include "VeskMaths.h"
#include "VeskMessages.h"
#include "VeskOpenGLViewer.h"
#include "VeskOpenGLWidget.h"
#include "VeskOrientationOpenGL.h"
#include "VeskSelectableObject.h"
#include "VeskSelectionBevel.h"
#include "VeskSystemData.h"
#include "WidgetTestApp.h"

namespace {

// A TColor holds red in its low byte and blue in its high one, the reverse of a QRgb, so this
// value cannot be compared with a pixel directly; IsPrismColour looks at the channels instead.
constexpr TColor kPrismColour = 0x0000FF;  // red
// White reads the same in either byte order, which is why the tests may compare background pixels
// with it without converting.
constexpr TColor kBackground = 0xFFFFFF;   // white

// A box of faces, 1 x 1 x 1 m about the origin, in one colour.
class TestPrism : public VeskSelectableObjectClass {
 public:
  using VeskSelectableObjectClass::VeskSelectableObjectClass;
  // Half the edge length, so corners at -0.5 and 0.5 give an edge of 1.
  static constexpr float h = 0.5f;

  // Lets the base class do its part first, then adds six faces to the object's own list, which
  // takes ownership of them. UBPrism calls this and then changes the faces it added.
  bool UpdateFacePoints() override {
    VeskSelectableObjectClass::UpdateFacePoints();
    // Corners counter-clockwise seen from outside.
    const TPoint3D c[8] = {MakePoint3D(-h, -h, -h), MakePoint3D(h, -h, -h), MakePoint3D(h, h, -h),
                           MakePoint3D(-h, h, -h),  MakePoint3D(-h, -h, h), MakePoint3D(h, -h, h),
                           MakePoint3D(h, h, h),    MakePoint3D(-h, h, h)};
    // Each row indexes c. The first, 4 5 6 7, runs (-h,-h,h), (h,-h,h), (h,h,h), (-h,h,h):
    // counter-clockwise when seen from +Z. Reversing a row would turn that face's normal inwards.
    const int faces[6][4] = {{4, 5, 6, 7}, {1, 0, 3, 2}, {5, 1, 2, 6}, {0, 4, 7, 3}, {7, 6, 2, 3}, {0, 1, 5, 4}};
    for (const auto& f : faces) {
      auto* face = allFacesList().Add(std::make_unique<VeskFaceClass>(this));
      face->setFaceType(fct_For3D);
      for (int i : f) face->CreateAndAddFacePoint(c[i]);
      // Repeats the first corner to close the outline, so a face has five points: 4, 5, 6, 7 and 4
      // again.
      face->CreateAndAddFacePoint(c[f[0]]);
    }
    return true;
  }
  // Ignores the settings, so the pixel checks do not depend on any material colour.
  TColor GetFaceColor(const TVeskDrawSettings&, const VeskFaceClass*) const override { return kPrismColour; }
  // Spans the same cube as the faces, from corner (-h, h, h) to (h, -h, -h). The zoom test relies
  // on this size when it expects a diagonal of sqrt(3).
  TVeskVolumeF boundingVolume() const override {
    TVeskVolumeF vol;
    vol.Create(-h, h, h, h, -h, -h);
    return vol;
  }
};

// The same box with universal beam faces, coloured as the settings say.
class UBPrism : public TestPrism {
 public:
  using TestPrism::TestPrism;
  bool UpdateFacePoints() override {
    TestPrism::UpdateFacePoints();
    // The list counts from 1, so the loop includes count() itself.
    for (int i = 1; i <= allFacesList().count(); ++i) allFacesList().GetItem(i)->setFaceMaterialType(fmt_UB);
    return true;
  }
  TColor GetFaceColor(const TVeskDrawSettings& settings, const VeskFaceClass* face) const override {
    // Names the grandparent class on purpose: calling TestPrism's version would return the fixed
    // red and bypass the settings.
    return VeskSelectableObjectClass::GetFaceColor(settings, face);
  }
};

// The 3D views need X (Xvfb) for their contexts: none without a display.
QApplication* GLTestApp() {
  // Has to happen before the application object exists, because Qt picks its platform plugin when
  // that is constructed. A platform chosen by the caller is kept.
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "xcb");
  // With xcb and no display Qt would abort the whole test process, so null is returned before any
  // application is made.
  if (qgetenv("QT_QPA_PLATFORM") == "xcb" && qEnvironmentVariableIsEmpty("DISPLAY")) return nullptr;
  return WidgetTestApp();
}

// A macro and not a function, because GTEST_SKIP returns from the function it stands in: it must
// expand directly in SetUp or in a test body.
#define REQUIRE_APP() \
  if (!GLTestApp()) GTEST_SKIP() << "no X display for the 3D view tests"

// Drops the alpha byte, so that an opaque white pixel, 0xFFFFFFFF, compares equal to 0xFFFFFF.
QRgb Rgb(const QImage& image, int x, int y) { return image.pixel(x, y) & 0x00FFFFFF; }

// The prism is red however it is lit: red clearly above green and blue.
bool IsPrismColour(QRgb c) { return qRed(c) > 80 && qGreen(c) < qRed(c) / 3 && qBlue(c) < qRed(c) / 3; }

// Counts by adding each bool as 0 or 1. The tests compare the result with a loose lower bound or
// with zero, since lighting and edge pixels may differ between drivers.
int CountPrismPixels(const QImage& image) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) n += IsPrismColour(Rgb(image, x, y));
  return n;
}

class ViewerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A skip here keeps the test body from running, but TearDown still runs, with the pointers
    // below still empty.
    REQUIRE_APP();
    VeskHeadlessMessages().clear();
    module_ = std::make_unique<TVeskCommonDataModuleUnit>();
    settings_ = std::make_unique<VeskSystemDataClass>(nullptr);
    settings_->systemData.ShowBackground = true;
    settings_->systemData.BackgroundColour = kBackground;
    settings_->systemData.DrawSolid = true;
    frame_ = std::make_unique<TFrameVeskOpenGLViewer>();
    // Fixes the picture coordinates used by the tests: the centre is (200, 150).
    frame_->resize(400, 300);
    frame_->setVeskSystemData(settings_.get());
  }
  // The frame goes first, while the data module, the settings and the prism it was given are still
  // alive. After a skipped SetUp both resets act on empty pointers and do nothing.
  void TearDown() override {
    frame_.reset();
    module_.reset();
  }

  // Shows the frame with the prism fitted into the view; false without a
  // usable OpenGL context.
  bool ShowPrism() {
    frame_->setDrawingObject(&prism_);
    frame_->DoOnShow();
    frame_->show();
    // The context can only be judged once the window is really on screen, so the refresh and the
    // check come after this wait.
    if (!WaitExposed(frame_.get())) return false;
    frame_->Refresh3DView(true);
    // Lets pending paint events run before the caller looks at the view.
    QCoreApplication::processEvents();
    return frame_->oglMain()->HasUsableContext();
  }

  std::unique_ptr<TVeskCommonDataModuleUnit> module_;
  std::unique_ptr<VeskSystemDataClass> settings_;
  TestPrism prism_{nullptr};
  // Declared last so that it is also destroyed first: it holds raw pointers to the prism and the
  // settings.
  std::unique_ptr<TFrameVeskOpenGLViewer> frame_;
};

// Also shows and fits the prism, so a test using it starts with a drawn view. The do/while makes
// it one statement, and the skip leaves the test body it is written in.
#define REQUIRE_GL()                                                               \
  do {                                                                             \
    if (!ShowPrism()) GTEST_SKIP() << "no OpenGL 2.1 context for the 3D view (no display?)"; \
  } while (false)

// ---------------------------------------------------------------------------
// With an OpenGL context

TEST_F(ViewerTest, ThePrismShowsInTheView) {
  REQUIRE_GL();
  const QImage picture = frame_->oglMain()->grabFramebuffer();
  // Stops the test on another size, because the fixed points read next would then mean different
  // places.
  ASSERT_EQ(picture.size(), QSize(400, 300));
  EXPECT_TRUE(IsPrismColour(Rgb(picture, 200, 150))) << std::hex << Rgb(picture, 200, 150);
  EXPECT_EQ(Rgb(picture, 10, 10), kBackground & 0xFFFFFF);
  // The view has 120000 pixels, so 2000 is under 2 percent: this asks for a real area, not an
  // exact outline.
  EXPECT_GT(CountPrismPixels(picture), 2000);
  // The cross follows the main camera once the model was built.
  EXPECT_FALSE(frame_->FrameOrientationOpenGLControl()->reset());
  // The cross shows its three arrows: red X, blue Y, teal Z.
  const QImage cross = frame_->FrameOrientationOpenGLControl()->GL3DOrientationWidget()->grabFramebuffer();
  // The X arrow is the same red as the prism, so its test is reused. Teal is only half bright, 128
  // in green and in blue, hence the lower limit of 60; it cannot count as blue, since 128 is not
  // below 128 / 3.
  int red = 0, blue = 0, teal = 0;
  for (int y = 0; y < cross.height(); ++y)
    for (int x = 0; x < cross.width(); ++x) {
      const QRgb c = Rgb(cross, x, y);
      red += IsPrismColour(c);
      blue += qBlue(c) > 80 && qRed(c) < qBlue(c) / 3 && qGreen(c) < qBlue(c) / 3;
      teal += qGreen(c) > 60 && qBlue(c) > 60 && qRed(c) < qGreen(c) / 3;
    }
  EXPECT_GT(red, 10);
  EXPECT_GT(blue, 10);
  EXPECT_GT(teal, 10);
}

// Every drawing setting comes from the settings record, not the defaults.
TEST(DrawSettingsFrom, TheSettingsRecordFillsEveryDrawingSetting) {
  // Values differ from one setting to the next, so one filled from the wrong source shows up as a
  // mismatch.
  VeskSystemDataClass data(nullptr);
  auto& d = data.systemData;
  d.DrawSolid = false;
  d.DrawTransparent = true;
  d.TransparencyIndex = 0.25;
  d.SelectedColor = 0x123456;
  d.PixelsPerInch = 1.5;
  d.NodeSize = 9;
  d.LabelSize = 11;
  data.systemFont()->setName(QStringLiteral("DejaVu Serif"));
  data.systemFont()->setSize(13);
  auto& m = data.materialSystemData()->materialData;
  m.TimberColor = 0x000101;
  m.UBSteelColor = 0x000202;
  m.UDOConcreteColor = 0x000303;
  m.GlueGapColor = 0x000404;
  const TVeskDrawSettings s = VeskDrawSettingsFrom(&data);
  EXPECT_FALSE(s.DrawSolid);
  EXPECT_TRUE(s.DrawTransparent);
  EXPECT_DOUBLE_EQ(s.TransparencyIndex, 0.25);
  EXPECT_EQ(s.SelectedColor, TColor(0x123456));
  EXPECT_DOUBLE_EQ(s.PixelsPerInch, 1.5);
  EXPECT_DOUBLE_EQ(s.NodeSize, 9);
  EXPECT_DOUBLE_EQ(s.LabelSize, 11);
  EXPECT_EQ(s.SystemFont.family(), QStringLiteral("DejaVu Serif"));
  EXPECT_EQ(s.SystemFont.pointSize(), 13);
  EXPECT_EQ(s.Materials.TimberColor, TColor(0x000101));
  EXPECT_EQ(s.Materials.UBSteelColor, TColor(0x000202));
  EXPECT_EQ(s.Materials.UDOConcreteColor, TColor(0x000303));
  EXPECT_EQ(s.Materials.GlueGapColor, TColor(0x000404));
  // Each material colour is its own setting, none left at black.
  const TVeskDrawSettings fresh = VeskDrawSettingsFrom(&data);
  // Reads the colour record as a plain array, which holds only while it consists of TColor members
  // and nothing else.
  const auto* colours = reinterpret_cast<const TColor*>(&fresh.Materials);
  // The two named colours may be black. Dividing a member's byte offset by the size of a TColor
  // gives its index: with 4-byte colours, offset 8 is index 2.
  for (size_t i = 0; i < sizeof(TVeskMaterialColors) / sizeof(TColor); ++i)
    EXPECT_TRUE(colours[i] != 0 || i == offsetof(TVeskMaterialColors, RFSTimberColor) / sizeof(TColor) ||
                i == offsetof(TVeskMaterialColors, THSteelColor) / sizeof(TColor))
        << i;
}

// An object without a colour of its own draws its faces in their material's
// colour from the settings.
TEST_F(ViewerTest, MaterialFacesTakeTheirColourFromTheSettings) {
  // Gives the beam material the prism's red, so the same pixel tests apply.
  settings_->materialSystemData()->materialData.UBSteelColor = kPrismColour;
  UBPrism beam(nullptr);
  // REQUIRE_GL would put the fixture's prism into the view, so the steps of ShowPrism are repeated
  // here for the beam.
  frame_->setDrawingObject(&beam);
  frame_->DoOnShow();
  frame_->show();
  if (!WaitExposed(frame_.get())) GTEST_SKIP() << "no window";
  frame_->Refresh3DView(true);
  QCoreApplication::processEvents();
  if (!frame_->oglMain()->HasUsableContext()) GTEST_SKIP() << "no OpenGL 2.1 context";
  const QImage picture = frame_->oglMain()->grabFramebuffer();
  EXPECT_TRUE(IsPrismColour(Rgb(picture, 200, 150))) << std::hex << Rgb(picture, 200, 150);
  EXPECT_GT(CountPrismPixels(picture), 2000);
  // The frame outlives this local beam, so it must let go of the pointer before the beam is
  // destroyed.
  frame_->setDrawingObject(nullptr);
}

TEST_F(ViewerTest, SavePictureWritesTheBevelArea) {
  REQUIRE_GL();
  // Shows the bevel, whose rectangle then decides which part of the view is saved.
  frame_->SelectOpenGLMainWindow();
  ASSERT_TRUE(frame_->cbvSelectWindow()->isVisible());
  const QRect bevel = frame_->cbvSelectWindow()->geometry();
  // With m = 30 the bevel keeps 2m = 60 free on each side: 400 - 120 = 280 wide and 300 - 120 =
  // 180 high.
  EXPECT_EQ(bevel, QRect(60, 60, 280, 180));  // m = min(400, 300) / 10

  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("prism.png"));
  ASSERT_TRUE(frame_->SavePictureToFile(file));
  const QImage saved(file);
  ASSERT_FALSE(saved.isNull());
  EXPECT_EQ(saved.size(), bevel.size());
  EXPECT_GT(CountPrismPixels(saved), 2000);
  // The middle of the saved picture, (140, 90), is (200, 150) in the view once the bevel's offset
  // of 60 is added.
  EXPECT_TRUE(IsPrismColour(Rgb(saved, bevel.width() / 2, bevel.height() / 2)));
  // The saved corner is view point (60, 60). Background there shows that neither the bevel's own
  // frame nor the prism got into it.
  EXPECT_EQ(Rgb(saved, 0, 0), kBackground & 0xFFFFFF);

  // Afterwards: tools back, bevel hidden, no selection left on the view.
  EXPECT_FALSE(frame_->cbvSelectWindow()->isVisible());
  EXPECT_TRUE(frame_->FrameOrientationOpenGLControl()->isVisible());
  EXPECT_TRUE(frame_->FrameOpenGLToolBar()->isVisible());
  EXPECT_TRUE(frame_->PanelSavePicture()->isVisible());
  EXPECT_FALSE(frame_->PanelModel()->isVisible());  // outlineModel is clear
  EXPECT_FALSE(frame_->openGLControl().SelectionBevel);

  // Without the bevel the whole view is written.
  const QString whole = dir.filePath(QStringLiteral("whole.JPEG"));
  // The capital extension must be accepted too. JPEG is lossy, so only the size is compared.
  ASSERT_TRUE(frame_->SavePictureToFile(whole));
  EXPECT_EQ(QImage(whole).size(), QSize(400, 300));
}

TEST_F(ViewerTest, AFailedSaveReportsFailureAndRestoresTheTools) {
  REQUIRE_GL();
  // Makes the model switch part of the visible tools; with the flag clear its panel would stay
  // hidden and its return could not be checked.
  frame_->setOutlineModel(true);
  frame_->SelectOpenGLMainWindow();
  EXPECT_FALSE(frame_->SavePictureToFile(QStringLiteral("/nonexistent/folder/prism.png")));
  // Starts from the state the first failed save left behind, and fails on the format instead of
  // the folder.
  EXPECT_FALSE(frame_->SavePictureToFile(QStringLiteral("/tmp/prism.unknownformat")));
  EXPECT_FALSE(QFile::exists(QStringLiteral("/tmp/prism.unknownformat")));
  EXPECT_TRUE(frame_->FrameOpenGLToolBar()->isVisible());
  EXPECT_TRUE(frame_->PanelModel()->isVisible());
  EXPECT_TRUE(frame_->rbSolidModel()->isVisible());
  EXPECT_FALSE(frame_->openGLControl().SelectionBevel);
}

TEST_F(ViewerTest, WithoutAnObjectTheViewAndCrossAreReset) {
  REQUIRE_GL();
  // The prism was already fitted into the view, so zero prism pixels below means it was removed.
  frame_->setDrawingObject(nullptr);
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("nothing.png"));
  EXPECT_FALSE(frame_->SavePictureToFile(file));
  EXPECT_FALSE(QFile::exists(file));
  const QImage picture = frame_->oglMain()->grabFramebuffer();
  EXPECT_EQ(CountPrismPixels(picture), 0);
  EXPECT_TRUE(frame_->FrameOrientationOpenGLControl()->reset());
  EXPECT_TRUE(frame_->openGLControl().Initialize());
  // No picture lists of the view's own that could call an object's list.
  EXPECT_EQ(frame_->openGLControl().NumberOfLists(), 0);
}

TEST_F(ViewerTest, OutlineSwitchSetsTheSettingsAndTheView) {
  REQUIRE_GL();
  frame_->setOutlineModel(true);
  // ShowPrism already ran this with the flag clear; it is run again so that the switch is set up
  // with the flag on.
  frame_->DoOnShow();
  EXPECT_TRUE(frame_->rbSolidModel()->isChecked());
  frame_->rbOutlineModel()->click();
  EXPECT_FALSE(settings_->systemData.DrawSolid);
  // Draws a frame after the click; the view's own flag is compared only after that.
  frame_->oglMain()->grabFramebuffer();
  EXPECT_FALSE(frame_->openGLControl().drawSolid());
  frame_->rbSolidModel()->click();
  EXPECT_TRUE(settings_->systemData.DrawSolid);
  frame_->oglMain()->grabFramebuffer();
  EXPECT_TRUE(frame_->openGLControl().drawSolid());
}

// ---------------------------------------------------------------------------
// Without drawing

TEST_F(ViewerTest, ActionsNeedADrawingObject) {
  TFrameVeskOpenGLToolBar* bar = frame_->FrameOpenGLToolBar();
  EXPECT_FALSE(bar->ActionReset->isEnabled());
  EXPECT_FALSE(bar->ActionSelectWindow->isEnabled());
  frame_->setDrawingObject(&prism_);
  for (QAction* a : {bar->ActionSelect, bar->ActionRotate, bar->ActionInOut, bar->ActionReset,
                     bar->ActionSelectWindow})
    EXPECT_TRUE(a->isEnabled()) << a->objectName().toStdString();
  // Stays disabled even with an object, unlike the five actions above.
  EXPECT_FALSE(bar->ActionTranslate->isEnabled());
}

TEST_F(ViewerTest, BevelIsEnabledOnlyWithoutAMoveMode) {
  frame_->setDrawingObject(&prism_);
  TFrameVeskOpenGLToolBar* bar = frame_->FrameOpenGLToolBar();
  EXPECT_FALSE(frame_->cbvSelectWindow()->isEnabled());  // disabled at creation
  bar->ActionRotate->trigger();
  EXPECT_EQ(frame_->cameraMoveType(), mSpin);
  EXPECT_FALSE(frame_->cbvSelectWindow()->isEnabled());
  bar->ActionSelect->trigger();
  EXPECT_EQ(frame_->cameraMoveType(), mNone);
  EXPECT_TRUE(frame_->cbvSelectWindow()->isEnabled());
  bar->ActionInOut->trigger();
  EXPECT_EQ(frame_->cameraMoveType(), mInOut);
  EXPECT_FALSE(frame_->cbvSelectWindow()->isEnabled());

  bar->ActionSelectWindow->trigger();
  // Uses isHidden because the frame itself was never shown: isVisible would be false for its
  // children either way.
  EXPECT_FALSE(frame_->cbvSelectWindow()->isHidden());
  bar->ActionSelectWindow->trigger();
  EXPECT_TRUE(frame_->cbvSelectWindow()->isHidden());
}

TEST_F(ViewerTest, ZoomMenuMovesTheCameraOfTheView) {
  frame_->setDrawingObject(&prism_);
  frame_->FitViewToObject();
  // The diagonal of a cube with edge 1 is sqrt(1 + 1 + 1), about 1.732.
  EXPECT_NEAR(frame_->objectDiagonal(), std::sqrt(3.0), 1e-6);
  const double before = frame_->openGLControl().Camera().Distance();
  // Minus 20 means 20 percent nearer: a distance of 5 becomes 4.
  frame_->FrameOpenGLToolBar()->SubMenuItemZoomClick(-20);
  EXPECT_NEAR(frame_->openGLControl().Camera().Distance(), before * 0.8, before * 1e-4);
}

TEST_F(ViewerTest, FrameResizePlacesBevelAndPictureButton) {
  frame_->resize(500, 200);
  frame_->FrameResize();  // a hidden frame gets its resize event when shown
  const QWidget* view = frame_->oglMain();
  EXPECT_EQ(view->geometry(), QRect(0, 0, 500, 200));
  // Here m = min(500, 200) / 10 = 20, so the margin is 40: 500 - 80 = 420 and 200 - 80 = 120.
  EXPECT_EQ(frame_->cbvSelectWindow()->geometry(), QRect(40, 40, 420, 120));
  // The button keeps 5 pixels to the right edge: one 30 wide would start at 465.
  EXPECT_EQ(frame_->PanelSavePicture()->pos(), QPoint(500 - frame_->btnPicture()->width() - 5, 4));
}

TEST_F(ViewerTest, EyePointIsKeptForOneRefresh) {
  frame_->setDrawingObject(&prism_);
  TVeskOpenGL other;
  other.Camera().Eye.SetPoint3D(MakePoint3D(0, 0, 20));
  frame_->SetEyePoint(other);
  ASSERT_TRUE(frame_->eyePointSet());
  // Read back from the frame, so the check is that the refresh leaves this eye alone, whatever the
  // frame made of the value handed in.
  const TPoint3D eye = frame_->openGLControl().Camera().Eye.AsPoint3D();
  frame_->Refresh3DView(true);
  EXPECT_FALSE(frame_->eyePointSet());
  EXPECT_EQ(frame_->openGLControl().Camera().Eye.AsPoint3D().Z, eye.Z);
  // The kept eye is used up by now. An eye this far out has to be brought back by the next fit,
  // which X below 50 shows.
  frame_->openGLControl().Camera().Eye.SetPoint3D(MakePoint3D(100, 100, 100));
  frame_->Refresh3DView(true);  // fits again
  EXPECT_LT(frame_->openGLControl().Camera().Eye.AsPoint3D().X, 50.0f);
}

TEST_F(ViewerTest, DoubleClickRaisesOnlyForTheBeamColumnApplication) {
  int raised = 0;
  frame_->onDblClickPicture = [&](TFrameVeskOpenGLViewer* sender) {
    EXPECT_EQ(sender, frame_.get());
    ++raised;
  };
  settings_->setApplicationName(QStringLiteral("VESKbracing"));
  frame_->oglMainDblClick();
  EXPECT_EQ(raised, 0);
  // The odd capitals are deliberate: the name has to match regardless of case.
  settings_->setApplicationName(QStringLiteral("veskCOMP"));
  QMouseEvent click(QEvent::MouseButtonDblClick, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  // sendEvent delivers at once, so the count can be checked on the next line without running the
  // event loop.
  QCoreApplication::sendEvent(frame_->oglMain(), &click);
  EXPECT_EQ(raised, 1);
  // The press that came with the double click is not a drag.
  EXPECT_FALSE(frame_->openGLControl().MouseButtonDown());
}

TEST_F(ViewerTest, ShowSetsSwitchAndBackgroundFromTheSettings) {
  settings_->systemData.DrawSolid = false;
  frame_->DoOnShow();
  // The frame is not shown here, so isVisibleTo asks whether the panel would appear along with it.
  EXPECT_FALSE(frame_->PanelModel()->isVisibleTo(frame_.get()));
  EXPECT_TRUE(frame_->rbOutlineModel()->isChecked());
  EXPECT_FALSE(settings_->systemData.DrawSolid);  // set without firing the switch
  EXPECT_EQ(frame_->openGLControl().BackgroundColour(), kBackground);
  EXPECT_EQ(frame_->FrameOrientationOpenGLControl()->backgroundColour(), kBackground);
  settings_->systemData.ShowBackground = false;
  frame_->RefreshBackgroundColour();
  EXPECT_NE(frame_->openGLControl().BackgroundColour(), kBackground);
}

TEST(OrientationCross, EyeFollowsTheMainCameraDirection) {
  REQUIRE_APP();
  TFrameVeskOrientationOpenGL cross;
  TVeskOpenGL main;
  main.Camera().ViewPoint.SetPoint3D(MakePoint3D(1, 1, 1));
  main.Camera().Eye.SetPoint3D(MakePoint3D(1, 4, 5));  // 3, 4 away: length 5
  main.Camera().UpsideDown = true;
  cross.UpdateCameraParameters(main);
  // A reference, so it also sees the second update below.
  const GLCameraClass& c = cross.GL3DOrientation().Camera();
  EXPECT_NEAR(c.Eye.x(), 0.0, 1e-6);
  // The offset (0, 3, 4) has length 5 and is scaled to length 6: 3 / 5 * 6 = 3.6 and 4 / 5 * 6 =
  // 4.8. Only the direction of the main camera is taken over, not its distance.
  EXPECT_NEAR(c.Eye.y(), 3.6, 1e-5);
  EXPECT_NEAR(c.Eye.z(), 4.8, 1e-5);
  EXPECT_EQ(c.ViewPoint.AsPoint3D().X, 0.0f);
  EXPECT_TRUE(c.UpsideDown);

  // The main eye on its view point: the cross eye at the origin, no NaN.
  main.Camera().Eye.SetPoint3D(MakePoint3D(1, 1, 1));
  // The offset now has length zero, which cannot be normalised by dividing.
  cross.UpdateCameraParameters(main);
  EXPECT_EQ(c.Eye.x(), 0.0f);
  EXPECT_EQ(c.Eye.y(), 0.0f);
  EXPECT_EQ(c.Eye.z(), 0.0f);
}

TEST(OrientationCross, ArrowsAndBackground) {
  REQUIRE_APP();
  TFrameVeskOrientationOpenGL cross;
  EXPECT_EQ(cross.arrowX().color(), TColor(0x0000FF));
  EXPECT_EQ(cross.arrowY().color(), TColor(0xFF0000));
  EXPECT_EQ(cross.arrowZ().color(), TColor(0x808000));
  // Both arrows start out along X: 90 degrees about Z turns that to +Y, and -90 about Y turns it
  // to +Z.
  EXPECT_EQ(cross.arrowY().angles().Z, 90.0f);
  EXPECT_EQ(cross.arrowZ().angles().Y, -90.0f);
  for (const VeskSolidLineClass* a : {&cross.arrowX(), &cross.arrowY(), &cross.arrowZ()})
    EXPECT_EQ(a->lineType(), slt_RightArrow);
  cross.setBackgroundColour(0x123456);
  EXPECT_EQ(cross.GL3DOrientation().BackgroundColour(), TColor(0x123456));
  // Disabled first, so that the reset has something to switch back on.
  cross.GL3DOrientation().setEnabled(false);
  cross.setReset(true);
  EXPECT_TRUE(cross.GL3DOrientation().Enabled());
}

TEST(OpenGLWidget, CursorsAndDragTimerFollowTheView) {
  REQUIRE_APP();
  TVeskOpenGLWidget widget;
  widget.resize(100, 100);
  TVeskOpenGL& view = widget.view();
  view.Camera().setMoveMode(mSpin);
  EXPECT_EQ(widget.cursor().shape(), TVeskOpenGLWidget::CursorShapeFor(crVeskRotate3D));
  view.Camera().setMoveMode(mInOut);
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(50, 50), QPointF(50, 50), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QCoreApplication::sendEvent(&widget, &press);
  EXPECT_TRUE(view.MouseButtonDown());
  EXPECT_TRUE(widget.dragTimer().isActive());
  EXPECT_EQ(widget.dragTimer().interval(), 10);
  // Qt reports the buttons still held after a release, hence NoButton here, while the press above
  // lists the left button.
  QMouseEvent release(QEvent::MouseButtonRelease, QPointF(50, 50), QPointF(50, 50), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QCoreApplication::sendEvent(&widget, &release);
  EXPECT_FALSE(view.MouseButtonDown());
  EXPECT_FALSE(widget.dragTimer().isActive());
  // The override cursor belongs to the whole application; one left behind would carry over into
  // later tests.
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

}  // namespace

// The bar's buttons, the model switch and the picture button share the top
// edge: each shows its icon or a text that fits, and none covers another.
TEST_F(ViewerTest, ToolBarWidgetsDoNotOverlap) {
  REQUIRE_GL();
  frame_->setOutlineModel(true);
  frame_->DoOnShow();
  // Sets one bit per mode: with 3 modes, (1 << 3) - 1 = 7. The last set in the list, 0, stands for
  // a bar without buttons.
  const OpenGLModeTypes all = (1 << NumberOfOpenGLModeTypes) - 1;
  const OpenGLModeTypes sets[] = {all, OpenGLModeBit(mt_Select) | OpenGLModeBit(mt_Spin) | OpenGLModeBit(mt_Reset), 0};
  for (const OpenGLModeTypes modes : sets) {
    SCOPED_TRACE(modes);
    frame_->setListedOpenGLModes(modes);
    QCoreApplication::processEvents();
    TFrameVeskOpenGLToolBar* bar = frame_->FrameOpenGLToolBar();
    std::vector<QRect> taken;
    for (int m = 0; m < NumberOfOpenGLModeTypes; ++m) {
      QToolButton* button = bar->button(OpenGLModeType(m));
      // Visibility has to match the mode's bit exactly, both ways; hidden buttons are then left
      // out of the overlap check.
      ASSERT_EQ(button->isVisibleTo(frame_.get()), (modes & OpenGLModeBit(OpenGLModeType(m))) != 0) << m;
      if (!button->isVisibleTo(frame_.get())) continue;
      SCOPED_TRACE(button->objectName().toStdString());
      EXPECT_FALSE(button->icon().isNull());
      EXPECT_EQ(button->toolButtonStyle(), Qt::ToolButtonIconOnly);
      EXPECT_FALSE(button->toolTip().isEmpty());
      // A button's position is relative to its parent, so it is mapped to the frame to be
      // comparable with the other rectangles.
      taken.push_back(QRect(button->mapTo(frame_.get(), QPoint(0, 0)), button->size()));
      EXPECT_TRUE(QRect(bar->pos(), bar->size()).contains(taken.back())) << taken.back().x();
    }
    // The bar is exactly as wide as its visible buttons: three of them give 3 * ButtonSize, none
    // gives 0.
    EXPECT_EQ(int(taken.size()) * TFrameVeskOpenGLToolBar::ButtonSize, bar->width());
    taken.push_back(frame_->PanelModel()->geometry());
    taken.push_back(QRect(frame_->PanelSavePicture()->mapTo(frame_.get(), QPoint(0, 0)),
                          frame_->PanelSavePicture()->size()));
    // Compares each pair once. Rectangles that merely touch do not intersect, so buttons may stand
    // side by side without a gap.
    for (std::size_t i = 0; i < taken.size(); ++i)
      for (std::size_t j = i + 1; j < taken.size(); ++j)
        EXPECT_FALSE(taken[i].intersects(taken[j])) << i << " and " << j;
    EXPECT_TRUE(frame_->rect().contains(frame_->PanelModel()->geometry()));
  }
  // Where there is room the switch sits beside the bar, whatever its width.
  frame_->resize(600, 300);
  QCoreApplication::processEvents();
  // The last pass left no buttons and so a bar of width 0, which puts the switch at x = 4.
  EXPECT_EQ(frame_->PanelModel()->pos(), QPoint(frame_->FrameOpenGLToolBar()->width() + 4, 0));
}
