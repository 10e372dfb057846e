/*
 * Records what a QPainter draws as a list of shapes in page coordinates instead of pixels.
 * RecordVectorPage gives the caller's function a painter on a device whose paint engine turns the
 * calls into lines, arcs, fills and texts, with the painter's transform already applied. The
 * engine keeps the current clip in page coordinates too and cuts lines, arcs and fills by it
 * before they are stored, while a new text is taken or dropped whole by its start point. Shapes
 * are appended in drawing order, so a later one belongs on top of an earlier one.
 */
#include "VeskVectorPage.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QTextItem>
#include <QTransform>

#include <algorithm>
#include <climits>
#include <cmath>
#include <numbers>

namespace {

// Degrees in a radian: multiply to get degrees, divide to get radians.
constexpr double kDegrees = 180 / std::numbers::pi;

// Zero when the two vectors are parallel, which the segment crossing test relies on.
double Cross(const QPointF& a, const QPointF& b) { return a.x() * b.y() - a.y() * b.x(); }

// The clip the painter draws within, in page coordinates, and the tests
// the shapes are cut by: a piece of a line or an arc is kept when its
// middle lies inside.
struct PageClip {
  // Two separate switches: the painter can turn clipping off and on again without losing the path.
  bool set = false, enabled = true;
  QPainterPath path;
  QRectF box;
  bool rectangle = false;  // the path is its box
  std::vector<QLineF> edges;

