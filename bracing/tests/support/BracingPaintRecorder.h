#pragma once
// A paint device that records each polygon and polyline drawn on it with
// the pen and brush it was drawn with, for tests of the plan's drawing.
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <vector>

#include "BracingTestSupport.h"
#include "VeskPaintBox.h"

namespace bracing_test {

struct Polygon {
  std::vector<QPointF> points;
  QColor pen;
  QColor brush;
  Qt::BrushStyle brushStyle;
  qreal penWidth = 0;
  Qt::PenStyle penStyle = Qt::SolidLine;
};

class PolygonEngine : public QPaintEngine {
 public:
  PolygonEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
  bool begin(QPaintDevice*) override { return true; }
  bool end() override { return true; }
  void updateState(const QPaintEngineState&) override {}
  void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
  Type type() const override { return QPaintEngine::User; }
  void drawPolygon(const QPointF* p, int n, PolygonDrawMode) override { Record(std::vector<QPointF>(p, p + n)); }
  void drawPolygon(const QPoint* p, int n, PolygonDrawMode) override {
    std::vector<QPointF> points;
    for (int i = 0; i < n; ++i) points.emplace_back(p[i]);
    Record(std::move(points));
  }
  void drawLines(const QLineF* lines, int n) override {
    for (int i = 0; i < n; ++i) Record({lines[i].p1(), lines[i].p2()});
  }
  void drawLines(const QLine* lines, int n) override {
    for (int i = 0; i < n; ++i) Record({QPointF(lines[i].p1()), QPointF(lines[i].p2())});
  }
  std::vector<Polygon> polygons;

 private:
  void Record(std::vector<QPointF> points) {
    const QPen& pen = painter()->pen();
    polygons.push_back(Polygon{std::move(points), pen.color(), painter()->brush().color(), painter()->brush().style(),
                               pen.widthF(), pen.style()});
  }
};

template <class Engine>
class RecordingDeviceOf : public QPaintDevice {
 public:
  QPaintEngine* paintEngine() const override { return &engine; }
  mutable Engine engine;

 protected:
  int metric(PaintDeviceMetric m) const override {
    switch (m) {
      case PdmWidth:
      case PdmHeight: return 1000;
      case PdmDpiX:
      case PdmDpiY:
      case PdmPhysicalDpiX:
      case PdmPhysicalDpiY: return 96;
      case PdmDevicePixelRatio: return 1;
      case PdmDevicePixelRatioScaled: return int(QPaintDevice::devicePixelRatioFScale());
      case PdmDepth: return 32;
      default: return 1000;
    }
  }
};
using PolygonDevice = RecordingDeviceOf<PolygonEngine>;

// 1000 x 1000 pixels on the world square -500..500 mm (the box keeps a
// margin: 0.94 pixel a mm about the centre). The floor plane shows a global
// (x, y, z) at plan (x, -z).
struct Recorded {
  PolygonDevice device;
  TVeskPaintBox box;
  QPointF Pixel(double x, double y) const {
    const TPoint p = box.WorldToCanvas(x, y);
    return QPointF(p.X, p.Y);
  }
  std::vector<Polygon> Lines() const {
    std::vector<Polygon> lines;
    for (const Polygon& p : device.engine.polygons)
      if (p.points.size() == 2) lines.push_back(p);
    return lines;
  }
  std::vector<Polygon> Discs() const {
    std::vector<Polygon> discs;
    for (const Polygon& p : device.engine.polygons)
      if (p.points.size() > 2) discs.push_back(p);
    return discs;
  }
};

// A larger half width shows a larger square about the origin. Any record
// with a device and a box over it will do.
template <class Recording, class Paint>
void Record(Recording& d, Paint paint, float half = 500) {
  EnsureGui();
  d.box.SetBounds(0, 0, 1000, 1000);
  d.box.setWorldRect(TVeskRectF{-half, half, half, -half});
  QPainter painter(&d.device);
  d.box.baseCanvas().Attach(&painter);
  paint(d.box);
  d.box.baseCanvas().Detach();
  painter.end();
}

}  // namespace bracing_test
