#pragma once
// Member compression capacity of one cold-formed C, Z or top hat to AS/NZS
// 4600:2005 Cl 3.4: flexural, flexural-torsional (Cl 3.4.3, singly
// symmetric C and top hat) and torsional (Cl 3.4.4, the point-symmetric Z)
// buckling by Cl 3.4.1 on the area effective at fn, and distortional
// buckling of lipped flanges (Cl 3.4.6). The gross properties are the
// record's (A, Rxx, ryy, Jxy, Iw) where it has them; the shear centre, a
// Z's product of inertia and the effective widths come from the section's
// centre line (SteelColdFormedSection.h). Forces kN, stresses MPa, lengths mm.
#include <QString>

#include "SteelData.h"

class SpanMaterialDataClass;

struct ColdFormedCompressionMode {
  double foc = 0;      // elastic buckling stress
  double lambdaC = 0;  // sqrt(fy/foc)
  double fn = 0;       // Cl 3.4.1
  double Ae = 0;       // effective area at fn, mm^2
  double Nc = 0;       // Ae fn
};

struct ColdFormedCompressionCapacity {
  bool made = false;  // false: the record's kind or dimensions allow no such check
  QString notMade;    // a check left out, as the summary lists it; empty when none
  double Lex = 0, Ley = 0, Lez = 0;
  double A = 0, rx = 0, ry = 0, x0 = 0, y0 = 0, r01 = 0, beta = 1;
  double fox = 0, foy = 0, foz = 0;  // flexural about x and y, torsional
  // The mode of x: flexural about x, or flexural-torsional where torsion
  // couples with it (a C), or the lesser of the major principal axis and
  // torsion (a Z); the mode of y likewise (a top hat couples with y; a Z's
  // minor principal axis).
  ColdFormedCompressionMode x, y;
  double fod = 0, lambdaD = 0, Ncd = 0;  // distortional; 0 without lips
  double Nc = 0;                         // the least, one member
};

// Lex and Ley the effective lengths about x and y, Lez that of twisting; a
// length of 0 or less does not buckle.
ColdFormedCompressionCapacity CalculateColdFormedCompression(const SpanMaterialDataClass& m, double Lex,
                                                             double Ley, double Lez);
