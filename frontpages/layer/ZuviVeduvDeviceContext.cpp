/*
 * Draws and measures in scene units through one QPainter, keeping its own copy of the world
 * transform in p_World. Transform calls change p_World and then hand it to the painter through
 * Apply, so the transform can be followed even with no painter. Shapes, text and images do nothing
 * without a painter, while measuring works from font metrics alone. Drawing and measuring text
 * share the layout rectangle, format flags and line-break conversion, so both lay a text out by
 * the same rules. A clip is one extra saved painter state, which must be undone before a borrowed
 * painter is restored.
 */
#include "ZuviVeduvDeviceContext.h"

#include <QFontMetricsF>
#include <numbers>

#include "ZuviVeduvBrush.h"
#include "ZuviVeduvFont.h"
#include "ZuviVeduvMatrix32.h"
#include "ZuviVeduvPen.h"

namespace {
// A width or height of 0 leaves that direction unbounded.
constexpr double kUnbounded = 1e6;
QString JoinLines(const QStringList& lines) { return lines.join(QStringLiteral("\r\n")); }
// Qt breaks lines at LF; the CR of a CR LF pair would draw as a blank.
QString QtLines(const QString& text) {
  QString t = text;
  // The pair has to go first: were lone CRs replaced before it, each CR LF would turn into two LFs
  // and draw an extra empty line.
  t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return t;
}
}  // namespace

// A null device leaves p_Painter null; the transform and measuring methods still work, and drawing
// calls return at once.
ZuviVeduvDeviceContextClass::ZuviVeduvDeviceContextClass(QPaintDevice* device) {
  if (device) {
    p_OwnPainter = std::make_unique<QPainter>(device);
    p_Painter = p_OwnPainter.get();
    p_Painter->setRenderHint(QPainter::Antialiasing);
    p_Painter->setRenderHint(QPainter::TextAntialiasing);
  }
  SetPixelUnit(true);
}

ZuviVeduvDeviceContextClass::ZuviVeduvDeviceContextClass(QPainter& painter)
    : p_Painter(&painter), p_Borrowed(true) {
  // Paired with the restore in the destructor, so the owner gets back its pen, font, clip and
  // transform.
  painter.save();
  // Apply replaces the painter's world transform rather than adding to it, so p_World must start
  // from the one already set or the owner's mapping would be lost on the first call.
  p_World = painter.worldTransform();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  SetPixelUnit(true);
}

ZuviVeduvDeviceContextClass::~ZuviVeduvDeviceContextClass() {
  // The clip's saved state lies on top of the one saved by the constructor, so it has to be popped
  // first; otherwise the restore below would undo the wrong one.
  ClearClip();
  if (p_Borrowed)
    p_Painter->restore();
  else if (p_Painter)
    p_Painter->end();
}

void ZuviVeduvDeviceContextClass::Apply() {
  if (p_Painter) p_Painter->setWorldTransform(p_World);
}

// Only one clip is held at a time: a second call drops the first rectangle instead of cutting
// within it. The rectangle is read under the current p_World, and later transforms do not move it.
void ZuviVeduvDeviceContextClass::ClipTo(double x, double y, double width, double height) {
  if (!p_Painter) return;
  ClearClip();
  // Within whatever the painter's owner cuts to, which ClearClip gives back.
  p_Painter->save();
  p_Clipped = true;
  Apply();
  p_Painter->setClipRect(QRectF(x, y, width, height), Qt::IntersectClip);
}

void ZuviVeduvDeviceContextClass::ClearClip() {
  if (!p_Clipped) return;
  p_Clipped = false;
  // This also takes pen, brush, font and transform back to what they were at ClipTo. p_World may
  // have changed since then, so Apply sets it again.
  p_Painter->restore();
  Apply();
}

void ZuviVeduvDeviceContextClass::PushTransform() {
  // p_StackPtr is the index of the top entry, -1 when empty. At 20 all 21 entries are in use and
  // the push is dropped.
  if (p_StackPtr + 1 >= kStackSize) return;
  p_TransformStack[++p_StackPtr] = p_World;
}

