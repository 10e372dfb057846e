// A reinforced concrete beam of two spans in the 3D viewer frame on X
// (Xvfb), drawn as the member's 3D scene draws it with the user's settings:
// solid, and seen through to its eight bars.
#include <QTest>

#include "engine/driver/ConcreteBeamBuild.h"
#include "VeskCommonDataModule.h"
#include "VeskCompModel.h"
#include "VeskMaterialSystemData.h"
#include "VeskOpenGLViewer.h"
#include "VeskOpenGLWidget.h"
#include "VeskSystemData.h"
#include "WidgetTestApp.h"
#include "member/display/MemberDisplayTestSupport.h"

namespace concrete_bars_picture_test {

constexpr TColor kWhite = 0xFFFFFF;
constexpr TColor kGrey = 0xB0B0B0;
constexpr TColor kRed = 0x0000FF;  // blue, green, red from the low byte up

class ConcreteBarsPictureTest : public member_display_test::MemberDisplayTest {
 protected:
  void SetUp() override {
    if (qgetenv("QT_QPA_PLATFORM") == "xcb" && qEnvironmentVariableIsEmpty("DISPLAY"))
      GTEST_SKIP() << "no X display for the 3D view";
    WidgetTestApp();
    MemberDisplayTest::SetUp();
    module = std::make_unique<TVeskCommonDataModuleUnit>();
    settings = std::make_unique<VeskSystemDataClass>(nullptr);
    settings->systemData.ShowBackground = true;
    settings->systemData.BackgroundColour = kWhite;
    settings->systemData.DrawSolid = true;
    auto& colours = settings->materialSystemData()->materialData;
    colours.MSFConcreteColor = kGrey;
    colours.RBSteelColor = kRed;
  }
  void TearDown() override {
    frame.reset();
    scene.reset();
    module.reset();
    MemberDisplayTest::TearDown();
  }
  // Red-dominated pixels: the bars, seen directly or through the concrete.
  static int RedPixels(const QImage& picture) {
    int red = 0;
    for (int y = 0; y < picture.height(); ++y)
      for (int x = 0; x < picture.width(); ++x) {
        const QRgb c = picture.pixel(x, y);
        red += qRed(c) > 60 && qRed(c) > 2 * qGreen(c) && qRed(c) > 2 * qBlue(c);
      }
    return red;
  }
  std::unique_ptr<TVeskCommonDataModuleUnit> module;
  std::unique_ptr<VeskSystemDataClass> settings;
  std::unique_ptr<VeskCompModelClass> scene;
  std::unique_ptr<TFrameVeskOpenGLViewer> frame;
};

TEST_F(ConcreteBarsPictureTest, TheBeamIsSeenThroughToItsBarsOnlyWhenAsked) {
  concrete_beam_build::AddPrecastSection(job);
  concrete_beam_build::AddN20Bars(job);
  auto m = Beam({0, 3000, 7000});
  concrete_beam_build::ChoosePrecastMaterial(*m->materialData());
  concrete_beam_build::ReinforceConcreteSection(*m->materialData());
  const QString dir = qEnvironmentVariable("ZURI_SCREENSHOT_DIR", QStringLiteral("/tmp"));
  int red[2] = {0, 0};
  for (bool through : {false, true}) {
    SCOPED_TRACE(through ? "seen through" : "solid");
    settings->systemData.DrawTransparent = through;
    scene = std::make_unique<VeskCompModelClass>(&job);
    scene->Update3DDrawingData(m.get(), settings.get());
    VeskCompMemberClass* shown = scene->GetCompMember(1);
    shown->UpdateDrawingPoints();
    frame = std::make_unique<TFrameVeskOpenGLViewer>();
    frame->resize(1100, 500);
    frame->setVeskSystemData(settings.get());
    frame->setDrawingObject(shown);
    frame->DoOnShow();
    frame->show();
    if (!QTest::qWaitForWindowExposed(frame.get())) GTEST_SKIP() << "no window";
    if (!frame->oglMain()->HasUsableContext()) GTEST_SKIP() << "no OpenGL 2.1 context";
    // From the side as fitted, then turned towards the beam's end and looked
    // at from above, so that the four bars of each row stand apart.
    frame->Refresh3DView(true);
    QCoreApplication::processEvents();
    for (const char* view : {"side", "end"}) {
      const QImage picture = frame->oglMain()->grabFramebuffer();
      red[through] += RedPixels(picture);
      picture.save(dir + QStringLiteral("/concrete_bars_%1_%2.png")
                             .arg(through ? QStringLiteral("seen_through") : QStringLiteral("solid"),
                                  QLatin1String(view)));
      frame->oglMain()->view().TurnCamera(80, false);
      frame->oglMain()->view().TurnCamera(-60, true);
    }
    // The window shows what the picture holds: a see-through face leaves
    // the picture opaque, so the window does not blend it with its own
    // background.
    if (through) EXPECT_GT(RedPixels(frame->grab().toImage()), 1000) << "the window shows the bars";
    SaveReviewShot(frame.get(), through ? "concrete_bars_seen_through_viewer" : "concrete_bars_solid_viewer");
  }
  EXPECT_LT(red[false], 50) << "solid concrete hides its bars";
  EXPECT_GT(red[true], 2000) << "seen through, the bars show";
}

}  // namespace concrete_bars_picture_test