  bool On() const { return set && enabled; }
  void Apply(const QPainterPath& p, Qt::ClipOperation op) {
    if (op == Qt::NoClip) {
      set = false;
      return;
    }
    // With no clip set there is nothing to intersect with, so the new path is taken as it is;
    // intersecting with an unset, empty path would clip everything away.
    path = op == Qt::IntersectClip && set ? path.intersected(p) : p;
    set = true;
    box = path.boundingRect();
    edges.clear();
    const QList<QPolygonF> polygons = path.toSubpathPolygons();
    for (const QPolygonF& polygon : polygons)
      for (qsizetype i = 0; i + 1 < polygon.size(); ++i) edges.emplace_back(polygon[i], polygon[i + 1]);
    // A rectangle: one boundary through the box's four corners.
    rectangle = false;
    if (polygons.size() == 1) {
      QPolygonF corners = polygons[0];
      // A closed outline repeats its first point at the end; without dropping it a rectangle would
      // count five corners.
      if (corners.size() > 1 && corners.first() == corners.last()) corners.removeLast();
      // A rectangle turned by 45 degrees also has four corners, but not those of its bounding box,
      // so it fails the test below and shapes are cut by its edges.
      rectangle = corners.size() == 4;
      for (const QPointF& c : {box.topLeft(), box.topRight(), box.bottomRight(), box.bottomLeft()})
        rectangle = rectangle && corners.contains(c);
    }
  }
  bool Inside(const QPointF& q) const { return !On() || path.contains(q); }
  // Whether the clip keeps the whole of a box.
  bool Keeps(const QRectF& r) const {
    // Errs towards false: a clip that is not an upright rectangle never vouches for a box, even
    // one well inside it. The callers then take the slower cutting path, which still keeps what
    // lies inside.
    return !On() || (rectangle && r.left() >= box.left() && r.right() <= box.right() && r.top() >= box.top() &&
                     r.bottom() <= box.bottom());
  }
  // Where along a to b (0 to 1) the segment crosses the clip's edges.
  void Crossings(const QPointF& a, const QPointF& b, std::vector<double>& at) const {
    const QPointF ab = b - a;
    for (const QLineF& e : edges) {
      const QPointF cd = e.p2() - e.p1(), ac = e.p1() - a;
      const double d = Cross(ab, cd);
      // Parallel lines have no single crossing, and the division below would be by nearly zero.
      if (std::fabs(d) < 1e-12) continue;
      // Solves a + t * ab = e.p1 + u * cd. For a segment (0,0) to (10,0) and an edge (4,-5) to
      // (4,5), d is 100, t is 40 / 100 = 0.4 and u is 50 / 100 = 0.5: the crossing is at x = 4,
      // halfway down the edge.
      const double t = Cross(ac, cd) / d, u = Cross(ac, ab) / d;
      // The segment's own ends are left out because AddLine puts 0 and 1 in the list itself; the
      // edge's ends count, so a crossing at a clip corner is not missed.
      if (t > 0 && t < 1 && u >= 0 && u <= 1) at.push_back(t);
    }
  }
  // The angles (degrees anticlockwise as seen, y downward) where a circle
  // crosses the clip's edges.
  void Crossings(const QPointF& c, double r, std::vector<double>& at) const {
    for (const QLineF& e : edges) {
      const QPointF d = e.p2() - e.p1(), f = e.p1() - c;
      const double a = QPointF::dotProduct(d, d), b = 2 * QPointF::dotProduct(f, d);
      // The points f + t * d of the edge, seen from the centre, lie on the circle where their
      // squared length is r * r, a quadratic in t. A negative discriminant means the edge's line
      // misses the circle.
      const double k = QPointF::dotProduct(f, f) - r * r, disc = b * b - 4 * a * k;
      if (!(a > 0) || disc < 0) continue;
      for (double s : {-1.0, 1.0}) {
        const double t = (-b + s * std::sqrt(disc)) / (2 * a);
        if (t < 0 || t > 1) continue;
        const QPointF q = f + d * t;
        // y is negated because it grows downward on the page; the result is brought into 0 to 360
        // so that AddArc can sort the angles. An edge that just touches gives the same angle
        // twice, which AddArc removes.
        double angle = std::atan2(-q.y(), q.x()) * kDegrees;
        at.push_back(angle < 0 ? angle + 360 : angle);
      }
    }
  }
};

// The point of a circle at an angle as seen, on a page with y downward.
QPointF OnCircle(const QPointF& c, double r, double degrees) {
  const double a = degrees / kDegrees;
  // 90 degrees gives (0, -r) from the centre, the point above it on the page.
  return c + QPointF(std::cos(a), -std::sin(a)) * r;
}

// The tolerance grows with the scale, so rounding in a large transform does not make equal factors
// look different.
bool Similar(double a, double b, double scale) { return std::fabs(a - b) <= 1e-9 * scale; }

// Receives the painter's calls in the painter's own coordinates. The simple figures are reduced to
// drawPolygon, and AddLine, AddArc and AddFill do the clipping and store the shapes. It holds the
// page by reference, so the page must outlive it.
class VectorEngine : public QPaintEngine {
 public:
  // Claiming every feature keeps the painter from transforming or splitting the figures
  // beforehand, which is why the draw methods apply combinedTransform themselves.
  explicit VectorEngine(TVeskVectorPage& page) : QPaintEngine(QPaintEngine::AllFeatures), p_Page(page) {}
  bool begin(QPaintDevice*) override { return true; }
  bool end() override { return true; }
  Type type() const override { return QPaintEngine::User; }

  void updateState(const QPaintEngineState& state) override {
    const DirtyFlags f = state.state();
    // The clip is mapped to the page when it is set, so a later change of the transform does not
    // move it.
    if (f & DirtyClipPath) p_Clip.Apply(state.transform().map(state.clipPath()), state.clipOperation());
    if (f & DirtyClipRegion) {
      QPainterPath region;
      region.addRegion(state.clipRegion());
      p_Clip.Apply(state.transform().map(region), state.clipOperation());
    }
    if (f & DirtyClipEnabled) p_Clip.enabled = state.isClipEnabled();
  }

  void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override { p_Page.picturesLeftOut = true; }
  void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {
    p_Page.picturesLeftOut = true;
  }
  void drawTiledPixmap(const QRectF&, const QPixmap&, const QPointF&) override { p_Page.picturesLeftOut = true; }

