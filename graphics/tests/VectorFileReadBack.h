#pragma once
// The tests' own readers of the vector files written: what an EMF, WMF or
// SWF file draws (its lines, arcs and circles, texts), read from the
// published record layouts, the elements and outlines of a binary CGM, and
// an HP-GL/2 plot as Debian's hp2xx draws it. No reader of the program's
// takes part, so a writer's fault cannot hide behind its reader's.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineF>
#include <QList>
#include <QPointF>
#include <QProcess>
#include <QStandardPaths>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace vector_readback {

struct Drawn {
  std::vector<QList<QPointF>> lines;     // polylines and polygons' outlines
  std::vector<QList<QPointF>> fills;     // filled boundaries
  std::vector<QPointF> circles;          // centres; radii beside
  std::vector<double> radii;
  int arcs = 0;                          // arcs and curved edges
  std::vector<QString> texts;
  std::vector<double> textAngles;        // degrees, as the file gives them
  bool ok = true;
};

inline quint32 U32(const QByteArray& b, qsizetype at) {
  if (at < 0 || at + 4 > b.size()) return 0;
  return quint32(uchar(b[at])) | quint32(uchar(b[at + 1])) << 8 | quint32(uchar(b[at + 2])) << 16 |
         quint32(uchar(b[at + 3])) << 24;
}
inline qint32 I32(const QByteArray& b, qsizetype at) { return qint32(U32(b, at)); }
inline quint16 U16(const QByteArray& b, qsizetype at) {
  if (at < 0 || at + 2 > b.size()) return 0;
  return quint16(uchar(b[at]) | uchar(b[at + 1]) << 8);
}
inline qint16 I16(const QByteArray& b, qsizetype at) { return qint16(U16(b, at)); }

// EMF: records of a type and a size, all little-endian.
inline Drawn ReadEmf(const QByteArray& b) {
  Drawn d;
  qsizetype at = 0;
  while (at + 8 <= b.size()) {
    const quint32 type = U32(b, at), size = U32(b, at + 4);
    if (size < 8 || at + size > quint32(b.size())) return d.ok = false, d;
    const qsizetype p = at + 8;
    switch (type) {
      case 87: case 4: {  // polyline, 16 or 32 bits
        const quint32 n = U32(b, p + 16);
        QList<QPointF> line;
        for (quint32 i = 0; i < n; ++i)
          line.append(type == 87 ? QPointF(I16(b, p + 20 + 4 * i), I16(b, p + 22 + 4 * i))
                                 : QPointF(I32(b, p + 20 + 8 * i), I32(b, p + 24 + 8 * i)));
        d.lines.push_back(line);
        break;
      }
      case 91: case 8: {  // poly-polygon, 16 or 32 bits
        const quint32 polygons = U32(b, p + 16);
        qsizetype points = p + 24 + 4 * polygons;
        for (quint32 k = 0; k < polygons; ++k) {
          QList<QPointF> loop;
          for (quint32 i = 0, n = U32(b, p + 24 + 4 * k); i < n; ++i, points += type == 91 ? 4 : 8)
            loop.append(type == 91 ? QPointF(I16(b, points), I16(b, points + 2)) : QPointF(I32(b, points), I32(b, points + 4)));
          d.fills.push_back(loop);
        }
        break;
      }
      case 42: {  // ellipse in its box
        const double l = I32(b, p), t = I32(b, p + 4), r = I32(b, p + 8), bo = I32(b, p + 12);
        d.circles.push_back(QPointF((l + r) / 2, (t + bo) / 2));
        d.radii.push_back((r - l) / 2);
        break;
      }
      case 45: ++d.arcs; break;  // arc
      case 84: {  // text of 16-bit characters
        const qsizetype text = p + 28;
        const quint32 count = U32(b, text + 8), offset = U32(b, text + 12);
        QString s;
        for (quint32 i = 0; i < count; ++i) s += QChar(U16(b, at + offset + 2 * i));
        d.texts.push_back(s);
        break;
      }
      case 82: d.textAngles.push_back(I32(b, p + 4 + 8) / 10.0); break;  // a font's escapement
      default: break;
    }
    at += size;
  }
  return d;
}

