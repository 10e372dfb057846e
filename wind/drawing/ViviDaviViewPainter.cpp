/*
 * Wraps a paint box for the life of one view: the constructor saves pen, font and box colour and
 * sets them for screen, colour or black-and-white output, and the destructor gives the saved
 * values back. In between, Measure turns the current font into the world distances that size
 * arrows, dimensions and the ground strip, so it has to run before those are drawn and again after
 * a change of font size. Compound shapes come down to Line and Text, and a primitive first draws
 * on the box, then hands an item to the recording, if one is alive. The functions at the end
 * format numbers for labels.
 */
#include "ViviDaviViewPainter.h"

#include <QFont>
#include <algorithm>
#include <QStringList>
#include <cmath>

#include "VeskDrawRoutines.h"
#include "VeskRounding.h"
#include "VeskSystemData.h"
#include "VeskTextUtils.h"

namespace {
// Views run on the user-interface thread only.
ViviDaviViewRecording* g_Recording = nullptr;
}  // namespace

ViviDaviViewRecording::ViviDaviViewRecording() { g_Recording = this; }
ViviDaviViewRecording::~ViviDaviViewRecording() {
  // Only the recording that currently receives items may clear the pointer; destroying an older
  // one must not cut off a newer one.
  if (g_Recording == this) g_Recording = nullptr;
}

void ViviDaviViewRecording::Note(const ViviDaviViewItem& item) {
  if (g_Recording) g_Recording->items.push_back(item);
}

QStringList ViviDaviViewRecording::Texts() const {
  QStringList out;
  for (const ViviDaviViewItem& i : items)
    if (i.kind == ViviDaviViewItem::Text) out << i.text;
  return out;
}

// Gives the first match, or null when the text was not drawn. The pointer refers into items, so it
// may dangle once more is drawn and the vector moves its storage.
const ViviDaviViewItem* ViviDaviViewRecording::FindText(const QString& text) const {
  for (const ViviDaviViewItem& i : items)
    if (i.kind == ViviDaviViewItem::Text && i.text == text) return &i;
  return nullptr;
}

ViviDaviViewPainter::ViviDaviViewPainter(TVeskPaintBox& box, const VeskSystemDataClass& settings)
    : box(box), settings(settings) {
  TVeskCanvas& c = box.canvas();
  p_KeptPen = c.pen();
  p_KeptFontColour = c.fontColor();
  p_KeptFontSize = c.font().pointSize();
  p_KeptBoxColour = box.color();
  QFont f = c.font();
  f.setBold(false);
  f.setItalic(false);
  f.setUnderline(false);
  f.setStrikeOut(false);
  c.setFont(f);
  const auto& sd = settings.systemData;
  p_Colour = !sd.PrintToPrinter || sd.PrintColor;
  TVeskPen pen = c.pen();
  if (p_Colour) {
    pen.Width = 1;
  } else {
    box.setColor(kWindWindow);
    const double ppi = std::isfinite(sd.PixelsPerInch) ? sd.PixelsPerInch : 1.0;
    // Rounded to a whole number within 1 to 1000: 2.6 gives 3, 0.2 gives 1, and a scale that is
    // not finite counts as 1. The clamp comes before lround, whose result is unspecified for
    // values a long cannot hold.
    pen.Width = std::max(1, int(std::lround(std::clamp(ppi, 1.0, 1000.0))));
    c.setFontColor(clBlack);
  }
  c.setPen(pen);
}

ViviDaviViewPainter::~ViviDaviViewPainter() {
  TVeskCanvas& c = box.canvas();
  TVeskPen pen = c.pen();
  pen.Color = p_KeptPen.Color;
  pen.Width = p_KeptPen.Width;
  box.setColor(p_KeptBoxColour);
  c.setFontColor(p_KeptFontColour);
  // QFont reports a point size of -1 for a font sized in pixels; there is then no point size to
  // give back.
  if (p_KeptFontSize > 0) SetFontSize(p_KeptFontSize);
  pen.Style = p_KeptPen.Style;
  c.setPen(pen);
}

