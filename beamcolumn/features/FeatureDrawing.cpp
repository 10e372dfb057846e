/*
 * Settles pen widths and line colours, tests for selection, turns points and paints outlines, as
 * free functions that keep no state of their own. FillBackgroundPatch leaves its pen and brush set
 * on the canvas, so a caller that needs the earlier ones holds a PenAndBrushKeeper around the
 * call.
 */
#include "FeatureDrawing.h"

#include <cmath>

#include "VeskMaths.h"

namespace feature_drawing {

int FeaturePenWidth(const TVeskDrawSettings& settings, int screenWidth) {
  if (!settings.PrintToPrinter) return screenWidth;
  return std::max(1, int(std::lround(settings.PixelsPerInch)));
}

TColor FeatureLineColour(const TVeskDrawSettings& settings, bool spanSelected) {
  return settings.DrawSelected && !settings.PrintToPrinter && spanSelected ? settings.SelectedColor : clBlack;
}

bool SpanShownSelected(const VeskObjectClass* span, const VeskObjectClass* selectedObject) {
  return span && (span == selectedObject || span->selected());
}

TPointF TurnAbout(const TPointF& p, const TPointF& origin, double angle) {
  const double c = CosDeg(angle), s = SinDeg(angle);
  const double dx = p.X - origin.X, dy = p.Y - origin.Y;
  return TPointF{float(origin.X + dx * c - dy * s), float(origin.Y + dx * s + dy * c)};
}

void FillBackgroundPatch(TVeskPaintBox& pb, const QList<TPointF>& points) {
  SetLinePen(pb, pb.color(), 1, psSolid);
  TVeskBrush brush = pb.canvas().brush();
  brush.Color = pb.color();
  brush.Style = bsSolid;
  pb.canvas().setBrush(brush);
  pb.DPolygon(points);
}

// A last index beyond the list stops at its final point; with three points, 0 and 2 draw two
// lines.
void DrawPolylinePart(TVeskPaintBox& pb, const QList<TPointF>& points, int first, int last) {
  for (int i = first; i < last && i + 1 < points.size(); ++i)
    pb.DDrawLine(points[i].X, points[i].Y, points[i + 1].X, points[i + 1].Y);
}

}  // namespace feature_drawing
