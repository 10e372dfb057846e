#pragma once
// Where a reaction or a point load meets a steel span: the web bearing yield
// and buckling capacity of AS 4100:1998 Cl 5.13, and the bearing of a group
// of bolts or screws in the web under force and moment. Forces kN (one
// fastener's capacity in N), moments kNm, lengths mm.
#include <QString>

class SpanMaterialDataClass;

struct SteelWebBearing {
  double Bbf = 0, Bb = 0;          // bearing widths at the flange and at the web's centre
  double Rby = 0, Rbb = 0, Rb = 0;  // yield, buckling and their lesser, kN
};

// Cl 5.13.3 and 5.13.4 for a bearing of stiff length Rbl, at a member end
// or within the span; RHS and SHS by their two webs (Cl 5.13.3 with the
// corner radius, 5.13.4 with le/r of the side walls).
SteelWebBearing CalculateSteelWebBearing(const SpanMaterialDataClass& m, double Rbl, bool atEnd);
// |P| / pieces / (phi Rb); 999 without capacity.
double SteelWebBearingRatio(double P, int pieces, double phi, double Rb);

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
