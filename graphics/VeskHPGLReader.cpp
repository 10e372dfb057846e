// An HP-GL/2 plot read into a CAD drawing in millimetres: the pen's moves
// (PU, PD, PA, PR and the encoded polylines PE), circles, arcs, rectangles
// and wedges, polygons filled or edged (PM, FP, EP), labels (LB) in their
// direction and size, and the pens' colours and widths. A pen's lines go on
// a layer of its own ("Pen 2"). PCL escapes around the plot are skipped; a
// plot's later pages are not drawn.
#include <QByteArray>
#include <QSet>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <optional>
#include <vector>

#include "VeskPlotDrawingBuilder.h"

namespace {

// A plotter unit is 1/1016 inch, 0.025 mm (HP-GL/2 reference).
constexpr double kMillimetresPerUnit = 0.025;
// HP-GL's default character size is 0.19 cm wide and 0.27 cm high; its
// default pen 0.35 mm wide.
constexpr double kDefaultHeight = 2.7, kDefaultWidth = 0.35;
// A character cell is twice the character's height: a line feed.
constexpr double kLineSpacing = 2;
// A plot that scales without IP is taken to have P1 at the origin and P2
// 10,000 plotter units away on each axis.
constexpr double kDefaultP2 = 10000;
// Longer labels and parameter lists are refused as damaged.
constexpr qsizetype kMaxLabel = 65536;
constexpr double kDegree = std::numbers::pi / 180;

bool Letter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool Digit(char c) { return c >= '0' && c <= '9'; }

// Symbol sets by their HP-GL/2 numbers (the PCL set's number times 32 and
// its letter's place past 64): Roman-8 (8U), the plotter's default, ISO
// 8859-1 Latin 1 (0N) and ASCII (0U).
constexpr int kRoman8 = 277, kLatin1 = 14, kAscii = 21;

// A byte of a label in a symbol set; a null character for a control.
QChar SymbolSetCharacter(uchar c, int set) {
  if (c < 0x20 || c == 0x7F) return {};
  if (c < 0x80) return QChar(c);
  if (set == kAscii || c < 0xA0) return set == kAscii ? QChar(u'?') : QChar();
  if (set != kRoman8) return QChar(c);  // Latin 1, and the sets read as it
  // Roman-8's upper half. Its long dash (0xF6) is the minus HP-GL/2 writers
  // set for a '-' (libplot writes every one so).
  static const char16_t roman8[0x60] = {
      0x00A0, 0x00C0, 0x00C2, 0x00C8, 0x00CA, 0x00CB, 0x00CE, 0x00CF,
      0x00B4, 0x02CB, 0x02C6, 0x00A8, 0x02DC, 0x00D9, 0x00DB, 0x20A4,
      0x00AF, 0x00DD, 0x00FD, 0x00B0, 0x00C7, 0x00E7, 0x00D1, 0x00F1,
      0x00A1, 0x00BF, 0x00A4, 0x00A3, 0x00A5, 0x00A7, 0x0192, 0x00A2,
      0x00E2, 0x00EA, 0x00F4, 0x00FB, 0x00E1, 0x00E9, 0x00F3, 0x00FA,
      0x00E0, 0x00E8, 0x00F2, 0x00F9, 0x00E4, 0x00EB, 0x00F6, 0x00FC,
      0x00C5, 0x00EE, 0x00D8, 0x00C6, 0x00E5, 0x00ED, 0x00F8, 0x00E6,
      0x00C4, 0x00EC, 0x00D6, 0x00DC, 0x00C9, 0x00EF, 0x00DF, 0x00D4,
      0x00C1, 0x00C3, 0x00E3, 0x00D0, 0x00F0, 0x00CD, 0x00CC, 0x00D3,
      0x00D2, 0x00D5, 0x00F5, 0x0160, 0x0161, 0x00DA, 0x0178, 0x00FF,
      0x00DE, 0x00FE, 0x00B7, 0x00B5, 0x00B6, 0x00BE, u'-',   0x00BC,
      0x00BD, 0x00AA, 0x00BA, 0x00AB, 0x25A0, 0x00BB, 0x00B1, u'?',
  };
  return QChar(roman8[c - 0xA0]);
}

// HP-GL/2's default palette of eight pens.
QColor DefaultPen(int n) {
  static const std::array<QColor, 8> pens = {QColor(Qt::white), QColor(Qt::black),  QColor(Qt::red),
                                             QColor(Qt::green), QColor(Qt::yellow), QColor(Qt::blue),
                                             QColor(Qt::magenta), QColor(Qt::cyan)};
  return n >= 0 && n < 8 ? pens[size_t(n)] : QColor(Qt::black);
}

class HPGLReader {
 public:
  HPGLReader(const QByteArray& bytes, TVeskPlotDrawingBuilder& builder, const VeskPlotReadProgress& progress)
      : p_Begin(bytes.constData()), p(bytes.constData()), p_End(bytes.constData() + bytes.size()), b(builder),
        p_Progress(progress) {
    Initialise();
  }

  bool stopped = false;

