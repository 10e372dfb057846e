/*
 * Shows one image or picture on a widget and turns mouse input into zoom, pan or orbit. Painting
 * and cursor positions both go through one rectangle, worked out from the content size, the zoom
 * factor and the pan, so what is drawn and what is reported agree. A change of zoom first stores
 * the old zoom and pan, and new content drops that history. The image is a plain pointer not owned
 * here, so whoever sets it must replace or clear it before freeing the image.
 */
#include "VeskCADNavigator.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <cmath>

#include "VeskCADEditorRules.h"

namespace {
// Limits of the zoom factor, where 1 is fitted: six halvings from 1 reach the lower one, twelve
// doublings the upper.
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

void TVeskCADNavigator::setOrbit(bool on) {
  p_Orbit = on;
  if (!on) p_View = TVeskCADView();
  update();
}

void TVeskCADNavigator::setView(const TVeskCADView& view) {
  if (!std::isfinite(view.turn) || !std::isfinite(view.tilt)) return;
  p_View = view;
  update();
  emit viewTurned();
}

QSizeF TVeskCADNavigator::contentSize() const {
  if (p_Image && p_Image->isDrawing() && !p_View.IsPlan())
    return p_Image->drawing().ViewFrame(p_View).size();
  return planSize();
}

QSizeF TVeskCADNavigator::planSize() const {
  if (p_Image) return p_Image->size();
  return p_Picture.size();
}

void TVeskCADNavigator::setScale(double scale) {
  if (!std::isfinite(scale)) return;
  // Stored before the change, also when the bound below leaves the scale as it was. A drag of the
  // pan is not stored by itself.
  p_Previous.append({p_Scale, p_Pan});
  p_Scale = qBound(kMinScale, scale, kMaxScale);
  update();
}

void TVeskCADNavigator::ZoomPrevious() {
  if (p_Previous.isEmpty()) return;
  // Set directly and not through setScale, which would store this step again.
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
  // One flat side is let through: a drawing of a single level line has a width and no height and
  // still needs a rectangle.
  if (content.width() <= 0 && content.height() <= 0) return {};
  QSizeF fitted = content;
  // With 4 pixels left free on each side, a 408 x 308 widget gives content of 200 x 100 a fitted
  // size of 400 x 200. At scale 1 without pan its top left corner is then (4, 54).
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
    if (p_Image->isDrawing())
      p_Image->drawing().Render(painter, target, options, p_View);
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
  if (axes && p_Image && p_Image->isDrawing()) PaintAxes(painter);
}

void TVeskCADNavigator::PaintAxes(QPainter& painter) const {
  const auto r = p_View.Rotation();
  const QPointF origin = axesOrigin();
  const QColor colours[] = {Qt::red, QColor(0, 160, 0), Qt::blue};
  const QString names[] = {QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("Z")};
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  QFont font = painter.font();
  font.setBold(true);
  painter.setFont(font);
  for (size_t axis = 0; axis < 3; ++axis) {
    // The axis's screen direction: its right and up parts, y down here.
    const QPointF towards(r[0][axis], -r[1][axis]);
    const QPointF end = origin + towards * kAxesLength;
    painter.setPen(QPen(colours[axis], 2));
    painter.drawLine(origin, end);
    // Seen end on an axis is a dot; its letter sits beside it.
    const double length = std::hypot(towards.x(), towards.y());
    // An axis pointing at the viewer has a length near 0, too short to give a direction, so its
    // letter goes up and to the right.
    const QPointF away = length > 0.2 ? towards / length : QPointF(0.7, -0.7);
    painter.drawText(QRectF(end + away * 10 - QPointF(6, 7), QSizeF(12, 14)), Qt::AlignCenter, names[axis]);
  }
  painter.restore();
}

void TVeskCADNavigator::mousePressEvent(QMouseEvent* event) {
  p_LastMouse = event->position().toPoint();
  QWidget::mousePressEvent(event);
}

void TVeskCADNavigator::mouseMoveEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  if (event->buttons() & Qt::LeftButton) {
    if (p_Orbit && p_Image && p_Image->isDrawing()) {
      // Half a degree a pixel: across turns about z, down tilts z upward.
      const QPoint moved = at - p_LastMouse;
      TVeskCADView turned = p_View;
      // remainder keeps the angle within -180 to 180 however long the drag: 170 degrees and 40
      // pixels across make 190, stored as -170.
      turned.turn = std::remainder(turned.turn + moved.x() * 0.5, 360.0);
      turned.tilt = std::remainder(turned.tilt + moved.y() * 0.5, 360.0);
      setView(turned);
    } else {
      p_Pan += at - p_LastMouse;
      update();
    }
  }
  p_LastMouse = at;
  const QRectF target = pictureRect();
  const QSizeF content = contentSize();
  // A turned drawing has no one point under the cursor.
  if (p_View.IsPlan() && !target.isEmpty() && content.width() > 0 && content.height() > 0) {
    const double sx = content.width() / target.width(), sy = content.height() / target.height();
    QPointF p((at.x() - target.left()) * sx, (at.y() - target.top()) * sy);
    if (p_Image && p_Image->isDrawing()) {
      // Drawing units, y upward.
      const QRectF extents = p_Image->drawing().Frame();
      // bottom() is the larger y of the frame, the top of the drawing. With a frame from (10, 0)
      // to (210, 100) shown at 400 x 200, a cursor 100 right and 50 down gives (50, 25) and so the
      // point (60, 75).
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