  void drawPath(const QPainterPath& path) override {
    // Mapped before it is flattened, so curves are broken into segments at their size on the page
    // and not at their size before scaling.
    const QPainterPath onPage = painter()->combinedTransform().map(path);
    const QList<QPolygonF> polygons = onPage.toSubpathPolygons();
    // The fill is stored before the outline, so the outline lies over it.
    if (Filled()) AddFill(polygons, path.fillRule());
    if (Stroked())
      for (const QPolygonF& p : polygons) {
        // The repeated last point is dropped because the closed flag already stands for the
        // segment back to the start.
        const bool closed = p.size() > 2 && p.first() == p.last();
        AddLine(closed ? QPolygonF(p.mid(0, p.size() - 1)) : p, closed);
      }
  }
  void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override {
    if (count <= 0) return;
    const QPolygonF polygon = painter()->combinedTransform().map(QPolygonF(QList<QPointF>(points, points + count)));
    if (mode != PolylineMode && Filled()) AddFill({polygon}, mode == WindingMode ? Qt::WindingFill : Qt::OddEvenFill);
    if (Stroked()) AddLine(polygon, mode != PolylineMode);
  }
  void drawPolygon(const QPoint* points, int count, PolygonDrawMode mode) override {
    QList<QPointF> f;
    for (int i = 0; i < count; ++i) f.append(QPointF(points[i]));
    drawPolygon(f.constData(), count, mode);
  }
  void drawLines(const QLineF* lines, int count) override {
    for (int i = 0; i < count; ++i) {
      const QPointF two[] = {lines[i].p1(), lines[i].p2()};
      drawPolygon(two, 2, PolylineMode);
    }
  }
  void drawLines(const QLine* lines, int count) override {
    for (int i = 0; i < count; ++i) {
      const QLineF line(lines[i]);
      drawLines(&line, 1);
    }
  }
  void drawRects(const QRectF* rects, int count) override {
    for (int i = 0; i < count; ++i) {
      const QPointF corners[] = {rects[i].topLeft(), rects[i].topRight(), rects[i].bottomRight(),
                                 rects[i].bottomLeft()};
      drawPolygon(corners, 4, OddEvenMode);
    }
  }
  void drawRects(const QRect* rects, int count) override {
    for (int i = 0; i < count; ++i) {
      const QRectF r(rects[i]);
      drawRects(&r, 1);
    }
  }
  // A point is a line of no length.
  void drawPoints(const QPointF* points, int count) override {
    for (int i = 0; i < count; ++i) {
      // AddLine keeps the two equal points as one line, so a dot inside the clip is not lost.
      const QPointF two[] = {points[i], points[i]};
      drawPolygon(two, 2, PolylineMode);
    }
  }
  void drawPoints(const QPoint* points, int count) override {
    for (int i = 0; i < count; ++i) {
      const QPointF p(points[i]);
      drawPoints(&p, 1);
    }
  }

  // A circle that the transform keeps round stays a circle; anything else
  // is drawn as its outline.
  void drawEllipse(const QRectF& r) override {
    const QTransform t = painter()->combinedTransform();
    const double scale = std::max({std::fabs(t.m11()), std::fabs(t.m12()), std::fabs(t.m21()), std::fabs(t.m22())});
    // The first pair of tests accepts a rotation with an even scale, the second the same with a
    // mirror; a shear or uneven scale fails both.
    const bool keepsRound = t.isAffine() && ((Similar(t.m11(), t.m22(), scale) && Similar(t.m12(), -t.m21(), scale)) ||
                                             (Similar(t.m11(), -t.m22(), scale) && Similar(t.m12(), t.m21(), scale)));
    if (!keepsRound || !Similar(r.width(), r.height(), std::max(r.width(), r.height()))) {
      QPainterPath path;
      path.addEllipse(r);
      drawPath(path);
      return;
    }
    const QPointF c = t.map(r.center());
    // The length of the transformed unit X vector is the scale, whatever the rotation: a circle 10
    // wide under a scale of 2 gets a radius of 5 * 2 = 10.
    const double radius = r.width() / 2 * std::hypot(t.m11(), t.m12());
    // Only the outline is kept as a true arc; the inside is stored as a polygon like other fills.
    if (Filled()) {
      QPainterPath path;
      path.addEllipse(r);
      AddFill(t.map(path).toSubpathPolygons(), Qt::OddEvenFill);
    }
    if (Stroked()) AddArc(c, radius);
  }

