#include "VeskCADData.h"

#include <QBuffer>
#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QImageReader>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QPdfWriter>
#include <QSet>
#include <QSvgGenerator>
#include <QSvgRenderer>
#include <QTemporaryFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <dl_codes.h>
#include <dl_creationadapter.h>
#include <dl_dxf.h>
#include <dl_writer_ascii.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>
#include <utility>
#include <set>
#include <map>
#include <unordered_map>

#include "VeskDXFGroupGuard.h"
#include "VeskDXFViewports.h"
#include "VeskFileWriter.h"
#include "VeskLibraryFile.h"
#include "VeskPaintBox.h"
#include "VeskPlotDrawingBuilder.h"
#include "VeskVectorFiles.h"

VESK_CLASS_IMPL(VeskCADDataClass, VeskObjectClass)

// An image's picture larger than this is not read (a file may claim any size).
static constexpr int kPictureLimitMb = 256;

namespace {

// The bytes a raster picture takes decoded, from its header alone; none
// (-1) for one no raster reader takes (an SVG picture read as an image
// would read what it links in turn, past the folder's check) or whose size
// its header does not give (it could not be decoded either).
qint64 RasterPictureBytes(QImageReader& reader) {
  if (!reader.canRead() || reader.format().startsWith("svg")) return -1;
  const QSize size = reader.size();
  if (size.isEmpty()) return -1;
  const QImage::Format format = reader.imageFormat();
  const int bits =
      format == QImage::Format_Invalid ? 32 : std::max(32, int(QImage::toPixelFormat(format).bitsPerPixel()));
  return qint64(size.width()) * size.height() * (bits / 8);
}

// All the pictures one picture or drawing decodes together: as much as one
// picture may take, so that many images of one small file (each decoded
// on its own) cannot take the machine's memory.
constexpr qint64 kLinkedPicturesLimit = qint64(kPictureLimitMb) << 20;

// Whether a name a picture gives a linked file, or the path it leads to,
// holds only what a plain file name does: the style sheet's path is written
// into its instruction as it is, where "?>", a quote or markup would end it
// and add elements of its own.
bool IsControl(QChar c) { return c.category() == QChar::Other_Control; }
bool IsPlainLinkName(QStringView name) {
  return std::none_of(name.begin(), name.end(), [](QChar c) {
    return IsControl(c) || c == u'"' || c == u'?' || c == u'<' || c == u'>' || c == u'&';
  });
}

// A file a picture links, as a backup is to keep it: under the name the
// picture gives it (a symbolic link by its own name, not its target's)
// where that name leads to Path below the folder; else by Path itself.
QString LinkedFileAsNamed(const QString& folder, QString name, const QString& path) {
  name.replace(u'\\', u'/');
  const QString inside = QFileInfo(folder).absoluteFilePath();
  const QString named = QDir::cleanPath(QDir(inside).filePath(name));
  return named.startsWith(inside + u'/') && QFileInfo(named).canonicalFilePath() == path ? named : path;
}

// What an SVG picture reads beside itself, as Qt's renderer reads it: the
// file an image's "xlink:href" names (from the picture's folder, or any
// absolute path), the picture a "data:" image holds (an SVG one drawn by a
// renderer of its own, which reads what that links from anywhere) and the
// style sheet an "xml-stylesheet" instruction's href names (from the
// process's current folder). Each file is taken only within the picture's
// folder and named by its full path, so nothing depends on where the
// process runs; any other, and every SVG picture an image holds, is left
// out. A picture whose images would take more than one picture's memory
// decoded together is not drawn.
struct TSvgLinks {
  QStringList files;  // those read, within the folder: full paths as the picture names them
  QByteArray bytes;   // the picture to render; empty: its file as it is
};

const QRegularExpression& SvgStyleSheetHref() {
  // As the renderer finds it: the shortest double-quoted value.
  static const QRegularExpression href(QStringLiteral("href=\"(.+)\""), QRegularExpression::InvertedGreedinessOption);
  return href;
}

// The decoded size of the raster picture a "data:" image holds, taken as
// the renderer takes it (after its last "base64,"); -1 for none or an SVG
// picture, whatever its media type says.
qint64 SvgDataImageBytes(QStringView href) {
  const qsizetype at = href.lastIndexOf(u"base64,");
  if (at < 0) return -1;
  QByteArray bytes = QByteArray::fromBase64(href.mid(at + 7).toLatin1());
  QBuffer buffer(&bytes);
  if (!buffer.open(QIODevice::ReadOnly)) return -1;
  QImageReader reader(&buffer);
  return RasterPictureBytes(reader);
}

TSvgLinks SvgPictureLinks(const QString& fileName) {
  const TSvgLinks unreadable{{}, QByteArrayLiteral("unreadable")};
  TSvgLinks links;
  QFile file(fileName);
  if (!file.open(QIODevice::ReadOnly)) return links;
  const QByteArray bytes = file.readAll();
  // A compressed picture (the renderer inflates one by its name) cannot be
  // scanned here: what it links is not known, so it is not drawn.
  if (bytes.startsWith("\x1f\x8b")) return unreadable;
  const QString folder = QFileInfo(fileName).absolutePath();
  bool linking = false;
  {
    QXmlStreamReader scan(bytes);
    scan.setNamespaceProcessing(false);  // names as the renderer matches them
    while (!linking && !scan.atEnd()) {
      scan.readNext();
      linking = (scan.isProcessingInstruction() && scan.processingInstructionTarget() == u"xml-stylesheet") ||
                (scan.isStartElement() && scan.name() == u"image");
    }
  }
  if (!linking) return links;
  // The linked files within the folder, named by their full paths; the rest
  // left out of the picture rendered.
  const qsizetype inside = QFileInfo(folder).canonicalFilePath().size() + 1;
  const auto read = [&](const QString& name, bool picture, qint64* decoded) {
    const QString path = PictureFileInFolder(folder, name);
    if (path.isEmpty() || !IsPlainLinkName(name) || !IsPlainLinkName(QStringView(path).mid(inside)))
      return QString();
    // A style sheet's path is written into its instruction, which ends at
    // the first "?>", its href at a quote.
    if (!picture && (path.contains(u'"') || path.contains(u"?>") || std::any_of(path.begin(), path.end(), IsControl)))
      return QString();
    if (picture) {
      QImageReader reader(path);
      if ((*decoded = RasterPictureBytes(reader)) < 0) return QString();
    }
    if (const QString named = LinkedFileAsNamed(folder, name, path); !links.files.contains(named)) links.files << named;
    return path;
  };
  qint64 decoded = 0;  // by all the images, each decoded on its own
  QXmlStreamReader in(bytes);
  in.setNamespaceProcessing(false);
  QXmlStreamWriter out(&links.bytes);
  while (!in.atEnd()) {
    in.readNext();
    if (in.hasError()) break;
    if (in.isProcessingInstruction() && in.processingInstructionTarget() == u"xml-stylesheet") {
      QString data = in.processingInstructionData().toString();
      const QRegularExpressionMatch href = SvgStyleSheetHref().match(data);
      const QString path = href.hasMatch() ? read(href.captured(1), false, nullptr) : QString();
      if (path.isEmpty()) continue;
      data.replace(href.capturedStart(1), href.capturedLength(1), path);
      out.writeProcessingInstruction(QStringLiteral("xml-stylesheet"), data);
    } else if (in.isStartElement() && in.name() == u"image") {
      QXmlStreamAttributes attributes = in.attributes();
      bool kept = true;
      for (QXmlStreamAttribute& a : attributes) {
        if (!kept || !a.qualifiedName().endsWith(u"href")) continue;
        qint64 size = -1;
        if (a.value().startsWith(u"data")) {
          size = SvgDataImageBytes(a.value());
        } else if (const QString path = read(a.value().toString(), true, &size); !path.isEmpty()) {
          a = QXmlStreamAttribute(a.qualifiedName().toString(), path);
        }
        kept = size >= 0;
        decoded += std::max<qint64>(size, 0);
      }
      if (decoded > kLinkedPicturesLimit) return unreadable;
      if (!kept) {
        in.skipCurrentElement();
        continue;
      }
      out.writeStartElement(in.name().toString());
      out.writeAttributes(attributes);
    } else {
      out.writeCurrentToken(in);
    }
  }
  // A picture the reader cannot follow to its end is not drawn: what it
  // links is not known.
  if (in.hasError()) return unreadable;
  return links;
}

}  // namespace

// ---------------------------------------------------------------------------
// Formats and colours

QString GetExportFileExtension(CADExportTypeSet exportClass) {
  switch (exportClass) {
    case cet_DXF: return QStringLiteral(".dxf");
    case cet_DWG: return QStringLiteral(".dwg");
    case cet_HPGL: return QStringLiteral(".plt");
    case cet_PDF: return QStringLiteral(".pdf");
    case cet_CGM: return QStringLiteral(".cgm");
    case cet_SVG: return QStringLiteral(".svg");
    case cet_SWF: return QStringLiteral(".swf");
    case cet_PNG: return QStringLiteral(".png");
    case cet_EMF: return QStringLiteral(".emf");
    case cet_WMF: return QStringLiteral(".wmf");
  }
  return QStringLiteral(".dxf");
}

bool CADExportAvailable(CADExportTypeSet exportClass) { return exportClass != cet_DWG; }

namespace {
// The formats written from a page of shapes (VeskVectorFiles.h), which keep
// no pictures.
bool IsVectorPageFormat(CADExportTypeSet format) {
  return format == cet_HPGL || format == cet_CGM || format == cet_SWF || format == cet_EMF || format == cet_WMF;
}
}  // namespace

const QStringList& CADFileFilterList() {
  static const QStringList list = {
      QStringLiteral("AutoCAD\u00ae DXF (*.dxf)|*.dxf"),
      QStringLiteral("AutoCAD\u00ae DWG (*.dwg)|*.dwg"),
      QStringLiteral("HPGL/2 (*.plt)|*.plt"),
      QStringLiteral("Adobe\u00ae Portable Document Format (*.pdf)|*.pdf"),
      QStringLiteral("Computer Graphics Metafile (*.cgm)|*.cgm"),
      QStringLiteral("Scalable Vector Graphics (*.svg)|*.svg"),
      QStringLiteral("SWF Flash (*.swf)|*.swf"),
  };
  return list;
}

QString CADExportUnavailableReason(CADExportTypeSet exportClass) {
  if (CADExportAvailable(exportClass)) return {};
  return QStringLiteral("No library on this system writes %1 files.").arg(GetExportFileExtension(exportClass).mid(1).toUpper());
}

namespace {
// The metafiles' save filters, after the list of DXF to SWF.
QString MetafileFilter(CADExportTypeSet exportClass) {
  if (exportClass == cet_EMF) return QStringLiteral("Enhanced Metafile (*.emf)|*.emf");
  if (exportClass == cet_WMF) return QStringLiteral("Windows Metafile (*.wmf)|*.wmf");
  return {};
}
}  // namespace

QString CADFileFilterCaption(CADExportTypeSet exportClass) {
  const QString listed = CADFileFilterList().value(int(exportClass));
  const QString entry = listed.isEmpty() ? MetafileFilter(exportClass) : listed;
  return entry.left(entry.indexOf(QLatin1String(" (")));
}

const std::vector<CADExportTypeSet>& CADExportFormats() {
  static const std::vector<CADExportTypeSet> formats = {cet_DXF, cet_DWG, cet_HPGL, cet_PDF, cet_CGM,
                                                        cet_SVG, cet_SWF, cet_EMF,  cet_WMF};
  return formats;
}

const QStringList& CADExportFilterList() {
  static const QStringList list = [] {
    QStringList filters;
    for (CADExportTypeSet f : CADExportFormats()) {
      const QString listed = CADFileFilterList().value(int(f));
      filters << (listed.isEmpty() ? MetafileFilter(f) : listed);
    }
    return filters;
  }();
  return list;
}

namespace {

int Red(TColor c) { return c & 0xFF; }
int Green(TColor c) { return (c >> 8) & 0xFF; }
int Blue(TColor c) { return (c >> 16) & 0xFF; }

QColor PaletteColor(int index) {
  if (index < 1 || index > 255) return Qt::black;
  return QColor::fromRgbF(float(dxfColors[index][0]), float(dxfColors[index][1]), float(dxfColors[index][2]));
}

}  // namespace

int NearestCADColorIndex(TColor color) {
  int best = 7;
  double bestDistance = 1e300;
  for (int i = 1; i <= 255; ++i) {
    const double dr = Red(color) - dxfColors[i][0] * 255;
    const double dg = Green(color) - dxfColors[i][1] * 255;
    const double db = Blue(color) - dxfColors[i][2] * 255;
    const double d = dr * dr + dg * dg + db * db;
    if (d < bestDistance) {
      bestDistance = d;
      best = i;
    }
  }
  return best;
}

// ---------------------------------------------------------------------------
// Extents and rendering

namespace {

// Blocks may refer to blocks. Files are checked for cycles and for the work
// they cause when read; the depth and the count of entities met bound any
// drawing here as well.
constexpr int kMaxBlockDepth = CADMaxBlockDepth;

// What an entity costs to draw however large it is drawn: its points, at
// least one; a text its letters and the font it is laid out in.
constexpr qint64 kTextWork = 4;
constexpr qint64 kCircleWork = 4;  // drawn as four curves
qint64 Weight(const TVeskCADEntity& e) {
  if (e.Kind == cek_Text) return kTextWork + e.Text.size();
  if (e.Kind == cek_Circle) return kCircleWork;
  return std::max<qint64>(1, e.Points.size());
}

QTransform ReferenceTransform(const TVeskCADEntity& e) {
  QTransform m;
  const QPointF at = e.Points.isEmpty() ? QPointF() : e.Points.first();
  m.translate(at.x(), at.y());
  m.rotate(e.Angle);
  m.scale(e.ScaleX, e.ScaleY);
  if (e.Block) m.translate(-e.Block->Base.x(), -e.Block->Base.y());
  return m;
}

// An affine map of space: rows x, y, z of a 3 x 4 matrix.
struct Affine3 {
  double m[3][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}};
  std::array<double, 3> Map(double x, double y, double z) const {
    return {m[0][0] * x + m[0][1] * y + m[0][2] * z + m[0][3], m[1][0] * x + m[1][1] * y + m[1][2] * z + m[1][3],
            m[2][0] * x + m[2][1] * y + m[2][2] * z + m[2][3]};
  }
  Affine3 operator*(const Affine3& o) const {
    Affine3 r;
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 4; ++j)
        r.m[i][j] = m[i][0] * o.m[0][j] + m[i][1] * o.m[1][j] + m[i][2] * o.m[2][j] + (j == 3 ? m[i][3] : 0);
    return r;
  }
  static Affine3 Translation(double x, double y, double z) {
    Affine3 a;
    a.m[0][3] = x;
    a.m[1][3] = y;
    a.m[2][3] = z;
    return a;
  }
  // A plan transform, z kept.
  static Affine3 Of(const QTransform& t) {
    Affine3 a;
    a.m[0][0] = t.m11();
    a.m[0][1] = t.m21();
    a.m[0][3] = t.dx();
    a.m[1][0] = t.m12();
    a.m[1][1] = t.m22();
    a.m[1][3] = t.dy();
    return a;
  }
  // The plane z = h of the map as a plan transform.
  QTransform Plane(double h) const {
    return QTransform(m[0][0], m[1][0], m[0][1], m[1][1], m[0][2] * h + m[0][3], m[1][2] * h + m[1][3]);
  }
  // How much a length grows on the screen, judged by the x row.
  double Scale() const { return std::hypot(m[0][0], m[0][1], m[0][2]); }
};

