// A binary CGM picture (ISO/IEC 8632-3) read into a CAD drawing: its lines,
// polylines, polygons and polygon sets, rectangles, circles, ellipses, arcs,
// Bezier curves and texts, in the colours, widths, fills and edges its
// attributes give, at the precisions its descriptors declare. A metric
// picture is drawn in millimetres, an abstract one in its own units; the
// first picture of a metafile is drawn.
#include <QByteArray>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <numbers>
#include <optional>
#include <vector>

#include "VeskPlotDrawingBuilder.h"
#include "VeskVectorFiles.h"

namespace {

// Structures within structures (figures, segments, application
// structures) deeper than this are refused, as blocks are in DXF files.
constexpr int kMaxDepth = CADMaxBlockDepth;

// CGM's default colour table: 0 the background, 1 the foreground, then
// the primaries and secondaries.
QColor DefaultColour(qint64 i) {
  static const std::array<QColor, 8> colours = {QColor(Qt::white), QColor(Qt::black), QColor(Qt::red),
                                                QColor(Qt::green), QColor(Qt::blue),  QColor(Qt::yellow),
                                                QColor(Qt::cyan),  QColor(Qt::magenta)};
  // Any index outside the eight listed colours gives black: 8 and 255 do, and so do negative ones.
  return i >= 0 && i < 8 ? colours[size_t(i)] : QColor(Qt::black);
}

// How a real number is laid out. In fixed point the two widths are those of a whole and a fraction
// integer; in floating point the sign bit is counted with the exponent, so 9 and 23 make 32 bits
// and 12 and 52 make 64.
struct RealPrecision {
  bool floating = false;
  int whole = 16, fraction = 16;  // or exponent and fraction bits
  // Four layouts pass. Parameters::Real looks no further than `floating` and `whole == 9`, so
  // SetReal has to refuse other layouts before it stores them.
  bool Valid() const {
    return floating ? (whole == 9 && fraction == 23) || (whole == 12 && fraction == 52)
                    : (whole == 16 && fraction == 16) || (whole == 32 && fraction == 32);
  }
};

// The parameters of one element.
class Parameters {
 public:
  // Keeps a bare pointer into `data` and a reference to `bad`, so both must outlive this object.
  Parameters(const QByteArray& data, bool& bad) : d(reinterpret_cast<const uchar*>(data.constData())), n(data.size()), bad(bad) {}
  bool AtEnd() const { return i >= n; }
  qsizetype Left() const { return n - i; }

  // Big-endian, put together byte by byte, so the host's byte order does not matter: 01 2C at 16
  // bits gives 1 * 256 + 44 = 300. If too few bytes are left, none is read; the element is marked
  // bad and the value is 0.
  quint64 Unsigned(int bits) {
    const int bytes = bits / 8;
    if (i + bytes > n) return Bad();
    quint64 v = 0;
    for (int k = 0; k < bytes; ++k) v = (v << 8) | d[i++];
    return v;
  }
  // Widens two's complement of any width by flipping the sign bit and subtracting its weight. At
  // 16 bits FFFF becomes 7FFF, and 32767 - 32768 = -1; 0005 becomes 8005, and 32773 - 32768 = 5.
  qint64 Signed(int bits) {
    const quint64 v = Unsigned(bits);
    const quint64 sign = quint64(1) << (bits - 1);
    return qint64(v ^ sign) - qint64(sign);
  }
  // Enumerations keep 16 bits whatever integer precision the metafile declares.
  qint64 Enum() { return Signed(16); }
  double Real(const RealPrecision& r) {
    if (r.floating) {
      if (r.whole == 9) {
        const quint32 bits = quint32(Unsigned(32));
        float f;
        std::memcpy(&f, &bits, 4);
        return f;
      }
      const quint64 bits = Unsigned(64);
      double f;
      std::memcpy(&f, &bits, 8);
      return f;
    }
    // The fraction is unsigned and is added to a signed whole part, so negative numbers have the
    // whole part rounded down: -1.5 at 16 and 16 bits is stored as -2 and 32768, and -2 + 32768 /
    // 65536 = -1.5.
    const double whole = double(Signed(r.whole));
    const double fraction = double(Unsigned(r.fraction)) / std::ldexp(1.0, r.fraction);
    return whole + fraction;
  }
  // A string: its length, or 255 and a long length of 15 bits whose top
  // bit says that more parts follow.
  QString String() {
    QByteArray text;
    if (i >= n) return Bad(), QString();
    qint64 length = d[i++];
    bool more = false;
    // 255 is a marker and not a length. A text of 300 characters starts with FF 01 2C: the top bit
    // of 012C is clear, so this is its only part.
    if (length == 255) {
      const quint64 w = Unsigned(16);
      length = qint64(w & 0x7FFF);
      more = w & 0x8000;
    }
    for (;;) {
      // Tested for each part before it is copied. A length that runs past the element gives an
      // empty string, even when earlier parts were read well.
      if (i + length > n) return Bad(), QString();
      text.append(reinterpret_cast<const char*>(d + i), length);
      i += length;
      if (!more) break;
      const quint64 w = Unsigned(16);
      length = qint64(w & 0x7FFF);
      more = w & 0x8000;
      if (bad) break;
    }
    return QString::fromLatin1(text);  // ISO Latin-1, CGM's default set
  }

