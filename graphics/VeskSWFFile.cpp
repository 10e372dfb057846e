// SWF of its own, from the published file format (no package here writes
// it): one frame of shapes and texts. Lines and arcs of one pen share a
// shape with one line style, fills of one colour one with one fill style;
// arcs are quadratic curves of at most 45 degrees; texts are texts of a font
// embedded with the outlines of the characters they use (read from the
// installed font), so they keep their characters, turn and size wherever
// the file is played. Dashes are drawn solid.
#include <QFont>
#include <QHash>
#include <QPainterPath>
#include <QRawFont>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <tuple>
#include <vector>

#include "VeskCADData.h"
#include "VeskVectorFiles.h"

namespace {

class Bits {
 public:
  void U(quint32 v, int n) {
    for (int i = n - 1; i >= 0; --i) {
      p_Acc = quint8((p_Acc << 1) | ((v >> i) & 1));
      if (++p_Count == 8) {
        p_Out.append(char(p_Acc));
        p_Acc = p_Count = 0;
      }
    }
  }
  void S(qint32 v, int n) { U(quint32(v), n); }
  void Align() {
    if (p_Count) {
      p_Out.append(char(p_Acc << (8 - p_Count)));
      p_Acc = p_Count = 0;
    }
  }
  void U8(quint32 v) {
    Align();
    p_Out.append(char(v & 0xFF));
  }
  void U16(quint32 v) {
    U8(v);
    U8(v >> 8);
  }
  void U32(quint32 v) {
    U16(v & 0xFFFF);
    U16(v >> 16);
  }
  void Append(const QByteArray& b) {
    Align();
    p_Out.append(b);
  }
  QByteArray& Bytes() {
    Align();
    return p_Out;
  }

 private:
  QByteArray p_Out;
  quint8 p_Acc = 0;
  int p_Count = 0;
};

int SignedBits(qint64 v) {
  if (v < 0) v = ~v;
  int n = 1;
  for (; v; v >>= 1) ++n;
  return n;
}
int UnsignedBits(quint32 v) {
  int n = 0;
  for (; v; v >>= 1) ++n;
  return n;
}

void Rect(Bits& b, qint32 xMin, qint32 xMax, qint32 yMin, qint32 yMax) {
  const int n = std::max({SignedBits(xMin), SignedBits(xMax), SignedBits(yMin), SignedBits(yMax)});
  b.U(quint32(n), 5);
  for (qint32 v : {xMin, xMax, yMin, yMax}) b.S(v, n);
  b.Align();
}

void Rgba(Bits& b, const QColor& c) {
  for (int v : {c.red(), c.green(), c.blue(), c.alpha()}) b.U8(quint32(v));
}

// A turn (degrees anticlockwise as seen) and a move in twips.
void Matrix(Bits& b, double degrees, qint32 x, qint32 y) {
  const double a = degrees * std::numbers::pi / 180;
  const qint32 c = qint32(std::lround(std::cos(a) * 65536)), s = qint32(std::lround(std::sin(a) * 65536));
  const bool turned = degrees != 0;
  b.U(turned ? 1 : 0, 1);
  if (turned) {
    const int n = std::max(SignedBits(c), 2);
    b.U(quint32(n), 5);
    b.S(c, n);
    b.S(c, n);
  }
  b.U(turned ? 1 : 0, 1);
  if (turned) {
    const int n = std::max({SignedBits(s), SignedBits(-s), 2});
    b.U(quint32(n), 5);
    b.S(-s, n);  // x's part of y: y grows downward
    b.S(s, n);
  }
  const int n = std::max(SignedBits(x), SignedBits(y));
  b.U(quint32(n), 5);
  b.S(x, n);
  b.S(y, n);
  b.Align();
}

void Tag(QByteArray& out, int code, const QByteArray& body) {
  Bits b;
  if (body.size() < 63) {
    b.U16(quint32(code << 6) | quint32(body.size()));
  } else {
    b.U16(quint32(code << 6) | 0x3F);
    b.U32(quint32(body.size()));
  }
  out += b.Bytes() + body;
}

// The edges of a shape, in twips from the shape's origin.
class Edges {
 public:
  Edges(int fillBits, int lineBits) : p_FillBits(fillBits), p_LineBits(lineBits) {}

