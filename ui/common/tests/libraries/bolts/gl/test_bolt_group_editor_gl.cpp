// The bolt group editor on X (Xvfb): the current bolt drawn as a side view
// and in the 3D view, which follows a change of length.
#include <QTest>

#include "../BoltEditorTestSupport.h"
#include "EventWaits.h"
#include "VeskBoltGroupEditor.h"
#include "VeskOpenGLViewer.h"
#include "VeskOpenGLWidget.h"
#include "VeskPaintBoxView.h"

namespace {

// White, the value Inked takes for blank paper, so that the background does not count as drawing.
constexpr TColor kBoltBackground = 0xFFFFFF;

class BoltGroupEditorOnXTest : public BoltEditorTest {
 protected:
  void SetUp() override {
    // Runs before the base SetUp, so a skipped test creates neither the application nor the
    // library.
    if (qgetenv("QT_QPA_PLATFORM") == "xcb" && qEnvironmentVariableIsEmpty("DISPLAY"))
      GTEST_SKIP() << "no X display for the 3D view";
    BoltEditorTest::SetUp();
  }
  static int Inked(const QImage& picture) {
    int inked = 0;
    // The mask drops the alpha byte: an opaque white pixel 0xFFFFFFFF becomes 0xFFFFFF and adds
    // nothing, while a pixel with another colour adds 1.
    for (int y = 0; y < picture.height(); ++y)
      for (int x = 0; x < picture.width(); ++x) inked += (picture.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF ? 1 : 0;
    return inked;
  }
};

TEST_F(BoltGroupEditorOnXTest, TheCurrentBoltIsDrawnIn2DAnd3D) {
  settings.systemData.Draw2D = true;
  settings.systemData.BackgroundColour = kBoltBackground;
  auto d = std::make_unique<TFormVeskBoltGroupEditor>();
  d->boltCollection = &bolts;
  d->InitialiseData(nullptr, nullptr, &settings);
  d->show();
  if (!WaitExposed(d.get())) GTEST_SKIP() << "no window";
  // The 30 mm length.
  d->StringGrid->setCurrentCell(2, 1);
  // Row 2 holds the third length, 30, and making it current has to change the bolt's length in use
  // before the picture is taken.
  QCoreApplication::processEvents();
  EXPECT_EQ(m20->actualLength(), 30);
  const int side = Inked(d->pbCrossSection->grab().toImage());
  EXPECT_GT(side, 2000) << "the side view draws head, shank, thread and nut";
  SaveReviewShot(d.get(), "bolt_group_editor_2d");
  d->ToggleDraw2D();
  QCoreApplication::processEvents();
  ASSERT_TRUE(d->OpenGL3DView);
  EXPECT_FALSE(d->pbCrossSection->isVisible());
  // The context can be asked for after the switch to 3D, once the viewer is there. Without a
  // usable one the rest of the test has nothing to draw on.
  if (!d->OpenGL3DView->oglMain()->HasUsableContext()) GTEST_SKIP() << "no OpenGL 2.1 context";
  d->OpenGL3DView->Refresh3DView(true);
  EXPECT_GT(Inked(d->OpenGL3DView->oglMain()->grabFramebuffer()), 500) << "the bolt draws in 3D";
  SaveReviewShot(d.get(), "bolt_group_editor_3d");
  d->btnCancel->click();
}

}  // namespace