  void Read() {
    qint64 reported = 0;
    while (p < p_End && !b.failed() && !p_PageEnded) {
      if (p_Progress && p - p_Begin - reported > 65536) {
        reported = p - p_Begin;
        if (!p_Progress(int(reported * 100 / (p_End - p_Begin)))) {
          stopped = true;
          return;
        }
      }
      const char c = *p;
      if (c == 0x1B) {
        Escape();
      } else if (p_Pcl) {
        ++p;  // between PCL escapes: not the plot
      } else if (c == '@' && p_End - p >= 4 && QByteArray(p, 4) == "@PJL") {
        // A printer job language line around the plot.
        while (p < p_End && *p != '\n') ++p;
      } else if (uchar(c) <= 0x20 || c == ';' || c == ',' || c == 0x7F) {
        ++p;
      } else if (Letter(c)) {
        if (p + 1 >= p_End || !Letter(p[1])) {
          Damaged();
          break;
        }
        const QByteArray mnemonic = QByteArray(p, 2).toUpper();
        p += 2;
        Command(mnemonic);
      } else {
        Damaged();
      }
    }
    EndLine();
    if (!b.failed() && !stopped && p_Drawn == 0) b.Fail(QStringLiteral("it holds no HP-GL/2 plot"));
  }

 private:
  struct PenData {
    QColor colour;
    double width = kDefaultWidth;  // millimetres
  };
  enum class Sizing { Absolute, Relative, Points };

  void Initialise() {
    p_P1 = QPointF(0, 0);
    p_P2 = QPointF(kDefaultP2, kDefaultP2);
    Defaults();
    p_At = QPointF(0, 0);
  }
  void Defaults() {
    EndLine();
    p_Scaled = false;
    p_Down = false;
    p_Relative = false;
    p_Polygon = false;
    p_Loops.clear();
    p_LineType.clear();
    p_Terminator = 0x03;
    p_Direction = {1, 0};
    p_RelativeDirection = false;
    p_Size = {0, kDefaultHeight / 10};
    p_Sizing = Sizing::Absolute;
    p_Origin = 1;
    p_Fill = 1;
    p_Shading = 100;
    p_RelativeWidth = false;
    for (int i = 0; i < int(p_Pens.size()); ++i) p_Pens[size_t(i)] = {DefaultPen(i), kDefaultWidth};
    p_NewPenWidth = kDefaultWidth;
    p_ColourRange = {0, 255, 0, 255, 0, 255};
    p_StandardSet = p_AlternateSet = kRoman8;
    p_Alternate = false;
  }

  void Damaged() { b.Fail(QStringLiteral("it is damaged at byte %1").arg(p - p_Begin)); }

  // A PCL escape: skipped whole, raster data with it; one that enters PCL
  // leaves the plot until one returns to HP-GL/2.
  void Escape() {
    ++p;
    if (p >= p_End) return;
    const char kind = *p++;
    if (kind == 'E') return;
    if (kind == '.') {  // an HP-GL device control: ESC . letter [parameters :]
      if (p < p_End) ++p;
      const char* q = p;
      while (q < p_End && (Digit(*q) || *q == ';')) ++q;
      if (q < p_End && *q == ':') p = q + 1;
      return;
    }
    if (kind < 0x21 || kind > 0x2F) return;
    if (p < p_End && *p >= 0x60 && *p <= 0x7E) ++p;  // the group
    while (p < p_End) {
      qint64 value = 0;
      if (p < p_End && (*p == '-' || *p == '+')) ++p;
      while (p < p_End && (Digit(*p) || *p == '.')) {
        if (Digit(*p) && value < 1000000000) value = value * 10 + (*p - '0');
        ++p;
      }
      if (p >= p_End) return;
      const char end = *p++;
      if (kind == '%' && (end == 'A' || end == 'a')) p_Pcl = true;
      if (kind == '%' && (end == 'B' || end == 'b')) p_Pcl = false;
      if (end == 'W' || end == 'w') p += std::min<qint64>(value, p_End - p);  // data follows
      if (end >= 0x40 && end <= 0x5E) return;
      if (end < 0x60 || end > 0x7E) return;  // lower case: another parameter follows
    }
  }

  // The command's numbers, up to its end: a semicolon, the next command or
  // an escape. Anything else in them is damage.
  bool Numbers(std::vector<double>& out) {
    out.clear();
    while (p < p_End) {
      const char c = *p;
      if (c == ';') {
        ++p;
        return true;
      }
      if (Letter(c) || c == 0x1B) return true;
      if (uchar(c) <= 0x20 || c == ',') {
        ++p;
        continue;
      }
      if (!(Digit(c) || c == '-' || c == '+' || c == '.')) {
        Damaged();
        return false;
      }
      const char* from = p;
      if (c == '-' || c == '+') ++p;
      while (p < p_End && (Digit(*p) || *p == '.') && p - from < 64) ++p;
      bool ok = false;
      const double v = QByteArray(from, p - from).toDouble(&ok);
      if (!ok) {
        Damaged();
        return false;
      }
      if (!b.Number(v)) return false;
      if (out.size() >= size_t(2 * CADMaxEntities))
        return b.Fail(QStringLiteral("it holds more than %1 entities and points").arg(CADMaxEntities));
      out.push_back(v);
    }
    return true;
  }
  // Skips a command's parameters, quoted texts among them.
  void SkipParameters() {
    while (p < p_End && *p != ';' && *p != 0x1B && !Letter(*p)) {
      if (*p == '"') {
        ++p;
        while (p < p_End && *p != '"') ++p;
      }
      ++p;
    }
    if (p < p_End && *p == ';') ++p;
  }