// The DXF arbitrary axis rule: the plane's x axis is the world's y, or z
// for normals near the z axis, crossed with the normal.
Affine3 NormalFrame(const std::array<double, 3>& normal) {
  const double length = std::hypot(normal[0], normal[1], normal[2]);
  if (!(length > 0)) return {};
  const std::array<double, 3> n{normal[0] / length, normal[1] / length, normal[2] / length};
  const auto cross = [](const std::array<double, 3>& a, const std::array<double, 3>& b) {
    return std::array<double, 3>{a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
  };
  std::array<double, 3> ax = std::fabs(n[0]) < 1.0 / 64 && std::fabs(n[1]) < 1.0 / 64
                                 ? cross({0, 1, 0}, n)
                                 : cross({0, 0, 1}, n);
  const double ax_length = std::hypot(ax[0], ax[1], ax[2]);
  for (double& v : ax) v /= ax_length;
  const std::array<double, 3> ay = cross(n, ax);
  Affine3 a;
  for (int i = 0; i < 3; ++i) {
    a.m[i][0] = ax[size_t(i)];
    a.m[i][1] = ay[size_t(i)];
    a.m[i][2] = n[size_t(i)];
  }
  return a;
}

Affine3 ReferenceTransform3(const TVeskCADEntity& e) {
  const QPointF at = e.Points.isEmpty() ? QPointF() : e.Points.first();
  const double turn = e.Angle * std::numbers::pi / 180, c = std::cos(turn), s = std::sin(turn);
  Affine3 r;
  r.m[0][0] = c * e.ScaleX;
  r.m[0][1] = -s * e.ScaleY;
  r.m[1][0] = s * e.ScaleX;
  r.m[1][1] = c * e.ScaleY;
  r.m[2][2] = e.ScaleZ;
  Affine3 m = Affine3::Translation(at.x(), at.y(), e.ZAt(0)) * r;
  if (e.Block) m = m * Affine3::Translation(-e.Block->Base.x(), -e.Block->Base.y(), -e.Block->BaseZ);
  return m;
}

// Where an entity is drawn. While every map down to it keeps to the plan
// (the plan view, the drawing's own z for every normal) `plan` holds the
// map in the plain plan transforms, so a flat drawing draws exactly as a
// plan always has; `space` always holds the whole map, z included.
struct Placement {
  bool flat = true;
  QTransform plan;
  Affine3 space;

  static Placement Of(const QTransform& t) { return {true, t, Affine3::Of(t)}; }
  // The map of an entity's own coordinates.
  Placement Own(const TVeskCADEntity& e) const {
    if (e.HasDefaultNormal()) return *this;
    return {false, {}, space * NormalFrame(e.Normal)};
  }
  Placement Inside(const TVeskCADEntity& reference) const {
    if (flat && reference.HasDefaultNormal())
      return {true, ReferenceTransform(reference) * plan, space * ReferenceTransform3(reference)};
    return {false, {}, space * NormalFrame(reference.Normal) * ReferenceTransform3(reference)};
  }
  // The plan transform of the entity's plane at its first point's z.
  QTransform PlaneOf(const TVeskCADEntity& e) const {
    if (flat && e.HasDefaultNormal()) return plan;
    return Own(e).space.Plane(e.ZAt(0));
  }
  // The screen (or plan) points of an entity.
  QList<QPointF> Points(const TVeskCADEntity& e) const {
    QList<QPointF> out;
    out.reserve(e.Points.size());
    if (flat && e.HasDefaultNormal()) {
      for (const QPointF& p : e.Points) out.append(plan.map(p));
      return out;
    }
    const Affine3 own = Own(e).space;
    for (qsizetype i = 0; i < e.Points.size(); ++i) {
      const auto q = own.Map(e.Points[i].x(), e.Points[i].y(), e.ZAt(i));
      out.append(QPointF(q[0], q[1]));
    }
    return out;
  }
};

// The stretches of a hatch's points each boundary holds.
QList<std::pair<qsizetype, qsizetype>> LoopRanges(const TVeskCADEntity& e) {
  QList<std::pair<qsizetype, qsizetype>> ranges;
  qsizetype from = 0;
  for (qsizetype start : e.Loops) {
    if (start <= from || start >= e.Points.size()) continue;
    ranges.append({from, start});
    from = start;
  }
  ranges.append({from, e.Points.size()});
  return ranges;
}

// A circle as the polyline a turned view draws: its plane may be seen
// edge on.
QList<QPointF> CirclePoints(const TVeskCADEntity& e, const Affine3& own) {
  QList<QPointF> out;
  if (e.Points.isEmpty()) return out;
  constexpr int kParts = 72;
  const QPointF c = e.Points.first();
  for (int i = 0; i <= kParts; ++i) {
    const double a = 2 * std::numbers::pi * i / kParts;
    const auto q = own.Map(c.x() + e.Radius * std::cos(a), c.y() + e.Radius * std::sin(a), e.ZAt(0));
    out.append(QPointF(q[0], q[1]));
  }
  return out;
}

// A viewport's rectangle on the paper, anticlockwise from its lower left.
QList<QPointF> ViewportCorners(const TVeskCADEntity& e) {
  if (e.Points.size() != 3) return {};
  const QRectF r = QRectF(e.Points[0], e.Points[1]).normalized();
  return {r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft()};
}

// The model seen through a viewport, on the paper: the model's point at
// the rectangle's centre, turned by the twist and scaled so that the
// view's height fills the rectangle's.
QTransform ViewportTransform(const TVeskCADEntity& e, const QPointF& seen) {
  const QRectF r = QRectF(e.Points[0], e.Points[1]).normalized();
  const double scale = r.height() / e.Height;
  QTransform m;
  m.translate(r.center().x(), r.center().y());
  m.rotate(e.Angle);
  m.scale(scale, scale);
  m.translate(-seen.x(), -seen.y());
  return m;
}

// A convex region by how far it reaches in each of 32 directions: what a
// block covers, carried through its references without meeting its
// entities again. Turned, it is taken a little larger, never smaller.
struct Reach {
  static constexpr int kDirections = 32;
  std::array<double, kDirections> h{};
  bool any = false;
  static const std::array<QPointF, kDirections>& Directions() {
    static const std::array<QPointF, kDirections> d = [] {
      std::array<QPointF, kDirections> out;
      for (int k = 0; k < kDirections; ++k)
        out[size_t(k)] = QPointF(std::cos(2 * std::numbers::pi * k / kDirections),
                                 std::sin(2 * std::numbers::pi * k / kDirections));
      return out;
    }();
    return d;
  }
  void Add(const QPointF& p) {
    const auto& d = Directions();
    for (size_t k = 0; k < h.size(); ++k) {
      const double v = p.x() * d[k].x() + p.y() * d[k].y();
      h[k] = any ? std::max(h[k], v) : v;
    }
    any = true;
  }
  // The corners of the region, where each direction's edge meets the next.
  std::vector<QPointF> Corners() const {
    std::vector<QPointF> out;
    if (!any) return out;
    const auto& d = Directions();
    const double turn = std::sin(2 * std::numbers::pi / kDirections);
    for (size_t k = 0; k < h.size(); ++k) {
      const size_t n = (k + 1) % h.size();
      out.emplace_back((h[k] * d[n].y() - h[n] * d[k].y()) / turn, (h[n] * d[k].x() - h[k] * d[n].x()) / turn);
    }
    return out;
  }
  QRectF Box() const {
    if (!any) return {};
    constexpr size_t quarter = kDirections / 4;
    return QRectF(QPointF(-h[2 * quarter], -h[3 * quarter]), QPointF(h[0], h[quarter]));
  }
};

struct ExtentBuilder {
  QRectF rect;
  bool any = false;
  qint64 met = 0;
  double zLow = 0, zHigh = 0;
  bool anyZ = false;
  // Also given every point, when set; block references are then left to
  // the caller.
  Reach* reach = nullptr;
  void Add(const QPointF& p) {
    if (reach) reach->Add(p);
    if (!any) {
      rect = QRectF(p, QSizeF(0, 0));
      any = true;
    } else {
      rect.setLeft(std::min(rect.left(), p.x()));
      rect.setRight(std::max(rect.right(), p.x()));
      rect.setTop(std::min(rect.top(), p.y()));
      rect.setBottom(std::max(rect.bottom(), p.y()));
    }
  }
  void AddZ(const Affine3& own, const QPointF& p, double z) {
    const double w = own.Map(p.x(), p.y(), z)[2];
    zLow = anyZ ? std::min(zLow, w) : w;
    zHigh = anyZ ? std::max(zHigh, w) : w;
    anyZ = true;
  }
  // Points of the entity's own plane at its first point's z.
  void AddPlanar(const TVeskCADEntity& e, const Placement& at, const QList<QPointF>& points) {
    const QTransform t = at.PlaneOf(e);
    const Affine3 own = at.Own(e).space;
    for (const QPointF& p : points) {
      Add(t.map(p));
      AddZ(own, p, e.ZAt(0));
    }
  }
  void AddEntity(const TVeskCADEntity& e, const Placement& at, int depth) {
    if ((met += Weight(e)) > CADMaxWork) return;
    switch (e.Kind) {
      case cek_Image:
        if (e.Picture.isNull()) break;
        [[fallthrough]];
      case cek_Polyline:
      case cek_Hatch:
      case cek_Point: {
        const QList<QPointF> points = at.Points(e);
        const Affine3 own = at.Own(e).space;
        for (qsizetype i = 0; i < points.size(); ++i) {
          Add(points[i]);
          AddZ(own, e.Points[i], e.ZAt(i));
        }
        break;
      }
      case cek_Circle:
        if (!e.Points.isEmpty()) {
          const QPointF c = e.Points.first();
          QList<QPointF> corners;
          for (const QPointF& d : {QPointF(-1, -1), QPointF(1, -1), QPointF(1, 1), QPointF(-1, 1)})
            corners.append(c + d * e.Radius);
          AddPlanar(e, at, corners);
        }
        break;
      case cek_Text:
        if (!e.Points.isEmpty()) {
          // Roughly the text's box.
          QTransform r;
          r.translate(e.Points.first().x(), e.Points.first().y());
          r.rotate(e.Angle);
          const double w = CADLetterWidth * e.Height * std::max<qsizetype>(1, e.Text.size());
          const double x = -w * std::min<int>(e.TextAlign, 2) / 2;
          QList<QPointF> box;
          for (const QPointF& p : {QPointF(x, 0), QPointF(x + w, 0), QPointF(x + w, e.Height), QPointF(x, e.Height)})
            box.append(r.map(p));
          AddPlanar(e, at, box);
        }
        break;
      case cek_Insert:
        if (e.Block && depth < kMaxBlockDepth && !reach) {
          const Placement inside = at.Inside(e);
          for (const auto& child : e.Block->Entities) AddEntity(*child, inside, depth + 1);
        }
        break;
      case cek_Viewport:
        // Its rectangle: what it shows is clipped to it.
        if (depth == 0) AddPlanar(e, at, ViewportCorners(e));
        break;
    }
  }
};

// The scale that fits a frame into a rectangle, its proportions kept; a
// frame of no width or height is fitted by its other side.
double FitScale(const QRectF& frame, const QRectF& target) {
  // An extent too small to divide by (a subnormal one: the quotient
  // overflows) is taken as none, as a point's.
  const auto fit = [](double to, double from) {
    const double s = from > 0 ? to / from : 0;
    return std::isfinite(s) && s > 0 ? s : 0.0;
  };
  const double x = fit(target.width(), frame.width()), y = fit(target.height(), frame.height());
  if (x > 0 && y > 0) return std::min(x, y);
  if (x > 0) return x;
  if (y > 0) return y;
  return 1;
}

// What drawing costs beyond the points and letters met: the length of the
// lines stroked and the area filled (fills, the boxes of texts, pictures,
// wide lines), in drawing units, and how many strokes and fills there are,
// each of which costs at most the picture it is clipped to. Measured on an
// antialiased picture, a point met, a few letters, some 16 pixels of a line
// and some 128 pixels filled each take about half a microsecond; the
// pixels are those of a layout fitted into a picture 1000 pixels across,
// as a front page, the CAD file editor and Import From CAD show it.
constexpr double kWorkPictureSide = 1000;
constexpr double kStrokePixelsPerWork = 16;
constexpr double kFillPixelsPerWork = 128;

struct DrawCost {
  qint64 points = 0;  // as Weight counts them
  double length = 0, area = 0;
  qint64 strokes = 0, fills = 0;

  static double Capped(double v) { return v < 1e300 ? v : 1e300; }
  // Another's cost through a reference that stretches lengths by up to
  // linear and areas by areal.
  void Add(const DrawCost& o, double linear = 1, double areal = 1) {
    points = std::min(points + o.points, CADMaxWork + 1);
    length = Capped(length + Capped(o.length * linear));
    area = Capped(area + Capped(o.area * areal));
    strokes = std::min(strokes + o.strokes, CADMaxWork + 1);
    fills = std::min(fills + o.fills, CADMaxWork + 1);
  }
  // The whole work at a scale (pixels per drawing unit), every stroke and
  // fill clipped to a picture of that area and diagonal in pixels.
  qint64 Work(double scale, double clipArea, double clipDiagonal) const {
    if (!(scale > 0) || !std::isfinite(scale)) return points;
    const double stroked = std::min(Capped(length * scale), double(strokes) * clipDiagonal);
    const double filled = std::min(Capped(area * scale * scale), double(fills) * clipArea);
    const double pixels = std::ceil(stroked / kStrokePixelsPerWork + filled / kFillPixelsPerWork);
    return std::min(points + qint64(std::min(pixels, double(CADMaxWork + 1))), CADMaxWork + 1);
  }
};

// What an entity costs of itself (a reference, what its block costs is
// added by the caller).
DrawCost OwnCost(const TVeskCADEntity& e) {
  DrawCost c;
  c.points = Weight(e);
  const auto apart = [&](qsizetype i, qsizetype j) {
    return std::hypot(e.Points[j].x() - e.Points[i].x(), e.Points[j].y() - e.Points[i].y(), e.ZAt(j) - e.ZAt(i));
  };
  const qsizetype n = e.Points.size();
  switch (e.Kind) {
    case cek_Polyline:
      for (qsizetype i = 1; i < n; ++i) c.length += apart(i - 1, i);
      if (e.Closed && n > 2) c.length += apart(n - 1, 0);
      c.strokes = std::max<qsizetype>(1, n);
      if (e.Width > 0) {
        c.area = c.length * e.Width;
        c.fills = 1;
      }
      break;
    case cek_Hatch:
      for (const auto& [from, to] : LoopRanges(e)) {
        double twice = 0;
        for (qsizetype i = from; i < to; ++i) {
          const QPointF& a = e.Points[i];
          const QPointF& b = e.Points[i + 1 < to ? i + 1 : from];
          twice += a.x() * b.y() - b.x() * a.y();
        }
        c.area += std::fabs(twice) / 2;
      }
      c.fills = 1;
      break;
    case cek_Circle:
      c.length = 2 * std::numbers::pi * std::fabs(e.Radius);
      c.strokes = 4;
      break;
    case cek_Text:
      // Its box, as the extents take it; each letter fills at most the picture.
      c.area = CADLetterWidth * e.Height * e.Height * double(std::max<qsizetype>(1, e.Text.size()));
      c.fills = std::max<qsizetype>(1, e.Text.size());
      break;
    case cek_Image:
      if (n == 3) {
        const QPointF u = e.Points[1] - e.Points[0], v = e.Points[2] - e.Points[0];
        c.area = std::fabs(u.x() * v.y() - u.y() * v.x());
        c.fills = 1;
      }
      break;
    case cek_Viewport:
      if (n == 3) {
        const QRectF r = QRectF(e.Points[0], e.Points[1]).normalized();
        c.length = 2 * (r.width() + r.height());
        c.strokes = 4;
      }
      break;
    case cek_Point:
    case cek_Insert:
      break;
  }
  return c;
}

// How much a reference stretches lengths and areas in plan, at most.
std::pair<double, double> ReferenceStretch(const TVeskCADEntity& e) {
  const double x = std::fabs(e.ScaleX), y = std::fabs(e.ScaleY);
  return {std::max(x, y), x * y};
}

// Counts what a drawing's layouts cost to draw, each block once whatever
// meets it; a layout is weighed at the scale that fits it into the
// picture, and a viewport adds the model at the viewport's scale, clipped
// to it. A block that inserts itself or blocks nested too deeply give an
// error.
struct WorkCounter {
  // What a block costs, what it covers and its range of z.
  struct BlockWork {
    DrawCost cost;
    Reach reach;
    bool anyZ = false;
    double zLow = 0, zHigh = 0;
    bool counting = true;
    void AddZ(double z) {
      zLow = anyZ ? std::min(zLow, z) : z;
      zHigh = anyZ ? std::max(zHigh, z) : z;
      anyZ = true;
    }
  };
  // The elements of the map stay where they are as it grows.
  std::unordered_map<const TVeskCADBlock*, BlockWork> blocks;
  DrawCost model;  // of the first layout, once counted
  QString error;

  // The work of a layout (the model before any paper layout).
  qint64 Layout(const TVeskCADDrawing& d, size_t index) {
    const bool isModel = index == 0;
    BlockWork all;
    ExtentBuilder own;
    own.reach = &all.reach;
    std::vector<const TVeskCADEntity*> viewports;
    for (const auto& e : d.layouts[index]->Entities) {
      Add(*e, all, own, 1);
      if (!error.isEmpty()) return 0;
      if (e->Kind == cek_Viewport && !isModel && e->Points.size() == 3 && e->Height > 0) {
        viewports.push_back(e.get());
        all.cost.points = std::min(all.cost.points + model.points, CADMaxWork + 1);
      }
    }
    if (isModel) model = all.cost;
    if (all.cost.points > CADMaxWork) return all.cost.points;
    const QRectF frame = all.reach.Box();
    const double scale = FitScale(frame, QRectF(0, 0, kWorkPictureSide, kWorkPictureSide));
    const auto clip = [](double w, double h) { return std::pair{w * h, std::hypot(w, h)}; };
    const auto [area, diagonal] = clip(frame.width() * scale, frame.height() * scale);
    qint64 total = all.cost.Work(scale, area, diagonal);
    DrawCost seen = model;
    seen.points = 0;  // counted above
    for (const TVeskCADEntity* v : viewports) {
      const QRectF r = QRectF(v->Points[0], v->Points[1]).normalized();
      const auto [inArea, inDiagonal] = clip(r.width() * scale, r.height() * scale);
      total = std::min(total + seen.Work(scale * r.height() / v->Height, inArea, inDiagonal), CADMaxWork + 1);
    }
    return total;
  }

  const BlockWork& Block(const TVeskCADBlock* block, int depth) {
    static const BlockWork none;
    if (depth > CADMaxBlockDepth) {
      error = QStringLiteral("its blocks are nested more than %1 deep").arg(CADMaxBlockDepth);
      return none;
    }
    auto [it, first] = blocks.try_emplace(block);
    BlockWork& w = it->second;
    if (!first) {
      if (w.counting) error = QStringLiteral("the block \"%1\" inserts itself").arg(block->Name);
      return w;
    }
    ExtentBuilder own;
    own.reach = &w.reach;
    for (const auto& e : block->Entities) {
      Add(*e, w, own, depth + 1);
      if (!error.isEmpty()) return none;
    }
    w.counting = false;
    return w;
  }

 private:
  // An entity's cost and cover added to a block's or a layout's: its own
  // points go through `own`, a reference's block through what it covers.
  void Add(const TVeskCADEntity& e, BlockWork& into, ExtentBuilder& own, int depth) {
    into.cost.Add(OwnCost(e));
    if (e.Kind != cek_Insert) {
      own.AddEntity(e, Placement(), 0);
      if (own.anyZ) into.AddZ(own.zLow), into.AddZ(own.zHigh);
      return;
    }
    if (!e.Block) return;
    const BlockWork& inside = Block(e.Block, depth);
    if (!error.isEmpty()) return;
    const auto [linear, areal] = ReferenceStretch(e);
    into.cost.Add(inside.cost, linear, areal);
    const Affine3 m = e.HasDefaultNormal() ? ReferenceTransform3(e) : NormalFrame(e.Normal) * ReferenceTransform3(e);
    for (const QPointF& c : inside.reach.Corners())
      for (const double z : {inside.zLow, inside.zHigh}) {
        const auto q = m.Map(c.x(), c.y(), z);
        into.reach.Add(QPointF(q[0], q[1]));
        into.AddZ(q[2]);
      }
  }
};


struct Renderer {
  QPainter& painter;
  const TVeskCADDrawing& drawing;
  qint64 met = 0;
  TVeskCADRenderOptions options = {};
  // Drawing a paper layout's own entities: only there a viewport shows the
  // model (never within a block, nor within the model it shows).
  bool paper = false;

  QColor OwnColorOf(const TVeskCADEntity& e) const {
    if (e.TrueColor) return TColorToQColor(e.Color);
    const QColor fallback = options.useDefaultColor ? TColorToQColor(options.defaultColor) : QColor(Qt::black);
    // Colour 7 is the foreground: white on a black screen, black on paper.
    if (e.ColorIndex == CADColorByLayer) {
      if (const TVeskCADLayer* l = drawing.FindLayer(e.Layer))
        return l->ColorIndex == 7 ? fallback : TColorToQColor(l->Color);
      return fallback;
    }
    if (e.ColorIndex == 7) return fallback;
    return PaletteColor(e.ColorIndex);
  }

  QColor ColorOf(const TVeskCADEntity& e) const {
    const QColor c = OwnColorOf(e);
    switch (options.mode) {
      case TVeskCADRenderOptions::Colours: return c;
      case TVeskCADRenderOptions::Monochrome:
        return options.useDefaultColor ? TColorToQColor(options.defaultColor) : QColor(Qt::black);
      case TVeskCADRenderOptions::Grey: {
        const int g = qGray(c.rgb());
        return QColor(g, g, g);
      }
    }
    return c;
  }

  // The layers frozen in the viewport being drawn.
  const QStringList* frozen = nullptr;

  // Entities of layers that are off or frozen (in the drawing, or in the
  // viewport they are seen through), or not plotted when printing, are not
  // drawn.
  bool Shown(const TVeskCADEntity& e) const {
    if (frozen && frozen->contains(e.Layer.isEmpty() ? QStringLiteral("0") : e.Layer, Qt::CaseInsensitive))
      return false;
    const TVeskCADLayer* l = drawing.FindLayer(e.Layer);
    if (!l) return true;
    return l->Visible && !l->Frozen && (!options.plotting || l->Plot);
  }

  // widthScale: screen units of a drawing unit where the points are drawn
  // already on the screen, 1 where the painter maps them.
  QPen PenOf(const TVeskCADEntity& e, double widthScale = 1) const {
    QPen pen(ColorOf(e));
    pen.setWidthF(e.Width * options.widthScale * widthScale);  // drawing units; 0 is one device pixel
    if (e.Width <= 0 && options.zeroWidth > 0) {
      pen.setCosmetic(true);
      pen.setWidthF(options.zeroWidth);
    }
    if (e.LineType == QLatin1String("psDash"))
      pen.setStyle(Qt::DashLine);
    else if (e.LineType == QLatin1String("psDot"))
      pen.setStyle(Qt::DotLine);
    else if (e.LineType == QLatin1String("psDashDot"))
      pen.setStyle(Qt::DashDotLine);
    else if (e.LineType == QLatin1String("psDashDotDot"))
      pen.setStyle(Qt::DashDotDotLine);
    return pen;
  }

  // A shape drawn through its own plan transform in plan, or from its
  // points turned to the screen in a turned view.
  void DrawPoints(const TVeskCADEntity& e, const QPolygonF& polygon, const QPen& pen) {
    switch (e.Kind) {
      case cek_Hatch: {
        // Boundaries within others are holes.
        QPainterPath path;
        for (const auto& [from, to] : LoopRanges(e)) {
          path.addPolygon(polygon.mid(from, to - from));
          path.closeSubpath();
        }
        painter.fillPath(path, ColorOf(e));
        break;
      }
      case cek_Point:
        // A dot of the pen's width, as points are drawn by default.
        if (!polygon.isEmpty()) {
          painter.setPen(pen);
          painter.drawPoint(polygon.first());
        }
        break;
      default:
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        if (e.Closed)
          painter.drawPolygon(polygon);
        else
          painter.drawPolyline(polygon);
        break;
    }
  }

  void Draw(const TVeskCADEntity& e, const Placement& at, int depth) {
    if ((met += Weight(e)) > CADMaxWork) return;
    // Its layer shows or hides its frame, not the model seen through it.
    if (e.Kind == cek_Viewport) {
      if (paper && depth == 0) DrawViewport(e, at);
      return;
    }
    if (!Shown(e)) return;
    const bool plan = at.flat && e.HasDefaultNormal();
    if (plan) painter.setTransform(at.plan);
    switch (e.Kind) {
      case cek_Polyline:
      case cek_Hatch:
      case cek_Point:
        if (plan) {
          DrawPoints(e, QPolygonF(e.Points.begin(), e.Points.end()), PenOf(e));
        } else {
          painter.setTransform(QTransform());
          const QList<QPointF> points = at.Points(e);
          DrawPoints(e, QPolygonF(points.begin(), points.end()), PenOf(e, at.Own(e).space.Scale()));
        }
        break;
      case cek_Circle:
        if (!e.Points.isEmpty()) {
          painter.setPen(plan ? PenOf(e) : PenOf(e, at.Own(e).space.Scale()));
          painter.setBrush(Qt::NoBrush);
          if (plan) {
            painter.drawEllipse(e.Points.first(), e.Radius, e.Radius);
          } else {
            painter.setTransform(QTransform());
            painter.drawPolyline(QPolygonF(CirclePoints(e, at.Own(e).space)));
          }
        }
        break;
      case cek_Text:
        if (!e.Points.isEmpty() && e.Height > 0) {
          const QTransform t = at.PlaneOf(e);
          // Seen edge on, a text is not there to read.
          if (!plan && std::fabs(t.determinant()) < 1e-12 * std::max(1.0, t.m11() * t.m11() + t.m12() * t.m12()))
            break;
          // Drawn at a fixed size and scaled: the baseline sits on the
          // insertion point, the text upright in a y-up drawing.
          QFont font(QStringLiteral("Arial"));
          for (const auto& s : drawing.styles)
            if (s.Name == e.Style) font.setFamily(s.FontName);
          font.setPixelSize(100);
          const double s = e.Height / 70.0;
          QTransform m;
          m.translate(e.Points.first().x(), e.Points.first().y());
          m.rotate(e.Angle);
          m.scale(s, -s);
          painter.setTransform(m * t);
          painter.setFont(font);
          painter.setPen(ColorOf(e));
          // A centred or right-aligned text by its own advance.
          const double shift =
              e.TextAlign ? QFontMetricsF(font).horizontalAdvance(e.Text) * std::min<int>(e.TextAlign, 2) / 2 : 0;
          painter.drawText(QPointF(-shift, 0), e.Text);
        }
        break;
      case cek_Insert:
        if (e.Block && depth < kMaxBlockDepth) {
          const Placement inside = at.Inside(e);
          for (const auto& child : e.Block->Entities) Draw(*child, inside, depth + 1);
        }
        break;
      case cek_Image:
        DrawImage(e, at);
        break;
      case cek_Viewport:
        break;
    }
  }

  // The model through the viewport: in plan, or turned to the view's own
  // coordinates (from its target, looking along its direction), without
  // the layers frozen in it, clipped to its boundary; and the rectangle's
  // frame, unless a boundary entity of the paper draws it. In a turned view
  // of the paper the model lies flat on it.
  void DrawViewport(const TVeskCADEntity& e, const Placement& at) {
    const QList<QPointF> corners = ViewportCorners(e);
    if (corners.isEmpty() || drawing.layouts.empty() || !(e.Height > 0)) return;
    const TVeskCADViewportView* v = e.View.get();
    const bool bounded = v && !v->clip.isEmpty();
    QPolygonF frame;
    for (const QPointF& c : bounded ? v->clip : corners) {
      if (at.flat) {
        frame << at.plan.map(c);
      } else {
        const auto q = at.space.Map(c.x(), c.y(), 0);
        frame << QPointF(q[0], q[1]);
      }
    }
    Placement inside;
    if (!v || v->IsPlan()) {
      const QTransform view = ViewportTransform(e, e.Points[2]);
      inside = Placement::Of(view * at.plan);
      if (!at.flat) {
        Affine3 flat = Affine3::Of(view);
        flat.m[2][2] = 0;
        inside = {false, {}, at.space * flat};
      }
    } else {
      // The display's coordinates: the arbitrary axis rule on the view's
      // direction, from the target; the view's centre lies in them.
      Affine3 flat = Affine3::Of(ViewportTransform(e, v->centre));
      flat.m[2][2] = 0;
      const Affine3 axes = NormalFrame(v->direction);
      Affine3 toView;
      for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) toView.m[i][j] = axes.m[j][i];
      inside = {false, {}, at.space * flat * toView * Affine3::Translation(-v->target[0], -v->target[1], -v->target[2])};
    }
    painter.save();
    painter.setTransform(QTransform());
    QPainterPath clip;
    clip.addPolygon(frame);
    clip.closeSubpath();
    painter.setClipPath(clip, painter.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
    paper = false;
    frozen = v && !v->frozenLayers.isEmpty() ? &v->frozenLayers : nullptr;
    for (const auto& child : drawing.layouts.front()->Entities) Draw(*child, inside, 0);
    frozen = nullptr;
    paper = true;
    painter.restore();
    if (!Shown(e) || bounded) return;
    painter.setTransform(QTransform());
    painter.setPen(PenOf(e));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolygon(frame);
  }

  // The picture stretched over its corners: its bottom row along the
  // first to the second, its left column up to the third.
  void DrawImage(const TVeskCADEntity& e, const Placement& at) {
    if (e.Picture.isNull() || e.Points.size() != 3) return;
    painter.setTransform(QTransform());
    const QList<QPointF> c = at.Points(e);
    const double w = e.Picture.width(), h = e.Picture.height();
    const QTransform onto((c[1].x() - c[0].x()) / w, (c[1].y() - c[0].y()) / w, (c[0].x() - c[2].x()) / h,
                          (c[0].y() - c[2].y()) / h, c[2].x(), c[2].y());
    // Seen edge on it covers nothing.
    if (!onto.isInvertible()) return;
    painter.setTransform(onto);
    painter.drawImage(QPointF(0, 0), e.Picture);
  }
};

}  // namespace

