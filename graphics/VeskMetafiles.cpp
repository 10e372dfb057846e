// Windows metafiles of a page: EMF through libEMF, which plays the part of
// the platform's GDI, and WMF (which libEMF does not write) by a writer of
// its own from the published format, both from one walk over the page in
// the calls GDI knows: pens, brushes and fonts, polylines, polygons,
// ellipses, arcs and texts.
#include <QByteArray>
#include <QFileInfo>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <numbers>
#include <optional>
#include <tuple>
#include <vector>

// GDI's min and max macros would hide the standard ones.
#define NOMINMAX
#include <libEMF/emf.h>

#include "VeskCADData.h"
#include "VeskVectorFiles.h"

namespace {

using Points = std::vector<POINT>;

// Logical units of a page unit: as fine as 16 bits allow, at most 16 to a
// page unit (a metafile of a screen's size keeps a sixteenth of a pixel).
double LogicalScale(const QSizeF& page) {
  const double longest = std::max({1.0, page.width(), page.height()});
  return std::min(16.0, 32000.0 / longest);
}

COLORREF Colour(const QColor& c) { return COLORREF(c.red() | (c.green() << 8) | (c.blue() << 16)); }

int PenStyle(Qt::PenStyle s) {
  switch (s) {
    case Qt::DashLine: return PS_DASH;
    case Qt::DotLine: return PS_DOT;
    case Qt::DashDotLine: return PS_DASHDOT;
    case Qt::DashDotDotLine: return PS_DASHDOTDOT;
    default: return PS_SOLID;
  }
}

struct FontKey {
  QString face;
  int height = 0, escapement = 0;
  bool bold = false, italic = false;
  bool operator==(const FontKey&) const = default;
};

// The calls a metafile records.
class GdiTarget {
 public:
  virtual ~GdiTarget() = default;
  virtual void Pen(int style, int width, COLORREF colour) = 0;
  virtual void NoPen() = 0;
  virtual void Brush(COLORREF colour) = 0;
  virtual void NoBrush() = 0;
  virtual void FillMode(int mode) = 0;
  virtual void Font(const FontKey& font) = 0;
  virtual void TextColour(COLORREF colour) = 0;
  virtual void Polyline(const Points& points) = 0;
  virtual void PolyPolygon(const std::vector<Points>& loops) = 0;
  virtual void Ellipse(int left, int top, int right, int bottom) = 0;
  virtual void Arc(int left, int top, int right, int bottom, POINT from, POINT to) = 0;
  virtual void Text(POINT at, const QString& text) = 0;
};

// The page in logical units, each object made only when it changes.
class GdiWalk {
 public:
  GdiWalk(GdiTarget& target, double scale) : t(target), k(scale) {}

  void Draw(const TVeskVectorPage& page) {
    for (const TVeskVectorShape& s : page.shapes) {
      switch (s.kind) {
        case TVeskVectorShape::Line: Line(s); break;
        case TVeskVectorShape::Fill: Fill(s); break;
        case TVeskVectorShape::Arc: Arc(s); break;
        case TVeskVectorShape::Text: Text(s); break;
      }
    }
  }

