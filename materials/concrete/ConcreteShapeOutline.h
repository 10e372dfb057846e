#pragma once
// Outlines of concrete shapes are given as (y, x): along the depth first,
// across the width second, with fillet arcs in steps of 10 degrees.
#include "SteelShapeOutline.h"

class ConcreteOutline {
 public:
  explicit ConcreteOutline(VeskFaceClass& face) : p_Outline(face) {}
  void P(double y, double x) { p_Outline.P(x, y); }
  // Points (yc + r sin a, xc + r cos a) for a from a0 to a1.
  void Arc(double yc, double xc, double r, double a0, double a1) { p_Outline.Arc(xc, yc, r, a0, a1); }
  VeskFaceClass& face() { return p_Outline.face(); }

 private:
  SteelOutline p_Outline;
};

// A face of no object, as the stiffener, haunch and joint lists take them.
VeskFaceClass* NewLooseFace(VeskFaceListClass& list, FaceTypeSet type, FaceMaterialTypeSet kind);
// The stiffener plates on both sides of an I web (or the one plate of a
// channel web when single), moved down by half the depth.
void AddConcreteStiffeners(VeskFaceListClass& list, double d, double tf, double tw, double r, double s, bool single,
                           FaceMaterialTypeSet kind);
