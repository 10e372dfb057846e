#pragma once
// Pens, colours and outlines the cut features (copes, notches) share on
// the member elevation: lines black or in the selection colour, widths
// that follow the printer's resolution, a background patch that hides the
// member's edge where it is cut away.
#include <QList>

#include "VeskGeometryTypes.h"
#include "VeskPaintBox.h"
#include "VeskSelectableObject.h"

namespace feature_drawing {

// The printer's resolution rounded when printing, else the screen width.
int FeaturePenWidth(const TVeskDrawSettings& settings, int screenWidth);
// The selection colour for a part of a selected span on screen, else black.
TColor FeatureLineColour(const TVeskDrawSettings& settings, bool spanSelected);
// The span is the selected object, or is marked selected.
bool SpanShownSelected(const VeskObjectClass* span, const VeskObjectClass* selectedObject);
// The point turned about the origin by the angle (degrees).
TPointF TurnAbout(const TPointF& p, const TPointF& origin, double angle);
// Filled and outlined in the paint box's own colour.
void FillBackgroundPatch(TVeskPaintBox& pb, const QList<TPointF>& points);
// Lines between consecutive points first .. last (indexes into points).
void DrawPolylinePart(TVeskPaintBox& pb, const QList<TPointF>& points, int first, int last);

// Keeps the canvas pen and brush and puts them back.
class PenAndBrushKeeper {
 public:
  explicit PenAndBrushKeeper(TVeskPaintBox& pb) : p_Canvas(pb.canvas()), p_Pen(p_Canvas.pen()), p_Brush(p_Canvas.brush()) {}
  ~PenAndBrushKeeper() {
    p_Canvas.setPen(p_Pen);
    p_Canvas.setBrush(p_Brush);
  }
  PenAndBrushKeeper(const PenAndBrushKeeper&) = delete;
  PenAndBrushKeeper& operator=(const PenAndBrushKeeper&) = delete;

 private:
  TVeskCanvas& p_Canvas;
  TVeskPen p_Pen;
  TVeskBrush p_Brush;
};

inline void SetLinePen(TVeskPaintBox& pb, TColor colour, int width, TPenStyle style) {
  TVeskPen pen = pb.canvas().pen();
  pen.Color = colour;
  pen.Width = width;
  pen.Style = style;
  pb.canvas().setPen(pen);
}

}  // namespace feature_drawing
