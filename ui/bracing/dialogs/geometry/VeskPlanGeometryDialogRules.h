#pragma once
// What the translate and extend dialogs compute, without a window: the
// offset a plane translation moves by (typed magnitudes signed by the
// direction buttons, or a distance square to the object's line on its
// left or right), and the new ends of an object lengthened at each end.
#include <QPointF>

#include "VeskGeometryTypes.h"

struct VeskTranslateEntries {
  // The object's ends on the plane.
  QPointF start, end;
  // What X and Y show, as magnitudes; "Left" and "Down" negate them.
  double x = 0, y = 0;
  bool left = false, down = false;
  // "Move perpendicular": "Distance" square to the line, to its left with
  // "Left" (from start to end), else to its right.
  bool perpendicular = false;
  double distance = 0;
};
// The plane vector the object moves by; 0 for an object of no length moved
// perpendicular.
QPointF TranslateOffset(const VeskTranslateEntries& e);

struct VeskExtendedEnds {
  TPoint3D start, end;
  // The 3D distance between the new ends.
  double length = 0;
  // The global moves of the start and the end.
  TPoint3D offsetI, offsetJ;
};
// The line from start to end lengthened by dStart before its start and
// dEnd past its end (negative shortens), measured on the length shown
// (whole millimetres); an object of no length keeps its ends.
VeskExtendedEnds ExtendEnds(const TPoint3D& start, const TPoint3D& end, double shownLength, double dStart,
                            double dEnd);
