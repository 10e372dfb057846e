// The span material frame's preview on X (Xvfb): B4's two 90 x 45 MGP10
// pieces side by side in the paint box and in the 3D viewer frame.
#include <QTest>

#include "EventWaits.h"
#include "MemberSpanTimberData.h"
#include "VeskColor.h"
#include "SpanMaterialFrameTestSupport.h"
#include "VeskCompPaintBoxView.h"
#include "VeskOpenGLViewer.h"
#include "VeskOpenGLWidget.h"
#include "WidgetTestApp.h"

namespace span_material_gl_test {

using span_material_test::Choose;
using span_material_test::Enter;
using span_material_test::SpanMaterialFrameFixture;

constexpr TColor kWhite = 0xFFFFFF;

class SpanMaterialPreviewTest : public SpanMaterialFrameFixture {
 protected:
  void SetUp() override {
    if (qgetenv("QT_QPA_PLATFORM") == "xcb" && qEnvironmentVariableIsEmpty("DISPLAY"))
      GTEST_SKIP() << "no X display for the 3D view";
    SpanMaterialFrameFixture::SetUp();
    Settings()->systemData.BackgroundColour = kWhite;
    Settings()->systemData.ShowBackground = true;
    Settings()->systemData.DrawSolid = true;
  }
  // B4 chosen in the frame as the user does.
  VeskCompMemberClass* ChooseB4() {
    VeskCompMemberClass* b4 = AddSpanMark(QStringLiteral("B4"));
    TFrameVeskCompMemberSpanMaterialEditor& f = Frame();
    Choose(f.cbMaterialList, QStringLiteral("MGP Pine"));
    Choose(f.cbTimberDepth, QStringLiteral("90"));
    Choose(f.cbTimberWidth, QStringLiteral("45"));
    Choose(f.cbTimberGrade, QStringLiteral("MGP10"));
    Enter(f.sebTimberNumberOf);
    f.sebTimberNumberOf->stepUp();
    Leave(f.sebTimberNumberOf);
    Settle();
    return b4;
  }
  static int Inked(const QImage& picture) {
    int inked = 0;
    for (int y = 0; y < picture.height(); ++y)
      for (int x = 0; x < picture.width(); ++x) inked += (picture.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF ? 1 : 0;
    return inked;
  }
};

TEST_F(SpanMaterialPreviewTest, TwoPiecesSideBySideIn2DAndIn3D) {
  VeskCompMemberClass* b4 = ChooseB4();
  TFrameVeskCompMemberSpanMaterialEditor& f = Frame();
  ASSERT_EQ(TimberOf(b4)->numberOf(), 2);
  if (!WaitExposed(&f)) GTEST_SKIP() << "no window";
  // 2D: the paint box shows the section.
  ASSERT_TRUE(f.Panel2D->isVisible());
  EXPECT_EQ(f.OpenGL3DView, nullptr);  // no 3D view until 3D is shown
  QApplication::processEvents();
  const QImage flat = f.pbCrossSection->grab().toImage();
  EXPECT_GT(Inked(flat), 200) << "the pieces draw over the background";
  SaveReviewShot(&f, "span_material_frame_2d");

  // 3D through the preview menu.
  f.MenuItemDraw2D3D->trigger();
  QApplication::processEvents();
  ASSERT_TRUE(f.Panel3D->isVisible());
  ASSERT_NE(f.OpenGL3DView, nullptr);
  EXPECT_EQ(f.MenuItemDraw2D3D->text(), QStringLiteral("Draw 2D"));
  EXPECT_EQ(f.OpenGL3DView->drawingObject(), b4->GetMemberSpan(1)->materialData()->currentData());
  if (!f.OpenGL3DView->oglMain()->HasUsableContext()) GTEST_SKIP() << "no OpenGL 2.1 context";
  f.OpenGL3DView->Refresh3DView(true);
  const QImage solid = f.OpenGL3DView->oglMain()->grabFramebuffer();
  EXPECT_GT(Inked(solid), 500) << "the pieces render over the background";
  solid.save(qEnvironmentVariable("ZURI_SCREENSHOT_DIR", QStringLiteral("/tmp")) +
             QStringLiteral("/span_material_3d_section.png"));
  SaveReviewShot(&f, "span_material_frame_3d");
}

// A span whose section is not chosen has nothing to preview: the preview is
// an empty panel (the window's colour within a frame, the paint box or 3D
// view hidden), never a panel painted in the drawings' background colour;
// the section chosen, the preview shows on that colour.
TEST_F(SpanMaterialPreviewTest, APreviewWithNothingToShowIsAnEmptyPanel) {
  Settings()->systemData.BackgroundColour = 0xFFFF80;  // the light cyan a new user has
  const QColor cyan = TColorToQColor(Settings()->systemData.BackgroundColour);
  VeskCompMemberClass* b4 = AddSpanMark(QStringLiteral("B4"));
  MemberSpanTimberDataClass* t = TimberOf(b4);
  t->timberData.TimberMaterialName.Assign(QString());
  t->FixUp();
  TFrameVeskCompMemberSpanMaterialEditor& f = Frame();
  if (!WaitExposed(&f)) GTEST_SKIP() << "no window";
  Settle();
  ASSERT_TRUE(f.Panel2D->isVisible());
  EXPECT_FALSE(f.pbCrossSection->isVisible());
  EXPECT_NE(f.Panel2D->frameShape(), QFrame::NoFrame);
  const QImage empty = f.Panel2D->grab().toImage();
  EXPECT_NE(empty.pixelColor(empty.rect().center()), cyan);
  SaveReviewShot(&f, "span_material_frame_empty_2d");
  f.MenuItemDraw2D3D->trigger();
  QApplication::processEvents();
  ASSERT_TRUE(f.Panel3D->isVisible());
  EXPECT_TRUE(!f.OpenGL3DView || !f.OpenGL3DView->isVisible());
  EXPECT_NE(f.Panel3D->frameShape(), QFrame::NoFrame);
  f.MenuItemDraw2D3D->trigger();
  QApplication::processEvents();

  Choose(f.cbMaterialList, QStringLiteral("MGP Pine"));
  Choose(f.cbTimberDepth, QStringLiteral("90"));
  Choose(f.cbTimberWidth, QStringLiteral("45"));
  Choose(f.cbTimberGrade, QStringLiteral("MGP10"));
  Settle();
  EXPECT_TRUE(f.pbCrossSection->isVisible());
  EXPECT_EQ(f.Panel2D->frameShape(), QFrame::NoFrame);
  EXPECT_EQ(f.Panel2D->palette().color(QPalette::Window), cyan);
  QApplication::processEvents();
  const QImage drawn = f.pbCrossSection->grab().toImage();
  int lines = 0;
  for (int y = 0; y < drawn.height(); ++y)
    for (int x = 0; x < drawn.width(); ++x) lines += drawn.pixelColor(x, y) != cyan ? 1 : 0;
  EXPECT_GT(lines, 200) << "the section drawn to the box's size";
  SaveReviewShot(&f, "span_material_frame_chosen_2d");
}

}  // namespace span_material_gl_test
