#include "VeskOutlineView.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

namespace {

TMouseButton OutlineViewButton(Qt::MouseButton button) {
  if (button == Qt::RightButton) return mbRight;
  if (button == Qt::MiddleButton) return mbMiddle;
  return mbLeft;
}

TShiftState OutlineViewShift(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons) {
  TShiftState s = 0;
  if (modifiers & Qt::ShiftModifier) s |= ssShift;
  if (modifiers & Qt::AltModifier) s |= ssAlt;
  if (modifiers & Qt::ControlModifier) s |= ssCtrl;
  if (buttons & Qt::LeftButton) s |= ssLeft;
  if (buttons & Qt::RightButton) s |= ssRight;
  if (buttons & Qt::MiddleButton) s |= ssMiddle;
  return s;
}

}  // namespace

TVeskOutlineView::TVeskOutlineView(QWidget* parent) : QWidget(parent) {
  p_Box.setHost(this);
  p_Box.setDoubleBuffer(true);
  p_Box.setColor(clWhite);
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  p_ZoomTimer = new QTimer(this);
  p_ZoomTimer->setInterval(1);
  connect(p_ZoomTimer, &QTimer::timeout, this, [this] { p_Box.OnTimedZoom(); });
}

TVeskOutlineView::~TVeskOutlineView() { p_Box.setHost(nullptr); }

void TVeskOutlineView::SetBand(bool shown, const QPoint& from, const QPoint& to) {
  if (shown == p_BandShown && from == p_BandFrom && to == p_BandTo) return;
  p_BandShown = shown;
  p_BandFrom = from;
  p_BandTo = to;
  update();
}

void TVeskOutlineView::SetCursor(int cursor) { setCursor(cursor == crZoomWindow ? Qt::CrossCursor : Qt::ArrowCursor); }

void TVeskOutlineView::SetZoomTimerEnabled(bool enabled) {
  if (enabled)
    p_ZoomTimer->start();
  else
    p_ZoomTimer->stop();
}

void TVeskOutlineView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  p_Box.Paint(painter);
  if (!p_BandShown) return;
  painter.setPen(QPen(Qt::black, 1, Qt::DashLine));
  painter.drawLine(p_BandFrom, p_BandTo);
}

void TVeskOutlineView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  p_Box.SetBounds(0, 0, std::max(1, width()), std::max(1, height()));
  if (onResized) onResized();
}

void TVeskOutlineView::mousePressEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  p_Box.MouseDown(OutlineViewButton(event->button()), OutlineViewShift(event->modifiers(), event->buttons()), p.x(),
                  p.y());
  if (onMousePress) onMousePress(p, event->button(), event->modifiers());
}

void TVeskOutlineView::mouseMoveEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  p_Box.MouseMove(OutlineViewShift(event->modifiers(), event->buttons()), p.x(), p.y());
  if (onMouseMove) onMouseMove(p, event->modifiers());
}

void TVeskOutlineView::mouseReleaseEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  p_Box.MouseUp(OutlineViewButton(event->button()), OutlineViewShift(event->modifiers(), event->buttons()), p.x(),
                p.y());
}

void TVeskOutlineView::mouseDoubleClickEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  p_Box.MouseDown(OutlineViewButton(event->button()),
                  TShiftState(OutlineViewShift(event->modifiers(), event->buttons()) | ssDouble), p.x(), p.y());
  p_Box.DblClick();
}
