#pragma once
// The thin-walled model of a cold-formed section from the engine's span
// record: the centre line of a C, a Z or a top hat of one thickness with the
// kind of each flat element, the section properties of that line (bends
// taken square), and the area effective at a uniform compressive stress by
// AS/NZS 4600:2005 Cl 2.2 to 2.4. Lengths mm, stresses MPa.
#include <vector>

#include "SteelData.h"

class SpanMaterialDataClass;

// How a flat element is supported along its edges.
enum class ColdFormedElementKind {
  Stiffened,      // both edges held by other elements (Cl 2.2)
  Unstiffened,    // one free edge (Cl 2.3)
  EdgeStiffened,  // one edge held, the other by a simple lip (Cl 2.4.2)
  Lip,            // the lip of an edge-stiffened element
};

struct ColdFormedElement {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // ends of its centre line; x across the width, y up the depth
  ColdFormedElementKind kind = ColdFormedElementKind::Stiffened;
  double flat = 0;  // width between the bends
  int lip = -1;     // of an edge-stiffened element, the index of its lip
};

struct ColdFormedSection {
  bool valid = false;
  SteelType kind = NotDef;
  double t = 0;
  double ri = 0;  // inside bend radius
  std::vector<ColdFormedElement> elements;  // in order along the centre line
};

// A C (CPR; lipped when its lip is deeper than t), a Z (ZPR) or a top hat
// (TH) from the record's depth, width, thickness, the size's d (lip depth,
// or the top width of a top hat), sp1 (a top hat's bottom flanges) and bend
// radius; not valid for another kind or without a dimension it needs.
ColdFormedSection ColdFormedSectionOf(const SpanMaterialDataClass& m);

struct ThinWalledProperties {
  double A = 0;
  double Ix = 0, Iy = 0, Ixy = 0;  // about the centroid; Ix for bending about the horizontal axis
  double x0 = 0, y0 = 0;           // the shear centre from the centroid
  double J = 0, Iw = 0;            // torsion and warping constants, mm^4 and mm^6
};
// The properties of the centre line: sectorial coordinates give the shear
// centre and Iw; J = sum of l t^3 / 3.
ThinWalledProperties ThinWalledSectionProperties(const ColdFormedSection& s);

// The gross area less what each flat loses at the uniform stress f: be =
// rho b with lambda = (1.052/sqrt k)(b/t) sqrt(f/E), rho = (1 - 0.22/lambda)
// /lambda <= 1 above 0.673 (Cl 2.2.1.2); k 4 stiffened, 0.43 unstiffened,
// and for a flange with a simple lip the k of Cl 2.4.2 with its lip reduced
// to ds = ds' (Is/Ia).
double ColdFormedEffectiveArea(const ColdFormedSection& s, double f, double E);