std::array<std::array<double, 3>, 3> TVeskCADView::Rotation() const {
  const double a = turn * std::numbers::pi / 180, b = tilt * std::numbers::pi / 180;
  const double ca = std::cos(a), sa = std::sin(a), cb = std::cos(b), sb = std::sin(b);
  // Turned about z by a, then about the screen's x by b.
  return {{{ca, -sa, 0}, {sa * cb, ca * cb, sb}, {-sa * sb, -ca * sb, cb}}};
}

QRectF TVeskCADBlock::Extents() const {
  ExtentBuilder b;
  for (const auto& e : Entities) b.AddEntity(*e, Placement(), 0);
  return b.any ? b.rect : QRectF();
}

TVeskCADDrawing::TVeskCADDrawing() {
  auto model = std::make_unique<TVeskCADLayout>();
  model->Name = QStringLiteral("Model");
  layouts.push_back(std::move(model));
}

const TVeskCADBlock* TVeskCADDrawing::FindBlock(const QString& name) const {
  for (const TVeskCADBlock* b : blockTable)
    if (VeskSameText(b->Name, name)) return b;
  return nullptr;
}

const TVeskCADLineType* TVeskCADDrawing::FindLineType(const QString& name) const {
  for (const auto& l : lineTypes)
    if (VeskSameText(l.Name, name)) return &l;
  return nullptr;
}

namespace {
const TVeskCADLayout* CurrentLayout(const TVeskCADDrawing& d) {
  if (d.currentLayout < 0 || d.currentLayout >= int(d.layouts.size())) return nullptr;
  return d.layouts[size_t(d.currentLayout)].get();
}
}  // namespace

QRectF TVeskCADDrawing::Extents() const {
  ExtentBuilder b;
  if (const TVeskCADLayout* layout = CurrentLayout(*this))
    for (const auto& e : layout->Entities) b.AddEntity(*e, Placement(), 0);
  return b.any ? b.rect : QRectF();
}

std::pair<double, double> TVeskCADDrawing::ZRange() const {
  ExtentBuilder b;
  if (const TVeskCADLayout* layout = CurrentLayout(*this))
    for (const auto& e : layout->Entities) b.AddEntity(*e, Placement(), 0);
  return {b.zLow, b.zHigh};
}

namespace {
// The corners of the frame's box from the lowest to the highest z.
std::array<std::array<double, 3>, 8> FrameCorners(const TVeskCADDrawing& d) {
  const QRectF f = d.Frame();
  const auto [low, high] = d.ZRange();
  std::array<std::array<double, 3>, 8> corners;
  for (size_t i = 0; i < 8; ++i)
    corners[i] = {i & 1 ? f.right() : f.left(), i & 2 ? f.bottom() : f.top(), i & 4 ? high : low};
  return corners;
}
}  // namespace

QRectF TVeskCADDrawing::ViewFrame(const TVeskCADView& view) const {
  if (view.IsPlan()) return Frame();
  const auto r = view.Rotation();
  ExtentBuilder b;
  for (const auto& c : FrameCorners(*this))
    b.Add(QPointF(r[0][0] * c[0] + r[0][1] * c[1] + r[0][2] * c[2], r[1][0] * c[0] + r[1][1] * c[1] + r[1][2] * c[2]));
  return b.rect;
}

double TVeskCADDrawing::MillimetresOfUnits(int insUnits) {
  // The units a drawing file may name, in millimetres (unspecified, the
  // gigametre and the astronomical ones left out). The US survey foot is
  // 1200/3937 m; its inch a twelfth of it, its yard three, its mile 5280.
  constexpr double surveyFoot = 1200000.0 / 3937.0;
  static const double millimetres[] = {0,      25.4,  304.8, 1609344, 1,  10, 1000, 1e6,
                                       25.4e-6, 0.0254, 914.4, 1e-7,  1e-6, 1e-3, 100, 1e4,
                                       1e5,    0,     0,     0,       0,  surveyFoot, surveyFoot / 12,
                                       surveyFoot * 3, surveyFoot * 5280};
  return insUnits > 0 && insUnits < int(std::size(millimetres)) ? millimetres[insUnits] : 0;
}

double TVeskCADDrawing::MillimetresPerUnit() const {
  if (const double mm = MillimetresOfUnits(insUnits); mm > 0) return mm;
  return measurement == 0 ? 25.4 : 1;
}

QRectF TVeskCADDrawing::LayoutBox(int layout) const {
  const QRectF& limits = layout == 0 ? modelLimits : paperLimits;
  if (limits.width() > 0 && limits.height() > 0) return limits;
  if (layout < 0 || layout >= int(layouts.size())) return {};
  ExtentBuilder b;
  for (const auto& e : layouts[size_t(layout)]->Entities) b.AddEntity(*e, Placement(), 0);
  return b.any ? b.rect : QRectF();
}

qint64 CADLayoutWork(const TVeskCADDrawing& drawing, int layout) {
  if (layout < 0 || layout >= int(drawing.layouts.size())) return 0;
  WorkCounter counter;
  if (layout > 0) counter.Layout(drawing, 0);
  const qint64 work = counter.Layout(drawing, size_t(layout));
  return counter.error.isEmpty() ? work : CADMaxWork + 1;
}

QString CADTooMuchWorkReason() {
  return QStringLiteral("its blocks and viewports would draw more than %1 entities and points, a text counting its "
                        "letters and a line or a fill its size in the drawing")
      .arg(CADMaxWork);
}

QString CADNotDrawnNote(const TVeskCADDrawing& drawing) {
  if (drawing.notDrawn.isEmpty()) return {};
  return QStringLiteral("Not drawn here: %1.").arg(drawing.notDrawn.join(QStringLiteral(", ")));
}

QString CADNotSavedNote(const TVeskCADDrawing& drawing, CADExportTypeSet format) {
  // The vector formats other than DXF keep no pictures.
  const bool vector = IsVectorPageFormat(format);
  const auto left = [&](const TVeskCADEntity& e) { return vector && e.Kind == cek_Image && !e.Picture.isNull(); };
  QStringList kinds;
  const auto note = [&](const std::vector<std::unique_ptr<TVeskCADEntity>>& entities) {
    for (const auto& e : entities)
      if (left(*e)) {
        if (!kinds.contains(QStringLiteral("IMAGE"))) kinds << QStringLiteral("IMAGE");
      }
  };
  // An HP-GL/2 label holds so many characters.
  bool cut = false;
  const auto cutTexts = [&](const std::vector<std::unique_ptr<TVeskCADEntity>>& entities) {
    for (const auto& e : entities) cut = cut || (e->Kind == cek_Text && e->Text.size() > kHPGLLabelLimit);
  };
  for (const auto& layout : drawing.layouts) {
    note(layout->Entities);
    if (format == cet_HPGL) cutTexts(layout->Entities);
  }
  for (const TVeskCADBlock* b : drawing.blockTable) {
    note(b->Entities);
    if (format == cet_HPGL) cutTexts(b->Entities);
  }
  QStringList said;
  if (!kinds.isEmpty()) said << QStringLiteral("Not saved here: %1.").arg(kinds.join(QStringLiteral(", ")));
  if (cut) said << QStringLiteral("A text longer than %1 characters keeps its first %1.").arg(kHPGLLabelLimit);
  return said.join(u' ');
}

QString CADPlotScaleNote(const QSizeF& size, CADExportTypeSet format) {
  if (format != cet_HPGL && format != cet_CGM) return {};
  const TVeskVectorFormat vector = format == cet_HPGL ? TVeskVectorFormat::HPGL : TVeskVectorFormat::CGM;
  const double n = PlotterScaleDenominator(std::max(size.width(), size.height()), vector);
  if (n == 1) return {};
  return QStringLiteral("It is drawn at 1:%1, a drawing unit to %2 mm: at a unit to a millimetre it would be larger "
                        "than the %3 mm an HP-GL/2 plot holds.")
      .arg(n, 0, 'f', 0)
      .arg(1 / n, 0, 'g', 12)
      .arg(std::floor(PlotterLargestPage(vector)), 0, 'f', 0);
}

QRectF TVeskCADDrawing::Frame() const {
  return drawingBox.width() > 0 && drawingBox.height() > 0 ? drawingBox : Extents();
}

const TVeskCADLayer* TVeskCADDrawing::FindLayer(const QString& name) const {
  for (const auto& l : layers)
    if (l->Name == name) return l.get();
  return nullptr;
}

void TVeskCADDrawing::ClipToDrawingBox(QPainter& painter, const QTransform& view) const {
  if (drawingBox.width() > 0 && drawingBox.height() > 0)
    painter.setClipRect(view.mapRect(drawingBox), painter.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
}

void TVeskCADDrawing::Render(QPainter& painter, const QRectF& target) const {
  Render(painter, target, TVeskCADRenderOptions());
}

void TVeskCADDrawing::RenderAtScale(QPainter& painter, const QPointF& origin, double pixelsPerUnit,
                                    const TVeskCADRenderOptions& options) const {
  const TVeskCADLayout* layout = CurrentLayout(*this);
  if (!layout || !std::isfinite(pixelsPerUnit) || pixelsPerUnit <= 0) return;
  const QRectF extents = Frame();
  QTransform view;
  view.translate(origin.x(), origin.y());
  view.scale(pixelsPerUnit, -pixelsPerUnit);
  view.translate(-extents.left(), -extents.bottom());
  painter.save();
  ClipToDrawingBox(painter, view);
  painter.setRenderHint(QPainter::Antialiasing, true);
  // Within whatever the painter maps to its device already (a page's).
  const QTransform device = view * painter.transform();
  Renderer r{painter, *this, 0, options, currentLayout > 0};
  for (const auto& e : layout->Entities) r.Draw(*e, Placement::Of(device), 0);
  painter.restore();
}

void TVeskCADDrawing::Render(QPainter& painter, const QRectF& target, const TVeskCADRenderOptions& options) const {
  const QRectF extents = Frame();
  const TVeskCADLayout* layout = CurrentLayout(*this);
  if (!layout || target.isEmpty()) return;
  const double scale = FitScale(extents, target);
  // y grows upward in the drawing and downward on the page.
  QTransform view;
  view.translate(target.center().x(), target.center().y());
  view.scale(scale, -scale);
  view.translate(-extents.center().x(), -extents.center().y());
  painter.save();
  ClipToDrawingBox(painter, view);
  painter.setRenderHint(QPainter::Antialiasing, true);
  const QTransform device = view * painter.transform();
  Renderer r{painter, *this, 0, options, currentLayout > 0};
  for (const auto& e : layout->Entities) r.Draw(*e, Placement::Of(device), 0);
  painter.restore();
}

void TVeskCADDrawing::Render(QPainter& painter, const QRectF& target, const TVeskCADRenderOptions& options,
                             const TVeskCADView& view) const {
  if (view.IsPlan()) return Render(painter, target, options);
  const TVeskCADLayout* layout = CurrentLayout(*this);
  const QRectF frame = ViewFrame(view);
  if (!layout || target.isEmpty()) return;
  const double scale = FitScale(frame, target);
  // The drawing turned to the screen, y up, then fitted as the plan is.
  const auto r = view.Rotation();
  Affine3 turned;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) turned.m[i][j] = r[size_t(i)][size_t(j)];
  QTransform fit;
  fit.translate(target.center().x(), target.center().y());
  fit.scale(scale, -scale);
  fit.translate(-frame.center().x(), -frame.center().y());
  const Placement at{false, {}, Affine3::Of(fit * painter.transform()) * turned};
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  Renderer renderer{painter, *this, 0, options, currentLayout > 0};
  for (const auto& e : layout->Entities) renderer.Draw(*e, at, 0);
  painter.restore();
}

// ---------------------------------------------------------------------------
// The collector: tables

VeskCADDataClass::VeskCADDataClass(VeskObjectClass* parent)
    : VeskObjectClass(parent), p_CADImage(std::make_unique<TVeskCADDrawing>()) {}

VeskCADDataClass::~VeskCADDataClass() = default;

TVeskCADLayer* VeskCADDataClass::CreateAndAddLayer(const QString& name) {
  auto layer = std::make_unique<TVeskCADLayer>();
  layer->Name = name;
  layer->Color = 8364031;
  p_CADImage->layers.push_back(std::move(layer));
  return p_CADImage->layers.back().get();
}

void VeskCADDataClass::CreateLineType(int index) {
  static const struct {
    const char* name;
    const char* description;
    std::initializer_list<double> pattern;
  } types[] = {
      {"psSolid", "Solid", {}},
      {"psDash", "Dash", {25, -12.5}},
      {"psDot", "Dot", {4, -12.5}},
      {"psDashDot", "Dash dot", {25, -12.5, 4, -12.5}},
      {"psDashDotDot", "Dash dot dot", {25, -12.5, 4, -12.5, 4, -12.5}},
  };
  if (index < 0 || index >= int(std::size(types))) return;
  TVeskCADLineType t;
  t.Name = QString::fromLatin1(types[index].name);
  t.Description = QString::fromLatin1(types[index].description);
  t.Pattern = QList<double>(types[index].pattern);
  p_CADImage->lineTypes.push_back(t);
}

void VeskCADDataClass::CreateDefaultLineTypes() {
  for (int i = 0; i < 5; ++i) CreateLineType(i);
}

const TVeskCADStyle& VeskCADDataClass::CreateAndAddStyle(const TVeskCanvas& canvas) {
  TVeskCADStyle style;
  style.Name = canvas.font().family();
  style.FontName = canvas.font().family();
  p_CADImage->styles.push_back(style);
  return p_CADImage->styles.back();
}

QString VeskCADDataClass::GetNextBlockName() {
  return p_BlockName + QStringLiteral("_Block_") + QString::number(p_BlockIndex++);
}

QString VeskCADDataClass::GetNextImportBlockName() {
  return QStringLiteral("ImportBlock") + QString::number(p_ImportIndex++);
}

TVeskCADBlock* VeskCADDataClass::CreateBlock(const QString& name) {
  auto block = std::make_unique<TVeskCADBlock>();
  block->Name = name;
  p_CADImage->blocks.push_back(std::move(block));
  return p_CADImage->blocks.back().get();
}

