#pragma once
// Where a reaction or a point load meets a steel span: the web bearing yield
// and buckling capacity of AS 4100:1998 Cl 5.13, and the bearing of a group
// of bolts or screws in the web under force and moment. Forces kN (one
// fastener's capacity in N), moments kNm, lengths mm.
#include <QString>

#include "SteelData.h"

class SpanMaterialDataClass;

struct SteelWebBearing {
  double Bbf = 0, Bb = 0;          // bearing widths at the flange and at the web's centre
  double Rby = 0, Rbb = 0, Rb = 0;  // yield, buckling and their lesser, kN
  // The web as the column of its buckling: the depth its length is of (d1,
  // or d5 of a tube), its effective length le (le/r = le/tw), its squash
  // load bb tw fy, kN, and the slenderness and reduction of Cl 6.3.3.
  double d1 = 0, Le = 0, Ns = 0, lamn = 0, alphaC = 0;
};

// Cl 5.13.3 and 5.13.4 for a bearing of stiff length Rbl, at a member end
// or within the span; RHS and SHS by their two webs (Cl 5.13.3 with the
// corner radius, 5.13.4 with le/r of the side walls). An I-section or
// channel web spreads the load 1:2.5 through the flange and 1:1 from the
// flange to its mid-depth (Fig 5.13.1.1: bb = bbf + d1, bbf + d1/2 at an
// end) and buckles with le/r = 2.5 d1/tw, d1 the clear depth between the
// flanges; a web with one flange or none takes its full depth D for d1.
// The clear depth d1 of the web between two flanges (UB, UC, CH, TFB),
// the full depth D of any other kind.
double SteelWebClearDepth(const SpanMaterialDataClass& m);
SteelWebBearing CalculateSteelWebBearing(const SpanMaterialDataClass& m, double Rbl, bool atEnd);
// |P| / pieces / (phi Rb); 999 without capacity.
double SteelWebBearingRatio(double P, int pieces, double phi, double Rb);

struct SteelColdFormedBearing {
  double k = 0, mt = 0, t = 0, ri = 2.0;     // fy/228, t/1.905, thickness, inside radius
  double c1 = 0, c2 = 0, c3 = 0, c4 = 0, c5 = 0, c6 = 0, c7 = 0;
  double Thta = 90, Cthta = 1;               // web angle, degrees, and its factor
  double fyw = 0, fyf = 0;
  double Lb = 0, Lbw = 0;                    // bearing length and its spread through the flange
  double Rbw = 0, Rbf = 0;                   // web and (hollow flange) flange capacity, N
  double Rb = 0;                             // the section's capacity, kN
};

// Web crippling of the cold-formed kinds (LSB, ZPR, CPR, TH) in the
// coefficient form in kip and ksi units taken to N and MPa, for a bearing of
// length Rbl at a member end or within the span; two webs for a top hat,
// four bearing faces about y.
SteelColdFormedBearing CalculateWebBearingCapacity4600(const SpanMaterialDataClass& m, LoadAxisTypeSet axis,
                                                       double Rbl, bool atEnd);
// Bearing with bending (single webs): (|M*/phi Ms| + 1.07 bearing ratio)/1.42.
double SteelColdFormedBearingBendingRatio(double momentRatio, double bearingRatio);

struct SteelBearingStiffener {
  double Rsy = 0, Aef = 0, Ns = 0, Ie = 0, Rj = 0, Le = 0, Rsb = 0, Rs = 0;  // kN, mm^2, mm^4, mm
  double ratio = 0;
};

// Cl 5.14: load-bearing stiffeners of depth (outstand) and thickness on one
// or both sides of one web (two for UB and UC), with the web's bearing yield
// Rby, kN: yield Rby + As fy (Cl 5.14.1); buckling of the stiffeners with
// 17.5 tw/sqrt(fy/250) of web over the clear depth, alpha_b 0.5, kf 1 (Cl
// 5.14.2). The ratio is |P|/pieces over phi Rs; 999 without capacity.
SteelBearingStiffener CheckLoadBearingStiffener(const SpanMaterialDataClass& m, double depth, double thickness,
                                                double Rby, double P, int pieces, double phi);

enum class SteelFastenerKind { Bolt, Screw, Other };

struct SteelFastenerGroup {
  SteelFastenerKind kind = SteelFastenerKind::Bolt;
  double shankDiameter = 0;  // mm, or a screw's designation (gauge.threads)
  double plateThickness = 0, plateGrade = 0;  // the connected plate, mm and MPa
  int numberOfRow = 1, numberOfColumn = 1;
  double rowSpacing = 0, columnSpacing = 0;
  bool platesBothSides = false, loadInTension = false;
  double bearingFactor = 1, modFactor = 1;
};

struct SteelFastenerCapacity {
  double diaRatio = 0, thicknessRatio = 0;
  double charCap = 0;          // one fastener, N
  double capacityFactor = 0;   // phi
  double connectCapacity = 0;  // one fastener's design capacity, kN
};

// The nominal diameter of a screw named by its designation (10.16 ... 14.20:
// 10, 12 and 14 gauge 4.88, 5.59 and 6.30 mm); any other value is a diameter.
double SteelScrewDiameter(double shankDiameter);
// One fastener's bearing capacity in the span's web (AS/NZS 4600 Cl 5.3 and
// 5.4 for the cold-formed kinds, AS 4100 Cl 9.3.2 otherwise).
SteelFastenerCapacity CalculateSteelFastenerCapacity(const SpanMaterialDataClass& m, const SteelFastenerGroup& g);
// The largest force on one fastener: F2/n (transverse) and F3/n (axial) added
// as vectors to the moment's share M r / sum r^2 at right angles to each
// fastener's radius. A single fastener has no moment capacity: infinite
// force (the ratio 999) under a moment.
double SteelFastenerGroupForce(const SteelFastenerGroup& g, double M, double F2, double F3);
// Worst fastener force over its design capacity; 999 without capacity.
double SteelFastenerBearingRatio(const SpanMaterialDataClass& m, const SteelFastenerGroup& g, double M, double F2,
                                 double F3);