void ZuviVeduvDeviceContextClass::PopTransform() {
  if (p_StackPtr < 0) return;
  // Reads the top entry before lowering the index, the reverse of the push, which raises it before
  // writing.
  p_World = p_TransformStack[p_StackPtr--];
  Apply();
}

void ZuviVeduvDeviceContextClass::ResetTransform() {
  p_World.reset();
  Apply();
}

void ZuviVeduvDeviceContextClass::Translate(double x, double y) {
  // QTransform puts the new step before the existing ones, so the shift is in current units: after
  // Scale(2, 2), Translate(5, 0) moves the origin by 10 outer units. Rotate and Scale compose the
  // same way.
  p_World.translate(x, y);
  Apply();
}

void ZuviVeduvDeviceContextClass::Rotate(double angleRadians) {
  p_World.rotate(RadiansToQtDegrees(angleRadians));
  Apply();
}

void ZuviVeduvDeviceContextClass::Scale(double x, double y) {
  p_World.scale(x, y);
  Apply();
}

void ZuviVeduvDeviceContextClass::MultiplyTransform(const ZuviVeduvMatrix32Class& matrix) {
  // In Qt's order the left factor reaches a point first, so matrix works in the current local
  // units and the old world transform follows.
  p_World = matrix._GetTgpMatrix() * p_World;
  Apply();
}

QRectF ZuviVeduvDeviceContextClass::LayoutRect(double x, double y, double width, double height) const {
  return QRectF(x, y, width > 0 ? width : kUnbounded, height > 0 ? height : kUnbounded);
}

void ZuviVeduvDeviceContextClass::MeasureString(ZEZRect& box, const QStringList& text, double x, double y,
                                                double width, double height, const ZuviVeduvFontClass& font,
                                                const ZuviVeduvStringFormatClass* format) {
  MeasureString(box, JoinLines(text), x, y, width, height, font, format);
}

void ZuviVeduvDeviceContextClass::MeasureString(ZEZRect& box, const QString& text, double x, double y,
                                                double width, double height, const ZuviVeduvFontClass& font,
                                                const ZuviVeduvStringFormatClass* format) {
  // An empty text gives a zero box at the origin, not at x, y.
  if (text.isEmpty()) {
    box = ZEZRect{0, 0, 0, 0};
    return;
  }
  // A null format means the default one: left aligned, top aligned and word wrapped.
  const ZuviVeduvStringFormatClass& f = format ? *format : p_DefaultStringFormat;
  const QFontMetricsF metrics(font.GetTgpFont());
  QRectF r = metrics.boundingRect(LayoutRect(x, y, width, height), f.qtFlags(), QtLines(text));
  // Cut at the layout rectangle, as the text is when drawn.
  if (width > 0) r = QRectF(std::max(r.left(), x), r.top(), std::min(r.right(), x + width) - std::max(r.left(), x), r.height());
  // With y 10, height 20 and text ending at 42, the bottom becomes 30; the top stays where it is.
  if (height > 0 && r.bottom() > y + height) r.setBottom(y + height);
  box = ZEZRect{r.x(), r.y(), r.width(), r.height()};
}

void ZuviVeduvDeviceContextClass::DrawArc(double x, double y, double width, double height, double startAngle,
                                          double sweepAngle, const ZuviVeduvPenClass& pen) {
  if (!p_Painter) return;
  p_Painter->setPen(pen.tgpPen());
  p_Painter->setBrush(Qt::NoBrush);
  // QPainter counts counter-clockwise on the page in 1/16 degrees, as the
  // layer's radians do.
  const double toSixteenths = 180.0 / std::numbers::pi * 16.0;
  // A quarter turn, pi / 2, becomes 90 * 16 = 1440. Rounding keeps a value just under a whole step
  // from losing one.
  p_Painter->drawArc(QRectF(x, y, width, height), int(std::lround(startAngle * toSixteenths)),
                     int(std::lround(sweepAngle * toSixteenths)));
}