// WMF: an Aldus header, the metafile header, records of a size in words.
inline Drawn ReadWmf(const QByteArray& b) {
  Drawn d;
  qsizetype at = U32(b, 0) == 0x9AC6CDD7 ? 22 : 0;
  at += 2 * U16(b, at + 2);  // the header's size in words
  while (at + 6 <= b.size()) {
    const quint32 words = U32(b, at);
    const quint16 function = U16(b, at + 4);
    if (words < 3 || at + 2 * qsizetype(words) > b.size()) return d.ok = false, d;
    const qsizetype p = at + 6;
    switch (function) {
      case 0x0325: {  // polyline
        QList<QPointF> line;
        for (int i = 0, n = U16(b, p); i < n; ++i) line.append(QPointF(I16(b, p + 2 + 4 * i), I16(b, p + 4 + 4 * i)));
        d.lines.push_back(line);
        break;
      }
      case 0x0538: {  // poly-polygon
        const int polygons = U16(b, p);
        qsizetype points = p + 2 + 2 * polygons;
        for (int k = 0; k < polygons; ++k) {
          QList<QPointF> loop;
          for (int i = 0, n = U16(b, p + 2 + 2 * k); i < n; ++i, points += 4) loop.append(QPointF(I16(b, points), I16(b, points + 2)));
          d.fills.push_back(loop);
        }
        break;
      }
      case 0x0418: {  // ellipse: bottom, right, top, left
        const double bo = I16(b, p), r = I16(b, p + 2), t = I16(b, p + 4), l = I16(b, p + 6);
        d.circles.push_back(QPointF((l + r) / 2, (t + bo) / 2));
        d.radii.push_back((r - l) / 2);
        break;
      }
      case 0x0817: ++d.arcs; break;
      case 0x0A32: {  // text: y, x, count, options, the bytes
        const int count = U16(b, p + 4);
        d.texts.push_back(QString::fromLatin1(b.mid(p + 8, count)));
        break;
      }
      case 0x02FB: d.textAngles.push_back(I16(b, p + 4) / 10.0); break;  // a font's escapement
      default: break;
    }
    if (function == 0) break;
    at += 2 * qsizetype(words);
  }
  return d;
}

// SWF: bits, most significant first, within little-endian fields.
class SwfBits {
 public:
  SwfBits(const QByteArray& b, qsizetype at) : p_B(b), p_At(at) {}
  quint32 U(int n) {
    quint32 v = 0;
    for (int i = 0; i < n; ++i) {
      if (p_Bit == 0) {
        p_Byte = p_At < p_B.size() ? uchar(p_B[p_At]) : 0;
        ++p_At;
        p_Bit = 8;
      }
      v = (v << 1) | ((p_Byte >> --p_Bit) & 1);
    }
    return v;
  }
  qint32 S(int n) {
    const quint32 v = U(n);
    return n > 0 && (v >> (n - 1)) & 1 ? qint32(v | ~((quint32(1) << n) - 1)) : qint32(v);
  }
  void Align() { p_Bit = 0; }
  quint32 U8() {
    Align();
    return p_At < p_B.size() ? uchar(p_B[p_At++]) : 0;
  }
  quint32 U16() {
    const quint32 lo = U8();
    return lo | U8() << 8;
  }
  quint32 U32() {
    const quint32 lo = U16();
    return lo | U16() << 16;
  }
  void Skip(qsizetype n) {
    Align();
    p_At += n;
  }
  qsizetype at() const { return p_At; }

 private:
  const QByteArray& p_B;
  qsizetype p_At;
  uchar p_Byte = 0;
  int p_Bit = 0;
};

inline void SwfRect(SwfBits& s) {
  const int n = int(s.U(5));
  for (int i = 0; i < 4; ++i) s.U(n);
  s.Align();
}
inline double SwfMatrixAngle(SwfBits& s) {
  double c = 1, r0 = 0;
  if (s.U(1)) {
    const int n = int(s.U(5));
    c = s.S(n) / 65536.0;
    s.S(n);
  }
  if (s.U(1)) {
    const int n = int(s.U(5));
    r0 = s.S(n) / 65536.0;
    s.S(n);
  }
  const int n = int(s.U(5));
  s.S(n);
  s.S(n);
  s.Align();
  return std::atan2(-r0, c) * 180 / 3.14159265358979323846;  // y grows downward
}
// A shape's records: its straight edges as lines from each move, its
// curved edges counted as arcs.
inline void SwfShape(SwfBits& s, int fillBits, int lineBits, Drawn& d, bool filled) {
  QList<QPointF> current;
  qint32 x = 0, y = 0;
  const auto flush = [&] {
    if (current.size() > 1) (filled ? d.fills : d.lines).push_back(current);
    current.clear();
  };
  for (;;) {
    if (s.U(1) == 0) {
      const quint32 flags = s.U(5);
      if (flags == 0) break;
      if (flags & 1) {
        const int n = int(s.U(5));
        x = s.S(n), y = s.S(n);
        flush();
        current.append(QPointF(x, y) / 20);
      }
      if (flags & 2) s.U(fillBits);
      if (flags & 4) s.U(fillBits);
      if (flags & 8) s.U(lineBits);
      if (flags & 16) return void(d.ok = false);  // new styles: not written here
    } else if (s.U(1) == 1) {
      const int n = int(s.U(4)) + 2;
      if (s.U(1)) {
        x += s.S(n), y += s.S(n);
      } else if (s.U(1)) {
        y += s.S(n);
      } else {
        x += s.S(n);
      }
      current.append(QPointF(x, y) / 20);
    } else {
      const int n = int(s.U(4)) + 2;
      x += s.S(n), y += s.S(n);
      x += s.S(n), y += s.S(n);
      current.append(QPointF(x, y) / 20);
      ++d.arcs;
    }
  }
  flush();
}

