#pragma once
// Builders of the outlines the steel shapes draw: points, fillet arcs in
// steps of 10 degrees, rounded rectangles and the outline of a cold-formed
// plate bent along a centre line.
#include <QList>
#include <QPointF>

#include "VeskFace.h"

class VeskSelectableObjectClass;

class SteelOutline {
 public:
  explicit SteelOutline(VeskFaceClass& face) : p_Face(face) {}
  VeskFaceClass& face() { return p_Face; }
  void P(double x, double y);
  // An arc about (cx, cy) from angle a0 to a1 (degrees); a radius of 0 or
  // less gives the centre, which is then the corner itself.
  void Arc(double cx, double cy, double r, double a0, double a1);
  // Repeats the first point.
  void Close();
  // A hidden slit from the last point to the hole's first point, the hole,
  // and back; the hole is given as a closed list of points.
  void AddHole(const QList<QPointF>& hole);

 private:
  VeskFaceClass& p_Face;
};

// A new face of the object, of the given type and kind.
VeskFaceClass* NewSteelFace(VeskSelectableObjectClass& owner, FaceTypeSet type, FaceMaterialTypeSet kind);
// A rectangle left..right x bottom..top with corners rounded by r,
// counter-clockwise from the bottom edge; open (not closed).
QList<QPointF> RoundedRectangle(double left, double bottom, double right, double top, double r);
// The closed outline of a plate of thickness t bent along the centre line
// (90 degree turns) with inner bend radius ri; a bend that an end segment
// is too short for stops where it meets the end.
QList<QPointF> ColdFormedOutline(const QList<QPointF>& centre, double t, double ri);
void AddPoints(VeskFaceClass& face, const QList<QPointF>& points, bool close);
