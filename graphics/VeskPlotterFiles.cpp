// HP-GL/2 and binary CGM through GNU libplot's Plotters. Both draw the page
// in millimetres on a square plotting area as large as the page's longer
// side, so that a circle stays a circle (CI, CIRCLE) and an arc an arc (AA,
// CIRCULAR ARC CENTRE), and their texts in the plotter's own fonts (the PCL
// fonts of HP-GL/2, the PostScript fonts of CGM), never drawn as strokes.
//
// libplot's HP-GL/2 scales its plotting area to 10,000 units (SC0,10000),
// which keeps a coordinate to a ten-thousandth of the page's side (1.2 mm
// of 12 m, 10 mm of 100 m). Its device units are made plotter units (0.025
// mm) instead: the page is given to it as 250 of its units across, which it
// writes 40 to a millimetre, and its scaling is made the plotting area's
// own, a user unit to a plotter unit. The sizes it writes relative to the
// area (character sizes, pen widths, dashes) go to it as fractions of that
// span, so they come out as before. It writes a label left of the point it
// was drawn at by an amount of its first glyph's: each label's position is
// written again at the point it was drawn at.
#include <QFile>
#include <QPoint>
#include <QTemporaryFile>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <locale.h>
#include <memory>
#include <numbers>
#include <optional>
#include <vector>

#include <plot.h>

#include "VeskCADData.h"
#include "VeskVectorFiles.h"

namespace {

// libplot prints its numbers with printf: they are written in the C
// locale whatever the user's is.
class CNumbers {
 public:
  CNumbers() : p_C(newlocale(LC_NUMERIC_MASK, "C", locale_t(nullptr))), p_Old(p_C ? uselocale(p_C) : nullptr) {}
  ~CNumbers() {
    if (!p_C) return;
    uselocale(p_Old);
    freelocale(p_C);
  }
  CNumbers(const CNumbers&) = delete;
  CNumbers& operator=(const CNumbers&) = delete;