  void drawTextItem(const QPointF& p, const QTextItem& item) override {
    const QString text = item.text();
    if (text.isEmpty() || !Visible(painter()->pen().color())) return;
    const QTransform t = painter()->combinedTransform();
    // The painter lays a text out in runs of one script and font: a run
    // that goes on where the last ended continues its text.
    if (p_Run.shape < p_Page.shapes.size() && p_Run.transform == t && p_Run.font == item.font() &&
        p_Run.colour == painter()->pen().color() && std::fabs(p.x() - p_Run.end.x()) < 0.01 &&
        std::fabs(p.y() - p_Run.end.y()) < 0.01) {
      p_Page.shapes[p_Run.shape].text += text;
      p_Run.end = p + QPointF(item.width(), 0);
      return;
    }
    // Tested after the continuation above, so blanks between two runs stay in the text while
    // blanks that would start one are dropped.
    if (text.trimmed().isEmpty()) return;
    const QPointF at = t.map(p);
    if (!p_Clip.Inside(at)) return;
    // Steps of one unit along the baseline and up from it, mapped to the page: the first gives the
    // text's angle, the second its scale in height.
    const QPointF along = t.map(p + QPointF(1, 0)) - at, up = t.map(p - QPointF(0, 1)) - at;
    const QFont font = item.font();
    // A font sized in points has a pixel size of -1; at this device's 72 dots to the inch its
    // points serve as units directly.
    const double em = font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF();
    TVeskVectorShape s;
    s.kind = TVeskVectorShape::Text;
    s.colour = painter()->pen().color();
    s.points = {at};
    s.text = text;
    s.family = font.family();
    s.bold = font.bold();
    s.italic = font.italic();
    // The height of a capital, as the drawing's texts are measured.
    s.height = 0.7 * em * std::hypot(up.x(), up.y());
    s.angle = std::atan2(-along.y(), along.x()) * kDegrees;
    // A transform that flattens the text to nothing, or a value that is not finite, stores no
    // shape.
    if (!(s.height > 0) || !std::isfinite(s.height) || !std::isfinite(s.angle)) return;
    p_Page.shapes.push_back(std::move(s));
    // The end stays in the painter's coordinates, since the next run's position is compared before
    // it is mapped.
    p_Run = {p_Page.shapes.size() - 1, p + QPointF(item.width(), 0), t, font, painter()->pen().color()};
  }

 private:
  static bool Visible(const QColor& c) { return c.alpha() > 0; }
  bool Stroked() const {
    const QPen& pen = painter()->pen();
    return pen.style() != Qt::NoPen && pen.brush().style() != Qt::NoBrush && Visible(pen.color());
  }
  bool Filled() const {
    const QBrush& brush = painter()->brush();
    return brush.style() != Qt::NoBrush && Visible(brush.color());
  }
  // The pen's width on the page; a cosmetic pen's is in page units already.
  double PenWidth() const {
    const QPen& pen = painter()->pen();
    if (pen.isCosmetic()) return pen.widthF();
    const QTransform t = painter()->combinedTransform();
    // The determinant is the change in area, so its root is a mean scale: 2 across by 8 down gives
    // 16, and the pen becomes 4 times as wide.
    return pen.widthF() * std::sqrt(std::fabs(t.determinant()));
  }
  TVeskVectorShape PenShape(TVeskVectorShape::Kind kind) const {
    TVeskVectorShape s;
    s.kind = kind;
    s.colour = painter()->pen().color();
    s.width = PenWidth();
    s.style = painter()->pen().style();
    return s;
  }