 private:
  // Moving to the end makes AtEnd true, so loops that read until the end stop after a failure, and
  // further reads fail too instead of taking bytes from the wrong place.
  quint64 Bad() {
    bad = true;
    i = n;
    return 0;
  }
  const uchar* d;
  qsizetype n, i = 0;
  bool& bad;
};

// Works through the elements in file order. Descriptors and attributes are stored in members, and
// a primitive becomes entities at once with whatever is stored at that moment. Apart from appended
// text, entities are not revised later, so a change of precision, extent or colour acts only on
// the elements after it.
class CGMReader {
 public:
  // All four arguments are held by reference and must outlive the reader.
  CGMReader(const QByteArray& bytes, TVeskPlotDrawingBuilder& builder, TVeskCADDrawing& drawing,
            const VeskPlotReadProgress& progress)
      : p_Bytes(bytes), b(builder), p_Drawing(drawing), p_Progress(progress) {
    for (int i = 0; i < 256; ++i) p_Table[size_t(i)] = DefaultColour(i);
  }

  // Set only when the progress callback returns false. Read then leaves without calling Fail, so a
  // caller needs this flag to tell a cancelled read from a finished one.
  bool stopped = false;

  void Read() {
    const auto* d = reinterpret_cast<const uchar*>(p_Bytes.constData());
    const qsizetype size = p_Bytes.size();
    if (size >= 5 && p_Bytes.left(5).toUpper() == "BEGMF")
      return void(b.Fail(QStringLiteral("it is a CGM of the clear-text encoding; only the binary one is read here")));
    qsizetype at = 0, reported = 0;
    bool first = true;
    while (!b.failed() && !p_Ended) {
      // Each element needs at least its two header bytes. Running out of them here means that END
      // METAFILE never came, for p_Ended would have stopped the loop.
      if (at + 2 > size) {
        b.Fail(at == 0 ? QStringLiteral("it is empty") : QStringLiteral("it is cut short: it has no END METAFILE"));
        return;
      }
      // Progress is asked for after more than 65536 bytes since the last call, so a smaller file
      // never asks.
      if (p_Progress && at - reported > 65536) {
        reported = at;
        if (!p_Progress(int(at * 100 / size))) {
          stopped = true;
          return;
        }
      }
      const qsizetype start = at;
      // Shifting out the five length bits leaves class and id together. Class 0 with id 1 is the
      // value 1, so the first word must lie between hex 0020 and 003F. Tested before the element
      // is read, so that a foreign file is not reported as one cut short.
      if (first && ((d[at] << 8) | d[at + 1]) >> 5 != 1)
        return void(b.Fail(QStringLiteral("it is no binary CGM file: it does not begin with BEGIN METAFILE")));
      first = false;
      const std::optional<TCGMElement> element = ReadCGMElement(p_Bytes, at);
      if (!element) return CutShort(start);
      at = element->next;
      const int cls = element->cls, id = element->id;
      bool bad = false;
      Parameters prm(element->data, bad);
      Element(cls, id, prm);
      // An element may already have failed with a more exact message; that one is kept.
      if (bad && !b.failed())
        b.Fail(QStringLiteral("its element of class %1, id %2 at byte %3 is damaged").arg(cls).arg(id).arg(start));
    }
  }

 private:
  void CutShort(qsizetype at) { b.Fail(QStringLiteral("it is cut short in its element at byte %1").arg(at)); }