  // ---- coordinates ----
  QPointF Scale() const {
    if (!p_Scaled) return {1, 1};
    return p_Factor;
  }
  // User units to plotter units.
  QPointF Plotter(const QPointF& u) const {
    if (!p_Scaled) return u;
    return p_P1 + QPointF((u.x() - p_UserMin.x()) * p_Factor.x(), (u.y() - p_UserMin.y()) * p_Factor.y()) + p_Offset;
  }
  QPointF Delta(const QPointF& u) const { return QPointF(u.x() * Scale().x(), u.y() * Scale().y()); }
  QPointF Mm(const QPointF& pu) const { return pu * p_UnitMm; }
  bool SetScaling(const std::vector<double>& v) {
    p_Scaled = false;
    p_Offset = QPointF();
    if (v.size() < 4) return true;
    const int type = v.size() > 4 ? int(v[4]) : 0;
    const QPointF span = p_P2 - p_P1;
    if (type == 2) {
      p_UserMin = QPointF(v[0], v[2]);
      p_Factor = QPointF(v[1], v[3]);
    } else {
      const double w = v[1] - v[0], h = v[3] - v[2];
      if (w == 0 || h == 0) return b.Fail(QStringLiteral("its scaling (SC) spans no width or height"));
      p_UserMin = QPointF(v[0], v[2]);
      p_Factor = QPointF(span.x() / w, span.y() / h);
      if (type == 1) {
        // The same scale on both axes, the room left placed by the
        // percentages given (half by default).
        const double s = std::min(std::fabs(p_Factor.x()), std::fabs(p_Factor.y()));
        const QPointF factor(std::copysign(s, p_Factor.x()), std::copysign(s, p_Factor.y()));
        const double left = v.size() > 5 ? v[5] : 50, bottom = v.size() > 6 ? v[6] : 50;
        p_Offset = QPointF((span.x() - w * factor.x()) * left / 100, (span.y() - h * factor.y()) * bottom / 100);
        p_Factor = factor;
      }
    }
    if (!b.Number(p_Factor.x(), CADMaxScale) || !b.Number(p_Factor.y(), CADMaxScale)) return false;
    p_Scaled = true;
    return true;
  }

