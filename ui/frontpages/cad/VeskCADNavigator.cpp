#include "VeskCADNavigator.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <cmath>

#include "VeskCADEditorRules.h"

namespace {
constexpr double kMinScale = 1.0 / 64, kMaxScale = 4096;
}

TVeskCADNavigator::TVeskCADNavigator(QWidget* parent) : QWidget(parent) {
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  setAutoFillBackground(false);
}

void TVeskCADNavigator::setImage(TVeskCADImage* image) {
  p_Image = image;
  p_Picture = QImage();
  Fit();
}

void TVeskCADNavigator::setPicture(const QImage& picture) {
  p_Image = nullptr;
  p_Picture = picture;
  Fit();
}

void TVeskCADNavigator::Clear() {
  p_Image = nullptr;
  p_Picture = QImage();
  Fit();
}

QSizeF TVeskCADNavigator::contentSize() const {
  if (p_Image) return p_Image->size();
  return p_Picture.size();
}

void TVeskCADNavigator::setScale(double scale) {
  if (!std::isfinite(scale)) return;
  p_Previous.append({p_Scale, p_Pan});
  p_Scale = qBound(kMinScale, scale, kMaxScale);
  update();
}

void TVeskCADNavigator::ZoomPrevious() {
  if (p_Previous.isEmpty()) return;
  const auto [scale, pan] = p_Previous.takeLast();
  p_Scale = scale;
  p_Pan = pan;
  update();
}

void TVeskCADNavigator::Fit() {
  p_Previous.clear();
  p_Scale = 1;
  p_Pan = QPointF();
  update();
}

QRectF TVeskCADNavigator::pictureRect() const {
  const QSizeF content = contentSize();
  if (content.width() <= 0 && content.height() <= 0) return {};
  QSizeF fitted = content;
  fitted.scale(QSizeF(width() - 8, height() - 8), Qt::KeepAspectRatio);
  if (!fitted.isValid() || fitted.isEmpty()) fitted = QSizeF(width() - 8, height() - 8);
  fitted *= p_Scale;
  const QPointF centre = QPointF(width() / 2.0, height() / 2.0) + p_Pan;
  return QRectF(centre - QPointF(fitted.width() / 2, fitted.height() / 2), fitted);
}

void TVeskCADNavigator::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), background);
  const QRectF target = pictureRect();
  if (target.isEmpty()) return;
  if (p_Image) {
    if (p_Image->kind() == TVeskCADImage::cik_DXF)
      p_Image->drawing().Render(painter, target, options);
    else
      p_Image->Draw(painter, target);
  } else if (!p_Picture.isNull()) {
    painter.drawImage(target, p_Picture);
  }
  // The grid over a CAD drawing, in grey.
  if (grid && p_Image && columns > 0) {
    painter.setPen(QColor(0x80, 0x80, 0x80));
    for (const QLineF& line : CADGridLines(target.width(), target.height(), columns))
      painter.drawLine(line.translated(target.topLeft()));
  }
}

void TVeskCADNavigator::mousePressEvent(QMouseEvent* event) {
  p_LastMouse = event->position().toPoint();
  QWidget::mousePressEvent(event);
}

void TVeskCADNavigator::mouseMoveEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  if (event->buttons() & Qt::LeftButton) {
    p_Pan += at - p_LastMouse;
    update();
  }
  p_LastMouse = at;
  const QRectF target = pictureRect();
  const QSizeF content = contentSize();
  if (!target.isEmpty() && content.width() > 0 && content.height() > 0) {
    const double sx = content.width() / target.width(), sy = content.height() / target.height();
    QPointF p((at.x() - target.left()) * sx, (at.y() - target.top()) * sy);
    if (p_Image && p_Image->kind() == TVeskCADImage::cik_DXF) {
      // Drawing units, y upward.
      const QRectF extents = p_Image->drawing().Frame();
      p = QPointF(extents.left() + p.x(), extents.bottom() - p.y());
    }
    emit cursorMoved(p);
  }
  QWidget::mouseMoveEvent(event);
}

void TVeskCADNavigator::wheelEvent(QWheelEvent* event) {
  if (event->angleDelta().y() > 0)
    setScale(p_Scale * 1.25);
  else if (event->angleDelta().y() < 0)
    setScale(p_Scale / 1.25);
}
