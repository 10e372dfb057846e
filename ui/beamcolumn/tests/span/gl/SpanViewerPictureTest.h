#pragma once
// A member shown in the 3D viewer frame on X (Xvfb), on a white background
// and drawn solid, for the span picture tests.
#include <QTest>
#include <memory>

#include "EventWaits.h"
#include "VeskCommonDataModule.h"
#include "VeskOpenGLViewer.h"
#include "VeskOpenGLWidget.h"
#include "VeskSystemData.h"
#include "WidgetTestApp.h"
#include "member/display/MemberDisplayTestSupport.h"

namespace span_viewer_picture_test {

constexpr TColor kWhite = 0xFFFFFF;

class SpanViewerPictureTest : public member_display_test::MemberDisplayTest {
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
  }
  void TearDown() override {
    frame.reset();
    module.reset();
    MemberDisplayTest::TearDown();
  }
  // Shows the object in a new viewer frame, fitted; the reason it cannot,
  // or empty.
  QString ShowInViewer(VeskObjectClass* shown) {
    frame = std::make_unique<TFrameVeskOpenGLViewer>();
    frame->resize(1100, 500);
    frame->setVeskSystemData(settings.get());
    frame->setDrawingObject(shown);
    frame->DoOnShow();
    frame->show();
    if (!WaitExposed(frame.get())) return QStringLiteral("no window");
    if (!frame->oglMain()->HasUsableContext()) return QStringLiteral("no OpenGL 2.1 context");
    frame->Refresh3DView(true);
    QCoreApplication::processEvents();
    return {};
  }
  static QString ScreenshotDir() { return qEnvironmentVariable("ZURI_SCREENSHOT_DIR", QStringLiteral("/tmp")); }

  std::unique_ptr<TVeskCommonDataModuleUnit> module;
  std::unique_ptr<VeskSystemDataClass> settings;
  std::unique_ptr<TFrameVeskOpenGLViewer> frame;
};

}  // namespace span_viewer_picture_test
