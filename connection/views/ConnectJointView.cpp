/*
 * Turns the joint views' geometry into world-coordinate calls on the paint box and, where a record
 * is given, logs the plates, dimensions and notes as it goes. The dimension methods first settle
 * their text, then build on Line and Text, and log the result last. Notes take a longer path: Note
 * only queues them on a sheet, and DrawConnectNotes later groups, shifts and draws them, so it has
 * to run after the views have queued theirs. The spacing of ticks, gaps and break symbols comes
 * from the text height fixed when a view is constructed.
 */
#include "ConnectJointView.h"

#include <algorithm>
#include <cmath>

#include "VeskDrawRoutines.h"
#include "VeskTextUtils.h"

namespace {
constexpr double kPi = 3.14159265358979323846;
double Rad(double deg) { return deg * kPi / 180; }
}  // namespace

// A value that is not finite gives "0", which DimensionText in turn treats as a missing size.
QString ConnectWholeText(double value) {
  if (!std::isfinite(value)) return QStringLiteral("0");
  return FormatFloatDecimals(0, 0, value, 0);
}

QStringList ConnectDrawRecord::DimensionTexts(const QString& v) const {
  QStringList out;
  for (const auto& d : dimensions)
    if (d.view == v) out << d.text;
  return out;
}

double ConnectTextHeight(TVeskPaintBox& box) {
  const double h = GetTextHeightWorld(box, 1.25);
  if (!std::isfinite(h)) return 100;
  return std::fabs(h) > 100 ? 100 : h;
}

// The pen and brush are saved before any drawing changes them. With CAD data the text gaps are 2
// world units; without it they are 2 pixels scaled by pixelsPerInch and converted to world units,
// so a factor of 1.5 gives 3 pixels.
ConnectJointView::ConnectJointView(TVeskPaintBox& box, VeskCADDataClass* cadData, ConnectDrawRecord* rec,
                                   const QString& v, double pixelsPerInch)
    : pb(box), cad(cadData), record(rec), view(v) {
  p_SavedPen = pb.canvas().pen();
  p_SavedBrush = pb.canvas().brush();
  TH = ConnectTextHeight(pb);
  tx = TH / 5;
  ty = TH / 5;
  if (cad) {
    gx = 2;
    gy = 2;
  } else {
    const double px = std::round(2 * (pixelsPerInch > 0 ? pixelsPerInch : 1));
    gx = std::fabs(pb.CanvasToWorldDistanceX(px));
    gy = std::fabs(pb.CanvasToWorldDistanceY(px));
    if (!std::isfinite(gx)) gx = 0;
    if (!std::isfinite(gy)) gy = 0;
  }
}

ConnectJointView::~ConnectJointView() {
  pb.canvas().setPen(p_SavedPen);
  pb.canvas().setBrush(p_SavedBrush);
}

// Starts from the current pen, so its other properties are kept. The change lasts until the pen is
// set again.
void ConnectJointView::SetPen(TColor colour, int width, TPenStyle style) {
  TVeskPen p = pb.canvas().pen();
  p.Color = colour;
  p.Width = width;
  p.Style = style;
  pb.canvas().setPen(p);
}

// Goes back to the pen found at construction, not to the one before the last SetPen; PlateRect and
// Hole put back the latter themselves.
void ConnectJointView::RestorePen() { pb.canvas().setPen(p_SavedPen); }

void ConnectJointView::Line(double x1, double y1, double x2, double y2) { DrawWorldLine(pb, cad, x1, y1, x2, y2); }

void ConnectJointView::ScreenLine(double x1, double y1, double x2, double y2) {
  DrawWorldLine(pb, nullptr, x1, y1, x2, y2);
}

// The corners may come in any order: (100, 50) to (0, 250) is recorded as 100 by 200 with its
// corner at (0, 50).
void ConnectJointView::PlateRect(const QString& name, double x1, double y1, double x2, double y2) {
  const TVeskPen before = pb.canvas().pen();
  TVeskPen p = before;
  p.Width = 2;
  pb.canvas().setPen(p);
  DrawWorldRectangle(pb, cad, x1, y1, x2, y2);
  pb.canvas().setPen(before);
  if (record)
    record->plates.push_back(
        {view, name, std::fabs(x2 - x1), std::fabs(y2 - y1), QPointF(std::min(x1, x2), std::min(y1, y2))});
}

