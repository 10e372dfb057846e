// Pictures of joints in 3D, rendered offscreen with Mesa (an X display is
// needed: xvfb-run) and saved for review; without a display the test is
// skipped.
#include <QDir>
#include <QGuiApplication>
#include <QImage>

#include "../../../graphics/tests/OffscreenGLTarget.h"
#include "../design/DesignTestSupport.h"
#include "ElementTestSupport.h"
#include "VeskOpenGL.h"
#include "VeskSystemData.h"

using namespace connection_test;

namespace {

QGuiApplication* PictureApplication() {
  if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return app;
  if (QCoreApplication::instance()) return nullptr;
  static int argc = 1;
  static char name[] = "connection_tests";
  static char* argv[] = {name, nullptr};
  static QGuiApplication* app = new QGuiApplication(argc, argv);  // lives for the process
  return app;
}

class JointPicturesTest : public JointDesignTest {
 protected:
  static constexpr int kSize = 600;
  void SetUp() override {
    JointDesignTest::SetUp();
    if (!PictureApplication()) GTEST_SKIP() << "no GUI application";
    if (const QString why = target.Open(kSize); !why.isEmpty()) GTEST_SKIP() << why.toStdString();
    view.Resize(kSize, kSize);
  }
  void TearDown() override {
    target.Close();
    JointDesignTest::TearDown();
  }
  // Renders the member and saves the picture; the share of pixels that are
  // not background.
  double Render(const char* name) {
    member.setValidToDraw3D(true);
    member.SetToRedraw();
    // The program's settings: the material colours of the sections.
    const ZoziRuvururSystemDataClass* connect = system.connectSystemData();
    view.OnMakeModel = [&](int, int&, int&) { member.BuildMemberOpenGL(view, connect); };
    // The joint end: half a metre round the column top.
    view.SetViewingPositionForVolume(TVeskVolumeF{}.Create(-0.6f, 0.6f, 0.4f, 0.8f, -0.8f, -0.4f));
    view.Paint();
    const QImage image = target.fbo->toImage();
    const QString dir = QDir::temp().filePath(QStringLiteral("zuri_joint_3d"));
    QDir().mkpath(dir);
    EXPECT_TRUE(image.save(QDir(dir).filePath(QLatin1String(name) + QStringLiteral(".png"))));
    const QRgb background = image.pixel(0, 0);
    int inked = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) inked += image.pixel(x, y) != background;
    return double(inked) / (image.width() * image.height());
  }
  VeskSystemDataClass system{nullptr};
  offscreen_gl::OffscreenGLTarget target;
  TVeskOpenGL view;
};

}  // namespace

TEST_F(JointPicturesTest, TheKneeAndTheWeldedFlangeJointAreRenderedForReview) {
  member.columnSteelData()->setColumnLength(3000);
  ZoziRuvururJointClass* knee = AddC1Knee(member, &settings);
  EXPECT_GT(Render("C1_knee"), 0.02);
  member.RemoveConnectJoint(knee);

  J2();
  EXPECT_GT(Render("J2"), 0.02);
}
