#pragma once
// Where the bars of one face of a longitudinal bar group go: rows along a
// straight line, columns up the sides of a rectangle, a ring on a circle.
// Plain geometry over the face and group settings; the bar data classes hand
// in their settings and present bars and place bars at the points returned.
// Points are whole millimetres, origin at the bottom-left corner of the
// section's bounding rectangle, y upwards.
#include "ReinforcementBarRules.h"

#include "VeskGeometryTypes.h"

#include <QList>
#include <cstdint>

// One face's layout settings and its present bars.
struct BarLayoutFace {
  std::int32_t barCount = 3;
  std::int32_t barDistance = 100;  // S0: between centres or clear
  BarPositionTypeSet positionType = bpt_EqualCenters;
  bool fitFullWidth = false;
  std::int32_t angle = 0;  // degrees, lines only
  double ownDiameter = 0;  // the face's own bar size, 0 without one
  QList<double> barDiameters;  // present bars in order, 0 without a size
  QList<TPoint> barPoints;     // their reference points

  // d_k (1-based): the k-th present bar's diameter, else the face's own.
  double SlotDiameter(int k) const;
  // a_k: half the slot diameter when S0 is the clear gap, else 0.
  double HalfSpacing(int k) const;
  // The largest slot diameter of 1 to barCount; 0 when barCount is 0 or less.
  double LargestSlotDiameter() const;
  int numberOfBars() const { return static_cast<int>(barPoints.size()); }
};

enum class BarLayoutPlacement : std::uint8_t { ReferencePoint, CoverPoints, CenterPoint };
enum class BarLayoutShape : std::uint8_t { Line, Rectangle, Circle };
enum class BarLayoutCorner : std::uint8_t { TopLeft, TopRight, BottomLeft, BottomRight };

// The group's placing and the section it lies in.
struct BarLayoutGroup {
  BarLayoutShape shape = BarLayoutShape::Rectangle;
  BarLayoutPlacement placement = BarLayoutPlacement::ReferencePoint;
  BarLayoutCorner startCorner = BarLayoutCorner::BottomLeft;
  TPoint referencePoint;
  TPoint coverPointBL;
  TPoint coverPointTR;
  double depth = 0;  // a circle's diameter
  double width = 0;
  double sectionWidth = 0;   // W
  double sectionHeight = 0;  // H
};

// The bars a layout keeps, in order; bendAngles only for a ring.
struct BarLayoutResult {
  QList<TPoint> points;
  QList<double> bendAngles;
  int count() const { return static_cast<int>(points.size()); }
};

// Nearest integer, halves to the even neighbour; clamped to 32 bits.
std::int32_t BarLayoutRound(double value);

// How many bars fit over a length with the given slot diameters (1-based
// callback), at most maxCount. The count ends for every input: equal centres
// need a positive spacing and equal distance S0 + d > 0 for each further bar;
// otherwise no bar after the first is counted.
template <class SlotDiameterOf>
int BarFitCount(double length, std::int32_t barDistance, BarPositionTypeSet positionType, int maxCount,
                SlotDiameterOf slotDiameter) {
  int count = 0;
  double p = 0;
  double c = 0;
  for (int k = 1; count < maxCount && p < length; ++k) {
    const double e = slotDiameter(k);
    if (k == 1) {
      c = e / 2;
    } else if (positionType == bpt_EqualCenters) {
      if (barDistance <= 0) break;
      c = c + barDistance;
    } else {
      if (barDistance + e <= 0) break;
      c = p + barDistance + e / 2;
    }
    p = c + e / 2;
    if (p <= length) ++count;
  }
  return count;
}

// Row along the bottom or top of a rectangle, or the single row of a line
// (bottom face, turned by its angle). topRow: the top row of a rectangle;
// left/right/bottom are the group's other faces (they move the top row of a
// rectangle placed by reference point).
BarLayoutResult LayoutBarRow(const BarLayoutGroup& group, const BarLayoutFace& face, bool topRow,
                             const BarLayoutFace& left, const BarLayoutFace& right, const BarLayoutFace& bottom);
// Length of the row of a line or rectangle between box corners dx by dy.
double BarRowLength(bool line, std::int32_t angle, double dx, double dy);
// Column up the left or right side of a rectangle between its top and bottom rows.
BarLayoutResult LayoutBarColumn(const BarLayoutGroup& group, const BarLayoutFace& face, bool rightColumn,
                                const BarLayoutFace& top, const BarLayoutFace& bottom);
// Ring of a circle: bar 1 at the top, then clockwise; the bend angle of each
// bar is its angle from the top in degrees.
BarLayoutResult LayoutBarRing(const BarLayoutGroup& group, const BarLayoutFace& face);