  // ---- pens and lines ----
  PenData& Pen() { return p_Pens[size_t(std::clamp(p_Pen, 0, int(p_Pens.size()) - 1))]; }
  QString PenLayer() const { return QStringLiteral("Pen %1").arg(p_Pen); }
  void EndLine() { p_Line = nullptr; }
  TVeskCADEntity* NewEntity(TVeskCADEntityKind kind) {
    TVeskCADEntity* e = b.Add(kind, PenLayer(), Pen().colour);
    if (!e) return nullptr;
    e->Width = Pen().width;
    e->LineType = p_LineType;
    return e;
  }
  // A move of the pen to a point in plotter units: drawn when it is down,
  // into the polygon buffer in polygon mode.
  void MoveTo(const QPointF& to, bool down) {
    if (!b.Point(Mm(to))) return;
    if (p_Polygon) {
      if (!down || p_Loops.empty()) p_Loops.push_back(PolygonLoop::At(Mm(to)));
      else if (b.Count()) p_Loops.back().Append(Mm(to), true);
    } else if (down) {
      if (!p_Line) {
        p_Line = NewEntity(cek_Polyline);
        if (!b.Append(p_Line, Mm(p_At))) return;
      }
      b.Append(p_Line, Mm(to));
    } else {
      EndLine();
    }
    p_At = to;
  }
  void Moves(const std::vector<double>& v) {
    for (size_t i = 0; i + 1 < v.size() && !b.failed(); i += 2) {
      const QPointF u(v[i], v[i + 1]);
      MoveTo(p_Relative ? p_At + Delta(u) : Plotter(u), p_Down);
    }
  }
  // An arc about a centre (plotter units) from the pen's point through a
  // sweep (degrees, anticlockwise when positive).
  void ArcFrom(const QPointF& centre, double sweep) {
    const QPointF from = p_At - centre;
    const double radius = std::hypot(from.x(), from.y()), start = std::atan2(from.y(), from.x());
    if (!b.Number(sweep) || !b.Point(Mm(centre))) return;
    const double turn = std::clamp(sweep, -360.0, 360.0) * kDegree;
    const QPointF end = centre + QPointF(std::cos(start + turn), std::sin(start + turn)) * radius;
    if (p_Polygon || p_Down) {
      if (p_Polygon) {
        if (p_Loops.empty()) p_Loops.push_back(PolygonLoop::At(Mm(p_At)));
        TVeskCADEntity scratch;
        b.AppendArc(&scratch, Mm(centre), radius * p_UnitMm, start, turn);
        // An arc with the pen up bounds a fill but is no edge.
        for (const QPointF& q : scratch.Points) p_Loops.back().Append(q, p_Down);
      } else {
        if (!p_Line) {
          p_Line = NewEntity(cek_Polyline);
          b.Append(p_Line, Mm(p_At));
        }
        b.AppendArc(p_Line, Mm(centre), radius * p_UnitMm, start, turn);
      }
    }
    p_At = end;
  }
  // An arc through the pen's point, an intermediate and an end point; one
  // on a line is drawn straight.
  void ArcThrough(const QPointF& mid, const QPointF& end) {
    const QPointF a = p_At;
    const double d = 2 * (a.x() * (mid.y() - end.y()) + mid.x() * (end.y() - a.y()) + end.x() * (a.y() - mid.y()));
    if (std::fabs(d) < 1e-12) return MoveTo(end, p_Down);
    const auto sq = [](const QPointF& q) { return q.x() * q.x() + q.y() * q.y(); };
    const QPointF c((sq(a) * (mid.y() - end.y()) + sq(mid) * (end.y() - a.y()) + sq(end) * (a.y() - mid.y())) / d,
                    (sq(a) * (end.x() - mid.x()) + sq(mid) * (a.x() - end.x()) + sq(end) * (mid.x() - a.x())) / d);
    const auto angle = [&](const QPointF& q) { return std::atan2(q.y() - c.y(), q.x() - c.x()); };
    const double turn = 2 * std::numbers::pi;
    double toMid = std::fmod(angle(mid) - angle(a) + 2 * turn, turn), toEnd = std::fmod(angle(end) - angle(a) + 2 * turn, turn);
    // Anticlockwise when the intermediate point comes first that way.
    const double sweep = toMid <= toEnd ? toEnd : toEnd - turn;
    ArcFrom(c, sweep / kDegree);
  }
  // A closed boundary (millimetres) edged or filled now, or into the
  // polygon buffer.
  void Shape(const QList<QPointF>& points, bool fill) {
    if (p_Polygon) {
      PolygonLoop loop;
      loop.points = points;
      loop.drawn.assign(size_t(std::max<qsizetype>(0, points.size() - 1)), true);
      if (!points.isEmpty()) loop.closure = points.first();
      p_Loops.push_back(std::move(loop));
      b.Count(points.size());
      // The pen goes on from where it stands, not along the shape.
      p_Loops.push_back(PolygonLoop::At(Mm(p_At)));
      return;
    }
    EndLine();
    if (fill && p_Fill > 2 && p_Fill != 10) b.NotDrawn(QStringLiteral("FT (hatching, drawn as outlines)"));
    const bool filled = fill && (p_Fill <= 2 || p_Fill == 10);
    TVeskCADEntity* e = NewEntity(filled ? cek_Hatch : cek_Polyline);
    if (!e) return;
    e->Closed = true;
    if (filled) Shade(*e);
    for (const QPointF& q : points) b.Append(e, q);
  }
  // A shading's percentage of the pen's colour over white.
  void Shade(TVeskCADEntity& e) {
    if (p_Fill != 10 || p_Shading >= 100) return;
    const QColor c = Pen().colour;
    const double s = std::clamp(p_Shading, 0.0, 100.0) / 100;
    const auto mix = [&](int v) { return int(std::lround(255 - (255 - v) * s)); };
    e.TrueColor = true;
    e.Color = QColorToTColor(QColor(mix(c.red()), mix(c.green()), mix(c.blue())));
  }
  QList<QPointF> Rectangle(const QPointF& corner) const {
    return {Mm(p_At), Mm(QPointF(corner.x(), p_At.y())), Mm(corner), Mm(QPointF(p_At.x(), corner.y()))};
  }
  QList<QPointF> Wedge(double radius, double start, double sweep) {
    QList<QPointF> points = {Mm(p_At)};
    TVeskCADEntity scratch;
    const double r = radius * p_UnitMm, a = start * kDegree;
    scratch.Points = {Mm(p_At) + QPointF(std::cos(a), std::sin(a)) * r};
    b.AppendArc(&scratch, Mm(p_At), r, a, std::clamp(sweep, -360.0, 360.0) * kDegree);
    points.append(scratch.Points);
    return points;
  }
  void FillPolygon() {
    EndLine();
    TVeskCADEntity* e = NewEntity(cek_Hatch);
    if (!e) return;
    e->Closed = true;
    Shade(*e);
    for (const PolygonLoop& loop : p_Loops) {
      if (loop.points.size() < 3) continue;
      if (!e->Points.isEmpty()) e->Loops.append(e->Points.size());
      for (const QPointF& q : loop.points) b.Append(e, q);
    }
  }
  // EP draws only the edges the pen drew: a closure made with the pen up
  // (PM1 or PM2 after PU) or an arc drawn with it up is no edge.
  void EdgePolygon() {
    EndLine();
    const auto edge = [&](const QList<QPointF>& points, bool closed) {
      if (points.size() < 2) return true;
      TVeskCADEntity* e = NewEntity(cek_Polyline);
      if (!e) return false;
      e->Closed = closed;
      for (const QPointF& q : points)
        if (!b.Append(e, q)) return false;
      return true;
    };
    for (const PolygonLoop& loop : p_Loops) {
      const QList<QPointF>& q = loop.points;
      if (q.isEmpty()) continue;
      const bool allDrawn = std::all_of(loop.drawn.begin(), loop.drawn.end(), [](bool d) { return d; });
      if (allDrawn && q.size() > 2 && loop.closure && *loop.closure == q.first()) {
        if (!edge(q, true)) return;
        continue;
      }
      QList<QPointF> run;
      for (qsizetype i = 0; i < q.size(); ++i) {
        if (i > 0 && !loop.drawn[size_t(i - 1)]) {
          if (!edge(run, false)) return;
          run.clear();
        }
        run.append(q[i]);
      }
      if (loop.closure && *loop.closure != q.last()) run.append(*loop.closure);
      if (!edge(run, false)) return;
    }
  }
  // Closing a subpolygon (PM1, PM2) with the pen down draws an edge back to
  // where the pen last went down; with the pen up the closure only bounds a
  // fill, as hp2xx reads it too.
  void CloseSubpolygon() {
    if (!p_Down || p_Loops.empty() || p_Loops.back().points.isEmpty()) return;
    PolygonLoop& last = p_Loops.back();
    if (last.points.last() != last.points.first()) last.closure = last.points.first();
  }

