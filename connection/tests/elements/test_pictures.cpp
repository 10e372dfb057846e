// Pictures of joints in 3D, rendered offscreen with Mesa (an X display is
// needed: xvfb-run) and saved for review; without a display the test is
// skipped.
#include <QDir>
#include <QGuiApplication>
#include <QImage>

#include "../../../graphics/tests/OffscreenGLTarget.h"
#include "../design/DesignTestSupport.h"
#include "CleatSteelData.h"
#include "ElementTestSupport.h"
#include "JointStiffenerElement.h"
#include "StiffenerData.h"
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
  double Render(const char* name, TVeskVolumeF where = TVeskVolumeF{}.Create(-0.6f, 0.6f, 0.4f, 0.8f, -0.8f, -0.4f)) {
    member.setValidToDraw3D(true);
    member.SetToRedraw();
    // The program's settings: the material colours of the sections.
    const ZoziRuvururSystemDataClass* connect = system.connectSystemData();
    view.OnMakeModel = [&](int, int&, int&) { member.BuildMemberOpenGL(view, connect); };
    // The joint end: half a metre round the column top.
    view.SetViewingPositionForVolume(where);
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

TEST_F(JointPicturesTest, BoltsPlatesAndCleatsAreRenderedForReview) {
  member.columnSteelData()->setColumnLength(3000);
  // The connection module's red bolts stand out from the blue sections.
  system.setApplicationName(QStringLiteral("ZOZIruvurur"));
  system.connectSystemData()->connectData.BoltColor = 0x0000FF;
  // J1: four bolts at the top, two at the bottom, through the end plate's
  // holes, with their nuts behind the column flange.
  ZoziRuvururJointClass* j1 = J1();
  EXPECT_GT(Render("J1_bolts", TVeskVolumeF{}.Create(-0.4f, 0.3f, 0.3f, 0.3f, -0.4f, -0.3f)), 0.02);
  member.RemoveConnectJoint(j1);

  // A cleat on either side of the rafter web, bolted to the column web.
  ZoziRuvururJointClass* web = AddJoint(jt_Web, ct_Cleat, pt_Top);
  web->rafterSteelData()->setMaterialMSGName(QStringLiteral("Universal Beams, 310UB40.4, 300"));
  web->cleatSteelData()->setMaterialMSGName(QStringLiteral("Equal Angles, 90x90x8EA, 300"));
  web->cleatSteelData()->setCleatLength(200);
  web->cleatSteelData()->setApplyLeftSide(true);
  web->cleatSteelData()->setApplyRightSide(true);
  ChooseM20(web->boltTopData());
  ChooseM20(web->boltBottomData());
  web->CalculateGeometry(&settings);
  EXPECT_GT(Render("web_cleat", TVeskVolumeF{}.Create(-0.4f, 0.3f, 0.3f, 0.3f, -0.4f, -0.3f)), 0.02);
  // The cleats and their bolts inside the column, without the column.
  system.connectSystemData()->connectData.ShowColumn = false;
  EXPECT_GT(Render("web_cleat_no_column", TVeskVolumeF{}.Create(-0.3f, 0.1f, 0.2f, 0.2f, -0.3f, -0.2f)), 0.02);
  system.connectSystemData()->connectData.ShowColumn = true;
  member.RemoveConnectJoint(web);

  // A round base plate under a CHS column, four bolts on a 200 pitch circle.
  SetColumn("Circular Hollow Sections, 168.3x7.1CHS, 300");
  ZoziRuvururJointClass* base = AddJoint(jt_Simple, ct_EndPlate, pt_Bottom);
  ChooseM20(base->boltTopData());
  base->columnEndPlateData()->setPlateShape(pst_Circle);
  base->columnEndPlateData()->setDiameter(300);
  base->columnEndPlateData()->setThickness(20);
  base->boltTopData()->setNumberOf(4);
  base->boltTopData()->setPitchCircleDiameter(200);
  base->CalculateGeometry(&settings);
  EXPECT_GT(Render("circular_base_plate", TVeskVolumeF{}.Create(-0.4f, -2.7f, 0.3f, 0.4f, -3.2f, -0.3f)), 0.02);
}


TEST_F(JointPicturesTest, AWeldedEndPlateAndADiagonalStiffenerAreRenderedForReview) {
  member.columnSteelData()->setColumnLength(3000);
  system.setApplicationName(QStringLiteral("ZOZIruvurur"));
  // J1's end plate welded to the column flange along its sides and ends.
  ZoziRuvururJointClass* j1 = J1();
  j1->rafterEndPlateData()->setWeldToColumn(true);
  j1->rafterEndPlateData()->setWeldEndToColumn(true);
  // A weld as large as the plate is thick shows its orientation: its legs
  // lie on the column face and along the plate's edge up to the plate's
  // rafter face.
  Weld(j1->rafterEndPlateData()->weldData(), 20);
  const TVeskVolumeF near = TVeskVolumeF{}.Create(-0.4f, 0.3f, 0.3f, 0.3f, -0.4f, -0.3f);
  EXPECT_GT(Render("J1_welded_end_plate", near), 0.02);
  system.connectSystemData()->connectData.ShowColumn = false;
  EXPECT_GT(Render("J1_welded_end_plate_no_column", near), 0.02);
  system.connectSystemData()->connectData.ShowColumn = true;
  j1->rafterEndPlateData()->setWeldToColumn(false);
  // The web panel with top, bottom and diagonal stiffeners.
  StiffenerDataClass* s = j1->stiffenerData();
  s->setPlateThickness(12);
  s->setPlateDepth(100);
  s->setApplyTopWeb(true);
  s->setApplyBottomWeb(true);
  s->setApplyDiagonalWeb(true);
  ASSERT_TRUE(s->diagonalElement() != nullptr);
  EXPECT_GT(Render("J1_diagonal_stiffener", near), 0.02);
  EXPECT_TRUE(s->diagonalElement()->found());
}