  // ---- data of the precisions declared ----
  double Vdc(Parameters& prm) { return p_VdcReal ? prm.Real(p_VdcPrecision) : double(prm.Signed(p_VdcBits)); }
  // x is read in a statement of its own because C++ leaves the order in which two arguments are
  // evaluated open. In a single call x and y could change places.
  QPointF VdcPoint(Parameters& prm) {
    const double x = Vdc(prm);
    return QPointF(x, Vdc(prm));
  }
  qint64 Integer(Parameters& prm) { return prm.Signed(p_IntegerBits); }
  qint64 Index(Parameters& prm) { return prm.Signed(p_IndexBits); }
  // Scales each component from its declared range to 0..1 and clamps it: 51 in the range 0 to 255
  // gives 0.2. An empty or reversed range gives 0, which also avoids a division by zero.
  QColor Direct(Parameters& prm) {
    std::array<double, 3> c{};
    for (size_t k = 0; k < 3; ++k) {
      const double v = double(prm.Unsigned(p_ColourBits));
      const double lo = p_ColourMin[k], hi = p_ColourMax[k];
      c[k] = hi > lo ? std::clamp((v - lo) / (hi - lo), 0.0, 1.0) : 0;
    }
    return QColor::fromRgbF(float(c[0]), float(c[1]), float(c[2]));
  }
  // Table colours are looked up when the attribute is read, so a later COLOUR TABLE does not
  // recolour attributes already set. An index past the 256 entries, possible at wider precisions,
  // gives black.
  QColor Colour(Parameters& prm) {
    if (p_DirectColour) return Direct(prm);
    const quint64 i = prm.Unsigned(p_ColourIndexBits);
    return i < p_Table.size() ? p_Table[i] : QColor(Qt::black);
  }
  bool Precision(int bits) { return bits == 8 || bits == 16 || bits == 24 || bits == 32; }
  // A refused width leaves the target as it was. The widths allowed are whole bytes, which
  // Parameters::Unsigned needs, as it divides by 8.
  bool SetPrecision(int& target, qint64 bits, const char* what) {
    if (!Precision(int(bits)))
      return b.Fail(QStringLiteral("its %1 precision of %2 bits is not one CGM has").arg(QLatin1String(what)).arg(bits));
    target = int(bits);
    return true;
  }
  // Read into a copy first, so the target changes only when all three values fit together. Both
  // widths are themselves read at the integer precision in force.
  bool SetReal(RealPrecision& target, Parameters& prm) {
    RealPrecision r;
    r.floating = prm.Enum() == 0;
    r.whole = int(Integer(prm));
    r.fraction = int(Integer(prm));
    if (!r.Valid())
      return b.Fail(QStringLiteral("its real precision (%1 of %2 and %3 bits) is not one CGM has")
                        .arg(r.floating ? QStringLiteral("floating") : QStringLiteral("fixed"))
                        .arg(r.whole)
                        .arg(r.fraction));
    target = r;
    return true;
  }

  // ---- VDC to the drawing ----
  double Scale() const { return p_Metric ? p_MetricFactor : 1; }
  // A point of the picture from its extent's first corner, as a plot's
  // from its lower left: a picture whose extent is centred on the origin
  // (libplot's) keeps where it was drawn instead of being centred.
  QPointF At(const QPointF& v) const {
    // The signs make both axes run from the extent's first corner towards its second. With corners
    // (0, 100) and (200, 0) y is mirrored: at scale 1 the point (50, 30) becomes (50, (30 - 100) *
    // -1) = (50, 70).
    return QPointF((v.x() - p_Extent[0].x()) * Scale() * (p_Extent[1].x() < p_Extent[0].x() ? -1 : 1),
                   (v.y() - p_Extent[0].y()) * Scale() * (p_Extent[1].y() < p_Extent[0].y() ? -1 : 1));
  }
  double Length(double v) const { return std::fabs(v * Scale()); }
  // Gives points of the drawing, already through At, so callers must not map them again. False
  // means that the builder refused a point.
  bool Points(Parameters& prm, QList<QPointF>& out) {
    out.clear();
    while (!prm.AtEnd()) {
      const QPointF v = VdcPoint(prm);
      if (!b.Point(At(v)) || !b.Count()) return false;
      out.append(At(v));
    }
    return true;
  }