// ---------------------------------------------------------------------------
// The collector: entities

bool VeskCADDataClass::AddEntityToLayout(std::unique_ptr<TVeskCADEntity> entity, const QString& layoutName) {
  TVeskCADLayout* target = nullptr;
  if (layoutName.isEmpty()) {
    if (!p_CADImage->layouts.empty()) target = p_CADImage->layouts.front().get();
  } else {
    for (const auto& l : p_CADImage->layouts)
      if (VeskSameText(l->Name, layoutName)) target = l.get();
  }
  if (!target) return false;
  target->Entities.push_back(std::move(entity));
  return true;
}

TVeskCADEntity* VeskCADDataClass::Add(std::unique_ptr<TVeskCADEntity> entity) {
  TVeskCADEntity* e = entity.get();
  if (pBlock) {
    pBlock->Entities.push_back(std::move(entity));
    return e;
  }
  return AddEntityToLayout(std::move(entity)) ? e : nullptr;
}

std::unique_ptr<TVeskCADEntity> VeskCADDataClass::NewPenEntity(const TVeskCanvas& canvas, TVeskCADEntityKind kind) {
  auto e = std::make_unique<TVeskCADEntity>();
  e->Kind = kind;
  if (p_Layer) e->Layer = p_Layer->Name;
  // Pens without a line type of their own (clear, inside frame) draw solid.
  const TPenStyle style = canvas.pen().Style;
  e->LineType = style <= psDashDotDot ? PenStyleName(style) : PenStyleName(psSolid);
  return e;
}

TVeskCADEntity* VeskCADDataClass::AddLine(const TVeskCanvas& canvas, const QPointF& p1, const QPointF& p2) {
  auto e = NewPenEntity(canvas, cek_Polyline);
  e->Closed = true;
  e->Points = {QPointF(p1.x(), Y(p1.y())), QPointF(p2.x(), Y(p2.y()))};
  e->Color = canvas.pen().Color;
  e->TrueColor = true;
  e->ColorIndex = NearestCADColorIndex(e->Color);
  e->Width = canvas.pen().Width;
  return Add(std::move(e));
}

TVeskCADEntity* VeskCADDataClass::AddRectangle(const TVeskCanvas& canvas, const QPointF& p1, const QPointF& p2) {
  auto e = NewPenEntity(canvas, cek_Polyline);
  e->Closed = true;
  e->Points = {QPointF(p1.x(), Y(p1.y())), QPointF(p2.x(), Y(p1.y())), QPointF(p2.x(), Y(p2.y())),
               QPointF(p1.x(), Y(p2.y()))};
  e->Color = canvas.pen().Color;
  e->TrueColor = true;
  e->ColorIndex = NearestCADColorIndex(e->Color);
  e->Width = canvas.pen().Width;
  return Add(std::move(e));
}

TVeskCADEntity* VeskCADDataClass::AddFilledRectangle(const TVeskCanvas& canvas, const QPointF& p1,
                                                     const QPointF& p2) {
  return AddPolygon(canvas, {p1, QPointF(p2.x(), p1.y()), p2, QPointF(p1.x(), p2.y())});
}

TVeskCADEntity* VeskCADDataClass::AddPolygon(const TVeskCanvas& canvas, const QList<QPointF>& points) {
  auto e = NewPenEntity(canvas, cek_Hatch);
  e->Closed = true;
  for (const QPointF& p : points) e->Points.append(QPointF(p.x(), Y(p.y())));
  e->Color = canvas.pen().Color;
  e->ColorIndex = NearestCADColorIndex(e->Color);
  return Add(std::move(e));
}

TVeskCADEntity* VeskCADDataClass::AddCircle(const TVeskCanvas& canvas, const QPointF& centre, double radius) {
  auto e = NewPenEntity(canvas, cek_Circle);
  e->Points = {QPointF(centre.x(), Y(centre.y()))};
  e->Radius = radius;
  return Add(std::move(e));
}

TVeskCADEntity* VeskCADDataClass::AddText(const TVeskCanvas& canvas, const QString& text, double x, double y,
                                          double angle, double unitsPerPixel) {
  auto e = std::make_unique<TVeskCADEntity>();
  e->Kind = cek_Text;
  if (p_Layer) e->Layer = p_Layer->Name;
  e->Text = text;
  e->Height = 0.7 * std::abs(canvas.fontHeight()) * unitsPerPixel;
  e->Color = canvas.fontColor();
  e->TrueColor = true;
  e->ColorIndex = NearestCADColorIndex(e->Color);
  e->Angle = angle;
  e->Style = canvas.font().family();
  // The top of the text stays where the canvas drew the top of its text.
  e->Points = {pReverseY ? QPointF(x, -y - e->Height) : QPointF(x, y)};
  return Add(std::move(e));
}

void VeskCADDataClass::AddBlockEntities(TVeskCADBlock* block) {
  if (!block || p_CADImage->FindBlock(block->Name)) return;
  p_CADImage->blockTable.push_back(block);
}

std::unique_ptr<TVeskCADEntity> VeskCADDataClass::NewReference(TVeskCADBlock* block, double x, double y,
                                                               double width, double height, double angle) {
  auto e = std::make_unique<TVeskCADEntity>();
  e->Kind = cek_Insert;
  if (p_Layer) e->Layer = p_Layer->Name;
  e->Block = block;
  e->Points = {QPointF(x, Y(y))};
  e->Angle = angle;
  // A size of 0, or a block of no extent on that axis, keeps scale 1.
  const QRectF extents = block ? block->Extents() : QRectF();
  e->ScaleX = width != 0 && extents.width() > 0 ? width / extents.width() : 1;
  e->ScaleY = height != 0 && extents.height() > 0 ? height / extents.height() : 1;
  return e;
}

TVeskCADEntity* VeskCADDataClass::InsertBlock(TVeskCADBlock* block, double x, double y, double width,
                                              double height, double angle, TVeskCADBlock* targetBlock) {
  if (!block || !targetBlock) return nullptr;
  targetBlock->Entities.push_back(NewReference(block, x, y, width, height, angle));
  return targetBlock->Entities.back().get();
}

TVeskCADEntity* VeskCADDataClass::InsertBlockScaledToSize(TVeskCADBlock* block, double x, double y, double width,
                                                          double height, double angle) {
  if (!block) return nullptr;
  auto e = NewReference(block, x, y, width, height, angle);
  TVeskCADEntity* reference = e.get();
  return AddEntityToLayout(std::move(e)) ? reference : nullptr;
}

// ---------------------------------------------------------------------------
// Writing

namespace {

// Texts of the file are plain ASCII; other characters travel as \U+XXXX.
std::string CADText(const QString& text) {
  std::string out;
  for (const QChar ch : text) {
    const char16_t u = ch.unicode();
    if (u >= 32 && u < 127) {
      out += char(u);
    } else {
      char buf[16];
      std::snprintf(buf, sizeof buf, "\\U+%04X", unsigned(u));
      out += buf;
    }
  }
  return out;
}

int TrueColorValue(TColor c) { return (Red(c) << 16) | (Green(c) << 8) | Blue(c); }

DL_Attributes EntityAttributes(const TVeskCADEntity& e) {
  const QString layer = e.Layer.isEmpty() ? QStringLiteral("0") : e.Layer;
  const QString lineType = e.LineType.isEmpty() ? QStringLiteral("BYLAYER") : e.LineType;
  return DL_Attributes(CADText(layer), e.ColorIndex, e.TrueColor ? TrueColorValue(e.Color) : -1, -1,
                       CADText(lineType));
}

// What entities leave for the end of the file: the definitions of the
// images, which name their pictures from the folder written to.
struct DXFImages {
  QString folder;
  std::vector<std::pair<unsigned long, DL_ImageData>> definitions;
};

// The points of an entity share one z (its plane's elevation).
bool Planar(const TVeskCADEntity& e) {
  return std::all_of(e.Z.begin(), e.Z.end(), [&](double z) { return z == e.Z.first(); });
}

// The head of an entity written here rather than by dxflib, as dxflib
// writes its own: the name and handle, the entity's subclass marker and its
// layer, colour and line type. A head without "100 AcDbEntity" is refused
// by readers of the later versions (ezdxf's conversion among them).
void EntityHead(DL_WriterA& dw, const char* name, const TVeskCADEntity& e) {
  dw.entity(name);
  dw.dxfString(100, "AcDbEntity");
  dw.entityAttributes(EntityAttributes(e));
}

// The extrusion of an entity in a plane, when it is not the drawing's z.
void WriteNormal(DL_WriterA& dw, const TVeskCADEntity& e) {
  if (e.HasDefaultNormal()) return;
  dw.dxfReal(210, e.Normal[0]);
  dw.dxfReal(220, e.Normal[1]);
  dw.dxfReal(230, e.Normal[2]);
}

// A string group's most characters: a TEXT's own, and each chunk of a
// paragraph text (MTEXT's groups 3, then 1). A DXF line holds 1021 here
// (dxflib's reader) and 255 in some of the programs that read these files.
constexpr size_t kDXFTextChunk = 250;

// A text too long for one TEXT line: a paragraph text of one paragraph, its
// chunks of at most kDXFTextChunk characters, none ending inside an escape
// (a backslash or brace of the text escaped as paragraph texts take them, a
// character beyond ASCII as \U+XXXX), placed by its bottom row (attachment
// 7, 8, 9 for a left, centred or right text) at the TEXT's point, with the
// TEXT's height and turn.
void WriteLongText(DL_WriterA& dw, const TVeskCADEntity& e) {
  std::vector<std::string> chunks(1);
  for (const QChar ch : e.Text) {
    const std::string escaped = (ch == u'\\' || ch == u'{' || ch == u'}' ? "\\" : "") + CADText(QString(ch));
    if (chunks.back().size() + escaped.size() > kDXFTextChunk) chunks.emplace_back();
    chunks.back() += escaped;
  }
  EntityHead(dw, "MTEXT", e);
  dw.dxfString(100, "AcDbMText");
  const QPointF p = e.Points.first();
  dw.coord(10, p.x(), p.y(), e.ZAt(0));
  dw.dxfReal(40, e.Height);
  dw.dxfReal(41, 0);  // no width to wrap the line in
  dw.dxfInt(71, 7 + std::clamp(int(e.TextAlign), 0, 2));
  dw.dxfInt(72, 1);  // left to right
  for (size_t i = 0; i + 1 < chunks.size(); ++i) dw.dxfString(3, chunks[i]);
  dw.dxfString(1, chunks.back());
  dw.dxfString(7, CADText(e.Style.isEmpty() ? QStringLiteral("Standard") : e.Style));
  dw.dxfReal(50, e.Angle);
  dw.dxfInt(73, 1);
  dw.dxfReal(44, 1.0);
  WriteNormal(dw, e);
}

void WriteDXFEntity(DL_Dxf& dxf, DL_WriterA& dw, const TVeskCADEntity& e, DXFImages& images) {
  switch (e.Kind) {
    case cek_Polyline:
      if (!Planar(e)) {
        // Points in space: a 3D polyline, its vertices flagged as its own.
        EntityHead(dw, "POLYLINE", e);
        dw.dxfString(100, "AcDb3dPolyline");
        dw.dxfInt(66, 1);
        dw.coord(10, 0, 0, 0);
        dw.dxfInt(70, 8 | (e.Closed ? 1 : 0));
        for (qsizetype i = 0; i < e.Points.size(); ++i) {
          EntityHead(dw, "VERTEX", e);
          dw.dxfString(100, "AcDbVertex");
          dw.dxfString(100, "AcDb3dPolylineVertex");
          dw.coord(10, e.Points[i].x(), e.Points[i].y(), e.ZAt(i));
          dw.dxfInt(70, 32);
        }
        EntityHead(dw, "SEQEND", e);
        break;
      }
      dxf.writePolyline(dw, DL_PolylineData(int(e.Points.size()), 0, 0, e.Closed ? 1 : 0), EntityAttributes(e));
      if (e.Width > 0) dw.dxfReal(43, e.Width);  // global width
      if (e.ZAt(0) != 0) dw.dxfReal(38, e.ZAt(0));  // elevation
      for (const QPointF& p : e.Points) dxf.writeVertex(dw, DL_VertexData(p.x(), p.y(), 0, 0));
      WriteNormal(dw, e);
      dxf.writePolylineEnd(dw);
      break;
    case cek_Hatch: {
      const DL_HatchData hatch(1, true, 1.0, 0.0, "SOLID");
      // The head dxflib writes, with the plane's elevation and extrusion.
      EntityHead(dw, "HATCH", e);
      dw.dxfString(100, "AcDbHatch");
      dw.coord(10, 0, 0, e.ZAt(0));
      dw.coord(210, e.Normal[0], e.Normal[1], e.Normal[2]);
      dw.dxfString(2, "SOLID");
      dw.dxfInt(70, 1);
      dw.dxfInt(71, 0);
      const auto loops = LoopRanges(e);
      dw.dxfInt(91, int(loops.size()));
      for (const auto& [from, to] : loops) {
        const DL_HatchLoopData loop(int(to - from));
        dxf.writeHatchLoop1(dw, loop);
        for (qsizetype i = from; i < to; ++i) {
          const QPointF& a = e.Points[i];
          const QPointF& b = e.Points[i + 1 < to ? i + 1 : from];
          dxf.writeHatchEdge(dw, DL_HatchEdgeData(a.x(), a.y(), b.x(), b.y()));
        }
        dxf.writeHatchLoop2(dw, loop);
      }
      dxf.writeHatch2(dw, hatch, EntityAttributes(e));
      break;
    }
    case cek_Circle:
      if (!e.Points.isEmpty()) {
        dxf.writeCircle(dw, DL_CircleData(e.Points.first().x(), e.Points.first().y(), e.ZAt(0), e.Radius),
                        EntityAttributes(e));
        WriteNormal(dw, e);
      }
      break;
    case cek_Text:
      if (!e.Points.isEmpty() && CADText(e.Text).size() > kDXFTextChunk) {
        WriteLongText(dw, e);
      } else if (!e.Points.isEmpty()) {
        const QPointF p = e.Points.first();
        dxf.writeText(dw,
                      DL_TextData(p.x(), p.y(), e.ZAt(0), p.x(), p.y(), e.ZAt(0), e.Height, 1.0, 0,
                                  std::min<int>(e.TextAlign, 2), 0,
                                  CADText(e.Text), CADText(e.Style.isEmpty() ? QStringLiteral("Standard") : e.Style),
                                  e.Angle * std::numbers::pi / 180),
                      EntityAttributes(e));
        WriteNormal(dw, e);
      }
      break;
    case cek_Point:
      if (!e.Points.isEmpty())
        dxf.writePoint(dw, DL_PointData(e.Points.first().x(), e.Points.first().y(), e.ZAt(0)), EntityAttributes(e));
      break;
    case cek_Image:
      // Only a picture read is written, named from the folder written to.
      if (!e.Picture.isNull() && e.Points.size() == 3 && !e.PicturePath.isEmpty()) {
        const double w = e.Picture.width(), h = e.Picture.height();
        const QPointF u = (e.Points[1] - e.Points[0]) / w, v = (e.Points[2] - e.Points[0]) / h;
        const double z = e.ZAt(0), uz = (e.ZAt(1) - z) / w, vz = (e.ZAt(2) - z) / h;
        const std::string name = QDir(images.folder).relativeFilePath(e.PicturePath).toStdString();
        const DL_ImageData data(name, e.Points[0].x(), e.Points[0].y(), z, u.x(), u.y(), uz, v.x(), v.y(), vz,
                                e.Picture.width(), e.Picture.height(), 50, 50, 0);
        images.definitions.emplace_back(dxf.writeImage(dw, data, EntityAttributes(e)), data);
      }
      break;
    case cek_Insert:
      if (e.Block && !e.Points.isEmpty() && e.ScaleZ != 1) {
        // dxflib writes no z scale: the reference as it writes one, with it.
        const QPointF p = e.Points.first();
        EntityHead(dw, "INSERT", e);
        dw.dxfString(100, "AcDbBlockReference");
        dw.dxfString(2, CADText(e.Block->Name));
        dw.coord(10, p.x(), p.y(), e.ZAt(0));
        dw.dxfReal(41, e.ScaleX);
        dw.dxfReal(42, e.ScaleY);
        dw.dxfReal(43, e.ScaleZ);
        if (e.Angle != 0) dw.dxfReal(50, e.Angle);
        WriteNormal(dw, e);
      } else if (e.Block && !e.Points.isEmpty()) {
        const QPointF p = e.Points.first();
        dxf.writeInsert(dw,
                        DL_InsertData(CADText(e.Block->Name), p.x(), p.y(), e.ZAt(0), e.ScaleX, e.ScaleY, e.ScaleZ,
                                      e.Angle, 1, 1, 0, 0),
                        EntityAttributes(e));
        WriteNormal(dw, e);
      }
      break;
    case cek_Viewport:
      // Written with its layout's other entities (WriteDXFViewport).
      break;
  }
}

[[noreturn]] void RaiseWriteError(const QString& fileName, const QString& reason) {
  throw EFileWriteError(QStringLiteral("Cannot save file \"%1\": %2").arg(fileName, reason));
}

// dxflib writes numbers into a fixed buffer: every number handed to it must
// be finite and in range, and one that is not refuses the export.
void CheckDXFValues(const TVeskCADDrawing& drawing, const QString& fileName) {
  auto check = [&](double v, double limit = CADMaxCoordinate) {
    if (!std::isfinite(v) || std::fabs(v) > limit)
      throw ECADExportError(
          QStringLiteral("Cannot save file \"%1\": the drawing holds a number CAD files cannot hold (%2).")
              .arg(fileName)
              .arg(v));
  };
  auto entity = [&](const TVeskCADEntity& e) {
    for (const QPointF& p : e.Points) {
      check(p.x());
      check(p.y());
    }
    for (double z : e.Z) check(z);
    for (double n : e.Normal) check(n);
    check(e.ScaleZ, CADMaxScale);
    check(e.Width);
    check(e.Radius);
    check(e.Height);
    check(e.Angle);
    check(e.ScaleX, CADMaxScale);
    check(e.ScaleY, CADMaxScale);
    if (e.View) {
      for (double v : e.View->direction) check(v);
      for (double v : e.View->target) check(v);
      check(e.View->centre.x());
      check(e.View->centre.y());
    }
  };
  for (const TVeskCADLineType& t : drawing.lineTypes)
    for (double d : t.Pattern) check(d);
  for (const auto& layout : drawing.layouts)
    for (const auto& e : layout->Entities) entity(*e);
  for (const TVeskCADBlock* b : drawing.blockTable) {
    check(b->Base.x());
    check(b->Base.y());
    check(b->BaseZ);
    for (const auto& e : b->Entities) entity(*e);
  }
}

// A paper layout's entities, its viewports last: the paper's own overall
// one first of them, then each with the handle its clipping boundary's
// entity was written under.
void WritePaperEntities(const TVeskCADDrawing& drawing, size_t layout, DL_Dxf& dxf, DL_WriterA& dw, DXFImages& images,
                        const std::map<QString, unsigned long>& layerHandles) {
  const auto& entities = drawing.layouts[layout]->Entities;
  std::unordered_map<int, unsigned long> written;  // the file's handle of an entity read by its own
  for (const auto& e : entities) {
    if (e->Kind == cek_Viewport) continue;
    const unsigned long handle = dw.getNextHandle();
    WriteDXFEntity(dxf, dw, *e, images);
    if (e->Handle >= 0) written.try_emplace(e->Handle, handle);
  }
  int id = 1;
  for (const auto& e : entities) {
    if (e->Kind != cek_Viewport) continue;
    if (id == 1) WriteDXFPaperViewport(dw, drawing.LayoutBox(int(layout)));
    const auto boundary = e->View && !e->View->clip.isEmpty() ? written.find(e->View->clipHandle) : written.end();
    WriteDXFViewport(dw, *e, EntityAttributes(*e), ++id, layerHandles, boundary == written.end() ? 0 : boundary->second);
  }
}

QByteArray DXFBytes(const TVeskCADDrawing& drawing, const QString& fileName) {
  CheckDXFValues(drawing, fileName);
  QTemporaryFile temporary;
  if (!temporary.open()) RaiseWriteError(fileName, temporary.errorString());
  temporary.close();
  const QByteArray path = QFile::encodeName(temporary.fileName());
  {
    DL_Dxf dxf;
    DXFImages images{QFileInfo(fileName).absolutePath(), {}};
    std::unique_ptr<DL_WriterA> dw(dxf.out(path.constData(), DL_Codes::AC1015));
    if (!dw || dw->openFailed()) RaiseWriteError(fileName, QStringLiteral("the file cannot be created"));
    dxf.writeHeader(*dw);
    // A drawing read from a file keeps its units.
    if (drawing.insUnits > 0) {
      dw->dxfString(9, "$INSUNITS");
      dw->dxfInt(70, drawing.insUnits);
    }
    if (drawing.measurement >= 0) {
      dw->dxfString(9, "$MEASUREMENT");
      dw->dxfInt(70, drawing.measurement);
    }
    dw->sectionEnd();

    dw->sectionTables();
    dxf.writeVPort(*dw);
    dw->tableLinetypes(int(3 + drawing.lineTypes.size()));
    dxf.writeLinetype(*dw, DL_LinetypeData("BYBLOCK", "", 0, 0, 0.0));
    dxf.writeLinetype(*dw, DL_LinetypeData("BYLAYER", "", 0, 0, 0.0));
    dxf.writeLinetype(*dw, DL_LinetypeData("CONTINUOUS", "Solid line", 0, 0, 0.0));
    for (const TVeskCADLineType& t : drawing.lineTypes) {
      std::vector<double> pattern(t.Pattern.begin(), t.Pattern.end());
      double length = 0;
      for (double d : pattern) length += std::fabs(d);
      dxf.writeLinetype(*dw, DL_LinetypeData(CADText(t.Name), CADText(t.Description), 0, int(pattern.size()),
                                             length, pattern.empty() ? nullptr : pattern.data()));
    }
    dw->tableEnd();

    dw->tableLayers(int(1 + drawing.layers.size()));
    // Each layer's handle, by which a viewport names those frozen in it.
    std::map<QString, unsigned long> layerHandles;
    const auto handleOf = [&](const QString& name, unsigned long before) {
      if (dw->getNextHandle() == before + 1) layerHandles.try_emplace(name, before);
    };
    unsigned long before = dw->getNextHandle();
    dxf.writeLayer(*dw, DL_LayerData("0", 0), DL_Attributes("", 7, -1, -1, "CONTINUOUS"));
    handleOf(QStringLiteral("0"), before);
    for (const auto& l : drawing.layers) {
      before = dw->getNextHandle();
      dxf.writeLayer(*dw, DL_LayerData(CADText(l->Name), l->Frozen ? 1 : 0, !l->Visible),
                     DL_Attributes("", NearestCADColorIndex(l->Color), TrueColorValue(l->Color), -1, "CONTINUOUS"));
      // dxflib writes the plot flag for "defpoints" only; the record is
      // still open, so the flag joins it.
      if (!l->Plot && !VeskSameText(l->Name, u"defpoints")) dw->dxfInt(290, 0);
      handleOf(l->Name, before);
    }
    dw->tableEnd();

    dw->tableStyle(int(1 + drawing.styles.size()));
    dxf.writeStyle(*dw, DL_StyleData("Standard", 0, 0.0, 1.0, 0.0, 0, 2.5, "txt", ""));
    for (const TVeskCADStyle& s : drawing.styles)
      dxf.writeStyle(*dw, DL_StyleData(CADText(s.Name), 0, 0.0, 1.0, 0.0, 0, 2.5, CADText(s.FontName), ""));
    dw->tableEnd();

    dxf.writeView(*dw);
    dxf.writeUcs(*dw);
    dw->tableAppid(1);
    dxf.writeAppid(*dw, "ACAD");
    dw->tableEnd();
    dxf.writeDimStyle(*dw, 2.5, 0.625, 0.625, 0.625, 2.5);
    dxf.writeBlockRecord(*dw);
    for (const TVeskCADBlock* b : drawing.blockTable) dxf.writeBlockRecord(*dw, CADText(b->Name));
    dw->tableEnd();
    dw->sectionEnd();

    dw->sectionBlocks();
    // The model space's entities go to the entities section; the paper
    // spaces keep theirs in their blocks (later layouts share the last).
    const char* spaces[] = {"*Model_Space", "*Paper_Space", "*Paper_Space0"};
    for (size_t s = 0; s < 3; ++s) {
      dxf.writeBlock(*dw, DL_BlockData(spaces[s], 0, 0.0, 0.0, 0.0));
      const size_t first = s == 0 ? drawing.layouts.size() : s;
      const size_t last = s == 1 ? std::min<size_t>(2, drawing.layouts.size()) : drawing.layouts.size();
      for (size_t i = first; i < last; ++i) WritePaperEntities(drawing, i, dxf, *dw, images, layerHandles);
      dxf.writeEndBlock(*dw, spaces[s]);
    }
    for (const TVeskCADBlock* b : drawing.blockTable) {
      dxf.writeBlock(*dw, DL_BlockData(CADText(b->Name), 0, b->Base.x(), b->Base.y(), b->BaseZ));
      for (const auto& e : b->Entities) WriteDXFEntity(dxf, *dw, *e, images);
      dxf.writeEndBlock(*dw, CADText(b->Name));
    }
    dw->sectionEnd();

    dw->sectionEntities();
    if (!drawing.layouts.empty())
      for (const auto& e : drawing.layouts.front()->Entities) WriteDXFEntity(dxf, *dw, *e, images);
    dw->sectionEnd();
    dxf.writeObjects(*dw);
    for (const auto& [handle, image] : images.definitions) dxf.writeImageDef(*dw, int(handle), image);
    dxf.writeObjectsEnd(*dw);
    dw->dxfEOF();
    dw->close();
  }
  QFile written(temporary.fileName());
  if (!written.open(QIODevice::ReadOnly)) RaiseWriteError(fileName, written.errorString());
  return written.readAll();
}

// The picture formats draw the drawing one drawing unit to a pixel (or a
// millimetre on a PDF page), within sensible page sizes.
QSizeF PictureSize(const QRectF& extents, double minimum, double maximum) {
  double w = extents.width(), h = extents.height();
  if (!std::isfinite(w) || !std::isfinite(h)) return QSizeF(minimum, minimum);
  const double longest = std::max(w, h);
  double scale = 1;
  if (longest > maximum) scale = maximum / longest;
  if (longest > 0 && longest * scale < minimum) scale = minimum / longest;
  // A subnormal extent overflows the scale: the picture of a point.
  if (!std::isfinite(scale)) return QSizeF(minimum, minimum);
  return QSizeF(std::clamp(w * scale, minimum, maximum), std::clamp(h * scale, minimum, maximum));
}

// Draws a picture into a rectangle of a painter.
using PictureDraw = std::function<void(QPainter&, const QRectF&)>;

QByteArray PictureBytes(const QRectF& extents, const PictureDraw& draw, CADExportTypeSet format,
                        const QString& fileName, const QString& title) {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  if (format == cet_SVG) {
    const QSize size = PictureSize(extents, 16, 10000).toSize();
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(size);
    svg.setViewBox(QRect(QPoint(0, 0), size));
    svg.setTitle(title);
    QPainter painter(&svg);
    draw(painter, QRectF(QPointF(0, 0), size));
    painter.end();
  } else if (format == cet_PDF) {
    const QSizeF page = PictureSize(extents, 10, 5000);  // millimetres
    QPdfWriter pdf(&buffer);
    pdf.setPageSize(QPageSize(page, QPageSize::Millimeter));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    pdf.setTitle(title);
    QPainter painter(&pdf);
    draw(painter, QRectF(QPointF(0, 0), QSizeF(pdf.width(), pdf.height())));
    painter.end();
  } else {
    const QSize size = PictureSize(extents, 16, 4000).toSize();
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    draw(painter, QRectF(QPointF(0, 0), size));
    painter.end();
    if (!image.save(&buffer, "PNG")) RaiseWriteError(fileName, QStringLiteral("the picture cannot be written"));
  }
  return buffer.data();
}

TVeskVectorFormat VectorFormatOf(CADExportTypeSet format) {
  return format == cet_HPGL  ? TVeskVectorFormat::HPGL
         : format == cet_CGM ? TVeskVectorFormat::CGM
         : format == cet_EMF ? TVeskVectorFormat::EMF
         : format == cet_WMF ? TVeskVectorFormat::WMF
                             : TVeskVectorFormat::SWF;
}

// A plot's page: the drawing's own size in its units, at least a unit each
// way, so that a unit is a millimetre of paper (the plotter's scale aside).
QSizeF PlotPageSize(const QRectF& extents) {
  return QSizeF(std::max(1.0, extents.width()), std::max(1.0, extents.height()));
}

// The vector formats draw the page as the pictures do: HP-GL/2 and CGM at
// the drawing's own scale, a unit to a millimetre of paper, as far as the
// format holds (PlotterScaleDenominator); SWF a unit to a pixel, within
// the sizes its players show.
QByteArray VectorBytes(const QRectF& extents, const PictureDraw& draw, CADExportTypeSet format,
                       const QString& fileName) {
  // HP-GL/2 and CGM at the drawing's scale; the metafiles as the CAD file
  // editor writes them: a page of pixels.
  const bool plotter = format == cet_HPGL || format == cet_CGM;
  const QSizeF size = plotter ? PlotPageSize(extents) : PictureSize(extents, 16, 2880);
  const TVeskVectorPage page =
      RecordVectorPage(size, [&](QPainter& painter) { draw(painter, QRectF(QPointF(0, 0), size)); });
  const TVeskVectorFormat vector = VectorFormatOf(format);
  const double perUnit = plotter ? 1 / PlotterScaleDenominator(std::max(size.width(), size.height()), vector) : 25.4 / 96;
  return VectorFileBytes(page, vector, perUnit, fileName);
}

void CheckAvailable(CADExportTypeSet format) {
  if (!CADExportAvailable(format))
    throw ECADExportError(
        QStringLiteral("Drawings cannot be saved as %1 files: no library on this system writes them. Please choose "
                       "DXF, HPGL, PDF, CGM, SVG, SWF, EMF, WMF or PNG.")
            .arg(GetExportFileExtension(format).mid(1).toUpper()));
}

// Beside the old file, moved over it only when written whole; a failure
// names the file and the system's reason.
void WriteWhole(const QByteArray& bytes, const QString& fileName) { VeskWriteWholeFile(fileName, bytes); }

}  // namespace