// fabs drops the sign that an axis running the other way would give. All four values are zero
// until the first call and do not follow later font changes by themselves.
void ViviDaviViewPainter::Measure() {
  TVeskCanvas& c = box.canvas();
  p5 = std::fabs(box.CanvasToWorldDistanceY(5));
  p2 = std::fabs(box.CanvasToWorldDistanceY(2));
  th = std::fabs(box.CanvasToWorldDistanceY(c.TextHeight(QStringLiteral("H"))));
  tw = std::fabs(box.CanvasToWorldDistanceX(c.TextWidth(QStringLiteral("H"))));
}

double ViviDaviViewPainter::TextWidth(const QString& text) const {
  return std::fabs(box.CanvasToWorldDistanceX(box.canvas().TextWidth(text)));
}

void ViviDaviViewPainter::SetFontSize(int points) {
  QFont f = box.canvas().font();
  // A size of zero or less keeps the current one, since QFont accepts only positive point sizes.
  if (points > 0) f.setPointSize(points);
  box.canvas().setFont(f);
}

void ViviDaviViewPainter::SetPen(TColor colour, TPenStyle style) {
  // Changes a copy of the current pen, so that the width chosen in the constructor survives a
  // change of colour or style.
  TVeskPen pen = box.canvas().pen();
  pen.Color = colour;
  pen.Style = style;
  box.canvas().setPen(pen);
}

void ViviDaviViewPainter::SetPenStyle(TPenStyle style) { SetPen(box.canvas().pen().Color, style); }

void ViviDaviViewPainter::SetBrushColour(TColor colour) {
  TVeskBrush brush = box.canvas().brush();
  brush.Color = colour;
  box.canvas().setBrush(brush);
}

void ViviDaviViewPainter::Record(const ViviDaviViewItem& item) {
  if (!g_Recording) return;
  ViviDaviViewItem i = item;
  // Colour and style come from the pen at this moment and overwrite what the item carried, so a
  // caller has to set the pen before drawing.
  i.colour = box.canvas().pen().Color;
  i.style = box.canvas().pen().Style;
  g_Recording->items.push_back(i);
}

void ViviDaviViewPainter::Line(double x1, double y1, double x2, double y2) {
  box.DDrawLine(x1, y1, x2, y2);
  ViviDaviViewItem i;
  // The box gets doubles but the item keeps floats, so recorded ends can differ slightly from the
  // values passed in.
  i.p1 = TPointF{float(x1), float(y1)};
  i.p2 = TPointF{float(x2), float(y2)};
  Record(i);
}

void ViviDaviViewPainter::Polyline(const QList<TPointF>& points) {
  // n points give n - 1 lines; an empty list or a single point draws nothing.
  for (qsizetype k = 0; k + 1 < points.size(); ++k)
    Line(points[k].X, points[k].Y, points[k + 1].X, points[k + 1].Y);
}

void ViviDaviViewPainter::Closed(const QList<TPointF>& points) {
  // first() needs a non-empty list. A single point passes and becomes one line of zero length.
  if (points.isEmpty()) return;
  QList<TPointF> ring = points;
  ring.append(points.first());
  Polyline(ring);
}

void ViviDaviViewPainter::Rectangle(double x1, double y1, double x2, double y2) {
  Closed({TPointF{float(x1), float(y1)}, TPointF{float(x2), float(y1)}, TPointF{float(x2), float(y2)},
          TPointF{float(x1), float(y2)}});
}

void ViviDaviViewPainter::ClickableLine(double x1, double y1, double x2, double y2, int id, int listIndex) {
  DrawClickableLine(box, TPointF{float(x1), float(y1)}, TPointF{float(x2), float(y2)}, id, listIndex, nullptr);
  ViviDaviViewItem i;
  i.p1 = TPointF{float(x1), float(y1)};
  i.p2 = TPointF{float(x2), float(y2)};
  i.id = id;
  i.listIndex = listIndex;
  Record(i);
}

void ViviDaviViewPainter::Text(double x, double y, const QString& text, double angle, int align) {
  DrawTextAtPoint(box, TPointF{float(x), float(y)}, text, angle, align, 0, 0, nullptr);
  ViviDaviViewItem i;
  i.kind = ViviDaviViewItem::Text;
  i.p1 = TPointF{float(x), float(y)};
  i.text = text;
  i.angle = angle;
  i.align = align;
  Record(i);
}

