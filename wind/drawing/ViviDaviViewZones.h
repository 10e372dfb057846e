#pragma once
// The result annotations the end and side elevations share: the extents box
// the dimensions grow, the wind-direction labels, the rows of pressure zones
// under and over the structure, the internal-pressure symbol, and the
// selection of a bay view completed from the mark's bays.
#include <QString>
#include <utility>

#include "VeskObject.h"  // TColor

class ViviDaviBayClass;
class ViviDaviBayCollectionClass;
class ViviDaviCalculationDataClass;
class ViviDaviMemberClass;
class ViviDaviViewPainter;
struct ViviDaviSelectRec;

struct WindViewExtents {
  double maxY = 0, maxX = 0, minY = 0, minX = 0;
  void Widen(double x, double y) {
    minX = x < minX ? x : minX;
    maxX = x > maxX ? x : maxX;
    minY = y < minY ? y : minY;
    maxY = y > maxY ? y : maxY;
  }
  double midY() const { return (maxY + minY) / 2; }
};

// Where the zones of one direction lie across the elevation. Distances are
// laid off from the windward side: wall(d) = windwardWall + s d and
// edge(d) = nearEdge + s d.
struct WindZoneFrame {
  double windwardWall = 0, nearEdge = 0, farEdge = 0;
  double left = 0, right = 0;  // the roof edges
  double s = 1;
  double surface = 0;   // a zone ending here runs to the far edge
  double halfSpan = 0;  // the side-wall row runs from -halfSpan to halfSpan
  double roofTop = 0;   // the roof row until one is started: the overall height's top
  // A whole slope (negative end) of the windward and leeward roof.
  std::pair<double, double> windwardWhole, leewardWhole, crossWhole;
  // A whole crosswind zone runs from edge(from) to the far edge.
  bool crossWholeFromStart = false;
  // The leeward zones start at wall(from) even the first one (else the
  // first starts at edge(from) as the others kinds do).
  bool leewardFromWall = true;
  // The crosswind labels and arrows stand this much higher.
  double crossRaise = 0;
  // Crosswind zones widen maxY as the others do.
  bool crossWidens = false;
  // Out: the last roof row (the overall height's top without one).
  double lastRoofRow = 0;

  // A view across a building of the given span between the roof edges
  // left and right, the wind from the left or the right.
  static WindZoneFrame Across(bool fromLeft, double span, double left, double right, double roofTop) {
    WindZoneFrame z;
    z.windwardWall = fromLeft ? -span / 2 : span / 2;
    z.nearEdge = fromLeft ? left : right;
    z.farEdge = fromLeft ? right : left;
    z.left = left;
    z.right = right;
    z.s = fromLeft ? 1 : -1;
    z.surface = span;
    z.halfSpan = span / 2;
    z.roofTop = roofTop;
    return z;
  }
};

// "WW", "LW", the wind arrow and its text: the wind from the left (on wall
// A or D) or from the right.
void WindDirectionLabels(ViviDaviViewPainter& v, const WindViewExtents& e, bool fromLeft, const QString& windText);
// The side-wall, underfloor and roof rows of the direction's records; gives
// the last bottom row (the underfloor row when drawn, else the side-wall row).
double WindZoneRows(ViviDaviViewPainter& v, WindViewExtents& e, WindZoneFrame& z,
                    const ViviDaviCalculationDataClass& data);
void WindInternalPressureSymbol(ViviDaviViewPainter& v, double cx, double cy);
// The bays dotted from the last roof row down to the last bottom row, each
// at start + its distance, its name a text height above the top.
void WindBayLines(ViviDaviViewPainter& v, const ViviDaviBayCollectionClass& bays, TColor colour, double start,
                  double top, double bottom);