  // ---- labels ----
  double TextHeight() const {
    switch (p_Sizing) {
      case Sizing::Relative: return std::fabs(p_Size.y() / 100 * (p_P2.y() - p_P1.y())) * p_UnitMm;
      // A font's points are its size, of which capitals are 0.7.
      case Sizing::Points: return 0.7 * p_Size.y() * 25.4 / 72 * p_DrawnAt;
      case Sizing::Absolute: break;
    }
    return std::fabs(p_Size.y()) * 10 * p_DrawnAt;  // centimetres
  }
  // The symbol set of the font labels are drawn in; a set read here only
  // as its ASCII half and Latin 1 beyond is named once.
  int SymbolSet() {
    const int set = p_Alternate ? p_AlternateSet : p_StandardSet;
    if (set != kRoman8 && set != kLatin1 && set != kAscii)
      b.NotDrawn(QStringLiteral("symbol set %1 (read as ISO Latin 1)").arg(set));
    return set;
  }
  double TextAngle() const {
    QPointF d = p_Direction;
    if (p_RelativeDirection) d = QPointF(d.x() * (p_P2.x() - p_P1.x()), d.y() * (p_P2.y() - p_P1.y()));
    return d.x() == 0 && d.y() == 0 ? 0 : std::atan2(d.y(), d.x());
  }
  void Label() {
    EndLine();
    const char* from = p;
    while (p < p_End && *p != p_Terminator) {
      if (p - from > kMaxLabel) return void(b.Fail(QStringLiteral("its label at byte %1 is longer than %2 characters").arg(from - p_Begin).arg(kMaxLabel)));
      ++p;
    }
    if (p >= p_End) return void(b.Fail(QStringLiteral("its label at byte %1 has no end").arg(from - p_Begin - 2)));
    const QByteArray raw(from, p - from);
    ++p;
    const double h = TextHeight(), angle = TextAngle();
    if (!b.Number(h) || !(h > 0)) return;
    const QPointF along(std::cos(angle), std::sin(angle)), up(-along.y(), along.x());
    QPointF start = Mm(p_At), at = start;
    QString line;
    const auto put = [&] {
      if (!line.trimmed().isEmpty()) {
        // The label's origin (LO): its column left, centred or right and
        // its row at the bottom, middle or top of the capitals.
        const int origin = (p_Origin > 10 ? p_Origin - 10 : p_Origin) - 1;
        const double dy = origin % 3 == 1 ? -h / 2 : origin % 3 == 2 ? -h : 0;
        if (TVeskCADEntity* e = NewEntity(cek_Text)) {
          e->TextAlign = std::uint8_t(origin / 3);
          e->Points = {at + up * dy};
          if (!b.Point(e->Points[0])) return;
          e->Text = line;
          e->Height = h;
          e->Angle = angle / kDegree;
        }
      }
      at += along * (CADLetterWidth * h * double(line.size()));
      line.clear();
    };
    for (const char c : raw) {
      if (c == '\r') {
        put();
        at = start;
      } else if (c == '\n') {
        put();
        start -= up * (kLineSpacing * h);
        at -= up * (kLineSpacing * h);
      } else if (c == 0x0E || c == 0x0F) {
        p_Alternate = c == 0x0E;  // shift out to the alternate font, in to the standard
      } else if (const QChar ch = SymbolSetCharacter(uchar(c), uchar(c) < 0x80 ? kAscii : SymbolSet()); !ch.isNull()) {
        line += ch;
      }
    }
    put();
    p_At = at / p_UnitMm;
  }

  // ---- the encoded polyline ----
  void Encoded() {
    EndLine();
    bool sevenBit = false, absolute = false, up = false;
    p_Down = true;
    int fraction = 0;
    const auto number = [&](qint64& value) {
      qint64 v = 0;
      int shift = 0;
      while (p < p_End) {
        const uchar c = uchar(*p);
        if (c == ';') return false;
        ++p;
        const int base = sevenBit ? 5 : 6;
        int digit = -1;
        bool last = false;
        if (sevenBit) {
          if (c >= 63 && c <= 94) digit = c - 63;
          else if (c >= 95 && c <= 126) digit = c - 95, last = true;
        } else {
          if (c >= 63 && c <= 126) digit = c - 63;
          else if (c >= 191 && c <= 254) digit = c - 191, last = true;
        }
        if (digit < 0) continue;  // not a digit: ignored
        if (shift > 48) return b.Fail(QStringLiteral("its encoded polyline at byte %1 holds a number out of range").arg(p - p_Begin));
        v |= qint64(digit) << shift;
        shift += base;
        if (last) {
          value = v & 1 ? -(v >> 1) : v >> 1;
          return true;
        }
      }
      return false;
    };
    while (p < p_End && !b.failed()) {
      const char c = *p;
      if (c == ';') {
        ++p;
        break;
      }
      qint64 value = 0;
      if (c == ':' || c == '>') {
        ++p;
        if (!number(value)) break;
        if (c == ':') {
          SelectPen(int(std::clamp<qint64>(value, 0, 255)));
        } else {
          if (value < 0 || value > 26) return void(b.Fail(QStringLiteral("its encoded polyline at byte %1 has %2 fractional bits").arg(p - p_Begin).arg(value)));
          fraction = int(value);
        }
        continue;
      }
      if (c == '<') {
        up = true;
        ++p;
        continue;
      }
      if (c == '=') {
        absolute = true;
        ++p;
        continue;
      }
      if (c == '7') {
        sevenBit = true;
        ++p;
        continue;
      }
      const uchar u = uchar(c);
      if (!((u >= 63 && u <= 126) || (!sevenBit && u >= 191 && u <= 254))) {
        ++p;
        continue;
      }
      qint64 x = 0, y = 0;
      if (!number(x) || !number(y)) break;
      const double scale = std::ldexp(1.0, -fraction);
      const QPointF user(double(x) * scale, double(y) * scale);
      const QPointF to = absolute ? Plotter(user) : p_At + Delta(user);
      MoveTo(to, !up);
      p_Down = !up;
      up = absolute = false;
    }
  }

