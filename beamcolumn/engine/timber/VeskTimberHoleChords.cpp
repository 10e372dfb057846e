#include "VeskTimberHoleChords.h"

#include <algorithm>
#include <cmath>

#include "VeskTimberFactorRules.h"
#include "VeskTimberMemberCapacity.h"

namespace timber_hole_chords {

// A chord fixed in position and direction at both ends of the opening:
// effective length 0.7 a (AS 1720.1 Table 3.2).
constexpr double kChordLengthFactor = 0.7;

void DesignChord(TimberHoleChord& c, const TimberHoleChordInput& in) {
  c.fa = c.axial * 1000 / c.area;
  c.fb = std::fabs(c.moment) * 1e6 / c.modulus;
  c.fv = 1.5 * std::fabs(c.shear) * 1000 / c.area;  // Cl 3.2.5: As = 2/3 of the chord
  const double rm = TimberCheckRatio(c.fb, in.fb);
  if (c.axial < 0) {
    // The chord buckles over the opening (Cl 3.3.2.2: S3 = L/d, S4 = L/b).
    const auto k12 = [&](double side) {
      const double s = kChordLengthFactor * in.holeLength / side;
      return in.code == mct_NewZealand ? TimberStabilityFactorK12NZ(in.remainsGreen, s)
                                       : TimberStabilityFactorK12(in.rhoC, s);
    };
    c.k12X = k12(c.depth);
    c.k12Y = k12(in.breadth);
    c.combined = TimberCompressionCombinedRatio(rm, TimberCheckRatio(c.fa, in.fc * c.k12X),
                                                TimberCheckRatio(c.fa, in.fc * c.k12Y))
                     .ratio;
  } else {
    c.combined = rm + TimberCheckRatio(c.fa, in.ft);
  }
  c.shearRatio = TimberCheckRatio(c.fv, in.fs);
  c.ratio = std::max(c.combined, c.shearRatio);
}

}  // namespace timber_hole_chords

TimberHoleChordResult TimberHoleChordCheck(const TimberHoleChordInput& in) {
  using namespace timber_hole_chords;
  TimberHoleChordResult r;
  const double D = in.depth, h = in.holeDepth;
  const double y = in.holeCentre < 0 ? D / 2 : in.holeCentre;
  r.bottom.depth = y - h / 2;
  r.top.depth = D - y - h / 2;
  const int n = std::max(in.pieces, 1);
  if (!(r.bottom.depth > 1e-6) || !(r.top.depth > 1e-6) || !(in.breadth > 1e-6)) {
    // The hole reaches an edge: nothing is left to carry the moment.
    r.ratio = 999;
    return r;
  }
  r.sound = true;
  r.lever = D - r.top.depth / 2 - r.bottom.depth / 2;
  const double stiff = std::pow(r.top.depth, 3) + std::pow(r.bottom.depth, 3);
  const double deep = r.top.depth + r.bottom.depth;
  // kNm over mm: kN; top in compression under a positive moment.
  const double couple = in.moment * 1000 / r.lever;
  for (TimberHoleChord* c : {&r.top, &r.bottom}) {
    c->area = n * in.breadth * c->depth;
    c->modulus = n * in.breadth * c->depth * c->depth / 6;
    c->shear = in.shear * std::pow(c->depth, 3) / stiff;
    c->moment = std::fabs(c->shear) * in.holeLength / 2 / 1000;
    c->axial = in.axial * c->depth / deep + (c == &r.top ? -couple : couple);
    DesignChord(*c, in);
  }
  const TimberHoleChord& worst = r.top.ratio >= r.bottom.ratio ? r.top : r.bottom;
  r.ratio = worst.ratio;
  r.stress = std::fabs(worst.fa) + worst.fb;
  return r;
}
