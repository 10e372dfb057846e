#pragma once
// Parallel lines laid across a rectangle of a drawing plane at a fixed
// spacing and angle: the joists of a span group, or several items drawn at
// once. The lines step along the plane's Y axis (bottom-top directions) or
// X axis (left-right directions), not square to themselves.
#include <functional>

#include "VeskBracingSpanGroup.h"
#include "VeskGeometryTypes.h"

struct ParallelLayoutType {
  TPointF Origin;          // plane coordinates, mm
  double Spacing = 450;    // mm
  double Angle = 0;        // degrees
  DirectionTypeSet Direction = dt_BottomTop;
  bool FillIn = true;      // otherwise NumberOf lines per pass
  int NumberOf = 10;
  bool AddEndItem = false;  // one more line at the far edge
  double MinimumOffset = 10;  // mm: a gap below this gets no end line
};

// The group's layout fields.
ParallelLayoutType ParallelLayoutOf(const VeskBracingSpanGroupClass& group);

// Calls lay(from, to) for each line, in plane coordinates, from its left
// (or top) edge point to its right (or bottom) one. A spacing below 1 mm
// lays nothing: the stepping would not end.
void LayParallelLines(const TVeskRectF& region, const ParallelLayoutType& layout,
                      const std::function<void(const TPointF&, const TPointF&)>& lay);