 private:
  locale_t p_C;
  locale_t p_Old;
};

// The plotter's font for a family: sans, serif or fixed, in its weight and
// slant.
QByteArray PlotterFont(const TVeskVectorShape& s, bool cgm) {
  const QString f = s.family.toLower();
  const bool fixed = f.contains(QLatin1String("courier")) || f.contains(QLatin1String("mono"));
  const bool serif = !fixed && (f.contains(QLatin1String("times")) ||
                                (f.contains(QLatin1String("serif")) && !f.contains(QLatin1String("sans"))));
  QByteArray name;
  if (fixed) {
    name = "Courier";
    if (s.bold || s.italic) name += s.bold && s.italic ? "-BoldOblique" : s.bold ? "-Bold" : "-Oblique";
  } else if (serif) {
    name = cgm ? "Times" : "CGTimes";
    if (s.bold || s.italic) name += s.bold && s.italic ? "-BoldItalic" : s.bold ? "-Bold" : "-Italic";
    else if (cgm) name += "-Roman";
  } else {
    name = cgm ? "Helvetica" : "Univers";
    if (s.bold || s.italic) name += s.bold && s.italic ? "-BoldOblique" : s.bold ? "-Bold" : "-Oblique";
  }
  return name;
}

// The height of a font's capitals as a fraction of its size, which the
// plotter writes as the text's height. HP-GL/2's PCL fonts are sized by
// their capitals at 0.7; a CGM's PostScript fonts by their own capitals,
// the CapHeight of Adobe's metrics of the core fonts (Helvetica 718,
// Times-Roman 662, Times-Bold 676, Times-Italic 653, Times-BoldItalic 669,
// Courier 562 in every weight and slant, of 1000), which libplot writes as
// its CHARACTER HEIGHT: taken as 0.7, every text read back 2.6 % large in
// Helvetica.
double CapitalsOfSize(const QByteArray& font, bool cgm) {
  if (!cgm) return 0.7;
  if (font.startsWith("Courier")) return 0.562;
  if (font == "Times-Roman") return 0.662;
  if (font == "Times-Bold") return 0.676;
  if (font == "Times-Italic") return 0.653;
  if (font == "Times-BoldItalic") return 0.669;
  return 0.718;  // Helvetica, in every weight and slant
}

// A text in the plotter's 8-bit set (ISO Latin-1): other characters read
// "?". A backslash starts libplot's escapes (sub- and superscripts, font
// changes, symbols: "\te" is one), but a doubled one is none: libplot writes
// it doubled as it is, and SingleBackslashes halves it in the file.
QByteArray PlotterLabel(const QString& text) {
  QByteArray label;
  for (const QChar ch : text) {
    const char16_t u = ch.unicode();
    const bool printable = (u >= 0x20 && u < 0x7F) || (u >= 0xA0 && u <= 0xFF);
    label.append(printable ? char(u) : '?');
    if (u == u'\\') label.append('\\');
  }
  return label;
}

QByteArray Halved(const QByteArray& text) { return QByteArray(text).replace("\\\\", "\\"); }

// A string of a CGM element's parameters (ISO/IEC 8632-3): a length byte
// under 255 before it, or 255 and then partitions, each after a word of its
// length (15 bits) whose top bit says another follows.
struct CGMString {
  QByteArray text;
  qsizetype end = 0;
};
std::optional<CGMString> ReadCGMString(const QByteArray& data, qsizetype at) {
  if (at >= data.size()) return std::nullopt;
  const int first = uchar(data[at++]);
  CGMString s;
  if (first < 255) {
    if (at + first > data.size()) return std::nullopt;
    s.text = data.mid(at, first);
    s.end = at + first;
    return s;
  }
  for (bool more = true; more;) {
    if (at + 2 > data.size()) return std::nullopt;
    const int word = uchar(data[at]) << 8 | uchar(data[at + 1]);
    at += 2;
    more = word & 0x8000;
    const int length = word & 0x7FFF;
    if (at + length > data.size()) return std::nullopt;
    s.text += data.mid(at, length);
    at += length;
  }
  s.end = at;
  return s;
}
QByteArray CGMStringBytes(const QByteArray& text) {
  if (text.size() < 255) return char(text.size()) + text;
  QByteArray out(1, char(255));
  for (qsizetype from = 0; from < text.size(); from += 0x7FFF) {
    const qsizetype part = std::min<qsizetype>(0x7FFF, text.size() - from);
    const int word = int(part) | (from + part < text.size() ? 0x8000 : 0);
    out.append(char(word >> 8)).append(char(word & 0xFF)).append(text.mid(from, part));
  }
  return out;
}

// The labels' doubled backslashes halved: HP-GL/2's between LB and the
// label's terminator (libplot's ETX), a CGM's in the string of each TEXT and
// RESTRICTED TEXT element (ISO 8632-3; libplot's VDC are 16-bit integers),
// of any length, the element's length written anew.
QByteArray SingleBackslashes(const QByteArray& file, bool cgm) {
  if (!file.contains("\\\\")) return file;
  QByteArray out;
  if (!cgm) {
    qsizetype at = 0;
    for (qsizetype label; (label = file.indexOf("LB", at)) >= 0;) {
      const qsizetype end = file.indexOf('\x03', label);
      if (end < 0) break;
      out += file.mid(at, label - at) + Halved(file.mid(label, end - label));
      at = end;
    }
    return out + file.mid(at);
  }
  const auto put = [&](int w) { out.append(char(w >> 8)).append(char(w & 0xFF)); };
  qsizetype at = 0;
  for (std::optional<TCGMElement> e; (e = ReadCGMElement(file, at)); at = e->next) {
    QByteArray& data = e->data;
    const int cls = e->cls, id = e->id, header = cls << 12 | id << 5;
    // The string after a TEXT's point and flag, a RESTRICTED TEXT's extent
    // besides, ending the element.
    const qsizetype string = cls == 4 && id == 4 ? 6 : cls == 4 && id == 5 ? 10 : -1;
    const std::optional<CGMString> read = string < 0 ? std::nullopt : ReadCGMString(data, string);
    if (!read || read->end != data.size() || !read->text.contains("\\\\")) {
      out += file.mid(at, e->next - at);
      continue;
    }
    data = data.left(string) + CGMStringBytes(Halved(read->text));
    const qsizetype n = data.size();
    if (n < 31) {
      put(header | int(n));
      out += data;
    } else {
      // A long form, in partitions of at most 32766 bytes past 32767.
      put(header | 31);
      for (qsizetype from = 0; from < n; from += 32766) {
        const qsizetype part = std::min<qsizetype>(32766, n - from);
        put(int(part) | (from + part < n ? 0x8000 : 0));
        out += data.mid(from, part);
      }
    }
    if (n % 2) out.append('\0');
  }
  return out + file.mid(at);
}

int Channel(int c) { return c * 257; }

// HP-GL/2 plotter units to a millimetre, and the span libplot's 10,000
// units are given so that one of them is a plotter unit.
constexpr double kPlotterUnitsPerMm = 40;
constexpr double kHPGLSpan = 10000 / kPlotterUnitsPerMm;

struct Plotter {
  plPlotter* p;
  double k, height;  // millimetres per page unit; the page's height
  double sizeK;      // a page unit's size to the plotter: k, or k times the HP-GL/2 span over the page's side
  double X(const QPointF& q) const { return q.x() * k; }
  double Y(const QPointF& q) const { return (height - q.y()) * k; }