void VeskCADDataClass::SaveToFile() { SaveCADDrawingToFile(*p_CADImage, p_ExportClass, p_FileName, p_Title); }

void SaveCADDrawingToFile(const TVeskCADDrawing& drawing, CADExportTypeSet format, const QString& fileName,
                          const QString& title, TVeskDXFVersion dxfVersion, const TVeskDXFConvertCancel& cancelled) {
  CheckAvailable(format);
  const PictureDraw draw = [&](QPainter& painter, const QRectF& target) { drawing.Render(painter, target); };
  const QByteArray bytes =
      format == cet_DXF ? ConvertDXFVersion(DXFBytes(drawing, fileName), dxfVersion, fileName, cancelled)
      : IsVectorPageFormat(format)
          ? VectorBytes(drawing.Frame(), draw, format, fileName)
          : PictureBytes(drawing.Frame(), draw, format, fileName,
                         title.isEmpty() ? QFileInfo(fileName).completeBaseName() : title);
  // A cancel that came as the conversion ended still leaves the file.
  if (cancelled && cancelled())
    throw EDXFConversionCancelled(QStringLiteral("The file \"%1\" was not saved: its conversion was cancelled.").arg(fileName));
  WriteWhole(bytes, fileName);
}

void SaveCADImageToFile(const TVeskCADImage& image, CADExportTypeSet format, const QString& fileName,
                        TVeskDXFVersion dxfVersion, const TVeskDXFConvertCancel& cancelled) {
  if (image.isDrawing())
    return SaveCADDrawingToFile(image.drawing(), format, fileName, QString(), dxfVersion, cancelled);
  CheckAvailable(format);
  if (format == cet_DXF)
    throw ECADExportError(
        QStringLiteral("Cannot save file \"%1\" as DXF: an SVG picture holds no CAD entities to write.").arg(fileName));
  const PictureDraw draw = [&](QPainter& painter, const QRectF& target) { image.Draw(painter, target); };
  const QRectF frame(QPointF(0, 0), image.size());
  WriteWhole(IsVectorPageFormat(format)
                 ? VectorBytes(frame, draw, format, fileName)
                 : PictureBytes(frame, draw, format, fileName, QFileInfo(fileName).completeBaseName()),
             fileName);
}

// ---------------------------------------------------------------------------
// Reading CAD files

namespace {

TColor PaletteTColor(int index) {
  const QColor c = PaletteColor(index);
  return QColorToTColor(c);
}

// A string of the file: UTF-8 (DXF 2007 and later), its characters beyond
// ASCII escaped as \U+XXXX in the earlier versions (as the writer here
// writes them) read as the characters they are.
QString FromCAD(const std::string& text) {
  QString s = QString::fromStdString(text);
  for (qsizetype at = 0; (at = s.indexOf(QLatin1String("\\U+"), at)) >= 0; ++at) {
    const QString hex = s.mid(at + 3, 4);
    const bool digits = hex.size() == 4 && std::all_of(hex.begin(), hex.end(), [](QChar c) {
                          return c.isDigit() || (c.toLower() >= u'a' && c.toLower() <= u'f');
                        });
    const uint u = digits ? hex.toUInt(nullptr, 16) : 0;
    if (u > 0) s.replace(at, 7, QChar(char16_t(u)));
  }
  return s;
}

// The lines of a paragraph text without its format codes: "\P" ends a
// line, "\~" is a space, font, height, colour and the like ("\f...;") and
// the braces that group them are left out, and a stacked fraction
// ("\S1^2;") reads 1/2.
QStringList MTextLines(const QString& raw) {
  QStringList lines;
  QString line;
  for (qsizetype i = 0; i < raw.size(); ++i) {
    const QChar c = raw[i];
    if (c == u'{' || c == u'}') continue;
    if (c != u'\\' || i + 1 >= raw.size()) {
      line += c;
      continue;
    }
    const QChar code = raw[++i];
    if (code == u'P') {
      lines << line;
      line.clear();
    } else if (code == u'~') {
      line += u' ';
    } else if (code == u'\\' || code == u'{' || code == u'}') {
      line += code;
    } else if (QStringLiteral("LlOoKk").contains(code)) {
      // Underline, overline and strike-through switches.
    } else if (QStringLiteral("SfFHWQTACcp").contains(code)) {
      const qsizetype end = raw.indexOf(u';', i);
      if (code == u'S') {
        QString fraction = raw.mid(i + 1, end < 0 ? -1 : end - i - 1);
        line += fraction.replace(u'^', u'/').replace(u'#', u'/');
      }
      i = end < 0 ? raw.size() : end;
    } else {
      line += code;
    }
  }
  lines << line;
  return lines;
}

// Points along a B-spline of the degree over its control points and their
// weights, parts to each span between two knots (de Boor's algorithm in
// weighted coordinates). Knots that do not fit the control points are
// replaced by clamped uniform ones.
QList<QPointF> SplinePoints(int degree, const QList<QPointF>& control, const QList<double>& controlZ,
                            const QList<double>& weights, QList<double> knots, int parts, QList<double>& z) {
  const int n = int(control.size());
  if (n < 2 || weights.size() != control.size() || controlZ.size() != control.size()) return control;
  const int p = std::clamp(degree, 1, n - 1);
  if (knots.size() != n + p + 1 || !std::is_sorted(knots.begin(), knots.end())) {
    knots.clear();
    for (int i = 0; i < n + p + 1; ++i) knots.append(std::clamp(i - p, 0, n - p));
  }
  const auto at = [&](int span, double u) {
    std::vector<std::array<double, 4>> d(size_t(p) + 1);
    for (int j = 0; j <= p; ++j) {
      const int i = span - p + j;
      const double w = weights[i];
      d[size_t(j)] = {control[i].x() * w, control[i].y() * w, w, controlZ[i] * w};
    }
    for (int r = 1; r <= p; ++r)
      for (int j = p; j >= r; --j) {
        const int i = span - p + j;
        const double gap = knots[i + p + 1 - r] - knots[i];
        const double a = gap > 0 ? (u - knots[i]) / gap : 0;
        for (size_t k = 0; k < 4; ++k) d[size_t(j)][k] = (1 - a) * d[size_t(j) - 1][k] + a * d[size_t(j)][k];
      }
    const auto& h = d[size_t(p)];
    z.append(h[2] != 0 ? h[3] / h[2] : h[3]);
    return h[2] != 0 ? QPointF(h[0] / h[2], h[1] / h[2]) : QPointF(h[0], h[1]);
  };
  QList<QPointF> points;
  z.clear();
  for (int span = p; span < n; ++span) {
    const double u0 = knots[span], u1 = knots[span + 1];
    if (!(u1 > u0)) continue;
    for (int s = points.isEmpty() ? 0 : 1; s <= parts; ++s) points.append(at(span, u0 + (u1 - u0) * s / parts));
  }
  return points;
}

// The groups of a viewport as far as it is drawn here; what a file leaves
// out keeps its default (a viewport that gives no status is on).
// A handle (hexadecimal) as a number; -1 for one beyond an int.
int DXFHandle(const std::string& value) {
  const long long h = std::strtoll(value.c_str(), nullptr, 16);
  return h >= 0 && h <= std::numeric_limits<int>::max() ? int(h) : -1;
}

// Layers frozen in one viewport a file may name; more are refused.
constexpr size_t kMaxViewportFrozen = 4096;

struct DXFViewportGroups {
  QPointF centre, viewCentre, target;
  double width = 0, height = 0, viewHeight = 0, twist = 0;
  // The view's direction from its target and the target's z.
  std::array<double, 3> direction{0, 0, 1};
  double targetZ = 0;
  int status = 1, id = 0, flags = 0;
  // The handles of the layers frozen in it, of its clipping boundary.
  std::vector<int> frozen;
  int clipHandle = -1;
  std::string layer = "0", lineType = "BYLAYER";
  int color = CADColorByLayer, color24 = -1, handle = -1;
  bool paper = false;
  bool damaged = false;
  void Take(unsigned int code, const std::string& value) {
    const auto real = [&] {
      bool ok = false;
      const double v = QByteArray::fromStdString(value).trimmed().toDouble(&ok);
      damaged = damaged || !ok;
      return v;
    };
    const auto text = [&] { return QByteArray::fromStdString(value).trimmed().toStdString(); };
    switch (code) {
      case 5: handle = DXFHandle(value); break;
      case 16: direction[0] = real(); break;
      case 26: direction[1] = real(); break;
      case 36: direction[2] = real(); break;
      case 37: targetZ = real(); break;
      case 90: flags = std::atoi(value.c_str()); break;
      case 331:
        if (frozen.size() >= kMaxViewportFrozen) damaged = true;
        else frozen.push_back(DXFHandle(value));
        break;
      case 340: clipHandle = DXFHandle(value); break;
      case 6: lineType = text(); break;
      case 8: layer = text(); break;
      case 62: color = std::atoi(value.c_str()); break;
      case 420: color24 = std::atoi(value.c_str()); break;
      case 67: paper = std::atoi(value.c_str()) != 0; break;
      case 10: centre.setX(real()); break;
      case 20: centre.setY(real()); break;
      case 12: viewCentre.setX(real()); break;
      case 22: viewCentre.setY(real()); break;
      case 17: target.setX(real()); break;
      case 27: target.setY(real()); break;
      case 40: width = real(); break;
      case 41: height = real(); break;
      case 45: viewHeight = real(); break;
      case 51: twist = real(); break;
      case 68: status = std::atoi(value.c_str()); break;
      case 69: id = std::atoi(value.c_str()); break;
      default: break;
    }
  }
};

// Builds a CAD drawing from what dxflib reads: model space into the first
// layout, paper space into the second, block definitions into blocks. Every
// number is checked as it arrives; after the first problem the rest of the
// file is ignored and error() tells what it was.
class DXFReader : public DL_CreationAdapter {
 public:
  DXFReader(TVeskCADDrawing& drawing, const TVeskCADCurveParts& parts, const QString& folder)
      : p_Drawing(drawing),
        p_Folder(folder),
        p_CircleParts(std::clamp(parts.circle, TVeskCADCurveParts::kMin, TVeskCADCurveParts::kMax)),
        p_SplineParts(std::clamp(parts.spline, TVeskCADCurveParts::kMin, TVeskCADCurveParts::kMax)) {}

