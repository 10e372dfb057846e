#pragma once
// A hole through the width of a solid rectangular timber member leaves two
// chords above and below it. AS 1720.1 has no clause for such holes, so
// the chords are designed as a Vierendeel panel: the moment becomes a
// couple of axial forces M / z (z between the chord centroids), the axial
// force is shared by chord area, the shear by chord stiffness (d^3: both
// chords deflect alike over the opening), and each chord, fixed at both
// ends of the opening with contraflexure at mid-length, carries the local
// moment V_i a / 2. Each chord is then a short member over the opening in
// combined bending and axial action (Cl 3.5) and shear (Cl 3.2.5).
//
// Ratios are formed on stresses against design strengths, so one form
// serves both design methods: under limit state the strengths are
// phi k f' (MPa), under working stress the allowable stresses.
#include "VeskCommonTypes.h"

struct TimberHoleChordInput {
  double depth = 0;    // D of the member, mm
  double breadth = 0;  // b of one piece, mm
  int pieces = 1;
  double holeDepth = 0;     // h, mm
  double holeLength = 0;    // a, along the member, mm
  double holeCentre = -1;   // height of the hole's centre above the bottom edge, mm; below 0 mid-depth
  double shear = 0, moment = 0, axial = 0;  // kN, kNm (positive: top edge in compression), kN (compression negative)
  // Design strengths (MPa) with the member's modification factors.
  double fb = 0, ft = 0, fc = 0, fs = 0;
  // rho of compression for the chord's own slenderness; the member's own
  // buckling and lateral stability are checked on the member.
  double rhoC = 0;
  MaterialCodeTypeSet code = mct_Australia;
  bool remainsGreen = false;
};

struct TimberHoleChord {
  double depth = 0, area = 0, modulus = 0;  // d_c (mm), A_c (mm2), Z_c (mm3) of all pieces
  double shear = 0, moment = 0, axial = 0;  // kN, kNm, kN (compression negative)
  double fa = 0, fb = 0, fv = 0;            // axial, bending and peak shear stress, MPa
  double k12X = 1, k12Y = 1;                // compression over the opening, in and out of the plane
  double combined = 0, shearRatio = 0, ratio = 0;
};

struct TimberHoleChordResult {
  bool sound = false;  // false when the hole leaves no chord: ratio 999
  double lever = 0;    // z, mm
  TimberHoleChord top, bottom;
  double ratio = 0;   // the larger chord ratio
  double stress = 0;  // |fa| + fb of the governing chord, MPa
};

TimberHoleChordResult TimberHoleChordCheck(const TimberHoleChordInput& in);
