/*
 * Paints a dashed band over the picture of its base view, and passes mouse and resize events on
 * through optional callbacks once the base class has handled them.
 */
#include "VeskOutlineView.h"

#include <QMouseEvent>
#include <QPainter>

TVeskOutlineView::TVeskOutlineView(QWidget* parent) : TVeskPaintBoxView(parent) {
  box().setDoubleBuffer(true);
  box().setColor(clWhite);
  setFocusPolicy(Qt::StrongFocus);
}

void TVeskOutlineView::SetBand(bool shown, const QPoint& from, const QPoint& to) {
  // Setting the same band again asks for no repaint.
  if (shown == p_BandShown && from == p_BandFrom && to == p_BandTo) return;
  p_BandShown = shown;
  p_BandFrom = from;
  p_BandTo = to;
  update();
}

void TVeskOutlineView::paintEvent(QPaintEvent* event) {
  TVeskPaintBoxView::paintEvent(event);
  if (!p_BandShown) return;
  // The base call above has painted the picture by now, so the band lands on top; in the other
  // order the picture would cover it.
  QPainter painter(this);
  painter.setPen(QPen(Qt::black, 1, Qt::DashLine));
  painter.drawLine(p_BandFrom, p_BandTo);
}

void TVeskOutlineView::resizeEvent(QResizeEvent* event) {
  TVeskPaintBoxView::resizeEvent(event);
  if (onResized) onResized();
}

void TVeskOutlineView::mousePressEvent(QMouseEvent* event) {
  TVeskPaintBoxView::mousePressEvent(event);
  if (onMousePress) onMousePress(event->position().toPoint(), event->button(), event->modifiers());
}

void TVeskOutlineView::mouseMoveEvent(QMouseEvent* event) {
  TVeskPaintBoxView::mouseMoveEvent(event);
  if (onMouseMove) onMouseMove(event->position().toPoint(), event->modifiers());
}
