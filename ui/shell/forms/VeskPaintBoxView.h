#pragma once
// The widget that shows a paint box of its own: it sizes the box with
// itself, paints it and hands it the mouse.
#include <QColor>
#include <QImage>
#include <QWidget>

#include <functional>

#include "VeskPaintBox.h"

class TVeskPaintBoxView : public QWidget, public TVeskPaintBoxHost {
  Q_OBJECT
 public:
  explicit TVeskPaintBoxView(QWidget* parent = nullptr);
  ~TVeskPaintBoxView() override;

  TVeskPaintBox& box() { return p_Box; }

  // ---- TVeskPaintBoxHost ----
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
};

// The paint box's mouse button and shift state of a Qt mouse event.
TMouseButton PaintBoxButton(Qt::MouseButton button);
TShiftState PaintBoxShift(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons);

// A results bitmap just big enough for what draw puts on it: drawn once on a
// scratch image to learn its extent, then on a bitmap of that size filled
// with background (10 to 4000 pixels wide, 10 to 8000 high). draw gets the
// image and the rectangle to leave the drawn extent in.
QImage FittedResultsBitmap(const std::function<void(QImage& image, TVeskRect& extent)>& draw,
                           const QColor& background);