  // ---- entities ----
  TVeskCADEntity* Line(const QList<QPointF>& points, bool closed, const QColor& colour, double width) {
    // Too few points make no entity, but that is no failure, and reading goes on.
    if (points.size() < 2) return nullptr;
    TVeskCADEntity* e = b.Add(cek_Polyline, QStringLiteral("0"), colour);
    if (!e) return nullptr;
    e->Points = points;
    e->Closed = closed;
    e->Width = width;
    e->LineType = p_LineType;
    return e;
  }
  // Converts a width when its attribute arrives, with the extent and scale known by then. In mode
  // 2 an extent of 200 by 100 and a value of 0.01 give 200 * 0.01 = 2 at scale 1. Where a width
  // cannot be told in the drawing's units, it is 0.
  double LineWidth(double value, int mode) const {
    switch (mode) {
      case 0: return Length(value);  // VDC
      case 2: {                      // a fraction of the picture's extent
        const QPointF span = p_Extent[1] - p_Extent[0];
        return Length(value * std::max(std::fabs(span.x()), std::fabs(span.y())));
      }
      case 3: return p_Metric ? value : 0;  // millimetres
      default: return 0;                    // scaled from the device's nominal width
    }
  }
  // An area filled as its interior style asks and edged when its edge is
  // visible: solid fills, hollow draws its boundary in the fill colour,
  // empty nothing; patterns and hatching are drawn as their boundaries.
  void Area(const QList<QList<QPointF>>& loops) {
    if (p_Interior == 1) {
      TVeskCADEntity* e = b.Add(cek_Hatch, QStringLiteral("0"), p_FillColour);
      if (!e) return;
      e->Closed = true;
      for (const QList<QPointF>& loop : loops) {
        if (loop.size() < 3) continue;
        // Loops holds the index at which each loop after the first starts: boundaries of 4 and 3
        // points give seven points and the single entry 4. Testing Points, and not a loop counter,
        // keeps skipped short loops from leaving an entry.
        if (!e->Points.isEmpty()) e->Loops.append(e->Points.size());
        e->Points.append(loop);
      }
    } else if (p_Interior == 0 || p_Interior == 2 || p_Interior == 3) {
      if (p_Interior != 0) b.NotDrawn(QStringLiteral("INTERIOR STYLE (patterns and hatching, drawn as outlines)"));
      for (const QList<QPointF>& loop : loops) Line(loop, true, p_FillColour, 0);
    }
    // Independent of the interior style, so an empty area, which adds no fill, can still show its
    // edge.
    if (p_EdgeVisible)
      for (const QList<QPointF>& loop : loops) Line(loop, true, p_EdgeColour, p_EdgeWidth);
  }
  // An arc in VDC about a centre from one angle to another (radians,
  // anticlockwise in VDC), into points of the drawing; the same angles
  // make a whole turn.
  bool ArcPoints(QList<QPointF>& out, const QPointF& c, double rx, double ry, double a0, double a1, bool reversed,
                 const QPointF& u = {1, 0}, const QPointF& v = {0, 1}) {
    // Angles of vectors a file gives, radii and axes: numbers, in range.
    if (!b.Number(a0) || !b.Number(a1) || !b.Number(rx) || !b.Number(ry) || !b.Point(u) || !b.Point(v)) return false;
    const double turn = 2 * std::numbers::pi;
    // Two turns are added so that fmod gets a positive number from any two atan2 angles. From 170
    // to -170 degrees it is -340 + 720 = 380, which leaves a sweep of 20.
    double sweep = reversed ? std::fmod(a0 - a1 + 2 * turn, turn) : std::fmod(a1 - a0 + 2 * turn, turn);
    if (sweep == 0) sweep = turn;
    if (reversed) sweep = -sweep;
    // Pieces in proportion to the sweep: if a full circle had 72, a quarter would get 18. Taking
    // off 1e-9 keeps a rounding error just above 18 from making 19, and a tiny arc still gets one
    // piece.
    const int parts = std::max(1, int(std::ceil(std::fabs(sweep) / turn * b.circleParts() - 1e-9)));
    for (int i = 0; i <= parts; ++i) {
      const double a = a0 + sweep * i / parts;
      // An ellipse passes its half axes as `u` and `v` with radii of 1, a circle keeps the unit
      // axes. At comes last, so the angles stay in VDC even where an axis is mirrored.
      const QPointF p = At(c + u * (rx * std::cos(a)) + v * (ry * std::sin(a)));
      if (!b.Point(p) || !b.Count()) return false;
      out.append(p);
    }
    return true;
  }
  // A closed arc as an area: a pie through the centre or a chord.
  void ClosedArc(const QList<QPointF>& arc, const QPointF& centre, qint64 type) {
    QList<QPointF> loop = arc;
    // The arc is already in drawing coordinates while the centre is still in VDC, so only the
    // centre goes through At. With any other type the closing side is the chord.
    if (type == 0) loop.append(At(centre));
    Area({loop});
  }
  void Text(const QPointF& v, const QString& text) {
    const double h = Length(p_CharHeight);
    if (!b.Point(At(v)) || !b.Number(h)) return;
    // Mirrored axes have to turn the base vector too, or text in a picture whose y runs downwards
    // would slope the wrong way.
    const QPointF base(p_Base.x() * (p_Extent[1].x() < p_Extent[0].x() ? -1 : 1),
                       p_Base.y() * (p_Extent[1].y() < p_Extent[0].y() ? -1 : 1));
    const double angle = base.isNull() ? 0 : std::atan2(base.y(), base.x());
    const QPointF up(-std::sin(angle), std::cos(angle));
    // Aligned as the text alignment asks: centre or right, the top, cap,
    // half or bottom line at the point.
    const double dy = p_VAlign == 1 || p_VAlign == 2 ? -h : p_VAlign == 3 ? -h / 2 : p_VAlign == 5 ? h / 4 : 0;
    TVeskCADEntity* e = b.Add(cek_Text, QStringLiteral("0"), p_TextColour);
    if (!e) return;
    e->TextAlign = p_HAlign == 2 ? 1 : p_HAlign == 3 ? 2 : 0;
    e->Points = {At(v) + up * dy};
    e->Text = text;
    e->Height = h;
    e->Angle = angle * 180 / std::numbers::pi;
    // Remembered for appended text, which is read without a position and only lengthens this
    // entity.
    p_LastText = e;
  }