// Records without drawing, and stores the sizes as given, with no absolute value taken.
void ConnectJointView::RecordPlate(const QString& name, double width, double height, QPointF corner) {
  if (record) record->plates.push_back({view, name, width, height, corner});
}

void ConnectJointView::Circle(double cx, double cy, double diameter) {
  if (diameter <= 0) return;
  DrawEllipseOnPaintBox(pb, cx - diameter / 2, cy + diameter / 2, cx + diameter / 2, cy - diameter / 2);
}

void ConnectJointView::Hole(double cx, double cy, double diameter) {
  const TVeskPen before = pb.canvas().pen();
  SetPen(kConnectRed, before.Width, psSolid);
  Circle(cx, cy, diameter);
  pb.canvas().setPen(before);
}

void ConnectJointView::Text(double x, double y, const QString& text, double angle) {
  DrawTextAtPoint(pb, TPointF{float(x), float(y)}, text, angle, 2, 0, 0, cad);
}

// Nothing is drawn here, and without a sheet the note is dropped, so the view's sheet must be set
// first.
void ConnectJointView::Note(double x, double top, int row, const QString& text) {
  if (sheet) sheet->notes.push_back({view, text, x, top, row});
}

double ConnectNoteSpacing(TVeskPaintBox& box, double TH) {
  // DrawTextAtPoint stands a text on a patch 2 pixels deeper each way.
  const double line = std::fabs(box.CanvasToWorldDistanceY(box.canvas().TextHeight(QStringLiteral("Hgy")) + 5));
  return std::isfinite(line) ? std::max(0.8 * TH, line) : 0.8 * TH;
}

void DrawConnectNotes(TVeskPaintBox& pb, const ConnectNoteSheet& sheet, double TH, ConnectDrawRecord* record) {
  const double pitch = ConnectNoteSpacing(pb, TH);
  const double gap = std::fabs(pb.CanvasToWorldDistanceX(5));
  struct Block {
    QString view;
    double left = 0, right = 0, top = 0;
    int rows = 0;
    double dx = 0;  // how far the block moved across
  };
  // World y grows upwards: a block with top 0, 3 rows and a pitch of 50 ends at -150.
  const auto bottom = [pitch](const Block& b) { return b.top - b.rows * pitch; };
  std::vector<Block> blocks;
  for (const ConnectNoteSheet::Note& n : sheet.notes) {
    // A block is a run of consecutive notes of one view. The drawing loop below walks the notes by
    // the same rule, so the two must change together.
    if (blocks.empty() || blocks.back().view != n.view) blocks.push_back({n.view, n.x, n.x, n.top, 0});
    Block& b = blocks.back();
    const double width = pb.DTextWidth(n.text);
    b.left = std::min(b.left, n.x - gap);
    b.right = std::max(b.right, n.x + (std::isfinite(width) ? width : 0) + gap);
    b.top = std::max(b.top, n.top);
    // Counts up to the highest row used, so a skipped row still keeps its space.
    b.rows = std::max(b.rows, n.row + 1);
  }
  // Each block in its views' order; one that would run into a block drawn
  // before it goes under the first block's left edge, below every block it
  // meets there: the notes then read as one column under the views.
  for (size_t i = 1; i < blocks.size(); ++i) {
    Block& b = blocks[i];
    // A move can bring the block onto another, so the pass repeats until nothing meets. It ends
    // because each move lowers the top to the other block's bottom, after which those two can't
    // meet again.
    for (bool moved = true; moved;) {
      moved = false;
      for (size_t k = 0; k < i; ++k) {
        const Block& o = blocks[k];
        const bool across = b.left < o.right && o.left < b.right;
        const bool down = bottom(b) < o.top && bottom(o) < b.top;
        if (!across || !down) continue;
        // The sideways shift is made once, at the first meeting; later meetings only lower the
        // block.
        if (b.dx == 0) {
          b.dx = blocks[0].left - b.left;
          b.left += b.dx;
          b.right += b.dx;
        }
        b.top = std::min(b.top, bottom(o));
        moved = true;
      }
    }
  }
  size_t block = 0;
  for (size_t i = 0; i < sheet.notes.size(); ++i) {
    const ConnectNoteSheet::Note& n = sheet.notes[i];
    while (block + 1 < blocks.size() && blocks[block].view != n.view) ++block;
    // The block's top replaces the note's own. With top 0 and pitch 50, row 0 goes to -50 and row
    // 2 to -150, the block's bottom.
    const double x = n.x + blocks[block].dx, y = blocks[block].top - (n.row + 1) * pitch;
    DrawTextAtPoint(pb, TPointF{float(x), float(y)}, n.text, 0, 1, 0, 0, nullptr);
    if (record) {
      record->notes << n.text;
      record->notePoints.push_back({x, y});
    }
  }
}

