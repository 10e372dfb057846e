// The column steel frame on X (Xvfb): the column's section drawn in 2D and,
// after "Draw 3D", in the 3D view; the shared setting follows the toggle.
#include <QTest>
#include <QVBoxLayout>

#include "../ConnectPartEditsTestSupport.h"
#include "ColumnSteelData.h"
#include "EventWaits.h"
#include "VeskOpenGLViewer.h"
#include "VeskOpenGLWidget.h"
#include "VeskOutlineView.h"
#include "VeskSystemData.h"
#include "ZoziRuvururSteelDataEditor.h"

using namespace connection_test;

namespace {

// Drives the real column steel frame in a shown window, once in 2D and once in 3D, and judges each
// drawing by counting the pixels that differ from the white background.
class ConnectSteelFrameOnX : public ConnectPartEditsTest {
 protected:
  void SetUp() override {
    // Tested before any widget application exists, because Qt's xcb platform aborts the process
    // when it can't reach a display; a skip here also keeps the test body from running.
    if (qgetenv("QT_QPA_PLATFORM") == "xcb" && qEnvironmentVariableIsEmpty("DISPLAY"))
      GTEST_SKIP() << "no X display for the 3D view";
    ConnectPartEditsTest::SetUp();
    WidgetTestApp();
    LoadDefaultSteel();
    AddJoint(jt_Flange, ct_EndPlate, pt_Top);
    c1->columnSteelData()->setMaterialMSGName(QStringLiteral("Universal Columns, 310UC118, 300"));
  }
  // The mask drops alpha, so an opaque white pixel 0xFFFFFFFF compares as 0xFFFFFF and isn't
  // counted; background must therefore be passed without alpha bits, or every pixel would count.
  static int Inked(const QImage& picture, QRgb background) {
    int inked = 0;
    for (int y = 0; y < picture.height(); ++y)
      for (int x = 0; x < picture.width(); ++x) inked += (picture.pixel(x, y) & 0xFFFFFF) != background ? 1 : 0;
    return inked;
  }
  // The frame is handed a pointer to this, so it lives in the fixture and outlasts the test's
  // local host and its child frame.
  VeskSystemDataClass settings{nullptr};
};

TEST_F(ConnectSteelFrameOnX, TheColumnSectionIsDrawnIn2DAndIn3D) {
  ASSERT_NE(c1->columnSteelData()->materialSize(), nullptr) << c1->columnSteelData()->materialMSGName().toStdString();
  settings.systemData.Draw2D = true;
  settings.systemData.BackgroundColour = 0xFFFFFF;
  QWidget host;
  host.resize(460, 220);
  new QVBoxLayout(&host);
  auto* frame = new TFrameZoziRuvururColumnSteelDataEditor(&host);
  host.layout()->addWidget(frame);
  frame->setVeskMember(c1);
  frame->setUndoController(&undo, 100);
  frame->InitialiseData(job.get(), job.get(), &settings);
  host.show();
  if (!WaitExposed(&host)) GTEST_SKIP() << "no window";
  QCoreApplication::processEvents();
  EXPECT_EQ(frame->cbMaterialList->currentText(), QStringLiteral("Universal Columns"));
  EXPECT_EQ(frame->cbSteelSizes->currentText(), QStringLiteral("310UC118"));
  EXPECT_GT(Inked(frame->pbCrossSection->grab().toImage(), 0xFFFFFF), 500) << "the section draws in 2D";
  SaveReviewShot(&host, "connection_column_steel_frame_2d");

  frame->ToggleDraw2D();
  QCoreApplication::processEvents();
  EXPECT_FALSE(settings.systemData.Draw2D);
  // The menu item names the mode a further toggle would bring, not the current one.
  EXPECT_EQ(frame->MenuItemDraw2D3D->text(), QStringLiteral("Draw 2D"));
  ASSERT_TRUE(frame->OpenGL3DView);
  EXPECT_FALSE(frame->pbCrossSection->isVisible());
  // Skips only here, so the 2D drawing and the toggle are still checked on a machine without
  // usable OpenGL.
  if (!frame->OpenGL3DView->oglMain()->HasUsableContext()) GTEST_SKIP() << "no OpenGL 2.1 context";
  frame->RedrawSection();
  QCoreApplication::processEvents();
  EXPECT_GT(Inked(frame->OpenGL3DView->oglMain()->grabFramebuffer(), 0xFFFFFF), 500) << "the section draws in 3D";
  SaveReviewShot(&host, "connection_column_steel_frame_3d");
}

}  // namespace
