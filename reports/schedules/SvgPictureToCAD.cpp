/*
 * Paints a picture file through Qt onto a paint device whose engine records outlines in the CAD
 * data instead of drawing pixels. The painter sends state changes first, which the engine keeps as
 * pen, brush and transform, and then shapes, which it flattens and emits with that state.
 */
#include "SvgPictureToCAD.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

#include "VeskCADData.h"
#include "VeskColor.h"
#include "VeskPaintBox.h"

namespace {

// Turns every painted outline into CAD entities: strokes become lines,
// filled shapes filled outlines. Raster parts of the picture draw nothing.
class CADCollectingEngine : public QPaintEngine {
 public:
  // Claiming all features keeps QPainter from emulating some of them itself, for instance by
  // painting through a raster image, which would arrive here as a pixmap.
  explicit CADCollectingEngine(VeskCADDataClass& cad) : QPaintEngine(QPaintEngine::AllFeatures), p_CAD(cad) {}

  bool begin(QPaintDevice*) override { return true; }
  bool end() override { return true; }
  Type type() const override { return QPaintEngine::User; }

  void updateState(const QPaintEngineState& state) override {
    // Qt flags just the parts that changed, so the others must keep their earlier values.
    if (state.state() & DirtyPen) p_Pen = state.pen();
    if (state.state() & DirtyBrush) p_Brush = state.brush();
    if (state.state() & DirtyTransform) p_Transform = state.transform();
  }

  void drawPath(const QPainterPath& path) override {
    // Flattens curves into points and applies the transform, so the coordinates below are already
    // device pixels.
    const QList<QPolygonF> outlines = path.toSubpathPolygons(p_Transform);
    // The fill goes out before the stroke, as in painting. Gradients and patterns are reduced to
    // the brush's colour.
    if (p_Brush.style() != Qt::NoBrush) {
      Use(p_Brush.color(), 1);
      for (const QPolygonF& outline : outlines)
        if (outline.size() >= 3 && Finite(outline)) p_CAD.AddPolygon(p_Canvas, QList<QPointF>(outline));
    }
    if (p_Pen.style() == Qt::NoPen) return;
    // A cosmetic or hairline pen is one pixel wide on the page too.
    const double scale = std::sqrt(std::abs(p_Transform.determinant()));
    const double width = p_Pen.widthF() * (p_Pen.isCosmetic() ? 1 : scale);
    Use(p_Pen.color(), std::isfinite(width) ? std::max(1, int(std::lround(width))) : 1);
    for (const QPolygonF& outline : outlines) {
      if (!Finite(outline)) continue;
      for (qsizetype i = 1; i < outline.size(); ++i) p_CAD.AddLine(p_Canvas, outline[i - 1], outline[i]);
    }
  }

  void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override {
    if (count < 2) return;
    QPainterPath path(points[0]);
    for (int i = 1; i < count; ++i) path.lineTo(points[i]);
    if (mode != PolylineMode) path.closeSubpath();
    // drawPath fills whenever a brush is set, so an open polyline needs it taken away for the call
    // and put back after.
    const QBrush keep = p_Brush;
    if (mode == PolylineMode) p_Brush = Qt::NoBrush;
    drawPath(path);
    p_Brush = keep;
  }

  void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}

 private:
  static bool Finite(const QPolygonF& outline) {
    for (const QPointF& p : outline)
      if (!std::isfinite(p.x()) || !std::isfinite(p.y())) return false;
    return true;
  }
  // The canvas merely carries the pen that AddPolygon and AddLine are given along with the points.
  void Use(const QColor& colour, int width) {
    TVeskPen pen;
    pen.Color = QColorToTColor(colour);
    pen.Width = width;
    p_Canvas.setPen(pen);
  }

  VeskCADDataClass& p_CAD;
  TVeskCanvas p_Canvas;
  QPen p_Pen;
  QBrush p_Brush;
  QTransform p_Transform;
};

class CADCollectingDevice : public QPaintDevice {
 public:
  CADCollectingDevice(VeskCADDataClass& cad, int width, int height) : p_Engine(cad), p_Width(width), p_Height(height) {}
  QPaintEngine* paintEngine() const override { return &p_Engine; }

 protected:
  int metric(PaintDeviceMetric metric) const override {
    switch (metric) {
      case PdmWidth: return p_Width;
      case PdmHeight: return p_Height;
      case PdmDpiX:
      case PdmDpiY:
      case PdmPhysicalDpiX:
      case PdmPhysicalDpiY: return 96;
      case PdmDepth: return 32;
      case PdmDevicePixelRatio: return 1;
      case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
      default: return QPaintDevice::metric(metric);
    }
  }

 private:
  // Mutable because paintEngine is const but has to return a pointer the painter can change.
  mutable CADCollectingEngine p_Engine;
  int p_Width, p_Height;
};

}  // namespace

void PlaceSvgPictureInCAD(VeskCADDataClass& cad, const TRect& rect, const QString& fileName) {
  // The device reaches from the canvas origin to the rectangle's far corner, so the picture keeps
  // its place on the page: a right edge of 299 gives a width of 300.
  CADCollectingDevice device(cad, std::max(1, rect.Right + 1), std::max(1, rect.Bottom + 1));
  QPainter painter(&device);
  TVeskCanvas canvas;
  canvas.Attach(&painter);
  DrawPictureFile(canvas, rect, fileName);
  // The canvas lets go of the painter first; the painter then ends before the device, as locals
  // are destroyed in reverse order.
  canvas.Detach();
}
