/*
 * Connects a paint box, which does the drawing, zooming and mouse logic, to a Qt widget. Qt events
 * are translated into the box's own button and shift values and passed on, while the box uses the
 * view as its host for the cursor and the zoom timer.
 */
#include "VeskCompPaintBoxView.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

// Any button other than right or middle counts as left.
TMouseButton PaintBoxButton(Qt::MouseButton button) {
  if (button == Qt::RightButton) return mbRight;
  if (button == Qt::MiddleButton) return mbMiddle;
  return mbLeft;
}

// Packs keys and held buttons into one bit set. On release Qt no longer lists the released button,
// so MouseUp gets its name only from the button argument.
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

TVeskCompPaintBoxView::TVeskCompPaintBoxView(QWidget* parent) : QWidget(parent) {
  p_Box.setHost(this);
  // Without tracking, Qt would send moves only while a button is held.
  setMouseTracking(true);
  p_ZoomTimer = new QTimer(this);
  p_ZoomTimer->setInterval(1);
  connect(p_ZoomTimer, &QTimer::timeout, this, [this] { p_Box.OnTimedZoom(); });
}

// Detaches the box first, so it does not keep a host that is being destroyed.
TVeskCompPaintBoxView::~TVeskCompPaintBoxView() { p_Box.setHost(nullptr); }

void TVeskCompPaintBoxView::SetCursor(int cursor) {
  setCursor(cursor == crZoomWindow ? Qt::CrossCursor : Qt::ArrowCursor);
}

void TVeskCompPaintBoxView::SetZoomTimerEnabled(bool enabled) {
  if (enabled)
    p_ZoomTimer->start();
  else
    p_ZoomTimer->stop();
}

void TVeskCompPaintBoxView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  p_Box.Paint(painter);
}

void TVeskCompPaintBoxView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // A collapsed widget still gives the box a size of 1 by 1, never zero.
  p_Box.SetBounds(0, 0, std::max(1, width()), std::max(1, height()));
}

void TVeskCompPaintBoxView::mousePressEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  p_Box.MouseDown(PaintBoxButton(event->button()), PaintBoxShift(event->modifiers(), event->buttons()), p.x(), p.y());
}

void TVeskCompPaintBoxView::mouseMoveEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  p_Box.MouseMove(PaintBoxShift(event->modifiers(), event->buttons()), p.x(), p.y());
}

void TVeskCompPaintBoxView::mouseReleaseEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  p_Box.MouseUp(PaintBoxButton(event->button()), PaintBoxShift(event->modifiers(), event->buttons()), p.x(), p.y());
}

// Qt sends this event in place of the second press, so the box gets that press here, marked
// ssDouble, before DblClick.
void TVeskCompPaintBoxView::mouseDoubleClickEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  p_Box.MouseDown(PaintBoxButton(event->button()),
                  TShiftState(PaintBoxShift(event->modifiers(), event->buttons()) | ssDouble), p.x(), p.y());
  p_Box.DblClick();
}
