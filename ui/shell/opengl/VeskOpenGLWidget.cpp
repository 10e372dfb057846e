#include "VeskOpenGLWidget.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QOpenGLContext>
#include <QSurfaceFormat>

#include <cmath>

// Qt Gui's setter of the context every later context shares with; Qt offers
// only its getter (QOpenGLContext::globalShareContext) in the public API.
void qt_gl_set_global_share_context(QOpenGLContext* context);

namespace {
// The display lists one 3D view compiles are called by the others, in other
// windows too: every window that shows a view composes with a context sharing
// this one. Qt would make it before the first window (AA_ShareOpenGLContexts),
// which doubled the suite's start-up; made with the first view, only a window
// that shows 3D pays for it.
QOpenGLContext* SharedOpenGLContext() {
  static QOpenGLContext* const shared = [] {
    if (QOpenGLContext* ready = QOpenGLContext::globalShareContext()) return ready;
    auto* context = new QOpenGLContext;
    context->setFormat(QSurfaceFormat::defaultFormat());
    if (!context->create()) {
      delete context;
      return static_cast<QOpenGLContext*>(nullptr);
    }
    qt_gl_set_global_share_context(context);
    // Freed while the platform that made it still exists.
    qAddPostRoutine([] {
      QOpenGLContext* own = QOpenGLContext::globalShareContext();
      qt_gl_set_global_share_context(nullptr);
      delete own;
    });
    return context;
  }();
  return shared;
}
}  // namespace

TVeskOpenGLWidget::TVeskOpenGLWidget(QWidget* parent) : QOpenGLWidget(parent) {
  // Before the window composes with OpenGL, so that it shares the lists.
  if (VeskOpenGLContextsAvailable()) SharedOpenGLContext();
  // Display lists, lights and GL_SELECT need the fixed-function pipeline.
  QSurfaceFormat format = QSurfaceFormat::defaultFormat();
  format.setVersion(2, 1);
  format.setProfile(QSurfaceFormat::CompatibilityProfile);
  format.setDepthBufferSize(24);
  setFormat(format);
  setMouseTracking(true);

  p_View.OnMakeCurrent = [this] {
    // Inside paintGL the context is current with the widget's framebuffer.
    if (!p_InPaint) makeCurrent();
    return context() != nullptr && context()->isValid();
  };
  p_View.OnDoneCurrent = [this] {
    if (!p_InPaint) doneCurrent();
  };
  p_View.OnInvalidate = [this] { update(); };
  p_View.OnStartTimer = [this](int intervalMs) { p_Timer.start(intervalMs); };
  p_View.OnStopTimer = [this] { p_Timer.stop(); };
  p_View.OnViewCursor = [this](int cursor) { setCursor(CursorShapeFor(cursor)); };
  p_View.OnScreenCursor = [this](int cursor) { SetScreenCursor(cursor); };
  connect(&p_Timer, &QTimer::timeout, this, [this] { p_View.TimerTick(); });
}

TVeskOpenGLWidget::~TVeskOpenGLWidget() {
  p_Timer.stop();
  if (p_OverrideCursor) QGuiApplication::restoreOverrideCursor();
  // The view's hooks point at this widget; nothing may call them from here on.
  p_View.OnMakeCurrent = [] { return false; };
  p_View.OnDoneCurrent = nullptr;
  p_View.OnInvalidate = nullptr;
  p_View.OnStartTimer = nullptr;
  p_View.OnStopTimer = nullptr;
  p_View.OnViewCursor = nullptr;
  p_View.OnScreenCursor = nullptr;
}

Qt::CursorShape TVeskOpenGLWidget::CursorShapeFor(int cursor) {
  switch (cursor) {
    case crVeskHandMove: return Qt::ClosedHandCursor;
    case crVeskRotate3D: return Qt::SizeAllCursor;
    case crVeskMove: return Qt::OpenHandCursor;
    case crVeskInOut: return Qt::SizeVerCursor;
    case crVeskFly: return Qt::PointingHandCursor;
    case crVeskZoomInOut: return Qt::SizeVerCursor;
    default: return Qt::ArrowCursor;
  }
}

bool VeskOpenGLContextsAvailable() {
  static const bool available = [] {
    // The offscreen and minimal platforms make GL contexts (through GLX when
    // a display is there) but cannot show a GL widget: its first flush crashes.
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal")) return false;
    return SharedOpenGLContext() != nullptr;
  }();
  return available;
}

void UseSmallViewLight(TVeskOpenGL& view, float ambient, float specular) {
  GLOneLightClass& light = view.Lights().EyeLight();
  light.IsOn = true;
  light.IsPointLight = true;
  light.Position.point = {45.0f, 10.0f, 45.0f, 1.0f};
  light.Ambient.Set(ambient, ambient, ambient, 1.0f);
  light.Diffuse.Set(0.9f, 0.9f, 0.9f, 1.0f);
  light.Specular.Set(specular, specular, specular, 1.0f);
}

bool TVeskOpenGLWidget::HasUsableContext() {
  if (!context() || !context()->isValid()) return false;
  makeCurrent();
  const bool usable = TVeskOpenGL::CurrentFunctions() != nullptr;
  doneCurrent();
  return usable;
}

void TVeskOpenGLWidget::SetScreenCursor(int cursor) {
  if (p_OverrideCursor) {
    QGuiApplication::restoreOverrideCursor();
    p_OverrideCursor = false;
  }
  if (cursor != crVeskDefault) {
    QGuiApplication::setOverrideCursor(QCursor(CursorShapeFor(cursor)));
    p_OverrideCursor = true;
  }
}

void TVeskOpenGLWidget::initializeGL() {}

void TVeskOpenGLWidget::RenderNow() {
  if (!context() || !context()->isValid()) return;
  p_View.Paint();
  update();
}

void TVeskOpenGLWidget::paintGL() {
  p_InPaint = true;
  struct Reset {
    bool& flag;
    ~Reset() { flag = false; }
  } reset{p_InPaint};
  p_View.Paint();
}

void TVeskOpenGLWidget::resizeGL(int w, int h) {
  // The view works in framebuffer pixels.
  const double ratio = devicePixelRatioF();
  p_View.setDpiY(logicalDpiY() * ratio);
  p_View.Resize(int(std::lround(w * ratio)), int(std::lround(h * ratio)));
}

QPoint TVeskOpenGLWidget::DevicePoint(const QPointF& at) const {
  const double ratio = devicePixelRatioF();
  return QPoint(int(std::lround(at.x() * ratio)), int(std::lround(at.y() * ratio)));
}

void TVeskOpenGLWidget::mousePressEvent(QMouseEvent* event) {
  const QPoint at = DevicePoint(event->position());
  p_View.MouseDown(event->button(), event->buttons(), event->modifiers(), at.x(), at.y());
}

void TVeskOpenGLWidget::mouseMoveEvent(QMouseEvent* event) {
  const QPoint at = DevicePoint(event->position());
  p_View.MouseMove(event->buttons(), event->modifiers(), at.x(), at.y());
}

void TVeskOpenGLWidget::mouseReleaseEvent(QMouseEvent* event) {
  const QPoint at = DevicePoint(event->position());
  p_View.MouseUp(event->button(), event->buttons(), event->modifiers(), at.x(), at.y());
}

void TVeskOpenGLWidget::mouseDoubleClickEvent(QMouseEvent* event) {
  // Qt sends the double click in place of the second press; the view expects
  // the double click followed by that press, which it then ignores.
  p_View.DoubleClick();
  if (OnDblClick) OnDblClick();
  mousePressEvent(event);
}
