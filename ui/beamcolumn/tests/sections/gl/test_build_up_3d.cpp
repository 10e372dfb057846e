// The steel build-up dialog's drawing on X (Xvfb): a 310UB40.4 with a
// flat under it, in the paint box and, through the drawing's menu, in the
// 3D view.
#include <QAction>
#include <QStackedWidget>
#include <QTest>

#include "EventWaits.h"
#include "MemberSpanSteelData.h"
#include "SpanEndsTestSupport.h"
#include "VeskCompPaintBoxView.h"
#include "VeskCompSteelSectionBuildUpEditor.h"
#include "VeskOpenGLViewer.h"
#include "VeskOpenGLWidget.h"
#include "WidgetTestApp.h"

namespace build_up_gl_test {

using span_ends_test::SpanEndsFixture;

// Opens the steel build-up dialog on a 6000 mm span, adds a flat and counts pixels that are not
// white, first in the paint box and then in the 3D framebuffer. The fixture makes the background
// white and the drawing solid, so a pixel of another colour counts as drawn. The case switches the
// view through the menu action and ends by checking that the Draw2D setting outlives the rejected
// dialog. Without a display, an exposed window or a usable context it skips.
constexpr TColor kWhite = 0xFFFFFF;

class BuildUp3DTest : public SpanEndsFixture {
 protected:
  void SetUp() override {
    // The skip comes before the base SetUp, so no job is built when xcb has no display to connect
    // to.
    if (qgetenv("QT_QPA_PLATFORM") == "xcb" && qEnvironmentVariableIsEmpty("DISPLAY"))
      GTEST_SKIP() << "no X display for the 3D view";
    SpanEndsFixture::SetUp();
    Settings()->systemData.BackgroundColour = kWhite;
    Settings()->systemData.ShowBackground = true;
    Settings()->systemData.DrawSolid = true;
    MakeB1(QStringLiteral("6000"), smt_Steel);
    UseSteelSize(QStringLiteral("310UB40.4"));
    Settled();
  }
  static int Inked(const QImage& picture) {
    int inked = 0;
    // The mask drops the alpha byte, so 0xFFFFFFFF counts as white.
    for (int y = 0; y < picture.height(); ++y)
      for (int x = 0; x < picture.width(); ++x) inked += (picture.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF ? 1 : 0;
    return inked;
  }
};

TEST_F(BuildUp3DTest, TheBuildUpDrawsIn2DAndIn3DAndTheChoiceStays) {
  TFormVeskCompSteelSectionBuildUpEditor d;
  Open(d);
  d.btnAddFlat->click();
  MemberSpanMSFlatSteelDataClass* flat = d.steelData->GetMSFlatSteelData(1);
  flat->setB(200);
  flat->setY(-20);
  d.Redraw();
  if (!WaitExposed(&d)) GTEST_SKIP() << "no window";
  QApplication::processEvents();
  EXPECT_GT(Inked(d.pbCrossSection->grab().toImage()), 200);
  SaveReviewShot(&d, "steel_build_up_2d_x");
  EXPECT_EQ(d.OpenGL3DView, nullptr) << "no 3D view until 3D is shown";
  d.MenuItemDraw2D3D->trigger();
  QApplication::processEvents();
  ASSERT_NE(d.OpenGL3DView, nullptr);
  EXPECT_EQ(d.PanelDrawing->currentIndex(), 1);
  EXPECT_EQ(d.MenuItemDraw2D3D->text(), QStringLiteral("Draw 2D"));
  EXPECT_FALSE(Settings()->systemData.Draw2D);
  // The view object exists even without a usable context, so the checks above still hold there;
  // the pixel count needs one.
  if (!d.OpenGL3DView->oglMain()->HasUsableContext()) GTEST_SKIP() << "no OpenGL 2.1 context";
  d.OpenGL3DView->Refresh3DView(true);
  const QImage solid = d.OpenGL3DView->oglMain()->grabFramebuffer();
  EXPECT_GT(Inked(solid), 500) << "the section renders over the background";
  solid.save(qEnvironmentVariable("ZURI_SCREENSHOT_DIR", QStringLiteral("/tmp")) + QStringLiteral("/steel_build_up_3d.png"));
  SaveReviewShot(&d, "steel_build_up_3d_dialog");
  d.reject();
  // Draw2D stays as the dialog left it.
  EXPECT_FALSE(Settings()->systemData.Draw2D);
}

}  // namespace build_up_gl_test