void ZuviVeduvDeviceContextClass::DrawLine(double x1, double y1, double x2, double y2, const ZuviVeduvPenClass& pen) {
  if (!p_Painter) return;
  p_Painter->setPen(pen.tgpPen());
  p_Painter->drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

void ZuviVeduvDeviceContextClass::DrawRoundRectangle(double x, double y, double width, double height, double radius,
                                                     const ZuviVeduvPenClass& pen) {
  // Each corner is a quarter of a circle of diameter d, and the lines join the arc ends. The top
  // left arc starts at pi / 2, the top of its circle, and sweeps to pi, its left side. The radius
  // is used as given, so it should be at most half the shorter side for the lines to meet the arcs
  // without overlapping.
  const double r = radius, d = 2 * r, pi = std::numbers::pi;
  DrawArc(x, y, d, d, pi / 2, pi / 2, pen);
  DrawArc(x + width - d, y, d, d, 0, pi / 2, pen);
  DrawArc(x + width - d, y + height - d, d, d, 3 * pi / 2, pi / 2, pen);
  DrawArc(x, y + height - d, d, d, pi, pi / 2, pen);
  DrawLine(x + r, y, x + width - r, y, pen);
  DrawLine(x + width, y + r, x + width, y + height - r, pen);
  DrawLine(x + width - r, y + height, x + r, y + height, pen);
  DrawLine(x, y + height - r, x, y + r, pen);
}

void ZuviVeduvDeviceContextClass::DrawRectangle(double x, double y, double width, double height,
                                                const ZuviVeduvPenClass& pen) {
  if (!p_Painter) return;
  p_Painter->setPen(pen.tgpPen());
  // drawRect also fills with the painter's current brush, so it is cleared to draw the outline
  // alone.
  p_Painter->setBrush(Qt::NoBrush);
  p_Painter->drawRect(QRectF(x, y, width, height));
}

void ZuviVeduvDeviceContextClass::FillRectangle(double x, double y, double width, double height,
                                                const ZuviVeduvBrushClass& brush) {
  if (!p_Painter) return;
  p_Painter->fillRect(QRectF(x, y, width, height), brush.tgpBrush());
}

void ZuviVeduvDeviceContextClass::DrawString(const QString& text, double x, double y, double width, double height,
                                             const ZuviVeduvFontClass& font, const ZuviVeduvBrushClass& brush,
                                             const ZuviVeduvStringFormatClass* format) {
  if (!p_Painter || text.isEmpty()) return;
  const ZuviVeduvStringFormatClass& f = format ? *format : p_DefaultStringFormat;
  p_Painter->setFont(font.GetTgpFont());
  // Text is drawn with a pen, so only the brush's colour counts; a pattern or gradient in it has
  // no effect here.
  p_Painter->setPen(QPen(brush.tgpBrush().color()));
  p_Painter->drawText(LayoutRect(x, y, width, height), f.qtFlags(), QtLines(text));
}

void ZuviVeduvDeviceContextClass::DrawStringList(const QStringList& text, double x, double y, double width,
                                                 double height, const ZuviVeduvFontClass& font,
                                                 const ZuviVeduvBrushClass& brush,
                                                 const ZuviVeduvStringFormatClass* format) {
  DrawString(JoinLines(text), x, y, width, height, font, brush, format);
}

void ZuviVeduvDeviceContextClass::DrawImage(double x, double y, const ZuviVeduvImageClass& image) {
  if (!p_Painter || image.isNull()) return;
  p_Painter->drawImage(QPointF(x, y), image.image());
}

// The picture is stretched to fill the rectangle, without keeping its proportions.
void ZuviVeduvDeviceContextClass::DrawImage(double x, double y, double width, double height,
                                            const ZuviVeduvImageClass& image) {
  if (!p_Painter || image.isNull()) return;
  p_Painter->drawImage(QRectF(x, y, width, height), image.image());
}
