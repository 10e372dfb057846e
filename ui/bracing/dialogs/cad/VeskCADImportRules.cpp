/*
 * Reads a CAD drawing, finds and picks its entities, and turns the picked ones into text lines in
 * whole millimetres, all without a widget. ReadCADImportFile fills the image and the unit factor;
 * the picking functions then return bare pointers into that drawing, good only while its entities
 * live. CADEntitySegments is the one place where an entity becomes segments, so picking, refusal
 * and text agree. CADSegmentsRefusal and CADSegmentLines take the same picks and factor, one to
 * explain what does not fit, the other to write the lines. The remaining functions map between
 * drawing units, window and printed page.
 */
#include "VeskCADImportRules.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cmath>

#include "VeskBracingImportData.h"
#include "VeskLibraryFile.h"

namespace {

QString Refused(const QString& fileName, const QString& reason) {
  return QStringLiteral("The drawing file \"%1\" cannot be read: %2.").arg(QFileInfo(fileName).fileName(), reason);
}

// A DXF file ends with its EOF group; one cut short does not.
bool EndsWhole(const QString& fileName) {
  QFile f(fileName);
  if (!f.open(QIODevice::ReadOnly)) return false;
  // Only the last 64 bytes are read, since EOF may be followed by line ends; the minimum keeps the
  // seek from going below zero in a shorter file.
  const qint64 tail = std::min<qint64>(f.size(), 64);
  f.seek(f.size() - tail);
  return f.read(tail).trimmed().endsWith("EOF");
}

// An entity without a layer name counts as lying on layer "0", and one whose layer the table lacks
// is shown. A frozen layer hides its entities even when it is marked visible.
bool Shown(const TVeskCADDrawing& d, const TVeskCADEntity& e) {
  const TVeskCADLayer* layer = d.FindLayer(e.Layer.isEmpty() ? QStringLiteral("0") : e.Layer);
  return !layer || (layer->Visible && !layer->Frozen);
}

// Null when currentLayout is no valid index; the callers treat that as a drawing without entities.
const std::vector<std::unique_ptr<TVeskCADEntity>>* Entities(const TVeskCADDrawing& d) {
  if (d.currentLayout < 0 || d.currentLayout >= int(d.layouts.size())) return nullptr;
  return &d.layouts[size_t(d.currentLayout)]->Entities;
}

// Projects p onto the line through a and b and clamps t to 0..1, so that past an end the distance
// is measured to that end. For p (5, 3) and the segment (0, 0) to (4, 0), t is 20 / 16 = 1.25,
// clamped to 1, and the distance is hypot(1, 3), about 3.16. Coinciding ends take t = 0 instead of
// dividing by zero.
double SegmentDistance(const QPointF& p, const QPointF& a, const QPointF& b) {
  const double dx = b.x() - a.x(), dy = b.y() - a.y(), l2 = dx * dx + dy * dy;
  double t = l2 > 0 ? ((p.x() - a.x()) * dx + (p.y() - a.y()) * dy) / l2 : 0;
  t = std::clamp(t, 0.0, 1.0);
  return std::hypot(p.x() - (a.x() + t * dx), p.y() - (a.y() + t * dy));
}

// Rounds as HasLength does; if the two differed, a line with equal ends could be written. In the
// default rounding mode 2.5 gives 2 and 3.5 gives 4.
QString Whole(double v) { return QString::number(std::nearbyint(v), 'f', 0); }

// Ends that round to the same whole millimetres make no span.
bool HasLength(const QPointF& a, const QPointF& b) {
  // The rounded ends decide, not the distance: x from 0.4 to 0.6 becomes 0 to 1 and counts, while
  // 0.6 to 1.4 becomes 1 twice and does not.
  return std::nearbyint(a.x()) != std::nearbyint(b.x()) || std::nearbyint(a.y()) != std::nearbyint(b.y());
}

}  // namespace

std::vector<QLineF> CADEntitySegments(const TVeskCADEntity& e) {
  std::vector<QLineF> segments;
  if (e.Kind != cek_Polyline) return segments;
  const QList<QPointF>& q = e.Points;
  for (qsizetype i = 1; i < q.size(); ++i) segments.emplace_back(q[i - 1], q[i]);
  // With two points the closing segment would only run back over the first one, so it needs at
  // least three; a closed triangle gives 2 + 1 = 3 segments.
  if (e.Closed && q.size() > 2) segments.emplace_back(q.last(), q.first());
  return segments;
}

double CADUnitsToMillimetres(int insunits) {
  // An imperial drawing without units is still taken as millimetres here.
  const double mm = TVeskCADDrawing::MillimetresOfUnits(insunits);
  // The factor is thus never zero or negative, which CADSegmentLines would answer with no lines at
  // all.
  return mm > 0 ? mm : 1;
}