  void Move(qint32 x, qint32 y) {
    p_Bits.U(0, 1);  // a change of style
    p_Bits.U(0, 1);  // no new styles
    p_Bits.U(p_LineBits ? 1 : 0, 1);
    p_Bits.U(0, 1);
    p_Bits.U(p_FillBits ? 1 : 0, 1);
    p_Bits.U(1, 1);  // a move
    const int n = std::max(SignedBits(x), SignedBits(y));
    p_Bits.U(quint32(n), 5);
    p_Bits.S(x, n);
    p_Bits.S(y, n);
    if (p_FillBits) p_Bits.U(1, p_FillBits);
    if (p_LineBits) p_Bits.U(1, p_LineBits);
    At(x, y);
  }
  void Line(qint32 x, qint32 y) {
    const qint64 dx = qint64(x) - p_X, dy = qint64(y) - p_Y;
    if (dx == 0 && dy == 0) return;
    const int n = std::max({SignedBits(dx), SignedBits(dy), 2});
    if (n > 17) {  // more than an edge holds: in halves
      Line(qint32(p_X + dx / 2), qint32(p_Y + dy / 2));
      Line(x, y);
      return;
    }
    p_Bits.U(1, 1);
    p_Bits.U(1, 1);
    p_Bits.U(quint32(n - 2), 4);
    if (dx != 0 && dy != 0) {
      p_Bits.U(1, 1);
      p_Bits.S(qint32(dx), n);
      p_Bits.S(qint32(dy), n);
    } else {
      p_Bits.U(0, 1);
      p_Bits.U(dx == 0 ? 1 : 0, 1);
      p_Bits.S(qint32(dx == 0 ? dy : dx), n);
    }
    At(x, y);
  }
  void Curve(qint32 cx, qint32 cy, qint32 x, qint32 y) {
    const qint64 d[] = {qint64(cx) - p_X, qint64(cy) - p_Y, qint64(x) - cx, qint64(y) - cy};
    int n = 2;
    for (qint64 v : d) n = std::max(n, SignedBits(v));
    if (n > 17) return Line(x, y);
    p_Bits.U(1, 1);
    p_Bits.U(0, 1);
    p_Bits.U(quint32(n - 2), 4);
    for (qint64 v : d) p_Bits.S(qint32(v), n);
    Bound(cx, cy);
    At(x, y);
  }
  void Polygon(const QList<QPoint>& points, bool closed) {
    if (points.isEmpty()) return;
    Move(points[0].x(), points[0].y());
    for (qsizetype i = 1; i < points.size(); ++i) Line(points[i].x(), points[i].y());
    if (closed) Line(points[0].x(), points[0].y());
  }
  // The records ended, after their style bits.
  QByteArray Shape() {
    Bits b;
    b.U(quint32(p_FillBits), 4);
    b.U(quint32(p_LineBits), 4);
    QByteArray out = b.Bytes();
    p_Bits.U(0, 6);
    return out + p_Bits.Bytes();
  }
  bool Empty() const { return !p_Any; }
  qint32 left = 0, right = 0, top = 0, bottom = 0;

 private:
  void At(qint32 x, qint32 y) {
    p_X = x;
    p_Y = y;
    Bound(x, y);
  }
  void Bound(qint32 x, qint32 y) {
    if (!p_Any) left = right = x, top = bottom = y;
    left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
    p_Any = true;
  }
  int p_FillBits, p_LineBits;
  Bits p_Bits;
  qint64 p_X = 0, p_Y = 0;
  bool p_Any = false;
};

qint32 Twips(double v) { return qint32(std::clamp(std::round(v * 20), -1e9, 1e9)); }
QPoint Twips(const QPointF& p) { return QPoint(Twips(p.x()), Twips(p.y())); }

// An arc as quadratic curves of at most 45 degrees: each from its start to
// its end through the meeting of their tangents.
void ArcEdges(Edges& e, const TVeskVectorShape& s) {
  const auto on = [&](double degrees, double radius) {
    const double a = degrees * std::numbers::pi / 180;
    return Twips(s.centre + QPointF(std::cos(a), -std::sin(a)) * radius);
  };
  const int parts = std::max(1, int(std::ceil(s.sweep / 45 - 1e-9)));
  const double step = s.sweep / parts;
  const QPoint first = on(s.start, s.radius);
  e.Move(first.x(), first.y());
  for (int i = 0; i < parts; ++i) {
    const QPoint c = on(s.start + step * (i + 0.5), s.radius / std::cos(step / 2 * std::numbers::pi / 180));
    const QPoint to = on(s.start + step * (i + 1), s.radius);
    e.Curve(c.x(), c.y(), to.x(), to.y());
  }
}

// A font embedded with the glyphs its texts use, at 1024 units to the em.
struct EmbeddedFont {
  quint16 id = 0;
  QRawFont raw;
  bool bold = false, italic = false;
  QString name;
  std::vector<char16_t> codes;       // the character of each glyph
  std::vector<quint32> fontGlyphs;   // the installed font's glyph of each
  QHash<char16_t, quint16> glyphOf;  // the glyph of a character