// The length is signed: positive when p1 is the upper point of a vertical dimension or the left
// point of a horizontal one.
void ConnectJointView::Record(QPointF p1, QPointF p2, bool vertical, const QString& text, double offset) {
  if (record)
    record->dimensions.push_back({view, text, vertical ? p1.y() - p2.y() : p2.x() - p1.x(), vertical, offset, p2.x()});
}

namespace {
// The text a dimension writes; none for a length that is not finite or
// writes as 0 (a missing size), unless the caller gave its own text.
QString DimensionText(double length, const QString& text) {
  // This test comes first, so even the caller's own text is not written for a length that is not
  // finite.
  if (!std::isfinite(length)) return QString();
  if (!text.isEmpty()) return text;
  const QString t = ConnectWholeText(std::fabs(length));
  return t == QLatin1String("0") ? QString() : t;
}
}  // namespace

// Expects p1 above p2, since the dimension line runs ty beyond each. An empty text means nothing
// is drawn or recorded.
void ConnectJointView::VerticalDimension(QPointF p1, QPointF p2, bool left, const QString& text, double offset2,
                                         double offset1) {
  const QString t = DimensionText(p1.y() - p2.y(), text);
  if (t.isEmpty()) return;
  const double x1 = p1.x(), y1 = p1.y(), x2 = p2.x(), y2 = p2.y();
  double X, X1;
  // On the left each end has its own offset, so the line is upright only if p1.x - offset1 equals
  // p2.x - offset2. On the right offset1 is unused and both ends share one x taken from p2.
  if (left) {
    X1 = x1 - offset1;
    X = x2 - offset2;
    Line(X1, y1 + ty, X, y2 - ty);
    Line(x1, y1, X1 - tx, y1);
    Line(x2, y2, X - tx, y2);
    Text(X1 - TH + gx, (y1 + y2) / 2, t, 90);
  } else {
    X = x2 + offset2;
    X1 = X;
    Line(X, y1 + ty, X, y2 - ty);
    Line(x1, y1, X + tx, y1);
    Line(x2, y2, X + tx, y2);
    Text(X + gx, (y1 + y2) / 2, t, 90);
  }
  Line(X1 - tx, y1 + ty, X1 + tx, y1 - ty);
  Line(X - tx, y2 + ty, X + tx, y2 - ty);
  Record(p1, p2, true, t, offset2);
}

void ConnectJointView::HorizontalDimension(QPointF p1, QPointF p2, bool above, const QString& text, double offset2,
                                           double offset1) {
  const QString t = DimensionText(p2.x() - p1.x(), text);
  if (t.isEmpty()) return;
  const double x1 = p1.x(), y1 = p1.y(), x2 = p2.x(), y2 = p2.y();
  // The sign turns both offsets and the overshoot of the extension lines to the chosen side, so
  // callers pass positive offsets either way.
  const double s = above ? 1 : -1;
  const double Y1 = y1 + s * offset1, Y = y2 + s * offset2;
  Line(x1 - tx, Y1, x2 + tx, Y);
  Line(x1, y1, x1, Y1 + s * ty);
  Line(x2, y2, x2, Y + s * ty);
  Line(x1 + tx, Y1 + ty, x1 - tx, Y1 - ty);
  Line(x2 + tx, Y + ty, x2 - tx, Y - ty);
  Text((x1 + x2) / 2, above ? Y + TH - gy : Y - gy, t, 0);
  Record(p1, p2, false, t, offset2);
}