// The outputs are reset first, so a file refused by the checks before loading leaves an empty
// drawing and a factor of 1. Existence, file type and size are tested before any reader opens the
// file. In each refusal the comma operator sets the message and then yields false.
bool ReadCADImportFile(const QString& fileName, TVeskCADImage& image, double& mmPerUnit, QString& message) {
  image.drawing() = TVeskCADDrawing();
  mmPerUnit = 1;
  const QFileInfo info(fileName);
  if (!info.exists()) return message = Refused(fileName, QStringLiteral("it does not exist")), false;
  // A pipe or a device would be read without end.
  if (!info.isFile()) return message = Refused(fileName, QStringLiteral("it is not a regular file")), false;
  // Larger drawing files are refused before they are read.
  if (info.size() > kLibraryFileSizeLimit)
    return message = Refused(fileName, QStringLiteral("it is larger than %1 MB").arg(kLibraryFileSizeLimit >> 20)), false;
  // A drawing's reader: DXF, HP-GL/2 or CGM (an SVG is a picture).
  const auto reader = LoadCADImageFile(fileName);
  // This reader only tells the kind of file; the caller's image is loaded separately below.
  if (!reader || !reader->isDrawing())
    return message = Refused(fileName, QStringLiteral("only DXF, HP-GL/2 (.plt) and CGM drawings can be read here")), false;
  // The end test belongs to DXF alone; applied to the other kinds it could refuse a whole file.
  if (reader->kind() == TVeskCADImage::cik_DXF && !EndsWhole(fileName))
    return message = Refused(fileName, QStringLiteral("it is cut short")), false;
  try {
    if (!image.LoadFromFile(fileName)) return message = Refused(fileName, QStringLiteral("it cannot be opened")), false;
    // The drawing's reader keeps its units: no second pass over the file.
    mmPerUnit = CADUnitsToMillimetres(image.drawing().insUnits);
    AddUsedCADLayers(image.drawing());
  } catch (const EVeskException& e) {
    // A throw can come with part of the entities already read, so the drawing is emptied again. An
    // EVeskException brings its own message; anything else gets a general one.
    image.drawing() = TVeskCADDrawing();
    message = e.message();
    return false;
  } catch (...) {
    image.drawing() = TVeskCADDrawing();
    message = Refused(fileName, QStringLiteral("it is damaged"));
    return false;
  }
  return true;
}

// A layer added here is found by the next lookup, so ten entities on one missing layer add a
// single entry. Only the current layout's entities are looked at.
void AddUsedCADLayers(TVeskCADDrawing& drawing) {
  const auto* list = Entities(drawing);
  if (!list) return;
  for (const auto& e : *list) {
    const QString name = e->Layer.isEmpty() ? QStringLiteral("0") : e->Layer;
    if (drawing.FindLayer(name)) continue;
    auto layer = std::make_unique<TVeskCADLayer>();
    layer->Name = name;
    layer->ColorIndex = 7;
    drawing.layers.push_back(std::move(layer));
  }
}

std::vector<const TVeskCADEntity*> ShownCADEntities(const TVeskCADDrawing& drawing) {
  std::vector<const TVeskCADEntity*> out;
  if (const auto* list = Entities(drawing))
    for (const auto& e : *list)
      if (Shown(drawing, *e)) out.push_back(e.get());
  return out;
}

QRectF ShownCADExtents(const TVeskCADDrawing& drawing) {
  bool any = false;
  double l = 0, r = 0, b = 0, t = 0;
  for (const TVeskCADEntity* e : ShownCADEntities(drawing)) {
    QList<QPointF> points = e->Points;
    // A circle's points do not show its size, so the corners of its bounding square stand in:
    // centre (10, 10) and radius 4 give (6, 6) and (14, 14).
    if (e->Kind == cek_Circle && !points.isEmpty())
      points = {points[0] - QPointF(e->Radius, e->Radius), points[0] + QPointF(e->Radius, e->Radius)};
    for (const QPointF& p : points) {
      // The first point sets all four limits; starting from zero would stretch the extent to the
      // origin.
      if (!any) l = r = p.x(), b = t = p.y(), any = true;
      l = std::min(l, p.x()), r = std::max(r, p.x()), b = std::min(b, p.y()), t = std::max(t, p.y());
    }
  }
  // The smaller y goes in as the rectangle's top, so top() is the lower edge in a drawing whose y
  // runs upward.
  return any ? QRectF(QPointF(l, b), QPointF(r, t)) : QRectF();
}