 private:
  POINT At(const QPointF& p) const { return POINT{LONG(std::lround(p.x() * k)), LONG(std::lround(p.y() * k))}; }
  void UsePen(const TVeskVectorShape& s) {
    const std::tuple<int, int, COLORREF> key{PenStyle(s.style), int(std::lround(s.width * k)), Colour(s.colour)};
    if (p_Pen == key) return;
    p_Pen = key;
    t.Pen(std::get<0>(key), std::get<1>(key), std::get<2>(key));
  }
  void UseNoPen() {
    if (p_Pen == std::tuple<int, int, COLORREF>{-1, 0, 0}) return;
    p_Pen = {-1, 0, 0};
    t.NoPen();
  }
  void UseBrush(std::optional<COLORREF> colour) {
    if (p_BrushSet && p_Brush == colour) return;
    p_BrushSet = true;
    p_Brush = colour;
    if (colour) t.Brush(*colour);
    else t.NoBrush();
  }
  void Line(const TVeskVectorShape& s) {
    UsePen(s);
    Points points;
    for (const QPointF& p : s.points) points.push_back(At(p));
    if (s.closed) points.push_back(points.front());
    // A point: a line of one logical unit.
    if (points.size() == 2 && points[0].x == points[1].x && points[0].y == points[1].y) ++points[1].x;
    // A record holds at most 32767 points: a longer line goes in pieces.
    for (size_t from = 0; from + 1 < points.size(); from += 32766)
      t.Polyline(Points(points.begin() + long(from), points.begin() + long(std::min(points.size(), from + 32767))));
  }
  void Fill(const TVeskVectorShape& s) {
    UseNoPen();
    UseBrush(Colour(s.colour));
    const int mode = s.rule == Qt::WindingFill ? WINDING : ALTERNATE;
    if (p_FillMode != mode) t.FillMode(p_FillMode = mode);
    std::vector<Points> loops;
    for (const QPolygonF& loop : s.loops) {
      // A boundary of more points than a record holds keeps every n-th.
      const qsizetype step = loop.size() / 32767 + 1;
      Points points;
      for (qsizetype i = 0; i < loop.size(); i += step) points.push_back(At(loop[i]));
      loops.push_back(std::move(points));
    }
    t.PolyPolygon(loops);
  }
  void Arc(const TVeskVectorShape& s) {
    UsePen(s);
    UseBrush(std::nullopt);
    const POINT c = At(s.centre);
    const LONG r = std::max<LONG>(1, std::lround(s.radius * k));
    if (s.sweep >= 360) {
      t.Ellipse(c.x - r, c.y - r, c.x + r, c.y + r);
      return;
    }
    const auto on = [&](double degrees) {
      const double a = degrees * std::numbers::pi / 180;
      return At(s.centre + QPointF(std::cos(a), -std::sin(a)) * s.radius);
    };
    // Drawn anticlockwise, as GDI draws arcs unless told otherwise.
    t.Arc(c.x - r, c.y - r, c.x + r, c.y + r, on(s.start), on(s.start + s.sweep));
  }
  void Text(const TVeskVectorShape& s) {
    // The font's height is its em, of which capitals are 0.7; negative:
    // the characters' height, not the cell's.
    FontKey font{s.family.left(31), -std::max(1, int(std::lround(s.height / 0.7 * k))),
                 int(std::lround(std::remainder(s.angle, 360.0) * 10)), s.bold, s.italic};
    if (!(p_Font == font)) t.Font(p_Font = font);
    if (p_TextColour != Colour(s.colour)) t.TextColour(p_TextColour = Colour(s.colour));
    t.Text(At(s.points[0]), s.text);
  }

  GdiTarget& t;
  double k;
  std::tuple<int, int, COLORREF> p_Pen{-2, 0, 0};
  bool p_BrushSet = false;
  std::optional<COLORREF> p_Brush;
  int p_FillMode = 0;
  FontKey p_Font{QString(), 0, 0, false, false};
  COLORREF p_TextColour = COLORREF(-1);
};

// ---------------------------------------------------------------------------
// EMF through libEMF.

class EmfTarget : public GdiTarget {
 public:
  explicit EmfTarget(HDC dc) : p_Dc(dc) {}
  ~EmfTarget() override {
    SelectObject(p_Dc, GetStockObject(NULL_PEN));
    SelectObject(p_Dc, GetStockObject(NULL_BRUSH));
    for (HGDIOBJ o : {p_Pen, p_Brush, p_Font})
      if (o) DeleteObject(o);
  }
  EmfTarget(const EmfTarget&) = delete;
  EmfTarget& operator=(const EmfTarget&) = delete;

