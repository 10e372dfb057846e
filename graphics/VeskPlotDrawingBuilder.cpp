/*
 * Gathers a plot reader's output into the first layout of the drawing, which must already exist.
 * Entities and their points go through one running count, and the first failure sticks: from then
 * on the checks answer false and nothing more is added. Finish comes last and can itself fail, so
 * the error is read after it.
 */
#include "VeskPlotDrawingBuilder.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "VeskColor.h"

TVeskPlotDrawingBuilder::TVeskPlotDrawingBuilder(TVeskCADDrawing& drawing, const TVeskCADCurveParts& parts)
    : p_Drawing(drawing), p_CircleParts(std::clamp(parts.circle, TVeskCADCurveParts::kMin, TVeskCADCurveParts::kMax)),
      p_SplineParts(std::clamp(parts.spline, TVeskCADCurveParts::kMin, TVeskCADCurveParts::kMax)) {}

bool TVeskPlotDrawingBuilder::Fail(const QString& why) {
  if (p_Error.isEmpty()) p_Error = why;
  return false;
}

bool TVeskPlotDrawingBuilder::Number(double v, double limit) {
  if (failed()) return false;
  if (std::isfinite(v) && std::fabs(v) <= limit) return true;
  return Fail(QStringLiteral("it holds a number out of range (%1)").arg(v));
}

bool TVeskPlotDrawingBuilder::Count(qint64 n) {
  if (failed()) return false;
  p_Count += n;
  if (p_Count <= CADMaxEntities) return true;
  return Fail(QStringLiteral("it holds more than %1 entities and points").arg(CADMaxEntities));
}

TVeskCADEntity* TVeskPlotDrawingBuilder::Add(TVeskCADEntityKind kind, const QString& layer, const QColor& colour) {
  if (!Count()) return nullptr;
  // The first entity on a layer sets the layer's colour; later ones keep their own without
  // changing it.
  if (!p_Drawing.FindLayer(layer)) {
    auto l = std::make_unique<TVeskCADLayer>();
    l->Name = layer;
    l->Color = QColorToTColor(colour);
    l->ColorIndex = colour == Qt::black ? 7 : 0;
    p_Drawing.layers.push_back(std::move(l));
  }
  auto e = std::make_unique<TVeskCADEntity>();
  e->Kind = kind;
  e->Layer = layer;
  if (colour == Qt::black) {
    e->ColorIndex = 7;
  } else {
    e->TrueColor = true;
    e->Color = QColorToTColor(colour);
    e->ColorIndex = NearestCADColorIndex(e->Color);
  }
  // The layout owns the entity; the caller only borrows this pointer to add points.
  TVeskCADEntity* added = e.get();
  p_Drawing.layouts.front()->Entities.push_back(std::move(e));
  return added;
}

bool TVeskPlotDrawingBuilder::Append(TVeskCADEntity* e, const QPointF& p) {
  // A null from Add ends here, so callers can pass its result on unchecked.
  if (!e || !Point(p) || !Count()) return false;
  e->Points.append(p);
  return true;
}

bool TVeskPlotDrawingBuilder::AppendArc(TVeskCADEntity* e, const QPointF& centre, double radius, double start,
                                        double sweep) {
  if (!Point(centre) || !Number(radius) || !Number(start) || !Number(sweep)) return false;
  // With 64 parts to a turn, a quarter turn takes 16; the 1e-9 keeps rounding noise from making it
  // 17. A zero sweep still gives one part.
  const int parts = std::max(1, int(std::ceil(std::fabs(sweep) / (2 * std::numbers::pi) * p_CircleParts - 1e-9)));
  for (int i = 1; i <= parts; ++i) {
    const double a = start + sweep * i / parts;
    if (!Append(e, centre + QPointF(std::cos(a), std::sin(a)) * radius)) return false;
  }
  return true;
}

// The first point is not repeated at the end, and nothing is checked or counted here.
QList<QPointF> TVeskPlotDrawingBuilder::CirclePoints(const QPointF& centre, double radius) const {
  QList<QPointF> points;
  for (int i = 0; i < p_CircleParts; ++i) {
    const double a = 2 * std::numbers::pi * i / p_CircleParts;
    points.append(centre + QPointF(std::cos(a), std::sin(a)) * radius);
  }
  return points;
}

void TVeskPlotDrawingBuilder::NotDrawn(const QString& kind) {
  // The set drops duplicates, and its cap bounds the list however many kinds a file holds.
  if (p_NotDrawn.size() < 64) p_NotDrawn.insert(kind);
}

void TVeskPlotDrawingBuilder::Finish() {
  p_Drawing.notDrawn = QStringList(p_NotDrawn.begin(), p_NotDrawn.end());
  // A plot weighs what drawing it costs as a DXF file's layouts do: a fill
  // or a text repeated over the sheet costs its pixels each time.
  if (!failed() && CADLayoutWork(p_Drawing, 0) > CADMaxWork) Fail(CADTooMuchWorkReason());
}