  void SelectPen(int pen) {
    EndLine();
    p_Pen = pen;
    SelectPenSlot(pen);
  }

  // The scale note this program's writer puts before a plot drawn at 1:N
  // (VeskPlotterFiles.cpp): CO"Drawn at 1:N, a unit of the drawing to ...".
  void ReadScaleNote() {
    static const QByteArray note = "\"Drawn at 1:";
    if (p_End - p < note.size() || QByteArray(p, note.size()) != note) return;
    const char* at = p + note.size();
    const char* end = at;
    while (end < p_End && *end >= '0' && *end <= '9') ++end;
    bool ok = false;
    const double n = QByteArray(at, end - at).toDouble(&ok);
    if (!ok || end >= p_End || *end != ',' || !(n >= 1 && n <= CADMaxScale)) return;
    p_DrawnAt = n;
    p_UnitMm = kMillimetresPerUnit * n;
  }

  // ---- commands ----
  void Command(const QByteArray& m) {
    std::vector<double>& v = p_Values;
    const auto numbers = [&] { return Numbers(v); };
    const auto at = [&](size_t i, double fallback) { return i < v.size() ? v[i] : fallback; };
    static const QSet<QByteArray> drawing = {"PD", "PA", "PR", "PE", "CI", "AA", "AR", "AT", "RT", "EA", "ER", "RA",
                                             "RR", "EW", "WG", "LB", "BZ", "BR", "FP", "EP"};
    if (drawing.contains(m)) ++p_Drawn;
    if (m == "LB") return Label();
    if (m == "PE") return Encoded();
    if (m == "DT") {
      if (p < p_End && *p != ';') p_Terminator = *p++;
      SkipParameters();
      return;
    }
    if (m == "CO" && p_Drawn == 0) ReadScaleNote();
    if (m == "CO" || m == "BP" || m == "MG" || m == "WD" || m == "BL" || m == "DL" || m == "SM") {
      // Comments, titles, messages, buffered labels, downloads, symbols.
      if (m == "WD" || m == "BL") {
        while (p < p_End && *p != p_Terminator) ++p;
        if (p < p_End) ++p;
      } else if (m == "SM") {
        if (p < p_End && *p != ';') ++p;
      }
      SkipParameters();
      return;
    }
    if (m == "PG") {
      SkipParameters();
      // Another page follows when more is drawn after this: only the first
      // is drawn.
      if (DrawnAfter()) {
        b.NotDrawn(QStringLiteral("PG (the pages after the first)"));
        p_PageEnded = true;
      }
      return;
    }
    if (!numbers()) return;
    if (m == "IN") {
      Initialise();
      p_Pen = 1;
    } else if (m == "DF") {
      Defaults();
    } else if (m == "IP") {
      EndLine();
      if (v.empty()) {
        p_P1 = QPointF(0, 0), p_P2 = QPointF(kDefaultP2, kDefaultP2);
      } else if (v.size() >= 2) {
        const QPointF span = p_P2 - p_P1;
        p_P1 = QPointF(v[0], v[1]);
        p_P2 = v.size() >= 4 ? QPointF(v[2], v[3]) : p_P1 + span;
      }
    } else if (m == "SC") {
      SetScaling(v);
    } else if (m == "PU" || m == "PD") {
      p_Down = m == "PD";
      if (!p_Down) EndLine();
      Moves(v);
    } else if (m == "PA" || m == "PR") {
      p_Relative = m == "PR";
      Moves(v);
    } else if (m == "CI") {
      if (v.empty()) return;
      const double r = std::fabs(v[0] * Scale().x()) * p_UnitMm;
      if (!b.Number(r)) return;
      if (p_Polygon) return Shape(b.CirclePoints(Mm(p_At), r), false);
      EndLine();
      if (TVeskCADEntity* e = NewEntity(cek_Circle)) {
        e->Points = {Mm(p_At)};
        e->Radius = r;
      }
    } else if (m == "AA" || m == "AR") {
      if (v.size() < 3) return;
      const QPointF c = m == "AA" ? Plotter(QPointF(v[0], v[1])) : p_At + Delta(QPointF(v[0], v[1]));
      ArcFrom(c, v[2]);
    } else if (m == "AT" || m == "RT") {
      if (v.size() < 4) return;
      const bool abs = m == "AT";
      const QPointF mid = abs ? Plotter(QPointF(v[0], v[1])) : p_At + Delta(QPointF(v[0], v[1]));
      const QPointF end = abs ? Plotter(QPointF(v[2], v[3])) : p_At + Delta(QPointF(v[2], v[3]));
      ArcThrough(mid, end);
    } else if (m == "EA" || m == "ER" || m == "RA" || m == "RR") {
      if (v.size() < 2) return;
      const QPointF corner = m[1] == 'A' ? Plotter(QPointF(v[0], v[1])) : p_At + Delta(QPointF(v[0], v[1]));
      if (!b.Point(Mm(corner))) return;
      Shape(Rectangle(corner), m[0] == 'R');
    } else if (m == "EW" || m == "WG") {
      if (v.size() < 3) return;
      Shape(Wedge(std::fabs(v[0] * Scale().x()), v[1], v[2]), m == "WG");
    } else if (m == "PM") {
      const int mode = int(at(0, 0));
      if (mode == 0) {
        EndLine();
        p_Polygon = true;
        p_Loops = {PolygonLoop::At(Mm(p_At))};
      } else {
        if (p_Polygon) CloseSubpolygon();
        if (mode == 1) {
          p_Loops.push_back(PolygonLoop::At(Mm(p_At)));
        } else {
          p_Polygon = false;
        }
      }
    } else if (m == "FP") {
      FillPolygon();
    } else if (m == "EP") {
      EdgePolygon();
    } else if (m == "FT") {
      p_Fill = int(at(0, 1));
      if (p_Fill == 10) p_Shading = at(1, 100);
    } else if (m == "SP") {
      SelectPen(int(std::clamp(at(0, 0), 0.0, 255.0)));
    } else if (m == "PC") {
      if (v.empty()) {
        for (int i = 0; i < int(p_Pens.size()); ++i) p_Pens[size_t(i)].colour = DefaultPen(i);
      } else if (v.size() >= 4) {
        EndLine();
        SelectPenSlot(int(v[0]));
        const auto component = [&](double c, int k) {
          const double lo = p_ColourRange[size_t(2 * k)], hi = p_ColourRange[size_t(2 * k + 1)];
          return hi == lo ? 0 : std::clamp(int(std::lround((c - lo) / (hi - lo) * 255)), 0, 255);
        };
        if (v[0] >= 0 && v[0] < 256)
          p_Pens[size_t(v[0])].colour = QColor(component(v[1], 0), component(v[2], 1), component(v[3], 2));
      }
    } else if (m == "CR") {
      if (v.size() >= 6)
        for (size_t i = 0; i < 6; ++i) p_ColourRange[i] = v[i];
      else p_ColourRange = {0, 255, 0, 255, 0, 255};
    } else if (m == "WU") {
      p_RelativeWidth = at(0, 0) == 1;
    } else if (m == "PW") {
      EndLine();
      double width = at(0, p_RelativeWidth ? 0.1 : kDefaultWidth);
      // A relative width is a percentage of the diagonal from P1 to P2; an
      // absolute one millimetres of paper.
      width = p_RelativeWidth ? width / 100 * std::hypot(p_P2.x() - p_P1.x(), p_P2.y() - p_P1.y()) * p_UnitMm
                              : width * p_DrawnAt;
      if (!b.Number(width)) return;
      if (v.size() >= 2) {
        SelectPenSlot(int(v[1]));
        if (v[1] >= 0 && v[1] < 256) p_Pens[size_t(v[1])].width = width;
      } else {
        for (PenData& pen : p_Pens) pen.width = width;
        p_NewPenWidth = width;
      }
    } else if (m == "LT") {
      EndLine();
      const int type = int(std::fabs(at(0, 0)));
      p_LineType = v.empty() || type == 0 ? QString()
                   : type == 1             ? QStringLiteral("psDot")
                   : type <= 3             ? QStringLiteral("psDash")
                   : type <= 5             ? QStringLiteral("psDashDot")
                                           : QStringLiteral("psDashDotDot");
    } else if (m == "DI" || m == "DR") {
      p_RelativeDirection = m == "DR";
      p_Direction = v.size() >= 2 ? QPointF(v[0], v[1]) : QPointF(1, 0);
    } else if (m == "SI") {
      p_Sizing = Sizing::Absolute;
      p_Size = v.size() >= 2 ? QPointF(v[0], v[1]) : QPointF(0, kDefaultHeight / 10);
    } else if (m == "SR") {
      p_Sizing = Sizing::Relative;
      p_Size = v.size() >= 2 ? QPointF(v[0], v[1]) : QPointF(0.75, 1.5);
    } else if (m == "SD" || m == "AD") {
      const bool standard = m == "SD";
      for (size_t i = 0; i + 1 < v.size(); i += 2) {
        if (v[i] == 1) (standard ? p_StandardSet : p_AlternateSet) = int(std::clamp(v[i + 1], 0.0, 65535.0));
        if (v[i] == 4 && standard) {
          p_Sizing = Sizing::Points;
          p_Size = QPointF(0, v[i + 1]);
        }
      }
    } else if (m == "SS" || m == "SA") {
      p_Alternate = m == "SA";
    } else if (m == "LO") {
      p_Origin = std::clamp(int(at(0, 1)), 1, 19);
    } else if (m == "CP") {
      const double h = TextHeight(), angle = TextAngle();
      const QPointF along(std::cos(angle), std::sin(angle)), up(-along.y(), along.x());
      const QPointF move = along * (at(0, 0) * CADLetterWidth * h) - up * (at(1, 0) * kLineSpacing * h);
      if (b.Point(Mm(p_At) + move)) p_At += move / p_UnitMm;
    } else if (m == "BZ" || m == "BR") {
      Beziers(v, m == "BR");
    } else if (m == "RO") {
      if (at(0, 0) != 0) b.NotDrawn(QStringLiteral("RO (the plot is drawn unturned)"));
    } else if (!Known(m)) {
      b.NotDrawn(QString::fromLatin1(m));
    }
  }
  // Commands that draw nothing, read and left.
  static bool Known(const QByteArray& m) {
    static const QSet<QByteArray> known = {"PS", "IW", "TR", "PT", "MC", "PP", "QL", "CT", "NP", "LA", "AD", "SS",
                                           "SA", "RF", "UL", "ES", "TD", "DV", "CF", "OP", "IR", "AC", "SV", "LM",
                                           "NR", "EC", "OW", "OI", "OS", "OE", "MT", "RP", "SB", "FR", "FI", "FN",
                                           "SG", "SL", "TL", "XT", "YT", "KY", "VS", "GM", "CV", "CA", "CS", "SU"};
    return known.contains(m);
  }
  // Whether anything is drawn after the point read: found once, from the
  // last drawing command of the file.
  bool DrawnAfter() {
    if (!p_LastDrawing) {
      p_LastDrawing = p_Begin;
      for (const char* r = p_Begin; r + 1 < p_End; ++r) {
        if (!Letter(*r) || !Letter(r[1])) continue;
        const QByteArray next = QByteArray(r, 2).toUpper();
        if (next == "PD" || next == "PA" || next == "PR" || next == "PE" || next == "LB" || next == "CI" ||
            next == "AA" || next == "AR" || next == "RA" || next == "EA" || next == "BZ")
          p_LastDrawing = r;
        ++r;
      }
    }
    return p < p_LastDrawing;
  }
  // Cubic curves from the pen's point through each three points given,
  // cut into the parts of a spline's span.
  void Beziers(const std::vector<double>& v, bool relative) {
    for (size_t i = 0; i + 5 < v.size() && !b.failed(); i += 6) {
      const QPointF p0 = p_At;
      QPointF c[3];
      for (size_t k = 0; k < 3; ++k) {
        const QPointF u(v[i + 2 * k], v[i + 2 * k + 1]);
        c[k] = relative ? p0 + Delta(u) : Plotter(u);
      }
      const int parts = b.splineParts();
      for (int s = 1; s <= parts; ++s) {
        const double t = double(s) / parts, r = 1 - t;
        MoveTo(p0 * (r * r * r) + c[0] * (3 * r * r * t) + c[1] * (3 * r * t * t) + c[2] * (t * t * t), p_Down);
      }
    }
  }
  // A pen first named takes the default colour and the width PW last gave
  // every pen.
  void SelectPenSlot(int pen) {
    if (pen >= 0 && pen < 256 && size_t(pen) >= p_Pens.size()) {
      const size_t from = p_Pens.size();
      p_Pens.resize(size_t(pen) + 1);
      for (size_t i = from; i < p_Pens.size(); ++i) p_Pens[i] = {DefaultPen(int(i)), p_NewPenWidth};
    }
  }