  void AddLine(const QPolygonF& line, bool closed) {
    if (line.isEmpty()) return;
    if (p_Clip.Keeps(line.boundingRect())) {
      TVeskVectorShape s = PenShape(TVeskVectorShape::Line);
      s.points = line;
      s.closed = closed && line.size() > 2;
      p_Page.shapes.push_back(std::move(s));
      return;
    }
    // Cut into the pieces the clip keeps.
    QPolygonF piece;
    // Stores the piece gathered so far as an open line and starts afresh; a lone point is dropped.
    const auto flush = [&] {
      if (piece.size() > 1) {
        TVeskVectorShape s = PenShape(TVeskVectorShape::Line);
        s.points = piece;
        p_Page.shapes.push_back(std::move(s));
      }
      piece.clear();
    };
    // A closed line has one more segment, from its last point back to its first, reached by the
    // modulo below.
    const qsizetype segments = closed ? line.size() : line.size() - 1;
    // A line of one point has no segments to cut, so it is stored as a dot here.
    if (segments == 0 && p_Clip.Inside(line.first())) piece = {line.first(), line.first()};
    std::vector<double> at;
    for (qsizetype i = 0; i < segments; ++i) {
      const QPointF a = line[i], b = line[(i + 1) % line.size()];
      // Between neighbouring values no clip edge is crossed, so the middle decides for the whole
      // stretch. A line from x = 0 to 10 under a clip from 4 to 8 gives 0, 0.4, 0.8, 1, and only
      // the stretch 0.4 to 0.8 is kept.
      at = {0, 1};
      p_Clip.Crossings(a, b, at);
      std::sort(at.begin(), at.end());
      for (size_t k = 0; k + 1 < at.size(); ++k) {
        if (at[k + 1] <= at[k]) continue;
        const QPointF from = a + (b - a) * at[k], to = a + (b - a) * at[k + 1];
        if (!p_Clip.Inside((from + to) / 2)) {
          flush();
          continue;
        }
        // Only a new piece needs its start; otherwise the last point added is already there, and
        // the line runs on through its corners unbroken.
        if (piece.isEmpty()) piece.append(from);
        piece.append(to);
      }
    }
    flush();
  }

  void AddArc(const QPointF& c, double radius) {
    if (!(radius > 0) || !std::isfinite(radius)) return;
    const auto add = [&](double start, double sweep) {
      TVeskVectorShape s = PenShape(TVeskVectorShape::Arc);
      s.centre = c;
      s.radius = radius;
      s.start = start;
      s.sweep = sweep;
      p_Page.shapes.push_back(std::move(s));
    };
    if (p_Clip.Keeps(QRectF(c - QPointF(radius, radius), c + QPointF(radius, radius)))) return add(0, 360);
    std::vector<double> at;
    p_Clip.Crossings(c, radius, at);
    std::sort(at.begin(), at.end());
    at.erase(std::unique(at.begin(), at.end()), at.end());
    // With no crossing, or a single touch, the circle lies on one side of the clip's boundary, so
    // one point decides; after a touch it is the point opposite, well away from the edge.
    if (at.size() < 2) {
      if (p_Clip.Inside(OnCircle(c, radius, at.empty() ? 0 : at.front() + 180))) add(0, 360);
      return;
    }
    // The pieces between crossings that the clip keeps, those that meet
    // joined (the last may run on into the first across 0).
    std::vector<std::pair<double, double>> kept;  // from, to
    for (size_t k = 0; k < at.size(); ++k) {
      // The last stretch runs across 0 to the first crossing, so its end is above 360: crossings
      // at 10, 50 and 300 give 10 to 50, 50 to 300 and 300 to 370.
      const double from = at[k], to = k + 1 < at.size() ? at[k + 1] : at.front() + 360;
      if (!p_Clip.Inside(OnCircle(c, radius, (from + to) / 2))) continue;
      if (!kept.empty() && kept.back().second == from) kept.back().second = to;
      else kept.emplace_back(from, to);
    }
    // With 10 to 50 and 300 to 370 kept, 370 equals 10 + 360, so they become one piece from -60 to
    // 50, added below as start 300 and sweep 110. The exact comparison holds because both sides
    // come from the same crossing.
    if (kept.size() > 1 && kept.back().second == kept.front().first + 360) {
      kept.front().first = kept.back().first - 360;
      kept.pop_back();
    }
    for (const auto& [from, to] : kept) add(from < 0 ? from + 360 : from, to - from);
  }