  quint16 Glyph(char16_t c) {
    if (const auto it = glyphOf.constFind(c); it != glyphOf.cend()) return *it;
    // A character the font lacks, or half of one beyond 16 bits, takes the
    // font's empty glyph.
    quint32 index = 0;
    int count = 1;
    const QChar ch(c);
    if (!raw.isValid() || QChar::isSurrogate(c) || !raw.glyphIndexesForChars(&ch, 1, &index, &count) || count != 1)
      index = 0;
    const quint16 g = quint16(codes.size());
    codes.push_back(c);
    fontGlyphs.push_back(index);
    glyphOf.insert(c, g);
    return g;
  }
  double Advance(quint16 g) const {
    if (!raw.isValid()) return 512;
    const QList<QPointF> a = raw.advancesForGlyphIndexes(QList<quint32>{fontGlyphs[g]});
    return a.isEmpty() ? 512 : a.first().x();
  }
  QByteArray Define() const {
    std::vector<QByteArray> shapes;
    for (quint32 index : fontGlyphs) {
      Edges e(1, 0);
      if (raw.isValid())
        for (const QPolygonF& loop : raw.pathForGlyph(index).toSubpathPolygons()) {
          QList<QPoint> points;
          for (const QPointF& p : loop) points.append(QPoint(int(std::lround(p.x())), int(std::lround(p.y()))));
          e.Polygon(points, true);
        }
      shapes.push_back(e.Shape());
    }
    Bits b;
    b.U16(id);
    b.U8(0x80 | 0x08 | 0x04 | (italic ? 0x02 : 0) | (bold ? 0x01 : 0));  // layout, wide offsets and codes
    b.U8(0);
    const QByteArray utf8 = name.toUtf8().left(255);
    b.U8(quint32(utf8.size()));
    b.Append(utf8);
    b.U16(quint32(codes.size()));
    quint32 offset = quint32(4 * codes.size() + 4);
    for (const QByteArray& s : shapes) {
      b.U32(offset);
      offset += quint32(s.size());
    }
    b.U32(offset);  // of the code table
    for (const QByteArray& s : shapes) b.Append(s);
    for (char16_t c : codes) b.U16(c);
    const double ascent = raw.isValid() ? raw.ascent() : 900, descent = raw.isValid() ? raw.descent() : 200;
    b.U16(quint32(qint16(std::lround(ascent))));
    b.U16(quint32(qint16(std::lround(descent))));
    b.U16(0);
    for (quint16 g = 0; g < codes.size(); ++g) b.U16(quint32(qint16(std::clamp(std::lround(Advance(g)), -32767L, 32767L))));
    for (size_t g = 0; g < codes.size(); ++g) Rect(b, 0, 0, 0, 0);
    b.U16(0);  // no kerning
    return b.Bytes();
  }
};

}  // namespace