inline Drawn ReadSwf(const QByteArray& b) {
  Drawn d;
  if (!b.startsWith("FWS") || U32(b, 4) != quint32(b.size())) return d.ok = false, d;
  SwfBits header(b, 8);
  SwfRect(header);
  header.U16();
  header.U16();
  qsizetype at = header.at();
  std::vector<std::vector<quint16>> codes(65536);
  while (at + 2 <= b.size()) {
    const quint16 h = U16(b, at);
    const int code = h >> 6;
    qsizetype length = h & 0x3F, body = at + 2;
    if (length == 0x3F) length = I32(b, at + 2), body = at + 6;
    if (body + length > b.size()) return d.ok = false, d;
    SwfBits s(b, body);
    if (code == 32) {  // a shape of RGBA styles
      s.U16();
      SwfRect(s);
      const quint32 fills = s.U8();
      for (quint32 i = 0; i < fills; ++i) s.Skip(5);
      const quint32 lines = s.U8();
      for (quint32 i = 0; i < lines; ++i) s.Skip(6);
      const int fillBits = int(s.U(4)), lineBits = int(s.U(4));
      SwfShape(s, fillBits, lineBits, d, fills > 0);
    } else if (code == 48) {  // a font: its characters' codes
      const quint16 id = quint16(s.U16());
      const quint32 flags = s.U8();
      s.U8();
      s.Skip(s.U8());
      const quint32 glyphs = s.U16();
      const bool wide = flags & 0x08;
      std::vector<quint32> offsets;
      for (quint32 i = 0; i <= glyphs; ++i) offsets.push_back(wide ? s.U32() : s.U16());
      const qsizetype table = body + 5 + b[body + 4] + 2;
      for (quint32 i = 0; i < glyphs; ++i) codes[id].push_back(U16(b, table + offsets[glyphs] + 2 * i));
    } else if (code == 33) {  // a text: its glyphs read through its font
      s.U16();
      SwfRect(s);
      const double angle = SwfMatrixAngle(s);
      const int glyphBits = int(s.U8()), advanceBits = int(s.U8());
      QString text;
      quint16 font = 0;
      for (quint32 flags; (flags = s.U8()) != 0;) {
        if (flags & 0x08) font = quint16(s.U16());
        if (flags & 0x04) s.Skip(4);
        if (flags & 0x01) s.U16();
        if (flags & 0x02) s.U16();
        if (flags & 0x08) s.U16();
        const quint32 n = s.U8();
        for (quint32 i = 0; i < n; ++i) {
          const quint32 g = s.U(glyphBits);
          s.S(advanceBits);
          text += g < codes[font].size() ? QChar(codes[font][g]) : QChar(u'?');
        }
      }
      d.texts.push_back(text);
      d.textAngles.push_back(angle);
    }
    if (code == 0) break;
    at = body + length;
  }
  return d;
}

// The elements of a binary CGM (ISO 8632-3): class, id and parameters, a
// long element's partitions joined.
struct CgmElement {
  int cls = 0, id = 0;
  QByteArray data;
};
inline std::vector<CgmElement> CgmElementData(const QByteArray& b) {
  std::vector<CgmElement> out;
  qsizetype at = 0;
  while (at + 2 <= b.size()) {
    const int h = uchar(b[at]) << 8 | uchar(b[at + 1]);
    at += 2;
    CgmElement e{h >> 12, (h >> 5) & 0x7F, {}};
    qsizetype length = h & 0x1F;
    bool more = false;
    do {
      if (length == 31 || more) {
        const int w = at + 2 <= b.size() ? uchar(b[at]) << 8 | uchar(b[at + 1]) : 0;
        at += 2;
        more = w & 0x8000;
        length = w & 0x7FFF;
      }
      e.data += b.mid(at, length);
      at += length + (length & 1);
    } while (more && at < b.size());
    out.push_back(std::move(e));
  }
  return out;
}

// The string of a TEXT (4, 4) or RESTRICTED TEXT (4, 5) element of 16-bit
// VDC: after its point and flag (and extent), a length byte under 255, or
// 255 and partitions of a 15-bit length, the top bit set on all but the
// last.
inline QByteArray CgmText(const CgmElement& e) {
  qsizetype at = e.id == 4 ? 6 : 10;
  if (at >= e.data.size()) return {};
  const int first = uchar(e.data[at++]);
  if (first < 255) return e.data.mid(at, first);
  QByteArray text;
  for (bool more = true; more && at + 2 <= e.data.size();) {
    const int word = uchar(e.data[at]) << 8 | uchar(e.data[at + 1]);
    more = word & 0x8000;
    text += e.data.mid(at + 2, word & 0x7FFF);
    at += 2 + (word & 0x7FFF);
  }
  return text;
}