  void Pen(const TVeskVectorShape& s) const {
    pl_pencolor_r(p, Channel(s.colour.red()), Channel(s.colour.green()), Channel(s.colour.blue()));
    pl_flinewidth_r(p, s.width * sizeK);
    const char* mode = "solid";
    switch (s.style) {
      case Qt::DashLine: mode = "shortdashed"; break;
      case Qt::DotLine: mode = "dotted"; break;
      case Qt::DashDotLine: mode = "dotdashed"; break;
      case Qt::DashDotDotLine: mode = "dotdotdashed"; break;
      default: break;
    }
    pl_linemod_r(p, mode);
  }
  void Line(const TVeskVectorShape& s) const {
    Pen(s);
    const QPolygonF& q = s.points;
    if (q.size() == 2 && q[0] == q[1]) {
      pl_fpoint_r(p, X(q[0]), Y(q[0]));
      return;
    }
    pl_fmove_r(p, X(q[0]), Y(q[0]));
    for (qsizetype i = 1; i < q.size(); ++i) pl_fcont_r(p, X(q[i]), Y(q[i]));
    // libplot writes a closed path open (HP-GL/2 lifts the pen before its
    // closure, CGM drops it): the outline goes back to its first point.
    if (s.closed && q.last() != q.first()) pl_fcont_r(p, X(q[0]), Y(q[0]));
    pl_endpath_r(p);
  }
  void Fill(const TVeskVectorShape& s) const {
    pl_fillcolor_r(p, Channel(s.colour.red()), Channel(s.colour.green()), Channel(s.colour.blue()));
    pl_filltype_r(p, 1);
    pl_pentype_r(p, 0);
    pl_fillmod_r(p, s.rule == Qt::WindingFill ? "nonzero-winding" : "even-odd");
    // One path through every boundary: from the first one's start out to
    // each other and back along the same line, which the fill rule cancels.
    // (libplot's compound paths keep memory it never frees.)
    const QPointF home = s.loops[0][0];
    pl_fmove_r(p, X(home), Y(home));
    for (const QPolygonF& loop : s.loops) {
      for (const QPointF& q : loop) pl_fcont_r(p, X(q), Y(q));
      pl_fcont_r(p, X(loop[0]), Y(loop[0]));
      if (loop[0] != home) pl_fcont_r(p, X(home), Y(home));
    }
    pl_closepath_r(p);
    pl_endpath_r(p);
    pl_pentype_r(p, 1);
    pl_filltype_r(p, 0);
  }
  // libplot's arcs turn at most half a turn: longer ones go in quarters.
  void Arc(const TVeskVectorShape& s) const {
    Pen(s);
    const QPointF c(s.centre.x() * k, (height - s.centre.y()) * k);
    const double r = s.radius * k;
    if (s.sweep >= 360) {
      pl_fcircle_r(p, c.x(), c.y(), r);
      return;
    }
    const int parts = std::max(1, int(std::ceil(s.sweep / 90 - 1e-9)));
    const auto at = [&](int i) {
      const double a = (s.start + s.sweep * i / parts) * std::numbers::pi / 180;
      return c + QPointF(std::cos(a), std::sin(a)) * r;
    };
    const QPointF first = at(0);
    pl_fmove_r(p, first.x(), first.y());
    for (int i = 0; i < parts; ++i) {
      const QPointF from = at(i), to = at(i + 1);
      pl_farc_r(p, c.x(), c.y(), from.x(), from.y(), to.x(), to.y());
    }
    pl_endpath_r(p);
  }
  void Text(const TVeskVectorShape& s, bool cgm) const {
    pl_pencolor_r(p, Channel(s.colour.red()), Channel(s.colour.green()), Channel(s.colour.blue()));
    const QByteArray font = PlotterFont(s, cgm);
    pl_fontname_r(p, font.constData());
    pl_ffontsize_r(p, s.height / CapitalsOfSize(font, cgm) * sizeK);
    pl_ftextangle_r(p, s.angle);
    pl_fmove_r(p, X(s.points[0]), Y(s.points[0]));
    pl_alabel_r(p, 'l', 'x', PlotterLabel(s.text).constData());
  }
};

// The HP-GL/2 plotting area's own scaling, a user unit to a plotter unit:
// libplot's "SC0,10000,0,10000" becomes "SC" of its "IP" corners.
QByteArray PlotterUnitScaling(const QByteArray& file) {
  const QByteArray libplots = "SC0,10000,0,10000;";
  const qsizetype ip = file.indexOf("IP"), sc = file.indexOf(libplots);
  if (ip < 0 || sc < 0) return file;
  const QList<QByteArray> corners = file.mid(ip + 2, file.indexOf(';', ip) - ip - 2).split(',');
  if (corners.size() != 4) return file;
  QByteArray out = file;
  return out.replace(sc, libplots.size(),
                     "SC" + corners[0] + ',' + corners[2] + ',' + corners[1] + ',' + corners[3] + ';');
}

// Each label's "PA" before its "LB" written at the point it was drawn at,
// in plotter units, the labels in the order they were drawn.
QByteArray LabelsWhereDrawn(const QByteArray& file, const std::vector<QPoint>& origins) {
  QByteArray out;
  qsizetype at = 0;
  size_t next = 0;
  for (qsizetype label; next < origins.size() && (label = file.indexOf("LB", at)) >= 0; ++next) {
    const qsizetype end = file.indexOf('\x03', label);
    const qsizetype move = file.lastIndexOf(';', label - 2) + 1;
    if (end < 0 || label < 1 || file[label - 1] != ';' || file.mid(move, 2) != "PA") break;
    const QPoint& o = origins[next];
    out += file.mid(at, move - at) + "PA" + QByteArray::number(o.x()) + ',' + QByteArray::number(o.y()) + ';';
    at = label;
    out += file.mid(at, end - at);
    at = end;
  }
  return out + file.mid(at);
}

}  // namespace