  const QString& error() const { return p_Error; }
  void Fail(const QString& why) {
    if (p_Error.isEmpty()) p_Error = why;
  }

  // Thrown to stop dxflib at the first problem.
  struct StopReading {};

  // Every group passes here before dxflib handles it: the counts dxflib
  // allocates arrays for are checked first.
  void processCodeValuePair(unsigned int code, const std::string& value) override {
    ++p_Groups;
    // dxflib reads a line into a buffer of DL_DXF_MAXLINE characters: the
    // rest of a longer one would be read as the groups that follow. No
    // value of a DXF file is that long.
    if (value.size() + 2 >= DL_DXF_MAXLINE)
      Fail(QStringLiteral("it is damaged: line %1 is longer than the %2 characters a line of a DXF file holds")
               .arg(2 * p_Groups)
               .arg(DL_DXF_MAXLINE - 3));
    if (!p_Counts.Accept(code, value))
      Fail(QStringLiteral("one %1 declares %2 points").arg(p_Counts.entity(), p_Counts.declared()));
    if (!p_Error.isEmpty()) throw StopReading{};
    // dxflib reads no viewports: their groups are gathered here, and the
    // viewport is made when the next record starts.
    if (code == 0) {
      FinishViewport();
      if (!p_Error.isEmpty()) throw StopReading{};
    } else if (p_Viewport) {
      p_Viewport->Take(code, value);
    }
    // A layer's handle, which a viewport names the layers frozen in it by.
    if (p_Record == QLatin1String("LAYER") && p_Section == QLatin1String("TABLES")) {
      if (code == 0) {
        if (p_LayerHandle >= 0 && !p_LayerName.isEmpty() && p_LayerHandles.size() < size_t(CADMaxEntities))
          p_LayerHandles.try_emplace(p_LayerHandle, p_LayerName);
        p_LayerHandle = -1;
        p_LayerName.clear();
      } else if (code == 5) {
        p_LayerHandle = DXFHandle(value);
      } else if (code == 2) {
        p_LayerName = FromCAD(value).trimmed();
      }
    }
    // dxflib hands a layer over when the next record starts and keeps no
    // plot flag (290): the flag of the record just ended goes with it.
    if (code == 0) {
      p_EndedRecordPlots = p_RecordPlots;
      p_RecordPlots = true;
      // An attribute's flags (70) are not kept by dxflib either.
      p_EndedAttributeFlags = std::exchange(p_AttributeFlags, 0);
      // A dimension's block comes in its group 2, which dxflib keeps no
      // more than the plot flag.
      p_EndedDimensionBlock = std::exchange(p_DimensionBlock, QString());
      p_Record = QString::fromStdString(value).trimmed().toUpper();
      if (p_Record == QLatin1String("ENDSEC")) p_Section.clear();
      if (p_Section == QLatin1String("ENTITIES") || p_Section == QLatin1String("BLOCKS")) {
        NoteKind(p_Record);
        if (p_Record == QLatin1String("VIEWPORT")) p_Viewport.emplace();
      }
    } else if (code == 2) {
      if (p_Record == QLatin1String("SECTION")) p_Section = QString::fromStdString(value).trimmed().toUpper();
      else if (p_Record == QLatin1String("DIMENSION")) p_DimensionBlock = FromCAD(value).trimmed();
    } else if (code == 290) {
      p_RecordPlots = std::atoi(value.c_str()) != 0;
    } else if (code == 70 && p_Record == QLatin1String("ATTRIB")) {
      p_AttributeFlags = std::atoi(value.c_str());
    }
  }

  using DL_CreationAdapter::setVariableVector;
  void setVariableVector(const std::string& key, double x, double y, double, int) override {
    if (!std::isfinite(x) || !std::isfinite(y) || std::fabs(x) > CADMaxCoordinate || std::fabs(y) > CADMaxCoordinate)
      return;
    // The corners of the model's and the paper's limits.
    if (key == "$LIMMIN") p_Corners[0] = QPointF(x, y);
    else if (key == "$LIMMAX") p_Corners[1] = QPointF(x, y);
    else if (key == "$PLIMMIN") p_Corners[2] = QPointF(x, y);
    else if (key == "$PLIMMAX") p_Corners[3] = QPointF(x, y);
    else return;
    p_Drawing.modelLimits = QRectF(p_Corners[0], p_Corners[1]).normalized();
    p_Drawing.paperLimits = QRectF(p_Corners[2], p_Corners[3]).normalized();
  }

  using DL_CreationAdapter::setVariableInt;
  void setVariableInt(const std::string& key, int value, int) override {
    if (key == "$INSUNITS") p_Drawing.insUnits = value;
    else if (key == "$MEASUREMENT") p_Drawing.measurement = value;
  }
  // The arrow size of leaders and its scale. A value no drawing holds keeps
  // the default; a scale of 0 asks for one worked out from the paper's
  // viewports, which is not done here, so it keeps 1 as well.
  using DL_CreationAdapter::setVariableDouble;
  void setVariableDouble(const std::string& key, double value, int) override {
    if (!std::isfinite(value)) return;
    if (key == "$DIMASZ" && value >= 0 && value <= CADMaxCoordinate) p_ArrowSize = value;
    else if (key == "$DIMSCALE" && value > 0 && value <= CADMaxScale) p_ArrowScale = value;
  }

  void addLayer(const DL_LayerData& d) override {
    if (!p_Error.isEmpty()) return;
    auto layer = std::make_unique<TVeskCADLayer>();
    layer->Name = FromCAD(d.name);
    layer->Frozen = d.flags & 1;
    layer->Plot = p_EndedRecordPlots;
    const DL_Attributes a = getAttributes();
    // A layer that is off has its colour negated.
    layer->Visible = !d.off && (a.getColor() >= 0 || a.getColor() == std::numeric_limits<int>::min());
    layer->Color = a.getColor24() >= 0 ? QColorToTColor(QColor::fromRgb(QRgb(a.getColor24())))
                                       : PaletteTColor(ColorIndexOf(a));
    if (a.getColor24() < 0 && ColorIndexOf(a) == 7) layer->ColorIndex = 7;
    p_Drawing.layers.push_back(std::move(layer));
  }
  void addLinetypeDash(double length) override {
    if (!Numbers({length}) || !Count()) return;
    p_Dashes.append(length);
  }
  void addLinetype(const DL_LinetypeData& d) override {
    if (!p_Error.isEmpty()) return;
    TVeskCADLineType t;
    t.Name = FromCAD(d.name);
    t.Description = FromCAD(d.description);
    t.Pattern = p_Dashes;
    p_Dashes.clear();
    p_Drawing.lineTypes.push_back(t);
  }
  void addTextStyle(const DL_StyleData& d) override {
    if (!p_Error.isEmpty()) return;
    p_Drawing.styles.push_back(TVeskCADStyle{FromCAD(d.name), FromCAD(d.primaryFontFile)});
  }
  void addBlock(const DL_BlockData& d) override {
    FinishEntity();
    if (!p_Error.isEmpty()) return;
    const QString name = FromCAD(d.name);
    // The spaces are layouts: the model first, then the paper spaces.
    if (VeskSameText(name, u"*Model_Space")) {
      p_SpaceLayout = 0;
      return;
    }
    if (name.startsWith(QLatin1String("*Paper_Space"), Qt::CaseInsensitive)) {
      const QString number = name.mid(12);
      if (number.isEmpty()) {
        p_SpaceLayout = 1;
        return;
      }
      bool numbered = false;
      const qint64 n = number.toLongLong(&numbered);
      if (!numbered || n < 0 || n > CADMaxLayouts - 2)
        return Fail(QStringLiteral("the layout \"%1\" is beyond the %2 layouts a drawing may have")
                        .arg(name)
                        .arg(CADMaxLayouts));
      p_SpaceLayout = int(n) + 2;
      return;
    }
    if (!Numbers({d.bpx, d.bpy, d.bpz})) return;
    auto block = std::make_unique<TVeskCADBlock>();
    block->Name = name;
    block->Base = QPointF(d.bpx, d.bpy);
    block->BaseZ = d.bpz;
    p_Block = block.get();
    p_Drawing.blocks.push_back(std::move(block));
    p_Drawing.blockTable.push_back(p_Block);
  }
  void endBlock() override {
    FinishEntity();
    p_Block = nullptr;
    p_SpaceLayout = -1;
  }

  void addLine(const DL_LineData& d) override {
    if (!Numbers({d.x1, d.y1, d.z1, d.x2, d.y2, d.z2})) return;
    if (TVeskCADEntity* e = New(cek_Polyline)) {
      e->Points = {QPointF(d.x1, d.y1), QPointF(d.x2, d.y2)};
      if (d.z1 != 0 || d.z2 != 0) e->Z = {d.z1, d.z2};
    }
  }
  // A 3D polyline (or mesh) has its vertices in space; a 2D one lies in the
  // plane of its extrusion at its elevation.
  void addPolyline(const DL_PolylineData& d) override {
    if (!Numbers({d.elevation})) return;
    if (TVeskCADEntity* e = New(cek_Polyline)) {
      e->Closed = d.flags & 1;
      p_Polyline3D = d.flags & (8 | 16 | 64);
      if (!p_Polyline3D) {
        PlaceInPlane(*e);
        p_Elevation = d.elevation;
      }
    }
  }
  // A vertex's bulge (the tangent of a quarter of the included angle,
  // positive anticlockwise) bends the segment to the next vertex into an
  // arc; the last one's bends a closed polyline's closing segment.
  void addVertex(const DL_VertexData& d) override {
    if (!Numbers({d.x, d.y, d.z, d.bulge}) || !Count()) return;
    if (!p_Last || p_Last->Kind != cek_Polyline) return;
    const QPointF point(d.x, d.y);
    if (!p_Last->Points.isEmpty()) AddBulgeArc(p_Last->Points.last(), point);
    p_Last->Points.append(point);
    if (p_Polyline3D) AppendZ(d.z);
    // Writers that give a 2D polyline no elevation put it on its vertices.
    else if (p_Last->Points.size() == 1 && p_Elevation == 0) p_Elevation = d.z;
    p_Bulge = d.bulge;
  }
  // The parts an arc of the angle (radians) is cut into: a whole turn's
  // parts in proportion, at least one.
  int PartsOfTurn(double angle) const {
    return std::max(1, int(std::ceil(std::fabs(angle) / (2 * std::numbers::pi) * p_CircleParts - 1e-9)));
  }
  void AddBulgeArc(const QPointF& from, const QPointF& to) {
    const double bulge = std::exchange(p_Bulge, 0.0);
    const double chord = std::hypot(to.x() - from.x(), to.y() - from.y());
    if (bulge == 0 || !(chord > 0)) return;
    const double theta = 4 * std::atan(bulge);  // signed, below a whole turn
    const QPointF middle = (from + to) / 2, normal(-(to.y() - from.y()) / chord, (to.x() - from.x()) / chord);
    const QPointF centre = middle + normal * (chord / 2 / std::tan(theta / 2));
    const double radius = std::hypot(from.x() - centre.x(), from.y() - centre.y());
    if (!std::isfinite(radius) || radius > CADMaxCoordinate) return;  // all but a whole turn: drawn straight
    const double start = std::atan2(from.y() - centre.y(), from.x() - centre.x());
    const int parts = PartsOfTurn(theta);
    for (int k = 1; k < parts; ++k) {
      if (!Count()) return;
      const double a = start + theta * k / parts;
      p_Last->Points.append(centre + QPointF(std::cos(a), std::sin(a)) * radius);
    }
  }
  void addArc(const DL_ArcData& d) override {
    if (!Numbers({d.cx, d.cy, d.cz, d.radius, d.angle1, d.angle2})) return;
    TVeskCADEntity* e = New(cek_Polyline);
    if (!e) return;
    PlaceInPlane(*e);
    p_Elevation = d.cz;
    // At most one turn, in the parts of a whole turn.
    auto turn = [](double a) {
      a = std::fmod(a, 360.0);
      return a < 0 ? a + 360 : a;
    };
    const double start = turn(d.angle1);
    double end = turn(d.angle2);
    if (end <= start) end += 360;
    const double step = 360.0 / p_CircleParts;
    for (int i = 0;; ++i) {
      if (!Count()) return;
      const double a = std::min(start + step * i, end);
      const double t = a * std::numbers::pi / 180;
      e->Points.append(QPointF(d.cx + d.radius * std::cos(t), d.cy + d.radius * std::sin(t)));
      if (a >= end) break;
    }
  }
  // An ellipse or its arc as a polyline: its angles are parameters in
  // radians, the minor axis the major one times the ratio.
  void addEllipse(const DL_EllipseData& d) override {
    if (!Numbers({d.cx, d.cy, d.cz, d.mx, d.my, d.mz, d.ratio, d.angle1, d.angle2})) return;
    // Its minor axis, as its major one, lies within the drawing's range.
    if (!Numbers({std::hypot(d.mx, d.my, d.mz) * d.ratio})) return;
    TVeskCADEntity* e = New(cek_Polyline);
    if (!e) return;
    // In space its minor axis is the normal crossed with the major one.
    const std::array<double, 3> n = ExtrusionOf();
    const bool inSpace = d.cz != 0 || d.mz != 0 || n != std::array<double, 3>{0, 0, 1};
    const double turn = 2 * std::numbers::pi;
    double start = std::fmod(d.angle1, turn), end = std::fmod(d.angle2, turn);
    if (start < 0) start += turn;
    if (end < 0) end += turn;
    if (end <= start) end += turn;
    const QPointF major(d.mx, d.my), minor(-d.my * d.ratio, d.mx * d.ratio);
    const double length = std::hypot(n[0], n[1], n[2]);
    const std::array<double, 3> minor3{(n[1] * d.mz - n[2] * d.my) / length * d.ratio,
                                       (n[2] * d.mx - n[0] * d.mz) / length * d.ratio,
                                       (n[0] * d.my - n[1] * d.mx) / length * d.ratio};
    const int parts = PartsOfTurn(end - start);
    for (int i = 0; i <= parts; ++i) {
      if (!Count()) return;
      const double t = start + (end - start) * i / parts;
      if (!inSpace) {
        e->Points.append(QPointF(d.cx, d.cy) + major * std::cos(t) + minor * std::sin(t));
        continue;
      }
      const double c = std::cos(t), s = std::sin(t);
      e->Points.append(QPointF(d.cx + d.mx * c + minor3[0] * s, d.cy + d.my * c + minor3[1] * s));
      AppendZ(d.cz + d.mz * c + minor3[2] * s);
    }
  }
  // A spline: its control points, weights and knots are gathered, and the
  // curve is cut into parts when the entity ends.
  void addSpline(const DL_SplineData& d) override {
    FinishEntity();
    if (!p_Error.isEmpty()) return;
    p_Spline.entity = New(cek_Polyline);
    p_Spline.degree = int(std::min(d.degree, 25u));
    p_Spline.closed = d.flags & 1;
  }
  void addControlPoint(const DL_ControlPointData& d) override {
    if (!p_Spline.entity || !Numbers({d.x, d.y, d.z}) || !Numbers({d.w}, CADMaxScale) || !Count()) return;
    p_Spline.control.append(QPointF(d.x, d.y));
    p_Spline.controlZ.append(d.z);
    p_Spline.weights.append(d.w > 0 ? d.w : 1);
  }
  void addKnot(const DL_KnotData& d) override {
    if (!p_Spline.entity || !Numbers({d.k}) || !Count()) return;
    p_Spline.knots.append(d.k);
  }
  void addFitPoint(const DL_FitPointData& d) override {
    if (!p_Spline.entity || !Numbers({d.x, d.y, d.z}) || !Count()) return;
    p_Spline.fit.append(QPointF(d.x, d.y));
    p_Spline.fitZ.append(d.z);
  }
  void endEntity() override { FinishEntity(); }
  void addCircle(const DL_CircleData& d) override {
    if (!Numbers({d.cx, d.cy, d.cz, d.radius})) return;
    if (TVeskCADEntity* e = New(cek_Circle)) {
      e->Points = {QPointF(d.cx, d.cy)};
      e->Radius = d.radius;
      PlaceInPlane(*e);
      p_Elevation = d.cz;
    }
  }
  void addText(const DL_TextData& d) override {
    if (!Numbers({d.ipx, d.ipy, d.ipz, d.height, d.angle})) return;
    if (TVeskCADEntity* e = New(cek_Text)) {
      e->Points = {QPointF(d.ipx, d.ipy)};
      // Centred or right on the baseline: placed by its alignment point.
      if ((d.hJustification == 1 || d.hJustification == 2) && d.vJustification == 0 && Numbers({d.apx, d.apy})) {
        e->TextAlign = std::uint8_t(d.hJustification);
        e->Points = {QPointF(d.apx, d.apy)};
      }
      PlaceInPlane(*e);
      p_Elevation = d.ipz;
      e->Text = FromCAD(d.text);
      e->Height = d.height;
      e->Angle = std::fmod(d.angle * 180 / std::numbers::pi, 360.0);
      e->Style = FromCAD(d.style);
    }
  }
  // A paragraph text: each paragraph a line of text of its own, placed by
  // the attachment point (1 to 9: the top, middle and bottom rows of left,
  // centre and right) at 5/3 of the height a line times the spacing.
  using DL_CreationAdapter::addMTextChunk;
  // The chunks joined before their escapes are read: one may end inside
  // an escape the next finishes.
  void addMTextChunk(const std::string& text) override { p_MTextChunks += text; }
  void addMText(const DL_MTextData& d) override {
    const QString whole = FromCAD(std::exchange(p_MTextChunks, std::string()) + d.text);
    if (!Numbers({d.ipx, d.ipy, d.ipz, d.dirx, d.diry, d.height, d.angle, d.lineSpacingFactor}) || !(d.height > 0))
      return;
    const double angle = d.dirx != 0 || d.diry != 0 ? std::atan2(d.diry, d.dirx) : d.angle;
    const double spacing = 5.0 / 3.0 * d.height * (d.lineSpacingFactor > 0 ? d.lineSpacingFactor : 1);
    const QStringList lines = MTextLines(whole);
    const int attach = d.attachmentPoint >= 1 && d.attachmentPoint <= 9 ? d.attachmentPoint - 1 : 0;
    const double block = d.height + spacing * double(lines.size() - 1);
    const double top = (attach / 3) * block / 2;  // of the block above the insertion point
    QTransform turn;
    turn.translate(d.ipx, d.ipy);
    turn.rotateRadians(angle);
    for (qsizetype k = 0; k < lines.size(); ++k) {
      if (lines[k].trimmed().isEmpty()) continue;
      TVeskCADEntity* e = New(cek_Text);
      if (!e) return;
      // Lines are measured as the extents measure texts.
      const double width = CADLetterWidth * d.height * double(lines[k].size());
      const double x = -(attach % 3) * width / 2, y = top - d.height - spacing * double(k);
      e->Points = {turn.map(QPointF(x, y))};
      if (d.ipz != 0) e->Z = {d.ipz};
      e->Text = lines[k];
      e->Height = d.height;
      e->Angle = std::fmod(angle * 180 / std::numbers::pi, 360.0);
      e->Style = FromCAD(d.style);
    }
  }
  // A reference of rows and columns (groups 71 and 70, 45 and 44 apart
  // along the reference's turned axes) is a reference at each place of the
  // array, each counted, each within the range.
  void addInsert(const DL_InsertData& d) override {
    if (!Numbers({d.ipx, d.ipy, d.ipz, d.angle, d.colSp, d.rowSp}) || !Numbers({d.sx, d.sy, d.sz}, CADMaxScale))
      return;
    const qint64 columns = std::max(1, d.cols), rows = std::max(1, d.rows);
    if (columns * rows > CADMaxEntities - p_Count)
      return Fail(QStringLiteral("it holds more than %1 entities and points").arg(CADMaxEntities));
    const double turn = d.angle * std::numbers::pi / 180;
    const QPointF along(std::cos(turn), std::sin(turn)), across(-along.y(), along.x());
    for (qint64 row = 0; row < rows; ++row)
      for (qint64 column = 0; column < columns; ++column) {
        TVeskCADEntity* e = New(cek_Insert);
        if (!e) return;
        e->Points = {QPointF(d.ipx, d.ipy) + along * (double(column) * d.colSp) + across * (double(row) * d.rowSp)};
        e->ScaleX = d.sx;
        e->ScaleY = d.sy;
        e->ScaleZ = d.sz;
        PlaceInPlane(*e);
        p_Elevation = d.ipz;
        e->Angle = std::fmod(d.angle, 360.0);
        p_References.emplace_back(e, FromCAD(d.name));
      }
  }
  void addHatch(const DL_HatchData&) override {
    if (TVeskCADEntity* e = New(cek_Hatch)) {
      e->Closed = true;
      PlaceInPlane(*e);
      const double elevation = getExtrusion()->getElevation();
      if (std::isfinite(elevation) && std::fabs(elevation) <= CADMaxCoordinate) p_Elevation = elevation;
    }
  }
  // Each edge of the boundary adds its points up to the next edge's start:
  // a line its start, an arc or an elliptic arc the points it is cut into,
  // a spline those of its spans. A clockwise arc's angles are given as if
  // seen from below (negated).
  void addHatchLoop(const DL_HatchLoopData&) override {
    if (p_Error.isEmpty() && p_Last && p_Last->Kind == cek_Hatch && !p_Last->Points.isEmpty() &&
        (p_Last->Loops.isEmpty() || p_Last->Loops.last() < p_Last->Points.size()))
      p_Last->Loops.append(p_Last->Points.size());
  }
  void addHatchEdge(const DL_HatchEdgeData& d) override {
    if (!p_Error.isEmpty() || !p_Last || p_Last->Kind != cek_Hatch) return;
    const auto add = [this](QPointF p) {
      if (!Count()) return false;
      p_Last->Points.append(p);
      return true;
    };
    switch (d.type) {
      case 1:
        if (Numbers({d.x1, d.y1})) add(QPointF(d.x1, d.y1));
        break;
      case 2:
      case 3: {
        const bool arc = d.type == 2;
        if (!Numbers({d.cx, d.cy, d.angle1, d.angle2}) || !Numbers({arc ? d.radius : d.mx, arc ? 0 : d.my}) ||
            !Numbers({arc ? 1.0 : d.ratio}, CADMaxScale))
          return;
        const double turn = 2 * std::numbers::pi;
        const double start = d.ccw ? d.angle1 : -d.angle1;
        double sweep = d.ccw ? d.angle2 - d.angle1 : d.angle1 - d.angle2;  // anticlockwise when positive
        sweep = std::fmod(sweep, turn);
        if (sweep <= 0) sweep += turn;
        if (!d.ccw) sweep = -sweep;
        const QPointF centre(d.cx, d.cy);
        const QPointF major = arc ? QPointF(d.radius, 0) : QPointF(d.mx, d.my);
        const QPointF minor = arc ? QPointF(0, d.radius) : QPointF(-d.my * d.ratio, d.mx * d.ratio);
        const int parts = PartsOfTurn(sweep);
        for (int i = 0; i < parts; ++i) {
          const double t = start + sweep * i / parts;
          if (!add(centre + major * std::cos(t) + minor * std::sin(t))) return;
        }
        break;
      }
      case 4: {
        QList<QPointF> control;
        QList<double> weights, knots, flat, z;
        for (const auto& c : d.controlPoints) {
          if (c.size() < 2 || !Numbers({c[0], c[1]}) || !Count()) return;
          control.append(QPointF(c[0], c[1]));
          flat.append(0);
          weights.append(c.size() > 2 && std::isfinite(c[2]) && c[2] > 0 && c[2] <= CADMaxScale ? c[2] : 1);
        }
        for (qsizetype i = 0; i < qsizetype(d.weights.size()) && i < weights.size(); ++i)
          if (std::isfinite(d.weights[size_t(i)]) && d.weights[size_t(i)] > 0 && d.weights[size_t(i)] <= CADMaxScale)
            weights[i] = d.weights[size_t(i)];
        for (double k : d.knots) {
          if (!Numbers({k}) || !Count()) return;
          knots.append(k);
        }
        if (qint64(control.size()) * p_SplineParts > CADMaxEntities - p_Count)
          return Fail(QStringLiteral("it holds more than %1 entities and points").arg(CADMaxEntities));
        const QList<QPointF> points =
            SplinePoints(int(std::min(d.degree, 25u)), control, flat, weights, knots, p_SplineParts, z);
        for (qsizetype i = 0; i + 1 < points.size(); ++i)
          if (!add(points[i])) return;
        break;
      }
      default:
        break;
    }
  }
  // A solid or trace fills its corners in the order 1, 2, 4, 3; three
  // corners repeat the third.
  void addSolid(const DL_SolidData& d) override { AddFilledCorners(d); }
  void addTrace(const DL_TraceData& d) override { AddFilledCorners(d); }
  void AddFilledCorners(const DL_TraceData& d) {
    if (!Numbers({d.x[0], d.y[0], d.z[0], d.x[1], d.y[1], d.x[2], d.y[2], d.x[3], d.y[3]})) return;
    if (TVeskCADEntity* e = New(cek_Hatch)) {
      e->Closed = true;
      PlaceInPlane(*e);
      p_Elevation = d.z[0];
      e->Points = {QPointF(d.x[0], d.y[0]), QPointF(d.x[1], d.y[1]), QPointF(d.x[3], d.y[3]), QPointF(d.x[2], d.y[2])};
    }
  }
  // An attribute's value shown where the insert put it, as a text; an
  // invisible one (flag 1) is not drawn.
  void addAttribute(const DL_AttributeData& d) override {
    if (p_EndedAttributeFlags & 1) return;
    addText(d);
  }
  // A 3D face as its outline: its edges through the corners 1 to 4 (three
  // when the last repeats the third), closed.
  void add3dFace(const DL_3dFaceData& d) override {
    if (!Numbers({d.x[0], d.y[0], d.z[0], d.x[1], d.y[1], d.z[1], d.x[2], d.y[2], d.z[2], d.x[3], d.y[3], d.z[3]}))
      return;
    if (TVeskCADEntity* e = New(cek_Polyline)) {
      e->Closed = true;
      const int corners = d.x[3] != d.x[2] || d.y[3] != d.y[2] || d.z[3] != d.z[2] ? 4 : 3;
      for (int i = 0; i < corners; ++i) {
        e->Points.append(QPointF(d.x[i], d.y[i]));
        AppendZ(d.z[i]);
      }
    }
  }
  // An image: its corners from the insertion point and the pixel vectors
  // times the pixels; its picture is found when the file is read whole,
  // as the definitions that name the files come last.
  void addImage(const DL_ImageData& d) override {
    if (!Numbers({d.ipx, d.ipy, d.ipz, d.ux, d.uy, d.uz, d.vx, d.vy, d.vz})) return;
    const double w = d.width, h = d.height;
    if (!(w > 0) || !(h > 0)) return NoteImage(QString());
    if (!Numbers({d.ipx + d.ux * w, d.ipy + d.uy * w, d.ipz + d.uz * w, d.ipx + d.vx * h, d.ipy + d.vy * h,
                  d.ipz + d.vz * h}))
      return;
    if (TVeskCADEntity* e = New(cek_Image)) {
      e->Points = {QPointF(d.ipx, d.ipy), QPointF(d.ipx + d.ux * w, d.ipy + d.uy * w),
                   QPointF(d.ipx + d.vx * h, d.ipy + d.vy * h)};
      if (d.ipz != 0 || d.uz != 0 || d.vz != 0) e->Z = {d.ipz, d.ipz + d.uz * w, d.ipz + d.vz * h};
      p_Images.emplace_back(e, FromCAD(d.ref).toUpper());
    }
  }
  void linkImage(const DL_ImageDefData& d) override {
    if (p_Error.isEmpty()) p_ImageFiles.try_emplace(FromCAD(d.ref).toUpper(), FromCAD(d.file));
  }
  void addPoint(const DL_PointData& d) override {
    if (!Numbers({d.x, d.y, d.z})) return;
    if (TVeskCADEntity* e = New(cek_Point)) {
      e->Points = {QPointF(d.x, d.y)};
      AppendZ(d.z);
    }
  }
  // A leader's line through its vertices, and its arrowhead when its flag
  // (71) is 1, made once the vertices are read.
  void addLeader(const DL_LeaderData& d) override {
    TVeskCADEntity* e = New(cek_Polyline);
    if (e && d.arrowHeadFlag == 1) p_Leader.emplace(e, getAttributes());
  }
  void addLeaderVertex(const DL_LeaderVertexData& d) override {
    if (!Numbers({d.x, d.y, d.z}) || !Count()) return;
    if (p_Last && p_Last->Kind == cek_Polyline) {
      p_Last->Points.append(QPointF(d.x, d.y));
      AppendZ(d.z);
    }
  }
  // A dimension is drawn as CAD programs write it: lines, arrows and text
  // in an anonymous block ("*D1"), inserted at the origin.
  void addDimAlign(const DL_DimensionData&, const DL_DimAlignedData&) override { AddDimension(); }
  void addDimLinear(const DL_DimensionData&, const DL_DimLinearData&) override { AddDimension(); }
  void addDimRadial(const DL_DimensionData&, const DL_DimRadialData&) override { AddDimension(); }
  void addDimDiametric(const DL_DimensionData&, const DL_DimDiametricData&) override { AddDimension(); }
  void addDimAngular(const DL_DimensionData&, const DL_DimAngular2LData&) override { AddDimension(); }
  void addDimAngular3P(const DL_DimensionData&, const DL_DimAngular3PData&) override { AddDimension(); }
  void addDimOrdinate(const DL_DimensionData&, const DL_DimOrdinateData&) override { AddDimension(); }
  void AddDimension() {
    if (p_EndedDimensionBlock.isEmpty()) {
      // Without its block there is nothing written to draw.
      if (p_Error.isEmpty()) p_NotDrawn.insert(QStringLiteral("DIMENSION"));
      return;
    }
    if (TVeskCADEntity* e = New(cek_Insert)) {
      e->Points = {QPointF(0, 0)};
      p_References.emplace_back(e, p_EndedDimensionBlock);
    }
  }

