/*
 * Sets the limits and messages for wall edge heights and break points, applies a new end height to
 * a wall, and keeps a streamed copy of an edge for Cancel. The height limits depend on the edge
 * kind, and the message is built from the same limits, so the two agree.
 */
#include "VeskWallEdgeRules.h"

#include "VeskBracingWallData.h"
#include "VeskBracingWallEdge.h"
#include "VeskWallEditRules.h"

int WallEdgeLowestHeight(bool isTopEdge) { return isTopEdge ? 0 : -10000; }
int WallEdgeHighestHeight(bool isTopEdge) { return isTopEdge ? 10000 : 0; }

// 0 is a limit for both kinds: 2400 fits only a top edge, -300 only a bottom edge.
TVeskNumberRule WallEdgeHeightRule(bool isTopEdge) {
  TVeskNumberRule rule;
  rule.low = WallEdgeLowestHeight(isTopEdge);
  rule.high = WallEdgeHighestHeight(isTopEdge);
  rule.whole = true;
  rule.message = VeskBoundsMessage(QStringLiteral("The value entered must be between "), rule.low, rule.high);
  return rule;
}

TVeskNumberRule WallPointPositionRule() {
  TVeskNumberRule rule;
  rule.low = 0;
  // The largest 32-bit integer, so an accepted position fits an int.
  rule.high = 2147483647.0;
  rule.whole = true;
  rule.message = QStringLiteral("The value entered must be greater than 0.");
  return rule;
}

bool SetWallEdgeHeight(VeskBracingWallDataClass& wall, VeskBracingWallEdgeClass& edge, bool start, int value,
                       bool multiple) {
  const int stored = start ? edge.startHeight() : edge.endHeight();
  // Entering the stored height again sets no mark and spares the recalculation.
  if (value == stored) return false;
  if (start)
    edge.setStartHeight(value);
  else
    edge.setEndHeight(value);
  if (multiple) wall.SetDataChanged(start ? 7 : 8, true);
  // Comes after the setter, since the studs must be worked out from the new height.
  wall.RecalculateAllStuds();
  return true;
}

VeskWallEdgeSnapshot::VeskWallEdgeSnapshot(VeskBracingWallEdgeClass* edge) : p_Edge(edge) {
  // Without an edge the stream stays empty, and Restore tests the same pointer.
  if (p_Edge) p_Edge->SaveIt(p_Stream);
}

void VeskWallEdgeSnapshot::Restore() {
  if (p_Edge) p_Edge->RestoreItUndoRedo(p_Stream);
}

bool WallPointCanCopy(const VeskBracingWallEdgeClass* edge, int row) {
  return edge && row >= 0 && row < edge->numberOfPoints();
}

bool WallPointCanSort(const VeskBracingWallEdgeClass* edge) { return edge && edge->numberOfPoints() > 1; }

QString WallPointDeleteQuestion() { return WallEditDeleteQuestion(QStringLiteral("the selected point?")); }

QString WallEdgePointsMessage(const VeskBracingWallEdgeClass& edge, int wallLength) {
  return edge.PointsMessage(wallLength);
}