  void AddFill(const QList<QPolygonF>& loops, Qt::FillRule rule) {
    QPainterPath path;
    path.setFillRule(rule);
    for (const QPolygonF& loop : loops) {
      // Fewer than three points enclose no area.
      if (loop.size() < 3) continue;
      path.addPolygon(loop);
      path.closeSubpath();
    }
    if (path.isEmpty()) return;
    if (!p_Clip.Keeps(path.boundingRect())) path = path.intersected(p_Clip.path);
    TVeskVectorShape s;
    s.kind = TVeskVectorShape::Fill;
    s.colour = painter()->brush().color();
    // Read back from the path because an intersected path carries its own rule, which need not be
    // the one passed in.
    s.rule = path.fillRule();
    for (const QPolygonF& loop : path.toSubpathPolygons()) {
      // Loops are stored without the repeated closing point, and those left with fewer than three
      // points are dropped.
      QPolygonF open = loop;
      if (open.size() > 1 && open.first() == open.last()) open.removeLast();
      if (open.size() > 2) s.loops.append(open);
    }
    if (!s.loops.isEmpty()) p_Page.shapes.push_back(std::move(s));
  }

  TVeskVectorPage& p_Page;
  PageClip p_Clip;
  // The text drawn last, where it ends and how.
  struct Run {
    // The largest index, so no text is continued until a first one has been stored.
    size_t shape = size_t(-1);
    QPointF end;
    QTransform transform;
    QFont font;
    QColor colour;
  } p_Run;
};

// Lends the recording engine to a painter and answers its questions about size and resolution.
class VectorDevice : public QPaintDevice {
 public:
  explicit VectorDevice(TVeskVectorPage& page) : p_Engine(page), p_Size(page.size) {}
  QPaintEngine* paintEngine() const override { return &p_Engine; }

 protected:
  // 72 dots to the inch: a font's points are page units.
  int metric(PaintDeviceMetric m) const override {
    switch (m) {
      // Held between 1 and half the int range so that the conversion cannot overflow; the page
      // itself keeps its exact size.
      case PdmWidth: return std::max(1, int(std::ceil(std::min(p_Size.width(), double(INT_MAX / 2)))));
      case PdmHeight: return std::max(1, int(std::ceil(std::min(p_Size.height(), double(INT_MAX / 2)))));
      case PdmWidthMM: return std::max(1, int(std::min(p_Size.width() * 25.4 / 72, double(INT_MAX / 2))));
      case PdmHeightMM: return std::max(1, int(std::min(p_Size.height() * 25.4 / 72, double(INT_MAX / 2))));
      case PdmNumColors: return INT_MAX;
      case PdmDepth: return 32;
      case PdmDpiX:
      case PdmDpiY:
      case PdmPhysicalDpiX:
      case PdmPhysicalDpiY: return 72;
      case PdmDevicePixelRatio: return 1;
      case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
    }
    return 0;
  }

 private:
  // Mutable because paintEngine is const but must hand out an engine the painter can change.
  mutable VectorEngine p_Engine;
  QSizeF p_Size;
};

}  // namespace

// The page is declared first because the device's engine writes into it; an empty function gives a
// page of the right size with no shapes.
TVeskVectorPage RecordVectorPage(const QSizeF& size, const std::function<void(QPainter&)>& draw) {
  TVeskVectorPage page;
  page.size = size;
  VectorDevice device(page);
  QPainter painter(&device);
  if (draw) draw(painter);
  // Painting ends while the device and page still exist, and before the page is returned.
  painter.end();
  return page;
}