  void Pen(int style, int width, COLORREF colour) override { Use(p_Pen, CreatePen(style, width, colour)); }
  void NoPen() override { Use(p_Pen, 0, GetStockObject(NULL_PEN)); }
  void Brush(COLORREF colour) override { Use(p_Brush, CreateSolidBrush(colour)); }
  void NoBrush() override { Use(p_Brush, 0, GetStockObject(NULL_BRUSH)); }
  void FillMode(int mode) override { SetPolyFillMode(p_Dc, mode); }
  void Font(const FontKey& f) override {
    LOGFONTW lf{};
    lf.lfHeight = f.height;
    lf.lfEscapement = lf.lfOrientation = f.escapement;
    lf.lfWeight = f.bold ? FW_BOLD : FW_NORMAL;
    lf.lfItalic = f.italic;
    lf.lfCharSet = DEFAULT_CHARSET;
    const std::u16string face = f.face.toStdU16String();
    std::copy(face.begin(), face.end(), lf.lfFaceName);
    Use(p_Font, CreateFontIndirectW(&lf));
  }
  void TextColour(COLORREF colour) override { SetTextColor(p_Dc, colour); }
  void Polyline(const Points& points) override { ::Polyline(p_Dc, points.data(), INT(points.size())); }
  void PolyPolygon(const std::vector<Points>& loops) override {
    Points all;
    std::vector<INT> counts;
    for (const Points& l : loops) {
      all.insert(all.end(), l.begin(), l.end());
      counts.push_back(INT(l.size()));
    }
    ::PolyPolygon(p_Dc, all.data(), counts.data(), UINT(counts.size()));
  }
  void Ellipse(int left, int top, int right, int bottom) override { ::Ellipse(p_Dc, left, top, right, bottom); }
  void Arc(int left, int top, int right, int bottom, POINT from, POINT to) override {
    ::Arc(p_Dc, left, top, right, bottom, from.x, from.y, to.x, to.y);
  }
  void Text(POINT at, const QString& text) override {
    const std::u16string s = text.toStdU16String();
    std::vector<WCHAR> chars(s.begin(), s.end());
    ExtTextOutW(p_Dc, at.x, at.y, 0, nullptr, chars.data(), UINT(chars.size()), nullptr);
  }

 private:
  // The new object selected, the one it replaces freed.
  void Use(HGDIOBJ& slot, HGDIOBJ made, HGDIOBJ selected = 0) {
    SelectObject(p_Dc, selected ? selected : made);
    if (slot) DeleteObject(slot);
    slot = made;
  }
  HDC p_Dc;
  HGDIOBJ p_Pen = 0, p_Brush = 0, p_Font = 0;  // libEMF's handles are numbers
};

QByteArray EmfBytes(const TVeskVectorPage& page, double mm, const QString& fileName) {
  const auto refuse = [&](const QString& why) {
    throw EFileWriteError(QStringLiteral("Cannot save file \"%1\": %2").arg(fileName, why));
  };
  std::unique_ptr<FILE, int (*)(FILE*)> out(std::tmpfile(), &std::fclose);
  if (!out) refuse(QStringLiteral("no temporary file can be made"));
  const double k = LogicalScale(page.size);
  // The frame in hundredths of a millimetre; libEMF's reference device has
  // 1024 by 768 pixels on 320 by 240 mm.
  const RECT frame{0, 0, LONG(std::lround(page.size.width() * mm * 100)), LONG(std::lround(page.size.height() * mm * 100))};
  const QByteArray description = "ZuriRuvoz" + QByteArray(1, '\0') + QFileInfo(fileName).completeBaseName().toLatin1() +
                                 QByteArray(2, '\0');
  HDC dc = CreateEnhMetaFileWithFILEA(0, out.get(), &frame, description.constData());
  if (!dc) refuse(QStringLiteral("the metafile cannot be made"));
  SetMapMode(dc, MM_ANISOTROPIC);
  SetWindowExtEx(dc, INT(std::lround(page.size.width() * k)), INT(std::lround(page.size.height() * k)), nullptr);
  SetViewportExtEx(dc, std::max(1, INT(std::lround(frame.right / 100.0 * 3.2))),
                   std::max(1, INT(std::lround(frame.bottom / 100.0 * 3.2))), nullptr);
  SetBkMode(dc, TRANSPARENT);
  SetTextAlign(dc, TA_BASELINE | TA_LEFT);
  {
    EmfTarget target(dc);
    GdiWalk(target, k).Draw(page);
  }
  HENHMETAFILE metafile = CloseEnhMetaFileWithFILE(dc);
  if (!metafile) refuse(QStringLiteral("the metafile cannot be finished"));
  DeleteEnhMetaFile(metafile);
  if (std::fflush(out.get()) != 0) refuse(QStringLiteral("the metafile cannot be finished"));
  QByteArray bytes;
  std::rewind(out.get());
  char buffer[65536];
  for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, out.get())) > 0;) bytes.append(buffer, qsizetype(n));
  return bytes;
}

