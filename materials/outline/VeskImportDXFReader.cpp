/*
 * Turns the entities of a DXF drawing into straight segments, and those into nodes and spans of
 * the import container. As dxflib reports each entity, curves are cut into chords; the first
 * problem met is kept as the failure text and later segments are dropped. A polyline arrives as a
 * header followed by vertices, so its points wait until another entity or an end mark flushes
 * them. The container is cleared only after the reading, the failure check and the test for an
 * empty result have passed.
 */
#include "VeskImportDXFReader.h"

#include <dl_creationadapter.h>
#include <dl_dxf.h>

#include <cmath>
#include <vector>

#include <QFileInfo>
#include <QHash>

#include "VeskDXFGroupGuard.h"
#include "VeskImportFromCADData.h"
#include "VeskMaths.h"

namespace {

struct Segment {
  double x1, y1, x2, y2;
  QString layer;
};

// Collects straight segments; a bad number or too many segments marks the
// drawing refused and ignores the rest. A count dxflib would allocate for
// beyond the segment limit stops the reading at once.
class SegmentCollector : public DL_CreationAdapter {
 public:
  std::vector<Segment> segments;
  QString failure;

  // Thrown to stop dxflib before it allocates for a refused count.
  struct StopReading {};

  void processCodeValuePair(unsigned int code, const std::string& value) override {
    if (p_Counts.Accept(code, value)) return;
    Refuse(QStringLiteral("The drawing cannot be imported: one %1 declares %2 points, where 0 to %3 are taken.")
               .arg(p_Counts.entity(), p_Counts.declared())
               .arg(MaxImportSegments));
    // The message is set before the throw, because the reading function takes this stop for a
    // finished read and then reports the failure text.
    throw StopReading{};
  }

  void addLine(const DL_LineData& d) override {
    // Flushing sets p_SegmentLayer to the polyline's layer, so the entity's own layer has to be
    // set after it.
    FlushPolyline();
    p_SegmentLayer = EntityLayer();
    if (Usable({d.x1, d.y1, d.x2, d.y2})) Add(d.x1, d.y1, d.x2, d.y2);
  }
  void addArc(const DL_ArcData& d) override {
    FlushPolyline();
    p_SegmentLayer = EntityLayer();
    if (!Usable({d.cx, d.cy, d.radius, d.angle1, d.angle2}) || !UsableRadius(d.radius)) return;
    // An arc from 350 to 10 degrees gives a remainder of -340, lifted to a sweep of 20. Equal
    // angles give 0 and so a whole turn.
    double sweep = std::fmod(d.angle2 - d.angle1, 360.0);
    if (sweep <= 0) sweep += 360;
    AddArc(d.cx, d.cy, d.radius, d.angle1 * M_PI / 180, sweep * M_PI / 180);
  }
  void addCircle(const DL_CircleData& d) override {
    FlushPolyline();
    p_SegmentLayer = EntityLayer();
    if (!Usable({d.cx, d.cy, d.radius}) || !UsableRadius(d.radius)) return;
    AddArc(d.cx, d.cy, d.radius, 0, 2 * M_PI);
  }
  void addPolyline(const DL_PolylineData& d) override {
    FlushPolyline();
    p_InPolyline = true;
    p_Closed = (d.flags & 1) != 0;
    // The vertices are flushed when the next entity's layer is already read.
    p_PolylineLayer = EntityLayer();
  }
  void addVertex(const DL_VertexData& d) override {
    if (!p_InPolyline) return;
    if (!Usable({d.x, d.y, d.bulge})) return;
    // One vertex more than the segment limit is let in, as an open polyline of n vertices gives n
    // - 1 segments.
    if (int(p_Vertices.size()) > MaxImportSegments) return Refuse(TooMany());
    p_Vertices.push_back(d);
  }
  // Block definitions are not drawn where they stand: their entities are
  // left out.
  void addBlock(const DL_BlockData&) override {
    // The flush comes before the flag is set, so a polyline read ahead of the block is still kept.
    // endBlock flushes while the flag is still set, so the block's last polyline is dropped in
    // Add.
    FlushPolyline();
    p_InBlock = true;
  }
  void endBlock() override {
    FlushPolyline();
    p_InBlock = false;
  }
  void endSequence() override { FlushPolyline(); }
  void endSection() override { FlushPolyline(); }

  void FlushPolyline() {
    if (!p_InPolyline) return;
    p_InPolyline = false;
    const size_t n = p_Vertices.size();
    p_SegmentLayer = p_PolylineLayer;
    if (n >= 2) {
      // A closed polyline of 4 vertices gives 4 pieces, the last from vertex 3 back to 0 through
      // the modulo; an open one gives 3.
      const size_t pieces = p_Closed ? n : n - 1;
      for (size_t i = 0; i < pieces; ++i) AddBulged(p_Vertices[i], p_Vertices[(i + 1) % n]);
    }
    p_Vertices.clear();
  }