  // ---- the elements ----
  void Element(int cls, int id, Parameters& prm) {
    switch (cls) {
      case 0: return Delimiter(id, prm);
      case 1: return MetafileDescriptor(id, prm);
      case 2: return PictureDescriptor(id, prm);
      case 3: return Control(id, prm);
      case 4:
        // Element 4 of class 0 opens the body and element 5 closes it; a primitive outside it is
        // passed over silently.
        if (p_InBody && p_Picture == 1) Primitive(id, prm);
        return;
      case 5: return Attribute(id, prm);
      default: return;  // escapes, external, segment and structure attributes
    }
  }
  void Delimiter(int id, Parameters& prm) {
    switch (id) {
      case 2: p_Ended = true; break;
      case 3:
        ++p_Picture;
        // Tested for equality, so the note is made once however many pictures follow.
        if (p_Picture == 2) b.NotDrawn(QStringLiteral("PICTURE (the pictures after the first)"));
        break;
      case 4: p_InBody = true; break;
      case 5: p_InBody = false; break;
      // Only the depth is counted; the contents of a structure pass through Element like any
      // others.
      case 6: case 8: case 13: case 15: case 17: case 19: case 21:
        if (++p_Depth > kMaxDepth) b.Fail(QStringLiteral("its structures are nested more than %1 deep").arg(kMaxDepth));
        break;
      case 7: case 9: case 14: case 16: case 18: case 20: case 23:
        // An end without a begin is ignored. A depth below zero would let later structures nest
        // deeper than the limit.
        if (p_Depth > 0) --p_Depth;
        break;
      default: break;
    }
    (void)prm;
  }
  void MetafileDescriptor(int id, Parameters& prm) {
    switch (id) {
      case 3: p_VdcReal = prm.Enum() == 1; break;
      // The new width is itself read at the width in force until now, so the first such element
      // holds a 16-bit number.
      case 4: SetPrecision(p_IntegerBits, Integer(prm), "integer"); break;
      case 5: SetReal(p_RealPrecision, prm); break;
      case 6: SetPrecision(p_IndexBits, Integer(prm), "index"); break;
      case 7: SetPrecision(p_ColourBits, Integer(prm), "colour"); break;
      case 8: SetPrecision(p_ColourIndexBits, Integer(prm), "colour index"); break;
      case 10:
        // Three minima come first, then three maxima, all at the direct colour precision, which
        // must therefore be declared earlier.
        for (size_t k = 0; k < 3; ++k) p_ColourMin[k] = double(prm.Unsigned(p_ColourBits));
        for (size_t k = 0; k < 3; ++k) p_ColourMax[k] = double(prm.Unsigned(p_ColourBits));
        break;
      default: break;
    }
  }
  void PictureDescriptor(int id, Parameters& prm) {
    switch (id) {
      case 1: {
        p_Metric = prm.Enum() == 1;
        // The metric factor is always a floating point number.
        const RealPrecision f = p_RealPrecision.floating ? p_RealPrecision : RealPrecision{true, 9, 23};
        // A missing factor counts as 1 and does not damage the element.
        const double factor = prm.AtEnd() ? 1 : prm.Real(f);
        // Put as "not greater than 0" so that NaN is refused as well: comparisons such as this are
        // false for it.
        if (p_Metric && !(factor > 0 && b.Number(factor, CADMaxScale)))
          return void(b.Fail(QStringLiteral("its metric scale factor (%1) is no size").arg(factor)));
        p_MetricFactor = p_Metric ? factor : 1;
        // 4 is the DXF units code for millimetres, 0 the one for no units.
        p_Drawing.insUnits = p_Metric ? 4 : 0;
        p_Drawing.measurement = p_Metric ? 1 : -1;
        break;
      }
      case 2: p_DirectColour = prm.Enum() == 1; break;
      case 3: p_LineWidthMode = int(prm.Enum()); break;
      case 5: p_EdgeWidthMode = int(prm.Enum()); break;
      case 6: {
        const QPointF a = VdcPoint(prm), c = VdcPoint(prm);
        if (!b.Point(a) || !b.Point(c)) return;
        // At maps every point from this extent, and widths given as a fraction depend on it, so it
        // has to come before the attributes and primitives that use it.
        p_Extent = {a, c};
        // The default character height: a hundredth of the longer side.
        p_CharHeight = std::max(std::fabs(c.x() - a.x()), std::fabs(c.y() - a.y())) / 100;
        break;
      }
      default: break;
    }
  }
  void Control(int id, Parameters& prm) {
    switch (id) {
      case 1: SetPrecision(p_VdcBits, Integer(prm), "VDC integer"); break;
      case 2: SetReal(p_VdcPrecision, prm); break;
      default: break;
    }
  }
  void Attribute(int id, Parameters& prm) {
    switch (id) {
      case 2: {
        const qint64 type = Index(prm);
        // Any type outside 2 to 5, with 1 among them, clears the name, so an earlier dash pattern
        // does not stay in force.
        p_LineType = type == 2 ? QStringLiteral("psDash") : type == 3 ? QStringLiteral("psDot")
                   : type == 4 ? QStringLiteral("psDashDot") : type == 5 ? QStringLiteral("psDashDotDot") : QString();
        break;
      }
      // The mode decides how the bytes are read as well as what they mean: a VDC value in mode 0,
      // a real number otherwise.
      case 3: p_LineWidth = LineWidth(p_LineWidthMode == 0 ? Vdc(prm) : prm.Real(p_RealPrecision), p_LineWidthMode); break;
      case 4: p_LineColour = Colour(prm); break;
      case 14: p_TextColour = Colour(prm); break;
      case 15: p_CharHeight = std::fabs(Vdc(prm)); break;
      case 16: {
        // Read only to reach the base vector behind it; Text takes its up direction at right
        // angles to the base.
        VdcPoint(prm);  // the up vector
        p_Base = VdcPoint(prm);
        if (!b.Point(p_Base)) return;
        break;
      }
      case 18:
        p_HAlign = int(prm.Enum());
        p_VAlign = int(prm.Enum());
        break;
      case 22: p_Interior = int(prm.Enum()); break;
      case 23: p_FillColour = Colour(prm); break;
      case 28: p_EdgeWidth = LineWidth(p_EdgeWidthMode == 0 ? Vdc(prm) : prm.Real(p_RealPrecision), p_EdgeWidthMode); break;
      case 29: p_EdgeColour = Colour(prm); break;
      case 30: p_EdgeVisible = prm.Enum() == 1; break;
      case 34: {
        qint64 index = qint64(prm.Unsigned(p_ColourIndexBits));
        // Takes whole colours only, so leftover bytes are no damage. Entries past the table are
        // read and dropped: three colours from index 254 fill 254 and 255.
        while (prm.Left() >= 3 * (p_ColourBits / 8)) {
          const QColor c = Direct(prm);
          if (index >= 0 && index < qint64(p_Table.size())) p_Table[size_t(index)] = c;
          ++index;
        }
        break;
      }
      default: break;
    }
    if (!b.Number(p_LineWidth) || !b.Number(p_EdgeWidth) || !b.Number(p_CharHeight)) return;
  }
  // Coordinates from Points are those of the drawing, while those from VdcPoint are still VDC and
  // go through At in the cases below.
  void Primitive(int id, Parameters& prm) {
    QList<QPointF> points;
    switch (id) {
      case 1:  // polyline
        if (Points(prm, points)) Line(points, false, p_LineColour, p_LineWidth);
        break;
      case 2:  // disjoint polyline: its points in pairs
        // An odd last point has no partner and is dropped: five points give two lines.
        if (Points(prm, points))
          for (qsizetype i = 0; i + 1 < points.size(); i += 2)
            Line({points[i], points[i + 1]}, false, p_LineColour, p_LineWidth);
        break;
      case 3:  // markers
        if (Points(prm, points))
          for (const QPointF& q : points)
            if (TVeskCADEntity* e = b.Add(cek_Point, QStringLiteral("0"), p_LineColour)) e->Points = {q};
        break;
      case 4: {  // text
        const QPointF v = VdcPoint(prm);
        prm.Enum();
        Text(v, prm.String());
        break;
      }
      case 5: {  // restricted text
        // The two sizes of the text's box are read to get past them; the text is not fitted to it.
        Vdc(prm);
        Vdc(prm);
        const QPointF v = VdcPoint(prm);
        prm.Enum();
        Text(v, prm.String());
        break;
      }
      case 6:  // appended text
        prm.Enum();
        if (p_LastText) p_LastText->Text += prm.String();
        break;
      case 7:  // polygon
        if (Points(prm, points)) Area({points});
        break;
      case 8: {  // polygon set: each point's flag closes a boundary (2, 3)
        QList<QList<QPointF>> loops(1);
        while (!prm.AtEnd() && !b.failed()) {
          const QPointF v = VdcPoint(prm);
          const qint64 flag = prm.Enum();
          if (!b.Point(At(v)) || !b.Count()) return;
          loops.last().append(At(v));
          if (flag >= 2) loops.append(QList<QPointF>());
        }
        // Closing the last boundary has opened an empty loop behind it. It goes here, together
        // with loops of a single point.
        loops.removeIf([](const QList<QPointF>& l) { return l.size() < 2; });
        Area(loops);
        break;
      }
      case 11: {  // rectangle
        const QPointF a = VdcPoint(prm), c = VdcPoint(prm);
        if (!b.Point(At(a)) || !b.Point(At(c))) return;
        Area({{At(a), At(QPointF(c.x(), a.y())), At(c), At(QPointF(a.x(), c.y()))}});
        break;
      }
      case 12: {  // circle
        const QPointF c = VdcPoint(prm);
        const double r = Length(Vdc(prm));
        if (!b.Point(At(c)) || !b.Number(r)) return;
        const auto circle = [&](const QColor& colour, double width) {
          if (TVeskCADEntity* e = b.Add(cek_Circle, QStringLiteral("0"), colour)) {
            e->Points = {At(c)};
            e->Radius = r;
            e->Width = width;
          }
        };
        if (p_Interior == 1) {
          // The edge is switched off while Area fills the polygon that stands in for the circle.
          // It is drawn afterwards as a true circle, and only once.
          const bool edge = std::exchange(p_EdgeVisible, false);
          Area({b.CirclePoints(At(c), r)});
          p_EdgeVisible = edge;
        } else if (p_Interior == 0 || p_Interior == 2 || p_Interior == 3) {
          circle(p_FillColour, 0);
        }
        if (p_EdgeVisible) circle(p_EdgeColour, p_EdgeWidth);
        break;
      }
      case 13: case 14: {  // arc through three points, open or closed
        const QPointF a = VdcPoint(prm), m = VdcPoint(prm), e = VdcPoint(prm);
        // -1 marks an open arc; a closed one brings its type, 0 for a pie.
        const qint64 close = id == 14 ? prm.Enum() : -1;
        ThreePointArc(a, m, e, close);
        break;
      }
      case 15: case 16: case 20: {  // arc about a centre (20: clockwise)
        const QPointF c = VdcPoint(prm), s = VdcPoint(prm), t = VdcPoint(prm);
        const double r = Vdc(prm);
        const qint64 close = id == 16 ? prm.Enum() : -1;
        if (!b.Point(At(c)) || !b.Number(r)) return;
        QList<QPointF> arc;
        // `s` and `t` are vectors from the centre and not points, so only their directions count
        // and the ends lie at the radius.
        if (!ArcPoints(arc, c, r, r, std::atan2(s.y(), s.x()), std::atan2(t.y(), t.x()), id == 20)) return;
        if (close < 0) Line(arc, false, p_LineColour, p_LineWidth);
        else ClosedArc(arc, c, close);
        break;
      }
      case 17: case 18: case 19: {  // ellipse, elliptic arc, closed
        const QPointF c = VdcPoint(prm), d1 = VdcPoint(prm) - c, d2 = VdcPoint(prm) - c;
        double a0 = 0, a1 = 0;
        if (id >= 18) {
          const QPointF s = VdcPoint(prm), t = VdcPoint(prm);
          // The vectors in the ellipse's own axes.
          const double det = d1.x() * d2.y() - d1.y() * d2.x();
          // Half axes on one line span no ellipse. The arc is left out without an error, and
          // `param` never divides by zero.
          if (det == 0) return;
          const auto param = [&](const QPointF& q) {
            // Solves q = d1 * cos + d2 * sin for the angle. With d1 = (2, 0), d2 = (0, 1) and q =
            // (1, 1) it is atan2(1, 0.5), about 63.4 degrees, not the 45 seen from the centre.
            return std::atan2((d1.x() * q.y() - d1.y() * q.x()) / det, (q.x() * d2.y() - q.y() * d2.x()) / det);
          };
          a0 = param(s), a1 = param(t);
        }
        const qint64 close = id == 19 ? prm.Enum() : -1;
        if (!b.Point(At(c))) return;
        QList<QPointF> arc;
        // For the full ellipse both angles are still 0, which makes a whole turn.
        if (!ArcPoints(arc, c, 1, 1, a0, a1, false, d1, d2)) return;
        if (id == 17) Area({arc});
        else if (close < 0) Line(arc, false, p_LineColour, p_LineWidth);
        else ClosedArc(arc, c, close);
        break;
      }
      case 26: {  // Bezier curves: four points each, or three after the first
        const qint64 continuity = Index(prm);
        QList<QPointF> control;
        if (!Points(prm, control)) return;
        QList<QPointF> curve;
        const int parts = b.splineParts();
        const auto piece = [&](const QPointF& p0, const QPointF& p1, const QPointF& p2, const QPointF& p3) {
          // Added to an empty curve only, so the point shared by two joined pieces is not doubled.
          if (curve.isEmpty()) curve.append(p0);
          for (int s = 1; s <= parts; ++s) {
            const double t = double(s) / parts, r = 1 - t;
            if (!b.Count()) return;
            // The four weights add up to 1, so control points already mapped by At give the same
            // curve as mapping it afterwards.
            curve.append(p0 * (r * r * r) + p1 * (3 * r * r * t) + p2 * (3 * r * t * t) + p3 * (t * t * t));
          }
        };
        if (continuity == 2) {
          // Joined pieces share a point: seven points give pieces from 0 and 3, in one polyline.
          for (qsizetype i = 0; i + 3 < control.size(); i += 3) piece(control[i], control[i + 1], control[i + 2], control[i + 3]);
          Line(curve, false, p_LineColour, p_LineWidth);
        } else {
          // Separate pieces need four points each and become polylines of their own; a remainder
          // of up to three points is dropped.
          for (qsizetype i = 0; i + 3 < control.size(); i += 4) {
            curve.clear();
            piece(control[i], control[i + 1], control[i + 2], control[i + 3]);
            Line(curve, false, p_LineColour, p_LineWidth);
          }
        }
        break;
      }
      case 9: b.NotDrawn(QStringLiteral("CELL ARRAY")); break;
      case 10: b.NotDrawn(QStringLiteral("GENERALIZED DRAWING PRIMITIVE")); break;
      default: break;
    }
  }
  void ThreePointArc(const QPointF& a, const QPointF& m, const QPointF& e, qint64 close) {
    for (const QPointF& q : {a, m, e})
      if (!b.Point(At(q))) return;
    // Four times the signed area of the triangle, so it is 0 when the points lie in line or two of
    // them coincide.
    const double d = 2 * (a.x() * (m.y() - e.y()) + m.x() * (e.y() - a.y()) + e.x() * (a.y() - m.y()));
    if (d == 0) {  // on a line: drawn straight
      if (close < 0) Line({At(a), At(e)}, false, p_LineColour, p_LineWidth);
      return;
    }
    const auto sq = [](const QPointF& q) { return q.x() * q.x() + q.y() * q.y(); };
    const QPointF c((sq(a) * (m.y() - e.y()) + sq(m) * (e.y() - a.y()) + sq(e) * (a.y() - m.y())) / d,
                    (sq(a) * (e.x() - m.x()) + sq(m) * (a.x() - e.x()) + sq(e) * (m.x() - a.x())) / d);
    const double r = std::hypot(a.x() - c.x(), a.y() - c.y());
    const auto angle = [&](const QPointF& q) { return std::atan2(q.y() - c.y(), q.x() - c.x()); };
    const double turn = 2 * std::numbers::pi;
    // Both angles are measured anticlockwise from the start. With the end at 180 degrees a middle
    // point at 90 is met on the way; one at 270 comes after the end, so the arc has to run
    // clockwise.
    const double toMid = std::fmod(angle(m) - angle(a) + 2 * turn, turn), toEnd = std::fmod(angle(e) - angle(a) + 2 * turn, turn);
    QList<QPointF> arc;
    if (!b.Point(At(c)) || !ArcPoints(arc, c, r, r, angle(a), angle(e), toMid > toEnd)) return;
    if (close < 0) Line(arc, false, p_LineColour, p_LineWidth);
    else ClosedArc(arc, c, close);
  }

