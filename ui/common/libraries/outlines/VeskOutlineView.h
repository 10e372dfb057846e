#pragma once
// The 2D view of the outline editors: shows its paint box's last full
// picture and, over it, the rubber band of the edge being drawn. The band
// is an overlay repainted from the back buffer, so no inverting pen is
// needed (OpenGL and Wayland surfaces have none).
#include <QWidget>

#include <functional>

#include "VeskPaintBoxView.h"

class TVeskOutlineView : public TVeskPaintBoxView {
  Q_OBJECT
 public:
  explicit TVeskOutlineView(QWidget* parent = nullptr);

  // The band, in pixels; none while unset.
  void SetBand(bool shown, const QPoint& from = QPoint(), const QPoint& to = QPoint());
  bool bandShown() const { return p_BandShown; }

  // The mouse in pixels with its modifiers.
  std::function<void(const QPoint& pixel, Qt::KeyboardModifiers modifiers)> onMouseMove;
  std::function<void(const QPoint& pixel, Qt::MouseButton button, Qt::KeyboardModifiers modifiers)> onMousePress;
  std::function<void()> onResized;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  bool p_BandShown = false;
  QPoint p_BandFrom, p_BandTo;
};
