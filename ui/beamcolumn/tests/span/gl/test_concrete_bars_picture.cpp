// A reinforced concrete beam of two spans in the 3D viewer frame on X
// (Xvfb), drawn as the member's 3D scene draws it with the user's settings:
// solid, and seen through to its eight bars.
#include "engine/driver/ConcreteBeamBuild.h"
#include "SpanViewerPictureTest.h"
#include "VeskCompModel.h"
#include "VeskMaterialSystemData.h"

namespace concrete_bars_picture_test {

constexpr TColor kGrey = 0xB0B0B0;
constexpr TColor kRed = 0x0000FF;  // blue, green, red from the low byte up

class ConcreteBarsPictureTest : public span_viewer_picture_test::SpanViewerPictureTest {
 protected:
  void SetUp() override {
    SpanViewerPictureTest::SetUp();
    if (IsSkipped()) return;
    auto& colours = settings->materialSystemData()->materialData;
    colours.MSFConcreteColor = kGrey;
    colours.RBSteelColor = kRed;
  }
  void TearDown() override {
    frame.reset();
    scene.reset();
    SpanViewerPictureTest::TearDown();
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
  std::unique_ptr<VeskCompModelClass> scene;
};

TEST_F(ConcreteBarsPictureTest, TheBeamIsSeenThroughToItsBarsOnlyWhenAsked) {
  concrete_beam_build::AddPrecastSection(job);
  concrete_beam_build::AddN20Bars(job);
  auto m = Beam({0, 3000, 7000});
  concrete_beam_build::ChoosePrecastMaterial(*m->materialData());
  concrete_beam_build::ReinforceConcreteSection(*m->materialData());
  const QString dir = ScreenshotDir();
  int red[2] = {0, 0};
  for (bool through : {false, true}) {
    SCOPED_TRACE(through ? "seen through" : "solid");
    settings->systemData.DrawTransparent = through;
    scene = std::make_unique<VeskCompModelClass>(&job);
    scene->Update3DDrawingData(m.get(), settings.get());
    VeskCompMemberClass* shown = scene->GetCompMember(1);
    shown->UpdateDrawingPoints();
    if (const QString why = ShowInViewer(shown); !why.isEmpty()) GTEST_SKIP() << why.toStdString();
    // From the side as fitted, then turned towards the beam's end and looked
    // at from above, so that the four bars of each row stand apart.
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
