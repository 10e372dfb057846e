#pragma once
// The 2D view of the outline editors: shows its paint box's last full
// picture and, over it, the rubber band of the edge being drawn. The band
// is an overlay repainted from the back buffer, so no inverting pen is
// needed (OpenGL and Wayland surfaces have none).
#include <QWidget>

#include <functional>

#include "VeskPaintBox.h"

class TVeskOutlineView : public QWidget, public TVeskPaintBoxHost {
  Q_OBJECT
 public:
  explicit TVeskOutlineView(QWidget* parent = nullptr);
  ~TVeskOutlineView() override;

  TVeskPaintBox& box() { return p_Box; }
  // The band, in pixels; none while unset.
  void SetBand(bool shown, const QPoint& from = QPoint(), const QPoint& to = QPoint());
  bool bandShown() const { return p_BandShown; }

  // The mouse in pixels with its modifiers.
  std::function<void(const QPoint& pixel, Qt::KeyboardModifiers modifiers)> onMouseMove;
  std::function<void(const QPoint& pixel, Qt::MouseButton button, Qt::KeyboardModifiers modifiers)> onMousePress;
  std::function<void()> onResized;

  void Invalidate() override { update(); }
  void SetCursor(int cursor) override;
  void SetZoomTimerEnabled(bool enabled) override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  TVeskPaintBox p_Box;
  class QTimer* p_ZoomTimer = nullptr;
  bool p_BandShown = false;
  QPoint p_BandFrom, p_BandTo;
};