  const char* p_Begin;
  const char* p;
  const char* p_End;
  TVeskPlotDrawingBuilder& b;
  const VeskPlotReadProgress& p_Progress;
  std::vector<double> p_Values;
  qint64 p_Drawn = 0;  // drawing commands read
  bool p_Pcl = false, p_PageEnded = false;
  const char* p_LastDrawing = nullptr;
  // The state of the plotter.
  QPointF p_P1, p_P2, p_At;
  // A plot this program drew at 1:N (its comment "Drawn at 1:N, ..." before
  // anything drawn) reads back at the drawing's own size: a plotter unit is
  // N times 0.025 mm of it.
  double p_DrawnAt = 1, p_UnitMm = kMillimetresPerUnit;
  bool p_Scaled = false;
  QPointF p_UserMin, p_Factor{1, 1}, p_Offset;
  bool p_Down = false, p_Relative = false;
  int p_Pen = 1;
  std::vector<PenData> p_Pens = std::vector<PenData>(8);
  std::array<double, 6> p_ColourRange{0, 255, 0, 255, 0, 255};
  bool p_RelativeWidth = false;
  double p_NewPenWidth = kDefaultWidth;
  QString p_LineType;
  TVeskCADEntity* p_Line = nullptr;
  bool p_Polygon = false;
  // The polygon buffer: subpolygons, a new one where the pen moved up, each
  // with which of its edges the pen drew and its closure if drawn.
  struct PolygonLoop {
    QList<QPointF> points;
    std::vector<bool> drawn;  // of the edge from each point to the next
    std::optional<QPointF> closure;
    static PolygonLoop At(const QPointF& first) {
      PolygonLoop loop;
      loop.points = {first};
      return loop;
    }
    void Append(const QPointF& q, bool down) {
      points.append(q);
      drawn.push_back(down);
    }
  };
  std::vector<PolygonLoop> p_Loops;
  int p_Fill = 1;
  double p_Shading = 100;
  char p_Terminator = 0x03;
  QPointF p_Direction{1, 0};
  bool p_RelativeDirection = false;
  QPointF p_Size{0, kDefaultHeight / 10};
  Sizing p_Sizing = Sizing::Absolute;
  int p_Origin = 1;
  int p_StandardSet = kRoman8, p_AlternateSet = kRoman8;
  bool p_Alternate = false;  // labels in the alternate font (SA, SO)
};

}  // namespace

QString ReadHPGLDrawing(const QByteArray& bytes, TVeskCADDrawing& drawing, const TVeskCADCurveParts& parts,
                        const VeskPlotReadProgress& progress, bool& stopped) {
  drawing.insUnits = 4;  // millimetres
  drawing.measurement = 1;
  TVeskPlotDrawingBuilder builder(drawing, parts);
  HPGLReader reader(bytes, builder, progress);
  reader.Read();
  stopped = reader.stopped;
  builder.Finish();
  return builder.error();
}