const TVeskCADEntity* PickCADEntity(const TVeskCADDrawing& drawing, const QPointF& at, double tolerance) {
  const TVeskCADEntity* best = nullptr;
  // Serves as both the limit and the best distance so far, in drawing units. A distance equal to
  // the tolerance still counts, and of two equally near entities the later one wins.
  double nearest = tolerance;
  for (const TVeskCADEntity* e : ShownCADEntities(drawing)) {
    if (e->Kind != cek_Polyline) continue;
    for (const QLineF& s : CADEntitySegments(*e))
      if (const double d = SegmentDistance(at, s.p1(), s.p2()); d <= nearest) nearest = d, best = e;
  }
  return best;
}

std::vector<const TVeskCADEntity*> CADEntitiesInArea(const TVeskCADDrawing& drawing, const QRectF& area) {
  std::vector<const TVeskCADEntity*> out;
  // An area dragged leftward or upward can have a negative width or height; normalising makes the
  // comparisons below hold.
  const QRectF a = area.normalized();
  for (const TVeskCADEntity* e : ShownCADEntities(drawing)) {
    // all_of is true for an empty list, so an entity without points has to be left out beforehand.
    if (e->Kind != cek_Polyline || e->Points.isEmpty()) continue;
    if (std::all_of(e->Points.begin(), e->Points.end(), [&](const QPointF& p) {
          return p.x() >= a.left() && p.x() <= a.right() && p.y() >= a.top() && p.y() <= a.bottom();
        }))
      out.push_back(e);
  }
  return out;
}

std::vector<const TVeskCADEntity*> SameColourCADEntities(const TVeskCADDrawing& drawing,
                                                         const TVeskCADEntity* seed, bool sameLayer) {
  std::vector<const TVeskCADEntity*> out;
  const auto* list = Entities(drawing);
  if (!seed || !list || seed->Kind != cek_Polyline) return out;
  for (const auto& e : *list) {
    if (e.get() == seed || e->Kind != cek_Polyline) continue;
    // Both the colour index and the colour value must match the seed's.
    if (e->ColorIndex != seed->ColorIndex || e->Color != seed->Color) continue;
    if (sameLayer && e->Layer != seed->Layer) continue;
    out.push_back(e.get());
  }
  return out;
}

// At 25.4 mm per unit, a segment from (0, 0) to (1.5, 0) ends at x = 38.1 and is written as "0 0
// 38 0".
QStringList CADSegmentLines(const std::vector<const TVeskCADEntity*>& picked, double mmPerUnit) {
  QStringList lines;
  if (!std::isfinite(mmPerUnit) || mmPerUnit <= 0) return lines;
  for (const TVeskCADEntity* e : picked) {
    if (!e || e->Kind != cek_Polyline) continue;
    for (const QLineF& s : CADEntitySegments(*e)) {
      const QPointF a = s.p1() * mmPerUnit, b = s.p2() * mmPerUnit;
      // Tested after scaling, because length counts in millimetres: 0 to 0.3 units is nothing at a
      // factor of 1 but 300 mm at 1000.
      if (!HasLength(a, b)) continue;
      lines << Whole(a.x()) + QLatin1Char(' ') + Whole(a.y()) + QLatin1Char(' ') + Whole(b.x()) + QLatin1Char(' ') +
                   Whole(b.y());
    }
  }
  return lines;
}

