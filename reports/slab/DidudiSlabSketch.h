#pragma once
// The dimensioned section sketch of a composite slab below its calculation
// text: the slab across its supports with the bottom and top mesh, the top
// bars over the internal supports with their extent and labels, the support
// symbols, the span dimensions and two description lines. The spans are cut
// short: each end keeps 0.4 L and each internal support 0.8 L, with gaps of
// 0.1 L, so the sketch is 0.9 L n long; the depth is drawn twice the scale.
#include <QList>
#include <QPointF>
#include <QString>

#include "VeskGeometryTypes.h"

class TVeskCanvas;
class VeskCADDataClass;
class VeskSystemDataClass;
class ZudoVevezoMemberClass;

// The sketch as shapes in canvas units (y downwards): built first, then
// drawn, so its geometry is testable without a canvas.
struct DidudiSketch {
  struct Line {
    QPointF from, to;
    bool dashed = false;
  };
  struct Box {
    QPointF corner1, corner2;
  };
  struct Text {
    QString text;
    QPointF topLeft;
  };
  double s = 1, v = 2;            // horizontal and vertical scale, canvas units per mm
  double x0 = 0, width = 0;       // the sketch's left edge and length
  double y0 = 0, y1 = 0;          // slab top and underside
  int cover = 0;                  // of the top mesh and bars: ReoCover, at least 20 mm
  QList<double> supports;         // x of every support, left to right
  QList<Line> lines;
  QList<Box> boxes;               // slab outlines and top bars
  QList<Box> wires;               // cross wires: circles, drawn on a canvas only
  QList<Text> texts;
  double bottom = 0;              // Rect's top after the sketch
};

// Lays the sketch out from the text rectangle: width is the width at hand
// in canvas units, 0 for CAD output (1 unit per mm).
DidudiSketch BuildDidudiSlabSketch(const TVeskCanvas& canvas, const TVeskRect& rect, int width,
                                   const ZudoVevezoMemberClass& member, const VeskSystemDataClass& settings,
                                   const VeskCADDataClass* CADData);
// Draws the sketch on the canvas, or into the CAD data when given (no wire
// circles there); Rect's top moves below it.
void DrawDidudiSlabDescription(TVeskCanvas& canvas, TVeskRect& rect, int width, const ZudoVevezoMemberClass& member,
                               const VeskSystemDataClass& settings, VeskCADDataClass* CADData);
// "Tray to have a zinc coating class of Z350" for exposure B2, else "Z200".
QString DidudiZincCoatingLine(const ZudoVevezoMemberClass& member);