  const QByteArray& p_Bytes;
  TVeskPlotDrawingBuilder& b;
  TVeskCADDrawing& p_Drawing;
  const VeskPlotReadProgress& p_Progress;
  bool p_Ended = false, p_InBody = false;
  int p_Picture = 0, p_Depth = 0;
  // Precisions, as ISO/IEC 8632 gives them by default.
  int p_IntegerBits = 16, p_IndexBits = 16, p_ColourBits = 8, p_ColourIndexBits = 8, p_VdcBits = 16;
  RealPrecision p_RealPrecision, p_VdcPrecision;
  bool p_VdcReal = false, p_DirectColour = false;
  std::array<double, 3> p_ColourMin{0, 0, 0}, p_ColourMax{255, 255, 255};
  std::array<QColor, 256> p_Table;
  bool p_Metric = false;
  double p_MetricFactor = 1;
  // Kept in the order given and not sorted, as the order tells At which way each axis runs.
  std::array<QPointF, 2> p_Extent{QPointF(0, 0), QPointF(32767, 32767)};
  int p_LineWidthMode = 1, p_EdgeWidthMode = 1;
  // Attributes.
  QColor p_LineColour = Qt::black, p_FillColour = Qt::black, p_EdgeColour = Qt::black, p_TextColour = Qt::black;
  // Widths are held in drawing units, but the character height stays in VDC until Text converts
  // it. 327.67 is a hundredth of the default extent's side.
  double p_LineWidth = 0, p_EdgeWidth = 0, p_CharHeight = 327.67;
  QString p_LineType;
  int p_Interior = 0;  // hollow
  bool p_EdgeVisible = false;
  QPointF p_Base{1, 0};
  int p_HAlign = 0, p_VAlign = 0;
  TVeskCADEntity* p_LastText = nullptr;
};

}  // namespace

