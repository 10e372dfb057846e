// The plane normal frame's 3D picture on X: the plate square to the normal
// is seen face on or edge on as the normal turns, and the dialog's 3D view
// of a plan model shows beside the two frames.
#include <QApplication>
#include <QTest>
#include <QToolButton>

#include "EventWaits.h"
#include "PlanPictureTestSupport.h"
#include "VeskCuttingPlaneNormalEditor.h"
#include "VeskNode.h"
#include "VeskOpenGL.h"
#include "VeskOpenGLViewer.h"
#include "VeskOpenGLWidget.h"
#include "VeskSelectableObject.h"
#include "VeskSpanCuttingPlaneEditor.h"
#include "VeskSystemData.h"
#include "WidgetTestApp.h"

#include <gtest/gtest.h>

namespace {


QApplication* PlanePictureApp() {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "xcb");
  if (qgetenv("QT_QPA_PLATFORM") == "xcb" && qEnvironmentVariableIsEmpty("DISPLAY")) return nullptr;
  return WidgetTestApp();
}

// The plate's green (TColor 0x00B000), however it is lit.
bool IsPlate(QRgb c) { return qGreen(c) > 60 && qRed(c) < qGreen(c) / 2 && qBlue(c) < qGreen(c) / 2; }

int PlatePixels(const QImage& image) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) n += IsPlate(image.pixel(x, y));
  return n;
}

// The arrow's orange (TColor 0x0080FF).
bool IsArrow(QRgb c) { return qRed(c) > 150 && qGreen(c) > 50 && qGreen(c) < qRed(c) * 3 / 4 && qBlue(c) < 60; }

QRect Extent(const QImage& image, bool (*is)(QRgb)) {
  QRect r;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (is(image.pixel(x, y))) r |= QRect(x, y, 1, 1);
  return r;
}

void SaveReviewImage(const QImage& image, const char* name) {
  const QString dir = qEnvironmentVariable("ZURI_SCREENSHOT_DIR");
  if (!dir.isEmpty()) image.save(dir + u'/' + QLatin1String(name) + QStringLiteral(".png"));
}

QImage PlanePictureShot(TVeskOpenGLWidget* w) {
  w->RenderNow();
  QCoreApplication::processEvents();
  return w->grabFramebuffer();
}

TEST(PlaneNormalPicture3D, ThePlateTurnsWithTheNormal) {
  if (!PlanePictureApp()) GTEST_SKIP() << "no X display for the 3D view tests";
  VeskSystemDataClass settings(nullptr);
  settings.systemData.BackgroundColour = 0xFFFFFF;
  VeskPlaneNormalClass normal(nullptr);
  TFrameVeskPlaneNormalEditor frame;
  frame.setPlaneNormal(&normal);
  frame.resize(320, 360);
  frame.InitialiseData(nullptr, nullptr, &settings);
  frame.show();
  if (!WaitExposed(&frame)) GTEST_SKIP() << "no window";
  frame.DoOnShow();
  QCoreApplication::processEvents();
  if (!frame.oglMain->HasUsableContext()) GTEST_SKIP() << "no OpenGL 2.1 context";
  EXPECT_EQ(frame.oglMain->view().Camera().MoveMode(), mSpin);
  // Along X the plate stands in the YZ plane, seen at 45 degrees from the
  // eye at (45, 10, 45): a large green face.
  frame.btnTypeClick(_vtX);
  const QImage alongX = PlanePictureShot(frame.oglMain);
  SaveReviewImage(alongX, "plane_normal_x");
  // Along Y it lies in the XZ plane, seen from atan(10 / 63.6) = 8.9
  // degrees above: nearly edge on.
  frame.btnTypeClick(_vtY);
  const QImage alongY = PlanePictureShot(frame.oglMain);
  SaveReviewImage(alongY, "plane_normal_y");
  // Face on, the plate stands taller than wide; along Y it lies flat.
  const QRect x = Extent(alongX, IsPlate), y = Extent(alongY, IsPlate);
  EXPECT_GT(PlatePixels(alongX), 3000);
  EXPECT_GT(x.height(), x.width()) << x.width() << " x " << x.height();
  EXPECT_GT(y.width(), 3 * y.height() / 2) << y.width() << " x " << y.height();
  // The arrow points along the normal: to the right of the origin for X,
  // above it for Y (the origin is at the picture's centre).
  const QRect ax = Extent(alongX, IsArrow), ay = Extent(alongY, IsArrow);
  ASSERT_FALSE(ax.isEmpty() || ay.isEmpty());
  EXPECT_GT(ax.center().x(), alongX.width() / 2 + 10);
  EXPECT_LT(ay.center().y(), alongY.height() / 2 - 10);
  EXPECT_LT(std::abs(ay.center().x() - alongY.width() / 2), 10);
}

TEST(PlaneNormalPicture3D, TheDialogDrawsTheWallOrThePlanModelIn3D) {
  if (!PlanePictureApp()) GTEST_SKIP() << "no X display for the 3D view tests";
  if (!VeskOpenGLContextsAvailable()) GTEST_SKIP() << "no OpenGL";
  VeskSystemDataClass settings(nullptr);
  VeskNodeClass i(nullptr), j(nullptr);
  j.setX(3000);
  VeskSpanClass span(nullptr), wall(nullptr);
  span.setINode(&i);
  span.setJNode(&j);
  VeskSelectableObjectClass model(nullptr);
  TestDrawingPlan plan(&model);
  for (int type : {1, 2}) {
    TFormVeskSpanCuttingPlaneEditor dialog;
    dialog.commonSpan = &span;
    dialog.editType = type;
    dialog.currentWall = &wall;
    dialog.framingPlan = &plan;
    dialog.InitialiseData(nullptr, nullptr, &settings);
    dialog.show();
    if (!WaitExposed(&dialog)) GTEST_SKIP() << "no window";
    ASSERT_TRUE(dialog.viewer3D);
    EXPECT_TRUE(dialog.viewer3D->isVisible());
    EXPECT_EQ(dialog.viewer3D->drawingObject(), type == 1 ? static_cast<VeskObjectClass*>(&wall) : &model);
    EXPECT_EQ(dialog.viewer3D->cameraMoveType(), mSpin);
    EXPECT_FALSE(dialog.findChild<QWidget*>(QStringLiteral("pbMain"))->isVisible());
    // Each frame shows its own plate picture.
    ASSERT_TRUE(dialog.frameI->oglMain && dialog.frameJ->oglMain);
    dialog.frameJ->btnType[_vtSpherical]->click();
    dialog.frameJ->setFocus();
    EXPECT_TRUE(WaitQuiet(&dialog));
    if (type == 2) SaveReviewShot(&dialog, "span_end_conditions_3d");
    dialog.reject();
  }
  EXPECT_EQ(plan.discarded, 2) << "one type change in each";
}

}  // namespace