void ViviDaviViewPainter::LineArrow(double x, double y, double angle) {
  DrawArrow(box, TPointF{float(x), float(y)}, 0, th, th / 2, angle, box.canvas().pen().Color, false, true, true, psSolid,
            nullptr);
  ViviDaviViewItem i;
  i.kind = ViviDaviViewItem::LineArrow;
  i.p1 = TPointF{float(x), float(y)};
  i.angle = angle;
  Record(i);
}

void ViviDaviViewPainter::BlockArrow(double x, double y, double angle) {
  DrawArrow(box, TPointF{float(x), float(y)}, 0, 2 * th, th, angle, box.canvas().pen().Color, false, true, false,
            psSolid, nullptr);
  ViviDaviViewItem i;
  i.kind = ViviDaviViewItem::BlockArrow;
  i.p1 = TPointF{float(x), float(y)};
  i.angle = angle;
  Record(i);
}

// With x1 = 0, x2 = 10, y = 0, tw = 1 and p2 = 0.5, the ticks run from y = -1 to 1 and the text is
// centred at (5, -0.5). An empty text leaves the line and its ticks alone, which the zone rows
// rely on.
void ViviDaviViewPainter::HDimension(double x1, double x2, double y, const QString& text) {
  Line(x1, y, x2, y);
  Line(x1, y - tw, x1, y + tw);
  Line(x2, y - tw, x2, y + tw);
  if (!text.isEmpty()) Text((x1 + x2) / 2, y - p2, text, 0, 2);
}

void ViviDaviViewPainter::VDimension(double x, double y1, double y2, const QString& text) {
  Line(x, y1, x, y2);
  Line(x - tw, y1, x + tw, y1);
  Line(x - tw, y2, x + tw, y2);
  // Turned by 90, the text takes up its height sideways, so th is added to the gap p2.
  if (!text.isEmpty()) Text(x - th - p2, (y1 + y2) / 2, text, 90, 2);
}

void ViviDaviViewPainter::Ground(const QList<TPointF>& line) {
  TVeskCanvas& c = box.canvas();
  const TVeskPen pen = c.pen();
  const TVeskBrush brush = c.brush();
  QList<TPointF> strip = line;
  // Going back along the line, p5 lower, completes the strip: (0, 0), (10, 0) with p5 = 1
  // continues to (10, -1), (0, -1). The reverse order keeps the outline from crossing itself.
  for (qsizetype k = line.size() - 1; k >= 0; --k) strip.append(TPointF{line[k].X, float(line[k].Y - p5)});
  TVeskPen white = pen;
  white.Color = clWhite;
  c.setPen(white);
  c.setBrush(TVeskBrush{clBlack, bsBDiagonal});
  box.DPolygon(strip);
  // Recorded while the white pen is set, so the item's colour is white; it carries no points.
  ViviDaviViewItem i;
  i.kind = ViviDaviViewItem::Polygon;
  Record(i);
  SetPen(kWindGray, pen.Style);
  Polyline(line);
  c.setPen(pen);
  c.setBrush(brush);
}

QString WindGeneralText(double value) {
  if (!std::isfinite(value)) return QStringLiteral("0");
  // Fifteen digits hide binary rounding: 0.1 + 0.2 gives "0.3", not 0.30000000000000004.
  return QString::number(value, 'g', 15);
}

QString WindDistanceText(const VeskSystemDataClass& settings, double metres) {
  const VeskRoundingClass* rule = settings.distanceRound();
  // The settings may give no rule; the fixed format then stands in for it.
  return (rule ? rule->GetString(metres) : FormatFloatDecimals(2, 2, metres, 0)) + QStringLiteral(" m");
}

QString WindForceText(const VeskSystemDataClass& settings, double kN) {
  const VeskRoundingClass* rule = settings.forceRound();
  return (rule ? rule->GetString(kN) : FormatFloatDecimals(2, 2, kN, 0)) + QStringLiteral(" kN");
}