QString CADSegmentsRefusal(const std::vector<const TVeskCADEntity*>& picked, double mmPerUnit,
                           const QString& fileName) {
  if (!std::isfinite(mmPerUnit) || mmPerUnit <= 0) return {};
  const auto name = [](const TVeskCADEntity& e) {
    QString what = e.Points.size() == 2 ? QStringLiteral("line") : QStringLiteral("polyline");
    // Handles are told in hexadecimal, as DXF files write them: 43 appears as 2B. A negative one
    // is left out.
    if (e.Handle >= 0) what += QStringLiteral(" %1").arg(QString::number(e.Handle, 16).toUpper());
    return QStringLiteral("the %1 on layer \"%2\"").arg(what, e.Layer.isEmpty() ? QStringLiteral("0") : e.Layer);
  };
  const auto mm = [](const QPointF& p) { return QStringLiteral("(%1, %2)").arg(Whole(p.x()), Whole(p.y())); };
  for (const TVeskCADEntity* e : picked) {
    if (!e || e->Kind != cek_Polyline) continue;
    for (const QLineF& s : CADEntitySegments(*e)) {
      const QPointF a = s.p1() * mmPerUnit, b = s.p2() * mmPerUnit;
      // Keeps the first reason found: an end out of range goes before an excessive length, and the
      // first end before the second.
      QString why;
      for (const QPointF& p : {a, b})
        if (why.isEmpty() && (std::fabs(p.x()) > kMaxImportCoordinate || std::fabs(p.y()) > kMaxImportCoordinate))
          why = QStringLiteral("ends at %1 mm, beyond the %2 mm the import holds")
                    .arg(mm(p))
                    .arg(kMaxImportCoordinate, 0, 'f', 0);
      const double length = std::hypot(b.x() - a.x(), b.y() - a.y());
      if (why.isEmpty() && length > kMaxImportSpanLength)
        why = QStringLiteral("runs %1 mm from %2 to %3 mm, longer than the %4 mm a plan's span holds")
                  .arg(length, 0, 'f', 0)
                  .arg(mm(a), mm(b))
                  .arg(kMaxImportSpanLength, 0, 'f', 0);
      if (!why.isEmpty())
        return QStringLiteral("The drawing file \"%1\" cannot be imported: %2 %3.")
            .arg(QFileInfo(fileName).fileName(), name(*e), why);
    }
  }
  // Lines of no length would leave the buffer empty.
  const TVeskCADEntity* first = nullptr;
  // Reached only when no segment broke a limit. One segment with a length is enough to accept the
  // picks; those without are dropped later by CADSegmentLines.
  for (const TVeskCADEntity* e : picked) {
    if (!e || e->Kind != cek_Polyline) continue;
    if (!first) first = e;
    for (const QLineF& s : CADEntitySegments(*e))
      if (HasLength(s.p1() * mmPerUnit, s.p2() * mmPerUnit)) return {};
  }
  if (!first) return {};
  const QString what = picked.size() > 1
                           ? QStringLiteral("none of the %1 picked lines has a length").arg(picked.size())
                           : name(*first) + QStringLiteral(" has no length");
  return QStringLiteral("The drawing file \"%1\" cannot be imported: %2 in plan, to the millimetre. The import "
                        "keeps the lines it holds.")
      .arg(QFileInfo(fileName).fileName(), what);
}

// Window y runs downward, hence the minus sign. In an 800 by 600 window at scale 2 with centre
// (100, 50), the point (110, 60) lands at (400 + 20, 300 - 20) = (420, 280).
QPointF TCADImportView::ToScreen(const QPointF& w) const {
  return {window.width() / 2 + scale * (w.x() - centre.x()), window.height() / 2 - scale * (w.y() - centre.y())};
}

// The inverse of ToScreen. A scale that is zero, negative or not a number gives the centre instead
// of a division.
QPointF TCADImportView::ToWorld(const QPointF& s) const {
  if (!(scale > 0)) return centre;
  return {centre.x() + (s.x() - window.width() / 2) / scale, centre.y() - (s.y() - window.height() / 2) / scale};
}

void TCADImportView::Fit(const QRectF& e) {
  // Only an empty rectangle at the origin counts as no extent; a single point elsewhere moves the
  // centre and keeps the scale.
  if (e.isNull() && e.width() == 0 && e.height() == 0 && e.topLeft().isNull()) return;
  centre = e.center();
  const double w = e.width(), h = e.height();
  const double sx = w > 0 ? window.width() * 0.95 / w : 0, sy = h > 0 ? window.height() * 0.95 / h : 0;
  // The smaller scale lets both directions fit: 100 by 50 units in 800 by 600 pixels give 7.6 and
  // 11.4, so 7.6 is used. A horizontal line has sy = 0, and the larger value then takes the scale
  // of its width.
  const double s = sx > 0 && sy > 0 ? std::min(sx, sy) : std::max(sx, sy);
  if (std::isfinite(s) && s > 0) scale = s;
}

// A drawing in metres has a factor of 1000, which at 254 dots per inch makes 10000 pixels per
// unit. Zero tells the caller that no usable scale came out.
double CADOneToOnePixelsPerUnit(double mmPerUnit, double dotsPerInch) {
  const double perUnit = mmPerUnit * dotsPerInch / 25.4;
  return std::isfinite(perUnit) && perUnit > 0 ? perUnit : 0;
}

QRectF FittedCADPrintRect(const QSizeF& drawing, const QRectF& page) {
  if (!(drawing.width() > 0) && !(drawing.height() > 0)) return {};
  QSizeF fitted = drawing;
  // A 200 by 100 drawing on a 1000 by 1000 page at the origin grows to 1000 by 500, and the
  // centring below puts its corner at (0, 250).
  fitted.scale(page.size(), Qt::KeepAspectRatio);
  return QRectF(page.center() - QPointF(fitted.width() / 2, fitted.height() / 2), fitted);
}
