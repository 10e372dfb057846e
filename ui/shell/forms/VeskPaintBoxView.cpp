/*
 * Connects a paint box to Qt: widget events are translated into the box's own calls, and the box
 * reaches back through the host interface for repaints, the cursor and the zoom timer. Mouse
 * positions are rounded to whole pixels in widget coordinates. FittedResultsBitmap stands apart
 * from the widget and sizes an image by drawing its content twice.
 */
#include "VeskPaintBoxView.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

// Any button other than right and middle, the extra ones included, counts as left.
TMouseButton PaintBoxButton(Qt::MouseButton button) {
  if (button == Qt::RightButton) return mbRight;
  if (button == Qt::MiddleButton) return mbMiddle;
  return mbLeft;
}

// On a release Qt has already taken the released button out of buttons, so MouseUp for the left
// button comes without ssLeft.
TShiftState PaintBoxShift(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons) {
  TShiftState s = 0;
  if (modifiers & Qt::ShiftModifier) s |= ssShift;
  if (modifiers & Qt::AltModifier) s |= ssAlt;
  if (modifiers & Qt::ControlModifier) s |= ssCtrl;
  if (buttons & Qt::LeftButton) s |= ssLeft;
  if (buttons & Qt::RightButton) s |= ssRight;
  if (buttons & Qt::MiddleButton) s |= ssMiddle;
  return s;
}

TVeskPaintBoxView::TVeskPaintBoxView(QWidget* parent) : QWidget(parent) {
  p_Box.setHost(this);
  // Without tracking, Qt sends moves only while a button is held.
  setMouseTracking(true);
  p_ZoomTimer = new QTimer(this);
  p_ZoomTimer->setInterval(1);
  connect(p_ZoomTimer, &QTimer::timeout, this, [this] { p_Box.OnTimedZoom(); });
}

// p_Box is destroyed after this body, so it is detached first and does not call back into a widget
// being torn down.
TVeskPaintBoxView::~TVeskPaintBoxView() { p_Box.setHost(nullptr); }

void TVeskPaintBoxView::SetCursor(int cursor) {
  setCursor(cursor == crZoomWindow ? Qt::CrossCursor : Qt::ArrowCursor);
}

void TVeskPaintBoxView::SetZoomTimerEnabled(bool enabled) {
  if (enabled)
    p_ZoomTimer->start();
  else
    p_ZoomTimer->stop();
}

void TVeskPaintBoxView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  p_Box.Paint(painter);
}

void TVeskPaintBoxView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  p_Box.SetBounds(0, 0, std::max(1, width()), std::max(1, height()));
}

void TVeskPaintBoxView::mousePressEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  p_Box.MouseDown(PaintBoxButton(event->button()), PaintBoxShift(event->modifiers(), event->buttons()), p.x(), p.y());
}

void TVeskPaintBoxView::mouseMoveEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  p_Box.MouseMove(PaintBoxShift(event->modifiers(), event->buttons()), p.x(), p.y());
}

void TVeskPaintBoxView::mouseReleaseEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  p_Box.MouseUp(PaintBoxButton(event->button()), PaintBoxShift(event->modifiers(), event->buttons()), p.x(), p.y());
}

void TVeskPaintBoxView::mouseDoubleClickEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  // Qt sends a double click in place of the second press, so the box still gets its MouseDown,
  // marked with ssDouble, before DblClick.
  p_Box.MouseDown(PaintBoxButton(event->button()),
                  TShiftState(PaintBoxShift(event->modifiers(), event->buttons()) | ssDouble), p.x(), p.y());
  p_Box.DblClick();
}

QImage FittedResultsBitmap(const std::function<void(QImage& image, TVeskRect& extent)>& draw,
                           const QColor& background) {
  // The first pass is drawn for its extent alone, so draw must report the full extent even past
  // these 16 pixels and must be repeatable. An extent of 200 by 100 gives a bitmap of 208 by 108.
  QImage scratch(16, 16, QImage::Format_RGB32);
  TVeskRect extent;
  draw(scratch, extent);
  const int width = qBound(10, extent.Right + 8, 4000);
  const int height = qBound(10, extent.Bottom + 8, 8000);
  QImage bitmap(width, height, QImage::Format_RGB32);
  bitmap.fill(background);
  draw(bitmap, extent);
  return bitmap;
}
