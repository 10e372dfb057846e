#pragma once
// A paint box over a device that records what a drawing puts on it, turned
// back into world millimetres: each line and polyline with its pen, and each
// text with the world point of its baseline start and its turn.
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QTransform>
#include <cmath>
#include <vector>

#include "BracingPaintRecorder.h"
#include "BracingTestSupport.h"
#include "VeskPaintBox.h"

namespace bracing_test {

using DrawnPath = Polygon;

struct DrawnText {
  QString text;
  QPointF at;  // device pixels, after the painter's transform
  double angle = 0;  // degrees, anticlockwise on the page
  QColor pen;
};

// The plan recorder's lines and polygons, and the texts.
class ElevationEngine : public PolygonEngine {
 public:
  void drawTextItem(const QPointF& p, const QTextItem& item) override {
    const QTransform t = painter()->worldTransform();
    const QPointF along = t.map(QPointF(1, 0)) - t.map(QPointF(0, 0));
    texts.push_back(DrawnText{item.text(), t.map(p), -std::atan2(along.y(), along.x()) * 180 / M_PI,
                              painter()->pen().color()});
  }
  std::vector<DrawnText> texts;
};

// The plan recorder's device, 2000 pixels square, drawing into the engine
// that keeps the texts too.
class ElevationDevice : public PolygonDevice {
 public:
  QPaintEngine* paintEngine() const override { return &engine; }
  mutable ElevationEngine engine;

 protected:
  int metric(PaintDeviceMetric m) const override {
    return m == PdmWidth || m == PdmHeight ? 2000 : PolygonDevice::metric(m);
  }
};

// A box of 2000 x 2000 pixels showing the world rectangle; the drawing runs
// on it and what it drew is kept.
struct ElevationRecord {
  ElevationDevice device;
  TVeskPaintBox box;
  template <class Paint>
  void Run(const TVeskRectF& world, Paint paint) {
    EnsureGui();
    box.SetBounds(0, 0, 2000, 2000);
    box.setWorldRect(world);
    QPainter painter(&device);
    box.baseCanvas().Attach(&painter);
    paint(box);
    box.baseCanvas().Detach();
    painter.end();
  }
  QPointF World(const QPointF& pixel) const { return box.CanvasToWorld(pixel.x(), pixel.y()); }
  // Texts equal to the given one.
  std::vector<DrawnText> Texts(const QString& text) const {
    std::vector<DrawnText> found;
    for (const DrawnText& t : device.engine.texts)
      if (t.text == text) found.push_back(t);
    return found;
  }
  // Two-point lines whose world ends are vertical at x (within tol mm).
  std::vector<DrawnPath> VerticalLinesAt(double x, double tol) const {
    std::vector<DrawnPath> found;
    for (const DrawnPath& p : device.engine.polygons) {
      if (p.points.size() != 2) continue;
      const QPointF a = World(p.points[0]), b = World(p.points[1]);
      if (std::fabs(a.x() - x) < tol && std::fabs(b.x() - x) < tol && std::fabs(a.y() - b.y()) > tol)
        found.push_back(p);
    }
    return found;
  }
};

}  // namespace bracing_test
