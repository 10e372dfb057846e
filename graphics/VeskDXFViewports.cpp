#include "VeskDXFViewports.h"

namespace {

// A point of two groups only (the view's centre, snap and grid are 2D).
void XY(DL_WriterA& dw, int gc, double x, double y) {
  dw.dxfReal(gc, x);
  dw.dxfReal(gc + 10, y);
}

// The groups every viewport has beside its view: snap and grid (the
// defaults of the DXF reference), the lens, no clipping planes, the world
// as its coordinate system.
void ViewportDefaults(DL_WriterA& dw) {
  XY(dw, 13, 0, 0);
  XY(dw, 14, 10, 10);
  XY(dw, 15, 10, 10);
}

void ViewportTail(DL_WriterA& dw) {
  dw.dxfString(1, "");
  dw.dxfInt(281, 0);
  dw.dxfInt(71, 1);
  dw.dxfInt(74, 0);
  dw.coord(110, 0, 0, 0);
  dw.coord(111, 1, 0, 0);
  dw.coord(112, 0, 1, 0);
  dw.dxfInt(79, 0);
  dw.dxfReal(146, 0);
}

}  // namespace

void WriteDXFPaperViewport(DL_WriterA& dw, const QRectF& box) {
  const QRectF r = box.isValid() && box.width() > 0 && box.height() > 0 ? box : QRectF(0, 0, 420, 297);
  dw.entity("VIEWPORT");
  dw.dxfString(100, "AcDbEntity");
  dw.dxfInt(67, 1);
  dw.dxfString(8, "0");
  dw.dxfString(100, "AcDbViewport");
  dw.coord(10, r.center().x(), r.center().y(), 0);
  dw.dxfReal(40, r.width());
  dw.dxfReal(41, r.height());
  dw.dxfInt(68, 1);
  dw.dxfInt(69, 1);
  XY(dw, 12, r.center().x(), r.center().y());
  ViewportDefaults(dw);
  dw.coord(16, 0, 0, 1);
  dw.coord(17, 0, 0, 0);
  dw.dxfReal(42, 50);
  dw.dxfReal(43, 0);
  dw.dxfReal(44, 0);
  dw.dxfReal(45, r.height());
  dw.dxfReal(50, 0);
  dw.dxfReal(51, 0);
  dw.dxfInt(72, 1000);
  dw.dxfInt(90, 32768);
  ViewportTail(dw);
}

void WriteDXFViewport(DL_WriterA& dw, const TVeskCADEntity& e, const DL_Attributes& attributes, int id,
                      const std::map<QString, unsigned long>& layerHandles, unsigned long boundary) {
  if (e.Points.size() != 3) return;
  const QRectF r = QRectF(e.Points[0], e.Points[1]).normalized();
  const TVeskCADViewportView* v = e.View.get();
  dw.entity("VIEWPORT");
  dw.dxfString(100, "AcDbEntity");
  dw.dxfInt(67, 1);
  dw.entityAttributes(attributes);
  dw.dxfString(100, "AcDbViewport");
  dw.coord(10, r.center().x(), r.center().y(), 0);
  dw.dxfReal(40, r.width());
  dw.dxfReal(41, r.height());
  dw.dxfInt(68, id);  // on, stacked in the order written
  dw.dxfInt(69, id);
  // The view's centre in its own coordinates: in plan, the model's point
  // at the centre less the target's.
  const QPointF centre = v && !v->IsPlan() ? v->centre : e.Points[2] - (v ? QPointF(v->target[0], v->target[1]) : QPointF());
  XY(dw, 12, centre.x(), centre.y());
  ViewportDefaults(dw);
  const std::array<double, 3> direction = v ? v->direction : std::array<double, 3>{0, 0, 1};
  const std::array<double, 3> target = v ? v->target : std::array<double, 3>{0, 0, 0};
  dw.coord(16, direction[0], direction[1], direction[2]);
  dw.coord(17, target[0], target[1], target[2]);
  dw.dxfReal(42, 50);
  dw.dxfReal(43, 0);
  dw.dxfReal(44, 0);
  dw.dxfReal(45, e.Height);
  dw.dxfReal(50, 0);
  dw.dxfReal(51, e.Angle);
  dw.dxfInt(72, 1000);
  if (v)
    for (const QString& layer : v->frozenLayers)
      if (const auto it = layerHandles.find(layer); it != layerHandles.end()) dw.dxfHex(331, int(it->second));
  // On (32768), its own boundary (65536).
  dw.dxfInt(90, 32768 | (boundary ? 65536 : 0));
  if (boundary) dw.dxfHex(340, int(boundary));
  ViewportTail(dw);
}