QByteArray PlotterFileBytes(const TVeskVectorPage& page, bool cgm, double millimetresPerUnit, const QString& fileName) {
  const auto refuse = [&](const QString& why) {
    throw EFileWriteError(QStringLiteral("Cannot save file \"%1\": %2").arg(fileName, why));
  };
  const double k = millimetresPerUnit > 0 && std::isfinite(millimetresPerUnit) ? millimetresPerUnit : 1;
  const double side = std::max({1.0, page.size.width() * k, page.size.height() * k});
  const double largest = PlotterLargestPage(cgm ? TVeskVectorFormat::CGM : TVeskVectorFormat::HPGL);
  if (!std::isfinite(side) || side > largest)
    refuse(QStringLiteral("the drawing is %1 mm across, more than the %2 mm a%3 file holds")
               .arg(side, 0, 'f', 0)
               .arg(std::floor(largest), 0, 'f', 0)
               .arg(cgm ? QStringLiteral(" CGM") : QStringLiteral("n HP-GL/2")));
  const CNumbers c;
  std::unique_ptr<FILE, int (*)(FILE*)> out(std::tmpfile(), &std::fclose);
  if (!out) refuse(QStringLiteral("no temporary file can be made"));
  std::unique_ptr<plPlotterParams, int (*)(plPlotterParams*)> params(pl_newplparams(), &pl_deleteplparams);
  // The plotting area at the page's lower left corner, a millimetre of the
  // page a millimetre on paper.
  const QByteArray size = QStringLiteral("a4,xsize=%1mm,ysize=%1mm,xorigin=0mm,yorigin=0mm").arg(side, 0, 'f', 3).toLatin1();
  pl_setplparam(params.get(), "PAGESIZE", const_cast<char*>(size.constData()));
  // Colours of their own for the pens, not the plotter's fixed seven.
  pl_setplparam(params.get(), "HPGL_ASSIGN_COLORS", const_cast<char*>("yes"));
  plPlotter* p = pl_newpl_r(cgm ? "cgm" : "hpgl", nullptr, out.get(), nullptr, params.get());
  if (!p) refuse(QStringLiteral("the plotter cannot be made"));
  const double span = cgm ? side : kHPGLSpan;
  const Plotter plotter{p, k, page.size.height(), k * span / side};
  if (pl_openpl_r(p) < 0) {
    pl_deletepl_r(p);
    refuse(QStringLiteral("the plotter cannot be opened"));
  }
  pl_fspace_r(p, 0, 0, span, span);
  pl_filltype_r(p, 0);
  std::vector<QPoint> labels;
  for (const TVeskVectorShape& s : page.shapes) {
    switch (s.kind) {
      case TVeskVectorShape::Line: plotter.Line(s); break;
      case TVeskVectorShape::Fill: plotter.Fill(s); break;
      case TVeskVectorShape::Arc: plotter.Arc(s); break;
      case TVeskVectorShape::Text:
        if (!cgm && s.text.size() > kHPGLLabelLimit) {
          TVeskVectorShape cut = s;
          cut.text.truncate(kHPGLLabelLimit);
          plotter.Text(cut, cgm);
        } else {
          plotter.Text(s, cgm);
        }
        if (!PlotterLabel(s.text).isEmpty())
          labels.emplace_back(int(std::lround(plotter.X(s.points[0]) * kPlotterUnitsPerMm)),
                              int(std::lround(plotter.Y(s.points[0]) * kPlotterUnitsPerMm)));
        break;
    }
  }
  const bool closed = pl_closepl_r(p) >= 0;
  pl_deletepl_r(p);
  if (!closed || std::fflush(out.get()) != 0) refuse(QStringLiteral("the plotter did not finish the file"));
  QByteArray bytes;
  std::rewind(out.get());
  char buffer[65536];
  for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, out.get())) > 0;) bytes.append(buffer, qsizetype(n));
  bytes = SingleBackslashes(bytes, cgm);
  if (!cgm) bytes = LabelsWhereDrawn(PlotterUnitScaling(bytes), labels);
  // A plot drawn at another scale than a unit to a millimetre says so.
  if (!cgm && k != 1) {
    const qsizetype at = bytes.indexOf("IN;");
    if (at >= 0)
      bytes.insert(at + 3, QStringLiteral("CO\"Drawn at 1:%1, a unit of the drawing to %2 mm\";")
                               .arg(1 / k, 0, 'g', 12)
                               .arg(k, 0, 'g', 12)
                               .toLatin1());
  }
  return bytes;
}