// ---------------------------------------------------------------------------
// WMF of its own: an Aldus placeable header, the metafile header and the
// records, all little-endian, sizes in 16-bit words.

class WmfTarget : public GdiTarget {
 public:
  void Pen(int style, int width, COLORREF colour) override {
    Replace(p_Pen, {W(style), W(std::min(width, 32767)), 0, Low(colour), High(colour)}, 0x02FA);
  }
  void NoPen() override { Replace(p_Pen, {W(PS_NULL), 0, 0, 0, 0}, 0x02FA); }
  void Brush(COLORREF colour) override { Replace(p_Brush, {0 /* BS_SOLID */, Low(colour), High(colour), 0}, 0x02FC); }
  void NoBrush() override { Replace(p_Brush, {1 /* BS_NULL */, 0, 0, 0}, 0x02FC); }
  void FillMode(int mode) override { Record(0x0106, {W(mode)}); }
  void Font(const FontKey& f) override {
    // LOGFONT of 16 bits; the face in the ANSI code page, null-ended.
    QByteArray face = f.face.toLatin1().left(31);
    face.append('\0');
    if (face.size() % 2) face.append('\0');
    std::vector<quint16> w = {W(std::max(-32767, f.height)), 0, W(f.escapement),
                              W(f.escapement), W(f.bold ? 700 : 400),
                              W(f.italic ? 1 : 0), 0 /* strike-out, charset ANSI */, 0 /* precisions */,
                              0 /* quality, pitch */};
    for (qsizetype i = 0; i < face.size(); i += 2) w.push_back(W(uchar(face[i]) | (uchar(face[i + 1]) << 8)));
    Replace(p_Font, w, 0x02FB);
  }
  void TextColour(COLORREF colour) override { Record(0x0209, {Low(colour), High(colour)}); }
  void Polyline(const Points& points) override {
    std::vector<quint16> w = {W(points.size())};
    for (const POINT& p : points) w.insert(w.end(), {Coordinate(p.x), Coordinate(p.y)});
    Record(0x0325, w);
  }
  void PolyPolygon(const std::vector<Points>& loops) override {
    std::vector<quint16> w = {W(loops.size())};
    for (const Points& l : loops) w.push_back(W(l.size()));
    for (const Points& l : loops)
      for (const POINT& p : l) w.insert(w.end(), {Coordinate(p.x), Coordinate(p.y)});
    Record(0x0538, w);
  }
  void Ellipse(int left, int top, int right, int bottom) override {
    Record(0x0418, {Coordinate(bottom), Coordinate(right), Coordinate(top), Coordinate(left)});
  }
  void Arc(int left, int top, int right, int bottom, POINT from, POINT to) override {
    Record(0x0817, {Coordinate(to.y), Coordinate(to.x), Coordinate(from.y), Coordinate(from.x), Coordinate(bottom),
                    Coordinate(right), Coordinate(top), Coordinate(left)});
  }
  // In the ANSI code page (ISO Latin-1 here): other characters read "?".
  void Text(POINT at, const QString& text) override {
    QByteArray bytes;
    for (const QChar ch : text) bytes.append(ch.unicode() <= 0xFF ? char(ch.unicode()) : '?');
    bytes = bytes.left(32767);
    const qsizetype count = bytes.size();
    if (bytes.size() % 2) bytes.append('\0');
    std::vector<quint16> w = {Coordinate(at.y), Coordinate(at.x), W(count), 0};
    for (qsizetype i = 0; i < bytes.size(); i += 2) w.push_back(W(uchar(bytes[i]) | (uchar(bytes[i + 1]) << 8)));
    Record(0x0A32, w);
  }