 private:
  static QString TooMany() {
    return QStringLiteral("The drawing holds more than %1 segments and cannot be imported.").arg(MaxImportSegments);
  }
  void Refuse(const QString& message) {
    if (failure.isEmpty()) failure = message;
  }
  bool Usable(std::initializer_list<double> values) {
    for (double v : values)
      if (!std::isfinite(v) || std::fabs(v) > MaxImportCoordinate) {
        Refuse(FarCoordinateMessage());
        return false;
      }
    return failure.isEmpty();
  }
  bool UsableRadius(double r) {
    if (r > 0) return true;
    Refuse(QStringLiteral("The drawing holds an arc or circle whose radius is not greater than 0."));
    return false;
  }
  void Add(double x1, double y1, double x2, double y2) {
    if (!failure.isEmpty() || p_InBlock) return;
    if (int(segments.size()) >= MaxImportSegments) return Refuse(TooMany());
    segments.push_back({x1, y1, x2, y2, p_SegmentLayer});
  }
  // Straight pieces of at most 10 degrees.
  void AddArc(double cx, double cy, double r, double start, double sweep) {
    // A sweep of 95 degrees gives ceil(9.5) = 10 pieces. The 1e-9 keeps a rounding error from
    // turning the 36 pieces of a full circle into 37, and the minimum of 1 covers tiny sweeps.
    const int n = std::max(1, int(std::ceil(std::fabs(sweep) / (10 * M_PI / 180) - 1e-9)));
    double px = cx + r * std::cos(start), py = cy + r * std::sin(start);
    for (int k = 1; k <= n; ++k) {
      const double a = start + sweep * k / n;
      const double x = cx + r * std::cos(a), y = cy + r * std::sin(a);
      // Each piece starts at the very numbers the last one ended on, so neighbours share one node
      // later.
      Add(px, py, x, y);
      px = x;
      py = y;
    }
  }
  // A polyline segment; a bulge (tan of a quarter of the included angle,
  // positive counter-clockwise) makes it an arc.
  void AddBulged(const DL_VertexData& a, const DL_VertexData& b) {
    const double chord = std::hypot(b.x - a.x, b.y - a.y);
    if (std::fabs(a.bulge) < 1e-9 || chord <= 0) return Add(a.x, a.y, b.x, b.y);
    // With bulge 1 from (0, 0) to (10, 0), theta is pi, r is 10 / 2 = 5 and h is about 0, so the
    // centre is (5, 0) and the arc runs counter-clockwise through (5, -5).
    const double theta = 4 * std::atan(a.bulge);
    const double r = chord / (2 * std::sin(std::fabs(theta) / 2));
    // Centre on the left of a-b for a counter-clockwise arc.
    const double mx = (a.x + b.x) / 2, my = (a.y + b.y) / 2;
    // Past half a turn the cosine is negative and moves the centre to the other side of the chord.
    const double h = r * std::cos(theta / 2) * (theta > 0 ? 1 : -1);
    const double ux = -(b.y - a.y) / chord, uy = (b.x - a.x) / chord;
    const double cx = mx + ux * h, cy = my + uy * h;
    // A bulge near a whole turn puts the centre and radius far beyond the
    // vertices: refused as any far coordinate is.
    if (!Usable({cx, cy, r})) return;
    AddArc(cx, cy, std::fabs(r), std::atan2(a.y - cy, a.x - cx), theta);
  }

  QString EntityLayer() { return QString::fromStdString(getAttributes().getLayer()); }

  TVeskDXFCountGuard p_Counts{MaxImportSegments};
  QString p_SegmentLayer;
  QString p_PolylineLayer;
  bool p_InBlock = false;
  bool p_InPolyline = false;
  bool p_Closed = false;
  std::vector<DL_VertexData> p_Vertices;
};

}  // namespace

QString FarCoordinateMessage() {
  return QStringLiteral("The drawing holds a coordinate that is not a number or lies beyond %1 mm.")
      .arg(MaxImportCoordinate, 0, 'f', 0);
}

void ReadImportDataFromCADFile(const QString& fileName, VeskImportFromCADDataClass& data, QStringList* spanLayers) {
  const QFileInfo info(fileName);
  if (info.suffix().compare(QStringLiteral("dxf"), Qt::CaseInsensitive) != 0)
    throw ECADImportError(
        QStringLiteral("Only DXF drawings can be imported: %1 is not a DXF file.").arg(info.fileName()));
  SegmentCollector collector;
  bool read = false;
  try {
    if (!ReadDXFFileGroups(fileName, collector))
      throw ECADImportError(QStringLiteral("The drawing %1 could not be opened.").arg(info.fileName()));
    collector.FlushPolyline();
    read = true;
  } catch (const SegmentCollector::StopReading&) {
    read = true;  // the collector says why
  } catch (const ECADImportError&) {
    throw;
  } catch (...) {
    read = false;
  }
  if (!read) throw ECADImportError(QStringLiteral("The drawing %1 is not a readable DXF file.").arg(info.fileName()));
  if (!collector.failure.isEmpty()) throw ECADImportError(collector.failure);

  std::vector<Segment> segments;
  // Nodes are matched by float coordinates, so a segment whose ends round to the same floats would
  // join a node to itself. Near 1000000 floats lie 0.0625 apart, and ends 0.01 apart can fall
  // together.
  for (const Segment& s : collector.segments)
    if (float(s.x1) != float(s.x2) || float(s.y1) != float(s.y2)) segments.push_back(s);
  if (segments.empty())
    throw ECADImportError(
        QStringLiteral("The drawing %1 holds no lines, polylines, arcs or circles to import.").arg(info.fileName()));

  data.Clear();
  if (spanLayers) spanLayers->clear();
  QHash<QPair<float, float>, VeskImportNodeClass*> nodes;
  auto node = [&](double x, double y) {
    const QPair<float, float> key{float(x), float(y)};
    if (VeskImportNodeClass* found = nodes.value(key)) return found;
    VeskImportNodeClass* created = data.AddNode(MakePoint3D(x, y, 0));
    nodes.insert(key, created);
    return created;
  };
  for (const Segment& s : segments) {
    data.AddSpan(node(s.x1, s.y1), node(s.x2, s.y2));
    // Appended in step with AddSpan, so entry i of the list, counted from 0, belongs to span i +
    // 1.
    if (spanLayers) spanLayers->append(s.layer);
  }
  data.SetModified();
}
