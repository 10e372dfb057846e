// The timber material editor's 3D preview (X, through Xvfb): the section of
// the selected depth and width renders over the background.
#include <QTest>

#include "EventWaits.h"
#include "TimberData.h"
#include "TimberGradeTestSupport.h"
#include "VeskCellGrid.h"
#include "VeskDimensionsCollectionEditor.h"
#include "VeskOpenGLViewer.h"
#include "VeskOpenGLWidget.h"
#include "VeskOutlineView.h"
#include "VeskTimberMaterialEditor.h"

namespace {

constexpr TColor kWhite = 0xFFFFFF;

class TimberPreview3DTest : public TimberGradeTest {
 protected:
  void SetUp() override {
    // Checked before the base SetUp starts the application, because Qt's xcb platform cannot start
    // without a display. Other platforms pass here and may still be skipped at the context check
    // in the test.
    if (qgetenv("QT_QPA_PLATFORM") == "xcb" && qEnvironmentVariableIsEmpty("DISPLAY"))
      GTEST_SKIP() << "no X display for the 3D view";
    TimberGradeTest::SetUp();
  }
};

TEST_F(TimberPreview3DTest, TheSelectedSectionRendersAndTheMenuSwitchesBack) {
  TimberMaterialClass* m = PineMaterial();
  // Set before InitialiseData so that the dialog opens with the 3D view. The white background is
  // what the pixel count below compares against.
  settings.systemData.Draw2D = false;
  settings.systemData.BackgroundColour = kWhite;
  settings.systemData.ShowBackground = true;
  settings.systemData.DrawSolid = true;
  auto d = std::make_unique<TFormVeskTimberMaterialEditor>();
  d->materialCollection = &holder;
  d->material = m;
  d->InitialiseData(nullptr, nullptr, &settings);
  d->resize(900, 620);
  d->show();
  if (!WaitExposed(d.get())) GTEST_SKIP() << "no window";
  // Grid rows count from 0, so row 1 is the second size in each list: depth 140 and width 45.
  d->FrameDimensions->StringGridDepth->setCurrentCell(1, 1);
  d->FrameDimensions->StringGridWidth->setCurrentCell(1, 1);
  QCoreApplication::processEvents();
  ASSERT_TRUE(d->OpenGL3DView);
  EXPECT_FALSE(d->pbCrossSection->isVisible());
  EXPECT_EQ(d->MenuItemDraw2D3D->text(), QStringLiteral("Draw 2D"));
  EXPECT_EQ(d->OpenGL3DView->drawingObject(), d->timberData());
  ASSERT_TRUE(d->timberData()->materialDepth());
  EXPECT_DOUBLE_EQ(d->timberData()->materialDepth()->size(), 140);
  EXPECT_DOUBLE_EQ(d->timberData()->materialWidth()->size(), 45);
  // Placed after the checks that need no rendering, so those still run on a machine without a
  // usable context.
  if (!d->OpenGL3DView->oglMain()->HasUsableContext()) GTEST_SKIP() << "no OpenGL 2.1 context";
  d->OpenGL3DView->Refresh3DView(true);
  const QImage picture = d->OpenGL3DView->oglMain()->grabFramebuffer();
  int inked = 0;
  // The mask drops the alpha byte, so a pixel counts as drawn when its colour is anything but pure
  // white.
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) inked += (picture.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF ? 1 : 0;
  EXPECT_GT(inked, 500) << "the section draws over the background";
  SaveReviewShot(d.get(), "timber_material_editor_3d");
  // The dialog works on the fixture's own settings, so the switch shows up in them directly.
  d->ToggleDraw2D();
  EXPECT_TRUE(settings.systemData.Draw2D);
  EXPECT_TRUE(d->pbCrossSection->isVisible());
  EXPECT_FALSE(d->OpenGL3DView->isVisible());
  d->btnCancel->click();
}

}  // namespace
