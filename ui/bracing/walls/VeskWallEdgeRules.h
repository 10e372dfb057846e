#pragma once
// The rules of a wall edge's two end heights and of its break points, apart
// from the widgets: the limits of the edge kind, the cells' messages, what
// the points editor enables, the check at OK, and the edge's snapshot that
// Cancel puts back.
#include <QString>

#include "VeskStream.h"
#include "VeskNumberEntry.h"

class VeskBracingWallDataClass;
class VeskBracingWallEdgeClass;

// mm: a top edge 0 to 10000, a bottom edge -10000 to 0.
int WallEdgeLowestHeight(bool isTopEdge);
int WallEdgeHighestHeight(bool isTopEdge);
// The "Left height" and "Right height" spins and a point's Y cell.
TVeskNumberRule WallEdgeHeightRule(bool isTopEdge);
// A point's X cell: a whole number not below 0.
TVeskNumberRule WallPointPositionRule();

// A change of the edge's heights from its frame. A height that differs is
// set, the wall's studs follow and, in multiple mode, its mark is set
// (wep_RightHeight for the start, wep_LeftHeight for the end); true when
// the edge changed.
bool SetWallEdgeHeight(VeskBracingWallDataClass& wall, VeskBracingWallEdgeClass& edge, bool start, int value,
                       bool multiple);

// The edge's points as the dialog opened on them.
class VeskWallEdgeSnapshot {
 public:
  explicit VeskWallEdgeSnapshot(VeskBracingWallEdgeClass* edge);
  void Restore();

 private:
  VeskBracingWallEdgeClass* p_Edge = nullptr;
  VeskMemoryStream p_Stream;
};

// "Copy" and "Delete" need a row holding a point, "Sort" two points.
bool WallPointCanCopy(const VeskBracingWallEdgeClass* edge, int row);  // 0-based row
bool WallPointCanSort(const VeskBracingWallEdgeClass* edge);
// The delete question with the settings' prompt line.
QString WallPointDeleteQuestion();
// OK: the points' message on a wall of the length, empty when they stand.
QString WallEdgePointsMessage(const VeskBracingWallEdgeClass& edge, int wallLength);