  // The entity read last is complete: a closed polyline's closing bulge,
  // a spline's points.
  void FinishEntity() {
    if (p_Bulge != 0 && p_Last && p_Last->Kind == cek_Polyline && p_Last->Closed && p_Last->Points.size() > 1)
      AddBulgeArc(p_Last->Points.last(), p_Last->Points.first());
    p_Bulge = 0;
    FinishSpline();
    // A plane's points share its elevation.
    if (p_Last && (p_Elevation != 0 || !p_Last->Z.isEmpty()))
      while (p_Last->Z.size() < p_Last->Points.size()) p_Last->Z.append(p_Elevation);
    p_Elevation = 0;
    p_Polyline3D = false;
    FinishLeader();
  }
  // A closed filled arrowhead, in the leader's colour and layer, its tip at
  // the first vertex and pointing along the first segment in plan: the
  // header's arrow size times its scale long, a third of that wide, at the
  // first vertex's z. A first segment of no length gives it no direction,
  // and an arrowhead beyond the drawing's range is left out.
  void FinishLeader() {
    if (!p_Leader) return;
    const auto [line, attributes] = *std::exchange(p_Leader, std::nullopt);
    if (!p_Error.isEmpty() || line->Points.size() < 2) return;
    const double size = p_ArrowSize * p_ArrowScale;
    const QPointF tip = line->Points[0], along = line->Points[1] - tip;
    const double length = std::hypot(along.x(), along.y());
    if (!(length > 0) || !(size > 0)) return;
    const QPointF unit = along / length, base = tip + unit * size;
    const QPointF side = QPointF(-unit.y(), unit.x()) * (size / 6);
    const QList<QPointF> points = {tip, base + side, base - side};
    for (const QPointF& p : points)
      if (!(std::fabs(p.x()) <= CADMaxCoordinate && std::fabs(p.y()) <= CADMaxCoordinate)) return;
    const double z = line->ZAt(0);
    if (TVeskCADEntity* e = New(cek_Hatch, attributes)) {
      e->Closed = true;
      e->Points = points;
      if (z != 0) e->Z = {z, z, z};
    }
  }
  // The z of the point just added to the entity read last.
  void AppendZ(double z) {
    if (!p_Last || (z == 0 && p_Last->Z.isEmpty())) return;
    while (p_Last->Z.size() < p_Last->Points.size() - 1) p_Last->Z.append(0);
    p_Last->Z.append(z);
  }
  // The extrusion dxflib read for the entity, when it is a direction.
  std::array<double, 3> ExtrusionOf() {
    const double* n = getExtrusion()->getDirection();
    const std::array<double, 3> normal{n[0], n[1], n[2]};
    for (double v : normal)
      if (!std::isfinite(v) || std::fabs(v) > CADMaxCoordinate) return {0, 0, 1};
    return std::hypot(normal[0], normal[1], normal[2]) > 0 ? normal : std::array<double, 3>{0, 0, 1};
  }
  void PlaceInPlane(TVeskCADEntity& e) { e.Normal = ExtrusionOf(); }
  void FinishSpline() {
    if (!p_Spline.entity) return;
    TVeskCADEntity* e = p_Spline.entity;
    const Spline spline = std::move(p_Spline);
    p_Spline = {};
    if (!p_Error.isEmpty()) return;
    e->Closed = spline.closed;
    // Its points count against the limit before they are made.
    if (qint64(spline.control.size()) * p_SplineParts > CADMaxEntities - p_Count)
      return Fail(QStringLiteral("it holds more than %1 entities and points").arg(CADMaxEntities));
    QList<double> z;
    const QList<QPointF> points =
        spline.control.size() >= 2
            ? SplinePoints(spline.degree, spline.control, spline.controlZ, spline.weights, spline.knots,
                           p_SplineParts, z)
            : spline.fit;
    if (spline.control.size() < 2) z = spline.fitZ;
    for (qsizetype i = 0; i < points.size(); ++i) {
      if (!Count()) return;
      e->Points.append(points[i]);
      if (p_Last == e) AppendZ(z.value(i));
    }
  }

  // Blocks may be defined after their references. A block that inserts
  // itself, directly or through others, blocks nested too deeply and a
  // layout that would meet too many entities through its blocks are refused.
  void LinkReferences() {
    FinishEntity();
    if (!p_Error.isEmpty()) return;
    // What the curves, texts and arrowheads were made into keeps to the
    // range as the numbers read do.
    const auto inRange = [this](const std::vector<std::unique_ptr<TVeskCADEntity>>& entities) {
      for (const auto& e : entities) {
        for (const QPointF& p : e->Points)
          if (!Numbers({p.x(), p.y()})) return false;
        for (const double z : e->Z)
          if (!Numbers({z})) return false;
      }
      return true;
    };
    for (const auto& layout : p_Drawing.layouts)
      if (!inRange(layout->Entities)) return;
    for (const auto& b : p_Drawing.blocks)
      if (!inRange(b->Entities)) return;
    LinkImages();
    LinkViewports();
    p_Drawing.notDrawn = QStringList(p_NotDrawn.begin(), p_NotDrawn.end());
    // By name, ignoring case, the first of a name as FindBlock finds it: a
    // drawing of thousands of dimensions has as many blocks.
    std::unordered_map<QString, const TVeskCADBlock*> byName;
    for (const TVeskCADBlock* b : p_Drawing.blockTable) byName.try_emplace(b->Name.toCaseFolded(), b);
    for (auto& [entity, name] : p_References) {
      const auto found = byName.find(name.toCaseFolded());
      entity->Block = found == byName.end() ? nullptr : found->second;
    }
    WorkCounter counter;
    for (size_t i = 0; i < p_Drawing.layouts.size(); ++i)
      if (counter.Layout(p_Drawing, i) > CADMaxWork || !counter.error.isEmpty())
        return Fail(counter.error.isEmpty() ? CADTooMuchWorkReason() : counter.error);
    // Blocks no layout meets are checked as well.
    for (const auto& b : p_Drawing.blocks) {
      counter.Block(b.get(), 1);
      if (!counter.error.isEmpty()) return Fail(counter.error);
    }
  }

 private:
  // A picture is read once however many images show it, and only from the
  // drawing's folder.
  void LinkImages() {
    std::unordered_map<QString, QImage> read;
    for (auto& [entity, ref] : p_Images) {
      const auto file = p_ImageFiles.find(ref);
      entity->PictureFile = file == p_ImageFiles.end() ? QString() : file->second;
      const QString path = PictureFileInFolder(p_Folder, entity->PictureFile);
      if (!path.isEmpty()) {
        auto [it, first] = read.try_emplace(path);
        if (first) it->second = ReadRasterPicture(path, kPictureLimitMb);
        entity->Picture = it->second;
        if (!entity->Picture.isNull()) {
          entity->PicturePath = path;
          const QString named = LinkedFileAsNamed(p_Folder, entity->PictureFile, path);
          if (!p_Drawing.pictureFiles.contains(named)) p_Drawing.pictureFiles << named;
        }
      }
      if (entity->Picture.isNull()) NoteImage(entity->PictureFile);
    }
  }
  void NoteImage(const QString& file) {
    if (p_NotDrawn.size() < 64)
      p_NotDrawn.insert(file.isEmpty() ? QStringLiteral("IMAGE") : QStringLiteral("IMAGE \"%1\"").arg(file));
  }

  // Every number of a file must be finite and within the drawing's range.
  bool Numbers(std::initializer_list<double> values, double limit = CADMaxCoordinate) {
    if (!p_Error.isEmpty()) return false;
    for (double v : values)
      if (!std::isfinite(v) || std::fabs(v) > limit) {
        Fail(QStringLiteral("it holds a number out of range (%1)").arg(v));
        return false;
      }
    return true;
  }

  // The kinds of entity drawn here; the others are named once.
  void NoteKind(const QString& kind) {
    static const QSet<QString> drawn = {
        QStringLiteral("LINE"),   QStringLiteral("LWPOLYLINE"), QStringLiteral("POLYLINE"), QStringLiteral("VERTEX"),
        QStringLiteral("SEQEND"), QStringLiteral("ARC"),        QStringLiteral("CIRCLE"),   QStringLiteral("ELLIPSE"),
        QStringLiteral("SPLINE"), QStringLiteral("TEXT"),       QStringLiteral("MTEXT"),    QStringLiteral("INSERT"),
        QStringLiteral("HATCH"),  QStringLiteral("DIMENSION"),  QStringLiteral("SOLID"),    QStringLiteral("TRACE"),
        QStringLiteral("POINT"),  QStringLiteral("LEADER"),     QStringLiteral("BLOCK"),    QStringLiteral("ENDBLK"),
        QStringLiteral("ENDSEC"), QStringLiteral("EOF"),        QStringLiteral("ATTRIB"),   QStringLiteral("3DFACE"),
        QStringLiteral("IMAGE"),  QStringLiteral("VIEWPORT")};
    if (!kind.isEmpty() && !drawn.contains(kind) && p_NotDrawn.size() < 64) p_NotDrawn.insert(kind);
  }

  // Entities and points are counted against the limit.
  bool Count() {
    if (!p_Error.isEmpty()) return false;
    if (++p_Count > CADMaxEntities) {
      Fail(QStringLiteral("it holds more than %1 entities and points").arg(CADMaxEntities));
      return false;
    }
    return true;
  }