// The class and id of each element of a binary CGM.
inline std::vector<std::pair<int, int>> CgmElements(const QByteArray& b) {
  std::vector<std::pair<int, int>> out;
  for (const CgmElement& e : CgmElementData(b)) out.emplace_back(e.cls, e.id);
  return out;
}

// The outlines a binary CGM of integer VDC draws: each POLYLINE's points
// and each POLYGON's, whose last side runs back to its first point.
struct CgmOutlines {
  std::vector<QList<QPointF>> polylines, polygons;
  bool ok = true;
};
inline CgmOutlines ReadCgmOutlines(const QByteArray& b) {
  CgmOutlines o;
  int bits = 16;  // VDC INTEGER PRECISION
  const auto number = [&](const QByteArray& d, qsizetype at) {
    qint64 v = 0;
    for (int i = 0; i < bits / 8; ++i) v = v << 8 | uchar(d[at + i]);
    return double(bits == 16 ? qint64(qint16(v)) : qint64(qint32(v)));
  };
  for (const CgmElement& e : CgmElementData(b)) {
    if (e.cls == 1 && e.id == 3 && e.data.size() >= 2 && e.data[1] != 0) o.ok = false;  // real VDC: not read here
    if (e.cls == 3 && e.id == 1 && e.data.size() >= 2) bits = uchar(e.data[0]) << 8 | uchar(e.data[1]);
    if (bits != 16 && bits != 32) return o.ok = false, o;
    if (e.cls != 4 || (e.id != 1 && e.id != 7)) continue;
    QList<QPointF> points;
    for (qsizetype at = 0; at + 2 * bits / 8 <= e.data.size(); at += 2 * bits / 8)
      points.append(QPointF(number(e.data, at), number(e.data, at + bits / 8)));
    (e.id == 1 ? o.polylines : o.polygons).push_back(points);
  }
  return o;
}

// hp2xx, Debian's converter of HP-GL files, reads a plot and writes what it
// draws as plain HP-GL (its -m hpgl): the strokes its pen draws, in plotter
// units. Whatever hp2xx cannot read leaves error set.
struct Hp2xxPlot {
  std::vector<QLineF> strokes;
  QString error;
};
inline Hp2xxPlot Hp2xxStrokes(const QString& plotFile, const QString& folder) {
  Hp2xxPlot plot;
  const QString program = QStandardPaths::findExecutable(QStringLiteral("hp2xx"));
  if (program.isEmpty()) return plot.error = QStringLiteral("hp2xx is not installed (scripts/packages.txt)"), plot;
  const QString out = QDir(folder).absoluteFilePath(QStringLiteral("hp2xx-out.hpgl"));
  QFile::remove(out);
  QProcess p;
  p.setProcessChannelMode(QProcess::MergedChannels);
  p.start(program, {QStringLiteral("-q"), QStringLiteral("-t"), QStringLiteral("-m"), QStringLiteral("hpgl"),
                    QStringLiteral("-f"), out, QFileInfo(plotFile).absoluteFilePath()});
  if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
    return plot.error = QStringLiteral("hp2xx failed: ") + QString::fromLocal8Bit(p.readAll()), plot;
  QFile f(out);
  if (!f.open(QIODevice::ReadOnly)) return plot.error = QStringLiteral("hp2xx wrote nothing"), plot;
  QPointF at;
  bool down = false;
  for (const QByteArray& command : f.readAll().split(';')) {
    const QByteArray c = command.trimmed();
    if (c.size() < 2) continue;
    const QByteArray name = c.left(2);
    if (name == "PU") down = false;
    if (name == "PD") down = true;
    if (name != "PU" && name != "PD" && name != "PA") continue;
    const QList<QByteArray> values = c.mid(2).split(',');
    for (qsizetype i = 0; i + 1 < values.size(); i += 2) {
      const QPointF to(values[i].toDouble(), values[i + 1].toDouble());
      if (down) plot.strokes.emplace_back(at, to);
      at = to;
    }
  }
  // hp2xx marks where the pen goes down with a dot of its own, a millionth
  // of the plot across or a hundredth of a unit.
  double extent = 0;
  for (const QLineF& l : plot.strokes)
    extent = std::max({extent, std::fabs(l.x1()), std::fabs(l.y1()), std::fabs(l.x2()), std::fabs(l.y2())});
  std::erase_if(plot.strokes, [&](const QLineF& l) { return l.length() <= std::max(0.02, 2e-6 * extent); });
  return plot;
}

}  // namespace vector_readback