  // The whole file around the records.
  QByteArray File(const QSizeF& page, double k, double mm) {
    Record(0, {});  // the end
    const qint16 right = qint16(std::lround(page.width() * k)), bottom = qint16(std::lround(page.height() * k));
    // Logical units to the inch, so the picture keeps its size on paper.
    const double perInch = mm > 0 ? k * 25.4 / mm : k * 96;
    const quint16 inch = quint16(std::clamp(std::lround(perInch), 1L, 65535L));
    std::vector<quint16> placeable = {0xCDD7, 0x9AC6, 0, 0, 0, W(right), W(bottom), inch, 0, 0};
    quint16 sum = 0;
    for (size_t i = 0; i < 10; ++i) sum ^= placeable[i];
    placeable.push_back(sum);
    QByteArray out;
    for (quint16 w : placeable) Put(out, w);
    const quint32 size = quint32(9 + p_Records.size() / 2);
    for (quint16 w : {quint16(1), quint16(9), quint16(0x0300), quint16(size & 0xFFFF), quint16(size >> 16),
                      quint16(p_Slots.size()), quint16(p_MaxRecord & 0xFFFF), quint16(p_MaxRecord >> 16), quint16(0)})
      Put(out, w);
    return out + p_Records;
  }
  // The mapping of the page before any drawing.
  void Start(const QSizeF& page, double k) {
    Record(0x0103, {8});  // MM_ANISOTROPIC
    Record(0x020B, {0, 0});  // window origin
    Record(0x020C, {W(std::lround(page.height() * k)), W(std::lround(page.width() * k))});
    Record(0x0102, {1});   // transparent behind texts
    Record(0x012E, {24});  // TA_BASELINE, TA_LEFT
  }

 private:
  static quint16 W(long v) { return quint16(v & 0xFFFF); }
  static quint16 Coordinate(long v) { return quint16(qint16(std::clamp(v, -32767L, 32767L))); }
  static quint16 Low(COLORREF c) { return quint16(c & 0xFFFF); }
  static quint16 High(COLORREF c) { return quint16((c >> 16) & 0xFFFF); }
  static void Put(QByteArray& out, quint16 w) {
    out.append(char(w & 0xFF));
    out.append(char(w >> 8));
  }
  void Record(quint16 function, const std::vector<quint16>& parameters) {
    const quint32 size = quint32(3 + parameters.size());
    p_MaxRecord = std::max(p_MaxRecord, size);
    Put(p_Records, quint16(size & 0xFFFF));
    Put(p_Records, quint16(size >> 16));
    Put(p_Records, function);
    for (quint16 w : parameters) Put(p_Records, w);
  }
  // An object takes the lowest free slot of the table when it is made; it
  // is selected and the one it replaces deleted.
  void Replace(int& slot, const std::vector<quint16>& parameters, quint16 create) {
    Record(create, parameters);
    const auto free = std::find(p_Slots.begin(), p_Slots.end(), false);
    const int made = int(free - p_Slots.begin());
    if (free == p_Slots.end()) p_Slots.push_back(true);
    else *free = true;
    Record(0x012D, {quint16(made)});
    if (slot >= 0) {
      Record(0x01F0, {quint16(slot)});
      p_Slots[size_t(slot)] = false;
    }
    slot = made;
  }

  QByteArray p_Records;
  quint32 p_MaxRecord = 3;
  std::vector<bool> p_Slots;
  int p_Pen = -1, p_Brush = -1, p_Font = -1;
};

}  // namespace

QByteArray MetafileBytes(const TVeskVectorPage& page, bool enhanced, double millimetresPerUnit,
                         const QString& fileName) {
  const double mm = millimetresPerUnit > 0 && std::isfinite(millimetresPerUnit) ? millimetresPerUnit : 25.4 / 96;
  if (enhanced) return EmfBytes(page, mm, fileName);
  const double k = LogicalScale(page.size);
  WmfTarget target;
  target.Start(page.size, k);
  GdiWalk(target, k).Draw(page);
  return target.File(page.size, k, mm);
}