  static int ColorIndexOf(const DL_Attributes& a) {
    const int c = a.getColor();
    return c == std::numeric_limits<int>::min() ? 0 : std::abs(c);
  }

  TVeskCADEntity* New(TVeskCADEntityKind kind) { return New(kind, getAttributes()); }
  TVeskCADEntity* New(TVeskCADEntityKind kind, const DL_Attributes& a) {
    FinishEntity();
    if (!Count()) return nullptr;
    auto e = std::make_unique<TVeskCADEntity>();
    e->Kind = kind;
    e->Layer = FromCAD(a.getLayer());
    e->LineType = FromCAD(a.getLinetype());
    e->ColorIndex = ColorIndexOf(a);
    e->Handle = a.getHandle();
    if (a.getColor24() >= 0) {
      e->TrueColor = true;
      e->Color = QColorToTColor(QColor::fromRgb(QRgb(a.getColor24())));
    }
    p_Last = e.get();
    if (p_Block) {
      p_Block->Entities.push_back(std::move(e));
    } else {
      const size_t index = p_SpaceLayout >= 0 ? size_t(p_SpaceLayout) : a.isInPaperSpace() ? 1 : 0;
      while (p_Drawing.layouts.size() <= index) {
        auto layout = std::make_unique<TVeskCADLayout>();
        layout->Name = QStringLiteral("Layout%1").arg(p_Drawing.layouts.size());
        p_Drawing.layouts.push_back(std::move(layout));
      }
      p_Drawing.layouts[index]->Entities.push_back(std::move(e));
    }
    return p_Last;
  }

  // A viewport of a paper layout becomes an entity there. One that is off,
  // or the paper's own overall viewport (id 1), shows no view; one of no
  // size, of a scale no drawing holds, or outside a paper layout is named.
  void FinishViewport() {
    if (!p_Viewport) return;
    const DXFViewportGroups v = *std::exchange(p_Viewport, std::nullopt);
    if (!p_Error.isEmpty()) return;
    if (v.damaged) return Fail(QStringLiteral("it is damaged"));
    // The view's centre is given from its target (the origin of the view's
    // own coordinates, which in plan lie along the model's).
    const QPointF seen = v.target + v.viewCentre;
    if (!Numbers({v.centre.x(), v.centre.y(), seen.x(), seen.y(), v.twist})) return;
    if (v.status <= 0 || v.id == 1) return;
    const auto size = [](double s) { return std::isfinite(s) && s > 0 && s <= CADMaxCoordinate; };
    const QPointF half(v.width / 2, v.height / 2);
    const QPointF low = v.centre - half, high = v.centre + half;
    const int layout = p_Block ? -1 : p_SpaceLayout >= 0 ? p_SpaceLayout : v.paper ? 1 : 0;
    if (layout < 1 || !size(v.width) || !size(v.height) || !size(v.viewHeight) ||
        !(v.height / v.viewHeight <= CADMaxScale) ||
        !(std::max({std::fabs(low.x()), std::fabs(low.y()), std::fabs(high.x()), std::fabs(high.y())}) <=
          CADMaxCoordinate)) {
      if (p_NotDrawn.size() < 64) p_NotDrawn.insert(QStringLiteral("VIEWPORT"));
      return;
    }
    if (!Numbers({v.direction[0], v.direction[1], v.direction[2], v.targetZ})) return;
    DL_Attributes a(v.layer, v.color, v.color24, -1, v.lineType, v.handle);
    a.setInPaperSpace(v.paper);
    TVeskCADEntity* e = New(cek_Viewport, a);
    if (!e) return;
    e->Points = {low, high, seen};
    e->Height = v.viewHeight;
    e->Angle = std::fmod(v.twist, 360.0);
    // Its view beyond the plan: the direction it looks from (none: in
    // plan), its layers frozen alone, a boundary of its own (flag 0x10000).
    auto view = std::make_shared<TVeskCADViewportView>();
    const double length = std::hypot(v.direction[0], v.direction[1], v.direction[2]);
    if (length > 0)
      for (size_t i = 0; i < 3; ++i) view->direction[i] = v.direction[i] / length;
    view->target = {v.target.x(), v.target.y(), v.targetZ};
    view->centre = v.viewCentre;
    view->clipHandle = v.flags & 0x10000 ? v.clipHandle : -1;
    if (view->IsPlan() && v.frozen.empty() && view->clipHandle < 0) return;
    e->View = view;
    if (!v.frozen.empty()) p_ViewportFrozen.emplace_back(view.get(), v.frozen);
  }
  // The names of the layers each viewport freezes, and the points of each
  // clipping boundary from the entity of its handle in the same layout (a
  // polyline's vertices, a circle's points); one that is not there is
  // named, and the viewport clipped to its rectangle.
  void LinkViewports() {
    for (auto& [view, handles] : p_ViewportFrozen)
      for (int h : handles)
        if (const auto it = p_LayerHandles.find(h); it != p_LayerHandles.end()) view->frozenLayers << it->second;
    for (const auto& layout : p_Drawing.layouts) {
      std::unordered_map<int, const TVeskCADEntity*> byHandle;
      for (const auto& e : layout->Entities)
        if (e->Kind == cek_Viewport && e->View && e->View->clipHandle >= 0) byHandle.try_emplace(e->View->clipHandle);
      if (byHandle.empty()) continue;
      for (const auto& e : layout->Entities)
        if (e->Handle >= 0 && e->Kind != cek_Viewport)
          if (const auto it = byHandle.find(e->Handle); it != byHandle.end()) it->second = e.get();
      for (const auto& e : layout->Entities) {
        if (e->Kind != cek_Viewport || !e->View || e->View->clipHandle < 0) continue;
        const TVeskCADEntity* boundary = byHandle[e->View->clipHandle];
        QList<QPointF> clip;
        if (boundary && boundary->Kind == cek_Polyline && boundary->Points.size() >= 3) {
          clip = boundary->Points;
        } else if (boundary && boundary->Kind == cek_Circle && !boundary->Points.isEmpty() && boundary->Radius > 0) {
          for (int i = 0; i < p_CircleParts; ++i) {
            const double t = 2 * std::numbers::pi * i / p_CircleParts;
            clip << boundary->Points.first() + QPointF(std::cos(t), std::sin(t)) * boundary->Radius;
          }
        }
        if (clip.isEmpty()) {
          e->View->clipHandle = -1;
          if (p_NotDrawn.size() < 64) p_NotDrawn.insert(QStringLiteral("VIEWPORT (a clipping boundary not in the file)"));
        }
        e->View->clip = clip;
      }
    }
  }

  struct Spline {
    TVeskCADEntity* entity = nullptr;
    int degree = 3;
    bool closed = false;
    QList<QPointF> control, fit;
    QList<double> controlZ, fitZ, weights, knots;
  };

  TVeskCADDrawing& p_Drawing;
  const QString p_Folder;  // of the file, where its images' pictures are
  std::vector<std::pair<TVeskCADEntity*, QString>> p_Images;  // and the handle of their definitions
  std::unordered_map<QString, QString> p_ImageFiles;  // by the definition's handle
  const int p_CircleParts, p_SplineParts;
  Spline p_Spline;
  double p_Bulge = 0;  // of the polyline's last vertex
  double p_Elevation = 0;  // of the plane of the entity read last
  bool p_Polyline3D = false;
  QPointF p_Corners[4];  // of the limits, as the header gives them
  std::string p_MTextChunks;  // the paragraph text read so far
  TVeskCADBlock* p_Block = nullptr;
  int p_SpaceLayout = -1;
  TVeskCADEntity* p_Last = nullptr;
  QList<double> p_Dashes;
  std::vector<std::pair<TVeskCADEntity*, QString>> p_References;
  qint64 p_Count = 0;
  qint64 p_Groups = 0;  // read so far
  bool p_RecordPlots = true, p_EndedRecordPlots = true;
  int p_AttributeFlags = 0, p_EndedAttributeFlags = 0;
  QString p_Record, p_Section;  // the record being read and its section
  QString p_DimensionBlock, p_EndedDimensionBlock;
  std::set<QString> p_NotDrawn;
  std::optional<DXFViewportGroups> p_Viewport;  // the viewport being read
  // The handles of the layers a viewport freezes, named when the file is
  // read whole; the layers by their handles.
  std::vector<std::pair<TVeskCADViewportView*, std::vector<int>>> p_ViewportFrozen;
  std::unordered_map<int, QString> p_LayerHandles;
  int p_LayerHandle = -1;
  QString p_LayerName;
  // The leader read last while its arrowhead is to be made, and its
  // attributes.
  std::optional<std::pair<TVeskCADEntity*, DL_Attributes>> p_Leader;
  // The header's $DIMASZ and $DIMSCALE, else the defaults of DXF.
  double p_ArrowSize = 0.18, p_ArrowScale = 1;
  TVeskDXFCountGuard p_Counts{CADMaxEntities};
  QString p_Error;
};

}  // namespace

TVeskCADImage::TVeskCADImage(TVeskCADImageKind kind) : p_Kind(kind) {}

TVeskCADImage::~TVeskCADImage() = default;

bool TVeskCADImage::LoadFromFile(const QString& fileName, const std::function<bool(int percent)>& progress) {
  // Never opened unless a regular file: a FIFO would block. Its size is the caller's to limit.
  if (!IsReadableNamedFile(fileName, kNoFileSizeLimit)) {
    p_Svg.reset();
    p_Drawing = TVeskCADDrawing();
    return false;
  }
  if (p_Kind == cik_SVG) {
    const TSvgLinks links = SvgPictureLinks(fileName);
    p_Svg = links.bytes.isEmpty() ? std::make_unique<QSvgRenderer>(fileName) : std::make_unique<QSvgRenderer>(links.bytes);
    return p_Svg->isValid();
  }
  p_Kind = DrawingKindOf(fileName);
  p_Drawing = TVeskCADDrawing();
  if (p_Kind != cik_DXF) return LoadPlotFile(fileName, progress);
  QString error;
  {
    DXFReader reader(p_Drawing, curveParts, QFileInfo(fileName).absolutePath());
    bool stopped = false;
    try {
      const VeskDXFReadProgress going = [&](int percent) { return !(stopped = progress && !progress(percent)); };
      if (!ReadDXFFileGroups(fileName, reader, progress ? going : VeskDXFReadProgress())) return false;
    } catch (...) {
      // dxflib throws on a group it cannot read; the reader on a problem it
      // has already noted.
      reader.Fail(QStringLiteral("it is damaged"));
    }
    if (stopped) {
      p_Drawing = TVeskCADDrawing();
      throw ECADLoadStopped(QStringLiteral("The reading of \"%1\" was stopped.").arg(fileName));
    }
    reader.LinkReferences();
    error = reader.error();
  }
  if (error.isEmpty()) return true;
  p_Drawing = TVeskCADDrawing();
  throw ECADFileError(QStringLiteral("The drawing file \"%1\" cannot be read: %2.").arg(fileName, error));
}

TVeskCADImage::TVeskCADImageKind TVeskCADImage::DrawingKindOf(const QString& fileName) {
  const QString suffix = QFileInfo(fileName).suffix();
  if (VeskSameText(suffix, u"plt")) return cik_HPGL;
  if (VeskSameText(suffix, u"cgm")) return cik_CGM;
  return cik_DXF;
}

// A plot or a metafile read whole (mapped, not copied, where the system
// can), its entities and points counted as a DXF file's are.
bool TVeskCADImage::LoadPlotFile(const QString& fileName, const std::function<bool(int percent)>& progress) {
  QFile file(fileName);
  if (!file.open(QIODevice::ReadOnly)) return false;
  QByteArray bytes;
  if (file.size() > 0) {
    if (const uchar* mapped = file.map(0, file.size()))
      bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(mapped), qsizetype(file.size()));
    else
      bytes = file.readAll();
  }
  bool stopped = false;
  const QString error = p_Kind == cik_HPGL ? ReadHPGLDrawing(bytes, p_Drawing, curveParts, progress, stopped)
                                           : ReadCGMDrawing(bytes, p_Drawing, curveParts, progress, stopped);
  if (stopped) {
    p_Drawing = TVeskCADDrawing();
    throw ECADLoadStopped(QStringLiteral("The reading of \"%1\" was stopped.").arg(fileName));
  }
  if (error.isEmpty()) return true;
  p_Drawing = TVeskCADDrawing();
  throw ECADFileError(QStringLiteral("The drawing file \"%1\" cannot be read: %2.").arg(fileName, error));
}

QSizeF TVeskCADImage::size() const {
  if (p_Kind == cik_SVG) return p_Svg ? QSizeF(p_Svg->defaultSize()) : QSizeF();
  return p_Drawing.Frame().size();
}

void TVeskCADImage::Draw(QPainter& painter, const QRectF& target) const {
  if (p_Kind == cik_SVG) {
    if (p_Svg) p_Svg->render(&painter, target);
  } else {
    p_Drawing.Render(painter, target);
  }
}

const QStringList& CADReadableExtensions() {
  static const QStringList extensions = {QStringLiteral(".dxf"), QStringLiteral(".plt"), QStringLiteral(".cgm"),
                                         QStringLiteral(".svg")};
  return extensions;
}

std::unique_ptr<TVeskCADImage> LoadCADImageFile(const QString& fileName) {
  if (!IsReadableNamedFile(fileName, kNoFileSizeLimit)) return nullptr;
  const QString suffix = QFileInfo(fileName).suffix();
  if (VeskSameText(suffix, u"dxf")) return std::make_unique<TVeskCADImage>(TVeskCADImage::cik_DXF);
  if (VeskSameText(suffix, u"plt")) return std::make_unique<TVeskCADImage>(TVeskCADImage::cik_HPGL);
  if (VeskSameText(suffix, u"cgm")) return std::make_unique<TVeskCADImage>(TVeskCADImage::cik_CGM);
  if (VeskSameText(suffix, u"svg")) return std::make_unique<TVeskCADImage>(TVeskCADImage::cik_SVG);
  return nullptr;
}

void SelectFirstNonEmptyLayout(TVeskCADImage* image) {
  if (!image) return;
  TVeskCADDrawing& d = image->drawing();
  for (size_t i = 0; i < d.layouts.size(); ++i)
    if (!d.layouts[i]->Entities.empty()) {
      d.currentLayout = int(i);
      return;
    }
}

std::unique_ptr<TVeskCADImage> ReadNamedDrawing(const QString& fileName, bool drawingsOnly, QString* whyNot) {
  const auto refuse = [&](const QString& why) {
    if (whyNot) *whyNot = QStringLiteral("The drawing file \"%1\" cannot be read: %2.").arg(fileName, why);
    return nullptr;
  };
  const QFileInfo info(fileName);
  if (!info.exists()) return refuse(QStringLiteral("it does not exist"));
  if (!info.isFile()) return refuse(QStringLiteral("it is no regular file"));
  if (!IsReadableNamedFile(fileName))
    return refuse(QStringLiteral("it is larger than %1 MB").arg(kLibraryFileSizeLimit >> 20));
  auto image = LoadCADImageFile(fileName);
  if (!image || (drawingsOnly && !image->isDrawing()))
    return refuse(drawingsOnly ? QStringLiteral("only DXF, HP-GL/2 and CGM drawings are read here")
                               : QStringLiteral("only DXF, HP-GL/2, CGM and SVG drawings are read here"));
  if (!image->LoadFromFile(fileName)) return refuse(QStringLiteral("it cannot be opened"));
  SelectFirstNonEmptyLayout(image.get());
  return image;
}

QStringList PictureLinkedFiles(const QString& fileName) {
  QStringList files;
  // An SVG picture by its name, or by what it holds as ReadPictureImage
  // takes it under another picture's name.
  const bool svgName = VeskSameText(QFileInfo(fileName).suffix(), u"svg");
  if (svgName || (IsReadableNamedFile(fileName) && QImageReader(fileName).format().startsWith("svg"))) {
    if (IsReadableNamedFile(fileName)) files = SvgPictureLinks(fileName).files;
  } else {
    try {
      if (const auto image = ReadNamedDrawing(fileName, true)) files = image->drawing().pictureFiles;
    } catch (const ECADFileError&) {
      return {};  // a damaged drawing links nothing it draws
    }
  }
  // Each below the folder as the picture names it, else by its own path.
  const QString named = QFileInfo(fileName).absolutePath() + u'/';
  const QDir folder(QFileInfo(fileName).canonicalPath());
  QStringList names;
  for (const QString& file : files)
    if (const QString name = file.startsWith(named) ? file.mid(named.size()) : folder.relativeFilePath(file);
        !names.contains(name))
      names << name;
  return names;
}

QImage ReadPictureImage(const QString& fileName, int allocationLimitMb) {
  if (!IsReadableNamedFile(fileName)) return {};
  if (!QImageReader(fileName).format().startsWith("svg")) return ReadRasterPicture(fileName, allocationLimitMb);
  // As the image reader draws an SVG picture, at its own size on nothing,
  // but reading what it links as the picture reader does.
  TVeskCADImage svg(TVeskCADImage::cik_SVG);
  if (!svg.LoadFromFile(fileName)) return {};
  const QSize size = svg.size().toSize();
  if (size.isEmpty() || qint64(size.width()) * size.height() * 4 > (qint64(allocationLimitMb) << 20)) return {};
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  svg.Draw(painter, QRectF(QPointF(0, 0), QSizeF(size)));
  return image;
}

void DrawPictureFile(TVeskCanvas& canvas, const TRect& rect, const QString& fileName) {
  const auto image = ReadNamedDrawing(fileName, false);
  if (!image) return;
  const QSizeF picture = image->size();
  QPainter* painter = canvas.painter();
  if (!painter || !(picture.width() > 0) || !(picture.height() > 0)) return;
  // Proportions kept: the side with room to spare shrinks symmetrically, so
  // the picture never spills out of the rectangle.
  double left = rect.Left, top = rect.Top, right = rect.Right, bottom = rect.Bottom;
  const double w = right - left, h = bottom - top;
  if (w * picture.height() > h * picture.width()) {
    const double cut = std::nearbyint((w - picture.width() * h / picture.height()) / 2);
    left += cut;
    right -= cut;
  } else {
    const double cut = std::nearbyint((h - picture.height() * w / picture.width()) / 2);
    top += cut;
    bottom -= cut;
  }
  image->Draw(*painter, QRectF(QPointF(left, top), QPointF(right, bottom)));
}

void VeskCADDataClass::ImportCADFile(const TRect& rect, const QString& fileName) {
  const auto image = ReadNamedDrawing(fileName, true);
  if (!image) return;
  TVeskCADDrawing& source = image->drawing();

  // Blocks the imported entities refer to come along under their names.
  for (auto& b : source.blocks) {
    TVeskCADBlock* moved = b.get();
    p_CADImage->blocks.push_back(std::move(b));
    AddBlockEntities(moved);
  }
  source.blocks.clear();
  for (const TVeskCADStyle& style : source.styles) p_CADImage->styles.push_back(style);

  for (size_t i = 1; i < source.layouts.size(); ++i) {
    TVeskCADLayout& layout = *source.layouts[i];
    // A viewport shows its own drawing's model, which a block placed in
    // another drawing has not: it stays behind.
    layout.Entities.erase(std::remove_if(layout.Entities.begin(), layout.Entities.end(),
                                         [](const auto& e) { return e->Kind == cek_Viewport; }),
                          layout.Entities.end());
    if (layout.Entities.empty()) continue;
    source.currentLayout = int(i);
    const QRectF extents = source.Extents();
    TVeskCADBlock* block = CreateBlock(GetNextImportBlockName());
    block->Entities = std::move(layout.Entities);
    layout.Entities.clear();
    block->Base = QPointF(extents.left(), extents.top());  // the lower left corner, y upward
    AddBlockEntities(block);

    auto reference = NewReference(block, rect.Left, rect.Bottom, 0, 0, 0);
    const double w = extents.width(), h = extents.height();
    reference->ScaleX = w > 0 ? (rect.Right - rect.Left) / w : 1;
    reference->ScaleY = h > 0 ? (rect.Bottom - rect.Top) / h : 1;
    AddEntityToLayout(std::move(reference));
  }
}
