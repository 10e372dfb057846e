#pragma once
// The window of a 3D view: a QOpenGLWidget that owns a TVeskOpenGL, hands it
// paint, resize, mouse and timer events, makes its context current for it
// and turns its cursor numbers into cursors. The view itself knows nothing
// of widgets.
#include <QOpenGLWidget>
#include <QTimer>

#include <functional>

#include "VeskOpenGL.h"

// True when the platform can make an OpenGL context at all (asked once):
// a view embedded where it cannot would fail at its first paint.
bool VeskOpenGLContextsAvailable();

// The one white point light of a small view, at (45, 10, 45) like the
// default eye; the ambient and specular grey levels differ by view.
void UseSmallViewLight(TVeskOpenGL& view, float ambient, float specular);

class TVeskOpenGLWidget : public QOpenGLWidget {
  Q_OBJECT
 public:
  explicit TVeskOpenGLWidget(QWidget* parent = nullptr);
  ~TVeskOpenGLWidget() override;

  TVeskOpenGL& view() { return p_View; }
  const TVeskOpenGL& view() const { return p_View; }
  // Raised on a double click, after the view has been told of it.
  std::function<void()> OnDblClick;
  // The cursor shape shown for a cursor number of the view.
  static Qt::CursorShape CursorShapeFor(int cursor);
  // True once a context with the view's 2.1 compatibility functions exists.
  bool HasUsableContext();
  const QTimer& dragTimer() const { return p_Timer; }
  // Renders the view into the widget's framebuffer now, outside a paint
  // event, so that a capture right after reads the current picture.
  void RenderNow();

 protected:
  void initializeGL() override;
  void paintGL() override;
  void resizeGL(int w, int h) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  QPoint DevicePoint(const QPointF& at) const;
  void SetScreenCursor(int cursor);

  TVeskOpenGL p_View;
  QTimer p_Timer;
  bool p_InPaint = false;
  bool p_OverrideCursor = false;
};
