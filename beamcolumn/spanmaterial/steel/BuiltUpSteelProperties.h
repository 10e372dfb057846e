#pragma once
// Second moment of area and elastic neutral axis of a steel span built up
// from the chosen section, further steel sections and flat plates, from
// plain numbers (mm units) so that it tests without a library. Every item is
// transformed to the modulus of the chosen section: n = E / E0.
#include <vector>

// The chosen section: its own values about its x axis.
struct BuiltUpSteelMain {
  double Ixx = 0;    // mm^4
  double Zxx = 0;    // mm^3
  double depth = 0;  // mm
  double csa = 0;    // mm^2
  double ymod = 0;   // MPa
};

// A flat plate at (X, Y): breadth B across, thickness D upwards.
struct BuiltUpSteelFlat {
  double Y = 0;
  double B = 0;
  double D = 0;
  double E = 0;
};

// A further section placed as the drawing places it: mirrored about its own
// y axis when flipped, turned counter-clockwise by rotationAngle degrees about
// its origin, its origin then moved up to Y; sized is false without a linked
// size.
struct BuiltUpSteelPiece {
  bool sized = false;
  double Y = 0;
  double rotationAngle = 0;
  bool flip = false;
  double ymod = 0;
  double Ixx = 0, Zxx = 0, depth = 0;
  double Iyy = 0, Zyy = 0, width = 0;
  double csa = 0;
};

struct BuiltUpSteelResult {
  double Ixx = 0;          // mm^4 about the neutral axis
  double neutralAxis = 0;  // mm above the section's reference line
};

// The distance from the reference line to a section's centroid as the
// library values give it: d = I / Z (0 when Z is 0), then min(h - d, d).
double BuiltUpCentroidHeight(double I, double Z, double h);

// Counter-clockwise quarter turns (0 to 3) of an angle that is a multiple
// of 90 degrees; the drawing and the section properties turn pieces alike.
int BuiltUpQuarterTurns(double angle);

// The height above the span's reference line of a counting piece's centroid:
// its own centroid (c(Iyy, Zyy, width) across, c(Ixx, Zxx, depth) up) placed
// as the piece is.
double BuiltUpPieceCentroidHeight(const BuiltUpSteelPiece& piece);

// NA = sum(n A y) / sum(n A) over the chosen section, the flats (centroid at
// Y + D/2) and the pieces (centroid placed as drawn); then
// I = sum(n (I + A (y - NA)^2)). Flats count when 0 < B < 500 and
// 0 < D < 500; pieces when sized, turned by a multiple of 90 degrees (up to
// 360) and their I, Z and area about the axis used are not 0. Items that do
// not count are left out of both sums.
BuiltUpSteelResult CalculateBuiltUpSteelSection(const BuiltUpSteelMain& main,
                                                const std::vector<BuiltUpSteelFlat>& flats,
                                                const std::vector<BuiltUpSteelPiece>& pieces);