QByteArray SWFFileBytes(const TVeskVectorPage& page, const QString& fileName) {
  QByteArray tags;
  {
    Bits b;
    b.U32(0);  // no network, no metadata
    Tag(tags, 69, b.Bytes());
  }
  {
    Bits b;
    for (int v : {255, 255, 255}) b.U8(quint32(v));
    Tag(tags, 9, b.Bytes());
  }
  quint32 nextId = 1, depth = 1;
  const auto newId = [&] {
    if (nextId > 65535 || depth > 65535)
      throw ECADExportError(
          QStringLiteral("Cannot save file \"%1\": the drawing holds more shapes and texts than an SWF file can show.")
              .arg(fileName));
    return quint16(nextId++);
  };
  const auto place = [&](quint16 id) {
    Bits b;
    b.U8(0x02 | 0x04);  // a character, with a matrix
    b.U16(depth++);
    b.U16(id);
    Matrix(b, 0, 0, 0);
    Tag(tags, 26, b.Bytes());
  };
  std::map<std::tuple<QString, bool, bool>, EmbeddedFont> fonts;
  // The fonts come before the texts that use them.
  for (const TVeskVectorShape& s : page.shapes) {
    if (s.kind != TVeskVectorShape::Text) continue;
    auto [it, made] = fonts.try_emplace({s.family, s.bold, s.italic});
    if (!made) continue;
    EmbeddedFont& f = it->second;
    f.id = newId();
    QFont font(s.family);
    font.setPixelSize(1024);
    font.setBold(s.bold);
    font.setItalic(s.italic);
    f.raw = QRawFont::fromFont(font);
    f.bold = s.bold;
    f.italic = s.italic;
    f.name = f.raw.isValid() ? f.raw.familyName() : s.family;
  }
  for (const TVeskVectorShape& s : page.shapes)
    if (s.kind == TVeskVectorShape::Text)
      for (const QChar ch : s.text) fonts[{s.family, s.bold, s.italic}].Glyph(ch.unicode());
  for (const auto& [key, font] : fonts) Tag(tags, 48, font.Define());

  for (size_t i = 0; i < page.shapes.size();) {
    const TVeskVectorShape& first = page.shapes[i];
    if (first.kind == TVeskVectorShape::Text) {
      EmbeddedFont& f = fonts[{first.family, first.bold, first.italic}];
      const quint16 id = newId();
      const double em = std::clamp(first.height / 0.7 * 20, 1.0, 65535.0);
      std::vector<std::pair<quint16, qint32>> glyphs;
      qint32 width = 0;
      for (const QChar ch : first.text) {
        const quint16 g = f.Glyph(ch.unicode());
        const qint32 advance = qint32(std::lround(f.Advance(g) * em / 1024));
        glyphs.emplace_back(g, advance);
        width += advance;
      }
      int glyphBits = 1, advanceBits = 1;
      for (const auto& [g, a] : glyphs) {
        glyphBits = std::max(glyphBits, UnsignedBits(g));
        advanceBits = std::max(advanceBits, SignedBits(a));
      }
      Bits b;
      b.U16(id);
      Rect(b, 0, std::max(width, 1), -qint32(std::lround(em)), qint32(std::lround(em * 0.25)));
      const QPoint at = Twips(first.points[0]);
      Matrix(b, first.angle, at.x(), at.y());
      b.U8(quint32(glyphBits));
      b.U8(quint32(advanceBits));
      for (size_t from = 0; from < glyphs.size(); from += 255) {
        if (from == 0) {
          b.U8(0x80 | 0x08 | 0x04 | 0x02 | 0x01);  // font, colour and both offsets
          b.U16(f.id);
          Rgba(b, first.colour);
          b.U16(0);
          b.U16(0);
          b.U16(quint32(std::lround(em)));
        } else {
          b.U8(0x80);
        }
        const size_t to = std::min(glyphs.size(), from + 255);
        b.U8(quint32(to - from));
        for (size_t g = from; g < to; ++g) {
          b.U(glyphs[g].first, glyphBits);
          b.S(glyphs[g].second, advanceBits);
        }
        b.Align();
      }
      b.U8(0);
      Tag(tags, 33, b.Bytes());
      place(id);
      ++i;
      continue;
    }
    // The run of shapes that share the first one's style.
    const bool fill = first.kind == TVeskVectorShape::Fill;
    Edges edges(fill ? 1 : 0, fill ? 0 : 1);
    const qint32 lineWidth = std::clamp(Twips(first.width), 20, 65535);  // at least a pixel
    size_t j = i;
    for (; j < page.shapes.size(); ++j) {
      const TVeskVectorShape& s = page.shapes[j];
      if (s.kind == TVeskVectorShape::Text || (s.kind == TVeskVectorShape::Fill) != fill || s.colour != first.colour ||
          (!fill && s.width != first.width))
        break;
      if (s.kind == TVeskVectorShape::Fill) {
        for (const QPolygonF& loop : s.loops) {
          QList<QPoint> points;
          for (const QPointF& p : loop) points.append(Twips(p));
          edges.Polygon(points, true);
        }
      } else if (s.kind == TVeskVectorShape::Arc) {
        ArcEdges(edges, s);
      } else {
        QList<QPoint> points;
        for (const QPointF& p : s.points) points.append(Twips(p));
        // A point: a line of a twip.
        if (points.size() == 2 && points[0] == points[1]) points[1] += QPoint(1, 0);
        edges.Polygon(points, s.closed);
      }
    }
    i = j;
    if (edges.Empty()) continue;
    const quint16 id = newId();
    Bits b;
    b.U16(id);
    const qint32 half = fill ? 0 : lineWidth / 2;
    Rect(b, edges.left - half, edges.right + half, edges.top - half, edges.bottom + half);
    if (fill) {
      b.U8(1);
      b.U8(0x00);  // solid
      Rgba(b, first.colour);
      b.U8(0);
    } else {
      b.U8(0);
      b.U8(1);
      b.U16(quint32(lineWidth));
      Rgba(b, first.colour);
    }
    b.Append(edges.Shape());
    Tag(tags, 32, b.Bytes());
    place(id);
  }
  Tag(tags, 1, {});  // show the frame
  Tag(tags, 0, {});

  Bits header;
  Rect(header, 0, std::max(Twips(page.size.width()), 20), 0, std::max(Twips(page.size.height()), 20));
  header.U16(12 << 8);  // 12 frames a second
  header.U16(1);
  const QByteArray frame = header.Bytes();
  Bits file;
  for (char c : {'F', 'W', 'S'}) file.U8(quint32(uchar(c)));
  file.U8(8);
  file.U32(quint32(8 + frame.size() + tags.size()));
  return file.Bytes() + frame + tags;
}