// Depends on nothing but its arguments. No value means that the header or the data run past the
// end. `next` can lie one past the size when a last padding byte is absent, so it must be tested
// before use.
std::optional<TCGMElement> ReadCGMElement(const QByteArray& bytes, qsizetype at) {
  const auto* d = reinterpret_cast<const uchar*>(bytes.constData());
  const qsizetype size = bytes.size();
  if (at < 0 || at + 2 > size) return std::nullopt;
  const int header = (d[at] << 8) | d[at + 1];
  at += 2;
  TCGMElement e;
  // Four bits of class, seven of id and five of length: hex 4022 is class 4, id 1 with 2 bytes of
  // data.
  e.cls = header >> 12;
  e.id = (header >> 5) & 0x7F;
  qsizetype length = header & 0x1F;
  bool more = length == 31;
  if (!more) {
    if (at + length > size) return std::nullopt;
    e.data = bytes.mid(at, length);
    // Data of odd length are followed by a padding byte that is not part of them: 5 bytes move on
    // by 6.
    at += length + (length & 1);
  } else {
    // The long form, in partitions of at most 32767 bytes.
    do {
      if (at + 2 > size) return std::nullopt;
      const int word = (d[at] << 8) | d[at + 1];
      at += 2;
      more = word & 0x8000;
      length = word & 0x7FFF;
      if (at + length > size) return std::nullopt;
      // The partitions are joined, so a number split between two of them is read as one.
      e.data.append(bytes.mid(at, length));
      at += length + (length & 1);
    } while (more);
  }
  e.next = at;
  return e;
}

QString ReadCGMDrawing(const QByteArray& bytes, TVeskCADDrawing& drawing, const TVeskCADCurveParts& parts,
                       const VeskPlotReadProgress& progress, bool& stopped) {
  TVeskPlotDrawingBuilder builder(drawing, parts);
  CGMReader reader(bytes, builder, drawing, progress);
  reader.Read();
  stopped = reader.stopped;
  // Runs however Read ended, and the error is taken only after it.
  builder.Finish();
  return builder.error();
}
