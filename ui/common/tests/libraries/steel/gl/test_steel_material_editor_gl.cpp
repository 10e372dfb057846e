// The steel material editor on X (Xvfb): a user square tube calculated and
// shown in the 2D and the 3D preview.
#include <QTest>

#include "EventWaits.h"
#include "SteelEditorTestSupport.h"
#include "SteelData.h"
#include "VeskOpenGLViewer.h"
#include "VeskOpenGLWidget.h"
#include "VeskOutlineView.h"
#include "VeskTextUtils.h"

namespace {

using F = VeskSteelField;

// Runs the editor against a real display, as the 3D view needs one, and adds a pixel count that
// tells a drawn preview from a blank one.
class SteelEditorOnXTest : public SteelMaterialEditorTest {
 protected:
  // The skip returns before the base class sets anything up, and a skip in SetUp also keeps the
  // test body from running.
  void SetUp() override {
    if (qgetenv("QT_QPA_PLATFORM") == "xcb" && qEnvironmentVariableIsEmpty("DISPLAY"))
      GTEST_SKIP() << "no X display for the 3D view";
    SteelMaterialEditorTest::SetUp();
  }
  // Counts the pixels that differ from the top left one, which is taken as the background. The
  // mask drops the alpha byte, so colour alone decides; a picture of one colour gives 0.
  static int Inked(const QImage& picture) {
    int inked = 0;
    const QRgb ground = picture.pixel(0, 0) & 0xFFFFFF;
    for (int y = 0; y < picture.height(); ++y)
      for (int x = 0; x < picture.width(); ++x) inked += (picture.pixel(x, y) & 0xFFFFFF) != ground ? 1 : 0;
    return inked;
  }
};

}  // namespace

TEST_F(SteelEditorOnXTest, AUserTubeIsCalculatedAndPreviewedIn2DAnd3D) {
  settings.systemData.Draw2D = true;
  auto d = Open(JobLibraries(), true);
  d->show();
  ASSERT_TRUE(WaitExposed(d.get()));
  AddMaterial(*d, QStringLiteral("User SHS"), SHS, QStringLiteral("100x100x5"));
  Type(*d, F::Depth, QStringLiteral("100"));
  Type(*d, F::FlangeThk, QStringLiteral("5"));
  Type(*d, F::Density, QStringLiteral("7850"));
  CommitGrade(*d, 0, 1, QStringLiteral("C450"));
  CommitGrade(*d, 1, 1, QStringLiteral("450"));
  d->btnCalculate->click();
  // A = 100^2 - 90^2 - (4 - pi)(12.5^2 - 7.5^2) = 1814.2 mm2 (published 1810).
  EXPECT_NEAR(d->materialSize->csa(), 1814.16, 0.05);
  // 1814.16 mm2 is 0.00181416 m2, and times 7850 kg/m3 that makes 14.241 kg/m.
  EXPECT_EQ(FormatFloatDecimals(2, 2, d->materialSize->mass(), 0), QStringLiteral("14.24"));
  QCoreApplication::processEvents();
  ASSERT_TRUE(d->previewData());
  EXPECT_TRUE(d->pbCrossSection->isVisible());
  EXPECT_EQ(d->MenuItemDraw2D3D->text(), QStringLiteral("Draw 3D"));
  EXPECT_GT(Inked(d->pbCrossSection->grab().toImage()), 500) << "the tube draws in 2D";
  SaveReviewShot(d.get(), "steel_material_editor_2d_x");
  d->ToggleDraw2D();
  QCoreApplication::processEvents();
  EXPECT_FALSE(settings.systemData.Draw2D);
  ASSERT_TRUE(d->OpenGL3DView);
  EXPECT_FALSE(d->pbCrossSection->isVisible());
  EXPECT_EQ(d->MenuItemDraw2D3D->text(), QStringLiteral("Draw 2D"));
  // The skip stands this late so that the 2D drawing and the switch to 3D are still checked on a
  // machine without a usable context.
  if (!d->OpenGL3DView->oglMain()->HasUsableContext()) GTEST_SKIP() << "no OpenGL 2.1 context";
  d->OpenGL3DView->Refresh3DView(true);
  EXPECT_GT(Inked(d->OpenGL3DView->oglMain()->grabFramebuffer()), 500) << "the tube draws in 3D";
  SaveReviewShot(d.get(), "steel_material_editor_3d");
  d->btnCancel->click();
}