// A level line with a zigzag at its centre, running TH / 2 past the width at each end. With TH 50,
// k is about 18.2: the line peaks 25 above y at xc - 9.1 and dips 25 below it at xc + 9.1.
void ConnectJointView::BreakSymbol(double xc, double y, double width) {
  const double k = std::tan(Rad(20)) * TH;
  Line(xc - width / 2 - TH / 2, y, xc - k, y);
  Line(xc - k, y, xc - k / 2, y + TH / 2);
  Line(xc - k / 2, y + TH / 2, xc + k / 2, y - TH / 2);
  Line(xc + k / 2, y - TH / 2, xc + k, y);
  Line(xc + k, y, xc + width / 2 + TH / 2, y);
}

// L is the plate's whole horizontal extent to the left of p, not its length along the slope; the
// ends are square to the slope.
void ConnectJointView::SlopedPlate(QPointF p, double angle, double L, double t) {
  const double a = Rad(angle);
  const double s = std::sin(a) * t, c = std::cos(a) * t, ta = std::tan(a), f = ta * s;
  QPointF q[4];
  // The sign of the angle decides which right-hand corner reaches p.x. At 30 degrees with t 10 and
  // L 100 it is the lower one, at (0, -11.5) from p, with the upper at (-5, -2.9). For a negative
  // angle the upper corner is p itself.
  if (angle >= 0) {
    q[0] = {p.x() - s, p.y() - f};
    q[1] = {p.x() - L, p.y() - ta * L};
    q[2] = {p.x() - L + s, p.y() - ta * L - c - f};
    q[3] = {p.x(), p.y() - c - f};
  } else {
    q[0] = p;
    q[1] = {p.x() - L - s, p.y() - ta * L - f};
    q[2] = {p.x() - L, p.y() - ta * L - f - c};
    q[3] = {p.x() + s, p.y() - c};
  }
  // Edges are tested one by one, so a corner that is not finite drops only the two edges that meet
  // there.
  for (int i = 0; i < 4; ++i) {
    const QPointF& a1 = q[i];
    const QPointF& a2 = q[(i + 1) % 4];
    if (std::isfinite(a1.x()) && std::isfinite(a1.y()) && std::isfinite(a2.x()) && std::isfinite(a2.y()))
      ScreenLine(a1.x(), a1.y(), a2.x(), a2.y());
  }
}

namespace {
// Where the line through a along direction u cuts the line through b along v.
std::optional<QPointF> Cut(QPointF a, QPointF u, QPointF b, QPointF v) {
  // For unit directions this is the sine of the angle between the lines; near zero they are
  // parallel and have no usable cut.
  const double det = u.x() * v.y() - u.y() * v.x();
  if (std::fabs(det) < 1e-9) return std::nullopt;
  const double t = ((b.x() - a.x()) * v.y() - (b.y() - a.y()) * v.x()) / det;
  return QPointF(a.x() + t * u.x(), a.y() + t * u.y());
}
}  // namespace

std::optional<double> DiagonalStiffenerOffset(QPointF p1, QPointF p2, double angle, double thickness, int side) {
  const QPointF d = p2 - p1;
  const double length = std::hypot(d.x(), d.y());
  // Written as negated comparisons so that NaN is refused as well.
  if (!(length > 0) || !(thickness > 0) || !std::isfinite(length)) return std::nullopt;
  const QPointF u = d / length;
  const QPointF n(-u.y() * side, u.x() * side);
  const QPointF v(std::cos(Rad(angle)), std::sin(Rad(angle)));
  // Both lines pass through p1, so the cut is p1 itself; the call also rules out a stiffener
  // parallel to the diagonal.
  const auto base = Cut(p1, u, p1, v);
  if (!base) return std::nullopt;
  // The search never passes the diagonal's own length.
  for (int step = 1; step <= int(std::ceil(length)); ++step) {
    const QPointF a = p1 + n * double(step);
    const auto cut = Cut(a, u, p1, v);
    if (!cut) return std::nullopt;
    const QPointF w = *cut - *base;
    // The cut moves by step / sine of the angle between the lines. For a diagonal from (0, 0) to
    // (300, 400), angle 0 and thickness 9, step 7 gives 8.75 and step 8 gives 10, so 8 is
    // returned: the first whole step that is enough.
    if (std::hypot(w.x(), w.y()) >= thickness) return double(step);
  }
  return std::nullopt;
}
