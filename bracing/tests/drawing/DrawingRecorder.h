#pragma once
// A paint device that records the polygons, polylines and texts drawn on it
// (with pen, brush, place and turn), and a paint box over it.
#include <QPainter>
#include <QTextItem>
#include <cmath>
#include <vector>

#include "BracingPaintRecorder.h"

namespace drawing_test {

struct TextRun {
  QString text;
  QColor colour;
  QPointF at;    // device pixels
  double angle;  // degrees, counter-clockwise on the plan, 0 to 360
};

class DrawingEngine : public bracing_test::PolygonEngine {
 public:
  void drawTextItem(const QPointF& p, const QTextItem& item) override {
    const QTransform t = painter()->transform();
    double a = -std::atan2(t.m12(), t.m11()) * 180 / M_PI;
    while (a < -1e-6) a += 360;
    texts.push_back(TextRun{item.text(), painter()->pen().color(), t.map(p), a});
  }
  // The number boxes' rounded rectangles are not recorded.
  void drawPath(const QPainterPath&) override {}
  std::vector<TextRun> texts;
};

using DrawingDevice = bracing_test::RecordingDeviceOf<DrawingEngine>;

// 1000 x 1000 pixels over the world square -half..half mm.
struct PlanRecording {
  DrawingDevice device;
  TVeskPaintBox box;
  QPointF World(const QPointF& pixel) const { return box.CanvasToWorld(pixel.x(), pixel.y()); }
  const std::vector<bracing_test::Polygon>& Shapes() const { return device.engine.polygons; }
  const std::vector<TextRun>& Texts() const { return device.engine.texts; }
  // Clickable at the world point in the list: the ID hit, else -1.
  int ClickedAt(int list, double x, double y) const {
    const ClickListClass* l = box.GetClickList(list);
    if (!l) return -1;
    const TPoint p = box.WorldToCanvas(x, y);
    const int hit = l->clicked(p.X, p.Y);
    return hit > 0 ? box.ClickedID(list, hit) : -1;
  }
  int Clicks(int list) const {
    const ClickListClass* l = box.GetClickList(list);
    return l ? l->count() : 0;
  }
};

template <class Paint>
void Draw(PlanRecording& d, Paint paint, float half = 500) {
  bracing_test::Record(d, paint, half);
}

}  // namespace drawing_test
